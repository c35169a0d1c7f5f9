// The collectors' route sheet on SQLite and on PostgreSQL: the customers assigned for a
// collection date, collector by collector, with their open vouchers, printed to the program's
// PDF printer and read back, and exported to a workbook and a delimited file.

#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "FRMListadoHojaCobranza.h"
#include "HojaCobranza.h"
#include "LibroDeCalculo.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "PruebaFondos.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"

#include <QByteArray>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Prints and exports the collectors' route sheet from a small fixed set of customers and vouchers,
// and checks the resulting text, pages and cells. SetUp writes the rows, then a test adjusts the
// request given by pedido() and passes it to HojaCobranza::Imprimo through a RegistroListado that
// names the destination. The text file shows exact columns, while the PDF is used for page breaks.
// Collection and due dates are counted from today, so what is overdue stays so on any day. The
// last test drives the window instead.
class HojaDeCobranza : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
        DatosGenerales.PAIS = QStringLiteral("A");
        // These two names are printed beside the codes, as in "001 - Uno", and the two codes are
        // the first and last collector that the window proposes.
        for (const char *v : {"('001','Uno')", "('002','Dos')"})
            inserto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ") +
                        QLatin1String(v),
                    {});
        // The keys end in the codes that the vouchers carry, 'FC' and '01', and supply their
        // descriptions. The second is longer than its column: the sheet prints it as "Cuenta
        // Corriente 30".
        inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01) VALUES "
                               "('SI121FC','Factura','Factura'),"
                               "('SI08101','Cuenta Corriente 30 dias','Cuenta Corriente 30 dias')"),
                {});
        // The only customer with a place and hours of collection. For customer 0000002, which has
        // neither, the sheet leaves that line out.
        cliente("0000001", "001", "Oficina", "9 a 12");
        cliente("0000002", "002", "", "");
        cliente("0000003", "001", "", "");
        // Two overdue vouchers of the first customer, one in each currency, and one not due.
        comprobante("0000001", "000100000001", "L", 1210, 210, -1);
        comprobante("0000001", "000100000002", "E", 100, 100, -1);
        // Due in ten days: it is left out by default and appears once soloVencidos is turned off.
        comprobante("0000001", "000100000003", "L", 50, 50, 10);
        comprobante("0000002", "000100000004", "L", 300, 300, -2);
        // The third has nothing open: it is not on the sheet.
        comprobante("0000003", "000100000005", "L", 80, 0, -2);
        // The folder is kept because enPdf hands it to ListadoEnPdf to find the printed file.
        m_carpeta =
            definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
    }
    void cliente(const char *numero, const char *cobrador, const char *lugar, const char *horario)
    {
        // The collection date is today for every customer inserted here, which puts them all
        // inside the one-day period that pedido() asks for.
        inserto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                               "CODPOSTAL,TELEFONOS,COBASIGNADO,FECCOBRANZA,LUGARCOB,COBRANZAS) "
                               "VALUES (?,?,'Calle 1','Rosario','2000','4444',?,?,?,?)"),
                {QString::fromLatin1(numero),
                 QString(QStringLiteral("Cliente ") + QLatin1String(numero)),
                 QString::fromLatin1(cobrador), hoy, QString::fromLatin1(lugar),
                 QString::fromLatin1(horario)});
    }
    void comprobante(const char *cliente, const char *numero, const char *moneda, double total,
                     double saldo, int dias)
    {
        const bool local = QLatin1String(moneda) == QLatin1String("L");
        // The issue date is fixed, so the expected lines can carry "02/11/2026" as plain text,
        // while the due date moves with today by the given days.
        inserto(QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                               "NROREAL,LETRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML,"
                               "TOTALME,SALDOME,SIGNO,CONDCOMPRA) VALUES (?,?,'FC','000000000000',"
                               "'FC',?,'A',?,?,?,?,?,?,?,1,'01')"),
                {QString::fromLatin1(cliente), QString::fromLatin1(numero),
                 QString::fromLatin1(numero), QDate(2026, 11, 2), hoy.addDays(dias),
                 QString::fromLatin1(moneda), local ? total : 0.0, local ? saldo : 0.0,
                 local ? 0.0 : total, local ? 0.0 : saldo});
    }
    HojaCobranza::Pedido pedido() const
    {
        // The fields not set here keep their defaults, and the tests rely on two of them: vouchers
        // are not listed, and only overdue ones are taken.
        HojaCobranza::Pedido p;
        p.cobradorDesde = QStringLiteral("001");
        p.cobradorHasta = QStringLiteral("002");
        p.fechaDesde = p.fechaHasta = hoy;
        return p;
    }
    // The sheet on the PDF printer, pages of `lineas` lines, up to page `hasta` (0: all), as
    // text whose runs of blanks are one blank.
    QString enPdf(const HojaCobranza::Pedido &p, bool &impreso, int lineas = 60, int hasta = 0)
    {
        // Headings are padded, as in "Periodo             : ", so blanks are joined and a test can
        // look for "Periodo : ". Line breaks are not in the pattern and survive.
        return ListadoEnPdf(
                   m_carpeta,
                   [&](RegistroListado &r) {
                       // The page length and last page are set before printing starts, since
                       // Imprimo receives them in the same record.
                       r.Lineas = qint16(lineas);
                       r.HastaHoja = hasta;
                       return HojaCobranza::Imprimo(r, p, hoy, [] { return false; });
                   },
                   impreso)
            .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
    // The sheet in a text file, line by line as written.
    QStringList enTexto(const HojaCobranza::Pedido &p, bool &impreso)
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_dir.filePath(QStringLiteral("hoja.txt"));
        // The date in the heading comes from this field and not from the clock, so the expected
        // heading can be written out in full.
        r.Fecha = QStringLiteral("17/12/2026");
        // The output has to be opened before Imprimo writes to it; the file is read back only
        // after Imprimo has returned.
        RutinasImpresion::AbroListado(r);
        EXPECT_FALSE(r.Cancelado);
        impreso = HojaCobranza::Imprimo(r, p, hoy, [] { return false; });
        QFile f(r.Ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The file is one byte per character, so Latin-1 restores the accent of "Ferretería". The
        // line ending after the last line leaves one empty item at the end of the list, which the
        // first test expects.
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
    const QDate hoy = QDate::currentDate();
    // Built from hoy, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    const QString fecha = hoy.toString(QStringLiteral("dd/MM/yyyy"));
    QString m_carpeta;
};

TEST_P(HojaDeCobranza, TheSheetListsEachCollectorsCustomersWithTheirOverdueVouchers)
{
    HojaCobranza::Pedido p = pedido();
    p.listarComprobantes = true;
    bool impreso = false;
    const QStringList l = enTexto(p, impreso);
    ASSERT_TRUE(impreso);
    const QString raya(131, QLatin1Char('-'));
    // Here the blanks count, since the text file keeps the columns. Voucher 000100000001 with
    // letter A prints as "A0001-00000001", and the foreign voucher leaves 29 blanks where the
    // local amounts would be. An empty customer range shows a blank lower limit and "zzzzzzz" as
    // the upper one. Customer 0000003 and the voucher not yet due are absent.
    const QStringList esperado{
        QStringLiteral("Ferretería del Sur"),
        QStringLiteral("Fecha : 17/12/2026") + QString(98, QLatin1Char(' ')) +
            QStringLiteral("Hoja Nro:    1"),
        QString(58, QLatin1Char(' ')) + QStringLiteral("Hoja de Cobranza"),
        QStringLiteral("Desde-Hasta Cliente :  - zzzzzzz"),
        QStringLiteral("Desde-Hasta Cobrador: 001 - 002"),
        QStringLiteral("Periodo             : ") + fecha + QStringLiteral(" - ") + fecha,
        raya,
        QStringLiteral("Comprobante     Descripcion     Condicion de Venta    Emision   "
                       "Vencimiento  Importe M.L.    SALDO M.L.  Importe M.E.    SALDO M.E."),
        raya,
        QString(),
        QStringLiteral("001 - Uno"),
        QString(),
        QStringLiteral("Fecha de cobranza: ") + fecha,
        QString(),
        QStringLiteral("Cliente: 0000001 Cliente 0000001 Calle 1 2000 - Rosario 4444"),
        QStringLiteral("Lugar de cobro: Oficina Horario: 9 a 12"),
        QString(),
        QStringLiteral("A0001-00000001 Factura         Cuenta Corriente 30  02/11/2026 ") +
            hoy.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")) +
            QStringLiteral("       1.210,00        210,00"),
        QStringLiteral("A0001-00000002 Factura         Cuenta Corriente 30  02/11/2026 ") +
            hoy.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")) + QString(29, u' ') +
            QStringLiteral("        100,00        100,00"),
        QString(),
        QStringLiteral("002 - Dos"),
        QString(),
        QStringLiteral("Fecha de cobranza: ") + fecha,
        QString(),
        QStringLiteral("Cliente: 0000002 Cliente 0000002 Calle 1 2000 - Rosario 4444"),
        QString(),
        QStringLiteral("A0001-00000004 Factura         Cuenta Corriente 30  02/11/2026 ") +
            hoy.addDays(-2).toString(QStringLiteral("dd/MM/yyyy")) +
            QStringLiteral("         300,00        300,00")};
    // Fatal, because the loop reads l.at(i) for each expected line and a shorter list would be
    // read past its end.
    ASSERT_GE(l.size(), esperado.size()) << l.join(u'\n').toStdString();
    for (qsizetype i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(l.at(i), esperado.at(i)) << "line " << i;
    // No totals, and the file ends there.
    EXPECT_EQ(l.mid(esperado.size()), QStringList{QString()});
}

TEST_P(HojaDeCobranza, EachCollectorCanStartAPageAndPagesOneToOneStopAfterTheFirst)
{
    HojaCobranza::Pedido p = pedido();
    p.listarComprobantes = true;
    p.saltoPorCobrador = true;
    bool impreso = false;
    QString texto = enPdf(p, impreso);
    ASSERT_TRUE(impreso);
    // The second collector on a page of its own that shows the selection again.
    EXPECT_EQ(texto.count(QStringLiteral("Periodo : ")), 2) << texto.toStdString();
    // The position of the second page heading serves as the border: text found before it is on the
    // first page and text after it on the second.
    const qsizetype segunda = texto.indexOf(QStringLiteral("Hoja Nro: 2"));
    ASSERT_GT(segunda, 0);
    EXPECT_GT(texto.indexOf(QStringLiteral("002 - Dos")), segunda);
    EXPECT_LT(texto.indexOf(QStringLiteral("001 - Uno")), segunda);

    // Pages 1 to 1: the first page stands, the second collector is not there.
    texto = enPdf(p, impreso, 60, 1);
    // Stopping at the requested last page still counts as printed, unlike a sheet for which no
    // customer was found.
    EXPECT_TRUE(impreso);
    EXPECT_TRUE(texto.contains(QStringLiteral("001 - Uno")));
    EXPECT_FALSE(texto.contains(QStringLiteral("002 - Dos")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Hoja Nro: 2")));

    // Without the break a short page ends before a voucher line, and the next page repeats
    // the heading but not the selection.
    p.saltoPorCobrador = false;
    // At 25 lines the sheet no longer fits on one page, so the break now comes from the page
    // length and not from a change of collector.
    texto = enPdf(p, impreso, 25);
    ASSERT_TRUE(impreso);
    EXPECT_TRUE(texto.contains(QStringLiteral("Hoja Nro: 2")));
    // The selection appears once here against twice above: it is repeated when a collector starts
    // a page, but not when the lines simply run over.
    EXPECT_EQ(texto.count(QStringLiteral("Periodo : ")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("Comprobante Descripcion Condicion de Venta")), 2);

    // One collector's customers without their vouchers run over to a second page too.
    for (int i = 11; i <= 16; ++i) {
        // The numbers are filled with zeros to the seven characters of a code, so 11 becomes
        // "0000011"; with "00010" before it the voucher gets its twelve, "000100000011".
        const QByteArray numero = QByteArray::number(i).rightJustified(7, '0');
        cliente(numero.constData(), "001", "", "");
        comprobante(numero.constData(), QByteArray("00010" + numero).constData(), "L", 10, 10, -1);
    }
    p.listarComprobantes = false;
    // Collector 001 now has seven customers to show: 0000001 and the six just added. 0000003 still
    // has nothing open.
    p.cobradorHasta = QStringLiteral("001");
    texto = enPdf(p, impreso, 25);
    ASSERT_TRUE(impreso);
    const qsizetype otraHoja = texto.indexOf(QStringLiteral("Hoja Nro: 2"));
    ASSERT_GT(otraHoja, 0) << texto.toStdString();
    // The last customer is past the border and the first before it, so the list was split between
    // the pages and not moved whole to the second.
    EXPECT_GT(texto.indexOf(QStringLiteral("Cliente: 0000016")), otraHoja);
    EXPECT_LT(texto.indexOf(QStringLiteral("Cliente: 0000001")), otraHoja);
    EXPECT_FALSE(texto.contains(QStringLiteral("Hoja Nro: 3"))) << "no page left empty";
}

TEST_P(HojaDeCobranza, TheConditionsChooseTheVouchersAndAnEmptySheetLeavesNoFile)
{
    // Without the vouchers each customer with an overdue one is listed once, and no voucher.
    HojaCobranza::Pedido p = pedido();
    bool impreso = false;
    QString texto = enPdf(p, impreso);
    ASSERT_TRUE(impreso);
    // The customer has two overdue vouchers, so a count of one shows that it is not repeated for
    // each of them.
    EXPECT_EQ(texto.count(QStringLiteral("Cliente: 0000001")), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente: 0000002")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Cliente: 0000003")));
    // The letter and first four digits are common to the seeded vouchers, so this one search
    // covers them all.
    EXPECT_FALSE(texto.contains(QStringLiteral("A0001-")));

    // Every open voucher, due or not.
    p.listarComprobantes = true;
    p.soloVencidos = false;
    texto = enPdf(p, impreso);
    EXPECT_TRUE(texto.contains(QStringLiteral("A0001-00000003")));
    // The voucher has a total of 80 but no balance, so it stays out even when the due date no
    // longer matters.
    EXPECT_FALSE(texto.contains(QStringLiteral("A0001-00000005")));

    // A customer range and a collector typed as a piece of a statement select nobody: no page,
    // and the output is discarded.
    const struct
    {
        // The first range starts above the last customer and the second ends below the first one.
        // In the third the quotes are part of a collector code that no customer has.
        const char *desde, *hasta, *cobrador;
    } vacios[] = {{"0000004", "", "001"}, {"", "0000000", "001"}, {"", "", "' OR '1'='1"}};
    for (const auto &v : vacios) {
        p.clienteDesde = QString::fromLatin1(v.desde);
        p.clienteHasta = QString::fromLatin1(v.hasta);
        p.cobradorDesde = p.cobradorHasta = QString::fromLatin1(v.cobrador);
        // The same request is reused, so each round must set the four limits again, including the
        // empty ones; a limit kept from an earlier round could hide why nobody was found.
        texto = enPdf(p, impreso);
        EXPECT_FALSE(impreso) << v.desde << v.hasta << v.cobrador;
        EXPECT_FALSE(texto.contains(QStringLiteral("Hoja de Cobranza"))) << "no page";
        // CodigoConsulta is left at "FIN" when the selection finds nobody, which tells an empty
        // result apart from a printed sheet.
        EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    }
    EXPECT_EQ(HojaCobranza::HastaCliente(QStringLiteral("00")), QStringLiteral("00zzzzz"));
    // An empty upper limit becomes seven times z, above any code made of digits, so the range is
    // open at the top.
    EXPECT_EQ(HojaCobranza::HastaCliente({}), QStringLiteral("zzzzzzz"));
}

TEST_P(HojaDeCobranza, TheVoucherLinesAreExportedWithOneHeaderRow)
{
    HojaCobranza::Pedido p = pedido();
    p.listarComprobantes = true;
    // A workbook.
    VersionExcel = 5;
    const QString libroRuta = m_dir.filePath(QStringLiteral("hoja.xlsx"));
    // The answer to the file dialog is prepared before the listing is opened, so that it is there
    // when the path is asked for.
    dialogos.respondoArchivo(libroRuta);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    ASSERT_TRUE(HojaCobranza::Imprimo(r, p, hoy, [] { return false; }));
    // VersionExcel is global, so it is put back before the delimited file is written and later
    // tests run.
    VersionExcel = 0;
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(libroRuta)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    // One header row and three vouchers: two of customer 0000001 and one of 0000002. The collector
    // and customer are repeated in each row instead of heading a group as they do on paper.
    ASSERT_EQ(celdas.size(), 4U);
    EXPECT_EQ(celdas[0].value(0).toString(), QStringLiteral("Cobrador"));
    EXPECT_EQ(celdas[0].value(22).toString(), QStringLiteral("Referencia"));
    EXPECT_EQ(celdas[1].value(0).toString(), QStringLiteral("001"));
    EXPECT_EQ(celdas[1].value(3).toString(), QStringLiteral("0000001"));
    // The number goes without the letter here, while the printed sheet joins them as
    // "A0001-00000001".
    EXPECT_EQ(celdas[1].value(12).toString(), QStringLiteral("0001-00000001"));
    // Amounts are stored as numbers, so they are compared as 1210 and not as the printed
    // "1.210,00".
    EXPECT_DOUBLE_EQ(celdas[1].value(18).toDouble(), 1210);
    EXPECT_DOUBLE_EQ(celdas[1].value(19).toDouble(), 210);
    EXPECT_DOUBLE_EQ(celdas[2].value(18).toDouble(), 0) << "a foreign voucher has no local";
    EXPECT_DOUBLE_EQ(celdas[2].value(21).toDouble(), 100);
    EXPECT_EQ(celdas[3].value(1).toString(), QStringLiteral("Dos"));

    // A delimited file: the same header and rows.
    RegistroListado c;
    c.Destino = QStringLiteral("C");
    // This destination takes its path from the record, so no answer to a dialog is prepared as for
    // the workbook.
    c.Ruta = m_dir.filePath(QStringLiteral("hoja.csv"));
    c.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(c);
    ASSERT_FALSE(c.Cancelado);
    ASSERT_TRUE(HojaCobranza::Imprimo(c, p, hoy, [] { return false; }));
    QFile csv(c.Ruta);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The line ending after the last row would give an empty piece, which is skipped so that the
    // size counts only the header and the vouchers.
    const QStringList filas =
        QString::fromLatin1(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(filas.size(), 4) << filas.join(u'\n').toStdString();
    EXPECT_TRUE(filas[0].startsWith(QStringLiteral("Cobrador")));
    EXPECT_TRUE(filas[1].startsWith(QStringLiteral("001")));
    EXPECT_TRUE(filas[1].contains(QStringLiteral("Cliente 0000001")));
    EXPECT_TRUE(filas[3].contains(QStringLiteral("0001-00000004")));
}

TEST_P(HojaDeCobranza, TheWindowOpensOnTodayForEveryCollectorAndRefusesAnInvertedPeriod)
{
    // The window is built after SetUp has inserted the collectors, and it takes the ends of its
    // proposed range from them.
    FRMListadoHojaCobranza v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Hoja de Cobranza"));
    EXPECT_EQ(v.TXTFechaDesde()->Valor(), hoy);
    EXPECT_EQ(v.TXTFechaHasta()->Valor(), hoy);
    EXPECT_EQ(v.COMCobradorDesde()->Valor(), QStringLiteral("001"));
    EXPECT_EQ(v.COMCobradorHasta()->Valor(), QStringLiteral("002"));
    EXPECT_FALSE(v.CHKListarComprobantes()->isChecked());
    EXPECT_FALSE(v.CHKSaltoCobrador()->isChecked());
    // The voucher condition follows the box.
    EXPECT_FALSE(v.OPTCondicion()->isEnabled());
    // A real click is sent, so the test also covers the link between the box and the voucher
    // condition, as the user would set it off.
    QTest::mouseClick(v.CHKListarComprobantes(), Qt::LeftButton);
    EXPECT_TRUE(v.OPTCondicion()->isEnabled());
    EXPECT_TRUE(v.Pedido().listarComprobantes);
    EXPECT_TRUE(v.Pedido().soloVencidos);

    // The start stays at today, so an end of yesterday inverts the period by a single day, the
    // smallest case that must be refused.
    v.TXTFechaHasta()->setValor(hoy.addDays(-1));
    v.Aceptar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    // The button must be usable again after the refusal, so that the user can correct the date and
    // accept once more.
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
}

// Gives the suite its database engines; without it none of the TEST_P cases above would be run.
TMOX_MOTORES_DE_PRUEBA(HojaDeCobranza);

} // namespace
