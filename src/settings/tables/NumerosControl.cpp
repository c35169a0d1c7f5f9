/*
 * Deletes control numbers, a given list or the whole table, each run inside one transaction that
 * ends in a commit or, at the first failed statement, in a rollback.
 */
#include "NumerosControl.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

namespace NumerosControl {

namespace {

const QString kTitulo = QStringLiteral("Eliminar Número de Control");

QString borro()
{
    // The connection supplies the opening words of the statement; as it stands the text empties
    // the table, so a caller that wants one row must append its WHERE.
    return ConexionGestion->DeleteFrom + QStringLiteral(" CONTROL");
}

} // namespace

bool Elimino(const QList<qint64> &numeros)
{
    Transaccion transaccion(*ConexionGestion);
    for (const qint64 numero : numeros) {
        if (!RutinasBaseDatos::EjecutoUnRegistro(borro() + QStringLiteral(" WHERE CONTROL=?"),
                                                 QVariantList{numero}, *ConexionGestion, kTitulo)) {
            transaccion.rollback();
            return false;
        }
        // Reached only once the delete has succeeded, so a number that failed gets no audit call.
        RutinasSarvel::GraboAuditoria(QStringLiteral("NC"), QStringLiteral("E"),
                                      QString::number(numero), {}, QStringLiteral("CONTROL"));
    }
    // An empty list deletes nothing and still answers with the commit's result.
    return transaccion.commit();
}

bool EliminoTodos()
{
    Transaccion transaccion(*ConexionGestion);
    if (!RutinasBaseDatos::EjecutoSentencia(borro(), *ConexionGestion, kTitulo)) {
        transaccion.rollback();
        return false;
    }
    RutinasSarvel::GraboAuditoria(QStringLiteral("NC"), QStringLiteral("E"), {}, {},
                                  QStringLiteral("CONTROL"));
    return transaccion.commit();
}

} // namespace NumerosControl
