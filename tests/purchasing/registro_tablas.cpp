// Every company database that this test program creates holds the tables that the program's
// start-up registers: the security folder's and those the settings folder registers with its
// windows (its own, the records', the common routines' and the renumberings'). The purchasing
// windows are registered too, for the windows that open one another by name.

#include "TablasSeguridad.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"

namespace {
const bool g_registradas = (TablasSeguridad::Registro(), VentanasConfiguracion::Registro(),
                            VentanasCompras::Registro(), true);
} // namespace
