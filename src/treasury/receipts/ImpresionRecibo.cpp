/*
 * Prints an accepted receipt on paper, copy by copy, and can also return the lines of one copy.
 * DocumentoRecibo answers the calls of the shared CorridaComprobante run: EmpiezoCopia resets the
 * state of a copy, CamposItem builds a body line and leaves its amounts in members, AcumuloItem
 * adds them to the running sums, and CamposPie draws on what the body gathered. Header, body,
 * carry-over and foot fill a text list and a number list by position, so a slot's index is its
 * meaning to the layout. Impresion records the control and reads the account balance before it
 * starts the run.
 */
#include "ImpresionRecibo.h"

#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "ClsVendedor.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselIdentificadores.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <QTime>

#include <algorithm>
#include <array>

namespace ImpresionRecibo {

namespace {

using Col = SesionRecibo;
using RutinasDorsel::LineasImpresion;
using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

// Slots run from 0 to 70. The lists are created at full size because their index operator does not
// grow them, so a new slot beyond 70 needs these sizes raised first.
constexpr int kTextos = 71;
constexpr int kNumeros = 71;
// Body lines carry fewer numbers, slots 0 to 20. CamposItem and CamposTransporte share this size.
constexpr int kNumerosCuerpo = 21;

// The copies of the receipt's code, which go on paper only.
CorridaComprobante::CopiasDocumento copiasDe(const ReciboAceptado &r)
{
    const SesionRecibo::Codigo &k = r.sesion.CodigoRecibo;
    return {k.tipo, k.formato, QStringLiteral("A"), k.tipo, k.nombre, false};
}

double numeroImpreso(const QString &texto)
{
    return RutinasGenerales::ConviertoNumero(texto);
}

QString fechaCorta(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yy")) : QString();
}

// The cash tab's means, in the amounts the receipt prints.
RutinasDorsel::EfectivoImpreso efectivoImpreso(const ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    const SesionRecibo::Efectivo &e = r.efectivo;
    RutinasDorsel::EfectivoImpreso m;
    m.local = e.localML;
    m.extranjera = e.extranjeroME;
    // The foreign cash is also given in local currency at the receipt's rate, unrounded here: 100
    // at a rate of 40 gives 4000.
    m.extranjeraLocal = e.extranjeroME * s.Cotizacion;
    m.cotizacion = s.Cotizacion;
    m.bonos = {{{e.moneda1, r.nombreMoneda1, s.CotizacionMoneda1},
                {e.moneda2, r.nombreMoneda2, s.CotizacionMoneda2}}};
    // DepositoML is asked only when a deposit was typed; otherwise the amount keeps the default of
    // EfectivoImpreso, though the voucher, bank and date below are still copied.
    if (e.deposito != 0)
        m.deposito = r.DepositoML();
    m.comprobanteDeposito = r.comprobanteDeposito;
    m.banco = r.nombreBanco;
    m.fechaDeposito = r.fechaDeposito;
    return m;
}

// The receipt as the one print run sees it: every copy row of its code (none is mailed), the
// header, a body item per applied voucher or imputation with the value of its row or else the
// next cash means, the cash means the rows had no room for after them (whatever the area's
// capacity), and the foot; its sheets hold a fixed area and draw no background.
class DocumentoRecibo final : public CorridaComprobante::Documento
{
public:
    // The receipt is held by reference, so it must outlive the document, and fields such as its
    // control are read when a section is built, not here. The row count covers the longer of the
    // two counts plus one: 3 items and 5 vouchers give 6 rows, 0 to 5.
    DocumentoRecibo(const ReciboAceptado &r, int reimpresion, const QString &hora,
                    double saldoCuenta, const QString &mail = {})
        : m_r(r), m_reimpresion(reimpresion), m_hora(hora), m_saldo(saldoCuenta), m_mail(mail),
          m_empresa(DatosGenerales.NombreEmpresa.trimmed()),
          m_filas(std::max(r.cantidadItems, r.cantidadComprobantes) + 1)
    {
        m_cliente.setConexionActiva(Gestion());
        m_vendedor.setConexionActiva(Gestion());
        // An occasional customer has no record to read. The auxiliary list then stays empty, and
        // so it does when the read fails; header and foot take its entries with value(), which
        // answers an empty string past the end.
        if (!r.sesion.Ocasional() && m_cliente.Leer(r.sesion.ClienteReal))
            RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), m_cliente, m_auxiliares);
        m_vendedor.Leer(r.sesion.Cobrador);
    }

