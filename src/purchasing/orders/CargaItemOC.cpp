/*
 * Applies the item dialog's rules to a FilaOrden, apart from the dialog's own widgets, answering
 * through the row, a return value or a message box. A row is filled from its article by
 * ReseteoDesdeArticulo, edited, and then given to ControloItem, which may still write units into
 * it before judging it. Sizes take another path: CargoTalles builds a grid from the row and
 * TomoTalles writes the typed cells back, leaving sums that ControloItem accepts as they stand.
 */
#include "CargaItemOC.h"

#include "ClsArticulo.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasDorselImpuestos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesRedondeo.h"

namespace OrdenesCompra {

BloqueosItem BloqueosDe(const QString &opciones)
{
    // Positions count from 1 and mid from 0, hence the subtraction. A string too short for the
    // position gives an empty piece, so that operation stays open.
    const auto barrada = [&](int posicion) {
        return opciones.mid(posicion - 1, 1) == QLatin1String("S");
    };
    // The struct is filled by place, so this order must follow the declaration of BloqueosItem.
    return {barrada(15), barrada(16), barrada(17), barrada(18), barrada(19), barrada(20)};
}

void ReseteoDesdeArticulo(FilaOrden &f, const ClsArticulo &a, const QString &moneda)
{
    f.articulo = a.NUMERO().trimmed();
    f.descripcion = a.DESCRIP().trimmed();
    f.descuento = a.DESCUENTO();
    f.presentacion = a.PRESCOMPRA().trimmed();
    f.pedido = f.recibido = f.bultosPedidos = f.bultosRecibidos = 0;
    f.tallesPedidos.fill(0);
    f.tallesRecibidos.fill(0);
    // A positive FOB wins in either currency. With FOB 0, "L" takes PRULTCPAML and any other value
    // takes PRULTCPAME.
    f.precio = a.FOB() > 0                    ? a.FOB()
               : moneda == QLatin1String("L") ? a.PRULTCPAML()
                                              : a.PRULTCPAME();
    f.impuestos = a.IMPUESTOS().trimmed();
    f.internoFijo = a.INTERNOFIJO().trimmed();
    f.internoValor = a.INTERNOVALOR();
    f.modificaDescripcion = a.MODIFDESCR().trimmed();
}

double UnidadesDeBultos(double bultos, double porBulto)
{
    return RutinasDorsel::RedondeoCantidades(bultos * porBulto,
                                             RutinasGenerales::DecimalesDeLaEmpresa());
}

double PrecioSinImpuestos(double precio, const ClsArticulo &a,
                          const RutinasSarvel::FactoresImpuesto &tasas, const QString &moneda)
{
    const auto &articulo = tasas[RutinasDorsel::kColumnaArticulo];
    const double neto = RutinasDorsel::ConviertoPrecioImpuestos(
        DatosGenerales.PAIS, QStringLiteral("S"), precio, a.INTERNOFIJO().trimmed(),
        a.INTERNOVALOR(), articulo[1], articulo[2], articulo[3]);
    const RutinasGenerales::DecimalesEmpresa decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    return moneda == QLatin1String("L") ? RutinasDorsel::RedondeoPrecios(neto, decimales)
                                        : RutinasDorsel::RedondeoPreciosME(neto, decimales);
}

std::optional<QString> ControloItem(FilaOrden &f, const ClsArticulo &a, double porBulto,
                                    bool talles, const QString &titulo)
{
    if (f.deposito.trimmed().isEmpty())
        return QStringLiteral("COMDeposito");
    if (f.presentacion.trimmed().isEmpty())
        return QStringLiteral("COMPresentacion");
    const bool dobleMedida = a.DOBLEMED() == QLatin1String("S");
    if (talles) {
        // Units and packages are what the sizes add up to.
    } else if (!dobleMedida) {
        // Must run before the comparisons below, which read these units. With 10 packages ordered
        // and 6 units in each, pedido becomes 60, replacing whatever the row held.
        f.pedido = UnidadesDeBultos(f.bultosPedidos, porBulto);
        f.recibido = UnidadesDeBultos(f.bultosRecibidos, porBulto);
    } else {
        // With double measure the units are typed apart from the packages, so units with no
        // packages are sent back; both at 0 pass.
        if (f.pedido != 0 && f.bultosPedidos == 0)
            return QStringLiteral("TXTBultos1");
        if (f.recibido != 0 && f.bultosRecibidos == 0)
            return QStringLiteral("TXTBultos2");
    }
    if (f.descuento > 100)
        return QStringLiteral("TXTDescuento");
    // A row marked fulfilled skips these comparisons: 5 packages ordered and 6 received are
    // refused unless cumplido is "S".
    if (f.cumplido != QLatin1String("S")) {
        if (f.bultosPedidos < f.bultosRecibidos) {
            Dialogos::MsgBox(QStringLiteral("Los Bultos Pedidos no pueden ser menor a los Bultos "
                                            "Recibidos"),
                             Dialogos::Icono::Informacion, titulo);
            return QStringLiteral("TXTBultos1");
        }
        if (dobleMedida && f.pedido < f.recibido) {
            Dialogos::MsgBox(QStringLiteral("La Cantidad Pedida no puede ser menor a la Cantidad "
                                            "Recibida"),
                             Dialogos::Icono::Informacion, titulo);
            return QStringLiteral("TXTCantidad");
        }
    }
    if (DatosGenerales.NMOD == QLatin1String("QELM") && !f.recepcion.isValid())
        return QStringLiteral("TXTRecepcion");
    return std::nullopt;
}

CargaMovimiento::Talles CargoTalles(const ClsArticulo &articulo, const QString &deposito,
                                    const FilaOrden &fila)
{
    // The order of these two entries fixes the grid's rows, 0 for ordered and 1 for received,
    // which TomoTalles counts on.
    return CargaMovimiento::CargoTalles(articulo, deposito,
                                        {{QStringLiteral("Pedido"), fila.tallesPedidos},
                                         {QStringLiteral("Recibido"), fila.tallesRecibidos}});
}

void TomoTalles(const CargaMovimiento::Talles &talles, int filaTalles, FilaOrden &fila)
{
    const RutinasGenerales::DecimalesEmpresa decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    for (int r = 0; r < kFilasTalles; ++r) {
        auto &tamanos = r == 0 ? fila.tallesPedidos : fila.tallesRecibidos;
        double suma = 0;
        for (int t = 0; t < kTallesOrden; ++t) {
            // Size t sits in grid column t + 1, column 0 not being a size.
            const double valor = RutinasGenerales::ConviertoNumero(talles.grilla(r, t + 1));
            suma += valor;
            tamanos[std::size_t(t)] = talles.rotulos.value(t).isEmpty() ? 0 : valor;
        }
        // The other side keeps its units and packages. Posting row 1 with 2, 3 and 5 sets both
        // received figures to 10 and leaves the ordered ones alone.
        if (r != filaTalles)
            continue;
        suma = RutinasDorsel::RedondeoCantidades(suma, decimales);
        if (r == 0)
            fila.pedido = fila.bultosPedidos = suma;
        else
            fila.recibido = fila.bultosRecibidos = suma;
    }
}

} // namespace OrdenesCompra
