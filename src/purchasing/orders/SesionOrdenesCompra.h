#pragma once

#include "ModificacionesTextos.h"
#include "NumeracionSugerida.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ClsOccabeza;
class ClsOcitems;
class clsConexion;

// What the purchase-order window knows of the order in hand apart from its widgets: the header's
// values and the checks made on leaving its first tab, the header written under a temporary
// number and then under its definitive one, each item written as it is accepted, the order
// given up, and the browse's item actions. Every write checks again, inside its transaction,
// what another workstation may have changed since the window read it.
namespace OrdenesCompra {

inline const QString kTitulo = QStringLiteral("Ordenes de Compra");
// The branch an order carries until it is numbered.
inline const QString kSucursalTransitoria = QStringLiteral("8888");

// The header's fields as values, named after their controls in the comments.
struct Cabecera
{
    QString proveedor;          // TXTProveedor
    QString sucursal;           // COMSucursal; "8888" while temporary
    QString numero;             // LBLNumero, 8 digits
    QString codigo;             // COMCodMov
    QDate emision, recepcion;   // TXTEmision, TXTRecepcion
    QString condicion;          // COMCondicionCpa
    QString transporte;         // COMTransporte
    QString referencia;         // TXTReferencia
    QString entrega;            // TXTEntrega
    QString operacion;          // COMOperacion
    bool congelaPrecio = false; // CHKCongela
    double actualiza = 0;       // TXTActualizacion
    QString monedaOrigen = QStringLiteral("L");
    QString monedaImpresion = QStringLiteral("L");
    bool congelaCotizacion = false; // CHKCongelaCot
    double cotizacion = 0;          // TXTCotizacion
    double bonificacion1 = 0, bonificacion2 = 0;
    QString remitoS, remito;   // TXTRemitoS, TXTRemito
    QString facturaS, factura; // TXTFacturaS, TXTFactura
    // The supplier's data as read, or as typed for an occasional supplier ("99...").
    QString razonSocial, direccion, localidad, codPostal, provincia, pais, cuit, ingresosBrutos;
    QString estado;     // installation "SULD": the first character of FILLER
    double porAcep = 0; // installation "TOLN"
    QString comentario;

    QString Numero() const { return sucursal + numero; }
};

// The header into the record's columns, and back as the window shows a stored order.
void Lleno(ClsOccabeza &r, const Cabecera &c);
void Muestro(const ClsOccabeza &r, Cabecera &c);

// What the checks on leaving the first tab need besides the fields.
struct ContextoCabecera
{
    bool nuevo = false;   // an order not yet saved
    QDate inhabilitacion; // the supplier's disabling date; invalid when none
    // Whether the company defines any code, condition and carrier to choose from: a list left
    // empty makes its message say where to define them.
    bool hayCodigos = true, hayCondiciones = true, hayTransportes = true;
};
// The first check the header fails, its message shown under the window's caption, and the
// field to mend; nothing when it passes.
std::optional<QString> ControloCabecera(const Cabecera &c, const ContextoCabecera &contexto);

// The next temporary number of the supplier: the highest under branch "8888" + 1, 8 digits.
// Read inside the transaction that writes it, with OCCABEZA held (GraboCabecera does both).
QString NumeroTransitorio(clsConexion &cn, const QString &proveedor);

// Inside the caller's transaction: the supplier's next temporary number taken with OCCABEZA
// held and the header inserted under it from `c` alone (no stamps of another order); false
// (told by the record) when nothing was written.
bool InsertoTransitoria(clsConexion &cn, ClsOccabeza &registro, Cabecera &c);

// Writes the header: "A" takes a temporary number and inserts the row in one transaction with
// the table held, so that two workstations never take one number; "M" updates the row the
// record read or wrote before, with its audit row ("N" when `confirmaNuevo`, else "M" with the
// changes). False when nothing was written; the record and `c` are then as before.
bool GraboCabecera(clsConexion &cn, ClsOccabeza &registro, const QString &opcion, Cabecera &c,
                   bool confirmaNuevo);

// Installation SULD keeps thirty texts per item in its own table: the key of an order's texts
// there, and an item's number as that table holds it (two digits, so items up to 99).
QString ClaveTextos(const QString &proveedor, const QString &numero);
QString ItemTextos(const QString &item);
inline constexpr int kUltimoItemConTextos = 99;

enum class Grabacion { Grabado, Rechazado, OrdenInexistente };
// An item accepted in the item dialog, in its own transaction: its order must still exist (else
// "Orden de Compra Inexistente."); an item already stored is read again and takes only what the
// user changed (`mostrado` the item as the window had it, `tipeado` as the dialog left it), so
// that what a reception wrote meanwhile stays; a column both changed is refused; with `audito`
// its changes are audited ("M") inside the transaction. A new item is `tipeado` inserted.
// Installation SULD writes the item's `textos` in the same transaction.
Grabacion GraboItem(clsConexion &cn, const ClsOcitems &mostrado, ClsOcitems &tipeado,
                    bool audito = false, const TextosItem &textos = {});

// The definitive number chosen in the numbering dialog ("SI091" "OC" + branch + "X"), taken in
// one short transaction with the order moved onto it, header, items and the installation's item
// texts: a number the supplier already used is told ("Orden de Compra Existente.") and asked
// again; a cancel leaves the order, and the counter, as they were.
using PidoNumero = std::function<std::optional<NumeracionSugerida::Eleccion>()>;
enum class Numeracion { Numerada, Cancelada, Falla };
Numeracion NumeroDefinitivo(clsConexion &cn, const QString &proveedor, QString &numero,
                            const PidoNumero &pido);
// The moves themselves, inside the caller's transaction.
bool AsignoNumeroDefinitivo(clsConexion &cn, const QString &proveedor, const QString &desde,
                            const QString &hacia);

// The order deleted inside the caller's transaction: its items, its header and the
// installation's item texts.
bool EliminoOrden(clsConexion &cn, const QString &proveedor, const QString &numero);

// A new order given up: its header and items (and the installation's item texts) deleted in
// one transaction.
bool AbandonoOrden(clsConexion &cn, const QString &proveedor, const QString &numero);

// The browse's items: deleted (`items` empty: all, audited as "**"; audited only with
// `audito`: the items of an order still being entered are not), or marked fulfilled
// (audited "C", notice 2050113 after the commit). The order's state, and each item not already
// fulfilled, are checked on the header read inside the transaction: a change meanwhile is told
// and refused, with nothing written and no notice.
bool EliminoItems(clsConexion &cn, const QString &proveedor, const QString &numero,
                  const QStringList &items, bool audito = true);
bool DoyPorCumplido(clsConexion &cn, const QString &proveedor, const QString &numero,
                    const QStringList &items);

// The order's items renumbered 001 upwards in the order of their articles, in one transaction
// with the order's items held: refused ("No se pueden ordenar items con cantidades
// recibidas.") when one has anything received, since a reception names its items by number.
bool Ordeno(clsConexion &cn, const QString &proveedor, const QString &numero);

} // namespace OrdenesCompra
