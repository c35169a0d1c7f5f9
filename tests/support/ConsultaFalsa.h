#pragma once

#include "ParametrosConsulta.h"
#include "Ventanas.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

// A lookup window put in place of the real one for a test: it notes what it was asked (the
// lookup's code and subtype texts, joined by "/"), answers the code the test gives and closes
// at once. When it goes, the real window is registered back by `reponer`, or none is left when
// none was registered before.
class ConsultaFalsa
{
public:
    ConsultaFalsa(QString formulario, std::function<void()> reponer)
        : m_formulario(std::move(formulario)), m_habia(Ventanas::Registrado(m_formulario)),
          m_reponer(std::move(reponer))
    {
        Ventanas::Registro(m_formulario, [this](QWidget *padre) {
            m_pedidos << CodigoConsulta + u'/' + SubtipoConsulta;
            CodigoConsulta = m_respuesta;
            auto *d = new QDialog(padre);
            QTimer::singleShot(0, d, &QDialog::accept);
            return static_cast<QWidget *>(d);
        });
    }
    ~ConsultaFalsa()
    {
        if (m_habia)
            m_reponer();
        else
            Ventanas::Retiro(m_formulario);
    }
    ConsultaFalsa(const ConsultaFalsa &) = delete;
    ConsultaFalsa &operator=(const ConsultaFalsa &) = delete;

    void respondo(QString codigo) { m_respuesta = std::move(codigo); }
    const QStringList &pedidos() const { return m_pedidos; }

private:
    QString m_formulario;
    bool m_habia;
    std::function<void()> m_reponer;
    QString m_respuesta;
    QStringList m_pedidos;
};