    CorridaComprobante::CopiasDocumento Copias() const override { return copiasDe(m_r); }
    QString Titulo() const override { return m_r.titulo; }
    void PreparoSalida(const CopiaRecibo &fila, RegistroListado &listado) override
    {
        const SesionRecibo &s = m_r.sesion;
        listado.DatosMail[0] = fila.nombre;
        listado.MailDestinatarios = m_mail;
        // The name joins account, internal number and code: account 00123, number 000100004567 and
        // code RX give CC00123-000100004567-RX.
        listado.PDFArchivo = QStringLiteral("CC") + s.ClienteCuenta + QLatin1Char('-') +
                             m_r.Interno() + QLatin1Char('-') + s.CodigoRecibo.codigo;
    }
    CorridaComprobante::Paginacion Hojas() const override
    {
        return CorridaComprobante::Paginacion::AreaFija;
    }
    bool ConFondo() const override { return false; }
    // Must run before any section of a copy: header and foot dereference the row kept here, which
    // has to stay alive while the copy is built. The cash means are listed afresh and the sums
    // cleared, otherwise a second copy would lack the means the first one used up and would start
    // from its totals.
    void EmpiezoCopia(const CopiaRecibo &fila) override
    {
        m_c = &fila;
        m_cobrado = m_valores = m_descuento = 0;
        m_pendientes = RutinasDorsel::MediosEfectivo(efectivoImpreso(m_r));
        m_siguiente = 0;
        m_extras = 0;
    }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a,
                        QList<double> &n) override;
    int CantidadItems() const override
    {
        // The count moves as items are built, so it has to be asked again after each one. With 4
        // rows and 6 means of which the rows took 2, it answers 5 after the rows, then 6, 7 and 8,
        // and stays at 8 once the last means is out. Means beyond the fifth extra are not printed.
        const bool otra = m_siguiente < m_pendientes.size() && m_extras < kExtras;
        return m_filas + m_extras + (otra ? 1 : 0);
    }
    void CamposItem(int item, QStringList &a, QList<double> &n) override;
    QList<int> LineasItem(int, const LineasImpresion &lineas, int) const override
    {
        // Looks at the flag left by the latest CamposItem, so it must be asked before the next
        // item is built. A row with neither side filled, or one whose laid-out line is blank,
        // takes no line on the paper.
        if (m_usada && !lineas.Lineas[1].trimmed().isEmpty())
            return {1};
        return {};
    }
    bool CortaHoja(int item) const override { return item < m_filas; }
    // The amounts come from the members CamposItem left, not from the parameters, so each item
    // must be accumulated before the next is built.
    void AcumuloItem(int, const QList<double> &) override
    {
        m_cobrado += m_cobradoItem;
        m_valores += m_valorItem;
    }
    void CamposTransporte(QStringList &a, QList<double> &n) override
    {
        // Carries the two sums as accumulated so far: what was collected on one side and the means
        // of payment on the other.
        RutinasDorsel::TransporteDosLados(m_cobrado, m_valores, kTextos, kNumerosCuerpo, a, n);
    }
    void CamposPie(QStringList &a, QList<double> &n) override;
    // The count shows in the header before the slash, so a first print starts at 0 and each
    // reprint raises it by one.
    void Reimpresion() override { ++m_reimpresion; }

private:
    // The cash means printed after the rows, at most.
    static constexpr int kExtras = 5;

    QString numero() const;
    // The next cash means not yet printed into the means side of a body line.
    double extraPendiente(QStringList &a, QList<double> &n);

    const ReciboAceptado &m_r;
    int m_reimpresion;
    QString m_hora;
    double m_saldo;
    QString m_mail;
    QString m_empresa;
    int m_filas;
    ClsClientes m_cliente;
    ClsVendedor m_vendedor;
    QStringList m_auxiliares;
    const CopiaRecibo *m_c = nullptr;
    std::vector<RutinasDorsel::MedioImpreso> m_pendientes;
    // Index of the next means to print. It only advances within a copy, in extraPendiente, so no
    // means appears twice.
    std::size_t m_siguiente = 0;
    int m_extras = 0;
    bool m_usada = false;
    double m_cobradoItem = 0, m_valorItem = 0;
    double m_cobrado = 0, m_valores = 0, m_descuento = 0;
};

