#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QPoint;

// The main window's pop-up menu of list windows ("Nuevo", "Eliminar", "Modificar", "Copiar",
// "Imagenes o Adjuntos"), as the customer and seller windows show it over their grid.
namespace MenuABM {

// Shows the menu at the place given: items 2 to 5 only when the grid's row has a code, the
// window's own items after the separator (prepare adds and enables them), and the menu put
// back as designed afterwards. The code chosen ("N", "E", "M", "C", "I", or the number of an
// item of the window's own as text); empty when nothing was chosen or there is no main window.
QString Muestro(const QPoint &donde, bool conCodigo,
                const std::function<void(QMenu &)> &preparo = {});

} // namespace MenuABM
