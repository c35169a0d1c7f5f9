#include "ListadoItemsRecibidos.h"

#include "Conexiones.h"
#include "CorridaItems.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "ResumenPorCodigo.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QHash>
#include <QVariantList>

#include <array>
#include <optional>
#include <vector>

namespace ListadoItemsRecibidos {

namespace {

using namespace LineasListado;
using RutinasPemrin::CompletoEspacios;

const QString kRaya(131, QLatin1Char('-'));
constexpr int kSumas = ResumenPorCodigo::kSumas;

bool es(const QString &valor, const char *texto)
{
    return valor == QLatin1String(texto);
}

// One received item with its voucher's values, as listed.
struct Fila
{
    QDate fecha;
    QString codigo, numero, letra, proveedor, nombreProveedor, compProveedor, transporte,
        nombreTransporte, condicion, nombreCondicion, pedido, usuario, remito, referencia, item,
        articulo, descripcion, deposito, despacho, partida;
    double actualiza = 0, bonifica = 0, cotizacion = 0, descuento = 0;
    double bultos = 0, unidades = 0;
    // Valued, in the listing's currency.
    double precio = 0, total = 0;
    std::array<double, kSumas> resumen{};
    // Of its voucher code.
    QString descripcionCodigo, tipo;
    bool diferenciaPrecio = false;
    double signo = 1;
};

struct Suma
{
    double bultos = 0, unidades = 0, importe = 0;
};

class Corrida final : public CorridaItems<Corrida, Fila, Suma>
{
public:
    Corrida(RegistroListado &r, const Pedido &p);

private:
    friend class CorridaItems<Corrida, Fila, Suma>;
    static constexpr bool kSoloCodigosConImporte = false;

    bool porArticulo() const { return PorArticulo(); }
    QString sentencia(QVariantList &valores) const;
    std::optional<Fila> leoFila(const Recordset &rst);
    QString claveGrupo(const Fila &f) const;
    QString textoGrupo(const Fila &f) const;
    void sumo(const Fila &f);

    void encabezado(bool primera);
    bool escribo(const QString &linea) { return Escribo(linea); }
    QString cifras(const Suma &s) const;
    bool total(const QString &texto, Suma &s);

    bool lineaComprobante(const Fila &f);
    bool lineaItem(const Fila &f);

    const Pedido &m_p;
    const int m_dPrecio;
    const QString m_pais;
    bool m_titulos = true;

