/*
 * Notes every statement the interceptor is handed and answers one of them with an error.
 */
#include "ConexionQueFalla.h"

ConexionQueFalla::ConexionQueFalla(clsConexion &cn, int enesima) : m_cn(cn), m_enesima(enesima)
{
    m_cn.setInterceptor([this](const QString &sentencia) -> std::optional<QSqlError> {
        m_sentencias << sentencia;
        // The statement is already in the list, so the first one compares as 1.
        if (m_sentencias.size() != m_enesima)
            return std::nullopt;
        return QSqlError(QStringLiteral("Sentencia rechazada por la prueba"),
                         QStringLiteral("La prueba rechaza la sentencia %1").arg(m_enesima),
                         QSqlError::StatementError, QStringLiteral("99999"));
    });
}

ConexionQueFalla::~ConexionQueFalla()
{
    // The interceptor captured this, so it must not outlive the object.
    m_cn.setInterceptor({});
}
