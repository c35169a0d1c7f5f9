/*
 * Checks how fixed-position text rows turn into the global DatosGenerales, and how codes and dates
 * typed by a user are normalised. Most tests build a row with funcion, load it through cargo under
 * a two-character selector, call AjustoDatosGenerales where derived values are wanted, and then
 * compare fields. Loading fills the fields of one row, while the adjustment works out masks,
 * labels and rules from what has been loaded so far. Some rows depend on others, so the order of
 * the cargo calls matters in several tests. The settings, the image path, the labels and the level
 * arrays are globals, which is why the fixtures reset what they use and some tests check that
 * nothing old survives.
 */
#include "DatosGenerales.h"
#include "RutinasGeneralesTextos.h"

#include "DialogosDePrueba.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// A FUNCION with texts at 1-based positions, blanks elsewhere, cut at the last text.
QString funcion(std::initializer_list<std::pair<int, QString>> textos)
{
    // QString::replace ignores an index past the end, so a text placed beyond these 100 blanks
    // would be silently lost.
    QString f(100, QLatin1Char(' '));
    int fin = 0;
    for (const auto &[posicion, texto] : textos) {
        // Overwrites exactly as many characters as the text has, so later positions do not shift.
        // Position 21 is index 20.
        f.replace(posicion - 1, texto.size(), texto);
        // Keeps the furthest end, whatever the order of the texts. A blank counts as a text: {25,
        // " "} makes the row 25 characters long, which lets a test choose between a padded and a
        // short row.
        fin = qMax(fin, posicion - 1 + static_cast<int>(texto.size()));
    }
    return f.left(fin);
}

// Starts each test from the initial values with no row loaded. Rows loaded within one test add up,
// because cargo writes into the same global each time.
class DatosGeneralesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The global outlives each test, so it is emptied first. The initial values must come
        // after this, since the assignment would wipe them.
        DatosGenerales = {};
        RutaImagenes.clear();
        RutinasSarvel::PongoValoresIniciales(DatosGenerales);
    }
    void cargo(const char *selector, const QString &f)
    {
        RutinasSarvel::CargoFilaDatosGenerales(DatosGenerales, QLatin1String(selector), f);
    }
    // The word struct is required: the global variable DatosGenerales has the same name as its
    // type and hides it.
    struct DatosGenerales &d = DatosGenerales;
};

// The row ends at position 21, so everything after it must read as blanks. Numbers then become 0,
// while texts keep their fixed width: Sucursal is four blanks, not an empty string.
TEST_F(DatosGeneralesTest, UnaFilaCortaSeLeeComoRellenaDeBlancos)
{
    cargo("06", funcion({{21, QStringLiteral("2")}}));
    EXPECT_EQ(d.DecimalImporte, 2);
    EXPECT_EQ(d.DecimalPrecios, 0);
    EXPECT_EQ(d.CCosto, 0);
    EXPECT_EQ(d.Numeracion, QStringLiteral(" "));
    EXPECT_EQ(d.Sucursal, QStringLiteral("    "));
    EXPECT_EQ(d.SaldoValores, QString(10, QLatin1Char(' ')));
    EXPECT_EQ(d.Comodin, QStringLiteral("*"));
    EXPECT_FALSE(d.Audit);
}

TEST_F(DatosGeneralesTest, DecimalesDePreciosEnMonedaExtranjera)
{
    // A stored 0 is a real choice and must stay 0, whereas a blank, a letter or the digit 7 falls
    // back to 2. The blank at 25 keeps position 18 from being the end of the row.
    for (const auto &[guardado, esperado] : {std::pair{QStringLiteral("7"), 2},
                                             {QStringLiteral(" "), 2},
                                             {QStringLiteral("x"), 2},
                                             {QStringLiteral("0"), 0},
                                             {QStringLiteral("4"), 4}}) {
        cargo("06", funcion({{18, guardado}, {25, QStringLiteral(" ")}}));
        EXPECT_EQ(d.DecimalPreciosME, esperado) << guardado.toStdString();
    }
}

