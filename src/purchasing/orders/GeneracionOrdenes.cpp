/*
 * Turns the approved lines of purchase sheets into purchase orders and prints orders already
 * written. GeneroOrdenes reads the whole selection sorted by group key, cuts it where claveDe
 * changes and hands each group to escriboGrupo, which finds the supplier and the movement code,
 * builds the items and runs EscrituraGrupo as the writer of one posting. The outcome of each group
 * is gathered in a single Resultado, from which MensajeFinal makes the closing text. Items point
 * back at the sheet lines they came from, so a group has to stay alive and unchanged until its
 * posting ends. The stamp repeats the conditions of the selection, because a line may change
 * between the reading and the writing.
 */
#include "GeneracionOrdenes.h"

#include "ClsArticulo.h"
#include "ClsOccabeza.h"
#include "ClsOcitems.h"
#include "ClsProveedo.h"
#include "ClsRpaitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "DocumentoOrdenCompra.h"
#include "ImpresionOrdenCompra.h"
#include "ModificacionesControles.h"
#include "NumeracionSugerida.h"
#include "PerfilUsuario.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <map>
#include <tuple>

namespace GeneracionOrdenes {

namespace {

// Shown by escriboGrupo after the rollback, when a stamp matched no row.
const QString kCambiadoPorOtraTerminal = QStringLiteral(
    "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");

// The day the orders carry: the working date of the session, else the calendar's.
QDate hoyGeneracion()
{
    return DatosGenerales.FechaTrabajo.isValid() ? DatosGenerales.FechaTrabajo
                                                 : QDate::currentDate();
}

// A sheet line as selected.
struct LineaHoja
{
    QString departamento, numero, item, proveedor, planilla, nroPco, moneda;
    QString presentacion, condicion, articulo, desadic;
    double bultos = 0, cantidad = 0, precio = 0;
    QDate entrega;
};

// An item to write: one sheet line, or the sum of a group's equal lines, with the lines it stamps.
struct ItemGrupo
{
    // With gathered lines the requisition key and desadic stay blank, since one item may then come
    // from several requisitions.
    QString departamento, numero, item, presentacion, condicion, articulo, desadic;
    double bultos = 0, cantidad = 0, precio = 0;
    QDate entrega;
    // Pointers into Grupo::lineas: adding to that vector after itemsDe has run could leave them
    // dangling.
    std::vector<const LineaHoja *> lineas;
};

// The lines of one sheet, supplier, request for quotation and currency.
struct Grupo
{
    QString planilla, proveedor, nroPco, moneda;
    std::vector<LineaHoja> lineas;
};

// The four fields are also the first four of the selection's ORDER BY, in the same order.
// GeneroOrdenes compares only neighbouring lines, so a key that differed from the sort would break
// one group into several.
std::tuple<QString, QString, QString, QString> claveDe(const LineaHoja &l)
{
    return {l.planilla, l.proveedor, l.nroPco, l.moneda};
}

// Trimmed here so that the blank checks and the comparison of group keys don't depend on padding
// in the columns.
QString texto(const Recordset &rst, const char *columna)
{
    return rst.Texto(QLatin1String(columna)).trimmed();
}

// The lines the run may order, in group order. The approval terms here are the ones each stamp
// checks again inside its group's transaction.
const QString kLineaOrdenable =
    QStringLiteral("REQPROV.COMPRAR = 'S' AND REQPROV.NROOCPRA IS NULL AND "
                   "(REQPROV.REQAPROB2 = 'N' OR REQPROV.USRAPROB2 IS NOT NULL) AND "
                   "(REQPROV.REQAPROB3 = 'N' OR REQPROV.USRAPROB3 IS NOT NULL)");

std::vector<LineaHoja> seleccion(const Parametros &p)
{
    std::vector<LineaHoja> lineas;
    Recordset rst;
    // The values are bound by position: sheet from and to, date from and to, then the buyer.
    // kLineaOrdenable holds no placeholder, so joining it in the middle doesn't shift them. A new
    // condition with a "?" needs its value at the same place in the list below.
    const QString sentencia =
        QStringLiteral("SELECT REQPROV.DEPARTAMENTO, REQPROV.NUMERO, REQPROV.ITEM, "
                       "REQPROV.PRESENT, REQPROV.BULTOS, REQPROV.CANTIDAD, REQPROV.PRECIO, "
                       "REQPROV.MONEDA, REQPROV.CONDCOMPRA, REQPROV.NROPCO, REQPROV.FECENTREGA, "
                       "REQPROV.PROVEEDOR, REQPROV.PLANILLA, REQITEMS.ARTICULO, REQITEMS.DESADIC "
                       "FROM REQITEMS INNER JOIN REQPROV ON REQITEMS.DEPARTAMENTO = "
                       "REQPROV.DEPARTAMENTO AND REQITEMS.NUMERO = REQPROV.NUMERO AND "
                       "REQITEMS.ITEM = REQPROV.ITEM WHERE REQPROV.PLANILLA >= ? AND "
                       "REQPROV.PLANILLA <= ? AND REQPROV.FECPLANILLA >= ? AND "
                       "REQPROV.FECPLANILLA <= ? AND ") +
        kLineaOrdenable +
        QStringLiteral(" AND (REQITEMS.COMPRADOR = ? OR REQITEMS.COMPRADOR = 'GENERICO') "
                       "ORDER BY REQPROV.PLANILLA, REQPROV.PROVEEDOR, REQPROV.NROPCO, "
                       "REQPROV.MONEDA, REQPROV.DEPARTAMENTO, REQPROV.NUMERO, REQPROV.ITEM");
    // The buyer is the session's user cut to eight characters. A result of 0 gives an empty
    // selection, and the run then ends without orders and without a count of skipped groups.
    if (RutinasBaseDatos::AbroRecordset(
            rst, sentencia,
            {BordePlanilla(p.desdePlanilla, false), BordePlanilla(p.hastaPlanilla, true),
             p.desdeFecha, p.hastaFecha, RutinasBaseDatos::ValorTexto(PerfilUsuario.left(8))},
            0, 0, Gestion()) == 0)
        return lineas;
    for (; !rst.Eof(); rst.MoveNext()) {
        LineaHoja l;
        l.departamento = texto(rst, "DEPARTAMENTO");
        l.numero = texto(rst, "NUMERO");
        l.item = texto(rst, "ITEM");
        l.proveedor = texto(rst, "PROVEEDOR");
        l.planilla = texto(rst, "PLANILLA");
        l.nroPco = texto(rst, "NROPCO");
        l.moneda = texto(rst, "MONEDA");
        l.presentacion = texto(rst, "PRESENT");
        l.condicion = texto(rst, "CONDCOMPRA");
        l.articulo = texto(rst, "ARTICULO");
        l.desadic = texto(rst, "DESADIC");
        l.bultos = rst.Fields(QStringLiteral("BULTOS")).toDouble();
        l.cantidad = rst.Fields(QStringLiteral("CANTIDAD")).toDouble();
        l.precio = rst.Fields(QStringLiteral("PRECIO")).toDouble();
        l.entrega = rst.Fields(QStringLiteral("FECENTREGA")).toDate();
        lineas.push_back(std::move(l));
    }
    return lineas;
}

// The group's items in order: each line with an article as it stands, or with `acumular` the
// lines of equal article, presentation, delivery date, condition and price summed into one, by
// article. A line without article is not ordered.
std::vector<ItemGrupo> itemsDe(const Grupo &g, bool acumular)
{
    std::vector<ItemGrupo> items;
    if (!acumular) {
        for (const LineaHoja &l : g.lineas) {
            if (l.articulo.isEmpty())
                continue;
            items.push_back({l.departamento,
                             l.numero,
                             l.item,
                             l.presentacion,
                             l.condicion,
                             l.articulo,
                             l.desadic,
                             l.bultos,
                             l.cantidad,
                             l.precio,
                             l.entrega,
                             {&l}});
        }
        return items;
    }
    using Clave = std::tuple<QString, QString, QDate, QString, double>;
    // The map's order is what sorts the items by article, then presentation, delivery date,
    // condition and price. Prices are compared exactly, so lines at 10.00 and 10.01 stay two
    // items.
    std::map<Clave, ItemGrupo> sumas;
    for (const LineaHoja &l : g.lineas) {
        if (l.articulo.isEmpty())
            continue;
        // The index creates an empty item the first time a key appears, and its empty list of
        // lines marks it as new. Two equal lines of 30 and 20 end as one item of 50 that stamps
        // both lines.
        ItemGrupo &i = sumas[{l.articulo, l.presentacion, l.entrega, l.condicion, l.precio}];
        if (i.lineas.empty()) {
            i.articulo = l.articulo;
            i.presentacion = l.presentacion;
            i.entrega = l.entrega;
            i.condicion = l.condicion;
            i.precio = l.precio;
        }
        i.bultos += l.bultos;
        i.cantidad += l.cantidad;
        i.lineas.push_back(&l);
    }
    // Moving the items out is harmless to the map, whose keys hold their own copies of the fields.
    for (auto &[clave, item] : sumas)
        items.push_back(std::move(item));
    return items;
}

// What the movement code's row gives the orders of a group.
struct Codigo
{
    QString codigo, deposito, letraCopias;
    int casilla = 1;
};

// The code's row, padded to its 100 characters; nothing when it is missing or not an entry of
// kind "FP".
std::optional<Codigo> codigoDe(const QString &codigo, const QString &depositoElegido)
{
    if (codigo.isEmpty())
        return std::nullopt;
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    if (funcion.isEmpty())
        return std::nullopt;
    // The row is read by fixed position, so the padding lets a short row give blanks for its last
    // fields.
    const QString f = funcion.leftJustified(100, QLatin1Char(' '));
    // Positions count from zero: "FP" has to be in 15 and 16, and "E" in 21.
    if (f.mid(15, 2) != QLatin1String("FP") || f.mid(21, 1) != QLatin1String("E"))
        return std::nullopt;
    Codigo c;
    c.codigo = codigo;
    // A blank or a letter converts to 0, which is raised to 1, as is a "0"; "3" stays 3.
    c.casilla = std::max(1, f.mid(18, 1).toInt());
    c.letraCopias = f.mid(20, 1).trimmed();
    c.deposito = f.mid(53, 2).trimmed();
    // The code's own deposit wins; the one chosen for the run only fills a blank.
    if (c.deposito.isEmpty())
        c.deposito = depositoElegido;
    return c;
}

// The writes of one group inside its transaction, each order's number taken there.
class EscrituraGrupo
{
public:
    // Keeps references, not copies, so the caller's group, supplier, code and items must outlive
    // this object. The three records use the same connection as the stamps.
    EscrituraGrupo(const Parametros &p, const Grupo &g, const ClsProveedo &proveedor,
                   const Codigo &codigo, const std::vector<ItemGrupo> &items)
        : m_p(p), m_g(g), m_proveedor(proveedor), m_codigo(codigo), m_items(items)
    {
        m_cabeza.setConexionActiva(Gestion());
        m_item.setConexionActiva(Gestion());
        m_historia.setConexionActiva(Gestion());
    }

