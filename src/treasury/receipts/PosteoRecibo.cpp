/*
 * Turns an accepted receipt into its database postings: the customer's current account, the funds
 * entry and the discount notes. One walker builds the account rows and another the funds lines,
 * and each hands them to a callback, so a rehearsal and the real posting run the same code.
 * Account posting leaves exchange differences in columns 3 and 4 of the voucher data matrix, and
 * the funds posting reads them there, so it has to come second. The walkers also change the
 * session (rows, totals, account slots), which the later steps share. Nothing here commits or
 * undoes: a false result leaves the rows already inserted to the caller's transaction.
 */
#include "PosteoRecibo.h"

#include "AsientoFondos.h"
#include "Auditoria.h"
#include "ClsFaccred.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "GrabacionMovfdosi.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelDiferenciaCambio.h"
#include "TablasBusquedas.h"

#include <cmath>
#include <functional>

namespace {

using Col = SesionRecibo;
using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

const QString kTituloFacturaCredito = QStringLiteral("Actualizar Factura de Crédito");

double numeroPosteo(const QString &texto)
{
    return RutinasGenerales::ConviertoNumero(texto);
}

// A foreign amount from a local one at a rate: 0 when the rate is 0.
double aExtranjera(double local, double cotizacion)
{
    // The rate is tested before dividing, so a row without a rate gives 0 instead of an infinite
    // amount. For example, 1000 local at 350 gives 2.86.
    return cotizacion != 0 ? RedondeoDosDecimales(local / cotizacion) : 0;
}

// For dates kept as eight digits. A blank or malformed text gives an invalid QDate rather than an
// error.
QDate fechaTexto(const QString &yyyymmdd)
{
    return QDate::fromString(yyyymmdd.trimmed(), QStringLiteral("yyyyMMdd"));
}

// For dates as the user typed them. A blank gives a null date without going through the converter.
QDate fechaTipeada(const QString &texto)
{
    return texto.trimmed().isEmpty() ? QDate()
                                     : RutinasGenerales::ConviertoFecha(texto, QStringLiteral("D"));
}

bool instalacion(std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (DatosGenerales.NMOD == QLatin1String(c))
            return true;
    return false;
}

// The settings of a voucher code that the postings read: kind, counter slot, print switch,
// electronic switch, commission switch and sign.
struct CodigoPosteo
{
    QString tipo, casilla, impresion, electronico, comision;
    int signo = 1;
};

// Cuts the fixed-width record of a voucher code by position. When the code has no record it
// returns false and leaves c as it was, so a fresh c then keeps empty texts and sign 1.
bool leoCodigoPosteo(const QString &codigo, CodigoPosteo &c)
{
    QString f;
    RutinasSarvel::LeoCodigoComprobante(codigo, f);
    if (f.isEmpty())
        return false;
    // The padding makes a short record read as blanks in the positions it lacks, so casilla, for
    // one, is a blank and not an empty text.
    f = f.leftJustified(100, QLatin1Char(' '));
    c.tipo = f.mid(15, 2);
    c.casilla = f.mid(18, 1);
    // Trimmed because callers test this setting and comision with isEmpty. tipo stays untrimmed,
    // since it becomes part of the numbering key of a note.
    c.impresion = f.mid(20, 1).trimmed();
    c.electronico = f.mid(25, 1);
    c.comision = f.mid(26, 1).trimmed();
    // Just a "-" makes the code negative; a blank or anything else counts as positive.
    c.signo = f.mid(59, 1) == QLatin1String("-") ? -1 : 1;
    return true;
}

// A discount note of the code is electronic when invoicing is electronic, the code is marked
// so and printed, and the customer has a mail for electronic vouchers.
bool notaReciboElectronica(const CodigoPosteo &kn, const QString &mailFE)
{
    return !mailFE.trimmed().isEmpty() && kn.electronico == QLatin1String("S") &&
           DatosGenerales.HabilitarFE == QLatin1String("S") && !kn.impresion.isEmpty();
}

double columna(const RegistroBase &r, const QString &nombre)
{
    return r.Propiedad(nombre).toDouble();
}

// The numbering switches a note changes for its own numbering, restored from their stored
// copies.
void restauroNumeracion()
{
    // These switches are global, so a note that left them changed would alter the numbering of
    // whatever is numbered next. GraboNotasDescuento calls this on each way out once it may have
    // changed them.
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto;
    DatosGenerales.VariosUnica = DatosGenerales.VariosUnicaDefecto;
    DatosGenerales.Autoimpresor = DatosGenerales.AutoimpresorDefecto;
}

// Each amount converted on its own may be half a unit of its last decimal off: an entry of so
// many lines whose local balance is beyond that does not balance.
bool descuadrado(double saldoML, int renglones)
{
    // With two decimals the unit is 0.01, so an entry of 4 lines tolerates 0.02 and fails at 0.03.
    // The tiny 1e-9 keeps a balance sitting exactly on the limit from failing through binary
    // rounding. With no lines, just a zero balance passes.
    const double unidadML = std::pow(10.0, -DatosGenerales.DecimalImporte);
    return std::abs(RedondeoImportes(saldoML)) > unidadML * (0.5 * renglones + 1e-9);
}

// Whether the voucher's balances now differ from those its row was loaded with: another
// workstation collected it, or changed it, meanwhile. A row that kept no balances (an advance,
// a receipt kept by an older version) has nothing to compare.
bool saldoCambiado(const ArregloLineas &md, int fila, double saldoML, double saldoME)
{
    // The width of the matrix is tested first, so a matrix without the balance columns is not
    // asked for a cell it lacks.
    if (md.Columnas() <= Col::DSaldoME || md(fila, Col::DSaldoML).trimmed().isEmpty())
        return false;
    // Either currency is enough to count as a change. The tolerance is half a cent: 100.00 against
    // 100.004 is the same balance, against 100.01 it has changed.
    return std::abs(saldoML - numeroPosteo(md(fila, Col::DSaldoML))) > 0.005 ||
           std::abs(saldoME - numeroPosteo(md(fila, Col::DSaldoME))) > 0.005;
}

} // namespace

// An early check that holds no lock: it returns the number of the first voucher whose balance
// moved, or an empty text when none did. A balance can still move after it, so recorroAplicaciones
// repeats the comparison when it posts, on the locked row. A voucher whose row is not found is
// passed over here.
QString ComprobanteCobradoPorOtro(const SesionRecibo &s)
{
    if (s.Ocasional())
        return {};
    const ArregloLineas &mc = s.MatrizComprobantes;
    for (int fila = 0; fila < SesionRecibo::kFilas && !mc.Vacia(fila); ++fila) {
        const QString cabeza = mc(fila, Col::CNumero);
        const QString codigo = mc(fila, Col::CCodigo);
        // An advance is not applied to an earlier voucher, so there is no balance to compare.
        if (cabeza == SesionRecibo::kAnticipo)
            continue;
        Recordset rst;
        // A voucher's head row in CTACLI is the one whose APLICADO is the advance mark and whose
        // CODAPLICAD is its own code. Rows applied to it share CABEZA but carry the applied
        // document's number, so without these two conditions one of them could be read instead.
        if (RutinasBaseDatos::AbroRecordsetGestion(
                rst,
                QStringLiteral("SELECT SALDOML,SALDOME FROM CTACLI WHERE CLIENTE=? AND CABEZA=? "
                               "AND CODCABEZA=? AND APLICADO=? AND CODAPLICAD=?"),
                {s.ClienteCuenta, cabeza, codigo, SesionRecibo::kAnticipo, codigo}) &&
            saldoCambiado(s.MatrizDatosComprobantes, fila,
                          rst.Fields(QStringLiteral("SALDOML")).toDouble(),
                          rst.Fields(QStringLiteral("SALDOME")).toDouble()))
            return cabeza;
    }
    return {};
}

