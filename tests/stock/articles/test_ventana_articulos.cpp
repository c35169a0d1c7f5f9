// The article window offscreen, its boxes answered, on SQLite and on PostgreSQL: the range of
// the browse and its exclusion kept per user, the pop-up menu by the user's options and the
// country, the keep rules of a new article and a copy, a save that fails keeping the edit, the
// kit and bar-code checks, the availability label, and the unconditional deletion that asks the
// administrator's password.

#include "ArchivoUsuarios.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "FRMArticulos.h"
#include "FRMAsignarDespachoPartida.h"
#include "FRMContrasenia.h"
#include "FRMRenumera.h"
#include "FilasDeArticulo.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ImpresionesEnPdf.h"
#include "ListaOpciones.h"
#include "MarcasDePrueba.h"
#include "MenuDePrueba.h"
#include "NavegacionArticulos.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "ProgramaFalso.h"
#include "Recordset.h"
#include "RotulosDePrueba.h"
#include "RutinasGrilla.h"
#include "TablaDeCampos.h"
#include "Twips.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

using Dialogos::Respuesta;

// WhereRango builds the condition and its bound values separately, and each case compares both.
// The lower bound is trimmed, so " 01 " binds "01". The upper bound is filled with z up to the
// width of 6, so "01" binds "01zzzz" and takes in the codes that begin with 01. An upper text
// longer than the width is cut to it, so "0123456789" binds "012345" with no z. An empty upper
// text gives no condition at all.
TEST(NavegacionArticulos, ElRangoDejaLaCotaSuperiorSoloParaUnHastaQueNoEsTodoZ)
{
    struct Caso
    {
        const char *desde;
        const char *hasta;
        bool excluir;
        // The expected text carries a question mark for each bound, and the values below follow
        // the order of those marks: lower bound first, upper bound second. The exclusion of
        // disabled articles is a plain IS NULL test, so it adds text but no value.
        const char *where;
        QVariantList valores;
    };
    const Caso casos[] = {
        {"", "", false, "", {}},
        {"", "", true, " WHERE FECINHAB IS NULL", {}},
        {" 01 ", "", false, " WHERE NUMERO >= ?", {QStringLiteral("01")}},
        {"", "01", false, " WHERE NUMERO <= ?", {QStringLiteral("01zzzz")}},
        {"01",
         "02",
         true,
         " WHERE NUMERO >= ? AND NUMERO <= ? AND FECINHAB IS NULL",
         {QStringLiteral("01"), QStringLiteral("02zzzz")}},
        {"", "0123456789", false, " WHERE NUMERO <= ?", {QStringLiteral("012345")}},
    };
    for (const Caso &c : casos) {
        const auto w = NavegacionArticulos::WhereRango(QString::fromLatin1(c.desde),
                                                       QString::fromLatin1(c.hasta), 6, c.excluir);
        EXPECT_EQ(w.texto, QString::fromLatin1(c.where)) << c.desde << "-" << c.hasta;
        EXPECT_EQ(w.valores, c.valores) << c.desde << "-" << c.hasta;
    }
}

// A dialog that the window opens by its form name, standing in for one of another part of the
// program: it runs what the test asks as it opens (reading or answering the hand-over) and
// closes accepted at once.
Ventanas::Fabrica DialogoQueAcepta(std::function<void(QWidget *padre)> alAbrir)
{
    // The factory is kept by Ventanas::Registro after this function returns, so the callback is
    // captured by value. What the callback itself captures by reference, such as a list in the
    // test, must outlive the registration; the tests that do so call Ventanas::Retiro at their
    // end.
    return [alAbrir](QWidget *padre) -> QWidget * {
        // The callback runs before the dialog is built, while the window that asked is in the
        // state it prepared for the lookup. That lets a test read the hand-over variables or look
        // at which controls of the parent are disabled.
        alAbrir(padre);
        auto *d = new QDialog(padre);
        // The zero timer delays the acceptance until the event loop runs, so the caller gets the
        // dialog back before it closes. Accepting directly here would happen before the dialog had
        // been opened. With the dialog as the timer's context, nothing fires if it is destroyed
        // first.
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    };
}

// The window shown and active, so that the focus moves as a user's keys would move it.
void activa(QWidget &v)
{
    // Activation is asynchronous, so the helper waits for it before the caller sends keys or
    // checks focus. A failed ASSERT leaves just this function, not the test that called it, and it
    // needs the void return type.
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
}

// Fixture of the window tests. It starts each test with user ANA, one classification code of each
// kind and three articles: 01001 and 01002, which share a prefix, and 02001. Since the tests
// address grid rows by position, the full range gives rows 0, 1 and 2 in that order; adding an
// article here shifts them and changes several expected counts.
class VentanaArticulos : public FilasDeArticulo
{
protected:
    void SetUp() override
    {
        // The base comes first because it provides the connection and the folder used below. A
        // skip or a fatal failure inside it returns from the base method alone, so this method has
        // to check for both and stop before it touches a database that may not be there.
        FilasDeArticulo::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The variable points into the temporary folder of this fixture object. gtest creates a
        // new object for each test, so what is written there is shared by the windows of one test
        // but does not reach the next.
        qputenv("TMOX_REGISTRO", m_dir.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        DirectorioEmpresaActual = base->carpeta();
        PerfilUsuario = QStringLiteral("ANA");
        // The levels of article codes start empty, so a typed number stays as written. The tests
        // about completing codes set their own structure, and they do it before they create the
        // window.
        DatosGenerales.EstructuraArticulos.clear();
        DatosGenerales.PAIS.clear();
        // The keys end in the codes that alta gives its articles: UN, A1, NA and MAR. A save stops
        // at a classification without a choice, so an article whose code had no row here could not
        // be edited and saved by the tests. A new code in alta needs its row in this list.
        for (const char *fila : {"SI011UN", "SI021AA1", "SI101NA", "SI401MAR"})
            ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('") +
                    QLatin1String(fila) + QStringLiteral("','DESCRIPCION')"));
        for (const char *n : {"01001", "01002", "02001"})
            alta(QString::fromLatin1(n));
        // One article is disabled so that the exclusion has something to leave out. It is the
        // middle one, 01002, so a range that begins there with the exclusion set lists 02001
        // alone.
        ejecuto(QStringLiteral("UPDATE ARTICULO SET FECINHAB = '2026-01-01' WHERE NUMERO = "
                               "'01002'"));
    }
    // The user, the company folder and the general data are globals that outlive the fixture, so
    // values set by one test are put back here for the next. gtest calls this method even when
    // SetUp skipped or failed, so it resets plain values before handing over to the base.
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        PerfilUsuario.clear();
        DirectorioEmpresaActual.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.FormatoCantidades.clear();
        DatosGenerales.DecimalCantidades = DatosGenerales.DecimalPrecios =
            DatosGenerales.DecimalPreciosME = 0;
        FilasDeArticulo::TearDown();
    }
    // The article goes in through ClsArticulo rather than by plain SQL, with all five
    // classifications filled in. Its description is built from the number, for example "ARTICULO
    // 01001", and the tests compare against that text.
    void alta(const QString &numero)
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("ARTICULO ") + numero);
        a.setPRESCOMPRA(QStringLiteral("UN"));
        a.setPRESVENTA(QStringLiteral("UN"));
        a.setIMPUESTOS(QStringLiteral("A1"));
        a.setORIGEN(QStringLiteral("NA"));
        a.setMARCA(QStringLiteral("MAR"));
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    // The retail price list of the catalogue, with the deposit "CENTRAL" when asked for.
    void catalogo(bool conDeposito)
    {
        // The text of a list is laid out by position: the name is filled with blanks to 16
        // characters, then come the currency letter and the tax letter, the same L and S that the
        // matching LISTAS row carries. The blanks are part of the data and must stay. The list and
        // the deposit go in with one INSERT, and without the deposit the window has none.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                               "('SI20101','MINORISTA       L S')") +
                (conDeposito ? QStringLiteral(",('SI15101','CENTRAL')") : QString()));
    }
    // The first article at 100 in the retail list since 1 March 2025.
    void precioDelPrimero()
    {
        // The list code 01 is the one that catalogo creates, so both helpers are needed for the
        // price to appear in the grid. Without the catalogue row the price belongs to a list the
        // window does not show.
        ejecuto(QStringLiteral(
            "INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,MONEDA,INCLUYEIMP,PRECIO,FECULTACT,"
            "DESCTO) VALUES ('01001','0','01','L','S',100,'2025-03-01',0)"));
    }
    // Reads what the grid shows, in its order, rather than querying the table, so a test sees both
    // the filter and the sort. The trim keeps any padding of the stored code out of the
    // comparison.
    static QStringList numeros(FRMArticulos &v)
    {
        QStringList n;
        for (int i = 0; i < v.Tabla()->CantidadFilas(); ++i)
            n << v.Tabla()->Texto(i, 0).trimmed();
        return n;
    }
    // Fills the range and runs the handler of the button directly. Setting the text moves no
    // focus, so the completion of codes that happens on leaving a box does not take part. The
    // check box is written on each call, so a choice remembered from an earlier window is replaced
    // by the argument.
    static void rango(FRMArticulos &v, const QString &desde, const QString &hasta, bool excluir)
    {
        v.findChild<QLineEdit *>(QStringLiteral("TXTDHArticulo0"))->setText(desde);
        v.findChild<QLineEdit *>(QStringLiteral("TXTDHArticulo1"))->setText(hasta);
        v.findChild<QCheckBox *>(QStringLiteral("CHKNoMostrarInhabilitados"))->setChecked(excluir);
        v.CMDContinuar_Click();
    }
    // The name must be that of a box derived from QLineEdit, because the result of the cast is
    // used at once. Tests that need another kind of control make their own cast.
    static QString texto(FRMArticulos &v, const char *control)
    {
        return qobject_cast<QLineEdit *>(v.Control(QString::fromLatin1(control)))->text();
    }
    static void escribo(FRMArticulos &v, const char *control, const QString &t)
    {
        qobject_cast<QLineEdit *>(v.Control(QString::fromLatin1(control)))->setText(t);
    }
    // The new article in the edit saved with its number and description.
    static void graboNuevo(FRMArticulos &v, const QString &numero, const QString &descripcion)
    {
        // Just the number and the description are typed, so the classifications must already be
        // there: the window keeps them from the article displayed before. The caller has to list a
        // range and start a new article or a copy first.
        escribo(v, "TXTNumero", numero);
        escribo(v, "TXTDescripcion", descripcion);
        v.CMDAceptar_Click();
    }
    QTemporaryDir m_dir;
};

TEST_P(VentanaArticulos, ElRangoListaPorNumeroYLaExclusionQuedaParaElUsuario)
{
    {
        // The first window lives in its own block so that it is closed and destroyed before the
        // next one is created. The second window then has to get the exclusion from what was
        // stored, not from a window still alive.
        FRMArticulos v;
        EXPECT_EQ(v.Tabla()->CantidadFilas(), 0) << "empty until a range is asked for";
        rango(v, {}, {}, false);
        EXPECT_EQ(numeros(v), (QStringList{QStringLiteral("01001"), QStringLiteral("01002"),
                                           QStringLiteral("02001")}));
        rango(v, {}, QStringLiteral("01"), false);
        EXPECT_EQ(numeros(v), (QStringList{QStringLiteral("01001"), QStringLiteral("01002")}))
            << "a partial code takes every number that begins with it";
        rango(v, QStringLiteral("01002"), {}, true);
        EXPECT_EQ(numeros(v), QStringList{QStringLiteral("02001")});
        // The condition keeps the question mark, with the value bound apart. The upper box was
        // empty, so no upper condition appears. Of the two articles from 01002 on, that one is
        // disabled, which leaves 02001.
        EXPECT_EQ(v.Estado().where, QStringLiteral(" WHERE NUMERO >= ? AND FECINHAB IS NULL"));
        v.close();
    }
    FRMArticulos otra;
    EXPECT_EQ(RotulosSinControl(otra), QStringList{});
    EXPECT_TRUE(
        otra.findChild<QCheckBox *>(QStringLiteral("CHKNoMostrarInhabilitados"))->isChecked());
    // The user is changed before the window is constructed, since the check box is already set
    // when the constructor returns. ANA stored the exclusion, so an unticked box for BETO shows
    // that the choice is kept by user name.
    PerfilUsuario = QStringLiteral("BETO");
    FRMArticulos deOtro;
    EXPECT_FALSE(
        deOtro.findChild<QCheckBox *>(QStringLiteral("CHKNoMostrarInhabilitados"))->isChecked())
        << "the choice is the user's";
}

TEST_P(VentanaArticulos, ElMenuSigueLaFilaLasOpcionesDelUsuarioYElPais)
{
    // Turns the menu into one character for each action, in menu order: a dash when hidden, 1 when
    // enabled and 0 when shown but disabled. Visibility is tested first, so a hidden action gives
    // a dash whatever its enabled state. The menu is built anew on each call because it follows
    // the current row and options.
    const auto estado = [](FRMArticulos &v) {
        QString s;
        const std::unique_ptr<QMenu> menu = v.ArmoMenu();
        for (const QAction *a : menu->actions())
            s += !a->isVisible() ? QLatin1Char('-')
                                 : (a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'));
        return s;
    };
    {
        FRMArticulos v;
        EXPECT_EQ(estado(v), QStringLiteral("100000100")) << "an empty grid offers only Nuevo";
        rango(v, {}, {}, false);
        EXPECT_EQ(estado(v), QStringLiteral("111111111"))
            << "an article without dispatch or lot control can be given one";
    }
    // Position 16 barred: no unconditional deletion; country "P": not even shown.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051ANA     AR',"
                           "'NNNNNNNNNNNNNNNS')"));
    {
        // The options row is keyed by the user name filled to eight characters and then AR, and
        // its sixteenth letter is S. A window created after the insert shows the eighth action as
        // 0: the unconditional deletion is visible but cannot be chosen, and the other actions are
        // as before.
        FRMArticulos v;
        rango(v, {}, {}, false);
        EXPECT_EQ(estado(v), QStringLiteral("111111101"));
    }
    DatosGenerales.PAIS = QStringLiteral("P");
    FRMArticulos v;
    rango(v, {}, {}, false);
    // The options row that bars the deletion is still in place, yet the eighth action is now a
    // dash and no longer 0. The country hides it, which takes precedence over the user's option.
    EXPECT_EQ(estado(v), QStringLiteral("1111111-1"));
    // Outside Argentina the internal tax has no columns either, and is not read.
    for (const char *campo : {"INTERNOFIJO", "INTERNOVALOR"})
        EXPECT_LT(v.Tabla()->ColumnaDe(QString::fromLatin1(campo)), 0) << campo;
    // With no country set the grid has 74 columns, the figure the next test starts from. Leaving
    // out the two internal tax columns gives 72. A column added to the browse changes both tests.
    EXPECT_EQ(v.Tabla()->CantidadColumnas(), 72);
    EXPECT_FALSE(v.Estado().select.contains(QStringLiteral("INTERNO")));
}

