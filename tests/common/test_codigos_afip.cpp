// The tax authority's voucher types, rejection reasons and legend, and the fixed code lists.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "RutinasDorselCodigosAfip.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// The members follow the argument order of TraduzcoComprobanteAfip, with the expected result last.
// Rows are filled by position and each member is a const char *, so reordering them would shift
// the values without a compile error.
struct Traduccion
{
    const char *configurado;
    const char *tipo;
    const char *letra;
    const char *modo;
    const char *clasificacion;
    const char *esperado;
};

TEST(CodigosAfip, TraduceTipoYLetraAlTipoDeLaAutoridad)
{
    // With nothing configured, FC with letter A gives 83, 63, 01 or 81 as modo is T, L, C or F. A
    // configured 01 gives 51 for letter M but nothing for R, whereas 99 comes back as 99 for both
    // R and A. The SP clasificacion turns FP with E from 87 into 84.
    const Traduccion casos[] = {
        {"01", "FC", "M", "", "", "51"}, {"01", "FC", "R", "", "", ""},
        {"03", "NC", "B", "", "", "08"}, {"34", "FC", "E", "", "", ""},
        {"81", "FC", "B", "", "", "82"}, {"99", "FC", "R", "", "", "99"},
        {"99", "FC", "A", "", "", "99"}, {"", "FC", "A", "T", "", "83"},
        {"", "FC", "A", "L", "", "63"},  {"", "FC", "A", "C", "", "01"},
        {"", "FC", "A", "F", "", "81"},  {"", "FC", "C", "F", "", "11"},
        {"", "FO", "Z", "", "", "19"},   {"", "FC", "M", "", "", ""},
        {"", "FP", "E", "", "", "87"},   {"", "FP", "E", "", "SP", "84"},
        {"", "FP", "M", "L", "", "59"},  {"", "DP", "R", "", "SP", "86"},
        {"", "FN", "C", "", "SP", "85"}, {"", "ND", "B", "L", "", "64"},
        {"", "TQ", "B", "", "", "83"},   {"", "TQ", "C", "", "", ""},
        {"", "RF", "M", "", "", "57"},   {"", "RE", "X", "", "", "94"},
        {"", "RE", "R", "", "", "91"},   {"", "DR", "", "", "", "91"},
        {"", "RC", "A", "", "", ""},     {"", "FC", "SP", "", "", ""},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed inputs tell which row failed.
    for (const Traduccion &c : casos)
        EXPECT_EQ(TraduzcoComprobanteAfip(QString::fromLatin1(c.configurado),
                                          QString::fromLatin1(c.tipo), QString::fromLatin1(c.letra),
                                          QString::fromLatin1(c.modo),
                                          QString::fromLatin1(c.clasificacion)),
                  QString::fromLatin1(c.esperado))
            << c.configurado << "/" << c.tipo << "/" << c.letra << "/" << c.modo << "/"
            << c.clasificacion;
}

TEST(CodigosAfip, LasObservacionesDelCompradorPidenLaLeyenda)
{
    // Old text in the slots tells one that was written or blanked from one left alone, such as 57
    // below.
    QStringList etiquetas(70, QStringLiteral("viejo"));
    // With C the block is slots 58 to 61: code, reason and the legend in two halves. Only the
    // leading 09 reaches slot 58; the word after it is dropped.
    CargoLeyendaMotivo(QStringLiteral("09 observado"), QStringLiteral("C"), etiquetas);
    EXPECT_EQ(etiquetas[58], QStringLiteral("09"));
    EXPECT_EQ(
        etiquetas[59],
        QStringLiteral("LA CUIT DEL COMPRADOR NO EXISTE EN EL PADRON UNICO DE CONTRIBUYENTES"));
    EXPECT_EQ(etiquetas[60],
              QStringLiteral("El impuesto discriminado en este comprobante no podrá computarse"));
    EXPECT_EQ(etiquetas[61], QStringLiteral("como crédito fiscal del impuesto al valor agregado."));
    EXPECT_EQ(etiquetas[57], QStringLiteral("viejo"));

    // The list still holds the texts of 09, so this shows that 11 blanks the four slots instead of
    // leaving the former reason in place.
    CargoLeyendaMotivo(QStringLiteral("11"), QStringLiteral("C"), etiquetas);
    for (int i = 58; i <= 61; ++i)
        EXPECT_TRUE(etiquetas[i].isEmpty()) << i;

    QStringList corta; // other callers' slots, in an array that does not reach them yet
    CargoLeyendaMotivo(QStringLiteral("08"), QStringLiteral("P"), corta);
    // With P the block starts at 45, and a size of 49 covers four slots, 45 to 48. The check is
    // fatal because the lines below index the list.
    ASSERT_GE(corta.size(), 49);
    EXPECT_EQ(corta[45], QStringLiteral("08"));
    EXPECT_EQ(corta[46], QStringLiteral("LA CUIT DEL COMPRADOR ES INVALIDA"));
    CargoLeyendaMotivo(QString(), QStringLiteral("P"), corta);
    EXPECT_TRUE(corta[45].isEmpty());
}

TEST(CodigosAfip, LosMotivosLlevanSusComillasYDejanVaciosLosUltimos)
{
    MensajesRechazo m;
    // Filled beforehand, so the entries found empty at the end were blanked by the load and not
    // merely left as constructed.
    m.fill(QStringLiteral("x"));
    CargoMensajesRechazoAfip(m);
    EXPECT_TRUE(m[6].endsWith(QStringLiteral("CLASE \"A\"")));
    EXPECT_TRUE(m[7].endsWith(QStringLiteral("EL CODIGO \"80\"")));
    EXPECT_TRUE(m[13].startsWith(QStringLiteral("LA CUIT INDICADA SE ENCUENTRA COMPRENDIDA")));
    for (int i : {0, 14, 20})
        EXPECT_TRUE(m[i].isEmpty()) << i;
}

TEST(CodigosAfip, LasListasFijasEnSuOrden)
{
    // One combo serves the three lists in turn, so the counts 30, 3 and 15 also prove that a load
    // replaces the former entries.
    ComboMultiColumna combo;
    RutinasSarvel::CargoComboTiposDocumento(combo);
    ASSERT_EQ(combo.ListCount(), 30);
    EXPECT_EQ(combo.List(0), QStringLiteral("80;C.U.I.T."));
    EXPECT_EQ(combo.List(14), QStringLiteral("08;C.I. La Rioja"));
    // Entry 14 is code 08, so without a gap code 16 would be at 22; skipping 15 puts it at 21 and
    // code 24 at 29.
    EXPECT_EQ(combo.List(21), QStringLiteral("16;C.I. Chaco")) << "15 is not used";
    EXPECT_EQ(combo.List(29), QStringLiteral("24;C.I. Tierra del Fuego"));
    EXPECT_EQ(combo.ListIndex(), 0);

    CargoComboTipoExportacion(combo);
    ASSERT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.List(2), QStringLiteral("4;Otros"));
    EXPECT_EQ(combo.Valor(), QStringLiteral("1"));

    CargoComboIncoterms(combo);
    ASSERT_EQ(combo.ListCount(), 15);
    EXPECT_EQ(combo.List(14), QStringLiteral("DDP"));
    EXPECT_EQ(combo.List(combo.ListIndex()), QStringLiteral("FOB"));
}

