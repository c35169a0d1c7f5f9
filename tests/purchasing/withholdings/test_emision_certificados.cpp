// Certificates printed again from the withholdings register: the stored numbers, the month's
// running sums rebuilt from its first day, rows grouped by certificate with their signs, the
// register's concept and vouchers, and the window's checks before the output options.

#include "CertificadosDePrueba.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmisionCertificados.h"
#include "ExtremoDelPuerto.h"
#include "FRMCalendario.h"
#include "FRMEmisionCertificados.h"
#include "FRMListadoOPTran.h"
#include "FRMPantalla.h"
#include "FRMSalida.h"
#include "FocoDePrueba.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasFilas.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace CertificadosDePrueba;

// Supplier 0000042 in the master and its withholdings of March 2024.
class EmisionCertificadosPrueba : public CertificadosPrueba
{
protected:
    void SetUp() override
    {
        // The base prepares the connection and the output these tests use. Its skip or fatal
        // failure does not end this function by itself, hence the check that follows.
        CertificadosPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The name given here is the one expected on a certificate when a row has no partner. The
        // province code 01 is also the ending of the TABLAS key inserted next.
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                               "CODPOSTAL,PROVINCIA,CUIT) VALUES ('0000042','Proveedor Uno SA',"
                               "'Calle 1 100','Quilmes','1878','01','30-99999999-1')"));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                               "('SI03101','Buenos Aires')"));
    }
    // Adds one register row for the supplier. The register number and the certificate number
    // (nroReten and carta) are separate, so several rows can share one certificate. Partner and
    // jurisdiction are left unset; tests that need them write them with their own statement.
    void fila(const char *tipo, const char *fecha, const char *nroReten, const char *carta,
              double pagado, double sujeto, double retenido, const char *codCabeza = "FP",
              bool anulada = false, const char *cabeza = "000000000010")
    {
        // The first call fills %1 to %9 in one pass and leaves %10 for the second, which puts in
        // either a quoted date or a bare NULL. The second pass reads the text already filled in,
        // so the values must not contain percent markers.
        ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,CODMOV,"
                               "NROOP,CARTA,CODRET,CONCEPTO,IMPABONADO,IMPSUJRET,IMPRETEN,"
                               "CABEZA,CODCABEZA,FECANULACION) VALUES ('%1','0000042','%2','%3',"
                               "'OP','000100000077','%4','1','Servicios de marzo',%5,%6,%7,"
                               "'%8','%9',%10)")
                    .arg(QLatin1String(tipo), QLatin1String(fecha), QLatin1String(nroReten),
                         QLatin1String(carta), QString::number(pagado), QString::number(sujeto),
                         QString::number(retenido), QLatin1String(cabeza), QLatin1String(codCabeza))
                    .arg(anulada ? QStringLiteral("'2024-03-25'") : QStringLiteral("NULL")));
    }
    // The range starts in the middle of the month on purpose: a row of 5 March is outside it but
    // still inside the month whose sums are rebuilt. The regime "1" is the one fila() writes.
    EmisionCertificados::Pedido pedido(const char *tipo, int copias = 1) const
    {
        EmisionCertificados::Pedido p;
        p.tipo = QLatin1String(tipo);
        p.codRet = QStringLiteral("1");
        p.desde = QDate(2024, 3, 15);
        p.hasta = QDate(2024, 3, 31);
        p.copias = copias;
        return p;
    }
    // Opens the listing before printing on it and returns how many certificates came out. The
    // callback answers false, so the run is not cancelled. The text is then read back with
    // impreso().
    int emito(const EmisionCertificados::Pedido &p)
    {
        RegistroListado r = archivo();
        RutinasImpresion::AbroListado(r);
        return EmisionCertificados::Imprimo(r, p, [] { return false; });
    }
};

