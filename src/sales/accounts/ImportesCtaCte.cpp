/*
 * Derives the amounts of a customer voucher from one another, in local and foreign currency. The
 * caller sets datos, calls Limpio for a blank voucher and puts typed values into ml, me and
 * modificado; SalgoDeCampo then brings the dependent boxes up to date. ProporcionaValores spreads
 * a whole amount instead, and the Recalculo methods rebuild one currency from the other. The tax
 * arithmetic comes from the base RecorridoImpuestos, which reaches the amounts and rules here
 * through overrides. Several rules switch on the installation and the country.
 */
#include "ImportesCtaCte.h"

#include "ApoyoRutinas.h"
#include "ClsCuentaCorriente.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "SesionFacturacion.h"

namespace CtaCteClientes {

namespace {

using RutinasGenerales::TextoNumero;
using SesionFacturacion::EsUno;
using SesionFacturacion::InstalacionEs;

bool pais(const char *codigo)
{
    return DatosGenerales.PAIS == QLatin1String(codigo);
}

// Kinds whose amounts are only the collected total and the commission.
bool soloComision(const QString &tipo)
{
    return EsUno(tipo, {"RC", "DC", "FR", "RR"});
}

double celdaImporte(const ArregloLineas &t, int fila, int columna)
{
    return ApoyoRutinas::Numero(t, fila, columna);
}

// The customer's total adds the nets, the taxes and the two perceptions; the rate lines carry
// their last column into the other currency too.
const RecorridoImpuestos::Variante kVariante{kTotal, kPercepcionIB,
                                             RutinasDorsel::kColumnasTasas - 1};

} // namespace

// Same row count as in Limpio, 31 retention lines when the country is blank and 11 otherwise; the
// two places must change together.
ImportesCtaCte::ImportesCtaCte()
    : RecorridoImpuestos(kVariante),
      retenciones(DatosGenerales.PAIS.trimmed().isEmpty() ? 31 : 11, 8)
{
}

// Resets what belongs to one voucher; datos and cotizacion keep what the caller set.
void ImportesCtaCte::Limpio()
{
    ml.fill(0);
    me.fill(0);
    modificado.fill(false);
    // Both currencies from one reading of the tax codes, so that an inconsistency in them is
    // said once.
    tasasML = RutinasDorsel::TablaTasasVacia();
    RutinasDorsel::ArmoTablaTasas(tasasML);
    tasasME = tasasML;
    percepciones = ArregloLineas(0, RutinasDorsel::kColumnasPercepciones);
    retenciones = ArregloLineas(DatosGenerales.PAIS.trimmed().isEmpty() ? 31 : 11, 8);
    importeML = importeME = 0;
    comprobanteLeido = false;
    desglosePendiente = false;
}

// Filled by position: the three rates are neighbouring doubles, so an exchanged order would still
// compile.
RecorridoImpuestos::Figuras ImportesCtaCte::FigurasDelTercero() const
{
    return {datos.letra2,
            datos.tasa2,
            datos.tasa3,
            datos.tasa4,
            datos.letra4,
            datos.condicionIvaAfip == QLatin1String("07"),
            datos.percepcionIvaAplicado,
            datos.calculoPercepciones};
}

// Internal taxes and perceptions come first because the total adds them, and the commission last
// because it can be a share of the total. A typed commission stands, as leaving its own box does
// not recompute it. One set of modified flags serves both currencies, so it is cleared before
// another box can use it.
void ImportesCtaCte::SalgoDeCampo(Moneda moneda, int campo)
{
    calculoInternos(moneda);
    if (campo == kGravado || campo == kNoGravado || campo == kIva)
        calculoPercepciones(moneda);
    // A total typed into box 7 stands until a component changes, outside the installations
    // whose total subtracts the charges of boxes 8 to 11.
    const bool informativo = campo >= kTotal && campo <= kComision;
    if (!informativo || InstalacionEs({"SOGA", "PIFI", "BUFT"}))
        calculoTotal(moneda);
    if (campo != kComision)
        CalculoComision(moneda);
    modificado.fill(false);
}

void ImportesCtaCte::calculoSubtotales(Moneda moneda)
{
    Subtotales(moneda, campos(moneda));
}

// Only a changed net recomputes the internal taxes, so an amount typed into their own box stands
// until then.
void ImportesCtaCte::calculoInternos(Moneda moneda)
{
    if (modificado[kGravado] || modificado[kNoGravado])
        Internos(moneda, campos(moneda), datos.tasa3);
}

void ImportesCtaCte::calculoPercepciones(Moneda moneda)
{
    // Those installations use the perception boxes for charges of their own. A typed VAT
    // counts here as the nets do, since the second minimum's base holds it.
    if (InstalacionEs({"SOGA", "PIFI", "BUFT"}))
        return;
    if (modificado[kGravado] || modificado[kNoGravado] || modificado[kIva])
        Percepciones(moneda, campos(moneda), FigurasDelTercero());
}

// Country "Z" takes the plain total whatever the installation. Elsewhere ZOFE adds its two extra
// boxes, and SOGA, PIFI and BUFT have sums of their own.
void ImportesCtaCte::calculoTotal(Moneda moneda)
{
    auto &c = campos(moneda);
    if (pais("Z") || !InstalacionEs({"ZOFE", "SOGA", "PIFI", "BUFT"})) {
        Totalizo(moneda, c);
    } else if (InstalacionEs({"ZOFE"})) {
        Totalizo(moneda, c, c[kExtra1] + c[kExtra2]);
    } else if (InstalacionEs({"SOGA", "PIFI"})) {
        // Their boxes 4, 5 and 8 to 10 are charges and retentions taken off the total.
        c[kTotal] = Redondeo(moneda, c[kGravado] + c[kNoGravado] + c[kIva] + c[kNoInscripto] -
                                         c[kInternos] - c[kBonificacion] - c[kDescuento] -
                                         c[kPercepcionIva] - c[kRecargo]);
    } else {
        // Here the untaxed net is taken off and the surcharge box plays no part: 1000 - 100 + 210,
        // with the other boxes at 0, gives 1110.
        c[kTotal] = Redondeo(moneda, c[kGravado] - c[kNoGravado] + c[kIva] + c[kNoInscripto] -
                                         c[kBonificacion] - c[kDescuento] - c[kPercepcionIva] -
                                         c[kInternos]);
    }
}

// The rate is a percentage: with 3, mode "C" on a total of 2000 gives 60, and mode "S" on nets of
// 1000 and 200 gives 36. A blank commission setting gives 0. For SOGA and PIFI the box keeps what
// it holds.
void ImportesCtaCte::CalculoComision(Moneda moneda)
{
    if (InstalacionEs({"SOGA", "PIFI"}))
        return;
    auto &c = campos(moneda);
    const double tasa = datos.porcentajeComision / 100;
    double comision = 0;
    if (!datos.calculaComision.trimmed().isEmpty()) {
        const QString &modo = datos.modoComision;
        if (modo == QLatin1String("C")) {
            comision = c[kTotal] * tasa;
        } else if (modo == QLatin1String("S")) {
            const double base = pais("Z") ? c[kGravado] + c[kNoGravado] - c[kPercepcionIva]
                                          : c[kGravado] + c[kNoGravado];
            comision = base * tasa;
        }
        // "F" follows the voucher applied to, and is set by ProporcionaValores in mode "A";
        // in any other mode it gives nothing, as "N" does.
        if (modo == QLatin1String("F") && datos.modo == QLatin1String("A"))
            return;
    }
    c[kComision] = Redondeo(moneda, comision);
}

// A rate edit counts as typing into the box. The flag has to be raised before the chain, or
// calculoInternos and calculoPercepciones would skip their work.
void ImportesCtaCte::CambioPorTasa(Moneda moneda, int campo)
{
    modificado[std::size_t(campo)] = true;
    SalgoDeCampo(moneda, campo);
}

void ImportesCtaCte::SalgoDeImporte(Moneda moneda)
{
    DerivoImporteOtraMoneda(moneda);
}

// Mode "A" takes the components of the applied voucher in proportion to the amount; mode "N" puts
// the amount on the total and works out the commission. Mode "A" without an applied voucher
// changes nothing.
void ImportesCtaCte::ProporcionaValores(const ClsCtaclicomp *aplicado,
                                        const QString &clienteAplicado)
{
    const QString &modo = datos.modo;
    if (modo == QLatin1String("N") && EsUno(datos.tipo, {"FC", "NC", "ND", "FO"}))
        TotalEnPrimeraLinea(datos.habilitadoML, datos.habilitadoME, datos.tasa1);

    if (modo == QLatin1String("A") && aplicado != nullptr) {
        const ClsCtaclicomp &a = *aplicado;
        // An amount of 250 against a voucher of 1000 gives 0.25, so internal taxes of 40 become
        // 10. A zero total gives factor 0 instead of a division by zero.
        const double factorML = a.TOTALML() == 0 ? 0 : importeML / a.TOTALML();
        const double factorME = a.TOTALME() == 0 ? 0 : importeME / a.TOTALME();
        if (datos.habilitadoML || datos.habilitadoME) {
            // None stored: the customer's defaults stay.
            CargoAplicado(QStringLiteral("C"), clienteAplicado, a.NROINTERNO(), a.CODIGO(),
                          factorML, factorME, true, ml, me);
        }
        struct Origen
        {
            Moneda moneda;
            double factor;
            bool habilitado;
            double importe;
            double internos, percIva, extra1, extra2, ib, tib, recargo, descuento, bonif, comision;
        };
        // One entry per currency, filled by position, so that the loop below treats both alike.
        const Origen origenes[] = {
            {Moneda::Local, factorML, datos.habilitadoML, importeML, a.IMPINTML(), a.PERCIVAML(),
             a.FILLERX1L(), a.FILLERX2L(), a.INGBRUTOSML(), a.TINGBRUTOSML(), a.RECFINML(),
             a.DESCARTML(), a.BONIFICML(), a.COMISIONML()},
            {Moneda::Extranjera, factorME, datos.habilitadoME, importeME, a.IMPINTME(),
             a.PERCIVAME(), a.FILLERX1E(), a.FILLERX2E(), a.INGBRUTOSME(), a.TINGBRUTOSME(),
             a.RECFINME(), a.DESCARTME(), a.BONIFICME(), a.COMISIONME()}};
        for (const Origen &o : origenes) {
            auto &c = campos(o.moneda);
            const auto parte = [&](double v) { return Redondeo(o.moneda, o.factor * v); };
            if (o.habilitado) {
                calculoSubtotales(o.moneda);
                c[kInternos] = parte(o.internos);
                c[kPercepcionIva] = parte(o.percIva);
                if (InstalacionEs({"ZOFE", "QUIB"})) {
                    c[kExtra1] = parte(o.extra1);
                    c[kExtra2] = parte(o.extra2);
                }
                if (InstalacionEs({"QUIB"})) {
                    c[kIngresosBrutos] = parte(o.ib);
                    c[kTasaIngresosBrutos] = parte(o.tib);
                }
                if (InstalacionEs({"SOGA", "PIFI"}))
                    c[kRecargo] = parte(o.recargo);
                if (InstalacionEs({"SOGA", "PIFI", "BUFT"})) {
                    c[kDescuento] = parte(o.descuento);
                    c[kBonificacion] = parte(o.bonif);
                }
                calculoTotal(o.moneda);
            } else {
                c[kTotal] = o.importe;
            }
            // Scaled from the applied voucher's own commission, not worked out from the rate;
            // CalculoComision leaves it alone in mode "F".
            c[kComision] = parte(o.comision);
        }
        if (ml[kTotal] != 0 || me[kTotal] != 0)
            comprobanteLeido = true;
    } else if (modo == QLatin1String("N")) {
        // The total is set first, since commission mode "C" reads it.
        ml[kTotal] = importeML;
        me[kTotal] = importeME;
        CalculoComision(Moneda::Local);
        CalculoComision(Moneda::Extranjera);
    }
}

// Divides the local amounts by cotizacion; with a rate of 0 nothing is converted. For RC, DC, FR
// and RR only the commission is converted, 500 at a rate of 1000 giving 0.50, and the total is the
// foreign amount already held in importeME.
void ImportesCtaCte::RecalculoME()
{
    comprobanteLeido = true;
    if (cotizacion == 0)
        return;
    if (soloComision(datos.tipo)) {
        me[kComision] = RutinasGenerales::RedondeoDosDecimales(ml[kComision] / cotizacion);
        me[kTotal] = importeME;
        return;
    }
    Convierto(Moneda::Extranjera, ml, me);
    calculoTotal(Moneda::Extranjera);
}

// The opposite way, multiplying: a foreign commission of 0.50 at 1000 gives 500, rounded as a
// local amount. The total is rebuilt from the converted boxes, except for the commission-only
// kinds.
void ImportesCtaCte::RecalculoML()
{
    comprobanteLeido = true;
    if (soloComision(datos.tipo)) {
        ml[kComision] = RutinasGenerales::RedondeoImportes(me[kComision] * cotizacion);
        ml[kTotal] = importeML;
        return;
    }
    Convierto(Moneda::Local, me, ml);
    calculoTotal(Moneda::Local);
}

void ImportesCtaCte::EntregoPercepciones(Moneda moneda, bool modificando) const
{
    const bool local = moneda == Moneda::Local;
    const auto &c = local ? ml : me;
    RutinasDorsel::EntregoPercepcionesDialogo(percepciones, local, c[kGravado] + c[kNoGravado],
                                              modificando);
}

void ImportesCtaCte::TomoPercepciones(Moneda moneda)
{
    campos(moneda)[kPercepcionIB] =
        RutinasDorsel::TomoPercepcionesDialogo(percepciones, moneda == Moneda::Local);
}

// Adds the column of the currency asked for over the lines that are not empty; the sum is not
// rounded, and is 0 without lines.
double ImportesCtaCte::SumaPercepciones(Moneda moneda) const
{
    const int columna =
        moneda == Moneda::Local ? RutinasDorsel::kPercImporte : RutinasDorsel::kPercImporteME;
    double suma = 0;
    for (int f = 0; f < percepciones.Filas(); ++f)
        if (!percepciones.Vacia(f))
            suma += celdaImporte(percepciones, f, columna);
    return suma;
}

int ImportesCtaCte::PrimeraRetencionLibre() const
{
    for (int f = 0; f < retenciones.Filas(); ++f)
        if (retenciones(f, kRetTipo).trimmed().isEmpty())
            return f;
    return -1;
}

// The duplicate check comes before any write, so a refusal leaves the line as it was. The line
// itself is skipped, which lets it be saved again with the same type and jurisdiction. A row out
// of range is refused without a message.
bool ImportesCtaCte::PongoRetencion(int fila, const Retencion &r)
{
    if (fila < 0 || fila >= retenciones.Filas())
        return false;
    for (int f = 0; f < retenciones.Filas(); ++f) {
        if (f == fila || retenciones(f, kRetTipo).trimmed().isEmpty())
            continue;
        if (retenciones(f, kRetTipo).trimmed() == r.tipo.trimmed() &&
            retenciones(f, kRetJurisdiccion).trimmed() == r.jurisdiccion.trimmed()) {
            Dialogos::MsgBox(QStringLiteral("La Retención ya se encuentra cargada."),
                             Dialogos::Icono::Informacion,
                             QStringLiteral("Movimientos de Clientes"));
            return false;
        }
    }
    retenciones(fila, kRetNombre) = r.tipoNombre;
    retenciones(fila, kRetJurisdiccionNombre) = r.jurisdiccionNombre;
    retenciones(fila, kRetCertificado) = r.certificado;
    retenciones(fila, kRetRegimen) = r.regimen;
    retenciones(fila, kRetImporteML) = TextoNumero(r.importeML);
    retenciones(fila, kRetImporteME) = TextoNumero(r.importeME);
    // This cell decides whether the line is in use: a blank type leaves it free for
    // PrimeraRetencionLibre.
    retenciones(fila, kRetTipo) = r.tipo;
    retenciones(fila, kRetJurisdiccion) = r.jurisdiccion;
    return true;
}

} // namespace CtaCteClientes
