// Perceptions: the provinces of a party and their checks, the perception table of a voucher
// built, computed, cut by the minimums, stored and loaded back, the province code schemes and
// the print slots; on SQLite and on PostgreSQL.

#include "ComboMultiColumna.h"
#include "EmpresaConImpuestos.h"
#include "ListasDePrueba.h"
#include "Recordset.h"
#include "RutinasDorselPercepciones.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// Joins the eight cells of a row in column order: jurisdiction, name, situation, minimum, rate,
// local amount, foreign amount and coefficient. Empty cells stay visible as adjacent bars, so
// BA|BUENOS AIRES|2|1000|2,5|||50 has a rate and a coefficient but no amounts.
QString lineaDelArreglo(const ArregloLineas &t, int f)
{
    QStringList celdas;
    for (int c = 0; c < kColumnasPercepciones; ++c)
        celdas << t(f, c);
    return celdas.join(QLatin1Char('|'));
}

// Each test starts with three provinces on record and with customer, supplier and article tables
// that have just the columns used here. What a test adds to them goes through provincia and
// jurisdiccion.
class Percepciones : public EmpresaConImpuestos
{
protected:
    void SetUp() override
    {
        EmpresaConImpuestos::SetUp();
        // A skip or a fatal failure in the base SetUp returns to this one without stopping it, so
        // it has to be asked for before touching the tables.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Sales rates 3 (local) and 2.5 (multilateral), purchase rates 1.75 and 1.25, a
        // minimum of 1000 for Buenos Aires; Santa Fe with its own authority code.
        provincia(QStringLiteral("BA"), QStringLiteral("BUENOS AIRES"), QStringLiteral("1000"),
                  QStringLiteral("01"));
        provincia(QStringLiteral("SF"), QStringLiteral("SANTA FE"), QStringLiteral("0"),
                  QStringLiteral("12"));
        // No authority code here, so that the test of the code schemes can see the built-in one
        // being used for this province.
        provincia(QStringLiteral("CB"), QStringLiteral("CORDOBA"), QStringLiteral("0"), QString());
        tabla(QStringLiteral("CLIENTES"), {QStringLiteral("NUMERO"), QStringLiteral("CALCPIBPR")});
        tabla(QStringLiteral("PROVEEDO"), {QStringLiteral("NUMERO"), QStringLiteral("CALCPIBPR")});
        tabla(QStringLiteral("ARTICULO"), {QStringLiteral("NUMERO"), QStringLiteral("IMPUESTOS")});
    }

    void provincia(const QString &codigo, const QString &nombre, const QString &minimo,
                   const QString &codigoAfip)
    {
        // The numbers are positions within the record: 31 and 36 hold the local and multilateral
        // sales rates, 49 and 54 those for purchases, 41 the minimum, 59 the number returned as
        // the annex and 76 the authority's code. Rates are stored with a point and come out with a
        // comma.
        fila(QStringLiteral("SI031") + codigo, funcion({{1, nombre},
                                                        {31, QStringLiteral("3.00")},
                                                        {36, QStringLiteral("2.50")},
                                                        {41, minimo},
                                                        {49, QStringLiteral("1.75")},
                                                        {54, QStringLiteral("1.25")},
                                                        {59, QStringLiteral("30123456789")},
                                                        {76, codigoAfip}}));
    }

    void jurisdiccion(const QString &tablaParte, const QString &columna, const QString &parte,
                      const QString &codigo, double local, double multi, double coef,
                      const QString &situacion)
    {
        // A zero rate or coefficient is stored as zero; it is on reading that a zero rate gives
        // way to the province's and a zero coefficient to 100.
        inserto(tablaParte,
                {columna, QStringLiteral("JURISDICCION"), QStringLiteral("ALICUOTALOCAL"),
                 QStringLiteral("ALICUOTAMULTI"), QStringLiteral("COEFICIENTE"),
                 QStringLiteral("SITUACION")},
                {parte, codigo, local, multi, coef, situacion});
    }
};

