/*
 * Posts a sales voucher to the database: header, items, stock, source orders and delivery notes,
 * customer account, credit invoices and cash movement. GraboFactura checks the sign of the
 * movement code and hands the description made by PosteoDeFactura to PosteoDocumento; its writer
 * builds a GrabacionComprobante on a copy of the data and calls GraboComprobante, which runs the
 * steps in order and stops at the first that fails. The items fill the accumulators and the rates
 * used, which the account step posts, and the account step sets the m_cuenta keys that the audit
 * row is built from. ProrrateoBrindel stands apart: it changes the voucher's own rows and totals,
 * taking freight and insurance out of the goods prices.
 */
#include "GrabacionComprobante.h"

#include "ApoyoRutinas.h"
#include "AsientoFondos.h"
#include "Auditoria.h"
#include "ClsArticulo.h"
#include "ClsCuentaCorriente.h"
#include "ClsFaccred.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ClsMovfdosc.h"
#include "ClsMovfdosi.h"
#include "ClsPdcabeza.h"
#include "ClsPditems.h"
#include "ClsPlanctas.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "ModificacionesControles.h"
#include "NumerosYParametros.h"
#include "PosteoDocumento.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselCostos.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselImpuestos.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselPrecios.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselSeries.h"
#include "RutinasDorselStock.h"
#include "RutinasDorselTasas.h"
#include "RutinasDorselValeProduccion.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelStock.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

namespace SesionFacturacion {

namespace {

using RutinasGenerales::RedondeoDecimales;
using RutinasGenerales::RedondeoDosDecimales;

// The operation of the account's audit row: the counter's "M", the batch run's "B", the
// wholesale window's "N" (the services run audits its run, and a reception its own row).
QString operacionDeAuditoria(Variante variante)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a Variante is added. The three that break out share the letter returned below.
    switch (variante) {
    case Variante::Mostrador:
        return QStringLiteral("M");
    case Variante::Batch:
        return QStringLiteral("B");
    case Variante::Mayorista:
    case Variante::Servicios:
    case Variante::Recepcion:
        break;
    }
    return QStringLiteral("N");
}
using RutinasGenerales::RedondeoImportes;

using ApoyoRutinas::kSinAplicar;

bool instalacionDelPosteo(const char *codigo)
{
    // An exact, case-sensitive comparison. NMOD holds one code, so of the branches that test
    // different codes no two run in the same posting.
    return DatosGenerales.NMOD == QLatin1String(codigo);
}

bool contraPedidos()
{
    // Changes how an order is followed. When true, an invoice from an order moves no stock and
    // raises only the invoiced columns, and a delivery note from an order raises only the
    // delivered ones and gets no type "R" document of its own. When false, either of them raises
    // both pairs of columns.
    return DatosGenerales.FacSoloPedidos == QLatin1String("S");
}

// A division by the exchange rate; a rate of 0 gives no foreign amount instead of an infinite
// one.
double enExtranjera(double local, double cotizacion)
{
    // For example, 1000 in local currency at a rate of 350 gives 2.86.
    return cotizacion == 0 ? 0 : RedondeoDosDecimales(local / cotizacion);
}

// Columns by name, for the account records whose columns have no typed accessors here.
void pongo(RegistroBase &registro,
           std::initializer_list<std::pair<const char16_t *, QVariant>> columnas)
{
    for (const auto &[nombre, valor] : columnas) {
        // The names are literals: looked up as they stand, no text is made for each.
        [[maybe_unused]] const bool existe = registro.setPropiedad(
            QString::fromRawData(reinterpret_cast<const QChar *>(nombre),
                                 qsizetype(std::char_traits<char16_t>::length(nombre))),
            valor);
        // The assertion exists in debug builds only, which is also why the flag is marked as
        // possibly unused. A column name added to one of the lists should be run once in a debug
        // build, where a refused name stops here and is printed.
        Q_ASSERT_X(existe, "pongo", qPrintable(QString::fromUtf16(nombre)));
    }
}

// A row in use that the posting writes: one with units, or whose description may change.
bool filaPosteada(const LineasComprobante &l, int fila)
{
    // A row of zero units is left out only when the datum reads exactly "N"; an empty datum counts
    // as posted. ProrrateoBrindel() repeats this test for the rows it works on, so the two have to
    // change together.
    return l.EnUso(fila) && (l.FilasItems[std::size_t(fila)].Unidades != 0 ||
                             l.DatosItems(fila, kDatoModificaDescripcion) != QLatin1String("N"));
}

// Every article of the voucher's rows, which the frame locks first, in article order, as the
// supplier posting takes them: a sale and a purchase of shared articles then follow each other
// instead of each holding one article the other waits for. The components of its kits are among
// them when the kits write their slips, so that no slip locks them later, one kit after another.
// None for installation "HOLV"'s delivery notes, which write no goods voucher.
QStringList articulosDeLaVenta(const DatosPosteo &d)
{
    const QString &tipo = d.comprobante.codigo.tipo;
    if (instalacionDelPosteo("HOLV") &&
        (tipo == QLatin1String("RE") || tipo == QLatin1String("RP") || tipo == QLatin1String("DR")))
        return {};
    const LineasComprobante &lineas = d.lineas;
    const QString &entradaSalida = d.comprobante.codigo.entradaSalida;
    // The set gives both things the locks need: no repeated code and a fixed order. Rows with
    // articles B, A and B come out as A, B.
    std::set<QString> articulos;
    // A row in use with an article is enough here, even one that filaPosteada() would leave out,
    // so the articles locked cover at least those that the rows will post.
    for (int fila = 0; fila <= lineas.UltimoItem; ++fila)
        if (lineas.EnUso(fila) && !lineas.MatrizItems(fila, kItemArticulo).trimmed().isEmpty())
            articulos.insert(lineas.MatrizItems(fila, kItemArticulo).trimmed());
    // A kit's slips move stock only for a voucher that takes goods out or brings them in.
    if ((entradaSalida == QLatin1String("S") || entradaSalida == QLatin1String("E")) &&
        RutinasDorsel::GeneroValesDeKit()) {
        // A copy is walked so that the expansion stays one level deep. A component inserted into
        // the set being walked could come up later in the same loop and be expanded in its turn if
        // it were a kit.
        const std::set<QString> vendidos = articulos;
        for (const QString &codigo : vendidos) {
            ClsArticulo articulo;
            articulo.setConexionActiva(*ConexionGestion);
            if (!articulo.Leer(codigo) || articulo.KIT() != QLatin1String("S"))
                continue;
            for (const auto &parte : RutinasDorsel::ComposicionDelKit(codigo, *ConexionGestion))
                if (!parte.first.isEmpty())
                    articulos.insert(parte.first);
        }
    }
    return QStringList(articulos.begin(), articulos.end());
}

} // namespace

// One entry for each row up to UltimoItem, empty where the row is not posted or has no article.
// The position is part of the result: GraboComprobante() uses it to pick the price list of the
// same row.
std::vector<QString> ArticulosPosteados(const LineasComprobante &l)
{
    // With no rows UltimoItem + 1 comes to 0 and the vector is empty. The lower limit keeps a
    // smaller value from turning into a huge size when it is converted to the unsigned type.
    std::vector<QString> codigos(std::size_t(std::max(l.UltimoItem + 1, 0)));
    for (int fila = 0; fila <= l.UltimoItem; ++fila)
        if (filaPosteada(l, fila))
            codigos[std::size_t(fila)] = l.MatrizItems(fila, kItemArticulo).trimmed();
    return codigos;
}

GrabacionComprobante::GrabacionComprobante(DatosPosteo datos) : m_d(std::move(datos))
{
    // Kept apart because graboItem() clears origenItems after a line that has no source item. This
    // copy is what the loop restores before each row, and what the steps after the items test.
    m_origen = m_d.comprobante.origenItems;
}

bool GrabacionComprobante::esTipo(const char *tipo) const
{
    return m_d.comprobante.codigo.tipo == QLatin1String(tipo);
}

const GrabacionComprobante::ClienteDelPosteo &GrabacionComprobante::clienteDelPosteo() const
{
    // Read inside the posting's transaction and kept for it alone: each posting (each attempt
    // after a deadlock too) reads the row as it stands then, with what another workstation
    // changed in it before.
    if (m_cliente)
        return *m_cliente;
    // The entry is created before the query, so a customer that is not found is remembered as
    // well: later calls get hallado false and empty texts without reading again.
    ClienteDelPosteo &k = m_cliente.emplace(ClienteDelPosteo{});
    Recordset rst;
    k.hallado = RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT NUMCTACTE,GENERAFC,CONFENT,IMPUTACML,IMPUTACME,CCOSTOSML,"
                       "CCOSTOSME,ANEGOCIOML,ANEGOCIOME FROM CLIENTES WHERE NUMERO = ?"),
        {RutinasBaseDatos::ValorTexto(m_d.cabecera.cliente.trimmed())});
    if (!k.hallado)
        return k;
    // Fields are taken by position, so the lines below follow the column order of the SELECT. A
    // column added in the middle shifts all those after it.
    const auto texto = [&rst](int campo) { return rst.Fields(campo).toString().trimmed(); };
    k.cuentaCorriente = texto(0);
    k.generaFC = texto(1);
    k.confirmaEntrega = texto(2);
    k.imputacionML = texto(3);
    k.imputacionME = texto(4);
    k.centroCostosML = texto(5);
    k.centroCostosME = texto(6);
    k.areaML = texto(7);
    k.areaME = texto(8);
    return k;
}

RutinasDorsel::PreciosDeListas &GrabacionComprobante::preciosDelPosteo()
{
    // Made at the first request and then kept, so the rows that GraboComprobante() loads in one go
    // are the ones precioDeLista() searches item by item. Building it needs the customer's
    // account, hence the call to clienteDelPosteo().
    if (!m_precios)
        m_precios.emplace(m_d.cabecera.cliente, clienteDelPosteo().cuentaCorriente);
    return *m_precios;
}

// The order of the steps matters. The items come before the account, which posts what they
// accumulated, and before documentosDelPedido(), which deletes source rows according to the
// quantities that the items have just moved. A step that returns false ends the posting at once
// and undoes nothing itself: the rows already written are left to the transaction of the caller.
bool GrabacionComprobante::GraboComprobante()
{
    // A voucher in foreign currency is entered with two amount decimals and the foreign price
    // decimals; what it posts in local currency takes the company's.
    m_d.reglas.decimalesImporte = DatosGenerales.DecimalImporte;
    m_d.reglas.decimalesPrecio = DatosGenerales.DecimalPrecios;
    // Built again from the items posted, whatever the window accumulated before.
    m_acumulados = {};
    m_tasasUsadas.clear();
    // The rate tables arrive with the voucher's data and are handed to CalculoItemMonedas() with
    // each row, so amounts left in them would be posted on top of the new ones.
    RutinasDorsel::LimpioImportesTasas(m_d.tasasML, m_d.tasasME);

    // Installation "HOLV" keeps its delivery notes as documents of their own, made from the
    // items marked for them; its delivery-note kinds write no goods voucher.
    if (instalacionDelPosteo("HOLV")) {
        // An invoice writes its delivery note under the note's own number with code "RE", then
        // goes on to the normal posting. An "RE" writes it under the voucher's number and code and
        // ends here. "RP" and "DR" end here as well, without adding a note.
        bool hecho = true;
        if (esTipo("FC"))
            hecho = holvinAltaRemito(m_d.comprobante.numeroRemito, QStringLiteral("RE"));
        else if (esTipo("RE"))
            hecho = holvinAltaRemito(m_d.confirmacion.numeroComprobante, m_d.cabecera.codigo);
        if (!hecho || esTipo("RE") || esTipo("RP") || esTipo("DR"))
            return hecho;
    }

    ClsItcabeza cabecera;
    cabecera.setConexionActiva(*ConexionGestion);
    // The header goes first because graboItem() copies its date, code, number and letter into each
    // item, which is what ties the items to it.
    if (!graboCabecera(cabecera))
        return false;
    // The items' list rows in one read: each one's price is looked up as it is written.
    const std::vector<QString> articulos = ArticulosPosteados(m_d.lineas);
    // The two lists grow together, so an article and its price list share a position. Repeated
    // articles are kept, since the same article may stand on two rows with different lists.
    QStringList codigos;
    QStringList listas;
    for (std::size_t fila = 0; fila < articulos.size(); ++fila)
        if (!articulos[fila].isEmpty()) {
            codigos << articulos[fila];
            listas << m_d.lineas.FilasItems[fila].Lista;
        }
    if (!codigos.isEmpty())
        preciosDelPosteo().Cargo(codigos, listas);
    // Counts the rows written and not the rows of the grid, so the item numbers have no gaps: if
    // rows 0, 2 and 5 are posted they become 0001, 0002 and 0003.
    int posteados = 0;
    for (int fila = 0; fila <= m_d.lineas.UltimoItem; ++fila) {
        // The previous row may have cleared the origin, and actualizoCantidadesPedido() chooses
        // the columns to move by it. Without this line, a line added by hand would keep the rows
        // after it from updating their order.
        m_d.comprobante.origenItems = m_origen;
        if (!m_d.lineas.EnUso(fila))
            continue;
        if (!graboItem(fila, cabecera, posteados))
            return false;
    }
    m_d.comprobante.origenItems = m_origen;
    if (!documentosDelPedido())
        return false;
    if (!GraboCuentaCorriente())
        return false;

    // The audit row has its place between two steps: GraboCuentaCorriente() sets the m_cuenta keys
    // that go into its text, and graboCobroContado() further down replaces them with those of the
    // receipt.
    const int reimpresiones = m_d.confirmacion.reimpresiones;
    const QString detalles = reimpresiones >= 1
                                 ? QString::number(reimpresiones) + QStringLiteral(" Reimpresiones")
                                 : QString();
    // The audit row does not stop the posting: what was posted stands without it.
    RutinasSarvel::GraboAuditoria(
        QStringLiteral("FC"), operacionDeAuditoria(m_d.comprobante.variante),
        m_d.cliente.cuenta + m_cuenta.cabeza + m_cuenta.codigoCabeza + m_cuenta.aplicado +
            m_cuenta.codigoAplicado + m_d.cliente.letra +
            m_d.cabecera.fechaEmision.toString(QStringLiteral("dd/MM/yyyy")),
        detalles, QStringLiteral("CTACLI"));

    const bool conPago =
        m_d.condicion.ingresaFormaPago == QLatin1String("S") && m_d.cobro.importeCobrado != 0;
    // With saldoCero "N" the voucher stands in the account balance, so the money received needs an
    // account entry of its own against it. With "S" the voucher was posted with a balance sign of
    // 0, and only the cash movement is written.
    if (conPago && m_d.condicion.saldoCero == QLatin1String("N") && !graboCobroContado())
        return false;
    if (conPago && !graboMovimientoFondos())
        return false;
    const Comprobante &v = m_d.comprobante;
    // Puts on the source order the same stamp that altaRemito() puts on a delivery note of this
    // installation. As the last step, its result is the result of the posting.
    if (instalacionDelPosteo("SKEW") && !v.numeroPedido.trimmed().isEmpty())
        return RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE PDCABEZA SET FILLER = ? WHERE TIPO = ? AND CLIENTE = ? AND "
                           "NROPED = ?"),
            {sello(), v.tipoPedido.trimmed(), m_d.cabecera.cliente.trimmed(),
             v.numeroPedido.trimmed()},
            *ConexionGestion, QStringLiteral("Actualiza Cabeza Pedido/Presupuesto/Remito"));
    return true;
}

