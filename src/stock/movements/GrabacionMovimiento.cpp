/*
 * Writes stock movements with their header, items, serial numbers, stock and costs, and undoes
 * them again. Grabacion::Acepto takes a new movement through numbering, printing and posting. Its
 * number is reserved together with a header and a pending row, so a movement interrupted before
 * the posting can be finished by ReanudoPendientes or dropped by Cancelo. GraboItems follows the
 * mark of each table row, reversing stored rows with ReviertoItems and writing them with
 * EscriboFila. EliminoMovimiento and Anular run the same reversal in a transaction of their own.
 * The writing helpers return false on failure and leave the undoing to the transaction around
 * them.
 */
#include "GrabacionMovimiento.h"

#include "ApoyoRutinas.h"
#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "ClsArticulo.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ClsOicabeza.h"
#include "ClsOiitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "ModificacionesServicioWeb.h"
#include "PerfilUsuario.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelStock.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <utility>

namespace GrabacionMovimiento {

namespace {

using MovimientosStock::kSeries;
using MovimientosStock::kTalles;
using RutinasBaseDatos::ValorTexto;

constexpr int kLargoSerieMovimiento = 15;

void AvisoMovimiento(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
}

// Only an explicit yes returns true; whatever else the dialog gives back counts as a refusal.
bool Pregunto(const QString &texto, const QString &titulo)
{
    return Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The items of the key, or its one item: the condition on the table given and its values.
QString FiltroItems(const QString &tabla, const Clave &k, const QString &item,
                    QVariantList &valores)
{
    // Every column carries the table's name because ReviertoSeries puts this text in a join where
    // both tables have these columns. The name goes into the SQL as text, so it must come from the
    // code; the key itself is bound.
    QString f = QStringLiteral(" WHERE %1.FECEMISION = ? AND %1.CODMOV = ? AND %1.NROCOMP = ? AND "
                               "%1.LETRA = ?")
                    .arg(tabla);
    // The list is replaced, not extended. A caller whose statement has placeholders of its own
    // before the WHERE must put their values in front, as the cancelling UPDATE in ReviertoItems
    // does with its date.
    valores = {k.emision, ValorTexto(k.codigo.trimmed()), ValorTexto(k.numero.trimmed()),
               ValorTexto(k.letra.trimmed())};
    // A blank item leaves the condition at the whole movement. A caller that means one item must
    // therefore pass its number, since a DELETE built on this filter would otherwise take all the
    // rows of the key.
    if (!item.trimmed().isEmpty()) {
        f += QStringLiteral(" AND %1.ITEM = ?").arg(tabla);
        valores << ValorTexto(item.trimmed());
    }
    return f;
}

// Every article that the movement's rows write or reverse locked in one statement, in the
// database's order of codes, before the first row is posted, as the sale and the supplier
// posting take theirs: a movement and a posting of shared articles then follow each other
// instead of each holding an article that the other waits for. `articulos` are the rows' own;
// with `guardados` the articles of the movement's stored rows join them, for their reversal.
// Nothing to do, the stored rows not even read, where the engine's transaction holds the whole
// database.
bool BloqueoArticulosMovimiento(QStringList articulos, const Clave *guardados,
                                const QString &titulo)
{
    clsConexion &cn = Gestion();
    if (Dialecto::Bloqueando(cn.TipoDeBase).isEmpty())
        return true;
    if (guardados != nullptr) {
        QVariantList valores;
        Recordset rst;
        RutinasBaseDatos::LeoEnGrabacion(
            rst,
            QStringLiteral("SELECT DISTINCT ARTICULO FROM ITITEMS") +
                FiltroItems(QStringLiteral("ITITEMS"), *guardados, {}, valores),
            valores, cn, titulo);
        if (cn.Fallo())
            return false;
        // An article can end up in the list twice, once from the table and once from the stored
        // rows; nothing here removes the repeat.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            articulos << rst.Texto(QStringLiteral("ARTICULO")).trimmed();
    }
    return RutinasDorsel::BloqueoArticulosDistintos(articulos, cn, titulo);
}

// Trimmed so that the comparisons with one letter hold: E brings units in, S takes them out and T
// moves them between two deposits.
QString Sentido(const Contexto &c)
{
    return c.codigo.sentido.trimmed();
}

// Whether the import-order reference names an order, and its three parts.
struct OrdenImportacion
{
    QString orden, secuencia, historico;
};
// Cuts the reference by position: characters 0 to 7, 9 to 10 and 12 to 13, skipping one separator
// after each of the first two parts. "00001234-01-02" gives "00001234", "01" and "02". A shorter
// text yields empty parts, because mid past the end returns an empty string. A blank reference
// returns nothing, which the callers take as no order to update.
std::optional<OrdenImportacion> LeoOrden(const QString &referencia)
{
    if (referencia.trimmed().isEmpty())
        return std::nullopt;
    return OrdenImportacion{referencia.mid(0, 8).trimmed(), referencia.mid(9, 2).trimmed(),
                            referencia.mid(12, 2).trimmed()};
}

// What the reversal reads of one serial of the items: its article and number, the deposit and
// side of the row that moved it.
struct SerieLeida
{
    QString articulo, serie, deposito, es;
};

// Whether a serial the movement brought in (or moved in) may be undone: it is still where the
// movement left it, it has not gone out, and no later live voucher took it. Otherwise the user
// is told which one and why.
bool SeriePuedeVolver(const SerieLeida &s, const QString &depositoDejado, bool entrada,
                      const Clave &k, const QString &titulo)
{
    clsConexion &cn = Gestion();
    Recordset rst;
    RutinasBaseDatos::LeoEnGrabacion(
        rst,
        QStringLiteral("SELECT DEPOSITO,FECSALIDA,COMSALIDA FROM NROSERIE WHERE ARTICULO = ? AND "
                       "NUMERO = ?"),
        {ValorTexto(s.articulo), ValorTexto(s.serie)}, cn, titulo);
    if (cn.Fallo())
        return false;
    // Stays empty while nothing forbids the undoing, and a serial with no row in NROSERIE leaves
    // it so. An empty depositoDejado skips the comparison of deposits.
    QString motivo;
    if (!rst.Eof()) {
        const bool salio = !rst.Fields(QStringLiteral("FECSALIDA")).isNull() ||
                           !rst.Texto(QStringLiteral("COMSALIDA")).trimmed().isEmpty();
        if (salio)
            motivo = QStringLiteral("ya salió del stock");
        else if (!depositoDejado.isEmpty() &&
                 rst.Texto(QStringLiteral("DEPOSITO")).trimmed() != depositoDejado)
            motivo = QStringLiteral("fue movido a otro depósito");
    }
    // Not asked for a transfer, because the voucher that first brought the unit in could be found
    // and would forbid the undoing although it came before. The query leaves out the movement's
    // own rows and those with SIGNO 0, the value Anular gives to cancelled items.
    if (motivo.isEmpty() && entrada) {
        // Every other live voucher that moved a unit an entry brought in came after it.
        Recordset otros;
        RutinasBaseDatos::LeoEnGrabacion(
            otros,
            QStringLiteral(
                "SELECT ITSERIE.NROCOMP FROM ITSERIE,ITITEMS WHERE ITSERIE.ARTICULO = ? AND "
                "ITSERIE.NROSERIE = ? AND ITITEMS.FECEMISION = ITSERIE.FECEMISION AND "
                "ITITEMS.CODMOV = ITSERIE.CODMOV AND ITITEMS.NROCOMP = ITSERIE.NROCOMP AND "
                "ITITEMS.LETRA = ITSERIE.LETRA AND ITITEMS.ITEM = ITSERIE.ITEM AND "
                "ITITEMS.SIGNO <> 0 AND NOT (ITSERIE.FECEMISION = ? AND ITSERIE.CODMOV = ? AND "
                "ITSERIE.NROCOMP = ? AND ITSERIE.LETRA = ?)"),
            {ValorTexto(s.articulo), ValorTexto(s.serie), k.emision, ValorTexto(k.codigo.trimmed()),
             ValorTexto(k.numero.trimmed()), ValorTexto(k.letra.trimmed())},
            cn, titulo);
        if (cn.Fallo())
            return false;
        if (!otros.Eof())
            motivo = QStringLiteral("tiene movimientos posteriores (") +
                     otros.Texto(QStringLiteral("NROCOMP")).trimmed() + QLatin1Char(')');
    }
    if (motivo.isEmpty())
        return true;
    AvisoMovimiento(QStringLiteral("El Número de Serie ") + s.serie +
                        QStringLiteral(" del artículo ") + s.articulo + QLatin1Char(' ') + motivo +
                        QStringLiteral(": el movimiento no puede deshacerse."),
                    titulo);
    return false;
}

// A serial statement that must change exactly the one unit it names; otherwise the user is told
// why not.
bool UnaSerie(const QString &sentencia, const QVariantList &valores, const QString &serie,
              const QString &motivo, const QString &titulo)
{
    // The conditions travel in the statement's own WHERE, so check and change are one step and no
    // other session can take the unit between them. Zero rows changed means that the unit was not
    // in the state required; a statement that fails returns false without the message below.
    qint32 cambiadas = 0;
    if (!RutinasBaseDatos::EjecutoContando(sentencia, valores, Gestion(), titulo, cambiadas))
        return false;
    if (cambiadas == 1)
        return true;
    AvisoMovimiento(QStringLiteral("El Número de Serie ") + serie + QLatin1Char(' ') + motivo +
                        QLatin1Char('.'),
                    titulo);
    return false;
}

// The serial numbers of the items of the key put back as they were before the movement.
bool ReviertoSeries(const Clave &k, const QString &item, const Contexto &c)
{
    clsConexion &cn = Gestion();
    QVariantList valores;
    const QString filtro = FiltroItems(QStringLiteral("ITITEMS"), k, item, valores);
    Recordset rst;
    RutinasBaseDatos::LeoEnGrabacion(
        rst,
        QStringLiteral("SELECT ITSERIE.ARTICULO,ITSERIE.NROSERIE,ITITEMS.REGISTRO,ITITEMS.ES FROM "
                       "ITSERIE,ITITEMS") +
            filtro +
            QStringLiteral(" AND ITITEMS.FECEMISION = ITSERIE.FECEMISION AND ITITEMS.CODMOV = "
                           "ITSERIE.CODMOV AND ITITEMS.NROCOMP = ITSERIE.NROCOMP AND ITITEMS.LETRA "
                           "= ITSERIE.LETRA AND ITITEMS.ITEM = ITSERIE.ITEM ORDER BY "
                           "ITSERIE.ITEM,ITSERIE.NROSERIE"),
        valores, cn, c.titulo);
    if (cn.Fallo())
        return false;
    std::vector<SerieLeida> series;
    // The newline in the key keeps article and serial apart: without it, article "AB" with serial
    // "C" and article "A" with serial "BC" would share one entry.
    QHash<QString, QString> entradaDe; // a transfer's serial: the deposit its entry row took it to
    for (; !rst.Eof(); rst.MoveNext()) {
        SerieLeida s{rst.Texto(QStringLiteral("ARTICULO")).trimmed(),
                     rst.Texto(QStringLiteral("NROSERIE")).trimmed(),
                     rst.Texto(QStringLiteral("REGISTRO")).trimmed(),
                     rst.Texto(QStringLiteral("ES")).trimmed()};
        // A transfer has two rows for each serial. Moving A1 from deposit 01 to 02 leaves an S row
        // with 01 and an E row with 02; the map keeps the 02, so the S row can be checked against
        // the place where the unit should still be.
        if (s.es == QLatin1String("E"))
            entradaDe.insert(s.articulo + QLatin1Char('\n') + s.serie, s.deposito);
        series.push_back(std::move(s));
    }
    const QString sentido = Sentido(c);
    // The exit stamp cleared, shared by the undoing of an exit and of a transfer.
    const QString reinicio =
        QStringLiteral("FECSALIDA = NULL,COMSALIDA = NULL,CLIENTE = NULL,RAZSOCCLI = NULL");
    const QString donde = QStringLiteral(" WHERE ARTICULO = ? AND NUMERO = ?");
    const QString titulo = QStringLiteral("Actualizando el Número de Serie");
    for (const SerieLeida &s : series) {
        const QVariantList clave{ValorTexto(s.articulo), ValorTexto(s.serie)};
        // The entry created the unit's row, so undoing it deletes that row, once SeriePuedeVolver
        // has found the unit still in the deposit it entered.
        if (sentido == QLatin1String("E")) {
            if (!SeriePuedeVolver(s, s.deposito, true, k, c.titulo) ||
                !RutinasBaseDatos::EjecutoSentencia(
                    cn.DeleteFrom + QStringLiteral(" NROSERIE") + donde, clave, cn,
                    QStringLiteral("Elimina Número de Serie")))
                return false;
        } else if (sentido == QLatin1String("S")) {
            // Only the stamp this exit left: a unit that came back and went out again belongs
            // to the later voucher.
            if (!UnaSerie(QStringLiteral("UPDATE NROSERIE SET ") + reinicio + donde +
                              QStringLiteral(" AND COMSALIDA = ? AND FECSALIDA = ?"),
                          clave + QVariantList{ValorTexto(k.numero.trimmed()), k.emision}, s.serie,
                          QStringLiteral("del artículo ") + s.articulo +
                              QStringLiteral(" salió después con otro comprobante: el movimiento "
                                             "no puede deshacerse"),
                          titulo))
                return false;
        } else if (s.es == QLatin1String("S")) {
            // Reached by the exit row of a transfer, whose deposit is the one the unit came from
            // and now goes back to. The entry row does nothing here. When one item is reversed
            // alone its partner row was not read, dejado is empty and the deposit is not compared.
            const QString dejado = entradaDe.value(s.articulo + QLatin1Char('\n') + s.serie);
            if (!SeriePuedeVolver(s, dejado, false, k, c.titulo) ||
                !RutinasBaseDatos::EjecutoSentencia(
                    QStringLiteral("UPDATE NROSERIE SET DEPOSITO = ?,") + reinicio + donde,
                    QVariantList{ValorTexto(s.deposito)} + clave, cn, titulo))
                return false;
        }
    }
    return true;
}

// Run it after ReviertoSeries, which reads these rows to know what to undo. A blank item clears
// the history of the whole movement.
bool BorroHistorialSeries(const Clave &k, const QString &item)
{
    clsConexion &cn = Gestion();
    QVariantList valores;
    const QString filtro = FiltroItems(QStringLiteral("ITSERIE"), k, item, valores);
    return RutinasBaseDatos::EjecutoSentencia(cn.DeleteFrom + QStringLiteral(" ITSERIE") + filtro,
                                              valores, cn, QStringLiteral("Elimina Items Serie"));
}

// The serial numbers of one row written: an entry brings each unit in, an exit stamps it out of
// the exit deposit, a transfer moves it from there to the entry deposit; with the history on,
// every row written keeps its serials.
bool GraboSeries(const Movimiento &m, const ItemsMovimiento &items, int fila,
                 const ClsArticulo &articulo, const ClsItitems &item)
{
    // An article not kept by serial number has nothing to write, which counts as success.
    if (articulo.NROSERIE() != QLatin1String("S"))
        return true;
    clsConexion &cn = Gestion();
    const QString sentido = m.codigo.sentido.trimmed();
    const QString entrada = items.Tabla()(fila, ItemsMovimiento::Entrada).trimmed();
    const QString salida = items.Tabla()(fila, ItemsMovimiento::Salida).trimmed();
    const bool historia = DatosGenerales.HistorialSerie == QLatin1String("S");
    // A unit can be taken only from the deposit the row names and while it carries no exit stamp;
    // a COMSALIDA of blanks counts as none. The placeholders expect article, serial and deposit,
    // after those of the SET part.
    const QString disponible = QStringLiteral(" WHERE ARTICULO = ? AND NUMERO = ? AND DEPOSITO = ? "
                                              "AND FECSALIDA IS NULL AND (COMSALIDA IS NULL OR "
                                              "TRIM(COMSALIDA) = '')");
    const QString titulo = QStringLiteral("Actualizando el Número de Serie");
    // Blank cells are skipped rather than ending the loop, so a gap between two serials does not
    // lose the later one.
    for (int k = 0; k < kSeries; ++k) {
        const QString serie = items.SeriesFilas()(fila, k).trimmed();
        if (serie.isEmpty())
            continue;
        const QVariant art = ValorTexto(item.ARTICULO().trimmed());
        bool bien = true;
        if (sentido == QLatin1String("E")) {
            // A text that is not a valid date is stored as a null of the date type instead of
            // stopping the entry.
            const QDate vence = RutinasGenerales::ConviertoFecha(
                items.VencimientosFilas()(fila, k).trimmed(), QStringLiteral("D"));
            bien = RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,FECENTRADA,FECSALIDA,"
                               "COMENTRADA,PROVEEDOR,RAZSOCPROV,COMSALIDA,CLIENTE,RAZSOCCLI,"
                               "DEPOSITO,FECHAVTO,DESPACHO,PARTIDA,OBSER) VALUES "
                               "(?,?,?,NULL,?,NULL,NULL,NULL,NULL,NULL,?,?,?,?,NULL)"),
                {art, ValorTexto(serie), m.emision, ValorTexto(m.NumeroInterno()),
                 ValorTexto(entrada),
                 vence.isValid() ? QVariant(vence) : QVariant(QMetaType::fromType<QDate>()),
                 ValorTexto(item.DESPACHO()), ValorTexto(item.PARTIDA())},
                cn, QStringLiteral("Grabando Número de Serie"));
        } else if (sentido == QLatin1String("S") && item.ES() == QLatin1String("S")) {
            bien = UnaSerie(
                QStringLiteral("UPDATE NROSERIE SET FECSALIDA = ?,COMSALIDA = ?") + disponible,
                {m.emision, ValorTexto(m.NumeroInterno()), art, ValorTexto(serie),
                 ValorTexto(salida)},
                serie, QStringLiteral("no está en stock en el depósito ") + salida, titulo);
        } else if (sentido == QLatin1String("T") && item.ES() == QLatin1String("S")) {
            bien =
                UnaSerie(QStringLiteral("UPDATE NROSERIE SET DEPOSITO = ?") + disponible,
                         {ValorTexto(entrada), art, ValorTexto(serie), ValorTexto(salida)}, serie,
                         QStringLiteral("no está en stock en el depósito ") + salida, titulo);
        }
        // For the entry row of a transfer no branch above ran: the unit already moved with the
        // exit row. It still gets its history line, and from that line ReviertoSeries later learns
        // the deposit the unit was taken to.
        if (bien && historia)
            bien = RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "NROSERIE,ARTICULO,ITEMPED) VALUES (?,?,?,?,?,?,?,NULL)"),
                {m.emision, ValorTexto(m.codigoMovimiento), ValorTexto(m.NumeroInterno()),
                 ValorTexto(item.LETRA()), ValorTexto(item.ITEM()), ValorTexto(serie), art},
                cn, QStringLiteral("Grabando Historico Serie"));
        if (!bien)
            return false;
    }
    return true;
}

