#pragma once

#include "NumeracionSugerida.h"
#include "SesionRecepcion.h"

#include <optional>

// What a numbering dialog accepted at once would answer a reception: the next number of its
// movement code's counter under its branch, letter "X", to be taken by the confirmation.
inline std::optional<NumeracionSugerida::Eleccion>
NumeroDelContador(const Recepcion::SesionRecepcion &s)
{
    NumeracionSugerida::Eleccion e;
    if (!NumeracionSugerida::Sugiero(s.cabecera.codigoMovimiento, s.cabecera.sucursal,
                                     QStringLiteral("X"), {}, 1, e.sugerencia))
        return std::nullopt;
    e.sucursal = e.sugerencia.sucursal;
    e.numero = e.sugerencia.numero;
    e.valor = e.sugerencia.contador + 1;
    return e;
}
