#include "Transaccion.h"

#include "clsConexion.h"

Transaccion::Transaccion(clsConexion &conexion) : m_conexion(conexion)
{
    m_nivel = m_conexion.m_nivelesAbiertos + 1;
    if (m_conexion.comienzoNivel(m_nivel)) {
        m_conexion.m_nivelesAbiertos = m_nivel;
        m_estado = Estado::Abierta;
    }
}

Transaccion::~Transaccion()
{
    if (m_estado == Estado::Abierta)
        rollback();
}

bool Transaccion::commit()
{
    if (m_estado != Estado::Abierta)
        return false;
    m_estado = Estado::Terminada;
    m_conexion.m_nivelesAbiertos = m_nivel - 1;
    return m_conexion.terminoNivel(m_nivel, true);
}

bool Transaccion::rollback()
{
    if (m_estado != Estado::Abierta)
        return false;
    m_estado = Estado::Terminada;
    m_conexion.m_nivelesAbiertos = m_nivel - 1;
    return m_conexion.terminoNivel(m_nivel, false);
}
