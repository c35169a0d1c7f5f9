#include "ImpresionFactura.h"

#include "CamposImpresionFactura.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "ConfirmacionFactura.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "ModificacionesControles.h"
#include "NumerosYParametros.h"
#include "RegistroListado.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"

#include <QTime>

#include <memory>

namespace SesionFacturacion {

namespace {

using CorridaComprobante::FilaCopia;
using RutinasDorsel::LineasImpresion;

// The copies of the voucher's code: an electronic voucher's under their own kind.
CorridaComprobante::CopiasDocumento copiasDe(const DatosPosteo &d)
{
    const Comprobante &k = d.comprobante;
    return {k.comprobanteElectronico ? QStringLiteral("CE") : k.codigo.tipoImpresion.left(2),
            k.codigo.formato.left(1), d.cliente.letra, k.codigo.tipo, k.codigo.nombre};
}

// The sales voucher as the one print run sees it: the copy rows of its code, the fields of its
// header, items and foot, and the number it asks when the company numbers after printing.
class CorridaFactura final : public CorridaComprobante::Documento
{
public:
    CorridaFactura(DatosPosteo &datos, const PedidoImpresion &pedido,
                   const ServiciosImpresion &servicios)
        : m_d(datos), m_pedido(pedido), m_servicios(servicios)
    {
    }

    ResultadoCorrida Corro();
    void Mail();

    CorridaComprobante::CopiasDocumento Copias() const override;
    bool Imprime(const FilaCopia &fila) const override;
    QString Titulo() const override { return m_d.titulo; }
    bool AntesDeFila(const FilaCopia &fila) override;
    void PreparoSalida(const FilaCopia &fila, RegistroListado &r) override;
    int VecesPorCopia(const FilaCopia &fila) const override;
    QString AvisoFormulario(const FilaCopia &fila) const override;
    void EmpiezoCopia(const FilaCopia &fila) override;
    void CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &textos,
                        QList<double> &numeros) override;
    int CantidadItems() const override { return int(m_items.size()); }
    void CamposItem(int item, QStringList &textos, QList<double> &numeros) override;
    QList<int> LineasItem(int item, const LineasImpresion &lineas, int maximo) const override;
    void AcumuloItem(int item, const QList<double> &numeros) override;
    void CamposTransporte(QStringList &textos, QList<double> &numeros) override;
    void CamposPie(QStringList &textos, QList<double> &numeros) override;
    // The counter closes every sheet with the company's name where no line printed it.
    CorridaComprobante::Cierre CierreCopia() const override
    {
        return mostrador() ? CorridaComprobante::Cierre::EmpresaEnCadaHoja
                           : CorridaComprobante::Cierre::Empresa;
    }
    void Reimpresion() override;

private:
    bool mostrador() const { return m_d.comprobante.variante == Variante::Mostrador; }
    bool batch() const { return m_d.comprobante.variante == Variante::Batch; }
    // A batch invoice on pre-printed forms whose number was taken before printing: each further
    // sheet of its first invoice copy on paper is a form of its own number.
    bool numeraHojas() const;
    bool inicio();
    void registroControl();
    void material();
    // The serial numbers that find no field, told before anything prints.
    void avisoSeries();
    // Whether to try again after what stopped the run; `sinServicio` without the service.
    bool reintento(const QString &motivo, bool sinServicio) const;
    bool numeroRemito();
    // `hojas`: the sheets of the last row printed.
    bool numeroImpreso(int hojas);

    // The rows that print, in print order, with their articles read.
    struct ItemImpreso
    {
        int fila = 0;
        std::unique_ptr<ClsArticulo> articulo; // a record class is not moved
    };
    std::vector<ItemImpreso> items() const;
    QString letraDe(const FilaCopia &fila) const;

