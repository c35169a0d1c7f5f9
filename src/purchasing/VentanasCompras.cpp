#include "VentanasCompras.h"

#include "Ventanas.h"

namespace VentanasCompras {

void Registro()
{
}

} // namespace VentanasCompras
