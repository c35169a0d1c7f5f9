#pragma once

#include "AceptacionOrdenPago.h"
#include "NumeracionOrdenPago.h"
#include "NumeracionSugerida.h"

#include <QString>

#include <optional>

// The payment-order number dialog as the window shows it: the next number of the code's row of
// the branch, accepted as proposed and only chosen, for the save to take with the row that
// holds it; nothing when the row can be neither proposed nor chosen.
inline std::optional<AceptacionOrdenPago::NumeroElegido>
NumeroElegidoComoElDialogo(const QString &codigo, const QString &sucursal)
{
    AceptacionOrdenPago::NumeroElegido elegido;
    NumeracionSugerida::Sugerencia sugerencia;
    if (!NumeracionOrdenPago::Propongo(codigo, sucursal, 1, sugerencia) ||
        !NumeracionOrdenPago::Elijo(sugerencia, sucursal, 1, sugerencia.numero, elegido.numero,
                                    elegido.eleccion))
        return std::nullopt;
    elegido.sucursal = sucursal;
    elegido.copias = QStringLiteral("0000000000");
    return elegido;
}
