/*
 * Deletes the inventory counts of a request in one transaction, writes the audit row after the
 * deletion, and puts the caller's cancel question last before the commit. One flag, bien, carries
 * the outcome from step to step: the first step that fails turns off those after it and leads to
 * the rollback. The notice mail and the closing message come after the transaction has ended, so
 * neither keeps it open.
 */
#include "DepuracionInventario.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace DepuracionInventario {

bool Proceso(const Pedido &pedido, const std::function<bool()> &cancelacionPedida)
{
    clsConexion &cn = *ConexionGestion;
    const QString desde = pedido.desdeArticulo.trimmed();
    // A blank "to" is all "z": no code sorts after it.
    const QString hasta = RutinasSarvel::HastaArticulo(pedido.hastaArticulo);
    QVariantList valores;
    QString sentencia =
        cn.DeleteFrom + QStringLiteral(" INVENTAR") +
        RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("ARTICULO"), desde, hasta, {}, valores);
    // The range helper may add no WHERE, so the word is looked for before the next condition is
    // joined on.
    sentencia += sentencia.contains(QLatin1String(" WHERE ")) ? QStringLiteral(" AND ")
                                                              : QStringLiteral(" WHERE ");
    QStringList marcas;
    for (const QString &d : pedido.depositos) {
        marcas << QStringLiteral("?");
        // Values go in the order of their marks: the range's first, then a deposit for each mark,
        // then the two dates. Two deposits give IN (?,?).
        valores << d;
    }
    sentencia += QStringLiteral("DEPOSITO IN (") + marcas.join(QLatin1Char(',')) +
                 QStringLiteral(") AND FECHA>=? AND FECHA<=?");
    valores << pedido.desdeFecha << pedido.hastaFecha;

    Transaccion transaccion(cn);
    // Without deposits the IN list would be empty, so the statement is not run and the run ends as
    // cancelled.
    bool bien = transaccion.Iniciada() && !pedido.depositos.isEmpty() &&
                RutinasBaseDatos::EjecutoSentencia(sentencia, valores, cn,
                                                   QStringLiteral("Depuración Inventario"));
    if (bien)
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("TI"), QStringLiteral("D"), desde + QStringLiteral(" - ") + hasta,
            QStringLiteral("Depuracion Inventario"), QStringLiteral("INVENTAR"));
    if (bien && cancelacionPedida)
        bien = !cancelacionPedida();
    if (bien)
        bien = transaccion.commit();
    else
        transaccion.rollback();
    // Told to whoever watches the purges only once it happened.
    if (bien) {
        const QString crlf = QStringLiteral("\r\n");
        FRMMailWinsock::SendMail(QStringLiteral("2120105"),
                                 QStringLiteral("Desde Artículo: ") + desde + crlf +
                                     QStringLiteral("Hasta Artículo: ") + hasta + crlf +
                                     QStringLiteral("Desde Fecha: ") +
                                     pedido.desdeFecha.toString(QStringLiteral("dd/MM/yyyy")) +
                                     crlf + QStringLiteral("Hasta Fecha: ") +
                                     pedido.hastaFecha.toString(QStringLiteral("dd/MM/yyyy")));
    }
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado.")
                          : QStringLiteral("Proceso Cancelado."),
                     Dialogos::Icono::Informacion, kTitulo);
    return bien;
}

} // namespace DepuracionInventario
