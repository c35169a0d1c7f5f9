/*
 * Recomputes the weighted-average cost of articles by replaying their ITITEMS rows from the last
 * close up to an until-date, and writes the averages back to the items and to ARTICULO. Procesar
 * opens one transaction and calls procesoArticulos, which locks each article and passes it to one
 * of three replays: item by item, by month for raw materials, or by month with a cost from the
 * composition for products. Raw materials go before products, because product costs are read from
 * the averages just written. Failures and cancellations travel in m_fallo and m_cancelado; either
 * one stops the loop and prevents the commit.
 */
#include "RecalculoPPP.h"

#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasSarvelStock.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QMap>

namespace {

// The running date of an article never recalculated: the day after the zero date (which the
// database holds as NULL), so that every item comes after it and it still compares as a date.
const QDate kFechaCero(1899, 12, 31);

// An explosion holds at most this many intermediate products and distinct raw materials.
constexpr std::size_t kMaxExplosion = 300;
constexpr qsizetype kMaxMateriasPrimas = 2100;

// The month key used to detect a change of month: 15 March 2024 gives "202403".
QString mesDe(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("yyyyMM"));
}

// Inverse of mesDe: "202403" gives 1 March 2024. Callers add a month to get an exclusive upper
// limit, which spares them the length of the month.
QDate primerDia(const QString &mes)
{
    return QDate::fromString(mes + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
}

// A NULL amount counts as zero, so a sum of two columns survives when just one of them is filled.
double numero(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

clsConexion &cn()
{
    return Gestion();
}

} // namespace

// One goods-voucher item of the article in hand, with its key as stored.
struct RecalculoPPP::Item
{
    QDate fecha;
    QVariant codmov;
    QVariant nrocomp;
    QVariant letra;
    QVariant item;
    QString es;
    double unidades = 0;
    // Multiplies the units to give the stock movement, so 5 units with -1 take 5 out.
    double signo = 0;
    // Net amount of the whole line, not per unit; costoLinea divides it by the units.
    double netoML = 0;
    double netoME = 0;

    // The order must match the WHERE placeholders of escriboPromedio and reescriboProducto, which
    // append this list after their own values.
    QVariantList clave() const { return {fecha, codmov, nrocomp, letra, item}; }
};

// The running values of the article in hand.
struct RecalculoPPP::Corrida
{
    QString codigo;
    QString descripcion;
    double pppML = 0;
    double pppME = 0;
    // Starts as the date of the last close. The item-by-item replay moves it to each item's date;
    // the monthly replays leave it alone and close at the until-date.
    QDate fecha;
    double stock = 0;     // U: every item moves it
    double valuado = 0;   // M: moved only by the items that re-average the cost
    double importeML = 0; // A-ML
    double importeME = 0; // A-ME
    QString mes;          // the month in hand, empty at the start
};

RecalculoPPP::RecalculoPPP(Variante variante, Avisos avisos)
    : m_variante(variante), m_avisos(std::move(avisos)),
      m_decimales(RutinasGenerales::DecimalesDeLaEmpresa())
{
}

QString RecalculoPPP::Titulo()
{
    return QStringLiteral("Recálculo del Precio Promedio Ponderado");
}

// Subtracting the day of the month lands on the last day of the previous one: 15 March 2024 less
// 15 days is 29 February 2024. The plain run proposes the day itself.
QDate RecalculoPPP::FechaPropuesta(Variante variante, const QDate &hoy)
{
    return variante == Variante::Explosion ? hoy.addDays(-hoy.day()) : hoy;
}

// A date ends its month when the next day is a first, which covers leap years: 29 February 2024
// passes and 28 February 2024 does not. An invalid date is refused.
bool RecalculoPPP::EsFinDeMes(const QDate &fecha)
{
    return fecha.isValid() && fecha.addDays(1).day() == 1;
}

// Changes only the step and the movement; the article and description in m_avance stay as
// procesoArticulos set them.
void RecalculoPPP::avance(const QString &paso, const QString &movimiento)
{
    m_avance.paso = paso;
    m_avance.movimiento = movimiento;
    if (m_avisos.progreso)
        m_avisos.progreso(m_avance);
}

// An item's movement is written out only for whoever watches the run: nothing else reads it,
// and the run goes through every item.
void RecalculoPPP::avance(const QString &paso, const Item &i)
{
    if (m_avisos.progreso)
        avance(paso, movimiento(i));
}

// Leaves in m_movimientoStock and m_actualizaPPP what the movement code means for the replay, so
// it must be called for an item before either is read. The last code is remembered, since runs of
// equal codes would otherwise read the table again for each item. The optional tells "nothing read
// yet" from an empty code.
void RecalculoPPP::flagsMovimiento(const QString &codmov)
{
    if (m_ultimoMovimiento && *m_ultimoMovimiento == codmov)
        return;
    m_ultimoMovimiento = codmov;
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codmov);
    // Positions count from zero, so these are the 22nd and 23rd characters. On a shorter text
    // mid() gives an empty string, and the movement then has no direction and does not re-average.
    m_movimientoStock = funcion.mid(21, 1);
    m_actualizaPPP = funcion.mid(22, 1) == QLatin1String("S");
}

