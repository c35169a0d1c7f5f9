#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

struct RegistroListado;

// The listings of open purchase orders without their window: what is still to come from the
// suppliers, valued, by supplier (2), by issue date (3), by delivery date (4) or by article with
// its stock (5), and the reception sheets on which the goods received are written by hand (6).
// The level of information says which of the order, item and total lines are printed; every
// line gives its cells to the workbook and delimited outputs.
namespace ListadoOrdenesCompra {

// The listing kinds, "code;text", in the order the window offers them.
const QStringList &Tipos();
QString TextoTipo(const QString &tipo);

// What the sizes list: "P" ordered, "R" received, "E" pending ("code;text").
const QStringList &CantidadesTalles();

struct Pedido
{
    QString tipo = QStringLiteral("2"); // "2" to "6"
    // The ranges as typed; Normalizo gives them their bounds.
    QString desdeProveedor, hastaProveedor;
    QString desdeNumero, hastaNumero;
    QString desdeArticulo, hastaArticulo; // kind "5" only
    QDate desde, hasta;
    int nivel = 1;  // 1 the most detailed; 4 and above alike
    int moneda = 1; // 1 local, 2 converted to the foreign currency
    bool talles = false;
    QString cantidad = QStringLiteral("P");
};

// The ranges' bounds: the supplier's and article's upper bounds filled with "z" to their code
// lengths, the numbers right-aligned and zero-filled to 12 (an empty upper number first taken
// as "zzzzzzzzzzzz").
void Normalizo(Pedido &p);

// The decimals a listing rounds to: amounts (2 in the foreign currency), prices (the foreign
// ones in the foreign currency), quantities and packages; each rounds half away from zero.
struct Redondeo
{
    explicit Redondeo(int moneda);
    double Importe(double valor) const;
    double Precio(double valor) const;
    double Cantidad(double valor) const;
    int importe, precio, cantidad, bultos;
};

// Prints the listing on the opened output, asking `cancelo` before each order and item, and
// ends the output: kept when something was listed and the run reached its end; discarded
// ("FIN") when nothing was listed, it was cancelled, the output failed or the last page asked
// for was passed. True when kept.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo);

} // namespace ListadoOrdenesCompra