TEST_P(VentanaArticulos, LasOpcionesDelUsuarioBloqueanOperacionesCamposYDatosDeCosto)
{
    // Barred: new and copy (1), the stock frame (5), the prices tab (13), last purchase (14) and
    // average cost (15).
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051ANA     AR',"
                           "'SNNNSNNNNNNNSSS')"));
    // Each S in the row bars the option of its position: S in 1, three N, S in 5, seven N, then S
    // in 13, 14 and 15. The row is inserted before the window is created, because the missing
    // columns and the hidden boxes are checked without any later reload.
    FRMArticulos v;
    rango(v, {}, {}, false);
    // Forgets the messages recorded so far, so the count below belongs to the next operation
    // alone. The tests do the same wherever they check how many messages a step shows.
    dialogos.olvido();
    v.EjecutoOperacion(QStringLiteral("N"));
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0)) << "a barred operation changes nothing";
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_FALSE(v.Control(QStringLiteral("TXTMinimo"))->isEnabled());
    EXPECT_FALSE(v.Control(QStringLiteral("COMCodTalle"))->isEnabled())
        << "the stock frame's position locks the size curve too";
    // The discount box stays enabled, which shows that the fifth option reaches the stock frame
    // and the size curve without locking the whole edit.
    EXPECT_TRUE(v.Control(QStringLiteral("TXTDescuento"))->isEnabled());
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(2));
    for (const char *campo : {"PPPML", "FECPPBATCH", "FECULTCPA", "PRECIOREP"})
        EXPECT_LT(v.Tabla()->ColumnaDe(QString::fromLatin1(campo)), 0) << campo;
    // The three barred options remove eleven of the 74 columns, leaving 63. The four names above
    // are samples of them. The SELECT is checked too, so a barred cost is not even read from the
    // database.
    EXPECT_EQ(v.Tabla()->CantidadColumnas(), 74 - 11);
    EXPECT_FALSE(v.Estado().select.contains(QStringLiteral("PPPML")));
    EXPECT_TRUE(v.Control(QStringLiteral("TXTPrecioRep"))->isHidden());
    EXPECT_TRUE(v.Control(QStringLiteral("TXTPPPPrecioME"))->isHidden());
    EXPECT_FALSE(v.Control(QStringLiteral("TXTImagen"))->isHidden());
    // Starting a modification enables the boxes for typing, and that step must respect the user's
    // options. A loop that enabled every control would open the barred minimum again.
    v.EjecutoOperacion(QStringLiteral("M"));
    EXPECT_FALSE(v.Control(QStringLiteral("TXTMinimo"))->isEnabled()) << "never enabled again";
}

TEST_P(VentanaArticulos, NuevoGuardaLaClasificacionCopiaTodoMenosElNumero)
{
    FRMArticulos v;
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    ASSERT_EQ(v.Operacion(), QStringLiteral("M"));
    // These values are typed and then cancelled, so they must not turn up later. The bar code of
    // the new article further down is expected empty after them.
    escribo(v, "TXTCodBarras", QStringLiteral("779"));
    escribo(v, "TXTCodOtrSis", QStringLiteral("OTRO-1"));
    escribo(v, "TXTImputacion0", QStringLiteral("1.1.01"));
    v.CMDCancelar_Click();
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0)) << "cancel goes back to the browse";

    // A copy is a new article already filled in: the operation asked for is C but the window
    // reports N, so it is saved as an insertion. The number is left empty because it is the key
    // and has to be typed, while the description comes from the current row, 01001.
    v.EjecutoOperacion(QStringLiteral("C"));
    EXPECT_EQ(v.Operacion(), QStringLiteral("N"));
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));
    EXPECT_TRUE(texto(v, "TXTNumero").isEmpty());
    EXPECT_EQ(texto(v, "TXTDescripcion"), QStringLiteral("ARTICULO 01001"));

    v.CMDCancelar_Click();
    v.EjecutoOperacion(QStringLiteral("V"));
    escribo(v, "TXTImputacion0", QStringLiteral("1.1.01"));
    // The key goes to the grid's view, where Insert acts as the menu's new article. The account
    // was written while the article was just being viewed, so finding it afterwards shows that
    // starting a new article clears the description and the bar code but leaves the accounts
    // alone.
    QTest::keyClick(v.Tabla()->Vista(), Qt::Key_Insert);
    EXPECT_EQ(v.Operacion(), QStringLiteral("N")) << "Insert in the grid starts a new article";
    EXPECT_TRUE(texto(v, "TXTDescripcion").isEmpty());
    EXPECT_TRUE(texto(v, "TXTCodBarras").isEmpty());
    EXPECT_EQ(texto(v, "TXTImputacion0"), QStringLiteral("1.1.01"))
        << "a new article keeps the accounts";

    // Saved: the window is ready for the next one, its classification kept.
    graboNuevo(v, QStringLiteral("03001"), QStringLiteral("NUEVO"));
    EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), QStringLiteral("03001")),
              1);
    EXPECT_EQ(cuenta(QStringLiteral("AUDITA"), QStringLiteral("CLAVE"), QStringLiteral("03001")),
              1);
    // After a successful insertion the window does not return to the browse. It empties the number
    // and stays in N, so several articles of one classification can be entered in a row. The audit
    // holds one row for the article saved.
    EXPECT_TRUE(texto(v, "TXTNumero").isEmpty());
    EXPECT_EQ(v.Operacion(), QStringLiteral("N"));
    EXPECT_EQ(texto(v, "TXTImputacion0"), QStringLiteral("1.1.01"));
}

// A new article and a copy start with empty prices and limits: showing their tabs reads nothing
// of the article displayed before, and saving them stores none of its rows.
TEST_P(VentanaArticulos, NuevoYCopiaNoTomanLosPreciosNiLimitesDelArticuloMostrado)
{
    catalogo(true);
    precioDelPrimero();
    ejecuto(QStringLiteral("INSERT INTO DEPOSITOS (ARTICULO,DEPOSITO,STKMINIMO,STKMAXIMO) VALUES "
                           "('01001','01',5,9)"));
    for (const char *operacion : {"N", "C"}) {
        SCOPED_TRACE(operacion);
        // The number carries the letter of the operation, 09N or 09C, so the two passes store
        // different articles and their counts do not mix. Each pass also uses a window of its own.
        const QString numero = QStringLiteral("09%1").arg(QLatin1String(operacion));
        FRMArticulos v;
        rango(v, {}, {}, false);
        v.EjecutoOperacion(QString::fromLatin1(operacion));
        // The price and deposit tabs are filled when they are chosen, so the test visits both
        // before it saves. Column 5 of the price grid is the price and column 3 of the deposit
        // grid is the minimum; 01001 has both on file, so a leftover of it would be seen here.
        v.TABDatos()->setCurrentIndex(2);
        v.TABDatos()->setCurrentIndex(5);
        EXPECT_TRUE(v.TListas()->Texto(0, 5).isEmpty());
        EXPECT_TRUE(v.TablaDepT()->Texto(0, 3).isEmpty());
        graboNuevo(v, numero, QStringLiteral("OTRO"));
        ASSERT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), numero), 1);
        EXPECT_EQ(cuenta(QStringLiteral("LISTAS"), QStringLiteral("ARTICULO"), numero), 0);
        EXPECT_EQ(cuenta(QStringLiteral("DEPOSITOS"), QStringLiteral("ARTICULO"), numero), 0);
    }
}

// A new article abandoned with "Cancelar": back in the browse, the price and deposit tabs show
// the current row's article again, not the emptied tables of the abandoned one.
TEST_P(VentanaArticulos, TrasCancelarUnNuevoLasFichasVuelvenAlArticuloDeLaFila)
{
    catalogo(true);
    precioDelPrimero();
    ejecuto(QStringLiteral("INSERT INTO DEPOSITOS (ARTICULO,DEPOSITO,STKMINIMO,STKMAXIMO) VALUES "
                           "('01001','01',5,9)"));
    FRMArticulos v;
    rango(v, {}, {}, false);
    // Starting the new article empties the tables of prices and limits without visiting their
    // tabs. Cancelling must mark them as not read, or choosing the tabs would show the emptied
    // tables under the row of 01001.
    v.EjecutoOperacion(QStringLiteral("N"));
    v.CMDCancelar_Click();
    ASSERT_TRUE(v.TABDatos()->isTabEnabled(0));
    v.TABDatos()->setCurrentIndex(2);
    // The cell is compared as a number, not as text, so the check does not depend on the decimals
    // or marks the grid uses to show it.
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TListas()->Texto(0, 5)), 100);
    v.TABDatos()->setCurrentIndex(5);
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TablaDepT()->Texto(0, 3)), 5);
}

// The supplier of an article made by third parties: its boxes open only for "Terceros", and
// choosing it empties them; showing such an article keeps its supplier.
TEST_P(VentanaArticulos, LaFabricacionDeTercerosAbreYVaciaElProveedor)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET TIPO = '2', PROVEEDOR = 'P01', FABRICANTE = "
                           "'X-9' WHERE NUMERO = '02001'"));
    FRMArticulos v;
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    auto *tipo = qobject_cast<ListaOpciones *>(v.Control(QStringLiteral("OPTTipo")));
    ASSERT_NE(tipo, nullptr);
    QWidget *proveedor = v.Control(QStringLiteral("TXTProveedor"));
    EXPECT_FALSE(proveedor->isEnabled());
    // Setting the text works on a disabled box, so the test can leave an old supplier there.
    // Choosing index 1 then has to enable the boxes and empty them, which makes the user type the
    // supplier again.
    escribo(v, "TXTProveedor", QStringLiteral("VIEJO"));
    tipo->setListIndex(1);
    EXPECT_TRUE(proveedor->isEnabled());
    EXPECT_TRUE(v.Control(QStringLiteral("TXTArtProv"))->isEnabled());
    EXPECT_TRUE(texto(v, "TXTProveedor").isEmpty());
    tipo->setListIndex(0);
    EXPECT_FALSE(proveedor->isEnabled());
    v.CMDCancelar_Click();

    // Row 2 is 02001, stored with type 2, which is index 1 in the option list because the list
    // counts from zero. Loading it changes the option as a click would, so the supplier P01 and
    // its article X-9 must be filled in without being emptied by that change.
    v.Tabla()->Vista()->setCurrentIndex(v.Tabla()->Vista()->model()->index(2, 0));
    v.EjecutoOperacion(QStringLiteral("M"));
    EXPECT_EQ(tipo->ListIndex(), 1);
    EXPECT_TRUE(proveedor->isEnabled());
    EXPECT_EQ(texto(v, "TXTProveedor"), QStringLiteral("P01"));
    EXPECT_EQ(texto(v, "TXTArtProv"), QStringLiteral("X-9"));
}

TEST_P(VentanaArticulos, LaInstalacionEtoqNombraOtrasCincoCifrasDeStock)
{
    // The variant is set on the connection before the window is created, because the captions are
    // checked straight after the constructor, with no article loaded.
    ConexionGestion->NMOD = QStringLiteral("ETOQ");
    FRMArticulos v;
    // Finds a caption through the label's buddy, the control that its shortcut focuses, so the
    // test does not depend on the names of the labels. It gives an empty text when no label points
    // to the control, which fails the comparison.
    const auto etiqueta = [&v](const char *control) {
        for (QLabel *l : v.findChildren<QLabel *>())
            if (l->buddy() == v.Control(QString::fromLatin1(control)))
                return l->text();
        return QString();
    };
    EXPECT_EQ(etiqueta("TXTReposicion"), QStringLiteral("Consumo Acum."));
    EXPECT_EQ(etiqueta("TXTLoteCompra"), QStringLiteral("Consumo Ant."));
    EXPECT_EQ(etiqueta("COMMarca"), QStringLiteral("Categoria"));
    EXPECT_EQ(etiqueta("TXTMinimo"), QStringLiteral("Pto. Pedido"));
    EXPECT_EQ(etiqueta("TXTMaximo"), QStringLiteral("L.E.C."));
    // The discount keeps its usual caption, the counterpart of the five that change. The ampersand
    // is part of the label's text and marks its shortcut letter.
    EXPECT_EQ(etiqueta("TXTDescuento"), QStringLiteral("D&escuento"));
}