// Whether a row would write nothing: its article cannot be read, or it has no quantity and its
// article keeps its own description (a text line is written only for one that may change it).
// The article is read with the columns its item, stock, costs and serials use.
bool NoSeEscribe(const ItemsMovimiento &items, int fila, ClsArticulo &articulo)
{
    articulo.setConexionActiva(Gestion());
    if (!articulo.LeerParaStock(items.Tabla()(fila, ItemsMovimiento::Articulo).trimmed()))
        return true;
    return ApoyoRutinas::Numero(items.Tabla(), fila, ItemsMovimiento::Cantidad) == 0 &&
           articulo.MODIFDESCR() != QLatin1String("S");
}

// One ITITEMS row of the item table written ("I" new, "U" over the stored row the object holds)
// on the side given, then posted to stock and costs with its serials.
bool EscriboFila(const Movimiento &m, const ItemsMovimiento &items, int fila, const QString &es,
                 const QString &numeroItem, const QString &opcion, ClsArticulo &articulo,
                 ClsItitems &it)
{
    using E = ItemsMovimiento;
    const ArregloLineas &t = items.Tabla();
    const ArregloLineas &x = items.Extras();
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    const bool modificada = opcion == QLatin1String("U");
    // Read before the setters below change the amounts. It picks the pair of columns that takes
    // the totals: a changed row whose stored NOGRAVT1ML is 0 puts a total of 20 in GRAVT1ML, while
    // a new row, or a stored one with an amount there, puts it in NOGRAVT1ML.
    const bool sinGravar = modificada && it.NOGRAVT1ML() == 0;
    it.setConexionActiva(Gestion());
    it.setFECEMISION(m.emision);
    it.setCODMOV(m.codigoMovimiento);
    it.setNROCOMP(m.NumeroInterno());
    it.setLETRA(m.letra);
    it.setITEM(numeroItem);
    it.setARTICULO(t(fila, E::Articulo).trimmed());
    // The typed description is kept only for an article that may change it; otherwise the column
    // is left empty.
    it.setDESCART(articulo.MODIFDESCR() == QLatin1String("S") ? t(fila, E::Descripcion).trimmed()
                                                              : QString());
    it.setES(es);
    // REGISTRO is the deposit of the row's own side. The two rows of a transfer therefore hold
    // different deposits, and the reversal of serials depends on that.
    it.setREGISTRO((es == QLatin1String("S") ? t(fila, E::Salida) : t(fila, E::Entrada)).trimmed());
    it.setPRESENTA(x(fila, E::Presentacion).trimmed());
    const double bultos = ApoyoRutinas::Numero(x, fila, E::Bultos);
    const double unidades = ApoyoRutinas::Numero(t, fila, E::Cantidad);
    it.setBULTOS(bultos);
    it.setUNIDADES(unidades);
    // The packages count as pieces only for an article with double measure.
    it.setPIEZAS(articulo.DOBLEMED() == QLatin1String("S") ? bultos : 0);
    it.setDESPACHO(x(fila, E::Despacho).trimmed());
    it.setPARTIDA(x(fila, E::Partida).trimmed());
    for (int n = 0; n < kTalles; ++n)
        it.setCANTALLE(n, ApoyoRutinas::Numero(items.TallesFilas(), fila, n));
    it.setLISTAPRE(x(fila, E::Valorizacion).trimmed());
    // The price is rounded first and the total is worked out from the rounded price, so that the
    // stored price times the units gives the stored total. With two decimals, 1.236 becomes 1.24
    // and three units total 3.72; from the unrounded price the total would be 3.71.
    const double precioML =
        RutinasDorsel::RedondeoPrecios(ApoyoRutinas::Numero(t, fila, E::Precio), dec);
    const double precioME =
        RutinasDorsel::RedondeoPreciosME(ApoyoRutinas::Numero(x, fila, E::PrecioME), dec);
    const double totalML = ApoyoRutinas::RedondeoML(precioML * unidades);
    const double totalME = RutinasGenerales::RedondeoDecimales(precioME * unidades, 2);
    it.setPRECIOML(precioML);
    it.setPRECIOME(precioME);
    it.setPRECIOIMML(precioML);
    it.setPRECIOIMME(precioME);
    it.setTOTALML(totalML);
    it.setTOTALME(totalME);
    it.setImporte(sinGravar ? QStringLiteral("GRAVT1ML") : QStringLiteral("NOGRAVT1ML"), totalML);
    it.setImporte(sinGravar ? QStringLiteral("GRAVT1ME") : QStringLiteral("NOGRAVT1ME"), totalME);
    // The costs are copied from the article as it was read, before this row's own posting below
    // can change them.
    it.setPPPML(articulo.PPPML());
    it.setPPPME(articulo.PPPME());
    it.setPUCML(articulo.PRULTCPAML());
    it.setPUCME(articulo.PRULTCPAME());
    // Where the extra text goes depends on the installation's code: FILLER for four of them, NPI
    // for ZAPU. Under other codes this function does not store it.
    const QString &nmod = DatosGenerales.NMOD;
    if (nmod == QLatin1String("QUIB") || nmod == QLatin1String("YELB") ||
        nmod == QLatin1String("KOLM") || nmod == QLatin1String("GISP"))
        it.setPropiedad(QStringLiteral("FILLER"), x(fila, E::TextoExtra).trimmed());
    else if (nmod == QLatin1String("ZAPU"))
        it.setNPI(x(fila, E::TextoExtra).trimmed());
    // The item is written first, so a failed write stops before stock, costs or serials are
    // touched.
    if (!it.Grabar(opcion))
        return false;
    // Filled by position: the values must keep the order of the struct's fields, and the two empty
    // braces hold the places of fields that the item table does not supply.
    const RutinasSarvel::DatosDespacho despacho{x(fila, E::Origen).trimmed(),
                                                x(fila, E::Aduana).trimmed(),
                                                x(fila, E::Embarque).trimmed(),
                                                x(fila, E::VencimientoDespacho).trimmed(),
                                                {},
                                                {},
                                                x(fila, E::Proveedor).trimmed(),
                                                x(fila, E::RazonSocialProveedor).trimmed()};
    // A new row's article was read after the movement locked its articles, and nothing
    // reversed it since; a changed row's was reversed after it was read.
    return RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), m.codigo.ultimaCompra,
                                               m.codigo.actualizaPPP, despacho, articulo, it,
                                               !modificada) &&
           GraboSeries(m, items, fila, articulo, it);
}