QString DocumentoRecibo::numero() const
{
    return RutinasDorsel::FormateoNumeroComprobante(m_r.Interno(), DatosGenerales.PAIS);
}

void DocumentoRecibo::CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a,
                                     QList<double> &n)
{
    const SesionRecibo &s = m_r.sesion;
    a = QStringList(kTextos);
    n = QList<double>(kNumeros, 0.0);
    const double total = m_r.totalAplicado;
    // A zero rate gives a foreign total of 0 instead of a division by zero. A total of 1000 at a
    // rate of 40 gives 25.
    const double totalME = s.Cotizacion != 0 ? RedondeoDosDecimales(total / s.Cotizacion) : 0;
    // Fills slots 0 to 6, so the list must already have its size.
    CabeceraCliente(a, m_empresa, m_r, m_cliente);
    const bool paisZ = DatosGenerales.PAIS == QLatin1String("Z");
    // Only country "Z" gets the tax numbers formatted; elsewhere they print as stored.
    a[7] = paisZ ? RutinasDorsel::FormateoCuit(m_cliente.Cuit(), m_cliente.CodigoCUIT())
                 : m_cliente.Cuit();
    a[8] = paisZ ? RutinasGenerales::FormateoMascara(m_cliente.IGRBRT().trimmed(),
                                                     QStringLiteral("&&&.&&&.&&&"))
                 : m_cliente.IGRBRT();
    a[9] =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + m_cliente.IMPUESTO().trimmed())
            .left(15)
            .trimmed();
    for (int i = 0; i < 4; ++i)
        a[10 + i] = m_auxiliares.value(i);
    a[14] = m_c->nombre;
    a[15] = numero();
    a[16] = fechaCorta(s.Emision);
    a[17] = m_vendedor.NUMERO();
    a[18] = m_vendedor.APEYNOM();
    a[19] = DatosGenerales.MonedaLocal.left(10);
    a[20] = m_r.concepto;
    a[21] = RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, total, 16).trimmed();
    a[22] = s.LetraRecibo;
    a[23] = m_c->copia.leyenda;
    const QString idioma = m_cliente.IDIOMACOMP();
    // The layout key is the copy's format followed by "C" for the header; the foot uses "P", so
    // the amount in words can be laid out differently in each.
    const QString clave = m_c->copia.formato + QLatin1Char('C');
    RutinasDorsel::ImporteEnLetrasFormato(total, {}, idioma, clave, "24252627", a, 24);
    a[28] = RutinasImpresion::FormateoImporte(2, totalME, 16).trimmed();
    RutinasDorsel::ImporteEnLetrasFormato(totalME, {}, idioma, clave, "29303132", a, 29);
    a[33] = m_cliente.COBRANZAS();
    a[34] = m_cliente.DOMENTREGA();
    a[35] = m_cliente.CONTACTO();
    a[36] = m_cliente.TELEFONOS();
    a[37] = QString::number(m_reimpresion) + QLatin1Char('/') + m_r.control;
    a[38] = m_hora;
    // A credit-invoice receipt carries the amounts of the invoice it collects.
    ClsCtaclicomp factura;
    // Without such an invoice the number slots stay at zero. Slot 6 is the sum of the two before
    // it: 210 and 105 give 315.
    if (s.FacturaCobrada(factura)) {
        const auto columna = [&](const char *nombre) {
            return factura.Propiedad(QLatin1String(nombre)).toDouble();
        };
        n[1] = total;
        n[2] = columna("GRAVT1ML");
        n[3] = columna("NOGRAVT1ML");
        n[4] = columna("IVAT1ML");
        n[5] = columna("IVANOIT1ML");
        n[6] = n[4] + n[5];
        n[7] = columna("IMPINTML");
        n[8] = columna("PERCIVAML");
        n[9] = columna("PERCIBML");
        n[10] = columna("TOTALML");
    }
}

