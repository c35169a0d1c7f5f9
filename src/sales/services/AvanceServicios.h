#pragma once

#include <QString>

#include <functional>

// What a window hears and answers while a run over the service contracts goes: each contract
// before it is processed, and whether the user has asked to cancel since the last one.
struct AvanceServicios
{
    std::function<void(const QString &cliente, const QString &item)> servicio;
    std::function<bool()> cancelacionPedida;

    void Muestro(const QString &cliente, const QString &item) const
    {
        if (servicio)
            servicio(cliente, item);
    }
    // A cancel asked and confirmed by the user ("Si cancela el proceso todas las
    // actualizaciones se descartarán."), under the run's title; `pregunta` is the question before
    // that warning.
    bool CancelacionConfirmada(const QString &pregunta, const QString &titulo) const;
};