class CodigoAfipDeComprobante : public EmpresaDePrueba
{
protected:
    void codigo(const QString &codigo, const QString &tipo, const QString &configurado)
    {
        // FUNCION is laid out in fixed columns: 15 characters of padded FACTURAS, two of tipo, 11
        // blanks, then configurado at offset 28. A tipo of another length would shift it.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                ConexionGestion->Comillas(QStringLiteral("SI121") + codigo) + QLatin1Char(',') +
                ConexionGestion->Comillas(QStringLiteral("FACTURAS").leftJustified(15) + tipo +
                                          QString(11, QLatin1Char(' ')) + configurado) +
                QLatin1Char(')'));
    }
};

TEST_P(CodigoAfipDeComprobante, SoloFacturasYNotasArgentinas)
{
    codigo(QStringLiteral("F1"), QStringLiteral("FC"), QStringLiteral("01"));
    // This row carries the same 01 as F1, so its empty result below comes from the type RC.
    codigo(QStringLiteral("R1"), QStringLiteral("RC"), QStringLiteral("01"));
    codigo(QStringLiteral("N1"), QStringLiteral("NC"), QStringLiteral("81"));
    EXPECT_EQ(ObtengoCodigoAFIP(QStringLiteral("F1"), QStringLiteral("B"), QString()),
              QStringLiteral("06"));
    EXPECT_EQ(ObtengoCodigoAFIP(QStringLiteral("F1"), QStringLiteral("B"), QStringLiteral("P")),
              QString());
    EXPECT_EQ(ObtengoCodigoAFIP(QStringLiteral("R1"), QStringLiteral("A"), QString()), QString());
    // Must precede the next two lookups: recorded dialogs add up, and each of those adds one.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    EXPECT_EQ(ObtengoCodigoAFIP(QStringLiteral("N1"), QStringLiteral("C"), QString()), QString());
    EXPECT_EQ(ObtengoCodigoAFIP(QStringLiteral("ZZ"), QStringLiteral("A"), QString()), QString());
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Código de comprobante Inexistente."));
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral("Código de movimiento ZZ Inexistente."));
    EXPECT_EQ(dialogos.titulos(), QStringList(2, QStringLiteral("Código de Comprobante AFIP")));
}

TMOX_MOTORES_DE_PRUEBA(CodigoAfipDeComprobante);

} // namespace
