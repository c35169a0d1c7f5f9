#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The issue of the credit invoices of open customer invoices and debit notes, apart from any
// window: every head of the chosen ranges whose voucher waits for them ("S", or "V" in the run
// for overdue vouchers) has what it still owes split into the instalments of its payment
// condition, the advances of its receipts filling the first ones. Per voucher its numbers, its
// credit invoices and its mark "G" go in one transaction, and only a committed voucher is
// printed: a voucher rolled back leaves no number used, and one that printed badly keeps its
// rows, to be reprinted from the processing window.
namespace GeneracionFacturasCredito {

inline const QString kTitulo = QStringLiteral("Emisión y Generación de Facturas de Crédito");
inline const QString kSinCotizacion =
    QStringLiteral("Sin Facturas de Crédito por cotización cero: ");

struct Pedido
{
    QString clienteDesde, clienteHasta;
    // Voucher numbers within the branch; a blank "to" reaches the last one.
    QString numeroDesde, numeroHasta;
    QDate desde, hasta;
    // Compares the due dates and takes the vouchers in "V" instead of the issue dates and "S".
    bool vencidas = false;
    QString sucursal;
    QString codigo;
    // "L" or "E", or "X" for the currency of each voucher.
    QString moneda = QStringLiteral("X");
    QDate emision;
};

// One credit invoice of a voucher, its amounts in the currency it is issued in.
struct Cuota
{
    int indice = 0;
    QString numero;
    QDate vencimiento;
    double importe = 0, anticipo = 0, total = 0;
};

// A voucher whose credit invoices were written.
struct Comprobante
{
    QString cliente, nroRealCliente, cabeza, codigo, nroReal, letra, moneda;
    QDate emision;
    double cotizacion = 0;
    std::vector<Cuota> cuotas;
    // What its printed credit invoices tell of it: its own currency and totals, the name of its
    // payment condition and how many instalments the condition has.
    QString monedaOrigen, condicionVenta;
    double totalML = 0, totalME = 0;
    int cantidadCuotas = 0;
};

// An amount of the voucher's credit invoices in the other currency, at the voucher's rate.
double EnOtraMoneda(const Comprobante &c, double importe);

enum class Impresion {
    Impresa,
    // No copy row of the code prints: the user is not asked whether the printing was right.
    SinCopias,
    Fallida,
};

// What the window hears and answers while the run goes.
struct Avance
{
    // The customer and the formatted number of the voucher being looked at.
    std::function<void(const QString &cliente, const QString &comprobante)> enProceso;
    // Whether the user asked to stop since the last voucher.
    std::function<bool()> cancelacionPedida;
    // Prints the credit invoices of a committed voucher, telling whether any reached the paper
    // or the output failed (the user told why). Without it nothing is printed.
    std::function<Impresion(const Comprobante &)> imprimo;
};

struct Resultado
{
    bool terminado = false;
    std::vector<Comprobante> generados;
    // The vouchers of local currency left without credit invoices in foreign currency because
    // their rate is zero: they keep their state.
    QStringList sinCotizacion;
};

// The ranges as the run reads them: the numbers zero-filled to eight digits, a blank "to"
// number "99999999".
Pedido Normalizado(Pedido pedido);

// The run; ends with "Proceso Terminado" or "Proceso Interrumpido" (a stop confirmed, a failed
// posting, a failed print), naming the vouchers left by a zero rate.
Resultado Genero(const Pedido &pedido, const Avance &avance = {});

} // namespace GeneracionFacturasCredito
