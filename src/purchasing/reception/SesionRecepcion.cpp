/*
 * Keeps a reception while it is entered: header, lines, perceptions and the amount boxes shown for
 * them. CalculoFactores takes the rates and decimals from the header and has to run before the
 * first line. Typed lines and lines loaded through cargoFilas both pass through EntradaItem, which
 * shows the dialog, computes and stores. `actual` and `calculo` hold the one line in work, and
 * CalculoItem adds it to the running totals or takes it out, so a line leaves with Baja before it
 * is changed or blanked. The session also goes to JSON text and back.
 */
#include "SesionRecepcion.h"

#include "ClsArticulo.h"
#include "ClsOcitems.h"
#include "ClsVendedor.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "MiembrosSesion.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasDorselSeries.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"
#include "clsConexion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace Recepcion {

namespace {

using RutinasGenerales::RedondeoDecimales;
using SesionFacturacion::Operacion;

// EntradaItem tells these two answers apart: the first enters the line in the totals, the second
// blanks its row, and another text leaves the row as it was.
const QString kAceptar = QStringLiteral("Aceptar");
const QString kCancelar = QStringLiteral("Cancelar");

// Row 0 is item "001" and row 11 is "012". The number comes from the row's place, so a line
// changed in place keeps it.
QString numeroDeItem(int fila)
{
    return QString::number(fila + 1).rightJustified(3, QLatin1Char('0'));
}

// ConexionGestion has to be set before a method that reads the tables is called.
clsConexion &cnSesion()
{
    return *ConexionGestion;
}

// The members that a reception's text keeps, by name.
constexpr std::pair<const char *, QString Cabecera::*> kTextosCabecera[] = {
    {"proveedor", &Cabecera::proveedor},
    {"razonSocial", &Cabecera::razonSocial},
    {"direccion", &Cabecera::direccion},
    {"localidad", &Cabecera::localidad},
    {"codPostal", &Cabecera::codPostal},
    {"cuit", &Cabecera::cuit},
    {"ingresosBrutos", &Cabecera::ingresosBrutos},
    {"cai", &Cabecera::cai},
    {"fiscal", &Cabecera::fiscal},
    {"retencionGanancias", &Cabecera::retencionGanancias},
    {"clasificacion", &Cabecera::clasificacion},
    {"calculoPercepciones", &Cabecera::calculoPercepciones},
    {"codigoMovimiento", &Cabecera::codigoMovimiento},
    {"diferenciaPrecio", &Cabecera::diferenciaPrecio},
    {"sucursal", &Cabecera::sucursal},
    {"ordenS", &Cabecera::ordenS},
    {"orden", &Cabecera::orden},
    {"aplicacionS", &Cabecera::aplicacionS},
    {"aplicacion", &Cabecera::aplicacion},
    {"codigoAplicado", &Cabecera::codigoAplicado},
    {"itemsAplicados", &Cabecera::itemsAplicados},
    {"condicion", &Cabecera::condicion},
    {"transporte", &Cabecera::transporte},
    {"remitoS", &Cabecera::remitoS},
    {"remito", &Cabecera::remito},
    {"referencia", &Cabecera::referencia},
    {"lugarEntrega", &Cabecera::lugarEntrega},
    {"centroCostos", &Cabecera::centroCostos},
    {"monedaOrigen", &Cabecera::monedaOrigen},
    {"monedaImpresion", &Cabecera::monedaImpresion},
    {"nroRealS", &Cabecera::nroRealS},
    {"nroReal", &Cabecera::nroReal},
    {"letra", &Cabecera::letra},
    {"operacion", &Cabecera::operacion},
    {"despacho", &Cabecera::despacho},
    {"origen", &Cabecera::origen},
    {"aduana", &Cabecera::aduana},
    {"embarque", &Cabecera::embarque},
    {"anioDespacho", &Cabecera::anioDespacho},
    {"vencimientoDespacho", &Cabecera::vencimientoDespacho},
    {"opciones", &Cabecera::opciones},
    {"congela", &Cabecera::congela},
    {"congelaCotizacion", &Cabecera::congelaCotizacion},
    {"preciosConIva", &Cabecera::preciosConIva},
    {"comentario", &Cabecera::comentario},
    {"numero", &Cabecera::numero}};
// SesionEnTexto writes and SesionDeTexto reads through these same tables, so a member added to one
// is kept both ways. The keys are part of the written text: with one renamed, a session saved
// before would come back without that value.
constexpr std::pair<const char *, double Cabecera::*> kNumerosCabecera[] = {
    {"percepcionIvaAplicada", &Cabecera::percepcionIvaAplicada},
    {"actualizacion", &Cabecera::actualizacion},
    {"bonificacion1", &Cabecera::bonificacion1},
    {"bonificacion2", &Cabecera::bonificacion2},
    {"percepcionAduana", &Cabecera::percepcionAduana},
    {"cotizacion", &Cabecera::cotizacion}};
constexpr std::pair<const char *, QDate Cabecera::*> kFechasCabecera[] = {
    {"vencimientoCai", &Cabecera::vencimientoCai},
    {"contableAplicado", &Cabecera::contableAplicado},
    {"contable", &Cabecera::contable},
    {"emision", &Cabecera::emision},
    {"vencimiento", &Cabecera::vencimiento},
    {"fechaDespacho", &Cabecera::fechaDespacho}};
// Members that are neither QString nor double do not fit these tables; SesionEnTexto and
// SesionDeTexto treat DescuentoItem, Tasa, humedad, difPeso and Talles one by one.
constexpr std::pair<const char *, QString FilaRecepcion::*> kTextosFila[] = {
    {"item", &FilaRecepcion::item},
    {"articulo", &FilaRecepcion::articulo},
    {"descripcion", &FilaRecepcion::descripcion},
    {"deposito", &FilaRecepcion::deposito},
    {"presentacion", &FilaRecepcion::presentacion},
    {"impuestoArticulo", &FilaRecepcion::impuestoArticulo},
    {"vencimientosSeries", &FilaRecepcion::vencimientosSeries},
    {"vencimientoDespacho", &FilaRecepcion::vencimientoDespacho},
    {"codigoInventario", &FilaRecepcion::codigoInventario},
    {"npi", &FilaRecepcion::npi},
    {"despachoArticulo", &FilaRecepcion::despachoArticulo},
    {"departamento", &FilaRecepcion::departamento},
    {"requisicion", &FilaRecepcion::requisicion},
    {"itemRequisicion", &FilaRecepcion::itemRequisicion},
    {"planilla", &FilaRecepcion::planilla},
    {"itemPed", &FilaRecepcion::ItemPed},
    {"despacho", &FilaRecepcion::Despacho},
    {"partida", &FilaRecepcion::Partida},
    {"cumplido", &FilaRecepcion::Cumplido},
    {"series", &FilaRecepcion::Series}};
constexpr std::pair<const char *, double FilaRecepcion::*> kNumerosFila[] = {
    {"interno", &FilaRecepcion::interno},
    {"unidades", &FilaRecepcion::Unidades},
    {"bultos", &FilaRecepcion::Bultos},
    {"precio", &FilaRecepcion::Precio},
    {"precioIm", &FilaRecepcion::PrecioIm},
    {"precioNeto", &FilaRecepcion::PrecioNeto},
    {"precioOriginal", &FilaRecepcion::PrecioOriginal},
    {"total", &FilaRecepcion::Total},
    {"gravT1", &FilaRecepcion::GravT1},
    {"noGravT1", &FilaRecepcion::NoGravT1},
    {"ivaT1", &FilaRecepcion::IvaT1},
    {"ivaNoIT1", &FilaRecepcion::IvaNoIT1},
    {"impInt", &FilaRecepcion::ImpInt},
    {"percIva", &FilaRecepcion::PercIva},
    {"percIb", &FilaRecepcion::PercIb},
    {"descArt", &FilaRecepcion::DescArt},
    {"recFin", &FilaRecepcion::RecFin},
    {"bonific", &FilaRecepcion::Bonific}};

// The lines up to the last one holding a text: the entry's grid keeps hundreds of empty lines,
// and the session is written out whole before every posting.
QJsonArray escriboLineas(const ArregloLineas &lineas)
{
    int usadas = lineas.Filas();
    const auto vacia = [&lineas](int f) {
        for (int c = 0; c < lineas.Columnas(); ++c)
            if (!lineas(f, c).isEmpty())
                return false;
        return true;
    };
    // Counted from the bottom, so empty lines between used ones stay and each line keeps its
    // index: with texts in rows 0 and 2 of 300, rows 0 to 2 are written.
    while (usadas > 0 && vacia(usadas - 1))
        --usadas;
    QJsonArray a;
    for (int f = 0; f < usadas; ++f) {
        QJsonArray fila;
        for (int c = 0; c < lineas.Columnas(); ++c)
            fila.append(lineas(f, c));
        a.append(fila);
    }
    return a;
}

// The lines read, then as many empty ones as the session had written (`filas`, when the text
// says).
void leoLineas(const QJsonArray &a, const QJsonValue &filas, ArregloLineas &lineas)
{
    // A text without the count gives 0 here and the array's size decides: 3 lines with a count of
    // 300 give 300 rows, 3 lines without it give 3. The columns are those the grid already has,
    // and a cell missing from the text reads as empty.
    lineas.Redimensiono(std::max(int(a.size()), filas.toInt()), lineas.Columnas());
    for (int f = 0; f < int(a.size()); ++f) {
        const QJsonArray fila = a.at(f).toArray();
        for (int c = 0; c < lineas.Columnas(); ++c)
            lineas(f, c) = fila.at(c).toString();
    }
}

} // namespace

