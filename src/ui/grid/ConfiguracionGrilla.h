#pragma once

#include <QColor>
#include <QString>

class GrillaConfigurable;

// The per-user layouts of grids (browse grids and grids over a window's lines), kept in the
// workstation settings under the user's name and the grid's layout name: column order, widths,
// alignments, hidden columns, fonts, colours, heading lines, dividers and alternating rows; and the
// number formats that money and exchange-rate columns take by their captions.
namespace ConfiguracionGrilla {

// The section of a layout: the user's name (the first eight characters of the profile), "\"
// and the layout name; the layout name alone while nobody is logged in.
QString Seccion(const QString &nombre);

// Saves the grid's layout, replacing any saved before under that name; with the message on,
// tells the user.
void GraboConfiguracionGrilla(GrillaConfigurable &grilla, const QString &nombre, bool mensaje);
// Applies the saved layout (what of it is valid; a cell alignment to the column's footer too),
// then the number formats by caption.
void CargoConfiguracionGrilla(GrillaConfigurable &grilla, const QString &nombre);

// Colours as the settings keep them: the decimal of red + 256 green + 65536 blue.
QString TextoColor(const QColor &color);
QColor ColorDeTexto(const QString &texto);

// Widths are kept in four digits: a wider column is kept as 9999 twips.
inline constexpr int kAnchoMaximo = 9999;

} // namespace ConfiguracionGrilla
