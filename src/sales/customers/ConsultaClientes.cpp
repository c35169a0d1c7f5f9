#include "ConsultaClientes.h"

#include "Conexiones.h"
#include "RangoClientes.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

namespace ConsultaClientes {

namespace {

const QString kFacturables = QStringLiteral(" FACTURABLE = 'S'");

double Suma(const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 3, 3, *ConexionGestionData);
    return rst.Abierto() && !rst.Eof() ? rst.Fields(0).toDouble() : 0;
}

} // namespace

QString WhereClientes(const QString &filtro)
{
    return filtro == QLatin1String("F") ? QStringLiteral(" WHERE") + kFacturables : QString();
}

Parte WhereRango(const QString &desde, const QString &hasta, const QString &filtro)
{
    Parte p;
    p.where = RangoClientes::Condicion(QStringLiteral("NUMERO"), desde, hasta, p.valores);
    if (filtro == QLatin1String("F"))
        p.where +=
            (p.where.isEmpty() ? QStringLiteral(" WHERE") : QStringLiteral(" AND")) + kFacturables;
    return p;
}

void ElijoFiltroCuenta(FiltroCuenta &filtro, int item)
{
    bool *banderas[] = {&filtro.todos, &filtro.menor, &filtro.mayor, &filtro.igual,
                        &filtro.distinto};
    if (item < 0 || item > 4)
        return;
    const bool anterior = *banderas[item];
    for (bool *b : banderas)
        *b = anterior;
    *banderas[item] = !anterior;
}

Parte WhereCuenta(const QString &cliente, const QDate &desde, const QDate &hasta,
                  const FiltroCuenta &filtro)
{
    Parte p{QStringLiteral(" WHERE CLIENTE = ? AND APLICADO = '000000000000' AND FECEMISION>=? "
                           "AND FECEMISION<=?"),
            {RutinasBaseDatos::ValorTexto(cliente.trimmed()), desde, hasta}};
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

Parte WhereValores(const QString &cliente, const QDate &desde, const QDate &hasta,
                   const FiltroValores &filtro)
{
    Parte p{QStringLiteral(" WHERE COPORIGEN = 'C' AND CTAORIGEN = ? AND ") +
                (filtro.porVencimiento ? QStringLiteral("FVTO") : QStringLiteral("FECHA")) +
                QStringLiteral(" BETWEEN ? AND ?"),
            {RutinasBaseDatos::ValorTexto(cliente.trimmed()), desde, hasta}};
    if (filtro.enCartera)
        p.where += QStringLiteral(" AND CDE='C' ");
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

namespace {

// The sums of one column for the local currency and another for the foreign one.
Saldos Sumo(const Parte &parte, const QString &tabla, const QString &local,
            const QString &extranjera, const QString &moneda)
{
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

Saldos SumoCuenta(const Parte &parte)
{
    return Sumo(parte, QStringLiteral("CTACLI"), QStringLiteral("SALDOML"),
                QStringLiteral("SALDOME"), QStringLiteral("MONEDAORIG"));
}

Saldos SumoValores(const Parte &parte)
{
    return Sumo(parte, QStringLiteral("VALOR"), QStringLiteral("IMPLOCAL"),
                QStringLiteral("IMPEXTR"), QStringLiteral("MONEDA"));
}

QString RespuestaMultiple(const QStringList &codigos)
{
    QString respuesta = QStringLiteral("/");
    for (const QString &codigo : codigos)
        respuesta += codigo.trimmed() + QLatin1Char('/');
    return respuesta;
}

} // namespace ConsultaClientes
