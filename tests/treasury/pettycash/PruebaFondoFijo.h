/*
 * Prepares the company shared by the petty-cash tests and undoes it afterwards. SetUp builds on
 * the funds fixture, writes accounts and rates, and then loads the rates into tasas. TearDown
 * clears the globals before the base class does its own cleaning.
 */
#pragma once

#include "DatosGenerales.h"
#include "PerfilUsuario.h"
#include "PruebaFondos.h"
#include "RenglonesFondoFijo.h"

// A company of the petty-cash tests: a user, the country, the expense accounts G and T, the
// cash account K and the VAT rates 1 (21 %) and 2 (10.5 %).
class PruebaFondoFijo : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or fatal failure in the base only leaves that function, so it has to be checked
        // again here.
        if (IsSkipped() || HasFatalFailure())
            return;
        PerfilUsuario = QStringLiteral("ANA     1");
        DatosGenerales.PAIS = QStringLiteral("A");
        cuenta(QStringLiteral("G"), QStringLiteral("W"), QStringLiteral("Gastos varios"));
        cuenta(QStringLiteral("T"), QStringLiteral("W"), QStringLiteral("IVA credito"));
        cuenta(QStringLiteral("K"), QStringLiteral("E"), QStringLiteral("Caja chica"));
        // Rates: percentage at 26-32, rate code at 61.
        tasa(QStringLiteral("SI021A01"), QStringLiteral("  21.00"), QStringLiteral("1"));
        tasa(QStringLiteral("SI021A02"), QStringLiteral("  10.50"), QStringLiteral("2"));
        // Loaded last, since it reads the rates just written.
        tasas = FondoFijo::CargoTasas();
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.EstructuraProveedores.clear();
        PruebaFondos::TearDown();
    }

    void tabla(const QString &clave, const QString &funcion)
    {
        inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {clave, funcion});
    }
    void tasa(const QString &clave, const QString &porcentaje, const QString &codigo)
    {
        // 25 blanks put the percentage at column 26, and padding it to 35 puts the code at 25 + 35
        // + 1 = 61.
        tabla(clave, QString(25, QLatin1Char(' ')) +
                         porcentaje.leftJustified(35, QLatin1Char(' ')) + codigo);
    }
    QString ultimoMensaje() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().back().texto;
    }

    FondoFijo::Tasas tasas;
};
