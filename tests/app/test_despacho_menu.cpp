/*
 * Fires the main window's menu items and checks which window each one builds, with which
 * parameter, and what remains once the click returns. The fixture registers fake windows with
 * Ventanas under the form names a case needs, and each factory appends a Carga to cargas while the
 * window is being built, so a case reads what the window saw then and not what the globals hold
 * later. Fakes that close or hide themselves let a modal opening end without a user. A case that
 * builds a main window registers its fakes first. Parameters, country and installation are
 * process-wide globals, which SetUp resets before each case.
 */
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

namespace {

// Serves both as the status tip of an unavailable item and as the message shown when a click finds
// no window for its variant.
const QString kNoDisponible = QStringLiteral("Esta opción aún no está disponible.");

// What a window found when it was built: its form, the parameter it was handed, the first text
// parameter and whether the hourglass was showing.
struct Carga
{
    QString formulario;
    QString parametro;
    QString texto1;
    bool reloj = false;
};

// A dialog that closes as soon as it is shown, as a user who closes it at once.
class DialogoFalso final : public QDialog
{
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent *evento) override
    {
        QDialog::showEvent(evento);
        // The zero timer puts the reject off until events are processed. Under exec(), a reject
        // made inside showEvent() would come before the dialog's own loop exists, and nothing
        // would end that loop afterwards.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
};

// A form that is not a dialog and closes itself once shown.
class FormularioQueSeCierra final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void showEvent(QShowEvent *evento) override
    {
        QWidget::showEvent(evento);
        // A plain QWidget has no exec() to wait in, so whoever opens it modally must notice the
        // close by other means.
        QTimer::singleShot(0, this, &QWidget::close);
    }
};

// A form that is not a dialog and only hides itself once shown.
class FormularioQueSeOculta final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void showEvent(QShowEvent *evento) override
    {
        QWidget::showEvent(evento);
        // hide() sends no close event and does not trigger WA_DeleteOnClose, so a wait that looks
        // only for a close or for destruction would not end here.
        QTimer::singleShot(0, this, &QWidget::hide);
    }
};

// Chooses the fake that registro() builds. Hija stays open until something closes it; the other
// three end by themselves soon after being shown.
enum class Tipo { Hija, Dialogo, SeCierra, SeOculta };

// Each case on a workstation of its own, with a company folder and fake windows registered
// under the form names it needs; the text editor is recorded instead of started.
class DespachoMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the body of the case, but TearDown() still runs.
        ASSERT_TRUE(dir.isValid());
        qputenv("TMOX_REGISTRO", dir.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
        // With an empty function in place of the program's end, a window that asks for it cannot
        // take the test process down.
        Sistema::reemplazoFinDelPrograma([](int) {});
        Sistema::reemplazoEditorDeTexto([this](const QString &archivo) { editados << archivo; });
        // The trailing slash matters because file names are appended directly: "/tmp/x/" gives
        // "/tmp/x/Tmox7.log".
        DirectorioEmpresaActual = dir.path() + QLatin1Char('/');
        // One blank for the country and four for the installation are the values under which the
        // plain windows are chosen. A value left by another case would send some items to other
        // windows.
        DatosGenerales.PAIS = QStringLiteral(" ");
        DatosGenerales.NMOD = QStringLiteral("    ");
        ParametroFormulario.clear();
        RutinasGenerales::LimpioParametros();
    }
    void TearDown() override
    {
        // The factories capture this and write to cargas, so none of them may stay registered
        // after the fixture is gone.
        for (const QString &formulario : registrados)
            Ventanas::Retiro(formulario);
        // The editor replacement captures this too and has to be dropped before editados is
        // destroyed.
        Sistema::reemplazoEditorDeTexto({});
        Sistema::reemplazoFinDelPrograma({});
        DirectorioEmpresaActual.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // Puts a factory for the form into Ventanas and notes its name so that TearDown() can withdraw
    // it. Nothing is built yet; the factory runs when the form is opened.
    void registro(const QString &formulario, Tipo tipo = Tipo::Dialogo)
    {
        registrados << formulario;
        Ventanas::Registro(formulario, [this, formulario, tipo](QWidget *padre) -> QWidget * {
            // The cursor is read during construction because the hourglass has gone by the time
            // the click returns.
            const QCursor *cursor = QGuiApplication::overrideCursor();
            cargas.append({formulario, ParametroFormulario, RutinasGenerales::ParametrosTexto[1],
                           cursor != nullptr && cursor->shape() == Qt::WaitCursor});
            switch (tipo) {
            case Tipo::Hija:
                return new QWidget(padre);
            case Tipo::Dialogo:
                return new DialogoFalso(padre);
            case Tipo::SeCierra:
                return new FormularioQueSeCierra(padre);
            case Tipo::SeOculta:
                return new FormularioQueSeOculta(padre);
            }
            // Reached only by a value outside the enumeration; the four cases above have all
            // returned.
            return nullptr;
        });
    }
    // Names in the order the windows were built, with repeats kept.
    QStringList formulariosCargados() const
    {
        QStringList f;
        for (const Carga &c : cargas)
            f << c.formulario;
        return f;
    }

    QTemporaryDir dir;
    // Keeps the messages and colour requests made during a case, so that nothing waits for a user.
    DialogosDePrueba dialogos;
    QStringList registrados;
    // One entry for each window built, not for each click: a click that brings back an open window
    // adds none.
    QList<Carga> cargas;
    // Paths handed to the text editor, in order.
    QStringList editados;
};

