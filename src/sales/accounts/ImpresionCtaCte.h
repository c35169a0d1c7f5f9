#pragma once

#include "AceptacionCtaCte.h"
#include "ImpresionFiscalFactura.h"
#include "SesionCtaCteClientes.h"

#include <array>

// The print run of a new customer voucher entered by hand, apart from its window: the voucher
// registered in the control table, each valued copy row of its code (the electronic copies "CE"
// for an electronic voucher) printed on the row's logical printer as many times as the row and
// the customer's invoice copies ask, in one listing per row, "Impresión Correcta ?" asked until
// the user says Yes (each No printing all again with the reprint counted on the copies), then
// the copies marked for mail sent to the customer. The control number and the reprints are left
// in the session for the posting.
namespace CtaCteClientes {

void Impresion(SesionCtaCteClientes &s, Cabecera &c);
// What refuses a new voucher whose code prints with a format that has no copy rows for it: it
// would be numbered and posted with nothing printed. Empty when it has copies or prints nothing
// by design (no format, or an electronic voucher the company does not issue).
QString SinCopias(const SesionCtaCteClientes &s, const Cabecera &c);

// The voucher issued on the workstation's fiscal printer instead: the comment's first four
// lines (as the comment dialog left them) join its concept and make its one item, the local
// amounts its item and closing, the output record's fiscal mark its own. True when the printer
// accepted the opening, the item and the closing; the header's branch and number then hold the
// number the printer gave it. On a refusal they are emptied and the voucher stays noted as open
// in the buffers, for Cancel to annul.
// The concept a voucher the fiscal printer issues is stored with: the concept's own lines
// followed by each comment line that is not blank, without its trailing blanks.
QString ConceptoConComentario(const QString &concepto, const std::array<QString, 4> &comentario);

bool ListadoFiscal(SesionCtaCteClientes &s, Cabecera &c, const QString &marcaFiscal,
                   const std::array<QString, 4> &comentario,
                   SesionFacturacion::BuffersFiscales &buffers,
                   const SesionFacturacion::ImpresoraFiscal &impresora);

// Cancel's annulment of the voucher the fiscal issue left open; once annulled, the number the
// printer consumed (empty when it gave none) in the header's branch and number. A refused one
// stays noted as open in the buffers, for the next Cancel to annul.
AnulacionFiscal AnuloFiscal(Cabecera &c, SesionFacturacion::BuffersFiscales &buffers,
                            const SesionFacturacion::ImpresoraFiscal &impresora);

} // namespace CtaCteClientes
