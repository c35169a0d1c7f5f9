#pragma once

// Two checks that the opening of a company runs on its coded table, once the connections are
// open and before the general data are loaded.
namespace ConstantesInicio {

// Warns when the coded table lacks the general-data rows; the opening goes on all the same.
// Always blanks the general data's tax code, which the general-data loader fills again.
void ControloParametrosMinimos();

} // namespace ConstantesInicio

namespace RutinasDorsel {

// Moves the logical-printer rows written with one-character printer codes to the current
// two-character form, once: the rows and the family's header change in one transaction, and
// a failure leaves both as they were, so that the next opening tries again.
void CorrijoImpresorasLogicas();

} // namespace RutinasDorsel