QString GrabacionComprobante::sello() const
{
    // The text is padded or cut to exactly 80 characters, so the date starts at position 80
    // whatever its length. 15 March 2024 is written as 240315.
    return m_d.cabecera.lugParami.leftJustified(80, QLatin1Char(' '), true) +
           m_d.cabecera.fechaEmision.toString(QStringLiteral("yyMMdd"));
}

bool GrabacionComprobante::graboCabecera(ClsItcabeza &h)
{
    const Cabecera &c = m_d.cabecera;
    const DatosCliente &k = m_d.cliente;
    const Comprobante &v = m_d.comprobante;
    h.Limpiar();
    h.setFECEMISION(c.fechaEmision);
    h.setCODMOV(c.codigo);
    h.setNROCOMP(m_d.confirmacion.numeroComprobante);
    h.setLETRA(k.letra);
    h.setCLIENTE(c.cliente);
    h.setVENDEDOR(c.vendedor);
    h.setTRANSPORTE(c.transporte);
    h.setFECVENC(c.fechaVencimiento);
    h.setCONDVENTA(c.condicion);
    h.setACTUALIZA(float(c.pmp));
    h.setBONIFICA(float(m_d.reglas.tasas.Bonificacion));
    // The surcharge is held as a fraction and stored as a percentage: 0.05 becomes 5.
    h.setRECFINAN(float(m_d.reglas.tasas.TasaRecargo * 100));
    h.setNROREF(c.referencia);
    h.setAPLICADO(c.aplicacionS + c.aplicacion);
    h.setCOTIZACION(c.cotizacion);
    // The trimmed text serves only to see whether there is an order number; what is stored is the
    // untrimmed pair. A blank one gives way to the order that the delivery note came from, the
    // same rule GraboCuentaCorriente() follows for PEDIDO.
    const QString pedido = QString(c.pedidoS + c.pedido).trimmed();
    h.setNROPEDIDO(pedido.isEmpty() ? v.pedidoDelRemito : c.pedidoS + c.pedido);
    h.setNROREMITO(v.numeroRemito);
    h.setPEDREM(v.tipoPedido);
    h.setOPERACION(m_origen);
    h.setMONEDAORIG(c.monedaOrigen);
    h.setMONEDAIMP(c.monedaImpresion);
    h.setLEYENDA(c.lugarEntrega);
    // An invoice gathering several documents carries none's comment.
    h.setCOMENTARIO(v.acumulaDocumentos ? QString() : v.comentario);
    h.setRAZONSOC(k.razonSocial);
    h.setDIRECCION(k.direccionEntrega);
    h.setLOCALIDAD(k.localidadEntrega);
    h.setCODPOSTAL(k.codPostalEntrega);
    h.setPROVINCIA(k.provinciaEntrega);
    h.setPAIS(k.paisEntrega);
    h.setCUIT(k.cuit);
    h.setIGRBRT(k.ingresosBrutos);
    // The box shows the package count in country "Z" and in installation "BOKS", each on its
    // own; the later of these values wins.
    if (DatosGenerales.PAIS == QLatin1String("Z") || instalacionDelPosteo("BOKS"))
        h.setFILLER(RutinasGenerales::TextoNumero(c.comision).trimmed());
    if (instalacionDelPosteo("DULI"))
        h.setFILLER(c.tipoFacturacion);
    if (instalacionDelPosteo("DOZE"))
        h.setFILLER(v.fillerPedido);
    if (instalacionDelPosteo("DEZU")) {
        // The four carrier data are taken by position, in the order name, document, chassis and
        // semi-trailer.
        const auto &t = m_d.confirmacion.transporteDatos;
        h.setNOMBRE(t[0]);
        h.setDOCUMENTO(t[1]);
        h.setCHASIS(t[2]);
        h.setSEMI(t[3]);
    }
    return h.Grabar(QStringLiteral("I"));
}

// Gives the article's list price in both currencies. The caller must already have loaded the
// article's tax rates and the list's currency and tax flag, as graboItem() does. At a rate of 350,
// a price of 10 on an "E" list gives 3500 local and 10 foreign; a price of 3500 on an "L" list
// gives the same pair. Another currency mark leaves both figures equal to the listed price.
void GrabacionComprobante::precioDeLista(const ClsArticulo &articulo, ItemActual &item,
                                         double &local, double &extranjero)
{
    const double cotizacion = m_d.cabecera.cotizacion;
    const qint16 decimalesPrecio = m_d.reglas.decimalesPrecio;
    double descuento = 0;
    double p = 0;
    preciosDelPosteo().Busco(articulo.NUMERO(), item.Lista, descuento, p);
    double q = p;
    if (item.MonedaLista == QLatin1String("E"))
        p = RedondeoDecimales(p * cotizacion, decimalesPrecio);
    else if (item.MonedaLista == QLatin1String("L"))
        q = cotizacion == 0 ? 0 : RedondeoDecimales(p / cotizacion, decimalesPrecio);
    // The conversion works on the local price alone, so the foreign one is worked out again from
    // its result, and a rate of 0 leaves it at 0. The rates are those of the article's slot, which
    // change from row to row.
    if (item.ListaConImpuestos == QLatin1String("S")) {
        const auto &tasas = m_d.impuestos.tasas[kSlotArticulo];
        p = RutinasDorsel::ConviertoPrecioImpuestos(DatosGenerales.PAIS, QStringLiteral("S"), p,
                                                    articulo.INTERNOFIJO(), articulo.INTERNOVALOR(),
                                                    tasas[1], tasas[2], tasas[3]);
        q = cotizacion == 0 ? 0 : p / cotizacion;
    }
    local = RedondeoDecimales(p, decimalesPrecio);
    extranjero = RutinasDorsel::RedondeoPreciosME(q, RutinasGenerales::DecimalesDeLaEmpresa());
}

double GrabacionComprobante::comision(const ClsArticulo &articulo) const
{
    if (instalacionDelPosteo("QOTU"))
        return m_d.cabecera.comision;
    // The article's group picks one of nine columns of the seller: group 3 reads Grupo3. Text that
    // is not a whole number becomes 0 and earns no commission, as does a group of 10, a voucher
    // without a seller or a seller that cannot be read.
    const int grupo = articulo.Propiedad(QStringLiteral("GRCOMISION")).toString().trimmed().toInt();
    if (grupo < 1 || grupo > 9 || m_d.cabecera.vendedor.trimmed().isEmpty())
        return 0;
    ClsVendedor vendedor;
    vendedor.setConexionActiva(*ConexionGestion);
    if (!vendedor.Leer(m_d.cabecera.vendedor))
        return 0;
    return RutinasGenerales::ConviertoNumero(
        vendedor.Propiedad(QStringLiteral("Grupo") + QString::number(grupo)).toString());
}

