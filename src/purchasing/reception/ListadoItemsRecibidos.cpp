/*
 * Lists received items from a joined query, sorted and totalled by the order requested. The
 * CorridaItems base drives the run and calls back into the derived class for the statement, the
 * row reading, the group key and the lines. Item and total lines go out twice, as numbered cells
 * for the workbook outputs and as fixed width text for paper, so both layouts must change
 * together. The order code picks the sort column, the group key and the group text in separate
 * methods, which have to agree.
 */
#include "ListadoItemsRecibidos.h"

#include "CorridaItems.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "ResumenPorCodigo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QVariantList>

#include <optional>
#include <vector>

namespace ListadoItemsRecibidos {

namespace {

using namespace LineasListado;
using RutinasPemrin::CompletoEspacios;

bool es(const QString &valor, const char *texto)
{
    return valor == QLatin1String(texto);
}

// One received item with its voucher's values, as listed.
struct Fila : FilaItems
{
    QString proveedor, nombreProveedor, compProveedor, item;
};

// lineaItem builds this by position as {bultos, unidades, importe}, so the order of the members
// matters.
struct Suma
{
    double bultos = 0, unidades = 0, importe = 0;
};

class Corrida final : public CorridaItems<Corrida, Fila, Suma>
{
public:
    Corrida(RegistroListado &r, const Pedido &p);

private:
    // The base calls the private methods below on the derived type, with no virtual functions, and
    // needs this access to reach them.
    friend class CorridaItems<Corrida, Fila, Suma>;
    static constexpr bool kSoloCodigosConImporte = false;

    bool porArticulo() const { return PorArticulo(); }
    QString sentencia(QVariantList &valores) const;
    std::optional<Fila> leoFila(const Recordset &rst);
    QString claveGrupo(const Fila &f) const;
    QString textoGrupo(const Fila &f) const;
    void sumo(const Fila &f) { SumoItem(f); }

    std::vector<RangoEncabezado> rangos() const;
    QStringList titulos() const;
    void columnas();
    bool escribo(const QString &linea) { return Escribo(linea); }
    QString cifras(const Suma &s) const;
    bool total(const QString &texto, Suma &s);

    bool lineaComprobante(const Fila &f);
    bool lineaItem(const Fila &f);

    // A reference to the caller's request, which must stay alive for the whole run.
    const Pedido &m_p;

