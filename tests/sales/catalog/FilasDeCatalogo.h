#pragma once

#include "ArchivosCatalogo.h"
#include "BaseDePrueba.h"
#include "clsConexion.h"

#include <QStringList>

#include <gtest/gtest.h>

// Every row of a query on the catalog, opened for it and closed after: columns joined by "|",
// rows by ";". A catalog that does not open or a query that fails fails the test.
inline QString FilasDeCatalogo(clsConexion &catalogo, const QString &consulta)
{
    EXPECT_TRUE(ArchivosCatalogo::Abro(catalogo));
    Recordset rst = LecturaDe(catalogo, consulta);
    QStringList resultado;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        QStringList columnas;
        for (int c = 0; c < rst.FieldCount(); ++c)
            columnas.append(rst.Fields(c).toString());
        resultado.append(columnas.join(QLatin1Char('|')));
    }
    catalogo.CloseDB();
    return resultado.join(QLatin1Char(';'));
}