TEST_F(DatosGeneralesTest, MascarasSegunDecimales)
{
    // No decimals for amounts and three for prices. FormatoImportes2 must keep its two decimals
    // even so, and FormatoPreciosMayor follows the larger of the two price settings, here 3
    // against the default 2.
    cargo("06", funcion({{21, QStringLiteral("0")}, {22, QStringLiteral("3")}}));
    RutinasSarvel::AjustoDatosGenerales(d);
    EXPECT_EQ(d.FormatoImportes, QStringLiteral("###########,##0"));
    EXPECT_EQ(d.FormatoImportes2, QStringLiteral("##########,##0.00"));
    EXPECT_EQ(d.FormatoPrecios, QStringLiteral("#########,##0.000"));
    EXPECT_EQ(d.FormatoPreciosME, QStringLiteral("#########,##0.00")); // blank gives 2
    EXPECT_EQ(d.FormatoPreciosMayor, d.FormatoPrecios);
    EXPECT_EQ(d.FormatoCantidades, QStringLiteral("#########,##0"));

    // Loading and adjusting again must rebuild the masks. Foreign currency prices now have 4
    // decimals against 3, so FormatoPreciosMayor switches to four, and the 1 at position 24
    // reaches FormatoBultos.
    cargo("06", funcion({{18, QStringLiteral("4")},
                         {21, QStringLiteral("2")},
                         {22, QStringLiteral("3")},
                         {24, QStringLiteral("1")}}));
    RutinasSarvel::AjustoDatosGenerales(d);
    EXPECT_EQ(d.FormatoImportes, QStringLiteral("##########,##0.00"));
    EXPECT_EQ(d.FormatoPreciosMayor, QStringLiteral("#########,##0.0000"));
    EXPECT_EQ(d.FormatoBultos, QStringLiteral("#########,##0.0"));
}

TEST_F(DatosGeneralesTest, ValoresCeroTomanSuValorPorDefecto)
{
    // Needed before the second row 07 is loaded, whose C at position 35 makes MontoCred take this
    // rate instead of a fixed number.
    d.CotizacionDia = 1050.5;
    // Gives foreign currency prices 1 decimal and local prices 3. The rounding units checked at
    // the end of the test are derived from these, so this row has to be loaded before row 11.
    cargo("06", funcion({{18, QStringLiteral("1")}, {22, QStringLiteral("3")}}));
    cargo("07", funcion({{31, QStringLiteral("0")}, {54, QStringLiteral("00")}}));
    EXPECT_EQ(d.MontoCred, 1);
    EXPECT_EQ(d.OpCarta, 36);
    EXPECT_EQ(d.ValidarRetenciones, QStringLiteral("S"));
    EXPECT_EQ(d.RG2682, QStringLiteral("N"));

    // The same fields with usable values: 40 replaces the default 36, and NS fills positions 71
    // and 72, turning both switches away from their blank defaults S and N.
    cargo("07", funcion({{31, QStringLiteral("    C")},
                         {54, QStringLiteral("40")},
                         {71, QStringLiteral("NS")}}));
    EXPECT_EQ(d.MontoCred, 1050.5);
    EXPECT_EQ(d.OpCarta, 40);
    EXPECT_EQ(d.ValidarRetenciones, QStringLiteral("N"));
    EXPECT_EQ(d.RG2682, QStringLiteral("S"));

    cargo(
        "11",
        funcion({{31, QStringLiteral("0")}, {45, QStringLiteral("x")}, {65, QStringLiteral("-")}}));
    // A zero or unreadable unit becomes one step of the last price decimal: 3 decimals give 0.001
    // and 1 decimal gives 0.1. A blank sign becomes +, while a stored - is kept.
    EXPECT_DOUBLE_EQ(d.URML, 0.001);
    EXPECT_DOUBLE_EQ(d.URME, 0.1);
    EXPECT_EQ(d.FRML, QStringLiteral("+"));
    EXPECT_EQ(d.FRME, QStringLiteral("-"));
}

TEST_F(DatosGeneralesTest, ImportesConPuntoDecimal)
{
    // The row stops right after 3.5, so a number at the very end must be read without padding. In
    // the next row, abc must give 0 rather than an error.
    cargo("11", funcion({{1, QStringLiteral("1234.56")}, {91, QStringLiteral("3.5")}}));
    cargo("13", funcion({{61, QStringLiteral("12.5")}, {81, QStringLiteral("abc")}}));
    EXPECT_DOUBLE_EQ(d.MinimoPerc, 1234.56);
    EXPECT_DOUBLE_EQ(d.PorcentajeRG1769, 3.5);
    EXPECT_DOUBLE_EQ(d.MPVNCR, 12.5);
    EXPECT_EQ(d.MinimoRG1784, 0);
}

