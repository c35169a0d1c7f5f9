// The customer movements window offscreen, on each engine: the list over the ranges typed and
// its toggles (which the list's "&Aceptar" resets), the row styles, an empty list, the
// refusals of the list's operations, a row deleted meanwhile, a new voucher's header accepted
// with the amounts typed after it, and the retentions taken from the retention dialog.

#include "Auditoria.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "CtaCteDePrueba.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "Esquema.h"
#include "FRMConsulta.h"
#include "FRMCtaCteClientes.h"
#include "FRMPercepciones.h"
#include "FRMRenumerar.h"
#include "FRMRetencionesCarga.h"
#include "FRMSeleccionarImagen.h"
#include "FilasDeGrilla.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ImpresoraFiscal.h"
#include "MDIMenuPrincipal.h"
#include "MenuDePrueba.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PercepcionesSufridas.h"
#include "PuestoDePrueba.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesOpciones.h"
#include "TablasCombos.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace CtaCteClientes;

// Answers the next pop-up menu as the user sees it: its visible items noted ("*" before the
// one checked), then the item whose data is the code chosen (none when no item has it).
void MiroYEligoDelMenu(const QString &codigo, QStringList &items, int intentos = 200)
{
    // The menu blocks its caller while it is open, so this is called before the click that opens
    // it. It looks every 10 ms and gives up after about two seconds. The list is captured by
    // reference and must outlive the wait.
    QTimer::singleShot(10, [codigo, &items, intentos] {
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (m == nullptr) {
            if (intentos > 0)
                MiroYEligoDelMenu(codigo, items, intentos - 1);
            return;
        }
        // The texts and the check mark are noted before anything is triggered, because choosing an
        // item may change which one is checked.
        for (QAction *a : m->actions())
            if (a->isVisible() && !a->isSeparator())
                items << (a->isChecked() ? QStringLiteral("*") : QString()) + a->text();
        for (QAction *a : m->actions())
            if (a->data().toString() == codigo)
                a->trigger();
        // Closing the menu lets the code that opened it go on, also when no item was chosen.
        m->close();
    });
}

// Adds to the shared fixture what a window needs: rows for its combos, a settings file of its own,
// and the company's data put back afterwards. The cases run in one process, so a setting left
// behind would reach the next.
class VentanaCtaCte : public CtaCteDePrueba
{
protected:
    void SetUp() override
    {
        CtaCteDePrueba::SetUp();
        // A skip or a fatal failure in the base only returns from the base's SetUp. Without this
        // check the inserts below would run with no engine ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Set before any window is built and kept in the fixture's temporary folder, which is
        // removed together with the fixture.
        qputenv("TMOX_REGISTRO", m_registro.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        // A sale condition of sales and an operation type, for the combos.
        filaTablas(QStringLiteral("SI08101"), filaCodificada({{1, "Contado"}, {31, "V"}}));
        filaTablas(QStringLiteral("SI24101"), filaCodificada({{1, "Venta"}}));
    }
    void TearDown() override
    {
        // The company's data put back as the case found it (numbering switches included).
        DatosGenerales = m_datosAntes;
        qunsetenv("TMOX_REGISTRO");
        // Called after each case, including those that never registered this dialog, so a case
        // that stops at an assertion leaves no dialog registered for the next.
        Ventanas::Retiro(QStringLiteral("FRMRetencionesCarga"));
        CtaCteDePrueba::TearDown();
    }
    // Two heads of customer 0000001, the first with a receipt applied to it.
    void cuentas()
    {
        // Three ledger rows and three vouchers. The first head has 40 left of 100, the receipt's
        // 60 being the rest; the second has a balance of -50. The counts and colours in the tests
        // follow from these numbers.
        libro("0000001", "000100000001", "000000000000", "FA", 100, 40);
        comprobanteDe("0000001", "000100000001", "FA", 100);
        libro("0000001", "000100000001", "000100000009", "RB", 60, 0);
        comprobanteDe("0000001", "000100000009", "RB", 60);
        libro("0000001", "000100000002", "000000000000", "FA", 50, -50);
        comprobanteDe("0000001", "000100000002", "FA", 50);
    }
    // A grid that has not been read has no model yet and counts as empty.
    static int filas(BrowseGrid *g) { return g->Modelo() == nullptr ? 0 : g->Modelo()->Cantidad(); }
    QTemporaryDir m_registro;
    // The keyword struct is needed because the variable has the same name as its type and hides
    // it. The copy is made when the fixture is constructed, before SetUp or the case can change
    // anything.
    struct DatosGenerales m_datosAntes = DatosGenerales;
};

// Follows one window through its lists: ranges typed, toggles set and reset, the second list
// switched on, and the choice kept when it closes.
TEST_P(VentanaCtaCte, TheListTakesTheRangesAndItsAcceptResetsTheToggles)
{
    ASSERT_TRUE(Ventanas::Registrado(QStringLiteral("FRMCtaCteClientes")));
    cuentas();
    FRMCtaCteClientes v;
    v.show();
    // Unchecked, the window shows the ledger; checked, the list of vouchers. It is set explicitly
    // because the window remembers the last choice of the user.
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    v.control<QLineEdit>("TXTDHCliente(0)")->setText(QStringLiteral("0000001"));
    v.ArmoLista();
    ASSERT_TRUE(v.ListaCargada());
    EXPECT_EQ(filas(v.Tabla()), 3);
    EXPECT_TRUE(v.Tabla()->isVisible());
    EXPECT_FALSE(v.TablaUnicos()->isVisible());
    EXPECT_EQ(filas(v.TablaComp()), 1) << "the voucher of the ledger's row";

    v.Tabla()->setFilaActual(0);
    // Of the three rows the receipt drops out, which leaves two heads. Mode 14 then removes
    // neither of them, since 40 and -50 are both balances.
    v.Procesar(QStringLiteral("12")); // only heads
    EXPECT_EQ(filas(v.Tabla()), 2);
    v.Procesar(QStringLiteral("14")); // only with a balance
    EXPECT_EQ(filas(v.Tabla()), 2);
    // Reading the list again from its button clears both toggles, so the receipt is back and the
    // count returns to 3.
    v.ArmoLista();
    EXPECT_FALSE(v.MarcasLista().soloCabezas);
    EXPECT_FALSE(v.MarcasLista().soloConSaldo);
    EXPECT_EQ(filas(v.Tabla()), 3);

    // Checking the box is enough to show and read the other list; ArmoLista is not called in
    // between.
    v.control<QCheckBox>("CHKComprobantes")->setChecked(true);
    EXPECT_TRUE(v.TablaUnicos()->isVisible());
    EXPECT_EQ(filas(v.TablaUnicos()), 3) << "the newly shown list is read";

    // A whole code as "to" includes it, also in a company without a code-level structure.
    const QString estructura = std::exchange(DatosGenerales.EstructuraClientes, QString());
    v.control<QLineEdit>("TXTDHCliente(1)")->setText(QStringLiteral("0000001"));
    v.ArmoLista();
    EXPECT_EQ(filas(v.TablaUnicos()), 3);
    DatosGenerales.EstructuraClientes = estructura;

    // Enter on an empty "to" takes the "from".
    v.control<QLineEdit>("TXTDHCliente(1)")->clear();
    // This customer has no movements, so the 0 rows counted below show that the list was read with
    // the range just completed.
    v.control<QLineEdit>("TXTDHCliente(0)")->setText(QStringLiteral("0000002"));
    auto *hasta = v.control<QLineEdit>("TXTDHCliente(1)");
    EXPECT_EQ(v.AlEnter(hasta), EfectoEnter::Siguiente);
    EXPECT_EQ(hasta->text(), QStringLiteral("0000002"));
    v.ArmoLista();
    EXPECT_EQ(filas(v.TablaUnicos()), 0);
    // The choice is stored on closing, so it is read back only after this call.
    v.close();
    EXPECT_TRUE(RutinasGenerales::LeoOpcionUsuario(QStringLiteral("Movimientos Clientes"),
                                                   QStringLiteral("Ver Comprobantes")))
        << "the choice is kept for the next opening";
}

// Modes 10 and 11 are switches: the first colours the background of heads, the second the text of
// negative balances. Calling each a second time takes its colour away.
TEST_P(VentanaCtaCte, HeadsAndNegativeBalancesAreMarkedWhenAsked)
{
    cuentas();
    FRMCtaCteClientes v;
    v.show();
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    v.ArmoLista();
    ModeloGrilla *m = v.Tabla()->Modelo();
    ASSERT_NE(m, nullptr);
    // Both helpers capture m by reference. Reading the list again may give the grid another model,
    // and once m is taken afresh they look at the new one.
    const auto fondo = [&](int fila) { return m->data(m->index(fila, 0), Qt::BackgroundRole); };
    const auto letra = [&](int fila) { return m->data(m->index(fila, 0), Qt::ForegroundRole); };
    EXPECT_FALSE(fondo(0).isValid());
    v.Tabla()->setFilaActual(0);
    v.Procesar(QStringLiteral("10"));
    m = v.Tabla()->Modelo();
    EXPECT_EQ(fondo(0).value<QColor>(), QColor(0, 255, 0)) << "a head";
    EXPECT_FALSE(fondo(1).isValid()) << "the receipt applied to it";
    v.Procesar(QStringLiteral("11"));
    // Row 2 is the second head, with its balance of -50. It has both marks at once, since one
    // touches the background and the other the text.
    EXPECT_EQ(letra(2).value<QColor>(), QColor(Qt::red)) << "a negative head takes the red text";
    v.Procesar(QStringLiteral("10"));
    v.Procesar(QStringLiteral("11"));
    EXPECT_FALSE(fondo(0).isValid());
    EXPECT_FALSE(letra(2).isValid());
}

TEST_P(VentanaCtaCte, AnEmptyListOpensOnlyANewVoucher)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    FRMCtaCteClientes v;
    v.show();
    v.ArmoLista();
    // These modes work on a row. With none they must leave the list in view and, as checked after
    // the loop, say nothing.
    for (const char *modo : {"M", "E", "C", "8", "13"}) {
        v.Procesar(QString::fromLatin1(modo));
        EXPECT_TRUE(v.PanelLista()->isVisible()) << modo;
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
    v.Procesar(QStringLiteral("N"));
    EXPECT_TRUE(v.PanelEntrada()->isVisible());
    EXPECT_TRUE(v.control<QLineEdit>("TXTCliente")->text().isEmpty());
    // Saving stays closed until the header has been accepted by Continuar.
    EXPECT_FALSE(v.control<QPushButton>("CMDAceptar2")->isEnabled());
    // No customer was typed, so a single Cancel is enough to return to the list.
    v.CancelarEntrada();
    EXPECT_TRUE(v.PanelLista()->isVisible());
}

TEST_P(VentanaCtaCte, ElectronicVouchersAndADeletedRowAreRefusedOnTheList)
{
    // Both vouchers are of letter E and electronic; only the first has its authorisation code.
    // That difference decides whether it may be deleted, while annulling is refused for both.
    libro("0000001", "000100000003", "000000000000", "FA", 10, 10);
    comprobanteDe("0000001", "000100000003", "FA", 10, QDate(2026, 3, 5), "E", "71234567890123");
    libro("0000001", "000100000004", "000000000000", "FA", 10, 10);
    comprobanteDe("0000001", "000100000004", "FA", 10, QDate(2026, 3, 5), "E");
    FRMCtaCteClientes v;
    v.show();
    QStringList eliminados;
    // The deletion is replaced by a note of the mode asked for. Nothing is really deleted, so the
    // rows are still there for the next cases.
    v.Elimina = [&eliminados](const QString &modo) { eliminados << modo; };
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    v.ArmoLista();
    struct Caso
    {
        int fila;
        const char *modo;
        const char *mensaje; // empty: handed to the deletion
    };
    // Row 0 is refused for each of the three operations, with a message of its own for each. Row
    // 1, without its code, is refused only the annulment, and its deletion is handed over exactly
    // once.
    const Caso casos[] = {
        {0, "E", "No puede Eliminar un Comprobante Electrónico con CAE asignado."},
        {0, "7", "No puede Renumerar un Comprobante Electrónico con CAE asignado."},
        {0, "8", "No puede Anular un Comprobante Electrónico."},
        {1, "8", "No puede Anular un Comprobante Electrónico."}, // even without its CAE
        {1, "E", ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.modo) + " on row " + std::to_string(k.fila));
        // The messages and the deletions noted are both emptied here, so each case is judged by
        // its own.
        dialogos.olvido();
        eliminados.clear();
        v.Tabla()->setFilaActual(k.fila);
        v.Procesar(QString::fromLatin1(k.modo));
        EXPECT_EQ(mensajes(), QString::fromUtf8(k.mensaje));
        EXPECT_EQ(eliminados.size(), *k.mensaje == '\0' ? 1 : 0);
    }

