/*
 * Reads rows of a browse grid by field name, and turns list keys and menu picks into the
 * one-letter actions a window runs. The menu's choice travels through the global
 * OpcionMenuContextual, which is emptied before the menu opens and again when its value is taken.
 */
#include "FilasGrilla.h"

#include "BrowseGrid.h"
#include "MDIMenuPrincipal.h"
#include "ModeloGrilla.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesVentanas.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>

namespace FilasGrilla {

QString Campo(const BrowseGrid &grilla, int fila, const QString &campo)
{
    const ModeloGrilla *m = grilla.Modelo();
    // This check covers a grid without a model, a row of -1 and a field the model lacks, so
    // callers need not test first.
    if (m == nullptr || fila < 0 || fila >= m->Cantidad() || !m->TieneCampo(campo))
        return {};
    return m->Valor(fila, campo).toString().trimmed();
}

QString CampoActual(const BrowseGrid &grilla, const QString &campo)
{
    return Campo(grilla, grilla.FilaActual(), campo);
}

bool TeclaDeLista(const QKeyEvent &tecla, BrowseGrid &grilla, bool hayFila,
                  const std::function<void(const QString &)> &procesar)
{
    switch (tecla.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        procesar(hayFila ? QStringLiteral("M") : QStringLiteral("N"));
        return true;
    case Qt::Key_Insert:
        procesar(QStringLiteral("N"));
        return true;
    case Qt::Key_Delete:
        procesar(QStringLiteral("E"));
        return true;
    default:
        return RutinasGenerales::TeclaDeBusqueda(tecla, grilla);
    }
}

QString OpcionDelMenuDeLista(bool hayFila, const std::function<void(QMenu &)> &ajusto)
{
    MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
    QMenu *menu =
        principal != nullptr ? principal->MenuContextual(QStringLiteral("PopUpABM")) : nullptr;
    if (menu == nullptr)
        return {};
    OpcionMenuContextual.clear();
    const QList<QAction *> items = menu->actions();
    // Entries 1 to 4 follow hayFila; entry 0 and those from 5 on keep their state.
    for (qsizetype i = 1; i < items.size() && i < 5; ++i)
        items[i]->setEnabled(hayFila);
    // Runs after the enabling, so the window's own changes win.
    ajusto(*menu);
    menu->exec(QCursor::pos());
    RutinasGenerales::RestablezcoMenuContextual();
    return std::exchange(OpcionMenuContextual, QString());
}

} // namespace FilasGrilla
