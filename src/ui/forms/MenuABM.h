#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class BrowseGrid;
class Grilla;
class QKeyEvent;
class QMenu;
class QPoint;

// The main window's pop-up menu of list windows ("Nuevo", "Eliminar", "Modificar", "Copiar",
// "Imagenes o Adjuntos"), as the list windows (customers, sellers, funds accounts, values) and
// the lookups show it over their grid (re-captioned where a window gives its items a meaning of
// its own), and what else those windows do alike with their grid.
namespace MenuABM {

// Shows the menu at the place given: items 2 to 5 only when the grid's row has a code, the
// window's own items after the separator (prepare adds and enables them), and the menu put
// back as designed afterwards. The code chosen ("N", "E", "M", "C", "I", or the number of an
// item of the window's own as text); empty when nothing was chosen or there is no main window.
QString Muestro(const QPoint &donde, bool conCodigo,
                const std::function<void(QMenu &)> &preparo = {});

// An item of the menu as a window decides it: its caption, whether it shows, whether it can be
// chosen, whether it is a separator, and for an item that is ticked or not, whether it is.
struct Opcion
{
    QString titulo;
    bool visible = true;
    bool habilitado = true;
    bool separador = false;
    std::optional<bool> marcado = std::nullopt;
};
// Shows the menu with the window's items in order: the first ones in the menu's own places,
// re-captioned, the rest added after them; what Muestro answers (an item past the fifth answers
// its place, from 6).
QString MuestroOpciones(const QPoint &donde, const std::vector<Opcion> &opciones);
// The date column a list's range applies to, chosen on the menu's first three items (caption and
// column each), the current one checked: the column chosen, or `actual` when none was.
struct ColumnaFecha
{
    const char *titulo, *columna;
};
QString EligoColumnaFecha(const QPoint &donde, const std::array<ColumnaFecha, 3> &opciones,
                          const QString &actual);

// The code in the first column of the grid's current row, trimmed; empty when there is none.
QString CodigoActual(const Grilla &grilla);

// The action of a key on a list window's grid: Enter modifies ("M"), or adds ("N") where the
// grid has no row (`conFila` false), Insert adds ("N"), Delete removes ("E"); empty for any other
// key.
QString ModoDeTecla(const QKeyEvent &tecla, bool conFila = true);

// The keys of a list window's grid: Enter modifies ("M"), Insert adds ("N"), Delete removes
// ("E"), each passed to `proceso`; Control marks the next sort as descending, and a letter or
// digit moves to the next row that starts with it. False for any other key.
bool Tecla(const QKeyEvent &tecla, BrowseGrid &grilla,
           const std::function<void(const QString &)> &proceso);

} // namespace MenuABM
