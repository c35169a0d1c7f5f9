#pragma once

#include "PasoExportacion.h"

#include <QDate>

namespace Consolidador {

// The customer current-account export: the application ledger's rows issued between two dates,
// then the customer vouchers issued between them, each voucher with its amounts per rate, its
// perceptions and its retentions. Each ledger row and each voucher is stamped once it is in
// the file; with a branch, only the rows of that branch are sent, and only those are stamped.
struct GeneracionCuenta
{
    // The transfer choice ("S", "T" or "A") and the branch as typed.
    QDate desde;
    QDate hasta;
    QString condicion = QStringLiteral("S");
    QString sucursal;

    static QStringList Tablas();
    // A branch typed is taken with four digits, leading zeros added ("1" is "0001"); blank for
    // every branch.
    static QString Sucursal(const QString &texto);
    QList<TablaExportada> Copias() const;
};

} // namespace Consolidador
