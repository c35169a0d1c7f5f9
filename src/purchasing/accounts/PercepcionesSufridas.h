#pragma once

#include "ArregloLineas.h"

#include <QString>

#include <vector>

// The gross-income perceptions a voucher suffered, as their dialog shows and edits them apart
// from its window: one row per jurisdiction handed over in the shared parameter slots (those of
// RutinasDorsel::EntregoPercepcionesDialogo), each rate
// changed giving its amount on the voucher's base, the total, the acceptance's check and the
// rates and amounts handed back to the lines they came from.
namespace PercepcionesSufridas {

// The shown row's columns.
inline constexpr int kJurisdiccion = 0;
inline constexpr int kSituacion = 1;
inline constexpr int kCoeficiente = 2;
inline constexpr int kAlicuota = 3;
inline constexpr int kImporte = 4;
inline constexpr int kColumnas = 5;

struct Percepciones
{
    ArregloLineas filas;
    // The line each row came from.
    std::vector<int> origen;
    double base = 0;
    bool extranjera = false;
    qint16 decimales = 2;
    bool soloLectura = false;
    // Nothing was handed over: one empty row, which the grid does not edit.
    bool sinLineas = false;
};

// The lines the opener left, every one with a name a row in order (a coefficient of 0 shown as
// 100); the currency and the base slots emptied, as the opener expects.
Percepciones Recibo();
// A rate changed: the row's amount is its coefficient's share of the base at that rate, in the
// dialog's decimals.
void CambioAlicuota(Percepciones &p, int fila);
// The sum of the amounts, in the dialog's decimals.
double Total(const Percepciones &p);
// The first row with an amount and no rate, or -1.
int FilaSinAlicuota(const Percepciones &p);
// Each row's rate and amount back into its line's slots, and the total into the base slot.
void Devuelvo(const Percepciones &p);

} // namespace PercepcionesSufridas
