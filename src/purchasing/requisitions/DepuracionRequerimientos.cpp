/*
 * Deletes the requisitions issued up to a date: it reads their keys into memory, deletes supplier
 * lines and items requisition by requisition, and removes the headers in a second pass. One flag,
 * bien, steers the run: a failed statement or a confirmed cancel clears it, the remaining steps
 * are skipped and the transaction is rolled back. A cancel is heard only in the first pass,
 * between two requisitions.
 */
#include "DepuracionRequerimientos.h"

#include "AvisosDeEventos.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <utility>
#include <vector>

namespace DepuracionRequerimientos {

namespace {

// Only Si confirms, so any other answer lets the purge go on.
bool cancelacionConfirmadaDepuracionReq()
{
    return Dialogos::MsgBox(
               QStringLiteral("Está seguro que desea cancelar el proceso ?\nSi cancela el proceso "
                              "todas las eliminaciones se descartarán."),
               Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
               Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

} // namespace

bool DepuroRequerimientos(const QDate &hasta, const QString &textoFecha, const Avance &avance)
{
    clsConexion &cn = Gestion();
    // Either callback of Avance may be empty; this wrapper spares each step the check.
    const auto muestro = [&avance](const QString &texto) {
        if (avance.muestro)
            avance.muestro(texto);
    };
    muestro({});
    // Written whole or not at all: on PostgreSQL its deletes need no savepoint each, which would
    // hold every other session of the server on the subtransactions' log while a long purge goes.
    const clsConexion::Entera entera(cn);
    Transaccion t(cn);
    bool bien = t.Iniciada();
    // The requisitions are read inside the transaction, and their headers then deleted by the
    // keys read: one another workstation issues meanwhile under the date is left whole.
    std::vector<std::pair<QString, QString>> claves;
    if (bien) {
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT DEPARTAMENTO,NUMERO FROM REQCABEZA WHERE FECEMISION<=? ORDER "
                           "BY DEPARTAMENTO,NUMERO"),
            {hasta}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // Keys are kept as read, untrimmed, and bound that way in the deletes. Only the text shown
        // is trimmed.
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            claves.emplace_back(rst.Texto(QStringLiteral("DEPARTAMENTO")),
                                rst.Texto(QStringLiteral("NUMERO")));
    }
    const auto borro = [&cn](const char *tabla, const QString &departamento, const QString &numero,
                             const QString &titulo) {
        // A table name cannot be a bound parameter, so it is joined into the text; the callers
        // below pass only literals.
        return RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM ") +
                                                      QLatin1String(tabla) +
                                                      QStringLiteral(" WHERE DEPARTAMENTO=? AND "
                                                                     "NUMERO=?"),
                                                  {departamento, numero}, cn, titulo);
    };
    for (const auto &[departamento, numero] : claves) {
        if (!bien)
            break;
        // The dialog opens only after a cancel was asked for. Answering No goes on with this same
        // requisition.
        if (avance.cancelacionPedida && avance.cancelacionPedida() &&
            cancelacionConfirmadaDepuracionReq()) {
            bien = false;
            break;
        }
        muestro(departamento.trimmed() + QStringLiteral(" - ") + numero.trimmed());
        // A failure in the first delete skips the second, and the loop then stops at its next
        // turn.
        bien = borro("REQPROV", departamento, numero,
                     QStringLiteral("Depurando Asignación del Proveedor")) &&
               borro("REQITEMS", departamento, numero,
                     QStringLiteral("Depurando Items Requerimientos"));
    }
    if (bien) {
        muestro(QStringLiteral("Cabezas Requerimientos"));
        for (const auto &[departamento, numero] : claves) {
            bien = borro("REQCABEZA", departamento, numero,
                         QStringLiteral("Depurando Cabezas Requerimientos"));
            if (!bien)
                break;
        }
    }
    // With no requisition up to the date both loops do nothing, and the run still commits and ends
    // as finished.
    bien = bien && t.commit();
    // Reached also when the commit itself failed.
    if (!bien)
        t.rollback();
    // Told to whoever watches the purges only once it happened.
    if (bien)
        AvisosDeEventos::Aviso(QStringLiteral("2070305"),
                               QStringLiteral("Hasta Fecha: ") + textoFecha);
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado.")
                          : QStringLiteral("Proceso Cancelado."),
                     Dialogos::Icono::Informacion, kTitulo);
    return bien;
}

} // namespace DepuracionRequerimientos
