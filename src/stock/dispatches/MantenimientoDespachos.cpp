/*
 * Saves and deletes rows of the DESPACHO table over the shared Gestion connection, and builds the
 * article range condition for their list. Saving hands the record to GrabacionRegistro, which runs
 * the transaction and reports the outcome; deleting reads, checks and asks first, then runs its
 * own Transaccion. Both write their audit row after the change has succeeded and before the
 * transaction ends.
 */
#include "MantenimientoDespachos.h"

#include "Auditoria.h"
#include "ClsDespacho.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"

namespace MantenimientoDespachos {

namespace {

// The audit key joins the three trimmed parts with no separator, so its pieces cannot be split
// apart again by position.
void audito(const QString &operacion, const ClsDespacho &d, const QString &detalles)
{
    RutinasSarvel::GraboAuditoria(QStringLiteral("DS"), operacion,
                                  d.Articulo().trimmed() + d.DESPACHO().trimmed() +
                                      d.Partida().trimmed(),
                                  detalles, QStringLiteral("DESPACHO"));
}

} // namespace

QString WhereLista(const QString &desde, const QString &hasta, QVariantList &valores)
{
    return RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("DESPACHO.ARTICULO"), desde.trimmed(),
                                            RutinasSarvel::HastaArticulo(hasta), {}, valores);
}

GrabacionRegistro::Resultado Grabo(ClsDespacho &despacho, bool nuevo)
{
    clsConexion &cn = Gestion();
    despacho.setConexionActiva(cn);
    // Worked out before the save, because the audit row needs it afterwards; a new row is audited
    // with empty details.
    const QString diferencias = nuevo ? QString() : despacho.Diferencias();
    GrabacionRegistro grabacion(cn,
                                QStringLiteral("el Despacho/Partida ") +
                                    despacho.DESPACHO().trimmed() + QStringLiteral(" / ") +
                                    despacho.Partida().trimmed(),
                                kTitulo);
    grabacion.Sigo(despacho);
    const bool grabado =
        grabacion.Iniciada() && despacho.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U"));
    // Must come before Termino, which ends the transaction according to `grabado`.
    if (grabado)
        audito(nuevo ? QStringLiteral("N") : QStringLiteral("M"), despacho, diferencias);
    return grabacion.Termino(grabado);
}

bool Elimino(const QString &articulo, const QString &despacho, const QString &partida,
             const QString &descripcion)
{
    clsConexion &cn = Gestion();
    ClsDespacho d;
    d.setConexionActiva(cn);
    // The reading also fills `d`, whose fields the question and the audit row use later.
    if (!d.Leer(articulo, despacho, partida, true) ||
        !d.VerificarEliminacion(articulo, despacho, partida, true))
        return false;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el Despacho/Partida ") +
                             d.DESPACHO().trimmed() + QStringLiteral(" / ") +
                             d.Partida().trimmed() + QStringLiteral("\r\ndel Articulo ") +
                             articulo.trimmed() + QLatin1Char('\n') + descripcion.trimmed(),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    // The audit row goes with the delete: a delete refused leaves none behind.
    Transaccion t(cn);
    // The transaction opens only after the user has answered, so none stays open while the
    // question waits.
    if (!t.Iniciada() || !d.Eliminar(articulo, despacho, partida))
        return false;
    audito(QStringLiteral("E"), d, {});
    return t.commit();
}

} // namespace MantenimientoDespachos