// Zeros on the left make the text order of the items their numeric order: 7 gives "0007" and sorts
// before "0012". A number over four digits is not cut.
QString Cuatro(int n)
{
    return QString::number(n).rightJustified(4, QLatin1Char('0'));
}

Contexto ContextoDe(const Movimiento &m, const QString &ordenImportacion, const QString &titulo)
{
    return {m.codigo, ordenImportacion, titulo};
}

// Copies the rows from 0 to UltimaFila without looking at their marks, so the three lists keep the
// same row indexes as the item table.
Modificaciones::ItemsServicioWeb ItemsDelServicio(const ItemsMovimiento &items)
{
    Modificaciones::ItemsServicioWeb w;
    for (int f = 0; f <= items.UltimaFila(); ++f) {
        QStringList fila, extra, series;
        for (int c = 0; c < items.Tabla().Columnas(); ++c)
            fila << items.Tabla()(f, c);
        for (int c = 0; c < items.Extras().Columnas(); ++c)
            extra << items.Extras()(f, c);
        for (int k = 0; k < kSeries; ++k)
            series << items.SeriesFilas()(f, k);
        w.items << fila;
        w.extras << extra;
        w.series << series;
    }
    return w;
}

} // namespace

// Compares pairs of different rows that have the same article and a quantity other than zero, and
// stops at the first serial found in both. Row j takes part only if its first serial cell is
// filled. Nothing is returned when no serial is shared.
std::optional<SerieRepetida> BuscoSerieRepetida(const ItemsMovimiento &items)
{
    using E = ItemsMovimiento;
    const ArregloLineas &t = items.Tabla();
    const ArregloLineas &s = items.SeriesFilas();
    const auto conCantidad = [&](int f) { return ApoyoRutinas::Numero(t, f, E::Cantidad) != 0; };
    for (int j = 0; j <= items.UltimaFila(); ++j) {
        const QString articulo = t(j, E::Articulo).trimmed();
        if (articulo.isEmpty() || s(j, 0).trimmed().isEmpty() || !conCantidad(j))
            continue;
        for (int i = 0; i <= items.UltimaFila(); ++i) {
            if (i == j || t(i, E::Articulo).trimmed() != articulo || !conCantidad(i))
                continue;
            // The serials of row i go into a set once, and each one of row j is then looked up in
            // it. If rows 0 and 2 hold the same article and both list X7, the search stops at j =
            // 0 and i = 2 and returns X7 with the indexes 2 and 0.
            QSet<QString> deI;
            for (int k = 0; k < kSeries; ++k)
                if (!s(i, k).trimmed().isEmpty())
                    deI.insert(s(i, k).trimmed());
            for (int k = 0; k < kSeries; ++k) {
                const QString serie = s(j, k).trimmed();
                if (!serie.isEmpty() && deI.contains(serie))
                    return SerieRepetida{serie, i, j};
            }
        }
    }
    return std::nullopt;
}

