// The debtors' and creditors' balance files: their records against ones written by hand, and
// the runs at a date on each engine: the twenty largest and the rest as "Otros", local and
// foreign apart, the branch, and the listing with its group totals.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "CorridaDeArchivos.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMSoporteSociedades.h"
#include "ListadoDePrueba.h"
#include "RellenoDePrueba.h"
#include "RutinasBaseDatos.h"
#include "SaldosSociedades.h"
#include "TablaDeCampos.h"
#include "TablasFilas.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds the expected line without its CR LF: identifier right-aligned in 11, name left-aligned in
// 50, balance as given (15 characters in these tests) and, for debtors, a closing "0". That makes
// 11 + 50 + 15 = 76, or 77 with the "0". Neither justification cuts, so a text longer than its
// field would shift the rest.
QString registro(const char *identificador, const char *nombre, const char *saldo, bool deudor)
{
    return QString::fromLatin1(identificador).rightJustified(11) +
           QString::fromLatin1(nombre).leftJustified(50) + QLatin1String(saldo) +
           (deudor ? QStringLiteral("0") : QString());
}

TEST(SaldosSociedadesRegistros, DeudoresDe77YAcreedoresDe76ConLaMarcaDeLaEmpresa)
{
    // The workstation's own mark is not the file's.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DatosGenerales.PAIS.clear();
    struct Caso
    {
        bool deudor;
        const char *identificador, *nombre;
        double saldo;
        QChar marca;
        QString esperado;
    };
    // The cases cover a separator of either kind, hyphens dropped from the identifier ("1-2"
    // becomes "12" with nine blanks before it), an empty identifier as 11 blanks, and rounding to
    // two decimals: 99.999 is written as 100,00.
    const Caso casos[] = {
        {true, "30-71111111-1", "Cliente Uno", 1234.5, u',',
         registro("30711111111", "Cliente Uno", "000000001234,50", true)},
        {false, "30-71111111-1", "Proveedor Uno", 0.07, u'.',
         registro("30711111111", "Proveedor Uno", "000000000000.07", false)},
        {true, "", "Otros", 99.999, u',', registro("", "Otros", "000000000100,00", true)},
        {false, "1-2", "Corto", 5, u',', registro("12", "Corto", "000000000005,00", false)},
    };
    for (const Caso &c : casos) {
        QString motivo;
        const auto r =
            SaldosSociedades::ArmoRegistro(c.deudor, QLatin1String(c.identificador),
                                           QLatin1String(c.nombre), c.saldo, c.marca, &motivo);
        ASSERT_TRUE(r) << motivo.toStdString();
        EXPECT_EQ(QString::fromLatin1(*r), c.esperado + QStringLiteral("\r\n"));
        // The two characters taken off are the CR LF, which the record carries but its length does
        // not count.
        EXPECT_EQ(r->size() - 2, c.deudor ? 77 : 76);
        ASSERT_NO_FATAL_FAILURE(LeoPorSuTabla(SaldosSociedades::Tabla(c.deudor, c.marca), *r));
        EXPECT_TRUE(RegistroFijo::TablaValida(SaldosSociedades::Tabla(c.deudor, c.marca), nullptr));
    }
    QLocale::setDefault(antes);
}

// Fixture with a test company, a temporary output folder and a request (m_p) already dated 30
// April 2024. A test loads its vouchers, adjusts m_p if it needs to, calls Genero and reads the
// files back with lineas().
class SaldosSociedadesEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a failed ASSERT in the base SetUp leaves just that function, so it has to be
        // looked at here before using the connection it prepares.
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PAIS.clear();
        DatosGenerales.DecimalImporte = 2;
        ASSERT_TRUE(m_carpeta.isValid());
        m_p.hasta = QDate(2024, 4, 30);
        // QTemporaryDir::path() has no slash at its end, so it is added here.
        m_p.carpeta = m_carpeta.path() + u'/';
    }

    // The name is made from the number, so C25 must appear in the records as "Cliente C25".
    void cliente(const QString &numero, const QString &cuit)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT) VALUES (?,?,?)"),
            {numero, QString(QStringLiteral("Cliente ") + numero), cuit}))
            << ConexionGestion->ErrDescription().toStdString();
    }

    // Adds one voucher to the customer's account. The first four digits of numero are its branch,
    // which is what the request's sucursal is compared with; signo -1 makes the voucher lower the
    // debt.
    void deuda(const QString &cliente, const QString &numero, double total, int signo = 1,
               const QDate &fecha = QDate(2024, 4, 10))
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,NROREALCLI,"
                           "FECEMISION,TOTALML,SIGNO,SIGNOSALDO) VALUES (?,?,'FC',?,?,?,?,?,1)"),
            {cliente, numero, numero, cliente, fecha, total, signo}))
            << ConexionGestion->ErrDescription().toStdString();
    }

    // 25 local debtors owing 100 to 2500 (the largest without identifier), a foreign one, one
    // that owes nothing and one whose debt is after the date.
    void deudores()
    {
        // Customer Cnn owes 100 times nn, so the 25 add up to 100 x 325 = 32,500. Each balance
        // differs from the rest, which leaves one possible order from largest to smallest.
        for (int n = 1; n <= 25; ++n) {
            const QString numero = QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0'));
            cliente(numero, n == 25
                                ? QString()
                                : QStringLiteral("30-700000%1-1").arg(n, 2, 10, QLatin1Char('0')));
            deuda(numero, QStringLiteral("0001000000%1").arg(n, 2, 10, QLatin1Char('0')),
                  100.0 * n);
        }
        // E01 is the debtor expected in DeuExt.TXT, with an identifier that begins with 55. Its
        // voucher is also the one of branch 0002, and the branch tests lean on that.
        cliente(QStringLiteral("E01"), QStringLiteral("55-1234567-8"));
        deuda(QStringLiteral("E01"), QStringLiteral("000200000001"), 700);
        cliente(QStringLiteral("Z01"), QStringLiteral("30-79999999-9"));
        // Z01 owes 100 - 100 = 0, and F01's voucher is dated 1 May, one day after the request's
        // date. Neither may appear in a file or a total.
        deuda(QStringLiteral("Z01"), QStringLiteral("000100000090"), 100);
        deuda(QStringLiteral("Z01"), QStringLiteral("000100000091"), 100, -1);
        cliente(QStringLiteral("F01"), QStringLiteral("30-78888888-8"));
        deuda(QStringLiteral("F01"), QStringLiteral("000100000092"), 900, 1, QDate(2024, 5, 1));
    }

    // Gives a missing file a line of its own, so that an empty list means the file exists and has
    // no records. The empty piece after the last CR LF is skipped.
    QStringList lineas(const char *archivo) const
    {
        QFile f(m_carpeta.filePath(QLatin1String(archivo)));
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no existe>")};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_carpeta;
    SaldosSociedades::Pedido m_p;
};

