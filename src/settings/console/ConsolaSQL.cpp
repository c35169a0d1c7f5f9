/*
 * Decides how a console text may run, executes the changing ones and keeps the statement history.
 * A text that starts with "@@" goes through EjecutoCambios, which splits it, replaces the
 * wildcards in each statement and adds up the affected rows; other texts are expected to pass
 * ControloConsulta first. The history lives in memory between Leo and Grabo, so saved or deleted
 * entries reach the registry only when Grabo rewrites the user's section.
 */
#include "ConsolaSQL.h"

#include "ComodinesSQL.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <optional>

namespace ConsolaSQL {

QString ControloConsulta(const QString &texto)
{
    const QString t = texto.trimmed();
    if (!t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
        !t.startsWith(QLatin1String("TRANSFORM"), Qt::CaseInsensitive))
        return QStringLiteral("La sentencia de consulta de SQL debe comenzar con SELECT");
    const QString mayusculas = t.toUpper();
    // The trailing space lets a name that merely begins with one of these words pass: UPDATED is
    // accepted, while "UPDATE " is refused.
    for (const char *palabra : {"DELETE ", "DROP ", "TRUNCATE ", "INSERT ", "INTO ", "EXECUTE ",
                                "UPDATE ", "ALTER ", "CREATE ", "RENAME ", "REPLACE ", "GRANT "})
        if (mayusculas.contains(QLatin1String(palabra)))
            return QStringLiteral("Sentencia errónea !!!.");
    return {};
}

bool EsCambio(const QString &texto)
{
    return texto.trimmed().startsWith(QLatin1String("@@"));
}

QStringList PartoCambios(const QString &texto)
{
    QStringList piezas;
    QString pieza;
    // Holds the quote character that is open, so only the same character closes it. A doubled
    // quote closes and reopens at once: 'a;''b' stays in one piece.
    std::optional<QChar> comilla;
    for (const QChar c : texto) {
        if (comilla) {
            if (c == *comilla)
                comilla.reset();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            comilla = c;
        } else if (c == QLatin1Char(';')) {
            piezas << pieza;
            pieza.clear();
            continue;
        }
        pieza += c;
    }
    // The text after the last ";" is a piece too. "@@A; @@B;" gives three pieces, and the blank
    // third one is dropped below.
    piezas << pieza;
    QStringList sentencias;
    for (QString p : piezas) {
        p = p.trimmed();
        if (p.startsWith(QLatin1String("@@")))
            p = p.mid(2);
        // What trimming leaves of the line ends around a statement.
        p = p.trimmed();
        if (!p.isEmpty())
            sentencias << p;
    }
    return sentencias;
}

bool EjecutoCambios(const QString &texto, const QDate &desde, const QDate &hasta, clsConexion &cn,
                    qint32 &total)
{
    total = 0;
    ModoConsultaSQL consola;
    const bool sinTransaccion =
        texto.trimmed().startsWith(QLatin1String("@@DROP"), Qt::CaseInsensitive) &&
        Dialecto::Motor(cn.TipoDeBase).startsWith(QLatin1String("MYSQL"));
    // Empty means no transaction. A failing statement returns before commit() is reached, so the
    // object is destroyed uncommitted.
    std::optional<Transaccion> t;
    if (!sinTransaccion) {
        t.emplace(cn);
        if (!t->Iniciada())
            return false;
    }
    for (const QString &s : PartoCambios(texto)) {
        qint32 afectados = 0;
        const QString sentencia = ComodinesSQL::Sustituyo(s, ComodinesSQL::Destino::Sentencia,
                                                          desde, hasta, QDate::currentDate());
        if (!RutinasBaseDatos::EjecutoContando(sentencia, cn, kTitulo, afectados))
            return false;
        total += afectados;
    }
    return !t || t->commit();
}

void Historial::Guardo(const QString &texto)
{
    const QString nuevo = texto.trimmed();
    if (nuevo.isEmpty())
        return;
    // Entries are compared trimmed, but the text is stored as it was given.
    for (const QString &s : m_slots)
        if (s.trimmed().compare(nuevo, Qt::CaseInsensitive) == 0)
            return;
    for (QString &s : m_slots)
        if (s.trimmed().isEmpty()) {
            s = texto;
            return;
        }
    // Moves from the end backwards so that no text is overwritten before it has moved: 18 goes to
    // 19, then 17 to 18, down to 0 to 1. The text in the last slot is lost.
    std::move_backward(m_slots.begin(), m_slots.end() - 1, m_slots.end());
    m_slots[0] = texto;
}

QString Historial::Seccion()
{
    // Only the first eight characters name the section: ADMINISTRADOR uses "ADMINIST\Consultas
    // Sql".
    const QString usuario = PerfilUsuario.left(8).trimmed();
    return usuario.isEmpty() ? QStringLiteral("Consultas Sql")
                             : usuario + QStringLiteral("\\Consultas Sql");
}

void Historial::Leo(QString &ultima)
{
    const QString seccion = Seccion();
    for (int i = 0; i < kSlots; ++i)
        m_slots[std::size_t(i)] =
            Registry::LeoRegistro(seccion, QString::number(i + 1) + QStringLiteral("Sentencia"))
                .trimmed();
    ultima = Registry::LeoRegistro(seccion, QStringLiteral("Ultima")).trimmed();
}

void Historial::Grabo(const QString &ultima) const
{
    const QString seccion = Seccion();
    // The section is deleted first because blank slots are not written; otherwise a deleted entry
    // would come back at the next Leo. Slots keep their numbers, gaps included.
    Registry::BorroClaveRegistro(seccion);
    for (int i = 0; i < kSlots; ++i) {
        const QString &s = m_slots[std::size_t(i)];
        if (!s.trimmed().isEmpty() && !EsCambio(s))
            Registry::GraboRegistro(seccion, QString::number(i + 1) + QStringLiteral("Sentencia"),
                                    s);
    }
    if (!ultima.trimmed().isEmpty() && !EsCambio(ultima))
        Registry::GraboRegistro(seccion, QStringLiteral("Ultima"), ultima);
}

} // namespace ConsolaSQL
