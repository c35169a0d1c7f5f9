/*
 * Loads the shared query globals (text parameters, date limits, movement context) and then opens a
 * funds dialog by its form name. The globals have to be set before AbroDialogo is called. Both
 * movement queries finish in abroConsMov, which handles the control they start from.
 */
#include "ConsultasFondos.h"

#include "DatosGenerales.h"
#include "EditFecha.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesControles.h"
#include "Ventanas.h"

#include <QWidget>

namespace RutinasPemrin {

namespace {

void abroConsMov(QWidget *control)
{
    RutinasGenerales::ParametrosTexto[0].clear();
    RutinasGenerales::DoyFoco(control);
    control->setEnabled(false);
    Ventanas::AbroDialogo(control->window(), QStringLiteral("FRMConsMov"));
    // The control stays disabled while the browser is open, so it can't start a second one; it is
    // enabled before DoyFoco because Qt gives no focus to a disabled widget.
    control->setEnabled(true);
    RutinasGenerales::DoyFoco(control);
}

QDate fechaO(const EditFecha &campo, const QDate &porDefecto)
{
    return campo.Valor().isValid() ? campo.Valor() : porDefecto;
}

} // namespace

void ConsultoValores(QWidget *padre, const QString &estados, const QString &tipos)
{
    RutinasGenerales::ParametrosTexto[0] = estados;
    RutinasGenerales::ParametrosTexto[1] = tipos;
    RutinasGenerales::ParametrosTexto[2].clear();
    FechaDesdeParametro = DatosGenerales.PeriodoFondos.IngresoDesde;
    FechaHastaParametro = DatosGenerales.PeriodoFondos.IngresoHasta;
    // Lowered before opening, so a true left by an earlier search isn't taken for a choice made
    // here.
    Encontrado = false;
    Ventanas::AbroDialogo(padre, QStringLiteral("FRMConsValor"));
}

void ConsultoMovimientosDesde(QWidget *control, const EditFecha &fecha, const QString &contexto)
{
    ContextoConsultaMov = contexto;
    FechaDesdeParametro = fechaO(fecha, DatosGenerales.PeriodoFondos.IngresoDesde);
    FechaHastaParametro = QDate(2099, 12, 31);
    abroConsMov(control);
}

void ConsultoMovimientosRango(QWidget *control, const EditFecha &desde, const EditFecha &hasta)
{
    ContextoConsultaMov = QStringLiteral("MOV");
    FechaDesdeParametro = fechaO(desde, DatosGenerales.PeriodoFondos.IngresoDesde);
    FechaHastaParametro = fechaO(hasta, DatosGenerales.PeriodoFondos.IngresoHasta);
    abroConsMov(control);
}

} // namespace RutinasPemrin
