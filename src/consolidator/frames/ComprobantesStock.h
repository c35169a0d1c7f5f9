#pragma once

#include "PasoImportacion.h"

#include <QString>
#include <QStringList>

// What the stock movement export and import share of a goods voucher.
namespace Consolidador::ComprobantesStock {

// The intermediate tables of the step, in the order they are made and verified.
const QStringList &Tablas();
// The header's key columns, in key order.
const QStringList &Clave();
// The progress labels of an import of goods vouchers: a header's date, then its letter and
// number.
void Etiquetas(PasoImportacion::Paso &paso);

// A movement code of the coded table, by the positions of its row.
struct Codigo
{
    bool existe = false;
    QString nombre;       // 1-15
    QString tipo;         // 16-17
    QString efecto;       // 22: "E", "S", "T"; blank moves no stock
    QString promedio;     // 23: "S" recomputes the average cost
    QString ultimaCompra; // 24: "S" updates the last purchase
};
Codigo LeoCodigo(const QString &codmov);

// The kinds whose vouchers the step carries.
bool EsDeStock(const QString &tipo);
// A code whose vouchers the step carries: of a stock kind, and not a delivery note to a party
// (those travel with the sales vouchers).
bool Lleva(const Codigo &codigo, const QString &cliente);

} // namespace Consolidador::ComprobantesStock
