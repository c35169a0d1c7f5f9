// The value, funds-account and movement pickers on each engine: what each shows for what the
// caller hands over, the answer it leaves in the shared hand-over and in its typed form.

#include "BrowseGrid.h"
#include "ConsultaCuentasFondos.h"
#include "ConsultasFondos.h"
#include "EditFecha.h"
#include "FRMConsMov.h"
#include "FRMConsValor.h"
#include "FRMConsultaCtaFondos.h"
#include "FocoDePrueba.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "PruebaFondos.h"
#include "TablasCombos.h"
#include "VentanasTesoreria.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// A reference, not a copy: what the tests write here is what the windows read when built, and the
// same slots carry the answer back. Forgetting the & would cut the tests off from the hand-over.
auto &Textos = RutinasGenerales::ParametrosTexto;

// The five values are inserted out of due-date order on purpose. By due date they run 00000002,
// 00000003, 00000004, 00000005, 00000001, so a grid row number never equals the insertion position
// except by that order.
class ConsultasFondos : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be asked about here. Without this the inserts below would run on an engine that was
        // never prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        VentanasTesoreria::Registro();
        // Two cheques in portfolio, one deposited, one delivered and a card coupon.
        valor(QStringLiteral("CH"), QStringLiteral("00000001"), QStringLiteral("C"),
              QStringLiteral("C"), 1000, QDate(2026, 3, 10));
        valor(QStringLiteral("CH"), QStringLiteral("00000002"), QStringLiteral("C"),
              QStringLiteral("C"), 500, QDate(2026, 3, 1));
        valor(QStringLiteral("CH"), QStringLiteral("00000003"), QStringLiteral("D"),
              QStringLiteral("C"), 700, QDate(2026, 3, 5));
        valor(QStringLiteral("PR"), QStringLiteral("00000004"), QStringLiteral("E"),
              QStringLiteral("C"), 300, QDate(2026, 3, 6));
        valor(QStringLiteral("TJ"), QStringLiteral("00000005"), QStringLiteral("C"),
              QStringLiteral("T"), 90, QDate(2026, 3, 7));
    }
    // The foreign amount is a tenth of the local one: 1000 and 500 give 100 and 50. The totals
    // expected by the tests rest on this ratio, and the branch is fixed at 0001 in every key.
    void valor(const QString &codigo, const QString &numero, const QString &estado,
               const QString &tipo, double importe, const QDate &vencimiento)
    {
        inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE,CDT,IMPLOCAL,"
                               "IMPEXTR,FVTO,MONEDA) VALUES (?,'0001',?,?,?,?,?,?,'L')"),
                {codigo, numero, estado, tipo, importe, importe / 10, vencimiento});
    }
    // Has to run before the window is built, since the grid is already filled when the constructor
    // returns. An empty modo means a single choice, "SV" several. The dates are wide enough to
    // leave out none of the seeded values.
    void pido(const QString &estados, const QString &tipos, const QString &modo = {})
    {
        Textos[0] = estados;
        Textos[1] = tipos;
        Textos[2] = modo;
        FechaDesdeParametro = QDate(1990, 1, 1);
        FechaHastaParametro = QDate(2050, 12, 31);
    }
};

