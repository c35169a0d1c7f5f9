// Credit risk on each engine: the risk table of a customer with open vouchers in instalments,
// documents, cheques and pending orders, in the currency modes; the credit panel; the window
// opened for one customer and its table sent to a workbook.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EmpresaDePrueba.h"
#include "FRMRiesgoCrediticio.h"
#include "FilasDePrueba.h"
#include "GrillaArreglo.h"
#include "ImpresionesEnPdf.h"
#include "LibroDeCalculo.h"
#include "MenuDePrueba.h"
#include "PerfilUsuario.h"
#include "PreguntaConAccion.h"
#include "ProgramaFalso.h"
#include "RiesgoCrediticio.h"
#include "RotulosDePrueba.h"
#include "RutinasGeneralesNumeros.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace RiesgoCrediticio;

TEST(EnvejecimientoRiesgo, EachDueDateFallsInItsColumnAndNothingFarAheadIsLost)
{
    const QDate hoy(2026, 6, 10);
    const struct
    {
        int dias;
        Columna columna;
    } casos[] = {{-40, Vencido}, {0, Vencido},   {1, A15},      {15, A15},   {16, A30},
                 {30, A30},      {31, A60},      {90, A90},     {120, A120}, {121, Mas120},
                 {1010, Mas120}, {1011, Mas120}, {4000, Mas120}};
    for (const auto &c : casos)
        EXPECT_EQ(ColumnaDe(hoy.addDays(c.dias), hoy), c.columna) << c.dias;
}

TEST(DisponibleRiesgo, TheAvailableBalanceFollowsTheModeAndItsRate)
{
    DatosGenerales.DecimalImporte = 2;
    // Limit 10000, account 2000 + 10 foreign, values 500 + 5 foreign, day rate 100.
    Disponible d = CalculoDisponible(1, 10000, 2000, 10, 500, 5, 100);
    ASSERT_TRUE(d.conImportes);
    EXPECT_DOUBLE_EQ(d.limite, 10000);
    EXPECT_DOUBLE_EQ(d.disponible, 10000 - 2000 - 500 - 1500);
    EXPECT_DOUBLE_EQ(d.cuenta, 3000);
    EXPECT_DOUBLE_EQ(d.valores, 1000);
    d = CalculoDisponible(4, 10000, 2000, 10, 500, 5, 100);
    EXPECT_DOUBLE_EQ(d.limite, 100);
    EXPECT_DOUBLE_EQ(d.disponible, 100 - 25 - 10 - 5);
    EXPECT_DOUBLE_EQ(d.cuenta, 30);
    EXPECT_DOUBLE_EQ(d.valores, 10);
    EXPECT_FALSE(CalculoDisponible(2, 10000, 2000, 10, 500, 5, 0).conImportes);
}

TEST(LimiteRiesgo, TheLimitTakesTheCompanysCreditFactorWhateverItsCreditControl)
{
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.CotizacionDia = 100;
    // The credit control option ("N", "C" against the account, "V" with the values too) says
    // nothing of the currency the limits are kept in: the factor does.
    const struct
    {
        const char *control;
        double factor;
        double limite;
    } casos[] = {{"C", 1, 1000}, {"V", 2.5, 2500}, {"N", 100, 100000}, {"C", 0.333, 333}};
    for (const auto &c : casos) {
        DatosGenerales.Credito = QLatin1String(c.control);
        DatosGenerales.MontoCred = c.factor;
        EXPECT_DOUBLE_EQ(LimiteLocal(1000), c.limite) << c.control << " " << c.factor;
    }
    DatosGenerales.Credito.clear();
    DatosGenerales.MontoCred = 0;
}

