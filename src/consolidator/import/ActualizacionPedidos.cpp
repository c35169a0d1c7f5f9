/*
 * Copies orders or delivery notes, as m_tipo says, from the file's PDCABEZA and PDITEMS to the
 * company's tables of the same names. Paso selects the headers of that kind and passes each to
 * Importo, which works inside the callback of ImportoDocumento: lock the articles, look for a
 * duplicate, check the customer and condition of a delivery note, write the header, then each item
 * after its article, and commit. Within the callback, false means failure, while true with
 * agregado unset means the document was left out and nota says why.
 */
#include "ActualizacionPedidos.h"

#include "AltaArticuloConsolidacion.h"
#include "ClienteDeVenta.h"
#include "ClsArticulo.h"
#include "ConexionesConsolidador.h"
#include "FilasImportadas.h"
#include "NumerosYParametros.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "RutinasDorselStock.h"
#include "TablasBusquedas.h"
#include "Transaccion.h"

#include <QDateTime>

namespace Consolidador {

PasoImportacion::Paso ActualizacionPedidos::Paso()
{
    Empiezo();
    PasoImportacion::Paso paso;
    paso.tablas = {QStringLiteral("PDCABEZA"), QStringLiteral("PDITEMS")};
    paso.principal = QStringLiteral("PDCABEZA");
    // Both kinds live in the same tables, so without this filter a run would also take the
    // documents of the other kind.
    paso.condicion = QStringLiteral(" WHERE TIPO=?");
    paso.valores = {m_tipo.tipo};
    paso.orden = QStringLiteral("TIPO, CLIENTE, NROPED");
    paso.etiqueta0 = [](const Recordset &r) {
        return r.Texto(QStringLiteral("CLIENTE")).trimmed();
    };
    paso.etiqueta1 = [](const Recordset &r) { return r.Texto(QStringLiteral("NROPED")).trimmed(); };
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

QString ActualizacionPedidos::Importo(const Recordset &fila, bool &detengo)
{
    ++m_leidos;
    const QString cliente = fila.Texto(QStringLiteral("CLIENTE")).trimmed();
    const QVariantList clave = {m_tipo.tipo, cliente,
                                fila.Texto(QStringLiteral("NROPED")).trimmed()};
    QString sinCodigo;
    if (m_tipo.remito) {
        const QString codigo = fila.Texto(QStringLiteral("CODIGO")).trimmed();
        QString funcion;
        RutinasSarvel::LeoCodigoComprobante(codigo, funcion);
        // Said, and the document goes on: an item's news replaces it.
        if (!Encontrado)
            sinCodigo =
                QStringLiteral("Codigo Movimiento Inexistente [") + codigo + QLatin1Char(']');
    }
    const QString condicion = fila.Texto(QStringLiteral("CONDVENTA")).trimmed();
    const QString delDocumento = QStringLiteral(" WHERE TIPO=? AND CLIENTE=? AND NROPED=?");

    bool alta = false;
    const QString novedad = ImportoDocumento(
        m_tipo.cabezaImportada, alta, detengo,
        [&](Transaccion &transaccion, QString &nota, bool &agregado) {
            nota = sinCodigo;
            // The articles are locked before anything is checked or written, so the items below
            // work on rows this document already holds.
            if (!BloqueoArticulosDelArchivo(QStringLiteral("SELECT ARTICULO FROM PDITEMS") +
                                                delDocumento,
                                            clave, m_tipo.itemsImportados))
                return false;
            bool hay = false;
            if (!HayEnEmpresa(QStringLiteral("SELECT NROPED FROM PDCABEZA") + delDocumento, clave,
                              m_tipo.cabezaImportada, hay))
                return false;
            if (hay) {
                nota = QStringLiteral("Alta Duplicada");
                return true;
            }
            // Only a delivery note is refused for its customer or sale condition; an order goes
            // straight on to the write.
            if (m_tipo.remito) {
                QString falta;
                if (!FaltaClienteOCondicion(cliente, condicion, m_tipo.cabezaImportada, falta))
                    return false;
                if (!falta.isEmpty()) {
                    nota = falta;
                    return true;
                }
            }
            bool fallo = false;
            // A row the company refuses leaves the whole document out, with the reason as its
            // note; a save that failed is the run's failure.
            const auto escribo = [&](const QString &motivo) {
                // Header and items share this wrapper, so a refusal from either reaches nota and a
                // failed save from either sets fallo.
                return Escrito(motivo, nota, fallo);
            };
            // FECTRANS receives the time of this import, replacing whatever the file's header
            // carried.
            const QDateTime ahora = QDateTime::currentDateTime();
            if (!escribo(EscriboEnEmpresa(QStringLiteral("PDCABEZA"), m_tipo.cabezaImportada, fila,
                                          [&ahora](Recordset &nuevo) {
                                              nuevo.setField(QStringLiteral("FECTRANS"), ahora);
                                          })))
                return !fallo;
            QStringList altas;
            int items = 0;
            bool todos = true;
            if (!LeoDelArchivo(QStringLiteral("SELECT * FROM PDITEMS") + delDocumento +
                                   QStringLiteral(" ORDER BY ITEM"),
                               clave, [&](const Recordset &r) {
                                   // The article comes first, created when the company lacks it,
                                   // so that no item is written without one. A false answer here
                                   // gives no reason and leaves nota as it was.
                                   ClsArticulo articulo;
                                   CostosArticulo costos;
                                   if (!AltaArticuloConsolidacion(QStringLiteral("P"), r, articulo,
                                                                  costos, altas))
                                       return todos = false;
                                   ++items;
                                   return todos =
                                              escribo(EscriboEnEmpresa(QStringLiteral("PDITEMS"),
                                                                       m_tipo.itemsImportados, r));
                               }))
                return false;
            // Three cases meet here. A refused item has put its reason in nota, so the answer is
            // true and the run goes on without this document. A failed save has set fallo: false.
            // A failed article left nota empty or still equal to sinCodigo: also false.
            if (!todos)
                return !fallo && !nota.isEmpty() && nota != sinCodigo;
            if (!transaccion.commit())
                return false;
            // With items, the list of created articles replaces the missing-code text, even when
            // that list is empty. A document with no items keeps sinCodigo.
            if (items > 0)
                nota = altas.join(QStringLiteral("; "));
            agregado = true;
            return true;
        });
    // Counted out here from alta, not inside the callback, so a document that was left out or
    // failed adds nothing.
    if (alta)
        ++m_altas;
    return novedad;
}

QString ActualizacionPedidos::LineaNovedad(const Recordset &fila, const QString &nota,
                                           QStringList &celdas) const
{
    const QString cliente = fila.Texto(QStringLiteral("CLIENTE"));
    const QString numero = fila.Texto(QStringLiteral("NROPED"));
    celdas = {cliente.trimmed(), numero.trimmed(), nota};
    // A delivery note has one blank on each side of the number; an order has none before it and
    // three after.
    return cliente.leftJustified(m_tipo.anchoCliente, u' ', true) +
           (m_tipo.remito ? QStringLiteral(" ") : QString()) + numero +
           (m_tipo.remito ? QStringLiteral(" ") : QStringLiteral("   ")) + nota;
}

} // namespace Consolidador
