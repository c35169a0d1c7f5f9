/*
 * Loads the open vouchers of a customer range into memory, then settles them one at a time. For
 * each one, Proceso reports to the window, offers the cancel and calls EmitoNota, which reads the
 * balances again under lock, compares them with the copy taken at selection and writes the note,
 * its application and its rate lines before the commit. An omitted note lets the run go on and a
 * failed one ends it. Proceso does not call Controlo, so the caller has to run the checks first.
 */
#include "AjustesSaldos.h"

#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace AjustesSaldos {

namespace {

// A head as it stood when selected. The balances are kept rounded because EmitoNota compares them
// exactly with the ones it reads later.
struct CabezaAbierta
{
    QString cliente, cabeza, codigo, moneda, letra;
    double saldoML = 0, saldoME = 0;
};

void avisoAjuste(const QString &texto)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Exclamacion, kTitulo);
}

bool ConfirmoCancelacionAjustes()
{
    // No is handed over as the default answer, and only an explicit Si stops the run.
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?"),
                            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The open heads of the range within both tolerances, in key order.
std::vector<CabezaAbierta> LeoCabezasAbiertas(const Pedido &p)
{
    QVariantList valores;
    // The upper bound is filled with z to seven characters so that a short one takes in the codes
    // that begin with it: "12" becomes "12zzzzz", and an empty one becomes "zzzzzzz".
    QString where = RutinasBaseDatos::ArmoRangoWhere(
        QStringLiteral("CLIENTE"), p.clienteDesde.trimmed(),
        p.clienteHasta.trimmed().leftJustified(7, QLatin1Char('z')), QString(), valores);
    where += (where.trimmed().isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
             QStringLiteral("APLICADO='000000000000' AND (SALDOML<>0 OR SALDOME<>0) AND "
                            "ABS(SALDOML)<=? AND ABS(SALDOME)<=?");
    // The tolerances go in after the values of the range because their placeholders come later in
    // the WHERE. Both must hold: with 5 and 0, a head of 3.20 and 0 is taken, but one of 3.20 and
    // 0.01 is not.
    valores << p.toleranciaML << p.toleranciaME;
    Recordset rst;
    std::vector<CabezaAbierta> cabezas;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT CLIENTE,CABEZA,CODCABEZA,MONEDAORIG,LETRA,SALDOML,SALDOME FROM "
                       "CTACLI") +
            where + QStringLiteral(" ORDER BY CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
        valores, 3, 3, *ConexionGestion);
    // The rows are copied out in full before a note is written, so the run does not read from a
    // table it is changing. CABEZA, CODCABEZA and LETRA stay untrimmed, as the later lookups and
    // keys use them.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        cabezas.push_back(
            {rst.Texto(QStringLiteral("CLIENTE")).trimmed(), rst.Texto(QStringLiteral("CABEZA")),
             rst.Texto(QStringLiteral("CODCABEZA")),
             rst.Texto(QStringLiteral("MONEDAORIG")).trimmed(), rst.Texto(QStringLiteral("LETRA")),
             RutinasGenerales::RedondeoImportes(rst.Fields(QStringLiteral("SALDOML")).toDouble()),
             RutinasGenerales::RedondeoDosDecimales(
                 rst.Fields(QStringLiteral("SALDOME")).toDouble())});
    return cabezas;
}

// The head's balances now, read under its lock; false when it is no longer there.
bool SaldosBloqueados(const CabezaAbierta &c, double &ml, double &me)
{
    // Reads through ConexionGestion, the connection on which EmitoNota has already begun its
    // transaction.
    ClsCtacli libro;
    libro.setConexionActiva(*ConexionGestion);
    if (!libro.SaldosBloqueados(c.cliente, c.cabeza, c.codigo, ml, me))
        return false;
    // The same rounding as at selection, or an untouched balance could differ in its last digits
    // and be skipped as changed.
    ml = RutinasGenerales::RedondeoImportes(ml);
    me = RutinasGenerales::RedondeoDosDecimales(me);
    return true;
}

enum class Nota { Emitida, Omitida, Fallida };

