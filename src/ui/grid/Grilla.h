#pragma once

#include "NumerosConMarcas.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QTableView;
class QWidget;

// One column of a grid, as a window designs it and the shared routines change it.
struct ColumnaGrilla
{
    QString DataField{}; // the field (the array column's name, or a recordset's field) shown
    QString Caption{};
    int Width = 1200; // twips
    // How a cell's value is shown: a number pattern ("##########,##0.00"), a mask of "&"
    // ("&&&&-&&&&&&&&", which the voucher-number columns are designed with and each country's
    // own replaces), or empty for the value as it is.
    QString NumberFormat{};
    Qt::Alignment Alignment = Qt::AlignLeft;
    QString FooterText{};
    Qt::Alignment FooterAlignment = Qt::AlignLeft;
    bool Visible = true;
    bool Locked = false; // the cells are not edited
    // A list of values: the cells hold the codes and show their texts; as a drop-down, the
    // codes are chosen from the texts when the cell is edited.
    QList<QPair<QString, QString>> ValueItems{};
    bool ListaDesplegable = false;
    int FilasDesplegables = 12;
};

// A stored value as the column shows it: the text of its code in a value list, or formatted by
// its number pattern or character mask.
QString TextoMostrado(const ColumnaGrilla &columna, const QString &valor);

// A column of numbers: one shown by a number pattern, neither a character mask nor a value list.
bool EsColumnaDeNumeros(const ColumnaGrilla &columna);
// What a text typed into a cell of the column is, under the regional marks. A column of numbers
// takes an empty text or a number written with the marks in force,
// with no more decimals than its pattern shows; the start of such a number is
// incomplete; any other text is none, and is refused rather than read loosely ("9.25" is no
// 925 under a "," decimal mark). A column of anything else takes every text.
NumerosConMarcas::Revision::Estado RevisoEnColumna(const ColumnaGrilla &columna,
                                                   const QString &texto);

// The column set and the rows that every grid of the program offers the shared routines: the
// columns by position from 0, the rows in the grid's own order (its sort and filter), the current
// row and column, the rows selected, and the search of the first-character search.
class Grilla
{
public:
    virtual ~Grilla() = default;

    // The grid's widget and its table view.
    virtual QWidget *Control() = 0;
    virtual QTableView *Vista() const = 0;

    virtual int CantidadColumnas() const = 0;
    virtual ColumnaGrilla Columna(int indice) const = 0;
    virtual void setColumna(int indice, const ColumnaGrilla &columna) = 0;
    virtual void QuitoColumna(int indice) = 0;

    // The rows and the current cell as the table view has them (the first row and column while
    // it has none); moving the current row leaves the rows selected as they were.
    int CantidadFilas() const;
    int FilaActual() const;
    void setFilaActual(int fila);
    int ColumnaActual() const;
    // Makes the cell current (a cell outside the grid changes nothing).
    void setCeldaActual(int fila, int columna);
    // The value of a cell as stored, and as the grid shows it; empty outside the rows.
    virtual QString Texto(int fila, int columna) const = 0;
    QString TextoMostrado(int fila, int columna) const;
    // The rows selected, in ascending order.
    virtual QList<int> FilasSeleccionadas() const = 0;
    // The same rows in the order the user selected them, where the grid keeps it.
    virtual QList<int> FilasEnOrdenDeSeleccion() const { return FilasSeleccionadas(); }

    // Display order of the columns, from 0 the leftmost.
    int Posicion(int columna) const;
    void setPosicion(int columna, int posicion);
    int ColumnaEnPosicion(int posicion) const;
    // The range of columns selected by their headings, as display positions; nothing when no
    // whole column is selected or there are no rows.
    std::optional<std::pair<int, int>> RangoColumnas() const;
    void LimpioSeleccionColumnas();

    // Whether the rows are the database's, through a recordset (the find dialog needs them).
    virtual bool EnlazadaADatos() const = 0;
    // The first row after `desde`, in the grid's order, whose field is like the beginning given
    // followed by the wildcard of the grid's rows (the text is a value, never part of a
    // statement); -1 when there is none.
    virtual int BuscoPorInicio(const QString &campo, const QString &inicio, int desde) = 0;

    // Shows the rows and columns again after the caller changed them.
    virtual void Refresco() = 0;

    // The first column whose data field is that one; -1 when none.
    int ColumnaDe(const QString &dataField) const;
    // Writes a footer with the alignment of the column (or of the one named), or a label
    // centred.
    void PongoPie(int columna, const QString &texto, int columnaAlineacion = -1);
    void PongoRotulo(int columna, const QString &texto);
};

// A grid whose arrangement each user keeps under a layout name (ConfiguracionGrilla) and changes
// through the configuration dialog: besides its columns (their order, widths, cell alignments
// and visibility), the alignment of their headings and the grid's look.
class GrillaConfigurable : public Grilla
{
public:
    struct Estilo
    {
        QColor fondo;
        QFont letraTitulos;
        QFont letraFilas;
        int lineasTitulo = 1;
        int divisor = 2;
        QColor fondoSeleccion;
        bool alternar = false;
    };

    virtual Qt::Alignment AlineaTitulo(int columna) const = 0;
    virtual void setAlineaTitulo(int columna, Qt::Alignment alineacion) = 0;
    // The look a layout keeps.
    Estilo EstiloActual() const { return m_estilo; }
    // Takes the look and paints it on the grid; a grid paints what it has beside its table.
    virtual void AplicoEstilo(const Estilo &estilo);

    // The look on a table view: its colours, fonts, heading lines, alternating rows and
    // dividers (none, black, dark grey, raised, sunken, light grey).
    static void PintoEstilo(QTableView &vista, const Estilo &estilo);

protected:
    // Takes the look the table view starts with, once the grid has its view.
    void TomoEstiloDeLaVista();

private:
    Estilo m_estilo;
};

// The find dialog and the tools menu of grids belong to the grid toolkit, which installs them;
// until then F3 and F4, and the Shift and right-click on a grid, do nothing.
struct HerramientasGrilla
{
    std::function<void(Grilla &)> Busqueda;
    std::function<void(Grilla &)> Menu;
};
void InstaloHerramientasGrilla(HerramientasGrilla herramientas);
const HerramientasGrilla &Herramientas();
