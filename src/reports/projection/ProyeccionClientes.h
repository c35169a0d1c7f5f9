#pragma once

#include "ProyeccionSaldos.h"

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The open balances of the customer account spread over the buckets of an analysis
// (ProyeccionSaldos): what falls due in each coming period ("P") or how old the debt is ("A"),
// with voucher lines, customer, code-level, seller or collector and general totals as the level
// of detail asks. Nothing is written.
namespace ProyeccionClientes {

inline const QString kTitulo =
    QStringLiteral("Proyección/Antiguedad Cuentas Corrientes de Clientes");

struct Pedido
{
    QString numeroDesde, numeroHasta, nombreDesde, nombreHasta, agrupaDesde, agrupaHasta;
    QString vendedorDesde, vendedorHasta; // collectors in order "C"
    QDate referencia;
    QString tipo = QStringLiteral("P");    // "P" projection, "A" aging
    QString analisis;                      // the analysis code (2)
    QString moneda = QStringLiteral("1");  // "1" local, "2" foreign
    QString cuentas = QStringLiteral("A"); // "C" current, "D" documented, "A" both
    QString orden = QStringLiteral("N");   // "N", "R", "A", "V" seller, "C" collector
    int nivel = 1;                         // 1 to 5
    double saldosMayores = 0;
    QString sucursal;          // empty: every branch
    bool fechaEntrega = false; // count from the delivery date
    bool saltoDeHoja = false;
};

// The listing on the output already opened, which it ends, asking `cancelo` before each row
// (true: the user confirmed he stops it); false when nothing was listed, the user stopped it or
// the output failed.
bool Imprimo(RegistroListado &r, const Pedido &pedido, const ProyeccionSaldos::Cubetas &cubetas,
             const std::function<bool()> &cancelo = {});

} // namespace ProyeccionClientes
