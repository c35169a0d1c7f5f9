#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The listing of the customs dispatches and lots: in master mode a line per dispatch row with
// its customs office, origin and expiry; in stock mode a line per stock row of the deposits
// chosen that has a dispatch row, with its packages and units. Each article shows once at the
// head of its rows.
namespace ListadoDespachos {

struct Pedido
{
    QString desdeArticulo, hastaArticulo;       // as typed
    QString desdeDescripcion, hastaDescripcion; // as typed
    QString desdeMarca, hastaMarca;             // brand codes, the upper one used as it stands
    QString desdeDespacho, hastaDespacho;       // as typed
    QString desdePartida, hastaPartida;         // as typed
    // Both or neither: the window refuses one without the other.
    QDate desdeVencimiento, hastaVencimiento;
    QString orden = QStringLiteral("N"); // "N" number, "D" description, "E" equivalence, "M" brand
    bool stock = false;
    QStringList depositos; // stock mode only
};

// The listing on the opened output, asking `cancelo` before each row; the listing is closed
// (given up when nothing was listed or it was cut short). True when what it printed stands.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoDespachos
