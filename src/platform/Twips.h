#pragma once

#include <QString>

#include <optional>

// Positions and widths kept in twips, 1440 to the inch, as the settings and the designed
// layouts have always held them.
namespace Twips {

inline constexpr double kPorPulgada = 1440.0;

// Pixels at that many dots per inch, in whole twips.
int DePixeles(int pixeles, int dpi);
// Twips at that many dots per inch, in whole pixels.
int APixeles(double twips, int dpi);

// A stored number of twips, as pixels; nothing when the text is not a number.
std::optional<int> PixelesDeTexto(const QString &texto, int dpi);

} // namespace Twips
