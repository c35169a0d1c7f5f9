// The rate table of a voucher: built from the article tax codes, accumulated, adjusted for
// rounding, checked in the manual grids, stored and read back; on SQLite and on PostgreSQL.

#include "EmpresaConImpuestos.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAlicuotasVigentes.h"
#include "RutinasDorselTasas.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// The fixture gives each test a company whose rate table can be predicted. SetUp stores five
// article tax codes after the base class has prepared the database, the tests build their tables
// from those codes with ArmoTablaTasas, and the two helpers turn a table or a stored result into
// something one comparison can check.
class Tasas : public EmpresaConImpuestos
{
protected:
    void SetUp() override
    {
        EmpresaConImpuestos::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be tested here; otherwise the codes would be stored without a usable connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The arguments are the code, its rate number and its percentage. Numbers 1, 2 and 3 get a
        // row in the table, while number 0 and the blank number get none, so 27 and 5 per cent
        // must not appear in any expected list.
        codigoArticulo(QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("21.00"));
        codigoArticulo(QStringLiteral("02"), QStringLiteral("2"), QStringLiteral("10.50"));
        codigoArticulo(QStringLiteral("03"), QStringLiteral("0"), QStringLiteral("27.00"));
        codigoArticulo(QStringLiteral("04"), QStringLiteral(" "), QStringLiteral("5.00"));
        codigoArticulo(QStringLiteral("05"), QStringLiteral("3"), QStringLiteral("0"));
    }

    // Gives one "number/percentage" text per row, so a row still blank shows as "/" and the length
    // of the list also checks the number of rows.
    static QStringList numeros(const ArregloLineas &t)
    {
        QStringList r;
        for (int f = 0; f < t.Filas(); ++f)
            r << t(f, kTasaNumero) + QLatin1Char('/') + t(f, kTasaAlicuota);
        return r;
    }

    // Counts through the same connection the routines write with, so it sees what they have
    // stored.
    int filasGuardadas(const QString &tabla) { return FilasDe(*ConexionGestion, tabla); }
};

TEST_P(Tasas, LaTablaSeArmaPorNumeroYAvisaLasAlicuotasDistintas)
{
    // A second code of number 1 at another percentage: reported once, the first kept.
    codigoArticulo(QStringLiteral("06"), QStringLiteral("1"), QStringLiteral("10.50"));
    // Code 07 repeats number 1 at the 21 per cent already kept, so it adds neither a row nor a
    // second message.
    codigoArticulo(QStringLiteral("07"), QStringLiteral("1"), QStringLiteral("21.00"));
    ArregloLineas t = TablaTasasVacia();
    ArmoTablaTasas(t);
    // The stored "10.50" comes out as "10,5": decimal comma and no trailing zeros. Three numbers
    // leave two of the five rows blank.
    EXPECT_EQ(numeros(t),
              (QStringList{QStringLiteral("1/21"), QStringLiteral("2/10,5"), QStringLiteral("3/0"),
                           QStringLiteral("/"), QStringLiteral("/")}));
    // An assertion that stops the test, because first() on an empty list is not valid.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Tasas y Alicuotas"));
    // This lookup takes just the number, not a table, and answers an unknown number with an empty
    // text rather than a zero.
    EXPECT_EQ(LeoAlicuotaTasa(QStringLiteral("2")), QStringLiteral("10,5"));
    EXPECT_EQ(LeoAlicuotaTasa(QStringLiteral("9")), QString());

    // Six numbers for five rows: the sixth is left out, and so is its check.
    for (const char *n : {"4", "5", "6"})
        codigoArticulo(QStringLiteral("1") + QLatin1String(n), QLatin1String(n),
                       QStringLiteral("1.00"));
    // Number 6 now has 1.00 from code 16 and 2.00 from code 20. That disagreement goes unreported
    // because numbers 1 to 5 have already filled the rows.
    codigoArticulo(QStringLiteral("20"), QStringLiteral("6"), QStringLiteral("2.00"));
    // Forgetting the first dialog makes the count below belong to the second build alone.
    dialogos.olvido();
    ArregloLineas llena = TablaTasasVacia();
    ArmoTablaTasas(llena);
    EXPECT_EQ(llena(4, kTasaNumero), QStringLiteral("5"));
    EXPECT_EQ(dialogos.mostrados().size(), 1) << "only number 1's inconsistency";
}

