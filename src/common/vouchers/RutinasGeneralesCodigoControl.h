#pragma once

#include "RutinasGeneralesRedondeo.h"

#include <QString>

// The control code of Bolivian computerised invoices, by version 7 of the tax authority's
// published algorithm, and the check-digit, cipher and base-64 steps it is made of.
namespace RutinasGenerales {

// The invoice's control code: pairs of hexadecimal digits joined by "-". Only the digits of the
// authorisation, the voucher number and the buyer's tax id count (no tax id counts as 0); the
// date is written yyyymmdd. The total is the local-currency total, taken in the printing
// currency ("L" local, "E" foreign) by the exchange rate and rounded to a whole number. The
// dosage key is the company's (general data); without one the invoice carries no control code
// and the result is empty.
QString GeneroCodigoControl(const QString &autorizacion, const QString &numeroComprobante,
                            const QString &nitComprador, const QString &fecha, double total,
                            double cotizacion, const QString &monedaComprobante,
                            const QString &monedaImpresion, const QString &llaveDosificacion,
                            const DecimalesEmpresa &decimales);

// The Verhoeff check digit of a digit string.
QString DigitoVerhoeff(const QString &digitos);

// The text encrypted by RC4 under the key, each byte (Windows code page) as two uppercase
// hexadecimal digits; the second form puts "-" between the pairs. An empty key, with which
// RC4 is undefined, gives the empty text.
QString CifroRC4(const QString &texto, const QString &llave);
QString CifroRC4Guiones(const QString &texto, const QString &llave);

// The number in base 64 with the digits 0-9, A-Z, a-z, "+", "/", most significant first.
QString ConviertoBase64(quint64 numero);

} // namespace RutinasGenerales
