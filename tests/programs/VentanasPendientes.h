#pragma once

#include <array>

// The windows the menus open that are not built yet, sorted, one a line: none now. A branch that
// builds and registers one of them takes its line out (the test of the menu's windows says so).
inline constexpr std::array<const char *, 0> kVentanasPendientes{};