// " 12 " with a width of 8 gives "00000012". A blank text gives zeros rather than a blank, and one
// longer than `largo` comes back whole, not cut.
QString ConCeros(const QString &texto, int largo)
{
    return texto.trimmed().rightJustified(largo, QLatin1Char('0'));
}

// "E" counts 1 and "S" counts -1. Another value gives 0, which Registro hands to the dialog as an
// entry because it tests for a negative sign.
int Cabecera::Signo() const
{
    if (tipo.mercaderia == QLatin1String("E"))
        return 1;
    return tipo.mercaderia == QLatin1String("S") ? -1 : 0;
}

// The perception grid starts with its columns fixed and no rows; leoLineas relies on those columns
// when a session is read back. CalculoFactores fills in the other rules but leaves the side and
// the variant alone, so they are set here.
SesionRecepcion::SesionRecepcion() : percepciones(0, RutinasDorsel::kColumnasPercepciones)
{
    reglas.lado = QStringLiteral("P");
    reglas.variante = SesionFacturacion::Variante::Recepcion;
}

// Empties the lines and what was computed from them, leaving the header as it is. Dropping
// factoresFijos lets the next CalculoFactores take the header's rates again.
void SesionRecepcion::LimpioItems()
{
    items.Limpio();
    // The perception rows stay with their other columns; just the amount is emptied, so that the
    // sums start again from nothing.
    for (int k = 0; k < percepciones.Filas(); ++k)
        percepciones(k, RutinasDorsel::kPercImporte).clear();
    actual = FilaRecepcion{};
    calculo = SesionFacturacion::ItemActual{};
    m_totales = SesionFacturacion::TotalesComprobante{};
    m_cajas = {};
    asiento.Limpio();
    factoresFijos = false;
    itemsModificados = false;
}

// Takes from the header the rates, currency, decimals and perception data that the line
// computations use. Once factoresFijos is set it leaves them alone: the lines already in the
// totals were computed with those rates, and taking one out with different ones would not give
// back what it had added.
void SesionRecepcion::CalculoFactores()
{
    if (factoresFijos)
        return;
    const Cabecera &c = cabecera;
    reglas.tasas = SesionFacturacion::CalculoTasasComprobante(
        c.bonificacion1, c.bonificacion2, DatosGenerales.RecargoFin, c.emision, c.vencimiento);
    reglas.monedaExtranjera = c.Extranjera();
    reglas.cotizacion = c.cotizacion;
    // A foreign-currency reception computes on screen with two amount decimals.
    reglas.decimalesImporte = c.Extranjera() ? qint16(2) : DatosGenerales.DecimalImporte;
    reglas.decimalesPrecio =
        c.Extranjera() ? DatosGenerales.DecimalPreciosME : DatosGenerales.DecimalPrecios;
    reglas.percepcionAduana = c.percepcionAduana;
    // A credit note applied to a voucher that carried a VAT perception keeps it whatever its
    // size; the gross-income perceptions are always summed again.
    reglas.notaAplicada = !c.Aplicacion().trimmed().isEmpty();
    reglas.percepcionIvaAplicada = c.percepcionIvaAplicada;
    reglas.percepcionIibbAplicada = 0;
}

// Leaves the tax code's data in `impuestos`, which CalculoItem passes on to the totals. cargoFilas
// relies on a false result to leave out a line whose code has no row.
bool SesionRecepcion::LeeImpArt(const QString &codigo)
{
    return SesionFacturacion::LeeImpArt(codigo, {}, impuestos, QStringLiteral("P"));
}