// Returns true only when everything was committed; Mensaje then carries the outcome. The members
// are reset first because the same object could be run again, and forgetting the last movement
// makes its flags be read afresh.
bool RecalculoPPP::Procesar(const QString &desde, const QString &hasta, const QDate &hastaFecha)
{
    m_fallo = false;
    m_cancelado = false;
    m_sinUnidades.clear();
    m_ultimoMovimiento.reset();
    m_hastaFecha = hastaFecha;
    m_avance = {};
    const QString de = desde.trimmed();
    const QString a = RutinasSarvel::HastaArticulo(hasta);
    avance({});
    const QString crlf = QStringLiteral("\r\n");
    AvisosDeEventos::Aviso(QStringLiteral("2010109"),
                           QStringLiteral("Desde Artículo: ") + de + crlf +
                               QStringLiteral("Hasta Artículo: ") + a + crlf +
                               QStringLiteral("Hasta Fecha: ") + FormatoFecha::Texto(hastaFecha));
    {
        // Always a real transaction, whatever the base ini says: the message promises that a
        // cancelled run discards everything. Written whole or not at all: on PostgreSQL its
        // updates need no savepoint each, which would hold every other session of the server on
        // the subtransactions' log while a long run goes.
        const clsConexion::Entera entera(cn());
        Transaccion transaccion(cn());
        if (!transaccion.Iniciada()) {
            m_fallo = true;
        } else {
            RutinasSarvel::GraboAuditoria(QStringLiteral("AR"), QStringLiteral("P"),
                                          de + QStringLiteral(" - ") + a + QStringLiteral(" - ") +
                                              FormatoFecha::Texto(hastaFecha),
                                          QStringLiteral("Recalculo P.P.P."),
                                          QStringLiteral("ARTICULO"));
            if (!m_fallo) {
                // The plain run takes every article in one pass, as its costs come from the items
                // themselves and no article depends on another.
                if (m_variante == Variante::Simple) {
                    procesoArticulos({}, de, a, false);
                } else {
                    avance(QStringLiteral("Abriendo Recordset de Materias Primas"));
                    // Articles without a composition go first. CargoPPP later reads the averages
                    // this pass writes, inside the same transaction, so swapping the passes would
                    // cost products with stale figures.
                    procesoArticulos(QStringLiteral(" NOT IN"), de, a, false);
                    if (!m_fallo && !m_cancelado) {
                        // Blanks the last raw material from the progress before the second pass
                        // opens its list.
                        m_avance = {};
                        avance(QStringLiteral("Abriendo Recordset de Productos Terminados"));
                        procesoArticulos(QStringLiteral(" IN"), de, a, true);
                    }
                }
            }
            // The single commit of the run: an article that fails or a confirmed cancellation
            // anywhere leaves it unreached, whatever was written before. A commit that fails
            // counts as a failed run.
            if (!m_fallo && !m_cancelado && !transaccion.commit())
                m_fallo = true;
        }
    }
    const bool terminado = !m_fallo && !m_cancelado;
    m_mensaje =
        terminado ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Interrumpido");
    // Added to interrupted runs too, since the rows were left out of the costs whatever the
    // ending.
    if (!m_sinUnidades.isEmpty())
        m_mensaje += crlf + crlf +
                     QStringLiteral("Filas de composición sin unidades (no se computaron): ") +
                     m_sinUnidades.join(QStringLiteral(", "));
    return terminado;
}

