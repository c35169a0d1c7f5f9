// The requisitions window offscreen, on each engine: a new requisition numbered at "Ac&eptar",
// its items entered through the item dialog, saved and approved through the window; the
// cancel of a new one, an approved one opened for changes, the filters, and the item dialog's
// refusals.

#include "AvisosDeEventos.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "EmpresaAuditada.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMArtREQCarga.h"
#include "FRMCalendario.h"
#include "FRMRequerimientos.h"
#include "FilasDeFormato.h"
#include "FilasDePrueba.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ImpresorasEstacion.h"
#include "MDIMenuPrincipal.h"
#include "ModificacionesTextos.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "ProgramaFalso.h"
#include "Registro.h"
#include "TablasCombos.h"
#include "TextoComentario.h"
#include "TextoDePdf.h"
#include "Ventanas.h"
#include "VentanasCompras.h"
#include "VentanasDePrueba.h"
#include "VentanasImpuestos.h"
#include "VentanasInterfaz.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Dialogos::Respuesta;
using Requerimientos::kArticulo;
using Requerimientos::kItem;
using Requerimientos::kPropia1;

// Works the requisitions window and its item dialog, partly by mouse, keys and focus and partly by
// calling their methods, and checks the rows stored, the dialogs recorded and the events raised.
// SetUp copies the global settings, sets a stock period of 2026 and loads a small company that the
// tests share; TearDown puts the settings back. Dialogs hold up the call that opens them, so
// answers and handlers must be queued before that call. Some tests go straight to the item checks
// without a window, and the last one covers plain text functions with no database.
class VentanaRequerimientos : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy is taken before the first change to the settings. If SetUp returned earlier it
        // stays empty, and TearDown then restores nothing.
        m_datos.emplace(DatosGenerales);
        PerfilUsuario = QStringLiteral("JEFE");
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 12, 31);
        DatosGenerales.DecimalPrecios = DatosGenerales.DecimalImporte = 2;
        // The handler holds a pointer to this fixture, so TearDown has to take it out before the
        // fixture is destroyed.
        AvisosDeEventos::Instalo(
            [this](const QString &codigo, const QString &) { avisos << codigo; });
        filaTablas(QStringLiteral("SI781D01"), QStringLiteral("Compras"));
        filaTablas(QStringLiteral("SI751S01"), QStringLiteral("Sector uno"));
        filaTablas(QStringLiteral("SI011UN"), funcionTablas({{1, "Unidad"}, {21, "       1"}}));
        // The buyers as their window stores them: the general mark in FUNCION and in ALFA02.
        for (const auto &[clave, nombre, general] :
             {std::tuple{"SI811GEN", "General", "S"}, std::tuple{"SI811PAR", "Particular", "N"}})
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02) VALUES "
                                   "('%1','%2','%3','%4')")
                        .arg(QLatin1String(clave), funcionTablas({{1, nombre}, {31, general}}),
                             QLatin1String(nombre), QLatin1String(general)));
        // Accounts of the company's tables: one that takes a cost centre, one that does not.
        DatosGenerales.ImpProv = QStringLiteral("T");
        filaTablas(QStringLiteral("SI4311100"), funcionTablas({{1, "Caja"}, {31, "N"}}));
        // This relation is what lets JEFE see department D01; the filters test counts on D02
        // having none.
        ejecuto(QStringLiteral("INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES "
                               "('JEFE','D01','S01')"));
        // An approver of type A with no amount and no notices. The tests that approve or withdraw
        // act as this user, since the profile is JEFE too.
        ejecuto(QStringLiteral("INSERT INTO APROBADORES (USUARIO,NOMBRE,MONTO,CONDICION,TIPOAPROB,"
                               "AVISOS) VALUES ('JEFE','Jefe',0,'N','A','N')"));
        // A1 has a single measure and a PRULTCPAML of 0, and its item is saved at 12.5, the
        // PRECIOREP. A2 below has a double measure and is saved at 3, its PRULTCPAML, and not at
        // 9.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PRESCOMPRA,DOBLEMED,"
                               "PRECIOREP,PRULTCPAML) VALUES ('A1','Tornillo','UN','N',12.5,0)"));
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PRESCOMPRA,DOBLEMED,"
                               "PRECIOREP,PRULTCPAML) VALUES ('A2','Tuerca','UN','S',9,3)"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000042',"
                               "'Proveedor SA')"));
    }
    void TearDown() override
    {
        // Runs first, while the list the handler writes to still exists.
        AvisosDeEventos::Instalo({});
        PerfilUsuario.clear();
        if (m_datos)
            DatosGenerales = *m_datos;
        EmpresaAuditada::TearDown();
    }
    // The window is closed and destroyed when the caller's pointer goes out of scope. It is only
    // waited for until exposed; tests that depend on focus must also activate it.
    std::unique_ptr<FRMRequerimientos> abro()
    {
        auto v = std::make_unique<FRMRequerimientos>();
        v->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        return v;
    }
    // A name that is not found is recorded as a failure and returned as null, since a function
    // with a return value cannot use ASSERT.
    template <class T> static T *control(QWidget &ventana, const char *nombre)
    {
        auto *c = ventana.findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // The item dialog, when it shows, takes the article and its packages and accepts.
    static void itemAlMostrarse(const char *articulo, double bultos)
    {
        // Call it before the step that opens the dialog. The handler runs after this function has
        // returned, so it captures by value, and the article text must still exist by then, as a
        // literal does. The article is read explicitly because setting the text from code is not
        // the same as a user leaving the field. Buyer GEN is the general one, accepted for
        // articles with no relation to it.
        alMostrarse<FRMArtREQCarga>([articulo, bultos](FRMArtREQCarga *d) {
            control<QLineEdit>(*d, "TXTArticulo")->setText(QLatin1String(articulo));
            d->LeoArticulo();
            control<EditNumero>(*d, "TXTBultos")->setValor(bultos);
            control<ComboMultiColumna>(*d, "COMComprador")->setValor(QStringLiteral("GEN"));
            d->Acepto();
            // A refused item must not leave the test waiting on the dialog.
            if (d->isVisible())
                d->reject();
        });
    }
    // A new requisition is dated by the system's clock: the stock period, and with it the
    // browse's bounds, takes today in.
    static void periodoConHoy()
    {
        // Only widens the period: with a clock at 2027-02-03 the end moves from 2026-12-31 to that
        // day and the start stays at 2026-01-01. Call it before the window is opened; TearDown
        // undoes it with the other settings.
        PeriodoArea &periodo = DatosGenerales.PeriodoStock;
        periodo.IngresoDesde = std::min(periodo.IngresoDesde, QDate::currentDate());
        periodo.IngresoHasta = std::max(periodo.IngresoHasta, QDate::currentDate());
    }
    // The state is a piece of SQL with three values, for REQAPROB2, USRAPROB1 and USRAPROB2 in
    // that order: "'S','JEFE',NULL" needs a second approval and has the first. One item of article
    // A1 goes with the header.
    void requerimiento(const char *numero, const char *estado, const char *emision = "2026-03-01")
    {
        ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,FECEMISION,REQAPROB2,"
                               "USRAPROB1,USRAPROB2) VALUES ('D01','%1','%2',%3)")
                    .arg(QLatin1String(numero), QLatin1String(emision), QLatin1String(estado)));
        ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,CANTIDAD,"
                               "BULTOS,PRECIO,SECTOR,COMPRADOR) VALUES ('D01','%1','01','A1',1,1,"
                               "2,'S01','GEN')")
                    .arg(QLatin1String(numero)));
    }
    // The requisition numbers in the order the browse shows them, taken from its column 1 without
    // padding, so that it serves to check filters and sorting alike.
    QStringList listados(FRMRequerimientos &v)
    {
        auto *tabla = control<BrowseGrid>(v, "Tabla");
        QStringList numeros;
        for (int f = 0; f < tabla->CantidadFilas(); ++f)
            numeros << tabla->Texto(f, 1).trimmed();
        return numeros;
    }

    // The word struct is needed because the global variable DatosGenerales hides the type of the
    // same name.
    std::optional<struct DatosGenerales> m_datos;
    // Codes of the events raised during the test, in order, added by the handler installed in
    // SetUp.
    QStringList avisos;
};

// Follows one requisition from the empty form to its first approval. The order is that of the
// window: the header is accepted and numbered first, items are added to it next, the save stores
// them and raises the event, and approval is done from the browse.
TEST_P(VentanaRequerimientos, ANewRequisitionIsNumberedEnteredSavedAndApprovedThroughTheWindow)
{
    periodoConHoy();
    auto v = abro();
    v->Procesar(QStringLiteral("N"));
    ASSERT_TRUE(control<QWidget>(*v, "Panel_1")->isVisible());
    v->AceptoCabecera();
    EXPECT_EQ(control<QLabel>(*v, "LBLNumero")->text(), QStringLiteral("00000001"));
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM REQCABEZA")),
              QStringList{QStringLiteral("00000001")})
        << "the header is stored at Ac&eptar";
    itemAlMostrarse("A1", 2);
    v->AgregoItem();
    itemAlMostrarse("A2", 5);
    v->AgregoItem();
    EXPECT_EQ(v->Sesion().items(1, kItem), QStringLiteral("02"));
    // Neither the header already stored nor the items entered raise an event; that waits for the
    // save.
    EXPECT_TRUE(avisos.isEmpty());
    v->Grabo();
    // Packages and units come out equal for both articles, though only the packages were typed: 2
    // and 2, then 5 and 5.
    EXPECT_EQ(filas(QStringLiteral("SELECT ITEM, ARTICULO, BULTOS, CANTIDAD, PRECIO, SECTOR, "
                                   "COMPRADOR FROM REQITEMS ORDER BY ITEM")),
              (QStringList{QStringLiteral("01|A1|2|2|12.5|S01|GEN"),
                           QStringLiteral("02|A2|5|5|3|S01|GEN")}));
    // One event for the requisition as a whole, though it has two items.
    EXPECT_EQ(avisos, QStringList{QStringLiteral("2070301")});
    EXPECT_TRUE(v->Sesion().items(0, kItem).isEmpty()) << "ready for the next requisition";

    // Back to the browse, the requisition listed and approved at the first level.
    v->Cancelo();
    // After a save, cancelling just returns to the browse. The requisition must still be there for
    // the query that follows.
    ASSERT_TRUE(control<QWidget>(*v, "Panel_0")->isVisible());
    v->Consulto();
    ASSERT_EQ(listados(*v), QStringList{QStringLiteral("00000001")});
    // The approval asks for confirmation inside Procesar, so the Yes is queued beforehand.
    dialogos.respondo(Respuesta::Si);
    v->Procesar(QStringLiteral("6"));
    dialogos.sinRespuestas();
    EXPECT_EQ(columna(QStringLiteral("SELECT USRAPROB1 FROM REQCABEZA")),
              QStringList{QStringLiteral("JEFE")});
}

// The entry grid writes an item's packages and units with the decimals the company keeps for
// them, as the list of items does.
TEST_P(VentanaRequerimientos, TheEntryGridWritesPackagesAndUnitsWithTheCompanysDecimals)
{
    // Different decimals for packages and units, set before the window is built, so that a column
    // using the wrong setting is noticed.
    DatosGenerales.DecimalBultos = 1;
    DatosGenerales.DecimalCantidades = 2;
    auto v = abro();
    v->Procesar(QStringLiteral("N"));
    v->AceptoCabecera();
    // The value has thousands and a single decimal: 1234.5 must show as "1.234,5" with one decimal
    // and as "1.234,50" with two.
    itemAlMostrarse("A1", 1234.5);
    v->AgregoItem();
    auto *entrada = control<GrillaArreglo>(*v, "TBLElementos");
    EXPECT_EQ(entrada->TextoMostrado(0, kBultos).trimmed(), QStringLiteral("1.234,5"));
    EXPECT_EQ(entrada->TextoMostrado(0, kCantidad).trimmed(), QStringLiteral("1.234,50"));
}

// The row the window shows was approved or rejected by this user; meanwhile another workstation
// moved the requisition: the disapproval and the withdrawal of the rejection dispatched from
// that stale row check it again and leave it as the other left it.
TEST_P(VentanaRequerimientos, AnActionFromAStaleRowLeavesTheRequisitionAsAnotherLeftIt)
{
    // For each case: the option's code, the state when the list is read, the state written by the
    // other workstation, and what must be left. The last joins USRAPROB1 and USRRECHAZO with a
    // dash for null, so "OTRO-" is approved by OTRO and not rejected.
    const struct
    {
        const char *codigo, *visto, *meanwhile, *queda;
    } casos[] = {
        {"7", "USRAPROB1='JEFE',USRRECHAZO=NULL", "USRAPROB1='OTRO',USRRECHAZO=NULL", "OTRO-"},
        {"12", "USRAPROB1=NULL,USRRECHAZO='JEFE'", "USRAPROB1=NULL,USRRECHAZO='OTRO'", "-OTRO"},
    };
    requerimiento("00000005", "'S',NULL,NULL");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        // Needs no WHERE because the test has a single requisition. Setting both columns also
        // wipes what the previous case left.
        ejecuto(QStringLiteral("UPDATE REQCABEZA SET ") + QLatin1String(c.visto));
        auto v = abro();
        v->Consulto();
        // Comes after the query on purpose: the window goes on showing JEFE in the row while the
        // table already says OTRO.
        ejecuto(QStringLiteral("UPDATE REQCABEZA SET ") + QLatin1String(c.meanwhile));
        dialogos.respondo(Respuesta::Si);
        dialogos.respondo(Respuesta::Si);
        v->Procesar(QLatin1String(c.codigo));
        dialogos.sinRespuestas();
        EXPECT_EQ(columna(QStringLiteral("SELECT COALESCE(USRAPROB1,'-')||COALESCE(USRRECHAZO,"
                                         "'-') FROM REQCABEZA")),
                  QStringList{QLatin1String(c.queda)});
    }
}

// Until it is saved, a new requisition is a header already in the table, so cancelling has to
// delete it and not merely clear the form.
TEST_P(VentanaRequerimientos, CancellingANewRequisitionAfterItsHeaderRemovesIt)
{
    auto v = abro();
    v->Procesar(QStringLiteral("N"));
    v->AceptoCabecera();
    // Makes sure there was something to remove; otherwise the count of zero below would prove
    // nothing.
    ASSERT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM REQCABEZA")),
              QStringList{QStringLiteral("1")});
    v->Cancelo();
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM REQCABEZA")),
              QStringList{QStringLiteral("0")});
    EXPECT_TRUE(control<QLabel>(*v, "LBLNumero")->text().isEmpty());
    // The header panel must be open again, or the next requisition could not be entered.
    EXPECT_TRUE(control<QWidget>(*v, "PNLCabeza")->isEnabled());
}

// Through the window, installation ZAPU proposes a new item the internal order note of the row
// above and keeps it in its own column.
TEST_P(VentanaRequerimientos, ANewItemTakesTheInternalOrderNoteOfTheRowAbove)
{
    // Set before the window is built; TearDown restores it with the other settings.
    DatosGenerales.NMOD = QStringLiteral("ZAPU");
    auto v = abro();
    v->Procesar(QStringLiteral("N"));
    v->AceptoCabecera();
    // The note is typed after the article is read, and the accepted item becomes the row above for
    // the second dialog.
    alMostrarse<FRMArtREQCarga>([](FRMArtREQCarga *d) {
        control<QLineEdit>(*d, "TXTArticulo")->setText(QStringLiteral("A1"));
        d->LeoArticulo();
        control<QLineEdit>(*d, "TXTNPI")->setText(QStringLiteral("NP-7"));
        control<ComboMultiColumna>(*d, "COMComprador")->setValor(QStringLiteral("GEN"));
        d->Acepto();
    });
    v->AgregoItem();
    QString propuesto;
    // The second dialog is only looked at: the note it proposes is copied and the item rejected.
    // Capturing by reference is fine because the dialog opens and closes within AgregoItem.
    alMostrarse<FRMArtREQCarga>([&propuesto](FRMArtREQCarga *d) {
        propuesto = control<QLineEdit>(*d, "TXTNPI")->text();
        d->reject();
    });
    v->AgregoItem();
    EXPECT_EQ(propuesto, QStringLiteral("NP-7"));
    EXPECT_EQ(v->Sesion().items(0, kPropia1), QStringLiteral("NP-7"));
}

// Installation SULD: an item's extra description lines go with it. The article's are taken when
// it is entered, the installation's form edits them, they are kept in its table under the
// requisition and the item, shown again to the item's dialog and deleted with the item.
TEST_P(VentanaRequerimientos, EnSuldLasLineasDelItemVanConElYSeBorranConEl)
{
    // The installation is kept in two places. TearDown restores the first from its copy, while the
    // guard below has to clear the second.
    DatosGenerales.NMOD = Gestion().NMOD = QStringLiteral("SULD");
    // Article codes of one level of two characters, so that "A1" is read as typed.
    DatosGenerales.EstructuraArticulos = QStringLiteral("12");
    // The form registered below writes to a local list of this test, so it must be withdrawn
    // however the test ends.
    const auto repongo = qScopeGuard([] {
        Ventanas::Retiro(QStringLiteral("MODItemSuld"));
        Gestion().NMOD.clear();
    });
    ejecuto(QStringLiteral("INSERT INTO DESCRIP (ARTICULO,ITEM,DESCRIPCION) VALUES ('A1','01',"
                           "'Acero inoxidable')"));
    QStringList vistos;
    // Plays the installation's form: once the dialog is running it notes the first two shared
    // lines, writes the second one and accepts. The timer is tied to the dialog, so it does not
    // fire if the dialog is gone.
    Ventanas::Registro(QStringLiteral("MODItemSuld"), [&vistos](QWidget *padre) {
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, [&vistos, d] {
            vistos << LineasTexto[0] + u'/' + LineasTexto[1];
            LineasTexto[1] = QStringLiteral("Rosca fina");
            d->accept();
        });
        return d;
    });
    const auto textos = [] {
        return filas(QStringLiteral("SELECT TIPO, PROVEEDOR, ITEM, TEXTO01, TEXTO02 FROM SULD"));
    };
    auto v = abro();
    v->Procesar(QStringLiteral("N"));
    v->AceptoCabecera();
    itemAlMostrarse("A1", 2);
    v->AgregoItem();
    // The form opened with the article's own line already in place and nothing in the second,
    // hence the text ending in a slash.
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Acero inoxidable/")});
    const QString departamento = v->Sesion().cabeza.Departamento().trimmed();
    // The rows kept for a requisition have type R and carry the department in the PROVEEDOR
    // column.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("R|") + departamento +
                                    QStringLiteral("|01|Acero inoxidable|Rosca fina")});

    // The item is accepted again with its article unchanged, so the lines the form gets this time
    // must be those kept and not a fresh copy of the article's.
    alMostrarse<FRMArtREQCarga>([](FRMArtREQCarga *d) {
        control<ComboMultiColumna>(*d, "COMComprador")->setValor(QStringLiteral("GEN"));
        d->Acepto();
        if (d->isVisible())
            d->reject();
    });
    v->EditoFila(0);
    // value(1) gives an empty string if the form was not opened a second time, so that case fails
    // the comparison and does not read past the list.
    EXPECT_EQ(vistos.value(1), QStringLiteral("Acero inoxidable/Rosca fina"))
        << "the lines kept come back to the item's dialog";

    // The deletion asks first, and the Yes has to be queued before the call.
    dialogos.respondo(Respuesta::Si);
    v->EliminoFila(0);
    EXPECT_TRUE(textos().isEmpty());
}

// The entry grid's own menu by the right button: "Nuevo" on a row without item adds one as
// Insert does, "Modificar" and "Eliminar" only on a row with an item, acting as Enter and Delete.
TEST_P(VentanaRequerimientos, TheEntryGridsMenuOffersWhatItsRowAllows)
{
    MDIMenuPrincipal principal;
    auto v = abro();
    v->Procesar(QStringLiteral("N"));
    v->AceptoCabecera();
    auto *grilla = control<GrillaArreglo>(*v, "TBLElementos");
    // Answers the next menu with the code given and notes the captions it showed.
    QStringList vistos;
    // Call it before the click, which does not return while the menu is open; the timer fires
    // inside the menu's own loop. The captions are noted before an option is triggered. The final
    // close matters when no visible option has the code given: the menu would otherwise stay open
    // and hold the test.
    const auto respondo = [&vistos](const QString &codigo) {
        QTimer::singleShot(0, [&vistos, codigo] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            vistos.clear();
            for (QAction *a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    vistos << a->text();
            for (QAction *a : menu->actions())
                if (a->isVisible() && a->data().toString() == codigo)
                    a->trigger();
            menu->close();
        });
    };
    grilla->setFilaActual(0);
    // Queued as well, because "Nuevo" opens the item dialog from within the menu's answer.
    itemAlMostrarse("A1", 2);
    respondo(QStringLiteral("N"));
    QTest::mouseClick(grilla->Vista()->viewport(), Qt::RightButton);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Nuevo")});
    ASSERT_EQ(v->Sesion().items(0, kItem), QStringLiteral("01"));

    grilla->setFilaActual(0);
    // Same row, now with an item: the dialog is given A2, and the row must show that article in
    // place of A1 and not gain a second item.
    itemAlMostrarse("A2", 4);
    respondo(QStringLiteral("M"));
    QTest::mouseClick(grilla->Vista()->viewport(), Qt::RightButton);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Eliminar"), QStringLiteral("Modificar")}));
    EXPECT_EQ(v->Sesion().items(0, kArticulo), QStringLiteral("A2"));

    grilla->setFilaActual(0);
    // The confirmation of the deletion comes out of the menu's option, so its Yes is queued along
    // with the menu's answer.
    dialogos.respondo(Respuesta::Si);
    respondo(QStringLiteral("E"));
    QTest::mouseClick(grilla->Vista()->viewport(), Qt::RightButton);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Desea eliminar el Item 01 ?"));
    EXPECT_TRUE(v->Sesion().items(0, kItem).isEmpty());
}

