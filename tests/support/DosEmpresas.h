#pragma once

#include "ArchivoEmpresas.h"
#include "BaseDePrueba.h"
#include "BaseIniDePrueba.h"
#include "EmpresaActual.h"
#include "FRMSeleccionEmpresa.h"
#include "GrillaArreglo.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <utility>

using ParDeMotores = std::pair<MotorDePrueba, MotorDePrueba>;

// Two companies on the engines of a pair, "Origen" and "Destino", each a test database in its
// folder with its base ini and users file (ADMIN's password 1111, ANA's 4321), both listed in
// the company file of a company-list folder of the test's own, beside a workstation store of
// its own. "Destino"'s folder is written as another workstation writes it, with "\" and no
// final separator, so that a company opened through the list shows the folder resolved.
class DosEmpresas : public testing::TestWithParam<ParDeMotores>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(estacion.isValid());
        qputenv("TMOX_REGISTRO", estacion.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", estacion.path().toLocal8Bit());
        // Each company a database of its own, its base ini written as soon as it is made: on
        // PostgreSQL a database made later becomes the one the test's connection settings name.
        for (auto [base, motor] :
             {std::pair{&origen, GetParam().first}, std::pair{&destino, GetParam().second}}) {
            *base =
                std::make_unique<BaseDePrueba>(motor, BaseDePrueba::Contenido::TablasDeLaEmpresa);
            ASSERT_TRUE((*base)->lista()) << (*base)->motivo().toStdString();
            BaseIniDePrueba::Escribo(**base, {});
            BaseIniDePrueba::EscriboUsuarios((*base)->carpeta(), QStringLiteral("1111"));
        }
        const QString lista = estacion.path() + QStringLiteral("/empresas/");
        ASSERT_TRUE(QDir().mkpath(lista));
        QString otroPuesto = destino->carpeta();
        otroPuesto.chop(1);
        otroPuesto.replace(QLatin1Char('/'), QLatin1Char('\\'));
        QFile archivo(lista + QStringLiteral("Tmo7Emp.dat"));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(QStringLiteral("Origen,%1\r\nDestino,%2\r\n")
                          .arg(origen->carpeta(), otroPuesto)
                          .toLocal8Bit());
        archivo.close();
        RutinasGenerales::FijoDirectorioEmpresas(lista);
    }
    void TearDown() override
    {
        DescartoRespuestasPendientes();
        DirectorioEmpresas.clear();
        DirectorioModelo.clear();
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // The selection window, when it shows, answered as a user answers it: the company of that
    // name chosen in the grid and accepted.
    static void eligoAlMostrarse(const QString &nombre)
    {
        alMostrarse<FRMSeleccionEmpresa>([nombre](FRMSeleccionEmpresa *seleccion) {
            GrillaArreglo *grilla = seleccion->Grilla();
            int fila = -1;
            for (int i = 0; i < grilla->CantidadFilas() && fila < 0; ++i)
                if (grilla->TextoMostrado(i, 0) == nombre)
                    fila = i;
            if (fila < 0) {
                ADD_FAILURE() << nombre.toStdString() << " no está en la lista";
                seleccion->BotonCancelar()->click();
                return;
            }
            grilla->setFilaActual(fila);
            seleccion->BotonAceptar()->click();
        });
    }

    QTemporaryDir estacion;
    std::unique_ptr<BaseDePrueba> origen;
    std::unique_ptr<BaseDePrueba> destino;
};