    // Deleted by another workstation after the list was read: said, and the list stays.
    ejecuto(QStringLiteral("DELETE FROM CTACLICOMP WHERE NROINTERNO='000100000004'"));
    dialogos.olvido();
    v.Tabla()->setFilaActual(1);
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(mensajes(), QStringLiteral("El movimiento fue eliminado o no puede ser leido, "
                                         "refresque la grilla para ver los nuevos cambios."));
    EXPECT_TRUE(v.PanelLista()->isVisible());
}

TEST_P(VentanaCtaCte, ANewVoucherIsAcceptedAndItsAmountsFollowWhatIsTyped)
{
    FRMCtaCteClientes v;
    // Amounts are recalculated when a box loses the focus, and focus only moves in an active
    // window; showing it would not be enough.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    ASSERT_TRUE(v.PanelEntrada()->isVisible());
    v.control<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
    v.control<ComboMultiColumna>("COMSucursal")->setValor(QStringLiteral("0001"));
    v.control<ComboMultiColumna>("COMVendedor")->setValor(QStringLiteral("007"));
    ASSERT_EQ(v.control<ComboMultiColumna>("COMCodMov")->Valor(), QStringLiteral("FA"));
    // Accepting the header locks it and opens the pages for amounts, so what comes after depends
    // on this call having raised no message.
    v.Continuar();
    ASSERT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
    EXPECT_FALSE(v.Control(QStringLiteral("TXTCliente"))->isEnabled()) << "the header locks";
    EXPECT_TRUE(v.TabDatos()->isTabEnabled(1));
    EXPECT_FALSE(v.TabDatos()->isTabEnabled(3)) << "retentions are a receipt's";
    EXPECT_TRUE(v.control<QPushButton>("CMDAceptar2")->isEnabled()) << "the voucher may be saved";

    // The net typed and left gives the total.
    auto *neto = v.control<EditNumero>("TXTML(0)");
    auto *iva = v.control<EditNumero>("TXTML(2)");
    ASSERT_TRUE(neto->isEnabled());
    // The page is brought forward first, since a box on a hidden page cannot receive what is
    // typed.
    v.TabDatos()->setCurrentIndex(1);
    neto->setFocus();
    // Selecting the content makes the keys replace the amount shown instead of being added to it.
    neto->selectAll();
    QTest::keyClicks(neto, QStringLiteral("100"));
    iva->setFocus();
    FocoDePrueba::CorroPendientes();
    // The total may follow after the focus has moved, so it is waited for rather than read at
    // once. It goes from 100 with the net alone to 121 once 21 of tax is left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.control<EditNumero>("TXTML(7)")->Valor() == 100; }));
    iva->selectAll();
    QTest::keyClicks(iva, QStringLiteral("21"));
    neto->setFocus();
    FocoDePrueba::CorroPendientes();
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.control<EditNumero>("TXTML(7)")->Valor() == 121; }));

    // "I" on a rate line takes its taxed amount as tax included.
    ArregloLineas &tasas = v.Sesion().importes.tasasML;
    tasas(0, 0) = QStringLiteral("1");
    tasas(0, 1) = QStringLiteral("10");
    // The line holds 110 at a rate of 10. Read as tax included it gives 110 / 1.10 = 100 of net
    // and 10 of tax, and the total stays at 110 instead of rising to 121.
    tasas(0, 2) = QStringLiteral("110");
    v.TabDatos()->setCurrentIndex(1);
    v.TDBTasasML()->setFilaActual(0);
    // The grid is a frame around its view, and it is the view that receives the keys.
    v.TDBTasasML()->Vista()->setFocus();
    QTest::keyClick(v.TDBTasasML()->Vista(), Qt::Key_I);
    EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTML(0)")->Valor(), 100);
    EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTML(2)")->Valor(), 10);
    EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTML(7)")->Valor(), 110);

    // A date the field refuses is said and goes back to the day it proposes.
    auto *vencimiento = v.control<EditFecha>("TXTFecVto");
    v.TabDatos()->setCurrentIndex(0);
    vencimiento->setFocus();
    // February has no day 31. The text is put in directly, and it is the move to the delivery date
    // that makes the field check it.
    vencimiento->setText(QStringLiteral("31/02/2026"));
    dialogos.olvido();
    v.control<EditFecha>("TXTFecEntrega")->setFocus();
    FocoDePrueba::CorroPendientes();
    EXPECT_TRUE(QTest::qWaitFor([&] { return vencimiento->Valor() == QDate::currentDate(); }));
    EXPECT_EQ(mensajes(), QStringLiteral("Fecha inválida"));

    // A branch typed short takes its zeros when left.
    // (The customer box is locked now: the quick lookup is tried on a new voucher below.)
    auto *remito = v.control<QLineEdit>("TXTRemitoS");
    v.TabDatos()->setCurrentIndex(0);
    // The branch is completed when the focus leaves it, so a box has to be entered, filled and
    // left for "12" to become "0012".
    remito->setFocus();
    remito->setText(QStringLiteral("12"));
    v.control<QLineEdit>("TXTReferencia")->setFocus();
    FocoDePrueba::CorroPendientes();
    EXPECT_TRUE(QTest::qWaitFor([&] { return remito->text() == QLatin1String("0012"); }));
}

