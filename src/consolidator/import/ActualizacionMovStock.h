#pragma once

#include "ConteoDocumentos.h"
#include "PasoImportacion.h"

#include <QString>
#include <QStringList>

class Recordset;

namespace Consolidador {

// The stock movement import: each intermediate goods voucher of a stock kind is added to the
// company with its items, their articles (created when missing), stock and costs posted as the
// main program posts a movement, the received quantities added to the purchase order it names,
// and its serial numbers. One voucher is one transaction of the company: its articles are
// locked first and the duplicate check runs inside it, so a voucher arrives whole or not at all
// and is counted once committed.
class ActualizacionMovStock final : public ConteoDocumentos
{
public:
    PasoImportacion::Paso Paso();

    // The voucher's note: empty when it was added with nothing to tell (or its code moves no
    // stock), else what happened to it.
    QString Importo(const Recordset &fila, bool &detengo);

    // The listing's column heading, and a note's line: the date as DD/MM/YY, the code, the
    // letter and the number, each followed by a blank, then the note; its cells the date as
    // DD/MM/YYYY, the code, the letter, the number and the note.
    static QString Cabecera();
    static QString LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas);
};

// The received quantities of a goods-voucher item added to the purchase-order line it
// receives, inside the caller's transaction: with ITEMPED the line it names, else the first
// line of the item's article by ITEM still pending (BULTPED above BULTREC), or for a return
// (SIGNO -1) the first that received units. Nothing when the header names no order or no
// supplier, or no line matches. False when the statement failed (told).
bool ActualizoItemsOrdenCompra(const Recordset &cabeza, const Recordset &item);

} // namespace Consolidador