TEST_P(VentanaArticulos, UnaModificacionQueFallaConservaLaEdicionYSeGrabaAlReintentar)
{
    FRMArticulos v;
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    escribo(v, "TXTDescripcion", QStringLiteral("CAMBIADA"));
    // Counts the articles with a description. The test uses it to see which of the two competing
    // changes is in the database after each attempt.
    const auto descripcion = [this](const char *d) {
        return cuenta(QStringLiteral("ARTICULO"), QStringLiteral("DESCRIP"),
                      QString::fromLatin1(d));
    };
    // Another workstation changes the description meanwhile: the update is refused, and the
    // user keeps what they typed.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESCRIP = 'DE OTRA TERMINAL' WHERE NUMERO = "
                           "'01001'"));
    dialogos.olvido();
    // The answer is given before the click because the question is answered as soon as it opens,
    // inside the call. No refuses to read the article again, so the window keeps what was typed,
    // and the record still holds the row as it was first read.
    dialogos.respondo(Respuesta::No);
    v.CMDAceptar_Click();
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Artículos")));
    EXPECT_EQ(v.Operacion(), QStringLiteral("M")) << "the edit stays";
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(0));
    EXPECT_EQ(texto(v, "TXTDescripcion"), QStringLiteral("CAMBIADA"));
    EXPECT_EQ(descripcion("DE OTRA TERMINAL"), 1) << "the other workstation's change stays";
    // Saved again as it stands, the same change is refused again; asked to read the article
    // again, the window shows it as the other workstation left it, still in the edit.
    dialogos.respondo(Respuesta::Si);
    v.CMDAceptar_Click();
    // Reading the article again drops the typed description, so the box shows the other
    // workstation's text and nothing was written. From here the record matches the row, which is
    // why typing the change once more and saving it succeeds.
    EXPECT_EQ(descripcion("CAMBIADA"), 0);
    EXPECT_EQ(v.Operacion(), QStringLiteral("M"));
    EXPECT_EQ(texto(v, "TXTDescripcion"), QStringLiteral("DE OTRA TERMINAL"));
    escribo(v, "TXTDescripcion", QStringLiteral("CAMBIADA"));
    v.CMDAceptar_Click();
    EXPECT_EQ(descripcion("CAMBIADA"), 1)
        << "saved again, now that the record knows the row as it stands";
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0));
}

TEST_P(VentanaArticulos, UnaClasificacionSinElegirLlevaALaPrimeraEnSuOrdenSinMensaje)
{
    FRMArticulos v;
    activa(v);
    rango(v, QStringLiteral("01001"), QStringLiteral("01001"), false);
    v.EjecutoOperacion(QStringLiteral("M"));
    // The order in which the save checks the classifications. The marca comes before the origin,
    // and the test depends on that order, not on the position of the boxes on the form.
    const QStringList orden{QStringLiteral("COMPresCompra"), QStringLiteral("COMPresVenta"),
                            QStringLiteral("COMImpuestos"), QStringLiteral("COMMarca"),
                            QStringLiteral("COMOrigen")};
    // Each emptied from the last on: the save stops on the first of those without a choice.
    for (qsizetype vacios = 1; vacios <= orden.size(); ++vacios) {
        // The boxes emptied in earlier passes stay empty. The first pass empties COMOrigen,
        // position 5 - 1 = 4; the second adds COMMarca, position 3; by the fifth all are empty and
        // the save must stop at COMPresCompra. At each pass the newest is the first without a
        // choice, and so the one that must take the focus.
        const QString primero = orden[orden.size() - vacios];
        SCOPED_TRACE(primero.toStdString());
        qobject_cast<ComboMultiColumna *>(v.Control(primero))->setListIndex(-1);
        // Puts the browse tab in front, so finding tab 1 afterwards proves that the save brought
        // the form forward and did not just leave it there.
        v.TABDatos()->setCurrentIndex(0);
        dialogos.olvido();
        v.CMDAceptar_Click();
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
        // The focus is waited for, since it may arrive with later events and not within the call.
        // The window was activated at the start because a control of an inactive window does not
        // report focus.
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.Control(primero)->hasFocus(); }));
    }
    EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("MARCA"), QStringLiteral("MAR")),
              3);
}

TEST_P(VentanaArticulos, LasComprobacionesDelKitYDelCodigoDeBarrasEnSuOrden)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODBARRAS = '779' WHERE NUMERO = '02001'"));
    FRMArticulos v;
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    // Kit, serial numbers and lots are all ticked, so both kit rules are broken at once. Exactly
    // one message is expected: the save stops at the first rule that fails, serial numbers before
    // lots.
    qobject_cast<QCheckBox *>(v.Control(QStringLiteral("CHKKit")))->setChecked(true);
    qobject_cast<QCheckBox *>(v.Control(QStringLiteral("CHKSerie")))->setChecked(true);
    qobject_cast<QCheckBox *>(v.Control(QStringLiteral("CHKPartida")))->setChecked(true);
    dialogos.olvido();
    v.CMDAceptar_Click();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El Artículo marcado como Kit no puede tener Números de Serie."));
    qobject_cast<QCheckBox *>(v.Control(QStringLiteral("CHKSerie")))->setChecked(false);
    v.CMDAceptar_Click();
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El Artículo marcado como Kit no puede tener Partidas."));
    // Without the kit mark the lot control may stay ticked, so the save goes on to the bar-code
    // check. A repeated bar code is a question and not a refusal: No leaves one article with the
    // code 779, and Yes stores it in a second one.
    qobject_cast<QCheckBox *>(v.Control(QStringLiteral("CHKKit")))->setChecked(false);

    escribo(v, "TXTCodBarras", QStringLiteral("779"));
    dialogos.respondo(Respuesta::No);
    v.CMDAceptar_Click();
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Ya existe un Artículo 02001 con el mismo Código de Barras.\n\n"
                             "Desea Continuar?"));
    EXPECT_EQ(
        cuenta(QStringLiteral("ARTICULO"), QStringLiteral("CODBARRAS"), QStringLiteral("779")), 1);
    dialogos.respondo(Respuesta::Si);
    v.CMDAceptar_Click();
    EXPECT_EQ(
        cuenta(QStringLiteral("ARTICULO"), QStringLiteral("CODBARRAS"), QStringLiteral("779")), 2);
}

TEST_P(VentanaArticulos, ElDisponibleDescuentaComprometidoYReservadoNoPendiente)
{
    fila(QStringLiteral("STOCK"), QStringLiteral("ARTICULO"), QStringLiteral("02001"),
         {{QStringLiteral("UNIDADES"), 10}});
    fila(QStringLiteral("PDITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("02001"),
         {{QStringLiteral("TIPO"), QStringLiteral("P")},
          {QStringLiteral("BULTPED"), 4},
          {QStringLiteral("CANTPED"), 4},
          {QStringLiteral("BULTREM"), 0},
          {QStringLiteral("CANTREM"), 0}});
    // The purchase order of 20 is there to be left out. Of the 10 units in stock, 4 are committed
    // to customers' orders and 3 reserved for production, so 10 - 4 - 3 = 3. Counting the pending
    // purchase would give 23.
    fila(QStringLiteral("OCITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("02001"),
         {{QStringLiteral("BULTPED"), 20},
          {QStringLiteral("CANTPED"), 20},
          {QStringLiteral("BULTREC"), 0},
          {QStringLiteral("CANTREC"), 0}});
    fila(QStringLiteral("ORDPROD"), QStringLiteral("ARTICULO"), QStringLiteral("02001"),
         {{QStringLiteral("ITEM"), QStringLiteral("0001")},
          {QStringLiteral("APRODUCIR"), 3},
          {QStringLiteral("UTILIZADO"), 0}});
    FRMArticulos v;
    rango(v, QStringLiteral("02001"), {}, false);
    v.EjecutoOperacion(QStringLiteral("V"));
    EXPECT_EQ(v.Disponible()->text(), QStringLiteral("Disponible 3"));
    EXPECT_FALSE(v.Disponible()->styleSheet().contains(QStringLiteral("#FF0000")));
    // A new article has no stock, so the label has to fall from 3 to 0 and not keep the figure of
    // the article shown before. Zero is shown in red, while the 3 was not.
    v.EjecutoOperacion(QStringLiteral("N"));
    EXPECT_EQ(v.Disponible()->text(), QStringLiteral("Disponible 0"));
    EXPECT_TRUE(v.Disponible()->styleSheet().contains(QStringLiteral("#FF0000")));
}

TEST_P(VentanaArticulos, ElDisponibleMuestraSuValorConLasMarcasDelPuesto)
{
    DatosGenerales.DecimalCantidades = 2;
    // The format writes its marks with a comma for thousands and a point for decimals, whatever
    // the workstation uses. The same format has to come out as 1.234.567,25 with a decimal comma
    // and as 1,234,567.25 with a decimal point.
    DatosGenerales.FormatoCantidades = QStringLiteral("##,##0.00");
    fila(QStringLiteral("STOCK"), QStringLiteral("ARTICULO"), QStringLiteral("02001"),
         {{QStringLiteral("UNIDADES"), 1234567.25}});
    FRMArticulos v;
    rango(v, QStringLiteral("02001"), {}, false);
    {
        // The marks are in force while this object lives. The block ends its life before the
        // second set is created, so the two never overlap, and the article is displayed again to
        // format the label anew.
        const MarcasDePrueba marcas(QLatin1Char(','));
        v.EjecutoOperacion(QStringLiteral("V"));
        EXPECT_EQ(v.Disponible()->text(), QStringLiteral("Disponible 1.234.567,25"));
    }
    const MarcasDePrueba marcas(QLatin1Char('.'));
    v.EjecutoOperacion(QStringLiteral("V"));
    EXPECT_EQ(v.Disponible()->text(), QStringLiteral("Disponible 1,234,567.25"));
}

TEST_P(VentanaArticulos, LaEliminacionIncondicionalPideLaClaveDelAdministrador)
{
    // The users file is written into the company folder that SetUp took from the test database. It
    // holds the administrator's password, as NuevaClave encodes it, and one user, ANA, the one the
    // fixture runs as.
    ArchivoUsuarios::Cabecera cabecera;
    cabecera.ClaveAdmin = ArchivoUsuarios::NuevaClave(QStringLiteral("4321"), {});
    QList<ArchivoUsuarios::Usuario> usuarios(1);
    usuarios[0].Nombre = QStringLiteral("ANA");
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, usuarios,
                                              QStringLiteral("Usuarios")));
    // A stock movement is what makes the ordinary deletion refuse an article. With one on file,
    // deleting 01001 shows that the unconditional deletion goes past that rule and takes the
    // movement along.
    fila(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("01001"));
    FRMArticulos v;
    rango(v, {}, {}, false);
    v.Tabla()->SeleccionoFilas({0});
    dialogos.respondo(Respuesta::Si);
    // The password form is modal, so its handler has to be in place before the operation starts;
    // the operation does not return until the form has closed. The confirmation is answered Yes
    // first, so the cancelled password alone is what keeps the article.
    alMostrarse<FRMContrasenia>([](FRMContrasenia *f) { f->CMDCancelar()->click(); });
    v.EjecutoOperacion(QStringLiteral("8"));
    EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), QStringLiteral("01001")),
              1)
        << "no password, no deletion";
    // The earlier answer and handler were used up by the first attempt, so both are given again
    // for the second.
    dialogos.respondo(Respuesta::Si);
    alMostrarse<FRMContrasenia>([](FRMContrasenia *f) {
        f->TXTPassword()->setText(QStringLiteral("4321"));
        f->CMDAceptar()->click();
    });
    v.EjecutoOperacion(QStringLiteral("8"));
    EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), QStringLiteral("01001")),
              0);
    EXPECT_EQ(
        cuenta(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("01001")), 0);

    // The ordinary deletion refuses an article with movements.
    fila(QStringLiteral("ITITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("01002"));
    // The range starts at 01002, so that article is the current row. Its movement is untouched and
    // so is the article, in contrast with the operation above.
    rango(v, QStringLiteral("01002"), {}, false);
    v.EjecutoOperacion(QStringLiteral("E"));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Articulo 01002 Con Movimientos de Stock. No puede ser Eliminado."));
    EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), QStringLiteral("01002")),
              1);
}