TEST_P(EmisionCertificadosPrueba, IncomeTaxKeepsItsNumberAndSumsTheMonthFromItsFirstDay)
{
    // Regime "1", accumulated over the month.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI4911','") +
            QStringLiteral("Honorarios").leftJustified(59) + QStringLiteral("A')"));
    // The counter is read before the run, to be compared with its value afterwards.
    const QString numeracion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091CG0001"));
    // Three rows with three roles: the first is before the start and only feeds the accumulated
    // sums, the second is the one printed, and the third is annulled and must count nowhere.
    fila("G", "2024-03-05", "000100000001", "000100000010", 1000, 1000, 50);
    fila("G", "2024-03-20", "000100000002", "000100000011", 2000, 2000, 120);
    fila("G", "2024-03-21", "000100000003", "000100000012", 9000, 9000, 900, "FP", true);
    ASSERT_EQ(emito(pedido("G")), 1) << "the row before the start only adds to the month";
    const QStringList l = impreso();
    // Every fixed position used below depends on the certificate having its 36 lines, so a
    // different length stops the test here.
    ASSERT_EQ(l.size(), 36);
    // The number comes from the stored 000100000011: its first four digits, the year of the
    // withholding and its last six digits.
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("Certificado: 0001-2024-000011")));
    EXPECT_EQ(l[6],
              QStringLiteral("en concepto de Honorarios Regimen 000         determinado sobre "
                             "un importe"));
    EXPECT_EQ(l[19], QStringLiteral("Pagos anteriores acum.:       1.000,00"));
    EXPECT_EQ(l[20], QStringLiteral("Este pago             :       2.000,00"));
    // The amount determined is the month's total, 50 already withheld plus 120 now. The 900 of the
    // annulled row would make it 1.070,00.
    EXPECT_EQ(l[25], QStringLiteral("Importe determinado   :         170,00"));
    EXPECT_EQ(l[26], QStringLiteral("Retenciones ant. acum.:          50,00"));
    EXPECT_EQ(l[28], QStringLiteral("Importe retenido      :         120,00"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091CG0001")), numeracion)
        << "no number is taken again";
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "a re-emission asks nothing";
}

TEST_P(EmisionCertificadosPrueba, VatRowsOfOneNumberPrintOneCertificateWithTheirSignedTotal)
{
    // A voucher code's sign is read from its TABLAS text. Here the minus is at index 59, the
    // sixtieth character, so the width of the blank text matters.
    QString nota(80, QLatin1Char(' '));
    nota[59] = QLatin1Char('-');
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121NC','") + nota +
            QStringLiteral("')"));
    // The first two rows have different register numbers but the same certificate number 7, which
    // is what joins them. The third has a number of its own and nothing withheld.
    fila("I", "2024-03-20", "000100000001", "000100000007", 1000, 1000, 100);
    fila("I", "2024-03-20", "000100000002", "000100000007", 200, 200, 20, "NC");
    fila("I", "2024-03-20", "000100000003", "000100000008", 500, 500, 0);
    ASSERT_EQ(emito(pedido("I")), 1) << "the row of nothing withheld prints nothing";
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[0], QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO AL VALOR AGREGADO"));
    EXPECT_TRUE(l[3].endsWith(QStringLiteral("Certificado: 0001-2024-000007")));
    // The credit row subtracts: 100 less 20 gives 80. Without the sign it would read 120,00.
    EXPECT_EQ(l[19], QStringLiteral("(80,00)."));
    EXPECT_EQ(l[25], QStringLiteral("Concepto     : Servicios de marzo"));
}

TEST_P(EmisionCertificadosPrueba, InParaguayEachCertificateStartsAPageOfItsOwn)
{
    DatosGenerales.PAIS = QStringLiteral("P");
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Certificados"));
    // An odd and an even number of certificates are both run, each in a listing of its own.
    for (const int certificados : {11, 12}) {
        SCOPED_TRACE(certificados);
        // Rows of the previous pass would add their certificates to this one.
        ejecuto(QStringLiteral("DELETE FROM RETENCIO"));
        for (int i = 1; i <= certificados; ++i) {
            // Eight digits after a four-digit prefix give the twelve of a stored number. Register
            // numbers begin with 0001 and certificate numbers with 0002, so a mix-up of the two
            // would show.
            const QByteArray numero = QByteArray::number(i).rightJustified(8, '0');
            // Each row has its own certificate number, so none are grouped, and withholds ten
            // times its position, which lets every page be recognised by its amount. The temporary
            // arrays live until the call ends, so their pointers hold.
            fila("I", "2024-03-20", QByteArray("0001" + numero).constData(),
                 QByteArray("0002" + numero).constData(), 1000, 1000, 10.0 * i);
        }
        // Inside this loop the flag hides the fixture's impreso() method; the text comes from the
        // PDF instead.
        bool impreso = false;
        const QString texto = ListadoEnPdf(
            carpeta,
            [&](RegistroListado &r) {
                // The callback reports success only when the count returned is the one expected.
                return EmisionCertificados::Imprimo(r, pedido("I"), [] { return false; }) ==
                       certificados;
            },
            impreso);
        EXPECT_TRUE(impreso);
        // pdftotext ends every page with a form feed, the last one too.
        QStringList paginas = texto.split(QLatin1Char('\f'));
        // Splitting at the form feeds leaves an empty piece after the last one, which is not a
        // page and would spoil the count.
        if (!paginas.isEmpty() && paginas.back().trimmed().isEmpty())
            paginas.removeLast();
        ASSERT_EQ(paginas.size(), certificados);
        for (int i = 0; i < certificados; ++i) {
            SCOPED_TRACE(i + 1);
            // One title on each page rules out two certificates sharing a page as well as one
            // running on to a second.
            EXPECT_EQ(paginas[i].count(QStringLiteral("CONSTANCIA DE RETENCION")), 1);
            // The amounts rise in steps of ten, so page 3 must show (30,00). and the order of the
            // certificates is checked too.
            EXPECT_TRUE(paginas[i].contains(QStringLiteral("(%1,00).").arg(10 * (i + 1))));
        }
    }
}

