// The same cases on SQLite and on PostgreSQL, which must answer them alike: texts compared
// without regard to case, LIKE with its wildcards escaped, the order of codes, dates and
// date-times, numbers, NULLs and generated keys. The server runs under the C locale and under
// a real one (scripts/test), with the same answers.

#include "BaseDePrueba.h"
#include "Dialecto.h"
#include "DialogosDePrueba.h"
#include "Esquema.h"
#include "Recordset.h"
#include "clsConexion.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using Esquema::Columna;
using Esquema::Tipo;

// Gives every test an open connection and a new PARIDAD table, built from one description for
// whichever engine is the parameter. Tests add rows with agrego and read them back with codigos,
// for a list of codes, or uno, for a single value.
class Paridad : public PruebaDeMotor
{
protected:
    void SetUp() override
    {
        PruebaDeMotor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        abro(cn);
        const Esquema::Tabla tabla{
            QStringLiteral("PARIDAD"),
            {{QStringLiteral("ID"), Tipo::Autonumerico, 0, {}, false},
             {QStringLiteral("CODIGO"), Tipo::Texto, 12, {}, false},
             {QStringLiteral("NOMBRE"), Tipo::Texto, 40, {}, false},
             {QStringLiteral("IMPORTE"), Tipo::Doble, 0, QStringLiteral("0"), false},
             {QStringLiteral("TASA"), Tipo::Simple, 0, {}, false},
             {QStringLiteral("FECHA"), Tipo::Fecha, 0, {}, false},
             {QStringLiteral("MOMENTO"), Tipo::FechaHora, 0, {}, false}},
            {QStringLiteral("ID")},
            {}};
        // The description is turned into statements for the engine of cn, which is why abro has to
        // come first. A failure stops the setup and shows the statement with the engine's message.
        for (const QString &s : Esquema::Sentencias(tabla, cn.TipoDeBase))
            ASSERT_TRUE(cn.Execute(s))
                << s.toStdString() << ": " << cn.ErrDescription().toStdString();
        // This index is what makes a repeated CODIGO fail, and through it the tests see whether
        // the engine takes "abc" and "ABC" as one key.
        ASSERT_TRUE(
            cn.Execute(QStringLiteral("CREATE UNIQUE INDEX PARIDAD_CODIGO ON PARIDAD (CODIGO)")));
    }

    // Inserts one row. The values in resto go by position to NOMBRE, IMPORTE, TASA, FECHA and
    // MOMENTO, and the tail may be left off. With a code and {"uno", 0.5} the statement is INSERT
    // INTO PARIDAD (CODIGO,NOMBRE,IMPORTE) VALUES (?,?,?).
    bool agrego(const QString &codigo, const QVariantList &resto = {})
    {
        QVariantList valores{codigo};
        valores += resto;
        while (valores.size() < 6)
            valores << QVariant();
        // A value not given is a column left out, which takes its default.
        QStringList columnas;
        QVariantList dados;
        const QStringList todas = {QStringLiteral("CODIGO"),  QStringLiteral("NOMBRE"),
                                   QStringLiteral("IMPORTE"), QStringLiteral("TASA"),
                                   QStringLiteral("FECHA"),   QStringLiteral("MOMENTO")};
        // An empty QVariant() is invalid and drops its column, but a null QVariant that has a type
        // is valid, so its column is named and bound as NULL. The difference decides whether a
        // default applies.
        for (int i = 0; i < todas.size(); ++i)
            if (valores[i].isValid()) {
                columnas << todas[i];
                dados << valores[i];
            }
        return cn.Execute(
            QStringLiteral("INSERT INTO PARIDAD (") + columnas.join(QLatin1Char(',')) +
                QStringLiteral(") VALUES (") +
                QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                QLatin1Char(')'),
            dados);
    }

    // The condition and the order are joined into the statement as text; only valores are bound,
    // in the order of their question marks. Callers without a filter pass "1=1", because the WHERE
    // is always written.
    QStringList codigos(const QString &condicion, const QVariantList &valores = {},
                        const QString &orden = QStringLiteral("CODIGO"))
    {
        Recordset rst;
        cn.OpenRecordset(QStringLiteral("SELECT CODIGO FROM PARIDAD WHERE ") + condicion +
                             QStringLiteral(" ORDER BY ") + orden,
                         valores, rst, 0, 2);
        // A fatal assertion cannot be used in a function that returns a value, so a failed query
        // is reported here and the list is still returned.
        EXPECT_FALSE(cn.Fallo()) << cn.ErrDescription().toStdString();
        QStringList lista;
        for (; !rst.Eof(); rst.MoveNext())
            lista << rst.Texto(QStringLiteral("CODIGO"));
        return lista;
    }