void DocumentoRecibo::CamposPie(QStringList &a, QList<double> &n)
{
    const SesionRecibo &s = m_r.sesion;
    const ArregloLineas &ret = s.MatrizRetenciones;
    const auto retencion = [&](const char *tipo, const char *jurisdiccion = "") {
        return RutinasDorsel::SumoRetencionesTipo(ret, QLatin1String(tipo),
                                                  QLatin1String(jurisdiccion));
    };
    // The foot starts from empty lists, and its slots are numbered independently of the header's:
    // the customer's auxiliary fields are at 10 there and at 6 here.
    a = QStringList(kTextos);
    n = QList<double>(kNumeros, 0.0);
    const double total = m_r.totalAplicado;
    const double totalME = s.Cotizacion != 0 ? RedondeoDosDecimales(total / s.Cotizacion) : 0;
    const QString idioma = m_cliente.IDIOMACOMP();
    const QString clave = m_c->copia.formato + QLatin1Char('P');
    a[0] = m_empresa;
    a[1] = fechaCorta(s.Emision);
    a[2] = m_vendedor.NUMERO();
    a[3] = m_vendedor.APEYNOM();
    a[4] = DatosGenerales.MonedaLocal.trimmed();
    a[5] = m_r.concepto;
    for (int i = 0; i < 4; ++i)
        a[6 + i] = m_auxiliares.value(i);
    RutinasDorsel::ImporteEnLetrasFormato(total, {}, idioma, clave, "10111213", a, 10);
    a[14] = m_c->nombre;
    a[15] = numero();
    a[16] = m_c->copia.leyenda;
    a[17] = DatosGenerales.MonedaExt.trimmed();
    RutinasDorsel::ImporteEnLetrasFormato(totalME, {}, idioma, clave, "18192021", a, 18);
    n[1] = m_r.totalValores;
    n[2] = m_r.totalOtros;
    n[3] = retencion("G");
    n[4] = retencion("I");
    n[5] = retencion("B", "CF");
    n[6] = total;
    n[7] = totalME;
    // Under "PEMU" this slot holds the card commission in place of the "S" withholdings.
    n[8] = DatosGenerales.NMOD == QLatin1String("PEMU") ? s.ComisionTarjetas : retencion("S");
    n[9] = retencion("N");
    n[10] = retencion("B");
    n[11] = retencion("O");
    n[12] = total;
    n[13] = s.Cotizacion;
    // Balance left once the receipt and its discounts are taken off: 10000 less 4000 collected and
    // 500 discounted gives 5500. The discounts are gathered while the body is built, so the foot
    // must come after all the rows of the copy.
    n[14] = RedondeoImportes(m_saldo - total - m_descuento);
    n[15] = retencion("T");
    n[16] = retencion("L");
    n[17] = retencion("D");
    n[18] = n[1] + n[2];
}

double DocumentoRecibo::extraPendiente(QStringList &a, QList<double> &n)
{
    // Answers 0 and leaves the line untouched when no means is left; otherwise it uses up one
    // means and answers its amount, which the caller keeps for the sum.
    if (m_siguiente >= m_pendientes.size())
        return 0.0;
    return RutinasDorsel::PongoMedio(m_pendientes[m_siguiente++], a, n);
}

