#include "RutinasSarvelStock.h"

#include "ClsArticulo.h"
#include "ClsDespacho.h"
#include "ClsItitems.h"
#include "ClsStock.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "clsConexion.h"

namespace RutinasSarvel {

QString HastaConZetas(const QString &hasta, int largo)
{
    return QString(hasta.trimmed() + QString(largo, QLatin1Char('z'))).left(largo);
}

QString HastaArticulo(const QString &hasta)
{
    LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    return HastaConZetas(hasta, LongitudNiveles > 0 ? LongitudNiveles : 20);
}

namespace {

using RutinasGenerales::RedondeoDecimales;

struct Moneda
{
    double ml = 0;
    double me = 0;
};

// The item's net, less its VAT in country "Z" (whose costs carry no VAT) and, for the last
// purchase only, with it in country "B".
Moneda neto(const ClsItitems &item, bool conIvaBolivia)
{
    // Columns reached by their accessors, not by name: this runs once per posted item.
    const Moneda gravado{item.GRAVT1ML(), item.GRAVT1ME()};
    const Moneda noGravado{item.NOGRAVT1ML(), item.NOGRAVT1ME()};
    const Moneda iva{item.IVAT1ML(), item.IVAT1ME()};
    Moneda n{gravado.ml + noGravado.ml, gravado.me + noGravado.me};
    if (DatosGenerales.PAIS == QLatin1String("Z")) {
        n.ml -= iva.ml;
        n.me -= iva.me;
    } else if (conIvaBolivia && DatosGenerales.PAIS == QLatin1String("B")) {
        n.ml += iva.ml;
        n.me += iva.me;
    }
    return n;
}

// The average cost after the movement, from the stock of every deposit, dispatch and lot.
Moneda costoPromedio(const QString &opcion, const ClsArticulo &articulo, const ClsItitems &item)
{
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    const double total =
        RutinasDorsel::SumoUnidadesStock(articulo.NUMERO(), *item.ConexionActiva());
    // A posting has already added the item to the stock, a reversal not yet taken it out; the
    // item's units count as entering either way.
    const bool posteo = opcion == QLatin1String("A");
    const double antes = posteo ? total - item.UNIDADES() : total;
    const double despues = posteo ? total : total - item.UNIDADES();
    const Moneda valorAntes{RutinasGenerales::RedondeoImportes(antes * articulo.PPPML(), dec),
                            RutinasGenerales::RedondeoDosDecimales(antes * articulo.PPPME())};
    const Moneda movimiento = neto(item, false);
    const double signo = posteo ? 1 : -1;
    const Moneda valorDespues{
        RutinasGenerales::RedondeoImportes(valorAntes.ml + signo * movimiento.ml, dec),
        RutinasGenerales::RedondeoDosDecimales(valorAntes.me + signo * movimiento.me)};
    Moneda costo;
    if (despues < 0 || valorDespues.ml < 0 || valorDespues.me < 0) {
        if (item.UNIDADES() != 0)
            costo = {movimiento.ml / item.UNIDADES(), movimiento.me / item.UNIDADES()};
    } else if (despues != 0) {
        costo = {valorDespues.ml / despues, valorDespues.me / despues};
    }
    return {RedondeoDecimales(costo.ml, dec.DecimalPrecios),
            RedondeoDecimales(costo.me, dec.DecimalPreciosME)};
}

void ultimaCompra(ClsArticulo &articulo, const ClsItitems &item)
{
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    const Moneda base = neto(item, true);
    const double unidades = item.UNIDADES();
    Moneda precio;
    const QString forma = DatosGenerales.PrecioUltCpra;
    if (forma == QLatin1String("C") || forma == QLatin1String("I")) {
        const Moneda internos =
            forma == QLatin1String("I") ? Moneda{item.IMPINTML(), item.IMPINTME()} : Moneda{};
        if (unidades != 0 && (base.ml != 0 || base.me != 0))
            precio = {(base.ml + internos.ml) / unidades, (base.me + internos.me) / unidades};
    } else {
        precio = {item.PRECIOML(), item.PRECIOME()};
    }
    articulo.setFECULTCPA(item.FECEMISION());
    articulo.setCANTULTCPA(unidades);
    articulo.setPRULTCPAML(RedondeoDecimales(precio.ml, dec.DecimalPrecios));
    articulo.setPRULTCPAME(RedondeoDecimales(precio.me, dec.DecimalPreciosME));
    if (articulo.INTERNOFIJO() == QLatin1String("S") && unidades != 0) {
        const double interno = RedondeoDecimales(item.IMPINTML() / unidades, dec.DecimalPrecios);
        if (interno > 0)
            articulo.setINTERNOVALOR(interno);
    }
}

QDate fechaDiaPrimero(const QString &texto)
{
    return RutinasGenerales::ConviertoFecha(texto, QStringLiteral("D"));
}

bool registroDespacho(const DatosDespacho &datos, const ClsArticulo &articulo,
                      const ClsItitems &item)
{
    ClsDespacho despacho;
    despacho.setConexionActiva(*item.ConexionActiva());
    if (despacho.Existe(item.ARTICULO().trimmed(), item.DESPACHO(), item.PARTIDA()))
        return true;
    despacho.Limpiar();
    despacho.setClave(item.ARTICULO(), item.DESPACHO(), item.PARTIDA());
    const auto pongo = [&despacho](const char *columna, const QVariant &v) {
        despacho.setPropiedad(QString::fromLatin1(columna), v);
    };
    pongo("ORIGEN", datos.origen.trimmed().isEmpty() ? articulo.ORIGEN() : datos.origen);
    pongo("ADUANA", datos.aduana);
    pongo("PROVEEDOR", datos.proveedor);
    pongo("RAZSOCPROV", datos.razonSocial);
    pongo("COMENTRADA", item.NROCOMP());
    pongo("FECENTRADA", item.FECEMISION());
    pongo("FECHAVTO", fechaDiaPrimero(datos.vencimiento));
    pongo("EMBARQUE", datos.embarque);
    pongo("FECHADESP", datos.fechaDespacho.trimmed().isEmpty()
                           ? item.FECEMISION()
                           : fechaDiaPrimero(datos.fechaDespacho));
    const QString anio = !datos.anioDespacho.trimmed().isEmpty() ? datos.anioDespacho.trimmed()
                         : !datos.fechaDespacho.trimmed().isEmpty()
                             ? datos.fechaDespacho.trimmed()
                             : item.FECEMISION().toString(QStringLiteral("yyyy"));
    pongo("ANIODESP", anio.right(4));
    return despacho.Grabar(QStringLiteral("I"));
}

} // namespace

bool ActualizoStockItem(const QString &opcion, const ClsItitems &item)
{
    ClsStock stock;
    stock.setConexionActiva(*item.ConexionActiva());
    return stock.ActualizarStock(opcion, item, DatosGenerales.DecimalCantidades);
}

bool ReviertoStockComprobante(const QString &condicion, const QVariantList &valores,
                              const QString &titulo)
{
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    if (RutinasBaseDatos::LeoEnGrabacion(rst,
                                         QStringLiteral("SELECT * FROM ITITEMS WHERE ") +
                                             condicion + QStringLiteral(" ORDER BY NROCOMP,ITEM"),
                                         valores, cn, titulo) < 0 ||
        cn.Fallo())
        return false;
    for (; !rst.Eof(); rst.MoveNext()) {
        ClsItitems item;
        item.setConexionActiva(cn);
        item.LeerDeRecordset(rst);
        if (!ActualizoStockItem(QStringLiteral("B"), item))
            return false;
    }
    return true;
}

bool BajaComprobanteStock(const QString &condicion, const QVariantList &valores, bool anulo,
                          bool historial)
{
    const auto ejecuto = [](const QString &sentencia, const QVariantList &v, const char *titulo) {
        return RutinasBaseDatos::EjecutoSentencia(sentencia, v, *ConexionGestion,
                                                  QString::fromUtf8(titulo));
    };
    const QDate hoy = QDate::currentDate();
    if (anulo)
        return ejecuto(QStringLiteral("UPDATE ITITEMS SET SIGNO=0, FECANULACION=? WHERE ") +
                           condicion,
                       QVariantList{hoy} + valores, "En Items") &&
               ejecuto(QStringLiteral("UPDATE ITCABEZA SET FECANULACION=? WHERE ") + condicion,
                       QVariantList{hoy} + valores, "En Cabeza de Items");
    return ejecuto(QStringLiteral("DELETE FROM ITITEMS WHERE ") + condicion, valores, "En Items") &&
           ejecuto(QStringLiteral("DELETE FROM ITCABEZA WHERE ") + condicion, valores,
                   "En Cabeza de Items") &&
           (!historial || ejecuto(QStringLiteral("DELETE FROM ITSERIE WHERE ") + condicion, valores,
                                  "En Historico Serie"));
}

void UltimaCompraDelItem(const ClsArticulo &articulo, ClsItitems &item)
{
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    item.setPUCML(RedondeoDecimales(articulo.PRULTCPAML(), dec.DecimalPrecios));
    item.setPUCME(RedondeoDecimales(articulo.PRULTCPAME(), dec.DecimalPreciosME));
}

bool ActualizoStockCostos(const QString &opcion, const QString &ultimaCompraSwitch,
                          const QString &costoPromedioSwitch, const DatosDespacho &despacho,
                          ClsArticulo &articulo, ClsItitems &item, bool leidoBloqueado)
{
    const bool posteo = opcion == QLatin1String("A");
    const bool recalculo =
        articulo.INVENTARIO() == QLatin1String("S") && costoPromedioSwitch == QLatin1String("S");
    // A reversal leaves the last purchase as it is: it may already be a later purchase's.
    const bool compra = posteo && ultimaCompraSwitch == QLatin1String("S");
    // The article is read again under its lock before the stock moves, so that postings and
    // reversals of it always take their locks in the same order.
    articulo.setConexionActiva(*item.ConexionActiva());
    if ((recalculo || compra) && !leidoBloqueado && !articulo.LeerBloqueando(articulo.NUMERO()))
        return false;

    if (posteo && !ActualizoStockItem(opcion, item))
        return false;
    Moneda nuevo;
    if (recalculo) {
        nuevo = costoPromedio(opcion, articulo, item);
        if (item.ConexionActiva()->Fallo())
            return false;
        articulo.setPPPML(nuevo.ml);
        articulo.setPPPME(nuevo.me);
    }
    if (compra)
        ultimaCompra(articulo, item);
    if (!articulo.Grabar(QStringLiteral("U")))
        return false;
    if (posteo && item.ES() == QLatin1String("E")) {
        UltimaCompraDelItem(articulo, item);
        if (costoPromedioSwitch == QLatin1String("S")) {
            item.setPPPML(nuevo.ml);
            item.setPPPME(nuevo.me);
        }
        if (!item.Grabar(QStringLiteral("U")))
            return false;
    }
    if (!posteo && !ActualizoStockItem(opcion, item))
        return false;
    if (articulo.DESPACHO() == QLatin1String("S") || articulo.PARTIDA() == QLatin1String("S"))
        return registroDespacho(despacho, articulo, item);
    return true;
}

} // namespace RutinasSarvel
