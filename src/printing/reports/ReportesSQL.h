#pragma once

#include "FilasHijas.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// The SQL reports apart from their window: a report is a title and up to 21 lines, each a
// concept and one or two statements whose single values are shown side by side for a period;
// its rows live in REPORTESSQL, one per line, under their owner and number.
namespace ReportesSQL {

inline constexpr int kLineas = 21;
inline constexpr int kLargoConcepto = 40;

// The table's description, registered by the folders whose programs open the reports.
void RegistroTablas();

struct Linea
{
    QString concepto;
    QString sql1;
    QString sql2;
};

struct Reporte
{
    QString usuario;
    int numero = 0; // 0 for a report not saved yet
    QString titulo;
    std::array<Linea, kLineas> lineas{};
    int cantidad = 0; // lines in use
    // The report's rows as they were read (none for a report not saved yet): its save and its
    // deletion go by them, so that another workstation's change meanwhile is never undone.
    QList<FilasHijas::Fila> leidas{};
};

// Reads the report; false when it has no rows (or the read failed, reported).
bool Leo(const QString &usuario, int numero, Reporte &reporte);
// Saves the report in one transaction: a new one (number 0) takes its owner's highest number + 1,
// held against another workstation's new report meanwhile; of a saved one only the rows that
// differ from those read are written. Lines with a blank concept are left out and the others
// numbered without gaps. A row another workstation changed meanwhile that this save writes too,
// or a report it deleted, refuses the save: the user is told and asked whether to read it again
// (`releer`). False when refused or a statement failed (reported), with nothing written.
bool Grabo(Reporte &reporte, bool *releer = nullptr);
// Deletes the report as it was read, whole or not at all: gone meanwhile it is told
// (Inexistente), changed or grown meanwhile the deletion is refused as a save is.
bool Elimino(const Reporte &reporte);
// "Reporte SQL 3 del Usuario ANA Inexistente."
QString Inexistente(const QString &usuario, int numero);

// Whether a statement is run: it is not empty and does not begin with ";".
bool SeEjecuta(const QString &sentencia);

// The value of one statement for the period: a predefined sentence named by its caption runs
// that sentence's statement; the wildcards are replaced; the statement runs read-only and
// rolled back, so that a statement that would write fails. Its first column as a number (0 for
// null); nothing when it gives no row or names no sentence; a failure leaves `error` set.
std::optional<double> Ejecuto(const QString &sentencia, const QDate &desde, const QDate &hasta,
                              int decimales, QString &error);

} // namespace ReportesSQL
