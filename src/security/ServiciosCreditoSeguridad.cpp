/*
 * Connects the credit check to the password prompt and the event mail. The prompt is driven
 * through shared globals: mode and context go in by ParametrosTexto, and its first entry is read
 * back as the result.
 */
#include "ServiciosCreditoSeguridad.h"

#include "CorreoEventos.h"
#include "FRMContrasenia.h"
#include "NumerosYParametros.h"
#include "RutinasDorselCredito.h"

namespace ServiciosCreditoSeguridad {

namespace {

class Servicios final : public ServiciosCredito::Interfaz
{
public:
    std::optional<QString> AprueboExceso(const QString &contexto) override
    {
        auto &parametros = RutinasGenerales::ParametrosTexto;
        Encontrado = false;
        parametros[0] = QStringLiteral("CE");
        parametros[1] = contexto;
        if (!FRMContrasenia::Muestro()) {
            parametros[0].clear();
            return std::nullopt;
        }
        return parametros[0];
    }
    void EnvioCorreoEvento(const QString &codigo, const QString &texto) override
    {
        FRMMailWinsock::SendMail(codigo, texto);
    }
};

} // namespace

void Instalo()
{
    // Static because only its address is handed over; a repeated call installs the same object.
    static Servicios servicios;
    ServiciosCredito::instalar(&servicios);
}

} // namespace ServiciosCreditoSeguridad
