#pragma once

#include <QString>

// The key of the current row of either list: ledger rows name their head and application,
// voucher rows their code; both carry the voucher's internal number, letter and number. Each
// side adds its party and what else its actions read of the row.
struct FilaCuenta
{
    bool libro = true;
    QString cabeza, codCabeza, aplicado, codAplicado; // ledger
    QString nroInterno, codigo;                       // codigo: voucher list
    QString letra, nroReal;
    // The voucher the row shows: on the ledger, the applied one on an application row.
    QString Interno() const;
    QString Codigo() const { return libro ? codAplicado : codigo; }
};
