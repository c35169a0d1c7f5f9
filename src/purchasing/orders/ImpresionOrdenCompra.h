#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

// Whether a new order about to take its number may take it: false, told, when its movement code
// prints with a letter that has no copy rows, so that it would be numbered with nothing printed.
bool NumeraConCopias(const DocumentoOrdenCompra &d);

// Installation SULD's comment of the print's foot: shows the comment dialog once on the comment
// buffer, which it finds empty, and leaves its four lines there.
using PidoComentario = std::function<void()>;

// Prints the order as its action says: saved new ("N") at once; saved after a change ("M") only
// when the user asks ("Desea Reimprimir el Comprobante ?."); reprinted from the list ("I") at
// once with "** REIMPRESION **". Nothing without a print letter or copy rows. Installation SULD
// asks its comment twice before it prints: eight lines for foot slots 29 to 36.
void ImprimoOrden(DocumentoOrdenCompra &d, const PidoComentario &comentario = {});

// Installation QELM's legend of a new order: the copy rows "SI141OC9" print the order's header,
// the legend's lines in the item area and the order's foot, and again after each "No" to
// "Impresión Correcta ?". What the legend dialog is given: its caption (the first row's name,
// else the movement code's) and its line count (that row's positions 19-20); nothing without a
// print letter or those rows, and then nothing is asked or printed.
struct PedidoLeyenda
{
    QString titulo;
    int lineas = 0;
};
std::optional<PedidoLeyenda> LeyendaAPedir(const DocumentoOrdenCompra &d);
// The legend as typed, each line right-trimmed.
void ImprimoLeyenda(const DocumentoOrdenCompra &d, const QStringList &leyenda);

} // namespace OrdenesCompra
