#pragma once

#include "BloquesCertificado.h"
#include "CertificadosRetencion.h"
#include "RegistroRetenciones.h"

#include <QString>

#include <vector>

// The S.U.S.S. certificates of temporary staff and of construction: R.G. 4052/95 on the
// order's supplier, and R.G. 2682/09 with one certificate per element withheld and partner.
namespace CertificadosRetencion {

// The temporary-staff certificate: one line per voucher and per credit note applied to it.
Certificado CertificadoEventual(const Orden &orden, const QString &numero);

// The construction certificate of R.G. 4052/95, element 0's values and the deductions.
Certificado CertificadoConstruccion(const Orden &orden, const QString &numero);

// One certificate of R.G. 2682/09: the element (0 at 1,20%, 1 at 2,50%), the partner's index
// (0 when the supplier has no partners), whom it is addressed to and the share in percent.
struct ReceptorConstruccion
{
    int elemento = 0;
    int socio = 0;
    Destinatario destinatario;
    double participacion = 100;
};

// The certificates of R.G. 2682/09 of the order in the order their numbers are taken: element
// 0's partners, then element 1's, each element only when it withheld something; the supplier
// itself when it has no partner with a share. `socios` is the list the register posts the
// order's rows with, so `socio` indexes the number the register stores with that partner's row.
// The caller takes every number before printing any, so that a cancelled output never leaves a
// partner's row without its number.
std::vector<ReceptorConstruccion>
ReceptoresConstruccion(const Orden &orden, const std::vector<RegistroRetenciones::Socio> &socios);

Certificado CertificadoConstruccionRG2682(const Orden &orden, const ReceptorConstruccion &receptor,
                                          const QString &numero);

} // namespace CertificadosRetencion