// A bound of the list that is no date is told with the information icon and takes the default
// date back; the issue date is told with the warning icon and stays as typed, except when the
// entry is being cancelled; the right button opens the calendar and a double click puts today.
TEST_P(VentanaRequerimientos, TheWindowsDatesAreToldWithTheirIconAndOpenTheCalendar)
{
    auto v = abro();
    // Focus changes reach the widgets only in the active window, and the date checks here hang on
    // losing the focus.
    ASSERT_TRUE(FocoDePrueba::Activa(*v));
    auto *desde = control<EditFecha>(*v, "TXTDesde");
    desde->setFocus();
    // February has no day 31. The text is complete but is no date, and it is moving on to the
    // other bound that sets off the check.
    desde->setText(QStringLiteral("31/02/2026"));
    control<QWidget>(*v, "TXTHasta")->setFocus();
    FocoDePrueba::CorroPendientes();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Fecha inválida"));
    EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Informacion);
    // The default is the start of the stock period set in SetUp, not the text typed nor an empty
    // date.
    EXPECT_EQ(desde->Valor(), QDate(2026, 1, 1));
    // The focus had gone to the other bound and must be back on the field at fault.
    EXPECT_EQ(v->focusWidget(), desde);

    v->Procesar(QStringLiteral("N"));
    auto *emision = control<EditFecha>(*v, "TXTFechaEmision");
    QTest::mouseDClick(emision, Qt::LeftButton);
    EXPECT_EQ(emision->Valor(), QDate::currentDate());
    bool calendario = false;
    alMostrarse<FRMCalendario>([&calendario](FRMCalendario *c) {
        calendario = true;
        c->Calendar1()->setSelectedDate(QDate(2026, 7, 9));
        c->CMDAceptar()->click();
    });
    // A press without release is enough to open the calendar, and the call returns once the
    // handler has accepted it.
    QTest::mousePress(emision, Qt::RightButton);
    EXPECT_TRUE(calendario);
    EXPECT_EQ(emision->Valor(), QDate(2026, 7, 9));
    // The same bad date is left towards two places: another field, where the warning is due, and
    // the cancel button, where it would only be in the way.
    for (const char *destino : {"TXTObservaciones", "CMDCancelar2"}) {
        SCOPED_TRACE(destino);
        ASSERT_TRUE(FocoDePrueba::Activa(*v));
        // Forgets the dialogs of the previous turn, so that both counts below refer to this one.
        dialogos.olvido();
        emision->setFocus();
        emision->setText(QStringLiteral("30/02/2026"));
        control<QWidget>(*v, destino)->setFocus();
        FocoDePrueba::CorroPendientes();
        // Compared as text, because two char pointers would be compared by address.
        if (QLatin1String(destino) == QLatin1String("CMDCancelar2")) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Exclamacion);
        // Unlike the list's bound, the issue date keeps the text typed for the user to correct.
        EXPECT_EQ(emision->text(), QStringLiteral("30/02/2026"));
    }
}

// A saved new requisition prints its copy row to the PDF named after it, with the comment asked
// once; "Reimprimir" prints it again without asking whether to, and a change asks first.
TEST_P(VentanaRequerimientos, ASaveAndAReprintPrintTheRequisition)
{
    QTemporaryDir dir;
    // Points the registry at a file in the temporary folder. This comes before the printers are
    // defined, so that their entries are written there and not in the user's own.
    qputenv("TMOX_REGISTRO", dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
    EmpresaActual = QStringLiteral("Ferreteria");
    DirectorioEmpresaActual = base->carpeta();
    const QString carpeta = dir.filePath(QStringLiteral("pdf")) + QLatin1Char('/');
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("PDF Compras"), carpeta);
    // The copy row on the PDF printer "2" or the direct printer "1", whose port the test reads.
    ImpresorasDePrueba::DefinoMatricial();
    const QString puerto = dir.filePath(QStringLiteral("puerto"));
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"), {});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"), puerto);
    // Replaces the copy row with one that prints on the printer given. The old row is deleted
    // first because the key is the same; only the value at position 72 differs between calls.
    const auto copia = [this](const char *impresora) {
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI141RQ11'"));
        filaTablas(QStringLiteral("SI141RQ11"), FilaCodificada({{1, QStringLiteral("ORIGINAL")},
                                                                {19, QStringLiteral("20")},
                                                                {23, QStringLiteral("1")},
                                                                {24, QStringLiteral("Q")},
                                                                {25, QStringLiteral("0")},
                                                                {72, QLatin1String(impresora)}}));
    };
    copia("2");
    filaTablas(QStringLiteral("SI641QC001"), CampoDeFormato(u'1', 1, "A01", 3));
    filaTablas(QStringLiteral("SI641QI001"), CampoDeFormato(u'1', 1, "A02", 12));
    filaTablas(QStringLiteral("SI641QP001"), CampoDeFormato(u'1', 1, "A07", 12));

    periodoConHoy();
    auto v = abro();
    int comentarios = 0;
    // Takes the place of the comment question: it counts how often it is asked and answers through
    // the shared text, so no dialog opens.
    v->PidoComentario = [&comentarios] {
        ++comentarios;
        TextoComentario[0] = QStringLiteral("Para hoy");
    };
    v->Procesar(QStringLiteral("N"));
    v->AceptoCabecera();
    itemAlMostrarse("A1", 2);
    v->AgregoItem();
    dialogos.respondo(Respuesta::Si);
    v->Grabo();
    EXPECT_EQ(comentarios, 1);
    // The name is made of RQ, the department D01, a dash and the number, which is 00000001 as it
    // is the first one.
    const QString pdf = carpeta + QStringLiteral("RQD01-00000001.pdf");
    // On failure the message lists what the folder does hold, which tells a wrong name from
    // nothing printed.
    ASSERT_TRUE(QFile::exists(pdf)) << QDir(carpeta).entryList().join(u' ').toStdString();
    const QString texto = TextoDePdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Tornillo")) &&
                texto.contains(QStringLiteral("Para hoy")))
        << texto.toStdString();

    v->Cancelo();
    v->Consulto();
    // Changes the printer after the first printing, so the reprint must read the copy row again to
    // find the port.
    copia("1");
    dialogos.olvido();
    dialogos.respondo(Respuesta::Si);
    {
        // The reading end has to be open before the printing starts, and it is closed with the
        // block.
        ExtremoDelPuerto extremo(puerto);
        v->Procesar(QStringLiteral("C"));
        EXPECT_TRUE(LineasDelPuerto(extremo.recibido()).join(u'\n').contains(u"Tornillo"));
    }
    EXPECT_EQ(comentarios, 2);
    // Asking for the reprint from the browse is already the decision, so the question must not
    // appear there.
    EXPECT_FALSE(dialogos.textos().contains(QStringLiteral("Desea Reimprimir el Comprobante ?.")));
    EXPECT_TRUE(control<QWidget>(*v, "Panel_0")->isVisible()) << "back to the browse";

    // The change is saved without editing a field; the No has to be waiting, since the question
    // comes out of the save.
    dialogos.respondo(Respuesta::No);
    v->Procesar(QStringLiteral("M"));
    v->Grabo();
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Desea Reimprimir el Comprobante ?.")));
    EXPECT_EQ(comentarios, 2) << "declined: nothing printed";

    // These are not part of the settings TearDown restores, so the test undoes them itself.
    qunsetenv("TMOX_REGISTRO");
    EmpresaActual.clear();
    DirectorioEmpresaActual.clear();
}

