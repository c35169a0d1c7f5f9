/*
 * Copies the accounting template beside the company's test database, and points a connection there
 * by replacing the database name that the company's configuration set.
 */
#include "BaseContableDePrueba.h"

#include "TablasContabilidad.h"

BaseContableDePrueba::BaseContableDePrueba(BaseDePrueba &empresa) : m_empresa(empresa)
{
    m_base = empresa.otraBase(QStringLiteral("contabilidad"), TablasContabilidad::Tablas());
    if (m_base.isEmpty())
        m_motivo = empresa.motivo();
}

void BaseContableDePrueba::configuro(clsConexion &cn) const
{
    m_empresa.configuro(cn);
    if (m_empresa.motor() == MotorDePrueba::Sqlite)
        cn.DataSource = m_base;
    else
        cn.InitialCatalog = m_base;
}
