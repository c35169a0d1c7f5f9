#include "ImpresionRecibo.h"

#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "ClsVendedor.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "ImpresionWindows.h"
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
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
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

constexpr int kTextos = 71;
constexpr int kNumeros = 71;
constexpr int kNumerosCuerpo = 21;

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
    m.extranjeraLocal = e.extranjeroME * s.Cotizacion;
    m.cotizacion = s.Cotizacion;
    m.bonos = {{{e.moneda1, r.nombreMoneda1, s.CotizacionMoneda1},
                {e.moneda2, r.nombreMoneda2, s.CotizacionMoneda2}}};
    if (e.deposito != 0)
        m.deposito = r.DepositoML();
    m.comprobanteDeposito = r.comprobanteDeposito;
    m.banco = r.nombreBanco;
    m.fechaDeposito = r.fechaDeposito;
    return m;
}

class CopiaEnPapel final
{
public:
    CopiaEnPapel(const ReciboAceptado &r, const CopiaRecibo &c, int reimpresion,
                 const QString &hora, double saldoCuenta)
        : m_r(r), m_c(c), m_reimpresion(reimpresion), m_hora(hora), m_saldo(saldoCuenta),
          m_empresa(DatosGenerales.NombreEmpresa.trimmed())
    {
        m_cliente.setConexionActiva(Gestion());
        m_vendedor.setConexionActiva(Gestion());
        if (!r.sesion.Ocasional() && m_cliente.Leer(r.sesion.ClienteReal))
            RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), m_cliente, m_auxiliares);
        m_vendedor.Leer(r.sesion.Cobrador);
    }

    std::vector<LineaRecibo> Lineas();

private:
    void imprimo(const LineasImpresion &l, int n);
    void blancos(int cuantos);
    void cabecera();
    void transporte();
    void pie();
    QString numero() const;

    const ReciboAceptado &m_r;
    const CopiaRecibo &m_c;
    int m_reimpresion;
    QString m_hora;
    double m_saldo;
    QString m_empresa;
    ClsClientes m_cliente;
    ClsVendedor m_vendedor;
    QStringList m_auxiliares;
    std::vector<LineaRecibo> m_lineas;
    bool m_conNombre = false;
    int m_contador = 0;
    double m_cobrado = 0, m_valores = 0, m_descuento = 0;
};

QString CopiaEnPapel::numero() const
{
    return RutinasDorsel::FormateoNumeroComprobante(m_r.Interno(), DatosGenerales.PAIS);
}

void CopiaEnPapel::imprimo(const LineasImpresion &l, int n)
{
    const QString &texto = l.Lineas[std::size_t(n)];
    if (!m_empresa.isEmpty() && texto.contains(m_empresa))
        m_conNombre = true;
    m_lineas.push_back({texto, l.Control[1][std::size_t(n)], l.Control[2][std::size_t(n)]});
}

void CopiaEnPapel::blancos(int cuantos)
{
    for (int i = 0; i < cuantos; ++i)
        m_lineas.push_back({});
}

void CopiaEnPapel::cabecera()
{
    const SesionRecibo &s = m_r.sesion;
    m_conNombre = false;
    QStringList a(kTextos);
    QList<double> n(kNumeros, 0.0);
    const double total = m_r.totalAplicado;
    const double totalME = s.Cotizacion != 0 ? RedondeoDosDecimales(total / s.Cotizacion) : 0;
    a[0] = m_empresa;
    a[1] = m_r.clienteTipeado;
    a[2] = s.NombreCliente;
    a[3] = m_cliente.DIRECCION();
    a[4] = m_cliente.CODPOSTAL();
    a[5] = m_cliente.LOCALIDAD();
    a[6] = s.NombreProvincia;
    const bool paisZ = DatosGenerales.PAIS == QLatin1String("Z");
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
    a[14] = m_c.nombre;
    a[15] = numero();
    a[16] = fechaCorta(s.Emision);
    a[17] = m_vendedor.NUMERO();
    a[18] = m_vendedor.APEYNOM();
    a[19] = DatosGenerales.MonedaLocal.left(10);
    a[20] = m_r.concepto;
    a[21] = RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, total, 16).trimmed();
    a[22] = s.LetraRecibo;
    a[23] = m_c.copia.leyenda;
    const QString idioma = m_cliente.IDIOMACOMP();
    const QString clave = m_c.copia.formato + QLatin1Char('C');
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
    const RutinasDorsel::FormatoComprobante &f = m_c.formato;
    LineasImpresion lineas;
    QString seccion = QStringLiteral("C");
    RutinasDorsel::ArmoLineasImpresion(int(f.Cabeza.size()), seccion, f, lineas, n, {}, a);
    for (int i = 1; i <= f.MaximoCabeza; ++i)
        imprimo(lineas, i);
    blancos(m_c.copia.lineasCabecera);
}