// Posts one row: loads it, prices it, adds it to the totals, saves the item, moves the quantities
// of the source document and then the stock. A row that filaPosteada() rejects counts as done and
// uses up no item number. Since false stops the whole posting, it is returned only when a read or
// a write fails or is refused.
bool GrabacionComprobante::graboItem(int fila, const ClsItcabeza &h, int &posteados)
{
    LineasComprobante &l = m_d.lineas;
    const Cabecera &c = m_d.cabecera;
    const QString codigoArticulo = l.MatrizItems(fila, kItemArticulo).trimmed();
    if (!filaPosteada(l, fila))
        return true;
    ItemActual item;
    CargoItemActual(l.FilasItems[std::size_t(fila)], l.MatrizItems(fila, kItemPresentacion),
                    l.MatrizItems(fila, kItemDeposito), m_d.reglas.decimalesImporte, item);
    // An article deleted meanwhile refuses the posting with the class's own message, instead
    // of posting a voucher whose total no longer matches its items.
    ClsArticulo articulo;
    articulo.setConexionActiva(*ConexionGestion);
    if (!articulo.LeerParaVenta(codigoArticulo, true))
        return false;

    // These two calls prepare precioDeLista(): the first loads the tax rates of this article for
    // the customer's province, the second the currency of the row's list and whether its prices
    // include taxes.
    LeeImpArt(articulo.Propiedad(QStringLiteral("IMPUESTOS")).toString(), m_d.cliente.provinciaPais,
              m_d.impuestos);
    QString nombreLista;
    QString funcion;
    RutinasSarvel::LeoListaPrecios(item.Lista, nombreLista, item.MonedaLista,
                                   item.ListaConImpuestos, false, funcion);
    double precioVentaML = 0;
    double precioVentaME = 0;
    precioDeLista(articulo, item, precioVentaML, precioVentaME);
    // The row enters the accumulators and the rate tables here, in both currencies.
    // GraboCuentaCorriente() posts those figures, so a row that skipped this call would be missing
    // from the breakdown of the voucher.
    CalculoItemMonedas(item, m_d.reglas, m_acumulados, m_d.tasasML, m_d.tasasME);

    ClsItitems it;
    it.setConexionActiva(*ConexionGestion);
    it.Limpiar();
    it.setFECEMISION(h.FECEMISION());
    it.setCODMOV(h.CODMOV());
    it.setNROCOMP(h.NROCOMP());
    it.setLETRA(h.LETRA());
    it.setITEM(QStringLiteral("%1").arg(++posteados, 4, 10, QLatin1Char('0')));
    it.setARTICULO(codigoArticulo);
    // The typed description is stored only for articles that allow it to change; for the others
    // the field stays as Limpiar() left it.
    if (articulo.MODIFDESCR() == QLatin1String("S"))
        it.setDESCART(l.MatrizItems(fila, kItemDescripcion));
    it.setREGISTRO(item.Deposito);
    it.setLISTAPRE(item.Lista);
    it.setES(m_d.comprobante.codigo.entradaSalida);
    it.setPRESENTA(item.Presentacion);
    it.setDESCUENTO(item.DescuentoItem);
    it.setCOMISION(float(comision(articulo)));
    // A line carries the origin of the voucher only if it comes from a source item. A
    // price-difference code then turns it into "DPR", except on a line from an "FR" origin. A line
    // added by hand to such an "FR" voucher has no origin at this point, so it becomes "DPR" too.
    QString operacion = item.ItemPed.trimmed().isEmpty() ? QString() : m_origen;
    if (m_d.comprobante.codigo.diferenciaPrecio == QLatin1String("S") &&
        operacion != QLatin1String("FR"))
        operacion = QStringLiteral("DPR");
    it.setOPERACION(operacion);
    it.setDESPACHO(item.Despacho);
    it.setPARTIDA(item.Partida);
    it.setTASA(QString::number(item.Tasa));
    it.setBULTOS(item.Bultos);
    it.setUNIDADES(item.Unidades);
    if (articulo.DOBLEMED() == QLatin1String("S"))
        it.setPIEZAS(item.Bultos);
    // A batch invoice of several documents names no document's item: its lines name their
    // documents only for the updates of those.
    it.setITEMPED(m_d.comprobante.acumulaDocumentos ? QString() : item.ItemPed);
    const FilaItem &guardada = l.FilasItems[std::size_t(fila)];
    for (int t = 0; t < ClsItitems::kTalles; ++t)
        it.setCANTALLE(t, double(guardada.Talles[std::size_t(t)]));
    ImportesEnItem(item, it);
    // Costs and list prices are copied to the item as they stand at the sale, from the article
    // read above and before the stock update below receives it. Later changes in the article's
    // costs do not reach items already posted.
    const std::pair<const char *, double> costos[] = {
        {"PPPML", articulo.PPPML()},      {"PPPME", articulo.PPPME()},
        {"PUCML", articulo.PRULTCPAML()}, {"PUCME", articulo.PRULTCPAME()},
        {"PRECVTAML", precioVentaML},     {"PRECVTAME", precioVentaME}};
    for (const auto &[columna, importe] : costos)
        it.setImporte(QLatin1String(columna), importe);
    for (const char *codigo : {"TEZV", "ZOBE", "ZEBS", "FUGG", "POGS"})
        if (instalacionDelPosteo(codigo))
            it.setFILLER(RutinasGenerales::TextoNumero(item.CantidadExtra));
    if (instalacionDelPosteo("BUDU") || instalacionDelPosteo("RAGZ"))
        it.setFILLER(item.TextoItem1);
    if (instalacionDelPosteo("ZAPU"))
        it.setNPI(item.TextoItem1);
    const Comprobante &v = m_d.comprobante;
    if (instalacionDelPosteo("SARP")) {
        // The date is held as a count of days from 30 December 1899: 45000 is 15 March 2023. Zero,
        // which is also what blank or non-numeric text gives, is stored as a null date.
        const int dia = l.DatosItems(fila, kDatoFechaGuia).trimmed().toInt();
        it.setPropiedad(QStringLiteral("NUMEROGUIA"), l.DatosItems(fila, kDatoNumeroGuia));
        it.setPropiedad(QStringLiteral("FECHAGUIA"),
                        dia == 0 ? QDate() : QDate(1899, 12, 30).addDays(dia));
        it.setPropiedad(QStringLiteral("ORIGENGUIA"), l.DatosItems(fila, kDatoOrigenGuia));
        it.setPropiedad(QStringLiteral("DESTINOGUIA"), l.DatosItems(fila, kDatoDestinoGuia));
    }
    if (instalacionDelPosteo("GISP")) {
        // The line is looked up by the order it names itself, through pedidoDeLinea(), because in
        // an invoice of several orders the lines do not share one.
        QString movimiento;
        Modificaciones::LeoNroMovMatPedido(v.tipoPedido, c.cliente, pedidoDeLinea(item),
                                           item.ItemPed, movimiento);
        it.setNROMOVMAT(movimiento);
    }
    if (instalacionDelPosteo("NANS")) {
        QString rubro;
        QString seccion;
        Modificaciones::LeoRubroSeccionPedido(v.tipoPedido, c.cliente, pedidoDeLinea(item),
                                              item.ItemPed, rubro, seccion);
        it.setPropiedad(QStringLiteral("RUBRO"), rubro);
        it.setPropiedad(QStringLiteral("SECCION"), seccion);
    }

    // Invoicing against orders: the order's delivery note moves the stock, not the invoice.
    const bool sinStock = ((m_origen == QLatin1String("FP") || m_origen == QLatin1String("DPF")) &&
                           contraPedidos()) ||
                          (instalacionDelPosteo("ZAPU") && m_origen == QLatin1String("DRF") &&
                           (c.codigo == QLatin1String("10") || c.codigo == QLatin1String("NN")));
    // A sign of 0 does more than mark the item: it also skips the whole block below with the stock
    // and costs, the serial numbers and the replenishment stock. It is set before the kit slip and
    // the save because both work on this record.
    if (sinStock)
        it.setSIGNO(0);

    if (articulo.KIT() == QLatin1String("S") && !RutinasDorsel::GeneroValeProduccion(h, it))
        return false;
    if (!it.Grabar(QStringLiteral("I")))
        return false;
    // Rates of the saved items joined into one text, which GraboCuentaCorriente() passes on when
    // it writes the voucher's rates. Rows with rates 1, 1 and 2 leave "112".
    m_tasasUsadas += QString::number(item.Tasa).trimmed();

    if (!actualizoCantidadesPedido(fila, item, articulo))
        return false;
    // This has to follow actualizoCantidadesPedido(), which reads the origin and may also give the
    // line an item number, that of the delivery note it has just written. GraboComprobante()
    // restores the origin for the next row.
    if (item.ItemPed.trimmed().isEmpty())
        m_d.comprobante.origenItems.clear();

    if (it.SIGNO() != 0) {
        if (!RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("N"),
                                                 QStringLiteral("N"), {}, articulo, it))
            return false;
        if (!RutinasDorsel::GraboNumerosSerie(QStringLiteral("F"), item.Series, {}, item.ItemPed,
                                              c.cliente, m_d.cliente.razonSocial, articulo, it))
            return false;
        // The sign carries the direction: 5 units with a sign of -1 lower the replenishment stock
        // by 5, and with a sign of 1 raise it by 5. The sum is rounded in the database to the
        // company's quantity decimals.
        if (instalacionDelPosteo("ETOQ") &&
            !RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("UPDATE ARTICULO SET STKREPOSIC = ROUND(STKREPOSIC + ?, ?) "
                               "WHERE NUMERO = ?"),
                {item.Unidades * it.SIGNO(), int(DatosGenerales.DecimalCantidades), codigoArticulo},
                *ConexionGestion, QStringLiteral("Actualiza Stock Reposición")))
            return false;
    }
    return RutinasDorsel::ActualizoUltVentaArticulo(m_d.comprobante.codigo.tipo, codigoArticulo,
                                                    c.fechaEmision);
}

// Finds the first row of an article not yet fulfilled, a null CUMPLIDO counting as open. An empty
// result means either that there is none or that the read failed; the caller tells them apart with
// ConexionGestion->Fallo().
QString GrabacionComprobante::primerItemAbierto(const QString &articulo) const
{
    // The rows held till the commit: another workstation closing the first one meanwhile makes
    // the next one the first.
    Recordset rst;
    if (RutinasBaseDatos::LeoEnGrabacion(
            rst,
            QStringLiteral("SELECT ITEM FROM PDITEMS WHERE TIPO = ? AND CLIENTE = ? AND "
                           "NROPED = ? AND ARTICULO = ? AND (CUMPLIDO IS NULL OR CUMPLIDO <> 'S') "
                           "ORDER BY ITEM") +
                Dialecto::Bloqueando(ConexionGestion->TipoDeBase),
            {m_d.comprobante.tipoPedido, m_d.cabecera.cliente.trimmed(),
             m_d.comprobante.numeroPedido.trimmed(), articulo},
            *ConexionGestion, QStringLiteral("Lee Items Pedido/Presupuesto/Remito")) == 0)
        return {};
    return rst.Fields(0).toString().trimmed();
}

