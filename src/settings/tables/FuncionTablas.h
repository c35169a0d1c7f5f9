#pragma once

#include <QDate>
#include <QString>

// How the fields of a coded-table row sit in its FUNCION: a text of exactly 100 characters,
// positions counted from 1. Every writer packs and every reader unpacks through here, so that
// a number written by one window reads back the same in every other.
namespace FuncionTablas {

inline constexpr int kLargo = 100;

// The stored text extended with blanks and cut to exactly 100 characters.
QString Completo(const QString &funcion);

// A number as the classic Str conversion writes it, after rounding it to four decimals: a
// leading blank for non-negative values, "-" for negative ones, "." as the decimal mark, no
// thousands marks, no trailing zeros and no zero before the mark (21 " 21", 10.5 " 10.5",
// 0.5 " .5", -2 "-2", 0 " 0").
QString TextoStr(double valor);

// The field's characters as stored, exactly `ancho` of them.
QString Leo(const QString &funcion, int posicion, int ancho);
// The text followed by blanks, its first `ancho` characters, at the position.
void EscriboTexto(QString &funcion, int posicion, int ancho, const QString &texto);
// The trimmed text preceded by blanks, right-aligned; false (nothing written) when it is longer.
bool EscriboTextoDerecha(QString &funcion, int posicion, int ancho, const QString &texto);
// The number right-aligned: the leading blank of a non-negative value is the only character
// that may be dropped; false (nothing written) when it still does not fit.
bool EscriboNumero(QString &funcion, int posicion, int ancho, double valor);
// The number with its blanks removed, left-aligned; false (nothing written) when it does not fit.
bool EscriboNumeroIzquierda(QString &funcion, int posicion, int ancho, double valor);
// A count as `ancho` digits, zero-padded; a negative one or one of more digits is refused with
// the message that says so, naming the field's caption, and nothing is written.
bool EscriboCifras(QString &funcion, int posicion, int ancho, int valor, const QString &campo,
                   QString &error);
// The number of the field: blanks ignored, "." the decimal mark, read up to the first
// character that cannot continue it; 0 when none.
double LeoNumero(const QString &funcion, int posicion, int ancho);

// A box: "S" ticked, "N" not. The inverted box writes "N" when ticked (a box that leaves
// something out); the read of a box that counts a blank as allowed takes blank as "S".
enum class Casilla { Normal, Invertida, BlancoEsSi };
void EscriboCasilla(QString &funcion, int posicion, bool marcada, Casilla clase = Casilla::Normal);
bool LeoCasilla(const QString &funcion, int posicion, Casilla clase = Casilla::Normal);

// Dates as eight digits, day first ("ddMMyyyy") or year first ("yyyyMMdd"); blanks for no
// date. A field that does not hold a valid date reads as no date.
enum class OrdenFecha { DiaPrimero, AnioPrimero };
QString TextoFecha(const QDate &fecha, OrdenFecha orden);
QDate FechaDeTexto(const QString &texto, OrdenFecha orden);
void EscriboFecha(QString &funcion, int posicion, const QDate &fecha, OrdenFecha orden);
QDate LeoFecha(const QString &funcion, int posicion, OrdenFecha orden);

// Whether a code or number field holds only the digits 0 to 9 (an empty text does).
bool SoloDigitos(const QString &texto);

} // namespace FuncionTablas
