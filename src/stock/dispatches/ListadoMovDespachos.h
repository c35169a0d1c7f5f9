#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The listing of the goods movements of a period for the articles kept by dispatch or by lot,
// grouped by article, dispatch and lot with the entries and exits of each group, the running
// balances of the dispatch and the lot from their stock the day before, and the sizes moved.
namespace ListadoMovDespachos {

inline const QString kTitulo = QStringLiteral("Listado de Movimientos de Despachos");

struct Pedido
{
    QString sucursal; // as typed; completed to four digits
    QDate desde, hasta;
    QString desdeArticulo, hastaArticulo; // as typed
    QString desdeDespacho, hastaDespacho; // as typed
    QString desdePartida, hastaPartida;   // as typed
    QStringList codigos, depositos;       // none chosen: nothing listed
    // 1 every movement, 2 down to the lots' totals, 3 the dispatches', 4 the articles', 5 the
    // general total alone.
    int nivel = 1;
    bool saldos = false, talles = false;
};

// The branch as the listing takes it: four digits, zeros before a shorter one; blank stays blank.
QString Sucursal(const QString &sucursal);

// The listing on the opened output, asking `cancelo` before each movement; the listing is closed
// (given up when nothing was listed or it was cut short). True when what it printed stands.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoMovDespachos
