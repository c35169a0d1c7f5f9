/*
 * Checks, character by character, the SQL text that the builders in RutinasBaseDatos produce: date
 * literals, quoted strings, concatenations, range conditions, delete heads and generated keys. The
 * builders take the engine and the date formats from one shared settings object, reached through
 * Base(), so a test first sets the fields it needs and then compares the result. Overloads that
 * take a clsConexion follow that connection's engine instead. The CodificoClave tests at the end
 * use no fixture and check the encoding of passwords as digits and its way back.
 */
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include "ImpresionQt.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTime>

namespace {

// The builders read the main database's settings; every test starts from the start-up
// defaults and leaves them as it found them.
class LiteralesDelModulo : public ::testing::Test
{
protected:
    // Base() returns a reference to state shared by the whole process, so assigning a fresh
    // BaseActual resets every field at once. Without it, a FORMATOFECHA set by one test would
    // change the literals of the next.
    void SetUp() override { RutinasBaseDatos::Base() = RutinasBaseDatos::BaseActual{}; }
    void TearDown() override { RutinasBaseDatos::Base() = RutinasBaseDatos::BaseActual{}; }
    RutinasBaseDatos::BaseActual &base() { return RutinasBaseDatos::Base(); }
};

// Day 15 cannot be a month, so a builder that swapped day and month would show at once.
const QDate kDia(2024, 3, 15);
// The hour 14 shows the 24-hour clock, and minute 5 and second 9 show that single digits are
// padded to two.
const QDateTime kMomento(QDate(2024, 3, 15), QTime(14, 5, 9));

TEST_F(LiteralesDelModulo, FechaConLosValoresDeArranque)
{
    using namespace RutinasBaseDatos;
    // With the defaults the pattern is month, day, year between "#" signs; the tests below that
    // change nothing rely on the same defaults.
    EXPECT_EQ(FechaSQL(kDia), QStringLiteral("#03/15/2024#"));
    EXPECT_EQ(FechaSQLNula(kDia), QStringLiteral("#03/15/2024#"));
    EXPECT_EQ(FechaSQLDatos(kDia), QStringLiteral("#03/15/2024#"));
    EXPECT_EQ(FechaHoraSQL(kMomento), QStringLiteral("#03/15/2024 14:05:09#"));
    EXPECT_EQ(FechaHoraSQLNula(kMomento), QStringLiteral("#03/15/2024 14:05:09#"));
    EXPECT_EQ(FechaSQLEscape(kDia), QStringLiteral("{d '2024-03-15'}"));
}

TEST_F(LiteralesDelModulo, FechasPequenasSeVuelvenPrimeroDeEneroDe1900)
{
    using namespace RutinasBaseDatos;
    // Day 0 (a null date), day 1 and day 2 all write 1 January 1900; day 3 is itself.
    const QDate dias[] = {QDate(), QDate(1899, 12, 30), QDate(1899, 12, 31), QDate(1900, 1, 1)};
    for (const QDate &dia : dias) {
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(FechaSQL(dia), QStringLiteral("#01/01/1900#"));
        EXPECT_EQ(FechaSQLDatos(dia), QStringLiteral("#01/01/1900#"));
        EXPECT_EQ(FechaSQLEscape(dia), QStringLiteral("{d '1900-01-01'}"));
    }
    // Day 2 is the floor, and this is the first date above it, so it is written unchanged.
    EXPECT_EQ(FechaSQL(QDate(1900, 1, 2)), QStringLiteral("#01/02/1900#"));
    EXPECT_EQ(FechaHoraSQL(QDateTime()), QStringLiteral("#01/01/1900 00:00:00#"));
    // A date-time below the floor loses its time as well: noon on 31 December 1899 becomes
    // midnight on 1 January 1900.
    EXPECT_EQ(FechaHoraSQL(QDateTime(QDate(1899, 12, 31), QTime(12, 0))),
              QStringLiteral("#01/01/1900 00:00:00#"));
}

TEST_F(LiteralesDelModulo, FechasNulasDanNull)
{
    using namespace RutinasBaseDatos;
    // Day numbers count from 30 December 1899, which is day 0. The variants ending in Nula write
    // NULL for day 0 and for anything before it, such as a date in 1800, where the plain ones
    // would write the floor date.
    EXPECT_EQ(FechaSQLNula(QDate()), QStringLiteral("NULL"));
    EXPECT_EQ(FechaSQLNula(QDate(1899, 12, 30)), QStringLiteral("NULL"));
    EXPECT_EQ(FechaSQLNula(QDate(1800, 1, 1)), QStringLiteral("NULL"));
    EXPECT_EQ(FechaHoraSQLNula(QDateTime()), QStringLiteral("NULL"));
    // Day 1 is above 0 and is written as it is, not moved to day 2.
    EXPECT_EQ(FechaSQLNula(QDate(1899, 12, 31)), QStringLiteral("#12/31/1899#"));
    // NULL is chosen before the format is applied, so it comes out bare, without the braces that
    // "TS" puts round a date.
    base().FORMATOFECHA = QStringLiteral("TS");
    EXPECT_EQ(FechaSQLNula(QDate()), QStringLiteral("NULL"));
    EXPECT_EQ(FechaHoraSQLNula(QDateTime()), QStringLiteral("NULL"));
}

TEST_F(LiteralesDelModulo, FormasEspeciales)
{
    using namespace RutinasBaseDatos;
    // "TS" and "TO_DATE" are not patterns but names of whole forms; the "#" delimiter from the
    // defaults plays no part in either.
    base().FORMATOFECHA = QStringLiteral("TS");
    EXPECT_EQ(FechaSQL(kDia), QStringLiteral("{d '2024-03-15'}"));
    EXPECT_EQ(FechaSQLNula(kDia), QStringLiteral("{d '2024-03-15'}"));
    EXPECT_EQ(FechaHoraSQL(kMomento), QStringLiteral("{ts '2024-03-15 14:05:09'}"));
    EXPECT_EQ(FechaHoraSQLNula(kMomento), QStringLiteral("{ts '2024-03-15 14:05:09'}"));

    base().FORMATOFECHA = QStringLiteral("TO_DATE");
    EXPECT_EQ(FechaSQL(kDia), QStringLiteral("TO_DATE('03/15/2024','MM/DD/YYYY')"));
    // The floor of 1 January 1900 holds in this form too, so a null date never reaches the call as
    // an empty text.
    EXPECT_EQ(FechaSQL(QDate()), QStringLiteral("TO_DATE('01/01/1900','MM/DD/YYYY')"));
    EXPECT_EQ(FechaHoraSQL(kMomento),
              QStringLiteral("TO_DATE('03/15/2024 14:05:09','MM/DD/YYYY HH24:MI:SS')"));
    // The escape form does not depend on the format in use.
    EXPECT_EQ(FechaSQLEscape(kDia), QStringLiteral("{d '2024-03-15'}"));
}

TEST_F(LiteralesDelModulo, OtroPatronYDelimitador)
{
    using namespace RutinasBaseDatos;
    // An ordinary pattern and its delimiter are independent settings. For a date-time the time is
    // added after the patterned date, inside the same pair of delimiters.
    base().FORMATOFECHA = QStringLiteral("DD/MM/YYYY");
    base().FECHA = QStringLiteral("'");
    EXPECT_EQ(FechaSQL(kDia), QStringLiteral("'15/03/2024'"));
    EXPECT_EQ(FechaHoraSQL(kMomento), QStringLiteral("'15/03/2024 14:05:09'"));
}

TEST_F(LiteralesDelModulo, FormatoVacioEscribeElNumeroDeDia)
{
    using namespace RutinasBaseDatos;
    base().FORMATOFECHA.clear();
    // With no pattern the date is written as its day number after one blank, without delimiters:
    // 15 March 2024 is 45366 days after 30 December 1899.
    EXPECT_EQ(FechaSQL(kDia), QStringLiteral(" 45366"));
    // A null date is first raised to 1 January 1900, and that is day 2, not 0.
    EXPECT_EQ(FechaSQL(QDate()), QStringLiteral(" 2"));
    // The time becomes a fraction of the day: 18:00 is 18/24, which gives .75.
    EXPECT_EQ(FechaHoraSQL(QDateTime(kDia, QTime(18, 0))), QStringLiteral(" 45366.75"));
}

TEST_F(LiteralesDelModulo, LaVarianteDatosUsaSusPropiasClaves)
{
    using namespace RutinasBaseDatos;
    // The two pairs of settings are given different values on purpose, so a builder that read the
    // wrong pair would return the wrong literal.
    base().FORMATOFECHA = QStringLiteral("TS");
    base().FECHA = QStringLiteral("#");
    base().FORMATOFECHADATA = QStringLiteral("YYYY-MM-DD");
    base().FECHADATA = QStringLiteral("'");
    EXPECT_EQ(FechaSQLDatos(kDia), QStringLiteral("'2024-03-15'"));
    EXPECT_EQ(FechaSQLDatos(QDate()), QStringLiteral("'1900-01-01'"));
    EXPECT_EQ(FechaSQL(kDia), QStringLiteral("{d '2024-03-15'}"));

    // The named forms work through FORMATOFECHADATA as well, and then FECHADATA, still an
    // apostrophe, is not added around the call.
    base().FORMATOFECHADATA = QStringLiteral("TO_DATE");
    EXPECT_EQ(FechaSQLDatos(kDia), QStringLiteral("TO_DATE('03/15/2024','MM/DD/YYYY')"));
}

TEST_F(LiteralesDelModulo, HoyYAhora)
{
    using namespace RutinasBaseDatos;
    base().FORMATOFECHA = QStringLiteral("TS");
    // The date is read before and after the call, and either is accepted, so the test still passes
    // if midnight falls between the two.
    const QString antes = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString hoy = HoySQL();
    const QString despues = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(hoy == QStringLiteral("{d '") + antes + QStringLiteral("'}") ||
                hoy == QStringLiteral("{d '") + despues + QStringLiteral("'}"))
        << hoy.toStdString();

    base().FORMATOFECHA = QStringLiteral("TO_DATE");
    // The moment cannot be known in advance, so the check is on the shape: two-digit month and
    // day, four-digit year and a full time, with the matching mask.
    const QRegularExpression llamada(
        QStringLiteral(R"(^TO_DATE\('\d\d/\d\d/\d{4} )"
                       R"(\d\d:\d\d:\d\d','MM/DD/YYYY HH24:MI:SS'\)$)"));
    const QString ahora = AhoraSQL();
    EXPECT_TRUE(llamada.match(ahora).hasMatch()) << ahora.toStdString();
}

TEST_F(LiteralesDelModulo, ComillasSegunElMotorPrincipal)
{
    using namespace RutinasBaseDatos;
    // In these C++ literals each pair of backslashes is one character, so the MySQL rows expect
    // two backslashes in the SQL and the others expect one. "MYSQL UNIX" must be treated as MySQL,
    // and an empty engine name as one without escapes.
    const struct
    {
        const char *motor;
        const char *esperado;
    } casos[] = {
        {"MYSQL", "'C:\\\\DATOS'"},    {"MYSQL UNIX", "'C:\\\\DATOS'"},
        {"SQL SERVER", "'C:\\DATOS'"}, {"SQLITE", "'C:\\DATOS'"},
        {"", "'C:\\DATOS'"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.motor);
        base().BASE = QString::fromUtf8(caso.motor);
        EXPECT_EQ(ComillasSQL(QStringLiteral("C:\\DATOS")), QString::fromUtf8(caso.esperado));
    }
    // Trailing blanks are cut before quoting and the apostrophe is doubled, so seven characters
    // and two blanks become 'O''Brien'.
    EXPECT_EQ(ComillasSQL(QStringLiteral("O'Brien  ")), QStringLiteral("'O''Brien'"));
    // A text of blanks alone is empty once trimmed and is written as NULL without quotes, not as
    // an empty literal.
    EXPECT_EQ(ComillasSQL(QStringLiteral("  ")), QStringLiteral("NULL"));
}

TEST_F(LiteralesDelModulo, ConcatenoConBlancosAlrededorDelOperador)
{
    using namespace RutinasBaseDatos;
    base().CONCATENACION = QStringLiteral("||");
    EXPECT_EQ(ConcatenoSQL(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("A || B"));
    base().CONCATENACION = QStringLiteral("&");
    // The empty third piece is skipped together with its operator, so the result is "A & B & D"
    // and not "A & B &  & D".
    EXPECT_EQ(
        ConcatenoSQL(QStringLiteral("A"), QStringLiteral("B"), QString(), QStringLiteral("D")),
        QStringLiteral("A & B & D"));
    EXPECT_EQ(ConcatenoSQL(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                           QStringLiteral("D")),
              QStringLiteral("A & B & C & D"));

    // The engine is looked at before the operator: CONCATENACION still holds "&" here, yet MySQL
    // and DB2 get a CONCAT call.
    base().BASE = QStringLiteral("MYSQL");
    EXPECT_EQ(ConcatenoSQL(QStringLiteral("A"), QStringLiteral("B")),
              QStringLiteral("CONCAT(A,B)"));
    base().BASE = QStringLiteral("DB2 EXPRESS");
    EXPECT_EQ(ConcatenoSQL(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                           QStringLiteral("D")),
              QStringLiteral("CONCAT(A,B,C,D)"));
}

TEST_F(LiteralesDelModulo, RangoWhere)
{
    // The opening word depends on the condition already there: WHERE if it is empty or blank, AND
    // otherwise. An empty lower or upper bound adds nothing, and an upper bound made only of the
    // letter Z, in either case, counts as no limit; "ZZA" is a real one. With no bounds left the
    // result is empty, even when a condition was passed in.
    const struct
    {
        const char *desde;
        const char *hasta;
        const char *where;
        const char *esperado;
    } casos[] = {
        {"100", "ZZZZZZ", "", " WHERE  CODIGO>='100'"},
        {"", "200", "WHERE X=1", " AND  CODIGO<='200'"},
        {"100", "200", "", " WHERE  CODIGO>='100' AND  CODIGO<='200'"},
        {"100", "200", "   ", " WHERE  CODIGO>='100' AND  CODIGO<='200'"},
        {"", "", "", ""},
        {"  ", "  ", "WHERE X=1", ""},
        {"", "ZZZZ", "", ""},
        {"", "zz", "", ""},
        {"", "ZZA", "", " WHERE  CODIGO<='ZZA'"},
        {" 100 ", " 200 ", "", " WHERE  CODIGO>='100' AND  CODIGO<='200'"},
        {"O'B", "", "", " WHERE  CODIGO>='O''B'"},
        {"", "D'A", "", " WHERE  CODIGO<='D''A'"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.desde) + " / " + caso.hasta + " / " + caso.where);
        EXPECT_EQ(RutinasBaseDatos::ArmoRangoWhere(
                      QStringLiteral("CODIGO"), QString::fromUtf8(caso.desde),
                      QString::fromUtf8(caso.hasta), QString::fromUtf8(caso.where)),
                  QString::fromUtf8(caso.esperado));
    }
}

TEST_F(LiteralesDelModulo, RangoWhereConValoresLlevaLosLimitesComoValores)
{
    // Whatever the bounds hold, the condition is the same text; the bounds travel as values,
    // trimmed, in the order of their placeholders, after the values already there.
    base().BASE = QStringLiteral("MYSQL");
    // This overload appends to the caller's list, so each case begins with "previo" to show that
    // earlier values stay in front. An upper bound of "zzzz" adds neither a placeholder nor a
    // value; the two must stay equal in number or the statement would bind wrongly.
    const struct
    {
        const char *desde;
        const char *hasta;
        const char *where;
        const char *esperado;
        // The whole list expected after the call. The bounds appear here with their apostrophes
        // and backslashes as typed, since a bound value is not escaped, only trimmed.
        QStringList valores;
    } casos[] = {
        {" O'B ",
         "D\\' OR 1=1 -- ",
         "",
         " WHERE  CODIGO>=? AND  CODIGO<=?",
         {"previo", "O'B", "D\\' OR 1=1 --"}},
        {"", "zzzz", "", "", {"previo"}},
        {"", "ZZA", "WHERE X=?", " AND  CODIGO<=?", {"previo", "ZZA"}},
        {"100", "", "", " WHERE  CODIGO>=?", {"previo", "100"}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.desde);
        QVariantList valores{QStringLiteral("previo")};
        EXPECT_EQ(RutinasBaseDatos::ArmoRangoWhere(
                      QStringLiteral("CODIGO"), QString::fromUtf8(caso.desde),
                      QString::fromUtf8(caso.hasta), QString::fromUtf8(caso.where), valores),
                  QString::fromUtf8(caso.esperado));
        // The variants are turned into texts so that the list can be compared with the expected
        // one in a single check.
        QStringList textos;
        for (const QVariant &v : valores)
            textos << v.toString();
        EXPECT_EQ(textos, caso.valores);
    }
}

TEST_F(LiteralesDelModulo, RangoWhereNoDejaSalirUnLimiteDeSuLiteralEnMySql)
{
    // On MySQL a backslash escapes the next character; a bound ending in a backslash before
    // an apostrophe would otherwise close the literal and run the rest as SQL.
    const QString desde = QStringLiteral("A\\' OR 1=1 -- ");
    base().BASE = QStringLiteral("MYSQL");
    // The backslash and the apostrophe are each doubled, so MySQL reads them back as the one
    // backslash and one apostrophe of the bound, and the literal closes at the final quote. The
    // trailing blank is trimmed.
    EXPECT_EQ(
        RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CODIGO"), desde, QString(), QString()),
        QStringLiteral(" WHERE  CODIGO>='A\\\\'' OR 1=1 --'"));
    base().BASE = QStringLiteral("SQL SERVER");
    // SQL Server takes a backslash as an ordinary character. Only the apostrophe is doubled here,
    // because doubling the backslash would change the value compared.
    EXPECT_EQ(
        RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CODIGO"), desde, QString(), QString()),
        QStringLiteral(" WHERE  CODIGO>='A\\'' OR 1=1 --'"));
}

TEST_F(LiteralesDelModulo, UnLiteralParaOtraConexionSeEscapaParaSuMotor)
{
    // The company database on MySQL, the accounting one on SQL Server and a target on
    // MySQL: each literal is escaped for the connection its statement runs on.
    base().BASE = QStringLiteral("MYSQL");
    // Neither connection is opened: TipoDeBase is all that these builders need in order to choose
    // the escaping.
    clsConexion contabilidad;
    contabilidad.TipoDeBase = QStringLiteral("SQL SERVER");
    clsConexion destino;
    destino.TipoDeBase = QStringLiteral("MYSQL UNIX");
    // The path ends in a backslash, the hardest case: left single on MySQL it would escape the
    // closing quote, and doubled on SQL Server it would add a character to the value.
    const QString ruta = QStringLiteral("C:\\DATOS\\");
    EXPECT_EQ(RutinasBaseDatos::ComillasSQL(ruta), QStringLiteral("'C:\\\\DATOS\\\\'"));
    EXPECT_EQ(RutinasBaseDatos::ComillasSQL(ruta, contabilidad), QStringLiteral("'C:\\DATOS\\'"));
    EXPECT_EQ(RutinasBaseDatos::ComillasSQL(ruta, destino), QStringLiteral("'C:\\\\DATOS\\\\'"));
    // Unlike ComillasSQL, this variant keeps the trailing blank, and it still follows the engine
    // of the connection it is given.
    EXPECT_EQ(RutinasBaseDatos::ComillasSQLExactas(QStringLiteral("A\\ "), contabilidad),
              QStringLiteral("'A\\ '"));
    EXPECT_EQ(RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CODIGO"), ruta, QString(), QString(),
                                               contabilidad),
              QStringLiteral(" WHERE  CODIGO>='C:\\DATOS\\'"));
    // And the other way round: a main database that reads no escapes, a target that does.
    base().BASE = QStringLiteral("SQL SERVER");
    EXPECT_EQ(RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CODIGO"), ruta, QString(), QString(),
                                               destino),
              QStringLiteral(" WHERE  CODIGO>='C:\\\\DATOS\\\\'"));
}

TEST_F(LiteralesDelModulo, FiltroDeUsuario)
{
    using namespace RutinasBaseDatos;
    EXPECT_TRUE(FiltroUsuario(QStringLiteral("Todos"), QStringLiteral("USUARIO")).isEmpty());
    EXPECT_EQ(FiltroUsuario(QStringLiteral("ANA"), QStringLiteral("USUARIO")),
              QStringLiteral(" AND USUARIO='ANA' "));
    EXPECT_EQ(FiltroUsuario(QStringLiteral("O'NEIL"), QStringLiteral("A.USUARIO")),
              QStringLiteral(" AND A.USUARIO='O''NEIL' "));
}

TEST_F(LiteralesDelModulo, CabezaDeDeleteConJoins)
{
    // Only the exact name "ACCESS" gets the ".*" after the alias; "ACCESS ATACHADO" begins the
    // same way but takes the common form, so a test on the prefix would be wrong.
    const struct
    {
        const char *motor;
        const char *esperado;
    } casos[] = {
        {"ACCESS", "DELETE F.* FROM"},   {"ACCESS ATACHADO", "DELETE F FROM"},
        {"SQL SERVER", "DELETE F FROM"}, {"MYSQL", "DELETE F FROM"},
        {"SQLITE", "DELETE F FROM"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.motor);
        base().BASE = QString::fromUtf8(caso.motor);
        EXPECT_EQ(RutinasBaseDatos::ArmoDeleteAlias(QStringLiteral("F")),
                  QString::fromUtf8(caso.esperado));
    }
}

TEST_F(LiteralesDelModulo, ClaveGeneradaDelMotorPrincipal)
{
    // The column and its value each carry their own trailing comma, so a caller can put them at
    // the head of an INSERT's two lists, and both vanish on engines that fill the key themselves.
    const struct
    {
        const char *motor;
        const char *columna;
        const char *valor;
    } casos[] = {
        {"ORACLE", "SECUENCIA,", "FACTURAS_SECUENCIA.NEXTVAL,"},
        {"ORACLE 10G", "SECUENCIA,", "FACTURAS_SECUENCIA.NEXTVAL,"},
        {"INTERBASE", "SECUENCIA,", "GEN_ID (FACTURAS_SECUENCIA,1),"},
        {"SQLITE", "", ""},
        {"POSTGRESQL", "", ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.motor);
        base().BASE = QString::fromUtf8(caso.motor);
        // Both functions must decide alike for an engine: a column without its value, or the
        // reverse, would leave the INSERT with lists of different length.
        EXPECT_EQ(RutinasBaseDatos::ColumnaAutonumerica(QStringLiteral("SECUENCIA")),
                  QString::fromUtf8(caso.columna));
        EXPECT_EQ(RutinasBaseDatos::ValorAutonumerico(QStringLiteral("FACTURAS"),
                                                      QStringLiteral("SECUENCIA")),
                  QString::fromUtf8(caso.valor));
    }
}

TEST(CodificoClave, VacioDaVacio)
{
    EXPECT_TRUE(RutinasBaseDatos::CodificoClave(QString(), true).isEmpty());
    EXPECT_TRUE(RutinasBaseDatos::CodificoClave(QString(), false).isEmpty());
}

TEST(CodificoClave, CuatroDigitosPorCaracterYVuelta)
{
    const QRegularExpression soloDigitos(QStringLiteral("^[0-9]*$"));
    // The samples include quotes, signs and characters beyond ASCII, among them the euro sign,
    // whose code 8364 does not fit in one byte.
    const QString claves[] = {
        QStringLiteral("a"),
        QStringLiteral("clave1"),
        QStringLiteral("Admin"),
        QStringLiteral("P@ss w0rd!;=\"'"),
        QStringLiteral("~~~~~~~~"),
        QStringLiteral("Contrase\u00f1a\u00e1\u00fc"),
        QStringLiteral("precio\u20ac"),
        QStringLiteral("UnaClaveBastanteLarga_123456789"),
    };
    for (const QString &clave : claves) {
        SCOPED_TRACE(clave.toStdString());
        const QString codificada = RutinasBaseDatos::CodificoClave(clave, true);
        // size() counts UTF-16 units, and each of them becomes one group of four digits: "clave1"
        // has 6 and gives 24.
        EXPECT_EQ(codificada.size(), 4 * clave.size());
        EXPECT_TRUE(soloDigitos.match(codificada).hasMatch()) << codificada.toStdString();
        EXPECT_EQ(RutinasBaseDatos::CodificoClave(codificada, false), clave);
    }
}

TEST(CodificoClave, BlancosFinalesSePierdenAlDecodificar)
{
    // The blanks are encoded like any character, 4 characters giving 16 digits, and are lost only
    // on the way back, so a password ending in blanks does not survive the round trip.
    const QString codificada = RutinasBaseDatos::CodificoClave(QStringLiteral("ab  "), true);
    EXPECT_EQ(codificada.size(), 16);
    EXPECT_EQ(RutinasBaseDatos::CodificoClave(codificada, false), QStringLiteral("ab"));
}

TEST(CodificoClave, ClavesDistintasDanDigitosDistintos)
{
    // Each character's group depends on the character and its two neighbours, so passwords
    // that differ anywhere differ in the stored digits.
    const QString claves[] = {QStringLiteral("abcd"), QStringLiteral("abce"),
                              QStringLiteral("bbcd"), QStringLiteral("abdd"),
                              QStringLiteral("dcba")};
    // Equal texts collapse in a set, so its size matches the number of passwords only if no two of
    // them share their digits.
    QSet<QString> vistas;
    for (const QString &clave : claves)
        vistas.insert(RutinasBaseDatos::CodificoClave(clave, true));
    EXPECT_EQ(vistas.size(), static_cast<qsizetype>(std::size(claves)));
}

} // namespace