TEST_F(DespachoMenu, UnItemFuncionaSoloCuandoSuVentanaEstaRegistrada)
{
    registro(QStringLiteral("FRMClientes"), Tipo::Hija);
    // Customers and suppliers share their listing window.
    registro(QStringLiteral("FRMListadoProvCli"));
    // Only the installation's own window: availability goes by the design window.
    registro(QStringLiteral("MODRecalculoPPPZorn"));
    MDIMenuPrincipal v;
    // Array, index and expected availability. Item 32/1 has FRMClientes, while 32/2 and 51/2 rely
    // on the shared listing. Item 21/4 stays unavailable although MODRecalculoPPPZorn is
    // registered, because FRMRecalculoPPP is not. Items 7/17 and 7/18 work with no window
    // registered, since they go to the text editor.
    const std::tuple<int, int, bool> casos[] = {
        {32, 1, true},  {32, 2, true}, {51, 2, true}, {31, 1, false},
        {21, 4, false}, {4, 12, false}, {7, 17, true}, {7, 18, true},
    };
    for (const auto &[arreglo, indice, disponible] : casos) {
        QAction *a = v.Item(arreglo, indice);
        ASSERT_NE(a, nullptr) << arreglo << "/" << indice;
        EXPECT_EQ(MDIMenuPrincipal::Disponible(a), disponible) << arreglo << "/" << indice;
        EXPECT_EQ(a->isEnabled(), disponible) << arreglo << "/" << indice;
        EXPECT_EQ(a->statusTip(), disponible ? QString() : kNoDisponible);
        // Rights cannot enable an item without its window.
        MDIMenuPrincipal::Habilito(a, true);
        EXPECT_EQ(a->isEnabled(), disponible);
    }
    // A disabled item opens nothing, whoever triggers it.
    v.Item(31, 1)->trigger();
    // QAction::trigger() emits nothing while the action is disabled, so not even the message about
    // the missing window appears.
    EXPECT_TRUE(cargas.isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(DespachoMenu, LasHijasAbrenUnaVezConRelojYVuelvenDeMinimizadas)
{
    struct Caso
    {
        int arreglo;
        int indice;
        const char *formulario;
        // Whether the hourglass is showing while the form is built.
        bool reloj;
        // Whether a second click also takes the open window out of its minimized state; without it
        // the window is still not built again.
        bool restaura;
    };
    const Caso casos[] = {
        {21, 1, "FRMArticulos", true, true},
        {6, 1, "FRMCtaFondos", false, true},
        {2, 15, "FRMCierreOrdenes", false, false},
        {321, 3, "FRMProcesoFacturasCredito", true, true},
    };
    for (const Caso &c : casos) {
        registro(QString::fromLatin1(c.formulario), Tipo::Hija);
        // A new main window for each round starts with an empty area, which the counts of one
        // below depend on.
        MDIMenuPrincipal v;
        v.show();
        // The list belongs to the fixture and outlives the round, so without this the second round
        // would count two entries.
        cargas.clear();
        v.Item(c.arreglo, c.indice)->trigger();
        ASSERT_EQ(cargas.size(), 1) << c.formulario;
        EXPECT_EQ(cargas[0].reloj, c.reloj) << c.formulario;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        ASSERT_EQ(v.Area()->subWindowList().size(), 1);
        QMdiSubWindow *hija = v.Area()->subWindowList().first();
        EXPECT_TRUE(hija->isVisible());

        hija->showMinimized();
        v.Item(c.arreglo, c.indice)->trigger();
        // The open window is brought back, not built again.
        EXPECT_EQ(cargas.size(), 1) << c.formulario;
        EXPECT_EQ(v.Area()->subWindowList().size(), 1);
        // For 2/15 restaura is false, so the window must still be minimized after the second
        // click; the other three must not be.
        EXPECT_EQ(hija->isMinimized(), !c.restaura) << c.formulario;
        // A child window open holds back the File menu.
        EXPECT_TRUE(v.ControlFormularios());
        hija->close();
    }
}

TEST_F(DespachoMenu, LaMismaHijaConOtroParametroEsOtraVentana)
{
    registro(QStringLiteral("FRMPedidos"), Tipo::Hija);
    MDIMenuPrincipal v;
    v.show();
    // Items 46/1 and 48/1 open the same form with "P" and "R". The third click finds the "P"
    // window still open, so three clicks build two windows.
    v.Item(46, 1)->trigger();
    v.Item(48, 1)->trigger();
    v.Item(46, 1)->trigger();
    ASSERT_EQ(cargas.size(), 2);
    EXPECT_EQ(cargas[0].parametro, QStringLiteral("P"));
    EXPECT_EQ(cargas[1].parametro, QStringLiteral("R"));
    EXPECT_EQ(v.Area()->subWindowList().size(), 2);
}

TEST_F(DespachoMenu, UnaVentanaQueSeCierraSoltaElArea)
{
    registro(QStringLiteral("FRMClientes"), Tipo::SeCierra);
    registro(QStringLiteral("FRMImpresoras"), Tipo::SeCierra);
    MDIMenuPrincipal v;
    v.show();
    v.Item(32, 1)->trigger();
    // The form closes from a timer, so its frame is still in the area when the click returns.
    ASSERT_EQ(v.Area()->subWindowList().size(), 1);
    // The close and the removal of the frame may need more than one pass of events. The loop stops
    // once the area is empty, and the limit of five keeps a frame that stays from hanging the
    // case.
    for (int i = 0; i < 5 && !v.Area()->subWindowList().isEmpty(); ++i)
        Sistema::DejoProcesarEventos();
    // The empty frame would otherwise count as an open window.
    EXPECT_TRUE(v.Area()->subWindowList().isEmpty());
    EXPECT_FALSE(v.ControlFormularios());

    // A form that is not a dialog still holds the click until it closes.
    v.Item(7, 2)->trigger();
    EXPECT_EQ(formulariosCargados(),
              (QStringList{QStringLiteral("FRMClientes"), QStringLiteral("FRMImpresoras")}));
    // The modal form was opened outside the area, so it leaves no frame there.
    EXPECT_TRUE(v.Area()->subWindowList().isEmpty());
}

TEST_F(DespachoMenu, UnFormularioModalQueSoloSeOcultaDevuelveElMenu)
{
    registro(QStringLiteral("FRMOculto"), Tipo::SeOculta);
    // Were the wait to outlive the hidden form, this would end it and tell.
    bool colgado = false;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&colgado] {
        colgado = true;
        // Closing the active modal window ends a wait for a close; deleting the modal top-level
        // windows below also ends a wait for destruction.
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowModality() != Qt::NonModal)
                w->deleteLater();
    });
    // Started before the opening because AbroDialogo() does not return until its wait ends; the
    // timer fires from the events processed during that wait.
    limite.start(3000);
    EXPECT_TRUE(Ventanas::AbroDialogo(nullptr, QStringLiteral("FRMOculto")));
    EXPECT_FALSE(colgado);
}

