/*
 * Reads the lines of a supplier's quotation, edits them in memory, saves them, and gathers
 * requests into a purchase sheet or dissolves one. The lines travel as a plain vector: LeoLineas
 * fills it, ItemDeLinea and TomoItem carry one row out to a dialog and back, and GraboCotizacion
 * writes it. The PLANILLA column of REQPROV is the state that ties the operations together: while
 * it is null a line can be quoted and gathered, and the updates test it again in their WHERE
 * because another workstation may have set it since the read. Result messages are shown after the
 * transaction's block has closed, so no lock waits on the user.
 */
#include "IngresoCotizaciones.h"

#include "ClsRpaitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace IngresoCotizaciones {

namespace {

const QString kEnPlanilla = QStringLiteral(
    "No se puede modificar un Pedido de Cotización asignado a una Planilla de Compras.");
const QString kCambiadosCotizacion = QStringLiteral(
    "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");
const QString kTituloGenerar = QStringLiteral("Generar Planilla de Compras");
const QString kTituloDesasignar = QStringLiteral("Desasignar Planilla de Compras");

clsConexion &cnCotizaciones()
{
    return *ConexionGestion;
}

// Keys and stored texts both pass through here, so a value is trimmed the same way when it is
// written and when it is searched for.
QVariant textoCotizacion(const QString &t)
{
    return RutinasBaseDatos::ValorTexto(t.trimmed());
}

// Only an explicit yes counts as consent; any other answer makes the caller cancel.
bool preguntoCotizacion(const QString &texto, const QString &titulo)
{
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The values are bound by position, so their order must follow the question marks in the
// statement.
void abroCotizacion(Recordset &rst, const QString &sentencia, const QVariantList &valores)
{
    clsConexion &cn = cnCotizaciones();
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor, cn.UbicacionCursor,
                                    cn);
}

double importeCotizacion(double v)
{
    return RutinasGenerales::RedondeoImportes(v);
}

} // namespace

// The three tables are joined by equality, so a request line appears only if its requisition item
// and its article both exist.
std::vector<Linea> LeoLineas(const QString &proveedor, const QString &pedido)
{
    Recordset rst;
    abroCotizacion(
        rst,
        QStringLiteral(
            "SELECT REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM,REQPROV.CONDCOMPRA,"
            "REQPROV.BULTOS,REQPROV.CANTIDAD,REQPROV.PRESENT,REQPROV.FECINGCOT,REQPROV.PRECIO,"
            "REQPROV.ESTADO,REQPROV.FECENTREGA,REQPROV.MONEDA,REQITEMS.ARTICULO,REQITEMS.DESADIC,"
            "REQITEMS.SECTOR,REQITEMS.FECVENC,ARTICULO.DESCRIP FROM REQPROV, REQITEMS, ARTICULO "
            "WHERE REQPROV.PROVEEDOR=? AND REQPROV.NROPCO=? AND "
            "REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND REQITEMS.NUMERO=REQPROV.NUMERO AND "
            "REQITEMS.ITEM=REQPROV.ITEM AND REQITEMS.ARTICULO=ARTICULO.NUMERO "
            "ORDER BY REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM,REQPROV.PROVEEDOR"),
        {textoCotizacion(proveedor), textoCotizacion(pedido)});
    std::vector<Linea> lineas;
    const auto texto = [&rst](const char *c) {
        return rst.Texto(QString::fromLatin1(c)).trimmed();
    };
    const auto numero = [&rst](const char *c) {
        return rst.Fields(QString::fromLatin1(c)).toDouble();
    };
    for (; !rst.Eof(); rst.MoveNext()) {
        Linea l;
        l.departamento = texto("DEPARTAMENTO");
        l.numero = texto("NUMERO");
        l.item = texto("ITEM");
        l.articulo = texto("ARTICULO");
        l.descripcion = texto("DESCRIP");
        l.desAdic = texto("DESADIC");
        l.presentacion = texto("PRESENT");
        l.bultos = numero("BULTOS");
        l.cantidad = numero("CANTIDAD");
        l.vencimiento = rst.Fields(QStringLiteral("FECVENC")).toDate();
        l.condCompra = texto("CONDCOMPRA");
        l.precio = numero("PRECIO");
        // As read, the amount is not rounded: it shows what the line holds.
        l.importe = l.cantidad * l.precio;
        l.sector = texto("SECTOR");
        const QDate entrega = rst.Fields(QStringLiteral("FECENTREGA")).toDate();
        // A missing date becomes blank text, which GraboCotizacion turns back into a null date.
        l.entrega = entrega.isValid() ? entrega.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        l.moneda = texto("MONEDA");
        l.estado = texto("ESTADO");
        // Kept so that the save can tell a line already stamped with its arrival day from one
        // quoted for the first time.
        l.fecIngCot = rst.Fields(QStringLiteral("FECINGCOT")).toDate();
        lineas.push_back(std::move(l));
    }
    // The placeholder has a blank department, and GraboCotizacion skips such lines, so it never
    // reaches the database.
    if (lineas.empty())
        lineas.emplace_back();
    return lineas;
}

