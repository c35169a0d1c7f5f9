#pragma once

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "Recordset.h"

#include <QStringList>

#include <gtest/gtest.h>

// The rows a query reads from the company's database, each as its trimmed fields joined by
// "|"; a failing query fails the test.
inline QStringList filas(const QString &consulta)
{
    QStringList v;
    for (Recordset rst = LecturaDe(*ConexionGestion, consulta); !rst.Eof(); rst.MoveNext()) {
        QStringList fila;
        for (int i = 0; i < rst.FieldCount(); ++i)
            fila << rst.Fields(i).toString().trimmed();
        v << fila.join(QLatin1Char('|'));
    }
    return v;
}

// The codes, the trimmed first column, of every row of a grid.
inline QStringList codigos(const BrowseGrid *grilla)
{
    QStringList v;
    for (int f = 0; f < grilla->CantidadFilas(); ++f)
        v << grilla->Texto(f, 0).trimmed();
    return v;
}
