// The amounts of a supplier voucher being entered: the rate lines and their gross split by
// country, the derived internal taxes and perceptions with their minimums, the total by country
// and installation, the voucher total spread onto the first rate line or copied from the
// voucher applied to, both recalculations between currencies, the tab change and the retention
// defaults, and the perceptions dialog's hand-over.

#include "ClsCuentaCorriente.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "ImportesProveedor.h"
#include "NombresDePrueba.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"

#include <gtest/gtest.h>

namespace {

using namespace CtaCteProveedores;
using RutinasDorsel::kPercAlicuota;
using RutinasDorsel::kPercCoeficiente;
using RutinasDorsel::kPercImporte;
using RutinasDorsel::kPercImporteME;
using RutinasDorsel::kPercJurisdiccion;
using RutinasDorsel::kPercMinimo;
using RutinasDorsel::kPercNombre;
using RutinasDorsel::kPercSituacion;
using RutinasDorsel::kTasaAlicuota;
using RutinasDorsel::kTasaGravado;
using RutinasDorsel::kTasaIva;
using RutinasDorsel::kTasaNoGravado;
using RutinasDorsel::kTasaNoInscripto;
using RutinasDorsel::kTasaNumero;
using RutinasGenerales::ConviertoNumero;
using RutinasGenerales::TextoNumero;

double celda(const ArregloLineas &t, int f, int c)
{
    return ConviertoNumero(t(f, c));
}

// The general data a voucher's amounts read, put back when the case ends: two amount decimals,
// Argentina, no installation, no minimum for the VAT perception.
class DatosDeImportes
{
public:
    DatosDeImportes() : m_guardados(DatosGenerales)
    {
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.MinimoPerc = 0;
    }
    ~DatosDeImportes() { DatosGenerales = m_guardados; }
    DatosDeImportes(const DatosDeImportes &) = delete;
    DatosDeImportes &operator=(const DatosDeImportes &) = delete;

private:
    struct DatosGenerales m_guardados;
};

// A voucher in hand with a 21 % line and a 10.5 % line, the supplier's VAT at 21 %, a
// non-registered surcharge of 10.5 %, internal taxes of 4 % and a VAT perception of 3 %.
class ImportesDePrueba : public ::testing::Test
{
protected:
    ImportesDePrueba() { preparo(); }

    // A fresh voucher with the two lines and the supplier's rates.
    void preparo()
    {
        imp = ImportesProveedor();
        for (ArregloLineas *t : {&imp.tasasML, &imp.tasasME}) {
            (*t)(0, kTasaNumero) = QStringLiteral("1");
            (*t)(0, kTasaAlicuota) = QStringLiteral("21");
            (*t)(1, kTasaNumero) = QStringLiteral("2");
            (*t)(1, kTasaAlicuota) = TextoNumero(10.5);
        }
        imp.datos.tasas = {0.21, 0.105, 0.04, 0.03, 0};
        imp.datos.letras = QStringLiteral("AAAAA");
    }

    // A jurisdiction of the perception lines: minimum, rate and coefficient.
    void percepcion(int fila, const char *nombre, double minimo, double alicuota, double coef)
    {
        imp.percepciones.AmplioFilas(fila + 1);
        imp.percepciones(fila, kPercJurisdiccion) = QString::number(fila + 1);
        imp.percepciones(fila, kPercNombre) = QString::fromUtf8(nombre);
        imp.percepciones(fila, kPercSituacion) = QStringLiteral("2");
        imp.percepciones(fila, kPercMinimo) = TextoNumero(minimo);
        imp.percepciones(fila, kPercAlicuota) = TextoNumero(alicuota);
        imp.percepciones(fila, kPercCoeficiente) = TextoNumero(coef);
    }

    // The taxed and untaxed amounts typed in a currency and their field left.
    void tecleoNeto(Moneda moneda, double gravado, double noGravado = 0)
    {
        imp.importes(moneda)[kGravado] = gravado;
        imp.importes(moneda)[kNoGravado] = noGravado;
        imp.Modifico(moneda, kGravado);
        imp.SalgoDeImporte(moneda, kGravado);
    }

