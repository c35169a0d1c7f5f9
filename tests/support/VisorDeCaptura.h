#pragma once

#include "FRMPantalla.h"

#include <QApplication>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <utility>

// While it lives, watches for the on-screen listing viewer: once the viewer has been shown and
// painted (twenty turns of the watch after it opened, at the size given), draws it, saves the
// drawing as a PNG image and closes the viewer as the user would.
class VisorDeCaptura final
{
public:
    VisorDeCaptura(QObject *contexto, QString archivo, QSize tamano)
        : m_archivo(std::move(archivo)), m_tamano(tamano)
    {
        QObject::connect(&m_reloj, &QTimer::timeout, contexto, [this] { reviso(); });
        m_reloj.start(5);
    }
    VisorDeCaptura(const VisorDeCaptura &) = delete;
    VisorDeCaptura &operator=(const VisorDeCaptura &) = delete;

    // Whether the viewer's image was saved.
    bool Guardado() const { return m_guardado; }

private:
    void reviso()
    {
        auto *visor = qobject_cast<FRMPantalla *>(QApplication::activeModalWidget());
        if (visor == nullptr || m_guardado)
            return;
        if (++m_vistas == 1) {
            visor->resize(m_tamano);
        } else if (m_vistas > 20) {
            m_guardado = visor->grab().save(m_archivo, "PNG");
            visor->close();
        }
    }

    QString m_archivo;
    QSize m_tamano;
    QTimer m_reloj;
    int m_vistas = 0;
    bool m_guardado = false;
};
