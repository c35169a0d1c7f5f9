#pragma once

#include "NumeracionSugerida.h"

#include <QString>

#include <optional>

// The numbering dialog's choice accepted as it comes: the next number of the counter slot of the
// code's numbering row, as the dialog suggests it, for the caller to take
// (NumeracionSugerida::TomoNumero); nothing when the row cannot be read.
inline std::optional<NumeracionSugerida::Eleccion>
NumeroDelContador(const QString &codigo, const QString &sucursal, const QString &letra, int casilla)
{
    NumeracionSugerida::Eleccion e;
    e.casilla = casilla;
    if (!NumeracionSugerida::Sugiero(codigo, sucursal, letra, {}, casilla, e.sugerencia))
        return std::nullopt;
    e.sucursal = e.sugerencia.sucursal;
    e.numero = e.sugerencia.numero;
    e.valor = e.sugerencia.contador + 1;
    return e;
}

// A number typed in the numbering dialog with no numbering row behind it (branch and number as
// one internal number): its taking raises nothing.
inline NumeracionSugerida::Eleccion NumeroEscrito(const QString &interno)
{
    NumeracionSugerida::Eleccion e;
    e.sucursal = interno.left(4);
    e.numero = interno.mid(4);
    return e;
}