class Riesgo : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        m_datos = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.FormatoImportes2 = QStringLiteral("##########,##0.00");
        DatosGenerales.Credito = QStringLiteral("C");
        DatosGenerales.MontoCred = 1;
        DatosGenerales.CotizacionDia = 100;
        DatosGenerales.VariosFact = QStringLiteral("N");
        DatosGenerales.PeriodoFondos.IngresoDesde = QDate(2020, 1, 1);
        DatosGenerales.PeriodoFondos.IngresoHasta = QDate(2030, 12, 31);
        codigo("FA", "FA", '+');
        codigo("NC", "NC", '-');
        codigo("RC", "RC", '-');
        codigo("DO", "DC", '+');
        codigo("SS", "FA", ' '); // no sign: never counts
        // Two instalments of half each, at 30 and 60 days.
        filaTablas(QStringLiteral("SI161306"), QStringLiteral("030050.00060050.00"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,"
                               "CODPOSTAL,IMPCREDITO) VALUES ('0000001','Ferretería Sur',"
                               "'Mitre 10','Bahía','8000',1000)"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES ('0000002','Otro')"));
        // An invoice of 1000 on 30/60 with a credit note of 200 and a receipt of 300 applied.
        const QString emision = fecha(-20);
        cuenta("000100000001", "FA", "000000000000", "FA", "306", emision, fecha(10), "L", 1000,
               500);
        cuenta("000100000001", "FA", "000100000005", "NC", "", emision, fecha(10), "L", 200, 0);
        cuenta("000100000001", "FA", "000100000009", "RC", "", emision, fecha(10), "L", 300, 0);
        // A document due today; vouchers whose code is unknown or has no sign; a cancelled one.
        cuenta("000100000002", "DO", "000000000000", "DO", "", emision, fecha(0), "L", 80, 80);
        cuenta("000100000003", "ZZ", "000000000000", "ZZ", "", emision, fecha(0), "L", 77, 77);
        cuenta("000100000004", "SS", "000000000000", "SS", "", emision, fecha(0), "L", 66, 66);
        cuenta("000100000006", "FA", "000000000000", "FA", "", emision, fecha(0), "L", 55, 55,
               fecha(-1));
        cuenta("000100000008", "FA", "000000000000", "FA", "", emision, fecha(0), "L", 40, 0);
        // A foreign invoice of 3 due in 100 days.
        cuenta("000100000007", "FA", "000000000000", "FA", "", emision, fecha(100), "E", 0, 0,
               QString(), 3, 3);
        // A rejected cheque, one in portfolio due in 1011 days, and a deposited one.
        valor("00000001", "R", QString(), fecha(5), "L", 50, 0);
        valor("00000002", QString(), QString(), fecha(1011), "L", 70, 0);
        valor("00000003", QString(), fecha(-2), fecha(5), "L", 90, 0);
        valor("00000004", QString(), QString(), fecha(20), "E", 0, 2);
    }

    static QString fecha(int dias)
    {
        return QDate::currentDate().addDays(dias).toString(Qt::ISODate);
    }
    void codigo(const char *codigo, const char *tipo, char signo)
    {
        QString f(100, QLatin1Char(' '));
        f.replace(15, 2, QLatin1String(tipo));
        f[59] = QLatin1Char(signo);
        filaTablas(QStringLiteral("SI121") + QLatin1String(codigo), f);
    }
    void cuenta(const char *cabeza, const char *codCabeza, const char *aplicado,
                const char *codAplicado, const char *condicion, const QString &emision,
                const QString &vencimiento, const char *moneda, double total, double saldo,
                const QString &anulacion = {}, double totalME = 0, double saldoME = 0)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "CONDCOMPRA,FECEMISION,FECVENC,MONEDAORIG,TOTALML,SALDOML,TOTALME,"
                           "SALDOME,FECANULACION) VALUES ('0000001',?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {QLatin1String(cabeza), QLatin1String(codCabeza), QLatin1String(aplicado),
             QLatin1String(codAplicado), QLatin1String(condicion),
             QDate::fromString(emision, Qt::ISODate), QDate::fromString(vencimiento, Qt::ISODate),
             QLatin1String(moneda), total, saldo, totalME, saldoME,
             anulacion.isEmpty() ? QVariant()
                                 : QVariant(QDate::fromString(anulacion, Qt::ISODate))}));
    }
    void valor(const char *numero, const QString &rechazo, const QString &deposito,
               const QString &vencimiento, const char *moneda, double local, double extranjero)
    {
        const auto dia = [](const QString &t) {
            return t.isEmpty() ? QVariant() : QVariant(QDate::fromString(t, Qt::ISODate));
        };
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPORIGEN,CTAORIGEN,"
                           "FECHA,FVTO,FECDEN,CODRECH,CDE,CDT,MONEDA,IMPLOCAL,IMPEXTR) VALUES "
                           "('CH','0001',?,'C','0000001',?,?,?,?,'C','C',?,?,?)"),
            {QLatin1String(numero), dia(fecha(-30)), dia(vencimiento), dia(deposito),
             rechazo.isEmpty() ? QVariant() : QVariant(rechazo), QLatin1String(moneda), local,
             extranjero}));
    }
    Tabla calculo(std::array<bool, 6> casillas, int modo = 1, double cotizacion = 0)
    {
        RiesgoCrediticio::Pedido p;
        p.cliente = QStringLiteral("0000001");
        p.casillas = casillas;
        p.modo = modo;
        p.cotizacion = cotizacion;
        return RiesgoCrediticio::Calculo(p);
    }
    // The window's table sent to a workbook saved where the file dialog is answered, read back.
    LibroDeCalculo::Celdas exporto(FRMRiesgoCrediticio &v)
    {
        const QString ruta = m_dir.filePath(QStringLiteral("riesgo.xlsx"));
        dialogos.respondoArchivo(ruta);
        VersionExcel = 5;
        v.EnviarExcel();
        VersionExcel = 0;
        LibroDeCalculo libro;
        LibroDeCalculo::Celdas celdas;
        EXPECT_TRUE(libro.abro(ruta) && libro.leoHoja(libro.hojas().value(0), celdas))
            << libro.error().toStdString();
        return celdas;
    }
    // The credit settings set here (the limit's factor, the risk's mode) would size the
    // credit of the next case's customers.
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *std::exchange(m_datos, std::nullopt);
        qunsetenv("TMOX_REGISTRO");
        EmpresaDePrueba::TearDown();
    }

    QTemporaryDir m_dir;
    std::optional<struct DatosGenerales> m_datos;
};

