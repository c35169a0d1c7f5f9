/*
 * Derives the amounts of a supplier voucher from one another and one currency from the other. An
 * edit raises a flag with Modifico, and SalgoDeImporte then runs Calculo, CalculoP and CalculoT,
 * which read those flags, before clearing them. A typed voucher total takes another path, through
 * SalgoDeTotalComprobante and ProporcionaValores, which spread it or scale the applied voucher.
 * otraMonedaRecalculada is shared by all the conversions: once raised, changing tabs no longer
 * overwrites the other currency.
 */
#include "ImportesProveedor.h"

#include "ApoyoRutinas.h"
#include "ClsCuentaCorriente.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

namespace CtaCteProveedores {

using namespace RutinasDorsel;
using RutinasGenerales::ParametrosEntero;
using RutinasGenerales::ParametrosNumero;
using RutinasGenerales::ParametrosSimple;
using RutinasGenerales::ParametrosTexto;
using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;
using RutinasGenerales::TextoNumero;

namespace {

// The supplier's total adds the nets, the taxes and every perception (VAT, gross income,
// customs, vouchers, others); the rate lines carry the four amount columns into the other
// currency.
const RecorridoImpuestos::Variante kVariante{kTotal, kPercepcionOtras, kTasaNoInscripto};

} // namespace

ImportesProveedor::ImportesProveedor() : RecorridoImpuestos(kVariante)
{
}

// The list is positional and must keep the order of Figuras. The second and fourth tax letters go
// with rates 2 to 4; a short letter string yields empty letters instead of failing.
RecorridoImpuestos::Figuras ImportesProveedor::FigurasDelTercero() const
{
    return {datos.letras.mid(1, 1),
            datos.tasas[1],
            datos.tasas[2],
            datos.tasas[3],
            datos.letras.mid(3, 1),
            false,
            datos.percepcionIvaAplicada,
            datos.calculoPercepciones};
}

// Of datos, just the applied VAT perception is cleared: action, kind, rates and letters stay for
// the next voucher, and so does the exchange rate.
void ImportesProveedor::Limpio()
{
    ml.fill(0);
    me.fill(0);
    modificadoML.fill(false);
    modificadoME.fill(false);
    tasasML = TablaTasasVacia();
    tasasME = TablaTasasVacia();
    ArmoTablaTasas(tasasML);
    ArmoTablaTasas(tasasME);
    percepciones = ArregloLineas(0, kColumnasPercepciones);
    basesRetencion.fill(0);
    porcentajesRetencion.fill(0);
    importeML = importeME = 0;
    monedaOrigen = QStringLiteral("L");
    otraMonedaRecalculada = false;
    desglosePendiente = false;
    datos.percepcionIvaAplicada = 0;
}

void ImportesProveedor::Modifico(Moneda moneda, int importe)
{
    // An index outside the seventeen amounts is ignored.
    if (importe >= 0 && importe < kImportes)
        modificados(moneda)[std::size_t(importe)] = true;
}

// The flags are cleared last because Calculo and CalculoP decide by them, and in both currencies.
// Leaving the VAT after an edit, for example, skips the internal taxes and perceptions and
// recomputes the total alone.
void ImportesProveedor::SalgoDeImporte(Moneda moneda, int importe)
{
    Calculo(moneda);
    if (importe == kGravado || importe == kNoGravado)
        CalculoP(moneda);
    // A total typed by hand is not replaced by the sum of its parts.
    if (importe != kTotal)
        CalculoT(moneda);
    modificadoML.fill(false);
    modificadoME.fill(false);
}

void ImportesProveedor::CalculoS(Moneda moneda)
{
    Subtotales(moneda, importes(moneda));
}

// Works only after a net was edited, so tabbing through the fields keeps an income-tax base
// corrected by hand. An edit of the nets to 1000 taxed and 200 untaxed sets that base to 1200.
void ImportesProveedor::Calculo(Moneda moneda)
{
    const auto &m = modificados(moneda);
    if (!m[kGravado] && !m[kNoGravado])
        return;
    auto &v = importes(moneda);
    Internos(moneda, v, datos.tasas[2]);
    v[kGravadoGanancias] = Redondeo(moneda, v[kGravado] + v[kNoGravado]);
}

void ImportesProveedor::CalculoP(Moneda moneda)
{
    // The supplier's VAT is not a base of its perceptions: only the nets count.
    const auto &m = modificados(moneda);
    if (m[kGravado] || m[kNoGravado])
        Percepciones(moneda, importes(moneda), FigurasDelTercero());
}

void ImportesProveedor::CalculoT(Moneda moneda)
{
    auto &v = importes(moneda);
    // Installation SOVU hands its discount and two extra amounts to the total; elsewhere that
    // figure is 0.
    Totalizo(moneda, v,
             DatosGenerales.NMOD == QLatin1String("SOVU") ? v[kDescuento] + v[kExtra1] + v[kExtra2]
                                                          : 0);
}

void ImportesProveedor::CambioPorTasa(Moneda moneda, int importe)
{
    // The flag has to be up first, or Calculo and CalculoP would take the change coming from the
    // rate lines for an untouched field.
    Modifico(moneda, importe);
    SalgoDeImporte(moneda, importe);
}

bool ImportesProveedor::SalgoDeTotalComprobante(Moneda moneda, const ClsCtaprocomp &aplicado)
{
    // Must come first: ProporcionaValores reads the totals of both currencies.
    DerivoImporteOtraMoneda(moneda);
    return ProporcionaValores(aplicado);
}

// Scales the applied voucher's taxes and perceptions by the ratio of the totals. A credit of 5000
// on a voucher of 10000 has factor 0.5, so a customs perception of 300 becomes 150. The total is
// computed at the end, from the parts already rounded.
void ImportesProveedor::copioAplicado(Moneda moneda, const ClsCtaprocomp &a, double factor)
{
    auto &v = importes(moneda);
    const bool local = moneda == Moneda::Local;
    auto escalo = [&](double valor) { return Redondeo(moneda, valor * factor); };
    CalculoS(moneda);
    v[kInternos] = escalo(local ? a.IMPINTML() : a.IMPINTME());
    v[kPercepcionIva] = escalo(local ? a.PERCIVAML() : a.PERCIVAME());
    v[kPercepcionAduana] = escalo(local ? a.PERCADUML() : a.PERCADUME());
    v[kPercepcionVales] = escalo(local ? a.PERCVAML() : a.PERCVAME());
    v[kPercepcionOtras] = escalo(local ? a.PERCOTRML() : a.PERCOTRME());
    v[kGravadoGanancias] = escalo(local ? a.GRAVGANML() : a.GRAVGANME());
    // Retention bases are kept once, in local currency, so the foreign pass leaves them alone.
    if (local) {
        basesRetencion = {escalo(a.RETSERV()), escalo(a.RETCONS()), escalo(a.RETLIMP()),
                          escalo(a.RETCONSARQ())};
        // Percentages are copied unscaled, since a partial credit has the same rates.
        porcentajesRetencion = {double(a.RETSERVPOR()), double(a.RETCONSPOR()),
                                double(a.RETLIMPPOR())};
    }
    CalculoT(moneda);
}

void ImportesProveedor::CargoComprobante(const ClsCtaprocomp &k, const QString &calculoPercepciones)
{
    Limpio();
    // Stops at the bonification because the two extra amounts have no column name in
    // kColumnasImporte; the first column read is GRAVT1ML.
    for (int i = 0; i <= kBonificacion; ++i) {
        const QString columna = QString::fromLatin1(kColumnasImporte[i]);
        ml[std::size_t(i)] = k.Propiedad(columna + QStringLiteral("ML")).toDouble();
        me[std::size_t(i)] = k.Propiedad(columna + QStringLiteral("ME")).toDouble();
    }
    if (DatosGenerales.NMOD == QLatin1String("SOVU")) {
        ml[kExtra1] = k.FILLERX1L();
        ml[kExtra2] = k.FILLERX2L();
        me[kExtra1] = k.FILLERX1E();
        me[kExtra2] = k.FILLERX2E();
    }
    importeML = ml[kTotal];
    importeME = me[kTotal];
    cotizacion = k.Cotizacion();
    // Anything other than "E" counts as local currency.
    monedaOrigen = k.MONEDAORIG() == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("L");
    basesRetencion = {k.RETSERV(), k.RETCONS(), k.RETLIMP(), k.RETCONSARQ()};
    porcentajesRetencion = {double(k.RETSERVPOR()), double(k.RETCONSPOR()), double(k.RETLIMPPOR())};
    RutinasDorsel::LeoTasasComprobante(QStringLiteral("P"), k.Proveedor(), k.NROINTERNO(),
                                       k.CODIGO(), tasasML, tasasME);
    // The supplier's default lines have to exist before the voucher's own perceptions are read
    // over them.
    RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("P"), k.Proveedor(), calculoPercepciones,
                                           percepciones);
    RutinasDorsel::LeoPercepcionesComprobante(QStringLiteral("P"), k.Proveedor(), k.NROINTERNO(),
                                              k.CODIGO(), percepciones, QStringLiteral("S"));
    otraMonedaRecalculada = true;
}

