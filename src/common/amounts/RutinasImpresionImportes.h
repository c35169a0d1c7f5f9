#pragma once

#include <QString>

// The amount text of every listing, printed document and outside file: "." between thousands
// and "," before the decimals on every workstation, right-aligned in its width.
namespace RutinasImpresion {

// The amount rounded half up to `decimales` (a bias of 2.5e-7 covers decimal fractions that a
// double holds inexactly), with `grupos` thousands marks at most (0 means 3, a negative number
// none), right-aligned in `ancho` characters (0 means 16). Zero after rounding gives blanks
// unless `forzar`. An amount that does not fit its width is not cut: the width is filled with
// "*" and `excedido`, when given, becomes true (false otherwise).
QString FormateoImporte(qint16 decimales, double importe, qint16 ancho = 0, qint16 grupos = 0,
                        bool forzar = false, bool *excedido = nullptr);

// An exchange rate as FormateoImporte writes it, but one that does not fit its width with
// `decimales` decimals loses decimals, down to none, before its whole part is lost to "*".
QString FormateoCotizacion(qint16 decimales, double cotizacion, qint16 ancho);

// The text with the acute accents of the five lower-case Spanish vowels removed; capitals,
// "ñ" and "ü" stay.
QString QuitoAcentos(const QString &texto);

} // namespace RutinasImpresion
