// The routines the bank payment files share, as tables of cases: the CBU widened to 26
// characters, the two modulo-10 digits, the first telephone, the folder typed and the
// zero-filled codes that refuse to lose characters.

#include "DatosGenerales.h"
#include "RutinasSoporte.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasSoporte;

TEST(RutinasSoporte, CBUEnVeintiseisCaracteres)
{
    const struct
    {
        const char *cbu, *esperado;
    } casos[] = {
        {"0070999030004012345678", "00070999000030004012345678"},
        {"  0070999030004012345678  ", "00070999000030004012345678"},
        // 21 or 27 characters are not a CBU: left as they stand, trimmed.
        {"007099903000401234567", "007099903000401234567"},
        {"007099903000401234567890123", "007099903000401234567890123"},
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CBUa26Carateres(QLatin1String(c.cbu)), QLatin1String(c.esperado)) << c.cbu;
}

// The Galicia tab keeps the CBU typed zero-filled to 26: the writer must find the CBU again and
// widen it once, not widen the zero-filled text to 30 characters.
TEST(RutinasSoporte, ElCBUDeLaEmpresaComoLoGuardaLaPestania)
{
    const struct
    {
        const char *guardado, *esperado;
    } casos[] = {
        {"00000070999030004012345678", "00070999000030004012345678"},
        {"0070999030004012345678", "00070999000030004012345678"},
        {"00070999000030004012345678", "00070999000030004012345678"},
        {"00000000000000000000000000", "00000000000000000000000000"},
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CBUDeLaEmpresa(QLatin1String(c.guardado)), QLatin1String(c.esperado))
            << c.guardado;
}

TEST(RutinasSoporte, ElImporteComoNumeroDecimal)
{
    DatosGenerales.DecimalImporte = 2;
    const struct
    {
        double importe;
        int ancho;
        const char *esperado;
    } casos[] = {
        {1.5, 10, "00000001.5"},        {0.25, 10, "0000000.25"},      {1500, 10, "0000001500"},
        {-234.56, 12, "000000234.56"},  {0.1 + 0.2, 10, "00000000.3"}, {0, 3, "000"},
        {12345678.9, 10, "12345678.9"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ImporteDecimal(c.importe, c.ancho).value_or(QStringLiteral("<no cabe>")),
                  QLatin1String(c.esperado))
            << c.importe;
    // Cut, it would read as another amount.
    EXPECT_FALSE(ImporteDecimal(123456789.5, 10).has_value());
}

TEST(RutinasSoporte, LaCuentaGaliciaDeUnCBU)
{
    const struct
    {
        const char *cbu26, *esperado;
    } casos[] = {
        {"00070999000030004012345678", "A1401234569997"},
        // Positions 13 and 14 at "2" give a current account in dollars.
        {"00070999000022004012345678", "C2401234569997"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CuentaGalicia(QLatin1String(c.cbu26)), QLatin1String(c.esperado)) << c.cbu26;
}

TEST(RutinasSoporte, LosDosDigitosModulo10)
{
    const struct
    {
        const char *cuenta, *importe;
        int esperado;
    } casos[] = {
        // Units of 7,2,9,36,35,6,21,72,63,0,3,18,21,4,15 add to 62: 8; 2 x 3 = 6: 4.
        {"123456789012345", "2000000000000", 12},
        {"123456789012345", "0000000012345", 17},
        {"000000000000000", "0000000000000", 0},
        // Missing characters and non-digits count 0; what lies past the weights is left out.
        {"1", "1", 3 + 7},
        {"1X0000000000000", "1-00000000000009", 3 + 7},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Modulo9713(QLatin1String(c.cuenta), QLatin1String(c.importe)), c.esperado)
            << c.cuenta << ' ' << c.importe;
}

TEST(RutinasSoporte, ElPrimerTelefono)
{
    DatosGenerales.PAIS.clear();
    const struct
    {
        const char *texto, *esperado;
    } casos[] = {
        {"4555-1234 / 4666-9999", "45551234"},
        {"(011) 4555 1234\\4666-9999", "01145551234"},
        {"4666-9999", "46669999"},
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PrimerTelefono(QLatin1String(c.texto)), QLatin1String(c.esperado)) << c.texto;
}

TEST(RutinasSoporte, LaCarpetaTerminaEnSuSeparador)
{
    EXPECT_EQ(ControloPath(QStringLiteral(" /datos/bancos ")), QStringLiteral("/datos/bancos/"));
    EXPECT_EQ(ControloPath(QStringLiteral("/datos/bancos/")), QStringLiteral("/datos/bancos/"));
    EXPECT_EQ(ControloPath(QStringLiteral("   ")), QString());
    // A file path (DataNet's) is only trimmed.
    EXPECT_EQ(ControloPath(QStringLiteral(" /datos/DataNet.txt "), true),
              QStringLiteral("/datos/DataNet.txt"));
}

TEST(RutinasSoporte, UnCodigoQueNoCabeNoSeCorta)
{
    EXPECT_EQ(Ceros(QStringLiteral(" 42 "), 5), QStringLiteral("00042"));
    EXPECT_EQ(Ceros(QStringLiteral("12345"), 5), QStringLiteral("12345"));
    EXPECT_EQ(Ceros(QString(), 3), QStringLiteral("000"));
    EXPECT_FALSE(Ceros(QStringLiteral("123456"), 5).has_value());
}

} // namespace
