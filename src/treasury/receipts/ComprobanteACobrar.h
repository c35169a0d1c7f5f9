#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

// The work behind the voucher-to-collect dialog of a receipt, apart from its window: what the
// receipt hands it, the customer's open vouchers it lists and reads (every typed value bound),
// the rate a voucher keeps and the checks of its acceptance.
namespace ComprobanteACobrar {

// What the receipt hands over (ParametrosTexto and ParametrosNumero by slot).
struct Pedido
{
    QString codigo, nombreCodigo, sucursal, numero, moneda, codCabeza, nroReal, monedaOrig,
        vencimiento, emision, comisionCodigo, comisionCobrador, modoNota, porcentaje, codigoNota,
        difCambio, cobrador, tipoRecibo, cuenta, clienteReal;
    double importe = 0, importeSinImpuestos = 0, cotizacion = 0, cotizacionRecibo = 0,
           saldoRecibo = 0;
    bool cambio = false; // "M": a row changed, its voucher fixed
    static Pedido DeParametros(const QString &modo);
};

// A voucher of the account as the dialog shows it.
struct Comprobante
{
    QString cabeza, codCabeza, nroReal, moneda, vendedor;
    double saldoML = 0, saldoME = 0, cotizacion = 0;
};

inline const QString kAnticipo = QStringLiteral("000000000000");

// The grid's statement: its select, its where with the values it binds, its order.
struct Sentencia
{
    QString select, where, orden;
    QVariantList valores;
};
Sentencia Grilla(const Pedido &p, bool porFecha);

// The open voucher of the account with that internal number (a balance in its own currency);
// nothing when there is none.
std::optional<Comprobante> LeoComprobante(const Pedido &p, const QString &cabeza);
// Whether a receipt is limited to the collector's own vouchers ("Validar Cobrador Recibos").
bool ValidaCobrador();

// The voucher's rate when it lies within the company's tolerances of the receipt's (`recibo`),
// else the receipt's.
double CotizacionTolerada(double recibo, double cotizacionComprobante);
// The rate a voucher is applied with: the receipt's own unless the customer takes exchange
// differences and the voucher's lies within the company's tolerances of the receipt's.
double RecalculoCotizacion(const Pedido &p, const QString &cabeza, double cotizacionComprobante);
// The amount applied of a balance, less the discount percentage, in the voucher's currency.
double ImporteConDescuento(const Comprobante &c, double porcentaje);

// What the acceptance decides: the message that refuses it (empty: accepted) and, when
// accepted, the dates and the code's name of the voucher.
struct Aceptacion
{
    QString mensaje;
    QString vencimiento, emision, nombreCodigo;
};
Aceptacion Acepto(const Pedido &p, const QString &cabeza, const QString &codCabeza,
                  const QString &opciones);

// The amount a double click proposes to settle the receipt with; nothing when it proposes none.
std::optional<double> Sugerencia(const Pedido &p, const QString &moneda, double importeActual,
                                 double cotizacion);

} // namespace ComprobanteACobrar
