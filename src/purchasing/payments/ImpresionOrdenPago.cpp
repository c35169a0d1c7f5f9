#include "ImpresionOrdenPago.h"

#include "ClsCuentaCorriente.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "ModificacionesControles.h"
#include "NumerosYParametros.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselImpresion.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <QTime>

#include <numeric>
#include <utility>

namespace ImpresionOrdenPago {

namespace {

// The copies of the order's kind, definitive or transitory, which go on paper only.
CorridaComprobante::CopiasDocumento copiasDe(const EstadoOrdenPago &e)
{
    return {e.ModoDefinitivo() ? QStringLiteral("OP") : QStringLiteral("PT"),
            e.FormatoImpresion.trimmed(),
            QStringLiteral("A"),
            {},
            e.DescripcionMovimiento,
            false};
}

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

// The order as the one print run sees it: every copy row of its movement code (none is mailed
// by the run), the header, a body item per paid voucher or imputation beside the means of its
// row or else the next cash means, the cash means the rows had no room for after them, and the
// foot; its sheets hold a fixed area and its foot gap stays blank. The PDF of a definitive
// order is not mailed as it closes: it is left for the caller, who mails it once the order
// stands.
class DocumentoOrden final : public CorridaComprobante::Documento
{
public:
    DocumentoOrden(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
                   const ClsProveedo &proveedor, const TextosVentana &t, const QString &titulo,
                   std::vector<RegistroListado> &correos)
        : m_o(o), m_e(e), m_p(proveedor), m_t(t), m_titulo(titulo), m_correo(correos),
          m_pelicula(e.Instalaciones.testFlag(InstalacionOrdenPago::Guxo) ||
                     e.Instalaciones.testFlag(InstalacionOrdenPago::Welo)),
          m_hora(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")))
    {
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("P"), proveedor, m_auxiliares);
    }

    CorridaComprobante::CopiasDocumento Copias() const override { return copiasDe(m_e); }
    QString Titulo() const override { return m_titulo; }
    // An installation that numbers its film takes the next number for the header, once the
    // order is sure to print.
    void TomoNumeroPelicula()
    {
        if (m_pelicula)
            m_numeroPelicula = Modificaciones::ObtengoNumeroPelicula(m_o.partida.trimmed());
    }
    void PreparoSalida(const CorridaComprobante::FilaCopia &fila, RegistroListado &r) override;
    void CierroSalida(const CorridaComprobante::FilaCopia &, RegistroListado &r) override
    {
        m_correo.Cierro(r);
    }
    CorridaComprobante::Paginacion Hojas() const override
    {
        return CorridaComprobante::Paginacion::AreaFija;
    }
    void EmpiezoCopia(const CorridaComprobante::FilaCopia &fila) override;
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a,
                        QList<double> &n) override;
    int CantidadItems() const override { return int(m_items.size()); }
    void CamposItem(int item, QStringList &a, QList<double> &n) override
    {
        a = m_items[std::size_t(item)].textos;
        n = m_items[std::size_t(item)].numeros;
    }
    QList<int> LineasItem(int, const LineasImpresion &, int) const override { return {1}; }
    void AcumuloItem(int item, const QList<double> &) override
    {
        const ItemOrden &i = m_items[std::size_t(item)];
        m_comprobantes += i.comprobante;
        m_medios += i.medio;
        m_aCuenta += i.aCuenta;
    }
    void CamposTransporte(QStringList &a, QList<double> &n) override
    {
        RutinasDorsel::TransporteDosLados(m_comprobantes, m_medios, kTextosOrden, kNumerosOrden, a,
                                          n);
    }
    void CamposPie(QStringList &a, QList<double> &n) override;
    CorridaComprobante::Cierre CierreCopia() const override
    {
        return CorridaComprobante::Cierre::EnBlanco;
    }
    // Only the pass the user accepts is mailed.
    void Reimpresion() override
    {
        ++m_reimpresion;
        m_correo.Olvido();
    }

private:
    // A body line: the voucher side and the means side, and what each adds to the sums.
    struct ItemOrden
    {
        QStringList textos = QStringList(kTextosOrden);
        QList<double> numeros = QList<double>(kNumerosOrden, 0.0);
        double comprobante = 0, medio = 0, aCuenta = 0;
    };

