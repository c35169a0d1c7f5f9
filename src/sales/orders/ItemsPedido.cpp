#include "ItemsPedido.h"

#include "DatosGenerales.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"

namespace SesionPedidos {

namespace {

QString numeroDeItem(int n)
{
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

} // namespace

double RedondeoCantidad(double valor)
{
    return RutinasDorsel::RedondeoCantidades(valor, RutinasGenerales::DecimalesDeLaEmpresa());
}

double BaseCantidad(const FilaPedido &fila, bool porFacturar, bool bultos)
{
    const auto &q = bultos ? fila.bultos : fila.unidades;
    return RedondeoCantidad(porFacturar ? q[kAFacturar] : q[kPedida] - q[kFacturada]);
}

bool ItemsPedido::EnUso(int fila) const
{
    return fila >= 0 && fila < kFilasPedido && !filas[std::size_t(fila)].item.isEmpty();
}

void ItemsPedido::Limpio()
{
    filas.fill(FilaPedido{});
    ultimaFila = -1;
    mayorNumero = 0;
}

QString ItemsPedido::NumeroNuevo() const
{
    if (mayorNumero < 399)
        return numeroDeItem(mayorNumero + 1);
    std::array<bool, kFilasPedido + 1> usados{};
    for (const FilaPedido &f : filas) {
        const int n = f.item.toInt();
        if (n >= 1 && n <= kFilasPedido)
            usados[std::size_t(n)] = true;
    }
    for (int n = 1; n <= kFilasPedido; ++n)
        if (!usados[std::size_t(n)])
            return numeroDeItem(n);
    return {};
}

void ItemsPedido::Tomo(int fila, const QString &item)
{
    filas[std::size_t(fila)].item = item;
    mayorNumero = std::max(mayorNumero, item.toInt());
    ultimaFila = std::max(ultimaFila, fila);
}

int ItemsPedido::Contados() const
{
    int cuenta = 0;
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