// Records the receipt's number as voided: a voucher row and a head row with no amounts set, whose
// voiding date equals the issue date. Returns true without writing when the number already stands
// on a posted receipt.
bool GraboReciboAnulado(const ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    const QString interno = r.Interno();
    const QString &codigo = s.CodigoRecibo.codigo;
    // A number another workstation posted meanwhile stands on that receipt: nothing to record.
    Recordset usado;
    if (RutinasBaseDatos::AbroRecordsetGestion(
            usado,
            QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE NROINTERNO=? AND CODIGO=?"),
            {interno, codigo}))
        return true;
    ClsCtaclicomp c;
    c.setConexionActiva(Gestion());
    c.Limpiar();
    c.setCLIENTE(s.ClienteCuenta);
    c.setNROINTERNO(interno);
    c.setNroReal(interno);
    c.setCODIGO(codigo);
    c.setFECEMISION(s.Emision);
    c.setFECENTREGA(s.Emision);
    c.setFECVENC(s.Emision);
    c.setLetra(s.LetraRecibo);
    c.setPropiedad(QStringLiteral("RAZSOCIAL"), s.NombreCliente);
    c.setPropiedad(QStringLiteral("NROREALCLI"), s.ClienteReal.trimmed());
    c.setMONEDAORIG(QStringLiteral("L"));
    c.setMONEDAIMP(QStringLiteral("L"));
    c.setFECANULACION(s.Emision);
    // The receipt is its own head here: Cabeza holds its number and APLICADO the advance mark, so
    // the row is applied to no voucher.
    ClsCtacli h;
    h.setConexionActiva(Gestion());
    h.Limpiar();
    h.setCLIENTE(s.ClienteCuenta);
    h.setNROREALCLI(s.ClienteReal.trimmed());
    h.setCabeza(interno);
    h.setCODCABEZA(codigo);
    h.setAPLICADO(SesionRecibo::kAnticipo);
    h.setCODAPLICAD(codigo);
    h.setNROINTERNO(interno);
    h.setNroReal(interno);
    h.setFECEMISION(s.Emision);
    h.setFECVENC(s.Emision);
    h.setLetra(s.LetraRecibo);
    h.setRAZSOCIAL(s.NombreCliente);
    h.setMONEDAORIG(QStringLiteral("L"));
    h.setFECANULACION(s.Emision);
    // The head row is tried just when the voucher row was written. After a false the caller has to
    // undo that first row.
    return c.Grabar(QStringLiteral("I")) && h.Grabar(QStringLiteral("I"));
}

// Adds the cash of the four currencies in local money; the deposit is left out. The two extra
// currencies go through the foreign one: 100 units at CotizacionMoneda1 0.5 and Cotizacion 200 are
// 50 foreign and 10000 local. Each conversion is rounded before adding, as recorroLineas does for
// its debit lines, so both reach the same figures.
double ReciboAceptado::OtrosMedios() const
{
    const double c = sesion.Cotizacion;
    return RedondeoImportes(efectivo.localML + RedondeoImportes(efectivo.extranjeroME * c) +
                            RedondeoImportes(efectivo.moneda1 * sesion.CotizacionMoneda1 * c) +
                            RedondeoImportes(efectivo.moneda2 * sesion.CotizacionMoneda2 * c));
}

// A foreign deposit of 50 at 200 gives 10000; a local one is returned as it was typed.
double ReciboAceptado::DepositoML() const
{
    return efectivo.depositoExtranjero ? RedondeoImportes(efectivo.deposito * sesion.Cotizacion)
                                       : efectivo.deposito;
}

// A new line starts on the debit side, and the credit lines of recorroLineas set "H" themselves.
// The second constructor keeps the side already on the row it copies, which the exchange
// difference lines need.
struct PosteoRecibo::Linea : RenglonMovfdosi
{
    Linea() { dh = QStringLiteral("D"); }
    Linea(const RenglonMovfdosi &r) : RenglonMovfdosi(r) {}
};

// Holds a reference to the receipt and changes it while posting, so the receipt must outlive this
// object. The seller starts as the collector, and recorroAplicaciones may replace it with a
// voucher's own. For an occasional customer m_cliente is not read.
PosteoRecibo::PosteoRecibo(ReciboAceptado &recibo) : m_r(recibo)
{
    clsConexion &cn = Gestion();
    m_vendedor.setConexionActiva(cn);
    m_recibo.setConexionActiva(cn);
    m_cliente.setConexionActiva(cn);
    m_vendedor.Leer(recibo.sesion.Cobrador);
    if (!recibo.sesion.Ocasional())
        m_cliente.Leer(recibo.sesion.ClienteReal);
}

// Rehearses the account posting to gather the user's answers about exchange differences, in the
// form GraboCuentaCorriente takes them. The walk runs with posteo false, so no head row is held
// locked while a question waits on screen. An empty set of answers comes back when there is
// nothing to ask.
RutinasSarvel::RespuestasDiferencia PosteoRecibo::PreguntoDiferencias(const ReciboAceptado &r)
{
    RutinasSarvel::RespuestasDiferencia respuestas;
    // Nothing to ask where the company has no customer note codes, or writes its notes unasked.
    const QString codigos = DatosGenerales.NDRLocal + DatosGenerales.NCRLocal +
                            DatosGenerales.NDRExt + DatosGenerales.NCRExt;
    const bool sinNotas = codigos.trimmed().isEmpty();
    if (r.sesion.Ocasional() || sinNotas || DatosGenerales.SolicitaCnfRC == QLatin1String("G"))
        return respuestas;
    // Walked on a copy: the walk takes the card commission off the receipt's totals.
    ReciboAceptado copia = r;
    PosteoRecibo ensayo(copia);
    // The result of the walk is not looked at: if it stops early, the answers gathered so far are
    // returned, and the posting walk makes its own checks again.
    ensayo.recorroAplicaciones(
        false, [&](ClsCtacli &a, int, bool hallada, double saldoML, double saldoME) {
            // The same condition decides in GraboCuentaCorriente whether a difference is worked
            // out. Change both together, or the posting would meet vouchers nobody was asked
            // about.
            if (hallada && (saldoML != 0 || saldoME != 0))
                respuestas.Pregunto(QStringLiteral("C"), a, saldoML, saldoME);
            return true;
        });
    return respuestas;
}

