#pragma once

#include "ArregloLineas.h"

// The gross-income perceptions of a voucher handed to their confirmation and back: the lines
// the caller leaves here before opening the confirmation by its form name, and the amounts the
// user confirmed, which the caller takes back when the found flag is up.
namespace ConfirmacionPercepciones {

// Columns of a perception line: 0 jurisdiction, 1 province name, 2 situation, 3 minimum, 4 rate,
// 5 amount in local currency, 6 in foreign currency, 7 coefficient.
inline constexpr int kImporteML = 5;
inline constexpr int kImporteME = 6;

// The lines being confirmed.
ArregloLineas &Lineas();

// The amounts of the confirmed lines (columns 5 and 6) into the voucher's lines, rewritten
// with the decimals of each currency (the amount decimals for the local one, two for the
// foreign one); a blank amount is 0. The other columns stay as they were. False, changing
// nothing, when the two do not hold the same lines, both with the amount columns.
bool CopioImportes(const ArregloLineas &confirmadas, ArregloLineas &lineas);

} // namespace ConfirmacionPercepciones
