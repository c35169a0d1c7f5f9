#include "ImpresionFactura.h"

#include "CamposImpresionFactura.h"
#include "ClsArticulo.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DestinoComprobante.h"
#include "Dialogos.h"
#include "ImpresionWindows.h"
#include "ModificacionesControles.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselFormatos.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QTime>

#include <memory>

namespace SesionFacturacion {

namespace {

using RutinasDorsel::FormatoComprobante;
using RutinasDorsel::LineasImpresion;
using RutinasSarvel::CopiaComprobante;

// A copy row of the voucher's code, as the run takes it.
struct FilaCopia
{
    CopiaComprobante copia;
    QString nombre;
    bool valorizada = false;
    FormatoComprobante formato;
};

class CorridaFactura final
{
public:
    CorridaFactura(DatosPosteo &datos, const PedidoImpresion &pedido,
                   const ServiciosImpresion &servicios)
        : m_d(datos), m_pedido(pedido), m_servicios(servicios)
    {
    }

    ResultadoCorrida Corro();

private:
    bool inicio();
    void material();
    std::vector<FilaCopia> filas(bool mail) const;
    bool salteo(const FilaCopia &fila) const;
    bool pasadaPapel();
    bool imprimoFila(const FilaCopia &fila);
    void numeroRemito();
    void numeroImpreso();
    void pasadaMail();
    // The sheets that the copy's items need with the row's item lines per page, which comes
    // back reduced by the lines kept for the carried totals.
    int hojas(const FilaCopia &fila, int &porHoja, int &reservadas);
    bool imprimoCopia(DestinoComprobante &destino, const FilaCopia &fila, int porHoja,
                      int reservadas, int hojas);

    // The rows that print, in print order, with their articles read.
    struct ItemImpreso
    {
        int fila = 0;
        std::unique_ptr<ClsArticulo> articulo; // a record class is not moved
    };
    std::vector<ItemImpreso> items() const;
    // The item lines of one item that print: none for freight and insurance of an export
    // voucher, none of an article left out of a resumed print.
    QList<int> lineasDelItem(const ItemImpreso &item, const LineasImpresion &lineas,
                             int maximo) const;
    QString letraDe(const FilaCopia &fila) const;

