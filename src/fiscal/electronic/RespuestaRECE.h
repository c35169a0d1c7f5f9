#pragma once

#include "RegistroRespuestaRECE.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class ClsCtaclicomp;

// The tax authority's answer to a monthly request file (its name begins "F136_"): the accepted
// vouchers take their authorisation code and its due date, and the rejected ones are listed
// with their reasons.
namespace RespuestaRECE {

// The service-invoice table of two installations, which the window updates.
void RegistroTablas();

std::vector<Rechazado> Rechazados(const QStringList &lineas);
// The rejected records of the file, read a line at a time; false after the message when it
// cannot be opened.
bool Rechazados(const QString &ruta, std::vector<Rechazado> &rechazados);

// The customer voucher of a type, number and issue date: its customer and code.
struct Encontrado
{
    QString cliente;
    QString codigo;
    QString funcion; // the voucher code's row
};
std::optional<Encontrado> BuscoComprobante(const QString &tipo, const QString &numero,
                                           const QDate &emision);

// Which vouchers a run may touch: the window's mode ("A" invoicing, "C" account vouchers, "S"
// services), and the customers whose coded vouchers are done again (or all of them).
struct Opciones
{
    QString modo = QStringLiteral("A");
    QStringList reproceso;
    bool reprocesarTodos = false;
};

struct Resultado
{
    int leidos = 0;
    int actualizados = 0;
    bool cancelado = false;
};

// Prints an authorised voucher with the answer that authorised it and its service invoice (-1
// when none, as `BuscarIdServicio` answers); false when the output failed or was given up. The
// voucher holds what the run read of it: its key, letter, number, customer, order, the
// authorisation code with its due date, and both currencies.
using Impresion = std::function<bool(const ClsCtaclicomp &comprobante, const Aceptado &aceptado,
                                     qint64 facturaServicio)>;

// Installations "PYLO" and "DRUV" keep their service invoices in FC, which holds the code too:
// the invoice of a customer voucher, -1 when none (and always in mode "A").
qint64 BuscarIdServicio(const ClsCtaclicomp &comprobante, const QString &modo);

// Processes the file's accepted vouchers in file order. Each voucher done has its code and due
// date written and committed before it is printed, so that a print given up never leaves an
// authorised voucher without its code for the next request file to ask again. `cancelo` is asked
// before each line whether the user stopped the run.
// `estado` hears what the run is doing with each voucher.
void Proceso(const QStringList &lineas, const Opciones &opciones, const Impresion &imprimo,
             const std::function<bool()> &cancelo, Resultado &resultado,
             const std::function<void(const QString &)> &estado = {});
// The same over the file, read a line at a time twice: first through, every line checked, then
// processed. A file with a damaged line is not processed (nothing is written nor printed): the
// lines are named with why and the run ends cancelled. `lineas` hears the file's line count
// before the second reading, for the progress; false after the message when the file cannot be
// opened (the run then ends cancelled too).
bool ProcesoArchivo(const QString &ruta, const Opciones &opciones, const Impresion &imprimo,
                    const std::function<bool()> &cancelo, Resultado &resultado,
                    const std::function<void(const QString &)> &estado = {},
                    const std::function<void(qint64 lineas)> &lineas = {});

} // namespace RespuestaRECE
