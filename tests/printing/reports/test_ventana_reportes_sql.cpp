// The SQL reports window offscreen on each engine: a report defined through its line dialog,
// listed for its owner only, and run for a period with its errors and its stop.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMCalendario.h"
#include "FRMReportesSQL.h"
#include "FRMReportesSQLComodines.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "MDIMenuPrincipal.h"
#include "MenuDePrueba.h"
#include "ModeloGrilla.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "VentanasDePrueba.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

// Runs the SQL reports window as the user ANA against a small SALDOS table. The window works in
// three tabs: 0 lists the reports, 1 edits one and 2 runs it. Line dialogs are modal, so tests
// answer them through the static hook AlAbrirLinea, which has to be set before the dialog opens.
// Messages go to dialogos, whose answers are likewise queued ahead of the click that needs them.
class VentanaReportesSQL : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        ReportesSQL::RegistroTablas();
        EstacionDePrueba::SetUp();
        // Nothing below may run when the base fixture skipped or failed, as its return does not
        // end this function.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The window lists and saves under this global user, so it is set before a test creates
        // one.
        PerfilUsuario = QStringLiteral("ANA");
        // The two rows give the results expected later: March alone adds up to 1.5, both months to
        // 3.75, and the count is 2. The wrapper is needed because a fatal failure inside a helper
        // would not stop SetUp.
        ASSERT_NO_FATAL_FAILURE(
            ejecuto(QStringLiteral("CREATE TABLE SALDOS (IMPORTE FLOAT, FECHA DATE)")));
        ASSERT_NO_FATAL_FAILURE(
            ejecuto(QStringLiteral("INSERT INTO SALDOS VALUES (1.5,'2024-03-05')")));
        ASSERT_NO_FATAL_FAILURE(
            ejecuto(QStringLiteral("INSERT INTO SALDOS VALUES (2.25,'2024-04-05')")));
        // Each test starts with a report of another user in the table, so a list that forgot to
        // filter by owner would show one row too many.
        ReportesSQL::Reporte ajeno;
        ajeno.usuario = QStringLiteral("BETO");
        ajeno.titulo = QStringLiteral("De Beto");
        ajeno.cantidad = 1;
        ajeno.lineas[0].concepto = QStringLiteral("Nada");
        ASSERT_TRUE(ReportesSQL::Grabo(ajeno));
    }
    void TearDown() override
    {
        // The hook is static and outlives the window. Left in place, it would answer the dialogs
        // of the next test.
        FRMReportesSQL::AlAbrirLinea() = {};
        PerfilUsuario.clear();
        EstacionDePrueba::TearDown();
    }
    // Every line dialog opened is filled with the next texts and accepted.
    void respondoLineas(QList<ReportesSQL::Linea> lineas)
    {
        // The lambda owns a copy of the list and takes one entry for each dialog, hence mutable.
        // The number of dialogs opened must not exceed the lines given, as takeFirst needs a list
        // that is not empty.
        FRMReportesSQL::AlAbrirLinea() = [lineas](FRMReportesSQLItems &d) mutable {
            const ReportesSQL::Linea l = lineas.takeFirst();
            d.TXTConcepto()->setText(l.concepto);
            d.TXTSQL1()->setPlainText(l.sql1);
            d.TXTSQL2()->setPlainText(l.sql2);
            // Accepting is queued so that it happens in the dialog's own event loop; called
            // directly, it would run while the dialog is still being opened.
            QMetaObject::invokeMethod(&d, &FRMReportesSQLItems::Aceptar, Qt::QueuedConnection);
        };
    }
    // ANA's report "Propio" of the lines given, saved.
    void graboPropio(const QList<ReportesSQL::Linea> &lineas)
    {
        ReportesSQL::Reporte propio;
        propio.usuario = QStringLiteral("ANA");
        propio.titulo = QStringLiteral("Propio");
        // The counter is both the next free index and the number of lines in use.
        for (const ReportesSQL::Linea &l : lineas)
            propio.lineas[std::size_t(propio.cantidad++)] = l;
        ASSERT_TRUE(ReportesSQL::Grabo(propio));
    }
    // A missing cell gives a marker text, so a check for an empty cell cannot pass because the
    // cell was never created.
    QString celda(const FRMReportesSQL &v, int fila, int columna) const
    {
        const QTableWidgetItem *i = v.Tabla2()->item(fila, columna);
        return i != nullptr ? i->text() : QStringLiteral("<sin celda>");
    }
};

