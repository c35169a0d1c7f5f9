// The whole road on the demonstration company (SQLite), offscreen: the program starts, the
// company is chosen in the selection window, its user logs in, the menus follow the user's
// rights, the user logs out and the program ends with every connection closed.

#include "ArchivoUsuarios.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "ConstantesPrograma.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDemo.h"
#include "FRMSeleccionEmpresa.h"
#include "GrillaArreglo.h"
#include "LoginDePrueba.h"
#include "MDIMenuPrincipal.h"
#include "RegistroVentanas.h"
#include "Sistema.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// What of a window a user cannot reach: the window itself where the view it lies in cuts it;
// each frame of it given less room than its own layout needs, whose content is then cut at
// its edge (a page of tabs asks for its tallest page, so the pages not shown count too); and
// each button shown by the window (on its current page) yet cut by the window, by a frame of
// it, or by the view.
QStringList fueraDeVista(QWidget *ventana, const QRect &vista)
{
    const auto nombre = [](const QWidget *w) {
        return !w->objectName().isEmpty()    ? w->objectName()
               : !w->windowTitle().isEmpty() ? w->windowTitle()
                                             : QString::fromLatin1(w->metaObject()->className());
    };
    QStringList fuera;
    if (!vista.contains(QRect(ventana->mapToGlobal(QPoint(0, 0)), ventana->size())))
        fuera << QStringLiteral("%1 (%2 x %3) fuera de %4 x %5")
                     .arg(nombre(ventana))
                     .arg(ventana->width())
                     .arg(ventana->height())
                     .arg(vista.width())
                     .arg(vista.height());
    QList<QWidget *> marcos{ventana};
    marcos << ventana->findChildren<QWidget *>();
    for (QWidget *w : marcos) {
        if (w->layout() == nullptr || !w->isVisibleTo(ventana))
            continue;
        const QSize necesita = w->layout()->totalMinimumSize();
        if (w->width() < necesita.width() || w->height() < necesita.height())
            fuera << QStringLiteral("%1 (%2 x %3 < %4 x %5)")
                         .arg(nombre(w))
                         .arg(w->width())
                         .arg(w->height())
                         .arg(necesita.width())
                         .arg(necesita.height());
    }
    for (QPushButton *b : ventana->findChildren<QPushButton *>()) {
        if (!b->isVisibleTo(ventana))
            continue;
        const QRect boton(b->mapToGlobal(QPoint(0, 0)), b->size());
        bool visible = vista.contains(boton);
        for (QWidget *w = b->parentWidget(); visible && w != nullptr; w = w->parentWidget()) {
            visible = QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(boton);
            if (w == ventana)
                break;
        }
        if (!visible)
            fuera << b->text();
    }
    return fuera;
}

