// Every company database that this test program creates holds the tables that the program's
// start-up registers: the security folder's and those the settings folder registers with its
// windows (its own, the records', the common routines' and the renumberings').

#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasReportes.h"

namespace {
const bool g_registradas = (TablasSeguridad::Registro(), VentanasConfiguracion::Registro(),
                            VentanasReportes::Registro(), true);
} // namespace
