/*
 * Every transaction owns one numbered level of its connection. Commit, roll back and the
 * destructor all end that level through termino, which acts once. The connection is used only
 * while it lives and is still in the session where the level began.
 */
#include "Transaccion.h"

#include "clsConexion.h"

#include <utility>

Transaccion::Transaccion(clsConexion &conexion) : Transaccion(conexion, true)
{
}

Transaccion::Transaccion(clsConexion &conexion, bool real)
    : m_conexion(&conexion), m_vida(conexion.m_vida), m_sesion(conexion.m_sesion),
      m_nivel(conexion.comienzoNivel(real))
{
}

Transaccion::~Transaccion()
{
    termino(false);
}

bool Transaccion::Iniciada() const
{
    // The expired test comes before m_conexion is dereferenced, because that pointer dangles once
    // the connection is gone.
    return m_nivel != 0 && !m_terminada && !m_vida.expired() && m_conexion->m_sesion == m_sesion &&
           m_conexion->nivelAbierto(m_nivel);
}

bool Transaccion::commit()
{
    return termino(true);
}

bool Transaccion::rollback()
{
    return termino(false);
}

bool Transaccion::rollbackParaReintentar()
{
    if (Iniciada())
        m_conexion->olvidoInformesDe(m_nivel);
    return termino(false);
}

bool Transaccion::termino(bool confirmar)
{
    const bool abierta = Iniciada();
    // Set whatever the outcome, so that the destructor never tries to end the level a second time
    // after a failed commit.
    m_terminada = true;
    return abierta && m_conexion->terminoNivel(m_nivel, confirmar);
}

bool Transaccion::Reintentando(clsConexion &conexion, int intentos,
                               const std::function<bool()> &posteo)
{
    const bool antes = std::exchange(conexion.m_reintentaInterbloqueos, true);
    bool hecha = false;
    for (int intento = 1;; ++intento) {
        bool interbloqueo = false;
        {
            Transaccion t(conexion);
            hecha = t.Iniciada() && posteo() && t.commit();
            // Asked before the roll back, which clears the connection's error.
            interbloqueo = !hecha && conexion.FalloPorInterbloqueo();
            if (interbloqueo && intento < intentos)
                t.rollbackParaReintentar();
        }
        if (hecha || !interbloqueo || intento >= intentos)
            break;
    }
    conexion.m_reintentaInterbloqueos = antes;
    return hecha;
}
