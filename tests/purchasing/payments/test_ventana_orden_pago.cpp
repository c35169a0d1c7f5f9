// The payment-order window offscreen on each engine: the list of transitory orders by date and
// supplier, an approved order that no way of asking opens for a change, an order whose voucher
// code is gone that does not open, a header taken through "Co&ntinuar" to the tabs each mode
// opens, the occasional party's debits to funds, and the funds pickers opened by form name
// (stand-ins registered under those names).

#include "BrowseGrid.h"
#include "ClsOpcabeza.h"
#include "ClsOpitems.h"
#include "ClsPlanctas.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EmpresaDePrueba.h"
#include "FRMOrdenPago.h"
#include "FilasDeGrilla.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "ProgramaFalso.h"
#include "PuestoDePrueba.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasGeneralesNumeros.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Ventanas.h"
#include "VentanasCompras.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

// Builds the 100-character text of a table row with each piece at its 1-based column: {18, "A"}
// lands at index 17, and what no piece covers stays blank. The stretch replaced is measured in
// bytes, so a piece has to be plain ASCII; an accented letter would take two positions, put in one
// character and pull the later columns to the left.
QString funcionEn(std::initializer_list<std::pair<int, const char *>> piezas)
{
    QString f(100, u' ');
    for (const auto &[pos, t] : piezas)
        f.replace(pos - 1, int(qstrlen(t)), QString::fromUtf8(t));
    return f;
}

// A lookup that answers at once what the test asked of it, through the shared answer its
// callers read, and counts how often it was opened.
class ConsultaDePrueba final : public QDialog
{
public:
    // The opening is counted when the dialog is built, not when it is accepted, so a lookup that
    // is opened and then dismissed would still count. `respuesta` and `veces` are plain pointers
    // to variables of the caller and must outlive the dialog.
    ConsultaDePrueba(QWidget *padre, QString *respuesta, QString valor, int *veces) : QDialog(padre)
    {
        ++*veces;
        // The answer waits for the event loop. Accepting inside the constructor would close
        // nothing, since the dialog is not running yet, and an exec() called afterwards would wait
        // with nobody to end it. With the dialog as the timer's context, the call is dropped if
        // the dialog dies first.
        QTimer::singleShot(0, this, [this, respuesta, valor] {
            *respuesta = valor;
            accept();
        });
    }
};

// The line dialog of an imputation as a window hands it a line: what it was given is noted and
// the line of `respuesta` (account, side, local amount) is accepted.
struct LineaDePrueba
{
    QString cuenta, dh;
    double importe = 0;
};
// The shared parameters as they stood when the line dialog was opened. The fields are filled by
// position in CargaDePrueba's constructor, so a change in their order here has to be made there
// too.
struct LineaRecibida
{
    QString modo, cuenta, moneda, cuentas;
    double importe = 0, cotizacion = 0;
};
class CargaDePrueba final : public QDialog
{
public:
    CargaDePrueba(QWidget *padre, const LineaDePrueba &respuesta, QList<LineaRecibida> &recibidas)
        : QDialog(padre)
    {
        using RutinasGenerales::ParametrosNumero;
        using RutinasGenerales::ParametrosTexto;
        // Taken at once, before the timer below writes the answer: text slot 0 and number slot 0
        // carry the line in and the reply out, so a later reading would note the test's own answer
        // instead of what the window passed.
        recibidas.append({CodigoConsulta, ParametrosTexto[0], ParametrosTexto[6],
                          ParametrosTexto[20], ParametrosNumero[0], ParametrosNumero[2]});
        // `respuesta` is captured by value: the dialog answers with the line as it was when
        // opened, even if the test prepares the next one meanwhile.
        QTimer::singleShot(0, this, [this, respuesta] {
            ParametrosTexto[0] = respuesta.cuenta;
            ParametrosTexto[4] = respuesta.dh;
            ParametrosNumero[0] = respuesta.importe;
            // Both amount slots get the same figure, whatever the rate. That is why the imputation
            // test, with a rate of 2, expects 80 as the line's foreign amount and 80 in the local
            // balance too.
            ParametrosNumero[1] = respuesta.importe;
            Encontrado = true;
            accept();
        });
    }
};

// Fixture of the window's tests. On top of the test company it writes the table rows, suppliers,
// orders and funds account the tests name, sets the global period, date and profile, registers the
// two lookups, and opens the window last. The tests lean on these exact values, so a new row or
// order here can change counts and lists they expect.
class VentanaOrdenPago : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // The base set-up may have skipped the test or failed. A return inside it comes back here
        // all the same, so without this check the code below would go on to use a connection that
        // may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The globals are kept before they are overwritten, for TearDown to put back; they outlive
        // the test and the next one would inherit them.
        m_estructura = DatosGenerales.EstructuraProveedores;
        m_periodo = DatosGenerales.PeriodoProveedores;
        m_trabajo = DatosGenerales.FechaTrabajo;
        // The suppliers' keys below have seven characters, and the range test counts on a typed
        // "20" becoming "0000020" under this structure.
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        // These dates are what the window's date fields fall back to: an invalid "from" date
        // returns to 1 January 2026, an invalid "to" date to 31 December, and an invalid issue
        // date to the working date, 10 December. The orders are dated 1 December, inside the
        // period.
        DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.FechaTrabajo = QDate(2026, 12, 10);
        DatosGenerales.Sucursal = QStringLiteral("0001");
        // The trailing blank counts. The rights row that a later test writes has the key SI051,
        // then this profile with its blank, then the voucher code: "SI051COMPRAS OP".
        PerfilUsuario = QStringLiteral("COMPRAS ");
        filaTablas(QStringLiteral("SI021PRI"), funcionEn({{1, "Resp.Inscripto"}, {18, "A"}}));
        filaTablas(QStringLiteral("SI121OP"),
                   funcionEn({{1, "Orden de Pago"}, {16, "OP"}, {19, "1"}, {50, "P"}}));
        filaTablas(QStringLiteral("SI121OF"),
                   funcionEn({{1, "Pago de fondos"}, {16, "OP"}, {19, "1"}, {50, "F"}}));
        // Row 02 is written without a row 00 on purpose: the test of the proposed account needs
        // code OF to have no first account until it adds SI581POF00 itself.
        filaTablas(QStringLiteral("SI581POF02"), funcionEn({{1, "CAJA"}}));
        // The cash tab lists the company's banks as the window opens.
        filaTablas(QStringLiteral("SI351001"), funcionEn({{1, "Banco Uno"}}));
        filaTablas(QStringLiteral("SI2610001"), funcionEn({{1, "Casa Central"}}));
        filaTablas(QStringLiteral("SI4912"), funcionEn({{1, "Bienes"}, {16, "100"}}));
        filaTablas(QStringLiteral("SI49121"), funcionEn({{61, "078"}}));
        filaTablas(QStringLiteral("SI911E01"), funcionEn({{1, "Pagos"}}));
        // Vecino is the one with a withholding regime of its own, which the search by name expects
        // to see brought to the header. 9999999 is the occasional party, whose orders debit funds
        // instead of paying vouchers.
        for (const char *s : {"INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,RETGAN) VALUES "
                              "('0000009','Vecino S.A.','RI','2')",
                              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO) VALUES "
                              "('0000020','Lejano S.R.L.','RI')",
                              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO) VALUES "
                              "('9999999','Ocasional','RI')"})
            ejecuto(QString::fromLatin1(s));
        // Three orders for three situations: the first is free to change, the second carries a
        // first-level approval by JEFE, and the third has the voucher code ZZ, for which no SI121
        // row is written above.
        orden(QStringLiteral("0000009"), QStringLiteral("000100000001"), QStringLiteral("OP"), {});
        orden(QStringLiteral("0000020"), QStringLiteral("000100000002"), QStringLiteral("OP"),
              QStringLiteral("JEFE"));
        orden(QStringLiteral("0000009"), QStringLiteral("000100000003"), QStringLiteral("ZZ"), {});
        // The funds account that the lookup answers with. Its GENCCOSTO set to S is what makes the
        // header ask for a cost centre when it continues with CAJA; without it the tests that
        // count the openings of that lookup would see none.
        ClsPlanctas cuenta;
        cuenta.setConexionActiva(*ConexionGestion);
        cuenta.setNroCuenta(QStringLiteral("CAJA"));
        cuenta.setTIPOCUENTA(QStringLiteral("E"));
        cuenta.setPropiedad(QStringLiteral("GENCCOSTO"), QStringLiteral("S"));
        ASSERT_TRUE(cuenta.Grabar(QStringLiteral("I")));
        // The two lookups reply through different variables: this one through RespuestaConsulta,
        // the cost-centre one through CodigoConsulta. Both lambdas hold the fixture's `this`, so
        // they must be retired before the fixture goes.
        Ventanas::Registro(QStringLiteral("FRMConsultaCtaFondos"), [this](QWidget *padre) {
            return new ConsultaDePrueba(padre, &RespuestaConsulta, QStringLiteral("CAJA"),
                                        &m_fondos);
        });
        Ventanas::Registro(QStringLiteral("FRMConsultaCtaCC"), [this](QWidget *padre) {
            m_clases << CodigoConsulta;
            return new ConsultaDePrueba(padre, &CodigoConsulta, QStringLiteral("CC01"), &m_centros);
        });
        // Opened after the rows and globals are in place, because the window fills lists as it
        // opens. A test that changes what is read at that moment has to build another window.
        ventana = std::make_unique<FRMOrdenPago>();
        ventana->resize(900, 640);
        ventana->show();
    }
    void TearDown() override
    {
        // The window goes first, while its company, its globals and the registered lookups are
        // still in place; the base class takes the company down last.
        ventana.reset();
        Ventanas::Retiro(QStringLiteral("FRMConsultaCtaFondos"));
        Ventanas::Retiro(QStringLiteral("FRMConsultaCtaCC"));
        DatosGenerales.EstructuraProveedores = m_estructura;
        DatosGenerales.PeriodoProveedores = m_periodo;
        DatosGenerales.FechaTrabajo = m_trabajo;
        PerfilUsuario.clear();
        EmpresaDePrueba::TearDown();
    }

    // Stores an order header dated 1 December 2026. The approval and the authorisation are
    // separate: `aprobo` is the user of the first-level approval, empty for none, while AUTORIZADA
    // starts as N and the conversion tests turn it to S. The assertion returns from this helper
    // alone, so a test that must stop on a failure wraps the call in ASSERT_NO_FATAL_FAILURE.
    void orden(const QString &prov, const QString &num, const QString &codigo,
               const QString &aprobo)
    {
        ClsOpcabeza o;
        o.setConexionActiva(*ConexionGestion);
        o.setProveedor(prov);
        o.setNUMERO(num);
        o.setCodMov(codigo);
        o.setCotizacion(1);
        o.setFECEMISION(QDate(2026, 12, 1));
        o.setRETGAN(QStringLiteral("2"));
        o.setAUTORIZADA(QStringLiteral("N"));
        o.setUSRAUTORIZO1(aprobo);
        ASSERT_TRUE(o.Grabar(QStringLiteral("I")));
    }
    // Makes the list's row of that number current.
    void voyAOrden(const QString &numero)
    {
        // The number is looked for among the rows the list holds now; nothing is read again. The
        // list has to be filled first, by CMDContinuar or LlenoLista, and a number it does not
        // hold gives -1 and fails the assertion.
        const QStringList numeros = ValoresDeGrilla(*ventana->Tabla(), QStringLiteral("NUMERO"));
        const int fila = int(numeros.indexOf(numero));
        ASSERT_GE(fila, 0) << numero.toStdString();
        ventana->Tabla()->VoyAFila(fila);
    }
    QWidget *campo(const char *nombre)
    {
        return ventana->Cabecera().Control(QString::fromLatin1(nombre));
    }
    // One digit per tab, from tab 0 on, 1 when it is enabled: "10010" means that tabs 0 and 3 can
    // be opened and the other three cannot.
    QString abiertas() const
    {
        QString t;
        for (int i = 0; i < ventana->TABDatos()->count(); ++i)
            t += ventana->TABDatos()->isTabEnabled(i) ? u'1' : u'0';
        return t;
    }
    QString explicacion() const
    {
        return ventana->findChild<QLabel *>(QStringLiteral("LBLExplicacion"))->text();
    }
    // Types the header and stops there; pressing CMDContinua is left to the caller. The supplier
    // goes in before the voucher code, because choosing the code can already propose an account
    // that depends on the supplier.
    void nuevaCabecera(const QString &proveedor, const QString &codigo)
    {
        ventana->Cabecera().setValor(QStringLiteral("TXTProveedor"), proveedor);
        ventana->Cabecera().setValor(QStringLiteral("COMCodMov"), codigo);
        ventana->Cabecera().setValor(QStringLiteral("COMCodRetGan"), QStringLiteral("2"));
        ventana->Cabecera().setValor(QStringLiteral("COMEFE"), QStringLiteral("E01"));
        ventana->Cabecera().setValor(QStringLiteral("TXTCotizacion"), 1.0);
    }

    // Owned by pointer so that a test can replace it. In such an assignment the new window is
    // built before the old one is destroyed, so both exist for a moment.
    std::unique_ptr<FRMOrdenPago> ventana;
    int m_fondos = 0;
    int m_centros = 0;
    // The class found in CodigoConsulta at each opening of the cost-centre lookup, in order; the
    // tests expect "CC".
    QStringList m_clases;
    QString m_estructura;
    PeriodoArea m_periodo;
    QDate m_trabajo;
};

