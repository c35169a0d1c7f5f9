/*
 * Revalues the unpaid balances of customers by describing the customer ledger to the shared
 * SaldosImpagos run. ladoClientes builds that description, a Lado with the ledger's names, its
 * column lists and the callbacks that supply the customer's name and the columns a note or its
 * application needs beyond the copied ones. Proceso settles the branch, records the audit entry,
 * hands the description and the order to the run, and builds the notice from the result it gets
 * back.
 */
#include "SaldosImpagosClientes.h"

#include "Auditoria.h"
#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "RangoCodigos.h"

namespace SaldosImpagosClientes {

namespace {

using RutinasSarvel::NotaDiferencia;

// The customer's ledger: seven amounts scaled (the commission outside the total), the columns
// copied from the voucher, the issue date, and what a customer's note keeps of its own.
SaldosImpagos::Lado ladoClientes()
{
    using N = NotaDiferencia;
    SaldosImpagos::Lado l;
    l.tipo = QStringLiteral("C");
    l.libro = QStringLiteral("CTACLI");
    l.columnaParte = QStringLiteral("CLIENTE");
    l.columnaFecha = QStringLiteral("FECEMISION");
    l.componentes = {{"GRAVT1", &N::gravado},        {"NOGRAVT1", &N::noGravado},
                     {"IVAT1", &N::iva},             {"IVANOIT1", &N::noInscripto},
                     {"PERCIVA", &N::percepcionIva}, {"IMPINT", &N::impuestoInterno},
                     {"COMISION", &N::comision, false}};
    l.copiadasNota = {QStringLiteral("LETRA"),     QStringLiteral("RAZSOCIAL"),
                      QStringLiteral("CUIT"),      QStringLiteral("OPERACION"),
                      QStringLiteral("VENDEDOR"),  QStringLiteral("PEDIDO"),
                      QStringLiteral("REMITO"),    QStringLiteral("REFERENCIA")};
    l.copiadasAplicacion = {QStringLiteral("LETRA"), QStringLiteral("RAZSOCIAL"),
                            QStringLiteral("VENDEDOR"), QStringLiteral("REFERENCIA")};
    l.fechasNota = {QStringLiteral("FECEMISION"), QStringLiteral("FECVENC"),
                    QStringLiteral("FECENTREGA")};
    l.fechasAplicacion = {QStringLiteral("FECEMISION"), QStringLiteral("FECVENC")};
    SaldosImpagos::Registros<ClsCtaclicomp, ClsCtacli>(l);
    // Gives the trimmed name of the customer, or no value when the code cannot be read. A customer
    // that exists with a blank name yields an empty string instead, so the two cases stay
    // distinct.
    l.parte = [](const QString &parte) -> std::optional<QString> {
        ClsClientes cliente;
        cliente.setConexionActiva(*ConexionGestion);
        if (!cliente.Leer(parte))
            return std::nullopt;
        return cliente.Propiedad(QStringLiteral("RAZONSOC")).toString().trimmed();
    };
    l.completoNota = [](RegistroBase &nota, const ComprobanteDeCuenta &v, const Pedido &p) {
        for (const char *columna : {"INGBRT", "IMPUESTO"})
            nota.setPropiedad(QLatin1String(columna),
                              v.Propiedad(QLatin1String(columna)).toString());
        nota.setPropiedad(QStringLiteral("NROREALCLI"),
                          v.Propiedad(QStringLiteral("NROREALCLI")).toString().trimmed());
        // A note issued here is never an electronic voucher of its own.
        const QString fiscal = v.Propiedad(QStringLiteral("FISCAL")).toString();
        nota.setPropiedad(QStringLiteral("FISCAL"),
                          fiscal == QLatin1String("E") ? QStringLiteral("N") : fiscal);
        // The closing date goes in only where the voucher has a valid FECLIQCOM of its own;
        // otherwise this callback leaves the note's column alone.
        if (v.Propiedad(QStringLiteral("FECLIQCOM")).toDate().isValid())
            nota.setPropiedad(QStringLiteral("FECLIQCOM"), p.fechaCierre);
    };
    l.completoAplicacion = [](RegistroBase &aplicacion, const ComprobanteDeCuenta &v) {
        aplicacion.setPropiedad(QStringLiteral("NROREALCLI"),
                                v.Propiedad(QStringLiteral("NROREALCLI")).toString().trimmed());
    };
    return l;
}

} // namespace

Campo Controlo(const Pedido &p)
{
    return SaldosImpagos::Controlo(p, true);
}

bool Proceso(const Pedido &pedido, const Avance &avance)
{
    // A copy, because the order arrives const and its branch may be replaced before the run.
    Pedido p = pedido;
    // The branch asked for survives only when VariosPre is "S" after trimming; any other value,
    // blank included, sends the notes to "8888".
    if (DatosGenerales.VariosPre.trimmed() != QLatin1String("S"))
        p.sucursal = QStringLiteral("8888");
    // The resolved upper code serves the audit and notice texts. The run itself receives p with
    // the range as it was asked for.
    const QString hasta = RangoCodigos::Hasta(QStringLiteral("C"), p.hasta.trimmed());
    const QString fecha = FormatoFecha::Texto(p.fechaCierre);
    const QString rango = QStringLiteral("Desde Cliente: ") + p.desde.trimmed() +
                          QStringLiteral("\r\nHasta Cliente: ") + hasta +
                          QStringLiteral("\r\nFecha de Cierre: ") + fecha;
    // Written before the run starts, so the entry is there even when the run is interrupted
    // halfway.
    RutinasSarvel::GraboAuditoria(QStringLiteral("CC"), QStringLiteral("A"),
                                  p.desde.trimmed() + QStringLiteral(" - ") + hasta +
                                      QStringLiteral(" - ") + fecha,
                                  QStringLiteral("NC/ND Saldos Impagos"), QStringLiteral("CTACLI"));
    const SaldosImpagos::Resultado r = SaldosImpagos::Proceso(ladoClientes(), p, {}, avance);
    // Told once the run has ended, with how it ended and how many notes it issued.
    FRMMailWinsock::SendMail(QStringLiteral("3040301"),
                             rango + QStringLiteral("\r\n") +
                                 (r.bien ? QStringLiteral("Proceso Terminado")
                                         : QStringLiteral("Proceso Interrumpido")) +
                                 QStringLiteral("\r\nNotas emitidas: %1").arg(r.notas));
    // Closing gets the same result the notice was built from, interrupted runs included. The
    // return value follows r.bien alone, whatever the count in r.notas.
    SaldosImpagos::Fin(r);
    return r.bien;
}

} // namespace SaldosImpagosClientes
