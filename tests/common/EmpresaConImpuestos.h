#pragma once

#include "Conexiones.h"
#include "DatosGeneralesDePrueba.h"
#include "EmpresaDePrueba.h"
#include "MarcasDePrueba.h"

#include <QStringList>

// A company database for the tax and account routines: rows of the coded table and of the
// tables that other folders own, written as a company keeps them, under the Argentine regional
// marks and general data of a blank company.
class EmpresaConImpuestos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        LimpioDatosGenerales();
    }
    void TearDown() override
    {
        LimpioDatosGenerales();
        EmpresaDePrueba::TearDown();
    }

    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}));
    }

    // A FUNCION text with the given slices written at their 1-based positions.
    static QString funcion(std::initializer_list<std::pair<int, QString>> partes, int largo = 100)
    {
        QString f(largo, QLatin1Char(' '));
        for (const auto &[posicion, texto] : partes)
            f.replace(posicion - 1, texto.size(), texto);
        return f;
    }

    // An article tax code: rate number at 61, percentage at 26 written with "." as decimal mark.
    void codigoArticulo(const QString &codigo, const QString &tasa, const QString &alicuota)
    {
        fila(QStringLiteral("SI021A") + codigo, funcion({{1, QStringLiteral("IVA ") + alicuota},
                                                         {26, alicuota.rightJustified(7)},
                                                         {61, tasa}}));
    }

    // A table of another folder, with only the columns these routines read, as text columns
    // unless the column's name ends in ":N" (a number) or ":F" (a date).
    void tabla(const QString &nombre, const QStringList &columnas)
    {
        QStringList definiciones;
        for (const QString &c : columnas) {
            const QString nombreColumna = c.section(QLatin1Char(':'), 0, 0);
            const QString tipo = c.section(QLatin1Char(':'), 1, 1);
            definiciones << nombreColumna + (tipo == QLatin1String("N") ? QStringLiteral(" FLOAT")
                                             : tipo == QLatin1String("F")
                                                 ? QStringLiteral(" DATE")
                                                 : QStringLiteral(" VARCHAR(30)"));
        }
        // The owning folder may already declare the table with more columns: these tests
        // keep only theirs.
        ejecuto(QStringLiteral("DROP TABLE IF EXISTS ") + nombre);
        ejecuto(QStringLiteral("CREATE TABLE ") + nombre + QStringLiteral(" (") +
                definiciones.join(QLatin1Char(',')) + QLatin1Char(')'));
    }

    void inserto(const QString &tabla, const QStringList &columnas, const QVariantList &valores)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ") + tabla + QLatin1Char('(') +
                columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                QStringList(valores.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                QLatin1Char(')'),
            valores))
            << tabla.toStdString() << ": " << ConexionGestion->ErrDescription().toStdString();
    }

    MarcasDePrueba marcas{QLatin1Char(',')};
};
