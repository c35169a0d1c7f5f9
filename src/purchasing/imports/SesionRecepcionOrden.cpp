/*
 * Builds the rows of a reception from what an import order still has to receive, and turns the
 * session into JSON text and back. CargoItemsRecepcion prices each item with the rates of the
 * header and, when a dialog is given, passes the row through Registro to the dialog and back
 * through TomoRegistro. The header must be complete before that, movement code included, because
 * the deposit and the currency of the prices come from it. BuscoSerieRepetida looks for repeated
 * serials over the finished rows, and ControloSerie tells the user. Writing and reading the text
 * use the same tables of members, so the two cannot drift apart.
 */
#include "SesionRecepcionOrden.h"

#include "ClsArticulo.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "MiembrosSesion.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace RecepcionImportacion {

namespace {

// Each entry pairs a JSON name with the member it stands for. A member missing here is lost when
// the session is saved and read back, and a changed name no longer matches texts written before.
// Texts, numbers and dates need separate tables because their member pointers differ in type.
constexpr std::pair<const char *, QString Cabecera::*> kTextosCabeceraOrden[] = {
    {"orden", &Cabecera::orden},
    {"secuencia", &Cabecera::secuencia},
    {"historico", &Cabecera::historico},
    {"sucursal", &Cabecera::sucursal},
    {"cuenta", &Cabecera::cuenta},
    {"centroCostos", &Cabecera::centroCostos},
    {"areaNegocio", &Cabecera::areaNegocio},
    {"nombreImputacion", &Cabecera::nombreImputacion},
    {"leyenda", &Cabecera::leyenda},
    {"despacho", &Cabecera::despacho},
    {"aduana", &Cabecera::aduana},
    {"nombreAduana", &Cabecera::nombreAduana},
    {"origen", &Cabecera::origen},
    {"embarque", &Cabecera::embarque},
    {"anioDespacho", &Cabecera::anioDespacho},
    {"vencimientoDespacho", &Cabecera::vencimientoDespacho},
    {"nroRealS", &Cabecera::nroRealS},
    {"nroReal", &Cabecera::nroReal},
    {"monedaOrigen", &Cabecera::monedaOrigen},
    {"monedaImpresion", &Cabecera::monedaImpresion},
    {"proveedor", &Cabecera::proveedor},
    {"razonSocial", &Cabecera::razonSocial},
    {"transporte", &Cabecera::transporte},
    {"numero", &Cabecera::numero},
    {"letra", &Cabecera::letra},
    {"comentario", &Cabecera::comentario}};
constexpr std::pair<const char *, double Cabecera::*> kNumerosCabeceraOrden[] = {
    {"cotizacion", &Cabecera::cotizacion}, {"cotizacion1", &Cabecera::cotizacion1}};
constexpr std::pair<const char *, QDate Cabecera::*> kFechasCabeceraOrden[] = {
    {"contable", &Cabecera::contable}, {"fechaDespacho", &Cabecera::fechaDespacho}};
constexpr std::pair<const char *, QString CodigoMovimiento::*> kTextosMovimiento[] = {
    {"codigo", &CodigoMovimiento::codigo},
    {"nombre", &CodigoMovimiento::nombre},
    {"tipo", &CodigoMovimiento::tipo},
    {"casilla", &CodigoMovimiento::casilla},
    {"copias", &CodigoMovimiento::copias},
    {"entradaSalida", &CodigoMovimiento::entradaSalida},
    {"costoPromedio", &CodigoMovimiento::costoPromedio},
    {"ultimaCompra", &CodigoMovimiento::ultimaCompra},
    {"depositoPropuesto", &CodigoMovimiento::depositoPropuesto}};
// The sizes are not listed, since they are an array; SesionEnTexto and SesionDeTexto handle them
// by hand.
constexpr std::pair<const char *, QString Fila::*> kTextosFilaOrden[] = {
    {"item", &Fila::item},
    {"articulo", &Fila::articulo},
    {"descripcion", &Fila::descripcion},
    {"deposito", &Fila::deposito},
    {"proveedor", &Fila::proveedor},
    {"razonSocial", &Fila::razonSocial},
    {"ordenCompra", &Fila::ordenCompra},
    {"presentacion", &Fila::presentacion},
    {"posicion", &Fila::posicion},
    {"itemOrden", &Fila::itemOrden},
    {"partida", &Fila::partida},
    {"series", &Fila::series},
    {"vencimientosSeries", &Fila::vencimientosSeries},
    {"vencimientoDespacho", &Fila::vencimientoDespacho}};
constexpr std::pair<const char *, double Fila::*> kNumerosFilaOrden[] = {
    {"bultos", &Fila::bultos},
    {"cantidad", &Fila::cantidad},
    {"precio", &Fila::precio},
    {"total", &Fila::total},
    {"fob", &Fila::fob}};

QString numeroDeFila(std::size_t fila)
{
    return QString::number(fila + 1).rightJustified(3, u'0');
}

} // namespace

