#pragma once

#include <QDate>
#include <QString>

// One means of payment or collection as the means dialog ("FRMOPCarga2") and the windows that
// open it (the payment order, the receipt) hand it to each other through the shared parameter
// arrays. Every slot is written and read here alone, so that the dialog and its callers cannot
// disagree on where a value travels.
struct MedioIntercambio
{
    // Sent and given back.
    QString codigo, numero, talon, vencimiento, moneda, banco; // vencimiento "DD/MM/YYYY"
    QString firmante, cuitFirmante, emision;                   // emision "DD/MM/YYYY"
    QString orden;                                             // the payee of an own cheque
    QString sucursal; // sent: the document's; back: the value's own, when it has one
    QString autorizacion, tarjeta;
    double clearing = 0, importeML = 0, importeME = 0;
    // Given back only.
    QString nombreBanco, tipo, procedencia, familia, factura;
    // Sent only.
    QString nombreParte, ordenBono, ordenCheque; // the payee texts a payment cycles through
    QString parte;                               // the supplier or the customer
    QString lado;                                // "P" a payment, "C" a collection
    QString barraTerceros;    // "S": the user may not take the portfolio's values
    QString claseComprobante; // the document's voucher kind ("RR" receipts of credit invoices)
    double saldo = 0, cotizacion = 0; // the balance still unassigned, as a positive amount
    QDate base;                       // the document's date, which the value's dates keep near
};

namespace IntercambioMedio {

// Clears every shared parameter and writes the means into its slots.
void Escribo(const MedioIntercambio &m);
// The means as the slots hold it, texts trimmed.
MedioIntercambio Leo();

} // namespace IntercambioMedio
