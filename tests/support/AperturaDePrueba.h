#pragma once

#include "Auditoria.h"
#include "BaseIniDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// A company to be opened by a program: the workstation's settings and runtime folder in a
// folder of the test, the company "Prueba" in the test database's folder with its base ini, an
// audit that records, nobody logged in; messages only as the test expects them. A derived
// fixture builds its main window in `PreparoVentana`, before the company is named, as the
// program does.
class AperturaDePrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(estacion.isValid());
        qputenv("TMOX_REGISTRO", estacion.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", estacion.path().toLocal8Bit());
        PreparoVentana();
        EmpresaActual = QStringLiteral("Prueba");
        DirectorioEmpresaActual = base->carpeta();
        BaseIniDePrueba::Escribo(*base, {});
        // The company audits its operations.
        ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI00106"),
                                               QString(68, u' ') + QLatin1Char('S')));
        PerfilUsuario.clear();
        ControlDeClaves = false;
        Encontrado = false;
        dialogos.soloLosEsperados();
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        ControlDeClaves = false;
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
        EmpresaDePrueba::TearDown();
    }

    virtual void PreparoVentana() {}

    // The audit rows written, as operation and key, read on the connection given.
    static QStringList auditados(clsConexion &cn)
    {
        QStringList filas;
        Recordset rst = LecturaDe(cn, QStringLiteral("SELECT * FROM AUDITA ORDER BY SECUENCIA"));
        for (; !rst.Eof(); rst.MoveNext())
            filas << rst.Texto(QStringLiteral("OPERACION")).trimmed() + QLatin1Char(' ') +
                         rst.Texto(QStringLiteral("CLAVE")).trimmed();
        return filas;
    }

    QTemporaryDir estacion;
};
