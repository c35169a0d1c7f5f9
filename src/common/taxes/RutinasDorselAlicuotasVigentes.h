#pragma once

#include <QString>

#include <array>

// The distinct non-zero rates of all tax codes, in the order met, from which a printed rate is
// derived from two amounts. Entries not filled hold the empty text and 0.
struct AlicuotaVigente
{
    QString texto; // up to 6 characters
    double valor = 0;
};
inline constexpr int kAlicuotasVigentes = 51;
extern std::array<AlicuotaVigente, kAlicuotasVigentes> AlicuotasVigentes;

namespace RutinasDorsel {

// Rebuilds the rates in force from the tax codes of sales, purchases and perceptions; rates
// beyond the last entry are not kept.
void CargoAlicuotasVigentes();

} // namespace RutinasDorsel
