/*
 * Drives the fiscal printer through shared numbered buffers: each step fills the slots and calls
 * the driver with one operation letter. A document goes through opening, items and closing in that
 * order, and DocumentoFiscalAbierto changes only after the printer accepts an opening, a closing
 * or an annulment. EmisionFiscal does the filling, while the free functions choose the rows and
 * decide what a refusal means. The voucher's opening and closing use separate EmisionFiscal
 * objects, so only the buffers and the printer's own state link them.
 */
#include "ImpresionFiscalFactura.h"

#include "CamposImpresionFactura.h"
#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsDespacho.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "ImpresoraFiscal.h"
#include "ProcesoFiscal.h"
#include "RegistroListado.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TextoComentario.h"

#include <array>
#include <tuple>

namespace SesionFacturacion {

void BuffersFiscales::Limpio()
{
    // Filling with a size also sets the length, so each buffer returns to its expected number of
    // slots whatever it had before.
    NumerosImpresion.fill(0, 71);
    NumerosItemImpresion.fill(0, 31);
    TextosImpresion.fill(QString(), 71);
    DatosFiscales.fill(QString(), 11);
}

ImpresoraFiscal DriverFiscal(RegistroListado &salida)
{
    // The output record is captured by reference and must outlive the returned function. The
    // driver's `resultado` is dropped: only its return value tells whether the operation was
    // accepted.
    return [&salida](const QString &operacion, BuffersFiscales &b) {
        bool resultado = false;
        return FISCAL::ProcesoImpresoraFiscal(operacion, b.NumerosImpresion, b.NumerosItemImpresion,
                                              b.TextosImpresion, b.DatosFiscales, resultado,
                                              salida);
    };
}

namespace {

// The voucher's lines and customer as the printer is handed them, one document at a time.
class EmisionFiscal
{
public:
    EmisionFiscal(const DatosPosteo &d, BuffersFiscales &b, const ImpresoraFiscal &impresora)
        : m_d(d), m_b(b), m_impresora(impresora), m_impuestos(d.impuestos)
    {
        // resize fixes the lengths without emptying the buffers; each operation clears the slots
        // it is about to use.
        m_b.NumerosImpresion.resize(71);
        m_b.NumerosItemImpresion.resize(31);
        m_b.TextosImpresion.resize(71);
        m_b.DatosFiscales.resize(11);
        m_cliente.setConexionActiva(*ConexionGestion);
        m_cliente.Leer(d.cabecera.cliente.trimmed());
    }

    // The opening: the customer's texts and the exchange slots, then "O"; a delivery note
    // carries the letter of delivery notes instead of the order and applied numbers.
    bool Abro(const QString &tipo, bool remito);
    enum class Envio { Enviado, Salteado, Rechazado };
    Envio Item(int fila);
    bool CierroRemito();
    ResultadoFiscal CierroComprobante();

private:
    bool llamo(const char *operacion) { return m_impresora(QLatin1String(operacion), m_b); }
    QString cliente(const char *columna) const
    {
        return m_cliente.Propiedad(QLatin1String(columna)).toString().trimmed();
    }
    // True asks for the name of the print currency, false for the other one. Printing in "L",
    // moneda(true) gives the local name and moneda(false) the foreign one; with any other value
    // they swap.
    QString moneda(bool impresion) const
    {
        const bool local = (m_d.cabecera.monedaImpresion == QLatin1String("L")) == impresion;
        return local ? m_d.reglas.nombreMonedaLocal : m_d.reglas.nombreMonedaExtranjera;
    }
    static QString corta(const QDate &fecha) { return fecha.toString(QStringLiteral("dd/MM/yy")); }
    void leoTransporte();
    void precios(const ItemActual &item);
    // The texts every closing carries: company, sale condition, dates, the customer's payment
    // and delivery addresses, currencies, carrier and place of delivery; the amounts emptied.
    void textosCierre();

