/*
 * Prints the order listings from PDCABEZA and PDITEMS and gathers the rows for the assignment
 * table. Imprimo builds a Corrida, which walks the document headers with their items or, for kind
 * 5, the items in article order. In both walks leoItem reads and filters an item, preparoItem
 * signs, prices and sums it, and a line method prints it; a change of group prints the pending
 * totals and restarts their sums. A false from a line or a cancel request travels up and ends the
 * run. Requests are expected to have gone through Normalizo.
 */
#include "ListadoPedidos.h"

#include "AsignacionPedidos.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "LineasListado.h"
#include "NumerosYParametros.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselImpuestos.h"
#include "RutinasDorselPrecios.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QHash>
#include <QVariantList>

#include <array>
#include <map>
#include <optional>

namespace ListadoPedidos {

namespace {

using RutinasPemrin::CompletoEspacios;
using namespace LineasListado;

const QString kRaya(131, QLatin1Char('-'));

// The comparison is exact: "R " does not equal "R". Codes tested through it therefore have to
// arrive without stray blanks.
bool es(const QString &valor, const char *texto)
{
    return valor == QLatin1String(texto);
}

// The text right-aligned in the width, its rightmost characters when longer.
QString alineada(const QString &texto, int ancho)
{
    return texto.size() >= ancho ? texto.right(ancho) : texto.rightJustified(ancho);
}

// Cuts or fills on the right to exactly `ancho` characters. "12" filled to 7 with z gives
// "12zzzzz", an upper limit that takes in codes such as 1299.
QString relleno(const QString &texto, int ancho, QChar c)
{
    return texto.size() >= ancho ? texto.left(ancho) : texto + QString(ancho - texto.size(), c);
}

// A quantity of an item in units, packages and sizes.
struct Cantidad
{
    // When an item has size values, units and packages both hold their sum; otherwise the two come
    // from columns of their own. See cantidad().
    double unidades = 0;
    double bultos = 0;
    Talles talles{};
};

// The values of a document the layouts print.
struct Cabecera : CabeceraPedido
{
    QString tipo, cliente, numero, condicion, vendedor, estado, relacionado, factura, comentario,
        nota;

    // Takes the values from the record the cursor stands on, with Leo filling the fields of the
    // base type. The customer is filled to 7 so that the columns line up and documents can be
    // compared with each other; the statements trim it again.
    static Cabecera De(const Recordset &rst, double cotizacionHoy)
    {
        const auto t = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
        Cabecera c;
        c.Leo(rst, cotizacionHoy);
        c.tipo = t("TIPO").trimmed();
        c.cliente = CompletoEspacios(t("CLIENTE").trimmed(), 7);
        c.numero = t("NROPED");
        c.condicion = t("CONDVENTA");
        c.vendedor = t("VENDEDOR");
        c.estado = t("ESTADO");
        c.relacionado = t("PEDREM");
        c.factura = t("FACTURA");
        c.comentario = t("COMENTARIO");
        c.nota = t("FILLER").left(80).trimmed();
        return c;
    }
    // DOZE: the second line of the comment.
    QString certificacion() const
    {
        // The comment's lines are parted by CR LF. With "A", CR LF and "B" the result is "B"; a
        // comment of a single line gives an empty text.
        const QStringList lineas = comentario.split(QStringLiteral("\r\n"));
        return lineas.size() > 1 ? lineas[1] : QString();
    }
};

// The limit and the balance are already in the listing's currency and rounded. A customer that
// does not exist has a warning as its name, zero figures and an empty account.
struct Cliente
{
    QString nombre; // 30
    double limite = 0;
    double saldo = 0;
    QString telefonos;
    QString cuenta; // the account holder's code, whose list rows the customer's prices fall to
};

// When `existe` is false the code, a warning description and the curve are filled, while the
// figures stay at zero and the tax code empty. The item is still priced and listed.
struct Articulo
{
    QString codigo; // trimmed
    QString descripcion;
    double minimo = 0, maximo = 0;
    QString impuestos, internoFijo, codigoTalle;
    double internoValor = 0;
    bool modificaDescripcion = false;
    bool existe = false;
    int curva = 0;
};

// `actual` is the stock on hand, `comprometido` what orders still have to deliver, and `pendiente`
// what purchases still have to bring in.
struct Stock
{
    double actual = 0, comprometido = 0, pendiente = 0;
};

// One item as listed: its own values and its quantities, signed.
struct Item
{
    // `articulo` is filled to the length of the article code, so it is trimmed before being
    // compared or used in a statement.
    QString numero, item, articulo, descripcion, lista, presenta, deposito, despacho, partida;
    QDate fecha;
    double descuento = 0, precio = 0;
    Cantidad pedida, facturada, listada;
    double totalTalles = 0;
    double importe = 0;
};

// What the item adds to its document, article, group and listing.
SumaListado suma(const Item &i)
{
    return {.importe = i.importe,
            .pedidas = i.pedida.unidades,
            .entregadas = i.facturada.unidades,
            .listadas = i.listada.unidades,
            .bPedidos = i.pedida.bultos,
            .bEntregados = i.facturada.bultos,
            .bListados = i.listada.bultos,
            .talles = i.listada.talles,
            .totalTalles = i.totalTalles};
}

// One run of one listing. The members keep what has been read and the sums not yet printed, so an
// object serves for a single corro(), and the request, held by reference, has to outlive it. The
// column titles set in encabezado and the cells filled by the line methods are tied by number
// alone: moving one means moving the other.
class Corrida final : public CorridaPaginada
{
public:
    Corrida(RegistroListado &r, const Pedido &p);

    // False when the run stopped before its end.
    bool corro(const std::function<bool()> &cancelo);
    const std::vector<AsignacionPedidos::Fila> &asignacion() const { return m_asignacion; }

private:
    bool porArticulo() const { return es(m_p.tipo, "5"); }
    bool skew() const { return m_instalacion == QLatin1String("SKEW"); }
    bool empaque() const { return es(m_p.tipo, "6"); }

    // Sentences.
    QString rangos(const QString &prefijo, QString where, QVariantList &valores) const;
    // Both walks return false on a cancel or on a line that could not be written, and true at the
    // end, also when no item met the conditions.
    bool recorroCabeceras(const std::function<bool()> &cancelo);
    bool recorroArticulos(const std::function<bool()> &cancelo);
    // The header of an item row of the article kind; nothing when it is missing.
    std::optional<Cabecera> cabeceraDe(const Recordset &item);

    // Values.
    bool leoItem(const Recordset &rst, const Cabecera &c, Item &i) const;
    // The customer's values into m_cliente.
    void leoCliente(const QString &codigo);
    Cliente leoValoresCliente(const QString &codigo) const;
    Articulo leoArticulo(const QString &codigo, const QString &descripcionItem) const;
    Stock leoStock(const QString &articulo, const QString &deposito) const;
    // The article kind's: every deposit's, what is still to deliver taken from m_pendientes.
    Stock stockDe(const QString &articulo) const;
    double precioNeto(const Item &i, const Cabecera &c, const Articulo &a, double recargo);
    // The list rows of the customer whose values m_cliente holds (its account holder with them).
    RutinasDorsel::PreciosDeListas &precios(const QString &cliente);
    QString vendedor(const QString &codigo) const;
    void preparoItem(Item &i, const Cabecera &c, const Articulo &a, double recargo);

    // Page frame.
    void encabezado(bool primera);
    // Goes before a line's cells are filled: encabezado empties the cells, so a page opened
    // halfway through would lose what had been set.
    bool abro() { return m_pag.lugar(); }
    // A total opens the first page, and any page when no detail lines are printed.
    bool abroTotal() { return (m_p.nivel == 1 && m_pag.impreso()) || m_pag.lugar(); }
    bool escribo(const QString &linea) { return m_pag.linea(linea); }
    void titulosTalles(int primera, int curva);
    // The listed quantity of each size from the cell given, then the size total.
    void celdasTalles(int primera, const Talles &talles, double total) const;
    // The units ordered, invoiced and listed from the first cell given, the packages from the
    // second, the dispatch and the batch from the third.
    void celdasCantidades(const Item &i, int unidades, int bultos, int despacho) const;
    // The item's row of the assignment table, when it is being written.
    void anotoAsignacion(const Cabecera &c, const Item &i);

    // Lines of the documents' kinds.
    bool lineaDocumento(const Cabecera &c);
    bool lineaItem(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s);
    bool totalDocumento(const Cabecera &c);
    bool totalCliente();
    bool totalGrupo(const QString &texto);
    bool totalGeneral();
    void celdasDocumento(const Cabecera &c);
    // Lines of the article kind.
    bool lineaArticulo(const Articulo &a, const Stock &s);
    bool lineaItemArticulo(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s);
    bool totalArticulo(const QString &texto, const SumaListado &s, bool regla);
    // The packing order's lines.
    bool lineaEmpaque(const Cabecera &c);
    bool itemEmpaque(const Cabecera &c, const Item &i, const Articulo &a);

    const Pedido &m_p;
    const Modo &m_modo;
    const QString m_instalacion;
    // A foreign currency listing rounds amounts to 2 decimals and prices to DecimalPreciosME.
    // Quantities and packages keep their decimals whichever currency is chosen.
    int m_dImporte, m_dPrecio, m_dCantidad, m_dBultos;
    // Today's quotation. It is kept away from zero because limits and balances are divided by it
    // in a foreign currency listing.
    double m_cotizacionHoy = 1;
    int m_largoArticulo = 0, m_largoCliente = 0;
    QString m_tituloCantidad;
    CurvasTalles m_curvas;
    // True until the first page heading has set the column titles; later pages repeat the printed
    // heading without them.
    bool m_titulos = true;

    NombresDeOrden m_nombres;
    // Unset at first, so the first item's list is looked up even if its code is empty. After that
    // LeoListaPrecios runs when the list differs from that of the item before.
    std::optional<QString> m_lista;
    QString m_monedaLista, m_incluyeImpuestos;
    // The tax code that m_tasa belongs to, unset until rates are first needed.
    std::optional<QString> m_codigoImpuesto;
    RutinasSarvel::TasaImpuesto m_tasa;
    // By customer: the list rows of the current document's items, read in one statement, or of
    // the current article's (the article kind), read as its items come.
    std::map<QString, RutinasDorsel::PreciosDeListas> m_precios;
    // The article kind's: what is still to deliver on orders of each article of the range, read
    // once before the walk rather than summed over every order's items article by article.
    std::map<QString, Cantidades> m_pendientes;