TEST_P(Tasas, AcumularSumarYTotalizar)
{
    // The amounts are kept as text rounded to this many decimals, so the expected texts below
    // depend on it.
    DatosGenerales.DecimalImporte = 2;
    ArregloLineas ml = TablaTasasVacia();
    ArregloLineas me = TablaTasasVacia();
    ArmoTablaTasas(ml);
    ArmoTablaTasas(me);
    // Each list holds taxed base, untaxed amount, tax and surcharge, first in local and then in
    // foreign currency. The two calls for number 1 give a base of 100.004 + 50, kept as 150, and a
    // tax of 21.001 + 10.5, kept as 31,5. The foreign tax of 0.21 + 0.105 = 0.315 is kept as 0,32.
    AcumuloTasa(QStringLiteral("1"), ml, me, {100.004, 0, 21.001, 0}, {1, 0, 0.21, 0});
    AcumuloTasa(QStringLiteral("1"), ml, me, {50, 10, 10.5, 1.25}, {0.5, 0.1, 0.105, 0});
    AcumuloTasa(QStringLiteral("3"), ml, me, {30, 0, 0, 0}, {0.3, 0, 0, 0});
    // Number 8 has no row, so its amounts are dropped without a message; the totals below would
    // show any 999 that got in.
    AcumuloTasa(QStringLiteral("8"), ml, me, {999, 999, 999, 999}, {9, 9, 9, 9});
    EXPECT_EQ(ml(0, kTasaGravado), QStringLiteral("150"));
    EXPECT_EQ(ml(0, kTasaIva), QStringLiteral("31,5"));
    EXPECT_EQ(me(0, kTasaIva), QStringLiteral("0,32")) << "foreign sums to two decimals";
    // The 30 is the base of number 3, whose tax is zero. The 10 is the untaxed amount of number 1.
    EXPECT_DOUBLE_EQ(SumoTasa(0, ml, QStringLiteral("si")), 30) << "bases bearing no tax";
    EXPECT_DOUBLE_EQ(SumoTasa(0, ml, QStringLiteral("GR")), 10) << "every untaxed amount";
    EXPECT_DOUBLE_EQ(SumoTasa(1, ml, QStringLiteral("NI")), 1.25);
    // An unknown selector adds up to zero instead of failing.
    EXPECT_DOUBLE_EQ(SumoTasa(1, ml, QStringLiteral("XX")), 0);
    // The second argument is the number of decimals of the totals: the bases 150 + 30 give 180,
    // and the tax of 31.5 goes up to 32.
    const ImportesTasa total = TotalizoTasas(ml, 0);
    EXPECT_DOUBLE_EQ(total.gravado, 180);
    EXPECT_DOUBLE_EQ(total.iva, 32) << "31.5 to no decimals";
    // These two lookups read the table they are given, by text or by integer, and an absent number
    // gives 0.
    EXPECT_DOUBLE_EQ(BuscoAlicuotaTasa(QStringLiteral("2"), ml), 10.5);
    EXPECT_DOUBLE_EQ(BuscoAlicuotaNumero(2, ml), 10.5);
    EXPECT_DOUBLE_EQ(BuscoAlicuotaTasa(QStringLiteral("8"), ml), 0);

    // Cleaning empties the amounts but keeps numbers and percentages, so the same tables can be
    // filled again without calling ArmoTablaTasas.
    LimpioImportesTasas(ml, me);
    EXPECT_EQ(numeros(ml).first(), QStringLiteral("1/21"));
    EXPECT_DOUBLE_EQ(SumoColumnaTabla(ml, kTasaGravado) + SumoColumnaTabla(me, kTasaIva), 0);
}

