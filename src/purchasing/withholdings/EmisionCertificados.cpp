/*
 * Prints withholding certificates again from the register. Imprimo reads the rows in order,
 * gathers those that share a certificate, keeps running sums per addressee and month, and sends
 * each certificate's lines to the page copy by copy. In between, certificadoDe rebuilds the order
 * state that the layouts expect, as if the payment were being issued, choosing fields and layout
 * by withholding type. All of it depends on the sort order set in leoFilas, because groups and
 * sums are formed in a single pass. A stop by the user arrives through the `cancelo` callback, a
 * failed write or the shared CodigoConsulta.
 */
#include "EmisionCertificados.h"

#include "BloquesCertificado.h"
#include "CertificadosAportes.h"
#include "CertificadosIngresosBrutos.h"
#include "CertificadosRetencion.h"
#include "Conexiones.h"
#include "ConsultasRetenciones.h"
#include "ContinuacionOrdenPago.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "LineasCertificado.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionListado.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include "clsConexion.h"

#include <QStringList>

#include <vector>

namespace EmisionCertificados {

namespace {

// A register row as the certificates take it.
struct FilaRetencion
{
    QString tipo, destinatario, nroOp, codMov, concepto, codRet, cabeza, codCabeza, carta;
    QDate fecha;
    double pagado = 0, sujeto = 0, retenido = 0;
    double signo = 1;
    // Type, addressee, day and certificate number: the rows of one certificate.
    QString Clave() const { return tipo + destinatario + fecha.toString(u"dd/MM/yyyy") + carta; }
};

// The start date is a parameter apart from p.desde because Imprimo may move it back to the first
// of the month.
std::vector<FilaRetencion> leoFilas(const Pedido &p, const QDate &desde)
{
    clsConexion &cn = *ConexionGestion;
    QVariantList valores;
    QString where = ConsultasRetenciones::CondicionRegistro(
        p.tipo, p.desdeProveedor, p.hastaProveedor, desde, p.hasta, p.jurisdiccion, valores);
    // Only these two types are asked for by withholding code; for the others p.codRet has no
    // effect on the rows read.
    if (p.tipo == u"G" || p.tipo == u"B") {
        where += QStringLiteral(" AND CODRET = ?");
        valores << RutinasBaseDatos::ValorTexto(p.codRet);
    }
    Recordset rst;
    // Imprimo relies on this order: rows of one certificate come out next to each other, and a
    // supplier's dates ascend, so a month's earlier payments are summed before the later ones.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT * FROM RETENCIO") + where +
            QStringLiteral(" ORDER BY TIPO, PROVEEDOR, FECRETEN, CARTA, NRORETEN"),
        valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    std::vector<FilaRetencion> filas;
    for (; !rst.Eof(); rst.MoveNext()) {
        const auto texto = [&rst](const char *c) {
            return rst.Texto(QString::fromLatin1(c)).trimmed();
        };
        FilaRetencion f;
        f.tipo = texto("TIPO");
        // A construction row is addressed to its partner, the supplier itself when it has none.
        const QString integrante = f.tipo == u"S" ? texto("INTEGRANTE") : QString();
        f.destinatario = (integrante.isEmpty() ? texto("PROVEEDOR") : integrante).left(7);
        f.fecha = rst.Fields(QStringLiteral("FECRETEN")).toDate();
        // Padding to 12 lets certificadoDe cut the number by position: "000100000123" gives branch
        // "0001" and number "00000123".
        f.nroOp = texto("NROOP").leftJustified(12);
        f.codMov = texto("CODMOV");
        f.concepto = texto("CONCEPTO");
        f.codRet = texto("CODRET");
        f.cabeza = texto("CABEZA");
        f.codCabeza = texto("CODCABEZA");
        f.carta = texto("CARTA");
        f.pagado = rst.Fields(QStringLiteral("IMPABONADO")).toDouble();
        f.sujeto = rst.Fields(QStringLiteral("IMPSUJRET")).toDouble();
        f.retenido = rst.Fields(QStringLiteral("IMPRETEN")).toDouble();
        const QString fila = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + f.codCabeza);
        // The sign is the character at index 59 of the voucher code's row. The size test keeps
        // at() within the text, and a short row or any character other than "-" counts as
        // positive.
        f.signo = fila.size() >= 60 && fila.at(59) == u'-' ? -1 : 1;
        filas.push_back(f);
    }
    return filas;
}

// The addressee as the supplier master has it; one that is not there prints as missing.
struct DatosDestinatario
{
    QString nombre = QStringLiteral("** INEXISTENTE");
    QString direccion, localidad, codigoPostal, provincia, cuit, numeroIB;
    // This value stays when the supplier is missing or when its tax category has no condition in
    // the table.
    QString condicion = QStringLiteral("01");
};

DatosDestinatario leoDestinatario(const QString &codigo)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst,
                                    QStringLiteral("SELECT RAZONSOC, DIRECCION, LOCALIDAD, "
                                                   "CODPOSTAL, PROVINCIA, IMPUESTO, CUIT, IGRBRT "
                                                   "FROM PROVEEDO WHERE NUMERO = ?"),
                                    {RutinasBaseDatos::ValorTexto(codigo)}, cn.TipoDeCursor,
                                    cn.UbicacionCursor, cn);
    DatosDestinatario d;
    // Leaves the defaults in place, so a certificate is still produced for an addressee that is
    // not in the master.
    if (rst.Eof())
        return d;
    const auto texto = [&rst](const char *c) {
        return rst.Texto(QString::fromLatin1(c)).trimmed();
    };
    d.nombre = texto("RAZONSOC");
    d.direccion = texto("DIRECCION");
    d.localidad = texto("LOCALIDAD");
    d.codigoPostal = texto("CODPOSTAL");
    d.cuit = texto("CUIT");
    d.numeroIB = texto("IGRBRT");
    QString funcion;
    RutinasSarvel::LeoProvincia(texto("PROVINCIA"), d.provincia, funcion);
    d.provincia = d.provincia.trimmed();
    const QString condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021P") + texto("IMPUESTO"))
            .mid(15, 2)
            .trimmed();
    if (!condicion.isEmpty())
        d.condicion = condicion;
    return d;
}

