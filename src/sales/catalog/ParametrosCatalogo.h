#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The companion's settings in the catalog's PARAMETROS: each value scrambled into digits (four
// per character, the customers' personal-password form) and cut into rows of 160 digits, one
// code per row from the value's base code on; its fields are parted by the character of
// code 28.
namespace ParametrosCatalogo {

inline constexpr int kDigitosPorFila = 160;
inline const QChar kSeparador = QChar(28);

struct Fila
{
    QString codigo;
    QString funcion;
};

// "GP001" and the two-digit number.
QString Codigo(int numero);

// The rows of a value stored from the base number on, with room for that many rows (40
// characters each): a longer value is cut to its room, so that it never runs into the next
// value's codes. No row for a value that is empty once trimmed; nothing when the value cannot be
// scrambled (a character the companion cannot hold, or no valid key).
std::optional<QList<Fila>> FilasDeValor(int base, int filas, const QString &valor);
// The value of the rows kept from the base number on (FUNCION by code, codes upper-case and
// trimmed), joined in code order; empty when there is no row or they are damaged.
QString ValorDeFilas(const QMap<QString, QString> &parametros, int base, int filas);

QString Campos(const QStringList &campos);
QStringList Campos(const QString &valor);

// A date as "dd/mmm/yyyy", the month always by its Spanish abbreviation; the reading takes
// the English ones too, as catalogs written in another language hold them.
QString FechaConMes(const QDate &fecha);
QDate LeoFechaConMes(const QString &texto);

} // namespace ParametrosCatalogo
