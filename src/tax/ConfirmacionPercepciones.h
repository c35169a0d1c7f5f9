#pragma once

#include "ArregloLineas.h"

#include <QList>

// The gross-income perceptions of a credit note handed to their confirmation and back: the lines
// the caller leaves here before opening the confirmation by its form name, and the rates the
// user's choice leaves, which the caller takes back when the found flag is up.
namespace ConfirmacionPercepciones {

// Columns of a perception line: 0 jurisdiction, 1 province name, 2 situation, 3 minimum, 4 rate,
// 5 amount in local currency, 6 in foreign currency, 7 coefficient.
inline constexpr int kJurisdiccion = 0;
inline constexpr int kProvincia = 1;
inline constexpr int kAlicuota = 4;

// The lines being confirmed.
ArregloLineas &Lineas();

// The rows that hold a jurisdiction, in order, and the item each is offered as: the code, " - "
// and the province's name.
QList<int> FilasConJurisdiccion(const ArregloLineas &lineas);
QString Item(const ArregloLineas &lineas, int fila);

// The lines with the rate "0" in every row of `filas` that is not chosen (`elegidas` holds the
// chosen ones), so that the voucher's computation yields nothing for them.
ArregloLineas SinLasNoElegidas(const ArregloLineas &lineas, const QList<int> &filas,
                               const QList<bool> &elegidas);

// The rates of the confirmed lines into the voucher's lines; nothing else is copied. False,
// changing nothing, when the two do not hold the same lines with the rate column.
bool CopioAlicuotas(const ArregloLineas &confirmadas, ArregloLineas &lineas);

} // namespace ConfirmacionPercepciones
