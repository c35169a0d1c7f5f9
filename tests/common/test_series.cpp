// Serial numbers of posted items, the dispatch and lot proposed for a quantity, and the checks
// of the item dialogs. On SQLite and on PostgreSQL.

#include "ClsNroserie.h"
#include "DatosGenerales.h"
#include "PosteoDePrueba.h"
#include "RutinasDorselSeries.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// Posts items with serial numbers through GraboNumerosSerie and reads back what is left in the
// master NROSERIE and in the history ITSERIE. The serials travel as one string of
// fifteen-character slots built by ranuras, where an empty entry becomes a blank slot. The steps
// inside a test build on one another: the first one takes a single unit through reception, sale,
// return and new reception on the same row. The last two tests post nothing and call the dispatch
// proposal, the stock check and the serial check directly, judging them by their results and by
// the dialogs recorded.
QString ranuras(const QStringList &series)
{
    QString t;
    for (const QString &s : series)
        t += s.leftJustified(15, QLatin1Char(' '));
    return t;
}

// Adds to the posting fixture an article that keeps serials, one helper that posts and two that
// look at the stored result.
class Series : public PosteoDePrueba
{
protected:
    void SetUp() override
    {
        PosteoDePrueba::SetUp();
        // A skip or a fatal failure in the base leaves only the base's own SetUp, so it has to be
        // asked for here before the tables are written.
        if (IsSkipped() || HasFatalFailure())
            return;
        articulo(QStringLiteral("S1"), {{QStringLiteral("NROSERIE"), QStringLiteral("S")}});
    }
    // Uses a new reader for each call, so that a test sees the stored row and not the values of an
    // earlier read. The result of Leer is dropped: a test that must know whether the row exists
    // calls Leer again.
    std::unique_ptr<ClsNroserie> serie(const QString &numero)
    {
        auto s = std::make_unique<ClsNroserie>();
        s->setConexionActiva(*ConexionGestion);
        s->Leer(QStringLiteral("S1"), numero);
        return s;
    }
    // Writes the item and hands that same item to GraboNumerosSerie. modo and es together choose
    // the case: R with E is a reception, R with S a return to the supplier, F with S a sale and F
    // with E a customer's return; parte is the supplier or the customer accordingly. The item's
    // quantity stays 1 however many serials are passed. Later postings in a test pass their own
    // document number.
    bool grabo(const QString &modo, const QString &es, const QStringList &numeros,
               const QString &vencimientos = {}, const QString &parte = QStringLiteral("C1"),
               const QString &numero = QStringLiteral("000100000001"),
               const QString &deposito = QStringLiteral("03"))
    {
        ClsItitems item;
        escriboItem(item, {QStringLiteral("S1"), 1, es, 0, deposito, QDate(2026, 8, 3), numero});
        return GraboNumerosSerie(modo, ranuras(numeros), vencimientos, QStringLiteral("P-7"), parte,
                                 QStringLiteral("Cliente Uno"), *leoArticulo(QStringLiteral("S1")),
                                 item);
    }
    int historia() { return FilasDe(*ConexionGestion, QStringLiteral("ITSERIE")); }
};

