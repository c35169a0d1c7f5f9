#pragma once

#include "GrabacionComprobante.h"

#include <QByteArray>

#include <optional>

// A voucher in hand written out as a text and read back whole, so that a voucher numbered or
// authorised on one run of the program can be posted by the next as it stood: every value the
// posting reads (header, customer, lines, totals, rates, perceptions, what the confirmation and
// the payment left), in JSON.
namespace SesionFacturacion {

QByteArray SesionEnTexto(const DatosPosteo &datos);
// Nothing when the text is not a voucher written by SesionEnTexto.
std::optional<DatosPosteo> SesionDeTexto(const QByteArray &texto);

// A text and a number appended to a JSON text as a JSON document writes them, for a session
// written straight into its bytes.
void EscriboTextoJson(QByteArray &texto, const QString &valor);
void EscriboNumeroJson(QByteArray &texto, double valor);
// The lines' texts appended as an array of their rows, each an array of its columns' texts.
void EscriboFilasJson(QByteArray &texto, const ArregloLineas &lineas);

} // namespace SesionFacturacion