// Brings the source document up to date with what this line takes from it or gives back. A
// delivery note first writes its own item; then the origin decides which columns rise, fall or go
// to zero, and they go into one UPDATE of one source row. Marking the row as fulfilled and giving
// it its lot come last, and only for a line that names its source item.
bool GrabacionComprobante::actualizoCantidadesPedido(int fila, ItemActual &item,
                                                     const ClsArticulo &articulo)
{
    const Comprobante &v = m_d.comprobante;
    const Cabecera &c = m_d.cabecera;
    const QString origen = v.origenItems;
    const bool conPedidos = contraPedidos();
    const QString articuloFila = m_d.lineas.MatrizItems(fila, kItemArticulo).trimmed();
    const FilaItem &guardada = m_d.lineas.FilasItems[std::size_t(fila)];
    // The source's item, before a delivery note's own item takes its place on the line.
    const QString itemPedido = item.ItemPed.trimmed();

    // The delivery note becomes a type "R" document, from which it can be invoiced later. Its
    // header is written afterwards by altaRemito(), under the same type, customer and number, so
    // these keys must stay equal in both places.
    if (origen == QLatin1String("RE") || (origen == QLatin1String("RP") && !conPedidos)) {
        ClsPditems r;
        r.setConexionActiva(*ConexionGestion);
        r.Limpiar();
        // Numbered by the position in the grid and not by a count: the row with index 4 becomes
        // 005 even if an earlier one was not posted.
        const QString numero = QStringLiteral("%1").arg(fila + 1, 3, 10, QLatin1Char('0'));
        r.setTIPO(QStringLiteral("R"));
        r.setCLIENTE(c.cliente);
        r.setNROPED(m_d.confirmacion.numeroComprobante);
        r.setITEM(numero);
        r.setARTICULO(articuloFila);
        r.setPRESENTA(item.Presentacion);
        r.setDESCUENTO(item.DescuentoItem);
        r.setLISTA(item.Lista);
        r.setPRECIO(item.PrecioOriginal);
        r.setBULTPED(item.Bultos);
        r.setCANTPED(item.Unidades);
        for (int t = 0; t < 15; ++t)
            r.setCANTPEDT(t, double(guardada.Talles[std::size_t(t)]));
        r.setFECRECEP(c.fechaEmision);
        r.setDEPSALIDA(item.Deposito);
        r.setDESPACHO(item.Despacho);
        r.setPARTIDA(item.Partida);
        if (articulo.MODIFDESCR() == QLatin1String("S"))
            r.setDESCART(m_d.lineas.MatrizItems(fila, kItemDescripcion));
        if (instalacionDelPosteo("BUDU") || instalacionDelPosteo("RAGZ"))
            r.setFILLER(item.TextoItem1);
        if (instalacionDelPosteo("ZAPU"))
            r.setNPI(item.TextoItem1);
        if (!r.Grabar(QStringLiteral("I")))
            return false;
        // From here on the line names its delivery-note item, which graboItem() passes to the
        // serial numbers. The order's row is still found through itemPedido, saved above for that
        // purpose.
        item.ItemPed = numero;
    }
    // A voucher with no source document has nothing more to update.
    const QString numeroPedido = pedidoDeLinea(item);
    if (numeroPedido.isEmpty())
        return true;

    // Each fragment: the column, whether it rises, falls or is zeroed, and by how much.
    struct Fragmento
    {
        QString columna;
        int sentido; // 1 up, -1 down, 0 zeroed
        double cantidad;
        qint16 decimales;
    };
    std::vector<Fragmento> fragmentos;
    const qint16 dc = DatosGenerales.DecimalCantidades;
    const qint16 db = DatosGenerales.DecimalBultos;
    // A pair is the units and the packages of one stage. With "FAC" and -1, CANTFAC falls by the
    // line's units and BULTFAC by its packages, each rounded to its own number of decimals.
    const auto par = [&](const char *raiz, int sentido) {
        if (sentido == 0) {
            fragmentos.push_back({QStringLiteral("CANT") + QLatin1String(raiz), 0, 0, dc});
            fragmentos.push_back({QStringLiteral("BULT") + QLatin1String(raiz), 0, 0, db});
            return;
        }
        fragmentos.push_back(
            {QStringLiteral("CANT") + QLatin1String(raiz), sentido, item.Unidades, dc});
        fragmentos.push_back(
            {QStringLiteral("BULT") + QLatin1String(raiz), sentido, item.Bultos, db});
    };
    // The same as the two above, packages first, as the increases are written.
    const auto parBultosPrimero = [&](const char *raiz, int sentido) {
        fragmentos.push_back(
            {QStringLiteral("BULT") + QLatin1String(raiz), sentido, item.Bultos, db});
        fragmentos.push_back(
            {QStringLiteral("CANT") + QLatin1String(raiz), sentido, item.Unidades, dc});
    };
    // A size's quantity column, the size in two digits (CANTFACT07): joined, not formatted,
    // as each line names thirty or sixty of them.
    const auto columnaTalle = [](const char *raiz, int t) -> QString {
        return QStringLiteral("CANT") + QLatin1String(raiz) + QLatin1Char('T') +
               QLatin1Char(char('0' + t / 10)) + QLatin1Char(char('0' + t % 10));
    };
    const auto talles = [&](const char *raiz, int sentido) {
        for (int t = 0; t < 15; ++t)
            fragmentos.push_back(
                {columnaTalle(raiz, t), sentido, double(guardada.Talles[std::size_t(t)]), dc});
    };
    // An increase of one pair with its pending pair zeroed, then the sizes alike.
    const auto sube = [&](const char *hecho, const char *pendiente) {
        // With "FAC" and "FRE" this raises BULTFAC and CANTFAC by what the line takes and sets
        // CANTFRE and BULTFRE to 0.
        parBultosPrimero(hecho, 1);
        fragmentos.push_back({QStringLiteral("CANT") + QLatin1String(pendiente), 0, 0, dc});
        fragmentos.push_back({QStringLiteral("BULT") + QLatin1String(pendiente), 0, 0, db});
    };
    const auto subeTalles = [&](const char *hecho, const char *pendiente) {
        talles(hecho, 1);
        for (int t = 0; t < 15; ++t)
            fragmentos.push_back({columnaTalle(pendiente, t), 0, 0, dc});
    };

    // Which columns each origin moves. "DR" lowers the ordered quantity of a delivery note, or the
    // delivered quantity of an order; "DPF" lowers the invoiced one; "FP" and "FR" raise the
    // invoiced one; "RP" raises the delivered one. When contraPedidos() is false, "DPF", "FP" and
    // "RP" move the other pair as well. The pairs lowered have no pending quantities to clear,
    // while those raised zero theirs.
    if (origen == QLatin1String("DR") && v.tipoPedido == QLatin1String("R")) {
        par("PED", -1);
        talles("PED", -1);
    } else if (origen == QLatin1String("DR") && v.tipoPedido == QLatin1String("P")) {
        par("REM", -1);
        talles("REM", -1);
    } else if (origen == QLatin1String("DPF")) {
        par("FAC", -1);
        if (!conPedidos)
            par("REM", -1);
        talles("FAC", -1);
        if (!conPedidos)
            talles("REM", -1);
    } else if (origen == QLatin1String("DRF") && instalacionDelPosteo("ZAPU") &&
               (c.codigo == QLatin1String("10") || c.codigo == QLatin1String("NN"))) {
        par("FAC", -1);
    } else if (origen == QLatin1String("FP")) {
        sube("FAC", "FRE");
        if (!conPedidos)
            sube("REM", "ARE");
        subeTalles("FAC", "FRE");
        if (!conPedidos)
            subeTalles("REM", "ARE");
    } else if (origen == QLatin1String("FR")) {
        sube("FAC", "FRE");
        subeTalles("FAC", "FRE");
    } else if (origen == QLatin1String("RP")) {
        sube("REM", "ARE");
        if (!conPedidos)
            sube("FAC", "FRE");
        subeTalles("REM", "ARE");
        if (!conPedidos)
            subeTalles("FAC", "FRE");
    }
    // An "RE" goes no further than this: its own item is written and no column of a source row
    // moves.
    if (fragmentos.empty())
        return true;

    // A line added by hand moves one row of its article: the first one still open, so that
    // the same quantity is not taken from every row of that article.
    const QString itemMovido = itemPedido.isEmpty() ? primerItemAbierto(articuloFila) : itemPedido;
    // The failure test comes before the empty one, because a failed look-up also gives an empty
    // item and would pass for an article with no open row.
    if (ConexionGestion->Fallo())
        return false;
    // The order has no open row for the article of a line added by hand, so its quantities stay as
    // they are and the posting goes on.
    if (itemMovido.isEmpty())
        return true;

    // Columns and values are built in the same pass so that each placeholder meets its own value;
    // a zeroed column has neither. An "FP" line starts with BULTFAC=ROUND(BULTFAC + ?,n), then
    // CANTFAC in the same way, then CANTFRE=0 and BULTFRE=0. The column names come from this
    // method and not from input, so they can be joined to the text.
    QString actualizo = QStringLiteral("UPDATE PDITEMS SET ");
    QVariantList valores;
    for (const Fragmento &f : fragmentos) {
        if (&f != &fragmentos.front())
            actualizo += QLatin1Char(',');
        if (f.sentido == 0) {
            actualizo += f.columna + QStringLiteral("=0");
            continue;
        }
        actualizo += f.columna + QStringLiteral("=ROUND(") + f.columna +
                     (f.sentido > 0 ? QStringLiteral(" + ?,") : QStringLiteral(" - ?,")) +
                     QString::number(f.decimales) + QLatin1Char(')');
        valores << f.cantidad;
    }
    const QString donde =
        QStringLiteral(" WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ? AND ITEM = ?");
    const QVariantList clave{v.tipoPedido, c.cliente.trimmed(), numeroPedido, itemMovido};
    const QString titulo = QStringLiteral("Actualiza cantidades Items Pedido/Presupuesto/Remito");
    if (v.variante == Variante::Batch) {
        // The run read the documents before this transaction: the item is invoiced only while
        // what it takes is still pending, so that two runs never invoice it twice.
        qint32 filas = 0;
        // The pending quantity is tested in the WHERE of the same UPDATE, which leaves no gap
        // between checking and taking. With 10 packages ordered, 8 already invoiced and 3 to take,
        // 2 >= 3 fails, no row changes and filas comes back as 0.
        if (!RutinasBaseDatos::EjecutoContando(
                actualizo + donde + QStringLiteral(" AND ROUND(BULTPED - BULTFAC,%1) >= ?").arg(db),
                valores + clave + QVariantList{item.Bultos}, *ConexionGestion, titulo, filas))
            return false;
        if (filas != 1) {
            const QString texto = QStringLiteral("El item ") + itemMovido +
                                  QStringLiteral(" del Pedido/Remito ") + numeroPedido +
                                  QStringLiteral(" ya no tiene pendiente lo que se factura: la "
                                                 "factura no se registra.");
            const QString caption = m_d.titulo;
            // The text and the title are captured by value, so the message does not depend on this
            // call still being active when it is shown. It is handed to the connection instead of
            // being opened here, where the rows are still locked.
            ConexionGestion->MuestroFueraDeTransaccion(
                [texto, caption] { Dialogos::MsgBox(texto, Dialogos::Icono::Critico, caption); },
                false);
            return false;
        }
    } else if (!RutinasBaseDatos::EjecutoSentencia(actualizo + donde, valores + clave,
                                                   *ConexionGestion, titulo)) {
        return false;
    }
    // A line added by hand has no source item of its own, so it neither closes a row nor gives it
    // a dispatch or lot.
    if (itemPedido.isEmpty())
        return true;

    // Runs after the quantities because its condition compares their new values. Of 10 packages
    // ordered, 6 invoiced and 6 delivered close the row, since both agree; 10 invoiced and 4
    // delivered leave it open.
    if (item.Cumplido == QLatin1String("S") &&
        !RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE PDITEMS SET CUMPLIDO = 'S'") + donde +
                QStringLiteral(" AND ((BULTFAC>=BULTPED AND BULTREM>=BULTPED) OR BULTFAC=BULTREM)"),
            clave, *ConexionGestion,
            QStringLiteral("Actualiza cumplido Items Pedido/Presupuesto/Remito")))
        return false;
    // The first posting with a dispatch or lot gives it to the order's row; a row that already has
    // either keeps what it has.
    if ((origen == QLatin1String("FP") || origen == QLatin1String("RP")) && conPedidos &&
        !(item.Partida.trimmed().isEmpty() && item.Despacho.trimmed().isEmpty())) {
        // A blank goes in as a null and not as an empty text, because the condition of the
        // statement below recognises an unset column by IS NULL.
        const auto oNulo = [](const QString &t) {
            return t.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                         : QVariant(t.trimmed());
        };
        return RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE PDITEMS SET DESPACHO = ?, PARTIDA = ?") + donde +
                QStringLiteral(" AND DESPACHO IS NULL AND PARTIDA IS NULL"),
            QVariantList{oNulo(item.Despacho), oNulo(item.Partida)} + clave, *ConexionGestion,
            QStringLiteral("Actualiza Despacho/Partida Items Pedido"));
    }
    return true;
}

QString GrabacionComprobante::pedidoDeLinea(const ValoresItem &item) const
{
    // The order named on the line comes before the voucher's. The voucher's number is only the
    // default for lines that name none, and the result is empty when neither is set.
    const QString propio = item.Pedido.trimmed();
    return propio.isEmpty() ? m_d.comprobante.numeroPedido.trimmed() : propio;
}

std::vector<DocumentoFacturado> GrabacionComprobante::documentosFacturados() const
{
    // Gives the callers one list to walk in each case: the documents gathered by the voucher, its
    // single order as a list of one, or an empty list, with which their loops do nothing.
    const Comprobante &v = m_d.comprobante;
    if (!v.documentos.empty())
        return v.documentos;
    if (v.numeroPedido.trimmed().isEmpty())
        return {};
    return {{v.numeroPedido.trimmed(), v.depuraPedido}};
}

// Deletes the items of a document that meet the condition, and the header only when no item at all
// is left. The condition is joined to the SQL as it stands, so it must begin with AND and be fixed
// text like that of the callers here; values belong in the parameters.
bool GrabacionComprobante::borroCumplidos(const QString &numeroPedido, const QString &condicion,
                                          const QString &tituloItems, const QString &tituloCabeza)
{
    const Comprobante &v = m_d.comprobante;
    const QString donde = QStringLiteral(" WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ?");
    const QVariantList clave{v.tipoPedido, m_d.cabecera.cliente.trimmed(), numeroPedido};
    if (!RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM PDITEMS") + donde +
                                                condicion,
                                            clave, *ConexionGestion, tituloItems))
        return false;
    Recordset rst;
    const qint16 quedan =
        RutinasBaseDatos::LeoEnGrabacion(rst, QStringLiteral("SELECT ITEM FROM PDITEMS") + donde,
                                         clave, *ConexionGestion, tituloItems);
    // A failed read must not pass for a document without items, since that would delete the header
    // of one that still has them. For that reason the failure is tested before the count.
    if (ConexionGestion->Fallo())
        return false;
    if (quedan != 0)
        return true;
    return RutinasBaseDatos::EjecutoSentencia(QStringLiteral("DELETE FROM PDCABEZA") + donde, clave,
                                              *ConexionGestion, tituloCabeza);
}

// Closes the work on the source documents once all the rows are posted. The headers are updated
// before any is deleted, and the split of a pending order comes last, when the header already
// carries this invoice and the served rows may be gone. The tests use m_origen, the origin of the
// whole voucher, and not the one graboItem() may have cleared.
bool GrabacionComprobante::documentosDelPedido()
{
    const Comprobante &v = m_d.comprobante;
    const Cabecera &c = m_d.cabecera;
    const QString &numero = m_d.confirmacion.numeroComprobante;
    if (!esTipo("RE")) {
        QStringList columnas;
        QVariantList valores;
        const auto pongoColumna = [&](const char *columna, const QString &valor) {
            columnas << QLatin1String(columna) + QStringLiteral(" = ?");
            valores << valor;
        };
        if (m_origen == QLatin1String("FP")) {
            pongoColumna("FACTURA", numero);
            if (!v.numeroRemito.trimmed().isEmpty())
                pongoColumna("PEDREM", v.numeroRemito);
        } else if (m_origen == QLatin1String("FR")) {
            pongoColumna("FACTURA", numero);
        }
        if (esTipo("RP"))
            pongoColumna("PEDREM", numero);
        if (!v.codigo.estado.trimmed().isEmpty())
            pongoColumna("ESTADO", v.codigo.estado);
        // Installation "GISP"'s documents invoiced in a batch keep the invoice's number.
        if (v.variante == Variante::Batch && instalacionDelPosteo("GISP"))
            pongoColumna("FILLER", numero);
        // With no column to set the UPDATE would have an empty SET list, so the documents are then
        // left alone. The same values go to each document gathered; only the number in the key
        // changes.
        if (!columnas.isEmpty())
            for (const DocumentoFacturado &documento : documentosFacturados())
                if (!RutinasBaseDatos::EjecutoSentencia(
                        QStringLiteral("UPDATE PDCABEZA SET ") + columnas.join(QLatin1Char(',')) +
                            QStringLiteral(" WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ?"),
                        valores + QVariantList{v.tipoPedido.trimmed(), c.cliente.trimmed(),
                                               documento.numero},
                        *ConexionGestion, QStringLiteral("Actualiza Cabeza Pedidos/Presupuestos")))
                    return false;
    }
    // The items of this delivery note are already in place, written row by row by
    // actualizoCantidadesPedido(); this adds the header they belong to.
    if ((esTipo("RE") || (esTipo("RP") && !contraPedidos())) &&
        !altaRemito(numero, c.codigo, false))
        return false;
    // A return has lowered BULTPED on the rows of the delivery note. Those brought down to 0 with
    // nothing invoiced are deleted, and the header with them if they were the last.
    if (m_origen == QLatin1String("DR") &&
        !borroCumplidos(v.numeroPedido.trimmed(), QStringLiteral(" AND BULTPED<=0 AND BULTFAC=0"),
                        QStringLiteral("Eliminanado Items del Remito"),
                        QStringLiteral("Eliminando Cabeza Remito")))
        return false;
    const bool servido = m_origen == QLatin1String("FP") || m_origen == QLatin1String("FR") ||
                         m_origen == QLatin1String("RP");
    // Only documents marked "S" for clearing lose their served rows. A row with 10 packages
    // ordered goes when 10 are both invoiced and delivered, or when it is marked as fulfilled and
    // both quantities agree.
    if (servido)
        for (const DocumentoFacturado &documento : documentosFacturados())
            if (documento.depura == QLatin1String("S") &&
                !borroCumplidos(documento.numero,
                                QStringLiteral(" AND ((BULTFAC>=BULTPED AND BULTREM>=BULTPED) OR "
                                               "(CUMPLIDO='S' AND BULTFAC=BULTREM))"),
                                QStringLiteral("Eliminando Items del Pedido/Remito"),
                                QStringLiteral("Eliminando Cabeza Pedido/Remito")))
                return false;
    if (instalacionDelPosteo("TOLN") && m_origen == QLatin1String("FP"))
        return pedidoPendiente();
    return true;
}

