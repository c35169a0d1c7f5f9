#pragma once

#include "Conexiones.h"
#include "NombresDePrueba.h"
#include "clsConexion.h"

#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QTest>

// A killed workstation's PostgreSQL sessions end only once the server notices its socket
// closed; until then they keep the row locks the workstation held, and an opening rightly
// leaves its rows alone. A test that kills one notes the database's sessions before it starts
// the workstation and, after the kill, waits until only those are left.
namespace SesionesDelServidor {

inline QSet<int> DeLaBase()
{
    QSet<int> sesiones;
    QSqlQuery q(ConexionGestion->ConexionActiva());
    // Inside a transaction the server's activity reads as at its first look: read it afresh.
    if (q.exec(QStringLiteral("SELECT pg_stat_clear_snapshot()")) &&
        q.exec(QStringLiteral(
            "SELECT pid FROM pg_stat_activity WHERE datname = current_database()"))) {
        while (q.next())
            sesiones.insert(q.value(0).toInt());
    }
    return sesiones;
}

inline bool QuedanSolo(const QSet<int> &antes)
{
    return QTest::qWaitFor(
        [&] {
            const QSet<int> ahora = DeLaBase();
            return !ahora.isEmpty() && (ahora - antes).isEmpty();
        },
        30000);
}

// The sessions noted before a workstation starts, on the engines that keep them: an SQLite
// file's locks end with the killed program's file handles, so there nothing is waited for.
class Anotadas
{
public:
    explicit Anotadas(MotorDePrueba motor)
        : m_servidor(motor != MotorDePrueba::Sqlite), m_antes(m_servidor ? DeLaBase() : QSet<int>())
    {
    }

    // True once the workstation's sessions are gone (at once on SQLite).
    bool QuedanSolo() const { return !m_servidor || SesionesDelServidor::QuedanSolo(m_antes); }

    // Kills the workstation and waits for its end and then for its sessions' end.
    bool Mato(QProcess &puesto) const
    {
        puesto.kill();
        return puesto.waitForFinished(60000) && QuedanSolo();
    }

private:
    bool m_servidor;
    QSet<int> m_antes;
};

} // namespace SesionesDelServidor