TEST_P(VentanaOrdenPago, TheListTakesTheDateAndSupplierRangesAndShowsTheItemsTotals)
{
    struct Caso
    {
        const char *desde, *hasta;
        QDate inicio;
        const char *numeros;
    };
    // The expected order is by supplier and then by number, so order 3 of supplier 0000009 comes
    // before order 2 of supplier 0000020. An empty bound leaves that side open, and the other
    // bound is inclusive: "0000009" as the end keeps the orders of 0000009. The last case starts
    // on 2 December, a day after the orders' date, and lists nothing.
    const Caso casos[] = {
        {"", "", QDate(2026, 1, 1), "000100000001,000100000003,000100000002"},
        {"0000010", "", QDate(2026, 1, 1), "000100000002"},
        {"", "0000009", QDate(2026, 1, 1), "000100000001,000100000003"},
        {"", "", QDate(2026, 12, 2), ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.desde) + "-" + c.hasta);
        ventana->Filtro().setValor(QStringLiteral("TXTDHProveedor_0"),
                                   QString::fromLatin1(c.desde));
        ventana->Filtro().setValor(QStringLiteral("TXTDHProveedor_1"),
                                   QString::fromLatin1(c.hasta));
        ventana->Filtro().setValor(QStringLiteral("TXTDesde"), c.inicio);
        // Changing the filter does not refresh the list by itself in this test; the click reads it
        // with the three values just set.
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinuar")),
                          Qt::LeftButton);
        EXPECT_EQ(ValoresDeGrilla(*ventana->Tabla(), QStringLiteral("NUMERO")).join(u','),
                  QString::fromLatin1(c.numeros));
    }
}

// The list shows an order's withholding in the company's money format, as every amount shows,
// and captions every column of both lists.
TEST_P(VentanaOrdenPago, TheListShowsTheWithholdingInTheMoneyFormatAndCaptionsEveryColumn)
{
    const QString formato =
        std::exchange(DatosGenerales.FormatoImportes, QStringLiteral("##########,##0.00"));
    // A guard rather than a last line, because an ASSERT below leaves the test early and the
    // format would otherwise stay changed for the tests that follow.
    const auto restauro = qScopeGuard([formato] { DatosGenerales.FormatoImportes = formato; });
    ejecuto(QStringLiteral("UPDATE OPCABEZA SET RETENCION=1250.5"));
    // Opened again after the format and the amount are changed. The pattern writes a comma for
    // thousands and a dot for decimals, while the text shown has them the other way round: 1250.5
    // reads "1.250,50".
    ventana = std::make_unique<FRMOrdenPago>();
    ventana->show();
    ventana->LlenoLista();
    BrowseGrid &lista = *ventana->Tabla();
    ASSERT_GT(lista.CantidadFilas(), 0);
    const int retencion = lista.ColumnaDe(QStringLiteral("RETENCION"));
    ASSERT_GE(retencion, 0);
    EXPECT_EQ(lista.TextoMostrado(0, retencion).trimmed(), QStringLiteral("1.250,50"));
    // The second grid is found by its object name, which gives null if the name ever changes;
    // hence the check before its columns are walked.
    for (BrowseGrid *g :
         {ventana->Tabla(), ventana->findChild<BrowseGrid *>(QStringLiteral("TablaI"))}) {
        ASSERT_NE(g, nullptr);
        for (int c = 0; c < g->CantidadColumnas(); ++c)
            EXPECT_FALSE(g->Columna(c).Caption.trimmed().isEmpty())
                << g->objectName().toStdString() << ": " << g->Columna(c).DataField.toStdString();
    }
}

// The cash tab's bank list is filled as the window opens: a company without banks is told so
// by the list's filler, and the window opens all the same with the list empty.
TEST_P(VentanaOrdenPago, ACompanyWithoutBanksIsToldSoAsTheWindowOpens)
{
    // Gives each message as "title:text", so that one comparison checks both.
    const auto dichos = [this] {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.titulo + u':' + m.texto;
        return t;
    };
    // The control half: the window opened by SetUp found its bank row and said nothing about SI35.
    // Without it, the message expected below could be one that appears in any company.
    EXPECT_TRUE(dichos().filter(QStringLiteral("SI35")).isEmpty())
        << dichos().join(u'|').toStdString();
    // The rows go and the earlier messages are forgotten before the second window opens, so the
    // exact list compared below holds just what that opening said.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI35%'"));
    dialogos.olvido();
    ventana = std::make_unique<FRMOrdenPago>();
    ventana->show();
    EXPECT_EQ(dichos(), QStringList{QStringLiteral("Carga de Combos:No existen datos para la "
                                                   "tabla SI35")});
    auto *bancos = ventana->findChild<ComboMultiColumna *>(QStringLiteral("COMBanco"));
    ASSERT_NE(bancos, nullptr);
    EXPECT_EQ(bancos->ListCount(), 0);
}

