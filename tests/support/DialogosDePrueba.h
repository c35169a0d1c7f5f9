#pragma once

#include "Dialogos.h"
#include "ImpresionQt.h"

#include <QColor>
#include <QFont>
#include <QList>

#include <functional>

// Answers the program's message boxes in a test and keeps what was asked. Each message is
// answered with the next queued answer, or else with its default button.
class DialogosDePrueba final : public Dialogos::Interfaz
{
public:
    DialogosDePrueba();
    ~DialogosDePrueba() override;

    Dialogos::Respuesta mostrar(const Dialogos::Mensaje &mensaje) override;
    std::optional<QString> elegirCarpeta(const QString &titulo, const QString &inicial) override;
    std::optional<QString> elegirArchivo(const Dialogos::Eleccion &eleccion) override;

    // The folder the next folder choice answers; with none queued it is cancelled.
    void respondoCarpeta(const QString &carpeta) { m_carpetas.append(carpeta); }
    // Title and starting folder of each folder choice asked.
    const QList<QPair<QString, QString>> &carpetasPedidas() const { return m_carpetasPedidas; }

    // The file the next file choice answers; with none queued it is cancelled.
    void respondoArchivo(const QString &archivo) { m_archivos.append(archivo); }
    const QList<Dialogos::Eleccion> &archivosPedidos() const { return m_archivosPedidos; }
    std::optional<QColor> elegirColor(const QColor &inicial) override;

    // The colour the next colour choice answers; with none queued it is cancelled.
    void respondoColor(const QColor &color) { m_colores.append(color); }
    // The starting colour of each colour choice asked.
    const QList<QColor> &coloresPedidos() const { return m_coloresPedidos; }

    std::optional<QFont> elegirFuente(const QFont &inicial) override;
    // The font the next font choice answers; with none queued it is cancelled.
    void respondoFuente(const QFont &fuente) { m_fuentes.append(fuente); }
    void respondo(Dialogos::Respuesta respuesta) { m_respuestas.append(respuesta); }
    // Answers every message with no queued answer by `regla`, for a run whose messages depend
    // on where it fails; an empty rule goes back to the default buttons.
    void respondoPor(std::function<Dialogos::Respuesta(const Dialogos::Mensaje &)> regla)
    {
        m_regla = std::move(regla);
    }
    // The answers given and not asked for are dropped.
    void sinRespuestas() { m_respuestas.clear(); }
    // From now on every message is one the test expects, with its answer queued: any other
    // fails the test, even one that its default button would have answered.
    void soloLosEsperados() { m_soloEsperados = true; }
    const QList<Dialogos::Mensaje> &mostrados() const { return m_mostrados; }
    QStringList titulos() const;
    // The text of each message shown.
    QStringList textos() const;
    void olvido() { m_mostrados.clear(); }

private:
    QList<Dialogos::Mensaje> m_mostrados;
    QList<Dialogos::Respuesta> m_respuestas;
    bool m_soloEsperados = false;
    std::function<Dialogos::Respuesta(const Dialogos::Mensaje &)> m_regla;
    QStringList m_carpetas;
    QList<QPair<QString, QString>> m_carpetasPedidas;
    QStringList m_archivos;
    QList<Dialogos::Eleccion> m_archivosPedidos;
    QList<QColor> m_colores;
    QList<QColor> m_coloresPedidos;
    QList<QFont> m_fuentes;
};