// Only type "FP" is numbered under another type, "IR"; the movement's own `tipo` does not change.
QString CodigoMovimiento::TipoNumeracion() const
{
    return tipo == QLatin1String("FP") ? QStringLiteral("IR") : tipo;
}

// Cuts the movement's entry by fixed columns. `leido` is assigned only at the end, so a code that
// does not exist leaves the caller's movement as it was.
bool LeoCodigoMovimiento(const QString &codigo, CodigoMovimiento &leido, const QString &titulo)
{
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    if (funcion.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Código de Movimiento Inexistente"),
                         Dialogos::Icono::Exclamacion, titulo);
        return false;
    }
    // Padding to 100 characters makes a short entry read as blanks instead of missing text. An
    // entry of 40 characters thus gives a deposit of two blanks, trimmed to an empty one.
    const QString f = funcion.leftJustified(100);
    CodigoMovimiento c;
    c.codigo = codigo;
    c.nombre = f.left(15).trimmed();
    c.tipo = f.mid(15, 2);
    c.casilla = f.mid(18, 1);
    c.copias = f.mid(20, 1).trimmed();
    c.entradaSalida = f.mid(21, 1);
    c.costoPromedio = f.mid(22, 1);
    c.ultimaCompra = f.mid(23, 1);
    // The entry holds two deposits side by side: the one at column 53, counted from 0, serves
    // movements marked "E", the one at 55 all others.
    c.depositoPropuesto =
        (c.entradaSalida == QLatin1String("E") ? f.mid(53, 2) : f.mid(55, 2)).trimmed();
    leido = c;
    return true;
}

// CargoItemsRecepcion and TomoRegistro both total through here, so a row gets the same rounding
// whether it was loaded or edited.
double TotalFila(double precio, double cantidad, bool extranjera)
{
    return extranjera ? RutinasGenerales::RedondeoDosDecimales(precio * cantidad)
                      : RutinasGenerales::RedondeoImportes(precio * cantidad);
}

int SesionRecepcionOrden::FilasConArticulo() const
{
    return int(std::count_if(filas.begin(), filas.end(), [](const Fila &f) { return !f.Vacia(); }));
}

// `fila` must be an existing row, as it is not checked. The record carries the row together with
// the header's currency, rate and date, so that the dialog can work without the session.
RegistroItemRecepcion SesionRecepcionOrden::Registro(int fila) const
{
    const Fila &f = filas[std::size_t(fila)];
    const Cabecera &c = cabecera;
    RegistroItemRecepcion r;
    r.Articulo = f.articulo;
    r.Descripcion = f.descripcion;
    r.Deposito = f.deposito;
    r.CambiaDeposito =
        c.movimiento.depositoPropuesto.isEmpty() ? QStringLiteral("S") : QStringLiteral("N");
    r.Signo = c.movimiento.entradaSalida;
    r.ItemOrden = f.itemOrden;
    r.Presentacion = f.presentacion;
    r.Partida = f.partida;
    r.Bultos = f.bultos;
    r.Cantidad = f.cantidad;
    for (int t = 0; t < kTalles; ++t)
        r.CantTalle[std::size_t(t)] = float(f.talles[std::size_t(t)]);
    r.Precio = f.precio;
    // The serials are stored in one text as pieces of fixed width, with the expiry dates in a
    // second text cut the same way; piece k of one belongs to piece k of the other.
    const QStringList series = RutinasDorsel::TrozosSeries(f.series, kLargoSerie);
    const QStringList vencimientos =
        RutinasDorsel::TrozosSeries(f.vencimientosSeries, kLargoVencimiento);
    // QStringList::value returns an empty text past the end, so the slots beyond the last serial
    // are blank.
    for (int k = 0; k < RegistroItemRecepcion::kSeries; ++k) {
        r.Series[std::size_t(k)] = series.value(k).trimmed();
        r.VtoSeries[std::size_t(k)] = vencimientos.value(k).trimmed();
    }
    r.FecVtoDesp = f.vencimientoDespacho;
    r.Moneda = c.monedaOrigen;
    r.Cotizacion = c.cotizacion;
    // The date goes as a count of days from 30 December 1899: 1 January 1900 is 2. An invalid date
    // goes as 0.
    r.FechaContable = c.contable.isValid() ? qint32(QDate(1899, 12, 30).daysTo(c.contable)) : 0;
    r.Proveedor = f.proveedor;
    r.NombreProveedor = f.razonSocial;
    r.OrdenCompra = f.ordenCompra;
    return r;
}

