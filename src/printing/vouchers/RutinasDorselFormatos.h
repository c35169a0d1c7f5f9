#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// A voucher's print format as the issuing form reads it once, and the lines that one section
// of it gives for the values the form has put in its print arrays.
namespace RutinasDorsel {

// Lines of a section (1 to 60; items use 1 to 20) and the sections' indices in the column table.
inline constexpr int kLineasFormato = 60;
enum SeccionFormato : int { Cabeza = 1, Items = 2, Pie = 3 };

// What LeoFormatoComprobante reads of a format. An entry is the first 11 characters of its row
// followed by its content: the literal's text cut to its length, a field's prefix of 15
// characters, or a control row's text; empty when the content is all blanks. The counts are
// the lists' lengths.
struct FormatoComprobante
{
    int MaximoCabeza = 0, MaximoItems = 0, MaximoPie = 0; // highest line used
    QStringList Cabeza, Items, Pie;
    // Last column used by the fields and literals of each line (0 to 60) and section (1 to 3).
    std::array<std::array<int, 4>, kLineasFormato + 1> Columnas{};
    QString Imagen; // the background picture's file, with the company folder when relative
    double ImagenX = 0, ImagenY = 0;
};

// The printed lines of one section: Lineas[0..60], and the printer control strings sent before
// (Control[1]) and after (Control[2]) each line.
struct LineasImpresion
{
    std::array<QString, kLineasFormato + 1> Lineas;
    std::array<std::array<QString, kLineasFormato + 1>, 3> Control;
};

// A row of a format as the reader takes it: the key's group letter and sequence, and FUNCION.
struct FilaDeFormato
{
    QChar grupo;
    int secuencia = 0;
    QString funcion;
};

// Interprets a format's rows, in the order given, as the print-time reader does: the same for
// rows read from the database and for rows a designer has only in memory.
void InterpretoFormato(const QList<FilaDeFormato> &filas, FormatoComprobante &formato);

// Reads the rows of the format whose key is given ("SI641" + the format code) from the company
// database, and sets the current barcode font (EncriptaBarras::FuenteBarrasActual) to the font
// of the format's barcode line. A key without rows leaves everything empty.
void LeoFormatoComprobante(const QString &clave, FormatoComprobante &formato);

// Builds the lines of one section ("C" header, "I" items, "P" or any other letter foot, "T"
// the foot of an intermediate form, after which the section reads "P") from the section's
// first `cantidad` entries. Text fields take element n of `etiquetas`; numeric fields element n
// of `numeros` (header and foot) or of `numerosItem` (items); an element the arrays do not
// reach prints blanks. No line grows beyond the blanks its format gives it.
void ArmoLineasImpresion(int cantidad, QString &seccion, const FormatoComprobante &formato,
                         LineasImpresion &salida, const QList<double> &numeros,
                         const QList<double> &numerosItem, const QStringList &etiquetas);

} // namespace RutinasDorsel