TEST_F(DatosGeneralesTest, NumeroDeCuitSegunPais)
{
    struct Caso
    {
        QString pais;
        QString cuit;
        QString numero;
    };
    // With a blank country the separators are dropped and the number is fitted to 11 digits:
    // 20-1234567-9 has ten, so a zero goes in front, and 9920-12345678-9 has thirteen, so the last
    // eleven stay. With a country letter loaded there is no padding, a letter in the number is
    // kept, and a text with nothing usable gives 0.
    for (const Caso &c :
         {Caso{QString(), QStringLiteral("20-1234567-9"), QStringLiteral("02012345679")},
          {QString(), QStringLiteral("9920-12345678-9"), QStringLiteral("20123456789")},
          {QString(), QString(), QStringLiteral("00000000000")},
          {QStringLiteral("A"), QStringLiteral("20-1234567-9"), QStringLiteral("2012345679")},
          {QStringLiteral("P"), QStringLiteral("80012345-a"), QStringLiteral("80012345a")},
          {QStringLiteral("U"), QStringLiteral("---"), QStringLiteral("0")}}) {
        // The country row has to go first, because CuitNumero is worked out while row 04 is being
        // loaded.
        cargo("00", funcion({{70, c.pais.isEmpty() ? QStringLiteral(" ") : c.pais}}));
        cargo("04", funcion({{1, QStringLiteral("01")}, {3, c.cuit}}));
        EXPECT_EQ(d.CuitNumero, c.numero) << c.pais.toStdString() << " " << c.cuit.toStdString();
    }
}

TEST_F(DatosGeneralesTest, NumerosDeCapitalVaciosTomanLosDeProvincia)
{
    // Position 80 is blank, so the field falls back to the number at 46. In row 04 position 66 is
    // filled and wins over 46. The comparisons trim because the fields keep their padding.
    cargo("03", funcion({{46, QStringLiteral("AG-1")}, {80, QStringLiteral(" ")}}));
    cargo("04", funcion({{46, QStringLiteral("IB-9")}, {66, QStringLiteral("IB-CAP")}}));
    EXPECT_EQ(d.InscAgenteRetIBP.trimmed(), QStringLiteral("AG-1"));
    EXPECT_EQ(d.IngBrutosP.trimmed(), QStringLiteral("IB-CAP"));
}

// The settings are not reset between countries, so each adjustment must overwrite what the
// previous one left. After P, for example, the branch mask has to go from &&-&& back to &&&&, and
// the labels, which are globals outside d, must change too.
TEST_F(DatosGeneralesTest, PaisMascarasYEtiquetas)
{
    struct Caso
    {
        QString guardado;
        QString pais;
        QString comprobante;
        QString sucursal;
        QString jurisdiccion;
        QString idTributaria;
        QString ingresosBrutos;
    };
    const QString comun = QStringLiteral("&&&&-&&&&&&&&");
    // A stored A comes out as an empty PAIS, and a lower-case p is raised to P before the country
    // is chosen.
    for (const Caso &c :
         {Caso{QStringLiteral("A"), QString(), comun, QStringLiteral("&&&&"),
               QStringLiteral("Provincia"), QStringLiteral("C.U.I.T."),
               QStringLiteral("Ingresos Brutos")},
          {QStringLiteral("p"), QStringLiteral("P"), QStringLiteral("&&-&&-&&&&&&&&"),
           QStringLiteral("&&-&&"), QStringLiteral("Departamento"), QStringLiteral("R.U.C."),
           QStringLiteral("Nro. R.D.E.")},
          {QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("&&&&&&&&&&&&"),
           QStringLiteral("&&&&"), QStringLiteral("Departamento"), QStringLiteral("N.I.T."),
           QStringLiteral("Uso Particular")},
          {QStringLiteral("Z"), QStringLiteral("Z"), comun, QStringLiteral("&&&&"),
           QStringLiteral("Estado"), QStringLiteral("C.N.P.T"),
           QStringLiteral("Inscricao Estadual")},
          {QStringLiteral("C"), QStringLiteral("C"), comun, QStringLiteral("&&&&"),
           QStringLiteral("Región"), QStringLiteral("R.U.T."), QStringLiteral("Uso Particular")}}) {
        cargo("00", funcion({{70, c.guardado}}));
        RutinasSarvel::AjustoDatosGenerales(d);
        EXPECT_EQ(d.PAIS, c.pais) << c.guardado.toStdString();
        EXPECT_EQ(d.MascaraComprobante, c.comprobante);
        EXPECT_EQ(d.MascaraSucursal, c.sucursal);
        EXPECT_EQ(EtiquetaJurisdiccion, c.jurisdiccion);
        EXPECT_EQ(EtiquetaIdTributaria, c.idTributaria);
        EXPECT_EQ(EtiquetaIngresosBrutos, c.ingresosBrutos);
    }
}