TEST_P(VentanaRequerimientos, AnApprovedRequisitionChangesItsHeaderButTakesOrLosesNoItem)
{
    // REQAPROB2 is N, so JEFE's single approval is enough for the requisition to count as
    // approved.
    requerimiento("00000005", "'N','JEFE',NULL");
    auto v = abro();
    v->Consulto();
    v->Procesar(QStringLiteral("M"));
    ASSERT_TRUE(control<QWidget>(*v, "Panel_1")->isVisible());
    EXPECT_EQ(v->Sesion().items(0, kArticulo), QStringLiteral("A1"));
    // No handler is queued for the item dialog, because it must not open at all.
    v->AgregoItem();
    EXPECT_TRUE(v->Sesion().items(1, kItem).isEmpty()) << "no item added";
    dialogos.olvido();
    v->EliminoFila(0);
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no question: nothing can be deleted";
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM REQITEMS")),
              QStringList{QStringLiteral("1")});
    control<QPlainTextEdit>(*v, "TXTObservaciones")->setPlainText(QStringLiteral("urgente"));
    v->Grabo();
    EXPECT_EQ(columna(QStringLiteral("SELECT OBSER FROM REQCABEZA")),
              QStringList{QStringLiteral("urgente")});
    // Saving the header must not take the approval away.
    EXPECT_EQ(columna(QStringLiteral("SELECT USRAPROB1 FROM REQCABEZA")),
              QStringList{QStringLiteral("JEFE")});
}

TEST_P(VentanaRequerimientos, TheFiltersShowTheRequisitionsOfEachApprovalStateAndDepartment)
{
    // The first three need a second approval and have none, one and both; the fourth needs only
    // the first and has it. The ninth is dated 2025, before the stock period starts, and so is
    // missing from the lists expected below.
    requerimiento("00000001", "'S',NULL,NULL");
    requerimiento("00000002", "'S','JEFE',NULL");
    requerimiento("00000003", "'S','JEFE','JEFE'");
    requerimiento("00000004", "'N','JEFE',NULL");
    requerimiento("00000009", "'S',NULL,NULL", "2025-03-01");
    // A department the user has no relation with, and one whose code holds an apostrophe.
    ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,FECEMISION,REQAPROB2) "
                           "VALUES ('D02','00000007','2026-03-01','S')"));
    ejecuto(QStringLiteral("INSERT INTO REQCABEZA (DEPARTAMENTO,NUMERO,FECEMISION,REQAPROB2) "
                           "VALUES ('D''X','00000008','2026-03-01','S')"));
    // Position in the condition list and the numbers it must show. Number 4 appears in 1 and in 2:
    // it has its first approval and needs no other. Number 3 is not in 1, since it has both, and 4
    // in turn gathers those still waiting for an approval.
    const struct
    {
        int condicion;
        QStringList numeros;
    } casos[] = {
        {0, {"00000001", "00000002", "00000003", "00000004"}},
        {1, {"00000002", "00000004"}},
        {2, {"00000003", "00000004"}},
        {3, {"00000001"}},
        {4, {"00000001", "00000002"}},
    };
    auto v = abro();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.condicion);
        control<ComboMultiColumna>(*v, "COMCondicion")->setCurrentIndex(c.condicion);
        v->Consulto();
        EXPECT_EQ(listados(*v), c.numeros);
    }
    control<ComboMultiColumna>(*v, "COMCondicion")->setCurrentIndex(0);

    // The apostrophe is doubled only for SQL; the department stored is D'X. With the relation
    // added, its requisition must be listed, which needs the window's own query to write the code
    // properly too.
    ejecuto(QStringLiteral("INSERT INTO RUDITEMS (USUARIO,DEPARTAMENTO,SECTOR) VALUES "
                           "('JEFE','D''X','S01')"));
    filaTablas(QStringLiteral("SI781D'X"), QStringLiteral("Comillas"));
    auto conComilla = abro();
    conComilla->Consulto();
    EXPECT_TRUE(listados(*conComilla).contains(QStringLiteral("00000008")));

    // A user with no department must get an empty list and not one without the department filter.
    PerfilUsuario = QStringLiteral("NADIE");
    auto sinDepartamento = abro();
    sinDepartamento->Consulto();
    EXPECT_TRUE(listados(*sinDepartamento).isEmpty());
}

// Delete from the browse panel: with the items grid focused the selected item goes, else the
// whole requisition, each after Yes; an approved requisition gives either up with its message,
// also one approved on another workstation after the list was read (checked again in the
// deletion's transaction, nothing deleted); one deleted elsewhere is told by its class.
TEST_P(VentanaRequerimientos, DeletingFromTheListsTakesAnItemOrTheRequisitionUnlessApproved)
{
    // One deletion: which grid has the focus, the approval state when listed, the statement run
    // after the list is read, whether the confirmation is asked, the message expected and the rows
    // left in both tables.
    struct Caso
    {
        bool items;
        const char *estado, *meanwhile;
        bool pregunta;
        const char *mensaje;
        const char *queda; // headers|items
    };
    const char *const aprobada = "UPDATE REQCABEZA SET USRAPROB1='OTRO'";
    // When the list already shows the approval, the refusal comes without a question. When it came
    // later, the question is asked and the refusal follows it. The last case finds the header gone
    // before asking; its two items remain because that statement only deletes the header.
    const Caso casos[] = {
        {true, "'S',NULL,NULL", "", true, "", "1|1"},
        {false, "'S',NULL,NULL", "", true, "", "0|0"},
        {true, "'S','JEFE',NULL", "", false,
         "No se puede eliminar un Item de un Requerimiento Aprobado.", "1|2"},
        {false, "'S','JEFE','JEFE'", "", false, "No se puede eliminar un Requerimiento Aprobado.",
         "1|2"},
        {true, "'S',NULL,NULL", aprobada, true,
         "No se puede eliminar un Item de un Requerimiento Aprobado.", "1|2"},
        {false, "'S',NULL,NULL", aprobada, true, "No se puede eliminar un Requerimiento Aprobado.",
         "1|2"},
        {false, "'S',NULL,NULL", "DELETE FROM REQCABEZA", false,
         "Requerimiento 00000005 Inexistente.", "0|2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.items ? "items " : "header ") + c.estado + " " + c.meanwhile);
        ejecuto(QStringLiteral("DELETE FROM REQITEMS"));
        ejecuto(QStringLiteral("DELETE FROM REQCABEZA"));
        requerimiento("00000005", c.estado);
        // A second item tells the two deletions apart: taking one item leaves "1|1", taking the
        // requisition leaves "0|0".
        ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,CANTIDAD,"
                               "BULTOS,PRECIO,SECTOR,COMPRADOR) VALUES ('D01','00000005','02',"
                               "'A1',1,1,2,'S01','GEN')"));
        auto v = abro();
        v->Consulto();
        auto *items = control<BrowseGrid>(*v, "Tabla2");
        ASSERT_EQ(items->CantidadFilas(), 2);
        QWidget *foco = c.items ? items->Vista() : control<BrowseGrid>(*v, "Tabla")->Vista();
        // The focus event is sent by hand to the grid's view, so the window learns which list was
        // used last without depending on real activation.
        QFocusEvent entra(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(foco, &entra);
        items->Vista()->selectRow(0);
        // Has to come after the query and the selection, so that the window acts on what it read
        // earlier.
        if (*c.meanwhile)
            ejecuto(QLatin1String(c.meanwhile));
        dialogos.olvido();
        if (c.pregunta)
            dialogos.respondo(Respuesta::Si);
        v->Procesar(QStringLiteral("E"));
        dialogos.sinRespuestas();
        const QStringList dichos = dialogos.textos();
        // The question and the message count one each: an approval made meanwhile gives two
        // dialogs, a plain deletion just the question.
        EXPECT_EQ(dichos.size(), (c.pregunta ? 1 : 0) + (*c.mensaje ? 1 : 0))
            << dichos.join(u'|').toStdString();
        if (*c.mensaje)
            EXPECT_EQ(dichos.value(dichos.size() - 1), QString::fromUtf8(c.mensaje));
        EXPECT_EQ(columna(QStringLiteral("SELECT (SELECT COUNT(*) FROM REQCABEZA)||'|'||"
                                         "(SELECT COUNT(*) FROM REQITEMS)")),
                  QStringList{QLatin1String(c.queda)});
        // One audit row for the whole requisition: operation E, the key made of D01 and 00000005,
        // and the header's table. The items deleted with it add none.
        if (!c.items && *c.mensaje == 0)
            EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION||CLAVE||TABLA FROM AUDITA WHERE "
                                             "MENU='RQ'")),
                      QStringList{QStringLiteral("ED0100000005REQCABEZA")});
        // Leaves the audit empty, so the next case reads only what it wrote.
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
    }
}