    // Returns the column V of the row the recordset stands on after opening. With an aggregate
    // such as COUNT(*) that is the one row there is.
    QVariant uno(const QString &expresion, const QVariantList &valores = {})
    {
        Recordset rst;
        cn.OpenRecordset(QStringLiteral("SELECT ") + expresion +
                             QStringLiteral(" AS V FROM PARIDAD"),
                         valores, rst, 3, 2);
        EXPECT_FALSE(cn.Fallo()) << cn.ErrDescription().toStdString();
        return rst.Fields(QStringLiteral("V"));
    }

    // Declared before cn, so it is built first and destroyed after the connection.
    DialogosDePrueba dialogos;
    clsConexion cn;
};

TEST_P(Paridad, LosTextosSeComparanSinDistinguirMayusculas)
{
    ASSERT_TRUE(agrego(QStringLiteral("abc"), {QStringLiteral("Ana Pérez")}));
    ASSERT_TRUE(agrego(QStringLiteral("XYZ"), {QStringLiteral("JUAN")}));
    EXPECT_EQ(codigos(QStringLiteral("CODIGO = ?"), {QStringLiteral("ABC")}),
              QStringList{QStringLiteral("abc")});
    EXPECT_EQ(codigos(QStringLiteral("CODIGO = 'xyz'")), QStringList{QStringLiteral("XYZ")});
    EXPECT_EQ(codigos(QStringLiteral("NOMBRE LIKE ?"), {QStringLiteral("ana%")}),
              QStringList{QStringLiteral("abc")});
    EXPECT_EQ(codigos(QStringLiteral("CODIGO IN ('ABC','xyz')")),
              (QStringList{QStringLiteral("abc"), QStringLiteral("XYZ")}));
    // In plain character codes "a" (97) lies after "B" (66), so "abc" falls in this range only if
    // the comparison folds case.
    EXPECT_EQ(codigos(QStringLiteral("CODIGO >= ? AND CODIGO < ?"),
                      {QStringLiteral("A"), QStringLiteral("B")}),
              QStringList{QStringLiteral("abc")});
    // A key that differs only in case is the same key.
    cn.MostrarErrores = false;
    EXPECT_FALSE(agrego(QStringLiteral("ABC")));
    // The refused insert must leave the two rows as they were and the connection able to answer.
    EXPECT_EQ(uno(QStringLiteral("COUNT(*)")).toInt(), 2);
}