// The whole path of a new voucher: header, amounts, a first attempt sent back, and the posting
// with its print question. The database and the panel are both checked at the end.
TEST_P(VentanaCtaCte, AVoucherTypedFromItsCustomerIsPostedByAceptarAndThePanelCleared)
{
    // A printed invoice numbered from its counter, which stands at 41. Its one copy is an
    // unvalued one by mail, which the voucher's print passes over: nothing reaches a printer,
    // and the run asks whether it printed right.
    DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre = QStringLiteral("S");
    // The shared fixture already has a row under this key, so it is removed before the one with
    // this test's options goes in.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI121FP'"));
    filaTablas(QStringLiteral("SI121FP"),
               filaCodificada({{1, "Factura"}, {16, "FC"}, {19, "1"}, {21, "A"}, {60, "+"}}));
    filaTablas(QStringLiteral("SI141FCA1"),
               filaCodificada({{1, "Original"}, {16, "N"}, {23, "1"}, {71, "S"}}));
    // The next number is the counter plus one, so the voucher stored below must be branch 0001
    // with 00000042.
    filaTablas(QStringLiteral("SI091FC0001A"), QStringLiteral("00000041"));
    FRMCtaCteClientes v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    v.control<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FP"));
    v.control<ComboMultiColumna>("COMSucursal")->setValor(QStringLiteral("0001"));
    v.control<ComboMultiColumna>("COMVendedor")->setValor(QStringLiteral("007"));
    v.Continuar();
    ASSERT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
    auto *neto = v.control<EditNumero>("TXTML(0)");
    auto *iva = v.control<EditNumero>("TXTML(2)");
    v.TabDatos()->setCurrentIndex(1);
    // Net and tax are typed and left as a user would do it, so that the total stored has passed
    // through the window's own recalculation.
    neto->setFocus();
    neto->selectAll();
    QTest::keyClicks(neto, QStringLiteral("100"));
    iva->setFocus();
    FocoDePrueba::CorroPendientes();
    iva->selectAll();
    QTest::keyClicks(iva, QStringLiteral("21"));
    neto->setFocus();
    FocoDePrueba::CorroPendientes();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.control<EditNumero>("TXTML(7)")->Valor() == 121; }));

    auto *aceptar = v.control<QPushButton>("CMDAceptar2");
    ASSERT_TRUE(aceptar->isEnabled());
    // Without an operation type the voucher goes back to its box.
    v.control<ComboMultiColumna>("COMOperacion")->setValor(QString());
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), v.Control(QStringLiteral("COMOperacion")));
    EXPECT_EQ(v.TabDatos()->currentIndex(), 0);
    v.control<ComboMultiColumna>("COMOperacion")->setValor(QStringLiteral("01"));
    // The answer is prepared before the click, because the question is asked and answered while
    // the click is still being handled.
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(mensajes(), QStringLiteral("Impresión Correcta ?"));
    Recordset rst;
    // Read straight from the table, which also shows that the first click, the one without an
    // operation type, stored nothing: there is one row only.
    ASSERT_TRUE(ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT NROINTERNO, TOTALML FROM CTACLICOMP"), {}, rst,
        ConexionGestion->TipoDeCursor, ConexionGestion->UbicacionCursor));
    EXPECT_EQ(rst.Texto(QStringLiteral("NROINTERNO")), QStringLiteral("000100000042"));
    EXPECT_DOUBLE_EQ(rst.Fields(QStringLiteral("TOTALML")).toDouble(), 121);
    rst.MoveNext();
    EXPECT_TRUE(rst.Eof()) << "one voucher";
    // Mode "N": the panel is cleared for the next voucher, from its customer.
    EXPECT_TRUE(v.PanelEntrada()->isVisible());
    // The header is open again and saving is closed, the same state in which a new voucher starts.
    EXPECT_TRUE(v.Control(QStringLiteral("TXTCliente"))->isEnabled());
    EXPECT_TRUE(v.control<QLineEdit>("TXTCliente")->text().isEmpty());
    EXPECT_FALSE(aceptar->isEnabled());
}

// Cancel has two steps on a new voucher: with a customer it empties the panel and stays there, and
// without one it leaves for the list.
TEST_P(VentanaCtaCte, CancelOnANewVoucherWithItsCustomerClearsThePanelForTheNext)
{
    FRMCtaCteClientes v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    auto *cliente = v.control<QLineEdit>("TXTCliente");
    cliente->setText(QStringLiteral("0000001"));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
    v.control<ComboMultiColumna>("COMSucursal")->setValor(QStringLiteral("0001"));
    v.control<ComboMultiColumna>("COMVendedor")->setValor(QStringLiteral("007"));
    v.Continuar();
    ASSERT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
    // Confirms that the header was locked, so that finding it enabled after the Cancel means it
    // was opened again.
    ASSERT_FALSE(cliente->isEnabled()) << "the header accepted";
    v.CancelarEntrada();
    EXPECT_TRUE(v.PanelEntrada()->isVisible()) << "still entering vouchers";
    EXPECT_TRUE(cliente->isEnabled());
    EXPECT_TRUE(cliente->text().isEmpty());
    // The focus may arrive after the call has returned, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([cliente] { return cliente->hasFocus(); }));
    // With no customer typed, Cancel goes back to the list.
    v.CancelarEntrada();
    EXPECT_TRUE(v.PanelLista()->isVisible());
}

// A number already taken and printed cannot be given back. The window must therefore hold on to
// the voucher, refuse to cancel it, and post it later under the same number.
TEST_P(VentanaCtaCte, AVoucherWhosePostingFailsStaysLockedUntilAceptarPostsIt)
{
    DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre = QStringLiteral("S");
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI121FP'"));
    filaTablas(QStringLiteral("SI121FP"),
               filaCodificada({{1, "Factura"}, {16, "FC"}, {19, "1"}, {21, "A"}, {60, "+"}}));
    // Its one copy an unvalued one by mail: nothing reaches a printer.
    filaTablas(QStringLiteral("SI141FCA1"),
               filaCodificada({{1, "Original"}, {16, "N"}, {23, "1"}, {71, "S"}}));
    filaTablas(QStringLiteral("SI091FC0001A"), QStringLiteral("00000041"));
    // The voucher's write refused: the posting fails after the number was taken.
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    // An error returned here stands in for the result of the statement, and nullopt lets it run.
    // Only the insert of the voucher is refused, so the counter still moves from 41 to 42 before
    // the failure.
    ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
        if (s.trimmed().startsWith(QLatin1String("INSERT INTO CTACLICOMP")))
            return QSqlError({}, QStringLiteral("escritura rechazada"), QSqlError::StatementError);
        return std::nullopt;
    });
    // A failed ASSERT leaves the test at once. The guard removes the refusal in that case too, or
    // it would stay on the connection that the following code uses.
    const auto sinRechazo = qScopeGuard([] { ConexionGestion->setInterceptor({}); });
    FRMCtaCteClientes v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    v.control<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FP"));
    v.control<ComboMultiColumna>("COMSucursal")->setValor(QStringLiteral("0001"));
    v.control<ComboMultiColumna>("COMVendedor")->setValor(QStringLiteral("007"));
    v.Continuar();
    ASSERT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
    v.control<ComboMultiColumna>("COMOperacion")->setValor(QStringLiteral("01"));
    // The total is set directly, since the posting and not the recalculation is what this test is
    // about.
    v.control<EditNumero>("TXTML(7)")->setValor(121);
    auto *aceptar = v.control<QPushButton>("CMDAceptar2");
    // The print question comes before the posting, so it needs its answer even though the posting
    // is going to fail.
    dialogos.respondo(Dialogos::Respuesta::Si); // printed right
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_TRUE(mensajes().contains(QStringLiteral("El comprobante 000100000042 quedó numerado e "
                                                   "impreso pero no se registró.")))
        << mensajes().toStdString();
    // Two things are kept apart: the fields are locked, because the printed paper can no longer
    // change, while the button stays open to try again.
    EXPECT_TRUE(aceptar->isEnabled()) << "Aceptar posts it";
    EXPECT_FALSE(v.Control(QStringLiteral("TXTFecEmision"))->isEnabled()) << "the panel locked";
    // Emptied so that the message looked for next can only come from the Cancel.
    dialogos.olvido();
    v.CancelarEntrada();
    EXPECT_TRUE(v.PanelEntrada()->isVisible()) << "a voucher numbered is not cancelled";
    EXPECT_TRUE(mensajes().contains(QStringLiteral("ya fue numerado"))) << mensajes().toStdString();

    // With the refusal gone, the second click posts what was left. No message is expected, so the
    // voucher is not printed again and the print question is not repeated.
    ConexionGestion->setInterceptor({});
    dialogos.olvido();
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(mensajes(), QString());
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP")),
              QStringList{QStringLiteral("000100000042")});
    // The counter is the first eight characters of the row. A number taken anew would have left it
    // at 43.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000042"))
        << "no second number";
    EXPECT_TRUE(v.control<QLineEdit>("TXTCliente")->text().isEmpty()) << "the panel cleared";
    DatosGenerales.Audit = false;
    ControlDeClaves = false;
}

TEST_P(VentanaCtaCte, TheHeaderAsksTheTerminalsFiscalPrinter)
{
    // A slip printer of the first model group on this terminal, and no copies of the credit
    // note's format naming it: the copies check of the fiscal subsystem refuses the header.
    ImpresoraFiscalTerminal = true;
    ImpresoraFiscalHojaSuelta = true;
    FRMCtaCteClientes v;
    v.show();
    v.Procesar(QStringLiteral("N"));
    v.control<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
    // The credit note is the code whose copies this printer would have to serve. The refusal must
    // leave the header open so that another code can be chosen.
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("CR"));
    v.control<ComboMultiColumna>("COMSucursal")->setValor(QStringLiteral("0001"));
    dialogos.olvido();
    v.Continuar();
    // Only the beginning is compared; the rest of the message is not part of what this test fixes.
    EXPECT_TRUE(mensajes().startsWith(
        QStringLiteral("La impresora definida en la tabla de copias de comprobantes")))
        << mensajes().toStdString();
    EXPECT_TRUE(v.Control(QStringLiteral("TXTCliente"))->isEnabled()) << "the header stays";
    ImpresoraFiscalHojaSuelta = false;
}