// Takes back only what the record can change. The row's number, its order item, supplier, purchase
// order, position and FOB price keep the values the load gave them.
void SesionRecepcionOrden::TomoRegistro(int fila, const RegistroItemRecepcion &r)
{
    Fila &f = filas[std::size_t(fila)];
    f.articulo = r.Articulo.trimmed();
    f.descripcion = r.Descripcion.trimmed();
    f.deposito = r.Deposito.trimmed();
    f.presentacion = r.Presentacion.trimmed();
    f.partida = r.Partida.trimmed();
    f.bultos = r.Bultos;
    f.cantidad = r.Cantidad;
    f.precio = r.Precio;
    // Worked out again from the price and quantity just taken, so it cannot disagree with them.
    f.total = TotalFila(f.precio, f.cantidad, cabecera.Extranjera());
    for (int t = 0; t < kTalles; ++t)
        f.talles[std::size_t(t)] = double(r.CantTalle[std::size_t(t)]);
    f.vencimientoDespacho = r.FecVtoDesp;
    f.series.clear();
    f.vencimientosSeries.clear();
    for (int k = 0; k < RegistroItemRecepcion::kSeries; ++k) {
        const QString serie = r.Series[std::size_t(k)].trimmed();
        // An empty slot is left out together with its expiry date, which closes gaps and keeps
        // both texts in step: serials in slots 1 and 3 become pieces 1 and 2.
        if (serie.isEmpty())
            continue;
        f.series += serie.leftJustified(kLargoSerie, u' ', true);
        // Padded to the full width even when blank, or the dates of later serials would move to
        // earlier ones. The last argument cuts longer texts to the width.
        f.vencimientosSeries +=
            r.VtoSeries[std::size_t(k)].trimmed().leftJustified(kLargoVencimiento, u' ', true);
    }
}

