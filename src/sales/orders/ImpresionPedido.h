#pragma once

#include "CorridaComprobante.h"
#include "DocumentoPedido.h"

#include <QString>

#include <vector>

// The print of an order or quotation on the copy rows of its movement code, through the one
// print run: the header, the items that print and the foot with the document's totals, in the
// printing currency with the other currency beside, the copies marked for mail sent to the
// customer's address for the kind once the paper is right. Delivery notes are not printed here.
namespace SesionPedidos {

// The copies code of the document: the movement code's, "O" its own currency, "I" the printing
// currency.
QString CodigoCopias(const DocumentoPedido &d);

// The copy rows the document prints on: those of its kind and copies code.
CorridaComprobante::CopiasDocumento CopiasDe(const DocumentoPedido &d);

// Whether a document about to take its number may take it: false, told, when its code prints
// with a copies code that has no copy rows, so that it would be numbered with nothing printed.
// A delivery note and a quotation being converted are not printed then, and always may.
bool NumeraConCopias(const DocumentoPedido &d);

// Prints the document; a document opened again to modify ("M") is printed only when the user
// asks ("Desea Reimprimir el Comprobante."), one reprinted from the menu at once; both carry
// the reprint's legend. Nothing happens without copy rows.
void Impresion(DocumentoPedido &d);

// The document's used rows in the order they print: by item number, or under installation
// "MOBO" by the article's AUXILIAR1 and then its number (an article that cannot be read comes
// first).
std::vector<int> OrdenoItemsImpresion(const DocumentoPedido &d);

// The most items the document's copy rows hold (the smallest count above zero of those on
// paper); 999 for no limit, as with a workstation whose fiscal printer prints tickets.
int ItemsAUtilizar(const DocumentoPedido &d, bool impresoraFiscalDeTicket);

} // namespace SesionPedidos
