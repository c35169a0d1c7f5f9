#pragma once

#include "Grilla.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

// What the customer and supplier browse grids build alike: their columns from a table of
// data field, caption and number format, the select part of every table column, and the two
// account balances that the query itself computes from the party's ledger.
namespace GrillaPartes {

struct Columna
{
    const char *campo, *titulo, *formato;
};
std::vector<ColumnaGrilla> Columnas(std::initializer_list<Columna> columnas);
// The same with, between `antes` and `despues`, the stamps of addition and change and the four
// auxiliary fields, which both party grids show together.
std::vector<ColumnaGrilla> Columnas(std::initializer_list<Columna> antes,
                                    std::initializer_list<Columna> despues);

// Whether the data field is one of the computed columns named (compared without regard to
// case).
bool EsUnaDe(const QString &dataField, std::initializer_list<const char *> nombres);

// "SELECT " + the data field of every column that is no computed one, each once, in the
// grid's order.
QString SelectColumnas(const std::vector<ColumnaGrilla> &columnas,
                       const std::function<bool(const QString &)> &calculada);

// ",(sum of the ledger's SALDOML of the party's local-currency rows, rounded to the amount
// decimals) AS SALDOML,(the same of SALDOME over its foreign-currency rows, to 2 decimals) AS
// SALDOME": `cuenta` is the ledger ("CTACLI", "CTAPRO"), `columna` its party column and
// `tabla` the party table of the statement.
QString SaldosCuenta(const QString &cuenta, const QString &columna, const QString &tabla);

} // namespace GrillaPartes
