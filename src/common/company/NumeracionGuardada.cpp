/*
 * Copies four fields of the shared DatosGenerales record on construction and writes them back on
 * destruction. Electronica is static and saves nothing itself, so a guard must already be alive
 * when it overwrites those fields, or the earlier values are lost.
 */
#include "NumeracionGuardada.h"

#include "DatosGenerales.h"

NumeracionGuardada::NumeracionGuardada()
    : m_sucursal(DatosGenerales.Sucursal), m_programa(DatosGenerales.VariosPre),
      m_unica(DatosGenerales.VariosUnica), m_autoimpresor(DatosGenerales.Autoimpresor)
{
}

NumeracionGuardada::~NumeracionGuardada()
{
    DatosGenerales.Sucursal = m_sucursal;
    DatosGenerales.VariosPre = m_programa;
    DatosGenerales.VariosUnica = m_unica;
    DatosGenerales.Autoimpresor = m_autoimpresor;
}

void NumeracionGuardada::Electronica(const QString &sucursal)
{
    DatosGenerales.Sucursal = sucursal;
    DatosGenerales.VariosPre = QStringLiteral("S");
    DatosGenerales.VariosUnica = QStringLiteral("N");
    DatosGenerales.Autoimpresor = QStringLiteral("N");
}
