// The amounts of a customer voucher entered by hand, on each engine: the second currency
// derived through the exchange rate (a rate of 0 never divides), the total typed and then
// replaced, the VAT perception against its minimum, the perception lines, the commission by
// its mode, the amount of tab 0 spread in proportion to the voucher applied to, and the
// retention lines kept one per type and jurisdiction.

#include "ClsCuentaCorriente.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "ImportesCtaCte.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"

#include <gtest/gtest.h>

namespace {

using namespace CtaCteClientes;

// Tests the amounts of a voucher in memory: a case fills the fields and lines of an
// ImportesCtaCte, calls the method that the window would call, and reads the results back. For a
// typed field the order matters: value first, then its flag in modificado, then SalgoDeCampo,
// which recalculates and clears the flags. Results also depend on globals in DatosGenerales, which
// the fixture sets and puts back. Line tables hold text, so this helper turns a cell into a number
// before it is compared.
double celda(const ArregloLineas &t, int f, int c)
{
    return RutinasGenerales::ConviertoNumero(t(f, c));
}

class ImportesCtaCtePrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The expected values assume two decimals: 30.0102 must come out as 30.01.
        DatosGenerales.DecimalImporte = 2;
        // The threshold that the VAT perception cases are built around, 30 in local currency.
        DatosGenerales.MinimoPerc = 30;
        DatosGenerales.MinimoIVARG212 = 0;
    }
    // PAIS and NMOD are set inside single tests and change how amounts are calculated, so they are
    // emptied here even when a test stops halfway.
    void TearDown() override
    {
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.MinimoPerc = 0;
        EmpresaDePrueba::TearDown();
    }
    // A voucher whose only rate line is number 1 at 10 %.
    ImportesCtaCte importes(double cotizacion)
    {
        ImportesCtaCte k;
        k.cotizacion = cotizacion;
        // Loops over pointers so that the voucher's own tables are filled; a list of values would
        // fill copies. Both currencies get the same rate line, as converting one into the other
        // works on matching rows.
        for (ArregloLineas *t : {&k.tasasML, &k.tasasME}) {
            (*t)(0, RutinasDorsel::kTasaNumero) = QStringLiteral("1");
            (*t)(0, RutinasDorsel::kTasaAlicuota) = QStringLiteral("10");
        }
        return k;
    }
    DialogosDePrueba dialogos;
};

// The local amounts are built first, the foreign ones derived from them, and then the way back is
// taken. A rate of 0 has to give plain zeros and not an infinite or undefined number.
TEST_P(ImportesCtaCtePrueba, TheSecondCurrencyComesFromTheRateAndARateOfZeroNeverDivides)
{
    struct Caso
    {
        const char *nombre;
        const char *pais;
        double cotizacion;
        double netoME, ivaME, totalME;
        double netoMLdeVuelta; // after the local tab's recalculation from the foreign amounts
    };
    // In the first case the gross 110 / 2 = 55 is split again at 10 % into 50 and 5. In the second
    // the cells convert one by one, 100 / 4 = 25 and 10 / 4 = 2.5. On the way back 50 * 2 and 25 *
    // 4 both give 100.
    const Caso casos[] = {
        {"Paraguay re-splits the gross", "P", 2, 50, 5, 55, 100},
        {"elsewhere each cell converts", "", 4, 25, 2.5, 27.5, 100},
        {"rate 0 leaves the foreign amounts", "", 0, 0, 0, 0, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DatosGenerales.PAIS = QString::fromLatin1(k.pais);
        ImportesCtaCte m = importes(k.cotizacion);
        m.datos.tipo = QStringLiteral("FC");
        // Net 100 and VAT 10 go into the rate line as text, because that is what its cells hold.
        m.tasasML(0, RutinasDorsel::kTasaGravado) = QStringLiteral("100");
        m.tasasML(0, RutinasDorsel::kTasaIva) = QStringLiteral("10");
        m.CalculoSML();
        m.modificado[kGravado] = true;
        m.SalgoDeCampo(Moneda::Local, kGravado);
        // Fatal, since the figures below derive from this total of 100 + 10.
        ASSERT_EQ(m.ml[kTotal], 110);

        m.RecalculoME();
        EXPECT_TRUE(m.comprobanteLeido) << "the button marks the second currency as derived";
        EXPECT_DOUBLE_EQ(celda(m.tasasME, 0, RutinasDorsel::kTasaGravado), k.netoME);
        EXPECT_DOUBLE_EQ(celda(m.tasasME, 0, RutinasDorsel::kTasaIva), k.ivaME);
        EXPECT_DOUBLE_EQ(m.me[kGravado], k.netoME);
        EXPECT_DOUBLE_EQ(m.me[kTotal], k.totalME);

        // Runs after the foreign amounts exist, because it overwrites the local ones from them. At
        // rate 0 they are lost, as they are multiplied by 0.
        m.RecalculoML();
        EXPECT_DOUBLE_EQ(m.ml[kGravado], k.netoMLdeVuelta)
            << "with rate 0 every local amount becomes 0";
    }
}

// The currency of origin decides the direction: a local amount is divided by the rate, 100 / 4 =
// 25, and a foreign one multiplied, 25 * 4 = 100. At rate 0 the first leaves the other amount
// alone, so 7 stays, and the second replaces the 3 with 0.
TEST_P(ImportesCtaCtePrueba, TheAmountOfTheFirstTabConvertsOnlyThroughARate)
{
    struct Caso
    {
        const char *origen;
        double cotizacion, importeML, importeME, esperadoML, esperadoME;
    };
    const Caso casos[] = {
        {"L", 4, 100, 0, 100, 25},
        {"L", 0, 100, 7, 100, 7}, // rate 0: the foreign amount is not derived
        {"E", 4, 0, 25, 100, 25},
        {"E", 0, 3, 25, 0, 25}, // rate 0: worth nothing locally
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.origen) + " at " + std::to_string(k.cotizacion));
        ImportesCtaCte m = importes(k.cotizacion);
        m.monedaOrigen = QString::fromLatin1(k.origen);
        m.importeML = k.importeML;
        m.importeME = k.importeME;
        // The field left is the one of the currency of origin, so the other amount is the one
        // derived.
        m.SalgoDeImporte(m.monedaOrigen == QLatin1String("L") ? Moneda::Local : Moneda::Extranjera);
        EXPECT_DOUBLE_EQ(m.importeML, k.esperadoML);
        EXPECT_DOUBLE_EQ(m.importeME, k.esperadoME);
    }
}