    // The customer's values and the seller's name of the current document.
    Cliente m_cliente;
    QString m_nombreVendedor;
    QHash<QString, Cliente> m_clientes;
    QHash<QString, std::optional<Cabecera>> m_cabeceras;
    // The group values of the last document with a listed item.
    struct Grupo
    {
        QString cliente, transporte, condicion, nombreTransporte, nombreCondicion;
        Cliente valores;
    };
    // Set by a document once it has a listed item. Documents without one leave it alone, so a
    // total names the group its sum belongs to and not the one the walk has reached.
    std::optional<Grupo> m_grupo;

    // In the article kind m_documento holds the sum of the current article; in the others, that of
    // the current document.
    SumaListado m_documento, m_general;
    double m_sumaCliente = 0, m_sumaGrupo = 0;
    // They tell whether items were summed since the last total. With customer A listed, B without
    // listed items and C next, A's total is printed on reaching B; on reaching C the group is
    // still A's, but the cleared flag stops a second total.
    bool m_desdeCliente = false, m_desdeCondicion = false;

    std::vector<AsignacionPedidos::Fila> m_asignacion;
};

// Packing orders leave out the mode's title, so their heading is a blank followed by the name of
// the kind.
QString tituloListado(const Pedido &p)
{
    const QString caption = es(p.tipo, "6") ? QString() : ModoDe(p.modo).titulo;
    return caption + QLatin1Char(' ') + TextoTipo(p.tipo);
}

// The heading function given to the base captures `this` before the members below are built, so it
// can be run only once construction is over.
Corrida::Corrida(RegistroListado &r, const Pedido &p)
    : CorridaPaginada(r, tituloListado(p), [this](bool primera) { encabezado(primera); }), m_p(p),
      m_modo(ModoDe(p.modo)), m_instalacion(DatosGenerales.NMOD.trimmed()),
      m_dImporte(p.moneda == 2 ? 2 : DatosGenerales.DecimalImporte),
      m_dPrecio(p.moneda == 2 ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios),
      m_dCantidad(DatosGenerales.DecimalCantidades), m_dBultos(DatosGenerales.DecimalBultos),
      m_curvas(p.talles)
{
    QString funcion;
    double segunda = 0;
    RutinasSarvel::BuscoCotizacionFecha(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                                        m_cotizacionHoy, segunda, funcion);
    // Without a quotation for today, amounts are treated as one to one rather than divided by
    // zero.
    if (m_cotizacionHoy == 0)
        m_cotizacionHoy = 1;
    // LeoEstructuraNiveles leaves its result in the shared LongitudNiveles. The article length has
    // to be copied before the customer structure overwrites it.
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    m_largoArticulo = LongitudNiveles;
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraClientes);
    m_largoCliente = LongitudNiveles;
    // Nine characters is the width of the heading's column: "Pendiente" fits whole, while "A
    // Facturar", with ten, loses its first one.
    m_tituloCantidad = alineada(p.textoCantidad, 9);
    // Sizes the row before a cell is set. The highest cell in use is 49 with sizes and 44 without,
    // so a new column beyond these limits needs a larger row.
    CeldasListado.assign(p.talles ? 66 : 46, CeldaListado());
}

// --- Values --------------------------------------------------------------------------------

Cantidad cantidad(const Recordset &rst, const char *par, bool conTalles, int decimales)
{
    // `par` completes the column names: PED reads CANTPEDT00 and those after it, with CANTPED and
    // BULTPED as the fallback. Sizes of 2, 3 and 1 give 6 as both units and packages.
    Cantidad c;
    bool alguna = false;
    double suma = 0;
    for (int s = 0; s < kTalles; ++s) {
        const QString columna = QStringLiteral("CANT") + QLatin1String(par) + QLatin1Char('T') +
                                QString::number(s).rightJustified(2, QLatin1Char('0'));
        // A size column that the record does not have counts as zero, so it neither adds to the
        // sum nor marks the item as having sizes.
        const double v = rst.TieneCampo(columna) ? rst.Fields(columna).toDouble() : 0.0;
        c.talles[std::size_t(s)] = v;
        alguna = alguna || v != 0;
        suma += v;
    }
    // An item kept without sizes (a company without them, an item loaded from a file) holds its
    // quantities in the unit and package columns.
    if (!conTalles || !alguna) {
        c.unidades = rst.Fields(QStringLiteral("CANT") + QLatin1String(par)).toDouble();
        c.bultos = rst.Fields(QStringLiteral("BULT") + QLatin1String(par)).toDouble();
    } else {
        c.unidades = c.bultos = RutinasGenerales::RedondeoDecimales(suma, qint16(decimales));
    }
    return c;
}

// What is left of `a` once `b` is taken off; a fulfilled item leaves nothing. 10 units against 4
// leave 6, while 10 against 12 give -2, which becomes 0 and takes the packages to 0 too. Sizes are
// floored one by one: 5 and 5 against 7 and 0 leave 0 and 5, although the units leave 3.
Cantidad diferencia(const Cantidad &a, const Cantidad &b, bool cumplido, int decimales)
{
    const auto resto = [decimales](double x, double y) {
        return RutinasGenerales::RedondeoDecimales(x - y, qint16(decimales));
    };
    Cantidad c;
    c.unidades = resto(a.unidades, b.unidades);
    c.bultos = resto(a.bultos, b.bultos);
    if (cumplido || c.unidades < 0)
        c.unidades = c.bultos = 0;
    for (std::size_t s = 0; s < std::size_t(kTalles); ++s) {
        c.talles[s] = resto(a.talles[s], b.talles[s]);
        if (cumplido || c.talles[s] < 0)
            c.talles[s] = 0;
    }
    return c;
}

// Meant to be applied once to each quantity, since a second pass with -1 would turn the sign back.
void firmo(Cantidad &c, double signo)
{
    c.unidades *= signo;
    c.bultos *= signo;
    for (double &t : c.talles)
        t *= signo;
}

// Fills `i` from the current row. A false means the listed quantity does not meet the requested
// condition, and the callers then skip the item before it is priced, summed or printed. The sign
// is applied later, in preparoItem, so items of documents that subtract are tested by their
// unsigned quantity.
bool Corrida::leoItem(const Recordset &rst, const Cabecera &c, Item &i) const
{
    const auto t = [&rst](const char *n) { return rst.Texto(QLatin1String(n)); };
    const bool conTalles = Gestion().Talle;
    i.numero = t("NROPED");
    i.item = t("ITEM");
    i.articulo = CompletoEspacios(t("ARTICULO"), m_largoArticulo);
    i.descripcion = t("DESCART");
    i.lista = t("LISTA");
    i.presenta = t("PRESENTA");
    i.deposito = t("DEPSALIDA");
    i.despacho = t("DESPACHO").trimmed();
    i.partida = t("PARTIDA").trimmed();
    i.fecha = rst.Fields(QStringLiteral("FECRECEP")).toDate();
    i.descuento = rst.Fields(QStringLiteral("DESCUENTO")).toDouble();
    i.precio = rst.Fields(QStringLiteral("PRECIO")).toDouble();
    const bool cumplido = es(t("CUMPLIDO"), "S");
    i.pedida = cantidad(rst, "PED", conTalles, m_dCantidad);
    i.facturada = cantidad(rst, "FAC", conTalles, m_dCantidad);
    // ULMA: a delivery note in state "04" counts as invoiced whole.
    if (m_instalacion == QLatin1String("ULMA") && es(m_p.modo, "R") && es(c.estado, "04")) {
        i.facturada.unidades = i.pedida.unidades;
        i.facturada.bultos = i.pedida.bultos;
    }
    // P lists what was ordered and F what was invoiced; A and R read columns of their own, and
    // another letter, E among them, lists ordered less invoiced. This comes after the ULMA step,
    // so the pending units of such a delivery note are already zero.
    const QString &q = m_p.cantidad;
    i.listada = es(q, "P")   ? i.pedida
                : es(q, "F") ? i.facturada
                : es(q, "A") ? cantidad(rst, "FRE", conTalles, m_dCantidad)
                : es(q, "R") ? cantidad(rst, "REM", conTalles, m_dCantidad)
                             : diferencia(i.pedida, i.facturada, cumplido, m_dCantidad);
    const double u = i.listada.unidades;
    // Condition 1 wants units above zero and 2 wants exactly zero; another letter lets the item
    // through. Units decide also in a listing with sizes.
    if ((es(m_p.condicion, "1") && !(u > 0)) || (es(m_p.condicion, "2") && u != 0))
        return false;
    // Rounded after each size so that binary fractions do not pile up, and left at zero when sizes
    // are not listed.
    i.totalTalles = 0;
    if (m_p.talles)
        for (double v : i.listada.talles)
            i.totalTalles =
                RutinasGenerales::RedondeoDecimales(i.totalTalles + v, qint16(m_dCantidad));
    return true;
}

// Sets m_cliente, which precios(), the document lines and the article kind's item lines read. Both
// walks therefore call it before pricing or printing anything of that customer.
void Corrida::leoCliente(const QString &codigo)
{
    // A customer's figures do not change during the run: each is read once.
    if (const auto leido = m_clientes.constFind(codigo); leido != m_clientes.cend()) {
        m_cliente = *leido;
        return;
    }
    m_cliente = leoValoresCliente(codigo);
    m_clientes.insert(codigo, m_cliente);
}

// Reads the name, credit limit, balance, telephones and account from the database and converts the
// two figures to the listing's currency. leoCliente keeps the result, as the balance takes several
// reads.
Cliente Corrida::leoValoresCliente(const QString &codigo) const
{
    Recordset rst;
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT RAZONSOC,IMPCREDITO,TELEFONOS,FECINHAB,NUMCTACTE FROM CLIENTES WHERE "
            "NUMERO = ?"),
        {codigo.trimmed()}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    if (rst.Eof()) {
        return {.nombre = CompletoEspacios(QStringLiteral("**** CLIENTE INEXISTENTE ***"), 30)};
    }
    QString nombre = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
    // A customer with a value in FECINHAB gets an asterisk after the name. It is added before the
    // name is filled to 30, so the columns still line up.
    if (!rst.Fields(QStringLiteral("FECINHAB")).toString().trimmed().isEmpty())
        nombre += QLatin1Char('*');
    // The divisor that takes local currency to that of the listing: 1 for local, today's quotation
    // for foreign.
    const double hoy = m_p.moneda == 2 ? m_cotizacionHoy : 1.0;
    const double limite =
        rst.Fields(QStringLiteral("IMPCREDITO")).toDouble() * DatosGenerales.MontoCred / hoy;
    double saldoML = 0, saldoME = 0, valoresML = 0, valoresME = 0;
    QDate fecha = QDate::currentDate();
    RutinasDorsel::CalculoSaldoCliente(codigo.trimmed(), saldoML, saldoME);
    RutinasDorsel::CalculoValoresCliente(codigo.trimmed(), fecha, valoresML, valoresME);
    // Foreign amounts go to local at today's quotation before the division. A local 1000 and a
    // foreign 10 at a quotation of 50 make 1500 in a local listing and 30 in a foreign one.
    const double saldo = (saldoML + valoresML + (valoresME + saldoME) * m_cotizacionHoy) / hoy;
    return {CompletoEspacios(nombre, 30),
            RutinasGenerales::RedondeoDecimales(limite, qint16(m_dImporte)),
            RutinasGenerales::RedondeoDecimales(saldo, qint16(m_dImporte)),
            rst.Texto(QStringLiteral("TELEFONOS")).trimmed(),
            rst.Texto(QStringLiteral("NUMCTACTE"))};
}

