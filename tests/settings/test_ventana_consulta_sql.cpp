// The SQL console offscreen on each engine: what it runs and refuses, the changing statements'
// total, the history kept between openings, the user's rights and the structure tab.

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMConsultaSQL.h"
#include "GrillaArreglo.h"
#include "MDIMenuPrincipal.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"
#include "Registro.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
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

// Each test opens the console window on the engine given as parameter, types statements into it,
// clicks its buttons, and then reads the result in the grid, in the messages recorded by dialogos,
// or in the TABLAS rows themselves. The rows SIW1, SIW2 and SIW3, with FUNCION 'a', are the common
// starting point from which the expected counts are worked out. PerfilUsuario and ConexionGestion
// are globals shared with the window, so a test that needs a user sets the profile before it
// builds the window. Clicks run synchronously, so answers to questions are prepared before the
// click and results are read straight after it.
class VentanaConsultaSQL : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal assertion in the base SetUp returns only from that function, so
        // without this check the rows below would be inserted with no database ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // An ASSERT that fails inside the helper leaves only the helper; the wrapper turns it into
        // a fatal failure here, and the test body then does not run on incomplete rows.
        for (const char *clave : {"SIW1", "SIW2", "SIW3"})
            ASSERT_NO_FATAL_FAILURE(filaTablas(QLatin1String(clave), QStringLiteral("a")));
    }
    void TearDown() override
    {
        // The profile is a global that outlives the test, and a name left in it would reach the
        // windows of the next one.
        PerfilUsuario.clear();
        EstacionDePrueba::TearDown();
    }

    // Returns -1 while the grid has no model, which keeps "no query has filled it" apart from 0, a
    // query that ran and found nothing.
    int filasDeLaGrilla(const FRMConsultaSQL &v) const
    {
        return v.Tabla()->Modelo() != nullptr ? v.Tabla()->Modelo()->rowCount() : -1;
    }
    // Goes through the button as a user would. QPushButton's click() does nothing when the button
    // is disabled, so a refusal by disabling would leave grid and messages as they were.
    void ejecuto(FRMConsultaSQL &v, const QString &texto)
    {
        v.TXTSQL()->setPlainText(texto);
        v.CMDEjecutar()->click();
    }
};

