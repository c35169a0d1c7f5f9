#pragma once

#include <QString>

class Grilla;

// The columns of the browse grids by context and country: a grid is designed with every
// column any country needs, and each company sees those of its own country under its own
// captions.
namespace RutinasDorsel {

// Removes the columns that the country does not use and gives the others their captions, for
// a grid of the context: "C" customers and credit risk, "P" suppliers, "CC" and "PC" customer
// and supplier account vouchers, "OPTC" payment-order vouchers, "FO" petty cash, "A" articles,
// "AMC" stock-movement headers, "AMI" item lines. Argentina (a blank country) keeps the design
// but for the package column of item lines; another context leaves the grid as it is. Called
// once while the window loads, before the grid shows.
void AdaptoColumnasGrilla(const QString &contexto, const QString &pais, Grilla &grilla);

// Removes every column whose data field begins with the prefix (letter case counts).
void QuitoColumnasGrilla(Grilla &grilla, const QString &prefijo);

} // namespace RutinasDorsel