// A date left by the keyboard while invalid, or only partly typed, is told, takes its bound back
// and keeps the focus; left for the cancel button it is let go.
TEST_P(VentanaOrdenPago, AnInvalidDateLeftGivesItsBoundBack)
{
    // The checks run when a field loses the focus, and focus changes need an active window; if it
    // cannot be activated the test stops here instead of failing on each date.
    ASSERT_TRUE(FocoDePrueba::Activa(*ventana));
    struct Caso
    {
        const char *nombre;
        bool entrada;
        const char *tecleado;
        QDate vuelta;
    };
    // "31022026" is complete but names no day, and "150320" or "1503" leave the date half typed.
    // The filter's cases come first because the entry's cases leave the list for good: once
    // PANEL_1 is shown, nothing here goes back.
    const Caso casos[] = {{"TXTDesde", false, "31022026", QDate(2026, 1, 1)},
                          {"TXTDesde", false, "150320", QDate(2026, 1, 1)},
                          {"TXTHasta", false, "31022026", QDate(2026, 12, 31)},
                          {"TXTHasta", false, "1503", QDate(2026, 12, 31)},
                          {"TXTFecEmision", true, "31022026", QDate(2026, 12, 10)},
                          {"TXTFecEmision", true, "150320", QDate(2026, 12, 10)}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " " + c.tecleado);
        if (c.entrada && !ventana->findChild<QWidget *>(QStringLiteral("PANEL_1"))->isVisible())
            ventana->Procesar(QStringLiteral("N"));
        Campos::Tabla &tabla = c.entrada ? ventana->Cabecera() : ventana->Filtro();
        auto *fecha = tabla.Control<EditFecha>(QString::fromLatin1(c.nombre));
        fecha->setFocus(Qt::TabFocusReason);
        // Runs what taking the focus has queued before the field is emptied, so that none of it
        // can act on the digits typed next.
        FocoDePrueba::CorroPendientes();
        fecha->clear();
        fecha->setCursorPosition(0);
        QTest::keyClicks(fecha, QString::fromLatin1(c.tecleado));
        dialogos.olvido();
        // Left backwards on purpose. From the issue date a plain Tab leads to the cancel button,
        // where the invalid date is let go, as the end of this test shows.
        QTest::keyClick(fecha, Qt::Key_Tab, Qt::ShiftModifier);
        FocoDePrueba::CorroPendientes();
        // Exactly one message: returning the focus to the field must not set off the check a
        // second time.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
        EXPECT_EQ(fecha->Valor(), c.vuelta);
        EXPECT_TRUE(fecha->hasFocus());
    }
    // The issue date's Tab goes on to "&Cancelar", which may always be reached.
    auto *emision = ventana->Cabecera().Control<EditFecha>(QStringLiteral("TXTFecEmision"));
    emision->clear();
    emision->setCursorPosition(0);
    QTest::keyClicks(emision, QStringLiteral("1503"));
    dialogos.olvido();
    FocoDePrueba::DejoConTab(*emision);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2"))->hasFocus());
}

TEST_P(VentanaOrdenPago, AnApprovedOrderOpensForNoChangeAndAVanishedCodeOpensNothing)
{
    // The list is empty of rows to choose until it is read, so the click comes before any
    // voyAOrden.
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinuar")),
                      Qt::LeftButton);
    voyAOrden(QStringLiteral("000100000002"));
    // Enter on the list, as the menu's "Modificar" would be: refused the same.
    QTest::keyClick(ventana->Tabla()->Vista(), Qt::Key_Return);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No tiene permisos para modificar una OPT Aprobada, consulte con el "
                             "ADMINISTRADOR."));
    EXPECT_FALSE(ventana->findChild<QWidget *>(QStringLiteral("PANEL_1"))->isVisible());
    // This order has no approval to refuse it; what keeps it shut is its code ZZ. The check is on
    // the panels: the entry stays hidden and the list stays in view.
    voyAOrden(QStringLiteral("000100000003"));
    ventana->Procesar(QStringLiteral("M"));
    EXPECT_FALSE(ventana->findChild<QWidget *>(QStringLiteral("PANEL_1"))->isVisible());
    EXPECT_TRUE(ventana->findChild<QWidget *>(QStringLiteral("PANEL_0"))->isVisible());
    // The order loads for a change with its header fixed, its vouchers with the part of their
    // income-tax base that the amount paid covers, and a payment on account.
    ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,TOTALML,"
                           "GRAVGANML,LETRA) VALUES ('0000009','000000000123','FP','000100000777',"
                           "1000,800,'M')"));
    // The first item pays 500 of a voucher of 1000 whose income-tax base is 800, so its part is
    // 800 * 500 / 1000 = 400, the figure expected in column 5 of row 0. The second item has a
    // voucher number of zeros and the order's own code OP, which makes it a payment on account.
    ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,CODMOV,NROCOMP,CODCOMP,"
                           "MONEDA,IMPORTE,BASEIMP) VALUES ('0000009','000100000001','1000','OP',"
                           "'000000000123','FP','L',500,0),('0000009','000100000001','1001','OP',"
                           "'000000000000','OP','L',70,0)"));
    voyAOrden(QStringLiteral("000100000001"));
    ventana->Procesar(QStringLiteral("M"));
    ASSERT_TRUE(ventana->findChild<QWidget *>(QStringLiteral("PANEL_1"))->isVisible());
    // A stored order opened with "M" is still a transitory one. Its twelve-character number is
    // shown without the four of the branch: 000100000001 reads 00000001.
    EXPECT_EQ(explicacion(), QStringLiteral("Transitoria"));
    EXPECT_EQ(ventana->findChild<QLabel *>(QStringLiteral("LBLNumero"))->text(),
              QStringLiteral("00000001"));
    EXPECT_FALSE(campo("TXTProveedor")->isEnabled());
    EXPECT_FALSE(campo("COMSucursal")->isEnabled());
    EXPECT_EQ(ventana->Estado().NumeroOPT, QStringLiteral("000100000001"));
    const EstadoOrdenPago &e = ventana->Estado();
    EXPECT_EQ(e.Comprobantes(0, 6), QStringLiteral("000100000777"));
    EXPECT_EQ(e.DatosComprobantes(0, 6).toDouble(), 1000);
    EXPECT_TRUE(e.Comprobantes(0, 5).startsWith(u"400")) << e.Comprobantes(0, 5).toStdString();
    // Raised by the letter M of the voucher inserted above, which shows that the letter is looked
    // up in the supplier's account and not in the order's item, where none is written.
    EXPECT_TRUE(e.HayLetraM);
    EXPECT_EQ(e.DatosComprobantes(1, 5), QStringLiteral("OP"));
    // Two items were stored, so rows 0 and 1 are in use and row 2 is the first empty one.
    EXPECT_TRUE(e.Comprobantes.Vacia(2));
}

TEST_P(VentanaOrdenPago, AStoredOrderLoadsEveryRowUpToRowFourHundred)
{
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinuar")),
                      Qt::LeftButton);
    // Fills the order to its last row. The item key comes from ItemDeFila so that the rows land
    // where the loader looks for them, however high the index goes; row 400 must then hold an
    // item, rows being counted from 0.
    for (int i = 0; i < EstadoOrdenPago::kFilas; ++i)
        ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,CODMOV,NROCOMP,CODCOMP,"
                               "MONEDA,IMPORTE) VALUES ('0000009','000100000001','%1','OP',"
                               "'000000000000','OP','L',1)")
                    .arg(ClsOpitems::ItemDeFila(i)));
    voyAOrden(QStringLiteral("000100000001"));
    ventana->Procesar(QStringLiteral("M"));
    ASSERT_TRUE(ventana->findChild<QWidget *>(QStringLiteral("PANEL_1"))->isVisible());
    EXPECT_FALSE(ventana->Estado().Comprobantes.Vacia(400));
    // A full order opens no voucher dialog and says why, naming the last row.
    dialogos.olvido();
    ventana->ProcesarComprobantes(QStringLiteral("N"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("No se cargara el comprobante porque excede el limite de 400 "
                             "comprobantes."));
}

