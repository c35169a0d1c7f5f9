#pragma once

#include "DialogosDePrueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The user's keyboard on a window in a test.
namespace FocoDePrueba {

// Shows the window and makes it the active one, as the desktop does for the user.
[[nodiscard]] inline bool Activa(QWidget &ventana)
{
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    return QTest::qWaitForWindowActive(&ventana);
}

// The field is left with Tab, the way the user leaves it; the focus has settled on return.
inline void DejoConTab(QWidget &campo)
{
    QTest::keyClick(&campo, Qt::Key_Tab);
    QTest::qWait(10);
}

// The field is entered by the keyboard and left with Tab, nothing typed in it.
inline void PasoConTab(QWidget &campo)
{
    campo.setFocus(Qt::TabFocusReason);
    DejoConTab(campo);
}

// The text is typed into the field, which is left with Tab; then, nothing more typed, it is
// left again. Each leaving refuses the text with the message and keeps the focus on the field,
// which is emptied at the end.
inline void SeRechazaCadaVez(DialogosDePrueba &dialogos, QLineEdit &campo, const QString &texto,
                             const QString &mensaje)
{
    SCOPED_TRACE(campo.objectName().toStdString() + " " + texto.toStdString());
    campo.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&campo, texto);
    for (const char *vez : {"typed", "left again"}) {
        dialogos.olvido();
        DejoConTab(campo);
        EXPECT_TRUE(campo.hasFocus()) << vez;
        ASSERT_EQ(dialogos.mostrados().size(), 1) << vez;
        EXPECT_EQ(dialogos.mostrados()[0].texto, mensaje) << vez;
    }
    campo.clear();
}

} // namespace FocoDePrueba
