#include "PosteoSoap.h"

#include "CargaDiferida.h"

// Where the build wrote the network module (generated with the build).
extern const char kRedConstruida[];

namespace PosteoSoap {

std::optional<RespuestaSoap> Posteo(const PedidoSoap &pedido, QString &error)
{
    // Loaded once; a module missing or not the module is so for the whole run.
    static QString motivo;
    static PosteoSoapFuncion *const posteo = []() -> PosteoSoapFuncion * {
        QLibrary modulo(CargaDiferida::RutaDelModulo(kRedConstruida));
        PosteoSoapFuncion *f = nullptr;
        if (!modulo.load() || !CargaDiferida::Resuelvo(modulo, kPosteoSoap, f))
            motivo = modulo.errorString();
        return f;
    }();
    if (posteo == nullptr) {
        error = QStringLiteral("No se pudo cargar el módulo de red: ") + motivo;
        return std::nullopt;
    }
    RespuestaSoap r;
    posteo(pedido, r);
    return r;
}

} // namespace PosteoSoap