// The voucher of a row in the supplier account: the supplier voucher, else its head row.
bool leoComprobante(const FilaRetencion &f, Recordset &rst)
{
    clsConexion &cn = *ConexionGestion;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT LETRA, NROREAL, FECEMISION FROM CTAPROCOMP WHERE PROVEEDOR = ? AND "
                       "NROINTERNO = ? AND CODIGO = ?"),
        {RutinasBaseDatos::ValorTexto(f.destinatario), RutinasBaseDatos::ValorTexto(f.cabeza),
         RutinasBaseDatos::ValorTexto(f.codCabeza)},
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // The second query selects the same three columns into the same recordset, so callers read the
    // result without knowing which table supplied it.
    if (rst.Eof())
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT LETRA, NROREAL, FECEMISION FROM CTAPRO WHERE PROVEEDOR = ? AND "
                           "CABEZA = ? AND CODCABEZA = ? AND APLICADO = '000000000000'"),
            {RutinasBaseDatos::ValorTexto(f.destinatario), RutinasBaseDatos::ValorTexto(f.cabeza),
             RutinasBaseDatos::ValorTexto(f.codCabeza)},
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
    return !rst.Eof();
}

// A voucher found in neither table gives an empty number, and the certificate is still made.
QString nroRealDe(const FilaRetencion &f)
{
    Recordset rst;
    return leoComprobante(f, rst) ? rst.Texto(QStringLiteral("NROREAL")).trimmed() : QString();
}

// The voucher line of a certificate's row: the voucher, its base, the rate that gave the amount
// and the amount. A voucher that is not in the account gives no line.
bool lineaComprobante(const FilaRetencion &f, QString &linea)
{
    Recordset rst;
    if (!leoComprobante(f, rst))
        return false;
    // The rate is worked back from the amounts: 300 withheld on 10000 gives 3. A zero base prints
    // a rate of 0 instead of dividing by it.
    linea = CertificadosRetencion::LineaComprobanteSUSS(
        rst, f.sujeto, f.sujeto != 0 ? f.retenido / f.sujeto * 100 : 0, f.retenido);
    return true;
}

// The month's running sums of the addressee, the row included.
struct Sumas
{
    double pagado = 0, retenido = 0, sujeto = 0;
};