// The amount as the workstation's regional settings show it in the mask.
QString enMascara(double v, const QString &mascara)
{
    return RutinasGenerales::FormateoPatron(v, mascara).trimmed();
}

double celda(const Tabla &t, Fila f, Columna c)
{
    return t.importe[std::size_t(f)][std::size_t(c)];
}

TEST_P(Riesgo, TheInstalmentsTheDocumentsAndTheChequesAreAgedAndSummed)
{
    const Tabla t = calculo({true, true, true, true, false, false});
    // 1000 − 200 credited leaves 800 in two instalments of 400; the 300 paid leaves 100 and 400.
    EXPECT_DOUBLE_EQ(celda(t, CuentaCorriente, A15), 100);
    EXPECT_DOUBLE_EQ(celda(t, CuentaCorriente, A60), 400);
    EXPECT_DOUBLE_EQ(celda(t, CuentaCorriente, Vencido), 0) << "nothing unknown nor cancelled";
    EXPECT_DOUBLE_EQ(celda(t, CuentaCorriente, Total), 500);
    EXPECT_DOUBLE_EQ(celda(t, CuentaCorriente, AVencer), 500);
    EXPECT_DOUBLE_EQ(celda(t, Documentos, Vencido), 80) << "due today";
    EXPECT_DOUBLE_EQ(celda(t, SubtotalCuenta, Total), 580);
    EXPECT_DOUBLE_EQ(celda(t, ChequesRechazados, Vencido), 50);
    EXPECT_DOUBLE_EQ(celda(t, ChequesRechazados, Total), 50);
    EXPECT_FALSE(t.lleno[ChequesRechazados][AVencer]) << "only Vencido and TOTAL are shown";
    EXPECT_DOUBLE_EQ(celda(t, Cheques, Mas120), 70) << "due in 1011 days";
    EXPECT_DOUBLE_EQ(celda(t, Cheques, Total), 70) << "the deposited cheque is not at risk";
    EXPECT_DOUBLE_EQ(celda(t, SubtotalCheques, Total), 700);
    EXPECT_DOUBLE_EQ(t.pie[Total], 700);
    EXPECT_DOUBLE_EQ(t.pie[Vencido], 130);

    // Converted to local currency at 100, the foreign invoice and cheque count as well.
    const Tabla convertido = calculo({true, true, true, true, false, false}, 3, 100);
    EXPECT_DOUBLE_EQ(celda(convertido, CuentaCorriente, A120), 300);
    EXPECT_DOUBLE_EQ(celda(convertido, Cheques, A30), 200);
    // In foreign currency only the foreign amounts are there.
    const Tabla extranjera = calculo({true, true, true, true, false, false}, 2);
    EXPECT_DOUBLE_EQ(celda(extranjera, CuentaCorriente, Total), 3);
    EXPECT_DOUBLE_EQ(celda(extranjera, Cheques, Total), 2);
}

