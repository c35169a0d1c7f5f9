/*
 * Stands in front of the test's dialogs while it lives and hands each request on to them, so their
 * queued answers and notes work as usual.
 */
#pragma once

#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "clsConexion.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <optional>

// Answers as the test's dialogs do and notes whether the company connection was inside a
// transaction when each message was shown.
class DialogosEnTransaccion final : public Dialogos::Interfaz
{
public:
    explicit DialogosEnTransaccion(DialogosDePrueba &d) : m_d(d) { Dialogos::instalar(this); }
    ~DialogosEnTransaccion() override { Dialogos::instalar(&m_d); }
    Dialogos::Respuesta mostrar(const Dialogos::Mensaje &m) override
    {
        // Noted before the answer is taken, one entry a message in the order shown; the connection
        // must exist by then.
        enTransaccion << ConexionGestion->EnTransaccion();
        return m_d.mostrar(m);
    }
    std::optional<QString> elegirCarpeta(const QString &t, const QString &i) override
    {
        return m_d.elegirCarpeta(t, i);
    }
    std::optional<QString> elegirArchivo(const Dialogos::Eleccion &e) override
    {
        return m_d.elegirArchivo(e);
    }
    std::optional<QColor> elegirColor(const QColor &c) override { return m_d.elegirColor(c); }
    std::optional<QFont> elegirFuente(const QFont &f) override { return m_d.elegirFuente(f); }
    QList<bool> enTransaccion;

private:
    // Must outlive this object, whose destructor installs it again.
    DialogosDePrueba &m_d;
};
