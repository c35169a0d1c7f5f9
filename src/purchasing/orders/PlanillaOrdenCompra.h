#pragma once

#include <QString>
#include <QStringList>

// Installation DAST sends a saved purchase order to its supplier as a workbook attached to a
// mail "Pedido": the supplier and the order in its first rows, then what is still to receive
// of each item, with the supplier's code and the equivalence of its article.
namespace OrdenesCompra {

class DocumentoOrdenCompra;

// The workbook of the order written under `ruta`, its labels bold: quantities as numbers with
// the workstation's spreadsheet version 97 and as texts with any other, which also puts the
// description before the supplier's code. False, with the failed step told, when it was not
// written whole.
bool GraboPlanilla(const DocumentoOrdenCompra &d, const QString &ruta);

// The mail's body around the lines typed (the empty ones left out).
QString CuerpoPedido(const QStringList &lineas);

// After the print of a saved order, with a supplier's address and a spreadsheet version: asked
// ("Desea enviar por E-Mail la Orden de Compra"), the folder chosen, the message's lines typed,
// the workbook written into the folder as "OC" + the order's short number + ".xlsx", and the
// mail sent with it, its outcome told. Nothing goes when the workbook failed.
void EnvioOCporMailDastrel(const DocumentoOrdenCompra &d);

} // namespace OrdenesCompra
