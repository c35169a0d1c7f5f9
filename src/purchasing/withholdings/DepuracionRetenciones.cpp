/*
 * Deletes old rows from the withholdings register and, beforehand, lists those whose vouchers
 * still have a balance. Both operations build their filter with condicion(), so the same request
 * selects the same rows; they differ in how they use kComprobanteAbierto, the listing requiring it
 * and the purge excluding it unless told otherwise. The purge writes its audit row, deletes, asks
 * about cancellation and only then commits.
 */
#include "DepuracionRetenciones.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QVariantList>

namespace DepuracionRetenciones {

namespace {

// The voucher of the row still owes something: its head row in the supplier account has a
// balance.
const QString kComprobanteAbierto =
    QStringLiteral("RETENCIO.TIPO IN ('I','N','T','Z') AND EXISTS (SELECT 1 FROM CTAPRO WHERE "
                   "CTAPRO.PROVEEDOR = RETENCIO.PROVEEDOR AND CTAPRO.CABEZA = RETENCIO.CABEZA AND "
                   "CTAPRO.CODCABEZA = RETENCIO.CODCABEZA AND CTAPRO.APLICADO = '000000000000' AND "
                   "(CTAPRO.SALDOML <> 0 OR CTAPRO.SALDOME <> 0))");

// Rows dated on `hasta` itself are included. Any control other than "C" or "S" adds no condition
// and so takes both. Columns carry the table's name because the text is combined with a subquery
// on CTAPRO, which also has a PROVEEDOR column.
QString condicion(const Pedido &p, QVariantList &valores)
{
    QString w = QStringLiteral(" WHERE RETENCIO.FECRETEN <= ?");
    valores << p.hasta;
    if (!p.tipo.trimmed().isEmpty()) {
        w += QStringLiteral(" AND RETENCIO.TIPO = ?");
        valores << RutinasBaseDatos::ValorTexto(p.tipo.trimmed());
    }
    if (p.control == u"C")
        w += QStringLiteral(" AND RETENCIO.FECDEP IS NOT NULL");
    else if (p.control == u"S")
        w += QStringLiteral(" AND RETENCIO.FECDEP IS NULL");
    return w;
}

} // namespace

QStringList RetencionesDeComprobantesAbiertos(const Pedido &p)
{
    clsConexion &cn = *ConexionGestion;
    QVariantList valores;
    const QString w = condicion(p, valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT TIPO, PROVEEDOR, NRORETEN, CODCABEZA, CABEZA FROM RETENCIO") + w +
            QStringLiteral(" AND ") + kComprobanteAbierto +
            QStringLiteral(" ORDER BY TIPO, PROVEEDOR, FECRETEN, NRORETEN"),
        valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    QStringList filas;
    for (; !rst.Eof(); rst.MoveNext())
        filas << rst.Texto(QStringLiteral("TIPO")).trimmed() + QLatin1Char(' ') +
                     rst.Texto(QStringLiteral("PROVEEDOR")).trimmed() + QLatin1Char(' ') +
                     rst.Texto(QStringLiteral("NRORETEN")).trimmed() + QStringLiteral(" - ") +
                     rst.Texto(QStringLiteral("CODCABEZA")).trimmed() + QLatin1Char(' ') +
                     rst.Texto(QStringLiteral("CABEZA")).trimmed();
    return filas;
}

bool Depuro(const Pedido &p, bool incluyoAbiertos, const std::function<bool()> &cancelado)
{
    clsConexion &cn = *ConexionGestion;
    QVariantList valores;
    QString w = condicion(p, valores);
    // Only kinds I, N, T and Z can satisfy the negated condition, so rows of the remaining kinds
    // are deleted whatever balance their voucher has.
    if (!incluyoAbiertos)
        w += QStringLiteral(" AND NOT (") + kComprobanteAbierto + QLatin1Char(')');
    // The transaction must start before the audit row is written, or a purge given up later would
    // leave a record of a deletion that did not happen.
    Transaccion t(cn);
    if (!t.Iniciada())
        return false;
    RutinasSarvel::GraboAuditoria(
        QStringLiteral("RT"), QStringLiteral("D"),
        p.tipo.trimmed() + QStringLiteral(" - ") + p.hasta.toString(u"dd/MM/yyyy") +
            QStringLiteral(" - ") + p.control,
        QStringLiteral("Depuracion Retenciones"), QStringLiteral("RETENCIO"));
    const bool borrado =
        RutinasBaseDatos::EjecutoSentencia(cn.DeleteFrom + QStringLiteral(" RETENCIO") + w, valores,
                                           cn, QStringLiteral("Depuración Retenciones"));
    // `cancelado` is called only if the deletion succeeded, and this is the last point at which
    // the purge can be given up: both cases leave without reaching commit().
    if (!borrado || cancelado())
        return false;
    return t.commit();
}

} // namespace DepuracionRetenciones
