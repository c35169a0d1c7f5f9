#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The fiscal printer's own processes outside any voucher, as the closing window runs them:
// the status query, the daily closings, cancelling or closing a voucher left open, the audit
// reports and the deactivation of the fiscal memory. Every run opens and releases the port.
namespace CierreFiscal {

struct Opcion
{
    QString valor;
    QString texto;
};

// The processes a user may run: each unless the user's barred options for "IF" hold "S" at its
// position; the deactivation only to "SUPER".
QList<Opcion> ProcesosOfrecidos(const QString &bloqueos, const QString &usuario);
// The fiscal logical printers enabled here: code, a blank and the first 30 characters of the
// description; the code as value.
QList<Opcion> ImpresorasFiscales();

// The deactivation password, kept only as a verifier in the installation settings
// ("Fiscal/ClaveBaja"); a typed value counts by its number, so leading zeros do not matter.
enum class Clave { Aceptada, Errada, SinDefinir };
Clave ControloClaveBaja(const QString &tecleada);
// The verifier to keep for a password; empty for one that is not a number above zero of seven
// digits at most.
QString VerificadorClaveBaja(const QString &clave);
// The supervisor sets the password: its verifier replaces the one kept. Invalida when it is not
// such a number, SinGrabar when the installation's settings cannot be written; the password
// kept before stays in both cases.
enum class ClaveNueva { Grabada, Invalida, SinGrabar };
ClaveNueva GraboClaveBaja(const QString &clave);

struct Pedido
{
    QString impresora; // logical printer code
    QString proceso;   // "00" to "07"
    QString texto;     // the process as shown, for the log
    QDate desde;
    QDate hasta;
    QString desdeZ;
    QString hastaZ;
};

// Runs the process on the printer and answers the lines of its result; `corrido` tells
// whether a command was reached (then the run is in the error log).
QStringList EjecutoProceso(const Pedido &pedido, bool &corrido);

} // namespace CierreFiscal
