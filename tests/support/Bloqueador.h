#pragma once

#include "BaseDePrueba.h"
#include "clsConexion.h"

#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

// Another workstation in the middle of its write: on a connection of its own (on SQLite a second
// connection to the same file), on its own thread, it runs its statements in one transaction and
// holds them, uncommitted and their rows locked, for a while; then it commits. A hold that is
// still on when the Bloqueador goes ends then: a test that has seen what it waited for does not
// wait for the rest of the time.
class Bloqueador final
{
public:
    // The statements run on the other connection; false stops it before it holds anything.
    using Sentencias = std::function<bool(clsConexion &otra)>;

    // Holds them for the milliseconds given, or until it goes.
    Bloqueador(const BaseDePrueba &base, int milisegundos, Sentencias sentencias)
    {
        empiezo(base, std::move(sentencias), [this, milisegundos](clsConexion &) {
            std::unique_lock<std::mutex> cerrado(m_cerrojo);
            m_soltar.wait_for(cerrado, std::chrono::milliseconds(milisegundos),
                              [this] { return m_suelto; });
            return true;
        });
    }

    // Holds them until this workstation's connection `espera` is seen waiting for them (a minute
    // at most): what `espera` read before is then read before the commit, and what it writes
    // meets the committed rows, however slowly a loaded machine runs up to either. PostgreSQL
    // shows the waiting statement's lock; SQLite calls the waiting connection's busy handler.
    // `luego`, when given, runs then, before the commit: false rolls the transaction back.
    Bloqueador(const BaseDePrueba &base, clsConexion &espera, Sentencias sentencias,
               Sentencias luego = {})
    {
        std::function<bool(clsConexion &)> vista;
        if (base.motor() == MotorDePrueba::Postgres) {
            QSqlQuery q(espera.ConexionActiva());
            const int proceso = q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next()
                                    ? q.value(0).toInt()
                                    : 0;
            if (proceso == 0)
                ADD_FAILURE() << "the waiting connection's server process is not known";
            vista = [proceso](clsConexion &otra) {
                QSqlQuery locks(otra.ConexionActiva());
                return locks.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE pid = %1 "
                                                 "AND NOT granted")
                                      .arg(proceso)) &&
                       locks.next() && locks.value(0).toInt() > 0;
            };
        } else {
            const QVariant manija = espera.ConexionActiva().driver()->handle();
            m_sqlite = *static_cast<sqlite3 *const *>(manija.constData());
            QSqlQuery q(espera.ConexionActiva());
            m_esperaSqlite =
                q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next() ? q.value(0).toInt() : 0;
            sqlite3_busy_handler(m_sqlite, &Bloqueador::esperaSqlite, this);
            vista = [this](clsConexion &) { return m_vista.load(); };
        }
        empiezo(base, std::move(sentencias), [vista, luego = std::move(luego)](clsConexion &otra) {
            const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (!vista(otra) && std::chrono::steady_clock::now() < limite)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return !luego || luego(otra);
        });
    }

    ~Bloqueador()
    {
        {
            const std::lock_guard<std::mutex> cerrado(m_cerrojo);
            m_suelto = true;
        }
        m_soltar.notify_all();
        termino();
    }
    Bloqueador(const Bloqueador &) = delete;
    Bloqueador &operator=(const Bloqueador &) = delete;

    // Its statements ran and are held.
    bool bloquea() const { return m_listo == 1; }
    // Waits for the end of its transaction: whether it was committed.
    bool confirmo()
    {
        termino();
        return m_confirmado;
    }

private:
    void empiezo(const BaseDePrueba &base, Sentencias sentencias,
                 std::function<bool(clsConexion &)> sostengo)
    {
        m_hilo = std::thread(
            [this, &base, sentencias = std::move(sentencias), sostengo = std::move(sostengo)] {
                clsConexion otra;
                base.configuro(otra);
                otra.MostrarErrores = false;
                const bool ok = otra.OpenDB() && otra.Transaction(0) && sentencias(otra);
                m_listo = ok ? 1 : -1;
                if (!ok)
                    return;
                if (sostengo(otra))
                    m_confirmado = otra.Transaction(1);
                else
                    otra.Transaction(2);
            });
        while (m_listo == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // Once the transaction has ended the waiting connection waits as it did before.
    void termino()
    {
        if (m_hilo.joinable())
            m_hilo.join();
        if (m_sqlite != nullptr)
            sqlite3_busy_timeout(std::exchange(m_sqlite, nullptr), m_esperaSqlite);
    }

    // The busy handler of the waiting SQLite connection: it has been seen waiting, and tries
    // again shortly, for about a minute.
    static int esperaSqlite(void *yo, int veces)
    {
        static_cast<Bloqueador *>(yo)->m_vista = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return veces < 12000 ? 1 : 0;
    }

    std::mutex m_cerrojo;
    std::condition_variable m_soltar;
    bool m_suelto = false;
    std::atomic<int> m_listo{0};
    std::atomic<bool> m_vista{false};
    bool m_confirmado = false;
    sqlite3 *m_sqlite = nullptr;
    int m_esperaSqlite = 0;
    std::thread m_hilo;
};
