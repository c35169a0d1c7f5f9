#include "EditFecha.h"

#include <QFocusEvent>
#include <QTimer>

namespace {
const QString kFormato = QStringLiteral("dd/MM/yyyy");
}

EditFecha::EditFecha(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QDate EditFecha::Valor() const
{
    return QDate::fromString(Texto(), kFormato);
}

void EditFecha::setValor(const QDate &fecha)
{
    if (fecha.isValid())
        setText(fecha.toString(kFormato));
    else
        clear();
}

void EditFecha::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    // The line edit selects its text when tabbed into; the date field starts typing at the
    // first position unless it is set to select.
    QTimer::singleShot(0, this, [this] {
        if (m_seleccionaAlEntrar)
            selectAll();
        else
            setCursorPosition(0);
    });
}
