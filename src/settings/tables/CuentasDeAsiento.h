#pragma once

#include "DescripcionTablas.h"

class EditorTablas;

// The account of an entry-model line, as the import entry and the accounting entry models
// keep it: positions 1-12 hold the account number, or one of "/", "*", "@", "&" for an account
// taken from the document's party or article. The line's fields are the option list
// "OPTTipoCon" (key "1" for a number), the box "TXTNumeroCta" and the value combo
// "COMValorCon".
namespace CuentasDeAsiento {

// A line is keyed by the model's code and the line's sequence, two characters each,
// right-aligned: the family's key, and the two key fields its field list opens with (a missing
// one stops the save and takes the focus when `requerido`).
std::vector<TablasCodificadas::Campo> ClaveDeLinea(TablasCodificadas::Familia &f, bool requerido);

// The option list of the line's account type.
inline constexpr QLatin1String kTipo("OPTTipoCon");

// Whether the line names an account by its number.
bool EsNumero(const EditorTablas &e);
// After a stored line is shown: its first character selects the type, and a type other than a
// number leaves the account box empty.
void MuestroTipo(EditorTablas &e);
// For the save: the account box's text, or the type character, and the name of the value
// chosen into the field given.
void CompletoLinea(const EditorTablas &e, TablasCodificadas::Valores &v,
                   const QString &nombreValor);

} // namespace CuentasDeAsiento