TEST_P(VentanaArticulos, LasListasConviertenALaOtraMonedaYLosDepositosSoloGuardanConMinimo)
{
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    // Two lists, one in L and one in E, two deposits and an exchange rate of 4. The prices
    // inserted next include one for list 99, which is not in this catalogue, to see what becomes
    // of it when the article is saved.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                           "('SI20101','MINORISTA       L S'),('SI20102','DOLARES         E N'),"
                           "('SI15101','CENTRAL'),('SI15102','NORTE'),"
                           "('SI37120260101','         4')"));
    ejecuto(QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,MONEDA,INCLUYEIMP,PRECIO,"
                           "FECULTACT,DESCTO) VALUES ('01001','0','01','L','S',100,'2025-03-01',0),"
                           "('01001','0','02','E','N',100,'2025-03-01',0),"
                           "('01001','0','99','L','S',5,'2025-03-01',0)"));
    FRMArticulos v;
    const MarcasDePrueba marcas(QLatin1Char(','));
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    GrillaArreglo &listas = *v.TListas();
    // The grid is built from the catalogue, so the price on file for list 99 gets no row. Both
    // catalogue lists appear, whether or not they have a price.
    ASSERT_EQ(listas.CantidadFilas(), 2) << "one row per list of the catalogue";
    // Each tab starts on the cell that is typed first: the date of the first list, the minimum
    // of the first deposit.
    v.TABDatos()->setCurrentIndex(2);
    EXPECT_EQ(listas.Vista()->currentIndex(), listas.Vista()->model()->index(0, 4));
    v.TABDatos()->setCurrentIndex(5);
    EXPECT_EQ(v.TablaDepT()->Vista()->currentIndex(), v.TablaDepT()->Vista()->model()->index(0, 3));
    EXPECT_EQ(listas.Texto(0, 1), QStringLiteral("MINORISTA"));
    EXPECT_EQ(listas.Texto(0, 4), QStringLiteral("01/03/2025"));
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(listas.Texto(0, 6)), 25) << "100 at rate 4";
    // Column 6 holds the price in the other currency. A list in L is divided by the rate, 100 / 4
    // = 25, and one in E is multiplied, 100 * 4 = 400.
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(listas.Texto(1, 6)), 400);

    // A date typed over an unchanged price stays; a changed price is dated today.
    QAbstractItemModel *m = listas.Vista()->model();
    m->setData(m->index(0, 4), QStringLiteral("15/02/2025"));
    // The order of these two writes matters: the price of the second list changes first and the
    // old date is typed over it afterwards. The price still decides, so that row is saved with
    // today's date, while the first list keeps the typed 15 February. The converted price follows
    // at once: 120 * 4 = 480.
    m->setData(m->index(1, 5), QStringLiteral("120"));
    m->setData(m->index(1, 4), QStringLiteral("15/02/2025"));
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(listas.Texto(1, 6)), 480);
    QAbstractItemModel *d = v.TablaDepT()->Vista()->model();
    ASSERT_EQ(v.TablaDepT()->CantidadFilas(), 10) << "five rows per deposit";
    // Row 0 is the first row of deposit 01 and row 5 the first of deposit 02, since each deposit
    // takes five. The minimum is typed with the decimal comma in force and more decimals than the
    // company keeps, so 1,23456 is stored as 1.23. Deposit 02 gets a maximum of 50 and no minimum.
    d->setData(d->index(0, 3), QStringLiteral("1,23456"));
    d->setData(d->index(5, 4), QStringLiteral("50"));
    d->setData(d->index(6, 3), QStringLiteral("7")); // the committed row holds no limit
    EXPECT_EQ(v.TablaDepT()->Texto(6, 3), QString());
    v.CMDAceptar_Click();
    ASSERT_TRUE(v.TABDatos()->isTabEnabled(0)) << "saved";
    // Reads the stored date of one list. When the list has no row the value converts to an invalid
    // date, which is how the test sees that list 99 was removed by the save.
    const auto fecha = [](const char *lista) {
        return ValorDe(*ConexionGestion,
                       QStringLiteral(
                           "SELECT FECULTACT FROM LISTAS WHERE ARTICULO = '01001' AND LISTA = ?"),
                       {QString::fromLatin1(lista)})
            .toDate();
    };
    EXPECT_EQ(fecha("01"), QDate(2025, 2, 15));
    EXPECT_EQ(fecha("02"), QDate::currentDate());
    EXPECT_FALSE(fecha("99").isValid()) << "a list outside the catalogue goes";
    Recordset rst;
    ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT DEPOSITO,STKMINIMO,STKMAXIMO FROM DEPOSITOS WHERE ARTICULO = "
                       "'01001'"),
        rst, 3, 2);
    ASSERT_FALSE(rst.Eof());
    EXPECT_EQ(rst.Fields(0).toString(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(rst.Fields(1).toDouble(), 1.23);
    // Moving past the first row must reach the end. The maximum of 50 typed for deposit 02 has no
    // minimum beside it, and the row is dropped.
    rst.MoveNext();
    EXPECT_TRUE(rst.Eof()) << "a deposit with only a maximum is not stored";
}

// A date that is none, typed in the price grid, is refused with the date check's warning and
// stays in its cell, still in editing, whether Enter or Tab confirmed it: the table keeps the
// date it held, which Escape leaves, until a date is typed over it. The price row is saved
// with that date, the price being unchanged.
TEST_P(VentanaArticulos, UnaFechaInvalidaEnLasListasSigueEnEdicionHastaQueSeCorrija)
{
    catalogo(false);
    precioDelPrimero();
    FRMArticulos v;
    activa(v);
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    v.TABDatos()->setCurrentIndex(2);
    GrillaArreglo &listas = *v.TListas();
    QTableView *vista = listas.Vista();
    // Column 4 is the date. The index is taken once the edit has begun and is reused by the
    // lambdas below, so it holds as long as the rows of the grid are not rebuilt.
    const QModelIndex celda = vista->model()->index(0, 4);
    // The editor open on the date cell, if any.
    const auto editor = [vista, celda] {
        // The view gives the widget open on the cell, or null when there is none. A null result
        // therefore means that the cell is no longer being edited, and the test uses it in both
        // senses.
        return qobject_cast<QLineEdit *>(vista->indexWidget(celda));
    };
    // Types over the cell's editor (opening it when closed) and confirms with the key.
    const auto tipeo = [&](const QString &texto, Qt::Key tecla) {
        // A refused date leaves its editor open, and the next text must go into that same editor.
        // Opening the cell again would hide whether it had really stayed in editing. The whole
        // text is selected so that typing replaces it.
        if (editor() == nullptr) {
            vista->setCurrentIndex(celda);
            vista->edit(celda);
        }
        QLineEdit *e = editor();
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, tecla);
        // Lets the events posted by the key run before the caller checks, since the closing of an
        // editor or its return to the cell can happen after the key has been handled.
        FocoDePrueba::CorroPendientes();
    };
    // The two cases cross two things: a day that its month lacks and a month that does not exist,
    // each with its own warning, and the two keys that confirm a cell. Tab would normally move to
    // the next cell, so it shows that the refusal also holds the current cell.
    const struct
    {
        const char *tipeado;
        Qt::Key tecla;
        const char *aviso;
    } casos[] = {{"31/02/2025", Qt::Key_Return, "Dia inválido para el mes especificado"},
                 {"10/13/2025", Qt::Key_Tab, "Mes Inválido"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipeado);
        dialogos.olvido();
        tipeo(QString::fromLatin1(c.tipeado), c.tecla);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.aviso));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Control de Fecha"));
        EXPECT_EQ(vista->currentIndex(), celda);
        ASSERT_NE(editor(), nullptr) << "still in editing";
        EXPECT_EQ(editor()->text(), QString::fromLatin1(c.tipeado));
        EXPECT_EQ(listas.Texto(0, 4), QStringLiteral("01/03/2025"));
        // Escape drops the text that was refused. The table held 01/03/2025 all along, so the same
        // date is expected before and after the editor closes.
        QTest::keyClick(editor(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }));
        EXPECT_EQ(listas.Texto(0, 4), QStringLiteral("01/03/2025"));
    }
    dialogos.olvido();
    tipeo(QStringLiteral("31/02/2025"), Qt::Key_Return);
    // This call finds the editor left open by the refused date and corrects it there. The messages
    // are not forgotten between the two, so the count of one stands for the first date's warning
    // and shows that the second adds none.
    tipeo(QStringLiteral("15/02/2025"), Qt::Key_Return);
    EXPECT_EQ(dialogos.mostrados().size(), 1) << "the date mended says nothing";
    // Visibility is checked, not existence, because a closed editor may remain as a hidden child
    // until Qt deletes it.
    for (const QLineEdit *e : vista->viewport()->findChildren<QLineEdit *>())
        EXPECT_FALSE(e->isVisible()) << "no editor is left behind";
    EXPECT_EQ(listas.Texto(0, 4), QStringLiteral("15/02/2025"));
    v.CMDAceptar_Click();
    ASSERT_TRUE(v.TABDatos()->isTabEnabled(0)) << "saved";
    Recordset rst;
    ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT FECULTACT FROM LISTAS WHERE ARTICULO = '01001' AND LISTA = '01'"),
        rst, 3, 2);
    ASSERT_FALSE(rst.Eof());
    // The price was not touched, so the typed date is kept. A changed price would have been stored
    // with today's date.
    EXPECT_EQ(rst.Fields(0).toDate(), QDate(2025, 2, 15));
}

// The cells of the price and deposit grids take only what a figure or a date is typed with, the
// key that starts the edit too, "," and "." typing the workstation's decimal mark; a cell
// confirmed leaves no editor behind, and the next one is typed in the same way.
TEST_P(VentanaArticulos, LasCeldasDePreciosYDepositosSoloTomanLoQueEscribeUnaCifra)
{
    DatosGenerales.DecimalCantidades = 2;
    catalogo(true);
    FRMArticulos v;
    activa(v);
    const MarcasDePrueba marcas(QLatin1Char(','));
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    // One cell and how it is typed. The first key is sent to the grid while no editor is open, the
    // rest to the editor it opens, and the text seen afterwards is checked before the cell is
    // confirmed.
    struct Celda
    {
        int columna;
        Qt::Key primera;
        const char *tecleado;
        const char *visto;
        // A negative figure marks a date, whose cell is then compared as text. The figures are
        // compared as numbers, because the confirmed cell may be formatted differently from what
        // was typed.
        double cifra; // the figure taken; none for a date
    };
    // In the price grid, 1 and then "2a.x5" leave "12,5": the letters are dropped and the point
    // becomes the decimal comma. In the date cell, 1 and "5/0b2/2025" leave 15/02/2025. In the
    // deposit grid the point alone starts the edit and already counts as the comma, so ",50" is
    // taken as 0.5.
    const struct
    {
        GrillaArreglo *grilla;
        int ficha;
        std::vector<Celda> celdas;
    } casos[] = {
        {v.TListas(),
         2,
         {{5, Qt::Key_1, "2a.x5", "12,5", 12.5}, {4, Qt::Key_1, "5/0b2/2025", "15/02/2025", -1}}},
        {v.TablaDepT(),
         5,
         {{3, Qt::Key_Period, "5a0x", ",50", 0.5}, {4, Qt::Key_1, "2a,x5", "12,5", 12.5}}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grilla->objectName().toStdString());
        v.TABDatos()->setCurrentIndex(c.ficha);
        QTableView *vista = c.grilla->Vista();
        // Lists the visible editors of the grid. Exactly one is expected after the first key and
        // none after Enter, so an editor forgotten on the previous cell would make the next one
        // fail.
        const auto abiertos = [vista] {
            QList<QLineEdit *> e;
            for (QLineEdit *x : vista->viewport()->findChildren<QLineEdit *>())
                if (x->isVisible())
                    e << x;
            return e;
        };
        for (const Celda &celda : c.celdas) {
            SCOPED_TRACE(celda.columna);
            // The cell is chosen without opening it and the focus goes to the view, so the key
            // that follows has to start the edit and also be its first character.
            c.grilla->setCeldaActual(0, celda.columna);
            vista->setFocus();
            QTest::keyClick(vista, celda.primera);
            ASSERT_EQ(abiertos().size(), 1) << "the first key starts the edit";
            QLineEdit *editor = abiertos().first();
            QTest::keyClicks(editor, QString::fromLatin1(celda.tecleado));
            EXPECT_EQ(editor->text(), QString::fromLatin1(celda.visto));
            QTest::keyClick(editor, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return abiertos().isEmpty(); }));
            if (celda.cifra < 0)
                EXPECT_EQ(c.grilla->Texto(0, celda.columna), QString::fromLatin1(celda.visto));
            else
                EXPECT_DOUBLE_EQ(
                    RutinasGenerales::ConviertoNumero(c.grilla->Texto(0, celda.columna)),
                    celda.cifra);
        }
    }
}

TEST_P(VentanaArticulos, UnaFallaAlGrabarLosDepositosNoCambiaNingunaTablaYConservaLosCampos)
{
    catalogo(true);
    FRMArticulos v;
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    escribo(v, "TXTDescripcion", QStringLiteral("CAMBIADA"));
    QAbstractItemModel *m = v.TListas()->Vista()->model();
    m->setData(m->index(0, 5), QStringLiteral("10"));
    QAbstractItemModel *d = v.TablaDepT()->Vista()->model();
    d->setData(d->index(0, 3), QStringLiteral("5"));
    // Renaming the table makes the save fail at the deposits, after the article and the prices
    // have been changed in the window. It is a way to force a database error on both engines
    // without touching the program.
    ejecuto(QStringLiteral("ALTER TABLE DEPOSITOS RENAME TO DEPOSITOS_FUERA"));
    v.CMDAceptar_Click();
    EXPECT_TRUE(finales.isEmpty()) << "a failed read inside the save ends nothing but the save";
    // The description, the price and the audit are all absent, so the failed save is undone as a
    // whole and leaves no half-stored article. What was typed, including the two grids, stays in
    // the window for another attempt.
    EXPECT_EQ(
        cuenta(QStringLiteral("ARTICULO"), QStringLiteral("DESCRIP"), QStringLiteral("CAMBIADA")),
        0);
    EXPECT_EQ(cuenta(QStringLiteral("LISTAS"), QStringLiteral("ARTICULO"), QStringLiteral("01001")),
              0);
    EXPECT_EQ(cuenta(QStringLiteral("AUDITA"), QStringLiteral("OPERACION"), QStringLiteral("M")),
              0);
    EXPECT_EQ(v.Operacion(), QStringLiteral("M"));
    EXPECT_EQ(texto(v, "TXTDescripcion"), QStringLiteral("CAMBIADA"));
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TListas()->Texto(0, 5)), 10);
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(v.TablaDepT()->Texto(0, 3)), 5);

    ejecuto(QStringLiteral("ALTER TABLE DEPOSITOS_FUERA RENAME TO DEPOSITOS"));
    // With the table back, the same edit is saved without typing anything again. One audit row is
    // expected, not two, since the failed attempt must leave none.
    v.CMDAceptar_Click();
    EXPECT_EQ(
        cuenta(QStringLiteral("ARTICULO"), QStringLiteral("DESCRIP"), QStringLiteral("CAMBIADA")),
        1);
    EXPECT_EQ(cuenta(QStringLiteral("LISTAS"), QStringLiteral("ARTICULO"), QStringLiteral("01001")),
              1);
    EXPECT_EQ(
        cuenta(QStringLiteral("DEPOSITOS"), QStringLiteral("ARTICULO"), QStringLiteral("01001")),
        1);
    EXPECT_EQ(cuenta(QStringLiteral("AUDITA"), QStringLiteral("OPERACION"), QStringLiteral("M")),
              1);
}

TEST_P(VentanaArticulos, ElTiempoDeReposicionTomaSoloLasCifrasQueSuColumnaGuarda)
{
    FRMArticulos v;
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    auto *tiempo = qobject_cast<QLineEdit *>(v.Control(QStringLiteral("TXTTiempoReposicion")));
    ASSERT_NE(tiempo, nullptr);
    tiempo->clear();
    // Typed as a user would: the column is a small integer, so the box stops at four digits
    // instead of taking a number that the record could only store mangled.
    QTest::keyClicks(tiempo, QStringLiteral("9999999999"));
    v.CMDAceptar_Click();
    Recordset rst;
    ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT TIEMPOREP FROM ARTICULO WHERE NUMERO = '01001'"), rst, 3, 2);
    ASSERT_FALSE(rst.Eof());
    // Ten nines were typed and the save was accepted, so the value stored is the four digits the
    // box let in.
    EXPECT_EQ(rst.Fields(0).toLongLong(), 9999);
}

