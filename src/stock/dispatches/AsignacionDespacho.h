#pragma once

#include <QDate>
#include <QString>

#include <functional>

class clsConexion;

// The assignment of a customs dispatch, a lot or both to an article whose movements were
// recorded without them: the goods-voucher items and serial numbers that have neither take
// them, the article's stock is rebuilt from its items, its dispatch or lot flag goes on and the
// dispatch's row is created, all in one transaction that first takes the article as every
// posting of several articles does, so that a posting of it meanwhile waits for the end.
namespace AsignacionDespacho {

// What the dialog asks of the article.
struct Asignacion
{
    QString articulo;
    QString despacho; // blank or only zeros: none, "000000000000"
    QString partida;
    QString origen;
    QString aduana;
    QDate fechaDespacho;
    QString anio;
};

// A dispatch or lot as the assignment takes it: trimmed, "000000000000" when blank or only
// zeros.
QString Normalizado(const QString &numero);

// Runs the assignment on the connection, telling each step's text before it runs. True when
// it committed; after a failure (reported where it happened) nothing of it stays.
bool Asigno(clsConexion &cn, const Asignacion &a,
            const std::function<void(const QString &)> &progreso = {});

// The article's stock rows rebuilt from its goods-voucher items, per deposit, dispatch and lot
// (blank or NULL dispatch or lot as "0"): units and packages as the items' signed sums, as the
// stock posting adds them, and the sizes likewise; a row with neither units nor packages is
// not written. Runs inside the caller's transaction.
bool SaldosStock(clsConexion &cn, const QString &articulo);

} // namespace AsignacionDespacho
