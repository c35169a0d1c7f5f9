#pragma once

#include "Conexiones.h"
#include "DatosGenerales.h"

#include <gtest/gtest.h>

// A general-data row as a company keeps it and as the opening leaves it: the row "SI001" +
// selector stored in TABLAS (in place of any earlier one) and its fields loaded into the record
// with the loader's corrections, so that the routines that read the record and those that read
// the row see the same company.
inline void GraboDatosGenerales(const QString &selector, const QString &funcion)
{
    const QString clave = ConexionGestion->Comillas(QStringLiteral("SI001") + selector);
    ASSERT_TRUE(
        ConexionGestion->Execute(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE=") + clave));
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) "
                                                        "VALUES (") +
                                         clave + QLatin1Char(',') +
                                         ConexionGestion->Comillas(funcion) + QLatin1Char(')')));
    RutinasSarvel::CargoFilaDatosGenerales(DatosGenerales, selector, funcion);
    RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
}

// The record as a company without general-data rows loads it.
inline void LimpioDatosGenerales()
{
    DatosGenerales = {};
    RutinasSarvel::PongoValoresIniciales(DatosGenerales);
    RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
}