    DatosPosteo &m_d;
    const PedidoImpresion &m_pedido;
    const ServiciosImpresion &m_servicios;
    ContextoImpresion m_contexto;
    ResultadoCorrida m_resultado;
    bool m_resumida = false;
    bool m_pidioRemito = false;
    bool m_enPapel = false; // a line of this run went to paper
    int m_hojasUltimaFila = 1;
};

// The state of the page being printed.
struct PaginaFactura
{
    int lineas = 0;
    bool conNombre = false;
};

QString numeroDeRespuesta(const NumeroTomado &n)
{
    return QString(n.sucursal + n.numero).trimmed();
}

bool CorridaFactura::inicio()
{
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    m_contexto.longitudCodigo = LongitudNiveles;
    m_d.confirmacion.reimpresiones = 0;
    m_d.confirmacion.transporteML = 0;
    m_contexto.datos = &m_d;
    m_contexto.numeroRemito = m_pedido.numeroRemito;
    m_contexto.letraRemito =
        LetraRemito.isEmpty() ? RutinasDorsel::ObtengoLetraRemito() : LetraRemito;
    m_contexto.cliente.setConexionActiva(Gestion());
    m_contexto.cliente.Leer(m_d.cabecera.cliente);
    const Comprobante &k = m_d.comprobante;
    if (k.codigo.formato.trimmed().isEmpty() ||
        (k.comprobanteElectronico && DatosGenerales.UsarWS != QLatin1String("S")))
        return false;

    const Cabecera &c = m_d.cabecera;
    const bool local = c.monedaOrigen != QLatin1String("E");
    const double total = m_d.totales.TotalRecalculado;
    const double otra = m_d.totales.Cajas[12];
    m_contexto.numeroControl = RutinasDorsel::GraboControl(
        c.codigo, k.codigo.nombre, QStringLiteral("Facturacion Mayorista"), c.fechaEmision,
        k.codigo.tipoImpresion, m_d.cliente.letra, m_d.confirmacion.numeroComprobante, c.cliente,
        m_d.cliente.razonSocial, local ? total : otra, local ? otra : total);
    m_resultado.numeroControl = m_contexto.numeroControl;

    // The carrier's second row holds its tax id where others keep a town, and its number.
    QString nombre, direccion, cuit, numero, funcion;
    RutinasSarvel::LeoTransporte(c.transporte, nombre, direccion, cuit, numero, false, funcion);
    m_contexto.nombreTransporte = nombre.trimmed();
    m_contexto.direccionTransporte = direccion.trimmed();
    m_contexto.cuitTransporte = cuit.trimmed();
    m_contexto.numeroTransporte = RutinasGenerales::ConviertoNumeroPunto(numero);

    m_contexto.auxiliaresCliente = QStringList(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), m_contexto.cliente,
                                         m_contexto.auxiliaresCliente);
    ClsVendedor vendedor;
    vendedor.setConexionActiva(Gestion());
    if (!c.vendedor.trimmed().isEmpty() && vendedor.Leer(c.vendedor))
        m_contexto.nombreVendedor = vendedor.APEYNOM().trimmed();
    if (InstalacionEs({"FURN"}))
        m_resumida =
            Dialogos::MsgBox(QStringLiteral("Desea imprimir los comprobantes en forma resumida."),
                             Dialogos::Icono::Pregunta, m_d.titulo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
    m_contexto.hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    m_contexto.motivoElectronico = m_pedido.motivoElectronico;
    m_contexto.comentarioExportacion = m_pedido.comentarioExportacion;
    m_contexto.flete = m_pedido.flete;
    if (InstalacionEs({"DULI"}) && m_pedido.tipoFacturacion == QLatin1String("M"))
        material();
    return true;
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

std::vector<FilaCopia> CorridaFactura::filas(bool mail) const
{
    const Comprobante &k = m_d.comprobante;
    const QString tipo =
        k.comprobanteElectronico ? QStringLiteral("CE") : k.codigo.tipoImpresion.left(2);
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   QStringLiteral("SI141") + tipo + k.codigo.formato.left(1));
    std::vector<FilaCopia> leidas;
    for (; !rst.Eof(); rst.MoveNext()) {
        FilaCopia fila;
        fila.copia = RutinasSarvel::DesarmoCopiaComprobante(
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100), m_d.cliente.letra);
        if ((fila.copia.mail == QLatin1String("S")) != mail)
            continue;
        fila.nombre = RutinasSarvel::ReemplazoNombreComprobante(fila.copia.nombre, k.codigo.tipo);
        if (fila.nombre.isEmpty())
            fila.nombre = k.codigo.nombre.trimmed();
        fila.valorizada = fila.copia.valorizada == QLatin1String("S");
        if (salteo(fila))
            continue;
        RutinasDorsel::LeoFormatoComprobante(fila.copia.formato, fila.formato);
        leidas.push_back(std::move(fila));
    }
    return leidas;
}

// A delivery-note copy goes with an invoice that is not made from a delivery note, not cash
// (but for a delivery note itself) and not electronic.
bool CorridaFactura::salteo(const FilaCopia &fila) const
{
    if (fila.valorizada)
        return false;
    const Comprobante &k = m_d.comprobante;
    return k.origenItems == QLatin1String("FR") ||
           (m_d.condicion.saldoCero == QLatin1String("S") &&
            k.codigo.tipoImpresion != QLatin1String("RE")) ||
           k.comprobanteElectronico;
}

QString CorridaFactura::letraDe(const FilaCopia &fila) const
{
    return fila.valorizada ? m_d.cliente.letra : m_contexto.letraRemito;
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

QList<int> CorridaFactura::lineasDelItem(const ItemImpreso &item, const LineasImpresion &lineas,
                                         int maximo) const
{
    QList<int> numeros;
    if (CargoDeExportacion(m_d, item.fila) != CargoExportacion::Ninguno)
        return numeros;
    if (m_resumida && item.articulo->MODIFDESCR() != QLatin1String("S"))
        return numeros;
    for (int n = 1; n <= maximo; ++n)
        if (!lineas.Lineas[std::size_t(n)].trimmed().isEmpty())
            numeros << n;
    return numeros;
}

int CorridaFactura::hojas(const FilaCopia &fila, int &porHoja, int &reservadas)
{
    porHoja = fila.copia.lineasItems;
    reservadas = 0;
    int hojas = 1;
    if (porHoja == 0)
        return hojas;
    CopiaEnCurso copia;
    copia.valorizada = fila.valorizada;
    copia.claveFormato = fila.copia.formato;
    int cuenta = 0;
    for (const ItemImpreso &item : items()) {
        QStringList textos;
        QList<double> numeros;
        LlenoItem(m_contexto, copia, item.fila, item.fila + 1, *item.articulo, textos, numeros);
        LineasImpresion lineas;
        QString seccion = QStringLiteral("I");
        RutinasDorsel::ArmoLineasImpresion(int(fila.formato.Items.size()), seccion, fila.formato,
                                           lineas, {}, numeros, textos);
        cuenta += int(lineasDelItem(item, lineas, fila.formato.MaximoItems).size());
    }
    RutinasDorsel::CalculoHojasImpresion(cuenta, porHoja, reservadas, hojas);
    return hojas;
}

bool CorridaFactura::imprimoCopia(DestinoComprobante &destino, const FilaCopia &fila, int porHoja,
                                  int reservadas, int hojas)
{
    const FormatoComprobante &formato = fila.formato;
    const QString empresa = DatosGenerales.NombreEmpresa.trimmed();
    CopiaEnCurso copia;
    copia.nombre = fila.nombre;
    copia.valorizada = fila.valorizada;
    copia.leyenda = fila.copia.leyenda;
    copia.claveFormato = fila.copia.formato;
    copia.hoja = 1;
    copia.hojas = hojas;
    PaginaFactura pagina;

    const auto imprimo = [&](const LineasImpresion &lineas, int n) {
        const QString &texto = lineas.Lineas[std::size_t(n)];
        if (!empresa.isEmpty() && texto.contains(empresa))
            pagina.conNombre = true;
        return destino.Linea(texto, lineas.Control[1][std::size_t(n)],
                             lineas.Control[2][std::size_t(n)]);
    };
    const auto blancos = [&](int cuantos) {
        for (int i = 0; i < cuantos; ++i)
            if (!destino.Linea(QString()))
                return false;
        return true;
    };
    const auto cabecera = [&]() {
        pagina = {};
        QStringList textos;
        QList<double> numeros;
        LlenoCabecera(m_contexto, copia, textos, numeros);
        ++copia.hoja;
        destino.Fondo(formato);
        LineasImpresion lineas;
        QString seccion = QStringLiteral("C");
        RutinasDorsel::ArmoLineasImpresion(int(formato.Cabeza.size()), seccion, formato, lineas,
                                           numeros, numeros, textos);
        for (int n = 1; n <= formato.MaximoCabeza; ++n)
            if (!imprimo(lineas, n))
                return false;
        return blancos(fila.copia.lineasCabecera);
    };
    // The foot's lines, the final line and the foot gap; `continua` for the foot of a page
    // that goes on, with no values.
    const auto pie = [&](const LineasImpresion &lineas, bool continua) {
        for (int n = 1; n <= formato.MaximoPie; ++n)
            if (!imprimo(lineas, n))
                return false;
        if (continua)
            pagina.conNombre = true;
        if (!destino.Linea(pagina.conNombre ? QString() : empresa))
            return false;
        return blancos(fila.copia.lineasPie - 1);
    };
    const auto transporte = [&]() {
        QStringList textos(kTextosImpresion + 1);
        textos[2] = textos[39] = QStringLiteral("Transporte");
        QList<double> numeros(kNumerosItemImpresion + 1, 0.0);
        numeros[10] = copia.acumulados[10];
        numeros[15] = copia.acumulados[15];
        if (DatosGenerales.PAIS == QLatin1String("P"))
            for (int i = 16; i <= 30; ++i)
                numeros[i] = copia.acumulados[std::size_t(i)];
        LineasImpresion arrastre;
        QString seccion = QStringLiteral("I");
        RutinasDorsel::ArmoLineasImpresion(int(formato.Items.size()), seccion, formato, arrastre,
                                           {}, numeros, textos);
        if (!imprimo(arrastre, 1))
            return false;
        ++pagina.lineas;
        if (copia.valorizada) {
            double neto = copia.gravado + copia.noGravado;
            if (m_d.cabecera.monedaOrigen != QLatin1String("L"))
                neto *= m_d.cabecera.cotizacion;
            neto = RutinasGenerales::RedondeoDecimales(neto, DatosGenerales.DecimalImporte);
            m_d.confirmacion.transporteML = std::max(m_d.confirmacion.transporteML, neto);
        }
        LineasImpresion continuacion;
        QString seccionPie = QStringLiteral("T");
        RutinasDorsel::ArmoLineasImpresion(int(formato.Pie.size()), seccionPie, formato,
                                           continuacion, {}, {}, {});
        if (!pie(continuacion, true) || !cabecera() || !imprimo(arrastre, 1))
            return false;
        ++pagina.lineas;
        return true;
    };

    if (!cabecera())
        return false;
    copia.EmpiezoItems();
    for (const ItemImpreso &item : items()) {
        QStringList textos;
        QList<double> numeros;
        LlenoItem(m_contexto, copia, item.fila, item.fila + 1, *item.articulo, textos, numeros);
        LineasImpresion lineas;
        QString seccion = QStringLiteral("I");
        RutinasDorsel::ArmoLineasImpresion(int(formato.Items.size()), seccion, formato, lineas, {},
                                           numeros, textos);
        for (int n : lineasDelItem(item, lineas, formato.MaximoItems)) {
            if (porHoja != 0 && pagina.lineas > porHoja && !transporte())
                return false;
            if (!imprimo(lineas, n))
                return false;
            ++pagina.lineas;
        }
        AcumuloItem(m_contexto, copia, item.fila, numeros);
    }
    QStringList textos;
    QList<double> numeros;
    LlenoPie(m_contexto, copia, textos, numeros);
    LineasImpresion lineas;
    QString seccion = QStringLiteral("P");
    RutinasDorsel::ArmoLineasImpresion(int(formato.Pie.size()), seccion, formato, lineas, numeros,
                                       {}, textos);
    return blancos(porHoja + reservadas - pagina.lineas) && pie(lineas, false);
}

void CorridaFactura::numeroRemito()
{
    if (!m_servicios.pidoNumero)
        return;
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
            break;
        }
    }
    m_pidioRemito = true;
}

