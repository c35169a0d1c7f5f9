#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The automatic part of a bank account's reconciliation, without its window: the statement
// lines of one statement and the open book lines of the account are loaded into the work
// arrays, every book line whose reference and amount agree with all the statement lines of its
// reference is taken out with them (and stamped with the statement date when the run stamps),
// and so are book lines that cancel each other with the same reference. What is left in the
// arrays is what the statement and the books do not share.
namespace Conciliacion {

// The most lines of one reference that can stand against a book line.
inline constexpr int kMaximoGrupo = 399;

// The values of one run, filled by the window before it starts.
struct Corrida
{
    QString titulo;         // the option's caption: the title of the run's messages
    QString opcion;         // "1" to "5"
    QDate fechaExtracto;    // the statement reconciled
    QDate fechaContable;    // the book lines dated up to it are compared
    QString cuenta;         // the bank account, blank-padded to 12
    QString tipoCuenta;     // its TIPOCUENTA
    QString monedaCuenta;   // its CODMONEDA
    QString moneda;         // "L", or "E": the book amounts are then IMPEXTR
    int decimales = 2;      // every sum is rounded to them
    double saldoLibros = 0; // computed by the matching
    bool interrumpido = false;
    // Asked at every row read: lets pending window events run and answers whether the user
    // asked to stop meanwhile.
    std::function<bool()> interrumpo;
    // Stamps the matching left unwritten because another workstation had stamped the line
    // with another date meanwhile.
    int sellosRechazados = 0;

    // Whether the option stamps what it matches.
    bool Sella() const { return opcion == QLatin1String("4"); }
};

// Fills the account's values of the run (its type and currency, the run's currency and
// decimals) from PLANCTAS; false when the account is missing or not a bank account.
bool PreparoCuenta(Corrida &c);

// The matching of the statement of the run's date and account. The work arrays are dimensioned
// and left holding the unmatched lines in the order they were read. False when it ended
// interrupted (the user, or more lines than the arrays hold): `c.interrumpido` is then set.
// With option "4" every matched book line is stamped by itself, in its own transaction with
// its audit, so that the stamps made before an interruption stay.
bool ApareoMovimientos(Corrida &c);

// The movement the automatic update generates from the statement lines it left unmatched
// (those in RenglonesExtracto after the matching), as typed in the window: its code, branch
// and number; the movement is dated with the statement.
struct PedidoGeneracion
{
    QString codigo, casa, numero;
};
// What generates it, installed at start-up by the routines that book statement lines: told the
// run, the request and how to show the count of lines generated so far; false when it was
// interrupted or failed. While none is installed the window offers no generation.
using GeneradorMovimientos = std::function<bool(Corrida &c, const PedidoGeneracion &p,
                                                const std::function<void(int generados)> &cuento)>;
GeneradorMovimientos &Generador();

// A book line's key as the work arrays keep it: FECHA as YYYYMMDD, CODIGO, CASA, NUMERO, LETRA
// and RNG each blank-padded to its width; and its parts back, trimmed.
QString ClaveMovimiento(const QDate &fecha, const QString &codigo, const QString &casa,
                        const QString &numero, const QString &letra, const QString &rng);
struct PartesClave
{
    QDate fecha;
    QString codigo, casa, numero, letra, rng;
};
PartesClave PartesDe(const QString &clave);

// Writes the stamp `nueva` (an invalid date clears it) on the book line of that key while its
// stamp is still as read: empty when `abierta`, or the date `sellada`. `afectados` is 0 when
// another workstation changed it meanwhile. False when the statement failed (reported).
bool EscriboSello(const PartesClave &linea, const QDate &nueva, bool abierta, const QDate &sellada,
                  qint32 &afectados);

// The signed amounts compared: a book line counts positive when "D", a statement line (written
// from the bank's side) positive when "H".
double SignoLibros(const QString &dh, double importe);
double SignoExtracto(const QString &dh, double importe);

} // namespace Conciliacion