// Works on a copy: what is proposed here changes the row only if the dialog's answer comes back
// through TomoItem. A row outside the vector throws, because of at().
ItemCompra ItemDeLinea(const std::vector<Linea> &lineas, int fila, const QString &proveedor)
{
    const Linea &l = lineas.at(std::size_t(fila));
    ItemCompra i;
    i.proveedor = proveedor.trimmed();
    i.departamento = l.departamento;
    i.numero = l.numero;
    i.articulo = l.articulo;
    i.descripcion = l.descripcion;
    i.desAdic = l.desAdic;
    i.presentacion = l.presentacion;
    i.bultos = l.bultos;
    i.cantidad = l.cantidad;
    i.condCompra = l.condCompra;
    i.precio = l.precio;
    i.sector = l.sector;
    i.entrega = l.entrega;
    i.moneda = l.moneda;
    // The buyer types the rows in order: what the row above took is the likely answer.
    if (fila > 0) {
        const Linea &anterior = lineas.at(std::size_t(fila - 1));
        // Only the row directly above is looked at, and only for a blank field. If row 2 has no
        // currency and row 1 has "X", the dialog opens with "X"; if row 1 is blank too, it stays
        // blank.
        if (i.condCompra.trimmed().isEmpty())
            i.condCompra = anterior.condCompra;
        if (i.moneda.trimmed().isEmpty())
            i.moneda = anterior.moneda;
    }
    // Anything other than exactly "N" restricts the item, a blank state included.
    i.restringido = l.estado != u"N";
    return i;
}

// Takes back only what is assigned here; article, sector, state and the requisition key stay as
// read. The row must be complete before AsignarPrecios runs, since that copies its condition,
// price and delivery date to other rows.
void TomoItem(std::vector<Linea> &lineas, int fila, const ItemCompra &item)
{
    Linea &l = lineas.at(std::size_t(fila));
    l.presentacion = item.presentacion.trimmed();
    l.bultos = item.bultos;
    l.cantidad = item.cantidad;
    l.condCompra = item.condCompra.trimmed();
    l.precio = item.precio;
    l.entrega = item.entrega.trimmed();
    l.moneda = item.moneda.trimmed();
    l.importe = importeCotizacion(l.cantidad * l.precio);
    AsignarPrecios(lineas, fila);
}

// A nonzero price marks a line as already quoted, so it is never overwritten. With 12 typed on row
// 0, a row of the same article at price 5 keeps 5, while one at price 0 and quantity 3 gets 12 and
// an amount of 36. Changing row 0 to 15 later leaves that row at 12, as it is no longer at 0.
void AsignarPrecios(std::vector<Linea> &lineas, int fila)
{
    const Linea origen = lineas.at(std::size_t(fila));
    // Without this, a row with no price would pass its condition and delivery date on to the other
    // unpriced rows.
    if (origen.precio == 0)
        return;
    for (int f = 0; f < int(lineas.size()); ++f) {
        Linea &l = lineas[std::size_t(f)];
        if (f == fila || l.precio != 0 || l.articulo.trimmed() != origen.articulo.trimmed())
            continue;
        // The condition and delivery date are replaced even if the row already had its own;
        // quantity and packages stay, so the amount is worked out from the row's own quantity.
        l.condCompra = origen.condCompra;
        l.precio = origen.precio;
        l.entrega = origen.entrega;
        l.importe = importeCotizacion(l.cantidad * l.precio);
    }
}

// Each amount is rounded before it is added because LeoLineas leaves amounts unrounded. With two
// decimals, 10.004 twice totals 10.00 + 10.00 = 20.00, matching rounded lines, where rounding only
// the sum would give 20.01.
double CalcularTotal(const std::vector<Linea> &lineas)
{
    double total = 0;
    for (const Linea &l : lineas)
        total = importeCotizacion(total + importeCotizacion(l.importe));
    return total;
}