// Gives back an article even when the code does not exist, so that the item keeps its place in the
// listing and in the totals.
Articulo Corrida::leoArticulo(const QString &codigo, const QString &descripcionItem) const
{
    Articulo a;
    a.codigo = codigo.trimmed();
    Recordset rst;
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NUMERO,DESCRIP,STKMINIMO,STKMAXIMO,IMPUESTOS,MODIFDESCR,"
                       "EQUIVALENC,CODTALLE,INTERNOFIJO,INTERNOVALOR FROM ARTICULO WHERE "
                       "NUMERO = ?"),
        {a.codigo}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    if (rst.Eof()) {
        a.descripcion = QStringLiteral("**** ARTICULO INEXISTENTE ****");
    } else {
        a.existe = true;
        a.modificaDescripcion = es(rst.Texto(QStringLiteral("MODIFDESCR")), "S");
        // An article whose description may be altered shows the text of the item. The article kind
        // keeps the article's own, because there one heading stands for many items.
        a.descripcion = a.modificaDescripcion && !porArticulo()
                            ? descripcionItem
                            : rst.Texto(QStringLiteral("DESCRIP"));
        a.minimo = rst.Fields(QStringLiteral("STKMINIMO")).toDouble();
        a.maximo = rst.Fields(QStringLiteral("STKMAXIMO")).toDouble();
        a.impuestos = rst.Texto(QStringLiteral("IMPUESTOS"));
        a.internoFijo = rst.Texto(QStringLiteral("INTERNOFIJO"));
        a.internoValor = rst.Fields(QStringLiteral("INTERNOVALOR")).toDouble();
        a.codigoTalle = rst.Texto(QStringLiteral("CODTALLE"));
    }
    // The curve's number is what the lines print in brackets, to send the reader to the matching
    // row of size titles in the heading.
    if (m_p.talles)
        a.curva = m_curvas.Posicion(a.codigoTalle);
    return a;
}

Stock Corrida::leoStock(const QString &articulo, const QString &deposito) const
{
    const QString codigo = articulo.trimmed();
    // The three figures are limited to the deposit the item leaves from, unlike those of stockDe.
    return {RutinasDorsel::SumoStockArticulo(codigo, {}, {}, deposito).unidades,
            RutinasDorsel::SumoPendientePedidos(codigo, deposito).unidades,
            RutinasDorsel::SumoPendienteCompras(codigo, deposito).unidades};
}

Stock Corrida::stockDe(const QString &articulo) const
{
    const QString codigo = articulo.trimmed();
    const auto pendiente = m_pendientes.find(codigo);
    // An article absent from m_pendientes has nothing left to deliver and counts as zero. The
    // look-up uses the trimmed code.
    return {RutinasDorsel::SumoStockArticulo(codigo, {}, {}, {}).unidades,
            pendiente == m_pendientes.end() ? 0.0 : pendiente->second.unidades,
            RutinasDorsel::SumoPendienteCompras(codigo, {}).unidades};
}

// Works out the unit price in the listing's currency, step by step: the item's or the list's
// price, the exchange to local currency, the conversion for lists that include taxes, the
// discounts, the taxes GELB adds and, last, the change to foreign currency. The order matters
// because several steps round or add a fixed amount. It relies on leoCliente having been called
// for the document's customer.
double Corrida::precioNeto(const Item &i, const Cabecera &c, const Articulo &a, double recargo)
{
    double p = i.precio;
    // A price entered in foreign currency is multiplied by the document's quotation; others keep a
    // factor of 1.
    double factor = es(c.monedaIngreso, "E") ? c.cotizacion : 1.0;
    QString funcion;
    if (m_lista != i.lista) {
        m_lista = i.lista;
        QString nombre;
        RutinasSarvel::LeoListaPrecios(i.lista, nombre, m_monedaLista, m_incluyeImpuestos, false,
                                       funcion);
    }
    // A document marked S keeps the price stored in the item. Otherwise the price is looked up in
    // the customer's lists and the surcharge of the condition of sale is added. The discount
    // obtained here goes no further: the one applied below is the item's.
    if (!es(c.congela, "S")) {
        double descuento = 0;
        precios(c.cliente).Busco(a.codigo, i.lista, descuento, p);
        p *= 1 + recargo;
        if (es(m_monedaLista, "E"))
            factor = c.cotizacion;
    }
    p *= factor;
    // The rates are read when first needed and kept while the tax code repeats. m_tasa is emptied
    // before reading, so the rates of the code before cannot be taken for the new one's.
    const auto tasas = [this, &a, &funcion] {
        if (m_codigoImpuesto != a.impuestos) {
            m_codigoImpuesto = a.impuestos;
            m_tasa = {};
            RutinasSarvel::LeoTasaImpuesto(a.impuestos, QStringLiteral("A"), m_tasa, funcion);
        }
        return m_tasa.tasas;
    };
    if (es(m_incluyeImpuestos, "S")) {
        const auto t = tasas();
        p = RutinasDorsel::ConviertoPrecioImpuestos(DatosGenerales.PAIS, QStringLiteral("S"), p,
                                                    a.internoFijo, a.internoValor, t[0] / 100,
                                                    t[1] / 100, t[2] / 100);
    }
    // Percentages are applied one over another, not added: 100 with a 10 bonus, a 5 discount and a
    // 2 update gives 100 x 0.90 x 0.95 x 1.02 = 87.21.
    p = p * (1 - c.bonificacion / 100) * (1 - i.descuento / 100) * (1 + c.actualiza / 100);
    if (m_instalacion == QLatin1String("GELB")) {
        const auto t = tasas();
        // With rates of 21 and 5, a price of 100 becomes 126. When INTERNOFIJO is S, the third
        // rate gives way to the fixed value: with a value of 3 the price is 100 x 1.21 + 3 = 124.
        p = es(a.internoFijo, "S") ? p * (1 + t[0] / 100) + a.internoValor
                                   : p * (1 + (t[0] + t[2]) / 100);
        p = RutinasGenerales::RedondeoDecimales(p, qint16(m_dPrecio));
    }
    // Uses the document's quotation, while the customer's limit and balance use today's. A local
    // price leaves here unrounded, except for GELB, which rounded it above.
    if (m_p.moneda == 2)
        p = RutinasGenerales::RedondeoDecimales(p / c.cotizacion, qint16(m_dPrecio));
    return p;
}

RutinasDorsel::PreciosDeListas &Corrida::precios(const QString &cliente)
{
    // The entry is made on the first request and later ones give back the same. The account comes
    // from m_cliente at that moment, so m_cliente has to hold this very customer when the entry is
    // created.
    const QString codigo = cliente.trimmed();
    return m_precios.try_emplace(codigo, codigo, m_cliente.cuenta).first->second;
}

QString Corrida::vendedor(const QString &codigo) const
{
    Recordset rst;
    clsConexion &cn = Gestion();
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT APEYNOM FROM VENDEDOR WHERE NUMERO = ?"),
                                    {codigo.trimmed()}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // A missing seller gives a warning text instead of stopping the document.
    return rst.Eof() ? QStringLiteral("** VENDEDOR INEXISTENTE **")
                     : rst.Texto(QStringLiteral("APEYNOM")).trimmed();
}

// The sign of the document's code, the net price, the amount and the sums.
void Corrida::preparoItem(Item &i, const Cabecera &c, const Articulo &a, double recargo)
{
    // A minus at position 59 of the code's text makes the document subtract: 3 units at 10 become
    // -3 and an amount of -30, which lowers the totals. A shorter text gives an empty piece there
    // and so a positive sign.
    const QString &f = m_nombres.codigos.Funcion(c.codigo);
    const double signo = f.mid(59, 1) == QLatin1String("-") ? -1.0 : 1.0;
    for (Cantidad *q : {&i.pedida, &i.facturada, &i.listada})
        firmo(*q, signo);
    i.totalTalles *= signo;
    i.precio = precioNeto(i, c, a, recargo);
    // With sizes, the amount follows the total of the sizes printed on the line, so that the line
    // agrees with itself; without them it follows the listed units.
    i.importe = i.precio * (m_p.talles ? i.totalTalles : i.listada.unidades);
    // Sums are added here and not when printing, so totals come out right at the levels that print
    // no item lines. Calling this twice for one item would count it twice.
    m_documento.Sumo(suma(i));
    m_general.Sumo(suma(i));
    m_sumaCliente += i.importe;
    m_sumaGrupo += i.importe;
    m_listado = m_desdeCliente = m_desdeCondicion = true;
}

// --- Statements ------------------------------------------------------------------------------

