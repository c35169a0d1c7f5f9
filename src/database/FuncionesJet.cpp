/*
 * Gives an SQLite connection the Jet functions, written as callbacks, and a LIKE with DAO
 * wildcards. Registro and RegistroLikeDao get the handle from ManejadorSqlite and pass each
 * callback to registro; SQLite then calls it while running statements. Callbacks read arguments
 * and set results through the function table of apiSqlite, so the handle has to be obtained first.
 * The matcher behind CoincideDao needs no connection.
 */
#include "FuncionesJet.h"
#include "ManejadorSqlite.h"

#include <QDateTime>
#include <QString>

#include <cmath>

namespace FuncionesJet {

namespace {

// Called only once the functions are registered, which took the library's functions first.
const FuncionesSqlite &apiSqlite()
{
    return *FuncionesDeSqlite();
}

QString textoDelValor(sqlite3_value *v)
{
    // value_text comes before value_bytes because it may convert the value to UTF-8, and the count
    // must be that of the converted text. A number thus arrives as its text form.
    const auto *t = reinterpret_cast<const char *>(apiSqlite().value_text(v));
    return t == nullptr ? QString() : QString::fromUtf8(t, apiSqlite().value_bytes(v));
}

void devuelvoTexto(sqlite3_context *ctx, const QString &s)
{
    const QByteArray utf8 = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, which is needed because utf8
    // is destroyed on return.
    apiSqlite().result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

bool esNulo(sqlite3_value *v)
{
    return apiSqlite().value_type(v) == SQLITE_NULL;
}

// Every Jet string function answers NULL for a NULL argument.
template <typename F> void funcionTexto(sqlite3_context *ctx, int argc, sqlite3_value **argv, F &&f)
{
    // All arguments are checked before f runs, so the lambdas can read argv without testing for
    // NULL; a NULL length also gives NULL.
    for (int i = 0; i < argc; ++i)
        if (esNulo(argv[i])) {
            apiSqlite().result_null(ctx);
            return;
        }
    devuelvoTexto(ctx, f());
}

void left(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    funcionTexto(ctx, argc, argv,
                 [&] { return textoDelValor(argv[0]).left(apiSqlite().value_int(argv[1])); });
}

void right(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    funcionTexto(ctx, argc, argv,
                 [&] { return textoDelValor(argv[0]).right(apiSqlite().value_int(argv[1])); });
}

void mid(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    funcionTexto(ctx, argc, argv, [&] {
        // Positions count from 1, and anything lower is taken as 1: MID('ABCDE', 2, 3) skips one
        // character and gives BCD.
        const qsizetype desde = qMax(1, apiSqlite().value_int(argv[1])) - 1;
        return argc > 2 ? textoDelValor(argv[0]).mid(desde, apiSqlite().value_int(argv[2]))
                        : textoDelValor(argv[0]).mid(desde);
    });
}

void ucase(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    funcionTexto(ctx, argc, argv, [&] { return textoDelValor(argv[0]).toUpper(); });
}

void lcase(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    funcionTexto(ctx, argc, argv, [&] { return textoDelValor(argv[0]).toLower(); });
}

void cstr(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    funcionTexto(ctx, argc, argv, [&] { return textoDelValor(argv[0]); });
}

void space(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    funcionTexto(ctx, argc, argv, [&] {
        return QString(qMax(0, apiSqlite().value_int(argv[0])), QLatin1Char(' '));
    });
}

void len(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (esNulo(argv[0]))
        apiSqlite().result_null(ctx);
    else
        apiSqlite().result_int64(ctx, textoDelValor(argv[0]).size());
}

void nz(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // The value keeps its own type. For a NULL, the second argument is the answer even if it is
    // NULL too; the one-argument form gives the integer 0.
    if (!esNulo(argv[0]))
        apiSqlite().result_value(ctx, argv[0]);
    else if (argc > 1)
        apiSqlite().result_value(ctx, argv[1]);
    else
        apiSqlite().result_int(ctx, 0);
}

// The leading number of a text; Val ignores blanks and stops at the first other character.
double valorDe(const QString &t)
{
    QString limpio;
    for (QChar c : t)
        if (c != QLatin1Char(' '))
            limpio += c;
    qsizetype fin = 0;
    bool punto = false;
    while (fin < limpio.size()) {
        const QChar c = limpio[fin];
        if (c.isDigit() || (fin == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            ++fin;
        else if (c == QLatin1Char('.') && !punto) {
            punto = true;
            ++fin;
        } else
            break;
    }
    return limpio.left(fin).toDouble();
}

void val(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    apiSqlite().result_double(ctx, esNulo(argv[0]) ? 0.0 : valorDe(textoDelValor(argv[0])));
}

void cdbl(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (esNulo(argv[0]))
        apiSqlite().result_null(ctx);
    else
        apiSqlite().result_double(ctx, apiSqlite().value_double(argv[0]));
}

// CLng and CInt round halves to the even neighbour, as Jet does.
void clng(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // llrint follows the rounding mode in force, by default to the nearest even, so 2.5 gives 2
    // and 3.5 gives 4.
    if (esNulo(argv[0]))
        apiSqlite().result_null(ctx);
    else
        apiSqlite().result_int64(ctx, std::llrint(apiSqlite().value_double(argv[0])));
}

void entero(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // floor goes towards minus infinity, so -2.5 gives -3. The result stays a floating-point
    // value.
    if (esNulo(argv[0]))
        apiSqlite().result_null(ctx);
    else
        apiSqlite().result_double(ctx, std::floor(apiSqlite().value_double(argv[0])));
}

void now(sqlite3_context *ctx, int, sqlite3_value **)
{
    devuelvoTexto(ctx,
                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// SQLite calls like(pattern, text).
void likeDao(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (esNulo(argv[0]) || esNulo(argv[1]))
        apiSqlite().result_null(ctx);
    else
        apiSqlite().result_int(ctx,
                               CoincideDao(textoDelValor(argv[1]), textoDelValor(argv[0])) ? 1 : 0);
}

using Funcion = void (*)(sqlite3_context *, int, sqlite3_value **);

bool registro(sqlite3 *h, const char *nombre, int argumentos, Funcion f, bool determinista = true)
{
    // The deterministic flag lets SQLite reuse a result for equal arguments; NOW is registered
    // without it because its answer changes with the clock.
    const int banderas = SQLITE_UTF8 | (determinista ? SQLITE_DETERMINISTIC : 0);
    return apiSqlite().create_function_v2(h, nombre, argumentos, banderas, nullptr, f, nullptr,
                                          nullptr, nullptr) == SQLITE_OK;
}

bool coincideDesde(const QString &t, qsizetype i, const QString &p, qsizetype j)
{
    while (j < p.size()) {
        const QChar c = p[j];
        if (c == QLatin1Char('*')) {
            // The star is tried against every length, including none and the whole rest. For "AB"
            // and "A*", k = 1 leaves B over and fails, while k = 2 reaches the end and matches.
            for (qsizetype k = i; k <= t.size(); ++k)
                if (coincideDesde(t, k, p, j + 1))
                    return true;
            return false;
        }
        if (i >= t.size())
            return false;
        if (c == QLatin1Char('?')) {
            // any character
        } else if (c == QLatin1Char('#')) {
            if (!t[i].isDigit())
                return false;
        } else if (c == QLatin1Char('[')) {
            const qsizetype cierre = p.indexOf(QLatin1Char(']'), j + 1);
            if (cierre < 0)
                return false;
            QString conjunto = p.mid(j + 1, cierre - j - 1);
            const bool negado = conjunto.startsWith(QLatin1Char('!'));
            if (negado)
                conjunto.remove(0, 1);
            bool dentro = false;
            for (qsizetype k = 0; k < conjunto.size(); ++k) {
                // A hyphen makes a range only between two characters; in "A-" it stands for
                // itself. The jump of 2 plus the loop's own step passes the whole range.
                if (k + 2 < conjunto.size() && conjunto[k + 1] == QLatin1Char('-')) {
                    dentro = dentro || (t[i] >= conjunto[k] && t[i] <= conjunto[k + 2]);
                    k += 2;
                } else {
                    dentro = dentro || t[i] == conjunto[k];
                }
            }
            // Equal flags mean failure: for "[!A-C]" the letter B is inside a negated set and
            // fails, while D goes on.
            if (dentro == negado)
                return false;
            j = cierre;
        } else if (t[i] != c) {
            return false;
        }
        ++i;
        ++j;
    }
    return i == t.size();
}

} // namespace

bool CoincideDao(const QString &texto, const QString &patron)
{
    return coincideDesde(texto.toUpper(), 0, patron.toUpper(), 0);
}

bool Registro(QSqlDatabase &db)
{
    sqlite3 *h = ManejadorSqlite(db);
    if (h == nullptr)
        return false;
    // The chain stops at the first refusal, leaving the earlier functions registered. MID and NZ
    // need one registration for each argument count.
    return registro(h, "LEFT", 2, left) && registro(h, "RIGHT", 2, right) &&
           registro(h, "MID", 2, mid) && registro(h, "MID", 3, mid) &&
           registro(h, "UCASE", 1, ucase) && registro(h, "LCASE", 1, lcase) &&
           registro(h, "LEN", 1, len) && registro(h, "NZ", 1, nz) && registro(h, "NZ", 2, nz) &&
           registro(h, "VAL", 1, val) && registro(h, "CSTR", 1, cstr) &&
           registro(h, "CDBL", 1, cdbl) && registro(h, "CLNG", 1, clng) &&
           registro(h, "CINT", 1, clng) && registro(h, "INT", 1, entero) &&
           registro(h, "SPACE", 1, space) && registro(h, "NOW", 0, now, false);
}

bool RegistroLikeDao(QSqlDatabase &db)
{
    sqlite3 *h = ManejadorSqlite(db);
    // Two arguments is the form without ESCAPE. Replacing it changes the LIKE operator for the
    // whole connection, where % and _ then match only themselves.
    return h != nullptr && registro(h, "LIKE", 2, likeDao);
}

} // namespace FuncionesJet
