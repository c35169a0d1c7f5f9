#include "ProcesoBatch.h"

#include "ApoyoRutinas.h"
#include "CabeceraFacturacion.h"
#include "CargaItemsOrigen.h"
#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsPdcabeza.h"
#include "ClsPditems.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "CorridaExclusiva.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "ImpresionFactura.h"
#include "NumeracionGuardada.h"
#include "NumerosYParametros.h"
#include "RangoCodigos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselPrecios.h"
#include "RutinasDorselStock.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace FacturacionBatch {

using namespace SesionFacturacion;
using RutinasGenerales::RedondeoDecimales;

namespace {

// The items one invoice holds; installation HOLV's invoices also make a delivery note of their
// marked lines, whose items are numbered in three digits, so theirs hold at most 999.
constexpr int kItemsBatch = 3999;
constexpr int kItemsConRemito = 999;
static_assert(kItemsBatch <= kFilasItemsMaximas);

// One batch run at a time on a company ("TMFB" in its bytes): two over the same documents would
// each number and print invoices of the same items, of which only one could post.
const QString kBatchOcupado =
    QStringLiteral("Otro puesto está ejecutando la facturación en batch. Intente nuevamente "
                   "cuando termine.");
const CorridaExclusiva::Clase kBatch{0x544D4642, "-batch.lck", kBatchOcupado};

bool esInstalacion(const char *codigo)
{
    return DatosGenerales.NMOD == QLatin1String(codigo);
}

double bultos(double valor)
{
    return RedondeoDecimales(valor, DatosGenerales.DecimalBultos);
}

double cantidad(double valor)
{
    return RedondeoDecimales(valor, DatosGenerales.DecimalCantidades);
}

// A number range's bound as the documents keep theirs: right-aligned in 12 with zeros.
QString numeroDoce(const QString &numero)
{
    return numero.trimmed().rightJustified(12, QLatin1Char('0'));
}

// The entry of the multiple selection that names the document.
QString entradaSeleccion(const QString &cliente, const QString &numero)
{
    return cliente.trimmed().leftJustified(7, QLatin1Char(' '), true) + QLatin1Char('$') +
           numero.trimmed().leftJustified(12, QLatin1Char(' '), true) + QLatin1Char('#');
}

// Whether the letter of the customer's condition passes the window's letter filter.
bool letraAdmitida(const QString &filtro, const QString &letra)
{
    if (filtro == QLatin1String("A"))
        return letra == QLatin1String("A") || letra == QLatin1String("C");
    if (filtro == QLatin1String("B") || filtro == QLatin1String("E"))
        return letra == filtro;
    return true;
}

// How a check's message was answered.
enum class Respuesta { Sigue, Detiene };

} // namespace

ClaveOrden ColumnaDeOrden(const QString &orden)
{
    static const std::pair<const char *, const char *> columnas[] = {
        {"R", "CLIENTES.RAZONSOC"},  {"D", "CLIENTES.DIRECCION"}, {"L", "CLIENTES.LOCALIDAD"},
        {"P", "CLIENTES.PROVINCIA"}, {"A", "CLIENTES.AGRUPA"},    {"V", "CLIENTES.VENDEDOR"},
        {"B", "CLIENTES.COBRADOR"},  {"3", "CLIENTES.AUXILIAR3"}};
    for (const auto &[codigo, columna] : columnas)
        if (orden == QLatin1String(codigo))
            return {QLatin1String(columna), true};
    if (orden == QLatin1String("N"))
        return {QStringLiteral("PDCABEZA.VENDEDOR"), false};
    return {};
}

Sentencia SentenciaSeleccion(const Opciones &o, bool electronica)
{
    const ClaveOrden clave = ColumnaDeOrden(o.orden);
    Sentencia s;
    QString desde = QStringLiteral(" FROM PDCABEZA,PDITEMS,TABLAS");
    if (electronica)
        desde += QStringLiteral(",EMAILSCLTE");
    if (clave.clientes)
        desde += QStringLiteral(",CLIENTES");
    QString donde = QStringLiteral(" WHERE PDCABEZA.TIPO = ?");
    s.valores << o.tipo;
    const auto rango = [&](const char *columna, const QString &inferior, const QString &superior) {
        if (!inferior.isEmpty()) {
            donde += QStringLiteral(" AND ") + QLatin1String(columna) + QStringLiteral(" >= ?");
            s.valores << inferior;
        }
        if (!superior.isEmpty()) {
            donde += QStringLiteral(" AND ") + QLatin1String(columna) + QStringLiteral(" <= ?");
            s.valores << superior;
        }
    };
    // A "to" customer takes every code it begins; an empty one sets no bound.
    const QString clienteHasta = RangoCodigos::Hasta(QStringLiteral("C"), o.clienteHasta);
    rango("PDCABEZA.CLIENTE", o.clienteDesde.trimmed(),
          clienteHasta == QString(clienteHasta.size(), QLatin1Char('z')) ? QString()
                                                                         : clienteHasta);
    rango("PDCABEZA.NROPED", numeroDoce(o.numeroDesde),
          o.numeroHasta.trimmed().isEmpty() ? QString() : numeroDoce(o.numeroHasta));
    const int db = DatosGenerales.DecimalBultos;
    donde += QStringLiteral(" AND PDCABEZA.TIPO = PDITEMS.TIPO AND PDCABEZA.CLIENTE = "
                            "PDITEMS.CLIENTE AND PDCABEZA.NROPED = PDITEMS.NROPED"
                            " AND ROUND(PDITEMS.BULTPED - PDITEMS.BULTFAC,%1) > 0"
                            " AND PDITEMS.CUMPLIDO = 'N'"
                            " AND (PDITEMS.USRANULACION IS NULL OR PDITEMS.USRANULACION = '')")
                 .arg(db);
    if (o.tipo == QLatin1String("P") && DatosGenerales.VariosFact == QLatin1String("S"))
        donde += QStringLiteral(" AND ROUND(PDITEMS.BULTFRE,%1) > 0").arg(db);
    donde += QStringLiteral(" AND TABLAS.CLAVE = ") +
             RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI041'"),
                                            QStringLiteral("PDCABEZA.ESTADO")) +
             QStringLiteral(" AND TABLAS.ALFA02 = 'F'");
    if (esInstalacion("NANS")) {
        donde += QStringLiteral(" AND PDCABEZA.USUARIO >= ? AND PDCABEZA.USUARIO <= ?");
        s.valores << o.usuarioDesde << o.usuarioHasta;
    }
    if (electronica)
        donde += QStringLiteral(" AND PDCABEZA.CLIENTE = EMAILSCLTE.CLIENTE AND "
                                "EMAILSCLTE.TIPO = 'FE'");
    if (clave.clientes)
        donde += QStringLiteral(" AND PDCABEZA.CLIENTE = CLIENTES.NUMERO");
    // The key ends with the document's own, so that rows of equal leading values come in one
    // order on every engine.
    const QString orden = (clave.columna.isEmpty() ? QString() : clave.columna + QLatin1Char(',')) +
                          QStringLiteral("PDCABEZA.CLIENTE,PDCABEZA.NROPED");
    s.texto = QStringLiteral("SELECT PDCABEZA.CLIENTE AS CLI,PDCABEZA.NROPED AS PED") +
              (clave.columna.isEmpty() ? QString() : QLatin1Char(',') + clave.columna) + desde +
              donde + QStringLiteral(" GROUP BY ") + orden + QStringLiteral(" ORDER BY ") + orden;
    return s;
}