// Adds to the rows already in the session instead of replacing them. Without a dialog each row is
// kept as calculated; with one, only the rows it accepts stay.
void CargoItemsRecepcion(SesionRecepcionOrden &s, bool automatica, const DialogoItem &dialogo)
{
    const Cabecera &c = s.cabecera;
    const RutinasGenerales::DecimalesEmpresa dec = RutinasGenerales::DecimalesDeLaEmpresa();
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT * FROM OIITEMS WHERE ORDENIMP = ? AND SECUENCIA = ? AND "
                       "HISTORICO = ? ORDER BY ITEM"),
        {c.orden, c.secuencia, c.historico}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    // The rows after the last one used.
    while (!s.filas.empty() && s.filas.back().Vacia())
        s.filas.pop_back();
    QString partida;
    for (; !rst.Eof(); rst.MoveNext()) {
        const double bultos = RutinasDorsel::RedondeoCantidades(
            rst.Fields(QStringLiteral("BULTAREC")).toDouble(), dec);
        // The quantity is narrowed to float here, before the price and total are derived, so both
        // rest on the same figure the row holds.
        const double cantidad = double(float(RutinasDorsel::RedondeoCantidades(
            rst.Fields(QStringLiteral("CANTAREC")).toDouble(), dec)));
        ClsArticulo articulo;
        articulo.setConexionActiva(cn);
        // The quantity is tested first: an item with nothing left to receive costs no article
        // read, and the divisions below never meet a 0.
        if (cantidad <= 0 || !articulo.Leer(rst.Texto(QStringLiteral("ARTICULO")).trimmed()))
            continue;
        Fila f;
        // Numbered before the row is added: after 4 rows the next one is "005". A row given up in
        // the dialog is removed again, so its number passes to the next item.
        f.item = numeroDeFila(s.filas.size());
        f.articulo = articulo.NUMERO().trimmed();
        const QString propia = rst.Texto(QStringLiteral("DESCART")).trimmed();
        // The order's own description is used only when the article allows it to be changed and
        // the order has one.
        f.descripcion = !propia.isEmpty() && articulo.MODIFDESCR() == QLatin1String("S")
                            ? propia
                            : articulo.DESCRIP().trimmed();
        f.deposito = c.movimiento.depositoPropuesto;
        f.bultos = bultos;
        f.cantidad = cantidad;
        f.presentacion = rst.Texto(QStringLiteral("PRESENTA")).trimmed();
        f.posicion = rst.Texto(QStringLiteral("POSICION")).trimmed();
        f.itemOrden = rst.Texto(QStringLiteral("ITEM")).trimmed();
        f.fob = RutinasDorsel::RedondeoPreciosME(
            rst.Fields(QStringLiteral("PRECIO")).toDouble() * c.cotizacion1, dec);
        if (articulo.DESPACHO() == QLatin1String("S") || articulo.PARTIDA() == QLatin1String("S"))
            f.vencimientoDespacho = c.vencimientoDespacho;
        // Proposes the batch of the last accepted row, so it need not be typed again for each
        // item. It is empty for the first row.
        f.partida = partida;
        const double calculado = rst.Fields(QStringLiteral("CALCULADO")).toDouble();
        // Spreads the item's calculated cost over the quantity. With a cost of 500, a
        // `cotizacion1` of 1, a `cotizacion` of 20 and 10 units, the price is 50 in foreign
        // currency and 500 * 20 / 10 = 1000 otherwise.
        if (c.Extranjera())
            f.precio = RutinasDorsel::RedondeoPreciosME(calculado * c.cotizacion1 / cantidad, dec);
        else
            f.precio = RutinasDorsel::RedondeoPrecios(
                calculado * c.cotizacion1 * c.cotizacion / cantidad, dec);
        f.total = TotalFila(f.precio, f.cantidad, c.Extranjera());
        f.proveedor = rst.Texto(QStringLiteral("PROVEEDOR")).trimmed();
        f.ordenCompra = rst.Texto(QStringLiteral("ORDENCPRA")).trimmed();
        if (!f.proveedor.isEmpty()) {
            ClsProveedo proveedor;
            proveedor.setConexionActiva(cn);
            // A supplier that cannot be read does not drop the row; the text shows in place of the
            // name.
            f.razonSocial = proveedor.Leer(f.proveedor)
                                ? proveedor.RAZONSOC().trimmed()
                                : QStringLiteral("** Proveedor Inexistente **");
        }
        // The columns are numbered from 01 with two digits: size 0 of the row comes from
        // CANTARECT01.
        for (int t = 0; t < kTalles; ++t)
            f.talles[std::size_t(t)] = RutinasDorsel::RedondeoCantidades(
                rst.Fields(QStringLiteral("CANTARECT%1").arg(t + 1, 2, 10, QLatin1Char('0')))
                    .toDouble(),
                dec);
        // Added before the dialog is called, because Registro and TomoRegistro reach the row by
        // its index.
        s.filas.push_back(f);
        if (!dialogo)
            continue;
        const int fila = int(s.filas.size()) - 1;
        RegistroItemRecepcion r = s.Registro(fila);
        r.AutoAceptar = automatica ? QStringLiteral("S") : QStringLiteral("N");
        // Any other answer gives up this item only; the loop goes on with the next one.
        if (dialogo(r) == RegistroItemRecepcion::Aceptado) {
            s.TomoRegistro(fila, r);
            // Taken after TomoRegistro, so it is the batch as the user left it and not the one
            // proposed.
            partida = s.filas.back().partida;
        } else {
            s.filas.pop_back();
        }
    }
}

// Works in two passes: first each row against itself, then the rows against each other. The first
// repeat found is returned, with the rows' indexes counted from 0.
std::optional<RutinasDorsel::SerieRepetida> BuscoSerieRepetida(const SesionRecepcionOrden &s)
{
    // A serial twice within one row would enter one unit twice.
    for (std::size_t f = 0; f < s.filas.size(); ++f) {
        if (s.filas[f].Vacia())
            continue;
        QStringList vistas;
        for (const QString &serie : RutinasDorsel::TrozosSeries(s.filas[f].series, kLargoSerie)) {
            if (serie.trimmed().isEmpty())
                continue;
            // Compared without the padding. Both indexes name the same row, which is how a repeat
            // inside one row is reported.
            if (vistas.contains(serie.trimmed()))
                return RutinasDorsel::SerieRepetida{serie.trimmed(), int(f), int(f)};
            vistas << serie.trimmed();
        }
    }
    // Blank rows are passed on too, so that positions in this list match those in `s.filas`, which
    // ControloSerie uses to look up the item numbers.
    std::vector<std::pair<QString, QString>> filas;
    for (const Fila &f : s.filas)
        filas.emplace_back(f.articulo, f.series);
    return RutinasDorsel::BuscoSerieRepetida(filas);
}

