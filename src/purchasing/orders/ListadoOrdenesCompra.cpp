/*
 * Prints what is still pending on purchase orders as lines of fixed width and, for an output that
 * takes them, as numbered cells. Imprimo builds a Corrida, which walks the order headers and their
 * items or, for type 5, the items sorted by article. Rows go through leoItem, the cached lookups
 * and valoro, which also feeds the running sums that the total methods print, so it must run once
 * per listed item and before them. Cells are filled before the line that carries them is written.
 * In both walks a false from a cancel, a page check or a written line ends the run at once.
 */
#include "ListadoOrdenesCompra.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "LineasListado.h"
#include "ModificacionesTextos.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionListado.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QHash>
#include <QVariantList>

#include <array>
#include <optional>

namespace ListadoOrdenesCompra {

namespace {

using namespace LineasListado;
using RutinasPemrin::CompletoEspacios;

// The lines are laid out to 131 characters: a supplier's total, for one, is 115 of text and 16 of
// amount.
const QString kRaya(131, QLatin1Char('-'));

// The comparison is exact: nothing is trimmed and case counts, so "s" or "S " is not "S".
bool es(const QString &valor, const char *texto)
{
    return valor == QLatin1String(texto);
}

// Fills an upper limit with z so that the range takes in the codes beginning with what was typed:
// at a width of 7, "12" becomes "12zzzzz". An empty text becomes all z, which leaves the top open.
// A text already as long as the width, or longer, comes back unchanged.
QString relleno(const QString &texto, int ancho)
{
    return texto.size() >= ancho ? texto : texto + QString(ancho - texto.size(), QLatin1Char('z'));
}

// The values of an order the layouts print.
struct Cabecera : CabeceraPedido
{
    QString proveedor, numero, condicion;

    static Cabecera De(const Recordset &rst, double cotizacionHoy)
    {
        Cabecera c;
        // Leo fills the values inherited from CabeceraPedido and is handed the day's exchange
        // rate; the three columns after it are this listing's own.
        c.Leo(rst, cotizacionHoy);
        // Trimmed, because it is the key of the name cache and what recorroOrdenes compares to
        // notice a change of supplier.
        c.proveedor = rst.Texto(QStringLiteral("PROVEEDOR")).trimmed();
        c.numero = rst.Texto(QStringLiteral("NUMERO"));
        c.condicion = rst.Texto(QStringLiteral("CONDCOMPRA"));
        return c;
    }
};

// What the run keeps of an article. The curve is looked up just for listings with sizes and stays
// 0 in the others.
struct Articulo
{
    QString codigo; // trimmed
    QString descripcion;
    bool modificaDescripcion = false;
    double minimo = 0, maximo = 0;
    // Last purchase prices in local and foreign currency; valoro starts from one of them when the
    // order's own price does not hold.
    double ultimaLocal = 0, ultimaExtranjera = 0;
    int curva = 0;
};

// Units of one article in one deposit. Reception sheets do not print them and leave the three at
// zero.
struct Stock
{
    double actual = 0, comprometido = 0, pendiente = 0;
};

// One pending item as listed: what it adds up has the units and packages received as its
// delivered ones and the pending ones as its listed ones.
struct Item
{
    QString proveedor, numero, item, articulo, descripcion, presenta, deposito;
    QDate fecha;
    double descuento = 0, precio = 0;
    SumaListado c;
};

const QString kSinPresentacion = QStringLiteral("* PRS.INEXISTENTE *  ");

// The item columns leoItem reads, in the order of ColumnasItem.
constexpr std::array<const char *, 15> kColumnasItem{
    "PROVEEDOR", "NUMERO",    "ITEM",    "ARTICULO", "DESCART", "PRESENTA", "DEPENTRADA", "FECRECEP",
    "DESCUENTO", "PRECIO",    "CANTPED", "CANTREC",  "BULTPED", "BULTREC",  "CUMPLIDO"};

// Where each column leoItem reads is in the items' rows; -1 when missing.
struct ColumnasItem
{
    // The enumerators follow the order of kColumnasItem and index posicion: Articulo is 3, so
    // posicion[3] says where ARTICULO is in the rows.
    enum : int {
        Proveedor,
        Numero,
        NumeroItem,
        Articulo,
        Descart,
        Presenta,
        Deposito,
        Fecha,
        Descuento,
        Precio,
        CantPed,
        CantRec,
        BultPed,
        BultRec,
        Cumplido
    };
    // This checks the count alone. Two names swapped in kColumnasItem without swapping their
    // enumerators would still compile and would fill the item from the wrong columns.
    static_assert(Cumplido + 1 == kColumnasItem.size());
    std::array<int, kColumnasItem.size()> posicion{};

    static ColumnasItem De(const Recordset &rst);
};

// One run of the listing with its caches, sums and heading state. None of these is reset at the
// start of corro, so a second listing needs a new object.
class Corrida final : public CorridaPaginada
{
public:
    Corrida(RegistroListado &r, const Pedido &p);

    // False when the run stopped before its end.
    bool corro(const std::function<bool()> &cancelo);

private:
    bool porArticulo() const { return es(m_p.tipo, "5"); }
    bool recepcion() const { return es(m_p.tipo, "6"); }
    // Level 1 lists the lines and all the totals of the type, 2 starts at the order or article
    // totals, 3 at the supplier totals, and 4 leaves the general total; a higher number counts as
    // 4.
    int nivel() const { return std::min(m_p.nivel, 4); }

    bool recorroOrdenes(const std::function<bool()> &cancelo);
    bool recorroArticulos(const std::function<bool()> &cancelo);
    QString rangos(QVariantList &valores) const;
    std::optional<Cabecera> cabeceraDe(const QString &proveedor, const QString &numero);

    Item leoItem(const Recordset &rst) const;
    // An article and its stock do not change during the run: each is read once.
    Articulo leoArticulo(const QString &codigo, const QString &descripcionItem);
    Stock leoStock(const QString &articulo, const QString &deposito);
    QString nombreProveedor(const QString &codigo);
    void valoro(Item &i, const Cabecera &c, const Articulo &a);

    void encabezado(bool primera);
    void titulosCeldas();
    bool escribo(const QString &linea) { return m_pag.linea(linea); }
    void celdasTalles(int primera, const Talles &talles, double total) const;

    bool lineaOrden(const Cabecera &c);
    bool lineaItem(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s);
    void celdasItem(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s,
                    const QString &presentacion);
    bool textosSuld(const Cabecera &c, const Item &i);
    bool totalOrden(const Cabecera &c);
    bool totalProveedor();
    bool totalGeneral();
    bool lineaArticulo(const Articulo &a, const Stock &s);
    bool lineaItemArticulo(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s);
    void celdasItemArticulo(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s);
    bool totalArticulo(const QString &texto, const SumaListado &s, bool articulo);

    // Held by reference: the request has to outlive the run and stay as it is, since type, level
    // and sizes are consulted until the last line.
    const Pedido &m_p;
    const QString m_instalacion;
    // Whether the output writes the lines' cells: only then are an item's filled.
    const bool m_celdas;
    const Redondeo m_r;
    double m_cotizacionHoy = 1;
    int m_largoProveedor = 0;
    CurvasTalles m_curvas;
    // True until the column titles have been put in the cells; encabezado clears it with the first
    // heading.
    bool m_titulos = true;

