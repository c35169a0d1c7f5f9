#pragma once

#include "DialogosDePrueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

// The user's keyboard on a window in a test.
namespace FocoDePrueba {

// Shows the window and makes it the active one, as the desktop does for the user.
[[nodiscard]] inline bool Activa(QWidget &ventana)
{
    ventana.show();
    // Asked of the platform too, so that a display without a window manager (Xvfb) gives it
    // the keyboard as well.
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    return QTest::qWaitForWindowActive(&ventana);
}

// Lets the events posted so far run (the checks a focus change queues, an editor's closing,
// what they post in turn), waiting for a marker posted after them rather than for a time.
inline void CorroPendientes()
{
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        bool corrio = false;
        QTimer::singleShot(0, qApp, [&corrio] { corrio = true; });
        EXPECT_TRUE(QTest::qWaitFor([&corrio] { return corrio; })) << "the events never ran";
    }
}

// The field is left with Tab, the way the user leaves it; the focus has settled on return.
inline void DejoConTab(QWidget &campo)
{
    QTest::keyClick(&campo, Qt::Key_Tab);
    CorroPendientes();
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