// True when no serial is repeated. Otherwise the user sees the serial and the two rows, and the
// caller must not go on with the reception.
bool ControloSerie(const SesionRecepcionOrden &s, const QString &titulo)
{
    const std::optional<RutinasDorsel::SerieRepetida> r = BuscoSerieRepetida(s);
    if (!r)
        return true;
    Dialogos::MsgBox(RutinasDorsel::MensajeSerieRepetida(r->serie,
                                                         s.filas[std::size_t(r->fila)].item,
                                                         s.filas[std::size_t(r->origen)].item),
                     Dialogos::Icono::Critico, titulo);
    return false;
}

QByteArray SesionRecepcionOrden::SesionEnTexto() const
{
    QJsonObject cabeza;
    MiembrosSesion::Escribo(cabeza, cabecera, kTextosCabeceraOrden);
    MiembrosSesion::Escribo(cabeza, cabecera, kNumerosCabeceraOrden);
    MiembrosSesion::Escribo(cabeza, cabecera, kFechasCabeceraOrden);
    QJsonObject movimiento;
    MiembrosSesion::Escribo(movimiento, cabecera.movimiento, kTextosMovimiento);
    // The movement goes into an object of its own, since its members belong to CodigoMovimiento
    // and are not reached through pointers to Cabecera.
    cabeza.insert(QStringLiteral("movimiento"), movimiento);
    QJsonArray lista;
    for (const Fila &f : filas) {
        QJsonObject o;
        MiembrosSesion::Escribo(o, f, kTextosFilaOrden);
        MiembrosSesion::Escribo(o, f, kNumerosFilaOrden);
        // A row without sizes leaves them out, as its blank members: reading gives zeros.
        if (std::any_of(f.talles.begin(), f.talles.end(), [](double t) { return t != 0; })) {
            QJsonArray talles;
            for (double t : f.talles)
                talles.append(t);
            o.insert(QStringLiteral("talles"), talles);
        }
        lista.append(o);
    }
    // The name of the header's object also identifies the text: SesionDeTexto refuses one that
    // lacks it.
    return QJsonDocument(QJsonObject{{QStringLiteral("recepcionImportacion"), cabeza},
                                     {QStringLiteral("filas"), lista}})
        .toJson(QJsonDocument::Compact);
}

bool SesionRecepcionOrden::SesionDeTexto(const QByteArray &texto)
{
    // Text that is not valid JSON gives an empty object, so it ends in the same refusal as a text
    // of another kind.
    const QJsonObject raiz = QJsonDocument::fromJson(texto).object();
    if (!raiz.contains(QStringLiteral("recepcionImportacion")))
        return false;
    const QJsonObject cabeza = raiz.value(QStringLiteral("recepcionImportacion")).toObject();
    // Header and rows are read into locals and moved into the session at the end, so a refused
    // text leaves the current session whole.
    Cabecera c;
    MiembrosSesion::Leo(cabeza, c, kTextosCabeceraOrden);
    MiembrosSesion::Leo(cabeza, c, kNumerosCabeceraOrden);
    MiembrosSesion::Leo(cabeza, c, kFechasCabeceraOrden);
    MiembrosSesion::Leo(cabeza.value(QStringLiteral("movimiento")).toObject(), c.movimiento,
                        kTextosMovimiento);
    std::vector<Fila> leidas;
    for (const QJsonValue &v : raiz.value(QStringLiteral("filas")).toArray()) {
        const QJsonObject o = v.toObject();
        Fila f;
        MiembrosSesion::Leo(o, f, kTextosFilaOrden);
        MiembrosSesion::Leo(o, f, kNumerosFilaOrden);
        const QJsonArray talles = o.value(QStringLiteral("talles")).toArray();
        // Bounded by both lengths: a shorter list leaves the remaining sizes at their initial
        // value, and entries beyond kTalles are ignored.
        for (int t = 0; t < kTalles && t < talles.size(); ++t)
            f.talles[std::size_t(t)] = talles.at(t).toDouble();
        leidas.push_back(f);
    }
    cabecera = c;
    filas = std::move(leidas);
    return true;
}

} // namespace RecepcionImportacion