TEST_P(VentanaReportesSQL, UnReporteDefinidoSeListaParaSuDuenioYCorreConSusErrores)
{
    FRMReportesSQL v;
    ASSERT_NE(v.Tabla()->Modelo(), nullptr);
    // The other user's report is already stored, yet the list is empty.
    EXPECT_EQ(v.Tabla()->Modelo()->rowCount(), 0);

    v.Nuevo();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    // The list tab is locked while a report is being edited.
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));
    v.TXTTitulo()->setText(QStringLiteral("Saldos del período"));
    // The three lines cover a working pair of statements, an unknown table beside a text starting
    // with a semicolon, and a statement that would write.
    respondoLineas(
        {{QStringLiteral("Marzo al {FH}"),
          QStringLiteral("SELECT SUM(IMPORTE) FROM SALDOS WHERE FECHA BETWEEN {FD} AND "
                         "{FH}"),
          QStringLiteral("SELECT SUM(IMPORTE) FROM SALDOS WHERE IMPORTE > 100")},
         {QStringLiteral("Con error"), QStringLiteral("SELECT NADA FROM NINGUNA"),
          QStringLiteral(";SELECT 1")},
         {QStringLiteral("Escribe"), QStringLiteral("UPDATE SALDOS SET IMPORTE=0"), {}}});
    // Each call opens one line dialog, and the hook answers it with the next of the three entries.
    for (int i = 0; i < 3; ++i)
        v.EditoLinea(true);
    EXPECT_EQ(v.Reporte().cantidad, 3);
    v.CMDAceptar()->click();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    // Only the user's own report is listed.
    ASSERT_EQ(v.Tabla()->Modelo()->rowCount(), 1);
    EXPECT_EQ(v.Tabla()->Texto(0, 2).trimmed(), QStringLiteral("Saldos del período"));

    v.Tabla()->VoyAFila(0);
    v.AbroEjecucion();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    // The second text of this line begins with a semicolon; its cell is empty here before the run
    // and is checked again afterwards.
    EXPECT_EQ(celda(v, 1, 2), QString());
    v.TXTDesdeFecha()->setValor(QDate(2024, 3, 1));
    v.TXTHastaFecha()->setValor(QDate(2024, 3, 31));
    dialogos.olvido();
    v.CMDEjecutar()->click();
    // Wildcards are replaced in the caption too, where {FH} shows the end date as day, month and
    // year.
    EXPECT_EQ(celda(v, 0, 0), QStringLiteral("Marzo al 31/03/2024"));
    // The March row, 1.5, falls within the period; the 2.25 of April does not.
    EXPECT_EQ(celda(v, 0, 1), QLocale().toString(1.5, 'f', 2));
    // A SUM over no rows is NULL in SQL, and the grid shows it as zero with two decimals.
    EXPECT_EQ(celda(v, 0, 2), QLocale().toString(0.0, 'f', 2));
    EXPECT_EQ(celda(v, 1, 1), QStringLiteral("Error"));
    // The cell itself just says "Error"; more text is placed in its tooltip.
    EXPECT_FALSE(v.Tabla2()->item(1, 1)->toolTip().isEmpty());
    EXPECT_EQ(celda(v, 1, 2), QString());
    EXPECT_EQ(celda(v, 2, 1), QStringLiteral("Error"));
    // The UPDATE line ended in error, and the table confirms that no amount was set to zero.
    EXPECT_EQ(
        CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM SALDOS WHERE IMPORTE=0")),
        0);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    // The run reaches its normal end although two of the lines failed.
    EXPECT_EQ(dialogos.mostrados().back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_TRUE(finales.isEmpty());
}

