#pragma once

namespace Consolidador {

// What a master-data import is told and counts: whether it brings existing rows up to date
// and adds missing ones, and how many of each it committed.
class ImportacionMaestro
{
public:
    bool Actualizar = true;
    bool Agregar = true;

    int Modificados() const { return m_modificados; }
    int Altas() const { return m_altas; }

protected:
    ImportacionMaestro() = default;
    ~ImportacionMaestro() = default;

    int m_modificados = 0;
    int m_altas = 0;
};

} // namespace Consolidador
