// The article numbers and descriptions of customers and suppliers on SQLite and on PostgreSQL:
// what they store, read back, compare and delete.

#include "ClsDescripciones.h"
#include "ConexionQueFalla.h"
#include "MarcasDePrueba.h"
#include "PruebaRegistros.h"

#include <QRegularExpression>

#include <climits>

namespace {

// Most tests seed rows with alta, act through a ClsDescripciones record on the fixture's active
// connection, and then judge the outcome from outside that record: with filas, with a plain SELECT
// or with a second record. That separation matters because a record keeps its values in memory, so
// asking the same object what it saved would prove little about the table.
class Descripciones : public PruebaRegistros
{
protected:
    // Inserts through the record class itself, so the rows have the form the class stores. NUMERO
    // is derived from the article, "A1" giving "N-A1", which lets a later check tell the seeded
    // row from one that was overwritten.
    void alta(const char *articulo, const char *tipo, const char *parte,
              const QString &descripcion = {})
    {
        ClsDescripciones d;
        d.setConexionActiva(*ConexionGestion);
        d.setArticulo(QString::fromUtf8(articulo));
        d.setTIPO(QString::fromLatin1(tipo));
        d.setCLIPROV(QString::fromUtf8(parte));
        d.setNUMERO(QStringLiteral("N-") + QString::fromUtf8(articulo));
        d.setDescripcion(descripcion);
        // An ASSERT in a helper returns from the helper only: the calling test is marked as failed
        // but goes on, so later failures may merely follow from this one.
        ASSERT_TRUE(d.Grabar(QStringLiteral("I"))) << articulo << tipo << parte;
    }
    // Joins each key as ARTICULO/TIPO/CLIPROV in the order of the query. Lists are compared
    // element by element, so the expected lists in the tests must be written in that same order.
    QStringList filas()
    {
        QStringList t;
        Recordset rst =
            LecturaDe(*ConexionGestion, QStringLiteral("SELECT ARTICULO, TIPO, CLIPROV FROM "
                                                       "DESCRIPCIONES ORDER BY ARTICULO, TIPO, "
                                                       "CLIPROV"));
        for (; !rst.Eof(); rst.MoveNext())
            t << rst.Texto(QStringLiteral("ARTICULO")) + QLatin1Char('/') +
                     rst.Texto(QStringLiteral("TIPO")) + QLatin1Char('/') +
                     rst.Texto(QStringLiteral("CLIPROV"));
        return t;
    }
};

TEST_P(Descripciones, FiveLinesOfFiftyRoundTripAndAnUpdateWritesOnlyWhatChanged)
{
    const QString linea = QString(50, QLatin1Char('x'));
    // Five lines of 50 make 250 characters and the four CR LF between them add 8, hence the 258
    // asserted next. There is no line end after the fifth line, so the trimming done on reading
    // takes nothing away.
    const QString cinco = QStringList(5, linea).join(QStringLiteral("\r\n"));
    ASSERT_EQ(cinco.size(), 258);
    // The apostrophe in the key would close an SQL literal early if the key were put into a
    // statement without escaping or binding.
    alta("ART'1", "C", "0000001", cinco);

    ClsDescripciones d;
    d.setConexionActiva(*ConexionGestion);
    // Only the type differs from the stored key, so a read that left TIPO out of its condition
    // would find the row and fail here.
    EXPECT_FALSE(d.Leer(QStringLiteral("ART'1"), QStringLiteral("P"), QStringLiteral("0000001")));
    EXPECT_TRUE(d.Articulo().isEmpty()) << "a row not found leaves the record as it was";
    ASSERT_TRUE(d.Leer(QStringLiteral("ART'1"), QStringLiteral("C"), QStringLiteral("0000001")));
    EXPECT_EQ(d.Descripcion(), cinco);
    EXPECT_EQ(d.NUMERO(), QStringLiteral("N-ART'1"));
    // Blank parts stand for the record's own key.
    EXPECT_TRUE(d.Existe());
    // The article and party come from the record and only the type is replaced: the key looked for
    // is ART'1/P/0000001, which is not stored.
    EXPECT_FALSE(d.Existe({}, QStringLiteral("P")));

    {
        // Used here for its list of statements: with INT_MAX as the limit the save is still
        // expected to succeed. The braces end its life before the next save, which is counted by
        // an object of its own.
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        EXPECT_TRUE(d.Grabar(QStringLiteral("U")));
        EXPECT_TRUE(cuenta.sentencias().isEmpty()) << "nothing changed: no statement";
    }
    d.setNUMERO(QStringLiteral("PROPIO-7"));
    // The text is the column, the value as read and the value now held, and it is asked for before
    // the save, while the two still differ.
    EXPECT_EQ(d.Diferencias(), QStringLiteral("NUMERO = N-ART'1 - PROPIO-7"));
    {
        ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
        ASSERT_TRUE(d.Grabar(QStringLiteral("U")));
        ASSERT_EQ(cuenta.sentencias().size(), 1);
        // The word boundaries are needed because the table's own name begins with the column's: in
        // DESCRIPCIONES an E follows DESCRIPCION, so there is no boundary and no match. A plain
        // search for the text would fail on every correct UPDATE.
        EXPECT_FALSE(cuenta.sentencias().first().contains(
            QRegularExpression(QStringLiteral("\\bDESCRIPCION\\b"))))
            << cuenta.sentencias().first().toStdString();
    }
    // A fresh record has to take both values from the table, which shows that the new number was
    // stored and that the long description survived an update that left it out.
    ClsDescripciones otra;
    otra.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(otra.Leer(QStringLiteral("ART'1"), QStringLiteral("C"), QStringLiteral("0000001")));
    EXPECT_EQ(otra.NUMERO(), QStringLiteral("PROPIO-7"));
    EXPECT_EQ(otra.Descripcion(), cinco);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Descripciones, ADeleteTakesExactlyTheRowsOfThePartsGivenAndNeverTheWholeTable)
{
    // Kept in the order filas returns, since the cases that delete nothing compare the table with
    // this list directly. The party "0" beside "0000001" shows whether a number is compared whole.
    const QStringList todas = {"A'1/C/0",      "A'1/C/0000001", "A'1/P/0000001",
                               "A2/C/0000001", "A2/P/0",        "A2/P/0000002"};
    // A blank part puts no condition on its column, but at least one part must be given. "A%" has
    // to be taken as plain text: it matches no article, so the six rows stay, and the result is
    // still true because deleting nothing is not a failure. Parts made only of spaces count as
    // blank and are refused like empty ones.
    const struct
    {
        const char *articulo, *tipo, *parte;
        bool resultado;
        QStringList quedan;
    } casos[] = {
        {"A'1",
         "C",
         "0000001",
         true,
         {"A'1/C/0", "A'1/P/0000001", "A2/C/0000001", "A2/P/0", "A2/P/0000002"}},
        // Every article of one customer, and none of a supplier of the same number.
        {"", "C", "0000001", true, {"A'1/C/0", "A'1/P/0000001", "A2/P/0", "A2/P/0000002"}},
        // Every party's row of one article, the rows for every party included.
        {"A'1", "", "", true, {"A2/C/0000001", "A2/P/0", "A2/P/0000002"}},
        {"A%", "", "", true, todas},
        {"", "", "", false, todas},
        {" ", " ", " ", false, todas},
    };
    // Each case deletes different rows, so the table is emptied and the six rows are inserted
    // again before every one.
    for (const auto &c : casos) {
        ejecuto(QStringLiteral("DELETE FROM DESCRIPCIONES"));
        for (const QString &f : todas) {
            const QStringList p = f.split(QLatin1Char('/'));
            // The byte arrays are temporaries that live until the end of this full expression,
            // long enough for alta to copy from the pointers. Storing the pointers in variables
            // first would leave them dangling.
            alta(p[0].toUtf8().constData(), p[1].toLatin1().constData(), p[2].toUtf8().constData());
        }
        ClsDescripciones d;
        d.setConexionActiva(*ConexionGestion);
        // A record holding a key must not lend it to the blank parts.
        ASSERT_TRUE(d.Leer(QStringLiteral("A2"), QStringLiteral("P"), QStringLiteral("0")));
        EXPECT_EQ(d.Eliminar(QString::fromUtf8(c.articulo), QString::fromLatin1(c.tipo),
                             QString::fromUtf8(c.parte)),
                  c.resultado)
            << c.articulo << "|" << c.tipo << "|" << c.parte;
        EXPECT_EQ(filas(), c.quedan) << c.articulo << "|" << c.tipo << "|" << c.parte;
    }
    EXPECT_TRUE(finales.isEmpty());
}

// One row is deleted only as it was read: what another workstation did between the read and the
// delete is never undone in silence. A description ended by Enter is stored with its last CR LF,
// which the read drops: the row as read is still the row stored.
TEST_P(Descripciones, OneRowIsDeletedOnlyWhileItIsAsItWasRead)
{
    // The first case is the control: the same delete succeeds when nobody interferes. The next two
    // change one column each, so both must take part in the comparison, and the last tells a row
    // that has gone from a row that was changed.
    const struct
    {
        const char *caso;
        const char *entretanto; // what the other workstation runs after the read
        bool eliminada;
        QStringList quedan;
        const char *mensaje; // the start of the one message shown, or none
    } casos[] = {
        {"nada cambio", "", true, {}, nullptr},
        {"otro numero",
         "UPDATE DESCRIPCIONES SET NUMERO='SUYO'",
         false,
         {"A1/C/7"},
         "Los datos han sido cambiados por otra terminal"},
        {"otra descripcion",
         "UPDATE DESCRIPCIONES SET DESCRIPCION='otra'",
         false,
         {"A1/C/7"},
         "Los datos han sido cambiados por otra terminal"},
        {"ya borrada", "DELETE FROM DESCRIPCIONES", false, {}, "El registro ya no existe"},
    };
    for (const auto &c : casos) {
        ejecuto(QStringLiteral("DELETE FROM DESCRIPCIONES"));
        alta("A1", "C", "7", QStringLiteral("uno\r\ndos\r\n"));
        ClsDescripciones d;
        d.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(d.Leer(QStringLiteral("A1"), QStringLiteral("C"), QStringLiteral("7")));
        ASSERT_EQ(d.Descripcion(), QStringLiteral("uno\r\ndos")) << "read trimmed";
        // The statement goes past the record, which keeps the values it read. It needs no WHERE
        // because the table holds a single row.
        if (*c.entretanto != '\0')
            ejecuto(QString::fromLatin1(c.entretanto));
        // Messages pile up across the cases, so they are cleared just before the delete for the
        // count below to cover that call alone.
        dialogos.olvido();
        EXPECT_EQ(d.Eliminar(QStringLiteral("A1"), QStringLiteral("C"), QStringLiteral("7")),
                  c.eliminada)
            << c.caso;
        EXPECT_EQ(filas(), c.quedan) << c.caso;
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << c.caso;
        } else {
            // This must be an ASSERT, since the next line takes element 0 and an empty list has
            // none.
            ASSERT_EQ(dialogos.mostrados().size(), 1) << c.caso;
            EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QString::fromUtf8(c.mensaje)))
                << c.caso << ": " << dialogos.mostrados()[0].texto.toStdString();
        }
    }
    // The same row as read takes a change of its description, its last line end and all.
    alta("A1", "C", "7", QStringLiteral("uno\r\ndos\r\n"));
    ClsDescripciones d;
    d.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(d.Leer(QStringLiteral("A1"), QStringLiteral("C"), QStringLiteral("7")));
    // After each save the record has to remember the description exactly as written, "tres" with
    // its CR LF. If it kept the trimmed form or the text first read, the next save would compare
    // against a value the table does not hold and be refused. The delete further down relies on
    // the same memory.
    d.setDescripcion(QStringLiteral("tres\r\n"));
    EXPECT_TRUE(d.Grabar(QStringLiteral("U")));
    d.setDescripcion(QStringLiteral("cuatro"));
    EXPECT_TRUE(d.Grabar(QStringLiteral("U"))) << "the CR LF it wrote last is the row as known";
    EXPECT_EQ(campo(QStringLiteral("SELECT DESCRIPCION FROM DESCRIPCIONES")).toString(),
              QStringLiteral("cuatro"));
    EXPECT_TRUE(d.Eliminar(QStringLiteral("A1"), QStringLiteral("C"), QStringLiteral("7")));

    // A key the record did not read is deleted as it stands, and none is no error.
    alta("A2", "P", "0");
    ClsDescripciones otra;
    otra.setConexionActiva(*ConexionGestion);
    EXPECT_TRUE(otra.Eliminar(QStringLiteral("A2"), QStringLiteral("P"), QStringLiteral("0")));
    // The row has already gone by this second call, yet the result is true. In the case "ya
    // borrada" above the record had read the row, so its absence was a conflict; this record read
    // nothing and has nothing to compare.
    EXPECT_TRUE(otra.Eliminar(QStringLiteral("A2"), QStringLiteral("P"), QStringLiteral("0")));
    EXPECT_TRUE(filas().isEmpty());
}

