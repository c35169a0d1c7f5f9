#pragma once

#include <QDate>
#include <QString>

#include <functional>

struct RegistroListado;

// The funds reports that the users define in the coded table (rows "SIRE1" + report + line):
// numbered lines of up to 20 value columns, each gathering the movements of the period by account,
// cost centre or business area under wildcard masks, their balances and their months, totals
// over ranges of lines and lines taken from other reports. Printed in groups of columns that fit
// the printer, and written to the report file of the company folder for use outside the program.
namespace ReportesFondos {

enum class Cifras { Valores, Porcentajes, Ambas };

struct Pedido
{
    // The text of the listing's item, which titles the run and its messages.
    QString item;
    // The report's code, up to 2 characters.
    QString reporte;
    // A null date is an open bound: an open lower bound starts every balance at 0.
    QDate desde, hasta;
    bool imprimo = true;
    bool grabo = false;
    Cifras cifras = Cifras::Valores;
    // The run's line width (80, 132 on a long carriage, 77 on the screen): 5 value columns a
    // group up to 80, 10 above.
    int ancho = 80;
    int decimales = 2;
    // Told the line being evaluated and the report's last line.
    std::function<void(int, int)> avance = {};
};

// The report file of the company open.
QString Archivo();

// Evaluates the report and prints it on the opened output (when `imprimo`) and writes the report
// file (when `grabo`); `cancelo` is asked before each row read. A report that is missing, not a
// funds report, numbers a line above 500 or takes lines from a report already being evaluated
// is refused with "Reporte Inválido.". The output is kept when the run ended and printed
// something; the file is replaced only by a run that ended, an interrupted one leaving the
// previous file. True when the run ended, neither refused nor interrupted.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ReportesFondos
