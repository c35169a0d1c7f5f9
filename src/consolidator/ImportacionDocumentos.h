#pragma once

#include "ListadoNovedades.h"

#include <QString>

namespace Consolidador {

// What a document import counts: the documents read and those it added, each counted once its
// transaction committed, and the totals line its listing ends with (what was read and not added
// counts as ignored).
class ImportacionDocumentos
{
public:
    int Leidos() const { return m_leidos; }
    int Altas() const { return m_altas; }
    QString Totales() const
    {
        return ListadoNovedades::TotalesDeDocumentos(m_leidos - m_altas, m_altas);
    }

protected:
    ImportacionDocumentos() = default;
    ~ImportacionDocumentos() = default;

    // A new run counts from nothing.
    void Empiezo()
    {
        m_leidos = 0;
        m_altas = 0;
    }

    int m_leidos = 0;
    int m_altas = 0;
};

} // namespace Consolidador