bool RecalculoPPP::procesoArticulos(const QString &filtro, const QString &desde,
                                    const QString &hasta, bool productos)
{
    QVariantList valores;
    QString condicion = QStringLiteral(" WHERE A.INVENTARIO = 'S'");
    // The range builder gets the condition so far and adds its bound values to the list, so the
    // text and the values must grow together.
    condicion += RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("A.NUMERO"), desde, hasta,
                                                  condicion, valores);
    // The filter holds " IN" or " NOT IN" and splits articles by whether COMPOSIC has rows for
    // them as a product. The subquery compares with the outer article, so a NULL PRODUCTO never
    // enters it and cannot spoil the NOT IN.
    if (!filtro.isEmpty())
        condicion += QStringLiteral(" AND A.NUMERO") + filtro +
                     QStringLiteral(" (SELECT PRODUCTO FROM COMPOSIC WHERE "
                                    "A.NUMERO = COMPOSIC.PRODUCTO)");
    // The codes are read whole in a scope of their own, so no cursor over ARTICULO stays open
    // while the loop locks and updates its rows.
    QStringList codigos;
    {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst,
                                        QStringLiteral("SELECT A.NUMERO FROM ARTICULO A") +
                                            condicion + QStringLiteral(" ORDER BY A.NUMERO"),
                                        valores, cn().TipoDeCursor, cn().UbicacionCursor, cn());
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            codigos << rst.Texto(QStringLiteral("NUMERO")).trimmed();
    }
    // Locked, so that no voucher of the article is posted while its items are replayed.
    const QString lectura =
        QStringLiteral("SELECT NUMERO,DESCRIP,PPPLBATCH,PPPEBATCH,FECPPBATCH FROM ARTICULO "
                       "WHERE NUMERO = ?") +
        Dialecto::Bloqueando(cn().TipoDeBase);
    for (const QString &codigo : codigos) {
        // Asked only between articles, before the next one is locked. Cancelling needs both
        // callbacks: one reports the request and the other confirms it, and a refusal lets this
        // article go on.
        if (m_avisos.cancelacionPedida && m_avisos.cancelacionPedida() &&
            m_avisos.confirmoCancelacion && m_avisos.confirmoCancelacion()) {
            m_cancelado = true;
            break;
        }
        Corrida c;
        {
            Recordset rst;
            // Reads the article again, now under lock, so the starting averages and close date are
            // those in force at this moment. With no row to work on the article is skipped and the
            // run continues.
            if (RutinasBaseDatos::AbroRecordset(rst, lectura, {codigo}, cn().TipoDeCursor,
                                                cn().UbicacionCursor, cn()) == 0)
                continue;
            c.codigo = codigo;
            c.descripcion = rst.Texto(QStringLiteral("DESCRIP")).trimmed();
            c.pppML = numero(rst.Fields(QStringLiteral("PPPLBATCH")));
            c.pppME = numero(rst.Fields(QStringLiteral("PPPEBATCH")));
            const QDate cierre = rst.Fields(QStringLiteral("FECPPBATCH")).toDate();
            // A missing or older close date becomes the zero date, which makes the replay start
            // from the first item.
            c.fecha = cierre.isValid() && cierre > kFechaCero ? cierre : kFechaCero;
        }
        m_avance = {c.codigo, c.descripcion, {}, {}};
        avance(m_variante == Variante::Simple ? QStringLiteral("RECALCULANDO EL STOCK")
                                              : QString());
        // An article closed after the until-date is left untouched. When both dates are equal
        // leoItems finds nothing, since its window opens after the close.
        if (m_hastaFecha >= c.fecha) {
            if (m_variante == Variante::Simple)
                recalculoSimple(c);
            else if (productos)
                recalculoProducto(c);
            else
                recalculoMateriaPrima(c);
        }
        // The replays' results can be ignored because each false return comes with one of these
        // flags set.
        if (m_fallo || m_cancelado)
            break;
    }
    return !m_fallo && !m_cancelado;
}

// The window leaves out m_corridaDesde and includes the until-date: closed on 31 March and run to
// 30 April, it holds 1 to 30 April. The caller must set m_corridaDesde first. The rest of the
// order is the item key, which makes the replay repeatable.
std::vector<RecalculoPPP::Item> RecalculoPPP::leoItems(const QString &articulo, bool producto) const
{
    // Entries before exits on one day; a missing direction sorts first on every engine.
    const QString orden = producto
                              ? QStringLiteral(" ORDER BY FECEMISION,CODMOV,NROCOMP,LETRA,ITEM")
                              : QStringLiteral(" ORDER BY FECEMISION,COALESCE(ES,''),CODMOV,"
                                               "NROCOMP,LETRA,ITEM");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ES,UNIDADES,SIGNO,GRAVT1ML,"
                       "NOGRAVT1ML,GRAVT1ME,NOGRAVT1ME FROM ITITEMS WHERE ARTICULO = ? AND "
                       "FECEMISION > ? AND FECEMISION <= ?") +
            orden,
        {articulo, m_corridaDesde, m_hastaFecha}, cn().TipoDeCursor, cn().UbicacionCursor, cn());
    // Copied to memory because the callers update ITITEMS while they walk the list.
    std::vector<Item> items;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        Item i;
        i.fecha = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        i.codmov = rst.Fields(QStringLiteral("CODMOV"));
        i.nrocomp = rst.Fields(QStringLiteral("NROCOMP"));
        i.letra = rst.Fields(QStringLiteral("LETRA"));
        i.item = rst.Fields(QStringLiteral("ITEM"));
        i.es = rst.Texto(QStringLiteral("ES"));
        i.unidades = numero(rst.Fields(QStringLiteral("UNIDADES")));
        // Only the whole part of the sign is used.
        i.signo = std::trunc(numero(rst.Fields(QStringLiteral("SIGNO"))));
        i.netoML = numero(rst.Fields(QStringLiteral("GRAVT1ML"))) +
                   numero(rst.Fields(QStringLiteral("NOGRAVT1ML")));
        i.netoME = numero(rst.Fields(QStringLiteral("GRAVT1ME"))) +
                   numero(rst.Fields(QStringLiteral("NOGRAVT1ME")));
        items.push_back(std::move(i));
    }
    return items;
}

