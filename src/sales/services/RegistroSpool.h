#pragma once

#include <QString>

#include <optional>

// One record of the service vouchers' print spool, apart from its file: a key of 32 characters
// (the voucher, the copy's logical printer and the line counter within the copy), a comma, and
// the printed line between its font markers.
namespace RegistroSpool {

// What identifies a voucher in its records.
struct Clave
{
    QString cliente;  // the contract's customer
    QString interno;  // the numbering branch and 8 digits
    QString codigo, item, letra;
    QString sucursal; // the run's branch, the printed number's
};

// The 32 characters of a record's key, the line counter written " 0" to "99", then "00" again.
QString Llave(const Clave &clave, const QString &impresora, int contador);
// A line's font marker: the attribute code (one or two letters) between "\"/\\" and
// "/\\\""; nothing for a blank code.
QString Marcador(const QString &atributo);

// One record as read.
struct Linea
{
    Clave clave;
    QString impresora;
    QString texto;
    QString inicio, fin; // the font of the leading and trailing marker, "C" or "N"; blank none
};
// The record read: the text after the first comma, a leading and a trailing marker of "C" or
// "N" taken off it (any other marker is text); nothing when it is shorter than its key or has
// no comma.
std::optional<Linea> LeoLinea(const QString &registro);

} // namespace RegistroSpool
