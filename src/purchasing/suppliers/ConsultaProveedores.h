#pragma once

#include "ConsultaCuentaValores.h"

#include <QString>

// The statements of the supplier lookup, apart from its window: the supplier list, hidden
// under installation KEMA above the user's confidentiality level, and its range of codes.
namespace ConsultaProveedores {

using Parte = ConsultaCuentaValores::Parte;

// The list's where part: under KEMA only the suppliers up to the level the user's profile
// gives in its ninth character; otherwise none.
Parte WhereProveedores();
// The where part of a range of codes (the upper bound open to every code beginning with it,
// an empty one open altogether), joined with KEMA's condition; its values bound.
Parte WhereRango(const QString &desde, const QString &hasta);

} // namespace ConsultaProveedores
