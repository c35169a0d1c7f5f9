// The withholding certificates of a definitive payment order: the fixed-width pieces of their
// lines, the number text, the copy rules, the income-tax layouts printed to a text file and to a
// PDF read back, the number taken once whether a copy prints or not, and the PDF mailed only when
// the posting says so.

#include "../common/DatosGeneralesDePrueba.h"
#include "AvisoDePago.h"
#include "CertificadosDePrueba.h"
#include "CertificadosRetencion.h"
#include "CorreoDePrueba.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "EstadoOrdenPago.h"
#include "ImpresorasEstacion.h"
#include "PosteoOrdenPago.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasImpresionListado.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace CertificadosDePrueba;

// Checks the small text pieces on their own, without an order or a database. The certificate
// layouts depend on exact columns, so each expectation includes its leading or trailing blanks.
TEST(PiezasDeCertificado, AmountsSignerCentringAndSafeNamesKeepTheirWidths)
{
    // The general data is shared by the tests, so it is cleared before the two decimals are set;
    // the expected amounts below depend on that setting.
    LimpioDatosGenerales();
    DatosGenerales.DecimalImporte = 2;
    // The sign counts inside the width: seven blanks and the nine characters of -1.234,50 make 16.
    // Without a width the amount fills 15 columns, and the trimmed form has no padding. Relleno
    // both cuts and pads, and a negative count of blanks gives an empty text instead of failing.
    EXPECT_EQ(LineasCertificado::Importe(-1234.5, 16), QStringLiteral("       -1.234,50"));
    EXPECT_EQ(LineasCertificado::Importe(0), QStringLiteral("           0,00"));
    EXPECT_EQ(LineasCertificado::ImporteRecortado(50000), QStringLiteral("50.000,00"));
    EXPECT_EQ(LineasCertificado::Relleno(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(LineasCertificado::Relleno(QStringLiteral("ab"), 4), QStringLiteral("ab  "));
    EXPECT_EQ(LineasCertificado::Blancos(-3), QString());

    // A signer of 25 characters is cut to 20 first: 54 + 2.5; halves go to the even number.
    const struct
    {
        // The expected blanks fit 54 plus half the difference between 25 and the length. Length 10
        // gives 61.5 and goes up to 62, while 12 gives 60.5 and goes down to 60, so ordinary
        // rounding of halves would fail here. Juan Perez, with ten letters, is printed after 62
        // blanks in the layouts below.
        int largo, blancos;
    } firmantes[] = {{20, 56}, {10, 62}, {12, 60}, {25, 54}, {0, 66}};
    for (const auto &f : firmantes)
        EXPECT_EQ(LineasCertificado::BlancosFirmante(f.largo), f.blancos) << f.largo;

    const struct
    {
        // Slash, backslash, blank and ñ each become one underscore, while letters, digits, dots
        // and hyphens stay. The names are read as UTF-8 so that ñ is one character; taken byte by
        // byte it would give two underscores and the last case would fail.
        const char *nombre, *seguro;
    } nombres[] = {{"CRG-0000042-20240315-000100000001", "CRG-0000042-20240315-000100000001"},
                   {"CRG-../../etc/x-1", "CRG-.._.._etc_x-1"},
                   {"CP00 42\\ñ-0001", "CP00_42__-0001"}};
    for (const auto &n : nombres)
        EXPECT_EQ(RutinasGenerales::NombreArchivoSeguro(QString::fromUtf8(n.nombre)),
                  QString::fromUtf8(n.seguro));
}

// Checks how the certificate number is written, going through the same routine as the payment
// advice so that both texts agree for one certificate.
TEST(PiezasDeCertificado, TheNumberTextFollowsKindCountryAndMode)
{
    LimpioDatosGenerales();
    const QDate emision(2024, 5, 2);
    const QString numero = QStringLiteral("000100000123");
    const struct
    {
        const char *tipo, *modo, *numero, *texto;
    } casos[] = {
        {"G", "7", "000100000123", "Certificado: 0001-2024-000123"},
        {"I", "C", "000100000123", "Certificado: 0001-2024-000123"},
        {"B", "7", "000100000123", "Certificado: 0001-00000123"},
        {"S", "C", "000100000123", "Certificado: 0001-00000123"},
        {"G", "N", "000100000123", ""},
        {"I", "M", "000100000123", ""},
        {"G", "7", "", ""},
    };
    // The certificates head their number as the payment advice lists it, by the order's mode.
    const auto texto = [&emision](const QString &numero, const QString &tipo, const QString &modo) {
        // The mode is turned into a yes or no by the order's own ModoDefinitivo, so the cases also
        // pin which mode letters count as definitive: 7 and C do, N and M do not.
        EstadoOrdenPago estado;
        estado.ModoProceso = modo;
        return AvisoDePago::NumeroCertificadoEmail(numero, tipo, estado.ModoDefinitivo(), emision);
    };
    for (const auto &c : casos)
        EXPECT_EQ(texto(QString::fromLatin1(c.numero), QString::fromLatin1(c.tipo),
                        QString::fromLatin1(c.modo)),
                  QString::fromLatin1(c.texto))
            << c.tipo << c.modo;
    // Kind G and mode 7 are the same as in the first case above, so the country alone explains the
    // change from a number with the year to the plain eight digits.
    DatosGenerales.PAIS = QStringLiteral("R");
    EXPECT_EQ(texto(numero, QStringLiteral("G"), QStringLiteral("7")),
              QStringLiteral("Certificado: 0001-00000123"))
        << "outside Argentina the income tax has no year in its number";
    // The country set above would otherwise remain in the shared data for whatever test runs next.
    LimpioDatosGenerales();
}

// Checks how many lines a copy takes in the file for each rule, with copies shorter than, equal to
// or longer than the 36 lines that the totals are built on.
TEST(PiezasDeCertificado, EachRuleCompletesTheCopyToItsLength)
{
    QTemporaryDir dir;
    const struct
    {
        // Relleno fills up to 36 and leaves a longer copy as it is, so 40 stays 40.
        // RellenoMultiplo goes up to the next multiple, so 40 becomes 72 and an exact 36 gains
        // nothing. Pagina also ends on whole pages: 10 gives 36 and 40 gives 72.
        ReglaCopia regla;
        int lineas, total;
    } casos[] = {{ReglaCopia::Relleno, 10, 36},         {ReglaCopia::Relleno, 40, 40},
                 {ReglaCopia::RellenoMultiplo, 40, 72}, {ReglaCopia::RellenoMultiplo, 36, 36},
                 {ReglaCopia::Pagina, 10, 36},          {ReglaCopia::Pagina, 40, 72}};
    for (const auto &c : casos) {
        // Each case writes the same file name through a new record, so opening the listing has to
        // start the file afresh; lines left from the case before would break the totals.
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = dir.filePath(QStringLiteral("copia.txt"));
        RutinasImpresion::AbroListado(r);
        RutinasImpresion::ImprimoEncabezado(r);
        // The writer works on a listing that is already open and has its heading done. It receives
        // 0 as its second argument, and the expected totals still come in steps of 36.
        EscritorCertificado e(r, 0);
        e.EmpiezoCopia(c.regla);
        for (int i = 0; i < c.lineas; ++i)
            ASSERT_TRUE(e.Linea(QStringLiteral("x")));
        // The rule given at the start of the copy is given again at its end, where the missing
        // lines are added. The listing is closed before the file is read, so that everything
        // written is there to count.
        ASSERT_TRUE(e.TerminoCopia(c.regla));
        RutinasImpresion::CierroListado(r);
        EXPECT_EQ(lineasDeArchivo(dir.filePath(QStringLiteral("copia.txt"))).size(), c.total)
            << static_cast<int>(c.regla) << " " << c.lineas;
    }
}

// The lines of the standard income-tax certificate of the fixture order, as the file keeps them.
const QStringList kCertificadoEstandar = {
    QStringLiteral("Ferreteria Sur                                  Certificado: 0001-2024-000001"),
    QStringLiteral("Av. Mitre 123                                 Orden de Pago: 0001-00000077"),
    QStringLiteral("1870 - Avellaneda                                Tel: 4222-1111"),
    QStringLiteral("Buenos Aires                                Nro. C.U.I.T.: 30-12345678-9"),
    QString(),
    QStringLiteral("Retencion del Impuesto a las ganancias sobre el pago realizado el 15/03/2024"),
    QStringLiteral("en concepto de Honorarios Regimen 116         determinado sobre un importe"),
    QStringLiteral("de Pesos 50.000,00 (R.G. 2784)."),
    QStringLiteral("Esta retencion del mes de MARZO sera informada en la declaracion jurada"),
    QStringLiteral("correspondiente al mes de MARZO de 2024."),
    QString(),
    QStringLiteral("              Apellido y Nombre"),
    QStringLiteral("              o Razon Social     : Proveedor Uno SA"),
    QString(),
    QStringLiteral("              Domicilio          : Calle 1 100"),
    QStringLiteral("                                   1878 Quilmes"),
    QStringLiteral("                                   Buenos Aires"),
    QStringLiteral("              Numero C.U.I.T.    : 30-99999999-1"),
    QString(),
    QStringLiteral("Pagos anteriores acum.:           0,00"),
    QStringLiteral("Este pago             :      50.000,00"),
    QStringLiteral("Importe no imponible  :      10.000,00"),
    QStringLiteral("                       ----------------"),
    QStringLiteral("Base Imponible        :      40.000,00"),
    QStringLiteral("Tasa segun Escala"),
    QStringLiteral("Importe determinado   :       2.400,00"),
    QStringLiteral("Retenciones ant. acum.:           0,00"),
    QStringLiteral("                       ----------------"),
    QStringLiteral("Importe retenido      :       2.400,00"),
    QStringLiteral("                       ----------------"),
    QString(),
    QStringLiteral(
        "                                    POR Ferreteria Sur ........................"),
    QStringLiteral("                                                              Juan Perez"),
};

// Prints two copies of the standard layout under two configured lengths and compares the whole
// file, so a line added, lost or moved in either copy shows up.
TEST_P(CertificadosPrueba, TheStandardIncomeTaxCertificatePrintsEveryCopyFilledToItsLength)
{
    // The second length is shorter than a copy: no empty line is added.
    for (const int largo : {36, 20}) {
        SCOPED_TRACE(largo);
        DatosGenerales.OpCarta = static_cast<qint16>(largo);
        // A new object is made for each length, and its TomoNumeros takes a new number. That is
        // why the second pass expects 000100000002 although the order is the same.
        CertificadosOrdenPago certificados(orden(), copias(2));
        ASSERT_TRUE(certificados.TomoNumeros());
        EXPECT_EQ(certificados.numeros().ganancias,
                  largo == 36 ? QStringLiteral("000100000001") : QStringLiteral("000100000002"));
        // The answer is queued before printing because Imprimo asks its question while it runs.
        // One question covers both copies, so the two passes add up to the two questions checked
        // at the end.
        dialogos.respondo(Dialogos::Respuesta::Si);
        certificados.Imprimo(archivo());
        QStringList copia = kCertificadoEstandar;
        // The template has number 1 in its heading, so just that line changes for the second pass.
        // The change is made on a copy of the list, which leaves the constant as the other tests
        // need it.
        copia[0].replace(QStringLiteral("000001"),
                         largo == 36 ? QStringLiteral("000001") : QStringLiteral("000002"));
        // The template has 33 lines: a length of 36 adds three empty ones to each copy, and a
        // length of 20 adds none and cuts nothing.
        while (copia.size() < largo)
            copia << QString();
        EXPECT_EQ(impreso(), copia + copia);
    }
    EXPECT_EQ(preguntas(), 2);
}

// Keeps apart two decisions: whether a certificate takes a number, which depends on the order, and
// whether it prints, which depends on the copies asked for.
TEST_P(CertificadosPrueba, ANumberIsTakenOnlyForAWithholdingAndCopiesZeroPrintNothing)
{
    {
        // With zero copies the number is still taken, but no output is requested, no file appears
        // and no question is asked. No answer is queued here, because none should be needed.
        CertificadosOrdenPago certificados(orden(), copias(0));
        ASSERT_TRUE(certificados.TomoNumeros());
        EXPECT_EQ(certificados.numeros().ganancias, QStringLiteral("000100000001"));
        EXPECT_FALSE(certificados.PideSalida());
        certificados.Imprimo(archivo());
        EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("certificado.txt"))));
        EXPECT_EQ(preguntas(), 0);
    }
    // Each call builds its own object, so a number held by an earlier one cannot hide the result.
    // TomoNumeros is expected to succeed even when there is nothing to number: an empty number is
    // a normal outcome, not an error.
    const auto sinNumero = [this](const QString &regimen) {
        CertificadosRetencion::Orden o = orden();
        o.CodRetGan = regimen;
        CertificadosOrdenPago certificados(o, copias(1));
        EXPECT_TRUE(certificados.TomoNumeros());
        return certificados.numeros().ganancias;
    };
    m_estado.Retenciones.RetencionGanancias = 0;
    EXPECT_EQ(sinNumero(QStringLiteral("116")), QString()) << "nothing withheld";
    // Each condition is put back before the next one is broken, so every empty number has a single
    // cause. Here the amount returns and the blank regime is what prevents the number.
    m_estado.Retenciones.RetencionGanancias = 2400;
    EXPECT_EQ(sinNumero(QStringLiteral(" ")), QString()) << "no regime";
    m_estado.Proveedor = EstadoOrdenPago::kOcasional;
    EXPECT_EQ(sinNumero(QStringLiteral("116")), QString()) << "occasional party";
    m_estado.Proveedor = QStringLiteral("0000042");
    m_estado.ModoProceso = QStringLiteral("N");
    EXPECT_EQ(sinNumero(QStringLiteral("116")), QString()) << "transitory order";
    // With the definitive mode back, the order gets number 2, which also shows that the four
    // refused orders before it used up none.
    m_estado.ModoProceso = QStringLiteral("7");
    // The number left by the first order is not given back: the next one follows it.
    EXPECT_EQ(sinNumero(QStringLiteral("116")), QStringLiteral("000100000002"));
}

