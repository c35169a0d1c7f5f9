#pragma once

#include <QString>

namespace RutinasDorsel {

// A province code in a scheme: "A" the tax authority's 2 digits, "S" the multilateral
// agreement's jurisdiction ("9" and 2 digits), "P" the one-letter code; any other scheme the
// code of the province's row. The province's row gives its name and annex code ("Capital
// Federal" and "00000000000" without a row).
QString TraduzcoCodigoProvincia(const QString &provincia, QString &anexo, QString &nombre,
                                const QString &esquema);

} // namespace RutinasDorsel