namespace {

void describoTablas()
{
    Esquema::Registro({ClsOicabeza::Descripcion(), ClsOiitems::Descripcion()});
}

} // namespace

void RegistroTablas()
{
    // Only the function's address is handed over; the descriptions are built when Esquema calls
    // it, not here.
    Esquema::RegistroDiferido(&describoTablas);
}

// True also means that there was nothing to do: no order named, an item with no order line in
// ITEMPED, or a movement that is not an entry. ReviertoItems calls it for each item it deletes or
// cancels, with the packages and units that the stored row holds.
bool ActualizaOrdenImportacion(const ClsItitems &item, const Contexto &c)
{
    const std::optional<OrdenImportacion> o = LeoOrden(c.ordenImportacion);
    if (!o || item.ITEMPED().trimmed().isEmpty() || Sentido(c) != QLatin1String("E"))
        return true;
    ClsOiitems::Devuelto devuelto{.bultos = item.BULTOS(), .cantidad = item.UNIDADES()};
    // The quantities by size are passed only where the database works with sizes; elsewhere the
    // list stays empty.
    if (Gestion().Talle)
        for (int n = 0; n < kTalles; ++n)
            devuelto.talles.push_back(item.CANTALLE(n));
    return ClsOiitems::DescuentoRecibido(
        Gestion(), {o->orden, o->secuencia, o->historico, item.ITEMPED().trimmed()}, devuelto,
        DatosGenerales.DecimalBultos, DatosGenerales.DecimalCantidades);
}

// The header's side of the same undoing, called when a whole movement is deleted or cancelled and
// not when single items are.
bool ActualizaOrdenImportacionCabeza(const Contexto &c)
{
    const std::optional<OrdenImportacion> o = LeoOrden(c.ordenImportacion);
    if (!o || Sentido(c) != QLatin1String("E"))
        return true;
    ClsOicabeza cabeza;
    cabeza.setConexionActiva(Gestion());
    return cabeza.AnuloRecepcion(o->orden, o->secuencia, o->historico);
}

// The mode decides how far it goes. "B" reverses stock, costs, import order and serials and
// deletes the rows; "A" reverses the same but keeps the rows, marked as cancelled; "M" reverses
// stock and costs and stops. The item goes both ways: blank asks for all the items, and on return
// it holds the number of the last one handled. A caller that needs its number afterwards must pass
// a copy.
bool ReviertoItems(const QString &modo, const Clave &k, QString &item, const Contexto &c)
{
    clsConexion &cn = Gestion();
    // Kept apart because the loop overwrites item, and the steps after it still need what was
    // asked for.
    const QString pedido = item.trimmed();
    QVariantList valores;
    const QString filtro = FiltroItems(QStringLiteral("ITITEMS"), k, pedido, valores);
    Recordset rst;
    RutinasBaseDatos::LeoEnGrabacion(
        rst, QStringLiteral("SELECT * FROM ITITEMS") + filtro + QStringLiteral(" ORDER BY ITEM"),
        valores, cn, c.titulo);
    if (cn.Fallo())
        return false;
    const bool deshago = modo == QLatin1String("B") || modo == QLatin1String("A");
    std::vector<std::unique_ptr<ClsItitems>> leidos;
    // The rows are all read into objects before the first reversal, so no statement that changes
    // the data runs while the recordset is being walked.
    for (; !rst.Eof(); rst.MoveNext()) {
        auto it = std::make_unique<ClsItitems>();
        it->setConexionActiva(cn);
        it->LeerDeRecordset(rst);
        leidos.push_back(std::move(it));
    }
    // The article is read again for each item. The two rows of a transfer share one article, and
    // the second must start from the stock that the reversal of the first left.
    for (const std::unique_ptr<ClsItitems> &it : leidos) {
        ClsArticulo articulo;
        articulo.setConexionActiva(cn);
        // An article that cannot be read does not stop the work: no stock or costs are posted for
        // its item, which is still deleted or marked below.
        if (articulo.Leer(it->ARTICULO().trimmed())) {
            if (!RutinasSarvel::ActualizoStockCostos(QStringLiteral("B"), c.codigo.ultimaCompra,
                                                     c.codigo.actualizaPPP, {}, articulo, *it))
                return false;
            if (deshago && !ActualizaOrdenImportacion(*it, c))
                return false;
        }
        item = it->ITEM();
    }
    // For a changed row the caller undoes the serials itself, and the stored item has to stay
    // because it is written over afterwards.
    if (!deshago)
        return true;
    // Before the deletions, since it finds the serials by joining ITSERIE with the items. It gets
    // the item asked for, so a blank one covers the whole movement.
    if (!ReviertoSeries(k, pedido, c))
        return false;
    if (modo == QLatin1String("B"))
        return BorroHistorialSeries(k, pedido) &&
               RutinasBaseDatos::EjecutoSentencia(cn.DeleteFrom + QStringLiteral(" ITITEMS") +
                                                      filtro,
                                                  valores, cn, QStringLiteral("Elimina Items"));
    // A cancelled item keeps its row and its serial history. SIGNO 0 is what sets it apart, and
    // SeriePuedeVolver passes over such rows when it looks for later vouchers.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE ITITEMS SET SIGNO=0,FECANULACION=?") + filtro,
        QVariantList{QDate::currentDate()} + valores, cn, QStringLiteral("Actualizando Items"));
}

// For a new movement cabeza is the source of the party's data and escrita receives the header;
// they must be two objects, because escrita is cleared before the copy. For a change only escrita
// is used, and it must already hold the header as read from the database.
bool GraboCabeza(const Movimiento &m, const ClsItcabeza &cabeza, ClsItcabeza &escrita)
{
    const QString clave = m.emision.toString(QStringLiteral("dd/MM/yyyy")) + m.codigoMovimiento +
                          m.NumeroInterno() + m.letra;
    const bool dast = DatosGenerales.NMOD == QLatin1String("DAST");
    if (m.Nuevo()) {
        ClsItcabeza &nueva = escrita;
        nueva.Limpiar();
        nueva.setConexionActiva(Gestion());
        nueva.setFECEMISION(m.emision);
        nueva.setCODMOV(m.codigoMovimiento);
        nueva.setNROCOMP(m.NumeroInterno());
        nueva.setLETRA(m.letra);
        nueva.setCUENTA(m.cuenta);
        nueva.setCCOSTOS(m.centroCostos);
        nueva.setANEGOCIO(m.areaNegocio);
        nueva.setLEYENDA(m.concepto);
        nueva.setTRANSPORTE(m.transporte);
        nueva.setFECVENC(m.emision);
        nueva.setCOTIZACION(m.cotizacion);
        nueva.setUSUARIO(PerfilUsuario.left(8));
        nueva.setNROORDPRO(m.ordenProduccion);
        nueva.setNROREF(m.referencia);
        nueva.setMONEDAORIG(QStringLiteral("L"));
        nueva.setMONEDAIMP(QStringLiteral("L"));
        // Only command C records which movement this one came from, by the four parts of that
        // movement's key.
        if (m.comando == QLatin1String("C")) {
            nueva.setFECEMIORIG(m.origen.emision);
            nueva.setCODMOVORIG(m.origen.codigo);
            nueva.setNROCOMORIG(m.origen.numero);
            nueva.setLETRAORIG(m.origen.letra);
        }
        if (m.comando == QLatin1String("C") || m.comando == QLatin1String("I")) {
            nueva.setCLIENTE(cabeza.CLIENTE());
            nueva.setVENDEDOR(cabeza.VENDEDOR());
            nueva.setRAZONSOC(cabeza.RAZONSOC());
            nueva.setCUIT(cabeza.CUIT());
            nueva.setIGRBRT(cabeza.IGRBRT());
            nueva.setDIRECCION(cabeza.DIRECCION());
            nueva.setLOCALIDAD(cabeza.LOCALIDAD());
            nueva.setCODPOSTAL(cabeza.CODPOSTAL());
            nueva.setPROVINCIA(cabeza.PROVINCIA());
        }
        if (dast)
            nueva.setFECHACONTROL(m.fechaControl);
        if (!nueva.Grabar(QStringLiteral("I")))
            return false;
        RutinasSarvel::GraboAuditoria(QStringLiteral("ST"), QStringLiteral("N"), clave, {},
                                      QStringLiteral("ITCABEZA"));
        return true;
    }
    // New movements were handled above, so what remains is a change; another command writes
    // nothing and reports failure.
    if (m.comando != QLatin1String("M"))
        return false;
    // Date, code, number and letter are not set here: they are the key the stored header was read
    // by.
    ClsItcabeza &leida = escrita;
    leida.setTRANSPORTE(m.transporte);
    leida.setLEYENDA(m.concepto);
    leida.setCUENTA(m.cuenta);
    leida.setCCOSTOS(m.centroCostos);
    leida.setANEGOCIO(m.areaNegocio);
    leida.setNROORDPRO(m.ordenProduccion);
    leida.setNROREF(m.referencia);
    // The comment its print captured goes with the header's other changes.
    leida.setCOMENTARIO(m.comentario);
    if (dast)
        leida.setFECHACONTROL(m.fechaControl);
    // Asked before Grabar, while the object still holds the new values as changes to the header
    // that was read. The audit row then carries what was altered.
    const QString diferencias = leida.Diferencias();
    if (!leida.Grabar(QStringLiteral("U")))
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("ST"), QStringLiteral("M"), clave, diferencias,
                                  QStringLiteral("ITCABEZA"));
    return true;
}