QString Corrida::rangos(const QString &prefijo, QString where, QVariantList &valores) const
{
    // Each range adds its text to `where` and its values to `valores` in the same step. The marks
    // are bound by position, so the caller's own values must go in before or after exactly as its
    // text does.
    const auto rango = [&](const char *columna, const QString &desde, const QString &hasta) {
        where += RutinasBaseDatos::ArmoRangoWhere(prefijo + QLatin1String(columna), desde, hasta,
                                                  where, valores);
    };
    rango("CLIENTE", m_p.desdeCliente, m_p.hastaCliente);
    rango("NROPED", m_p.desdeNumero, m_p.hastaNumero);
    rango("VENDEDOR", m_p.desdeVendedor, m_p.hastaVendedor);
    rango("ESTADO", m_p.desdeEstado, m_p.hastaEstado);
    rango("TRANSPORTE", m_p.desdeTransporte, m_p.hastaTransporte);
    // The article kind leaves this range out; the window disables the frame for that kind.
    if (!porArticulo())
        rango("CONDVENTA", m_p.desdeCondicion, m_p.hastaCondicion);
    // The limits were asked from the user just before the run; in other installations they stay
    // unset and are not looked at.
    if (m_instalacion == QLatin1String("NANS")) {
        where += QStringLiteral(" AND ") + prefijo + QStringLiteral("USUARIO >= ? AND ") + prefijo +
                 QStringLiteral("USUARIO <= ?");
        valores << m_p.desdeUsuario << m_p.hastaUsuario;
    }
    return where;
}