// A reversed period is refused before any statement runs, with the focus on the to date.
TEST_P(VentanaReportesSQL, UnPeriodoInvertidoNoSeEjecuta)
{
    ASSERT_NO_FATAL_FAILURE(
        graboPropio({{QStringLiteral("Días"),
                      QStringLiteral("SELECT COUNT(*) FROM SALDOS WHERE 40-{DD} > 0"),
                      {}}}));
    FRMReportesSQL v;
    v.show();
    v.Tabla()->VoyAFila(0);
    v.AbroEjecucion();
    v.TXTDesdeFecha()->setValor(QDate(2024, 3, 2));
    v.TXTHastaFecha()->setValor(QDate(2024, 3, 1));
    dialogos.olvido();
    v.CMDEjecutar()->click();
    // One dialog means the run stopped at the check, without the closing message of a finished
    // run.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    // "Ejecutar" is what the cell shows while its statement is waiting, so the statement was not
    // run.
    EXPECT_EQ(celda(v, 0, 1), QStringLiteral("Ejecutar"));
    // The focus may move through the event loop, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&v] { return v.TXTHastaFecha()->hasFocus(); }));
    // The period put right, the report runs.
    v.TXTHastaFecha()->setValor(QDate(2024, 3, 31));
    dialogos.olvido();
    v.CMDEjecutar()->click();
    // From 2 to 31 March the difference is about a month, so 40-{DD} stays above zero, the
    // condition holds for both SALDOS rows, and the count is 2.
    EXPECT_EQ(celda(v, 0, 1), QLocale().toString(2.0, 'f', 2));
}

// With limited rights, Modificar leads to the run tab, and Nuevo is answered with a message.
TEST_P(VentanaReportesSQL, UnUsuarioQueNoModificaPeroEjecutaCorreElReporte)
{
    ASSERT_NO_FATAL_FAILURE(
        graboPropio({{QStringLiteral("Uno"), QStringLiteral("SELECT COUNT(*) FROM SALDOS"), {}}}));
    // The rights of ANA are written before the window is created, so it finds them from the start.
    ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI051ANA     RP"),
                                       QStringLiteral("SNSN").leftJustified(100, u'N')));
    FRMReportesSQL v;
    v.Tabla()->VoyAFila(0);
    v.Modificar();
    // Tab 2 is the run; with full rights the same call opens the edit tab, 1.
    EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
    dialogos.olvido();
    v.Nuevo();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().titulo,
              QStringLiteral("Inhabilitación de la Operación"));
}

// A save refused for another workstation's change of the same line keeps what was typed when
// the user says No, and shows the report as it is now when he says Yes.
TEST_P(VentanaReportesSQL, UnaGrabacionRechazadaPorOtroPuestoConservaLoTipeadoOReleeElReporte)
{
    ASSERT_NO_FATAL_FAILURE(graboPropio({{QStringLiteral("Uno"), QStringLiteral("SELECT 1"), {}}}));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Both answers are tried on the same stored report, each with a new window that reads the row
    // as the previous pass left it.
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        SCOPED_TRACE(respuesta == Respuesta::Si ? "Yes" : "No");
        FRMReportesSQL v;
        v.Tabla()->VoyAFila(0);
        v.Modificar();
        ASSERT_EQ(v.TABDatos()->currentIndex(), 1);
        // The second pass needs a different text. The first already left "Suya" in the table, and
        // writing it again would change nothing, so there would be no conflict.
        const QString suya =
            respuesta == Respuesta::Si ? QStringLiteral("Suya otra vez") : QStringLiteral("Suya");
        // The other workstation writes after Modificar has read the report and before it is saved,
        // which makes this window's copy stale.
        otro.actuo([&] {
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("UPDATE REPORTESSQL SET CONCEPTO=? WHERE USUARIO='ANA'"), {suya}));
        });
        v.TXTTitulo()->setText(QStringLiteral("Tipeado"));
        dialogos.olvido();
        dialogos.respondo(respuesta);
        v.CMDAceptar()->click();
        EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
        // No keeps the typed title on screen; Yes drops it and shows the stored one.
        EXPECT_EQ(v.TXTTitulo()->text(), respuesta == Respuesta::Si ? QStringLiteral("Propio")
                                                                    : QStringLiteral("Tipeado"));
        // After No the line is still the one read at first, "Uno", and not the other
        // workstation's.
        EXPECT_EQ(v.Reporte().lineas[0].concepto,
                  respuesta == Respuesta::Si ? suya : QStringLiteral("Uno"));
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(dialogos.mostrados().front().texto.startsWith(
            QStringLiteral("Otro puesto modificó el Reporte SQL 1 del Usuario ANA ")));
        dialogos.sinRespuestas();
    }
    // The typed title never reached the table, whichever answer was given.
    EXPECT_EQ(columna(QStringLiteral("SELECT TITULO FROM REPORTESSQL WHERE USUARIO='ANA'")),
              QStringList{QStringLiteral("Propio")});
}

