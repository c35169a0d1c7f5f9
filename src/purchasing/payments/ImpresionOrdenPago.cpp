#include "ImpresionOrdenPago.h"

#include "ClsCuentaCorriente.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "ImpresionWindows.h"
#include "LineasCertificado.h"
#include "ModificacionesControles.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselImpresion.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QFileInfo>
#include <QTime>

#include <algorithm>
#include <numeric>
#include <utility>

namespace ImpresionOrdenPago {

namespace {

using RutinasDorsel::LineasImpresion;
using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;

constexpr int kTextosOrden = 70;
constexpr int kNumerosOrden = 20;
constexpr int kUltimaFila = 400;
const QString kACuentaOrden = QStringLiteral("000000000000");

QString fechaOrden(const QDate &fecha, const char *patron)
{
    return fecha.isValid() ? fecha.toString(QLatin1String(patron)) : QString();
}

QString formaDePago(const QString &codigo)
{
    static const std::array<std::pair<const char *, const char *>, 6> formas{{
        {"SC", "Retira en la empresa"},
        {"CB", "Retira en Casa Central del Banco"},
        {"SB", "Retira en Sucursal del Banco"},
        {"CO", "Retira en Sucursal de Correo Privado"},
        {"AC", "Acreditación en Cuenta mismo Banco"},
        {"AB", "Acreditación en Cuenta otro Banco"},
    }};
    for (const auto &[clave, texto] : formas)
        if (codigo.trimmed() == QLatin1String(clave))
            return QString::fromUtf8(texto);
    return {};
}

// The cash tab's means, in the amounts the order prints.
RutinasDorsel::EfectivoImpreso efectivoOrden(const PosteoOrdenPago::OrdenAceptada &o)
{
    const double c = o.cotizacion;
    RutinasDorsel::EfectivoImpreso m;
    m.local = RedondeoImportes(o.difML);
    m.extranjera = o.difME;
    m.extranjeraLocal = RedondeoImportes(o.difME * c);
    m.cotizacion = c;
    m.bonos = {{{o.bonoNac, o.moneda1, o.cotizacionMoneda1},
                {o.bonoProv, o.moneda2, o.cotizacionMoneda2}}};
    if (o.transfML != 0)
        m.deposito = RedondeoImportes(o.monedaDeposito ? o.transfML * c : o.transfML);
    m.comprobanteDeposito = o.comprobanteTransferencia;
    // The bank the posting records the transfer against, by its name in the banks table, after
    // its code as the banks' list shows it.
    if (o.transfML != 0 && !o.banco.trimmed().isEmpty()) {
        QString nombre, cuentaML, cuentaME, funcion;
        RutinasSarvel::LeoBanco(o.banco.trimmed(), nombre, cuentaML, cuentaME, funcion);
        m.banco = o.banco.trimmed().leftJustified(4, QLatin1Char(' '), true) + nombre.trimmed();
    }
    m.fechaDeposito = o.fechaTransferencia;
    return m;
}

class PaginasOrden final
{
public:
    PaginasOrden(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                 const ClsProveedo &proveedor, const TextosVentana &t, const CopiaOrden &c,
                 const QString &control, const QString &hora)
        : m_o(o), m_e(e), m_p(proveedor), m_t(t), m_c(c), m_control(control), m_hora(hora)
    {
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("P"), proveedor, m_auxiliares);
    }

