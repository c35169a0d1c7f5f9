#pragma once

#include "NumeracionSugerida.h"

#include <QString>

#include <array>

// The number of a payment order about to be saved and the copies of each withholding
// certificate to print, without a window: the order-number dialog shows what these propose
// and chooses what the user accepts, for the order's save to take. The numbering row is
// "SI091" + "PT" (transitory) or "OP" (definitive) + branch; the copies' defaults are the row
// "SI00119", one digit per kind.
namespace NumeracionOrdenPago {

inline constexpr int kTiposCertificado = 10;
using Copias = std::array<int, kTiposCertificado>;
using Tipos = std::array<bool, kTiposCertificado>;

inline const QString kClaveCopias = QStringLiteral("SI00119");

// A slot outside 1 to 9 numbers in slot 1.
int CasillaValida(int casilla);

// The next number of the slot in the row of the code and branch, the row created when missing.
// False when the row can be neither read nor created (already told): no number can be taken.
bool Propongo(const QString &codigo, const QString &sucursal, int casilla,
              NumeracionSugerida::Sugerencia &sugerencia);

// Chooses the number typed without raising anything: `eleccion` says what its taking
// (NumeracionSugerida::TomoNumero, in the transaction that writes what holds the number) is to
// raise, against the row as proposed. False, with `numero` as shown, for a zero number.
bool Elijo(const NumeracionSugerida::Sugerencia &sugerencia, const QString &sucursal, int casilla,
           const QString &tecleado, QString &numero, NumeracionSugerida::Eleccion &eleccion);

// The defaults of the kinds to print; 0 for the others and for a kind with no default.
Copias CopiasPorDefecto(const Tipos &imprime);
// Keeps the copies chosen as the next defaults; a 0 leaves that kind's default as it was.
void GraboCopias(const Copias &copias);
// The answer of the dialog: one digit per kind, the zeros included.
QString TextoCopias(const Copias &copias);
// The copies an answer asks for; a missing or non-digit position asks for none.
Copias CopiasDeTexto(const QString &texto);

} // namespace NumeracionOrdenPago