TEST_P(ImportesCtaCtePrueba, ATypedTotalStandsUntilAComponentChanges)
{
    ImportesCtaCte m = importes(1);
    m.ml[kGravado] = 100;
    // Deliberately far from the 100 that the components add up to, so a recalculation would be
    // noticed.
    m.ml[kTotal] = 999;
    m.modificado[kTotal] = true;
    m.SalgoDeCampo(Moneda::Local, kTotal);
    EXPECT_EQ(m.ml[kTotal], 999) << "the total typed stands";
    EXPECT_FALSE(m.modificado[kTotal]) << "the flags are cleared after each field";

    m.ml[kIva] = 21;
    // The flag marks a component as changed, so the total becomes 100 + 21 and the typed 999 is
    // lost.
    m.modificado[kIva] = true;
    m.SalgoDeCampo(Moneda::Local, kIva);
    EXPECT_EQ(m.ml[kTotal], 121) << "a component left replaces it";

    DatosGenerales.NMOD = QStringLiteral("SOGA");
    // No flag is set for the surcharge, yet the total still changes: 100 + 21 - 1 = 120.
    m.ml[kRecargo] = 1;
    m.SalgoDeCampo(Moneda::Local, kRecargo);
    EXPECT_EQ(m.ml[kTotal], 120) << "SOGA subtracts the surcharge whichever field is left";
}

TEST_P(ImportesCtaCtePrueba, TheVatPerceptionIsComparedWithItsMinimum)
{
    struct Caso
    {
        const char *nombre;
        double gravado;
        const char *letra4;
        double aplicada;
        double esperada;
    };
    // The minimum must be exceeded and not just reached: 1000 * 0.03 is exactly 30 and gives 0,
    // while 1000.34 * 0.03 rounds to 30.01 and stays. In the third case 15 is under the minimum
    // but stays because the voucher applied to bore 12. Letter C gives 0 even though 5000 * 0.03
    // would be 150.
    const Caso casos[] = {
        {"at the minimum it is 0", 1000, "A", 0, 0},
        {"a cent above it stays", 1000.34, "A", 0, 30.01},
        {"applied to one that bore it, under the minimum stays", 500, "A", 12, 15},
        {"letter 4 C never bears it", 5000, "C", 0, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        ImportesCtaCte m = importes(2);
        m.datos.tasa4 = 0.03;
        m.datos.letra4 = QString::fromLatin1(k.letra4);
        m.datos.percepcionIvaAplicado = k.aplicada;
        // Leaves the perception lines out, so that only the VAT perception is at work.
        m.datos.calculoPercepciones = QStringLiteral("N");
        m.ml[kGravado] = k.gravado;
        m.modificado[kGravado] = true;
        m.SalgoDeCampo(Moneda::Local, kGravado);
        EXPECT_DOUBLE_EQ(m.ml[kPercepcionIva], k.esperada);
    }

    // The foreign twin compares its perception in local currency: 15.01 at rate 2 is 30.02.
    ImportesCtaCte m = importes(2);
    m.datos.tasa4 = 0.03;
    m.datos.calculoPercepciones = QStringLiteral("N");
    // 500.34 * 0.03 gives 15.01. Compared with 30 as it stands it would be dropped, so this case
    // fails if the conversion to local currency is left out.
    m.me[kGravado] = 500.34;
    m.modificado[kGravado] = true;
    m.SalgoDeCampo(Moneda::Extranjera, kGravado);
    EXPECT_DOUBLE_EQ(m.me[kPercepcionIva], 15.01);
}

// A line takes its share of the taxed and untaxed amounts, and counts only when that share exceeds
// the line's minimum. The result is the sum of the lines that count, 15 + 10 = 25.
TEST_P(ImportesCtaCtePrueba, PerceptionLinesCountOnlyAboveTheirMinimum)
{
    ImportesCtaCte m = importes(1);
    m.percepciones = ArregloLineas(3, RutinasDorsel::kColumnasPercepciones);
    const auto linea = [&m](int f, const char *jurisdiccion, const char *minimo,
                            const char *alicuota, const char *coeficiente) {
        m.percepciones(f, RutinasDorsel::kPercJurisdiccion) = QString::fromLatin1(jurisdiccion);
        m.percepciones(f, RutinasDorsel::kPercMinimo) = QString::fromLatin1(minimo);
        m.percepciones(f, RutinasDorsel::kPercAlicuota) = QString::fromLatin1(alicuota);
        m.percepciones(f, RutinasDorsel::kPercCoeficiente) = QString::fromLatin1(coeficiente);
    };
    linea(0, "01", "100", "3", "50"); // share 500 over its minimum: 15
    linea(1, "02", "500", "2", "50"); // share 500 not over 500: "0"
    linea(2, "03", "0", "1", "100");  // 10
    m.datos.calculoPercepciones = QStringLiteral("S");
    // The base is 600 + 400 = 1000. A coefficient of 50 makes the share 500, and 3 % of it is 15;
    // the third line takes the whole 1000 at 1 %.
    m.ml[kGravado] = 600;
    m.ml[kNoGravado] = 400;
    m.modificado[kGravado] = true;
    m.SalgoDeCampo(Moneda::Local, kGravado);
    EXPECT_DOUBLE_EQ(celda(m.percepciones, 0, RutinasDorsel::kPercImporte), 15);
    // Compared as text, because the line under its minimum must say "0" and not be left blank.
    EXPECT_EQ(m.percepciones(1, RutinasDorsel::kPercImporte), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(m.ml[kPercepcionIB], 25);

    m.datos.calculoPercepciones = QStringLiteral("N");
    // A larger base would give other amounts if the lines were still computed, so an unchanged 25
    // shows that they were skipped.
    m.ml[kGravado] = 2000;
    m.modificado[kGravado] = true;
    m.SalgoDeCampo(Moneda::Local, kGravado);
    EXPECT_DOUBLE_EQ(m.ml[kPercepcionIB], 25) << "CALCPIBPR N computes no lines";
}

TEST_P(ImportesCtaCtePrueba, TheCommissionFollowsTheSellersMode)
{
    struct Caso
    {
        const char *modo;
        const char *codigo; // the code's commission setting
        double esperada;
    };
    // At 10 %, mode C works on 60 + 20 + 30 = 110 and gives 11, and mode S leaves the VAT out, 80,
    // and gives 8. The last case shows that the code's own setting has to allow it too: a blank
    // gives 0 even in mode C.
    const Caso casos[] = {
        {"C", "S", 11}, {"S", "S", 8}, {"N", "S", 0}, {"F", "S", 0}, {"C", " ", 0}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.modo) + k.codigo);
        ImportesCtaCte m = importes(1);
        m.datos.modoComision = QString::fromLatin1(k.modo);
        m.datos.calculaComision = QString::fromLatin1(k.codigo);
        m.datos.porcentajeComision = 10;
        m.ml[kGravado] = 60;
        m.ml[kNoGravado] = 20;
        m.ml[kIva] = 30;
        m.modificado[kIva] = true;
        m.SalgoDeCampo(Moneda::Local, kIva);
        EXPECT_DOUBLE_EQ(m.ml[kComision], k.esperada);
    }
}

