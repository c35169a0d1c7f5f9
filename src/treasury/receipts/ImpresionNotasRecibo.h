#pragma once

#include "PosteoRecibo.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ClsCtaclicomp;
class ClsCtacli;

// The notes a posted receipt generated, printed after its commit: first the exchange-difference
// notes, then the discount notes, each as a customer voucher of its own code laid out by the
// copies of its kind, with the legend typed once per kind as its body. An electronic note is
// authorised before it prints and its code is stored on it at once, in a transaction of its
// own, so that nothing authorised is lost and a reprint never asks again; a note on pre-printed
// forms takes the form's number from the user; once the user confirms the print, one
// transaction per note stores its number, legend and control code and removes its control row.
namespace ImpresionNotasRecibo {

struct Servicios
{
    // The legend dialog for a kind of note, with its code's description and how many lines:
    // the lines accepted, nothing when cancelled.
    std::function<std::optional<QStringList>(const QString &descripcion, int lineas)> PidoLeyenda;
    // The pre-printed form's number of a note (code, kind, letter, branch proposed): branch and
    // number (12 characters), nothing when cancelled.
    std::function<std::optional<QString>(const QString &codigo, const QString &tipo,
                                         const QString &letra, const QString &sucursal)>
        PidoNumero;
    // Run inside each note's completing transaction with the note's code and internal number;
    // false rolls it back.
    std::function<bool(const QString &codigo, const QString &interno)> AlCompletar;
};

// The authorisation of one note, as its print shows it.
struct Autorizacion
{
    QString cai, motivo;
    QDate vencimiento;
};

// The authorisation code of an electronic note (the export service for letters "E" and "Z"),
// stored with its expiry on the note's row as soon as it is obtained; a note that already holds
// one answers it without asking. False when the service refused or did not answer: the note
// stays posted without a code, to be asked again later.
bool ObtenerCAE(const ReciboAceptado &r, ClsCtaclicomp &nota, const ClsCtacli &aplicacion,
                Autorizacion &autorizacion);

// The exchange-difference notes of the receipt, credit notes first. True when the run stopped
// at a note whose authorisation was not obtained or whose listing was cancelled: what is left
// is to be printed later.
bool ImpresionNCND(ReciboAceptado &r, const Servicios &servicios);
// The discount notes of the receipt: those its posting numbered with a printed code. True as
// above.
bool ImpresionNC(ReciboAceptado &r, const Servicios &servicios);
// Both, in that order; true when either left notes to print later.
bool Impresion(ReciboAceptado &r, const Servicios &servicios);

// Whether the receipt has a note left to print: an exchange-difference note or a discount note
// of a printed code not yet completed.
bool QuedanNotas(const ReciboAceptado &r);

} // namespace ImpresionNotasRecibo