bool ImportesProveedor::ProporcionaValores(const ClsCtaprocomp &aplicado)
{
    const QString &accion = datos.accion;
    // For these three kinds the total is also broken down into the first rate line with the VAT
    // rate; the typed totals are then set for any new voucher.
    if (accion == QLatin1String("N") &&
        (datos.tipo == QLatin1String("FP") || datos.tipo == QLatin1String("CP") ||
         datos.tipo == QLatin1String("DP")))
        TotalEnPrimeraLinea(datos.habilitadoML, datos.habilitadoME, datos.tasas[0]);
    if (accion == QLatin1String("N")) {
        ml[kTotal] = importeML;
        me[kTotal] = importeME;
        return false;
    }
    if (accion != QLatin1String("A"))
        return false;

    // An applied voucher with a zero total gives factor 0, which avoids the division and scales
    // its amounts to nothing.
    const double factorML = aplicado.TOTALML() != 0 ? importeML / aplicado.TOTALML() : 0;
    const double factorME = aplicado.TOTALME() != 0 ? importeME / aplicado.TOTALME() : 0;
    if (datos.habilitadoML || datos.habilitadoME) {
        CargoAplicado(QStringLiteral("P"), aplicado.Proveedor(), aplicado.NROINTERNO(),
                      aplicado.CODIGO(), factorML, factorME, false, ml, me);
    }
    // A currency closed to typing receives its total alone, without a breakdown.
    if (datos.habilitadoML)
        copioAplicado(Moneda::Local, aplicado, factorML);
    else
        ml[kTotal] = importeML;
    if (datos.habilitadoME)
        copioAplicado(Moneda::Extranjera, aplicado, factorME);
    else
        me[kTotal] = importeME;
    // With nothing to copy, no entry is suggested and the other currency remains to be derived.
    if (ml[kTotal] == 0 && me[kTotal] == 0)
        return false;
    otraMonedaRecalculada = true;
    return true;
}

