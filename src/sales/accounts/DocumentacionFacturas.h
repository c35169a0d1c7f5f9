#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// The documentation of invoices in installment documents: the open balance of each invoice of a
// branch, number, customer and date range split into the installments of its sale condition,
// one payment document numbered and printed per installment, with its amount in words and the
// collections barcode; with the account asked for, a cancellation voucher settles the invoice
// and new vouchers carry the debt, one per installment or one for the whole balance. The
// numbers and vouchers of one invoice are one transaction that holds the invoice's head and
// takes it only while its balance is the one read, so that nothing of an invoice is left half
// written and another workstation's receipt is never documented over; its documents print once
// it is committed, so that no workstation waits on its locks while the user answers the
// printing questions, on a printer chosen before it begins, so that a printer the user refuses
// leaves the invoice as it was for the next run.
namespace DocumentacionFacturas {

inline const QString kTitulo = QStringLiteral("Documentación de Facturas");
// Country "Z" numbers an invoice's vouchers with the last digit of a counter of its own.
inline const QString kDemasiadosDocumentos =
    QStringLiteral("La factura %1 no se documenta: no puede numerar más de 9 comprobantes.");

// The 46 digits of a document's collections barcode: the pending amount in whole cents, the due
// date "DD/MM/YYYY" and branch + document + installment, with the check digit.
QString DigitosBarras(double importe, const QString &moneda, const QString &fecha,
                      const QString &comprobante);
// The same in the characters of the collections barcode font.
QString CodigoBarras(double importe, const QString &moneda, const QString &fecha,
                     const QString &comprobante);
// The check digit of a weighted sum: the last digit of its half, halves to the even number.
int DigitoVerificador(int suma);

// One installment: its amount, the part already paid and its due date; the number its document
// took.
struct Cuota
{
    double importe = 0, pagado = 0;
    QDate vence;
    QString numero;
};

// What an invoice's installments are built from.
struct BaseCuotas
{
    double aDocumentar = 0, total = 0, neto = 0, pagado = 0;
    int decimales = 2;
    int cantidad = 1;       // n
    bool iguales = false;   // equal installments, monthly from the base date
    int cuotaImpuestos = 0; // the installment that carries the taxes; 0 spreads them
    QDate emision, base;
    std::array<float, 51> dias{};
    std::array<double, 51> partes{};
};
std::vector<Cuota> ArmoCuotas(const BaseCuotas &b);

// The printing currency; Factura, each invoice's own.
enum class Moneda { Local, Extranjera, Factura };

struct Pedido
{
    QString sucursal;
    bool generaCuenta = false;
    bool baseEmision = true; // the issue date, else the due date, for equal installments
    QDate desde, hasta;
    QString facturaDesde, facturaHasta; // numbers within the branch
    int cuotaImpuestos = 0;
    Moneda moneda = Moneda::Local;
    QString codigoCancelacion, codigoDocumentoCuenta, codigoDocumento;
    QString clienteDesde, clienteHasta;
};

// The field a check refused, its message shown (the date range's own, none for the branch).
enum class Campo {
    Ninguno,
    HastaFecha,
    FacturaDesde,
    FacturaHasta,
    Cancelacion,
    Documento,
    DocumentoCuenta,
    Sucursal
};
Campo Controlo(const Pedido &pedido);

struct Avance
{
    std::function<void(const QString &cliente, const QString &cabeza)> fila;
    std::function<bool()> cancelacionPedida;
};

// The run; "Proceso Terminado" or "Proceso Interrumpido" (none when the user cancels the choice
// of a printer). True when it ran to its end.
bool Proceso(const Pedido &pedido, const Avance &avance = {});

} // namespace DocumentacionFacturas