// Every certificate the withholdings call for takes its number before any prints: construction
// one per partner with a share and element, every partner of element 0 before element 1, then
// temporary staff, and gross income per slot from its jurisdiction's counter; a number held
// already is kept.
TEST_P(CertificadosPrueba, EveryNumberIsTakenFirstOnePerPartnerElementAndJurisdiction)
{
    // Income tax is set to zero so that it takes no number here, while construction, temporary
    // staff and gross income each have an amount withheld.
    m_estado.Retenciones.RetencionGanancias = 0;
    m_estado.Retencion.proveedor.RETCONSTRU = QStringLiteral("S");
    m_estado.Retencion.proveedor.RETSUS = QStringLiteral("S");
    m_estado.Retencion.ajustes.aplicar2682 = true;
    m_estado.Retenciones.RetencionConstruccion = {120, 250};
    m_estado.Retenciones.RetencionEventual = 30;
    // Gross income is kept in slots. Slot 1 is filled and slot 0 is left alone, so the check can
    // tell a number stored in the right slot from one stored in the first.
    m_estado.Jurisdicciones[1] = QStringLiteral("CF");
    m_estado.CodigosIB[1] = QStringLiteral("001");
    m_estado.Retenciones.RetencionIIBB[1] = 45;
    // Three partners have a share and the fourth has 0. With two construction elements withheld,
    // that calls for six numbers and leaves the fourth partner without one.
    for (const char *socio : {"'0000050',50", "'0000030',30", "'0000020',20", "'0000099',0"})
        ejecuto(QStringLiteral("INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) "
                               "VALUES ('0000042',") +
                QLatin1String(socio) + QLatin1Char(')'));
    // The counters are rows of TABLAS that the numbering finds by key. The last key ends in CF,
    // the jurisdiction set in slot 1, so gross income starts at 1 on its own, whatever
    // construction has taken.
    for (const char *clave : {"SI091CS0001", "SI091CN0001", "SI091CB0001CF"})
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('%1',' ')")
                    .arg(QLatin1String(clave)));
    // Numbers from an earlier attempt are handed to the constructor. TomoNumeros has to leave a
    // filled one alone, or a retry would use up a second number for the same certificate.
    PosteoOrdenPago::Certificados tenidos;
    tenidos.eventual = QStringLiteral("000100000077");
    CertificadosOrdenPago certificados(orden(), copias(0), tenidos);
    ASSERT_TRUE(certificados.TomoNumeros());
    const PosteoOrdenPago::Certificados &n = certificados.numeros();
    QStringList construccion;
    // Both elements of a partner are joined by a slash, so one comparison shows the order: 1 to 3
    // go to the first element of the three partners and 4 to 6 to the second. A partner without
    // numbers shows as a lone slash.
    for (const auto &socio : n.construccion)
        construccion << socio[0] + u'/' + socio[1];
    EXPECT_EQ(construccion.mid(0, 4),
              (QStringList{QStringLiteral("000100000001/000100000004"),
                           QStringLiteral("000100000002/000100000005"),
                           QStringLiteral("000100000003/000100000006"), QStringLiteral("/")}))
        << "the partner with no share gets none";
    EXPECT_EQ(n.eventual, QStringLiteral("000100000077")) << "held from an earlier attempt";
    EXPECT_EQ(n.iibb[1], QStringLiteral("000100000001"));
    // Joining the two texts checks both at once: the result is empty just when neither the income
    // tax nor gross income slot 0 took a number.
    EXPECT_EQ(n.ganancias + n.iibb[0], QString());

    // Without partners, or with the older construction regime, the supplier's own slot.
    ejecuto(QStringLiteral("DELETE FROM PROVPARSOC"));
    // The counter goes on from the six numbers taken above. With the flag set, the supplier takes
    // 7 and 8, one for each element; without it a single number, 9, is taken and the second
    // element stays empty, although both amounts are still withheld.
    for (const bool aplicar : {true, false}) {
        m_estado.Retencion.ajustes.aplicar2682 = aplicar;
        CertificadosOrdenPago otro(orden(), copias(0));
        ASSERT_TRUE(otro.TomoNumeros());
        EXPECT_EQ(otro.numeros().construccion[0][0],
                  aplicar ? QStringLiteral("000100000007") : QStringLiteral("000100000009"));
        EXPECT_EQ(otro.numeros().construccion[0][1],
                  aplicar ? QStringLiteral("000100000008") : QString());
        EXPECT_EQ(otro.numeros().construccion[1][0], QString());
    }
}