void ImportesProveedor::RecalculoME()
{
    // Raised even when the rate is zero and the foreign amounts stay as they are, so a tab change
    // will not try again.
    otraMonedaRecalculada = true;
    if (cotizacion == 0)
        return;
    Convierto(Moneda::Extranjera, ml, me);
    CalculoT(Moneda::Extranjera);
}

void ImportesProveedor::RecalculoML()
{
    otraMonedaRecalculada = true;
    Convierto(Moneda::Local, me, ml);
    CalculoT(Moneda::Local);
}

void ImportesProveedor::RecalculoOtraMoneda()
{
    if (otraMonedaRecalculada)
        return;
    // The currency of origin is never the one overwritten.
    if (monedaOrigen == QLatin1String("L"))
        RecalculoME();
    else
        RecalculoML();
}

void ImportesProveedor::TasasDeImportes()
{
    const Moneda moneda = monedaOrigen == QLatin1String("L") ? Moneda::Local : Moneda::Extranjera;
    const std::array<double, kImportes> &v = importes(moneda);
    const RutinasDorsel::ImportesTasa tecleados{v[kGravado], v[kNoGravado], v[kIva],
                                                v[kNoInscripto]};
    if (tecleados.gravado == 0 && tecleados.noGravado == 0 && tecleados.iva == 0 &&
        tecleados.noInscripto == 0)
        return;
    // One amount in either currency's rate lines is enough to leave both tables alone.
    for (const ArregloLineas *t : {&tasasML, &tasasME}) {
        const RutinasDorsel::ImportesTasa l = RutinasDorsel::TotalizoTasas(*t, 2);
        if (l.gravado != 0 || l.noGravado != 0 || l.iva != 0 || l.noInscripto != 0)
            return;
    }
    RutinasDorsel::AcumuloTasaPorAlicuota(tasasML, tasasME, monedaOrigen, cotizacion, tecleados);
}