    DatosDeImportes datosGenerales;
    DialogosDePrueba dialogos;
    ImportesProveedor imp;
    ClsCtaprocomp ningunAplicado;
};

TEST_F(ImportesDePrueba, TheGrossSplitAndTheBaseTypedGiveEachCountrysTaxes)
{
    struct Caso
    {
        const char *pais;
        const char *letras;
        double base, iva, noInscripto;
    } casos[] = {
        // 121 gross at 21 %: base 100 and 21, then the surcharge on the base.
        {"", "AAAAA", 100, 21, 10.5},
        {"", "ACAAA", 100, 21, 0},
        // Paraguay takes the base only and leaves the tax for the user.
        {"P", "AAAAA", 100, 0, 0},
        // Bolivia's rate is on the gross amount: 25.41 and 95.59, nothing recomputed.
        {"B", "AAAAA", 95.59, 25.41, 0},
        // Uruguay's tax is charged on the base plus its surcharge.
        {"U", "AAAAA", 100, 23.21, 10.5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pais + std::string(" ") + c.letras);
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        preparo();
        imp.datos.letras = QString::fromLatin1(c.letras);
        for (int col = kTasaGravado; col <= kTasaNoInscripto; ++col)
            imp.tasasML(0, col).clear();
        const QString enCelda = imp.DesglosoTotal(Moneda::Local, 0, QStringLiteral("121"));
        EXPECT_DOUBLE_EQ(ConviertoNumero(enCelda), c.base);
        imp.ActualizoTasa(Moneda::Local, 0, kTasaGravado);
        EXPECT_FALSE(imp.desglosePendiente);
        EXPECT_DOUBLE_EQ(celda(imp.tasasML, 0, kTasaGravado), c.base);
        EXPECT_DOUBLE_EQ(celda(imp.tasasML, 0, kTasaIva), c.iva);
        EXPECT_DOUBLE_EQ(celda(imp.tasasML, 0, kTasaNoInscripto), c.noInscripto);
        // The rate totals and the voucher's chain follow the line.
        EXPECT_DOUBLE_EQ(imp.ml[kGravado], c.base);
        EXPECT_DOUBLE_EQ(imp.ml[kIva], c.iva);
        EXPECT_DOUBLE_EQ(imp.ml[kNoInscripto], c.noInscripto);
        EXPECT_DOUBLE_EQ(imp.ml[kGravadoGanancias], c.base);
    }
}

TEST_F(ImportesDePrueba, ALineTypedInBothRowsTotalsAndDerivesInternalTaxesAndIncomeBase)
{
    imp.tasasML(0, kTasaGravado) = QStringLiteral("100");
    imp.ActualizoTasa(Moneda::Local, 0, kTasaGravado);
    imp.tasasML(1, kTasaGravado) = QStringLiteral("200");
    imp.ActualizoTasa(Moneda::Local, 1, kTasaGravado);
    imp.tasasML(1, kTasaNoGravado) = QStringLiteral("50");
    imp.ActualizoTasa(Moneda::Local, 1, kTasaNoGravado);
    EXPECT_DOUBLE_EQ(celda(imp.tasasML, 1, kTasaIva), 21);
    EXPECT_DOUBLE_EQ(imp.ml[kGravado], 300);
    EXPECT_DOUBLE_EQ(imp.ml[kNoGravado], 50);
    EXPECT_DOUBLE_EQ(imp.ml[kIva], 42);
    EXPECT_DOUBLE_EQ(imp.ml[kNoInscripto], 31.5);
    EXPECT_DOUBLE_EQ(imp.ml[kInternos], 12);
    EXPECT_DOUBLE_EQ(imp.ml[kGravadoGanancias], 350);
    // 300 + 50 + 42 + 31.5 + 12 + 9 of VAT perception.
    EXPECT_DOUBLE_EQ(imp.ml[kPercepcionIva], 9);
    EXPECT_DOUBLE_EQ(imp.ml[kTotal], 444.5);
    // The other currency was not touched.
    EXPECT_DOUBLE_EQ(imp.me[kTotal], 0);

    // Bolivia's internal taxes are on the base with its tax.
    DatosGenerales.PAIS = QStringLiteral("B");
    tecleoNeto(Moneda::Local, 100);
    imp.ml[kIva] = 13;
    imp.Modifico(Moneda::Local, kGravado);
    imp.SalgoDeImporte(Moneda::Local, kGravado);
    EXPECT_DOUBLE_EQ(imp.ml[kInternos], 4.52);
    // An amount left without a change of the nets derives nothing.
    imp.ml[kInternos] = 1;
    imp.SalgoDeImporte(Moneda::Local, kGravado);
    EXPECT_DOUBLE_EQ(imp.ml[kInternos], 1);
}

TEST_F(ImportesDePrueba, TheTotalCountsWhatTheCountryAndTheInstallationAsk)
{
    struct Caso
    {
        const char *pais;
        const char *instalacion;
        double total;
    } casos[] = {
        {"", "", 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10},
        {"Z", "", 1 + 2},
        {"", "SOVU", 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 14 + 16 + 17},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pais) + "/" + c.instalacion);
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        DatosGenerales.NMOD = QString::fromLatin1(c.instalacion);
        for (int p = 0; p < kImportes; ++p)
            imp.me[std::size_t(p)] = p + 1;
        imp.CalculoT(Moneda::Extranjera);
        EXPECT_DOUBLE_EQ(imp.me[kTotal], c.total);
    }
}

TEST_F(ImportesDePrueba, TheVatPerceptionMustExceedItsMinimumUnlessTheAppliedVoucherBoreOne)
{
    struct Caso
    {
        const char *nombre;
        Moneda moneda;
        double gravado, cotizacion, aplicada;
        const char *letras;
        double percepcion;
    } casos[] = {
        {"equal to the minimum", Moneda::Local, 200, 0, 0, "AAAAA", 0},
        {"above it", Moneda::Local, 201, 0, 0, "AAAAA", 6.03},
        {"applied to one that bore it", Moneda::Local, 200, 0, 1, "AAAAA", 6},
        {"letter C", Moneda::Local, 1000, 0, 0, "AAACA", 0},
        // 100 at 3 % is 3 foreign, 6 local at 2: the minimum.
        {"foreign at the minimum", Moneda::Extranjera, 100, 2, 0, "AAAAA", 0},
        {"foreign above it", Moneda::Extranjera, 100, 2.1, 0, "AAAAA", 3},
    };
    DatosGenerales.MinimoPerc = 6;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        imp.cotizacion = c.cotizacion;
        imp.datos.percepcionIvaAplicada = c.aplicada;
        imp.datos.letras = QString::fromLatin1(c.letras);
        tecleoNeto(c.moneda, c.gravado);
        EXPECT_DOUBLE_EQ(imp.importes(c.moneda)[kPercepcionIva], c.percepcion);
    }
}

