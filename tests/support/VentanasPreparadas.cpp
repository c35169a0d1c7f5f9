// Test programs whose windows rely on the preparation every window gets at start-up (the
// formatting of its controls and its keyboard) install it before any test runs, as the
// program does.

#include "RutinasGeneralesVentanas.h"

#include <gtest/gtest.h>

namespace {

class VentanasPreparadas final : public testing::Environment
{
public:
    void SetUp() override { RutinasGenerales::InstaloComportamientoVentanas(); }
};

[[maybe_unused]] testing::Environment *const g_entorno =
    testing::AddGlobalTestEnvironment(new VentanasPreparadas);

} // namespace
