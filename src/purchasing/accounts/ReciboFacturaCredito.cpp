/*
 * Checks and writes a supplier's credit-invoice receipt on CTAPROCOMP rows. Controles validates
 * the typed data and the voucher's stored state, and Procesar then writes or clears five receipt
 * columns. Both build their state test from the same two SQL conditions, so the write accepts
 * exactly the state that the check did, even if the row changed in between.
 */
#include "ReciboFacturaCredito.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace ReciboFacturaCredito {

namespace {

void Aviso(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTitulo);
}

// The voucher's receipt as the checks need it: whether it has a number and a tax-credit date.
const QString kSinRecibo = QStringLiteral("(NRORECFC IS NULL OR NRORECFC='')");
// Assigning always writes FECSUB along with the number, and removal sets both to NULL, so each
// operation leaves the voucher in the state that the opposite one asks for.
const QString kConCredito = QStringLiteral("FECSUB IS NOT NULL");

} // namespace

// Pads but never cuts: "12" becomes "0012", while five digits stay five. Blank input becomes
// "0000", which is why Controles tests the typed branch before padding.
QString Sucursal(const QString &tecleada)
{
    return tecleada.trimmed().rightJustified(4, QLatin1Char('0'));
}

QString Numero(const QString &tecleado)
{
    return tecleado.trimmed().rightJustified(8, QLatin1Char('0'));
}

// The limit is inclusive: a receipt dated exactly on FechaCierreIVA still takes the accounting
// date.
QDate FechaCreditoFiscal(const QDate &contabilizacion, const QDate &emisionRecibo)
{
    return emisionRecibo <= DatosGenerales.FechaCierreIVA ? contabilizacion : emisionRecibo;
}

// The three field checks apply to an assignment only and refuse silently, through the focus alone.
// The two database checks apply to both operations, show a message and send the user to the grid.
Foco Controles(Operacion operacion, const Pedido &p)
{
    if (operacion == Operacion::Asignar) {
        if (p.sucursal.trimmed().isEmpty())
            return Foco::Sucursal;
        if (Numero(p.numero) == QLatin1String("00000000"))
            return Foco::Numero;
        if (!p.creditoFiscal.isValid())
            return Foco::CreditoFiscal;
    }
    Recordset rst;
    // The state is selected as a column instead of filtering on it, so that a missing voucher and
    // one in the wrong state get different messages.
    const QString condicion = operacion == Operacion::Asignar ? kSinRecibo : kConCredito;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NROINTERNO,CASE WHEN ") + condicion +
            QStringLiteral(" THEN 1 ELSE 0 END AS LIBRE FROM CTAPROCOMP WHERE PROVEEDOR=? AND "
                           "NROINTERNO=? AND CODIGO=?"),
        {p.proveedor.trimmed(), p.nroInterno, p.codigo}, 0, 0, *ConexionGestion);
    if (!rst.Abierto() || rst.Eof()) {
        Aviso(QStringLiteral("No existe la Factura ") + p.nroInterno +
              QStringLiteral(" del Proveedor."));
        return Foco::Grilla;
    }
    if (rst.Fields(QStringLiteral("LIBRE")).toInt() != 1) {
        Aviso(QStringLiteral("La Factura ") + p.nroInterno +
              (operacion == Operacion::Asignar
                   ? QStringLiteral(" del Proveedor YA tiene asignado un Recibo de Factura de "
                                    "Crédito.")
                   : QStringLiteral(" del Proveedor NO tiene asignado un Recibo de Factura de "
                                    "Crédito.")));
        return Foco::Grilla;
    }
    return Foco::Ninguno;
}

bool Procesar(Operacion operacion, const Pedido &p)
{
    const bool asigno = operacion == Operacion::Asignar;
    const QString titulo = asigno ? QStringLiteral("Asignacion Recibo Factura de Credito")
                                  : QStringLiteral("Desasignacion Recibo Factura de Credito");
    const QString set = QStringLiteral(
        "UPDATE CTAPROCOMP SET FECSUB=?,FECHAFC=?,NRORECFC=?,LETRAFC=?,CAIFC=? WHERE PROVEEDOR=? ");
    // The supplier closes the shared list because its placeholder ends the shared SQL text; each
    // statement then appends its own two keys. Changing either order misplaces the bound values.
    const QString proveedor = p.proveedor.trimmed();
    // An invalid date and an empty text are bound as NULL: the removal empties all five.
    const QVariantList valores =
        asigno ? QVariantList{p.creditoFiscal,
                              p.emision,
                              QString(Sucursal(p.sucursal) + Numero(p.numero)),
                              p.letra,
                              RutinasBaseDatos::ValorTexto(p.cai.trimmed()),
                              proveedor}
               : QVariantList{QDate(), QDate(), QVariant(), QVariant(), QVariant(), proveedor};
    bool bien = false;
    {
        Transaccion transaccion(*ConexionGestion);
        qint32 filas = 0;
        // The chain stops at the first false. Zero rows in the first update means the voucher's
        // state changed, so neither the second update nor the commit runs. The second update is
        // not counted, since a voucher may have no credit invoices pointing at it.
        bien =
            transaccion.Iniciada() &&
            RutinasBaseDatos::EjecutoContando(
                set + QStringLiteral("AND NROINTERNO=? AND CODIGO=? AND ") +
                    (asigno ? kSinRecibo : kConCredito),
                valores + QVariantList{p.nroInterno, p.codigo}, *ConexionGestion, titulo, filas) &&
            filas == 1 &&
            RutinasBaseDatos::EjecutoSentencia(
                set + QStringLiteral("AND FACTURA=? AND CODFACTURA=?"),
                valores + QVariantList{p.nroReal, p.codigo}, *ConexionGestion, titulo) &&
            transaccion.commit();
    }
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Exclamacion, kTitulo);
    return bien;
}

} // namespace ReciboFacturaCredito