QString RecalculoPPP::movimiento(const Item &i)
{
    return FormatoFecha::Texto(i.fecha) + QStringLiteral(" - ") + i.codmov.toString().trimmed() +
           QStringLiteral(" - ") + i.nrocomp.toString().trimmed();
}

// Unit cost of the line from its net amount: 650 over 5 units gives 130, then rounded to the price
// decimals. A line with no units costs zero, which avoids the division.
void RecalculoPPP::costoLinea(const Item &i, double &ml, double &me) const
{
    ml = i.unidades == 0 ? 0 : RutinasDorsel::RedondeoPrecios(i.netoML / i.unidades, m_decimales);
    me = i.unidades == 0 ? 0 : RutinasDorsel::RedondeoPreciosME(i.netoME / i.unidades, m_decimales);
}

double RecalculoPPP::stockAlCierre(const Corrida &c) const
{
    return RutinasDorsel::SumoStockAFecha(c.codigo, {}, {}, {}, c.fecha).unidades;
}

// Stamps one item, found by its full key, with the average now in the Corrida. A failure sets
// m_fallo, which ends the whole run and not just this article.
bool RecalculoPPP::escriboPromedio(const Corrida &c, const Item &i)
{
    QVariantList valores{c.pppML, c.pppME};
    valores << i.clave();
    if (RutinasBaseDatos::EjecutoUnRegistro(
            QStringLiteral("UPDATE ITITEMS SET PPPML = ?, PPPME = ? WHERE FECEMISION = ? AND "
                           "CODMOV = ? AND NROCOMP = ? AND LETRA = ? AND ITEM = ?"),
            valores, cn(), QStringLiteral("Actualizando Items")))
        return true;
    m_fallo = true;
    return false;
}

// Writes the averages twice: the batch pair is where the next run starts from, the other pair is
// the article's current average. The date written becomes the next run's lower limit, so items up
// to it will not be replayed again; it must not go beyond what this run has covered.
bool RecalculoPPP::escriboArticulo(const Corrida &c, const QDate &cierre)
{
    if (RutinasBaseDatos::EjecutoUnRegistro(
            QStringLiteral("UPDATE ARTICULO SET PPPLBATCH = ?, PPPEBATCH = ?, FECPPBATCH = ?, "
                           "PPPML = ?, PPPME = ? WHERE NUMERO = ?"),
            {c.pppML, c.pppME, cierre, c.pppML, c.pppME, c.codigo}, cn(),
            QStringLiteral("Actualizando Artículo")))
        return true;
    m_fallo = true;
    return false;
}

// Moving average, item by item: each item is stamped with the average in force just after it. For
// example, 10 units at 100 are worth 1000; an entry of 5 with a net of 650 costs 130 each, so 1650
// over 15 units gives 110.
bool RecalculoPPP::recalculoSimple(Corrida &c)
{
    c.stock = stockAlCierre(c);
    avance(QStringLiteral("RECALCULANDO EL Pr.Prom.Pond."));
    m_corridaDesde = c.fecha;
    const auto &d = m_decimales;
    for (const Item &i : leoItems(c.codigo, false)) {
        double costoML = 0;
        double costoME = 0;
        costoLinea(i, costoML, costoME);
        c.fecha = i.fecha;
        avance(m_avance.paso, i);
        flagsMovimiento(i.codmov.toString());
        // An item with another direction changes neither stock nor average, yet it is still
        // stamped below.
        if (i.es == QLatin1String("E") || i.es == QLatin1String("S") || i.es.isEmpty()) {
            // The value before the item has to be taken while c.stock still holds the earlier
            // quantity; the next line moves it.
            const double valorML = RutinasGenerales::RedondeoImportes(c.pppML * c.stock, d);
            const double valorME = RutinasGenerales::RedondeoDosDecimales(c.pppME * c.stock);
            c.stock = RutinasDorsel::RedondeoCantidades(c.stock + i.unidades * i.signo, d);
            const double nuevoML =
                RutinasGenerales::RedondeoImportes(valorML + i.unidades * costoML * i.signo, d);
            const double nuevoME =
                RutinasGenerales::RedondeoDosDecimales(valorME + i.unidades * costoME * i.signo);
            // Movements that do not re-average have already changed the stock above, and the next
            // value is then computed on the new quantity at the unchanged average.
            if (m_actualizaPPP) {
                // With no stock left, or a negative value carried in, there is nothing sensible to
                // average with, so the average restarts at this item's cost. This also keeps zero
                // out of the divisor below.
                if (c.stock <= 0 || valorML < 0 || valorME < 0) {
                    c.pppML = costoML;
                    c.pppME = costoME;
                } else {
                    c.pppML = RutinasDorsel::RedondeoPrecios(nuevoML / c.stock, d);
                    c.pppME = RutinasDorsel::RedondeoPreciosME(nuevoME / c.stock, d);
                }
            }
        }
        if (!escriboPromedio(c, i))
            return false;
    }
    // Closes at the date of the last item replayed, or at the earlier close if there was none. An
    // article never closed and without items keeps its row as it is.
    if (c.fecha > kFechaCero)
        return escriboArticulo(c, c.fecha);
    return true;
}