TEST_P(ImportesCtaCtePrueba, AnAppliedVoucherIsProportionedOnTheTotalItAppliesTo)
{
    // Built in memory and never saved, since the calculation receives the voucher itself.
    ClsCtaclicomp aplicado;
    aplicado.setCLIENTE(QStringLiteral("0000001"));
    aplicado.setNROINTERNO(QStringLiteral("000100000001"));
    aplicado.setCODIGO(QStringLiteral("FA"));
    aplicado.setIMPINTML(8);
    aplicado.setPERCIVAML(6);
    aplicado.setCOMISIONML(4);

    struct Caso
    {
        double totalAplicado, importe, internos, percepcion, comision;
        bool leido;
    };
    // The factor is the amount over the total applied to: 50 / 200 = 0.25 turns 8, 6 and 4 into 2,
    // 1.5 and 1. A total of 0 takes the factor 0 without dividing.
    const Caso casos[] = {
        {200, 50, 2, 1.5, 1, true}, // a quarter of each
        {0, 50, 0, 0, 0, false},    // a total of 0: factor 0, nothing proportioned
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.totalAplicado);
        aplicado.setTOTALML(k.totalAplicado);
        ImportesCtaCte m = importes(1);
        m.datos.modo = QStringLiteral("A");
        m.importeML = k.importe;
        m.ProporcionaValores(&aplicado, aplicado.CLIENTE());
        EXPECT_DOUBLE_EQ(m.ml[kInternos], k.internos);
        EXPECT_DOUBLE_EQ(m.ml[kPercepcionIva], k.percepcion);
        EXPECT_DOUBLE_EQ(m.ml[kComision], k.comision);
        // The commission is worked out in proportion too but is no part of the total, which here
        // is 2 + 1.5.
        EXPECT_DOUBLE_EQ(m.ml[kTotal], k.internos + k.percepcion);
        EXPECT_EQ(m.comprobanteLeido, k.leido);
    }

    // Mode "N": the amount is the total.
    ImportesCtaCte m = importes(1);
    // 35 is not what 70 would give at rate 1, so the test also shows that each currency takes its
    // own amount and none is converted.
    m.importeML = 70;
    m.importeME = 35;
    m.ProporcionaValores(nullptr, {});
    EXPECT_DOUBLE_EQ(m.ml[kTotal], 70);
    EXPECT_DOUBLE_EQ(m.me[kTotal], 35);
}

// Type and jurisdiction together identify a retention, and the certificate is not part of the key.
// A repeated pair is refused with a message, unless it is the same line being changed.
TEST_P(ImportesCtaCtePrueba, OneRetentionPerTypeAndJurisdiction)
{
    ImportesCtaCte m = importes(1);
    ImportesCtaCte::Retencion r;
    r.tipo = QStringLiteral("B");
    r.tipoNombre = QStringLiteral("Ingresos Brutos");
    r.jurisdiccion = QStringLiteral("01");
    r.certificado = QStringLiteral("A-1");
    r.importeML = 12;
    ASSERT_EQ(m.PrimeraRetencionLibre(), 0);
    ASSERT_TRUE(m.PongoRetencion(0, r));
    EXPECT_EQ(m.PrimeraRetencionLibre(), 1);

    r.certificado = QStringLiteral("A-2"); // another certificate would clash with the first row
    EXPECT_FALSE(m.PongoRetencion(1, r));
    // Only the refused attempt speaks; the first one, accepted, showed nothing.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().constFirst().texto,
              QStringLiteral("La Retención ya se encuentra cargada."));
    EXPECT_TRUE(m.retenciones(1, kRetTipo).isEmpty()) << "the line keeps what it had";

    // Row 0 is not compared with itself, so it can take the new certificate A-2 under the same
    // key.
    EXPECT_TRUE(m.PongoRetencion(0, r)) << "the line itself may be changed";
    r.jurisdiccion = QStringLiteral("02");
    EXPECT_TRUE(m.PongoRetencion(1, r)) << "another jurisdiction is another retention";
}