// Builds the CTACLI row of each applied voucher and hands it to the callback with the head's
// balances before it; the walk itself inserts nothing. It does change the session, by adding a
// missing advance row and lowering the totals. It returns false when a query fails, when a
// voucher's balance has changed, or when the callback refuses.
bool PosteoRecibo::recorroAplicaciones(bool posteo, const Aplicacion &aplicacion)
{
    SesionRecibo &s = m_r.sesion;
    // The code is passed as a copy because the original lives in the session the call works on,
    // and would change under the call if CodigoRecibo were reloaded.
    s.LeoCodMovimiento(QString(s.CodigoRecibo.codigo));
    const SesionRecibo::Codigo &k = s.CodigoRecibo;
    m_signo = k.signo == QLatin1String("-") ? -1 : 1;
    // Cleared before the rows are walked, because CalculoComisionCobranza adds each row's
    // commission and net to m_recibo. GraboCuentaCorriente fills in the other columns afterwards
    // and must not clear it again, or those sums would be lost.
    m_recibo.Limpiar();
    const QString interno = m_r.Interno();
    ArregloLineas &mc = s.MatrizComprobantes;
    ArregloLineas &md = s.MatrizDatosComprobantes;
    // A receipt applied to nothing becomes an advance of 0 in local currency at the receipt's
    // rate, so both walkers find one row to post.
    if (mc.Vacia(0)) {
        mc(0, Col::CCodigo) = k.codigo;
        mc(0, Col::CNumero) = SesionRecibo::kAnticipo;
        mc(0, Col::CMoneda) = QStringLiteral("L");
        mc(0, Col::CImporte) = QStringLiteral("0");
        md(0, Col::DCodigo) = k.codigo;
        md(0, Col::DMonedaOrig) = QStringLiteral("L");
        md(0, Col::DCotizacion) = RutinasGenerales::TextoNumero(s.Cotizacion);
    }
    const bool vendedorDelComprobante = instalacion({"KOFN", "MOBO"});
    const bool pemu = DatosGenerales.NMOD == QLatin1String("PEMU");
    // Started afresh for each walk. It is 0 outside this one installation, which switches off the
    // deduction further down.
    m_comisionPendiente = pemu ? s.ComisionTarjetas : 0;
    clsConexion &cn = Gestion();
    // Rows are filled without gaps: the first empty one ends the walk, and anything after it would
    // not be posted.
    for (int fila = 0; fila < SesionRecibo::kFilas && !mc.Vacia(fila); ++fila) {
        const QString cabeza = mc(fila, Col::CNumero);
        const QString codigo = mc(fila, Col::CCodigo);
        const bool anticipo = cabeza == SesionRecibo::kAnticipo;
        double saldoML = 0, saldoME = 0;
        bool hallada = false;
        if (!anticipo) {
            // The head's balances before this row, held by the posting until the commit so
            // that the exchange difference is worked out on the balance the row is written
            // against.
            Recordset rst;
            // The locking clause is appended for the posting alone; the rehearsal reads the same
            // row without holding it.
            hallada = RutinasBaseDatos::AbroRecordsetGestion(
                rst,
                QStringLiteral("SELECT SALDOML,SALDOME,VENDEDOR FROM CTACLI WHERE CLIENTE=? AND "
                               "CABEZA=? AND CODCABEZA=? AND APLICADO=? AND CODAPLICAD=?") +
                    (posteo ? Dialecto::Bloqueando(cn.TipoDeBase) : QString()),
                {s.ClienteCuenta, cabeza, codigo, SesionRecibo::kAnticipo, codigo});
            // A failed query and a missing row both leave hallada false, so the failure is asked
            // for separately. A missing row does not stop the receipt.
            if (cn.Fallo())
                return false;
            if (hallada) {
                saldoML = rst.Fields(QStringLiteral("SALDOML")).toDouble();
                saldoME = rst.Fields(QStringLiteral("SALDOME")).toDouble();
                // The voucher's seller is this row's, the next ones' and the receipt's.
                if (vendedorDelComprobante)
                    m_vendedor.Leer(rst.Texto(QStringLiteral("VENDEDOR")).trimmed());
            }
        }
        ClsCtacli a;
        a.setConexionActiva(cn);
        a.Limpiar();
        a.setCLIENTE(s.ClienteCuenta);
        a.setNROREALCLI(s.ClienteReal.trimmed());
        // Applied to invoice 000100000123, receipt 000100000007 gives a row with the invoice as
        // Cabeza and the receipt as APLICADO. As an advance, the receipt itself is Cabeza and
        // APLICADO holds the advance mark, which makes the row a head that later documents can be
        // applied to.
        a.setCabeza(anticipo ? interno : cabeza);
        a.setCODCABEZA(anticipo ? k.codigo : codigo);
        a.setAPLICADO(anticipo ? SesionRecibo::kAnticipo : interno);
        a.setCODAPLICAD(k.codigo);
        a.setFECEMISION(s.Emision);
        a.setFECVENC(m_r.vencimiento);
        a.setVendedor(m_vendedor.NUMERO());
        a.setLetra(s.LetraRecibo);
        a.setNroReal(interno);
        const double r = numeroPosteo(md(fila, Col::DCotizacion));
        a.setCotizacion(r);
        a.setRAZSOCIAL(s.NombreCliente);
        a.setMONEDAORIG(mc(fila, Col::CMoneda));
        a.setSigno(m_signo);
        const double importe = numeroPosteo(mc(fila, Col::CImporte));
        double ml = 0, me = 0;
        // The amount is in the row's currency and the other one comes from it at the voucher's
        // rate, not the receipt's. At 200, a row of 10.50 foreign gives 2100 local, and a row of
        // 2100 local gives 10.50 foreign.
        if (mc(fila, Col::CMoneda) == QLatin1String("E")) {
            me = RedondeoDosDecimales(importe);
            ml = RedondeoImportes(me * r);
        } else {
            ml = RedondeoImportes(importe);
            me = aExtranjera(ml, r);
        }
        // The head's balance read locked is the one the receipt was loaded with, whatever the
        // amount applied: an invoice collected meanwhile by another workstation is not
        // collected twice.
        if (hallada && saldoCambiado(md, fila, saldoML, saldoME)) {
            // Kept so that a false caused by a changed balance can be told from a database
            // failure, and the voucher named.
            m_cobradoPorOtro = cabeza;
            return false;
        }
        // With a commission of 130 over rows of 100 and 500, the first row drops to 0 leaving 30
        // pending, and the second becomes 470. The session totals go down by the same 130. The row
        // left at 0 still goes to the callback.
        if (m_comisionPendiente > 0) {
            // The card commission is taken from the first rows until it is used up.
            if (m_comisionPendiente < ml) {
                ml = RedondeoImportes(ml - m_comisionPendiente);
                s.TotalAplicadoML = RedondeoImportes(s.TotalAplicadoML - m_comisionPendiente);
                s.TotalAplicadoME =
                    RedondeoDosDecimales(s.TotalAplicadoME - aExtranjera(m_comisionPendiente, r));
                m_comisionPendiente = 0;
            } else {
                m_comisionPendiente = RedondeoImportes(m_comisionPendiente - ml);
                s.TotalAplicadoML = RedondeoImportes(s.TotalAplicadoML - ml);
                s.TotalAplicadoME = RedondeoDosDecimales(s.TotalAplicadoME - me);
                ml = 0;
            }
            // Worked out again from the reduced local amount, so the two amounts of the row still
            // agree at its rate.
            me = aExtranjera(ml, r);
        }
        a.setTOTALML(ml);
        a.setTOTALME(me);
        if (DatosGenerales.NMOD == QLatin1String("QUOR"))
            a.setREFERENCIA(s.Referencia);
        // Placed after the card deduction, since it works on the row's final totals, and before
        // the callback, since it may set the commission columns of the row that the callback
        // inserts.
        CalculoComisionCobranza(fila, a);
        if (!aplicacion(a, fila, hallada, saldoML, saldoME))
            return false;
    }
    return true;
}

// Writes the receipt to the customer's account in this order: applied rows with their exchange
// differences, the receipt's own voucher row, the cancelled credit invoices, the retentions and
// the audit record. It stops at the first failure. An occasional customer has no account, so the
// method succeeds without writing.
bool PosteoRecibo::GraboCuentaCorriente(RutinasSarvel::RespuestasDiferencia &respuestas)
{
    SesionRecibo &s = m_r.sesion;
    if (s.Ocasional())
        return true;
    // Declared outside the callback so that GeneroDiferenciaCambio receives, on each row, the
    // decision it left on the one before.
    int decision = RutinasSarvel::DecisionDiferencia::kSinDecidir;
    ArregloLineas &md = s.MatrizDatosComprobantes;
    const bool aplicadas = recorroAplicaciones(true, [&](ClsCtacli &a, int fila, bool hallada,
                                                         double saldoML, double saldoME) {
        if (!a.Grabar(QStringLiteral("I")))
            return false;
        // An advance, or a voucher whose balance was already 0 in both currencies, has no earlier
        // balance to work a difference on.
        if (!hallada || (saldoML == 0 && saldoME == 0))
            return true;
        QString lado;
        double notaML = 0, notaME = 0;
        if (!RutinasSarvel::GeneroDiferenciaCambio(decision, QStringLiteral("C"), a, lado, saldoML,
                                                   saldoME, notaML, notaME, &respuestas))
            return false;
        if (decision == RutinasSarvel::DecisionDiferencia::kGenerada) {
            // recorroLineas takes column 3 as the amount of the difference and column 4 as its
            // side when it builds the funds lines.
            md(fila, 3) = RutinasGenerales::TextoNumero(notaML + notaME);
            md(fila, 4) = lado;
        }
        return true;
    });
    if (!aplicadas)
        return false;
    const SesionRecibo::Codigo &k = s.CodigoRecibo;
    const QString interno = m_r.Interno();
    ArregloLineas &mc = s.MatrizComprobantes;
    clsConexion &cn = Gestion();

    // The receipt's own voucher row.
    ClsCtaclicomp &c = m_recibo;
    c.setCLIENTE(s.ClienteCuenta);
    c.setNROINTERNO(interno);
    c.setNroReal(interno);
    c.setCODIGO(k.codigo);
    c.setFECEMISION(s.Emision);
    c.setFECENTREGA(DatosGenerales.NMOD == QLatin1String("DAST") && m_r.entrega.isValid()
                        ? m_r.entrega
                        : s.Emision);
    c.setFECVENC(m_r.vencimiento);
    c.setVendedor(m_vendedor.NUMERO());
    // A null date when the receipt's code carries no collection commission.
    c.setFECLIQCOM(k.comisionCobranza.isEmpty() ? QDate() : s.Emision);
    c.setLetra(s.LetraRecibo);
    c.setPropiedad(QStringLiteral("COTIZACION"), s.Cotizacion);
    c.setPropiedad(QStringLiteral("RAZSOCIAL"), s.NombreCliente);
    // Rows of amount 0 do not count. The receipt is foreign just when its nonzero rows are all
    // foreign and there is at least one; a mixture, or nothing but zeros, is local.
    bool extranjera = false, local = false;
    for (int fila = 0; fila < SesionRecibo::kFilas && !mc.Vacia(fila); ++fila)
        if (numeroPosteo(mc(fila, Col::CImporte)) != 0)
            (mc(fila, Col::CMoneda) == QLatin1String("E") ? extranjera : local) = true;
    c.setMONEDAORIG(extranjera && !local ? QStringLiteral("E") : QStringLiteral("L"));
    c.setMONEDAIMP(QStringLiteral("L"));
    c.setSigno(m_signo);
    c.setPropiedad(QStringLiteral("CUIT"), m_cliente.Cuit());
    c.setPropiedad(QStringLiteral("INGBRT"), m_cliente.IGRBRT());
    c.setPropiedad(QStringLiteral("NROREALCLI"), s.ClienteReal.trimmed());
    c.setTOTALML(s.TotalAplicadoML);
    // The foreign total is the local one at the receipt's rate, unless the sum of the rows is less
    // than 0.02 away: with 100.00 converted and 99.99 summed, 99.99 is stored and the voucher
    // agrees with its rows. A wider gap, as when vouchers carry other rates, keeps the converted
    // figure.
    double totalME = aExtranjera(s.TotalAplicadoML, s.Cotizacion);
    if (std::abs(totalME - s.TotalAplicadoME) < 0.02)
        totalME = s.TotalAplicadoME;
    c.setPropiedad(QStringLiteral("TOTALME"), totalME);
    if (DatosGenerales.NMOD == QLatin1String("QUOR"))
        c.setREFERENCIA(s.Referencia);
    if (!c.Grabar(QStringLiteral("I")))
        return false;

    // The paid invoice's other credit invoices are cancelled; the one received is signed by
    // the fund movement.
    if (k.tipo == QLatin1String("RR") &&
        !RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE FACCRED SET ESTADO='ANULADA',RETENCIONML=0,RETENCIONME=0 "
                           "WHERE CLIENTE=? AND FACTURA=? AND CODFACTURA=? AND ESTADO='EMITIDA'"),
            {s.ClienteCuenta, s.FacturaRecibo, s.CodigoFacturaRecibo}, cn, kTituloFacturaCredito))
        return false;

    const ArregloLineas &ret = s.MatrizRetenciones;
    // This matrix is walked to its end, since a row without type or amount is skipped and does not
    // end the list.
    for (int fila = 0; fila < ret.Filas(); ++fila) {
        const double importe = numeroPosteo(ret(fila, Col::RImporteML));
        if (ret(fila, Col::RTipo).trimmed().isEmpty() || importe == 0)
            continue;
        ClsCtaclireten rr;
        rr.setConexionActiva(cn);
        rr.Limpiar();
        rr.setCLIENTE(s.ClienteCuenta);
        rr.setNROINTERNO(interno);
        rr.setCODIGO(k.codigo);
        rr.setTIPO(ret(fila, Col::RTipo));
        rr.setJurisdiccion(ret(fila, Col::RJurisdiccion));
        rr.setCARTA(ret(fila, Col::RCertificado));
        rr.setREGIMEN(ret(fila, Col::RRegimen));
        rr.setIMPRETEN(importe);
        rr.setFECRETEN(m_r.fechaOP);
        rr.setNROOP(m_r.sucursalOP + m_r.numeroOP);
        if (!rr.Grabar(QStringLiteral("I")))
            return false;
    }
    RutinasSarvel::GraboAuditoria(QStringLiteral("RC"), QStringLiteral("N"),
                                  s.ClienteCuenta + interno, {}, QStringLiteral("CTACLI"));
    return true;
}

