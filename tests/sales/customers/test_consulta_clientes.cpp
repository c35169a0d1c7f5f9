// The customer lookup on each engine, as its callers use it: the mode and filter handed in,
// the code (or the codes) handed back, the range, the function keys' first action, and the
// account vouchers and values of the customer shown.

#include "BrowseGrid.h"
#include "ConsultaClientes.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMConsultaClientes.h"
#include "FRMFiltro.h"
#include "FilasDeGrilla.h"
#include "FilasDePrueba.h"
#include "FocoDePrueba.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RotulosDePrueba.h"
#include "RutinasGeneralesNumeros.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ConsultaCuentaValores::FiltroCuenta;

// Works on the filter and on the text helpers alone, so it needs no company and runs once instead
// of once per engine.
TEST(FiltroCuentaConsulta, TheItemChosenIsInvertedAndTheOthersTakeItsFormerValue)
{
    FiltroCuenta f;
    // Item 2 is mayor. It starts false, so the first choice turns it on and hands false to the
    // other four; the second choice turns it off and hands them true.
    ConsultaCuentaValores::ElijoFiltroCuenta(f, 2);
    EXPECT_TRUE(f.mayor);
    EXPECT_FALSE(f.todos || f.menor || f.igual || f.distinto);
    ConsultaCuentaValores::ElijoFiltroCuenta(f, 2);
    EXPECT_TRUE(f.todos && f.menor && f.igual && f.distinto) << "its former value";
    EXPECT_FALSE(f.mayor);
    // With several flags on, the last of the order narrows the vouchers.
    EXPECT_TRUE(ConsultaCuentaValores::WhereCuenta(ConsultaCuentaValores::Lado::Cliente,
                                                   QStringLiteral("1"), {}, {}, f)
                    .where.endsWith(QStringLiteral(" AND (SALDOML<>0 OR SALDOME<>0)")));
    // A lone slash means accepted with nothing selected, which a caller can tell from the empty
    // text of a cancel.
    EXPECT_EQ(ConsultaClientes::RespuestaMultiple({}), QStringLiteral("/"));
    // The blanks that pad a code are trimmed, and every code ends up between two slashes.
    EXPECT_EQ(ConsultaClientes::RespuestaMultiple(
                  {QStringLiteral("0000012 "), QStringLiteral("0000345")}),
              QStringLiteral("/0000012/0000345/"));
}

// Four customers, of which 0000200 alone is not invoiceable, and vouchers and values only for
// 0000012. The window talks to its callers through shared texts: CodigoConsulta carries the mode
// in and the answer out, SubtipoConsulta the filter and AccionConsulta the first action. The tests
// therefore set them before constructing the window, and the fixture empties them around each
// test.
class ConsultasClientes : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The window's stored settings go to a file in this test's own folder. The fixture is
        // built anew for each test, so a box ticked in one does not reach the next.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        // The period takes in two of the customer's vouchers and leaves out the one of 2025-04-01.
        DatosGenerales.PeriodoFondos.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoFondos.IngresoHasta = QDate(2026, 12, 31);
        for (const char *s :
             {"INSERT INTO CLIENTES (NUMERO,RAZONSOC,FACTURABLE) VALUES ('0000012','Doce','S')",
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,FACTURABLE) VALUES ('0000100','Cien','S')",
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,FACTURABLE) VALUES ('0000200','Doscientos',"
              "'N')",
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,FACTURABLE) VALUES ('0000345','Tres','S')",
              "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,FECEMISION,"
              "MONEDAORIG,SALDOML,SALDOME) VALUES ('0000012','000100000001','FA','000000000000',"
              "'FA','2026-03-01','L',150.5,0)",
              "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,FECEMISION,"
              "MONEDAORIG,SALDOML,SALDOME) VALUES ('0000012','000100000002','FA','000000000000',"
              "'FA','2026-04-01','L',0,0)",
              "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,FECEMISION,"
              "MONEDAORIG,SALDOML,SALDOME) VALUES ('0000012','000100000003','FA','000000000000',"
              "'FA','2025-04-01','L',99,0)",
              "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPORIGEN,CTAORIGEN,FECHA,CDE,CDT,"
              "MONEDA,IMPLOCAL) VALUES ('CH','0001','00000001','C','0000012','2026-02-02','C',"
              "'C','L',70)",
              "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,COPORIGEN,CTAORIGEN,FECHA,CDE,CDT,"
              "MONEDA,IMPLOCAL) VALUES ('CH','0001','00000002','C','0000012','2026-02-02','D',"
              "'C','L',30)"})
            ejecuto(QString::fromLatin1(s));
        // These are globals: a text left by an earlier test would be taken as a mode, a filter or
        // an action by the next window.
        CodigoConsulta.clear();
        SubtipoConsulta.clear();
        AccionConsulta.clear();
    }
    void TearDown() override
    {
        // The variable belongs to the process, so it is removed before the folder it points to
        // disappears with the fixture.
        qunsetenv("TMOX_REGISTRO");
        CodigoConsulta.clear();
        SubtipoConsulta.clear();
        AccionConsulta.clear();
        EmpresaDePrueba::TearDown();
    }
    QTemporaryDir m_dir;
};

