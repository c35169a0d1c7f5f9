/*
 * Raises the line amounts of service contracts by a percentage or by a ratio of price indexes.
 * Proceso settles the index of the update month, opens the transaction, reads all the contracts
 * with their lines, then filters, computes and writes them one at a time through GraboContrato.
 * The values read at the start are both the base of the calculation and the condition of each
 * write. A contract found changed is listed and the run goes on; a failed statement or a confirmed
 * cancel undoes the whole run.
 */
#include "ActualizacionImportes.h"

#include "Auditoria.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "PeriodosServicio.h"
#include "Recordset.h"
#include "RegistroBase.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <vector>

namespace ActualizacionImportes {

namespace {

const QString kTituloSentencia = QStringLiteral("Actualización Importes");

struct Linea
{
    QString renglon;
    QString moneda;
    double importe = 0;
};

// ultimaActualizacion is an invalid date when FECULTACT is null, that is, when the contract was
// never updated; the contract date then serves as the base for the index.
struct Contrato
{
    QString cliente, item, periodicidad, tipo;
    QDate contrato, ultimaActualizacion;
    std::vector<Linea> lineas;
};

QString Nombre(const Contrato &c)
{
    return c.cliente + QLatin1Char('-') + c.item;
}

// The contracts of the range in force at the date, with their lines, read inside the run's
// transaction and held for it.
std::vector<Contrato> LeoContratos(const Pedido &p, const QString &hasta)
{
    clsConexion &cn = *ConexionGestion;
    QVariantList valores;
    QString where = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("CLIENTE"),
                                                     p.desdeCliente.trimmed(), hasta, {}, valores);
    where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
             QStringLiteral("FECVENC>=? AND FECINICIO IS NOT NULL");
    // The date goes in after the range's values because its placeholder comes last in the WHERE,
    // and they are matched by position.
    valores << p.fecha;
    std::vector<Contrato> contratos;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CLIENTE,ITEM,PERIODICID,TIPOSERV,FECCONTRAT,FECULTACT FROM "
                       "SERVICIO") +
            where + QStringLiteral(" ORDER BY CLIENTE,ITEM") + Dialecto::Bloqueando(cn.TipoDeBase),
        valores, 3, 3, cn);
    for (; !rst.Eof(); rst.MoveNext())
        contratos.push_back({rst.Texto(QStringLiteral("CLIENTE")).trimmed(),
                             rst.Texto(QStringLiteral("ITEM")).trimmed(),
                             rst.Texto(QStringLiteral("PERIODICID")).trimmed(),
                             rst.Texto(QStringLiteral("TIPOSERV")),
                             rst.Fields(QStringLiteral("FECCONTRAT")).toDate(),
                             rst.Fields(QStringLiteral("FECULTACT")).toDate(),
                             {}});
    for (Contrato &c : contratos) {
        Recordset lineas;
        RutinasBaseDatos::AbroRecordset(
            lineas,
            QStringLiteral("SELECT RENGLON,MONORIG,IMPORTE FROM SERVICIOIT WHERE CLIENTE=? AND "
                           "ITEM=? ORDER BY RENGLON") +
                Dialecto::Bloqueando(cn.TipoDeBase),
            {c.cliente, c.item}, 3, 3, cn);
        for (; !lineas.Eof(); lineas.MoveNext())
            c.lineas.push_back({lineas.Texto(QStringLiteral("RENGLON")),
                                lineas.Texto(QStringLiteral("MONORIG")).trimmed(),
                                lineas.Fields(QStringLiteral("IMPORTE")).toDouble()});
    }
    return contratos;
}

