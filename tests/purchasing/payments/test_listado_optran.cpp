// The listing of transitory payment orders on each engine: its order and voucher lines, the
// totals in local currency with each order's withholding once, and the ranges of suppliers,
// dates and branch that choose what is listed.

#include "../common/DatosGeneralesDePrueba.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMListadoOPTran.h"
#include "FRMSalida.h"
#include "ListadoOPTran.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "Ventanas.h"
#include "VentanasCompras.h"
#include "VentanasDePrueba.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test fills real tables through orden() and item(), has listo() run ListadoOPTran::Imprimo
// to a text file, and compares the lines read back; the last test goes through the window and its
// output dialog instead. SetUp() writes the TABLAS and PROVEEDO rows that the expected lines
// quote, so a change there shows up in the literals below. The company name and decimals sit in
// the global DatosGenerales, which is cleared before and after each test. The temporary directory
// belongs to the fixture object, so no listing passes from one test to another.
class ListadoOPTranPrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // The base may skip or fail when its engine cannot be prepared. A return from there does
        // not stop this function, so it has to look before running any SQL.
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.DecimalImporte = 2;
        // The sign goes in after the text because the 13 letters replace 14 blanks and shorten the
        // string to 79. A sign already placed at index 59 would slide to 58, and OP would no
        // longer have it where the XX row lacks it.
        QString op(80, QLatin1Char(' '));
        op.replace(0, 14, QStringLiteral("ORDEN DE PAGO"));
        op[59] = QLatin1Char('-');
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121OP','") + op +
                QStringLiteral("')"));
        // A movement code without its sign is not a payment order's.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121XX','OTRA')"));
        // The expected voucher lines show only the first 15 characters of this text, "FACTURA
        // PROVEED".
        ejecuto(QStringLiteral(
            "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FP','FACTURA PROVEEDOR')"));
        ejecuto(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI491116','Honorarios')"));
        // The three codes serve the range cases: 0000042 and 0000049 share the prefix 000004 while
        // 0000050 does not, and a bound of 0000045 falls between the first two. The telephone
        // takes the last four digits, so 0000042 gets 4222-0042.
        for (const char *p : {"0000042", "0000049", "0000050"})
            ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,TELEFONOS) VALUES ('") +
                    QLatin1String(p) + QStringLiteral("','Proveedor ") + QLatin1String(p) +
                    QStringLiteral("','4222-") + QLatin1String(p).right(4) + QStringLiteral("')"));
    }
    void TearDown() override
    {
        LimpioDatosGenerales();
        EmpresaDePrueba::TearDown();
    }
    // The default code OP is the one whose TABLAS row carries the sign; another code makes a
    // header that should stay out of the listing. QString::number writes a decimal point whatever
    // the locale, as SQL needs, but keeps six significant digits, so larger test amounts would be
    // rounded.
    void orden(const QString &proveedor, const QString &numero, const QString &fecha,
               double cotizacion, double retencion, const QString &codMov = QStringLiteral("OP"))
    {
        ejecuto(QStringLiteral("INSERT INTO OPCABEZA (PROVEEDOR,NUMERO,CODMOV,COTIZACION,"
                               "FECEMISION,CONCEPTO,RETGAN,RETENCION) VALUES ('%1','%2','%3',%4,"
                               "'%5','Pago de marzo','116',%6)")
                    .arg(proveedor, numero, codMov, QString::number(cotizacion), fecha,
                         QString::number(retencion)));
    }
    // The item number also makes the voucher number, so each line can be told apart: item 2 is
    // stored as 0002 with voucher A00010000002. The padding gives twelve characters only up to
    // item 999.
    void item(const QString &proveedor, const QString &numero, int item, const QString &moneda,
              double importe)
    {
        ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,NROCOMP,CODCOMP,MONEDA,"
                               "IMPORTE) VALUES ('%1','%2','%3','A00010000%4','FP','%5',%6)")
                    .arg(proveedor, numero, QString::number(item).rightJustified(4, u'0'),
                         QString::number(item).rightJustified(3, u'0'), moneda,
                         QString::number(importe)));
    }
    // The listing's lines, empty when it left no file.
    QStringList listo(
        const ListadoOPTran::Pedido &p, bool &impreso,
        const std::function<bool()> &cancelo = [] { return false; })
    {
        // The listing is opened on the record before Imprimo writes through that same record. The
        // outcome comes back in impreso, apart from the lines, so a test can check both.
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_dir.filePath(QStringLiteral("listado.txt"));
        r.Fecha = QStringLiteral("20/03/2024");
        RutinasImpresion::AbroListado(r);
        impreso = ListadoOPTran::Imprimo(r, p, cancelo);
        QFile f(r.Ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Splitting keeps empty parts, so even an empty file gives a list with one empty string.
        // An empty list therefore means that no file could be opened.
        QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        f.close();
        // Calls within one test share the same path. Without the removal, a run that wrote nothing
        // would return the lines of the run before it.
        f.remove();
        return l;
    }
    static ListadoOPTran::Pedido marzo()
    {
        // Supplier range and branch are left at their defaults, which restrict nothing; tests
        // narrow the copy they receive.
        ListadoOPTran::Pedido p;
        p.desde = QDate(2024, 3, 1);
        p.hasta = QDate(2024, 3, 31);
        return p;
    }
    static int empiezan(const QStringList &l, const QString &texto)
    {
        return static_cast<int>(std::count_if(
            l.begin(), l.end(), [&](const QString &s) { return s.startsWith(texto); }));
    }
    QTemporaryDir m_dir;
};

