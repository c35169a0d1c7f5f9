#include "VentanasStock.h"

namespace VentanasStock {

void Registro()
{
}

} // namespace VentanasStock
