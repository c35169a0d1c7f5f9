/*
 * Drives the program's real windows from Qt tests, on SQLite or PostgreSQL, through a demo company
 * made afresh in the test's own folder. SetUp() creates that company and points the environment at
 * it, entro() starts the program and logs in, and the steps then open menu items, type as a user
 * would and compare messages, screens and table rows. The steps share the main window, the capture
 * folder and the recorded dialogs, so entro() has to come before them and salgo() after. Dialog
 * handlers and answers are registered before the click or key that opens the dialog.
 * FueraDeVista() separately lists what a window fails to show whole.
 */
#include "RecorridoDeLaDemo.h"

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "ConsultaGestion.h"
#include "EditNumero.h"
#include "FRMArtFacCarga.h"
#include "FRMComentario.h"
#include "FRMFacturacion.h"
#include "FRMSeleccionEmpresa.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "LoginDePrueba.h"
#include "PestaniaItems.h"
#include "Recordset.h"
#include "RegistroVentanas.h"
#include "RevisionDeVentanas.h"
#include "RutinasBaseDatos.h"
#include "RutinasPemrinFondos.h"
#include "Sistema.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <string>
#include <string_view>

// Gives one text per fault found, so an empty list means the window passes. The view is in global
// screen coordinates, like the rectangles compared with it. Three checks run in turn: the window
// against the view, each laid-out widget against its layout's minimum, and each button against its
// ancestors.
QStringList FueraDeVista(QWidget *ventana, const QRect &vista)
{
    const auto nombre = [](const QWidget *w) {
        return !w->objectName().isEmpty()    ? w->objectName()
               : !w->windowTitle().isEmpty() ? w->windowTitle()
                                             : QString::fromLatin1(w->metaObject()->className());
    };
    QStringList fuera;
    // In a view of 1366 x 768 at the origin, a window of that same size placed at x = 10 is
    // reported, since its right edge passes the view's.
    if (!vista.contains(QRect(ventana->mapToGlobal(QPoint(0, 0)), ventana->size())))
        fuera << QStringLiteral("%1 (%2 x %3) fuera de %4 x %5")
                     .arg(nombre(ventana))
                     .arg(ventana->width())
                     .arg(ventana->height())
                     .arg(vista.width())
                     .arg(vista.height());
    // findChildren() gives descendants without the window itself, so the window is put in first to
    // have its own layout checked too.
    QList<QWidget *> marcos{ventana};
    marcos << ventana->findChildren<QWidget *>();
    for (QWidget *w : marcos) {
        // isVisibleTo() asks whether the widget would show if the window did, so the check also
        // works on a window not yet shown, while pages hidden inside it are passed over.
        if (w->layout() == nullptr || !w->isVisibleTo(ventana))
            continue;
        // A widget 200 wide whose layout needs 220 is listed even when it lies wholly on the
        // screen: its contents are squeezed or cut.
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
        // A button inside the view may still be clipped by a parent, such as a scrolled area, so
        // its rectangle must fit in every ancestor up to the window. The climb ends at the first
        // one that cuts it.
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

// The ASSERTs leave just this function, so a caller that goes on after it has to ask
// HasFatalFailure(). Without a server the demo company is created with an empty optional.
void DemoDePrueba::preparo(const std::optional<EmpresaDemo::Servidor> &servidor)
{
    ASSERT_TRUE(dir.isValid());
    RegistroVentanas();
    const QString lista = dir.path() + QStringLiteral("/lista/");
    QString error;
    ASSERT_TRUE(EmpresaDemo::Creo(lista + QStringLiteral("Demo/"), lista, error, servidor))
        << error.toStdString();
    const QString registro = dir.filePath(QStringLiteral("Tmox7.ini"));
    QFile ini(registro);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The directory written is the folder that holds the list of companies, not the "Demo/" folder
    // inside it.
    ini.write("[Varios]\nDirectorio=" + lista.toUtf8() + "\n");
    ini.close();
    qputenv("TMOX_REGISTRO", registro.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    demo = lista + QStringLiteral("Demo/");
    // The handler keeps a pointer to this object, so termino() has to take it out before the
    // object goes away.
    Sistema::reemplazoFinDelPrograma([this](int codigo) { finales.append(codigo); });
    dialogos.soloLosEsperados();
}

// The main window is deleted while the end-of-program handler is still in place, so an ending it
// asks for is still noted in finales. The environment belongs to the whole process: left set, the
// variables would carry this test's folder into the next one.
void DemoDePrueba::termino()
{
    delete MDIMenuPrincipal::Instancia();
    Sistema::reemplazoFinDelPrograma({});
    PerfilUsuario.clear();
    qunsetenv("TMOX_REGISTRO");
    qunsetenv("XDG_RUNTIME_DIR");
}

// Only registers what to do, so it must be called before the action that opens the company dialog.
// Names are compared without surrounding blanks, and if several rows match the last one stays
// current.
void DemoDePrueba::eligoLaDemo()
{
    alMostrarse<FRMSeleccionEmpresa>([](FRMSeleccionEmpresa *seleccion) {
        GrillaArreglo *grilla = seleccion->Grilla();
        for (int fila = 0; fila < grilla->CantidadFilas(); ++fila)
            if (grilla->Texto(fila, 0).trimmed() == EmpresaDemo::kNombre)
                grilla->setFilaActual(fila);
        seleccion->BotonAceptar()->click();
    });
}

// A file that cannot be opened and an empty file both give an empty array.
QByteArray DemoDePrueba::contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void RecorridoDeLaDemo::SetUp()
{
    PruebaDeMotor::SetUp();
    // A fatal failure in the base SetUp() returns from there alone, so it is asked for here before
    // its database is used. googletest calls TearDown() even then, so termino() must cope with a
    // preparo() that never ran.
    if (HasFatalFailure())
        return;
    std::optional<EmpresaDemo::Servidor> servidor;
    // On PostgreSQL the demo company is given the connection data of the test's own database; on
    // SQLite the optional stays empty.
    if (GetParam() == MotorDePrueba::Postgres) {
        clsConexion cn;
        base->configuro(cn);
        servidor = EmpresaDemo::Servidor{cn.DataSource, cn.InitialCatalog, cn.UserID, cn.Password};
    }
    preparo(servidor);
}
void RecorridoDeLaDemo::TearDown()
{
    termino();
    PruebaDeMotor::TearDown();
}

namespace {

// Where each step's screen on the engine is kept: beside the test program, in the build's
// output, one folder per engine.
QString carpetaDeCapturas(const char *camino, MotorDePrueba motor)
{
    // For a road named "x" on SQLite this ends in "/capturas/x/sqlite/". The final slash matters,
    // because captura() appends the file name directly.
    const QString carpeta =
        QCoreApplication::applicationDirPath() + QStringLiteral("/capturas/") +
        QLatin1String(camino) + QLatin1Char('/') +
        (motor == MotorDePrueba::Sqlite ? QStringLiteral("sqlite/") : QStringLiteral("postgres/"));
    QDir().mkpath(carpeta);
    return carpeta;
}

} // namespace

void RecorridoDeLaDemo::entro()
{
    pdf = dir.filePath(QStringLiteral("pdf")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(pdf));
    EmpresaDemo::HabilitoEstacion(pdf);
    capturas = carpetaDeCapturas(m_camino, GetParam());
    ConstantesInicio::Main();
    ventana = MDIMenuPrincipal::Instancia();
    ASSERT_NE(ventana, nullptr);
    ventana->resize(1366, 768);
    ventana->showMaximized();
    // The company dialog's handler has to be waiting before the menu item is triggered. The
    // connection is checked right after trigger() returns, so the whole login must take place
    // within that call.
    eligoLaDemo();
    entroComo(EmpresaDemo::kUsuario, EmpresaDemo::kClaveUsuario);
    ventana->Item(1, 1)->trigger();
    ASSERT_TRUE(ConexionGestion && ConexionGestion->State());
    EXPECT_EQ(ConexionGestion->TipoDeBase, GetParam() == MotorDePrueba::Sqlite
                                               ? QStringLiteral("SQLITE")
                                               : QStringLiteral("POSTGRESQL"));
}

void RecorridoDeLaDemo::salgo()
{
    // The pointer is null when entro() stopped before getting the window, or when the window has
    // already been destroyed.
    if (ventana.isNull())
        return;
    ventana->Area()->closeAllSubWindows();
    ventana->Item(1, 12)->trigger();
    // Objects released with deleteLater() wait for the event loop; this destroys them now instead
    // of during a later step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reading empties the record, so each call gives what was shown since the previous one. A caller
// that needs the texts twice must keep the list.
QStringList RecorridoDeLaDemo::mensajes()
{
    QStringList textos;
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        textos << m.texto;
    dialogos.olvido();
    return textos;
}

// Closes what earlier steps left open, so that exactly one subwindow is expected afterwards, and
// returns the widget inside it. It returns null after a failed expectation, so callers must check
// before using it.
QWidget *RecorridoDeLaDemo::abro(const char *menu, const QString &texto)
{
    ventana->Area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QAction *item = nullptr;
    // Captions are compared as they stand, "&" included: "&Facturación Mayorista" matches, the
    // same words without the mark do not.
    for (QAction *a : ventana->MenuSuperior(QLatin1String(menu))->actions())
        if (a->text() == texto)
            item = a;
    EXPECT_NE(item, nullptr) << texto.toStdString();
    if (item == nullptr)
        return nullptr;
    // Forgotten just before the trigger, so that the next mensajes() holds what opening this
    // window showed.
    dialogos.olvido();
    item->trigger();
    QCoreApplication::processEvents();
    const QList<QMdiSubWindow *> hijas = ventana->Area()->subWindowList();
    EXPECT_EQ(hijas.size(), 1) << texto.toStdString();
    if (hijas.isEmpty())
        return nullptr;
    // As a user would, to see the whole window; the keyboard is the program's again after the
    // dialogs of the steps before, so that a field left runs its rules.
    hijas.first()->showMaximized();
    EXPECT_TRUE(FocoDePrueba::Activa(*ventana));
    QCoreApplication::processEvents();
    return hijas.first()->widget();
}

// Walks down the submenus, one caption per level, and returns the last item without triggering it.
// An empty path gives null.
QAction *RecorridoDeLaDemo::item(const char *menu, const QStringList &camino)
{
    ventana->Area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMenu *m = ventana->MenuSuperior(QLatin1String(menu));
    QAction *encontrado = nullptr;
    for (const QString &paso : camino) {
        encontrado = nullptr;
        // An item without a submenu leaves m null; the empty list then makes the next caption fail
        // as not found instead of dereferencing null.
        for (QAction *a : m != nullptr ? m->actions() : QList<QAction *>())
            if (a->text() == paso)
                encontrado = a;
        EXPECT_NE(encontrado, nullptr) << paso.toStdString();
        if (encontrado == nullptr)
            return nullptr;
        EXPECT_TRUE(encontrado->isEnabled()) << paso.toStdString();
        m = encontrado->menu();
    }
    return encontrado;
}

// The picture takes in the whole top-level window, while the check is made on the given widget.
// Pending events run first so that layouts and texts are up to date in both. A picture that cannot
// be saved fails the step.
void RecorridoDeLaDemo::captura(QWidget *w, const char *nombre)
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->window()->grab().save(capturas + QLatin1String(nombre) + QStringLiteral(".png")))
        << nombre;
    // Each step, the dialogs opened from inside the windows among them, shows what it holds
    // whole and on the screen.
    EXPECT_EQ(FaltasALaVista(w, QGuiApplication::primaryScreen()->geometry()), QStringList())
        << nombre;
}

// Needs entro() done and a database with no voucher yet, since it ends by expecting a single one
// with the first number. It goes through header, items and acceptance in that order, each checked
// before the next begins.
void RecorridoDeLaDemo::facturo(const char *prefijo)
{
    // The screen of a step, named after the road's own prefix.
    const auto paso = [prefijo](const char *nombre) -> std::string {
        // With the prefix "a", "factura_items" becomes "a_factura_items". The string is a
        // temporary that lives until the end of the full expression, long enough for captura() to
        // use its c_str().
        return std::string(prefijo) + '_' + nombre;
    };
    auto *v = qobject_cast<FRMFacturacion *>(
        abro("MNUFacturacion", QStringLiteral("&Facturación Mayorista")));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(mensajes(), QStringList());
    // A voucher in pesos starts at the day's exchange rate, not at zero.
    EXPECT_GT(v->findChild<EditNumero *>(QStringLiteral("TXTCotizacion"))->Valor(), 0);

    auto *codigo = v->findChild<ComboMultiColumna *>(QStringLiteral("COMCodMovimiento"));
    codigo->setValor(QStringLiteral("FM"));
    ASSERT_EQ(codigo->Valor().trimmed(), QStringLiteral("FM"));
    auto *cliente = v->findChild<QLineEdit *>(QStringLiteral("TXTProveedor"));
    cliente->setFocus(Qt::OtherFocusReason);
    // Typed and ended with Enter, rather than set by code, so that the field handles the customer
    // number as it would a user's.
    QTest::keyClicks(cliente, QStringLiteral("1"));
    QTest::keyClick(cliente, Qt::Key_Return);
    captura(v, paso("factura_cabecera").c_str());
    QTest::mouseClick(qobject_cast<QPushButton *>(v->Control(QStringLiteral("CMDContinuar"))),
                      Qt::LeftButton);
    // The streamed text is evaluated just when the assertion fails, so on success mensajes() is
    // not called here and the check two lines below still sees every message.
    ASSERT_EQ(v->Comprobante().estadoDatosCabeza, 1) << mensajes().join(u'|').toStdString();
    v->findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setCurrentIndex(1);
    ASSERT_EQ(mensajes(), QStringList());

    // Two articles typed into the item dialog: 3 screws and 1 hammer at their list prices.
    QStringList rechazos;
    // Each pair is the article's code and its quantity, as typed. An ASSERT inside the dialog
    // handler would leave only the handler, so problems are gathered in rechazos and asserted
    // after the loop.
    for (const auto &[articulo, unidades] : {std::pair{"1", "3"}, std::pair{"2", "1"}}) {
        alMostrarse<FRMArtFacCarga>(
            [&, articulo = articulo, unidades = unidades](FRMArtFacCarga *d) {
                auto *texto = qobject_cast<QLineEdit *>(d->Control(QStringLiteral("TXTArticulo")));
                texto->setFocus(Qt::OtherFocusReason);
                QTest::keyClicks(texto, QLatin1String(articulo));
                QTest::keyClick(texto, Qt::Key_Return);
                // The quantity goes under the article's one size, "U".
                GrillaArreglo *talles = d->TalleT();
                // The dialog is rejected before returning because, left open, it would keep the
                // key press that opened it from finishing.
                if (!talles->isEnabled()) {
                    rechazos << QStringLiteral("sin talles");
                    d->reject();
                    return;
                }
                // The demo holds no stock yet: the sale goes below zero, as the user accepts as
                // the size is typed and again as the line is accepted.
                dialogos.respondo(Dialogos::Respuesta::Si);
                dialogos.respondo(Dialogos::Respuesta::Si);
                talles->setFocus(Qt::OtherFocusReason);
                talles->setCeldaActual(0, 1);
                QTest::keyClicks(talles->Vista(), QLatin1String(unidades));
                // The cell's editor took the keys; Enter ends it.
                if (QWidget *editor = QApplication::focusWidget())
                    QTest::keyClick(editor, Qt::Key_Return);
                captura(d, paso(articulo == std::string_view("1") ? "item_1" : "item_2").c_str());
                d->Aceptar();
                dialogos.sinRespuestas();
                // A dialog still visible after Aceptar() did not take the line: its messages are
                // kept as the reason and it is closed so that the test can go on to report them.
                if (d->isVisible()) {
                    for (const Dialogos::Mensaje &m : dialogos.mostrados())
                        rechazos << m.texto;
                    d->reject();
                }
            });
        QTest::keyClick(v->Items()->Tabla()->Vista(), Qt::Key_Insert);
    }
    ASSERT_TRUE(rechazos.isEmpty()) << rechazos.join(u'|').toStdString();
    // Two lines entered give 1, as the last item is counted from zero.
    ASSERT_EQ(v->Comprobante().ultimoItem, 1);
    captura(v, paso("factura_items").c_str());

    // Both the comment dialog and the question are prepared ahead, because they come up during the
    // click on CMDAceptar below.
    alMostrarse<FRMComentario>([](FRMComentario *c) {
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                          Qt::LeftButton);
    });
    dialogos.respondo(Dialogos::Respuesta::Si); // "Impresión Correcta ?"
    QTest::mouseClick(v->findChild<QPushButton *>(QStringLiteral("CMDAceptar")), Qt::LeftButton);
    const QStringList textos = mensajes();
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_EQ(textos.last(), QStringLiteral("Impresión Correcta ?"));
    captura(v, paso("factura_aceptada").c_str());
    // Comparing with a list of one value also proves that accepting stored one voucher and not
    // two.
    EXPECT_EQ(Columna(QStringLiteral("SELECT NROCOMP AS V FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000001")});
}

// The column V of a query on the demo's database, trimmed.
QStringList Columna(const QString &sql)
{
    // The query must name its column V, as in "NROCOMP AS V". Values come in the order the query
    // gives them, duplicates included.
    QStringList valores;
    Recordset rst;
    // No row reads as no value: what a query should give is compared by each caller.
    RutinasBaseDatos::AbroRecordsetGestion(rst, sql, {});
    for (; !rst.Eof(); rst.MoveNext())
        valores << rst.Texto(QStringLiteral("V")).trimmed();
    return valores;
}

// The balance of a funds account in local currency, over every date.
double SaldoDeFondos(const QString &cuenta, const QString &tipo)
{
    // The calculation also hands back the foreign amount, which is dropped here. If it fails the
    // test is marked as failed but goes on, with 0 unless the call had already changed local.
    double local = 0, extranjero = 0;
    EXPECT_TRUE(RutinasPemrin::CalculoSaldoCuentaFondos(QDate(3099, 12, 31), cuenta, local,
                                                        extranjero, tipo));
    return local;
}
