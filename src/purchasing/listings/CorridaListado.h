#pragma once

#include <QString>

#include <functional>

class CorridaEnLote;
class EditFecha;
class QLineEdit;
class QWidget;
struct RegistroListado;

// The run of a listing window of the suppliers menus: the period checked, the output options
// asked, the listing opened on the shared output record and run with "&Cancelar" as a request
// that the user confirms at the next row.
namespace CorridaListado {

// `listado` prints on the opened output, asking `cancelo` before each row. `controlo` checks
// the window's other fields once the period is right (false: nothing more happens);
// `destinos`, when given, are the only destinations offered, without page options.
void Corro(
    QWidget &ventana, EditFecha &desde, EditFecha &hasta, CorridaEnLote &corrida,
    const std::function<void(RegistroListado &, const std::function<bool()> &cancelo)> &listado,
    const std::function<bool()> &controlo = {}, const QString &destinos = {});

// The suppliers' look-up window for a supplier field, disabled meanwhile: the code chosen is put
// into the field and the focus moves on.
void ConsultoProveedor(QWidget &ventana, QLineEdit &campo);

// The supplier range of a listing window: a right click on either field opens the suppliers'
// look-up; a double click on `hasta` copies `desde` (and the focus moves on when `avanzo`);
// leaving a field with a code typed completes its levels.
void PreparoProveedores(QWidget &ventana, QLineEdit &desde, QLineEdit &hasta, bool avanzo);

// The period of a supplier listing window: both dates start at the suppliers' period, a double
// click puts the period's own date back, and a wrong date is told with an exclamation.
void PreparoPeriodo(QWidget &ventana, EditFecha &desde, EditFecha &hasta, const QWidget *cancelar);

} // namespace CorridaListado
