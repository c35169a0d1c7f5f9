#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "clsConexion.h"

#include <QSqlQuery>
#include <QString>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

// Runs `corrida` on the company connection while another connection to the same PostgreSQL
// database holds the numbering row of TABLAS with the key FOR UPDATE, and says whether the run
// waited for that row: the other connection lets it go once it sees the company connection
// wait, or once the run has ended. `sostenida` says whether the other connection held the row
// at all (a run is made only then).
inline bool EsperaLaFila(const BaseDePrueba &base, const QString &clave,
                         const std::function<void()> &corrida, bool &sostenida)
{
    QSqlQuery pid(ConexionGestion->ConexionActiva());
    sostenida = false;
    if (!pid.exec(QStringLiteral("SELECT pg_backend_pid()")) || !pid.next())
        return false;
    const int principal = pid.value(0).toInt();
    std::atomic<int> paso{0};
    std::atomic<bool> termino{false};
    std::atomic<bool> espero{false};
    std::thread otro([&] {
        clsConexion cn;
        base.configuro(cn);
        cn.MostrarErrores = false;
        cn.ClaseServidora = true;
        // The driver's connection is taken inside the transaction, which the server then holds.
        const bool comenzada = cn.OpenDB() && cn.Transaction(0);
        QSqlQuery fila(comenzada ? cn.ConexionActiva() : QSqlDatabase());
        fila.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=? FOR UPDATE"));
        fila.addBindValue(clave);
        if (!comenzada || !fila.exec() || !fila.next()) {
            paso = -1;
            return;
        }
        paso = 1;
        QSqlQuery q(cn.ConexionActiva());
        while (!termino && !espero)
            espero = q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE pid = %1 AND "
                                           "NOT granted")
                                .arg(principal)) &&
                     q.next() && q.value(0).toInt() > 0;
        cn.Transaction(2);
        paso = 2;
    });
    // Bounded: the other thread is joined before anything returns.
    if (QTest::qWaitFor([&] { return paso != 0; }, 60000) && paso == 1) {
        sostenida = true;
        corrida();
    }
    termino = true;
    otro.join();
    return espero;
}
