#pragma once

// The windows of the stock and the article master, registered by form name for the main
// window's menus. Called by the program's start-up before the main window is built.
namespace VentanasStock {

void Registro();

} // namespace VentanasStock
