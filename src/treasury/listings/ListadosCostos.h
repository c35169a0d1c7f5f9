#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The fund movement lines by the cost centre or the business area they were charged to,
// without their window: the journal by date (1), the ledger per centre (2), the balance of
// debits and credits per centre (3), and the summaries by movement code (4) and by funds
// account (5). Each group of centres (their first characters, as long as the company groups
// them) starts a page of its own. Every outside value reaches the statements bound.
namespace ListadosCostos {

// What tells the two dimensions apart: the window's caption, the ledger's item, the frame of
// the centre range, the column's and the name's labels, the centre table of the accounting
// database and the movement line's column.
struct Dimension
{
    QString titulo, mayor, marco, columna, nombre, tabla, campo;
};
// "CC" the cost centres; any other mode the business areas.
const Dimension &DimensionDe(const QString &modo);

struct Pedido
{
    QString modo = QStringLiteral("CC");
    int listado = 1;
    // The text of the listing's item, which titles the pages.
    QString item;
    // A null date is an open bound.
    QDate desde, hasta;
    bool extranjera = false;
    // The centre range, and the movement codes' (listing 4) and funds accounts' (5); blank
    // bounds are open.
    QString centroDesde, centroHasta;
    QString codDesde, codHasta;
    QString ctaDesde, ctaHasta;
    // The summaries print the lines of each key before it.
    bool detalle = false;
};

// Prints the listing on the opened output; `cancelo` is asked before each row and each centre.
// Ends the output: kept when the run printed anything and was not interrupted, else discarded.
// True when it was kept.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadosCostos
