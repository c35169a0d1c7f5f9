#include "FRMActualizacionValores.h"

#include "ActualizacionValores.h"

namespace Consolidador {

FRMActualizacionValores::FRMActualizacionValores(QWidget *padre)
    : VentanaImportacionListada(QStringLiteral("FRMActualizacionValores"),
                                QStringLiteral("Actualización de Valores"), padre)
{
    ArmoConOpciones();
}

PasoImportacion::Fin FRMActualizacionValores::Corro(PasoImportacion &paso)
{
    ActualizacionValores valores;
    Novedades novedades;
    novedades.que = QStringLiteral("Valores");
    novedades.cabecera = ActualizacionValores::Cabecera();
    novedades.columnas = {QStringLiteral("Codigo Valor"), QStringLiteral("Numero"),
                          QStringLiteral("Fecha"), QStringLiteral("Cliente"),
                          QStringLiteral("Observaciones")};
    novedades.linea = &ActualizacionValores::LineaNovedad;
    novedades.totales = [&valores] { return valores.Totales(); };
    novedades.celdaTotales = 5;
    return CorroListando(paso, valores.Paso(), novedades);
}

} // namespace Consolidador
