#pragma once

#include "clsConexion.h"

#include <QSqlError>
#include <QString>

#include <optional>
#include <utility>

// While it lives, the connection's server gives up a posting for another workstation's (a
// deadlock) at its first statement beginning `rechazada` in each of its first `rechazos`
// attempts; an attempt is counted at each statement beginning `inicio`, one per attempt.
class CedeAlInterbloqueo final
{
public:
    CedeAlInterbloqueo(clsConexion &cn, QString inicio, QString rechazada, int rechazos)
        : m_cn(cn), m_inicio(std::move(inicio)), m_rechazada(std::move(rechazada)),
          m_rechazos(rechazos)
    {
        m_cn.setInterceptor([this](const QString &s) -> std::optional<QSqlError> {
            if (s.startsWith(m_inicio))
                ++m_intentos;
            if (!s.startsWith(m_rechazada) || m_rechazadas >= m_rechazos ||
                m_rechazadas >= m_intentos)
                return std::nullopt;
            ++m_rechazadas;
            return QSqlError(QStringLiteral("deadlock detected"),
                             QStringLiteral("deadlock detected"), QSqlError::StatementError,
                             QStringLiteral("40P01"));
        });
    }
    ~CedeAlInterbloqueo() { m_cn.setInterceptor({}); }
    CedeAlInterbloqueo(const CedeAlInterbloqueo &) = delete;
    CedeAlInterbloqueo &operator=(const CedeAlInterbloqueo &) = delete;

    int Intentos() const { return m_intentos; }

private:
    clsConexion &m_cn;
    QString m_inicio, m_rechazada;
    int m_rechazos;
    int m_intentos = 0;
    int m_rechazadas = 0;
};