bool CorridaFactura::imprimoFila(const FilaCopia &fila)
{
    const Comprobante &k = m_d.comprobante;
    const Cabecera &c = m_d.cabecera;
    const int copiasCliente =
        m_contexto.cliente
            .Propiedad(fila.valorizada ? QStringLiteral("COPIASFACT") : QStringLiteral("COPIASREM"))
            .toInt();
    if (fila.valorizada && DatosGenerales.VariosPre != QLatin1String("S") &&
        DatosGenerales.FactNum == QLatin1String("N") && m_pedido.imprimeRemito && !m_pidioRemito)
        numeroRemito();
    int porHoja = 0, reservadas = 0;
    const int hojasFila = hojas(fila, porHoja, reservadas);
    m_hojasUltimaFila = hojasFila;

    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = fila.copia.impresora.trimmed();
    RutinasImpresion::AbroListado(r);
    if (r.Cancelado)
        return false;
    const QString &tipo = k.codigo.tipoImpresion;
    const QString &numero = m_d.confirmacion.numeroComprobante;
    const bool comprobante = fila.valorizada && !EsUno(tipo, {"RE", "RP", "DR"});
    const bool remito =
        tipo == QLatin1String("RE") ||
        (tipo == QLatin1String("RP") && DatosGenerales.FacSoloPedidos != QLatin1String("S"));
    if ((comprobante || remito) && !numero.trimmed().isEmpty()) {
        r.DatosMail[0] = fila.nombre;
        r.DatosMail[1] = RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS);
        r.DatosMail[2] = c.fechaEmision.toString(QStringLiteral("dd/MM/yy"));
        r.DatosMail[3] = c.cliente;
        r.DatosMail[4] = m_d.cliente.razonSocial;
        r.MailDestinatarios = m_d.cliente.email;
        r.PDFArchivo =
            QStringLiteral("%1%2-%3").arg(comprobante ? "CC" : "RE", m_d.cliente.cuenta, numero);
        if (comprobante)
            r.PDFArchivo += QLatin1Char('-') + c.codigo;
    }
    DestinoComprobante destino(r);
    bool impresa = true;
    for (int cc = 0; impresa && cc < copiasCliente; ++cc)
        for (int n = 0; impresa && n < fila.copia.copias; ++n) {
            const Sistema::RelojDeArena reloj;
            RutinasDorsel::AvisoColocarFormulario(
                fila.copia.continuo, fila.nombre,
                QLatin1Char('\'') + letraDe(fila) + QLatin1Char('\''), m_d.titulo, r);
            impresa = imprimoCopia(destino, fila, porHoja, reservadas, hojasFila);
        }
    m_enPapel = m_enPapel || destino.Escribio();
    // The output is closed even after a failure, so that the port or document is not left open.
    RutinasImpresion::PreparoImpresoraWindows(r, false);
    return impresa;
}

