#pragma once

#include "ProyeccionSaldos.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The open balances of the supplier account spread over up to six date buckets of an analysis
// of the coded table: as a payment projection ("P", limits forward from the reference date) or
// as an aging ("A", backward). Each open voucher is split into the instalments of its purchase
// condition, the part already paid taken off the first ones, and every instalment lands in the
// bucket of its due date; voucher lines, supplier totals, code-level subtotals and the general
// total are listed as the detail level asks. Suppliers above the user's confidentiality level
// under KEMA are left out. Nothing is written.
namespace ProyeccionProveedores {

inline const QString kTitulo =
    QStringLiteral("Proyección/Antiguedad Cuentas Corrientes de Proveedores");

struct Pedido
{
    QString numeroDesde, numeroHasta, nombreDesde, nombreHasta, agrupaDesde, agrupaHasta;
    QDate referencia;
    QString tipo = QStringLiteral("P");    // "P" projection, "A" aging
    QString analisis;                      // the analysis code (2)
    QString moneda = QStringLiteral("1");  // "1" local, "2" foreign
    QString cuentas = QStringLiteral("A"); // "C" current, "D" documented, "A" both
    QString orden = QStringLiteral("N");   // "N" number, "R" name, "A" grouping
    int nivel = 1;                         // 1 to 5
    double saldosMayores = 0;
    QString sucursal; // empty: every branch
    bool saltoDeHoja = false;
    QStringList codigos; // VORP: the voucher codes listed; none lists nothing
};

using ProyeccionSaldos::Abierto;
using ProyeccionSaldos::Cubetas;
using ProyeccionSaldos::Reparto;
// The analysis of the request's kind and code, counted from its reference date.
bool LeoCubetas(const Pedido &pedido, Cubetas &cubetas);

// The listing on the output already opened, which it ends, asking `cancelo` before each row
// (true: the user confirmed he stops it); false when nothing was listed, the user stopped it or
// the output was aborted.
bool Imprimo(RegistroListado &r, const Pedido &pedido, const Cubetas &cubetas,
             const std::function<bool()> &cancelo = {});

} // namespace ProyeccionProveedores