TEST_P(ListadoOPTranPrueba, AnOrderListsOnceWithItsVouchersAndForeignItemsAddInLocalCurrency)
{
    orden(QStringLiteral("0000042"), QStringLiteral("000100000005"), QStringLiteral("2024-03-10"),
          3.5, 120);
    item(QStringLiteral("0000042"), QStringLiteral("000100000005"), 1, QStringLiteral("L"), 1000);
    item(QStringLiteral("0000042"), QStringLiteral("000100000005"), 2, QStringLiteral("E"), 100);
    item(QStringLiteral("0000042"), QStringLiteral("000100000005"), 3, QStringLiteral("L"), 500);
    // Outside the period, and of a movement code that is not an order's: neither is listed.
    orden(QStringLiteral("0000050"), QStringLiteral("000100000006"), QStringLiteral("2024-04-01"),
          1, 10);
    item(QStringLiteral("0000050"), QStringLiteral("000100000006"), 1, QStringLiteral("L"), 10);
    // XX does have a row in TABLAS, so this order must be left out for its missing sign and not
    // for an unknown code.
    orden(QStringLiteral("0000049"), QStringLiteral("000100000007"), QStringLiteral("2024-03-11"),
          1, 10, QStringLiteral("XX"));
    item(QStringLiteral("0000049"), QStringLiteral("000100000007"), 1, QStringLiteral("L"), 10);

    bool impreso = false;
    const QStringList l = listo(marzo(), impreso);
    EXPECT_TRUE(impreso);
    // Stops the test before the fixed indexes below could read past a short list.
    ASSERT_GE(l.size(), 18);
    EXPECT_EQ(l[0], QStringLiteral("Ferreteria Sur"));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("Fecha : 20/03/2024")));
    EXPECT_TRUE(l[1].endsWith(QStringLiteral("Hoja Nro:    1")));
    EXPECT_EQ(l[2].trimmed(), QStringLiteral("Listado Ordenes de Pago Transitorias"));
    // The block is located by its supplier line, so the number of heading lines between the title
    // and the first supplier is not fixed here.
    const qsizetype desde =
        l.indexOf(QStringLiteral("0000042 - Proveedor 0000042  Tel.: 4222-0042"));
    ASSERT_GE(desde, 0);
    // The local total is 1000 + 100 x 3.5 + 500 = 1850, while the foreign voucher's own line keeps
    // its 100,00. The withholding stays 120 although the order has three items; adding it per item
    // would give 360. With a single supplier listed both totals agree, so an amount let in from
    // either excluded order would show in the last one.
    const QStringList esperado{
        QStringLiteral("0000042 - Proveedor 0000042  Tel.: 4222-0042"),
        QString(),
        QString(),
        QStringLiteral("000100000005 OP ORDEN DE PAGO      116              3,500 10/03/2024  "
                       "Pago de marzo                           120,00"),
        QStringLiteral("                                        A00010000001 FP FACTURA PROVEED"
                       "   L         1.000,00"),
        QStringLiteral("                                        A00010000002 FP FACTURA PROVEED"
                       "   E           100,00"),
        QStringLiteral("                                        A00010000003 FP FACTURA PROVEED"
                       "   L           500,00"),
        QString(131, u'-'),
        QStringLiteral(" TOTAL PROVEEDOR 0000042 Proveedor 0000042").leftJustified(76) +
            QStringLiteral("        1.850,00            120,00"),
        QString(131, u'-'),
        QStringLiteral(" TOTAL GENERAL").leftJustified(76) +
            QStringLiteral("        1.850,00            120,00"),
        QString(131, u'-'),
    };
    // Comparing one contiguous slice also catches a repeated order line or an extra line between
    // the vouchers and the totals.
    EXPECT_EQ(l.mid(desde, esperado.size()), esperado);
    EXPECT_EQ(empiezan(l, QStringLiteral("0000050")), 0) << "no order in the period";
    EXPECT_EQ(empiezan(l, QStringLiteral("0000049")), 0) << "not a payment order's code";
}

