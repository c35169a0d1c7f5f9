#pragma once

#include <QString>

#include <cstddef>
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
    // The member's own supplier row, printed as the addressee of its certificate; `existe` is
    // false when the member code has no such row (its share is withheld all the same).
    bool existe = false;
    QString razonSocial, direccion, localidad, codigoPostal, provincia, cuit;
};
// The most partners an order numbers and records certificates for.
inline constexpr std::size_t kSociosConstruccion = 21;
// The supplier's partners with a share, by member code, at most `kSociosConstruccion`: empty
// for a supplier that is not a partnership. The one list the register rows, the certificate
// numbers and the certificates follow, so that partner p always prints its own number. False
// when the read failed (told by the connection).
bool SociosDe(const QString &proveedor, std::vector<Socio> &socios);

} // namespace RegistroRetenciones
