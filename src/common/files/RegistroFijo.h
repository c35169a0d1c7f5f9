#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <variant>
#include <vector>

// The one writer of the records that other programs read: interchange, tax and bank files. A
// record is described by a table of fields (position, width, kind) and written from one value
// per field, as a fixed-width record or as a delimited line, in the Windows-1252 code page. A
// value that does not fit its field refuses the whole record, naming the field's position: a
// number, count or date is never cut, since a cut amount reads as another amount.
namespace RegistroFijo {

enum class Tipo {
    Texto,      // left-aligned, blank-filled, cut at the width
    Ceros,      // a count or code number, right-aligned and zero-filled
    Centavos,   // an amount times 10^decimals, rounded half away from zero
    NumeroFijo, // FormateoNumeroFijo's form: zero-filled integers, the mark, the decimals
    Fecha,      // a date by its pattern ("yyyyMMdd", "dd/MM/yyyy" ...)
    Constante,  // the field's own text, whatever the value
    General     // a number rounded to whole units, a blank before it when it is not negative and
                // no thousands mark; right-aligned by blanks in the fixed form, bare otherwise
};

// Fixed width: the fields at their positions, no separator. The others: the fields in table
// order joined by a tab, a comma or a ";"; a text is then its value cut at the width, not filled,
// and in the comma form a text that holds a comma or a double quote goes between double quotes,
// its own quotes doubled.
enum class Forma { Fijo, Tabulado, Comas, PuntoYComa };

enum class FinLinea { CRLF, CR, Ninguno };

// No value (std::monostate) writes a blank field (an empty one in the delimited forms).
using Valor = std::variant<std::monostate, QString, qint64, double, QDate>;

struct Campo
{
    int posicion = 1; // 1-based, as the layouts count
    int ancho = 0;
    Tipo tipo = Tipo::Texto;
    int decimales = 0;                // Centavos: implied; NumeroFijo: after the mark
    QChar relleno = QLatin1Char('0'); // Centavos: '0' ("-" then in place of the first digit) or
                                      // ' ' (at least decimals + 1 digits, "-" right before them)
    QString formato;                  // Fecha: the pattern; NumeroFijo: the mark ("", "." or
                                      // ","); Constante: the text
};

Campo Texto(int posicion, int ancho);
Campo Ceros(int posicion, int ancho);
Campo Centavos(int posicion, int ancho, int decimales = 2, QChar relleno = QLatin1Char('0'));
Campo NumeroFijo(int posicion, int ancho, int decimales, const QString &marca);
Campo Fecha(int posicion, int ancho, const QString &patron);
Campo Constante(int posicion, const QString &texto);
Campo General(int posicion, int ancho);

struct Tabla
{
    int largo = 0;
    std::vector<Campo> campos;
};

// The table of the fields one after another from position 1, whatever positions they were given:
// the delimited layouts are tables of their fields' widest values.
Tabla Seguidos(std::vector<Campo> campos);

// Whether the table's fields follow one another from position 1 without a gap or an overlap and
// their widths sum to the record length (and each constant, date pattern and number form fits
// its width); False with the first fault otherwise. Every declared table is run through it.
bool TablaValida(const Tabla &tabla, QString *motivo);

// The field's text for the value: the width's characters in the fixed form. Nothing, with the
// reason, when the value does not fit or is of another kind than the field's.
std::optional<QString> TextoCampo(const Campo &campo, const Valor &valor, Forma forma,
                                  QString *motivo);

// Writes the field's text at its position of a fixed-width record.
bool EscriboCampo(QString &registro, const Campo &campo, const Valor &valor, QString *motivo);

// The record of the values (one per field, in table order) in the file's code page, with its
// line end. Nothing, with the reason, when a value does not fit.
std::optional<QByteArray> ArmoRegistro(const Tabla &tabla, const std::vector<Valor> &valores,
                                       Forma forma, FinLinea fin, QString *motivo);

// A text whose tabs, line ends and other control characters became blanks: they would break the
// record or the line apart in the program that reads the file, or a listing's line.
QString SinControles(const QString &texto);

// A text as one field of a comma-separated record: control characters (tab, CR, LF) become
// blanks, and a text holding a comma or a double quote goes between double quotes, its own quotes
// doubled, so that a reader takes it whole.
QString CampoComas(const QString &texto);

// A field's characters read back: a text as it stands; blanks as no value for an amount or a
// date; a constant as no value, unchecked (other programs may write something else there).
// Nothing when the characters do not read as the field's kind.
std::optional<Valor> LeoCampo(const Campo &campo, QStringView texto);

} // namespace RegistroFijo
