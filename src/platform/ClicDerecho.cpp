#include "ClicDerecho.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QWidget>

namespace {

class FiltroClicDerecho final : public QObject
{
public:
    FiltroClicDerecho(QObject *padre, QObject *raton,
                      std::function<void(Qt::KeyboardModifiers)> accion, bool conTeclaDeMenu)
        : QObject(padre), m_raton(raton), m_accion(std::move(accion)),
          m_conTeclaDeMenu(conTeclaDeMenu)
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // A press the viewport leaves unaccepted (a list disabled by the action it opened)
        // goes on to the list itself: that is the same press, acted on once.
        if (evento->type() == QEvent::MouseButtonPress && objeto == m_raton) {
            const auto *raton = static_cast<QMouseEvent *>(evento);
            if (raton->button() == Qt::RightButton)
                m_accion(raton->modifiers());
        } else if (m_conTeclaDeMenu && evento->type() == QEvent::KeyPress) {
            const auto *tecla = static_cast<QKeyEvent *>(evento);
            if (tecla->key() == Qt::Key_Menu) {
                m_accion(tecla->modifiers());
                // Taken here, the key shows no second, built-in menu of the control.
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QObject *m_raton;
    std::function<void(Qt::KeyboardModifiers)> m_accion;
    bool m_conTeclaDeMenu;
};

class FiltroDobleClic final : public QObject
{
public:
    FiltroDobleClic(QObject *padre, std::function<void()> accion)
        : QObject(padre), m_accion(std::move(accion))
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonDblClick) {
            m_accion();
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_accion;
};

void Instalo(QWidget *control, std::function<void(Qt::KeyboardModifiers)> accion,
             bool conTeclaDeMenu)
{
    if (control == nullptr)
        return;
    QWidget *destino = DestinoDelRaton(control);
    // Mouse presses reach the viewport of a list, keys the list itself.
    auto *filtro = new FiltroClicDerecho(control, destino, std::move(accion), conTeclaDeMenu);
    destino->installEventFilter(filtro);
    if (conTeclaDeMenu && destino != control)
        control->installEventFilter(filtro);
}

} // namespace

QWidget *DestinoDelRaton(QWidget *control)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        return area->viewport();
    return control;
}

void AlClicDerecho(QWidget *control, std::function<void(Qt::KeyboardModifiers)> accion)
{
    // A grid's menu opens on the context-menu key as on the right button.
    Instalo(control, std::move(accion), qobject_cast<QTableView *>(control) != nullptr);
}

void AlDobleClic(QWidget *control, std::function<void()> accion)
{
    if (control == nullptr)
        return;
    QWidget *destino = DestinoDelRaton(control);
    destino->installEventFilter(new FiltroDobleClic(control, std::move(accion)));
}