TEST_P(VentanaOrdenPago, ANewHeaderGoesToTheTabsItsModeOpens)
{
    struct Caso
    {
        const char *accion;
        const char *proveedor;
        const char *codigo;
        const char *explicacion;
        const char *abiertas;
        const char *titulo4;
    };
    // "N" starts a transitory order and "15" a definitive one. For an ordinary supplier they open
    // tabs 0 and 3, or all five. The occasional party never gets tab 0: its transitory order opens
    // tab 4 alone, and its definitive one tabs 1, 2 and 4. Tab 4 also changes its caption for that
    // party.
    const Caso casos[] = {
        {"N", "0000009", "OP", "Transitoria", "10010", "&Imputaciones"},
        {"15", "0000009", "OP", "Definitiva", "11111", "&Imputaciones"},
        {"N", "9999999", "OP", "Transitoria", "00001", "&Débitos a Fondos"},
        {"15", "9999999", "OP", "Definitiva", "01101", "&Débitos a Fondos"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.accion) + " " + c.proveedor);
        ventana->Procesar(QString::fromLatin1(c.accion));
        ASSERT_TRUE(ventana->findChild<QWidget *>(QStringLiteral("PANEL_1"))->isVisible());
        EXPECT_EQ(explicacion(), QString::fromLatin1(c.explicacion));
        EXPECT_FALSE(ventana->TABDatos()->isEnabled());
        nuevaCabecera(QString::fromLatin1(c.proveedor), QString::fromLatin1(c.codigo));
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                          Qt::LeftButton);
        // A valid header should go through in silence. Each message is turned into a failure
        // carrying its own text, which tells why the header was stopped better than the failed
        // checks below would.
        for (const auto &m : dialogos.mostrados())
            ADD_FAILURE() << m.texto.toStdString();
        dialogos.olvido();
        EXPECT_TRUE(ventana->TABDatos()->isEnabled());
        EXPECT_FALSE(ventana->findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
        EXPECT_EQ(abiertas(), QString::fromLatin1(c.abiertas));
        EXPECT_EQ(ventana->TABDatos()->tabText(4), QString::fromUtf8(c.titulo4));
        // The tab shown has to be one of those opened. With "00001" that rules out staying on tab
        // 0.
        EXPECT_TRUE(ventana->TABDatos()->isTabEnabled(ventana->TABDatos()->currentIndex()));
        // Cancelling a new order with its supplier typed starts the mode afresh; then, empty,
        // it goes back to the list.
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2")),
                          Qt::LeftButton);
        EXPECT_TRUE(ventana->findChild<QWidget *>(QStringLiteral("PANEL_1"))->isVisible());
        EXPECT_TRUE(campo("TXTProveedor")->isEnabled());
        // The second cancel finds the supplier empty and returns to the list, from where the next
        // case starts.
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2")),
                          Qt::LeftButton);
        EXPECT_TRUE(ventana->findChild<QWidget *>(QStringLiteral("PANEL_0"))->isVisible());
    }
}

// A definitive order on funds proposes its funds account as its code or its supplier is chosen:
// the code's first account, else the supplier's own; a code on imputation alone proposes none.
TEST_P(VentanaOrdenPago, AFundsOrderProposesTheAccountOfItsCodeOrOfItsSupplier)
{
    // Gives Lejano an account of its own, the fallback when the voucher code has none.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET IMPUTACML='2.1.01' WHERE NUMERO='0000020'"));
    ventana->Procesar(QStringLiteral("15"));
    Campos::Tabla &c = ventana->Cabecera();
    const auto imputacion = [&c] { return c.Valor(QStringLiteral("TXTImputacion")).toString(); };
    c.setValor(QStringLiteral("TXTProveedor"), QStringLiteral("0000020"));
    // Setting the value does not read the supplier; AlEnter does, as the Enter key would. It goes
    // before the code is chosen so that the supplier's account is already known at that point.
    ventana->AlEnter(c.Control(QStringLiteral("TXTProveedor")));
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OF"));
    EXPECT_EQ(imputacion(), QStringLiteral("2.1.01")) << "the code assigns no account of its own";
    filaTablas(QStringLiteral("SI581POF00"), funcionEn({{1, "CAJA"}}));
    // The proposal is made when the code changes, so the code goes to OP and back to OF for the
    // new row to be noticed. "TIPEADA" is put in between to show that CAJA is really written over
    // what was there.
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
    c.setValor(QStringLiteral("TXTImputacion"), QStringLiteral("TIPEADA"));
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OF"));
    EXPECT_EQ(imputacion(), QStringLiteral("CAJA"));
    c.setValor(QStringLiteral("TXTImputacion"), QStringLiteral("TIPEADA"));
    // The opposite move: OP pays by imputation alone and proposes nothing, so the typed account
    // has to survive.
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OP"));
    EXPECT_EQ(imputacion(), QStringLiteral("TIPEADA"));
    // The supplier typed again proposes the code's account once more.
    c.setValor(QStringLiteral("COMCodMov"), QStringLiteral("OF"));
    c.setValor(QStringLiteral("TXTImputacion"), QStringLiteral("TIPEADA"));
    ventana->AlEnter(c.Control(QStringLiteral("TXTProveedor")));
    EXPECT_EQ(imputacion(), QStringLiteral("CAJA"));
}

TEST_P(VentanaOrdenPago, TheFundsPickersOpenByFormName)
{
    // The transitory half of the comparison: with the same supplier and code OF, the cash-flow
    // item is closed here and open under "15" below.
    ventana->Procesar(QStringLiteral("N"));
    nuevaCabecera(QStringLiteral("0000009"), QStringLiteral("OF"));
    EXPECT_FALSE(campo("COMEFE")->isEnabled());
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2")),
                      Qt::LeftButton);
    ventana->Procesar(QStringLiteral("15"));
    nuevaCabecera(QStringLiteral("0000009"), QStringLiteral("OF"));
    // A definitive order on funds asks for its cash-flow item; a transitory one does not.
    EXPECT_TRUE(campo("COMEFE")->isEnabled());
    auto *imputacion = qobject_cast<QLineEdit *>(campo("TXTImputacion"));
    QTest::mouseClick(imputacion, Qt::RightButton);
    // The picker replies from a timer, so the account is waited for, five seconds at most, instead
    // of being read straight after the click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return imputacion->text() == u"CAJA"; }, 5000));
    EXPECT_EQ(m_fondos, 1);
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                      Qt::LeftButton);
    EXPECT_TRUE(ventana->TABDatos()->isEnabled());
    // CAJA was stored with GENCCOSTO set to S, so continuing opens the cost-centre lookup once,
    // with the class "CC", and its answer CC01 ends up in the order's state.
    EXPECT_EQ(m_centros, 1);
    EXPECT_EQ(m_clases, QStringList{QStringLiteral("CC")});
    EXPECT_EQ(ventana->Estado().CentroCostos, QStringLiteral("CC01"));
}

// The list still shows the order as not approved; the order as read for the change is.
TEST_P(VentanaOrdenPago, AnOrderApprovedSinceTheListWasReadOpensForNoChange)
{
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinuar")),
                      Qt::LeftButton);
    // Written behind the window's back after the list was filled, and nothing fills it again: the
    // refusal can come only from reading the order itself.
    ejecuto(QStringLiteral("UPDATE OPCABEZA SET USRAUTORIZO1 = 'JEFE' WHERE NUMERO = "
                           "'000100000001'"));
    voyAOrden(QStringLiteral("000100000001"));
    dialogos.olvido();
    ventana->Procesar(QStringLiteral("M"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No tiene permisos para modificar una OPT Aprobada, consulte con el "
                             "ADMINISTRADOR."));
    EXPECT_FALSE(ventana->findChild<QWidget *>(QStringLiteral("PANEL_1"))->isVisible());
    EXPECT_TRUE(ventana->findChild<QWidget *>(QStringLiteral("PANEL_0"))->isVisible());
}

// Rights taken away after the window opened bar the deletion the menu offered.
TEST_P(VentanaOrdenPago, RightsTakenAwayWhileTheWindowIsOpenBarTheDeletion)
{
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinuar")),
                      Qt::LeftButton);
    // An S in each of the row's 100 positions takes the rights away without the test having to
    // know which one the deletion consults.
    filaTablas(QStringLiteral("SI051COMPRAS OP"), QString(100, u'S'));
    voyAOrden(QStringLiteral("000100000001"));
    dialogos.olvido();
    // A yes is ready in case the confirmation is asked. If the rights were not checked, the order
    // would then really be deleted and the count at the end would fall from 3 to 2.
    dialogos.respondo(Dialogos::Respuesta::Si);
    ventana->Procesar(QStringLiteral("E"));
    for (const auto &m : dialogos.mostrados())
        EXPECT_NE(m.texto, QStringLiteral("Confirma la eliminación de la OPT 000100000001"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("OPCABEZA")), 3);
}