TEST_P(SaldosSociedadesEnBase, LosVeinteMayoresYOtrosPorGrupo)
{
    // An ASSERT inside a helper ends the helper but not the test, hence this wrapper around the
    // calls that load data.
    ASSERT_NO_FATAL_FAILURE(deudores());
    ASSERT_NO_FATAL_FAILURE(
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                               "('P1','Proveedor Uno','30-71111111-1')")));
    ASSERT_NO_FATAL_FAILURE(ejecuto(
        QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,FECCONTAB,"
                       "TOTALML,SIGNO,SIGNOSALDO) VALUES ('P1','1','FP','000100000001',") +
        RutinasBaseDatos::FechaSQL(QDate(2024, 4, 2)) + QStringLiteral(",300.25,1,1)")));
    const QString control = m_carpeta.filePath(QStringLiteral("control.txt"));
    SaldosSociedades::Resultado r;
    bool impreso = false;
    const auto listado = ListadoDePrueba::EnTexto(
        control,
        [&](RegistroListado &l) {
            // The listing belongs to EnTexto, which lends it for the run; the request keeps its
            // address, so this test does not run m_p a second time.
            m_p.listado = &l;
            return SaldosSociedades::Genero(m_p, {}, r);
        },
        impreso);
    ASSERT_TRUE(impreso);
    ASSERT_FALSE(r.cancelado);
    const QStringList locales = lineas("DeuLoc.TXT");
    // Twenty debtors, C25 down to C06, and one line for the rest. "Otros" adds C01 to C05: 100 +
    // 200 + 300 + 400 + 500 = 1500.
    ASSERT_EQ(locales.size(), 21);
    EXPECT_EQ(locales.front(), registro("", "Cliente C25", "000000002500,00", true))
        << "no identifier: blanks";
    EXPECT_EQ(locales[1], registro("30700000241", "Cliente C24", "000000002400,00", true));
    EXPECT_EQ(locales[19], registro("30700000061", "Cliente C06", "000000000600,00", true));
    EXPECT_EQ(locales.back(), registro("", "Otros", "000000001500,00", true))
        << "the five smallest";
    EXPECT_EQ(lineas("DeuExt.TXT"),
              QStringList{registro("5512345678", "Cliente E01", "000000000700,00", true)});
    EXPECT_EQ(lineas("AcrLoc.TXT"),
              QStringList{registro("30711111111", "Proveedor Uno", "000000000300,25", false)});
    // The fourth file is written even with no foreign creditor; a missing one would give "<no
    // existe>" here.
    EXPECT_TRUE(lineas("AcrExt.TXT").isEmpty());
    ASSERT_EQ(r.resumen.Archivos().size(), 4u);
    const std::pair<const char *, qint32> resumen[] = {
        {"DeuLoc.TXT", 21}, {"DeuExt.TXT", 1}, {"AcrLoc.TXT", 1}, {"AcrExt.TXT", 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.resumen.Archivos()[i].nombre, QLatin1String(resumen[i].first));
        EXPECT_EQ(r.resumen.Archivos()[i].registros, resumen[i].second);
    }
    EXPECT_EQ(r.resumen.Archivos()[0].descripcion,
              QStringLiteral("Deudores Locales (G.P.J. V9.0 R1)"));

    ASSERT_TRUE(listado);
    const QString texto = QString::fromLatin1(*listado);
    // Every positive balance is listed, those summed into "Otros" too.
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^30-700000\\d\\d-1 ")), 24);
    // The totals build on one another: 32,500 local, plus 700 foreign is 33,200 of debtors, plus
    // the supplier's 300.25 is 33,500.25 in general. The labels are padded to column 75, where the
    // amount begins.
    EXPECT_TRUE(texto.contains(QStringLiteral(" Total Deudor Local      ").leftJustified(75) +
                               QStringLiteral("       32.500,00")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral(" Total Deudor").leftJustified(75) +
                               QStringLiteral("       33.200,00")));
    EXPECT_TRUE(texto.contains(QStringLiteral(" TOTAL GENERAL ").leftJustified(75) +
                               QStringLiteral("       33.500,25")));
}

