#pragma once

#include "RutinasDorselArmoImputaciones.h"

#include <QString>

struct EstadoOrdenPago;

// The accounting imputation of a payment order apart from its window: the amounts its entry
// model takes (the vouchers paid, each withholding, the net paid), the proposal built once from
// the model of the order's movement code, and the funds account the header proposes.
namespace ImputacionOrdenPago {

// The slots of the proposal: vouchers (D), withholdings (H to a), net paid (b); the foreign
// amounts are the local ones over the order's rate, except the vouchers' and the net's own.
RutinasDorsel::CasillasModelo Importes(const EstadoOrdenPago &e, double cotizacion);

// The proposed entry, unless one was built already: for an imputation kind "P" or "O" and a
// vouchers' total not 0 the model's lines replace the imputation and the proposal is marked
// built; otherwise the imputation is left empty, so that the next visit tries again.
void AsientoSugiere(EstadoOrdenPago &e, double cotizacion);

// The header's funds account: the first account assigned to the movement code (or the
// supplier's default), and whether the code has its own funds accounts (sub-row "02").
struct CuentaSugerida
{
    QString cuenta;
    bool definidas = true;
    bool cambia = false; // the kind proposes an account at all ("F" or "O")
};
CuentaSugerida SugiereImputacion(const EstadoOrdenPago &e, const QString &codMov);

} // namespace ImputacionOrdenPago