TEST_F(ImportesDePrueba, EachJurisdictionPerceivesItsShareOnlyAboveItsMinimum)
{
    imp.cotizacion = 2;
    percepcion(0, "Buenos Aires", 0, 3, 50);   // 1000 × 50 % × 3 % = 15
    percepcion(1, "Córdoba", 500, 2, 50);      // minimum equals its share: nothing
    percepcion(2, "Santa Fe", 0, 1, 0);        // no coefficient: the whole base
    percepcion(3, "Mendoza", 1999.99, 1.5, 0); // share 2000 local in foreign: above
    tecleoNeto(Moneda::Local, 800, 200);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 0, kPercImporte), 15);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 1, kPercImporte), 0);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 2, kPercImporte), 10);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 3, kPercImporte), 0);
    EXPECT_DOUBLE_EQ(imp.ml[kPercepcionIB], 25);

    // In foreign currency the minimum is tested on the local base: 1000 × 2 = 2000.
    tecleoNeto(Moneda::Extranjera, 1000);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 3, kPercImporteME), 15);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 1, kPercImporteME), 10);
    EXPECT_DOUBLE_EQ(imp.me[kPercepcionIB], 15 + 15 + 10 + 10);
    // The local amounts stay.
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 0, kPercImporte), 15);

    // A supplier who computes no perceptions keeps his lines and their amount as they are.
    imp.datos.calculoPercepciones = QStringLiteral("N");
    imp.ml[kPercepcionIB] = 7;
    tecleoNeto(Moneda::Local, 5000);
    EXPECT_DOUBLE_EQ(imp.ml[kPercepcionIB], 7);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 0, kPercImporte), 15);
}

TEST_F(ImportesDePrueba, ANewInvoiceInParaguayOrBoliviaSpreadsItsTotalOverTheFirstLine)
{
    struct Caso
    {
        const char *pais;
        const char *tipo;
        double tasa1;
        double base, iva;
    } casos[] = {
        // 121 at 13 % of the gross: 15.73 and 105.27.
        {"B", "FP", 0.13, 105.27, 15.73},
        {"P", "DP", 0.10, 110, 11},
        {"", "FP", 0.21, 0, 0},
        {"B", "OP", 0.13, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pais) + "/" + c.tipo);
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        imp = ImportesProveedor();
        imp.datos.tipo = QString::fromLatin1(c.tipo);
        imp.datos.tasas = {c.tasa1, 0, 0, 0, 0};
        imp.datos.letras = QStringLiteral("ACAAA");
        imp.datos.habilitadoME = false;
        imp.importeML = 121;
        EXPECT_FALSE(imp.ProporcionaValores(ningunAplicado));
        EXPECT_DOUBLE_EQ(celda(imp.tasasML, 0, kTasaGravado), c.base);
        EXPECT_DOUBLE_EQ(celda(imp.tasasML, 0, kTasaIva), c.iva);
        EXPECT_DOUBLE_EQ(imp.ml[kGravado], c.base);
        // The total is the one typed, whatever the lines add up to.
        EXPECT_DOUBLE_EQ(imp.ml[kTotal], 121);
        if (c.base != 0) {
            EXPECT_DOUBLE_EQ(celda(imp.tasasML, 0, kTasaAlicuota), c.tasa1 * 100);
            EXPECT_DOUBLE_EQ(celda(imp.tasasME, 0, kTasaAlicuota), c.tasa1 * 100);
        }
        // The disabled currency is not spread.
        EXPECT_TRUE(imp.tasasME(0, kTasaGravado).isEmpty());
    }
}

TEST_F(ImportesDePrueba, TheVoucherTotalOfTheOriginCurrencyGivesTheOtherOne)
{
    struct Caso
    {
        const char *origen;
        Moneda dejada;
        double cotizacion, ml, me;
        double esperadoML, esperadoME;
    } casos[] = {
        {"L", Moneda::Local, 3, 100, 0, 100, 33.33},
        {"L", Moneda::Local, 0, 100, 5, 100, 5}, // no rate: nothing derived
        {"E", Moneda::Local, 3, 100, 5, 100, 5}, // not the origin: nothing derived
        {"E", Moneda::Extranjera, 3.333, 0, 10, 33.33, 10},
        {"E", Moneda::Extranjera, 0, 7, 10, 0, 10},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.origen + std::to_string(c.cotizacion));
        imp.monedaOrigen = QString::fromLatin1(c.origen);
        imp.cotizacion = c.cotizacion;
        imp.importeML = c.ml;
        imp.importeME = c.me;
        EXPECT_FALSE(imp.SalgoDeTotalComprobante(c.dejada, ningunAplicado));
        EXPECT_DOUBLE_EQ(imp.importeML, c.esperadoML);
        EXPECT_DOUBLE_EQ(imp.importeME, c.esperadoME);
        EXPECT_DOUBLE_EQ(imp.ml[kTotal], c.esperadoML);
        EXPECT_DOUBLE_EQ(imp.me[kTotal], c.esperadoME);
    }
    // An opened voucher being looked at is not spread at all.
    imp.datos.accion = QStringLiteral("M");
    imp.importeML = 999;
    EXPECT_FALSE(imp.ProporcionaValores(ningunAplicado));
    EXPECT_NE(imp.ml[kTotal], 999);
}