// Makes the row the line in work: a copy in `actual`, with its amounts unpacked into `calculo`.
// The row itself does not change until GuardoItem writes it. `fila` is not checked and must be a
// row of the grid.
void SesionRecepcion::CargoItem(int fila)
{
    actual = items.filas[std::size_t(fila)];
    SesionFacturacion::CargoItemActual(actual, actual.presentacion, actual.deposito,
                                       reglas.decimalesImporte, calculo, true);
}

void SesionRecepcion::GuardoItem(int fila)
{
    FilaRecepcion &f = items.filas[std::size_t(fila)];
    // The copy goes first, and the amounts in `calculo` are then laid over it; in the other order
    // `actual` would overwrite them.
    f = actual;
    SesionFacturacion::GuardoItemActual(calculo, reglas.decimalesImporte, f, true);
}

// Puts the line held in `actual` and `calculo` into the totals (Alta) or takes it out (Baja), then
// copies the totals to the boxes. m_totales is a running sum, so a line's Alta has to be undone by
// one Baja with the same values before the line is changed or removed.
void SesionRecepcion::CalculoItem(Operacion operacion)
{
    ClsArticulo articulo;
    articulo.setConexionActiva(cnSesion());
    // An article deleted since its line was entered is taken out by the tax code it came in
    // with, so that the totals lose what the line put in them.
    if (articulo.Leer(actual.articulo.trimmed()))
        actual.impuestoArticulo = articulo.IMPUESTOS().trimmed();
    LeeImpArt(actual.impuestoArticulo);
    // Taken from the header again because CalculoFactores stops refreshing it once the factors are
    // fixed.
    reglas.percepcionAduana = cabecera.percepcionAduana;
    // A reception carries no commission.
    static const ClsVendedor sinComision;
    SesionFacturacion::CalculoTotales(operacion, calculo, articulo, sinComision, impuestos,
                                      percepciones, reglas, m_totales);
    const auto &p = m_totales.Cajas;
    // Up to the VAT perception the boxes share their index with the totals. After it they are
    // matched one by one, with the customs perception taken from the rules instead of the totals.
    for (int i = 0; i <= kCajaPercepcionIva; ++i)
        m_cajas[std::size_t(i)] = p[std::size_t(i)];
    m_cajas[kCajaAduana] = reglas.percepcionAduana;
    m_cajas[kCajaIngresosBrutos] = p[8];
    m_cajas[kCajaTotal] = p[9];
    m_cajas[kCajaBultos] = p[10];
    m_cajas[kCajaUnidades] = p[11];
    m_cajas[kCajaOtraMoneda] = p[12];
    itemsModificados = true;
    // The header's amounts hold from the first positive gross on.
    if (m_cajas[kCajaSubtotal] > 0)
        factoresFijos = true;
}

// Typing over a box is open to installation SUMO alone, and just for the boxes from kCajaInternos
// to kCajaIngresosBrutos.
bool SesionRecepcion::CajaTecleable(int caja)
{
    return DatosGenerales.NMOD.trimmed() == QLatin1String("SUMO") && caja >= kCajaInternos &&
           caja <= kCajaIngresosBrutos;
}

// The typed amount goes to the boxes and not to m_totales, so the next CalculoItem copies the
// computed totals over it. False, with nothing changed, for a box that cannot be typed.
bool SesionRecepcion::TecleoCaja(int caja, double valor)
{
    if (!CajaTecleable(caja))
        return false;
    const qint16 decimales = reglas.decimalesImporte;
    m_cajas[std::size_t(caja)] = RedondeoDecimales(valor, decimales);
    // Boxes 1 and 3 are subtracted and the others added: 1000, 100, 50 and 20 give 930, and 195.30
    // in box 4 brings the total to 1125.30. The sum goes by index, so a new box placed before
    // kCajaIngresosBrutos would enter it.
    double total = m_cajas[0] - m_cajas[1] + m_cajas[2] - m_cajas[3];
    for (int i = 4; i <= kCajaIngresosBrutos; ++i)
        total += m_cajas[std::size_t(i)];
    m_cajas[kCajaTotal] = RedondeoDecimales(total, decimales);
    return true;
}

// Works over the whole reception, its rows and running totals together, and not over one line, so
// a line entered afterwards is not covered by its result.
void SesionRecepcion::UmbralesPercepcion()
{
    const Cabecera &c = cabecera;
    SesionFacturacion::UmbralesPercepcion u;
    u.lado = QStringLiteral("P");
    u.aplicada = !c.Aplicacion().trimmed().isEmpty();
    u.ivaAplicada = c.percepcionIvaAplicada;
    u.minimoIva = DatosGenerales.MinimoPerc;
    u.extranjera = c.Extranjera();
    u.cotizacion = c.cotizacion;
    u.decimales = reglas.decimalesImporte;
    // Pointers to the rows themselves and not copies, so the rows must stay in place during the
    // call. `articulos` runs parallel to it with blank rows included: entry f of both is row f.
    std::vector<SesionFacturacion::FilaItem *> filas;
    QStringList articulos;
    for (int f = 0; f <= items.ultimaFila; ++f) {
        filas.push_back(&items.filas[std::size_t(f)]);
        articulos << items.filas[std::size_t(f)].articulo;
    }
    SesionFacturacion::AplicoUmbralesPercepcion(u, m_totales, percepciones, filas, articulos);
    // The boxes are a copy of the totals, so a VAT perception brought to zero there has to be
    // cleared here as well.
    if (m_totales.TotalPercIva == 0)
        m_cajas[kCajaPercepcionIva] = 0;
}