// Writes the contract's new amounts and its stamp, each only while it is as read: false,
// nothing of the contract left written, when a statement failed; `cambiado` when another
// workstation changed the contract or a line meanwhile.
bool GraboContrato(const Contrato &c, const std::vector<double> &nuevos, const QDate &fecha,
                   bool &cambiado)
{
    clsConexion &cn = *ConexionGestion;
    // A transaction within the run's own: rolling it back undoes this contract alone and keeps
    // those already updated for the outer commit.
    Transaccion contrato(cn);
    qint32 afectados = 0;
    // These match the first three placeholders in order; ComoSeLeyo is handed the same list for
    // the condition it adds at the end, so the list must be filled before that call.
    QVariantList valores{fecha, c.cliente, c.item};
    const QString sello = QStringLiteral("UPDATE SERVICIO SET FECULTACT=? WHERE CLIENTE=? AND "
                                         "ITEM=? AND ") +
                          RegistroBase::ComoSeLeyo({.nombre = QStringLiteral("FECULTACT"),
                                                    .tipo = RegistroBase::Tipo::Fecha},
                                                   c.ultimaActualizacion, valores);
    if (!contrato.Iniciada() ||
        !RutinasBaseDatos::EjecutoContando(sello, valores, cn, kTituloSentencia, afectados))
        return false;
    // Exactly one row must match. Zero means that FECULTACT no longer holds the value read or that
    // the contract is gone, and the loop over the lines is then skipped.
    cambiado = afectados != 1;
    for (std::size_t i = 0; i < c.lineas.size() && !cambiado; ++i) {
        // nuevos runs parallel to c.lineas. A line outside the chosen currency, or whose rounded
        // amount comes out the same, is not written and so not compared either.
        if (nuevos[i] == c.lineas[i].importe)
            continue;
        QVariantList linea{nuevos[i], c.cliente, c.item, c.lineas[i].renglon};
        const QString importe =
            QStringLiteral("UPDATE SERVICIOIT SET IMPORTE=? WHERE CLIENTE=? AND ITEM=? AND "
                           "RENGLON=? AND ") +
            RegistroBase::ComoSeLeyo(
                {.nombre = QStringLiteral("IMPORTE"), .tipo = RegistroBase::Tipo::Doble},
                c.lineas[i].importe, linea);
        if (!RutinasBaseDatos::EjecutoContando(importe, linea, cn, kTituloSentencia, afectados))
            return false;
        cambiado = afectados != 1;
    }
    // A changed contract is not a failure: returning true with cambiado set lets the run continue,
    // with the stamp and any line already written for this contract undone.
    if (cambiado) {
        contrato.rollback();
        return true;
    }
    return contrato.commit();
}

void Informo(const Resultado &r)
{
    QString texto =
        r.terminado ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Interrumpido");
    // Each title ends in an open bracket that is closed after the count: two contracts give "(2):
    // 0012-1, 0015-3". An empty list adds nothing.
    const auto lista = [&texto](const QStringList &servicios, const char *titulo) {
        if (!servicios.isEmpty())
            texto += QStringLiteral("\n\n") + QString::fromUtf8(titulo) +
                     QString::number(servicios.size()) + QStringLiteral("): ") +
                     servicios.join(QStringLiteral(", "));
    };
    if (r.terminado) {
        lista(r.yaActualizados, "Servicios ya actualizados a la fecha, no se actualizan (");
        lista(r.sinIndiceBase, "Servicios sin índice del mes base, no se actualizan (");
        lista(r.cambiados, "Servicios modificados por otro puesto, no se actualizan (");
    }
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, kTitulo);
}

} // namespace

std::optional<double> Indice(const QDate &mes)
{
    // For any day of March 2024 the key is "SI551202403"; the day plays no part.
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI551") +
                                                         mes.toString(QStringLiteral("yyyyMM")));
    if (fila.isEmpty())
        return std::nullopt;
    // The index is the 15 characters from position 16, counting from 0.
    return RutinasGenerales::ConviertoNumeroPunto(fila.mid(16, 15).trimmed());
}

