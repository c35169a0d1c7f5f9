#pragma once

#include "ArregloLineas.h"
#include "ClsArticulo.h"
#include "DatosGenerales.h"
#include "TotalesDocumento.h"

#include <array>

// The totals of an order document under test, on the side given ("C" a customer's, "P" a
// supplier's): a local document of two decimals with no perception minimum, the internal and
// party slots showing every line apart so that the article's row decides, and the general data
// it changes put back when it ends.
class TotalesDePrueba
{
public:
    explicit TotalesDePrueba(const char *lado = "C") : m_guardados(DatosGenerales)
    {
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.MinimoPerc = 0;
        DatosGenerales.MinimoIVARG212 = 0;
        totales.reglas.lado = QLatin1String(lado);
        totales.reglas.decimalesImporte = 2;
        totales.reglas.decimalesPrecio = 2;
        for (int slot = 1; slot <= 2; ++slot)
            for (int linea = 1; linea <= 5; ++linea)
                totales.impuestos.letras[std::size_t(slot)][std::size_t(linea)] =
                    QStringLiteral("A");
        Articulo("CCCCC", {});
        totales.LimpioTotales(ArregloLineas(0, 8));
    }
    ~TotalesDePrueba() { DatosGenerales = m_guardados; }
    TotalesDePrueba(const TotalesDePrueba &) = delete;
    TotalesDePrueba &operator=(const TotalesDePrueba &) = delete;

    // The article's letters of the five lines and their rates.
    void Articulo(const char *letras, std::array<double, 6> tasas)
    {
        for (int linea = 1; linea <= 5; ++linea)
            totales.impuestos.letras[3][std::size_t(linea)] =
                QString(QLatin1Char(letras[linea - 1]));
        totales.impuestos.tasas[3] = tasas;
    }

    SesionFacturacion::TotalesDocumento totales;
    ClsArticulo articulo;

private:
    const struct DatosGenerales m_guardados;
};
