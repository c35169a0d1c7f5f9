#include "EditFecha.h"

#include "FormatoFecha.h"

#include <QFocusEvent>
#include <QTimer>

EditFecha::EditFecha(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QDate EditFecha::Valor() const
{
    return QDate::fromString(Texto(), FormatoFecha::Patron());
}

void EditFecha::setValor(const QDate &fecha)
{
    if (fecha.isValid())
        setText(FormatoFecha::Texto(fecha));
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