// One average per calendar month, applied to all its items. The loop only accumulates quantities
// and amounts; cierroMesMateriaPrima computes the average and writes it when the month changes and
// once more after the last item.
bool RecalculoPPP::recalculoMateriaPrima(Corrida &c)
{
    const auto &d = m_decimales;
    avance(QStringLiteral("Calculando el saldo de Stock"));
    c.stock = stockAlCierre(c);
    // Both quantities start equal and drift apart within the month as movements that do not
    // re-average change just the stock.
    c.valuado = c.stock;
    c.importeML = RutinasGenerales::RedondeoImportes(c.stock * c.pppML, d);
    c.importeME = RutinasGenerales::RedondeoDosDecimales(c.stock * c.pppME);
    avance(QStringLiteral("Abriendo Recordset de Movimientos"));
    m_corridaDesde = c.fecha;
    for (const Item &i : leoItems(c.codigo, false)) {
        double costoML = 0;
        double costoME = 0;
        costoLinea(i, costoML, costoME);
        const QString mes = mesDe(i.fecha);
        // The finished month has to be closed before c.mes changes and before this item is added,
        // or the item would count in the wrong month. The empty month of the first item has
        // nothing to close.
        if (!c.mes.isEmpty() && mes != c.mes && !cierroMesMateriaPrima(c))
            return false;
        c.mes = mes;
        avance(QStringLiteral("Recalculando el Pr.Prom.Pond."), i);
        flagsMovimiento(i.codmov.toString());
        c.stock = RutinasDorsel::RedondeoCantidades(c.stock + i.unidades * i.signo, d);
        if (m_actualizaPPP) {
            c.valuado = RutinasDorsel::RedondeoCantidades(c.valuado + i.unidades * i.signo, d);
            c.importeML =
                RutinasGenerales::RedondeoImportes(c.importeML + i.unidades * costoML * i.signo, d);
            c.importeME = RutinasGenerales::RedondeoDosDecimales(c.importeME +
                                                                 i.unidades * costoME * i.signo);
        }
    }
    // The loop closes a month only on meeting the next one, so the last is closed here; an empty
    // month means there were no items.
    if (!c.mes.isEmpty() && !cierroMesMateriaPrima(c))
        return false;
    // Closes at the until-date even without items, unlike the item-by-item replay, since the whole
    // period has been covered.
    return escriboArticulo(c, m_hastaFecha);
}

// Divides the month's amount by its valued stock. Say 10 units come in at 100 and 10 more are
// bought at 120: 2200 over 20 gives 110. If 5 left by a movement that does not re-average, the
// stock is 15, and the next month opens with 15 units worth 1650.
bool RecalculoPPP::cierroMesMateriaPrima(Corrida &c)
{
    const auto &d = m_decimales;
    avance(QStringLiteral("Actualizando el Pr.Prom.Pond. Mensual"), m_avance.movimiento);
    // A month with no valued stock keeps the average carried in: it has nothing to average,
    // and a zero would value the stock still on hand at nothing.
    if (c.valuado != 0) {
        c.pppML = RutinasDorsel::RedondeoPrecios(c.importeML / c.valuado, d);
        c.pppME = RutinasDorsel::RedondeoPreciosME(c.importeME / c.valuado, d);
    }
    const QDate inicio = primerDia(c.mes);
    // A single statement stamps the month by date range, from its first day up to but not
    // including the first of the next, so no item key is needed.
    if (!RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE ITITEMS SET PPPML = ?, PPPME = ? WHERE ARTICULO = ? AND "
                           "FECEMISION >= ? AND FECEMISION < ?"),
            {c.pppML, c.pppME, c.codigo, inicio, inicio.addMonths(1)}, cn(),
            QStringLiteral("Actualizando Items"))) {
        m_fallo = true;
        return false;
    }
    // Must follow the new average: the stock really on hand is revalued at it and becomes the
    // valued stock of the next month.
    c.importeML = RutinasGenerales::RedondeoImportes(c.stock * c.pppML, d);
    c.importeME = RutinasGenerales::RedondeoDosDecimales(c.stock * c.pppME);
    c.valuado = c.stock;
    return true;
}

