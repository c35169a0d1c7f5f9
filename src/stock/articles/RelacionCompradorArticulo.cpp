/*
 * Adds and removes the RCAITEMS rows that relate articles to a buyer, on the connection that
 * Gestion() gives. Both functions open a transaction, run one statement with bound values and
 * commit only if it succeeded: the && chain stops at the first failure, so the commit is not
 * reached after one.
 */
#include "RelacionCompradorArticulo.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

namespace {

const QString kTablaRelacion = QStringLiteral("RCAITEMS");
const QString kMenuRelacion = QStringLiteral("CA");

} // namespace

namespace RelacionCompradorArticulo {

bool Grabo(const QString &comprador, const QString &articulo, const QString &titulo)
{
    // Checked before the transaction opens, so that none is held while the user reads the message.
    if (Existe(comprador, articulo)) {
        Dialogos::MsgBox(QStringLiteral("Ya existe la Relación."), Dialogos::Icono::Exclamacion,
                         titulo);
        return false;
    }
    Transaccion transaccion(Gestion());
    return transaccion.Iniciada() &&
           RutinasBaseDatos::EjecutoSentencia(
               QStringLiteral(" INSERT INTO RCAITEMS (COMPRADOR,ARTICULO) VALUES (?,?)"),
               {RutinasBaseDatos::ValorTexto(comprador.trimmed()),
                RutinasBaseDatos::ValorTexto(articulo.trimmed())},
               Gestion(), QStringLiteral("Grabando Relacion")) &&
           transaccion.commit();
}

bool Elimino(const QString &comprador, const QString &articulo)
{
    QString sql = QStringLiteral("DELETE FROM RCAITEMS WHERE COMPRADOR=?");
    QVariantList valores{RutinasBaseDatos::ValorTexto(comprador.trimmed())};
    // One relation is a record that must still be there; a buyer's whole list is whatever it
    // holds, none included.
    const bool una = !articulo.trimmed().isEmpty();
    if (una) {
        sql += QStringLiteral(" AND ARTICULO=?");
        valores << RutinasBaseDatos::ValorTexto(articulo.trimmed());
    }
    const QString titulo = QStringLiteral("Eliminación Item");
    Transaccion transaccion(Gestion());
    if (!transaccion.Iniciada())
        return false;
    // Comes after the transaction has begun, so that the audit row stands or falls with the
    // deletion. Its key is both codes run together: buyer "01" with article "A5" gives "01A5", and
    // a buyer's whole list just "01".
    RutinasSarvel::GraboAuditoria(kMenuRelacion, QStringLiteral("E"),
                                  comprador.trimmed() + articulo.trimmed(), {}, kTablaRelacion);
    return (una ? RutinasBaseDatos::EjecutoUnRegistro(sql, valores, Gestion(), titulo)
                : RutinasBaseDatos::EjecutoSentencia(sql, valores, Gestion(), titulo)) &&
           transaccion.commit();
}

} // namespace RelacionCompradorArticulo
