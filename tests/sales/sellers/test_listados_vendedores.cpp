// The seller listings on each engine, printed to the program's PDF printer and read back as
// text, or to a workbook read back by cells: the master, the commissions on sales and on
// collections by level, the commission scale, and the window's refusals.

#include "CancelacionDePrueba.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMListadosVendedores.h"
#include "FRMSalida.h"
#include "ImpresorasEstacion.h"
#include "LibroDeCalculo.h"
#include "ListaOpciones.h"
#include "ListadoVendedores.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RotulosDePrueba.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Checks the seller listings by their printed figures, so that a change in selection, sign, rate
// or total shows up as a different amount. The scale lookup is tested alone, with no database. The
// other tests share a fixture that stores three sellers and seven vouchers, some of which must
// stay out, and a base request that each test copies and alters. Most requests go through listo,
// which prints to PDF and returns text matched by patterns; others go to a workbook or through the
// window itself. Global settings such as NMOD, PAIS and PerfilUsuario steer the results, so they
// are set before the listing or window that reads them.
TEST(EscalaComisiones, TheFirstRowHoldingTheAmountGivesTheRate)
{
    // The ranges share their limits on purpose, and both ends count as inside. 50 lies in the
    // first two rows and takes 10; 500 lies in the last two and takes 20. The order of the rows
    // therefore decides the rate at a shared limit.
    const std::vector<ListadoVendedores::Escala> escala{
        {0, 100, 10}, {50, 500, 20}, {500, 1e9, 30}};
    EXPECT_DOUBLE_EQ(ListadoVendedores::TasaEscala(escala, 50), 10) << "the first in key order";
    EXPECT_DOUBLE_EQ(ListadoVendedores::TasaEscala(escala, 100.01), 20);
    EXPECT_DOUBLE_EQ(ListadoVendedores::TasaEscala(escala, 500), 20);
    // An amount outside every range earns a rate of zero rather than the nearest row's.
    EXPECT_DOUBLE_EQ(ListadoVendedores::TasaEscala(escala, -1), 0) << "none holds it";
}

