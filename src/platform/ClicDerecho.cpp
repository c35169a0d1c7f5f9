#include "ClicDerecho.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class FiltroClicDerecho final : public QObject
{
public:
    FiltroClicDerecho(QObject *padre, std::function<void(Qt::KeyboardModifiers)> accion)
        : QObject(padre), m_accion(std::move(accion))
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonPress) {
            const auto *raton = static_cast<QMouseEvent *>(evento);
            if (raton->button() == Qt::RightButton)
                m_accion(raton->modifiers());
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void(Qt::KeyboardModifiers)> m_accion;
};

} // namespace

QWidget *DestinoDelRaton(QWidget *control)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        return area->viewport();
    return control;
}

void AlClicDerecho(QWidget *control, std::function<void(Qt::KeyboardModifiers)> accion)
{
    if (control == nullptr)
        return;
    QWidget *destino = DestinoDelRaton(control);
    destino->installEventFilter(new FiltroClicDerecho(destino, std::move(accion)));
}