// Gathers the dialog's record from the row and the header without changing either. The members
// marked read only just inform the dialog, since TomoRegistro does not take them back; those not
// set here keep the record's defaults.
RegistroItemRecepcion SesionRecepcion::Registro(int fila) const
{
    const FilaRecepcion &f = items.filas[std::size_t(fila)];
    RegistroItemRecepcion r;
    const Cabecera &c = cabecera;
    r.Articulo = f.articulo;
    r.Descripcion = f.descripcion;
    r.Deposito = f.deposito;
    r.CambiaDeposito = c.depositoPropuesto.isEmpty() ? QStringLiteral("S") : QStringLiteral("N");
    r.DiferenciaPrecio = c.diferenciaPrecio;
    r.Signo = c.Signo() < 0 ? QStringLiteral("S") : QStringLiteral("E");
    r.ItemOrden = f.ItemPed;
    r.Presentacion = f.presentacion;
    r.Partida = f.Partida;
    r.PrecioFijo = c.congela == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    r.Descuento = f.DescuentoItem;
    r.Bultos = f.Bultos;
    r.Cantidad = f.Unidades;
    for (int t = 0; t < RegistroItemRecepcion::kTalles; ++t)
        r.CantTalle[std::size_t(t)] = f.Talles[std::size_t(t)];
    // Ordered and received quantities belong to a line tied to an order item. Without the item
    // number or the order, or when the item is not found, they stay at zero and the record is
    // given all the same.
    if (!f.ItemPed.trimmed().isEmpty() && !c.Orden().trimmed().isEmpty()) {
        ClsOcitems o;
        o.setConexionActiva(cnSesion());
        if (o.Leer(c.proveedor, c.Orden(), f.ItemPed)) {
            r.CantPedida = o.CANTPED();
            r.BultPedidos = o.BULTPED();
            r.CantRecibida = o.CANTREC();
            r.BultRecibidos = o.BULTREC();
            for (int t = 0; t < RegistroItemRecepcion::kTalles; ++t) {
                r.PedidoTalle[std::size_t(t)] = float(o.CANTPEDT(t));
                r.RecibidoTalle[std::size_t(t)] = float(o.CANTRECT(t));
            }
        }
    }
    r.Precio = f.Precio;
    r.Interno = f.interno;
    // Serials and due dates are stored as pieces of fixed width in two texts, piece s of one going
    // with piece s of the other. value(s) gives an empty text past the last piece, which leaves
    // the remaining slots blank.
    const QStringList series = RutinasDorsel::TrozosSeries(f.Series, kLargoSerie);
    const QStringList vencimientos =
        RutinasDorsel::TrozosSeries(f.vencimientosSeries, kLargoVencimiento);
    for (int s = 0; s < RegistroItemRecepcion::kSeries; ++s) {
        r.Series[std::size_t(s)] = series.value(s).trimmed();
        r.VtoSeries[std::size_t(s)] = vencimientos.value(s).trimmed();
    }
    r.Cumplido = f.Cumplido;
    r.Cotizacion = c.cotizacion;
    r.FecVtoDesp = f.vencimientoDespacho;
    r.Moneda = c.monedaOrigen;
    r.PorcentajePrecio = float(c.actualizacion);
    r.PreciosConIva = c.preciosConIva;
    r.setDiaContable(c.contable);
    r.CodInventario = f.codigoInventario;
    r.Humedad = f.humedad;
    r.DifPeso = f.difPeso;
    r.CodigoNPI = f.npi;
    return r;
}

// Takes the dialog's answer into `actual`; the row and the totals follow later in EntradaItem.
void SesionRecepcion::TomoRegistro(const RegistroItemRecepcion &r)
{
    FilaRecepcion &a = actual;
    a.articulo = r.Articulo.trimmed();
    a.descripcion = r.Descripcion.trimmed();
    a.deposito = r.Deposito.trimmed();
    a.presentacion = r.Presentacion.trimmed();
    a.Partida = r.Partida.trimmed();
    a.DescuentoItem = r.Descuento;
    a.Bultos = r.Bultos;
    a.Unidades = r.Cantidad;
    for (int t = 0; t < RegistroItemRecepcion::kTalles; ++t)
        a.Talles[std::size_t(t)] = r.CantTalle[std::size_t(t)];
    a.Precio = r.Precio;
    a.interno = r.Interno;
    a.Series.clear();
    a.vencimientosSeries.clear();
    // A slot without a serial is skipped together with its due date, so the serials close up:
    // slots 0 and 5 filled become pieces 0 and 1. Both texts grow by one piece of exact width,
    // longer values being cut, so that Registro can split them and find the same pairs.
    for (int s = 0; s < RegistroItemRecepcion::kSeries; ++s) {
        if (r.Series[std::size_t(s)].trimmed().isEmpty())
            continue;
        a.Series += r.Series[std::size_t(s)].trimmed().leftJustified(kLargoSerie, u' ', true);
        a.vencimientosSeries +=
            r.VtoSeries[std::size_t(s)].trimmed().leftJustified(kLargoVencimiento, u' ', true);
    }
    a.Cumplido = r.Cumplido;
    a.vencimientoDespacho = r.FecVtoDesp;
    a.codigoInventario = r.CodInventario.trimmed();
    a.humedad = r.Humedad;
    a.difPeso = r.DifPeso;
    a.npi = r.CodigoNPI.trimmed();
    ClsArticulo articulo;
    articulo.setConexionActiva(cnSesion());
    // An article that cannot be read leaves the line as the dialog gave it. The article's
    // description is used just when the dialog gave none, so a typed one wins.
    if (articulo.Leer(a.articulo)) {
        a.despachoArticulo = articulo.DESPACHO();
        if (a.descripcion.isEmpty())
            a.descripcion = articulo.DESCRIP().trimmed();
    }
}

// Shows the dialog for the line in `actual` and acts on its answer. The caller prepares `actual`
// first, and a row already in the totals must have been taken out with Baja, or accepting it would
// count it twice. The totals change on acceptance alone; cancelling a new line leaves them as they
// were.
QString SesionRecepcion::EntradaItem(int fila, bool automatica, const Servicios &servicios)
{
    RegistroItemRecepcion r = [&] {
        // The dialog receives the row being loaded as the loader left it.
        const FilaRecepcion guardada = items.filas[std::size_t(fila)];
        // Registro reads from the grid, so the row is lent the content of `actual` for that one
        // call and then gets its own back.
        items.filas[std::size_t(fila)] = actual;
        RegistroItemRecepcion leido = Registro(fila);
        items.filas[std::size_t(fila)] = guardada;
        return leido;
    }();
    r.AutoAceptar = automatica ? QStringLiteral("S") : QStringLiteral("N");
    // Without a dialog the line is accepted as it was loaded.
    const QString respuesta = servicios.DialogoItem ? servicios.DialogoItem(r) : kAceptar;
    if (respuesta == kAceptar) {
        TomoRegistro(r);
        actual.item = numeroDeItem(fila);
        // `calculo` may still hold what was there before the dialog, so it is filled again from
        // the accepted `actual`. CalculoItem works from it, and GuardoItem comes last because it
        // stores the result in the row.
        SesionFacturacion::CargoItemActual(actual, actual.presentacion, actual.deposito,
                                           reglas.decimalesImporte, calculo, true);
        calculo.ListaConImpuestos = cabecera.preciosConIva;
        CalculoItem(Operacion::Alta);
        GuardoItem(fila);
        items.Tomo(fila, actual.item);
    } else if (respuesta == kCancelar) {
        items.filas[std::size_t(fila)] = FilaRecepcion{};
    }
    return respuesta;
}