// The certificate of a row (and, for the kinds that group, of the rows that share its number)
// on the order's layouts; false for a type that has none.
bool certificadoDe(const Pedido &p, const std::vector<FilaRetencion> &grupo, const Sumas &mes,
                   EstadoOrdenPago &e, const DatosDestinatario &d,
                   CertificadosRetencion::Certificado &c)
{
    // The first row supplies the date, order number and codes for the whole group, so `grupo` must
    // not be empty.
    const FilaRetencion &f = grupo.front();
    // The caller passes the same state object for each certificate, so it is emptied first;
    // otherwise figures of one withholding would reach the next.
    e = {};
    e.ModoProceso = QStringLiteral("7");
    e.Proveedor = f.destinatario;
    e.NombreProvincia = d.provincia;
    e.CondicionImpositiva = d.condicion;
    CertificadosRetencion::Orden o{.estado = e,
                                   .Emision = f.fecha,
                                   .Sucursal = f.nroOp.left(4),
                                   .Numero = f.nroOp.mid(4, 8),
                                   .CodRetGan = f.codRet,
                                   .CodigoMovimiento = f.codMov,
                                   .RazonSocial = d.nombre,
                                   .Direccion = d.direccion,
                                   .Localidad = d.localidad,
                                   .CodigoPostal = d.codigoPostal,
                                   .Cuit = d.cuit,
                                   .NumeroIB = d.numeroIB,
                                   .Concepto = f.concepto,
                                   .Reemision = true};
    CalculoRetenciones::Resultado &r = e.Retenciones;
    CalculoRetenciones::Acumulados &a = e.Retencion.acumulados;
    double retenido = 0;
    // This plain total, without signs, is used by types T, L and N; the IVA branch makes its own
    // signed sums.
    for (const FilaRetencion &g : grupo)
        retenido += g.retenido;
    if (p.tipo == u"G") {
        // The regime has to be loaded again here because the state was emptied above.
        ContinuacionOrdenPago::CargaImpuestos(p.codRet, e);
        r.BaseGanancias = f.pagado;
        r.SujetoGanancias = f.sujeto;
        r.RetencionGanancias = f.retenido;
        r.ImpuestoGanancias = mes.retenido;
        // The running sums already include this row, so taking it off leaves what came before:
        // 1500 for the month less a payment of 500 gives 1000. Without accumulation the sums hold
        // this row alone and the result is 0. Rounding removes the residue of subtracting doubles.
        a.PagadoMesGanancias = RutinasGenerales::RedondeoImportes(mes.pagado - f.pagado);
        a.RetenidoMesGanancias = RutinasGenerales::RedondeoImportes(mes.retenido - f.retenido);
        c = CertificadosRetencion::CertificadoGanancias(o, f.carta);
    } else if (p.tipo == u"I") {
        // Vouchers with a negative sign reduce the certificate: a base of 1000 and a credit of 200
        // give 800.
        double base = 0, iva = 0;
        for (const FilaRetencion &g : grupo) {
            base += g.sujeto * g.signo;
            iva += g.retenido * g.signo;
        }
        r.RegimenIVA = f.codRet;
        r.BaseIVA = RutinasGenerales::RedondeoImportes(base);
        r.RetencionIVA = RutinasGenerales::RedondeoImportes(iva);
        c = CertificadosRetencion::CertificadoIVA(o, f.carta);
    } else if (p.tipo == u"D") {
        r.BaseSeguridad = mes.sujeto;
        r.ImpuestoSeguridad = mes.retenido;
        r.RetencionSeguridad = f.retenido;
        // The earlier amount is taken from `sujeto`, as BaseSeguridad is, so the difference
        // between the two is this row's own base.
        a.PagadoMesSeguridad = RutinasGenerales::RedondeoImportes(mes.sujeto - f.sujeto);
        a.RetenidoMesSeguridad = RutinasGenerales::RedondeoImportes(mes.retenido - f.retenido);
        c = CertificadosRetencion::CertificadoSeguridad(o, f.carta);
    } else if (p.tipo == u"T" || p.tipo == u"L" || p.tipo == u"N") {
        // A row whose voucher is not found loses its line here, but its amount remains in the
        // total printed.
        for (const FilaRetencion &g : grupo) {
            QString linea;
            if (lineaComprobante(g, linea))
                o.Comprobantes << linea;
        }
        // All three amounts are set alike, and the type then picks the layout.
        r.RetencionSUSS = r.RetencionLimpieza = r.RetencionEventual = retenido;
        c = p.tipo == u"T"   ? CertificadosRetencion::CertificadoSUSS(o, f.carta)
            : p.tipo == u"L" ? CertificadosRetencion::CertificadoLimpieza(o, f.carta)
                             : CertificadosRetencion::CertificadoEventual(o, f.carta);
    } else if (p.tipo == u"S") {
        if (DatosGenerales.RG2682 == u"S") {
            CertificadosRetencion::ReceptorConstruccion receptor;
            // Codes that begin with "A" use element 1 and the others element 0. The amount must be
            // stored at the same index that the receiver carries.
            receptor.elemento = f.codRet.startsWith(u'A') ? 1 : 0;
            receptor.destinatario = CertificadosRetencion::DestinatarioDe(o);
            r.RetencionConstruccion[static_cast<std::size_t>(receptor.elemento)] = f.retenido;
            c = CertificadosRetencion::CertificadoConstruccionRG2682(o, receptor, f.carta);
        } else {
            r.SujetoConstruccion[0] = f.pagado;
            r.RetencionConstruccion[0] = f.retenido;
            c = CertificadosRetencion::CertificadoConstruccion(o, f.carta);
        }
    } else if (p.tipo == u"B") {
        // The withholding is placed in slot 0 of each gross-income array, which is the index
        // handed to CertificadoIngresosBrutos below; the two must agree.
        e.Jurisdicciones[0] = p.jurisdiccion;
        e.CodigosIB[0] = p.codRet;
        e.Retencion.iibb[0] = ConsultasRetenciones::LeoRegimenIIBB(p.jurisdiccion, p.codRet);
        r.RetencionIIBB[0] = f.retenido;
        // The month's base, as the posting of an accumulated regime shows it; the row's own
        // when the sums start again with every row.
        r.SujetoIIBB[0] = mes.sujeto;
        r.PagadoIIBB[0] = mes.pagado;
        a.PagadoMesIIBB[0] = RutinasGenerales::RedondeoImportes(mes.pagado - f.pagado);
        a.RetenidoMesIIBB[0] = RutinasGenerales::RedondeoImportes(mes.retenido - f.retenido);
        // The row's voucher alone, for the voucher list.
        e.Comprobantes(0, 0) = f.codCabeza;
        e.Comprobantes(0, 2) = f.cabeza;
        e.Comprobantes(0, 3) = QStringLiteral("L");
        // Amounts go into the grid as text with two decimals and a comma, so 1234.5 becomes
        // "1234,50".
        e.Comprobantes(0, 4) = QString::number(f.pagado, 'f', 2).replace(u'.', u',');
        e.Comprobantes(0, 5) = QString::number(f.sujeto, 'f', 2).replace(u'.', u',');
        e.DatosComprobantes(0, 1) = nroRealDe(f);
        e.DatosComprobantes(0, 5) =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + f.codCabeza)
                .mid(15, 2)
                .trimmed();
        c = CertificadosRetencion::CertificadoIngresosBrutos(o, 0, f.carta);
    } else {
        // Imprimo skips a row of any other type, without counting it.
        return false;
    }
    return true;
}

} // namespace