// Works out the seller's commission on one applied row by the mode in CALCCOB: "C" takes the rate
// on the amount collected, "S" on its net part, and "F" a proportional share of the commission
// stored on the voucher. The result is added to m_recibo, so it must run once per row and after
// m_recibo was cleared. Mode "N", or a code without collection commission, adds nothing.
void PosteoRecibo::CalculoComisionCobranza(int fila, ClsCtacli &aplicacion)
{
    const SesionRecibo &s = m_r.sesion;
    const QString modo = m_vendedor.CALCCOB().trimmed();
    if (s.CodigoRecibo.comisionCobranza.isEmpty() || modo == QLatin1String("N"))
        return;
    // The cast makes the division a floating point one whatever type COMISCOB returns: a rate of 3
    // becomes 0.03 and not 0.
    const double tasa = static_cast<double>(m_vendedor.COMISCOB()) / 100;
    const QString cabeza = s.MatrizComprobantes(fila, Col::CNumero);
    const bool anticipo = cabeza == SesionRecibo::kAnticipo;
    ClsCtaclicomp comprobante;
    comprobante.setConexionActiva(Gestion());
    // The voucher is read just by the modes that need it. An advance has none, so this gives false
    // without a query.
    const auto leoComprobante = [&] {
        return !anticipo &&
               comprobante.Leer(s.ClienteCuenta, cabeza, s.MatrizComprobantes(fila, Col::CCodigo));
    };
    const double filaML = aplicacion.TOTALML(), filaME = aplicacion.TOTALME();
    double comisionML = 0, comisionME = 0;
    if (modo == QLatin1String("C")) {
        comisionML = RedondeoImportes(filaML * tasa);
        comisionME = RedondeoDosDecimales(filaME * tasa);
    } else if (modo == QLatin1String("S")) {
        double netoML = 0, netoME = 0;
        if (anticipo) {
            // The net of an advance is kept in the row's currency, and the other amount is derived
            // at the receipt's rate.
            const double neto = numeroPosteo(s.MatrizDatosComprobantes(fila, Col::DNetoAnticipo));
            if (s.MatrizComprobantes(fila, Col::CMoneda) != QLatin1String("E")) {
                netoML = neto;
                netoME = aExtranjera(neto, s.Cotizacion);
            } else {
                netoME = neto;
                netoML = RedondeoImportes(neto * s.Cotizacion);
            }
        } else if (leoComprobante()) {
            // The net follows the share collected: a voucher of 1210 with a net of 1000, collected
            // for 605, gives 500, and a rate of 3 makes a commission of 15. A total of 0 is not
            // divided by and leaves that net at 0.
            const double totalML = comprobante.TOTALML();
            const double totalME = columna(comprobante, QStringLiteral("TOTALME"));
            if (totalML != 0)
                netoML = RedondeoImportes((comprobante.GRAVT1ML() + comprobante.NOGRAVT1ML()) *
                                          filaML / totalML);
            if (totalME != 0)
                netoME = RedondeoDosDecimales((columna(comprobante, QStringLiteral("GRAVT1ME")) +
                                               columna(comprobante, QStringLiteral("NOGRAVT1ME"))) *
                                              filaME / totalME);
        }
        // The nets add up in the receipt's own untaxed column, so its voucher row also shows the
        // base the commission was taken on.
        m_recibo.setNOGRAVT1ML(RedondeoImportes(m_recibo.NOGRAVT1ML() + netoML));
        m_recibo.setPropiedad(
            QStringLiteral("NOGRAVT1ME"),
            RedondeoDosDecimales(columna(m_recibo, QStringLiteral("NOGRAVT1ME")) + netoME));
        comisionML = RedondeoImportes(netoML * tasa);
        comisionME = RedondeoDosDecimales(netoME * tasa);
    } else if (modo == QLatin1String("F")) {
        // A voucher of 1000 with a commission of 50, collected for 400, gives 20. An advance or a
        // voucher not found gives 0.
        if (leoComprobante()) {
            const double totalML = comprobante.TOTALML();
            const double totalME = columna(comprobante, QStringLiteral("TOTALME"));
            if (totalML != 0)
                comisionML = RedondeoImportes(comprobante.COMISIONML() / totalML * filaML);
            if (totalME != 0)
                comisionME = RedondeoDosDecimales(
                    columna(comprobante, QStringLiteral("COMISIONME")) / totalME * filaME);
        }
    } else {
        // Leaves before m_recibo is touched, so an unknown mode adds nothing.
        return;
    }
    m_recibo.setPropiedad(QStringLiteral("COMISIONML"),
                          RedondeoImportes(m_recibo.COMISIONML() + comisionML));
    m_recibo.setPropiedad(
        QStringLiteral("COMISIONME"),
        RedondeoDosDecimales(columna(m_recibo, QStringLiteral("COMISIONME")) + comisionME));
    // These installations keep the commission on each applied row as well; the others have it just
    // as a sum on the receipt.
    if (instalacion({"KOFN", "MOBO"})) {
        aplicacion.setCOMISIONML(comisionML);
        aplicacion.setCOMISIONME(comisionME);
    }
}

// cuenta, centro and area read the same slot list, so a line has to ask all three for the same
// slot number or it would mix the account of one with the cost centre of another.
QString PosteoRecibo::cuenta(int casilla) const
{
    return CasillasFondos::Cuenta(m_r.sesion.CuentasCodigo, casilla);
}

