#include "VentanasInterfaz.h"

#include "FRMMailMain.h"
#include "Ventanas.h"

namespace VentanasInterfaz {

void Registro()
{
    Ventanas::Registro(QStringLiteral("FRMMailMain"),
                       [](QWidget *padre) { return new FRMMailMain(padre); });
}

} // namespace VentanasInterfaz
