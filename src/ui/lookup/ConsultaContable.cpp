/*
 * Opens the accounting lookup modally, with `CodigoConsulta` carrying the kind in and the chosen
 * code out.
 */
#include "ConsultaContable.h"

#include "DatosGenerales.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "Ventanas.h"

#include <QWidget>

#include <utility>

namespace RutinasPemrin {

bool ConsultaContableAbre(const QString &clase)
{
    const QString &modo = DatosGenerales.ImpProv;
    // Once registered, mode "C" opens every kind, "N" none, and other modes all but "AN".
    return Ventanas::Registrado(kConsultaContable) && modo != QLatin1String("N") &&
           (clase != QLatin1String("AN") || modo == QLatin1String("C"));
}

QString ConsultoCuentasContables(const QString &clase, QWidget *control)
{
    if (!ConsultaContableAbre(clase))
        return {};
    CodigoConsulta = clase;
    control->setEnabled(false);
    Ventanas::AbroDialogo(control->window(), kConsultaContable);
    control->setEnabled(true);
    RutinasGenerales::DoyFoco(control);
    // Reading also empties the shared code, so the next lookup does not find this one's answer.
    QString elegido = std::exchange(CodigoConsulta, QString());
    // A lookup closed without a choice leaves the kind it was handed.
    if (elegido.trimmed().isEmpty() || elegido == clase)
        return {};
    return elegido;
}

} // namespace RutinasPemrin
