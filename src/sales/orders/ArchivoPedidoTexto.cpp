/*
 * Reads an order from the bytes of a text file in one pass, touching neither the database nor the
 * screen. Leo checks the size, then sorts each trimmed line into customer, comment or item, with
 * the helpers turning the texts into codes and quantities. The first fault ends the reading with
 * an order that holds only its error, so callers look at that field first.
 */
#include "ArchivoPedidoTexto.h"

#include "CodePage.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace ArchivoPedidoTexto {

namespace {

const QString kCliente = QStringLiteral("Nro cliente=");
const QString kComentario = QStringLiteral("Observaciones=");

// A decimal number with "." or "," as its mark; nothing for any other text.
std::optional<double> numero(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = texto.trimmed();
    // "1,5" and "1.5" both give 1.5, while "1.234,5" is refused because only one mark is accepted.
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double valor = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(valor) || std::fabs(valor) >= kMaximaCantidad)
        return std::nullopt;
    return valor;
}

QString enLinea(int linea)
{
    return QStringLiteral(" (línea ") + QString::number(linea) + QLatin1Char(')');
}

} // namespace

QString CodigoCliente(const QString &resto)
{
    // "12" becomes "000012", and the seven characters "1234567" become "234567".
    return QString(QStringLiteral("000000") + resto.left(7).trimmed()).right(6);
}

Pedido Leo(const QByteArray &bytes)
{
    Pedido p;
    const auto refuso = [&p](const QString &motivo) {
        // Drops whatever was read so far, so a refused order carries no customer or items.
        p = Pedido{};
        p.error = motivo;
        return p;
    };
    if (bytes.size() > kMaximoBytes)
        return refuso(QStringLiteral("El archivo es demasiado grande para ser un pedido."));
    QStringList comentario;
    bool enComentario = false;
    int numeroLinea = 0;
    for (const QString &cruda : CodePage::lineasDesdeWindows(bytes)) {
        ++numeroLinea;
        if (cruda.size() > kMaximoLinea)
            return refuso(QStringLiteral("El archivo tiene una línea demasiado larga") +
                          enLinea(numeroLinea) + QLatin1Char('.'));
        const QString linea = cruda.trimmed();
        if (linea.startsWith(kComentario)) {
            enComentario = true;
            comentario << linea.mid(kComentario.size()).trimmed();
        } else if (enComentario && !linea.isEmpty()) {
            // A line inside the comment is kept as text and still goes through the tests below, so
            // "2;ABC" there is also taken as an item.
            comentario << linea;
        }
        if (linea.startsWith(kCliente)) {
            const QString cliente = CodigoCliente(linea.mid(kCliente.size()));
            // Repeating the same customer is accepted, since the codes are compared once
            // zero-filled.
            if (!p.cliente.isEmpty() && p.cliente != cliente)
                return refuso(QStringLiteral("El archivo nombra más de un cliente") +
                              enLinea(numeroLinea) + QLatin1Char('.'));
            p.cliente = cliente;
            continue;
        }
        const qsizetype separador = linea.indexOf(QLatin1Char(';'));
        // Covers both a line without ";" and one that begins with it, which has no quantity.
        if (separador < 1)
            continue;
        const std::optional<double> cantidad = numero(linea.left(separador));
        if (!cantidad) {
            if (enComentario)
                continue;
            return refuso(QStringLiteral("La cantidad del archivo no es un número") +
                          enLinea(numeroLinea) + QStringLiteral(": ") + linea.left(separador));
        }
        const QString equivalencia = linea.mid(separador + 1).trimmed();
        if (equivalencia.isEmpty())
            continue;
        if (p.items.size() >= kMaximoItems)
            return refuso(QStringLiteral("El archivo tiene más de ") +
                          QString::number(kMaximoItems) + QStringLiteral(" items."));
        p.items.append({*cantidad, equivalencia, numeroLinea});
    }
    p.comentario = comentario.join(QStringLiteral("\r\n"));
    return p;
}

} // namespace ArchivoPedidoTexto