// Moves what an order still has pending to a new order. It finds a free number, saves the header
// again under it, copies the open rows with only their pending quantities, and finally closes the
// rows of the first order by making invoiced equal to ordered.
bool GrabacionComprobante::pedidoPendiente()
{
    const Comprobante &v = m_d.comprobante;
    const QString cliente = m_d.cabecera.cliente.trimmed();
    const QString tipo = v.tipoPedido.trimmed();
    const QString numero = v.numeroPedido.trimmed();
    ClsPdcabeza cabeza;
    cabeza.setConexionActiva(*ConexionGestion);
    // The order may no longer exist: borroCumplidos() has just run and deletes the header once all
    // its rows are served. Nothing is pending in that case, so it is no failure.
    if (numero.isEmpty() || !cabeza.Leer(tipo, cliente, numero))
        return true;
    // The same condition selects the rows to copy and, at the end, those to close. If the two
    // differed, a quantity could be closed without being copied, or copied and left open as well.
    const QString abiertos = QStringLiteral(" AND BULTFAC<BULTPED AND CUMPLIDO='N'");
    const QString donde = QStringLiteral(" WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ?");
    const QVariantList clave{tipo, cliente, numero};
    // The rows held till the commit, so that what another workstation invoices of them is in
    // the pending quantities and not overwritten by the invoiced quantities written below.
    Recordset rst;
    const qint16 hay = RutinasBaseDatos::LeoEnGrabacion(
        rst,
        QStringLiteral("SELECT * FROM PDITEMS") + donde + abiertos +
            QStringLiteral(" ORDER BY ITEM") + Dialecto::Bloqueando(ConexionGestion->TipoDeBase),
        clave, *ConexionGestion, QStringLiteral("Lee Items Pedidos/Presupuestos"));
    if (ConexionGestion->Fallo())
        return false;
    if (hay == 0)
        return true;
    QString candidato;
    // The first character of the number is replaced by a digit from 9 down to 1 until a free one
    // turns up: for 00001234 it tries 90001234, then 80001234.
    for (int n = 9; n >= 1 && candidato.isEmpty(); --n) {
        const QString otro = QString::number(n) + numero.mid(1);
        ClsPdcabeza existe;
        existe.setConexionActiva(*ConexionGestion);
        if (!existe.Existe(tipo, cliente, otro))
            candidato = otro;
    }
    // Every number taken: the order stays as it is and the posting goes on.
    if (candidato.isEmpty())
        return true;

    // The new order holds what is still to serve: the invoice and delivery note that the
    // order's header has just been given are not its own.
    cabeza.setNROPED(candidato);
    cabeza.setFACTURA({});
    cabeza.setPEDREM({});
    cabeza.setESTADO(QStringLiteral("00"));
    cabeza.setRAZONSOC(m_d.cliente.razonSocial);
    datosDeEntrega(cabeza, true);
    // Saved as an insertion, so the header read from the first order becomes a second one. What is
    // not set above, such as the seller or the terms, is carried over from it.
    if (!cabeza.Grabar(QStringLiteral("I")))
        return false;
    const qint16 dc = DatosGenerales.DecimalCantidades;
    const qint16 db = DatosGenerales.DecimalBultos;
    for (; !rst.Eof(); rst.MoveNext()) {
        ClsPditems item;
        item.setConexionActiva(*ConexionGestion);
        item.Limpiar();
        item.setTIPO(tipo);
        item.setCLIENTE(cliente);
        item.setNROPED(candidato);
        // Copied by name from the row that was read. The quantities are left out on purpose, as
        // the new row takes the difference and not the original figure.
        for (const char *columna :
             {"ITEM", "ARTICULO", "PRESENTA", "LISTA", "DESCUENTO", "DEPSALIDA", "FECRECEP",
              "PRECIO", "DESPACHO", "PARTIDA", "FILLER", "DESCART"})
            item.setPropiedad(QLatin1String(columna), rst.Fields(QLatin1String(columna)));
        const auto numeroDe = [&](const char *columna) {
            return rst.Fields(QLatin1String(columna)).toDouble();
        };
        // With 10 units ordered and 6 invoiced the new row asks for 4. Rounding clears the binary
        // remainder that the subtraction of decimals can leave.
        item.setCANTPED(RedondeoDecimales(numeroDe("CANTPED") - numeroDe("CANTFAC"), dc));
        item.setBULTPED(RedondeoDecimales(numeroDe("BULTPED") - numeroDe("BULTFAC"), db));
        if (!item.Grabar(QStringLiteral("I")))
            return false;
    }
    // This stays after the copies because it wipes out the difference they are worked out from. In
    // the example above the row of the first order ends with 10 invoiced of 10 and stops being
    // open.
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE PDITEMS SET CANTFAC = CANTPED, BULTFAC = BULTPED") + donde +
            abiertos,
        clave, *ConexionGestion, QStringLiteral("Actualiza Items Pedidos/Presupuestos"));
}

// Customers whose number starts with 99 get the address and tax data of the voucher written on the
// document itself. The delivery address is a separate matter, which the second parameter can
// switch off.
void GrabacionComprobante::datosDeEntrega(ClsPdcabeza &r, bool conDomicilio) const
{
    const DatosCliente &k = m_d.cliente;
    if (m_d.cabecera.cliente.startsWith(QLatin1String("99"))) {
        r.setDIRECCION(k.direccion);
        r.setLOCALIDAD(k.localidad);
        r.setCODPOSTAL(k.codPostal);
        r.setCUIT(k.cuit);
        r.setIGRBRT(k.ingresosBrutos);
    }
    if (!conDomicilio)
        return;
    const QString &modo = DatosGenerales.DomEntrega;
    const auto confirmaEntrega = [&] {
        const ClienteDelPosteo &cliente = clienteDelPosteo();
        return cliente.hallado && cliente.confirmaEntrega == QLatin1String("S");
    };
    // "S" stores the delivery address for any customer, "C" only for those marked in their own
    // row, and another setting for none. The customer's row is consulted only in the "C" case, as
    // the last operand.
    if (modo == QLatin1String("S") || (modo == QLatin1String("C") && confirmaEntrega())) {
        r.setDIREENT(k.direccionEntrega);
        r.setLOCENT(k.localidadEntrega);
        r.setCPOENT(k.codPostalEntrega);
        r.setPROENT(k.provinciaEntrega);
    }
}

// Writes the header of a delivery note as a type "R" document. Number and code are parameters
// because a note made along with an invoice has its own, different from those of the voucher in
// m_d.
bool GrabacionComprobante::altaRemito(const QString &numero, const QString &codigo, bool holvin)
{
    const Comprobante &v = m_d.comprobante;
    const Cabecera &c = m_d.cabecera;
    ClsPdcabeza r;
    r.setConexionActiva(*ConexionGestion);
    r.Limpiar();
    r.setTIPO(QStringLiteral("R"));
    r.setCLIENTE(c.cliente);
    r.setNROPED(numero);
    r.setCODIGO(codigo);
    r.setFECEMISION(c.fechaEmision);
    r.setFECRECEP(c.fechaEmision);
    r.setCONDVENTA(c.condicion);
    r.setVENDEDOR(c.vendedor);
    r.setTRANSPORTE(c.transporte);
    r.setREFERENCIA(c.referencia);
    r.setENTREGA(c.lugarEntrega);
    r.setMONEDAINGR(c.monedaOrigen);
    r.setMONEDAEMIS(c.monedaImpresion);
    r.setOPERACION(c.operacion);
    r.setPEDREM(c.pedidoS + c.pedido);
    r.setRAZONSOC(m_d.cliente.razonSocial);
    r.setCOMENTARIO(v.comentario);
    // The "HOLV" note ends here with fixed values: nothing frozen, state "00" and no delivery
    // address. Whatever is set below this block does not reach it.
    if (holvin) {
        r.setCONGELA(QStringLiteral("N"));
        r.setCONGELACOT(QStringLiteral("N"));
        r.setESTADO(QStringLiteral("00"));
        datosDeEntrega(r, false);
        return r.Grabar(QStringLiteral("I"));
    }
    r.setACTUALIZA(float(c.pmp));
    r.setBONIFICA1(float(c.bonif1));
    r.setBONIFICA2(float(c.bonif2));
    r.setCONGELA(v.congelaPrecios);
    // A movement code with no state of its own leaves the note in "00", the same state given to a
    // split order.
    r.setESTADO(v.codigo.estado.trimmed().isEmpty() ? QStringLiteral("00") : v.codigo.estado);
    datosDeEntrega(r, true);
    r.setCONGELACOT(v.congelaCotizacion);
    // The exchange rate is stored only when it is frozen; otherwise the column keeps the cleared
    // value.
    if (v.congelaCotizacion == QLatin1String("S"))
        r.setCOTIZACION(c.cotizacion);
    if (instalacionDelPosteo("SKEW"))
        r.setFILLER(sello());
    if (instalacionDelPosteo("KURV"))
        r.setKURVELCOMEN(v.comentarioCliente);
    return r.Grabar(QStringLiteral("I"));
}

