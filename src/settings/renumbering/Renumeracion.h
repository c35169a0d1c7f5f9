#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

// The renumbering of a master code (article, customer, supplier, serial number) and of a
// customer voucher across the company database, apart from their windows. Every statement of a
// renumbering and its log row run in one transaction on every engine: a failure anywhere leaves
// every reference as it was. Old and new codes reach the statements as bound values; the log
// keeps each statement with its values written in.
namespace Renumeracion {

// One statement of a code's list: the column of the table that holds the code, the extra
// condition on the rows (our own text, never a value), and the installation it is limited to.
struct Columna
{
    QString tabla;
    QString columna;
    QString condicion;
    QString instalacion;
};

// The kinds: "A" article, "C" customer, "P" supplier, "NS" serial number.
bool TipoValido(const QString &tipo);
// The statements of the kind, in order, before the installation's limits are applied.
const std::vector<Columna> &Lista(const QString &tipo);
// The label, caption, notification code and master table of the kind.
QString Etiqueta(const QString &tipo);
QString Titulo(const QString &tipo);
// The most characters a new code of the kind may have: its master's code column as the schema
// describes it (the owning folder's width), the kind's own where none does; 0 for no kind.
int Largo(const QString &tipo);

// A statement with its bound values, and the same as the log keeps it. `unRegistro`: it writes
// one record that must be there (found by its key), so that finding none fails the run.
struct Sentencia
{
    QString texto;
    QVariantList valores;
    QString registro;
    bool unRegistro = false;
};

// The statements that renumber the code, in order, for the open company's installation.
// `articulo` is the serial number's article.
std::vector<Sentencia> SentenciasCodigo(const QString &tipo, const QString &actual,
                                        const QString &nuevo, const QString &articulo);

// True when the new code is used already (the new code equal to the current one included).
bool CodigoUsado(const QString &tipo, const QString &nuevo, const QString &articulo);
// The same, telling the user "Ya existe el <label> <code>." when it is.
bool AvisoCodigoUsado(const QString &tipo, const QString &nuevo, const QString &articulo);

// The outcome of a renumbering: committed; rolled back, so that nothing of it stays; or
// refused before anything ran (a code or voucher number already used).
enum class Resultado { Terminado, Cancelado, Rechazado };

// Runs a renumbering's statements in one transaction, each successful one logged in RENUMERAR
// when `conRegistro`; the first failure (shown by the execute wrapper under the title, or a
// record of its own no longer there: "El registro ya no existe") rolls back everything. `progreso`
// hears each table before its statement runs. `libre`, when given, runs first inside the
// transaction, whose begin holds the database on SQLite: false (it has told the user why)
// refuses the run before any statement.
Resultado Ejecuto(const std::vector<Sentencia> &sentencias, const QString &titulo, bool conRegistro,
                  const std::function<void(const QString &)> &progreso = {},
                  const std::function<bool()> &libre = {});

// The whole renumbering of a code: the new code checked free inside its transaction, the
// tables where it is looked for held (refused with "Ya existe ..." when it is used), the
// statements, then, only after the commit, the notification mail and the image files renamed.
Resultado RenumeroCodigo(const QString &tipo, const QString &actual, const QString &nuevo,
                         const QString &articulo,
                         const std::function<void(const QString &)> &progreso = {});

// Logs one statement in RENUMERAR (an empty one logs nothing): true when it was written.
bool Renumeraciones(const QString &sentencia);

// Gives the image files of a code (kind prefix "A", "C", "P" or "SR", the code, ".", any
// extension) the new code in their names, inside the images folder; a code that could lead
// out of the folder renames nothing. Stops at the first file that cannot be renamed.
void RenumeraImagen(const QString &tipo, const QString &anterior, const QString &nuevo);

// The voucher renumbering's request, as the customer account window fills it.
struct Comprobante
{
    QString cliente;
    QString actual; // internal number, 12 characters
    QString codigo;
    QString letra;
    QString clienteReal; // the customer of the serial numbers delivered
    QString tipo;        // the voucher kind of the duplicate checks
    QDate fecha;
};

// Branch and number padded with zeros to 4 and 8 digits.
QString Sucursal(const QString &texto);
QString Numero(const QString &texto);

// The statements that give the voucher the new internal number, in order.
std::vector<Sentencia> SentenciasComprobante(const Comprobante &c, const QString &nuevo,
                                             bool historialSerie);

// The new number checked against the duplicate routines (their message shown) inside the
// transaction that renumbers the voucher, the tables where they look held, and, when free, the
// voucher renumbered. Nothing runs for a number "00000000".
Resultado RenumeroComprobante(const Comprobante &c, const QString &sucursal, const QString &numero);

// The tables and columns that the renumberings rewrite, added to the schema.
void RegistroTablas();

} // namespace Renumeracion