TEST_P(Percepciones, ProvinciasDelTerceroSusControlesYSuGrabacion)
{
    ArregloLineas p;
    CargoMatrizProvincias(p);
    // The matrix comes ordered, not as inserted: Buenos Aires is row 0, Cordoba row 1 and Santa Fe
    // row 2, and the indices below depend on it.
    ASSERT_EQ(p.Filas(), 3);
    EXPECT_EQ(QString(p(0, kProvNombre) + QLatin1Char('/') + p(0, kProvCodigo)),
              QStringLiteral("BUENOS AIRES/BA"));
    // The coefficients of the selected provinces must add up to 100 with a small tolerance:
    // 100,00004 passes and 100,0001 does not.
    const struct
    {
        const char *primero, *segundo;
        bool pasa;
    } coeficientes[] = {{"60", "40", true}, {"60", "40,00004", true}, {"60", "40,0001", false}};
    for (const auto &c : coeficientes) {
        // Both 1 and -1 count as selected; an empty mark leaves the province out, whatever its
        // other cells hold.
        p(0, kProvMarca) = QStringLiteral("1");
        p(1, kProvMarca) = QStringLiteral("-1");
        p(0, kProvCoeficiente) = QLatin1String(c.primero);
        p(1, kProvCoeficiente) = QLatin1String(c.segundo);
        p(2, kProvCoeficiente) = QStringLiteral("90"); // not selected
        // Forgetting the earlier dialogs makes the count below that of this case alone: one
        // message when the check fails, none when it passes.
        dialogos.olvido();
        EXPECT_EQ(ControloCoeficientesPercepcion(p), c.pasa) << c.segundo;
        EXPECT_EQ(dialogos.mostrados().size(), c.pasa ? 0 : 1);
    }
    EXPECT_EQ(ResumoProvincias(p).cantidad, 2);

    // The loop ended with 40,0001 in this cell, so the valid value is put back before going on to
    // the situations and the saving.
    p(1, kProvCoeficiente) = QStringLiteral("40");
    p(0, kProvSituacion) = QStringLiteral("2");
    // Row 0 has its situation and row 1 does not; the message names the province of the row that
    // lacks it, and unselected Santa Fe is not asked for one.
    EXPECT_FALSE(ControloSituacionProvincias(p));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se ingreso la Situación para la Provincia CORDOBA"));
    p(1, kProvSituacion) = QStringLiteral("1");
    p(1, kProvAlicuota) = QStringLiteral("4,5");
    EXPECT_TRUE(ControloSituacionProvincias(p));

    FilasHijas grabadas = FilasJurisdicciones(QStringLiteral("C"));
    ASSERT_TRUE(
        GraboJurisdiccionesPercepcion(QStringLiteral("C1"), p, QStringLiteral("2"), grabadas));
    ArregloLineas leidas;
    // The provinces are loaded first because reading the party's jurisdictions fills in rows that
    // already exist in the matrix.
    CargoMatrizProvincias(leidas);
    FilasHijas filas = FilasJurisdicciones(QStringLiteral("C"));
    LeoJurisdiccionesPercepcion(QStringLiteral("C1"), leidas, filas);
    // The three cells joined: mark 1, coefficient 60 and situation 2.
    EXPECT_EQ(
        QString(leidas(0, kProvMarca) + leidas(0, kProvCoeficiente) + leidas(0, kProvSituacion)),
        QStringLiteral("1602"));
    EXPECT_EQ(leidas(1, kProvAlicuota), QStringLiteral("4,5"));
    // Santa Fe was never marked, so it was not stored, even though its coefficient cell held 90.
    EXPECT_TRUE(leidas(2, kProvMarca).isEmpty());

    // A party that computes no perception keeps no jurisdictions.
    ASSERT_TRUE(GraboJurisdiccionesPercepcion(QStringLiteral("C1"), p, QStringLiteral("N"), filas));
    // leidas still carries the marks of the previous reading, so an empty mark shows both that the
    // rows are gone from the table and that reading clears old marks.
    LeoJurisdiccionesPercepcion(QStringLiteral("C1"), leidas, filas);
    EXPECT_TRUE(leidas(0, kProvMarca).isEmpty());
}

