#pragma once

#include <functional>

class CorridaEnLote;
class EditFecha;
class QWidget;
struct RegistroListado;

// The run of a listing window of the suppliers menus: the period checked, the output options
// asked, the listing opened on the shared output record and run with "&Cancelar" as a request
// that the user confirms at the next row.
namespace CorridaListado {

// `listado` prints on the opened output, asking `cancelo` before each row.
void Corro(
    QWidget &ventana, EditFecha &desde, EditFecha &hasta, CorridaEnLote &corrida,
    const std::function<void(RegistroListado &, const std::function<bool()> &cancelo)> &listado);

} // namespace CorridaListado
