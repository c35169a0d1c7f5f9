#pragma once

#include "ArregloLineas.h"
#include "CabeceraFacturacion.h"
#include "CobroFacturacion.h"
#include "LineasComprobante.h"
#include "PosteoDocumento.h"
#include "RutinasDorselPrecios.h"
#include "SesionFacturacion.h"
#include "TotalesComprobante.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class ClsArticulo;
class ClsCtacli;
class ClsCtaclicomp;
class ClsItcabeza;
class ClsItitems;
class ClsPdcabeza;
class RegistroBase;

// The posting of a wholesale voucher apart from its window: everything between the begin and
// the commit of its one transaction. The goods voucher with its items, the stock and serials
// of each item, the source order or delivery note, the customer's account voucher with its
// rates and perceptions, the audit rows, the application of a payment and the fund movement of
// what was received. It runs on its own copy of the voucher: the account step converts the
// totals to local currency in place, and a posting that fails leaves the window's voucher as it
// was, to be accepted again.
namespace SesionFacturacion {

// What the confirmation leaves for the posting.
struct ConfirmacionComprobante
{
    QString numeroComprobante; // 12: branch 4 + number 8
    QString numeroHasta;       // the last 8 digits when the voucher spans several numbers
    QString cai;
    QDate vencimientoCai;
    QString codigoBarrasFiscal;
    double transporteML = 0; // the largest amount carried to a following page
    int reimpresiones = 0;
    // The credit invoices printed with the voucher, one per instalment from the first: its
    // number (8 digits), due date and amount in the voucher's currency; an amount of 0 is no
    // credit invoice.
    struct FacturaCredito
    {
        QString numero;
        QDate vencimiento;
        double importe = 0;
    };
    std::vector<FacturaCredito> facturasCredito;
    // Installation "DEZU": the carrier's name, document, chassis and trailer.
    std::array<QString, 4> transporteDatos{};
    // The observations the tax authority returned with the electronic authorisation, printed
    // with the voucher.
    QString motivoCae;
    // "S" when a delivery note prints with the invoice (its number, when taken before printing,
    // the voucher's numeroRemito).
    QString imprimeRemito = QStringLiteral("N");
    // Installation "TOLN" (letter "E"): the client comment dialog's header and footer lines,
    // printed with the voucher.
    std::array<std::array<QString, 9>, 2> comentarioExportacion{};
};

// A value received in the payment entry: a cheque or document ("C", "D") or a card coupon
// ("T").
struct ValorCobrado
{
    QString codigo, numero, talon;
    QString clearingCuotas; // a cheque's clearing days, a card's instalments
    QString tarjeta, autorizacion, banco;
    QString vencimiento; // day-first text
    double local = 0, extranjero = 0;
    QString tipo;                         // "C", "D" or "T"
    QString moneda = QStringLiteral("L"); // "L" or another currency
};

// What the payment entry took at invoicing.
struct CobroContado
{
    QString codigoCobranza; // the receipt's voucher code
    double importeCobrado = 0;
    double efectivoML = 0, efectivoME = 0;
    double bonosNacionales = 0, bonosProvinciales = 0;
    double importeNC = 0; // at the counter: settled with a credit note, in local currency
    QString monedas;      // the two bond currencies' codes, the first's letter then the second's
    std::vector<ValorCobrado> valores;
    // At the counter, the payment tab as it stood at Accept, which the confirmation checks and
    // completes before the number; the amounts above are then taken from it.
    CobroFacturacion::Cobro tab;
};

// Everything the posting reads of the voucher in hand, as the window keeps it.
struct DatosPosteo
{
    Comprobante comprobante;
    Cabecera cabecera;
    DatosCliente cliente;
    CondicionVenta condicion;
    ArregloLineas percepciones;
    LineasComprobante lineas;
    ReglasComprobante reglas;
    ImpuestosComprobante impuestos;
    TotalesComprobante totales;
    ArregloLineas tasasML, tasasME; // the rate numbers and percentages, amounts empty
    ConfirmacionComprobante confirmacion;
    CobroContado cobro;
    QString despachoExportacion; // TXTDespacho: the customs dispatch of an export voucher
    QString titulo;              // the window's caption, the title of its messages
};

// Where the voucher lands in the customer's ledger: the head it hangs from and the row that
// applies to it.
struct CuentaComprobante
{
    QString cabeza, codigoCabeza, aplicado, codigoAplicado;
};

class GrabacionComprobante final
{
public:
    explicit GrabacionComprobante(DatosPosteo datos);

    // Every write of the posting, in order, inside the caller's transaction; false at the
    // first that fails (already told), for the caller to roll everything back.
    bool GraboComprobante();

    // The customer's account step alone, inside the caller's transaction: the voucher, its
    // ledger row, rates, perceptions and credit invoices from the voucher's amounts, the items'
    // accumulators counting as 0. What a voucher annulled on the fiscal printer records, with
    // every amount made 0 (rates and perceptions without amounts write no rows).
    bool GraboCuentaCorriente();

    // Whether every line the fund movement of what was received needs has its funds account;
    // told when one is missing. Asked before the number, so that no voucher is numbered whose
    // movement could not balance.
    bool CuentasDeFondosDefinidas() const;

