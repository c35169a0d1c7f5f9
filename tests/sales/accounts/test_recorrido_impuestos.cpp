// One table of vouchers through the customer's and the supplier's amounts: a base typed on a
// rate line of either currency gives the same VAT, internal taxes, VAT perception, perception
// lines and total on both sides, by country and tax letter, whatever the minimum or the
// exchange rate; a tax-included total split into the first rate line and a currency derived
// from the other agree too. Only what one side's voucher has and the other's has not (the
// customer's second minimum, the supplier's customs, voucher and other perceptions) differs, and
// the table says so where it does. No database: the amounts read only the general data.

#include "ClsCuentaCorriente.h"
#include "DatosGenerales.h"
#include "ImportesCtaCte.h"
#include "ImportesProveedor.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Cli = CtaCteClientes;
namespace Pro = CtaCteProveedores;
using RutinasDorsel::kTasaAlicuota;
using RutinasDorsel::kTasaGravado;
using RutinasDorsel::kTasaIva;
using RutinasDorsel::kTasaNoGravado;
using RutinasDorsel::kTasaNoInscripto;
using RutinasDorsel::kTasaNumero;
using RutinasGenerales::ConviertoNumero;
using RutinasGenerales::TextoNumero;

// The general data the amounts read, put back when the case ends.
class DatosDelRecorrido
{
public:
    // The copy is taken in the initialiser list, before the body changes anything, so it holds the
    // values from before the case. Two decimals are what the expected amounts rest on: 1000.34 at
    // 21 % is 210.0714 and the table expects 210.07. With the second minimum at 0, a case that
    // needs one sets it itself.
    DatosDelRecorrido() : m_guardados(DatosGenerales)
    {
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.MinimoIVARG212 = 0;
    }
    // Puts the whole structure back, so the country and the minimum that the cases assign later
    // are undone too, even when a case leaves early through a failed fatal assertion or an
    // exception.
    ~DatosDelRecorrido() { DatosGenerales = m_guardados; }
    // A copy would write the saved data back a second time, at the end of its own life, perhaps in
    // the middle of a case.
    DatosDelRecorrido(const DatosDelRecorrido &) = delete;
    DatosDelRecorrido &operator=(const DatosDelRecorrido &) = delete;

private:
    // The word struct is needed here: the global variable has the same name as its type and hides
    // it.
    struct DatosGenerales m_guardados;
};

// A perception line: jurisdiction, minimum (local), rate and coefficient (percent).
struct Percepcion
{
    // Also written to the name column of the line, so a case gives just one text for both.
    const char *jurisdiccion;
    // The minimum is held against the base after the coefficient, not against the resulting
    // perception: a base of 500 at 3 % gives 15 and is kept over a minimum of 100.
    double minimo, alicuota, coeficiente;
};

// The cases fill this by position, and most neighbours are doubles. A field added or moved here
// shifts the values of every case after it, often without a compile error, so the table must
// change with it.
struct Caso
{
    const char *nombre;
    const char *pais;
    bool extranjera; // typed on the foreign-currency tab
    // Local units for one foreign unit; the cases typed in local currency leave it at 1.
    double cotizacion;
    double alicuota; // of the first rate line, percent
    // Doubles as the expected taxed net, since the first line is the only one with amounts.
    double neto;     // typed into the first line's taxed net
    double noGravado;
    const char *letras; // the party's tax-code letters 1 to 5
    // Fractions, unlike the percent of the rate line: 0.03 here is 3 %, while 21 there is 21 %.
    double tasaNoInscripto, tasaInternos, tasaPercepcionIva;
    // In local currency, also for a case typed in foreign currency. It reaches the sides through
    // the general data and not through their own fields.
    double minimoPercepcionIva;
    // Not zero when the note is applied to a voucher that bore the perception; the minimum then no
    // longer drops it: 100 x 3 % = 3 stays under a minimum of 30.
    double percepcionIvaAplicada;
    const char *calculoPercepciones;
    std::vector<Percepcion> lineas;
    // Expected on both sides.
    double iva, noInscripto, internos, percepcionIva, percepcionIB, total;
};

