/*
 * Lists invoiced items by plugging one order's statement, row reader, sums and line layouts into
 * the shared run of CorridaItems. The base template calls back into Corrida: sentencia builds the
 * query, leoFila turns a record into a signed Fila or rejects it, sumo adds it to the levels'
 * sums, and lineaItem and total write the print line together with its cells. The order code in
 * the request steers the sorting, the group key, the group text and the headings, so these must
 * agree. The request is held by reference, and its bounds are expected to have been through
 * Normalizo first, since Imprimo does not do it.
 */
#include "ListadoItems.h"

#include "CorridaItems.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "ResumenPorCodigo.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QVariantList>

#include <optional>
#include <utility>
#include <vector>

namespace ListadoItems {

namespace {

using namespace LineasListado;
using RutinasGenerales::RedondeoDecimales;
using RutinasPemrin::CompletoEspacios;

// The 131 dashes match a full line: 51 characters of text and the 80 that cifras adds.
const QString kRaya(131, QLatin1Char('-'));

// An exact comparison: case and surrounding blanks count.
bool es(const QString &valor, const char *texto)
{
    return valor == QLatin1String(texto);
}

// One invoiced item with its voucher's values, as listed: quantities and amount signed by the
// code, the summary's measures as stored.
struct Fila : FilaItems
{
    QString cliente, nombreCliente, vendedor, nombreVendedor, lista, filler, certificacion;
    double precioLista = 0, diferencia = 0;
};

// The order of the fields matters, since lineaItem fills a Suma by position to print a single item
// through cifras.
struct Suma
{
    double bultos = 0, unidades = 0, importe = 0, diferencia = 0;
};

class Corrida final : public CorridaItems<Corrida, Fila, Suma>
{
public:
    Corrida(RegistroListado &r, const Pedido &p);

private:
    // The base template calls the private members below by name, so renaming one or changing its
    // signature breaks the run.
    friend class CorridaItems<Corrida, Fila, Suma>;
    // Not valued, the summary prints its kinds' totals alone.
    static constexpr bool kSoloCodigosConImporte = true;

    bool porArticulo() const { return PorArticulo(); }
    bool ragz() const { return es(DatosGenerales.NMOD, "RAGZ"); }
    bool doze() const { return es(DatosGenerales.NMOD, "DOZE"); }
    QString sentencia(QVariantList &valores) const;
    std::optional<Fila> leoFila(const Recordset &rst);
    QString claveGrupo(const Fila &f) const;
    QString textoGrupo(const Fila &f) const;
    void sumo(const Fila &f);

    std::vector<RangoEncabezado> rangos() const;
    QStringList titulos() const;
    void columnas();
    bool escribo(const QString &linea) { return Escribo(linea); }
    QString cifras(const Suma &s, const QString &precios) const;
    bool total(const QString &texto, Suma &s);

    bool lineaComprobante(const Fila &f);
    bool lineaItem(const Fila &f);

    // A reference, not a copy: the request must outlive the run.
    const Pedido &m_p;