TEST_P(Riesgo, AConditionThatCountsFromTheDueDateMovesTheInstalmentsAlong)
{
    // The invoice is due in 10 days: its instalments fall at 40 and 70 days instead of 10 and 40.
    filaTablas(QStringLiteral("SI081306"), QString(36, QLatin1Char(' ')) + QLatin1Char('S'));
    const Tabla t = calculo({true, false, false, false, false, false});
    EXPECT_DOUBLE_EQ(celda(t, CuentaCorriente, A15), 0);
    EXPECT_DOUBLE_EQ(celda(t, CuentaCorriente, A60), 100);
    EXPECT_DOUBLE_EQ(celda(t, CuentaCorriente, A90), 400);
    EXPECT_DOUBLE_EQ(celda(t, CuentaCorriente, Total), 500);
}

TEST_P(Riesgo, UntickedBoxesLeaveEveryFilledCellAtZero)
{
    const Tabla t = calculo({});
    for (int f = 0; f < kFilas; ++f)
        for (int c = 1; c < kColumnas; ++c)
            EXPECT_DOUBLE_EQ(t.importe[std::size_t(f)][std::size_t(c)], 0) << f << "," << c;
    EXPECT_TRUE(t.lleno[CuentaCorriente][Mas120]);
    EXPECT_TRUE(t.lleno[Remitos][Total]);
    EXPECT_FALSE(t.lleno[Remitos][Vencido]);
    // A rejected cheque with its own box unticked is aged as a cheque.
    const Tabla soloCheques = calculo({false, false, false, true, false, false});
    EXPECT_DOUBLE_EQ(celda(soloCheques, Cheques, A15), 50);
}

TEST_P(Riesgo, PendingDeliveriesAndOrdersAreValuedButQuotationsAreNot)
{
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO) VALUES ('A1')"));
    for (const char *tipo : {"R", "P", "E"}) {
        ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,BONIFICA1,BONIFICA2,"
                               "ACTUALIZA,CONGELA,CONGELACOT,COTIZACION) VALUES ('%1','0000001',"
                               "'000100000001',10,0,0,'S','N',0)")
                    .arg(QLatin1String(tipo)));
        ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRECIO,"
                               "DESCUENTO,CANTPED,CANTFAC,CUMPLIDO) VALUES ('%1','0000001',"
                               "'000100000001','001','A1',50,0,5,1,'N')")
                    .arg(QLatin1String(tipo)));
    }
    const Tabla t = calculo({false, false, false, false, true, true});
    // 4 pending at 50 with a 10 % header bonus.
    EXPECT_DOUBLE_EQ(celda(t, Remitos, Total), 180);
    EXPECT_DOUBLE_EQ(celda(t, Pedidos, AVencer), 180);
    EXPECT_DOUBLE_EQ(celda(t, SubtotalPedidos, Total), 360);
    EXPECT_DOUBLE_EQ(t.pie[Total], 360);
    EXPECT_DOUBLE_EQ(celda(calculo({false, false, false, false, true, false}), Pedidos, Total), 0);
}

TEST_P(Riesgo, PendingLinesTakeTheListPriceWithoutTaxesAndTheFrozenRateInEachMode)
{
    DatosGenerales.VariosFact = QStringLiteral("S");
    DatosGenerales.PAIS.clear();
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,IMPUESTOS) VALUES ('A1','01')"));
    // List 1 is local and includes taxes of 21 %; its price of A1 is 121.
    filaTablas(QStringLiteral("SI2011"),
               QStringLiteral("Lista Uno").leftJustified(15) + QStringLiteral(" L S"));
    filaTablas(QStringLiteral("SI02101A"),
               QString(25, QLatin1Char(' ')) + QStringLiteral("  21.00"));
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,PRECIO) VALUES "
                           "('A1','0','1',121)"));
    // A delivery note at the list's current price, raised 10 % and discounted 10 %, 2 pending.
    ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,BONIFICA1,BONIFICA2,"
                           "ACTUALIZA,CONGELA,CONGELACOT,COTIZACION,MONEDAINGR) VALUES ('R',"
                           "'0000001','000100000001',0,0,10,'N','N',0,'L')"));
    ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,LISTA,PRECIO,"
                           "DESCUENTO,CANTPED,CANTFAC,CANTFRE,CUMPLIDO) VALUES ('R','0000001',"
                           "'000100000001','001','A1','1',999,10,3,1,0,'N')"));
    // An order in foreign currency at its own frozen price and rate of 50, with bonuses of 10
    // and 5 % (14.5 together), and 4 to deliver of 10 ordered, on a list without taxes.
    ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,BONIFICA1,BONIFICA2,"
                           "ACTUALIZA,CONGELA,CONGELACOT,COTIZACION,MONEDAINGR) VALUES ('P',"
                           "'0000001','000100000002',10,5,0,'S','S',50,'E')"));
    ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,LISTA,PRECIO,"
                           "DESCUENTO,CANTPED,CANTFAC,CANTFRE,CUMPLIDO) VALUES ('P','0000001',"
                           "'000100000002','001','A1','2',2,0,10,0,4,'N')"));
    const std::array<bool, 6> ambos{false, false, false, false, true, true};
    // 121 without its 21 % is 100, × 1.1 × 0.9 × 2 pending; 2 × 50 × 0.855 × 4.
    const Tabla local = calculo(ambos);
    EXPECT_DOUBLE_EQ(celda(local, Remitos, Total), 198);
    EXPECT_DOUBLE_EQ(celda(local, Pedidos, Total), 342);
    // In foreign currency by each line's rate (the day's, 1 without one, for the delivery note).
    const Tabla extranjera = calculo(ambos, 2);
    EXPECT_DOUBLE_EQ(celda(extranjera, Remitos, Total), 198);
    EXPECT_DOUBLE_EQ(celda(extranjera, Pedidos, Total), 6.84);
    // Converted at a typed rate of 200: to foreign divided by it, to local after the line's own.
    EXPECT_DOUBLE_EQ(celda(calculo(ambos, 4, 200), Remitos, Total), 0.99);
    EXPECT_DOUBLE_EQ(celda(calculo(ambos, 3, 200), Pedidos, Total), 1368);
}

