#pragma once

#include <QString>

#include <array>

// The tax-code arrays that a document window holds for the item being entered: one column per
// kind of code (1 internal-tax codes "I", 2 the party's tax class "P" or "C", 3 the article's
// code "A"; column 0 unused) and one line per tax: line 0 the code's name (letters) and its
// rate number (rates), lines 1 to 5 the letter and the rate (a fraction) of each tax.
using LetrasImpuestos = std::array<std::array<QString, 6>, 4>;
using TasasImpuestos = std::array<std::array<double, 6>, 4>;

// Tax-inclusive prices and the adjustment of an article's taxes by the party's tax class.
namespace RutinasDorsel {

inline constexpr int kColumnaClase = 2;
inline constexpr int kColumnaArticulo = 3;

// The price converted between its net and its tax-included form under the company's country
// code: direction "S" takes a tax-included price to its net, any other direction the other way.
// A fixed internal tax is added after the value-added tax (its rate then ignored); a percentage
// internal tax adds its rate to that of the value-added tax; in Paraguay the rate of tax 2 is
// the share of the price free of tax 1; in Bolivia prices carry no separate tax. Not rounded.
double ConviertoPrecioImpuestos(const QString &pais, const QString &direccion, double precio,
                                const QString &internoFijo, double internoValor, double tasa1,
                                double tasa2, double tasa3);

// Adjusts the article's column of the tax-code arrays to the party's class (column 2), on the
// sales ("C") or purchases ("P") side.
void AjustoImpuestosArticulo(const QString &pais, const QString &lado, LetrasImpuestos &letras,
                             TasasImpuestos &tasas);

} // namespace RutinasDorsel