    std::vector<LineaOrden> Lineas();

private:
    void comunes(QStringList &a) const;
    void cabecera();
    void transporte();
    void pie();
    void seccion(const char *letra, const QStringList &a, const QList<double> &n, int desde,
                 int hasta);
    void blancos(int cuantos);
    const PosteoOrdenPago::OrdenAceptada &m_o;
    const EstadoOrdenPago &m_e;
    const ClsProveedo &m_p;
    const TextosVentana &m_t;
    const CopiaOrden &m_c;
    QString m_control, m_hora;
    QStringList m_auxiliares;
    std::vector<LineaOrden> m_lineas;
    int m_enPagina = 0;
    double m_comprobantes = 0, m_medios = 0, m_aCuenta = 0;
};

void PaginasOrden::blancos(int cuantos)
{
    for (int i = 0; i < cuantos; ++i)
        m_lineas.push_back({});
}

void PaginasOrden::seccion(const char *letra, const QStringList &a, const QList<double> &n,
                           int desde, int hasta)
{
    const RutinasDorsel::FormatoComprobante &f = m_c.formato;
    QString s = QLatin1String(letra);
    const QStringList &entradas = s == u"C" ? f.Cabeza : s == u"I" ? f.Items : f.Pie;
    LineasImpresion l;
    const bool items = s == u"I";
    RutinasDorsel::ArmoLineasImpresion(int(entradas.size()), s, f, l, items ? QList<double>{} : n,
                                       items ? n : QList<double>{}, a);
    for (int i = desde; i <= hasta; ++i)
        m_lineas.push_back(
            {l.Lineas[std::size_t(i)], l.Control[1][std::size_t(i)], l.Control[2][std::size_t(i)]});
}

// The texts the header and the foot share.
void PaginasOrden::comunes(QStringList &a) const
{
    a[0] = DatosGenerales.NombreEmpresa.trimmed();
    a[1] = m_o.proveedor;
    a[2] = m_o.razonSocial;
    a[3] = m_o.direccion;
    a[4] = m_o.codigoPostal;
    a[5] = m_o.localidad;
    a[6] = m_e.NombreProvincia;
    a[7] = m_o.cuit;
    a[8] = m_o.numeroIB;
    a[9] = RutinasPemrin::LeoFuncionTablas(
               QStringLiteral("SI021P") +
               m_p.Propiedad(QStringLiteral("IMPUESTO")).toString().trimmed())
               .left(15)
               .trimmed();
    for (int i = 0; i < 4; ++i)
        a[10 + i] = m_auxiliares.value(i);
    a[14] = m_c.nombre;
    a[15] = RutinasDorsel::FormateoNumeroComprobante(m_o.Interno(), DatosGenerales.PAIS);
    a[16] = fechaOrden(m_o.emision, "dd/MM/yy");
    a[17] = m_e.NumeroOPT;
    a[18] = m_o.concepto;
    a[19] = m_c.copia.leyenda;
}

void PaginasOrden::cabecera()
{
    QStringList a(kTextosOrden);
    QList<double> n(kNumerosOrden, 0.0);
    comunes(a);
    a[20] = m_e.OrdenCheque;
    a[21] = m_p.TELEFONOS();
    a[22] = m_control;
    const bool pelicula = m_e.Instalaciones.testFlag(InstalacionOrdenPago::Guxo) ||
                          m_e.Instalaciones.testFlag(InstalacionOrdenPago::Welo);
    if (pelicula)
        a[21] = m_o.partida;
    a[23] = formaDePago(m_p.FORMAPAGO());
    a[24] = m_p.Propiedad(QStringLiteral("CUENTA")).toString().trimmed();
    a[25] = m_hora;
    n[1] = m_o.cotizacion;
    if (!m_c.formato.Imagen.isEmpty())
        m_lineas.push_back({{}, {}, {}, true});
    seccion("C", a, n, 1, m_c.formato.MaximoCabeza);
    blancos(m_c.copia.lineasCabecera);
    m_enPagina = 0;
}

void PaginasOrden::transporte()
{
    QStringList a(kTextosOrden);
    QList<double> n(kNumerosOrden, 0.0);
    a[1] = a[6] = QStringLiteral("Transporte");
    n[1] = m_comprobantes;
    n[2] = m_medios;
    seccion("I", a, n, 1, 1);
    ++m_enPagina;
}

void PaginasOrden::pie()
{
    const CalculoRetenciones::Resultado &r = m_e.Retenciones;
    QStringList a(kTextosOrden);
    QList<double> n(kNumerosOrden, 0.0);
    comunes(a);
    const QString clave = m_c.copia.formato + QLatin1Char('P');
    const double total = m_comprobantes;
    const double totalME = m_o.cotizacion != 0 ? RedondeoDosDecimales(total / m_o.cotizacion) : 0;
    RutinasDorsel::ImporteEnLetrasFormato(total, DatosGenerales.MonedaLocal.trimmed(), {}, clave,
                                          "20212223", a, 20);
    a[24] = m_e.OrdenCheque;
    for (int j = 0; j < EstadoOrdenPago::kJurisdicciones; ++j)
        if (r.RetencionIIBB[std::size_t(j)] != 0)
            a[25 + j] = m_t.jurisdicciones[std::size_t(j)];
    RutinasDorsel::ImporteEnLetrasFormato(totalME, DatosGenerales.MonedaExt.trimmed(), {}, clave,
                                          "31323334", a, 31);
    a[35] = formaDePago(m_p.FORMAPAGO());
    a[36] = m_p.Propiedad(QStringLiteral("CUENTA")).toString();
    a[37] = m_e.Usuario.trimmed();
    const double construccion = r.RetencionConstruccion[0] + r.RetencionConstruccion[1];
    const double iibb = std::accumulate(r.RetencionIIBB.begin(), r.RetencionIIBB.end(), 0.0);
    n[1] = RedondeoImportes(total - m_aCuenta);
    n[2] = m_aCuenta;
    n[3] = RedondeoImportes(total - r.RetencionGanancias - r.RetencionIVA - construccion -
                            r.RetencionEventual - r.RetencionLimpieza - iibb -
                            r.RetencionSeguridad - r.RetencionSUSS);
    n[4] = r.RetencionGanancias;
    n[5] = r.RetencionIIBB[0];
    n[6] = r.RetencionIVA;
    n[7] = construccion;
    n[8] = r.RetencionEventual;
    n[9] = r.RetencionIIBB[1];
    n[10] = total;
    n[11] = m_o.cotizacion;
    for (int j = 2; j < EstadoOrdenPago::kJurisdicciones; ++j)
        n[10 + j] = r.RetencionIIBB[std::size_t(j)];
    n[16] = totalME;
    n[17] = DatosGenerales.NMOD == u"BOMU" ? m_medios : r.RetencionLimpieza;
    n[18] = r.RetencionSeguridad;
    n[19] = r.RetencionSUSS;
    seccion("P", a, n, 1, m_c.formato.MaximoPie);
    blancos(m_c.copia.lineasPie);
}

std::vector<LineaOrden> PaginasOrden::Lineas()
{
    const int items = m_c.copia.lineasItems;
    const bool definitiva = m_e.ModoDefinitivo();
    const bool ocasional = m_e.Ocasional();
    const std::vector<RutinasDorsel::MedioImpreso> especiales =
        definitiva ? RutinasDorsel::MediosEfectivo(efectivoOrden(m_o))
                   : std::vector<RutinasDorsel::MedioImpreso>{};
    std::size_t siguiente = 0;
    const auto especial = [&](QStringList &a, QList<double> &n) {
        const RutinasDorsel::MedioImpreso &m = especiales[siguiente++];
        a[6] = m.a06;
        a[7] = m.a07;
        a[8] = m.a08;
        n[2] = m.importe;
        return m.importe;
    };
    const auto imprimo = [&](const QStringList &a, const QList<double> &n) {
        if (m_enPagina >= items - 2) {
            // The page is full: its totals go to the next one, which opens with them. What the
            // page leaves unprinted is skipped so that every page is as long as the last one.
            transporte();
            blancos(items - m_enPagina + m_c.formato.MaximoPie + m_c.copia.lineasPie);
            cabecera();
            transporte();
        }
        seccion("I", a, n, 1, 1);
        ++m_enPagina;
    };

    cabecera();
    const ArregloLineas &comp = m_e.Comprobantes;
    const ArregloLineas &imp = m_e.Imputaciones;
    const ArregloLineas &medios = m_e.MediosPago;
    bool quedanMedios = definitiva;
    for (int fila = 0; fila <= kUltimaFila; ++fila) {
        QStringList a(kTextosOrden);
        QList<double> n(kNumerosOrden, 0.0);
        bool usada = false;
        double comprobante = 0, medio = 0, aCuenta = 0;
        if (!ocasional && fila < comp.Filas() && !comp.Vacia(fila)) {
            usada = true;
            comprobante = RutinasGenerales::ConviertoNumero(comp(fila, 4));
            if (comp(fila, 3).trimmed() == u"E")
                comprobante = RedondeoImportes(comprobante * m_o.cotizacion);
            const QString cabeza = comp(fila, 2).trimmed();
            if (cabeza == kACuentaOrden) {
                aCuenta = comprobante;
            } else {
                const QString codigo = comp(fila, 0).trimmed();
                ClsCtapro pagado;
                pagado.setConexionActiva(Gestion());
                if (pagado.Leer(m_o.proveedor, cabeza, codigo, kACuentaOrden, codigo)) {
                    a[1] = RutinasDorsel::FormateoNumeroComprobante(pagado.NroReal(),
                                                                    DatosGenerales.PAIS);
                    a[2] = fechaOrden(pagado.FECEMISION(), "ddMMyy");
                    a[3] = fechaOrden(pagado.FECVENC(), "ddMMyy");
                } else {
                    a[1] = RutinasDorsel::FormateoNumeroComprobante(QString(12, QLatin1Char('*')),
                                                                    DatosGenerales.PAIS);
                    a[2] = a[3] = QStringLiteral("******");
                }
            }
            n[1] = comprobante;
        } else if (ocasional && fila < imp.Filas() && !imp.Vacia(fila)) {
            usada = true;
            a[4] = imp(fila, 0);
            a[5] = imp(fila, 1);
            a[9] = imp(fila, 4).trimmed();
            n[1] = RutinasGenerales::ConviertoNumero(imp(fila, 5));
            comprobante = a[9] == u"H" ? -n[1] : n[1];
        }
        if (quedanMedios && fila < medios.Filas() && !medios.Vacia(fila)) {
            usada = true;
            a[6] = medios(fila, 2);
            a[7] = medios(fila, 5);
            a[8] = medios(fila, 3);
            if (medios(fila, 11).trimmed() == u"C" && medios(fila, 12).trimmed() == u"SI34")
                a[10] = medios(fila, 16);
            medio = n[2] = RutinasGenerales::ConviertoNumero(medios(fila, 8));
        } else {
            quedanMedios = false;
            if (siguiente < especiales.size()) {
                usada = true;
                medio = especial(a, n);
            }
        }
        if (usada)
            imprimo(a, n);
        m_comprobantes += comprobante;
        m_medios += medio;
        m_aCuenta += aCuenta;
    }
    for (int vez = 0; vez < 5 && siguiente < especiales.size(); ++vez) {
        QStringList a(kTextosOrden);
        QList<double> n(kNumerosOrden, 0.0);
        m_medios += especial(a, n);
        imprimo(a, n);
    }
    m_comprobantes = RedondeoImportes(m_comprobantes);
    m_aCuenta = RedondeoImportes(m_aCuenta);
    blancos(items - m_enPagina);
    pie();
    return std::move(m_lineas);
}

} // namespace