int DocumentosPorFactura()
{
    if (esInstalacion("FISN"))
        return 62;
    if (esInstalacion("GISP"))
        return 300;
    return 11;
}

bool ControloStock(const ClsArticulo &articulo, const QString &deposito, double unidades)
{
    return RutinasDorsel::ControloStockDisponible(
        QStringLiteral("F"), articulo, deposito, {}, {}, -1, unidades, DatosGenerales.VariosPPP,
        DatosGenerales.StockFact, DatosGenerales.FacturaStock, QStringLiteral("N"));
}

std::optional<std::vector<LineaDespacho>>
AsignoDespacho(const ClsArticulo &articulo, const QString &tipo, const QString &deposito,
               const QString &despacho, const QString &partida, double unidades, double bultosItem,
               const LineasComprobante &lineas)
{
    const bool controlada =
        articulo.DESPACHO() == QLatin1String("S") || articulo.PARTIDA() == QLatin1String("S");
    if (ConexionGestion->Talle || tipo != QLatin1String("P") || !controlada ||
        !despacho.trimmed().isEmpty())
        return std::vector<LineaDespacho>{{despacho, partida, unidades, bultosItem}};

    const QString codigo = articulo.NUMERO().trimmed();
    const bool dobleMedida = articulo.DOBLEMED() == QLatin1String("S");
    // What the invoice's earlier lines already took of each lot of the article in the deposit.
    const auto tomado = [&](const QString &d, const QString &p, bool enBultos) {
        double suma = 0;
        for (int fila = 0; fila <= lineas.UltimoItem; ++fila) {
            const FilaItem &f = lineas.FilasItems[std::size_t(fila)];
            if (lineas.MatrizItems(fila, kItemArticulo).trimmed() == codigo &&
                lineas.MatrizItems(fila, kItemDeposito).trimmed() == deposito.trimmed() &&
                f.Despacho.trimmed() == d && f.Partida.trimmed() == p)
                suma += enBultos ? f.Bultos : f.Unidades;
        }
        return suma;
    };
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT STOCK.DESPACHO,STOCK.PARTIDA,STOCK.UNIDADES,STOCK.BULTOS FROM "
                       "STOCK,DESPACHO WHERE STOCK.ARTICULO = ? AND STOCK.DEPOSITO = ? AND "
                       "STOCK.UNIDADES > 0 AND DESPACHO.ARTICULO = STOCK.ARTICULO AND "
                       "DESPACHO.DESPACHO = STOCK.DESPACHO AND DESPACHO.PARTIDA = STOCK.PARTIDA "
                       "ORDER BY DESPACHO.FECHAVTO,DESPACHO.FECENTRADA,DESPACHO.DESPACHO,"
                       "DESPACHO.PARTIDA"),
        {codigo, deposito.trimmed()}, 0, 0, *ConexionGestion);
    std::vector<LineaDespacho> lineasItem;
    double restan = unidades;
    const double porUnidad = unidades == 0 ? 0 : bultosItem / unidades;
    for (; !rst.Eof() && restan > 0; rst.MoveNext()) {
        const QString d = rst.Texto(QStringLiteral("DESPACHO")).trimmed();
        const QString p = rst.Texto(QStringLiteral("PARTIDA")).trimmed();
        const double enLote =
            cantidad(rst.Fields(QStringLiteral("UNIDADES")).toDouble() - tomado(d, p, false));
        if (enLote <= 0)
            continue;
        if (enLote >= restan) {
            lineasItem.push_back({d, p, restan, bultos(restan * porUnidad)});
            restan = 0;
            break;
        }
        const double bultosLote =
            dobleMedida
                ? bultos(rst.Fields(QStringLiteral("BULTOS")).toDouble() - tomado(d, p, true))
                : bultos(enLote * porUnidad);
        lineasItem.push_back({d, p, enLote, bultosLote});
        restan = cantidad(restan - enLote);
    }
    rst.Close();
    if (restan > 0)
        return std::nullopt;
    return lineasItem;
}

