// Every company database that this test program creates holds the tables of the folders the
// article window reads, as the program's start-up registers them.

#include "ClsOrdprod.h"
#include "GrabacionMovimiento.h"
#include "Renumeracion.h"
#include "TablasComunes.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

namespace {
const bool g_registradas =
    (TablasRegistros::Registro(), TablasComunes::Registro(), TablasSeguridad::Registro(),
     TablasConsulta::Registro(), TablasDialogos::Registro(), Renumeracion::RegistroTablas(),
     GrabacionMovimiento::RegistroTablas(), ClsOrdprod::RegistroTablas(), true);
} // namespace
