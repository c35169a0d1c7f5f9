#pragma once

struct EstadoOrdenPago;
namespace PosteoOrdenPago {
struct OrdenAceptada;
}

// The withholdings of a definitive payment order written to the register, inside the posting's
// transaction: one row for the order or one per voucher, jurisdiction or partner as each kind
// is recorded, each numbered from its kind's counter for the order's branch.
namespace RegistroRetenciones {

// True when every row was written, also when there was none; false at the first insert that
// failed, no further row attempted.
bool GraboRetencionesOrden(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e);

} // namespace RegistroRetenciones