TEST_P(Percepciones, LaTablaDelTerceroTomaLaAlicuotaDeSuLado)
{
    // The same three jurisdictions are stored for a customer and for a supplier, so the difference
    // between the two results comes from the side alone.
    for (const char *lado : {"C", "P"}) {
        const bool proveedor = QLatin1String(lado) == QLatin1String("P");
        const QString t = proveedor ? QStringLiteral("PROVPERCEP") : QStringLiteral("CLTESPERCEP");
        const QString col = proveedor ? QStringLiteral("PROVEEDOR") : QStringLiteral("CLIENTE");
        // With both rates at zero the province's rate applies, and situation 2 takes the
        // multilateral one: 2,5 for sales, 1,25 for purchases.
        jurisdiccion(t, col, QStringLiteral("T1"), QStringLiteral("BA"), 0, 0, 50,
                     QStringLiteral("2"));
        // Situation 1 takes the local rate, and the party's own 4 goes before the province's 3.
        jurisdiccion(t, col, QStringLiteral("T1"), QStringLiteral("SF"), 4, 0, 0,
                     QStringLiteral("1"));
        jurisdiccion(t, col, QStringLiteral("T1"), QStringLiteral("CB"), 4, 4, 0,
                     QStringLiteral("3"));
        ArregloLineas tabla;
        ArmoPercepcionesTercero(QLatin1String(lado), QStringLiteral("T1"), QStringLiteral("2"),
                                tabla);
        // Three jurisdictions still give six rows; the spare ones stay empty.
        EXPECT_EQ(tabla.Filas(), 6);
        EXPECT_EQ(lineaDelArreglo(tabla, 0),
                  proveedor ? QStringLiteral("BA|BUENOS AIRES|2|1000|1,25|||50")
                            : QStringLiteral("BA|BUENOS AIRES|2|1000|2,5|||50"));
        // Situation 3 is exempt, so the rate is 0 although the party has 4 in both. The rows come
        // ordered by code, which puts CB before SF although it was stored after it.
        EXPECT_EQ(lineaDelArreglo(tabla, 1), QStringLiteral("CB|CORDOBA|3|0|0|||100"));
        EXPECT_EQ(lineaDelArreglo(tabla, 2), QStringLiteral("SF|SANTA FE|1|0|4|||100"));

        // The table passed in is the one just filled, so the empty first cell also shows that
        // earlier rows are cleared.
        ArmoPercepcionesTercero(QLatin1String(lado), QStringLiteral("T1"), QStringLiteral("N"),
                                tabla);
        EXPECT_TRUE(tabla(0, kPercJurisdiccion).isEmpty()) << "no perception for form N";
    }
}

