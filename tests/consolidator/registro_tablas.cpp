// Every company database that this test program creates holds the tables the consolidator's
// start-up describes.

#include "InicioConsolidador.h"

namespace {
const bool g_registradas = (Consolidador::RegistroTablas(), true);
} // namespace
