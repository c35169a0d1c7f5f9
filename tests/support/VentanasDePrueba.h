#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

// The answers waiting for their window. A test's answer must not outlive it: one whose window
// never showed would answer a window of a later test.
inline QList<QPointer<QTimer>> &RespuestasPendientes()
{
    static QList<QPointer<QTimer>> pendientes;
    return pendientes;
}

// Drops the answers still waiting; answers how many there were.
inline int DescartoRespuestasPendientes()
{
    int n = 0;
    for (const QPointer<QTimer> &reloj : std::exchange(RespuestasPendientes(), {}))
        if (reloj != nullptr && reloj->isActive()) {
            ++n;
            delete reloj.data();
        }
    return n;
}

// Runs `accion` on the modal window of that class as soon as it shows, so that a test can
// answer a window that the code under test opens and waits for.
template <class Ventana> void alMostrarse(std::function<void(Ventana *)> accion)
{
    auto *reloj = new QTimer;
    RespuestasPendientes().append(reloj);
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, accion] {
        if (auto *ventana = qobject_cast<Ventana *>(QApplication::activeModalWidget())) {
            reloj->stop();
            reloj->deleteLater();
            accion(ventana);
        }
    });
    reloj->start(10);
}