// The mark of a row is one letter and, for a stored row, its item number: "M0003" is a change to
// item 0003, "E0003" its removal and "N" a new row. A row with another mark is left alone. It
// opens no transaction of its own; posteo runs it as one of the writers of the posting, after the
// header.
bool GraboItems(const Movimiento &m, const ItemsMovimiento &items)
{
    using E = ItemsMovimiento;
    const Clave k = m.ClaveMovimiento();
    const Contexto c =
        ContextoDe(m, m.ordenImportacion, QStringLiteral("Movimientos de Artículos"));
    // A first pass only gathers what has to be locked. It must accept the same marks as the loop
    // that writes, or a row would be posted on an article that was not locked.
    QStringList articulos;
    bool revierte = false;
    for (int f = 0; f <= items.UltimaFila(); ++f) {
        const QString estado = items.Marca(f).left(1);
        if (estado != QLatin1String("E") && estado != QLatin1String("M") &&
            estado != QLatin1String("N"))
            continue;
        articulos << items.Tabla()(f, E::Articulo).trimmed();
        revierte = revierte || estado != QLatin1String("N");
    }
    // A changed row may have held another article when it was stored, so with a change or a
    // removal present the stored rows' articles are locked as well. New rows alone do not need
    // that read.
    if (!BloqueoArticulosMovimiento(articulos, revierte ? &k : nullptr, c.titulo))
        return false;
    // Raised before each use: from 4, the next new row with both deposits becomes items 0005 and
    // 0006. Numbers of removed rows are not given out again within this call.
    int contador = items.Contador();
    for (int f = 0; f <= items.UltimaFila(); ++f) {
        const QString marca = items.Marca(f);
        const QString estado = marca.left(1);
        QString numero = marca.mid(1);
        const QString entrada = items.Tabla()(f, E::Entrada).trimmed();
        const QString salida = items.Tabla()(f, E::Salida).trimmed();
        ClsArticulo articulo;
        if (estado == QLatin1String("E")) {
            if (!ReviertoItems(QStringLiteral("B"), k, numero, c))
                return false;
        } else if (estado == QLatin1String("M")) {
            // A changed row that would now write nothing goes as a removed one: its stored row
            // must not keep the quantity whose stock was reversed.
            if (NoSeEscribe(items, f, articulo)) {
                if (!ReviertoItems(QStringLiteral("B"), k, numero, c))
                    return false;
                continue;
            }
            // Its stock and serials reversed, its history gone, it is written again as it now
            // stands under its own number.
            QString reverso = numero;
            // The order matters. ReviertoItems leaves the last item number in its argument, hence
            // the copy; the serials are undone from their history, and only then is the history
            // deleted, so that EscriboFila can record the new one.
            if (!ReviertoItems(QStringLiteral("M"), k, reverso, c) ||
                !ReviertoSeries(k, numero, c) || !BorroHistorialSeries(k, numero))
                return false;
            ClsItitems it;
            it.setConexionActiva(Gestion());
            // Mode "M" left the row in place, so it can be read here. EscriboFila needs its stored
            // values to write over it and to choose the columns for the totals.
            if (!it.Leer(k.emision, k.codigo, k.numero, k.letra, numero, true))
                return false;
            // A stored row has a single side: an exit deposit makes it an exit, and without one it
            // is an entry.
            const QString es = salida.isEmpty() ? QStringLiteral("E") : QStringLiteral("S");
            if (!EscriboFila(m, items, f, es, numero, QStringLiteral("U"), articulo, it))
                return false;
        } else if (estado == QLatin1String("N")) {
            if (NoSeEscribe(items, f, articulo))
                continue;
            // A new row with both deposits is a transfer and becomes two items. The exit goes
            // first: its serial statement requires the unit to be in the exit deposit and moves it
            // to the entry one, and the entry row then adds only its history.
            if (!salida.isEmpty()) {
                ClsItitems it;
                if (!EscriboFila(m, items, f, QStringLiteral("S"), Cuatro(++contador),
                                 QStringLiteral("I"), articulo, it))
                    return false;
            }
            if (!entrada.isEmpty()) {
                ClsItitems it;
                if (!EscriboFila(m, items, f, QStringLiteral("E"), Cuatro(++contador),
                                 QStringLiteral("I"), articulo, it))
                    return false;
            }
        }
    }
    // Sent last, when the rows have been written. Its answer is the result of this writer, so a
    // failure here fails the posting as a failed row would.
    if (DatosGenerales.NMOD == QLatin1String("GISP") && m.Nuevo())
        return Modificaciones::EnvioMovimientoServicioWeb(m.emision, m.codigoMovimiento,
                                                          m.NumeroInterno(), m.letra, m.concepto,
                                                          ItemsDelServicio(items));
    return true;
}

// The lines are separated by CRLF, with none after the last. The four lines about the source
// movement are added only for command C, the one that has a source.
QString TextoAviso(const Movimiento &m)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString &pais = DatosGenerales.PAIS;
    QString texto = QStringLiteral("Fecha: ") + m.emision.toString(QStringLiteral("dd/MM/yyyy")) +
                    crlf + QStringLiteral("Codigo: ") + m.codigoMovimiento + crlf +
                    QStringLiteral("Comprobante: ") +
                    RutinasDorsel::FormateoNumeroComprobante(m.NumeroInterno(), pais) + crlf +
                    QStringLiteral("Letra: ") + m.letra;
    if (m.comando == QLatin1String("C"))
        texto += crlf + QStringLiteral("Fecha Origen: ") +
                 m.origen.emision.toString(QStringLiteral("dd/MM/yyyy")) + crlf +
                 QStringLiteral("Codigo Origen: ") + m.origen.codigo + crlf +
                 QStringLiteral("Comprobante Origen: ") +
                 RutinasDorsel::FormateoNumeroComprobante(m.origen.numero, pais) + crlf +
                 QStringLiteral("Letra Origen: ") + m.origen.letra;
    return texto;
}

// The party's data a held movement keeps for the print that takes it up.
constexpr std::pair<const char *, QString Movimiento::*> kDatosParte[] = {
    {"parte", &Movimiento::parte},
    {"vendedor", &Movimiento::vendedor},
    {"razonSocial", &Movimiento::razonSocial},
    {"direccion", &Movimiento::direccion},
    {"localidad", &Movimiento::localidad},
    {"codPostal", &Movimiento::codPostal},
    {"provincia", &Movimiento::provincia},
    {"cuit", &Movimiento::cuit},
    {"ingresosBrutos", &Movimiento::ingresosBrutos}};

// Puts the header fields and the item table in one compact JSON text, from which SesionDeTexto can
// rebuild the movement in another session. An invalid date is written as an empty string and comes
// back as an invalid date.
QByteArray SesionEnTexto(const Movimiento &m, const ItemsMovimiento &items)
{
    const auto fecha = [](const QDate &d) { return d.toString(Qt::ISODate); };
    QJsonObject movimiento{{QStringLiteral("comando"), m.comando},
                           {QStringLiteral("codigo"), m.codigoMovimiento},
                           {QStringLiteral("letra"), m.letra},
                           {QStringLiteral("emision"), fecha(m.emision)},
                           {QStringLiteral("sucursal"), m.sucursal},
                           {QStringLiteral("sucursalNumero"), m.sucursalNumero},
                           {QStringLiteral("numero"), m.numero},
                           {QStringLiteral("cuenta"), m.cuenta},
                           {QStringLiteral("centroCostos"), m.centroCostos},
                           {QStringLiteral("areaNegocio"), m.areaNegocio},
                           {QStringLiteral("concepto"), m.concepto},
                           {QStringLiteral("transporte"), m.transporte},
                           {QStringLiteral("ordenProduccion"), m.ordenProduccion},
                           {QStringLiteral("referencia"), m.referencia},
                           {QStringLiteral("cotizacion"), m.cotizacion},
                           {QStringLiteral("fechaControl"), fecha(m.fechaControl)},
                           {QStringLiteral("origenEmision"), fecha(m.origen.emision)},
                           {QStringLiteral("origenCodigo"), m.origen.codigo},
                           {QStringLiteral("origenNumero"), m.origen.numero},
                           {QStringLiteral("origenLetra"), m.origen.letra},
                           {QStringLiteral("opciones"), m.opciones},
                           {QStringLiteral("comentario"), m.comentario},
                           {QStringLiteral("ordenImportacion"), m.ordenImportacion}};
    // SesionDeTexto walks the same table, so a field added there is saved and read back. A field
    // listed by hand above must be added in both functions under the same key.
    for (const auto &[clave, campo] : kDatosParte)
        movimiento.insert(QLatin1String(clave), m.*campo);
    return QJsonDocument(QJsonObject{{QStringLiteral("movimiento"), movimiento},
                                     {QStringLiteral("items"), items.Sesion()}})
        .toJson(QJsonDocument::Compact);
}