namespace {

// The columns of an order's items the run takes: the article and its description, price,
// list, discount, deposit, dispatch and lot, the quantities ordered, to invoice, invoiced, to
// deliver and delivered, and in a company with sizes each size's quantities too. The rest of the
// wide row stays unread.
QString ColumnasDeItems()
{
    static const QStringList fijas =
        Esquema::Nombres({"TIPO",     "CLIENTE", "NROPED",    "ITEM",    "ARTICULO",  "DESCART",
                          "PRESENTA", "LISTA",   "DESCUENTO", "PRECIO",  "CANTPED",   "BULTPED",
                          "CANTFRE",  "BULTFRE", "CANTFAC",   "BULTFAC", "DEPSALIDA", "DESPACHO",
                          "CUMPLIDO", "PARTIDA", "CANTARE",   "BULTARE", "CANTREM",   "BULTREM"});
    static const QString sinTalles = fijas.join(QLatin1Char(','));
    static const QString conTalles = [] {
        QStringList columnas = fijas;
        for (const char *cantidad : {"CANTPEDT", "CANTFRET", "CANTFACT", "CANTARET", "CANTREMT"})
            for (int talle = 0; talle < ClsPditems::kTalles; ++talle)
                columnas << QLatin1String(cantidad) +
                                QStringLiteral("%1").arg(talle, 2, 10, QLatin1Char('0'));
        return columnas.join(QLatin1Char(','));
    }();
    return ConexionGestion->Talle ? conTalles : sinTalles;
}

// The articles of a document's items by their code as the engines compare codes
// (Dialecto::SinCaso), read in one statement with the columns the run and its totals take:
// the description and its switch, the tax code, commission group and internal-tax figures,
// the stock, dispatch, lot, double-measure and kit switches and the minimum stock. A code not
// found is absent.
using Articulos = std::map<QString, ClsArticulo>;
Articulos LeoArticulos(QStringList codigos)
{
    Articulos leidos;
    for (QString &codigo : codigos)
        codigo = codigo.trimmed();
    codigos.removeAll(QString());
    codigos.removeDuplicates();
    if (codigos.isEmpty())
        return leidos;
    QVariantList valores;
    for (const QString &codigo : codigos)
        valores << RutinasBaseDatos::ValorTexto(codigo);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NUMERO,DESCRIP,MODIFDESCR,IMPUESTOS,GRCOMISION,INTERNOFIJO,"
                       "INTERNOVALOR,AUXILIAR1,INVENTARIO,DESPACHO,PARTIDA,DOBLEMED,KIT,STKMINIMO "
                       "FROM ARTICULO WHERE NUMERO IN (") +
            QStringList(codigos.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
            QLatin1Char(')'),
        valores, 0, 0, *ConexionGestion);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        ClsArticulo &articulo =
            leidos.try_emplace(Dialecto::SinCaso(rst.Texto(QStringLiteral("NUMERO")).trimmed()))
                .first->second;
        articulo.setConexionActiva(*ConexionGestion);
        articulo.LeerDeRecordset(rst);
    }
    rst.Close();
    return leidos;
}

// The invoice being built: its header as its first document gave it, its lines, totals and
// the documents it covers.
struct Factura
{
    Comprobante comprobante;
    CabeceraFacturacion cabecera{comprobante};
    Cabecera c;
    ClsVendedor vendedor;
    LineasComprobante lineas;
    ImpuestosComprobante impuestos;
    ReglasComprobante reglas;
    TotalesComprobante totales;
    QString clave;           // the group key
    QString cliente;         // the documents' customer
    QString documentoActual; // the number of the document being read
    QString textoDocumento;  // its number in short form
    QString depuraActual = QStringLiteral("N");
    int documentosContados = 0; // documents with items, against the printed-numbers limit
    QStringList documentosConItems;
    bool saltar = false;
    double recargoCondicion = 0; // the sale condition's surcharge fraction

    Factura()
    {
        vendedor.setConexionActiva(*ConexionGestion);
        lineas.Capacidad =
            DatosGenerales.NMOD == QLatin1String("HOLV") ? kItemsConRemito : kItemsBatch;
    }
    bool conItems() const { return lineas.UltimoItem >= 0; }
};

class Corrida
{
public:
    Corrida(const Opciones &opciones, const Servicios &servicios)
        : m_o(opciones), m_s(servicios), m_titulo(Titulo(Variante::Batch))
    {
    }

    Resultado Ejecuto();

private:
    // A check's message in the OK/Cancel box, with the invoice's customer and document.
    Respuesta error(const QString &texto) const;
    // Skips the group (its documents are read again by the rows that follow and fail alike);
    // Cancel ends the run.
    bool saltoGrupo(const QString &texto);
    bool cancelada();
    bool nuevaFactura(const ClsPdcabeza &pedido);
    bool leoCodigo(const QString &codigo, bool &valido);
    bool leoCliente(const ClsPdcabeza &pedido);
    void preparoCabecera(const ClsPdcabeza &pedido);
    // The document's items into the invoice; false when the run ends.
    bool itemsDelDocumento(const ClsPdcabeza &pedido);
    enum class Item { Sigue, Otro, Fin };
    Item item(const ClsPdcabeza &pedido, const ClsPditems &fila);
    // The line into the totals and the invoice, after the credit control; `Otro` when the
    // credit refused it and the invoice was emitted without it.
    Item linea(const ClsArticulo &articulo, ItemActual &actual, const ClsPditems &fila);
    bool excedeCredito(Item &resultado);
    bool emito();
    void reinicioItems();

    const Opciones &m_o;
    const Servicios &m_s;
    QString m_titulo;
    bool m_electronica = false;
    std::unique_ptr<Factura> m_f;
    // The list rows of the current document's items, read in one statement.
    std::optional<RutinasDorsel::PreciosDeListas> m_precios;
    // The articles of the current document's items, read in one statement.
    Articulos m_articulos;
    // The rate breakdown every invoice's posting fills, its rates read once for the run.
    ArregloLineas m_tasas = RutinasDorsel::TablaTasasVacia();
    Resultado m_r;
    bool m_fin = false;      // the run ends interrupted
    bool m_resumida = false; // installation "FURN": its invoices print in summary
};

Respuesta Corrida::error(const QString &texto) const
{
    const QString documento = m_f ? m_f->textoDocumento : QString();
    const QString cliente = m_f ? m_f->cliente : QString();
    return Dialogos::MsgBox(texto + QStringLiteral("\n\nCliente: ") + cliente +
                                QStringLiteral("\nRemito o Pedido: ") + documento,
                            Dialogos::Icono::Critico, m_titulo,
                            Dialogos::Botones::AceptarCancelar) == Dialogos::Respuesta::Aceptar
               ? Respuesta::Sigue
               : Respuesta::Detiene;
}

bool Corrida::saltoGrupo(const QString &texto)
{
    m_f->saltar = true;
    if (!texto.isEmpty() && error(texto) == Respuesta::Detiene)
        m_fin = true;
    return false;
}