// Writes two lines, so the array must already have both. The second, at 10.5 %, never gets an
// amount in these cases: it is there to show that a line with a rate alone adds nothing to the
// taxes.
void preparoLineas(ArregloLineas &t, double alicuota)
{
    t(0, kTasaNumero) = QStringLiteral("1");
    t(0, kTasaAlicuota) = TextoNumero(alicuota);
    t(1, kTasaNumero) = QStringLiteral("2");
    t(1, kTasaAlicuota) = QStringLiteral("10.5");
}

// An empty list gives an array with no lines, which is how a case without perception lines reaches
// both sides. The cells are texts, so the numbers go through the same conversion as the rate
// lines.
ArregloLineas percepcionesDe(const std::vector<Percepcion> &lineas)
{
    ArregloLineas p(int(lineas.size()), RutinasDorsel::kColumnasPercepciones);
    for (int f = 0; f < p.Filas(); ++f) {
        const Percepcion &l = lineas[std::size_t(f)];
        p(f, RutinasDorsel::kPercJurisdiccion) = QString::fromLatin1(l.jurisdiccion);
        p(f, RutinasDorsel::kPercNombre) = QString::fromLatin1(l.jurisdiccion);
        p(f, RutinasDorsel::kPercMinimo) = TextoNumero(l.minimo);
        p(f, RutinasDorsel::kPercAlicuota) = TextoNumero(l.alicuota);
        p(f, RutinasDorsel::kPercCoeficiente) = TextoNumero(l.coeficiente);
    }
    return p;
}

// What a side answers for a case, in the currency typed.
struct ResultadoDelCaso
{
    // The two functions below return this by position, so its order must match the order of the
    // values in their return lists.
    double gravado, noGravado, iva, noInscripto, internos, percepcionIva, percepcionIB, total;
};

// Plays the typing of a voucher: a cell is written and then announced with ActualizoTasa, which
// does the recalculation. Rate, letters and perception lines are set before the first cell because
// the recalculation depends on them.
ResultadoDelCaso cliente(const Caso &c)
{
    Cli::ImportesCtaCte k;
    k.cotizacion = c.cotizacion;
    preparoLineas(k.tasasML, c.alicuota);
    preparoLineas(k.tasasME, c.alicuota);
    k.percepciones = percepcionesDe(c.lineas);
    const QString letras = QString::fromLatin1(c.letras);
    k.datos.tipo = QStringLiteral("FC");
    // Positions count from 0, so letter 2 is at 1 and letter 4 at 3: "ACAAA" gives "C" (no
    // surcharge) and "A" (VAT perception allowed). The supplier takes the five letters in one text
    // instead.
    k.datos.letra2 = letras.mid(1, 1);
    k.datos.letra4 = letras.mid(3, 1);
    k.datos.tasa2 = c.tasaNoInscripto;
    k.datos.tasa3 = c.tasaInternos;
    k.datos.tasa4 = c.tasaPercepcionIva;
    k.datos.percepcionIvaAplicado = c.percepcionIvaAplicada;
    k.datos.calculoPercepciones = QString::fromLatin1(c.calculoPercepciones);
    const Cli::Moneda m = c.extranjera ? Cli::Moneda::Extranjera : Cli::Moneda::Local;
    // Must stay a reference: the recalculation works on the lines held by k, and a separate array
    // would leave them without the typed amounts.
    ArregloLineas &t = m == Cli::Moneda::Local ? k.tasasML : k.tasasME;
    t(0, kTasaNoGravado) = TextoNumero(c.noGravado);
    k.ActualizoTasa(m, 0, kTasaNoGravado);
    // Bolivia's VAT is not derived from the net: it comes with it.
    if (DatosGenerales.PAIS == QLatin1String("B")) {
        // For this country the expected VAT is also an input, so comparing it later shows that
        // entering the net afterwards does not overwrite it.
        t(0, kTasaIva) = TextoNumero(c.iva);
        k.ActualizoTasa(m, 0, kTasaIva);
    }
    // The net goes last, so the final recalculation finds the untaxed amount and any typed VAT
    // already in the line. Bolivia's internal taxes need that: (1000 + 130) x 10 % = 113.
    t(0, kTasaGravado) = TextoNumero(c.neto);
    k.ActualizoTasa(m, 0, kTasaGravado);
    const auto &v = c.extranjera ? k.me : k.ml;
    return {v[Cli::kGravado],  v[Cli::kNoGravado],     v[Cli::kIva],          v[Cli::kNoInscripto],
            v[Cli::kInternos], v[Cli::kPercepcionIva], v[Cli::kPercepcionIB], v[Cli::kTotal]};
}

