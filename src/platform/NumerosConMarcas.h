#pragma once

#include <QChar>
#include <QString>

#include <optional>

// Numbers written and read with the marks a caller names, whatever the process locale is: the
// entry fields, the regional routines and the file writers all round and write the same way.
namespace NumerosConMarcas {

// A value cut to its first 15 significant digits, as a person reads it, and rounded half away
// from zero to the decimals: 1.005 with two decimals is 1.01. `enteros` holds at least one digit
// ("0" below one); an infinite or undefined value is 0.
struct Partes
{
    bool negativo = false; // only when the rounded value is not zero
    QString enteros;
    QString decimales;
};
Partes Descompongo(double valor, int decimales);

// The value with that many decimals after the decimal mark, the thousands mark between groups
// of three integer digits (none when it is null), the integer part padded with zeros to
// `enterosMinimos` digits (0 writes no integer digit below one, as ".50"), and a leading "-".
QString Escribo(double valor, int decimales, QChar decimal, QChar miles = {},
                int enterosMinimos = 1);

// What a text written with these marks is: a number; the start of one ("", "-", "12.5" on its
// way to "12.500"); or no number however it goes on. A sign may lead, the decimal mark
// separates the decimals, and a thousands mark stands only between groups of three digits.
struct Revision
{
    enum class Estado { Numero, Incompleto, Invalido };
    Estado estado = Estado::Invalido;
    int enteros = 0;   // integer digits
    int decimales = 0; // digits after the decimal mark
};
Revision Reviso(const QString &texto, QChar decimal, QChar miles);

// A number written with these marks (above); nothing when the text is not one.
std::optional<double> Leo(const QString &texto, QChar decimal, QChar miles);

} // namespace NumerosConMarcas
