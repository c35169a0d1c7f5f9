/*
 * Keeps the tax figures of a voucher in step, in local and foreign currency, from its rate lines
 * and perception lines. A changed rate line goes through ActualizoTasa, which recalculates its VAT
 * where due, sums the lines into that currency's values and passes the change on to CambioPorTasa.
 * Internos and Percepciones work from the net and VAT already in those values, and Totalizo adds
 * up what they leave, so the order is subtotals, taxes, total. Convierto carries lines and values
 * to the other currency at the shared cotizacion. The country code alters several of the formulas.
 */
#include "RecorridoImpuestos.h"

#include "ApoyoRutinas.h"
#include "DatosGenerales.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"

using namespace RutinasDorsel;
using RutinasGenerales::RedondeoDosDecimales;
using RutinasGenerales::RedondeoImportes;
using RutinasGenerales::TextoNumero;

namespace {

bool esPais(const char *pais)
{
    return DatosGenerales.PAIS == QLatin1String(pais);
}

double numero(const ArregloLineas &tabla, int fila, int columna)
{
    return ApoyoRutinas::Numero(tabla, fila, columna);
}

// A blank cell is not the same as a 0: Convierto keeps blanks blank instead of filling them with
// zeros.
bool vacia(const ArregloLineas &tabla, int fila, int columna)
{
    return tabla(fila, columna).trimmed().isEmpty();
}

// Whether any rate line holds an amount, in the columns from the net to the last one given.
bool conImportes(const ArregloLineas &tabla, int ultimaColumna)
{
    for (int f = 0; f < tabla.Filas(); ++f)
        for (int c = kTasaGravado; c <= ultimaColumna; ++c)
            if (numero(tabla, f, c) != 0)
                return true;
    return false;
}

} // namespace

RecorridoImpuestos::RecorridoImpuestos(const Variante &variante)
    : tasasML(TablaTasasVacia()), tasasME(TablaTasasVacia()),
      percepciones(0, kColumnasPercepciones), m_variante(variante)
{
}

qint16 RecorridoImpuestos::Decimales(Moneda moneda)
{
    // The rate table routines take this count while single values go through Redondeo, so both
    // must make the same choice for a currency.
    return moneda == Moneda::Local ? DatosGenerales.DecimalImporte : qint16(2);
}

double RecorridoImpuestos::Redondeo(Moneda moneda, double valor)
{
    return moneda == Moneda::Local ? RedondeoImportes(valor) : RedondeoDosDecimales(valor);
}

double RecorridoImpuestos::AOtraMoneda(Moneda destino, double valor, double cotizacion)
{
    // Without a rate the foreign amount is 0, never a division by zero.
    if (destino == Moneda::Extranjera)
        return cotizacion == 0 ? 0 : RedondeoDosDecimales(valor / cotizacion);
    // The rate is local units per foreign unit: at 40, 1000 local are 25.00 foreign, and 25
    // foreign are 1000 local.
    return RedondeoImportes(valor * cotizacion);
}

bool RecorridoImpuestos::PercepcionIvaSobreMinimo(double percepcionLocal, bool segundoMinimo)
{
    return percepcionLocal >
           (segundoMinimo ? DatosGenerales.MinimoIVARG212 : DatosGenerales.MinimoPerc);
}

void RecorridoImpuestos::Subtotales(Moneda moneda, std::span<double> v)
{
    // Overwrites these four positions and no other: internal taxes, perceptions and total keep
    // their former values until they are recalculated.
    const ImportesTasa t = TotalizoTasas(tasas(moneda), Decimales(moneda));
    v[kGravado] = t.gravado;
    v[kNoGravado] = t.noGravado;
    v[kIva] = t.iva;
    v[kNoInscripto] = t.noInscripto;
}