TEST_P(VentanaArticulos, RenumerarAuditaElNumeroViejoYElNuevoSoloSiSeCompleta)
{
    Ventanas::Registro(QStringLiteral("FRMRenumera"),
                       [](QWidget *padre) -> QWidget * { return new FRMRenumera(padre); });
    FRMArticulos v;
    rango(v, {}, {}, false);
    alMostrarse<FRMRenumera>([](FRMRenumera *r) {
        r->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    });
    v.EjecutoOperacion(QStringLiteral("6"));
    EXPECT_EQ(cuenta(QStringLiteral("AUDITA"), QStringLiteral("OPERACION"), QStringLiteral("U")), 0)
        << "a renumbering cancelled is not audited";

    alMostrarse<FRMRenumera>([this](FRMRenumera *r) {
        r->findChild<QLineEdit *>(QStringLiteral("TXTNumeracion"))
            ->setText(QStringLiteral("09001"));
        // Two answers are queued before the button is pressed, because the dialog shows both
        // messages inside the click. They are used in the order in which they were given: the
        // question first, then the notice.
        dialogos.respondo(Respuesta::Si);
        dialogos.respondo(Respuesta::Aceptar);
        r->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    v.EjecutoOperacion(QStringLiteral("6"));
    EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), QStringLiteral("09001")),
              1);
    Recordset rst;
    ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT CLAVE, DETALLES FROM AUDITA WHERE MENU = 'AR' AND OPERACION = 'U'"),
        rst, 3, 2);
    ASSERT_FALSE(rst.Eof());
    // The audit row is filed under the old number and keeps the new one as its detail. The order
    // matters to whoever follows an article through its changes of number.
    EXPECT_EQ(rst.Fields(0).toString(), QStringLiteral("01001"));
    EXPECT_EQ(rst.Fields(1).toString(), QStringLiteral("09001"));
    EXPECT_TRUE(numeros(v).contains(QStringLiteral("09001"))) << "the grid is refreshed";
}

// The window tests are parameterised by database engine, and this line supplies the engines. gtest
// pairs tests and parameters when the program starts, so the tests defined below this line also
// run on them.
TMOX_MOTORES_DE_PRUEBA(VentanaArticulos);

// The menu offers the dispatch assignment for an article without dispatch or lot control; the
// dialog gets the article's row and, when it completes, the assignment is audited.
TEST_P(VentanaArticulos, LaAsignacionDeDespachoPasaLaFilaYAuditaSoloSiSeCompleta)
{
    filaTablas(QStringLiteral("SI06101"), QStringLiteral("Buenos Aires"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET ORIGEN = 'NA' WHERE NUMERO = '01001'"));
    FRMArticulos v;
    rango(v, {}, {}, false);
    const std::unique_ptr<QMenu> menu = v.ArmoMenu();
    // Position 8, counting from zero, is the dispatch assignment, the last of the nine actions.
    // 01001 has neither dispatch nor lot control, so the action must be enabled.
    EXPECT_TRUE(menu->actions().at(8)->isEnabled());
    QStringList recibidos;
    alMostrarse<FRMAsignarDespachoPartida>([&recibidos](FRMAsignarDespachoPartida *d) {
        recibidos << d->findChild<QLabel *>(QStringLiteral("LBLArticulo"))->text()
                  << d->findChild<QLabel *>(QStringLiteral("LBLDescripcion"))->text()
                  << d->CamposDialogo().Valor(QStringLiteral("COMOrigen")).toString();
        // The dialog is rejected after its contents have been read, so the same call checks the
        // row handed over and the case in which nothing is audited.
        d->reject();
    });
    v.EjecutoOperacion(QStringLiteral("9"));
    EXPECT_EQ(recibidos, (QStringList{"01001", "ARTICULO 01001", "NA"}));
    EXPECT_EQ(cuenta(QStringLiteral("AUDITA"), QStringLiteral("OPERACION"), QStringLiteral("U")), 0)
        << "a dialog closed without completing is not audited";

    alMostrarse<FRMAsignarDespachoPartida>([this](FRMAsignarDespachoPartida *d) {
        d->CamposDialogo().setValor(QStringLiteral("TXTPartida"), QStringLiteral("L1"));
        dialogos.respondo(Respuesta::Si);
        // Acceptance is called directly, with a lot typed and the confirmation already answered.
        // The audit uses the same operation letter, U, as a renumbering, and exactly one row is
        // expected.
        d->Acepto();
    });
    v.EjecutoOperacion(QStringLiteral("9"));
    EXPECT_EQ(cuenta(QStringLiteral("AUDITA"), QStringLiteral("OPERACION"), QStringLiteral("U")),
              1);
    // Checks that no prepared answer is left unused. One left over would mean that a question was
    // not asked, and it could answer a later message by mistake.
    EXPECT_EQ(DescartoRespuestasPendientes(), 0);
}

TEST_P(VentanaArticulos, LosNrosDeProveedorSeMuestranEnCapitalesYUnoRepetidoDetieneLaGrabacion)
{
    ConexionGestion->NMOD = QStringLiteral("MEGO");
    // The numbers go in out of order, B-2 before A-1, and the grid must show them sorted. Z-9
    // belongs to another article and is the number that will be repeated.
    ejecuto(QStringLiteral("INSERT INTO RARTPROV (ARTICULO,PROVART) VALUES ('01001','B-2'),"
                           "('01001','A-1'),('02001','Z-9')"));
    FRMArticulos v;
    EXPECT_EQ(v.TABDatos()->tabText(4), QStringLiteral("Nros.Prov."));
    ASSERT_NE(v.TExtras(), nullptr);
    EXPECT_EQ(v.TExtras()->objectName(), QStringLiteral("TNrosProveedor"));
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(4));
    EXPECT_EQ(v.TExtras()->Texto(0, 0), QStringLiteral("A-1"));
    EXPECT_EQ(v.TExtras()->Texto(1, 0), QStringLiteral("B-2"));

    QAbstractItemModel *m = v.TExtras()->Vista()->model();
    // Row 2 is the first free one after the two numbers on file. The text is typed in small
    // letters; it is turned into capitals in the grid itself, and that is what lets it match the
    // stored Z-9 when saving.
    m->setData(m->index(2, 0), QStringLiteral("z-9"));
    EXPECT_EQ(v.TExtras()->Texto(2, 0), QStringLiteral("Z-9")) << "typed in capitals";
    dialogos.olvido();
    v.CMDAceptar_Click();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El Número de Artículo del Proveedor Z-9 Ya Existe para el Artículo "
                             "02001"));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Control de Números"));
    // The refusal leads to the place to correct: the tab of the supplier numbers comes forward and
    // the repeated row becomes current. The two rows on file are still there, so they were not
    // deleted before the check.
    EXPECT_EQ(v.TABDatos()->currentIndex(), 4);
    EXPECT_EQ(v.TExtras()->Vista()->currentIndex().row(), 2);
    EXPECT_EQ(v.Operacion(), QStringLiteral("M")) << "nothing saved, the edit stays";
    EXPECT_EQ(
        cuenta(QStringLiteral("RARTPROV"), QStringLiteral("ARTICULO"), QStringLiteral("01001")), 2);

    // The same edit goes on with another number in the refused row. The three stored rows are in
    // capitals and include the two that were not touched.
    m->setData(m->index(2, 0), QStringLiteral("c-3"));
    v.CMDAceptar_Click();
    ASSERT_TRUE(v.TABDatos()->isTabEnabled(0)) << "saved";
    Recordset rst;
    ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT PROVART FROM RARTPROV WHERE ARTICULO = '01001' ORDER BY PROVART"),
        rst, 3, 2);
    QStringList guardados;
    for (; !rst.Eof(); rst.MoveNext())
        guardados << rst.Fields(0).toString().trimmed();
    EXPECT_EQ(guardados, (QStringList{"A-1", "B-2", "C-3"}));
}

// An article with more supplier numbers ("MEGO") or substitutes ("WERN") on file than its
// grid's rows (21, 16) shows them all, and an edit of one saves them all: none is lost for want
// of a row.
TEST_P(VentanaArticulos, MasNrosDeProveedorOSustitutosQueFilasNoSePierdenAlGrabar)
{
    const struct
    {
        const char *nmod;
        const char *tabla;
        const char *columna;
        int filas;
    } casos[] = {{"MEGO", "RARTPROV", "PROVART", 21}, {"WERN", "SUSTITUTOS", "SUSTITUTO", 16}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nmod);
        ConexionGestion->NMOD = QString::fromLatin1(c.nmod);
        const QString tabla = QString::fromLatin1(c.tabla);
        const QString columna = QString::fromLatin1(c.columna);
        // Two more than the grid's usual rows: 23 supplier numbers and 18 substitutes. A grid of
        // fixed size would drop the last two on saving, because the save writes back what the grid
        // holds.
        const int guardados = c.filas + 2;
        // The number is written with two digits, P01 to P23, so that the alphabetical order is
        // also the numerical one and the last row can be predicted.
        for (int n = 1; n <= guardados; ++n)
            ejecuto(QStringLiteral("INSERT INTO %1 (ARTICULO,%2) VALUES ('01001','P%3')")
                        .arg(tabla, columna)
                        .arg(n, 2, 10, QLatin1Char('0')));
        FRMArticulos v;
        rango(v, {}, {}, false);
        v.EjecutoOperacion(QStringLiteral("M"));
        ASSERT_NE(v.TExtras(), nullptr);
        ASSERT_GE(v.TExtras()->Vista()->verticalHeader()->count(), guardados)
            << "the grid shows every row";
        EXPECT_EQ(v.TExtras()->Texto(guardados - 1, 0), QStringLiteral("P%1").arg(guardados));
        QAbstractItemModel *m = v.TExtras()->Vista()->model();
        // Replaces P01 by P00, which leaves the total unchanged. The count below thus shows that
        // no row was lost, and the search for P00 shows that the edit was stored.
        m->setData(m->index(0, 0), QStringLiteral("P00"));
        v.CMDAceptar_Click();
        ASSERT_TRUE(v.TABDatos()->isTabEnabled(0)) << "saved";
        EXPECT_EQ(cuenta(tabla, QStringLiteral("ARTICULO"), QStringLiteral("01001")), guardados);
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ARTICULO = ? AND %2 = ?")
                               .arg(tabla, columna),
                           {QStringLiteral("01001"), QStringLiteral("P00")}),
                  1);
    }
}

TEST_P(VentanaArticulos, LosSustitutosSeMuestranConSuDescripcionYSeGrabanReciprocos)
{
    ConexionGestion->NMOD = QStringLiteral("WERN");
    // One substitute is an article of the fixture and the other, 99999, does not exist. Both must
    // be listed, since the table may hold codes without an article, but just the first can show a
    // description.
    ejecuto(QStringLiteral("INSERT INTO SUSTITUTOS (ARTICULO,SUSTITUTO) VALUES ('01001','02001'),"
                           "('01001','99999')"));
    FRMArticulos v;
    EXPECT_EQ(v.TABDatos()->tabText(4), QStringLiteral("Sustitutos"));
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    ASSERT_NE(v.TExtras(), nullptr);
    EXPECT_EQ(v.TExtras()->Texto(0, 0), QStringLiteral("02001"));
    EXPECT_EQ(v.TExtras()->Texto(0, 1), QStringLiteral("ARTICULO 02001"));
    EXPECT_EQ(v.TExtras()->Texto(1, 0), QStringLiteral("99999"));
    EXPECT_EQ(v.TExtras()->Texto(1, 1), QString()) << "not an article: no description";

    QAbstractItemModel *m = v.TExtras()->Vista()->model();
    // Emptying the cells of a row removes that substitute when the article is saved. The remaining
    // one, 02001, must then have a row of its own that points back to 01001, although that article
    // was never opened.
    m->setData(m->index(1, 0), QString());
    m->setData(m->index(1, 1), QString());
    v.CMDAceptar_Click();
    ASSERT_TRUE(v.TABDatos()->isTabEnabled(0)) << "saved";
    EXPECT_EQ(
        cuenta(QStringLiteral("SUSTITUTOS"), QStringLiteral("ARTICULO"), QStringLiteral("01001")),
        1);
    EXPECT_EQ(
        cuenta(QStringLiteral("SUSTITUTOS"), QStringLiteral("ARTICULO"), QStringLiteral("02001")),
        1)
        << "the substitute lists the article back";
}

