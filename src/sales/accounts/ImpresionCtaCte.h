#pragma once

#include "SesionCtaCteClientes.h"

// The print run of a new customer voucher entered by hand, apart from its window: the voucher
// registered in the control table, each valued copy row of its code (the electronic copies "CE"
// for an electronic voucher) printed on the row's logical printer as many times as the row and
// the customer's invoice copies ask, in one listing per row, "Impresión Correcta ?" asked until
// the user says Yes (each No printing all again with the reprint counted on the copies), then
// the copies marked for mail sent to the customer. The control number and the reprints are left
// in the session for the posting.
namespace CtaCteClientes {

void Impresion(SesionCtaCteClientes &s, Cabecera &c);

} // namespace CtaCteClientes
