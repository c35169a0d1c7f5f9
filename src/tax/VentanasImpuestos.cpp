#include "VentanasImpuestos.h"

#include "FRMPercepcionIIBBConfirma.h"
#include "Ventanas.h"

namespace VentanasImpuestos {

void Registro()
{
    Ventanas::Registro(
        QStringLiteral("FRMPercepcionIIBBConfirma"),
        [](QWidget *padre) -> QWidget * { return new FRMPercepcionIIBBConfirma(padre); });
}

} // namespace VentanasImpuestos
