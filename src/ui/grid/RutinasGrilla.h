#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class BrowseGrid;
class Grilla;
class GrillaConfigurable;
class ModeloGrilla;
class QMenu;
class QWidget;
class clsConexion;

// What a list window keeps of each browse grid it shows and hands to every grid operation: the
// statement in four parts (the filter part belongs to the filter bar, the others to the window
// and the sort operations), the values of their "?" placeholders (the window's own for its
// where part, the filter bar's for the filter part), and the layout name under which the
// user's arrangement of the grid is kept (empty: no layout, and the menu's column and layout
// entries are off).
struct EstadoGrilla
{
    BrowseGrid *grilla = nullptr;
    clsConexion *conexion = nullptr;
    QString select{};
    QString where{};
    QString filtro{};
    QString orden{};
    QVariantList valoresWhere{};
    QVariantList valoresFiltro{};
    QString nombre{};
    // A read-only copy of the rows, for a window that reads rows by position while the grid
    // stays where the user left it: kept only when `conClon` is set, renewed by every open and
    // refresh, and empty while the grid shows no rows.
    bool conClon = false;
    std::shared_ptr<const ModeloGrilla> clon{};
};

// The grid and the rows handed to the grid dialogs while they are open.
extern BrowseGrid *GrillaDialogo;
extern ModeloGrilla *RecordsetDialogo;

// The protocol between a list window and its browse grid, and the services built on it.
namespace RutinasGrilla {

// Opens the window's statement and shows its rows, after mending the joint between the where
// and the filter parts, and renews the window's copy of the rows when it keeps one. A statement
// of the window's own that fails is fatal, as every read the window needs; the caption shows
// the time taken when the workstation asks for it.
void AbroGrilla(QWidget &ventana, EstadoGrilla &estado);
// Reads the rows again and keeps the user's place: the same row at the top of the view and the
// same row current (the last one when fewer rows are left), and renews the window's copy of the
// rows; a grid that had no rows shows those there are now. A failure is reported and leaves the
// rows shown.
void RefrescoGrilla(EstadoGrilla &estado);
// Empties the grouping area (in group view) and the order part given.
void LimpioSeleccionGrilla(BrowseGrid &grilla, QString &orden);
// Empties every filter-bar text and the filter part given, with its values.
void LimpioFiltroGrilla(BrowseGrid &grilla, QString &filtro, QVariantList &valores);
// A secondary grid's read-only look.
void BloqueoGrilla(BrowseGrid &grilla);
// Cell tips over the grid only in the columns of those fields, each cell's whole text; elsewhere
// none.
void AyudaEnColumnas(BrowseGrid &grilla, const QStringList &campos);
// The marks of an account ledger's rows (customers' or suppliers'): head rows (APLICADO all
// zeros) green, yellow on a grid whose own background is green, in black; rows with a negative
// balance in either currency in red, over the head's mark. Neither: the rows as the grid draws
// them.
void MarcoFilasLibro(BrowseGrid &libro, bool cabezas, bool negativos);
// The voucher grid under an account ledger opened on the voucher of the ledger's row `fila`: the
// one applied on an application row, else the head's, found by the party column given
// ("CLIENTE", "PROVEEDOR"). A row without a party leaves it as it is.
void SigoFilaLibro(QWidget &ventana, BrowseGrid &libro, int fila, EstadoGrilla &comprobante,
                   const QString &columnaParte);
// Appends a centred column.
void AgregoColumnaGrilla(BrowseGrid &grilla, const QString &caption, const QString &dataField);

// The grid's context menu: its entries enabled by the grid's state and the user's rights;
// ModoOperacion holds the chosen entry's code when it closes.
std::unique_ptr<QMenu> ArmoMenuGrilla(QWidget &ventana, EstadoGrilla &estado);
// Shows the menu and runs the chosen entry.
void ProcesoMenuGrilla(QWidget &ventana, EstadoGrilla &estado);
// Runs an entry of the menu by its code ("O", "B", "F", "L", "R", "I", "V", "C", "G", "E",
// "T", "14", "15"); nothing for an empty code.
void EjecutoMenuGrilla(QWidget &ventana, EstadoGrilla &estado, const QString &codigo);
// The same menu over a grid whose rows are not a statement's (a grid over a window's lines):
// sorting, finding, filtering, refreshing, hiding and showing columns and the spreadsheet are
// off; its rows go to a file, the clipboard or the printer ("T", "14", "15"), the printed pages
// headed by the grid's layout name; a grid that keeps a layout, under a name, is configured and
// its layout saved ("C", "G").
std::unique_ptr<QMenu> ArmoMenuGrilla(QWidget &ventana, Grilla &grilla, const QString &nombre = {});
void ProcesoMenuGrilla(QWidget &ventana, Grilla &grilla, const QString &nombre = {});
void EjecutoMenuGrilla(QWidget &ventana, Grilla &grilla, const QString &codigo,
                       const QString &nombre = {});

// Sorts by the columns of the grouping area (descending when ModoOperacion is "DESC"); true
// when there are no rows, and the drop is then to be undone.
bool OrdenoPorColumna(QWidget &ventana, EstadoGrilla &estado);
// The sort dialog, then its order part applied.
void AbroOrdenGrilla(QWidget &ventana, EstadoGrilla &estado);
// "F" rebuilds the filter part from the filter bar and applies it; "L" clears the filter bar
// first. A value that does not read as its column's kind is refused with a message and
// nothing changes.
void AplicoFiltroGrilla(QWidget &ventana, EstadoGrilla &estado, const QString &modo);
// The filter dialog of one column; the filter applied when it answers "F".
void AbroFiltroGrilla(QWidget &ventana, EstadoGrilla &estado, int columna);
// The find dialog.
void BuscoEnGrilla(BrowseGrid &grilla);
// A lookup's first action, as a caller's function key leaves it in AccionConsulta: "F" the filter
// dialog, "B" the find dialog, on the column whose letter stands at that place in `columnas`
// ("N" the code, "D" the description, "E" the equivalence); the column becomes the current one.
// Nothing for an action the lookup does not know.
void AccionDeConsulta(QWidget &ventana, EstadoGrilla &estado, const QString &accion,
                      QStringView columnas);
// "I" hides the columns of the selected range, "V" shows every column.
void OcultoColumnasGrilla(BrowseGrid &grilla, const QString &codigo);
// The grid configuration dialog, over the grid's rows when it is a browse grid.
void AbroConfiguracionGrilla(GrillaConfigurable &grilla, const QString &nombre);

// A column's field name as statements name it, with its table where the schema tells which
// table of the statement holds it (the alias the statement gives that table, when it has one).
QString NombreCalificado(const QString &select, const QString &dataField);

// Wires a grid's events to the operations above as every list window does: the menu on a right
// click (only with Shift when the window has a menu of its own for the plain click), a heading
// dropped into the grouping area, the filter button and Enter in the filter bar. The columns
// `fijas` (computed figures the statement cannot order or filter by) take neither: a heading of
// theirs dropped is undone, their filter button does nothing and the filter bar drops what is
// typed under them.
void ConectoGrilla(QWidget &ventana, EstadoGrilla &estado, bool menuPropio = false,
                   const QList<int> &fijas = {});
// Only the heading dropped into the grouping area, the filter button and Enter in the filter
// bar, for a window that wires its grid's menus itself.
void ConectoOrdenYFiltro(QWidget &ventana, EstadoGrilla &estado, const QList<int> &fijas = {});

} // namespace RutinasGrilla