    DatosPosteo &m_d;
    const PedidoImpresion &m_pedido;
    const ServiciosImpresion &m_servicios;
    ContextoImpresion m_contexto;
    ResultadoCorrida m_resultado;
    bool m_resumida = false;
    bool m_pidioRemito = false;
    bool m_enMail = false;
    int m_copiasFactura = 0; // invoice copies begun on paper in this pass
    CopiaEnCurso m_copia;
    std::vector<ItemImpreso> m_items;
};

QString numeroDeRespuesta(const NumeroTomado &n)
{
    return QString(n.sucursal + n.numero).trimmed();
}

// Nothing prints without a format, nor a wholesale electronic voucher without the web service.
bool imprimible(const DatosPosteo &d)
{
    const Comprobante &k = d.comprobante;
    return !k.codigo.formato.trimmed().isEmpty() &&
           (k.variante == Variante::Mostrador || !k.comprobanteElectronico ||
            DatosGenerales.UsarWS == QLatin1String("S"));
}

// The counter registers no control row for an electronic voucher while electronic invoicing is
// off.
bool registraControl(const DatosPosteo &d)
{
    const Comprobante &k = d.comprobante;
    return k.variante == Variante::Mayorista || !k.comprobanteElectronico ||
           DatosGenerales.HabilitarFE == QLatin1String("S");
}

bool CorridaFactura::inicio()
{
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    m_contexto.longitudCodigo = LongitudNiveles;
    m_d.confirmacion.reimpresiones = 0;
    m_d.confirmacion.transporteML = 0;
    if (!imprimible(m_d)) {
        m_contexto.datos = &m_d;
        m_contexto.cliente.setConexionActiva(Gestion());
        m_contexto.cliente.Leer(m_d.cabecera.cliente);
        return false;
    }
    PreparoContexto(m_contexto, m_d, m_pedido.numeroRemito);
    // The batch run asked it once for all its invoices.
    if (InstalacionEs({"FURN"}) && batch())
        m_resumida = m_d.comprobante.impresionResumida;
    else if (InstalacionEs({"FURN"}) && !m_enMail)
        m_resumida = PreguntoImpresionResumida(m_d.titulo);
    m_contexto.motivoElectronico = m_pedido.motivoElectronico;
    m_contexto.comentarioExportacion = m_pedido.comentarioExportacion;
    m_contexto.flete = m_pedido.flete;
    if (m_pedido.comentario)
        m_contexto.comentario = m_pedido.comentario;
    m_contexto.acumulado = m_pedido.acumulado;
    if (!mostrador() && InstalacionEs({"DULI"}) && m_pedido.tipoFacturacion == QLatin1String("M"))
        material();
    return true;
}

// The voucher's row of the control table, once for the whole run.
void CorridaFactura::registroControl()
{
    if (!m_resultado.numeroControl.isEmpty() || !registraControl(m_d))
        return;
    const Comprobante &k = m_d.comprobante;
    const Cabecera &c = m_d.cabecera;
    const bool local = c.monedaOrigen != QLatin1String("E");
    const double total = m_d.totales.TotalRecalculado;
    const double otra = m_d.totales.Cajas[12];
    m_contexto.numeroControl = RutinasDorsel::GraboControl(
        c.codigo, k.codigo.nombre,
        mostrador() ? QStringLiteral("Facturacion Mostrador")
        : batch()   ? QStringLiteral("Facturacion Batch")
                    : QStringLiteral("Facturacion Mayorista"),
        c.fechaEmision, k.codigo.tipoImpresion, m_d.cliente.letra,
        m_d.confirmacion.numeroComprobante, c.cliente, m_d.cliente.razonSocial,
        local ? total : otra, local ? otra : total);
    m_resultado.numeroControl = m_contexto.numeroControl;
}

void CorridaFactura::avisoSeries()
{
    QStringList fuera;
    for (const ItemImpreso &item : items()) {
        const int sinLugar = SeriesSinLugar(m_contexto, item.fila, *item.articulo);
        if (sinLugar > 0)
            fuera << QStringLiteral("Artículo %1: %2")
                         .arg(m_d.lineas.MatrizItems(item.fila, kItemArticulo).trimmed())
                         .arg(sinLugar);
    }
    if (!fuera.isEmpty())
        Dialogos::MsgBox(QStringLiteral("El formulario imprime hasta 40 números de serie por "
                                        "artículo. No se imprimirán:\n") +
                             fuera.join(QLatin1Char('\n')),
                         Dialogos::Icono::Exclamacion, m_d.titulo);
}

bool CorridaFactura::reintento(const QString &motivo, bool sinServicio) const
{
    return m_servicios.reintento ? m_servicios.reintento(motivo) : sinServicio;
}

// The customer's material: its last delivery, and its balance with this voucher's movement, a
// tenth more than the units of every line.
void CorridaFactura::material()
{
    const Cabecera &c = m_d.cabecera;
    const LineasComprobante &l = m_d.lineas;
    const qint16 decimales = DatosGenerales.DecimalCantidades;
    m_contexto.material = true;
    Modificaciones::LeoUltimaEntradaViruta(c.cliente, c.fechaEmision,
                                           m_contexto.ultimaEntregaMaterial,
                                           m_contexto.diaUltimaEntregaMaterial);
    double bultos = 0, unidades = 0;
    Modificaciones::CalculoSaldoViruta(c.cliente, c.fechaEmision, bultos, unidades);
    const double signo = m_d.comprobante.codigo.entradaSalida == QLatin1String("S") ? 1 : -1;
    double movimiento = 0;
    for (int fila = 0; fila <= l.UltimoItem; ++fila)
        if (!l.MatrizItems(fila, kItemArticulo).trimmed().isEmpty())
            movimiento += signo * RutinasGenerales::RedondeoDecimales(
                                      l.FilasItems[std::size_t(fila)].Unidades * 1.1, decimales);
    m_contexto.movimientoMaterial = RutinasGenerales::RedondeoDecimales(movimiento, decimales);
    m_contexto.saldoMaterial =
        RutinasGenerales::RedondeoDecimales(unidades + m_contexto.movimientoMaterial, decimales);
}

CorridaComprobante::CopiasDocumento CorridaFactura::Copias() const
{
    return copiasDe(m_d);
}

// A delivery-note copy goes with an invoice that is not made from a delivery note, not cash
// (but for a wholesale delivery note itself) and not electronic.
bool CorridaFactura::Imprime(const FilaCopia &fila) const
{
    if (fila.Valorizada())
        return true;
    const Comprobante &k = m_d.comprobante;
    return !(k.origenItems == QLatin1String("FR") ||
             (m_d.condicion.saldoCero == QLatin1String("S") &&
              (mostrador() || k.codigo.tipoImpresion != QLatin1String("RE"))) ||
             k.comprobanteElectronico);
}

QString CorridaFactura::letraDe(const FilaCopia &fila) const
{
    return fila.Valorizada() ? m_d.cliente.letra : m_contexto.letraRemito;
}

std::vector<CorridaFactura::ItemImpreso> CorridaFactura::items() const
{
    const LineasComprobante &l = m_d.lineas;
    std::vector<int> orden = m_pedido.orden;
    if (orden.empty())
        for (int fila = 0; fila <= l.UltimoItem; ++fila)
            orden.push_back(fila);
    std::vector<ItemImpreso> impresos;
    for (int fila : orden) {
        const QString codigo = l.MatrizItems(fila, kItemArticulo).trimmed();
        if (codigo.isEmpty())
            continue;
        if (l.FilasItems[std::size_t(fila)].Unidades == 0 &&
            l.DatosItems(fila, kDatoModificaDescripcion) == QLatin1String("N"))
            continue;
        ItemImpreso item{fila, std::make_unique<ClsArticulo>()};
        item.articulo->setConexionActiva(Gestion());
        if (!item.articulo->Leer(codigo))
            continue;
        impresos.push_back(std::move(item));
    }
    return impresos;
}

void CorridaFactura::EmpiezoCopia(const FilaCopia &fila)
{
    m_copia = {};
    m_copia.nombre = fila.nombre;
    m_copia.valorizada = fila.Valorizada();
    m_copia.leyenda = fila.copia.leyenda;
    m_copia.claveFormato = fila.copia.formato;
    m_items = items();
}

void CorridaFactura::CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &textos,
                                    QList<double> &numeros)
{
    m_copia.hoja = hoja.numero;
    m_copia.hojas = hoja.de;
    m_copia.numeroHoja.clear();
    if (hoja.numero == 1 && m_copia.valorizada)
        ++m_copiasFactura;
    if (hoja.numero > 1 && m_copia.valorizada && m_copiasFactura == 1 && numeraHojas()) {
        QString clave = ClaveNumeracion(m_d);
        int casilla = m_d.comprobante.codigo.numerador;
        const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
        if (!numero.isEmpty()) {
            m_copia.numeroHoja = m_d.confirmacion.numeroComprobante.left(4) + numero;
            m_d.confirmacion.numeroHasta = numero;
        }
    }
    LlenoCabecera(m_contexto, m_copia, textos, numeros);
}