TEST_P(Percepciones, CalculoMinimosYTasasDeLaInstalacion)
{
    ArregloLineas t(6, kColumnasPercepciones);
    t(0, kPercJurisdiccion) = QStringLiteral("BA");
    t(0, kPercSituacion) = QStringLiteral("2");
    t(0, kPercMinimo) = QStringLiteral("1000");
    t(0, kPercAlicuota) = QStringLiteral("2,5");
    t(0, kPercCoeficiente) = QStringLiteral("50");
    // 2000 at a coefficient of 50 % gives 1000, and 2,5 % of that is 25. Row 1 has no jurisdiction
    // and gives 0.
    EXPECT_DOUBLE_EQ(CalculoPercepcion(QStringLiteral("C"), 0, 2000, t, 2, {}, {}), 25);
    EXPECT_DOUBLE_EQ(CalculoPercepcion(QStringLiteral("C"), 1, 2000, t, 2, {}, {}), 0);

    // The installation's rate for customer class 01 and article code 21.
    fila(QStringLiteral("SI901CBAM0121"), QStringLiteral("   5.00"));
    DatosGenerales.NMOD = QStringLiteral("XEDU");
    // The rate of 5 found for side C, BA, class 01 and article code 21 replaces the 2,5 of the
    // table: 1000 × 5 % = 50. Article code 10 has no such record, so the next call falls back to
    // 25.
    EXPECT_DOUBLE_EQ(CalculoPercepcion(QStringLiteral("C"), 0, 2000, t, 2, QStringLiteral("01"),
                                       QStringLiteral("21")),
                     50);
    EXPECT_DOUBLE_EQ(CalculoPercepcion(QStringLiteral("C"), 0, 2000, t, 2, QStringLiteral("01"),
                                       QStringLiteral("10")),
                     25);
    // DatosGenerales is shared by the whole program, so the value is cleared before the
    // calculations that follow.
    DatosGenerales.NMOD.clear();

    DatosGenerales.DecimalImporte = 2;
    // Minimum 1000 at 50 %: a base of 2000 attributes exactly the minimum and is dropped.
    t(0, kPercImporte) = QStringLiteral("25");
    EXPECT_DOUBLE_EQ(SumoPercepciones(2000, t, 2), 0);
    // 2000.02 at 50 % attributes 1000.01, above the minimum, and the 25 counts. The comparison is
    // strict: equalling the minimum is not enough.
    EXPECT_DOUBLE_EQ(SumoPercepciones(2000.02, t, 2), 25);
    ArregloLineas items(2, 2);
    items(0, 1) = QStringLiteral("ART1");
    // The first item's total of 1125 is made of 1000 net, 100 of tax and its perception of 25; the
    // second item is all zeros. The vectors are changed in place by the recalculation.
    std::vector<double> totales{1125, 0};
    std::vector<double> percepciones{25, 0};
    // The copy takes the first recalculation, so that t still has its perception when the second
    // one removes it.
    ArregloLineas conservada = t;
    RecalculoPercepciones(QStringLiteral("C"), 2000.02, conservada, 2, totales, percepciones,
                          {1000, 0}, {100, 0}, items, {});
    EXPECT_EQ(conservada(0, kPercImporte), QStringLiteral("25")) << "kept above the minimum";
    EXPECT_DOUBLE_EQ(totales[0], 1125);
    RecalculoPercepciones(QStringLiteral("C"), 2000, t, 2, totales, percepciones, {1000, 0},
                          {100, 0}, items, {});
    // Rate and amount are both written as 0, not emptied, hence the two zeros joined.
    EXPECT_EQ(QString(t(0, kPercAlicuota) + t(0, kPercImporte)), QStringLiteral("00"));
    EXPECT_DOUBLE_EQ(percepciones[0], 0);
    EXPECT_DOUBLE_EQ(totales[0], 1100) << "the item loses its perception";
}

