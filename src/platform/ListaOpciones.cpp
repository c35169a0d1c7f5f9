#include "ListaOpciones.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

ListaOpciones::ListaOpciones(QWidget *parent)
    : QWidget(parent), m_grupo(new QButtonGroup(this)), m_columna(new QVBoxLayout(this))
{
    m_columna->setContentsMargins(2, 2, 2, 2);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_grupo, &QButtonGroup::idToggled, this, [this](int id, bool elegida) {
        if (elegida)
            Q_EMIT Cambio(id);
    });
}

void ListaOpciones::AddItem(const QString &texto)
{
    auto *opcion = new QRadioButton(texto, this);
    opcion->setFocusPolicy(Qt::NoFocus);
    m_grupo->addButton(opcion, ListCount());
    m_columna->addWidget(opcion);
}

void ListaOpciones::Clear()
{
    for (QAbstractButton *opcion : m_grupo->buttons()) {
        m_grupo->removeButton(opcion);
        delete opcion;
    }
}

int ListaOpciones::ListCount() const
{
    return int(m_grupo->buttons().size());
}

int ListaOpciones::ListIndex() const
{
    return m_grupo->checkedId();
}

void ListaOpciones::setListIndex(int indice)
{
    if (QAbstractButton *opcion = m_grupo->button(indice)) {
        opcion->setChecked(true);
        return;
    }
    if (QAbstractButton *elegida = m_grupo->checkedButton()) {
        // An exclusive group keeps one option checked; none is chosen only by lifting that.
        m_grupo->setExclusive(false);
        elegida->setChecked(false);
        m_grupo->setExclusive(true);
    }
}

void ListaOpciones::setItemEnabled(int indice, bool habilitada)
{
    if (QAbstractButton *opcion = m_grupo->button(indice))
        opcion->setEnabled(habilitada);
}

bool ListaOpciones::ItemEnabled(int indice) const
{
    const QAbstractButton *opcion = m_grupo->button(indice);
    return opcion != nullptr && opcion->isEnabled();
}

void ListaOpciones::keyPressEvent(QKeyEvent *evento)
{
    const int paso = evento->key() == Qt::Key_Up ? -1 : evento->key() == Qt::Key_Down ? 1 : 0;
    if (paso == 0 || ListCount() == 0) {
        QWidget::keyPressEvent(evento);
        return;
    }
    for (int i = ListIndex() + paso; i >= 0 && i < ListCount(); i += paso)
        if (ItemEnabled(i)) {
            setListIndex(i);
            return;
        }
}