TEST_P(Tasas, ElRedondeoLoAbsorbeLaBaseMayor)
{
    DatosGenerales.DecimalImporte = 2;
    ArregloLineas ml = TablaTasasVacia();
    ArregloLineas me = TablaTasasVacia();
    ArmoTablaTasas(ml);
    ArmoTablaTasas(me);
    // Number 2 goes in first with the smaller base, so the row that takes the difference is chosen
    // by amount and not by order of arrival.
    AcumuloTasa(QStringLiteral("2"), ml, me, {10, 0, 1.05, 0}, {});
    AcumuloTasa(QStringLiteral("1"), ml, me, {90.01, 0, 19.95, 0}, {});
    // The first four values are total, taxed base, untaxed amount and tax. The base should be
    // 121.00 - 21.00 = 100.00, one cent less than the 100.01 in the table.
    ComponentesComprobante c{121.00, 100.01, 0, 21.00};
    ComponentesComprobante cme{};
    // The call corrects both the voucher's component and the table, so that they still agree:
    // 90.01 becomes 90 and the base of 10 is left alone.
    AjustoRedondeoTasas(ml, me, c, cme);
    EXPECT_DOUBLE_EQ(c.gravado, 100.00);
    EXPECT_EQ(ml(0, kTasaGravado), QStringLiteral("90")) << "0.01 off the largest base";
    EXPECT_EQ(ml(1, kTasaGravado), QStringLiteral("10"));

    // No taxed base: the untaxed amount takes the total less the perceptions.
    LimpioImportesTasas(ml, me);
    AcumuloTasa(QStringLiteral("2"), ml, me, {0, 20, 0, 0}, {});
    AcumuloTasa(QStringLiteral("3"), ml, me, {0, 30, 0, 0}, {});
    // The eighth value holds the perceptions: 50 - 2 leaves 48 untaxed. The rows add up to 50, so
    // the larger one, number 3, goes from 30 to 28.
    ComponentesComprobante sinGravado{50, 0, 50, 0, 0, 0, 0, 2, 0};
    AjustoRedondeoTasas(ml, me, sinGravado, cme);
    EXPECT_DOUBLE_EQ(sinGravado.noGravado, 48);
    EXPECT_EQ(ml(2, kTasaNoGravado), QStringLiteral("28"));

    // A company of country "Z" keeps its amounts.
    DatosGenerales.PAIS = QStringLiteral("Z");
    // The same figures as the first case, so the country alone explains why the 100.01 stays.
    ComponentesComprobante z{121.00, 100.01, 0, 21.00};
    AjustoRedondeoTasas(ml, me, z, cme);
    EXPECT_DOUBLE_EQ(z.gravado, 100.01);

    // The signed difference is added to one cell: 28 - 0.5 = 27,5. The 28 also shows that the call
    // for country "Z" did not touch the table.
    AjustoDiferenciaTasa(ml, 2, kTasaNoGravado, -0.5);
    EXPECT_EQ(ml(2, kTasaNoGravado), QStringLiteral("27,5"));
}

TEST_P(Tasas, AcumularPorAlicuotaBuscaLaCercanaOUsaUnaFilaLibre)
{
    DatosGenerales.DecimalImporte = 2;
    ArregloLineas ml = TablaTasasVacia();
    ArregloLineas me = TablaTasasVacia();
    ArmoTablaTasas(ml);
    ArmoTablaTasas(me);
    // The rate number is not given; it is found from tax over base, 19 / 100. With "L" the amounts
    // are local and the foreign ones come from dividing by the exchange rate: 100 / 2 = 50.
    AcumuloTasaPorAlicuota(ml, me, QStringLiteral("L"), 2, {100, 0, 19, 0});
    EXPECT_EQ(ml(0, kTasaGravado), QStringLiteral("100")) << "19 % lies within 2 of 21 %";
    EXPECT_EQ(me(0, kTasaGravado), QStringLiteral("50"));
    // With "E" the amounts are foreign and the local ones are multiplied: 10 * 2 = 20. A tax of 5
    // on 10 is 50 per cent, near no row, so a blank row receives that percentage and a number.
    AcumuloTasaPorAlicuota(ml, me, QStringLiteral("E"), 2, {10, 0, 5, 0});
    EXPECT_EQ(QString(ml(4, kTasaNumero) + QLatin1Char('/') + ml(4, kTasaAlicuota)),
              QStringLiteral("4/50"));
    EXPECT_EQ(ml(4, kTasaGravado), QStringLiteral("20"));
    // No tax on a base of 1 is 0 per cent, which is number 3 in row 2. The foreign amount stays at
    // zero because there is no exchange rate to divide by.
    AcumuloTasaPorAlicuota(ml, me, QStringLiteral("L"), 0, {1, 0, 0, 0});
    EXPECT_EQ(me(2, kTasaGravado), QStringLiteral("0")) << "a zero rate converts nothing";
}

