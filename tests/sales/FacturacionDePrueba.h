#pragma once

#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "PerfilUsuario.h"

#include <QTemporaryDir>

// A company where the user VENTAS invoices on 10/03/2026, with customer codes of one level of
// seven digits; the company's folder, where the user's barred operations are looked up, is the
// test's own.
class FacturacionDePrueba : public EmpresaDePrueba
{
protected:
    static QDate Trabajo() { return QDate(2026, 3, 10); }
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_directorio = std::exchange(DirectorioEmpresaActual, m_dir.path() + QLatin1Char('/'));
        PerfilUsuario = QStringLiteral("VENTAS");
        DatosGenerales.FechaTrabajo = Trabajo();
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        if (!m_directorio.isNull())
            DirectorioEmpresaActual = m_directorio;
        DatosGenerales.FechaTrabajo = {};
        DatosGenerales.EstructuraClientes.clear();
        EmpresaDePrueba::TearDown();
    }

    QTemporaryDir m_dir;
    QString m_directorio;
};
