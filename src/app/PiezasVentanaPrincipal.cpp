/*
 * Builds the pop-up menu and the session panels that main windows have in common, and turns a
 * stored colour number into a QColor. A menu choice reaches the rest of the program through the
 * global OpcionMenuContextual, which the handler connected here overwrites at each choice.
 */
#include "PiezasVentanaPrincipal.h"

#include "MDIMenuPrincipal.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

namespace PiezasVentanaPrincipal {

QMenu *ArmoMenuContextual(QWidget *duenio, const QString &nombre,
                          std::initializer_list<ItemContextual> items)
{
    auto *menu = new QMenu(nombre, duenio);
    menu->setObjectName(nombre);
    for (const ItemContextual &item : items) {
        QAction *accion = qstrcmp(item.texto, "-") == 0
                              ? menu->addSeparator()
                              : menu->addAction(QString::fromUtf8(item.texto));
        accion->setData(QString::fromLatin1(item.codigo));
    }
    QObject::connect(menu, &QMenu::triggered, menu, [menu](QAction *accion) {
        // Items without data were added elsewhere. The index counts separators and starts at 0,
        // hence the + 1: the third action reports "3".
        OpcionMenuContextual = accion->data().isValid()
                                   ? accion->data().toString()
                                   : QString::number(menu->actions().indexOf(accion) + 1);
    });
    return menu;
}

std::optional<QColor> ColorDeFondo(std::optional<qint32> color)
{
    if (!color || *color < 0)
        return std::nullopt;
    const quint32 v = quint32(*color);
    // The low byte is red: 0x0080FF gives red 255, green 128, blue 0. Bits above the third byte
    // are dropped.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QLabel *PanelesDeSesion::Panel(int panel) const
{
    switch (panel) {
    case 1:
        return empresa;
    case 2:
        return usuario;
    default:
        return nullptr;
    }
}

PanelesDeSesion ArmoPanelesDeSesion(QMainWindow &ventana)
{
    PanelesDeSesion paneles{new QLabel(&ventana), new QLabel(&ventana)};
    ventana.statusBar()->addWidget(paneles.empresa, 2);
    ventana.statusBar()->addWidget(paneles.usuario, 1);
    return paneles;
}

} // namespace PiezasVentanaPrincipal
