/*
 * Takes a listing from its checks to its printing. Corro validates the period, runs the caller's
 * own check, asks for the output options and only then starts the batch run; any refusal on the
 * way ends it quietly. ConsultoProveedor fills a supplier box from the lookup. Both talk to the
 * windows they open through the shared CodigoConsulta, so it must be set just before opening and
 * read just after.
 */
#include "CorridaListado.h"

#include "CorridaEnLote.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMSalida.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "Ventanas.h"

#include <QLineEdit>
#include <QWidget>

#include <utility>

namespace CorridaListado {

void Corro(
    QWidget &ventana, EditFecha &desde, EditFecha &hasta, CorridaEnLote &corrida,
    const std::function<void(RegistroListado &, const std::function<bool()> &cancelo)> &listado,
    const std::function<bool()> &controlo, const QString &destinos)
{
    // Both dates must be valid before the range check compares them. The first bad box gets the
    // focus.
    for (EditFecha *f : {&desde, &hasta})
        if (!f->Valor().isValid()) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             ventana.windowTitle());
            RutinasGenerales::DoyFoco(f);
            return;
        }
    if (!RutinasGenerales::ControloRangoFechas(desde.Valor(), hasta.Valor())) {
        RutinasGenerales::DoyFoco(&hasta);
        return;
    }
    if (controlo && !controlo())
        return;
    // Carries the destinations in and the answer out: anything but ACEPTAR afterwards ends the
    // run.
    CodigoConsulta = destinos;
    {
        // The block destroys the options window before the listing starts.
        FRMSalida salida(&ventana);
        if (!destinos.isEmpty())
            salida.SinOpcionesDeHoja();
        salida.exec();
    }
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        // A local copy, so opening the output works on this run's record and not directly on the
        // shared one.
        RegistroListado r = ListadoGlobal;
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado)
            return;
        // The question appears only once a cancellation is pending, and the preset answer is No.
        listado(r, [&] {
            return cancelacionPedida() &&
                   Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el listado ?"),
                                    Dialogos::Icono::Pregunta, ventana.windowTitle(),
                                    Dialogos::Botones::SiNo,
                                    Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
        });
    });
}

void ConsultoProveedor(QWidget &ventana, QLineEdit &campo)
{
    campo.setEnabled(false);
    CodigoConsulta = QStringLiteral("P");
    Ventanas::AbroDialogo(&ventana, QStringLiteral("FRMConsultaProveedores"));
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    campo.setEnabled(true);
    campo.setFocus(Qt::OtherFocusReason);
    // The P sent as the request may come back unchanged, which counts as no choice.
    if (!codigo.isEmpty() && codigo != u"P") {
        campo.setText(codigo);
        RutinasGenerales::PasoSiguienteControl(&ventana);
    }
}

} // namespace CorridaListado
