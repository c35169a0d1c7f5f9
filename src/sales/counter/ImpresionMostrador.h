#pragma once

#include "ImpresionFactura.h"
#include "ServiciosImpresionFactura.h"

// The printing of a confirmed counter voucher before its posting, apart from the counter window:
// the one voucher run of the sales vouchers given the counter's voucher, whose fields are the
// wholesale voucher's less what the counter does not have. What it asks the user (the numbers,
// whether to try again) is a service the caller hands in.
namespace Mostrador {

// Prints the counter voucher in hand (variant Mostrador) through the copy rows of its code and
// leaves in its confirmation the number typed from the pre-printed form with its last number,
// and the "No" answers to "Impresión Correcta ?" for the posting's audit row. Not printed
// (`impreso` false) when an output failed or a number was not given and the user chose not to
// try again: then nothing is to be posted, and the voucher waits in its pending row.
SesionFacturacion::ResultadoImpresion
ImprimoComprobante(SesionFacturacion::DatosPosteo &datos,
                   const SesionFacturacion::ServiciosImpresion &servicios);

// What the counter confirmation is handed: ImprimoComprobante with the numbering dialog and the
// box that offers to try again, and the refusal of a code whose format has no copy rows.
SesionFacturacion::ServiciosImpresionFactura ImpresionMostrador();

} // namespace Mostrador
