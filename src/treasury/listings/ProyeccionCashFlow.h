#pragma once

#include "ProyeccionSaldos.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>

struct RegistroListado;

// The cash-flow projection without its window: what the company will collect and pay over the
// periods of a projection analysis (the customers' and suppliers' open vouchers split by their
// payment plans, the values in the portfolio, the own cheques still to be paid, the balances of
// the bank and cash accounts, and the other concepts typed by the user), in six columns and their
// total, the last line the running cash position. Every outside value reaches the statements
// bound.
namespace ProyeccionCashFlow {

// The sections to project, in the order of the window's selection list.
enum Seccion {
    kDeudora,
    kDeudoraDocumentada,
    kAcreedora,
    kAcreedoraDocumentada,
    kValores,
    kFondos,
    kOtrosConceptos,
    kSecciones
};

struct Pedido
{
    QString analisis;
    QDate referencia;
    QString clienteDesde, clienteHasta, proveedorDesde, proveedorHasta;
    // "N" number, "R" name, "A" grouping.
    QString orden = QStringLiteral("N");
    bool extranjera = false;
    // 1 every line ... 5 the final total alone.
    int nivel = 1;
    // Negative balances (advances) taken.
    bool anticipos = false;
    std::array<bool, kSecciones> secciones{};
    // The other concepts' file, read again by the run.
    QString conceptos;
};

// The decimals the amounts are in: the company's for the local currency, 2 for the foreign one.
int Decimales(const Pedido &p);

// The period columns of the analysis from the reference date; false when it has none.
bool Columnas(const Pedido &p, ProyeccionSaldos::Cubetas &c);

// Prints the projection on the opened output over the columns; `cancelo` is asked before each
// row. Ends the output: kept when the run printed anything and was not interrupted, else
// discarded. True when it was kept.
bool Imprimo(RegistroListado &r, const Pedido &p, const ProyeccionSaldos::Cubetas &c,
             const std::function<bool()> &cancelo);

} // namespace ProyeccionCashFlow