TEST_P(ImportesCtaCtePrueba, ThePerceptionDialogGetsTheShownLinesAndItsAnswerComesBack)
{
    ImportesCtaCte m = importes(2);
    // Three lines with a hidden one in the middle, to show that shown lines keep their own index
    // and do not move up into the gap.
    m.percepciones = ArregloLineas(3, RutinasDorsel::kColumnasPercepciones);
    const auto linea = [&m](int f, const char *nombre, const char *alicuota, const char *me) {
        m.percepciones(f, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("0%1").arg(f);
        m.percepciones(f, RutinasDorsel::kPercNombre) = QString::fromLatin1(nombre);
        m.percepciones(f, RutinasDorsel::kPercAlicuota) = QString::fromLatin1(alicuota);
        m.percepciones(f, RutinasDorsel::kPercImporteME) = QString::fromLatin1(me);
    };
    linea(0, "Capital", "3", "4");
    linea(1, "", "9", "9"); // no name: the dialog does not show it
    linea(2, "Buenos Aires", "2", "1");
    m.me[kGravado] = 80;
    m.me[kNoGravado] = 20;
    // The parameters are global slots shared with other dialogs, so they are cleared before being
    // filled, and again at the end for whoever uses them next.
    RutinasGenerales::LimpioParametros();
    m.EntregoPercepciones(Moneda::Extranjera, true);
    // The slot carries the highest index shown, 2, and not the number of shown lines, which is
    // also 2 here.
    EXPECT_EQ(RutinasGenerales::ParametrosEntero[0], 2) << "the last line";
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[2], QStringLiteral("Buenos Aires"));
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[0], 4) << "the foreign amount";
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[50], QStringLiteral("E"));
    // The base that the dialog works on, 80 + 20 in the foreign currency.
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[50], 100);
    EXPECT_EQ(RutinasGenerales::ParametrosEntero[1], 1);

    // The answer is in each shown line's own slots: the third line's in slot 2.
    RutinasGenerales::ParametrosSimple[0] = 3.5F;
    RutinasGenerales::ParametrosNumero[0] = 3.456;
    RutinasGenerales::ParametrosSimple[2] = 2.5F;
    RutinasGenerales::ParametrosNumero[2] = 2.5;
    // The total travels in its own slot, 3.456 + 2.5 = 5.956, and is rounded to 5.96 like the line
    // amounts.
    RutinasGenerales::ParametrosNumero[50] = 5.956;
    m.TomoPercepciones(Moneda::Extranjera);
    EXPECT_DOUBLE_EQ(celda(m.percepciones, 0, RutinasDorsel::kPercImporteME), 3.46);
    EXPECT_DOUBLE_EQ(celda(m.percepciones, 2, RutinasDorsel::kPercAlicuota), 2.5);
    EXPECT_DOUBLE_EQ(celda(m.percepciones, 1, RutinasDorsel::kPercImporteME), 9)
        << "the line not shown keeps its amount";
    EXPECT_DOUBLE_EQ(m.me[kPercepcionIB], 5.96);
    RutinasGenerales::LimpioParametros();
}

// Both currency tables are filled from a single reading, so the inconsistency seeded here must be
// reported once and not once per currency.
TEST_P(ImportesCtaCtePrueba, BothCurrenciesTakeTheirRateLinesFromOneReadingOfTheTaxCodes)
{
    // Rate 1 at 21 % and at 10.5 %: an inconsistency of the tax codes, said once.
    for (const auto &[clave, alicuota] :
         {std::pair{"SI021A01", "  21.00"}, std::pair{"SI021A02", "  10.50"},
          std::pair{"SI021A03", "  27.00"}}) {
        // Table rows are text of fixed positions: the rate takes the seven characters from 25 on,
        // and its number stands at position 60. The padded literals are seven characters long, so
        // the replacement does not shift the rest.
        QString f(100, QLatin1Char(' '));
        f.replace(25, 7, QString::fromLatin1(alicuota));
        // Keys ending in 1 and 2 both get number 1, with 21 and 10.5, which is the conflict. The
        // key ending in 3 gets number 2.
        f[60] = QLatin1Char(clave[7] == '3' ? '2' : '1');
        filaTablas(QString::fromLatin1(clave), f);
    }
    ImportesCtaCte m;
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "nothing is read before a voucher";
    // The tax codes are read here and not in the constructor, so the only message appears after
    // this call.
    m.Limpio();
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    // Row 1 is the second rate, number 2 at 27 %. The number is read from the local table and the
    // rate from the foreign one, which shows that both were filled.
    EXPECT_EQ(m.tasasML(1, RutinasDorsel::kTasaNumero), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(celda(m.tasasME, 1, RutinasDorsel::kTasaAlicuota), 27);
}

// Runs the suite above for the test engines; a parameterised test without an instantiation is
// never executed.
TMOX_MOTORES_DE_PRUEBA(ImportesCtaCtePrueba);

} // namespace