    NombreTablas m_codigos{QStringLiteral("SI121")};
    NombreTablas m_transportes{QStringLiteral("SI071")};
    NombreTablas m_condiciones{QStringLiteral("SI081")};
    QHash<QString, QString> m_proveedores;
    QHash<QString, QString> m_articulos;
};

Corrida::Corrida(RegistroListado &r, const Pedido &p)
    : CorridaItems(r, QStringLiteral("Listado de Items Recibidos por ") + TextoOrden(p.orden),
                   p.orden, p.nivel, p.resumen, DatosGenerales.DecimalCantidades,
                   p.moneda == 2 ? 2 : DatosGenerales.DecimalImporte),
      m_p(p),
      m_dPrecio(p.moneda == 2 ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios),
      m_pais(DatosGenerales.PAIS.trimmed())
{
    CeldasListado.assign(29, CeldaListado());
}

// --- Statement and values ----------------------------------------------------------------------

QString Corrida::sentencia(QVariantList &valores) const
{
    const QString grupo = es(m_p.orden, "2")   ? QStringLiteral("ITCABEZA.CLIENTE")
                          : es(m_p.orden, "3") ? QStringLiteral("ITITEMS.ARTICULO")
                          : es(m_p.orden, "5") ? QStringLiteral("ITCABEZA.TRANSPORTE")
                                               : QString();
    return QStringLiteral("SELECT ITCABEZA.CLIENTE AS PROVEEDOR,ITCABEZA.TRANSPORTE AS "
                          "TRANSPORTECAB,ITCABEZA.NROCOMPROV,ITCABEZA.CONDVENTA,"
                          "ITCABEZA.ACTUALIZA,ITCABEZA.BONIFICA,ITCABEZA.COTIZACION,"
                          "ITCABEZA.NROPEDIDO,ITCABEZA.USUARIO AS USUA,ITCABEZA.MONEDAORIG,"
                          "ITCABEZA.NROREMITO,ITCABEZA.NROREF,ITITEMS.*") +
           DesdeDonde(m_p,
                      {{"ITCABEZA.CLIENTE", m_p.desdeProveedor, m_p.hastaProveedor},
                       {"ITCABEZA.TRANSPORTE", m_p.desdeTransporte, m_p.hastaTransporte},
                       {"ITITEMS.ARTICULO", m_p.desdeArticulo, m_p.hastaArticulo}},
                      valores) +
           QStringLiteral(" AND ITCABEZA.CLIENTE IS NOT NULL") + OrdenadoPor(grupo);
}

std::optional<Fila> Corrida::leoFila(const Recordset &rst)
{
    const auto t = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
    const auto n = [&rst](const QString &c) { return rst.Fields(c).toDouble(); };
    Fila f;
    f.numero = t("NROCOMP");
    // A branch chosen lists only its own vouchers.
    if (!m_p.sucursal.isEmpty() && f.numero.left(4) != m_p.sucursal)
        return std::nullopt;
    f.cotizacion = n(QStringLiteral("COTIZACION"));
    const bool extranjera = es(t("MONEDAORIG"), "E");
    // A voucher without a rate cannot be taken to the other currency.
    if (f.cotizacion == 0 && extranjera != (m_p.moneda == 2))
        return std::nullopt;
    f.fecha = rst.Fields(QStringLiteral("FECEMISION")).toDate();
    f.codigo = t("CODMOV");
    f.letra = t("LETRA");
    f.proveedor = t("PROVEEDOR").trimmed();
    f.compProveedor = RutinasDorsel::FormateoNumeroCorto(t("NROCOMPROV"), m_pais);
    f.transporte = t("TRANSPORTECAB").trimmed();
    f.condicion = t("CONDVENTA").trimmed();
    f.actualiza = n(QStringLiteral("ACTUALIZA"));
    f.bonifica = n(QStringLiteral("BONIFICA"));
    f.pedido = RutinasDorsel::FormateoNumeroCorto(t("NROPEDIDO"), m_pais);
    f.usuario = t("USUA").left(8);
    f.remito = RutinasDorsel::FormateoNumeroCorto(t("NROREMITO"), m_pais);
    f.referencia = t("NROREF");
    f.item = t("ITEM");
    f.articulo = t("ARTICULO").trimmed();
    f.descripcion = t("DESCART").trimmed();
    f.deposito = t("REGISTRO");
    f.despacho = t("DESPACHO").trimmed();
    f.partida = t("PARTIDA").trimmed();
    f.descuento = n(QStringLiteral("DESCUENTO"));
    f.bultos = n(QStringLiteral("BULTOS"));
    f.unidades = n(QStringLiteral("UNIDADES"));
    if (m_p.valorizado) {
        const QString m = m_p.moneda == 2 ? QStringLiteral("ME") : QStringLiteral("ML");
        const auto v = [&n, &m](const char *c) { return n(QLatin1String(c) + m); };
        f.precio = v("PRECIO");
        if (f.unidades != 0)
            f.precio = RutinasGenerales::RedondeoDecimales(
                (f.unidades * f.precio - v("BONIFIC") - v("DESCART")) / f.unidades,
                qint16(m_dPrecio));
        f.total = v("TOTAL");
        f.resumen = {0,
                     0,
                     f.total,
                     v("GRAVT1"),
                     v("NOGRAVT1"),
                     v("IVAT1"),
                     m_pais == QLatin1String("Z") ? v("PERCIVA") : v("IVANOIT1"),
                     v("IMPINT")};
    }
    const QString &codigo = m_codigos.Funcion(f.codigo);
    f.descripcionCodigo = CompletoEspacios(codigo, 15);
    f.tipo = codigo.isEmpty() ? QStringLiteral("XX") : CompletoEspacios(codigo.mid(15, 2), 2);
    f.diferenciaPrecio = codigo.mid(38, 1) == QLatin1String("S");
    f.signo = codigo.mid(59, 1) == QLatin1String("-") ? -1.0 : 1.0;
    f.precio *= f.signo;
    // A price difference moves no goods.
    if (f.diferenciaPrecio)
        f.bultos = f.unidades = 0;
    f.resumen[0] = f.bultos;
    f.resumen[1] = f.unidades;

    if (const auto leido = m_proveedores.constFind(f.proveedor); leido != m_proveedores.cend()) {
        f.nombreProveedor = *leido;
    } else {
        Recordset p;
        clsConexion &cn = Gestion();
        RutinasBaseDatos::AbroRecordset(
            p, QStringLiteral("SELECT RAZONSOC FROM PROVEEDO WHERE NUMERO = ?"), {f.proveedor},
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        f.nombreProveedor = CompletoEspacios(p.Eof() ? QStringLiteral("** Proveedor Inexistente **")
                                                     : p.Texto(QStringLiteral("RAZONSOC")),
                                             30);
        m_proveedores.insert(f.proveedor, f.nombreProveedor);
    }
    f.nombreCondicion = m_condiciones.Nombre(f.condicion, 30, QString(30, QLatin1Char(' ')));
    f.nombreTransporte = m_transportes.Nombre(f.transporte, 30, QString(30, QLatin1Char(' ')));
    if (const auto leido = m_articulos.constFind(f.articulo); leido != m_articulos.cend()) {
        if (f.descripcion.isEmpty())
            f.descripcion = *leido;
    } else {
        Recordset a;
        clsConexion &cn = Gestion();
        RutinasBaseDatos::AbroRecordset(
            a, QStringLiteral("SELECT DESCRIP FROM ARTICULO WHERE NUMERO = ?"), {f.articulo},
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        const QString descripcion = a.Eof() ? QStringLiteral("**** ARTICULO INEXISTENTE ****")
                                            : a.Texto(QStringLiteral("DESCRIP")).trimmed();
        m_articulos.insert(f.articulo, descripcion);
        if (f.descripcion.isEmpty())
            f.descripcion = descripcion;
    }
    return f;
}

QString Corrida::claveGrupo(const Fila &f) const
{
    return es(m_p.orden, "2")   ? f.proveedor
           : es(m_p.orden, "3") ? f.articulo
           : es(m_p.orden, "5") ? f.transporte
                                : QString();
}

void Corrida::sumo(const Fila &f)
{
    for (Suma *s : SumasDeNivel()) {
        s->bultos += f.bultos * f.signo;
        s->unidades += f.unidades * f.signo;
        s->importe =
            RutinasGenerales::RedondeoDecimales(s->importe + f.total * f.signo, qint16(m_dImporte));
    }
}

// --- Lines ---------------------------------------------------------------------------------------

void Corrida::encabezado(bool primera)
{
    if (primera) {
        escribo(QStringLiteral("Periodo               : ") + FormatoFecha::Texto(m_p.desde) +
                QStringLiteral(" - ") + FormatoFecha::Texto(m_p.hasta));
        escribo(QStringLiteral("Desde-Hasta Proveedor : ") + m_p.desdeProveedor +
                QStringLiteral(" - ") + m_p.hastaProveedor);
        escribo(QStringLiteral("Desde-Hasta Articulo  : ") + m_p.desdeArticulo +
                QStringLiteral(" - ") + m_p.hastaArticulo);
        escribo(QStringLiteral("Desde-Hasta Transporte: ") + m_p.desdeTransporte +
                QStringLiteral(" - ") + m_p.hastaTransporte);
        if (!EnResumen())
            escribo(QStringLiteral("Usuario               : ") + m_p.usuario);
    }
    escribo(kRaya);
    VacioCeldas();
    if (EnResumen()) {
        ResumenPorCodigo::Encabezado(primera, m_pais,
                                     [this](const QString &l) { return escribo(l); });
        escribo(kRaya);
        return;
    }
    if (std::exchange(m_titulos, false)) {
        int n = 1;
        for (const char *t : {"Fecha Emision",   "Codigo Recepcion", "Descripcion",
                              "Comprobante",     "Proveedor",        "Razon Social",
                              "% Actualizacion", "% Bonificacion",   "Cond.Venta",
                              "Descripcion",     "Transporte",       "Descripcion",
                              "Cambio",          "Usuario",          "Remito",
                              "Orden Compra",    "Nro.Referencia",   "Comprobante Proveedor",
                              "Despacho",        "Partida",          "Articulo",
                              "Descripcion",     "Bultos",           "Cantidad",
                              "Importe",         "Precio Compra",    "% Descuento",
                              "Deposito"})
            Celda(n++, QString::fromUtf8(t));
    }
    const QString cola = QStringLiteral("Bultos     Cantidad       Importe  Precio Compra");
    if (porArticulo()) {
        escribo(QStringLiteral("Fecha Emi. CR Comprobante   Provdor Razon Social              "
                               "                     ") +
                cola);
    } else {
        escribo(QStringLiteral("Fecha Emi. CR Comprobante   Provdor Razon Social              "
                               "               % Act. % Bonif CV       Cambio  Usuario  Remito"));
        escribo(QStringLiteral(" Articulo  Descripcion                                         "
                               "                    ") +
                cola);
    }
    escribo(kRaya);
}

QString Corrida::cifras(const Suma &s) const
{
    return Cifra(m_dCantidad, s.bultos, 10) + Cifra(m_dCantidad, s.unidades, 13) +
           (m_p.valorizado ? Cifra(m_dImporte, s.importe, 14) : QString(14, QLatin1Char(' ')));
}

bool Corrida::total(const QString &texto, Suma &s)
{
    const Suma suma = std::exchange(s, Suma{});
    Celda(1, Textual(texto.trimmed()));
    Celda(23, Numerica(suma.bultos, m_dCantidad));
    Celda(24, Numerica(suma.unidades, m_dCantidad));
    if (m_p.valorizado)
        Celda(25, Numerica(suma.importe, m_dImporte));
    return escribo(CompletoEspacios(texto, 79) + cifras(suma));
}

QString Corrida::textoGrupo(const Fila &f) const
{
    return es(m_p.orden, "2") ? f.proveedor + QLatin1Char(' ') + f.nombreProveedor.trimmed()
           : porArticulo()    ? f.articulo + QLatin1Char(' ') + f.descripcion
                              : f.transporte + QLatin1Char(' ') + f.nombreTransporte.trimmed();
}

bool Corrida::lineaComprobante(const Fila &f)
{
    return escribo(FormatoFecha::Texto(f.fecha) + QLatin1Char(' ') + CompletoEspacios(f.codigo, 2) +
                   QLatin1Char(' ') + RutinasDorsel::FormateoNumeroCorto(f.numero, m_pais) +
                   QLatin1Char(' ') + CompletoEspacios(f.proveedor, 8) +
                   CompletoEspacios(f.nombreProveedor.trimmed(), 39) + QStringLiteral("  ") +
                   Cifra(2, f.actualiza, 6) + QStringLiteral("  ") + Cifra(2, f.bonifica, 6) +
                   QLatin1Char(' ') + CompletoEspacios(f.condicion, 2) + QStringLiteral("   ") +
                   Cifra(4, f.cotizacion, 10) + QStringLiteral("  ") +
                   CompletoEspacios(f.usuario, 8) + QLatin1Char(' ') + f.remito);
}

bool Corrida::lineaItem(const Fila &f)
{
    const QString numero = RutinasDorsel::FormateoNumeroCorto(f.numero, m_pais);
    Celda(1, Fechada(f.fecha));
    int n = 2;
    for (const QString &t : {f.codigo, f.descripcionCodigo.trimmed(), numero, f.proveedor,
                             f.nombreProveedor.trimmed()})
        Celda(n++, Textual(t));
    Celda(7, Numerica(f.actualiza, 2));
    Celda(8, Numerica(f.bonifica, 2));
    n = 9;
    for (const QString &t :
         {f.condicion, f.nombreCondicion.trimmed(), f.transporte, f.nombreTransporte.trimmed()})
        Celda(n++, Textual(t));
    Celda(13, Numerica(f.cotizacion, 4));
    n = 14;
    for (const QString &t : {f.usuario.trimmed(), f.remito, f.pedido, f.referencia.trimmed(),
                             f.compProveedor, f.despacho, f.partida, f.articulo, f.descripcion})
        Celda(n++, Textual(t));
    Celda(23, Numerica(f.bultos * f.signo, m_dCantidad));
    Celda(24, Numerica(f.unidades * f.signo, m_dCantidad));
    if (m_p.valorizado) {
        Celda(25, Numerica(f.total * f.signo, m_dImporte));
        Celda(26, Numerica(f.precio, m_dPrecio));
    }
    Celda(27, Numerica(f.descuento, 2));
    Celda(28, Textual(f.deposito));
    const QString inicio =
        porArticulo()
            ? QString(FormatoFecha::Texto(f.fecha) + QLatin1Char(' ') +
                      CompletoEspacios(f.codigo, 2) + QLatin1Char(' ') + numero + QLatin1Char(' ') +
                      CompletoEspacios(f.proveedor, 8) + f.nombreProveedor)
            : QString(QLatin1Char(' ') + f.articulo + QLatin1Char(' ') + f.descripcion);
    return escribo(CompletoEspacios(inicio, 79) +
                   cifras({f.bultos * f.signo, f.unidades * f.signo, f.total * f.signo}) +
                   (m_p.valorizado ? Cifra(m_dPrecio, f.precio, 14) : QString()));
}

} // namespace

const QStringList &Ordenes()
{
    static const QStringList ordenes{
        QStringLiteral("1;Por Fecha"), QStringLiteral("2;Por Proveedor"),
        QStringLiteral("3;Por Artículo"), QStringLiteral("5;Por Transporte")};
    return ordenes;
}

QString TextoOrden(const QString &orden)
{
    return LineasListado::TextoDeCodigo(Ordenes(), orden);
}

void Normalizo(Pedido &p)
{
    const auto relleno = [](const QString &texto, int ancho) {
        const QString t = texto.trimmed();
        return t.size() >= ancho ? t : t + QString(ancho - t.size(), QLatin1Char('z'));
    };
    p.desdeProveedor = p.desdeProveedor.trimmed();
    p.hastaProveedor = relleno(p.hastaProveedor, 7);
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    p.desdeArticulo = p.desdeArticulo.trimmed();
    p.hastaArticulo = relleno(p.hastaArticulo, LongitudNiveles);
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Corrida corrida(r, p);
    return PaginasListado::Termino(r, corrida.Bien(corrida.corro(cancelo)));
}

} // namespace ListadoItemsRecibidos
