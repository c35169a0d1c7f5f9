/*
 * Writes the funds movement of an accepted payment order. The account slots of the voucher code
 * are read and completed from the order, the header is written, and then the lines go one by one
 * through a single AsientoFondos: credits for cash, transfer, withholdings and means of payment,
 * then the vouchers paid or, for an occasional order, its imputation lines. Means rows can also
 * take a value out of the portfolio or create a supplier document. The first failure stops the
 * sequence and comes back as false.
 */
#include "FondosOrdenPago.h"

#include "AsientoFondos.h"
#include "ClsCuentaCorriente.h"
#include "ClsMovfdosi.h"
#include "ClsPlanctas.h"
#include "ClsValor.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "GrabacionMovfdosi.h"
#include "NumerosYParametros.h"
#include "PosteoOrdenPago.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCredito.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <optional>

using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

namespace FondosOrdenPago {

namespace {

// Empty text or another format gives an invalid QDate, not an error, so a blank date column
// travels on as a null date.
QDate fechaDeTexto(const QString &texto)
{
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// One line of the movement as the posting builds it: a credit unless said otherwise.
struct LineaOP : RenglonMovfdosi
{
    LineaOP() { dh = QStringLiteral("H"); }
};

// Serves one posting: it keeps references to the order and the state, which must outlive it.
// m_asiento stays empty until Grabo has its slots ready, so the line-writing methods may run only
// after that point, while Avisos copes with its absence.
class Movimiento
{
public:
    Movimiento(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e)
        : m_o(o), m_e(e), m_cn(Gestion())
    {
    }

    bool Grabo();
    QStringList Avisos() const { return m_asiento ? m_asiento->Avisos() : QStringList(); }

private:
    QString cuenta(int casilla) const { return CasillasFondos::Cuenta(m_cuentas, casilla); }
    QString centro(int casilla) const { return CasillasFondos::Centro(m_cuentas, casilla); }
    QString area(int casilla) const { return CasillasFondos::Area(m_cuentas, casilla); }
    RenglonMovfdosi credito(double local, double extranjero, int casilla, const QString &tipo) const
    {
        return CasillasFondos::Linea(m_cuentas, local, extranjero, casilla, tipo,
                                     QStringLiteral("H"));
    }
    // A zero rate yields 0 in place of a division by zero; otherwise 1000 local at a rate of 40
    // becomes 25.
    double enExtranjera(double local) const
    {
        return m_o.cotizacion != 0 ? RedondeoDosDecimales(local / m_o.cotizacion) : 0;
    }
    // True means no failure, not that a line exists: the entry can pass over a line, which
    // mediosDePago detects by comparing the line count.
    bool escribo(const RenglonMovfdosi &l, ClsPlanctas *leida = nullptr)
    {
        return m_asiento->Escribo(l, leida);
    }
    bool mediosDePago();
    bool documentoProveedor(int fila);
    bool comprobantes();
    // Installation ZEMA: the cost centre of the voucher's first imputation line, when it has
    // one. False when the read failed.
    bool centroImputado(const QString &interno, const QString &codigo, QString &centro);
    bool ocasional();

    const PosteoOrdenPago::OrdenAceptada &m_o;
    const EstadoOrdenPago &m_e;
    // The supplier account, value and movement records are all pointed at this connection, so a
    // line just written can be read back before the work is committed.
    clsConexion &m_cn;
    QStringList m_cuentas;
    std::optional<AsientoFondos> m_asiento;
};

// Records a document given as payment in the supplier's account, in two tables that must agree:
// ClsCtapro first, then ClsCtaprocomp, with the same number, dates, amounts and sign. The number
// joins columns 13 and 1 of the row, so "0001" and "00000123" give "000100000123".
bool Movimiento::documentoProveedor(int fila)
{
    const ArregloLineas &v = m_e.MediosPago;
    const QString codigo = v(fila, 0).trimmed();
    const QString interno = v(fila, 13).trimmed() + v(fila, 1).trimmed();
    const QString moneda = v(fila, 7).trimmed() == u"E" ? QStringLiteral("E") : QStringLiteral("L");
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    // The sign is the 60th character of the code's table entry; anything but "-", a missing entry
    // included, counts as positive.
    const int signo = funcion.mid(59, 1) == u"-" ? -1 : 1;
    const double ml = RutinasGenerales::ConviertoNumero(v(fila, 8));
    const double me = RutinasGenerales::ConviertoNumero(v(fila, 9));
    const QDate vencimiento = fechaDeTexto(v(fila, 3));
    const QDate emision = fechaDeTexto(v(fila, 14));
    const QString xfiller =
        DatosGenerales.NMOD == u"LOFZ"
            ? RutinasDorsel::FormateoNumeroCorto(m_o.Interno(), DatosGenerales.PAIS.trimmed())
            : QString();

    ClsCtapro l;
    l.setConexionActiva(m_cn);
    l.Limpiar();
    l.setProveedor(m_o.proveedor);
    l.setCabeza(interno);
    l.setCODCABEZA(codigo);
    l.setAPLICADO(QStringLiteral("000000000000"));
    l.setCODAPLICAD(codigo);
    l.setNROINTERNO(interno);
    l.setNroReal(interno);
    l.setMONEDAORIG(moneda);
    l.setFECVENC(vencimiento);
    l.setFECEMISION(emision);
    // The accounting date is the order's issue date, while the issue and due dates above are those
    // of the means row.
    l.setFECCONTAB(m_o.emision);
    l.setCotizacion(m_o.cotizacion);
    l.setRAZSOCIAL(m_o.razonSocial);
    l.setLetra(m_o.letra);
    l.setTOTALML(ml);
    l.setTOTALME(me);
    l.setSigno(signo);
    l.setSIGNOSALDO(1);
    l.setXFILLER(xfiller);
    if (!l.Grabar(QStringLiteral("I")))
        return false;

    // The second record repeats the first and adds what only it carries here: the tax number, the
    // withholding code and the invoice paid.
    ClsCtaprocomp k;
    k.setConexionActiva(m_cn);
    k.Limpiar();
    k.setProveedor(m_o.proveedor);
    k.setNROINTERNO(interno);
    k.setNroReal(interno);
    k.setCODIGO(codigo);
    k.setMONEDAORIG(moneda);
    k.setMONEDAIMP(moneda);
    k.setFECVENC(vencimiento);
    k.setFECEMISION(emision);
    k.setFECCONTAB(m_o.emision);
    k.setCotizacion(m_o.cotizacion);
    k.setRAZSOCIAL(m_o.razonSocial);
    k.setLetra(m_o.letra);
    k.setTOTALML(ml);
    k.setTOTALME(me);
    k.setSigno(signo);
    k.setSIGNOSALDO(1);
    k.setCuit(m_o.cuit);
    k.setCODRETGAN(m_o.codRetGan);
    k.setFACTURA(m_o.facturaPagada);
    k.setCODFACTURA(m_o.codigoFacturaPagada);
    k.setXFILLER(xfiller);
    return k.Grabar(QStringLiteral("I"));
}

// Credits one line per means row and stops at the first empty row, so the array must have no gaps.
// The slot comes from the table and class, with the foreign-currency slot right after the local
// one: class "C" uses 5, or 6 when the currency is "E".
bool Movimiento::mediosDePago()
{
    const ArregloLineas &v = m_e.MediosPago;
    for (int i = 0; i < v.Filas() && !v.Vacia(i); ++i) {
        const QString tabla = v(i, 12).trimmed();
        const QString clase = v(i, 10).trimmed();
        const QString lado = v(i, 11).trimmed();
        const QString moneda = v(i, 7).trimmed();
        const bool extranjera = moneda == u"E";
        int casilla = -1;
        if (tabla == u"SI12")
            casilla = extranjera ? 10 : 9;
        else if (clase.isEmpty() || clase == u"C")
            casilla = extranjera ? 6 : 5;
        else if (clase == u"T")
            casilla = extranjera ? 8 : 7;
        else if (clase == u"D")
            casilla = extranjera ? 10 : 9;
        RenglonMovfdosi l = credito(RutinasGenerales::ConviertoNumero(v(i, 8)),
                                    RutinasGenerales::ConviertoNumero(v(i, 9)), casilla,
                                    tabla == u"SI12" ? QStringLiteral("W") : QStringLiteral("V"));
        // A class without a slot leaves the line with no account of its own; the bank lookup below
        // may still supply one.
        if (casilla < 0)
            l.cuenta = l.ccosto = l.anegocio = QString();
        const QString banco = v(i, 4).trimmed();
        if (lado == u"P" && !banco.isEmpty() && banco != u"000") {
            QString nombre, cuentaML, cuentaME, funcion;
            RutinasSarvel::LeoBanco(banco, nombre, cuentaML, cuentaME, funcion);
            // The bank's account replaces the slot's only when the bank was found. Cost centre and
            // business area are cleared with it, since they belonged to the slot's account.
            if (!funcion.isEmpty()) {
                l.cuenta = (extranjera ? cuentaME : cuentaML).trimmed();
                l.ccosto.clear();
                l.anegocio.clear();
            }
        }
        l.codComp = v(i, 0).trimmed();
        l.sucComp = v(i, 13).trimmed();
        l.nroComp = v(i, 1).trimmed();
        l.talon = v(i, 2).trimmed();
        // Bank codes are padded to three digits, "7" becoming "007", but an absent bank stays
        // empty and does not turn into "000".
        l.banco = banco.isEmpty() ? QString() : banco.rightJustified(3, QLatin1Char('0'));
        l.clearing = lado == u"C" ? v(i, 6).trimmed() : QStringLiteral("00");
        l.vencimiento = fechaDeTexto(v(i, 3));
        l.emision = fechaDeTexto(v(i, 14));
        l.autoriz = v(i, 17).trimmed();
        l.numTarj = v(i, 18).trimmed();
        l.origen = m_o.razonSocial;
        // For a row of side "C" the value's own record decides the authorisation, card number and
        // instalments; if it cannot be read, the texts taken from the row are dropped and the
        // posting goes on.
        if (lado == u"C") {
            ClsValor valor;
            valor.setConexionActiva(m_cn);
            if (valor.Leer(l.codComp, l.sucComp, l.nroComp)) {
                l.autoriz = valor.AUTORIZ();
                l.numTarj = valor.NUMTARJ();
                l.cuotas = valor.CANTCUOTAS();
            } else {
                l.autoriz.clear();
                l.numTarj.clear();
            }
        } else if (tabla == u"SI34" && clase == u"C") {
            l.ordenCheque = v(i, 15).trimmed();
        }
        ClsPlanctas cuentaLinea;
        const int antes = m_asiento->Renglones();
        if (!escribo(l, &cuentaLinea))
            return false;
        // An unchanged count means the entry passed over this row, so there is no line to tie a
        // portfolio exit or a supplier document to.
        if (m_asiento->Renglones() == antes)
            continue;
        if (tabla == u"SI34" && lado == u"C") {
            // The value leaves the portfolio through its line, which refuses one that another
            // workstation has already delivered or deposited.
            ClsMovfdosi salida;
            salida.setConexionActiva(m_cn);
            // The line is read back by its key and the number Ultimo() gives, so this must come
            // before another line is written.
            if (!salida.Leer(m_o.emision, m_o.codMov, m_o.sucursal, m_o.numero, m_o.letra,
                             m_asiento->Ultimo()))
                return false;
            if (!salida.ActualizarValores(QStringLiteral("A"), clase, QStringLiteral("S"),
                                          QStringLiteral("C"), cuentaLinea.CODMONEDA()))
                return false;
        } else if (tabla == u"SI12" && !m_e.Ocasional()) {
            // Occasional orders do not reach this: their "SI12" rows remain movement lines and add
            // nothing to a supplier's account.
            if (!documentoProveedor(i))
                return false;
        }
    }
    return true;
}

bool Movimiento::centroImputado(const QString &interno, const QString &codigo, QString &centro)
{
    Recordset rst;
    const qint16 leidas = RutinasBaseDatos::LeoEnGrabacion(
        rst,
        QStringLiteral("SELECT CCOSTOS FROM IMPUTAC WHERE PROVEEDOR = ? AND NROINTERNO = ? AND "
                       "CODIGO = ? ORDER BY RENGLON"),
        {RutinasBaseDatos::ValorTexto(m_o.proveedor), RutinasBaseDatos::ValorTexto(interno),
         RutinasBaseDatos::ValorTexto(codigo)},
        m_cn, QStringLiteral("Imputaciones del Comprobante"));
    // The connection's state tells a failed read from an empty one. With no rows, centro is left
    // as it came, so the slot's cost centre stands.
    if (m_cn.Fallo())
        return false;
    if (leidas != 0 && !rst.Eof())
        centro = rst.Texto(QStringLiteral("CCOSTOS")).trimmed();
    return true;
}

// Debits the vouchers paid, row i of Comprobantes being described by row i of DatosComprobantes. A
// voucher in "E" is converted to local, 100 at 40 giving 4000, and keeps its 100 as the foreign
// amount; a local one goes the other way through enExtranjera.
bool Movimiento::comprobantes()
{
    const ArregloLineas &c = m_e.Comprobantes;
    const ArregloLineas &d = m_e.DatosComprobantes;
    for (int i = 0; i < c.Filas() && !c.Vacia(i); ++i) {
        const QString interno = c(i, 2).trimmed();
        const bool extranjera = c(i, 3).trimmed() == u"E";
        const double importe = RutinasGenerales::ConviertoNumero(c(i, 4));
        const double local = extranjera ? RedondeoImportes(importe * m_o.cotizacion) : importe;
        const double extranjero = extranjera ? importe : enExtranjera(local);
        const QString clase = d(i, 5).trimmed();
        // Numbered documents of class "DA" or "FD" are debited to slots 9 and 10, the ones
        // mediosDePago credits for "SI12" rows, so paying such a document offsets the account it
        // was credited to.
        const bool documento = interno != u"000000000000" && (clase == u"DA" || clase == u"FD");
        const int casilla = documento ? (extranjera ? 10 : 9) : (extranjera ? 2 : 1);
        LineaOP l;
        l.local = local;
        l.extranjero = extranjero;
        l.cuenta = cuenta(casilla);
        // Slots 29/30 and 59/60 lie 20 and 50 places after 9/10, the spacing that Grabo also uses
        // when it fills 21/22 and 51/52 for slots 1/2.
        l.ccosto = documento ? cuenta(extranjera ? 30 : 29) : centro(casilla);
        l.anegocio = documento ? cuenta(extranjera ? 60 : 59) : area(casilla);
        l.dh = QStringLiteral("D");
        l.tipo = QStringLiteral("Y");
        l.codComp = d(i, 0).trimmed();
        l.sucComp = interno.left(4);
        l.nroComp = interno.right(8);
        if (DatosGenerales.NMOD == u"ZEMA" && !centroImputado(interno, c(i, 0).trimmed(), l.ccosto))
            return false;
        if (!escribo(l))
            return false;
        // The exchange note the supplier account recorded for the voucher.
        const double diferencia = RutinasGenerales::ConviertoNumeroPunto(d(i, 3));
        const QString lado = d(i, 4).trimmed();
        // Without a difference, or without an account in slot 13, the voucher keeps just the line
        // already written above.
        if (diferencia == 0 || cuenta(13).isEmpty())
            continue;
        // The supplier's side of it is the opposite of the note's.
        for (const RenglonMovfdosi &r : CasillasFondos::DiferenciaCambio(
                 m_cuentas, l, extranjera, diferencia,
                 lado == u"D" ? QStringLiteral("H") : QStringLiteral("D")))
            if (!escribo(r))
                return false;
    }
    return true;
}

// Takes the debit side from the imputation lines as entered: both amounts come from the row with
// no conversion, and any side other than "H" is posted as a debit.
bool Movimiento::ocasional()
{
    const ArregloLineas &m = m_e.Imputaciones;
    for (int i = 0; i < m.Filas() && !m.Vacia(i); ++i) {
        LineaOP l;
        l.cuenta = m(i, 0).trimmed();
        l.ccosto = m(i, 2).trimmed();
        l.anegocio = m(i, 3).trimmed();
        l.dh = m(i, 4).trimmed() == u"H" ? QStringLiteral("H") : QStringLiteral("D");
        l.local = RutinasGenerales::ConviertoNumero(m(i, 5));
        l.extranjero = RutinasGenerales::ConviertoNumero(m(i, 6));
        l.tipo = QStringLiteral("Y");
        l.concepto = m(i, 7).trimmed();
        if (!escribo(l))
            return false;
    }
    return true;
}

bool Movimiento::Grabo()
{
    // Other imputation types have no funds movement, which counts as success and leaves no
    // notices.
    if (m_e.TipoImputacion != u"F" && m_e.TipoImputacion != u"O")
        return true;
    const QString clave = QStringLiteral("P") + m_o.codMov;
    bool conSubfila02 = false;
    RutinasSarvel::LeoImputacionesFondos(clave, m_cuentas, conSubfila02);
    // The list may come back short; padding it to 91 entries keeps the direct accesses below, up
    // to index 52, within bounds.
    while (m_cuentas.size() < 91)
        m_cuentas << QString();
    // Slot 1 always takes the order's account, whereas slot 2 is filled only if the voucher code
    // left it empty. Both must be settled before the entry is created with these slots.
    m_cuentas[1] = m_o.imputacion.trimmed();
    if (m_cuentas[2].isEmpty())
        m_cuentas[2] =
            DatosGenerales.PAIS == u"P" ? m_e.ImputacionME.trimmed() : m_o.imputacion.trimmed();
    m_cuentas[21] = m_cuentas[22] = m_e.CentroCostos;
    m_cuentas[51] = m_cuentas[52] = m_e.AreaNegocio;

    const CabeceraMovfdosi orden{m_o.codMov,
                                 m_o.sucursal,
                                 m_o.numero,
                                 m_o.letra,
                                 m_o.emision,
                                 m_o.codEfe,
                                 QStringLiteral("ALTA POR ORDEN DE PAGO"),
                                 QStringLiteral("P"),
                                 m_o.proveedor};
    m_asiento.emplace(m_cn, orden, m_cuentas,
                      AsientoFondos::Reglas{QStringLiteral("D"), m_o.cotizacion, false});
    const QString texto =
        DatosGenerales.NMOD == u"LOSK"
            ? (m_e.OrdenCheque.trimmed().isEmpty() ? m_o.razonSocial : m_e.OrdenCheque)
            : m_o.concepto;
    const bool escrita = m_asiento->GraboCabecera(
        texto, m_e.Ocasional() ? QStringLiteral("MF") : QStringLiteral("OP"),
        m_e.Instalaciones.testFlag(InstalacionOrdenPago::Gisp)
            ? std::optional<QString>(m_o.partida.trimmed())
            : std::nullopt);
    if (!escrita)
        return false;

    const double rate = m_o.cotizacion;
    const CalculoRetenciones::Resultado &r = m_e.Retenciones;
    // These amounts reach local currency through two rates, their own and then the order's: 10 at
    // 1.5 and 40 give 600, which enExtranjera turns back into 15.
    const double bono1 = RedondeoImportes(m_o.bonoNac * m_o.cotizacionMoneda1 * rate);
    const double bono2 = RedondeoImportes(m_o.bonoProv * m_o.cotizacionMoneda2 * rate);
    const double efectivoME = RedondeoImportes(m_o.difME * rate);
    // The && chain writes nothing more after a failure, and bien carries that result through the
    // remaining steps. The foreign cash line keeps difME as entered, avoiding a rounding round
    // trip.
    bool bien = escribo(credito(m_o.difML, enExtranjera(m_o.difML), 3, QStringLiteral("E"))) &&
                escribo(credito(efectivoME, m_o.difME, 4, QStringLiteral("E"))) &&
                escribo(credito(bono1, enExtranjera(bono1), 19, QStringLiteral("E"))) &&
                escribo(credito(bono2, enExtranjera(bono2), 20, QStringLiteral("E")));
    if (bien) {
        // transfML is in foreign currency when monedaDeposito is set, so it is multiplied by the
        // rate there; otherwise it is already local and the foreign amount is derived.
        const double local =
            m_o.monedaDeposito ? RedondeoImportes(m_o.transfML * rate) : m_o.transfML;
        LineaOP l;
        l.local = local;
        l.extranjero = m_o.monedaDeposito ? m_o.transfML : enExtranjera(local);
        QString nombre, cuentaML, cuentaME, funcion;
        if (!m_o.banco.trimmed().isEmpty())
            RutinasSarvel::LeoBanco(m_o.banco.trimmed(), nombre, cuentaML, cuentaME, funcion);
        l.cuenta = (m_o.monedaDeposito ? cuentaME : cuentaML).trimmed();
        l.tipo = QStringLiteral("B");
        l.codComp = m_o.valorTransferencia.trimmed();
        l.sucComp = m_o.sucursal;
        // Short numbers are filled to eight digits, "123" becoming "00000123"; longer ones are not
        // cut.
        l.nroComp = m_o.comprobanteTransferencia.trimmed().rightJustified(8, QLatin1Char('0'));
        l.banco = m_o.banco.trimmed();
        l.clearing = QStringLiteral("00");
        l.vencimiento = m_o.fechaTransferencia;
        l.origen = m_o.razonSocial;
        bien = escribo(l);
    }
    const auto retencion = [&](double local, int casilla) {
        return escribo(credito(local, enExtranjera(local), casilla, QStringLiteral("R")));
    };
    // The two construction withholdings are added before rounding and share one line in slot 15.
    bien =
        bien && retencion(r.RetencionGanancias, 11) && retencion(r.RetencionIVA, 12) &&
        retencion(RedondeoImportes(r.RetencionConstruccion[0] + r.RetencionConstruccion[1]), 15) &&
        retencion(r.RetencionEventual, 16) && retencion(r.RetencionLimpieza, 17);
    // Each jurisdiction with an amount gets its own line. The zero test also spares the table
    // lookup for the others.
    for (int j = 0; bien && j < EstadoOrdenPago::kJurisdicciones; ++j) {
        const double importe = r.RetencionIIBB[std::size_t(j)];
        if (importe == 0)
            continue;
        const QString propia = RutinasPemrin::LeoFuncionTablas(
                                   QStringLiteral("SI531") + m_e.Jurisdicciones[std::size_t(j)] +
                                   m_e.CodigosIB[std::size_t(j)] + QStringLiteral("2"))
                                   .mid(50, 12)
                                   .trimmed();
        RenglonMovfdosi l = credito(importe, enExtranjera(importe), 14, QStringLiteral("R"));
        // An account found for the jurisdiction replaces only the account; cost centre and area
        // remain those of slot 14.
        if (!propia.isEmpty())
            l.cuenta = propia;
        bien = escribo(l);
    }
    bien = bien && retencion(r.RetencionSeguridad, 18) && retencion(r.RetencionSUSS, 45);
    bien = bien && mediosDePago();
    bien = bien && (m_e.Ocasional() ? ocasional() : comprobantes());
    // Redondeo waits until both sides are written, because lines added later would escape it. The
    // currencies chosen are stored last, under the same key as the slots, and only if everything
    // before succeeded.
    bien = bien && m_asiento->Redondeo();
    return bien && RutinasDorsel::GraboMonedasCodigo(clave, m_o.moneda1 + m_o.moneda2);
}

} // namespace

// The notices are handed over on failure too, replacing whatever avisos held. No rollback is done
// here, so after false the caller has to undo the lines already written.
bool GraboMovimientoFondos(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                           QStringList &avisos)
{
    Movimiento m(o, e);
    const bool grabado = m.Grabo();
    avisos = m.Avisos();
    return grabado;
}

} // namespace FondosOrdenPago
