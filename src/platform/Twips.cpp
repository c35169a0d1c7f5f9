/*
 * Converts twips to pixels and back, rounding to the nearest whole unit; at 96 dpi one pixel is 15
 * twips.
 */
#include "Twips.h"

#include <cmath>

namespace Twips {

int DePixeles(int pixeles, int dpi)
{
    return int(std::lround(pixeles * kPorPulgada / dpi));
}

int APixeles(double twips, int dpi)
{
    return int(std::lround(twips * dpi / kPorPulgada));
}

std::optional<int> PixelesDeTexto(const QString &texto, int dpi)
{
    bool ok = false;
    const double twips = texto.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return APixeles(twips, dpi);
}

} // namespace Twips
