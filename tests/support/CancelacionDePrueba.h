#pragma once

#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The user who stops a run window once, as soon as its run has begun (its "&Aceptar" turned
// off), by pressing "&Cancelar" or Escape where the focus is, and presses nothing once this is
// gone.
class CancelacionAlEmpezar final
{
public:
    enum class Tecla { Cancelar, Escape };

    CancelacionAlEmpezar(QPushButton &aceptar, QPushButton &cancelar, Tecla tecla = Tecla::Cancelar)
    {
        QObject::connect(&m_reloj, &QTimer::timeout, &cancelar, [this, &aceptar, &cancelar, tecla] {
            if (aceptar.isEnabled())
                return;
            m_reloj.stop();
            if (tecla == Tecla::Cancelar) {
                cancelar.click();
                return;
            }
            QWidget *foco = QApplication::focusWidget();
            QTest::keyClick(foco ? foco : cancelar.window(), Qt::Key_Escape);
        });
        m_reloj.start(0);
    }

private:
    QTimer m_reloj;
};
