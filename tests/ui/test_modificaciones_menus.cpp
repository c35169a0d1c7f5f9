// The installation's own menu items, added and removed with the company, and the progress
// window of the client web service during a request, drawn to an image.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "FRMWebServiceInet.h"
#include "MDIMenuPrincipal.h"
#include "ModificacionesMenus.h"
#include "RutasDePrueba.h"
#include "ServicioWebZuv.h"
#include "Sistema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Menu and dialog state here is global to the process, so the fixture gives each test a fresh
// temporary folder for its settings and undoes the globals afterwards. One test compares menu
// texts before and after the company code changes; the other watches the progress window from a
// timer while a blocking request runs against a local server.
class MenusModificacion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("TMOX_REGISTRO", dir.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
        // The replacement handler ignores its code and does nothing. It outlives the fixture
        // object, which is why TearDown passes an empty one.
        Sistema::reemplazoFinDelPrograma([](int) {});
    }
    void TearDown() override
    {
        // The main window is a local of the test body and is already destroyed here, so removal
        // has to cope with menus that went with it.
        Modificaciones::QuitoMenusModificacion();
        DatosGenerales.NMOD.clear();
        Sistema::reemplazoFinDelPrograma({});
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    // Reads the live menu on each call, in order, so a comparison also catches an item put in the
    // wrong place. The item must exist and own a menu: neither pointer is checked.
    static QStringList textos(const MDIMenuPrincipal &v, int indice)
    {
        QStringList t;
        for (const QAction *a : v.Item(2, indice)->menu()->actions())
            t << a->text();
        return t;
    }
    QTemporaryDir dir;
    DialogosDePrueba dialogos;
};

TEST_F(MenusModificacion, CambiarDeEmpresaCambiaLosItemsDeLaInstalacion)
{
    MDIMenuPrincipal v;
    // Taken before any code is set; later expectations are these lists plus the added items at the
    // end.
    const QStringList articulos = textos(v, 1);
    const QStringList movimientos = textos(v, 5);
    DatosGenerales.NMOD = QStringLiteral("XXXX");
    Modificaciones::AgregoMenusModificacion();
    EXPECT_EQ(textos(v, 1), articulos) << "a code no feature names adds nothing";

    DatosGenerales.NMOD = QStringLiteral("SULD");
    Modificaciones::AgregoMenusModificacion();
    EXPECT_EQ(textos(v, 1), articulos + QStringList{QStringLiteral("&Descripcion Adicional")});
    EXPECT_EQ(textos(v, 5),
              movimientos + QStringList{QStringLiteral("Listado por &Centro de Costos")});
    EXPECT_FALSE(v.Item(2, 1)->menu()->actions().last()->isEnabled())
        << "the installation's window is not registered";

    // Removal comes before the code changes: the list expected for DAST has no SULD item left in
    // it.
    Modificaciones::QuitoMenusModificacion();
    DatosGenerales.NMOD = QStringLiteral("DAST");
    Modificaciones::AgregoMenusModificacion();
    EXPECT_EQ(textos(v, 1), (articulos + QStringList{QStringLiteral("&Consulta Artículos"),
                                                     QStringLiteral("&Consulta Stock Artículos")}));
    EXPECT_EQ(textos(v, 5), movimientos);
    Modificaciones::QuitoMenusModificacion();
    Modificaciones::QuitoMenusModificacion();
    EXPECT_EQ(textos(v, 1), articulos) << "removing twice does no harm";
}

// While the client waits for the service the window says so; it is gone once the answer is in.
TEST_F(MenusModificacion, LaVentanaDelServicioMuestraCadaPaso)
{
    QTemporaryDir carpeta;
    const QString c = carpeta.path() + QLatin1Char('/');
    QDir().mkpath(c + QStringLiteral("registro"));
    QFile respuesta(c + QStringLiteral("respuesta"));
    ASSERT_TRUE(respuesta.open(QIODevice::WriteOnly));
    respuesta.close();
    QProcess servidor;
    servidor.start(QStringLiteral("python3"),
                   {RutasDePrueba::Fixture(QStringLiteral("servidor_soap.py")),
                    QStringLiteral("--puerto"), c + QStringLiteral("puerto"),
                    QStringLiteral("--registro"), c + QStringLiteral("registro"),
                    QStringLiteral("--respuesta"), c + QStringLiteral("respuesta")});
    // The port is not known beforehand: it is read from this file, once the server has created it.
    QFile puerto(c + QStringLiteral("puerto"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return puerto.exists(); }, 30000));
    ASSERT_TRUE(puerto.open(QIODevice::ReadOnly));
    const QString direccion = QStringLiteral("http://127.0.0.1:") +
                              QString::fromLatin1(puerto.readAll()) + QStringLiteral("/s.asmx");

    FRMWebServiceInet::Instalo();
    QStringList vistos;
    QImage imagen;
    // Context of the timer connection. The slot captures locals by reference, and this object is
    // destroyed before vistos and imagen, which ends the connection in time.
    QObject vigia;
    const auto ventana = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<FRMWebServiceInet *>(w); f && f->isVisible())
                return f;
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<FRMWebServiceInet *>(nullptr);
    };
    QTimer mirador;
    // The request below blocks the test, so this slot runs from the events processed during it.
    // Repeated states are stored once (A, A, B gives A, B), and the image is taken at the first
    // sighting.
    QObject::connect(&mirador, &QTimer::timeout, &vigia, [&] {
        if (FRMWebServiceInet *f = ventana()) {
            if (vistos.isEmpty() || vistos.last() != f->EstadoActual())
                vistos << f->EstadoActual();
            if (imagen.isNull())
                imagen = f->grab().toImage();
        }
    });
    mirador.start(1);
    ServicioWebZuv::Articulo articulo;
    articulo.codigo = QStringLiteral("A1");
    EXPECT_TRUE(ServicioWebZuv::QuarlinArticulos(direccion, QStringLiteral("1"), articulo));
    mirador.stop();
    EXPECT_EQ(ventana(), nullptr) << "closed once the answer is in";
    ASSERT_FALSE(vistos.isEmpty());
    // Just the final step is checked, since an earlier one may pass between two ticks.
    EXPECT_EQ(vistos.last(), QStringLiteral("Recibiendo respuesta del Web-Service ...."));
    ASSERT_FALSE(imagen.isNull());
    EXPECT_TRUE(imagen.save(dir.filePath(QStringLiteral("FRMWebServiceInet.png"))));
    servidor.kill();
    servidor.waitForFinished();
    // An empty callback drops the progress hook, which would otherwise stay installed for later
    // tests.
    ServicioWebZuv::InstaloAvance({});
}

} // namespace
