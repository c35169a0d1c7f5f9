/*
 * Adapts the main window's shared pop-up menu to the grid's row, runs it and returns the choice
 * left in the global OpcionMenuContextual.
 */
#include "MenuABM.h"

#include "MDIMenuPrincipal.h"
#include "RutinasGeneralesVentanas.h"

#include <QMenu>

namespace MenuABM {

QString Muestro(const QPoint &donde, bool conCodigo, const std::function<void(QMenu &)> &preparo)
{
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    QMenu *menu =
        principal != nullptr ? principal->MenuContextual(QStringLiteral("PopUpABM")) : nullptr;
    if (menu == nullptr)
        return {};
    const QList<QAction *> items = menu->actions();
    // Index 0 is left alone; indexes 1 to 4 follow conCodigo.
    for (qsizetype i = 1; i < 5 && i < items.size(); ++i)
        items.at(i)->setEnabled(conCodigo);
    if (preparo)
        preparo(*menu);
    // Cleared so that a dismissed menu does not return an earlier choice.
    OpcionMenuContextual.clear();
    menu->exec(donde);
    RutinasGenerales::RestablezcoMenuContextual();
    return std::exchange(OpcionMenuContextual, QString());
}

} // namespace MenuABM
