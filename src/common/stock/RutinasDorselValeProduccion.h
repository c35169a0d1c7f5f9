#pragma once

class ClsItcabeza;
class ClsItitems;

namespace RutinasDorsel {

// The internal slips of a kit sold (or credited) on an invoice, written before the invoice item
// itself: first its components leave (or come back) at their average cost, then the kit enters
// (or leaves) at the cost of its components, so that the invoice item takes it out again. Both
// slips are goods vouchers of letter "X" posted to stock and cost; the invoice item receives the
// kit's cost. False when a write failed: the caller rolls its posting back.
bool GeneroValeProduccion(const ClsItcabeza &factura, ClsItitems &itemFactura);

} // namespace RutinasDorsel
