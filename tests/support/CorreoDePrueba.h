#pragma once

#include "Correo.h"

#include <QFile>
#include <QList>
#include <QStringList>

// Stands for the workstation's mail program while it lives: keeps every mail it is handed and
// what its attached files held at that moment (they may be temporary copies).
class CorreoDePrueba final : public Correo::Interfaz
{
public:
    CorreoDePrueba() { Correo::instalar(this); }
    ~CorreoDePrueba() override { Correo::instalar(nullptr); }
    std::optional<Correo::Fallo> enviar(const Correo::Envio &envio) override
    {
        enviados.append(envio);
        QStringList contenidos;
        for (const QString &ruta : envio.adjuntos) {
            QFile f(ruta);
            contenidos << (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll())
                                                       : QString());
        }
        adjuntos.append(contenidos);
        return std::nullopt;
    }
    QList<Correo::Envio> enviados;
    QList<QStringList> adjuntos;
};
