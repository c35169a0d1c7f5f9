#pragma once

#include "BaseDePrueba.h"
#include "Conexiones.h"

#include <memory>
#include <utility>

// A second workstation on the test company: a connection of its own to the same database,
// set up as the program's company connection is. What it does runs with that connection in
// the company connection's place, so that the program's own routines save as that workstation.
class OtroPuesto final
{
public:
    explicit OtroPuesto(const BaseDePrueba &base) : m_conexion(std::make_unique<clsConexion>())
    {
        base.configuro(*m_conexion);
        const clsConexion &principal = *ConexionGestion;
        m_conexion->Nombre = QStringLiteral("Otro puesto");
        m_conexion->MostrarErrores = principal.MostrarErrores;
        m_conexion->NMOD = principal.NMOD;
        m_conexion->AppUserLoggin = QStringLiteral("OTRO");
        m_abierta = m_conexion->OpenDB(QStringLiteral("Prueba"));
    }

    bool abierta() const { return m_abierta; }
    QString error() const { return m_conexion->ErrDescription(); }
    clsConexion &conexion() { return *m_conexion; }

    // Runs `f` as this workstation.
    template <class F> void actuo(F &&f)
    {
        std::swap(ConexionGestion, m_conexion);
        struct Vuelta
        {
            std::unique_ptr<clsConexion> &a, &b;
            ~Vuelta() { std::swap(a, b); }
        } vuelta{ConexionGestion, m_conexion};
        std::forward<F>(f)();
    }

private:
    std::unique_ptr<clsConexion> m_conexion;
    bool m_abierta = false;
};
