#pragma once

#include "Auditoria.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"

// A company that audits what its windows record and asks for the operators' passwords where a
// right calls for one; with `datos`, the audit also keeps the data that changed. Both are off
// again after the test. The company's folder is the test's own, so that the users file those
// passwords are read from is made there, never wherever the test runs.
class EmpresaAuditada : public EmpresaDePrueba
{
protected:
    explicit EmpresaAuditada(bool datos = false) : m_datos(datos) {}

    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Audit = true;
        DatosGenerales.DatosAudit = m_datos;
        ControlDeClaves = true;
        DirectorioEmpresaActual = base->carpeta();
    }
    void TearDown() override
    {
        DatosGenerales.Audit = false;
        DatosGenerales.DatosAudit = false;
        ControlDeClaves = false;
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }

private:
    bool m_datos;
};