// Enters a line without a window: EntradaItem gets a dialog that hands over the given record and
// accepts. False when the grid has no row left.
bool SesionRecepcion::AgregoItem(const RegistroItemRecepcion &registro)
{
    const int fila = items.ultimaFila + 1;
    if (fila >= kFilasItems)
        return false;
    actual = FilaRecepcion{};
    // Set here because TomoRegistro does not take the order item from the record; otherwise the
    // line would lose its tie to the purchase order.
    actual.ItemPed = registro.ItemOrden.trimmed();
    Servicios servicios;
    servicios.DialogoItem = [&registro](RegistroItemRecepcion &r) {
        r = registro;
        return kAceptar;
    };
    return EntradaItem(fila, false, servicios) == kAceptar;
}

// The dialog given here accepts each time, so CambioLinea does not reach its restoring branch.
void SesionRecepcion::ModificoItem(int fila, const RegistroItemRecepcion &registro)
{
    CambioLinea(fila, [&registro](RegistroItemRecepcion &r) {
        r = registro;
        return kAceptar;
    });
}

// An empty answer means the grid is full and the dialog was not shown; otherwise the dialog's own
// answer comes back.
QString SesionRecepcion::NuevaLinea(const std::function<QString(RegistroItemRecepcion &)> &dialogo)
{
    const int fila = items.ultimaFila + 1;
    if (fila >= kFilasItems)
        return {};
    actual = FilaRecepcion{};
    actual.deposito = cabecera.depositoPropuesto;
    // When the header proposes no deposit, the line starts with that of the row above: row 3 takes
    // it from row 2. The first row has none above it and starts blank.
    if (actual.deposito.isEmpty() && fila > 0)
        actual.deposito = items.filas[std::size_t(fila - 1)].deposito;
    actual.vencimientoDespacho = cabecera.vencimientoDespacho;
    Servicios servicios;
    servicios.DialogoItem = dialogo;
    return EntradaItem(fila, false, servicios);
}

// Takes the old line out of the totals, lets the dialog edit it and puts the new one in. In a
// reception of 500 with a line of 100, Baja leaves 400; accepting the line at 120 gives 520, and
// cancelling gives 500 again.
QString SesionRecepcion::CambioLinea(int fila,
                                     const std::function<QString(RegistroItemRecepcion &)> &dialogo)
{
    // Copied before anything else, because EntradaItem blanks the row when the user cancels.
    const FilaRecepcion antes = items.filas[std::size_t(fila)];
    CargoItem(fila);
    CalculoItem(Operacion::Baja);
    Servicios servicios;
    servicios.DialogoItem = dialogo;
    const QString respuesta = EntradaItem(fila, false, servicios);
    // The Baja has already been applied, so putting the old row back is not enough: it is loaded,
    // added to the totals and stored again.
    if (respuesta != kAceptar) {
        items.filas[std::size_t(fila)] = antes;
        CargoItem(fila);
        CalculoItem(Operacion::Alta);
        GuardoItem(fila);
    }
    return respuesta;
}

// The line leaves the totals before its row is blanked, as Baja works from its values. The rows
// below do not move up, so their item numbers still match their places.
void SesionRecepcion::EliminoItem(int fila)
{
    CargoItem(fila);
    CalculoItem(Operacion::Baja);
    items.filas[std::size_t(fila)] = FilaRecepcion{};
}

// The eight cells of a row for the grid on screen. A row without an article, such as one blanked
// by EliminoItem, gives eight empty cells, so the caller finds the same number in both cases.
QStringList SesionRecepcion::Columnas(int fila) const
{
    const FilaRecepcion &f = items.filas[std::size_t(fila)];
    if (f.articulo.trimmed().isEmpty())
        return QStringList(8, QString());
    // Worked out from the price for display: 5 units at 10, with a header rate of 0.1 and a line
    // discount of 20 percent, give 50 x 0.9 x 0.8 = 36.
    const double importe =
        RedondeoDecimales(f.Precio * f.Unidades * (1 - reglas.tasas.TasaBonificacion) *
                              (1 - double(f.DescuentoItem) / 100),
                          reglas.decimalesImporte);
    // Numbers as a text cell keeps them, under the workstation's marks.
    using RutinasGenerales::FormateoNumero;
    return {f.item,
            f.articulo,
            f.descripcion,
            f.deposito,
            FormateoNumero(double(f.DescuentoItem), 2),
            FormateoNumero(f.Unidades, DatosGenerales.DecimalCantidades),
            FormateoNumero(f.Precio, reglas.decimalesPrecio),
            FormateoNumero(importe, reglas.decimalesImporte)};
}

namespace {

// Whether loaded lines are accepted without stopping at each one. Barrada(13) settles it as no
// before the user is asked; when no question is supplied the answer is yes.
bool preguntoAutomatica(const Cabecera &c, const Servicios &servicios)
{
    if (c.Barrada(13))
        return false;
    return !servicios.PreguntoAutomatica || servicios.PreguntoAutomatica();
}

} // namespace

// A view of the recordset's current row and not a copy: after MoveNext the same object would read
// the next row. Texts come trimmed, so the loaders compare them directly.
struct FilaLeida
{
    const Recordset &rst;
    double numero(const char *columna) const
    {
        return rst.Fields(QLatin1String(columna)).toDouble();
    }
    QString texto(const char *columna) const { return rst.Texto(QLatin1String(columna)).trimmed(); }
};