CambioFicha ImportesProveedor::CambioDeFicha(int nueva, bool monedaHabilitada, const QDate &emision,
                                             const QDate &vencimiento)
{
    CambioFicha r;
    // Returning to the data tab converts nothing and does not check the due date.
    if (nueva == kFichaDatos)
        return r;
    r.cierroMonedaOrigen = monedaHabilitada;
    const bool conImportes = ml[kTotal] != 0 || ml[kDescuento] != 0 || ml[kBonificacion] != 0 ||
                             me[kTotal] != 0 || me[kDescuento] != 0 || me[kBonificacion] != 0;
    if (!otraMonedaRecalculada && conImportes) {
        // The tab of the origin currency itself triggers no conversion: from "L", going to tab 1
        // changes nothing, while tabs 2 and 4 derive the foreign amounts.
        if (monedaOrigen == QLatin1String("L") && nueva != kFichaLocal)
            RecalculoME();
        else if (monedaOrigen == QLatin1String("E") && nueva != kFichaExtranjera)
            RecalculoML();
    }
    r.aceptado = RutinasGenerales::ControloVencimiento(emision, vencimiento);
    // The entry is suggested only once the due date has been accepted.
    r.sugieroAsiento = r.aceptado && nueva == kFichaImputaciones;
    return r;
}

void ImportesProveedor::EntregoPercepciones(Moneda moneda) const
{
    const bool local = moneda == Moneda::Local;
    const auto &v = local ? ml : me;
    RutinasDorsel::EntregoPercepcionesDialogo(percepciones, local, v[kGravado] + v[kNoGravado],
                                              false);
}

void ImportesProveedor::TomoPercepciones(Moneda moneda)
{
    // Sets the gross-income perception alone; the total is left for CalculoT.
    importes(moneda)[kPercepcionIB] =
        RutinasDorsel::TomoPercepcionesDialogo(percepciones, moneda == Moneda::Local);
}

void ImportesProveedor::BaseRetencionPorDefecto(int base)
{
    if (base < 0 || base >= int(basesRetencion.size()))
        return;
    const double neto = RedondeoImportes(ml[kGravado] + ml[kNoGravado]);
    auto &b = basesRetencion;
    b[std::size_t(base)] = neto;
    // A cleaning base without a percentage gets 6; one already typed is kept.
    if (base == 2 && porcentajesRetencion[2] == 0 && b[2] != 0)
        porcentajesRetencion[2] = 6;
    if (base == 3)
        b[3] = RedondeoImportes(ml[kGravado] + ml[kNoGravado] - b[1]);
}

void ImportesProveedor::PorcentajeLimpiezaPorDefecto()
{
    // Either value already present stops the proposal, so nothing typed is overwritten.
    if (porcentajesRetencion[2] != 0 || basesRetencion[2] != 0)
        return;
    basesRetencion[2] = RedondeoImportes(ml[kGravado] + ml[kNoGravado]);
    porcentajesRetencion[2] = 6;
}

} // namespace CtaCteProveedores