// The note of one head, in a transaction of its own.
Nota EmitoNota(const Pedido &p, const CabezaAbierta &c)
{
    // The commit is the last step, so an earlier return leaves the transaction uncommitted.
    Transaccion transaccion(*ConexionGestion);
    if (!transaccion.Iniciada())
        return Nota::Fallida;
    // Settled or changed meanwhile (another run, a receipt): left as it is now.
    double sml = 0, sme = 0;
    // Comparing doubles exactly works here because both sides went through the same rounding.
    if (!SaldosBloqueados(c, sml, sme) || sml != c.saldoML || sme != c.saldoME)
        return Nota::Omitida;
    ClsCtaclicomp v;
    v.setConexionActiva(*ConexionGestion);
    if (!v.Leer(c.cliente, c.cabeza, c.codigo))
        return Nota::Omitida;
    // The voucher's own rate lines are the pattern for the note's. Their amounts are cleared, and
    // the rate numbers are still needed below to choose a line.
    ArregloLineas tasasML = RutinasDorsel::TablaTasasVacia();
    ArregloLineas tasasME = RutinasDorsel::TablaTasasVacia();
    RutinasDorsel::LeoTasasComprobante(QStringLiteral("C"), c.cliente, c.cabeza, c.codigo, tasasML,
                                       tasasME);
    RutinasDorsel::LimpioImportesTasas(tasasML, tasasME);

    // The sign is taken from the balance in the voucher's own currency, or from the other one when
    // that is 0. A voucher in E with sme 0 and sml 0.35 gives 0.35, hence a credit note. Both
    // cannot be 0, since Proceso skips such heads.
    double h = c.moneda == QLatin1String("E") ? sme : sml;
    if (h == 0)
        h = c.moneda == QLatin1String("E") ? sml : sme;
    const QString codigo = h > 0 ? p.codigoNC : p.codigoND;
    const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    if (fila.isEmpty())
        return Nota::Omitida;
    // The row is read by fixed positions. A sign other than "-" counts as +1, also when the row is
    // too short to hold one.
    const QString tipo = fila.mid(15, 2);
    int casilla = fila.mid(18, 1).toInt();
    const int signo = fila.mid(59, 1) == QLatin1String("-") ? -1 : 1;
    // The letter is the voucher's, so the note is numbered by type, branch and that letter.
    QString clave = QStringLiteral("SI091") + tipo + p.sucursal + v.Letra();
    const QString numero = RutinasDorsel::ProximoNumeroLibre(
        QStringLiteral("C"), clave, casilla, c.cliente, p.sucursal, codigo, QString(), QString(),
        v.Letra(), tipo, kTitulo);
    // Without a number the run ends, whereas a code missing from the table above only skips this
    // head.
    if (numero.isEmpty())
        return Nota::Fallida;
    const QString interno = p.sucursal + numero;
    // The rate implied by the two balances: 350.00 over 0.35 gives 1000. It is 0 when there is no
    // foreign balance to divide by, and never negative even if the balances have opposite signs.
    const double cotizacion =
        sme == 0 ? 0 : RutinasGenerales::RedondeoDecimales(std::abs(sml / sme), 4);
    const QDate hoy = QDate::currentDate();

    ClsCtaclicomp nota;
    nota.setConexionActiva(*ConexionGestion);
    for (const char *columna :
         {"CLIENTE", "LETRA", "RAZSOCIAL", "CUIT", "OPERACION", "VENDEDOR", "PEDIDO", "REMITO",
          "INGBRT", "IMPUESTO", "NROREALCLI", "REFERENCIA", "CONDCOMPRA", "MONEDAIMP", "MONEDAORIG",
          "SIGNOSALDO"})
        nota.setPropiedad(QLatin1String(columna), v.Propiedad(QLatin1String(columna)));
    nota.setNROINTERNO(interno);
    nota.setNroReal(interno);
    nota.setCODIGO(codigo);
    nota.setFECEMISION(hoy);
    nota.setFECVENC(hoy);
    nota.setFECENTREGA(hoy);
    nota.setFISCAL(QStringLiteral("N"));
    nota.setSigno(signo);
    // Total times sign comes to minus the balance whichever sign the code has. A balance of 3.50
    // with sign -1 gives a total of 3.50, which counts as -3.50.
    nota.setTOTALML(-sml * signo);
    nota.setTOTALME(-sme * signo);
    nota.setNOGRAVT1ML(nota.TOTALML());
    nota.setNOGRAVT1ME(nota.TOTALME());
    nota.setCotizacion(cotizacion);

    // The application row ties the two together: CABEZA and CODCABEZA name the voucher, APLICADO
    // and CODAPLICAD the note.
    ClsCtacli aplicacion;
    aplicacion.setConexionActiva(*ConexionGestion);
    aplicacion.setCLIENTE(v.CLIENTE());
    aplicacion.setCabeza(c.cabeza);
    aplicacion.setCODCABEZA(c.codigo);
    aplicacion.setAPLICADO(interno);
    aplicacion.setNroReal(interno);
    aplicacion.setCODAPLICAD(codigo);
    aplicacion.setNROREALCLI(v.NROREALCLI());
    aplicacion.setLetra(v.Letra());
    aplicacion.setRAZSOCIAL(v.RAZSOCIAL());
    aplicacion.setVendedor(v.Vendedor());
    aplicacion.setREFERENCIA(v.REFERENCIA());
    aplicacion.setFECEMISION(hoy);
    aplicacion.setFECVENC(hoy);
    aplicacion.setMONEDAORIG(nota.MONEDAORIG());
    aplicacion.setTOTALML(nota.TOTALML());
    aplicacion.setTOTALME(nota.TOTALME());
    aplicacion.setCONDCOMPRA(nota.CONDCOMPRA());
    aplicacion.setSIGNOSALDO(nota.SIGNOSALDO());
    aplicacion.setSigno(signo);
    aplicacion.setCotizacion(cotizacion);

    // The whole note is untaxed, at the voucher's lowest rate.
    int menor = -1;
    // Empty lines are passed over, and of equal rates the first stays. Rates 2, 1, 1 choose the
    // second line.
    for (int f = 0; f < tasasML.Filas(); ++f)
        if (!tasasML.Vacia(f) &&
            (menor < 0 || tasasML(f, RutinasDorsel::kTasaNumero).trimmed().toInt() <
                              tasasML(menor, RutinasDorsel::kTasaNumero).trimmed().toInt()))
            menor = f;
    // A voucher without rate lines leaves menor at -1 and the tables as they are.
    if (menor >= 0) {
        tasasML(menor, RutinasDorsel::kTasaNoGravado) =
            RutinasGenerales::TextoNumero(nota.TOTALML());
        tasasME(menor, RutinasDorsel::kTasaNoGravado) =
            RutinasGenerales::TextoNumero(nota.TOTALME());
    }
    // The chain stops at the first step that fails, so the commit is reached only when all three
    // writes succeeded.
    const bool bien =
        nota.Grabar(QStringLiteral("I")) && aplicacion.Grabar(QStringLiteral("I")) &&
        RutinasDorsel::GraboTasasComprobante(QStringLiteral("C"), v.CLIENTE(), interno, codigo,
                                             tasasML, tasasME, QString()) &&
        transaccion.commit();
    return bien ? Nota::Emitida : Nota::Fallida;
}

} // namespace