// Enter on an account that does not exist is answered by staying in the box, so that the user
// mends it before going on.
TEST_P(VentanaCtaCte, AMissingAccountOrCostCentreKeepsTheFocus)
{
    // Accounts and cost centres kept in the company's parameters.
    DatosGenerales.ImpProv = QStringLiteral("T");
    FRMCtaCteClientes v;
    v.show();
    v.Procesar(QStringLiteral("N"));
    struct Caso
    {
        const char *campo;
        const char *mensaje;
    };
    // The same code goes into both boxes, and each must answer with the message of its own search.
    for (const Caso &k : {Caso{"TXTImputacion", "No Existe la Cuenta o es No Imputable."},
                          Caso{"TXTCCostos", "No existe la Cuenta de Centro de Costos"}}) {
        SCOPED_TRACE(k.campo);
        auto *caja = v.control<QLineEdit>(k.campo);
        caja->setText(QStringLiteral("9999"));
        dialogos.olvido();
        EXPECT_EQ(v.AlEnter(caja), EfectoEnter::Queda);
        EXPECT_EQ(mensajes(), QString::fromUtf8(k.mensaje));
        // The box is emptied so that what was refused in it plays no part in the next case.
        caja->clear();
    }
    DatosGenerales.ImpProv.clear();
}

// The lookup is replaced by a dialog that answers by itself. This shows both halves of the
// exchange: what the window asks for, and how it divides the answer between its two boxes.
TEST_P(VentanaCtaCte, TheOrderBoxesTakeTheOrderChosenInTheLookup)
{
    QString pedido;
    // Windows open this lookup by its name, so registering a factory under that name is enough to
    // take its place.
    Ventanas::Registro(QStringLiteral("FRMConsVarias"), [&pedido](QWidget *padre) {
        auto *d = new QDialog(padre);
        // The timer runs once the dialog is waiting for its user. The request is noted first,
        // because the same global variable then carries the answer back.
        QTimer::singleShot(0, d, [d, &pedido] {
            pedido = SubtipoConsulta + QLatin1Char('/') + CodigoConsulta;
            // The answer is the letter P, four digits of branch and eight of number; the window
            // drops the letter and splits the rest into 0003 and 00000015.
            CodigoConsulta = QStringLiteral("P000300000015");
            d->accept();
        });
        return d;
    });
    FRMCtaCteClientes v;
    v.show();
    v.Procesar(QStringLiteral("N"));
    v.control<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
    QTest::mouseClick(v.control<QLineEdit>("TXTPedido"), Qt::RightButton);
    // The subtype comes first and then the code asked for, which is the letter P and the customer
    // typed above. Without a customer in its box the request would not name one.
    EXPECT_EQ(pedido, QStringLiteral("PEDREM/P0000001"));
    EXPECT_EQ(v.control<QLineEdit>("TXTPedidoS")->text(), QStringLiteral("0003"));
    EXPECT_EQ(v.control<QLineEdit>("TXTPedido")->text(), QStringLiteral("00000015"));
    Ventanas::Retiro(QStringLiteral("FRMConsVarias"));
}

TEST_P(VentanaCtaCte, ACustomerTypedWithTheWildcardIsPickedFromTheQuickLookup)
{
    FRMCtaCteClientes v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    auto *cliente = v.control<QLineEdit>("TXTCliente");
    // The asterisk turns the text into a search by name. Enter then stays in the box, because the
    // customer is not known until a row is chosen.
    cliente->setText(QStringLiteral("*Cliente"));
    EXPECT_EQ(v.AlEnter(cliente), EfectoEnter::Queda);
    ASSERT_TRUE(v.TablaConsulta()->isVisible());
    ASSERT_EQ(v.TablaConsulta()->Modelo()->Cantidad(), 1);
    v.TablaConsulta()->setFilaActual(0);
    // Return on the row writes its code in the box, hides the lookup and shows the customer's
    // name, with no further key in the box itself.
    QTest::keyClick(v.TablaConsulta()->Vista(), Qt::Key_Return);
    EXPECT_EQ(cliente->text(), QStringLiteral("0000001"));
    EXPECT_FALSE(v.TablaConsulta()->isVisible());
    EXPECT_EQ(v.control<QLabel>("LBLNombreCliente")->text(), QStringLiteral("Cliente 0000001"));
}

// Runs the real dialog through adding, a refused duplicate, a change and the emptying of all
// lines, looking at the session's lines after each.
TEST_P(VentanaCtaCte, RetentionsComeFromTheRetentionDialogOnePerTypeAndJurisdiction)
{
    Ventanas::Registro(QStringLiteral("FRMRetencionesCarga"),
                       [](QWidget *padre) { return new FRMRetencionesCarga(padre); });
    FRMCtaCteClientes v;
    v.show();
    v.Procesar(QStringLiteral("N"));
    // Each line as the user types it in the dialog, after noting what the dialog proposed.
    QStringList propuestos;
    const auto cargo = [&](const QString &operacion, const char *tipo, const char *certificado,
                           double importe) {
        // The handler is set before the dialog opens, because ProcesarRetenciones does not return
        // until the dialog has closed.
        alMostrarse<FRMRetencionesCarga>([&propuestos, tipo, certificado,
                                          importe](FRMRetencionesCarga *d) {
            // Noted before the fields are overwritten, so that it holds what the dialog proposed
            // and not what is typed next.
            propuestos << d->COMTipo()->Valor() + QLatin1Char('/') + d->TXTCertificado()->text();
            d->COMTipo()->setValor(QString::fromLatin1(tipo));
            d->TXTCertificado()->setText(QString::fromLatin1(certificado));
            d->TXTImporteML()->setValor(importe);
            d->Aceptar();
        });
        v.ProcesarRetenciones(operacion);
    };
    // A reference to the live lines, so each check below sees the result of the latest operation
    // without asking for them again.
    const ArregloLineas &r = v.Sesion().importes.retenciones;
    cargo(QStringLiteral("N"), "I", "C-1", 15);
    EXPECT_EQ(r(0, kRetTipo), QStringLiteral("I"));
    EXPECT_EQ(r(0, kRetNombre), QStringLiteral("I.V.A."));
    EXPECT_EQ(r(0, kRetJurisdiccion), QStringLiteral("00")) << "VAT names no jurisdiction";
    EXPECT_EQ(r(0, kRetCertificado), QStringLiteral("C-1"));
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(r(0, kRetImporteML)), 15);

    // A second certificate of the same type and jurisdiction would clash with the first when
    // saved; the new line starts from the one above.
    dialogos.olvido();
    cargo(QStringLiteral("N"), "I", "C-2", 20);
    EXPECT_EQ(mensajes(), QStringLiteral("La Retención ya se encuentra cargada."));
    // The refused line leaves no trace, so row 1 is still free and the next retention goes there.
    EXPECT_TRUE(r(1, kRetTipo).isEmpty());
    cargo(QStringLiteral("N"), "G", "C-3", 30);
    EXPECT_EQ(r(1, kRetTipo), QStringLiteral("G")) << "another type is another retention";
    // The third proposal is still type I: the refused certificate was not stored, and the line
    // above the new one is the first.
    EXPECT_EQ(propuestos, (QStringList{"G/", "I/", "I/"}))
        << "a new line starts as type G, then as the line above";

    // The line itself may be changed, with what it holds proposed.
    v.TDBRetenciones()->setFilaActual(0);
    // Type and jurisdiction are the line's own, and here they are no duplicate: the comparison has
    // to leave out the line being changed. Its certificate is proposed as well, unlike on a new
    // line.
    cargo(QStringLiteral("M"), "I", "C-1", 18);
    EXPECT_EQ(propuestos.last(), QStringLiteral("I/C-1"));
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(r(0, kRetImporteML)), 18);

    // Emptying the lines asks for confirmation first, so the answer is prepared beforehand.
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.ProcesarRetenciones(QStringLiteral("C"));
    EXPECT_TRUE(r(0, kRetTipo).isEmpty()) << "all emptied";
    EXPECT_TRUE(r(1, kRetTipo).isEmpty());
}