// Ctrl on the headers grid makes its next column sort descending, that one only.
TEST_P(VentanaRequerimientos, CtrlOnTheHeadersSortsTheNextColumnDescendingOnce)
{
    // Stored out of order, so neither the ascending nor the descending list can come from the
    // order of insertion.
    for (const char *numero : {"00000001", "00000003", "00000002"})
        requerimiento(numero, "'S',NULL,NULL");
    auto v = abro();
    v->Consulto();
    auto &g = *control<BrowseGrid>(*v, "Tabla");
    constexpr int kNumero = 1;
    // Does what grouping by a column does: adds the number as an ascending column and raises the
    // signal the window sorts on. The column is passed as ascending both times, so the difference
    // between the results comes from the Ctrl key.
    const auto ordeno = [&g] {
        bool cancelo = false;
        g.AgregoAgrupada(kNumero, false);
        Q_EMIT g.ColumnaAgrupada(kNumero, cancelo);
    };
    // The key is pressed and released before the sort, so the window has to remember it until the
    // next column.
    QTest::keyClick(g.Vista(), Qt::Key_Control, Qt::ControlModifier);
    ordeno();
    EXPECT_EQ(listados(*v), (QStringList{QStringLiteral("00000003"), QStringLiteral("00000002"),
                                         QStringLiteral("00000001")}));
    ordeno();
    EXPECT_EQ(listados(*v), (QStringList{QStringLiteral("00000001"), QStringLiteral("00000002"),
                                         QStringLiteral("00000003")}));
}

// "Ac&eptar" with no department chosen stores no header and takes no number.
TEST_P(VentanaRequerimientos, AHeaderWithoutItsDepartmentIsRefused)
{
    auto v = abro();
    v->Procesar(QStringLiteral("N"));
    auto *departamento = control<ComboMultiColumna>(*v, "COMSector");
    // Leaves the combo with no choice, whatever department it proposed on opening.
    departamento->setCurrentIndex(-1);
    dialogos.olvido();
    v->AceptoCabecera();
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Departamento Inexistente")});
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM REQCABEZA")),
              QStringList{QStringLiteral("0")});
    EXPECT_TRUE(control<QLabel>(*v, "LBLNumero")->text().isEmpty());
    // The focus goes to the missing field and the panel stays open, so the user can choose and
    // accept again.
    EXPECT_EQ(v->focusWidget(), departamento);
    EXPECT_TRUE(control<QWidget>(*v, "PNLCabeza")->isEnabled());
}

