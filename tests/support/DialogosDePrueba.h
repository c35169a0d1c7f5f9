#pragma once

#include "Dialogos.h"
#include "ImpresionQt.h"

#include <QList>

// Answers the program's message boxes in a test and keeps what was asked. Each message is
// answered with the next queued answer, or else with its default button.
class DialogosDePrueba final : public Dialogos::Interfaz
{
public:
    DialogosDePrueba();
    ~DialogosDePrueba() override;

    Dialogos::Respuesta mostrar(const Dialogos::Mensaje &mensaje) override;

    void respondo(Dialogos::Respuesta respuesta) { m_respuestas.append(respuesta); }
    const QList<Dialogos::Mensaje> &mostrados() const { return m_mostrados; }
    QStringList titulos() const;
    void olvido() { m_mostrados.clear(); }

private:
    QList<Dialogos::Mensaje> m_mostrados;
    QList<Dialogos::Respuesta> m_respuestas;
};
