#include "MantenimientoRelacionProvArt.h"

#include "Auditoria.h"
#include "ClsRpaitems.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "Transaccion.h"

namespace MantenimientoRelacionProvArt {

namespace {

bool auditoRelacion(const ClsRpaitems &r, const QString &operacion, const QString &detalles)
{
    return RutinasSarvel::GraboAuditoria(QStringLiteral("PA"), operacion,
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
    return grabacion.Termino(
        grabacion.Iniciada() &&
        relacion.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U")) &&
        auditoRelacion(relacion, nuevo ? QStringLiteral("N") : QStringLiteral("M"), diferencias));
}

bool Elimino(ClsRpaitems &relacion, qint32 secuencia)
{
    if (!relacion.Leer(secuencia, true))
        return false;
    if (Dialogos::MsgBox(QString::fromUtf8("Está seguro que desea eliminar la Secuencia ") +
                             QString::number(secuencia),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return false;
    Transaccion t(*ConexionGestion);
    return t.Iniciada() && auditoRelacion(relacion, QStringLiteral("E"), {}) &&
           relacion.Eliminar(secuencia) && t.commit();
}

} // namespace MantenimientoRelacionProvArt
