// Check digits of tax identifiers and gross-income numbers and the print form of Brazilian
// identifiers.

#include "DialogosDePrueba.h"
#include "EmpresaDePrueba.h"
#include "RutinasDorselIdentificadores.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelIdentificadores.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;
using RutinasDorsel::CalculoDigitoRuc;
using RutinasDorsel::CalculoDigitoVerificador;
using RutinasSarvel::ValidoDigitoCuit;
using RutinasSarvel::ValidoNumeroIIBB;

// The identifier and gross-income checks share this text and differ only in the title, so a change
// of wording must reach both.
const QString kAdvertencia =
    QStringLiteral("Dígito Verificador Incorrecto.\n\nSi debe informar al fisco mediante soportes "
                   "magnéticos y el digito verificador\nno es correcto la información enviada "
                   "será rechazada.");

// The literals hold accented letters in UTF-8, which a Latin-1 conversion would turn into pairs of
// wrong characters.
QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

TEST(ValidoDigitoCuit, ValidIdentifiersPassWithAndWithoutSeparators)
{
    DialogosDePrueba dialogos;
    // The ten leading digits, weighted 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, add up to 148; the remainder
    // by 11 is 5 and the digit is 11 - 5 = 6. An empty country is checked like "A".
    for (const char *id : {"20-12345678-6", "20123456786", " 20.12345678/6 "})
        for (const char *pais : {"", "A"})
            EXPECT_EQ(ValidoDigitoCuit(s(id), s(pais)), 1) << id << " '" << pais << "'";
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST(ValidoDigitoCuit, AWrongDigitWarnsAndTheUserDecides)
{
    DialogosDePrueba dialogos;
    // One prepared answer serves one question, so the second call below finds none and takes the
    // default.
    dialogos.respondo(Respuesta::Aceptar);
    EXPECT_EQ(ValidoDigitoCuit(s("20-12345678-5"), QString()), 1);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje &m = dialogos.mostrados().first();
    EXPECT_EQ(m.texto, kAdvertencia);
    EXPECT_EQ(m.titulo, s("Número de C.U.I.T."));
    EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
    EXPECT_EQ(m.botones, Dialogos::Botones::AceptarCancelar);
    EXPECT_EQ(m.porDefecto, Respuesta::Cancelar);
    // Left to the default button, the answer is Cancel.
    EXPECT_EQ(ValidoDigitoCuit(s("20-12345678-5"), QString()), 2);
}

TEST(ValidoDigitoCuit, ARemainderOfOneIsNeverAccepted)
{
    // 2012345676 weighs 144, remainder 1: it would need the digit 10.
    DialogosDePrueba dialogos;
    // No final digit can satisfy this number, so all ten are refused, each after its own question
    // left at Cancel.
    for (int ultimo = 0; ultimo <= 9; ++ultimo)
        EXPECT_EQ(ValidoDigitoCuit(s("20-12345676-") + QString::number(ultimo), QString()), 2)
            << ultimo;
    EXPECT_EQ(dialogos.mostrados().size(), 10);
}

TEST(ValidoDigitoCuit, EmptyOrUncheckedCountriesPassSilently)
{
    DialogosDePrueba dialogos;
    EXPECT_EQ(ValidoDigitoCuit(QString(), QString()), 1);
    EXPECT_EQ(ValidoDigitoCuit(s("   "), QString()), 1);
    // The identifier has a wrong digit on purpose: a right one would pass whether or not the
    // country was checked.
    for (const char *pais : {"C", "B", "Z", "U"})
        EXPECT_EQ(ValidoDigitoCuit(s("20-12345678-5"), s(pais)), 1) << pais;
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST(ValidoDigitoCuit, ParaguayChecksTheRuc)
{
    DialogosDePrueba dialogos;
    EXPECT_EQ(ValidoDigitoCuit(s("80012345-0"), s("P")), 1);
    // A single character leaves no number in front of the check digit, and it passes without a
    // question.
    EXPECT_EQ(ValidoDigitoCuit(s("5"), s("P")), 1);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(ValidoDigitoCuit(s("80012345-1"), s("P")), 2);
    // The country also chooses the title, here that of the RUC.
    EXPECT_EQ(dialogos.titulos(), QStringList{s("Número de R.U.C.")});
}

TEST(CalculoDigitoRuc, ModulusElevenWithCyclingWeights)
{
    // 80012345 weighs 122, remainder 1: digit 0.
    EXPECT_EQ(CalculoDigitoRuc(s("80012345"), 11), s("0"));
    // Weights 2, 3, 4 and again 2, 3 from the right: 14, remainder 3.
    EXPECT_EQ(CalculoDigitoRuc(s("11111"), 4), s("8"));
    // Remainder 0 gives 0 too.
    EXPECT_EQ(CalculoDigitoRuc(s("0"), 11), s("0"));
    // A letter counts as the digits of its code once upper-cased: A is 65, digit 5.
    EXPECT_EQ(CalculoDigitoRuc(s("A"), 11), s("5"));
    // Without the upper-casing, "a" would count as 97, weigh 7 x 2 + 9 x 3 = 41 and give 3 instead
    // of 5.
    EXPECT_EQ(CalculoDigitoRuc(s("a"), 11), s("5"));
    // Letters are expanded before weighting, so "1A" becomes 165: 5 x 2 + 6 x 3 + 1 x 4 = 32,
    // remainder 10, digit 1.
    EXPECT_EQ(CalculoDigitoRuc(s("1A"), 11), CalculoDigitoRuc(s("165"), 11));
}

TEST(ValidoNumeroIIBB, MultilateralNumbersAreChecked)
{
    DialogosDePrueba dialogos;
    // Digits 4 to 9 weigh 85, remainder 8: the digit is 3.
    EXPECT_EQ(ValidoNumeroIIBB(s("C"), s("901-123456-3"), s("1"), QString()), 1);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(ValidoNumeroIIBB(s("C"), s("901-123456-7"), s("1"), QString()), 2);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, kAdvertencia);
    EXPECT_EQ(dialogos.mostrados().first().titulo, s("Número de IIBB"));
    // Remainder 0 asks for 11, written 1; remainder 1 for 10, written 0.
    dialogos.olvido();
    EXPECT_EQ(ValidoNumeroIIBB(s("P"), s("9000000001"), s("1"), QString()), 1);
    EXPECT_EQ(ValidoNumeroIIBB(s("P"), s("9001000000"), s("1"), QString()), 1);
    // Other lengths are checked only under the multilateral agreement.
    EXPECT_EQ(ValidoNumeroIIBB(s("C"), s("90112345677"), s("1"), QString()), 1);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // With "2" as the third argument the eleven-digit number is checked: ending in 3 it passes,
    // and ending in 7 it asks.
    EXPECT_EQ(ValidoNumeroIIBB(s("C"), s("90112345673"), s("2"), QString()), 1);
    EXPECT_EQ(ValidoNumeroIIBB(s("C"), s("90112345677"), s("2"), QString()), 2);
    EXPECT_EQ(dialogos.mostrados().size(), 1);
}

TEST(ValidoNumeroIIBB, OtherNumbersSidesAndCountriesAreNotChecked)
{
    DialogosDePrueba dialogos;
    EXPECT_EQ(ValidoNumeroIIBB(s("C"), s("123-456789-0"), s("2"), QString()), 1);
    // The number carries the wrong digit 7 in this line and the next two, so a result of 1 shows
    // that the check was skipped, and the 2 for country "A" that it ran.
    EXPECT_EQ(ValidoNumeroIIBB(s("X"), s("901-123456-7"), s("1"), QString()), 1);
    EXPECT_EQ(ValidoNumeroIIBB(s("C"), s("901-123456-7"), s("1"), s("P")), 1);
    EXPECT_EQ(ValidoNumeroIIBB(s("C"), s("901-123456-7"), s("1"), s("A")), 2);
    EXPECT_EQ(dialogos.mostrados().size(), 1);
}

TEST(ValidoNumeroIIBB, AMissingNumberIsQuestionedOnlyForRegisteredForms)
{
    DialogosDePrueba dialogos;
    for (const char *forma : {"N", "0", ""})
        EXPECT_EQ(ValidoNumeroIIBB(s("C"), s("  "), s(forma), QString()), 1) << forma;
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    for (const char *forma : {"1", "2", "3", "4"}) {
        // Clearing the record on each turn lets the count of one message hold for every form.
        dialogos.olvido();
        dialogos.respondo(Respuesta::Aceptar);
        EXPECT_EQ(ValidoNumeroIIBB(s("P"), QString(), s(forma), QString()), 1) << forma;
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const Dialogos::Mensaje &m = dialogos.mostrados().first();
        EXPECT_EQ(m.texto,
                  s("No se ha ingresado el Número de IIBB.\n\nSi debe informar al fisco mediante "
                    "soportes magnéticos y el Número de IIBB\nno es correcto la información "
                    "enviada será rechazada."));
        EXPECT_EQ(m.titulo, s("Número de IIBB"));
        EXPECT_EQ(m.porDefecto, Respuesta::Cancelar);
    }
    // No answer is prepared for this call, so the default Cancel decides and the missing number is
    // refused.
    EXPECT_EQ(ValidoNumeroIIBB(s("C"), QString(), s("2"), QString()), 2);
}

TEST(CalculoDigitoVerificador, ModulusTenWeightsOneAndThree)
{
    // The weights alternate with 3 on the last digit. This number adds up to 89, and the digit is
    // what is lacking to reach 90.
    EXPECT_EQ(CalculoDigitoVerificador(s("400638133393")), s("1"));
    EXPECT_EQ(CalculoDigitoVerificador(s(" 590123412345 ")), s("7"));
    // A sum ending in 0 gives 0, not 10.
    EXPECT_EQ(CalculoDigitoVerificador(s("55")), s("0"));
    EXPECT_EQ(CalculoDigitoVerificador(QString()), s("0"));
}

TEST(DejoSoloDigitos, DigitsAndInParaguayLetters)
{
    EXPECT_EQ(RutinasGenerales::DejoSoloDigitos(s("20-12345678-9"), QString()), s("20123456789"));
    EXPECT_EQ(RutinasGenerales::DejoSoloDigitos(s("80012345-a"), QString()), s("80012345"));
    EXPECT_EQ(RutinasGenerales::DejoSoloDigitos(s("80012345-a"), s("P")), s("80012345a"));
    // Only unaccented letters are kept for Paraguay: "Ñ" is dropped and "Z" stays.
    EXPECT_EQ(RutinasGenerales::DejoSoloDigitos(s("Ñ1-Z"), s("P")), s("1Z"));
}

class FormateoCuit : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure inside the base SetUp returns only from that function, so
        // without this test the rows would be written with no usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Document types: 80 company identifier, 96 individual identifier, 99 another class.
        tipo(QStringLiteral("80"), QLatin1Char('C'));
        tipo(QStringLiteral("96"), QLatin1Char('P'));
        tipo(QStringLiteral("99"), QLatin1Char('2'));
    }

    static void tipo(const QString &codigo, QChar clase)
    {
        // The class is the character right after a description padded to 20, so the padding must
        // stay exact for it to be read from its place.
        RutinasPemrin::GraboFuncionTablas(
            QStringLiteral("SI211") + codigo,
            QString(QStringLiteral("TIPO ") + codigo).leftJustified(20) + clase);
    }
};

