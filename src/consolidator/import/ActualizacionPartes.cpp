/*
 * Merges the customers or the suppliers of the file into the company, the side being chosen by
 * m_lado, which supplies the table names, titles and key column. Paso starts a run and hands each
 * party to Importo, which fills an EscrituraImportada and lets it do the write. Reemplazo runs
 * from there as its companion action, once for e-mails and once for perceptions. m_conservo is the
 * state the run shares: it decides whether that action is attached, and Nota reports it
 * afterwards.
 */
#include "ActualizacionPartes.h"

#include "ActualizacionArticulos.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "Traspasos.h"

namespace Consolidador {

PasoImportacion::Paso ActualizacionPartes::Paso()
{
    // Forgets the answer of an earlier run, so that the first row of this one asks again.
    m_conservo.reset();
    PasoImportacion::Paso paso;
    paso.tablas = {m_lado.tabla};
    paso.principal = m_lado.tabla;
    paso.orden = QStringLiteral("NUMERO");
    paso.etiqueta0 = [](const Recordset &r) { return r.Texto(QStringLiteral("NUMERO")).trimmed(); };
    paso.etiqueta1 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("RAZONSOC")).trimmed();
    };
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

QString ActualizacionPartes::Importo(const Recordset &fila, bool &detengo)
{
    // The answer is kept for the whole run, so every party is treated alike. With no rows it is
    // never asked, and Nota then stays empty.
    if (!m_conservo)
        m_conservo = Traspasos::SinTerminar(m_lado.tabla);
    const QString numero = fila.Texto(QStringLiteral("NUMERO")).trimmed();
    EscrituraImportada escritura;
    escritura.tabla = m_lado.tabla;
    escritura.titulo = m_lado.titulo;
    escritura.condicion = QStringLiteral("NUMERO=?");
    escritura.valores = {numero};
    // A supplier is copied whole: every one found counts as updated.
    escritura.comparo = m_lado.clientes;
    // With the companions kept, acompanio stays unset and only the party's own row is written.
    if (!*m_conservo)
        escritura.acompanio = [this, &numero] {
            // Perceptions are touched only once the e-mails went in; the first reason met is the
            // one returned.
            QString motivo = Reemplazo(m_lado.correos, QStringLiteral("E-Mails"),
                                       QStringLiteral("Eliminando E-Mails"), numero);
            if (motivo.isEmpty())
                motivo = Reemplazo(m_lado.percepciones, QStringLiteral("Percepciones"),
                                   QStringLiteral("Eliminando Percepciones"), numero);
            return motivo;
        };
    return escritura.Importo(fila, Actualizar, Agregar, m_modificados, m_altas, detengo);
}

QString ActualizacionPartes::Reemplazo(const QString &tabla, const QString &titulo,
                                       const QString &tituloBorrado, const QString &numero) const
{
    clsConexion &temporaria = *ConexionTemporaria;
    clsConexion &cn = *ConexionGestion;
    // Only the column name, which comes from the side, is joined to the text; the party's number
    // is always bound as a parameter. The same condition serves the read from the file and the
    // delete in the company.
    const QString porParte = QStringLiteral(" WHERE ") + m_lado.columna + QStringLiteral("=?");
    Recordset origen;
    // A file without the companion has nothing to give the party: its rows go.
    if (!temporaria.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + porParte, {numero},
                                  origen, 1, 2, titulo) &&
        temporaria.Fallo())
        return tabla + QStringLiteral(" no se pudo leer");
    QString motivo;
    // The party's own rows go first, inside its transaction: a failed delete keeps them all.
    if (!RutinasBaseDatos::EjecutoSentencia(cn.DeleteFrom + QLatin1Char(' ') + tabla + porParte,
                                            {numero}, cn, tituloBorrado))
        motivo = tabla + QStringLiteral(" no se pudo borrar");
    // A reason set by the delete keeps the loop from starting, and one set by a row ends it, so
    // nothing is inserted after a failure.
    for (; motivo.isEmpty() && !origen.Eof(); origen.MoveNext()) {
        Sistema::DejoProcesarEventos();
        Recordset destino;
        // The condition is never true: the recordset opens with the table's columns and no rows,
        // just to take the new one. An empty result is therefore expected, and only Fallo makes it
        // an error.
        if (!cn.OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla +
                                  QStringLiteral(" WHERE 1=2"),
                              {}, destino, 2, 0, titulo) &&
            cn.Fallo()) {
            motivo = tabla + QStringLiteral(" no se pudo leer");
            break;
        }
        destino.AddNew();
        // Widths are checked before the copy, and the copy before the save; each step runs only
        // while motivo is empty, so the first reason is not overwritten.
        motivo = EscrituraImportada::TextoDemasiadoAncho(tabla, origen, destino);
        QString tituloGrabacion = titulo;
        if (motivo.isEmpty() && !RutinasBaseDatos::CopioRegistros(destino, origen, true).isEmpty())
            motivo = tabla + QStringLiteral(" rechazado");
        else if (motivo.isEmpty() &&
                 !RutinasBaseDatos::GraboRecordset(destino, false, tituloGrabacion, cn))
            motivo = tabla + QStringLiteral(": ") + cn.ErrDescription();
        // The row begun by AddNew is dropped before the recordset closes.
        if (!motivo.isEmpty())
            destino.CancelUpdate();
        cn.CloseRecordset(destino);
    }
    // Every way out of the loop passes here, which is why a failed open breaks instead of
    // returning.
    temporaria.CloseRecordset(origen);
    return motivo;
}

QString ActualizacionPartes::Nota() const
{
    return CompanierasConservadas()
               ? QStringLiteral("La exportación no terminó: percepciones y e-mails sin cambios")
               : QString();
}

QString ActualizacionPartes::Cabecera() const
{
    // Both titles open with a 7-letter word and a blank, matching the number's column in
    // LineaNovedad; the padding to 60 puts the last heading over the novelties.
    return (m_lado.clientes ? QStringLiteral("Cliente Razon Social")
                            : QStringLiteral("Provdor Razon Social"))
               .leftJustified(60) +
           QStringLiteral(" Observaciones");
}

QString ActualizacionPartes::LineaNovedad(const Recordset &fila, const QString &novedad,
                                          QStringList &celdas)
{
    const QString numero = fila.Texto(QStringLiteral("NUMERO"));
    const QString nombre = fila.Texto(QStringLiteral("RAZONSOC"));
    celdas = {numero.trimmed(), nombre.trimmed(), novedad};
    // The 60 characters include the number's 7 and a blank, so 52 are left for the name and a
    // longer one is cut. The cells keep it whole.
    return QString(numero.leftJustified(7, u' ', true) + QLatin1Char(' ') + nombre)
               .leftJustified(60, u' ', true) +
           QLatin1Char(' ') + novedad;
}

} // namespace Consolidador