QString PosteoRecibo::centro(int casilla) const
{
    return CasillasFondos::Centro(m_r.sesion.CuentasCodigo, casilla);
}

QString PosteoRecibo::area(int casilla) const
{
    return CasillasFondos::Area(m_r.sesion.CuentasCodigo, casilla);
}

PosteoRecibo::Linea PosteoRecibo::debito(double local, double extranjero, int casilla,
                                         const QString &tipo) const
{
    Linea l = CasillasFondos::Linea(m_r.sesion.CuentasCodigo, local, extranjero, casilla, tipo,
                                    QStringLiteral("D"));
    l.origen = m_r.sesion.NombreCliente;
    return l;
}

// Enters a customer document received as payment as a new voucher of the account: a head row with
// its balance and a voucher row with its data. A credit invoice, type "FR", is also signed in
// FACCRED. grabo calls it after the document's funds line is written, and not for occasional
// customers.
bool PosteoRecibo::documentoCliente(int fila)
{
    const SesionRecibo &s = m_r.sesion;
    const ArregloLineas &v = s.MatrizValores;
    const QString codigo = v(fila, Col::VCodigo);
    CodigoPosteo k;
    leoCodigoPosteo(codigo, k);
    const bool facturaCredito = k.tipo == QLatin1String("FR");
    const QString interno = v(fila, Col::VSucursal) + v(fila, Col::VNumero);
    const QDate emisionDocumento = fechaTipeada(v(fila, Col::VEmision));
    const QDate vencimiento = fechaTipeada(v(fila, Col::VVencimiento));
    const double local = numeroPosteo(v(fila, Col::VImporteML));
    const double extranjero = numeroPosteo(v(fila, Col::VImporteME));
    clsConexion &cn = Gestion();
    ClsCtacli h;
    h.setConexionActiva(cn);
    h.Limpiar();
    h.setCLIENTE(s.ClienteCuenta);
    h.setNROREALCLI(s.ClienteReal.trimmed());
    h.setCabeza(interno);
    h.setNroReal(interno);
    h.setCODCABEZA(codigo);
    h.setAPLICADO(SesionRecibo::kAnticipo);
    h.setCODAPLICAD(codigo);
    h.setMONEDAORIG(v(fila, Col::VMoneda));
    h.setFECEMISION(facturaCredito ? s.Emision : emisionDocumento);
    h.setFECVENC(vencimiento);
    h.setVendedor(m_vendedor.NUMERO());
    h.setLetra(s.LetraCliente);
    h.setCotizacion(s.Cotizacion);
    h.setRAZSOCIAL(s.NombreCliente);
    h.setTOTALML(local);
    h.setTOTALME(extranjero);
    // The sign comes from the document's own code and not from the receipt's: the document is a
    // voucher in its own right.
    h.setSigno(k.signo);
    if (!h.Grabar(QStringLiteral("I")))
        return false;
    ClsCtaclicomp c;
    c.setConexionActiva(cn);
    c.Limpiar();
    c.setCLIENTE(s.ClienteCuenta);
    c.setPropiedad(QStringLiteral("NROREALCLI"), s.ClienteReal.trimmed());
    c.setNROINTERNO(interno);
    c.setNroReal(interno);
    c.setCODIGO(codigo);
    c.setMONEDAORIG(v(fila, Col::VMoneda));
    c.setMONEDAIMP(v(fila, Col::VMoneda));
    c.setFECEMISION(facturaCredito ? s.Emision : emisionDocumento);
    // For a credit invoice the dates change places: the receipt's date is stored as the issue
    // date, and its own issue date is kept here. Other documents keep their issue date and take
    // the receipt's date as delivery.
    c.setFECENTREGA(facturaCredito ? emisionDocumento : s.Emision);
    c.setFECVENC(vencimiento);
    c.setVendedor(m_vendedor.NUMERO());
    c.setLetra(s.LetraCliente);
    c.setPropiedad(QStringLiteral("COTIZACION"), s.Cotizacion);
    c.setPropiedad(QStringLiteral("RAZSOCIAL"), s.NombreCliente);
    c.setTOTALML(local);
    c.setPropiedad(QStringLiteral("TOTALME"), extranjero);
    c.setSigno(k.signo);
    if (s.CodigoRecibo.tipo == QLatin1String("RR")) {
        c.setPropiedad(QStringLiteral("FACTURA"), s.FacturaRecibo);
        c.setPropiedad(QStringLiteral("CODFACTURA"), s.CodigoFacturaRecibo);
    }
    c.setPropiedad(QStringLiteral("CUIT"), m_cliente.Cuit());
    c.setPropiedad(QStringLiteral("INGBRT"), m_cliente.IGRBRT());
    // The receipt's number and code are stored on the document, which ties it to the receipt that
    // brought it in.
    c.setPropiedad(QStringLiteral("USOINTERNO"), QString(m_r.Interno() + s.CodigoRecibo.codigo));
    if (!c.Grabar(QStringLiteral("I")))
        return false;
    if (!facturaCredito)
        return true;
    // The credit invoice received is signed, what it was not paid for kept as its retention.
    ClsFaccred fc;
    fc.setConexionActiva(cn);
    // A credit invoice without a FACCRED row is accepted, as there is nothing to sign; a failed
    // read is not.
    if (!fc.Leer(s.ClienteCuenta, interno))
        return !cn.Fallo();
    // An invoice of 1000 received for 980 keeps 20 as its retention. The state is not a condition,
    // because the account posting of an "RR" receipt may already have set this invoice to ANULADA
    // with its retentions at 0, and this statement replaces both.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE FACCRED SET ESTADO='FIRMADA',RETENCIONML=?,RETENCIONME=? WHERE "
                       "CLIENTE=? AND NUMERO=?"),
        {RedondeoImportes(columna(fc, QStringLiteral("TOTALML")) - local),
         RedondeoDosDecimales(columna(fc, QStringLiteral("TOTALME")) - extranjero), s.ClienteCuenta,
         interno},
        cn, kTituloFacturaCredito);
}

// Completes the account slots that the receipt's code leaves blank with the customer's own
// accounts, cost centres and areas. It must run before recorroLineas, which reads them. Slots
// already filled are kept, so FondosBalancean and GraboFondos can both call it on one receipt.
void PosteoRecibo::preparoCuentas()
{
    SesionRecibo &s = m_r.sesion;
    QStringList &cc = s.CuentasCodigo;
    // Grown so that slots 0 to 90 exist before any is indexed; a shorter list would be indexed
    // past its end.
    if (cc.size() < 91)
        cc.resize(91);
    const auto porDefecto = [&](int casilla, const QString &valor) {
        if (cc[casilla].trimmed().isEmpty())
            cc[casilla] = valor.trimmed();
    };
    if (DatosGenerales.NMOD == QLatin1String("SUMO")) {
        // Here the customer's number is itself the account, and it replaces whatever the code had
        // in the two slots.
        cc[1] = cc[2] = s.ClienteReal;
    } else {
        porDefecto(1, m_cliente.IMPUTACML());
        porDefecto(2, m_cliente.IMPUTACME());
    }
    porDefecto(21, m_cliente.CCOSTOSML());
    porDefecto(22, m_cliente.CCOSTOSME());
    porDefecto(51, m_cliente.ANEGOCIOML());
    porDefecto(52, m_cliente.ANEGOCIOME());
}

