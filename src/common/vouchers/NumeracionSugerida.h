#pragma once

#include <QString>

#include <functional>

// The suggested number of a document about to be numbered: which numbering row ("SI091" + code
// + branch (4) + letter) a document code reads, the next number of one of its counters, and
// the raise of that counter to the number the user accepts. The numbering dialog shows what
// these give; nothing here needs a window.
namespace NumeracionSugerida {

// The largest number an eight-digit counter holds.
inline constexpr qint64 kUltimoNumero = 99999999;

// How the dialog treats one document code: its caption, which boxes it offers and whether a
// raise that meets another workstation's write is tried again without asking.
struct Disposicion
{
    enum class Caja { Deshabilitada, Habilitada, BloqueadaPorPedido };
    QString codigo; // the code whose rows are read ("ND"/"NC" become "FC" with single numbering)
    QString letra;  // the letter of the rows (delivery notes: the system's letter)
    QString titulo;
    Caja sucursal = Caja::Habilitada;
    Caja numero = Caja::Habilitada;
    bool rangoOfrecido = false; // "Hasta Número", for pre-printed invoices and notes
    bool reintentoSilencioso = false;
    bool usaPreset = false; // "CG", "CI": branch and number come from the request
};

// `impresa`: the program prints the numbers itself; `unica`: credit and debit notes share the
// invoices' sequence; `letraRemito`, `letraEmpresa`: the letters of the system's delivery notes
// and of the company.
Disposicion DisposicionDe(const QString &codigo, const QString &letra, bool impresa, bool unica,
                          const QString &letraRemito, const QString &letraEmpresa);
// The same on the company's settings, as the dialog treats the code.
Disposicion DisposicionDeLaEmpresa(const QString &codigo, const QString &letra);

// The branch as four digits: zero-padded, its last four characters.
QString CuatroCifras(const QString &sucursal);
// A number as eight digits; empty when it does not fit in eight.
QString OchoCifras(qint64 numero);

// What the suggestion found: the row (empty key when none is read: a supplier voucher with a
// preset and no row), its counter and the branch and number to show.
struct Sugerencia
{
    QString clave;
    QString funcion; // as stored, to tell whether another workstation wrote it meanwhile
    QString sucursal;
    QString numero; // eight digits; empty when the counter has reached its last number
    qint64 contador = 0;
};

// The key of the row that numbers the code, branch and letter as the dialog resolves them on
// the company's settings (DisposicionDeLaEmpresa, then each code's own rule), whether or not
// the row exists; nothing is written. Never empty: it resolves as the dialog does with no
// preset, so that an FP, CP, DP or RF without its own row (with or without the letter) answers
// the FP row. A voucher taken up again locks the row its number raised through it, whatever key
// its own pending row kept.
QString ClaveQueNumera(const QString &codigo, const QString &sucursal, const QString &letra);

// Finds the row of the code, branch and letter as each code resolves it and creates a missing
// one with an empty text; with `preset` ("CG", "CI", or the supplier vouchers without a row)
// branch and number come from it. The next number is the counter of `casilla` (1-9, others
// count as 1) plus one. False when the row could not be read or created (already reported).
bool Sugiero(const QString &codigo, const QString &sucursal, const QString &letra,
             const QString &preset, int casilla, Sugerencia &sugerencia);

enum class Elevacion {
    Elevado,   // the counter holds the value now
    SinCambio, // the counter already held the value or more
    Conflicto, // another workstation changed the row and the code asks instead of retrying
    Falla      // the row is gone or cannot be written
};

// Raises the counter of `casilla` to `valor` when it is lower, writing the row only while it
// still holds what the suggestion read. On a conflict the codes with silent retry read the row
// again and try against its new counter; the others answer Conflicto after the save routine's
// message, so that the dialog suggests again. `sugerencia` ends holding the row as last read.
Elevacion Elevo(Sugerencia &sugerencia, int casilla, qint64 valor, bool reintentoSilencioso);

// A number chosen in the numbering dialog and not taken yet: the branch and number shown, and
// the raise its taking makes against the row as the dialog read it.
struct Eleccion
{
    QString sucursal;      // four digits
    QString numero;        // eight digits
    Sugerencia sugerencia; // an empty key: no row, nothing to raise
    int casilla = 1;
    qint64 valor = 0; // the number, or the last one of the range
};

enum class Toma {
    Tomado,    // the counter raised and what holds the number written, committed
    Cambiado,  // another workstation raised the counter after the dialog read it (told)
    Duplicado, // `duplicado` found the number used (the caller tells it)
    Falla      // a statement failed (already reported)
};

// Takes a chosen number in one short transaction on the company connection, with no window
// open: raises the counter only while its row still holds what the dialog read, lets
// `duplicado` refuse a number already used and `escribo` write what holds the number, and
// commits. Anything else rolls back, so that no number is raised without what holds it; a
// counter raised meanwhile is told after the rollback. Rolled back, `eleccion` is left as the
// dialog chose it. The caller asks again on Cambiado and Duplicado, with the row read afresh.
Toma TomoNumero(Eleccion &eleccion, const std::function<bool()> &duplicado,
                const std::function<bool()> &escribo);

} // namespace NumeracionSugerida