TEST_P(Descripciones, ReadsAndChecksFindOnlyTheWholeKeyAndAnExistingKeyIsNotInsertedTwice)
{
    alta("A1", "C", "0000001", QStringLiteral("uno\r\ndos"));
    alta("A1", "P", "0");
    // The last two cases guard against pattern matching: under LIKE, "A%" would find A1/C/0000001
    // and "_" would find the P of A1/P/0. The third and fourth cross the parts of the two stored
    // keys, so each part exists in some row but the combination does not.
    const struct
    {
        const char *articulo, *tipo, *parte;
        bool existe;
    } casos[] = {
        {"A1", "C", "0000001", true},  {"A1", "P", "0", true},       {"A1", "P", "0000001", false},
        {"A1", "C", "0", false},       {"a1", "c", "0000001", true}, // text compares without case
        {"A%", "C", "0000001", false}, {"A1", "_", "0", false},
    };
    for (const auto &c : casos) {
        ClsDescripciones d;
        d.setConexionActiva(*ConexionGestion);
        const QString a = QString::fromLatin1(c.articulo), t = QString::fromLatin1(c.tipo),
                      p = QString::fromLatin1(c.parte);
        EXPECT_EQ(d.Existe(a, t, p), c.existe) << c.articulo << c.tipo << c.parte;
        EXPECT_EQ(d.Leer(a, t, p), c.existe) << c.articulo << c.tipo << c.parte;
        // The record is new in each turn, so a failed read must leave its article empty and a
        // successful one must fill it.
        EXPECT_EQ(d.Articulo().isEmpty(), !c.existe);
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // The warnings, when asked for, name the entity.
    ClsDescripciones d;
    d.setConexionActiva(*ConexionGestion);
    // The last argument asks for a warning, and the two calls warn on opposite results: Leer when
    // the key is missing, Existe when it is found. Hence two messages, in the order of the calls.
    EXPECT_FALSE(d.Leer(QStringLiteral("A9"), QStringLiteral("C"), QStringLiteral("1"), true));
    EXPECT_TRUE(
        d.Existe(QStringLiteral("A1"), QStringLiteral("C"), QStringLiteral("0000001"), true));
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(QStringLiteral("Descripción ")));
    EXPECT_TRUE(dialogos.mostrados()[0].texto.endsWith(QStringLiteral(" Inexistente.")));
    EXPECT_TRUE(dialogos.mostrados()[1].texto.endsWith(QStringLiteral(" Existente.")));

    // Read, the columns come back trimmed and reachable by name.
    ASSERT_TRUE(d.Leer(QStringLiteral("A1"), QStringLiteral("C"), QStringLiteral("0000001")));
    EXPECT_EQ(d.Propiedad(QStringLiteral("descripcion")).toString(), QStringLiteral("uno\r\ndos"));
    // An unknown name gives an invalid QVariant, which is how a caller tells it from a column that
    // is merely empty.
    EXPECT_FALSE(d.Propiedad(QStringLiteral("RAZONSOC")).isValid());

    // The same key again: refused and reported, the stored row untouched.
    dialogos.olvido();
    ClsDescripciones otra;
    otra.setConexionActiva(*ConexionGestion);
    otra.setArticulo(QStringLiteral("A1"));
    otra.setTIPO(QStringLiteral("C"));
    otra.setCLIPROV(QStringLiteral("0000001"));
    otra.setNUMERO(QStringLiteral("OTRO"));
    EXPECT_FALSE(otra.Grabar(QStringLiteral("I")));
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
    // Article and type are enough to pick the row, as the other one seeded is of type P. The value
    // must still be the one alta derived, not OTRO.
    EXPECT_EQ(campo(QStringLiteral("SELECT NUMERO FROM DESCRIPCIONES WHERE ARTICULO='A1' AND "
                                   "TIPO='C'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("N-A1"));
    EXPECT_TRUE(finales.isEmpty());
}

// Parameterised tests run only when their suite is instantiated, which is done here; a new TEST_P
// on this fixture needs no registration of its own.
TMOX_MOTORES_DE_PRUEBA(Descripciones);

} // namespace
