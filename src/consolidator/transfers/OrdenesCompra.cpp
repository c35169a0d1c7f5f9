/*
 * Carries purchase orders out to the intermediate file and brings them into the company's
 * database. Generacion selects order heads by supplier and issue date and hands them to the shared
 * document copier, with the items described by kOrden. Actualizacion supplies a row handler that
 * writes one order at a time: duplicate check, head, then each item with its article. The result
 * of each order travels in three values, the callback's return, the note and the save flag, and
 * LineaNovedad formats the notes for the listing.
 */
#include "OrdenesCompra.h"

#include "AltaArticuloConsolidacion.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "FilasDocumento.h"
#include "FilasImportadas.h"
#include "GeneracionODPT.h"
#include "GeneracionPartes.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Sistema.h"
#include "Transaccion.h"

namespace Consolidador::OrdenesCompra {

namespace {

// The order must match the "PROVEEDOR=? AND NUMERO=?" placeholders in Importo, which are filled
// from the values read with this key.
const QStringList kClave = {QStringLiteral("PROVEEDOR"), QStringLiteral("NUMERO")};

// Only the items still pending reception travel; an order with none is stamped all the same.
const DocumentoConItems kOrden = {QStringLiteral("OCCABEZA"),
                                  QStringLiteral("OCITEMS"),
                                  QStringLiteral("Ordenes de Compra Cabeza"),
                                  QStringLiteral("Ordenes de Compra Items"),
                                  QStringLiteral("Actualiza Cabeza Orden Compra"),
                                  QStringLiteral(" AND CANTPED > CANTREC"),
                                  true};

} // namespace

PasoExportacion::Fin Generacion::Corro(PasoExportacion &paso, const Seleccion &s)
{
    // Starts each run from zero, so that Copiadas() does not add up earlier runs of the same
    // object.
    m_copiadas = 0;
    return paso.CorroDocumentos(
        {QStringLiteral("OCCABEZA"), QStringLiteral("OCITEMS")}, QStringLiteral("OCCABEZA"), [&] {
            clsConexion &cn = *ConexionGestion;
            // The dates go in first because their placeholders open the WHERE; the supplier range
            // is built on the same text and list, so its values have to follow them.
            QVariantList valores = {s.desdeFecha, s.hastaFecha};
            const QString fechas = QStringLiteral(" WHERE FECEMISION >= ? AND FECEMISION <= ?");
            const QString rango = RutinasBaseDatos::ArmoRangoWhere(
                QStringLiteral("PROVEEDOR"), s.desde.trimmed(),
                GeneracionPartes::Tope(LadoParte::Proveedores(), s.hasta), fechas, valores);
            Recordset cabezas;
            // A source that cannot be read ends the program through the wrapper.
            RutinasBaseDatos::AbroRecordset(cabezas,
                                            QStringLiteral("SELECT * FROM OCCABEZA") + fechas +
                                                rango + CondicionTraspaso(s.condicion) +
                                                QStringLiteral(" ORDER BY PROVEEDOR, NUMERO"),
                                            valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
            const bool sigo = CopioDocumentosConItems(paso, cabezas, kOrden, {}, m_copiadas);
            // The result is kept in a variable so that the recordset is closed whether or not the
            // copy is to go on.
            cn.CloseRecordset(cabezas);
            return sigo;
        });
}

PasoImportacion::Paso Actualizacion::Paso()
{
    Empiezo();
    PasoImportacion::Paso paso =
        PasoImportacion::DeProveedores(QStringLiteral("OCCABEZA"), QStringLiteral("OCITEMS"));
    // The handler captures this object, which must therefore outlive the step returned.
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

QString Actualizacion::Importo(const Recordset &fila, bool &detengo)
{
    // Counts every row received, including orders later refused or found duplicate.
    ++m_leidos;
    const QVariantList orden = FilasDocumento::ValoresClave(fila, kClave, false);
    return FilasDocumento::ImportoDocumento(
        QStringLiteral("Orden de Compra"), m_altas, detengo, [&](QString &nota, bool &guardo) {
            // The supplier is not checked: the order names it as it was sent.
            if (!FilasDocumento::ControloDocumento(QStringLiteral("OCCABEZA"), kClave, orden,
                                                   std::nullopt, nota))
                return false;
            // A note from the check ends the order without an error: the callback returns true but
            // the save flag stays unset, so nothing is written here.
            if (!nota.isEmpty())
                return true;
            bool fallo = false;
            if (!FilasDocumento::EscriboCabezaLlegada(QStringLiteral("OCCABEZA"),
                                                      QStringLiteral("Orden de Compra"), fila, nota,
                                                      fallo))
                return !fallo;
            QStringList altas;
            bool todos = true;
            if (!LeoDelArchivo(
                    QStringLiteral("SELECT * FROM OCITEMS WHERE PROVEEDOR=? AND NUMERO=? ORDER BY "
                                   "PROVEEDOR, NUMERO, ITEM"),
                    orden, [&](const Recordset &item) {
                        ClsArticulo articulo;
                        CostosArticulo costos;
                        // Runs before the item is written, so the article the item names is dealt
                        // with first. Both locals are new for each item and carry nothing over
                        // from the previous one.
                        if (!AltaArticuloConsolidacion(QStringLiteral("O"), item, articulo, costos,
                                                       altas)) {
                            fallo = true;
                            return todos = false;
                        }
                        return todos = FilasDocumento::EscriboEnDocumento(
                                   QStringLiteral("OCITEMS"),
                                   QStringLiteral("Orden de Compra Items"), item, nota, fallo);
                    }))
                return false;
            if (fallo)
                return false;
            // An item was refused without a failure: the note it left stands and the order is not
            // marked for saving, so no half order is kept.
            if (!todos)
                return true;
            // Every item's note, not only the last one's: an article created for any item is told.
            nota = altas.join(QStringLiteral("; "));
            // The one place that asks for saving, reached when the head and all the items have
            // been written.
            guardo = true;
            return true;
        });
}

QString Actualizacion::Cabecera()
{
    return QStringLiteral("Proveedor Comprobante    Observaciones");
}

QString Actualizacion::LineaNovedad(const Recordset &fila, const QString &nota, QStringList &celdas)
{
    // The values stay untrimmed for the text line and are trimmed for the cells. Supplier "123",
    // number "0001" and note "X" give "123", seven blanks of padding, "0001", three blanks and
    // "X".
    const QString proveedor = fila.Texto(QStringLiteral("PROVEEDOR"));
    const QString numero = fila.Texto(QStringLiteral("NUMERO"));
    celdas = {proveedor.trimmed(), numero.trimmed(), nota};
    return proveedor.leftJustified(10, u' ', true) + numero + QStringLiteral("   ") + nota;
}

} // namespace Consolidador::OrdenesCompra
