/*
 * Works out what an order row counts for and is worth, from its ordered, invoiced and delivered
 * quantities. Results pass through RedondeoCantidad, so differences of doubles carry no stray
 * decimals; CalculoTotal builds on BaseCantidad and writes its result into the row.
 */
#include "ItemsPedido.h"

#include "DatosGenerales.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"

namespace SesionPedidos {

double RedondeoCantidad(double valor)
{
    return RutinasDorsel::RedondeoCantidades(valor, RutinasGenerales::DecimalesDeLaEmpresa());
}

double BaseCantidad(const FilaPedido &fila, bool porFacturar, bool bultos)
{
    const auto &q = bultos ? fila.bultos : fila.unidades;
    return RedondeoCantidad(porFacturar ? q[kAFacturar] : q[kPedida] - q[kFacturada]);
}

int ItemsPedido::Contados() const
{
    int cuenta = 0;
    // Zero units still count when the article is kept out of the inventory; an article of blanks
    // does not.
    for (const FilaPedido &f : filas)
        if (!f.item.isEmpty() && !f.articulo.trimmed().isEmpty() &&
            (f.unidades[kPedida] != 0 || f.inventario != QLatin1String("S")))
            ++cuenta;
    return cuenta;
}

double ItemsPedido::PendienteFacturar(const FilaPedido &fila)
{
    return RedondeoCantidad(fila.unidades[kPedida] - fila.unidades[kFacturada]);
}

double ItemsPedido::PendienteRemitir(const FilaPedido &fila)
{
    return RedondeoCantidad(fila.unidades[kPedida] - fila.unidades[kRemitida]);
}

void CalculoTotal(FilaPedido &fila, bool porFacturar, double tasaBonificacion,
                  qint16 decimalesImporte)
{
    // The header's rate is a fraction, the row's discount a percentage: 10 units at 5, rate 0.1
    // and discount 20 give 10 * 5 * 0.9 * 0.8 = 36.
    const double base = BaseCantidad(fila, porFacturar, false);
    fila.importeVacio = fila.cumplido == QLatin1String("S") || base < 0;
    fila.importe =
        fila.importeVacio
            ? 0
            : RutinasGenerales::RedondeoDecimales(base * fila.precio * (1 - tasaBonificacion) *
                                                      (1 - double(fila.descuento) / 100),
                                                  decimalesImporte);
}

} // namespace SesionPedidos
