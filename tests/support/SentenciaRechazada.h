#pragma once

#include "clsConexion.h"

#include <QSqlError>
#include <QString>

#include <optional>
#include <utility>

// While it lives, the connection's server refuses every statement beginning `comienzo`, as a
// lock held elsewhere or a constraint would refuse it; the others run.
class SentenciaRechazada final
{
public:
    SentenciaRechazada(clsConexion &cn, QString comienzo)
        : m_cn(cn), m_comienzo(std::move(comienzo))
    {
        m_cn.setInterceptor([this](const QString &s) -> std::optional<QSqlError> {
            if (!s.startsWith(m_comienzo))
                return std::nullopt;
            return QSqlError(QStringLiteral("cuenta bloqueada"), {}, QSqlError::StatementError);
        });
    }
    ~SentenciaRechazada() { m_cn.setInterceptor({}); }
    SentenciaRechazada(const SentenciaRechazada &) = delete;
    SentenciaRechazada &operator=(const SentenciaRechazada &) = delete;

private:
    clsConexion &m_cn;
    QString m_comienzo;
};
