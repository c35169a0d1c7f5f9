#pragma once

#include "PasoImportacion.h"

#include <QString>
#include <QStringList>

class Recordset;

namespace Consolidador {

// The customer current-account import: each intermediate customer voucher of an admitted kind
// that passes its checks is added to the company with its rates, perceptions, retentions (for
// a receipt only) and ledger rows, and the balance of every head those rows touch is rebuilt.
// One voucher is one transaction of the company: the heads are locked first, in key order, and
// the duplicate check runs inside it, so a voucher arrives whole or not at all and is counted
// once committed.
class ActualizacionCuenta final
{
public:
    // The voucher kinds the ticked boxes admit.
    QStringList Tipos = {QStringLiteral("FC"), QStringLiteral("FO"), QStringLiteral("NC"),
                         QStringLiteral("ND"), QStringLiteral("RC"), QStringLiteral("DC"),
                         QStringLiteral("TQ"), QStringLiteral("FR"), QStringLiteral("RR")};

    PasoImportacion::Paso Paso();

    // The voucher's note: empty when it was added (or its kind is not admitted), else why it
    // was left out.
    QString Importo(const Recordset &fila, bool &detengo);

    int Leidos() const { return m_leidos; }
    int Altas() const { return m_altas; }

    // The listing's column heading, and a note's line: the customer padded or cut to 7, the
    // internal number to 12 and the code to 2, each followed by a blank, then the note; its
    // cells the customer, the number, the code and the note.
    static QString Cabecera();
    static QString LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas);
    // "** Registros Ignorados= n   Dados de Alta= m".
    QString Totales() const;

private:
    int m_leidos = 0;
    int m_altas = 0;
};

} // namespace Consolidador