void RecorridoImpuestos::Internos(Moneda moneda, std::span<double> v, double tasa)
{
    // Bolivia's internal taxes are charged on the net with its VAT.
    const double base = esPais("B") ? v[kGravado] + v[kIva] : v[kGravado];
    // The rate is a fraction, not a percentage: 0.05 on a base of 1000 gives 50.
    v[kInternos] = Redondeo(moneda, base * tasa);
}

void RecorridoImpuestos::Percepciones(Moneda moneda, std::span<double> v, const Figuras &figuras)
{
    const bool local = moneda == Moneda::Local;
    if (figuras.letraPercepcionIva == QLatin1String("C")) {
        v[kPercepcionIva] = 0;
    } else {
        // The second minimum changes the base as well as the threshold: with net 1000, VAT 210 and
        // a rate of 0.03 the perception is 36.30 instead of 30.
        const double base = figuras.segundoMinimo ? v[kGravado] + v[kIva] : v[kGravado];
        v[kPercepcionIva] = Redondeo(moneda, base * figuras.tasaPercepcionIva);
        // The minimum is a local amount and must be exceeded; a voucher applied to one that
        // bore the perception bears it whatever its size.
        const double enLocal =
            local ? v[kPercepcionIva] : RedondeoImportes(v[kPercepcionIva] * cotizacion);
        if (figuras.percepcionIvaAplicada == 0 &&
            !PercepcionIvaSobreMinimo(enLocal, figuras.segundoMinimo))
            v[kPercepcionIva] = 0;
    }

    // Leaves the perception lines and their total as they stand, not at zero; the VAT perception
    // above has already been set.
    if (figuras.calculoPercepciones.trimmed() == QLatin1String("N"))
        return;
    const int columna = local ? kPercImporte : kPercImporteME;
    const double base = v[kGravado] + v[kNoGravado];
    // The minimums are local amounts: a foreign base is tested at the rate, a rate of 0 making
    // it worth nothing.
    const double baseLocal = local ? base : base * cotizacion;
    double suma = 0;
    for (int f = 0; f < percepciones.Filas(); ++f) {
        if (percepciones.Vacia(f))
            continue;
        // The share of the base attributed to the jurisdiction: none given is the whole base.
        const double dada = numero(percepciones, f, kPercCoeficiente);
        const double coeficiente = dada == 0 ? 100 : dada;
        const double minimo = RedondeoImportes(numero(percepciones, f, kPercMinimo));
        // A share equal to the minimum is not charged. With a base of 10000, a coefficient of 50
        // and a minimum of 5000 the line gets 0; with a minimum of 4999.99 and a rate of 3 it gets
        // 150. The 0 is written so that an amount from an earlier calculation does not stay in the
        // line.
        if (minimo >= RedondeoImportes(baseLocal * coeficiente / 100)) {
            percepciones(f, columna) = TextoNumero(0);
            continue;
        }
        const double alicuota = numero(percepciones, f, kPercAlicuota);
        const double importe = Redondeo(moneda, base * alicuota / 100 * coeficiente / 100);
        percepciones(f, columna) = TextoNumero(importe);
        // Adds the rounded amounts, so that the total agrees with the lines as shown.
        suma += importe;
    }
    v[kPercepcionIB] = Redondeo(moneda, suma);
}

double RecorridoImpuestos::SumaComponentes(std::span<const double> v) const
{
    // Brazil's total is its net and its untaxed amount; its taxes are inside them.
    const int hasta = esPais("Z") ? int(kNoGravado) : m_variante.ultimoDelTotal;
    double suma = 0;
    // Takes every position in the range, so the order of the position constants decides what the
    // total holds. The total's own position must lie outside it, or the former total would be
    // added in.
    for (int p = kGravado; p <= hasta; ++p)
        suma += v[std::size_t(p)];
    return suma;
}

void RecorridoImpuestos::Totalizo(Moneda moneda, std::span<double> v, double agregado) const
{
    v[std::size_t(m_variante.total)] = Redondeo(moneda, SumaComponentes(v) + agregado);
}

