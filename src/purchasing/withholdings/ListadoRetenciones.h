#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The withholdings listing without its window: the register rows of one kind and period by
// supplier and month, signed by their voucher code, with month, supplier and general totals.
namespace ListadoRetenciones {

struct Pedido
{
    QString tipo = QStringLiteral("G");
    QDate desde, hasta;
    QString desdeProveedor, hastaProveedor;  // the "to" code as typed, a prefix
    QString sucursal;                        // blank every branch
    QString jurisdiccion;                    // kind "B"
    QString codigos;                         // regime codes typed one after the other
    QString condicion = QStringLiteral("T"); // "T" both, "C" with, "S" without a withholding
    int nivel = 1;
    QString salto = QStringLiteral("S"); // "S" none, "P" per supplier, "M" per month
};

// Prints on the opened output; `cancelo` is asked before each row. Ends the output (dropped when
// nothing was printed or it was cancelled). True when it printed anything and ran to its end.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoRetenciones
