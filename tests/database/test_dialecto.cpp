/*
 * Checks the exact SQL text and numbers produced by the Dialecto functions, and then by
 * clsConexion, whose properties select the rules those functions apply. The cases are tables: a
 * row gives an engine name and an input, a loop runs it, and the result is compared character by
 * character, blanks included. The DialectoSql and DialectoLiterales tests pass engine, format and
 * delimiter as arguments, while the ConexionDialecto tests set them as properties on a
 * default-built connection and call its methods. No test opens a connection, so what is verified
 * is text and arithmetic, not what a server accepts. Where a test reuses one connection, its
 * properties carry over from step to step, so the order of the assignments matters.
 */
#include "Dialecto.h"
#include "clsConexion.h"

#include "ImpresionQt.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <string>

namespace {

// One row of a rewriting table. Rows are filled by position, so a new field has to go at the end
// or every table below must be reordered. The pointers refer to string literals, which outlive the
// tests, and nothing here is freed.
struct CasoSql
{
    // Engine name as a connection would hold it. The tables mix "Oracle", "MySQL" and "SQL SERVER"
    // on purpose, because the lookup ignores case.
    const char *motor;
    const char *entrada;
    // Complete expected statement. A rewritten substring function brings a leading blank of its
    // own, so "SELECT LEFT$(A,2)" becomes "SELECT  SUBSTRING(A,1,2)" with two blanks, and tidying
    // that blank away in a row makes it fail.
    const char *esperado;
};

// Runs a table through ConvertirSQL. EXPECT_EQ does not stop the test, so one run reports every
// failing row. The array arrives as a pointer, which loses its length, and callers therefore pass
// std::size along with it.
void verificoCasos(const CasoSql *casos, std::size_t cantidad)
{
    for (std::size_t i = 0; i < cantidad; ++i) {
        const CasoSql &caso = casos[i];
        // All rows fail on the same source line, so the trace is what tells them apart. The
        // std::string around the first operand is needed because two char pointers cannot be
        // joined with +.
        SCOPED_TRACE(std::string(caso.motor) + " | " + caso.entrada);
        EXPECT_EQ(
            Dialecto::ConvertirSQL(QString::fromUtf8(caso.motor), QString::fromUtf8(caso.entrada)),
            QString::fromUtf8(caso.esperado));
    }
}

// One statement with every neutral token, so that each engine's row shows what it rewrites
// and what it leaves alone.
constexpr const char *kTodas = "SELECT LEFT$(A,2), MID$(B,3,4), RIGHT$(C,5), UCASE(D) AS E "
                               "FROM T WHERE ROUND(F,2)>0";

// Runs the same statement through each engine name in the table. Names of one family share their
// output, as "MySQL" and "MYSQL UNIX" do, and the differences lie in the substring function, the
// length function, AS and ROUND.
TEST(DialectoSql, CadaMotorReescribeSusFuncionesDeTexto)
{
    // RIGHT$(C,5) turns into a start position of length minus 4: for a text of 8 characters that
    // is 4, and characters 4 to 8 are the last 5. SQLITE counts from the end with -5 instead.
    // ACCESS only loses the $ and keeps UCASE, INTERBASE keeps the $ functions but drops ROUND,
    // ORACLE drops AS, and POSTGRESQL casts the rounded value to NUMERIC.
    const CasoSql casos[] = {
        {"ACCESS", kTodas,
         "SELECT LEFT(A,2), MID(B,3,4), RIGHT(C,5), UCASE(D) AS E FROM T WHERE ROUND(F,2)>0"},
        {"Access Atachado", kTodas,
         "SELECT LEFT(A,2), MID(B,3,4), RIGHT(C,5), UCASE(D) AS E FROM T WHERE ROUND(F,2)>0"},
        {"SQL SERVER", kTodas,
         "SELECT  SUBSTRING(A,1,2),  SUBSTRING(B,3,4),  SUBSTRING(C,LEN(C)- 4,5), UPPER(D) AS E "
         "FROM T WHERE ROUND(F,2)>0"},
        {"Sybase Anywhere", kTodas,
         "SELECT  SUBSTRING(A,1,2),  SUBSTRING(B,3,4),  SUBSTRING(C,LEN(C)- 4,5), UPPER(D) AS E "
         "FROM T WHERE ROUND(F,2)>0"},
        {"SYBASE ENTERPRISE", kTodas,
         "SELECT  SUBSTRING(A,1,2),  SUBSTRING(B,3,4),  SUBSTRING(C,LEN(C)- 4,5), UPPER(D) AS E "
         "FROM T WHERE ROUND(F,2)>0"},
        {"MySQL", kTodas,
         "SELECT  SUBSTRING(A,1,2),  SUBSTRING(B,3,4),  SUBSTRING(C,CHAR_LENGTH(C)- 4,5), UPPER(D) "
         "AS E "
         "FROM T WHERE ROUND(F,2)>0"},
        {"MYSQL UNIX", kTodas,
         "SELECT  SUBSTRING(A,1,2),  SUBSTRING(B,3,4),  SUBSTRING(C,CHAR_LENGTH(C)- 4,5), UPPER(D) "
         "AS E "
         "FROM T WHERE ROUND(F,2)>0"},
        {"Oracle", kTodas,
         "SELECT  SUBSTR(A,1,2),  SUBSTR(B,3,4),  SUBSTR(C,LENGTH(C)- 4,5), UPPER(D) E "
         "FROM T WHERE ROUND(F,2)>0"},
        {"ORACLE 10G", kTodas,
         "SELECT  SUBSTR(A,1,2),  SUBSTR(B,3,4),  SUBSTR(C,LENGTH(C)- 4,5), UPPER(D) E "
         "FROM T WHERE ROUND(F,2)>0"},
        {"PostgreSQL", kTodas,
         "SELECT  SUBSTR(A,1,2),  SUBSTR(B,3,4),  SUBSTR(C,LENGTH(C)- 4,5), UPPER(D) AS E "
         "FROM T WHERE ROUND(CAST(F AS NUMERIC),2)>0"},
        {"DB2 EXPRESS", kTodas,
         "SELECT  SUBSTR(A,1,2),  SUBSTR(B,3,4),  SUBSTR(C,LENGTH(C)- 4,5), UPPER(D) AS E "
         "FROM T WHERE ROUND(F,2)>0"},
        {"INTERBASE", kTodas,
         "SELECT LEFT$(A,2), MID$(B,3,4), RIGHT$(C,5), UPPER(D) AS E FROM T WHERE F>0"},
        {"SQLITE", kTodas,
         "SELECT  SUBSTR(A,1,2),  SUBSTR(B,3,4),  SUBSTR(C,-5), UPPER(D) AS E "
         "FROM T WHERE ROUND(F,2)>0"},
    };
    verificoCasos(casos, std::size(casos));
}

// Engine names are matched whole, not by their first word: "ORACLE 10G" is converted in the test
// above, while "ORACLE 11G" is not. Adding support for a version therefore needs its name in the
// table, and its row here would have to go.
TEST(DialectoSql, MotoresFueraDeLaTablaDejanLaSentencia)
{
    // A family name followed by an unknown version word, or an unknown engine, is not
    // rewritten at all (not even UCASE).
    const char *motores[] = {"ORACLE 11G", "ACCESS 97", "MYSQL 8", "SYBASE IQ", "FOXPRO", ""};
    for (const char *motor : motores) {
        SCOPED_TRACE(motor);
        EXPECT_EQ(Dialecto::ConvertirSQL(QString::fromUtf8(motor), QString::fromUtf8(kTodas)),
                  QString::fromUtf8(kTodas));
    }
}

// Small statements that isolate one rule each or combine two. They also fix how arguments are
// found: by matching parentheses and top-level commas, so the comma in COALESCE(B,0) never passes
// for the one before the decimals of ROUND.
TEST(DialectoSql, EjemplosDeCadaRegla)
{
    // The number after "- " is the requested length minus one, worked out during conversion: 3
    // gives 2, 1 gives 0, 10 gives 9, and 0 gives -1. INTERBASE reduces ROUND(A,2)+ROUND(B,0) to
    // A+B but keeps ROUND(B), since without a second argument the rule does not apply. With nested
    // tokens both levels are rewritten, so UCASE(LEFT$(A,2)) ends as UPPER( SUBSTRING(A,1,2)).
    const CasoSql casos[] = {
        {"SQL SERVER", "SELECT LEFT$(CLAVE,5) FROM TABLAS",
         "SELECT  SUBSTRING(CLAVE,1,5) FROM TABLAS"},
        {"SQL SERVER", "SELECT MID$(X,3,2) FROM T", "SELECT  SUBSTRING(X,3,2) FROM T"},
        {"SQL SERVER", "SELECT RIGHT$(CLAVE,3) FROM T",
         "SELECT  SUBSTRING(CLAVE,LEN(CLAVE)- 2,3) FROM T"},
        {"ORACLE", "SELECT RIGHT$(CLAVE,1) FROM T",
         "SELECT  SUBSTR(CLAVE,LENGTH(CLAVE)- 0,1) FROM T"},
        {"MYSQL", "SELECT RIGHT$(A.CODIGO,10) FROM T",
         "SELECT  SUBSTRING(A.CODIGO,CHAR_LENGTH(A.CODIGO)- 9,10) FROM T"},
        // No "--" that would turn the rest of the statement into a comment.
        {"SQL SERVER", "SELECT RIGHT$(CLAVE,0) FROM T",
         "SELECT  SUBSTRING(CLAVE,LEN(CLAVE)- -1,0) FROM T"},
        {"SQLITE", "SELECT RIGHT$(CLAVE,3) FROM T", "SELECT  SUBSTR(CLAVE,-3) FROM T"},
        {"SQLITE", "SELECT LEFT$(CLAVE,5) FROM T", "SELECT  SUBSTR(CLAVE,1,5) FROM T"},
        // Every occurrence is rewritten, not only the first.
        {"SQL SERVER", "WHERE LEFT$(A,1)='X' AND LEFT$(B,2)='YY'",
         "WHERE  SUBSTRING(A,1,1)='X' AND  SUBSTRING(B,1,2)='YY'"},
        {"ACCESS", "WHERE LEFT$(A,1)='X' AND LEFT$(B,2)='YY'",
         "WHERE LEFT(A,1)='X' AND LEFT(B,2)='YY'"},
        {"ORACLE", "SELECT NOMBRE AS N FROM T", "SELECT NOMBRE N FROM T"},
        {"ORACLE", "SELECT A AS X, B AS Y FROM T", "SELECT A X, B Y FROM T"},
        {"INTERBASE", "SELECT SUM(ROUND(TOTAL,2)) FROM T", "SELECT SUM(TOTAL) FROM T"},
        {"INTERBASE", "SELECT ROUND(A,2)+ROUND(B,0) FROM T", "SELECT A+B FROM T"},
        {"INTERBASE", "SELECT ROUND(SUM(A),2) FROM T", "SELECT SUM(A) FROM T"},
        {"POSTGRESQL", "SELECT ROUND(SUM(A),2) FROM T",
         "SELECT ROUND(CAST(SUM(A) AS NUMERIC),2) FROM T"},
        // The cast is added on every PostgreSQL server version, each ROUND once.
        {"POSTGRESQL", "SELECT ROUND(A*B,2)", "SELECT ROUND(CAST(A*B AS NUMERIC),2)"},
        {"POSTGRESQL", "SELECT ROUND(A,2)+ROUND(B,0) FROM T",
         "SELECT ROUND(CAST(A AS NUMERIC),2)+ROUND(CAST(B AS NUMERIC),0) FROM T"},
        // The decimals are the ROUND's own second argument: a ROUND of one argument, or one
        // whose argument is a call with commas of its own, keeps the commas after it.
        {"POSTGRESQL", "SELECT ROUND(A*100) || ',' || COALESCE(B,0) FROM T",
         "SELECT ROUND(A*100) || ',' || COALESCE(B,0) FROM T"},
        {"POSTGRESQL", "SELECT ROUND(A), ROUND(COALESCE(B,0),2) FROM T",
         "SELECT ROUND(A), ROUND(CAST(COALESCE(B,0) AS NUMERIC),2) FROM T"},
        {"POSTGRESQL", "SELECT ROUND(ROUND(A,2)) FROM T",
         "SELECT ROUND(ROUND(CAST(A AS NUMERIC),2)) FROM T"},
        {"INTERBASE", "SELECT ROUND(COALESCE(A,0),2), ROUND(B) FROM T",
         "SELECT COALESCE(A,0), ROUND(B) FROM T"},
        // ROUND and AS are left alone where the engine has no rule for them.
        {"SQL SERVER", "SELECT ROUND(A,2) AS R FROM T", "SELECT ROUND(A,2) AS R FROM T"},
        {"SQLITE", "SELECT ROUND(A,2) AS R FROM T", "SELECT ROUND(A,2) AS R FROM T"},
        {"ACCESS", "SELECT UCASE(A) FROM T", "SELECT UCASE(A) FROM T"},
        // Nested tokens.
        {"SQL SERVER", "WHERE UCASE(LEFT$(A,2))='AB'", "WHERE UPPER( SUBSTRING(A,1,2))='AB'"},
        {"SQLITE", "WHERE UCASE(RIGHT$(A,2))='AB'", "WHERE UPPER( SUBSTR(A,-2))='AB'"},
    };
    verificoCasos(casos, std::size(casos));
}

// Tokens are recognised in either case, but the replacement is written in capitals. Column names,
// keywords and literals such as 'Ana' must come back as typed, so converting the whole statement
// to upper case first would break these rows. POSTGRESQL keeps "round" in lower case because it
// only wraps the argument.
TEST(DialectoSql, TokensEnMinusculasSeReescribenYElRestoConservaSuCaja)
{
    const CasoSql casos[] = {
        {"ORACLE", "select left$(nombre,2) as n from t", "select  SUBSTR(nombre,1,2) n from t"},
        {"SQL SERVER", "select right$(clave,3) from t",
         "select  SUBSTRING(clave,LEN(clave)- 2,3) from t"},
        {"ACCESS", "select mid$(nombre,2,3) from t", "select MID(nombre,2,3) from t"},
        {"MYSQL", "where ucase(nombre)='Ana'", "where UPPER(nombre)='Ana'"},
        {"INTERBASE", "select round(total,2) from t", "select total from t"},
        {"POSTGRESQL", "select round(total,2) from t",
         "select round(CAST(total AS NUMERIC),2) from t"},
    };
    verificoCasos(casos, std::size(casos));
}

// Words that resemble tokens but lack the part that makes them one: LEFT without its $ and
// parenthesis, and a $ that sits inside a literal. The statement has no AS or ROUND either, so
// even the ORACLE and INTERBASE rules find nothing to do.
TEST(DialectoSql, SinTokensNeutrosNadaCambia)
{
    const char *motores[] = {"ACCESS",     "SQL SERVER",  "ORACLE",    "MYSQL",
                             "POSTGRESQL", "DB2 EXPRESS", "INTERBASE", "SQLITE"};
    // "UCase" without its parenthesis is a column, not the function.
    const QString sentencia = QStringLiteral("SELECT UCase, LEFT, Mid FROM T WHERE X='A$'");
    for (const char *motor : motores) {
        SCOPED_TRACE(motor);
        EXPECT_EQ(Dialecto::ConvertirSQL(QString::fromUtf8(motor), sentencia), sentencia);
    }
}

// Rewriting a literal would silently change stored data or a search value. Both single and double
// quotes open one. In 'it''s ucase(' the doubled quote does not end the text, so the ucase( after
// it stays, while the UCASE(B) that follows the real closing quote becomes UPPER(B).
TEST(DialectoSql, LoQueGuardaUnLiteralNuncaSeReescribe)
{
    // The LEFT$('a,b',1) row tests the other direction: the token is outside the literal and its
    // argument is inside, so the comma between a and b must not split the arguments. A split there
    // would take b' as the length.
    const CasoSql casos[] = {
        // A text that looks like the neutral tokens is data, on every engine.
        {"POSTGRESQL", "INSERT INTO T (A) VALUES ('Ver ucase(x) y left$(b,3)')",
         "INSERT INTO T (A) VALUES ('Ver ucase(x) y left$(b,3)')"},
        {"SQLITE", "INSERT INTO T (A) VALUES ('Ver ucase(x) y left$(b,3)')",
         "INSERT INTO T (A) VALUES ('Ver ucase(x) y left$(b,3)')"},
        {"ACCESS", "UPDATE T SET A='mid$(a,1,2)' WHERE B=\"right$(c,1)\"",
         "UPDATE T SET A='mid$(a,1,2)' WHERE B=\"right$(c,1)\""},
        {"ORACLE", "SELECT 'X AS Y' AS Z FROM T", "SELECT 'X AS Y' Z FROM T"},
        {"INTERBASE", "SELECT ROUND(A,2), 'round(b,2)' FROM T", "SELECT A, 'round(b,2)' FROM T"},
        // Tokens outside the literals are rewritten around them; a doubled quote stays inside.
        {"SQL SERVER", "WHERE LEFT$(A,2)='it''s ucase(' AND UCASE(B)='left$(c,1)'",
         "WHERE  SUBSTRING(A,1,2)='it''s ucase(' AND UPPER(B)='left$(c,1)'"},
        {"POSTGRESQL", "SELECT ROUND(A,2) FROM T WHERE B='round(x,1)'",
         "SELECT ROUND(CAST(A AS NUMERIC),2) FROM T WHERE B='round(x,1)'"},
        // A first argument that is a literal with a comma is taken whole.
        {"SQLITE", "SELECT LEFT$('a,b',1)", "SELECT  SUBSTR('a,b',1,1)"},
        // An unclosed literal runs to the end of the statement.
        {"SQLITE", "SELECT UCASE(A) FROM T WHERE B='ucase(",
         "SELECT UPPER(A) FROM T WHERE B='ucase("},
    };
    verificoCasos(casos, std::size(casos));
}

// The quick look that lets a statement go unconverted says so only of what ConvertirSQL gives
// back unchanged on that engine, and sends on what one of its rules rewrites there.
TEST(DialectoSql, SoloVaSinConvertirLoQueElMotorDejariaIgual)
{
    const struct
    {
        const char *motor;
        const char *sentencia;
        // True when the statement may skip conversion. The promise runs one way only: true
        // guarantees an unchanged result, while false just means that ConvertirSQL has to look,
        // and it may still return the same text.
        bool sinNada;
    } casos[] = {
        {"SQLITE", "INSERT INTO T (A,B) VALUES (?,?)", true},
        {"SQLITE", "UPDATE T SET A=?,B=? WHERE C=? AND D=?", true},
        {"SQLITE", "SELECT SUM(UNIDADES) AS U FROM STOCK WHERE ARTICULO=?", true},
        {"SQLITE", "SELECT ROUND(A,2) FROM T", true},
        {"SQLITE", "(SELECT A FROM T)", true},
        {"SQLITE", "SELECT LEFT$(A,2) FROM T", false},
        {"SQLITE", "SELECT mid$(A,2,1) FROM T", false},
        {"SQLITE", "SELECT ucase(A) FROM T", false},
        {"SQLITE", "SELECT UCASE (A) FROM T", true},
        {"POSTGRESQL", "SELECT ROUND(A,2) FROM T", false},
        {"POSTGRESQL", "SELECT round(A,2) FROM T", false},
        {"POSTGRESQL", "SELECT A AS B FROM T", true},
        {"INTERBASE", "SELECT ROUND(A,2) FROM T", false},
        {"ORACLE", "SELECT A AS B FROM T", false},
        {"ORACLE", "SELECT A as B FROM T", false},
        {"ORACLE", "SELECT A FROM T WHERE B=?", true},
        {"ORACLE", "SELECT ROUND(A,2) FROM T", true},
        {"ACCESS", "SELECT RIGHT$(A,2) FROM T", false},
        // A mark inside a literal is left for ConvertirSQL, which keeps the literal as it is.
        {"SQLITE", "SELECT A FROM T WHERE B='ucase(x)'", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.motor) + " | " + c.sentencia);
        const QString motor = QString::fromUtf8(c.motor);
        const QString sentencia = QString::fromUtf8(c.sentencia);
        // SinNadaQueConvertir takes the statement first and the engine second, the reverse of
        // ConvertirSQL. Both are QString, so swapped arguments would compile without complaint.
        EXPECT_EQ(Dialecto::SinNadaQueConvertir(sentencia, motor), c.sinNada);
        // Ties the two functions together: if a new rule is added to ConvertirSQL but not to the
        // quick look, a row marked true that the rule touches fails here. Rows marked false are
        // not compared, because the one with 'ucase(x)' in a literal comes back unchanged.
        if (c.sinNada)
            EXPECT_EQ(Dialecto::ConvertirSQL(motor, sentencia), sentencia);
    }
}

// Question marks become $1, $2 and so on, from left to right. One inside a literal is text: it is
// neither replaced nor counted, so VALUES (?,'?',?) yields $1 and $2 with a count of 2, not 3.
TEST(DialectoSql, MarcadoresNumeradosFueraDeLosLiterales)
{
    struct Caso
    {
        const char *entrada;
        const char *esperado;
        // Number of placeholders replaced, which is also the highest $n in the result.
        int cantidad;
    };
    const Caso casos[] = {
        {"SELECT * FROM T WHERE A=? AND B=?", "SELECT * FROM T WHERE A=$1 AND B=$2", 2},
        {"INSERT INTO T VALUES (?,'?',?)", "INSERT INTO T VALUES ($1,'?',$2)", 2},
        {"UPDATE T SET A='it''s ?' WHERE B=?", "UPDATE T SET A='it''s ?' WHERE B=$1", 1},
        {"SELECT 1", "SELECT 1", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.entrada);
        // The count comes back through this argument. Starting at -1 proves that it is written
        // even when there are no placeholders, as in "SELECT 1", where 0 is expected.
        int cantidad = -1;
        EXPECT_EQ(Dialecto::MarcadoresNumerados(QString::fromUtf8(c.entrada), cantidad),
                  QString::fromUtf8(c.esperado));
        EXPECT_EQ(cantidad, c.cantidad);
    }
}

// Builds a LIKE pattern for texts that begin with the given one. The characters _, % and ! each
// get a ! in front, so only the final % acts as a wildcard. The escape character has to be escaped
// too, or a text ending in ! would turn that final % into a plain character. SQL reads ! this way
// only if the LIKE names it as its ESCAPE character.
TEST(DialectoSql, PrefijoLikeEscapaSusComodines)
{
    EXPECT_EQ(Dialecto::PrefijoLike(QStringLiteral("SI091")), QStringLiteral("SI091%"));
    EXPECT_EQ(Dialecto::PrefijoLike(QStringLiteral("A_B%C!")), QStringLiteral("A!_B!%C!!%"));
    // Blanks at the end belong to the prefix and are not trimmed; without this one the pattern
    // would also match LPTS10.
    EXPECT_EQ(Dialecto::PrefijoLike(QStringLiteral("LPTS1 ")), QStringLiteral("LPTS1 %"));
}

// With ACCESS, engine 1 and the % wildcard, a % at either end of a LIKE pattern becomes *. Blanks
// between the quote and the % do not prevent it, so ' %ANA% ' gives ' *ANA* '. Each end is handled
// separately: '%X' changes only its start and 'Y%' only its end. Without LIKE before it, as in
// PORC = '%', the text is an ordinary value and stays.
TEST(DialectoSql, ComodinesDaoSoloJuntoALasComillas)
{
    struct Caso
    {
        const char *entrada;
        const char *esperado;
    };
    const Caso casos[] = {
        {"SELECT * FROM T WHERE NOMBRE LIKE '%ANA%'", "SELECT * FROM T WHERE NOMBRE LIKE '*ANA*'"},
        {"WHERE NOMBRE like 'ana%'", "WHERE NOMBRE like 'ana*'"},
        {"WHERE NOMBRE LIKE ' %ANA% '", "WHERE NOMBRE LIKE ' *ANA* '"},
        {"WHERE A LIKE '%X' AND B LIKE 'Y%'", "WHERE A LIKE '*X' AND B LIKE 'Y*'"},
        // A wildcard inside the pattern is not next to a quote and stays.
        {"WHERE NOMBRE LIKE 'A%B'", "WHERE NOMBRE LIKE 'A%B'"},
        {"WHERE PORC = '%'", "WHERE PORC = '%'"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.entrada);
        EXPECT_EQ(Dialecto::ConvertirComodines(QStringLiteral("ACCESS"), 1, QStringLiteral("%"),
                                               QString::fromUtf8(caso.entrada)),
                  QString::fromUtf8(caso.esperado));
    }
}