TEST_P(ConsultasClientes, OneCustomerComesBackWithItsNameAndCancelGivesNothing)
{
    {
        // The mode has to be in place before the constructor, which consumes it.
        CodigoConsulta = QStringLiteral("C");
        FRMConsultaClientes consulta;
        EXPECT_TRUE(CodigoConsulta.isEmpty()) << "the mode is taken and emptied";
        consulta.show();
        // Fatal on a mismatch, because the next step picks a customer by its row: row 1, counted
        // from 0, is 0000100.
        ASSERT_EQ(codigos(consulta.Tabla()),
                  (QStringList{"0000012", "0000100", "0000200", "0000345"}));
        consulta.Tabla()->setFilaActual(1);
        QTest::mouseClick(consulta.findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                          Qt::LeftButton);
        EXPECT_EQ(consulta.result(), QDialog::Accepted);
        EXPECT_EQ(CodigoConsulta, QStringLiteral("0000100"));
        // The name travels beside the code in the first shared text parameter and is trimmed here
        // before comparing.
        EXPECT_EQ(RutinasGenerales::ParametrosTexto[0].trimmed(), QStringLiteral("Cien"));
    }
    // Set again because the first window emptied the mode and left its answer, 0000100, in the
    // same text. After the cancel that text must be empty, not hold the mode.
    CodigoConsulta = QStringLiteral("C");
    FRMConsultaClientes consulta;
    EXPECT_EQ(RotulosSinControl(consulta), QStringList{});
    consulta.show();
    QTest::mouseClick(consulta.findChild<QPushButton *>(QStringLiteral("CMDCancelar")),
                      Qt::LeftButton);
    EXPECT_EQ(CodigoConsulta, QString());
    EXPECT_TRUE(finales.isEmpty());
}

// The list's columns in their order: a customer's inhabilitation date follows the tax code.
TEST_P(ConsultasClientes, TheListShowsThePartyColumnsWithTheInhabilitationAfterTheTaxCode)
{
    FRMConsultaClientes consulta;
    consulta.show();
    const QStringList titulos = TitulosDeGrilla(*consulta.Tabla());
    const QStringList esperados{QStringLiteral("Número"),        QStringLiteral("Razón Social"),
                                QStringLiteral("Dirección"),     QStringLiteral("Localidad"),
                                QStringLiteral("Código Postal"), QStringLiteral("Provincia"),
                                QStringLiteral("C.U.I.T."),      QStringLiteral("Agrupamiento"),
                                QStringLiteral("Impuesto"),      QStringLiteral("Inhabilitación"),
                                QStringLiteral("Auxiliar 1"),    QStringLiteral("Auxiliar 2"),
                                QStringLiteral("Auxiliar 3"),    QStringLiteral("Auxiliar 4"),
                                QStringLiteral("Teléfonos")};
    // Compares the first 15 titles only, so columns added after the telephones do not break the
    // test, while one inserted among these does.
    EXPECT_EQ(titulos.mid(0, esperados.size()), esperados);
}

TEST_P(ConsultasClientes, SeveralCustomersComeBackInTheOrderTheyWereSelected)
{
    // The V mode turns on multiple selection; C, used elsewhere, gives a single code.
    CodigoConsulta = QStringLiteral("V");
    FRMConsultaClientes consulta;
    ASSERT_TRUE(consulta.Multiple());
    consulta.show();
    // Rows 3, 0 and 1 are 0000345, 0000012 and 0000100. The answer keeps that order instead of the
    // list's.
    consulta.Tabla()->SeleccionoFilas({3, 0, 1});
    consulta.Elijo();
    EXPECT_EQ(CodigoConsulta, QStringLiteral("/0000345/0000012/0000100/"));

    CodigoConsulta = QStringLiteral("V");
    FRMConsultaClientes ninguno;
    ninguno.show();
    ninguno.Elijo();
    // Accepting without a selection is an answer too, so the text is the lone slash and not empty.
    EXPECT_EQ(CodigoConsulta, QStringLiteral("/"));
}

