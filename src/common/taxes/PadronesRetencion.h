#pragma once

#include "LineasDanadas.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;

// The lists the national tax authority publishes of the taxpayers excluded from income-tax or
// VAT withholding, of the VAT withholding agents and of the VAT withholding regime of each
// taxpayer, read as they come: text in the Windows code page with LF or CR LF line ends (never
// rewritten), or fixed 131-byte records searched where they lie. Nothing here shows a message;
// each reader answers what refused the file and the caller tells the user. The text lists are
// read line by line from the device and never held whole: what a reader keeps is what its
// caller asks it to keep, so that a list of hundreds of megabytes takes no more memory than a
// small one.
namespace PadronesRetencion {

// Why a list was not taken.
enum class Rechazo {
    Ninguno,
    Vacio,       // 9 bytes or less
    Corto,       // fewer than 10 lines, or no line of the first six with 4 fields
    Danado,      // not the header of the list, or a first field that changes
    Ilegible,    // a line the reader cannot take (see Fallo)
    Interrumpido // the caller stopped the reading
};

// The longest line a list may have: none of theirs comes near it, and a file with no line ends
// is not held whole to find its first one.
inline constexpr qint64 kLargoMaximoLinea = 64 * 1024;

// Told now and then while a list is read: the bytes read and the file's size. False stops the
// reading (Rechazo::Interrumpido).
using Progreso = std::function<bool(qint64 leido, qint64 total)>;

// What made a line unreadable, as the run reports it: "Error Nº: " + numero + the description.
struct Fallo
{
    int numero = 0;
    QString descripcion;
};

// A tax identifier reduced to its digits and left-padded with zeros to the 11 of a CUIT (the
// rightmost 11), so that "20-12345678-9" and "20123456789" are one key.
QString ClaveCuit(const QString &cuit);
// The 11 digits in the written form: 2, "-", 8, "-", the last one.
QString CuitConGuiones(const QString &cuit);

// ---- Income-tax withholding exclusions: ";" or tab separated, field 2 the CUIT, field 4 the
// percentage, field 10 the expiry day first.
struct ExclusionGanancias
{
    double porcentaje = 0;
    QDate vencimiento;
    QString fechaTexto; // field 10 as the list writes it
};
// By CUIT key; the first line of a CUIT is the one that counts.
using ListaGanancias = QHash<QString, ExclusionGanancias>;
// Every line must read as the list writes it: a CUIT of 11 digits (with or without its
// hyphens), a percentage from 0 to 100 and an expiry that is a day of the calendar (or none);
// a line that does not, or any refusal, leaves the list empty, with the line's number in
// `fallo`. Only the CUITs `interesa` asks for are kept (every one without it).
Rechazo LeoListaGanancias(QIODevice &archivo, ListaGanancias &lista, Fallo &fallo,
                          const std::function<bool(const QString &clave)> &interesa = {},
                          const Progreso &progreso = {});

// ---- VAT withholding exclusions: records of 131 bytes sorted by CUIT, searched by halving.
struct ExclusionIva
{
    double porcentaje = 0;
    QDate vencimiento;
};
class ListaExclusionIva final
{
public:
    static constexpr qint64 kLargoRegistro = 131;
    // The device, open for reading, stays the caller's.
    explicit ListaExclusionIva(QIODevice &archivo);
    // The file length over 131, rounded to the nearest whole number.
    qint64 Registros() const { return m_registros; }
    // The exclusion of the key (11 digits); of a run of records of one CUIT the last one's.
    std::optional<ExclusionIva> Busco(const QString &clave);
    // The whole file read through once, a record at a time: the records that are no text, do
    // not end in CR LF (one cut short shifts every record after it), whose CUIT is not of 11
    // digits, whose percentage or second date do not read, or whose CUIT comes before the one
    // above it (the halving would miss the list's own taxpayers).
    LineasDanadas Reviso();

private:
    QByteArray registro(qint64 numero); // from 1
    // The records of the halving's first steps, which every search reads: kept once read, a
    // few thousand records, so that a run of searches reads the file only at its last steps.
    static constexpr int kPasosGuardados = 12;
    QHash<qint64, QByteArray> m_primerosPasos;
    QIODevice &m_archivo;
    qint64 m_registros = 0;
    // The file's own descriptor, when the device is a file.
    int m_descriptor = -1;
};

// ---- VAT withholding agents: ";" separated, a header line, the CUIT in the first field.
// Each CUIT of the lines after the header, trimmed, in the file's order, goes to `cadaCuit`
// once the header was taken, as its 11 digits; false from it stops the reading. A UTF-8 mark
// before the header, and double quotes around a field, are no part of the list's text. A line
// that is no text, or whose first field is no CUIT of 11 digits (with or without its hyphens),
// refuses the list with its number: the caller writes nothing of a refused list.
Rechazo LeoListaAgentes(QIODevice &archivo,
                        const std::function<bool(const QString &cuit)> &cadaCuit, Fallo &fallo,
                        const Progreso &progreso = {});

// ---- VAT withholding regime: "," separated, double quotes dropped; the first field the same
// on every line, the second the CUIT, the last one-character field the regime code and the
// field two before it the period (MM/YYYY).
struct LineaRegimen
{
    QString cuit;
    QString codigo;
    QDate vencimiento; // the period's last day
};
// Each line goes to `cadaLinea` as it is read (false from it stops the reading); a refusal can
// come after lines were given, so a caller that must write nothing of a refused list reads it
// once without `cadaLinea` first.
Rechazo LeoListaRegimenes(QIODevice &archivo,
                          const std::function<bool(const LineaRegimen &)> &cadaLinea, Fallo &fallo,
                          const Progreso &progreso = {});

} // namespace PadronesRetencion