// The conversion needs three conditions at once: engine 1, the database type ACCESS and the
// wildcard %. Each row breaks just one of them and expects the statement back as it was. ACCESS
// ATACHADO does not count as ACCESS here, although ConvertirSQL treats both alike.
TEST(DialectoSql, ComodinesSeConviertenSoloEnAccessPorDaoConPorcentaje)
{
    const QString sentencia = QStringLiteral("WHERE NOMBRE LIKE '%ANA%'");
    struct Caso
    {
        const char *motor;
        int engine;
        const char *comodin;
    };
    const Caso casos[] = {
        {"ACCESS", 0, "%"},
        {"ACCESS ATACHADO", 1, "%"},
        {"SQL SERVER", 1, "%"},
        {"ACCESS", 1, "*"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.motor) + " " + std::to_string(caso.engine) + " " +
                     caso.comodin);
        EXPECT_EQ(Dialecto::ConvertirComodines(QString::fromUtf8(caso.motor), caso.engine,
                                               QString::fromUtf8(caso.comodin), sentencia),
                  sentencia);
    }
    // The same statement with the three conditions met, so the rows above cannot pass merely
    // because it holds nothing to convert. "Access" in mixed case shows that this comparison
    // ignores case too.
    EXPECT_EQ(
        Dialecto::ConvertirComodines(QStringLiteral("Access"), 1, QStringLiteral("%"), sentencia),
        QStringLiteral("WHERE NOMBRE LIKE '*ANA*'"));
}

