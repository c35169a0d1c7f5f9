#pragma once

#include "DialogosDePrueba.h"

#include <functional>
#include <optional>
#include <utility>

// Answers the program's messages as the test's dialogs do, after running the test's action on
// the first message with those buttons: what another workstation, or the user outside the
// program, does while the user reads it. Without buttons, the action runs on the first file
// choice instead: what happens where the user is about to save, as the disk filling up.
class PreguntaConAccion final : public Dialogos::Interfaz
{
public:
    PreguntaConAccion(DialogosDePrueba &respuestas, Dialogos::Botones botones,
                      std::function<void()> accion)
        : m_respuestas(respuestas), m_botones(botones), m_accion(std::move(accion))
    {
        Dialogos::instalar(this);
    }
    PreguntaConAccion(DialogosDePrueba &respuestas, std::function<void()> accion)
        : m_respuestas(respuestas), m_accion(std::move(accion))
    {
        Dialogos::instalar(this);
    }
    ~PreguntaConAccion() override { Dialogos::instalar(&m_respuestas); }
    PreguntaConAccion(const PreguntaConAccion &) = delete;
    PreguntaConAccion &operator=(const PreguntaConAccion &) = delete;

    Dialogos::Respuesta mostrar(const Dialogos::Mensaje &mensaje) override
    {
        if (m_botones && mensaje.botones == *m_botones && m_accion)
            std::exchange(m_accion, nullptr)();
        return m_respuestas.mostrar(mensaje);
    }
    std::optional<QString> elegirCarpeta(const QString &titulo, const QString &inicial) override
    {
        return m_respuestas.elegirCarpeta(titulo, inicial);
    }
    std::optional<QString> elegirArchivo(const Dialogos::Eleccion &eleccion) override
    {
        if (!m_botones && m_accion)
            std::exchange(m_accion, nullptr)();
        return m_respuestas.elegirArchivo(eleccion);
    }
    std::optional<QColor> elegirColor(const QColor &inicial) override
    {
        return m_respuestas.elegirColor(inicial);
    }
    std::optional<QFont> elegirFuente(const QFont &inicial) override
    {
        return m_respuestas.elegirFuente(inicial);
    }

private:
    DialogosDePrueba &m_respuestas;
    std::optional<Dialogos::Botones> m_botones;
    std::function<void()> m_accion;
};
