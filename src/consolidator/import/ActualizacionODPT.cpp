/*
 * Adds payment orders to the company one header at a time. Paso builds the step and hooks Importo
 * to its rows; Importo checks the order, writes its header and then its items by ITEM, and raises
 * guardo only when every row went in. LineaNovedad turns the resulting note into a line under the
 * heading of Cabecera.
 */
#include "ActualizacionODPT.h"

#include "Conexiones.h"
#include "FilasDocumento.h"
#include "FilasImportadas.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "Transaccion.h"

namespace Consolidador {

namespace {

const QStringList kClave = {QStringLiteral("PROVEEDOR"), QStringLiteral("NUMERO")};

} // namespace

PasoImportacion::Paso ActualizacionODPT::Paso()
{
    Empiezo();
    PasoImportacion::Paso paso =
        PasoImportacion::DeProveedores(QStringLiteral("OPCABEZA"), QStringLiteral("OPITEMS"));
    // The step keeps a pointer to this object, which must therefore outlive the run.
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

QString ActualizacionODPT::Importo(const Recordset &fila, bool &detengo)
{
    ++m_leidos;
    const QString proveedor = fila.Texto(QStringLiteral("PROVEEDOR")).trimmed();
    const QVariantList orden = {proveedor, fila.Texto(QStringLiteral("NUMERO")).trimmed()};
    return FilasDocumento::ImportoDocumento(
        QStringLiteral("Orden Pago"), m_altas, detengo, [&](QString &nota, bool &guardo) {
            if (!FilasDocumento::ControloDocumento(QStringLiteral("OPCABEZA"), kClave, orden,
                                                   proveedor, nota))
                return false;
            // A note from the check leaves the order out without an error: the answer is true and
            // guardo stays as it was.
            if (!nota.isEmpty())
                return true;
            bool fallo = false;
            // fallo separates a refused header, which skips only this order, from a failed write,
            // which answers false.
            if (!FilasDocumento::EscriboCabezaLlegada(
                    QStringLiteral("OPCABEZA"), QStringLiteral("Orden Pago"), fila, nota, fallo))
                return !fallo;
            bool todos = true;
            if (!LeoDelArchivo(
                    QStringLiteral(
                        "SELECT * FROM OPITEMS WHERE PROVEEDOR=? AND NUMERO=? ORDER BY ITEM"),
                    orden, [&](const Recordset &item) {
                        return todos = FilasDocumento::EscriboEnDocumento(
                                   QStringLiteral("OPITEMS"), QStringLiteral("Orden Pago Items"),
                                   item, nota, fallo);
                    }))
                return false;
            if (fallo)
                return false;
            if (!todos)
                return true;
            guardo = true;
            return true;
        });
}

QString ActualizacionODPT::Cabecera()
{
    return QStringLiteral("Proveedor Numero       Observaciones");
}

QString ActualizacionODPT::LineaNovedad(const Recordset &fila, const QString &nota,
                                        QStringList &celdas)
{
    const QString proveedor = fila.Texto(QStringLiteral("PROVEEDOR"));
    const QString numero = fila.Texto(QStringLiteral("NUMERO"));
    celdas = {proveedor.trimmed(), numero.trimmed(), nota};
    // The number goes in as stored: with 12 characters the note starts at column 23, under its
    // heading.
    return proveedor.leftJustified(10, u' ', true) + numero + QLatin1Char(' ') + nota;
}

} // namespace Consolidador