TEST_P(ConsultasFondos, LosEstadosYTiposEntreganSoloLosValoresPedidos)
{
    // The lists come in two spellings, quoted with commas or bare letters, and both must work. The
    // letter z is filler that matches no seeded row: "Dzz" with "CDT" leaves only 00000003, the
    // one value in state D.
    const struct
    {
        const char *estados, *tipos;
        QStringList numeros;
    } casos[] = {
        {"'C','z','z'", "'C','z','z'", {"00000001", "00000002"}},
        {"CDE", "CDT", {"00000001", "00000002", "00000003", "00000004", "00000005"}},
        {"'C','z','z'", "'T','z','z'", {"00000005"}},
        {"Dzz", "CDT", {"00000003"}},
        // Lists that are not of state and kind letters show nothing at all.
        {"'C') OR ('1'='1", "CDT", {}},
        {"CDE", "'C','z','z') OR 1=1 --", {}},
    };
    for (const auto &c : casos) {
        pido(QString::fromLatin1(c.estados), QString::fromLatin1(c.tipos));
        FRMConsValor v;
        QStringList vistos = numeros(*v.Table1());
        // The grid follows the due date, so all five come as 2, 3, 4, 5, 1. Sorting lets the
        // expected lists be written in number order.
        vistos.sort();
        EXPECT_EQ(vistos, c.numeros) << c.estados << " / " << c.tipos;
        // An empty grid alone would not show whether the text reached the condition, so the
        // condition is looked at too. The test is a plain substring search: a column name such as
        // CODVALOR also contains "OR" and would make it fail.
        EXPECT_FALSE(v.Estado().where.contains(QLatin1String("OR"))) << c.estados;
        // Opening the window and filling its list is not yet a choice, so the flag must still be
        // false.
        EXPECT_FALSE(Encontrado);
    }
}

TEST_P(ConsultasFondos, LaSeleccionMultipleSumaYDevuelveLasClavesEnSuOrden)
{
    pido(QStringLiteral("'C','z','z'"), QStringLiteral("'C','z','z'"), QStringLiteral("SV"));
    // An old answer is planted so that the check after construction proves the window clears it,
    // not that it happened to be empty.
    RespuestaConsulta = QStringLiteral("vieja");
    FRMConsValor v;
    EXPECT_TRUE(RespuestaConsulta.isEmpty());
    EXPECT_FALSE(v.LABEL1()->isHidden());
    // Ordered by due date: the cheque of 500,00 first.
    ASSERT_EQ(numeros(*v.Table1()), QStringList({"00000002", "00000001"}));
    // Row 1 is 00000001 and row 0 is 00000002. The rows are picked against the grid order so that
    // the answer can tell selection order from display order.
    v.Table1()->SeleccionoFilas({1, 0});
    // The padding is part of the expected text: the local total is right-aligned in 18 characters
    // and the foreign one in 15. The sums are 1000 + 500 and 100 + 50.
    EXPECT_EQ(v.LBLSaldo(1)->text(), QStringLiteral("          1.500,00"));
    EXPECT_EQ(v.LBLSaldo(2)->text(), QStringLiteral("         150,00"));
    v.Aceptar();
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(RespuestaConsulta, QStringLiteral("CH000100000001CH000100000002"));
    // Each key takes 14 characters, 2 of code, 4 of branch and 8 of number, and they are joined
    // with no separator. A reader of the answer can only cut it by position, so the widths must
    // not vary.
    EXPECT_EQ(RespuestaConsulta.size(), 28);
}

TEST_P(ConsultasFondos, ElTotalExtranjeroGuardaSusCentavosAunSinDecimalesLocales)
{
    // A company that keeps its local amounts without decimals still counts foreign cents.
    const qint16 decimales = std::exchange(DatosGenerales.DecimalImporte, qint16(0));
    // The seeded foreign amounts, 100 and 50, have no cents to lose. With 100.25 and 50.5 the
    // total is 150.75, which would come out wrong if it were rounded with the local setting.
    inserto(QStringLiteral("UPDATE VALOR SET IMPEXTR = 100.25 WHERE NROVALOR = '00000001'"), {});
    inserto(QStringLiteral("UPDATE VALOR SET IMPEXTR = 50.5 WHERE NROVALOR = '00000002'"), {});
    pido(QStringLiteral("'C','z','z'"), QStringLiteral("'C','z','z'"), QStringLiteral("SV"));
    {
        // The window lives in its own block so that it is gone before the setting is put back.
        FRMConsValor v;
        v.Table1()->SeleccionoFilas({0, 1});
        EXPECT_EQ(v.LBLSaldo(1)->text(), QStringLiteral("             1.500"));
        EXPECT_EQ(v.LBLSaldo(2)->text(), QStringLiteral("         150,75"));
    }
    // The setting is global, so it must be restored for the tests that follow. The checks above
    // are EXPECT and not ASSERT because a failed ASSERT would return before reaching this line.
    DatosGenerales.DecimalImporte = decimales;
}

