#pragma once

#include <QString>

class ArregloLineas;
class Grilla;

// The totals of the line arrays of entry windows, written into their grids' footers with the
// general data's display formats, and the routines that delete, paste and prepare lines.
// Numbers in the cells are read as typed (an unreadable one is 0); amounts are rounded after
// every addition.
namespace RutinasDorsel {

// Means of payment: the lines with column 0, local amounts (column 8) to the amount decimals,
// foreign amounts (column 9) to two; "Totales" under column 5.
void TotalizoMediosPago(Grilla &grilla, const ArregloLineas &arreglo);
// Retentions: every line, column 4 to the amount decimals (amount format), column 5 to two
// decimals (quantity format); "Total" under column 2.
void TotalizoRetenciones(Grilla &grilla, const ArregloLineas &arreglo);
// The balance of an imputation: lines with column 0, column 4 "D" adds and any other side
// subtracts, local (column 5) and foreign (column 6) amounts; "Saldo del Asiento" under
// column 1. The two balances come back too.
void TotalizoImputaciones(Grilla &grilla, const ArregloLineas &arreglo, double &saldoLocal,
                          double &saldoExtranjero);
// A stock movement of kind "E" entry, "S" exit or "T" transfer: entries (column 3 filled) and
// exits (column 4 filled) of the quantities in column 5, and the amounts (column 7) of the
// entries ("E", "T") or of the exits ("S").
void TotalizoMovimientosStock(Grilla &grilla, const ArregloLineas &arreglo, const QString &tipo);
// Plain sums of every array column from the first summed one, each shown with its grid
// column's own number format; "Totales" in the column before.
void TotalizoColumnasGrilla(Grilla &grilla, const ArregloLineas &arreglo, qint16 primera);

// Pastes the clipboard's lines (a first value, a TAB, a second value) into the free pairs of
// the array (columns 0 and 1, then 2 and 3, of lines 0 to 19); lines left over are dropped, and
// their number answered.
int PegoDesdePortapapeles(ArregloLineas &arreglo);

// The retentions' array and grid for the company's country: 31 lines in Argentina and 11
// elsewhere, where columns 1 and 3 are hidden; column 5 only in Paraguay; then the totals.
void PreparoGrillaRetenciones(ArregloLineas &arreglo, Grilla &grilla);
// The e-mail array (6 lines, 2 columns) and the drop-down list of the address types of a
// supplier ("P") or a customer (any other).
void PreparoGrillaMails(const QString &tipo, ArregloLineas &arreglo, Grilla &grilla);

} // namespace RutinasDorsel

namespace RutinasSarvel {

// Deletes the grid's selected lines after asking (nothing when the current line is empty or
// the answer is No), and the same lines of the parallel array when `paralelo` is "S"; the lines
// below move up to close the gaps. The grid gets the focus whatever the answer.
void EliminoRenglonesGrilla(Grilla &grilla, ArregloLineas &arreglo, ArregloLineas *paralela,
                            const QString &paralelo);

} // namespace RutinasSarvel