// The loop that both loaders share. For one row `ofrecida` runs first and says whether it is
// wanted, and `lleno` then fills what is particular to its source. False means that the grid ran
// out of rows; a line left out or cancelled does not make the load incomplete.
bool SesionRecepcion::cargoFilas(
    Recordset &rst, bool automatica, const Servicios &servicios, const QString &titulo,
    const std::function<bool(const FilaLeida &)> &ofrecida,
    const std::function<void(const FilaLeida &, FilaRecepcion &)> &lleno)
{
    const Cabecera &c = cabecera;
    QStringList sinImpuesto;
    // Loaded lines go after those already there. The position moves on after an accepted line, so
    // the next one takes the place of a cancelled one.
    int j = items.ultimaFila + 1;
    bool completa = true;
    for (; !rst.Eof(); rst.MoveNext()) {
        const FilaLeida l{rst};
        if (!ofrecida(l))
            continue;
        // A row whose article's tax code has no row cannot be computed: it is left out, and
        // said with the others once the load is done.
        if (!LeeImpArt(l.texto("IMPUESTOSART"))) {
            sinImpuesto << l.texto("ITEM") + QStringLiteral(" (") + l.texto("ARTICULO") + u')';
            continue;
        }
        // Reached with a wanted row still in hand, so a load that fills the grid exactly counts as
        // complete. The lines entered up to here stay.
        if (j >= kFilasItems) {
            Dialogos::MsgBox(QStringLiteral("La cantidad de items ha superado el maximo de ") +
                                 QString::number(kFilasItems),
                             Dialogos::Icono::Critico, titulo);
            completa = false;
            break;
        }
        FilaRecepcion &a = actual;
        a = FilaRecepcion{};
        a.articulo = l.texto("ARTICULO");
        // The line's own description counts when its article has "S" in MODIFART and the line
        // carries one; otherwise the article's is used.
        a.descripcion = l.texto("MODIFART") == QLatin1String("S") && !l.texto("DESCART").isEmpty()
                            ? l.texto("DESCART")
                            : l.texto("DESCRIPART");
        a.DescuentoItem = float(l.numero("DESCUENTO"));
        a.presentacion = l.texto("PRESENTA");
        lleno(l, a);
        if (l.texto("INTERNOFIJO") == QLatin1String("S")) {
            a.interno = l.numero("INTERNOVALOR");
            // In a foreign-currency reception the fixed tax is divided by the rate: 500 at 1000
            // gives 0.5. A rate of 0 gives 0 and avoids dividing by zero.
            if (c.Extranjera())
                a.interno = c.cotizacion == 0 ? 0
                                              : RedondeoDecimales(a.interno / c.cotizacion,
                                                                  reglas.decimalesPrecio);
        }
        a.departamento = l.texto("DEPARTAMENTO");
        a.requisicion = l.texto("NROREQ");
        a.itemRequisicion = l.texto("ITEMREQ");
        a.planilla = l.texto("PLANILLA");
        if (DatosGenerales.NMOD == QLatin1String("ZAPU"))
            a.npi = l.texto("NPI");
        if (EntradaItem(j, automatica, servicios) == kAceptar)
            ++j;
    }
    if (!sinImpuesto.isEmpty())
        Dialogos::MsgBox(QStringLiteral("No se cargaron los items ") +
                             sinImpuesto.join(QStringLiteral(", ")) +
                             QStringLiteral(": el código de impuesto de su artículo no existe."),
                         Dialogos::Icono::Exclamacion, titulo);
    return completa;
}

// Loads what is still to be received of the header's purchase order or, for type "CP", what has
// been received of it. The join leaves out order items whose article has no row. False when the
// query fails or the grid fills up.
bool SesionRecepcion::LeoItemsOrden(const Servicios &servicios, const QString &titulo)
{
    const Cabecera &c = cabecera;
    const bool automatica = preguntoAutomatica(c, servicios);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT OCITEMS.*,ARTICULO.IMPUESTOS AS IMPUESTOSART,ARTICULO.MODIFDESCR AS "
            "MODIFART,ARTICULO.DESCRIP AS DESCRIPART,ARTICULO.DESPACHO AS DESPACHOART,"
            "ARTICULO.PARTIDA AS PARTIDAART,ARTICULO.PRULTCPAML,ARTICULO.PRULTCPAME,"
            "ARTICULO.INTERNOFIJO,ARTICULO.INTERNOVALOR,OCCABEZA.MONEDAINGR AS MONEDAORDEN "
            "FROM OCITEMS,ARTICULO,OCCABEZA WHERE OCITEMS.PROVEEDOR=? AND OCITEMS.NUMERO=? AND "
            "OCITEMS.ARTICULO=ARTICULO.NUMERO AND OCCABEZA.PROVEEDOR=OCITEMS.PROVEEDOR AND "
            "OCCABEZA.NUMERO=OCITEMS.NUMERO ORDER BY OCITEMS.ITEM"),
        {c.proveedor, c.Orden()}, cnSesion().TipoDeCursor, cnSesion().UbicacionCursor, cnSesion());
    if (cnSesion().Fallo())
        return false;
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    const bool devolucion = c.tipo.tipo == QLatin1String("CP");
    const bool factura = c.tipo.tipo == QLatin1String("FP");
    double bultos = 0, unidades = 0;
    // Works out the quantities that `lleno` uses next for the same row, which is why they live
    // outside both. Packages decide: 10 ordered and 4 received offer 6, or 4 for a "CP". With all
    // 10 received nothing is left to receive and the item is skipped, as is one received in
    // excess.
    const auto ofrecida = [&](const FilaLeida &l) {
        // For type "FP" an item marked as fulfilled is left out even when packages are still
        // pending.
        if (factura && l.texto("CUMPLIDO") == QLatin1String("S"))
            return false;
        bultos = RutinasDorsel::RedondeoBultos(
            devolucion ? l.numero("BULTREC") : l.numero("BULTPED") - l.numero("BULTREC"), dec);
        unidades = RutinasDorsel::RedondeoCantidades(
            devolucion ? l.numero("CANTREC") : l.numero("CANTPED") - l.numero("CANTREC"), dec);
        return bultos > 0;
    };
    const auto lleno = [&](const FilaLeida &l, FilaRecepcion &a) {
        const int j = items.ultimaFila + 1;
        a.deposito = l.texto("DEPENTRADA");
        a.Unidades = unidades;
        a.Bultos = bultos;
        // The mark of the line before is proposed for this one, so a mark set in the dialog
        // carries on to the lines that follow. The first line starts with "N".
        a.Cumplido = j > 0 && items.EnUso(j - 1) ? items.filas[std::size_t(j - 1)].Cumplido
                                                 : QStringLiteral("N");
        if (l.texto("DESPACHOART") == QLatin1String("S") ||
            l.texto("PARTIDAART") == QLatin1String("S"))
            a.vencimientoDespacho = c.vencimientoDespacho;
        double precio = l.numero("PRECIO");
        // Brings the order's price to the reception's currency: 1500 local at a rate of 1000 is
        // 1.5 foreign, and 2 foreign at 1000 is 2000 local. When both currencies agree the price
        // stays as it is.
        const QString monedaOrden = l.texto("MONEDAORDEN");
        if (c.Extranjera() && monedaOrden == QLatin1String("L"))
            precio = c.cotizacion == 0 ? 0 : precio / c.cotizacion;
        else if (!c.Extranjera() && monedaOrden == QLatin1String("E"))
            precio *= c.cotizacion;
        // The converted order price stands when the header's `congela` is "S"; otherwise the
        // article's own price for the reception's currency replaces it.
        if (c.congela != QLatin1String("S"))
            precio = l.numero(c.Extranjera() ? "PRULTCPAME" : "PRULTCPAML");
        precio = RedondeoDecimales(precio, reglas.decimalesPrecio);
        // `actualizacion` is a percentage: 200 with 5 gives 210. The base was rounded before it
        // and the result is rounded again, so both have the price decimals.
        a.Precio = RedondeoDecimales(precio * (1 + c.actualizacion / 100), reglas.decimalesPrecio);
        if (cnSesion().Talle)
            for (int t = 0; t < ClsOcitems::kTalles; ++t) {
                // The size columns end in two digits: size 3 reads CANTRECT03 and CANTPEDT03.
                const QString n = QString::number(t).rightJustified(2, QLatin1Char('0'));
                const double recibido = l.rst.Fields(QStringLiteral("CANTRECT") + n).toDouble();
                a.Talles[std::size_t(t)] = float(RutinasDorsel::RedondeoCantidades(
                    devolucion ? recibido
                               : l.rst.Fields(QStringLiteral("CANTPEDT") + n).toDouble() - recibido,
                    dec));
            }
        // Barrada(14) brings the lines up without quantities, to be typed in the dialog. Lines
        // accepted by themselves keep theirs, as they would otherwise enter at zero. The item was
        // already chosen by its packages, so it is offered all the same.
        if (!automatica && c.Barrada(14)) {
            a.Unidades = 0;
            a.Bultos = 0;
            a.Talles.fill(0);
        }
        // Registro finds the ordered and received quantities through this item number, so it has
        // to be set before EntradaItem runs.
        a.ItemPed = l.texto("ITEM");
    };
    return cargoFilas(rst, automatica, servicios, titulo, ofrecida, lleno);
}