TEST_P(VentanaArticulos, LaCurvaDeTallesDaLasFilasDeTallesYLasColumnasDeLosDepositos)
{
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                           "('SI191T1','SEIS TALLES'),('SI191T1   1','S   M   L   XL  XXL 3XL '),"
                           "('SI191T9','SIN ETIQUETAS'),('SI15101','CENTRAL')"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T1' WHERE NUMERO = '01001'"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'T9' WHERE NUMERO = '02001'"));
    // Stock of 10 units in deposit 01, 4 of the first size and 6 of the sixth. The size fields
    // count from zero, so TALLE05 is the sixth size and its figures appear in row 5 of the sizes
    // grid.
    fila(QStringLiteral("STOCK"), QStringLiteral("ARTICULO"), QStringLiteral("01001"),
         {{QStringLiteral("DEPOSITO"), QStringLiteral("01")},
          {QStringLiteral("UNIDADES"), 10},
          {QStringLiteral("TALLE00"), 4},
          {QStringLiteral("TALLE05"), 6}});
    fila(QStringLiteral("PDITEMS"), QStringLiteral("ARTICULO"), QStringLiteral("01001"),
         {{QStringLiteral("TIPO"), QStringLiteral("P")},
          {QStringLiteral("DEPSALIDA"), QStringLiteral("01")},
          {QStringLiteral("BULTPED"), 4},
          {QStringLiteral("CANTPED"), 4},
          {QStringLiteral("BULTREM"), 0},
          {QStringLiteral("CANTREM"), 0},
          {QStringLiteral("CANTPEDT05"), 4},
          {QStringLiteral("CANTREMT05"), 0}});
    FRMArticulos v;
    EXPECT_EQ(v.TABDatos()->tabText(4), QStringLiteral("&Talles"));
    EXPECT_EQ(v.TABDatos()->tabText(5), QStringLiteral("De&pósitos"));
    ASSERT_NE(v.TTalles(), nullptr);
    // No article has been displayed yet, so there is no curve to name the sizes and the grid must
    // not take typing.
    EXPECT_FALSE(v.TTalles()->isEnabled()) << "no curve yet";
    rango(v, QStringLiteral("01001"), QStringLiteral("01001"), false);
    v.EjecutoOperacion(QStringLiteral("V"));
    GrillaArreglo &talles = *v.TTalles();
    EXPECT_TRUE(talles.isEnabled());
    // The labels row holds six names of four characters each, so the sixth, 3XL, falls in row 5
    // and row 6 stays empty. Column 1 is the stock, 6 units, column 2 the committed quantity, 4
    // units, and the foot adds the stock of all sizes: 4 + 6 = 10.
    EXPECT_EQ(talles.Texto(5, 0), QStringLiteral("3XL"));
    EXPECT_EQ(talles.Texto(6, 0), QString()) << "six sizes";
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(talles.Texto(5, 1)), 6);
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(talles.Texto(5, 2)), 4) << "committed of size 6";
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(talles.Pie(1)), 10);
    GrillaArreglo &depositos = *v.TablaDepT();
    // Six fixed columns and fifteen for sizes make 21. A curve of six sizes shows columns 6 to 11
    // and hides 12 to 20, so the sixth size is in column 6 + 5 = 11.
    ASSERT_EQ(depositos.CantidadColumnas(), 21);
    for (int c = 6; c < 21; ++c)
        EXPECT_EQ(depositos.Columna(c).Visible, c < 12) << c;
    EXPECT_EQ(depositos.Columna(11).Caption, QStringLiteral("3XL"));

    v.TABDatos()->setCurrentIndex(5);
    // Each deposit takes five rows: stock, committed, another figure, reserved and an empty
    // separator. Column 5 is the total over the sizes, 10, and column 11 the sixth size alone, 6
    // in stock and 4 committed.
    EXPECT_EQ(depositos.Texto(0, 2), QStringLiteral("Stock"));
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(depositos.Texto(0, 5)), 10);
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(depositos.Texto(0, 11)), 6);
    EXPECT_EQ(depositos.Texto(1, 2), QStringLiteral("Comprometido"));
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(depositos.Texto(1, 11)), 4);
    EXPECT_EQ(depositos.Texto(3, 2), QStringLiteral("Reservado"));
    EXPECT_EQ(depositos.Texto(4, 2), QString()) << "the separator row";

    // A curve without its labels row leaves the sizes grid disabled and empty; the deposits keep
    // the last labels.
    v.TABDatos()->setCurrentIndex(0);
    rango(v, QStringLiteral("02001"), QStringLiteral("02001"), false);
    v.EjecutoOperacion(QStringLiteral("V"));
    EXPECT_FALSE(talles.isEnabled());
    EXPECT_EQ(talles.Texto(0, 0), QString());
    EXPECT_EQ(depositos.Columna(11).Caption, QStringLiteral("3XL"));

    // With curves on file one must be chosen.
    v.TABDatos()->setCurrentIndex(0);
    v.EjecutoOperacion(QStringLiteral("M"));
    auto *curva = qobject_cast<QComboBox *>(v.Control(QStringLiteral("COMCodTalle")));
    ASSERT_NE(curva, nullptr);
    // The article is edited with its curve cleared. Since the company has curves, the save must
    // stop, bring the sizes tab forward and store nothing, as the count of the new description
    // shows.
    curva->setCurrentIndex(-1);
    escribo(v, "TXTDescripcion", QStringLiteral("SIN CURVA"));
    v.CMDAceptar_Click();
    EXPECT_EQ(v.TABDatos()->currentIndex(), 4);
    EXPECT_EQ(
        cuenta(QStringLiteral("ARTICULO"), QStringLiteral("DESCRIP"), QStringLiteral("SIN CURVA")),
        0);
}

TEST_P(VentanaArticulos, DespachosSeriesYReservadoSeLeenAlElegirSuFicha)
{
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    ejecuto(QStringLiteral("UPDATE ARTICULO SET DESPACHO = 'S' WHERE NUMERO = '01001'"));
    const QString sinDato = QStringLiteral("000000000000");
    // Files a dispatch for 01001. Its lot field gets the same filler text as the stock rows below,
    // so that the stock of a dispatch can be matched on both fields.
    const auto despacho = [&](const QString &de) {
        fila(QStringLiteral("DESPACHO"), QStringLiteral("ARTICULO"), QStringLiteral("01001"),
             {{QStringLiteral("DESPACHO"), de}, {QStringLiteral("PARTIDA"), sinDato}});
    };
    despacho(QStringLiteral("D1"));
    despacho(QStringLiteral("D2"));
    // Adds stock of 01001 in one deposit under one dispatch, with units and packages given apart,
    // because a deposit has to be listed when either of them is not zero after rounding.
    const auto stock = [&](const char *deposito, const char *de, double unidades, double bultos) {
        fila(QStringLiteral("STOCK"), QStringLiteral("ARTICULO"), QStringLiteral("01001"),
             {{QStringLiteral("DEPOSITO"), QString::fromLatin1(deposito)},
              {QStringLiteral("DESPACHO"), QString::fromLatin1(de)},
              {QStringLiteral("PARTIDA"), sinDato},
              {QStringLiteral("UNIDADES"), unidades},
              {QStringLiteral("BULTOS"), bultos}});
    };
    stock("01", "D1", 5, 1);
    stock("02", "D1", 0, 2);     // packages only
    stock("03", "D1", 0.001, 0); // rounds to zero
    // Adds a production order. What the caller does not give is 5 to produce and 2 used, so by
    // default 5 - 2 = 3 units remain reserved.
    const auto orden = [&](const char *numero, const char *item, const QVariantMap &extra) {
        QVariantMap v = extra;
        v.insert(QStringLiteral("NUMERO"), QString::fromLatin1(numero));
        v.insert(QStringLiteral("ITEM"), QString::fromLatin1(item));
        v.insert(QStringLiteral("APRODUCIR"), v.value(QStringLiteral("APRODUCIR"), 5));
        v.insert(QStringLiteral("UTILIZADO"), v.value(QStringLiteral("UTILIZADO"), 2));
        fila(QStringLiteral("ORDPROD"), QStringLiteral("ARTICULO"), QStringLiteral("01001"), v);
    };
    // One of these four orders must be listed. The second has item 0000, the third is closed and
    // the last has used all it had to produce, 5 - 5 = 0. Each of them differs from the first in
    // one thing.
    orden("1", "0001", {});
    orden("1", "0000", {});
    orden("2", "0001", {{QStringLiteral("FECCIERRE"), QDate(2026, 1, 3)}});
    orden("3", "0001", {{QStringLiteral("UTILIZADO"), 5}});

    FRMArticulos v;
    rango(v, QStringLiteral("01001"), QStringLiteral("01001"), false);
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(6));
    EXPECT_FALSE(v.TABDatos()->isTabEnabled(7)) << "no serial numbers asked";
    v.TABDatos()->setCurrentIndex(6);
    BrowseGrid &despachos = *v.TablaDespacho();
    // The tab is read when it is chosen, and its first row, D1, becomes current and fills the
    // stock grid beside it. Of its three deposits, 03 holds 0.001 units, which is zero at two
    // decimals, so two are left.
    ASSERT_EQ(despachos.CantidadFilas(), 2);
    EXPECT_EQ(despachos.Texto(0, 0).trimmed(), QStringLiteral("D1"));
    BrowseGrid &stockDespacho = *v.TablaDespachoStock();
    ASSERT_EQ(stockDespacho.CantidadFilas(), 2) << "deposit 03 rounds to nothing";
    EXPECT_EQ(stockDespacho.Texto(0, 0).trimmed(), QStringLiteral("01"));
    EXPECT_EQ(stockDespacho.Texto(1, 0).trimmed(), QStringLiteral("02")) << "packages only";
    // Moving to the other dispatch has to read its stock again. D2 has none, so the grid must
    // become empty and not keep the rows of D1.
    despachos.Vista()->setCurrentIndex(despachos.Vista()->model()->index(1, 0));
    EXPECT_EQ(stockDespacho.CantidadFilas(), 0) << "D2 has no stock";

    v.TABDatos()->setCurrentIndex(8);
    BrowseGrid &reservado = *v.TablaReservado();
    ASSERT_EQ(reservado.CantidadFilas(), 1);
    EXPECT_EQ(reservado.Texto(0, 0).trimmed(), QStringLiteral("1"));
    // The column is found by field name, so the check does not depend on its position. The order
    // keeps 5 - 2 = 3 units reserved.
    EXPECT_EQ(RutinasGenerales::ConviertoNumero(
                  reservado.Texto(0, reservado.ColumnaDe(QStringLiteral("RESERVADO")))),
              3);

    // A new article shows the grids empty and reads nothing when their tabs are chosen.
    v.TABDatos()->setCurrentIndex(0);
    // The grids were full a moment ago, with the article displayed. Starting a new one must empty
    // them, because it has no orders or dispatches yet.
    v.EjecutoOperacion(QStringLiteral("N"));
    EXPECT_EQ(reservado.CantidadFilas(), 0);
    EXPECT_EQ(despachos.CantidadFilas(), 0);
}

TEST_P(VentanaArticulos, ElNumeroSeBuscaConEnterYLasFechasSeControlanAlDejarlas)
{
    DatosGenerales.EstructuraArticulos = QStringLiteral("15");
    FRMArticulos v;
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("N"));
    QWidget *numero = v.Control(QStringLiteral("TXTNumero"));
    escribo(v, "TXTNumero", QStringLiteral("01001"));
    dialogos.olvido();
    // The result tells the window what Enter does: stay in the box, go on to the next one, or
    // leave the key to the control. A new article cannot take a number in use, so the focus stays.
    // A free number moves on, and a grid handles Enter by itself.
    EXPECT_EQ(v.AlEnter(numero), EfectoEnter::Queda) << "an existing article";
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Artículo 01001 Existente."));
    escribo(v, "TXTNumero", QStringLiteral("09009"));
    EXPECT_EQ(v.AlEnter(numero), EfectoEnter::Siguiente);
    EXPECT_EQ(v.AlEnter(v.TablaDepT()->Vista()), EfectoEnter::DelControl);

    // The other-system code takes the number on a double click; a date box takes today.
    QTest::mouseDClick(v.Control(QStringLiteral("TXTCodOtrSis")), Qt::LeftButton);
    EXPECT_EQ(texto(v, "TXTCodOtrSis"), QStringLiteral("09009"));
    auto *fecha = qobject_cast<EditFecha *>(v.Control(QStringLiteral("TXTFechaInha")));
    ASSERT_NE(fecha, nullptr);
    QTest::mouseDClick(fecha, Qt::LeftButton);
    EXPECT_EQ(fecha->Valor(), QDate::currentDate());

    dialogos.olvido();
    fecha->setText(QStringLiteral("31/02/2026"));
    // The second argument is the control that the focus is going to. A false result holds the
    // focus in the date box after the warning, while going to Cancel is let through without
    // checking, since the edit is being given up.
    EXPECT_FALSE(v.DejoFecha(*fecha, numero));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Fecha inválida"));
    EXPECT_TRUE(v.DejoFecha(*fecha, v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))))
        << "towards Cancel";
    fecha->setValor(QDate());
    EXPECT_TRUE(v.DejoFecha(*fecha, numero)) << "an empty date is valid";
    // The messages were not cleared after the first check, so a count of one shows that neither
    // the way to Cancel nor the empty date added a warning.
    EXPECT_EQ(dialogos.mostrados().size(), 1);
}