// Unlike a raw material, a product takes its cost from its composition and not from the net amount
// of its items, which are rewritten with that cost. The average moves with each re-averaging item,
// and the remaining items of a month are stamped at its close.
bool RecalculoPPP::recalculoProducto(Corrida &c)
{
    const auto &d = m_decimales;
    c.stock = stockAlCierre(c);
    c.importeML = RutinasGenerales::RedondeoImportes(c.stock * c.pppML, d);
    c.importeME = RutinasGenerales::RedondeoDosDecimales(c.stock * c.pppME);
    avance(QStringLiteral("Abriendo Recordset de Movimientos"));
    m_corridaDesde = c.fecha;
    const std::vector<Item> items = leoItems(c.codigo, true);
    if (!items.empty()) {
        avance(QStringLiteral("Analizando Composición"));
        // The composition is exploded once for the article; only the costs of its components are
        // loaded again for each month.
        std::optional<Composicion> composicion = ExplosionPT(c.codigo);
        if (!composicion) {
            // An explosion that overflowed has already shown its message. It ends the run as a
            // cancellation, without the confirming question, and nothing is committed.
            m_cancelado = true;
            return false;
        }
        c.valuado = c.stock;
        double costoML = 0;
        double costoME = 0;
        // Index of the first item of the month in hand. With the index of the next month's first
        // item it delimits a half-open range for the month's close.
        std::size_t primeroDelMes = 0;
        for (std::size_t n = 0; n < items.size(); ++n) {
            const Item &i = items[n];
            const QString mes = mesDe(i.fecha);
            if (!c.mes.isEmpty() && mes != c.mes) {
                if (!cierroMesProducto(c, items, primeroDelMes, n))
                    return false;
                primeroDelMes = n;
            }
            avance(QStringLiteral("Recalculando el Pr.Prom.Pond."), i);
            // True on the first item of each month, because c.mes is updated at the foot of the
            // loop. All items of a month therefore share one unit cost.
            if (mes != c.mes) {
                avance(QStringLiteral("Calculando el Costo"), m_avance.movimiento);
                CargoPPP(*composicion, mes);
                CalculoCosto(*composicion, 1, costoML, costoME, d);
                avance(QStringLiteral("Recalculando el Pr.Prom.Pond."), m_avance.movimiento);
            }
            // Has to come after the month's close, which asks for the flags of other items and
            // leaves them in the members.
            flagsMovimiento(i.codmov.toString());
            c.stock = RutinasDorsel::RedondeoCantidades(c.stock + i.unidades * i.signo, d);
            if (m_actualizaPPP) {
                c.valuado = RutinasDorsel::RedondeoCantidades(c.valuado + i.unidades * i.signo, d);
                c.importeML = RutinasGenerales::RedondeoImportes(
                    c.importeML + i.unidades * costoML * i.signo, d);
                c.importeME = RutinasGenerales::RedondeoDosDecimales(
                    c.importeME + i.unidades * costoME * i.signo);
                // No valued stock left: the average in force stays, as for a raw material.
                if (c.valuado != 0) {
                    c.pppML = RutinasDorsel::RedondeoPrecios(c.importeML / c.valuado, d);
                    c.pppME = RutinasDorsel::RedondeoPreciosME(c.importeME / c.valuado, d);
                }
                // An entry is priced at the month's composition cost, any other re-averaging
                // movement at the average just computed. With a cost of 12 and an average of 11,
                // an entry of 5 units is rewritten to 60 and an exit of 5 to 55.
                const bool entrada = m_movimientoStock == QLatin1String("E");
                if (!reescriboProducto(c, i, entrada ? costoML : c.pppML,
                                       entrada ? costoME : c.pppME))
                    return false;
            }
            c.mes = mes;
        }
        if (!cierroMesProducto(c, items, primeroDelMes, items.size()))
            return false;
    }
    return escriboArticulo(c, m_hastaFecha);
}