// Checks the layout chosen by the installation's name, where each copy has a label that depends on
// its position.
TEST_P(CertificadosPrueba, TheInstallationLayoutLabelsNineCopiesOriginalOrDuplicate)
{
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    CertificadosOrdenPago certificados(orden(), copias(9));
    ASSERT_TRUE(certificados.TomoNumeros());
    dialogos.respondo(Dialogos::Respuesta::Si);
    certificados.Imprimo(archivo());
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 9 * 36);
    for (int copia = 1; copia <= 9; ++copia) {
        // Each copy takes 36 lines of the file, so copy 3 starts at index 72.
        const QStringList c = l.mid((copia - 1) * 36, 36);
        // The label does not simply alternate: copies 1, 3, 5 and 7 are originals, but copy 9 is a
        // duplicate although it is odd.
        const bool original = copia == 1 || copia == 3 || copia == 5 || copia == 7;
        EXPECT_EQ(c[3], QStringLiteral("Ferreteria Sur").leftJustified(53) +
                            (original ? QStringLiteral("ORIGINAL") : QStringLiteral("DUPLICADO")))
            << copia;
        EXPECT_EQ(c[0], QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO A LAS GANANCIAS"));
        EXPECT_EQ(c[22],
                  QStringLiteral("Pagos anteriores acum. excluido de I.V.A.:           0,00"));
        EXPECT_FALSE(c.join(u'\n').contains(QStringLiteral("Certificado:")))
            << "this layout has no number text";
    }
}

