#pragma once

#include "LineasComprobante.h"
#include "RegistroItem.h"
#include "TotalesComprobante.h"

#include <QString>

#include <array>
#include <optional>

class ClsPditems;
class PestaniaItems;
class Recordset;
class RegistroBase;

// The items a wholesale voucher brings from the document it follows: the lines of an order,
// quotation or delivery note still pending for the kind of voucher in hand, or the lines of the
// stored voucher a note applies to. Each line is put in the next row of the items tab and
// handed to the tab's own change path as Enter while loading, which shows the item dialog,
// puts the accepted line into the totals and blanks a refused one.
namespace SesionFacturacion {

// The voucher in hand as a load needs it. `registro` holds what the loader reads of the header
// (the voucher's kind, currency and rate, customer, sale condition, update percentage, the
// applied voucher, the source kind and whether prices are frozen, in CongelaPrecios); the tab
// hands the dialog its own record of the header.
struct DatosCarga
{
    RegistroItem registro;
    QString numeroPedido;                       // blank: the voucher follows no order
    QString monedaPedido = QStringLiteral("L"); // the currency the order's prices are in
    QString opcionesUsuario;                    // the user's barred operations of area "FC"
    QString provinciaPais;                      // the customer's, for the article's tax row
    bool cabezaAplicadaLeida = false;           // the applied voucher's goods header was read
    double tasaBonificacion = 0;
    qint16 decimalesPrecio = 2;
    qint16 decimalesImporte = 2;
    QString titulo; // the window's caption
};

// The quantity still pending of an order, quotation or delivery note item for the kind of
// voucher in hand: per size, each rounded to the quantity decimals, and their sum, which is the
// line's units and packages.
struct Pendiente
{
    std::array<double, kTallesItem> talles{};
    double total = 0;
};
// None when the item is skipped: fulfilled, nothing to invoice or deliver, or nothing above 0.
// `aFacturar` is the general data's "Cant. A Facturar/Remitir", `contraPedidos` its "Facturar
// Contra Pedidos". A company without sizes (`conTalles` false) keeps no quantity per size: the
// item's totals stand for size 00.
std::optional<Pendiente> PendientePorTalle(const ClsPditems &item, const QString &tipoComprobante,
                                           const QString &tipoPedido, bool aFacturar,
                                           bool contraPedidos, bool conTalles);

class CargaItemsOrigen final
{
public:
    CargaItemsOrigen(PestaniaItems &items, DatosCarga datos);

    // The pending lines of the order, quotation or delivery note named in `numeroPedido`.
    void CargoItemsPedido();
    // The lines of the stored voucher the note applies to; nothing unless its goods header
    // was read.
    void CargoItemsComprobante();

private:
    bool automatico() const;
    // The new grid row both loads put a source line in: its number, article, description,
    // presentation, deposit, discount and quantity, the article's data, and nothing else of a
    // line that was there before. None when the article's taxes cannot be read here (the line is
    // passed over) or when the grid holds no more rows (`lleno`).
    std::optional<int> filaDeOrigen(const Recordset &rst, const QString &descripcion,
                                    const QString &presentacion, const QString &deposito,
                                    double descuento, double cantidad, bool &lleno);
    void datosDeInstalacion(int fila, const QString &filler, const QString &npi,
                            const RegistroBase &origen);
    // The sizes into the row's kept values and into the sizes row under the grid.
    void tallesDeFila(int fila, const std::array<double, kTallesItem> &talles);

    PestaniaItems &m_items;
    LineasComprobante &m_lineas;
    ItemActual &m_item;
    DatosCarga m_datos;
    // The article's tax row of the line being loaded.
    ImpuestosComprobante m_impuestos;
};

} // namespace SesionFacturacion
