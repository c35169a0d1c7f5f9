#include "RutinasGeneralesVentanas.h"

#include "ArchivoUsuarios.h"
#include "EditFecha.h"
#include "MDIMenuPrincipal.h"
#include "Registro.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesTeclado.h"
#include "Sistema.h"
#include "Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

namespace RutinasGenerales {

namespace {

// The widget that is placed: the child window of a form in the main window's area, or the form.
QWidget *marcoDe(QWidget *ventana)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(ventana->parentWidget()))
        return sub;
    return ventana;
}

// A window whose size the user can change.
bool redimensionable(const QWidget *marco)
{
    return marco->minimumSize() != marco->maximumSize() &&
           !(marco->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
}

QString seccionDe(const QString &texto)
{
    return texto +
           ArchivoUsuarios::UsuarioConectado().left(ArchivoUsuarios::kLargoNombre).trimmed();
}

} // namespace

void InstaloComportamientoVentanas()
{
    InstaloPreparacion([](QWidget *ventana) {
        FormateoControles(ventana);
        PreparoTeclado(ventana);
    });
}

void UbicoFormularioArriba(QWidget *ventana)
{
    if (ventana == nullptr)
        return;
    QWidget *marco = marcoDe(ventana);
    if (!marco->testAttribute(Qt::WA_Resized))
        marco->adjustSize();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(marco); sub != nullptr && sub->mdiArea()) {
        const int ancho = sub->mdiArea()->viewport()->width();
        sub->move(std::max((ancho - sub->width()) / 2, 0), 0);
    } else if (QWidget *principal = MDIMenuPrincipal::Instancia();
               principal != nullptr && principal != marco) {
        const QRect area = principal->geometry();
        marco->move(area.x() + (area.width() - marco->width()) / 2,
                    area.y() + Twips::APixeles(660, principal->logicalDpiY()));
    }
    FormateoControles(ventana);
}

