/*
 * Turns the supplier lines not yet on a request for quotation into numbered requests and hands
 * them to a printing callback. ReunoPedidos reads and groups the lines, optionally sums them and
 * cuts them into requests of limited length, all before anything is written. EmitoPedidos then
 * takes the requests one by one: EstampoPedido gives each its number and marks its lines in a
 * transaction of its own, and printing follows the commit. A failure or a cancellation thus leaves
 * the requests already issued as they are, and the remaining lines unnumbered for a later run.
 */
#include "EmisionPedidosCotizacion.h"

#include "ClsProveedo.h"
#include "ClsRpaitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "Transaccion.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace PedidosCotizacion {

namespace {

const QString kTituloEstampado = QStringLiteral("Asignacion Numero Pedido Cotizacion");

bool esInstalacionPedido(const char *codigo)
{
    return DatosGenerales.NMOD == QLatin1String(codigo);
}

QString textoPedido(const Recordset &rst, const char *campo)
{
    return rst.Texto(QLatin1String(campo)).trimmed();
}

// Lines of one article, presentation, buyer and due date summed into one, in that order.
std::vector<LineaPedido> agrupoLineas(const std::vector<LineaPedido> &lineas)
{
    using Clave = std::tuple<QString, QString, QString, QDate>;
    // The map's key order is also the order of the summed lines, whatever order they were read in.
    std::map<Clave, LineaPedido> sumas;
    for (const LineaPedido &l : lineas) {
        LineaPedido &s = sumas[{l.articulo, l.presentacion, l.comprador, l.vencimiento}];
        // An empty key list means that the map has just created the entry. The descriptive fields
        // are set from the first line, and primera keeps pointing to it.
        if (s.lineas.empty()) {
            s.articulo = l.articulo;
            s.presentacion = l.presentacion;
            s.comprador = l.comprador;
            s.vencimiento = l.vencimiento;
            s.primera = l.primera;
        }
        s.bultos += l.bultos;
        s.cantidad += l.cantidad;
        // The key of each source line is kept because EstampoPedido has to mark all of them. Lines
        // of 10, 20 and 5 become one line of 35 with three keys.
        s.lineas.push_back(l.primera);
    }
    std::vector<LineaPedido> agrupadas;
    for (auto &[clave, linea] : sumas)
        agrupadas.push_back(std::move(linea));
    return agrupadas;
}

// The group's lines as requests of at most kLineasPorPedido lines each.
void cierroGrupo(PedidoCotizacion grupo, bool agrupar, std::vector<PedidoCotizacion> &pedidos)
{
    // Normal at the start, where ReunoPedidos closes its still empty first group, and when the
    // query returned nothing.
    if (grupo.lineas.empty())
        return;
    std::vector<LineaPedido> lineas =
        agrupar ? agrupoLineas(grupo.lineas) : std::move(grupo.lineas);
    // The limit applies after summing, so a request may cover more requisition lines than it
    // prints. Were the limit 10, 23 lines would give requests of 10, 10 and 3, each numbered
    // separately later.
    for (std::size_t desde = 0; desde < lineas.size(); desde += kLineasPorPedido) {
        PedidoCotizacion p;
        p.proveedor = grupo.proveedor;
        p.sector = grupo.sector;
        p.comentarios = grupo.comentarios;
        const auto hasta = std::min(lineas.size(), desde + kLineasPorPedido);
        p.lineas.assign(std::make_move_iterator(lineas.begin() + qsizetype(desde)),
                        std::make_move_iterator(lineas.begin() + qsizetype(hasta)));
        pedidos.push_back(std::move(p));
    }
}

// The default answer is No, so only an explicit yes stops the run.
bool preguntoCancelacion()
{
    return Dialogos::MsgBox(QString::fromUtf8("Está seguro que desea cancelar el listado ?"),
                            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

} // namespace

// Takes the lines assigned between both dates, inclusive, for the user or "GENERICO", that have no
// request number. Nothing is locked or changed, so a line may be taken by another run before
// EstampoPedido gets to it.
std::vector<PedidoCotizacion> ReunoPedidos(const Emision &e)
{
    // In this installation a request covers a single sector. The sector then has to enter the
    // order as well, because a group is closed whenever the value changes from one row to the
    // next.
    const bool gisp = esInstalacionPedido("GISP");
    const QString sql =
        QStringLiteral(
            "SELECT REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM,REQPROV.PROVEEDOR,"
            "REQPROV.PRESENT,REQPROV.BULTOS,REQPROV.CANTIDAD,REQITEMS.ARTICULO,REQITEMS.COMPRADOR,"
            "REQITEMS.SECTOR,REQITEMS.FECVENC,REQITEMS.DESADIC FROM REQPROV,REQITEMS WHERE "
            "REQPROV.FECASIG>=? AND REQPROV.FECASIG<=? AND "
            "REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND REQITEMS.NUMERO=REQPROV.NUMERO AND "
            "REQITEMS.ITEM=REQPROV.ITEM AND REQPROV.NROPCO IS NULL AND (REQITEMS.COMPRADOR=? OR "
            "REQITEMS.COMPRADOR='GENERICO') ORDER BY REQPROV.PROVEEDOR,") +
        (gisp ? QStringLiteral("REQITEMS.SECTOR,") : QString()) +
        QStringLiteral("REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sql, {e.desde, e.hasta, e.usuario}, 3, 3, Gestion());
    std::vector<PedidoCotizacion> pedidos;
    PedidoCotizacion grupo;
    grupo.comentarios = e.comentarios;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString proveedor = textoPedido(rst, "PROVEEDOR");
        const QString sector = gisp ? textoPedido(rst, "SECTOR") : QString();
        if (proveedor != grupo.proveedor || sector != grupo.sector) {
            cierroGrupo(std::move(grupo), e.agrupar, pedidos);
            // The group was moved away, so it is rebuilt from scratch, comments included.
            grupo = {};
            grupo.proveedor = proveedor;
            grupo.sector = sector;
            grupo.comentarios = e.comentarios;
        }
        LineaPedido l;
        l.departamento = textoPedido(rst, "DEPARTAMENTO");
        l.numero = textoPedido(rst, "NUMERO");
        l.item = textoPedido(rst, "ITEM");
        l.articulo = textoPedido(rst, "ARTICULO");
        l.presentacion = textoPedido(rst, "PRESENT");
        l.bultos = rst.Fields(QStringLiteral("BULTOS")).toDouble();
        l.cantidad = rst.Fields(QStringLiteral("CANTIDAD")).toDouble();
        l.vencimiento = rst.Fields(QStringLiteral("FECVENC")).toDate();
        l.adicional = rst.Texto(QStringLiteral("DESADIC")).trimmed();
        l.sector = textoPedido(rst, "SECTOR");
        l.comprador = textoPedido(rst, "COMPRADOR");
        // A line as read stands for itself alone; agrupoLineas gathers several of these keys under
        // one line.
        l.primera = {l.departamento, l.numero, l.item};
        l.lineas = {l.primera};
        grupo.lineas.push_back(std::move(l));
    }
    // The loop closes a group only when the next one begins, so the last one is closed here.
    cierroGrupo(std::move(grupo), e.agrupar, pedidos);
    return pedidos;
}

// Makes sure that the supplier and article are related: an existing relation is left untouched,
// and a new one is inserted with today's date. It works on the Gestion() connection, the one on
// which EstampoPedido has its transaction open.
bool ActualizoProvArt(const QString &proveedor, const QString &articulo)
{
    ClsRpaitems relacion;
    relacion.setConexionActiva(Gestion());
    if (relacion.ExisteArtProv(articulo, proveedor))
        return true;
    relacion.setProveedor(proveedor);
    relacion.setArticulo(articulo);
    relacion.setFECULTCPRA(QDate::currentDate());
    relacion.setMONEDA(QStringLiteral("P"));
    return relacion.Grabar(QStringLiteral("I"));
}

// Numbers one request and marks its lines, all or nothing. pedido.numero is set only after the
// commit, so on false the request still has no number.
bool EstampoPedido(PedidoCotizacion &pedido)
{
    bool cambiada = false;
    QString motivo;
    {
        // The inner block ends the transaction before any message is shown, so it does not stay
        // open while a box waits for the user.
        Transaccion t(Gestion());
        if (!t.Iniciada())
            return false;
        // The counter is kept per branch, whose code is padded or cut to 4: branch "12" gives
        // "SI091CO12" and two blanks.
        QString clave =
            QStringLiteral("SI091CO") + DatosGenerales.Sucursal.leftJustified(4, u' ', true);
        int casilla = 1;
        const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1, &motivo);
        bool bien = !numero.isEmpty();
        const QDate hoy = QDate::currentDate();
        const bool qelm = esInstalacionPedido("QELM");
        for (const LineaPedido &l : pedido.lineas) {
            for (const ClaveLinea &c : l.lineas) {
                // Leaves only the inner loop; the outer one runs on without effect, since bien
                // stays false.
                if (!bien)
                    break;
                qint32 afectadas = 0;
                // Only a line still unissued: another buyer's run may have stamped it since
                // the lines were read, and a line is never issued twice.
                bien = RutinasBaseDatos::EjecutoContando(
                    QStringLiteral("UPDATE REQPROV SET NROPCO=?,FECHAPCO=? WHERE DEPARTAMENTO=? "
                                   "AND NUMERO=? AND ITEM=? AND PROVEEDOR=? AND NROPCO IS NULL"),
                    {numero, hoy, c.departamento, c.numero, c.item, pedido.proveedor}, Gestion(),
                    kTituloEstampado, afectadas);
                // The statement ran but did not hit its line, because the line has a number by now
                // or is gone. cambiada tells this case from a database error, so that the user is
                // asked to try again.
                if (bien && afectadas != 1)
                    bien = false, cambiada = true;
                // Runs once per source line, so a summed article comes here several times; after
                // the first insert the relation is found and nothing more is added.
                if (bien && qelm)
                    bien = ActualizoProvArt(pedido.proveedor, l.articulo);
            }
        }
        if (bien && t.commit()) {
            pedido.numero = numero;
            return true;
        }
    }
    if (!motivo.isEmpty())
        Dialogos::MsgBox(motivo, Dialogos::Icono::Critico, kTitulo);
    if (cambiada)
        Dialogos::MsgBox(QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima "
                                        "ACEPTAR para volver a intentar."),
                         Dialogos::Icono::Informacion, kTitulo);
    return false;
}

