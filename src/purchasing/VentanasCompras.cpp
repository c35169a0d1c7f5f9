#include "VentanasCompras.h"

#include "FRMConsultaProveedores.h"
#include "FRMPercepciones.h"
#include "Ventanas.h"

namespace VentanasCompras {

namespace {

template <class Ventana> Ventanas::Fabrica fabrica()
{
    return [](QWidget *padre) -> QWidget * { return new Ventana(padre); };
}

} // namespace

void Registro()
{
    Ventanas::Registro(QStringLiteral("FRMConsultaProveedores"), fabrica<FRMConsultaProveedores>());
    Ventanas::Registro(QStringLiteral("FRMPercepciones"), fabrica<FRMPercepciones>());
}

} // namespace VentanasCompras