TEST_P(EmisionCertificadosPrueba,
       InParaguayALongContributionsCertificateIsFollowedByTheNextWithNoBlankPage)
{
    DatosGenerales.PAIS = QStringLiteral("P");
    const QString carpeta = definoPdfAutomatico(QStringLiteral("Certificados"));
    // Two certificates of twenty vouchers each: each is longer than the certificate length.
    for (int i = 1; i <= 40; ++i) {
        // The voucher number is the row's position in twelve digits, and the same value goes into
        // the account and the register so that the two match.
        const QByteArray cabeza = QByteArray::number(i).rightJustified(12, '0');
        // Each voucher needs its account row, since one that is not in the account prints no line
        // and the certificate would then not grow long.
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,"
                               "NROREAL,FECEMISION) VALUES ('0000042','%1','FP','A',"
                               "'000100000321','2024-03-01')")
                    .arg(QLatin1String(cabeza)));
        // Rows 1 to 20 share certificate number 4 and rows 21 to 40 share number 5, which gives
        // two certificates of equal length.
        fila("T", "2024-03-20",
             QByteArray("0001" + QByteArray::number(i).rightJustified(8, '0')).constData(),
             i <= 20 ? "000100000004" : "000100000005", 1000, 1000, 20, "FP", false,
             cabeza.constData());
    }
    bool impreso = false;
    const QString texto = ListadoEnPdf(
        carpeta,
        [&](RegistroListado &r) {
            return EmisionCertificados::Imprimo(r, pedido("T"), [] { return false; }) == 2;
        },
        impreso);
    EXPECT_TRUE(impreso);
    QStringList paginas = texto.split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.back().trimmed().isEmpty())
        paginas.removeLast();
    // The second certificate follows on the next page, no blank one between them.
    ASSERT_GE(paginas.size(), 2);
    // The title on page 1 belongs to the first certificate and the one on page 2 to the second. A
    // blank page between them would have no title and fail here.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(paginas[i].count(QStringLiteral("CONSTANCIA DE RETENCION")), 1);
    }
}

TEST_P(EmisionCertificadosPrueba, InParaguayCancelAtTheScreensPageStopEndsTheRun)
{
    DatosGenerales.PAIS = QStringLiteral("P");
    // Different certificate numbers make two certificates, so there is a second page that a run
    // going on after the cancel would show.
    fila("I", "2024-03-20", "000100000001", "000200000001", 1000, 1000, 10);
    fila("I", "2024-03-20", "000100000002", "000200000002", 1000, 1000, 20);
    // The user cancels each showing of the screen: a run that went on would show it again.
    int vistas = 0;
    // The function arms itself again from inside its own handler, before the click, so that a
    // further showing would also be answered and counted instead of leaving the test waiting. The
    // limit of three keeps the arming from going on for ever.
    std::function<void()> cancelo = [&] {
        alMostrarse<FRMPantalla>([&](FRMPantalla *v) {
            if (++vistas < 3)
                cancelo();
            v->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
        });
    };
    cancelo();
    RegistroListado r;
    // The output goes to the screen with a stop after each page, which is where the cancel is
    // given.
    r.Destino = QStringLiteral("P");
    r.PararPorHoja = 1;
    RutinasImpresion::AbroListado(r);
    // The cancelled run reports no certificates, although the first had already been shown.
    EXPECT_EQ(EmisionCertificados::Imprimo(r, pedido("I"), [] { return false; }), 0);
    EXPECT_EQ(vistas, 1) << "the second certificate is not shown";
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(EmisionCertificadosPrueba, ContributionsListTheCertificatesOwnRowsWithTheRegistersConcept)
{
    ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,NROREAL,"
                           "FECEMISION) VALUES ('0000042','000000000010','FP','A','000100000321',"
                           "'2024-03-01')"));
    // Both rows belong to certificate 4, but the second names voucher 99, which has no row in
    // CTAPROCOMP.
    fila("T", "2024-03-20", "000100000001", "000100000004", 10000, 10000, 200);
    fila("T", "2024-03-20", "000100000002", "000100000004", 5000, 5000, 100, "FP", false,
         "000000000099");
    ASSERT_EQ(emito(pedido("T")), 1);
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[0], QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LAS CONTRIBUCIONES CON "
                                   "DESTINO AL SUSS"));
    EXPECT_EQ(l[19], QStringLiteral("Concepto     : Servicios de marzo"));
    // The rate is worked out from the row: 200 over 10.000 is 2,00. The voucher's stored number
    // 000100000321 is printed as 0001-00000321, with its date right after it.
    EXPECT_EQ(l[23], QStringLiteral("A 0001-0000032101/03/2024           10.000,00"
                                    "       2,00               200,00"));
    EXPECT_EQ(l[24], QString()) << "the voucher that is not in the account gives no line";
    // The total in words is 300, that is 200 plus 100: the row whose voucher gives no line still
    // counts in the amount.
    EXPECT_EQ(l[25], QStringLiteral("Son Pesos : TRESCIENTOS"));
}

