#pragma once

#include "ArchivoDeFilas.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

struct RegistroListado;

// The load of inventory counts from a file made outside the program (a data collector, a
// spreadsheet): one count per line, added where the article, deposit, dispatch and lot has none
// and updated where it has one, each as the window allows. A workbook (.xls or .xlsx) is read
// from its first sheet, any other file as comma-separated text whose fields may be quoted. With
// sizes in use a line carries the fifteen size quantities (after the units and packages columns,
// which are not read, in a workbook; in their place in a text file) and the units are their sum;
// without sizes it carries units and packages. A line that cannot be loaded (an unknown article,
// bar code or deposit, a date or a quantity that does not read) is put to the user, who may skip
// it or stop the load. The whole load is one transaction: it stands only when every line was
// loaded or skipped.
namespace AltaAutomaticaInventario {

inline const QString kTitulo = QStringLiteral("Alta Automática de Toma de Inventario");

struct Pedido
{
    QString archivo;
    // A deposit that every line takes; empty, each line's own.
    QString deposito;
    // A date that every line takes; invalid, each line's own.
    QDate fecha;
    bool codigoDeBarras = false;
    bool ultimoDespacho = false;
    bool agregoNuevos = false;
    bool actualizo = false;
};

// The fields of a line as the file gives them, in the order of a text file's: article, deposit,
// dispatch, lot, date and the quantities.
using Linea = QList<QVariant>;

// The lines of the chosen file, one at a time: a workbook's first sheet as the workbook reader
// gives it, any other file as comma-separated text read as it goes, so that a text file of any
// size takes the memory of one line.
class ArchivoDeConteos final
{
public:
    // False, with the reason, when the file cannot be opened or is no workbook. `talles`: the
    // sheet's columns are the fifteen sizes after the units and packages, which are not read.
    bool Abro(const QString &ruta, bool talles, QString &error);
    // The next line; false at the end, or on a failure (with the reason in `error`).
    bool Siguiente(Linea &linea, QString &error);
    // How far the reading went, over its whole: a sheet's rows, a text file's bytes.
    qint64 Hecho() const;
    qint64 Total() const;
    bool EsLibro() const { return m_filas.EsLibro(); }
    // Why the text's line last given does not read (it then has no fields); empty when it does.
    QString Rechazo() const { return m_filas.Rechazo(); }
    // The line of the text, or the row of the sheet, last given, from 1.
    qint64 NumeroDeLinea() const { return m_filas.Linea(); }

private:
    bool m_talles = false;
    ArchivoDeFilas m_filas;
};

// A date as the files write it: day first, with or without "/" between its parts, the year in
// four digits or two, or a date cell. Invalid when it does not read as a day of the calendar.
QDate FechaDeArchivo(const QVariant &valor);

struct Avance
{
    // The line in progress and how far the file was read (ArchivoDeConteos::Hecho, Total).
    std::function<void(const QString &linea, qint64 hecho, qint64 total)> linea;
    std::function<bool()> cancelacionPedida;
};

struct Resultado
{
    bool terminado = false;
    int altas = 0;
    int modificados = 0;
};

// The run; `listado`, when the news are listed, is the output already opened, and the run ends
// it. The user is told how it ended. The file is read through before anything is written: a line
// that does not read, or whose fields are too few or too many, or whose date (when the window
// gives none) or quantities do not read as theirs, refuses the whole file, every such line named
// with why.
Resultado ProcesoAlta(const Pedido &pedido, RegistroListado *listado, const Avance &avance = {});

} // namespace AltaAutomaticaInventario
