/*
 * Builds the where parts that limit the customer list by code range and invoiceable mark, and
 * joins the chosen codes into one slash-delimited text.
 */
#include "ConsultaClientes.h"

#include "RangoCodigos.h"

namespace ConsultaClientes {

namespace {

const QString kFacturables = QStringLiteral(" FACTURABLE = 'S'");

} // namespace

QString WhereClientes(const QString &filtro)
{
    return filtro == QLatin1String("F") ? QStringLiteral(" WHERE") + kFacturables : QString();
}

Parte WhereRango(const QString &desde, const QString &hasta, const QString &filtro)
{
    Parte p;
    p.where = RangoCodigos::Condicion(QStringLiteral("C"), QStringLiteral("NUMERO"), desde, hasta,
                                      p.valores);
    // The range part may come back empty, so the mark must open the clause itself then; after a
    // filled one a second WHERE would break the statement.
    if (filtro == QLatin1String("F"))
        p.where +=
            (p.where.isEmpty() ? QStringLiteral(" WHERE") : QStringLiteral(" AND")) + kFacturables;
    return p;
}

QString RespuestaMultiple(const QStringList &codigos)
{
    QString respuesta = QStringLiteral("/");
    for (const QString &codigo : codigos)
        respuesta += codigo.trimmed() + QLatin1Char('/');
    return respuesta;
}

} // namespace ConsultaClientes