TEST_P(ConsultasFondos, UnFiltroSeAplicaCadaVezQueSeDejaSuCampoAunSinEscribir)
{
    pido(QStringLiteral("CDE"), QStringLiteral("CDT"));
    FRMConsValor v;
    // Qt gives keyboard focus only within an active window. Without it the leaving of a field
    // would not be noticed and the rest of the test would mean nothing, hence ASSERT.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    ASSERT_EQ(numeros(*v.Table1()).size(), 5);
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancel"));
    ASSERT_NE(cancelar, nullptr);
    // A code typed and left towards "Cancelar" filters nothing yet; the user comes back and
    // leaves it elsewhere, nothing more typed: now it filters.
    v.TXTCValor()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(v.TXTCValor(), QStringLiteral("TJ"));
    cancelar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(numeros(*v.Table1()).size(), 5);
    // The text is still the "TJ" of the first visit. A filter that ran only when the text had
    // changed since the field was entered would miss this second leaving.
    FocoDePrueba::PasoConTab(*v.TXTCValor());
    EXPECT_EQ(numeros(*v.Table1()), QStringList({"00000005"}));
    // A wrong date is refused every time its field is left.
    for (EditFecha *campo : {v.TXTFechaD(), v.TXTFechaH()})
        FocoDePrueba::SeRechazaCadaVez(dialogos, *campo, QStringLiteral("31022026"),
                                       QStringLiteral("Fecha Inválida"));
}

TEST_P(ConsultasFondos, LaEleccionSimpleDejaLaClaveYCancelarLaBorra)
{
    pido(QStringLiteral("CDE"), QStringLiteral("CDT"));
    {
        FRMConsValor v;
        EXPECT_TRUE(v.LABEL1()->isHidden());
        // Setting the text from code moves no focus, so the filter is applied by calling
        // AplicoFiltros directly.
        v.TXTCValor()->setText(QStringLiteral("PR"));
        v.AplicoFiltros();
        ASSERT_EQ(numeros(*v.Table1()), QStringList({"00000004"}));
        v.Aceptar();
        EXPECT_TRUE(Encontrado);
        // The slots that carried the request now carry the answer: "CDE" in the first has become
        // "PR". That is why the request is made again before the next window is built.
        EXPECT_EQ(Textos[0], QStringLiteral("PR"));
        EXPECT_EQ(Textos[1], QStringLiteral("0001"));
        EXPECT_EQ(Textos[2], QStringLiteral("00000004"));
    }
    {
        // A code blanked again shows every code; a reversed range shows none.
        pido(QStringLiteral("CDE"), QStringLiteral("CDT"));
        FRMConsValor v;
        v.TXTCValor()->setText(QStringLiteral("ZZ"));
        v.AplicoFiltros();
        EXPECT_TRUE(numeros(*v.Table1()).isEmpty());
        v.Aceptar();
        // The flag was left true by the choice above and pido does not touch it, so the window
        // itself must have lowered it.
        EXPECT_FALSE(Encontrado) << "no value is current";
        EXPECT_EQ(Textos[0], QStringLiteral("CDE")) << "the texts stay as they were";
        v.TXTCValor()->clear();
        v.AplicoFiltros();
        EXPECT_EQ(numeros(*v.Table1()).size(), 5);
        // From 1 April to 1 March: every seeded due date falls in March, so the range would show
        // values if its ends were swapped or one were ignored.
        v.TXTFechaD()->setValor(QDate(2026, 4, 1));
        v.TXTFechaH()->setValor(QDate(2026, 3, 1));
        v.AplicoFiltros();
        EXPECT_TRUE(numeros(*v.Table1()).isEmpty());
        v.Cancelar();
        EXPECT_FALSE(Encontrado);
        // Cancelling empties the three texts, unlike accepting with nothing current, which leaves
        // the request in place.
        EXPECT_TRUE(Textos[0].isEmpty() && Textos[1].isEmpty() && Textos[2].isEmpty());
    }
}

