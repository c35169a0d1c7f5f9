/*
 * Copies sales vouchers from the intermediate file into the company, one header row at a time.
 * Paso describes the run and gives it Importo as the row callback; Importo turns away what does
 * not apply, then writes header, items, serials and postings in a single body handed to
 * ImportoDocumento. Inside that body the nested readers share three results: `nota` for a voucher
 * refused, `fallo` for a save that failed and `interrumpo` for a posting that must stop the run.
 * ActualizoItemsPedidos settles the order line behind each item, and Cabecera and LineaNovedad lay
 * out the listing of notes.
 */
#include "ActualizacionFacturacion.h"

#include "AltaArticuloConsolidacion.h"
#include "ClienteDeVenta.h"
#include "ClsArticulo.h"
#include "ClsItitems.h"
#include "ComprobantesStock.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "FilasImportadas.h"
#include "GeneracionFacturacion.h"
#include "NumerosYParametros.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCostos.h"
#include "RutinasDorselStock.h"
#include "RutinasSarvelStock.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"

#include <QDateTime>

#include <functional>

namespace Consolidador {

namespace {

// Picks one voucher by its four key columns. The values bound to it must come in this same order,
// as `clave` in Importo builds them, and the leading blank lets it be joined straight to a table
// name or followed by further conditions.
const QString kDelComprobante =
    QStringLiteral(" WHERE FECEMISION=? AND CODMOV=? AND NROCOMP=? AND LETRA=?");

// Builds the column of one size from its prefix and a number of at least two digits: "CANTFACT"
// with 3 gives CANTFACT03, with 12 gives CANTFACT12.
QString talle(const char *prefijo, int n)
{
    return QString::fromLatin1(prefijo) + QString::number(n).rightJustified(2, u'0');
}

// The order line of an item without its order item: the first of the article, by item, with
// something left to invoice (to return, with something invoiced); empty for none.
bool primeraLinea(const QVariantList &pedido, const QString &articulo, bool devolucion,
                  QString &item, bool &hay)
{
    // Reads through the company's own connection, so the search sees the changes that earlier
    // items of the same voucher already made to the order.
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    // An opening that returns false counts as a failure only when the connection reports one;
    // otherwise the result is judged by Eof, and an empty one leaves `hay` false with the function
    // still true.
    if (!cn.OpenRecordset(
            QStringLiteral("SELECT ITEM FROM PDITEMS WHERE TIPO=? AND CLIENTE=? AND "
                           "NROPED=? AND ARTICULO=? AND ") +
                (devolucion ? QStringLiteral("CANTFAC>0") : QStringLiteral("CANTPED>CANTFAC")) +
                QStringLiteral(" ORDER BY ITEM"),
            pedido + QVariantList{articulo}, rst, 1, 2,
            QStringLiteral("Actualiza Items Pedidos")) &&
        cn.Fallo())
        return false;
    hay = !rst.Eof();
    if (hay)
        item = rst.Texto(QStringLiteral("ITEM"));
    cn.CloseRecordset(rst);
    return true;
}

} // namespace

// Gathers the column changes first and runs them as one UPDATE on one PDITEMS line. The kind and
// operation choose which quantities move and in which direction; the line comes from the item's
// ITEMPED or, when that is blank, from primeraLinea. A true result also covers the cases with
// nothing to settle, so the caller stops only on a real failure.
bool ActualizoItemsPedidos(const QString &tipo, const Recordset &cabeza, const QString &operacion,
                           const Recordset &item)
{
    const QString pedido = cabeza.Texto(QStringLiteral("NROPEDIDO")).trimmed();
    const QString cliente = cabeza.Texto(QStringLiteral("CLIENTE")).trimmed();
    if (pedido.isEmpty() || cliente.isEmpty() || DatosGenerales.NMOD == QLatin1String("DAST"))
        return true;
    const double cantidad = item.Fields(QStringLiteral("UNIDADES")).toDouble();
    const double bultos = item.Fields(QStringLiteral("BULTOS")).toDouble();
    QStringList cambios;
    // `valores` grows in step with the placeholders in `cambios`. The assignments to zero added
    // further down carry no placeholder, so they can follow without upsetting the match.
    QVariantList valores;
    // A quantity never written is none: it moves from 0.
    const auto muevo = [&](const char *cant, const char *bult, const char *porTalle, int signo) {
        // Moves a column by a bound amount. With UNIDADES 4 and a sign of 1, a CANTFAC of 6
        // becomes 10 and a null one becomes 4; with a sign of -1, 6 becomes 2.
        const auto cambio = [&](const QString &columna, double valor) {
            cambios << columna + QStringLiteral("=COALESCE(") + columna +
                           (signo > 0 ? QStringLiteral(",0)+?") : QStringLiteral(",0)-?"));
            valores << valor;
        };
        cambio(QString::fromLatin1(bult), bultos);
        cambio(QString::fromLatin1(cant), cantidad);
        for (int n = 0; n < ClsItitems::kTalles; ++n)
            cambio(talle(porTalle, n), item.Fields(talle("CANTALLE", n)).toDouble());
    };
    // When more than one applies, the last holds: a "RP" always raises the invoiced quantities.
    bool devolucion = false;
    // The kind is tested before the operation, so a "RP" whose operation is "DPF" or "DR" still
    // takes this branch, and `devolucion` stays false for the line search as well.
    if (tipo == QLatin1String("RP") || operacion == QLatin1String("FP") ||
        operacion == QLatin1String("FR"))
        muevo("CANTFAC", "BULTFAC", "CANTFACT", 1);
    else if (operacion == QLatin1String("DPF")) {
        muevo("CANTFAC", "BULTFAC", "CANTFACT", -1);
        devolucion = true;
    } else if (operacion == QLatin1String("DR"))
        muevo("CANTPED", "BULTPED", "CANTPEDT", -1);
    // Runs whichever branch was taken, and also when none was: an item with another operation
    // moves no ordered or invoiced quantity, yet its line still has its quantities to invoice
    // cleared.
    for (int n = 0; n < ClsItitems::kTalles; ++n)
        cambios << talle("CANTFRET", n) + QStringLiteral("=0");
    cambios << QStringLiteral("CANTFRE=0") << QStringLiteral("BULTFRE=0");

    // The order's key in the sequence TIPO, CLIENTE, NROPED, which both the line search and the
    // UPDATE expect. TIPO is matched against the header's PEDREM, not against the voucher's own
    // kind in `tipo`.
    const QVariantList delPedido = {cabeza.Texto(QStringLiteral("PEDREM")).trimmed(), cliente,
                                    pedido};
    QString linea = item.Texto(QStringLiteral("ITEMPED")).trimmed();
    if (linea.isEmpty()) {
        // Without its order item the item settles one line, not every line of its article.
        bool hay = false;
        if (!primeraLinea(delPedido, item.Texto(QStringLiteral("ARTICULO")).trimmed(), devolucion,
                          linea, hay))
            return false;
        // An order without a suitable line is no failure: the voucher goes on and the order stays
        // as it was.
        if (!hay)
            return true;
    }
    // The values follow the placeholders of the text: first the amounts of SET, then the three
    // order columns, then the line. It runs on the company's connection, so it is undone with the
    // voucher if a later step fails.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE PDITEMS SET ") + cambios.join(QStringLiteral(", ")) +
            QStringLiteral(" WHERE TIPO=? AND CLIENTE=? AND NROPED=? AND ITEM=?"),
        valores + delPedido + QVariantList{linea}, *ConexionGestion,
        QStringLiteral("Actualiza Items Pedidos"));
}

