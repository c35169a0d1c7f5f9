/*
 * Generates, checks and prints the accounting entry of a reception. GeneroAsiento clears the entry
 * and, when ConAsiento allows one, has each priced item spread over model slots in both
 * currencies, from which AsientoDeItems makes the lines. The session is the shared state:
 * generating resets itemsModificados, and AsientoCheck refuses a suggested entry if that flag has
 * been raised since. The check and the printed sheet both take their total from totalEnAmbas.
 */
#include "AsientoRecepcion.h"

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrabacionRecepcion.h"
#include "ImportesProveedor.h"
#include "ImpresionProveedor.h"
#include "NumerosYParametros.h"
#include "RutinasDorselCompras.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "clsConexion.h"

namespace Recepcion {

namespace {

using RutinasGenerales::RedondeoDecimales;

// The entry's model slots of one item, in the voucher's currency (slot 0 unused).
using Casillas = std::array<double, RutinasDorsel::kCasillasModelo>;

// Spreads one item over the model's slots. `primero` marks the item that carries the amounts
// belonging to the whole voucher, slot 11 and slots 46 to 50, so they count once however many
// items there are.
Casillas casillasDelItem(const SesionRecepcion &s, const FilaRecepcion &f, bool primero)
{
    const Cabecera &c = s.cabecera;
    const Cajas &t = s.Totales();
    const qint16 d = s.reglas.decimalesImporte;
    double gravado = f.GravT1, noGravado = f.NoGravT1, total = f.Total;
    // The base takes what the item's rounding left over.
    if (DatosGenerales.PAIS != QLatin1String("Z")) {
        // With a taxable amount, the base is whatever the total leaves after the other parts: a
        // total of 121.00 with 21.00 of IvaT1 and nothing else gives 100.00, even if GravT1 said
        // 99.99. Without one, the non-taxable amount takes the difference.
        if (gravado != 0)
            gravado = RedondeoDecimales(
                total - f.IvaT1 - noGravado - f.IvaNoIT1 - f.ImpInt - f.PercIva - f.PercIb, d);
        else
            noGravado = RedondeoDecimales(total - f.ImpInt - f.PercIva - f.PercIb, d);
    }
    // A perception whose box is zero in the voucher leaves both the item's total and its slot,
    // keeping the two in agreement. This must follow the base calculation, which subtracts the
    // perceptions from the full total: with 124.00, PercIva 3.00 and IvaT1 21.00, the base is
    // 100.00 and the total then drops to 121.00.
    const bool sinPercepcionIva = t[kCajaPercepcionIva] == 0;
    const bool sinIngresosBrutos = t[kCajaIngresosBrutos] == 0;
    if (sinPercepcionIva)
        total -= f.PercIva;
    if (sinIngresosBrutos)
        total -= f.PercIb;
    // Rates outside 2 to 4 count as 1, which keeps the computed slots within 5 to 8, 38 to 41 and
    // 42 to 45. Rate 3, for example, uses slots 7, 40 and 44.
    const int tasa = f.Tasa >= 2 && f.Tasa <= 4 ? f.Tasa : 1;
    Casillas v{};
    v[1] = gravado;
    v[2] = noGravado;
    v[3] = f.IvaT1;
    v[4] = f.IvaNoIT1;
    v[std::size_t(4 + tasa)] = f.IvaT1;
    v[9] = f.ImpInt;
    v[10] = sinPercepcionIva ? 0 : f.PercIva;
    v[11] = primero ? c.percepcionAduana : 0;
    v[12] = sinIngresosBrutos ? 0 : f.PercIb;
    v[13] = RedondeoDecimales(total, d);
    v[14] = f.RecFin;
    v[15] = f.DescArt;
    v[16] = f.Bonific;
    v[std::size_t(37 + tasa)] = gravado;
    v[std::size_t(41 + tasa)] = noGravado;
    // At most five perception rows fit, in slots 46 to 50; shorter tables leave the rest at 0.
    if (primero && !sinIngresosBrutos)
        for (int k = 0; k < 5 && k < s.percepciones.Filas(); ++k)
            v[std::size_t(46 + k)] =
                RutinasGenerales::ConviertoNumero(s.percepciones(k, RutinasDorsel::kPercImporte));
    return v;
}

void lineasDelModelo(SesionRecepcion &s)
{
    const Cabecera &c = s.cabecera;
    std::vector<RutinasDorsel::ItemModelo> modelo;
    ClsArticulo articulo;
    articulo.setConexionActiva(*ConexionGestion);
    // ultimaFila is the index of the last row, not a count, hence the inclusive comparison.
    for (int f = 0; f <= s.items.ultimaFila; ++f) {
        const FilaRecepcion &fila = s.items.filas[std::size_t(f)];
        if (fila.articulo.trimmed().isEmpty() || fila.Precio == 0)
            continue;
        RutinasDorsel::ItemModelo m;
        // An article that cannot be read leaves its accounts empty, but the item still enters the
        // model with its amounts.
        if (articulo.Leer(fila.articulo, false)) {
            const auto texto = [&articulo](const char *columna) {
                return articulo.Propiedad(QString::fromLatin1(columna)).toString();
            };
            m.compra = {texto("IMPCOMPRA"), texto("CCCOMPRA"), texto("ANCOMPRA")};
            m.costoVenta = {texto("IMPCOSTVTA"), texto("COSCOSTVTA"), texto("ANCOSTVTA")};
        }
        // Runs after the article's accounts are loaded, since it is handed the purchase account,
        // centre and area. The cost-of-sale accounts are not passed.
        if (!fila.requisicion.trimmed().isEmpty())
            RutinasDorsel::LeoImputacionRequerimiento(m.compra.cuenta, m.compra.centro,
                                                      m.compra.area, fila.departamento,
                                                      fila.requisicion, fila.itemRequisicion);
        // An empty model marks the first item that passed the filter above, which need not be row
        // 0.
        const Casillas propias = casillasDelItem(s, fila, modelo.empty());
        auto &ml = m.importes[0];
        auto &me = m.importes[1];
        for (std::size_t i = 1; i < propias.size(); ++i) {
            // The voucher's own currency is rounded first and the other is derived from that
            // rounded value: 10.00 foreign at 350.50 gives 3505.00 local, and 1000.00 local at 300
            // gives 3.33 foreign. For a local voucher, a zero rate gives 0 instead of a division.
            if (c.Extranjera()) {
                me[i] = RutinasGenerales::RedondeoDosDecimales(propias[i]);
                ml[i] = RutinasGenerales::RedondeoImportes(me[i] * c.cotizacion);
            } else {
                ml[i] = RutinasGenerales::RedondeoImportes(propias[i]);
                me[i] = c.cotizacion == 0
                            ? 0
                            : RutinasGenerales::RedondeoDosDecimales(ml[i] / c.cotizacion);
            }
        }
        modelo.push_back(std::move(m));
    }
    // Lines of one account, centre, area and side are one, whatever their percentage.
    CtaCteProveedores::AsientoDeItems(s.asiento, c.tipo, modelo, c.monedaOrigen, c.proveedor, true);
}

// The voucher's total in both currencies, as the entry's check and its sheet take it.
CtaCteProveedores::ImportesProveedor totalEnAmbas(const SesionRecepcion &s)
{
    // Only the kTotal position is filled. The voucher's own currency keeps the total as it stands,
    // and just the converted side is rounded.
    const Cabecera &c = s.cabecera;
    CtaCteProveedores::ImportesProveedor importes;
    const double total = s.Totales()[kCajaTotal];
    double &ml = importes.ml[CtaCteProveedores::kTotal];
    double &me = importes.me[CtaCteProveedores::kTotal];
    if (c.Extranjera()) {
        ml = RutinasGenerales::RedondeoImportes(total * c.cotizacion);
        me = total;
    } else {
        ml = total;
        me = c.cotizacion == 0 ? 0 : RutinasGenerales::RedondeoDosDecimales(total / c.cotizacion);
    }
    return importes;
}

} // namespace

bool ConAsiento(const Cabecera &c)
{
    // All three conditions are needed; generation, check and printing ask here, so they agree on
    // which vouchers carry an entry.
    return c.tipo.opcionAsiento == QLatin1String("P") &&
           !c.tipo.modeloAsiento.trimmed().isEmpty() && c.generaCtaCte;
}

void GeneroAsiento(SesionRecepcion &s)
{
    // Clearing first means that a voucher which no longer takes an entry ends with none. The entry
    // is marked as suggested even then.
    s.asiento.Limpio();
    s.itemsModificados = false;
    if (ConAsiento(s.cabecera))
        lineasDelModelo(s);
    s.asiento.sugerido = true;
}

void ReconstruyoAsiento(SesionRecepcion &s, bool total)
{
    s.asiento.parcial = !total;
    GeneroAsiento(s);
}

void BorroAsiento(SesionRecepcion &s)
{
    s.asiento.Limpio();
}

std::optional<int> LineaNueva(const SesionRecepcion &s, const QString &titulo)
{
    // Row 0 is a valid free line; only a negative result means that the entry is full.
    const int fila = CtaCteProveedores::PrimeraLineaLibre(s.asiento.lineas);
    if (fila >= 0)
        return fila;
    Dialogos::MsgBox(QStringLiteral("No hay renglones libres en el asiento."),
                     Dialogos::Icono::Exclamacion, titulo);
    return std::nullopt;
}

bool AsientoCheck(SesionRecepcion &s, const QString &titulo)
{
    const Cabecera &c = s.cabecera;
    if (!ConAsiento(c))
        return true;
    // Only a suggested entry is held back for changed items; one no longer marked so goes on to
    // the check of its amounts.
    if (s.asiento.sugerido && s.itemsModificados) {
        Dialogos::MsgBox(QStringLiteral("Se han modificado los Items y no se volvio a generar "
                                        "nuevamente el asiento"),
                         Dialogos::Icono::Informacion, titulo);
        return false;
    }
    // The balances are recalculated from the current lines just before s.asiento is passed to the
    // check.
    RutinasDorsel::SaldosImputaciones(s.asiento.lineas, s.asiento.saldoML, s.asiento.saldoME);
    const CtaCteProveedores::ImportesProveedor importes = totalEnAmbas(s);
    return CtaCteProveedores::AsientoCheck(s.asiento, c.tipo, importes, titulo);
}

void AsientoImprime(const SesionRecepcion &s, const QString &titulo)
{
    const Cabecera &c = s.cabecera;
    if (!ConAsiento(c))
        return;
    CtaCteProveedores::OpcionesHoja opciones;
    opciones.formato = QStringLiteral("1");
    opciones.descripcion = c.tipo.descripcion;
    opciones.preguntoImpresion = true;
    opciones.cabezaRecepcion = true;
    CtaCteProveedores::AsientoImprime(ComprobanteDe(s), totalEnAmbas(s), s.asiento, titulo,
                                      opciones);
}

} // namespace Recepcion