TEST_P(Riesgo, ShownForOneCustomerTheWindowFillsThePanelTheTableAndTheWorkbook)
{
    FRMRiesgoCrediticio v;
    EXPECT_EQ(RotulosSinControl(v), QStringList{});
    v.Mostrar(QStringLiteral("0000001"));
    EXPECT_EQ(codigos(v.Tabla()), QStringList{QStringLiteral("0000001")});
    EXPECT_EQ(v.Pestanas()->currentIndex(), 3);
    EXPECT_EQ(v.Texto(0)->text(), QStringLiteral("Ferretería Sur"));
    EXPECT_EQ(v.Texto(2)->text(), QStringLiteral("Bahía - 8000"));
    EXPECT_EQ(v.Texto(4)->text(), enMascara(1000, DatosGenerales.FormatoImportes));
    // The limit of 1000 less the balances (500 + 80 + 77 + 66, and 3 foreign at 100) and the
    // values leaves nothing available: red.
    EXPECT_TRUE(v.Disponible()->text().startsWith(QStringLiteral("Saldo Disponible -")))
        << v.Disponible()->text().toStdString();
    EXPECT_EQ(v.Disponible()->palette().color(QPalette::Window), QColor(255, 0, 0));

    for (int i = 0; i < 4; ++i)
        v.Casilla(i)->setChecked(true);
    v.ActualizoRiesgo();
    EXPECT_EQ(v.GrillaRiesgo()->Texto(CuentaCorriente, A60), QStringLiteral("400"));
    EXPECT_EQ(v.GrillaRiesgo()->Texto(ChequesRechazados, AVencer), QString());
    EXPECT_EQ(v.GrillaRiesgo()->Pie(Total), enMascara(700, QStringLiteral("###,###,##0.00")));

    // The converted modes take the day's rate, which the user may change; without a rate they
    // only move the focus.
    filaTablas(QStringLiteral("SI371") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
               QStringLiteral("100.000000"));
    v.Moneda()->setListIndex(2);
    EXPECT_DOUBLE_EQ(v.Cotizacion()->Valor(), 100);
    EXPECT_TRUE(v.Cotizacion()->isEnabled());
    v.ActualizoRiesgo();
    EXPECT_EQ(v.GrillaRiesgo()->Texto(Cheques, A30), QStringLiteral("200")) << "2 at 100";
    v.Moneda()->setListIndex(0);
    EXPECT_DOUBLE_EQ(v.Cotizacion()->Valor(), 0);
    EXPECT_FALSE(v.Cotizacion()->isEnabled());
    v.ActualizoRiesgo();
    v.Moneda()->setListIndex(3);
    v.Cotizacion()->setValor(0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.Moneda()->setFocus();
    v.ActualizoRiesgo();
    EXPECT_EQ(v.GrillaRiesgo()->Pie(Total), enMascara(700, QStringLiteral("###,###,##0.00")))
        << "not computed again";
    EXPECT_EQ(QApplication::focusWidget(), v.Cotizacion()) << "the rate is asked for";

    const LibroDeCalculo::Celdas celdas = exporto(v);
    ASSERT_EQ(celdas.size(), 10U);
    EXPECT_EQ(celdas[0].value(9).toString(), QStringLiteral("Más de 120 Días"));
    EXPECT_EQ(celdas[1].value(0).toString(), QStringLiteral("Cuenta Corriente"));
    EXPECT_DOUBLE_EQ(celdas[1].value(6).toDouble(), 400);
    EXPECT_DOUBLE_EQ(celdas[6].value(3).toDouble(), 700);
}

TEST_P(Riesgo, WithTheOldSpreadsheetVersionTheWorkbookOpensUnsavedForTheUser)
{
    FRMRiesgoCrediticio v;
    v.Mostrar(QStringLiteral("0000001"));
    v.Casilla(0)->setChecked(true);
    v.ActualizoRiesgo();
    ProgramaFalso abridor(QStringLiteral("xdg-open"));
    VersionExcel = 97;
    v.EnviarExcel();
    VersionExcel = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !abridor.argumentos().isEmpty(); }, 30000));
    EXPECT_TRUE(dialogos.archivosPedidos().isEmpty()) << "no name is asked for";
    const QStringList argumentos = abridor.argumentos();
    ASSERT_EQ(argumentos.size(), 1);
    EXPECT_TRUE(argumentos[0].endsWith(QStringLiteral(".xlsx")));
    LibroDeCalculo libro;
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.abro(argumentos[0]) && libro.leoHoja(libro.hojas().value(0), celdas))
        << libro.error().toStdString();
    ASSERT_EQ(celdas.size(), 10U);
    EXPECT_DOUBLE_EQ(celdas[1 + CuentaCorriente].value(A60).toDouble(), 400);
    QFile::remove(argumentos[0]);
}

