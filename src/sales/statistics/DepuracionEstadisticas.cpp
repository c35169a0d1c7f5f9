/*
 * Deletes stored statistics by date range and lists the ones a window can offer.
 * DepuroEstadisticas is the batch entry: it opens one transaction on ConexionGestion and calls
 * DepurarEstadisticas once per chosen item, which turns the two dates into period keys, writes an
 * audit entry and runs the delete. The items carry the text built by ListaEstadisticas, whose
 * first two characters are the periodicity and the letter, so the format of that list and the
 * parsing in the batch must change together.
 */
#include "DepuracionEstadisticas.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "Dialogos.h"
#include "Estadisticas.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace DepuracionEstadisticas {

namespace {

QString fechaVista(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QStringList ListaEstadisticas(const QString &lado)
{
    QStringList lista;
    QStringList pares;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("FUNCION"), QStringLiteral("SI181"));
    for (; !rst.Eof(); rst.MoveNext()) {
        // The row is read by position: character 0 is the side, 1 and 2 the pair, and the
        // description takes 30 characters from 20. A row that starts with "VMA" gives side "V" and
        // pair "MA".
        const QString funcion = rst.Texto(QStringLiteral("FUNCION")).leftJustified(50);
        const QString par = funcion.mid(1, 2);
        // Several rows can share a pair; the first one met supplies the description and the later
        // ones are dropped.
        if (funcion.left(1) != lado || pares.contains(par))
            continue;
        pares << par;
        lista << par + u' ' + funcion.mid(20, 30).trimmed();
    }
    return lista;
}

bool DepurarEstadisticas(const QString &codigo, const QDate &desde, const QDate &hasta)
{
    // The code is side, periodicity, letter, so in "VMA" the periodicity is "M". A shorter code
    // gives a blank, for which ClavePeriodo has no key, and the purge then ends with false.
    const QChar periodicidad = codigo.size() > 1 ? codigo[1] : QChar(u' ');
    // Comparing keys instead of dates widens the range to whole periods: for "M", 10/03/2024 to
    // 05/04/2024 becomes "20240300" to "20240400", which takes March and April entire.
    const QString desdePeriodo = Estadisticas::ClavePeriodo(desde, periodicidad);
    const QString hastaPeriodo = Estadisticas::ClavePeriodo(hasta, periodicidad);
    // A date that does not read has no period key: an open bound would take every period on
    // that side, so nothing is deleted.
    if (desdePeriodo.isEmpty() || hastaPeriodo.isEmpty())
        return false;
    const QString sentencia =
        ConexionGestion->DeleteFrom + QStringLiteral(" ESTADIST WHERE CODIGO=? AND PERIODO>=? AND "
                                                     "PERIODO<=?");
    const QVariantList valores{codigo, desdePeriodo, hastaPeriodo};
    // The audit entry is written before the delete runs, and after the check of the keys, so a
    // date that does not read leaves no entry.
    RutinasSarvel::GraboAuditoria(
        QStringLiteral("ES"), QStringLiteral("D"),
        codigo.left(1) + QStringLiteral(" - ") + codigo.mid(1, 2) + QStringLiteral(" - ") +
            fechaVista(desde) + QStringLiteral(" - ") + fechaVista(hasta),
        QStringLiteral("Depuracion Estadisticas"), QStringLiteral("ESTADIST"));
    return RutinasBaseDatos::EjecutoSentencia(sentencia, valores, *ConexionGestion,
                                              QStringLiteral("Depuración Estadisticas"));
}

bool DepuroEstadisticas(const QString &lado, const QStringList &elegidas, const QDate &desde,
                        const QDate &hasta, const Avance &avance, QStringList *depuradas)
{
    FRMMailWinsock::SendMail(QStringLiteral("3080105"),
                             QStringLiteral("Desde Fecha: ") + fechaVista(desde) +
                                 QStringLiteral("\nHasta Fecha: ") + fechaVista(hasta));
    QStringList hechas;
    // The run is written whole or not at all: on PostgreSQL its rows need no savepoint each,
    // which would hold every other session of the server on the subtransactions' log while a
    // run of thousands of rows goes.
    const clsConexion::Entera entera(*ConexionGestion);
    // Declared after entera, so it is destroyed first and the connection's whole-run mode outlasts
    // the transaction.
    Transaccion transaccion(*ConexionGestion);
    bool bien = transaccion.Iniciada();
    for (const QString &elegida : elegidas) {
        if (!bien)
            break;
        // The cancel is looked at between statistics, so a delete already started runs to its end
        // before the user's answer counts.
        if (avance.CancelacionConfirmada(kTitulo)) {
            bien = false;
            break;
        }
        avance.Muestro(elegida);
        // The first two characters of the item complete the code: side "V" and an item starting
        // "MA" give "VMA".
        bien = DepurarEstadisticas(lado + elegida.left(2), desde, hasta);
        if (bien)
            hechas << elegida;
    }
    // A failed begin, a failed delete and a confirmed cancel all arrive here with bien false and
    // roll back; the comma expression then yields false. A commit that fails also turns the result
    // to false, so the message and depuradas follow what was really stored.
    bien = bien ? transaccion.commit() : (transaccion.rollback(), false);
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Exclamacion, kTitulo);
    if (depuradas != nullptr)
        *depuradas = bien ? hechas : QStringList{};
    return bien;
}

} // namespace DepuracionEstadisticas
