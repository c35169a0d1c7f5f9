#include "VentanasVentas.h"

#include "Ventanas.h"

namespace VentanasVentas {

void Registro()
{
}

} // namespace VentanasVentas
