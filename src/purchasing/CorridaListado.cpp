#include "CorridaListado.h"

#include "CorridaEnLote.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FRMSalida.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasImpresionListado.h"

#include <QWidget>

namespace CorridaListado {

void Corro(
    QWidget &ventana, EditFecha &desde, EditFecha &hasta, CorridaEnLote &corrida,
    const std::function<void(RegistroListado &, const std::function<bool()> &cancelo)> &listado)
{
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
    CodigoConsulta.clear();
    FRMSalida::Muestro(&ventana);
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        RegistroListado r = ListadoGlobal;
        RutinasImpresion::AbroListado(r);
        if (r.Cancelado)
            return;
        listado(r, [&] {
            return cancelacionPedida() &&
                   Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el listado ?"),
                                    Dialogos::Icono::Pregunta, ventana.windowTitle(),
                                    Dialogos::Botones::SiNo,
                                    Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
        });
    });
}

} // namespace CorridaListado