// "&Cancelar" pressed while the run goes: answered No the run finishes, answered Yes what was
// still to run is "Cancelado" and the run says it was stopped.
TEST_P(VentanaReportesSQL, CancelarDuranteLaEjecucion)
{
    // Two lines are needed to tell a run that goes on from one that stops.
    ASSERT_NO_FATAL_FAILURE(graboPropio(
        {{QStringLiteral("Uno"), QStringLiteral("SELECT COUNT(*) FROM SALDOS"), {}},
         {QStringLiteral("Dos"), QStringLiteral("SELECT SUM(IMPORTE) FROM SALDOS"), {}}}));
    for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
        FRMReportesSQL v;
        v.Tabla()->VoyAFila(0);
        v.AbroEjecucion();
        dialogos.olvido();
        dialogos.respondo(respuesta);
        // The click is scheduled before the run starts because the next line does not return until
        // the run is over. It is delivered when the run lets pending events through.
        QTimer::singleShot(0, v.CMDCancelar(), &QPushButton::click);
        v.CMDEjecutar()->click();
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        // The first message is the question put by the cancel button, ahead of any closing
        // message.
        EXPECT_EQ(dialogos.mostrados().front().texto,
                  QStringLiteral("Está seguro que desea cancelar el Proceso ?"));
        if (respuesta == Respuesta::Si) {
            // The cancel arrives before the first result is shown, so the first line is marked
            // too.
            EXPECT_EQ(celda(v, 0, 1), QStringLiteral("Cancelado"));
            EXPECT_EQ(celda(v, 1, 1), QStringLiteral("Cancelado"));
            EXPECT_EQ(dialogos.mostrados().back().texto, QStringLiteral("Proceso Interrumpido"));
        } else {
            // The run continued after No: 1.5 and 2.25 add up to 3.75.
            EXPECT_EQ(celda(v, 1, 1), QLocale().toString(3.75, 'f', 2));
            EXPECT_EQ(dialogos.mostrados().back().texto, QStringLiteral("Proceso Terminado"));
        }
    }
}