    void comunes(QStringList &a) const;
    // The voucher side of row `fila`; false when the row pays nothing.
    bool comprobante(int fila, ItemOrden &item) const;

    const PosteoOrdenPago::OrdenAceptada &m_o;
    const EstadoOrdenPago &m_e;
    const ClsProveedo &m_p;
    const TextosVentana &m_t;
    const QString m_titulo;
    CorridaComprobante::CorreoRetenido m_correo;
    const bool m_pelicula;
    QString m_numeroPelicula;
    const QString m_hora;
    QStringList m_auxiliares;
    int m_reimpresion = 0;
    const CorridaComprobante::FilaCopia *m_c = nullptr;
    std::vector<ItemOrden> m_items;
    double m_comprobantes = 0, m_medios = 0, m_aCuenta = 0;
};

void DocumentoOrden::PreparoSalida(const CorridaComprobante::FilaCopia &fila, RegistroListado &r)
{
    // The mail waits for the caller: an order whose posting fails is no order.
    m_correo.Abro(r);
    if (!m_e.ModoDefinitivo() || m_o.numero.trimmed().isEmpty())
        return;
    r.DatosMail[0] = fila.nombre;
    // The order's number, date and supplier for the PDF printer's subject and text, as every
    // voucher gives them.
    r.DatosMail[1] = RutinasDorsel::FormateoNumeroComprobante(m_o.Interno(), DatosGenerales.PAIS);
    r.DatosMail[2] = m_o.emision.toString(QStringLiteral("dd/MM/yy"));
    r.DatosMail[3] = m_o.proveedor;
    r.DatosMail[4] = m_o.razonSocial.trimmed();
    r.MailDestinatarios = m_e.EmailsAviso;
    r.PDFArchivo = RutinasGenerales::NombreArchivoSeguro(QStringLiteral("CP") + m_o.proveedor +
                                                         QLatin1Char('-') + m_o.Interno() +
                                                         QLatin1Char('-') + m_o.codMov);
}

// The texts the header and the foot share.
void DocumentoOrden::comunes(QStringList &a) const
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
    a[14] = m_c->nombre;
    a[15] = RutinasDorsel::FormateoNumeroComprobante(m_o.Interno(), DatosGenerales.PAIS);
    a[16] = fechaOrden(m_o.emision, "dd/MM/yy");
    a[17] = m_e.NumeroOPT;
    a[18] = m_o.concepto;
    a[19] = m_c->copia.leyenda;
}

void DocumentoOrden::CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a,
                                    QList<double> &n)
{
    a = QStringList(kTextosOrden);
    n = QList<double>(kNumerosOrden, 0.0);
    comunes(a);
    a[20] = m_e.OrdenCheque;
    a[21] = m_pelicula ? m_o.partida : m_p.TELEFONOS();
    a[22] = m_pelicula ? m_numeroPelicula
                       : m_o.control + QLatin1Char('/') + QString::number(m_reimpresion);
    a[23] = formaDePago(m_p.FORMAPAGO());
    a[24] = m_p.Propiedad(QStringLiteral("CUENTA")).toString().trimmed();
    a[25] = m_hora;
    n[1] = m_o.cotizacion;
}

void DocumentoOrden::CamposPie(QStringList &a, QList<double> &n)
{
    const CalculoRetenciones::Resultado &r = m_e.Retenciones;
    a = QStringList(kTextosOrden);
    n = QList<double>(kNumerosOrden, 0.0);
    comunes(a);
    const QString clave = m_c->copia.formato + QLatin1Char('P');
    const double total = RedondeoImportes(m_comprobantes);
    const double aCuenta = RedondeoImportes(m_aCuenta);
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
    n[1] = RedondeoImportes(total - aCuenta);
    n[2] = aCuenta;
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
}

