// Every company database that this test program creates holds the tables of the folders it
// tests, as the program's start-up registers them.

#include "TablasComunes.h"

namespace {
const bool g_registradas = (TablasComunes::Registro(), true);
} // namespace
