#pragma once

#include "CajaDeTexto.h"

#include <QList>

// Answers the program's input boxes in a test while it lives, and keeps what was asked. Each
// box takes the next queued answer (nothing: cancelled); with none queued it is cancelled.
class TextosDePrueba final : public Dialogos::InterfazTexto
{
public:
    struct Pedido
    {
        QString texto, titulo, propuesto;
    };

    TextosDePrueba() { Dialogos::instalarTexto(this); }
    ~TextosDePrueba() override { Dialogos::instalarTexto(nullptr); }
    TextosDePrueba(const TextosDePrueba &) = delete;
    TextosDePrueba &operator=(const TextosDePrueba &) = delete;

    std::optional<QString> pedirTexto(const QString &texto, const QString &titulo,
                                      const QString &propuesto) override
    {
        pedidos.append({texto, titulo, propuesto});
        if (respuestas.isEmpty())
            return std::nullopt;
        return respuestas.takeFirst();
    }

    QList<std::optional<QString>> respuestas;
    QList<Pedido> pedidos;
};