Resultado Proceso(const Pedido &p, const Avance &avance)
{
    Resultado r;
    std::optional<double> actual;
    // Settled before the transaction opens, so a missing index returns with nothing audited, read
    // or held.
    if (p.porIndice) {
        actual = Indice(p.fecha);
        if (!actual) {
            Dialogos::MsgBox(QStringLiteral("Indice Inexistente"), Dialogos::Icono::Exclamacion,
                             kTitulo);
            r.sinIndice = true;
            return r;
        }
    }
    const QString desde = p.desdeCliente.trimmed();
    // "0012" becomes "0012zzz", so that longer codes beginning with it stay in the range; a blank
    // becomes seven z, and a longer text is cut to 7.
    const QString hasta = p.hastaCliente.trimmed().leftJustified(7, u'z', true);
    // 10 gives a factor of 1.1, and -10 gives 0.9.
    const double porcentaje = 1 + p.porcentaje / 100;

    clsConexion &cn = *ConexionGestion;
    Transaccion transaccion(cn);
    bool bien = transaccion.Iniciada();
    if (bien)
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("SE"), QStringLiteral("A"), desde + QStringLiteral(" - ") + hasta,
            QStringLiteral("Actualizacion Importes"), QStringLiteral("SERVICIO"));
    const std::vector<Contrato> contratos = bien ? LeoContratos(p, hasta) : std::vector<Contrato>{};
    for (const Contrato &c : contratos) {
        if (!bien)
            break;
        if (avance.CancelacionConfirmada(
                QStringLiteral("Está seguro que desea cancelar el proceso ?."), kTitulo)) {
            bien = false;
            break;
        }
        avance.Muestro(c.cliente, c.item);
        // Contracts that the filters leave out, and those stamped later than the update date, are
        // skipped without being listed in the result.
        if (!PeriodosServicio::TipoAdmitido(p.tipos, c.tipo) ||
            !PeriodosServicio::PeriodicidadAdmitida(p.periodicidad, c.periodicidad) ||
            (c.ultimaActualizacion.isValid() && c.ultimaActualizacion > p.fecha))
            continue;
        // Starts as a copy of the amounts read, so that lines in another currency keep theirs and
        // the positions match c.lineas.
        std::vector<double> nuevos;
        bool alguna = false;
        for (const Linea &l : c.lineas) {
            const bool elegida = p.moneda == QLatin1String("A") || l.moneda == p.moneda;
            alguna = alguna || elegida;
            nuevos.push_back(l.importe);
        }
        // Comes before the date check, so a contract with no line in the chosen currency is not
        // reported as already updated.
        if (!alguna)
            continue;
        // The same update made again the same day would raise the amounts once more.
        if (c.ultimaActualizacion == p.fecha) {
            r.yaActualizados << Nombre(c);
            continue;
        }
        double factor = porcentaje;
        if (actual) {
            // With neither a last update nor a contract date there is no base month, and the
            // contract is listed with those lacking an index.
            const QDate base = c.ultimaActualizacion.isValid() ? c.ultimaActualizacion : c.contrato;
            const std::optional<double> indiceBase = base.isValid() ? Indice(base) : std::nullopt;
            // Without the base month's index the contract keeps its amounts and its date, so
            // that the next update by index still starts from the right month.
            if (!indiceBase || *indiceBase == 0) {
                r.sinIndiceBase << Nombre(c);
                continue;
            }
            // With an index of 150 now and 120 in the base month the factor is 1.25, and a line of
            // 200 goes to 250 before rounding.
            factor = *actual / *indiceBase;
        }
        for (std::size_t i = 0; i < c.lineas.size(); ++i)
            if (p.moneda == QLatin1String("A") || c.lineas[i].moneda == p.moneda)
                nuevos[i] = RutinasGenerales::RedondeoImportes(c.lineas[i].importe * factor);
        bool cambiado = false;
        bien = GraboContrato(c, nuevos, p.fecha, cambiado);
        // cambiado is looked at first because GraboContrato also returns true for a changed
        // contract, which must not count as updated.
        if (cambiado)
            r.cambiados << Nombre(c);
        else if (bien)
            ++r.actualizados;
    }
    if (bien)
        bien = transaccion.commit();
    else
        transaccion.rollback();
    r.terminado = bien;
    // Told to whoever watches the updates only once they happened.
    if (bien)
        FRMMailWinsock::SendMail(QStringLiteral("3030105"),
                                 QStringLiteral("Desde Cliente: ") + desde +
                                     QStringLiteral("\nHasta Cliente: ") + hasta);
    Informo(r);
    return r;
}

} // namespace ActualizacionImportes