// Decides whether a backslash in a text has to be written twice. MYSQL does so whatever the flag
// says, POSTGRESQL follows the flag, and the other engines in the table ignore it. "MYSQL 8"
// counts as MYSQL here even though ConvertirSQL leaves that name alone, so the two functions do
// not share one test of the name.
TEST(DialectoLiterales, QuienDuplicaLasBarras)
{
    struct Caso
    {
        const char *motor;
        // What the server reports about backslashes in its literals; in these rows it changes the
        // answer only for POSTGRESQL.
        bool servidorEscapa;
        bool esperado;
    };
    const Caso casos[] = {
        {"MYSQL", false, true},       {"MYSQL", true, true},      {"MySQL Unix", false, true},
        {"MYSQL 8", false, true},     {"POSTGRESQL", true, true}, {"POSTGRESQL", false, false},
        {"SQL SERVER", true, false},  {"ORACLE", true, false},    {"ACCESS", true, false},
        {"DB2 EXPRESS", true, false}, {"SQLITE", true, false},    {"SQLITE", false, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.motor) + (caso.servidorEscapa ? " escapa" : ""));
        EXPECT_EQ(Dialecto::DuplicaBarras(QString::fromUtf8(caso.motor), caso.servidorEscapa),
                  caso.esperado);
    }
}

// Turns a text into a quoted SQL literal, or into NULL without quotes if nothing but blanks is
// left. Only trailing blanks are cut: "  ABC   " keeps its two leading ones.
TEST(DialectoLiterales, ComillasDeTexto)
{
    struct Caso
    {
        QString entrada;
        bool duplicarBarras;
        QString esperado;
    };
    // Characters 0 and 0xFF become blanks before the end is trimmed. The order shows in "ABC "
    // followed by both of them: they turn into blanks, the three trailing blanks go and 'ABC'
    // remains. A text made only of these characters and blanks gives NULL for the same reason.
    const QChar nul(0);
    const QChar ff(0xFF);
    // In the last row the input is a backslash and a quote. Each is doubled on its own account,
    // giving two backslashes and two quotes between the outer quotes. If the backslash stayed
    // single, a server that escapes with it would take the next quote as text and the literal
    // would not close where intended.
    const Caso casos[] = {
        {QStringLiteral("O'Brien"), false, QStringLiteral("'O''Brien'")},
        {QStringLiteral("''"), false, QStringLiteral("''''''")},
        {QStringLiteral("   "), false, QStringLiteral("NULL")},
        {QString(), false, QStringLiteral("NULL")},
        {QStringLiteral("  ABC   "), false, QStringLiteral("'  ABC'")},
        {QStringLiteral("AB") + nul + QStringLiteral("CD"), false, QStringLiteral("'AB CD'")},
        {QStringLiteral("AB") + ff + QStringLiteral("CD"), false, QStringLiteral("'AB CD'")},
        {QStringLiteral("ABC ") + nul + ff, false, QStringLiteral("'ABC'")},
        {QString(nul) + QStringLiteral("  ") + ff, false, QStringLiteral("NULL")},
        {QStringLiteral("C:\\DATOS"), true, QStringLiteral("'C:\\\\DATOS'")},
        {QStringLiteral("C:\\DATOS"), false, QStringLiteral("'C:\\DATOS'")},
        {QStringLiteral("\\'"), true, QStringLiteral("'\\\\'''")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.entrada.toStdString());
        EXPECT_EQ(Dialecto::Comillas(caso.entrada, caso.duplicarBarras), caso.esperado);
    }
}

TEST(DialectoLiterales, FechaConPatron)
{
    // Day 5, month 3 and minute 7 are single digits and all different, so both a missing leading
    // zero and a mix-up between day, month and minutes would show.
    const QDateTime valor(QDate(2024, 3, 5), QTime(14, 7, 9));
    struct Caso
    {
        const char *patron;
        const char *esperado;
    };
    const Caso casos[] = {
        {"DD/MM/YYYY", "05/03/2024"},
        {"DD-MM-YYYY", "05-03-2024"},
        {"MM/DD/YYYY", "03/05/2024"},
        {"MM-DD-YYYY", "03-05-2024"},
        {"YYYY/MM/DD", "2024/03/05"},
        {"YYYY-MM-DD", "2024-03-05"},
        {"YYYYMMDD", "20240305"},
        {"DD.MM.YYYY", "05.03.2024"},
        // MM after "HH:" is the minutes; the hour runs 00 to 23.
        {"MM/DD/YYYY HH:MM:SS", "03/05/2024 14:07:09"},
        {"YYYY-MM-DD HH:MM:SS", "2024-03-05 14:07:09"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.patron);
        EXPECT_EQ(Dialecto::FormatoConPatron(valor, QString::fromUtf8(caso.patron)),
                  QString::fromUtf8(caso.esperado));
    }
}

// Builds the complete date literal. A format that is a pattern is filled in and put between the
// delimiters, and with a time the hours, minutes and seconds follow after one blank. TS and
// TO_DATE are not patterns but names of fixed forms, which bring their own single quotes: their
// rows pass # and it does not appear in the result.
TEST(DialectoLiterales, LiteralDeFechaYFechaHoraPorFormato)
{
    const QDateTime valor(QDate(2024, 3, 15), QTime(14, 5, 9));
    struct Caso
    {
        bool conHora;
        const char *formato;
        const char *delimitador;
        const char *esperado;
    };
    // In the TO_DATE form the text and its mask must agree. The mask has HH24:MI:SS because Oracle
    // reads MM as the month wherever it stands, unlike the patterns of FormatoConPatron, where MM
    // after the hour means minutes.
    const Caso casos[] = {
        {false, "MM/DD/YYYY", "#", "#03/15/2024#"},
        {true, "MM/DD/YYYY", "#", "#03/15/2024 14:05:09#"},
        {false, "YYYY-MM-DD", "'", "'2024-03-15'"},
        {true, "YYYY-MM-DD", "'", "'2024-03-15 14:05:09'"},
        {false, "TS", "#", "{d '2024-03-15'}"},
        {true, "TS", "#", "{ts '2024-03-15 14:05:09'}"},
        {false, "TO_DATE", "#", "TO_DATE('03/15/2024','MM/DD/YYYY')"},
        {true, "TO_DATE", "#", "TO_DATE('03/15/2024 14:05:09','MM/DD/YYYY HH24:MI:SS')"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.formato) + (caso.conHora ? " con hora" : ""));
        EXPECT_EQ(Dialecto::LiteralFecha(valor, caso.conHora, QString::fromUtf8(caso.formato),
                                         QString::fromUtf8(caso.delimitador)),
                  QString::fromUtf8(caso.esperado));
    }
}

// Converts both ways between a date with time and a number of days counted from 30 December 1899.
// The fraction is the part of the day: 18:00 is 18/24, so 15 March 2024 at that hour is 45366.75.
// The fractions used, 0.5 and 0.75, are exact in binary, which lets the way back be compared for
// equality.
TEST(DialectoLiterales, NumeroSerialDeLaPlataforma)
{
    struct Caso
    {
        QDateTime valor;
        double numero;
    };
    const Caso casos[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), 2.0},
        {QDateTime(QDate(2024, 3, 15), QTime(0, 0)), 45366.0},
        {QDateTime(QDate(2024, 3, 15), QTime(18, 0)), 45366.75},
        {QDateTime(QDate(1899, 12, 31), QTime(12, 0)), 1.5},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.valor.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(Dialecto::NumeroSerial(caso.valor), caso.numero);
        EXPECT_EQ(Dialecto::DesdeNumeroSerial(caso.numero), caso.valor);
    }
}

