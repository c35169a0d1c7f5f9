#pragma once

#include "TotalesComprobante.h"

#include <QDate>
#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

// What the wholesale invoice window knows of the voucher in hand, apart from its widgets: the
// voucher kinds the user may issue, the voucher code read into the form state, and what a code
// of each kind does to the boxes of the documents a voucher may follow.
namespace SesionFacturacion {

// Whether a value is one of those listed.
bool EsUno(const QString &valor, std::initializer_list<const char *> valores);
// Whether the company's installation code is one of those listed.
bool InstalacionEs(std::initializer_list<const char *> codigos);
// Whether the user's options bar the operation at that position (from 1): "S" bars it.
bool Barrada(const QString &opciones, int posicion);
// The characters of a coded row from a position counted from 1.
QString En(const QString &funcion, int posicion, int largo = 1);

// The kinds a user whose barred operations of area "FC" are `opciones` may issue, as
// "FC/FO/NC/ND/RE/RP/DR/TQ/" with the barred ones left out; an invoice-receipt goes with the
// invoice.
QString TiposPermitidos(const QString &opciones);

// A voucher code of the coded table as the window works with it.
struct CodigoMovimiento
{
    QString nombre;        // 15
    QString tipo;          // "FC", "FO", "NC", "ND", "TQ", "RE", "RP", "DR"
    QString tipoImpresion; // the kind, but "RE" for the deliveries of an order and the returns
    QString formato;       // the print-format letter; empty when the code prints none
    int numerador = 0;
    QString entradaSalida;
    QString comisionVentas;
    QString diferenciaPrecio; // "S": the note corrects prices only
    QString grupoFacturas;
    QString estado;          // the order state the code sets
    QString noDiscriminaIva; // "B": VAT not shown apart
    QString signo;
    QString
        monedaOrigen; // "L" or "E" fixes the currency of the amounts; other values leave it free
    QString deposito;
    QString condicionVenta; // more than one character: the sale condition the code fixes
};

// Reads the code's row; false, with "Código de Movimiento Inexistente" shown under the window's
// caption, when the code has none (the code given then stays as it was).
bool LeoCodigoMovimiento(const QString &codigo, CodigoMovimiento &leido);

// The boxes of the order, the delivery note and the voucher applied, as a code change leaves
// them: each enabled or not, and emptied or keeping what it holds.
struct Caja
{
    bool habilitada = true;
    bool vaciada = false;
};
struct Cajas
{
    Caja pedido;
    Caja remito;
    Caja aplicacion;
};
// `antes` the boxes as they stand; `contraPedidos` the general data's "Facturar Contra Pedidos".
Cajas CajasDelCodigo(const Cajas &antes, const CodigoMovimiento &codigo, const QString &opciones,
                     bool contraPedidos);

// The window's caption, under which its messages are shown.
QString Titulo(Variante variante);

// A source document a batch invoice covers: its number and its state's "Depurar al Facturar".
struct DocumentoFacturado
{
    QString numero;
    QString depura = QStringLiteral("N");
};

// The voucher in hand, as the window keeps it from one step to the next.
struct Comprobante
{
    Variante variante = Variante::Mayorista;
    QString opciones; // the user's barred operations of the window's area, read once at load
    CodigoMovimiento codigo;
    int estadoCargaItems = 0;
    int estadoDatosCabeza = 0;
    int ultimoItem = -1; // -1: no items
    QString codigoAplicado = QStringLiteral("00");
    QString tipoPedido = QStringLiteral("P");
    QString depuraPedido = QStringLiteral("N");
    QString congelaPrecios = QStringLiteral("N");
    QString congelaCotizacion = QStringLiteral("N");
    QString numeroPedido, numeroRemito, pedidoDelRemito, numeroAplicado;
    QString comentario, comentarioCliente, fillerPedido;
    double percepcionIvaAplicada = 0;
    double percepcionIibbAplicada = 0;
    int decimalesImporte = 0;
    int decimalesPrecio = 0;
    bool procesando = false; // the header is being accepted
    bool comprobanteElectronico = false;
    bool datosOcasionalPedidos = false;
    bool comentarioPedido = false;
    QString origenItems; // "FP", "FR", "DPF", "DRF", "RP", "RE", "DR" or empty
    QDate fechaPedido;
    QString codigoPedido;
    QString tipoAplicado;
    QDate fechaAplicado;
    QString caiAplicado;
    int cabezaAplicadaLeida = 0;
    int maximoItems = 999;
    // A batch invoice: the documents it covers (their lines name theirs), and whether a
    // pre-printed number is confirmed once it is printed instead of taken before.
    std::vector<DocumentoFacturado> documentos;
    bool confirmaNumeroImpreso = false;
    // How the batch invoice prints: several documents in one, their numbers listed in its
    // comment, and the lines of one article, dispatch and lot added into one.
    bool acumulaDocumentos = false;
    bool imprimeDocumentos = false;
    bool acumulaArticulos = false;
    // Installation "FURN": the run's answer to printing in summary, asked once.
    bool impresionResumida = false;
    // What the fiscal printer is handed of the voucher: 1 the letter, 2 the customer's VAT
    // condition, 4 the kind.
    std::array<QString, 6> datosFiscales{};
};

// Prepares the next voucher: what the last one brought is emptied and the decimals are read
// again from the general data; the window, the options, the code read and the customer's data
// stay.
void LimpioComprobante(Comprobante &comprobante);

// Whether closing the window with its close box needs a supervisor's consent: a customer typed,
// items entered and the user barred from cancelling vouchers (wholesale option 33, counter 19).
// The wholesale window asks only for a code that prints a format; the counter asks whatever the
// code, since a ticket whose format the header cleared holds items all the same.
bool CierrePideAprobacion(const Comprobante &comprobante, const QString &cliente, bool hayItems);

} // namespace SesionFacturacion