bool Corrida::cancelada()
{
    if (!m_s.cancelacionPedida || !m_s.cancelacionPedida())
        return false;
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?"),
                            Dialogos::Icono::Pregunta, m_titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

bool Corrida::leoCodigo(const QString &codigo, bool &valido)
{
    valido = false;
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    if (funcion.trimmed().isEmpty())
        return saltoGrupo(QStringLiteral("Código de factura ") + codigo +
                          QStringLiteral(" Inexistente."));
    const QString tipo = En(funcion, 16, 2);
    const QString signo = En(funcion, 22);
    if (!EsUno(tipo, {"FC", "NC", "ND"}) || !EsUno(signo, {"S", "E"}))
        return saltoGrupo(QStringLiteral("Código de factura ") + codigo +
                          QStringLiteral(" Erróneo."));
    m_f->c.codigo = codigo;
    valido = m_f->cabecera.LeoCodigoMovimiento(m_f->c);
    return valido;
}

bool Corrida::leoCliente(const ClsPdcabeza &pedido)
{
    Factura &f = *m_f;
    // Read into the header's own record, which takes it as read: the document names its
    // customer by code, never by another of its numbers as one typed in a window may.
    ClsClientes &cliente = f.cabecera.RegistroCliente();
    const QString codigo = pedido.CLIENTE().trimmed();
    if (!cliente.Leer(codigo, false))
        return saltoGrupo(QStringLiteral("Cliente ") + codigo + QStringLiteral(" Inexistente."));
    const QDate emision = m_o.emision;
    if (cliente.FECINHAB().isValid() && cliente.FECINHAB() < emision)
        return saltoGrupo(QStringLiteral("Cliente Inhabilitado, la fecha de inhabilitación es "
                                         "inferior a la fecha de emisión del comprobante."));
    if (cliente.Facturable().trimmed() != QLatin1String("S"))
        return saltoGrupo(QStringLiteral("Cliente No Facturable."));
    if (cliente.FECVTOIVA().isValid() && cliente.FECVTOIVA() < emision)
        return saltoGrupo(QStringLiteral("La Fecha de vencimiento de la Percepción de I.V.A. es "
                                         "inferior a la fecha de emisión del comprobante."));
    const QString impuesto = cliente.IMPUESTO().left(2);
    if (RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + impuesto).trimmed().isEmpty())
        return saltoGrupo(QStringLiteral("Código de Impuestos ") + impuesto +
                          QStringLiteral(" Inexistente."));
    const QString cuenta = cliente.NUMCTACTE().trimmed();
    if (!cuenta.isEmpty() && cuenta != codigo) {
        ClsClientes titular;
        titular.setConexionActiva(*ConexionGestion);
        if (!titular.Leer(cuenta, false))
            return saltoGrupo(QStringLiteral("Cliente de Cuenta Corriente Inexistente"));
    }

    f.c.cliente = codigo;
    // Read with its checks passed: the reader finds nothing to say.
    if (!f.cabecera.LeoCliente(f.c, !m_o.codigoPedido, true))
        return saltoGrupo({});
    const DatosCliente &k = f.cabecera.Cliente();
    const bool exportacion = k.letra == QLatin1String("E") &&
                             DatosGenerales.HabilitarFE == QLatin1String("S") &&
                             !DatosGenerales.SucursalFEX.trimmed().isEmpty();
    if (!letraAdmitida(m_o.letras, k.letra) || exportacion)
        return saltoGrupo({});
    return true;
}

void Corrida::preparoCabecera(const ClsPdcabeza &pedido)
{
    Factura &f = *m_f;
    Comprobante &k = f.comprobante;
    Cabecera &c = f.c;
    DatosCliente &cliente = f.cabecera.Cliente();
    const bool acumula = m_o.acumular;
    const bool pedidos = m_o.tipo == QLatin1String("P");
    c.sucursal = m_electronica ? DatosGenerales.SucursalFE : m_o.sucursal;
    c.fechaEmision = m_o.emision;
    c.condicion = pedido.CONDVENTA().trimmed();
    c.vendedor = pedido.VENDEDOR().trimmed();
    c.transporte = pedido.TRANSPORTE().trimmed();
    c.operacion = QStringLiteral("F") + m_o.tipo;
    c.pmp = pedido.ACTUALIZA();
    c.bonif1 = pedido.BONIFICA1();
    c.bonif2 = pedido.BONIFICA2();
    c.lugarEntrega = pedido.ENTREGA();
    c.monedaOrigen = pedido.MONEDAINGR().trimmed().isEmpty() ? QStringLiteral("L")
                                                             : pedido.MONEDAINGR().trimmed();
    c.monedaImpresion =
        pedido.MONEDAEMIS().trimmed().isEmpty() ? c.monedaOrigen : pedido.MONEDAEMIS().trimmed();
    k.tipoPedido = m_o.tipo;
    k.origenItems = c.operacion;
    k.comprobanteElectronico = m_electronica;
    k.confirmaNumeroImpreso = m_o.confirmaNumero;
    k.acumulaDocumentos = acumula;
    k.imprimeDocumentos = acumula && m_o.imprimirNumeros;
    k.acumulaArticulos = m_o.acumularArticulos;
    k.impresionResumida = m_resumida;
    k.congelaPrecios = pedido.CONGELA().trimmed() == QLatin1String("S") ? QStringLiteral("S")
                                                                        : QStringLiteral("N");
    k.congelaCotizacion = pedido.CONGELACOT().trimmed() == QLatin1String("S") ? QStringLiteral("S")
                                                                              : QStringLiteral("N");
    // The invoice's reference, comment and order date are its first document's; one gathering
    // several documents names none of them, and keeps those for its print alone.
    c.referencia = pedido.REFERENCIA();
    k.comentario = pedido.COMENTARIO();
    k.fechaPedido = pedido.FECEMISION();
    if (esInstalacion("KURV")) {
        k.comentarioCliente = pedido.KURVELCOMEN();
        for (int i = 0; i < 6; ++i)
            cliente.bonificaciones[std::size_t(i)] =
                pedido.Propiedad(QStringLiteral("KURVELBON0%1").arg(i + 1)).toDouble();
    }
    if (!acumula) {
        // One document: the invoice names it.
        if (pedidos) {
            c.pedido = pedido.NROPED();
        } else {
            k.numeroRemito = pedido.NROPED();
            k.pedidoDelRemito = pedido.PEDREM();
        }
    }
    if (esInstalacion("DOZE") || (esInstalacion("NANS") && !acumula))
        k.fillerPedido = pedido.FILLER();
    // The customer's address, or the document's where the company confirms it always or as the
    // customer says.
    // The header's record holds the customer as its reader left it.
    const QString &modo = DatosGenerales.DomEntrega;
    const bool delDocumento =
        modo == QLatin1String("S") ||
        (modo == QLatin1String("C") &&
         f.cabecera.RegistroCliente().CONFENT().trimmed() == QLatin1String("S"));
    cliente.direccionEntrega = delDocumento ? pedido.DIREENT().trimmed() : cliente.direccion;
    cliente.localidadEntrega = delDocumento ? pedido.LOCENT().trimmed() : cliente.localidad;
    cliente.codPostalEntrega = delDocumento ? pedido.CPOENT().trimmed() : cliente.codPostal;
    cliente.provinciaEntrega = delDocumento ? pedido.PROENT().trimmed() : cliente.provincia;
    if (m_electronica)
        cliente.email = cliente.emailFE;
}