// Opens three stored vouchers to change them and compares what each allows. What decides is
// whether the local total in the ledger still reaches the total of the voucher.
TEST_P(VentanaCtaCte, AStoredVoucherAppliedElsewhereOpensOnlyForWhatItAllows)
{
    // Ledger totals below the voucher's: applied to others or partly purged.
    libro("0000001", "000100000001", "000000000000", "FA", 60, 60);
    comprobanteDe("0000001", "000100000001", "FA", 100);
    libro("0000001", "000100000002", "000000000000", "RB", 60, 60);
    comprobanteDe("0000001", "000100000002", "RB", 100);
    libro("0000001", "000100000003", "000000000000", "FA", 100, 100);
    comprobanteDe("0000001", "000100000003", "FA", 100);
    // Only the foreign total is lowered here, to 50. The case of row 2 expects the voucher to
    // remain open to changes, so a difference in that currency alone must not close it.
    ejecuto(QStringLiteral("UPDATE CTACLI SET TOTALME=50 WHERE CABEZA='000100000003'"));
    // Due on the day they were issued: the receipt's payment order brings its page forward,
    // which checks the due date.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET FECVENC=FECEMISION"));
    FRMCtaCteClientes v;
    v.show();
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    v.ArmoLista();
    struct Caso
    {
        int fila;
        const char *mensaje;
        bool reaplicado;
    };
    // Rows 0 and 1 both hold 60 of 100 in the ledger. The invoice is closed with the message; the
    // receipt opens in silence, marked as reapplied. Row 2 holds its full 100 and opens as any
    // other.
    const Caso casos[] = {
        {0,
         "El movimiento esta reaplicado a otros comprobantes o fue depurado parcialmente, no "
         "estará habilitado para MODIFICAR.",
         false},
        {1, "", true}, // a receipt keeps its retentions open
        {2, "", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.fila);
        dialogos.olvido();
        v.Tabla()->setFilaActual(k.fila);
        v.Procesar(QStringLiteral("M"));
        EXPECT_EQ(mensajes(), QString::fromUtf8(k.mensaje));
        ASSERT_TRUE(v.PanelEntrada()->isVisible());
        EXPECT_EQ(v.Sesion().Modificable, *k.mensaje == '\0');
        EXPECT_EQ(v.Sesion().ReciboReaplicado, k.reaplicado);
        // The customer stays locked in the three cases, whatever else the voucher allows.
        EXPECT_FALSE(v.Control(QStringLiteral("TXTCliente"))->isEnabled());
        EXPECT_EQ(v.control<QPushButton>("CMDAceptar2")->isEnabled(), *k.mensaje == '\0')
            << "saved only when it may be changed";
        // The amount shown is the voucher's 100, not the 60 that the ledger row holds.
        EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTML(7)")->Valor(), 100);
        // Closes the panel, so that the next case starts from the list with no voucher open.
        v.CancelarEntrada();
    }
}

// The same box changes its caption or disappears according to the country and the installation,
// and the page of retentions comes and goes with the country.
TEST_P(VentanaCtaCte, TheCountryAndTheInstallationNameAndHideTheAmountBoxes)
{
    struct Caso
    {
        const char *pais, *instalacion;
        int caja;
        const char *titulo; // empty: the box is hidden
        bool retenciones;
    };
    // Box 3 appears under three settings: with a caption by default, hidden for "P", and with
    // another caption for "U". Box 12 is hidden by default and appears for one installation only.
    const Caso casos[] = {
        {"", "", 3, "&IVA No Inscripto", true},
        {"P", "", 3, "", true},
        {"M", "", 6, "", false},
        {"U", "", 3, "C.O.F.I.S.", false},
        {"R", "", 2, "I.G.V.", true},
        {"Z", "", 5, "I.C.M.S. Substit.", false},
        {"", "ZOFE", 12, "Percepción ABL", true},
        {"", "", 12, "", true},
        {"", "BUFT", 1, "Gastos", true},
        {"", "SOGA", 11, "Gastos Deducibles", true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.pais) + k.instalacion + std::to_string(k.caja));
        // Both are set before the window is constructed, and each case has a new window, because
        // captions and visibility are decided while it is built.
        DatosGenerales.PAIS = QString::fromLatin1(k.pais);
        DatosGenerales.NMOD = QString::fromLatin1(k.instalacion);
        FRMCtaCteClientes v;
        // The boxes are named by number in parentheses, and the label has the name of its box
        // after LBL: number 3 gives TXTME(3) and LBLTXTME(3).
        const QString nombre = QStringLiteral("TXTME(%1)").arg(k.caja);
        auto *etiqueta = v.findChild<QLabel *>(QStringLiteral("LBL") + nombre);
        ASSERT_NE(etiqueta, nullptr);
        // The window is never shown here, so isVisible would be false for each box. isHidden tells
        // only whether the box itself was hidden.
        EXPECT_EQ(v.Control(nombre)->isHidden(), *k.titulo == '\0');
        if (*k.titulo != '\0') {
            EXPECT_EQ(etiqueta->text(), QString::fromUtf8(k.titulo));
        }
        EXPECT_EQ(v.TabDatos()->isTabVisible(3), k.retenciones);
    }
    DatosGenerales.PAIS.clear();
    DatosGenerales.NMOD.clear();
}

TEST_P(VentanaCtaCte, TheDetailAndTheReapplicationOpenTheirWindowsByName)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    libro("0000001", "000100000001", "000000000000", "FA", 100, 100);
    comprobanteDe("0000001", "000100000001", "FA", 100);
    // Its fund movement was stored with the letter of invoices.
    ejecuto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA) VALUES "
                           "('2026-03-01','FA','0001','00000001','F')"));
    QStringList abiertos;
    // Registers a dialog that, once it is open, notes the first eight text parameters joined by
    // bars, gives its answer if it has one, and closes. It must read them while open, because the
    // caller may clear them afterwards.
    const auto standIn = [&abiertos](const char *nombre, std::function<void()> respondo) {
        Ventanas::Registro(QString::fromLatin1(nombre), [&abiertos, nombre, respondo](QWidget *p) {
            auto *d = new QDialog(p);
            QTimer::singleShot(0, d, [d, &abiertos, nombre, respondo] {
                const auto &t = RutinasGenerales::ParametrosTexto;
                abiertos << QString::fromLatin1(nombre) + QLatin1Char(':') +
                                QStringList(t.begin(), t.begin() + 8).join(QLatin1Char('|'));
                if (respondo)
                    respondo();
                d->accept();
            });
            return d;
        });
    };
    standIn("FRMConsMov", {});
    // The reapplication answers that it was accepted, which is what leads to the audit row; the
    // detail window has nothing to answer.
    standIn("FRMReaplicacion", [] { RespuestaConsulta = QStringLiteral("Aceptar"); });
    DatosGenerales.Audit = true;
    ControlDeClaves = true;

    FRMCtaCteClientes v;
    v.show();
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    v.ArmoLista();
    v.Tabla()->setFilaActual(0);
    QString menu;
    // Set before the menu opens, since MenuLista does not return until an item has been chosen.
    EligoDelProximoMenu(QStringLiteral("Mostrar Detalle"), menu);
    v.MenuLista(QPoint(10, 10));
    EligoDelProximoMenu(QStringLiteral("I"), menu); // "Reaplicar", the fifth item
    v.MenuLista(QPoint(10, 10));
    // The detail receives code, number and letter in one text, with the letter F of the fund
    // movement in place of the voucher's. The reapplication receives customer, head and applied
    // number in separate parameters.
    EXPECT_EQ(abiertos,
              (QStringList{"FRMConsMov:FA000100000001F|||||||",
                           "FRMReaplicacion:0000001|000100000001|FA|000000000000|FA|C||N"}));
    // One row only: looking at the detail leaves no audit, and the reapplication leaves its own.
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || OPERACION || TABLA FROM AUDITA")),
              QStringList{"CCRCTACLI"});
    EXPECT_EQ(menu, QStringLiteral("PopUpABM"));
    // The window borrows the menu of the main window and adds items of its own to it. Six actions
    // mean that those were taken out again.
    EXPECT_EQ(principal.MenuContextual(QStringLiteral("PopUpABM"))->actions().size(), 6)
        << "the shared menu is put back";

    DatosGenerales.Audit = false;
    ControlDeClaves = false;
    Ventanas::Retiro(QStringLiteral("FRMConsMov"));
    Ventanas::Retiro(QStringLiteral("FRMReaplicacion"));
}

// A right click on a date label chooses the column by which the dates filter. The choice lasts in
// the window and is used by the next reading of the list.
TEST_P(VentanaCtaCte, TheDateLabelsChooseTheColumnOfTheNextListOnTheSharedMenu)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    cuentas(); // issued on 1 March, delivered on 5 March
    FRMCtaCteClientes v;
    v.show();
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    // 4 March lies between the two dates, so the count tells which column was used: by issue
    // nothing remains, by delivery all three rows do.
    v.control<EditFecha>("TXTDesde")->setValor(QDate(2026, 3, 4));
    v.ArmoLista();
    EXPECT_EQ(filas(v.Tabla()), 0) << "by issue date at first";
    auto *etiqueta = v.findChild<QLabel *>(QStringLiteral("LBLTXTHasta"));
    ASSERT_NE(etiqueta, nullptr);
    struct Caso
    {
        const char *codigo;
        const char *columna;
        const char *marcada; // the item checked when the menu shows
    };
    // The cases form a chain. The item expected with its mark is the one the previous case chose,
    // so they cannot be put in another order.
    const Caso casos[] = {
        {"M", "FECENTREGA", "por Fecha de Emisión"},
        {"E", "FECVENC", "por Fecha de Entrega"},
        {"", "FECVENC", "por Fecha de Vencimiento"}, // nothing chosen: as it was
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.codigo);
        QStringList vistos;
        // Called before the click, which does not return until the menu has been closed.
        MiroYEligoDelMenu(QString::fromLatin1(k.codigo), vistos);
        QTest::mouseClick(etiqueta, Qt::RightButton);
        QStringList esperados = {QStringLiteral("por Fecha de Emisión"),
                                 QStringLiteral("por Fecha de Vencimiento"),
                                 QStringLiteral("por Fecha de Entrega")};
        // The three items and their order stay fixed; only the asterisk moves to the one that was
        // in force when the menu opened.
        esperados[esperados.indexOf(QString::fromUtf8(k.marcada))].prepend(QLatin1Char('*'));
        EXPECT_EQ(vistos, esperados);
        EXPECT_EQ(v.ColumnaFechaLista(), QString::fromLatin1(k.columna));
        // The menu is asked for again after it has closed, to see it as the next window would find
        // it: texts, check marks and hidden items restored.
        const QList<QAction *> items =
            principal.MenuContextual(QStringLiteral("PopUpABM"))->actions();
        EXPECT_EQ(items.at(0)->text(), QStringLiteral("Nuevo")) << "the shared menu put back";
        EXPECT_FALSE(items.at(0)->isCheckable());
        EXPECT_TRUE(items.at(3)->isVisible());
        if (QLatin1String(k.columna) == QLatin1String("FECENTREGA")) {
            v.ArmoLista();
            EXPECT_EQ(filas(v.Tabla()), 3) << "the ledger by its vouchers' delivery date";
        }
    }
}

