#pragma once

#include <QDate>
#include <QString>

#include <vector>

class ArregloLineas;

// The cash flow's other concepts: receipts and payments the database does not know (a loan to
// repay, a tax instalment), each with its date and amount, kept between runs in "CASH.DAT" of
// the company folder, one line per concept with a name: the concept, the date as typed and the
// amount with "." before its decimals (a blank before it when not negative), separated by
// commas. A field holding a comma or a quote goes between quotes, its quotes doubled; files
// written before that, unquoted, still read. Several workstations share the file: it is read and
// replaced under its lock, through a file beside it, in Windows-1252 with CR LF ends.
namespace ConceptosCashFlow {

// The rows the window edits, of three texts as typed: a row whose concept is blank is ignored
// everywhere.
inline constexpr int kFilas = 100;
enum Columna { kConcepto, kFecha, kImporte, kColumnas };

// A line of the file read back.
struct Concepto
{
    QString concepto;
    QString fecha; // "DD/MM/YYYY" or empty
    double importe = 0;
};

struct Lectura
{
    std::vector<Concepto> conceptos; // at most kFilas
    int danadas = 0;                 // lines skipped: no amount, a bad date
};

// "CASH.DAT" in the company folder.
QString Ruta();

// The file's contents for the rows with a concept, in table order, each amount read from its
// text under the regional settings.
QByteArray Armo(const ArregloLineas &tabla);
// The concepts of the file's contents; empty contents give none.
Lectura Interpreto(const QByteArray &contenido);

// The file read under its lock. A missing file, or one of 5 bytes or less (which is deleted),
// gives no concepts and no message; a lock not taken in time is reported under `titulo`.
Lectura Leo(const QString &ruta, const QString &titulo);
// The file replaced with the table's concepts under its lock. When it cannot be written the
// error is shown ("Abrir Archivo") and the old file stays as it was: false.
bool Grabo(const QString &ruta, const ArregloLineas &tabla, const QString &titulo);

// The table of kFilas rows from what was read: the amount as the grid shows it, with the
// regional decimal mark; the other rows empty.
void LlenoTabla(const Lectura &lectura, ArregloLineas &tabla);
// The date of a concept: the typed date, null when blank or invalid.
QDate Fecha(const Concepto &c);

} // namespace ConceptosCashFlow