// The item dialog's refusals, each with the field it leaves the focus on and its message when
// it has one.
TEST_P(VentanaRequerimientos, TheItemDialogRefusesABadItemWithTheFocusOnItsField)
{
    // Each case starts from a good item and spoils one thing. An empty message means that only the
    // field is checked.
    const struct
    {
        const char *nombre;
        std::function<void(ItemCompra &)> cambio;
        const char *foco;
        const char *mensaje;
    } casos[] = {
        {"blank article", [](ItemCompra &i) { i.articulo.clear(); }, "TXTArticulo", ""},
        {"double measure with units and no packages",
         [](ItemCompra &i) {
             // A2 has a double measure, so its units do not follow from the packages and 5 units
             // with 0 packages contradict each other.
             i.articulo = QStringLiteral("A2");
             i.cantidad = 5;
             i.bultos = 0;
         },
         "TXTBultos", ""},
        {"four description lines", [](ItemCompra &i) { i.desAdic = QStringLiteral("a\nb\nc\nd"); },
         "TXTDescripcion", ""},
        {"unknown supplier", [](ItemCompra &i) { i.proveedor = QStringLiteral("0000099"); },
         "TXTProveedor", ""},
        {"buyer not allowed", [](ItemCompra &i) { i.comprador = QStringLiteral("PAR"); },
         "COMComprador", "El Comprador NO esta habilitado para comprar el Artículo ingresado."},
        {"due a day before issue", [](ItemCompra &i) { i.vencimiento = i.emision.addDays(-1); },
         "TXTFechaVencimiento",
         "La Fecha de Vencimiento NO puede ser menor a la Fecha de Emisión del Requerimiento."},
        {"unknown account", [](ItemCompra &i) { i.imputacion = QStringLiteral("9999"); },
         "TXTImputacion", "No Existe la Cuenta o es No Imputable."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        ItemCompra item{.departamento = QStringLiteral("D01"),
                        .emision = QDate(2026, 3, 10),
                        .articulo = QStringLiteral("A1"),
                        .presentacion = QStringLiteral("UN"),
                        .bultos = 1,
                        .cantidad = 1,
                        .sector = QStringLiteral("S01"),
                        .comprador = QStringLiteral("GEN")};
        // The check takes the item by reference and may write to it, so the change goes on a copy
        // and the original stays good for the second call.
        ItemCompra cambiado = item;
        c.cambio(cambiado);
        dialogos.olvido();
        // The answer is the name of the field to focus, or nothing when the item is accepted.
        const std::optional<QString> foco = ControlesItemCompra::Controlo(
            cambiado, false, QString(100, u'N'), QStringLiteral("Requerimientos"));
        ASSERT_TRUE(foco.has_value());
        EXPECT_EQ(*foco, QLatin1String(c.foco));
        if (*c.mensaje != '\0') {
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            EXPECT_EQ(dialogos.mostrados().last().texto, QString::fromUtf8(c.mensaje));
        }
        // The same item, unchanged, is accepted: the case alone refuses it.
        EXPECT_FALSE(ControlesItemCompra::Controlo(item, false, QString(100, u'N'),
                                                   QStringLiteral("Requerimientos")));
    }
    // An account that takes no cost centre clears the one typed.
    ItemCompra sinCentro{.emision = QDate(2026, 3, 10),
                         .articulo = QStringLiteral("A1"),
                         .presentacion = QStringLiteral("UN"),
                         .sector = QStringLiteral("S01"),
                         .comprador = QStringLiteral("GEN"),
                         .imputacion = QStringLiteral("1100"),
                         .ccostos = QStringLiteral("CC1")};
    EXPECT_FALSE(ControlesItemCompra::Controlo(sinCentro, false, QString(100, u'N'),
                                               QStringLiteral("Requerimientos")));
    // The item is accepted all the same: account 1100 takes no cost centre, so CC1 is removed and
    // not refused.
    EXPECT_TRUE(sinCentro.ccostos.isEmpty());
    // A buyer that is not general, related to the article, and a due date equal to the issue.
    ejecuto(QStringLiteral("INSERT INTO RCAITEMS (COMPRADOR,ARTICULO) VALUES ('PAR','A1')"));
    // The same buyer PAR was refused above; the row just added, which relates it to A1, is what
    // makes the difference.
    ItemCompra relacionado{.emision = QDate(2026, 3, 10),
                           .articulo = QStringLiteral("A1"),
                           .presentacion = QStringLiteral("UN"),
                           .vencimiento = QDate(2026, 3, 10),
                           .sector = QStringLiteral("S01"),
                           .comprador = QStringLiteral("PAR")};
    EXPECT_FALSE(ControlesItemCompra::Controlo(relacionado, false, QString(100, u'N'),
                                               QStringLiteral("Requerimientos")));
    // The item was given no description: the check fills it in from the article.
    EXPECT_EQ(relacionado.descripcion, QStringLiteral("Tornillo"));
}

// The right button on the item dialog: the article, supplier and account lookups, each code
// chosen read as Enter reads it (an account refused keeps the focus), the calendar on the due
// date and the calculator on the quantity alone.
TEST_P(VentanaRequerimientos, TheItemDialogsRightButtonLooksUpReadsAndMovesOn)
{
    QStringList pedidos;
    QString respuesta;
    // Registers a lookup that closes at once with the code in respuesta, and returns whether a
    // real one was registered before, which the guard needs to know. The shared code is noted
    // before it is overwritten, because on entry it holds what the dialog asked for.
    const auto consulta = [&](const char *formulario) {
        const bool habia = Ventanas::Registrado(QLatin1String(formulario));
        Ventanas::Registro(QLatin1String(formulario), [&, formulario](QWidget *padre) {
            pedidos << QLatin1String(formulario) + u'/' + CodigoConsulta;
            CodigoConsulta = respuesta;
            auto *d = new QDialog(padre);
            QTimer::singleShot(0, d, &QDialog::accept);
            return static_cast<QWidget *>(d);
        });
        return habia;
    };
    const bool habiaGeneral = consulta("FRMConsulta");
    const bool habiaProveedores = consulta("FRMConsultaProveedores");
    const bool habiaContable = consulta("FRMConsultaCtaCC");
    // The real lookups back, or none as before, however the test ends: the fakes name its locals.
    const auto devuelvo = qScopeGuard([=] {
        if (habiaGeneral)
            VentanasInterfaz::Registro();
        else
            Ventanas::Retiro(QStringLiteral("FRMConsulta"));
        if (habiaProveedores)
            VentanasCompras::Registro();
        else
            Ventanas::Retiro(QStringLiteral("FRMConsultaProveedores"));
        if (habiaContable)
            VentanasImpuestos::Registro();
        else
            Ventanas::Retiro(QStringLiteral("FRMConsultaCtaCC"));
    });
    // Codes as wide as the company's levels let them be.
    DatosGenerales.EstructuraArticulos = QStringLiteral("12");
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    ItemCompra item{.departamento = QStringLiteral("D01"), .emision = QDate(2026, 3, 10)};
    // The item is declared before the dialog that works on it, so it is destroyed after it.
    FRMArtREQCarga d(item);
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    // The code has to be set before the click, since the lookup opens and answers within it.
    const auto derecho = [&](const char *campo, const QString &codigo) {
        respuesta = codigo;
        QTest::mouseClick(control<QWidget>(d, campo), Qt::RightButton);
    };

    // A double-measure article, so that its quantity is open.
    derecho("TXTArticulo", QStringLiteral("A2"));
    EXPECT_EQ(control<QLabel>(d, "Label1")->text(), QStringLiteral("Tuerca"));
    derecho("TXTProveedor", QStringLiteral("0000042"));
    EXPECT_EQ(control<QLabel>(d, "Label2")->text(), QStringLiteral("Proveedor SA"));
    dialogos.olvido();
    derecho("TXTImputacion", QStringLiteral("9999"));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No Existe la Cuenta o es No Imputable.")});
    // The window keeps the field that takes its focus back once the lookup has closed.
    EXPECT_EQ(d.focusWidget(), control<QWidget>(d, "TXTImputacion"));
    derecho("TXTImputacion", QStringLiteral("1100"));
    EXPECT_EQ(control<QLabel>(d, "LBLImputacion")->text().trimmed(), QStringLiteral("Caja"));
    // The refused account kept the focus; this one is accepted, so the dialog moves on as it does
    // after Enter.
    EXPECT_NE(d.focusWidget(), control<QWidget>(d, "TXTImputacion"));
    // Four lookups, each with the kind of code it was asked for. The account's appears twice
    // because the refused code was looked up again.
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("FRMConsulta/A"),
                                    QStringLiteral("FRMConsultaProveedores/P"),
                                    QStringLiteral("FRMConsultaCtaCC/CTA"),
                                    QStringLiteral("FRMConsultaCtaCC/CTA")}));

    bool calendario = false;
    alMostrarse<FRMCalendario>([&calendario](FRMCalendario *c) {
        calendario = true;
        c->Calendar1()->setSelectedDate(QDate(2026, 7, 9));
        c->CMDAceptar()->click();
    });
    QTest::mousePress(control<QWidget>(d, "TXTFechaVencimiento"), Qt::RightButton);
    EXPECT_TRUE(calendario);
    EXPECT_EQ(control<EditFecha>(d, "TXTFechaVencimiento")->Valor(), QDate(2026, 7, 9));

    // Puts a program with the calculator's name in its place; the arguments file appears in its
    // folder once it is run.
    ProgramaFalso calculadora(QStringLiteral("gnome-calculator"));
    const QString argumentos = calculadora.carpeta() + QStringLiteral("/argumentos");
    // The packages are tried first, while the file does not exist. After the quantity it would be
    // there and its absence could no longer be checked.
    QTest::mouseClick(control<QWidget>(d, "TXTBultos"), Qt::RightButton);
    FocoDePrueba::CorroPendientes();
    EXPECT_FALSE(QFile::exists(argumentos)) << "the packages take no calculator";
    QTest::mouseClick(control<QWidget>(d, "TXTCantidad"), Qt::RightButton);
    // The program runs as a separate process, so the file may appear some time after the click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(argumentos); }, 30000));
}