// One field serves several installations, each with its own caption and length, and stays hidden
// in the others. The test follows its text from the stored voucher to the header of a new one.
TEST_P(VentanaCtaCte, TheInstallationsOwnTextShowsWithItsCaptionAndGoesWithTheVoucher)
{
    libro("0000001", "000100000001", "000000000000", "FA", 100, 100);
    comprobanteDe("0000001", "000100000001", "FA", 100);
    // A stored text is there in all cases, also in the one without the field, where it must not be
    // shown.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET XFILLER='7'"));
    struct Caso
    {
        const char *instalacion;
        const char *titulo; // empty: the field is hidden
        int largo;
    };
    const Caso casos[] = {
        {"", "", 0},
        {"KOSP", "&Partida Presupuestaria", 10},
        {"QOTU", "Tipo de I.B.", 1},
        {"SUSF", "Leyenda", 15},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.instalacion);
        // Set before the window is constructed, as caption, length and visibility are settled
        // then.
        DatosGenerales.NMOD = QString::fromLatin1(k.instalacion);
        const bool con = *k.titulo != '\0';
        FRMCtaCteClientes v;
        v.show();
        auto *partida = v.control<QLineEdit>("TXTPartida");
        ASSERT_NE(partida, nullptr);
        EXPECT_EQ(partida->isHidden(), !con);
        if (con) {
            EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTXTPartida"))->text(),
                      QString::fromUtf8(k.titulo));
            EXPECT_EQ(partida->maxLength(), k.largo);
        }
        // A stored voucher shows its text; a new one starts without it.
        v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
        v.ArmoLista();
        v.Tabla()->setFilaActual(0);
        v.Procesar(QStringLiteral("M"));
        ASSERT_TRUE(v.PanelEntrada()->isVisible());
        // Without an installation that uses it the box stays empty although the voucher has a 7
        // stored.
        EXPECT_EQ(partida->text(), con ? QStringLiteral("7") : QString());
        v.CancelarEntrada();
        // The panel has just shown a stored text, so opening a new voucher here proves that it was
        // cleared.
        v.Procesar(QStringLiteral("N"));
        EXPECT_TRUE(partida->text().isEmpty());
        if (!con)
            continue;
        // What is typed goes with the header the voucher is saved from.
        dialogos.olvido(); // the stored voucher was applied elsewhere: consulted only
        partida->setText(QStringLiteral("9"));
        v.control<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
        v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
        v.control<ComboMultiColumna>("COMSucursal")->setValor(QStringLiteral("0001"));
        v.control<ComboMultiColumna>("COMVendedor")->setValor(QStringLiteral("007"));
        v.Continuar();
        ASSERT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
        // The header is gathered again from the boxes after being accepted, and it must carry what
        // was typed in this one.
        EXPECT_EQ(v.CabeceraActual().instalacion, QStringLiteral("9"));
    }
    DatosGenerales.NMOD.clear();
}

TEST_P(VentanaCtaCte, TheReferenceOfInstallationPelnIsChosenAmongTheContracts)
{
    // Remembered so that the end of the test takes the dialog out only if it was not there before.
    const bool habia = Ventanas::Registrado(QStringLiteral("FRMConsulta"));
    Ventanas::Registro(QStringLiteral("FRMConsulta"),
                       [](QWidget *padre) { return new FRMConsulta(padre); });
    ejecuto(QStringLiteral("INSERT INTO CONTRATOS (NUMERO,DESCRIPCION,CLIENTE,RAZONSOCIAL) "
                           "VALUES ('C-2026-01','Mantenimiento','0000001','Cliente 0000001')"));
    FRMCtaCteClientes v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    auto *referencia = v.control<QLineEdit>("TXTReferencia");
    // Elsewhere the right button looks nothing up.
    QTest::mouseClick(referencia, Qt::RightButton);
    EXPECT_TRUE(referencia->text().isEmpty());

    // Changed with the window already open: the installation is looked at when the button is
    // pressed, not when the window is built.
    DatosGenerales.NMOD = QStringLiteral("PELN");
    QString titulo;
    // Set before the click. It chooses the first contract with Return, as a user would, and that
    // closes the dialog with its choice.
    alMostrarse<FRMConsulta>([&titulo](FRMConsulta *d) {
        titulo = d->windowTitle();
        d->Tabla()->setFilaActual(0);
        QTest::keyClick(d->Tabla()->Vista(), Qt::Key_Return);
    });
    referencia->setFocus();
    QTest::mouseClick(referencia, Qt::RightButton);
    EXPECT_EQ(titulo, QStringLiteral("Consulta de Contratos"));
    EXPECT_EQ(referencia->text(), QStringLiteral("C-2026-01"));
    // The next field gets the focus after the event has been handled, so the change is waited for.
    EXPECT_TRUE(QTest::qWaitFor([referencia] { return !referencia->hasFocus(); }))
        << "the focus moves on";
    DatosGenerales.NMOD.clear();
    if (!habia)
        Ventanas::Retiro(QStringLiteral("FRMConsulta"));
}

// Uses the real dialog and then looks in each place where the number lives: the voucher, the fund
// movement, the audit and the list on screen.
TEST_P(VentanaCtaCte, RenumerarGivesTheVoucherItsNewNumberByItsIssueDateAndAuditsIt)
{
    libro("0000001", "000100000001", "000000000000", "FA", 100, 100);
    comprobanteDe("0000001", "000100000001", "FA", 100);
    // Its fund movement, which the renumbering finds by the voucher's issue date.
    ejecuto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA) VALUES "
                           "('2026-03-01','FA','0001','00000001','A')"));
    // The renumbering has the letter to tell movements apart, so the ledger row is given the same
    // letter as the fund movement.
    ejecuto(QStringLiteral("UPDATE CTACLI SET LETRA='A'"));
    DatosGenerales.Audit = DatosGenerales.DatosAudit = true;
    ControlDeClaves = true;
    FRMCtaCteClientes v;
    v.show();
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    v.ArmoLista();
    v.Tabla()->setFilaActual(0);
    QString propuesto;
    // The number proposed is noted before it is replaced. Only 77 is typed, and the stored
    // 00000077 shows that the zeros are added on the way.
    alMostrarse<FRMRenumerar>([&propuesto](FRMRenumerar *d) {
        auto *numero = d->findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"));
        propuesto = d->findChild<QLineEdit *>(QStringLiteral("TXTSucursal"))->text() +
                    QLatin1Char('-') + numero->text();
        numero->setText(QStringLiteral("77"));
        d->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.Procesar(QStringLiteral("7"));
    EXPECT_EQ(propuesto, QStringLiteral("0001-00000001"));
    EXPECT_EQ(mensajes(), QStringLiteral("Proceso Terminado."));
    // The branch is kept: 0001 followed by the new number in eight digits.
    EXPECT_EQ(columna(QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP")),
              QStringList{QStringLiteral("000100000077")});
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM MOVFDOSC")),
              QStringList{QStringLiteral("00000077")});
    // The key in the audit is the row as it was before the change, with customer, head, code and
    // applied number. It keeps the old 000100000001, by which the change can be traced.
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || OPERACION || CLAVE || '/' || DETALLES || "
                                     "'/' || TABLA FROM AUDITA")),
              QStringList{QStringLiteral("CCU0000001000100000001FA000000000000FA/0000001/CTACLI")});
    // Read from the grid's own model with no call to ArmoLista here, so the operation itself has
    // to refresh the list.
    EXPECT_EQ(v.Tabla()->Modelo()->Valor(0, QStringLiteral("CABEZA")).toString(),
              QStringLiteral("000100000077"))
        << "the list shows it";
    EXPECT_TRUE(RutinasGenerales::ParametrosTexto[0].isEmpty()) << "the parameters cleared";
    DatosGenerales.Audit = DatosGenerales.DatosAudit = false;
    ControlDeClaves = false;
}