// A caller of this program gets its answer from the call: the code and name, the codes in the
// order selected, or nothing for a cancel; the shared texts are left empty for the next caller.
TEST_P(ConsultasClientes, TheTypedAnswerComesFromTheCallAndLeavesNothingShared)
{
    QStringList listados;
    // Registered before the call, because Consulto does not return until the window is closed: the
    // choice has to be made from inside, when the window appears.
    alMostrarse<FRMConsultaClientes>([&listados](FRMConsultaClientes *c) {
        listados = codigos(c->Tabla());
        c->Tabla()->setFilaActual(1);
        c->Elijo();
    });
    // The second argument asks for several codes and the third for invoiceable customers only, so
    // 0000200 is missing from the list.
    auto uno = FRMConsultaClientes::Consulto(nullptr, false, true);
    ASSERT_TRUE(uno);
    EXPECT_EQ(listados, (QStringList{"0000012", "0000100", "0000345"})) << "invoiceable only";
    EXPECT_EQ(uno->codigos, QStringList{"0000100"});
    EXPECT_EQ(uno->razonSocial, QStringLiteral("Cien"));
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    EXPECT_TRUE(SubtipoConsulta.isEmpty());

    alMostrarse<FRMConsultaClientes>([](FRMConsultaClientes *c) {
        EXPECT_TRUE(c->Multiple());
        c->Tabla()->SeleccionoFilas({3, 0});
        c->Elijo();
    });
    auto varios = FRMConsultaClientes::Consulto(nullptr, true);
    ASSERT_TRUE(varios);
    // With no filter the list has four rows, so 3 and 0 are 0000345 and 0000012, in the order
    // selected.
    EXPECT_EQ(varios->codigos, (QStringList{"0000345", "0000012"}));
    EXPECT_TRUE(CodigoConsulta.isEmpty());

    alMostrarse<FRMConsultaClientes>([](FRMConsultaClientes *c) { c->reject(); });
    // A cancel gives no answer object at all, unlike an acceptance with no codes.
    EXPECT_FALSE(FRMConsultaClientes::Consulto(nullptr));
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ConsultasClientes, TheInvoiceableFilterHoldsForTheListAndTheRange)
{
    SubtipoConsulta = QStringLiteral("F");
    CodigoConsulta = QStringLiteral("C");
    FRMConsultaClientes consulta;
    consulta.show();
    EXPECT_TRUE(consulta.findChild<QLabel *>(QStringLiteral("LBLTexto"))->isVisible());
    EXPECT_EQ(codigos(consulta.Tabla()), (QStringList{"0000012", "0000100", "0000345"}));
    // Only the lower end is filled in; the empty upper end leaves the range open.
    consulta.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente_0"))
        ->setText(QStringLiteral("0000100"));
    consulta.AbroRango();
    // 0000200 lies inside the range but stays out, so the range is added to the filter and does
    // not replace it.
    EXPECT_EQ(codigos(consulta.Tabla()), (QStringList{"0000100", "0000345"}));
    consulta.reject();
    EXPECT_TRUE(SubtipoConsulta.isEmpty()) << "closing empties the filter";

    // Without the filter the range from 0000100 up takes every code from it.
    FRMConsultaClientes todos;
    todos.show();
    EXPECT_FALSE(todos.findChild<QLabel *>(QStringLiteral("LBLTexto"))->isVisible());
    todos.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente_0"))
        ->setText(QStringLiteral("0000100"));
    todos.AbroRango();
    EXPECT_EQ(codigos(todos.Tabla()), (QStringList{"0000100", "0000200", "0000345"}));
}

TEST_P(ConsultasClientes, ARangeHoldingQuotesAndSqlIsOnlyText)
{
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,FACTURABLE) VALUES "
                           "('O''BRIEN','Irlanda','S')"));
    SubtipoConsulta = QStringLiteral("F");
    CodigoConsulta = QStringLiteral("C");
    FRMConsultaClientes consulta;
    consulta.show();
    auto *desde = consulta.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente_0"));
    auto *hasta = consulta.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente_1"));
    // Numeric codes sort before letters, so from "O'B" upwards only the new customer remains. An
    // apostrophe pasted into the statement would have broken it.
    desde->setText(QStringLiteral("O'B"));
    consulta.AbroRango();
    EXPECT_EQ(codigos(consulta.Tabla()), QStringList{"O'BRIEN"});
    // Were this text run as SQL, its OR would let 0000200 in. As a plain value it sorts before the
    // digits, so the range is in effect everything up to 0000200, which leaves O'BRIEN out.
    desde->setText(QStringLiteral("' OR FACTURABLE='N' OR '1'='1"));
    hasta->setText(QStringLiteral("0000200"));
    consulta.AbroRango();
    EXPECT_EQ(codigos(consulta.Tabla()), (QStringList{"0000012", "0000100"}))
        << "0000200 is not invoiceable";
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ConsultasClientes, AcceptingAnEmptyListKeepsTheWindowOpen)
{
    // The opening words of the delete come from the connection instead of being written here, as
    // the test runs on each engine.
    ejecuto(ConexionGestion->DeleteFrom + QStringLiteral(" CLIENTES"));
    CodigoConsulta = QStringLiteral("C");
    FRMConsultaClientes consulta;
    consulta.show();
    // There is no row to hand back, so the window neither closes nor leaves a code behind.
    consulta.Elijo();
    EXPECT_TRUE(consulta.isVisible());
    EXPECT_TRUE(CodigoConsulta.isEmpty());
}