// On false the two outputs may already be partly filled, so the caller must not use them.
bool SesionDeTexto(const QByteArray &texto, Movimiento &m, ItemsMovimiento &items)
{
    const QJsonDocument doc = QJsonDocument::fromJson(texto);
    const QJsonObject o = doc.object().value(QStringLiteral("movimiento")).toObject();
    // The items are taken only if the text is an object with a movement in it, and before m is
    // touched.
    if (!doc.isObject() || o.isEmpty() ||
        !items.TomoSesion(doc.object().value(QStringLiteral("items")).toObject()))
        return false;
    const auto texto_ = [&o](const char *clave) {
        return o.value(QString::fromLatin1(clave)).toString();
    };
    const auto fecha = [&](const char *clave) {
        return QDate::fromString(texto_(clave), Qt::ISODate);
    };
    // Starts from a fresh movement, so what the text does not carry has its default value rather
    // than something left from before.
    m = Movimiento{};
    m.comando = texto_("comando");
    m.codigoMovimiento = texto_("codigo");
    // The text carries only the code's letters; its type, direction and other settings are read
    // again, and so are those in force when the movement is taken up.
    m.codigo = MovimientosStock::LeoCodigoMovimiento(m.codigoMovimiento);
    m.letra = texto_("letra");
    m.emision = fecha("emision");
    m.sucursal = texto_("sucursal");
    m.sucursalNumero = texto_("sucursalNumero");
    m.numero = texto_("numero");
    m.cuenta = texto_("cuenta");
    m.centroCostos = texto_("centroCostos");
    m.areaNegocio = texto_("areaNegocio");
    m.concepto = texto_("concepto");
    m.transporte = texto_("transporte");
    m.ordenProduccion = texto_("ordenProduccion");
    m.referencia = texto_("referencia");
    // A missing number reads as 0, as a missing text reads as empty.
    m.cotizacion = o.value(QStringLiteral("cotizacion")).toDouble();
    m.fechaControl = fecha("fechaControl");
    m.origen.emision = fecha("origenEmision");
    m.origen.codigo = texto_("origenCodigo");
    m.origen.numero = texto_("origenNumero");
    m.origen.letra = texto_("origenLetra");
    m.opciones = texto_("opciones");
    m.comentario = texto_("comentario");
    m.ordenImportacion = texto_("ordenImportacion");
    for (const auto &[clave, campo] : kDatosParte)
        m.*campo = texto_(clave);
    // Date and code are the least a movement needs to be identified; without them the session
    // counts as unreadable.
    return m.emision.isValid() && !m.codigoMovimiento.isEmpty();
}

Grabacion::Grabacion(Servicios servicios) : m_servicios(std::move(servicios))
{
}

// Defined here, where the type m_pendiente points to is complete, as a unique_ptr needs in order
// to delete it.
Grabacion::~Grabacion() = default;

// The row describes the movement as it stands when called, so m must already have its number. The
// state is "N" for numbered and "I" for printed as well; ReanudoPendientes decides by it whether
// to print.
ComprobantePendiente::Datos Grabacion::pendiente(const Movimiento &m, const ItemsMovimiento &items,
                                                 const QString &estado) const
{
    ComprobantePendiente::Datos d;
    // For a delivery note, type RE, this is the same form of key that reservo gives to the
    // counter: prefix, type, branch and letter.
    d.clave = QStringLiteral("SI091") + m.codigo.tipo + m.sucursalNumero + m.letra;
    d.casilla = m.codigo.numerador;
    d.numero = m.NumeroInterno();
    d.codigo = m.codigoMovimiento;
    d.letra = m.letra;
    d.estado = estado;
    d.control = m_control;
    d.sesion = SesionEnTexto(m, items);
    return d;
}

// Returns Grabada because the movement is posted, although not from here. What was held is let go,
// so the next Accept starts with nothing reserved. The message comes first, since it takes its
// number from m_retenida.
Fin Grabacion::otroPuesto()
{
    Dialogos::MsgBox(QStringLiteral("El movimiento ") + m_retenida.NumeroInterno() +
                         QStringLiteral(" fue grabado por otro puesto."),
                     Dialogos::Icono::Informacion, QStringLiteral("Movimientos de Artículos"));
    if (m_pendiente)
        m_pendiente->Suelto();
    m_pendiente.reset();
    m_reservado = m_impreso = false;
    m_control.clear();
    return Fin::Grabada;
}

// foco names the control the window should go to; null leaves no control named.
Fin Grabacion::detengo(const char *foco)
{
    m_foco = foco != nullptr ? QString::fromLatin1(foco) : QString();
    return Fin::Detenida;
}

// There are two ways to the number: with delContador it comes from the counter, otherwise the user
// gives it through PidoNumero. On success the object owns the pending row and m_reservado is set.
// On failure m may still carry the number that was tried, and the callers clear it.
bool Grabacion::reservo(Movimiento &m, const ItemsMovimiento &items, ClsItcabeza &cabeza,
                        const QString &titulo, bool delContador)
{
    // The number taken (its counter raised), its duplicate check, the header that reserves it
    // and the pending row that holds the movement go together in one short transaction, with
    // no window open: a failure or a crash leaves the counter as it was.
    auto fila = std::make_unique<ComprobantePendiente>(ComprobantePendiente::Stock);
    // Reads the number from m at the moment of the call, so m must have been given its number
    // first. The argument says whether the user is told.
    const auto duplicado = [&m](bool mostrar) {
        return RutinasDorsel::ControloNumeroDuplicado(
            QStringLiteral("S"), {}, m.NumeroInterno(), m.codigoMovimiento, {}, {}, {}, m.emision,
            m.letra, m.codigo.tipo, mostrar, DatosGenerales.PAIS);
    };
    // Header and pending row are written together because ReanudoPendientes needs both. The state
    // is already "I" when the print came first, as with a number typed on a pre-printed form.
    const auto escribo = [&] {
        return GraboCabeza(m, cabeza, m_reservada) &&
               fila->Escribo(
                   pendiente(m, items, m_impreso ? QStringLiteral("I") : QStringLiteral("N")),
                   titulo);
    };
    if (delContador) {
        Transaccion t(Gestion());
        if (!t.Iniciada())
            return false;
        QString clave = QStringLiteral("SI091RE") + m.sucursal + m.letra;
        int casilla = m.codigo.numerador;
        const QString n = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
        if (n.isEmpty())
            return false;
        m.sucursalNumero = m.sucursal;
        m.numero = n;
        if (duplicado(true)) {
            // A number already used stays taken: given back, the counter would offer it again
            // to every later delivery note.
            t.commit();
            return false;
        }
        if (!escribo() || !t.commit()) {
            fila->Suelto();
            return false;
        }
    } else {
        // The row is prepared before the dialog opens, and on the ways out below that give up it
        // is let go again.
        if (!m_servicios.PidoNumero || !fila->Preparo(titulo))
            return false;
        // Only a number changed in the meantime leads to another round; success leaves the loop
        // and the other results leave the function.
        for (;;) {
            std::optional<NumeracionSugerida::Eleccion> elegido = m_servicios.PidoNumero(m);
            if (!elegido || elegido->numero.trimmed().isEmpty()) {
                fila->Suelto();
                return false;
            }
            m.sucursalNumero = elegido->sucursal.trimmed();
            m.numero = elegido->numero.trimmed();
            using NumeracionSugerida::Toma;
            // The duplicate check stays silent here because a transaction is open while it runs,
            // and a message box would keep it open until the user answered.
            const Toma toma = NumeracionSugerida::TomoNumero(
                *elegido, [&] { return duplicado(false); }, escribo);
            if (toma == Toma::Tomado)
                break;
            if (toma == Toma::Cambiado)
                continue; // told; the dialog suggests again from the row as it stands
            if (toma == Toma::Duplicado) {
                // Told now that the transaction has let go. A number already used stays taken,
                // as the dialog took it before: given back, the counter would offer it again.
                duplicado(true);
                // An empty key means that the suggestion came with no counter to raise.
                if (!elegido->sugerencia.clave.isEmpty())
                    NumeracionSugerida::Elevo(elegido->sugerencia, elegido->casilla, elegido->valor,
                                              true);
            }
            fila->Suelto();
            return false;
        }
    }
    // Ownership passes to the object only now, when everything is committed, so a failed attempt
    // leaves no pending row behind in m_pendiente.
    m_pendiente = std::move(fila);
    m_reservado = true;
    return true;
}

