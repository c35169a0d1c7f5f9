#pragma once

#include "BaseDePrueba.h"

#include <QString>

// The accounting database of a test: a second SQLite file beside the company's, or on the
// PostgreSQL server a second database (created once, shared by the test processes) holding a
// schema named after the company's test schema, which the processes' search path already names.
// Any step that fails is a failure of the test, never a reason to skip it.
class BaseContableDePrueba final
{
public:
    explicit BaseContableDePrueba(const BaseDePrueba &empresa);
    ~BaseContableDePrueba();
    BaseContableDePrueba(const BaseContableDePrueba &) = delete;
    BaseContableDePrueba &operator=(const BaseContableDePrueba &) = delete;

    bool lista() const { return m_lista; }
    QString motivo() const { return m_motivo; }
    // Points the connection at the accounting database.
    void configuro(clsConexion &cn) const;

private:
    const BaseDePrueba &m_empresa;
    bool m_lista = false;
    QString m_motivo;
    QString m_esquema;
};