// Checks the layout used outside Argentina, above all the rate, which is worked out from the
// withheld amount and the base and so needs a rule for a base of zero.
TEST_P(CertificadosPrueba, ThePeruvianRateOfAZeroBaseIsZero)
{
    DatosGenerales.PAIS = QStringLiteral("R");
    // The exchange sets the new label and returns the old one, which the last line of the test
    // puts back.
    const QString idArgentina = std::exchange(EtiquetaIdTributaria, QStringLiteral("R.U.C."));
    // The rate is the amount withheld over the base: 2.400 over 40.000 is 6,00%. With a base of 0
    // the division has no result, so the rate prints as 0,00% while the 2.400,00 withheld still
    // appears.
    for (const auto &[sujeto, tasa] : {std::pair{40000.0, QStringLiteral("     6,00% ")},
                                       std::pair{0.0, QStringLiteral("     0,00% ")}}) {
        m_estado.Retenciones.SujetoGanancias = sujeto;
        CertificadosOrdenPago certificados(orden(), copias(1));
        ASSERT_TRUE(certificados.TomoNumeros());
        dialogos.respondo(Dialogos::Respuesta::Si);
        certificados.Imprimo(archivo());
        const QStringList l = impreso();
        ASSERT_EQ(l.size(), 36);
        EXPECT_EQ(l[3], QStringLiteral("Buenos Aires").leftJustified(44) +
                            QStringLiteral("R.U.C.: 30-12345678-9"));
        EXPECT_EQ(l[23], QStringLiteral("   Imp.Renta 4ta.Categoria") +
                             LineasCertificado::Importe(sujeto) + tasa +
                             QStringLiteral("        2.400,00"));
        // The last digit is left out because the two passes take numbers 1 and 2. A text with the
        // year would read 0001-2024- at this point and would not match.
        EXPECT_TRUE(l[0].contains(QStringLiteral("Certificado: 0001-0000000")))
            << "no year outside Argentina: " << l[0].toStdString();
    }
    EtiquetaIdTributaria = idArgentina;
}

