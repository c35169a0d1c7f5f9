#pragma once

#include "PedidoCotizacion.h"

// The print of a request for quotation on the copy rows "SI141CO" through the one print run:
// the supplier and the request's number in the header and foot, one item per printed line
// with its article's names, "Transporte" between the sheets of a fixed item area, the packages
// and units counted once per item in the foot; then the copies marked for mail, to the
// supplier's "PC" addresses. Installation SULD prints after each item the texts kept for the
// supplier and that item's requisition.
namespace PedidosCotizacion {

// Prints and mails the numbered request; false when the user cut the print short (the printer
// refused or cancelled, or a line could not be written), which the run asks about.
bool ImprimoPedido(const PedidoCotizacion &pedido);

} // namespace PedidosCotizacion