    // True when every write of the group succeeded; `ordenes` then holds its orders.
    bool Escribo()
    {
        // Cleared first, so that a further call would not add to the orders or the reason of an
        // earlier one.
        m_ordenes.clear();
        m_motivo.clear();
        // Taken once per group: all its orders, their exchange rate and their history rows carry
        // the same day even if the calendar date changes meanwhile.
        m_hoy = hoyGeneracion();
        // Starting at the limit makes the first item open the first order. With 450 items, headers
        // are written before items 1, 201 and 401, giving orders of 200, 200 and 50.
        int enOrden = kItemsPorOrden;
        for (const ItemGrupo &i : m_items) {
            if (enOrden == kItemsPorOrden) {
                if (!cabecera())
                    return false;
                enOrden = 0;
            }
            ++enOrden;
            if (!item(i, enOrden))
                return false;
        }
        return true;
    }

    // After a failed Escribo this may still list orders that were rolled back, so escriboGrupo
    // reads it only once the posting is registered.
    const std::vector<OrdenGenerada> &Ordenes() const { return m_ordenes; }
    // Why the group was rolled back when no write told it itself.
    const QString &Motivo() const { return m_motivo; }

private:
    bool cabecera()
    {
        double cotizacion1 = 0;
        QString funcion;
        // A factor of 0 means local currency for the rest of the order: it decides the "L" or "E"
        // of the header and whether item prices are converted. It is reset for each header so that
        // no earlier value remains.
        m_factor = 0;
        // A line of no currency is local: its blank code would read any currency's rates.
        if (!m_g.moneda.isEmpty())
            RutinasSarvel::BuscoCotizacionMoneda(m_g.moneda,
                                                 m_hoy.toString(QStringLiteral("yyyyMMdd")),
                                                 cotizacion1, m_factor, funcion);
        const QString sucursal = NumeracionSugerida::CuatroCifras(m_p.sucursal);
        QString numero;
        // A number another means already gave this supplier is passed over.
        do {
            QString clave = QStringLiteral("SI091OC") + sucursal + QLatin1Char('X');
            int casilla = m_codigo.casilla;
            const QString contador =
                RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0, &m_motivo);
            // Without a number the group is given up. The counter routine was handed m_motivo, so
            // a reason it leaves there is shown after the rollback.
            if (contador.isEmpty())
                return false;
            numero = sucursal + contador;
        } while (m_cabeza.Existe(m_g.proveedor, numero, false));

