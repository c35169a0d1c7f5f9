/*
 * Reads, validates, saves, renumbers and deletes funds accounts for a window that keeps its fields
 * in a plain structure. Saving checks for duplicates, reads the current row when there is one,
 * merges the user's changes into it, writes, and then records the audit. Deleting checks balance
 * and movements, asks the user, and repeats the movement check inside a transaction. Lookups of
 * accounting accounts go to the accounting or the management database depending on the company's
 * mode. Outcomes come back as enumerated results that the caller must act on.
 */
#include "CuentasFondos.h"

#include "Auditoria.h"
#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrabacionRegistro.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasPemrinFondos.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace CuentasFondos {

namespace {

const QString kTituloCuentas = QStringLiteral("Cuentas");

QString sn(bool marcado)
{
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

// Tests existence alone: the recordset is local and closes with the call, so no column can be read
// afterwards.
bool hayFila(clsConexion &cn, const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                           cn.UbicacionCursor, cn) != 0;
}

} // namespace

Datos DatosDe(const ClsPlanctas &c)
{
    Datos d;
    d.numero = c.NroCuenta().trimmed();
    d.nombre = c.NOMCUENTA().trimmed();
    d.ctaContable = c.CTCONTABLE().trimmed();
    d.equivalencia = c.EQUIVALENC().trimmed();
    d.modeloCheque = c.MODELOCHEQ().trimmed();
    d.centroCosto = c.CHKCCosto().trimmed();
    d.areaNegocio = c.CHKANegoc().trimmed();
    d.datanet = c.DATANET().trimmed();
    // Currency and type are taken as stored, without the trimming given to the texts above.
    d.moneda = c.CODMONEDA();
    d.tipo = c.TIPOCUENTA();
    // A box is ticked for exactly "S"; a blank or any other value reads as unticked, and
    // PongoDatos would write it back as "N".
    d.imputable = c.IMPUTABLE() == QLatin1String("S");
    d.generaCentro = c.GENCCOSTO() == QLatin1String("S");
    d.generaArea = c.GENANEGOC() == QLatin1String("S");
    d.efe = c.CTAEFE() == QLatin1String("S");
    return d;
}

// Also used by Grabar to fill blank records, for a new account and for the two sides of the
// comparison in a modification.
void PongoDatos(ClsPlanctas &c, const Datos &d)
{
    c.setNroCuenta(d.numero);
    c.setNOMCUENTA(d.nombre);
    c.setCTCONTABLE(d.ctaContable);
    c.setEQUIVALENC(d.equivalencia);
    c.setMODELOCHEQ(d.modeloCheque);
    c.setFILLER({});
    c.setIMPUTABLE(sn(d.imputable));
    c.setGENCCOSTO(sn(d.generaCentro));
    c.setGENANEGOC(sn(d.generaArea));
    c.setCTAEFE(sn(d.efe));
    c.setCHKCCosto(d.centroCosto);
    c.setCHKANegoc(d.areaNegocio);
    c.setDATANET(d.datanet);
    c.setCODMONEDA(d.moneda);
    c.setTIPOCUENTA(d.tipo);
}

Saldos SaldosDe(const QString &cuenta, const QString &tipo)
{
    Saldos s;
    // The far end date takes in every line posted up to the end of 3099. For type "Y" the
    // calculation is skipped and both balances keep their initial zero.
    if (tipo.trimmed() != QLatin1String("Y"))
        RutinasPemrin::CalculoSaldoCuentaFondos(QDate(3099, 12, 31), cuenta, s.local, s.extranjero,
                                                tipo);
    return s;
}

