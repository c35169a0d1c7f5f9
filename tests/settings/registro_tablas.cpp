// Every company database that this test program creates holds the tables of the folders it
// tests, as the program's start-up registers them.

#include "Renumeracion.h"
#include "TablasComunes.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

namespace {
const bool g_registradas =
    (TablasComunes::Registro(), TablasRegistros::Registro(), TablasSeguridad::Registro(),
     TablasConsulta::Registro(), TablasDialogos::Registro(), Renumeracion::RegistroTablas(), true);
} // namespace
