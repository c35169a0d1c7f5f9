#pragma once

#include "Auditoria.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"

// A company that audits what its windows record and asks for the operators' passwords where a
// right calls for one; with `datos`, the audit also keeps the data that changed. Both are off
// again after the test.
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
    }
    void TearDown() override
    {
        DatosGenerales.Audit = false;
        DatosGenerales.DatosAudit = false;
        ControlDeClaves = false;
        EmpresaDePrueba::TearDown();
    }

private:
    bool m_datos;
};