TEST_F(DespachoMenu, CadaMenuEntregaSuParametroAlDialogo)
{
    registro(QStringLiteral("FRMRECE"));
    registro(QStringLiteral("FRMListCostos"));
    registro(QStringLiteral("FRMAsiento"));
    MDIMenuPrincipal v;
    // Three forms serve seven items, so only the parameter tells the items of one form apart.
    const std::tuple<int, int, const char *> casos[] = {
        {3, 28, "C"}, {4, 16, "A"}, {33, 6, "S"}, {6, 7, "CC"},
        {6, 8, "AN"}, {25, 4, "S"}, {5, 12, "P"},
    };
    for (const auto &[arreglo, indice, parametro] : casos) {
        cargas.clear();
        // No item in the table sets "?", so a value left by the previous round cannot pass for the
        // right one.
        ParametroFormulario = QStringLiteral("?");
        v.Item(arreglo, indice)->trigger();
        ASSERT_EQ(cargas.size(), 1) << arreglo << "/" << indice;
        EXPECT_EQ(cargas[0].parametro, QString::fromLatin1(parametro));
        // The click returned after the dialog had closed.
        EXPECT_TRUE(v.findChildren<QDialog *>().isEmpty());
        // Only the statistics give their parameter back.
        EXPECT_EQ(ParametroFormulario, QString::fromLatin1(parametro));
    }
}