        // "E" when the currency has a factor, else "L". A print currency of "O" takes this same
        // letter, while "L" or "E" is stored as chosen.
        const QString ingreso = m_factor != 0 ? QStringLiteral("E") : QStringLiteral("L");
        m_cabeza.Limpiar();
        m_cabeza.setPROVEEDOR(m_g.proveedor);
        m_cabeza.setNUMERO(numero);
        m_cabeza.setCODIGO(m_codigo.codigo);
        m_cabeza.setFECEMISION(m_hoy);
        m_cabeza.setFECRECEP(m_hoy);
        // Every order of the group takes the condition of the group's first line (its first
        // gathered item when lines are gathered).
        m_cabeza.setCONDCOMPRA(m_p.acumular ? m_items.front().condicion
                                            : m_g.lineas.front().condicion);
        m_cabeza.setTRANSPORTE(m_proveedor.TRANSPORTE());
        m_cabeza.setRAZONSOC(m_proveedor.RAZONSOC().trimmed());
        m_cabeza.setREFERENCIA(m_p.acumular ? QString() : m_g.nroPco);
        m_cabeza.setCONGELA(QStringLiteral("S"));
        m_cabeza.setMONEDAINGR(ingreso);
        m_cabeza.setMONEDAEMIS(m_p.monedaImpresion == QLatin1String("O") ? ingreso
                                                                         : m_p.monedaImpresion);
        m_cabeza.setOPERACION(m_p.operacion);
        m_cabeza.setCONGELACOT(QStringLiteral("N"));
        // Set after the general values so that these replace them for this installation.
        if (DatosGenerales.NMOD == QLatin1String("NESK")) {
            m_cabeza.setCONGELA(QStringLiteral("N"));
            m_cabeza.setMONEDAINGR(QStringLiteral("E"));
        }
        if (!m_cabeza.Grabar(QStringLiteral("I")))
            return false;
        // Added only once the header is stored, because item() takes its order number from the
        // last entry.
        m_ordenes.push_back({m_g.proveedor, numero, m_codigo.letraCopias});
        return true;
    }