std::vector<CopiaOrden> Copias(const EstadoOrdenPago &e)
{
    std::vector<CopiaOrden> copias;
    const QString formato = e.FormatoImpresion.trimmed();
    if (formato.isEmpty())
        return copias;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(
        rst, QStringLiteral("CLAVE,FUNCION"),
        QStringLiteral("SI141") +
            (e.ModoDefinitivo() ? QStringLiteral("OP") : QStringLiteral("PT")) + formato);
    for (; !rst.Eof(); rst.MoveNext()) {
        CopiaOrden c;
        c.copia = RutinasSarvel::DesarmoCopiaComprobante(
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100), QStringLiteral("A"));
        c.nombre = c.copia.nombre.trimmed().isEmpty() ? e.DescripcionMovimiento.trimmed()
                                                      : c.copia.nombre.trimmed();
        RutinasDorsel::LeoFormatoComprobante(c.copia.formato, c.formato);
        copias.push_back(std::move(c));
    }
    return copias;
}

std::vector<LineaOrden> LineasCopia(const PosteoOrdenPago::OrdenAceptada &o,
                                    const EstadoOrdenPago &e, const ClsProveedo &proveedor,
                                    const TextosVentana &t, const CopiaOrden &copia,
                                    const QString &control, const QString &hora)
{
    return PaginasOrden(o, e, proveedor, t, copia, control, hora).Lineas();
}