// The wildcard and sentence picker opens beside the line dialog and puts each entry into the box
// that last had the focus: a wildcard at the caret with one blank after it, a sentence into a
// statement only, as its caption or, with Shift, as its statement; dropping an entry on a box
// makes it the target with the caret at its end. It closes with the dialog.
TEST_P(VentanaReportesSQL, ElSelectorDeComodinesPoneCadaEntradaEnLaCajaQueTuvoElFoco)
{
    // Once the dialog shows, with its picker beside it.
    const auto pruebo = [](FRMReportesSQLItems &d) {
        // These checks run inside the open line dialog. An ASSERT that fails returns from this
        // lambda alone, so the caller still gets to close the dialog.
        FRMReportesSQLComodines *c = d.Comodines();
        QListWidget *lista = c->LSTComodines();
        EXPECT_TRUE(c->isVisible());
        ASSERT_EQ(lista->count(), 10);
        EXPECT_EQ(lista->item(0)->text(), QStringLiteral("{FD} Desde Fecha"));
        EXPECT_EQ(lista->item(9)->text(), QStringLiteral("{AH} Año Anterior Hasta"));
        // Bold type marks which of the two lists the picker is showing.
        EXPECT_TRUE(c->CMDComodines()->font().bold());
        EXPECT_FALSE(c->CMDSentencias()->font().bold());

        d.TXTConcepto()->setText(QStringLiteral("AB"));
        // The caret stands between A and B. The wildcard and its blank are five characters, so the
        // text becomes "A{DD} B" and the caret moves from 1 to 6.
        d.TXTConcepto()->setCursorPosition(1);
        c->Elijo(2, false); // "{DD} Diferencia de Días"
        EXPECT_EQ(d.TXTConcepto()->text(), QStringLiteral("A{DD} B"));
        EXPECT_EQ(d.TXTConcepto()->cursorPosition(), 6);

        // The focus event is sent by hand, so the picker's target changes without depending on
        // real window focus.
        QFocusEvent foco(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(d.TXTSQL2(), &foco);
        EXPECT_EQ(c->Destino(), d.TXTSQL2());
        d.TXTSQL2()->setPlainText(QStringLiteral("SELECT 5-"));
        // setPlainText puts the caret at the start, so it has to be moved before adding to the end
        // of the text.
        d.TXTSQL2()->moveCursor(QTextCursor::End);
        c->Elijo(3, false); // "{DM} Diferencia de Meses"
        EXPECT_EQ(d.TXTSQL2()->toPlainText(), QStringLiteral("SELECT 5-{DM} "));

        c->CMDSentencias()->click();
        EXPECT_TRUE(c->CMDSentencias()->font().bold());
        ASSERT_EQ(lista->count(), 12);
        EXPECT_EQ(lista->item(0)->text(),
                  QStringLiteral("{#001} Total Cta.Cte. Deudora Origen Local"));
        // The third entry carries number 004, so a number cannot be worked out from its position
        // in the list.
        EXPECT_EQ(lista->item(2)->text(),
                  QStringLiteral("{#004} Total Cta.Cte. Acreedora Origen Local"));
        // Unlike a wildcard, a sentence replaces the whole text of the box: nothing of "SELECT
        // 5-{DM} " is left.
        c->Elijo(0, false);
        EXPECT_EQ(d.TXTSQL2()->toPlainText(),
                  QStringLiteral("{#001} Total Cta.Cte. Deudora Origen Local"));
        // The second argument stands for Shift and puts in the SQL statement where the caption
        // went before.
        c->Elijo(0, true);
        EXPECT_TRUE(
            d.TXTSQL2()->toPlainText().startsWith(QStringLiteral("SELECT ROUND(SUM(SALDOML),")));

        QFocusEvent alConcepto(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(d.TXTConcepto(), &alConcepto);
        // The caption box does not accept sentences, so its text stays as it was.
        c->Elijo(1, false);
        EXPECT_EQ(d.TXTConcepto()->text(), QStringLiteral("A{DD} B"));

        // Back to the wildcards first: the drag carries a row number, which must refer to this
        // list.
        c->CMDComodines()->click();
        d.TXTSQL1()->setPlainText(QStringLiteral("SELECT 1"));
        // The caret is placed at the start on purpose, so the result shows that the drop itself
        // moved it to the end.
        d.TXTSQL1()->moveCursor(QTextCursor::Start);
        QMimeData datos;
        // The dragged data is the row number as text; row 1 is {FH}.
        datos.setData(FRMReportesSQLComodines::FormatoArrastre(), QByteArray::number(1));
        QDragEnterEvent entrada(QPoint(5, 5), Qt::CopyAction, &datos, Qt::LeftButton,
                                Qt::NoModifier);
        // A text box receives drags through its viewport, so both events are sent there.
        QCoreApplication::sendEvent(d.TXTSQL1()->viewport(), &entrada);
        EXPECT_TRUE(entrada.isAccepted());
        QDropEvent soltado(QPointF(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(d.TXTSQL1()->viewport(), &soltado);
        EXPECT_EQ(c->Destino(), d.TXTSQL1());
        EXPECT_EQ(d.TXTSQL1()->toPlainText(), QStringLiteral("SELECT 1{FH} "));
    };
    FRMReportesSQL::AlAbrirLinea() = [pruebo](FRMReportesSQLItems &d) {
        QMetaObject::invokeMethod(
            &d,
            [&d, pruebo] {
                // Accepting follows whatever the checks gave. Otherwise a failed ASSERT would
                // leave the modal dialog open and the test waiting forever.
                pruebo(d);
                d.Aceptar();
                EXPECT_FALSE(d.Comodines()->isVisible());
            },
            Qt::QueuedConnection);
    };
    FRMReportesSQL v;
    v.Nuevo();
    // This call returns after the dialog has been accepted, so the report can be examined on the
    // next line.
    v.EditoLinea(true);
    // The caption as built by the picker reached the report's first line.
    EXPECT_EQ(v.Reporte().lineas[0].concepto, QStringLiteral("A{DD} B"));
}

// An instantiation covers the whole suite, so the tests written after this line run as well.
TMOX_MOTORES_DE_PRUEBA(VentanaReportesSQL);

} // namespace

// The main window's record menu over the list and over the lines, each request done from it
// only where it has a report or a line to act on; the menu key as the right button.
TEST_P(VentanaReportesSQL, ElMenuDeLaListaYElDeLasLineasPidenSoloLoQueTieneSobreQueObrar)
{
    // The main window holds the menu; it takes the workstation's one instance in a run-time
    // folder of the test's own.
    QTemporaryDir ejecucion;
    // The earlier value is kept so it can be put back when the test is over.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", ejecucion.path().toLocal8Bit());
    {
        // The inner block destroys the windows before the environment variable is restored and the
        // temporary folder goes away.
        MDIMenuPrincipal principal;
        ASSERT_TRUE(principal.Cargada());
        QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
        ASSERT_NE(menu, nullptr);
        ASSERT_NO_FATAL_FAILURE(
            graboPropio({{QStringLiteral("Uno"), QStringLiteral("SELECT 1"), {}}}));
        FRMReportesSQL v;
        v.show();
        // The menu is answered once it shows.
        const auto eligo = [&](QTableView *vista, const QString &item, bool conTecla = false) {
            QStringList vistos;
            // Looks every 10 ms until the menu is visible, because it opens inside the click sent
            // below. The locals it captures by reference stay valid, as the click returns once the
            // menu has closed.
            std::function<void()> respondo = [&] {
                if (!menu->isVisible()) {
                    QTimer::singleShot(10, menu, respondo);
                    return;
                }
                // Collects the visible texts in menu order and marks a disabled item with "(no)",
                // so one comparison covers presence, order and state.
                for (QAction *a : menu->actions())
                    if (a->isVisible() && !a->isSeparator())
                        vistos << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)"));
                // Triggering a disabled action does nothing in Qt, which the last check of this
                // test relies on.
                for (QAction *a : menu->actions())
                    if (a->text() == item)
                        a->trigger();
                // Closing the menu is what lets the blocked click or key press return.
                menu->close();
            };
            QTimer::singleShot(0, menu, respondo);
            // The same menu must open from the menu key and from a right click on the current row.
            if (conTecla)
                QTest::keyClick(vista, Qt::Key_Menu);
            else
                QTest::mouseClick(vista->viewport(), Qt::RightButton, {},
                                  vista->visualRect(vista->currentIndex()).center());
            return vistos;
        };
        QTableView *lista = v.Tabla()->Vista();
        QTableView *lineas = v.Tabla1()->Vista();
        v.Tabla()->VoyAFila(0);
        EXPECT_EQ(eligo(lista, QStringLiteral("Ejecutar")),
                  (QStringList{"Nuevo", "Eliminar", "Modificar", "Copiar", "Ejecutar"}));
        EXPECT_EQ(v.TABDatos()->currentIndex(), 2);
        v.Cancelar();
        // The menu is as the other windows find it.
        EXPECT_EQ(menu->actions().size(), 6);
        EXPECT_TRUE(menu->actions().at(4)->isVisible());

        eligo(lista, QStringLiteral("Copiar"), true);
        ASSERT_EQ(v.TABDatos()->currentIndex(), 1);
        // A copy has no number until it is saved, while its title comes from the original.
        EXPECT_TRUE(v.TXTNumero()->text().isEmpty());
        EXPECT_EQ(v.TXTTitulo()->text(), QStringLiteral("Propio"));
        // A line with a statement is modified, not added to; an empty one is added after the
        // last line in use.
        v.Tabla1()->setFilaActual(0);
        // Two dialogs will open, in this order: Modificar takes "Dos" and Nuevo takes "Tres".
        respondoLineas({{QStringLiteral("Dos"), QStringLiteral("SELECT 2"), {}},
                        {QStringLiteral("Tres"), QStringLiteral("SELECT 3"), {}}});
        EXPECT_EQ(eligo(lineas, QStringLiteral("Modificar")),
                  (QStringList{"Nuevo(no)", "Eliminar", "Modificar"}));
        EXPECT_EQ(v.Reporte().lineas[0].concepto, QStringLiteral("Dos"));
        // Row 5 lies beyond the last line in use. The new line goes to index 1, right after the
        // existing one, so no gap is left.
        v.Tabla1()->setFilaActual(5);
        EXPECT_EQ(eligo(lineas, QStringLiteral("Nuevo"), true),
                  (QStringList{"Nuevo", "Eliminar(no)", "Modificar(no)"}));
        EXPECT_EQ(v.Reporte().cantidad, 2);
        EXPECT_EQ(v.Reporte().lineas[1].concepto, QStringLiteral("Tres"));
        EXPECT_EQ(v.Tabla1()->Texto(1, 1), QStringLiteral("SELECT 3"));
        // Cancelling drops the copy, so the stored report is again the single one to choose.
        v.Cancelar();

        // A double click on the report modifies it.
        v.Tabla()->VoyAFila(0);
        // The signal is emitted directly in place of two timed clicks.
        lista->doubleClicked(lista->currentIndex());
        EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
        EXPECT_EQ(v.TXTNumero()->text(), QStringLiteral("1"));
        v.Cancelar();

        dialogos.respondo(Respuesta::Si);
        eligo(lista, QStringLiteral("Eliminar"));
        // The other user's report still exists but does not count in this list.
        EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
        // With no report, only a new one.
        EXPECT_EQ(
            eligo(lista, QStringLiteral("Ejecutar")),
            (QStringList{"Nuevo", "Eliminar(no)", "Modificar(no)", "Copiar(no)", "Ejecutar(no)"}));
        // Ejecutar was chosen while disabled, so the window stays on the list.
        EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
    }
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// With Shift the right button opens the grid toolkit's menu, whose layout each grid keeps under
// its own name and shows again in the next window.
TEST_P(VentanaReportesSQL, ConShiftLaListaYLasLineasGuardanSuDisenoBajoSuNombre)
{
    {
        // The first window lives in its own block, so the widths read later come from the saved
        // layout and not from a window still open.
        FRMReportesSQL v;
        v.show();
        ASSERT_NO_FATAL_FAILURE(GuardoAnchoDesdeSuMenu(
            *v.Tabla(), 2, 4320, QStringLiteral("REPORTES SQL"), dialogos, Qt::ShiftModifier));
        // The lines grid is in the edit tab, which Nuevo brings to the front. Its width and name
        // differ from the list's, so a mix-up between the two layouts would show.
        v.Nuevo();
        ASSERT_NO_FATAL_FAILURE(GuardoAnchoDesdeSuMenu(*v.Tabla1(), 1, 5430,
                                                       QStringLiteral("REPORTES SQL ITEMS"),
                                                       dialogos, Qt::ShiftModifier));
    }
    // A new window must take up both layouts as soon as it is created.
    FRMReportesSQL v;
    EXPECT_EQ(v.Tabla()->Columna(2).Width, 4320);
    EXPECT_EQ(v.Tabla1()->Columna(1).Width, 5430);
}

// The run's dates start as the data-entry period, which a double click puts back, the calendar
// on the right button; an impossible date is told when left, except towards "&Cancelar".
TEST_P(VentanaReportesSQL, LasFechasDeLaEjecucionVuelvenAlPeriodoDeIngresoYRechazanUnaInvalida)
{
    // The period is global, so it is kept here and restored at the end for the tests that follow.
    const PeriodoArea antes = DatosGenerales.PeriodoClientes;
    // Set before the window is created, since its date fields are checked right after
    // construction.
    DatosGenerales.PeriodoClientes.IngresoDesde = QDate(2024, 1, 1);
    DatosGenerales.PeriodoClientes.IngresoHasta = QDate(2024, 6, 30);
    ASSERT_NO_FATAL_FAILURE(graboPropio({{QStringLiteral("Uno"), QStringLiteral("SELECT 1"), {}}}));
    {
        FRMReportesSQL v;
        // The focus checks below mean nothing unless the window is active.
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        EditFecha *desde = v.TXTDesdeFecha();
        EditFecha *hasta = v.TXTHastaFecha();
        EXPECT_EQ(desde->Valor(), QDate(2024, 1, 1));
        EXPECT_EQ(hasta->Valor(), QDate(2024, 6, 30));
        v.Tabla()->VoyAFila(0);
        v.AbroEjecucion();
        // Both dates are moved away from the period first, so the double click has something to
        // put back.
        desde->setValor(QDate(2024, 3, 1));
        hasta->setValor(QDate(2024, 3, 31));
        desde->setFocus();
        QTest::mouseDClick(desde, Qt::LeftButton);
        EXPECT_EQ(desde->Valor(), QDate(2024, 1, 1));
        EXPECT_NE(QApplication::focusWidget(), desde) << "and on to the next control";
        hasta->setFocus();
        QTest::mouseDClick(hasta, Qt::LeftButton);
        EXPECT_EQ(hasta->Valor(), QDate(2024, 6, 30));

        // The answer to the calendar is prepared before the press that opens it, as the date is
        // expected to be in place when the press returns.
        alMostrarse<FRMCalendario>([](FRMCalendario *c) {
            c->Calendar1()->setSelectedDate(QDate(2024, 2, 9));
            c->CMDAceptar()->click();
        });
        QTest::mousePress(desde, Qt::RightButton);
        EXPECT_EQ(desde->Valor(), QDate(2024, 2, 9));

        // The calendar took the activation, so the window is made active again before testing the
        // focus.
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        dialogos.olvido();
        hasta->setFocus();
        // February has no day 31. The text is accepted while the field has the focus and is
        // checked when the focus moves on.
        hasta->setText(QStringLiteral("31/02/2024"));
        v.CMDEjecutar()->setFocus();
        // Pending events are run so that the message and the return of the focus have happened
        // before they are checked.
        FocoDePrueba::CorroPendientes();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
        EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Exclamacion);
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Reportes SQL"));
        EXPECT_EQ(QApplication::focusWidget(), hasta);
        dialogos.olvido();
        // The impossible date is still in the field; leaving it towards the cancel button shows no
        // message, so the user can always get out.
        v.CMDCancelar()->setFocus();
        FocoDePrueba::CorroPendientes();
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
    }
    DatosGenerales.PeriodoClientes = antes;
}
