#pragma once

#include "SaldosImpagos.h"

// The unpaid balances of customer vouchers revalued at a closing date and an exchange rate
// (`SaldosImpagos`), each note a customer voucher born applied to the voucher it adjusts. Under
// pre-printed numbering the notes are numbered in the internal branch "8888", where the printing
// of the notes gives them their printed number. The run's notice goes once it has ended, with
// how it ended.
namespace SaldosImpagosClientes {

using SaldosImpagos::Avance;
using SaldosImpagos::Campo;
using SaldosImpagos::kTitulo;
using Pedido = SaldosImpagos::Pedido;

Campo Controlo(const Pedido &pedido);

// The run; "Proceso Terminado", or "Proceso Interrumpido" after a confirmed cancel or a failed
// note, followed by the vouchers left without a note and why. True when neither happened.
bool Proceso(const Pedido &pedido, const Avance &avance = {});

} // namespace SaldosImpagosClientes
