#pragma once

#include "clsConexion.h"

#include <QStringList>

// Makes a connection refuse the Nth statement that callers run on it from now on (counting
// from 1), as the database refuses a statement that fails: reported by the connection and
// answered with failure. Every other statement runs as usual; the control statements of
// transactions are not counted. It lets a test fail each step of a posting in turn.
class ConexionQueFalla final
{
public:
    ConexionQueFalla(clsConexion &cn, int enesima);
    ~ConexionQueFalla();
    ConexionQueFalla(const ConexionQueFalla &) = delete;
    ConexionQueFalla &operator=(const ConexionQueFalla &) = delete;

    // The statements callers ran, the refused one included.
    const QStringList &sentencias() const { return m_sentencias; }
    bool fallo() const { return m_sentencias.size() >= m_enesima; }
    // Whether the statement it refused wrote an audit row, whose refusal stops no work.
    bool RechazoAuditoria() const
    {
        return fallo() && m_sentencias.at(m_enesima - 1).contains(QLatin1String("INTO AUDITA"));
    }

private:
    clsConexion &m_cn;
    int m_enesima;
    QStringList m_sentencias;
};
