#pragma once

#include "BaseDePrueba.h"
#include "clsConexion.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// Another workstation in the middle of its write: on a connection of its own (on SQLite a second
// connection to the same file), on its own thread, it runs its statements in one transaction and
// holds them, uncommitted and their rows locked, for a while; then it commits.
class Bloqueador final
{
public:
    // The statements run on the other connection; false stops it before it holds anything.
    using Sentencias = std::function<bool(clsConexion &otra)>;

    Bloqueador(const BaseDePrueba &base, int milisegundos, Sentencias sentencias)
    {
        m_hilo = std::thread([this, &base, milisegundos, sentencias = std::move(sentencias)] {
            clsConexion otra;
            base.configuro(otra);
            otra.MostrarErrores = false;
            const bool ok = otra.OpenDB() && otra.Transaction(0) && sentencias(otra);
            m_listo = ok ? 1 : -1;
            if (!ok)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(milisegundos));
            m_confirmado = otra.Transaction(1);
        });
        while (m_listo == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~Bloqueador()
    {
        if (m_hilo.joinable())
            m_hilo.join();
    }
    Bloqueador(const Bloqueador &) = delete;
    Bloqueador &operator=(const Bloqueador &) = delete;

    // Its statements ran and are held.
    bool bloquea() const { return m_listo == 1; }
    // Waits for the end of its transaction: whether it was committed.
    bool confirmo()
    {
        if (m_hilo.joinable())
            m_hilo.join();
        return m_confirmado;
    }

private:
    std::atomic<int> m_listo{0};
    bool m_confirmado = false;
    std::thread m_hilo;
};