void DocumentoRecibo::CamposItem(int item, QStringList &a, QList<double> &n)
{
    const SesionRecibo &s = m_r.sesion;
    a = QStringList(kTextos);
    n = QList<double>(kNumerosCuerpo, 0.0);
    // Items past the rows have only the means side. The collected amount is cleared so that the
    // previous row's is not added again, and the extra is counted here for CantidadItems.
    if (item >= m_filas) {
        // What the rows had no room for follows them.
        ++m_extras;
        m_usada = true;
        m_cobradoItem = 0;
        m_valorItem = extraPendiente(a, n);
        return;
    }
    const int fila = item;
    bool usada = false;
    double cobrado = 0, valor = 0;
    // The two sides of a line are independent and share only the row number: a voucher, or an
    // imputation for an occasional customer, on the left, and a value or cash means on the right.
    // Either side may be empty.
    if (!s.Ocasional() && fila < s.MatrizComprobantes.Filas() &&
        !s.MatrizComprobantes.Vacia(fila)) {
        usada = true;
        const ArregloLineas &mc = s.MatrizComprobantes;
        const ArregloLineas &md = s.MatrizDatosComprobantes;
        const QString interno = mc(fila, Col::CNumero);
        const bool extranjera = mc(fila, Col::CMoneda) == QLatin1String("E");
        cobrado = numeroImpreso(mc(fila, Col::CImporte));
        if (interno != SesionRecibo::kAnticipo) {
            // A voucher in foreign currency is converted at the rate kept in its own row, 100 at
            // 40.5 giving 4050, whereas money on account, further down, uses the receipt's rate.
            if (extranjera)
                cobrado = RedondeoImportes(cobrado * numeroImpreso(md(fila, Col::DCotizacion)));
            ClsCtacli cabeza;
            cabeza.setConexionActiva(Gestion());
            const QString codigo = mc(fila, Col::CCodigo);
            if (cabeza.Leer(s.ClienteCuenta, interno, codigo, SesionRecibo::kAnticipo, codigo)) {
                const QString real =
                    RutinasDorsel::FormateoNumeroComprobante(cabeza.NroReal(), DatosGenerales.PAIS);
                a[1] = DatosGenerales.PAIS == QLatin1String("B") ? real.right(8) : real;
                a[2] = fechaCorta(cabeza.FECEMISION());
                a[3] = fechaCorta(cabeza.FECVENC());
                if (s.CodigoRecibo.tipo == QLatin1String("RR"))
                    a[4] = cabeza.Letra();
                const QString modo = md(fila, Col::DModoNota);
                // Mode "S" discounts what the collection leaves unpaid: a voucher of 1000
                // collected at 900 adds 100. Mode "P" takes a percentage of the voucher's total: 5
                // on 1000 adds 50. Other modes add nothing. The sum grows here and not in
                // AcumuloItem, so each row must be built once per copy.
                if (modo == QLatin1String("S"))
                    m_descuento += RedondeoImportes(cabeza.TOTALML() - cobrado);
                else if (modo == QLatin1String("P"))
                    m_descuento += RedondeoImportes(
                        cabeza.TOTALML() * numeroImpreso(md(fila, Col::DPorcentaje)) / 100);
            } else {
                // A voucher that cannot be read prints asterisks for its number and dates. Its
                // amount still prints and counts in the sum, but no discount is added for it.
                a[1] = RutinasDorsel::FormateoNumeroComprobante(QString(12, QLatin1Char('*')),
                                                                DatosGenerales.PAIS);
                a[2] = a[3] = QStringLiteral("******");
            }
        } else {
            if (extranjera)
                cobrado = RedondeoImportes(cobrado * s.Cotizacion);
            // Money on account refers to no voucher, so this text takes the number's place and the
            // dates stay blank.
            a[1] = QStringLiteral("A CUENTA");
        }
    } else if (s.Ocasional() && fila < s.MatrizImputaciones.Filas() &&
               !s.MatrizImputaciones.Vacia(fila)) {
        usada = true;
        cobrado = numeroImpreso(s.MatrizImputaciones(fila, Col::IImporteML));
        a[4] = s.MatrizImputaciones(fila, Col::ICuenta);
        a[5] = s.MatrizImputaciones(fila, Col::INombre);
    }
    n[1] = cobrado;
    const ArregloLineas &v = s.MatrizValores;
    // A value in the row wins; otherwise the next cash means takes the place, even in a gap
    // between values. With 4 rows, values in the first 2 and 3 means, rows 2 and 3 take two means
    // and the third follows as item 4.
    if (fila < v.Filas() && !v.Vacia(fila)) {
        usada = true;
        a[6] = v(fila, Col::VTalon);
        a[7] = v(fila, Col::VNombre);
        a[8] = v(fila, Col::VVencimiento);
        // The signer's number prints only for values of family "SI34" with origin "C".
        if (v(fila, Col::VFamilia) == QLatin1String("SI34") &&
            v(fila, Col::VProcedencia) == QLatin1String("C"))
            a[9] = v(fila, Col::VCuitFirmante);
        valor = n[2] = numeroImpreso(v(fila, Col::VImporteML));
    } else if (m_siguiente < m_pendientes.size()) {
        usada = true;
        valor = extraPendiente(a, n);
    }
    // Left for LineasItem and AcumuloItem, which run after this method and do not work the row out
    // again.
    m_usada = usada;
    m_cobradoItem = cobrado;
    m_valorItem = valor;
}

} // namespace