class ListadosVendedores : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        PerfilUsuario.clear();
        // The folder is kept because listo looks there for the PDF that the printer leaves.
        m_carpeta =
            definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
        // Ana's collection rate is zero while the others are not, which lets the master test see a
        // blank column between filled ones.
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MODIFPREC,CALCVTAS,CALCCOB,"
                               "MAXDESC,COMISVTA,COMISCOB,GRUPO1) VALUES "
                               "('001','Ana Paz','S','S','S',15,10,0,2.5)"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MODIFPREC,CALCVTAS,CALCCOB)"
                               " VALUES ('002','Bruno Gil','N','S','S')"));
        // Carla earns on collections but not on sales, so her voucher must be missing from one
        // listing and present in the other.
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MODIFPREC,CALCVTAS,CALCCOB)"
                               " VALUES ('003','Carla Ruiz','N','N','S')"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Cliente Uno')"));
        // XX ends in two empty fields, and split keeps empty parts, so p[2] and p[3] exist for it
        // too. With both columns blank its vouchers stay out of sales and collections alike.
        for (const char *c : {"FA|Factura|V|V", "NC|Nota de Credito|E|E", "XX|Interno||"}) {
            const QStringList p = QString::fromLatin1(c).split(QLatin1Char('|'));
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA06,ALFA07) VALUES "
                                   "('SI121%1','x','%2','%3','%4')")
                        .arg(p[0], p[1], p[2], p[3]));
        }
        // Ana's two vouchers net to 121 - 60.50 = 60.50 in total, 100 - 50 = 50 in base and 5 -
        // 2.50 = 2.50 in commission. The tests below expect these sums.
        comprobante("000100000001", "FA", "001", 121, 100, 5, 1);
        comprobante("000100000002", "NC", "001", 60.5, 50, 2.5, -1);
        comprobante("000100000003", "FA", "002", 242, 200, 10, 1);
        comprobante("000100000004", "XX", "002", 999, 999, 99, 1); // not a commission voucher
        comprobante("000100000005", "FA", "003", 888, 888, 88, 1); // the seller earns none
        // A cancelled foreign voucher.
        comprobante("000100000006", "FA", "002", 0, 0, 0, 1, QStringLiteral("E"), 10,
                    QDate(2026, 3, 20));
        // Outside the period.
        comprobante("000100000007", "FA", "001", 777, 777, 77, 1, QStringLiteral("L"), 0, {},
                    QDate(2026, 5, 1));
        // The base request is sales commissions for all three sellers in March. Tests work on
        // copies, so what one of them alters does not reach a later listing in the same test.
        m_pedido.desdeVendedor = QStringLiteral("001");
        m_pedido.hastaVendedor = QStringLiteral("003");
        m_pedido.desde = QDate(2026, 3, 1);
        m_pedido.hasta = QDate(2026, 3, 31);
        m_pedido.tipo = QStringLiteral("V");
    }
    // Amounts are passed unsigned, with the sign apart. The issue date is always 10 March, so the
    // voucher dated 1 May is outside the period by its FECLIQCOM alone: that is the date the
    // period selects on.
    void comprobante(const char *numero, const char *codigo, const char *vendedor, double total,
                     double bruto, double comision, int signo,
                     const QString &moneda = QStringLiteral("L"), double totalME = 0,
                     const QDate &anulacion = {}, const QDate &liquidacion = QDate(2026, 3, 15))
    {
        // An invalid cancellation date is bound as NULL, which marks the voucher as not cancelled.
        // The same number fills NROINTERNO and NROREAL, so ledger rows can refer to it and the
        // listing can print it.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,VENDEDOR,"
                           "FECEMISION,FECVENC,FECLIQCOM,MONEDAORIG,LETRA,COTIZACION,TOTALML,"
                           "GRAVT1ML,NOGRAVT1ML,COMISIONML,TOTALME,SIGNO,FECANULACION) VALUES "
                           "('0000001',?,?,?,?,?,?,?,?,'A',?,?,?,0,?,?,?,?)"),
            {QLatin1String(numero), QLatin1String(codigo), QLatin1String(numero),
             QLatin1String(vendedor), QDate(2026, 3, 10), QDate(2026, 4, 10), liquidacion, moneda,
             moneda == QLatin1String("E") ? 100 : 1, total, bruto, comision, totalME, signo,
             anulacion.isValid() ? QVariant(anulacion) : QVariant()}));
    }
    // The listing on the PDF printer, as text; empty when no file was left.
    QString listo(const ListadoVendedores::Pedido &p, bool &impreso)
    {
        return ListadoEnPdf(
            m_carpeta,
            [&p](RegistroListado &r) {
                // The last argument is asked whether to stop; always answering false lets the
                // listing run to its end.
                return ListadoVendedores::Imprimo(r, p, [] { return false; });
            },
            impreso);
    }
    // In the patterns " +" means one or more blanks, so column widths do not matter. Hence "
    // +-50,00" reads as blanks followed by a minus sign, not as a plus. A dot does not match a
    // line break, which keeps ".*" within one printed line.
    static bool tiene(const QString &texto, const QString &patron)
    {
        return texto.contains(QRegularExpression(patron));
    }
    QString m_carpeta;
    ListadoVendedores::Pedido m_pedido;
};