    bool item(const ItemGrupo &i, int enOrden)
    {
        const QString &numero = m_ordenes.back().numero;
        m_item.Limpiar();
        m_item.setPROVEEDOR(m_g.proveedor);
        m_item.setNUMERO(numero);
        // Numbering restarts in each order: the first item is "001" and the last possible one
        // "200".
        m_item.setITEM(QString::number(enOrden).rightJustified(3, QLatin1Char('0')));
        m_item.setARTICULO(i.articulo);
        m_item.setPRESENTA(i.presentacion);
        double precio = i.precio;
        // The order's price is the sheet's price times the factor, to two decimals: 10.25 with a
        // factor of 2 is written as 20.50. A local line keeps its price as it was read.
        if (m_factor != 0)
            precio = RutinasGenerales::RedondeoDosDecimales(precio * m_factor);
        // Here the article's own price replaces the one just worked out; if the article can't be
        // read, the sheet's price stands.
        if (DatosGenerales.NMOD == QLatin1String("NESK")) {
            ClsArticulo articulo;
            articulo.setConexionActiva(Gestion());
            if (articulo.Leer(i.articulo, false))
                precio = articulo.PRULTCPAME();
        }
        m_item.setPRECIO(precio);
        m_item.setCANTPED(i.cantidad);
        m_item.setBULTPED(i.bultos);
        m_item.setDEPENTRADA(m_codigo.deposito);
        // A line without a valid delivery date is expected on the day of the run.
        m_item.setFECRECEP(i.entrega.isValid() ? i.entrega : m_hoy);
        // The whole quantity goes to size position 0, because sheet lines carry no breakdown by
        // size.
        m_item.setCANTPEDT(0, i.cantidad);
        m_item.setDESADIC(i.desadic);
        m_item.setCUMPLIDO(QStringLiteral("N"));
        m_item.setDEPARTAMENTO(i.departamento);
        m_item.setNROREQ(i.numero);
        m_item.setITEMREQ(i.item);
        m_item.setPLANILLA(m_g.planilla);
        // A gathered item has no requisition key, so there is nothing to look up for it.
        if (DatosGenerales.NMOD == QLatin1String("ZAPU") && !i.departamento.isEmpty())
            m_item.setNPI(Modificaciones::LeoNpiRequerimiento(i.departamento, i.numero, i.item));
        if (!m_item.Grabar(QStringLiteral("I")))
            return false;

        // The history gets one row per item, with the price and currency of the sheet rather than
        // the converted price of the order.
        m_historia.Limpiar();
        m_historia.setArticulo(i.articulo);
        m_historia.setCANULTCPRA(i.cantidad);
        m_historia.setFECULTCPRA(m_hoy);
        m_historia.setMONEDA(m_g.moneda);
        m_historia.setPrecio(i.precio);
        m_historia.setProveedor(m_g.proveedor);
        if (!m_historia.Grabar(QStringLiteral("I")))
            return false;

        // A gathered item stamps each of its lines with the one order it fell in. The first stamp
        // that fails returns false and takes the whole group back.
        for (const LineaHoja *l : i.lineas)
            if (!sello(*l, numero))
                return false;
        return true;
    }