bool Corrida::nuevaFactura(const ClsPdcabeza &pedido)
{
    m_f = std::make_unique<Factura>();
    Factura &f = *m_f;
    f.comprobante.variante = Variante::Batch;
    LimpioComprobante(f.comprobante);
    f.lineas.Limpio();
    f.cliente = pedido.CLIENTE().trimmed();
    f.textoDocumento = RutinasDorsel::FormateoNumeroCorto(pedido.NROPED(), DatosGenerales.PAIS);
    bool valido = true;
    if (m_o.tipo == QLatin1String("P")) {
        if (!leoCodigo(pedido.CODIGO().trimmed(), valido))
            return false;
        if (f.comprobante.codigo.tipo == QLatin1String("NC") && !m_o.codigoPedido)
            return saltoGrupo({});
    }
    f.c.codigo = pedido.CODIGO().trimmed();
    if (!leoCliente(pedido))
        return false;
    // Without the order's code the customer's invoice code stands (the reader took it).
    if (m_o.codigoPedido)
        f.c.codigo = pedido.CODIGO().trimmed();
    if (esInstalacion("SKEW") && m_o.tipo == QLatin1String("R"))
        f.c.codigo = pedido.CONDVENTA().trimmed();
    preparoCabecera(pedido);
    RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("C"), f.cliente,
                                           f.cabecera.Cliente().calculoPercepciones,
                                           f.cabecera.Percepciones());
    const bool extranjera = f.c.monedaOrigen == QLatin1String("E");
    if (!leoCodigo(f.c.codigo, valido))
        return false;
    const QString funcionCondicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") + f.c.condicion);
    if (funcionCondicion.trimmed().isEmpty())
        return saltoGrupo(QStringLiteral("Condición de Venta ") + f.c.condicion +
                          QStringLiteral(" Inexistente."));
    f.recargoCondicion = RutinasGenerales::ConviertoNumeroPunto(En(funcionCondicion, 40, 5)) / 100;
    f.cabecera.CambioCondicion(f.c);
    if (esInstalacion("PEPI"))
        f.c.fechaVencimiento = m_o.vencimiento;
    if (!f.vendedor.Leer(f.c.vendedor, false))
        return saltoGrupo(QStringLiteral("Vendedor ") + f.c.vendedor +
                          QStringLiteral(" Inexistente."));
    f.c.cotizacion =
        f.comprobante.congelaCotizacion == QLatin1String("S") ? pedido.COTIZACION() : 0;
    if (f.c.cotizacion == 0)
        f.cabecera.VerificoFecha(f.c);
    if (f.c.cotizacion == 0)
        f.c.cotizacion = 1;

    ReglasComprobante &r = f.reglas;
    r.variante = Variante::Batch;
    r.tasas = CalculoTasasComprobante(f.c.bonif1, f.c.bonif2, DatosGenerales.RecargoFin,
                                      f.c.fechaEmision, f.c.fechaVencimiento);
    if (r.tasas.Bonificacion > double(f.vendedor.MAXDESC()))
        return saltoGrupo(QStringLiteral("Bonificación excede maximo descuento del vendedor ") +
                          f.c.vendedor + QLatin1Char('.'));
    const DatosCliente &cliente = f.cabecera.Cliente();
    r.cotizacion = f.c.cotizacion;
    r.monedaExtranjera = extranjera;
    r.comisionVentas = f.comprobante.codigo.comisionVentas;
    r.condicionIvaAfip = cliente.condicionIvaAfip;
    r.impuestoCliente = cliente.impuesto;
    r.nombreMonedaLocal = DatosGenerales.MonedaLocal;
    r.nombreMonedaExtranjera = DatosGenerales.MonedaExt;
    r.decimalesImporte = extranjera ? qint16(2) : DatosGenerales.DecimalImporte;
    r.decimalesPrecio =
        extranjera ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios;
    f.comprobante.decimalesImporte = r.decimalesImporte;
    f.comprobante.decimalesPrecio = r.decimalesPrecio;
    // The voucher's internal row and the customer's, with Paraguay's letter of a code that does
    // not show VAT apart.
    for (int slot : {kSlotInterno, kSlotCliente}) {
        f.impuestos.letras[std::size_t(slot)] = f.cabecera.LetrasImpuesto()[std::size_t(slot)];
        f.impuestos.tasas[std::size_t(slot)] = f.cabecera.TasasImpuesto()[std::size_t(slot)];
    }
    QString &letraIva = f.impuestos.letras[kSlotCliente][kLineaIva];
    if (DatosGenerales.PAIS == QLatin1String("P") &&
        f.comprobante.codigo.noDiscriminaIva == QLatin1String("B") && EsUno(letraIva, {"A", "B"}))
        letraIva = QStringLiteral("B");
    f.comprobante.origenItems = f.c.operacion;
    f.comprobante.tipoPedido = m_o.tipo;
    return true;
}

void Corrida::reinicioItems()
{
    // A full invoice goes on in a new one of the same header.
    Factura &f = *m_f;
    f.lineas.Limpio();
    f.totales = {};
    f.documentosContados = 0;
    f.documentosConItems.clear();
    f.comprobante.documentos.clear();
    RutinasDorsel::LimpioImportesPercepciones(f.cabecera.Percepciones());
}