void CopiaEnPapel::transporte()
{
    QStringList a(kTextos);
    a[1] = a[6] = QStringLiteral("Transporte");
    QList<double> n(kNumerosCuerpo, 0.0);
    n[1] = m_cobrado;
    n[2] = m_valores;
    LineasImpresion lineas;
    QString seccion = QStringLiteral("I");
    RutinasDorsel::ArmoLineasImpresion(int(m_c.formato.Items.size()), seccion, m_c.formato, lineas,
                                       {}, n, a);
    imprimo(lineas, 1);
}

void CopiaEnPapel::pie()
{
    const SesionRecibo &s = m_r.sesion;
    const ArregloLineas &ret = s.MatrizRetenciones;
    const auto retencion = [&](const char *tipo, const char *jurisdiccion = "") {
        return RutinasDorsel::SumoRetencionesTipo(ret, QLatin1String(tipo),
                                                  QLatin1String(jurisdiccion));
    };
    QStringList a(kTextos);
    QList<double> n(kNumeros, 0.0);
    const double total = m_r.totalAplicado;
    const double totalME = s.Cotizacion != 0 ? RedondeoDosDecimales(total / s.Cotizacion) : 0;
    const QString idioma = m_cliente.IDIOMACOMP();
    const QString clave = m_c.copia.formato + QLatin1Char('P');
    a[0] = m_empresa;
    a[1] = fechaCorta(s.Emision);
    a[2] = m_vendedor.NUMERO();
    a[3] = m_vendedor.APEYNOM();
    a[4] = DatosGenerales.MonedaLocal.trimmed();
    a[5] = m_r.concepto;
    for (int i = 0; i < 4; ++i)
        a[6 + i] = m_auxiliares.value(i);
    RutinasDorsel::ImporteEnLetrasFormato(total, {}, idioma, clave, "10111213", a, 10);
    a[14] = m_c.nombre;
    a[15] = numero();
    a[16] = m_c.copia.leyenda;
    a[17] = DatosGenerales.MonedaExt.trimmed();
    RutinasDorsel::ImporteEnLetrasFormato(totalME, {}, idioma, clave, "18192021", a, 18);
    n[1] = m_r.totalValores;
    n[2] = m_r.totalOtros;
    n[3] = retencion("G");
    n[4] = retencion("I");
    n[5] = retencion("B", "CF");
    n[6] = total;
    n[7] = totalME;
    n[8] = DatosGenerales.NMOD == QLatin1String("PEMU") ? s.ComisionTarjetas : retencion("S");
    n[9] = retencion("N");
    n[10] = retencion("B");
    n[11] = retencion("O");
    n[12] = total;
    n[13] = s.Cotizacion;
    n[14] = RedondeoImportes(m_saldo - total - m_descuento);
    n[15] = retencion("T");
    n[16] = retencion("L");
    n[17] = retencion("D");
    n[18] = n[1] + n[2];
    blancos(m_c.copia.lineasItems - m_contador);
    LineasImpresion lineas;
    QString seccion = QStringLiteral("P");
    RutinasDorsel::ArmoLineasImpresion(int(m_c.formato.Pie.size()), seccion, m_c.formato, lineas, n,
                                       {}, a);
    for (int i = 1; i <= m_c.formato.MaximoPie; ++i)
        imprimo(lineas, i);
    m_lineas.push_back({m_conNombre ? QString() : m_empresa, {}, {}});
    blancos(m_c.copia.lineasPie - 1);
}

