/*
 * Loads an order's items from the database into its rows, copies rows to and from the item record,
 * and derives from a row what is pending, its amount and the line the totals count. CargoItems
 * fills the rows in item number order and completes them with data of the article. The quantities
 * used for amounts all start from Pendiente, so they share one rounding. PreparoDatos stands apart
 * from the rows and works out the rates and the exchange rate for the whole order.
 */
#include "ItemsOrdenCompra.h"

#include "ClsArticulo.h"
#include "ClsOcitems.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "SesionOrdenesCompra.h"
#include "TablasBusquedas.h"
#include "clsConexion.h"

#include <algorithm>

namespace OrdenesCompra {

namespace {

// Each item's texts into its row, by the item number they are kept under.
void CargoTextos(ItemsOrdenCompra &items, const QString &proveedor, const QString &numero)
{
    // The buffer is shared by the program, so it is emptied first; texts of an order read earlier
    // would otherwise be matched to this one's items.
    TextosItems.assign(std::size_t(kFilasOrden), FilaTextos{});
    Modificaciones::LeoTextosDocumento(ClaveTextos(proveedor, numero));
    for (const FilaTextos &textos : TextosItems) {
        // Entry 31 of each set holds the item number the texts belong to, and the first set
        // without one ends the list.
        if (textos[31].trimmed().isEmpty())
            break;
        // Compared as numbers, so "1" finds the item "001". The first row in use with that number
        // takes the texts and the search stops.
        const int item = textos[31].toInt();
        for (int f = 0; f <= items.ultimaFila; ++f) {
            FilaOrden &fila = items.filas[std::size_t(f)];
            if (items.EnUso(f) && fila.item.toInt() == item) {
                std::copy_n(textos.begin(), kLineasTexto, fila.textos.begin());
                break;
            }
        }
    }
}

double redondeoCantidad(double valor)
{
    // Subtracting doubles leaves residues: 0.3 - 0.1 gives 0.19999999999999998. Rounding to the
    // company's decimals removes them before a quantity is compared or multiplied.
    return RutinasDorsel::RedondeoCantidades(valor, RutinasGenerales::DecimalesDeLaEmpresa());
}

} // namespace

double Pendiente(const FilaOrden &fila)
{
    // Negative when more was received than ordered: 5 ordered and 8 received give -3. Each caller
    // decides what that means.
    return redondeoCantidad(fila.pedido - fila.recibido);
}

double PendienteBultos(const FilaOrden &fila)
{
    return redondeoCantidad(fila.bultosPedidos - fila.bultosRecibidos);
}

void CalculoTotal(FilaOrden &fila, double tasaBonificacion)
{
    const double pendiente = Pendiente(fila);
    // An item that is fulfilled or received in excess has no amount to show, which is different
    // from an amount of 0: a row with nothing pending but not marked fulfilled keeps a plain 0.
    fila.importeVacio = pendiente < 0 || fila.cumplido == QLatin1String("S");
    // The order's discount is a fraction and the item's a percentage. For 10 units at 5 with 0.1
    // and 20, the amount is 10 * 5 * 0.9 * 0.8 = 36.
    fila.importe = fila.importeVacio ? 0
                                     : pendiente * fila.precio * (1 - tasaBonificacion) *
                                           (1 - double(fila.descuento) / 100);
}

void AFila(const ClsOcitems &i, FilaOrden &f)
{
    f.item = i.ITEM().trimmed();
    f.articulo = i.ARTICULO().trimmed();
    f.descripcion = i.DESCART().trimmed();
    f.presentacion = i.PRESENTA();
    f.deposito = i.DEPENTRADA();
    f.descuento = i.DESCUENTO();
    f.recepcion = i.FECRECEP();
    f.precio = i.PRECIO();
    f.pedido = i.CANTPED();
    f.recibido = i.CANTREC();
    f.bultosPedidos = i.BULTPED();
    f.bultosRecibidos = i.BULTREC();
    // Sizes are read only on a connection that works with them; otherwise the row's sizes are left
    // untouched.
    if (i.ConexionActiva() && i.ConexionActiva()->Talle) {
        for (int t = 0; t < kTallesOrden; ++t) {
            f.tallesPedidos[std::size_t(t)] = i.CANTPEDT(t);
            f.tallesRecibidos[std::size_t(t)] = i.CANTRECT(t);
        }
    }
    // A blank mark counts as not fulfilled, so the rest of the code can rely on a value being
    // there.
    f.cumplido = i.CUMPLIDO().isEmpty() ? QStringLiteral("N") : i.CUMPLIDO();
    f.planilla = i.PLANILLA().trimmed();
    f.npi = i.NPI();
    f.filler = i.FILLER().trimmed();
    f.desadic = i.DESADIC();
}

// The reverse of AFila, except that PLANILLA and DESADIC are not written back: the record keeps
// whatever it holds for them.
void DeFila(const FilaOrden &f, ClsOcitems &i)
{
    i.setITEM(f.item);
    i.setARTICULO(f.articulo);
    i.setDESCART(f.descripcion);
    i.setPRESENTA(f.presentacion);
    i.setDEPENTRADA(f.deposito);
    i.setDESCUENTO(f.descuento);
    i.setFECRECEP(f.recepcion);
    i.setPRECIO(f.precio);
    i.setCANTPED(f.pedido);
    i.setCANTREC(f.recibido);
    i.setBULTPED(f.bultosPedidos);
    i.setBULTREC(f.bultosRecibidos);
    if (i.ConexionActiva() && i.ConexionActiva()->Talle) {
        for (int t = 0; t < kTallesOrden; ++t) {
            i.setCANTPEDT(t, f.tallesPedidos[std::size_t(t)]);
            i.setCANTRECT(t, f.tallesRecibidos[std::size_t(t)]);
        }
    }
    i.setCUMPLIDO(f.cumplido);
    i.setNPI(f.npi);
    i.setFILLER(f.filler);
}

void CargoItems(clsConexion &cn, const QString &proveedor, const QString &numero,
                ItemsOrdenCompra &items, bool copia)
{
    // Emptied before the query, so an order without items ends with no rows instead of those of
    // the previous one.
    items.Limpio();
    Recordset rst;
    // The LEFT JOIN keeps items whose article no longer exists; their article columns come back
    // empty.
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT OCITEMS.*, ARTICULO.IMPUESTOS AS IMPUESTOSART, "
                           "ARTICULO.INTERNOFIJO, ARTICULO.INTERNOVALOR, ARTICULO.MODIFDESCR, "
                           "ARTICULO.DESCRIP AS DESCRIPART FROM OCITEMS LEFT JOIN ARTICULO ON "
                           "ARTICULO.NUMERO = OCITEMS.ARTICULO WHERE OCITEMS.PROVEEDOR = ? AND "
                           "OCITEMS.NUMERO = ? ORDER BY OCITEMS.ITEM"),
            {RutinasBaseDatos::ValorTexto(proveedor), QVariant(numero)}, 0, 0, cn) == 0)
        return;
    ClsOcitems item;
    item.setConexionActiva(cn);
    int fila = 0;
    for (; !rst.Eof(); rst.MoveNext(), ++fila) {
        // Tested with a record still in hand, so an order that fills the rows exactly loads
        // without the warning. The rows already loaded are kept.
        if (fila == kFilasOrden) {
            Dialogos::MsgBox(QStringLiteral("La Orden de Compra tiene más de 400 Items, sólo se "
                                            "cargarán los primeros 400."),
                             Dialogos::Icono::Exclamacion, kTitulo);
            break;
        }
        item.LeerDeRecordset(rst);
        FilaOrden &f = items.filas[std::size_t(fila)];
        AFila(item, f);
        // A copy is a new order: nothing of it has been received yet.
        if (copia) {
            f.recibido = f.bultosRecibidos = 0;
            f.tallesRecibidos.fill(0);
            f.cumplido = QStringLiteral("N");
        }
        // The tax data comes from the article as it is now, not from the order's item.
        f.impuestos = rst.Texto(QStringLiteral("IMPUESTOSART")).trimmed();
        f.internoFijo = rst.Texto(QStringLiteral("INTERNOFIJO")).trimmed();
        f.internoValor = rst.Fields(QStringLiteral("INTERNOVALOR")).toDouble();
        f.modificaDescripcion = rst.Texto(QStringLiteral("MODIFDESCR")).trimmed();
        // The article's description unless one was typed where the article allows it.
        if (f.modificaDescripcion != QLatin1String("S") || f.descripcion.isEmpty())
            f.descripcion = rst.Texto(QStringLiteral("DESCRIPART")).trimmed();
        items.Tomo(fila, f.item);
    }
    // Comes after the loop because the texts are matched by item number against rows already in
    // use.
    if (cn.NMOD.trimmed() == QLatin1String("SULD"))
        CargoTextos(items, proveedor, numero);
}