bool CorridaFactura::numeraHojas() const
{
    return batch() && !m_enMail && DatosGenerales.VariosPre == QLatin1String("N") &&
           !m_d.comprobante.confirmaNumeroImpreso &&
           !m_d.confirmacion.numeroComprobante.trimmed().isEmpty();
}

void CorridaFactura::CamposItem(int item, QStringList &textos, QList<double> &numeros)
{
    const ItemImpreso &i = m_items[std::size_t(item)];
    LlenoItem(m_contexto, m_copia, i.fila, i.fila + 1, *i.articulo, textos, numeros);
}

// No line for freight and insurance of an export voucher, none of an article left out of a
// resumed print.
QList<int> CorridaFactura::LineasItem(int item, const LineasImpresion &lineas, int maximo) const
{
    const ItemImpreso &i = m_items[std::size_t(item)];
    if (CargoDeExportacion(m_d, i.fila) != CargoExportacion::Ninguno)
        return {};
    if (m_resumida && i.articulo->MODIFDESCR() != QLatin1String("S"))
        return {};
    return Documento::LineasItem(item, lineas, maximo);
}

void CorridaFactura::AcumuloItem(int item, const QList<double> &numeros)
{
    SesionFacturacion::AcumuloItem(m_contexto, m_copia, m_items[std::size_t(item)].fila, numeros);
}

