#pragma once

#include <QString>

#include <QStringList>
#include <optional>

#include <array>

class ControlDeLista;

// The Argentine tax authority's own codes: its voucher types for the system's kinds and letters,
// the reasons its electronic-invoice service gives and the legend some of them require on the
// printed voucher, and the fixed lists of document types, export types and incoterms.
namespace RutinasDorsel {

// The authority's voucher type: a configured code moved to the variant of the letter, or else
// the kind's type for the letter and fiscal mode ("T" ticket, "F" ticket-invoice, "L"
// settlement); classification "SP" marks public-service suppliers. Empty when none applies.
QString TraduzcoComprobanteAfip(const QString &configurado, const QString &tipo,
                                const QString &letra, const QString &modoFiscal = {},
                                const QString &clasificacion = {});

// The voucher type of a voucher code's invoices and notes, in Argentina only (blank country);
// empty elsewhere, for other kinds, or when the code or its type is missing (then shown).
QString ObtengoCodigoAFIP(const QString &codigo, const QString &letra, const QString &pais);

// The record of a voucher code whose kind the tax authority codes (FC, NC, ND, FO); nothing for
// another kind, and nothing after a message under the title when the code does not exist.
std::optional<QString> LeoComprobanteFacturable(const QString &codigo, const QString &titulo);

// The reasons by number, elements 1 to 13; 0 and 14 to 20 stay empty.
using MensajesRechazo = std::array<QString, 21>;
void CargoMensajesRechazoAfip(MensajesRechazo &mensajes);

// The four print labels of the legend that observations 08 to 10 (the buyer's tax number) ask
// for: elements 58 to 61 for customer vouchers (side "C"), 45 to 48 for the rest. The four are
// cleared first; the array grows when it is shorter than that.
void CargoLeyendaMotivo(const QString &motivo, const QString &lado, QStringList &etiquetas);

// The export types the tax authority codes, each as its list shows it: "code;name".
QStringList TiposExportacion();
void CargoComboTipoExportacion(ControlDeLista &combo);
void CargoComboIncoterms(ControlDeLista &combo);

} // namespace RutinasDorsel

namespace RutinasSarvel {

void CargoComboTiposDocumento(ControlDeLista &combo);

} // namespace RutinasSarvel