TEST_F(ImportesDePrueba, RecalculatingTheOtherCurrencyKeepsEmptyCellsEmpty)
{
    imp.cotizacion = 4;
    imp.tasasML(0, kTasaGravado) = QStringLiteral("100");
    imp.tasasML(0, kTasaIva) = QStringLiteral("21");
    imp.tasasML(1, kTasaNoGravado) = QStringLiteral("0");
    percepcion(0, "Buenos Aires", 0, 3, 100);
    imp.percepciones(0, kPercImporte) = QStringLiteral("10");
    imp.ml[kRecargo] = 8;
    imp.ml[kPercepcionAduana] = 2;
    imp.ml[kIva] = 21;
    imp.RecalculoME();
    EXPECT_TRUE(imp.otraMonedaRecalculada);
    EXPECT_DOUBLE_EQ(celda(imp.tasasME, 0, kTasaGravado), 25);
    EXPECT_DOUBLE_EQ(celda(imp.tasasME, 0, kTasaIva), 5.25);
    EXPECT_TRUE(imp.tasasME(0, kTasaNoGravado).isEmpty());
    EXPECT_TRUE(imp.tasasME(0, kTasaNoInscripto).isEmpty());
    EXPECT_EQ(imp.tasasME(1, kTasaNoGravado), QStringLiteral("0"));
    EXPECT_TRUE(imp.tasasME(1, kTasaGravado).isEmpty());
    // The positions follow the converted lines, the rest are converted one by one.
    EXPECT_DOUBLE_EQ(imp.me[kGravado], 25);
    EXPECT_DOUBLE_EQ(imp.me[kIva], 5.25);
    EXPECT_DOUBLE_EQ(imp.me[kRecargo], 2);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 0, kPercImporteME), 2.5);
    EXPECT_DOUBLE_EQ(imp.me[kPercepcionIB], 2.5);
    EXPECT_DOUBLE_EQ(imp.me[kTotal], 25 + 5.25 + 0.5 + 2.5);

    // Back from the foreign side at another rate; the empty cells stay empty here too.
    imp.cotizacion = 2;
    imp.RecalculoML();
    EXPECT_DOUBLE_EQ(celda(imp.tasasML, 0, kTasaGravado), 50);
    EXPECT_TRUE(imp.tasasML(0, kTasaNoGravado).isEmpty());
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 0, kPercImporte), 5);
    EXPECT_DOUBLE_EQ(imp.ml[kTotal], 50 + 10.5 + 1 + 5);
}

// A net and its VAT typed into their fields, with no rate line under them, are converted as
// they stand: the foreign total stays the local one at the rate, which the confirmation checks.
TEST_F(ImportesDePrueba, AmountsTypedInTheirFieldsWithoutRateLinesAreConvertedWhole)
{
    imp.cotizacion = 1000;
    imp.ml[kGravado] = 100000;
    imp.ml[kIva] = 21000;
    imp.CalculoT(Moneda::Local);
    ASSERT_DOUBLE_EQ(imp.ml[kTotal], 121000);
    imp.RecalculoME();
    EXPECT_DOUBLE_EQ(imp.me[kGravado], 100);
    EXPECT_DOUBLE_EQ(imp.me[kIva], 21);
    EXPECT_DOUBLE_EQ(imp.me[kTotal], 121);
    // And back: the local side from the foreign one at another rate.
    imp.cotizacion = 2000;
    imp.RecalculoML();
    EXPECT_DOUBLE_EQ(imp.ml[kGravado], 200000);
    EXPECT_DOUBLE_EQ(imp.ml[kTotal], 242000);
}

