/*
 * Exports payment orders with their items from the company's database to the intermediate file.
 * Corro walks the headers in the date range, filters by branch and passes each one to CopioOrden,
 * which copies header and items and stamps the header as transferred. Each order has its own pair
 * of transactions, so a failure stops the run without undoing the orders already committed.
 */
#include "GeneracionODPT.h"

#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "FilasDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "Transaccion.h"

namespace Consolidador {

namespace {

// Identifies an order in both tables; the items add ITEM to it.
const QStringList kClaveOrden = {QStringLiteral("PROVEEDOR"), QStringLiteral("NUMERO")};

} // namespace

// Pads with zeros on the left: "12" becomes "0012". Blank stays blank, meaning no branch filter,
// and a text of four or more characters is not cut.
QString GeneracionODPT::Sucursal(const QString &texto)
{
    const QString sucursal = texto.trimmed();
    return sucursal.isEmpty() ? sucursal : sucursal.rightJustified(4, QLatin1Char('0'));
}

PasoExportacion::Fin GeneracionODPT::Corro(PasoExportacion &paso, const Seleccion &s)
{
    // Starts from zero on each run, so the same object can be used again.
    m_copiadas = 0;
    const QString sucursal = Sucursal(s.sucursal);
    return paso.CorroDocumentos(
        {QStringLiteral("OPCABEZA"), QStringLiteral("OPITEMS")}, QStringLiteral("OPCABEZA"), [&] {
            clsConexion &cn = *ConexionGestion;
            Recordset cabezas;
            // A source that cannot be read ends the program through the wrapper.
            RutinasBaseDatos::AbroRecordset(
                cabezas,
                QStringLiteral("SELECT * FROM OPCABEZA WHERE FECEMISION >= ? AND FECEMISION <= ?") +
                    CondicionTraspaso(s.condicion) +
                    QStringLiteral(" ORDER BY PROVEEDOR, NUMERO"),
                {s.desde, s.hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
            bool sigo = true;
            // The step of the loop moves to the next header, so the continue below cannot get
            // stuck on a skipped order.
            for (; sigo && !cabezas.Eof(); cabezas.MoveNext()) {
                Sistema::DejoProcesarEventos();
                // Leaving here keeps sigo true: a requested stop is not reported as a failure.
                if (paso.Detengo())
                    break;
                paso.Muestro(0, cabezas.Texto(QStringLiteral("PROVEEDOR")).trimmed());
                paso.Muestro(1, cabezas.Texto(QStringLiteral("NUMERO")).trimmed());
                // The branch is the first four characters of the trimmed number: "000300000125"
                // belongs to "0003". The test comes after the display, so skipped orders are shown
                // too.
                if (!sucursal.isEmpty() &&
                    cabezas.Texto(QStringLiteral("NUMERO")).trimmed().left(4) != sucursal)
                    continue;
                sigo = CopioOrden(paso, cabezas);
            }
            cn.CloseRecordset(cabezas);
            return sigo;
        });
}

bool GeneracionODPT::CopioOrden(PasoExportacion &paso, Recordset &cabeza)
{
    clsConexion &cn = *ConexionGestion;
    Recordset items;
    if (!cn.OpenRecordset(QStringLiteral("SELECT * FROM OPITEMS WHERE PROVEEDOR=? AND NUMERO=? "
                                         "ORDER BY PROVEEDOR, NUMERO, ITEM"),
                          FilasDocumento::ValoresClave(cabeza, kClaveOrden, false), items, 1, 2,
                          QStringLiteral("Orden Pago Items")) &&
        cn.Fallo())
        return false;
    // An order without items is neither copied, stamped nor counted, and true lets the run go on
    // to the next one.
    if (items.Eof()) {
        cn.CloseRecordset(items);
        return true;
    }
    // The stamp waits in the company's transaction until the order is whole in the file.
    Transaccion sello(cn);
    // A second transaction, on the file's connection: the copied rows and the stamp live in
    // different databases and need a commit each.
    Transaccion escritura(*ConexionTemporaria);
    const TablaExportada orden =
        TablaDeCopia(QStringLiteral("OPCABEZA"), kClaveOrden, QStringLiteral("Orden Pago"));
    const TablaExportada renglones =
        TablaDeCopia(QStringLiteral("OPITEMS"), kClaveOrden + QStringList{QStringLiteral("ITEM")},
                     QStringLiteral("Orden Pago Items"));
    // Nothing is copied unless both transactions have begun. The header goes in before its items,
    // and the first failure skips everything after it, the stamp included.
    bool bien = sello.Iniciada() && escritura.Iniciada() && paso.CopioFila(orden, cabeza);
    for (; bien && !items.Eof(); items.MoveNext())
        bien = paso.CopioFila(renglones, items);
    cn.CloseRecordset(items);
    bien = bien && FilasDocumento::Sello(QStringLiteral("OPCABEZA"), kClaveOrden, cabeza,
                                         QStringLiteral("Actualiza Cabeza Orden Pago"));
    // The order of the commits matters: the stamp is committed only once the file has the order,
    // so a failed file commit does not leave it marked as transferred.
    if (!bien || !escritura.commit() || !sello.commit())
        return false;
    // Reached only after both commits, so the count covers complete orders.
    ++m_copiadas;
    return true;
}

} // namespace Consolidador
