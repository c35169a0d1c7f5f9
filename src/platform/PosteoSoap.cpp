#include "PosteoSoap.h"

#include "CargaDiferida.h"

// Where the build wrote the network module (generated with the build).
extern const char kRedConstruida[];

namespace PosteoSoap {

namespace {

// The module's entry, or why there is none.
struct Modulo
{
    PosteoSoapFuncion *posteo = nullptr;
    QString motivo;
};

Modulo cargo(const QString &ruta)
{
    QLibrary biblioteca(ruta);
    Modulo m;
    if (!biblioteca.load() || !CargaDiferida::Resuelvo(biblioteca, kPosteoSoap, m.posteo))
        m.motivo = biblioteca.errorString();
    return m;
}

std::optional<RespuestaSoap> posteoCon(const Modulo &m, const PedidoSoap &pedido, QString &error)
{
    if (m.posteo == nullptr) {
        error = QStringLiteral("No se pudo cargar el módulo de red: ") + m.motivo;
        return std::nullopt;
    }
    RespuestaSoap r;
    m.posteo(pedido, r);
    return r;
}

} // namespace

std::optional<RespuestaSoap> Posteo(const PedidoSoap &pedido, QString &error)
{
    // Loaded once; a module missing or not the module is so for the whole run.
    static const Modulo red = cargo(CargaDiferida::RutaDelModulo(kRedConstruida));
    return posteoCon(red, pedido, error);
}

std::optional<RespuestaSoap> Posteo(const PedidoSoap &pedido, QString &error,
                                    const QString &rutaDelModulo)
{
    return posteoCon(cargo(rutaDelModulo), pedido, error);
}

} // namespace PosteoSoap