// Produces the lines of the funds entry in a fixed order: cash, deposit, retentions, values, then
// the credit side. FondosBalancean and grabo both draw on it, so the entry checked is built like
// the one written. The second argument is the row of MatrizValores a line comes from, or -1 for
// the other lines. It stops as soon as the callback returns false.
bool PosteoRecibo::recorroLineas(const std::function<bool(Linea &, int)> &linea)
{
    SesionRecibo &s = m_r.sesion;
    const double c = s.Cotizacion;
    const SesionRecibo::Efectivo &e = m_r.efectivo;
    const double efectivoME = RedondeoImportes(e.extranjeroME * c);
    const double moneda1 = RedondeoImportes(e.moneda1 * s.CotizacionMoneda1 * c);
    const double moneda2 = RedondeoImportes(e.moneda2 * s.CotizacionMoneda2 * c);
    // Each line is copied out of the list, whose elements are constant, because the callback may
    // change the line it gets. Lines of amount 0 are handed over too.
    for (Linea l : {debito(e.localML, aExtranjera(e.localML, c), 3, QStringLiteral("E")),
                    debito(efectivoME, e.extranjeroME, 4, QStringLiteral("E")),
                    debito(moneda1, aExtranjera(moneda1, c), 19, QStringLiteral("E")),
                    debito(moneda2, aExtranjera(moneda2, c), 20, QStringLiteral("E"))})
        if (!linea(l, -1))
            return false;
    // The bank is looked up just when there is a deposit, and no deposit line is produced for 0.
    if (e.deposito != 0) {
        QString nombre, cuentaML, cuentaME, funcion;
        RutinasSarvel::LeoBanco(m_r.banco, nombre, cuentaML, cuentaME, funcion);
        Linea l;
        l.local = m_r.DepositoML();
        // The typed amount stays as it is in its own currency and the other is derived: 50 foreign
        // at 200 gives 10000 local, and 10000 local gives 50 foreign. The account follows the
        // deposit's currency.
        l.extranjero = e.depositoExtranjero ? e.deposito : aExtranjera(l.local, c);
        l.cuenta = (e.depositoExtranjero ? cuentaME : cuentaML).trimmed();
        l.tipo = QStringLiteral("B");
        l.banco = m_r.banco;
        l.vencimiento = m_r.fechaDeposito;
        // Filled to eight digits, so 1234 is stored as 00001234.
        l.nroComp = m_r.comprobanteDeposito.trimmed().rightJustified(8, QLatin1Char('0'));
        l.clearing = QStringLiteral("00");
        l.codComp = m_r.valorDeposito;
        l.sucComp = m_r.sucursalCombo;
        l.origen = s.NombreCliente;
        if (!linea(l, -1))
            return false;
    }
    struct Retencion
    {
        const char *tipo;
        const char *jurisdiccion;
        int casilla;
    };
    // The retention types and the slot that holds the account of each. A type not listed here
    // produces no debit line, so a new type needs a row in this table.
    static constexpr Retencion kRetenciones[] = {
        {"G", "", 11}, {"I", "", 12}, {"B", "CF", 14}, {"B", "", 47}, {"S", "", 15},
        {"N", "", 16}, {"L", "", 17}, {"D", "", 18},   {"T", "", 45}, {"O", "", 49}};
    for (const Retencion &r : kRetenciones) {
        const double importe = RutinasDorsel::SumoRetencionesTipo(
            s.MatrizRetenciones, QLatin1String(r.tipo), QLatin1String(r.jurisdiccion));
        Linea l = debito(importe, aExtranjera(importe, c), r.casilla, QStringLiteral("R"));
        if (!linea(l, -1))
            return false;
    }

    const ArregloLineas &v = s.MatrizValores;
    for (int fila = 0; fila < SesionRecibo::kFilas && !v.Vacia(fila); ++fila) {
        const bool documento = v(fila, Col::VFamilia) == QLatin1String("SI12");
        const bool extranjero = v(fila, Col::VMoneda) == QLatin1String("E");
        const QString clase = v(fila, Col::VTipo);
        // The foreign slot is the local one plus 1: 5 and 6, 7 and 8, 9 and 10. A customer
        // document takes 9 or 10 whatever its class. With an unknown class the slot stays 0 and
        // the line goes out without account, cost centre or area.
        int casilla = 0;
        if (documento)
            casilla = extranjero ? 10 : 9;
        else if (clase == QLatin1String("C"))
            casilla = extranjero ? 6 : 5;
        else if (clase == QLatin1String("T"))
            casilla = extranjero ? 8 : 7;
        else if (clase == QLatin1String("D"))
            casilla = extranjero ? 10 : 9;
        Linea l;
        l.local = numeroPosteo(v(fila, Col::VImporteML));
        l.extranjero = numeroPosteo(v(fila, Col::VImporteME));
        if (casilla != 0) {
            l.cuenta = cuenta(casilla);
            l.ccosto = centro(casilla);
            l.anegocio = area(casilla);
        }
        l.tipo = documento ? QStringLiteral("W") : QStringLiteral("V");
        l.codComp = v(fila, Col::VCodigo);
        l.nroComp = v(fila, Col::VNumero);
        l.sucComp = v(fila, Col::VSucursal);
        l.talon = v(fila, Col::VTalon);
        // Filled to three digits: 7 becomes 007, and a blank becomes 000.
        l.banco = v(fila, Col::VBanco).trimmed().rightJustified(3, QLatin1Char('0'));
        l.vencimiento = fechaTipeada(v(fila, Col::VVencimiento));
        l.emision = fechaTipeada(v(fila, Col::VEmision));
        l.autoriz = v(fila, Col::VAutorizacion);
        l.numTarj = v(fila, Col::VTarjeta);
        l.origen = s.NombreCliente;
        (clase == QLatin1String("T") ? l.cuotas : l.clearing) = v(fila, Col::VClearing);
        if (!documento && v(fila, Col::VFamilia) == QLatin1String("SI34") &&
            clase == QLatin1String("C")) {
            const QString firmante = v(fila, Col::VFirmante).trimmed();
            const QString cuit = v(fila, Col::VCuitFirmante).trimmed();
            // For these values the card number field carries the signer's name, cut to 16
            // characters, in place of the number set above. Without a signer the customer's name
            // is used, and without a signer's CUIT the customer's.
            l.numTarj = (firmante.isEmpty() ? s.NombreCliente : firmante).left(16);
            l.cuitFirm = cuit.isEmpty() ? m_cliente.Cuit() : cuit;
        }
        if (!linea(l, fila))
            return false;
    }

    // The credit side. An account customer gets a line per voucher collected; an occasional one
    // gets the accounts the user entered, each with its own side.
    if (!s.Ocasional()) {
        const ArregloLineas &mc = s.MatrizComprobantes;
        const ArregloLineas &md = s.MatrizDatosComprobantes;
        // A count of its own, because m_comisionPendiente was used up by the account walk.
        // MatrizComprobantes still holds the full amounts, so the deduction has to be repeated
        // here, on the same rows and in the same order, for the funds to agree with the account.
        double comision = DatosGenerales.NMOD == QLatin1String("PEMU") ? s.ComisionTarjetas : 0;
        for (int fila = 0; fila < SesionRecibo::kFilas && !mc.Vacia(fila); ++fila) {
            const QString interno = mc(fila, Col::CNumero);
            const QString codigo = mc(fila, Col::CCodigo);
            const bool anticipo = interno == SesionRecibo::kAnticipo;
            // Each voucher at the rate the account posting used for it.
            const double r = numeroPosteo(md(fila, Col::DCotizacion));
            const double importe = numeroPosteo(mc(fila, Col::CImporte));
            // This picks the account slot, while the amounts below depend just on the currency of
            // the collection. A foreign voucher collected in local money is thus converted as
            // local but credited to the foreign account.
            const bool extranjera = md(fila, Col::DMonedaOrig) == QLatin1String("E") ||
                                    mc(fila, Col::CMoneda) == QLatin1String("E");
            Linea l;
            l.dh = QStringLiteral("H");
            l.tipo = QStringLiteral("C");
            if (mc(fila, Col::CMoneda) == QLatin1String("E")) {
                l.extranjero = RedondeoDosDecimales(importe);
                l.local = RedondeoImportes(l.extranjero * r);
            } else {
                l.local = RedondeoImportes(importe);
                l.extranjero = aExtranjera(l.local, r);
            }
            l.cotizacion = r;
            if (comision > 0) {
                if (comision < l.local) {
                    l.local = RedondeoImportes(l.local - comision);
                    comision = 0;
                } else {
                    comision = RedondeoImportes(comision - l.local);
                    l.local = 0;
                }
                l.extranjero = aExtranjera(l.local, r);
            }
            int casilla = extranjera ? 2 : 1;
            if (!anticipo) {
                // Vouchers of these two types are credited to slots 9 and 10, the ones customer
                // documents are debited to when they are received, so collecting one clears the
                // same account.
                CodigoPosteo kc;
                if (leoCodigoPosteo(codigo, kc) &&
                    (kc.tipo == QLatin1String("DC") || kc.tipo == QLatin1String("FR")))
                    casilla = extranjera ? 10 : 9;
            }
            l.cuenta = cuenta(casilla);
            l.ccosto = centro(casilla);
            l.anegocio = area(casilla);
            l.codComp = codigo;
            // The voucher number is branch plus number: 000100000123 splits into 0001 and
            // 00000123.
            l.sucComp = interno.left(4);
            l.nroComp = interno.right(8);
            l.vencimiento = anticipo ? s.Emision : fechaTexto(md(fila, Col::DVencimiento));
            l.emision = anticipo ? s.Emision : fechaTexto(md(fila, Col::DEmision));
            l.origen = s.NombreCliente;
            if (!linea(l, -1))
                return false;
            // The amount that GraboCuentaCorriente left on the row. With no account in slot 13 the
            // difference is not posted.
            const double diferencia = numeroPosteo(md(fila, 3));
            if (diferencia == 0 || cuenta(13).isEmpty())
                continue;
            // The exchange difference, on the customer's account with the note's side.
            for (const RenglonMovfdosi &r : CasillasFondos::DiferenciaCambio(
                     m_r.sesion.CuentasCodigo, l, extranjera, diferencia, md(fila, 4))) {
                // Copied because the callback needs a line it can change.
                Linea diferenciaCambio = r;
                if (!linea(diferenciaCambio, -1))
                    return false;
            }
        }
        if (DatosGenerales.NMOD == QLatin1String("PEMU")) {
            Linea l;
            l.dh = QStringLiteral("H");
            l.tipo = QStringLiteral("R");
            l.local = s.ComisionTarjetas;
            l.extranjero = aExtranjera(l.local, c);
            l.cuenta = cuenta(15);
            l.ccosto = centro(15);
            l.anegocio = area(15);
            l.origen = s.NombreCliente;
            if (!linea(l, -1))
                return false;
        }
    } else {
        const ArregloLineas &im = s.MatrizImputaciones;
        for (int fila = 0; fila < SesionRecibo::kFilas && !im.Vacia(fila); ++fila) {
            Linea l;
            l.cuenta = im(fila, Col::ICuenta).trimmed();
            l.dh = im(fila, Col::ILado);
            l.local = numeroPosteo(im(fila, Col::IImporteML));
            l.extranjero = numeroPosteo(im(fila, Col::IImporteME));
            l.ccosto = im(fila, Col::ICCosto).trimmed();
            l.anegocio = im(fila, Col::IANegocio).trimmed();
            l.concepto = im(fila, Col::IConcepto);
            l.tipo = QStringLiteral("Y");
            l.origen = s.NombreCliente;
            if (!linea(l, -1))
                return false;
        }
    }
    return true;
}