TEST_P(Riesgo, TheWorkbookTakesTheTableAsShownWhateverTheModeChosenSince)
{
    // Whole local amounts, and a foreign cheque of cents.
    DatosGenerales.DecimalImporte = 0;
    valor("00000005", QString(), QString(), fecha(20), "E", 0, 0.25);
    FRMRiesgoCrediticio v;
    v.Mostrar(QStringLiteral("0000001"));
    v.Casilla(3)->setChecked(true);
    v.Moneda()->setListIndex(1);
    v.ActualizoRiesgo();
    ASSERT_DOUBLE_EQ(celda(v.TablaRiesgo(), Cheques, A30), 2.25);
    // The mode changes but the table is not computed again: it still shows the foreign figures.
    v.Moneda()->setListIndex(0);
    const LibroDeCalculo::Celdas celdas = exporto(v);
    ASSERT_EQ(celdas.size(), 10U);
    EXPECT_DOUBLE_EQ(celdas[1 + Cheques].value(A30).toDouble(), 2.25);
}

TEST_P(Riesgo, AFailedStepOfTheWorkbookIsTheUsersToRetryIgnoreOrAbort)
{
    FRMRiesgoCrediticio v;
    v.Mostrar(QStringLiteral("0000001"));
    v.Casilla(0)->setChecked(true);
    v.ActualizoRiesgo();
    const QByteArray temporales = qgetenv("TMPDIR");
    const auto restauro = qScopeGuard([&temporales] {
        VersionExcel = 0;
        qputenv("TMPDIR", temporales);
    });
    VersionExcel = 5;
    using R = Dialogos::Respuesta;
    const struct
    {
        const char *paso; // "libro": the workbook is not made; "archivo": it is not saved
        std::vector<R> respuestas;
        bool arreglo; // the folder is made while the first message is read
    } casos[] = {
        {"libro", {R::Omitir}, false},
        {"libro", {R::Reintentar, R::Anular}, false},
        {"libro", {R::Reintentar}, true},
        {"archivo", {R::Omitir}, false},
        {"archivo", {R::Reintentar, R::Anular}, false},
        {"archivo", {R::Reintentar}, true},
    };
    int vez = 0;
    for (const auto &c : casos) {
        const bool libro = QLatin1String(c.paso) == QLatin1String("libro");
        SCOPED_TRACE(std::string(c.paso) + " " + std::to_string(c.respuestas.size()) +
                     (c.arreglo ? " arreglo" : ""));
        dialogos.olvido();
        // A folder that is not there yet; in its place, for the temporary files, a plain file,
        // which no folder can be made under whoever runs the test.
        const QString carpeta = m_dir.filePath(QStringLiteral("falta%1").arg(++vez));
        if (libro) {
            QFile tapon(carpeta);
            ASSERT_TRUE(tapon.open(QIODevice::WriteOnly));
        }
        const QString origen = libro ? QFileInfo(carpeta).canonicalFilePath()
                                     : carpeta + QStringLiteral("/riesgo.xlsx");
        const QString ruta = (libro ? m_dir.filePath(QStringLiteral("riesgo%1").arg(vez))
                                    : carpeta + QStringLiteral("/riesgo")) +
                             QStringLiteral(".xlsx");
        qputenv("TMPDIR", (libro ? carpeta : QString::fromLocal8Bit(temporales)).toLocal8Bit());
        const int nombres = int(dialogos.archivosPedidos().size());
        const bool seGuarda = c.arreglo;
        if (!libro || seGuarda)
            dialogos.respondoArchivo(ruta);
        for (const R r : c.respuestas)
            dialogos.respondo(r);
        {
            PreguntaConAccion usuario(dialogos, Dialogos::Botones::AnularReintentarOmitir,
                                      [&carpeta, &c] {
                                          if (!c.arreglo)
                                              return;
                                          QFile::remove(carpeta);
                                          QDir().mkpath(carpeta);
                                      });
            v.EnviarExcel();
        }
        qputenv("TMPDIR", temporales);
        ASSERT_EQ(dialogos.mostrados().size(), c.respuestas.size());
        const QRegularExpression forma(
            QStringLiteral("^Error Nº: -?\\d+\n\n   \\S.*\n\n   \\(Origen: ") +
            QRegularExpression::escape(origen) + QStringLiteral("\\)\n\n$"));
        for (const Dialogos::Mensaje &m : dialogos.mostrados()) {
            EXPECT_TRUE(forma.match(m.texto).hasMatch()) << m.texto.toStdString();
            EXPECT_EQ(m.titulo, QStringLiteral("Enviar a Excel"));
            EXPECT_EQ(m.icono, Dialogos::Icono::Critico);
            EXPECT_EQ(m.botones, Dialogos::Botones::AnularReintentarOmitir);
        }
        // The name is asked once, also when saving under it is tried again; never without a
        // workbook to save.
        EXPECT_EQ(dialogos.archivosPedidos().size(), nombres + (!libro || seGuarda ? 1 : 0));
        EXPECT_EQ(QFile::exists(ruta), seGuarda);
        if (seGuarda) {
            LibroDeCalculo leido;
            LibroDeCalculo::Celdas celdas;
            ASSERT_TRUE(leido.abro(ruta) && leido.leoHoja(leido.hojas().value(0), celdas));
            ASSERT_EQ(celdas.size(), 10U);
            EXPECT_DOUBLE_EQ(celdas[1 + CuentaCorriente].value(A60).toDouble(), 400);
        }
        EXPECT_TRUE(v.Pestanas()->isEnabled());
        EXPECT_TRUE(v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->isEnabled());
    }
}

