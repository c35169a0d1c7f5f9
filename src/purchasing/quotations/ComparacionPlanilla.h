#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A purchase sheet laid out supplier against supplier, apart from any widget: one row per
// requisition item, one block of seven columns per supplier (quoted quantity, currency, price,
// price and amount in local currency, "Sugerido", "Comprar"), two header rows and a totals row.
// The cells hold formatted text, as the grid shows them; the marks toggle only in the column the
// mode opens for editing, and the totals follow every change.
class ComparacionPlanilla
{
public:
    enum class Color { Fondo, Si, No };

    static constexpr int kColumnasFijas = 8; // article ... due date
    static constexpr int kPorBloque = 7;
    // Offsets of a supplier block's columns.
    static constexpr int kCantidad = 0, kMoneda = 1, kPrecio = 2, kPrecioML = 3, kImporteML = 4,
                         kSugerido = 5, kComprar = 6;

    // Fills the grid for the sheet from two queries (its suppliers, then its lines in item
    // order) for the mode given ("N" view, "M" suggest, "6" approve the first level, the other
    // codes of the approval window read only). False, after its message, when the sheet has no
    // item lines.
    bool LlenoGrilla(const QString &planilla, const QString &modo);

    // A price in the currency given brought to local currency at today's coefficient and daily
    // rate: unchanged for a blank currency or a coefficient of 0, 0 without a daily rate.
    static double ConviertoAML(const QString &moneda, double precio);

    int Filas() const { return m_filas; }
    int Columnas() const { return m_columnas; }
    int Bloques() const { return int(m_proveedores.size()); }
    QString Texto(int fila, int columna) const;
    Qt::Alignment Alineacion(int columna) const;
    int Ancho(int columna) const; // twips
    Color ColorDe(int fila, int columna) const;
    bool Editable(int columna) const;
    // Whether the cell is an item row (2 to the row before the totals).
    bool EsItem(int fila) const { return fila >= 2 && fila < m_filas - 1; }

    // Space or a double click on a cell: "Si" and "No" swap in an editable column; anything
    // else stays. True when the cell changed.
    bool Alterno(int fila, int columna);
    // A double click on header row 1 of an editable column: every "Sugerido" cell toggles, or
    // every "Comprar" cell takes its block's "Sugerido" text.
    bool DobleClickTitulo(int columna);
    void CalcularTotales();
    // The checks before a suggestion or first-level approval is saved: at most one "Si" per
    // row, and a question when no row has one. Other modes pass.
    bool Controlar() const;

    QString Modo() const { return m_modo; }
    QString Planilla() const { return m_planilla; }
    // "Proveedor padded to 7 and ';'" per block, in block order.
    QString SlotsProveedores() const { return m_slots; }
    QString ProveedorDeBloque(int bloque) const;
    int BloqueDeProveedor(const QString &proveedor) const;
    // ARTICULO.INVENTARIO of the last item row filled ("S" before any).
    QString MarcaInventario() const { return m_inventario; }
    double TotalAComprar() const { return m_totalComprar; }

private:
    QString &celda(int fila, int columna);
    void dimensiono(int filas, int columnas);

    QString m_planilla, m_modo;
    int m_filas = 0, m_columnas = 0;
    std::vector<QString> m_celdas;
    std::vector<QString> m_proveedores;
    QString m_slots;
    QString m_inventario = QStringLiteral("S");
    double m_totalComprar = 0;
};
