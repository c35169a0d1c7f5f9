/*
 * Deletes the expired service contracts of a customer range, all in one transaction.
 * DepuroServicios reads the whole list first, then for each contract offers the cancel, shows it,
 * applies the type and periodicity filters and has ClsServicio delete it. The flag bien carries
 * the outcome: once false, the loop ends, the transaction is rolled back and no mail is sent. The
 * closing message is shown in either case, after the transaction has ended.
 */
#include "DepuracionServicios.h"

#include "Auditoria.h"
#include "ClsServicio.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "PeriodosServicio.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <vector>

namespace DepuracionServicios {

namespace {

struct Contrato
{
    QString cliente, item, periodicidad, tipo;
};

// The expired contracts of the range, read inside the purge's transaction and held for it.
std::vector<Contrato> LeoContratos(const Pedido &p, const QString &desde, const QString &hasta)
{
    clsConexion &cn = *ConexionGestion;
    QVariantList valores;
    QString where =
        RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CLIENTE"), desde, hasta, {}, valores);
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
             QStringLiteral("FECVENC<=?");
    // Added after the range's values because its placeholder comes last. A contract that expires
    // on the date itself is included; one with a null FECVENC matches no comparison and stays.
    valores << p.hasta;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CLIENTE,ITEM,PERIODICID,TIPOSERV FROM SERVICIO") + where +
            QStringLiteral(" ORDER BY CLIENTE,ITEM") + Dialecto::Bloqueando(cn.TipoDeBase),
        valores, 3, 3, cn);
    std::vector<Contrato> contratos;
    // The list is complete before the first deletion, so the loop that deletes does not depend on
    // an open recordset.
    for (; !rst.Eof(); rst.MoveNext())
        contratos.push_back({rst.Texto(QStringLiteral("CLIENTE")).trimmed(),
                             rst.Texto(QStringLiteral("ITEM")).trimmed(),
                             rst.Texto(QStringLiteral("PERIODICID")).trimmed(),
                             rst.Texto(QStringLiteral("TIPOSERV"))});
    return contratos;
}

} // namespace

bool DepuroServicios(const Pedido &p, const Avance &avance, int *depurados)
{
    const QString desde = p.desdeCliente.trimmed();
    // "0345" becomes "0345zzz", which keeps longer codes beginning with it inside the range; a
    // blank becomes seven z.
    const QString hasta = p.hastaCliente.trimmed().leftJustified(7, u'z', true);
    int borrados = 0;
    // The purge is written whole or not at all: on PostgreSQL its deletes need no savepoint
    // each, which would hold every other session of the server on the subtransactions' log
    // while a purge of thousands of contracts goes.
    const clsConexion::Entera entera(*ConexionGestion);
    // Declared after entera, so it is destroyed first and the whole transaction falls within
    // entera's life.
    Transaccion transaccion(*ConexionGestion);
    bool bien = transaccion.Iniciada();
    if (bien)
        RutinasSarvel::GraboAuditoria(QStringLiteral("SE"), QStringLiteral("D"),
                                      desde + QStringLiteral(" - ") + hasta, kTitulo,
                                      QStringLiteral("SERVICIO"));
    const std::vector<Contrato> contratos =
        bien ? LeoContratos(p, desde, hasta) : std::vector<Contrato>{};
    ClsServicio servicio;
    // The same connection as the transaction, so that the deletions belong to it; one object
    // serves for all the contracts.
    servicio.setConexionActiva(*ConexionGestion);
    for (const Contrato &c : contratos) {
        if (avance.CancelacionConfirmada(
                QStringLiteral("Está seguro que desea cancelar el proceso ?"), kTitulo)) {
            bien = false;
            break;
        }
        avance.Muestro(c.cliente, c.item);
        // These filters are applied here and not in the query, so contracts they leave out are
        // still held and shown, but neither deleted nor counted.
        if (!PeriodosServicio::TipoAdmitido(p.tipos, c.tipo) ||
            !PeriodosServicio::PeriodicidadAdmitida(p.periodicidad, c.periodicidad))
            continue;
        // One failed deletion ends the run and gives up those already made.
        if (!servicio.Eliminar(c.cliente, c.item)) {
            bien = false;
            break;
        }
        ++borrados;
    }
    if (bien)
        bien = transaccion.commit();
    else
        transaccion.rollback();
    if (bien)
        FRMMailWinsock::SendMail(QStringLiteral("3030109"),
                                 QStringLiteral("Desde Cliente: ") + desde +
                                     QStringLiteral("\nHasta Cliente: ") + hasta +
                                     QStringLiteral("\nHasta Fecha: ") +
                                     p.hasta.toString(QStringLiteral("dd/MM/yyyy")));
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Exclamacion, kTitulo);
    // A purge rolled back reports 0, even if some contracts had been deleted before it stopped.
    if (depurados != nullptr)
        *depurados = bien ? borrados : 0;
    return bien;
}

} // namespace DepuracionServicios
