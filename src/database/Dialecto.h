#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

// The SQL dialects of the engines the program speaks to. Statements are written once, in the
// Jet dialect with "%" as the LIKE wildcard, and rewritten here for the engine they run on;
// literals are built here so that they fit it. Every function is a pure text function.
namespace Dialecto {

// The engine name as the program compares it: trimmed and upper-cased.
QString Motor(const QString &tipoDeBase);

// Rewrites LEFT$(, MID$(, RIGHT$(, UCASE(, ROUND( and " AS " for the engine. What a quoted
// literal holds is never rewritten.
QString ConvertirSQL(const QString &tipoDeBase, const QString &sentencia);

// Whether ConvertirSQL gives the statement back as it is on the engine (as Motor names it): it
// holds no mark that the engine's rules rewrite (a "$(", "UCASE(", and "ROUND(" or " AS " only
// where they are rewritten). A look through the text, literals included, that costs less than
// hashing it; a mark inside a literal only sends the text to ConvertirSQL.
bool SinNadaQueConvertir(QStringView sentencia, const QString &motor);

// The statement with its "?" placeholders numbered "$1", "$2", ... in order (a "?" inside a
// quoted literal is text); cantidad receives how many there are.
QString MarcadoresNumerados(const QString &sentencia, int &cantidad);

// A LIKE pattern for the texts that begin with the prefix: its "%", "_" and "!" stand for
// themselves, escaped with "!", which the statement names after the pattern (kEscapeLike).
QString PrefijoLike(const QString &prefijo);
inline constexpr const char *kEscapeLike = " ESCAPE '!'";
// The condition that the case-blind text column (as the schema gives them) begins with the
// prefix, its values appended to `valores`. On SQLite and PostgreSQL, a range of the column's
// own order too, from the prefix to the prefix with its last character raised, which the
// column's index answers: SQLite compiles a LIKE of a bound pattern again at every run, and
// PostgreSQL reads every row of the table for a LIKE on its case-blind type. SQLite's range finds
// just the texts its LIKE finds (both blind to the case of ASCII letters alone); PostgreSQL, which
// lowers every letter for the range, still takes the LIKE among them. A prefix that ends in no
// ASCII character, and the other engines, take the LIKE alone.
QString EmpiezaCon(const QString &tipoDeBase, const QString &columna, const QString &prefijo,
                   QVariantList &valores);

// The clause that reads a slice of a statement's rows, with "?" for its two values, and those
// values for the rows from `desde` (from 0) on, at most `cantidad` of them, in the clause's
// order: LIMIT and OFFSET, or OFFSET ... FETCH on the engines that speak the standard form.
QString Paginado(const QString &tipoDeBase);
// The column that tells apart any two rows of a table of the engine, key or none (SQLite's
// rowid, PostgreSQL's ctid); empty on the engines that have none a statement can order by.
QString IdentidadDeFila(const QString &tipoDeBase);
QList<QVariant> ValoresPaginado(const QString &tipoDeBase, int desde, int cantidad);
// The year (`mes` false) or the month number of a date column, as a whole number: YEAR() and
// MONTH() where the engine has them, taken from the date's parts on SQLite and PostgreSQL.
QString ParteFecha(const QString &tipoDeBase, const QString &columna, bool mes);
// What a read inside a transaction adds to hold the rows it reads until the transaction ends,
// so that no other workstation changes them between the read and the writes computed from it:
// " FOR UPDATE" on PostgreSQL; nothing on SQLite, whose transaction holds the whole database
// from its begin.
QString Bloqueando(const QString &tipoDeBase);
// The statement that holds whole tables against other workstations' writes (their reads go on)
// until the transaction ends, for a check that must find a value absent, which no row lock can
// hold: "LOCK TABLE ... IN SHARE ROW EXCLUSIVE MODE" on PostgreSQL; nothing on SQLite, whose
// transaction holds the whole database from its begin.
QString BloqueoDeTablas(const QString &tipoDeBase, const QStringList &tablas);
// The statement that keeps the planner off nested loops for the transaction's next statements
// (`permitidos` false) and the one that gives them back, around a join whose inner table has no
// index on the columns it is joined by: planned on statistics gathered before a big load (the
// table seen empty, or all its rows dated later), a nested loop reads that table whole again
// for each row of the other, where a hash or merge join passes over each once whatever the
// statistics say. "SET LOCAL enable_nestloop" on PostgreSQL; nothing on the other engines.
QString BuclesAnidados(const QString &tipoDeBase, bool permitidos);
// The DAO wildcards ("*" for "%") next to the quotes of LIKE patterns, on a Jet database
// reached through DAO; every other case comes back unchanged.
QString ConvertirComodines(const QString &tipoDeBase, int engine, const QString &wildCard,
                           const QString &sentencia);
// Whether ConvertirComodines rewrites anything for such a database and wildcard.
bool ConvierteComodines(const QString &tipoDeBase, int engine, const QString &wildCard);

// Whether text literals must double their backslashes: MySQL always, PostgreSQL only when the
// server reads backslashes as escapes (standard_conforming_strings off).
bool DuplicaBarras(const QString &tipoDeBase, bool servidorEscapaBarras);

// The text without its trailing blanks (the blanks every literal drops).
QString SinBlancosFinales(const QString &texto);

// A key as the engines compare it: blind to the case of the ASCII letters alone (SQLite's
// NOCASE, PostgreSQL's case-blind text under the "C" collation), so that rows kept by their key
// answer a key in another case as the database would.
QString SinCaso(QString clave);

// A number as statements write it: "." as decimal mark, no thousands marks, a blank in place
// of the sign when not negative; single-precision values with their seven digits.
QString NumeroSql(double valor, bool simple = false);

// A text literal between apostrophes, or "NULL" for a text that is empty once its trailing
// blanks are gone. NUL characters and character 255 become blanks.
QString Comillas(const QString &texto, bool duplicarBarras);

// The text literal of a text exactly as it is, trailing blanks included (for comparing key
// prefixes); NUL characters become blanks as in every literal.
QString ComillasExactas(const QString &texto, bool duplicarBarras);

// The value written with a date pattern: DD day, MM month (minutes after "HH:"), YYYY year,
// HH hour 00-23, SS seconds; every other character unchanged.
QString FormatoConPatron(const QDateTime &valor, const QString &patron);

// The literal of a date or date-time by a non-empty format: "TO_DATE", "TS" or a pattern
// written between the delimiters. Empty or zero values are the caller's to handle.
QString LiteralFecha(const QDateTime &valor, bool conHora, const QString &formato,
                     const QString &delimitador);

// The platform's day numbers: day 0 is 30 December 1899, the time of day is the fraction.
double NumeroSerial(const QDateTime &valor);
QDateTime DesdeNumeroSerial(double numero);

// Joins two to four SQL expressions: CONCAT( on MySQL and DB2, the operator elsewhere (with a
// blank on each side when conBlancos).
QString Concatenar(const QString &tipoDeBase, const QString &operador, const QString &a,
                   const QString &b, const QString &c, const QString &d, bool conBlancos);

// The generated-key column and value for an INSERT: sequences on Oracle, generators on
// Interbase, nothing where the engine fills the column itself.
QString AutonumericoInsert(const QString &tipoDeBase, const QString &campo);
QString AutonumericoValue(const QString &tipoDeBase, const QString &tabla, const QString &campo);

// An amount brought to a number of decimals, halves away from zero, in double precision.
double Redondear(double importe, int decimales);

} // namespace Dialecto
