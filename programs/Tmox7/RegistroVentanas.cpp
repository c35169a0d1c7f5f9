#include "RegistroVentanas.h"

#include "VentanasConfiguracion.h"
#include "VentanasInterfaz.h"

void RegistroVentanas()
{
    VentanasInterfaz::Registro();
    VentanasConfiguracion::Registro();
}