TEST_F(DatosGeneralesTest, SoloQuedanLosCodigosDeInstalacionConocidos)
{
    // Codes are compared in capitals and as a whole: gisp is accepted as GISP, but GIS with a
    // trailing blank is not. A rejected code becomes four blanks, not an empty string.
    for (const auto &[guardado, esperado] :
         {std::pair{QStringLiteral("gisp"), QStringLiteral("GISP")},
          {QStringLiteral("KEFE"), QStringLiteral("KEFE")},
          {QStringLiteral("LURV"), QStringLiteral("    ")},
          {QStringLiteral("GIS "), QStringLiteral("    ")}}) {
        cargo("00", funcion({{61, guardado}}));
        RutinasSarvel::AjustoDatosGenerales(d);
        EXPECT_EQ(d.NMOD, esperado) << guardado.toStdString();
    }
}

TEST_F(DatosGeneralesTest, ReglasDeNumeracion)
{
    // The row mixes lower-case and capital letters, and each field checked must come out in
    // capitals. The Defecto fields hold the value as stored, while their partners hold the one in
    // force: here AutoimpresorDefecto is S but Autoimpresor drops to N.
    cargo("06", funcion({{32, QStringLiteral("S")},
                         {55, QStringLiteral("n")},
                         {60, QStringLiteral("s")},
                         {65, QStringLiteral("S")},
                         {75, QStringLiteral("N")}}));
    RutinasSarvel::AjustoDatosGenerales(d);
    EXPECT_EQ(d.VariosPre, QStringLiteral("N"));
    EXPECT_EQ(d.VariosPreDefecto, QStringLiteral("N"));
    EXPECT_EQ(d.VariosUnica, QStringLiteral("S"));
    EXPECT_EQ(d.VariosUnicaDefecto, QStringLiteral("S"));
    EXPECT_EQ(d.Autoimpresor, QStringLiteral("N"));
    EXPECT_EQ(d.AutoimpresorDefecto, QStringLiteral("S"));
    EXPECT_EQ(d.FactNum, QStringLiteral("N"));
    EXPECT_EQ(d.HistorialSerie, QStringLiteral("S"));

    // With S at 55 and at 65 and the other positions blank, the stored S is allowed to stand.
    cargo("06", funcion({{55, QStringLiteral("S")}, {65, QStringLiteral("S")}}));
    RutinasSarvel::AjustoDatosGenerales(d);
    EXPECT_EQ(d.Autoimpresor, QStringLiteral("S"));
}

