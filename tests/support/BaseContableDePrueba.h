#pragma once

#include "BaseDePrueba.h"

#include <QString>

// The accounting database of a test, beside its company's (BaseDePrueba::otraBase): a second
// SQLite file in the test's folder, or a second database on the PostgreSQL server, each a copy
// of the template of the accounting tables, dropped with the company's. A database that cannot
// be made is a failure of the test, never a reason to skip it.
class BaseContableDePrueba final
{
public:
    explicit BaseContableDePrueba(BaseDePrueba &empresa);
    BaseContableDePrueba(const BaseContableDePrueba &) = delete;
    BaseContableDePrueba &operator=(const BaseContableDePrueba &) = delete;

    bool lista() const { return !m_base.isEmpty(); }
    QString motivo() const { return m_motivo; }
    // Points the connection at the accounting database.
    void configuro(clsConexion &cn) const;

private:
    const BaseDePrueba &m_empresa;
    // The file or the database; empty when it could not be made.
    QString m_base;
    QString m_motivo;
};