// The lookup closed without a choice is opened again after the message; with no lookup to open,
// the header stops on the account with no cost centre taken.
TEST_P(VentanaOrdenPago, TheCostCentreIsAskedUntilChosenAndStopsOnTheAccountWhenNoneCanBe)
{
    // Counts the openings of the lookup registered here, which takes the place of the fixture's.
    // The first opening is a bare dialog that rejects itself, the second one answers CC01.
    int cerradas = 0;
    Ventanas::Registro(QStringLiteral("FRMConsultaCtaCC"), [&](QWidget *padre) {
        m_clases << CodigoConsulta;
        if (cerradas++ == 0) {
            auto *d = new QDialog(padre);
            QTimer::singleShot(0, d, &QDialog::reject);
            return d;
        }
        // The cast gives both returns of the lambda the same type, QDialog *, without which its
        // return type cannot be deduced.
        return static_cast<QDialog *>(
            new ConsultaDePrueba(padre, &CodigoConsulta, QStringLiteral("CC01"), &m_centros));
    });
    const auto continuo = [&] {
        ventana->Procesar(QStringLiteral("15"));
        nuevaCabecera(QStringLiteral("0000009"), QStringLiteral("OF"));
        // The account is typed directly, so the funds picker takes no part and the cost centre is
        // the one thing left to ask.
        ventana->Cabecera().setValor(QStringLiteral("TXTImputacion"), QStringLiteral("CAJA"));
        dialogos.olvido();
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                          Qt::LeftButton);
    };
    // Expected path: opened and dismissed, one message, opened again and answered. CodigoConsulta
    // must say "CC" again on the second opening, which the two entries of m_clases check.
    continuo();
    EXPECT_TRUE(ventana->TABDatos()->isEnabled());
    EXPECT_EQ(cerradas, 2);
    EXPECT_EQ(m_clases, (QStringList{QStringLiteral("CC"), QStringLiteral("CC")}));
    EXPECT_EQ(ventana->Estado().CentroCostos, QStringLiteral("CC01"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Debe seleccionar un Centro de Costos"));

    // The supplier is typed, so this cancel just starts the entry afresh; that is enough for
    // continuo() to begin again.
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2")),
                      Qt::LeftButton);
    // With the name retired there is nothing to open. One message has to be enough: a loop that
    // insisted until a centre was chosen would never end here.
    Ventanas::Retiro(QStringLiteral("FRMConsultaCtaCC"));
    continuo();
    EXPECT_FALSE(ventana->TABDatos()->isEnabled());
    EXPECT_TRUE(ventana->Estado().CentroCostos.isEmpty());
    // The window's own focus widget is asked, not the application's, so the check holds even when
    // the window is not the active one.
    EXPECT_EQ(ventana->focusWidget(), campo("TXTImputacion"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Debe seleccionar un Centro de Costos"));
}

// A name typed with the quick-search character lists the suppliers under the field; the row
// chosen is the supplier, and cancelling while the list is open only closes it.
TEST_P(VentanaOrdenPago, ASupplierIsFoundByItsNameUnderTheField)
{
    ASSERT_TRUE(FocoDePrueba::Activa(*ventana));
    ventana->Procesar(QStringLiteral("N"));
    auto *proveedor = qobject_cast<QLineEdit *>(campo("TXTProveedor"));
    BrowseGrid *consulta = ventana->TablaConsulta();
    // The cancelled pass goes first because it must leave the field empty and editable, ready for
    // the second pass; the chosen one fills it.
    for (const bool eligo : {false, true}) {
        SCOPED_TRACE(eligo ? "chosen" : "cancelled");
        // "cino" is the end of "Vecino", so the text is matched inside the name and not just at
        // its start. AlEnter answers Queda, which keeps Enter from moving on while the list is
        // open.
        proveedor->setText(QStringLiteral("*cino"));
        EXPECT_EQ(ventana->AlEnter(proveedor), EfectoEnter::Queda);
        ASSERT_TRUE(consulta->isVisible());
        ASSERT_EQ(ValoresDeGrilla(*consulta, QStringLiteral("NUMERO")),
                  QStringList{QStringLiteral("0000009")});
        if (!eligo) {
            ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2"))->click();
            EXPECT_FALSE(consulta->isVisible());
            EXPECT_TRUE(proveedor->text().isEmpty());
            EXPECT_TRUE(proveedor->isEnabled());
            // Still in the entry: the cancel closed the list only.
            EXPECT_TRUE(campo("TXTProveedor")->isVisible());
            continue;
        }
        consulta->setFilaActual(0);
        QTest::keyClick(consulta->Vista(), Qt::Key_Return);
        EXPECT_FALSE(consulta->isVisible());
        EXPECT_EQ(proveedor->text(), QStringLiteral("0000009"));
        EXPECT_EQ(ventana->findChild<QLabel *>(QStringLiteral("LBLTexto"))->text(),
                  QStringLiteral("Vecino S.A."));
        // The supplier read brings its regime, as Enter on its code does.
        EXPECT_EQ(ventana->Cabecera().Valor(QStringLiteral("COMCodRetGan")).toString(),
                  QStringLiteral("2"));
    }
}

// The film and text-code installations show their field beside a narrower concept, each with
// its caption; elsewhere it is hidden. Where income tax has another name, the regime's label
// takes it.
TEST_P(VentanaOrdenPago, TheInstallationAndTheCountryNameTheirFields)
{
    struct Caso
    {
        const char *nmod, *pais;
        bool partida;
        const char *etiqueta;
        int largo;
        const char *regimen;
    };
    // The plain installation has to be the first case: it records the full width of the concept
    // that the others must come under. A field that stays hidden keeps the general length of 20,
    // and country P shows that a country without a name of its own keeps the general label. The
    // leading blanks of the captions are part of the comparison.
    const Caso casos[] = {
        {"", "", false, "", 20, "&Ganancias"},
        {"GUXO", "", true, "  Película", 20, "&Ganancias"},
        {"WELO", "", true, "  Película", 20, "&Ganancias"},
        {"GISP", "", true, " Cod.Texto", 3, "&Ganancias"},
        {"", "R", false, "", 20, "4ta.Categoria"},
        {"", "B", false, "", 20, "IBE"},
        {"", "C", false, "", 20, "Rentas"},
        {"", "P", false, "", 20, "&Ganancias"},
    };
    const QString nmod = DatosGenerales.NMOD;
    const QString pais = DatosGenerales.PAIS;
    int anchoConcepto = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nmod) + "/" + c.pais);
        DatosGenerales.NMOD = QString::fromLatin1(c.nmod);
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        // A window of its own for each case, because the globals just set are taken into account
        // as it is built; the fixture's window was opened before them.
        FRMOrdenPago v;
        v.resize(900, 640);
        v.show();
        v.Procesar(QStringLiteral("N"));
        QWidget *partida = v.Cabecera().Control(QStringLiteral("TXTPartida"));
        const int ancho = v.Cabecera().Control(QStringLiteral("TXTConcepto"))->width();
        EXPECT_EQ(partida->isVisible(), c.partida);
        if (c.partida) {
            EXPECT_EQ(v.Cabecera().Etiqueta(QStringLiteral("TXTPartida"))->text(),
                      QString::fromUtf8(c.etiqueta));
            EXPECT_LT(ancho, anchoConcepto);
        } else if (anchoConcepto == 0) {
            anchoConcepto = ancho;
        }
        EXPECT_EQ(qobject_cast<QLineEdit *>(partida)->maxLength(), c.largo);
        EXPECT_EQ(v.Cabecera().Etiqueta(QStringLiteral("COMCodRetGan"))->text(),
                  QString::fromUtf8(c.regimen));
    }
    // Reached whatever the results, because the loop has no ASSERT that could leave the test;
    // adding one would call for a scope guard here.
    DatosGenerales.NMOD = nmod;
    DatosGenerales.PAIS = pais;
}

// The list's actions are the main window's shared menu with the window's fifteen items, each
// answering its own code, and the shared menu put back afterwards; a letter typed in the list
// moves to the next order whose column begins with it.
TEST_P(VentanaOrdenPago, TheListsActionsAreTheSharedMenuAndALetterSearchesTheList)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    // The main window is created because the shared menu belongs to it, and it has to stay alive
    // while the pointer to that menu is in use.
    MDIMenuPrincipal principal;
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    ventana->LlenoLista();
    ASSERT_NO_FATAL_FAILURE(voyAOrden(QStringLiteral("000100000002")));
    QStringList vistos;
    // Queued before the menu is asked for, since an open menu holds the caller until it closes.
    // The lambda runs inside that wait: it notes the visible items, triggers one and closes the
    // menu, and only then does the request below return.
    QTimer::singleShot(0, menu, [&] {
        for (QAction *a : menu->actions())
            if (a->isVisible())
                vistos << (a->isSeparator()
                               ? QStringLiteral("-")
                               : a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)")));
        for (QAction *a : menu->actions())
            if (a->text() == u"Aprobar 2do Nivel")
                a->trigger();
        menu->close();
    });
    // The approval asks for confirmation, so the answer is prepared before the menu is opened.
    dialogos.respondo(Dialogos::Respuesta::Si);
    Q_EMIT ventana->Tabla()->MenuPedido(false);
    // Approved at the first level by another user: only the second level may be given.
    EXPECT_EQ(vistos,
              (QStringList{"Nueva O.P.Transitoria", "Eliminar(no)", "Modificar(no)", "-",
                           "Aprobar 1er Nivel(no)", "Desaprobar 1er Nivel(no)", "Aprobar 2do Nivel",
                           "Desaprobar 2do Nivel(no)", "Aprobar 3er Nivel(no)",
                           "Desaprobar 3er Nivel(no)", "-", "Convertir en Definitiva(no)",
                           "Convertir en Definitiva A&utomáticamente(no)", "-",
                           "Nueva O.P. Definitiva"}));
    // The order is read back from the database, to see the approval stored and not just shown in
    // the list.
    ClsOpcabeza o;
    o.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(o.Leer(QStringLiteral("0000020"), QStringLiteral("000100000002")));
    EXPECT_FALSE(o.USRAUTORIZO2().trimmed().isEmpty()) << "the second level was given";
    QStringList puestos;
    for (QAction *a : menu->actions())
        puestos << a->text();
    EXPECT_EQ(puestos,
              (QStringList{"Nuevo", "Eliminar", "Modificar", "Copiar", "Imagenes o Adjuntos", "-"}))
        << "the shared menu is put back";

    ASSERT_NO_FATAL_FAILURE(voyAOrden(QStringLiteral("000100000001")));
    // Column 1 shows the supplier's name. From the order of "Vecino S.A." the letter L has to move
    // to the one of "Lejano S.R.L.".
    ventana->Tabla()->setColumnaActual(1);
    QTest::keyClick(ventana->Tabla()->Vista(), Qt::Key_L);
    EXPECT_EQ(ventana->Tabla()->Texto(ventana->Tabla()->FilaActual(), 1).trimmed(),
              QStringLiteral("Lejano S.R.L."));
}

