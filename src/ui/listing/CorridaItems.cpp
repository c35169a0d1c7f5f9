#include "CorridaItems.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <utility>

namespace CorridaItemsFilas {

bool Leo(const Recordset &rst, const PedidoItems &p, int decimalesPrecio, const QString &pais,
         FilaItems &f)
{
    const auto t = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
    const auto n = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDouble(); };
    f.numero = t("NROCOMP");
    if (!p.sucursal.isEmpty() && f.numero.left(4) != p.sucursal)
        return false;
    f.codigo = t("CODMOV");
    f.cotizacion = n("COTIZACION");
    f.fecha = rst.Fields(QStringLiteral("FECEMISION")).toDate();
    f.letra = t("LETRA");
    f.transporte = t("TRANSPORTECAB").trimmed();
    f.condicion = t("CONDVENTA").trimmed();
    f.actualiza = n("ACTUALIZA");
    f.bonifica = n("BONIFICA");
    f.pedido = RutinasDorsel::FormateoNumeroCorto(t("NROPEDIDO"), pais);
    f.usuario = t("USUA").left(8);
    f.remito = RutinasDorsel::FormateoNumeroCorto(t("NROREMITO"), pais);
    f.referencia = t("NROREF");
    f.articulo = t("ARTICULO").trimmed();
    f.descripcion = t("DESCART").trimmed();
    f.deposito = t("REGISTRO");
    f.despacho = t("DESPACHO").trimmed();
    f.partida = t("PARTIDA").trimmed();
    f.descuento = n("DESCUENTO");
    f.bultos = n("BULTOS");
    f.unidades = n("UNIDADES");
    if (p.valorizado) {
        const auto v = [&rst, &p](const char *c) { return EnMoneda(rst, p, c); };
        f.precio = v("PRECIO");
        if (f.unidades != 0)
            f.precio = RutinasGenerales::RedondeoDecimales(
                (f.unidades * f.precio - v("BONIFIC") - v("DESCART")) / f.unidades,
                qint16(decimalesPrecio));
        f.importe = v("TOTAL");
        f.resumen = {0,
                     0,
                     f.importe,
                     v("GRAVT1"),
                     v("NOGRAVT1"),
                     v("IVAT1"),
                     pais == QLatin1String("Z") ? v("PERCIVA") : v("IVANOIT1"),
                     v("IMPINT")};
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

void Codigo(const QString &funcion, FilaItems &f)
{
    using RutinasPemrin::CompletoEspacios;
    f.descripcionCodigo = CompletoEspacios(funcion, 15);
    f.tipo = funcion.isEmpty() ? QStringLiteral("XX") : CompletoEspacios(funcion.mid(15, 2), 2);
    f.diferenciaPrecio = funcion.mid(38, 1) == QLatin1String("S");
    f.signo = funcion.mid(59, 1) == QLatin1String("-") ? -1.0 : 1.0;
}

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

QString Relleno(const QString &texto, int ancho)
{
    const QString t = texto.trimmed();
    return t.size() >= ancho ? t : t + QString(ancho - t.size(), QLatin1Char('z'));
}

void NormalizoArticulos(PedidoItems &p)
{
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
    if (const auto leido = m_leidos.constFind(codigo); leido != m_leidos.cend())
        return *leido;
    Recordset rst;
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(rst, m_sentencia, {codigo}, cn.TipoDeCursor, cn.UbicacionCursor,
                                    cn);
    QString nombre = m_faltante;
    if (!rst.Eof()) {
        nombre = rst.Texto(m_columna);
        if (m_recorto)
            nombre = nombre.trimmed();
    }
    m_leidos.insert(codigo, nombre);
    return nombre;
}