    // The sheet line takes its order's number only while it is still as the selection read it:
    // unordered, to buy and approved; otherwise another workstation ordered or changed it and
    // the group goes back.
    bool sello(const LineaHoja &l, const QString &numero)
    {
        clsConexion &cn = Gestion();
        qint32 filas = 0;
        // Used by both updates, in the order of their placeholders. In the first one the order
        // number goes before it and the supplier after it.
        const QVariantList clave = {l.departamento, l.numero, l.item};
        // The supplier is part of the condition so that only the row of the supplier being ordered
        // from is stamped. The table prefix is stripped from the shared conditions because this
        // statement works on one table with bare column names.
        if (!RutinasBaseDatos::EjecutoContando(
                QStringLiteral("UPDATE REQPROV SET ESTADO = 'G', NROOCPRA = ? WHERE "
                               "DEPARTAMENTO = ? AND NUMERO = ? AND ITEM = ? AND PROVEEDOR = ? "
                               "AND ") +
                    QString(kLineaOrdenable).remove(QStringLiteral("REQPROV.")),
                QVariantList{numero} + clave + QVariantList{m_g.proveedor}, cn,
                QStringLiteral("Actualizando Item Pedido de Cotización"), filas))
            return false;
        // No row matched is not an error of the statement, so it has to be checked apart and given
        // its own message.
        if (filas == 0) {
            m_motivo = kCambiadoPorOtraTerminal;
            return false;
        }
        // The requisition item is gone when another workstation deleted it meanwhile.
        return RutinasBaseDatos::EjecutoUnRegistro(
            QStringLiteral("UPDATE REQITEMS SET ESTADO = 'G' WHERE DEPARTAMENTO = ? AND "
                           "NUMERO = ? AND ITEM = ?"),
            clave, cn, QStringLiteral("Actualizando Item Requerimiento"));
    }