TEST_P(ConsultasFondos, ElValorElegidoLlegaTipadoAlLlamador)
{
    // The action is set up before Elijo is called, because that call opens the window and comes
    // back only with the answer.
    alAbrirse<FRMConsValor>([](FRMConsValor &v) {
        v.Table1()->SeleccionoFilas({0, 1});
        v.Aceptar();
    });
    const auto elegidos =
        FRMConsValor::Elijo(nullptr, {QStringLiteral("'C','z','z'"), QStringLiteral("'C','z','z'"),
                                      true, QDate(1990, 1, 1), QDate(2050, 12, 31)});
    ASSERT_TRUE(elegidos.has_value());
    // Rows 0 and 1 in that order give 00000002 first, the reverse of the test that picks 1 and
    // then 0. The typed form keeps the selection order as the text does.
    EXPECT_EQ(*elegidos,
              (QList<FRMConsValor::Clave>{{"CH", "0001", "00000002"}, {"CH", "0001", "00000001"}}));

    alAbrirse<FRMConsValor>([](FRMConsValor &v) { v.Cancelar(); });
    // A cancelled window gives no value at all, so the caller needs no look at the shared flag to
    // tell it from a choice.
    EXPECT_FALSE(FRMConsValor::Elijo(nullptr, {QStringLiteral("CDE"), QStringLiteral("CDT"), false,
                                               QDate(1990, 1, 1), QDate(2050, 12, 31)})
                     .has_value());
}

// All three lines belong to BCO1, leaving CAJA and VAL without movements. The grid shows the
// accounts as BCO1, CAJA, VAL, and the tests address them by rows 0, 1 and 2.
class ConsultaCuentas : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        VentanasTesoreria::Registro();
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        cuenta(QStringLiteral("CAJA"), QStringLiteral("E"));
        cuenta(QStringLiteral("VAL"), QStringLiteral("V"));
        // Dated before 2026 so that it counts in the balance but not in the ledger of the period:
        // it tells the two readings apart.
        renglon(QDate(2025, 12, 30), QStringLiteral("OP"), QStringLiteral("00000001"),
                QStringLiteral("0001"), QStringLiteral("BCO1"), 50);
        renglon(QDate(2026, 2, 1), QStringLiteral("OP"), QStringLiteral("00000002"),
                QStringLiteral("0001"), QStringLiteral("BCO1"), 100);
        renglon(QDate(2026, 2, 2), QStringLiteral("OP"), QStringLiteral("00000003"),
                QStringLiteral("0001"), QStringLiteral("BCO1"), -30);
    }
};

TEST_P(ConsultaCuentas, UnaCuentaSeEligeRellenadaADoceYUnaRespuestaViejaSeBorra)
{
    // Any text other than "SV" here asks for a single account, so the accept button stays hidden.
    // The window reads the mode from this variable and then clears it.
    RespuestaConsulta = QStringLiteral("CTA");
    FRMConsultaCtaFondos v;
    EXPECT_TRUE(RespuestaConsulta.isEmpty());
    EXPECT_TRUE(v.CMDAceptar()->isHidden());
    // The balances follow the current account, over all of its lines.
    ASSERT_NE(v.Saldos()->Modelo(), nullptr);
    // 50 + 100 - 30, with the line of 2025 included.
    EXPECT_DOUBLE_EQ(v.Saldos()->Modelo()->Valor(0, QStringLiteral("SALDOLOC")).toDouble(), 120);
    v.Cuentas()->setFilaActual(1);
    // An account with no lines gives a null balance, not a zero.
    EXPECT_TRUE(v.Saldos()->Modelo()->Valor(0, QStringLiteral("SALDOLOC")).isNull());
    v.Cuentas()->setFilaActual(0);
    v.Elegir();
    // The code is filled with blanks to 12 characters, so that several codes can follow one
    // another without a separator and still be cut apart.
    EXPECT_EQ(RespuestaConsulta, QStringLiteral("BCO1        "));
}