// An order opens only while what it names still exists: its income-tax regime and, for the
// occasional party, the account of every line it debits, whose name the line then shows.
TEST_P(VentanaOrdenPago, AStoredOrderWhoseRegimeOrAnyAccountIsGoneDoesNotOpen)
{
    const QString modo = DatosGenerales.ImpProv;
    DatosGenerales.ImpProv = QStringLiteral("T");
    filaTablas(QStringLiteral("SI4311101"), funcionEn({{1, "Caja chica"}}));
    filaTablas(QStringLiteral("SI4311102"), funcionEn({{1, "Banco"}}));
    ASSERT_NO_FATAL_FAILURE(
        orden(QStringLiteral("9999999"), QStringLiteral("000100000005"), QStringLiteral("OP"), {}));
    // Order 3 gets a code that exists, so that its regime is the one thing left that can keep it
    // shut.
    ejecuto(QStringLiteral("UPDATE OPCABEZA SET CODMOV='OP' WHERE NUMERO='000100000003'"));
    struct Caso
    {
        const char *nombre, *numero, *regimen, *cuentas;
        bool abre;
    };
    // Regime 7 has no row, while a blank regime is no obstacle. The two last cases put the missing
    // account 9999 first and then last, because a check of the first line alone, or one that kept
    // just the last result, would pass one of them.
    const Caso casos[] = {
        {"a regime gone", "000100000003", "7", "", false},
        {"no regime", "000100000005", "", "1101,1102", true},
        {"every account there", "000100000005", "2", "1101,1102", true},
        {"the first account gone", "000100000005", "2", "9999,1102", false},
        {"the last account gone", "000100000005", "2", "1101,9999", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecuto(QStringLiteral("UPDATE OPCABEZA SET RETGAN='%1' WHERE NUMERO='%2'")
                    .arg(QLatin1String(c.regimen), QLatin1String(c.numero)));
        // The items of the previous case go first, or their keys 1000 and 1001 would meet the new
        // ones. The first case has no accounts and leaves the order without items.
        ejecuto(QStringLiteral("DELETE FROM OPITEMS"));
        const QStringList cuentas = QString::fromLatin1(c.cuentas).split(u',', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < cuentas.size(); ++i)
            ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,CODMOV,CUENTA,DH,"
                                   "IMPORTEML) VALUES ('9999999','%1','%2','OP','%3','D',100)")
                        .arg(QLatin1String(c.numero))
                        .arg(1000 + i)
                        .arg(cuentas[i]));
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinuar")),
                          Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(voyAOrden(QString::fromLatin1(c.numero)));
        ventana->Procesar(QStringLiteral("M"));
        EXPECT_EQ(ventana->findChild<QWidget *>(QStringLiteral("PANEL_1"))->isVisible(), c.abre);
        if (c.abre) {
            // The names come from the rows SI4311101 and SI4311102: the items are stored with the
            // account code alone.
            EXPECT_EQ(ventana->Estado().Imputaciones(0, 1), QStringLiteral("Caja chica"));
            EXPECT_EQ(ventana->Estado().Imputaciones(1, 1), QStringLiteral("Banco"));
            // A single cancel has to bring the list back here, as the next case expects PANEL_1 to
            // be hidden.
            ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2"))->click();
        }
    }
    DatosGenerales.ImpProv = modo;
}

// A double click on a date gives today, on the issue date the working date with its rate; the
// right button on the rate starts the calculator.
TEST_P(VentanaOrdenPago, TheDatesAndTheRateFollowTheFieldsConventions)
{
    ProgramaFalso calculadora(QStringLiteral("gnome-calculator"));
    // The row holds two rates for 10 December, 1400 in column 1 and 1450 in column 12; the order
    // takes the second.
    filaTablas(QStringLiteral("SI37120261210"), funcionEn({{1, "1400"}, {12, "1450"}}));
    ventana->Filtro().setValor(QStringLiteral("TXTDesde"), QDate(2026, 1, 1));
    QTest::mouseDClick(ventana->Filtro().Control(QStringLiteral("TXTDesde")), Qt::LeftButton);
    EXPECT_EQ(ventana->Filtro().Valor(QStringLiteral("TXTDesde")).toDate(), QDate::currentDate());
    ventana->Procesar(QStringLiteral("N"));
    // Another date and a rate of 1 are set first, so that the double click has both to change.
    ventana->Cabecera().setValor(QStringLiteral("TXTFecEmision"), QDate(2026, 11, 2));
    ventana->Cabecera().setValor(QStringLiteral("TXTCotizacion"), 1.0);
    QTest::mouseDClick(campo("TXTFecEmision"), Qt::LeftButton);
    EXPECT_EQ(ventana->Cabecera().Valor(QStringLiteral("TXTFecEmision")).toDate(),
              QDate(2026, 12, 10));
    EXPECT_DOUBLE_EQ(ventana->Cabecera().Valor(QStringLiteral("TXTCotizacion")).toDouble(), 1450);
    QTest::mouseClick(campo("TXTCotizacion"), Qt::RightButton);
    // A separate process has to start and write its file, hence the wait of up to 30 seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(calculadora.carpeta() + QStringLiteral("/argumentos")); },
        30000));
}

// The suppliers' range: a code typed is completed to the code structure as its box is left, and
// a double click on "Hasta" copies "Desde".
TEST_P(VentanaOrdenPago, TheSuppliersRangeCompletesItsCodesAndCopiesItsStart)
{
    ASSERT_TRUE(FocoDePrueba::Activa(*ventana));
    auto *desde =
        qobject_cast<QLineEdit *>(ventana->Filtro().Control(QStringLiteral("TXTDHProveedor_0")));
    auto *hasta =
        qobject_cast<QLineEdit *>(ventana->Filtro().Control(QStringLiteral("TXTDHProveedor_1")));
    // The code is completed as the field loses the focus, so the field must have it first.
    desde->setFocus(Qt::OtherFocusReason);
    desde->setText(QStringLiteral("20"));
    FocoDePrueba::DejoConTab(*desde);
    EXPECT_EQ(desde->text(), QStringLiteral("0000020"));
    QTest::mouseDClick(hasta, Qt::LeftButton);
    EXPECT_EQ(hasta->text(), QStringLiteral("0000020"));
    // With both ends at 0000020 the range holds one supplier, and its one order is listed.
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinuar")),
                      Qt::LeftButton);
    EXPECT_EQ(ValoresDeGrilla(*ventana->Tabla(), QStringLiteral("NUMERO")),
              QStringList{QStringLiteral("000100000002")});
}