bool CorridaFactura::pasadaPapel()
{
    m_pidioRemito = false;
    for (const FilaCopia &fila : filas(false))
        if (!imprimoFila(fila))
            return false;
    return true;
}

void CorridaFactura::numeroImpreso()
{
    const Comprobante &k = m_d.comprobante;
    const Cabecera &c = m_d.cabecera;
    // Every company the program does not number ("S") is numbered here, as the confirmation
    // left it to the run: one whose switch was never written too, or its printed voucher would
    // have no number and could not be stored.
    if (!m_servicios.pidoNumero || DatosGenerales.VariosPre == QLatin1String("S") ||
        DatosGenerales.FactNum == QLatin1String("S") ||
        k.codigo.tipoImpresion == QLatin1String("TQ"))
        return;
    PedidoNumero pedido;
    pedido.codigo = c.codigo;
    pedido.tipo = k.codigo.tipoImpresion;
    pedido.letra = m_d.cliente.letra;
    pedido.sucursal = c.sucursal;
    pedido.grupoFacturas = k.codigo.grupoFacturas;
    pedido.casilla = k.codigo.numerador;
    pedido.hojas = k.codigo.tipoImpresion != QLatin1String("RE") && m_hojasUltimaFila != 1
                       ? m_hojasUltimaFila
                       : 0;
    for (;;) {
        const NumeroTomado n = m_servicios.pidoNumero(pedido);
        const QString numero = numeroDeRespuesta(n);
        if (n.numero.trimmed().isEmpty())
            continue;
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
        return;
    }
}

