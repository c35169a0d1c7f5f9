#include "MenuABM.h"

#include "BrowseGrid.h"
#include "Conexiones.h"
#include "MDIMenuPrincipal.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesVentanas.h"

#include <QKeyEvent>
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
    for (qsizetype i = 1; i < 5 && i < items.size(); ++i)
        items.at(i)->setEnabled(conCodigo);
    if (preparo)
        preparo(*menu);
    OpcionMenuContextual.clear();
    menu->exec(donde);
    RutinasGenerales::RestablezcoMenuContextual();
    return std::exchange(OpcionMenuContextual, QString());
}

QString CodigoActual(const Grilla &grilla)
{
    const int fila = grilla.FilaActual();
    if (fila < 0 || fila >= grilla.CantidadFilas())
        return {};
    return grilla.Texto(fila, 0).trimmed();
}

bool Tecla(const QKeyEvent &tecla, BrowseGrid &grilla,
           const std::function<void(const QString &)> &proceso)
{
    switch (tecla.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        proceso(QStringLiteral("M"));
        return true;
    case Qt::Key_Insert:
        proceso(QStringLiteral("N"));
        return true;
    case Qt::Key_Delete:
        proceso(QStringLiteral("E"));
        return true;
    default:
        return RutinasGenerales::TeclaDeBusqueda(tecla, grilla);
    }
}

} // namespace MenuABM