// Loads the lines of the voucher this reception applies to, with their recorded quantities and
// nothing subtracted. Without a voucher number there is nothing to load, which counts as success;
// a failed query or a full grid gives false.
bool SesionRecepcion::LeoItemsRecepcion(const Servicios &servicios, const QString &titulo)
{
    const Cabecera &c = cabecera;
    if (c.itemsAplicados.trimmed().isEmpty())
        return true;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral(
            "SELECT ITITEMS.*,ARTICULO.IMPUESTOS AS IMPUESTOSART,ARTICULO.DESCRIP AS DESCRIPART,"
            "ARTICULO.INTERNOFIJO,ARTICULO.INTERNOVALOR,ARTICULO.NROSERIE AS SERIEART,"
            "ARTICULO.MODIFDESCR AS MODIFART FROM ITITEMS,ARTICULO WHERE ITITEMS.FECEMISION=? "
            "AND ITITEMS.CODMOV=? AND ITITEMS.NROCOMP=? AND ITITEMS.LETRA=? AND "
            "ITITEMS.ARTICULO=ARTICULO.NUMERO ORDER BY ITITEMS.ITEM"),
        {c.contableAplicado, c.codigoAplicado, c.itemsAplicados, c.letra}, cnSesion().TipoDeCursor,
        cnSesion().UbicacionCursor, cnSesion());
    if (cnSesion().Fallo())
        return false;
    const auto lleno = [&](const FilaLeida &l, FilaRecepcion &a) {
        a.deposito = l.texto("REGISTRO");
        a.Unidades = l.numero("UNIDADES");
        a.Bultos = l.numero("BULTOS");
        // The first row with a DESPACHO gives it to a header that has none, and later rows do not
        // change it. This happens before the line's dialog, so it holds even when that line is
        // cancelled.
        if (cabecera.despacho.trimmed().isEmpty())
            cabecera.despacho = l.texto("DESPACHO");
        a.Partida = l.texto("PARTIDA");
        a.Precio = RedondeoDecimales(l.numero(c.Extranjera() ? "PRECIOME" : "PRECIOML"),
                                     reglas.decimalesPrecio);
        if (l.texto("SERIEART") == QLatin1String("S"))
            a.Series = RutinasDorsel::LeoNumerosSerie(c.contableAplicado, c.codigoAplicado,
                                                      c.itemsAplicados, c.letra, l.texto("ITEM"));
        if (cnSesion().Talle)
            for (int t = 0; t < ClsOcitems::kTalles; ++t)
                a.Talles[std::size_t(t)] =
                    float(l.rst.Fields(QStringLiteral("CANTALLE%1").arg(t, 2, 10, QLatin1Char('0')))
                              .toDouble());
    };
    // No row is filtered out here. ItemPed stays blank in these lines, so Registro does not look
    // for an order item.
    return cargoFilas(
        rst, preguntoAutomatica(c, servicios), servicios, titulo,
        [](const FilaLeida &) { return true; }, lleno);
}

std::optional<SerieRepetida> SesionRecepcion::BuscoSerieRepetida() const
{
    // With `diferenciaPrecio` at "S" repeated serials are not looked for, and ControloSerie lets
    // the reception through.
    if (cabecera.diferenciaPrecio == QLatin1String("S"))
        return std::nullopt;
    // Blank rows go in too, so that a position in this list is also the row's index in the grid;
    // ControloSerie uses the positions found that way.
    std::vector<std::pair<QString, QString>> filas;
    for (int f = 0; f <= items.ultimaFila; ++f)
        filas.emplace_back(items.filas[std::size_t(f)].articulo,
                           items.filas[std::size_t(f)].Series);
    return RutinasDorsel::BuscoSerieRepetida(filas);
}

// True lets the reception go on. On a repeated serial the message names it with the two items that
// hold it, and the result is false.
bool SesionRecepcion::ControloSerie(const QString &titulo) const
{
    const std::optional<SerieRepetida> r = BuscoSerieRepetida();
    if (!r)
        return true;
    Dialogos::MsgBox(RutinasDorsel::MensajeSerieRepetida(r->serie,
                                                         items.filas[std::size_t(r->fila)].item,
                                                         items.filas[std::size_t(r->origen)].item),
                     Dialogos::Icono::Critico, titulo);
    return false;
}

