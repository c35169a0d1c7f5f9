#include "ConsultaContable.h"

#include "DatosGenerales.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "Ventanas.h"

#include <QWidget>

#include <utility>

namespace RutinasPemrin {

QString ConsultoCuentasContables(const QString &clase, QWidget *control)
{
    const QString &modo = DatosGenerales.ImpProv;
    if (!Ventanas::Registrado(kConsultaContable) || modo == QLatin1String("N") ||
        (clase == QLatin1String("AN") && modo != QLatin1String("C")))
        return {};
    CodigoConsulta = clase;
    control->setEnabled(false);
    Ventanas::AbroDialogo(control->window(), kConsultaContable);
    control->setEnabled(true);
    RutinasGenerales::DoyFoco(control);
    QString elegido = std::exchange(CodigoConsulta, QString());
    // A lookup closed without a choice leaves the kind it was handed.
    if (elegido.trimmed().isEmpty() || elegido == clase)
        return {};
    return elegido;
}

} // namespace RutinasPemrin