// Rehearses the funds entry and tells whether it would balance, without writing a line. The check
// uses the same tolerance as grabo. A code that does not post to funds counts as balanced.
bool PosteoRecibo::FondosBalancean()
{
    if (!m_r.sesion.CodigoRecibo.posteaFondos())
        return true;
    preparoCuentas();
    double saldo = 0;
    int renglones = 0;
    recorroLineas([&](Linea &l, int) {
        // Lines that Enderezo turns down count neither in the balance nor in the tolerance. Amount
        // and side are read after it because it receives the line itself and may change it.
        if (!AsientoFondos::Enderezo(l))
            return true;
        ++renglones;
        const double local = RedondeoImportes(l.local);
        saldo += l.dh == QLatin1String("H") ? -local : local;
        return true;
    });
    return !descuadrado(saldo, renglones);
}

// Writes the funds entry, or succeeds at once when the code does not post to funds. The exchange
// difference lines come from columns filled by GraboCuentaCorriente, so that method has to run
// first.
bool PosteoRecibo::GraboFondos()
{
    SesionRecibo &s = m_r.sesion;
    const SesionRecibo::Codigo &k = s.CodigoRecibo;
    if (!k.posteaFondos())
        return true;
    preparoCuentas();

    const CabeceraMovfdosi recibo{k.codigo,
                                  s.SucursalRecibo,
                                  m_r.numero,
                                  s.LetraRecibo,
                                  s.Emision,
                                  m_r.conceptoEfe,
                                  QStringLiteral("ALTA POR RECIBOS"),
                                  QStringLiteral("C"),
                                  s.ClienteCuenta};
    // Every line at the receipt's rate, which converted it, but a voucher's at the voucher's.
    AsientoFondos asiento(Gestion(), recibo, s.CuentasCodigo,
                          {QStringLiteral("H"), s.Cotizacion, true});
    const bool escrito = grabo(asiento);
    // Collected before the result is looked at, so the warnings also reach the caller when the
    // entry failed.
    m_avisos << asiento.Avisos();
    return escrito && RutinasDorsel::GraboMonedasCodigo(QStringLiteral("V") + k.codigo,
                                                        m_r.moneda1.left(1) + m_r.moneda2.left(1));
}

// Writes the header, then the lines, and checks the balance last, since it is known just when the
// lines are in. A false may therefore leave rows that the caller has to undo.
bool PosteoRecibo::grabo(AsientoFondos &asiento)
{
    const SesionRecibo &s = m_r.sesion;
    if (!asiento.GraboCabecera(m_r.concepto.trimmed().isEmpty() ? s.NombreCliente
                                                                : m_r.concepto.trimmed(),
                               s.Ocasional() ? QStringLiteral("MF") : QStringLiteral("RC")))
        return false;
    const ArregloLineas &v = s.MatrizValores;
    const bool escritas = recorroLineas([&](Linea &l, int fila) {
        ClsMovfdosi escrita;
        // escrita receives the row as it was stored, whose RNG the portfolio update below depends
        // on.
        if (!asiento.Escribo(l, nullptr, &escrita))
            return false;
        // Cash, deposits, retentions and credits need nothing beyond their line.
        if (fila < 0)
            return true;
        // A value of the portfolio enters it with its line; a customer document is recorded.
        const QString clase = v(fila, Col::VTipo);
        const bool documento = v(fila, Col::VFamilia) == QLatin1String("SI12");
        const bool portafolio = !documento && v(fila, Col::VFamilia) == QLatin1String("SI34");
        if (portafolio && v(fila, Col::VProcedencia) == QLatin1String("C") &&
            !escrita.RNG().isEmpty() &&
            !escrita.ActualizarValores(QStringLiteral("A"), clase, QStringLiteral("E"),
                                       QStringLiteral("C"), v(fila, Col::VMoneda)))
            return false;
        return !documento || s.Ocasional() || documentoCliente(fila);
    });
    if (!escritas)
        return false;
    // What the rounding takes is the conversions' half units, never a difference of the
    // amounts themselves.
    if (descuadrado(asiento.SaldoML(), asiento.Renglones())) {
        m_avisos << QStringLiteral("El asiento de fondos del recibo no balancea.");
        return false;
    }
    return asiento.Redondeo();
}

