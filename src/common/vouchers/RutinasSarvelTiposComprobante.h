#pragma once

#include <QDate>
#include <QString>

// What identifies a voucher: the table of voucher kinds offered by the settings windows, the
// printed forms of voucher numbers (branch of four digits and number of eight), document-type
// abbreviations and the voucher-name placeholder of print layouts.
namespace RutinasSarvel {

// Fills TablaTiposComprobante (entries 1 to 60) with the kinds of the company's country.
void CargoTiposComprobante(const QString &pais);

// "#DC#" becomes the name of an invoice or note kind ("" for other kinds); any other text is
// returned trimmed.
QString ReemplazoNombreComprobante(const QString &texto, const QString &tipo);

} // namespace RutinasSarvel

namespace RutinasDorsel {

// The number as printed: 0001-00000042 in Argentina, 000100000042 in Bolivia, 001-001-0000042
// in Paraguay; empty for an empty number. The branch is always the first four characters.
QString FormateoNumeroComprobante(const QString &numero, const QString &pais);
// The same, with Paraguay's establishment and point of issue in two digits (01-01-0000042).
QString FormateoNumeroCorto(const QString &numero, const QString &pais);

// The abbreviation of a document type by its class ("DNI", "CUIT"...); "OTR" for any other.
QString ObtengoSiglaDocumento(const QString &tipoDocumento);

} // namespace RutinasDorsel
