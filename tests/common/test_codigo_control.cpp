// The control code of Bolivian invoices and its parts: Verhoeff digits, RC4 and base 64.

#include "ImpresionQt.h"
#include "RutinasGeneralesCodigoControl.h"

#include <gtest/gtest.h>

namespace {

using RutinasGenerales::CifroRC4;
using RutinasGenerales::CifroRC4Guiones;
using RutinasGenerales::ConviertoBase64;
using RutinasGenerales::DigitoVerhoeff;

// The worked example published with version 7 of the authority's algorithm.
const QString kAutorizacion = QStringLiteral("29040011007");
const QString kLlave = QStringLiteral("9rCB7Sv4X29d)5k7N%3ab89p-3(5[A");
const QString kCodigoDelEjemplo = QStringLiteral("6A-DC-53-05-14");

QString codigo(const QString &numero, const QString &nit, double total, double cotizacion = 1,
               const char *monedaComprobante = "L", const char *monedaImpresion = "L",
               const QString &llave = kLlave)
{
    RutinasGenerales::DecimalesEmpresa decimales;
    decimales.DecimalImporte = 2;
    return RutinasGenerales::GeneroCodigoControl(
        kAutorizacion, numero, nit, QStringLiteral("20070702"), total, cotizacion,
        QString::fromLatin1(monedaComprobante), QString::fromLatin1(monedaImpresion), llave,
        decimales);
}

TEST(CodigoControl, ReproducesThePublishedExample)
{
    EXPECT_EQ(codigo(QStringLiteral("1503"), QStringLiteral("4189179011"), 2500),
              kCodigoDelEjemplo);
    // The voucher number's branch zeros and separators do not count.
    EXPECT_EQ(codigo(QStringLiteral("0000-00001503"), QStringLiteral("4189179011"), 2500),
              kCodigoDelEjemplo);
}

TEST(CodigoControl, TheAmountIsTheTotalInThePrintingCurrencyAsAWholeNumber)
{
    const QString numero = QStringLiteral("1503");
    const QString nit = QStringLiteral("4189179011");
    EXPECT_EQ(codigo(numero, nit, 2500.49), kCodigoDelEjemplo);
    EXPECT_NE(codigo(numero, nit, 2500.50), kCodigoDelEjemplo);
    EXPECT_EQ(codigo(numero, nit, 2500.50), codigo(numero, nit, 2501));
    // Foreign-currency voucher printed in local currency: the total times the rate.
    EXPECT_EQ(codigo(numero, nit, 250, 10, "E", "L"), kCodigoDelEjemplo);
    // Local-currency voucher printed in foreign currency: the total divided by the rate.
    EXPECT_EQ(codigo(numero, nit, 25000, 10, "L", "E"), kCodigoDelEjemplo);
    // Foreign-currency voucher printed in foreign currency: the total as passed.
    EXPECT_EQ(codigo(numero, nit, 2500, 10, "E", "E"), kCodigoDelEjemplo);
    // No rate to divide by: the amount is 0.
    EXPECT_EQ(codigo(numero, nit, 25000, 0, "L", "E"), codigo(numero, nit, 0));
}

TEST(CodigoControl, ABuyerWithoutTaxIdCountsAsZero)
{
    const QString numero = QStringLiteral("1503");
    EXPECT_EQ(codigo(numero, QString(), 2500), codigo(numero, QStringLiteral("0"), 2500));
    EXPECT_EQ(codigo(numero, QStringLiteral("S/N"), 2500), codigo(numero, QString(), 2500));
    EXPECT_NE(codigo(numero, QString(), 2500), kCodigoDelEjemplo);
}

TEST(CodigoControl, NoDosageKeyNoCode)
{
    EXPECT_EQ(
        codigo(QStringLiteral("1503"), QStringLiteral("4189179011"), 2500, 1, "L", "L", QString()),
        QString());
    EXPECT_EQ(codigo(QStringLiteral("1503"), QStringLiteral("4189179011"), 2500, 1, "L", "L",
                     QStringLiteral("   ")),
              QString());
}

TEST(Verhoeff, PublishedCheckDigits)
{
    EXPECT_EQ(DigitoVerhoeff(QStringLiteral("236")), QStringLiteral("3"));
    // The steps of the published control-code example: 1503 becomes 150312, and the sum of the
    // four data gets the control digits 71621.
    EXPECT_EQ(DigitoVerhoeff(QStringLiteral("1503")), QStringLiteral("1"));
    EXPECT_EQ(DigitoVerhoeff(QStringLiteral("15031")), QStringLiteral("2"));
    QString suma = QStringLiteral("420925371702");
    for (int i = 0; i < 5; ++i)
        suma += DigitoVerhoeff(suma);
    EXPECT_EQ(suma.right(5), QStringLiteral("71621"));
}

TEST(RC4, PublishedVectorsInUppercaseHexPairs)
{
    // A byte below 16 keeps its leading zero: 0A.
    EXPECT_EQ(CifroRC4(QStringLiteral("Plaintext"), QStringLiteral("Key")),
              QStringLiteral("BBF316E8D940AF0AD3"));
    EXPECT_EQ(CifroRC4Guiones(QStringLiteral("Plaintext"), QStringLiteral("Key")),
              QStringLiteral("BB-F3-16-E8-D9-40-AF-0A-D3"));
    EXPECT_EQ(CifroRC4(QStringLiteral("pedia"), QStringLiteral("Wiki")),
              QStringLiteral("1021BF0420"));
    EXPECT_EQ(CifroRC4(QStringLiteral("Attack at dawn"), QStringLiteral("Secret")),
              QStringLiteral("45A01F645FC35B383552544B9BF5"));
}

TEST(RC4, EmptyTextOrKeyGivesNothing)
{
    EXPECT_EQ(CifroRC4(QString(), QStringLiteral("Key")), QString());
    EXPECT_EQ(CifroRC4Guiones(QStringLiteral("Plaintext"), QString()), QString());
}

TEST(Base64, DigitsOfTheAuthoritysAlphabet)
{
    EXPECT_EQ(ConviertoBase64(0), QStringLiteral("0"));
    EXPECT_EQ(ConviertoBase64(63), QStringLiteral("/"));
    EXPECT_EQ(ConviertoBase64(64), QStringLiteral("10"));
    EXPECT_EQ(ConviertoBase64(10 * 64 + 36), QStringLiteral("Aa"));
    EXPECT_EQ(ConviertoBase64(62 * 64 * 64 + 63 * 64 + 35), QStringLiteral("+/Z"));
}

} // namespace
