#pragma once

#include <QString>

#include <utility>
#include <vector>

class ClsItcabeza;
class ClsItitems;
class clsConexion;

namespace RutinasDorsel {

// The internal slips of a kit sold (or credited) on an invoice, written before the invoice item
// itself: first its components leave (or come back) at their average cost, then the kit enters
// (or leaves) at the cost of its components, so that the invoice item takes it out again. Both
// slips are goods vouchers of letter "X" posted to stock and cost; the invoice item receives the
// kit's cost. False when a write failed: the caller rolls its posting back.
bool GeneroValeProduccion(const ClsItcabeza &factura, ClsItitems &itemFactura);

// The components of a kit with their quantity per kit, in the order of its composition.
std::vector<std::pair<QString, double>> ComposicionDelKit(const QString &kit, clsConexion &cn);

// Whether a kit sold writes its slips at all: the installation names a movement code for them.
bool GeneroValesDeKit();

} // namespace RutinasDorsel