void CorridaFactura::pasadaMail()
{
    const QString destinatario = m_d.cliente.email.trimmed();
    if (destinatario.isEmpty())
        return;
    for (const FilaCopia &fila : filas(true)) {
        int porHoja = 0, reservadas = 0;
        const int hojasFila = hojas(fila, porHoja, reservadas);
        for (int n = 0; n < fila.copia.copias; ++n) {
            const Sistema::RelojDeArena reloj;
            QStringList lineas;
            DestinoComprobante destino(lineas);
            imprimoCopia(destino, fila, porHoja, reservadas, hojasFila);
            RutinasDorsel::EnvioComprobanteMail(destinatario, fila.nombre, lineas);
        }
    }
}

ResultadoCorrida CorridaFactura::Corro()
{
    const bool imprime = inicio();
    if (imprime)
        for (;;) {
            if (!pasadaPapel()) {
                // Not issued: when nothing went to paper the control row goes, so that none is
                // left for a voucher that was not printed; the next run registers it again.
                // Forms already printed keep theirs, the only trace of them.
                if (!m_enPapel && RutinasDorsel::BorroControl(m_resultado.numeroControl))
                    m_resultado.numeroControl.clear();
                m_resultado.abortada = true;
                m_resultado.numeroRemito = m_contexto.numeroRemito;
                return m_resultado;
            }
            if (RutinasDorsel::PreguntoImpresionCorrecta(m_d.titulo))
                break;
            m_contexto.reimpresiones = ++m_d.confirmacion.reimpresiones;
        }
    numeroImpreso();
    if (imprime)
        pasadaMail();
    m_resultado.numeroRemito = m_contexto.numeroRemito;
    return m_resultado;
}

} // namespace

ResultadoCorrida ImprimoComprobante(DatosPosteo &datos, const PedidoImpresion &pedido,
                                    const ServiciosImpresion &servicios)
{
    return CorridaFactura(datos, pedido, servicios).Corro();
}

} // namespace SesionFacturacion
