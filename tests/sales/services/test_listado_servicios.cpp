// The master listing of the service contracts on each engine, printed to the program's PDF
// printer and read back as text, or to a workbook read back by cells: a customer's two
// contracts, the monthly amount in each contract's currency, a vanished voucher code, the
// totals, the level that prints only them, and the window's request.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMListadoServicios.h"
#include "LibroDeCalculo.h"
#include "ListadoServicios.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablaDeCampos.h"
#include "TextoDePdf.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The monthly amount is the sum of the lines, each brought to the contract's currency, times the
// voucher code's sign, divided by the months of the period and rounded.
TEST(ImporteMensual, LinesOfTheOtherCurrencyAreConvertedAndTheSumSharedOverThePeriod)
{
    // The rounding reads this global, so it is set here: 100 over 3 months is 33.333..., and gives
    // 33.33 only with two decimals.
    DatosGenerales.DecimalImporte = 2;
    using L = ListadoServicios::Linea;
    const struct
    {
        const char *caso;
        std::vector<L> lineas;
        bool extranjero;
        // The sign is 1 for a debit, -1 for a credit and 0 for a code no longer found, which turns
        // the amount into 0. A periodicity of 0 is taken as 1, so there is no division by zero.
        int signo, periodicidad;
        double mensual;
    } casos[] = {
        {"a foreign contract's local line", {{"L", 1000}}, true, 1, 2, 2.5},
        {"a local contract's foreign line", {{"E", 10}, {"L", 5}}, false, 1, 1, 2005},
        {"a credit code", {{"L", 300}}, false, -1, 3, -100},
        {"a vanished code", {{"L", 300}}, false, 0, 1, 0},
        {"no periodicity counts as one month", {{"L", 300}}, false, 1, 0, 300},
        {"rounded to the amount decimals", {{"L", 100}}, false, 1, 3, 33.33},
    };
    // The rate is 200 throughout. A local 1000 in a foreign contract is 1000 / 200 = 5, or 2.5 a
    // month over two months; a foreign 10 plus a local 5 in a local contract is 10 * 200 + 5 =
    // 2005.
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(
            ListadoServicios::ImporteMensual(c.lineas, c.extranjero, c.signo, 200, c.periodicidad),
            c.mensual)
            << c.caso;
}

// Loads three contracts of two customers on the engine under test and offers one way to print a
// request and get its text back.
class ListadoMaestroServicios : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be checked here before the inserts use the connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
        DatosGenerales.DecimalImporte = 2;
        // The folder returned is where listo later looks for the printed PDF.
        m_carpeta =
            definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Perez SA'),('0000002','Gomez SRL')"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Ana Paz')"));
        // The description is padded to 59 characters so that the plus sign falls on the 60th. The
        // rate row is keyed by today's date, which makes 200 the rate in force whatever day the
        // tests run.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FS','") +
                QStringLiteral("Factura Serv.").leftJustified(59) + QStringLiteral("+'),") +
                QStringLiteral("('SI08130','Contado'),('SI371") +
                QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                QStringLiteral("','    200.00')"));
        // Two local lines, 100 and 50, billed every month: 150 a month.
        contrato("0000001", "01", "FS", "L", "01", "M", {"L100", "L50"});
        // A foreign contract with a local line, billed every two months: 1000 / 200 / 2 = 2.50 a
        // month.
        contrato("0000001", "02", "FS", "E", "02", "X", {"L1000"});
        // ZZ has no row in TABLAS, so this contract is listed and counted but has no amount.
        contrato("0000002", "01", "ZZ", "L", "01", "M", {"L300"});
        // With no upper customer set the range stays open, and both customers are listed.
        m_pedido.desdeCliente = QStringLiteral("0000001");
    }
    // Each entry of lineas is a currency letter followed by the amount: "L100" is a local line of
    // 100. The header is inserted first, then its lines.
    void contrato(const char *cliente, const char *item, const char *codigo, const char *moneda,
                  const char *periodicidad, const char *tipo, const QStringList &lineas)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO SERVICIO (CLIENTE,ITEM,CODMOV,CONDVTA,FECCONTRAT,FECVENC,"
                           "FECINICIO,MONEDAORIG,VENDEDOR,NROCANON,PERIODICID,FORMALIQ,TIPOSERV,"
                           "REFERENCIA) VALUES (?,?,?,'30',?,?,?,?,'001','04',?,'M',?,'R-1')"),
            {QLatin1String(cliente), QLatin1String(item), QLatin1String(codigo), QDate(2026, 1, 10),
             QDate(2026, 12, 31), QDate(2026, 2, 1), QLatin1String(moneda),
             QLatin1String(periodicidad), QLatin1String(tipo)}));
        // The braced values are evaluated left to right, so ++n for RENGLON comes before the text
        // that reads n: the second line is 02 and "Abono 2".
        int n = 0;
        for (const QString &l : lineas)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO SERVICIOIT (CLIENTE,ITEM,RENGLON,CONCEPTO,CODIMP,"
                               "INCIMP,MONORIG,IMPORTE) VALUES (?,?,?,?,'21','N',?,?)"),
                {QLatin1String(cliente), QLatin1String(item),
                 QString::number(++n).rightJustified(2, u'0'),
                 QString(QStringLiteral("Abono ") + QString::number(n)), l.left(1),
                 l.mid(1).toDouble()}));
    }
    // Prints the request through the PDF printer and returns the text read back; impreso tells
    // whether anything was printed, which is how an empty listing is recognised.
    QString listo(const ListadoServicios::Pedido &p, bool &impreso)
    {
        return ListadoEnPdf(
            m_carpeta,
            [&p](RegistroListado &r) {
                return ListadoServicios::ListoServicios(r, p, [] { return false; });
            },
            impreso);
    }
    // Patterns rather than plain text, because the number of blanks between columns in the
    // extracted text depends on the layout; " +" accepts whatever gap there is.
    static bool tiene(const QString &texto, const QString &patron)
    {
        return texto.contains(QRegularExpression(patron));
    }
    QString m_carpeta;
    ListadoServicios::Pedido m_pedido;
};