    // The last argument is the name shown for a number that is not in the table, so an item of a
    // deleted customer can still be listed.
    NombresItems m_clientes{"SELECT RAZONSOC FROM CLIENTES WHERE NUMERO = ?", "RAZONSOC",
                            QStringLiteral("** Cliente Inexistente **")};
    NombresItems m_vendedores{"SELECT APEYNOM FROM VENDEDOR WHERE NUMERO = ?", "APEYNOM",
                              QStringLiteral("** VENDEDOR INEXISTENTE **")};
};

Corrida::Corrida(RegistroListado &r, const Pedido &p)
    : CorridaItems(r, QStringLiteral("Listado de Items por ") + TextoOrden(p.orden), p), m_p(p)
{
    // Gives indexes 0 to 33; the highest cell written is 33, the certification.
    CeldasListado.assign(34, CeldaListado());
}

// --- Statement and values ----------------------------------------------------------------------

QString Corrida::sentencia(QVariantList &valores) const
{
    // Date order leaves the group empty. The column picked here must be the one claveGrupo
    // returns, or the rows of one group would not come together.
    const QString grupo = es(m_p.orden, "2")   ? QStringLiteral("ITCABEZA.CLIENTE")
                          : es(m_p.orden, "3") ? QStringLiteral("ITITEMS.ARTICULO")
                          : es(m_p.orden, "4") ? QStringLiteral("ITCABEZA.VENDEDOR")
                          : es(m_p.orden, "5") ? QStringLiteral("ITCABEZA.TRANSPORTE")
                                               : QString();
    // The header's customer, seller, carrier and user are given aliases so that they cannot be
    // confused with columns of the same name brought in by ITITEMS.*. The range limits travel in
    // valores as bound values rather than in the text.
    return QStringLiteral("SELECT ITCABEZA.CLIENTE AS CLIENTECAB,ITCABEZA.VENDEDOR AS "
                          "VENDEDORCAB,ITCABEZA.TRANSPORTE AS TRANSPORTECAB,ITCABEZA.CONDVENTA,"
                          "ITCABEZA.ACTUALIZA,ITCABEZA.BONIFICA,ITCABEZA.COTIZACION,"
                          "ITCABEZA.NROPEDIDO,ITCABEZA.USUARIO AS USUA,ITCABEZA.MONEDAORIG,"
                          "ITCABEZA.NROREMITO,ITCABEZA.NROREF,ITCABEZA.COMENTARIO,ITITEMS.*") +
           DesdeDonde(m_p,
                      {{"ITCABEZA.CLIENTE", m_p.desdeCliente, m_p.hastaCliente},
                       {"ITCABEZA.VENDEDOR", m_p.desdeVendedor, m_p.hastaVendedor},
                       {"ITCABEZA.TRANSPORTE", m_p.desdeTransporte, m_p.hastaTransporte},
                       {"ITITEMS.ARTICULO", m_p.desdeArticulo, m_p.hastaArticulo}},
                      valores) +
           OrdenadoPor(grupo);
}

// Gives nothing for a record that is not to be listed. The order of the steps counts: the type is
// tested once CodigoItem has run, the difference is worked out before AplicoSigno, and the names
// come last, so rejected records cost no name lookups here.
std::optional<Fila> Corrida::leoFila(const Recordset &rst)
{
    const auto t = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
    Fila f;
    if (!LeoItem(rst, f))
        return std::nullopt;
    CodigoItem(f);
    if (!QStringList{"FC", "ND", "NC", "TQ", "FO"}.contains(f.tipo))
        return std::nullopt;
    // A voucher without a rate cannot be taken to the other currency.
    if (f.cotizacion == 0 && es(t("MONEDAORIG"), m_p.moneda == 2 ? "L" : "E"))
        return std::nullopt;
    f.cliente = t("CLIENTECAB").trimmed();
    f.vendedor = t("VENDEDORCAB").trimmed();
    if (doze())
        f.certificacion = RutinasGenerales::SegundaLinea(t("COMENTARIO"));
    // Unlike its neighbours, the filler read after this is kept untrimmed.
    f.lista = t("LISTAPRE").trimmed();
    f.filler = t("FILLER");
    // Otherwise the list price stays 0. For a price-difference item the difference below is then
    // its whole price by its units.
    if (m_p.valorizado && !f.diferenciaPrecio)
        f.precioLista = CorridaItemsFilas::EnMoneda(rst, m_p, "PRECVTA");
    f.precio *= f.signo;
    f.precioLista *= f.signo;
    // The difference carries the code's sign once, through the prices.
    f.diferencia = RedondeoDecimales(
        f.unidades * RedondeoDecimales(f.precio - f.precioLista, qint16(m_dPrecio)),
        qint16(m_dImporte));
    CorridaItemsFilas::AplicoSigno(f);

    f.nombreCliente = CompletoEspacios(m_clientes.Nombre(f.cliente), 30);
    f.nombreVendedor = m_vendedores.Nombre(f.vendedor);
    NombroItem(f);
    return f;
}

// By date the key is empty, so the whole listing has one and the same group key.
QString Corrida::claveGrupo(const Fila &f) const
{
    return es(m_p.orden, "2")   ? f.cliente
           : es(m_p.orden, "3") ? f.articulo
           : es(m_p.orden, "4") ? f.vendedor
           : es(m_p.orden, "5") ? f.transporte
                                : QString();
}

// SumoItem adds the measures shared with other listings; the difference belongs to this one and is
// added to the same levels here. Rounding after each addition keeps binary fractions from piling
// up over a long listing.
void Corrida::sumo(const Fila &f)
{
    SumoItem(f);
    for (Suma *s : SumasDeNivel())
        s->diferencia = RedondeoDecimales(s->diferencia + f.diferencia, qint16(m_dImporte));
}

// --- Lines ---------------------------------------------------------------------------------------

std::vector<Corrida::RangoEncabezado> Corrida::rangos() const
{
    // The captions are padded to one width so that the ranges line up under each other.
    return {{"Desde-Hasta Cliente   : ", m_p.desdeCliente, m_p.hastaCliente},
            {"Desde-Hasta Articulo  : ", m_p.desdeArticulo, m_p.hastaArticulo},
            {"Desde-Hasta Vendedor  : ", m_p.desdeVendedor, m_p.hastaVendedor},
            {"Desde-Hasta Transporte: ", m_p.desdeTransporte, m_p.hastaTransporte}};
}

// The position of a title is the number of its cell: "Fecha Emision" is 1, "Bultos" 25, "Deposito"
// 32, and the optional certification 33. A title added or moved here needs the same change in the
// cell numbers of lineaItem and total.
QStringList Corrida::titulos() const
{
    QStringList t{"Fecha Emision",   "Cod.Factura",    "Descripcion", "Comprobante",
                  "Cliente",         "Razon Social",   "Vendedor",    "Apellido y Nombre",
                  "% Actualizacion", "% Bonificacion", "Cond.Venta",  "Descripcion",
                  "Lista",           "Transporte",     "Descripcion", "Cambio",
                  "Usuario",         "Remito",         "Pedido",      "Nro.Referencia",
                  "Despacho",        "Partida",        "Articulo",    "Descripcion",
                  "Bultos",          "Cantidad",       "Importe",     "Precio Venta",
                  "Precio Lista",    "Diferencia",     "% Descuento", "Deposito"};
    if (doze())
        t << QStringLiteral("Certificacion");
    return t;
}

void Corrida::columnas()
{
    // These headings end where the figures of cifras end. The text before them takes 55
    // characters, so "Bultos" closes at 61, which is 51 plus the 10 of the first figure.
    const QString cola = QStringLiteral(
        "Bultos     Cantidad       Importe  Precio Venta  Precio Lista     Diferencia");
    // By article one heading line is enough, because lineaItem then puts the voucher's date,
    // number and customer on the item's own line.
    if (porArticulo()) {
        escribo(QStringLiteral("Fecha Emi. CF Comprobante   Cliente Razon Social       ") + cola);
        return;
    }
    escribo(QStringLiteral("Fecha Emi. CF Comprobante   Cliente Razon Social              "
                           "         Vend. % Act. % Bonif CV       Cambio  Usuario  Remito"));
    // "Medidas" stands over the filler, which lineaItem places after 40 characters and a blank.
    escribo((ragz() ? QStringLiteral(" Articulo  Descripcion                   Medidas       ")
                    : QStringLiteral(" Articulo  Descripcion                                 ")) +
            cola);
}

// Packages, units, amount, the two prices (blank on a total) and the difference; the amounts
// blank when not valued.
QString Corrida::cifras(const Suma &s, const QString &precios) const
{
    // One amount's width. A missing amount is replaced by blanks, never dropped, so the columns
    // after it keep their place: 10 + 13 + 14 + 28 + 1 + 14 = 80.
    const QString blancos(14, QLatin1Char(' '));
    return Cifra(m_dCantidad, s.bultos, 10) + Cifra(m_dCantidad, s.unidades, 13) +
           (m_p.valorizado ? Cifra(m_dImporte, s.importe, 14) : blancos) +
           (precios.isEmpty() ? blancos + blancos : precios) + QLatin1Char(' ') +
           (m_p.valorizado ? Cifra(m_dImporte, s.diferencia, 14) : blancos);
}

bool Corrida::total(const QString &texto, Suma &s)
{
    // Takes the sum and leaves zeros behind in one step, so the next group of this level starts
    // from nothing even if the writing below fails.
    const Suma suma = std::exchange(s, Suma{});
    // The cells still hold the last line's values; without this an item's customer or article
    // would show up on the total.
    VacioCeldas();
    Celda(1, Textual(texto.trimmed()));
    Celda(25, Numerica(suma.bultos, m_dCantidad));
    Celda(26, Numerica(suma.unidades, m_dCantidad));
    if (m_p.valorizado) {
        Celda(27, Numerica(suma.importe, m_dImporte));
        Celda(30, Numerica(suma.diferencia, m_dImporte));
    }
    return escribo(CompletoEspacios(texto, 51) + cifras(suma, {})) && escribo(kRaya);
}

// Carrier is the fallback for whatever is not customer, article or seller, date order included.
QString Corrida::textoGrupo(const Fila &f) const
{
    const QString texto = es(m_p.orden, "2") ? f.cliente + QLatin1Char(' ') + f.nombreCliente
                          : porArticulo()    ? f.articulo + QLatin1Char(' ') + f.descripcion
                          : es(m_p.orden, "4")
                              ? f.vendedor + QLatin1Char(' ') + f.nombreVendedor
                              : f.transporte + QLatin1Char(' ') + f.nombreTransporte;
    return texto.trimmed();
}

// Writes print text only and sets no cells: the voucher's values reach the workbook through the
// cells of each item line.
bool Corrida::lineaComprobante(const Fila &f)
{
    return escribo(
        FormatoFecha::Texto(f.fecha) + QLatin1Char(' ') + CompletoEspacios(f.codigo, 2) +
        QLatin1Char(' ') + RutinasDorsel::FormateoNumeroCorto(f.numero, m_pais) + QLatin1Char(' ') +
        CompletoEspacios(f.cliente, 8) + CompletoEspacios(f.nombreCliente.trimmed(), 36) +
        CompletoEspacios(f.vendedor, 3) + QStringLiteral("  ") + Cifra(2, f.actualiza, 6) +
        QStringLiteral("  ") + Cifra(2, f.bonifica, 6) + QLatin1Char(' ') +
        CompletoEspacios(f.condicion, 2) + QStringLiteral("   ") + Cifra(4, f.cotizacion, 10) +
        QStringLiteral("  ") + CompletoEspacios(f.usuario, 8) + QLatin1Char(' ') + f.remito);
}

bool Corrida::lineaItem(const Fila &f)
{
    const QString numero = RutinasDorsel::FormateoNumeroCorto(f.numero, m_pais);
    VacioCeldas();
    Celda(1, Fechada(f.fecha));
    // The counter runs through the text cells and restarts after each numeric one: 2 to 8 here,
    // then 11 to 15 and 17 to 24. A text added to one of these lists shifts those after it, and
    // may land on a numeric cell.
    int n = 2;
    for (const QString &t : {f.codigo, f.descripcionCodigo.trimmed(), numero, f.cliente,
                             f.nombreCliente.trimmed(), f.vendedor, f.nombreVendedor})
        Celda(n++, Textual(t));
    Celda(9, Numerica(f.actualiza, 2));
    Celda(10, Numerica(f.bonifica, 2));
    n = 11;
    for (const QString &t : {f.condicion, f.nombreCondicion.trimmed(), f.lista, f.transporte,
                             f.nombreTransporte.trimmed()})
        Celda(n++, Textual(t));
    Celda(16, Numerica(f.cotizacion, 4));
    n = 17;
    for (const QString &t : {f.usuario.trimmed(), f.remito, f.pedido, f.referencia.trimmed(),
                             f.despacho, f.partida, f.articulo, f.descripcion})
        Celda(n++, Textual(t));
    Celda(25, Numerica(f.bultos, m_dCantidad));
    Celda(26, Numerica(f.unidades, m_dCantidad));
    // Not valued, cells 27 to 30 stay empty instead of showing zeros.
    if (m_p.valorizado) {
        Celda(27, Numerica(f.importe, m_dImporte));
        Celda(28, Numerica(f.precio, m_dPrecio));
        Celda(29, Numerica(f.precioLista, m_dPrecio));
        Celda(30, Numerica(f.diferencia, m_dImporte));
    }
    Celda(31, Numerica(f.descuento, 2));
    Celda(32, Textual(f.deposito));
    if (doze())
        Celda(33, Textual(f.certificacion));
    QString inicio;
    if (porArticulo())
        inicio = FormatoFecha::Texto(f.fecha) + QLatin1Char(' ') + CompletoEspacios(f.codigo, 2) +
                 QLatin1Char(' ') + numero + QLatin1Char(' ') + CompletoEspacios(f.cliente, 8) +
                 f.nombreCliente;
    else if (ragz())
        inicio =
            CompletoEspacios(QLatin1Char(' ') + f.articulo + QLatin1Char(' ') + f.descripcion, 40) +
            QLatin1Char(' ') + CompletoEspacios(f.filler, 11);
    else
        inicio = QLatin1Char(' ') + f.articulo + QLatin1Char(' ') + f.descripcion;
    // An empty text makes cifras print blanks in place of both prices.
    const QString precios =
        m_p.valorizado ? Cifra(m_dPrecio, f.precio, 14) + Cifra(m_dPrecio, f.precioLista, 14)
                       : QString();
    return escribo(CompletoEspacios(inicio, 51) +
                   cifras({f.bultos, f.unidades, f.importe, f.diferencia}, precios));
}

} // namespace

const QStringList &Ordenes()
{
    // The digit before the semicolon is what sentencia, claveGrupo and textoGrupo compare with, so
    // a new order needs a branch in each. The list is built on the first call and shared
    // afterwards.
    static const QStringList ordenes{QStringLiteral("1;Por Fecha"), QStringLiteral("2;Por Cliente"),
                                     QStringLiteral("3;Por Artículo"),
                                     QStringLiteral("4;Por Vendedor"),
                                     QStringLiteral("5;Por Transporte")};
    return ordenes;
}

QString TextoOrden(const QString &orden)
{
    return LineasListado::TextoDeCodigo(Ordenes(), orden);
}

void Normalizo(Pedido &p)
{
    using CorridaItemsFilas::Relleno;
    // Done before the trimming and filling below, so that the user's own seller code gets the same
    // treatment as a typed one.
    if (const QString propio = VendedorDelUsuario(); !propio.isEmpty())
        p.desdeVendedor = p.hastaVendedor = propio;
    p.desdeCliente = p.desdeCliente.trimmed();
    // A bound of "12" becomes "12zzzzz", so that longer codes starting with 12 still fall within
    // the range.
    p.hastaCliente = Relleno(p.hastaCliente, 7);
    CorridaItemsFilas::NormalizoArticulos(p);
    p.desdeVendedor = p.desdeVendedor.trimmed();
    p.hastaVendedor = Relleno(p.hastaVendedor, 3);
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    return Corrida::Imprimo(r, p, cancelo);
}

} // namespace ListadoItems
