#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

class ClsValor;

// The work of the values window, without the window: the where part of its list, the numbers
// it proposes, the checks before a value is saved, and the save, deletion and purge, each in
// one transaction with its audit row. Messages go through the platform's dialogs; the window
// shows the outcome and moves the focus.
namespace MantenimientoValores {

// What the list's boxes and dates ask for.
struct Filtros
{
    QDate desde, hasta;
    bool cartera = true, depositado = false, entregado = false;
    bool cheque = true, documento = true, tarjeta = true;
    bool porVencimiento = true; // due date instead of entry date
};
// " WHERE FVTO|FECHA BETWEEN ? AND ? AND CDE IN (?,?,?) AND CDT IN (?,?,?)" with its values; an
// unticked box binds "z", which no state or kind has.
void Condicion(const Filtros &filtros, QString &where, QVariantList &valores);

// The successor of a zero-filled number of the same width; empty, after a message titled as
// the asking window, when the text has no successor in its width (it is never wrapped to
// zeros) or is not a number.
QString Siguiente(const QString &numero, const QString &titulo = QStringLiteral("Valores"));

// A number proposed for a new value from the counter of its value code.
struct Propuesta
{
    QString numero;
    QString clave;           // the numbering row read; empty when there was none
    int casilla = 0;         // 1 to 9
    bool deContador = false; // the number comes from the row and is to be taken at "Continuar"
};
// Slot 0 proposes nothing; without a numbering row "00000001" is proposed and nothing is to be
// taken; a counter with no successor proposes nothing (after the message). The fund movement
// lines propose their value numbers with it too.
std::optional<Propuesta> Propongo(const QString &tipoNumeracion, int casilla,
                                  const QString &sucursal,
                                  const QString &titulo = QStringLiteral("Valores"));
// Writes the proposed number into its slot of the row as it stands now; false, after the save
// routine's message (a row changed meanwhile offers to try again), when it could not.
bool TomoNumero(const Propuesta &propuesta);

// The first state inconsistency of the value, as the message that says it; empty when none.
QString Inconsistencia(const ClsValor &valor);

enum class Grabacion {
    Grabado,
    SinEmision,     // "Fecha Emisión Inválida"
    SinVencimiento, // "Fecha Vencimiento Inválida"
    CuitRechazado,  // the user cancelled the check-digit warning
    Inconsistente,  // a state message was shown
    Fallo,          // the write failed and was rolled back (the record class said why)
    CambioAjeno,    // another workstation changed a column changed here too (the user told)
    Releer,         // the same, and the user asked to read the value again
};
// Checks and saves the value the object holds: `nuevo` inserts it, else the changed columns
// of the row it was read from are updated; then the audit row ("VA", "N" or "M").
Grabacion Grabar(ClsValor &valor, bool nuevo);

enum class Eliminacion { Eliminado, NoEnCartera, DeMovimiento, Inexistente, NoConfirmado, Fallo };
// Deletes a value entered by hand that is still in portfolio, after the question; the row is
// read again so that a value deposited meanwhile at another workstation is refused.
Eliminacion Eliminar(const QString &codigo, const QString &sucursal, const QString &numero);

enum class Depuracion { Depurado, NoConfirmado, Fallo };
// Deletes, after the question and the event mail, the values deposited or delivered within
// the dates, in one transaction; portfolio values are never touched.
Depuracion Depurar(const QDate &desde, const QDate &hasta);

} // namespace MantenimientoValores