TEST_P(ListadoOPTranPrueba, SupplierRangeAndBranchChooseTheOrders)
{
    // The first four digits of the number are the branch: 0001, 0002, 0001 and 0010. Branch "1"
    // must find 0001 without also taking 0010, which "10" finds.
    for (const auto &[proveedor, numero] :
         {std::pair{"0000042", "000100000001"}, std::pair{"0000042", "000200000002"},
          std::pair{"0000049", "000100000003"}, std::pair{"0000050", "001000000004"}}) {
        orden(QLatin1String(proveedor), QLatin1String(numero), QStringLiteral("2024-03-10"), 1, 5);
        item(QLatin1String(proveedor), QLatin1String(numero), 1, QStringLiteral("L"), 10);
    }
    const struct
    {
        const char *desde, *hasta, *sucursal;
        QStringList ordenes;
    } casos[] = {
        {"", "", "", {"000100000001", "000200000002", "000100000003", "001000000004"}},
        {"", "", "1", {"000100000001", "000100000003"}},
        {"", "", "10", {"001000000004"}},
        // The "to" code typed is a prefix: every code beginning with it is listed.
        {"", "000004", "", {"000100000001", "000200000002", "000100000003"}},
        {"0000045", "", "", {"000100000003", "001000000004"}},
        // Text typed that is no code at all reaches the statement only as a value: a bound just
        // above 0000042, not a condition that lets every supplier in.
        {"", "0000042' OR '1'='1", "", {"000100000001", "000200000002"}},
    };
    for (const auto &c : casos) {
        ListadoOPTran::Pedido p = marzo();
        p.desdeProveedor = QLatin1String(c.desde);
        p.hastaProveedor = QLatin1String(c.hasta);
        p.sucursal = QLatin1String(c.sucursal);
        bool impreso = false;
        const QStringList l = listo(p, impreso);
        QStringList ordenes;
        // An order line has its twelve-digit number, a blank and then the code. Voucher lines are
        // blank at position 12 too, but their indentation also fills the next three places, so
        // they do not match. The size test comes first because at() must not be called beyond the
        // end.
        for (const QString &s : l)
            if (s.size() > 13 && s.at(12) == u' ' && s.mid(13, 3) == u"OP ")
                ordenes << s.left(12);
        // Lists compare in sequence, so this checks the sorting by supplier and number as well as
        // the selection.
        EXPECT_EQ(ordenes, c.ordenes) << c.desde << "-" << c.hasta << " " << c.sucursal;
        EXPECT_EQ(impreso, !c.ordenes.isEmpty());
    }
}

TEST_P(ListadoOPTranPrueba, ACancelledListingLeavesNoFile)
{
    orden(QStringLiteral("0000042"), QStringLiteral("000100000001"), QStringLiteral("2024-03-10"),
          1, 5);
    item(QStringLiteral("0000042"), QStringLiteral("000100000001"), 1, QStringLiteral("L"), 10);
    item(QStringLiteral("0000042"), QStringLiteral("000100000001"), 2, QStringLiteral("L"), 10);
    int filas = 0;
    // Starts as true so that the false expected below can only come from Imprimo.
    bool impreso = true;
    // The first call lets the listing go on and the second cancels it, so it is stopped once under
    // way and not before it starts.
    const QStringList l = listo(marzo(), impreso, [&filas] { return ++filas == 2; });
    EXPECT_FALSE(impreso);
    EXPECT_TRUE(l.isEmpty());
}

TEST_P(ListadoOPTranPrueba, TheWindowRefusesAnInvertedPeriodAndListsToTheChosenOutput)
{
    VentanasCompras::Registro();
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMListadoOPTran")));
    orden(QStringLiteral("0000042"), QStringLiteral("000100000001"), QStringLiteral("2024-03-10"),
          1, 5);
    item(QStringLiteral("0000042"), QStringLiteral("000100000001"), 1, QStringLiteral("L"), 10);
    FRMListadoOPTran v;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Ordenes de Pago Transitorias"));
    auto *desde = v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    ASSERT_TRUE(desde && hasta);
    desde->setValor(QDate(2024, 3, 31));
    hasta->setValor(QDate(2024, 3, 1));
    // A marker in the global that the output dialog answers through; it survives only if Aceptar()
    // returns before reaching that dialog.
    CodigoConsulta = QStringLiteral("x");
    v.Aceptar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("x")) << "the output options were not shown";

    desde->setValor(QDate(2024, 3, 1));
    hasta->setValor(QDate(2024, 3, 31));
    v.findChild<QLineEdit *>(QStringLiteral("TXTSucursal"))->setText(QStringLiteral("1"));
    const QString archivo = m_dir.filePath(QStringLiteral("transitorias"));
    // The handler has to be registered before Aceptar(), which is what opens the dialog it fills
    // in and accepts. The output is picked by its item data, so neither the position nor the
    // visible text of the entry matters.
    alMostrarse<FRMSalida>([&archivo](FRMSalida *s) {
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("AA")));
        s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(archivo);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.Aceptar();
    // The name was typed without an extension, and the listing is expected under that name with
    // .txt added.
    QFile salida(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(salida.open(QIODevice::ReadOnly));
    const QByteArray texto = salida.readAll();
    EXPECT_TRUE(texto.contains("000100000001 OP ORDEN DE PAGO")) << texto.constData();
    EXPECT_TRUE(texto.contains(" TOTAL GENERAL")) << texto.constData();
    EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
}

// TEST_P bodies run only once the suite is instantiated with parameters, so the fixture has to be
// named here for its tests to run on the engines.
TMOX_MOTORES_DE_PRUEBA(ListadoOPTranPrueba);

} // namespace