// The file names are made of customer, voucher number and code. A row must find only the file of
// its own voucher, whichever list it is chosen from.
TEST_P(VentanaCtaCte, ImagesAndAttachmentsListTheFilesOfTheRowsVoucher)
{
    Ventanas::Registro(QStringLiteral("FRMSeleccionarImagen"),
                       [](QWidget *padre) { return new FRMSeleccionarImagen(padre); });
    QTemporaryDir carpeta;
    // The folder ends in a slash because the path is kept as plain text that names are added to.
    RutaImagenes = carpeta.path() + QLatin1Char('/');
    // The third file is a trap: it has the number of the head and the code of the receipt, so it
    // would appear if either part were matched alone or the two were mixed.
    for (const char *archivo : {"CC0000001-000100000001-FA.pdf", "CC0000001-000100000009-RB.jpg",
                                "CC0000001-000100000001-RB.txt"}) {
        QFile f(carpeta.filePath(QString::fromLatin1(archivo)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    cuentas();
    ejecuto(QStringLiteral("UPDATE CTACLI SET NROREAL=NROINTERNO"));
    struct Caso
    {
        bool comprobantes;
        int fila;
        const char *archivo;
    };
    // On the ledger the receipt is row 1, right after its head, while on the voucher list it comes
    // last, as row 2.
    const Caso casos[] = {
        {false, 0, "CC0000001-000100000001-FA.pdf"}, // a head
        {false, 1, "CC0000001-000100000009-RB.jpg"}, // the receipt applied to it: its own code
        {true, 2, "CC0000001-000100000009-RB.jpg"},  // the receipt on the voucher list
    };
    FRMCtaCteClientes v;
    v.show();
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.archivo);
        v.control<QCheckBox>("CHKComprobantes")->setChecked(k.comprobantes);
        v.ArmoLista();
        BrowseGrid *g = k.comprobantes ? v.TablaUnicos() : v.Tabla();
        g->setFilaActual(k.fila);
        QStringList archivos;
        // The dialog only has to show its list. It is left by rejecting it, so no file is opened.
        alMostrarse<FRMSeleccionarImagen>([&archivos](FRMSeleccionarImagen *d) {
            const auto *lista = d->findChild<QListWidget *>(QStringLiteral("LSTArchivos"));
            for (int i = 0; i < lista->count(); ++i)
                archivos << lista->item(i)->text();
            d->reject();
        });
        v.Procesar(QStringLiteral("15"));
        EXPECT_EQ(archivos, QStringList{QString::fromLatin1(k.archivo)});
    }
    RutaImagenes.clear();
    Ventanas::Retiro(QStringLiteral("FRMSeleccionarImagen"));
}

// Tips are asked for cell by cell. Only the two columns with long texts have one, and a tip
// already open must go when the pointer moves to another column.
TEST_P(VentanaCtaCte, TheVoucherListTipsOnlyItsConceptAndComment)
{
    cuentas();
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CONCEPTO='Servicio de marzo',"
                           "COMENTARIO='Pagar en la sucursal' WHERE NROINTERNO='000100000001'"));
    FRMCtaCteClientes v;
    v.show();
    v.control<QCheckBox>("CHKComprobantes")->setChecked(true);
    v.ArmoLista();
    ModeloGrilla *m = v.TablaUnicos()->Modelo();
    ASSERT_NE(m, nullptr);
    // The row is looked for by its number, so that the test does not depend on the order of the
    // list.
    int fila = -1;
    for (int f = 0; f < m->rowCount(); ++f)
        if (m->Valor(f, QStringLiteral("NROINTERNO")).toString() == QLatin1String("000100000001"))
            fila = f;
    ASSERT_GE(fila, 0);
    // Asked for before any tip has been shown, so that finding none visible here cannot be the
    // remainder of an earlier one.
    ASSERT_TRUE(PidoAyudaEnCelda(*v.TablaUnicos(), fila, "NROINTERNO"));
    EXPECT_FALSE(QToolTip::isVisible());
    ASSERT_TRUE(PidoAyudaEnCelda(*v.TablaUnicos(), fila, "CONCEPTO"));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Servicio de marzo"));
    ASSERT_TRUE(PidoAyudaEnCelda(*v.TablaUnicos(), fila, "COMENTARIO"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Pagar en la sucursal"));
    ASSERT_TRUE(PidoAyudaEnCelda(*v.TablaUnicos(), fila, "CODIGO"));
    // Qt hides a tip after a short delay, so its disappearance is waited for instead of being
    // checked at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// Entering the box opens the dialog with the perception lines; accepting it brings back the
// changed rate, the amount of the line and the total into the box.
TEST_P(VentanaCtaCte, ThePerceptionBoxOpensThePerceptionsDialogAndTakesItsAmounts)
{
    Ventanas::Registro(QStringLiteral("FRMPercepciones"),
                       [](QWidget *padre) { return new FRMPercepciones(padre); });
    ejecuto(QStringLiteral("UPDATE CLIENTES SET CALCPIBPR='S'"));
    FRMCtaCteClientes v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    v.control<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
    v.control<ComboMultiColumna>("COMSucursal")->setValor(QStringLiteral("0001"));
    v.control<ComboMultiColumna>("COMVendedor")->setValor(QStringLiteral("007"));
    v.Continuar();
    ASSERT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
    // The lines are put in after Continuar, which prepares the voucher's amounts and could
    // otherwise replace them.
    ArregloLineas &p = v.Sesion().importes.percepciones;
    p = ArregloLineas(2, RutinasDorsel::kColumnasPercepciones);
    // Two equal lines, except that the second has no name. At 2 per cent of 1000 with a
    // coefficient of 100 each amounts to 20, so a line left alone is easy to tell from one
    // recalculated.
    for (int f = 0; f < 2; ++f) {
        p(f, RutinasDorsel::kPercJurisdiccion) = QStringLiteral("0%1").arg(f + 1);
        p(f, RutinasDorsel::kPercNombre) = f == 0 ? QStringLiteral("Capital") : QString();
        p(f, RutinasDorsel::kPercAlicuota) = QStringLiteral("2");
        p(f, RutinasDorsel::kPercCoeficiente) = QStringLiteral("100");
        p(f, RutinasDorsel::kPercImporte) = QStringLiteral("20");
    }
    v.control<EditNumero>("TXTML(0)")->setValor(1000);
    auto *percepcion = v.control<EditNumero>("TXTML(6)");
    ASSERT_TRUE(percepcion->isEnabled());
    int lineas = -1;
    // Prepared before the box gets the focus. The rate goes into the grid's model as an edit, so
    // that the dialog recalculates as it does when someone types.
    alMostrarse<FRMPercepciones>([&lineas](FRMPercepciones *d) {
        QAbstractItemModel *m = d->Grilla()->Vista()->model();
        lineas = m->rowCount();
        m->setData(m->index(0, PercepcionesSufridas::kAlicuota), QStringLiteral("3"), Qt::EditRole);
        d->Acepto();
    });
    v.TabDatos()->setCurrentIndex(1);
    // The focus is what opens the dialog; there is no button. The box then shows 1000 x 3 / 100 =
    // 30.
    percepcion->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return percepcion->Valor() == 30; }))
        << "the rate changed on the base of 1000";
    EXPECT_EQ(lineas, 1) << "a line without a name is not shown";
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(p(0, RutinasDorsel::kPercAlicuota)), 3);
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(p(0, RutinasDorsel::kPercImporte)), 30);
    // The dialog returns only what it showed. The line it left out must survive with its 20, and
    // must not be added to the 30 in the box.
    EXPECT_DOUBLE_EQ(RutinasGenerales::ConviertoNumero(p(1, RutinasDorsel::kPercImporte)), 20)
        << "the line not shown keeps its amount";
    EXPECT_TRUE(QTest::qWaitFor([percepcion] { return !percepcion->hasFocus(); }))
        << "the focus moves on";
    Ventanas::Retiro(QStringLiteral("FRMPercepciones"));
}

// Normally the change of page derives the foreign amounts. This covers the other way in, when a
// foreign box takes the focus directly while the foreign total is still zero.
TEST_P(VentanaCtaCte, EnteringTheForeignAmountsWithNoTotalDerivesThemFromTheLocalOnes)
{
    FRMCtaCteClientes v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    v.control<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
    v.control<ComboMultiColumna>("COMSucursal")->setValor(QStringLiteral("0001"));
    v.control<ComboMultiColumna>("COMVendedor")->setValor(QStringLiteral("007"));
    v.Continuar();
    ASSERT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
    // At a rate of 2 the 100 typed in the local box below becomes 50 on the foreign side.
    v.control<EditNumero>("TXTCotizacion")->setValor(2);
    // As after a recalculation: leaving the general tab derives nothing any more.
    v.Sesion().importes.comprobanteLeido = true;
    // Only the internal taxes are filled, so the amount that appears on the foreign side can be
    // recognised by its own box and the total is the same 50.
    auto *internos = v.control<EditNumero>("TXTML(4)");
    v.TabDatos()->setCurrentIndex(1);
    internos->setFocus();
    internos->selectAll();
    QTest::keyClicks(internos, QStringLiteral("100"));
    auto *netoME = v.control<EditNumero>("TXTME(0)");
    netoME->setFocus();
    FocoDePrueba::CorroPendientes();
    // The derivation follows the arrival of the focus, so it is waited for; once it is there the
    // total can be read directly.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.control<EditNumero>("TXTME(4)")->Valor() == 50; }));
    EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTME(7)")->Valor(), 50);
    // With a total there, what the foreign boxes hold stays as typed (the net typed takes the
    // internal taxes of its own rate, none for this customer).
    netoME->selectAll();
    QTest::keyClicks(netoME, QStringLiteral("60"));
    v.control<EditNumero>("TXTME(2)")->setFocus();
    FocoDePrueba::CorroPendientes();
    // The total is now the 60 typed. Had the local amounts been derived again, the net would have
    // gone back to zero and the total to 50.
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.control<EditNumero>("TXTME(7)")->Valor() == 60; }));
    EXPECT_DOUBLE_EQ(netoME->Valor(), 60);
    EXPECT_DOUBLE_EQ(v.control<EditNumero>("TXTME(4)")->Valor(), 0);
}