TEST_P(ConsultaCuentas, ElMayorSeLeeUnaVezPorCuentaYSoloDelPeriodo)
{
    RespuestaConsulta.clear();
    FRMConsultaCtaFondos v;
    v.SSTab1()->setCurrentIndex(1);
    ASSERT_NE(v.Movimientos()->Modelo(), nullptr);
    EXPECT_EQ(v.Movimientos()->Modelo()->Cantidad(), 2) << "the line of 2025 is outside";
    v.SSTab1()->setCurrentIndex(0);
    v.SSTab1()->setCurrentIndex(1);
    // Coming back to the ledger with the same account must reuse what was read the first time.
    EXPECT_EQ(v.LecturasMayor(), 1);
    v.SSTab1()->setCurrentIndex(0);
    v.Cuentas()->setFilaActual(1);
    v.Cuentas()->setFilaActual(0);
    v.SSTab1()->setCurrentIndex(1);
    // The account moved to CAJA and back while the ledger was out of sight. That costs one reading
    // and not two, since it waits until the tab is shown, but it does cost one even though the
    // account ends up the same.
    EXPECT_EQ(v.LecturasMayor(), 2);
    // A ledger line picks the account of the accounts grid.
    v.Elegir();
    EXPECT_EQ(RespuestaConsulta.trimmed(), QStringLiteral("BCO1"));
}

TEST_P(ConsultaCuentas, VariasCuentasVuelvenEnElOrdenElegidoONingunaSinSeleccion)
{
    alAbrirse<FRMConsultaCtaFondos>([](FRMConsultaCtaFondos &v) {
        EXPECT_FALSE(v.CMDAceptar()->isHidden());
        // Row 2 is VAL and row 0 is BCO1, picked against the grid order. In the typed answer the
        // codes come without their filling blanks.
        v.Cuentas()->SeleccionoFilas({2, 0});
        v.Aceptar();
    });
    const auto cuentas = FRMConsultaCtaFondos::Elijo(nullptr, true);
    ASSERT_TRUE(cuentas.has_value());
    EXPECT_EQ(*cuentas, QStringList({"VAL", "BCO1"}));

    // Accepting several with no row selected counts as no answer, not as an empty list.
    alAbrirse<FRMConsultaCtaFondos>([](FRMConsultaCtaFondos &v) { v.Aceptar(); });
    EXPECT_FALSE(FRMConsultaCtaFondos::Elijo(nullptr, true).has_value());
    RespuestaConsulta = QStringLiteral("SV");
    {
        FRMConsultaCtaFondos v;
        v.Cuentas()->setFilaActual(1);
        v.Elegir();
    }
    EXPECT_EQ(RespuestaConsulta, QStringLiteral("CAJA        ")) << "a double click picks one";
}

TEST_P(ConsultaCuentas, LaRutinaDeLosCamposLlevaElModoDelLlamadorALaConsulta)
{
    QLineEdit campo;
    alAbrirse<FRMConsultaCtaFondos>([](FRMConsultaCtaFondos &v) {
        EXPECT_FALSE(v.CMDAceptar()->isHidden()) << "the caller asked for several";
        v.Cuentas()->SeleccionoFilas({0, 1});
        v.Aceptar();
    });
    // One variable carries the mode in and the answer out, so it has to be set right before the
    // call: the routine must hand it on to the window before the window clears it.
    RespuestaConsulta = QStringLiteral("SV");
    ASSERT_TRUE(RutinasPemrin::ConsultoCuentasFondos(&campo));
    EXPECT_EQ(RespuestaConsulta, QStringLiteral("BCO1        CAJA        "));
    EXPECT_TRUE(campo.isEnabled());
}