TEST_P(EmisionCertificadosPrueba, TemporaryStaffKeepsItsTitleAndConceptUnderTheStampTaxInstallation)
{
    // This installation setting must not alter the certificate of kind "N", so the title, the
    // concept and the absence of the stamp tax wording are all checked.
    DatosGenerales.NMOD = QStringLiteral("DUVE");
    fila("N", "2024-03-20", "000100000001", "000100000004", 1000, 1000, 24);
    ASSERT_EQ(emito(pedido("N")), 1);
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[0], QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LAS CONTRIBUCIONES CON "
                                   "DESTINO AL SUSS"));
    EXPECT_TRUE(l.filter(QStringLiteral("SELLOS")).isEmpty());
    EXPECT_TRUE(l.contains(QStringLiteral("Concepto     : Servicios de marzo")));
}

TEST_P(EmisionCertificadosPrueba, GrossIncomeListsEachRowsVoucherAloneAndConstructionItsPartner)
{
    // Regime "01" of "BA" at 3%, per payment; the voucher code's kind is "FP".
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI531BA01','") +
            QString(QStringLiteral("Regimen BA").leftJustified(15) +
                    QStringLiteral("0").leftJustified(10) + QStringLiteral("3.00"))
                .leftJustified(61) +
            QStringLiteral("P')"));
    // The voucher's kind is read after fifteen characters of the text, so the blanks in front are
    // part of the data.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FP','") +
            QString(15, QLatin1Char(' ')) + QStringLiteral("FP')"));
    // The last four digits of each internal number end its printed number, so voucher 10 becomes
    // 0001-00000010 and voucher 11 becomes 0001-00000011. Each line can then be traced to its row.
    for (const char *cabeza : {"000000000010", "000000000011"})
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,NROREAL,"
                               "FECEMISION) VALUES ('0000042','%1','FP','A','00010000%2',"
                               "'2024-03-01')")
                    .arg(QLatin1String(cabeza), QLatin1String(cabeza).right(4)));
    fila("B", "2024-03-20", "000100000001", "000100000005", 1000, 1000, 30);
    // The regime's rate has changed since the second row was withheld at 2,5%.
    fila("B", "2024-03-20", "000100000002", "000100000006", 2000, 2000, 50, "FP", false,
         "000000000011");
    // The rows were inserted with regime "1" and no jurisdiction. Both must match the request
    // below for the rows to be chosen.
    ejecuto(QStringLiteral("UPDATE RETENCIO SET JURISDICCION = 'BA', CODRET = '01'"));
    EmisionCertificados::Pedido p = pedido("B");
    p.jurisdiccion = QStringLiteral("BA");
    p.codRet = QStringLiteral("01");
    // Two rows give two certificates, each with its own voucher, unlike the VAT rows that share a
    // number.
    ASSERT_EQ(emito(p), 2) << "gross-income rows are not grouped";
    const QStringList vouchers = impreso().filter(QStringLiteral("FC   20/03/2024   "));
    // The rate comes from the stored amounts and not from the regime's 3%: 30 over 1.000 is 3,00%
    // and 50 over 2.000 is 2,50%. A certificate printed again therefore agrees with what was
    // withheld at the time.
    EXPECT_EQ(vouchers,
              (QStringList{QStringLiteral("FC   20/03/2024   00001   0001-00000010       1.000,00  "
                                          "3,00%             30,00"),
                           QStringLiteral("FC   20/03/2024   00001   0001-00000011       2.000,00  "
                                          "2,50%             50,00")}));

    // Takes away the text of the earlier listing, so that the 36 lines counted below are those of
    // the new certificate alone.
    QFile::remove(m_dir.filePath(QStringLiteral("certificado.txt")));
    DatosGenerales.RG2682 = QStringLiteral("S");
    // The partner is a supplier with a master row of its own, and the certificate takes the name
    // from there.
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                           "('0000101','Socio Mayor','20-11111111-3')"));
    // Written out in full because fila() does not fill INTEGRANTE, which ties the row to the
    // partner.
    ejecuto(QStringLiteral("INSERT INTO RETENCIO (TIPO,PROVEEDOR,INTEGRANTE,FECRETEN,NRORETEN,"
                           "CODMOV,NROOP,CARTA,CODRET,CONCEPTO,IMPABONADO,IMPSUJRET,IMPRETEN) "
                           "VALUES ('S','0000042','0000101','2024-03-20','000100000009','OP',"
                           "'000100000077','000100000003','I','Obra',10000,10000,120)"));
    // The request still carries regime "1" while the row has "I", so for this kind the regime does
    // not filter the rows.
    ASSERT_EQ(emito(pedido("S")), 1);
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[0], QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LOS APORTES Y CONT. CON "
                                   "DESTINO AL SUSS"));
    EXPECT_EQ(l[9], QStringLiteral("Sr(es):  Socio Mayor"));
    EXPECT_EQ(l[21], QStringLiteral("Importe Retencion    Alicuota"));
    // The rate is again worked out from the row: 120 over 10.000 is 1,20%.
    EXPECT_EQ(l[23], QStringLiteral("           120,00    1,20% (Ingeniería)"));

    // A row that reached the register without its partner is the supplier's own.
    QFile::remove(m_dir.filePath(QStringLiteral("certificado.txt")));
    // Only the partner is cleared. The row stays in the register and must still print, now under
    // the supplier's name.
    ejecuto(QStringLiteral("UPDATE RETENCIO SET INTEGRANTE = NULL WHERE TIPO = 'S'"));
    ASSERT_EQ(emito(pedido("S")), 1);
    // value() gives an empty text when the line is missing, so a short certificate fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(impreso().value(9), QStringLiteral("Sr(es):  Proveedor Uno SA"));
}

