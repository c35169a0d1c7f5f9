#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The fund movement listings without their window: the journals by date (kind 1) and by voucher
// code (5), the account ledger (2), the balances with the cheques to clear (3), the trial
// balance (4), the funds entry (6), the cheques issued on a bank account (8), the journal of the
// payment orders or of the receipts (9) and the cash-flow statement (0), on the funds page frame,
// with the cells of the spreadsheet destinations. Every outside value reaches the statements
// bound.
namespace ListadosFondos {

struct Pedido
{
    int tipo = 1;
    // The text of the listing's item, which titles the run.
    QString item;
    // A null date is an open bound.
    QDate desde, hasta;
    int nivel = 1;
    bool extranjera = false;
    // The voucher code and number ranges of the journals (blank: open).
    QString codDesde, codHasta;
    QString casaDesde, nroDesde, casaHasta, nroHasta;
    // The account loop: the range, the group of accounts ("00": none), the order letter ("C",
    // "A", "T", "X"), the currency code filter, and the accounts chosen one by one (none: every
    // account of the range).
    QString ctaDesde, ctaHasta;
    QString grupo = QStringLiteral("00");
    QString orden = QStringLiteral("C");
    QString tipoCta;
    QStringList seleccion;
    // The value code of the cheques listed from the account `ctaDesde`.
    QString codigoCheque;
    // The cheques printed on the forms of the cheque model (3 digits) instead of listed: the
    // first one at that place of its sheet, each numbered from the stub number when asked. The
    // payment orders or receipts printed on their framed forms, in two copies when asked and
    // their voucher kind's row does not say.
    bool formulario = false;
    bool dosCopias = false;
    QString modelo;
    int comienzo = 1;
    bool renumero = false;
    int talon = 0;
    // Kind 9 lists the receipts instead of the payment orders.
    bool recibos = false;
    bool sinBalanceo = false;
    bool cambioHoja = false;
    bool totalMes = false;
    bool conSaldo = false;
    bool detalle = false;
    bool sinMovimientos = false;
    // Told the rows done and the rows to do as the run goes.
    std::function<void(int, int)> avance = {};
};

// The title the run prints under the period.
QString Titulo(const Pedido &p);

// Prints the listing of the kind on the opened output; `cancelo` is asked before each row.
// Ends the output: kept when the run printed anything and was not interrupted, else discarded.
// True when it was kept.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadosFondos
