#pragma once

#include "ArchivoEmpresas.h"
#include "DialogosDePrueba.h"
#include "ImpresionQt.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A company-list folder of its own and a workstation store of its own for each test.
class EmpresasDePrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("TMOX_REGISTRO", dir.filePath(QStringLiteral("config/Tmox7.ini")).toLocal8Bit());
        lista = dir.path() + QStringLiteral("/lista/");
        ASSERT_TRUE(QDir().mkpath(lista));
        RutinasGenerales::FijoDirectorioEmpresas(lista);
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
    }
    // The folder and the company a test chose are the program's: the next test starts without.
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        DirectorioEmpresas.clear();
        DirectorioModelo.clear();
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
    }

    QString archivo() const { return lista + QStringLiteral("Tmo7Emp.dat"); }

    void escribo(const QByteArray &contenido, const QString &ruta = {}) const
    {
        QFile f(ruta.isEmpty() ? archivo() : ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }

    QByteArray contenido() const
    {
        QFile f(archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    QTemporaryDir dir;
    QString lista;
    DialogosDePrueba dialogos;
};
