#pragma once

#include "ArregloLineas.h"
#include "ImpresionServicios.h"
#include "NumeracionImpresa.h"
#include "TotalesComprobante.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

struct RegistroListado;

// The invoicing of the service contracts due in a month, without its window: every contract
// due becomes a customer voucher (invoice, debit or credit note) with its rates and
// perceptions, numbered and posted one voucher at a time, its contract marked for the month; or,
// when the account is not updated, a line of a preview listing with what would be invoiced.
// Each voucher keeps a pending row from its number to its posting, so that a run that stops or
// crashes in between leaves it for the next run, which posts it under the same number before
// it invoices anything else.
namespace FacturacionServicios {

inline const QString kTitulo = QStringLiteral("Facturación e Impresión");
inline const QString kTituloListado = QStringLiteral("Listado de Facturacion de Servicios");

struct Pedido
{
    QString clienteDesde, clienteHasta; // a blank upper bound: none
    QDate emision;
    QString periodicidad; // blank or "0": every periodicity
    QString tipos;        // blank: every type
    QString letras = QStringLiteral("T"); // "A" letters A and C, "B" letter B, "T" all
    double cotizacion = 0;
    int mes = 0, anio = 0; // the period invoiced
    QString sucursal;      // the point of sale of the vouchers
    bool genera = false;   // update the account; otherwise only list
    bool imprime = false;  // print each voucher as it is issued
    // Under pre-printed numbering, the printed number of each voucher printed is confirmed
    // after its print.
    bool confirmaNumero = false;
    std::array<QString, 4> comentarios;
};

// The instalment after the contract's counter, two digits, "99" followed by "00".
QString Cuota(const QString &nroCanon);
// The months an invoice covers, their names joined by "-": from the period's month onward in
// advance; in arrears ("V") from the month after the last period invoiced, or the periodicity's
// months before the period when none was.
QString MesesCubiertos(const QString &formaLiquidacion, const QString &mesUltimo, int mesPeriodo,
                       int periodicidad);
// A concept or comment text with "//" written over by the instalment and everything from the
// first "@" on replaced by the months text.
QString Reemplazo(const QString &texto, const QString &cuota, const QString &meses);

// The amounts of one voucher in one currency.
struct Importes
{
    double gravado = 0, noGravado = 0, iva = 0, noInscripto = 0, internos = 0;
    double percepcionIva = 0, percepcionIb = 0, comision = 0, total = 0;
};

// What a contract's computation reads besides its lines.
struct Contexto
{
    QString monedaOrigen = QStringLiteral("L"); // of the contract's amounts
    double cotizacion = 0;
    QString provinciaPais;   // the customer's province, where the country keys concepts by it
    QString calculoVendedor; // the seller's commission basis ("C", "S", other: none)
    double comisionVendedor = 0; // percentage
    QString comisionCodigo;      // the voucher code's commission option; blank: none
    QString cuota, meses;
    // The rate lines of the company's tax codes, built once per run; none: built here.
    ArregloLineas tasas;
};

// One concept line of a contract.
struct Concepto
{
    QString texto;
    QString codigoImpuesto;
    QString incluyeImpuestos; // "S": the amount includes its taxes
    QString moneda = QStringLiteral("L");
    double importe = 0;
};

// The voucher a contract gives: its concept text, both currencies' amounts, the rate and
// perception lines, the total the control text takes, and the observation that keeps it from
// being invoiced (empty when none).
struct Comprobante
{
    QString concepto;
    std::vector<ImpresionServicios::Renglon> renglones; // every concept line, as it prints
    Importes ml, me;
    double corriente = 0; // in the contract's currency
    ArregloLineas tasasML, tasasME, percepciones;
    QString observacion;
};

// The amounts and taxes of a contract's voucher by the tax walk of the vouchers with items, the
// concept lines in the place of the articles: `impuestos` holds the voucher code's tax row in
// the first slot and the customer's in the second, `percepciones` the customer's perception
// lines. A line whose concept has no tax row, or whose first tax line falls to neither base,
// leaves the voucher uninvoiced and its observation names the code.
Comprobante Calculo(const std::vector<Concepto> &conceptos, const Contexto &contexto,
                    const SesionFacturacion::ImpuestosComprobante &impuestos,
                    const ArregloLineas &percepciones);

// One contract due, as the run left it.
struct Contrato
{
    QString cliente, nombre, item, periodicidad, tipo;
    QDate ultimaFactura;
    double subtotal = 0, impuestos = 0, total = 0; // with the voucher's sign
    QString observacion; // why it was not invoiced; empty when it was (or, listed, would be)
    QString numero;      // the voucher's number, once posted
};

struct Resultado
{
    std::vector<Contrato> contratos; // every contract due, in the order of the run
    int emitidos = 0;
    int reanudados = 0; // vouchers a run before left pending, posted first
    bool interrumpido = false;
};

// What the window hears and answers while the run goes.
struct Avance
{
    // Whether the user asked to stop since the last contract; the run asks for the
    // confirmation unless `cancelacionConfirmada` says the answer comes confirmed already.
    std::function<bool()> cancelacionPedida;
    std::function<void(const Contrato &)> contrato; // each contract due, once it is done
    bool cancelacionConfirmada = false;
    // The printed number of a voucher, asked after its print when the run confirms it.
    NumeracionImpresa::PidoNumero numero;
};

// The run. In listing mode `listado` is the output opened for the preview (ended here); in
// posting mode it is not used. A voucher whose printed number is confirmed is numbered in the
// internal branch, printed without a number, posted, and then renumbered with the number the
// user gives, asked again while it is in use; a cancel stops the run, that voucher left under
// its internal number. Ends with "Proceso Terminado" or "Proceso Interrumpido"; in posting mode
// the contracts due that were not invoiced are told first, each with its reason.
Resultado Proceso(const Pedido &pedido, RegistroListado *listado = nullptr,
                  const Avance &avance = {});

} // namespace FacturacionServicios