    // The supplier's name as stored, padded where it is read.
    NombresItems m_proveedores{"SELECT RAZONSOC FROM PROVEEDO WHERE NUMERO = ?", "RAZONSOC",
                               QStringLiteral("** Proveedor Inexistente **"), false};
};

Corrida::Corrida(RegistroListado &r, const Pedido &p)
    : CorridaItems(r, QStringLiteral("Listado de Items Recibidos por ") + TextoOrden(p.orden), p),
      m_p(p)
{
    // Cells are numbered from 1 to 28, one for each title. Slot 0 only makes the indexes match.
    CeldasListado.assign(29, CeldaListado());
}

// --- Statement and values ----------------------------------------------------------------------

QString Corrida::sentencia(QVariantList &valores) const
{
    // Must name the column that claveGrupo returns for the same order; otherwise the rows of one
    // group would come scattered and its total would be split. Order 1 has no group column.
    const QString grupo = es(m_p.orden, "2")   ? QStringLiteral("ITCABEZA.CLIENTE")
                          : es(m_p.orden, "3") ? QStringLiteral("ITITEMS.ARTICULO")
                          : es(m_p.orden, "5") ? QStringLiteral("ITCABEZA.TRANSPORTE")
                                               : QString();
    // The header's supplier, carrier and user take aliases, which keep them apart from columns
    // that ITITEMS.* may bring under the same names. The values of the conditions leave through
    // `valores`.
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
    Fila f;
    // A branch chosen lists only its own vouchers.
    if (!LeoItem(rst, f))
        return std::nullopt;
    // Currency 2 asks for foreign amounts. With no rate, a voucher in "E" is still listed in
    // currency 2 and a local one in any other, since neither needs converting; the two crossed
    // cases are dropped.
    const bool extranjera = es(t("MONEDAORIG"), "E");
    // A voucher without a rate cannot be taken to the other currency.
    if (f.cotizacion == 0 && extranjera != (m_p.moneda == 2))
        return std::nullopt;
    f.proveedor = t("PROVEEDOR").trimmed();
    f.compProveedor = RutinasDorsel::FormateoNumeroCorto(t("NROCOMPROV"), m_pais);
    f.item = t("ITEM");
    CodigoItem(f);
    // Signed in place, so it must run once per row: with a sign of -1 a price of 50 lists as -50,
    // and a second pass would turn it back.
    f.precio *= f.signo;
    CorridaItemsFilas::AplicoSigno(f);

    // Padded for the fixed width text. Wherever the name goes into a cell or a group text it is
    // trimmed again.
    f.nombreProveedor = CompletoEspacios(m_proveedores.Nombre(f.proveedor), 30);
    NombroItem(f);
    return f;
}

// In date order the key is empty for every row, so the group never changes.
QString Corrida::claveGrupo(const Fila &f) const
{
    return es(m_p.orden, "2")   ? f.proveedor
           : es(m_p.orden, "3") ? f.articulo
           : es(m_p.orden, "5") ? f.transporte
                                : QString();
}

// --- Lines ---------------------------------------------------------------------------------------

std::vector<Corrida::RangoEncabezado> Corrida::rangos() const
{
    return {{"Desde-Hasta Proveedor : ", m_p.desdeProveedor, m_p.hastaProveedor},
            {"Desde-Hasta Articulo  : ", m_p.desdeArticulo, m_p.hastaArticulo},
            {"Desde-Hasta Transporte: ", m_p.desdeTransporte, m_p.hastaTransporte}};
}

QStringList Corrida::titulos() const
{
    // The position here is the cell number: "Bultos" is the 23rd title and goes in Celda(23). A
    // new column has to be added here, in lineaItem, in the size given to CeldasListado, and in
    // total when it shifts the figures.
    return {"Fecha Emision",   "Codigo Recepcion", "Descripcion",
            "Comprobante",     "Proveedor",        "Razon Social",
            "% Actualizacion", "% Bonificacion",   "Cond.Venta",
            "Descripcion",     "Transporte",       "Descripcion",
            "Cambio",          "Usuario",          "Remito",
            "Orden Compra",    "Nro.Referencia",   "Comprobante Proveedor",
            "Despacho",        "Partida",          "Articulo",
            "Descripcion",     "Bultos",           "Cantidad",
            "Importe",         "Precio Compra",    "% Descuento",
            "Deposito"};
}

void Corrida::columnas()
{
    const QString cola = QStringLiteral("Bultos     Cantidad       Importe  Precio Compra");
    // By article, each item line carries its own voucher data, so one heading line is enough. The
    // other orders print a voucher line with its items below, hence two headings.
    if (porArticulo()) {
        escribo(QStringLiteral("Fecha Emi. CR Comprobante   Provdor Razon Social              "
                               "                     ") +
                cola);
        return;
    }
    escribo(QStringLiteral("Fecha Emi. CR Comprobante   Provdor Razon Social              "
                           "               % Act. % Bonif CV       Cambio  Usuario  Remito"));
    escribo(QStringLiteral(" Articulo  Descripcion                                         "
                           "                    ") +
            cola);
}

QString Corrida::cifras(const Suma &s) const
{
    // Widths of 10, 13 and 14 that follow 79 characters of text; the headings in columnas are
    // spaced for them. An unvalued listing prints 14 blanks to keep the line's length.
    return Cifra(m_dCantidad, s.bultos, 10) + Cifra(m_dCantidad, s.unidades, 13) +
           (m_p.valorizado ? Cifra(m_dImporte, s.importe, 14) : QString(14, QLatin1Char(' ')));
}

bool Corrida::total(const QString &texto, Suma &s)
{
    // Takes the sums and leaves zeros in one step, so the next group starts clean even if writing
    // fails. A second call would print zeros.
    const Suma suma = std::exchange(s, Suma{});
    Celda(1, Textual(texto.trimmed()));
    // The same cell numbers as in lineaItem, so the totals fall under their columns.
    Celda(23, Numerica(suma.bultos, m_dCantidad));
    Celda(24, Numerica(suma.unidades, m_dCantidad));
    if (m_p.valorizado)
        Celda(25, Numerica(suma.importe, m_dImporte));
    return escribo(CompletoEspacios(texto, 79) + cifras(suma));
}

QString Corrida::textoGrupo(const Fila &f) const
{
    // The last branch takes every order other than 2 and 3, date included, so this text only makes
    // sense when there is a group key.
    return es(m_p.orden, "2") ? f.proveedor + QLatin1Char(' ') + f.nombreProveedor.trimmed()
           : porArticulo()    ? f.articulo + QLatin1Char(' ') + f.descripcion
                              : f.transporte + QLatin1Char(' ') + f.nombreTransporte.trimmed();
}

bool Corrida::lineaComprobante(const Fila &f)
{
    // Sets no cells: lineaItem repeats the voucher's data in the cells of each item, which lets
    // every workbook row stand by itself.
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
    // n runs through cells 2 to 6 here, then 9 to 12 and 14 to 22 below. The numeric cells between
    // them are set by hand, so inserting a text in a list shifts those after it.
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
    Celda(23, Numerica(f.bultos, m_dCantidad));
    Celda(24, Numerica(f.unidades, m_dCantidad));
    // Without values, cells 25 and 26 are not set, and the text line below leaves out the price.
    if (m_p.valorizado) {
        Celda(25, Numerica(f.importe, m_dImporte));
        Celda(26, Numerica(f.precio, m_dPrecio));
    }
    Celda(27, Numerica(f.descuento, 2));
    Celda(28, Textual(f.deposito));
    // By article the line starts with the voucher and supplier. In the other orders those are on
    // the voucher line, so it starts with the article.
    const QString inicio =
        porArticulo()
            ? QString(FormatoFecha::Texto(f.fecha) + QLatin1Char(' ') +
                      CompletoEspacios(f.codigo, 2) + QLatin1Char(' ') + numero + QLatin1Char(' ') +
                      CompletoEspacios(f.proveedor, 8) + f.nombreProveedor)
            : QString(QLatin1Char(' ') + f.articulo + QLatin1Char(' ') + f.descripcion);
    return escribo(CompletoEspacios(inicio, 79) + cifras({f.bultos, f.unidades, f.importe}) +
                   (m_p.valorizado ? Cifra(m_dPrecio, f.precio, 14) : QString()));
}

} // namespace

const QStringList &Ordenes()
{
    // The codes are the ones the run compares against, and they skip 4. They must not be
    // renumbered by position.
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
    p.desdeProveedor = p.desdeProveedor.trimmed();
    // Filling with "z" makes the bound inclusive by prefix: "12" becomes "12zzzzz", which also
    // takes in the longer codes that begin with 12.
    p.hastaProveedor = CorridaItemsFilas::Relleno(p.hastaProveedor, 7);
    CorridaItemsFilas::NormalizoArticulos(p);
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // The request is passed on as it stands, so the caller runs Normalizo first.
    return Corrida::Imprimo(r, p, cancelo);
}

} // namespace ListadoItemsRecibidos
