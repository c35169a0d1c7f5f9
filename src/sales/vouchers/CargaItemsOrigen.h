#pragma once

#include "LineasComprobante.h"
#include "RegistroItem.h"
#include "TotalesComprobante.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class ClsArticulo;
class ClsPditems;
class RegistroBase;

// The items a wholesale voucher brings from the document it follows, apart from the window: the
// lines of an order, quotation or delivery note still pending for the kind of voucher in hand,
// or the lines of the stored voucher a note applies to. Each line is put in the next row and
// handed to the item dialog as if Enter had been pressed on it; the rows the dialog accepts are
// stored, the others blanked.
namespace SesionFacturacion {

// What the item dialog, and the checks after it, answered for a row: the texts the dialog
// leaves in TextoConsulta. Esc stops the load.
enum class RespuestaItem { Aceptar, Cancelar, Esc };

// The voucher in hand as a load needs it. `registro` holds what the window hands the item
// dialog for every line (the voucher's kind and code, currency and rate, customer, seller, sale
// condition, update percentage, the applied voucher, the source kind and origin, whether the
// deposit may change) and the window's frozen-prices mark in CongelaPrecios.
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
    int maximoItems = 999;
    QString titulo; // the window's caption
};

// How each row is handed over.
struct EntregaCarga
{
    // The item dialog over the record (accepted at once when AceptarAutomatico is "S"): what
    // the user did, the line as entered left in the record. Required.
    std::function<RespuestaItem(RegistroItem &)> dialogo;
    // The accepted line, its article read and its tax row loaded, into the voucher's totals,
    // with the credit checks after it: Esc when they stop the voucher, the line then taken out
    // of the totals again. Empty: the line goes in.
    std::function<RespuestaItem(int fila, ItemActual &, const ClsArticulo &)> sumo;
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
// Contra Pedidos".
std::optional<Pendiente> PendientePorTalle(const ClsPditems &item, const QString &tipoComprobante,
                                           const QString &tipoPedido, bool aFacturar,
                                           bool contraPedidos);

// The line the item dialog accepted into row `fila`: the grid's columns and sizes from the
// record, the current item from it with its list, the article (read into `articulo`) and its
// tax row, the installations' extra quantities and texts, and its serials run together. The
// row is not yet in the totals nor stored.
void TomoItemDelDialogo(const RegistroItem &r, int fila, const DatosCarga &datos,
                        LineasComprobante &lineas, ImpuestosComprobante &impuestos,
                        ItemActual &item, ClsArticulo &articulo);

class CargaItemsOrigen final
{
public:
    CargaItemsOrigen(LineasComprobante &lineas, ImpuestosComprobante &impuestos, DatosCarga datos,
                     EntregaCarga entrega);

    // The pending lines of the order, quotation or delivery note named in `numeroPedido`.
    void CargoItemsPedido();
    // The lines of the stored voucher the note applies to; nothing unless its goods header
    // was read.
    void CargoItemsComprobante();

    // The row handed over last, as the dialog and the totals left it.
    const ItemActual &Item() const { return m_item; }

private:
    bool automatico() const;
    // The next row, or none after the message that the grid is full.
    std::optional<int> filaSiguiente() const;
    // Hands row `fila` to the dialog and stores it when everything accepts it; false when the
    // load stops.
    bool entrego(int fila, bool automatico, const ClsPditems *origen);
    RegistroItem registroDeFila(int fila, bool automatico, const ClsPditems *origen) const;
    void datosDeInstalacion(int fila, const QString &filler, const QString &npi,
                            const RegistroBase &origen);
    void tallesDeFila(int fila, const std::array<double, kTallesItem> &talles);

    LineasComprobante &m_lineas;
    ImpuestosComprobante &m_impuestos;
    DatosCarga m_datos;
    EntregaCarga m_entrega;
    ItemActual m_item;
};

} // namespace SesionFacturacion
