#pragma once

#include "Conexiones.h"
#include "clsConexion.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// On PostgreSQL, what another session of the server sees of the rows of a table that a
// transaction still open has deleted: how many they are, and under how many transaction ids.
// A transaction that sends each statement under a savepoint of its own deletes each row under
// an id of that savepoint's; one that does not, under its own id alone.
struct BorradasSinConfirmar
{
    int filas = -1;
    int ids = -1;
    QString error; // the other session's, when it could not tell

    static BorradasSinConfirmar De(const QString &tabla)
    {
        const QString nombre = QStringLiteral("otra_sesion_borradas");
        BorradasSinConfirmar b;
        {
            QSqlDatabase otra =
                QSqlDatabase::cloneDatabase(ConexionGestion->ConexionActiva(), nombre);
            QSqlQuery q(otra);
            if (!otra.open())
                b.error = otra.lastError().text();
            else if (!q.exec(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT CAST(xmax AS TEXT)) "
                                            "FROM ") +
                             tabla + QStringLiteral(" WHERE CAST(xmax AS TEXT) <> '0'")) ||
                     !q.next())
                b.error = q.lastError().text();
            else {
                b.filas = q.value(0).toInt();
                b.ids = q.value(1).toInt();
            }
        }
        QSqlDatabase::removeDatabase(nombre);
        return b;
    }
};
