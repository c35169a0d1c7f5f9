/*
 * Deletes a range of import order versions as a single unit. DepuroOrdenes opens the transaction,
 * has versionesDepurables build the query and read the keys, records the audit entry, and then
 * deletes version by version while reporting progress. One flag, bien, carries the outcome through
 * the steps: once it turns false no further deletion is tried and the run ends in a rollback. The
 * padded bounds from DesdeNumero and HastaNumero serve the query, the audit entry and the notice
 * alike.
 */
#include "DepuracionOrdenesImportacion.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsOicabeza.h"
#include "Conexiones.h"
#include "CorridaEnLote.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QVariantList>

#include <optional>
#include <vector>

namespace DepuracionOrdenesImportacion {

namespace {

constexpr int kLargoOrden = 8;

// The versions of the ranges in key order, read inside the purge's transaction and held until
// it ends; nothing when the read failed (shown).
std::optional<std::vector<QVariantMap>> versionesDepurables(const Pedido &p, clsConexion &cn)
{
    // The values must be appended in the order of their placeholders in the text: numbers, states,
    // then dates.
    QVariantList valores;
    QString w =
        RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("ORDENIMP"), DesdeNumero(p.desdeNumero),
                                         HastaNumero(p.hastaNumero), {}, valores);
    w += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("ESTADO"), p.desdeEstado.trimmed(),
                                          p.hastaEstado.trimmed(), w, valores);
    // Both ranges may come out blank, so the date condition has to open the WHERE itself in that
    // case.
    w += (w.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
         QStringLiteral("FECEMISION>=? AND FECEMISION<=?");
    valores << p.desdeFecha << p.hastaFecha;
    // Any condition other than "R" or "N" adds no filter, so received and unreceived orders both
    // qualify.
    if (p.condicion == QLatin1String("R"))
        w += QStringLiteral(" AND FECHAREC IS NOT NULL");
    else if (p.condicion == QLatin1String("N"))
        w += QStringLiteral(" AND FECHAREC IS NULL");
    return RutinasBaseDatos::FilasEnGrabacion(
        QStringLiteral("SELECT ORDENIMP,SECUENCIA,HISTORICO FROM OICABEZA") + w +
            QStringLiteral(" ORDER BY ORDENIMP,SECUENCIA,HISTORICO") +
            Dialecto::Bloqueando(cn.TipoDeBase),
        valores, cn, kTitulo);
}

QString parte(const QVariantMap &fila, const char *columna)
{
    return fila.value(QLatin1String(columna)).toString().trimmed();
}

} // namespace

QString DesdeNumero(const QString &desde)
{
    const QString d = desde.trimmed();
    // Padding does not shorten: a number longer than eight characters is left whole.
    return d.isEmpty() ? d : d.rightJustified(kLargoOrden, u'0');
}

QString HastaNumero(const QString &hasta)
{
    const QString h = hasta.trimmed();
    return h.isEmpty() ? QString(kLargoOrden, u'z') : h.rightJustified(kLargoOrden, u'0');
}

QString TextoAviso(const Pedido &p)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("Desde Número: ") + DesdeNumero(p.desdeNumero) + crlf +
           QStringLiteral("Hasta Número: ") + HastaNumero(p.hastaNumero) + crlf +
           QStringLiteral("Desde Fecha: ") + p.desdeFecha.toString(formato) + crlf +
           QStringLiteral("Hasta Fecha: ") + p.hastaFecha.toString(formato);
}

bool DepuroOrdenes(const Pedido &p, const Avance &avance, int *depuradas)
{
    clsConexion &cn = Gestion();
    // Avance may come with its functions unset, as in the default argument, and calling an empty
    // std::function would throw.
    const auto muestro = [&avance](const QString &version) {
        if (avance.muestro)
            avance.muestro(version);
    };
    muestro({});
    int borradas = 0;
    // Written whole or not at all: on PostgreSQL its deletes need no savepoint each, nor each
    // order a level of its own, which would hold every other session of the server on the
    // subtransactions' log while a long purge goes.
    const clsConexion::Entera entera(cn);
    // Declared after entera, so it is destroyed before it.
    Transaccion transaccion(cn);
    std::optional<std::vector<QVariantMap>> versiones;
    bool bien = transaccion.Iniciada();
    if (bien) {
        versiones = versionesDepurables(p, cn);
        bien = versiones.has_value();
        // Recorded once the read has succeeded and before the first deletion, even when no version
        // matched.
        if (bien)
            RutinasSarvel::GraboAuditoria(
                QStringLiteral("OI"), QStringLiteral("D"),
                DesdeNumero(p.desdeNumero) + QStringLiteral(" - ") + HastaNumero(p.hastaNumero) +
                    QStringLiteral(" - ") + p.desdeEstado.trimmed() + QStringLiteral(" - ") +
                    p.hastaEstado.trimmed(),
                QStringLiteral("Depuracion Ordenes Importacion"), QStringLiteral("OICABEZA"));
    }
    ClsOicabeza cabeza;
    cabeza.setConexionActiva(cn);
    // Testing bien first also keeps the loop from dereferencing versiones when the transaction or
    // the read failed and it holds nothing.
    for (std::size_t i = 0; bien && i < versiones->size(); ++i) {
        // Cancelling is looked at between versions, before the next one is touched; the rollback
        // below then undoes those already deleted.
        if (CorridaEnLote::CancelacionConfirmada(avance.cancelacionPedida, kTitulo)) {
            bien = false;
            break;
        }
        const QVariantMap &v = (*versiones)[i];
        const QString orden = parte(v, "ORDENIMP");
        const QString secuencia = parte(v, "SECUENCIA");
        const QString historico = parte(v, "HISTORICO");
        muestro(orden + QStringLiteral(" / ") + secuencia + QStringLiteral(" / ") + historico);
        bien = cabeza.EliminarEnTransaccionEntera(orden, secuencia, historico);
        if (bien)
            ++borradas;
    }
    // Commit is tried only when each step succeeded, and a commit that fails falls into the same
    // rollback.
    bien = bien && transaccion.commit();
    if (!bien)
        transaccion.rollback();
    if (bien)
        AvisosDeEventos::Aviso(QStringLiteral("7010405"), TextoAviso(p));
    muestro({});
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Informacion, kTitulo);
    // The count follows the outcome, not the loop: if three versions were deleted and the fourth
    // failed, the caller gets 0.
    if (depuradas != nullptr)
        *depuradas = bien ? borradas : 0;
    return bien;
}

} // namespace DepuracionOrdenesImportacion