TEST_P(Percepciones, GrabarLeerYCargarConFactor)
{
    ArregloLineas t(6, kColumnasPercepciones);
    // The name and the minimum are left blank on purpose: when the stored rows are read back,
    // those two cells have to come from the province's record.
    const auto pongo = [&t](int f, const char *j, const char *s, const char *ml, const char *me,
                            const char *coef) {
        t(f, kPercJurisdiccion) = QLatin1String(j);
        t(f, kPercSituacion) = QLatin1String(s);
        t(f, kPercAlicuota) = QStringLiteral("2,5");
        t(f, kPercImporte) = QLatin1String(ml);
        t(f, kPercImporteME) = QLatin1String(me);
        t(f, kPercCoeficiente) = QLatin1String(coef);
    };
    pongo(0, "BA", "2", "25,5", "0,26", "50");
    pongo(1, "CB", "3", "", "", "");      // exempt: kept with no amount, coefficient 100
    pongo(2, "SF", "1", "0", "0", "100"); // a zero line of a local situation: skipped
    for (const char *lado : {"C", "P"}) {
        SCOPED_TRACE(lado);
        // The apostrophe in the party's code must survive both the writing and the reading, which
        // fails if the value is pasted unescaped into the SQL text.
        ASSERT_TRUE(GraboPercepcionesComprobante(QLatin1String(lado), QStringLiteral("T'1"),
                                                 QStringLiteral("000000000009"),
                                                 QStringLiteral("FC"), t));
        ArregloLineas leida;
        LeoPercepcionesComprobante(QLatin1String(lado), QStringLiteral("T'1"),
                                   QStringLiteral("000000000009"), QStringLiteral("FC"), leida,
                                   QString());
        EXPECT_EQ(lineaDelArreglo(leida, 0),
                  QStringLiteral("BA|BUENOS AIRES|2|1000|2,5|25,5|0,26|50"));
        // The exempt line was saved with blank amounts and a blank coefficient; it comes back with
        // 0, 0 and 100, and keeps its rate.
        EXPECT_EQ(lineaDelArreglo(leida, 1), QStringLiteral("CB|CORDOBA|3|0|2,5|0|0|100"));
        EXPECT_TRUE(leida(2, kPercJurisdiccion).isEmpty());

        double ml = 0;
        double me = 0;
        DatosGenerales.DecimalImporte = 2;
        // Each amount has its own factor: 25,5 × 0.5 = 12,75 in local currency and 0,26 × 2 = 0,52
        // in foreign currency. The exempt line adds nothing to the two sums.
        CargoPercepcionesConFactor(QLatin1String(lado), QStringLiteral("T'1"),
                                   QStringLiteral("000000000009"), QStringLiteral("FC"), leida, 0.5,
                                   2, ml, me);
        EXPECT_EQ(leida(0, kPercImporte), QStringLiteral("12,75"));
        EXPECT_DOUBLE_EQ(ml, 12.75);
        EXPECT_DOUBLE_EQ(me, 0.52);

        // Laid over a table built for the party: the stored rows update their jurisdictions.
        ArregloLineas base(6, kColumnasPercepciones);
        base(0, kPercJurisdiccion) = QStringLiteral("SF");
        base(1, kPercJurisdiccion) = QStringLiteral("BA");
        LeoPercepcionesComprobante(QLatin1String(lado), QStringLiteral("T'1"),
                                   QStringLiteral("000000000009"), QStringLiteral("FC"), base,
                                   QStringLiteral("S"));
        // The stored BA line finds its row by jurisdiction, row 1 here, and not by its position
        // among the stored ones. SF has no stored line, so its amounts stay blank.
        EXPECT_EQ(base(1, kPercImporte), QStringLiteral("25,5"));
        EXPECT_TRUE(base(0, kPercImporte).isEmpty());
        EXPECT_EQ(base.Filas(), 6);
    }

    // No stored lines: the party's own, from its calculation form, with no amounts.
    inserto(QStringLiteral("CLIENTES"), {QStringLiteral("NUMERO"), QStringLiteral("CALCPIBPR")},
            {QStringLiteral("C9"), QStringLiteral("1")});
    jurisdiccion(QStringLiteral("CLTESPERCEP"), QStringLiteral("CLIENTE"), QStringLiteral("C9"),
                 QStringLiteral("SF"), 0, 0, 0, QStringLiteral("1"));
    ArregloLineas nueva;
    // The sums start at 7, so the zero at the end shows that the function sets them instead of
    // adding to what they held.
    double ml = 7;
    double me = 7;
    CargoPercepcionesConFactor(QStringLiteral("C"), QStringLiteral("C9"),
                               QStringLiteral("000000000001"), QStringLiteral("FC"), nueva, 1, 1,
                               ml, me);
    // The zero local rate of the party gives way to the province's 3, and the zero coefficient to
    // 100.
    EXPECT_EQ(lineaDelArreglo(nueva, 0), QStringLiteral("SF|SANTA FE|1|0|3|||100"));
    EXPECT_DOUBLE_EQ(ml + me, 0);
}