TEST_F(DespachoMenu, LasEstadisticasVacianElParametroAlCerrarse)
{
    registro(QStringLiteral("FRMActualizacionEstadisticas"));
    registro(QStringLiteral("FRMGraficacion"));
    MDIMenuPrincipal v;
    v.Item(320, 1)->trigger();
    // The window read "V" while it was being built, as cargas shows below; the global is already
    // empty when the click returns.
    EXPECT_TRUE(ParametroFormulario.isEmpty());
    v.Item(520, 3)->trigger();
    EXPECT_TRUE(ParametroFormulario.isEmpty());
    ASSERT_EQ(cargas.size(), 2);
    EXPECT_EQ(cargas[0].parametro, QStringLiteral("V"));
    EXPECT_EQ(cargas[1].parametro, QStringLiteral("C"));
}

TEST_F(DespachoMenu, ElPaisYLaInstalacionEligenOtraVentana)
{
    struct Caso
    {
        const char *pais;
        const char *nmod;
        int arreglo;
        int indice;
        const char *formulario;
        const char *parametro; // "?": the item sets none
    };
    // With a blank country 3/14 opens its own listing and leaves the parameter at "?". With "C" it
    // opens FRMListadosLibroVentasCompras with "V", the same form that 5/11 opens with "C". For
    // 21/4 the installation "ZORN" changes the window, while country "C" does not.
    const Caso casos[] = {
        {" ", "    ", 3, 14, "FRMListadosSubdiariosClientes", "?"},
        {"C", "    ", 3, 14, "FRMListadosLibroVentasCompras", "V"},
        {" ", "    ", 5, 11, "FRMListadosSubdiarios", "?"},
        {"C", "    ", 5, 11, "FRMListadosLibroVentasCompras", "C"},
        {"P", "    ", 5, 11, "FRMListadosSubdiarios", "?"},
        {" ", "    ", 516, 2, "FRMCITI", "C"},
        {"P", "    ", 516, 2, "FRMSoporteRetenciones", "?"},
        {"P", "    ", 317, 1, "FRMSoporteLibroVentasCompras", "?"},
        {"C", "    ", 317, 1, "FRMSoporteMagneticoClt", "?"},
        {" ", "ZORN", 21, 4, "MODRecalculoPPPZorn", "?"},
        {"C", "    ", 21, 4, "FRMRecalculoPPP", "?"},
    };
    for (const char *f :
         {"FRMListadosSubdiariosClientes", "FRMListadosLibroVentasCompras", "FRMListadosSubdiarios",
          "FRMCITI", "FRMSoporteRetenciones", "FRMSoporteLibroVentasCompras",
          "FRMSoporteMagneticoClt", "MODRecalculoPPPZorn", "FRMRecalculoPPP"})
        registro(QString::fromLatin1(f));
    MDIMenuPrincipal v;
    for (const Caso &c : casos) {
        // The country and installation change after the main window was built, so the choice of
        // window has to be made at each click.
        DatosGenerales.PAIS = QString::fromLatin1(c.pais);
        DatosGenerales.NMOD = QString::fromLatin1(c.nmod);
        ParametroFormulario = QStringLiteral("?");
        cargas.clear();
        v.Item(c.arreglo, c.indice)->trigger();
        ASSERT_EQ(cargas.size(), 1) << c.arreglo << "/" << c.indice << " " << c.pais;
        EXPECT_EQ(cargas[0].formulario, QString::fromLatin1(c.formulario));
        EXPECT_EQ(cargas[0].parametro, QString::fromLatin1(c.parametro)) << c.formulario;
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(DespachoMenu, SinLaVentanaDeLaVarianteSeAvisaYNoSeAbreNada)
{
    // Registering the plain window keeps 3/14 enabled, so the click gets as far as choosing the
    // variant for country "C", which has no window.
    registro(QStringLiteral("FRMListadosSubdiariosClientes"));
    MDIMenuPrincipal v;
    DatosGenerales.PAIS = QStringLiteral("C");
    ParametroFormulario = QStringLiteral("?");
    v.Item(3, 14)->trigger();
    EXPECT_TRUE(cargas.isEmpty());
    // The "V" that goes with the variant must not be set when its window cannot be opened.
    EXPECT_EQ(ParametroFormulario, QStringLiteral("?"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, kNoDisponible);
}

// Items that would open nothing are not offered, even by the rights that enable their menu,
// and their tip says why.
TEST_F(DespachoMenu, LosItemsQueNoAbrenNadaQuedanDeshabilitadosConSuAviso)
{
    MDIMenuPrincipal v;
    v.show();
    QAction *distribucion = v.Item(4, 12);
    QAction *ayuda = v.MenuSuperior(QStringLiteral("MNUAyuda"))->actions().constFirst();
    // The captions confirm that these are the intended items before their state is judged.
    ASSERT_EQ(distribucion->text(), QStringLiteral("&Distribución"));
    ASSERT_EQ(ayuda->text(), QStringLiteral("&Buscar ayuda sobre ..."));
    for (QAction *item : {distribucion, ayuda}) {
        v.Habilito(item, true);
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
        EXPECT_EQ(item->statusTip(), kNoDisponible) << item->text().toStdString();
    }
}

TEST_F(DespachoMenu, OpcionesVaciaLosParametrosAntesDeCadaItem)
{
    registro(QStringLiteral("FRMDatosGenerales"), Tipo::Hija);
    registro(QStringLiteral("FRMClientes"), Tipo::Hija);
    MDIMenuPrincipal v;
    v.show();
    // Leftovers such as an earlier window might leave in the shared parameters.
    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("resto");
    RutinasGenerales::ParametrosNumero[2] = 7;
    v.Item(32, 1)->trigger();
    v.Item(7, 1)->trigger();
    ASSERT_EQ(cargas.size(), 2);
    // Other menus leave them alone.
    EXPECT_EQ(cargas[0].texto1, QStringLiteral("resto"));
    // Item 7/1 belongs to the settings menu, so the text that 32/1 still saw is gone by the time
    // this window is built.
    EXPECT_TRUE(cargas[1].texto1.isEmpty());
    EXPECT_EQ(RutinasGenerales::ParametrosNumero[2], 0.0);

    RutinasGenerales::ParametrosTexto[1] = QStringLiteral("resto");
    // This item opens no form, yet the parameters are emptied all the same.
    v.Item(7, 18)->trigger();
    EXPECT_TRUE(RutinasGenerales::ParametrosTexto[1].isEmpty());
}

TEST_F(DespachoMenu, EditarConexionAbreLaBaseIniYAvisaSinEsperar)
{
    MDIMenuPrincipal v;
    v.Item(7, 17)->trigger();
    // The replacement only notes the path, so the click goes straight on to the message.
    EXPECT_EQ(editados, QStringList{DirectorioEmpresaActual + QStringLiteral("Tmo7Base.ini")});
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje &m = dialogos.mostrados().first();
    EXPECT_EQ(m.texto, QStringLiteral("                          !!! ATENCION !!!\n\nSi ud. "
                                      "modificó alguno de los datos de la configuración a la "
                                      "base de datos deberá volver a seleccionar la empresa "
                                      "para que las modificaciones sean tenidas en cuenta por "
                                      "el sistema.\n"));
    EXPECT_EQ(m.titulo, QStringLiteral("Editar Conexión a la Base de Datos"));
    EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
}

TEST_F(DespachoMenu, VerLogAbreElLogSoloCuandoExiste)
{
    const QString log = DirectorioEmpresaActual + QStringLiteral("Tmox7.log");
    MDIMenuPrincipal v;
    v.Item(7, 18)->trigger();
    EXPECT_TRUE(editados.isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje &m = dialogos.mostrados().first();
    EXPECT_EQ(m.texto,
              QStringLiteral("No se encontró el archivo de Log:\n\n") + log + QLatin1Char('\n'));
    EXPECT_EQ(m.titulo, QStringLiteral("Ver Archivo Log de Errores"));
    EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);

    // Forgets the first message so that the later check sees only what the second click shows.
    dialogos.olvido();
    QFile archivo(log);
    // An empty file is enough, because the item looks at whether the log exists and not at what it
    // holds.
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    // The same main window now opens the log, so its existence is checked at each click.
    v.Item(7, 18)->trigger();
    EXPECT_EQ(editados, QStringList{log});
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

} // namespace
