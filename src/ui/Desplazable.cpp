#include "Desplazable.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class AreaDesplazable final : public QScrollArea
{
public:
    QSize sizeHint() const override
    {
        // QScrollArea's own hint stops at a few dozen lines, whatever room the screen has.
        QSize tamano = widget() != nullptr ? widget()->sizeHint() : QSize();
        const QScreen *pantalla = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        if (pantalla == nullptr)
            return tamano;
        // What a main window's menu, status bar and frames leave of the screen, about.
        const QSize disponible = pantalla->availableSize() * 3 / 4;
        if (tamano.height() > disponible.height())
            tamano.rwidth() += verticalScrollBar()->sizeHint().width();
        if (tamano.width() > disponible.width())
            tamano.rheight() += horizontalScrollBar()->sizeHint().height();
        return tamano.boundedTo(disponible);
    }
    QSize minimumSizeHint() const override { return {}; }
};

} // namespace

QScrollArea *Desplazable(QWidget *contenido)
{
    auto *area = new AreaDesplazable;
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes from field to field; the area itself is no stop.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contenido);
    return area;
}