// Codes typed in the number box and the range boxes are completed to the levels of article
// codes when left; one longer than the levels says so, unless the number box is left for
// "&Cancelar".
TEST_P(VentanaArticulos, LosCodigosSeCompletanAlDejarlosYUnoDemasiadoLargoLoDice)
{
    // With this structure a code has a part of two digits and one of three. The point separates
    // the parts and each is filled with zeros on the left, so 1.1 becomes 01 and 001, that is
    // 01001, and 2.15 becomes 02015.
    DatosGenerales.EstructuraArticulos = QStringLiteral("223");
    FRMArticulos v;
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
    QWidget *descripcion = v.Control(QStringLiteral("TXTDescripcion"));
    const QString largo = QStringLiteral("La cantidad de caracteres ingresados supera la longitud "
                                         "definida en Datos Generales Niveles.");
    v.EjecutoOperacion(QStringLiteral("N"));
    const struct
    {
        const char *tipeado;
        bool haciaCancelar;
        const char *queda;
        bool aviso;
    } casos[] = {{" 1.1 ", false, "01001", false},
                 {"2.15", false, "02015", false},
                 {"123456", false, "123456", true},
                 {"123456", true, "123456", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipeado);
        escribo(v, "TXTNumero", QString::fromLatin1(c.tipeado));
        dialogos.olvido();
        EXPECT_EQ(v.DejoNumero(c.haciaCancelar ? static_cast<QWidget *>(cancelar) : descripcion),
                  !c.aviso);
        EXPECT_EQ(texto(v, "TXTNumero"), QString::fromLatin1(c.queda));
        ASSERT_EQ(dialogos.mostrados().size(), c.aviso ? 1 : 0);
        if (c.aviso) {
            EXPECT_EQ(dialogos.mostrados().first().texto, largo);
        }
    }
    // Enter looks up the number as completed: an existing article keeps the focus there.
    escribo(v, "TXTNumero", QStringLiteral("1.1"));
    dialogos.olvido();
    EXPECT_EQ(v.AlEnter(v.Control(QStringLiteral("TXTNumero"))), EfectoEnter::Queda);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Artículo 01001 Existente."));
    // The boxes are watched as the focus leaves them.
    const auto dejo = [](QWidget *caja, Qt::FocusReason razon = Qt::TabFocusReason) {
        QFocusEvent salida(QEvent::FocusOut, razon);
        QCoreApplication::sendEvent(caja, &salida);
    };
    // The focus a message or a menu takes is no leaving: nothing is completed nor said.
    for (const Qt::FocusReason razon : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        escribo(v, "TXTNumero", QStringLiteral("1234567"));
        dialogos.olvido();
        dejo(v.Control(QStringLiteral("TXTNumero")), razon);
        EXPECT_EQ(texto(v, "TXTNumero"), QStringLiteral("1234567")) << razon;
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << razon;
    }
    escribo(v, "TXTNumero", QStringLiteral("3.7"));
    dejo(v.Control(QStringLiteral("TXTNumero")));
    EXPECT_EQ(texto(v, "TXTNumero"), QStringLiteral("03007"));
    auto *desde = v.findChild<QLineEdit *>(QStringLiteral("TXTDHArticulo0"));
    auto *hasta = v.findChild<QLineEdit *>(QStringLiteral("TXTDHArticulo1"));
    desde->setText(QStringLiteral("1.2"));
    dejo(desde);
    EXPECT_EQ(desde->text(), QStringLiteral("01002"));
    // The lower box has just been completed from 1.2 to 01002, and the copy takes that completed
    // code, which gives a range of a single article.
    QTest::mouseDClick(hasta, Qt::LeftButton);
    EXPECT_EQ(hasta->text(), QStringLiteral("01002")) << "a double click copies Desde";
    dialogos.olvido();
    hasta->setText(QStringLiteral("1234567"));
    dejo(hasta);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, largo);
}

// "&Aceptar" pressed by its key leaves the focus in the number box: the code is completed before
// it is saved, and one too long is not saved.
TEST_P(VentanaArticulos, GrabarDesdeLaCajaDelNumeroCompletaElCodigo)
{
    DatosGenerales.EstructuraArticulos = QStringLiteral("223");
    FRMArticulos v;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    // Each pair is what is typed and the number looked for afterwards. The first has the same text
    // twice because seven characters do not fit the levels, so it is not completed; the second
    // goes from 1.5 to 01005.
    for (const auto &[tipeado, guardado] : {std::pair{"1234567", "1234567"}, {"1.5", "01005"}}) {
        SCOPED_TRACE(tipeado);
        v.EjecutoOperacion(QStringLiteral("N"));
        ASSERT_TRUE(v.Control(QStringLiteral("TXTNumero"))->hasFocus());
        escribo(v, "TXTDescripcion", QStringLiteral("DESDE EL TECLADO"));
        escribo(v, "TXTNumero", QString::fromLatin1(tipeado));
        dialogos.olvido();
        // The handler is called with the focus still in the number box, so no focus event
        // completes the code first. The save has to do it by itself before it checks and stores
        // the number.
        v.CMDAceptar_Click();
        // Equal texts mark the case that is too long: one message and no article stored. The
        // comparison is made through QLatin1String because comparing the two pointers would
        // compare addresses and not characters.
        const bool largo = QLatin1String(tipeado) == QLatin1String(guardado);
        EXPECT_EQ(dialogos.mostrados().size(), largo ? 1 : 0);
        EXPECT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"),
                         QString::fromLatin1(guardado)),
                  largo ? 0 : 1);
    }
}

// The right button on a code box opens its lookup: the number among the article categories,
// the supplier among the suppliers (only for an article made by third parties), the accounts
// in the accounting.
TEST_P(VentanaArticulos, ElBotonDerechoDeLasCajasDeCodigosAbreSuConsulta)
{
    QStringList pedidos;
    // Builds a lookup that writes down what it was asked for and then gives its answer. Both
    // travel in the same global, CodigoConsulta, so the request has to be read before the answer
    // is written over it.
    const auto consulta = [&pedidos](const char *respuesta) {
        return DialogoQueAcepta([&pedidos, respuesta](QWidget *) {
            // The coded-table lookup says which family it shows.
            pedidos << (CodigoConsulta == QLatin1String("G")
                            ? CodigoConsulta + u'/' + RutinasGenerales::ParametrosTexto[0].trimmed()
                            : CodigoConsulta);
            CodigoConsulta = QString::fromLatin1(respuesta);
        });
    };
    // The answer has blanks around it, and the boxes are expected to show 0107, so the window
    // trims what it takes from a lookup.
    Ventanas::Registro(QStringLiteral("FRMConsulta"), consulta(" 0107 "));
    Ventanas::Registro(QStringLiteral("FRMConsultaCtaCC"), consulta("1.1.01"));
    DatosGenerales.ImpProv = QStringLiteral("T");
    {
        FRMArticulos v;
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        v.EjecutoOperacion(QStringLiteral("N"));
        const auto clic = [&v](const char *nombre) {
            QTest::mousePress(v.Control(QString::fromLatin1(nombre)), Qt::RightButton);
        };
        clic("TXTNumero");
        // This click adds nothing to the list of requests. The three entries expected below come
        // from the number, the supplier once the option is changed, and the account, in that
        // order.
        clic("TXTProveedor"); // disabled: an article of its own making has no supplier
        qobject_cast<ListaOpciones *>(v.Control(QStringLiteral("OPTTipo")))->setListIndex(1);
        clic("TXTProveedor");
        clic("TXTImputacion2");
        EXPECT_TRUE(CodigoConsulta.isEmpty()) << "the answer taken is not left for another window";
        EXPECT_EQ(pedidos, (QStringList{"G/SI801", "P", "CTA"}));
        EXPECT_EQ(texto(v, "TXTNumero"), QStringLiteral("0107"));
        EXPECT_EQ(texto(v, "TXTProveedor"), QStringLiteral("0107"));
        EXPECT_EQ(texto(v, "TXTImputacion2"), QStringLiteral("1.1.01"));
    }
    // The factories refer to the local list of requests, so they are withdrawn before the test
    // returns and that list disappears. The window has already been destroyed with the block
    // above.
    Ventanas::Retiro(QStringLiteral("FRMConsulta"));
    Ventanas::Retiro(QStringLiteral("FRMConsultaCtaCC"));
    DatosGenerales.ImpProv.clear();
}

// The number boxes take the decimals the company keeps for their kind of figure, and a price
// typed with more is stored as the box shows it.
TEST_P(VentanaArticulos, LasCajasDePreciosTomanLosDecimalesDeSuMoneda)
{
    // The three settings have different values, 1, 2 and 3, so a box that took the decimals of the
    // wrong kind of figure would be noticed. The weight has 4, which is none of them, and so does
    // not depend on these settings.
    DatosGenerales.DecimalCantidades = 1;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 3;
    FRMArticulos v;
    const struct
    {
        const char *caja;
        int decimales;
    } casos[] = {{"TXTMinimo", 1},         {"TXTPrecioRep", 2},   {"TXTPrecioStandard", 2},
                 {"TXTPPPPrecioML", 2},    {"TXTPPPCierreML", 2}, {"TXTPrecioUltCpaML", 2},
                 {"TXTImpIntValor", 2},    {"TXTPPPPrecioME", 3}, {"TXTPPPCierreME", 3},
                 {"TXTPrecioUltCpaME", 3}, {"TXTPeso", 4}};
    for (const auto &c : casos) {
        auto *caja = qobject_cast<EditNumero *>(v.Control(QString::fromLatin1(c.caja)));
        ASSERT_NE(caja, nullptr) << c.caja;
        EXPECT_EQ(caja->FmtDecDigits(), c.decimales) << c.caja;
    }
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("M"));
    // The value is given with five decimals and the box keeps two for this kind of price. The
    // article is read back through ClsArticulo and must hold 1.23, the figure shown and not the
    // one given.
    qobject_cast<EditNumero *>(v.Control(QStringLiteral("TXTPrecioRep")))->setValor(1.23456);
    v.CMDAceptar_Click();
    ClsArticulo leido;
    leido.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(leido.Leer(QStringLiteral("01001")));
    EXPECT_DOUBLE_EQ(leido.PRECIOREP(), 1.23);
}

// The right button on a range box opens the article lookup, with the box and the grid disabled
// while it is open; the article chosen goes into the box and the focus moves on.
TEST_P(VentanaArticulos, ElRangoConsultaLosArticulosYTomaElElegido)
{
    QStringList vistos;
    Ventanas::Registro(QStringLiteral("FRMConsultaArticulos"),
                       DialogoQueAcepta([&vistos](QWidget *padre) {
                           // The callback runs while the window is waiting for the lookup, which
                           // is the moment when the box and the grid have to be disabled. After
                           // the call returns they are enabled again, so the state has to be
                           // recorded here.
                           for (const char *nombre : {"TXTDHArticulo1", "Tabla"})
                               vistos << QStringLiteral("%1:%2").arg(
                                   QLatin1String(nombre),
                                   padre->findChild<QWidget *>(QLatin1String(nombre))->isEnabled()
                                       ? QStringLiteral("S")
                                       : QStringLiteral("N"));
                           CodigoConsulta = QStringLiteral("02001 ");
                       }));
    {
        FRMArticulos v;
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        auto *hasta = v.findChild<QLineEdit *>(QStringLiteral("TXTDHArticulo1"));
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(2, 2),
                               hasta->mapToGlobal(QPoint(2, 2)));
        // The event is delivered directly and the call returns when the lookup has closed, so the
        // checks that follow already see the answer. The blank at the end of the code is removed
        // before it goes into the box.
        QCoreApplication::sendEvent(hasta, &clic);
        EXPECT_EQ(vistos, (QStringList{"TXTDHArticulo1:N", "Tabla:N"}));
        EXPECT_EQ(hasta->text(), QStringLiteral("02001"));
        EXPECT_TRUE(CodigoConsulta.isEmpty());
        EXPECT_TRUE(hasta->isEnabled());
        // The window's own focus: the application's may still be on the closed lookup.
        EXPECT_EQ(v.focusWidget(), v.findChild<QPushButton *>(QStringLiteral("CMDContinuar")))
            << "the choice acts as Enter";
    }
    Ventanas::Retiro(QStringLiteral("FRMConsultaArticulos"));
}

