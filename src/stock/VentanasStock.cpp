#include "VentanasStock.h"

#include "FRMArticulos.h"
#include "Ventanas.h"

namespace VentanasStock {

void Registro()
{
    Ventanas::Registro(QStringLiteral("FRMArticulos"),
                       [](QWidget *padre) -> QWidget * { return new FRMArticulos(padre); });
}

} // namespace VentanasStock