// Checks the form selected by OpEmi, which prints a regime's description when TABLAS has one and
// its bare code otherwise.
TEST_P(CertificadosPrueba, TheTaxAuthorityFormNamesTheRegimeOrItsCode)
{
    DatosGenerales.OpEmi = QStringLiteral("S");
    // The pass without the row has to come first, because the row stays in the table once
    // inserted. Its key ends in 116, the regime code that the first pass prints as it is.
    for (const bool conFila : {false, true}) {
        if (conFila)
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                   "('SI521116','Honorarios de directores')"));
        CertificadosOrdenPago certificados(orden(), copias(1));
        ASSERT_TRUE(certificados.TomoNumeros());
        dialogos.respondo(Dialogos::Respuesta::Si);
        certificados.Imprimo(archivo());
        const QStringList l = impreso();
        ASSERT_EQ(l.size(), 36);
        EXPECT_EQ(l[0], QString(50, u' ') + QStringLiteral("Certificado: 0001-2024-00000") +
                            (conFila ? u'2' : u'1'));
        EXPECT_EQ(l[20], conFila ? QStringLiteral("    Régimen    : Honorarios de directores")
                                 : QStringLiteral("    Régimen    : 116"));
        EXPECT_EQ(l[22], QStringLiteral("    Monto del Comprobante que origina la retención: "
                                        "      50.000,00"));
        EXPECT_EQ(l[28], QStringLiteral("    Aclaración: Juan Perez"));
    }
    // The last message shown is the question asked after printing, so its title tells the user
    // which certificate is being confirmed.
    EXPECT_EQ(dialogos.mostrados().last().titulo,
              QStringLiteral("Retención Impuesto a las Ganancias"));
}