TEST_P(ConsultasFondos, LasRutinasDeLosLlamadoresPasanElPeriodoYLasListas)
{
    alAbrirse<FRMConsValor>([](FRMConsValor &v) {
        // The call gives lists but no dates, so the window has to open with the period of 2026,
        // not with whatever dates an earlier picker left behind.
        EXPECT_EQ(v.TXTFechaD()->Valor(), QDate(2026, 1, 1));
        EXPECT_EQ(v.TXTFechaH()->Valor(), QDate(2026, 12, 31));
        EXPECT_EQ(numeros(*v.Table1()).size(), 5) << "every state and kind";
        v.Table1()->setFilaActual(0);
        v.Aceptar();
    });
    RutinasPemrin::ConsultoValores(nullptr, QStringLiteral("CDE"), QStringLiteral("CDT"));
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(Textos[1], QStringLiteral("0001"));

    QLineEdit boton;
    EditFecha desde;
    EditFecha hasta;
    alAbrirse<FRMConsMov>([](FRMConsMov &v) {
        EXPECT_EQ(v.TXTFechaD()->Valor(), QDate(2026, 1, 1)) << "an empty field: the period";
        EXPECT_EQ(v.TXTFechaH()->Valor(), QDate(2026, 12, 31));
        v.Cancelar();
    });
    RutinasPemrin::ConsultoMovimientosRango(&boton, desde, hasta);
    EXPECT_FALSE(Encontrado);
    desde.setValor(QDate(2026, 5, 1));
    alAbrirse<FRMConsMov>([](FRMConsMov &v) {
        EXPECT_EQ(v.TXTFechaD()->Valor(), QDate(2026, 5, 1));
        // Only a starting date is handed over here, so the range is left open up to the end of
        // 2099.
        EXPECT_EQ(v.TXTFechaH()->Valor(), QDate(2099, 12, 31));
        EXPECT_FALSE(v.Movimientos()) << "the statements context";
        v.Cancelar();
    });
    RutinasPemrin::ConsultoMovimientosDesde(&boton, desde, QStringLiteral("EXT"));
    // The field that made the call must be usable again once the window has closed.
    EXPECT_TRUE(boton.isEnabled());
}

// Receipt 00000001 ends up with two lines and 00000002 with one, so the number of lines tells
// which head they were read for.
class ConsultaMovimientos : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        for (const char *n : {"00000001", "00000002"}) {
            cabeza(QDate(2026, 2, 1), QStringLiteral("RC"), QString::fromLatin1(n));
            renglon(QDate(2026, 2, 1), QStringLiteral("RC"), QString::fromLatin1(n),
                    QStringLiteral("0001"), QStringLiteral("BCO1"), 10);
        }
        // A receipt's line names the customer's voucher; another line an account not in the
        // chart.
        inserto(QStringLiteral("UPDATE MOVFDOSI SET COPASOC='C',CTAASOC='C1',CODCOMP='RC',"
                               "SUCCOMP='0001',NROCOMP='00000077' WHERE NUMERO='00000001'"),
                {});
        // The internal number is the branch and number of the line's voucher joined: 0001 and
        // 00000077. The real number it leads to is 0003 and 00000099, different in both parts so
        // that they cannot be confused.
        inserto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL) VALUES "
                               "('C1','000100000077','RC','000300000099')"),
                {});
        // Added after the update above, which finds its lines by receipt number alone. Inserted
        // earlier, this line would take the customer's voucher too.
        renglon(QDate(2026, 2, 1), QStringLiteral("RC"), QStringLiteral("00000001"),
                QStringLiteral("0002"), QStringLiteral("NOESTA"), -10);
        ContextoConsultaMov = QStringLiteral("MOV");
    }
};