class CaminoCompletoSqlite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        RegistroVentanas();
        const QString lista = dir.path() + QStringLiteral("/lista/");
        QString error;
        ASSERT_TRUE(EmpresaDemo::Creo(lista + QStringLiteral("Demo/"), lista, error))
            << error.toStdString();
        const QString registro = dir.filePath(QStringLiteral("Tmox7.ini"));
        QFile ini(registro);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Varios]\nDirectorio=" + lista.toUtf8() + "\n");
        ini.close();
        qputenv("TMOX_REGISTRO", registro.toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
        demo = lista + QStringLiteral("Demo/");
        Sistema::reemplazoFinDelPrograma([this](int codigo) { finales.append(codigo); });
        dialogos.soloLosEsperados();
    }
    void TearDown() override
    {
        delete MDIMenuPrincipal::Instancia();
        Sistema::reemplazoFinDelPrograma({});
        PerfilUsuario.clear();
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // Chooses the demo company in the selection window as soon as it shows.
    static void eligoLaDemo()
    {
        alMostrarse<FRMSeleccionEmpresa>([](FRMSeleccionEmpresa *seleccion) {
            GrillaArreglo *grilla = seleccion->Grilla();
            for (int fila = 0; fila < grilla->CantidadFilas(); ++fila)
                if (grilla->Texto(fila, 0).trimmed() == EmpresaDemo::kNombre)
                    grilla->setFilaActual(fila);
            seleccion->BotonAceptar()->click();
        });
    }
    static QByteArray contenido(const QString &ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString demo;
    DialogosDePrueba dialogos;
    QList<int> finales;
};

TEST_F(CaminoCompletoSqlite, EntraConLaEmpresaDemoCierraSesionYSale)
{
    ConstantesInicio::Main();
    QPointer<MDIMenuPrincipal> ventana = MDIMenuPrincipal::Instancia();
    ASSERT_NE(ventana, nullptr);
    const auto habilitado = [&ventana](const char *menu) {
        return ventana->MenuSuperior(QString::fromLatin1(menu))->menuAction()->isEnabled();
    };
    EXPECT_FALSE(habilitado("MNUStock"));

    eligoLaDemo();
    entroComo(EmpresaDemo::kUsuario, EmpresaDemo::kClaveUsuario);
    ventana->Item(1, 1)->trigger();

    ASSERT_EQ(PerfilUsuario.left(8), QStringLiteral("DEMO    "));
    EXPECT_TRUE(ConexionGestion->State());
    EXPECT_EQ(ventana->Panel(1)->text(), QString(EmpresaDemo::kNombre));
    EXPECT_EQ(ventana->Panel(2)->text(), QString(EmpresaDemo::kUsuario));
    // DEMO has every right: the business menus open, the items whose windows are not part of
    // the program yet stay disabled, and the File menu offers the user's own commands.
    for (const char *menu : {"MNUStock", "MNUCtasCtes", "MNUFacturacion", "MNUProveedores",
                             "MNUFondos", "MNUImportacion", "MNUComplementos", "MNUOpciones"})
        EXPECT_TRUE(habilitado(menu)) << menu;
    EXPECT_FALSE(ventana->Item(2, 8)->isEnabled());
    EXPECT_TRUE(ventana->Item(1, 6)->isEnabled());
    EXPECT_TRUE(ventana->Item(1, 7)->isEnabled());
    EXPECT_EQ(ventana->Item(1, 8)->text(), QStringLiteral("Ce&rrar Sesión de DEMO"));
    EXPECT_FALSE(ventana->Item(1, 2)->isEnabled());
    EXPECT_FALSE(ventana->Item(1, 10)->isEnabled());
    // The demo's code structures let codes be typed short, as its windows complete them.
    EXPECT_EQ(RutinasSarvel::CompletoCodigoNiveles(QStringLiteral("12"), QStringLiteral("A")),
              QStringLiteral("000000012"));
    EXPECT_EQ(RutinasSarvel::CompletoCodigoNiveles(QStringLiteral("12"), QStringLiteral("C")),
              QStringLiteral("0000012"));
    EXPECT_EQ(RutinasSarvel::CompletoCodigoNiveles(QStringLiteral("12"), QStringLiteral("P")),
              QStringLiteral("0000012"));

    dialogos.respondo(Dialogos::Respuesta::Si);
    ventana->Item(1, 8)->trigger();
    EXPECT_FALSE(habilitado("MNUStock"));
    EXPECT_EQ(ventana->Item(1, 8)->text(), QStringLiteral("Cerró Sesión DEMO"));
    EXPECT_TRUE(ventana->Item(1, 6)->isEnabled());

    ventana->Item(1, 12)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull());
    EXPECT_EQ(ConexionGestion, nullptr);
    EXPECT_EQ(ConexionGestionData, nullptr);
    EXPECT_EQ(ConexionContabilidad, nullptr);
    EXPECT_EQ(ConexionContabilidadData, nullptr);
    EXPECT_TRUE(finales.isEmpty());
}

// Every item that DEMO's menus enable opens its window on the demo as it is created, with no
// message box: the demo holds the tables and records that the windows read as they load.
TEST_F(CaminoCompletoSqlite, CadaItemHabilitadoDeDemoAbreSuVentanaSinMensajes)
{
    ConstantesInicio::Main();
    QPointer<MDIMenuPrincipal> ventana = MDIMenuPrincipal::Instancia();
    ASSERT_NE(ventana, nullptr);
    eligoLaDemo();
    entroComo(EmpresaDemo::kUsuario, EmpresaDemo::kClaveUsuario);
    ventana->Item(1, 1)->trigger();
    ASSERT_TRUE(ConexionGestion && ConexionGestion->State());
    ASSERT_TRUE(dialogos.mostrados().isEmpty());

    // The File menu changes the session and the add-on commands run other programs: the
    // business and settings menus are what a user of the demo walks.
    QList<QPair<QString, QAction *>> items;
    std::function<void(QMenu *, const QString &)> recorro = [&](QMenu *menu,
                                                                const QString &camino) {
        for (QAction *a : menu->actions()) {
            if (a->isSeparator() || !a->isEnabled() || !a->isVisible())
                continue;
            const QString nombre = camino + QStringLiteral(" > ") + a->text();
            if (a->menu() != nullptr)
                recorro(a->menu(), nombre);
            else
                items.append({nombre, a});
        }
    };
    for (const char *menu : {"MNUStock", "MNUCtasCtes", "MNUFacturacion", "MNUProveedores",
                             "MNUFondos", "MNUImportacion", "MNUOpciones"}) {
        QMenu *m = ventana->MenuSuperior(QString::fromLatin1(menu));
        ASSERT_NE(m, nullptr) << menu;
        recorro(m, m->title());
    }
    ASSERT_FALSE(items.isEmpty());

    // The program runs on a laptop's screen: every window shows its buttons within it.
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(pantalla.size(), QSize(1366, 768)) << "the tests run on a 1366 x 768 screen";
    ventana->showMaximized();
    QString nombreActual;
    // A window that waits modally is closed as soon as it shows, as a user would.
    QTimer cierre;
    int modales = 0;
    QObject::connect(&cierre, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ++modales;
            EXPECT_EQ(fueraDeVista(modal, pantalla), QStringList()) << nombreActual.toStdString();
            modal->close();
        }
    });
    cierre.start(20);
    // "Editar Conexión" tells what a change of the connection needs, as it always does.
    const QString editarConexion = QStringLiteral("&Editar Conexión a la Base de Datos");
    // A company that has worked has its log of errors, to be read in the text editor.
    {
        QFile log(DirectorioEmpresaActual + ConstantesInicio::ArchivoLog);
        ASSERT_TRUE(log.open(QIODevice::Append)) << log.fileName().toStdString();
    }
    const auto sueltas = [] {
        QList<QWidget *> abiertas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<MDIMenuPrincipal *>(w) == nullptr)
                abiertas << w;
        return abiertas;
    };
    // The files a user edits (the connection, the log) go to the text editor, recorded here.
    QStringList editados;
    Sistema::reemplazoEditorDeTexto([&editados](const QString &a) { editados << a; });
    for (const auto &[nombre, item] : items) {
        const qsizetype editadosAntes = editados.size();
        if (item->text() == editarConexion)
            dialogos.respondo(Dialogos::Respuesta::Aceptar);
        const int antes = modales;
        const QList<QWidget *> previas = sueltas();
        nombreActual = nombre;
        item->trigger();
        QCoreApplication::processEvents();
        // A window of its own (the text editor) opens beside the main window.
        bool suelta = false;
        for (QWidget *w : sueltas())
            if (!previas.contains(w)) {
                suelta = true;
                EXPECT_EQ(fueraDeVista(w, pantalla), QStringList()) << nombre.toStdString();
                w->close();
            }
        const QWidget *vista = ventana->Area()->viewport();
        for (QMdiSubWindow *hija : ventana->Area()->subWindowList())
            EXPECT_EQ(fueraDeVista(hija, QRect(vista->mapToGlobal(QPoint(0, 0)), vista->size())),
                      QStringList())
                << nombre.toStdString();
        EXPECT_TRUE(modales > antes || suelta || editados.size() > editadosAntes ||
                    !ventana->Area()->subWindowList().isEmpty())
            << nombre.toStdString() << ": no window opened";
        const bool esperado = item->text() == editarConexion;
        EXPECT_EQ(dialogos.mostrados().size(), esperado ? 1 : 0)
            << nombre.toStdString() << ": "
            << (dialogos.mostrados().isEmpty()
                    ? std::string()
                    : QString(dialogos.mostrados().first().titulo + QStringLiteral(": ") +
                              dialogos.mostrados().first().texto)
                          .toStdString());
        ventana->Area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogos.olvido();
    }
    cierre.stop();
    Sistema::reemplazoEditorDeTexto({});
    ventana->Item(1, 12)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The demo's users file overwritten with random bytes of its own length: choosing the company
// says the file is damaged and opens nothing, and neither the file nor its companion is touched.
TEST_F(CaminoCompletoSqlite, UnArchivoDeUsuariosAlAzarSeRechazaYNoSeTocaNiElNiSuCompaniero)
{
    const QString usuarios = ArchivoUsuarios::Ruta(demo);
    const QString claves = ArchivoUsuarios::RutaClaves(demo);
    const QByteArray companiero = contenido(claves);
    ASSERT_FALSE(companiero.isEmpty());
    ConstantesInicio::Main();
    QPointer<MDIMenuPrincipal> ventana = MDIMenuPrincipal::Instancia();
    ASSERT_NE(ventana, nullptr);
    // The same bytes on every run, so that a failure can be looked at again.
    QRandomGenerator generador(4648);
    for (int vez = 0; vez < 5; ++vez) {
        QByteArray azar(int(QFileInfo(usuarios).size()), Qt::Uninitialized);
        for (char &c : azar)
            c = char(generador.bounded(256));
        QFile f(usuarios);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(azar), azar.size());
        f.close();
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        eligoLaDemo();
        ventana->Item(1, 1)->trigger();

        ASSERT_EQ(dialogos.mostrados().size(), 1) << vez;
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("El archivo de usuarios ") + usuarios +
                      QStringLiteral(" está incompleto o dañado.\n\nNo se ha modificado."));
        EXPECT_TRUE(PerfilUsuario.isEmpty()) << vez;
        EXPECT_FALSE(ConexionGestion && ConexionGestion->State()) << vez;
        EXPECT_EQ(contenido(usuarios), azar) << vez;
        EXPECT_EQ(contenido(claves), companiero) << vez;
        EXPECT_FALSE(QFileInfo::exists(usuarios + QStringLiteral(".lck"))) << vez;
        if (HasFailure())
            break;
    }
    ventana->Item(1, 12)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finales.isEmpty());
}

} // namespace
