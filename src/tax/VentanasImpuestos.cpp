#include "VentanasImpuestos.h"

#include "FRMConsultaCtaCC.h"
#include "FRMPercepcionIIBBConfirma.h"
#include "FRMSoporteMagneticoResumen.h"
#include "Ventanas.h"

namespace VentanasImpuestos {

void Registro()
{
    Ventanas::Registro(QStringLiteral("FRMConsultaCtaCC"),
                       [](QWidget *padre) -> QWidget * { return new FRMConsultaCtaCC(padre); });
    Ventanas::Registro(
        QStringLiteral("FRMPercepcionIIBBConfirma"),
        [](QWidget *padre) -> QWidget * { return new FRMPercepcionIIBBConfirma(padre); });
    Ventanas::Registro(
        QStringLiteral("FRMSoporteMagneticoResumen"),
        [](QWidget *padre) -> QWidget * { return new FRMSoporteMagneticoResumen(padre); });
}

} // namespace VentanasImpuestos
