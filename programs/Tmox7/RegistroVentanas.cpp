#include "RegistroVentanas.h"

#include "VentanasConfiguracion.h"
#include "VentanasInterfaz.h"
#include "VentanasTesoreria.h"

void RegistroVentanas()
{
    VentanasInterfaz::Registro();
    VentanasConfiguracion::Registro();
    VentanasTesoreria::Registro();
}
