/*
 * Keeps one small status window in step with the client web service: the callback registered here
 * gets a text for each step and builds, retitles, updates or deletes the window accordingly. An
 * empty text ends the display, and the next non-empty one builds a new window.
 */
#include "FRMWebServiceInet.h"

#include "MDIMenuPrincipal.h"
#include "ServicioWebZuv.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

FRMWebServiceInet::FRMWebServiceInet(QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_estado(new QLabel(this))
{
    setObjectName(QStringLiteral("FRMWebServiceInet"));
    setWindowTitle(QStringLiteral("Interface Brenfold - ZUV"));
    setWindowModality(Qt::ApplicationModal);
    m_estado->setObjectName(QStringLiteral("lblTitle"));
    m_estado->setTextFormat(Qt::PlainText);
    m_estado->setMinimumWidth(360);
    auto *capa = new QVBoxLayout(this);
    capa->addWidget(m_estado);
}

void FRMWebServiceInet::Estado(const QString &texto)
{
    m_estado->setText(texto);
}

QString FRMWebServiceInet::EstadoActual() const
{
    return m_estado->text();
}

void FRMWebServiceInet::Instalo()
{
    ServicioWebZuv::InstaloAvance([](const QString &estado) {
        // Kept between calls of the callback. A QPointer turns null when its window is destroyed,
        // so a window the user closed (WA_DeleteOnClose) is built again at the next step.
        static QPointer<FRMWebServiceInet> ventana;
        if (estado.isEmpty()) {
            delete ventana.data();
            return;
        }
        if (!ventana) {
            ventana = new FRMWebServiceInet(MDIMenuPrincipal::Instancia());
            ventana->setAttribute(Qt::WA_DeleteOnClose);
        }
        ventana->setWindowTitle(ServicioWebZuv::Validando()
                                    ? QStringLiteral("Interface Brenfold - ZUV - Validación")
                                    : QStringLiteral("Interface Brenfold - ZUV"));
        ventana->Estado(estado);
        ventana->show();
        // Lets the window paint even if the caller then blocks. Other pending events run here too,
        // so slots may fire in the middle of a request.
        QApplication::processEvents();
    });
}