TEST_P(Tasas, CalculoTasaBuscaLaVigente)
{
    fila(QStringLiteral("SI021C01"), funcion({{26, QStringLiteral("  13.00")}}));
    // The load comes after the row is stored, so that 13 per cent is among the current rates.
    CargoAlicuotasVigentes();
    // Percentages close to a current rate are taken to it, 10.49 to 10.5 and 20.98 to 21, while 3
    // comes back as computed and 0.5 as zero. A zero base gives zero instead of a division. In
    // country "B" the tax is part of the price: 13 / (87 + 13) is 13 per cent, not 14.9.
    const struct
    {
        const char *pais;
        double impuesto, base, esperada;
    } casos[] = {{"", 21, 100, 21}, {"", 10.49, 100, 10.5}, {"", 3, 100, 3},  {"", 20.98, 100, 21},
                 {"", 5, 0, 0},     {"B", 13, 87, 13},      {"", 0.5, 100, 0}};
    for (const auto &c : casos) {
        // Set on each round, so that "B" does not carry over to the next case.
        DatosGenerales.PAIS = QLatin1String(c.pais);
        EXPECT_DOUBLE_EQ(CalculoTasa(c.impuesto, c.base), c.esperada)
            << c.pais << " " << c.impuesto << "/" << c.base;
    }
}