// Joins two to four operands with the engine's operator. An empty third or fourth operand is left
// out together with its operator, so an empty C with D present gives A+B+D and not A+B++D. MYSQL
// and DB2 EXPRESS use CONCAT instead and ignore both the operator and the request for blanks.
TEST(DialectoLiterales, Concatenar)
{
    struct Caso
    {
        const char *motor;
        const char *operador;
        const char *c;
        const char *d;
        bool conBlancos;
        const char *esperado;
    };
    const Caso casos[] = {
        {"SQL SERVER", "+", "", "D", false, "A+B+D"},
        {"ACCESS", "&", "C", "D", false, "A&B&C&D"},
        {"SQLITE", "||", "", "", false, "A||B"},
        {"ORACLE", "||", "C", "", true, "A || B || C"},
        {"SQL SERVER", "+", "", "D", true, "A + B + D"},
        {"MYSQL", "&", "", "D", false, "CONCAT(A,B,D)"},
        {"MySQL Unix", "&", "C", "D", true, "CONCAT(A,B,C,D)"},
        {"DB2 EXPRESS", "||", "", "", false, "CONCAT(A,B)"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.motor) + (caso.conBlancos ? " con blancos" : ""));
        EXPECT_EQ(Dialecto::Concatenar(QString::fromUtf8(caso.motor),
                                       QString::fromUtf8(caso.operador), QStringLiteral("A"),
                                       QStringLiteral("B"), QString::fromUtf8(caso.c),
                                       QString::fromUtf8(caso.d), caso.conBlancos),
                  QString::fromUtf8(caso.esperado));
    }
}

// Supplies the two pieces that an INSERT needs when the key comes from a sequence: the column name
// and the expression for its value. Both end in a comma so that they can go before the other
// columns and values. For the remaining engines both are empty; they have to be empty together, or
// the column list and the value list would differ in length.
TEST(DialectoLiterales, ClaveGeneradaPorSecuenciaOGenerador)
{
    struct Caso
    {
        const char *motor;
        const char *insert;
        const char *value;
    };
    // The sequence name is made from the table and the column, FACTURAS and SECUENCIA giving
    // FACTURAS_SECUENCIA. As in ConvertirSQL, "Oracle 10g" is known and "ORACLE 11G" is not, so
    // the latter gets no sequence.
    const Caso casos[] = {
        {"ORACLE", "SECUENCIA,", "FACTURAS_SECUENCIA.NEXTVAL,"},
        {"Oracle 10g", "SECUENCIA,", "FACTURAS_SECUENCIA.NEXTVAL,"},
        {"INTERBASE", "SECUENCIA,", "GEN_ID (FACTURAS_SECUENCIA,1),"},
        {"ORACLE 11G", "", ""},
        {"SQL SERVER", "", ""},
        {"POSTGRESQL", "", ""},
        {"MYSQL", "", ""},
        {"ACCESS", "", ""},
        {"SQLITE", "", ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.motor);
        const QString motor = QString::fromUtf8(caso.motor);
        EXPECT_EQ(Dialecto::AutonumericoInsert(motor, QStringLiteral("SECUENCIA")),
                  QString::fromUtf8(caso.insert));
        EXPECT_EQ(Dialecto::AutonumericoValue(motor, QStringLiteral("FACTURAS"),
                                              QStringLiteral("SECUENCIA")),
                  QString::fromUtf8(caso.value));
    }
}

// A half goes away from zero, with the same size for both signs: 2.5 gives 3 and -2.5 gives -3.
// With decimals, 0.125 to two places is 12.5 hundredths, which goes to 13 and gives 0.13. Rounding
// halves to the even digit would give 0.12 and fail.
TEST(DialectoLiterales, RedondearAlejaLaMitadDelCero)
{
    struct Caso
    {
        double importe;
        int decimales;
        double esperado;
    };
    const Caso casos[] = {
        {-2.5, 0, -3.0},
        {2.5, 0, 3.0},
        {2.4999, 0, 2.0},
        {-2.4999, 0, -2.0},
        {1.25, 1, 1.3},
        {-1.25, 1, -1.3},
        {0.125, 2, 0.13},
        {-0.125, 2, -0.13},
        {123.456, 0, 123},
        {0.0, 2, 0.0},
        // 1.005 * 100 is slightly below 100.5 in double precision.
        {1.005, 2, 1.0},
    };
    clsConexion cn;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::to_string(caso.importe) + " a " + std::to_string(caso.decimales));
        EXPECT_DOUBLE_EQ(Dialecto::Redondear(caso.importe, caso.decimales), caso.esperado);
        // The connection's own method must give the same result as the Dialecto function. It takes
        // the decimals as qint16, hence the cast.
        EXPECT_DOUBLE_EQ(cn.Redondear(caso.importe, static_cast<qint16>(caso.decimales)),
                         caso.esperado);
    }
}

// A new connection is set up for Access, and later tests rely on it: the date test begins with the
// MM/DD/YYYY format and the # delimiter without setting them. Changing a default here can
// therefore change the dates and wildcards of any code that sets only some of the properties.
TEST(ConexionDialecto, ValoresIniciales)
{
    const clsConexion cn;
    EXPECT_EQ(cn.TipoDeBase, QStringLiteral("Access"));
    EXPECT_EQ(cn.Provider, QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(cn.UserID, QStringLiteral("Admin"));
    EXPECT_EQ(cn.WildCard, QStringLiteral("%"));
    EXPECT_EQ(cn.Concatenacion, QStringLiteral("&"));
    EXPECT_EQ(cn.DeleteFrom, QStringLiteral("DELETE * FROM"));
    EXPECT_EQ(cn.FormatoFecha, QStringLiteral("MM/DD/YYYY"));
    EXPECT_EQ(cn.EntrecomilladorFecha, QStringLiteral("#"));
    EXPECT_EQ(cn.TipoDeCursor, 3);
    EXPECT_EQ(cn.UbicacionCursor, 2);
    EXPECT_EQ(cn.Modo, 16);
    EXPECT_EQ(cn.AppUserLoggin, QStringLiteral("SUPER"));
    // With engine 0, LIKE wildcards stay as % even though the type is Access; calling setEngine(1)
    // is what turns their conversion on.
    EXPECT_EQ(cn.Engine(), 0);
    EXPECT_TRUE(cn.ConvertirSentencia);
    EXPECT_TRUE(cn.Transacciones);
    EXPECT_TRUE(cn.MostrarErrores);
    EXPECT_FALSE(cn.ClaseServidora);
    EXPECT_FALSE(cn.Talle);
    // Fails if any of the four trace flags starts on, though the message will not say which.
    EXPECT_FALSE(cn.TrazaSelect || cn.TrazaInsert || cn.TrazaUpdate || cn.TrazaDelete);
    EXPECT_TRUE(cn.Password.isEmpty());
    EXPECT_TRUE(cn.ConnectionString.isEmpty());
    EXPECT_TRUE(cn.ArchivoDeLog.isEmpty());
    EXPECT_TRUE(cn.DirectorioEmpresa.isEmpty());
    EXPECT_TRUE(cn.ConnectionStringADO().isEmpty());
    EXPECT_EQ(cn.State(), 0);
    EXPECT_EQ(cn.ErrNumber(), 0);
    EXPECT_TRUE(cn.ErrDescription().isEmpty());
}

// The setter does not reject other values; it stores 0 for them, so the engine is never anything
// but 0 or 1 in these rows and 2, -1 and 100 count as "not 1".
TEST(ConexionDialecto, EngineSoloGuardaUnoOCero)
{
    const struct
    {
        qint32 escrito;
        qint32 guardado;
    } casos[] = {{1, 1}, {0, 0}, {2, 0}, {-1, 0}, {100, 0}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.escrito);
        // A new connection per row keeps the 1 stored by the first from carrying over into the
        // next.
        clsConexion cn;
        cn.setEngine(caso.escrito);
        EXPECT_EQ(cn.Engine(), caso.guardado);
    }
}

