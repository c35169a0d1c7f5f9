#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class ArregloLineas;
class Grilla;
class GrillaArreglo;
class QWidget;

// The routines that windows call for their grids over a table of texts (item lines, size
// breakdowns, small editable lists) and from those grids' key events.
namespace RutinasGrilla {

// What a grid asks of its table in one read: how many rows and columns it wants; the routine
// answers the rows it supplied, each with its bookmark and one value per column.
struct BufferFilas
{
    int FilasPedidas = 0;
    int Columnas = 0;
    struct Fila
    {
        QString Bookmark;
        QStringList Valores;
    };
    std::vector<Fila> Filas;
    int FilasEntregadas = 0;
};

// A row's bookmark: its index as text, a blank before a number that is not negative (" 3").
QString BookmarkDeFila(int fila);

// Fills the buffer from the table: forwards from the row after the start bookmark, or backwards
// from the one before it; without a start, from the first row (or, backwards, the last). Rows
// outside the table are not supplied.
void LlenoBufferGrilla(const ArregloLineas &tabla, BufferFilas &buffer,
                       const std::optional<QString> &inicio, bool haciaAtras);

// The row of a bookmark below the limit; without a bookmark the limit itself when appending
// is allowed, else -1; -9999 for a bookmark outside (or one that is not a number).
int FilaDeBookmark(int limite, const std::optional<QString> &bookmark, bool agregando);

// Stores the value in the cell of the bookmark's row and the column; False, storing nothing,
// when either lies outside the table. Every row and column of the table can be written.
bool GraboBufferGrilla(ArregloLineas &tabla, const std::optional<QString> &bookmark, int columna,
                       const QString &valor);

// A letter from "A" to "Z", "Ñ" or a digit typed in a list grid: the next row after the current
// one whose text in the current column, trimmed, begins with it (either case) becomes current.
// Nothing moves when the current row is empty or no later row matches; there is no wrap.
void BuscoPorInicial(QChar caracter, Grilla &grilla);

// Each column at least as wide as its heading (each line of it) in the header's font made bold,
// as a grid's look may draw it, so that
// widths designed for a narrower font show every heading whole; a wider column, or one without
// a heading, keeps its width.
// Before the user's layout is applied, which keeps the widths the user gave.
void AnchoParaTitulos(Grilla &grilla);

// The key to keep in a numeric cell: backspace, "-" and "/" to "9" unchanged, "," and "." the
// regional decimal mark, any other 0 (dropped).
int FiltroTeclaNumerica(int codigo);

// Keys typed into the grid's editable cells, as an edit starts and while a cell's editor is
// open, go through FiltroTeclaNumerica: a key it drops types nothing, "," and "." type the
// regional decimal mark. Keys that type no character (arrows, Enter, Tab, shortcuts) and keys
// on cells that are not edited pass as they are.
void FiltroNumericoEnCeldas(Grilla &grilla);

// The grid toolkit's menu of a grid over a window's lines under its layout name (which heads
// its printed pages), on the right button with or without Shift and on the context-menu key.
// A window with a menu of its own for the grid (`propio`) has it on the plain right button and
// the plain context-menu key, and the toolkit's only with Shift. `trasMenu` runs after the
// toolkit's menu, for a window whose other grids follow the look the user may have changed.
void ConectoMenuGrilla(QWidget &ventana, Grilla &grilla, const QString &nombre,
                       std::function<void()> propio = {}, std::function<void()> trasMenu = {});

// Sorts the lines of a grid over a window's lines by the grid columns given, in that order:
// each cell as the array holds it, numbers (under the regional marks) by value, dates
// (dd/mm/yyyy) by date and any other text regardless of case, empty cells first; lines that
// compare equal keep their order. Descending when ModoOperacion is "DESC", which is emptied
// at every call. The array's lines move, and `muevo` is told the new order (for each new
// place, the line that was there before) to move with them what the window keeps per line;
// the grid shows them again. True when there are no lines, with "No hay registros para
// ordenar".
bool OrdenoPorColumna(GrillaArreglo &grilla, const QList<int> &columnas,
                      const std::function<void(const std::vector<int> &)> &muevo = {});
// A click on a heading of the grid sorts its lines by that column (descending with Ctrl held,
// or after ModoOperacion "DESC"), as OrdenoPorColumna.
void ConectoOrdenGrilla(QWidget &ventana, GrillaArreglo &grilla,
                        std::function<void(const std::vector<int> &)> muevo = {});

// Enter in a size-breakdown grid: to the next column while there is a visible one (the key
// stays Enter, nothing cancelled); at the last one the key is dropped and `cancelo` set.
void AvanzoGrillaTalles(Grilla &grilla, bool &cancelo, int &tecla);

// Enter in an editable grid, outside the editing of a cell: to the next editable column (one
// visible and not locked); from the last one to the first of the next row, or from the last
// row to the window's next control. The key is always taken (0).
void AvanzoColumnaGrilla(QWidget *ventana, Grilla &grilla, int &tecla);

// Switches the highlight of the cells of one column (the one showing that field) whose text
// matches the regular expression: `encendido` is inverted unless `mantener`, then the cells are
// painted with the colours given or shown plain again. A column that is not in the grid, or a
// pattern that is not a valid expression, changes nothing.
void ResaltoCeldasGrilla(Grilla &grilla, bool &encendido, const QColor &frente, const QColor &fondo,
                         const QString &columna, bool mantener, const QString &patron);

} // namespace RutinasGrilla