// Checks the whole text of the value-added-tax certificate and the two conditions for its number.
TEST_P(CertificadosPrueba, TheVatCertificateFollowsTheIncomeTaxOneInTheSameOutput)
{
    m_estado.RetieneIVA = QStringLiteral("1");
    m_estado.Retenciones.RegimenIVA = QStringLiteral("213");
    m_estado.Retenciones.BaseIVA = 10500;
    m_estado.Retenciones.RetencionIVA = 1050;
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091CI0001',' ')"));
    // The first count is for income tax and the second for value-added tax. Income tax has zero
    // copies, so it takes a number but leaves no lines, and the file holds just the other
    // certificate. Both numbers are 000100000001 because each kind has its own counter.
    CertificadosOrdenPago certificados(orden(), copias(0, 1));
    ASSERT_TRUE(certificados.TomoNumeros());
    EXPECT_EQ(certificados.numeros().ganancias, QStringLiteral("000100000001"));
    EXPECT_EQ(certificados.numeros().iva, QStringLiteral("000100000001"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    certificados.Imprimo(archivo());
    // The amount withheld appears twice, in words and in figures, and the two must agree: 1050 is
    // UN MIL CINCUENTA and 1.050,00. The base of 10500 is not printed in this layout.
    QStringList esperado{
        QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO AL VALOR AGREGADO REGIMEN 213"),
        QStringLiteral("      Resolucion Gral. 18/97 - AFIP"),
        QString(),
        QStringLiteral(
            "Ferreteria Sur                               Certificado: 0001-2024-000001"),
        QStringLiteral("Av. Mitre 123"),
        QStringLiteral("1870 - Avellaneda                                 Lugar : Buenos Aires"),
        QStringLiteral("Buenos Aires"),
        QStringLiteral("30-12345678-9                                     Fecha : 15/03/2024"),
        QString(),
        QStringLiteral("Sr(es):  Proveedor Uno SA"),
        QStringLiteral("         Calle 1 100"),
        QStringLiteral("         1878 Quilmes"),
        QStringLiteral("         Buenos Aires"),
        QStringLiteral("         C.U.I.T. Nro. :30-99999999-1"),
        QString(),
        QStringLiteral("Por la presente dejamos constancia de haber RETENIDO a Uds. la suma de"),
        QStringLiteral("Pesos  UN MIL CINCUENTA"),
        QString(),
        QString(),
        QStringLiteral("(1.050,00)."),
        QString(),
        QStringLiteral("LIQUIDACION DE LA RETENCION QUE SE PRACTICA:"),
        QString(),
        QStringLiteral("Fecha de Pago: 15/03/2024"),
        QStringLiteral("Orden de Pago: 0001-00000077"),
        QStringLiteral("Concepto     : Pago de honorarios"),
        QString(),
        QStringLiteral(
            "                                    POR Ferreteria Sur ........................"),
        QStringLiteral("                                                              Juan Perez"),
    };
    // The text has 29 lines, so seven empty ones complete the 36 of the copy.
    while (esperado.size() < 36)
        esperado << QString();
    EXPECT_EQ(impreso(), esperado);
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Retención de I.V.A."));

    // A supplier not subject to it, or nothing withheld: no number.
    for (const auto &[retiene, retenido] :
         {std::pair{QStringLiteral("N"), 1050.0}, std::pair{QStringLiteral("1"), 0.0}}) {
        // Each pair breaks one condition and keeps the other: first a supplier not subject with an
        // amount, then a subject supplier with nothing withheld. Copies are asked for in both, so
        // the missing number does not come from a count of zero.
        m_estado.RetieneIVA = retiene;
        m_estado.Retenciones.RetencionIVA = retenido;
        CertificadosOrdenPago otro(orden(), copias(0, 1));
        ASSERT_TRUE(otro.TomoNumeros());
        EXPECT_EQ(otro.numeros().iva, QString());
    }
}

// Checks the security certificate, whose figures add this payment to what was already paid and
// withheld in the month.
TEST_P(CertificadosPrueba, TheSecurityCertificateShowsTheMonthsAccumulation)
{
    m_estado.Retencion.proveedor.RETSEGUR = QStringLiteral("S");
    m_estado.Retencion.acumulados.PagadoMesSeguridad = 1000;
    m_estado.Retencion.acumulados.RetenidoMesSeguridad = 60;
    // The base covers the whole month, so the line for this payment is the difference: 3.000 less
    // the 1.000 already paid gives 2.000. The tax works the same way: 180 determined less 60
    // withheld before leaves the 120 of this certificate.
    m_estado.Retenciones.BaseSeguridad = 3000;
    m_estado.Retenciones.ImpuestoSeguridad = 180;
    m_estado.Retenciones.RetencionSeguridad = 120;
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091CD0001',' ')"));
    // The third count is the one that governs this certificate; the contributions and cleaning
    // tests use it too.
    CertificadosOrdenPago certificados(orden(), copias(0, 0, 1));
    ASSERT_TRUE(certificados.TomoNumeros());
    EXPECT_EQ(certificados.numeros().seguridad, QStringLiteral("000100000001"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    certificados.Imprimo(archivo());
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[0], QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LOS APORTES Y CONT. CON "
                                   "DESTINO AL S.U.S.S."));
    EXPECT_EQ(l[3], QStringLiteral("Ferreteria Sur                               "
                                   "Certificado: 0001-00000001"))
        << "no year for this kind";
    EXPECT_EQ(l.mid(17, 11),
              (QStringList{QStringLiteral("Fecha de Pago: 15/03/2024   Orden de Pago: "
                                          "0001-00000077   Concepto: S.U.S.S."),
                           QString(), QStringLiteral("Pagos anteriores acum.:       1.000,00"),
                           QStringLiteral("Este pago             :       2.000,00"),
                           QStringLiteral("                       ----------------"),
                           QStringLiteral("Base Imponible        :       3.000,00"),
                           QStringLiteral("Importe determinado   :         180,00"),
                           QStringLiteral("Retenciones ant. acum.:          60,00"),
                           QStringLiteral("                       ----------------"),
                           QStringLiteral("Importe retenido      :         120,00"), QString()}));
    EXPECT_EQ(l[28], QStringLiteral("Son Pesos : CIENTO VEINTE"));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Retención Seguridad"));
    // The amounts stay as they were, so the supplier's own mark is what prevents the number.
    m_estado.Retencion.proveedor.RETSEGUR = QStringLiteral("N");
    CertificadosOrdenPago noSujeto(orden(), copias(0, 0, 1));
    ASSERT_TRUE(noSujeto.TomoNumeros());
    EXPECT_EQ(noSujeto.numeros().seguridad, QString()) << "the supplier is not subject";
}

// Checks the certificate that lists vouchers one by one, including those that must not give a
// line.
TEST_P(CertificadosPrueba, TheContributionsCertificateListsEachVoucherThatBoreThem)
{
    m_estado.Retencion.proveedor.RETSUSS = QStringLiteral("S");
    m_estado.Retencion.ajustes.porcentajeSUSS = 2;
    m_estado.Retenciones.RetencionSUSS = 200;
    // A voucher found in the account, a payment on account and a voucher whose head row is gone.
    for (const auto &[fila, cabeza] : {std::pair{0, "000000000010"}, std::pair{1, "000000000000"},
                                       std::pair{2, "000000000099"}}) {
        // The two grids describe the same voucher on the same row: the code and the number of its
        // head in one, its code and amount in the other. All three rows have the same amount, so
        // the head alone decides which of them is listed.
        m_estado.Comprobantes(fila, 0) = QStringLiteral("FP");
        m_estado.Comprobantes(fila, 2) = QLatin1String(cabeza);
        m_estado.DatosComprobantes(fila, 0) = QStringLiteral("FP");
        m_estado.DatosComprobantes(fila, 16) = QStringLiteral("10000");
    }
    // This is the account row that supplies the letter, the real number and the date of the first
    // voucher. The head of zeros and the one ending in 99 have none, so those two rows are
    // skipped.
    ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "LETRA,NROREAL,FECEMISION) VALUES ('0000042','000000000010','FP',"
                           "'000000000000','FP','A','000100000321','2024-03-01')"));
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091CT0001',' ')"));
    CertificadosOrdenPago certificados(orden(), copias(0, 0, 2));
    ASSERT_TRUE(certificados.TomoNumeros());
    EXPECT_EQ(certificados.numeros().contribuciones, QStringLiteral("000100000001"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    certificados.Imprimo(archivo());
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 72) << "each copy is a page of the certificate's length";
    for (const int inicio : {0, 36}) {
        EXPECT_EQ(l[inicio], QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LAS "
                                            "CONTRIBUCIONES CON DESTINO AL S.U.S.S."));
        EXPECT_EQ(l[inicio + 19], QStringLiteral("Concepto     : S.U.S.S."));
        // The columns touch: the number 0001-00000321 is followed directly by the date 01/03/2024.
        // The 200,00 is the 2 per cent of 10.000,00.
        EXPECT_EQ(l[inicio + 23], QStringLiteral("A 0001-0000032101/03/2024           10.000,00"
                                                 "       2,00               200,00"));
        EXPECT_EQ(l[inicio + 24], QString()) << "the other two rows give no line";
        EXPECT_EQ(l[inicio + 25], QStringLiteral("Son Pesos : DOSCIENTOS"));
    }
}

