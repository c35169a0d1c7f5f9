#pragma once

#include <QString>

#include <functional>

struct RegistroListado;

// The printed VAT sales and purchase books of a month of installations in Chile: every voucher
// of the VAT book by category (invoices, notes, the sales' boletas a line per day), the totals
// of each category and a summary page, at the level of detail asked for.
namespace LibrosChile {

struct Pedido
{
    bool ventas = true;
    int anio = 0;
    int mes = 0;
    bool monedaExtranjera = false; // the foreign-currency amounts, at 2 decimals
    QString moneda;                // the currency option's text, for the heading
    QString codigos;               // the legend of the codes chosen, for the heading
    // 1 (or less) every voucher, 2 the categories' totals, 3 (or more) the summary alone.
    int nivel = 1;
    bool hojasTimbradas = false; // pre-stamped sheets: 8 empty lines atop, no headings
    bool resumen = false;
};

// The decimals of the amounts printed.
int Decimales(bool monedaExtranjera);

// The book on the opened output; false when nothing was printed, the user stopped it or it
// failed (the listing is then discarded). `cancelo` is asked before each voucher.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace LibrosChile
