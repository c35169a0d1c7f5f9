#pragma once

#include "SeguimientoCierre.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

// The purge of the fund movements dated up to a date: each one that holds no unreconciled bank
// line is deleted, and what they moved is replaced by one summary movement on that date, a line
// per funds account, cost centre and business area with the net amount of the deleted lines and
// a balancing line on a contra account. The balances at that date are therefore kept, but for
// the contra accounts, whose lines are dropped.
namespace Cierres {

// The date of a total purge: every movement goes.
inline const QDate kDepuracionTotal(2099, 12, 31);

// What the closings window hands the run, checked by it.
struct ParametrosDepuracion
{
    QDate hasta;
    QString codigo, casa, numero; // the summary movement's key (branch and number padded)
    QString contrapartida;        // a contra account
};

// A row of the summary: the account, cost centre and business area, the account's kind and the
// signed totals, each addition rounded.
struct FilaDepuracion
{
    QString cuenta, ccosto, anegocio, tipo;
    double local = 0, extranjero = 0;
};

// The summary rows in order of first appearance; the lines of contra accounts ("Y") dropped.
class ResumenDepuracion
{
public:
    static constexpr int kMaximo = 9999;

    // False when the row would be the 10000th.
    bool Agrego(const FilaDepuracion &linea);
    const std::vector<FilaDepuracion> &Filas() const { return m_filas; }

private:
    std::vector<FilaDepuracion> m_filas;
    QHash<QString, std::size_t> m_indice;
};

// The run; true when it reached its end (with nothing to purge too), false when it was refused,
// not confirmed, failed or was stopped: nothing is changed then.
bool DepuroMovimientos(const ParametrosDepuracion &p, const Seguimiento &s);

} // namespace Cierres