Campo Controlo(const Pedido &p)
{
    // Two zero tolerances could select nothing, since a head needs a nonzero balance in at least
    // one currency. A single zero is allowed.
    if (p.toleranciaML == 0 && p.toleranciaME == 0) {
        avisoAjuste(QStringLiteral("Ambos Importes no pueden ser Cero"));
        return Campo::DifML;
    }
    if (p.toleranciaML < 0) {
        avisoAjuste(QStringLiteral("El Hasta Saldo en Moneda Local no puede ser negativo"));
        return Campo::DifML;
    }
    if (p.toleranciaME < 0) {
        avisoAjuste(QStringLiteral("El Hasta Saldo en Moneda Extranjera no puede ser negativo"));
        return Campo::DifME;
    }
    if (p.codigoNC.trimmed().isEmpty()) {
        avisoAjuste(QStringLiteral("Codigo de Nota de Credito Inexistente"));
        return Campo::CodigoNC;
    }
    if (p.codigoND.trimmed().isEmpty()) {
        avisoAjuste(QStringLiteral("Codigo de Nota de Debito Inexistente"));
        return Campo::CodigoND;
    }
    if (p.sucursal.trimmed().isEmpty())
        return Campo::Sucursal;
    return Campo::Ninguno;
}

bool Proceso(const Pedido &pedido, const Avance &avance)
{
    bool bien = true;
    for (const CabezaAbierta &c : LeoCabezasAbiertas(pedido)) {
        // A cancel is looked at only between vouchers, so it cannot cut a note in half. If the
        // user does not confirm it, the run goes on with this same voucher.
        if (avance.cancelacionPedida && avance.cancelacionPedida() &&
            ConfirmoCancelacionAjustes()) {
            bien = false;
            break;
        }
        if (avance.comprobante)
            avance.comprobante(c.cliente, c.letra + QLatin1Char(' ') +
                                              RutinasDorsel::FormateoNumeroComprobante(
                                                  c.cabeza, DatosGenerales.PAIS));
        // A tiny remainder passes the query's test for nonzero but can round to 0: a SALDOME of
        // 0.004 becomes 0.00. There is then nothing to settle.
        if (c.saldoML == 0 && c.saldoME == 0)
            continue;
        if (EmitoNota(pedido, c) == Nota::Fallida) {
            bien = false;
            break;
        }
    }
    Dialogos::MsgBox(bien ? QStringLiteral("Proceso Terminado")
                          : QStringLiteral("Proceso Interrumpido"),
                     Dialogos::Icono::Exclamacion, kTitulo);
    return bien;
}

} // namespace AjustesSaldos