// Follows the same steps in the same order as the customer's function; a change in the order of
// typing in one has to be made in the other, or the two sides no longer answer for the same
// voucher.
ResultadoDelCaso proveedor(const Caso &c)
{
    Pro::ImportesProveedor k;
    k.cotizacion = c.cotizacion;
    preparoLineas(k.tasasML, c.alicuota);
    preparoLineas(k.tasasME, c.alicuota);
    k.percepciones = percepcionesDe(c.lineas);
    k.datos.tipo = QStringLiteral("FP");
    k.datos.letras = QString::fromLatin1(c.letras);
    // The first rate is the line's percent turned into a fraction, 21 to 0.21; the rest are
    // fractions already. The customer's side is not given this rate here and has it only in the
    // rate column.
    k.datos.tasas = {c.alicuota / 100, c.tasaNoInscripto, c.tasaInternos, c.tasaPercepcionIva, 0};
    k.datos.percepcionIvaAplicada = c.percepcionIvaAplicada;
    k.datos.calculoPercepciones = QString::fromLatin1(c.calculoPercepciones);
    const Pro::Moneda m = c.extranjera ? Pro::Moneda::Extranjera : Pro::Moneda::Local;
    ArregloLineas &t = k.tasas(m);
    t(0, kTasaNoGravado) = TextoNumero(c.noGravado);
    k.ActualizoTasa(m, 0, kTasaNoGravado);
    // Bolivia's VAT is not derived from the net: it comes with it.
    if (DatosGenerales.PAIS == QLatin1String("B")) {
        t(0, kTasaIva) = TextoNumero(c.iva);
        k.ActualizoTasa(m, 0, kTasaIva);
    }
    t(0, kTasaGravado) = TextoNumero(c.neto);
    k.ActualizoTasa(m, 0, kTasaGravado);
    const auto &v = k.importes(m);
    return {v[Pro::kGravado],  v[Pro::kNoGravado],     v[Pro::kIva],          v[Pro::kNoInscripto],
            v[Pro::kInternos], v[Pro::kPercepcionIva], v[Pro::kPercepcionIB], v[Pro::kTotal]};
}

// The checks do not stop at the first failure, so one run shows which taxes of a side are off,
// with the case and side named by the trace. The comparison allows only the last few bits of a
// double, so the table must hold amounts already rounded to cents.
void comparo(const Caso &c, const ResultadoDelCaso &r, const char *lado)
{
    SCOPED_TRACE(std::string(c.nombre) + ", " + lado);
    EXPECT_DOUBLE_EQ(r.gravado, c.neto);
    EXPECT_DOUBLE_EQ(r.noGravado, c.noGravado);
    EXPECT_DOUBLE_EQ(r.iva, c.iva);
    EXPECT_DOUBLE_EQ(r.noInscripto, c.noInscripto);
    EXPECT_DOUBLE_EQ(r.internos, c.internos);
    EXPECT_DOUBLE_EQ(r.percepcionIva, c.percepcionIva);
    EXPECT_DOUBLE_EQ(r.percepcionIB, c.percepcionIB);
    EXPECT_DOUBLE_EQ(r.total, c.total);
}

