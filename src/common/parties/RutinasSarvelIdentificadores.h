#pragma once

#include <QString>

// Check-digit validation of tax identifiers and gross-income numbers as they are entered. A
// wrong digit never blocks: the user is warned that the tax-authority files would be rejected
// and may accept the number. The results are the warning's answer codes: 1 accepted (valid,
// not checked, or accepted by the user), 2 the user cancelled.
namespace RutinasSarvel {

// The tax identifier by the country (blank or "A" Argentina's C.U.I.T., "P" Paraguay's
// R.U.C.); other countries are not checked.
qint16 ValidoDigitoCuit(const QString &identificador, const QString &pais);

// The gross-income number of a customer ("C") or supplier ("P") in Argentina, by its party's
// calculation form ("N" none, "0" not registered, "1" local, "2" multilateral agreement, "3"
// exempt, "4" excluded).
qint16 ValidoNumeroIIBB(const QString &lado, const QString &numero, const QString &formaCalculo,
                        const QString &pais);

} // namespace RutinasSarvel