TEST_F(DatosGeneralesTest, SwitchesConValorPorDefecto)
{
    // These first checks run before any row is loaded, so they cover the values set in SetUp. The
    // funds period already has dates, while the customers period has none.
    EXPECT_EQ(d.Suc8888OP, QStringLiteral("S"));
    EXPECT_EQ(d.PrestacionServiciosFE, QStringLiteral("S"));
    EXPECT_EQ(d.WSModo, QStringLiteral("T"));
    EXPECT_EQ(d.MaxIndiceSerie, 39);
    EXPECT_EQ(d.PeriodoFondos.IngresoDesde, QDate(1990, 1, 1));
    EXPECT_EQ(d.PeriodoFondos.IngresoHasta, QDate(1999, 12, 31));
    EXPECT_FALSE(d.PeriodoClientes.IngresoDesde.isValid());

    // Only a blank means the default S. Any other character except S counts as N, as x shows.
    for (const auto &[guardado, suc8888] : {std::pair{QStringLiteral(" "), QStringLiteral("S")},
                                            {QStringLiteral("S"), QStringLiteral("S")},
                                            {QStringLiteral("N"), QStringLiteral("N")},
                                            {QStringLiteral("x"), QStringLiteral("N")}}) {
        cargo("13", funcion({{52, guardado}}));
        EXPECT_EQ(d.Suc8888OP, suc8888) << guardado.toStdString();
    }
    // Positions 1 to 4 are the branch, 5 is the enabling switch, 6 and 7 are left blank to get
    // their default S, and 8 is stored exactly as given, even as x. The hour shift at 10 may be
    // negative.
    cargo("16", funcion({{1, QStringLiteral("0003S  x")},
                         {10, QStringLiteral("-3")},
                         {12, QStringLiteral("0009")}}));
    EXPECT_EQ(d.SucursalFE, QStringLiteral("0003"));
    EXPECT_EQ(d.HabilitarFE, QStringLiteral("S"));
    EXPECT_EQ(d.PrestacionServiciosFE, QStringLiteral("S"));
    EXPECT_EQ(d.AcumularArticulosFE, QStringLiteral("S"));
    EXPECT_EQ(d.UsarWS, QStringLiteral("x"));
    EXPECT_EQ(d.WSCambioHorario, -3);
    EXPECT_EQ(d.SucursalFEX, QStringLiteral("0009"));
    // The same two positions, now with an explicit N, must override the default that blanks
    // produced above.
    cargo("16", funcion({{6, QStringLiteral("NN")}}));
    EXPECT_EQ(d.PrestacionServiciosFE, QStringLiteral("N"));
    EXPECT_EQ(d.AcumularArticulosFE, QStringLiteral("N"));
}

TEST_F(DatosGeneralesTest, FacturasDeCreditoYPeriodosDeLasAreas)
{
    // The row ends at position 22 without a term, so PlazoFC falls back to 30. The trailing blank
    // of the code at 21 is trimmed.
    cargo("14", funcion({{1, QStringLiteral("1500.5")},
                         {11, QStringLiteral("20241231")},
                         {21, QStringLiteral("F ")}}));
    EXPECT_DOUBLE_EQ(d.MinimoFC, 1500.5);
    EXPECT_EQ(d.FechaCierreIVA, QDate(2024, 12, 31));
    EXPECT_EQ(d.PlazoFC, 30);
    EXPECT_EQ(d.CodDoc, QStringLiteral("F"));

    // Prefix at 1 and 2, then four dates of eight digits starting at 3, 11, 19 and 27. The last
    // one is blank and must become an invalid date, not a default. The switches sit on every other
    // position: 35, 37, 39 and 41.
    cargo("52", funcion({{1, QStringLiteral("FO2024010120241231")},
                         {19, QStringLiteral("20240101        ")},
                         {35, QStringLiteral("B S N S")}}));
    EXPECT_EQ(d.PeriodoFondos.Prefijo, QStringLiteral("FO"));
    EXPECT_EQ(d.PeriodoFondos.IngresoDesde, QDate(2024, 1, 1));
    EXPECT_EQ(d.PeriodoFondos.IngresoHasta, QDate(2024, 12, 31));
    EXPECT_EQ(d.PeriodoFondos.AsientoDesde, QDate(2024, 1, 1));
    EXPECT_FALSE(d.PeriodoFondos.AsientoHasta.isValid());
    EXPECT_EQ(d.PeriodoFondos.TipoContab, QStringLiteral("B"));
    EXPECT_EQ(d.PeriodoFondos.AsientoDirecto, QStringLiteral("S"));
    EXPECT_EQ(d.PeriodoFondos.AsientoTransitorio, QStringLiteral("N"));
    EXPECT_EQ(d.PeriodoFondos.Incluye8888, QStringLiteral("S"));

    // Each area has its own selector, so this row fills imports and leaves stock untouched. It
    // stops after its first date.
    cargo("54", funcion({{1, QStringLiteral("IM20230601")}}));
    EXPECT_EQ(d.PeriodoImportaciones.Prefijo, QStringLiteral("IM"));
    EXPECT_EQ(d.PeriodoImportaciones.IngresoDesde, QDate(2023, 6, 1));
    EXPECT_EQ(d.PeriodoStock.Prefijo, QString());
}

TEST_F(DatosGeneralesTest, FilasDeOtrosFormulariosNoSeLeen)
{
    // A full copy of the settings, not a reference, so later writes to d cannot change what is
    // compared. Rows made entirely of nines would show up in any of these fields that took them.
    const struct DatosGenerales antes = d;
    for (const char *selector : {"15", "19", "30", "40", "1", "0A"})
        cargo(selector, QString(100, QLatin1Char('9')));
    EXPECT_EQ(d.LlaveDosificacion, antes.LlaveDosificacion);
    EXPECT_EQ(d.Cuit, antes.Cuit);
    EXPECT_EQ(d.MinimoFC, antes.MinimoFC);
    EXPECT_EQ(d.NombreEmpresa, antes.NombreEmpresa);
}

