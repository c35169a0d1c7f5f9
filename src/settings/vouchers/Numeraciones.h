#pragma once

#include <QString>

#include <array>
#include <optional>

// The numbering rows "SI091" + kind + branch + letter (or jurisdiction for kind "CB") of the
// coded table: eight counters of eight digits holding the last number issued on each, repeated
// in ALFA01-ALFA08. Only the voucher-type editor writes them.
namespace Numeraciones {

// The key: kind blank-padded to 2, the branch zero-padded and cut to its last 4 digits, the
// letter (blank for the kinds numbered without one; the jurisdiction for "CB"), right-trimmed.
QString ArmoClave(const QString &tipo, const QString &sucursal, const QString &letra,
                  const QString &jurisdiccion);

// Whether a kind takes a letter in its key ("CB" takes its jurisdiction instead).
bool LlevaLetra(const QString &tipo);

// FUNCION with the eight counters written over the stored text (100 blanks for a new row):
// each counter as eight digits, or eight blanks when zero; nothing when a counter has more than
// eight digits (it would be stored as another number).
std::optional<QString> ArmoFuncion(const std::array<qint64, 8> &contadores,
                                   const QString &almacenada);

// Writes the row. Refused with "Opción Inhabilitada" (title `titulo`) when the program numbers
// invoices and notes itself in Argentina and a new row of "FC", "NC" or "ND" is asked for a
// branch not enabled for electronic vouchers of that letter; refused with a message when a
// counter has more than eight digits. False when nothing was written. Given the row as the
// window showed it (`leida`, empty for a row it did not list), the counters are written over
// it: a counter the window left as shown keeps what another workstation issued meanwhile, and a
// counter both changed refuses the save with the message (`releer`, when given, tells whether
// the user asked to read the row again).
bool Grabo(const QString &tipo, const QString &sucursal, const QString &letra,
           const QString &jurisdiccion, const std::array<qint64, 8> &contadores,
           const QString &titulo, const QString *leida = nullptr, bool *releer = nullptr);

// Whether the row of the key may be deleted: not for the invoice and note kinds while the
// program numbers them ("Opción Inhabilitada" under `titulo`).
bool PuedoEliminar(const QString &clave, const QString &titulo);

// Deletes the row of the key; refused with "Opción Inhabilitada" for the invoice and note kinds
// while the program numbers them.
bool Elimino(const QString &clave, const QString &titulo);

} // namespace Numeraciones
