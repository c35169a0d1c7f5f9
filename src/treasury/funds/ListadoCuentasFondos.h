#pragma once

#include <QString>
#include <QVariantList>

#include <array>
#include <functional>

struct RegistroListado;

// The funds-accounts listing without its window: the ranges typed, the selection they make
// (every bound a bound value), the pages with their heading, the detail lines with each
// account's balances, the totals, and the cells of the spreadsheet destinations.
namespace ListadoCuentasFondos {

// The ten range fields (even: from, odd: to) in the order of the window, and the order letter
// ("N", "A", "C", "T", "E").
struct Pedido
{
    std::array<QString, 10> campos{};
    QString orden = QStringLiteral("N");
};

// The width of each pair's fields.
int Largo(int par);
// The index of the first "Hasta" field that sorts before its "Desde" field, or -1.
int RangoInvertido(const Pedido &p);

struct Seleccion
{
    QString sentencia;
    QVariantList valores;
};
Seleccion ArmoSeleccion(const Pedido &p);

// Prints the listing on the opened output; `cancelo` is asked before each account whether
// the user wants to stop. Ends the output (discarded when nothing was printed or it was
// cancelled). True when it printed anything and ran to its end.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoCuentasFondos
