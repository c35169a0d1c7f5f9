/*
 * Runs the operations on collection notes and keeps in m_modo which one is open. Proceso checks
 * the letter asked, clears or loads m_nota and hands the text back through `comentario`; when it
 * answers Edicion, Grabo later writes that same m_nota, so a save relies on the Proceso before it.
 * A delete is finished inside Proceso, after a confirmation. Donde and Orden give the SQL pieces
 * for the grid.
 */
#include "NotasCobranza.h"

#include "Bloqueos.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

NotasCobranza::NotasCobranza(QString bloqueos, QString titulo)
    : m_bloqueos(std::move(bloqueos)), m_titulo(std::move(titulo))
{
    m_nota.setConexionActiva(Gestion());
}

// A blank customer appends no value because its condition has no placeholder: the values must
// match the question marks one for one.
QString NotasCobranza::Donde(const QString &cliente, QVariantList &valores)
{
    if (cliente.trimmed().isEmpty())
        return QStringLiteral(" WHERE COBRANZAS.PROCESO='GC' AND COBRANZAS.CLIENTE IS NULL");
    valores << RutinasBaseDatos::ValorTexto(cliente);
    return QStringLiteral(" WHERE COBRANZAS.PROCESO='GC' AND COBRANZAS.CLIENTE=?");
}

QString NotasCobranza::Orden()
{
    // The note number breaks ties of the same second, newest first too.
    return QStringLiteral("ORDER BY COBRANZAS.FECALTA DESC,COBRANZAS.HISTORICO DESC");
}

bool NotasCobranza::barrada(int posicion) const
{
    return RutinasGenerales::VerificoInhabilitacion(posicion, m_bloqueos);
}

NotasCobranza::Resultado NotasCobranza::Proceso(const QString &modo, const QString &cliente,
                                                qint64 numero, QString &comentario)
{
    m_modo = modo;
    // A copy needs a current row too, although the note is not read for it: its text is what the
    // box already holds.
    if (modo != QLatin1String("N") && numero == 0)
        return Resultado::Nada;
    if (modo == QLatin1String("N") || modo == QLatin1String("C")) {
        if (barrada(1))
            return Resultado::Nada;
        if (cliente.trimmed().isEmpty()) {
            Dialogos::MsgBox(QStringLiteral("No hay un cliente seleccionado."),
                             Dialogos::Icono::Informacion, m_titulo);
            return Resultado::Nada;
        }
        // Clearing the text is what sets "N" apart from "C"; after this both are new notes in mode
        // "N", so Grabo inserts them.
        if (modo == QLatin1String("N"))
            comentario.clear();
        m_nota.Limpiar();
        m_modo = QStringLiteral("N");
        return Resultado::Edicion;
    }
    if (modo == QLatin1String("E")) {
        if (barrada(2) || !m_nota.Leer(numero))
            return Resultado::Nada;
        if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el Histórico."),
                             Dialogos::Icono::Pregunta, m_titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return Resultado::Nada;
        Transaccion t(Gestion());
        // Each step runs only if the one before it succeeded, so a failed delete is not committed.
        return t.Iniciada() && m_nota.Eliminar() && t.commit() ? Resultado::Eliminada
                                                               : Resultado::Nada;
    }
    if (modo == QLatin1String("M")) {
        if (barrada(3) || !m_nota.Leer(numero, true))
            return Resultado::Nada;
        comentario = m_nota.Comentario().trimmed();
        return Resultado::Edicion;
    }
    if (modo == QLatin1String("V") && m_nota.Leer(numero)) {
        comentario = m_nota.Comentario().trimmed();
        return Resultado::Mostrada;
    }
    return Resultado::Nada;
}

bool NotasCobranza::Grabo(const QString &cliente, const QString &comentario)
{
    const bool nueva = m_modo == QLatin1String("N");
    if (!nueva && m_modo != QLatin1String("M"))
        return false;
    if (nueva && cliente.trimmed().isEmpty())
        return false;
    m_nota.setProceso(QStringLiteral("GC"));
    // A changed note keeps the customer it was read with; `cliente` counts for new ones alone.
    if (nueva)
        m_nota.setCLIENTE(cliente);
    m_nota.setComentario(comentario);
    Transaccion t(Gestion());
    // Taken before Grabar, so that VuelvoA can return to the state from before the attempt.
    const ClsCobranzas::Conocido antes = m_nota.LoConocido();
    if (t.Iniciada() && m_nota.Grabar(nueva ? QStringLiteral("I") : QStringLiteral("U")) &&
        t.commit())
        return true;
    // Rolled back: the note stands as the database still holds it.
    m_nota.VuelvoA(antes);
    return false;
}