TasasOrden PreparoDatos(double bonificacion1, double bonificacion2, double tasaMensual,
                        int diasCuotas, double actualizacion, bool congelada,
                        double cotizacionCongelada, const QDate &emision)
{
    TasasOrden t;
    // The surcharge runs over the purchase condition's longest term from the issue date.
    const QDate desde = emision.isValid() ? emision : QDate(2000, 1, 1);
    // With an issue date of 10 March and 30 days, the term ends on 9 April.
    t.tasas = SesionFacturacion::CalculoTasasComprobante(bonificacion1, bonificacion2, tasaMensual,
                                                         desde, desde.addDays(diasCuotas));
    t.actualizacion = actualizacion;
    t.cotizacion = cotizacionCongelada;
    // A frozen exchange rate stays as it was given; only otherwise does the lookup replace it.
    if (!congelada) {
        // The second rate of the latest day on or before the issue date.
        double primera = 0;
        QString funcion;
        RutinasSarvel::BuscoCotizacionFecha(emision.toString(QStringLiteral("yyyyMMdd")), primera,
                                            t.cotizacion, funcion);
    }
    // Covers both cases, frozen or looked up: with no rate, 1 keeps amounts unchanged on
    // conversion where 0 would wipe them out or divide by zero.
    if (t.cotizacion == 0)
        t.cotizacion = 1;
    return t;
}

// The totals take their quantity from here and not from CalculoTotal: 10 ordered and 12 received
// count as 0 units, the same limit the print applies to the units of its lines.
SesionFacturacion::LineaTotal LineaDe(const FilaOrden &fila)
{
    SesionFacturacion::LineaTotal l;
    // A fulfilled item still counts what it has pending; received over ordered counts nothing.
    l.unidades = std::max(0.0, Pendiente(fila));
    // Packages are passed on as the plain difference, without the limit at zero that units have.
    l.bultos = PendienteBultos(fila);
    l.precio = fila.precio;
    l.descuento = fila.descuento;
    return l;
}

} // namespace OrdenesCompra