    NombresDeOrden m_nombres;
    QHash<QString, QString> m_proveedores;
    // An empty optional records that the header was looked for and does not exist, so that it is
    // not queried again.
    QHash<QString, std::optional<Cabecera>> m_cabeceras;
    QHash<QString, Articulo> m_articulos;
    QHash<QString, Stock> m_stocks;
    // Mutable because leoItem is const and fills it at the first item.
    mutable std::optional<ColumnasItem> m_columnas;
    QString m_nombreProveedor;
    // The supplier of the last order with listed items, for its total.
    struct Grupo
    {
        QString proveedor, nombre;
    };
    // Set at an order's first listed item and emptied by totalProveedor, so an order with nothing
    // to list does not change it.
    std::optional<Grupo> m_grupo;
    // SULD: the order whose item texts are loaded.
    QString m_textos;

    // m_grupoSuma adds up one order in the listings by order and one article in the listing by
    // article; m_general runs over the whole listing.
    SumaListado m_grupoSuma, m_general;
    double m_sumaProveedor = 0;
};

// The base class is built before the members, so the heading function it receives must not be
// called until this constructor has ended: encabezado reads m_p, m_curvas and m_titulos.
Corrida::Corrida(RegistroListado &r, const Pedido &p)
    : CorridaPaginada(r,
                      QStringLiteral("Listado de Ordenes de Compras ") +
                          (es(p.tipo, "6") ? "" : " ") + TextoTipo(p.tipo),
                      [this](bool primera) { encabezado(primera); }),
      m_p(p), m_instalacion(DatosGenerales.NMOD.trimmed()),
      m_celdas(RutinasImpresion::TomaCeldas(r)), m_r(p.moneda),
      m_largoProveedor(LineasListado::LargoNiveles(DatosGenerales.EstructuraProveedores)),
      m_curvas(p.talles)
{
    // The call takes these two as well, but the run uses just the rate left in m_cotizacionHoy.
    QString funcion;
    double primera = 0;
    RutinasSarvel::BuscoCotizacionFecha(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                                        primera, m_cotizacionHoy, funcion);
    // A rate of zero is taken as 1, because valoro multiplies and divides by the rate of the
    // header, which is read with this one at hand.
    if (m_cotizacionHoy == 0)
        m_cotizacionHoy = 1;
    // The shared row of cells must reach the highest number used below: 45 with sizes (the amount)
    // and 37 without (the pending packages).
    CeldasListado.assign(p.talles ? 51 : 41, CeldaListado());
}

// --- Values ----------------------------------------------------------------------------------

// Fetching an item's sixty columns for the fifteen read cost a long listing a quarter of its
// time. With sizes, every column: a company may lack some of them.
QString columnasItems(bool talles)
{
    if (talles)
        return QStringLiteral("*");
    QStringList columnas;
    for (const char *c : kColumnasItem)
        columnas << QLatin1String(c);
    return columnas.join(QLatin1Char(','));
}

// Columns are found by name, whatever their case, because with sizes the query asks for "*" and
// the table decides their order. The first match ends the search for that name.
ColumnasItem ColumnasItem::De(const Recordset &rst)
{
    ColumnasItem c;
    for (std::size_t k = 0; k < kColumnasItem.size(); ++k) {
        c.posicion[k] = -1;
        for (int i = 0; i < rst.FieldCount() && c.posicion[k] < 0; ++i)
            if (rst.FieldName(i).compare(QLatin1String(kColumnasItem[k]), Qt::CaseInsensitive) ==
                0)
                c.posicion[k] = i;
    }
    return c;
}

Item Corrida::leoItem(const Recordset &rst) const
{
    // Every item of the run comes from the same column list: the positions are found once.
    if (!m_columnas)
        m_columnas = ColumnasItem::De(rst);
    const auto v = [&](int k) { return rst.Fields(m_columnas->posicion[std::size_t(k)]); };
    const auto t = [&](int k) { return v(k).toString(); };
    const auto n = [&](int k) { return v(k).toDouble(); };
    using C = ColumnasItem;
    Item i;
    i.proveedor = t(C::Proveedor).trimmed();
    // Kept as stored, without trimming, because cabeceraDe sends it back as a query parameter to
    // find the order.
    i.numero = t(C::Numero);
    i.item = t(C::NumeroItem);
    i.articulo = t(C::Articulo).trimmed();
    i.descripcion = t(C::Descart);
    i.presenta = t(C::Presenta);
    i.deposito = t(C::Deposito);
    i.fecha = v(C::Fecha).toDate();
    i.descuento = n(C::Descuento);
    i.precio = n(C::Precio);
    i.c.pedidas = n(C::CantPed);
    i.c.entregadas = n(C::CantRec);
    i.c.bPedidos = n(C::BultPed);
    i.c.bEntregados = n(C::BultRec);
    const bool cumplido = es(t(C::Cumplido), "S");
    // Pending is ordered less received, rounded to the quantity decimals: 100 ordered and 30
    // received list 70.
    i.c.listadas = m_r.Cantidad(i.c.pedidas - i.c.entregadas);
    i.c.bListados = m_r.Cantidad(i.c.bPedidos - i.c.bEntregados);
    // The units decide for the packages too: with 50 ordered and 60 received the difference is
    // -10, and both pending figures become 0. A fulfilled item has nothing pending whatever its
    // quantities.
    if (cumplido || i.c.listadas < 0)
        i.c.listadas = i.c.bListados = 0;
    if (!m_p.talles)
        return i;
    double total = 0;
    for (int s = 0; s < kTalles; ++s) {
        // The suffix has two digits and starts at zero, so the first size is read from CANTPEDT00
        // or CANTRECT00 and the fourth from CANTPEDT03 or CANTRECT03.
        const QString sufijo = QStringLiteral("T%1").arg(s, 2, 10, QLatin1Char('0'));
        const auto talle = [&rst, &sufijo](const char *par) {
            const QString columna = QStringLiteral("CANT") + QLatin1String(par) + sufijo;
            // A size column the table does not have counts as zero.
            return rst.TieneCampo(columna) ? rst.Fields(columna).toDouble() : 0.0;
        };
        double v = 0;
        if (es(m_p.cantidad, "R")) {
            v = talle("REC");
        } else if (es(m_p.cantidad, "E")) {
            // Each size is cut at zero on its own, so an excess in one does not lower the others.
            // With 10 ordered and 4 received in one size, and 5 and 7 in another, the sizes give 6
            // + 0 = 6, while the item as a whole gives 15 - 11 = 4.
            v = m_r.Cantidad(talle("PED") - talle("REC"));
            if (cumplido || v < 0)
                v = 0;
        } else {
            // Any code other than "R" and "E" lists the ordered quantities.
            v = talle("PED");
        }
        i.c.talles[std::size_t(s)] = v;
        total += v;
    }
    // This total follows the quantity chosen (ordered, received or pending), and in a listing with
    // sizes valoro takes the amount from it.
    i.c.totalTalles = m_r.Cantidad(total);
    return i;
}

// Returns a copy of the cached article, which the caller may keep while the cache grows.
Articulo Corrida::leoArticulo(const QString &codigo, const QString &descripcionItem)
{
    auto leido = m_articulos.constFind(codigo);
    if (leido == m_articulos.cend()) {
        Articulo a;
        a.codigo = codigo;
        Recordset rst;
        clsConexion &cn = Gestion();
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT NUMERO,DESCRIP,STKMINIMO,STKMAXIMO,PRULTCPAML,PRULTCPAME,"
                           "MODIFDESCR,CODTALLE FROM ARTICULO WHERE NUMERO = ?"),
            {codigo}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        QString codigoTalle;
        // A missing article is cached as well, with this text and zero prices. Its items are still
        // listed, at a price of 0 unless valoro keeps the order's own price.
        if (rst.Eof()) {
            a.descripcion = QStringLiteral("**** ARTICULO INEXISTENTE ****");
        } else {
            a.descripcion = rst.Texto(QStringLiteral("DESCRIP"));
            a.modificaDescripcion = es(rst.Texto(QStringLiteral("MODIFDESCR")), "S");
            a.minimo = rst.Fields(QStringLiteral("STKMINIMO")).toDouble();
            a.maximo = rst.Fields(QStringLiteral("STKMAXIMO")).toDouble();
            a.ultimaLocal = rst.Fields(QStringLiteral("PRULTCPAML")).toDouble();
            a.ultimaExtranjera = rst.Fields(QStringLiteral("PRULTCPAME")).toDouble();
            codigoTalle = rst.Texto(QStringLiteral("CODTALLE"));
        }
        if (m_p.talles)
            a.curva = m_curvas.Posicion(codigoTalle);
        leido = m_articulos.insert(codigo, a);
    }
    // The description is replaced in the copy, so the cache keeps the article's and the next item
    // starts from it. The listing by article leaves it alone, because one description heads the
    // whole group and its total.
    Articulo a = *leido;
    // An article whose description the orders may change lists each item's own.
    if (a.modificaDescripcion && !porArticulo())
        a.descripcion = descripcionItem;
    return a;
}

// The deposit is part of the key: "A1|01" and "A1|" are two entries. The listings by order ask for
// the item's deposit, the one by article passes an empty one.
Stock Corrida::leoStock(const QString &articulo, const QString &deposito)
{
    const QString clave = articulo + QLatin1Char('|') + deposito;
    if (const auto leido = m_stocks.constFind(clave); leido != m_stocks.cend())
        return *leido;
    // Filled by position: the three sums must stay in the order in which Stock declares actual,
    // comprometido and pendiente.
    const Stock s{RutinasDorsel::SumoStockArticulo(articulo, {}, {}, deposito).unidades,
                  RutinasDorsel::SumoPendientePedidos(articulo, deposito).unidades,
                  RutinasDorsel::SumoPendienteCompras(articulo, deposito).unidades};
    m_stocks.insert(clave, s);
    return s;
}

// The name comes back 30 characters wide, and the text for a missing supplier has 30 too, because
// lineaOrden and lineaItemArticulo put it in the line without filling it and the next columns
// depend on its width.
QString Corrida::nombreProveedor(const QString &codigo)
{
    if (const auto leido = m_proveedores.constFind(codigo); leido != m_proveedores.cend())
        return *leido;
    Recordset rst;
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(
        rst, QStringLiteral("SELECT RAZONSOC FROM PROVEEDO WHERE NUMERO = ?"), {codigo},
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    const QString nombre = rst.Eof() ? QStringLiteral("**** PROVEEDOR INEXISTENTE ***")
                                     : CompletoEspacios(rst.Texto(QStringLiteral("RAZONSOC")), 30);
    m_proveedores.insert(codigo, nombre);
    return nombre;
}

// The valued price, the amount and the sums.
void Corrida::valoro(Item &i, const Cabecera &c, const Articulo &a)
{
    // The item's own price holds when the order is marked frozen ("S"), and in installation ZAPU
    // for any order. Otherwise the item is valued at the article's last purchase price, local for
    // an order entered in "L" and foreign for the rest.
    double base = i.precio;
    if (!es(c.congela, "S") && m_instalacion != QLatin1String("ZAPU"))
        base = es(c.monedaIngreso, "L") ? a.ultimaLocal : a.ultimaExtranjera;
    // The discounts and the surcharge act one after the other, not added together: 100 with a
    // header discount of 10, an item discount of 5 and a surcharge of 2 gives 100 x 0.90 x 0.95 x
    // 1.02 = 87.21.
    double precio =
        base * (1 - c.bonificacion / 100) * (1 - i.descuento / 100) * (1 + c.actualiza / 100);
    // From here the price is in local currency, whatever the order was entered in.
    if (es(c.monedaIngreso, "E"))
        precio *= c.cotizacion;
    precio = m_r.Precio(precio);
    // A listing in foreign currency divides the rounded local price by the order's rate and rounds
    // again. At a rate of 10, a foreign price of 87.21 goes to 872.10 and comes back as 87.21.
    if (m_p.moneda == 2)
        precio = m_r.Precio(precio / c.cotizacion);
    i.precio = precio;
    // The amount uses the rounded price, so it agrees with the price printed beside it. With sizes
    // the quantity is the total of the sizes listed, otherwise the pending units.
    i.c.importe = m_r.Importe(precio * (m_p.talles ? i.c.totalTalles : i.c.listadas));
    // The item is added to its order or article, to the listing and to its supplier. A second call
    // for the same item would count it twice.
    m_grupoSuma.Sumo(i.c, m_r.importe);
    m_general.Sumo(i.c, m_r.importe);
    m_sumaProveedor = m_r.Importe(m_sumaProveedor + i.c.importe);
}

// --- Statements ------------------------------------------------------------------------------

QString Corrida::rangos(QVariantList &valores) const
{
    // Builds the condition shared by both walks and appends its parameters to valores. The
    // question marks are matched by position, so a new condition must add its text and its values
    // at the same point.
    QString where;
    const auto rango = [&](const char *columna, const QString &desde, const QString &hasta) {
        where +=
            RutinasBaseDatos::ArmoRangoWhere(QLatin1String(columna), desde, hasta, where, valores);
    };
    rango("PROVEEDOR", m_p.desdeProveedor, m_p.hastaProveedor);
    rango("NUMERO", m_p.desdeNumero, m_p.hastaNumero);
    // Listings by supplier and by issue date filter on the date of issue, the others on the date
    // of reception. In the listing by article the column belongs to the item and not to the
    // header.
    const QString fecha = es(m_p.tipo, "2") || es(m_p.tipo, "3") ? QStringLiteral("FECEMISION")
                                                                 : QStringLiteral("FECRECEP");
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + fecha +
             QStringLiteral(" >= ? AND ") + fecha + QStringLiteral(" <= ?");
    valores << m_p.desde << m_p.hasta;
    if (porArticulo())
        rango("ARTICULO", m_p.desdeArticulo, m_p.hastaArticulo);
    // Leaves out what carries an annulment user, whether the column is null or empty when there is
    // none.
    return where + QStringLiteral(" AND (USRANULACION IS NULL OR USRANULACION = '')");
}

// Writes an order's heading at its first listed item, then its items and its total. A supplier's
// total goes out when a later order belongs to another supplier, so it depends on the sort order
// below.
bool Corrida::recorroOrdenes(const std::function<bool()> &cancelo)
{
    QVariantList valores;
    const QString where = rangos(valores);
    // By supplier the sort is just PROVEEDOR,NUMERO, which keeps a supplier's orders together; the
    // other types put their date first, and so they have no supplier totals.
    const QString orden = es(m_p.tipo, "2")   ? QString()
                          : es(m_p.tipo, "3") ? QStringLiteral("FECEMISION,")
                                              : QStringLiteral("FECRECEP,");
    clsConexion &cn = Gestion();
    Recordset ordenes;
    RutinasBaseDatos::AbroRecordset(ordenes,
                                    QStringLiteral("SELECT * FROM OCCABEZA") + where +
                                        QStringLiteral(" ORDER BY ") + orden +
                                        QStringLiteral("PROVEEDOR,NUMERO"),
                                    valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    const bool porProveedor = es(m_p.tipo, "2");
    for (; !ordenes.Eof(); ordenes.MoveNext()) {
        if (cancelo())
            return false;
        const Cabecera c = Cabecera::De(ordenes, m_cotizacionHoy);
        // Closes the previous supplier before anything of the new one is read. m_grupo is empty
        // until an item has been listed, which keeps a total from going out before the first
        // group.
        if (porProveedor && m_grupo && m_grupo->proveedor != c.proveedor && !totalProveedor())
            return false;
        m_nombreProveedor = nombreProveedor(c.proveedor);
        Recordset items;
        RutinasBaseDatos::AbroRecordset(
            items,
            QStringLiteral("SELECT ") + columnasItems(m_p.talles) +
                QStringLiteral(" FROM OCITEMS WHERE PROVEEDOR = ? AND NUMERO = ? AND CANTPED > "
                               "CANTREC AND CUMPLIDO = 'N' ORDER BY PROVEEDOR,NUMERO,ITEM"),
            {c.proveedor, c.numero}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        bool conItems = false;
        // Starts the order's sum at zero; valoro adds to it item by item and totalOrden prints it.
        m_grupoSuma = {};
        for (; !items.Eof(); items.MoveNext()) {
            if (cancelo())
                return false;
            Item i = leoItem(items);
            // A reception sheet has room only for what still comes in packages.
            if (recepcion() && !(i.c.bListados > 0))
                continue;
            if (!conItems) {
                // The group is recorded here and not when the header is read, so an order whose
                // items are all passed over causes no supplier total.
                m_grupo = Grupo{c.proveedor, m_nombreProveedor};
                if (!m_pag.lugar())
                    return false;
                // From here on there is something to total; without it the run ends with no totals
                // at all.
                m_listado = true;
                if (!lineaOrden(c))
                    return false;
            }
            const Articulo a = leoArticulo(i.articulo, i.descripcion);
            // Reception sheets have no stock columns, which saves the three sums per article and
            // deposit.
            const Stock s = recepcion() ? Stock{} : leoStock(i.articulo, i.deposito);
            // Must come before lineaItem: it replaces the item's price with the valued one and
            // sets the amount that the line prints.
            valoro(i, c, a);
            if (!m_pag.lugar())
                return false;
            conItems = true;
            if (!lineaItem(c, i, a, s))
                return false;
        }
        if (conItems && nivel() <= 2 && !totalOrden(c))
            return false;
        m_grupoSuma = {};
    }
    // Nothing listed is a normal end and not a stop, so it gives true.
    if (!m_listado)
        return true;
    // The last supplier has no following order to close it. m_grupo holds a value here, because it
    // is set before m_listado is.
    if (porProveedor && !totalProveedor())
        return false;
    // Reception sheets carry no amounts and end without a general total.
    return recepcion() || totalGeneral();
}

// Gives the header of an item's order, or nothing when OCCABEZA does not have it.
std::optional<Cabecera> Corrida::cabeceraDe(const QString &proveedor, const QString &numero)
{
    const QString clave = proveedor + QLatin1Char('|') + numero;
    // The items of an order come back to its header many times over: it is read once.
    if (const auto leida = m_cabeceras.constFind(clave); leida != m_cabeceras.cend())
        return *leida;
    clsConexion &cn = Gestion();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst, QStringLiteral("SELECT * FROM OCCABEZA WHERE PROVEEDOR = ? AND NUMERO = ?"),
        {proveedor, numero}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    std::optional<Cabecera> c;
    if (!rst.Eof())
        c = Cabecera::De(rst, m_cotizacionHoy);
    m_cabeceras.insert(clave, c);
    return c;
}

// Items come sorted by article, and a change of code closes the group. The heading and the stock
// are taken at the group's first item, the order's data from the cached headers.
bool Corrida::recorroArticulos(const std::function<bool()> &cancelo)
{
    QVariantList valores;
    // rangos always returns at least its date and annulment conditions, so the text already has
    // its WHERE and an AND can follow.
    const QString where =
        rangos(valores) + QStringLiteral(" AND CANTPED > CANTREC AND CUMPLIDO = 'N'");
    clsConexion &cn = Gestion();
    Recordset filas;
    RutinasBaseDatos::AbroRecordset(filas,
                                    QStringLiteral("SELECT ") + columnasItems(m_p.talles) +
                                        QStringLiteral(" FROM OCITEMS") + where +
                                        QStringLiteral(" ORDER BY ARTICULO,FECRECEP,PROVEEDOR,"
                                                       "NUMERO,ITEM"),
                                    valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    std::optional<Articulo> articulo;
    Stock stock;
    // Writes the article's total and then clears the sum and the article, which makes the loop
    // open a new group. It reads the article, so it may be called just while one is open.
    const auto cierro = [this, &articulo] {
        const bool bien = totalArticulo(QStringLiteral(" TOTAL ARTICULO ") + articulo->codigo +
                                            QLatin1Char(' ') + articulo->descripcion,
                                        m_grupoSuma, true);
        m_grupoSuma = {};
        articulo.reset();
        return bien;
    };
    for (; !filas.Eof(); filas.MoveNext()) {
        if (cancelo())
            return false;
        Item i = leoItem(filas);
        // Both codes are trimmed, since the article keeps the code leoItem gave it; stored blanks
        // do not split a group.
        if (articulo && articulo->codigo != i.articulo && !cierro())
            return false;
        if (!articulo) {
            articulo = leoArticulo(i.articulo, i.descripcion);
            // An empty deposit is passed because the group can hold items of several deposits.
            stock = leoStock(i.articulo, {});
            if (!m_pag.lugar())
                return false;
            // With sizes the article's line goes out at every level, without them just at level 1.
            if ((nivel() == 1 || m_p.talles) && !lineaArticulo(*articulo, stock))
                return false;
        }
        const std::optional<Cabecera> c = cabeceraDe(i.proveedor, i.numero);
        // An item whose order has no header is passed over: it has no rate or discounts to be
        // valued with, and it enters no sum.
        if (!c)
            continue;
        m_listado = true;
        m_nombreProveedor = nombreProveedor(c->proveedor);
        // These layouts print no amount, but the call is still needed for the quantities it adds
        // to the article's and the general sums.
        valoro(i, *c, *articulo);
        if (!m_pag.lugar())
            return false;
        if (nivel() == 1 && !lineaItemArticulo(*c, i, *articulo, stock))
            return false;
    }
    if (!m_listado)
        return true;
    // The last article is still open when the rows run out and has to be closed before the general
    // total.
    return (!articulo || cierro()) &&
           totalArticulo(QStringLiteral(" TOTAL GENERAL"), m_general, false) && escribo(kRaya);
}

bool Corrida::corro(const std::function<bool()> &cancelo)
{
    return porArticulo() ? recorroArticulos(cancelo) : recorroOrdenes(cancelo);
}

// --- Page frame ------------------------------------------------------------------------------

void Corrida::titulosCeldas()
{
    // Writes titles in consecutive cells from the given one. The numbers must agree with those of
    // celdasItem, celdasItemArticulo and the totals, which place their values by fixed number.
    const auto titulos = [](int primera, std::initializer_list<const char *> textos) {
        int n = primera;
        for (const char *t : textos)
            Celda(n++, QString::fromUtf8(t));
    };
    // The titles show the sizes of curve 1, with its number in the cell before them. From cell 17
    // the sizes take 18 to 32 and the total falls in 33; from 28 they take 29 to 43 and the total
    // falls in 44.
    const auto curva = [this](int primera) {
        Celda(primera, QStringLiteral("[ 1]"));
        for (int s = 0; s < kTalles; ++s)
            Celda(primera + 1 + s, m_curvas.Talle(1, s));
    };
    if (porArticulo()) {
        titulos(1, {"Articulo", "Descripcion", "Pendiente", "Stock Actual", "Comprometido",
                    "Stock Minimo", "Stock Maximo", "Numero", "Proveedor", "Razon Social",
                    "Fecha Emision", "Fecha Entrega", "Nro.Referencia", "Lugar de Entrega", "Prs",
                    "Referencia", "DE", "Descripcion", "Fecha Entrega"});
        // The sizes themselves get no title here: their values take cells 20 to 34 and the total
        // lands in 35.
        if (m_p.talles)
            Celda(35, QStringLiteral("Total"));
        else
            titulos(20, {"Pedido", "Recibido", "Pendiente", "Bultos Pedido", "Bultos Recibido",
                         "Bultos Pendiente"});
    } else if (recepcion()) {
        titulos(1, {"Proveedor", "Razon  Social", "Numero", "Fecha Emision", "Fecha Entrega",
                    "Transporte", "Descripcion", "Nro.Referencia", "Lugar de Entrega", "IT",
                    "Articulo", "Descripcion", "Prs", "Referencia", "DE", "Descripcion"});
        if (m_p.talles) {
            curva(17);
            titulos(33, {"Total", "Recepcionado"});
        } else {
            titulos(17, {"Pedido", "Recibido", "Pendiente", "Recepcionado", "Bultos Pedido",
                         "Bultos Recibido", "Bultos Pendiente", "Bultos Recepcionado"});
        }
    } else {
        titulos(1, {"Proveedor",
                    "Razon Social",
                    "Numero",
                    "CP",
                    "Referencia",
                    "CC",
                    "Referencia",
                    "Fecha Emision",
                    "Fecha Entrega",
                    "% Actualizacion",
                    "% Bonificacion",
                    "M.O.",
                    "M.E.",
                    "Tr",
                    "Pf",
                    "Nro.Referencia",
                    "Lugar de Entrega",
                    "IT",
                    "Articulo",
                    "Descripcion",
                    "Prs",
                    "Referencia",
                    "DE",
                    "Descripcion",
                    "% Dto.",
                    "Fecha Entrega",
                    "Precio"});
        if (m_p.talles) {
            curva(28);
            titulos(44, {"Total", "Importe"});
        } else {
            titulos(28, {"Pedido", "Recibido", "Pendiente", "Stock Actual", "Stock Comprometido",
                         "Stock Pendiente", "Importe", "Bultos Pedido", "Bultos Recibido",
                         "Bultos Pendiente"});
        }
    }
}

void Corrida::encabezado(bool primera)
{
    // The ranges and the currency of the request are printed on the first page alone; the rest of
    // the heading is repeated.
    if (primera) {
        const QString fechas =
            FormatoFecha::Texto(m_p.desde) + QStringLiteral(" - ") + FormatoFecha::Texto(m_p.hasta);
        escribo(QStringLiteral("Desde-Hasta Proveedor   : ") + m_p.desdeProveedor +
                QStringLiteral(" - ") + m_p.hastaProveedor);
        escribo(QStringLiteral("Desde-Hasta Orden Compra: ") + m_p.desdeNumero +
                QStringLiteral(" - ") + m_p.hastaNumero);
        escribo(QStringLiteral("Desde-Hasta Fecha       : ") + fechas);
        escribo(QStringLiteral("Moneda                  : Convertido a ") +
                (m_p.moneda == 2 ? QStringLiteral("Moneda Extanjera")
                                 : QStringLiteral("Moneda Local")));
        if (porArticulo())
            escribo(QStringLiteral("Desde-Hasta Articulo   : ") + m_p.desdeArticulo +
                    QStringLiteral(" - ") + m_p.hastaArticulo);
    }
    escribo(kRaya);
    // The column titles go out once, with the first heading line; no curve line carries cells.
    VacioCeldas();
    if (std::exchange(m_titulos, false))
        titulosCeldas();
    // Writes one line per size curve. With three curves, the first two start with 48 blanks in
    // place of the titles and the third carries the titles and the closing columns, so these end
    // up next to the items.
    const auto curvas = [this](const QString &ultima, const QString &cola) {
        const int n = m_curvas.Cantidad();
        for (int k = 1; k <= n; ++k)
            escribo((k < n ? QString(48, QLatin1Char(' ')) : ultima) + QLatin1Char('[') +
                    CurvasTalles::Numero(k) + QStringLiteral("] ") + m_curvas.Etiquetas(k) +
                    (k < n ? QString() : cola));
    };
    if (porArticulo()) {
        if (m_p.talles) {
            escribo(QStringLiteral(" Numero       Provdor Razon Social             Fec.Emi. "
                                   "Fec.Item") +
                    QString(62, QLatin1Char(' ')) + QStringLiteral("Total"));
        } else {
            escribo(QStringLiteral("Articulo             ") +
                    CompletoEspacios(QStringLiteral("Descripcion"), 42) +
                    QStringLiteral("Pend.Recep.    Stock Act.  St.Compro   St.Minimo   St.Maximo"));
            escribo(QStringLiteral(" Numero       Provdor Razon Social                   CP "
                                   "Fec.Emi  Fec.Ent. Fec.Item CC Pr  % Dto DE     Pedido   "
                                   "Recibido  Pendiente"));
        }
    } else if (recepcion()) {
        escribo(QStringLiteral("Provdor R a z o n   S o c i a l         Numero            "
                               "Fec.Emi.      Fec.Ent.      Nro.Ref.   Lugar de Entrega"));
        if (m_p.talles)
            curvas(QStringLiteral(" IT  Articulo Descripcion                       "),
                   QStringLiteral(" Total    Recibido"));
        else
            escribo(QStringLiteral(" IT Articulo Descripcion                                "
                                   "Prs. Referencia           DE     Pedido   Recibido  "
                                   "Pendiente Recepcionado"));
    } else {
        escribo(QStringLiteral("Provdor R a z o n   S o c i a l        Numero       CP CC Fec.Emi  "
                               "Fec.Ent. % Act. % Bonif Tr Pf M N.Ref.   Lugar de Entrega"));
        if (m_p.talles)
            curvas(QStringLiteral(" IT Articulo              % Dto Fec.Ent. Precio "),
                   QStringLiteral(" Total     Importe"));
        else
            escribo(QStringLiteral(" IT  Articulo            Pr  % Dto Fec.Ent.        Precio    "
                                   "Pedido  Recibido Pendiente St.Actual St.Compro Pend.Rec.       "
                                   "Importe"));
    }
    escribo(kRaya);
}

// Fills one cell per size and puts the total in the cell right after the last.
void Corrida::celdasTalles(int primera, const Talles &talles, double total) const
{
    for (int s = 0; s < kTalles; ++s)
        Celda(primera + s, Numerica(talles[std::size_t(s)], m_r.cantidad));
    Celda(primera + kTalles, Numerica(total, m_r.cantidad));
}

// --- Orders by supplier, issue date or delivery date, and reception sheets --------------------

bool Corrida::lineaOrden(const Cabecera &c)
{
    // Above level 1 the order has no heading line; true here means that the run goes on.
    if (nivel() != 1)
        return true;
    const QString inicio = CompletoEspacios(c.proveedor, 8) + m_nombreProveedor;
    // Both branches are turned into QString because a conditional needs one type, and where
    // QStringBuilder is enabled the two concatenations would have different ones.
    const QString linea =
        recepcion()
            ? QString(inicio + QStringLiteral("  ") + CompletoEspacios(c.numero, 12) +
                      QString(6, QLatin1Char(' ')) + FechaLinea(c.emision) +
                      QString(6, QLatin1Char(' ')) + FechaLinea(c.entrega) +
                      QString(6, QLatin1Char(' ')) + CompletoEspacios(c.referencia, 8) +
                      QStringLiteral("   ") + CompletoEspacios(c.lugar, 30))
            : QString(inicio + QLatin1Char(' ') + CompletoEspacios(c.numero, 12) +
                      QLatin1Char(' ') + CompletoEspacios(c.codigo, 2) + QLatin1Char(' ') +
                      CompletoEspacios(c.condicion, 2) + QLatin1Char(' ') + FechaLinea(c.emision) +
                      QLatin1Char(' ') + FechaLinea(c.entrega) + QLatin1Char(' ') +
                      Cifra(2, c.actualiza, 6) + QLatin1Char(' ') + Cifra(2, c.bonificacion, 6) +
                      QStringLiteral("  ") + CompletoEspacios(c.transporte, 3) + QLatin1Char(' ') +
                      CompletoEspacios(c.congela, 1) + QLatin1Char(' ') +
                      CompletoEspacios(c.monedaIngreso, 1) + QLatin1Char(' ') +
                      CompletoEspacios(c.referencia, 8) + QLatin1Char(' ') + c.lugar.left(23));
    return escribo(linea) && escribo(QString());
}

bool Corrida::lineaItem(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s)
{
    // Above level 1 the item is not written, but recorroOrdenes has already added it to the sums
    // through valoro.
    if (nivel() != 1)
        return true;
    const QString presentacion = m_nombres.presentaciones.Nombre(i.presenta, 20, kSinPresentacion);
    const QString articulo = i.articulo + QLatin1Char(' ') + a.descripcion;
    const QString inicio = QLatin1Char(' ') + CompletoEspacios(i.item, 3) + QLatin1Char(' ');
    // The cells have to be ready before escribo, since they go out with the item's line.
    if (m_celdas)
        celdasItem(c, i, a, s, presentacion);
    if (recepcion()) {
        QString linea;
        if (m_p.talles) {
            linea = CompletoEspacios(inicio + articulo, 47) + QStringLiteral(" [") +
                    CurvasTalles::Numero(a.curva) + QStringLiteral("] ") +
                    CurvasTalles::Linea(i.c.talles, m_r.cantidad, 4, false) +
                    Cifra(m_r.cantidad, i.c.totalTalles, 6) + QStringLiteral(" ...........");
        } else {
            // The printed reception sheet shows packages and not units, in line with
            // recorroOrdenes, which lists just the items with packages pending. The dots leave
            // room to write down what arrives.
            linea = inicio + CompletoEspacios(articulo, 52) + QLatin1Char(' ') +
                    CompletoEspacios(i.presenta, 2) + QStringLiteral("  ") + presentacion.left(20) +
                    QLatin1Char(' ') + CompletoEspacios(i.deposito, 2) + QLatin1Char(' ') +
                    Cifra(m_r.bultos, i.c.bPedidos, 10) + QLatin1Char(' ') +
                    Cifra(m_r.bultos, i.c.bEntregados, 10) + QLatin1Char(' ') +
                    Cifra(m_r.bultos, i.c.bListados, 10) + QStringLiteral("  ...........");
        }
        return escribo(linea);
    }
    const QString comun = inicio + CompletoEspacios(articulo, 19) + QLatin1Char(' ');
    QString linea;
    if (m_p.talles) {
        linea = comun + Cifra(2, i.descuento, 6) + QLatin1Char(' ') + FechaLinea(i.fecha) +
                QLatin1Char(' ') + Cifra(m_r.precio, i.precio, 6) + QStringLiteral(" [") +
                CurvasTalles::Numero(a.curva) + QStringLiteral("] ") +
                CurvasTalles::Linea(i.c.talles, m_r.cantidad, 3, true) +
                Cifra(m_r.cantidad, i.c.totalTalles, 6) + Cifra(m_r.importe, i.c.importe, 12);
    } else {
        linea = comun + CompletoEspacios(i.presenta, 2) + QLatin1Char(' ') +
                Cifra(2, i.descuento, 6) + QLatin1Char(' ') + FechaLinea(i.fecha) +
                QLatin1Char(' ') + Cifra(m_r.precio, i.precio, 13);
        // The order follows the heading: ordered, received, pending, then current, committed and
        // pending stock.
        for (double v :
             {i.c.pedidas, i.c.entregadas, i.c.listadas, s.actual, s.comprometido, s.pendiente})
            linea += Cifra(m_r.cantidad, v, 10);
        linea += Cifra(m_r.importe, i.c.importe, 14);
    }
    // The texts go under the item, so they are written after its line and not at all if that line
    // fails.
    return escribo(linea) && textosSuld(c, i);
}

// The cells of an item's line, for an output that takes them.
void Corrida::celdasItem(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s,
                         const QString &presentacion)
{
    const QString deposito = m_nombres.depositos.Nombre(i.deposito, 15, Inexistente(15));
    if (recepcion()) {
        // The dates are first written as text to keep the numbering running, and cells 4 and 5 are
        // then replaced with real dates.
        int n = 1;
        for (const QString &t :
             {c.proveedor, m_nombreProveedor, c.numero, FormatoFecha::Texto(c.emision),
              FormatoFecha::Texto(c.entrega), c.transporte,
              m_nombres.transportes.Nombre(c.transporte, 30, Inexistente(30)), c.referencia,
              c.lugar, i.item, i.articulo, a.descripcion, i.presenta, presentacion, i.deposito,
              deposito})
            Celda(n++, Textual(t));
        Celda(4, Fechada(c.emision));
        Celda(5, Fechada(c.entrega));
        if (m_p.talles) {
            Celda(17, QStringLiteral("[") + CurvasTalles::Numero(a.curva) + QLatin1Char(']'));
            celdasTalles(18, i.c.talles, i.c.totalTalles);
            return;
        }
        n = 17;
        for (double v : {i.c.pedidas, i.c.entregadas, i.c.listadas})
            Celda(n++, Numerica(v, m_r.cantidad));
        // Cell 20, the units received on arrival, is skipped on purpose to stay blank, and so is
        // cell 24 for the packages.
        n = 21;
        for (double v : {i.c.bPedidos, i.c.bEntregados, i.c.bListados})
            Celda(n++, Numerica(v, m_r.bultos));
        return;
    }
    int n = 1;
    for (const QString &t : {c.proveedor, m_nombreProveedor, c.numero, c.codigo,
                             m_nombres.codigos.Nombre(c.codigo, 15, Inexistente(15)), c.condicion,
                             m_nombres.condiciones.Nombre(c.condicion, 30, Inexistente(30))})
        Celda(n++, Textual(t));
    Celda(8, Fechada(c.emision));
    Celda(9, Fechada(c.entrega));
    Celda(10, Numerica(c.actualiza, 2));
    Celda(11, Numerica(c.bonificacion, 2));
    // These thirteen texts take cells 12 to 24; the discount follows in 25, so adding one here
    // moves everything after it, titles included.
    n = 12;
    for (const QString &t :
         {c.monedaIngreso, c.monedaEmision, c.transporte, c.congela, c.referencia, c.lugar, i.item,
          i.articulo, a.descripcion, i.presenta, presentacion, i.deposito, deposito})
        Celda(n++, Textual(t));
    Celda(25, Numerica(i.descuento, 2));
    Celda(26, Fechada(i.fecha));
    Celda(27, Numerica(i.precio, m_r.precio));
    if (m_p.talles) {
        Celda(28, QStringLiteral("[") + CurvasTalles::Numero(a.curva) + QLatin1Char(']'));
        celdasTalles(29, i.c.talles, i.c.totalTalles);
        Celda(45, Numerica(i.c.importe, m_r.importe));
        return;
    }
    // Units and stock take cells 28 to 33, the amount 34 and the packages 35 to 37; totalOrden
    // uses the same numbers to stay in the same columns.
    n = 28;
    for (double v :
         {i.c.pedidas, i.c.entregadas, i.c.listadas, s.actual, s.comprometido, s.pendiente})
        Celda(n++, Numerica(v, m_r.cantidad));
    Celda(34, Numerica(i.c.importe, m_r.importe));
    n = 35;
    for (double v : {i.c.bPedidos, i.c.bEntregados, i.c.bListados})
        Celda(n++, Numerica(v, m_r.bultos));
}

// SULD: the item's own texts under its line, in the listings by date.
bool Corrida::textosSuld(const Cabecera &c, const Item &i)
{
    if (m_instalacion != QLatin1String("SULD") || !(es(m_p.tipo, "3") || es(m_p.tipo, "4")))
        return true;
    // The key is the letter O, the supplier at exactly 7 characters and the trimmed order number:
    // supplier "12" and order "000000000034" give "O12", five blanks and the number.
    const QString clave =
        QLatin1Char('O') + CompletoEspacios(c.proveedor, 7).left(7) + c.numero.trimmed();
    // The texts are loaded once per order: the following items find the same key and read the
    // table already in memory.
    if (clave != m_textos) {
        m_textos = clave;
        Modificaciones::LeoTextosPorItem(clave);
    }
    // The item's number is itself the row in TextosItems: "001" reads row 1. A number outside the
    // table has no texts to print, which is not an error.
    const int fila = i.item.trimmed().toInt();
    if (fila < 0 || std::size_t(fila) >= TextosItems.size())
        return true;
    // The first eight texts of the item are printed, and blank ones leave no empty line.
    for (int t = 0; t < 8; ++t) {
        const QString &texto = TextosItems[std::size_t(fila)][std::size_t(t)];
        if (!texto.trimmed().isEmpty() && !escribo(QStringLiteral("   ") + texto))
            return false;
    }
    return true;
}

bool Corrida::totalOrden(const Cabecera &c)
{
    // At level 1 the rule separates the items from the total. A reception sheet gets the rule and
    // nothing more.
    if (nivel() == 1 && !escribo(kRaya))
        return false;
    if (recepcion())
        return true;
    const QString texto = QStringLiteral("TOTAL ORDEN DE COMPRA ") + c.numero;
    // The cells of a total use the item's column numbers, so that they fall under the figures they
    // add up.
    Celda(1, Textual(texto));
    const SumaListado &o = m_grupoSuma;
    if (m_p.talles) {
        celdasTalles(29, o.talles, o.totalTalles);
        Celda(45, Numerica(o.importe, m_r.importe));
        return escribo(CompletoEspacios(QLatin1Char(' ') + texto, 53) +
                       CurvasTalles::Linea(o.talles, m_r.cantidad, 4, false) +
                       Cifra(m_r.cantidad, o.totalTalles, 6) + Cifra(m_r.importe, o.importe, 12));
    }
    int n = 28;
    for (double v : {o.pedidas, o.entregadas, o.listadas})
        Celda(n++, Numerica(v, m_r.cantidad));
    Celda(34, Numerica(o.importe, m_r.importe));
    n = 35;
    for (double v : {o.bPedidos, o.bEntregados, o.bListados})
        Celda(n++, Numerica(v, m_r.bultos));
    // The 57 characters of text reach the first quantity column; three quantities of 10, 28 blanks
    // below the stock columns and an amount of 16 complete 57 + 30 + 28 + 16 = 131. The packages
    // go just to the cells.
    return escribo(CompletoEspacios(QLatin1Char(' ') + texto, 57) +
                   Cifra(m_r.cantidad, o.pedidas, 10) + Cifra(m_r.cantidad, o.entregadas, 10) +
                   Cifra(m_r.cantidad, o.listadas, 10) + QString(28, QLatin1Char(' ')) +
                   Cifra(m_r.importe, o.importe, 16));
}

// Requires a group in m_grupo, which both callers make sure of.
bool Corrida::totalProveedor()
{
    // The group and its sum are taken and cleared before the level is looked at, so at level 4,
    // where nothing is written, the next supplier still starts from zero.
    const Grupo g = *std::exchange(m_grupo, std::nullopt);
    const double suma = std::exchange(m_sumaProveedor, 0.0);
    if (nivel() > 3)
        return true;
    const QString texto = QStringLiteral("TOTAL PROVEEDOR ") +
                          CompletoEspacios(g.proveedor, m_largoProveedor) + QLatin1Char(' ') +
                          g.nombre;
    Celda(1, Textual(texto.trimmed()));
    Celda(m_p.talles ? 45 : 34, Numerica(suma, m_r.importe));
    return escribo(CompletoEspacios(QLatin1Char(' ') + texto, 115) + Cifra(m_r.importe, suma, 16));
}

// Prints the amount alone, in the same column as the suppliers' totals; the level does not
// suppress it.
bool Corrida::totalGeneral()
{
    Celda(1, Textual(QStringLiteral("TOTAL GENERAL")));
    Celda(m_p.talles ? 45 : 34, Numerica(m_general.importe, m_r.importe));
    return escribo(CompletoEspacios(QStringLiteral(" TOTAL GENERAL"), 115) +
                   Cifra(m_r.importe, m_general.importe, 16));
}

// --- Items by article ------------------------------------------------------------------------

bool Corrida::lineaArticulo(const Articulo &a, const Stock &s)
{
    // The five figures follow the heading: pending reception, current stock, committed, minimum
    // and maximum.
    const QString linea =
        m_curvas.LineaArticulo(m_p.talles, a.codigo, a.descripcion, a.curva, m_r.cantidad,
                               {s.pendiente, s.actual, s.comprometido, a.minimo, a.maximo});
    return escribo(linea) && escribo(QString());
}

bool Corrida::lineaItemArticulo(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s)
{
    if (m_celdas)
        celdasItemArticulo(c, i, a, s);
    const QString inicio = QLatin1Char(' ') + CompletoEspacios(c.numero, 12) + QLatin1Char(' ') +
                           CompletoEspacios(c.proveedor, 8);
    QString linea;
    if (m_p.talles) {
        // With sizes the supplier's name is cut to 24 characters, and the entry date, codes and
        // discount are left out to make room for the sizes.
        linea = inicio + m_nombreProveedor.left(24) + QLatin1Char(' ') + FechaLinea(c.emision) +
                QLatin1Char(' ') + FechaLinea(i.fecha) + QLatin1Char(' ') +
                CurvasTalles::Linea(i.c.talles, m_r.cantidad, 4, false) +
                Cifra(m_r.cantidad, i.c.totalTalles, 6);
    } else {
        linea = inicio + m_nombreProveedor + QLatin1Char(' ') + CompletoEspacios(c.codigo, 2) +
                QLatin1Char(' ') + FechaLinea(c.emision) + QLatin1Char(' ') +
                FechaLinea(c.entrega) + QLatin1Char(' ') + FechaLinea(i.fecha) + QLatin1Char(' ') +
                CompletoEspacios(c.condicion, 2) + QLatin1Char(' ') +
                CompletoEspacios(i.presenta, 2) + QLatin1Char(' ') + Cifra(2, i.descuento, 6) +
                QLatin1Char(' ') + CompletoEspacios(i.deposito, 2) + QLatin1Char(' ') +
                Cifra(m_r.cantidad, i.c.pedidas, 10) + QLatin1Char(' ') +
                Cifra(m_r.cantidad, i.c.entregadas, 10) + QLatin1Char(' ') +
                Cifra(m_r.cantidad, i.c.listadas, 10);
    }
    return escribo(linea);
}

void Corrida::celdasItemArticulo(const Cabecera &c, const Item &i, const Articulo &a,
                                 const Stock &s)
{
    Celda(1, Textual(a.codigo));
    Celda(2, Textual(a.descripcion));
    int n = 3;
    for (double v : {s.pendiente, s.actual, s.comprometido, a.minimo, a.maximo})
        Celda(n++, Numerica(v, m_r.cantidad));
    n = 8;
    // The two empty texts hold the places of cells 11 and 12, which receive the dates below;
    // without them the reference and what follows would move two cells to the left.
    for (const QString &t :
         {c.numero, c.proveedor, m_nombreProveedor, QString(), QString(), c.referencia, c.lugar,
          i.presenta, m_nombres.presentaciones.Nombre(i.presenta, 20, kSinPresentacion), i.deposito,
          m_nombres.depositos.Nombre(i.deposito, 15, Inexistente(15))})
        Celda(n++, Textual(t));
    Celda(11, Fechada(c.emision));
    Celda(12, Fechada(c.entrega));
    Celda(19, Fechada(i.fecha));
    if (m_p.talles) {
        celdasTalles(20, i.c.talles, i.c.totalTalles);
        return;
    }
    n = 20;
    for (double v : {i.c.pedidas, i.c.entregadas, i.c.listadas})
        Celda(n++, Numerica(v, m_r.cantidad));
}

// The article's total (with its rule before it at level 1) or the general one.
bool Corrida::totalArticulo(const QString &texto, const SumaListado &s, bool articulo)
{
    // The level hides article totals from 3 up, while the general total, called with articulo
    // false, is written at any level.
    if (articulo && nivel() > 2)
        return true;
    if (articulo && nivel() == 1 && !escribo(kRaya))
        return false;
    Celda(1, Textual(texto.trimmed()));
    if (m_p.talles) {
        celdasTalles(20, s.talles, s.totalTalles);
        return escribo(CompletoEspacios(texto, 65) +
                       CurvasTalles::Linea(s.talles, m_r.cantidad, 4, false) +
                       Cifra(m_r.cantidad, s.totalTalles, 6));
    }
    const double valores[] = {s.pedidas,  s.entregadas,  s.listadas,
                              s.bPedidos, s.bEntregados, s.bListados};
    // Cells 20 to 22 take the units and 23 to 25 the packages, each with its own decimals.
    for (int k = 0; k < 6; ++k)
        Celda(20 + k, Numerica(valores[k], k < 3 ? m_r.cantidad : m_r.bultos));
    // The widths add up to the rule's: 97 + 12 + 1 + 10 + 1 + 10 = 131. The packages are in the
    // cells and not in the line.
    return escribo(CompletoEspacios(texto, 97) + Cifra(m_r.cantidad, s.pedidas, 12) +
                   QLatin1Char(' ') + Cifra(m_r.cantidad, s.entregadas, 10) + QLatin1Char(' ') +
                   Cifra(m_r.cantidad, s.listadas, 10));
}

} // namespace

// Each entry is a code, a semicolon and its text. The codes are the ones compared throughout the
// run, so changing one here means changing those comparisons as well.
const QStringList &Tipos()
{
    static const QStringList tipos{
        QStringLiteral("2;Por Proveedor"), QStringLiteral("3;Por Fecha de Emisión"),
        QStringLiteral("4;Por Fecha de Recepción"), QStringLiteral("5;Por Artículo"),
        QStringLiteral("6;Ordenes de Recepción")};
    return tipos;
}

QString TextoTipo(const QString &tipo)
{
    return LineasListado::TextoDeCodigo(Tipos(), tipo);
}

// leoItem tests for "R" and "E" and treats the rest as "P".
const QStringList &CantidadesTalles()
{
    static const QStringList cantidades{QStringLiteral("P;Pedido"), QStringLiteral("R;Recibido"),
                                        QStringLiteral("E;Pendiente")};
    return cantidades;
}

// Puts the limits in the form the text comparisons of rangos need. Imprimo does not call it, so
// the caller has to do so before printing.
void Normalizo(Pedido &p)
{
    // Order numbers are compared as text of 12 characters, so they are filled with zeros on the
    // left: "1234" becomes "000000001234". A longer one keeps its first 12 characters.
    const auto numero = [](const QString &n) {
        return n.trimmed().rightJustified(12, QLatin1Char('0'), true);
    };
    p.desdeProveedor = p.desdeProveedor.trimmed();
    p.hastaProveedor = relleno(p.hastaProveedor.trimmed(),
                               LineasListado::LargoNiveles(DatosGenerales.EstructuraProveedores));
    // An empty lower limit becomes twelve zeros, the lowest number there is.
    p.desdeNumero = numero(p.desdeNumero);
    // Has to come before the zeros are added: an empty upper limit would otherwise become
    // "000000000000" and shut out the orders. Twelve z already fill the width, so the next step
    // leaves them as they are.
    if (p.hastaNumero.trimmed().isEmpty())
        p.hastaNumero = QString(12, QLatin1Char('z'));
    p.hastaNumero = numero(p.hastaNumero);
    p.desdeArticulo = p.desdeArticulo.trimmed();
    p.hastaArticulo = relleno(p.hastaArticulo.trimmed(),
                              LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos));
}

// Currency 2 is the foreign one: its amounts have 2 decimals and its prices the company's decimals
// for foreign prices. Quantities and packages do not depend on the currency.
Redondeo::Redondeo(int moneda)
    : importe(moneda == 2 ? 2 : DatosGenerales.DecimalImporte),
      precio(moneda == 2 ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios),
      cantidad(DatosGenerales.DecimalCantidades), bultos(DatosGenerales.DecimalBultos)
{
}

double Redondeo::Importe(double valor) const
{
    return RutinasGenerales::RedondeoDecimales(valor, qint16(importe));
}

double Redondeo::Precio(double valor) const
{
    return RutinasGenerales::RedondeoDecimales(valor, qint16(precio));
}

double Redondeo::Cantidad(double valor) const
{
    return RutinasGenerales::RedondeoDecimales(valor, qint16(cantidad));
}

// The outcome of the walk goes through Bien and then Termino, so a run that was stopped halfway is
// closed by the same path as a complete one.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Corrida corrida(r, p);
    return PaginasListado::Termino(r, corrida.Bien(corrida.corro(cancelo)));
}

} // namespace ListadoOrdenesCompra
