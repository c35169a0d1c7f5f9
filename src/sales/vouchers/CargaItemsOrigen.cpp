#include "CargaItemsOrigen.h"

#include "ApoyoRutinas.h"
#include "ClsArticulo.h"
#include "ClsItitems.h"
#include "ClsPditems.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselPrecios.h"
#include "RutinasDorselSeries.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "SesionFacturacion.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

namespace SesionFacturacion {

namespace {

constexpr int kLargoSerieCarga = 15;

bool esUno(const QString &valor, std::initializer_list<const char *> valores)
{
    for (const char *v : valores)
        if (valor == QLatin1String(v))
            return true;
    return false;
}

bool instalacionEs(std::initializer_list<const char *> codigos)
{
    return esUno(DatosGenerales.NMOD, codigos);
}

double precioRedondeado(double precio, const DatosCarga &datos)
{
    return RutinasGenerales::RedondeoDecimales(precio, datos.decimalesPrecio);
}

// The day number a date is kept by in the grid's extra texts; 0 for none.
qint32 numeroDeDia(const QDate &fecha)
{
    return fecha.isValid() ? qint32(Dialecto::NumeroSerial(fecha.startOfDay())) : 0;
}

QDate fechaDeNumero(qint32 dia)
{
    return dia == 0 ? QDate() : Dialecto::DesdeNumeroSerial(dia).date();
}

// The currency and the tax inclusion of a price list into the current item.
void leoLista(ItemActual &item)
{
    QString nombre, funcion;
    RutinasSarvel::LeoListaPrecios(item.Lista, nombre, item.MonedaLista, item.ListaConImpuestos,
                                   false, funcion);
}

QString numeroDeFila(int fila)
{
    return QString::number(fila + 1).rightJustified(3, QLatin1Char('0'));
}

} // namespace

std::optional<Pendiente> PendientePorTalle(const ClsPditems &item, const QString &tipoComprobante,
                                           const QString &tipoPedido, bool aFacturar,
                                           bool contraPedidos)
{
    using Columna = double (ClsPditems::*)(int) const;
    const auto suma = [&item](Columna columna) {
        double s = 0;
        for (int n = 0; n < kTallesItem; ++n)
            s = ApoyoRutinas::Cantidad(s + (item.*columna)(n));
        return s;
    };
    const bool cumplido = item.CUMPLIDO() == QLatin1String("S");
    // Each size as the kind takes it: one column, or one less another, never below 0 where the
    // kind says so.
    Columna primera = &ClsPditems::CANTFRET;
    Columna menos = nullptr;
    bool alMenosCero = false;
    if (esUno(tipoComprobante, {"FC", "TQ", "FO"})) {
        if (cumplido)
            return std::nullopt;
        alMenosCero = true;
        if (tipoPedido != QLatin1String("R") && aFacturar) {
            if (suma(&ClsPditems::CANTFRET) == 0)
                return std::nullopt;
        } else {
            primera = &ClsPditems::CANTPEDT;
            menos = &ClsPditems::CANTFACT;
        }
    } else if (tipoComprobante == QLatin1String("RP")) {
        if (cumplido)
            return std::nullopt;
        alMenosCero = true;
        if (aFacturar) {
            primera = contraPedidos ? &ClsPditems::CANTARET : &ClsPditems::CANTFRET;
            if (suma(primera) == 0)
                return std::nullopt;
        } else {
            primera = &ClsPditems::CANTPEDT;
            menos = contraPedidos ? &ClsPditems::CANTREMT : &ClsPditems::CANTFACT;
        }
    } else if (tipoComprobante == QLatin1String("NC")) {
        primera = &ClsPditems::CANTFACT;
    } else if (tipoComprobante == QLatin1String("DR")) {
        if (contraPedidos) {
            primera = &ClsPditems::CANTREMT;
        } else {
            primera = &ClsPditems::CANTPEDT;
            menos = &ClsPditems::CANTFACT;
        }
    }
    Pendiente p;
    for (int n = 0; n < kTallesItem; ++n) {
        double v = (item.*primera)(n) - (menos == nullptr ? 0 : (item.*menos)(n));
        if (alMenosCero && v < 0)
            v = 0;
        p.talles[std::size_t(n)] = ApoyoRutinas::Cantidad(v);
        p.total = ApoyoRutinas::Cantidad(p.total + p.talles[std::size_t(n)]);
    }
    if (p.total <= 0)
        return std::nullopt;
    return p;
}

void TomoItemDelDialogo(const RegistroItem &r, int fila, const DatosCarga &datos,
                        LineasComprobante &lineas, ImpuestosComprobante &impuestos,
                        ItemActual &item, ClsArticulo &articulo)
{
    ArregloLineas &m = lineas.MatrizItems;
    ArregloLineas &d = lineas.DatosItems;
    FilaItem &valores = lineas.FilasItems[std::size_t(fila)];
    m(fila, kItemNumero) = numeroDeFila(fila);
    m(fila, kItemArticulo) = r.Articulo.trimmed();
    m(fila, kItemDescripcion) = r.Descripcion.trimmed();
    m(fila, kItemPresentacion) = r.Presentacion;
    m(fila, kItemDeposito) = r.Deposito.trimmed();
    m(fila, kItemDescuento) = RutinasGenerales::TextoNumero(r.Descuento);
    m(fila, kItemCantidad) = RutinasGenerales::TextoNumero(r.Cantidad);
    m(fila, kItemPrecio) = RutinasGenerales::TextoNumero(r.Precio);
    m(fila, kItemImporte) = RutinasGenerales::TextoNumero(ImporteFila(
        r.Precio, r.Cantidad, datos.tasaBonificacion, r.Descuento, datos.decimalesImporte));
    std::copy(r.CantidadTalle.begin(), r.CantidadTalle.end(), valores.Talles.begin());

    item.Presentacion = r.Presentacion;
    item.Deposito = r.Deposito.trimmed();
    item.Lista = r.Lista.trimmed();
    item.DescuentoItem = r.Descuento;
    item.TasaDescuento = double(r.Descuento) / 100;
    item.Bultos = r.Bultos;
    item.Unidades = r.Cantidad;
    item.Precio = r.Precio;
    item.PrecioOriginal = r.Precio;
    item.Despacho = r.Despacho;
    item.Partida = r.Partida;
    item.Cumplido = r.Cumplido;
    item.ItemPed = r.ItemPedido.trimmed();
    item.CantidadExtra = 0;
    item.TextoItem1 = valores.TextoItem1;
    leoLista(item);
    articulo.Leer(r.Articulo.trimmed());
    LeeImpArt(articulo.IMPUESTOS(), datos.provinciaPais, impuestos);
    item.Tasa = qint16(impuestos.tasas[kSlotArticulo][0]);
    d(fila, kDatoEquivalencia) = articulo.EQUIVALENC().trimmed();
    d(fila, kDatoModificaDescripcion) = articulo.MODIFDESCR().trimmed();

    if (instalacionEs({"RABZ", "ZOBE", "POGS"}))
        item.CantidadExtra = r.CantidadBonificada;
    if (instalacionEs({"TEZV", "ZEBS", "FUGG"})) {
        // The bonus joins the line while its amount stays the same.
        item.CantidadExtra = r.CantidadBonificada;
        const double conBonificacion = ApoyoRutinas::Cantidad(item.Unidades + item.CantidadExtra);
        if (conBonificacion != 0)
            item.Precio = precioRedondeado(item.Unidades * item.Precio / conBonificacion, datos);
        item.Unidades = conBonificacion;
        item.Bultos = ApoyoRutinas::Cantidad(item.Bultos + item.CantidadExtra);
    }
    if (instalacionEs({"VEXI"}))
        item.TextoItem1 = r.FechaItem.trimmed();
    if (instalacionEs({"QOTU", "BUDU", "BROX", "RAGZ", "HOLV", "ZAPU"}))
        item.TextoItem1 = r.TextoAdicional.trimmed();
    if (instalacionEs({"SARP"})) {
        d(fila, kDatoNumeroGuia) = r.NumeroGuia.trimmed();
        d(fila, kDatoFechaGuia) = QString::number(r.FechaGuia);
        d(fila, kDatoOrigenGuia) = r.OrigenGuia.trimmed();
        d(fila, kDatoDestinoGuia) = r.DestinoGuia.trimmed();
    }

    item.Series.clear();
    for (const QString &serie : r.Series)
        if (!serie.trimmed().isEmpty())
            item.Series +=
                serie.left(kLargoSerieCarga).leftJustified(kLargoSerieCarga, QLatin1Char(' '));
}

CargaItemsOrigen::CargaItemsOrigen(LineasComprobante &lineas, ImpuestosComprobante &impuestos,
                                   DatosCarga datos, EntregaCarga entrega)
    : m_lineas(lineas), m_impuestos(impuestos), m_datos(std::move(datos)),
      m_entrega(std::move(entrega))
{
}

bool CargaItemsOrigen::automatico() const
{
    if (En(m_datos.opcionesUsuario, 30) == QLatin1String("S"))
        return false;
    return Dialogos::MsgBox(QStringLiteral("Si desea Aceptar automáticamente los ítems seleccione "
                                           "SI, si desea Aceptar manualmente los ítems seleccione "
                                           "NO."),
                            Dialogos::Icono::Pregunta, m_datos.titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::Si) == Dialogos::Respuesta::Si;
}

std::optional<int> CargaItemsOrigen::filaSiguiente() const
{
    return m_lineas.FilaNueva(m_datos.titulo);
}

void CargaItemsOrigen::tallesDeFila(int fila, const std::array<double, kTallesItem> &talles)
{
    std::array<float, kTallesItem> &destino = m_lineas.FilasItems[std::size_t(fila)].Talles;
    for (std::size_t n = 0; n < talles.size(); ++n)
        destino[n] = float(talles[n]);
}

void CargaItemsOrigen::datosDeInstalacion(int fila, const QString &filler, const QString &npi,
                                          const RegistroBase &origen)
{
    QString &texto = m_lineas.FilasItems[std::size_t(fila)].TextoItem1;
    texto.clear();
    if (instalacionEs({"BUDU"}))
        texto = filler.left(5).trimmed();
    else if (instalacionEs({"RAGZ"}))
        texto = filler.left(10).trimmed();
    else if (instalacionEs({"ZAPU"}))
        texto = npi.trimmed();
    else if (instalacionEs({"SARP"})) {
        ArregloLineas &d = m_lineas.DatosItems;
        d(fila, kDatoNumeroGuia) = origen.Propiedad(QStringLiteral("NUMEROGUIA")).toString();
        d(fila, kDatoFechaGuia) =
            QString::number(numeroDeDia(origen.Propiedad(QStringLiteral("FECHAGUIA")).toDate()));
        d(fila, kDatoOrigenGuia) = origen.Propiedad(QStringLiteral("ORIGENGUIA")).toString();
        d(fila, kDatoDestinoGuia) = origen.Propiedad(QStringLiteral("DESTINOGUIA")).toString();
    }
}

RegistroItem CargaItemsOrigen::registroDeFila(int fila, bool automatico,
                                              const ClsPditems *origen) const
{
    const ArregloLineas &m = m_lineas.MatrizItems;
    const ArregloLineas &d = m_lineas.DatosItems;
    const FilaItem &valores = m_lineas.FilasItems[std::size_t(fila)];
    RegistroItem r = m_datos.registro;
    r.Renglon = qint16(fila);
    r.AceptarAutomatico = automatico ? QStringLiteral("S") : QStringLiteral("N");
    r.Articulo = m(fila, kItemArticulo);
    r.Descripcion = m(fila, kItemDescripcion);
    r.Presentacion = m(fila, kItemPresentacion);
    r.Deposito = m(fila, kItemDeposito);
    // An invoiced delivery note's line leaves from the note's deposit.
    if (r.OrigenItems == QLatin1String("FR"))
        r.CambiaDeposito = QStringLiteral("N");
    r.Descuento = float(RutinasGenerales::ConviertoNumero(m(fila, kItemDescuento)));
    r.Cantidad = RutinasGenerales::ConviertoNumero(m(fila, kItemCantidad));
    r.Precio = RutinasGenerales::ConviertoNumero(m(fila, kItemPrecio));
    r.Bultos = m_item.Bultos;
    r.Lista = m_item.Lista;
    r.ItemPedido = m_item.ItemPed;
    r.Despacho = m_item.Despacho;
    r.Partida = m_item.Partida;
    r.Cumplido = m_item.Cumplido;
    for (std::size_t n = 0; n < r.CantidadTalle.size(); ++n)
        r.CantidadTalle[n] = valores.Talles[n];
    for (std::size_t s = 0; s < r.Series.size(); ++s)
        r.Series[s] = m_item.Series.mid(qsizetype(s) * kLargoSerieCarga, kLargoSerieCarga);
    r.CantidadBonificada = 0;
    r.TextoAdicional = valores.TextoItem1;
    r.FechaItem = valores.TextoItem1;
    r.NumeroGuia = d(fila, kDatoNumeroGuia);
    r.FechaGuia = d(fila, kDatoFechaGuia).toInt();
    r.OrigenGuia = d(fila, kDatoOrigenGuia);
    r.DestinoGuia = d(fila, kDatoDestinoGuia);
    if (origen != nullptr && !m_item.ItemPed.isEmpty()) {
        const bool remitidas = r.OrigenItems == QLatin1String("DR") &&
                               DatosGenerales.FacSoloPedidos == QLatin1String("S");
        r.BultosPedidos = remitidas ? origen->BULTREM() : origen->BULTPED();
        r.CantidadPedida = remitidas ? origen->CANTREM() : origen->CANTPED();
        r.BultosFacturados = origen->BULTFAC();
        r.CantidadFacturada = float(origen->CANTFAC());
        r.BultosRemitidos = origen->BULTREM();
        r.CantidadRemitida = origen->CANTREM();
        for (int n = 0; n < kTallesItem; ++n) {
            r.PedidoTalle[std::size_t(n)] =
                float(remitidas ? origen->CANTREMT(n) : origen->CANTPEDT(n));
            r.FacturadoTalle[std::size_t(n)] = float(origen->CANTFACT(n));
        }
    }
    return r;
}

bool CargaItemsOrigen::entrego(int fila, bool automatico, const ClsPditems *origen)
{
    RegistroItem r = registroDeFila(fila, automatico, origen);
    const RespuestaItem respuesta = m_entrega.dialogo(r);
    if (respuesta != RespuestaItem::Aceptar) {
        m_lineas.BlanqueoFila(fila);
        return respuesta != RespuestaItem::Esc;
    }
    ClsArticulo articulo;
    articulo.setConexionActiva(Gestion());
    TomoItemDelDialogo(r, fila, m_datos, m_lineas, m_impuestos, m_item, articulo);
    // The row counts only once it is in: one the item limit refuses stops the load, since
    // every later row would meet the same limit.
    m_lineas.FilasItems[std::size_t(fila)].Unidades = m_item.Unidades;
    if (!m_lineas.ControloItems(QStringLiteral("M"), m_datos.maximoItems, m_datos.titulo)) {
        m_lineas.BlanqueoFila(fila);
        return false;
    }
    if (m_entrega.sumo && m_entrega.sumo(fila, m_item, articulo) == RespuestaItem::Esc) {
        m_lineas.BlanqueoFila(fila);
        return false;
    }
    m_lineas.GuardoFila(fila, m_item, m_datos.decimalesImporte, m_datos.registro.OrigenItems);
    CargoItemActual(m_lineas.FilasItems[std::size_t(fila)], m_item.Presentacion, m_item.Deposito,
                    m_datos.decimalesImporte, m_item);
    m_lineas.UltimoItem = fila;
    return true;
}

void CargaItemsOrigen::CargoItemsPedido()
{
    const RegistroItem &v = m_datos.registro;
    const bool automatico = this->automatico();
    const bool enDolares = v.Moneda == QLatin1String("E");
    const QString orden = DatosGenerales.NMOD == QLatin1String("MOBO")
                              ? QStringLiteral("ARTICULO.AUXILIAR1, PDITEMS.ARTICULO, PDITEMS.ITEM")
                              : QStringLiteral("PDITEMS.ITEM");
    using RutinasBaseDatos::ValorTexto;
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT PDITEMS.*, ARTICULO.MODIFDESCR AS ARTMODIFDESCR, ARTICULO.DESCRIP "
                       "AS ARTDESCRIP, ARTICULO.EQUIVALENC AS ARTEQUIVALENC, ARTICULO.NROSERIE "
                       "AS ARTNROSERIE, ARTICULO.IMPUESTOS AS ARTIMPUESTOS FROM PDITEMS INNER "
                       "JOIN ARTICULO ON PDITEMS.ARTICULO = ARTICULO.NUMERO WHERE PDITEMS.TIPO = "
                       "? AND PDITEMS.CLIENTE = ? AND PDITEMS.NROPED = ? ORDER BY ") +
            orden,
        {ValorTexto(v.TipoPedido), ValorTexto(v.Cliente.trimmed()),
         ValorTexto(m_datos.numeroPedido)});
    const bool conSeries = v.TipoComprobante == QLatin1String("NC") &&
                           v.DiferenciaPrecio != QLatin1String("S") &&
                           !v.NumeroAplicado.trimmed().isEmpty() &&
                           DatosGenerales.HistorialSerie == QLatin1String("S");
    for (; !rst.Eof(); rst.MoveNext()) {
        ClsPditems origen;
        origen.setConexionActiva(Gestion());
        origen.LeerDeRecordset(rst);
        m_item.ItemPed = origen.ITEM().trimmed();
        const std::optional<Pendiente> pendiente =
            PendientePorTalle(origen, v.TipoComprobante, v.TipoPedido,
                              DatosGenerales.VariosFact == QLatin1String("S"),
                              DatosGenerales.FacSoloPedidos == QLatin1String("S"));
        if (!pendiente)
            continue;
        if (!LeeImpArt(rst.Texto(QStringLiteral("ARTIMPUESTOS")).trimmed(), m_datos.provinciaPais,
                       m_impuestos))
            continue;
        const std::optional<int> nueva = filaSiguiente();
        if (!nueva)
            break;
        const int j = *nueva;
        ArregloLineas &m = m_lineas.MatrizItems;
        const QString modificaDescripcion = rst.Texto(QStringLiteral("ARTMODIFDESCR")).trimmed();
        m(j, kItemNumero) = numeroDeFila(j);
        m(j, kItemArticulo) = origen.ARTICULO().trimmed();
        m(j, kItemDescripcion) =
            (!origen.DESCART().trimmed().isEmpty() && modificaDescripcion == QLatin1String("S")
                 ? origen.DESCART()
                 : rst.Texto(QStringLiteral("ARTDESCRIP")))
                .trimmed();
        m(j, kItemPresentacion) = origen.PRESENTA().trimmed();
        m(j, kItemDeposito) = origen.DEPSALIDA().trimmed();
        m(j, kItemDescuento) = RutinasGenerales::TextoNumero(origen.DESCUENTO());
        m(j, kItemCantidad) = RutinasGenerales::TextoNumero(pendiente->total);
        m_lineas.DatosItems(j, kDatoEquivalencia) =
            rst.Texto(QStringLiteral("ARTEQUIVALENC")).trimmed();
        m_lineas.DatosItems(j, kDatoModificaDescripcion) = modificaDescripcion;

        m_item.Bultos = pendiente->total;
        m_item.Lista = origen.LISTA().trimmed();
        m_item.Despacho = origen.DESPACHO().trimmed();
        m_item.Partida = origen.PARTIDA().trimmed();

        // The order's price in the voucher's currency.
        double precio = origen.PRECIO();
        if (enDolares && m_datos.monedaPedido == QLatin1String("L") && v.Cotizacion != 0)
            precio /= v.Cotizacion;
        else if (!enDolares && m_datos.monedaPedido == QLatin1String("E"))
            precio *= v.Cotizacion;
        precio = precioRedondeado(precio, m_datos);
        leoLista(m_item);
        m_item.Cumplido =
            j > 0 ? m_lineas.FilasItems[std::size_t(j - 1)].Cumplido : QStringLiteral("N");
        if (v.CongelaPrecios != QLatin1String("S")) {
            double descuento = 0;
            RutinasDorsel::BuscoPrecioLista(origen.ARTICULO(), v.Cliente, m_item.Lista, descuento,
                                            precio);
            if (m_item.MonedaLista == QLatin1String("E") && !enDolares)
                precio *= v.Cotizacion;
            else if (m_item.MonedaLista == QLatin1String("L") && enDolares && v.Cotizacion != 0)
                precio /= v.Cotizacion;
            const QString condicion =
                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + v.CondicionVenta);
            const double recargo =
                RutinasGenerales::ConviertoNumeroPunto(condicion.mid(39, 5).trimmed());
            precio = precioRedondeado(precio * (1 + recargo / 100), m_datos);
        }
        // The header's update percentage holds for frozen prices too.
        precio = precioRedondeado(precio * (1 + v.RecargoLista / 100), m_datos);
        m_item.PrecioOriginal = precio;
        m(j, kItemPrecio) = RutinasGenerales::TextoNumero(precio);

        tallesDeFila(j, pendiente->talles);
        double unidades = pendiente->total;
        if (!automatico && En(m_datos.opcionesUsuario, 31) != QLatin1String("N")) {
            // The user types every quantity.
            unidades = 0;
            m(j, kItemCantidad) = QStringLiteral("0");
            m_item.Bultos = 0;
            tallesDeFila(j, {});
        }
        m(j, kItemImporte) = RutinasGenerales::TextoNumero(
            ImporteFila(precio, unidades, m_datos.tasaBonificacion, origen.DESCUENTO(),
                        m_datos.decimalesImporte));

        m_item.Series.clear();
        if (conSeries && rst.Texto(QStringLiteral("ARTNROSERIE")).trimmed() == QLatin1String("S"))
            m_item.Series = RutinasDorsel::LeoNumerosSerieItemPedido(
                fechaDeNumero(v.FechaAplicado), v.CodigoAplicado, v.NumeroAplicado, v.Letra,
                m_item.ItemPed);
        datosDeInstalacion(j, origen.FILLER(), origen.NPI(), origen);
        if (!entrego(j, automatico, &origen))
            break;
    }
}

