#include "RegistroVentanas.h"

#include "VentanasConfiguracion.h"
#include "VentanasInterfaz.h"
#include "VentanasVentas.h"

void RegistroVentanas()
{
    VentanasInterfaz::Registro();
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
}
