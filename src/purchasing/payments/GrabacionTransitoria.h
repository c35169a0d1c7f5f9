#pragma once

#include "GrabacionRegistro.h"

#include <QString>

#include <functional>

class ClsOpcabeza;
class ClsProveedo;
struct DatosOcasional;
struct EstadoOrdenPago;
namespace PosteoOrdenPago {
struct OrdenAceptada;
}

// Saving a transitory payment order apart from its window: the party data both saves fix, and
// the header with its rows in one real transaction, a new order born approved up to the last
// level its author may approve, a modified one written over the header as it was read (so that
// what another workstation changed meanwhile is not overwritten) with its rows rewritten.
namespace GrabacionTransitoria {

// The party data of the order: the supplier's as read; an occasional party's ("99…") from the
// transitory order loaded in modes "M" and "C", then as `pido` (the occasional-party dialog,
// context "P") leaves them.
void TomaDatos99(PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                 const ClsProveedo &proveedor, const ClsOpcabeza &leida,
                 const std::function<void(DatosOcasional &)> &pido);

// The order's header and rows, the control row of a new order deleted, the audit row: all in
// one save or none. A new order is saved inside the transaction that takes its number. `leida` is the header as loaded for mode "M" (updated in place, put back
// when the save rolls back; another workstation's change is told under `titulo`); `provincia`
// the supplier's.
GrabacionRegistro::Resultado Grabo(const PosteoOrdenPago::OrdenAceptada &o,
                                   const EstadoOrdenPago &e, ClsOpcabeza &leida,
                                   const QString &provincia, const QString &titulo);

} // namespace GrabacionTransitoria
