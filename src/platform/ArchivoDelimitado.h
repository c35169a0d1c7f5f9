#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class QIODevice;

// Text files of rows and fields, as importing forms receive them: delimited (fields between
// separators, a field in double quotes may hold separators, line breaks and quotes written
// twice) or of fixed width; with a first line of column names or without; Windows-1252 or
// UTF-8 text. Every value is read as text, and an empty field is null.
namespace ArchivoDelimitado {

enum class Clase { Delimitado, AnchoFijo };

struct Columna
{
    QString nombre;
    int ancho = 0; // characters, for fixed-width files
};

struct Formato
{
    Clase clase = Clase::Delimitado;
    QChar separador = QLatin1Char(',');
    bool encabezado = true;
    bool utf8 = false;
    // Each record is one line: a quote that its line does not close, a NUL or another control
    // character, or a line past kLargoMaximoRegistro refuses that line alone (Lector::rechazo
    // says why) and the reading goes on at the next one. Otherwise a quoted field may hold line
    // breaks, and a quote never closed or a record past the limit ends the reading.
    bool registroPorLinea = false;
    // The columns a schema file names, in order; fixed-width files need them all with widths.
    QList<Columna> columnas;
};

// Each row holds its own fields only: a row shorter than the columns ends early, and the
// fields it lacks are null. A few wide rows thus cost no more than their own fields.
struct Tabla
{
    QStringList columnas;
    std::vector<QList<QVariant>> filas;
};

// Applies a layout name to the format: "CSVDelimited" (commas), "TabDelimited",
// "Delimited(x)" (the character x) or "FixedLength"; false when the name is none of them.
bool aplicoClase(const QString &nombre, Formato &formato);
// Applies a character set name: "ANSI" or 1252 (Windows-1252), "UTF-8" or 65001; false
// for any other.
bool aplicoJuegoDeCaracteres(const QString &nombre, Formato &formato);

// Applies what the file "schema.ini" of the folder says of the file, in the section named
// after it: Format, ColNameHeader, CharacterSet and the columns Col1, Col2, ... ("name" or
// "name type", with "Width n" for fixed widths; the type is not used, values are text). Other
// keys are not read. A folder without a schema file, or a schema without the file's section,
// leaves the format as it was. False, with the reason, when the schema asks for a layout that
// cannot be read.
bool aplicoEsquema(const QString &carpeta, const QString &archivo, Formato &formato,
                   QString &error);

// Reads the rows of a file's contents. The columns are named by the schema, else by the first
// line when it holds names, and "F" + their number where neither names them; a row longer than
// the others adds columns, and a shorter one lacks the last fields. Lines with nothing on them
// are not rows. False, with the reason, when a quoted field is never closed or a row passes
// kLargoMaximoRegistro.
bool leo(const QByteArray &contenido, const Formato &formato, Tabla &tabla, QString &error);

// The longest row, in characters, a file may hold: a quote never closed, or a file with no line
// ends, is not gathered whole to find where its row ends.
inline constexpr qsizetype kLargoMaximoRegistro = 1024 * 1024;

// The rows of a file one at a time, as `leo` reads them (its first line too, names or not),
// from a device read a block at a time: a file of any size takes the memory of its longest row.
class Lector final
{
public:
    // The device, open for reading, stays the caller's; `bloque` is the bytes read at a time.
    Lector(QIODevice &archivo, const Formato &formato, qint64 bloque = 64 * 1024);
    // The next row; false at the end of the file, or on a failure (error() then says why).
    bool siguiente(QList<QVariant> &registro);
    const QString &error() const { return m_error; }
    // One record a line: why the row last given was refused (its fields are then none), empty
    // when it reads.
    const QString &rechazo() const { return m_rechazo; }
    // The line, from 1, where the row last given began.
    qint64 linea() const { return m_lineaRegistro; }
    // The bytes read so far, and the file's.
    qint64 leidos() const;
    qint64 total() const;

private:
    bool hay(qsizetype mas);
    bool leoBloque();
    bool delimitado(QList<QVariant> &registro);
    bool deAnchoFijo(QList<QVariant> &registro);
    // One record a line: refuses the row begun on the current line and passes over the rest of
    // that line, a block at a time.
    bool rechazoLinea(QList<QVariant> &registro, const QString &motivo);

    QIODevice &m_archivo;
    Formato m_formato;
    qint64 m_bloque;
    bool m_utf8 = false;
    // The start of a UTF-8 sequence that the last block cut short.
    QByteArray m_resto;
    bool m_empezado = false;
    QString m_texto;
    qsizetype m_i = 0;
    qsizetype m_linea = 1;
    qint64 m_lineaRegistro = 0;
    QString m_error;
    QString m_rechazo;
};

} // namespace ArchivoDelimitado
