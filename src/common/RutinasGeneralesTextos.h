#pragma once

#include <QString>

namespace RutinasGenerales {

// The digits of a text, in their order; in Paraguay ("P"), whose identifiers may hold letters,
// the letters A to Z of either case stay as well.
QString DejoSoloDigitos(const QString &texto, const QString &pais);

} // namespace RutinasGenerales