// Either callback may be empty: without cancelacionPedida no cancellation is polled, and without
// imprimo the requests are only stamped.
Final EmitoPedidos(const Emision &emision, const std::function<bool()> &cancelacionPedida,
                   const std::function<bool(const PedidoCotizacion &)> &imprimo)
{
    Final final = Final::Terminado;
    bool cortada = false;
    for (PedidoCotizacion &pedido : ReunoPedidos(emision)) {
        const bool pedida = cancelacionPedida && cancelacionPedida();
        // The question comes before the next request is touched, either on a cancellation or
        // because printing the previous one returned false. Answering No carries on with this
        // request. A failed print of the last request raises no question and the run ends as
        // Terminado.
        if ((pedida || std::exchange(cortada, false)) && preguntoCancelacion()) {
            final = Final::Interrumpido;
            break;
        }
        // A supplier that cannot be read gets no request: its lines stay for a later run.
        ClsProveedo proveedor;
        proveedor.setConexionActiva(Gestion());
        // The supplier is read first, so an unreadable one uses up no number. A request that
        // cannot be stamped is skipped after its message and the run goes on with the next.
        if (!proveedor.Leer(pedido.proveedor, false) || !EstampoPedido(pedido))
            continue;
        // The request is already committed here: a failed print does not take back its number, and
        // ReunoPedidos will not select its lines again.
        cortada = imprimo && !imprimo(pedido);
    }
    Dialogos::MsgBox(final == Final::Terminado ? QStringLiteral("Proceso Terminado")
                                               : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Exclamacion, kTitulo);
    return final;
}

} // namespace PedidosCotizacion