TEST_P(ConsultasClientes, FTenOpensTheFilterOnTheNameUnlessARangeIsAsked)
{
    AccionConsulta = QStringLiteral("FD");
    // -1 stands for "the filter has not appeared yet"; the wait below ends when a real column
    // number replaces it.
    int columna = -1;
    // Set up before the window is shown, since the filter opens by itself. It is rejected at once,
    // because a modal dialog would otherwise hold the test.
    alMostrarse<FRMFiltro>([&](FRMFiltro *filtro) {
        columna = RutinasGenerales::ParametrosEntero[0];
        filtro->reject();
    });
    {
        FRMConsultaClientes consulta;
        consulta.show();
        // The filter comes up through the event loop after show, so events are processed for up to
        // 3 seconds until it has been seen.
        ASSERT_TRUE(QTest::qWaitFor([&columna] { return columna != -1; }, 3000));
        // Columns count from 0, so 1 is the "Razón Social" column, the name.
        EXPECT_EQ(columna, 1);
        EXPECT_TRUE(AccionConsulta.isEmpty());
        // The range box is kept per user for the next opening.
        consulta.findChild<QCheckBox *>(QStringLiteral("CHKPedirRangos"))->setChecked(true);
        consulta.reject();
    }
    AccionConsulta = QStringLiteral("FD");
    // The stored box is read in the constructor: it is already ticked, and the list still empty,
    // before the window is shown.
    FRMConsultaClientes conRango;
    EXPECT_TRUE(conRango.findChild<QCheckBox *>(QStringLiteral("CHKPedirRangos"))->isChecked());
    EXPECT_EQ(conRango.Tabla()->CantidadFilas(), 0) << "the list waits for a range";
    conRango.show();
    // Lets queued work run first; without this, finding no modal window would only mean that the
    // filter had not had time to open.
    FocoDePrueba::CorroPendientes();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The action is consumed even when the range takes its place, so it cannot fire in a later
    // window.
    EXPECT_TRUE(AccionConsulta.isEmpty());
}

TEST_P(ConsultasClientes, TheAccountAndValuesTabsShowTheCustomersRowsAndSums)
{
    // The expected texts below are formatted with this same pattern, so the labels are compared as
    // text whatever separators it produces.
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    FRMConsultaClientes consulta;
    consulta.show();
    consulta.Tabla()->setFilaActual(0);
    consulta.ActualizoCuenta();
    // Both vouchers of 2026 are listed, even the one with a zero balance, and add up to 150.5. The
    // 99 of 2025 is in neither the rows nor the sum.
    EXPECT_EQ(codigos(consulta.TablaCuenta()).size(), 2) << "only the period's vouchers";
    EXPECT_EQ(consulta.findChild<QLabel *>(QStringLiteral("LBLSaldoML"))->text().trimmed(),
              RutinasGenerales::FormateoPatron(150.5, DatosGenerales.FormatoImportes).trimmed());
    consulta.ActualizoValores();
    // Of the two cheques only the one with C in CDE is listed, so the sum is 70 and not 100.
    EXPECT_EQ(consulta.TablaValores()->CantidadFilas(), 1) << "only the cheque in portfolio";
    EXPECT_EQ(consulta.findChild<QLabel *>(QStringLiteral("LBLSaldoVML"))->text().trimmed(),
              RutinasGenerales::FormateoPatron(70, DatosGenerales.FormatoImportes).trimmed());
    // Another customer shows none of them.
    consulta.Tabla()->setFilaActual(1);
    // Moving to 0000100 is enough to empty both tables; no further call to ActualizoCuenta or
    // ActualizoValores is made.
    EXPECT_EQ(consulta.TablaCuenta()->CantidadFilas(), 0);
    EXPECT_EQ(consulta.TablaValores()->CantidadFilas(), 0);
    EXPECT_TRUE(finales.isEmpty());
}

// Runs every TEST_P of this fixture on each engine; the plain TEST at the top does not depend on
// it.
TMOX_MOTORES_DE_PRUEBA(ConsultasClientes);

} // namespace