// The nets and the VAT typed in their fields, with no rate line filled, are stored under the line
// of their rate in both currencies (the purchase books read them by rate); lines the user filled
// are never replaced, and a rate no line has gets a free line of its own.
TEST_F(ImportesDePrueba, AmountsTypedInTheirFieldsGoToTheLineOfTheirRateBeforeTheChecks)
{
    struct Caso
    {
        const char *nombre;
        const char *origen;
        double gravado, noGravado, iva;
        double lineaYaTecleada; // the 21 % line's net typed before, 0 none
        int fila; // the line that takes the amounts; -1 a free one, which takes rate number 4
        double gravadoML, ivaML, gravadoME;
    };
    const Caso casos[] = {
        {"21 % in pesos", "L", 100000, 0, 21000, 0, 0, 100000, 21000, 100},
        {"10.5 % with an untaxed part", "L", 10000, 500, 1050, 0, 1, 10000, 1050, 10},
        {"in dollars, the pesos at the rate", "E", 100, 0, 21, 0, 0, 100000, 21000, 100},
        {"a rate no line has: a free line", "L", 1000, 0, 50, 0, -1, 1000, 50, 1},
        {"a line already typed stays as it is", "L", 100000, 0, 21000, 400, 0, 400, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        preparo();
        imp.cotizacion = 1000;
        imp.monedaOrigen = QString::fromLatin1(c.origen);
        std::array<double, kImportes> &v =
            imp.importes(*c.origen == 'L' ? Moneda::Local : Moneda::Extranjera);
        v[kGravado] = c.gravado;
        v[kNoGravado] = c.noGravado;
        v[kIva] = c.iva;
        if (c.lineaYaTecleada != 0)
            imp.tasasML(0, kTasaGravado) = TextoNumero(c.lineaYaTecleada);
        imp.TasasDeImportes();
        int fila = c.fila;
        for (int f = 2; fila < 0 && f < imp.tasasML.Filas(); ++f)
            if (imp.tasasML(f, kTasaNumero) == QStringLiteral("4"))
                fila = f;
        ASSERT_GE(fila, 0);
        EXPECT_DOUBLE_EQ(celda(imp.tasasML, fila, kTasaGravado), c.gravadoML);
        EXPECT_DOUBLE_EQ(celda(imp.tasasML, fila, kTasaIva), c.ivaML);
        EXPECT_DOUBLE_EQ(celda(imp.tasasME, fila, kTasaGravado), c.gravadoME);
        if (c.lineaYaTecleada == 0)
            EXPECT_DOUBLE_EQ(celda(imp.tasasML, fila, kTasaNoGravado), c.noGravado);
        // No other line took anything.
        for (int f = 0; f < imp.tasasML.Filas(); ++f)
            if (f != fila)
                EXPECT_DOUBLE_EQ(celda(imp.tasasML, f, kTasaGravado), 0) << f;
    }
    // Nothing typed: the lines stay empty.
    preparo();
    imp.TasasDeImportes();
    EXPECT_TRUE(imp.tasasML(0, kTasaGravado).isEmpty());
}

// Before the checks the other currency is derived from the origin one, once: amounts derived
// (or typed over after) are left alone.
TEST_F(ImportesDePrueba, TheOtherCurrencyIsDerivedBeforeTheChecksUnlessItWasAlready)
{
    imp.cotizacion = 4;
    for (const char *origen : {"L", "E"}) {
        SCOPED_TRACE(origen);
        imp.monedaOrigen = QString::fromLatin1(origen);
        imp.otraMonedaRecalculada = false;
        ArregloLineas &desde = *origen == 'L' ? imp.tasasML : imp.tasasME;
        ArregloLineas &hacia = *origen == 'L' ? imp.tasasME : imp.tasasML;
        desde(0, kTasaGravado) = QStringLiteral("100");
        hacia(0, kTasaGravado).clear();
        imp.RecalculoOtraMoneda();
        EXPECT_DOUBLE_EQ(celda(hacia, 0, kTasaGravado), *origen == 'L' ? 25 : 400);
        EXPECT_TRUE(imp.otraMonedaRecalculada);
        hacia(0, kTasaGravado) = QStringLiteral("7");
        imp.RecalculoOtraMoneda();
        EXPECT_EQ(hacia(0, kTasaGravado), QStringLiteral("7")) << "derived already";
    }
}

TEST_F(ImportesDePrueba, AZeroRateDividesNothingAndParaguaySplitsTheConvertedGrossAgain)
{
    imp.tasasML(0, kTasaGravado) = QStringLiteral("100");
    imp.tasasME(0, kTasaGravado) = QStringLiteral("7");
    imp.ml[kTotal] = 100;
    imp.RecalculoME();
    EXPECT_TRUE(imp.otraMonedaRecalculada);
    EXPECT_DOUBLE_EQ(celda(imp.tasasME, 0, kTasaGravado), 7);
    EXPECT_DOUBLE_EQ(imp.me[kTotal], 0);
    // From the foreign side a zero rate gives zero local amounts.
    imp.RecalculoML();
    EXPECT_DOUBLE_EQ(celda(imp.tasasML, 0, kTasaGravado), 0);

    // Paraguay: 110 + 11 local at 3 is 40.33 gross, whose 10 % split is 36.66 and 3.67.
    DatosGenerales.PAIS = QStringLiteral("P");
    imp.cotizacion = 3;
    imp.tasasML(0, kTasaAlicuota) = QStringLiteral("10");
    imp.tasasME(0, kTasaAlicuota) = QStringLiteral("10");
    imp.tasasML(0, kTasaGravado) = QStringLiteral("110");
    imp.tasasML(0, kTasaIva) = QStringLiteral("11");
    imp.RecalculoME();
    EXPECT_DOUBLE_EQ(celda(imp.tasasME, 0, kTasaGravado), 36.66);
    EXPECT_DOUBLE_EQ(celda(imp.tasasME, 0, kTasaIva), 3.67);
    // A line with nothing typed is not split into zeros.
    EXPECT_TRUE(imp.tasasME(1, kTasaGravado).isEmpty());
    EXPECT_TRUE(imp.tasasME(1, kTasaIva).isEmpty());
}

TEST_F(ImportesDePrueba, ATabChangeRecalculatesTheOtherCurrencyOnceAndChecksTheDueDate)
{
    const QDate emision(2026, 3, 10);
    imp.monedaOrigen = QStringLiteral("E");
    imp.cotizacion = 2;
    imp.tasasME(0, kTasaGravado) = QStringLiteral("50");
    imp.me[kGravado] = 50;
    imp.me[kTotal] = 50;
    // Tab 0 asks nothing.
    CambioFicha r = imp.CambioDeFicha(kFichaDatos, true, emision, emision);
    EXPECT_FALSE(r.cierroMonedaOrigen);
    EXPECT_DOUBLE_EQ(imp.ml[kTotal], 0);

    r = imp.CambioDeFicha(kFichaLocal, true, emision, emision);
    EXPECT_TRUE(r.cierroMonedaOrigen);
    EXPECT_TRUE(r.aceptado);
    EXPECT_FALSE(r.sugieroAsiento);
    EXPECT_DOUBLE_EQ(imp.ml[kTotal], 100);
    // The second change leaves what the user made of the local side.
    imp.ml[kTotal] = 99;
    r = imp.CambioDeFicha(kFichaImputaciones, false, emision, emision);
    EXPECT_FALSE(r.cierroMonedaOrigen);
    EXPECT_TRUE(r.sugieroAsiento);
    EXPECT_DOUBLE_EQ(imp.ml[kTotal], 99);

    // Origin local: its own tab recalculates nothing, another tab does; a bonus alone counts.
    ImportesProveedor otro;
    otro.cotizacion = 2;
    otro.ml[kBonificacion] = 10;
    otro.CambioDeFicha(kFichaLocal, true, emision, emision);
    EXPECT_FALSE(otro.otraMonedaRecalculada);
    otro.CambioDeFicha(3, true, emision, emision);
    EXPECT_TRUE(otro.otraMonedaRecalculada);
    EXPECT_DOUBLE_EQ(otro.me[kBonificacion], 5);
    // Nothing typed: nothing recalculated.
    ImportesProveedor vacio;
    vacio.CambioDeFicha(kFichaExtranjera, true, emision, emision);
    EXPECT_FALSE(vacio.otraMonedaRecalculada);

    // A due date before the issue date refuses every tab but 0, with its message.
    r = imp.CambioDeFicha(kFichaLocal, true, emision, emision.addDays(-1));
    EXPECT_FALSE(r.aceptado);
    EXPECT_FALSE(r.sugieroAsiento);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("La Fecha de Vencimiento es Menor a la de Emisión."));
}

