#pragma once

#include <QString>

// The print of a purchase order on the copy rows of code "OC" for its print letter, through the
// one print run: the header, the items still to receive with "Transporte" carrying the net
// amount between sheets of a fixed item area, and the foot with the order's totals in the print
// currency and the other; the copies marked for mail go to the supplier's "OC" address once the
// paper is right.
namespace OrdenesCompra {

class DocumentoOrdenCompra;

// The print letter of the order: that of its movement code, "O" the order's currency and "I"
// the print currency.
QString LetraCopias(const DocumentoOrdenCompra &d);

// Prints the order as its action says: saved new ("N") at once; saved after a change ("M") only
// when the user asks ("Desea Reimprimir el Comprobante ?."); reprinted from the list ("I") at
// once with "** REIMPRESION **". Nothing without a print letter or copy rows.
void ImprimoOrden(DocumentoOrdenCompra &d);

} // namespace OrdenesCompra