std::vector<LineaRecibo> CopiaEnPapel::Lineas()
{
    const SesionRecibo &s = m_r.sesion;
    const RutinasDorsel::FormatoComprobante &f = m_c.formato;
    const int items = m_c.copia.lineasItems;
    const std::vector<RutinasDorsel::MedioImpreso> pendientes =
        RutinasDorsel::MediosEfectivo(efectivoImpreso(m_r));
    std::size_t siguiente = 0;
    const auto extraPendiente = [&](QStringList &a, QList<double> &n) {
        if (siguiente >= pendientes.size())
            return 0.0;
        const RutinasDorsel::MedioImpreso &e = pendientes[siguiente++];
        a[6] = e.a06;
        a[7] = e.a07;
        a[8] = e.a08;
        n[2] = e.importe;
        return e.importe;
    };
    const auto lineaCuerpo = [&](const QStringList &a, const QList<double> &n) {
        LineasImpresion lineas;
        QString seccion = QStringLiteral("I");
        RutinasDorsel::ArmoLineasImpresion(int(f.Items.size()), seccion, f, lineas, {}, n, a);
        return lineas;
    };

    cabecera();
    const int filas = std::max(m_r.cantidadItems, m_r.cantidadComprobantes);
    for (int fila = 0; fila <= filas; ++fila) {
        QStringList a(kTextos);
        QList<double> n(kNumerosCuerpo, 0.0);
        bool usada = false;
        double cobrado = 0, valor = 0;
        if (!s.Ocasional() && fila < s.MatrizComprobantes.Filas() &&
            !s.MatrizComprobantes.Vacia(fila)) {
            usada = true;
            const ArregloLineas &mc = s.MatrizComprobantes;
            const ArregloLineas &md = s.MatrizDatosComprobantes;
            const QString interno = mc(fila, Col::CNumero);
            const bool extranjera = mc(fila, Col::CMoneda) == QLatin1String("E");
            cobrado = numeroImpreso(mc(fila, Col::CImporte));
            if (interno != SesionRecibo::kAnticipo) {
                if (extranjera)
                    cobrado = RedondeoImportes(cobrado * numeroImpreso(md(fila, Col::DCotizacion)));
                ClsCtacli cabeza;
                cabeza.setConexionActiva(Gestion());
                const QString codigo = mc(fila, Col::CCodigo);
                if (cabeza.Leer(s.ClienteCuenta, interno, codigo, SesionRecibo::kAnticipo,
                                codigo)) {
                    const QString real = RutinasDorsel::FormateoNumeroComprobante(
                        cabeza.NroReal(), DatosGenerales.PAIS);
                    a[1] = DatosGenerales.PAIS == QLatin1String("B") ? real.right(8) : real;
                    a[2] = fechaCorta(cabeza.FECEMISION());
                    a[3] = fechaCorta(cabeza.FECVENC());
                    if (s.CodigoRecibo.tipo == QLatin1String("RR"))
                        a[4] = cabeza.Letra();
                    const QString modo = md(fila, Col::DModoNota);
                    if (modo == QLatin1String("S"))
                        m_descuento += RedondeoImportes(cabeza.TOTALML() - cobrado);
                    else if (modo == QLatin1String("P"))
                        m_descuento += RedondeoImportes(
                            cabeza.TOTALML() * numeroImpreso(md(fila, Col::DPorcentaje)) / 100);
                } else {
                    a[1] = RutinasDorsel::FormateoNumeroComprobante(QString(12, QLatin1Char('*')),
                                                                    DatosGenerales.PAIS);
                    a[2] = a[3] = QStringLiteral("******");
                }
            } else {
                if (extranjera)
                    cobrado = RedondeoImportes(cobrado * s.Cotizacion);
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
        if (fila < v.Filas() && !v.Vacia(fila)) {
            usada = true;
            a[6] = v(fila, Col::VTalon);
            a[7] = v(fila, Col::VNombre);
            a[8] = v(fila, Col::VVencimiento);
            if (v(fila, Col::VFamilia) == QLatin1String("SI34") &&
                v(fila, Col::VProcedencia) == QLatin1String("C"))
                a[9] = v(fila, Col::VCuitFirmante);
            valor = n[2] = numeroImpreso(v(fila, Col::VImporteML));
        } else if (siguiente < pendientes.size()) {
            usada = true;
            valor = extraPendiente(a, n);
        }
        const LineasImpresion lineas = lineaCuerpo(a, n);
        if (usada && !lineas.Lineas[1].trimmed().isEmpty()) {
            if (m_contador >= items - 2) {
                // The page is full: its totals carried to the next one, which opens with them.
                transporte();
                blancos(m_c.copia.lineasPie - 1 + f.MaximoPie + 2);
                cabecera();
                transporte();
                m_contador = 1;
            }
            imprimo(lineas, 1);
            ++m_contador;
        }
        m_cobrado += cobrado;
        m_valores += valor;
    }
    // What the rows had no room for follows them, whatever the body's capacity.
    for (int vez = 0; vez < 5; ++vez) {
        QStringList a(kTextos);
        QList<double> n(kNumerosCuerpo, 0.0);
        if (siguiente >= pendientes.size())
            break;
        m_valores += extraPendiente(a, n);
        const LineasImpresion lineas = lineaCuerpo(a, n);
        if (!lineas.Lineas[1].trimmed().isEmpty()) {
            imprimo(lineas, 1);
            ++m_contador;
        }
    }
    pie();
    return std::move(m_lineas);
}

bool imprimoLinea(RegistroListado &listado, const LineaRecibo &linea)
{
    return RutinasImpresion::ImprimoLineaFormato(listado, linea.texto, linea.inicio, linea.fin);
}

} // namespace

std::vector<LineaRecibo> LineasCopia(const ReciboAceptado &r, const CopiaRecibo &copia,
                                     int reimpresion, const QString &hora, double saldoCuenta)
{
    return CopiaEnPapel(r, copia, reimpresion, hora, saldoCuenta).Lineas();
}

std::vector<CopiaRecibo> Copias(const ReciboAceptado &r)
{
    const SesionRecibo::Codigo &k = r.sesion.CodigoRecibo;
    std::vector<CopiaRecibo> copias;
    if (k.formato.isEmpty() || !RutinasDorsel::ExistenCopiasComprobante(k.tipo, k.formato))
        return copias;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   QStringLiteral("SI141") + k.tipo + k.formato);
    for (; !rst.Eof(); rst.MoveNext()) {
        CopiaRecibo c;
        c.copia = RutinasSarvel::DesarmoCopiaComprobante(
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100), QStringLiteral("A"));
        c.nombre = c.copia.nombre.trimmed().isEmpty() ? k.nombre : c.copia.nombre.trimmed();
        RutinasDorsel::LeoFormatoComprobante(c.copia.formato, c.formato);
        copias.push_back(std::move(c));
    }
    return copias;
}

