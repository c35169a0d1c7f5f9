#pragma once

// The demo company walked through the program's windows as a new user walks it: the fixture of
// the roads that tests/programs drives (the demo made by the program that scripts/run calls, the
// program started with the workstation's PDF printer, DEMO logged in), and the helpers the roads
// share to open a menu's window, look at each step and read what the company stored.

#include "BaseDePrueba.h"
#include "DialogosDePrueba.h"
#include "EmpresaDemo.h"
#include "MDIMenuPrincipal.h"
#include "VentanasDePrueba.h"

#include <QPointer>
#include <QMdiArea>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <optional>

class FRMOrdenPago;
class PestaniaItems;
class QAction;
class QWidget;
class ServidorSmtp;

// What of a window a user cannot reach: the window itself where the view it lies in cuts it;
// each frame of it given less room than its own layout needs, whose content is then cut at
// its edge (a page of tabs asks for its tallest page, so the pages not shown count too); and
// each button shown by the window (on its current page) yet cut by the window, by a frame of
// it, or by the view.
QStringList FueraDeVista(QWidget *ventana, const QRect &vista);

// A fresh demo company listed in the workstation's settings of a temporary folder, its tables
// in the folder (SQLite) or on the server given; the end of the program is recorded instead of
// taken, and every box shown must have been expected.
class DemoDePrueba
{
protected:
    void preparo(const std::optional<EmpresaDemo::Servidor> &servidor = std::nullopt);
    void termino();

    // Chooses the demo company in the selection window as soon as it shows.
    static void eligoLaDemo();
    static QByteArray contenido(const QString &ruta);

    QTemporaryDir dir;
    QString demo;
    DialogosDePrueba dialogos;
    QList<int> finales;
};

// The demo on each engine: on PostgreSQL its tables go to the test's own schema of the server
// that scripts/test starts. Each road keeps the screens of its steps in a folder of its own,
// named when the road's fixture is made.
class RecorridoDeLaDemo : public PruebaDeMotor, protected DemoDePrueba
{
protected:
    explicit RecorridoDeLaDemo(const char *camino) : m_camino(camino) {}
    void SetUp() override;
    void TearDown() override;

    // The program started with the workstation's PDF printer, DEMO logged in.
    void entro();
    void salgo();
    // The texts of the boxes shown since the last look, forgotten.
    QStringList mensajes();
    // The window of a menu item, the only one open, maximised as a user does to see it whole
    // unless told to leave it as it opens.
    QWidget *abro(const char *menu, const QString &texto);
    // The same of an item down the menu's submenus, each named by the caption the screen shows
    // ("&Ordenes de Compra", then "&Ordenes de Compra").
    QWidget *abro(const char *menu, const QStringList &camino, bool maximizo = true);
    // The item down the menu's submenus; null (the test failed) when one is missing. A dialog's
    // item is triggered by the road once its answer waits for it (alMostrarse).
    QAction *itemDelMenu(const char *menu, const QStringList &camino);
    // The item of the context menu that shows next chosen as a user would, by its caption; the
    // menu is closed and the test fails when it has no such item shown and enabled.
    static void eligoEnElMenu(const QString &texto);
    // A menu item whose window waits modally: `accion` runs on it as soon as it shows and must
    // close it. False when the item was not there or its window did not show.
    template <class Ventana>
    bool enDialogo(const char *menu, const QStringList &camino,
                   const std::function<void(Ventana *)> &accion)
    {
        ventana->Area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QAction *a = itemDelMenu(menu, camino);
        if (a == nullptr)
            return false;
        EXPECT_TRUE(a->isEnabled()) << camino.join(QStringLiteral(" > ")).toStdString();
        bool mostrada = false;
        alMostrarse<Ventana>([&mostrada, &accion](Ventana *v) {
            mostrada = true;
            accion(v);
        });
        dialogos.olvido();
        a->trigger();
        QCoreApplication::processEvents();
        DescartoRespuestasPendientes();
        return mostrada;
    }
    // The screen of a step, kept under the road's folder of the engine.
    void captura(QWidget *w, const char *nombre);
    // The day's sale as a new user makes it, through the windows: the wholesale invoice opened
    // from the menu, code "FM" to the first customer, 3 units of article 1 and 1 of article 2
    // typed into the item dialog (the demo holds no stock: each line is let go below zero as
    // its size is typed and again as it is accepted), confirmed, answered that it printed well
    // and numbered. The steps' screens are kept under names that begin with `prefijo`.
    void facturo(const char *prefijo);
    // Lines typed into an items tab of a sales window through its item dialog, each an
    // article's code and the units of its one size; the demo holds no stock, so the sale below
    // zero is accepted as the size is typed and again as the line is. Each dialog's screen is
    // kept under `capturas` (one name per line, none when empty). What refused a line, empty
    // when every line went in.
    struct Linea
    {
        const char *articulo, *unidades;
    };
    QStringList cargoLineas(PestaniaItems *items, std::initializer_list<Linea> lineas,
                            std::initializer_list<const char *> capturas = {});

    // The steps of the demo's month, each from its menu to its stored rows.
    // The sale of the road: the wholesale invoice of two articles to the first customer.
    void vendo();
    // The invoice collected in cash through the receipt window.
    void cobro();
    // A supplier invoice in pesos of the supplier `deQuien` typed through the supplier vouchers
    // window, under the supplier's number 0001-`numero`.
    void compro(const char *numero = "123", const char *deQuien = "1");
    // The supplier invoice paid in cash by a definitive payment order, with its withholdings.
    void pago();
    // The company's mail server set to `servidor`, the tests' own on this computer, and the
    // workstation's PDF printer mailing what it writes to the party, or not.
    void correoPor(const ServidorSmtp &servidor, bool pdfPorCorreo);
    // A definitive payment order opened from its menu, for the supplier `deQuien` and code "OP".
    FRMOrdenPago *ordenDePago(const char *deQuien);

    QPointer<MDIMenuPrincipal> ventana;
    QString pdf, capturas;

private:
    const char *m_camino;
};

// The column V of a query on the demo's database, trimmed.
QStringList Columna(const QString &sql);

// The balance of a funds account in local currency, over every date.
double SaldoDeFondos(const QString &cuenta, const QString &tipo);

// The modal windows a step opens, answered as a user would: each accepted with its own
// "&Aceptar"; the class of each is recorded, in order.
class Modales
{
public:
    Modales()
    {
        QObject::connect(&m_reloj, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == m_ultimo)
                return;
            m_ultimo = modal;
            vistas << QString::fromLatin1(modal->metaObject()->className());
            if (auto *aceptar = modal->findChild<QPushButton *>(QStringLiteral("CMDAceptar")))
                aceptar->click();
            else
                modal->close();
        });
        m_reloj.start(10);
    }
    QStringList vistas;

private:
    QTimer m_reloj;
    QPointer<QWidget> m_ultimo;
};
