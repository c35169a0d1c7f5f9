// Every company database that this test program creates holds the tables that the program's
// start-up registers: the security folder's and those the settings folder registers with its
// windows (its own, the records', the common routines' and the renumberings'). The sales
// windows are registered too, for the windows that open one another by name, and the electronic
// vouchers' log, which the invoices' authorisation writes.

#include "TablasAfipWs.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasVentas.h"

namespace {
const bool g_registradas = (TablasSeguridad::Registro(), VentanasConfiguracion::Registro(),
                            VentanasVentas::Registro(), TablasAfipWs::Registro(), true);
} // namespace
