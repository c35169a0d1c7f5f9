#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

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
// are not rows. False, with the reason, when a quoted field is never closed.
bool leo(const QByteArray &contenido, const Formato &formato, Tabla &tabla, QString &error);

} // namespace ArchivoDelimitado