// The risk table opens with the layout its user saved from the toolkit's menu; another user's
// opens as designed.
TEST_P(Riesgo, TheRiskGridOpensWithTheLayoutItsUserSaved)
{
    const QString usuario = std::exchange(PerfilUsuario, QStringLiteral("ANA"));
    const int ancho = 3000;
    int disenado = 0;
    {
        FRMRiesgoCrediticio v;
        disenado = v.GrillaRiesgo()->Columna(1).Width;
        GuardoAnchoDesdeSuMenu(*v.GrillaRiesgo(), 1, ancho,
                               QStringLiteral("Riesgo Crediticio/Riesgo"), dialogos,
                               Qt::ShiftModifier);
    }
    for (const char *quien : {"ANA", "BETO"}) {
        PerfilUsuario = QString::fromLatin1(quien);
        FRMRiesgoCrediticio v;
        EXPECT_EQ(v.GrillaRiesgo()->Columna(1).Width, PerfilUsuario == u"ANA" ? ancho : disenado)
            << quien;
    }
    PerfilUsuario = usuario;
}

TEST_P(Riesgo, TheRiskGridSendsItsTableAndWithShiftOpensTheToolkitsMenuUnderItsName)
{
    FRMRiesgoCrediticio v;
    v.Mostrar(QStringLiteral("0000001"));
    v.Casilla(0)->setChecked(true);
    v.ActualizoRiesgo();
    QTableView *vista = v.GrillaRiesgo()->Vista();
    const ImpresionesEnPdf impresiones;
    // With Shift, on the button or the menu key: the toolkit's menu, whose printing is headed by
    // the grid's layout name.
    const std::function<void()> conShift[] = {
        [vista] { QTest::mouseClick(vista->viewport(), Qt::RightButton, Qt::ShiftModifier); },
        [vista] { QTest::keyClick(vista, Qt::Key_Menu, Qt::ShiftModifier); }};
    for (const auto &pido : conShift)
        impresiones.ImprimoDesdeElMenuDeGrilla(QStringLiteral("Riesgo Crediticio/Riesgo"), pido);
    // Without it, the window's own menu: the table to a workbook, once the workstation has a
    // spreadsheet.
    QString menu;
    EligoDelProximoMenu(QStringLiteral("Enviar a Excel"), menu);
    QTest::mouseClick(vista->viewport(), Qt::RightButton);
    EXPECT_EQ(menu, QStringLiteral("PopUpRiesgo"));
    EXPECT_TRUE(dialogos.archivosPedidos().isEmpty()) << "no workbook without a spreadsheet";
    const QString ruta = m_dir.filePath(QStringLiteral("menu.xlsx"));
    dialogos.respondoArchivo(ruta);
    VersionExcel = 5;
    menu.clear();
    EligoDelProximoMenu(QStringLiteral("Enviar a Excel"), menu);
    QTest::keyClick(vista, Qt::Key_Menu);
    VersionExcel = 0;
    EXPECT_EQ(menu, QStringLiteral("PopUpRiesgo"));
    EXPECT_EQ(impresiones.Cantidad(), 2) << "the toolkit's menu only with Shift";
    EXPECT_TRUE(QFile::exists(ruta));
}