bool GrabacionComprobante::holvinAltaRemito(const QString &numero, const QString &codigo)
{
    LineasComprobante &l = m_d.lineas;
    // On an invoice, only rows marked "Si" go to the delivery note; on an "RE" the mark is ignored
    // and units are enough. The same test serves for the check and for the writing loop, so the
    // header is written exactly when an item will follow.
    const auto califica = [&](int fila) {
        const FilaItem &f = l.FilasItems[std::size_t(fila)];
        return l.EnUso(fila) && f.Unidades != 0 &&
               (f.TextoItem1 == QLatin1String("Si") || esTipo("RE"));
    };
    bool alguna = false;
    for (int fila = 0; fila <= l.UltimoItem && !alguna; ++fila)
        alguna = califica(fila);
    // No row for the note is not an error: nothing is written and an invoice goes on to its normal
    // posting.
    if (!alguna)
        return true;
    if (!altaRemito(numero, codigo, true))
        return false;
    int escritos = 0;
    for (int fila = 0; fila <= l.UltimoItem; ++fila) {
        if (!califica(fila))
            continue;
        const QString codigoArticulo = l.MatrizItems(fila, kItemArticulo).trimmed();
        ClsArticulo articulo;
        articulo.setConexionActiva(*ConexionGestion);
        if (!articulo.Leer(codigoArticulo, true))
            return false;
        ItemActual item;
        CargoItemActual(l.FilasItems[std::size_t(fila)], l.MatrizItems(fila, kItemPresentacion),
                        l.MatrizItems(fila, kItemDeposito), m_d.reglas.decimalesImporte, item);
        ClsPditems r;
        r.setConexionActiva(*ConexionGestion);
        r.Limpiar();
        r.setTIPO(QStringLiteral("R"));
        r.setCLIENTE(m_d.cabecera.cliente);
        r.setNROPED(numero);
        // Numbered from "001", as the delivery-note items of a posting are.
        r.setITEM(QStringLiteral("%1").arg(++escritos, 3, 10, QLatin1Char('0')));
        r.setARTICULO(codigoArticulo);
        r.setPRESENTA(item.Presentacion);
        r.setDESCUENTO(item.DescuentoItem);
        r.setLISTA(item.Lista);
        r.setBULTPED(item.Bultos);
        r.setCANTPED(item.Unidades);
        r.setFECRECEP(m_d.cabecera.fechaEmision);
        r.setDEPSALIDA(item.Deposito);
        r.setDESPACHO(item.Despacho);
        r.setPARTIDA(item.Partida);
        if (articulo.MODIFDESCR() == QLatin1String("S"))
            r.setDESCART(l.MatrizItems(fila, kItemDescripcion));
        if (!r.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

// Posts the voucher to the customer's account: the full record with its breakdown, the ledger row,
// the rates, the perceptions, the date of the last sale and the credit invoices. It needs the
// accumulators filled by the items. It also converts the totals and perceptions of m_d in place,
// so it may run only once on the same data.
bool GrabacionComprobante::GraboCuentaCorriente()
{
    // Delivery-note kinds do not touch the account. The second test is needed because an empty
    // text is contained in any text, and a code without a type would otherwise be taken for one of
    // them.
    if (QStringLiteral("RE/RP/DR").contains(m_d.comprobante.codigo.tipo) &&
        !m_d.comprobante.codigo.tipo.trimmed().isEmpty())
        return true;
    const Cabecera &c = m_d.cabecera;
    const DatosCliente &k = m_d.cliente;
    const Comprobante &v = m_d.comprobante;
    const ConfirmacionComprobante &conf = m_d.confirmacion;
    TotalesComprobante &t = m_d.totales;
    const double cotizacion = c.cotizacion;
    const QString &numero = conf.numeroComprobante;
    const QString clienteCuenta = k.cuenta;

    // With an application, the document applied to heads the group and this voucher hangs from it.
    // Without one, the voucher heads its own group and carries the mark for not applied. The audit
    // row is built from these four keys.
    const bool conAplicado = !c.aplicacion.trimmed().isEmpty();
    m_cuenta.cabeza = conAplicado ? c.aplicacionS + c.aplicacion : numero;
    m_cuenta.codigoCabeza = conAplicado ? v.codigoAplicado : c.codigo;
    m_cuenta.aplicado = conAplicado ? numero : kSinAplicar;
    m_cuenta.codigoAplicado = c.codigo;

    // The totals go to local currency in place; the foreign ones stand beside them.
    double totalME = 0;
    double comisionME = 0;
    ArregloLineas &percepciones = m_d.percepciones;
    using RutinasDorsel::kPercImporte;
    using RutinasDorsel::kPercImporteME;
    // A voucher not issued in "E" already has local totals, and only the foreign figures are
    // derived. One in "E" goes the other way: a total of 100 at a rate of 350 becomes 35000 in
    // place, while totalME keeps the 100.
    if (c.monedaOrigen != QLatin1String("E")) {
        comisionME = enExtranjera(t.TotalComision, cotizacion);
        totalME = enExtranjera(t.TotalComprobante, cotizacion);
        for (int f = 0; f < percepciones.Filas(); ++f)
            percepciones(f, kPercImporteME) = RutinasGenerales::TextoNumero(enExtranjera(
                RutinasGenerales::ConviertoNumero(percepciones(f, kPercImporte)), cotizacion));
    } else {
        // The foreign figure has to be saved before the next line overwrites the only copy of it.
        // The commission and the perceptions below follow the same order.
        totalME = t.TotalComprobante;
        t.TotalComprobante = RedondeoImportes(totalME * cotizacion);
        comisionME = t.TotalComision;
        t.TotalComision = RedondeoImportes(comisionME * cotizacion);
        for (int f = 0; f < percepciones.Filas(); ++f) {
            const double importe = RutinasGenerales::ConviertoNumero(percepciones(f, kPercImporte));
            percepciones(f, kPercImporteME) = RutinasGenerales::TextoNumero(importe);
            percepciones(f, kPercImporte) =
                RutinasGenerales::TextoNumero(RedondeoImportes(importe * cotizacion));
        }
    }

    const AcumuladosComprobante &a = m_acumulados;
    // Filled by position, local and foreign in the same order. Only the total comes from the
    // voucher's totals; the parts are the sums built up by the items.
    RutinasDorsel::ComponentesComprobante ml{
        t.TotalComprobante,  a.GravadoML,       a.NoGravadoML,      a.IvaML, a.IvaNoInscriptoML,
        a.ImpuestoInternoML, a.PercepcionIvaML, a.PercepcionIibbML, 0};
    RutinasDorsel::ComponentesComprobante me{
        totalME,           a.GravadoME,        a.NoGravadoME,
        a.IvaME,           a.IvaNoInscriptoME, a.ImpuestoInternoME,
        a.PercepcionIvaME, a.PercepcionIibbME, 0};
    // The total and the parts were rounded along different paths and may disagree by small
    // amounts. The adjustment stands before any use of ml and me, so the same figures reach the
    // breakdown and the ledger.
    RutinasDorsel::AjustoRedondeoTasas(m_d.tasasML, m_d.tasasME, ml, me);

    // Only "-" gives a negative voucher; a blank sign would be posted as positive, which is why
    // GraboFactura() refuses it beforehand.
    const int signo = v.codigo.signo.trimmed() == QLatin1String("-") ? -1 : 1;
    // A sign of 0 records the voucher without adding it to the balance. It is the counterpart of
    // GraboComprobante(), which writes an account receipt only for saldoCero "N".
    const int signoSaldo = m_d.condicion.saldoCero == QLatin1String("S") ? 0 : 1;

    QString estadoFC =
        RutinasDorsel::EstadoFacturaCredito(clienteDelPosteo().generaFC, signoSaldo, c.fechaEmision,
                                            c.fechaVencimiento, t.TotalComprobante);
    const auto &facturas = conf.facturasCredito;
    // An entry with amount 0 does not count, in line with graboFacturasCredito(), which writes no
    // record for it. The state "G" therefore goes only to vouchers that will have at least one
    // credit invoice.
    const bool conFacturasCredito = std::any_of(
        facturas.begin(), facturas.end(),
        [](const ConfirmacionComprobante::FacturaCredito &f) { return f.importe != 0; });
    if (conFacturasCredito && estadoFC == QLatin1String("S"))
        estadoFC = QStringLiteral("G");

    // An invoice gathering several documents names none's reference or comment in the account.
    const bool acumulada = v.acumulaDocumentos;
    const QString referencia = acumulada ? QString() : c.referencia;
    QString xfiller;
    if (instalacionDelPosteo("NANS"))
        xfiller = referencia.left(8).trimmed();
    if (instalacionDelPosteo("SUSF"))
        xfiller = c.lugParami;
    const QString pedido = QString(c.pedidoS + c.pedido).trimmed().isEmpty() ? v.pedidoDelRemito
                                                                             : c.pedidoS + c.pedido;
    if (instalacionDelPosteo("DOZE") && !pedido.trimmed().isEmpty())
        xfiller = v.fillerPedido;

    // Both records take their dates, totals and signs from this one object through
    // columnasDeCuenta(), so the voucher and its ledger row cannot disagree.
    const ImportesCuenta importes{c.fechaVencimiento, ml.total, me.total, signo, signoSaldo};
    ClsCtaclicomp comprobante;
    comprobanteDeCuenta(comprobante, c.codigo, importes);
    pongo(comprobante, {{u"CONDCOMPRA", c.condicion},
                        {u"FISCAL", c.fiscal},
                        {u"CAI", conf.cai},
                        {u"VTOCAI", conf.vencimientoCai},
                        {u"GRAVT1ML", ml.gravado},
                        {u"NOGRAVT1ML", ml.noGravado},
                        {u"IVAT1ML", ml.iva},
                        {u"IVANOIT1ML", ml.noInscripto},
                        {u"COMISIONML", t.TotalComision},
                        {u"PERCIBML", ml.percepcionIngresosBrutos},
                        {u"PERCIVAML", ml.percepcionIva},
                        {u"IMPINTML", ml.impuestoInterno},
                        {u"BONIFICML", a.BonificacionML},
                        {u"DESCARTML", a.DescuentoArticuloML},
                        {u"RECFINML", a.RecargoFinancieroML},
                        {u"GRAVT1ME", me.gravado},
                        {u"NOGRAVT1ME", me.noGravado},
                        {u"IVAT1ME", me.iva},
                        {u"IVANOIT1ME", me.noInscripto},
                        {u"COMISIONME", comisionME},
                        {u"PERCIBME", me.percepcionIngresosBrutos},
                        {u"PERCIVAME", me.percepcionIva},
                        {u"IMPINTME", me.impuestoInterno},
                        {u"BONIFICME", a.BonificacionME},
                        {u"DESCARTME", a.DescuentoArticuloME},
                        {u"RECFINME", a.RecargoFinancieroME},
                        {u"HASTAFAC", conf.numeroHasta},
                        {u"OPERACION", c.operacion},
                        {u"REMITO", v.numeroRemito},
                        {u"PEDIDO", pedido},
                        {u"REFERENCIA", referencia},
                        {u"TRANSPORTEML", conf.transporteML},
                        {u"COMENTARIO", acumulada ? QString() : v.comentario},
                        {u"CONTROL", conf.codigoBarrasFiscal},
                        {u"ESTADOFC", estadoFC},
                        {u"XFILLER", xfiller}});
    // The export data are set only for vouchers with letter "E" or "Z", the same letters that
    // ProrrateoBrindel() accepts.
    if (k.letra == QLatin1String("E") || k.letra == QLatin1String("Z"))
        pongo(comprobante, {{u"TIPOEXPORTACION", c.tipoExportacion},
                            {u"DESPACHO", m_d.despachoExportacion},
                            {u"INCOTERMS", c.incoterms}});

    ClsCtacli fila;
    filaDelLibro(fila, importes);
    pongo(fila, {{u"CONDCOMPRA", c.condicion}, {u"REFERENCIA", referencia}, {u"XFILLER", xfiller}});
    if (instalacionDelPosteo("KURV") && !acumulada) {
        pongo(comprobante, {{u"KURVELCOMEN", v.comentarioCliente}});
        pongo(fila, {{u"KURVELCOMEN", v.comentarioCliente}});
    }

    // The two records describe the same movement. If the first fails the second is not attempted,
    // and either failure stops the posting.
    if (!comprobante.Grabar(QStringLiteral("I")) || !fila.Grabar(QStringLiteral("I")))
        return false;
    // The rates are stored under account, number and code, the same key the perceptions get. The
    // text built up in graboItem() tells which rates the posted items used.
    if (!RutinasDorsel::GraboTasasComprobante(QStringLiteral("C"), clienteCuenta, numero, c.codigo,
                                              m_d.tasasML, m_d.tasasME, m_tasasUsadas))
        return false;
    if (!RutinasDorsel::GraboPercepcionesComprobante(QStringLiteral("C"), clienteCuenta, numero,
                                                     c.codigo, percepciones))
        return false;
    if (!RutinasDorsel::ActualizoUltVentaCliProv(QStringLiteral("C"), v.codigo.tipo, clienteCuenta,
                                                 c.cliente, c.fechaEmision))
        return false;
    return graboFacturasCredito();
}

// The columns that the full record and the ledger row have in common. The cash receipt uses them
// too, so it carries the number of the voucher it settles and is told apart from it by its code.
void GrabacionComprobante::columnasDeCuenta(RegistroBase &r, const ImportesCuenta &i) const
{
    const Cabecera &c = m_d.cabecera;
    const DatosCliente &k = m_d.cliente;
    const QString &numero = m_d.confirmacion.numeroComprobante;
    pongo(r, {{u"CLIENTE", k.cuenta},
              {u"NROREALCLI", c.cliente.trimmed()},
              {u"LETRA", k.letra},
              {u"NROINTERNO", numero},
              {u"NROREAL", numero},
              {u"FECEMISION", c.fechaEmision},
              {u"FECVENC", i.vencimiento},
              {u"VENDEDOR", c.vendedor},
              {u"MONEDAORIG", c.monedaOrigen},
              {u"TOTALML", i.totalML},
              {u"TOTALME", i.totalME},
              {u"COTIZACION", c.cotizacion},
              {u"RAZSOCIAL", k.razonSocial},
              {u"SIGNO", i.signo},
              {u"SIGNOSALDO", i.signoSaldo}});
}

// Clears the record before filling it, so it must be called ahead of any other column set on the
// same record, as GraboCuentaCorriente() does. The code is a parameter because the receipt is
// written under the collection code and not under the voucher's.
void GrabacionComprobante::comprobanteDeCuenta(ClsCtaclicomp &r, const QString &codigo,
                                               const ImportesCuenta &i) const
{
    const Cabecera &c = m_d.cabecera;
    const DatosCliente &k = m_d.cliente;
    r.setConexionActiva(*ConexionGestion);
    r.Limpiar();
    columnasDeCuenta(r, i);
    pongo(r, {{u"CODIGO", codigo},
              {u"FECENTREGA", c.fechaEmision},
              {u"MONEDAIMP", c.monedaImpresion},
              {u"CUIT", k.cuit},
              {u"INGBRT", k.ingresosBrutos},
              {u"IMPUESTO", k.impuesto}});
    // Decides when the seller's commission counts as due for settlement: "E" on the issue date,
    // "V" on the due date. With another value the date stays unset.
    const QString &comisionVentas = m_d.comprobante.codigo.comisionVentas;
    if (comisionVentas == QLatin1String("E"))
        pongo(r, {{u"FECLIQCOM", c.fechaEmision}});
    else if (comisionVentas == QLatin1String("V"))
        pongo(r, {{u"FECLIQCOM", c.fechaVencimiento}});
}

// Takes the four keys from m_cuenta, which the caller must have set for this movement. Otherwise
// the row would go under the keys of the previous one.
void GrabacionComprobante::filaDelLibro(ClsCtacli &r, const ImportesCuenta &i) const
{
    r.setConexionActiva(*ConexionGestion);
    r.Limpiar();
    columnasDeCuenta(r, i);
    pongo(r, {{u"CABEZA", m_cuenta.cabeza},
              {u"CODCABEZA", m_cuenta.codigoCabeza},
              {u"APLICADO", m_cuenta.aplicado},
              {u"CODAPLICAD", m_cuenta.codigoAplicado}});
}

bool GrabacionComprobante::graboFacturasCredito()
{
    const Cabecera &c = m_d.cabecera;
    const auto &facturas = m_d.confirmacion.facturasCredito;
    for (std::size_t i = 0; i < facturas.size(); ++i) {
        const ConfirmacionComprobante::FacturaCredito &f = facturas[i];
        // An entry without an amount is passed over but keeps its place in the numbering: amounts
        // in the first and third entries give instalments 01 and 03.
        if (f.importe == 0)
            continue;
        // The amount is in the voucher's currency. At a rate of 350, an entry of 100 in "E" is
        // stored as 35000 local and 100 foreign; in any other case the amount is local and the
        // foreign one is derived.
        double local = f.importe;
        double extranjero = enExtranjera(f.importe, c.cotizacion);
        if (c.monedaOrigen == QLatin1String("E")) {
            extranjero = f.importe;
            local = RedondeoImportes(f.importe * c.cotizacion);
        }
        ClsFaccred fc;
        fc.setConexionActiva(*ConexionGestion);
        fc.Limpiar();
        fc.setCLIENTE(m_d.cliente.cuenta);
        fc.setNUMERO(c.sucursal + f.numero);
        fc.setCODIGO(DatosGenerales.CodDoc);
        fc.setFECEMISION(c.fechaEmision);
        fc.setFECVENC(f.vencimiento);
        fc.setLetra(m_d.cliente.letra);
        fc.setMONEDAORIG(c.monedaOrigen);
        fc.setMONEDAIMP(c.monedaOrigen);
        fc.setIMPORTEML(local);
        fc.setTOTALML(local);
        fc.setIMPORTEME(extranjero);
        fc.setTOTALME(extranjero);
        fc.setCotizacion(c.cotizacion);
        fc.setRAZSOCIAL(m_d.cliente.razonSocial.left(40));
        fc.setNROREALCLI(c.cliente.trimmed());
        fc.setCUOTA(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        fc.setFACTURA(m_d.confirmacion.numeroComprobante);
        fc.setCODFACTURA(c.codigo);
        fc.setFECFACTURA(c.fechaEmision);
        // A credit invoice is issued: only issued ones may be collected or offered in payment.
        fc.setEstado(QStringLiteral("EMITIDA"));
        if (!fc.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

// Enters the money received at the sale as a receipt in the customer's account, with a ledger row
// and a full record. It replaces the keys in m_cuenta, so nothing after it can count on those of
// the invoice.
bool GrabacionComprobante::graboCobroContado()
{
    const Cabecera &c = m_d.cabecera;
    const DatosCliente &k = m_d.cliente;
    const CobroContado &cobro = m_d.cobro;
    const QString &numero = m_d.confirmacion.numeroComprobante;
    const bool conAplicado = !c.aplicacion.trimmed().isEmpty();
    // The receipt hangs from the same head as the invoice, which groups both. The applied number
    // is the invoice's own, and the collection code is what keeps the two rows apart.
    m_cuenta.cabeza = conAplicado ? c.aplicacionS + c.aplicacion : numero;
    m_cuenta.codigoCabeza = conAplicado ? m_d.comprobante.codigoAplicado : c.codigo;
    m_cuenta.aplicado = numero;
    m_cuenta.codigoAplicado = cobro.codigoCobranza;

    double totalML = cobro.importeCobrado;
    double totalME = enExtranjera(cobro.importeCobrado, c.cotizacion);
    if (c.monedaOrigen == QLatin1String("E")) {
        totalME = cobro.importeCobrado;
        totalML = RedondeoImportes(cobro.importeCobrado * c.cotizacion);
    }
    // Due on the day it was received; it takes from the balance.
    const ImportesCuenta importes{c.fechaEmision, totalML, totalME, -1, 1};
    ClsCtacli fila;
    filaDelLibro(fila, importes);
    ClsCtaclicomp pago;
    comprobanteDeCuenta(pago, cobro.codigoCobranza, importes);

    if (!fila.Grabar(QStringLiteral("I")) || !pago.Grabar(QStringLiteral("I")))
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("FC"), QStringLiteral("R"),
                                  k.cuenta + m_cuenta.cabeza + m_cuenta.codigoCabeza +
                                      m_cuenta.aplicado + m_cuenta.codigoAplicado,
                                  {}, QStringLiteral("CTACLI"));
    return true;
}

namespace {

// One line of the cash movement as the posting builds it, before it is numbered: the value it
// receives, when it is a cheque, a document or a coupon.
struct LineaFondos
{
    RenglonMovfdosi renglon;
    // Not owned: it points into the cobro.valores of the voucher's data, which must outlive the
    // line and not be resized meanwhile. Null means that there is nothing to enter in the
    // portfolio.
    const ValorCobrado *valor = nullptr;
};

// The counter tells the cause first, the wholesale window the consequence.
void avisoFondos(const QString &detalle, const DatosPosteo &d)
{
    const QString consecuencia = QStringLiteral("El asiento generado en fondos no balanceara.");
    Dialogos::MsgBox(d.comprobante.variante == Variante::Mostrador
                         ? detalle + QStringLiteral("\n\n") + consecuencia
                         : consecuencia + QStringLiteral("\n\n") + detalle,
                     Dialogos::Icono::Informacion, d.titulo);
}

// The lines of what the sale received, in the order they are written: cash, bonds, foreign
// cash, each value, the amount settled with a credit note, and the customer's closing credit.
std::vector<LineaFondos> lineasDeFondos(const DatosPosteo &d, const QStringList &cuentas)
{
    const Cabecera &c = d.cabecera;
    const DatosCliente &k = d.cliente;
    const CobroContado &cobro = d.cobro;
    const QString &numero = d.confirmacion.numeroComprobante;
    const double cotizacion = c.cotizacion;
    using CasillasFondos::Linea;
    std::vector<LineaFondos> lineas;
    // The first parameter is the slot of the accounts list that the line posts to. A kind of money
    // not received adds no line, so its account does not have to be defined.
    const auto efectivo = [&](int casilla, double local, double extranjero) {
        if (local != 0 || extranjero != 0)
            lineas.push_back({Linea(cuentas, local, extranjero, casilla, QStringLiteral("E"),
                                    QStringLiteral("D")),
                              nullptr});
    };
    efectivo(3, cobro.efectivoML, enExtranjera(cobro.efectivoML, cotizacion));
    efectivo(19, cobro.bonosNacionales, enExtranjera(cobro.bonosNacionales, cotizacion));
    efectivo(20, cobro.bonosProvinciales, enExtranjera(cobro.bonosProvinciales, cotizacion));
    // Foreign cash is the one kind whose foreign amount is the original and whose local amount is
    // derived.
    efectivo(4, RedondeoImportes(cobro.efectivoME * cotizacion), cobro.efectivoME);
    for (const ValorCobrado &valor : cobro.valores) {
        // An entry without a code is an empty row of the values, and one with both amounts at 0
        // has nothing to post.
        if (valor.codigo.trimmed().isEmpty() || (valor.local == 0 && valor.extranjero == 0))
            continue;
        const bool tarjeta = valor.tipo == QLatin1String("T");
        const bool local = valor.moneda == QLatin1String("L");
        // Cards go to slot 7 or 8, the remaining values to 5 or 6, the first of each pair being
        // local currency. A foreign cheque thus posts to slot 6.
        const int casilla = tarjeta ? (local ? 7 : 8) : (local ? 5 : 6);
        RenglonMovfdosi r =
            Linea(cuentas, valor.local, valor.extranjero, casilla,
                  tarjeta ? QStringLiteral("T") : QStringLiteral("V"), QStringLiteral("D"));
        r.codComp = valor.codigo;
        r.sucComp = c.sucursal;
        r.nroComp = valor.numero;
        r.talon = valor.talon;
        r.banco = valor.banco;
        r.vencimiento = RutinasGenerales::ConviertoFecha(valor.vencimiento, QStringLiteral("D"));
        r.emision = c.fechaEmision;
        r.origen = k.razonSocial.left(20);
        // The field clearingCuotas has two meanings: the number of instalments on a card, and the
        // clearing on any other value. It has to be stored in the column that matches the type.
        if (tarjeta) {
            r.cuotas = valor.clearingCuotas;
            r.autoriz = valor.autorizacion;
            r.numTarj = valor.tarjeta;
        } else {
            r.clearing = valor.clearingCuotas;
        }
        lineas.push_back({r, &valor});
    }
    // The customer's own lines name the voucher they settle.
    const auto delCliente = [&](RenglonMovfdosi r) {
        // The voucher number is split after its first four characters: 000100001234 gives branch
        // 0001 and number 00001234.
        r.codComp = c.codigo;
        r.sucComp = numero.left(4);
        r.nroComp = numero.mid(4);
        r.origen = k.razonSocial.left(20);
        lineas.push_back({r, nullptr});
    };
    if (cobro.importeNC != 0)
        delCliente(Linea(cuentas, cobro.importeNC, enExtranjera(cobro.importeNC, cotizacion), 1,
                         QStringLiteral("Y"), QStringLiteral("D")));
    // This credit line closes the movement, with the amount collected on the customer's account in
    // slot 2 for foreign currency and slot 1 otherwise. It is added in every case and must remain
    // the last, because graboMovimientoFondos() takes lineas.back() as the sum that the debits
    // have to reach.
    if (c.monedaOrigen == QLatin1String("E"))
        delCliente(Linea(cuentas, RedondeoImportes(cobro.importeCobrado * cotizacion),
                         cobro.importeCobrado, 2, QStringLiteral("Y"), QStringLiteral("H")));
    else
        delCliente(Linea(cuentas, cobro.importeCobrado,
                         enExtranjera(cobro.importeCobrado, cotizacion), 1, QStringLiteral("Y"),
                         QStringLiteral("H")));
    return lineas;
}

} // namespace

QString GrabacionComprobante::codigoDeFondos() const
{
    // With a zero balance no receipt is written, so the cash movement goes under the voucher's own
    // code; otherwise it goes under the collection code of the receipt.
    return m_d.condicion.saldoCero == QLatin1String("S") ? m_d.cabecera.codigo
                                                         : m_d.cobro.codigoCobranza;
}

QStringList GrabacionComprobante::cuentasDeFondos() const
{
    QStringList cuentas;
    bool conSubfila02 = false;
    RutinasSarvel::LeoImputacionesFondos(QStringLiteral("V") + codigoDeFondos(), cuentas,
                                         conSubfila02);
    if (const ClienteDelPosteo &cliente = clienteDelPosteo(); cliente.hallado) {
        // The accounts set up for the code come first; the customer's fill only the slots left
        // empty. The indexes go up to 52, so the list must have been given at least 53 entries.
        const auto porDefecto = [&](int casilla, const QString &valor) {
            if (cuentas[casilla].isEmpty())
                cuentas[casilla] = valor;
        };
        porDefecto(1, cliente.imputacionML);
        porDefecto(2, cliente.imputacionME);
        porDefecto(21, cliente.centroCostosML);
        porDefecto(22, cliente.centroCostosME);
        porDefecto(51, cliente.areaML);
        porDefecto(52, cliente.areaME);
    }
    return cuentas;
}

// Builds the very lines that the posting would write and looks for one without an account. A
// missing account matters only if the sale uses it: a cash sale is not held up by an undefined
// card account.
bool GrabacionComprobante::CuentasDeFondosDefinidas() const
{
    const QStringList cuentas = cuentasDeFondos();
    for (const LineaFondos &linea : lineasDeFondos(m_d, cuentas))
        if (linea.renglon.cuenta.isEmpty()) {
            avisoFondos(QStringLiteral("Faltan definir las cuentas de fondos en Opciones/Fondos."),
                        m_d);
            return false;
        }
    return true;
}

// Writes the cash movement of the sale. The accounts and the balance are checked before anything
// is written; then come the header, the lines, and for each cheque, document or coupon its entry
// in the portfolio.
bool GrabacionComprobante::graboMovimientoFondos()
{
    const Cabecera &c = m_d.cabecera;
    const QString &numero = m_d.confirmacion.numeroComprobante;
    const bool extranjera = c.monedaOrigen == QLatin1String("E");
    const QString codigo = codigoDeFondos();
    const bool mostrador = m_d.comprobante.variante == Variante::Mostrador;

    // A movement that would not balance is refused, so that the posting rolls back, instead
    // of being stored short of a line or of what was received.
    if (!CuentasDeFondosDefinidas())
        return false;
    const QStringList cuentas = cuentasDeFondos();
    const std::vector<LineaFondos> lineas = lineasDeFondos(m_d, cuentas);
    // In the voucher's currency, each amount converted on its own allowed its half cent.
    double debitos = 0;
    // Starts at 1 because the closing line is rounded as well; each debit then adds one.
    int convertidos = 1;
    for (const LineaFondos &linea : lineas)
        if (linea.renglon.dh == QLatin1String("D")) {
            debitos += extranjera ? linea.renglon.extranjero : linea.renglon.local;
            ++convertidos;
        }
    const RenglonMovfdosi &cierre = lineas.back().renglon;
    const double esperado = extranjera ? cierre.extranjero : cierre.local;
    const double unidad = extranjera ? 0.01 : std::pow(10.0, -DatosGenerales.DecimalImporte);
    // The tolerance grows with the number of rounded amounts: with two decimals and three debits
    // it is 4 times 0.005, that is 0.02. The tiny extra term lets a difference exactly at the
    // limit pass in spite of binary rounding.
    if (std::abs(debitos - esperado) > unidad / 2 * convertidos + 1e-9) {
        avisoFondos(QStringLiteral("Los valores cobrados no suman el importe cobrado."), m_d);
        return false;
    }

    // Filled by position. The value taken from the code's table text stands in the three
    // characters from position 82, counted from 0; a shorter text gives an empty one.
    const CabeceraMovfdosi movimiento{
        codigo,
        numero.left(4),
        numero.mid(4),
        m_d.cliente.letra,
        c.fechaEmision,
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo).mid(82, 3).trimmed(),
        QStringLiteral("ALTA POR FACTURACION MOSTRADOR"),
        QStringLiteral("C"),
        m_d.cliente.cuenta};
    AsientoFondos asiento(*ConexionGestion, movimiento, cuentas,
                          {QStringLiteral("H"), c.cotizacion, false});
    const bool batch = m_d.comprobante.variante == Variante::Batch;
    if (!asiento.GraboCabecera(mostrador ? QStringLiteral("COBRANZA FACTURACION MOSTRADOR")
                               : batch   ? QStringLiteral("COBRANZA FACTURACION BATCH")
                                         : QStringLiteral("COBRANZA FACTURACION MAYORISTA"),
                               batch ? QStringLiteral("FB") : QStringLiteral("FM")))
        return false;
    // The written record is received back because the portfolio entry is made from it and not from
    // the line prepared earlier. The first failure ends the loop and the posting.
    for (const LineaFondos &linea : lineas) {
        ClsMovfdosi escrita;
        if (!asiento.Escribo(linea.renglon, nullptr, &escrita))
            return false;
        // A cheque, document or coupon received enters the portfolio as the line just written
        // describes it, in the currency it was received in.
        const ValorCobrado *valor = linea.valor;
        if (valor != nullptr &&
            !escrita.ActualizarValores(QStringLiteral("A"), valor->tipo, QStringLiteral("E"),
                                       QStringLiteral("C"), valor->moneda))
            return false;
    }
    // The bond currencies chosen are the code's next time, on the accounts' text it used.
    if (!m_d.cobro.monedas.trimmed().isEmpty()) {
        // If the code has an accounts text of its own, the currencies are stored under "V" and the
        // code; if not, under the common "V00". In that second case the choice is shared by the
        // other codes without a text of their own.
        const bool propias = !RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI581V") + codigo +
                                                              QStringLiteral("02"))
                                  .isEmpty();
        if (!RutinasDorsel::GraboMonedasCodigo(
                propias ? QStringLiteral("V") + codigo : QStringLiteral("V00"), m_d.cobro.monedas))
            return false;
    }
    RutinasSarvel::GraboAuditoria(QStringLiteral("FC"), QStringLiteral("F"),
                                  c.fechaEmision.toString(QStringLiteral("dd/MM/yyyy")) + codigo +
                                      numero,
                                  {}, QStringLiteral("CTACLI"));
    return true;
}

// Describes the posting without running it. Its functions hold the voucher by reference, so the
// data must live until the posting has finished, as they do in GraboFactura().
PosteoDocumento::Posteo PosteoDeFactura(const DatosPosteo &datos)
{
    PosteoDocumento::Posteo posteo;
    posteo.titulo = datos.titulo;
    posteo.articulos = [&datos] { return articulosDeLaVenta(datos); };
    posteo.articulosDeVenta = true;
    // Each attempt on a fresh copy of the voucher.
    posteo.escritores.emplace_back([&datos] {
        // The copy is what makes a second attempt possible: GraboCuentaCorriente() converts the
        // totals in place, and on the same data a foreign total of 100, already turned into 35000,
        // would be multiplied by the rate again.
        GrabacionComprobante grabacion(datos);
        // The tax and price-list rows every item looks up, read once per attempt.
        const RutinasPemrin::FilasTablasRetenidas filas(
            {QStringLiteral("SI021"), QStringLiteral("SI201")});
        return grabacion.GraboComprobante();
    });
    return posteo;
}

// Asks for a sign before posting, since the account step would read a blank as positive. It tells
// the user why and returns false, so a caller needs no message of its own.
bool CodigoConSigno(const DatosPosteo &datos)
{
    if (!datos.comprobante.codigo.signo.trimmed().isEmpty())
        return true;
    Dialogos::MsgBox(QStringLiteral("El Código de Movimiento no tiene signo: el comprobante no "
                                    "se puede registrar."),
                     Dialogos::Icono::Critico, datos.titulo);
    return false;
}

bool GraboFactura(const DatosPosteo &datos)
{
    // The sign is checked first, so a voucher refused for it never reaches the posting. Any end
    // other than Registrado is reported as false.
    return CodigoConSigno(datos) &&
           PosteoDocumento::Registro(PosteoDeFactura(datos)) == PosteoDocumento::Fin::Registrado;
}

// For export vouchers whose price includes the carriage, lowers the goods prices by the freight
// and insurance that are listed as lines of their own. The flag hecho keeps it from lowering them
// twice; it is set only when the letter and the incoterm call for the work, so a voucher that does
// not qualify can be tried again after a change.
void ProrrateoBrindel(DatosPosteo &d, bool &hecho)
{
    const QString &letra = d.cliente.letra;
    if (hecho || (letra != QLatin1String("E") && letra != QLatin1String("Z")))
        return;
    const QString incoterm = d.cabecera.incoterms.trimmed();
    if (!QStringList{QStringLiteral("CFR"), QStringLiteral("CIF"), QStringLiteral("CIP"),
                     QStringLiteral("CPT")}
             .contains(incoterm))
        return;
    hecho = true;

    LineasComprobante &l = d.lineas;
    TotalesComprobante &t = d.totales;
    const qint16 decImporte = d.reglas.decimalesImporte;
    const qint16 decPrecio = d.reglas.decimalesPrecio;
    // The same rows that filaPosteada() selects for posting, so the sharing-out counts no row that
    // will not be written.
    const auto participa = [&](int fila) {
        return l.EnUso(fila) &&
               (l.FilasItems[std::size_t(fila)].Unidades != 0 ||
                l.DatosItems(fila, kDatoModificaDescripcion) != QLatin1String("N"));
    };
    // Freight and insurance lines are recognised by how their description begins, ignoring case
    // and leading blanks: " flete marítimo" counts as freight, "Gastos de flete" does not.
    const auto empieza = [&](int fila, const char *prefijo) {
        return l.MatrizItems(fila, kItemDescripcion)
            .trimmed()
            .toUpper()
            .startsWith(QLatin1String(prefijo));
    };
    double fletes = 0;
    double seguros = 0;
    for (int fila = 0; fila <= l.UltimoItem; ++fila) {
        if (!participa(fila))
            continue;
        const FilaItem &f = l.FilasItems[std::size_t(fila)];
        // The amounts come from what the row already holds, taxed and untaxed together, so the
        // rows must have been calculated before this method is called.
        if (empieza(fila, "FLETE"))
            fletes += f.GravT1 + f.NoGravT1;
        else if (empieza(fila, "SEGURO"))
            seguros += f.GravT1 + f.NoGravT1;
    }
    fletes = RedondeoDecimales(fletes, decImporte);
    seguros = RedondeoDecimales(seguros, decImporte);
    const double mercaderia = RedondeoDecimales(t.TotalComprobante - fletes - seguros, decImporte);
    // With goods of 1000, freight of 80 and insurance of 20, the factor is 1 - 100/1000 = 0.9: the
    // goods lines come to 900, and to 1000 again with the other two. With no goods value it stays
    // at 1, which avoids a division by zero.
    const double factor = mercaderia == 0 ? 1 : 1 - (fletes + seguros) / mercaderia;

    // Every line is put in again from nothing: every total, and the perceptions that the lines
    // accumulate, would otherwise hold them twice.
    t = TotalesComprobante{};
    t.TotalComprobante = mercaderia;
    RutinasDorsel::LimpioImportesPercepciones(d.percepciones);

    ClsVendedor vendedor;
    vendedor.setConexionActiva(*ConexionGestion);
    vendedor.Leer(d.cabecera.vendedor);
    // One row through the totals: its article, list and taxes loaded, the price changed, then
    // put in (or, `baja`, taken out first) and stored with its two texts.
    const auto paso = [&](int fila, const std::function<void(ItemActual &)> &cambio, bool baja) {
        ItemActual item;
        CargoItemActual(l.FilasItems[std::size_t(fila)], l.MatrizItems(fila, kItemPresentacion),
                        l.MatrizItems(fila, kItemDeposito), decImporte, item);
        ClsArticulo articulo;
        articulo.setConexionActiva(*ConexionGestion);
        articulo.Leer(l.MatrizItems(fila, kItemArticulo).trimmed());
        QString nombre;
        QString funcion;
        RutinasSarvel::LeoListaPrecios(item.Lista, nombre, item.MonedaLista, item.ListaConImpuestos,
                                       false, funcion);
        LeeImpArt(articulo.Propiedad(QStringLiteral("IMPUESTOS")).toString(),
                  d.cliente.provinciaPais, d.impuestos);
        // The row is taken out with its stored price before the change and put in with the new one
        // after it. In the opposite order the totals would lose an amount that they never held.
        if (baja)
            CalculoTotales(Operacion::Baja, item, articulo, vendedor, d.impuestos, d.percepciones,
                           d.reglas, t);
        cambio(item);
        CalculoTotales(Operacion::Alta, item, articulo, vendedor, d.impuestos, d.percepciones,
                       d.reglas, t);
        GuardoItemActual(item, decImporte, l.FilasItems[std::size_t(fila)]);
        l.MatrizItems(fila, kItemPrecio) = RutinasGenerales::TextoNumero(item.Precio);
        l.MatrizItems(fila, kItemImporte) = RutinasGenerales::TextoNumero(
            RedondeoDecimales(item.Precio * item.Unidades, decImporte));
    };
    int ajuste = -1;
    int primerFlete = -1;
    for (int fila = 0; fila <= l.UltimoItem; ++fila) {
        if (!participa(fila))
            continue;
        const bool flete = empieza(fila, "FLETE");
        const bool seguro = empieza(fila, "SEGURO");
        // Only the first insurance line and the first freight line are remembered, as candidates
        // for the final adjustment.
        if (seguro && ajuste < 0)
            ajuste = fila;
        if (flete && primerFlete < 0)
            primerFlete = fila;
        // Freight and insurance lines pass through as well, with their price untouched, because
        // the totals were emptied and have to receive each line again. The goods prices are
        // rounded one by one to the price decimals.
        paso(
            fila,
            [&](ItemActual &item) {
                if (!flete && !seguro)
                    item.Precio = RedondeoDecimales(item.Precio * factor, decPrecio);
            },
            false);
    }
    const double resto = RedondeoDecimales(mercaderia - t.TotalComprobante, decImporte);
    // The line adjusted is the first insurance line if insurance was charged, otherwise the first
    // freight line if freight was. With neither charged no line is touched.
    if (seguros == 0)
        ajuste = fletes != 0 ? primerFlete : -1;
    if (ajuste >= 0)
        paso(
            ajuste,
            [&](ItemActual &item) {
                item.Precio = RedondeoDecimales(item.Precio + resto, decPrecio);
            },
            true);
}

} // namespace SesionFacturacion