TEST_P(ListadoMaestroServicios, EachContractWithItsMonthlyAmountAndTheTotalsByCurrency)
{
    bool impreso = false;
    const QString texto = listo(m_pedido, impreso);
    ASSERT_TRUE(impreso) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Listado Maestro de Servicios")));
    // Only blanks may follow the dash up to the line end, which shows that the upper customer was
    // left empty.
    EXPECT_TRUE(tiene(texto, QStringLiteral("Desde-Hasta Cliente +: 0000001 -\\s*\\n")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente Razon Social")));
    // The customer shown once, on its first contract.
    EXPECT_TRUE(tiene(texto, QStringLiteral("0000001 Perez SA +01 FS 30 10012026 31122026 L 001 "
                                            "04 01022026 01 M M +R-1 +150,00")))
        << texto.toStdString();
    // Starting the pattern at the line break proves that nothing but blanks precedes item 02, that
    // is, the customer's number and name are not repeated.
    EXPECT_TRUE(tiene(texto, QStringLiteral("\\n +02 FS 30 10012026 31122026 E 001 04 01022026 02 "
                                            "M X +R-1 +2,50")));
    EXPECT_TRUE(tiene(texto, QStringLiteral("0000002 Gomez SRL +01 ZZ .* R-1 *\\n")))
        << "a voucher code that no longer exists gives no amount, printed as a blank";
    // The ZZ contract counts as the third item but adds nothing, so the local total is the 150 of
    // the first contract alone.
    EXPECT_TRUE(tiene(texto, QStringLiteral("TOTAL +Clientes= +2 +Items= +3 +Moneda Origen "
                                            "Local= +150,00 +Moneda Origen Extr.= +2,50")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Abono"))) << "no concept lines unless asked";

    // Works on a copy, limited to the first customer, so the second one must disappear while the
    // concept lines appear.
    ListadoServicios::Pedido conceptos = m_pedido;
    conceptos.hastaCliente = QStringLiteral("0000001");
    conceptos.conceptos = true;
    const QString conLineas = listo(conceptos, impreso);
    EXPECT_TRUE(tiene(conLineas, QStringLiteral("Abono 2 +21 L N +50,00")));
    EXPECT_FALSE(conLineas.contains(QStringLiteral("Gomez")));
}

TEST_P(ListadoMaestroServicios, LevelTwoPrintsOnlyTheTotalsAndAnEmptyListingIsStopped)
{
    ListadoServicios::Pedido p = m_pedido;
    p.nivel = 2;
    // Leaves out the X contract, the only foreign one: two customers, two items and the local 150
    // remain.
    p.tipos = QStringLiteral("M");
    bool impreso = false;
    const QString texto = listo(p, impreso);
    ASSERT_TRUE(impreso);
    EXPECT_FALSE(texto.contains(QStringLiteral("Perez")));
    EXPECT_TRUE(tiene(texto, QStringLiteral("TOTAL +Clientes= +2 +Items= +2 +Moneda Origen "
                                            "Local= +150,00")))
        << "the type filter takes the type's first letter";

    // The contracts loaded are billed every one or two months, so a filter of 4 lets none through.
    p.periodicidad = QStringLiteral("4");
    listo(p, impreso);
    EXPECT_FALSE(impreso) << "nothing listed";
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadoMaestroServicios, TheWorkbookTakesEachContractAndTheTotalsAsCells)
{
    // A process-wide setting, needed while the workbook is written and put back to 0 before it is
    // read.
    VersionExcel = 5;
    const QString ruta = m_dir.filePath(QStringLiteral("servicios.xlsx"));
    // The answer must be queued before the output is opened, and it is the same path that is read
    // back below.
    dialogos.respondoArchivo(ruta);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    ASSERT_TRUE(ListadoServicios::ListoServicios(r, m_pedido, [] { return false; }));
    VersionExcel = 0;
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    // Row 0 holds the headings, rows 1 to 3 the contracts and row 4 the totals; stopping here
    // keeps the indexing below within bounds.
    ASSERT_GE(celdas.size(), 5U);
    EXPECT_EQ(celdas[0].value(21).toString(), QStringLiteral("Importe Mensual Extanjera"));
    EXPECT_EQ(celdas[1].value(1).toString(), QStringLiteral("Perez SA"));
    // The workbook carries the descriptions where the PDF line prints the codes: FS, 30 and 001
    // are resolved through the rows inserted in SetUp.
    EXPECT_EQ(celdas[1].value(4).toString(), QStringLiteral("Factura Serv."));
    EXPECT_EQ(celdas[1].value(6).toString(), QStringLiteral("Contado"));
    EXPECT_EQ(celdas[1].value(12).toString(), QStringLiteral("Ana Paz"));
    // Column 20 takes the monthly amount of local contracts and column 21 that of foreign ones.
    EXPECT_DOUBLE_EQ(celdas[1].value(20).toDouble(), 150);
    EXPECT_DOUBLE_EQ(celdas[2].value(21).toDouble(), 2.5);
    EXPECT_EQ(celdas[4].value(0).toString(), QStringLiteral("TOTAL Clientes=2  Items=3"));
    EXPECT_DOUBLE_EQ(celdas[4].value(20).toDouble(), 150);
}

TEST_P(ListadoMaestroServicios, TheWindowStartsAtTheCustomersPeriodAndAsksWhatItShows)
{
    // Set before the window is built, since its dates are expected to be filled in from this
    // period without any typing.
    DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2026, 12, 31);
    FRMListadoServicios v;
    Campos::Tabla &c = v.Campos();
    for (const char *desde : {"TXTDFC", "TXTDFV", "TXTDFI"})
        EXPECT_EQ(c.Valor(QLatin1String(desde)).toDate(), QDate(2026, 1, 1)) << desde;
    c.setValor(QStringLiteral("TXTCliente0"), QStringLiteral("0000001"));
    c.setValor(QStringLiteral("TXTTipos"), QStringLiteral("MX"));
    c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->setValue(2);
    c.Control<QCheckBox>(QStringLiteral("CHKListaConceptos"))->setChecked(true);
    const ListadoServicios::Pedido p = v.Pedido();
    EXPECT_EQ(p.desdeCliente, QStringLiteral("0000001"));
    EXPECT_EQ(p.tipos, QStringLiteral("MX"));
    // Nobody typed this date: it is the end of the customers' period, read back from the window.
    EXPECT_EQ(p.hastaVencimiento, QDate(2026, 12, 31));
    EXPECT_EQ(p.nivel, 2);
    EXPECT_TRUE(p.conceptos);
    // A "from" date after its "to" is refused before the output is asked.
    c.setValor(QStringLiteral("TXTDFI"), QDate(2027, 1, 1));
    // Forgets earlier messages, so the single one expected below can only come from this attempt.
    dialogos.olvido();
    v.Acepto();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_FALSE(v.EnProceso());
}

// TEST_P cases do not run until the suite is instantiated with its engines, which this does.
TMOX_MOTORES_DE_PRUEBA(ListadoMaestroServicios);

} // namespace
