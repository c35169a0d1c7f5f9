#include "VentanasConfiguracion.h"

#include "FRMArticulosTabla.h"
#include "FRMCompras.h"
#include "FRMImpuestos.h"
#include "FRMProvincias.h"
#include "Ventanas.h"

namespace VentanasConfiguracion {

namespace {

template <class Ventana> Ventanas::Fabrica fabrica()
{
    return [](QWidget *padre) -> QWidget * { return new Ventana(padre); };
}

} // namespace

void Registro()
{
    Ventanas::Registro(QStringLiteral("FRMArticulosTabla"), fabrica<FRMArticulosTabla>());
    Ventanas::Registro(QStringLiteral("FRMProvincias"), fabrica<FRMProvincias>());
    Ventanas::Registro(QStringLiteral("FRMCompras"), fabrica<FRMCompras>());
    Ventanas::Registro(QStringLiteral("FRMImpuestos"), fabrica<FRMImpuestos>());
}

} // namespace VentanasConfiguracion