// Writes a discount note for each collected voucher marked "S" or "P": "S" credits the balance it
// still has, "P" a percentage of it. The note is the voucher scaled by f in local and g in foreign
// money. The balance is the one CTACLI holds when this runs, so for "S" the moment of the call
// decides the amount.
bool PosteoRecibo::GraboNotasDescuento()
{
    SesionRecibo &s = m_r.sesion;
    ArregloLineas &mc = s.MatrizComprobantes;
    ArregloLineas &md = s.MatrizDatosComprobantes;
    clsConexion &cn = Gestion();
    const QString mailFE = s.Ocasional() ? QString() : m_cliente.LeerEmail(QStringLiteral("FE"));
    for (int fila = 0; fila < SesionRecibo::kFilas; ++fila) {
        // Column 10 will hold the number of a note to print. It is cleared first so that no number
        // from an earlier attempt remains.
        md(fila, 10).clear();
        if (mc.Vacia(fila))
            break;
        const QString modo = md(fila, Col::DModoNota);
        const QString cabeza = mc(fila, Col::CNumero);
        const QString codigo = mc(fila, Col::CCodigo);
        if ((modo != QLatin1String("S") && modo != QLatin1String("P")) ||
            numeroPosteo(mc(fila, Col::CImporte)) == 0 || cabeza == SesionRecibo::kAnticipo)
            continue;
        const QString codigoNota = md(fila, Col::DCodigoNota).trimmed();
        CodigoPosteo kn;
        if (!leoCodigoPosteo(codigoNota, kn))
            continue;
        ClsCtacli h;
        h.setConexionActiva(cn);
        if (!h.Leer(s.ClienteCuenta, cabeza, codigo, SesionRecibo::kAnticipo, codigo)) {
            // A voucher that is not found is skipped; a failed read stops the posting.
            if (cn.Fallo())
                return false;
            continue;
        }
        const bool extranjera = mc(fila, Col::CMoneda) == QLatin1String("E");
        // Tested in the currency of the collection: with nothing left to pay in it there is
        // nothing to discount.
        if ((!extranjera && h.SALDOML() <= 0) || (extranjera && h.SALDOME() <= 0))
            continue;
        double f = 0, g = 0;
        if (modo == QLatin1String("P")) {
            // A percentage of 5 gives 0.05 in both currencies. In the other mode a balance of 50
            // on a total of 1000 also gives 0.05, but each currency has its own factor and the two
            // may differ.
            f = g = numeroPosteo(md(fila, Col::DPorcentaje)) / 100;
        } else {
            f = h.TOTALML() != 0 ? h.SALDOML() / h.TOTALML() : 0;
            g = h.TOTALME() != 0 ? h.SALDOME() / h.TOTALME() : 0;
        }
        if (f == 0 && g == 0)
            continue;
        ClsCtaclicomp v;
        v.setConexionActiva(cn);
        if (!v.Leer(s.ClienteCuenta, cabeza, codigo)) {
            if (cn.Fallo())
                return false;
            continue;
        }
        const bool electronica = notaReciboElectronica(kn, mailFE);
        // Read before the switches are changed below. VariosPre is not left over from an earlier
        // electronic note, because each way out of a row restores it.
        QString sucursal = DatosGenerales.VariosPre != QLatin1String("N") ? v.NroReal().left(4)
                                                                          : QStringLiteral("8888");
        if (electronica) {
            const bool exportacion =
                s.LetraCliente == QLatin1String("E") || s.LetraCliente == QLatin1String("Z");
            sucursal = exportacion ? DatosGenerales.SucursalFEX : DatosGenerales.SucursalFE;
            // From here on the global switches are changed, so any new exit added below must call
            // restauroNumeracion first.
            DatosGenerales.VariosPre = QStringLiteral("S");
            DatosGenerales.VariosUnica = QStringLiteral("N");
            DatosGenerales.Autoimpresor = QStringLiteral("N");
        } else {
            restauroNumeracion();
        }
        // The rate tables keep their columns: a voucher's stored rows only add lines to them.
        ArregloLineas tasasML = RutinasDorsel::TablaTasasVacia();
        ArregloLineas tasasME = RutinasDorsel::TablaTasasVacia();
        ArregloLineas percepciones;
        RutinasDorsel::CargoTasasConFactor(QStringLiteral("C"), s.ClienteCuenta, cabeza, codigo,
                                           tasasML, tasasME, f, g);
        double percibML = 0, percibME = 0;
        RutinasDorsel::CargoPercepcionesConFactor(QStringLiteral("C"), s.ClienteCuenta, cabeza,
                                                  codigo, percepciones, f, g, percibML, percibME);

        ClsCtaclicomp n;
        n.setConexionActiva(cn);
        n.Limpiar();
        n.setCLIENTE(s.ClienteCuenta);
        n.setCODIGO(codigoNota);
        n.setFECEMISION(s.Emision);
        n.setFECENTREGA(s.Emision);
        n.setFECVENC(s.Emision);
        if (!kn.comision.isEmpty()) {
            n.setFECLIQCOM(s.Emision);
            n.setPropiedad(QStringLiteral("COMISIONML"), RedondeoImportes(f * v.COMISIONML()));
            n.setPropiedad(QStringLiteral("COMISIONME"),
                           RedondeoDosDecimales(g * columna(v, QStringLiteral("COMISIONME"))));
        }
        n.setVendedor(v.Vendedor());
        n.setLetra(s.LetraCliente);
        n.setPropiedad(QStringLiteral("RAZSOCIAL"), s.NombreCliente);
        n.setPropiedad(QStringLiteral("CUIT"), m_cliente.Cuit());
        n.setPropiedad(QStringLiteral("INGBRT"), m_cliente.IGRBRT());
        n.setPropiedad(QStringLiteral("NROREALCLI"), s.ClienteReal.trimmed());
        // Copied from the voucher, so the note keeps its rate, currency and accounts and not the
        // receipt's.
        for (const char *c : {"COTIZACION", "MONEDAIMP", "MONEDAORIG", "CONDCOMPRA", "OPERACION",
                              "IMPUESTO", "IMPUTACION", "CCOSTOS", "ANEGOCIO", "REFERENCIA",
                              "TIPOEXPORTACION", "DESPACHO", "INCOTERMS"})
            n.setPropiedad(QLatin1String(c), v.Propiedad(QLatin1String(c)));
        n.setSigno(kn.signo);
        double totalML = 0, totalME = 0;
        for (const char *c : {"GRAVT1", "NOGRAVT1", "IVAT1", "IVANOIT1", "IMPINT", "PERCIVA"}) {
            const QString ml = QLatin1String(c) + QStringLiteral("ML");
            const QString me = QLatin1String(c) + QStringLiteral("ME");
            // Each column is rounded before it is added, so the total equals the sum of the stored
            // columns. With f at 0.05, a base of 1000 and VAT of 210 give 50 and 10.50, and a
            // total of 60.50.
            const double importeML = RedondeoImportes(f * columna(v, ml));
            const double importeME = RedondeoDosDecimales(g * columna(v, me));
            n.setPropiedad(ml, importeML);
            n.setPropiedad(me, importeME);
            // Country "Z" totals the taxed and untaxed bases with the VAT perception only.
            const bool suma = DatosGenerales.PAIS != QLatin1String("Z") ||
                              QStringList{QStringLiteral("GRAVT1"), QStringLiteral("NOGRAVT1"),
                                          QStringLiteral("PERCIVA")}
                                  .contains(QLatin1String(c));
            if (suma) {
                totalML += importeML;
                totalME += importeME;
            }
        }
        n.setPropiedad(QStringLiteral("PERCIBML"), RedondeoImportes(percibML));
        n.setPropiedad(QStringLiteral("PERCIBME"), RedondeoDosDecimales(percibME));
        if (DatosGenerales.PAIS != QLatin1String("Z")) {
            totalML += percibML;
            totalME += percibME;
        }
        totalML = RedondeoImportes(totalML);
        totalME = RedondeoDosDecimales(totalME);
        n.setTOTALML(totalML);
        n.setPropiedad(QStringLiteral("TOTALME"), totalME);
        n.setPropiedad(QStringLiteral("CONCEPTO"), QStringLiteral("Descuento"));
        if (electronica)
            n.setPropiedad(QStringLiteral("FISCAL"), QStringLiteral("E"));
        // Tested before a number is asked for, so an empty note does not use one up.
        if (totalML == 0 && totalME == 0) {
            restauroNumeracion();
            continue;
        }
        QString clave = QStringLiteral("SI091") + kn.tipo + sucursal + s.LetraCliente;
        int casilla = kn.casilla.toInt();
        const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
        if (numero.isEmpty()) {
            restauroNumeracion();
            return false;
        }
        const QString interno = sucursal + numero;
        n.setNROINTERNO(interno);
        n.setNroReal(interno);
        ClsCtacli a;
        a.setConexionActiva(cn);
        a.Limpiar();
        a.setCLIENTE(s.ClienteCuenta);
        a.setNROREALCLI(s.ClienteReal.trimmed());
        // The note is applied to the voucher it discounts: the voucher is the head and the note
        // the applied document, with the sign of the note's code.
        a.setCabeza(cabeza);
        a.setCODCABEZA(codigo);
        a.setAPLICADO(interno);
        a.setCODAPLICAD(codigoNota);
        a.setNroReal(interno);
        a.setFECEMISION(s.Emision);
        a.setFECVENC(s.Emision);
        a.setVendedor(v.Vendedor());
        a.setCotizacion(columna(v, QStringLiteral("COTIZACION")));
        a.setMONEDAORIG(v.MONEDAORIG());
        a.setCONDCOMPRA(v.CONDCOMPRA());
        a.setREFERENCIA(v.REFERENCIA());
        a.setLetra(s.LetraCliente);
        a.setRAZSOCIAL(s.NombreCliente);
        a.setSigno(kn.signo);
        a.setTOTALML(totalML);
        a.setTOTALME(totalME);
        const bool escrita =
            n.Grabar(QStringLiteral("I")) && a.Grabar(QStringLiteral("I")) &&
            RutinasDorsel::GraboTasasComprobante(QStringLiteral("C"), s.ClienteCuenta, interno,
                                                 codigoNota, tasasML, tasasME, {}) &&
            RutinasDorsel::GraboPercepcionesComprobante(QStringLiteral("C"), s.ClienteCuenta,
                                                        interno, codigoNota, percepciones);
        // Restored before the result is tested, so success and failure both leave the switches as
        // they were.
        restauroNumeracion();
        if (!escrita)
            return false;
        // Just notes whose code has a print switch leave their number for printing; the others are
        // posted but not listed.
        if (!kn.impresion.isEmpty())
            md(fila, 10) = interno;
    }
    return true;
}