// The carried totals, and the largest net carried in local currency for the posting.
void CorridaFactura::CamposTransporte(QStringList &textos, QList<double> &numeros)
{
    textos = QStringList(kTextosImpresion + 1);
    textos[2] = textos[39] = QStringLiteral("Transporte");
    numeros = QList<double>(kNumerosItemImpresion + 1, 0.0);
    numeros[10] = m_copia.acumulados[10];
    numeros[15] = m_copia.acumulados[15];
    if (DatosGenerales.PAIS == QLatin1String("P"))
        for (int i = 16; i <= 30; ++i)
            numeros[i] = m_copia.acumulados[std::size_t(i)];
    if (m_copia.valorizada) {
        double neto = m_copia.gravado + m_copia.noGravado;
        if (m_d.cabecera.monedaOrigen != QLatin1String("L"))
            neto *= m_d.cabecera.cotizacion;
        neto = RutinasGenerales::RedondeoDecimales(neto, DatosGenerales.DecimalImporte);
        m_d.confirmacion.transporteML = std::max(m_d.confirmacion.transporteML, neto);
    }
}

void CorridaFactura::CamposPie(QStringList &textos, QList<double> &numeros)
{
    LlenoPie(m_contexto, m_copia, textos, numeros);
}

void CorridaFactura::Reimpresion()
{
    m_pidioRemito = false;
    m_copiasFactura = 0;
    m_contexto.reimpresiones = ++m_d.confirmacion.reimpresiones;
}

// The delivery note's number, asked at its first invoice copy of each pass; the counter's keeps
// the number it was given for every pass.
bool CorridaFactura::numeroRemito()
{
    m_pidioRemito = true;
    if (!m_servicios.pidoNumero || (mostrador() && !m_contexto.numeroRemito.trimmed().isEmpty()))
        return true;
    const Cabecera &c = m_d.cabecera;
    PedidoNumero pedido;
    pedido.codigo = c.codigo;
    pedido.tipo = QStringLiteral("RE");
    pedido.letra = m_contexto.letraRemito;
    pedido.sucursal = c.sucursal;
    pedido.grupoFacturas = QStringLiteral("N");
    pedido.casilla = m_d.comprobante.codigo.numerador;
    for (;;) {
        const NumeroTomado n = m_servicios.pidoNumero(pedido);
        if (!n.numero.trimmed().isEmpty()) {
            m_contexto.numeroRemito = numeroDeRespuesta(n);
            return true;
        }
        if (!reintento(QStringLiteral("No se ingresó el número del remito: sin él no se imprime "
                                      "el comprobante."),
                       true))
            return false;
    }
}