TEST_F(ImportesDePrueba, ADoubleClickOnARetentionFillsItsDefault)
{
    imp.ml[kGravado] = 800;
    imp.ml[kNoGravado] = 200.004;
    imp.me[kGravado] = 1; // the foreign side is never the base
    struct Caso
    {
        int base; // -1 the cleaning percentage
        std::array<double, 4> bases;
        std::array<double, 3> porcentajes;
        std::array<double, 4> basesEsperadas;
        std::array<double, 3> porcentajesEsperados;
    } casos[] = {
        {0, {0, 0, 0, 0}, {0, 0, 0}, {1000, 0, 0, 0}, {0, 0, 0}},
        {2, {0, 0, 0, 0}, {0, 0, 0}, {0, 0, 1000, 0}, {0, 0, 6}},
        {2, {0, 0, 5, 0}, {0, 0, 2}, {0, 0, 1000, 0}, {0, 0, 2}},
        {3, {0, 300, 0, 0}, {0, 0, 0}, {0, 300, 0, 700}, {0, 0, 0}},
        {-1, {0, 0, 0, 0}, {0, 0, 0}, {0, 0, 1000, 0}, {0, 0, 6}},
        {-1, {0, 0, 40, 0}, {0, 0, 0}, {0, 0, 40, 0}, {0, 0, 0}},
        {-1, {0, 0, 0, 0}, {0, 0, 3}, {0, 0, 0, 0}, {0, 0, 3}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.base);
        imp.basesRetencion = c.bases;
        imp.porcentajesRetencion = c.porcentajes;
        if (c.base < 0)
            imp.PorcentajeLimpiezaPorDefecto();
        else
            imp.BaseRetencionPorDefecto(c.base);
        EXPECT_EQ(imp.basesRetencion, c.basesEsperadas);
        EXPECT_EQ(imp.porcentajesRetencion, c.porcentajesEsperados);
    }
}

