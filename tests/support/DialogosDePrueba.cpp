#include "DialogosDePrueba.h"

DialogosDePrueba::DialogosDePrueba()
{
    Dialogos::instalar(this);
}

DialogosDePrueba::~DialogosDePrueba()
{
    Dialogos::instalar(nullptr);
}

Dialogos::Respuesta DialogosDePrueba::mostrar(const Dialogos::Mensaje &mensaje)
{
    m_mostrados.append(mensaje);
    return m_respuestas.isEmpty() ? mensaje.porDefecto : m_respuestas.takeFirst();
}

QStringList DialogosDePrueba::titulos() const
{
    QStringList t;
    for (const auto &m : m_mostrados)
        t << m.titulo;
    return t;
}