TEST_P(VentanaConsultaSQL, ConsultasQueCorrenYQueSeRechazan)
{
    FRMConsultaSQL v;
    ejecuto(v, QStringLiteral("  select CLAVE from TABLAS where CLAVE like 'SIW%' "));
    // The surrounding blanks are gone from the box after running, and the lower case "select" was
    // accepted and kept as typed.
    EXPECT_EQ(v.TXTSQL()->toPlainText(),
              QStringLiteral("select CLAVE from TABLAS where CLAVE like 'SIW%'"));
    EXPECT_EQ(filasDeLaGrilla(v), 3);

    // The first statement is a query but starts with WITH; the second starts with SELECT and has
    // UPDATE only inside a quoted literal, yet it is refused all the same.
    const std::pair<const char *, const char *> rechazadas[] = {
        {"WITH X AS (SELECT 1 AS A) SELECT A FROM X",
         "La sentencia de consulta de SQL debe comenzar con SELECT"},
        {"SELECT CLAVE FROM TABLAS WHERE FUNCION='UPDATE TABLAS'", "Sentencia errónea !!!."}};
    for (const auto &[texto, mensaje] : rechazadas) {
        // Emptying the record on each pass lets the count of 1 below stand for this statement
        // alone.
        dialogos.olvido();
        ejecuto(v, QString::fromUtf8(texto));
        // Fatal on purpose: front() on an empty list would be undefined behaviour.
        ASSERT_EQ(dialogos.mostrados().size(), 1) << texto;
        EXPECT_EQ(dialogos.mostrados().front().texto, QString::fromUtf8(mensaje));
        EXPECT_EQ(dialogos.mostrados().front().titulo, QStringLiteral("Consultas SQL"));
    }
    // A query the engine refuses is told and the console goes on, the marker cleared.
    dialogos.olvido();
    // This one starts with SELECT, so it passes the console's own checks and the failure comes
    // from the engine, under the title "Abrir Recordset".
    ejecuto(v, QStringLiteral("SELECT NADA FROM NINGUNA"));
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Abrir Recordset")));
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_TRUE(ModoOperacion.isEmpty());
    // A good query after the failed one shows that the connection still works. On PostgreSQL an
    // error within an open transaction makes later statements fail until it is rolled back, so a
    // transaction left open would show up here.
    ejecuto(v, QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SIW1'"));
    EXPECT_EQ(filasDeLaGrilla(v), 1);
}

TEST_P(VentanaConsultaSQL, DosCambiosConfirmadosDicenLosRegistrosAfectados)
{
    FRMConsultaSQL v;
    // The confirmation is asked inside the click, so its answer has to be in place beforehand.
    dialogos.respondo(Respuesta::Si);
    // The semicolon inside 'x;y' belongs to the value, while the one before the line break
    // separates the two statements. The first changes one row and the second two, which gives the
    // total of 3 expected below.
    ejecuto(v, QStringLiteral("@@UPDATE TABLAS SET FUNCION='x;y' WHERE CLAVE='SIW1';\n"
                              "@@UPDATE TABLAS SET FUNCION='z' WHERE CLAVE IN ('SIW2','SIW3')"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    // The total is the last message, after the confirmation, hence back() rather than front().
    EXPECT_EQ(dialogos.mostrados().back().texto,
              QStringLiteral("Proceso Terminado.\n\nRegistros afectados = 3"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SIW1")), QStringLiteral("x;y"));
    // Answered No, nothing runs.
    dialogos.olvido();
    dialogos.respondo(Respuesta::No);
    // With no WHERE this would change the whole table. The single message is the question itself,
    // with no total after it, and SIW1 keeps the value from the first part.
    ejecuto(v, QStringLiteral("@@UPDATE TABLAS SET FUNCION='w'"));
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(funcionTablas(QStringLiteral("SIW1")), QStringLiteral("x;y"));
}

// A statement that uses the period's wildcards does not run on a reversed period; one that does
// not use them runs whatever the dates.
TEST_P(VentanaConsultaSQL, ConComodinesUnPeriodoInvertidoNoSeEjecuta)
{
    FRMConsultaSQL v;
    // The focus check further down needs a window that is shown; a hidden one cannot take keyboard
    // focus.
    v.show();
    v.TXTDesdeFecha()->setValor(QDate(2024, 3, 2));
    v.TXTHastaFecha()->setValor(QDate(2024, 3, 1));
    dialogos.olvido();
    // The wildcard is written in lower case here and in upper case in the change below, and both
    // are held to the period check.
    ejecuto(v, QStringLiteral("SELECT CLAVE FROM TABLAS WHERE 5-{dd} > 5"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    // Still -1, not 0: no query has reached the grid in this window.
    EXPECT_EQ(filasDeLaGrilla(v), -1);
    // Focus may arrive through queued events, so the check runs the event loop until it does or
    // the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&v] { return v.TXTHastaFecha()->hasFocus(); }));
    // A change is refused before its question.
    dialogos.olvido();
    ejecuto(v, QStringLiteral("@@UPDATE TABLAS SET FUNCION='b' WHERE CLAVE='SIW1' AND 5-{DD}>0"));
    // One message only, the one about the dates: the confirmation was never put, and the row keeps
    // the 'a' from SetUp.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    EXPECT_EQ(funcionTablas(QStringLiteral("SIW1")), QStringLiteral("a"));
    // The dates are still reversed, but this text has no wildcard, so it runs and finds the three
    // rows.
    ejecuto(v, QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE LIKE 'SIW%'"));
    EXPECT_EQ(filasDeLaGrilla(v), 3);
}

TEST_P(VentanaConsultaSQL, ElHistorialVuelveAlAbrirYSinCambios)
{
    // The profile is part of the registry path read below, "ANA\Consultas Sql", so it must be set
    // before the first window opens.
    PerfilUsuario = QStringLiteral("ANA");
    {
        // The inner scope destroys the first window before the second opens, so what the second
        // shows was read back from storage.
        FRMConsultaSQL v;
        v.TXTSQL()->setPlainText(QStringLiteral("SELECT 1 AS UNO"));
        v.CMDGuardar()->click();
        // The same statement in another case takes no new slot: the first save fills slot 0, this
        // one adds nothing, and the DELETE saved next lands in slot 1.
        v.TXTSQL()->setPlainText(QStringLiteral("select 1 as uno"));
        v.CMDGuardar()->click();
        v.TXTSQL()->setPlainText(QStringLiteral("@@DELETE FROM TABLAS"));
        v.CMDGuardar()->click();
        EXPECT_EQ(v.UltimasSQL()->Texto(1, 1), QStringLiteral("@@DELETE FROM TABLAS"));
        v.close();
    }
    // The window was closed with a changing statement in its box, and no such text is kept as the
    // last one.
    EXPECT_TRUE(
        Registry::LeoRegistro(QStringLiteral("ANA\\Consultas Sql"), QStringLiteral("Ultima"))
            .isEmpty());
    FRMConsultaSQL otra;
    EXPECT_EQ(otra.UltimasSQL()->Texto(0, 1), QStringLiteral("SELECT 1 AS UNO"));
    // The DELETE was visible in slot 1 during its own session but does not come back: only the
    // query survives the reopening, in its first spelling.
    EXPECT_TRUE(otra.UltimasSQL()->Texto(1, 1).isEmpty());
    otra.CargoDeHistorial(0);
    EXPECT_EQ(otra.TXTSQL()->toPlainText(), QStringLiteral("SELECT 1 AS UNO"));
    EXPECT_EQ(otra.TABDatos()->currentIndex(), 0);
}

// The right button (or the menu key) on the history offers the record menu as "Ejecutar" and
// "Eliminar", only on a statement: "Ejecutar" runs it into the grid, "Eliminar" empties its slot.
TEST_P(VentanaConsultaSQL, ElMenuDelHistorialEjecutaOEliminaLaSentencia)
{
    // The main window holds the menu; it takes the workstation's one instance in a run-time
    // folder of the test's own.
    QTemporaryDir ejecucion;
    // The variable belongs to the whole process, so its value is kept and put back at the end.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", ejecucion.path().toLocal8Bit());
    {
        // The block ends the life of both windows before the variable is restored and the
        // temporary folder is removed.
        MDIMenuPrincipal principal;
        ASSERT_TRUE(principal.Cargada());
        QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpABM"));
        ASSERT_NE(menu, nullptr);
        FRMConsultaSQL v;
        v.show();
        v.TXTSQL()->setPlainText(
            QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE LIKE 'SIW%'"));
        v.CMDGuardar()->click();
        v.TXTSQL()->setPlainText(QStringLiteral("SELECT 2 AS DOS"));
        v.CMDGuardar()->click();
        // With the box empty, the text found there after "Ejecutar" can only have come from the
        // history.
        v.TXTSQL()->clear();
        QTableView *vista = v.UltimasSQL()->Vista();
        // The menu is answered once it shows.
        const auto eligo = [&](const QString &item, bool conTecla = false) {
            QStringList vistos;
            // The answer is scheduled before the click because the menu is expected to run its own
            // event loop within it; respondo then fires while the click is still in progress and
            // its captured locals are alive. It captures itself by reference so that it can try
            // again every 10 ms until the menu shows.
            std::function<void()> respondo = [&] {
                if (!menu->isVisible()) {
                    QTimer::singleShot(10, menu, respondo);
                    return;
                }
                // The items are noted before one is triggered, since the chosen action may alter
                // them. A disabled item is marked, for example "Eliminar(no)".
                for (QAction *a : menu->actions())
                    if (a->isVisible() && !a->isSeparator())
                        vistos << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)"));
                for (QAction *a : menu->actions())
                    if (a->text() == item)
                        a->trigger();
                // Triggering an action from code does not close its menu, and the click would not
                // return while the menu stays open.
                menu->close();
            };
            QTimer::singleShot(0, menu, respondo);
            // Keys go to the view itself, but mouse events belong to its viewport. The click lands
            // on the centre of the current cell, so the clicked row and the current one agree.
            if (conTecla)
                QTest::keyClick(vista, Qt::Key_Menu);
            else
                QTest::mouseClick(vista->viewport(), Qt::RightButton, {},
                                  vista->visualRect(vista->currentIndex()).center());
            return vistos;
        };
        v.TABDatos()->setCurrentIndex(1);
        v.UltimasSQL()->setFilaActual(0);
        EXPECT_EQ(eligo(QStringLiteral("Ejecutar")), (QStringList{"Ejecutar", "Eliminar"}));
        EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
        EXPECT_EQ(v.TXTSQL()->toPlainText(),
                  QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE LIKE 'SIW%'"));
        EXPECT_EQ(filasDeLaGrilla(v), 3);

        v.TABDatos()->setCurrentIndex(1);
        v.UltimasSQL()->setFilaActual(1);
        // Any question from "Eliminar" comes up while eligo is running, so the answer is given
        // first.
        dialogos.respondo(Respuesta::Si);
        eligo(QStringLiteral("Eliminar"), true);
        // The slot is emptied both in the stored history and in the grid, and the current row
        // stays on it for the next check.
        EXPECT_TRUE(v.Historial().Sentencia(1).isEmpty());
        EXPECT_TRUE(v.UltimasSQL()->Texto(1, 1).isEmpty());
        // On an empty slot nothing can be chosen.
        EXPECT_EQ(eligo(QStringLiteral("Ejecutar")), (QStringList{"Ejecutar(no)", "Eliminar(no)"}));
        EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
        // The menu is as the other windows find it.
        EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Nuevo"));
        EXPECT_TRUE(menu->actions().at(4)->isVisible());
    }
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// The date boxes: a double click puts today's date back and moves on.
TEST_P(VentanaConsultaSQL, UnDobleClicEnUnaFechaPoneLaDeHoy)
{
    FRMConsultaSQL v;
    v.show();
    for (EditFecha *f : {v.TXTDesdeFecha(), v.TXTHastaFecha()}) {
        // A past date makes the later comparison meaningful, as today's could otherwise have been
        // there from the start.
        f->setValor(QDate(2020, 1, 1));
        f->setFocus();
        QTest::mouseDClick(f, Qt::LeftButton);
        EXPECT_EQ(f->Valor(), QDate::currentDate());
    }
}

TEST_P(VentanaConsultaSQL, LosDerechosDelUsuarioYLaVersionesFueraDelPrograma)
{
    PerfilUsuario = QStringLiteral("ANA");
    // In the key the user name takes eight places, ANA plus five blanks, before CQ. The value has
    // S in its first and seventh places and N in the others up to 100. The row must exist before
    // the window is built.
    ASSERT_NO_FATAL_FAILURE(filaTablas(QStringLiteral("SI051ANA     CQ"),
                                       QStringLiteral("SNNNNNS").leftJustified(100, u'N')));
    FRMConsultaSQL v;
    // This user cannot edit the text yet may still run what the box holds, and of the two tabs
    // checked only tab 3 is open.
    EXPECT_TRUE(v.TXTSQL()->isReadOnly());
    EXPECT_TRUE(v.CMDEjecutar()->isEnabled());
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(3));
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(4));
    // The test program is not the program itself: no version is offered.
    EXPECT_EQ(v.LSTCampos()->count(), 0);
    EXPECT_FALSE(v.CMDAgregar()->isEnabled());
}

// The row of the grid whose column holds the text; -1 when none.
int filaDe(const Grilla &g, const QString &texto, int columna = 0)
{
    // Texts are compared trimmed, so padding does not hide a match, but case counts. The first
    // matching row wins.
    for (int f = 0; f < g.CantidadFilas(); ++f)
        if (g.Texto(f, columna).trimmed() == texto)
            return f;
    return -1;
}

TEST_P(VentanaConsultaSQL, LaEstructuraArmaSentencias)
{
    FRMConsultaSQL v;
    const int tablas = filaDe(*v.TBLTablas(), QStringLiteral("TABLAS"));
    ASSERT_GE(tablas, 0);
    // Making a table current is what fills the column and index grids, so it comes before either
    // is read.
    v.TBLTablas()->setFilaActual(tablas);
    ASSERT_GE(filaDe(*v.TBLCampos(), QStringLiteral("CLAVE")), 0);
    EXPECT_GE(filaDe(*v.TBLIndices(), QStringLiteral("CLAVE"), 1), 0);
    v.ArmarSQL(QStringLiteral("C"));
    EXPECT_EQ(v.TXTSQL()->toPlainText(), QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM TABLAS"));
    QItemSelectionModel *seleccion = v.TBLCampos()->Vista()->selectionModel();
    // "B" builds from the selected rows, so leftovers from the earlier steps would add columns to
    // the statement.
    seleccion->clearSelection();
    // FUNCION is picked before CLAVE, and the expected statement names them in that same order.
    for (const char *c : {"FUNCION", "CLAVE"})
        seleccion->select(
            v.TBLCampos()->Vista()->model()->index(filaDe(*v.TBLCampos(), QLatin1String(c)), 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    v.ArmarSQL(QStringLiteral("B"));
    EXPECT_EQ(v.TXTSQL()->toPlainText(),
              QStringLiteral("SELECT TABLAS.FUNCION,TABLAS.CLAVE FROM TABLAS"));
    EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
}

// The right button on the tables or the columns offers the main window's grid menu as the
// statements it builds, each only where it has what to build on; a typed letter moves to the next
// name that starts with it; the columns show the description a column keeps, its only tip.
TEST_P(VentanaConsultaSQL, LosMenusDeLaEstructuraYLasDescripcionesDeLasColumnas)
{
    // SQLite has no COMMENT ON, so only PostgreSQL gets a description. It is written before the
    // window opens and reads the structure.
    if (GetParam() == MotorDePrueba::Postgres)
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("COMMENT ON COLUMN TABLAS.FUNCION IS 'Registro de la familia'")));
    QTemporaryDir ejecucion;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", ejecucion.path().toLocal8Bit());
    {
        MDIMenuPrincipal principal;
        ASSERT_TRUE(principal.Cargada());
        QMenu *menu = principal.MenuContextual(QStringLiteral("PopUpGrilla"));
        ASSERT_NE(menu, nullptr);
        FRMConsultaSQL v;
        v.show();
        v.TABDatos()->setCurrentIndex(2);
        // Works like the helper of the history test, with the view as a parameter because two
        // grids share this one menu.
        const auto eligo = [&](QTableView *vista, const QString &item) {
            QStringList vistos;
            std::function<void()> respondo = [&] {
                if (!menu->isVisible()) {
                    QTimer::singleShot(10, menu, respondo);
                    return;
                }
                for (QAction *a : menu->actions())
                    if (a->isVisible() && !a->isSeparator())
                        vistos << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(no)"));
                for (QAction *a : menu->actions())
                    if (a->text() == item)
                        a->trigger();
                menu->close();
            };
            QTimer::singleShot(0, menu, respondo);
            QTest::mouseClick(vista->viewport(), Qt::RightButton, {},
                              vista->visualRect(vista->currentIndex()).center());
            return vistos;
        };
        QTableView *tablas = v.TBLTablas()->Vista();
        QTableView *campos = v.TBLCampos()->Vista();
        v.TBLTablas()->setFilaActual(filaDe(*v.TBLTablas(), QStringLiteral("TABLAS")));
        // On the tables grid the item for selected columns is not offered at all, rather than
        // shown disabled.
        EXPECT_EQ(
            eligo(tablas, QStringLiteral("Armar SQL para contar registros")),
            (QStringList{"Armar SQL para todas las columnas", "Armar SQL para contar registros"}));
        EXPECT_EQ(v.TXTSQL()->toPlainText(),
                  QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM TABLAS"));
        EXPECT_EQ(v.TABDatos()->currentIndex(), 0);
        // The menu is as the other windows find it.
        EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("&Ordenar"));
        EXPECT_TRUE(menu->actions().at(12)->isVisible());

        // Building a statement switched to tab 0, so the structure tab has to be brought back
        // before its grids can be clicked.
        v.TABDatos()->setCurrentIndex(2);
        const int funcion = filaDe(*v.TBLCampos(), QStringLiteral("FUNCION"));
        ASSERT_GE(funcion, 0);
        v.TBLCampos()->setFilaActual(funcion);
        // The current row and the selection are separate things in Qt; the item tested next works
        // on the selection, so the row is selected explicitly.
        campos->selectionModel()->select(campos->model()->index(funcion, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EXPECT_EQ(eligo(campos, QStringLiteral("Armar SQL para las columnas seleccionadas")),
                  (QStringList{"Armar SQL para todas las columnas",
                               "Armar SQL para las columnas seleccionadas"}));
        EXPECT_EQ(v.TXTSQL()->toPlainText(), QStringLiteral("SELECT TABLAS.FUNCION FROM TABLAS"));

        const QString descripcion = GetParam() == MotorDePrueba::Postgres
                                        ? QStringLiteral("Registro de la familia")
                                        : QString();
        // Column 3 holds the description and repeats it as its tip; on SQLite both are empty. The
        // name in column 0 gives no tip whatsoever, an invalid value rather than an empty text.
        EXPECT_EQ(v.TBLCampos()->Texto(funcion, 3), descripcion);
        const QAbstractItemModel *modelo = campos->model();
        EXPECT_EQ(modelo->data(modelo->index(funcion, 3), Qt::ToolTipRole).toString(), descripcion);
        EXPECT_FALSE(modelo->data(modelo->index(funcion, 0), Qt::ToolTipRole).isValid());

        // A typed letter: the next table whose name starts with it.
        v.TABDatos()->setCurrentIndex(2);
        // Starting from row 0 gives the search a known origin; the check asks only for a name
        // beginning with T, not for a particular table.
        v.TBLTablas()->setFilaActual(0);
        QTest::keyClick(tablas, Qt::Key_T);
        EXPECT_TRUE(v.TBLTablas()->Texto(v.TBLTablas()->FilaActual(), 0).startsWith(u'T'));
    }
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// TEST_P cases need their suite instantiated with parameters before they can run; GetParam() gives
// the engine of the current run.
TMOX_MOTORES_DE_PRUEBA(VentanaConsultaSQL);

} // namespace
