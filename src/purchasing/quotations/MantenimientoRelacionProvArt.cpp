/*
 * Writes or deletes one supplier-article relation together with its audit row. Grabo leaves the
 * transaction to GrabacionRegistro, whose Termino closes it according to the result, while Elimino
 * reads and asks first and then runs its own Transaccion.
 */
#include "MantenimientoRelacionProvArt.h"

#include "Auditoria.h"
#include "ClsRpaitems.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "Transaccion.h"

namespace MantenimientoRelacionProvArt {

namespace {

void auditoRelacion(const ClsRpaitems &r, const QString &operacion, const QString &detalles)
{
    RutinasSarvel::GraboAuditoria(QStringLiteral("PA"), operacion,
                                  r.Proveedor().trimmed() + r.Articulo().trimmed(), detalles,
                                  QStringLiteral("RPAITEMS"));
}

} // namespace

GrabacionRegistro::Resultado Grabo(ClsRpaitems &relacion, bool nuevo)
{
    // The changed columns against the row as read, before an insert takes them as its own.
    const QString diferencias = relacion.Diferencias();
    GrabacionRegistro grabacion(*ConexionGestion,
                                QString::fromUtf8("la Relación ") + relacion.Proveedor().trimmed() +
                                    QLatin1Char('/') + relacion.Articulo().trimmed(),
                                kTitulo);
    grabacion.Sigo(relacion);
    const bool grabada =
        grabacion.Iniciada() && relacion.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U"));
    if (grabada)
        auditoRelacion(relacion, nuevo ? QStringLiteral("N") : QStringLiteral("M"), diferencias);
    return grabacion.Termino(grabada);
}

bool Elimino(ClsRpaitems &relacion, qint32 secuencia)
{
    // Reading first also loads the supplier and article that form the audit key.
    if (!relacion.Leer(secuencia, true))
        return false;
    if (Dialogos::MsgBox(QString::fromUtf8("Está seguro que desea eliminar la Secuencia ") +
                             QString::number(secuencia),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    // Opened after the question, so no transaction waits on the user's answer.
    Transaccion t(*ConexionGestion);
    if (!t.Iniciada())
        return false;
    auditoRelacion(relacion, QStringLiteral("E"), {});
    // The commit is reached only if the deletion succeeded, so the audit row is not committed
    // alone.
    return relacion.Eliminar(secuencia) && t.commit();
}

} // namespace MantenimientoRelacionProvArt
