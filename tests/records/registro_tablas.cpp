// Every company database that this test program creates holds the tables of the record
// classes, as the program's start-up registers them.

#include "TablasRegistros.h"

namespace {
const bool g_registradas = (TablasRegistros::Registro(), true);
} // namespace