bool CuentaContableValida(const QString &cuenta)
{
    const QString &modo = DatosGenerales.ImpProv;
    if (modo == QLatin1String("N"))
        return true;
    // The accounting table is used only in mode "C" with its connection open; every other case
    // that gets here falls to the coded table.
    const bool enContabilidad =
        modo == QLatin1String("C") && ConexionContabilidad && ConexionContabilidad->State() == 1;
    // The coded table is matched on the whole key, with no completion of partial codes: account
    // "1101" must exist as "SI4311101".
    const bool existe =
        enContabilidad
            ? hayFila(
                  *ConexionContabilidad,
                  QStringLiteral("SELECT * FROM CUENTAS WHERE NROCUENTA = ? AND IMPUTABLEO = 'S'"),
                  {RutinasBaseDatos::ValorTexto(cuenta)})
            : hayFila(*ConexionGestion,
                      QStringLiteral("SELECT * FROM TABLAS WHERE CLAVE = ? ORDER BY CLAVE"),
                      QVariantList{QString(QStringLiteral("SI431") + cuenta.trimmed())});
    if (!existe)
        Dialogos::MsgBox(QStringLiteral("La Cuenta Contable no existe."),
                         Dialogos::Icono::Informacion, kTituloCuentas);
    return existe;
}

bool EquivalenciaTomada(const QString &equivalencia, const QString &numero)
{
    if (equivalencia.trimmed().isEmpty())
        return false;
    // The account's own number is left out of the search. Otherwise saving an account without
    // changing its equivalence would find its own row and be refused.
    const bool tomada =
        hayFila(*ConexionGestion,
                QStringLiteral("SELECT NROCUENTA FROM PLANCTAS WHERE EQUIVALENC = ? AND "
                               "NROCUENTA <> ?"),
                {RutinasBaseDatos::ValorTexto(equivalencia), numero.trimmed()});
    if (tomada)
        Dialogos::MsgBox(QStringLiteral("Equivalencia Ya Existe"), Dialogos::Icono::Informacion,
                         kTituloCuentas);
    return tomada;
}

// `anterior` names the row to read for a modification or a renumbering, and `mostrados` matters
// for a modification alone. A renumbering ignores every field of `datos` except the number.
Resultado Grabar(Modo modo, const Datos &datos, const QString &anterior, const Datos &mostrados)
{
    const QString numero = datos.numero.trimmed();
    // Comes before the existence check, which would otherwise find the account itself and report
    // its number as already used.
    if (modo == Modo::Renumeracion && numero == anterior.trimmed())
        return Resultado::SinCambios;
    ClsPlanctas cuenta;
    cuenta.setConexionActiva(*ConexionGestion);
    if (modo != Modo::Modificacion && cuenta.Existe(numero, true))
        return Resultado::NumeroExistente;
    // The field's own check runs only when it is left; another workstation, or a copy that
    // kept the field untouched, may have taken the equivalence since.
    if (modo != Modo::Renumeracion && EquivalenciaTomada(datos.equivalencia, numero))
        return Resultado::EquivalenciaUsada;
    // Created before the row is read, so that the read, the merge and the write all fall between
    // its start and Termino.
    GrabacionRegistro grabacion(*ConexionGestion, QStringLiteral("la Cuenta ") + numero,
                                kTituloCuentas);
    if (modo != Modo::Nuevo && !cuenta.Leer(anterior, true))
        return Resultado::Fallo;
    if (modo == Modo::Nuevo) {
        PongoDatos(cuenta, datos);
    } else if (modo == Modo::Modificacion) {
        // The account as it was shown and as the user left it (the columns the window does
        // not hold alike in both), carried over the row as it is now.
        ClsPlanctas mostrada;
        ClsPlanctas tipeada;
        PongoDatos(mostrada, mostrados);
        PongoDatos(tipeada, datos);
        // A three-way merge: `cuenta` is the row now, `mostrada` the starting point and `tipeada`
        // the user's version. If the user changed the name while another workstation changed the
        // currency, the new name is applied and the other's currency stays. If both changed the
        // name, the merge is refused.
        if (!cuenta.TomoCambios(mostrada, tipeada)) {
            GrabacionRegistro::AvisoCambioAjeno(*ConexionGestion, kTituloCuentas,
                                                QStringLiteral("PLANCTAS ") + anterior);
            // Termino(false) closes the attempt without a write, and its answer tells whether the
            // user wants the account read again.
            return grabacion.Termino(false).releer() ? Resultado::Releer : Resultado::CambioAjeno;
        }
    }
    // Taken before the write and kept for the audit row of an insert or a modification; a
    // renumbering records both numbers instead.
    const QString diferencias = cuenta.Diferencias();
    // If the start failed nothing is written, but Termino is still called with false, so this case
    // leaves through the same exit as a failed write.
    bool bien = grabacion.Iniciada();
    if (bien) {
        if (modo == Modo::Nuevo)
            bien = cuenta.Grabar(QStringLiteral("I"));
        else if (modo == Modo::Modificacion)
            bien = cuenta.Grabar(QStringLiteral("U"));
        else
            bien = cuenta.Renumerar(anterior.trimmed(), numero);
    }
    // The request to read again is tested first, because it is the narrower form of a change by
    // another workstation and would be hidden if that were tested before it.
    if (const auto r = grabacion.Termino(bien); !r)
        return r.releer()          ? Resultado::Releer
               : r.porOtroPuesto() ? Resultado::CambioAjeno
                                   : Resultado::Fallo;
    // Audit and mail come after Termino has succeeded, so a refused write leaves neither.
    if (modo == Modo::Renumeracion) {
        // The audit key joins the old number, brought to 12 places, and the new one, so a single
        // row tells both.
        RutinasSarvel::GraboAuditoria(QStringLiteral("CF"), QStringLiteral("U"),
                                      RutinasPemrin::CompletoEspacios(anterior.trimmed(), 12) +
                                          numero,
                                      {}, QStringLiteral("PLANCTAS"));
        FRMMailWinsock::SendMail(QStringLiteral("6010101"),
                                 QStringLiteral("Nro.Anterior: ") + anterior.trimmed() +
                                     QStringLiteral(" Nro.Actual: ") + numero);
    } else {
        RutinasSarvel::GraboAuditoria(
            QStringLiteral("CF"), modo == Modo::Nuevo ? QStringLiteral("N") : QStringLiteral("M"),
            numero, diferencias, QStringLiteral("PLANCTAS"));
    }
    return Resultado::Grabada;
}

