// Every company database that this test program creates holds the tables of the funds windows
// and of what they write (the audit trail, the log of electronic authorisations), as the
// program's start-up registers them.

#include "TablasAfipWs.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

namespace {
const bool g_registradas = (TablasComunes::Registro(), TablasRegistros::Registro(),
                            TablasSeguridad::Registro(), TablasAfipWs::Registro(), true);
} // namespace
