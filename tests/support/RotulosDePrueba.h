#pragma once

#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

// The labels of the window that show an access key ("&" before a letter, "&&" being an "&")
// with no control to take the user to: such a label shows the "&" as it is.
inline QStringList RotulosSinControl(const QWidget &ventana)
{
    static const QRegularExpression atajo(QStringLiteral("(^|[^&])(&&)*&[^&]"));
    QStringList sueltos;
    for (const QLabel *rotulo : ventana.findChildren<QLabel *>())
        if (rotulo->textFormat() != Qt::RichText && atajo.match(rotulo->text()).hasMatch() &&
            rotulo->buddy() == nullptr)
            sueltos << rotulo->text();
    return sueltos;
}