// The checks go from balance to movements to the user's answer, and the first obstacle ends the
// deletion with its own result.
Eliminacion Eliminar(const QString &numero)
{
    ClsPlanctas cuenta;
    cuenta.setConexionActiva(*ConexionGestion);
    if (!cuenta.Leer(numero, true))
        return Eliminacion::Inexistente;
    // Uses the number and type from the row just read, not the argument, so the balance is that of
    // the stored account.
    const Saldos s = SaldosDe(cuenta.NroCuenta(), cuenta.TIPOCUENTA());
    // A balance in either currency is enough to stop the deletion, so an account that is at zero
    // in local currency may still be refused for its foreign one.
    if (s.local != 0 || s.extranjero != 0) {
        Dialogos::MsgBox(QStringLiteral("Cuenta con Saldo. No puede ser eliminada."),
                         Dialogos::Icono::Exclamacion, kTituloCuentas);
        return Eliminacion::ConSaldo;
    }
    if (!cuenta.VerificarEliminacion({}, true))
        return Eliminacion::ConMovimientos;
    // Asked before the transaction starts, so that no table is held while the box waits for an
    // answer. The default is No, and anything but an explicit yes leaves the account alone.
    if (Dialogos::MsgBox(QStringLiteral("Desea eliminar la cuenta\n") + cuenta.NroCuenta() +
                             QLatin1Char('?'),
                         Dialogos::Icono::Pregunta, kTituloCuentas, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return Eliminacion::NoConfirmada;
    // Checked again once the lines are held, so that no other workstation posts a line to the
    // account between the check and the deletion.
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada() ||
        !RutinasBaseDatos::SostengoTablas(*ConexionGestion, {QStringLiteral("MOVFDOSI")},
                                          kTituloCuentas))
        return Eliminacion::Fallo;
    // A return from here on without commit() abandons the transaction, and the account stays.
    if (!cuenta.VerificarEliminacion({}, true))
        return Eliminacion::ConMovimientos;
    // The order matters: commit() is reached only when the deletion succeeded, and the audit below
    // only when the commit did.
    if (!cuenta.Eliminar() || !transaccion.commit())
        return Eliminacion::Fallo;
    RutinasSarvel::GraboAuditoria(QStringLiteral("CF"), QStringLiteral("E"), cuenta.NroCuenta(), {},
                                  QStringLiteral("PLANCTAS"));
    return Eliminacion::Eliminada;
}

} // namespace CuentasFondos