std::vector<LineaRecibo> LineasCopia(const ReciboAceptado &r, const CopiaRecibo &copia,
                                     int reimpresion, const QString &hora, double saldoCuenta)
{
    // A new document each time, so calls share no sums or pending means. The caller supplies the
    // time and the balance, and no mail address is given.
    DocumentoRecibo documento(r, reimpresion, hora, saldoCuenta);
    return CorridaComprobante::LineasDeCopia(documento, copia);
}

std::vector<CopiaRecibo> Copias(const ReciboAceptado &r)
{
    const SesionRecibo::Codigo &k = r.sesion.CodigoRecibo;
    // A code without a format, or without copies for its type and format, has nothing to print,
    // and the empty answer makes Impresion stop.
    if (k.formato.isEmpty() || !RutinasDorsel::ExistenCopiasComprobante(k.tipo, k.formato))
        return {};
    // The document serves only to list the rows here, so the time and balance passed are
    // placeholders.
    return CorridaComprobante::Filas(DocumentoRecibo(r, 0, {}, 0), false);
}

QString SinCopias(const ReciboAceptado &r)
{
    return CorridaComprobante::AvisoSinCopias(copiasDe(r), r.sesion.CodigoRecibo.codigo);
}

void Impresion(ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    // Checked before the control is recorded, so a receipt without copies leaves none and its
    // control field is unchanged.
    if (Copias(r).empty())
        return;
    // Must be set before the run starts, since the header prints it after the reprint count.
    r.control = RutinasDorsel::GraboControl(
        s.CodigoRecibo.codigo, s.CodigoRecibo.nombre, QStringLiteral("Recibos"), s.Emision,
        s.CodigoRecibo.tipo, s.LetraRecibo, r.Interno(), r.clienteTipeado, s.NombreCliente,
        s.TotalAplicadoML, s.TotalAplicadoME);
    const QString hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    // The balance the foot shows reads the account before the receipt is posted.
    Recordset saldo;
    RutinasBaseDatos::AbroRecordsetGestion(
        saldo, QStringLiteral("SELECT SUM(SALDOML) AS SML FROM CTACLI WHERE CLIENTE=?"),
        {s.ClienteCuenta});
    const double saldoCuenta = saldo.Fields(QStringLiteral("SML")).toDouble();
    // The receipts' addresses, or the vouchers' when the customer has none for receipts.
    QString mail = s.MailRecibos;
    // An occasional customer gets no fallback and keeps whatever the receipt holds, as there is no
    // customer record to take addresses from.
    if (mail.trimmed().isEmpty() && !s.Ocasional()) {
        ClsClientes cliente;
        cliente.setConexionActiva(Gestion());
        if (cliente.Leer(s.ClienteReal))
            mail = cliente.LeerEmail(QStringLiteral("CO"));
    }
    DocumentoRecibo documento(r, 0, hora, saldoCuenta, mail);
    CorridaComprobante::ImprimoEnPapel(documento);
}

void CabeceraCliente(QStringList &a, const QString &empresa, const ReciboAceptado &r,
                     const ClsClientes &cliente)
{
    // The list must hold at least 7 entries, since assigning by index does not extend it. Code,
    // name and province come from the receipt, as typed or kept there; only the address, postal
    // code and town come from the customer's record.
    a[0] = empresa;
    a[1] = r.clienteTipeado;
    a[2] = r.sesion.NombreCliente;
    a[3] = cliente.DIRECCION();
    a[4] = cliente.CODPOSTAL();
    a[5] = cliente.LOCALIDAD();
    a[6] = r.sesion.NombreProvincia;
}

} // namespace ImpresionRecibo
