#pragma once

#include <QString>
#include <QStringList>

class ControlDeLista;

// The fields that the print-format designers offer per voucher class and section, and the
// classes they design formats for.
namespace RutinasDorsel {

// Highest index of a catalogue; index 0 holds the literal entry.
inline constexpr int kUltimoCampoFormato = 150;

// The catalogue of a class ("FC", "RC", "CH"...) and section ("C" header, "I" items, "P"
// foot; any other letter is the foot for the classes that have one of their own), under the
// installation's country and installation code: 151 texts, each an entry "Label;" + field id
// + default width (+ decimals for numbers) or empty. A class or section without a list gives
// 151 empty texts.
void CargoCamposFormato(const QString &clase, const QString &seccion, QStringList &campos);

// The classes of the format designers, as "Name;CODE", the first one selected. The two
// credit-invoice classes only where credit invoices are issued.
void CargoComboClaseFormato(ControlDeLista &combo);

} // namespace RutinasDorsel
