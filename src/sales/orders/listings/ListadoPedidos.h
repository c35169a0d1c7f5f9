#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The listings of orders ("P"), quotations ("E") and delivery notes ("R") without their window:
// the documents of the ranges by customer, issue date, delivery date, transport or condition of
// sale with their items, prices and amounts, the items by article with their stock, and the
// warehouse's packing orders; what each item lists is the quantity chosen (ordered, invoiced, to
// invoice, pending, delivered), kept or left out by whether it is above or equal to zero, and the
// level of information says which of the document, group and general lines are printed. Every
// line gives its cells to the workbook and delimited outputs. In installation GELB a listing
// with sizes may also rewrite the order assignment table (see AsignacionPedidos).
namespace ListadoPedidos {

// What a document mode shows: the window's caption, the word of its document
// totals and the quantities it offers ("code;text", as the combos take them).
struct Modo
{
    QString letra;
    QString titulo;
    QString palabra;
    QStringList cantidades;
};
// The mode of the letter; any letter but "E" and "R" is the orders' mode.
const Modo &ModoDe(const QString &letra);

// The listing kinds, "code;text", in the order the window offers them.
const QStringList &Tipos();
QString TextoTipo(const QString &tipo);

struct Pedido
{
    QString modo = QStringLiteral("P");
    QString tipo = QStringLiteral("2"); // "2" to "8"
    // The ranges as typed; Normalizo gives them their bounds.
    QString desdeCliente, hastaCliente;
    QString desdeNumero, hastaNumero;
    QString desdeArticulo, hastaArticulo; // kind "5" only
    QString desdeVendedor, hastaVendedor;
    QString desdeEstado, hastaEstado;
    QString desdeTransporte, hastaTransporte;
    QString desdeCondicion, hastaCondicion;
    QDate desde, hasta;
    QString cantidad = QStringLiteral("E"); // "P", "F", "A", "E", "R"
    QString textoCantidad = QStringLiteral("Pendiente");
    QString condicion = QStringLiteral("1"); // "0" all, "1" above zero, "2" zero
    bool talles = false;
    int nivel = 1;                      // 1 the most detailed to 5
    int moneda = 1;                     // 1 local, 2 foreign
    QString desdeUsuario, hastaUsuario; // NANS: the creating users
    bool asignacion = false;            // GELB: the assignment table is rewritten
};

// The ranges' bounds: the customer's and seller's upper bounds filled with "z" to their
// widths, the numbers right-aligned and zero-filled to 12 (an empty upper number first taken as
// "zzzzzzzzzzzz"), the article's upper bound filled to the article code's length.
void Normalizo(Pedido &p);

// Whether installation GELB asks to rewrite the assignment table for these options.
bool OfreceAsignacion(const Pedido &p);

// Prints the listing on the opened output, asking `cancelo` between rows, and ends the output:
// kept when something was listed and the run reached its end; discarded ("FIN") when nothing
// was listed, it was cancelled, the user stopped at a screen page or the last page asked for was
// passed. True when kept.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoPedidos
