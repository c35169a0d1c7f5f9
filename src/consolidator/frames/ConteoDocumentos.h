#pragma once

#include <QString>

namespace Consolidador {

// What a document import counts of its run: the documents read and those added, each added one
// counted once its transaction committed; the rest were ignored.
class ConteoDocumentos
{
public:
    int Leidos() const { return m_leidos; }
    int Altas() const { return m_altas; }
    int Ignorados() const { return m_leidos - m_altas; }
    // "** Registros Ignorados= n   Dados de Alta= m".
    QString Totales() const;

protected:
    void Empiezo()
    {
        m_leidos = 0;
        m_altas = 0;
    }

    int m_leidos = 0;
    int m_altas = 0;
};

} // namespace Consolidador
