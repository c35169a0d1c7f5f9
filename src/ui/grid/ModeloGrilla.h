#pragma once

#include "Grilla.h"
#include "SentenciaGrilla.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <list>
#include <optional>
#include <vector>

class clsConexion;

// The rows of a browse grid's statement, read a page at a time as they are reached, never the
// whole result: a view that scrolls asks for the pages it shows, and a reader of every row
// (an export) walks them with canFetchMore and fetchMore. Only a bounded number of pages is
// held, so memory stays flat however many rows the statement answers.
//
// rowCount() is the number of rows made available so far (a page more at each fetchMore);
// Cantidad() is the statement's exact count, asked of the database after the first page.
// Columns are the grid's columns (a data field each); without any, the statement's fields.
//
// Errors of the first page are the caller's to handle (Abro answers false, the connection has
// reported them); a later page that fails is reported and shows empty cells.
class ModeloGrilla final : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModeloGrilla(clsConexion &conexion, QObject *parent = nullptr);
    ~ModeloGrilla() override;

    // Rows per page and pages held; small values let tests see the paging.
    static constexpr int kFilasPorPagina = 200;
    // A cell's value as a date-time: a date at midnight, a date-time as it is, a text as its
    // first 19 characters "yyyy-MM-dd HH:mm:ss" or else its first 10 as an ISO date.
    static QDateTime FechaDelValor(const QVariant &v);
    void setTamanioPagina(int filas, int paginasRetenidas);

    // Runs the statement's first page with the values of its "?" placeholders; false when the
    // database refused it. A fatal open follows the reading convention of the database
    // wrappers (the program ends); any other is the caller's to report.
    bool Abro(const QString &sentencia, const QVariantList &valores = {}, bool fatal = false);
    const QString &Sentencia() const { return m_sentencia; }
    // Columns that tell apart rows the statement's order leaves tied (the table's key), so that
    // every page and every position is read in one and the same order; set before Abro.
    // Nothing: no columns can, and the statement is read whole, in one page.
    void setDesempate(std::optional<QString> columnas) { m_desempate = std::move(columnas); }
    const QVariantList &Valores() const { return m_valores; }
    clsConexion &Conexion() const { return m_conexion; }

    void setColumnas(std::vector<ColumnaGrilla> columnas);
    // One column's design changed (its caption, format, alignment), the rows kept.
    void setColumna(int indice, const ColumnaGrilla &columna);
    const std::vector<ColumnaGrilla> &Columnas() const { return m_columnas; }

    // How a heading is drawn: its alignment and its sort arrow (0 none, 1 up, -1 down).
    void setAlineaTitulo(int columna, Qt::Alignment alineacion);
    void setFlecha(int columna, int flecha);

    // The statement's fields, as the database names them, and their kinds.
    const QStringList &Campos() const { return m_campos; }
    // The index of the field named (case-insensitive, a table prefix ignored); -1 when none.
    int IndiceCampo(const QString &nombre) const;
    bool TieneCampo(const QString &nombre) const { return IndiceCampo(nombre) >= 0; }
    SentenciaGrilla::Tipo TipoCampo(const QString &nombre) const;
    // The defined length of a text field, as the schema describes its table; 0 when unknown.
    int LargoCampo(const QString &nombre) const;

    // How a row is drawn beyond its cells (a ledger's heads and negative balances marked), asked
    // as the row is painted; an invalid colour leaves the view's own. Empty: no style.
    struct EstiloFila
    {
        QColor fondo;
        QColor texto;
    };
    using EstiloDeFila = std::function<EstiloFila(int fila)>;
    void setEstiloFila(EstiloDeFila estilo);

    // The exact number of rows (asked once, then kept).
    int Cantidad() const;
    bool Vacio() const;
    // Makes the first rows available, up to the statement's count, without reading them: a
    // row is read with its page when it is shown. MuestroTodas: every row (the view's last row
    // is then the statement's last).
    void MuestroHasta(int filas);
    void MuestroTodas();

    // A stored value by row and field, without moving anything; invalid outside the rows.
    QVariant Valor(int fila, const QString &campo) const;
    QVariant Valor(int fila, int campo) const;

    // The first row after (or before, going up) `desde`, in the statement's order, that meets
    // the condition, which names fields as the statement answers them and takes its values
    // bound; `incluida` lets `desde` itself be the hit. -1 when none; nothing when the database
    // refused the search (it has been reported).
    std::optional<int> BuscoFila(const QString &condicion, const QVariantList &valores, int desde,
                                 bool haciaArriba, bool incluida);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;

    // Statements run, for the tests and the benchmark: pages read and counts asked.
    int PaginasLeidas() const { return m_paginasLeidas; }
    int PaginasRetenidas() const { return int(m_paginas.size()); }

private:
    using Fila = QList<QVariant>;
    struct Pagina
    {
        int numero;
        std::vector<Fila> filas;
    };
    // The page holding the row, read when it is not held; nullptr when it cannot be read.
    const Pagina *pagina(int numero) const;
    enum class AlFallar { Informo, Termino };
    bool leoPagina(int numero, std::vector<Fila> &filas, AlFallar alFallar) const;
    QString sentenciaPagina() const;
    // The statement with the tie-breaking columns after its own order.
    QString sentenciaOrdenada() const;
    int campoDeColumna(int columna) const;
    void mapeoColumnas();
    QString mostrado(int fila, int columna) const;
    void revelo(int hasta);

    clsConexion &m_conexion;
    QString m_sentencia;
    std::optional<QString> m_desempate = QString();
    QVariantList m_valores;
    QStringList m_campos;
    std::vector<SentenciaGrilla::Tipo> m_tipos;
    std::vector<int> m_largos;
    std::vector<ColumnaGrilla> m_columnas;
    std::vector<int> m_campoDeColumna;
    std::vector<Qt::Alignment> m_alineaTitulos;
    std::vector<int> m_flechas;
    EstiloDeFila m_estiloFila;
    int m_filasPorPagina = kFilasPorPagina;
    int m_paginasRetenidas = 64;
    int m_disponibles = 0;                 // rows the view may show so far
    mutable std::optional<int> m_cantidad; // exact count, once known
    mutable std::list<Pagina> m_paginas;   // most recently used first
    mutable int m_paginasLeidas = 0;
    // A page that could not be read is reported once: the view asks again as it paints.
    mutable bool m_fallida = false;
};
