#include "Correo.h"

namespace Correo {

namespace {
Interfaz *g_interfaz = nullptr;
} // namespace

void instalar(Interfaz *interfaz)
{
    g_interfaz = interfaz;
}

int Send(const Envio &envio, QString &MsgError)
{
    const std::optional<Fallo> fallo =
        g_interfaz != nullptr
            ? g_interfaz->enviar(envio)
            : Fallo{-1,
                    QStringLiteral("No hay un programa de correo configurado en esta terminal.")};
    if (!fallo) {
        MsgError = QStringLiteral("El Mail fue enviado a la bandeja de salida sin errores.");
        return 0;
    }
    MsgError = QStringLiteral("El envio del Mail a la bandeja de salida falló.\n\nError Nº: ") +
               QString::number(fallo->numero) + QStringLiteral("\n\n") + fallo->descripcion;
    return fallo->numero == 0 ? -1 : fallo->numero;
}

} // namespace Correo
