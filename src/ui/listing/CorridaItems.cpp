/*
 * Turns the rows of an items listing into `FilaItems` values and looks up master names for it.
 * Columnas::De finds the column positions once per read, and Leo uses them for each row. Codigo
 * then sets the sign and the price-difference mark that AplicoSigno applies, so it has to come
 * between the two. NombresItems stands apart, with a cache of its own that lasts as long as the
 * object.
 */
#include "CorridaItems.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <utility>

namespace CorridaItemsFilas {

// The positions hold only for the recordset they were found in. Amount columns carry the currency
// as a suffix: "PRECIO" is read as "PRECIOME" when `moneda` is 2 and as "PRECIOML" otherwise. Thus
// plain "DESCART" is the description, while the suffixed one is a discount amount.
Columnas Columnas::De(const Recordset &rst, const PedidoItems &p, const QString &pais)
{
    const LineasListado::ColumnasLeidas de(rst);
    const char *const moneda = p.moneda == 2 ? "ME" : "ML";
    const auto v = [&de, moneda](const char *c) {
        return de(QByteArray(c).append(moneda).constData());
    };
    return Columnas{.numero = de("NROCOMP"),
                    .codigo = de("CODMOV"),
                    .cotizacion = de("COTIZACION"),
                    .fecha = de("FECEMISION"),
                    .letra = de("LETRA"),
                    .transporte = de("TRANSPORTECAB"),
                    .condicion = de("CONDVENTA"),
                    .actualiza = de("ACTUALIZA"),
                    .bonifica = de("BONIFICA"),
                    .pedido = de("NROPEDIDO"),
                    .usuario = de("USUA"),
                    .remito = de("NROREMITO"),
                    .referencia = de("NROREF"),
                    .articulo = de("ARTICULO"),
                    .descripcion = de("DESCART"),
                    .deposito = de("REGISTRO"),
                    .despacho = de("DESPACHO"),
                    .partida = de("PARTIDA"),
                    .descuento = de("DESCUENTO"),
                    .bultos = de("BULTOS"),
                    .unidades = de("UNIDADES"),
                    .precio = v("PRECIO"),
                    .bonificacion = v("BONIFIC"),
                    .descuentoImporte = v("DESCART"),
                    .total = v("TOTAL"),
                    .gravado = v("GRAVT1"),
                    .noGravado = v("NOGRAVT1"),
                    .iva = v("IVAT1"),
                    .otroImpuesto = v(pais == QLatin1String("Z") ? "PERCIVA" : "IVANOIT1"),
                    .internos = v("IMPINT")};
}

// The number is read first because the branch is its first four characters: with branch "0003",
// "000300001234" is kept and "000100001234" is left out. By then `f.numero` has already been
// overwritten, so a false result leaves `f` unfit for use.
bool Leo(const Recordset &rst, const Columnas &c, const PedidoItems &p, int decimalesPrecio,
         const QString &pais, FilaItems &f)
{
    const auto t = [&rst](int columna) { return rst.Fields(columna).toString(); };
    const auto n = [&rst](int columna) { return rst.Fields(columna).toDouble(); };
    f.numero = t(c.numero);
    if (!p.sucursal.isEmpty() && f.numero.left(4) != p.sucursal)
        return false;
    f.codigo = t(c.codigo);
    f.cotizacion = n(c.cotizacion);
    f.fecha = rst.Fields(c.fecha).toDate();
    f.letra = t(c.letra);
    f.transporte = t(c.transporte).trimmed();
    f.condicion = t(c.condicion).trimmed();
    f.actualiza = n(c.actualiza);
    f.bonifica = n(c.bonifica);
    f.pedido = RutinasDorsel::FormateoNumeroCorto(t(c.pedido), pais);
    f.usuario = t(c.usuario).left(8);
    f.remito = RutinasDorsel::FormateoNumeroCorto(t(c.remito), pais);
    f.referencia = t(c.referencia);
    f.articulo = t(c.articulo).trimmed();
    f.descripcion = t(c.descripcion).trimmed();
    f.deposito = t(c.deposito);
    f.despacho = t(c.despacho).trimmed();
    f.partida = t(c.partida).trimmed();
    f.descuento = n(c.descuento);
    f.bultos = n(c.bultos);
    f.unidades = n(c.unidades);
    // When not valued, price, amount and measures keep what `f` held before, which is zero in a
    // fresh `FilaItems`.
    if (p.valorizado) {
        f.precio = n(c.precio);
        // The net price spreads both discounts over the units: 10 units at 5 with discounts of 4
        // and 1 give (50 - 5) / 10 = 4.5. With no units the stored price stays, as there is
        // nothing to divide by.
        if (f.unidades != 0)
            f.precio = RutinasGenerales::RedondeoDecimales(
                (f.unidades * f.precio - n(c.bonificacion) - n(c.descuentoImporte)) / f.unidades,
                qint16(decimalesPrecio));
        f.importe = n(c.total);
        // The order of the values is fixed, since the summary takes them by position. The first
        // two, packages and units, wait at zero for AplicoSigno.
        f.resumen = {0,
                     0,
                     f.importe,
                     n(c.gravado),
                     n(c.noGravado),
                     n(c.iva),
                     n(c.otroImpuesto),
                     n(c.internos)};
    }
    return true;
}

double EnMoneda(const Recordset &rst, const PedidoItems &p, const char *columna)
{
    return rst
        .Fields(QLatin1String(columna) +
                (p.moneda == 2 ? QStringLiteral("ME") : QStringLiteral("ML")))
        .toDouble();
}

// Works by fixed positions counted from 0: the kind at 15 and 16, the price-difference mark at 38,
// the sign at 59. Text too short for a position gives an empty piece there, so no mark and a
// positive sign.
void Codigo(const QString &funcion, FilaItems &f)
{
    using RutinasPemrin::CompletoEspacios;
    f.descripcionCodigo = CompletoEspacios(funcion, 15);
    f.tipo = funcion.isEmpty() ? QStringLiteral("XX") : CompletoEspacios(funcion.mid(15, 2), 2);
    f.diferenciaPrecio = funcion.mid(38, 1) == QLatin1String("S");
    f.signo = funcion.mid(59, 1) == QLatin1String("-") ? -1.0 : 1.0;
}

// The measures are copied after the emptying and before the sign: 5 units for 100 with sign -1
// leave 5 and 100 in the summary, but -5 and -100 in the row. A price difference keeps its amount.
// Call it once per row, as a second call would turn the sign back.
void AplicoSigno(FilaItems &f)
{
    if (f.diferenciaPrecio)
        f.bultos = f.unidades = 0;
    f.resumen[0] = f.bultos;
    f.resumen[1] = f.unidades;
    f.bultos *= f.signo;
    f.unidades *= f.signo;
    f.importe *= f.signo;
}

// "AB" to a width of 5 gives "ABzzz", so that the bound takes in the longer codes that begin with
// "AB"; an empty bound becomes all "z". Text already as long as the width is not cut.
QString Relleno(const QString &texto, int ancho)
{
    const QString t = texto.trimmed();
    return t.size() >= ancho ? t : t + QString(ancho - t.size(), QLatin1Char('z'));
}

void NormalizoArticulos(PedidoItems &p)
{
    // The article structure is read before `LongitudNiveles` serves as the width below.
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    p.desdeArticulo = p.desdeArticulo.trimmed();
    p.hastaArticulo = Relleno(p.hastaArticulo, LongitudNiveles);
}

} // namespace CorridaItemsFilas

NombresItems::NombresItems(const char *sentencia, const char *columna, QString faltante,
                           bool recorto)
    : m_sentencia(QLatin1String(sentencia)), m_columna(QLatin1String(columna)),
      m_faltante(std::move(faltante)), m_recorto(recorto)
{
}

QString NombresItems::Nombre(const QString &codigo)
{
    // A missing code is remembered too, with `m_faltante`, so it costs one query like the others;
    // a master added or renamed later is not noticed by this object. The key is the code exactly
    // as given, blanks included.
    if (const auto leido = m_leidos.constFind(codigo); leido != m_leidos.cend())
        return *leido;
    Recordset rst;
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(rst, m_sentencia, {codigo}, cn.TipoDeCursor, cn.UbicacionCursor,
                                    cn);
    // Stands only when there is no row: a row whose name is empty gives an empty name.
    QString nombre = m_faltante;
    if (!rst.Eof()) {
        nombre = rst.Texto(m_columna);
        if (m_recorto)
            nombre = nombre.trimmed();
    }
    m_leidos.insert(codigo, nombre);
    return nombre;
}