void GraboPosicionVentana(QWidget *ventana, const QString &texto)
{
    if (ventana == nullptr || texto.trimmed().isEmpty())
        return;
    QWidget *marco = marcoDe(ventana);
    if (marco->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    const QString seccion = seccionDe(texto);
    const auto grabo = [&](const char *valor, int pixeles, int dpi) {
        Registry::GraboRegistro(seccion, QString::fromLatin1(valor),
                                QString::number(Twips::DePixeles(pixeles, dpi)));
    };
    grabo("Left", marco->x(), marco->logicalDpiX());
    grabo("Top", marco->y(), marco->logicalDpiY());
    if (redimensionable(marco)) {
        grabo("Width", marco->width(), marco->logicalDpiX());
        grabo("Height", marco->height(), marco->logicalDpiY());
    }
}

void LeoPosicionVentana(QWidget *ventana, const QString &texto)
{
    if (ventana == nullptr || texto.trimmed().isEmpty())
        return;
    QWidget *marco = marcoDe(ventana);
    const QString seccion = seccionDe(texto);
    const auto leo = [&](const char *valor, int dpi) {
        return Twips::PixelesDeTexto(Registry::LeoRegistro(seccion, QString::fromLatin1(valor)),
                                     dpi)
            .value_or(0);
    };
    if (const int x = leo("Left", marco->logicalDpiX()); x > 0)
        marco->move(x, marco->y());
    if (const int y = leo("Top", marco->logicalDpiY()); y > 0)
        marco->move(marco->x(), y);
    if (!redimensionable(marco))
        return;
    if (const int ancho = leo("Width", marco->logicalDpiX()); ancho > 0)
        marco->resize(ancho, marco->height());
    if (const int alto = leo("Height", marco->logicalDpiY()); alto > 0)
        marco->resize(marco->width(), alto);
}

QString MenuDeLista(const QString &eliminar, bool conFila,
                    const QList<std::pair<QString, bool>> &propios)
{
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    QMenu *menu =
        principal != nullptr ? principal->MenuContextual(QStringLiteral("PopUpABM")) : nullptr;
    if (menu == nullptr)
        return {};
    OpcionMenuContextual.clear();
    const QList<QAction *> items = menu->actions();
    items[1]->setText(eliminar);
    items[1]->setEnabled(conFila);
    items[2]->setEnabled(conFila);
    items[3]->setVisible(false);
    items[4]->setVisible(false);
    items[5]->setVisible(true);
    for (const auto &[caption, habilitado] : propios)
        menu->addAction(caption)->setEnabled(habilitado);
    menu->exec(QCursor::pos());
    RestablezcoMenuContextual();
    return std::exchange(OpcionMenuContextual, QString());
}

void CierroVentana(QWidget &ventana)
{
    if (QWidget *marco = ventana.parentWidget();
        marco != nullptr && marco->inherits("QMdiSubWindow"))
        marco->close();
    else
        ventana.close();
}

PestanaLista ArmoPestanaLista(QTabWidget &pestanias, const QString &titulo, QWidget &grilla)
{
    auto *pagina = new QWidget(&pestanias);
    PestanaLista p{new EditFecha(pagina), new EditFecha(pagina),
                   new QPushButton(QStringLiteral("&Cancelar"), pagina)};
    p.desde->setObjectName(QStringLiteral("TXTDesde"));
    p.hasta->setObjectName(QStringLiteral("TXTHasta"));
    p.cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    p.cancelar->setAutoDefault(false);
    p.cancelar->setProperty("Tag", QStringLiteral("EXIT"));
    auto *rango = new QHBoxLayout;
    for (const auto &[caption, campo] :
         {std::pair<const char *, QWidget *>{"D&esde", p.desde}, {"&Hasta", p.hasta}}) {
        auto *r = new QLabel(QString::fromUtf8(caption), pagina);
        r->setBuddy(campo);
        rango->addWidget(r);
        rango->addWidget(campo);
    }
    rango->addStretch();
    rango->addWidget(p.cancelar);
    auto *v = new QVBoxLayout(pagina);
    v->addLayout(rango);
    grilla.setParent(pagina);
    v->addWidget(&grilla, 1);
    pestanias.addTab(pagina, titulo);
    return p;
}

void CierroDesdeLaLista(QWidget &ventana, const QTabWidget &pestanias, bool &cerrando)
{
    if (pestanias.currentIndex() != 0)
        return;
    cerrando = true;
    CierroVentana(ventana);
    cerrando = false;
}

void AlCerrarDesdeLaLista(QCloseEvent &evento, const QTabWidget &pestanias, bool cerrando,
                          bool sinOperacion)
{
    evento.setAccepted(cerrando || (pestanias.currentIndex() == 0 && sinOperacion));
}

void RestablezcoMenuContextual()
{
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    QMenu *menu =
        principal != nullptr ? principal->MenuContextual(QStringLiteral("PopUpABM")) : nullptr;
    if (menu == nullptr)
        return;
    static const char *const kTextos[] = {"Nuevo", "Eliminar", "Modificar", "Copiar",
                                          "Imagenes o Adjuntos"};
    const QList<QAction *> items = menu->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QAction *item = items.at(i);
        if (i >= 6) {
            menu->removeAction(item);
            if (item->parent() == menu)
                delete item;
            continue;
        }
        item->setEnabled(true);
        item->setChecked(false);
        item->setCheckable(false);
        item->setVisible(i < 5);
        item->setText(i < 5 ? QString::fromLatin1(kTextos[i]) : QStringLiteral("-"));
        // A window may have made the separator an item of its own.
        item->setSeparator(i == 5);
    }
    Sistema::DejoProcesarEventos();
}

void EsperoSegundos(qint16 segundos)
{
    const QDeadlineTimer fin(qint64(std::max<qint16>(segundos, 0)) * 1000);
    while (!fin.hasExpired()) {
        Sistema::DejoProcesarEventos();
        QThread::msleep(10);
    }
}

} // namespace RutinasGenerales
