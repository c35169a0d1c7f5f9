#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The listing of transitory payment orders without its window: per supplier of the range, its
// orders of the period with their vouchers, the supplier's and the general totals of the vouchers
// (in local currency) and of the income-tax withholding foreseen.
namespace ListadoOPTran {

struct Pedido
{
    QString desdeProveedor;
    QString hastaProveedor; // as typed: every code beginning with it is in the range
    QDate desde;
    QDate hasta;
    QString sucursal;                    // blank every branch
    QString orden = QStringLiteral("N"); // "N" code, "R" name, "A" grouping column
};

// Prints on the opened output; `cancelo` is asked before each row whether the user stops. Ends
// the output (discarded when nothing was printed or it was cancelled). True when it printed
// anything and ran to its end.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoOPTran
