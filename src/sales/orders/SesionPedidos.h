#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class ClsPdcabeza;
class clsConexion;

// What the orders, quotations and delivery notes window knows of the document in hand apart
// from its widgets: the mode it was opened in, the header's values and the checks made on
// leaving the header tab, the header's row written under a transitory number and updated with
// its audit row, and what a document's state allows. The items and the totals are in
// ItemsPedido and TotalesPedido.
namespace SesionPedidos {

// One mode of the window: the document it works on and what goes with it.
struct Modo
{
    QString letra;         // "P" orders, "E" quotations, "R" delivery notes
    QString titulo;        // the caption and the title of every message
    int ayuda = 0;         // help topic
    QString menuAuditoria; // the audit rows' menu code
    QString formaOpciones; // the form code of the user's barred operations
    QString filtroCodigos; // the movement codes offered (coded family 12)
    bool admiteNuevos = true;
};
// The mode of a letter; none for a letter that is no mode.
std::optional<Modo> ModoDe(const QString &letra);

// The branch a document carries until it is numbered.
inline const QString kSucursalTransitoria = QStringLiteral("8888");

// The financing surcharge: the company's monthly rate over the sale condition's longest term.
double RecargoFinanciero(double tasaMensual, int diasMaximos);
// The document's exchange rate: the frozen one, else the day's rate of the issue date; 0 is 1.
double CotizacionDocumento(bool congelada, double tasaCongelada, const QDate &emision);
// A branch and number typed apart, as stored: 4 and 8 digits, zero-filled; a blank part stays
// blank.
QString SucursalYNumero(const QString &sucursal, const QString &numero);

// The header's fields as values, named after their controls in the comments.
struct Cabecera
{
    QString cliente;  // TXTCliente
    QString sucursal; // COMSucursal; "8888" while transitory
    // The branch chosen in the header of a new document, kept while it carries "8888": the
    // branch whose numbering gives its number at confirmation.
    QString sucursalElegida;
    QString numero;         // LBLNumero, 8 digits
    QString codigo;         // COMCodMov
    QDate emision, entrega; // TXTEmision, TXTRecepcion
    QString condicion;      // COMCondicionVta
    double actualiza = 0;   // TXTActualizacion
    double bonificacion1 = 0, bonificacion2 = 0;
    QString vendedor, estado, transporte, operacion;
    QString lugarEntrega, referencia; // TXTEntrega, TXTReferencia
    bool congelaPrecio = false;       // CHKCongela
    bool congelaCotizacion = false;   // CHKCongelaCot
    double cotizacion = 0;            // TXTCotizacion
    QString monedaOrigen = QStringLiteral("L");
    QString monedaImpresion = QStringLiteral("L");
    QString remitoS, remito;   // TXTRemitoS, TXTRemito
    QString facturaS, factura; // TXTFacturaS, TXTFactura
    QString razonSocial;
    QString comentario;
    // Installation "KURV": the customer's six discounts and a comment of 40; "SKEW": a note of
    // 80 at the start of the row's FILLER.
    std::array<double, 6> bonificacionesKurvel{};
    QString comentarioKurvel;
    QString filler;
    // An occasional customer's ("99...") party data, kept with the document, and the delivery
    // address stored with it.
    struct Ocasional
    {
        QString direccion, localidad, codPostal, cuit, ingresosBrutos;
        QString direccionEntrega, localidadEntrega, postalEntrega, provinciaEntrega;
    } ocasional;

    QString NroPed() const { return sucursal + numero; }
};

// What the leaving-tab checks need besides the fields.
struct ContextoCabecera
{
    bool nuevo = false;         // a document not yet confirmed
    QDate inhabilitacion;       // the customer's disabling date; invalid when none
    bool hayVendedor = false;   // the seller chosen was read
    double maximoDescuento = 0; // its MAXDESC
    double tasaMensual = 0;     // the company's financing rate
    int diasCuotas = 0;         // the sale condition's longest term
};

// The header's rates once checked: the combined discount, its fraction, the financing
// surcharge and the document's exchange rate.
struct Tasas
{
    double bonificacion = 0;
    double tasaBonificacion = 0;
    double recargo = 0;
    double cotizacion = 1;
};
Tasas PreparoDatos(const Cabecera &c, const ContextoCabecera &contexto);

// The first check the header fails on leaving its tab, its message shown under `titulo`, and
// the field to mend; nothing when it passes. `alConfirmar`: the checks of the confirmation,
// which asks for the sale condition before the customer's disabling and, in installation PELN,
// for a reference that is a contract after the exchange rate.
std::optional<QString> ControloCabecera(const Cabecera &c, const ContextoCabecera &contexto,
                                        const QString &titulo, bool alConfirmar = false);

// The next transitory number of the customer in the mode: the highest under branch "8888" + 1,
// 8 digits; "00000001" for the first. To be read inside the transaction that writes it, with
// PDCABEZA held (TomoNumeroTransitorio does both).
QString NumeroTransitorio(clsConexion &cn, const QString &tipo, const QString &cliente);

// Writes the header: "A" takes the transitory number and inserts the row in one transaction
// with the table held, so that two workstations never take one number; "I" inserts the row
// under the number the header already carries (taken from its numbering by the caller, inside
// the caller's transaction); "M" updates the row
// the record read or wrote before and writes the audit row ("N" when `confirmaNuevo`, else
// "M" with the changes) in the same transaction. False when nothing was written; the record
// then knows the row as before.
bool GraboCabeza(clsConexion &cn, ClsPdcabeza &registro, const QString &opcion, Cabecera &c,
                 const Modo &modo, bool confirmaNuevo);

// Whether the state of the mode's document with that customer and number allows modifying
// ("M") or deleting ("E") it; its message shown when it does not.
bool ControlaEstado(const QString &operacion, const Modo &modo, const QString &cliente,
                    const QString &nroped);

} // namespace SesionPedidos
