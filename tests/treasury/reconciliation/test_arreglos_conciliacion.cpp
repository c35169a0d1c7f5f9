// The work arrays of the bank reconciliation: entries taken out leave gaps that one walk closes,
// the others keeping their order, and the limits of each array hold.
#include "RutinasPemrinConciliacion.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasPemrin;

// Fills the two global work arrays of the reconciliation, takes entries out by leaving their date
// blank and checks what the compaction leaves. Agrego adds an entry and returns false when there
// is no room; CompactoMovimientos and CompactoExtracto then move the kept entries down, lower
// Cantidad and blank the places behind it. The arrays are shared by all the tests here, so
// Dimensiono must come before the first Agrego, and Libero ends their use.
RenglonMovimiento movimiento(const QString &fecha, const QString &numero)
{
    return {fecha,  QStringLiteral("DB"),
            numero, QStringLiteral("H"),
            12.5,   fecha + QStringLiteral("DB0001") + numero + QStringLiteral("X0001")};
}

// A date is enough for an entry to count as present, so the other fields can stay empty.
RenglonExtracto renglon(const QString &fecha)
{
    RenglonExtracto r;
    r.Fecha = fecha;
    return r;
}

QStringList numeros()
{
    QStringList n;
    for (qint16 i = 0; i < RenglonesMovimientos.Cantidad; ++i)
        n << RenglonesMovimientos[i].Numero;
    return n;
}

class ArreglosConciliacion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RenglonesMovimientos.Dimensiono();
        RenglonesExtracto.Dimensiono();
    }
    // The statement array has to bear a second Libero, since the test of the limits has already
    // released it when this runs.
    void TearDown() override
    {
        RenglonesMovimientos.Libero();
        RenglonesExtracto.Libero();
    }
};

TEST_F(ArreglosConciliacion, LosHuecosSeCierranConservandoElOrdenYCadaCampo)
{
    struct Caso
    {
        // Each letter is repeated eight times to make a number: B gives BBBBBBBB and the key
        // 20260301DB0001BBBBBBBBX0001.
        const char *entradas; // a letter per entry, "-" one taken out
        const char *quedan;
    };
    const Caso casos[] = {
        {"A--B-C", "ABC"}, {"------", ""}, {"", ""},        {"ABC", "ABC"},
        {"---A", "A"},     {"A---", "A"},  {"-A-B-", "AB"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.entradas);
        // Empties the array of the case before; otherwise the new entries would be added behind
        // the old ones.
        RenglonesMovimientos.Dimensiono();
        const QString entradas = QString::fromLatin1(c.entradas);
        for (const QChar l : entradas)
            ASSERT_TRUE(RenglonesMovimientos.Agrego(
                l == QLatin1Char('-') ? RenglonMovimiento{}
                                      : movimiento(QStringLiteral("20260301"), QString(8, l))));
        CompactoMovimientos();
        QStringList quedan;
        for (const QChar l : QString::fromLatin1(c.quedan))
            quedan << QString(8, l);
        EXPECT_EQ(numeros(), quedan);
        // The key contains the number, so an entry moved with only part of its fields shows as a
        // key that does not fit.
        for (qint16 i = 0; i < RenglonesMovimientos.Cantidad; ++i) {
            const RenglonMovimiento &r = RenglonesMovimientos[i];
            EXPECT_EQ(r.Clave,
                      QStringLiteral("20260301DB0001") + r.Numero + QStringLiteral("X0001"));
            EXPECT_EQ(r.Importe, 12.5);
            EXPECT_EQ(r.DH, QStringLiteral("H"));
        }
        // A--B-C shrinks from 6 entries to 3, so places 3 to 5 must be blank; a copy of C left
        // behind at 5 would fail here.
        for (qsizetype i = RenglonesMovimientos.Cantidad; i < entradas.size(); ++i) {
            const RenglonMovimiento &r = RenglonesMovimientos[static_cast<qint16>(i)];
            EXPECT_TRUE(r.Fecha.isEmpty() && r.Numero.isEmpty() && r.Clave.isEmpty()) << i;
            EXPECT_EQ(r.Importe, 0) << i;
        }
    }
}

TEST_F(ArreglosConciliacion, UnaFechaEnBlancosEsUnaEntradaQuitada)
{
    RenglonExtracto quitada;
    // Eight spaces count like an empty date, and the number still filled in does not keep the
    // entry.
    quitada.Fecha = QStringLiteral("        ");
    quitada.Numero = QStringLiteral("00000001");
    RenglonExtracto queda;
    queda.Fecha = QStringLiteral("20260302");
    queda.Rng = QStringLiteral("0002");
    queda.Marca = QStringLiteral("<");
    ASSERT_TRUE(RenglonesExtracto.Agrego(quitada));
    ASSERT_TRUE(RenglonesExtracto.Agrego(queda));
    CompactoExtracto();
    ASSERT_EQ(RenglonesExtracto.Cantidad, 1);
    EXPECT_EQ(RenglonesExtracto[0].Rng, QStringLiteral("0002"));
    EXPECT_EQ(RenglonesExtracto[0].Marca, QStringLiteral("<"));
    EXPECT_TRUE(RenglonesExtracto[1].Fecha.isEmpty());
}

TEST_F(ArreglosConciliacion, CadaArregloTieneSuLimite)
{
    for (int i = 0; i < 7000; ++i)
        ASSERT_TRUE(RenglonesExtracto.Agrego(renglon(QStringLiteral("20260301"))));
    // The refused entry must not raise Cantidad either.
    EXPECT_FALSE(RenglonesExtracto.Agrego(renglon(QStringLiteral("20260301"))));
    EXPECT_EQ(RenglonesExtracto.Cantidad, 7000);

    // A full array with every other entry taken out closes up in its one walk.
    for (int i = 0; i < 9999; ++i)
        ASSERT_TRUE(RenglonesMovimientos.Agrego(
            i % 2 == 0 ? movimiento(QStringLiteral("20260301"),
                                    QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')))
                       : RenglonMovimiento{}));
    // Entries taken out still use up their places until the compaction, so the array is full with
    // just 5000 real ones.
    EXPECT_FALSE(RenglonesMovimientos.Agrego(movimiento(QStringLiteral("20260301"), {})));
    CompactoMovimientos();
    // The even values of i from 0 to 9998 stay, and the last of them, at place 4999, is 2 * 4999 =
    // 9998.
    ASSERT_EQ(RenglonesMovimientos.Cantidad, 5000);
    EXPECT_EQ(RenglonesMovimientos[4999].Numero, QStringLiteral("00009998"));

    RenglonesExtracto.Libero();
    EXPECT_FALSE(RenglonesExtracto.Agrego(renglon(QStringLiteral("20260301"))))
        << "no entries outside a run";
}

} // namespace