TEST_P(Paridad, LikeConSusComodinesEscapados)
{
    for (const char *c : {"A_B1", "AXB1", "A%B1", "A!B1", "A_", "a_b2"})
        ASSERT_TRUE(agrego(QString::fromLatin1(c)));
    // PrefijoLike marks the wildcards of the prefix, and the text of kEscapeLike follows the
    // pattern in the statement; the two are used together.
    const QString like = QStringLiteral("CODIGO LIKE ?") + QLatin1String(Dialecto::kEscapeLike);
    const struct
    {
        const char *prefijo;
        // The codes expected, in the order codigos returns them. "A_B" must find "A_B1" and "a_b2"
        // but not "AXB1", and an empty prefix finds all six.
        QStringList hallados;
    } casos[] = {
        {"A_B", {QStringLiteral("A_B1"), QStringLiteral("a_b2")}},
        {"A%", {QStringLiteral("A%B1")}},
        {"A!", {QStringLiteral("A!B1")}},
        {"A_", {QStringLiteral("A_"), QStringLiteral("A_B1"), QStringLiteral("a_b2")}},
        {"AX", {QStringLiteral("AXB1")}},
        {"",
         {QStringLiteral("A!B1"), QStringLiteral("A%B1"), QStringLiteral("A_"),
          QStringLiteral("A_B1"), QStringLiteral("a_b2"), QStringLiteral("AXB1")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.prefijo);
        EXPECT_EQ(codigos(like, {Dialecto::PrefijoLike(QString::fromLatin1(caso.prefijo))}),
                  caso.hallados);
    }
    // Unescaped, "_" is any one character, as on every engine.
    EXPECT_EQ(codigos(QStringLiteral("CODIGO LIKE 'A_B%'")),
              (QStringList{QStringLiteral("A!B1"), QStringLiteral("A%B1"), QStringLiteral("A_B1"),
                           QStringLiteral("a_b2"), QStringLiteral("AXB1")}));
}

TEST_P(Paridad, LosCodigosSeOrdenanPorSusCaracteres)
{
    // Blanks, digits, marks and letters in both cases: the order of the characters, folded to
    // one case, whatever language the server speaks.
    const QStringList desordenados = {
        QStringLiteral("b"),       QStringLiteral("A 1"),     QStringLiteral("a1"),
        QStringLiteral("A10"),     QStringLiteral("a_b"),     QStringLiteral("AXB"),
        QStringLiteral("SI091 X"), QStringLiteral("SI091FC"), QStringLiteral("1"),
        QStringLiteral("-1"),      QStringLiteral("Z"),       QStringLiteral("c")};
    for (const QString &c : desordenados)
        ASSERT_TRUE(agrego(c));
    // The fold is to lower case: "_" (95) lies between "X" (88) and "x" (120), so "a_b" comes
    // before "AXB" only when the X is compared as "x". Blanks and marks count too, so "A 1" goes
    // before "a1" and "SI091 X" before "SI091FC".
    EXPECT_EQ(
        codigos(QStringLiteral("1=1")),
        (QStringList{QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("A 1"),
                     QStringLiteral("a1"), QStringLiteral("A10"), QStringLiteral("a_b"),
                     QStringLiteral("AXB"), QStringLiteral("b"), QStringLiteral("c"),
                     QStringLiteral("SI091 X"), QStringLiteral("SI091FC"), QStringLiteral("Z")}));
    // The families of the coded table sort together, a header before its rows.
    EXPECT_EQ(codigos(QStringLiteral("CODIGO >= ? AND CODIGO <= ?"),
                      {QStringLiteral("SI091"), QStringLiteral("SI092")}),
              (QStringList{QStringLiteral("SI091 X"), QStringLiteral("SI091FC")}));
}

// The zone of the workstation, set for a test and given back.
class ZonaHoraria
{
public:
    // The old value is saved by the initialiser, before the body overwrites it. An object of this
    // class must have a name, since a temporary would restore the zone at the end of its own
    // statement.
    explicit ZonaHoraria(const char *zona) : m_antes(qgetenv("TZ"))
    {
        qputenv("TZ", zona);
        // The C library keeps its own copy of the zone, and tzset makes it read TZ again; the
        // destructor needs the same call after restoring it.
        tzset();
    }
    ~ZonaHoraria()
    {
        // qgetenv gives an empty result both for a variable that is not set and for an empty one,
        // so in either case the variable is removed.
        if (m_antes.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_antes);
        tzset();
    }

private:
    QByteArray m_antes;
};

TEST_P(Paridad, FechasYMomentosVuelvenComoSeEscribieron)
{
    // A workstation away from universal time, as the program's users are.
    const ZonaHoraria zona("America/Argentina/Buenos_Aires");
    // A leap day, which a faulty conversion of the date could not keep.
    const QDate fecha(2024, 2, 29);
    // At 23:30 in a zone three hours behind universal time it is already the next day there, so a
    // conversion applied only one way would change the date as well as the hour.
    const QDateTime momento(QDate(2024, 3, 15), QTime(23, 30, 15));
    // The three empty values leave out NOMBRE, IMPORTE and TASA. Row B is written with bound
    // values and row L with literals, and both must read back alike.
    ASSERT_TRUE(agrego(QStringLiteral("B"), {{}, {}, {}, fecha, momento}));
    // Written as literals by the connection's builders, read back the same.
    ASSERT_TRUE(
        cn.Execute(QStringLiteral("INSERT INTO PARIDAD (CODIGO,FECHA,MOMENTO) VALUES ('L',") +
                   cn.Fecha(fecha) + QLatin1Char(',') + cn.FechaHora(momento) + QLatin1Char(')')));
    for (const char *codigo : {"B", "L"}) {
        SCOPED_TRACE(codigo);
        Recordset rst;
        ASSERT_TRUE(
            cn.OpenRecordset(QStringLiteral("SELECT FECHA, MOMENTO FROM PARIDAD WHERE CODIGO=?"),
                             {QString::fromLatin1(codigo)}, rst, 3, 2));
        // Only the first ten characters, yyyy-MM-dd, are compared, so a time after the date does
        // not matter.
        EXPECT_EQ(QDate::fromString(rst.Texto(QStringLiteral("FECHA")).left(10), Qt::ISODate),
                  fecha);
        const QVariant leido = rst.Fields(QStringLiteral("MOMENTO"));
        // The value may arrive as a QDateTime or as text, depending on the engine, and both are
        // brought to a QDateTime before comparing.
        const QDateTime comoFecha =
            leido.typeId() == QMetaType::QDateTime
                ? leido.toDateTime()
                : QDateTime::fromString(leido.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(comoFecha.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                  QStringLiteral("2024-03-15 23:30:15"));
        // The check above compares the clock reading; this one compares the instant, which would
        // differ if the value came back marked with another zone.
        EXPECT_EQ(comoFecha, momento);
    }
    // Compared with bound dates and date-times.
    EXPECT_EQ(
        codigos(QStringLiteral("FECHA BETWEEN ? AND ?"), {QDate(2024, 2, 28), QDate(2024, 3, 1)}),
        (QStringList{QStringLiteral("B"), QStringLiteral("L")}));
    EXPECT_EQ(codigos(QStringLiteral("MOMENTO > ?"), {momento.addSecs(-1)}),
              (QStringList{QStringLiteral("B"), QStringLiteral("L")}));
    // One second earlier finds both rows and the exact moment finds none, so the stored value is
    // neither later than the one bound nor cut to the minute.
    EXPECT_TRUE(codigos(QStringLiteral("MOMENTO > ?"), {momento}).isEmpty());
}

TEST_P(Paridad, NumerosNulosYClavesGeneradas)
{
    // As doubles, 0.1 + 0.2 is 0.30000000000000004 and not 0.3, so the exact comparison below
    // fails if any digit is lost on the way.
    ASSERT_TRUE(agrego(QStringLiteral("N1"), {QStringLiteral("uno"), 0.1 + 0.2, 1.1f}));
    // 1000000000000000.5 has 17 significant digits, so a number passed through a shorter text
    // would lose its half and not be found.
    ASSERT_TRUE(agrego(QStringLiteral("N2"), {QVariant(), 1e15 + 0.5, QVariant()}));
    // An empty text bound as NULL, no amount given.
    ASSERT_TRUE(
        agrego(QStringLiteral("N3"), {QVariant(QMetaType(QMetaType::QString)), QVariant(), 2.5f}));
    EXPECT_EQ(uno(QStringLiteral("IMPORTE"), {}).toDouble(), 0.1 + 0.2) << "read exactly";
    EXPECT_EQ(codigos(QStringLiteral("IMPORTE = ?"), {1e15 + 0.5}),
              QStringList{QStringLiteral("N2")});
    // 1.1f is about 1.10000002, not 1.1; the row is found only if the stored and the bound value
    // are compared at the same precision.
    EXPECT_EQ(codigos(QStringLiteral("TASA = ?"), {1.1f}), QStringList{QStringLiteral("N1")});
    // The sum skips the NULL of N2 and adds the other two as doubles, so the expected value widens
    // 1.1f before adding.
    EXPECT_EQ(uno(QStringLiteral("SUM(TASA)")).toDouble(), double(1.1f) + 2.5);
    // A column with a default takes it when given no value; a NULL text compares as nothing.
    EXPECT_EQ(codigos(QStringLiteral("IMPORTE = 0")), QStringList{QStringLiteral("N3")});
    EXPECT_EQ(codigos(QStringLiteral("NOMBRE IS NULL")),
              (QStringList{QStringLiteral("N2"), QStringLiteral("N3")}));
    // Here the empty value is bound, not left out as in agrego. Equality with NULL is never true,
    // so not even the rows with a NULL name are found.
    EXPECT_TRUE(codigos(QStringLiteral("NOMBRE = ?"), {QVariant()}).isEmpty());
    EXPECT_EQ(codigos(QStringLiteral("COALESCE(NOMBRE,'-') = '-'")),
              (QStringList{QStringLiteral("N2"), QStringLiteral("N3")}));
    EXPECT_TRUE(codigos(QStringLiteral("NOMBRE || 'x' = 'x'")).isEmpty())
        << "joined with NULL, a text is NULL";
    EXPECT_EQ(uno(QStringLiteral("COUNT(NOMBRE)")).toInt(), 1);

    // Generated keys count up and are never given again, not even the last one deleted.
    EXPECT_EQ(codigos(QStringLiteral("1=1"), {}, QStringLiteral("ID")),
              (QStringList{QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3")}));
    EXPECT_EQ(uno(QStringLiteral("MAX(ID)")).toInt(), 3);
    ASSERT_TRUE(cn.Execute(QStringLiteral("DELETE FROM PARIDAD WHERE CODIGO='N3'")));
    ASSERT_TRUE(agrego(QStringLiteral("N4")));
    // Keys 1 to 3 were given and 3 was deleted with N3. An engine that took the highest remaining
    // key plus one would hand out 3 again; the new row must get 4.
    EXPECT_EQ(uno(QStringLiteral("MAX(ID)")).toInt(), 4);
}

TMOX_MOTORES_DE_PRUEBA(Paridad);

} // namespace
