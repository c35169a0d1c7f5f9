/*
 * Moves payment orders, and other supplier documents or single rows handed in by callers, from the
 * company into the intermediate file, marking the source rows as transferred. Corro opens the
 * heads of the date range and passes them with kOrden to CopioDocumentosConItems, which filters
 * them and hands the accepted ones to CopioDocumento. There two transactions run side by side, one
 * on the file and one on the company, and the file's is committed first. CopioFilasDeSucursal is
 * the simpler loop for tables without items, with a company transaction for each row it copies.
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

// The order matters: ValoresClave yields its values in this order, and they are bound by position
// to PROVEEDOR=? AND NUMERO=? in the items query.
const QStringList kClave = {QStringLiteral("PROVEEDOR"), QStringLiteral("NUMERO")};

// The last two members add no condition on the items and leave sellaSinItems off, so an order
// without items is passed over unstamped and a later run can still take it.
const DocumentoConItems kOrden = {QStringLiteral("OPCABEZA"),
                                  QStringLiteral("OPITEMS"),
                                  QStringLiteral("Orden Pago"),
                                  QStringLiteral("Orden Pago Items"),
                                  QStringLiteral("Actualiza Cabeza Orden Pago"),
                                  {},
                                  false};

// One head and its items; `viaja` tells whether it went into the file.
bool CopioDocumento(PasoExportacion &paso, Recordset &cabeza, const DocumentoConItems &d,
                    bool &viaja)
{
    // A false answer from OpenRecordset counts as a failure only when the connection reports one
    // through Fallo; otherwise the Eof test below decides.
    clsConexion &cn = *ConexionGestion;
    Recordset items;
    if (!cn.OpenRecordset(QStringLiteral("SELECT * FROM ") + d.items +
                              QStringLiteral(" WHERE PROVEEDOR=? AND NUMERO=?") + d.condicionItems +
                              QStringLiteral(" ORDER BY PROVEEDOR, NUMERO, ITEM"),
                          FilasDocumento::ValoresClave(cabeza, kClave, false), items, 1, 2,
                          d.tituloItems) &&
        cn.Fallo())
        return false;
    viaja = !items.Eof();
    // With sellaSinItems set, an empty document goes on to the stamp: nothing is copied, viaja
    // stays false and the caller does not count it.
    if (!viaja && !d.sellaSinItems) {
        cn.CloseRecordset(items);
        return true;
    }
    // The stamp waits in the company's transaction until the document is whole in the file.
    Transaccion sello(cn);
    Transaccion escritura(*ConexionTemporaria);
    bool bien = sello.Iniciada() && escritura.Iniciada();
    if (viaja) {
        bien = bien && paso.CopioFila(TablaDeCopia(d.cabeza, kClave, d.tituloCabeza), cabeza);
        const TablaExportada renglones =
            TablaDeCopia(d.items, kClave + QStringList{QStringLiteral("ITEM")}, d.tituloItems);
        for (; bien && !items.Eof(); items.MoveNext())
            bien = paso.CopioFila(renglones, items);
    }
    cn.CloseRecordset(items);
    bien = bien && FilasDocumento::Sello(d.cabeza, kClave, cabeza, d.tituloSello);
    // The order of the commits keeps the rule: if a copy, the stamp or the file's commit fails,
    // the short circuit never reaches sello.commit(), so no head is marked as transferred without
    // being in the file.
    return bien && escritura.commit() && sello.commit();
}

} // namespace

QString GeneracionODPT::Sucursal(const QString &texto)
{
    // Blank must stay blank and not become "0000", because Corro reads an empty branch as no
    // filter.
    const QString sucursal = texto.trimmed();
    return sucursal.isEmpty() ? sucursal : sucursal.rightJustified(4, QLatin1Char('0'));
}

PasoExportacion::Fin GeneracionODPT::Corro(PasoExportacion &paso, const Seleccion &s)
{
    m_copiadas = 0;
    const QString sucursal = Sucursal(s.sucursal);
    return paso.CorroDocumentos(
        {QStringLiteral("OPCABEZA"), QStringLiteral("OPITEMS")}, QStringLiteral("OPCABEZA"), [&] {
            // Two values are bound, the dates, so the text CondicionTraspaso appends must bring no
            // placeholders of its own.
            clsConexion &cn = *ConexionGestion;
            Recordset cabezas;
            // A source that cannot be read ends the program through the wrapper.
            RutinasBaseDatos::AbroRecordset(
                cabezas,
                QStringLiteral("SELECT * FROM OPCABEZA WHERE FECEMISION >= ? AND FECEMISION <= ?") +
                    CondicionTraspaso(s.condicion) + QStringLiteral(" ORDER BY PROVEEDOR, NUMERO"),
                {s.desde, s.hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
            const bool sigo = CopioDocumentosConItems(
                paso, cabezas, kOrden,
                [&sucursal](const Recordset &cabeza) {
                    return sucursal.isEmpty() ||
                           cabeza.Texto(QStringLiteral("NUMERO")).trimmed().left(4) == sucursal;
                },
                m_copiadas);
            cn.CloseRecordset(cabezas);
            return sigo;
        });
}

bool CopioFilasDeSucursal(PasoExportacion &paso, Recordset &filas, const TablaExportada &t,
                          const QString &columna, const QString &sucursal,
                          const std::function<void(const Recordset &)> &etiquetas,
                          const QString &tituloSello, int &copiadas)
{
    clsConexion &cn = *ConexionGestion;
    for (; !filas.Eof(); filas.MoveNext()) {
        Sistema::DejoProcesarEventos();
        // A stop answers false here, unlike in CopioDocumentosConItems, where it ends the loop
        // with true; rows already committed keep their stamp in both.
        if (paso.Detengo())
            return false;
        etiquetas(filas);
        if (!sucursal.isEmpty() && filas.Texto(columna).trimmed().left(4) != sucursal)
            continue;
        // The stamp is committed after CopioFila has succeeded; any failure returns before the
        // commit and before the row is counted.
        Transaccion sello(cn);
        if (!sello.Iniciada() || !paso.CopioFila(t, filas) ||
            !FilasDocumento::Sello(t.tabla, t.clave, filas, tituloSello) || !sello.commit())
            return false;
        ++copiadas;
    }
    return true;
}

bool CopioDocumentosConItems(PasoExportacion &paso, Recordset &cabezas, const DocumentoConItems &d,
                             const std::function<bool(const Recordset &)> &lleva, int &copiadas)
{
    for (; !cabezas.Eof(); cabezas.MoveNext()) {
        Sistema::DejoProcesarEventos();
        if (paso.Detengo())
            return true;
        paso.Muestro(0, cabezas.Texto(QStringLiteral("PROVEEDOR")).trimmed());
        paso.Muestro(1, cabezas.Texto(QStringLiteral("NUMERO")).trimmed());
        // An unset std::function throws when called, so it is tested first. The labels are set
        // before this filter, so heads passed over are shown as well.
        if (lleva && !lleva(cabezas))
            continue;
        bool viaja = false;
        if (!CopioDocumento(paso, cabezas, d, viaja))
            return false;
        if (viaja)
            ++copiadas;
    }
    return true;
}

} // namespace Consolidador