// Replaces the prices and amounts of an item with the given unit price and stamps the average
// beside them. The whole total goes into the NOGRAVT1 columns and the GRAVT1 ones are zeroed, so
// their sum, which leoItems reads as the net amount, equals the total.
bool RecalculoPPP::reescriboProducto(const Corrida &c, const Item &i, double precioML,
                                     double precioME)
{
    const double totalML = RutinasGenerales::RedondeoImportes(precioML * i.unidades, m_decimales);
    const double totalME = RutinasGenerales::RedondeoDosDecimales(precioME * i.unidades);
    // Positional: unit price, average, unit price twice more, then the total twice, each as an ML
    // and ME pair in the order of the SET list.
    QVariantList valores{precioML, precioME, c.pppML, c.pppME, precioML, precioME,
                         precioML, precioME, totalML, totalME, totalML,  totalME};
    valores << i.clave();
    if (RutinasBaseDatos::EjecutoUnRegistro(
            QStringLiteral("UPDATE ITITEMS SET PUCML = ?, PUCME = ?, PPPML = ?, PPPME = ?, "
                           "PRECIOML = ?, PRECIOME = ?, PRECIOIMML = ?, PRECIOIMME = ?, "
                           "TOTALML = ?, TOTALME = ?, NOGRAVT1ML = ?, NOGRAVT1ME = ?, "
                           "GRAVT1ML = 0, GRAVT1ME = 0 WHERE FECEMISION = ? AND CODMOV = ? AND "
                           "NROCOMP = ? AND LETRA = ? AND ITEM = ?"),
            valores, cn(), QStringLiteral("Actualizando Items")))
        return true;
    m_fallo = true;
    return false;
}

// Works on items from desde up to but not including hasta. Those that re-average were already
// written by reescriboProducto during the loop and are passed over.
bool RecalculoPPP::cierroMesProducto(const Corrida &c, const std::vector<Item> &items,
                                     std::size_t desde, std::size_t hasta)
{
    avance(QStringLiteral("Actualizando el Pr.Prom.Pond. Mensual"), m_avance.movimiento);
    // The items of the month that did not re-average take the average in force at its close.
    for (std::size_t n = desde; n < hasta; ++n) {
        flagsMovimiento(items[n].codmov.toString());
        if (!m_actualizaPPP && !escriboPromedio(c, items[n]))
            return false;
    }
    return true;
}