// Each side is held against the same row, so agreement between them follows from both passing. The
// first two cases fix the edge of the VAT perception: 1000 x 3 % = 30 equals the minimum and is
// dropped, 1000.34 x 3 % = 30.01 exceeds it and stays, for a total of 1000.34 + 210.07 + 30.01 =
// 1240.42.
TEST(RecorridoImpuestosSinBase, TheCustomerAndTheSupplierGiveOneVoucherTheSameTaxes)
{
    // It needs a name: an unnamed temporary would end with this statement and restore the general
    // data before the cases run.
    const DatosDelRecorrido datos;
    // Letters: 1 VAT apart, 2 the non-registered surcharge ("C": none), 4 the VAT perception
    // ("C": none). Rates: surcharge, internal taxes, VAT perception.
    const std::vector<Caso> casos = {
        {"a registered party at 21 %, perception equal to the minimum is dropped",
         "",
         false,
         1,
         21,
         1000,
         0,
         "ACAAA",
         0,
         0.04,
         0.03,
         30,
         0,
         "N",
         {},
         210,
         0,
         40,
         0,
         0,
         1250},
        {"a perception one cent above the minimum stays",
         "",
         false,
         1,
         21,
         1000.34,
         0,
         "ACAAA",
         0,
         0,
         0.03,
         30,
         0,
         "N",
         {},
         210.07,
         0,
         0,
         30.01,
         0,
         1240.42},
        {"letter 4 C bears no VAT perception whatever its size",
         "",
         false,
         1,
         21,
         5000,
         0,
         "ACACA",
         0,
         0,
         0.03,
         30,
         0,
         "N",
         {},
         1050,
         0,
         0,
         0,
         0,
         6050},
        {"a note applied to one that bore the perception keeps it under the minimum",
         "",
         false,
         1,
         21,
         100,
         0,
         "ACAAA",
         0,
         0,
         0.03,
         30,
         1,
         "N",
         {},
         21,
         0,
         0,
         3,
         0,
         124},
        {"the non-registered surcharge of letter 2",
         "",
         false,
         1,
         21,
         1000,
         0,
         "AAAAA",
         0.105,
         0,
         0,
         0,
         0,
         "N",
         {},
         210,
         105,
         0,
         0,
         0,
         1315},
        {"an untaxed amount joins the total but not the VAT",
         "",
         false,
         1,
         10.5,
         200,
         50,
         "ACACA",
         0,
         0,
         0,
         0,
         0,
         "N",
         {},
         21,
         0,
         0,
         0,
         0,
         271},
        {"perception lines over their minimums, a coefficient of 0 is the whole base",
         "",
         false,
         1,
         21,
         1000,
         0,
         "ACACA",
         0,
         0,
         0,
         0,
         0,
         "S",
         {{"BA", 100, 3, 50}, {"CF", 0, 2, 0}, {"SF", 600, 1, 50}},
         210,
         0,
         0,
         0,
         35,
         1245},
        {"CALCPIBPR N computes no perception line",
         "",
         false,
         1,
         21,
         1000,
         0,
         "ACACA",
         0,
         0,
         0,
         0,
         0,
         "N",
         {{"BA", 0, 3, 100}},
         210,
         0,
         0,
         0,
         0,
         1210},
        {"a foreign perception tested in local currency at the rate",
         "",
         true,
         100,
         21,
         12,
         0,
         "ACAAA",
         0,
         0,
         0.03,
         30,
         0,
         "S",
         {{"BA", 1000, 3, 100}},
         2.52,
         0,
         0,
         0.36,
         0.36,
         15.24},
        {"a foreign base at the line's minimum is tested unrounded",
         "",
         true,
         3.50009,
         21,
         100,
         0,
         "ACACA",
         0,
         0,
         0,
         0,
         0,
         "S",
         {{"BA", 175, 3, 50}},
         21,
         0,
         0,
         0,
         0,
         121},
        {"Bolivia charges internal taxes on the net with its VAT",
         "B",
         false,
         1,
         13,
         1000,
         0,
         "ACACA",
         0,
         0.1,
         0,
         0,
         0,
         "N",
         {},
         130,
         0,
         113,
         0,
         0,
         1243},
        {"Brazil's total is its net and untaxed amount",
         "Z",
         false,
         1,
         18,
         1000,
         100,
         "ACACA",
         0,
         0.05,
         0,
         0,
         0,
         "N",
         {},
         180,
         0,
         50,
         0,
         0,
         1100},
        {"Paraguay's VAT from the net",
         "P",
         false,
         1,
         10,
         1000,
         0,
         "ACACA",
         0,
         0,
         0,
         0,
         0,
         "N",
         {},
         100,
         0,
         0,
         0,
         0,
         1100},
    };
    // The perception lines on a net of 1000 add up to 35: BA takes 50 % of the base at 3 %, 15; CF
    // has coefficient 0, so the whole base at 2 %, 20; SF has a base of 500 under its minimum of
    // 600 and gives nothing.
    for (const Caso &c : casos) {
        // Country and minimum must be in place before either side is calculated, as both read them
        // from the general data.
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        // Compared in local currency: 12 foreign units at 3 % give 0.36, which at a rate of 100 is
        // 36, over the minimum of 30, so the 0.36 stays.
        DatosGenerales.MinimoPerc = c.minimoPercepcionIva;
        comparo(c, cliente(c), "customer");
        comparo(c, proveedor(c), "supplier");
    }
}

// The rate lines of both currencies, as texts, for comparing the sides cell by cell.
std::vector<std::string> celdas(const ArregloLineas &t)
{
    // Goes line by line over consecutive column numbers, so the columns from kTasaGravado to
    // kTasaNoInscripto must stay together. As texts, an empty cell and a "0" count as different,
    // which a comparison of numbers would hide.
    std::vector<std::string> r;
    for (int f = 0; f < t.Filas(); ++f)
        for (int c = kTasaGravado; c <= kTasaNoInscripto; ++c)
            r.push_back(t(f, c).toStdString());
    return r;
}

TEST(RecorridoImpuestosSinBase, BothSidesDeriveTheOtherCurrencyAlikeAndLeaveEmptyLinesEmpty)
{
    const DatosDelRecorrido datos;
    DatosGenerales.MinimoPerc = 0;
    struct Conversion
    {
        const char *pais;
        double cotizacion;
        double neto, iva;
        double netoME, ivaME;
    };
    // The rate of 3 is the telling one. 100 / 3 alone would round to 33.33, but the expected net
    // is 33.34: the total 110 / 3 rounds to 36.67, and less the VAT of 3.33 leaves 33.34, so net
    // and VAT still add up to the converted total. At the other rates both ways agree.
    const Conversion casos[] = {{"", 2, 100, 21, 50, 10.5},
                                {"P", 2, 100, 10, 50, 5},
                                {"P", 3, 100, 10, 33.34, 3.33},
                                {"B", 4, 100, 13, 25, 3.25}};
    for (const Conversion &c : casos) {
        SCOPED_TRACE(std::string("country '") + c.pais + "' at " + std::to_string(c.cotizacion));
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        Cli::ImportesCtaCte cli;
        Pro::ImportesProveedor pro;
        // Gets the percent back from the two amounts, 21 / 100 x 100 = 21, so the rate in the
        // lines cannot disagree with the VAT of the case.
        const double alicuota = c.iva / c.neto * 100;
        for (ArregloLineas *t : {&cli.tasasML, &cli.tasasME, &pro.tasasML, &pro.tasasME})
            preparoLineas(*t, alicuota);
        for (ArregloLineas *t : {&cli.tasasML, &pro.tasasML}) {
            (*t)(0, kTasaGravado) = TextoNumero(c.neto);
            (*t)(0, kTasaIva) = TextoNumero(c.iva);
        }
        cli.cotizacion = pro.cotizacion = c.cotizacion;
        cli.datos.tipo = QStringLiteral("FC");
        // The cells were written without ActualizoTasa, so the local amounts must first be worked
        // out from the lines; only then is there something for RecalculoME to convert.
        cli.CalculoSML();
        pro.CalculoS(Pro::Moneda::Local);
        cli.RecalculoME();
        pro.RecalculoME();
        EXPECT_DOUBLE_EQ(cli.me[Cli::kGravado], c.netoME);
        EXPECT_DOUBLE_EQ(cli.me[Cli::kIva], c.ivaME);
        EXPECT_DOUBLE_EQ(cli.me[Cli::kTotal], pro.me[Pro::kTotal]);
        // Having the supplier's cells equal to the customer's here also makes the empty-line
        // checks below, which look only at the customer, hold for the supplier.
        EXPECT_EQ(celdas(cli.tasasME), celdas(pro.tasasME));
        // The second line had no amounts: it stays empty in the other currency.
        EXPECT_TRUE(cli.tasasME(1, kTasaGravado).isEmpty());
        EXPECT_TRUE(cli.tasasME(1, kTasaIva).isEmpty());
    }
}