TEST_P(Percepciones, CantidadDeFilasYComprobantesConMasFilas)
{
    // The result is the index of the last row, counted from zero: 5 stands for the minimum of six
    // rows, and the eight jurisdictions of P1 give 7.
    EXPECT_EQ(CuentoJurisdiccionesPercepcion(QStringLiteral("C"), QStringLiteral("C1")), 5);
    const QStringList provincias = {"BA", "CA", "CB", "CF", "CH", "CO", "CU", "ER"};
    for (const QString &j : provincias)
        jurisdiccion(QStringLiteral("PROVPERCEP"), QStringLiteral("PROVEEDOR"),
                     QStringLiteral("P1"), j, 1, 1, 10, QStringLiteral("1"));
    EXPECT_EQ(CuentoJurisdiccionesPercepcion(QStringLiteral("P"), QStringLiteral("P1")), 7);

    // A voucher of a party without jurisdictions now, keeping eight lines: all are loaded.
    for (const QString &j : provincias)
        if (j != QLatin1String("BA") && j != QLatin1String("CB"))
            fila(QStringLiteral("SI031") + j, funcion({{1, j}}));
    // These lines go straight into the table, without the saving function, so the coefficient
    // stays stored as 0 and it is the reading that turns it into 100.
    for (const QString &j : provincias)
        inserto(QStringLiteral("CTACLIPERCEP"),
                {QStringLiteral("CLIENTE"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
                 QStringLiteral("JURISDICCION"), QStringLiteral("SITUACION"),
                 QStringLiteral("ALICUOTA"), QStringLiteral("IMPORTEML"),
                 QStringLiteral("IMPORTEME"), QStringLiteral("COEFICIENTE")},
                {QStringLiteral("C1"), QStringLiteral("000000000001"), QStringLiteral("FC"), j,
                 QStringLiteral("1"), 1.0, 10.0, 1.0, 0.0});
    ArregloLineas t;
    LeoPercepcionesComprobante(QStringLiteral("C"), QStringLiteral("C1"),
                               QStringLiteral("000000000001"), QStringLiteral("FC"), t, QString());
    // The table grows past six rows when the voucher has more lines. This must stop the test on
    // failure, because row 7 is read next.
    ASSERT_EQ(t.Filas(), 8);
    EXPECT_EQ(t(7, kPercJurisdiccion), QStringLiteral("ER"));
    EXPECT_EQ(t(7, kPercCoeficiente), QStringLiteral("100"));
}

TEST_P(Percepciones, CodigosDeProvincia)
{
    QString anexo;
    QString nombre;
    // The schemes S and P have their own codes for each province. Scheme A takes the code on
    // record, 12 for SF, and otherwise a built-in one, 03 for CB, or 00 for an unknown province.
    // An unknown scheme gives the code on record, or nothing.
    const struct
    {
        const char *provincia, *esquema, *esperado;
    } casos[] = {{"SF", "S", "921"}, {"SF", "A", "12"}, {"CB", "A", "03"},
                 {"CB", "P", "X"},   {"CF", "P", "C"},  {"CF", "S", "901"},
                 {"ZZ", "A", "00"},  {"BA", "X", "01"}, {"ZZ", "X", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(TraduzcoCodigoProvincia(QLatin1String(c.provincia), anexo, nombre,
                                          QLatin1String(c.esquema)),
                  QLatin1String(c.esperado))
            << c.provincia << c.esquema;
    // CF has no record in this test, so its name is the built-in one and the annex comes as eleven
    // zeros; SF takes both from its record.
    TraduzcoCodigoProvincia(QStringLiteral("CF"), anexo, nombre, QStringLiteral("A"));
    EXPECT_EQ(QString(nombre + QLatin1Char('/') + anexo),
              QStringLiteral("Capital Federal/00000000000"));
    TraduzcoCodigoProvincia(QStringLiteral("SF"), anexo, nombre, QStringLiteral("A"));
    EXPECT_EQ(QString(nombre + QLatin1Char('/') + anexo), QStringLiteral("SANTA FE/30123456789"));
}

TEST_P(Percepciones, CombosDeJurisdiccionesYRegimenes)
{
    ComboMultiColumna combo;
    CargoComboJurisdicciones(combo, true, true, false);
    // The 24 jurisdictions, as the next call shows, plus two optional rows, one of them for all
    // the provinces under a blank code.
    EXPECT_EQ(combo.ListCount(), 26);
    EXPECT_TRUE(items(combo).contains(QStringLiteral("  ;Todas las Provincias")));
    CargoComboJurisdicciones(combo, false, true, true);
    EXPECT_EQ(combo.ListCount(), 24) << "both optional rows at once add neither";
    // With this country the combo ends up empty, which also means that the 24 rows of the previous
    // load are removed.
    DatosGenerales.PAIS = QStringLiteral("M");
    CargoComboJurisdicciones(combo, false, false, false);
    EXPECT_EQ(combo.ListCount(), 0);
    DatosGenerales.PAIS.clear();

    fila(QStringLiteral("SI531BAA"), QStringLiteral("Regimen general"));
    fila(QStringLiteral("SI531BAB"), QStringLiteral("Especial"));
    // A regime's key is the jurisdiction followed by exactly one character; this one has two, so
    // it must not be listed.
    fila(QStringLiteral("SI531BAB1"), QStringLiteral("no es un regimen"));
    // If the % went into a LIKE pattern unescaped, asking for B% would also bring the regimes of
    // BA.
    fila(QStringLiteral("SI531B%X"), QStringLiteral("Otra"));
    CargoComboRegimenesIIBB(QStringLiteral("BA"), combo);
    EXPECT_EQ(items(combo),
              (QStringList{QStringLiteral("A;Regimen general"), QStringLiteral("B;Especial")}));
    combo.setListIndex(1);
    CargoComboRegimenesIIBB(QStringLiteral("BA"), combo);
    EXPECT_EQ(combo.ListIndex(), 1) << "the value chosen is kept";
    CargoComboRegimenesIIBB(QStringLiteral("B%"), combo);
    EXPECT_EQ(items(combo), QStringList{QStringLiteral("X;Otra")})
        << "the jurisdiction's % matches only itself";
    // A blank jurisdiction has no regimes, and the row loaded just before has to go.
    CargoComboRegimenesIIBB(QStringLiteral("  "), combo);
    EXPECT_EQ(combo.ListCount(), 0);
}

TEST_P(Percepciones, RanurasDeImpresion)
{
    ArregloLineas t(6, kColumnasPercepciones);
    t(0, kPercNombre) = QStringLiteral("BUENOS AIRES");
    t(0, kPercImporte) = QStringLiteral("100");
    t(0, kPercImporteME) = QStringLiteral("1");
    // The second line has a name but no amounts, to see that a name alone does not print a label.
    t(1, kPercNombre) = QStringLiteral("SANTA FE");
    QList<double> totales;
    QStringList etiquetas;
    CargoPercepcionesImpresion(QStringLiteral("L"), QStringLiteral("E"), t, 50, 0, totales,
                               etiquetas, {});
    EXPECT_EQ(totales.size(), 71);
    EXPECT_DOUBLE_EQ(totales[47] + totales[61], 0) << "a copy without amounts";
    EXPECT_TRUE(etiquetas[32].isEmpty());

    // Slot 47 is in the currency printed and 48 in the other. Without S the second amount is
    // converted at the rate: 100 / 50 = 2, or 100 × 50 = 5000. With S the stored foreign amount of
    // 1 is used. With a rate of 0 the converted amounts are 0, and 62 does not follow 48 when L is
    // printed as E.
    const struct
    {
        const char *comprobante, *impresion, *ambas;
        double cotizacion, s47, s48, s61, s62;
    } casos[] = {{"L", "E", "", 50, 2, 100, 2, 100},  {"E", "E", "", 50, 100, 5000, 100, 5000},
                 {"L", "L", "", 50, 100, 2, 100, 2},  {"E", "L", "", 50, 5000, 100, 5000, 100},
                 {"L", "L", "S", 50, 100, 1, 100, 1}, {"L", "E", "S", 50, 1, 100, 1, 100},
                 {"L", "E", "", 0, 0, 100, 0, 0},     {"L", "L", "", 0, 100, 0, 100, 0}};
    for (const auto &c : casos) {
        CargoPercepcionesImpresion(QLatin1String(c.comprobante), QLatin1String(c.impresion), t,
                                   c.cotizacion, 1, totales, etiquetas, QLatin1String(c.ambas));
        // The three texts are replaced in one call and the number afterwards, since the form of
        // arg with several arguments takes strings.
        const QString caso = QString::fromLatin1("%1%2%3 %4")
                                 .arg(QLatin1String(c.comprobante), QLatin1String(c.impresion),
                                      QLatin1String(c.ambas))
                                 .arg(c.cotizacion);
        EXPECT_DOUBLE_EQ(totales[47], c.s47) << caso.toStdString();
        EXPECT_DOUBLE_EQ(totales[48], c.s48) << caso.toStdString();
        EXPECT_DOUBLE_EQ(totales[61], c.s61) << caso.toStdString();
        EXPECT_DOUBLE_EQ(totales[62], c.s62) << caso.toStdString();
        EXPECT_EQ(etiquetas[32], QStringLiteral("BUENOS AIRES"));
        EXPECT_TRUE(etiquetas[33].isEmpty()) << "a line without amounts has no label";
    }
}

// It has a suite name of its own because googletest does not let TEST and TEST_P share one; no
// database is used here.
TEST(PercepcionesEnMemoria, AcumularEnSuJurisdiccionOEnUnaFilaLibre)
{
    MarcasDePrueba marcas(QLatin1Char(','));
    DatosGenerales.DecimalImporte = 2;
    ArregloLineas t(2, kColumnasPercepciones);
    bool agregada = false;
    AcumuloPercepcion(t, QStringLiteral("BA"), QStringLiteral("1"), 3, 10.004, 1, agregada);
    EXPECT_TRUE(agregada);
    // The second call for BA adds to its row, and situation and rate become those of the last
    // call. The amounts are rounded to two decimals: 10.004 + 5 gives 15 and 1 + 0.555 gives 1,56.
    AcumuloPercepcion(t, QStringLiteral("BA"), QStringLiteral("2"), 2.5, 5, 0.555, agregada);
    EXPECT_FALSE(agregada);
    EXPECT_EQ(lineaDelArreglo(t, 0), QStringLiteral("BA||2||2,5|15|1,56|"));
    AcumuloPercepcion(t, QStringLiteral("SF"), QStringLiteral("1"), 3, 1, 1, agregada);
    // SF took the second and last row, so CB finds none: the table does not grow, the rows stay as
    // they are and the flag is false.
    AcumuloPercepcion(t, QStringLiteral("CB"), QStringLiteral("1"), 3, 1, 1, agregada);
    EXPECT_FALSE(agregada) << "no free row left";
    EXPECT_EQ(t(1, kPercJurisdiccion), QStringLiteral("SF"));
    // Just the two amounts are cleared; the jurisdiction's rate stays, ready for accumulating
    // again.
    LimpioImportesPercepciones(t);
    EXPECT_TRUE(t(0, kPercImporte).isEmpty() && t(0, kPercImporteME).isEmpty());
    EXPECT_EQ(t(0, kPercAlicuota), QStringLiteral("2,5"));
    // No fixture restores the shared settings after a plain TEST, so the decimals are put back by
    // hand.
    DatosGenerales.DecimalImporte = 0;
}

// TEST_P defines tests that run only once instantiated with their parameters, here the database
// engines.
TMOX_MOTORES_DE_PRUEBA(Percepciones);

} // namespace