// Breaks a product down to the raw materials in one unit of it. Intermediate products wait in a
// list and are exploded in turn, each with the quantity accumulated along its route. Returns
// nothing, after showing a message, when either table is full.
std::optional<RecalculoPPP::Composicion> RecalculoPPP::ExplosionPT(const QString &producto)
{
    const qint16 decimales = DatosGenerales.FormulasComposiciones;
    struct Pendiente
    {
        QString codigo;
        double factor;
    };
    std::vector<Pendiente> explosion;
    // Keyed by code, so a material reached through several intermediates ends as one total.
    QMap<QString, double> materias;
    const auto excede = [](const QString &texto) {
        Dialogos::MsgBox(texto, Dialogos::Icono::Critico, Titulo());
        return std::nullopt;
    };
    // Explodes one code; false when a table overflowed.
    const auto exploto = [&](const QString &codigo, double factor) -> std::optional<QString> {
        Recordset filas;
        RutinasBaseDatos::AbroRecordset(
            filas,
            QStringLiteral("SELECT MATPRIMA,CANTIDAD,UNIDADES FROM COMPOSIC WHERE PRODUCTO = ? "
                           "ORDER BY SECUENCIA"),
            {codigo}, cn().TipoDeCursor, cn().UbicacionCursor, cn());
        struct Fila
        {
            QString componente;
            double cantidad;
            double unidades;
        };
        // All rows are read and the recordset closed before the lookups below open others, so
        // cursors do not nest.
        std::vector<Fila> leidas;
        for (; filas.Abierto() && !filas.Eof(); filas.MoveNext())
            leidas.push_back({filas.Texto(QStringLiteral("MATPRIMA")).trimmed(),
                              numero(filas.Fields(QStringLiteral("CANTIDAD"))),
                              numero(filas.Fields(QStringLiteral("UNIDADES")))});
        filas.Close();
        for (const Fila &f : leidas) {
            if (f.componente.isEmpty())
                continue;
            // With no units the quantity per unit is undefined: the row counts nothing and the
            // final message names it.
            if (f.unidades == 0) {
                const QString fila = codigo + QStringLiteral(" / ") + f.componente;
                if (!m_sinUnidades.contains(fila))
                    m_sinUnidades << fila;
                continue;
            }
            // Quantity per unit, rounded, times what the parent contributes: 10 for 4 units gives
            // 2.5, and under a parent needed twice it becomes 5.
            const double q =
                RutinasGenerales::RedondeoDecimales(f.cantidad / f.unidades, decimales) * factor;
            Recordset art;
            // A component without an ARTICULO row stays an intermediate, to be exploded through
            // whatever rows COMPOSIC holds for it.
            bool intermedio = true;
            if (RutinasBaseDatos::AbroRecordset(
                    art, QStringLiteral("SELECT EXPLOSION FROM ARTICULO WHERE NUMERO = ?"),
                    {f.componente}, cn().TipoDeCursor, cn().UbicacionCursor, cn()) != 0) {
                const QString nivel = art.Texto(QStringLiteral("EXPLOSION"));
                art.Close();
                Recordset propia;
                // An article is intermediate only if it has a composition of its own and its
                // EXPLOSION text sorts no later than "9". The comparison is textual: an empty
                // value passes, while "A" makes it a raw material even with a composition.
                intermedio =
                    RutinasBaseDatos::AbroRecordset(
                        propia, QStringLiteral("SELECT PRODUCTO FROM COMPOSIC WHERE PRODUCTO = ?"),
                        {f.componente}, cn().TipoDeCursor, cn().UbicacionCursor, cn()) != 0 &&
                    nivel <= QLatin1String("9");
            }
            if (intermedio) {
                // Entries are never removed from the list, so this limit also ends a composition
                // that contains itself, which would otherwise go round for ever.
                if (explosion.size() >= kMaxExplosion)
                    return QStringLiteral("Excede la tabla de Explosión");
                explosion.push_back({f.componente, q});
            } else {
                // A code already in the table still adds its quantity when the table is full; only
                // a new one overflows.
                if (!materias.contains(f.componente) && materias.size() >= kMaxMateriasPrimas)
                    return QStringLiteral("Excede la tabla de Materias Primas");
                materias[f.componente] += q;
            }
        }
        return std::nullopt;
    };
    // The product starts with a factor of one, so all quantities are per unit. A text coming back
    // is the overflow message; no value means every row was handled.
    if (auto error = exploto(producto.trimmed(), 1))
        return excede(*error);
    // Goes by index and checks the size each time because exploto appends to this same list.
    for (std::size_t n = 0; n < explosion.size(); ++n) {
        // A copy is needed: appending can reallocate the vector, and a reference to the entry
        // would then dangle while exploto still uses its code.
        const Pendiente p = explosion[n];
        if (auto error = exploto(p.codigo, p.factor))
            return excede(*error);
    }
    Composicion composicion;
    for (auto it = materias.cbegin(); it != materias.cend(); ++it)
        composicion.push_back(
            {it.key(), RutinasGenerales::RedondeoDecimales(it.value(), decimales)});
    return composicion;
}

// Gives each component the average of its latest item up to the end of the month: for "202403",
// the last one before 1 April. The descending key order makes the first row the latest. Components
// outside the requested article range are read the same way, with whatever average is stored.
void RecalculoPPP::CargoPPP(Composicion &composicion, const QString &mes)
{
    const QDate limite = primerDia(mes).addMonths(1);
    for (Componente &c : composicion) {
        // Cleared first, since the same composition is reused month after month; a component with
        // no items by then costs zero instead of keeping an old figure.
        c.costoML = 0;
        c.costoME = 0;
        Recordset rst;
        if (RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT PPPML,PPPME FROM ITITEMS WHERE ARTICULO = ? AND "
                               "FECEMISION < ? ORDER BY FECEMISION DESC,CODMOV DESC,"
                               "NROCOMP DESC,LETRA DESC,ITEM DESC"),
                {c.codigo, limite}, cn().TipoDeCursor, cn().UbicacionCursor, cn()) != 0) {
            c.costoML = numero(rst.Fields(QStringLiteral("PPPML")));
            c.costoME = numero(rst.Fields(QStringLiteral("PPPME")));
        }
    }
}

// Adds up component cost times quantity and returns the cost per unit. With 2 of a material at 10
// and 0.5 of another at 4 the unit costs 22. A zero quantity returns zero costs, which avoids the
// division.
void RecalculoPPP::CalculoCosto(const Composicion &composicion, double cantidad, double &costoML,
                                double &costoME,
                                const RutinasGenerales::DecimalesEmpresa &decimales)
{
    costoML = 0;
    costoME = 0;
    if (cantidad == 0)
        return;
    double ml = 0;
    double me = 0;
    for (const Componente &c : composicion) {
        ml += c.costoML * c.cantidad * cantidad;
        me += c.costoME * c.cantidad * cantidad;
    }
    // Rounded once, after the sum, so the components' rounding errors do not pile up.
    costoML = RutinasDorsel::RedondeoPrecios(ml / cantidad, decimales);
    costoME = RutinasGenerales::RedondeoDecimales(me / cantidad, decimales.DecimalPreciosME);
}