TEST_P(Tasas, LaGrillaManualRecalculaDesglosaYControla)
{
    ArregloLineas t = TablaTasasVacia();
    ArmoTablaTasas(t);
    t(0, kTasaGravado) = QStringLiteral("100");
    // The arguments after the table are the class, the surcharge rate, the decimals and the row.
    // On a base of 100, 21 per cent gives 21 and 0.105 gives 10,5.
    RecalculoIvaTasa(t, QStringLiteral("A"), 0.105, 2, 0);
    EXPECT_EQ(QString(t(0, kTasaIva) + QLatin1Char('/') + t(0, kTasaNoInscripto)),
              QStringLiteral("21/10,5"));
    // A value the formula would not give, so that keeping it can be told from recalculating it.
    t(0, kTasaNoInscripto) = QStringLiteral("3");
    RecalculoIvaTasa(t, QStringLiteral("C"), 0.105, 2, 0);
    EXPECT_EQ(t(0, kTasaNoInscripto), QStringLiteral("3")) << "class C keeps its surcharge";
    DatosGenerales.PAIS = QStringLiteral("U");
    // The surcharge is worked out first, 100 * 0.1 = 10, and the tax is then 21 per cent of 110,
    // that is 23,1.
    RecalculoIvaTasa(t, QStringLiteral("A"), 0.1, 2, 0);
    EXPECT_EQ(t(0, kTasaIva), QStringLiteral("23,1")) << "Uruguay taxes base plus surcharge";
    DatosGenerales.PAIS.clear();

    // Goes from a total back to its base: 121 / 1.21 = 100 is returned, and the tax of 21 is
    // written in the row.
    EXPECT_EQ(DesglosoTotalTasa(t, 2, 0, QStringLiteral("121")), QStringLiteral("100"));
    EXPECT_EQ(t(0, kTasaIva), QStringLiteral("21"));
    // In this country the percentage applies to the total itself: 13 per cent of 100 is the tax
    // and the remaining 87 the base.
    DatosGenerales.PAIS = QStringLiteral("B");
    t(1, kTasaAlicuota) = QStringLiteral("13");
    EXPECT_EQ(DesglosoTotalTasa(t, 2, 1, QStringLiteral("100")), QStringLiteral("87"));
    EXPECT_EQ(t(1, kTasaIva), QStringLiteral("13"));
    DatosGenerales.PAIS.clear();

    // 0.05 off passes with two decimals; 0.06 asks, and No stops.
    t(1, kTasaGravado) = QStringLiteral("100");
    // Row 1 agrees exactly, 13 per cent of 100, so any question can come from row 0 alone.
    t(1, kTasaIva) = QStringLiteral("13");
    t(0, kTasaIva) = QStringLiteral("21,05");
    EXPECT_TRUE(ControloIvaTasas(t, 2, QStringLiteral("IVA"), QStringLiteral("Gravado")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    t(0, kTasaIva) = QStringLiteral("21,06");
    EXPECT_FALSE(ControloIvaTasas(t, 2, QStringLiteral("IVA"), QStringLiteral("Gravado")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El Importe del IVA no se corresponde con el Gravado por la "
                             "Alícuota\npara la Tasa 1.\n\nDesea Continuar ?"));
    // The same table passes once the answer is Yes: the check asks, it does not forbid.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ControloIvaTasas(t, 2, QStringLiteral("IVA"), QStringLiteral("Gravado")));
}

TEST_P(Tasas, GrabarYLeerDeAmbosLados)
{
    for (const char *lado : {"C", "P"}) {
        SCOPED_TRACE(lado);
        // The side chooses the table: "C" writes to CTACLITASAS and "P" to CTAPROTASAS. The same
        // voucher key is used for both, and its apostrophe must survive the quoting of each
        // statement.
        const QString l = QLatin1String(lado);
        ArregloLineas ml = TablaTasasVacia();
        ArregloLineas me = TablaTasasVacia();
        ArmoTablaTasas(ml);
        ArmoTablaTasas(me);
        ml(0, kTasaGravado) = QStringLiteral("100,5");
        me(0, kTasaIva) = QStringLiteral("2,11");
        // Rate 2 all zero but kept; rate 3 all zero and not kept.
        ASSERT_TRUE(GraboTasasComprobante(l, QStringLiteral("C'1"), QStringLiteral("000000000007"),
                                          QStringLiteral("FC"), ml, me, QStringLiteral("12")));
        // Two rows are enough for what should be stored. A reader that finds more rows makes the
        // table larger, so an unwanted rate 3 would show up in the list compared below.
        ArregloLineas lml(2, kColumnasTasas);
        ArregloLineas lme(2, kColumnasTasas);
        LeoTasasComprobante(l, QStringLiteral("C'1"), QStringLiteral("000000000007"),
                            QStringLiteral("FC"), lml, lme);
        EXPECT_EQ(numeros(lml), (QStringList{QStringLiteral("1/21"), QStringLiteral("2/10,5")}));
        EXPECT_EQ(lml(0, kTasaGravado), QStringLiteral("100,5"));
        EXPECT_EQ(lme(0, kTasaIva), QStringLiteral("2,11"));
        EXPECT_EQ(lml(1, kTasaGravado), QStringLiteral("0")) << "kept with zeros";

        ArregloLineas fml = TablaTasasVacia();
        ArregloLineas fme = TablaTasasVacia();
        // The last two arguments multiply local and foreign amounts separately: 100.5 * 0.5 =
        // 50.25, kept as 50, and 2.11 * 2 = 4.22.
        CargoTasasConFactor(l, QStringLiteral("C'1"), QStringLiteral("000000000007"),
                            QStringLiteral("FC"), fml, fme, 0.5, 2);
        EXPECT_EQ(fml(0, kTasaGravado), QStringLiteral("50")) << "100.5 / 2 to no decimals";
        EXPECT_EQ(fme(0, kTasaIva), QStringLiteral("4,22"));
        // A blank third row shows that a stored voucher brings its own rates and is not completed
        // from the rate list.
        EXPECT_TRUE(fml(2, kTasaNumero).isEmpty());

        // A voucher with nothing stored: the rate list with empty amounts.
        CargoTasasConFactor(l, QStringLiteral("C'1"), QStringLiteral("000000000008"),
                            QStringLiteral("FC"), fml, fme, 1, 1);
        EXPECT_EQ(
            numeros(fml).mid(0, 3),
            (QStringList{QStringLiteral("1/21"), QStringLiteral("2/10,5"), QStringLiteral("3/0")}));
        // The tables still held the previous voucher, with 50 in this cell, so the load must also
        // clear what it finds.
        EXPECT_TRUE(fml(0, kTasaGravado).isEmpty());
    }
    // Two rows per side after both rounds: neither side wrote in the other's table.
    EXPECT_EQ(filasGuardadas(QStringLiteral("CTACLITASAS")), 2);
    EXPECT_EQ(filasGuardadas(QStringLiteral("CTAPROTASAS")), 2);
}

TEST_P(Tasas, UnComprobanteConMasFilasQueLaTablaSeLeeEntero)
{
    // Inserted directly, since a table from TablaTasasVacia has five rows and could not hold seven
    // rates. Number n has a base of n * 10.
    for (int n = 1; n <= 7; ++n)
        inserto(QStringLiteral("CTACLITASAS"),
                {QStringLiteral("CLIENTE"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
                 QStringLiteral("TASA"), QStringLiteral("ALICUOTA"), QStringLiteral("GRAVADOML")},
                {QStringLiteral("C1"), QStringLiteral("000000000001"), QStringLiteral("FC"),
                 QString::number(n), 21.0, n * 10.0});
    ArregloLineas ml = TablaTasasVacia();
    ArregloLineas me = TablaTasasVacia();
    LeoTasasComprobante(QStringLiteral("C"), QStringLiteral("C1"), QStringLiteral("000000000001"),
                        QStringLiteral("FC"), ml, me);
    // Both tables grow together, though just the local base was stored, so that one row index
    // serves for the two. The test stops here if they did not, because row 6 is read next.
    ASSERT_EQ(ml.Filas(), 7);
    ASSERT_EQ(me.Filas(), 7);
    EXPECT_EQ(ml(6, kTasaGravado), QStringLiteral("70"));
    ArregloLineas fml = TablaTasasVacia();
    ArregloLineas fme = TablaTasasVacia();
    CargoTasasConFactor(QStringLiteral("C"), QStringLiteral("C1"), QStringLiteral("000000000001"),
                        QStringLiteral("FC"), fml, fme, 1, 1);
    EXPECT_EQ(fml.Filas(), 7);
    // 10 + 20 + ... + 70 = 280, so no row was lost or repeated on the way.
    EXPECT_DOUBLE_EQ(SumoColumnaTabla(fml, kTasaGravado), 280);
}

TEST_P(Tasas, UnaInsercionFallidaDejaLasFilasAnteriores)
{
    ArregloLineas ml = TablaTasasVacia();
    ArregloLineas me = TablaTasasVacia();
    ArmoTablaTasas(ml);
    ArmoTablaTasas(me);
    ml(0, kTasaGravado) = QStringLiteral("100");
    ASSERT_TRUE(GraboTasasComprobante(QStringLiteral("C"), QStringLiteral("C1"),
                                      QStringLiteral("000000000001"), QStringLiteral("FC"), ml, me,
                                      QString()));
    {
        // The block ends the transaction before anything is checked: the message is told after
        // that, and the reading below must see what remained in the database.
        Transaccion t(*ConexionGestion);
        ml(0, kTasaGravado) = QStringLiteral("500");
        ml(1, kTasaNumero) = QStringLiteral("12"); // longer than the column holds
        // An amount other than zero, since the empty last argument keeps no all-zero rates and the
        // row would otherwise not be inserted at all.
        ml(1, kTasaGravado) = QStringLiteral("1");
        EXPECT_FALSE(GraboTasasComprobante(QStringLiteral("C"), QStringLiteral("C1"),
                                           QStringLiteral("000000000001"), QStringLiteral("FC"), ml,
                                           me, QString()));
    }
    // Told once the transaction has ended.
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Graba Tasas Cuenta Corriente")));
    ArregloLineas lml = TablaTasasVacia();
    ArregloLineas lme = TablaTasasVacia();
    LeoTasasComprobante(QStringLiteral("C"), QStringLiteral("C1"), QStringLiteral("000000000001"),
                        QStringLiteral("FC"), lml, lme);
    // The 100 of the first call is back and the 500 left no trace, so the rows replaced by the
    // failed call were restored as a whole. Row 1 is blank because rate 2 had no amounts the first
    // time.
    EXPECT_EQ(lml(0, kTasaGravado), QStringLiteral("100"));
    EXPECT_TRUE(lml(1, kTasaNumero).isEmpty());
}

// A TEST_P suite has no tests to run until it is instantiated; this gives each one above its run
// per database engine.
TMOX_MOTORES_DE_PRUEBA(Tasas);

} // namespace
