#pragma once

#include "ArregloLineas.h"
#include "Grilla.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class ModeloArreglo;
class PieDeGrilla;
class QTableView;

// A grid over a window's line array: grid column i shows the array column of its position
// when it was added (removing a column keeps the others on theirs), formatted by the column's
// number format or value list, with a footer row under the lines. The window owns the array;
// after changing it the window refreshes the grid, which keeps the widths the user gave the
// columns. Cells are edited in place unless the grid is read-only. A right click gives
// ClicDerecho; with Shift it opens the grid toolkit's menu.
class GrillaArreglo final : public QWidget, public GrillaConfigurable
{
    Q_OBJECT

public:
    explicit GrillaArreglo(QWidget *parent = nullptr);
    ~GrillaArreglo() override;

    // Shows the array (nullptr: nothing), as many rows as it has lines.
    void Enlazo(ArregloLineas *arreglo);
    ArregloLineas *Arreglo() const;
    // Designs the next column, shown from the array column of its position.
    void AgregoColumna(const ColumnaGrilla &columna);
    void setSoloLectura(bool soloLectura);
    // A check of what is typed into a cell before it goes to the array (row, column, text). A
    // text it refuses (saying why) is not stored, and a cell edited on the screen stays in
    // editing with it, for the user to mend, or to leave with Escape and the old value. A text
    // it accepts is stored as the check leaves it in `texto` (a code trimmed, completed...).
    using ControlCelda = std::function<bool(int fila, int columna, QString &texto)>;
    void setControlCelda(ControlCelda control);
    // The colour of a row's text, asked as the row is drawn; an invalid colour leaves the row
    // as the layout paints it.
    using ColorFila = std::function<QColor(int fila)>;
    void setColorFila(ColorFila color);
    // Cell tips, each cell's whole text, only in those columns (every column when none).
    void setAyudaEnColumnas(const QList<int> &columnas);

    QWidget *Control() override { return this; }
    QTableView *Vista() const override { return m_vista; }
    int CantidadColumnas() const override;
    ColumnaGrilla Columna(int indice) const override;
    void setColumna(int indice, const ColumnaGrilla &columna) override;
    void QuitoColumna(int indice) override;
    QString Texto(int fila, int columna) const override;
    QList<int> FilasSeleccionadas() const override;
    QList<int> FilasEnOrdenDeSeleccion() const override;
    bool EnlazadaADatos() const override { return false; }
    int BuscoPorInicio(const QString &campo, const QString &inicio, int desde) override;
    void Refresco() override;

    Qt::Alignment AlineaTitulo(int columna) const override;
    void setAlineaTitulo(int columna, Qt::Alignment alineacion) override;
    // The footer row takes the headings' font.
    void AplicoEstilo(const Estilo &estilo) override;

    // The footer text shown under a column (for the tests and the screen).
    QString Pie(int indice) const;

Q_SIGNALS:
    void ClicDerecho();

private:
    // The model reset by the change (of the array, or of the columns), keeping the widths the
    // user gave the columns.
    void renuevo(const std::function<void()> &cambio);
    // The width the view shows a column at, in twips: the stored one unless the user changed it.
    int anchoVisto(int columna) const;
    void tomoAnchos();
    void aplicoColumnas();
    // A refused text typed in a cell's editor: the cell edited again with it.
    void sigoEditando(int fila, int columna, const QString &texto);
    // The lines shown again when they changed in number, the current cell kept.
    void muestroFilas();

    ModeloArreglo *m_modelo;
    QTableView *m_vista;
    PieDeGrilla *m_pie;
    // The selected rows in the order the user selected them; a new or refreshed array starts
    // with none.
    QList<int> m_seleccion;
    // A change in the number of lines made while a cell was being confirmed, shown once its
    // editor has closed.
    bool m_filasPendientes = false;
};
