// The order file installation DAST's other program leaves for the orders window (or anything
// put in its place): Windows-1252 text of any bytes. It reads as an order or is refused whole:
// a refused file gives nothing else; a read one gives a six-character customer or none, at
// most the item lines an order holds, each with a finite quantity within bounds and an
// equivalence code without blanks around it, in the order of their lines.

#include "ArchivoPedidoTexto.h"
#include "Entrada.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    const QByteArrayView entrada = Entrada::bytes(datos, largo);
    const ArchivoPedidoTexto::Pedido p =
        ArchivoPedidoTexto::Leo(QByteArray(entrada.data(), entrada.size()));
    if (entrada.size() > ArchivoPedidoTexto::kMaximoBytes)
        Entrada::exijo(!p.error.isEmpty(), "un archivo demasiado grande se rechaza");
    if (!p.error.isEmpty()) {
        Entrada::exijo(p.cliente.isEmpty() && p.items.isEmpty() && p.comentario.isEmpty(),
                       "un archivo rechazado no da nada");
        return 0;
    }
    Entrada::exijo(p.cliente.isEmpty() || p.cliente.size() == 6, "el cliente en seis caracteres");
    Entrada::exijo(p.items.size() <= ArchivoPedidoTexto::kMaximoItems, "los items acotados");
    int anterior = 0;
    for (const ArchivoPedidoTexto::Item &i : p.items) {
        Entrada::exijo(std::isfinite(i.cantidad) &&
                           std::fabs(i.cantidad) < ArchivoPedidoTexto::kMaximaCantidad,
                       "cantidades finitas y acotadas");
        Entrada::exijo(!i.equivalencia.isEmpty() && i.equivalencia == i.equivalencia.trimmed(),
                       "la equivalencia sin blancos alrededor");
        Entrada::exijo(i.linea > anterior, "los items en el orden de sus líneas");
        anterior = i.linea;
    }
    return 0;
}
