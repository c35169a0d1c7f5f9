#pragma once

#include "AceptacionCtaCte.h"
#include "NumeroDelContador.h"

#include <optional>

// The numbering dialog of the customer movements window accepted as it comes: the next number
// of the voucher's counter, as the dialog suggests it, for the acceptance to take.
inline std::optional<CtaCteClientes::DialogosAceptacion::NumeroElegido>
NumeroCtaCteDelContador(const CtaCteClientes::SesionCtaCteClientes &s,
                        const CtaCteClientes::Cabecera &c)
{
    const auto e =
        NumeroDelContador(s.codigo.tipo, c.nroRealS, s.LetraComprobante, s.codigo.numerador);
    if (!e)
        return std::nullopt;
    return CtaCteClientes::DialogosAceptacion::NumeroElegido{e->sucursal + e->numero, {}, *e};
}
