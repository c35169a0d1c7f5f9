#include "Correo.h"

namespace Correo {

namespace {
Interfaz *g_interfaz = nullptr;
TransporteSmtp *g_transporte = nullptr;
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

void instalarTransporte(TransporteSmtp *transporte)
{
    g_transporte = transporte;
}

std::optional<QString> EnvioSmtp(const MensajeSmtp &mensaje)
{
    if (g_transporte == nullptr)
        return QStringLiteral("El envío de correo por SMTP no está disponible en este programa."
                              "\n\nEl E-Mail no fue enviado.");
    return g_transporte->enviar(mensaje);
}

} // namespace Correo
