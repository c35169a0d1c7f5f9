#include "ConsultasTablas.h"

#include "ClicDerecho.h"
#include "ConsultaCuentasFondos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasPemrinConsultas.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QLineEdit>

namespace ConsultasTablas {

namespace {
const QString kConsultaContable = QStringLiteral("FRMConsultaCtaCC");
}

bool AbroSiDisponible(QWidget *padre, const QString &formulario)
{
    if (!Ventanas::Registrado(formulario)) {
        Dialogos::MsgBox(kNoDisponible, Dialogos::Icono::Informacion,
                         padre->window()->windowTitle());
        return false;
    }
    return Ventanas::AbroDialogo(padre, formulario);
}

void ConConsultaFondos(QLineEdit *caja)
{
    AlClicDerecho(caja, [caja](Qt::KeyboardModifiers) {
        if (!RutinasPemrin::ConsultoCuentasFondos(caja)) {
            Dialogos::MsgBox(kNoDisponible, Dialogos::Icono::Informacion,
                             caja->window()->windowTitle());
            return;
        }
        if (!RespuestaConsulta.isEmpty())
            caja->setText(RespuestaConsulta);
    });
}

void ConConsultaContable(QLineEdit *caja, const QString &tipo)
{
    AlClicDerecho(caja, [caja, tipo](Qt::KeyboardModifiers) {
        const QString modo = DatosGenerales.ImpProv;
        if (modo == QLatin1String("N") ||
            (tipo == QLatin1String("AN") && modo != QLatin1String("C"))) {
            CodigoConsulta.clear();
            return;
        }
        if (!Ventanas::Registrado(kConsultaContable)) {
            Dialogos::MsgBox(kNoDisponible, Dialogos::Icono::Informacion,
                             caja->window()->windowTitle());
            return;
        }
        // The answer is taken and emptied, so that no other window reads it as its mode.
        if (RutinasPemrin::ConsultoGeneral(*caja, tipo, kConsultaContable))
            RutinasGenerales::PasoSiguienteControl(caja->window());
    });
}

} // namespace ConsultasTablas