// An automatic conversion goes from the list straight to its tabs, asking the value code, the
// bank and the funds account once for as long as the window stays open, and pays the whole
// balance with an own cheque numbered from its value code's counter.
TEST_P(VentanaOrdenPago, AnAutomaticConversionGoesStraightToItsTabsAskingItsChoicesOnce)
{
    filaTablas(QStringLiteral("SI37120261210"), funcionEn({{1, "1"}}));
    filaTablas(QStringLiteral("SI341CH"), funcionEn({{1, "Cheque Propio"}, {46, "CH"}, {49, "1"}}));
    filaTablas(QStringLiteral("SI351007"), funcionEn({{1, "Banco Siete"}}));
    // The counter holds the last number given, 41: the first cheque is 42 and the second 43.
    filaTablas(QStringLiteral("SI091CH0001"), QStringLiteral("00000041"));
    // The conversion needs the order authorised; in the menu test, where AUTORIZADA is N, both
    // conversion items are disabled.
    ejecuto(QStringLiteral("UPDATE OPCABEZA SET AUTORIZADA='S' WHERE NUMERO='000100000002'"));
    ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,CODMOV,NROCOMP,CODCOMP,"
                           "MONEDA,IMPORTE) VALUES ('0000020','000100000002','%1','OP',"
                           "'000000000000','OP','L',250)")
                .arg(ClsOpitems::ItemDeFila(0)));
    QStringList prefijos;
    int tablas = 0;
    Ventanas::Registro(QStringLiteral("FRMConsulta"), [&](QWidget *padre) {
        // One form serves both questions and is told which table to list through the first text
        // parameter: SI341 for the value code, SI351 for the bank. The reply is chosen by that
        // prefix.
        const QString prefijo = RutinasGenerales::ParametrosTexto[0];
        prefijos << prefijo;
        return new ConsultaDePrueba(
            padre, &CodigoConsulta,
            prefijo == u"SI341" ? QStringLiteral("CH") : QStringLiteral("007"), &tablas);
    });
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinuar")),
                      Qt::LeftButton);
    // The second round is the point of the test: the prefixes noted must still be two and the
    // funds picker opened once, although the order is converted again.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_NO_FATAL_FAILURE(voyAOrden(QStringLiteral("000100000002")));
        ventana->Procesar(QStringLiteral("13"));
        EXPECT_TRUE(ventana->TABDatos()->isEnabled()) << dialogos.mostrados().size();
        EXPECT_EQ(explicacion(), QStringLiteral("Convertir"));
        EXPECT_EQ(abiertas(), QStringLiteral("11111"));
        EXPECT_EQ(ventana->Cabecera().Valor(QStringLiteral("TXTImputacion")).toString(),
                  QStringLiteral("CAJA"));
        EXPECT_EQ(prefijos, (QStringList{QStringLiteral("SI341"), QStringLiteral("SI351")}));
        EXPECT_EQ(m_fondos, 1);
        const EstadoOrdenPago &e = ventana->Estado();
        EXPECT_EQ(e.ValorAutomatico + u'/' + e.BancoAutomatico + u'/' + e.CuentaAutomatica,
                  QStringLiteral("CH/007/CAJA"));
        // Each conversion takes the counter's next number for the whole balance.
        const ArregloLineas &m = e.MediosPago;
        // Read with the counter at 41, the first round expects "CH/00000042/007/Banco Siete/0001"
        // and the second the same with 00000043. The number moves on even though each round ends
        // in a cancel.
        EXPECT_EQ(m(0, 0) + u'/' + m(0, 1) + u'/' + m(0, 4) + u'/' + m(0, 5) + u'/' + m(0, 13),
                  QStringLiteral("CH/0000004%1/007/Banco Siete/0001").arg(2 + vez));
        EXPECT_EQ(m(0, 3), ventana->Cabecera()
                               .Valor(QStringLiteral("TXTFecEmision"))
                               .toDate()
                               .toString(QStringLiteral("dd/MM/yyyy")));
        // One cheque covers the 250 of the single item, so there is no second line: 250 to pay
        // less 250 assigned leaves a balance of 0.
        EXPECT_TRUE(m.Vacia(1));
        EXPECT_DOUBLE_EQ(e.ImporteAPagar, 250);
        EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(m(0, 8)), 250);
        EXPECT_DOUBLE_EQ(e.ImporteAsignado, 250);
        EXPECT_DOUBLE_EQ(e.SaldoOrden, 0);
        EXPECT_EQ(ventana->Tabla2()->Texto(0, 1), m(0, 1)) << "the grid shows it";
        ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2"))->click();
    }
    Ventanas::Retiro(QStringLiteral("FRMConsulta"));
}

// The tabs open on the imputation's balances and on the other currencies with their rates on
// the issue date, the ones the voucher code's funds proposed chosen.
TEST_P(VentanaOrdenPago, AConvertedOrderOpensOnItsImputationsBalanceAndItsProposedCurrencies)
{
    const QString modo = DatosGenerales.ImpProv;
    DatosGenerales.ImpProv = QStringLiteral("T");
    filaTablas(QStringLiteral("SI4311101"), funcionEn({{1, "Caja chica"}}));
    filaTablas(QStringLiteral("SI4311102"), funcionEn({{1, "Banco"}}));
    filaTablas(QStringLiteral("SI771E"), funcionEn({{1, "Euro"}}));
    filaTablas(QStringLiteral("SI771U"), funcionEn({{1, "Dolar"}}));
    // The rates on or before the issue date count; a later one does not.
    filaTablas(QStringLiteral("SI841E20261130"), funcionEn({{1, "1100"}, {12, "1120"}}));
    filaTablas(QStringLiteral("SI841E20261215"), funcionEn({{1, "9"}, {12, "9"}}));
    filaTablas(QStringLiteral("SI37120261210"), funcionEn({{1, "2"}}));
    filaTablas(QStringLiteral("SI841U20261201"), funcionEn({{1, "1000"}, {12, "1010"}}));
    ASSERT_NO_FATAL_FAILURE(
        orden(QStringLiteral("9999999"), QStringLiteral("000100000005"), QStringLiteral("OF"), {}));
    // The order is authorised so that it can be converted, and it already carries its funds
    // account, so none has to be picked.
    ejecuto(QStringLiteral("UPDATE OPCABEZA SET AUTORIZADA='S',IMPUTACION='CAJA' WHERE "
                           "NUMERO='000100000005'"));
    const struct
    {
        const char *cuenta, *dh;
        // Debits add and credits subtract. In local currency 100 - 40 - 5 = 55, in foreign
        // currency 3 - 1 - 0 = 2, the two balances expected below.
        double ml, me;
    } lineas[] = {{"1101", "D", 100, 3}, {"1102", "H", 40, 1}, {"1101", "H", 5, 0}};
    int item = 0;
    for (const auto &l : lineas)
        ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM,CODMOV,CUENTA,DH,"
                               "IMPORTEML,IMPORTEME) VALUES ('9999999','000100000005','%1','OF',"
                               "'%2','%3',%4,%5)")
                    .arg(ClsOpitems::ItemDeFila(item++))
                    .arg(QLatin1String(l.cuenta))
                    .arg(QLatin1String(l.dh))
                    .arg(l.ml)
                    .arg(l.me));
    struct Caso
    {
        const char *nombre, *propuestas, *moneda1, *moneda2;
        double cotizacion1, cotizacion2;
    };
    // "UE" gives the first letter to the first combo and the second to the other. With no such row
    // both stay on the first currency listed, U. The rate taken is the one in column 12: 1010 for
    // U and 1120 for E, whose later row with 9 must not count.
    const Caso casos[] = {
        {"both proposed", "UE", "U", "E", 1010, 1120},
        {"none proposed: the first currency listed", "", "U", "U", 1010, 1010},
    };
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinuar")),
                      Qt::LeftButton);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The row of the previous case is removed first, and the empty case then writes none: an
        // absent row is what is being tried.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI581POFMM'"));
        if (*c.propuestas)
            filaTablas(QStringLiteral("SI581POFMM"), QString::fromLatin1(c.propuestas));
        ASSERT_NO_FATAL_FAILURE(voyAOrden(QStringLiteral("000100000005")));
        ventana->Procesar(QStringLiteral("12"));
        // Mode "12" stops on the header, unlike the automatic "13", so the cash-flow item is
        // filled and CMDContinua pressed here.
        ventana->Cabecera().setValor(QStringLiteral("COMEFE"), QStringLiteral("E01"));
        ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua"))->click();
        // If the header does not go through, the last message, the mode's label and the focused
        // field are printed, which together tell where it stopped.
        ASSERT_TRUE(ventana->TABDatos()->isEnabled())
            << (dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().last().texto)
                   .toStdString()
            << explicacion().toStdString() << " focus "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString())
                   .toStdString();
        const EstadoOrdenPago &e = ventana->Estado();
        EXPECT_DOUBLE_EQ(e.SaldoAsientoML, 55);
        EXPECT_DOUBLE_EQ(e.SaldoAsientoME, 2);
        const auto *moneda1 = ventana->findChild<ComboMultiColumna *>(QStringLiteral("COMMoneda1"));
        const auto *moneda2 = ventana->findChild<ComboMultiColumna *>(QStringLiteral("COMMoneda2"));
        ASSERT_NE(moneda1, nullptr);
        ASSERT_NE(moneda2, nullptr);
        EXPECT_EQ(moneda1->count(), 2);
        EXPECT_EQ(moneda2->count(), 2) << "the second is a copy of the first";
        EXPECT_EQ(moneda1->Valor(), QLatin1String(c.moneda1));
        EXPECT_EQ(moneda2->Valor(), QLatin1String(c.moneda2));
        EXPECT_DOUBLE_EQ(e.CotizacionMoneda1, c.cotizacion1);
        EXPECT_DOUBLE_EQ(e.CotizacionMoneda2, c.cotizacion2);
        ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2"))->click();
    }
    DatosGenerales.ImpProv = modo;
}

