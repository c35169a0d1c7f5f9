#pragma once

// The post of a SOAP request to a web service and the answer that comes back. Qt Network, with
// the proxy, Kerberos and resolver libraries under it, serves the web services alone: the post
// lives in a module of its own (PosteoSoapRed.cpp) that the first request loads, instead of the
// loader mapping them at every start.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The largest answer taken, in bytes. The services answer a few kilobytes, their longest
// parameter lists some hundreds; four megabytes leave room for those and keep a service that
// sends without end from filling the memory. A larger answer is cut off and refused.
inline constexpr qint64 kMaximoRespuesta = 4LL * 1024 * 1024;

struct PedidoSoap
{
    QString direccion;
    // The SOAPAction header; sent as "" when empty, as a SOAP 1.1 server asks of an operation
    // whose description names no action.
    QByteArray accion;
    QByteArray cuerpo;
    // The time-out of the whole exchange, from the request's start to the answer's last byte:
    // a server that answers a byte at a time does not hold the wait past it.
    int esperaMs = 0;
    // With a value, the peer is always verified, against the system's authorities and those of
    // the file it names when not empty; without one, Qt's default configuration.
    std::optional<QString> autoridades;
    // The wait lets no keyboard or mouse event through.
    bool sinEntradaDelUsuario = false;
    // Called once the request is on its way, before the wait for its answer.
    std::function<void()> enviado;
};

struct RespuestaSoap
{
    QByteArray datos;
    int error = 0; // the network reply's error; 0 for none
    // The error is one of content or protocol: the server answered, with an HTTP error status.
    bool deContenido = false;
    QString descripcion;
};

// The module's one entry: posts the request and fills the answer.
using PosteoSoapFuncion = void(const PedidoSoap &, RespuestaSoap &);
inline constexpr char kPosteoSoap[] = "tmox_PosteoSoap";

namespace PosteoSoap {

// The answer; nothing, and the Spanish text of why, when the network module could not be loaded.
std::optional<RespuestaSoap> Posteo(const PedidoSoap &pedido, QString &error);
// The same through the module at `rutaDelModulo`, loaded for this call: how the tests reach a
// module that is missing or is not the module.
std::optional<RespuestaSoap> Posteo(const PedidoSoap &pedido, QString &error,
                                    const QString &rutaDelModulo);

} // namespace PosteoSoap