std::optional<UltimaCompra> SugieroUltimaCompra(const QString &proveedor, const QString &articulo)
{
    const QString comprador = PerfilUsuario.left(8).trimmed();
    // mid() counts from 0, so index 31 is the 32nd character. A shorter text gives an empty
    // string, which is not "S", and so no suggestion.
    if (RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI811") + comprador).mid(31, 1) != u"S")
        return std::nullopt;
    Recordset rst;
    abroCotizacion(rst,
                   QStringLiteral("SELECT PRECIO,MONEDA FROM RPAITEMS WHERE PROVEEDOR=? AND "
                                  "ARTICULO=?") +
                       ClsRpaitems::OrdenUltimaCompra(),
                   {textoCotizacion(proveedor), textoCotizacion(articulo)});
    // No value means that no purchase was found; a purchase recorded at price 0 still comes back
    // as a value.
    if (rst.Eof())
        return std::nullopt;
    return UltimaCompra{rst.Fields(QStringLiteral("PRECIO")).toDouble(),
                        rst.Texto(QStringLiteral("MONEDA")).trimmed()};
}

// One flag, hecho, carries the outcome through the whole save: once it is false the loop stops,
// the commit is skipped and the lines already updated are not kept. enPlanilla only records why,
// so that the right message can be chosen afterwards.
Resultado GraboCotizacion(const QString &proveedor, const std::vector<Linea> &lineas)
{
    clsConexion &cn = cnCotizaciones();
    const QString titulo = QStringLiteral("Ingreso Cotizaciones");
    bool enPlanilla = false;
    bool hecho = false;
    {
        Sistema::RelojDeArena reloj;
        Transaccion t(cn);
        hecho = t.Iniciada();
        // Taken once, so that all lines stamped in one save carry the same day even if it runs
        // past midnight.
        const QDate hoy = QDate::currentDate();
        for (const Linea &l : lineas) {
            if (!hecho)
                break;
            if (l.departamento.trimmed().isEmpty())
                continue;
            const QDate entrega = RutinasGenerales::ConviertoFecha(l.entrega, QStringLiteral("D"));
            // The order must match the SET list; the optional day and then the four key values are
            // appended in the same order as their pieces of the statement. An invalid delivery
            // date is bound as a null that still has the date type.
            QVariantList v{textoCotizacion(l.presentacion),
                           textoCotizacion(l.condCompra),
                           l.bultos,
                           l.cantidad,
                           l.precio,
                           entrega.isValid() ? QVariant(entrega)
                                             : QVariant(QMetaType(QMetaType::QDate)),
                           textoCotizacion(l.moneda)};
            QString sentencia = QStringLiteral(
                "UPDATE REQPROV SET PRESENT=?,CONDCOMPRA=?,BULTOS=?,CANTIDAD=?,PRECIO=?,"
                "FECENTREGA=?,MONEDA=?");
            // The first time a price is saved stamps the day the quotation came in.
            if (!l.fecIngCot.isValid() && l.precio != 0) {
                // The column and its value are added together, or the later values would bind to
                // the wrong marks. A line with a stamp, or still at price 0, leaves FECINGCOT
                // untouched.
                sentencia += QStringLiteral(",FECINGCOT=?");
                v << hoy;
            }
            // A line gathered into a sheet meanwhile is no longer the buyer's to quote.
            sentencia += QStringLiteral(" WHERE DEPARTAMENTO=? AND NUMERO=? AND ITEM=? AND "
                                        "PROVEEDOR=? AND PLANILLA IS NULL");
            v << textoCotizacion(l.departamento) << textoCotizacion(l.numero)
              << textoCotizacion(l.item) << textoCotizacion(proveedor);
            qint32 afectadas = 0;
            hecho = RutinasBaseDatos::EjecutoContando(sentencia, v, cn, titulo, afectadas);
            // The statement worked but matched no row: the line now has a sheet or no longer
            // exists. That counts as a refusal of the whole save, not as a line to skip.
            if (hecho && afectadas == 0) {
                enPlanilla = true;
                hecho = false;
            }
        }
        hecho = hecho && t.commit();
    }
    if (hecho)
        return Resultado::Hecho;
    if (enPlanilla) {
        Dialogos::MsgBox(kEnPlanilla, Dialogos::Icono::Informacion, kTitulo);
        return Resultado::Cambiado;
    }
    Dialogos::MsgBox(QStringLiteral("No se pudo grabar la Cotización; los datos ingresados se "
                                    "conservan para volver a intentar."),
                     Dialogos::Icono::Informacion, kTitulo);
    return Resultado::Fallo;
}

// One line that meets the conditions is enough for a request to pass. The check runs before the
// question and outside the transaction, so GeneroPlanilla tests PLANILLA again when it updates.
bool ControloGeneracionPlanilla(const std::vector<Pedido> &pedidos)
{
    for (const Pedido &p : pedidos) {
        Recordset rst;
        abroCotizacion(rst,
                       QStringLiteral("SELECT PROVEEDOR FROM REQPROV WHERE PROVEEDOR=? AND "
                                      "NROPCO=? AND PLANILLA IS NULL AND CONDCOMPRA IS NOT NULL"),
                       {textoCotizacion(p.proveedor), textoCotizacion(p.numero)});
        if (rst.Eof()) {
            Dialogos::MsgBox(QStringLiteral("El Pedido de Cotización ") + p.numero.trimmed() +
                                 QStringLiteral(" del Proveedor ") + p.proveedor.trimmed() +
                                 QStringLiteral(" NO tiene items o le faltan definir datos."),
                             Dialogos::Icono::Critico,
                             QStringLiteral("Control de Planilla de Compras"));
            return false;
        }
    }
    return true;
}

// The reference value is shared by all the requests, since they end up in one sheet: if the first
// holds only "S" articles and the second an "N", the second is refused even though neither is
// mixed in itself.
bool ControlaArticuloInventario(const std::vector<Pedido> &pedidos)
{
    bool valido = true;
    QString referencia;
    for (const Pedido &p : pedidos) {
        Recordset rst;
        abroCotizacion(
            rst,
            QStringLiteral("SELECT ARTICULO.INVENTARIO FROM ARTICULO,REQPROV,REQITEMS WHERE "
                           "REQPROV.PROVEEDOR=? AND REQPROV.NROPCO=? AND REQPROV.PLANILLA IS "
                           "NULL AND REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND "
                           "REQITEMS.NUMERO=REQPROV.NUMERO AND REQITEMS.ITEM=REQPROV.ITEM AND "
                           "REQITEMS.ARTICULO=ARTICULO.NUMERO ORDER BY REQPROV.DEPARTAMENTO,"
                           "REQPROV.NUMERO,REQPROV.ITEM"),
            {textoCotizacion(p.proveedor), textoCotizacion(p.numero)});
        for (; !rst.Eof(); rst.MoveNext()) {
            const QString inventario = rst.Texto(QStringLiteral("INVENTARIO")).trimmed();
            if (referencia.isEmpty()) {
                referencia = inventario;
                continue;
            }
            if (inventario != referencia) {
                Dialogos::MsgBox(QStringLiteral("No se puede generar una planilla de compra que "
                                                "contenga articulos de inventario con no "
                                                "inventario."),
                                 Dialogos::Icono::Informacion, QStringLiteral("Generar Planilla"));
                valido = false;
                // Leaves only this request's rows; the next request is still compared with the
                // same reference and can show its own message.
                break;
            }
        }
    }
    return valido;
}

// The checks and the question come before the transaction, so the number counter is not held while
// the user decides. Inside it the order is number, stamping, commit, because the number is what
// gets written on each line.
Resultado GeneroPlanilla(const std::vector<Pedido> &pedidos, QString *planilla)
{
    if (pedidos.empty())
        return Resultado::Rechazado;
    if (!ControloGeneracionPlanilla(pedidos))
        return Resultado::Rechazado;
    if (DatosGenerales.NMOD == QLatin1String("GISP") && !ControlaArticuloInventario(pedidos))
        return Resultado::Rechazado;
    if (!preguntoCotizacion(QStringLiteral("Está seguro que desea Generar la Planilla de Compras "
                                           "para los Pedidos de Cotizacion Seleccionados ?."),
                            kTituloGenerar))
        return Resultado::Cancelado;
    clsConexion &cn = cnCotizaciones();
    QString numero;
    QString motivo;
    bool hecho = false;
    bool ninguna = false;
    {
        Sistema::RelojDeArena reloj;
        Transaccion t(cn);
        hecho = t.Iniciada();
        if (hecho) {
            // Taken inside the transaction: a generation that fails gives the number back. Why
            // none could be taken is told once the counter row is let go.
            QString clave = QStringLiteral("SI091PC") + DatosGenerales.Sucursal;
            int casilla = 1;
            numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0, &motivo);
            // An empty number means that none could be taken; the loop below then stops at once
            // and nothing is stamped.
            hecho = !numero.isEmpty();
        }
        qint32 estampadas = 0;
        const QDate hoy = QDate::currentDate();
        for (const Pedido &p : pedidos) {
            if (!hecho)
                break;
            qint32 afectadas = 0;
            // A request gathered meanwhile into another sheet keeps it.
            hecho = RutinasBaseDatos::EjecutoContando(
                QStringLiteral("UPDATE REQPROV SET PLANILLA=?,FECPLANILLA=? WHERE PROVEEDOR=? "
                               "AND NROPCO=? AND PLANILLA IS NULL"),
                {numero, hoy, textoCotizacion(p.proveedor), textoCotizacion(p.numero)}, cn,
                kTituloGenerar, afectadas);
            // Added up over all the requests, so one that yields nothing does not stop the others:
            // 4, 0 and 2 lines make a sheet of 6, while 0, 0 and 0 are reported as changed
            // meanwhile.
            estampadas += afectadas;
        }
        // A sheet of no lines would be an empty number handed to the approvers.
        if (hecho && estampadas == 0) {
            ninguna = true;
            hecho = false;
        }
        hecho = hecho && t.commit();
    }
    if (ninguna) {
        Dialogos::MsgBox(kCambiadosCotizacion, Dialogos::Icono::Exclamacion, kTituloGenerar);
        return Resultado::Cambiado;
    }
    // When no number could be taken, the reason is shown first and the general failure message
    // follows it.
    if (!motivo.isEmpty())
        Dialogos::MsgBox(motivo, Dialogos::Icono::Critico, kTituloGenerar);
    Dialogos::MsgBox(hecho ? QStringLiteral("La Planilla de Compras se Genero Correctamente.")
                           : QStringLiteral("No se pudo Generar la Planilla de Compras."),
                     Dialogos::Icono::Informacion, kTituloGenerar);
    if (!hecho)
        return Resultado::Fallo;
    // Written only after the commit, so a caller's variable keeps its old content on any other
    // outcome.
    if (planilla != nullptr)
        *planilla = numero;
    return Resultado::Hecho;
}

