/*
 * Deletes the finished items of a range of orders and then the headers this leaves empty, as one
 * transaction. The deletes must run in the order items, texts, headers, because the later ones
 * look in OCITEMS for what the first one left. A single flag, bien, carries the outcome along: the
 * first failure or confirmed cancel skips the remaining deletes and ends in a rollback. The range
 * helpers return SQL text and add its values to a list, so each statement starts with a list of
 * its own.
 */
#include "DepuracionOrdenesCompra.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RangoCodigos.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace DepuracionOrdenesCompra {

namespace {

constexpr int kLargoOrden = 12;

// The orders the window's ranges take, on the columns of that table (or alias), as the
// statement's WHERE; an order still under the temporary branch is never one of them.
QString EnRango(const Pedido &p, const QString &tabla, QVariantList &valores)
{
    // The supplier's values enter the list before the order's, matching their places in the text,
    // so the two calls must keep this order.
    QString w = RangoCodigos::Condicion(QStringLiteral("P"), tabla + QStringLiteral(".PROVEEDOR"),
                                        p.proveedorDesde, p.proveedorHasta, valores);
    w += RutinasBaseDatos::ArmoRangoWhere(tabla + QStringLiteral(".NUMERO"), p.ordenDesde.trimmed(),
                                          HastaOrden(p.ordenHasta), w, valores);
    // With both ranges open there may be no condition yet, so this one opens the WHERE itself. The
    // result is therefore never empty, and callers can append " AND ..." to it.
    return w + (w.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + tabla +
           QStringLiteral(".NUMERO NOT LIKE '8888%'");
}

// The items that are finished: received in full, given as fulfilled or cancelled; at "TOLN"
// those whose received packages lie within the order's acceptance percentage of the ordered.
QString ItemsTerminados(const Pedido &p, bool tolerancia, QVariantList &valores)
{
    // A NULL package count makes the first comparison unknown in SQL, so such an item goes only
    // when it is fulfilled or cancelled.
    if (!tolerancia)
        return QStringLiteral("DELETE FROM OCITEMS") +
               EnRango(p, QStringLiteral("OCITEMS"), valores) +
               QStringLiteral(" AND (BULTREC>=BULTPED OR CUMPLIDO='S' OR (USRANULACION IS NOT "
                              "NULL AND USRANULACION<>''))");
    // The percentage is on the header, so the range applies to C and the item is tied to it by
    // supplier and number. With 200 packages ordered and PORACEP 5 the margin is 10: 190 to 210
    // received are deleted, 189 stays. NULLs count as 0, so without a percentage the two figures
    // must be equal.
    return QStringLiteral("DELETE FROM OCITEMS WHERE EXISTS (SELECT 1 FROM OCCABEZA C") +
           EnRango(p, QStringLiteral("C"), valores) +
           QStringLiteral(" AND C.PROVEEDOR=OCITEMS.PROVEEDOR AND C.NUMERO=OCITEMS.NUMERO AND "
                          "ABS(COALESCE(OCITEMS.BULTREC,0)-COALESCE(OCITEMS.BULTPED,0))<="
                          "COALESCE(OCITEMS.BULTPED,0)*COALESCE(C.PORACEP,0)/100)");
}

bool CancelacionConfirmada()
{
    return Dialogos::MsgBox(
               QStringLiteral("Está seguro que desea cancelar el proceso ?\nSi cancela "
                              "el proceso todas las actualizaciones se descartarán."),
               Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
               Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

} // namespace

QString HastaOrden(const QString &hasta)
{
    // "0001" becomes "0001zzzzzzzz", which takes in the numbers that start with 0001.
    return RutinasSarvel::HastaConZetas(hasta, kLargoOrden);
}

QString TextoAviso(const Pedido &p)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Desde Proveedor: ") + p.proveedorDesde.trimmed() + crlf +
           QStringLiteral("Hasta Proveedor: ") +
           RangoCodigos::Hasta(QStringLiteral("P"), p.proveedorHasta) + crlf +
           QStringLiteral("Desde Orden de Compra: ") + p.ordenDesde.trimmed() + crlf +
           QStringLiteral("Hasta Orden de Compra: ") + HastaOrden(p.ordenHasta);
}

bool Depuro(const Pedido &p, const Avance &avance)
{
    clsConexion &cn = Gestion();
    const auto muestro = [&avance](const QString &primero, const QString &segundo) {
        // Avance is empty by default, and calling an empty std::function throws, so the callback
        // is tested first.
        if (avance.muestro)
            avance.muestro(primero, segundo);
    };
    // A cancel asked and confirmed ends the run rolled back; one not confirmed is forgotten.
    const auto sigo = [&avance] {
        // The tests run left to right, so the question appears only when there is a callback and
        // it reports a cancel.
        return !(avance.cancelacionPedida && avance.cancelacionPedida() && CancelacionConfirmada());
    };
    muestro({}, {});
    const QStringList tablas{QStringLiteral("OCCABEZA"), QStringLiteral("OCITEMS")};
    // A purge has no single order to name in the audit, so its key is the four bounds, the upper
    // ones as the run applies them.
    const QString clave = p.proveedorDesde.trimmed() + QStringLiteral(" - ") +
                          RangoCodigos::Hasta(QStringLiteral("P"), p.proveedorHasta) +
                          QStringLiteral(" - ") + p.ordenDesde.trimmed() + QStringLiteral(" - ") +
                          HastaOrden(p.ordenHasta);
    Transaccion t(cn);
    // The tables are asked for only once the transaction has begun.
    bool bien = t.Iniciada() && RutinasBaseDatos::SostengoTablas(cn, tablas, kTitulo);
    if (bien) {
        muestro({}, QStringLiteral("Depurando Items"));
        QVariantList valores;
        const QString items =
            ItemsTerminados(p, cn.NMOD.trimmed() == QLatin1String("TOLN"), valores);
        RutinasSarvel::GraboAuditoria(QStringLiteral("OC"), QStringLiteral("D"), clave,
                                      QStringLiteral("Depuracion Ordenes Compra"),
                                      QStringLiteral("OCCABEZA"));
        bien = RutinasBaseDatos::EjecutoSentencia(items, valores, cn,
                                                  QStringLiteral("Depuración Items"));
    }
    if (bien && cn.NMOD.trimmed() == QLatin1String("SULD")) {
        // The texts the installation keeps per item go with the items.
        QVariantList valores;
        // The DELETE below already opens its WHERE with TIPO='O', so both range pieces are told
        // that a condition exists and have to continue it.
        QString w = RangoCodigos::Condicion(QStringLiteral("P"), QStringLiteral("PROVEEDOR"),
                                            p.proveedorDesde, p.proveedorHasta, valores,
                                            QStringLiteral(" WHERE TIPO='O'"));
        w += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("ORDENCOMPRA"), p.ordenDesde.trimmed(),
                                              HastaOrden(p.ordenHasta), QStringLiteral("W"),
                                              valores);
        bien = RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("DELETE FROM SULD WHERE TIPO='O'") + w +
                QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM OCITEMS I WHERE "
                               "I.PROVEEDOR=SULD.PROVEEDOR AND I.NUMERO=SULD.ORDENCOMPRA AND "
                               "I.ITEM=SULD.ITEM)"),
            valores, cn, QStringLiteral("Depuración Textos Items"));
    }
    // A cancel is attended to here and again after the headers, both before the commit, while a
    // rollback can still restore everything.
    bien = bien && sigo();
    if (bien) {
        muestro({}, {});
        QVariantList valores;
        // An order with three items of which two were finished keeps its header and the third
        // item. A header in the range that had no items to begin with goes too.
        bien = RutinasBaseDatos::EjecutoSentencia(
                   QStringLiteral("DELETE FROM OCCABEZA") +
                       EnRango(p, QStringLiteral("OCCABEZA"), valores) +
                       QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM OCITEMS I WHERE "
                                      "I.PROVEEDOR=OCCABEZA.PROVEEDOR AND "
                                      "I.NUMERO=OCCABEZA.NUMERO)"),
                   valores, cn, QStringLiteral("Depuración Cabezas")) &&
               sigo();
    }
    // A commit that fails counts as a cancelled run: no notice is sent and the user is told so.
    bien = bien && t.commit();
    if (!bien)
        t.rollback();
    // Told to whoever watches the purges only once it happened.
    if (bien)
        AvisosDeEventos::Aviso(QStringLiteral("2050201"), TextoAviso(p));
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado.")
                          : QStringLiteral("Proceso Cancelado."),
                     Dialogos::Icono::Informacion, kTitulo);
    return bien;
}

} // namespace DepuracionOrdenesCompra
