#pragma once

#include "ConteoDocumentos.h"
#include "PasoImportacion.h"

#include <QString>
#include <QStringList>

class Recordset;

namespace Consolidador {

// The daily sales import: each intermediate sales voucher that passes its checks is added to
// the company with its items, the articles it lacks, the stock and costs of every item, the
// last-sale dates, the order lines it invoices or returns and, where the company keeps serial
// numbers per item, its serials with their masters. One voucher is one transaction of the
// company: its articles are locked first, in key order, and the duplicate check runs inside
// it, so a voucher arrives whole or not at all and is counted once committed.
class ActualizacionFacturacion final : public ConteoDocumentos
{
public:
    PasoImportacion::Paso Paso();

    // The voucher's note: empty when it was added without news (or its kind does not travel),
    // the articles it added ("Alta de Articulo [...]", joined with "; "), or why it was left
    // out.
    QString Importo(const Recordset &fila, bool &detengo);

    // The listing's column heading, and a note's line: the issue date as "DD/MM/YY", the code,
    // the letter and the number, each followed by a blank, then the note; its cells the same
    // five.
    static QString Cabecera();
    static QString LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas);
};

// The order or delivery-note lines a sales voucher's item invoices or returns, by the header's
// operation (`operacion`) and the voucher's kind, inside the caller's transaction: "DR" lowers
// the ordered quantities, "DPF" the invoiced ones, "FP", "FR" or the kind "RP" raise the
// invoiced ones; every such update zeroes the quantities to invoice. The line is the item's
// order item, or without one the first line of the article by item still pending (for "DPF",
// the first with invoiced units). Nothing is done without an order or a customer, or in
// installation DAST. False when the update failed (told).
bool ActualizoItemsPedidos(const QString &tipo, const Recordset &cabeza, const QString &operacion,
                           const Recordset &item);

} // namespace Consolidador
