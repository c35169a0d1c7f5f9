/*
 * Deletes the closed production orders of a number range up to a closing date and reports the
 * outcome. Desde and Hasta bring the typed bounds to the stored form, and the delete, the audit
 * entry and the event notice all use that form.
 */
#include "DepuracionOrdenesProduccion.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace DepuracionOrdenesProduccion {

namespace {

constexpr int kLargoNumero = 8;

QString FechaMostrada(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Numbers are compared as text, so "123" has to become "00000123" to fall in its place. An empty
// bound becomes "00000000", and a text longer than 8 is kept whole.
QString Desde(const QString &desde)
{
    return desde.trimmed().rightJustified(kLargoNumero, QLatin1Char('0'));
}

QString Hasta(const QString &hasta)
{
    return hasta.trimmed().isEmpty() ? QString(kLargoNumero, QLatin1Char('z')) : Desde(hasta);
}

QString TextoAviso(const Depuracion &d)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Desde Número: ") + Desde(d.desde) + crlf +
           QStringLiteral("Hasta Número: ") + Hasta(d.hasta) + crlf +
           QStringLiteral("Hasta Fecha: ") + FechaMostrada(d.hastaFecha);
}

bool Depuro(const Depuracion &d, const std::function<bool()> &cancelacionPedida)
{
    clsConexion &cn = Gestion();
    const QString desde = Desde(d.desde);
    const QString hasta = Hasta(d.hasta);
    Transaccion t(cn);
    if (t.Iniciada())
        RutinasSarvel::GraboAuditoria(QStringLiteral("OR"), QStringLiteral("D"),
                                      desde + QStringLiteral(" - ") + hasta +
                                          QStringLiteral(" - ") + FechaMostrada(d.hastaFecha),
                                      QStringLiteral("Depuracion Ordenes Produccion"),
                                      QStringLiteral("ORDPROD"));
    // The cancel is asked once, after the delete succeeded and before the commit, so the deletion
    // can still be rolled back. An empty `cancelacionPedida` means no cancel. The limit is bound
    // as a date; FechaMostrada serves only the texts.
    bool bien =
        t.Iniciada() &&
        RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("DELETE FROM ORDPROD WHERE NUMERO >= ? AND NUMERO <= ? AND FECCIERRE "
                           "IS NOT NULL AND FECCIERRE <= ?"),
            {desde, hasta, d.hastaFecha}, cn, QStringLiteral("Depurando Ordenes de Producción")) &&
        !(cancelacionPedida && cancelacionPedida());
    bien = bien && t.commit();
    if (!bien)
        t.rollback();
    // Told to whoever watches the purges only once it happened.
    if (bien)
        AvisosDeEventos::Aviso(QStringLiteral("2090105"), TextoAviso(d));
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado.")
                          : QStringLiteral("Proceso Cancelado."),
                     Dialogos::Icono::Informacion, kTitulo);
    return bien;
}

} // namespace DepuracionOrdenesProduccion