    const Parametros &m_p;
    const Grupo &m_g;
    const ClsProveedo &m_proveedor;
    const Codigo &m_codigo;
    const std::vector<ItemGrupo> &m_items;
    ClsOccabeza m_cabeza;
    ClsOcitems m_item;
    ClsRpaitems m_historia;
    std::vector<OrdenGenerada> m_ordenes;
    QString m_motivo;
    QDate m_hoy;
    double m_factor = 0;
};

// Takes one complete group and leaves its outcome in the result. The supplier is checked before
// the movement code, so a group lacking both counts only under sinProveedor.
void escriboGrupo(const Parametros &p, const Grupo &g, Resultado &r,
                  const std::function<void(const OrdenGenerada &)> &imprimo)
{
    if (g.proveedor.isEmpty() || g.lineas.empty()) {
        ++r.sinProveedor;
        return;
    }
    ClsProveedo proveedor;
    proveedor.setConexionActiva(Gestion());
    if (!proveedor.Leer(g.proveedor, false)) {
        ++r.sinProveedor;
        return;
    }
    // The code chosen for the run applies to all its groups; a blank one falls back to the
    // supplier's, so groups may then differ in code, deposit and print letter.
    const std::optional<Codigo> codigo =
        codigoDe(p.codigo.trimmed().isEmpty() ? proveedor.CODFACT().trimmed() : p.codigo.trimmed(),
                 p.deposito);
    if (!codigo) {
        ++r.sinCodigo;
        return;
    }
    const std::vector<ItemGrupo> items = itemsDe(g, p.acumular);
    // A group whose lines all lack an article writes nothing and is not counted in the result.
    if (items.empty())
        return;
    EscrituraGrupo escritura(p, g, proveedor, *codigo, items);
    PosteoDocumento::Posteo posteo;
    posteo.titulo = kTitulo;
    // The lambda refers to the local object, which is valid because Registro runs within this
    // call.
    posteo.escritores = {[&] { return escritura.Escribo(); }};
    if (PosteoDocumento::Registro(posteo) != PosteoDocumento::Fin::Registrado) {
        ++r.deshechos;
        // What stopped it, told once the group's rows are let go.
        if (!escritura.Motivo().isEmpty())
            Dialogos::MsgBox(escritura.Motivo(), Dialogos::Icono::Exclamacion, kTitulo);
        return;
    }
    // Reached only for a registered posting, so the result never lists an order that was rolled
    // back. An empty print function is allowed and simply prints nothing.
    for (const OrdenGenerada &o : escritura.Ordenes()) {
        r.ordenes.push_back(o);
        if (p.imprimir && !o.letraCopias.isEmpty() && imprimo)
            imprimo(o);
    }
}

} // namespace

// Gives both bounds the width of eight: "123" becomes "00000123", a blank lower bound "00000000",
// and "1234567890" keeps its last eight, "34567890".
QString BordePlanilla(const QString &texto, bool hasta)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() && hasta)
        return QStringLiteral("99999999");
    return QString(QStringLiteral("00000000") + t).right(8);
}

Resultado GeneroOrdenes(const Parametros &p, const std::function<bool()> &cancelada,
                        const std::function<void(const OrdenGenerada &)> &imprimo)
{
    Resultado r;
    // The selection is complete in memory before the first group is written, so the run's own
    // stamps don't alter what it goes through.
    const std::vector<LineaHoja> lineas = seleccion(p);
    Grupo g;
    for (const LineaHoja &l : lineas) {
        // The question appears only after a request to stop, with No as the default; on No the run
        // goes on with this same line. On Yes it returns before the gathered group is written.
        if (cancelada && cancelada() &&
            Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?."),
                             Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
            r.interrumpido = true;
            return r;
        }
        // A changed key closes the group gathered so far. The check for emptiness keeps the first
        // line from writing a group with nothing in it.
        if (!g.lineas.empty() &&
            claveDe(l) != std::tuple{g.planilla, g.proveedor, g.nroPco, g.moneda}) {
            escriboGrupo(p, g, r, imprimo);
            g = {};
        }
        // The first line of a group gives it its key; the following ones are known to share it.
        if (g.lineas.empty())
            std::tie(g.planilla, g.proveedor, g.nroPco, g.moneda) = claveDe(l);
        g.lineas.push_back(l);
    }
    // The last group has no later line to close it, so it is written here; an empty selection
    // leaves nothing to write.
    if (!g.lineas.empty())
        escriboGrupo(p, g, r, imprimo);
    return r;
}

