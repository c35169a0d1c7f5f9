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
#include "Transaccion.h"
#include "Traspasos.h"

#include <QSqlQuery>

#include <utility>

namespace Consolidador {

void AvisoFinal(bool interrumpido, const QString &titulo)
{
    // Both ends of a run are told with the warning icon, as every step of the program does.
    Dialogos::MsgBox(interrumpido ? QStringLiteral("Proceso Interrumpido")
                                  : QStringLiteral("Proceso Terminado"),
                     Dialogos::Icono::Exclamacion, titulo);
}

namespace {

// Another workstation's change is waited out this many times before the user is asked.
constexpr int kReintentosCambiada = 3;

} // namespace

bool GraboConReintento(clsConexion &cn, const QString &titulo, const std::function<bool()> &intento)
{
    int cambiada = 0;
    for (;;) {
        if (intento())
            return true;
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

QString LecturaPaso::Sentencia(const QString &desde) const
{
    return desde + condicion + QStringLiteral(" ORDER BY ") + orden;
}

void LecturaPaso::Rotulo(const Recordset &fila,
                         const std::function<void(int, const QString &)> &muestro) const
{
    const auto muestra = [&muestro](int etiqueta, const QString &texto) {
        if (muestro)
            muestro(etiqueta, texto);
    };
    muestra(0, etiqueta0 ? etiqueta0(fila) : QString());
    muestra(1, etiqueta1 ? etiqueta1(fila) : QString());
    if (etiqueta2)
        muestra(2, etiqueta2(fila));
}

QString CondicionTraspaso(const QString &condicion)
{
    if (condicion == QLatin1String("S"))
        return QStringLiteral(" AND FECTRANS IS NULL");
    if (condicion == QLatin1String("T"))
        return QStringLiteral(" AND FECTRANS IS NOT NULL");
    return {};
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
                                            const QList<TablaExportada> &copias,
                                            const QStringList &previas)
{
    return Corrida(tablas, principal, previas, [this, &copias] {
        for (const TablaExportada &t : copias)
            if (!CopioTabla(t))
                return false;
        return true;
    });
}

PasoExportacion::Fin PasoExportacion::CorroDocumentos(const QStringList &tablas,
                                                      const QString &principal,
                                                      const std::function<bool()> &documentos)
{
    return Corrida(tablas, principal, {}, documentos);
}

PasoExportacion::Fin PasoExportacion::Corrida(const QStringList &tablas, const QString &principal,
                                              const QStringList &previas,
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
    bool sigo = true;
    for (const QString &tabla : previas)
        sigo = sigo && ControloDatosTemporaria(tabla, m_titulo);
    sigo = sigo && ControloDatosTemporaria(principal, m_titulo);
    QList<qint64> traspasos;
    if (sigo) {
        for (const QString &tabla : QStringList{principal} + previas)
            traspasos << Traspasos::Empiezo(tabla);
        const Sistema::RelojDeArena reloj;
        sigo = documentos();
    }
    if (!sigo)
        m_interrumpido = true;
    if (!m_interrumpido)
        for (const qint64 traspaso : traspasos)
            Traspasos::Termino(traspaso);
    // The file may be carried alone: what its write-ahead log holds goes into it now.
    QSqlQuery(ConexionTemporaria->ConexionActiva())
        .exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const bool interrumpido = m_interrumpido;
    AvisoFinal(interrumpido, m_titulo);
    m_cancelado = false;
    return interrumpido ? Fin::Interrumpido : Fin::Terminado;
}

bool PasoExportacion::Detengo()
{
    // A request is asked about once: No goes on, and only a later request asks again.
    const bool detengo = CorridaEnLote::CancelacionConfirmada(
        [this] { return std::exchange(m_cancelado, false) || (m_pedida && m_pedida()); }, m_titulo,
        kPreguntaCancelar);
    if (detengo)
        m_interrumpido = true;
    return detengo;
}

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
        t.Sentencia(t.consulta.isEmpty() ? QStringLiteral("SELECT * FROM ") + t.tabla : t.consulta),
        t.valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    for (; !origen.Eof(); origen.MoveNext()) {
        Sistema::DejoProcesarEventos();
        if (Detengo())
            break;
        t.Rotulo(origen, m_etiqueta);
        if (t.enviada && !t.enviada(origen))
            continue;
        if (t.saltaPresente && ConservoDatos()) {
            Recordset presente;
            if (!LeoEnArchivo(t, origen, presente)) {
                m_interrumpido = true;
                break;
            }
            const bool esta = !presente.Eof();
            ConexionTemporaria->CloseRecordset(presente);
            if (esta)
                continue;
        }
        if (!CopioDocumento(t, origen))
            break;
        // A stamp that fails leaves its document in the file unstamped: the next export of
        // what was not sent offers it again.
        if (!t.estampa.isEmpty() && !Estampo(t, origen)) {
            m_interrumpido = true;
            break;
        }
    }
    cn.CloseRecordset(origen);
    return !m_interrumpido;
}

bool PasoExportacion::CopioDocumento(const TablaExportada &t, Recordset &origen)
{
    clsConexion &cn = *ConexionTemporaria;
    // A failed statement loses the whole transaction of the file, so a retry writes the
    // document again from its first row; the question names the table whose row failed.
    QString titulo;
    int escritas = 0;
    bool detenido = false;
    const bool grabado = GraboConReintento(cn, titulo, [&] {
        Transaccion archivo(cn);
        escritas = 0;
        titulo = t.titulo;
        if (!archivo.Iniciada() || !EscriboFila(t, origen))
            return false;
        ++escritas;
        if (t.companieras)
            for (const TablaExportada &companiera : t.companieras(origen)) {
                titulo = companiera.titulo;
                if (!CopioCompaniera(companiera, escritas, detenido))
                    return false;
                // Stopped inside the document: none of it stays in the file.
                if (detenido)
                    return true;
            }
        // Without a companion the document stays out of the file, which then holds nothing of
        // it.
        if (t.soloConCompanieras && escritas == 1) {
            escritas = 0;
            return true;
        }
        return archivo.commit();
    });
    if (!grabado) {
        ++m_noEscritas;
        m_interrumpido = true;
        return false;
    }
    if (detenido)
        return false;
    m_escritas += escritas;
    return true;
}

bool PasoExportacion::CopioFila(const TablaExportada &t, Recordset &origen, bool porClave)
{
    TablaExportada destino = t;
    destino.reemplaza = t.reemplaza || porClave;
    if (!GraboConReintento(*ConexionTemporaria, t.titulo,
                           [&] { return EscriboFila(destino, origen); })) {
        ++m_noEscritas;
        m_interrumpido = true;
        return false;
    }
    ++m_escritas;
    return true;
}

bool PasoExportacion::CopioCompaniera(const TablaExportada &t, int &escritas, bool &detenido)
{
    clsConexion &cn = *ConexionGestion;
    Recordset filas;
    RutinasBaseDatos::AbroRecordset(filas, t.Sentencia(QStringLiteral("SELECT * FROM ") + t.tabla),
                                    t.valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    bool grabadas = true;
    for (; !filas.Eof(); filas.MoveNext()) {
        Sistema::DejoProcesarEventos();
        if (Detengo()) {
            detenido = true;
            break;
        }
        if (!EscriboFila(t, filas)) {
            grabadas = false;
            break;
        }
        ++escritas;
    }
    cn.CloseRecordset(filas);
    return grabadas;
}

bool PasoExportacion::Estampo(const TablaExportada &t, const Recordset &origen)
{
    // A row sent before keeps its first stamp.
    if (!origen.Fields(QStringLiteral("FECTRANS")).isNull())
        return true;
    QStringList condiciones;
    QVariantList valores = {RutinasBaseDatos::AhoraEnlazado()};
    for (const QString &columna : t.estampa) {
        condiciones << columna + QStringLiteral("=?");
        valores << origen.Texto(columna).trimmed();
    }
    clsConexion &cn = *ConexionGestion;
    // Forced whatever the base ini says: the stamp holds the company for one statement only.
    Transaccion estampa(cn);
    // Another workstation's export may have stamped the row meanwhile: its stamp stays.
    return estampa.Iniciada() &&
           RutinasBaseDatos::EjecutoSentencia(QStringLiteral("UPDATE ") + t.tabla +
                                                  QStringLiteral(" SET FECTRANS=? WHERE ") +
                                                  condiciones.join(QStringLiteral(" AND ")) +
                                                  QStringLiteral(" AND FECTRANS IS NULL"),
                                              valores, cn, t.tituloEstampa) &&
           estampa.commit();
}

bool PasoExportacion::LeoEnArchivo(const TablaExportada &t, const Recordset &origen,
                                   Recordset &destino)
{
    clsConexion &cn = *ConexionTemporaria;
    QString consulta = QStringLiteral("SELECT * FROM ") + t.tabla;
    QVariantList valores;
    if (ConservoDatos() || t.reemplaza) {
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
    return cn.OpenRecordset(consulta, valores, destino, 2, 2, t.titulo) || !cn.Fallo();
}

bool PasoExportacion::EscriboFila(const TablaExportada &t, Recordset &origen)
{
    clsConexion &cn = *ConexionTemporaria;
    Recordset destino;
    if (!LeoEnArchivo(t, origen, destino))
        return false;
    if (destino.Eof())
        destino.AddNew();
    // A column the intermediate table lacks is left out; one it refused fails the row.
    const bool copiado = RutinasBaseDatos::CopioRegistros(destino, origen, true).isEmpty();
    QString titulo = t.titulo;
    const bool grabado = copiado && RutinasBaseDatos::GraboRecordset(destino, false, titulo, cn);
    cn.CloseRecordset(destino);
    return grabado;
}

} // namespace Consolidador