// Walks the documents in the order of the kind, opening the items of one at a time. For each
// document it first closes the groups that ended, then reads its names and customer, and then
// lists its items; what stays open at the end is closed after the loop.
bool Corrida::recorroCabeceras(const std::function<bool()> &cancelo)
{
    // The mode goes in first, for the TIPO mark that opens the condition; the ranges add theirs
    // next and the two dates come last.
    QVariantList valores{m_p.modo};
    // Kinds by delivery date and packing orders select by FECRECEP, the others by the date of
    // issue.
    const QString fecha =
        es(m_p.tipo, "4") || empaque() ? QStringLiteral("FECRECEP") : QStringLiteral("FECEMISION");
    QString where = rangos({}, QStringLiteral(" WHERE TIPO = ?"), valores) +
                    QStringLiteral(" AND ") + fecha + QStringLiteral(" >= ? AND ") + fecha +
                    QStringLiteral(" <= ? AND (USRANULACION IS NULL OR USRANULACION = '')");
    valores << m_p.desde << m_p.hasta;
    // The group totals depend on this order: a total is printed when a value changes, so the
    // column being totalled has to lead. Kind 8 sorts by condition, then customer, then number,
    // which lets it total customers within each condition.
    QString orden = QStringLiteral("CLIENTE,NROPED");
    if (es(m_p.tipo, "3"))
        orden = QStringLiteral("FECEMISION,") + orden;
    else if (es(m_p.tipo, "4") || empaque())
        orden = QStringLiteral("FECRECEP,") + orden;
    else if (es(m_p.tipo, "7"))
        orden = QStringLiteral("TRANSPORTE,") + orden;
    else if (es(m_p.tipo, "8"))
        orden = QStringLiteral("CONDVENTA,") + orden;
    // Replaces the whole order, so at SKEW the packing orders of a customer come out together and
    // by date within the customer.
    if (empaque() && m_instalacion == QLatin1String("SKEW"))
        orden = QStringLiteral("CLIENTE,FECRECEP,NROPED");
    clsConexion &cn = Gestion();
    Recordset cabeceras;
    RutinasBaseDatos::AbroRecordset(cabeceras,
                                    QStringLiteral("SELECT * FROM PDCABEZA") + where +
                                        QStringLiteral(" ORDER BY ") + orden,
                                    valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    const bool porCliente = es(m_p.tipo, "2");
    const bool porTransporte = es(m_p.tipo, "7");
    const bool porCondicion = es(m_p.tipo, "8");
    for (; !cabeceras.Eof(); cabeceras.MoveNext()) {
        if (cancelo())
            return false;
        const Cabecera c = Cabecera::De(cabeceras, m_cotizacionHoy);
        // The group totals of the documents before, when this one starts another group.
        if (m_grupo) {
            // For kind 8 the customer's total is also due when the condition changes, even if the
            // customer stays the same. It is printed before the condition's total, from the inner
            // group to the outer one.
            const bool otroCliente = m_grupo->cliente != c.cliente;
            const bool otraCondicion = m_grupo->condicion != c.condicion;
            if (((porCliente && otroCliente) || (porCondicion && (otroCliente || otraCondicion))) &&
                !totalCliente())
                return false;
            if (porTransporte && m_grupo->transporte != c.transporte &&
                !totalGrupo(QStringLiteral(" TOTAL TRANSPORTE ") + m_grupo->transporte +
                            QLatin1Char(' ') + m_grupo->nombreTransporte))
                return false;
            if (porCondicion && otraCondicion && m_desdeCondicion &&
                !totalGrupo(QStringLiteral(" TOTAL CONDICION VENTA ") +
                            CompletoEspacios(m_grupo->condicion, 2) + QLatin1Char(' ') +
                            m_grupo->nombreCondicion))
                return false;
        }
        const QString nombreTransporte =
            m_nombres.transportes.Nombre(c.transporte, 30, Inexistente(30));
        // The same text serves twice: its beginning is the name of the condition, and five
        // characters further on hold its surcharge.
        const QString funcionCondicion = m_nombres.condiciones.Funcion(c.condicion);
        const QString nombreCondicion =
            funcionCondicion.isEmpty() ? Inexistente(30) : CompletoEspacios(funcionCondicion, 30);
        // The five characters from position 39 are read as a percentage: "10.00" gives 0.1, which
        // raises list prices by a tenth in precioNeto.
        const double recargo =
            RutinasGenerales::ConviertoNumeroPunto(funcionCondicion.mid(39, 5)) / 100;
        leoCliente(c.cliente);
        // The packing layout shows no seller, so the read is saved there.
        if (!empaque())
            m_nombreVendedor = vendedor(c.vendedor);

        Recordset items;
        RutinasBaseDatos::AbroRecordset(
            items,
            QStringLiteral("SELECT * FROM PDITEMS WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ? "
                           "ORDER BY ITEM"),
            {c.tipo, c.cliente.trimmed(), c.numero}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // The list rows are gathered for one document's items, so those of the document before are
        // dropped. A document with frozen prices does not look at them, and the read is skipped.
        m_precios.clear();
        if (!es(c.congela, "S"))
            precios(c.cliente).Cargo(items, QStringLiteral("ARTICULO"), QStringLiteral("LISTA"));
        bool conItem = false;
        m_documento = {};
        for (; !items.Eof(); items.MoveNext()) {
            if (cancelo())
                return false;
            Item i;
            if (!leoItem(items, c, i))
                continue;
            // The document's line waits for its first listed item, so a document whose items are
            // all filtered out leaves no trace. The group is renewed at the same point, after the
            // former group's totals were printed.
            if (!conItem) {
                conItem = true;
                m_grupo = Grupo{c.cliente,        c.transporte,    c.condicion,
                                nombreTransporte, nombreCondicion, m_cliente};
                if (!(empaque() ? lineaEmpaque(c) : lineaDocumento(c)))
                    return false;
            }
            const Articulo a = leoArticulo(i.articulo, i.descripcion);
            // Packing orders print no stock, so the sums over stock, orders and purchases are not
            // made.
            const Stock s = empaque() ? Stock{} : leoStock(i.articulo, i.deposito);
            preparoItem(i, c, a, recargo);
            if (!(empaque() ? itemEmpaque(c, i, a) : lineaItem(c, i, a, s)))
                return false;
        }
        if (conItem && !totalDocumento(c))
            return false;
        m_documento = {};
    }
    // Nothing was listed, so there is nothing to total, and that is not a failure. From here on
    // m_grupo is set, because preparoItem runs after it is filled.
    if (!m_listado)
        return true;
    // Closes the groups still open, in the same order as inside the loop: customer, transport or
    // condition, and then the general total.
    if ((porCliente || porCondicion) && !totalCliente())
        return false;
    if (porTransporte && !totalGrupo(QStringLiteral(" TOTAL TRANSPORTE ") + m_grupo->transporte +
                                     QLatin1Char(' ') + m_grupo->nombreTransporte))
        return false;
    if (porCondicion && m_desdeCondicion &&
        !totalGrupo(QStringLiteral(" TOTAL CONDICION VENTA ") +
                    CompletoEspacios(m_grupo->condicion, 2) + QLatin1Char(' ') +
                    m_grupo->nombreCondicion))
        return false;
    // Packing orders end without a general total.
    return empaque() || totalGeneral();
}

std::optional<Cabecera> Corrida::cabeceraDe(const Recordset &item)
{
    // The separator keeps the parts of the key apart: customer 1 with number 23 and customer 12
    // with number 3 would otherwise read the same.
    const QString clave = item.Texto(QStringLiteral("TIPO")) + QLatin1Char('|') +
                          item.Texto(QStringLiteral("CLIENTE")).trimmed() + QLatin1Char('|') +
                          item.Texto(QStringLiteral("NROPED"));
    // The items of a document come back to its header many times over: it is read once.
    if (const auto leida = m_cabeceras.constFind(clave); leida != m_cabeceras.cend())
        return *leida;
    clsConexion &cn = Gestion();
    Recordset cabecera;
    RutinasBaseDatos::AbroRecordset(
        cabecera,
        QStringLiteral("SELECT * FROM PDCABEZA WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ?"),
        {item.Texto(QStringLiteral("TIPO")), item.Texto(QStringLiteral("CLIENTE")).trimmed(),
         item.Texto(QStringLiteral("NROPED"))},
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    std::optional<Cabecera> c;
    if (!cabecera.Eof())
        c = Cabecera::De(cabecera, m_cotizacionHoy);
    // A header that is not found is kept too, as an empty value, so its absence is not asked of
    // the database again.
    m_cabeceras.insert(clave, c);
    return c;
}

// Walks the items of the range in article order, so an article's lines come together whatever
// document they belong to. Here m_documento sums the current article, and the header of each item
// is fetched through cabeceraDe.
bool Corrida::recorroArticulos(const std::function<bool()> &cancelo)
{
    // Values go in the order of their marks: mode, header ranges, item dates, article range. The
    // columns carry their table's name because both tables of the join share several of them.
    QVariantList valores{m_p.modo};
    QString where =
        rangos(QStringLiteral("PDCABEZA."), QStringLiteral(" WHERE PDCABEZA.TIPO = ?"), valores);
    where += QStringLiteral(" AND PDITEMS.FECRECEP >= ? AND PDITEMS.FECRECEP <= ?");
    valores << m_p.desde << m_p.hasta;
    where += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("PDITEMS.ARTICULO"), m_p.desdeArticulo,
                                              m_p.hastaArticulo, where, valores);
    where += QStringLiteral(" AND (PDITEMS.USRANULACION IS NULL OR PDITEMS.USRANULACION = '')");
    m_pendientes =
        RutinasDorsel::SumoPendientePedidosPorArticulo(m_p.desdeArticulo, m_p.hastaArticulo, {});
    clsConexion &cn = Gestion();
    // Read forward, each item let go once it is listed: the range's items are never held whole.
    Recordset filas;
    // Has to be set before the recordset is opened, as it decides how the rows are read.
    filas.UnSoloRecorrido();
    RutinasBaseDatos::AbroRecordset(
        filas,
        QStringLiteral("SELECT PDITEMS.*,PDCABEZA.CODIGO AS CODIGOCABEZA FROM PDITEMS INNER JOIN "
                       "PDCABEZA ON PDITEMS.TIPO = PDCABEZA.TIPO AND PDITEMS.CLIENTE = "
                       "PDCABEZA.CLIENTE AND PDITEMS.NROPED = PDCABEZA.NROPED") +
            where +
            QStringLiteral(" ORDER BY PDITEMS.ARTICULO,PDITEMS.FECRECEP,PDCABEZA.CLIENTE,"
                           "PDCABEZA.NROPED,PDITEMS.ITEM"),
        valores, 0, cn.UbicacionCursor, cn);
    std::optional<Articulo> articulo;
    Stock stock;
    for (; !filas.Eof(); filas.MoveNext()) {
        if (cancelo())
            return false;
        // A copy, so `c` refers to something that stays put while m_cabeceras grows.
        const std::optional<Cabecera> leida = cabeceraDe(filas);
        if (!leida)
            continue;
        const Cabecera &c = *leida;
        Item i;
        if (!leoItem(filas, c, i))
            continue;
        // Reached after leoItem accepted the row, so an article whose items are filtered out
        // prints neither heading nor total. The code in `articulo` is trimmed, and the item's has
        // to be trimmed to match.
        if (articulo && articulo->codigo != i.articulo.trimmed()) {
            if (!totalArticulo(QStringLiteral(" TOTAL ARTICULO ") + articulo->codigo +
                                   QLatin1Char(' ') + articulo->descripcion,
                               m_documento, true))
                return false;
            m_documento = {};
            articulo.reset();
        }
        // The list rows of the former article are dropped here: in this kind they build up by
        // customer while one article is being listed.
        if (!articulo) {
            m_precios.clear();
            articulo = leoArticulo(i.articulo, i.descripcion);
            stock = stockDe(i.articulo);
            // With sizes the article's line is printed at every level, as it carries the curve its
            // totals are read by.
            if ((m_p.nivel == 1 || m_p.talles) && !lineaArticulo(*articulo, stock))
                return false;
        }
        // Comes before preparoItem, which may create the customer's list rows from m_cliente. The
        // surcharge is 0, since this kind does not apply the one of the condition of sale.
        leoCliente(c.cliente);
        preparoItem(i, c, *articulo, 0);
        if (!lineaItemArticulo(c, i, *articulo, stock))
            return false;
    }
    // When an item was listed, `articulo` holds the last one, because it is emptied just before
    // being filled again.
    if (!m_listado)
        return true;
    return totalArticulo(QStringLiteral(" TOTAL ARTICULO ") + articulo->codigo + QLatin1Char(' ') +
                             articulo->descripcion,
                         m_documento, true) &&
           totalArticulo(QStringLiteral(" TOTAL GENERAL"), m_general, false);
}

bool Corrida::corro(const std::function<bool()> &cancelo)
{
    return porArticulo() ? recorroArticulos(cancelo) : recorroCabeceras(cancelo);
}

// --- Page frame ------------------------------------------------------------------------------

// The size titles of a curve from the cell given: its number, then its labels.
void Corrida::titulosTalles(int primera, int curva)
{
    // The bracketed number takes the first cell and the labels the 15 that follow: from 32 the
    // sizes stand in 33 to 47, where celdasTalles(33) puts the quantities.
    Celda(primera, QStringLiteral("[") + CurvasTalles::Numero(curva) + QLatin1Char(']'));
    for (int s = 0; s < kTalles; ++s)
        Celda(primera + 1 + s, m_curvas.Talle(curva, s));
}

void Corrida::celdasTalles(int primera, const Talles &talles, double total) const
{
    for (int s = 0; s < kTalles; ++s)
        Celda(primera + s, Numerica(talles[std::size_t(s)], m_dCantidad));
    // The total goes right after the 15 sizes: starting at 33 it falls in 48, starting at 20 in
    // 35.
    Celda(primera + kTalles, Numerica(total, m_dCantidad));
}

void Corrida::celdasCantidades(const Item &i, int unidades, int bultos, int despacho) const
{
    // The order is ordered, invoiced, listed, in both groups. With 32, 39 and 42 the units fill 32
    // to 34, the packages 39 to 41, and the dispatch and batch 42 and 43.
    int n = unidades;
    for (const Cantidad *q : {&i.pedida, &i.facturada, &i.listada})
        Celda(n++, Numerica(q->unidades, m_dCantidad));
    n = bultos;
    for (const Cantidad *q : {&i.pedida, &i.facturada, &i.listada})
        Celda(n++, Numerica(q->bultos, m_dBultos));
    Celda(despacho, Textual(i.despacho));
    Celda(despacho + 1, Textual(i.partida));
}

void Corrida::anotoAsignacion(const Cabecera &c, const Item &i)
{
    // Nothing is noted unless the user accepted the assignment. The codes are filled to their full
    // length, and the price is the net one preparoItem left in the item, not the one stored with
    // it.
    if (m_p.asignacion)
        m_asignacion.push_back({CompletoEspacios(i.articulo.trimmed(), m_largoArticulo),
                                CompletoEspacios(c.cliente.trimmed(), 7), i.numero, i.item,
                                c.emision, i.fecha, i.listada.talles, i.precio});
}

// Prints the top of a page: the chosen ranges on the first one, then the column heading of the
// kind between two rules. The fixed texts are laid out by hand to the widths the line methods use,
// so a change of width has to be made in both.
void Corrida::encabezado(bool primera)
{
    if (primera) {
        escribo(QStringLiteral("Desde-Hasta Cliente : ") + m_p.desdeCliente +
                QStringLiteral(" - ") + m_p.hastaCliente);
        escribo(QStringLiteral("Desde-Hasta Numero  : ") + m_p.desdeNumero + QStringLiteral(" - ") +
                m_p.hastaNumero);
        escribo(QStringLiteral("Desde-Hasta Estado  : ") + m_p.desdeEstado + QStringLiteral(" - ") +
                m_p.hastaEstado);
        escribo(QStringLiteral("Desde-Hasta Vendedor: ") + m_p.desdeVendedor +
                QStringLiteral(" - ") + m_p.hastaVendedor);
        escribo(QStringLiteral("Desde-Hasta Fecha   : ") + FormatoFecha::Texto(m_p.desde) +
                QStringLiteral(" - ") + FormatoFecha::Texto(m_p.hasta));
        if (porArticulo())
            escribo(QStringLiteral("Desde-Hasta Articulo   : ") + m_p.desdeArticulo +
                    QStringLiteral(" - ") + m_p.hastaArticulo);
        escribo(QStringLiteral("Moneda              : Convertido a ") +
                (m_p.moneda == 2 ? QStringLiteral("Moneda Extanjera")
                                 : QStringLiteral("Moneda Local")));
    }
    escribo(kRaya);
    // Reads the flag and clears it at once, so the titles go into the cells a single time.
    // VacioCeldas then removes what a line might have left behind.
    const bool titulos = std::exchange(m_titulos, false);
    VacioCeldas();
    const QString cantidad = m_tituloCantidad.trimmed();
    // Does nothing once the titles were given, which lets the code below run the same for the
    // first page and the later ones.
    const auto titulo = [titulos](int n, const QString &t) {
        if (titulos)
            Celda(n, t);
    };
    const auto titulosDe = [&titulo](int primera, std::initializer_list<const char *> textos) {
        int n = primera;
        for (const char *t : textos)
            titulo(n++, QString::fromUtf8(t));
    };
    // The size-curve heading lines: every curve but the last over the sizes, the last one on
    // the item heading; each further curve's titles in a row of its own on the first page.
    const auto curvas = [&](int celdaCurva, const QString &ultima, const QString &cola) {
        // Curve 1 is not set here: its titles were placed by the caller beside the other columns.
        // For three curves, the first two lines begin with 48 blanks and the third carries the
        // item heading and the closing columns.
        for (int k = 1; k <= m_curvas.Cantidad(); ++k) {
            if (titulos && k > 1)
                titulosTalles(celdaCurva, k);
            escribo((k < m_curvas.Cantidad() ? QString(48, QLatin1Char(' ')) : ultima) +
                    QLatin1Char('[') + CurvasTalles::Numero(k) + QStringLiteral("] ") +
                    m_curvas.Etiquetas(k) + (k < m_curvas.Cantidad() ? QString() : cola));
        }
    };
    if (porArticulo()) {
        titulosDe(1, {"Articulo", "Descripcion", "Pendiente", "Stock Actual", "Comprometido",
                      "Stock Minimo", "Stock Maximo", "Numero", "Cliente", "Razon Social",
                      "Fecha Emision", "Fecha Entrega", "Nro.Referencia", "Lugar de Entrega", "Prs",
                      "Referencia", "DS", "Descripcion", "Fecha Entrega"});
        if (m_p.talles) {
            titulo(35, QStringLiteral("Total"));
            escribo(QStringLiteral(" Numero       Cliente Razon Social             Fec.Emi. "
                                   "Fec.Item") +
                    QString(62, QLatin1Char(' ')) + QStringLiteral("Total"));
        } else {
            titulosDe(20, {"Pedido", "Facturado"});
            titulo(22, cantidad);
            titulosDe(23, {"Bultos Pedido", "Bultos Facturado"});
            titulo(25, QStringLiteral("Bultos ") + cantidad);
            titulosDe(26, {"Despacho", "Partida"});
            // Cell 28 exists for SKEW alone; lineaItemArticulo fills it under the same condition.
            if (skew())
                titulo(28, QStringLiteral("Importe"));
            escribo(QStringLiteral("Articulo             ") +
                    CompletoEspacios(QStringLiteral("Descripcion"), 42) +
                    QStringLiteral("Pend.Recep.    Stock Act.  St.Compro   St.Minimo   St.Maximo"));
            // SKEW shows the item's amount where the others show its delivery date.
            escribo(QStringLiteral(" Numero       Cliente Razon Social                   CF "
                                   "Fec.Emi  Fec.Ent. ") +
                    (skew() ? QStringLiteral(" Importe") : QStringLiteral("Fec.Item")) +
                    QStringLiteral(" CV Pr  % Dto DS     Pedido  Facturado  ") + m_tituloCantidad);
        }
    } else if (empaque()) {
        titulosDe(1, {"Cliente", "Razon  Social", "Numero", "Fecha Emision", "Fecha Entrega",
                      "Transporte", "Descripcion", "Nro.Referencia", "Lugar de Entrega", "IT",
                      "Articulo", "Descripcion", "Prs", "Referencia", "DS", "Descripcion"});
        if (m_p.talles) {
            if (titulos)
                titulosTalles(17, 1);
            titulosDe(33, {"Total", "Empacado"});
        } else {
            titulosDe(17, {"Pedido", "Facturado"});
            titulo(19, cantidad);
            titulosDe(20, {"Empacado", "Bultos Pedido", "Bultos Facturado"});
            titulo(23, QStringLiteral("Bultos ") + cantidad);
            titulosDe(24, {"Bultos Empacados", "Despacho", "Partida"});
        }
        escribo(skew()
                    ? QStringLiteral("Cliente R a z o n   S o c i a l           Numero        CV  "
                                     "Fec.Emi.  Fec.Ent.  Nro.Ref.  Telefono")
                    : QStringLiteral("Cliente R a z o n   S o c i a l         Numero            "
                                     "Fec.Emi.      Fec.Ent.      Nro.Ref.   Lugar de Entrega"));
        if (m_p.talles)
            curvas(17, QStringLiteral(" IT  Articulo Descripcion                       "),
                   QStringLiteral(" Total    Empacado"));
        else
            escribo(QStringLiteral(" IT  Articulo Descripcion                                "
                                   "Prs. Referencia           DS     Pedido  Facturado  ") +
                    m_tituloCantidad + QStringLiteral("     Empacado"));
    } else {
        titulosDe(1, {"Cliente", "Razon Social", "Numero", "CF", "Referencia", "CV", "Referencia",
                      "Vendedor", "Apellido y Nombre", "Fecha Emision", "Fecha Entrega",
                      "% Actualizacion", "% Bonificacion", "M.O.", "M.E.", "Tr", "Pf",
                      "Nro.Referencia", "Lugar de Entrega"});
        // The cell shows the related document, which for a delivery note is its order and for the
        // others a delivery note.
        titulo(20, es(m_p.modo, "R") ? QStringLiteral("Pedido") : QStringLiteral("Remito"));
        titulosDe(21, {"Factura", "IT", "Articulo", "Descripcion", "Prs", "Referencia", "DS",
                       "Descripcion", "% Dto.", "Fecha Entrega", "Precio"});
        if (m_p.talles) {
            if (titulos)
                titulosTalles(32, 1);
            titulosDe(48, {"Total", "Importe"});
        } else {
            titulosDe(32, {"Pedido", "Facturado"});
            titulo(34, cantidad);
            titulosDe(35, {"Stock Actual", "Stock Comprometido", "Stock Pendiente", "Importe",
                           "Bultos Pedido", "Bultos Facturado"});
            titulo(41, QStringLiteral("Bultos ") + cantidad);
            titulosDe(42, {"Despacho", "Partida"});
            if (m_instalacion == QLatin1String("DOZE"))
                titulo(44, QStringLiteral("Certificación"));
        }
        escribo(QStringLiteral("Cliente R a z o n   S o c i a l        Numero       CF CV Fec.Emi  "
                               "Fec.Ent. % Act. % Bonif Tr Pf M N.Ref.   Lugar de Entrega"));
        if (m_p.talles)
            curvas(32, QStringLiteral(" IT  Articulo             % Dto Fec.Ent. Precio "),
                   QStringLiteral(" Total     Importe"));
        else
            escribo(QStringLiteral(" IT  Articulo            Pr  % Dto Fec.Ent.        Precio    "
                                   "Pedido Facturado ") +
                    m_tituloCantidad +
                    QStringLiteral(" St.Actual St.Compro Pend.Rec.       Importe"));
    }
    escribo(kRaya);
}

// --- Documents by customer, date, transport or condition -----------------------------------

void Corrida::celdasDocumento(const Cabecera &c)
{
    // Fills cells 1 to 21, the part of the row that belongs to the document. lineaItem calls it
    // for each item, so that each row stands by itself once outside the printed page.
    const QString nombreCodigo = m_nombres.codigos.Nombre(c.codigo, 15, Inexistente(15));
    const QString nombreCondicion = m_nombres.condiciones.Nombre(c.condicion, 30, Inexistente(30));
    const QString textos[] = {c.cliente,
                              m_cliente.nombre,
                              c.numero,
                              c.codigo,
                              nombreCodigo,
                              c.condicion,
                              nombreCondicion,
                              c.vendedor,
                              m_nombreVendedor,
                              FormatoFecha::Texto(c.emision),
                              FormatoFecha::Texto(c.entrega)};
    // Position in the list decides the cell: 11 texts go to cells 1 to 11, the two percentages
    // have 12 and 13, and the eight that follow go to 14 to 21.
    int n = 1;
    for (const QString &t : textos)
        Celda(n++, Textual(t));
    Celda(12, Numerica(c.actualiza, 2));
    Celda(13, Numerica(c.bonificacion, 2));
    n = 14;
    for (const QString &t : {c.monedaIngreso, c.monedaEmision, c.transporte, c.congela,
                             c.referencia, c.lugar, c.relacionado, c.factura})
        Celda(n++, Textual(t));
}

bool Corrida::lineaDocumento(const Cabecera &c)
{
    // Detail belongs to level 1. Returning true tells the walk to go on, since skipping a line is
    // not a failure.
    if (m_p.nivel != 1)
        return true;
    const QString linea =
        CompletoEspacios(c.cliente, 8) + m_cliente.nombre + QLatin1Char(' ') +
        CompletoEspacios(c.numero, 12) + QLatin1Char(' ') + CompletoEspacios(c.codigo, 2) +
        QLatin1Char(' ') + CompletoEspacios(c.condicion, 2) + QLatin1Char(' ') +
        FechaLinea(c.emision) + QLatin1Char(' ') + FechaLinea(c.entrega) + QLatin1Char(' ') +
        Cifra(2, c.actualiza, 6) + QLatin1Char(' ') + Cifra(2, c.bonificacion, 6) +
        QStringLiteral("  ") + CompletoEspacios(c.transporte, 3) + QLatin1Char(' ') +
        CompletoEspacios(c.congela, 1) + QLatin1Char(' ') + CompletoEspacios(c.monedaIngreso, 1) +
        QLatin1Char(' ') + CompletoEspacios(c.referencia, 8) + QLatin1Char(' ') + c.lugar.left(23);
    // Room is asked once for the document's line; the note and the blank line then follow without
    // asking again.
    if (!(abro() && escribo(linea)))
        return false;
    // SKEW: the document's note under its line.
    if (skew() && !c.nota.isEmpty() && !(escribo(QString()) && escribo(c.nota)))
        return false;
    return escribo(QString());
}

bool Corrida::lineaItem(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s)
{
    // The item was already summed by preparoItem, so leaving here does not affect the totals.
    if (m_p.nivel != 1)
        return true;
    if (!abro())
        return false;
    // Comes after abro(), which may open a page whose heading empties the cells.
    celdasDocumento(c);
    const QString deposito = m_nombres.depositos.Nombre(i.deposito, 15, Inexistente(15));
    const QString presentacion =
        m_nombres.presentaciones.Nombre(i.presenta, 20, QStringLiteral("* PRS.INEXISTENTE *  "));
    int n = 22;
    for (const QString &t :
         {i.item, i.articulo, a.descripcion, i.presenta, presentacion, i.deposito, deposito})
        Celda(n++, Textual(t));
    Celda(29, Numerica(i.descuento, 2));
    Celda(30, Textual(FormatoFecha::Texto(i.fecha)));
    Celda(31, Numerica(i.precio, m_dPrecio));
    // The start shared by the layouts with and without sizes. Code and description share one field
    // of 19, so a long code leaves little of the description on paper; the cells carry both whole.
    const QString comun =
        QLatin1Char(' ') + CompletoEspacios(i.item, 3) + QLatin1Char(' ') +
        CompletoEspacios(i.articulo.trimmed() + QLatin1Char(' ') + a.descripcion, 19) +
        QLatin1Char(' ');
    QString linea;
    if (m_p.talles) {
        Celda(32, QStringLiteral("[") + CurvasTalles::Numero(a.curva) + QLatin1Char(']'));
        celdasTalles(33, i.listada.talles, i.totalTalles);
        Celda(49, Numerica(i.importe, m_dImporte));
        linea = comun + Cifra(2, i.descuento, 6) + QLatin1Char(' ') + FechaLinea(i.fecha) +
                QLatin1Char(' ') + Cifra(m_dPrecio, i.precio, 6) + QStringLiteral(" [") +
                CurvasTalles::Numero(a.curva) + QStringLiteral("] ") +
                CurvasTalles::Linea(i.listada.talles, m_dCantidad, 3, true) +
                Cifra(m_dCantidad, i.totalTalles, 6) + Cifra(m_dImporte, i.importe, 12);
        anotoAsignacion(c, i);
    } else {
        const double valores[] = {i.pedida.unidades, i.facturada.unidades, i.listada.unidades,
                                  s.actual,          s.comprometido,       s.pendiente};
        // Units go to 32, 33 and 34, packages to 39, 40 and 41. The cells in between are taken by
        // the three stock figures, 35 to 37, and the amount in 38.
        celdasCantidades(i, 32, 39, 42);
        n = 35;
        for (double v : {s.actual, s.comprometido, s.pendiente})
            Celda(n++, Numerica(v, m_dCantidad));
        Celda(38, Numerica(i.importe, m_dImporte));
        if (m_instalacion == QLatin1String("DOZE"))
            Celda(44, Textual(c.certificacion()));
        linea = comun + CompletoEspacios(i.presenta, 2) + QLatin1Char(' ') +
                Cifra(2, i.descuento, 6) + QLatin1Char(' ') + FechaLinea(i.fecha) +
                QLatin1Char(' ') + Cifra(m_dPrecio, i.precio, 13);
        for (double v : valores)
            linea += Cifra(m_dCantidad, v, 10);
        linea += Cifra(m_dImporte, i.importe, 14);
    }
    return escribo(linea);
}

bool Corrida::totalDocumento(const Cabecera &c)
{
    // A packing order closes with a rule alone and has no total of its own.
    if (empaque())
        return escribo(kRaya);
    // Levels 1 and 2 print the document's total; above that the sum is simply dropped when the
    // next document starts.
    if (m_p.nivel > 2)
        return true;
    // The rule parts the total from the item lines, which exist at level 1 only.
    if (m_p.nivel == 1 && !escribo(kRaya))
        return false;
    if (!abroTotal())
        return false;
    const QString texto = QStringLiteral("TOTAL ") + m_modo.palabra + QLatin1Char(' ') + c.numero;
    Celda(1, Textual(texto));
    const SumaListado &d = m_documento;
    QString linea;
    if (m_p.talles) {
        // The same cells as in lineaItem, so the totals fall under the columns they add up.
        celdasTalles(33, d.talles, d.totalTalles);
        Celda(49, Numerica(d.importe, m_dImporte));
        linea = CompletoEspacios(QLatin1Char(' ') + texto, 53) +
                CurvasTalles::Linea(d.talles, m_dCantidad, 4, false) +
                Cifra(m_dCantidad, d.totalTalles, 6) + Cifra(m_dImporte, d.importe, 12);
    } else {
        Celda(32, Numerica(d.pedidas, m_dCantidad));
        Celda(33, Numerica(d.entregadas, m_dCantidad));
        Celda(34, Numerica(d.listadas, m_dCantidad));
        Celda(38, Numerica(d.importe, m_dImporte));
        Celda(39, Numerica(d.bPedidos, m_dBultos));
        Celda(40, Numerica(d.bEntregados, m_dBultos));
        Celda(41, Numerica(d.bListados, m_dBultos));
        linea = CompletoEspacios(QLatin1Char(' ') + texto, 57) + Cifra(m_dCantidad, d.pedidas, 10) +
                Cifra(m_dCantidad, d.entregadas, 10) + Cifra(m_dCantidad, d.listadas, 10) +
                QString(28, QLatin1Char(' ')) + Cifra(m_dImporte, d.importe, 16);
    }
    return escribo(linea) && escribo(kRaya);
}

// Prints the customer's sum with the credit position, for kinds 2 and 8. It uses the values kept
// in m_grupo, because by then the walk may already stand on another customer's document.
bool Corrida::totalCliente()
{
    // The flag and the sum are cleared before the level is looked at, so a level that does not
    // print this total still starts the next customer from zero.
    if (!std::exchange(m_desdeCliente, false))
        return true;
    const double suma = std::exchange(m_sumaCliente, 0.0);
    if (m_p.nivel > 3)
        return true;
    const Cliente &v = m_grupo->valores;
    // The listed amount is added to the balance and set against the limit: 800 listed, a balance
    // of 500 and a limit of 1000 exceed it by 300, while 300 listed stays 200 below and prints the
    // text of no excess.
    const double exceso =
        RutinasGenerales::RedondeoDecimales(suma + v.saldo - v.limite, qint16(m_dImporte));
    // An excess of nothing is no excess: it says so instead of a blank amount.
    const QString excede = exceso <= 0 ? QStringLiteral(" No Excede Credito")
                                       : QStringLiteral(" Excede=") + Cifra(m_dImporte, exceso, 14);
    const QString credito = QStringLiteral("Credito=") + Cifra(m_dImporte, v.limite, 14) +
                            QStringLiteral(" Saldo=") + Cifra(m_dImporte, v.saldo, 14) + excede;
    const QString cliente = CompletoEspacios(m_grupo->cliente.trimmed(), m_largoCliente);
    if (!abroTotal())
        return false;
    Celda(1, Textual(QStringLiteral("TOTAL CLIENTE ") + cliente + QLatin1Char(' ') +
                     v.nombre.trimmed()));
    Celda(2, Textual(credito));
    // The amount keeps the column it has in the item rows: 49 with sizes, 38 without.
    Celda(m_p.talles ? 49 : 38, Numerica(suma, m_dImporte));
    return escribo(CompletoEspacios(QStringLiteral(" TOTAL CLIENTE ") + cliente + QLatin1Char(' ') +
                                        v.nombre.left(25) + QLatin1Char(' ') + credito,
                                    115) +
                   Cifra(m_dImporte, suma, 16)) &&
           escribo(kRaya);
}

// The transport or condition-of-sale total: the transport's within the customer's flag, the
// condition's with its own.
bool Corrida::totalGrupo(const QString &texto)
{
    // Kind 7 prints no customer totals, so it can use the customer's flag. In kind 8 totalCliente
    // has just cleared that flag, hence the separate one.
    const bool transporte = es(m_p.tipo, "7");
    if (!std::exchange(transporte ? m_desdeCliente : m_desdeCondicion, false))
        return true;
    // Cleared even when the level prints nothing, so the next group starts from zero. Transport
    // totals reach level 3 and condition totals level 4.
    const double suma = std::exchange(m_sumaGrupo, 0.0);
    if (m_p.nivel > (transporte ? 3 : 4))
        return true;
    if (!abroTotal())
        return false;
    Celda(1, Textual(texto.trimmed()));
    Celda(m_p.talles ? 49 : 38, Numerica(suma, m_dImporte));
    return escribo(CompletoEspacios(texto, 115) + Cifra(m_dImporte, suma, 16)) && escribo(kRaya);
}

// Printed at every level, from the sums that preparoItem gathered over the whole run.
bool Corrida::totalGeneral()
{
    if (!abroTotal())
        return false;
    Celda(1, Textual(QStringLiteral("TOTAL GENERAL")));
    Celda(m_p.talles ? 49 : 38, Numerica(m_general.importe, m_dImporte));
    return escribo(CompletoEspacios(QStringLiteral(" TOTAL GENERAL"), 115) +
                   Cifra(m_dImporte, m_general.importe, 16)) &&
           escribo(kRaya);
}

// --- Items by article ---------------------------------------------------------------------------

bool Corrida::lineaArticulo(const Articulo &a, const Stock &s)
{
    // Heads the article's items with its stock figures, in the order of the heading: to receive,
    // on hand, committed, minimum and maximum. The blank line after it belongs to the heading.
    if (!abro())
        return false;
    const QString linea =
        m_curvas.LineaArticulo(m_p.talles, a.codigo, a.descripcion, a.curva, m_dCantidad,
                               {s.pendiente, s.actual, s.comprometido, a.minimo, a.maximo});
    return escribo(linea) && escribo(QString());
}

// Prints one item under its article. The cells repeat the article and its stock in each row, while
// the printed line begins with the document, since the article stands above.
bool Corrida::lineaItemArticulo(const Cabecera &c, const Item &i, const Articulo &a, const Stock &s)
{
    if (m_p.nivel != 1)
        return true;
    if (!abro())
        return false;
    Celda(1, Textual(a.codigo));
    Celda(2, Textual(a.descripcion));
    int n = 3;
    for (double v : {s.pendiente, s.actual, s.comprometido, a.minimo, a.maximo})
        Celda(n++, Numerica(v, m_dCantidad));
    const QString presentacion =
        m_nombres.presentaciones.Nombre(i.presenta, 20, QStringLiteral("* PRS.INEXISTENTE *  "));
    // Cells 3 to 7 hold the stock figures; the document's texts go on from 8 and end in 19, just
    // before the quantities at 20.
    n = 8;
    for (const QString &t :
         {c.numero, c.cliente, m_cliente.nombre, FormatoFecha::Texto(c.emision),
          FormatoFecha::Texto(c.entrega), c.referencia, c.lugar, i.presenta, presentacion,
          i.deposito, m_nombres.depositos.Nombre(i.deposito, 15, Inexistente(15)),
          FormatoFecha::Texto(i.fecha)})
        Celda(n++, Textual(t));
    const QString inicio = QLatin1Char(' ') + CompletoEspacios(c.numero, 12) + QLatin1Char(' ') +
                           CompletoEspacios(c.cliente, 8);
    QString linea;
    if (m_p.talles) {
        celdasTalles(20, i.listada.talles, i.totalTalles);
        linea = inicio + m_cliente.nombre.left(24) + QLatin1Char(' ') + FechaLinea(c.emision) +
                QLatin1Char(' ') + FechaLinea(i.fecha) + QLatin1Char(' ') +
                CurvasTalles::Linea(i.listada.talles, m_dCantidad, 4, false) +
                Cifra(m_dCantidad, i.totalTalles, 6);
        // The assignment row is noted from the layout with sizes, the one that deals in quantities
        // by size.
        anotoAsignacion(c, i);
    } else {
        celdasCantidades(i, 20, 23, 26);
        // SKEW's amount has cell 28 to itself, and on the printed line it takes the eight
        // characters of the item's date.
        if (skew())
            Celda(28, Numerica(i.importe, m_dImporte));
        linea = inicio + m_cliente.nombre + QLatin1Char(' ') + CompletoEspacios(c.codigo, 2) +
                QLatin1Char(' ') + FechaLinea(c.emision) + QLatin1Char(' ') +
                FechaLinea(c.entrega) + QLatin1Char(' ') +
                (skew() ? Cifra(m_dImporte, i.importe, 8) : FechaLinea(i.fecha)) +
                QLatin1Char(' ') + CompletoEspacios(c.condicion, 2) + QLatin1Char(' ') +
                CompletoEspacios(i.presenta, 2) + QLatin1Char(' ') + Cifra(2, i.descuento, 6) +
                QLatin1Char(' ') + CompletoEspacios(i.deposito, 2) + QLatin1Char(' ') +
                Cifra(m_dCantidad, i.pedida.unidades, 10) + QLatin1Char(' ') +
                Cifra(m_dCantidad, i.facturada.unidades, 10) + QLatin1Char(' ') +
                Cifra(m_dCantidad, i.listada.unidades, 10);
    }
    return escribo(linea);
}

// The article's total (with its rule before it at level 1) or the general one.
bool Corrida::totalArticulo(const QString &texto, const SumaListado &s, bool articulo)
{
    // `articulo` is false for the general total, which is therefore printed at every level and
    // without a rule before it. The article's total stops after level 2.
    if (articulo && m_p.nivel > 2)
        return true;
    if (articulo && m_p.nivel == 1 && !escribo(kRaya))
        return false;
    if (!abroTotal())
        return false;
    Celda(1, Textual(texto.trimmed()));
    QString linea;
    if (m_p.talles) {
        celdasTalles(20, s.talles, s.totalTalles);
        linea = CompletoEspacios(texto, 65) + CurvasTalles::Linea(s.talles, m_dCantidad, 4, false) +
                Cifra(m_dCantidad, s.totalTalles, 6);
    } else {
        const double valores[] = {s.pedidas,  s.entregadas,  s.listadas,
                                  s.bPedidos, s.bEntregados, s.bListados};
        // Cells 20 to 22 take the units and 23 to 25 the packages, each group with its own
        // decimals. The printed line has room for the units alone.
        for (int k = 0; k < 6; ++k)
            Celda(20 + k, Numerica(valores[k], k < 3 ? m_dCantidad : m_dBultos));
        linea = CompletoEspacios(texto, 97) + Cifra(m_dCantidad, s.pedidas, 12) + QLatin1Char(' ') +
                Cifra(m_dCantidad, s.entregadas, 10) + QLatin1Char(' ') +
                Cifra(m_dCantidad, s.listadas, 10);
    }
    return escribo(linea) && escribo(kRaya);
}

// --- Packing orders --------------------------------------------------------------------------

bool Corrida::lineaEmpaque(const Cabecera &c)
{
    // SKEW has its own line, with the condition of sale and the telephones in place of the
    // delivery address, and the note below it. That second line is written even without a note, so
    // the spacing between documents does not change.
    if (skew()) {
        const QString linea =
            CompletoEspacios(c.cliente, 8) + m_cliente.nombre + QStringLiteral("    ") +
            CompletoEspacios(c.numero, 12) + QStringLiteral("  ") +
            CompletoEspacios(c.condicion, 2) + QStringLiteral("  ") + FechaLinea(c.emision) +
            QStringLiteral("  ") + FechaLinea(c.entrega) + QStringLiteral("  ") +
            CompletoEspacios(c.referencia, 8) + QStringLiteral("  ") + m_cliente.telefonos;
        return abro() && escribo(linea) && escribo(QString(24, QLatin1Char(' ')) + c.nota) &&
               escribo(QString());
    }
    const QString linea = CompletoEspacios(c.cliente, 8) + m_cliente.nombre + QStringLiteral("  ") +
                          CompletoEspacios(c.numero, 12) + QString(6, QLatin1Char(' ')) +
                          FechaLinea(c.emision) + QString(6, QLatin1Char(' ')) +
                          FechaLinea(c.entrega) + QString(6, QLatin1Char(' ')) +
                          CompletoEspacios(c.referencia, 8) + QStringLiteral("   ") + c.lugar;
    return abro() && escribo(linea) && escribo(QString());
}

// Prints one item to be packed. It does not look at the level, because the window fixes it at 1
// for this kind, and it repeats the document's values in cells 1 to 9.
bool Corrida::itemEmpaque(const Cabecera &c, const Item &i, const Articulo &a)
{
    if (!abro())
        return false;
    const QString presentacion =
        m_nombres.presentaciones.Nombre(i.presenta, 20, QStringLiteral("* PRS.INEXISTENTE *  "));
    int n = 1;
    for (const QString &t :
         {c.cliente, m_cliente.nombre, c.numero, FormatoFecha::Texto(c.emision),
          FormatoFecha::Texto(c.entrega), c.transporte,
          m_nombres.transportes.Nombre(c.transporte, 30, Inexistente(30)), c.referencia, c.lugar,
          i.item, i.articulo, a.descripcion, i.presenta, presentacion, i.deposito,
          m_nombres.depositos.Nombre(i.deposito, 15, Inexistente(15))})
        Celda(n++, Textual(t));
    const QString articulo = i.articulo.trimmed() + QLatin1Char(' ') + a.descripcion;
    const QString inicio = QLatin1Char(' ') + CompletoEspacios(i.item, 3) + QLatin1Char(' ');
    QString linea;
    if (m_p.talles) {
        // The curve goes in 17, the sizes in 18 to 32 and their total in 33. Cell 34, titled
        // Empacado, is left without a value, as are the dots on paper.
        Celda(17, QStringLiteral("[") + CurvasTalles::Numero(a.curva) + QLatin1Char(']'));
        celdasTalles(18, i.listada.talles, i.totalTalles);
        linea = inicio + CompletoEspacios(articulo, 47) + QStringLiteral(" [") +
                CurvasTalles::Numero(a.curva) + QStringLiteral("] ") +
                CurvasTalles::Linea(i.listada.talles, m_dCantidad, 4, false) +
                Cifra(m_dCantidad, i.totalTalles, 6) + QStringLiteral(" ...........");
    } else {
        // The starts 17, 21 and 25 leave gaps at 20 and 24, the two columns titled as packed. The
        // printed line shows packages, while the cells have units and packages.
        celdasCantidades(i, 17, 21, 25);
        linea = inicio + CompletoEspacios(articulo, 52) + QLatin1Char(' ') +
                CompletoEspacios(i.presenta, 2) + QStringLiteral("  ") + presentacion.left(20) +
                QLatin1Char(' ') + CompletoEspacios(i.deposito, 2) + QLatin1Char(' ') +
                Cifra(m_dBultos, i.pedida.bultos, 10) + QLatin1Char(' ') +
                Cifra(m_dBultos, i.facturada.bultos, 10) + QLatin1Char(' ') +
                Cifra(m_dBultos, i.listada.bultos, 10) + QStringLiteral("  ...........");
    }
    return escribo(linea);
}

} // namespace

const Modo &ModoDe(const QString &letra)
{
    // Static because callers keep the reference: the window and the run hold it in a member for as
    // long as they live.
    static const Modo modos[] = {
        {QStringLiteral("P"),
         QStringLiteral("Listado de Pedidos"),
         QStringLiteral("PEDIDO"),
         {QStringLiteral("P;Pedida"), QStringLiteral("F;Facturada"), QStringLiteral("A;A Facturar"),
          QStringLiteral("E;Pendiente"), QStringLiteral("R;Remitida")}},
        {QStringLiteral("E"),
         QStringLiteral("Listado de Presupuestos"),
         QStringLiteral("PRESUPUESTO"),
         {QStringLiteral("P;Pedida"), QStringLiteral("F;Facturada"),
          QStringLiteral("E;Pendiente")}},
        {QStringLiteral("R"),
         QStringLiteral("Listado de Remitos"),
         QStringLiteral("REMITO"),
         {QStringLiteral("F;Facturada"), QStringLiteral("E;Pendiente")}}};
    for (const Modo &m : modos)
        if (m.letra == letra)
            return m;
    // A letter that is not in the table, an empty one included, falls back to orders, so callers
    // need no check of their own.
    return modos[0];
}

const QStringList &Tipos()
{
    // Entries read "code;text". The codes are the ones es() compares with throughout the run, so a
    // kind added here also needs its order, heading and totals.
    static const QStringList tipos{
        QStringLiteral("2;Por Cliente"),          QStringLiteral("3;Por Fecha de Emisión"),
        QStringLiteral("4;Por Fecha de Entrega"), QStringLiteral("5;Por Artículo"),
        QStringLiteral("6;Ordenes de Empaque"),   QStringLiteral("7;Por Transporte"),
        QStringLiteral("8;Por Condición Venta")};
    return tipos;
}

QString TextoTipo(const QString &tipo)
{
    return LineasListado::TextoDeCodigo(Tipos(), tipo);
}

// Turns the ranges as typed into limits that can be compared with stored codes: lower ends are
// trimmed, or zero-filled in the case of the number, and upper ends are completed with z. Running
// it again on its own result changes nothing.
void Normalizo(Pedido &p)
{
    const auto numero = [](const QString &n) {
        // Filled with zeros on the left to 12 and cut at 12: "123" becomes "000000000123", and an
        // empty lower number becomes twelve zeros.
        return n.trimmed().rightJustified(12, QLatin1Char('0'), true);
    };
    p.desdeCliente = p.desdeCliente.trimmed();
    // An empty upper customer becomes seven z, which leaves the range open; "12" becomes
    // "12zzzzz".
    p.hastaCliente = relleno(p.hastaCliente.trimmed(), 7, QLatin1Char('z'));
    p.desdeNumero = numero(p.desdeNumero);
    // Has to come before numero(), which would turn an empty limit into twelve zeros and close the
    // range. Twelve z already have the full length and pass through it unchanged.
    if (p.hastaNumero.trimmed().isEmpty())
        p.hastaNumero = QString(12, QLatin1Char('z'));
    p.hastaNumero = numero(p.hastaNumero);
    // Leaves the length of the article code in LongitudNiveles, which the lines below read. A
    // limit already that long is left as it is.
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    p.desdeArticulo = p.desdeArticulo.trimmed();
    p.hastaArticulo = p.hastaArticulo.trimmed();
    if (p.hastaArticulo.size() < LongitudNiveles)
        p.hastaArticulo += QString(LongitudNiveles - p.hastaArticulo.size(), QLatin1Char('z'));
    p.desdeVendedor = p.desdeVendedor.trimmed();
    p.hastaVendedor = relleno(p.hastaVendedor.trimmed(), 3, QLatin1Char('z'));
}

bool OfreceAsignacion(const Pedido &p)
{
    // GELB gets the offer in two cases: the listing by customer with sizes, and the listing by
    // article when it is of orders.
    return DatosGenerales.NMOD.trimmed() == QLatin1String("GELB") &&
           ((p.talles && es(p.tipo, "2")) || (es(p.tipo, "5") && es(p.modo, "P")));
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Corrida corrida(r, p);
    const bool terminado = corrida.corro(cancelo);
    // Joins the outcome of the walk with that of the pages; the result decides both the totals of
    // the assignment and how the listing ends.
    const bool bien = corrida.Bien(terminado);
    // A run that was stopped still writes the rows noted so far, but without customer totals,
    // which would be partial sums. The outcome of Grabo does not alter the result of the listing.
    if (p.asignacion)
        AsignacionPedidos::Grabo(corrida.asignacion(), bien);
    return PaginasListado::Termino(r, bien);
}

} // namespace ListadoPedidos