namespace {

// Replaces the rows with their sums, sorted by article, presentation and price. Rows not in use
// are skipped, and the result is packed from row 0. It can't need more rows than it had, since
// each sum comes from at least one row in use.
void agrupoParaImprimir(OrdenesCompra::ItemsOrdenCompra &items)
{
    using OrdenesCompra::FilaOrden;
    std::map<std::tuple<QString, QString, double>, FilaOrden> sumas;
    for (int f = 0; f <= items.ultimaFila; ++f) {
        if (!items.EnUso(f))
            continue;
        const FilaOrden &fila = items.filas[std::size_t(f)];
        // The first row of a key is copied whole, which keeps its other fields. Its amounts are
        // then zeroed so that the additions below count it once: rows of 5 and 3 give 8, not 13.
        auto [i, nueva] = sumas.try_emplace({fila.articulo, fila.presentacion, fila.precio}, fila);
        FilaOrden &suma = i->second;
        if (nueva) {
            suma.descuento = 0;
            suma.recepcion = {};
            suma.tallesPedidos.fill(0);
            suma.tallesRecibidos.fill(0);
            suma.pedido = suma.recibido = suma.bultosPedidos = suma.bultosRecibidos = 0;
        }
        suma.pedido += fila.pedido;
        suma.recibido += fila.recibido;
        suma.bultosPedidos += fila.bultosPedidos;
        suma.bultosRecibidos += fila.bultosRecibidos;
        suma.tallesPedidos[0] += fila.tallesPedidos[0];
        suma.tallesRecibidos[0] += fila.tallesRecibidos[0];
    }
    // Clearing is possible at this point because the sums hold copies of the rows.
    items.Limpio();
    int f = 0;
    for (auto &[clave, fila] : sumas) {
        // Copied before the row is moved, since the moved-from row can no longer be relied on for
        // its item number.
        const QString item = fila.item;
        items.filas[std::size_t(f)] = std::move(fila);
        // Called after the row is in its place; the item passed is that of the first row summed.
        items.Tomo(f++, item);
    }
}

} // namespace

// Reads the order again from the database by supplier and number, and prints nothing if that
// fails. Grouping works on this local document, and nothing here writes it back.
void ImprimoOrdenGenerada(const OrdenGenerada &o, bool agrupo)
{
    OrdenesCompra::DocumentoOrdenCompra d;
    d.accion = QStringLiteral("M"); // read as stored, nothing taken from the supplier's master
    if (!d.Cargo(o.proveedor, o.numero, false, false))
        return;
    // A movement code that fixes a currency does not change the one the order was written in.
    d.cabecera.monedaOrigen = d.registro.MONEDAINGR().trimmed();
    if (agrupo) {
        agrupoParaImprimir(d.items);
        d.itemsAgrupados = true;
    }
    d.descripcionAdicional = true;
    // Changed only after the load, which depends on "M"; the print then handles the order as a new
    // one.
    d.accion = QStringLiteral("N");
    OrdenesCompra::ImprimoOrden(d);
}

// Counts groups, not lines or orders, and a kind with a count of zero gets no line. An interrupted
// run lists its counts as well, for the groups handled before it stopped.
QString MensajeFinal(const Resultado &r)
{
    QString texto = r.interrumpido ? QStringLiteral("Proceso Interrumpido")
                                   : QStringLiteral("Proceso Terminado");
    if (r.sinProveedor > 0)
        texto += QStringLiteral("\nGrupos sin proveedor existente, no generados: ") +
                 QString::number(r.sinProveedor);
    if (r.sinCodigo > 0)
        texto += QStringLiteral("\nGrupos sin código de movimiento válido, no generados: ") +
                 QString::number(r.sinCodigo);
    if (r.deshechos > 0)
        texto +=
            QStringLiteral("\nGrupos no grabados por un error: ") + QString::number(r.deshechos);
    return texto;
}

} // namespace GeneracionOrdenes
