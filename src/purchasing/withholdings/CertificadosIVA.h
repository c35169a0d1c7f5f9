#pragma once

#include "CertificadosRetencion.h"

struct EstadoOrdenPago;

// The VAT certificates that are not the Argentine one: Paraguay's, with one line per voucher
// and the number confirmed after printing, and the cereal purchases' of two installations.
namespace CertificadosRetencion {

Certificado CertificadoIVAParaguay(const Orden &orden, const QString &numero);

// Whether the order prints the cereal certificate (kind "Z") in place of the VAT one.
bool HayCertificadoCereales(const EstadoOrdenPago &estado);

// The cereal certificate; the cereal type is asked here, once for every copy and reprint,
// until it is answered, unless the tax authority's form is printed.
Certificado CertificadoCereales(const Orden &orden, const QString &numero);

// In Paraguay the number printed is confirmed, or replaced, in the number dialog of the
// document kind ("CG" income tax, "CI" VAT), asked again until it gives a number; the number
// to record: the dialog's branch and number.
QString ConfirmoNumeroParaguay(const Orden &orden, const QString &numero, const QString &clase);

} // namespace CertificadosRetencion
