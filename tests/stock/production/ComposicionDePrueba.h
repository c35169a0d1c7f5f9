#pragma once

#include "ClsComposic.h"
#include "Conexiones.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

// A row of a test composition: its component, quantity and substitute (none by default).
struct FilaDePrueba
{
    const char *materia;
    double cantidad;
    const char *sustituto = "";
};

// The rows of one product's composition as the editor writes them, numbered from "001".
inline void GraboComposicion(const char *producto, double unidades,
                             const std::vector<FilaDePrueba> &filas)
{
    int n = 0;
    for (const FilaDePrueba &fila : filas) {
        ClsComposic c;
        c.setConexionActiva(Gestion());
        c.setProducto(QLatin1String(producto));
        c.setSECUENCIA(QString::number(++n).rightJustified(3, QLatin1Char('0')));
        c.setUNIDADES(unidades);
        c.setMATPRIMA(QLatin1String(fila.materia));
        c.setCantidad(fila.cantidad);
        c.setSUSTITUTO(QLatin1String(fila.sustituto));
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    }
}
