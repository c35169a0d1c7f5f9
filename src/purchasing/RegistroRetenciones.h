#pragma once

#include <QString>

#include <vector>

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

// A partner of a partnership supplier, among whom its construction withholdings are shared.
struct Socio
{
    QString integrante;
    double participacion = 0;
};
// The supplier's partners with a share, by member code: empty for a supplier that is not a
// partnership. False when the read failed (told by the connection).
bool SociosDe(const QString &proveedor, std::vector<Socio> &socios);

} // namespace RegistroRetenciones