TEST_P(EmisionCertificadosPrueba, AccumulatedGrossIncomeShowsTheMonthsBaseWithTheMonthsAmount)
{
    // Regime "01" of "SF" at 3%, accumulated over the month.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI531SF01','") +
            QString(QStringLiteral("Regimen SF").leftJustified(15) +
                    QStringLiteral("0").leftJustified(10) + QStringLiteral("3.00"))
                .leftJustified(61) +
            QStringLiteral("A')"));
    // The row of 5 March gives the earlier payment of 1.000 and the 30 already withheld; the row
    // of 20 March is the certificate printed.
    fila("B", "2024-03-05", "000100000001", "000100000005", 1000, 1000, 30);
    fila("B", "2024-03-20", "000100000002", "000100000006", 2000, 2000, 60);
    ejecuto(QStringLiteral("UPDATE RETENCIO SET JURISDICCION = 'SF', CODRET = '01'"));
    EmisionCertificados::Pedido p = pedido("B");
    p.jurisdiccion = QStringLiteral("SF");
    p.codRet = QStringLiteral("01");
    ASSERT_EQ(emito(p), 1) << "the row before the start only adds to the month";
    const QStringList l = impreso();
    // The month's base is 1.000 plus 2.000, and 3% of it is 90. Taking off the 30 withheld before
    // leaves 60 for this payment, so the lines agree with one another.
    const QStringList esperadas{QStringLiteral("Pagos anteriores acum.:       1.000,00"),
                                QStringLiteral("Este pago             :       2.000,00"),
                                QStringLiteral("Base Imponible        :       3.000,00"),
                                QStringLiteral("Importe determinado   :          90,00"),
                                QStringLiteral("Retenciones ant. acum.:          30,00"),
                                QStringLiteral("Importe retenido      :          60,00")};
    // The lines are looked for anywhere in the certificate, so the test depends on their text and
    // not on their position.
    for (const QString &linea : esperadas)
        EXPECT_TRUE(l.contains(linea)) << linea.toStdString();
}