TEST_P(ListadosVendedores, SalesCommissionsListEachSellersVouchersAndTotals)
{
    bool impreso = false;
    const QString texto = listo(m_pedido, impreso);
    ASSERT_TRUE(impreso);
    EXPECT_TRUE(texto.contains(QStringLiteral("Listado de Comisiones por Ventas")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Desde-Hasta Vendedor: 001 - 003")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Periodo: 01/03/2026 - 31/03/2026")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Moneda: Moneda Local")));
    EXPECT_TRUE(texto.contains(QStringLiteral("001 - Ana Paz")));
    EXPECT_TRUE(tiene(texto, QStringLiteral("0000001 Cliente Uno +0001-00000001 10/03/2026 "
                                            "10/04/2026 15/03/2026 Factura +121,00 +100,00 +5,00")))
        << texto.toStdString();
    // A voucher of sign −1 shows negative amounts in a sales listing.
    EXPECT_TRUE(tiene(texto, QStringLiteral("0001-00000002 .* -60,50 +-50,00 +-2,50")));
    EXPECT_TRUE(tiene(texto, QStringLiteral("TOTAL VENDEDOR 001 Ana Paz +60,50 +50,00 +2,50")));
    EXPECT_TRUE(
        tiene(texto, QStringLiteral("TOTAL VENDEDOR 002 Bruno Gil +242,00 +200,00 +10,00")));
    // The sum of the two seller totals: 60.50 + 242 = 302.50, 50 + 200 = 250 and 2.50 + 10 =
    // 12.50. Any excluded voucher that slipped in would change it.
    EXPECT_TRUE(tiene(texto, QStringLiteral("TOTAL GENERAL +302,50 +250,00 +12,50")));
    // Not a commission code, a seller who earns none, a cancelled foreign voucher in local
    // currency, a voucher of another period.
    for (const char *fuera :
         {"0001-00000004", "003 - Carla", "0001-00000005", "0001-00000006", "0001-00000007"})
        EXPECT_FALSE(texto.contains(QLatin1String(fuera))) << fuera;

    // A page for each seller and one for the general total, each with the full heading.
    ListadoVendedores::Pedido salto = m_pedido;
    salto.salto = true;
    const QString paginas = listo(salto, impreso);
    // The third heading belongs to the general total. Carla gets no page, as she has nothing to
    // list in sales.
    EXPECT_EQ(paginas.count(QStringLiteral("Periodo: 01/03/2026 - 31/03/2026")), 3);
    EXPECT_TRUE(tiene(paginas, QStringLiteral("Hoja Nro: +3\n")));
    // The heading must come before the total it introduces, which shows that the total moved to
    // the new page and did not stay at the foot of the second.
    EXPECT_LT(paginas.indexOf(QStringLiteral("Hoja Nro:    3")),
              paginas.indexOf(QStringLiteral("TOTAL GENERAL")));

    // In foreign currency the cancelled voucher is there, with no amounts.
    ListadoVendedores::Pedido extranjera = m_pedido;
    extranjera.moneda = 2;
    // The voucher has 10 stored in TOTALME, yet nothing but blanks may follow "Factura" up to the
    // line break: being cancelled, it is listed without its amount.
    EXPECT_TRUE(tiene(listo(extranjera, impreso), QStringLiteral("0001-00000006 .*Factura *\n")));
}

TEST_P(ListadosVendedores, CollectionsInvertTheSignAndTheLevelsLeaveOutTheDetail)
{
    ListadoVendedores::Pedido p = m_pedido;
    p.tipo = QStringLiteral("C");
    // Level 2 keeps the seller totals and drops the voucher lines and seller headings; level 3
    // keeps the general total alone.
    p.nivel = 2;
    bool impreso = false;
    QString texto = listo(p, impreso);
    ASSERT_TRUE(impreso);
    EXPECT_TRUE(texto.contains(QStringLiteral("Listado de Comisiones por Cobranzas")));
    EXPECT_TRUE(tiene(texto, QStringLiteral("TOTAL VENDEDOR 001 Ana Paz +-60,50 +-50,00 +-2,50")));
    EXPECT_TRUE(tiene(texto, QStringLiteral("TOTAL VENDEDOR 003 Carla Ruiz +-888,00")))
        << "collections are the seller's";
    EXPECT_FALSE(texto.contains(QStringLiteral("0001-00000001"))) << "no voucher lines";
    // The dash tells the heading "001 - Ana Paz" from the total line "TOTAL VENDEDOR 001 Ana Paz",
    // which this level does print.
    EXPECT_FALSE(texto.contains(QStringLiteral("001 - Ana Paz"))) << "no seller heading";

    p.nivel = 3;
    texto = listo(p, impreso);
    EXPECT_FALSE(texto.contains(QStringLiteral("TOTAL VENDEDOR")));
    // Carla's voucher now counts: 60.50 + 242 + 888 = 1,190.50 in total, 50 + 200 + 888 = 1,138 in
    // base and 2.50 + 10 + 88 = 100.50 in commission, all with the sign turned.
    EXPECT_TRUE(tiene(texto, QStringLiteral("TOTAL GENERAL +-1.190,50 +-1.138,00 +-100,50")));
}

TEST_P(ListadosVendedores, TheScaleGivesEachSellersCommissionAtEveryLevel)
{
    // This NMOD value makes the listing take commissions from the scale rows stored below.
    DatosGenerales.NMOD = QStringLiteral("MEGO");
    // The row is read by position: lower limit, upper limit and rate, each starting ten characters
    // after the one before.
    filaTablas(QStringLiteral("SI9510001"), QStringLiteral("0         100       10"));
    filaTablas(QStringLiteral("SI9510002"), QStringLiteral("100.01    999999    20"));
    // Level 3 prints no seller totals, but the scale must still be applied seller by seller. Ana
    // gives 5 and Bruno 40, 45 together; applying it to the joint base of 250 would give 20 %, or
    // 50.
    for (int nivel : {1, 3}) {
        ListadoVendedores::Pedido p = m_pedido;
        p.nivel = nivel;
        bool impreso = false;
        const QString texto = listo(p, impreso);
        ASSERT_TRUE(impreso);
        // Ana's 50 at 10 % and Bruno's 200 at 20 %; the stored commissions do not count.
        EXPECT_TRUE(tiene(texto, QStringLiteral("TOTAL GENERAL +302,50 +250,00 +45,00")))
            << nivel << texto.toStdString();
        if (nivel == 1) {
            EXPECT_TRUE(tiene(texto, QStringLiteral("TOTAL VENDEDOR 002 Bruno Gil +242,00 "
                                                    "+200,00 +40,00")));
        }
    }
    DatosGenerales.NMOD.clear();
}

TEST_P(ListadosVendedores, CollectedShareGivesTheBasesWhereTheInstallationTakesTheLedger)
{
    // Half of Ana's invoice was collected, with a commission of 2 on what was collected.
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,VENDEDOR,TOTALML,COMISIONML) VALUES ('0000001',"
                           "'000100000009','RC','000100000001','FA','000100000001','001',60.5,2)"));
    // With this NMOD value the collections listing starts from what the ledger collected rather
    // than from the vouchers themselves.
    DatosGenerales.NMOD = QStringLiteral("KOFN");
    ListadoVendedores::Pedido p = m_pedido;
    p.tipo = QStringLiteral("C");
    bool impreso = false;
    const QString texto = listo(p, impreso);
    // Cleared before the fatal check, so a failure that ends the test early still leaves the
    // setting blank.
    DatosGenerales.NMOD.clear();
    ASSERT_TRUE(impreso);
    // The ledger's 60.50 is half of the invoice's 121, so half of the base of 100 is shown. The
    // commission is the ledger's own 2, not half of the stored 5, which would be 2.50.
    EXPECT_TRUE(tiene(texto, QStringLiteral("0001-00000001 .*Factura +-60,50 +-50,00 +-2,00")))
        << texto.toStdString();
    EXPECT_TRUE(tiene(texto, QStringLiteral("TOTAL GENERAL +-60,50 +-50,00 +-2,00")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Bruno"))) << "only what the ledger collected";
}

TEST_P(ListadosVendedores, TheInstallationAndTheCountryChangeTheBaseAndTheCommission)
{
    // Ana's invoice carries 21 of IVA in its base of 100; half of it was collected, with a
    // commission of 2 on what was collected; her customer's own collection rate is 3 %.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET IVAT1ML=21 WHERE NROINTERNO='000100000001'"));
    ejecuto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,VENDEDOR,TOTALML,COMISIONML) VALUES ('0000001',"
                           "'000100000009','RC','000100000001','FA','000100000001','001',60.5,2)"));
    // The rate is stored as text and as a fraction, 0.03 for 3 %. It is built with the station's
    // decimal mark, so the test does not depend on the regional settings of the machine.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE CLIENTES SET AUXILIAR3=? WHERE NUMERO='0000001'"),
        {QStringLiteral("0") + RutinasGenerales::MarcasRegionales().decimal +
         QStringLiteral("03")}));
    // Follow the fourth case: 100 less 21 of IVA leaves 79, and 3 % of 79 is 2.37. Were the rate
    // applied before the IVA came off, the commission would be 3.00. In sales the stored
    // commission of 5 stays, even where the base drops to 79.
    const struct
    {
        const char *instalacion;
        const char *pais;
        const char *tipo;
        const char *linea; // Ana's invoice: TOTAL, BRUTO and COMISION
    } casos[] = {
        // The customer's rate on the collected base, in collections only.
        {"DAST", "", "C", "+-121,00 +-100,00 +-3,00"},
        {"DAST", "", "V", "+121,00 +100,00 +5,00"},
        // The IVA comes off the taxed base, on sales and on collections, before that rate.
        {"", "Z", "V", "+121,00 +79,00 +5,00"},
        {"DAST", "Z", "C", "+-121,00 +-79,00 +-2,37"},
        // The ledger's rows carry no IVA: the collected share keeps its whole base.
        {"KOFN", "Z", "C", "+-60,50 +-50,00 +-2,00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.instalacion) + "/" + c.pais + "/" + c.tipo);
        DatosGenerales.NMOD = QLatin1String(c.instalacion);
        DatosGenerales.PAIS = QLatin1String(c.pais);
        ListadoVendedores::Pedido p = m_pedido;
        p.tipo = QLatin1String(c.tipo);
        bool impreso = false;
        const QString texto = listo(p, impreso);
        ASSERT_TRUE(impreso);
        // The closing line break ties the three amounts to the end of the line, so they cannot
        // match in other columns.
        EXPECT_TRUE(tiene(texto, QStringLiteral("0001-00000001 .*Factura ") +
                                     QLatin1String(c.linea) + QLatin1Char('\n')))
            << texto.toStdString();
    }
    DatosGenerales.NMOD.clear();
    DatosGenerales.PAIS.clear();
}

