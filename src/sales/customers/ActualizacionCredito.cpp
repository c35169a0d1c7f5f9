#include "ActualizacionCredito.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDate>

#include <cmath>

namespace ActualizacionCredito {

namespace {

// An amount as a whole number of ten-thousandths, as the fixed-point currency adds them.
qint64 DiezMilesimos(double valor)
{
    return qint64(std::llround(valor * 10000.0));
}

// Asks whether a cancel requested stands: true ends the run.
bool ConfirmoCancelacion()
{
    return Dialogos::MsgBox(QStringLiteral("Si cancela el proceso todas las actualizaciones se "
                                           "descartarán.\n\nEstá seguro que desea cancelar el "
                                           "proceso ?."),
                            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

} // namespace

double NuevoImporte(double actual, const QString &tipo, double valor)
{
    double nuevo = valor;
    if (tipo == QLatin1String("P"))
        nuevo = actual * (1 + valor / 100);
    else if (tipo == QLatin1String("I"))
        nuevo = double(DiezMilesimos(actual) + DiezMilesimos(valor)) / 10000.0;
    return RutinasGenerales::RedondeoImportes(nuevo);
}

bool Proceso(const Pedido &pedido, const Avance &avance)
{
    const QString desde = pedido.clienteDesde.trimmed();
    const QString hasta = RangoCodigos::Hasta(QStringLiteral("C"), pedido.clienteHasta);
    FRMMailWinsock::SendMail(QStringLiteral("3020105"), QStringLiteral("Desde Cliente: ") + desde +
                                                            QStringLiteral("\nHasta Cliente: ") +
                                                            hasta);

    QVariantList cotas;
    QString condicion =
        RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("NUMERO"), desde, hasta, {}, cotas);
    condicion += RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("AGRUPA"), pedido.grupoDesde.trimmed(),
        pedido.grupoHasta.trimmed().leftJustified(7, QLatin1Char('z'), true), condicion, cotas);
    condicion += condicion.isEmpty() ? QStringLiteral(" WHERE FECINHAB IS NULL")
                                     : QStringLiteral(" AND FECINHAB IS NULL");
    // The limits are read inside the run's transaction and held by it: a limit another
    // workstation changes meanwhile is either read as changed or waits for the run's end, never
    // overwritten with an amount computed from what it was. It is written whole or not at all: on
    // PostgreSQL its updates need no savepoint each, which would hold every other session of the
    // server on the subtransactions' log while a long run goes.
    const clsConexion::Entera entera(*ConexionGestion);
    Transaccion transaccion(*ConexionGestion);
    Recordset rst;
    if (transaccion.Iniciada())
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT NUMERO,RAZONSOC,IMPCREDITO FROM CLIENTES") + condicion +
                QStringLiteral(" ORDER BY NUMERO") +
                Dialecto::Bloqueando(ConexionGestion->TipoDeBase),
            cotas, 3, 3, *ConexionGestion);
    bool bien = transaccion.Iniciada();
    if (bien)
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("CL"), QStringLiteral("A"), desde + QStringLiteral(" - ") + hasta,
            QStringLiteral("Actualizacion de Credito"), QStringLiteral("CLIENTES"));
    const QDate hoy = QDate::currentDate();
    for (; bien && rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        if (avance.cancelacionPedida && avance.cancelacionPedida() && ConfirmoCancelacion()) {
            bien = false;
            break;
        }
        const QString codigo = rst.Texto(QStringLiteral("NUMERO")).trimmed();
        if (avance.cliente)
            avance.cliente(codigo, rst.Texto(QStringLiteral("RAZONSOC")).trimmed());
        const double nuevo = NuevoImporte(rst.Fields(QStringLiteral("IMPCREDITO")).toDouble(),
                                          pedido.tipo, pedido.valor);
        bien = RutinasBaseDatos::EjecutoUnRegistro(
            QStringLiteral("UPDATE CLIENTES SET IMPCREDITO = ?, FECCREDITO = ? WHERE NUMERO = ?"),
            {nuevo, hoy, RutinasBaseDatos::ValorTexto(codigo)}, *ConexionGestion,
            QStringLiteral("Importe Credito"));
    }
    if (bien)
        bien = transaccion.commit();
    else
        transaccion.rollback();
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Informacion, kTitulo);
    return bien;
}

} // namespace ActualizacionCredito
