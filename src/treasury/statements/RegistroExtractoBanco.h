#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>

// The records of the download files of the three electronic-banking systems, one record a line
// of Windows-1252 text, fields at fixed byte positions: amounts digits with two implied
// decimals, dates "YYYYMMDD" (Datanet) or "YYMMDD" (Newnet and Datacash, the year by the
// two-digit rule of the funds dates: up to 50 in this century).
namespace RegistroExtractoBanco {

enum class Sistema { Datanet, Newnet, Datacash };

// The system of the window's option ("X", "N", "D").
std::optional<Sistema> SistemaDeOpcion(const QString &opcion);
// The file the system leaves in the company folder.
QString Archivo(Sistema sistema);
// How long the account code of the system is: 5, 3 and 2.
int LargoCodigo(Sistema sistema);

// Longer lines are none of these systems': the reader takes no more of one, and tells it
// unreadable.
inline constexpr int kLargoMaximo = 512;

struct Registro
{
    bool saldo = false; // a balance record; otherwise a movement
    QDate fecha;
    double importe = 0; // a balance signed; a movement's amount, positive
    QString dh;         // a movement's side, "D" or "H"
    QString numero;     // a movement's voucher number, trimmed (may be empty)
    QString banco;      // the bank code of 3 digits that maps its transaction codes
    QString transaccion;
    QString motivo; // why the line does not read, when it is Ilegible
};

enum class Lectura {
    Ajeno,    // not a record of the account asked for, or of a kind the import skips
    Ilegible, // no text, longer than any record, or the account's record short or with a
              // field that does not read
    Leido,
};

// One line (without its line end) read for the account code typed. A line that is no text (a
// NUL or another control character, as random bytes hold) reads as no record of any account:
// Ilegible, whatever its first byte. The DOS end-of-file mark alone on the last line is none.
Lectura Leo(Sistema sistema, QByteArrayView linea, const QString &codigo, Registro &registro);

} // namespace RegistroExtractoBanco