void Listado(PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
             const ClsProveedo &proveedor, const TextosVentana &t, const QString &titulo,
             std::vector<RegistroListado> &correos)
{
    correos.clear();
    const std::vector<CopiaOrden> copias = Copias(e);
    if (copias.empty())
        return;
    // An order printed again after a rolled-back posting keeps the control row it registered.
    if (e.ModoProceso != u"M" && o.control.isEmpty()) {
        const bool definitiva = e.ModoDefinitivo();
        o.control = RutinasDorsel::GraboControl(
            o.codMov, e.DescripcionMovimiento,
            definitiva ? QStringLiteral("Orden de Pago Definitiva")
                       : QStringLiteral("Orden de Pago Transitoria"),
            o.emision, definitiva ? QStringLiteral("OP") : QStringLiteral("PT"), o.letra,
            o.Interno(), o.proveedor, o.razonSocial, e.TotalComprobantesML, e.TotalComprobantesME);
    }
    const QString hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    const bool pelicula = e.Instalaciones.testFlag(InstalacionOrdenPago::Guxo) ||
                          e.Instalaciones.testFlag(InstalacionOrdenPago::Welo);
    const QString numeroPelicula =
        pelicula ? Modificaciones::ObtengoNumeroPelicula(o.partida.trimmed()) : QString();
    for (int reimpresion = 0;; ++reimpresion) {
        // Only the pass the user accepts is mailed.
        correos.clear();
        const QString control =
            pelicula ? numeroPelicula : o.control + QLatin1Char('/') + QString::number(reimpresion);
        for (const CopiaOrden &c : copias) {
            RegistroListado listado;
            listado.Destino = QStringLiteral("I");
            listado.Impresora = c.copia.impresora.trimmed();
            RutinasImpresion::AbroListado(listado);
            if (listado.Cancelado)
                return;
            // The mail waits for the caller: an order whose posting fails is no order.
            const bool mail = std::exchange(listado.EnviarMail, false);
            if (e.ModoDefinitivo() && !o.numero.trimmed().isEmpty()) {
                listado.DatosMail[0] = c.nombre;
                listado.MailDestinatarios = e.EmailsAviso;
                listado.PDFArchivo = LineasCertificado::NombreArchivoSeguro(
                    QStringLiteral("CP") + o.proveedor + QLatin1Char('-') + o.Interno() +
                    QLatin1Char('-') + o.codMov);
            }
            bool escrita = true;
            for (int vez = 0; escrita && vez < c.copia.copias; ++vez) {
                if (c.copia.continuo == u"N" && !listado.Impresora.isEmpty())
                    RutinasDorsel::AvisoColocarFormulario(c.copia.continuo, c.nombre, {}, titulo,
                                                          listado);
                const Sistema::RelojDeArena reloj;
                for (const LineaOrden &l : LineasCopia(o, e, proveedor, t, c, control, hora)) {
                    if (l.fondo) {
                        if (listado.TipoImpresora == u"W")
                            RutinasImpresion::ImprimoImagenFondo(listado, c.formato.Imagen,
                                                                 int(c.formato.ImagenX),
                                                                 int(c.formato.ImagenY));
                        continue;
                    }
                    if (!(escrita = RutinasImpresion::ImprimoLineaFormato(listado, l.texto,
                                                                          l.inicio, l.fin)))
                        break;
                }
            }
            RutinasImpresion::PreparoImpresoraWindows(listado, false);
            if (mail && !listado.Cancelado && listado.PDFAutomatico &&
                QFileInfo::exists(listado.PDFCarpeta + listado.PDFArchivo +
                                  QStringLiteral(".pdf"))) {
                listado.EnviarMail = true;
                listado.salida.reset();
                correos.push_back(listado);
            }
            if (!escrita || listado.Cancelado)
                return;
        }
        if (RutinasDorsel::PreguntoImpresionCorrecta(titulo))
            return;
    }
}

} // namespace ImpresionOrdenPago