// The imputation tab's lines go through the line dialog, opened by form name: a new line on the
// first empty row, Enter or a double click on a line in use modifies it, Delete removes it and
// the menu's last item removes them all. The occasional party's lines are funds accounts and
// make the amount to pay; the menu offers the proposed entries only to a definitive order of an
// ordinary supplier.
TEST_P(VentanaOrdenPago, TheImputationLinesAreEditedThroughTheLineDialog)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
    ASSERT_NE(menu, nullptr);
    LineaDePrueba respuesta;
    QList<LineaRecibida> recibidas;
    // The lambda reads `respuesta` each time the dialog is opened, so the test sets the next line
    // just before each action. It refers to locals of this test and is retired at the end.
    Ventanas::Registro(QStringLiteral("FRMImputacionCarga"), [&](QWidget *padre) {
        return new CargaDePrueba(padre, respuesta, recibidas);
    });
    const QString formatoExtranjero =
        std::exchange(DatosGenerales.FormatoImportes2, QStringLiteral("#,##0.0000"));
    struct Caso
    {
        const char *proveedor;
        bool fondos;
        QStringList menu;
    };
    const Caso casos[] = {
        {"0000009",
         false,
         {"Nuevo", "Eliminar", "Modificar", "-", "Asiento &Pre-Definido (Total)",
          "Asiento &Pre-Definido (Parcial)", "Eliminar Todo"}},
        {"9999999", true, {"Nuevo", "Eliminar", "Modificar", "Eliminar Todo"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.proveedor);
        recibidas.clear();
        ventana->Procesar(QStringLiteral("15"));
        nuevaCabecera(QString::fromLatin1(c.proveedor), QStringLiteral("OP"));
        // A rate of 2 instead of the helper's 1, so that the rate handed to the dialog can be told
        // from a default.
        ventana->Cabecera().setValor(QStringLiteral("TXTCotizacion"), 2.0);
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                          Qt::LeftButton);
        dialogos.olvido();
        ASSERT_TRUE(ventana->TABDatos()->isTabEnabled(4));
        if (!c.fondos) {
            // Enter on the vouchers grid is that grid's own action too: a voucher to add.
            QStringList pedidos;
            Ventanas::Registro(QStringLiteral("FRMOPCarga1"), [&](QWidget *padre) {
                pedidos << CodigoConsulta;
                auto *d = new QDialog(padre);
                QTimer::singleShot(0, d, &QDialog::reject);
                return d;
            });
            ventana->Tabla1()->setFocus();
            QTest::keyClick(ventana->Tabla1()->Vista(), Qt::Key_Return);
            // The real dialog back, for the tests that run after this one.
            VentanasCompras::Registro();
            EXPECT_EQ(pedidos, QStringList{QStringLiteral("N")});
        }
        GrillaArreglo *grilla = ventana->TDBImputaciones();
        const ArregloLineas &l = ventana->Estado().Imputaciones;
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        // The focus event is sent by hand, which needs no active window. It must bring tab 4
        // forward, whichever tab the header opened on.
        QApplication::sendEvent(grilla->Vista(), &foco);
        EXPECT_EQ(ventana->TABDatos()->currentIndex(), 4) << "the grid belongs to its tab";

        respuesta = {QStringLiteral("CAJA"), QStringLiteral("D"), 100};
        ventana->Imputaciones(QStringLiteral("N"));
        respuesta = {QStringLiteral("BANCO"), QStringLiteral("H"), 30};
        ventana->Imputaciones(QStringLiteral("N"));
        EXPECT_EQ(grilla->FilaActual(), 2) << "a new line moves to the next row";
        // A double click on the empty row adds; Enter on a line in use modifies it.
        respuesta = {QStringLiteral("CAJA"), QStringLiteral("D"), 80};
        // By now row 0 is CAJA D 100 and row 1 BANCO H 30. This double click on row 2 adds CAJA D
        // 80, and the Enter on row 0 hands 100 to the dialog and gets 80 back.
        Q_EMIT grilla->Vista()->doubleClicked(grilla->Vista()->model()->index(2, 0));
        grilla->setFilaActual(0);
        QTest::keyClick(grilla->Vista(), Qt::Key_Return);
        ASSERT_EQ(recibidas.size(), 4);
        EXPECT_EQ(recibidas[2].modo, QStringLiteral("N"));
        EXPECT_EQ(recibidas[3].modo, QStringLiteral("M"));
        EXPECT_EQ(recibidas[3].cuenta, QStringLiteral("CAJA"));
        EXPECT_DOUBLE_EQ(recibidas[3].importe, 100);
        for (const LineaRecibida &r : recibidas) {
            EXPECT_EQ(r.moneda, QStringLiteral("L"));
            // The occasional party's lines are restricted to funds accounts by the word CTASFONDOS
            // in the dialog's parameters; an ordinary supplier's dialog gets an empty text.
            EXPECT_EQ(r.cuentas, c.fondos ? QStringLiteral("CTASFONDOS") : QString());
            EXPECT_DOUBLE_EQ(r.cotizacion, 2);
        }
        EXPECT_EQ((QStringList{l(0, 0), l(0, 4), l(1, 0), l(2, 0), l(2, 4)}),
                  (QStringList{"CAJA", "D", "BANCO", "CAJA", "D"}));
        // The line modified last, its foreign amount in the company's foreign display format.
        EXPECT_EQ(l(0, RutinasDorsel::Imputacion::ImporteME),
                  RutinasGenerales::FormateoPatron(80, DatosGenerales.FormatoImportes2));
        // Row 0 counts with its modified 80, not with the original 100, and the credit of 30 is
        // subtracted: 130.
        EXPECT_DOUBLE_EQ(ventana->Estado().SaldoAsientoML, 80 - 30 + 80);
        if (c.fondos) {
            EXPECT_DOUBLE_EQ(ventana->Estado().ImporteAPagar, 130) << "the lines are the payment";
        }

        grilla->setFilaActual(1);
        grilla->Vista()->selectRow(1);
        dialogos.respondo(Dialogos::Respuesta::Si);
        QTest::keyClick(grilla->Vista(), Qt::Key_Delete);
        // The line below moves up: the CAJA of row 2 is now row 1, and row 2 is empty. Without the
        // credit the balance is 80 + 80 = 160.
        EXPECT_EQ((QStringList{l(1, 0), l(2, 0)}), (QStringList{"CAJA", ""}));
        EXPECT_DOUBLE_EQ(ventana->Estado().SaldoAsientoML, 160);

        QStringList vistos;
        QTimer::singleShot(0, menu, [&] {
            for (QAction *a : menu->actions())
                if (a->isVisible())
                    vistos << (a->isSeparator() ? QStringLiteral("-") : a->text());
            for (QAction *a : menu->actions())
                if (a->text() == u"Eliminar Todo")
                    a->trigger();
            menu->close();
        });
        dialogos.respondo(Dialogos::Respuesta::Si);
        QTest::mouseClick(grilla->Vista()->viewport(), Qt::RightButton);
        EXPECT_EQ(vistos, c.menu);
        EXPECT_TRUE(l.Vacia(0)) << "every line removed";
        EXPECT_DOUBLE_EQ(ventana->Estado().SaldoAsientoML, 0);
        dialogos.olvido();
        // Two cancels: the first starts the entry afresh because the supplier is typed, the second
        // returns to the list for the next case.
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2")),
                          Qt::LeftButton);
        QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDCancelar2")),
                          Qt::LeftButton);
        dialogos.olvido();
    }
    Ventanas::Retiro(QStringLiteral("FRMImputacionCarga"));
    DatosGenerales.FormatoImportes2 = formatoExtranjero;
}

// The cash fields typed first bring the cash tab forward as they take the focus; the transfer's
// date takes today on a double click, and a date left invalid or partly typed is told once and
// dated today.
TEST_P(VentanaOrdenPago, TheCashTabComesForwardForItsFieldsAndAnInvalidTransferDateBecomesToday)
{
    ventana->Procesar(QStringLiteral("15"));
    nuevaCabecera(QStringLiteral("0000009"), QStringLiteral("OP"));
    QTest::mouseClick(ventana->findChild<QPushButton *>(QStringLiteral("CMDContinua")),
                      Qt::LeftButton);
    ASSERT_TRUE(ventana->TABDatos()->isEnabled());
    for (const char *nombre : {"TXTTransfComp", "TXTDifML", "TXTDifME", "TXTBonoProv"}) {
        SCOPED_TRACE(nombre);
        // Back to tab 0 before each field; otherwise the tab left by the previous one would make
        // the check pass without anything having moved.
        ventana->TABDatos()->setCurrentIndex(0);
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(ventana->findChild<QWidget *>(QLatin1String(nombre)), &foco);
        EXPECT_EQ(ventana->TABDatos()->currentIndex(), 2);
    }
    auto *fecha = ventana->findChild<EditFecha *>(QStringLiteral("TXTTransfFecha"));
    ventana->TABDatos()->setCurrentIndex(2);
    // A fixed past day, so that the change to today can be seen.
    fecha->setValor(QDate(2026, 1, 2));
    QTest::mouseDClick(fecha, Qt::LeftButton);
    EXPECT_EQ(fecha->Valor(), QDate::currentDate());
    // From here on the focus really has to move, so the window must be active; the events sent by
    // hand above did not need it.
    ASSERT_TRUE(FocoDePrueba::Activa(*ventana));
    for (const char *tecleado : {"31022026", "150320"}) {
        SCOPED_TRACE(tecleado);
        fecha->setValor(QDate(2026, 1, 2));
        fecha->setFocus(Qt::TabFocusReason);
        FocoDePrueba::CorroPendientes();
        fecha->clear();
        fecha->setCursorPosition(0);
        QTest::keyClicks(fecha, QString::fromLatin1(tecleado));
        dialogos.olvido();
        FocoDePrueba::DejoConTab(*fecha);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
        // Unlike the filter's dates, which go back to the bounds of the period, this one becomes
        // today. The focus stays on it although Tab was pressed, so the user sees the date that
        // was put in.
        EXPECT_EQ(fecha->Valor(), QDate::currentDate());
        EXPECT_TRUE(fecha->hasFocus());
    }
}

// Runs the tests above once per engine. They are parameterised, so without this line they would be
// compiled but not instantiated.
TMOX_MOTORES_DE_PRUEBA(VentanaOrdenPago);

} // namespace
