#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The listings of the values (cheques, documents and card coupons) without their window: the
// portfolio cheques chosen up to an amount (1), the values by code (2), by entry date (3), the
// financial projection over the columns of an analysis type (4), by due date (5), by clearing
// and due date (6) and by origin or destination (7), with their groups, levels and the cells of
// the spreadsheet destinations. Every outside value reaches the statements bound.
namespace ListadosValores {

struct Pedido
{
    int listado = 1;
    // The option's caption, which titles the run once its accents are taken off.
    QString item;
    // "L" local, "E" foreign, "O" each value in its own currency.
    QString moneda = QStringLiteral("L");
    // A null date is an open bound.
    QDate desde, hasta;
    // The selection of cheques: the date the average days count from and the amount asked.
    QDate base;
    double importe = 0;
    // The range of origins, or of destinations when `destino`, as names.
    bool destino = false;
    QString origenDesde, origenHasta;
    QString codDesde, codHasta;
    // The value numbers of the listing by code: branch and number of each bound.
    QString sucDesde, nroDesde, sucHasta, nroHasta;
    // The branch of the value in the other listings.
    QString casaDesde, casaHasta;
    // The state ("C", "D", "E") and the kind ("C", "D", "T"); "0" for all.
    QString estado = QStringLiteral("0");
    QString clase = QStringLiteral("0");
    int nivel = 1;
    QString clearingDesde, clearingHasta;
    // The projection: business days ("1;Hábil") or running days, the reference date and the
    // analysis type.
    bool habiles = true;
    QDate referencia;
    QString analisis;
    // The listing by entry date with only the values still in the portfolio at the upper date.
    bool carteraHasta = false;
    // The due dates moved by the clearing days (the projection and the listing by due date).
    bool clearing = false;
    // The day the listing by due date counts its average days from.
    QDate hoy = QDate::currentDate();
};

// The title the pages carry.
QString Titulo(const Pedido &p);

// Prints the listing on the opened output, asking `interrumpo` before each value; the output is
// kept when the run reached its end and printed something, else discarded. True when kept.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &interrumpo);

} // namespace ListadosValores