TEST_P(ListadosVendedores, TheMasterListsEverySellerOfTheRangeAndAnEmptyPeriodNothing)
{
    ListadoVendedores::Pedido p = m_pedido;
    p.tipo = QStringLiteral("M");
    // The upper limit of the range is included: Bruno, 002, is listed, and Carla, 003, is not.
    p.hastaVendedor = QStringLiteral("002");
    p.orden = QStringLiteral("R");
    bool impreso = false;
    QString texto = listo(p, impreso);
    ASSERT_TRUE(impreso);
    EXPECT_TRUE(texto.contains(QStringLiteral("Listado Maestro de Vendedores")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Desde-Hasta Vendedor: 001 - 002")));
    EXPECT_TRUE(tiene(texto, QStringLiteral("% Cob\\. +- 1 - +- 2 -")));
    // The three S are the price, sales and collections flags. Then come the maximum discount of
    // 15, the sales rate of 10 and, after the blank left by the zero collection rate, the first
    // group's 2.50.
    EXPECT_TRUE(tiene(texto, QStringLiteral("001 Ana Paz +S +S +S +15,00 +10,00 +2,50 *\n")))
        << texto.toStdString();
    EXPECT_TRUE(tiene(texto, QStringLiteral("002 Bruno Gil +N +S +S *\n"))) << "zeros are blank";
    EXPECT_FALSE(texto.contains(QStringLiteral("Carla")));
    EXPECT_LT(texto.indexOf(QStringLiteral("Ana Paz")), texto.indexOf(QStringLiteral("Bruno")));

    p = m_pedido;
    // No voucher has a commission date on that single day, so the request finds nothing. The
    // listing then reports that it did not print and leaves "FIN" in CodigoConsulta.
    p.desde = p.hasta = QDate(2026, 1, 1);
    texto = listo(p, impreso);
    EXPECT_FALSE(impreso);
    EXPECT_FALSE(texto.contains(QStringLiteral("Listado"))) << "nothing printed";
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadosVendedores, TheWorkbookTakesTheVouchersAndTheExportedTotalsAsCells)
{
    VersionExcel = 5;
    const QString ruta = m_dir.filePath(QStringLiteral("comisiones.xlsx"));
    // The answer to the file question has to be ready before AbroListado, which asks for the
    // workbook's path.
    dialogos.respondoArchivo(ruta);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    r.Fecha = QStringLiteral("17/12/2026");
    // Without this the workbook would not be expected to carry the total rows checked below.
    r.ExportarTotales = 1;
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    ASSERT_TRUE(ListadoVendedores::Imprimo(r, m_pedido, [] { return false; }));
    VersionExcel = 0;
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    // The heading, Ana's two vouchers and her total, Bruno's voucher and his total, and the
    // general total make seven rows. The check is fatal because the rows are indexed next.
    ASSERT_GE(celdas.size(), 7U);
    EXPECT_EQ(celdas[0].value(12).toString(), QStringLiteral("COMISION"));
    EXPECT_EQ(celdas[1].value(4).toString(), QStringLiteral("0001-00000001"));
    // Amounts reach the cells already signed: the credit note's 60.50 is negative. Columns count
    // from 0, so 10 is the total, 11 the base and 12 the commission.
    EXPECT_DOUBLE_EQ(celdas[2].value(10).toDouble(), -60.5);
    // A total's caption stands in the first column, under the seller, its sums under theirs.
    EXPECT_EQ(celdas[3].value(0).toString(), QStringLiteral("TOTAL VENDEDOR 001 Ana Paz"));
    EXPECT_TRUE(celdas[3].value(1).toString().isEmpty());
    EXPECT_DOUBLE_EQ(celdas[3].value(12).toDouble(), 2.5);
    EXPECT_EQ(celdas.back().value(0).toString(), QStringLiteral("TOTAL GENERAL"));
    EXPECT_DOUBLE_EQ(celdas.back().value(11).toDouble(), 250);
}

TEST_P(ListadosVendedores, AnInvertedPeriodIsRefusedAndABoundUserListsOnlyHisSeller)
{
    {
        FRMListadosVendedores v;
        // A user with no seller of his own starts with the whole range, from the first stored
        // seller to the last.
        EXPECT_EQ(v.DesdeVendedor()->Valor(), QStringLiteral("001"));
        EXPECT_EQ(v.HastaVendedor()->Valor(), QStringLiteral("003"));
        EXPECT_FALSE(v.Moneda()->isEnabled()) << "the master has no currency";
        // Leaves the master, which opens selected, for a listing that uses the dates.
        v.Tipo()->setListIndex(1);
        v.DesdeFecha()->setValor(QDate(2026, 3, 31));
        v.HastaFecha()->setValor(QDate(2026, 3, 1));
        // A marker value: if Aceptar went on past the date check, the output step would be
        // expected to replace it.
        CodigoConsulta = QStringLiteral("x");
        v.Aceptar();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("La Fecha Hasta es Menor a la Desde."));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control de Fechas"));
        EXPECT_EQ(CodigoConsulta, QStringLiteral("x")) << "the output options were not shown";
    }
    // Set before the window is built, because the range is fixed as it opens. The 002 that closes
    // the profile row is the seller the user is bound to; it becomes both ends of the range, and
    // the frame is disabled so he cannot widen it.
    PerfilUsuario = QStringLiteral("PEDRO   1        002");
    FRMListadosVendedores v;
    EXPECT_EQ(RotulosSinControl(v), QStringList{});
    EXPECT_EQ(v.Pedido().desdeVendedor, QStringLiteral("002"));
    EXPECT_EQ(v.Pedido().hastaVendedor, QStringLiteral("002"));
    EXPECT_FALSE(v.MarcoVendedor()->isEnabled());
    PerfilUsuario.clear();
}

TEST_P(ListadosVendedores, CancellingWhileAListingRunsAsksAndOnlyYesStopsIt)
{
    const struct
    {
        Dialogos::Respuesta respuesta;
        bool completo;
    } casos[] = {{Dialogos::Respuesta::Si, false}, {Dialogos::Respuesta::No, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.completo ? "No" : "Si");
        // Forgets the messages of the previous case, so that the count of one below refers to this
        // run.
        dialogos.olvido();
        const QString archivo = m_dir.filePath(QStringLiteral("comisiones"));
        // Removes what an earlier case may have left, otherwise the check that a cancelled listing
        // leaves no file could see an old one. The name typed in the dialog has no extension; the
        // listing adds ".txt".
        QFile::remove(archivo + QStringLiteral(".txt"));
        FRMListadosVendedores v;
        v.show();
        v.Tipo()->setListIndex(1);
        v.DesdeFecha()->setValor(m_pedido.desde);
        v.HastaFecha()->setValor(m_pedido.hasta);
        auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
        auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
        ASSERT_TRUE(aceptar && cancelar);
        // Has to be registered before Aceptar, since the output dialog opens inside that call and
        // must be answered there.
        alMostrarse<FRMSalida>([&archivo](FRMSalida *s) {
            auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
            combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
            s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(archivo);
            s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
        });
        // "&Cancelar" as soon as the listing has started.
        const CancelacionAlEmpezar usuario(*aceptar, *cancelar);
        // Queued in advance too: the question comes up while Aceptar is still running.
        dialogos.respondo(c.respuesta);
        v.Aceptar();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const Dialogos::Mensaje &m = dialogos.mostrados()[0];
        EXPECT_EQ(m.texto, QStringLiteral("Está seguro que desea cancelar el listado ?"));
        EXPECT_EQ(m.titulo, QStringLiteral("Listados de Vendedores"));
        EXPECT_EQ(m.icono, Dialogos::Icono::Pregunta);
        EXPECT_EQ(m.botones, Dialogos::Botones::SiNo);
        // No is the default, so pressing Enter by mistake lets the listing go on.
        EXPECT_EQ(m.porDefecto, Dialogos::Respuesta::No);
        EXPECT_TRUE(v.isVisible()) << "the window stays";
        // The button must be usable again after either answer, as the window remains open for
        // another listing.
        EXPECT_TRUE(aceptar->isEnabled());
        QFile salida(archivo + QStringLiteral(".txt"));
        if (c.completo) {
            ASSERT_TRUE(salida.open(QIODevice::ReadOnly));
            // The general total is the last thing printed, so finding it proves the listing went
            // on to its end after the No.
            EXPECT_TRUE(salida.readAll().contains("TOTAL GENERAL"));
        } else {
            EXPECT_FALSE(salida.exists()) << "a cancelled listing is discarded";
        }
        // The request was answered: the next "&Cancelar" closes the window.
        cancelar->click();
        EXPECT_FALSE(v.isVisible());
    }
}

// Runs the fixture's TEST_P bodies on the test engines; the scale test is a plain TEST and needs
// no engine.
TMOX_MOTORES_DE_PRUEBA(ListadosVendedores);

} // namespace
