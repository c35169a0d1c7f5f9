#pragma once

#include "PruebaFondos.h"

#include <QDate>
#include <QString>

// A company for the bank statements' tests: its funds period the year 2024, whose March the
// statements and bank files of those tests are dated in, audited, and the coded-table rows they
// give it.
class PruebaExtractos : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PeriodoFondos.IngresoDesde = QDate(2024, 1, 1);
        DatosGenerales.PeriodoFondos.IngresoHasta = QDate(2024, 12, 31);
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
    }
    void TearDown() override
    {
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        PruebaFondos::TearDown();
    }
    void tabla(const QString &clave, const QString &funcion)
    {
        inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {clave, funcion});
    }
    // A statement code of the bank account "BCO1".
    void codigoExtracto(const char *codigo, const QString &funcion)
    {
        tabla(QStringLiteral("SI711") + QStringLiteral("BCO1").leftJustified(12) +
                  QString::fromLatin1(codigo),
              funcion);
    }
};