// A row that another workstation deleted says so when the grid reaches it; the window stays in
// the browse, its tabs show nothing of the article displayed before, and a copy of the row does
// not start from that article.
TEST_P(VentanaArticulos, UnaFilaEliminadaPorOtraTerminalLoDiceYNoMuestraNiCopiaOtroArticulo)
{
    catalogo(false);
    precioDelPrimero();
    FRMArticulos v;
    rango(v, {}, {}, false);
    // The price tab is visited first so that it is filled with the price of 01001. Without that
    // there would be nothing left over to find, and the empty cell checked later would prove
    // little.
    v.TABDatos()->setCurrentIndex(2);
    ASSERT_FALSE(v.TListas()->Texto(0, 5).isEmpty()) << "the first article's price";
    v.TABDatos()->setCurrentIndex(0);
    ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = '01002'"));
    dialogos.olvido();
    // Row 1 is still in the grid although its record has just been deleted, because the grid is
    // not refreshed. Reaching it reads the article, which fails and gives a single message.
    v.Tabla()->Vista()->setCurrentIndex(v.Tabla()->Vista()->model()->index(1, 0));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El artículo fue eliminado o no puede ser leido, refresque la grilla "
                             "para ver los nuevos cambios."));
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Artículos"));
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0));
    v.TABDatos()->setCurrentIndex(2);
    EXPECT_TRUE(v.TListas()->Texto(0, 5).isEmpty());
    // Nor is the article shown before copied in its place.
    dialogos.olvido();
    // The copy reads the current row again instead of relying on the article in memory, and that
    // one is missing too. It gives its own message and the window stays in the browse, with tab 0
    // enabled.
    v.EjecutoOperacion(QStringLiteral("C"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Artículo 01002 Inexistente."));
    EXPECT_TRUE(v.TABDatos()->isTabEnabled(0)) << "no copy is started";
}

// A company without price lists or deposits has nothing to type in those grids, and an article
// saved there stores no price or limit rows.
TEST_P(VentanaArticulos, SinListasNiDepositosSusGrillasQuedanDeshabilitadasYNadaSeGraba)
{
    // No catalogue is created in this test, so the window finds neither lists nor deposits. The
    // classifications of the fixture are there, which is what allows the new article to be saved.
    FRMArticulos v;
    EXPECT_FALSE(v.TListas()->isEnabled());
    EXPECT_FALSE(v.TablaDepT()->isEnabled());
    rango(v, {}, {}, false);
    v.EjecutoOperacion(QStringLiteral("N"));
    graboNuevo(v, QStringLiteral("05001"), QStringLiteral("SIN LISTAS"));
    ASSERT_EQ(cuenta(QStringLiteral("ARTICULO"), QStringLiteral("NUMERO"), QStringLiteral("05001")),
              1);
    EXPECT_EQ(cuenta(QStringLiteral("LISTAS"), QStringLiteral("ARTICULO"), QStringLiteral("05001")),
              0);
    EXPECT_EQ(
        cuenta(QStringLiteral("DEPOSITOS"), QStringLiteral("ARTICULO"), QStringLiteral("05001")),
        0);
}

// The attachments of an article are filed under "A" and its image key, or its number when it has
// none.
TEST_P(VentanaArticulos, LosAdjuntosVanBajoLaClaveDeImagenOElNumero)
{
    QStringList claves;
    Ventanas::Registro(QStringLiteral("FRMSeleccionarImagen"),
                       DialogoQueAcepta([&claves](QWidget *) { claves << CodigoConsulta; }));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET IMAGEN = 'FOTO7' WHERE NUMERO = '02001'"));
    {
        FRMArticulos v;
        rango(v, {}, {}, false);
        v.EjecutoOperacion(QStringLiteral("I"));
        // Row 2 is 02001, the one with an image key, so its attachments are asked for as AFOTO7.
        // Row 0 has no image key and falls back to its number, A01001.
        v.Tabla()->Vista()->setCurrentIndex(v.Tabla()->Vista()->model()->index(2, 0));
        v.EjecutoOperacion(QStringLiteral("I"));
    }
    EXPECT_EQ(claves, (QStringList{"A01001", "AFOTO7"}));
    Ventanas::Retiro(QStringLiteral("FRMSeleccionarImagen"));
}

TEST_P(VentanaArticulos, LosCamposAuxiliaresSeMuestranYGuardanSegunSuClase)
{
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                           "('SI511A01','Vence               F'),"
                           "('SI511A02','Peso Neto           N0803'),"
                           "('SI511A03','Color               A10')"));
    FRMArticulos v;
    EXPECT_EQ(v.Tabla()->Columna(v.Tabla()->ColumnaDe(QStringLiteral("AUXILIAR1"))).Caption,
              QStringLiteral("Vence"));
    // The letter after the name, which is filled to 20 characters, decides the kind of box: F a
    // date, N a number and A plain text. The three kinds have different control names, and the
    // index in brackets is the field's number less one.
    auto *fecha = v.findChild<EditFecha *>(QStringLiteral("TXTAuxiliarF(0)"));
    auto *numero = v.findChild<EditNumero *>(QStringLiteral("TXTAuxiliarN(1)"));
    auto *color = v.findChild<QLineEdit *>(QStringLiteral("TXTAuxiliar(2)"));
    ASSERT_TRUE(fecha && numero && color);
    EXPECT_FALSE(fecha->isHidden());
    // The first field has a plain text box as well as a date box. The one that does not fit its
    // kind is hidden, so the user sees a single box for the field.
    EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("TXTAuxiliar(0)"))->isHidden());
    rango(v, QStringLiteral("01001"), QStringLiteral("01001"), false);
    v.EjecutoOperacion(QStringLiteral("M"));
    fecha->setValor(QDate(2026, 3, 5));
    numero->setValor(12.5);
    color->setText(QStringLiteral("ROJO"));
    v.CMDAceptar_Click();
    Recordset rst;
    ConexionGestion->OpenRecordset(QStringLiteral("SELECT AUXILIAR1,AUXILIAR2,AUXILIAR3 FROM "
                                                  "ARTICULO WHERE NUMERO = '01001'"),
                                   rst, 3, 2);
    ASSERT_FALSE(rst.Eof());
    // The auxiliary columns are read here as text whatever their kind. A date is stored as day,
    // month and year without separators, so 5 March 2026 becomes 05032026, and a number is read
    // back with the decimal point.
    EXPECT_EQ(rst.Fields(0).toString().trimmed(), QStringLiteral("05032026"));
    EXPECT_EQ(RutinasGenerales::ConviertoNumeroPunto(rst.Fields(1).toString()), 12.5);
    EXPECT_EQ(rst.Fields(2).toString().trimmed(), QStringLiteral("ROJO"));

    v.EjecutoOperacion(QStringLiteral("N"));
    // A new article must empty the boxes of all kinds. After cancelling, the article is displayed
    // again and the values have to come back from their stored text.
    EXPECT_FALSE(fecha->Valor().isValid());
    EXPECT_EQ(color->text(), QString());
    v.CMDCancelar_Click();
    rango(v, QStringLiteral("01001"), QStringLiteral("01001"), false);
    v.EjecutoOperacion(QStringLiteral("V"));
    EXPECT_EQ(fecha->Valor(), QDate(2026, 3, 5));
    EXPECT_DOUBLE_EQ(numero->Valor(), 12.5);
    EXPECT_EQ(color->text(), QStringLiteral("ROJO"));
}

TEST_P(VentanaArticulos, UnCampoAuxiliarNumericoVuelveConElValorQueSeGuardo)
{
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                           "('SI511A01','Peso Neto           N0803')"));
    FRMArticulos v;
    auto *numero = v.findChild<EditNumero *>(QStringLiteral("TXTAuxiliarN(0)"));
    ASSERT_TRUE(numero);
    rango(v, QStringLiteral("01001"), QStringLiteral("01001"), false);
    // Saves a value, sets the box to zero and displays the article again, so the number returned
    // has been through the stored text and is not the one left in the box.
    const auto guardoYVuelvo = [&](double valor) {
        v.EjecutoOperacion(QStringLiteral("M"));
        numero->setValor(valor);
        v.CMDAceptar_Click();
        numero->setValor(0);
        rango(v, QStringLiteral("01001"), QStringLiteral("01001"), false);
        v.EjecutoOperacion(QStringLiteral("V"));
        return numero->Valor();
    };
    {
        const MarcasDePrueba marcas(QLatin1Char(','));
        EXPECT_DOUBLE_EQ(guardoYVuelvo(12.5), 12.5) << "decimal comma";
    }
    const MarcasDePrueba marcas(QLatin1Char('.'));
    // The value needs ten digits. A conversion with the usual six significant digits would store
    // 1.23457e+06 and lose the rest, which the smaller value above would not show.
    EXPECT_DOUBLE_EQ(guardoYVuelvo(1234567.125), 1234567.125) << "more than six digits";
}

TEST_P(VentanaArticulos, UnArticuloConSeriesYSinLaOpcionNoSeModifica)
{
    fila(QStringLiteral("NROSERIE"), QStringLiteral("ARTICULO"), QStringLiteral("01001"));
    FRMArticulos v;
    rango(v, QStringLiteral("01001"), QStringLiteral("01001"), false);
    v.EjecutoOperacion(QStringLiteral("M"));
    escribo(v, "TXTDescripcion", QStringLiteral("CAMBIADA"));
    dialogos.olvido();
    v.CMDAceptar_Click();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El articulo tiene ingresados números de serie y no esta tildada la "
                             "opción de Números de Serie."));
    EXPECT_EQ(v.Operacion(), QStringLiteral("M"));
    // The refusal leaves the edit open with the form in front, where the box to tick is. Ticking
    // it is enough for the second save, which stores the description typed before the first.
    EXPECT_EQ(v.TABDatos()->currentIndex(), 1);
    EXPECT_EQ(
        cuenta(QStringLiteral("ARTICULO"), QStringLiteral("DESCRIP"), QStringLiteral("CAMBIADA")),
        0);
    qobject_cast<QCheckBox *>(v.Control(QStringLiteral("CHKSerie")))->setChecked(true);
    v.CMDAceptar_Click();
    EXPECT_EQ(
        cuenta(QStringLiteral("ARTICULO"), QStringLiteral("DESCRIP"), QStringLiteral("CAMBIADA")),
        1);
}

TEST_P(VentanaArticulos, LaFichaDeUnaGrillaOUnaCajaPasaAlFrenteCuandoTomaElFoco)
{
    catalogo(true);
    FRMArticulos v;
    activa(v);
    rango(v, QStringLiteral("01001"), QStringLiteral("01001"), false);
    v.EjecutoOperacion(QStringLiteral("M"));
    ASSERT_EQ(v.TABDatos()->currentIndex(), 1);
    // Each control is on a different tab from the one before it, starting from tab 1: 2, 1, 5, 4,
    // 3 and 1. So each step has to change the tab, and none can pass because the right one was
    // already in front.
    const struct
    {
        QWidget *control;
        int ficha;
    } casos[] = {{v.TListas()->Vista(), 2},
                 {v.Control(QStringLiteral("TXTImputacion0")), 1},
                 {v.TablaDepT()->Vista(), 5},
                 {v.Control(QStringLiteral("COMCodTalle")), 4},
                 {v.Control(QStringLiteral("TXTFecUltCpa")), 3},
                 {v.Control(QStringLiteral("TXTANegocio2")), 1}};
    for (const auto &c : casos) {
        ASSERT_NE(c.control, nullptr);
        c.control->setFocus();
        EXPECT_EQ(v.TABDatos()->currentIndex(), c.ficha) << c.control->objectName().toStdString();
        EXPECT_TRUE(c.control->isVisible());
    }
}

TEST_P(VentanaArticulos, LasGrillasDeListasTallesYDepositosAbrenElMenuBajoSuNombre)
{
    catalogo(true);
    FRMArticulos v;
    activa(v);
    const ImpresionesEnPdf impresiones;
    const std::pair<GrillaArreglo *, const char *> grillas[] = {
        {v.TListas(), "ARTICULOS/LISTAS"},
        {v.TTalles(), "ARTICULOS/TALLES"},
        {v.TablaDepT(), "ARTICULOS/DEPOSITOSTALLES"}};
    for (const auto &[grilla, nombre] : grillas) {
        SCOPED_TRACE(nombre);
        ASSERT_NE(grilla, nullptr);
        // The sizes grid stays disabled without a curve; its menu is there once it has one.
        grilla->setEnabled(true);
        // The lambda copies the pointer under its own name because a structured binding cannot be
        // captured directly before C++20. The click goes to the viewport, the part of the view
        // that receives the mouse over the cells.
        impresiones.ImprimoDesdeElMenuDeGrilla(QString::fromLatin1(nombre), [grilla = grilla] {
            QTest::mouseClick(grilla->Vista()->viewport(), Qt::RightButton);
        });
    }
}

// Each of the price-list, sizes and deposits grids opens with the layout its user saved from its
// menu under the grid's name: the widths, the headings' alignment and the order of the columns,
// which the grid keeps when it shows an article's rows. Another user's grid opens as designed.
TEST_P(VentanaArticulos, LasGrillasDeListasTallesYDepositosAbrenConElDisenioDeSuUsuario)
{
    catalogo(true);
    // The accessors are kept as member pointers and not as grids, because each window creates its
    // own grids and the same three have to be looked up in several windows.
    const std::pair<GrillaArreglo *(FRMArticulos::*)() const, const char *> grillas[] = {
        {&FRMArticulos::TListas, "ARTICULOS/LISTAS"},
        {&FRMArticulos::TTalles, "ARTICULOS/TALLES"},
        {&FRMArticulos::TablaDepT, "ARTICULOS/DEPOSITOSTALLES"}};
    const int ancho = 3000;
    std::vector<int> disenados; // each grid's second column as designed
    {
        FRMArticulos v;
        activa(v);
        for (const auto &[grilla, nombre] : grillas) {
            SCOPED_TRACE(nombre);
            GrillaArreglo &g = *(v.*grilla)();
            // The designed width is noted before anything changes, so the other user's grid can be
            // compared with it without writing the design's figures in the test.
            disenados.push_back(g.Columna(1).Width);
            // The sizes grid stays disabled without a curve; its menu is there once it has one.
            g.setEnabled(true);
            g.setAlineaTitulo(1, Qt::AlignRight);
            // Moves the first column to the second place. The alignment and the position are set
            // before the width is saved from the menu, so that one save has to store the three
            // together.
            g.setPosicion(0, 1);
            GuardoAnchoDesdeSuMenu(g, 1, ancho, QString::fromLatin1(nombre), dialogos);
        }
    }
    for (const char *usuario : {"ANA", "BETO"}) {
        SCOPED_TRACE(usuario);
        PerfilUsuario = QString::fromLatin1(usuario);
        const bool suyo = PerfilUsuario == QLatin1String("ANA");
        FRMArticulos v;
        rango(v, {}, {}, false);
        // Showing an article fills the grids again, so a layout applied when the window opens
        // could be lost here. The checks come after it for that reason.
        v.EjecutoOperacion(QStringLiteral("M"));
        for (std::size_t i = 0; i < std::size(grillas); ++i) {
            SCOPED_TRACE(grillas[i].second);
            const GrillaArreglo &g = *(v.*grillas[i].first)();
            EXPECT_EQ(g.Columna(1).Width, suyo ? ancho : disenados[i]);
            EXPECT_EQ(g.AlineaTitulo(1), suyo ? Qt::AlignRight : Qt::AlignHCenter);
            EXPECT_EQ(g.Posicion(0), suyo ? 1 : 0);
        }
    }
}

TEST_P(VentanaArticulos, LasCajasDeImportesAbrenLaCalculadoraConElBotonDerecho)
{
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                           "('SI511A01','Peso Neto           N0803')"));
    // Puts a false program with the calculator's name in the way of the real one, so no calculator
    // opens during the test. It has to exist before the first click.
    ProgramaFalso calculadora(QStringLiteral("gnome-calculator"));
    const QString marca = calculadora.carpeta() + QStringLiteral("/argumentos");
    FRMArticulos v;
    const struct
    {
        QWidget *caja;
        bool abre;
    } casos[] = {{v.Control(QStringLiteral("TXTDescripcion")), false},
                 {v.Control(QStringLiteral("TXTDescuento")), true},
                 {v.Control(QStringLiteral("TXTPPPCierreME")), true},
                 {v.findChild<EditNumero *>(QStringLiteral("TXTAuxiliarN(0)")), true}};
    for (const auto &c : casos) {
        ASSERT_NE(c.caja, nullptr);
        SCOPED_TRACE(c.caja->objectName().toStdString());
        // The mark of an earlier program is removed first, so a mark found after the click can
        // come from this click alone. The first case, a text box, must leave none.
        QFile::remove(marca);
        QTest::mouseClick(c.caja, Qt::RightButton);
        // The calculator is started by the click itself; one that starts writes its mark soon.
        if (c.abre)
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marca); }, 30000));
        else
            FocoDePrueba::CorroPendientes();
        EXPECT_EQ(QFile::exists(marca), c.abre);
    }
}

} // namespace
