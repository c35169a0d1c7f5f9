#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <functional>

// The spread of open account balances over the date buckets of an analysis of the coded table,
// for both sides' projections ("P", limits forward from the reference date) and agings ("A",
// backward): each open voucher split into the instalments of its condition, the part already
// paid taken off the first ones, every instalment in the bucket of its due date. Nothing here
// reads a ledger; the listings hand in what they read.
namespace ProyeccionSaldos {

// The buckets of an analysis: up to six, each with its caption and limit date.
struct Cubetas
{
    QString titulo;
    int cantidad = 0;
    std::array<QString, 7> rotulos{}; // from 1
    std::array<QDate, 7> limites{};   // from 1
};
// How the limits of an analysis are counted.
struct OpcionesCubetas
{
    // A column of 999 days reaches 1999 days ahead: the ledgers' "all the rest".
    bool todoElResto = true;
    // When given, the limit of every column of days but the sixth is the date this gives for
    // the reference date and the column's days (the values counted in business days).
    std::function<QDate(const QDate &referencia, int dias)> habiles = {};
};
// The analysis `analisis` of the family of `tipo` (22 projection, 23 aging) read from the coded
// table, its limits counted from `referencia`; false when it has no buckets.
bool LeoCubetas(const QString &tipo, const QString &analisis, const QDate &referencia,
                Cubetas &cubetas, const OpcionesCubetas &opciones = {});

// One open voucher as the spread needs it; the instalments as the condition's reading gives them.
struct Abierto
{
    double total = 0; // the amount to spread
    double saldo = 0;
    QDate emision, vencimiento;
    bool documentado = false;     // of the documented kind: always its own due date
    bool baseVencimiento = false; // the condition counts its days from the due date
    std::array<float, 51> dias{};
    std::array<double, 51> cuotas{};
};
// The six bucket amounts (from 1) of an open voucher, rounded to the decimals. An instalment due
// after every limit of a projection is left out.
std::array<double, 7> Reparto(const Abierto &a, const Cubetas &c, const QString &tipo,
                              int decimales);
// Whether some non-zero instalment of the voucher, counted from its issue date whatever its
// condition says, falls within a limit of the analysis: on or before one ("P"), on or after one
// ("A").
bool AlgunaCuotaEnTermino(const Abierto &a, const Cubetas &c, const QString &tipo, int decimales);

} // namespace ProyeccionSaldos
