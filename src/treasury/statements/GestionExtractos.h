#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class ClsExtractc;
class ClsExtracti;

// The work behind the bank statements window: the account a statement is kept for, its
// balance, the operations on a whole statement (new, accept, delete, renumber, purge) and those
// on one line, each write in a real transaction of its own and audited once it is committed.
// The messages are the window's, titled "Extractos" unless said otherwise.
namespace GestionExtractos {

inline const QString kTitulo = QStringLiteral("Extractos");

// Whether the date lies in the funds period of the general data.
bool EnPeriodo(const QDate &fecha);

// The bank account a statement is entered for (trimmed in place): the decimals its line
// amounts take (the local amount decimals for an account in local currency, else 2); nothing,
// after the message that says why, when it is missing, unknown, not postable (emptied) or not
// a bank account. Encontrado tells the same.
std::optional<int> ControloCuenta(QString &cuenta);

// The difference of a statement: the previous balance less the current one, each line's
// amount then added for a debit and taken for a credit, rounded to the amount decimals after
// every line; 0 when the statement balances.
struct Linea
{
    QString dh;
    double importe = 0;
};
double Diferencia(double anterior, double actual, const std::vector<Linea> &lineas);
// The lines of a statement in the order of its number.
std::vector<Linea> LineasDe(const QDate &fecha, const QString &cuenta);
// A line's amount entering (or leaving) the difference, rounded as above.
double MuevoDiferencia(double diferencia, const Linea &linea, bool entra);

enum class Resultado { Hecho, Rechazado, Fallo };

// A new statement, written at once with zero balances and the text "PROCESO DE ALTA";
// Rechazado after "Ya existe un Extracto con esos datos" when there is one.
Resultado Creo(const QDate &fecha, const QString &cuenta);

// Writes the header as the window left it (the record read, its values set from the fields)
// in one save that refuses another workstation's change; audited under the mode ("N", "M",
// "U" for a renumbering). Rechazado while the statement does not balance ("El Extracto No
// Balancea"), or when another workstation changed it (the user has been told).
Resultado Acepto(ClsExtractc &cabeza, double diferencia, const QString &modo);

// The whole statement, lines and header; audited on success only.
bool Borro(const QDate &fecha, const QString &cuenta);

// The statement moved to the new date or account: Rechazado after "No se ha modificado" for
// the same key and after "Ya existe un Extracto con esos datos" onto another statement.
Resultado Renumero(const QDate &fechaAnterior, const QString &cuentaAnterior, const QDate &fecha,
                   const QString &cuenta);

// Every statement dated from `desde` to `hasta`, of every account, after the user's
// confirmation: refused when the user is barred from purging (position 5 of `bloqueos`) and,
// "Fecha Fuera de Rango", unless both dates lie in the funds period. The notice of the event
// goes once the purge is committed.
Resultado Depuro(const QDate &desde, const QDate &hasta, const QString &bloqueos);

// The number a new line of the statement proposes: the highest one's next, "0001" for none.
QString ProximoRenglon(const QDate &fecha, const QString &cuenta);
// A line number typed, zero-padded on the left to its four digits.
QString RenglonConCeros(const QString &numero);

// What a statement code of the account says of its lines (family 71 of the coded table).
struct CodigoExtracto
{
    QString definicion; // the first 25 characters of the row text
    QString codigoContable;
    QString dh;
    int digitos = 0; // significant digits of the voucher number; 0: no number
};
std::optional<CodigoExtracto> LeoCodigoExtracto(const QString &cuenta, const QString &codigo);
// The voucher number typed as the code takes it: none for 0 digits, else its last `digitos`
// (from 3) zero-padded on the left to 8.
QString NumeroComprobante(const QString &numero, int digitos);

// Writes a line ("I" new, "U" changed) in a transaction of its own and audits it with the
// details given ("*" for a line keyed, none for one imported); a new line whose number another
// workstation took meanwhile is refused, "El renglón ya existe".
bool GraboRenglon(ClsExtracti &renglon, const QString &opcion,
                  const QString &detalles = QStringLiteral("*"));
// Deletes a line, audited once it is gone.
bool EliminoRenglon(const QDate &fecha, const QString &cuenta, const QString &rng);

} // namespace GestionExtractos
