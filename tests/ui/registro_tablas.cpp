// Every company database that this test program creates holds the tables that the lookups and
// code lists read, as the program's start-up registers them.

#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

namespace {
const bool g_registradas = (TablasRegistros::Registro(), TablasConsulta::Registro(),
                            TablasDialogos::Registro(), TablasSeguridad::Registro(), true);
} // namespace