void CargaItemsOrigen::CargoItemsComprobante()
{
    if (!m_datos.cabezaAplicadaLeida)
        return;
    const RegistroItem &v = m_datos.registro;
    const bool automatico = this->automatico();
    const bool enDolares = v.Moneda == QLatin1String("E");
    using RutinasBaseDatos::ValorTexto;
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT ITITEMS.*, ARTICULO.DESCRIP AS ARTDESCRIP, ARTICULO.EQUIVALENC AS "
                       "ARTEQUIVALENC, ARTICULO.MODIFDESCR AS ARTMODIFDESCR, "
                       "ARTICULO.INTERNOFIJO AS ARTINTERNOFIJO, ARTICULO.INTERNOVALOR AS "
                       "ARTINTERNOVALOR, ARTICULO.NROSERIE AS ARTNROSERIE, ARTICULO.IMPUESTOS AS "
                       "ARTIMPUESTOS FROM ITITEMS INNER JOIN ARTICULO ON ITITEMS.ARTICULO = "
                       "ARTICULO.NUMERO WHERE ITITEMS.FECEMISION = ? AND ITITEMS.CODMOV = ? AND "
                       "ITITEMS.NROCOMP = ? AND ITITEMS.LETRA = ? ORDER BY ITITEMS.ITEM"),
        {fechaDeNumero(v.FechaAplicado), ValorTexto(v.CodigoAplicado), ValorTexto(v.NumeroAplicado),
         ValorTexto(v.Letra)});
    for (; !rst.Eof(); rst.MoveNext()) {
        ClsItitems origen;
        origen.setConexionActiva(Gestion());
        origen.LeerDeRecordset(rst);
        if (!LeeImpArt(rst.Texto(QStringLiteral("ARTIMPUESTOS")).trimmed(), m_datos.provinciaPais,
                       m_impuestos))
            continue;
        const std::optional<int> nueva = filaSiguiente();
        if (!nueva)
            break;
        const int j = *nueva;
        ArregloLineas &m = m_lineas.MatrizItems;
        const QString modificaDescripcion = rst.Texto(QStringLiteral("ARTMODIFDESCR")).trimmed();
        m(j, kItemNumero) = numeroDeFila(j);
        m(j, kItemArticulo) = origen.ARTICULO().trimmed();
        m(j, kItemDescripcion) =
            (!origen.DESCART().trimmed().isEmpty() && modificaDescripcion == QLatin1String("S")
                 ? origen.DESCART()
                 : rst.Texto(QStringLiteral("ARTDESCRIP")))
                .trimmed();
        m(j, kItemPresentacion) = origen.PRESENTA();
        m(j, kItemDeposito) = origen.REGISTRO();
        m(j, kItemDescuento) = RutinasGenerales::TextoNumero(origen.DESCUENTO());
        m(j, kItemCantidad) = RutinasGenerales::TextoNumero(origen.UNIDADES());
        m_lineas.DatosItems(j, kDatoEquivalencia) =
            rst.Texto(QStringLiteral("ARTEQUIVALENC")).trimmed();
        m_lineas.DatosItems(j, kDatoModificaDescripcion) = modificaDescripcion;

        m_item.Bultos = origen.BULTOS();
        m_item.Lista = origen.LISTAPRE().trimmed();
        m_item.Despacho = origen.DESPACHO().trimmed();
        m_item.Partida = origen.PARTIDA().trimmed();
        m_item.ItemPed.clear();
        m_item.Cumplido = QStringLiteral("N");

        // The stored net price, with the taxes again when the list's prices include them.
        double precio = enDolares ? origen.PRECIOME() : origen.PRECIOML();
        leoLista(m_item);
        if (m_item.ListaConImpuestos == QLatin1String("S")) {
            const auto &tasas = m_impuestos.tasas[kSlotArticulo];
            if (rst.Texto(QStringLiteral("ARTINTERNOFIJO")).trimmed() == QLatin1String("S")) {
                double fijo = rst.Fields(QStringLiteral("ARTINTERNOVALOR")).toDouble();
                if (enDolares && v.Cotizacion != 0)
                    fijo /= v.Cotizacion;
                precio = precio * (1 + tasas[kLineaIva]) + precioRedondeado(fijo, m_datos);
            } else {
                precio = precio * (1 + tasas[kLineaIva] + tasas[kLineaInterno]);
            }
        }
        precio = precioRedondeado(precio, m_datos);
        m(j, kItemPrecio) = RutinasGenerales::TextoNumero(precio);
        m(j, kItemImporte) = RutinasGenerales::TextoNumero(
            ImporteFila(precio, origen.UNIDADES(), m_datos.tasaBonificacion, origen.DESCUENTO(),
                        m_datos.decimalesImporte));

        m_item.Series.clear();
        if (DatosGenerales.HistorialSerie == QLatin1String("S") &&
            rst.Texto(QStringLiteral("ARTNROSERIE")).trimmed() == QLatin1String("S"))
            m_item.Series =
                RutinasDorsel::LeoNumerosSerie(origen.FECEMISION(), origen.CODMOV(),
                                               origen.NROCOMP(), origen.LETRA(), origen.ITEM());
        std::array<double, kTallesItem> talles{};
        for (int n = 0; n < kTallesItem; ++n)
            talles[std::size_t(n)] = origen.CANTALLE(n);
        tallesDeFila(j, talles);
        datosDeInstalacion(j, origen.FILLER(), origen.NPI(), origen);
        if (!entrego(j, automatico, nullptr))
            break;
    }
}

} // namespace SesionFacturacion