TEST_F(ImportesDePrueba, ThePerceptionsDialogGetsTheLinesAndItsAnswerBecomesThemAndTheirTotal)
{
    RutinasGenerales::LimpioParametros();
    percepcion(0, "Buenos Aires", 0, 3, 50);
    imp.percepciones.AmplioFilas(2); // a free line, which the dialog does not show
    percepcion(2, "Santa Fe", 0, 1, 0);
    imp.percepciones(0, kPercImporteME) = QStringLiteral("4");
    imp.me[kGravado] = 300;
    imp.me[kNoGravado] = 20;
    imp.EntregoPercepciones(Moneda::Extranjera);
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[0], QStringLiteral("Buenos Aires"));
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[51], QStringLiteral("2"));
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[2], QStringLiteral("Santa Fe"));
    EXPECT_FLOAT_EQ(RutinasGenerales::ParametrosSimple[0], 3);
    EXPECT_FLOAT_EQ(RutinasGenerales::ParametrosSimple[50], 50);
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[0], 4);
    EXPECT_EQ(RutinasGenerales::ParametrosTexto[50], QStringLiteral("E"));
    EXPECT_EQ(RutinasGenerales::ParametrosEntero[0], 2);
    EXPECT_DOUBLE_EQ(RutinasGenerales::ParametrosNumero[50], 320);

    // The dialog's answer: new rates and amounts, the total in the base slot.
    RutinasGenerales::ParametrosSimple[0] = 2.5F;
    RutinasGenerales::ParametrosNumero[0] = 4.004;
    RutinasGenerales::ParametrosSimple[2] = 2.7F;
    RutinasGenerales::ParametrosNumero[2] = 3.2;
    RutinasGenerales::ParametrosNumero[50] = 7.204;
    imp.TomoPercepciones(Moneda::Extranjera);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 0, kPercAlicuota), 2.5);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 0, kPercImporteME), 4);
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 2, kPercImporteME), 3.2);
    // A rate comes back as it was typed, not as the single slot's nearest binary value.
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 2, kPercAlicuota), 2.7);
    EXPECT_TRUE(imp.percepciones(1, kPercAlicuota).isEmpty());
    EXPECT_TRUE(imp.percepciones(0, kPercImporte).isEmpty());
    EXPECT_DOUBLE_EQ(imp.me[kPercepcionIB], 7.2);
    RutinasGenerales::LimpioParametros();
}

// A voucher applied to another takes the other's lines and amounts in the ratio of the totals.
class AplicadoProveedor : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.MinimoPerc = 0;
        filaTablas(QStringLiteral("SI03101"), QStringLiteral("Buenos Aires"));
        for (const char *s : {
                 "INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,ALICUOTA,GRAVADOML,"
                 "NOGRAVADOML,IVAML,IVANOIML,GRAVADOME,NOGRAVADOME,IVAME,IVANOIME) VALUES "
                 "('0000010','000100000007','FP','1',21,1000,0,210,0,100,0,21,0)",
                 "INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,ALICUOTA,GRAVADOML,"
                 "NOGRAVADOML,IVAML,IVANOIML,GRAVADOME,NOGRAVADOME,IVAME,IVANOIME) VALUES "
                 "('0000010','000100000007','FP','2',10.5,0,400,0,0,0,40,0,0)",
                 "INSERT INTO CTAPROPERCEP (PROVEEDOR,NROINTERNO,CODIGO,JURISDICCION,SITUACION,"
                 "ALICUOTA,IMPORTEML,IMPORTEME,COEFICIENTE) VALUES "
                 "('0000010','000100000007','FP','01','2',3,42.5,4.25,100)",
             })
            ejecuto(QString::fromUtf8(s));
        aplicado.setProveedor(QStringLiteral("0000010"));
        aplicado.setNROINTERNO(QStringLiteral("000100000007"));
        aplicado.setCODIGO(QStringLiteral("FP"));
        aplicado.setTOTALML(1700);
        aplicado.setTOTALME(170);
        aplicado.setIMPINTML(40);
        aplicado.setPERCIVAML(30.01);
        aplicado.setPERCADUML(10);
        aplicado.setPERCVAML(6);
        aplicado.setPERCOTRML(2);
        aplicado.setGRAVGANML(1400);
        aplicado.setIMPINTME(4);
        aplicado.setPERCIVAME(3);
        aplicado.setGRAVGANME(140);
        aplicado.setRETSERV(100);
        aplicado.setRETSERVPOR(2);
        aplicado.setRETCONS(200);
        aplicado.setRETCONSPOR(1.5F);
        aplicado.setRETLIMP(300);
        aplicado.setRETLIMPPOR(6);
        aplicado.setRETCONSARQ(50);
        imp.datos.accion = QStringLiteral("A");
        imp.datos.tasas = {0.21, 0, 0, 0, 0};
        imp.datos.letras = QStringLiteral("ACAAA");
    }

    ClsCtaprocomp aplicado;
    ImportesProveedor imp;
};