TEST_P(Riesgo, BeforeARefreshTheTabsSumsReadZeroWithTheirCaptions)
{
    FRMRiesgoCrediticio v;
    v.Mostrar(QStringLiteral("0000001"));
    // Before the first refresh the sums read zero with their captions.
    for (const char *nombre : {"LBLSaldoML", "LBLSaldoVML"})
        EXPECT_EQ(v.findChild<QLabel *>(QLatin1String(nombre))->text(),
                  QStringLiteral("Saldo ML: ") + enMascara(0, DatosGenerales.FormatoImportes))
            << nombre;
    for (const char *nombre : {"LBLSaldoME", "LBLSaldoVME"})
        EXPECT_EQ(v.findChild<QLabel *>(QLatin1String(nombre))->text(),
                  QStringLiteral("Saldo ME: ") + enMascara(0, DatosGenerales.FormatoImportes2))
            << nombre;
}

TEST_P(Riesgo, TheAccountTabFilterChosenTwiceLeavesTheOthersOn)
{
    FRMRiesgoCrediticio v;
    v.Mostrar(QStringLiteral("0000001"));
    v.CuentaValores().ElijoFiltroCuenta(2);
    EXPECT_TRUE(v.CuentaValores().EstadoCuenta().where.endsWith(
        QStringLiteral(" AND (SALDOML>0 OR SALDOME>0)")));
    v.CuentaValores().ElijoFiltroCuenta(2);
    EXPECT_TRUE(v.CuentaValores().EstadoCuenta().where.endsWith(
        QStringLiteral(" AND (SALDOML<>0 OR SALDOME<>0)")));
    // Of the customer's seven heads, the settled one has no balance.
    EXPECT_EQ(v.CuentaValores().Cuenta()->CantidadFilas(), 6);
}

TEST_P(Riesgo, TheCustomerWindowsOptionOpensItOverTheAreaForTheCustomerAndThenReusesIt)
{
    QMdiArea area;
    auto *clientes = new QWidget;
    area.addSubWindow(clientes)->show();
    FRMRiesgoCrediticio *v = FRMRiesgoCrediticio::AbroPara(clientes, QStringLiteral("0000001"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(codigos(v->Tabla()), QStringList{QStringLiteral("0000001")});
    EXPECT_EQ(v->Pestanas()->currentIndex(), 3);
    v->Pestanas()->setCurrentIndex(0);
    EXPECT_EQ(FRMRiesgoCrediticio::AbroPara(clientes, QStringLiteral("0000002")), v);
    EXPECT_EQ(area.subWindowList().size(), 2) << "the open window is brought forward";
    EXPECT_EQ(codigos(v->Tabla()), QStringList{QStringLiteral("0000002")});
    EXPECT_EQ(v->Pestanas()->currentIndex(), 3);
}

TMOX_MOTORES_DE_PRUEBA(Riesgo);

} // namespace
