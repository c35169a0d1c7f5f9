#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The withholding certificates printed again from the register: the rows of one type, regime,
// jurisdiction, supplier range and period grouped into certificates, each with its stored number
// and the month's running sums, on one listing.
namespace EmisionCertificados {

struct Pedido
{
    QString tipo;
    QString codRet;       // the income-tax regime ("G") or the gross-income one ("B")
    QString jurisdiccion; // "B"
    QString desdeProveedor, hastaProveedor;
    QDate desde, hasta;
    int copias = 1;
};

// Prints on the opened listing, asking `cancelo` before each row, and closes it; the listing is
// discarded when nothing was printed or the user cancelled. The number of certificates printed.
int Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace EmisionCertificados