TEST_P(AplicadoProveedor, ItsLinesAndAmountsComeScaledByTheRatioOfTheTotals)
{
    imp.importeML = 850;
    imp.importeME = 85;
    EXPECT_TRUE(imp.ProporcionaValores(aplicado));
    EXPECT_TRUE(imp.otraMonedaRecalculada);
    EXPECT_DOUBLE_EQ(celda(imp.tasasML, 0, kTasaGravado), 500);
    EXPECT_DOUBLE_EQ(celda(imp.tasasML, 0, kTasaIva), 105);
    EXPECT_DOUBLE_EQ(celda(imp.tasasML, 1, kTasaNoGravado), 200);
    EXPECT_DOUBLE_EQ(celda(imp.tasasME, 0, kTasaGravado), 50);
    EXPECT_DOUBLE_EQ(celda(imp.tasasME, 1, kTasaNoGravado), 20);
    EXPECT_EQ(imp.percepciones(0, kPercJurisdiccion), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(celda(imp.percepciones, 0, kPercImporte), 21.25);
    EXPECT_DOUBLE_EQ(imp.ml[kPercepcionIB], 21.25);
    EXPECT_DOUBLE_EQ(imp.me[kPercepcionIB], 2.13);
    // 30.01 × 0.5 rounds half away from zero.
    const std::array<std::pair<int, double>, 9> locales = {{{kGravado, 500},
                                                            {kNoGravado, 200},
                                                            {kIva, 105},
                                                            {kInternos, 20},
                                                            {kPercepcionIva, 15.01},
                                                            {kPercepcionAduana, 5},
                                                            {kPercepcionVales, 3},
                                                            {kPercepcionOtras, 1},
                                                            {kGravadoGanancias, 700}}};
    for (const auto &[p, v] : locales)
        EXPECT_DOUBLE_EQ(imp.ml[std::size_t(p)], v) << p;
    EXPECT_DOUBLE_EQ(imp.ml[kTotal], 500 + 200 + 105 + 20 + 15.01 + 21.25 + 5 + 3 + 1);
    EXPECT_DOUBLE_EQ(imp.me[kInternos], 2);
    EXPECT_DOUBLE_EQ(imp.me[kPercepcionIva], 1.5);
    EXPECT_DOUBLE_EQ(imp.me[kTotal], 50 + 20 + 10.5 + 2 + 1.5 + 2.13);
    EXPECT_EQ(imp.basesRetencion, (std::array<double, 4>{50, 100, 150, 25}));
    EXPECT_EQ(imp.porcentajesRetencion, (std::array<double, 3>{2, 1.5, 6}));
}

TEST_P(AplicadoProveedor, AStoredTotalOfZeroGivesAFactorOfZeroAndADisabledSideTakesItsTotal)
{
    aplicado.setTOTALME(0);
    imp.importeML = 1700;
    imp.importeME = 33;
    imp.datos.habilitadoML = false;
    EXPECT_TRUE(imp.ProporcionaValores(aplicado));
    // The local side is not copied: its total is the one typed.
    EXPECT_DOUBLE_EQ(imp.ml[kTotal], 1700);
    EXPECT_DOUBLE_EQ(imp.ml[kInternos], 0);
    EXPECT_EQ(imp.basesRetencion, (std::array<double, 4>{}));
    // The foreign side is copied with a factor of 0.
    EXPECT_DOUBLE_EQ(celda(imp.tasasME, 0, kTasaGravado), 0);
    EXPECT_DOUBLE_EQ(imp.me[kTotal], 0);

    // Nothing to spread: no entry suggestion.
    ImportesProveedor nada;
    nada.datos.accion = QStringLiteral("A");
    nada.datos.habilitadoML = nada.datos.habilitadoME = false;
    EXPECT_FALSE(nada.ProporcionaValores(aplicado));
    EXPECT_FALSE(nada.otraMonedaRecalculada);
}

TEST_P(AplicadoProveedor, ClearingForTheNextVoucherEmptiesEverythingAndRebuildsTheRateLines)
{
    // The article tax codes give the rate lines: number at 61, percentage at 26.
    QString iva21(100, QLatin1Char(' ')), iva105(100, QLatin1Char(' '));
    iva21.replace(25, 5, QStringLiteral("21.00")).replace(60, 1, QStringLiteral("1"));
    iva105.replace(25, 5, QStringLiteral("10.50")).replace(60, 1, QStringLiteral("2"));
    filaTablas(QStringLiteral("SI021A21"), iva21);
    filaTablas(QStringLiteral("SI021A10"), iva105);
    imp.importeML = 850;
    imp.importeME = 85;
    imp.monedaOrigen = QStringLiteral("E");
    imp.datos.percepcionIvaAplicada = 30.01;
    ASSERT_TRUE(imp.ProporcionaValores(aplicado));
    imp.Modifico(Moneda::Local, kGravado);
    imp.desglosePendiente = true;

    imp.Limpio();
    EXPECT_EQ(imp.ml, (std::array<double, kImportes>{}));
    EXPECT_EQ(imp.me, (std::array<double, kImportes>{}));
    EXPECT_EQ(imp.modificadoML, (std::array<bool, kImportes>{}));
    EXPECT_EQ(imp.basesRetencion, (std::array<double, 4>{}));
    EXPECT_EQ(imp.porcentajesRetencion, (std::array<double, 3>{}));
    EXPECT_EQ(imp.percepciones.Filas(), 0);
    EXPECT_DOUBLE_EQ(imp.importeML, 0);
    EXPECT_EQ(imp.monedaOrigen, QStringLiteral("L"));
    EXPECT_FALSE(imp.otraMonedaRecalculada);
    EXPECT_FALSE(imp.desglosePendiente);
    EXPECT_DOUBLE_EQ(imp.datos.percepcionIvaAplicada, 0);
    for (const ArregloLineas *t : {&imp.tasasML, &imp.tasasME}) {
        EXPECT_EQ((*t)(0, kTasaNumero), QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(celda(*t, 0, kTasaAlicuota), 21);
        EXPECT_EQ((*t)(1, kTasaNumero), QStringLiteral("2"));
        EXPECT_DOUBLE_EQ(celda(*t, 1, kTasaAlicuota), 10.5);
        EXPECT_TRUE((*t)(0, kTasaGravado).isEmpty());
        EXPECT_TRUE((*t)(1, kTasaNoGravado).isEmpty());
    }
}

TMOX_MOTORES_DE_PRUEBA(AplicadoProveedor);

} // namespace
