#pragma once

#include <QObject>
#include <QPushButton>
#include <QTimer>

// The user who presses "&Cancelar" of a run window once, as soon as its run has begun (its
// "&Aceptar" turned off), and presses nothing once this is gone.
class CancelacionAlEmpezar final
{
public:
    CancelacionAlEmpezar(QPushButton &aceptar, QPushButton &cancelar)
    {
        QObject::connect(&m_reloj, &QTimer::timeout, &cancelar, [this, &aceptar, &cancelar] {
            if (!aceptar.isEnabled()) {
                m_reloj.stop();
                cancelar.click();
            }
        });
        m_reloj.start(0);
    }

private:
    QTimer m_reloj;
};
