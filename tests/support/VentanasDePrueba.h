#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs `accion` on the modal window of that class as soon as it shows, so that a test can
// answer a window that the code under test opens and waits for.
template <class Ventana> void alMostrarse(std::function<void(Ventana *)> accion)
{
    auto *reloj = new QTimer;
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, accion] {
        if (auto *ventana = qobject_cast<Ventana *>(QApplication::activeModalWidget())) {
            reloj->stop();
            reloj->deleteLater();
            accion(ventana);
        }
    });
    reloj->start(10);
}
