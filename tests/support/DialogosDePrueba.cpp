/*
 * Receives the program's dialogs from construction to destruction and answers them without a
 * window. A request is noted first, except one for a font, and then takes the oldest answer queued
 * for its kind. With that queue empty a choice comes back as nullopt, and a message goes to the
 * rule when one is set, or else to its own default button.
 */
#include "DialogosDePrueba.h"

#include <gtest/gtest.h>

DialogosDePrueba::DialogosDePrueba()
{
    Dialogos::instalar(this);
}

DialogosDePrueba::~DialogosDePrueba()
{
    // Leaves no receiver installed, even if another was there before this object.
    Dialogos::instalar(nullptr);
}

Dialogos::Respuesta DialogosDePrueba::mostrar(const Dialogos::Mensaje &mensaje)
{
    m_mostrados.append(mensaje);
    // The rule returns before the check below, so with one set no message is reported as
    // unexpected.
    if (m_respuestas.isEmpty() && m_regla)
        return m_regla(mensaje);
    if (m_soloEsperados && m_respuestas.isEmpty())
        ADD_FAILURE() << "mensaje inesperado (" << mensaje.titulo.toStdString()
                      << "): " << mensaje.texto.toStdString();
    return m_respuestas.isEmpty() ? mensaje.porDefecto : m_respuestas.takeFirst();
}

std::optional<QString> DialogosDePrueba::elegirCarpeta(const QString &titulo,
                                                       const QString &inicial)
{
    m_carpetasPedidas.append({titulo, inicial});
    if (m_carpetas.isEmpty())
        return std::nullopt;
    return m_carpetas.takeFirst();
}

std::optional<QString> DialogosDePrueba::elegirArchivo(const Dialogos::Eleccion &eleccion)
{
    m_archivosPedidos.append(eleccion);
    if (m_archivos.isEmpty())
        return std::nullopt;
    return m_archivos.takeFirst();
}

std::optional<QColor> DialogosDePrueba::elegirColor(const QColor &inicial)
{
    m_coloresPedidos.append(inicial);
    if (m_colores.isEmpty())
        return std::nullopt;
    return m_colores.takeFirst();
}

std::optional<QFont> DialogosDePrueba::elegirFuente(const QFont &)
{
    if (m_fuentes.isEmpty())
        return std::nullopt;
    return m_fuentes.takeFirst();
}

QStringList DialogosDePrueba::textos() const
{
    QStringList t;
    for (const auto &m : m_mostrados)
        t << m.texto;
    return t;
}

QStringList DialogosDePrueba::titulos() const
{
    QStringList t;
    for (const auto &m : m_mostrados)
        t << m.titulo;
    return t;
}