// Prepares a run over the ITCABEZA rows in key order. The row callback keeps a pointer to this
// object, which must therefore outlive the returned step.
PasoImportacion::Paso ActualizacionFacturacion::Paso()
{
    Empiezo();
    PasoImportacion::Paso paso;
    paso.tablas = {QStringLiteral("ITCABEZA"), QStringLiteral("ITITEMS"), QStringLiteral("ITSERIE"),
                   QStringLiteral("NROSERIE")};
    paso.principal = QStringLiteral("ITCABEZA");
    paso.orden = QStringLiteral("FECEMISION, CODMOV, NROCOMP, LETRA");
    ComprobantesStock::Etiquetas(paso);
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

// Handles one header row in three stages: checks that need no transaction, the body that writes
// the voucher, and the reading of how that body ended. A voucher left out gives its reason as the
// result and lets the run continue; an interrupted one also sets `detengo`.
QString ActualizacionFacturacion::Importo(const Recordset &fila, bool &detengo)
{
    // Counted before any check, so vouchers with an unknown code, duplicates and those that do not
    // travel are also among the ones read.
    ++m_leidos;
    const QString codigo = fila.Texto(QStringLiteral("CODMOV")).trimmed();
    const QString cliente = fila.Texto(QStringLiteral("CLIENTE")).trimmed();
    const QDate emision = fila.Fields(QStringLiteral("FECEMISION")).toDate();
    QString funcion;
    RutinasSarvel::LeoCodigoComprobante(codigo, funcion);
    // Encontrado here and ComprobanteTipo below are not set in this method: they belong to the
    // code lookup just made, so they are read before anything else can look up another code.
    if (!Encontrado)
        return QStringLiteral("Codigo Movimiento Inexistente [") + codigo + QLatin1Char(']');
    const QString tipo = ComprobanteTipo.trimmed();
    // A voucher that does not travel leaves no note, so it differs from an added one only in the
    // count of additions.
    if (!GeneracionFacturacion::Viaja(tipo, cliente))
        return {};
    // The stock direction of the code, character 22 of its definition; a transfer's items
    // keep their own.
    const QString direccion = funcion.mid(21, 1);
    const QString condicion = fila.Texto(QStringLiteral("CONDVENTA")).trimmed();
    // The date is bound as the field holds it while the three text columns are trimmed. The same
    // list serves the reads of the intermediate file and the duplicate check in the company.
    const QVariantList clave = {fila.Fields(QStringLiteral("FECEMISION")), codigo,
                                fila.Texto(QStringLiteral("NROCOMP")).trimmed(),
                                fila.Texto(QStringLiteral("LETRA")).trimmed()};
    const bool series = DatosGenerales.HistorialSerie == QLatin1String("S");

    clsConexion &cn = *ConexionGestion;
    bool alta = false;
    // A posting or an order update that fails stops the run, after the voucher's roll back,
    // which clears the connection's error: its text is kept first.
    bool interrumpo = false;
    QString motivo;
    const auto interrumpido = [&] {
        interrumpo = true;
        motivo = cn.ErrDescription();
        return false;
    };
    // The body answers with two values. False is a failure of the run; true with `agregado` unset
    // is a voucher left out for the reason in `nota`; true with `agregado` set is a voucher
    // already committed.
    const QString novedad = ImportoDocumento(
        QStringLiteral("Cabeza Items"), alta, detengo,
        [&](Transaccion &transaccion, QString &nota, bool &agregado) {
            // The flag lives outside the body, so each execution of the body starts by clearing it
            // and is judged only by its own postings.
            interrumpo = false;
            // Takes the articles before any of their stock or costs are read, because the item
            // loop later posts on what it read of them.
            if (!BloqueoArticulosDelArchivo(QStringLiteral("SELECT ARTICULO FROM ITITEMS") +
                                                kDelComprobante,
                                            clave, QStringLiteral("Items Items")))
                return false;
            bool hay = false;
            if (!HayEnEmpresa(QStringLiteral("SELECT CODMOV FROM ITCABEZA") + kDelComprobante,
                              clave, QStringLiteral("Cabeza Items"), hay))
                return false;
            if (hay) {
                nota = QStringLiteral("Alta Duplicada en Items");
                return true;
            }
            // Two separate answers: a false result means the check itself could not be made, while
            // a filled note means it was made and the customer or condition is at fault.
            if (!FaltaClienteOCondicion(cliente, condicion, QStringLiteral("Cabeza Items"), nota))
                return false;
            if (!nota.isEmpty())
                return true;

            const QDateTime ahora = QDateTime::currentDateTime();
            bool fallo = false;
            // A row the company refuses leaves the whole voucher out, with the reason as its note;
            // a save that failed is the run's failure.
            const auto escribo = [&](const QString &motivo) {
                // The parameter hides the outer `motivo`: a refused row's reason goes to `nota`,
                // while the outer one is kept for an interrupted run.
                return Escrito(motivo, nota, fallo);
            };
            // The header goes in before its items, with the time of this import in FECTRANS in
            // place of the value the file brings. On a refusal `fallo` is still false, so the body
            // returns true and the voucher is left out with its note; on a failed save it returns
            // false.
            if (!escribo(EscriboEnEmpresa(QStringLiteral("ITCABEZA"),
                                          QStringLiteral("Cabeza Items"), fila,
                                          [&ahora](Recordset &nuevo) {
                                              nuevo.setField(QStringLiteral("FECTRANS"), ahora);
                                          })))
                return !fallo;
            if (!RutinasDorsel::ActualizoUltVentaCliProv(QStringLiteral("C"), codigo, cliente,
                                                         cliente, emision))
                return false;

            // Declared outside the item loop, so it carries over from item to item. With "FP" in
            // the header and items holding blank, "DR" and blank, the order updates use "FP", "DR"
            // and "DR".
            QString operacion = fila.Texto(QStringLiteral("OPERACION")).trimmed();
            QStringList altas;
            // Shared by the loops below, down to the serials and their masters. Setting it to
            // false ends the loop that does so and tells the outer ones that the voucher is not
            // complete.
            bool todos = true;
            const bool leidos = LeoDelArchivo(
                QStringLiteral("SELECT * FROM ITITEMS") + kDelComprobante +
                    QStringLiteral(" ORDER BY ITEM"),
                clave, [&](const Recordset &r) {
                    ClsArticulo articulo;
                    CostosArticulo costos;
                    // Leaves the article loaded in `articulo` and its costs in `costos`, which the
                    // steps below rely on, and gathers in `altas` the news of articles created.
                    if (!AltaArticuloConsolidacion(QStringLiteral("I"), r, articulo, costos, altas))
                        return todos = false;
                    ClsItitems item;
                    item.setConexionActiva(cn);
                    const bool despacho = articulo.DESPACHO() == QLatin1String("S");
                    const bool partida = articulo.PARTIDA() == QLatin1String("S");
                    // The item row is adjusted before it is saved, and the last argument loads
                    // `item` from the row as written. The stock posting then works on the final
                    // direction, sign and costs, not on those of the file.
                    const QString rechazo = EscriboEnEmpresa(
                        QStringLiteral("ITITEMS"), QStringLiteral("Items Items"), r,
                        [&](Recordset &nuevo) {
                            // The sign follows the direction, as the item's own setter makes it,
                            // unless the item moves no stock.
                            if (direccion != QLatin1String("T")) {
                                nuevo.setField(QStringLiteral("ES"), direccion);
                                // A null SIGNO also reads as 0, so it is tested apart: null takes
                                // the sign of the direction, while a stored 0 stays 0. With
                                // direction "E" a null or a -1 becomes 1; with any other direction
                                // except "T" a 1 becomes -1.
                                if (nuevo.Fields(QStringLiteral("SIGNO")).toInt() != 0 ||
                                    nuevo.Fields(QStringLiteral("SIGNO")).isNull())
                                    nuevo.setField(QStringLiteral("SIGNO"),
                                                   direccion == QLatin1String("E") ? 1 : -1);
                            }
                            // The four costs are those found for the article in this import, and
                            // they replace whatever the file's item carries.
                            nuevo.setField(QStringLiteral("PUCML"), costos.UltimaCompraML);
                            nuevo.setField(QStringLiteral("PUCME"), costos.UltimaCompraME);
                            nuevo.setField(QStringLiteral("PPPML"), costos.PromedioML);
                            nuevo.setField(QStringLiteral("PPPME"), costos.PromedioME);
                            // The number the article does not keep is all zeros; with neither,
                            // none.
                            const QString ceros = QStringLiteral("000000000000");
                            // An article that keeps both numbers passes through none of these
                            // branches and retains what the file brings. One that keeps only the
                            // DESPACHO retains that number and gets the zeros in PARTIDA.
                            if (!despacho && !partida) {
                                nuevo.setField(QStringLiteral("DESPACHO"), QVariant());
                                nuevo.setField(QStringLiteral("PARTIDA"), QVariant());
                            } else if (!despacho) {
                                nuevo.setField(QStringLiteral("DESPACHO"), ceros);
                            } else if (!partida) {
                                nuevo.setField(QStringLiteral("PARTIDA"), ceros);
                            }
                        },
                        {}, {},
                        [&item](const Recordset &escrito) { item.LeerDeRecordset(escrito); });
                    if (!escribo(rechazo))
                        return todos = false;
                    // Posted once the item row is accepted, so a refused row never reaches stock.
                    // A failure here is an interruption: it stops the run with the connection's
                    // error as the note.
                    if (!RutinasSarvel::ActualizoStockCostos(
                            QStringLiteral("A"), QStringLiteral("N"), QStringLiteral("N"), {},
                            articulo, item))
                        return todos = interrumpido();
                    const QString numero = r.Texto(QStringLiteral("ARTICULO")).trimmed();
                    // A failure here leaves `nota` empty and `interrumpo` false, which the check
                    // after the loop turns into a failure of the run.
                    if (!RutinasDorsel::ActualizoUltVentaArticulo(codigo, numero, emision))
                        return todos = false;
                    const QString suya = r.Texto(QStringLiteral("OPERACION")).trimmed();
                    if (!suya.isEmpty())
                        operacion = suya;
                    // Receives the file's item, not the row just written, together with the
                    // operation in force for this item.
                    if (!ActualizoItemsPedidos(tipo, fila, operacion, r))
                        return todos = interrumpido();
                    // Serials are copied only when both the company and the article keep them;
                    // otherwise the item is finished and the loop goes on to the next.
                    if (!series || articulo.NROSERIE() != QLatin1String("S"))
                        return true;
                    const QVariantList delItem =
                        clave + QVariantList{r.Texto(QStringLiteral("ITEM"))};
                    if (!LeoDelArchivo(
                            QStringLiteral("SELECT * FROM ITSERIE") + kDelComprobante +
                                QStringLiteral(" AND ITEM=? ORDER BY NROSERIE"),
                            delItem, [&](const Recordset &s) {
                                const QString nroSerie =
                                    s.Texto(QStringLiteral("NROSERIE")).trimmed();
                                // Unlike the header and the item, a serial is written with the
                                // condition that identifies its row: six placeholders, met by the
                                // four voucher values, the item and the serial number.
                                if (!escribo(EscriboEnEmpresa(
                                        QStringLiteral("ITSERIE"), QStringLiteral("Items Serie"), s,
                                        {},
                                        kDelComprobante +
                                            QStringLiteral(" AND ITEM=? AND NROSERIE=?"),
                                        delItem + QVariantList{nroSerie})))
                                    return todos = false;
                                const QVariantList delMaestro = {
                                    s.Texto(QStringLiteral("ARTICULO")).trimmed(), nroSerie};
                                return todos =
                                           LeoDelArchivo(
                                               QStringLiteral(
                                                   "SELECT * FROM NROSERIE WHERE ARTICULO=? AND "
                                                   "NUMERO=?"),
                                               delMaestro,
                                               [&](const Recordset &m) {
                                                   return todos = escribo(EscriboEnEmpresa(
                                                              QStringLiteral("NROSERIE"),
                                                              QStringLiteral("Serie"), m, {},
                                                              QStringLiteral(
                                                                  " WHERE ARTICULO=? AND "
                                                                  "NUMERO=?"),
                                                              delMaestro));
                                               }) &&
                                           todos;
                            }))
                        fallo = true;
                    return todos && !fallo;
                });
            if (!leidos)
                return false;
            // Sorts out why the loop stopped. A refused row has a note and no failure, so the
            // result is true and the voucher is left out; an interrupted posting also gives true
            // and is dealt with after ImportoDocumento; a failed save, or a stop without any note,
            // gives false.
            if (!todos)
                return !fallo && (interrumpo || !nota.isEmpty());
            // Everything before this point is undone unless the commit succeeds. The note and
            // `agregado` are set only afterwards, so a failed commit cannot be counted as an
            // addition.
            if (!transaccion.commit())
                return false;
            nota = altas.join(QStringLiteral("; "));
            agregado = true;
            return true;
        });
    // Tested before the count and in place of `novedad`, because the body returned true with an
    // empty note, which would otherwise read as a voucher without news.
    if (interrumpo) {
        // A posting that failed: nothing of the voucher stays and the run stops here.
        detengo = true;
        return QStringLiteral("No grabado: ") + motivo;
    }
    if (alta)
        ++m_altas;
    return novedad;
}

// The blanks place each title over its data: a date of 8 and a blank put the code at column 9,
// counted from 0, and a code of 2 puts the letter at column 12.
QString ActualizacionFacturacion::Cabecera()
{
    return QStringLiteral("Fecha    CM Comprobante    Observaciones");
}

// Builds the cells and the printed line from the same texts. The fields are not trimmed, so their
// stored width holds the columns in place; an invalid date gives an empty text and shifts the line
// to the left.
QString ActualizacionFacturacion::LineaNovedad(const Recordset &fila, const QString &nota,
                                               QStringList &celdas)
{
    const QString fecha =
        fila.Fields(QStringLiteral("FECEMISION")).toDate().toString(QStringLiteral("dd/MM/yy"));
    const QString codigo = fila.Texto(QStringLiteral("CODMOV"));
    const QString letra = fila.Texto(QStringLiteral("LETRA"));
    const QString numero = fila.Texto(QStringLiteral("NROCOMP"));
    celdas = {fecha, codigo, letra, numero, nota};
    return fecha + QLatin1Char(' ') + codigo + QLatin1Char(' ') + letra + QLatin1Char(' ') +
           numero + QLatin1Char(' ') + nota;
}

} // namespace Consolidador
