#pragma once

#include "Grilla.h"

#include <QWidget>

#include <memory>
#include <vector>

class AreaAgrupacion;
class BarraFiltro;
class CabeceraGrilla;
class ModeloGrilla;
class QTableView;

// The browse grid of list windows: a table view over the paged rows of a statement
// (ModeloGrilla), a grouping area above it into which column headings are dragged to sort
// (Ctrl, or ModoOperacion "DESC", for descending), and a filter bar under the headings with a
// filter text and a filter button per column. The window keeps the grid's statement parts and
// drives it through RutinasGrilla; this class only shows and reports.
//
// Rows are positions in the statement's order, from 0. The rows the user selects are kept in
// the order they were selected (the exports write them so).
class BrowseGrid final : public QWidget, public GrillaConfigurable
{
    Q_OBJECT

public:
    explicit BrowseGrid(QWidget *parent = nullptr);
    ~BrowseGrid() override;

    // The grid's design: columns as the window lays them out before the first open.
    void AgregoColumna(const ColumnaGrilla &columna);

    // Shows the rows of a model that has been opened (the grid takes it; nullptr: no rows).
    void Enlazo(std::unique_ptr<ModeloGrilla> modelo);
    ModeloGrilla *Modelo() const;
    std::unique_ptr<ModeloGrilla> TomoModelo();

    // Grilla
    QWidget *Control() override { return this; }
    QTableView *Vista() const override;
    int CantidadColumnas() const override { return int(m_columnas.size()); }
    ColumnaGrilla Columna(int indice) const override;
    void setColumna(int indice, const ColumnaGrilla &columna) override;
    void QuitoColumna(int indice) override;
    QString Texto(int fila, int columna) const override;
    QList<int> FilasSeleccionadas() const override;
    bool EnlazadaADatos() const override { return true; }
    int BuscoPorInicio(const QString &campo, const QString &inicio, int desde) override;
    void Refresco() override;

    // Makes a row current and visible, making rows available up to it.
    void VoyAFila(int fila);
    // The row shown at the top of the view, and the current row's place under it (0 the top).
    int FilaSuperior() const;
    void setFilaSuperior(int fila);
    void setColumnaActual(int columna);

    // Rows selected, in the order the user selected them.
    QList<int> FilasEnOrdenDeSeleccion() const override { return m_seleccion; }
    void SeleccionoFilas(const QList<int> &filas);
    // Per-column state the toolkit reads and writes besides the column set.
    QString FilterText(int columna) const;
    // Cut to LargoFiltro: a longer "begins with" or "contains" is more than the engines'
    // patterns take.
    void setFilterText(int columna, const QString &texto);
    // What a column's filter text may take: what its field holds (255 where the field says no
    // width), and the operator after it.
    int LargoFiltro(int columna) const;
    Qt::Alignment AlineaTitulo(int columna) const override;
    void setAlineaTitulo(int columna, Qt::Alignment alineacion) override;

    // The grouping area (shown in group view) and its columns, in the order they were dropped.
    bool VistaAgrupada() const { return m_agrupada; }
    void setVistaAgrupada(bool agrupada);
    QList<int> ColumnasAgrupadas() const { return m_agrupadas; }
    void AgregoAgrupada(int columna, bool descendente);
    void LimpioAgrupadas();
    // The sort arrow shown on a heading: 0 none, 1 up, -1 down.
    int Flecha(int columna) const;

    bool FilterBar() const { return m_conFiltro; }
    void setFilterBar(bool visible);

    // The look a layout keeps (see ConfiguracionGrilla); the filter bar takes the rows' font.
    void AplicoEstilo(const Estilo &estilo) override;

    // A secondary grid's read-only look.
    void Bloqueo();

Q_SIGNALS:
    // The user asked for the grid's menu (a right click or the context-menu key), with Shift
    // held or not.
    void MenuPedido(bool conShift);
    // A heading was dropped into the grouping area; a handler that sets `cancelar` undoes it.
    void ColumnaAgrupada(int columna, bool &cancelar);
    // The filter button of a column's filter-bar cell, and Enter in a filter-bar cell.
    void BotonFiltro(int columna);
    void FiltroConfirmado();
    // The current row changed, also when the rows were opened again (sorted, filtered,
    // refreshed): a window that shows the current row's details follows it here.
    void FilaActualCambiada(int fila);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    friend class AreaAgrupacion;
    void aplicoColumnas();
    void llenoBarra();
    void registroSeleccion();
    void soltada(int columna);

    std::vector<ColumnaGrilla> m_columnas;
    struct Extra
    {
        QString filtro{};
        Qt::Alignment alineaTitulo = Qt::AlignLeft;
        int flecha = 0;
    };
    std::vector<Extra> m_extras;
    QTableView *m_vista;
    AreaAgrupacion *m_area;
    CabeceraGrilla *m_cabecera;
    BarraFiltro *m_barra;
    std::unique_ptr<ModeloGrilla> m_modelo;
    QList<int> m_seleccion;
    QList<int> m_agrupadas;
    bool m_agrupada = false;
    bool m_conFiltro = false;
    // A heading pressed, which a drag up into the grouping area carries there.
    QPoint m_inicioArrastre;
    int m_seccionArrastre = -1;
};
