#pragma once

#include "EmpresaActual.h"
#include "PruebaMovimientos.h"

// The fund movement tests' company with its own folder as the current company's, where the
// closings write and read their files.
class PruebaCierres : public PruebaMovimientos
{
protected:
    void SetUp() override
    {
        PruebaMovimientos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DirectorioEmpresaActual = base->carpeta();
    }
    void TearDown() override
    {
        DirectorioEmpresaActual.clear();
        PruebaMovimientos::TearDown();
    }
};
