#pragma once

class ControlDeLista;

namespace RutinasDorsel {

// The jurisdictions of the company's country as items "code;name", the code the value, sorted;
// before them, when asked, the no-withholding row (empty value), and the all-provinces or the
// no-jurisdiction row (two blanks; neither when both are asked). The first row is chosen.
void CargoComboJurisdicciones(ControlDeLista &combo, bool noRetener, bool todas,
                              bool sinJurisdiccion);

} // namespace RutinasDorsel
