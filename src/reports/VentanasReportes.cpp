#include "VentanasReportes.h"

#include "FRMListadoCtaCte.h"
#include "Ventanas.h"

namespace VentanasReportes {

void Registro()
{
    Ventanas::Registro(QStringLiteral("FRMListadoCtaCte"),
                       [](QWidget *padre) -> QWidget * { return new FRMListadoCtaCte(padre); });
}

} // namespace VentanasReportes