TEST_P(EmisionCertificadosPrueba, SecurityRebuildsTheMonthsAccumulationAndJoinsTheConcept)
{
    // Outside the range but inside the month: this row supplies the earlier figures and gives no
    // certificate of its own.
    fila("D", "2024-03-05", "000100000001", "000100000002", 1000, 1000, 30);
    fila("D", "2024-03-20", "000100000002", "000100000003", 2000, 2000, 60);
    ASSERT_EQ(emito(pedido("D")), 1);
    const QStringList l = impreso();
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[0], QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LOS APORTES Y CONT. CON "
                                   "DESTINO AL SUSS"));
    // For this kind the number is printed without the year, as the prefix and all eight digits,
    // where income tax shows 0001-2024-000011.
    EXPECT_TRUE(l[3].endsWith(QStringLiteral("Certificado: 0001-00000003")));
    EXPECT_EQ(l[17], QStringLiteral("Fecha de Pago: 20/03/2024   Orden de Pago: 0001-00000077   "
                                    "Concepto: Servicios de marzo"));
    EXPECT_EQ(l[19], QStringLiteral("Pagos anteriores acum.:       1.000,00"));
    EXPECT_EQ(l[20], QStringLiteral("Este pago             :       2.000,00"));
    // The base is the two payments together, 1.000 and 2.000. The 90 determined less the 30
    // withheld before gives the 60 of this certificate.
    EXPECT_EQ(l[22], QStringLiteral("Base Imponible        :       3.000,00"));
    EXPECT_EQ(l[23], QStringLiteral("Importe determinado   :          90,00"));
    EXPECT_EQ(l[24], QStringLiteral("Retenciones ant. acum.:          30,00"));
    EXPECT_EQ(l[26], QStringLiteral("Importe retenido      :          60,00"));
}

TEST_P(EmisionCertificadosPrueba, ZeroCopiesOrNoRowsDiscardTheListing)
{
    fila("D", "2024-03-20", "000100000001", "000100000004", 1000, 1000, 30);
    // The first case has a row to print but asks for zero copies. The second asks for one copy of
    // a kind that has no rows. Both must end the same way.
    for (const auto &[tipo, copias] : {std::pair{"D", 0}, std::pair{"L", 1}}) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(emito(pedido(tipo, copias)), 0);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
        // Blank lines are accepted here; what must not appear is any text of a certificate.
        EXPECT_TRUE(impreso().join(QString()).trimmed().isEmpty());
    }
}

TEST_P(EmisionCertificadosPrueba, TheWindowWantsATypeAndAnIncomeTaxRegimeBeforeTheOutput)
{
    FRMEmisionCertificados ventana;
    // The window is shown because a field of a hidden window cannot take the focus, which is what
    // the test looks at.
    ventana.show();
    auto *tipo = ventana.findChild<ComboMultiColumna *>(QStringLiteral("COMTipo"));
    auto *regimen = ventana.findChild<ComboMultiColumna *>(QStringLiteral("COMCodRetGan"));
    ASSERT_NE(tipo, nullptr);
    ASSERT_NE(regimen, nullptr);
    tipo->setValor(QStringLiteral("G"));
    // Leaves the regime with nothing selected, the one thing missing for an income tax request.
    regimen->setListIndex(-1);
    ventana.Aceptar();
    // The focus may move only once pending events are handled, so it is waited for instead of read
    // at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == regimen; }));
    // The output options are a modal window, so finding none active shows that the check came
    // before them.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no output options were asked";
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Emisión Certificados"));
}