    const DatosPosteo &m_d;
    BuffersFiscales &m_b;
    const ImpresoraFiscal &m_impresora;
    // A copy, because LeeImpArt loads each article's taxes into it while the posting data stays
    // constant.
    ImpuestosComprobante m_impuestos;
    ClsClientes m_cliente;
    QString m_nombreTransporte, m_direccionTransporte, m_cuitTransporte;
};

void EmisionFiscal::leoTransporte()
{
    QString numero;
    QString funcion;
    // The third output is positions 56-70 of the carrier's address row: its tax id.
    RutinasSarvel::LeoTransporte(m_d.cabecera.transporte.trimmed(), m_nombreTransporte,
                                 m_direccionTransporte, m_cuitTransporte, numero, false, funcion);
    for (QString *t : {&m_nombreTransporte, &m_direccionTransporte, &m_cuitTransporte})
        *t = t->trimmed();
}

bool EmisionFiscal::Abro(const QString &tipo, bool remito)
{
    const Cabecera &c = m_d.cabecera;
    const DatosCliente &k = m_d.cliente;
    const Comprobante &v = m_d.comprobante;
    QStringList &t = m_b.TextosImpresion;
    // Blanked first, so that texts of an earlier operation do not travel with the opening.
    t.fill(QString(), 71);
    leoTransporte();

    QString provincia;
    QString funcion;
    RutinasSarvel::LeoProvincia(k.provincia, provincia, funcion);
    ClsVendedor vendedor;
    vendedor.setConexionActiva(*ConexionGestion);
    // A seller that cannot be read leaves the name blank and does not stop the opening.
    const QString apeyNom = vendedor.Leer(c.vendedor.trimmed())
                                ? vendedor.Propiedad(QStringLiteral("APEYNOM")).toString().trimmed()
                                : QString();
    const QString &pais = DatosGenerales.PAIS;
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = c.cliente;
    t[2] = k.razonSocial;
    t[3] = k.direccion;
    t[4] = k.codPostal;
    t[5] = k.localidad;
    t[6] = provincia.trimmed();
    t[7] = k.cuit;
    t[8] = k.ingresosBrutos;
    t[9] = m_impuestos.letras[kSlotCliente][0];
    t[16] = m_d.condicion.nombre;
    t[17] = corta(c.fechaEmision);
    t[18] = corta(c.fechaVencimiento);
    t[19] = cliente("COBRANZAS");
    t[20] = cliente("DOMENTREGA");
    t[21] = RutinasDorsel::FormateoNumeroComprobante(v.numeroPedido, pais);
    if (!remito) {
        t[22] = RutinasDorsel::FormateoNumeroComprobante(v.numeroRemito, pais);
        t[38] = v.numeroAplicado;
    }
    t[25] = c.vendedor;
    t[26] = apeyNom;
    t[27] = moneda(true);
    t[28] = remito ? RutinasDorsel::ObtengoLetraRemito() : k.letra;
    t[29] = c.lugarEntrega;
    t[34] = m_nombreTransporte;
    t[35] = m_direccionTransporte;
    t[36] = m_cuitTransporte;
    t[40] = c.fechaEmision.toString(QStringLiteral("dd"));
    t[42] = c.fechaEmision.toString(QStringLiteral("yy"));
    t[44] = cliente("CONTACTO");
    t[45] = cliente("TELEFONOS");

    QStringList &f = m_b.DatosFiscales;
    f[1] = v.datosFiscales[1];
    f[2] = k.condicionIvaAfip;
    f[3] = cliente("CODIGOCUIT");
    f[4] = tipo;
    f[5].clear();
    if (!llamo(kFiscalAbro))
        return false;
    // Noted only once the printer has accepted the opening. From here on, a refused item leaves a
    // document that AnuloDocumentoFiscal has to close off.
    m_b.DocumentoFiscalAbierto = remito ? DocumentoFiscal::Remito : DocumentoFiscal::Comprobante;
    return true;
}

// Fills the price slots in both currencies. Item must have put the units in slot 2 and rounded the
// prices beforehand, since the line amounts are computed from them.
void EmisionFiscal::precios(const ItemActual &item)
{
    QList<double> &n = m_b.NumerosItemImpresion;
    const double cotizacion = m_d.cabecera.cotizacion;
    const double propios[3] = {item.PrecioIm, item.PrecioNeto, item.Neto};
    // A rate of 0 gives no amount in the other currency instead of an infinite one.
    const auto convierto = [&](double valor, bool multiplico) {
        if (multiplico)
            return valor * cotizacion;
        return cotizacion == 0 ? 0.0 : valor / cotizacion;
    };
    const bool impresionLocal = m_d.cabecera.monedaImpresion == QLatin1String("L");
    const bool origenLocal = m_d.cabecera.monedaOrigen != QLatin1String("E");
    // The two lists pair up by position: 6 with 11, 7 with 12 and 10 with 15 hold the same amount
    // in the print currency and in the other one.
    const int impresion[3] = {6, 7, 10};
    const int otra[3] = {11, 12, 15};
    for (int i = 0; i < 3; ++i) {
        const double valor = propios[i];
        if (impresionLocal == origenLocal) {
            // Printed in the currency of origin: the other one is derived from it.
            n[impresion[i]] = valor;
            // With origin and print both local at a rate of 50, a price of 1000 goes to slot 6 as
            // it is and to slot 11 as 20. With both foreign, the other amount is multiplied
            // instead.
            n[otra[i]] = convierto(valor, !impresionLocal);
        } else {
            // Here the amount already is in the other currency. A local price of 1000 printed in
            // foreign currency at 50 leaves 1000 in slot 11 and 20 in slot 6.
            n[otra[i]] = valor;
            n[impresion[i]] = convierto(valor, impresionLocal);
        }
    }
    // Line amount and discount come from the converted unit prices, first for the print currency
    // and then for the other one. The discount rate is a fraction: 0.1 on 1000 gives 100.
    n[8] = n[6] * n[2];
    n[9] = n[8] * item.TasaDescuento;
    n[13] = n[11] * n[2];
    n[14] = n[13] * item.TasaDescuento;
}

// Sends one row. Salteado means the printer was not called, because the row has no units or its
// article could not be read; Rechazado means the driver refused it. Callers go on after the first
// and stop at the second.
EmisionFiscal::Envio EmisionFiscal::Item(int fila)
{
    const LineasComprobante &l = m_d.lineas;
    const ReglasComprobante &reglas = m_d.reglas;
    ItemActual item;
    CargoItemActual(l.FilasItems[std::size_t(fila)], l.MatrizItems(fila, kItemPresentacion),
                    l.MatrizItems(fila, kItemDeposito), reglas.decimalesImporte, item);
    if (item.Unidades == 0)
        return Envio::Salteado;
    const QString codigo = l.MatrizItems(fila, kItemArticulo).trimmed();
    ClsArticulo articulo;
    articulo.setConexionActiva(*ConexionGestion);
    if (!articulo.Leer(codigo))
        return Envio::Salteado;
    const auto columna = [&articulo](const char *nombre) {
        return articulo.Propiedad(QLatin1String(nombre)).toString().trimmed();
    };

    QStringList &t = m_b.TextosImpresion;
    QList<double> &n = m_b.NumerosItemImpresion;
    t.fill(QString(), 71);
    n.fill(0, 31);
    // Must run before the rates are read below: the article's slot still holds the previous item's
    // taxes until then.
    LeeImpArt(columna("IMPUESTOS"), m_d.cliente.provinciaPais, m_impuestos);
    QString presentacion;
    double unidadesPorBulto = 1;
    QString funcion;
    RutinasSarvel::LeoPresentacion(item.Presentacion, presentacion, unidadesPorBulto, false,
                                   funcion);
    QString origen;
    QString marca;
    RutinasSarvel::LeoOrigen(columna("ORIGEN"), origen, false, funcion);
    RutinasSarvel::LeoMarca(columna("MARCA"), marca, false, funcion);

    t[12] = l.MatrizItems(fila, kItemNumero);
    t[1] = codigo;
    t[30] = columna("CODBARRAS");
    t[31] = columna("FABRICANTE");
    t[2] = l.MatrizItems(fila, kItemDescripcion);
    t[3] = presentacion.trimmed();
    t[10] = moneda(true);
    t[11] = moneda(false);
    t[5] = origen.trimmed();
    t[4] = marca.trimmed();

    const auto &tasas = m_impuestos.tasas[kSlotArticulo];
    n[1] = item.Bultos;
    n[2] = item.Unidades;
    n[3] = unidadesPorBulto;
    // A negative second rate reduces the first, a positive one is left out. Rates 0.21 and -0.105
    // give 10.5 percent; 0.21 and 0.105 give 21.
    n[4] = (tasas[2] < 0 ? tasas[1] + tasas[2] : tasas[1]) * 100;
    n[5] = double(item.DescuentoItem);
    // Rounded before precios runs, so that conversions and line amounts start from the price at
    // its printed decimals.
    item.PrecioIm = RutinasGenerales::RedondeoDecimales(item.PrecioIm, reglas.decimalesPrecio);
    item.PrecioNeto = RutinasGenerales::RedondeoDecimales(item.PrecioNeto, reglas.decimalesPrecio);
    precios(item);
    n[20] = item.ImpInt;
    n[21] = item.IvaT1;
    n[22] = tasas[3];
    n[23] =
        RutinasGenerales::RedondeoDecimales(item.GravT1 + item.NoGravT1, reglas.decimalesImporte);
    n[24] = item.IvaNoIT1;
    n[25] = item.Bonific;

    // A note that corrects prices moves no goods: neither dispatch, lot nor serials.
    const bool mercaderia = m_d.comprobante.codigo.diferenciaPrecio != QLatin1String("S");
    const bool conDespacho = columna("DESPACHO") == QLatin1String("S");
    const bool conPartida = columna("PARTIDA") == QLatin1String("S");
    ClsDespacho despacho;
    despacho.setConexionActiva(*ConexionGestion);
    // The dispatch record is read only for goods whose article tracks dispatch or lot. If no
    // record is found, none of the texts below is filled, not even the item's own dispatch or lot.
    if (mercaderia && (conDespacho || conPartida) &&
        despacho.Leer(codigo, item.Despacho, item.Partida)) {
        const auto dato = [&despacho](const char *nombre) {
            return despacho.Propiedad(QLatin1String(nombre)).toString().trimmed();
        };
        // Customs office, shipment and origin belong to the dispatch, so an article tracked by lot
        // alone gets its lot, expiry date and year without them.
        if (conDespacho) {
            t[13] = item.Despacho;
            t[14] = dato("ADUANA");
            t[34] = dato("EMBARQUE");
            QString nombreOrigen;
            RutinasSarvel::LeoOrigen(dato("ORIGEN"), nombreOrigen, false, funcion);
            t[15] = nombreOrigen.trimmed();
        }
        if (conPartida)
            t[29] = item.Partida;
        const QDate vencimiento = despacho.Propiedad(QStringLiteral("FECHAVTO")).toDate();
        t[36] =
            vencimiento.isValid() ? vencimiento.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        t[44] = dato("ANIODESP");
    }
    if (mercaderia && columna("NROSERIE") == QLatin1String("S")) {
        constexpr int kAnchoSerie = 15;
        QString series;
        // The serials sit in one string in fields of 15 characters. A string of 40 is read as 15,
        // 15 and 10, as mid accepts a short tail; blank fields are dropped and each serial is
        // followed by a space.
        for (int i = 0; i < item.Series.size(); i += kAnchoSerie) {
            const QString serie = item.Series.mid(i, kAnchoSerie).trimmed();
            if (!serie.isEmpty())
                series += serie + QLatin1Char(' ');
        }
        t[19] = series;
    }
    return llamo(kFiscalItem) ? Envio::Enviado : Envio::Rechazado;
}

// Empties the texts and the totals, so it has to run before a closing writes slots of its own.
void EmisionFiscal::textosCierre()
{
    const Cabecera &c = m_d.cabecera;
    QStringList &t = m_b.TextosImpresion;
    t.fill(QString(), 71);
    m_b.NumerosImpresion.fill(0, 71);
    leoTransporte();
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = m_d.condicion.nombre;
    t[2] = corta(c.fechaEmision);
    t[3] = corta(c.fechaVencimiento);
    t[4] = cliente("COBRANZAS");
    t[5] = cliente("DOMENTREGA");
    t[6] = moneda(true);
    t[7] = moneda(false);
    t[8] = m_nombreTransporte;
    t[16] = c.lugarEntrega;
    t[23] = m_direccionTransporte;
    t[24] = m_cuitTransporte;
}

bool EmisionFiscal::CierroRemito()
{
    // Nothing is added after this call, so the delivery note closes with every amount at 0.
    textosCierre();
    if (!llamo(kFiscalCierro))
        return false;
    m_b.DocumentoFiscalAbierto = DocumentoFiscal::Ninguno;
    return true;
}

ResultadoFiscal EmisionFiscal::CierroComprobante()
{
    const Cabecera &c = m_d.cabecera;
    const TotalesComprobante &tot = m_d.totales;
    textosCierre();
    QStringList &t = m_b.TextosImpresion;
    QList<double> &n = m_b.NumerosImpresion;
    // Only the slip printers print the four free comment lines.
    if (ImpresoraFiscalHojaSuelta)
        for (int i = 0; i < 4; ++i)
            t[9 + i] = TextoComentario[std::size_t(i)];

    // The subtotal and the taxed and untaxed bases of the lines the voucher posts, as its
    // printed foot shows them: the rates printed and the amounts derived from them need them.
    const LineasComprobante &l = m_d.lineas;
    double gravado = 0, noGravado = 0;
    for (int fila = 0; fila <= l.UltimoItem; ++fila) {
        const FilaItem &f = l.FilasItems[std::size_t(fila)];
        // A row without units is left out only when its description flag is "N"; with any other
        // flag its amounts still count.
        if (!l.EnUso(fila) ||
            (f.Unidades == 0 && l.DatosItems(fila, kDatoModificaDescripcion) == QLatin1String("N")))
            continue;
        gravado += f.GravT1;
        noGravado += f.NoGravT1;
    }
    // Each total in the print currency, its twin in the other one 12 slots on.
    const std::pair<int, double> totales[] = {{1, tot.SubtotalNeto},  {2, tot.TotalRecFin},
                                              {4, tot.TotalBonific},  {6, tot.TotalLinea[1]},
                                              {7, tot.TotalLinea[2]}, {8, tot.TotalLinea[3]},
                                              {9, tot.TotalLinea[4]}, {10, tot.TotalRecalculado},
                                              {11, gravado},          {12, noGravado}};
    // Slots 1 to 12 hold the print currency and 13 to 24 the other one, so the total in 10 has its
    // twin in 22. Slots 3 and 5, with their twins 15 and 17, are missing from the list because
    // they are computed next.
    for (const auto &[slot, total] : totales)
        std::tie(n[slot], n[slot + 12]) = EnMonedas(m_d, total);
    n[0] = m_d.cobro.importeCobrado;
    // These need the converted amounts from the loop above. A subtotal of 1000 with 50 in slot 2
    // gives 1050 in slot 3, and a discount of 100 leaves 950 in slot 5.
    n[3] = n[1] + n[2];
    n[5] = n[3] - n[4];
    n[15] = n[13] + n[14];
    n[17] = n[15] - n[16];
    n[41] = n[10];
    n[42] = c.cotizacion;
    n[43] = m_d.reglas.tasas.Bonificacion;
    n[44] = m_d.reglas.tasas.TasaRecargo * 100;
    // The printed rates are worked back from the amounts: a tax of 210 on a taxed base of 1000
    // gives 21. A base of 0 gives a rate of 0 instead of a division by zero.
    n[45] = n[11] != 0 ? n[6] / n[11] * 100 : 0;
    n[46] = n[11] != 0 ? n[7] / n[11] * 100 : 0;
    n[49] = n[11] + n[12];

    std::array<qint16, 4> anchos{50, 50, 50, 50};
    std::array<QString, 4> palabras;
    // The words are made from slot 10, so they match the total in the print currency. Four pieces
    // are requested, and the first three go to slots 26 to 28.
    RutinasDorsel::ArmoImporteEnLetras(n[10], QString(), anchos, palabras, QString());
    for (int i = 0; i < 3; ++i)
        t[26 + i] = palabras[std::size_t(i)];
    RutinasDorsel::CargoPercepcionesImpresion(c.monedaOrigen, c.monedaImpresion, m_d.percepciones,
                                              c.cotizacion, 1, n, t, QStringLiteral("N"));

    // Copied before the call, because the driver answers in the same slot and the comparison below
    // needs the text that was sent.
    const QString enviado = t[0];
    if (!llamo(kFiscalCierro))
        return {};
    m_b.DocumentoFiscalAbierto = DocumentoFiscal::Ninguno;
    ResultadoFiscal r{true, m_b.DatosFiscales[5], QString()};
    // A range is reported in slot 0; one the driver left as it was handed reports none.
    const QString &devuelto = m_b.TextosImpresion[0];
    // Slot 0 counts as the end of a range only if it differs from both the text sent and the
    // voucher's number. With number "000100000123" and slot 0 "000100000125", numeroHasta becomes
    // "00000125".
    if (devuelto != enviado && devuelto != r.numeroComprobante)
        r.numeroHasta = devuelto.right(8);
    return r;
}

// Both the search for marked rows and the sending use this test, so a note is opened only when at
// least one row qualifies.
bool marcadoParaRemito(const LineasComprobante &l, int fila)
{
    const FilaItem &f = l.FilasItems[std::size_t(fila)];
    return l.EnUso(fila) && f.Unidades != 0 && f.TextoItem1 == QLatin1String("Si");
}

} // namespace

bool ImpresionNoConcomitante(const DatosPosteo &datos, BuffersFiscales &buffers,
                             const ImpresoraFiscal &impresora)
{
    EmisionFiscal emision(datos, buffers, impresora);
    if (!emision.Abro(datos.comprobante.codigo.tipo, false))
        return false;
    // A skipped row does not end the loop; the first refused one does, and the rows after it are
    // not sent.
    for (int fila = 0; fila <= datos.lineas.UltimoItem; ++fila)
        if (datos.lineas.EnUso(fila) && emision.Item(fila) == EmisionFiscal::Envio::Rechazado)
            return false;
    return true;
}

ResultadoFiscal CierroComprobanteFiscal(const DatosPosteo &datos, BuffersFiscales &buffers,
                                        const ImpresoraFiscal &impresora)
{
    // The new object reads the customer again and takes nothing from the one that opened the
    // voucher. DatosFiscales keeps the opening's values, since the constructor only resizes it.
    return EmisionFiscal(datos, buffers, impresora).CierroComprobante();
}

bool AnuloDocumentoFiscal(BuffersFiscales &buffers, const ImpresoraFiscal &impresora,
                          QString &numero)
{
    // No EmisionFiscal is built here to fix the length, so slot 0 has to be made certain before it
    // is written.
    buffers.TextosImpresion.resize(71);
    buffers.TextosImpresion[0].clear();
    numero.clear();
    if (!impresora(QLatin1String(kFiscalAnulo), buffers))
        return false;
    buffers.DocumentoFiscalAbierto = DocumentoFiscal::Ninguno;
    numero = buffers.TextosImpresion[0];
    return true;
}

void ConImpresoraFiscal(ServiciosImpresionFactura &servicios, BuffersFiscales &buffers,
                        ImpresoraFiscal impresora)
{
    // Each service keeps its own copy of the printer function but only a reference to the buffers,
    // which must therefore outlive the services.
    servicios.ImprimoRemitoFiscal = [&buffers, impresora](DatosPosteo &d) {
        QString numero;
        if (!HolvinImpresionRemito(d, buffers, impresora, numero))
            return false;
        // With no marked row the number comes back empty and the voucher keeps the one it had.
        // This step has to precede the voucher's opening, which prints numeroRemito in slot 22.
        if (!numero.isEmpty())
            d.comprobante.numeroRemito = numero;
        return true;
    };
    servicios.AbroDocumentoFiscal = [&buffers, impresora](DatosPosteo &d) {
        return ImpresionNoConcomitante(d, buffers, impresora);
    };
    servicios.ImprimoFiscal = [&buffers, impresora](DatosPosteo &d) {
        return CierroComprobanteFiscal(d, buffers, impresora);
    };
}

bool HolvinImpresionRemito(const DatosPosteo &datos, BuffersFiscales &buffers,
                           const ImpresoraFiscal &impresora, QString &numeroRemito)
{
    const LineasComprobante &l = datos.lineas;
    buffers.TextosImpresion.fill(QString(), 71);
    // Looks for a marked row before touching the printer, as an opened note would otherwise have
    // no items; the search ends at the first match.
    bool hayMarcados = false;
    for (int fila = 0; fila <= l.UltimoItem && !hayMarcados; ++fila)
        hayMarcados = marcadoParaRemito(l, fila);
    if (!hayMarcados)
        return true;
    EmisionFiscal emision(datos, buffers, impresora);
    if (!emision.Abro(QStringLiteral("RE"), true))
        return false;
    // Leaving on a refusal keeps the note marked as open, because only an accepted closing or
    // annulment resets that state.
    for (int fila = 0; fila <= l.UltimoItem; ++fila)
        if (marcadoParaRemito(l, fila) && emision.Item(fila) == EmisionFiscal::Envio::Rechazado)
            return false;
    const bool cerrado = emision.CierroRemito();
    // Slot 5 must be read now: the opening of the voucher that follows empties it.
    numeroRemito = cerrado ? buffers.DatosFiscales[5] : QString();
    return cerrado;
}

} // namespace SesionFacturacion