TEST_F(DatosGeneralesTest, TextosEnterosYRepresentanteLegal)
{
    // Rows 12, 18 and 27 are a single text each and are trimmed at both ends. The first one goes
    // to the global RutaImagenes, not to d.
    cargo("12", QStringLiteral("  /datos/imagenes/  "));
    cargo("18", QStringLiteral(" /certs/empresa.p12"));
    cargo("27", QStringLiteral(" 9rSF%8a "));
    // The name takes the 50 positions before the number and keeps its padding, hence the size
    // check. A tax number without digits gives 0.
    cargo("25", funcion({{1, QStringLiteral("PEREZ JUAN")}, {51, QStringLiteral("s/n")}}));
    EXPECT_EQ(RutaImagenes, QStringLiteral("/datos/imagenes/"));
    EXPECT_EQ(d.WSCertificado, QStringLiteral("/certs/empresa.p12"));
    EXPECT_EQ(d.LlaveDosificacion, QStringLiteral("9rSF%8a"));
    EXPECT_EQ(d.NombreRL.size(), 50);
    EXPECT_EQ(d.CUITRLNumero, QStringLiteral("0"));
}

TEST_F(DatosGeneralesTest, MinimosAnualesYRetencionDeIva)
{
    // CargoFilaMinimos has selectors of its own: 01 and 02 here are not the rows of the same kind
    // of number that cargo loads. Numbers may be padded on the left, and the regime code is
    // trimmed.
    RutinasSarvel::CargoFilaMinimos(
        d, QStringLiteral("01"),
        funcion({{1, QStringLiteral("   150000.5")}, {15, QStringLiteral("80000")}}));
    RutinasSarvel::CargoFilaMinimos(
        d, QStringLiteral("02"),
        funcion({{11, QStringLiteral("   10.5")}, {21, QStringLiteral("R1 ")}}));
    EXPECT_DOUBLE_EQ(d.MinimoAnualBienes, 150000.5);
    EXPECT_DOUBLE_EQ(d.MinimoAnualServicios, 80000);
    EXPECT_DOUBLE_EQ(d.AlicuotaRetIVA, 10.5);
    EXPECT_EQ(d.RegimenRetIVA, QStringLiteral("R1"));
}

TEST(EstructuraNiveles, LeeNivelesDigitosYNombres)
{
    // The first digit is the number of levels and the next ones are the digits of each level: 3235
    // means three levels of 2, 3 and 5, ten in all. Names take ten positions each from position 10
    // and are trimmed. The level arrays are indexed from 1.
    QString e = funcion({{1, QStringLiteral("3235")},
                         {10, QStringLiteral(" RUBRO    ")},
                         {20, QStringLiteral("SUBRUBRO")},
                         {30, QStringLiteral("ITEM")}});
    RutinasSarvel::LeoEstructuraNiveles(e);
    EXPECT_EQ(CantidadNiveles, 3);
    EXPECT_EQ(LongitudNiveles, 10);
    EXPECT_EQ(DigitosNivel[1], 2);
    EXPECT_EQ(DigitosNivel[3], 5);
    EXPECT_EQ(NombreNivel[1], QStringLiteral("RUBRO"));
    EXPECT_EQ(NombreNivel[3], QStringLiteral("ITEM"));

    // A shorter structure leaves nothing of the longer one behind.
    RutinasSarvel::LeoEstructuraNiveles(QStringLiteral("14"));
    // 14 reads as one level of four digits. The arrays are global, so the entries of levels 2 and
    // 3 must be cleared and not just left beyond the count.
    EXPECT_EQ(CantidadNiveles, 1);
    EXPECT_EQ(LongitudNiveles, 4);
    EXPECT_EQ(DigitosNivel[2], 0);
    EXPECT_EQ(NombreNivel[3], QString());
}

