#pragma once

#include <QDate>
#include <QString>

// The credit-invoice receipt a supplier sends for a purchase sold on credit invoices, recorded on
// the supplier's voucher and on the supplier's credit invoices of that voucher, or taken off
// them, apart from the window that chooses the voucher. Both writes go in one transaction of
// their own, whatever the company's transaction switch says.
namespace ReciboFacturaCredito {

inline const QString kTitulo = QStringLiteral("Asignación Recibo Factura de Crédito");

// The receipt's branch and number as stored: four and eight digits, zero-filled on the left.
QString Sucursal(const QString &tecleada);
QString Numero(const QString &tecleado);

// The date the receipt's tax credit counts from: the voucher's accounting date while the receipt
// is dated up to the start of the credit-invoice regime, the receipt's date after it.
QDate FechaCreditoFiscal(const QDate &contabilizacion, const QDate &emisionRecibo);

// The voucher of the supplier and the receipt, as the window holds them.
struct Pedido
{
    QString proveedor;
    QString nroInterno, codigo, nroReal;
    QString sucursal, numero, letra = QStringLiteral("R"), cai;
    QDate emision, creditoFiscal;
};

// "A" assigns, "D" takes the receipt off.
enum class Operacion { Asignar, Desasignar };

// Where a check that failed leaves the user.
enum class Foco { Ninguno, Sucursal, Numero, CreditoFiscal, Grilla };

// The checks before the write; a failure tells why, when there is a message for it, and where
// the focus goes.
Foco Controles(Operacion operacion, const Pedido &pedido);

// The write, the voucher's own only while it still meets the checks (another workstation may
// have assigned or removed the receipt since): otherwise nothing changes. Ends with "Proceso
// Terminado" or "Proceso Interrumpido"; true when written.
bool Procesar(Operacion operacion, const Pedido &pedido);

} // namespace ReciboFacturaCredito
