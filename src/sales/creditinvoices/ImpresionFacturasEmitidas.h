#pragma once

#include "GeneracionFacturasCredito.h"

// The print of the credit invoices the issue run has just written, one after the other through
// the copy rows of the credit-invoice code's print group: the rows that follow one another on
// one printer share its document, which is ended after the credit invoice's last row.
namespace ImpresionFacturasEmitidas {

// Every credit invoice of the voucher once: failed when an output could not be opened or a line
// could not be written, the user told why. A code without a print group prints nothing.
GeneracionFacturasCredito::Impresion
Imprimo(const GeneracionFacturasCredito::Pedido &pedido,
        const GeneracionFacturasCredito::Comprobante &comprobante);

} // namespace ImpresionFacturasEmitidas