// The batch run asks the delivery note's number here on every pre-printed company, having no
// dialog of its own before printing.
bool CorridaFactura::AntesDeFila(const FilaCopia &fila)
{
    if (fila.Valorizada() && DatosGenerales.VariosPre != QLatin1String("S") &&
        (batch() || DatosGenerales.FactNum == QLatin1String("N")) && m_pedido.imprimeRemito &&
        !m_pidioRemito)
        return numeroRemito();
    return true;
}

void CorridaFactura::PreparoSalida(const FilaCopia &fila, RegistroListado &r)
{
    const QString &tipo = m_d.comprobante.codigo.tipoImpresion;
    const QString &numero = m_d.confirmacion.numeroComprobante;
    const Cabecera &c = m_d.cabecera;
    const bool comprobante = fila.Valorizada() && !EsUno(tipo, {"RE", "RP", "DR"});
    // The counter names the PDF of its invoice copies only.
    const bool remito =
        !mostrador() &&
        (tipo == QLatin1String("RE") ||
         (tipo == QLatin1String("RP") && DatosGenerales.FacSoloPedidos != QLatin1String("S")));
    if (!(comprobante || remito) || numero.trimmed().isEmpty())
        return;
    r.DatosMail[0] = fila.nombre;
    r.DatosMail[1] = RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS);
    r.DatosMail[2] = c.fechaEmision.toString(QStringLiteral("dd/MM/yy"));
    r.DatosMail[3] = c.cliente;
    r.DatosMail[4] = m_d.cliente.razonSocial;
    r.MailDestinatarios = m_d.cliente.email;
    QString nombre =
        QStringLiteral("%1%2-%3").arg(comprobante ? "CC" : "RE", m_d.cliente.cuenta, numero);
    if (comprobante)
        nombre += QLatin1Char('-') + c.codigo;
    // Customer and number come as typed: the name keeps to the configured folder.
    r.PDFArchivo = RutinasGenerales::NombreArchivoSeguro(nombre.trimmed());
}

int CorridaFactura::VecesPorCopia(const FilaCopia &fila) const
{
    return m_contexto.cliente
        .Propiedad(fila.Valorizada() ? QStringLiteral("COPIASFACT") : QStringLiteral("COPIASREM"))
        .toInt();
}

QString CorridaFactura::AvisoFormulario(const FilaCopia &fila) const
{
    return QLatin1Char('\'') + letraDe(fila) + QLatin1Char('\'');
}

bool CorridaFactura::numeroImpreso(int hojas)
{
    const Comprobante &k = m_d.comprobante;
    const Cabecera &c = m_d.cabecera;
    // Every company the program does not number ("S") is numbered here, as the confirmation
    // left it to the run: one whose switch was never written too, or its printed voucher would
    // have no number and could not be stored. A batch invoice took its number before printing
    // unless the user confirms each one printed.
    const bool pide = batch() ? k.confirmaNumeroImpreso
                              : DatosGenerales.FactNum != QLatin1String("S") &&
                                    k.codigo.tipoImpresion != QLatin1String("TQ");
    if (!m_servicios.pidoNumero || DatosGenerales.VariosPre == QLatin1String("S") || !pide)
        return true;
    PedidoNumero pedido;
    pedido.codigo = c.codigo;
    pedido.tipo = k.codigo.tipoImpresion;
    pedido.letra = m_d.cliente.letra;
    pedido.sucursal = c.sucursal;
    pedido.grupoFacturas = k.codigo.grupoFacturas;
    pedido.casilla = k.codigo.numerador;
    pedido.hojas = k.codigo.tipoImpresion != QLatin1String("RE") && hojas != 1 ? hojas : 0;
    for (;;) {
        const NumeroTomado n = m_servicios.pidoNumero(pedido);
        const QString numero = numeroDeRespuesta(n);
        if (n.numero.trimmed().isEmpty()) {
            if (reintento(QStringLiteral("No se ingresó el número impreso en el formulario: sin "
                                         "él el comprobante no se registra."),
                          true))
                continue;
            return false;
        }
        if (RutinasDorsel::ControloNumeroDuplicado(
                QStringLiteral("C"), m_d.cliente.cuenta, numero, c.codigo,
                c.aplicacionS + c.aplicacion, k.codigoAplicado, c.cliente, c.fechaEmision,
                m_d.cliente.letra, k.codigo.tipo, true, DatosGenerales.PAIS))
            continue;
        if (RutinasDorsel::ControloNumeroRealDuplicado(
                m_d.cliente.cuenta, numero, k.codigo.tipoImpresion, m_d.cliente.letra, true))
            continue;
        m_d.confirmacion.numeroComprobante = numero;
        m_d.confirmacion.numeroHasta = n.hasta.trimmed();
        RutinasDorsel::ActualizoControl(m_contexto.numeroControl, numero,
                                        m_d.confirmacion.numeroHasta);
        return true;
    }
}

