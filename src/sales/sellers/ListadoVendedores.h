#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

struct RegistroListado;

// The seller listings without their window: the seller master, and the commissions on sales or
// on collections, which list per seller the customer vouchers whose commission falls in the
// period with the commission stored on each (or, in the installations that say so, computed
// from the collected share, the customer's own rate or the commission scale).
namespace ListadoVendedores {

struct Pedido
{
    QString desdeVendedor;
    QString hastaVendedor;
    QDate desde;
    QDate hasta;
    QString tipo = QStringLiteral("M");  // "M" master, "V" sales, "C" collections
    int moneda = 1;                      // 1 local, 2 foreign
    QString orden = QStringLiteral("N"); // "N" by code, "R" by name
    bool salto = false;                  // a page per seller
    int nivel = 1;                       // 1 vouchers, 2 seller totals, 3 the general total only
};

// Prints the listing on the opened output; `cancelo` is asked before each record whether the
// user wants to stop. Ends the output (discarded when nothing was printed, no seller was met or
// it was cancelled). True when it printed anything and ran to its end.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

// The commission-scale rate (per cent) for a seller's gross amount: the first row, in key order,
// whose bounds hold it; 0 when none does.
struct Escala
{
    double desde = 0;
    double hasta = 0;
    double tasa = 0;
};
double TasaEscala(const std::vector<Escala> &escala, double bruto);

} // namespace ListadoVendedores