TEST_P(EmisionCertificadosPrueba, TheWindowPrintsTheJurisdictionsTextsAndTierraDelFuegoCompressed)
{
    // A direct printer whose compressed font is ESC SI and whose normal one is DC2.
    definoMatricial();
    // The port is a path in the test's own folder. The printer's record names it, and the other
    // end is read further on to get the exact bytes sent.
    const QString puerto = m_dir.filePath(QStringLiteral("puerto"));
    // The record number 01 matters: the output window's list offers this printer as I01, and it is
    // chosen there by that value.
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"), {});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"), puerto);
    // The values go into the statement as they are, so a text with a single quote would break it.
    const auto tabla = [this](const QString &clave, const QString &funcion) {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('%1','%2')")
                    .arg(clave, funcion));
    };
    tabla(QStringLiteral("SI121FP"), QString(15, QLatin1Char(' ')) + QStringLiteral("FP"));
    // The two jurisdictions differ in what is printed and in the font. Santa Fe shows its title,
    // resolution, agent number and place in the normal font; Tierra del Fuego is compressed, shows
    // its agent number and leaves out the place.
    const struct
    {
        const char *jurisdiccion, *titulo, *agente, *lugar;
        QStringList impresas;
        bool comprimido;
    } casos[] = {
        {"SF",
         "RETENCION ING. BRUTOS SANTA FE",
         "AG-SF-0001",
         "Rosario",
         {QStringLiteral("RETENCION ING. BRUTOS SANTA FE"),
          QStringLiteral("Resolucion General 15/97 API"),
          QStringLiteral("Nro.Agente Retencion:AG-SF-0001")},
         false},
        {"TF",
         "",
         "AG-TF-0009",
         "Ushuaia",
         {QStringLiteral("Nro Insc.Agte.Ret.: AG-TF-0009")},
         true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.jurisdiccion);
        const QString j = QLatin1String(c.jurisdiccion);
        // Regime "1" of the jurisdiction, per payment, with its certificate's texts.
        tabla(QStringLiteral("SI531") + j + QLatin1Char('1'),
              QStringLiteral("Regimen ").leftJustified(15) + QStringLiteral("0").leftJustified(10) +
                  QStringLiteral("3.00").leftJustified(36) + QLatin1Char('P'));
        // One text holds two values: the agent number fills the first 30 characters and the place
        // follows. Without the padding the place would be read from the wrong position.
        tabla(QStringLiteral("SI531") + j + QStringLiteral("12"),
              QString::fromLatin1(c.agente).leftJustified(30) + QLatin1String(c.lugar));
        // The keys share the regime's prefix and differ in the last digit: 12 for agent and place,
        // 13 for the title and 14 for the resolution. As the jurisdiction is part of the key, the
        // second case does not collide with the first.
        tabla(QStringLiteral("SI531") + j + QStringLiteral("13"), QLatin1String(c.titulo));
        tabla(QStringLiteral("SI531") + j + QStringLiteral("14"),
              QStringLiteral("Resolucion General 15/97 API"));
        // Leaves a single row for the jurisdiction under test, since the register is not emptied
        // between cases.
        ejecuto(QStringLiteral("DELETE FROM RETENCIO"));
        fila("B", "2024-03-20", "000100000001", "000100000005", 1000, 1000, 30);
        ejecuto(QStringLiteral("UPDATE RETENCIO SET JURISDICCION = '%1', CODRET = '1'").arg(j));

        FRMEmisionCertificados v;
        v.show();
        v.findChild<ComboMultiColumna *>(QStringLiteral("COMTipo"))->setValor(QStringLiteral("B"));
        v.findChild<ComboMultiColumna *>(QStringLiteral("COMJurisdiccion"))->setValor(j);
        auto *regimen = v.findChild<ComboMultiColumna *>(QStringLiteral("COMCodRetGan"));
        regimen->setValor(QStringLiteral("1"));
        // Confirms that the regime was really selected. Otherwise the window would stop at its own
        // check and the failure would appear later, in the bytes received.
        ASSERT_EQ(regimen->Valor().trimmed(), QStringLiteral("1"));
        v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"))->setValor(QDate(2024, 3, 1));
        v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"))->setValor(QDate(2024, 3, 31));
        // Armed before accepting, because the output options open inside that call and must be
        // answered while it is still running.
        alMostrarse<FRMSalida>([](FRMSalida *s) {
            auto *impresoras = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            impresoras->setCurrentIndex(impresoras->findData(QStringLiteral("I01")));
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        // The reading end is set up before the window prints, so that it can gather what is sent
        // from the first byte.
        ExtremoDelPuerto extremo(puerto);
        v.Aceptar();
        const QByteArray bytes = extremo.recibido();
        // Latin-1 turns each byte into one character, so the printer's control bytes do not
        // disturb the search for the texts.
        const QString texto = QString::fromLatin1(bytes);
        for (const QString &impresa : c.impresas)
            EXPECT_TRUE(texto.contains(impresa)) << impresa.toStdString();
        // The two sides must be equal: the place has to appear in the normal font and has to be
        // absent in the compressed one.
        EXPECT_EQ(texto.contains(QStringLiteral("Lugar : ") + QLatin1String(c.lugar)),
                  !c.comprimido)
            << "the place the jurisdiction's row names";
        // The page begins in the font the whole certificate is in, and the printer is left in it
        // (before its line spacing).
        EXPECT_EQ(bytes.contains("\x1B\x0F"), c.comprimido);
        // The last bytes are the font code followed by the line spacing: 1B 0F 1B 32 when
        // compressed and 12 1B 32 otherwise. On a failure the last eight bytes are shown in
        // hexadecimal.
        const QByteArray fuente = c.comprimido ? QByteArray("\x1B\x0F") : QByteArray("\x12");
        EXPECT_TRUE(bytes.endsWith(QByteArray(fuente + "\x1B\x32")))
            << bytes.right(8).toHex().constData();
    }
}

TEST_P(EmisionCertificadosPrueba, BothSupplierListingWindowsShareTheirDateAndSupplierFields)
{
    // The supplier period supplies the dates that a double click puts in the second window, while
    // the first one uses today's date.
    DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2024, 1, 1);
    DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2024, 12, 31);
    DatosGenerales.EstructuraProveedores = QStringLiteral("17"); // one level of 7 digits
    // Each case keeps a function that builds its window, so the window is created inside the loop,
    // after the settings above are in place and with the earlier one already destroyed.
    const struct Caso
    {
        const char *nombre;
        std::function<std::unique_ptr<QDialog>()> ventana;
        QDate desde, hasta; // what a double click on each date puts
        bool copiaYAvanza;  // a double click on the "to" supplier moves on after copying
    } casos[] = {
        {"Emision", [] { return std::make_unique<FRMEmisionCertificados>(); }, QDate::currentDate(),
         QDate::currentDate(), true},
        {"Transitorias", [] { return std::make_unique<FRMListadoOPTran>(); }, QDate(2024, 1, 1),
         QDate(2024, 12, 31), false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        dialogos.olvido();
        const std::unique_ptr<QDialog> v = caso.ventana();
        // The focus checks below need the window to be active, and the test stops here if it
        // cannot be.
        ASSERT_TRUE(FocoDePrueba::Activa(*v));
        auto *desde = v->findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"));
        auto *hasta = v->findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
        auto *proveedorDesde = v->findChild<QLineEdit *>(QStringLiteral("TXTCampo0"));
        auto *proveedorHasta = v->findChild<QLineEdit *>(QStringLiteral("TXTCampo1"));
        auto *cancelar = v->findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
        ASSERT_TRUE(desde && hasta && proveedorDesde && proveedorHasta && cancelar);

        for (const auto &[fecha, esperada] : {std::pair{desde, caso.desde}, {hasta, caso.hasta}}) {
            // Starts from a date that neither case expects, so the comparison passes only if the
            // double click changed it.
            fecha->setValor(QDate(2020, 5, 5));
            fecha->setFocus();
            QTest::mouseDClick(fecha, Qt::LeftButton);
            EXPECT_EQ(fecha->Valor(), esperada);
            EXPECT_NE(QApplication::focusWidget(), fecha) << "and on to the next field";
        }

        bool abierto = false;
        // The calendar is answered from a handler armed before the right click. The flag proves
        // that it opened, since the handler would otherwise just not run.
        alMostrarse<FRMCalendario>([&abierto](FRMCalendario *c) {
            abierto = true;
            c->Calendar1()->setSelectedDate(QDate(2024, 7, 9));
            c->CMDAceptar()->click();
        });
        QTest::mousePress(desde, Qt::RightButton);
        EXPECT_TRUE(abierto);
        EXPECT_EQ(desde->Valor(), QDate(2024, 7, 9));

        // An impossible date is told when the field is left and takes the focus back; not when
        // the user is going to cancel.
        ASSERT_TRUE(FocoDePrueba::Activa(*v));
        dialogos.olvido();
        hasta->setFocus();
        // The text is put in as typed, without going through a date value, because 31 February
        // cannot be held as one.
        hasta->setText(QStringLiteral("31/02/2024"));
        proveedorDesde->setFocus();
        // The message and the return of the focus may still be pending when the field is left, so
        // the waiting events are run before looking.
        FocoDePrueba::CorroPendientes();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, v->windowTitle());
        EXPECT_EQ(QApplication::focusWidget(), hasta);
        cancelar->setFocus();
        FocoDePrueba::CorroPendientes();
        // The field still holds the impossible date, but leaving it towards the cancel button adds
        // no second message. The count stays at the one seen before.
        EXPECT_EQ(dialogos.mostrados().size(), 1);

        // A supplier code typed short is completed when left; the "to" field copies the "from".
        proveedorDesde->setFocus();
        proveedorDesde->setText(QStringLiteral("42"));
        // Leaves the field with the Tab key as a user would, which sets off the completion: 42 is
        // filled with zeros up to the seven digits of the supplier structure.
        FocoDePrueba::DejoConTab(*proveedorDesde);
        EXPECT_EQ(proveedorDesde->text(), QStringLiteral("0000042"));
        proveedorHasta->setFocus();
        QTest::mouseDClick(proveedorHasta, Qt::LeftButton);
        EXPECT_EQ(proveedorHasta->text(), QStringLiteral("0000042"));
        // Both windows copy the supplier, but only the first moves on to another field, so the
        // comparison is made against the case's flag.
        EXPECT_EQ(QApplication::focusWidget() != proveedorHasta, caso.copiaYAvanza);
    }
}

TMOX_MOTORES_DE_PRUEBA(EmisionCertificadosPrueba);

} // namespace
