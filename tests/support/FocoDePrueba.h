#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <QWidget>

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
// entered and left again. Whether the field held the focus after each leaving.
inline QList<bool> EscriboYDejoDosVeces(QLineEdit &campo, const QString &texto)
{
    campo.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&campo, texto);
    DejoConTab(campo);
    const bool primera = campo.hasFocus();
    PasoConTab(campo);
    return {primera, campo.hasFocus()};
}

} // namespace FocoDePrueba