// Undoes what reservo wrote. No items are stored before the posting, so the header, the print's
// control rows and the pending row are all there is, and they go in one transaction. On false they
// are all still held. The flags are left to the caller.
bool Grabacion::borroReserva(const Movimiento &m, const QString &titulo)
{
    Transaccion t(Gestion());
    ClsItcabeza c;
    c.setConexionActiva(Gestion());
    const Clave k = m.ClaveMovimiento();
    if (!t.Iniciada() || !c.Eliminar(k.emision, k.codigo, k.numero, k.letra) ||
        !RutinasDorsel::BorroControl(m_control) || (m_pendiente && !m_pendiente->Borro(titulo)) ||
        !t.commit())
        return false;
    if (m_pendiente)
        m_pendiente->Suelto();
    m_pendiente.reset();
    return true;
}

// Grabada ends the movement. Detenida sends the user back to the window, with the control to go to
// in m_foco. Retenida means that a new movement is still held, and the next Accept goes on from
// where it stopped. Fallida is a change that could not be posted.
Fin Grabacion::Acepto(Movimiento &m, const ItemsMovimiento &items, ClsItcabeza &cabeza)
{
    const QString titulo = QStringLiteral("Movimientos de Artículos");
    m_foco.clear();
    // The window may have rebuilt m since the last attempt, so number and comment are put back
    // from the movement held; otherwise the posting would not match the header reserved or the
    // document printed.
    if (m_reservado || m_impreso) {
        // The movement held keeps what was numbered and printed of it.
        const QString comentario = m_retenida.comentario;
        m.sucursalNumero = m_retenida.sucursalNumero;
        m.numero = m_retenida.numero;
        m.comentario = comentario;
    }
    bool hayItems = false;
    for (int f = 0; f <= items.UltimaFila() && !hayItems; ++f)
        hayItems = !items.Tabla()(f, ItemsMovimiento::Articulo).trimmed().isEmpty();
    if (!hayItems &&
        !Pregunto(QStringLiteral("No se ha ingresado ningún Item, Desea Continuar ?"), titulo))
        return detengo();
    // A change already has its number and its header, so the steps below, which check and reserve
    // a new movement, do not apply to it.
    if (!m.Nuevo())
        return posteo(m, items, cabeza);
    if (const std::optional<SerieRepetida> r = BuscoSerieRepetida(items)) {
        Dialogos::MsgBox(QStringLiteral("El número de serie ") + r->serie +
                             QStringLiteral(" del item ") +
                             items.Tabla()(r->fila, ItemsMovimiento::Item) + QLatin1Char('\n') +
                             QStringLiteral("se repite en el item ") +
                             items.Tabla()(r->repetida, ItemsMovimiento::Item),
                         Dialogos::Icono::Critico, titulo);
        // The table's name and the row index in one text: row index 3 gives "Tabla:3".
        m_foco = QStringLiteral("Tabla:") + QString::number(r->fila);
        return Fin::Detenida;
    }
    // A code whose format has no copies would be numbered and posted unprinted.
    if (!m_reservado && !m_impreso && m_servicios.SinCopias) {
        if (const QString sinCopias = m_servicios.SinCopias(m); !sinCopias.isEmpty()) {
            Dialogos::MsgBox(sinCopias, Dialogos::Icono::Critico, titulo);
            return detengo("COMCodMov");
        }
    }
    // A delivery note counts as such here only if its code also has a print format; without one it
    // is numbered through the dialog like other movements.
    const bool remito =
        m.codigo.tipo == QLatin1String("RE") && !m.codigo.formato.trimmed().isEmpty();
    // The character at index 54 tells whether delivery notes take their number from the counter.
    const bool automatico =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).mid(54, 1) == QLatin1String("S");
    if (!m_reservado && !m_impreso) {
        // Three cases follow. A movement that is not a delivery note asks the user for its number
        // now; a delivery note with automatic numbering takes it from the counter now; one without
        // it reserves nothing here, is printed first and gets its number in posteo.
        if (!remito || automatico) {
            if (!reservo(m, items, cabeza, titulo, remito)) {
                m.sucursalNumero.clear();
                m.numero.clear();
                return detengo();
            }
            // Copied after the number is in m, since later attempts take it from here.
            m_retenida = m;
        }
    }
    if (DatosGenerales.NMOD == QLatin1String("GISP") && m_reservado && !m_impreso) {
        // Asked again on each Accept until the movement is printed. Answer 1 keeps the number for
        // another try, 2 gives it up, and other values go on to the posting.
        const int respuesta = Modificaciones::ValidoMovimientoServicioWeb(
            m.emision, m.codigoMovimiento, m.NumeroInterno(), m.letra, m.concepto,
            ItemsDelServicio(items));
        if (respuesta == 1)
            return Fin::Retenida;
        if (respuesta == 2) {
            // The service refuses this number: the header that reserved it goes, alone.
            if (!borroReserva(m, titulo))
                return Fin::Retenida;
            m_reservado = false;
            m.sucursalNumero.clear();
            m.numero.clear();
            return detengo();
        }
    }
    return posteo(m, items, cabeza);
}

// Prints, reserves if that is still to be done, and posts, skipping for a new movement the steps
// that an earlier attempt completed. A failure after the print therefore does not print again. A
// change never sets m_impreso, so each attempt prints it when Imprimo is given.
Fin Grabacion::posteo(Movimiento &m, const ItemsMovimiento &items, ClsItcabeza &cabeza)
{
    const QString titulo = QStringLiteral("Movimientos de Artículos");
    if (!m_impreso) {
        // Cleared before the print, because a cancellation left from an earlier attempt would be
        // taken for one of this print.
        m.impresionCancelada = false;
        if (m_servicios.Imprimo)
            m_servicios.Imprimo(m, items, m_control);
        if (m.Nuevo() && m.impresionCancelada) {
            // Nothing was printed: posted now, the movement would stand with no document.
            // Numbered, it stays held under its number (its pending row says so) for the next
            // Accept, or its Cancel, to finish.
            Dialogos::MsgBox(QStringLiteral("No se eligió el motivo de traslado: el remito no se "
                                            "imprimió ni se grabó. Acepte de nuevo para "
                                            "imprimirlo y grabarlo."),
                             Dialogos::Icono::Exclamacion, titulo);
            // With no number taken there is nothing to hold, so the user simply returns to the
            // window.
            if (!m_reservado)
                return detengo();
            m_retenida = m;
            return Fin::Retenida;
        }
        if (m.Nuevo()) {
            m_impreso = true;
            m_retenida.comentario = m.comentario;
            // Posted on a row that still says "not printed", a crash before the commit would
            // print it again at the next opening.
            if (m_pendiente &&
                !m_pendiente->Actualizo(pendiente(m, items, QStringLiteral("I")), titulo))
                return m_pendiente->PorOtroPuesto() ? otroPuesto() : Fin::Retenida;
        }
    }
    if (m.Nuevo() && !m_reservado) {
        // A delivery note on pre-printed forms: its number, typed after the print, must pass the
        // duplicate check before it reserves.
        if (!reservo(m, items, cabeza, titulo)) {
            // The number is cleared but m_impreso stays true: the next Accept passes over the
            // first numbering and the print and asks for the number here again.
            m.sucursalNumero.clear();
            m.numero.clear();
            m_retenida = m;
            m_retenida.comentario = m.comentario;
            return Fin::Retenida;
        }
        m_retenida = m;
        // The print ran before there was a number, so its control rows receive it now.
        if (!RutinasDorsel::ActualizoControl(m_control, m.NumeroInterno(), m.numero))
            return Fin::Retenida;
    }
    PosteoDocumento::Posteo posteo;
    posteo.titulo = titulo;
    if (!m.Nuevo()) {
        // Every attempt writes through the header as read, not as a rolled-back one left it.
        const RegistroBase::Conocido leida = cabeza.LoConocido();
        // The header is passed as source and target at once, since a change writes over the row
        // that was read. The lambdas refer to locals of this function and must run before it
        // returns.
        posteo.escritores = {[&] {
                                 cabeza.VuelvoA(leida);
                                 return GraboCabeza(m, cabeza, cabeza);
                             },
                             [&] { return GraboItems(m, items); }};
        if (PosteoDocumento::Registro(posteo) == PosteoDocumento::Fin::Registrado)
            return Fin::Grabada;
        // After a failure the object goes back to the values that the database still holds, so the
        // next attempt works out its differences from them.
        cabeza.VuelvoA(leida);
        return Fin::Fallida;
    }
    // The comment goes with the posting; rolled back, the header is known as it was again. So
    // does the pending row: its row gone means another window posted the movement meanwhile.
    const RegistroBase::Conocido reservada = m_reservada.LoConocido();
    // The header was inserted when the number was reserved, so only its comment is written now.
    // The items follow, and the control rows are removed in the same posting, so they survive if
    // it fails.
    posteo.escritores = {[&] {
                             m_reservada.VuelvoA(reservada);
                             m_reservada.setCOMENTARIO(m.comentario);
                             return m_reservada.ActualizarComentario();
                         },
                         [&] { return GraboItems(m, items); },
                         [this] { return RutinasDorsel::BorroControl(m_control); }};
    switch (PosteoDocumento::Registro(posteo, m_pendiente.get())) {
    case PosteoDocumento::Fin::Registrado:
        break;
    case PosteoDocumento::Fin::PorOtroPuesto:
        m_reservada.VuelvoA(reservada);
        return otroPuesto();
    // Number, print and pending row are all kept, so the next Accept goes straight to the posting.
    case PosteoDocumento::Fin::Fallido:
        m_reservada.VuelvoA(reservada);
        return Fin::Retenida;
    }
    m_pendiente.reset();
    m_reservado = m_impreso = false;
    m_control.clear();
    if (m.comando == QLatin1String("C"))
        AvisosDeEventos::Aviso(QStringLiteral("2040105"), TextoAviso(m));
    else if (m.comando == QLatin1String("I"))
        AvisosDeEventos::Aviso(QStringLiteral("2040109"), TextoAviso(m));
    return Fin::Grabada;
}