TEST_P(ConsultaMovimientos, UnaClaveDeQuinceConFechasIgualesMuestraSoloEseMovimiento)
{
    // The key counts only when both dates are the same and it has exactly 15 characters: RC, 0001,
    // 00000002 and X make 2 + 4 + 8 + 1.
    FechaDesdeParametro = FechaHastaParametro = QDate(2026, 2, 1);
    Textos[0] = QStringLiteral("RC000100000002X");
    {
        FRMConsMov v;
        EXPECT_EQ(v.Cabezas()->Modelo()->Cantidad(), 1);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Consulta de Movimientos de Fondos"));
    }
    // One key is a character short and the other too long. Neither is used, so both receipts of
    // the day are shown.
    for (const char *clave : {"RC000100000002", "RC000100000002X' OR '1'='1"}) {
        Textos[0] = QString::fromLatin1(clave);
        FRMConsMov v;
        EXPECT_EQ(v.Cabezas()->Modelo()->Cantidad(), 2) << clave;
    }
    FechaHastaParametro = QDate(2026, 2, 2);
    Textos[0] = QStringLiteral("RC000100000002X");
    FRMConsMov v;
    EXPECT_EQ(v.Cabezas()->Modelo()->Cantidad(), 2) << "different dates ignore the key";
}

TEST_P(ConsultaMovimientos, LosRenglonesLlevanElNumeroRealYSeRecarganSoloTrasCambiarDeCabeza)
{
    FechaDesdeParametro = QDate(2026, 1, 1);
    FechaHastaParametro = QDate(2026, 12, 31);
    Textos[0].clear();
    FRMConsMov v;
    v.SSTab1()->setCurrentIndex(1);
    const ModeloGrilla *m = v.Renglones()->Modelo();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Cantidad(), 2);
    EXPECT_EQ(m->Valor(0, QStringLiteral("NROREAL")).toString(), QStringLiteral("000300000099"));
    EXPECT_EQ(m->Valor(0, QStringLiteral("NOMCUENTA")).toString().trimmed(),
              QStringLiteral("Cuenta BCO1"));
    // Row 1 is the line on NOESTA. It must come with an empty name instead of dropping out, or the
    // receipt would seem to have one line.
    EXPECT_TRUE(m->Valor(1, QStringLiteral("NOMCUENTA")).toString().isEmpty())
        << "a line whose account is not in the chart still shows";
    v.SSTab1()->setCurrentIndex(0);
    v.SSTab1()->setCurrentIndex(1);
    EXPECT_EQ(v.LecturasRenglones(), 1);
    v.SSTab1()->setCurrentIndex(0);
    v.Cabezas()->setFilaActual(1);
    v.SSTab1()->setCurrentIndex(1);
    EXPECT_EQ(v.LecturasRenglones(), 2);
    // The model is asked for again after the second reading, not taken from the pointer kept since
    // the first.
    EXPECT_EQ(v.Renglones()->Modelo()->Cantidad(), 1);

    v.Aceptar();
    EXPECT_TRUE(Encontrado);
    // The starting date of the request, 1 January, is overwritten with the date of the chosen
    // head. With the four texts that follow it makes up the whole key of the movement.
    EXPECT_EQ(FechaDesdeParametro, QDate(2026, 2, 1));
    EXPECT_EQ(Textos[0], QStringLiteral("RC"));
    EXPECT_EQ(Textos[1], QStringLiteral("0001"));
    EXPECT_EQ(Textos[2], QStringLiteral("00000002"));
    EXPECT_EQ(Textos[3], QStringLiteral("X"));
}

TEST_P(ConsultaMovimientos, LaListaSeRehaceCadaVezQueSeDejaUnaFechaAunSinEscribir)
{
    FechaDesdeParametro = QDate(2026, 1, 1);
    FechaHastaParametro = QDate(2026, 12, 31);
    Textos[0].clear();
    FRMConsMov v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    ASSERT_EQ(v.Cabezas()->CantidadFilas(), 2);
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancel"));
    ASSERT_NE(cancelar, nullptr);
    // A date typed and left towards "Cancelar" reads nothing yet; the user comes back and
    // leaves it elsewhere, nothing more typed: now the range is read.
    v.TXTFechaD()->setFocus(Qt::TabFocusReason);
    // 1 March 2026, later than both receipts of 1 February, so the list has to become empty once
    // the range is really read.
    QTest::keyClicks(v.TXTFechaD(), QStringLiteral("01032026"));
    cancelar->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(v.Cabezas()->CantidadFilas(), 2);
    FocoDePrueba::PasoConTab(*v.TXTFechaD());
    EXPECT_EQ(v.Cabezas()->CantidadFilas(), 0);
    // A wrong date is refused every time its field is left.
    for (EditFecha *campo : {v.TXTFechaD(), v.TXTFechaH()})
        FocoDePrueba::SeRechazaCadaVez(dialogos, *campo, QStringLiteral("31022026"),
                                       QStringLiteral("Fecha Inválida"));
}