bool Corrida::excedeCredito(Item &resultado)
{
    Factura &f = *m_f;
    const DatosCliente &k = f.cabecera.Cliente();
    if (m_o.tipo != QLatin1String("P") ||
        f.cabecera.Condicion().noControlaCredito == QLatin1String("S") ||
        !EsUno(DatosGenerales.Credito, {"C", "V"}) ||
        f.comprobante.codigo.signo != QLatin1String("+"))
        return false;
    const bool conValores = DatosGenerales.Credito == QLatin1String("V");
    const double cotizacion = f.c.cotizacion;
    double total = f.totales.TotalComprobante;
    if (f.c.monedaOrigen != QLatin1String("L"))
        total *= cotizacion;
    const double riesgo = RutinasGenerales::RedondeoImportes(
        k.saldoML + (conValores ? k.valoresML : 0) +
        (k.saldoME + (conValores ? k.valoresME : 0)) * cotizacion + total);
    if (riesgo <= k.limiteCredito)
        return false;
    resultado = error(QStringLiteral("Excede Credito en: ") +
                      RutinasGenerales::TextoNumero(RutinasGenerales::RedondeoImportes(
                          riesgo - k.limiteCredito))) == Respuesta::Sigue
                    ? Item::Otro
                    : Item::Fin;
    return true;
}

Corrida::Item Corrida::linea(const ClsArticulo &articulo, ItemActual &actual,
                             const ClsPditems &fila)
{
    Factura &f = *m_f;
    CalculoTotales(Operacion::Alta, actual, articulo, f.vendedor, f.impuestos,
                   f.cabecera.Percepciones(), f.reglas, f.totales);
    Item resultado = Item::Sigue;
    if (excedeCredito(resultado)) {
        // Taken off again: the invoice goes out without it and the rest of the document stays
        // pending.
        CalculoTotales(Operacion::Baja, actual, articulo, f.vendedor, f.impuestos,
                       f.cabecera.Percepciones(), f.reglas, f.totales);
        return resultado;
    }
    if (esInstalacion("SKEW") && f.comprobante.codigo.signo == QLatin1String("+")) {
        double total = f.totales.TotalComprobante;
        if (f.c.monedaOrigen == QLatin1String("E"))
            total *= f.c.cotizacion;
        if (total >= 10000)
            error(QStringLiteral("El total del comprobante es igual o excede los $10.000."));
    }
    const std::optional<int> nueva = f.lineas.FilaNueva(m_titulo);
    if (!nueva)
        return Item::Fin;
    const int j = *nueva;
    LineasComprobante &l = f.lineas;
    l.MatrizItems(j, kItemNumero) = QStringLiteral("%1").arg(j + 1, 3, 10, QLatin1Char('0'));
    l.MatrizItems(j, kItemArticulo) = articulo.NUMERO().trimmed();
    l.MatrizItems(j, kItemDescripcion) =
        articulo.MODIFDESCR() == QLatin1String("S") ? fila.DESCART() : articulo.DESCRIP();
    l.MatrizItems(j, kItemPresentacion) = actual.Presentacion;
    l.MatrizItems(j, kItemDeposito) = actual.Deposito;
    l.DatosItems(j, kDatoModificaDescripcion) = articulo.MODIFDESCR();
    l.UltimoItem = std::max(l.UltimoItem, j);
    l.GuardoFila(j, actual, f.reglas.decimalesImporte, f.comprobante.origenItems);
    if (ConexionGestion->Talle)
        for (int t = 0; t < kTallesItem; ++t)
            l.FilasItems[std::size_t(j)].Talles[std::size_t(t)] = float(
                m_o.tipo == QLatin1String("P") && DatosGenerales.VariosFact == QLatin1String("S")
                    ? fila.CANTFRET(t)
                    : std::max(0.0, cantidad(fila.CANTPEDT(t) - fila.CANTFACT(t))));
    return Item::Sigue;
}