// The connection passes its FormatoFecha and EntrecomilladorFecha to the literal, reading them at
// each call, so a change takes effect at once.
TEST(ConexionDialecto, FechasConLasPropiedadesDeLaConexion)
{
    clsConexion cn;
    const QDate dia(2024, 3, 15);
    const QDateTime momento(dia, QTime(14, 5, 9));
    EXPECT_EQ(cn.Fecha(dia), QStringLiteral("#03/15/2024#"));
    EXPECT_EQ(cn.FechaHora(momento), QStringLiteral("#03/15/2024 14:05:09#"));
    EXPECT_EQ(cn.Fecha(QDate()), QStringLiteral("NULL"));
    // 30 December 1899 is day zero of the serial number and stands for "no date", as does anything
    // before it. The first day written as a real literal is 31 December 1899, tested below; moving
    // that limit by one day would store a NULL or a false date.
    EXPECT_EQ(cn.Fecha(QDate(1899, 12, 30)), QStringLiteral("NULL"));
    EXPECT_EQ(cn.Fecha(QDate(1850, 6, 1)), QStringLiteral("NULL"));
    EXPECT_EQ(cn.Fecha(QDate(1899, 12, 31)), QStringLiteral("#12/31/1899#"));
    EXPECT_EQ(cn.FechaHora(QDateTime()), QStringLiteral("NULL"));

    // The delimiter is still # from the defaults, and neither this form nor TO_DATE below may show
    // it.
    cn.FormatoFecha = QStringLiteral("TS");
    EXPECT_EQ(cn.Fecha(dia), QStringLiteral("{d '2024-03-15'}"));
    EXPECT_EQ(cn.FechaHora(momento), QStringLiteral("{ts '2024-03-15 14:05:09'}"));

    cn.FormatoFecha = QStringLiteral("TO_DATE");
    EXPECT_EQ(cn.Fecha(dia), QStringLiteral("TO_DATE('03/15/2024','MM/DD/YYYY')"));
    EXPECT_EQ(cn.FechaHora(momento),
              QStringLiteral("TO_DATE('03/15/2024 14:05:09','MM/DD/YYYY HH24:MI:SS')"));
    // The check for an empty date comes before the format is applied, so NULL is never wrapped in
    // TO_DATE.
    EXPECT_EQ(cn.Fecha(QDate()), QStringLiteral("NULL"));

    // A pattern takes its quotes from the other property, so both have to change together; leaving
    // # would give #2024-03-15#.
    cn.FormatoFecha = QStringLiteral("YYYY-MM-DD");
    cn.EntrecomilladorFecha = QStringLiteral("'");
    EXPECT_EQ(cn.Fecha(dia), QStringLiteral("'2024-03-15'"));
    EXPECT_EQ(cn.FechaHora(momento), QStringLiteral("'2024-03-15 14:05:09'"));
}

// The clock may pass midnight during the test. Today's date is therefore taken before and after
// the call, and matching either one is enough.
TEST(ConexionDialecto, FechaNowEsLaFechaDeHoy)
{
    clsConexion cn;
    cn.FormatoFecha = QStringLiteral("TS");
    const QString antes = cn.Fecha(QDate::currentDate());
    const QString ahora = cn.FechaNow();
    const QString despues = cn.Fecha(QDate::currentDate());
    EXPECT_TRUE(ahora == antes || ahora == despues) << ahora.toStdString();
    // The time moves on between calls, so only the opening is checked, which proves that the TS
    // form with time was chosen.
    EXPECT_TRUE(cn.FechaHoraNow().startsWith(QStringLiteral("{ts '")));
}