    const DatosPosteo &Datos() const { return m_d; }
    const QString &TasasUsadas() const { return m_tasasUsadas; }
    const AcumuladosComprobante &Acumulados() const { return m_acumulados; }
    const CuentaComprobante &Cuenta() const { return m_cuenta; }

private:
    bool graboCabecera(ClsItcabeza &cabecera);
    bool graboItem(int fila, const ClsItcabeza &cabecera, int &posteados);
    void precioDeLista(const ClsArticulo &articulo, ItemActual &item, double &local,
                       double &extranjero);
    double comision(const ClsArticulo &articulo) const;
    // The source document's quantities for the item just written, and the delivery-note item
    // a delivery note records.
    bool actualizoCantidadesPedido(int fila, ItemActual &item, const ClsArticulo &articulo);
    QString primerItemAbierto(const QString &articulo) const;
    bool documentosDelPedido();
    // The delivery-note document of a delivery note (or, `holvin`, of installation "HOLV",
    // with its items made here from the rows marked for it).
    bool altaRemito(const QString &numero, const QString &codigo, bool holvin);
    bool holvinAltaRemito(const QString &numero, const QString &codigo);
    // An occasional customer's data (code "99..."), and with `conDomicilio` the delivery
    // address where the company keeps one.
    void datosDeEntrega(ClsPdcabeza &documento, bool conDomicilio) const;
    // Installation "TOLN": what the invoice left open of its order goes to a new order.
    bool pedidoPendiente();
    // Installation "SKEW": the place and day stamped on the source document.
    QString sello() const;
    bool borroCumplidos(const QString &numeroPedido, const QString &condicion,
                        const QString &tituloItems, const QString &tituloCabeza);
    // The source document of a line: its own, or the voucher's.
    QString pedidoDeLinea(const ValoresItem &item) const;
    // The source documents the voucher covers: a batch invoice's list, else its one document.
    std::vector<DocumentoFacturado> documentosFacturados() const;
    // What differs between the account rows of the invoice and of its payment; the rest they
    // take alike from the voucher.
    struct ImportesCuenta
    {
        QDate vencimiento;
        double totalML = 0, totalME = 0;
        int signo = 1, signoSaldo = 1;
    };
    void columnasDeCuenta(RegistroBase &fila, const ImportesCuenta &importes) const;
    // The customer's voucher of the code given, and its row in the ledger where `m_cuenta`
    // places it; both made empty first.
    void comprobanteDeCuenta(ClsCtaclicomp &comprobante, const QString &codigo,
                             const ImportesCuenta &importes) const;
    void filaDelLibro(ClsCtacli &fila, const ImportesCuenta &importes) const;
    bool graboFacturasCredito();
    bool graboCobroContado();
    // The code the fund movement of what was received goes under: the voucher's own for a
    // zero-balance sale, else the receipt's; and the funds accounts of its slots, the
    // customer's where the code names none.
    QString codigoDeFondos() const;
    QStringList cuentasDeFondos() const;
    bool graboMovimientoFondos();

    bool esTipo(const char *tipo) const;
    QString origenItems() const { return m_origen; }

    // What the posting takes of its customer's row (texts trimmed), read once inside its
    // transaction the first time a step asks for it; `hallado` false when there is no row.
    struct ClienteDelPosteo
    {
        bool hallado = false;
        QString cuentaCorriente, generaFC, confirmaEntrega;
        QString imputacionML, imputacionME, centroCostosML, centroCostosME, areaML, areaME;
    };
    const ClienteDelPosteo &clienteDelPosteo() const;
    RutinasDorsel::PreciosDeListas &preciosDelPosteo();

    DatosPosteo m_d;
    QString m_origen; // OrigenItems as the voucher brought it
    QString m_tasasUsadas;
    AcumuladosComprobante m_acumulados;
    CuentaComprobante m_cuenta;
    mutable std::optional<ClienteDelPosteo> m_cliente;
    // The list prices of the items for the posting's customer, read for all of them before the
    // first is written.
    std::optional<RutinasDorsel::PreciosDeListas> m_precios;
};

// The article of each row the posting writes, by row: a row not in use, or with no units and
// a fixed description, is skipped and has none.
std::vector<QString> ArticulosPosteados(const LineasComprobante &lineas);

// The wholesale voucher as the posting frame posts it: its articles locked first, then the
// posting on a fresh copy of the voucher at each attempt. `datos` must outlive the posting.
PosteoDocumento::Posteo PosteoDeFactura(const DatosPosteo &datos);

// A voucher code without a sign would post nothing and yet take a number: false, told, for the
// posting to be refused before anything is written.
bool CodigoConSigno(const DatosPosteo &datos);

// What Accept runs once the voucher is numbered: the posting through the frame, in one real
// transaction whatever the company's transaction switch says; committed when every write
// succeeded, else rolled back so that nothing of it stays; made again, up to three times in all,
// while the server gives it up for another workstation's in a deadlock. A voucher code without
// a sign is refused before anything is written.
bool GraboFactura(const DatosPosteo &datos);

// Export vouchers of letters "E" and "Z" under an incoterm with carriage (CFR, CIF, CIP, CPT):
// the goods prices lowered so that goods, freight and insurance lines add up to the goods total
// as entered, the rest of the rounding on the first insurance (else freight) line, and the
// totals rebuilt. `hecho` keeps a second Accept of the same voucher from lowering them again.
void ProrrateoBrindel(DatosPosteo &datos, bool &hecho);

} // namespace SesionFacturacion
