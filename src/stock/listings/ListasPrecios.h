#pragma once

#include "ListadosArticulos.h"

#include <QString>

#include <functional>

struct RegistroListado;

// The two price outputs of the article listings window: the price lists side by side (up to
// four, one article a line, grouped by code level or brand) and the price labels, two across,
// each price in the currency asked for, with or without the article's taxes whatever the
// list's own currency and tax basis.
namespace ListadosArticulos {

// A price list as the price outputs read it: its name, whether its prices are in foreign
// currency and whether they include the taxes.
struct ListaDePrecios
{
    QString codigo, nombre;
    bool extranjera = false;
    bool conImpuestos = false;

    static ListaDePrecios Leo(const QString &codigo);
};

// What an article's price takes for its taxes: the rates 1 and 3 of its tax code (as
// fractions) and its fixed internal tax per unit, in local currency, when it has one.
struct ImpuestosPrecio
{
    double tasa1 = 0, tasa3 = 0;
    bool internoFijo = false;
    double internoValor = 0;
};

// A list's stored price as shown: converted to the output currency `moneda` ("1" local, "2"
// foreign, "3" the list's own) at `cotizacion`, taxed or untaxed as `conImpuestos` asks, and
// rounded to the price decimals of the currency it is shown in.
struct PrecioMostrado
{
    double valor = 0;
    int decimales = 2;
};
PrecioMostrado MuestroPrecio(double precio, const ListaDePrecios &lista, const QString &moneda,
                             bool conImpuestos, const ImpuestosPrecio &impuestos,
                             double cotizacion);

// The price lists (tab "Listas de Precios") or the labels (tab "Etiquetas") of the request on
// the opened output, `cancelo` asked before each article. True when the run stands.
bool ImprimoListasPrecios(RegistroListado &r, const Pedido &p,
                          const std::function<bool()> &cancelo);

} // namespace ListadosArticulos