ResultadoCorrida CorridaFactura::Corro()
{
    using CorridaComprobante::Final;
    const bool imprime = inicio();
    int hojas = 1;
    m_resultado.numeroRemito = m_contexto.numeroRemito;
    if (imprime) {
        avisoSeries();
        for (;;) {
            registroControl();
            m_pidioRemito = false;
            m_copiasFactura = 0;
            const CorridaComprobante::Resultado papel = CorridaComprobante::ImprimoEnPapel(*this);
            hojas = papel.hojas;
            m_resultado.numeroRemito = m_contexto.numeroRemito;
            if (papel.final == Final::Correcta)
                break;
            // Not issued: when nothing went to paper the control row goes, so that none is left
            // for a voucher that was not printed; the next pass or run registers it again.
            // Forms already printed keep theirs, the only trace of them.
            if (!papel.enPapel && RutinasDorsel::BorroControl(m_resultado.numeroControl)) {
                m_resultado.numeroControl.clear();
                m_contexto.numeroControl.clear();
            }
            // A number not given was offered again where it was asked; copies that print
            // nothing have said so, and printing again would print nothing again.
            if (papel.final == Final::Detenida || papel.final == Final::SinTexto ||
                !reintento(QStringLiteral("La impresión no se completó: la salida de una copia "
                                          "no se pudo abrir o se interrumpió."),
                           false)) {
                m_resultado.abortada = true;
                return m_resultado;
            }
        }
    }
    if (!numeroImpreso(hojas)) {
        m_resultado.abortada = true;
        return m_resultado;
    }
    if (imprime && !mostrador() && !m_pedido.correoTrasRegistro)
        CorridaComprobante::EnvioPorMail(*this, m_d.cliente.email);
    return m_resultado;
}

void CorridaFactura::Mail()
{
    m_enMail = true;
    if (inicio())
        CorridaComprobante::EnvioPorMail(*this, m_d.cliente.email);
}

} // namespace

QString SinCopias(const DatosPosteo &datos)
{
    if (!imprimible(datos))
        return {};
    return CorridaComprobante::AvisoSinCopias(copiasDe(datos), datos.cabecera.codigo);
}

ResultadoCorrida ImprimoComprobante(DatosPosteo &datos, const PedidoImpresion &pedido,
                                    const ServiciosImpresion &servicios)
{
    return CorridaFactura(datos, pedido, servicios).Corro();
}

bool PreguntoImpresionResumida(const QString &titulo)
{
    return Dialogos::MsgBox(QStringLiteral("Desea imprimir los comprobantes en forma resumida."),
                            Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

void EnvioCopiasMail(DatosPosteo &datos, const PedidoImpresion &pedido)
{
    CorridaFactura(datos, pedido, {}).Mail();
}

ResultadoImpresion ImprimoParaConfirmacion(DatosPosteo &d, const ServiciosImpresion &servicios)
{
    PedidoImpresion pedido;
    pedido.imprimeRemito = d.confirmacion.imprimeRemito == QLatin1String("S");
    pedido.numeroRemito = d.comprobante.numeroRemito;
    pedido.orden = OrdenoItems(d.lineas, DatosGenerales.Orden);
    pedido.motivoElectronico = d.confirmacion.motivoCae;
    pedido.comentarioExportacion = d.confirmacion.comentarioExportacion;
    pedido.tipoFacturacion = d.cabecera.tipoFacturacion;
    const ResultadoCorrida corrida = ImprimoComprobante(d, pedido, servicios);
    if (!corrida.numeroRemito.isEmpty())
        d.comprobante.numeroRemito = corrida.numeroRemito;
    return ResultadoImpresion{!corrida.abortada, d.confirmacion.numeroComprobante,
                              d.confirmacion.numeroHasta, corrida.numeroControl};
}

} // namespace SesionFacturacion