bool DocumentoOrden::comprobante(int fila, ItemOrden &item) const
{
    QStringList &a = item.textos;
    QList<double> &n = item.numeros;
    if (m_e.Ocasional()) {
        const ArregloLineas &imp = m_e.Imputaciones;
        if (fila >= imp.Filas() || imp.Vacia(fila))
            return false;
        a[4] = imp(fila, 0);
        a[5] = imp(fila, 1);
        a[9] = imp(fila, 4).trimmed();
        n[1] = RutinasGenerales::ConviertoNumero(imp(fila, 5));
        item.comprobante = a[9] == u"H" ? -n[1] : n[1];
        return true;
    }
    const ArregloLineas &comp = m_e.Comprobantes;
    if (fila >= comp.Filas() || comp.Vacia(fila))
        return false;
    double importe = RutinasGenerales::ConviertoNumero(comp(fila, 4));
    if (comp(fila, 3).trimmed() == u"E")
        importe = RedondeoImportes(importe * m_o.cotizacion);
    const QString cabeza = comp(fila, 2).trimmed();
    if (cabeza == kACuentaOrden) {
        item.aCuenta = importe;
    } else {
        const QString codigo = comp(fila, 0).trimmed();
        ClsCtapro pagado;
        pagado.setConexionActiva(Gestion());
        if (pagado.Leer(m_o.proveedor, cabeza, codigo, kACuentaOrden, codigo)) {
            a[1] = RutinasDorsel::FormateoNumeroComprobante(pagado.NroReal(), DatosGenerales.PAIS);
            // Day, month and year apart, as every other date of the order prints.
            a[2] = fechaOrden(pagado.FECEMISION(), "dd/MM/yy");
            a[3] = fechaOrden(pagado.FECVENC(), "dd/MM/yy");
        } else {
            a[1] = RutinasDorsel::FormateoNumeroComprobante(QString(12, QLatin1Char('*')),
                                                            DatosGenerales.PAIS);
            a[2] = a[3] = QStringLiteral("******");
        }
    }
    item.comprobante = n[1] = importe;
    return true;
}

// The body of one copy, read again for each: a definitive order's means sit beside the vouchers
// while its rows last, then its cash means, at most five after the rows.
void DocumentoOrden::EmpiezoCopia(const CorridaComprobante::FilaCopia &fila)
{
    m_c = &fila;
    m_items.clear();
    m_comprobantes = m_medios = m_aCuenta = 0;
    const bool definitiva = m_e.ModoDefinitivo();
    const std::vector<RutinasDorsel::MedioImpreso> especiales =
        definitiva ? RutinasDorsel::MediosEfectivo(efectivoOrden(m_o))
                   : std::vector<RutinasDorsel::MedioImpreso>{};
    std::size_t siguiente = 0;
    const auto especial = [&](ItemOrden &item) {
        item.medio = RutinasDorsel::PongoMedio(especiales[siguiente++], item.textos, item.numeros);
    };
    const ArregloLineas &medios = m_e.MediosPago;
    bool quedanMedios = definitiva;
    for (int f = 0; f <= kUltimaFila; ++f) {
        ItemOrden item;
        bool usada = comprobante(f, item);
        if (quedanMedios && f < medios.Filas() && !medios.Vacia(f)) {
            usada = true;
            item.textos[6] = medios(f, 2);
            item.textos[7] = medios(f, 5);
            item.textos[8] = medios(f, 3);
            if (medios(f, 11).trimmed() == u"C" && medios(f, 12).trimmed() == u"SI34")
                item.textos[10] = medios(f, 16);
            item.medio = item.numeros[2] = RutinasGenerales::ConviertoNumero(medios(f, 8));
        } else {
            quedanMedios = false;
            if (siguiente < especiales.size()) {
                usada = true;
                especial(item);
            }
        }
        if (usada)
            m_items.push_back(std::move(item));
    }
    for (int vez = 0; vez < 5 && siguiente < especiales.size(); ++vez) {
        ItemOrden item;
        especial(item);
        m_items.push_back(std::move(item));
    }
}

} // namespace

QString SinCopias(const PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e)
{
    return CorridaComprobante::AvisoSinCopias(copiasDe(e), o.codMov);
}

void Listado(PosteoOrdenPago::OrdenAceptada &o, const EstadoOrdenPago &e,
             const ClsProveedo &proveedor, const TextosVentana &t, const QString &titulo,
             std::vector<RegistroListado> &correos)
{
    correos.clear();
    // A code without a format prints nothing, not every format's rows.
    if (e.FormatoImpresion.trimmed().isEmpty())
        return;
    DocumentoOrden documento(o, e, proveedor, t, titulo, correos);
    if (CorridaComprobante::Filas(documento, false).empty())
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
    documento.TomoNumeroPelicula();
    CorridaComprobante::ImprimoEnPapel(documento);
}

} // namespace ImpresionOrdenPago