// Sets only the three level structures and records the dialogs of each test. The class shares its
// name with the function it tests, so the calls are written with their namespace.
class CompletoCodigo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DatosGenerales = {};
        // Articles have levels of 2, 3 and 5 digits, customers two levels of 4, and suppliers a
        // single level of 6.
        DatosGenerales.EstructuraArticulos = QStringLiteral("3235");
        DatosGenerales.EstructuraClientes = QStringLiteral("244");
        DatosGenerales.EstructuraProveedores = QStringLiteral("16");
    }
    DialogosDePrueba dialogos;
};

TEST_F(CompletoCodigo, RellenaCadaNivelConCeros)
{
    struct Caso
    {
        const char *tipo;
        QString tipeado;
        QString completo;
    };
    // Each part between points is padded to its level: 1.23.4 becomes 01, 023 and 00004. Missing
    // levels are not filled in, and a part that is too long is kept whole, so 123.4 gives 123004
    // and the fifth case ends up longer than the structure. An unknown type such as X is completed
    // like a supplier.
    for (const Caso &c : {Caso{"A", QStringLiteral("1.23.4"), QStringLiteral("0102300004")},
                          {"A", QStringLiteral("1.23"), QStringLiteral("01023")},
                          {"A", QStringLiteral("7"), QStringLiteral("07")},
                          {"A", QStringLiteral("123.4"), QStringLiteral("123004")},
                          {"A", QStringLiteral(" 1.2.123456 "), QStringLiteral("01002123456")},
                          {"C", QStringLiteral("5.12"), QStringLiteral("00050012")},
                          {"P", QStringLiteral("77"), QStringLiteral("000077")},
                          {"X", QStringLiteral("77"), QStringLiteral("000077")}}) {
        EXPECT_EQ(RutinasSarvel::CompletoCodigo(c.tipeado, QLatin1String(c.tipo)), c.completo)
            << c.tipo << " " << c.tipeado.toStdString();
    }
}

TEST_F(CompletoCodigo, ElCodigoCompletoOElAviso)
{
    EXPECT_EQ(RutinasSarvel::CompletoCodigoNiveles(QStringLiteral("1.23"), QStringLiteral("A")),
              QStringLiteral("01023"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // Blanks come back as they were, neither padded nor reported, so an unfilled field does not
    // raise a warning.
    EXPECT_EQ(RutinasSarvel::CompletoCodigoNiveles(QStringLiteral("   "), QStringLiteral("A")),
              QStringLiteral("   "));

    // Customer codes hold at most 4 + 4 = 8 digits, and this one is longer. CompletoCodigo alone
    // would return it anyway; this function warns and gives a result that tests false. The dialog
    // title depends on the type of code.
    EXPECT_FALSE(
        RutinasSarvel::CompletoCodigoNiveles(QStringLiteral("1.2.123456"), QStringLiteral("C")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje &m = dialogos.mostrados().first();
    EXPECT_EQ(m.texto, QStringLiteral("La cantidad de caracteres ingresados supera la longitud "
                                      "definida en Datos Generales Niveles."));
    EXPECT_EQ(m.titulo, QStringLiteral("Número de Cliente"));
    EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
}

TEST(ConviertoFecha, DigitosComoFecha)
{
    using RutinasGenerales::ConviertoFecha;
    struct Caso
    {
        QString texto;
        const char *orden;
        QDate fecha;
    };
    // D reads the day first and A the year first, with separators ignored. Two-digit years are
    // split between centuries: 24 becomes 2024 but 30 becomes 1930. Days and months out of range
    // roll over: 31 February 2024 is two days past the 29th, so 2 March, and month 13 with day 0
    // is the day before 1 January 2025. A text without digits gives a null date.
    for (const Caso &c : {Caso{QStringLiteral("31/12/2024"), "D", QDate(2024, 12, 31)},
                          {QStringLiteral("241231"), "A", QDate(2024, 12, 31)},
                          {QStringLiteral("20241231"), "A", QDate(2024, 12, 31)},
                          {QStringLiteral("010230"), "D", QDate(1930, 2, 1)},
                          {QStringLiteral("20240231"), "A", QDate(2024, 3, 2)},
                          {QStringLiteral("20241300"), "A", QDate(2024, 12, 31)},
                          {QStringLiteral("__/__/____"), "D", QDate()},
                          {QStringLiteral("        "), "A", QDate()}}) {
        EXPECT_EQ(ConviertoFecha(c.texto, QLatin1String(c.orden)), c.fecha)
            << c.texto.toStdString();
    }
}

} // namespace
