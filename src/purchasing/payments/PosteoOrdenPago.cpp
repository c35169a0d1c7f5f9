/*
 * Posts an accepted payment order: the supplier's account, the withholdings, the funds movement
 * and, for a conversion, the removal of the transitory order. Posteo asks its questions first and
 * then hands PosteoDocumento a list of writers whose order matters: lock the heads, check again
 * under the locks, and only then write. Each writer returns false to stop the posting and leaves
 * its reason in a variable shown after the locks are released. Both the checks before posting and
 * the ones under the locks go through the same helpers. An occasional order touches no supplier
 * account, so most steps let it pass.
 */
#include "PosteoOrdenPago.h"

#include "Auditoria.h"
#include "ClsCuentaCorriente.h"
#include "ClsMovfdosc.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "ConsultasRetenciones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EstadoOrdenPago.h"
#include "FondosOrdenPago.h"
#include "NumerosYParametros.h"
#include "PosteoDocumento.h"
#include "RegistroRetenciones.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselImputaciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelDiferenciaCambio.h"
#include "RutinasSarvelTiposComprobante.h"

#include <algorithm>
#include <cmath>

using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

namespace PosteoOrdenPago {

namespace {

// Marks a row that is applied to no other. In a voucher row's head column it means an amount on
// account; as APLICADO it picks out a head row of the account.
const QString kSinAplicarOP = QStringLiteral("000000000000");

// The voucher rows in use: up to the first row whose code is blank.
int filasOrdenPago(const EstadoOrdenPago &e)
{
    int n = 0;
    while (n < e.Comprobantes.Filas() && !e.Comprobantes.Vacia(n))
        ++n;
    return n;
}

// The cells of a voucher row used here are 0 for the code, 2 for the number of the head, 3 for the
// currency and 4 for the amount.
double importeFilaOP(const EstadoOrdenPago &e, int fila)
{
    return RutinasGenerales::ConviertoNumero(e.Comprobantes(fila, 4));
}

int signoOrdenPago(const EstadoOrdenPago &e)
{
    // Only "-" is negative; a blank sign counts as positive.
    return e.SignoComprobante.trimmed() == u"-" ? -1 : 1;
}

void informoOP(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
}

// The XFILLER the installations GUXO and WELO keep: the film code.
QString xfillerOP(const OrdenAceptada &o, const EstadoOrdenPago &e)
{
    return e.Instalaciones.testAnyFlags(InstalacionOrdenPago::Guxo | InstalacionOrdenPago::Welo)
               ? o.partida.trimmed().toUpper()
               : QString();
}

// "E" when every voucher row that carries an amount is in foreign currency.
QString monedaOrigenOP(const EstadoOrdenPago &e)
{
    bool alguna = false;
    for (int i = 0, n = filasOrdenPago(e); i < n; ++i) {
        // Rows without an amount have no say: 100 in "E" beside a blank row in "L" gives "E",
        // while 100 in "E" and 5 in "L" give "L". With no amounts at all the answer is "L".
        if (importeFilaOP(e, i) == 0)
            continue;
        alguna = true;
        if (e.Comprobantes(i, 3).trimmed() != u"E")
            return QStringLiteral("L");
    }
    return alguna ? QStringLiteral("E") : QStringLiteral("L");
}

// The paid voucher's head: its balances (locked when the caller holds the heads' locks).
// False when the head is not there.
bool saldoOP(const QString &proveedor, const EstadoOrdenPago &e, int fila, double &saldoML,
             double &saldoME)
{
    ClsCtapro cabeza;
    cabeza.setConexionActiva(Gestion());
    const QString codigo = e.Comprobantes(fila, 0).trimmed();
    // Cleared before the read, so a head that is not there leaves both balances at zero.
    saldoML = saldoME = 0;
    // A head row carries its own code twice, as head and as applied, with no application between;
    // an application row would not match this key.
    if (!cabeza.Leer(proveedor, e.Comprobantes(fila, 2).trimmed(), codigo, kSinAplicarOP, codigo))
        return false;
    saldoML = cabeza.SALDOML();
    saldoME = cabeza.SALDOME();
    return true;
}

bool conSaldoCargado(const EstadoOrdenPago &e, int fila)
{
    // The text is tested and not its value: a loaded balance of "0" is still a balance to compare,
    // a blank one is not.
    return !e.DatosComprobantes(fila, EstadoOrdenPago::kDatoSaldoML).trimmed().isEmpty();
}

// Whether the voucher's head is gone, or its balances now differ from those its row was loaded
// with: another workstation paid it, or changed it, meanwhile. What the order pays may be more
// than the balance. A row that kept no balances (an order saved by an older version) has
// nothing to compare: the posting holds it to a balance left.
bool pagadoPorOtro(const QString &proveedor, const EstadoOrdenPago &e, int fila)
{
    // An amount on account has no head to compare, and neither does a row loaded without balances.
    if (e.Comprobantes(fila, 2).trimmed() == kSinAplicarOP || !conSaldoCargado(e, fila))
        return false;
    double saldoML = 0, saldoME = 0;
    if (!saldoOP(proveedor, e, fila, saldoML, saldoME))
        return true;
    const auto cargado = [&](int columna) {
        return RutinasGenerales::ConviertoNumeroPunto(e.DatosComprobantes(fila, columna));
    };
    // Half a cent absorbs the noise of converting the stored text: 100.00 against 100.004 is the
    // same balance, against 100.01 it is not. A change in either currency is enough.
    return std::abs(saldoML - cargado(EstadoOrdenPago::kDatoSaldoML)) > 0.005 ||
           std::abs(saldoME - cargado(EstadoOrdenPago::kDatoSaldoME)) > 0.005;
}

// The first voucher row paid by another workstation since it was loaded, or -1.
int filaPagadaPorOtro(const QString &proveedor, const EstadoOrdenPago &e)
{
    // An occasional order pays no supplier's voucher, so there is nothing another workstation
    // could have paid.
    if (e.Ocasional())
        return -1;
    for (int i = 0, n = filasOrdenPago(e); i < n; ++i)
        if (pagadoPorOtro(proveedor, e, i))
            return i;
    return -1;
}

// The account row of the order's voucher row `fila`: an application of the order to the paid
// voucher, or the order's own head for an amount on account.
void armoAplicacion(ClsCtapro &l, const OrdenAceptada &o, const EstadoOrdenPago &e, int fila)
{
    const QString codigo = e.Comprobantes(fila, 0).trimmed();
    const QString cabeza = e.Comprobantes(fila, 2).trimmed();
    // Anything other than "E" is taken as "L".
    const QString moneda =
        e.Comprobantes(fila, 3).trimmed() == u"E" ? QStringLiteral("E") : QStringLiteral("L");
    const double importe = importeFilaOP(e, fila);
    const double rate = o.cotizacion;
    l.Limpiar();
    l.setProveedor(o.proveedor);
    l.setNROINTERNO(o.Interno());
    l.setNroReal(o.Interno());
    l.setMONEDAORIG(moneda);
    l.setFECCONTAB(o.emision);
    l.setFECEMISION(o.emision);
    l.setFECVENC(o.emision);
    l.setCotizacion(rate);
    l.setRAZSOCIAL(o.razonSocial);
    l.setLetra(o.letra);
    l.setSigno(signoOrdenPago(e));
    l.setSIGNOSALDO(1);
    l.setXFILLER(xfillerOP(o, e));
    if (DatosGenerales.NMOD == u"QUOR")
        l.setREFERENCIA(o.referencia);
    double ml = 0, me = 0;
    // The amount is in the row's own currency and the other side comes from the order's rate: at a
    // rate of 250, 10 in "E" gives 2500 and 10, and 1000 in "L" gives 1000 and 4. A zero rate
    // leaves the foreign side at 0 instead of dividing by it.
    if (moneda == u"E") {
        me = importe;
        ml = importe * rate;
    } else {
        ml = importe;
        me = rate != 0 ? importe / rate : 0;
    }
    l.setTOTALML(RedondeoImportes(ml));
    l.setTOTALME(RedondeoDosDecimales(me));
    // On account, the order is its own head and is applied to nothing. Otherwise the head is the
    // paid voucher and the order goes in APLICADO, which is the key VerificaDup looks for.
    if (cabeza == kSinAplicarOP) {
        l.setCabeza(o.Interno());
        l.setCODCABEZA(o.codMov);
        l.setAPLICADO(kSinAplicarOP);
        l.setCODAPLICAD(o.codMov);
    } else {
        l.setCabeza(cabeza);
        l.setCODCABEZA(codigo);
        l.setAPLICADO(o.Interno());
        l.setCODAPLICAD(o.codMov);
    }
}

// The questions of the exchange notes the posting will write, asked before it opens its
// transaction, voucher by voucher as the account's writes will meet them.
RutinasSarvel::RespuestasDiferencia preguntoDiferencias(const OrdenAceptada &o,
                                                        const EstadoOrdenPago &e)
{
    RutinasSarvel::RespuestasDiferencia respuestas;
    if (e.Ocasional())
        return respuestas;
    for (int i = 0, n = filasOrdenPago(e); i < n; ++i) {
        double saldoML = 0, saldoME = 0;
        // These are the rows for which GraboComprobanteProveedor generates no note either: on
        // account, without a head, or with both balances at zero. A question skipped here and
        // needed there would be missing when the order is saved.
        if (e.Comprobantes(i, 2).trimmed() == kSinAplicarOP ||
            !saldoOP(o.proveedor, e, i, saldoML, saldoME) || (saldoML == 0 && saldoME == 0))
            continue;
        // This row is built only to put the question and is never saved.
        ClsCtapro l;
        l.setConexionActiva(Gestion());
        armoAplicacion(l, o, e, i);
        respuestas.Pregunto(QStringLiteral("P"), l, saldoML, saldoME);
    }
    return respuestas;
}

} // namespace

QString AvisoPagadoPorOtro(const QString &cabeza, const QString &cuando)
{
    return QStringLiteral("Otro puesto pagó el comprobante ") +
           RutinasDorsel::FormateoNumeroCorto(cabeza, DatosGenerales.PAIS.trimmed()) + u' ' +
           cuando +
           QStringLiteral(": su saldo ya no es el cargado. Elimínelo, cárguelo de nuevo y "
                          "acepte otra vez.");
}

QString ComprobantePagadoPorOtro(const OrdenAceptada &o, const EstadoOrdenPago &e)
{
    // The same comparison the posting repeats under its locks. Called earlier it spares the user a
    // late refusal, but cannot replace the repeat, as a balance can change in between.
    const int fila = filaPagadaPorOtro(o.proveedor, e);
    return fila < 0 ? QString() : e.Comprobantes(fila, 2).trimmed();
}

// The copy stops at the first blank row or at the smaller of the two sizes; the cells not reached
// keep their default value.
RutinasDorsel::TablaImputaciones TablaDeImputacion(const EstadoOrdenPago &e)
{
    RutinasDorsel::TablaImputaciones tabla{};
    for (int i = 0; i < RutinasDorsel::Imputacion::kFilas && i < e.Imputaciones.Filas(); ++i) {
        if (e.Imputaciones.Vacia(i))
            break;
        for (int c = 0; c < RutinasDorsel::Imputacion::kCeldas; ++c)
            tabla[std::size_t(i)][std::size_t(c)] = e.Imputaciones(i, c);
    }
    return tabla;
}

// False means the number is taken. With `informo` false nothing is shown, which lets the posting
// call it inside its transaction and call it again with the message once that has ended.
bool VerificaDup(const OrdenAceptada &o, const EstadoOrdenPago &e, const QString &titulo,
                 bool informo)
{
    clsConexion &cn = Gestion();
    const auto rechazo = [&](const QString &texto) {
        if (informo)
            informoOP(texto, titulo);
        return false;
    };
    if (!e.Ocasional()) {
        for (int i = 0, n = filasOrdenPago(e); i < n; ++i) {
            const QString codigo = e.Comprobantes(i, 0).trimmed();
            const QString cabeza = e.Comprobantes(i, 2).trimmed();
            ClsCtapro l;
            l.setConexionActiva(cn);
            // A row on account would be written as the order's own head, a paid voucher as an
            // application of the order to that head, so each kind is looked for under the key it
            // is about to use.
            const bool existe =
                cabeza == kSinAplicarOP
                    ? l.Existe(o.proveedor, o.Interno(), codigo, kSinAplicarOP, codigo)
                    : l.Existe(o.proveedor, cabeza, codigo, o.Interno(), o.codMov);
            if (existe)
                return rechazo(QStringLiteral("No puede utilizar esta numeración ya que existen "
                                              "movimientos de Proveedores con la misma."));
        }
        // The order's own voucher is looked for as well, since an order without voucher rows never
        // enters the loop above.
        ClsCtaprocomp k;
        k.setConexionActiva(cn);
        if (k.Existe(o.proveedor, o.Interno(), o.codMov))
            return rechazo(
                QStringLiteral("Ya existe ese Número de Comprobante para el Proveedor."));
    }
    // Funds are looked up by date, code, branch, number and letter, without the supplier, and are
    // the only check an occasional order goes through.
    if (e.TipoImputacion == u"F" || e.TipoImputacion == u"O" || e.Ocasional()) {
        ClsMovfdosc m;
        m.setConexionActiva(cn);
        if (m.Existe(o.emision, o.codMov, o.sucursal, o.numero, o.letra))
            return rechazo(QStringLiteral("No puede utilizar esta numeración ya que existen "
                                          "movimientos en FONDOS con la misma."));
    }
    return true;
}

// Fills in the paid voucher only when the order pays exactly one: with one voucher and an amount
// on account its number is kept, with two vouchers both fields end blank. They also stay blank
// when the head cannot be read.
void LeoFactura(OrdenAceptada &o, const EstadoOrdenPago &e)
{
    o.facturaPagada.clear();
    o.codigoFacturaPagada.clear();
    int pagados = 0;
    for (int i = 0, n = filasOrdenPago(e); i < n; ++i) {
        const QString cabeza = e.Comprobantes(i, 2).trimmed();
        if (cabeza == kSinAplicarOP)
            continue;
        // The second voucher discards what the first left, and no later row can change the answer.
        if (++pagados > 1) {
            o.facturaPagada.clear();
            o.codigoFacturaPagada.clear();
            return;
        }
        const QString codigo = e.Comprobantes(i, 0).trimmed();
        ClsCtapro l;
        l.setConexionActiva(Gestion());
        if (l.Leer(o.proveedor, cabeza, codigo, kSinAplicarOP, codigo)) {
            o.facturaPagada = l.NroReal().trimmed();
            o.codigoFacturaPagada = l.CODAPLICAD();
        }
    }
}

// Writes the order's voucher first, then for each row its application, exchange note and subledger
// date, and last the imputations. It opens no transaction and changes `e` as it goes, so on false
// the caller must undo the writes and start again from a fresh copy of the order.
bool GraboComprobanteProveedor(OrdenAceptada &o, EstadoOrdenPago &e, QString &aviso,
                               RutinasSarvel::RespuestasDiferencia &respuestas)
{
    clsConexion &cn = Gestion();
    // An order that pays no voucher is an amount on account, its own head row.
    if (filasOrdenPago(e) == 0) {
        // With a code in its first cell this row stops being blank, so the loop below counts it
        // and writes it as the order's own head.
        e.Comprobantes(0, 0) = o.codMov;
        e.Comprobantes(0, 2) = kSinAplicarOP;
        e.Comprobantes(0, 3) = QStringLiteral("L");
        e.Comprobantes(0, 4).clear();
    }
    const int signo = signoOrdenPago(e);
    const double rate = o.cotizacion;
    const QString xfiller = xfillerOP(o, e);
    const bool quor = DatosGenerales.NMOD == u"QUOR";

    ClsCtaprocomp k;
    k.setConexionActiva(cn);
    k.Limpiar();
    k.setProveedor(o.proveedor);
    k.setNROINTERNO(o.Interno());
    k.setNroReal(o.Interno());
    k.setCODIGO(o.codMov);
    k.setMONEDAIMP(QStringLiteral("L"));
    k.setMONEDAORIG(monedaOrigenOP(e));
    k.setFECVENC(o.emision);
    k.setFECCONTAB(o.emision);
    k.setFECEMISION(o.emision);
    k.setCotizacion(rate);
    k.setRAZSOCIAL(o.razonSocial);
    k.setCuit(o.cuit);
    k.setLetra(o.letra);
    k.setTOTALML(e.TotalComprobantesML);
    // The difference is rounded before it is compared: 1000 at a rate of 3 gives 333.33, which
    // yields to a vouchers' total of 333.34 but not to 333.36. With a zero rate the computed total
    // is 0.
    double totalME = rate != 0 ? RedondeoDosDecimales(e.TotalComprobantesML / rate) : 0;
    // The computed foreign total yields to the vouchers' own when only a cent apart.
    if (std::abs(RedondeoDosDecimales(totalME - e.TotalComprobantesME)) < 0.02)
        totalME = e.TotalComprobantesME;
    k.setTOTALME(totalME);
    k.setSigno(signo);
    k.setSIGNOSALDO(1);
    k.setCODRETGAN(o.codRetGan);
    k.setOPTRANSITORIA(e.NumeroOPT);
    k.setUSRAUTORIZO(e.UsuarioAutorizo);
    // The date is left unset when the order carries no valid one.
    if (e.FechaAutorizo.isValid())
        k.setFECAUTORIZO(e.FechaAutorizo);
    k.setXFILLER(xfiller);
    if (quor)
        k.setREFERENCIA(o.referencia);
    if (!k.Grabar(QStringLiteral("I")))
        return false;

    int decision = RutinasSarvel::DecisionDiferencia::kSinDecidir;
    for (int i = 0, n = filasOrdenPago(e); i < n; ++i) {
        const QString cabeza = e.Comprobantes(i, 2).trimmed();
        const QString moneda =
            e.Comprobantes(i, 3).trimmed() == u"E" ? QStringLiteral("E") : QStringLiteral("L");
        const bool enCuenta = cabeza == kSinAplicarOP;
        // Cells 3 and 4 receive the amount and the side of the exchange note; they are emptied so
        // that a voucher without a note does not show an earlier one.
        e.DatosComprobantes(i, 3).clear();
        e.DatosComprobantes(i, 4).clear();
        double saldoML = 0, saldoME = 0;
        // Besides answering, it loads both balances, which the exchange note needs further down. A
        // row loaded with balances is refused only when its head is gone, since Posteo has already
        // compared its figures; one without them must have something left in its own currency.
        const auto sinSaldo = [&] {
            if (!saldoOP(o.proveedor, e, i, saldoML, saldoME))
                return true;
            return !conSaldoCargado(e, i) && (moneda == u"E" ? saldoME : saldoML) == 0;
        };
        // An amount on account never calls sinSaldo, so its balances stay at zero and the exchange
        // note is skipped too. The balances are read before this order's row is saved, so they are
        // the ones from before this payment.
        if (!enCuenta && sinSaldo()) {
            aviso = QStringLiteral("No existe el comprobante seleccionado o no tiene saldo.");
            return false;
        }
        ClsCtapro l;
        l.setConexionActiva(cn);
        armoAplicacion(l, o, e, i);
        if (!l.Grabar(QStringLiteral("I")))
            return false;
        if (!enCuenta && (saldoML != 0 || saldoME != 0)) {
            QString lado;
            double notaML = 0, notaME = 0;
            // The decision is the order's: the user's first answer holds for the vouchers after.
            if (!RutinasSarvel::GeneroDiferenciaCambio(decision, QStringLiteral("P"), l, lado,
                                                       saldoML, saldoME, notaML, notaME,
                                                       &respuestas))
                return false;
            // Both sides of the note are kept as a single figure of two decimals, with `lado`
            // saying which side it falls on.
            if (notaML != 0 || notaME != 0) {
                e.DatosComprobantes(i, 3) = QString::number(notaML + notaME, 'f', 2);
                e.DatosComprobantes(i, 4) = lado;
            }
        }
        // The key comes from the row just saved, so it fits an application and an amount on
        // account alike.
        if (!RutinasDorsel::AsignoFechaSubdiario(
                {o.proveedor, l.Cabeza(), l.CODCABEZA(), l.APLICADO(), o.emision}))
            return false;
    }

    const RutinasDorsel::TablaImputaciones tabla = TablaDeImputacion(e);
    if (!RutinasDorsel::GraboImputaciones(o.proveedor, o.Interno(), o.codMov, tabla))
        return false;
    // The audit row's own outcome does not undo the posting.
    RutinasSarvel::GraboAuditoria(QStringLiteral("OP"), QStringLiteral("N"),
                                  o.proveedor + o.Interno() + QStringLiteral("OPT=") + e.NumeroOPT,
                                  {}, QStringLiteral("CTAPROCOMP"));
    return true;
}

// Leaves a trace of an annulled number: a voucher and its head row, each saved and then annulled
// under the same key. No amounts are set, and the head is the order itself, applied to nothing.
bool GraboOrdenAnulada(const OrdenAceptada &o)
{
    const QString interno = o.Interno();
    Recordset usado;
    // The number is looked for with its code whatever the supplier; when it is already there
    // nothing is written and the call counts as done.
    if (RutinasBaseDatos::AbroRecordsetGestion(
            usado,
            QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP WHERE NROINTERNO=? AND CODIGO=?"),
            {interno, o.codMov}))
        return true;
    ClsCtaprocomp k;
    k.setConexionActiva(Gestion());
    k.Limpiar();
    k.setProveedor(o.proveedor);
    k.setNROINTERNO(interno);
    k.setNroReal(interno);
    k.setCODIGO(o.codMov);
    k.setMONEDAIMP(QStringLiteral("L"));
    k.setMONEDAORIG(QStringLiteral("L"));
    k.setFECVENC(o.emision);
    k.setFECCONTAB(o.emision);
    k.setFECEMISION(o.emision);
    k.setRAZSOCIAL(o.razonSocial);
    k.setCuit(o.cuit);
    k.setLetra(o.letra);
    // The voucher must be saved before it can be annulled, and a failure of either leaves the head
    // row unwritten.
    if (!k.Grabar(QStringLiteral("I")) || !k.Anular(o.proveedor, interno, o.codMov))
        return false;
    ClsCtapro h;
    h.setConexionActiva(Gestion());
    h.Limpiar();
    h.setProveedor(o.proveedor);
    h.setNROINTERNO(interno);
    h.setNroReal(interno);
    h.setCabeza(interno);
    h.setCODCABEZA(o.codMov);
    h.setAPLICADO(kSinAplicarOP);
    h.setCODAPLICAD(o.codMov);
    h.setMONEDAORIG(QStringLiteral("L"));
    h.setFECCONTAB(o.emision);
    h.setFECEMISION(o.emision);
    h.setFECVENC(o.emision);
    h.setRAZSOCIAL(o.razonSocial);
    h.setLetra(o.letra);
    return h.Grabar(QStringLiteral("I")) &&
           h.Anular(o.proveedor, interno, o.codMov, kSinAplicarOP, o.codMov);
}

// True only when the whole posting was registered. The writers capture the locals by reference, so
// what the last attempt leaves in `duplicada`, `aviso` and `avisos` is what gets told at the end.
bool Posteo(OrdenAceptada &o, EstadoOrdenPago &e, const QString &titulo,
            ComprobantePendiente *pendiente)
{
    clsConexion &cn = Gestion();
    // Every attempt starts from the order as Accept handed it: the account's writes fill in
    // its row on account and the exchange notes of the vouchers it pays.
    const OrdenAceptada orden = o;
    const EstadoOrdenPago estado = e;
    bool duplicada = false;
    QString aviso;
    // The fund movement's messages (a blank funds account), told after the others.
    QStringList avisos;
    // Asked before the transaction: no row waits on the user's answer.
    RutinasSarvel::RespuestasDiferencia respuestas = preguntoDiferencias(o, e);
    PosteoDocumento::Posteo posteo;
    posteo.titulo = titulo;
    // Resetting everything is the first writer's task because an attempt may follow another:
    // without it, a row on account added before or an old message would carry over.
    posteo.escritores.emplace_back([&] {
        o = orden;
        e = estado;
        duplicada = false;
        aviso.clear();
        avisos.clear();
        if (e.Ocasional())
            return true;
        // The heads the order pays, locked in key order before anything is read from them.
        std::vector<std::pair<QString, QString>> cabezas;
        // Amounts on account are left out, as their head does not exist yet.
        for (int i = 0, n = filasOrdenPago(e); i < n; ++i)
            if (e.Comprobantes(i, 2).trimmed() != kSinAplicarOP)
                cabezas.emplace_back(e.Comprobantes(i, 2).trimmed(),
                                     e.Comprobantes(i, 0).trimmed());
        ClsCtapro bloqueo;
        bloqueo.setConexionActiva(cn);
        // With no heads to lock the step succeeds at once; the table is not touched.
        return cabezas.empty() || bloqueo.BloqueoCabezas(o.proveedor, std::move(cabezas));
    });
    // Checked again under the locks: another workstation may have posted the number, or paid a
    // voucher, meanwhile.
    posteo.escritores.emplace_back([&] {
        // Asked silently, as a message here would keep the locks while the user reads it. The flag
        // makes the question be repeated aloud at the end.
        duplicada = !VerificaDup(o, e, titulo, false);
        if (duplicada)
            return false;
        if (const int fila = filaPagadaPorOtro(o.proveedor, e); fila >= 0) {
            aviso = AvisoPagadoPorOtro(e.Comprobantes(fila, 2).trimmed(),
                                       QStringLiteral("mientras se imprimía la orden"));
            return false;
        }
        return true;
    });
    // A conversion takes its transitory order first: a second workstation converting the same
    // one waits for this delete and then finds nothing to take.
    posteo.escritores.emplace_back([&] {
        // Only a conversion, mode "C", has a transitory order to remove.
        if (e.ModoProceso != u"C")
            return true;
        const QVariantList clave{RutinasBaseDatos::ValorTexto(o.proveedor),
                                 RutinasBaseDatos::ValorTexto(e.NumeroOPT)};
        // Only the header's deletion is counted: an order without items may still be converted,
        // but exactly one header must go.
        qint32 borradas = 0;
        if (!RutinasBaseDatos::EjecutoSentencia(
                cn.DeleteFrom + QStringLiteral(" OPITEMS WHERE PROVEEDOR = ? AND NUMERO = ?"),
                clave, cn, QStringLiteral("Eliminando OPT Items")) ||
            !RutinasBaseDatos::EjecutoContando(
                cn.DeleteFrom + QStringLiteral(" OPCABEZA WHERE PROVEEDOR = ? AND NUMERO = ?"),
                clave, cn, QStringLiteral("Eliminando OPT"), borradas))
            return false;
        // The reason is noted only when the statements ran and the header was not there; a failed
        // statement has already left through the return above.
        if (borradas != 1)
            aviso = QStringLiteral("Orden de Pago Transitoria ") + e.NumeroOPT +
                    QStringLiteral(" Inexistente.");
        return borradas == 1;
    });
    // A voucher's VAT is withheld once: another order may have withheld it meanwhile.
    posteo.escritores.emplace_back([&] {
        if (e.Ocasional() || e.RetieneIVA == u"N")
            return true;
        ConsultasRetenciones consultas(cn);
        for (int i = 0, n = filasOrdenPago(e); i < n; ++i) {
            // Only the vouchers with an amount in cell 11 are looked up; the others withhold no
            // VAT in this order.
            if (RutinasGenerales::ConviertoNumeroPunto(e.DatosComprobantes(i, 11)) == 0)
                continue;
            if (consultas.YaReteni(QStringLiteral("I"), o.proveedor, e.Comprobantes(i, 2).trimmed(),
                                   e.Comprobantes(i, 0).trimmed())) {
                aviso = QStringLiteral("La retención de I.V.A. del comprobante ") +
                        e.Comprobantes(i, 2).trimmed() +
                        QStringLiteral(" ya fue registrada por otra orden.");
                return false;
            }
        }
        return true;
    });
    posteo.escritores.emplace_back([&] {
        if (e.Ocasional())
            return true;
        if (!GraboComprobanteProveedor(o, e, aviso, respuestas)) {
            // The balance moved after the questions were asked, so a note is needed that has no
            // answer. Asking now would hold the locks, hence the order is refused and must be
            // accepted again. This text replaces whatever reason was left before.
            if (respuestas.Falto())
                aviso = QStringLiteral("La diferencia de cambio de un comprobante cambió "
                                       "mientras se grababa la orden: acepte otra vez.");
            return false;
        }
        // The withholdings come after the voucher and its applications, and read `e` with the
        // exchange notes already filled in.
        return RegistroRetenciones::GraboRetencionesOrden(o, e);
    });
    // Runs for an occasional order too, for which this is the main record, the account and the
    // withholdings having been passed over.
    posteo.escritores.emplace_back(
        [&] { return FondosOrdenPago::GraboMovimientoFondos(o, e, avisos); });
    // The control goes last, so it is removed only when everything before it has been written.
    posteo.escritores.emplace_back([&] { return RutinasDorsel::BorroControl(o.control); });
    // A pending voucher that holds nothing is passed as none at all.
    const bool registrada =
        PosteoDocumento::Registro(posteo, pendiente != nullptr && pendiente->Tiene()
                                              ? pendiente
                                              : nullptr) == PosteoDocumento::Fin::Registrado;
    // Told once the posting's locks are let go.
    if (duplicada)
        VerificaDup(o, e, titulo);
    // Blank when the posting succeeded or when the failure left no reason of its own.
    if (!aviso.isEmpty())
        informoOP(aviso, titulo);
    // These are shown whatever the outcome; the list holds only the last attempt's messages, as
    // each attempt starts by emptying it.
    for (const QString &a : avisos)
        Dialogos::MsgBox(a, Dialogos::Icono::Critico, QStringLiteral("Asiento de Fondos"));
    return registrada;
}

} // namespace PosteoOrdenPago
