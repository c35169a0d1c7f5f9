/*
 * Builds SQL where parts with their bound values and sums balances over them. WhereCuenta and
 * WhereValores return a Parte, which SumoCuenta and SumoValores take; both of these go through
 * Sumo, which runs one statement per currency by way of Suma. Placeholders match the list of
 * values by position, so a new condition with a "?" must add its value at the same place in the
 * order. Nothing is remembered between calls: the filter that ElijoFiltroCuenta changes belongs to
 * the caller.
 */
#include "ConsultaCuentaValores.h"

#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QStringList>

namespace ConsultaCuentaValores {

namespace {

// A recordset that did not open or has no row gives 0, the same figure as a balance that is zero.
double Suma(const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 3, 3, *ConexionGestionData);
    return rst.Abierto() && !rst.Eof() ? rst.Fields(0).toDouble() : 0;
}

// The sums of one column for the local currency and another for the foreign one.
Saldos Sumo(const Parte &parte, const QString &tabla, const QString &local,
            const QString &extranjera, const QString &moneda)
{
    // The where part must already begin with WHERE, since the currency test is joined to it with
    // AND. The text stops at the currency column and each sum adds its own letter, as in SELECT
    // SUM(SALDOML) AS SALDO FROM CTACLI WHERE CLIENTE = ? ... AND MONEDAORIG='L'.
    const QString base =
        QStringLiteral(" AS SALDO FROM ") + tabla + parte.where + QStringLiteral(" AND ") + moneda;
    return {Suma(QStringLiteral("SELECT SUM(") + local + QLatin1Char(')') + base +
                     QStringLiteral("='L'"),
                 parte.valores),
            Suma(QStringLiteral("SELECT SUM(") + extranjera + QLatin1Char(')') + base +
                     QStringLiteral("='E'"),
                 parte.valores)};
}

} // namespace

// From the default state, item 1 leaves only menor on. Item 1 again turns menor off and the other
// four on, and WhereCuenta then applies distinto, the last flag it tests.
void ElijoFiltroCuenta(FiltroCuenta &filtro, int item)
{
    // The order of these pointers is the numbering of the popup's items, 0 to 4.
    bool *banderas[] = {&filtro.todos, &filtro.menor, &filtro.mayor, &filtro.igual,
                        &filtro.distinto};
    if (item < 0 || item > 4)
        return;
    const bool anterior = *banderas[item];
    for (bool *b : banderas)
        *b = anterior;
    *banderas[item] = !anterior;
}

Parte WhereCuenta(Lado lado, const QString &codigo, const QDate &desde, const QDate &hasta,
                  const FiltroCuenta &filtro)
{
    Parte p{QStringLiteral(" WHERE ") +
                (lado == Lado::Cliente ? QStringLiteral("CLIENTE") : QStringLiteral("PROVEEDOR")) +
                QStringLiteral(" = ? AND APLICADO = '000000000000' AND FECEMISION>=? "
                               "AND FECEMISION<=?"),
            {RutinasBaseDatos::ValorTexto(codigo.trimmed()), desde, hasta}};
    // Each flag that is on replaces the text of the earlier ones, so the order of these tests
    // decides which condition wins.
    QString saldo;
    if (filtro.menor)
        saldo = QStringLiteral(" AND (SALDOML<0 OR SALDOME<0)");
    if (filtro.mayor)
        saldo = QStringLiteral(" AND (SALDOML>0 OR SALDOME>0)");
    if (filtro.igual)
        saldo = QStringLiteral(" AND SALDOML=0 AND SALDOME=0");
    if (filtro.distinto)
        saldo = QStringLiteral(" AND (SALDOML<>0 OR SALDOME<>0)");
    p.where += saldo;
    return p;
}

Parte WhereValores(Lado lado, const QString &codigo, const QDate &desde, const QDate &hasta,
                   const FiltroValores &filtro)
{
    const bool cliente = lado == Lado::Cliente;
    Parte p{(cliente ? QStringLiteral(" WHERE COPORIGEN = 'C' AND CTAORIGEN = ? AND ")
                     : QStringLiteral(" WHERE COPDESTINO = 'P' AND CTADESTINO = ? AND ")) +
                (filtro.porVencimiento ? QStringLiteral("FVTO") : QStringLiteral("FECHA")) +
                QStringLiteral(" BETWEEN ? AND ?"),
            {RutinasBaseDatos::ValorTexto(codigo.trimmed()), desde, hasta}};
    // A customer's values may be shown whatever became of them; a supplier's are those
    // delivered to him.
    if (!cliente)
        p.where += QStringLiteral(" AND CDE = 'E'");
    else if (filtro.enCartera)
        p.where += QStringLiteral(" AND CDE='C' ");
    // Cheques and cards give AND ( CDT = 'C' OR CDT = 'T' ). The parentheses keep the OR from
    // undoing the party and date conditions before it.
    QStringList tipos;
    if (filtro.cheques)
        tipos << QStringLiteral("CDT = 'C' ");
    if (filtro.documentos)
        tipos << QStringLiteral("CDT = 'D' ");
    if (filtro.tarjetas)
        tipos << QStringLiteral("CDT = 'T' ");
    if (!tipos.isEmpty())
        p.where +=
            QStringLiteral(" AND ( ") + tipos.join(QStringLiteral(" OR ")) + QStringLiteral(" ) ");
    return p;
}

Saldos SumoCuenta(Lado lado, const Parte &parte)
{
    // The side must be the one the where part was built for, because that text already names
    // CLIENTE or PROVEEDOR.
    return Sumo(parte, lado == Lado::Cliente ? QStringLiteral("CTACLI") : QStringLiteral("CTAPRO"),
                QStringLiteral("SALDOML"), QStringLiteral("SALDOME"), QStringLiteral("MONEDAORIG"));
}

Saldos SumoValores(const Parte &parte)
{
    return Sumo(parte, QStringLiteral("VALOR"), QStringLiteral("IMPLOCAL"),
                QStringLiteral("IMPEXTR"), QStringLiteral("MONEDA"));
}

} // namespace ConsultaCuentaValores