// Setting the focus from code to a control on a hidden page must show that page first, as happens
// when a check sends the user back to a box.
TEST_P(VentanaCtaCte, TheControlTakingTheFocusBringsItsPageForward)
{
    FRMCtaCteClientes v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    v.control<QLineEdit>("TXTCliente")->setText(QStringLiteral("0000001"));
    v.control<ComboMultiColumna>("COMCodMov")->setValor(QStringLiteral("FA"));
    v.control<ComboMultiColumna>("COMSucursal")->setValor(QStringLiteral("0001"));
    v.control<ComboMultiColumna>("COMVendedor")->setValor(QStringLiteral("007"));
    v.Continuar();
    ASSERT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
    struct Caso
    {
        QWidget *control;
        int pagina;
    };
    // No two neighbours share a page, so each step needs a change and none passes just because the
    // right page was already in front. Boxes, a grid and a button are all tried.
    const Caso casos[] = {
        {v.Control(QStringLiteral("TXTME(0)")), 2},
        {v.Control(QStringLiteral("TXTPedido")), 0},
        {v.TDBTasasML()->Vista(), 1},
        {v.Control(QStringLiteral("CMDRecalculoME")), 2},
        {v.Control(QStringLiteral("TXTReferencia")), 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.control->objectName().toStdString());
        k.control->setFocus();
        FocoDePrueba::CorroPendientes();
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.TabDatos()->currentIndex() == k.pagina; }));
    }
    // Passing through the pages runs their checks as well, and with this header none of them has
    // anything to say.
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << mensajes().toStdString();
}

TEST_P(VentanaCtaCte, TheNumbersTheLetterAndTheTotalsStayBoldOverThePreparedFace)
{
    FRMCtaCteClientes v;
    // The last label is the one for comparison: an ordinary caption that must not be bold. Without
    // it the test would also pass if the whole window were bold.
    for (const char *rotulo :
         {"LBLNumero", "LBLAplicacion", "LBLLetra", "LBLTXTML(7)", "LBLTXTME(7)", "LBLTXTML(0)"}) {
        SCOPED_TRACE(rotulo);
        auto *l = v.findChild<QLabel *>(QString::fromLatin1(rotulo));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->font().bold(), QLatin1String(rotulo) != QLatin1String("LBLTXTML(0)"));
    }
}

TEST_P(VentanaCtaCte, AmountsKeepTheDecimalsAndTheMoneyFormatOfTheirCurrency)
{
    // Local amounts get three decimals and foreign ones two, so a box or column using the other
    // currency's format would show it. They are set before the window is built.
    DatosGenerales.DecimalImporte = 3;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.000");
    DatosGenerales.FormatoImportes2 = QStringLiteral("##########,##0.00");
    FRMCtaCteClientes v;
    v.show();
    v.Procesar(QStringLiteral("N"));
    EXPECT_EQ(v.control<QLineEdit>("TXTCliente")->toolTip(),
              QStringLiteral("Haga click derecho para ver los Clientes o use el * para la "
                             "búsqueda rápida"));
    // 1.23456 is rounded to the third decimal as 1.235, and in the foreign box below to 1.23. The
    // value itself is rounded, not only its text.
    for (const char *local : {"TXTML(0)", "TXTML(11)", "TXTImporteML", "TXTSaldoML"}) {
        auto *caja = v.control<EditNumero>(local);
        caja->setValor(1.23456);
        EXPECT_DOUBLE_EQ(caja->Valor(), 1.235) << local;
    }
    auto *extranjera = v.control<EditNumero>("TXTME(0)");
    extranjera->setValor(1.23456);
    EXPECT_DOUBLE_EQ(extranjera->Valor(), 1.23);

    // The amounts are written straight into the session's lines, without passing through a box
    // that might round or format them.
    ImportesCtaCte &m = v.Sesion().importes;
    m.tasasML(0, RutinasDorsel::kTasaGravado) = RutinasGenerales::TextoNumero(1234.5);
    m.tasasME(0, RutinasDorsel::kTasaGravado) = RutinasGenerales::TextoNumero(1234.5);
    m.retenciones(0, kRetImporteML) = RutinasGenerales::TextoNumero(10);
    m.retenciones(0, kRetImporteME) = RutinasGenerales::TextoNumero(10);
    // The grid has to be refreshed first, since it was not told of the change in its lines. The
    // text is trimmed because a format may fill with blanks on the left.
    const auto mostrado = [](GrillaArreglo *g, int columna) {
        g->Refresco();
        const QAbstractItemModel *modelo = g->Vista()->model();
        return modelo->data(modelo->index(0, columna)).toString().trimmed();
    };
    EXPECT_EQ(mostrado(v.TDBTasasML(), RutinasDorsel::kTasaGravado), QStringLiteral("1.234,500"));
    EXPECT_EQ(mostrado(v.TDBTasasME(), RutinasDorsel::kTasaGravado), QStringLiteral("1.234,50"));
    EXPECT_EQ(mostrado(v.TDBRetenciones(), kRetImporteML), QStringLiteral("10,000"));
    EXPECT_EQ(mostrado(v.TDBRetenciones(), kRetImporteME), QStringLiteral("10,00"));
    DatosGenerales.FormatoImportes.clear();
    DatosGenerales.FormatoImportes2.clear();
}

// The ledger and the voucher list caption every column in Spanish, and show every amount with
// the money format of its currency, as the other grids do: 16825 as "16.825,00", never as it is
// stored.
TEST_P(VentanaCtaCte, TheListsCaptionEveryColumnAndShowAmountsInTheMoneyFormat)
{
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.FormatoImportes2 = QStringLiteral("##########,##0.00");
    cuentas();
    // Two amounts are chosen for what they show: 16825 needs both the thousands point and the
    // decimals added, and 3533.25 needs its decimal point turned into a comma.
    ejecuto(QStringLiteral("UPDATE CTACLICOMP SET TOTALML=16825,GRAVT1ML=3533.25,TOTALME=16825 "
                           "WHERE NROINTERNO='000100000001'"));
    ejecuto(QStringLiteral("UPDATE CTACLI SET TOTALML=16825,SALDOML=3533.25 WHERE "
                           "CABEZA='000100000001' AND APLICADO='000000000000'"));
    FRMCtaCteClientes v;
    v.show();
    // Both lists are read in turn, so that the two grids have a model by the time they are
    // compared.
    v.control<QCheckBox>("CHKComprobantes")->setChecked(false);
    v.ArmoLista();
    v.control<QCheckBox>("CHKComprobantes")->setChecked(true);
    ASSERT_TRUE(v.ListaCargada());
    // A caption of four or more characters, all capitals, digits or underscores, is taken for a
    // raw column name: TOTALML matches, a word in small letters does not.
    static const QRegularExpression crudo(QStringLiteral("^[A-Z][A-Z0-9_]{3,}$"));
    // Looks the number up as head or as own number, because the ledger and the voucher list
    // identify their rows differently. The first match counts, and on the ledger that is the head,
    // which comes before its receipt. A column or row not found gives an empty text, which fails
    // the comparison.
    const auto celda = [](BrowseGrid *g, const char *campo, const char *nrointerno) {
        ModeloGrilla *m = g->Modelo();
        const int columna = g->ColumnaDe(QString::fromLatin1(campo));
        for (int f = 0; m != nullptr && columna >= 0 && f < m->rowCount(); ++f)
            if (m->Valor(f, QStringLiteral("CABEZA")).toString() == QLatin1String(nrointerno) ||
                m->Valor(f, QStringLiteral("NROINTERNO")).toString() == QLatin1String(nrointerno))
                return g->TextoMostrado(f, columna).trimmed();
        return QString();
    };
    // The grid with the voucher of the current ledger row is included too. The name of the grid
    // and the caption are added to a failure, since the loop covers many columns.
    for (BrowseGrid *g : {v.Tabla(), v.TablaUnicos(), v.TablaComp()})
        for (int c = 0; c < g->CantidadColumnas(); ++c)
            EXPECT_FALSE(crudo.match(g->Columna(c).Caption).hasMatch())
                << g->objectName().toStdString() << ": " << g->Columna(c).Caption.toStdString();
    EXPECT_EQ(celda(v.TablaUnicos(), "TOTALML", "000100000001"), QStringLiteral("16.825,00"));
    EXPECT_EQ(celda(v.TablaUnicos(), "GRAVT1ML", "000100000001"), QStringLiteral("3.533,25"));
    EXPECT_EQ(celda(v.TablaUnicos(), "TOTALME", "000100000001"), QStringLiteral("16.825,00"));
    EXPECT_EQ(celda(v.Tabla(), "TOTALML", "000100000001"), QStringLiteral("16.825,00"));
    EXPECT_EQ(celda(v.Tabla(), "SALDOML", "000100000001"), QStringLiteral("3.533,25"));
    DatosGenerales.FormatoImportes.clear();
    DatosGenerales.FormatoImportes2.clear();
}

// Instantiates the window's suite apart from the session's, so each can be run alone on its
// engines.
TMOX_MOTORES_DE_PRUEBA(VentanaCtaCte);

} // namespace
