#pragma once

#include "ImpresionFactura.h"
#include "ServiciosImpresionFactura.h"

#include <QString>
#include <QStringList>

// The printing of a batch invoice apart from any window: its copies through the one voucher
// print run with the fields of the wholesale invoice, its comment made of the documents it
// covers or of its one document's comment, the lines of one article, dispatch and lot added
// into one when the run accumulates articles, each further sheet of its first copy on a
// pre-printed form of its own number, and its mail copies sent only once it is posted. For
// installation "LURV" the invoice prints again as one document per article prefix.
namespace ImpresionBatch {

// The comment lines of an invoice of several documents: "PEDIDOS: " (orders) or "REMITOS: "
// followed by the documents' numbers in short form, packed into lines of 45 characters with 14
// for each number (Paraguay 50 and 16, installation "FISN" 99 and 6, which prints the number's
// last five digits).
QStringList LineasDocumentos(const QString &tipo, const QStringList &numeros);

// The printed lines of an invoice that accumulates articles: each run of lines of one article
// code (cut to `longitudCodigo`, whole when 0), dispatch and lot added into one, under the article's own
// description and no document item.
SesionFacturacion::LineasComprobante AcumuloLineas(const SesionFacturacion::LineasComprobante &l,
                                                   int longitudCodigo);

// The invoice printed on paper: its number, last number and control row as the confirmation
// takes them; not printed when the user stopped after a failed output.
SesionFacturacion::ResultadoImpresion
ImpresionFactura(SesionFacturacion::DatosPosteo &datos,
                 const SesionFacturacion::ServiciosImpresion &servicios);

// The invoice's copies marked for mail, to the customer's addresses ("FE" on an electronic
// run, else "CO"); called once the invoice is posted.
void EnvioCorreo(SesionFacturacion::DatosPosteo &datos);

// Installation "LURV": the copies "SI141PD9" of the invoice printed, one document per run of
// items whose article codes share their first three characters, each with "FACTURA: " and the
// invoice's number in its comment, the order of its first item and its own totals.
void ImpresionPorPrefijoArticulo(const SesionFacturacion::DatosPosteo &datos);

// What the batch run's confirmation prints through, over the dialogs given.
SesionFacturacion::ServiciosImpresionFactura
Servicios(const SesionFacturacion::ServiciosImpresion &servicios);

} // namespace ImpresionBatch