TEST_P(Series, EntradaSalidaYDevolucionDeUnNumero)
{
    // The expiry dates come in slots of ten: eight digits for day, month and year, then two
    // blanks. AA2 sits in the third serial slot but is the second serial, so it takes the second
    // date.
    ASSERT_TRUE(grabo(QStringLiteral("R"), QStringLiteral("E"),
                      {QStringLiteral("AA1"), {}, QStringLiteral("AA2")},
                      QStringLiteral("31122027  01012028"), QStringLiteral("P9")));
    auto s = serie(QStringLiteral("AA2"));
    EXPECT_EQ(s->Propiedad(QStringLiteral("FECHAVTO")).toDate(), QDate(2028, 1, 1))
        << "expiry dates pair with the serials, blank slots skipped";
    EXPECT_EQ(s->Propiedad(QStringLiteral("PROVEEDOR")).toString(), QStringLiteral("P9"));
    EXPECT_EQ(s->Propiedad(QStringLiteral("DEPOSITO")).toString(), QStringLiteral("03"));

    ASSERT_TRUE(grabo(QStringLiteral("F"), QStringLiteral("S"), {QStringLiteral("AA1")}, {},
                      QStringLiteral("C1"), QStringLiteral("000100000002")));
    // The unit is sold again without a return in between; the posting is accepted and the row
    // keeps the last customer and document.
    ASSERT_TRUE(grabo(QStringLiteral("F"), QStringLiteral("S"), {QStringLiteral("AA1")}, {},
                      QStringLiteral("C2"), QStringLiteral("000100000003")));
    s = serie(QStringLiteral("AA1"));
    EXPECT_EQ(s->Propiedad(QStringLiteral("CLIENTE")).toString(), QStringLiteral("C2"))
        << "a second sale overwrites the first";
    EXPECT_EQ(s->Propiedad(QStringLiteral("COMSALIDA")).toString(), QStringLiteral("000100000003"));
    EXPECT_EQ(s->Propiedad(QStringLiteral("FECSALIDA")).toDate(), QDate(2026, 8, 3));

    ASSERT_TRUE(grabo(QStringLiteral("F"), QStringLiteral("E"), {QStringLiteral("AA1")}, {},
                      QStringLiteral("C2"), QStringLiteral("000100000004")));
    s = serie(QStringLiteral("AA1"));
    EXPECT_FALSE(s->Propiedad(QStringLiteral("FECSALIDA")).toDate().isValid());
    EXPECT_TRUE(s->Propiedad(QStringLiteral("CLIENTE")).toString().isEmpty());
    // Asks the database itself, since the sale date must go back to a real NULL and not to some
    // blank value. The two rows are AA1, just returned, and AA2, never sold.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM NROSERIE WHERE ARTICULO = 'S1' AND "
                                   "FECSALIDA IS NULL"))
                  .toInt(),
              2);

    // AA1 is in stock, so the master keeps P9 and ignores P8. The posting still returns true and
    // still adds its history row.
    ASSERT_TRUE(grabo(QStringLiteral("R"), QStringLiteral("E"), {QStringLiteral("AA1")}, {},
                      QStringLiteral("P8"), QStringLiteral("000100000005")));
    EXPECT_EQ(serie(QStringLiteral("AA1"))->Propiedad(QStringLiteral("PROVEEDOR")).toString(),
              QStringLiteral("P9"))
        << "a reception of a known serial writes nothing";
    ASSERT_TRUE(grabo(QStringLiteral("R"), QStringLiteral("S"), {QStringLiteral("AA1")}, {},
                      QStringLiteral("P9"), QStringLiteral("000100000006")));
    s = serie(QStringLiteral("AA1"));
    // Without this the checks that follow would read an object with no row behind it.
    ASSERT_TRUE(s->Leer(QStringLiteral("S1"), QStringLiteral("AA1")))
        << "a return to the supplier keeps the unit's row, so that its undoing finds it";
    EXPECT_EQ(s->Propiedad(QStringLiteral("COMSALIDA")).toString(), QStringLiteral("000100000006"));
    EXPECT_EQ(s->Propiedad(QStringLiteral("FECSALIDA")).toDate(), QDate(2026, 8, 3));
    EXPECT_EQ(s->Propiedad(QStringLiteral("PROVEEDOR")).toString(), QStringLiteral("P9"));

    // Unlike the reception from P8, this one finds the unit marked as gone, so it does write: the
    // exit is cleared and the deposit changes from 03 to 05.
    ASSERT_TRUE(grabo(QStringLiteral("R"), QStringLiteral("E"), {QStringLiteral("AA1")}, {},
                      QStringLiteral("P9"), QStringLiteral("000100000007"), QStringLiteral("05")));
    s = serie(QStringLiteral("AA1"));
    EXPECT_TRUE(s->Propiedad(QStringLiteral("COMSALIDA")).toString().trimmed().isEmpty())
        << "a unit returned and then received again is in stock";
    EXPECT_FALSE(s->Propiedad(QStringLiteral("FECSALIDA")).toDate().isValid());
    EXPECT_EQ(s->Propiedad(QStringLiteral("DEPOSITO")).toString(), QStringLiteral("05"))
        << "in the deposit of the reception";
    // The first reception gives two rows, AA1 and AA2 with the blank slot left out, and the six
    // later postings one each: 2 + 6 = 8. The reception that left the master alone is among them.
    EXPECT_EQ(historia(), 8)
        << "one history row per serial of every item: the company keeps it always";
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Series, LaHistoriaGuardaCadaNumeroAunDesconocido)
{
    filaGeneral({{75, QLatin1Char('S')}});
    ASSERT_TRUE(grabo(QStringLiteral("F"), QStringLiteral("S"), {QStringLiteral("ZZ9")}));
    EXPECT_FALSE(serie(QStringLiteral("ZZ9"))->Leer(QStringLiteral("S1"), QStringLiteral("ZZ9")))
        << "an unknown serial sold is not recorded in the master";
    // Master and history part ways here: the sale of ZZ9 finds no row to update and creates none,
    // yet its movement is kept, with the P-7 that grabo passes.
    ASSERT_EQ(historia(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT ITEMPED FROM ITSERIE")).toString(),
              QStringLiteral("P-7"));

    // An entry does create the missing row, even from a customer's return, because the unit is now
    // in stock and must be found when it is sold.
    ASSERT_TRUE(grabo(QStringLiteral("F"), QStringLiteral("E"), {QStringLiteral("N1")}, {},
                      QStringLiteral("C1"), QStringLiteral("000100000002")));
    EXPECT_EQ(serie(QStringLiteral("N1"))->Propiedad(QStringLiteral("PROVEEDOR")).toString(),
              QStringLiteral("C1"))
        << "a returned serial without a row comes in with the customer as supplier";
}

TEST_P(Series, LaHistoriaSoloConSuInterruptorYSeReleeEnRanurasDeQuince)
{
    // The switch governs ITSERIE alone. It is changed between two postings in the same test to
    // show that it is read at posting time.
    DatosGenerales.HistorialSerie = QStringLiteral("N");
    ASSERT_TRUE(grabo(QStringLiteral("R"), QStringLiteral("E"), {QStringLiteral("H1")}));
    EXPECT_TRUE(serie(QStringLiteral("H1"))->Leer(QStringLiteral("S1"), QStringLiteral("H1")))
        << "the master follows the unit";
    EXPECT_EQ(historia(), 0) << "without the history nothing of it is kept";

    DatosGenerales.HistorialSerie = QStringLiteral("S");
    const QString quince = QStringLiteral("ABCDEFGHIJKLMNO");
    ASSERT_TRUE(grabo(QStringLiteral("R"), QStringLiteral("E"), {QStringLiteral("H3"), {}, quince},
                      {}, QStringLiteral("P9"), QStringLiteral("000100000002")));
    EXPECT_EQ(historia(), 2) << "a blank slot is no serial";
    EXPECT_EQ(
        valor(QStringLiteral("SELECT NROSERIE FROM ITSERIE WHERE NROSERIE LIKE 'A%'")).toString(),
        quince)
        << "fifteen characters are stored whole";
    // The key is date, movement code, document number, letter and item. H3 was typed first but
    // comes second, so the order typed is not kept.
    EXPECT_EQ(LeoNumerosSerie(QDate(2026, 8, 3), QStringLiteral("EN"),
                              QStringLiteral("000100000002"), QStringLiteral("X"),
                              QStringLiteral("0001")),
              ranuras({quince, QStringLiteral("H3")}))
        << "read back in serial order, each slot filled to fifteen";
    // Same document, another item number: the answer is empty and H3 does not leak into it.
    EXPECT_TRUE(LeoNumerosSerie(QDate(2026, 8, 3), QStringLiteral("EN"),
                                QStringLiteral("000100000002"), QStringLiteral("X"),
                                QStringLiteral("0002"))
                    .isEmpty());
}

TEST_P(Series, SePoneElDespachoQueVenceAntesYTieneTodo)
{
    // Records a dispatch and lot with its expiry and entry dates, and puts its stock in deposit
    // 01, where the proposals look.
    const auto despacho = [this](const QString &d, const QString &p, const QDate &vence,
                                 const QDate &entrada, double enStock) {
        ejecuto(QStringLiteral("INSERT INTO DESPACHO (ARTICULO,DESPACHO,PARTIDA,FECHAVTO,"
                               "FECENTRADA) VALUES ('S1','%1','%2','%3','%4')")
                    .arg(d, p, vence.toString(Qt::ISODate), entrada.toString(Qt::ISODate)));
        stock(QStringLiteral("S1"), QStringLiteral("01"), enStock, d, p);
    };
    despacho(QStringLiteral("D1"), QStringLiteral("L1"), QDate(2027, 1, 1), QDate(2026, 1, 5), 3);
    despacho(QStringLiteral("D1"), QStringLiteral("L2"), QDate(2026, 9, 1), QDate(2026, 2, 5), 4);
    despacho(QStringLiteral("D2"), QStringLiteral("L3"), QDate(2026, 9, 1), QDate(2026, 1, 9), 5);
    // d is taken by value and p starts as "antes", so each call begins afresh and a proposal that
    // changes nothing shows as the text it was given.
    const auto propuesta = [](double cantidad, QString d = {}) -> QString {
        QString p = QStringLiteral("antes");
        SugieroDespachoPartida(QStringLiteral("S1"), d, p, QStringLiteral("01"), cantidad,
                               QStringLiteral("S"), {});
        return d + QLatin1Char('/') + p;
    };
    // L1 is short with 3. L2 holds 4 and L3 holds 5, both expiring the same day; L3 entered in
    // January and L2 in February, so L3 wins.
    EXPECT_EQ(propuesta(4), QStringLiteral("D2/L3")) << "same expiry: the older entry";
    EXPECT_EQ(propuesta(4, QStringLiteral("D1")), QStringLiteral("D1/L2"));
    // L1 holds exactly 3 and would do, but L2 expires earlier: expiry goes before the closest fit.
    EXPECT_EQ(propuesta(3, QStringLiteral("D1")), QStringLiteral("D1/L2"));
    // The stocks are 3, 4 and 5. They would cover 6 together, but a proposal is never split over
    // several lots.
    EXPECT_EQ(propuesta(6), QStringLiteral("/antes"))
        << "no single dispatch and lot holds it all: the boxes stay";

    QString d, p;
    // L2 has the latest entry date although L3 was inserted after it, so insertion order does not
    // decide.
    BuscoUltimoDespacho(QStringLiteral("S1"), d, p);
    EXPECT_EQ(d + p, QStringLiteral("D1L2"));

    // The document on screen already holds one row with 2 of the 3 units of D1/L1. That leaves 1:
    // asking for 1 passes and asking for 2 is refused.
    ItemsComprobante = {{QStringLiteral("S1"),
                         QStringLiteral("01"),
                         QStringLiteral("D1"),
                         QStringLiteral("L1"),
                         {},
                         2}};
    EXPECT_TRUE(ControloStockDespacho(QStringLiteral("S1"), QStringLiteral("01"),
                                      QStringLiteral("D1"), QStringLiteral("L1"), -1, 1,
                                      QStringLiteral("S")));
    EXPECT_FALSE(ControloStockDespacho(QStringLiteral("S1"), QStringLiteral("01"),
                                       QStringLiteral("D1"), QStringLiteral("L1"), -1, 2,
                                       QStringLiteral("S")))
        << "the other row takes two of the three";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Despacho/Partida Sin Stock en:1"));
}

TEST_P(Series, LosNumerosDebenSerDelDespachoYLaPartida)
{
    ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DESPACHO,PARTIDA) VALUES "
                           "('S1','X1','D1','L1')"));
    // X2 has a dispatch but a NULL lot, to show that an unknown lot is no mismatch.
    ejecuto(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,DESPACHO) VALUES "
                           "('S1','X2','D1')"));
    // One grid row with two columns, both serials in an invoice.
    const QList<QStringList> grilla{{QStringLiteral("X2"), QStringLiteral("X1")}};
    EXPECT_TRUE(ControloSerieDespacho(QStringLiteral("F"), QStringLiteral("S1"),
                                      QStringLiteral("D1"), QStringLiteral("L1"), grilla));
    // X2 comes first and has no lot to compare, so the message names X1.
    EXPECT_FALSE(ControloSerieDespacho(QStringLiteral("F"), QStringLiteral("S1"),
                                       QStringLiteral("D1"), QStringLiteral("L9"), grilla));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("La partida del número de serie X1 no coincide con el ingresado."));
    EXPECT_TRUE(ControloSerieDespacho(QStringLiteral("M"), QStringLiteral("S1"),
                                      QStringLiteral("D1"), QStringLiteral("L9"), grilla))
        << "in a movement the second column is an expiry date";
    // Both serials belong to D1, yet the last message names X2: the check stops at the first
    // mismatch.
    EXPECT_FALSE(ControloSerieDespacho(QStringLiteral("F"), QStringLiteral("S1"),
                                       QStringLiteral("D2"), QStringLiteral("L1"), grilla));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El despacho del número de serie X2 no coincide con el ingresado."));
}

// The bodies of TEST_P run only once the suite is instantiated, here with the database engines as
// parameter.
TMOX_MOTORES_DE_PRUEBA(Series);

} // namespace
