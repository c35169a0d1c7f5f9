#pragma once

#include "SaldosImpagos.h"

struct RegistroListado;

// The unpaid balances of supplier vouchers revalued at a closing date and an exchange rate
// (`SaldosImpagos`): the supplier's ledger, the notes' accounting entry by their code's model,
// the suppliers a confidential installation hides from the user, and the listing of the notes.
// Without writing, the run only lists.
namespace NotasSaldosImpagos {

using SaldosImpagos::kTitulo;
using Campo = SaldosImpagos::Campo;
using Avance = SaldosImpagos::Avance;

struct Pedido : SaldosImpagos::Pedido
{
    bool generoCuentaCorriente = false;
};

Campo Controlo(const Pedido &pedido);

using SaldosImpagos::CotizacionAl;

// The run; `listado`, when the notes are listed, is the output already opened, and the run ends
// it. "Proceso Terminado", or "Proceso Interrumpido" after a cancel, a failed note or an aborted
// listing. True when none of those happened.
bool Proceso(const Pedido &pedido, RegistroListado *listado, const Avance &avance = {});

} // namespace NotasSaldosImpagos
