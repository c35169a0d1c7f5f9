/*
 * Copies rows from the company's database into the intermediate file, and runs the frame that each
 * export shares. Corro copies whole tables from a list, while CorroDocumentos lets the caller
 * drive the copy and call CopioFila and Detengo itself. Both paths write through EscriboFila,
 * which retries under GraboConReintento. A failed row or a confirmed cancellation sets
 * m_interrumpido, and that flag decides both the closing message and the result.
 */
#include "PasoExportacion.h"

#include "BaseTemporaria.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "CorridaEnLote.h"
#include "Dialogos.h"
#include "ErrorBaseDatos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "Traspasos.h"

#include <QSqlQuery>

#include <utility>

namespace Consolidador {

namespace {

// Another workstation's change is waited out this many times before the user is asked.
constexpr int kReintentosCambiada = 3;

} // namespace

// Repeats the attempt until it succeeds or the user gives up; false means the user cancelled. The
// attempt must be repeatable from its beginning, as it is called again whole.
bool GraboConReintento(clsConexion &cn, const QString &titulo, const std::function<bool()> &intento)
{
    int cambiada = 0;
    for (;;) {
        if (intento())
            return true;
        // Only a row changed by another workstation is counted and retried silently. With the
        // limit at 3, the first three such failures loop at once and the fourth asks the user; the
        // count is not reset, so each later one asks as well.
        const qint32 numero = cn.ErrNumber();
        if ((numero == NumeroError::kFilaCambiada || numero == NumeroError::kFilaCambiadaDao) &&
            ++cambiada <= kReintentosCambiada)
            continue;
        if (Dialogos::MsgBox(QStringLiteral("No se pudo grabar el registro en ") + titulo +
                                 QStringLiteral(".\r\n¿Desea volver a intentarlo?"),
                             Dialogos::Icono::Exclamacion, titulo,
                             Dialogos::Botones::ReintentarCancelar,
                             Dialogos::Respuesta::Reintentar) != Dialogos::Respuesta::Reintentar)
            return false;
    }
}

PasoExportacion::PasoExportacion(QString titulo) : m_titulo(std::move(titulo))
{
}

void PasoExportacion::AlMostrar(std::function<void(int, const QString &)> etiqueta)
{
    m_etiqueta = std::move(etiqueta);
}

void PasoExportacion::Muestro(int etiqueta, const QString &texto) const
{
    if (m_etiqueta)
        m_etiqueta(etiqueta, texto);
}

PasoExportacion::Fin PasoExportacion::Corro(const QStringList &tablas, const QString &principal,
                                            const QList<TablaExportada> &copias)
{
    // The first table that fails or is cancelled ends the list, and the tables after it are not
    // touched.
    return CorroDocumentos(tablas, principal, [this, &copias] {
        for (const TablaExportada &t : copias)
            if (!CopioTabla(t))
                return false;
        return true;
    });
}

// Opens the frame around the caller's copy: counters cleared, tables created, old rows dealt with,
// transfer recorded, and the file checkpointed before the final message. When the intermediate
// base is not available it returns before any of the later steps and shows no message of its own.
PasoExportacion::Fin PasoExportacion::CorroDocumentos(const QStringList &tablas,
                                                      const QString &principal,
                                                      const std::function<bool()> &documentos)
{
    m_cancelado = false;
    m_interrumpido = false;
    m_escritas = 0;
    m_noEscritas = 0;
    for (int i = 0; i < 3; ++i)
        Muestro(i, {});
    if (!ConexionTemporaria->State())
        return Fin::SinTemporaria;
    for (const QString &tabla : tablas)
        if (CreoTablaTemporaria(tabla) != QLatin1String("S"))
            return Fin::SinTemporaria;
    // Rows the user asked to clear and that stayed would be exported beside the new ones.
    bool sigo = ControloDatosTemporaria(principal, m_titulo);
    // The transfer is recorded only when the copy is going to start, and is marked as ended
    // further down only if nothing interrupted it.
    const qint64 traspaso = sigo ? Traspasos::Empiezo(principal) : 0;
    if (sigo) {
        // Confined to this block so that the hourglass does not outlast the copy and cover the
        // closing message.
        const Sistema::RelojDeArena reloj;
        sigo = documentos();
    }
    // Works in one direction only: a callback that returns true after Detengo stopped it still
    // counts as interrupted, because Detengo set the flag itself.
    if (!sigo)
        m_interrumpido = true;
    if (!m_interrumpido)
        Traspasos::Termino(traspaso);
    // The file may be carried alone: what its write-ahead log holds goes into it now.
    QSqlQuery(ConexionTemporaria->ConexionActiva())
        .exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const bool interrumpido = m_interrumpido;
    Dialogos::MsgBox(interrumpido ? QStringLiteral("Proceso Interrumpido")
                                  : QStringLiteral("Proceso Terminado"),
                     Dialogos::Icono::Exclamacion, m_titulo);
    m_cancelado = false;
    return interrumpido ? Fin::Interrumpido : Fin::Terminado;
}

bool PasoExportacion::Detengo()
{
    // A request is asked about once: No goes on, and only a later request asks again.
    const bool detengo = CorridaEnLote::CancelacionConfirmada(
        [this] { return std::exchange(m_cancelado, false) || (m_pedida && m_pedida()); }, m_titulo,
        kPreguntaCancelar);
    // Recorded here so that a caller only has to leave its loop when this returns true.
    if (detengo)
        m_interrumpido = true;
    return detengo;
}

// Returns false when the run was interrupted, by the user or by a row that was not written; an
// empty source is a success.
bool PasoExportacion::CopioTabla(const TablaExportada &t)
{
    Muestro(0, {});
    Muestro(1, {});
    if (!t.fase.isEmpty())
        Muestro(2, t.fase);
    clsConexion &cn = *ConexionGestion;
    Recordset origen;
    // A source that cannot be read ends the program through the wrapper.
    RutinasBaseDatos::AbroRecordset(
        origen,
        (t.consulta.isEmpty() ? QStringLiteral("SELECT * FROM ") + t.tabla : t.consulta) +
            t.condicion + QStringLiteral(" ORDER BY ") + t.orden,
        t.valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    for (; !origen.Eof(); origen.MoveNext()) {
        // Pending events run before the check, so that a click on cancel made during the previous
        // row is seen now.
        Sistema::DejoProcesarEventos();
        if (Detengo())
            break;
        Muestro(0, t.etiqueta0 ? t.etiqueta0(origen) : QString());
        Muestro(1, t.etiqueta1 ? t.etiqueta1(origen) : QString());
        if (!CopioFila(t, origen))
            break;
    }
    cn.CloseRecordset(origen);
    return !m_interrumpido;
}

bool PasoExportacion::CopioFila(const TablaExportada &t, Recordset &origen, bool porClave)
{
    if (!EscriboFila(t, origen, porClave)) {
        ++m_noEscritas;
        m_interrumpido = true;
        return false;
    }
    ++m_escritas;
    return true;
}

// Writes one row, over the one with the same key or as a new one. With porClave or ConservoDatos()
// the key columns build the search, for example "WHERE TIPO=? AND PROVEEDOR=?"; otherwise "WHERE
// 1=2" opens an empty recordset and the row is added without looking for an earlier one.
bool PasoExportacion::EscriboFila(const TablaExportada &t, Recordset &origen, bool porClave)
{
    clsConexion &cn = *ConexionTemporaria;
    return GraboConReintento(cn, t.titulo, [&] {
        Recordset destino;
        QString consulta = QStringLiteral("SELECT * FROM ") + t.tabla;
        QVariantList valores;
        if (porClave || ConservoDatos()) {
            QStringList condiciones;
            for (const QString &columna : t.clave) {
                condiciones << columna + QStringLiteral("=?");
                valores << origen.Texto(columna).trimmed();
            }
            consulta += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
        } else {
            consulta += QStringLiteral(" WHERE 1=2");
        }
        // An empty answer opens the recordset too: only a failed read is a failure.
        if (!cn.OpenRecordset(consulta, valores, destino, 2, 2, t.titulo) && cn.Fallo())
            return false;
        // A row found by its key is overwritten in place, so exporting it again does not duplicate
        // it.
        if (destino.Eof())
            destino.AddNew();
        // A column the intermediate table lacks is left out; one it refused fails the row.
        const bool copiado = RutinasBaseDatos::CopioRegistros(destino, origen, true).isEmpty();
        QString titulo = t.titulo;
        // A failed copy skips the write but still reaches the close below, so each retry begins
        // with a new recordset.
        const bool grabado =
            copiado && RutinasBaseDatos::GraboRecordset(destino, false, titulo, cn);
        cn.CloseRecordset(destino);
        return grabado;
    });
}

} // namespace Consolidador