// Checks the certificate whose base is not stored with the order and has to be derived from the
// amount withheld and the voucher's rate.
TEST_P(CertificadosPrueba, TheCleaningCertificateWorksEachVouchersBaseBackFromItsRate)
{
    m_estado.Retencion.proveedor.RETLIM = QStringLiteral("S");
    m_estado.Retenciones.RetencionLimpieza = 60;
    // A voucher with its rate, one whose supplier voucher has none and one without withholding.
    const struct
    {
        // Each row tests one outcome: 60 at 6 per cent can be listed, 5 at a rate of 0 has no base
        // that could be worked out, and 0 at 6 per cent had nothing withheld.
        const char *cabeza, *retenido;
    } filas[] = {{"000000000010", "60"}, {"000000000011", "5"}, {"000000000012", "0"}};
    for (int i = 0; i < 3; ++i) {
        m_estado.Comprobantes(i, 0) = QStringLiteral("FP");
        m_estado.Comprobantes(i, 2) = QLatin1String(filas[i].cabeza);
        m_estado.DatosComprobantes(i, 0) = QStringLiteral("FP");
        m_estado.DatosComprobantes(i, 15) = QLatin1String(filas[i].retenido);
        // The index completes both the real number and the date, so the first row becomes
        // 000100000321 of 2024-03-01. The rate is 0 for the second row and 6 for the others.
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,NROREAL,"
                               "FECEMISION,RETLIMP,RETLIMPPOR) VALUES ('0000042','%1','FP','A',"
                               "'00010000032%2','2024-03-0%2',%3,%4)")
                    .arg(QLatin1String(filas[i].cabeza), QString::number(i + 1),
                         QLatin1String(filas[i].retenido),
                         i == 1 ? QStringLiteral("0") : QStringLiteral("6")));
    }
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091CL0001',' ')"));
    CertificadosOrdenPago certificados(orden(), copias(0, 0, 1));
    ASSERT_TRUE(certificados.TomoNumeros());
    EXPECT_EQ(certificados.numeros().limpieza, QStringLiteral("000100000001"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    certificados.Imprimo(archivo());
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[1], QStringLiteral("      Resolucion Gral. 1556/03 de la A.F.I.P."));
    // The base is the amount divided by the rate: 60 over 6 per cent gives 1.000,00. The next line
    // is empty, which shows that the other two vouchers were left out.
    EXPECT_EQ(l[23], QStringLiteral("A 0001-0000032101/03/2024            1.000,00"
                                    "       6,00                60,00"));
    EXPECT_EQ(l[24], QString());
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Retención Servicio Limpieza"));
}

