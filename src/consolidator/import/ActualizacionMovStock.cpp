#include "ActualizacionMovStock.h"

#include "AltaArticuloConsolidacion.h"
#include "ClsArticulo.h"
#include "ClsItitems.h"
#include "ComprobantesStock.h"
#include "Conexiones.h"
#include "FilasDocumento.h"
#include "FilasImportadas.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"

#include <QDateTime>

namespace Consolidador {

namespace {

// Fills the number an article does not keep when it keeps the other one, in either DESPACHO or
// PARTIDA.
const QString kSinDespacho = QStringLiteral("000000000000");
// Sizes run from 00 to 14 in the purchase order's columns and in the item's.
constexpr int kTalles = 15;

using ComprobantesStock::Clave;

} // namespace

// The order of reading is built from the same Clave that later selects the voucher, so the two
// cannot drift apart. The callback holds a pointer to this object, which must stay alive while the
// step is used.
PasoImportacion::Paso ActualizacionMovStock::Paso()
{
    Empiezo();
    PasoImportacion::Paso paso;
    paso.tablas = ComprobantesStock::Tablas();
    paso.principal = QStringLiteral("ITCABEZA");
    paso.orden = Clave().join(QStringLiteral(", "));
    ComprobantesStock::Etiquetas(paso);
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

// Looks up the movement code, skips what does not apply, and writes the rest in one body. The
// result is empty both for a skipped voucher and for one added without news; otherwise it holds
// the articles created or the reason it was left out.
QString ActualizacionMovStock::Importo(const Recordset &fila, bool &detengo)
{
    // Every row received is counted here, also those the checks below turn away.
    ++m_leidos;
    const QString codigo = fila.Texto(QStringLiteral("CODMOV")).trimmed();
    const ComprobantesStock::Codigo movimiento = ComprobantesStock::LeoCodigo(codigo);
    if (!movimiento.existe)
        return QStringLiteral("Codigo Movimiento Inexistente [") + codigo + QLatin1Char(']');
    const QString &efecto = movimiento.efecto;
    const QString cliente = fila.Texto(QStringLiteral("CLIENTE")).trimmed();
    // A code without a stock effect is skipped silently, just like a voucher that is not carried.
    if (!ComprobantesStock::Lleva(movimiento, cliente) || efecto.isEmpty())
        return {};
    // Values and condition both derive from Clave, which keeps the placeholders and what is bound
    // to them in the same order.
    const QVariantList clave = FilasDocumento::ValoresClave(fila, Clave(), false);
    const QString deLaCabeza = FilasDocumento::CondicionClave(Clave());
    // Each key extends the one before it: voucher, then item, then serial. The master's key stands
    // apart, and there the serial number is called NUMERO instead of NROSERIE.
    const QStringList claveItem = Clave() + QStringList{QStringLiteral("ITEM")};
    const QStringList claveSerie = claveItem + QStringList{QStringLiteral("NROSERIE")};
    const QStringList claveNumero = {QStringLiteral("ARTICULO"), QStringLiteral("NUMERO")};

    clsConexion &cn = *ConexionGestion;
    // The body does not commit; it only sets `guardo` once everything is written. The count of
    // additions is handed over by reference, so Importo does not raise it itself.
    return FilasDocumento::ImportoDocumento(
        QStringLiteral("Items"), m_altas, detengo, [&](QString &nota, bool &guardo) {
            // The articles are locked before anything is read of them, in the order every posting
            // takes them, so that two postings of one article follow each other.
            const QString items = QStringLiteral("SELECT * FROM ITITEMS WHERE ") + deLaCabeza +
                                  QStringLiteral(" ORDER BY ITEM");
            if (!BloqueoArticulosDelArchivo(items, clave, QStringLiteral("Articulos")))
                return false;
            bool hay = false;
            // Only the header is looked for, with the key values built afresh for the company.
            // This comes after the locks and before the first write, so a duplicate leaves nothing
            // to undo.
            if (!HayEnEmpresa(QStringLiteral("SELECT CODMOV FROM ITCABEZA WHERE ") + deLaCabeza,
                              FilasDocumento::ValoresClave(fila, Clave(), true),
                              QStringLiteral("Comprobante Unico"), hay))
                return false;
            if (hay) {
                nota = QStringLiteral("Alta Duplicada en Items");
                return true;
            }
            // A row the company refuses leaves the whole voucher out, with the reason as its note;
            // a save that failed is the run's failure.
            bool fallo = false;
            // Ties every row written to the same `nota` and `fallo`, so a refusal deep in the
            // serials reaches the end of the body just as one in the header does.
            const auto escribo =
                [&](const QString &tabla, const QString &titulo, const Recordset &r,
                    const std::function<void(Recordset &)> &ajusto, const QStringList &porClave) {
                    return FilasDocumento::EscriboEnDocumento(tabla, titulo, r, nota, fallo, ajusto,
                                                              porClave);
                };
            const QDateTime ahora = QDateTime::currentDateTime();
            // FECTRANS takes the time of this import. If the row is refused `fallo` is false and
            // the body returns true, which leaves the voucher out without stopping the run.
            if (!escribo(QStringLiteral("ITCABEZA"), QStringLiteral("Items Cabeza"), fila,
                         [&ahora](Recordset &nuevo) {
                             nuevo.setField(QStringLiteral("FECTRANS"), ahora);
                         },
                         {}))
                return !fallo;

            QStringList notas;
            bool todos = true;
            if (!LeoDelArchivo(items, clave, [&](const Recordset &item) {
                    ClsArticulo articulo;
                    CostosArticulo costos;
                    if (!AltaArticuloConsolidacion(QStringLiteral("I"), item, articulo, costos,
                                                   notas)) {
                        // Set by hand because this step does not go through `escribo`: without it
                        // the end of the body would take the stop for a voucher left out, and with
                        // an empty note.
                        fallo = true;
                        return todos = false;
                    }
                    ClsItitems escrito;
                    escrito.setConexionActiva(cn);
                    const bool despacho = articulo.DESPACHO() == QLatin1String("S");
                    const bool partida = articulo.PARTIDA() == QLatin1String("S");
                    // Works on the new row before it is saved. Its last step loads `escrito` from
                    // that row, so it has to stay after the other changes: the stock posting would
                    // otherwise use the file's direction and costs.
                    const auto ajusto = [&](Recordset &nuevo) {
                        // A transfer item keeps its own direction: it leaves one warehouse and
                        // enters another.
                        if (efecto != QLatin1String("T"))
                            nuevo.setField(QStringLiteral("ES"), efecto);
                        nuevo.setField(QStringLiteral("PUCML"), costos.UltimaCompraML);
                        nuevo.setField(QStringLiteral("PUCME"), costos.UltimaCompraME);
                        nuevo.setField(QStringLiteral("PPPML"), costos.PromedioML);
                        nuevo.setField(QStringLiteral("PPPME"), costos.PromedioME);
                        // Three outcomes: an article that keeps neither number gets nulls, one
                        // that keeps a single number gets zeros in the other, and one that keeps
                        // both leaves the file's values untouched.
                        if (!despacho && !partida) {
                            nuevo.setField(QStringLiteral("DESPACHO"), QVariant());
                            nuevo.setField(QStringLiteral("PARTIDA"), QVariant());
                        } else {
                            if (!despacho)
                                nuevo.setField(QStringLiteral("DESPACHO"), kSinDespacho);
                            if (!partida)
                                nuevo.setField(QStringLiteral("PARTIDA"), kSinDespacho);
                        }
                        escrito.LeerDeRecordset(nuevo);
                    };
                    if (!escribo(QStringLiteral("ITITEMS"), QStringLiteral("Items Items"), item,
                                 ajusto, {}))
                        return todos = false;
                    if (!ActualizoItemsOrdenCompra(fila, item)) {
                        fallo = true;
                        return todos = false;
                    }
                    // The header's CLIENTE column is passed as the supplier, the same reading that
                    // ActualizoItemsOrdenCompra makes of it.
                    RutinasSarvel::DatosDespacho datos;
                    datos.proveedor = cliente;
                    // The article was read after the voucher locked its articles, and since then
                    // written only through this object.
                    if (!RutinasSarvel::ActualizoStockCostos(
                            QStringLiteral("A"), movimiento.ultimaCompra, movimiento.promedio,
                            datos, articulo, escrito, true)) {
                        fallo = true;
                        return todos = false;
                    }
                    if (articulo.NROSERIE() != QLatin1String("S"))
                        return true;
                    const QVariantList delItem =
                        FilasDocumento::ValoresClave(item, claveItem, false);
                    if (!LeoDelArchivo(
                            QStringLiteral("SELECT * FROM ITSERIE WHERE ") +
                                FilasDocumento::CondicionClave(claveItem),
                            delItem, [&](const Recordset &serie) {
                                if (!escribo(QStringLiteral("ITSERIE"),
                                             QStringLiteral("Items Serie"), serie, {}, claveSerie))
                                    return todos = false;
                                // The master row of that article and number, when the file has
                                // it.
                                if (!LeoDelArchivo(
                                        QStringLiteral(
                                            "SELECT * FROM NROSERIE WHERE ARTICULO=? AND "
                                            "NUMERO=?"),
                                        {serie.Texto(QStringLiteral("ARTICULO")).trimmed(),
                                         serie.Texto(QStringLiteral("NROSERIE")).trimmed()},
                                        [&](const Recordset &numero) {
                                            return todos = escribo(QStringLiteral("NROSERIE"),
                                                                   QStringLiteral("Serie"), numero,
                                                                   {}, claveNumero);
                                        }))
                                    fallo = true;
                                return todos && !fallo;
                            }))
                        fallo = true;
                    return todos && !fallo;
                }))
                fallo = true;
            if (fallo)
                return false;
            if (!todos)
                return true;
            // Every item's note, not only the last one's: an article created for any item is told.
            nota = notas.join(QStringLiteral("; "));
            guardo = true;
            return true;
        });
}

// Adds an item's quantities to what its purchase order line has received, or takes them away when
// SIGNO is negative. Without an order, a supplier or a sign there is nothing to post and the
// result is true.
bool ActualizoItemsOrdenCompra(const Recordset &cabeza, const Recordset &item)
{
    const QString pedido = cabeza.Texto(QStringLiteral("NROPEDIDO")).trimmed();
    const QString proveedor = cabeza.Texto(QStringLiteral("CLIENTE")).trimmed();
    const int signo = item.Fields(QStringLiteral("SIGNO")).toInt();
    if (pedido.isEmpty() || proveedor.isEmpty() || signo == 0)
        return true;
    clsConexion &cn = *ConexionGestion;
    QString linea = item.Texto(QStringLiteral("ITEMPED")).trimmed();
    if (linea.isEmpty()) {
        // One line takes the whole quantity: an entry the first still pending, a return the
        // first that received units.
        Recordset rst;
        // Nulls count as 0 in the search, so a line with BULTPED 10 and BULTREC null is pending
        // and one with 10 and 10 is passed over. As in the sales order search, a false opening is
        // a failure only when the connection says so.
        if (!cn.OpenRecordset(
                QStringLiteral("SELECT ITEM FROM OCITEMS WHERE PROVEEDOR=? AND NUMERO=? AND "
                               "ARTICULO=? AND ") +
                    (signo > 0 ? QStringLiteral("COALESCE(BULTPED,0) > COALESCE(BULTREC,0)")
                               : QStringLiteral("COALESCE(CANTREC,0) > 0")) +
                    QStringLiteral(" ORDER BY ITEM"),
                {proveedor, pedido, item.Texto(QStringLiteral("ARTICULO")).trimmed()}, rst, 1, 2,
                QStringLiteral("Actualiza Items Orden Compra")) &&
            cn.Fallo())
            return false;
        if (!rst.Eof())
            linea = rst.Texto(QStringLiteral("ITEM")).trimmed();
        cn.CloseRecordset(rst);
        // No line fits: the order is left alone and the voucher continues.
        if (linea.isEmpty())
            return true;
    }
    QStringList asignaciones;
    QVariantList valores;
    // Adds the assignment and its value together, so they stay paired. The sign goes into the
    // value: with UNIDADES 10 and SIGNO -1, -10 is bound and a CANTREC of 30 becomes 20.
    const auto sumo = [&](const QString &columna, const QString &cantidad) {
        asignaciones << columna + QStringLiteral("=COALESCE(") + columna + QStringLiteral(",0)+?");
        valores << item.Fields(cantidad).toDouble() * signo;
    };
    for (int talle = 0; talle < kTalles; ++talle) {
        const QString n = QString::number(talle).rightJustified(2, QLatin1Char('0'));
        sumo(QStringLiteral("CANTRECT") + n, QStringLiteral("CANTALLE") + n);
    }
    sumo(QStringLiteral("BULTREC"), QStringLiteral("BULTOS"));
    sumo(QStringLiteral("CANTREC"), QStringLiteral("UNIDADES"));
    // The WHERE values go last, after those of SET: 15 sizes and 2 totals make 17 amounts, and
    // with these three there are 20 values for 20 placeholders.
    valores << proveedor << pedido << linea;
    // Runs on the company's connection, the one the voucher is written through. Its false result
    // makes Importo treat the whole run as failed.
    return cn.Execute(QStringLiteral("UPDATE OCITEMS SET ") + asignaciones.join(QLatin1Char(',')) +
                          QStringLiteral(" WHERE PROVEEDOR=? AND NUMERO=? AND ITEM=?"),
                      valores, QStringLiteral("Actualiza Items Orden Compra"));
}

QString ActualizacionMovStock::Cabecera()
{
    return QStringLiteral("Fecha    CM Comprobante    Observaciones");
}

// The date appears in two forms: the cell has the full year and the printed line two digits, so 5
// March 2024 is 05/03/2024 in the cell and 05/03/24 in the line, which keeps the 8 characters the
// heading allows for.
QString ActualizacionMovStock::LineaNovedad(const Recordset &fila, const QString &nota,
                                            QStringList &celdas)
{
    const QDate fecha = fila.Fields(QStringLiteral("FECEMISION")).toDate();
    const QString codigo = fila.Texto(QStringLiteral("CODMOV"));
    const QString letra = fila.Texto(QStringLiteral("LETRA"));
    const QString numero = fila.Texto(QStringLiteral("NROCOMP"));
    celdas = {fecha.toString(QStringLiteral("dd/MM/yyyy")), codigo, letra, numero, nota};
    return fecha.toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(' ') + codigo +
           QLatin1Char(' ') + letra + QLatin1Char(' ') + numero + QLatin1Char(' ') + nota;
}

} // namespace Consolidador