// Same quoting as Dialecto::Comillas, but the connection decides from TipoDeBase whether to double
// backslashes. The type is changed on one connection between calls, so the decision has to be made
// afresh each time.
TEST(ConexionDialecto, ComillasSegunElMotor)
{
    clsConexion cn;
    const QString ruta = QStringLiteral("C:\\DATOS");
    const struct
    {
        const char *motor;
        const char *esperado;
    } casos[] = {
        {"MYSQL UNIX", "'C:\\\\DATOS'"}, {"MySQL", "'C:\\\\DATOS'"}, {"SQL SERVER", "'C:\\DATOS'"},
        {"SQLITE", "'C:\\DATOS'"},       {"Access", "'C:\\DATOS'"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.motor);
        cn.TipoDeBase = QString::fromUtf8(caso.motor);
        EXPECT_EQ(cn.Comillas(ruta), QString::fromUtf8(caso.esperado));
    }
    cn.TipoDeBase = QStringLiteral("POSTGRESQL");
    // For POSTGRESQL the result depends on what the connection knows of its server, so the
    // expected text is chosen from that same value and the test holds with either.
    EXPECT_EQ(cn.Comillas(ruta), cn.ServidorEscapaBarras() ? QStringLiteral("'C:\\\\DATOS'")
                                                           : QStringLiteral("'C:\\DATOS'"));
    // These two texts have no backslash, so their result does not depend on that setting.
    EXPECT_EQ(cn.Comillas(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    EXPECT_EQ(cn.Comillas(QStringLiteral("   ")), QStringLiteral("NULL"));
}

TEST(ConexionDialecto, ConcatenarYClaveGenerada)
{
    clsConexion cn;
    cn.TipoDeBase = QStringLiteral("SQL SERVER");
    cn.Concatenacion = QStringLiteral("+");
    EXPECT_EQ(
        cn.Concatenar(QStringLiteral("A"), QStringLiteral("B"), QString(), QStringLiteral("D")),
        QStringLiteral("A+B+D"));
    // The third and fourth operands may be omitted, with the same effect as passing them empty.
    // The operator is joined without blanks unless they are asked for.
    EXPECT_EQ(cn.Concatenar(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("A+B"));
    EXPECT_TRUE(cn.AutonumericoInsert(QStringLiteral("SECUENCIA")).isEmpty());

    // Concatenacion still holds + here, yet the result is CONCAT(A,B,D): for MYSQL the type of
    // database outweighs that property.
    cn.TipoDeBase = QStringLiteral("MYSQL");
    EXPECT_EQ(
        cn.Concatenar(QStringLiteral("A"), QStringLiteral("B"), QString(), QStringLiteral("D")),
        QStringLiteral("CONCAT(A,B,D)"));

    cn.TipoDeBase = QStringLiteral("Oracle");
    EXPECT_EQ(cn.AutonumericoInsert(QStringLiteral("SECUENCIA")), QStringLiteral("SECUENCIA,"));
    EXPECT_EQ(cn.AutonumericoValue(QStringLiteral("FACTURAS"), QStringLiteral("SECUENCIA")),
              QStringLiteral("FACTURAS_SECUENCIA.NEXTVAL,"));
    cn.TipoDeBase = QStringLiteral("INTERBASE");
    EXPECT_EQ(cn.AutonumericoValue(QStringLiteral("FACTURAS"), QStringLiteral("SECUENCIA")),
              QStringLiteral("GEN_ID (FACTURAS_SECUENCIA,1),"));
}

// SentenciaParaMotor applies both conversions, functions and wildcards, using the connection's
// current type, engine and wildcard. One query containing both shows which of them took effect.
TEST(ConexionDialecto, SentenciaParaMotorReescribeYConvierteComodines)
{
    clsConexion cn;
    const QString consulta =
        QStringLiteral("SELECT LEFT$(NOMBRE,3) FROM T WHERE NOMBRE LIKE '%ANA%'");

    cn.TipoDeBase = QStringLiteral("ACCESS");
    cn.setEngine(1);
    EXPECT_EQ(cn.SentenciaParaMotor(consulta),
              QStringLiteral("SELECT LEFT(NOMBRE,3) FROM T WHERE NOMBRE LIKE '*ANA*'"));
    // Only the engine changes: LEFT$ is still rewritten and the wildcards are not, so the two
    // conversions are independent of each other.
    cn.setEngine(0);
    EXPECT_EQ(cn.SentenciaParaMotor(consulta),
              QStringLiteral("SELECT LEFT(NOMBRE,3) FROM T WHERE NOMBRE LIKE '%ANA%'"));

    cn.TipoDeBase = QStringLiteral("SQL SERVER");
    EXPECT_EQ(cn.SentenciaParaMotor(consulta),
              QStringLiteral("SELECT  SUBSTRING(NOMBRE,1,3) FROM T WHERE NOMBRE LIKE '%ANA%'"));
}

// One connection whose database, engine and wildcard change between texts: each text comes back
// rewritten only by the rules of the settings it runs under, the first time and again.
TEST(ConexionDialecto, CadaTextoSeReescribeSegunLaConexionDelMomento)
{
    const char *soloLike = "SELECT NOMBRE FROM T WHERE NOMBRE LIKE '%ANA%'";
    const char *likeDao = "SELECT NOMBRE FROM T WHERE NOMBRE LIKE '*ANA*'";
    const char *porClave = "SELECT NOMBRE FROM T WHERE NUMERO='C000001'";
    struct Caso
    {
        const char *motor;
        int engine;
        const char *comodin;
        const char *entrada;
        const char *esperado;
    };
    // The order of the rows is part of the test. The same LIKE text runs with ACCESS and engine 0,
    // then engine 1, then the * wildcard, then SQLITE, then back to ACCESS. A result remembered by
    // its text alone, or by text and engine name alone, would come back wrong in one of these
    // steps.
    const Caso casos[] = {
        {"ACCESS", 0, "%", soloLike, soloLike},
        {"ACCESS", 1, "%", soloLike, likeDao},
        {"ACCESS", 1, "%", porClave, porClave},
        {"ACCESS", 1, "*", soloLike, soloLike},
        {"SQLITE", 1, "%", "SELECT UCASE(NOMBRE) FROM T", "SELECT UPPER(NOMBRE) FROM T"},
        {"SQLITE", 1, "%", soloLike, soloLike},
        {"ACCESS", 1, "%", soloLike, likeDao},
        {"ACCESS", 1, "%", "SELECT LEFT$(NOMBRE,2) FROM T", "SELECT LEFT(NOMBRE,2) FROM T"},
        {"ORACLE", 0, "%", "SELECT NOMBRE AS N FROM T", "SELECT NOMBRE N FROM T"},
        {"ORACLE", 0, "%", "SELECT NOMBRE as N FROM T", "SELECT NOMBRE N FROM T"},
        {"ORACLE", 0, "%", porClave, porClave},
    };
    clsConexion cn;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.motor) + " " + std::to_string(caso.engine) + " " +
                     caso.comodin + " | " + caso.entrada);
        cn.TipoDeBase = QString::fromUtf8(caso.motor);
        cn.setEngine(caso.engine);
        cn.WildCard = QString::fromUtf8(caso.comodin);
        // The second call repeats text and settings exactly, so a result kept from the first has
        // to be the same as a newly worked out one.
        for (int vez = 0; vez < 2; ++vez)
            EXPECT_EQ(cn.SentenciaParaMotor(QString::fromUtf8(caso.entrada)),
                      QString::fromUtf8(caso.esperado));
    }
}

// Turning ConvertirSentencia off stops both conversions, not just the one for functions.
TEST(ConexionDialecto, SinConvertirSentenciaNadaSeReescribe)
{
    clsConexion cn;
    cn.ConvertirSentencia = false;
    const QString consulta =
        QStringLiteral("SELECT LEFT$(NOMBRE,3) FROM T WHERE NOMBRE LIKE '%ANA%'");
    const char *motores[] = {"ACCESS", "SQL SERVER", "ORACLE", "SQLITE"};
    for (const char *motor : motores) {
        SCOPED_TRACE(motor);
        cn.TipoDeBase = QString::fromUtf8(motor);
        // Engine 1 and the default % would make ACCESS convert the wildcards as well, to '*ANA*',
        // so this row shows that the switch takes precedence over them.
        cn.setEngine(1);
        EXPECT_EQ(cn.SentenciaParaMotor(consulta), consulta);
    }
}

} // namespace