void Impresion(ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    const std::vector<CopiaRecibo> copias = Copias(r);
    if (copias.empty())
        return;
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
    if (mail.trimmed().isEmpty() && !s.Ocasional()) {
        ClsClientes cliente;
        cliente.setConexionActiva(Gestion());
        if (cliente.Leer(s.ClienteReal))
            mail = cliente.LeerEmail(QStringLiteral("CO"));
    }
    for (int reimpresion = 0;; ++reimpresion) {
        for (const CopiaRecibo &c : copias) {
            RegistroListado listado;
            listado.Destino = QStringLiteral("I");
            listado.Impresora = c.copia.impresora.trimmed();
            RutinasImpresion::AbroListado(listado);
            if (listado.Cancelado)
                return;
            listado.DatosMail[0] = c.nombre;
            listado.MailDestinatarios = mail;
            listado.PDFArchivo = QStringLiteral("CC") + s.ClienteCuenta + QLatin1Char('-') +
                                 r.Interno() + QLatin1Char('-') + s.CodigoRecibo.codigo;
            bool escrita = true;
            for (int vez = 0; escrita && vez < c.copia.copias; ++vez) {
                if (c.copia.continuo != QLatin1String("S") && !listado.Impresora.isEmpty())
                    RutinasDorsel::AvisoColocarFormulario(c.copia.continuo, c.nombre, {}, r.titulo,
                                                          listado);
                const Sistema::RelojDeArena reloj;
                for (const LineaRecibo &l : LineasCopia(r, c, reimpresion, hora, saldoCuenta))
                    if (!(escrita = imprimoLinea(listado, l)))
                        break;
            }
            RutinasImpresion::PreparoImpresoraWindows(listado, false);
            if (!escrita)
                return;
        }
        if (RutinasDorsel::PreguntoImpresionCorrecta(r.titulo))
            return;
    }
}

} // namespace ImpresionRecibo