TEST_P(ConsultaMovimientos, AceptarSinCabezasNoHaceNadaYElTipadoDevuelveElElegido)
{
    // No movement exists on this day, so the window opens with no head to accept.
    FechaDesdeParametro = FechaHastaParametro = QDate(2027, 1, 1);
    {
        // Lowered by hand so that a true left over from elsewhere cannot be mistaken for the
        // result of this window.
        Encontrado = false;
        FRMConsMov v;
        v.Aceptar();
        EXPECT_FALSE(Encontrado);
        EXPECT_EQ(FechaDesdeParametro, QDate(2027, 1, 1));
    }
    // Nothing is selected first: with one head in the list, accepting takes it as the current one.
    alAbrirse<FRMConsMov>([](FRMConsMov &v) { v.Aceptar(); });
    const auto elegido = FRMConsMov::Elijo(nullptr, QDate(2026, 2, 1), QDate(2026, 2, 1),
                                           QStringLiteral("RC000100000001X"));
    ASSERT_TRUE(elegido.has_value());
    EXPECT_EQ(elegido->numero, QStringLiteral("00000001"));
    EXPECT_EQ(elegido->fecha, QDate(2026, 2, 1));
}

TEST_P(ConsultaMovimientos, LosExtractosSinCuentaEnElPlanNoSeMuestran)
{
    inserto(QStringLiteral("INSERT INTO EXTRACTC (FECHA,CUENTA,SALDOANT,SALDOACT,TEXTO) VALUES "
                           "(?,'BCO1',0,10,'Febrero')"),
            {QDate(2026, 2, 28)});
    // OTRA is not in the chart, so this statement must stay out of the list. Movement lines behave
    // otherwise: there an unknown account still shows.
    inserto(QStringLiteral("INSERT INTO EXTRACTC (FECHA,CUENTA,SALDOANT,SALDOACT,TEXTO) VALUES "
                           "(?,'OTRA',0,10,'Otra')"),
            {QDate(2026, 2, 28)});
    inserto(QStringLiteral("INSERT INTO EXTRACTI (FECHA,CUENTA,RNG,DH,IMPORTE) VALUES "
                           "(?,'BCO1','0001','D',10)"),
            {QDate(2026, 2, 28)});
    ContextoConsultaMov = QStringLiteral("EXT");
    FechaDesdeParametro = QDate(2026, 1, 1);
    FechaHastaParametro = QDate(2026, 12, 31);
    FRMConsMov v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Consulta de Extractos Bancarios"));
    ASSERT_EQ(v.Cabezas()->Modelo()->Cantidad(), 1);
    v.SSTab1()->setCurrentIndex(1);
    EXPECT_EQ(v.Renglones()->Modelo()->Cantidad(), 1);
    v.Aceptar();
    // For statements the first text holds the account, where for movements it holds the voucher
    // code. The statement is told apart by this account and the date left in FechaDesdeParametro.
    EXPECT_EQ(Textos[0], QStringLiteral("BCO1"));
    EXPECT_EQ(FechaDesdeParametro, QDate(2026, 2, 28));
}

// GoogleTest runs the TEST_P bodies of a fixture only once it is instantiated, so a new fixture
// needs a line of its own here.
TMOX_MOTORES_DE_PRUEBA(ConsultasFondos);
TMOX_MOTORES_DE_PRUEBA(ConsultaCuentas);
TMOX_MOTORES_DE_PRUEBA(ConsultaMovimientos);

} // namespace