Corrida::Item Corrida::item(const ClsPdcabeza &pedido, const ClsPditems &fila)
{
    Factura &f = *m_f;
    const bool pedidos = m_o.tipo == QLatin1String("P");
    const bool aFacturar = pedidos && DatosGenerales.VariosFact == QLatin1String("S");
    const std::optional<Pendiente> pendiente = PendientePorTalle(
        fila, QStringLiteral("FC"), m_o.tipo, aFacturar,
        DatosGenerales.FacSoloPedidos == QLatin1String("S"), ConexionGestion->Talle);
    double unidades = pendiente ? pendiente->total : 0;
    double paquetes = unidades;
    if (!ConexionGestion->Talle)
        paquetes = aFacturar ? bultos(fila.BULTFRE()) : bultos(fila.BULTPED() - fila.BULTFAC());
    if (paquetes < 0)
        return Item::Sigue;

    const QString codigo = fila.ARTICULO().trimmed();
    const auto leido = m_articulos.find(Dialecto::SinCaso(codigo));
    if (leido == m_articulos.end())
        return error(QStringLiteral("Artículo ") + codigo + QStringLiteral(" Inexistente.")) ==
                       Respuesta::Sigue
                   ? Item::Sigue
                   : Item::Fin;
    const ClsArticulo &articulo = leido->second;
    if (articulo.MODIFDESCR() == QLatin1String("N") && unidades == 0)
        return Item::Sigue;
    if (!LeeImpArt(articulo.IMPUESTOS(), f.cabecera.Cliente().provinciaPais, f.impuestos))
        return error(QStringLiteral("Código de Impuestos del Artículo ") + codigo +
                     QStringLiteral(" Inexistente.")) == Respuesta::Sigue
                   ? Item::Sigue
                   : Item::Fin;

    ItemActual actual;
    actual.ItemPed = fila.ITEM().trimmed();
    actual.Pedido = pedido.NROPED().trimmed();
    actual.Presentacion = fila.PRESENTA();
    actual.Deposito = fila.DEPSALIDA();
    actual.Lista = fila.LISTA().trimmed();
    actual.DescuentoItem = float(fila.DESCUENTO());
    actual.TasaDescuento = fila.DESCUENTO() / 100;
    actual.Tasa = qint16(f.impuestos.tasas[kSlotArticulo][0]);
    QString nombreLista, funcion;
    RutinasSarvel::LeoListaPrecios(actual.Lista, nombreLista, actual.MonedaLista,
                                   actual.ListaConImpuestos, false, funcion);
    const qint16 dp = f.reglas.decimalesPrecio;
    double precio = RedondeoDecimales(fila.PRECIO(), dp);
    if (f.comprobante.congelaPrecios != QLatin1String("S")) {
        double descuento = fila.DESCUENTO();
        m_precios->Busco(codigo, actual.Lista, descuento, precio);
        const QString &moneda = f.c.monedaOrigen;
        if (actual.MonedaLista == QLatin1String("E") && moneda == QLatin1String("L"))
            precio *= f.c.cotizacion;
        else if (actual.MonedaLista == QLatin1String("L") && moneda == QLatin1String("E"))
            precio /= f.c.cotizacion;
        precio *= 1 + f.recargoCondicion;
        if (!RutinasDorsel::ControloVigenciaLista(actual.Lista, m_o.emision))
            return Item::Fin;
    } else {
        // A frozen price is the document's, whatever its list holds.
        actual.ListaConImpuestos = QStringLiteral("N");
    }
    precio = RedondeoDecimales(precio * (1 + pedido.ACTUALIZA() / 100), dp);
    actual.PrecioOriginal = precio;

    // A full invoice goes out, and the item starts the next one of the same header.
    if (f.lineas.UltimoItem + 1 >= f.lineas.Capacidad) {
        if (!emito())
            return Item::Fin;
        reinicioItems();
    }
    const QString numero = pedido.NROPED().trimmed();
    if (!f.documentosConItems.contains(numero) && m_o.acumular && m_o.imprimirNumeros &&
        f.documentosContados + 1 > DocumentosPorFactura()) {
        if (!emito())
            return Item::Fin;
        reinicioItems();
    }
    if (pedidos && f.comprobante.codigo.entradaSalida == QLatin1String("S") &&
        articulo.INVENTARIO() == QLatin1String("S") &&
        !ControloStock(articulo, actual.Deposito, unidades))
        return Item::Sigue;
    const auto asigno = [&] {
        return AsignoDespacho(articulo, m_o.tipo, actual.Deposito, fila.DESPACHO(), fila.PARTIDA(),
                              unidades, paquetes, f.lineas);
    };
    const auto escritas = [&](const std::vector<LineaDespacho> &v) {
        return std::count_if(v.begin(), v.end(), [&](const LineaDespacho &d) {
            return d.unidades != 0 || articulo.MODIFDESCR() == QLatin1String("S");
        });
    };
    std::optional<std::vector<LineaDespacho>> despachos = asigno();
    // An item spread over lots goes whole into one invoice: when its lines do not fit in the
    // rows left, the invoice goes out and the item's lots are taken again in the next one.
    if (despachos && f.lineas.UltimoItem + 1 + escritas(*despachos) > f.lineas.Capacidad) {
        if (!emito())
            return Item::Fin;
        reinicioItems();
        despachos = asigno();
    }
    if (!despachos) {
        Dialogos::MsgBox(QStringLiteral("Despacho/Partida sin Stock\n\nCliente: ") + f.cliente +
                             QStringLiteral("\nPedido: ") + f.textoDocumento +
                             QStringLiteral("\nArtículo: ") + codigo +
                             QStringLiteral("\n\nSe Cancelara el Proceso."),
                         Dialogos::Icono::Critico, m_titulo);
        return Item::Fin;
    }
    for (const LineaDespacho &d : *despachos) {
        if (d.unidades == 0 && articulo.MODIFDESCR() != QLatin1String("S"))
            continue;
        ItemActual l = actual;
        l.Despacho = d.despacho;
        l.Partida = d.partida;
        l.Unidades = d.unidades;
        l.Bultos = d.bultos;
        l.Precio = precio;
        const Item r = linea(articulo, l, fila);
        if (r != Item::Sigue)
            return r;
        // The invoice covers exactly the documents it holds items of: only they take its
        // number and the code's state.
        if (!f.documentosConItems.contains(numero)) {
            f.documentosConItems << numero;
            f.comprobante.documentos.push_back({numero, f.depuraActual});
            ++f.documentosContados;
        }
    }
    return Item::Sigue;
}

bool Corrida::itemsDelDocumento(const ClsPdcabeza &pedido)
{
    const int db = DatosGenerales.DecimalBultos;
    QString condicion = QStringLiteral(" AND ROUND(BULTPED - BULTFAC,%1) >= 0").arg(db);
    if (m_o.tipo == QLatin1String("P") && DatosGenerales.VariosFact == QLatin1String("S"))
        condicion += QStringLiteral(" AND ROUND(BULTFRE,%1) > 0").arg(db);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ") + ColumnasDeItems() +
            QStringLiteral(" FROM PDITEMS WHERE TIPO = ? AND CLIENTE = ? AND "
                           "NROPED = ? AND (CUMPLIDO IS NULL OR CUMPLIDO <> 'S') AND (USRANULACION "
                           "IS NULL OR USRANULACION = '')") +
            condicion + QStringLiteral(" ORDER BY ITEM"),
        {m_o.tipo, pedido.CLIENTE().trimmed(), pedido.NROPED().trimmed()}, 0, 0, *ConexionGestion);
    m_precios.emplace(m_f->cliente, m_f->cabecera.Cliente().cuenta);
    if (m_f->comprobante.congelaPrecios != QLatin1String("S"))
        m_precios->Cargo(rst, QStringLiteral("ARTICULO"), QStringLiteral("LISTA"));
    std::deque<ClsPditems> filas; // a record is not copied, so none moves
    QStringList codigos;
    for (; !rst.Eof(); rst.MoveNext()) {
        ClsPditems &fila = filas.emplace_back();
        fila.setConexionActiva(*ConexionGestion);
        fila.LeerDeRecordset(rst);
        codigos << fila.ARTICULO();
    }
    rst.Close();
    m_articulos = LeoArticulos(codigos);
    for (const ClsPditems &fila : filas) {
        switch (item(pedido, fila)) {
        case Item::Sigue:
            break;
        case Item::Otro:
            // Refused by the credit control: what was built goes out, the rest of the document
            // waits for a later run.
            if (!emito())
                return false;
            m_f.reset();
            return true;
        case Item::Fin:
            return false;
        }
    }
    return true;
}