TEST_P(SaldosSociedadesEnBase, LaSucursalLimitaLosComprobantes)
{
    ASSERT_NO_FATAL_FAILURE(deudores());
    // Just E01's voucher, 000200000001, starts with these digits, so the local file comes out
    // empty and the foreign one with a single record.
    m_p.sucursal = QStringLiteral("0002");
    m_p.acreedores = false;
    SaldosSociedades::Resultado r;
    ASSERT_TRUE(SaldosSociedades::Genero(m_p, {}, r));
    EXPECT_TRUE(lineas("DeuLoc.TXT").isEmpty());
    EXPECT_EQ(lineas("DeuExt.TXT").size(), 1);
    EXPECT_EQ(r.resumen.Archivos().size(), 2u) << "only the debtors' files";
    EXPECT_FALSE(QFile::exists(m_carpeta.filePath(QStringLiteral("AcrLoc.TXT"))));
}

TEST_P(SaldosSociedadesEnBase, UnaCancelacionNoEscribeNada)
{
    ASSERT_NO_FATAL_FAILURE(deudores());
    // Counts the times the run asks whether to stop. Yes is answered once, on the tenth, so the
    // run has to obey that one answer.
    int n = 0;
    SaldosSociedades::Resultado r;
    // A cancellation is not an error: Genero returns true and tells it through r.cancelado.
    ASSERT_TRUE(SaldosSociedades::Genero(
        m_p, [&n] { return ++n == 10; }, r));
    EXPECT_TRUE(r.cancelado);
    EXPECT_TRUE(QDir(m_carpeta.path()).entryList(QDir::Files).isEmpty());
}

TEST_P(SaldosSociedadesEnBase, LaVentanaConSuFechaSucursalYMarcaDeLaEmpresa)
{
    ASSERT_NO_FATAL_FAILURE(deudores());
    ASSERT_NO_FATAL_FAILURE(
        filaTablas(QStringLiteral("SI2610002"), QStringLiteral("Sucursal Dos")));
    // Parameter 00147 gives the window its output folder, and IngresoHasta the date it proposes.
    // Both are set before the window is built.
    RutinasGenerales::GraboParametro(QStringLiteral("00147"), m_p.carpeta);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2024, 4, 30);
    // Captures what the window hands to the summary, one "file|description|records" entry for each
    // file.
    CorridaDeArchivos::Resumen resumen;
    FRMSoporteSociedades v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Soportes Magnéticos Sociedades"));
    auto *fecha = v.Campos().Control<EditFecha>(QStringLiteral("TXTHastaFecha"));
    EXPECT_EQ(fecha->Valor(), QDate(2024, 4, 30));
    auto *sucursal = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMSucursal"));
    EXPECT_EQ(sucursal->Valor().trimmed(), QStringLiteral("0002")) << "the first branch";
    // Without purchases the run leaves the creditors' files out, so two entries are expected
    // instead of four.
    v.Campos().setValor(QStringLiteral("CHKCompras"), false);
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    aceptar->click();
    EXPECT_EQ(resumen.entradas,
              (QStringList{QStringLiteral("DeuLoc.TXT|Deudores Locales (G.P.J. V9.0 R1)|0"),
                           QStringLiteral("DeuExt.TXT|Deudores del Exterior (G.P.J. V9.0 R1)|1")}));
    // The company's mark, whatever the workstation's.
    RutinasGenerales::GraboParametro(QStringLiteral("MARCADECIMAL"), QStringLiteral("."));
    // The last item of the list stands for no branch limit: the local file goes from 0 records to
    // 21. The window is the same one as before, so the decimal mark has to be read at each run and
    // not when the window is built.
    sucursal->setListIndex(sucursal->ListCount() - 1);
    resumen.entradas.clear();
    aceptar->click();
    ASSERT_EQ(resumen.entradas.size(), 2);
    EXPECT_EQ(lineas("DeuExt.TXT"),
              QStringList{registro("5512345678", "Cliente E01", "000000000700.00", true)});
    EXPECT_EQ(lineas("DeuLoc.TXT").size(), 21);
}

// Runs the TEST_P cases of the fixture on the test engines; without an instantiation they would
// not run at all.
TMOX_MOTORES_DE_PRUEBA(SaldosSociedadesEnBase);

} // namespace
