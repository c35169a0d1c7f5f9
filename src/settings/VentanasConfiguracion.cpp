#include "VentanasConfiguracion.h"

#include "Ventanas.h"

namespace VentanasConfiguracion {

// Each window of the folder adds its line here as it is built, in form-name order:
//     Ventanas::Registro(QStringLiteral("FRMx"), [](QWidget *padre) { return new FRMx(padre); });
void Registro()
{
}

} // namespace VentanasConfiguracion