bool Corrida::emito()
{
    if (!m_f || m_f->saltar)
        return true;
    Factura &f = *m_f;
    if (!f.conItems() && f.totales.TotalComprobante == 0)
        return true;
    if (esInstalacion("GISP")) {
        const QString lista =
            (m_o.tipo == QLatin1String("P") ? QStringLiteral("PEDIDOS FACTURADOS:")
                                            : QStringLiteral("REMITOS FACTURADOS:")) +
            QStringLiteral("\n\n") + f.documentosConItems.join(QLatin1Char('\n'));
        if (Dialogos::MsgBox(lista, Dialogos::Icono::Pregunta, m_titulo,
                             Dialogos::Botones::AceptarCancelar) != Dialogos::Respuesta::Aceptar)
            return true;
    }
    DatosPosteo d;
    d.comprobante = f.comprobante;
    d.comprobante.depuraPedido = f.depuraActual;
    d.cabecera = f.c;
    d.cliente = f.cabecera.Cliente();
    d.condicion = f.cabecera.Condicion();
    d.percepciones = f.cabecera.Percepciones();
    d.lineas = f.lineas;
    d.reglas = f.reglas;
    d.impuestos = f.impuestos;
    d.totales = f.totales;
    d.tasasML = m_tasas;
    d.tasasME = m_tasas;
    d.titulo = m_titulo;
    if (m_o.acumularArticulos) {
        // The lines in the order of article, dispatch and lot, as they print and post.
        LineasComprobante &ordenadas = d.lineas;
        ordenadas.Limpio();
        int j = 0;
        for (int i : OrdenoItems(f.lineas, QStringLiteral("A")))
            ordenadas.CopioFila(j++, f.lineas, i);
        ordenadas.UltimoItem = f.lineas.UltimoItem;
    }
    ConfirmacionFactura confirmacion(m_s.impresion, m_s.dialogos, Variante::Batch);
    const FinConfirmacion fin = confirmacion.Confirmo(d);
    if (fin != FinConfirmacion::Registrada)
        return false;
    m_r.facturas << d.confirmacion.numeroComprobante;
    return true;
}

Resultado Corrida::Ejecuto()
{
    Sistema::RelojDeArena reloj;
    const CorridaExclusiva::Marca marca(*ConexionGestion, m_titulo, kBatch);
    if (!marca.Tomada()) {
        m_r.fin = Fin::Interrumpido;
        return m_r;
    }
    // Whatever way the run ends, the company's numbering is as it found it.
    NumeracionGuardada guarda;
    m_electronica = RutinasDorsel::VerificoSucursalElectronica(m_o.sucursal, QStringLiteral("A"));
    if (m_electronica)
        NumeracionGuardada::Electronica(DatosGenerales.SucursalFE);
    if (esInstalacion("FURN"))
        m_resumida = PreguntoImpresionResumida(m_titulo);
    // An invoice a run before this one numbered and did not post goes first, as it was: no
    // new number, authorisation or print.
    m_r.reanudadas =
        ConfirmacionFactura::ReanudoPendientes(m_s.dialogos, m_s.impresion, Variante::Batch);

    RutinasDorsel::ArmoTablaTasas(m_tasas);
    const Sentencia s = SentenciaSeleccion(m_o, m_electronica);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, s.texto, s.valores, 0, 0, *ConexionGestion);
    std::vector<std::pair<QString, QString>> documentos;
    for (; !rst.Eof(); rst.MoveNext())
        documentos.emplace_back(rst.Texto(QStringLiteral("CLI")), rst.Texto(QStringLiteral("PED")));
    rst.Close();

    for (const auto &[cliente, numero] : documentos) {
        if (cancelada()) {
            m_fin = true;
            break;
        }
        if (!m_o.seleccion.isEmpty()) {
            const bool listado = m_o.seleccion.contains(entradaSeleccion(cliente, numero));
            if (listado != (m_o.incluye == QLatin1String("S")))
                continue;
        }
        if (!m_electronica && DatosGenerales.HabilitarFE == QLatin1String("S")) {
            ClsClientes k;
            k.setConexionActiva(*ConexionGestion);
            if (k.Leer(cliente.trimmed(), false) &&
                !k.LeerEmail(QStringLiteral("FE")).trimmed().isEmpty())
                continue;
        }
        ClsPdcabeza pedido;
        pedido.setConexionActiva(*ConexionGestion);
        if (!pedido.Leer(m_o.tipo, cliente.trimmed(), numero.trimmed()))
            continue;
        QString clave = pedido.CLIENTE().trimmed().leftJustified(7, QLatin1Char(' '), true) +
                        (m_o.acumular ? (pedido.CONGELACOT().trimmed() == QLatin1String("S")
                                             ? QStringLiteral("S")
                                             : QStringLiteral("N"))
                                      : pedido.NROPED().trimmed().leftJustified(12));
        if (m_o.codigoPedido)
            clave += pedido.CODIGO().trimmed();
        const bool nueva = !m_f || clave != m_f->clave;
        if (nueva) {
            if (!emito()) {
                m_fin = true;
                break;
            }
            m_f.reset();
        }
        // The coded rows that the document's header and each of its items look up again (the
        // code, the sale condition, the taxes, the price lists, the document's state), read once
        // for the document. The invoice before it has gone out by now, so none of them is one
        // it read; an invoice that fills up goes on in the next with the same header and rows.
        const RutinasPemrin::FilasTablasRetenidas filas(
            {QStringLiteral("SI121"), QStringLiteral("SI081"), QStringLiteral("SI021"),
             QStringLiteral("SI201"), QStringLiteral("SI041")});
        if (nueva) {
            if (!nuevaFactura(pedido)) {
                if (m_fin)
                    break;
                m_f->clave = clave;
                continue;
            }
            m_f->clave = clave;
        }
        if (m_f->saltar)
            continue;
        Factura &f = *m_f;
        // The goods voucher keeps the update percentage of the last document read.
        f.c.pmp = pedido.ACTUALIZA();
        f.textoDocumento = RutinasDorsel::FormateoNumeroCorto(pedido.NROPED(), DatosGenerales.PAIS);
        QString nombre, m31, m32, m33, funcion;
        RutinasSarvel::LeoEstadoPedido(pedido.ESTADO().trimmed(), nombre, m31, m32, m33,
                                       f.depuraActual, false, funcion);
        if (f.depuraActual != QLatin1String("S"))
            f.depuraActual = QStringLiteral("N");
        if (!itemsDelDocumento(pedido)) {
            m_fin = true;
            break;
        }
    }
    if (!m_fin && !emito())
        m_fin = true;
    m_r.fin = m_fin ? Fin::Interrumpido : Fin::Terminado;
    Dialogos::MsgBox(m_fin ? QStringLiteral("Proceso Interrumpido")
                           : QStringLiteral("Proceso Terminado"),
                     Dialogos::Icono::Exclamacion, m_titulo);
    return m_r;
}

} // namespace

Resultado ProcesoBatch(const Opciones &opciones, const Servicios &servicios)
{
    return Corrida(opciones, servicios).Ejecuto();
}

} // namespace FacturacionBatch