TEST_P(FormateoCuit, TheDocumentClassChoosesTheMask)
{
    using RutinasDorsel::FormateoCuit;
    // The row's class decides, not the length of the number: C gives the company mask, P the
    // individual one, and the last class leaves the digits bare.
    EXPECT_EQ(FormateoCuit(s("12345678000195"), s("80")), s("12.345.678/0001-95"));
    EXPECT_EQ(FormateoCuit(s("12345678909"), s("96")), s("123.456.789-09"));
    EXPECT_EQ(FormateoCuit(s("12345678909"), s("99")), s("12345678909"));
    // A type without a row counts as a company identifier.
    EXPECT_EQ(FormateoCuit(s("12345678000195 "), s("77")), s("12.345.678/0001-95"));
}

TEST_P(FormateoCuit, MasksFillFromTheRight)
{
    using RutinasDorsel::FormateoCuit;
    // Eleven digits in the fourteen-place mask take their groups from the end, 09, 6789, 345 and
    // 12, and the separator with nothing before it is left out.
    EXPECT_EQ(FormateoCuit(s("12345678909"), s("80")), s("12.345/6789-09"));
    // Digits beyond the mask are kept, joined to the first group: 99 stays in front of 123.
    EXPECT_EQ(FormateoCuit(s("9912345678909"), s("96")), s("99123.456.789-09"));
    EXPECT_EQ(FormateoCuit(QString(), s("96")), QString());
}

TMOX_MOTORES_DE_PRUEBA(FormateoCuit);

} // namespace