void RecorridoImpuestos::DerivoImporteOtraMoneda(Moneda moneda)
{
    // Only the currency the voucher originates in drives the other one, so a change in the derived
    // amount never writes back over its source. With a rate of 0 the foreign amount is left as it
    // was, while the local one becomes 0.
    if (moneda == Moneda::Local) {
        if (monedaOrigen == QLatin1String("L") && cotizacion != 0)
            importeME = RedondeoDosDecimales(importeML / cotizacion);
    } else if (monedaOrigen == QLatin1String("E")) {
        importeML = RedondeoImportes(importeME * cotizacion);
    }
}

void RecorridoImpuestos::TotalEnPrimeraLinea(bool habilitadoML, bool habilitadoME, double tasaIva)
{
    if (!esPais("B") && !esPais("P"))
        return;
    for (const Moneda moneda : {Moneda::Local, Moneda::Extranjera}) {
        const bool local = moneda == Moneda::Local;
        const double bruto = local ? importeML : importeME;
        ArregloLineas &t = tasas(moneda);
        if (!(local ? habilitadoML : habilitadoME) || bruto == 0 || t.Filas() == 0)
            continue;
        const QString alicuota = TextoNumero(RedondeoDosDecimales(tasaIva * 100));
        // Both tables take the rate, even when just one currency has an amount. It comes as a
        // fraction and is written as a percentage: 0.13 becomes 13.
        tasasML(0, kTasaAlicuota) = alicuota;
        tasasME(0, kTasaAlicuota) = alicuota;
        double neto = 0;
        if (esPais("B")) {
            // Bolivia's rate applies to the tax-included amount.
            const double iva = Redondeo(moneda, bruto * tasaIva);
            // For 1000 at 0.13 the VAT is 130 and the net 870.
            t(0, kTasaIva) = TextoNumero(iva);
            neto = bruto - iva;
        } else {
            // Here the rate applies to the net: 1100 at 0.10 gives 1000. The VAT is left to
            // ActualizoTasa, which works from the net cell and so must be called after it is
            // written.
            neto = bruto / (1 + tasaIva);
        }
        t(0, kTasaGravado) = TextoNumero(Redondeo(moneda, neto));
        ActualizoTasa(moneda, 0, kTasaGravado);
    }
}

QString RecorridoImpuestos::DesglosoTotal(Moneda moneda, int fila, const QString &tecleado)
{
    // Holds until the next ActualizoTasa, which clears it whatever the currency or column.
    desglosePendiente = true;
    return DesglosoTotalTasa(tasas(moneda), Decimales(moneda), fila, tecleado);
}

void RecorridoImpuestos::ActualizoTasa(Moneda moneda, int fila, int columna)
{
    // Paraguay's split leaves the VAT as it was; any other net typed recomputes it.
    if (columna == kTasaGravado && !(desglosePendiente && esPais("P"))) {
        const Figuras f = FigurasDelTercero();
        RecalculoIvaTasa(tasas(moneda), f.letraNoInscripto, f.tasaNoInscripto, Decimales(moneda),
                         fila);
    }
    desglosePendiente = false;
    // The sums must be current before CambioPorTasa is told of the change.
    Subtotales(moneda, Valores(moneda));
    if (columna >= kTasaGravado && columna <= kTasaNoInscripto)
        CambioPorTasa(moneda, columna - kTasaGravado);
}