TEST(RecorridoImpuestosSinBase, ATaxIncludedTotalGoesIntoTheFirstRateLineAlikeOnBothSides)
{
    const DatosDelRecorrido datos;
    DatosGenerales.MinimoPerc = 0;
    struct Desglose
    {
        const char *pais;
        double tasaIva, total, neto, iva;
    };
    // Bolivia takes its VAT on the total with tax, 121 x 0.13 = 15.73, and the net is the rest,
    // 105.27. Paraguay takes it out of the total: 110 / 1.1 = 100, and 100 / 1.05 = 95.24 with
    // 4.76 of VAT.
    const Desglose casos[] = {
        {"B", 0.13, 121, 105.27, 15.73}, {"P", 0.1, 110, 100, 10}, {"P", 0.05, 100, 95.24, 4.76}};
    for (const Desglose &c : casos) {
        SCOPED_TRACE(std::string(c.pais) + " " + std::to_string(c.total));
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        Cli::ImportesCtaCte cli;
        Pro::ImportesProveedor pro;
        for (ArregloLineas *t : {&cli.tasasML, &cli.tasasME, &pro.tasasML, &pro.tasasME})
            preparoLineas(*t, c.tasaIva * 100);
        cli.datos.tipo = QStringLiteral("FC");
        // Has to agree with the percent put in the lines above: 0.13 here, 13 there.
        cli.datos.tasa1 = c.tasaIva;
        cli.datos.letra2 = QStringLiteral("C");
        cli.datos.habilitadoME = false;
        pro.datos.tipo = QStringLiteral("FP");
        pro.datos.tasas = {c.tasaIva, 0, 0, 0, 0};
        pro.datos.letras = QStringLiteral("ACACA");
        pro.datos.habilitadoME = false;
        // The total must be set before ProporcionaValores, which is what splits it; no rate line
        // has an amount until then.
        cli.importeML = pro.importeML = c.total;
        cli.ProporcionaValores(nullptr, {});
        pro.ProporcionaValores(ClsCtaprocomp());
        EXPECT_DOUBLE_EQ(cli.ml[Cli::kGravado], c.neto);
        EXPECT_DOUBLE_EQ(cli.ml[Cli::kIva], c.iva);
        EXPECT_EQ(celdas(cli.tasasML), celdas(pro.tasasML));
        EXPECT_DOUBLE_EQ(cli.ml[Cli::kTotal], pro.ml[Pro::kTotal]);
    }
}

} // namespace

namespace {

// What the sides' vouchers do differently on purpose: the customer's authority condition "07"
// charges the VAT perception on the net with its VAT against the second minimum, so a VAT typed
// by hand recomputes the customer's perception; the supplier's perception stands on the nets.
TEST(RecorridoImpuestosSinBase, OnlyTheCustomersSecondMinimumMakesATypedVatRecomputeItsPerception)
{
    // The minimums are chosen to part the two sides: the customer's 72.6 is under the first, 1000,
    // and over the second, 50, so it can only come from the second.
    const DatosDelRecorrido datos;
    DatosGenerales.PAIS.clear();
    DatosGenerales.MinimoPerc = 1000;
    DatosGenerales.MinimoIVARG212 = 50;
    Cli::ImportesCtaCte cli;
    Pro::ImportesProveedor pro;
    cli.datos.condicionIvaAfip = QStringLiteral("07");
    cli.datos.tasa4 = 0.03;
    pro.datos.tasas = {0.21, 0, 0, 0.03, 0};
    // Letter 4 is "A", so the supplier's 0 is not due to a letter that excludes the perception.
    pro.datos.letras = QStringLiteral("ACAAA");
    // Amounts go straight into the totals, with no rate lines behind them, as the case is about
    // leaving a total field and not a cell.
    cli.ml[Cli::kGravado] = pro.ml[Pro::kGravado] = 2000;
    cli.ml[Cli::kIva] = pro.ml[Pro::kIva] = 420;
    // The VAT has to be marked as typed by hand before the field is left; the customer's side has
    // a flag for it and the supplier's a method.
    cli.modificado[Cli::kIva] = true;
    pro.Modifico(Pro::Moneda::Local, Pro::kIva);
    cli.SalgoDeCampo(Cli::Moneda::Local, Cli::kIva);
    pro.SalgoDeImporte(Pro::Moneda::Local, Pro::kIva);
    // (2000 + 420) x 3 % against the second minimum of 50.
    EXPECT_DOUBLE_EQ(cli.ml[Cli::kPercepcionIva], 72.6);
    // On the net alone it would be 2000 x 3 % = 60, still under the minimum of 1000.
    EXPECT_DOUBLE_EQ(pro.ml[Pro::kPercepcionIva], 0);
    // 2000 + 420 + 72.6; the supplier's total lacks just the perception.
    EXPECT_DOUBLE_EQ(cli.ml[Cli::kTotal], 2492.6);
    EXPECT_DOUBLE_EQ(pro.ml[Pro::kTotal], 2420);
}

} // namespace
