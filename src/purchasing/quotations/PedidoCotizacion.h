#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

// One request for quotation as the emission gathers it for one supplier: its printed lines,
// each with the supplier lines (REQPROV) it stands for, and the number it was issued under.
namespace PedidosCotizacion {

inline const QString kTitulo = QString::fromUtf8("Emisión Pedidos de Cotización");

// A supplier line of a requisition item by its key.
struct ClaveLinea
{
    QString departamento;
    QString numero;
    QString item;
};

// A printed line: one requisition item, or with "A&grupar Artículos Iguales" the sum of the
// items of one article, presentation, buyer and due date (then without department, number,
// item, additional description or sector, and `primera` the first item summed).
struct LineaPedido
{
    QString departamento;
    QString numero;
    QString item;
    QString articulo;
    QString presentacion;
    double bultos = 0;
    double cantidad = 0;
    QDate vencimiento;
    QString adicional;
    QString sector;
    QString comprador;
    ClaveLinea primera;
    std::vector<ClaveLinea> lineas;
};

struct PedidoCotizacion
{
    QString proveedor;
    QString sector; // installation GISP: requests go per supplier and sector
    std::vector<LineaPedido> lineas;
    QString numero; // eight digits, once taken
    std::array<QString, 4> comentarios;
};

} // namespace PedidosCotizacion