// An output that does not go ahead must not undo the numbering, since the number was taken before
// Imprimo was called. No answer is queued, and the count of zero shows that the user was not asked
// whether the printing was right.
TEST_P(CertificadosPrueba, ACancelledOutputPrintsNothingAndKeepsTheNumber)
{
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("09");
    CertificadosOrdenPago certificados(orden(), copias(1));
    ASSERT_TRUE(certificados.TomoNumeros());
    certificados.Imprimo(r);
    EXPECT_EQ(certificados.numeros().ganancias, QStringLiteral("000100000001"));
    EXPECT_EQ(preguntas(), 0);
}

// Follows one certificate through its file name, its contents and its mail. Printing just prepares
// the mail; a separate call to EnvioCorreos sends it, so the caller decides when.
TEST_P(CertificadosPdfPrueba, ThePdfIsNamedSafelyReadsBackAndIsMailedOnlyWhenAsked)
{
    // The supplier code contains a slash and a blank, which would otherwise end up in a path. It
    // appears in the file name as .._00_42, followed by the payment date and the certificate
    // number, so the file stays in the configured folder.
    m_estado.Proveedor = QStringLiteral("../00 42");
    CorreoDePrueba correo;
    CertificadosOrdenPago certificados(orden(), copias(1));
    ASSERT_TRUE(certificados.TomoNumeros());
    // "No" prints the certificate again: a second document and a second mail.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    certificados.Imprimo(pdf());
    EXPECT_EQ(preguntas(), 2);
    const QString archivo = m_carpeta + QStringLiteral("CRG-.._00_42-20240315-000100000001.pdf");
    ASSERT_TRUE(QFile::exists(archivo));
    EXPECT_TRUE(correo.enviados.isEmpty()) << "nothing leaves before the posting is committed";

    // The PDF is compared by the order of its texts, using the same lines as the text file, so
    // both outputs are held to one content.
    EncuentroEnOrden(archivo, kCertificadoEstandar);

    certificados.EnvioCorreos();
    // The certificate was printed twice under the same name, so there are two mails and both
    // attach the same path.
    ASSERT_EQ(correo.enviados.size(), 2);
    for (const Correo::Envio &e : correo.enviados) {
        EXPECT_EQ(e.destinatarios, QStringLiteral("pagos@proveedor.com.ar"));
        EXPECT_EQ(e.asunto, QStringLiteral("Certificado de Retención"));
        EXPECT_EQ(e.adjuntos, QStringList{archivo});
    }
    // A second call finds nothing pending, so a caller that repeats it does not send the mails
    // again.
    certificados.EnvioCorreos();
    EXPECT_EQ(correo.enviados.size(), 2) << "each mail goes once";
}

// Checks the failure path: the user is told on each attempt, can still repeat the printing, and no
// mail is prepared for a file that does not exist.
TEST_P(CertificadosPdfPrueba, APdfNotWrittenIsToldAndNothingIsLeftToMail)
{
    // A folder that is not there: the printer writes no file into it.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDFCarpeta"),
                                             m_dir.filePath(QStringLiteral("no/existe/")));
    CorreoDePrueba correo;
    CertificadosOrdenPago certificados(orden(), copias(1));
    ASSERT_TRUE(certificados.TomoNumeros());
    // The message advises "No" to the question that follows it: the certificate goes again.
    for (const Dialogos::Respuesta r : {Dialogos::Respuesta::Aceptar, Dialogos::Respuesta::No,
                                        Dialogos::Respuesta::Aceptar, Dialogos::Respuesta::Si})
        dialogos.respondo(r);
    certificados.Imprimo(pdf());
    QStringList vistos;
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        vistos << m.texto.section(u'\n', 0, 0);
    const QString noGenerado =
        QStringLiteral("No se pudo generar el archivo CRG-0000042-20240315-000100000001.pdf");
    EXPECT_EQ(vistos, (QStringList{noGenerado, QStringLiteral("Impresión Correcta ?"), noGenerado,
                                   QStringLiteral("Impresión Correcta ?")}));
    certificados.EnvioCorreos();
    EXPECT_TRUE(correo.enviados.isEmpty()) << "no file, no mail";
}

// The TEST_P bodies run only for fixtures that are instantiated, so each of the two has its own
// line here; another fixture with such tests would need one as well.
TMOX_MOTORES_DE_PRUEBA(CertificadosPrueba);
TMOX_MOTORES_DE_PRUEBA(CertificadosPdfPrueba);

} // namespace