// Writes the reception as JSON for SesionDeTexto. The rates are left out because they are derived
// again from the header; the boxes are written, so an amount typed through TecleoCaja is kept.
QByteArray SesionRecepcion::SesionEnTexto() const
{
    QJsonObject cabeza;
    MiembrosSesion::Escribo(cabeza, cabecera, kTextosCabecera);
    MiembrosSesion::Escribo(cabeza, cabecera, kNumerosCabecera);
    MiembrosSesion::Escribo(cabeza, cabecera, kFechasCabecera);
    cabeza.insert(QStringLiteral("contado"), cabecera.contado);
    cabeza.insert(QStringLiteral("generaCtaCte"), cabecera.generaCtaCte);
    const CtaCteProveedores::TipoComprobante &t = cabecera.tipo;
    // Read back by position: SesionDeTexto takes entry 3 as the counter, 12 as the sign and 13 as
    // the account. A member inserted in the middle would shift the reading of texts already
    // written.
    cabeza.insert(QStringLiteral("tipo"),
                  QJsonArray{t.descripcion, t.tipo, t.tipoOriginal, t.contador, t.formato,
                             t.mercaderia, t.actualizaCosto, t.actualizaPrecio, t.libroIva,
                             t.moneda, t.opcionAsiento, t.modeloAsiento, t.signo,
                             t.cuentaImputacion});
    QJsonArray filas;
    // Blank rows are written as well, so that a line below one of them comes back to its own row.
    for (int f = 0; f <= items.ultimaFila; ++f) {
        const FilaRecepcion &fila = items.filas[std::size_t(f)];
        QJsonObject o;
        MiembrosSesion::Escribo(o, fila, kTextosFila);
        MiembrosSesion::Escribo(o, fila, kNumerosFila);
        // Zeros left out, as for the members above: reading gives zero for what is not there.
        const auto numero = [&o](const QString &nombre, double valor) {
            if (valor != 0)
                o.insert(nombre, valor);
        };
        numero(QStringLiteral("descuento"), double(fila.DescuentoItem));
        numero(QStringLiteral("tasa"), fila.Tasa);
        numero(QStringLiteral("humedad"), double(fila.humedad));
        numero(QStringLiteral("difPeso"), double(fila.difPeso));
        // As soon as one size has a quantity all of them are written, zeros included, because they
        // are read back by position.
        if (std::any_of(fila.Talles.begin(), fila.Talles.end(), [](float t) { return t != 0; })) {
            QJsonArray talles;
            for (float talle : fila.Talles)
                talles.append(double(talle));
            o.insert(QStringLiteral("talles"), talles);
        }
        filas.append(o);
    }
    QJsonArray cajas;
    for (double caja : m_cajas)
        cajas.append(caja);
    return QJsonDocument(QJsonObject{{QStringLiteral("recepcion"), cabeza},
                                     {QStringLiteral("filas"), filas},
                                     {QStringLiteral("cajas"), cajas},
                                     {QStringLiteral("percepciones"), escriboLineas(percepciones)},
                                     {QStringLiteral("filasPercepciones"), percepciones.Filas()},
                                     {QStringLiteral("asiento"), escriboLineas(asiento.lineas)},
                                     {QStringLiteral("filasAsiento"), asiento.lineas.Filas()},
                                     {QStringLiteral("asientoGenerado"), asiento.sugerido}})
        .toJson(QJsonDocument::Compact);
}

// Replaces the session with the one written. A text that is not JSON, or lacks the "recepcion"
// key, gives false before anything has been changed.
bool SesionRecepcion::SesionDeTexto(const QByteArray &texto)
{
    const QJsonObject raiz = QJsonDocument::fromJson(texto).object();
    if (!raiz.contains(QStringLiteral("recepcion")))
        return false;
    const QJsonObject cabeza = raiz.value(QStringLiteral("recepcion")).toObject();
    // Read into a new header, so that a member missing from the text does not keep the value of
    // the reception held until now.
    Cabecera c;
    MiembrosSesion::Leo(cabeza, c, kTextosCabecera);
    MiembrosSesion::Leo(cabeza, c, kNumerosCabecera);
    MiembrosSesion::Leo(cabeza, c, kFechasCabecera);
    c.contado = cabeza.value(QStringLiteral("contado")).toBool();
    c.generaCtaCte = cabeza.value(QStringLiteral("generaCtaCte")).toBool();
    const QJsonArray t = cabeza.value(QStringLiteral("tipo")).toArray();
    CtaCteProveedores::TipoComprobante &tipo = c.tipo;
    // These three fill from positions 0 to 2 and `resto` from 4 to 11, around the counter, which
    // is a number; the order must follow the array in SesionEnTexto.
    QString *const textos[] = {&tipo.descripcion, &tipo.tipo, &tipo.tipoOriginal};
    for (int i = 0; i < 3; ++i)
        *textos[i] = t.at(i).toString();
    tipo.contador = t.at(3).toInt();
    QString *const resto[] = {&tipo.formato,         &tipo.mercaderia,   &tipo.actualizaCosto,
                              &tipo.actualizaPrecio, &tipo.libroIva,     &tipo.moneda,
                              &tipo.opcionAsiento,   &tipo.modeloAsiento};
    for (int i = 0; i < 8; ++i)
        *resto[i] = t.at(4 + i).toString();
    tipo.signo = t.at(12).toInt();
    tipo.cuentaImputacion = t.at(13).toString();
    cabecera = c;
    // Needs the new header in place, as it derives the rates from it. It does nothing while
    // factoresFijos is set, so the text has to be read into a new session or one emptied by
    // LimpioItems.
    CalculoFactores();
    items.Limpio();
    const QJsonArray filas = raiz.value(QStringLiteral("filas")).toArray();
    // Rows beyond kFilasItems are dropped, so a longer text cannot write past the grid.
    for (int f = 0; f < filas.size() && f < kFilasItems; ++f) {
        const QJsonObject o = filas.at(f).toObject();
        FilaRecepcion &fila = items.filas[std::size_t(f)];
        MiembrosSesion::Leo(o, fila, kTextosFila);
        MiembrosSesion::Leo(o, fila, kNumerosFila);
        fila.DescuentoItem = float(o.value(QStringLiteral("descuento")).toDouble());
        fila.Tasa = qint16(o.value(QStringLiteral("tasa")).toInt());
        fila.humedad = float(o.value(QStringLiteral("humedad")).toDouble());
        fila.difPeso = float(o.value(QStringLiteral("difPeso")).toDouble());
        const QJsonArray talles = o.value(QStringLiteral("talles")).toArray();
        for (int n = 0; n < int(fila.Talles.size()); ++n)
            fila.Talles[std::size_t(n)] = float(talles.at(n).toDouble());
        // Set for blank rows too, so that a gap left by a removed line is kept; Tomo is called
        // just for rows that carry an item number.
        items.ultimaFila = f;
        if (!fila.item.isEmpty())
            items.Tomo(f, fila.item);
    }
    // The boxes come back as they were written instead of being computed from the lines; one
    // missing from the text reads as 0.
    const QJsonArray cajas = raiz.value(QStringLiteral("cajas")).toArray();
    for (int i = 0; i < kCajas; ++i)
        m_cajas[std::size_t(i)] = cajas.at(i).toDouble();
    leoLineas(raiz.value(QStringLiteral("percepciones")).toArray(),
              raiz.value(QStringLiteral("filasPercepciones")), percepciones);
    leoLineas(raiz.value(QStringLiteral("asiento")).toArray(),
              raiz.value(QStringLiteral("filasAsiento")), asiento.lineas);
    asiento.sugerido = raiz.value(QStringLiteral("asientoGenerado")).toBool();
    return true;
}

} // namespace Recepcion