// A single line suggested or approved keeps the whole sheet from being dissolved. The read and the
// update share one transaction, so the state that was checked is still the state being cleared.
Resultado DesasignoPlanilla(const QString &planilla)
{
    if (!preguntoCotizacion(QStringLiteral("Está seguro que desea Desasignar la Planilla de "
                                           "Compras ") +
                                planilla.trimmed() + QStringLiteral(" ?."),
                            kTituloDesasignar))
        return Resultado::Cancelado;
    clsConexion &cn = cnCotizaciones();
    bool hecho = false;
    bool avanzada = false;
    {
        Sistema::RelojDeArena reloj;
        Transaccion t(cn);
        hecho = t.Iniciada();
        if (hecho) {
            // Read under the lock of the sheet's lines, so that a suggestion or approval that
            // another workstation commits meanwhile is seen, or waits for this dissolution.
            const auto filas = RutinasBaseDatos::FilasEnGrabacion(
                QStringLiteral("SELECT SUGERIDO,USRAPROB1 FROM REQPROV WHERE PLANILLA=?") +
                    Dialecto::Bloqueando(cn.TipoDeBase),
                {textoCotizacion(planilla)}, cn, kTituloDesasignar);
            // No value means that the read itself failed, which is different from a read that
            // found no rows.
            hecho = filas.has_value();
            if (hecho)
                for (const QVariantMap &f : *filas)
                    if (f.value(QStringLiteral("SUGERIDO")).toString().trimmed() == u"S" ||
                        !f.value(QStringLiteral("USRAPROB1")).toString().trimmed().isEmpty())
                        avanzada = true;
        }
        // The order of the conditions matters: each part runs only if the ones before it held, so
        // an advanced sheet is never updated and a failed update is never committed.
        hecho = hecho && !avanzada &&
                RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("UPDATE REQPROV SET PLANILLA=NULL,FECPLANILLA=NULL WHERE "
                                   "PLANILLA=?"),
                    {textoCotizacion(planilla)}, cn, kTituloDesasignar) &&
                t.commit();
    }
    // Tested before hecho, which is also false in this case; otherwise the refusal would be told
    // as a plain failure.
    if (avanzada) {
        Dialogos::MsgBox(QStringLiteral("La planilla de compras ") + planilla.trimmed() +
                             QStringLiteral(" tiene items sugeridos o esta aprobada, NO puede "
                                            "ser Desasignada."),
                         Dialogos::Icono::Critico, kTituloDesasignar);
        return Resultado::Rechazado;
    }
    Dialogos::MsgBox(hecho ? QStringLiteral("La Planilla de Compras se Desasigno Correctamente.")
                           : QStringLiteral("No se pudo Desasignar la Planilla de Compras."),
                     Dialogos::Icono::Informacion, kTituloDesasignar);
    return hecho ? Resultado::Hecho : Resultado::Fallo;
}

} // namespace IngresoCotizaciones
