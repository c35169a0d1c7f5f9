#pragma once

#include <functional>

class GrillaArreglo;
class QWidget;

// The items grid of a reception window, whose rows change only through its item dialog: Enter,
// Insert and Delete on the grid, a double click (as Enter) and the grid's own menu ("Nuevo" as
// Insert, "Modificar" as Enter, "Eliminar" as Delete; the last two only on a row with an
// article) all go to `tecla` with the key. The toolkit's menu stays on Shift and the right
// button, under the layout "Recepcion Items".
namespace TeclasItemsRecepcion {

void Conecto(QWidget &ventana, GrillaArreglo &grilla, std::function<bool(int fila)> conArticulo,
             std::function<void(int tecla)> tecla);

} // namespace TeclasItemsRecepcion