// The account's right button opens the funds-account lookup only when the caller asks for it
// with "CTASFONDOS" in the first shared text, else the accounting one; either way the account
// chosen is read as typed (refused: the focus stays), and a lookup left empty changes nothing.
TEST_P(VentanaRequerimientos, TheAccountsRightButtonOpensTheFundsAccountsWhenTheCallerAsks)
{
    QStringList pedidos;
    QString respuesta;
    const bool habiaContable = Ventanas::Registrado(QStringLiteral("FRMConsultaCtaCC"));
    // The guard only withdraws the funds lookup and has no earlier one to put back, so the test
    // requires that there is none.
    ASSERT_FALSE(Ventanas::Registrado(QStringLiteral("FRMConsultaCtaFondos")));
    for (const bool fondos : {false, true}) {
        const QString forma =
            fondos ? QStringLiteral("FRMConsultaCtaFondos") : QStringLiteral("FRMConsultaCtaCC");
        // Both lookups are registered for all the cases, so opening the wrong one shows up in the
        // list of requests. They answer through different shared texts: for "1100" the funds one
        // gives 12 characters with blanks at the end, the accounting one the bare code.
        Ventanas::Registro(forma, [&, forma, fondos](QWidget *padre) {
            pedidos << forma;
            // The funds lookup answers its account padded to its width, in its own text.
            if (fondos)
                RespuestaConsulta = respuesta.isEmpty() ? respuesta : respuesta.leftJustified(12);
            else
                CodigoConsulta = respuesta;
            auto *d = new QDialog(padre);
            QTimer::singleShot(0, d, &QDialog::accept);
            return static_cast<QWidget *>(d);
        });
    }
    // Clears the shared text so that later dialogs do not open the funds lookup, and removes the
    // lookups that refer to locals of this test.
    const auto devuelvo = qScopeGuard([=] {
        RutinasGenerales::ParametrosTexto[0].clear();
        Ventanas::Retiro(QStringLiteral("FRMConsultaCtaFondos"));
        if (habiaContable)
            VentanasImpuestos::Registro();
        else
            Ventanas::Retiro(QStringLiteral("FRMConsultaCtaCC"));
    });
    struct Caso
    {
        const char *pedido, *elegida, *consulta;
        const char *cuenta, *nombre, *mensaje; // the field and label after it, and what was said
        bool sigue;                            // the focus moved on
    };
    // Blanks around the word are ignored, but "CTA" alone is not enough. An account that does not
    // exist leaves its code in the field with the message; an empty answer leaves the field as it
    // was, with no message and the focus in place.
    const Caso casos[] = {
        {"CTASFONDOS", "1100", "FRMConsultaCtaFondos", "1100", "Caja", "", true},
        {" CTASFONDOS ", "1100", "FRMConsultaCtaFondos", "1100", "Caja", "", true},
        {"CTASFONDOS", "9999", "FRMConsultaCtaFondos", "9999", "",
         "No Existe la Cuenta o es No Imputable.", false},
        {"CTASFONDOS", "", "FRMConsultaCtaFondos", "", "", "", false},
        {"", "1100", "FRMConsultaCtaCC", "1100", "Caja", "", true},
        {"CTA", "1100", "FRMConsultaCtaCC", "1100", "Caja", "", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.pedido) + " / " + c.elegida);
        // Set before the dialog is built, as its caller would do.
        RutinasGenerales::ParametrosTexto[0] = QLatin1String(c.pedido);
        respuesta = QLatin1String(c.elegida);
        pedidos.clear();
        ItemCompra item{.departamento = QStringLiteral("D01"), .emision = QDate(2026, 3, 10)};
        FRMArtREQCarga d(item);
        ASSERT_TRUE(FocoDePrueba::Activa(d));
        auto *cuenta = control<QLineEdit>(d, "TXTImputacion");
        dialogos.olvido();
        QTest::mouseClick(cuenta, Qt::RightButton);
        EXPECT_EQ(pedidos, QStringList{QLatin1String(c.consulta)});
        EXPECT_EQ(cuenta->text().trimmed(), QLatin1String(c.cuenta));
        EXPECT_EQ(control<QLabel>(d, "LBLImputacion")->text().trimmed(), QLatin1String(c.nombre));
        EXPECT_EQ(dialogos.textos(),
                  *c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
        EXPECT_EQ(d.focusWidget() != cuenta, c.sigue);
    }
}

// The additional description holds several lines: Enter in it starts a new one (the focus
// stays), an item's lines come back as they were, and the item accepted carries them.
TEST_P(VentanaRequerimientos, TheAdditionalDescriptionTakesSeveralLines)
{
    ItemCompra item{.departamento = QStringLiteral("D01"),
                    .emision = QDate(2026, 3, 10),
                    .articulo = QStringLiteral("A1"),
                    .desAdic = QStringLiteral("rosca fina\nacero"),
                    .presentacion = QStringLiteral("UN"),
                    .bultos = 1,
                    .cantidad = 1,
                    .comprador = QStringLiteral("GEN")};
    FRMArtREQCarga d(item);
    ASSERT_TRUE(FocoDePrueba::Activa(d));
    auto *descripcion = control<QPlainTextEdit>(d, "TXTDescripcion");
    ASSERT_NE(descripcion, nullptr);
    EXPECT_EQ(descripcion->toPlainText(), QStringLiteral("rosca fina\nacero"));
    descripcion->setFocus();
    // Without this the cursor need not be at the end, and the new line could split the text
    // already there.
    descripcion->moveCursor(QTextCursor::End);
    QTest::keyClick(descripcion, Qt::Key_Return);
    QTest::keyClicks(descripcion, QStringLiteral("zincado"));
    EXPECT_EQ(d.focusWidget(), descripcion);
    EXPECT_EQ(descripcion->toPlainText(), QStringLiteral("rosca fina\nacero\nzincado"));
    d.Acepto();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Accepting writes back to the caller's item with the line breaks kept.
    EXPECT_EQ(item.desAdic, QStringLiteral("rosca fina\nacero\nzincado"));
}

// The entry grid opens with the layout the user saved for it, apart from the browse's items.
TEST_P(VentanaRequerimientos, TheEntryGridOpensWithItsSavedLayout)
{
    const QString entrada = QStringLiteral("REQUERIMIENTOS ITEMS ITEMS");
    // The layout is stored outside the database, so it is removed here or the windows of later
    // tests would open with it.
    const auto borro =
        qScopeGuard([&] { Registry::BorroClaveRegistro(ConfiguracionGrilla::Seccion(entrada)); });
    const QColor amarillo(0xFF, 0xFF, 0xC0);
    {
        auto v = abro();
        auto *g = control<GrillaArreglo>(*v, "TBLElementos");
        GrillaConfigurable::Estilo estilo = g->EstiloActual();
        estilo.fondo = amarillo;
        g->AplicoEstilo(estilo);
        // Saved under the entry grid's own name. The window is then destroyed with the block, so
        // the colour found in the second one can only come from what was stored.
        ConfiguracionGrilla::GraboConfiguracionGrilla(*g, entrada, false);
    }
    auto v = abro();
    EXPECT_EQ(control<GrillaArreglo>(*v, "TBLElementos")->Vista()->palette().color(QPalette::Base),
              amarillo);
    // The browse's items have a layout of their own, so the colour saved for the entry grid must
    // not reach them.
    EXPECT_NE(control<BrowseGrid>(*v, "Tabla2")->Vista()->palette().color(QPalette::Base),
              amarillo);
}

// Needs no window or database. Editing an item takes the tag off its description and puts it on
// again, so the two functions have to cancel out exactly: one blank left behind each time would
// make the text grow.
TEST(EtiquetaAFE, TakingTheTagOffUndoesAddingItOverRepeatedEdits)
{
    using ControlesItemCompra::ConAFE;
    using ControlesItemCompra::SinAFE;
    const QString base = QStringLiteral("Caño de 2 pulgadas");
    QString d = ConAFE(base, QStringLiteral("123"));
    EXPECT_EQ(d, base + QStringLiteral(" AFE=123"));
    // Three rounds, because a leftover blank is easier to tell from a correct result when it adds
    // up.
    for (int vez = 0; vez < 3; ++vez)
        d = ConAFE(SinAFE(d, QStringLiteral("123")), QStringLiteral("123"));
    EXPECT_EQ(d, base + QStringLiteral(" AFE=123")) << "no blanks pile up";
    // Changing the number removes the old tag whole: "AFE=123" gives way to "AFE=456" and the two
    // do not end up side by side.
    EXPECT_EQ(ConAFE(SinAFE(d, QStringLiteral("123")), QStringLiteral("456")),
              base + QStringLiteral(" AFE=456"));
    EXPECT_EQ(SinAFE(QStringLiteral("AFE=123"), QStringLiteral("123")), QString())
        << "a description that began with the tag";
    EXPECT_EQ(ConAFE(base, QString()), base) << "a blank AFE adds no tag";
}

// Gives the TEST_P cases above their engines. The plain TEST before it takes no parameter and runs
// once.
TMOX_MOTORES_DE_PRUEBA(VentanaRequerimientos);

} // namespace