// Takes up the movements left between their reservation and their posting. For each one it
// rebuilds the movement from the saved text, puts a new Grabacion in the state the row describes
// and calls Acepto, which may print or ask as it would from the window. A row that cannot be
// finished does not stop the following ones. Returns how many ended as Grabada.
int Grabacion::ReanudoPendientes(const Servicios &servicios, const QString &titulo)
{
    int posteados = 0;
    for (std::unique_ptr<ComprobantePendiente> &fila :
         ComprobantePendiente::Huerfanos(ComprobantePendiente::Stock)) {
        const ComprobantePendiente::Datos &d = fila->Leido();
        Movimiento m;
        ItemsMovimiento items;
        if (!SesionDeTexto(d.sesion, m, items)) {
            Dialogos::MsgBox(QStringLiteral("El movimiento pendiente ") + d.numero +
                                 QStringLiteral(" no puede leerse y queda sin grabar."),
                             Dialogos::Icono::Critico, titulo);
            // Let go but not deleted: Borro is what removes a row, as borroReserva shows.
            fila->Suelto();
            continue;
        }
        Grabacion g(servicios);
        g.m_retenida = m;
        g.m_control = d.control;
        // True for each of these rows, because reservo commits the row and the header with its
        // number together.
        g.m_reservado = true;
        // A row in state "I" goes on to the posting without printing again; one in "N" is printed
        // first.
        g.m_impreso = d.estado == QLatin1String("I");
        g.m_reservada.setConexionActiva(Gestion());
        const Clave k = m.ClaveMovimiento();
        // Without its header there is nothing to post onto, so the row is let go and passed over.
        if (!g.m_reservada.Leer(k.emision, k.codigo, k.numero, k.letra)) {
            fila->Suelto();
            continue;
        }
        // The object d refers to now belongs to g, and Acepto may destroy it. From here on d must
        // not be read; the messages below take the number from m.
        g.m_pendiente = std::move(fila);
        // Left empty because the party's data were copied into the header when it was reserved,
        // and Acepto does not reserve again.
        ClsItcabeza cabeza;
        if (g.Acepto(m, items, cabeza) == Fin::Grabada) {
            ++posteados;
            Dialogos::MsgBox(QStringLiteral("Se grabó el movimiento pendiente ") +
                                 RutinasDorsel::FormateoNumeroComprobante(m.NumeroInterno(),
                                                                          DatosGenerales.PAIS) +
                                 QLatin1Char('.'),
                             Dialogos::Icono::Informacion, titulo);
        } else {
            Dialogos::MsgBox(QStringLiteral("El movimiento pendiente ") +
                                 RutinasDorsel::FormateoNumeroComprobante(m.NumeroInterno(),
                                                                          DatosGenerales.PAIS) +
                                 QStringLiteral(" no pudo grabarse y sigue pendiente."),
                             Dialogos::Icono::Exclamacion, titulo);
        }
    }
    return posteados;
}

// Three cases: with nothing held there is nothing to undo; with a number reserved, the header,
// control and pending rows go together; with only a print made, just its control rows go. If the
// deletion fails, the state is kept so that Cancel or Accept can be tried again.
bool Grabacion::Cancelo(const QString &titulo)
{
    if (!m_reservado && !m_impreso)
        return true;
    if (m_reservado && !borroReserva(m_retenida, titulo))
        return false;
    if (!m_reservado && !RutinasDorsel::BorroControl(m_control))
        return false;
    m_pendiente.reset();
    m_reservado = m_impreso = false;
    m_control.clear();
    return true;
}

// An empty list of items means the whole movement, header included. With a list, only those items
// go and the header stays, even if the list names all of them. False covers a refusal by the user
// as well as a failure.
bool EliminoMovimiento(const MovimientosStock::FilaLista &fila, const QString &ordenImportacion,
                       const QStringList &items, const QString &titulo, bool preguntar)
{
    if (!fila.emision.isValid())
        return false;
    const bool todo = items.isEmpty();
    if (preguntar &&
        !Pregunto(todo ? QStringLiteral("Está seguro que desea eliminar TODO el movimiento ") +
                             fila.numero
                       : QStringLiteral("Está seguro que desea eliminar el(los) item(s) "
                                        "seleccionado(s) ?"),
                  titulo))
        return false;
    const Contexto c{MovimientosStock::LeoCodigoMovimiento(fila.codigo), ordenImportacion.trimmed(),
                     titulo};
    const Clave k{fila.emision, fila.codigo.trimmed(), fila.numero.trimmed(), fila.letra.trimmed()};
    const QString clave =
        fila.emision.toString(QStringLiteral("yyyyMMdd")) + k.codigo + k.numero + k.letra;
    // Opened after the question, so that no lock waits for the user's answer. The articles of the
    // stored rows are locked before the first one is reversed.
    Transaccion t(Gestion());
    if (!t.Iniciada() || !BloqueoArticulosMovimiento({}, &k, titulo))
        return false;
    if (todo) {
        QString item;
        ClsItcabeza cabeza;
        cabeza.setConexionActiva(Gestion());
        // The blank item makes ReviertoItems take all the rows. The header goes after them, and
        // the import order's header last.
        if (!ReviertoItems(QStringLiteral("B"), k, item, c) ||
            !cabeza.Eliminar(k.emision, k.codigo, k.numero, k.letra) ||
            !ActualizaOrdenImportacionCabeza(c))
            return false;
        RutinasSarvel::GraboAuditoria(QStringLiteral("ST"), QStringLiteral("E"), clave, {},
                                      QStringLiteral("ITCABEZA"));
    } else {
        // Each item is reversed and audited on its own, but all in one transaction: if the third
        // of three fails, the commit is not reached and the first two are not removed either.
        for (const QString &seleccionado : items) {
            QString item = seleccionado.trimmed();
            if (!ReviertoItems(QStringLiteral("B"), k, item, c))
                return false;
            RutinasSarvel::GraboAuditoria(QStringLiteral("ST"), QStringLiteral("E"),
                                          clave + seleccionado.trimmed(), {},
                                          QStringLiteral("ITITEMS"));
        }
    }
    return t.commit();
}

// Cancels a movement without deleting it: stock, costs, serials and import order are reversed as
// in a deletion, while header and items stay with the date of cancellation. It applies to the
// whole movement and always asks first.
bool Anular(const MovimientosStock::FilaLista &fila, const QString &ordenImportacion,
            const QString &titulo)
{
    if (!fila.emision.isValid() ||
        !Pregunto(QStringLiteral("Está seguro que desea Anular TODO el movimiento ") +
                      fila.numero.trimmed(),
                  titulo))
        return false;
    const Contexto c{MovimientosStock::LeoCodigoMovimiento(fila.codigo), ordenImportacion.trimmed(),
                     titulo};
    const Clave k{fila.emision, fila.codigo.trimmed(), fila.numero.trimmed(), fila.letra.trimmed()};
    Transaccion t(Gestion());
    if (!t.Iniciada() || !BloqueoArticulosMovimiento({}, &k, titulo))
        return false;
    QString item;
    // The chain stops at the first step that fails, and the audit row and the commit are reached
    // only if all of them succeed.
    const bool bien =
        ReviertoItems(QStringLiteral("A"), k, item, c) &&
        RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE ITCABEZA SET FECANULACION=? WHERE FECEMISION = ? AND CODMOV = ? "
                           "AND NROCOMP = ? AND LETRA = ?"),
            {QDate::currentDate(), k.emision, ValorTexto(k.codigo), ValorTexto(k.numero),
             ValorTexto(k.letra)},
            Gestion(), QStringLiteral("Cabeza de Items")) &&
        ActualizaOrdenImportacionCabeza(c);
    if (!bien)
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("ST"), QStringLiteral("7"),
                                  fila.emision.toString(QStringLiteral("yyyyMMdd")) + k.codigo +
                                      k.numero + k.letra,
                                  {}, QStringLiteral("ITCABEZA"));
    return t.commit();
}

} // namespace GrabacionMovimiento