void RecorridoImpuestos::Convierto(Moneda destino, std::span<const double> origen,
                                   std::span<double> hacia)
{
    const Moneda desdeMoneda = destino == Moneda::Local ? Moneda::Extranjera : Moneda::Local;
    const ArregloLineas &desde = tasas(desdeMoneda);
    ArregloLineas &lineas = tasas(destino);
    const auto convierto = [&](double valor) { return AOtraMoneda(destino, valor, cotizacion); };
    // The destination needs a row for each source row before its cells are written.
    lineas.AmplioFilas(desde.Filas());
    for (int f = 0; f < desde.Filas(); ++f)
        for (int c = kTasaGravado; c <= m_variante.ultimaColumnaConvertida; ++c)
            lineas(f, c) =
                vacia(desde, f, c) ? QString() : TextoNumero(convierto(numero(desde, f, c)));
    if (esPais("P")) {
        // Net and VAT from the converted gross, so that they add up to it exactly and keep
        // their rate; a line without amounts stays empty.
        for (int f = 0; f < desde.Filas(); ++f) {
            // A rate of 0 leaves the plain conversion above standing.
            const double alicuota = numero(lineas, f, kTasaAlicuota);
            if (alicuota == 0 || (vacia(desde, f, kTasaGravado) && vacia(desde, f, kTasaIva)))
                continue;
            // For example, 90.91 plus 9.09 at 10% and a rate of 7300 is a gross of 730000: net
            // 663636 and VAT 66364 without decimals. Converted cell by cell they would be 663643
            // and 66357, which is no longer 10%.
            const double bruto =
                convierto(numero(desde, f, kTasaGravado) + numero(desde, f, kTasaIva));
            const double neto = Redondeo(destino, bruto / (1 + alicuota / 100));
            lineas(f, kTasaGravado) = TextoNumero(neto);
            lineas(f, kTasaIva) = TextoNumero(Redondeo(destino, neto * alicuota / 100));
        }
    }
    // Positions that one of the spans lacks are skipped. The sums of the lines replace some of
    // these values below.
    for (std::size_t p = 0; p < origen.size() && p < hacia.size(); ++p)
        hacia[p] = convierto(origen[p]);
    // The net and VAT follow the converted lines; typed into their fields with no line under
    // them, they are converted as they stand instead of being taken from empty lines.
    if (conImportes(desde, m_variante.ultimaColumnaConvertida))
        Subtotales(destino, hacia);
    const bool aExtranjera = destino == Moneda::Extranjera;
    const int columnaDesde = aExtranjera ? kPercImporte : kPercImporteME;
    const int columnaHacia = aExtranjera ? kPercImporteME : kPercImporte;
    double suma = 0;
    for (int f = 0; f < percepciones.Filas(); ++f) {
        if (percepciones.Vacia(f))
            continue;
        const double importe = convierto(numero(percepciones, f, columnaDesde));
        percepciones(f, columnaHacia) = TextoNumero(importe);
        suma += importe;
    }
    // Replaces the value converted above with the sum of the converted lines, so that rounding
    // cannot part the two.
    hacia[kPercepcionIB] = Redondeo(destino, suma);
}

void RecorridoImpuestos::CargoAplicado(const QString &lado, const QString &tercero,
                                       const QString &nroInterno, const QString &codigo,
                                       double factorML, double factorME, bool propiasSiNinguna,
                                       std::span<double> ml, std::span<double> me)
{
    CargoTasasConFactor(lado, tercero, nroInterno, codigo, tasasML, tasasME, factorML, factorME);
    double totalML = 0, totalME = 0;
    // Copied before the load, which writes into the same table.
    const ArregloLineas propias = percepciones;
    CargoPercepcionesConFactor(lado, tercero, nroInterno, codigo, percepciones, factorML, factorME,
                               totalML, totalME);
    bool alguna = false;
    for (int f = 0; f < percepciones.Filas(); ++f)
        alguna = alguna || !percepciones.Vacia(f);
    // Rows that are all empty count as none loaded. The totals below are those the load gave, not
    // a sum of the lines put back.
    if (propiasSiNinguna && !alguna)
        percepciones = propias;
    // Only the perception position is set here: the net and VAT of the loaded rate lines reach the
    // values through Subtotales.
    ml[kPercepcionIB] = RedondeoImportes(totalML);
    me[kPercepcionIB] = RedondeoDosDecimales(totalME);
}
