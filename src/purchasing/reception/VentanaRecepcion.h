#pragma once

#include <QString>

#include <functional>

class GrillaArreglo;
class QWidget;

// What the two reception windows (the goods reception and the import orders') do alike.
namespace VentanaRecepcion {

// The items grid, whose rows change only through the item dialog: Enter, Insert and Delete on
// the grid, a double click (as Enter) and the grid's own menu ("Nuevo" as Insert, "Modificar" as
// Enter, "Eliminar" as Delete; the last two only on a row with an article) all go to `tecla`
// with the key. The toolkit's menu stays on Shift and the right button, under the layout
// "Recepcion Items".
void ConectoTeclasItems(QWidget &ventana, GrillaArreglo &grilla,
                        std::function<bool(int fila)> conArticulo,
                        std::function<void(int tecla)> tecla);

// Whether the user gives up a reception numbered and not posted (No by default).
bool AbandonoRetenida(const QString &numero, const QString &titulo);

} // namespace VentanaRecepcion
