// The whole road on the demonstration company (SQLite), offscreen: the program starts, the
// company is chosen in the selection window, its user logs in, the menus follow the user's
// rights, the user logs out and the program ends with every connection closed.

#include "ArchivoUsuarios.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "ConstantesPrograma.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "EmpresaDemo.h"
#include "EnvioMailMAPI.h"
#include "FRMCtaCteProveedores.h"
#include "FRMNumera.h"
#include "FRMOrdenPago.h"
#include "FRMRecibos.h"
#include "FRMSeleccionEmpresa.h"
#include "FilasDeGrilla.h"
#include "FocoDePrueba.h"
#include "ImportesProveedor.h"
#include "ImpresorasEstacion.h"
#include "LoginDePrueba.h"
#include "MDIMenuPrincipal.h"
#include "Recordset.h"
#include "RecorridoDeLaDemo.h"
#include "RegistroVentanas.h"
#include "RevisionDeVentanas.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasPemrinFondos.h"
#include "ServidorSmtpDePrueba.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

class CaminoCompletoSqlite : public ::testing::Test, protected DemoDePrueba
{
protected:
    void SetUp() override { preparo(); }
    void TearDown() override { termino(); }
};

// The README's road on the demo: a sale collected in cash, a purchase paid with withholdings.
class CaminoCompleto : public RecorridoDeLaDemo
{
protected:
    CaminoCompleto() : RecorridoDeLaDemo("camino_demo") {}

    // The payment order found among the supplier's movements, and printed again from there.
    void reimprimo();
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
    // DEMO has every right: the business menus open with their items, and the File menu offers
    // the user's own commands (an item whose window is not part of the program stays disabled,
    // which the menu dispatch tests show).
    for (const char *menu : {"MNUStock", "MNUCtasCtes", "MNUFacturacion", "MNUProveedores",
                             "MNUFondos", "MNUImportacion", "MNUComplementos", "MNUOpciones"})
        EXPECT_TRUE(habilitado(menu)) << menu;
    EXPECT_TRUE(ventana->Item(2, 8)->isEnabled()) << "Recepción";
    EXPECT_TRUE(ventana->Item(2, 15)->isEnabled()) << "Actualización y Cierre";
    EXPECT_TRUE(ventana->Item(6, 15)->isEnabled()) << "Listados de Valores";
    EXPECT_TRUE(ventana->Item(21, 6)->isEnabled()) << "Clasificación ABC";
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
            EXPECT_EQ(FueraDeVista(modal, pantalla), QStringList()) << nombreActual.toStdString();
            EXPECT_EQ(FaltasDeVentana(modal, pantalla), QStringList())
                << nombreActual.toStdString();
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
        // The demo's stock and supplier voucher codes have no entry model: their entry export
        // says so and where to set one, and does not open; the customers' has its model.
        const bool sinModelos = item->text() == QLatin1String("&Asiento Contable") &&
                                !nombre.startsWith(QStringLiteral("&Clientes"));
        if (item->text() == editarConexion || sinModelos)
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
                EXPECT_EQ(FueraDeVista(w, pantalla), QStringList()) << nombre.toStdString();
                EXPECT_EQ(FaltasDeVentana(w, pantalla), QStringList()) << nombre.toStdString();
                w->close();
            }
        const QWidget *vista = ventana->Area()->viewport();
        for (QMdiSubWindow *hija : ventana->Area()->subWindowList()) {
            EXPECT_EQ(FueraDeVista(hija, QRect(vista->mapToGlobal(QPoint(0, 0)), vista->size())),
                      QStringList())
                << nombre.toStdString();
            EXPECT_EQ(FaltasDeVentana(hija, pantalla), QStringList()) << nombre.toStdString();
        }
        EXPECT_TRUE(modales > antes || suelta || editados.size() > editadosAntes ||
                    !ventana->Area()->subWindowList().isEmpty() || sinModelos)
            << nombre.toStdString() << ": no window opened";
        const bool esperado = item->text() == editarConexion || sinModelos;
        if (sinModelos && !dialogos.mostrados().isEmpty())
            EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
                QStringLiteral("No hay códigos de comprobante que generen el asiento de ")))
                << nombre.toStdString();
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

void CaminoCompleto::reimprimo()
{
    auto *v = qobject_cast<FRMCtaCteProveedores *>(
        abro("MNUProveedores", QStringLiteral("&Movimientos")));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(mensajes(), QStringList());
    QTest::mouseClick(v->control<QPushButton>("CMDContinuar"), Qt::LeftButton);
    // The definitive order is among the supplier's movements, beside the invoice it paid.
    const QStringList codigos = ValoresDeGrilla(*v->GrillaVisible(), QStringLiteral("CODIGO"));
    const int fila = int(codigos.indexOf(QStringLiteral("OP")));
    ASSERT_GE(fila, 0) << codigos.join(u' ').toStdString();
    EXPECT_TRUE(codigos.contains(QStringLiteral("FP")));
    v->GrillaVisible()->setFilaActual(fila);
    captura(v, "17_movimientos_proveedor");
    // "Reimprimir" on it says where an order and its certificates print.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    v->Procesar(QStringLiteral("7"));
    EXPECT_EQ(mensajes(),
              QStringList{QStringLiteral(
                  "Las órdenes de pago se imprimen al grabarse, en Proveedores > Ordenes de Pago; "
                  "sus certificados se emiten de nuevo en Proveedores > Retenciones > Emisión de "
                  "Certificados.")});
}

TEST_P(CaminoCompleto, UnaCompraEnPesosSePagaConRetencionesPorFondos)
{
    entro();
    if (HasFatalFailure())
        return;
    compro();
    if (HasFatalFailure())
        return;
    pago();
    if (HasFatalFailure())
        return;
    reimprimo();
    salgo();
}

TEST_P(CaminoCompleto, LaVentaSeCobraEnEfectivoYLaCajaLoRecibe)
{
    entro();
    if (HasFatalFailure())
        return;
    vendo();
    if (HasFatalFailure())
        return;
    cobro();
    salgo();
}

TEST_P(CaminoCompleto, UnaVentaDeDosArticulosSeNumeraImprimeEnPdfYGraba)
{
    entro();
    if (HasFatalFailure())
        return;
    vendo();
    salgo();
}

TMOX_MOTORES_DE_PRUEBA(CaminoCompleto);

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