// Returns the number of certificates, not of copies, and 0 when the listing was cancelled even if
// some had already been printed.
int Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // Tierra del Fuego's form prints wholly in the compressed font; everything else in the
    // normal one.
    if (p.tipo == u"B" && p.jurisdiccion == u"TF") {
        r.FuenteNormal = r.FuenteComprimida;
        r.TamanoNormal = r.TamanoComprimida;
    } else {
        r.FuenteComprimida = r.FuenteNormal;
        r.TamanoComprimida = r.TamanoNormal;
    }
    // The month's earlier rows are read to rebuild its running sums, not printed.
    const bool iibbPorMes =
        p.tipo == u"B" &&
        ConsultasRetenciones::LeoRegimenIIBB(p.jurisdiccion, p.codRet).formaCalculo == u"A";
    const bool porMes = p.tipo == u"G" || p.tipo == u"D" || iibbPorMes;
    // A request from 15 March reads from 1 March for these types; the rows of the first 14 days
    // only feed the sums and are dropped before printing.
    const QDate desde = porMes ? QDate(p.desde.year(), p.desde.month(), 1) : p.desde;
    const std::vector<FilaRetencion> filas = leoFilas(p, desde);
    // Income tax accumulates over the month unless its regime is per payment.
    EstadoOrdenPago regimen;
    // Loaded into a state of its own because `estado` is emptied for each certificate and the
    // regime must be known before the loop.
    if (p.tipo == u"G")
        ContinuacionOrdenPago::CargaImpuestos(p.codRet, regimen);
    // Differs from porMes for income tax: its rows are read from the first of the month in any
    // case, but they are added up only if the regime's letter is "A".
    const bool acumula =
        p.tipo == u"D" || iibbPorMes || (p.tipo == u"G" && regimen.LetraRegimen == u"A");
    const bool agrupa = p.tipo == u"I" || p.tipo == u"N" || p.tipo == u"L" || p.tipo == u"T";

    // The listing's pages are certificates. In Paraguay each certificate starts a page of its
    // own once the one before has filled its length; elsewhere the copies run on one form.
    EscritorCertificado escritor(r, DatosGenerales.OpCarta);
    const int largo = escritor.Largo();
    r.Lineas = static_cast<qint16>(largo);
    const bool paginaPorCertificado = DatosGenerales.PAIS == u"P";
    // Starts high so that the first certificate in Paraguay finds the page full and opens one,
    // which holds while `largo` is at most 80.
    int lineaPagina = 80;

    int impresos = 0;
    bool cancelado = false, paginaEmpezada = false, paginaTerminada = false;
    Sumas mes;
    QString claveMes, ultima;
    EstadoOrdenPago estado;
    for (std::size_t i = 0; i < filas.size() && !cancelado; ++i) {
        if (cancelo()) {
            cancelado = true;
            break;
        }
        const FilaRetencion &f = filas[i];
        // This row was already taken into the group printed before it. Comparing with the last key
        // is enough because equal keys are adjacent.
        if (agrupa && f.Clave() == ultima)
            continue;
        std::vector<FilaRetencion> grupo{f};
        for (std::size_t j = i + 1; agrupa && j < filas.size() && filas[j].Clave() == f.Clave();
             ++j)
            grupo.push_back(filas[j]);
        ultima = f.Clave();
        const QString esteMes = f.destinatario + f.fecha.toString(u"yyyyMM");
        // The sums restart with a new addressee or month, and with every row when nothing
        // accumulates. This must stay ahead of the skip further down, so that rows before p.desde
        // still count.
        if (esteMes != claveMes || !acumula)
            mes = {};
        claveMes = esteMes;
        mes.pagado += f.pagado;
        mes.retenido += f.retenido;
        mes.sujeto += f.sujeto;
        const DatosDestinatario d = leoDestinatario(f.destinatario);
        // In Paraguay a page is opened when the last copy reached the form's length; elsewhere
        // only once, for the first row that gets this far.
        if (paginaPorCertificado ? lineaPagina >= largo : !paginaEmpezada) {
            // A copy that is a page of its own has ended it already.
            if (paginaEmpezada && !paginaTerminada) {
                RutinasImpresion::CierroPagina(r);
                // Closing a page can leave "FIN" in this shared variable, which is taken as the
                // user's request to stop.
                if (CodigoConsulta == u"FIN") {
                    cancelado = true;
                    break;
                }
            }
            RutinasImpresion::ImprimoEncabezado(r);
            paginaEmpezada = true;
            paginaTerminada = false;
            lineaPagina = 1;
        }
        double retenido = 0;
        for (const FilaRetencion &g : grupo)
            retenido += p.tipo == u"I" ? g.retenido * g.signo : g.retenido;
        // Nothing is printed for rows read only for the month's sums, for a withholding that comes
        // to zero, or when no copies are asked for. For IVA the signs count, so 100 and a credit
        // of 100 cancel out and give no certificate.
        if (f.fecha < p.desde || RutinasGenerales::RedondeoImportes(retenido) == 0 || p.copias <= 0)
            continue;
        CertificadosRetencion::Certificado c;
        if (!certificadoDe(p, grupo, mes, estado, d, c))
            continue;
        for (int copia = 1; copia <= p.copias && !cancelado; ++copia) {
            escritor.EmpiezoCopia(c.regla);
            for (const QString &linea : c.lineas(copia))
                if (!escritor.Linea(linea)) {
                    // The break leaves only the loop over lines; the flag is what ends the copies
                    // and the rows.
                    cancelado = true;
                    break;
                }
            // After a failed line the copy is not finished, because TerminoCopia is not called
            // once `cancelado` is true. In Paraguay a copy with a page of its own may also have
            // met the user's stop while ending it.
            cancelado =
                cancelado || !escritor.TerminoCopia(c.regla) ||
                (paginaPorCertificado && c.regla == ReglaCopia::Pagina && CodigoConsulta == u"FIN");
            // Holds the length of the latest copy, which decides whether the next certificate
            // opens a page.
            lineaPagina = escritor.LineasCopia();
        }
        // Remembers that the copy closed its own page, so that the next certificate does not close
        // it a second time.
        paginaTerminada = c.regla == ReglaCopia::Pagina;
        ++impresos;
    }
    // Set before the listing is closed and in every outcome, so a value left by an earlier page
    // does not carry over: "FIN" when nothing was printed or the user stopped, empty otherwise.
    CodigoConsulta = impresos == 0 || cancelado ? QStringLiteral("FIN") : QString();
    RutinasImpresion::CierroListado(r);
    return cancelado ? 0 : impresos;
}

} // namespace EmisionCertificados
