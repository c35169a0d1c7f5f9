#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// The operations on whole fund movements of the movements window, without the window: delete,
// multiple delete, annul, renumber, copy and reversal, with the checks of a movement's date
// and of movements written by other programs. Each routine takes the user's barred-operations
// text of the form "MF" and checks its position where the operation asks; questions and
// messages go through the platform's dialogs under the window's title. Every write runs in one
// transaction of the main connection, audited after its commit: a failure leaves every table
// as it was.
namespace OperacionesMovimientos {

inline const QString kTitulo = QStringLiteral("Movimientos de Fondos");

// A movement's key as the grid row or the header fields give it.
struct Clave
{
    QDate fecha;
    QString codigo, casa, numero, letra;
};
// The same movement: the date by the day, the texts trimmed.
bool MismaClave(const Clave &a, const Clave &b);
// Gives a header or line record (ClsMovfdosc, ClsMovfdosi) the movement's key.
template <class Registro> void PongoClave(Registro &r, const Clave &c)
{
    r.setFecha(c.fecha);
    r.setCODIGO(c.codigo);
    r.setCASA(c.casa);
    r.setNUMERO(c.numero);
    r.setLetra(c.letra);
}

enum class Resultado {
    Hecho,     // written and committed, audited
    Rechazado, // a check, a barred position or the user's answer stopped it (already said)
    Fallo,     // a write failed: rolled back, nothing changed
};

// The checks of a movement before it is touched: its date inside the company period (refused
// when position 5 is "N", else the event mail) and its origin (another origin than "MF" is
// refused under the company's control when position 6 is "S", else mailed and asked).
bool VerificoMovimiento(const Clave &c, const QString &opciones);
// Only the origin check, as copy and reversal ask.
bool VerificoOrigen(const Clave &c, const QString &opciones);

// Whether every stored line of the movement may be undone: a line on a values or card-coupon
// account needs its value, and a value the line brought in must still be in portfolio. The
// first line that may not says why and gives false.
bool VerificoRenglones(const Clave &c);
// The same check for one line on a values or card-coupon account: its value code, the value's
// branch and number and the line's direction ("E" it brought the value in, "S" took it out).
bool VerificoValor(const QString &codigo, const QString &sucursal, const QString &numero,
                   const QString &sentido);

// Delete ("E"): movement checks, position 2, the lines, the question; lines removed with their
// values undone and the header deleted.
Resultado Eliminar(const Clave &c, const QString &opciones);
// Multiple delete ("8"): position 7, the event mail, the checks of every movement (each shown
// first through `muestro`, when given), one question, then all of them in one transaction or
// none. An empty list does nothing (Rechazado).
Resultado EliminarVarios(const std::vector<Clave> &claves, const QString &opciones,
                         const std::function<void(const Clave &)> &muestro = {});
// Annul ("11"): movement checks, position 12, the lines, the question; the lines removed with
// their values undone, the header kept with "Movimiento Anulado el " and `hoy`.
Resultado Anular(const Clave &c, const QString &opciones, const QDate &hoy = QDate::currentDate());

// Before the header step of a renumbering ("7"): movement checks and position 4.
bool PuedoRenumerar(const Clave &c, const QString &opciones);
// Before the header step of a copy ("9") or a reversal ("10"): position 8 or 9, no line on a
// values or card-coupon account, the origin check.
bool PuedoCopiar(const Clave &c, const QString &opciones, bool reversion);

// The end of the header step, after the window's own steps (voucher code read, blank parts
// refused, branch and number zero-filled).
enum class Aceptacion {
    Hecha,      // written and committed, audited
    SinCambios, // "No se ha modificado."
    Existente,  // "Ya existe un Movimiento con esa numeración."
    Fallo,      // the counter or a write failed: rolled back, nothing written
};
// Gives the movement `anterior` the key `nueva`, its lines and values with it.
Aceptacion Renumerar(const Clave &anterior, const Clave &nueva);

// The balances of a movement's lines: debits minus credits in both currencies, the two totals.
struct Saldos
{
    double local = 0, extranjero = 0, debitos = 0, creditos = 0;
};
// Writes a new movement `nueva` with the lines of `origen`, each on the opposite side and its
// signed amounts negated for a reversal. When the number is still `numeroPropuesto`, the
// voucher code's counter is advanced first (not given back if the writes fail) and
// `numeroPropuesto` keeps the number. `saldos`, when given, gets the new movement's balances
// once it is committed.
Aceptacion Copiar(const Clave &origen, const Clave &nueva, bool reversion, QString &numeroPropuesto,
                  Saldos *saldos = nullptr);

// Advances the counter of a voucher kind and branch for the voucher code's slot, as a movement
// numbered with the proposed number does; false, after saying why, when no number could be
// taken. A code without counter (slot 0) or unknown has nothing to advance: true.
bool ActNumeracion(const QString &codigo, const QString &casa);

} // namespace OperacionesMovimientos
