/*
 * Computes the taxes withheld from one supplier payment order, from a snapshot of the order and a
 * source that answers for rows already recorded. LeoAcumulados gathers what earlier payments add
 * up to; its result must be in the snapshot's acumulados before Retenciones runs, and
 * AplicoPadrones must have replaced the gross income rates by then. Retenciones runs one Calculo
 * over the snapshot, which takes the regimes in a fixed order and fills the totals and the text
 * columns of the rows. Amounts are rounded at nearly every step, so regrouping a sum can move a
 * cent.
 */
#include "CalculoRetenciones.h"

#include "EstadoOrdenPago.h"
#include "RutinasGeneralesRedondeo.h"

#include <cmath>

namespace CalculoRetenciones {

FuenteRetenciones::~FuenteRetenciones() = default;

bool Ajustes::Cereales() const
{
    // Trimmed and upper-cased before comparing, so the setting may carry blanks or lower case.
    const QString n = instalacion.trimmed().toUpper();
    return n == u"KALV" || n == u"RENK";
}

bool Foto::Calcula() const
{
    // The occasional supplier is ruled out before the transitory test, so no setting can bring it
    // back in. LeoAcumulados applies the same exclusion.
    if (proveedor.codigo == EstadoOrdenPago::kOcasional)
        return false;
    return !(Transitoria() && !ajustes.calcularEnTransitorias);
}

std::array<double, 14> Resultado::Casilleros() const
{
    // Slot 0 stays at zero. VAT and cereals share slot 2, and both construction specialties share
    // slot 3. The jurisdictions start at slot 6 and must end before slot 12, or the security
    // amount written after them would replace the last one.
    std::array<double, 14> c{};
    c[1] = RetencionGanancias;
    c[2] = RetencionIVA + RetencionCereales;
    c[3] = RetencionConstruccion[0] + RetencionConstruccion[1];
    c[4] = RetencionEventual;
    c[5] = RetencionLimpieza;
    for (int j = 0; j < kJurisdicciones; ++j)
        c[std::size_t(6 + j)] = RetencionIIBB[std::size_t(j)];
    c[12] = RetencionSeguridad;
    c[13] = RetencionSUSS;
    return c;
}

double Resultado::Total() const
{
    // Adds the slots and not the fields, so an amount without a slot in Casilleros would be
    // missing from the order's total.
    double t = 0;
    for (const double v : Casilleros())
        t += v;
    return t;
}

namespace {

bool claseFuera(const QString &clase)
{
    // Rows of these two classes count for no regime: each one tests this, directly or through
    // fueraDeIVA or visitaSUSS.
    return clase == u"DA" || clase == u"FD";
}

QString texto(double v)
{
    // Up to 15 significant digits with a point and no trailing zeros, whatever the locale: 1234.50
    // becomes "1234.5".
    return QString::number(v, 'g', 15);
}

// The computation of one order: its snapshot, the source of the recorded rows, the result.
class Calculo
{
public:
    // Keeps references only, so the snapshot, the source and the result must outlive the object;
    // Retenciones uses it as a temporary within one statement.
    Calculo(const Foto &foto, FuenteRetenciones &fuente, Resultado &r)
        : f(foto), fuente(fuente), r(r)
    {
        dec.DecimalImporte = foto.ajustes.decimales;
    }

    void Todo()
    {
        // One entry per row, in the rows' order, made before any regime runs because they write to
        // columnas[i] by the row's index. A row that a regime skips keeps its columns empty, which
        // differs from a written "0".
        r.columnas.assign(f.renglones.size(), {});
        Ganancias();
        IVA();
        Construccion();
        Eventual();
        Limpieza();
        IngresosBrutos();
        Seguridad();
        // Has to follow construction, eventual, cleaning and security, because it withholds
        // nothing when one of them did and reads their totals to know.
        SUSS();
        if (f.ajustes.Cereales())
            Cereales();
    }

private:
    // Rounds to the decimals of the settings. Sums are rounded again after each addition, so
    // binary residue does not build up before a comparison with a minimum.
    double R(double v) const { return RutinasGenerales::RedondeoImportes(v, dec); }
    double local(const RenglonPago &g, double v) const
    {
        // Anything not marked "L" is converted at the order's single rate; the row carries no rate
        // of its own here.
        return g.moneda == u"L" ? v : v * f.cotizacion;
    }
    bool yaReteni(const QString &tipo, const RenglonPago &g) const
    {
        // A voucher is recognised by its internal number together with its code, within the
        // supplier and the kind of withholding. The regimes that take a voucher whole rely on this
        // to skip its later payments.
        return fuente.YaReteni(tipo, f.proveedor.codigo, g.nroInterno, g.codigo);
    }
    bool sujetoA(const QString &marca) const { return marca.trimmed() == u"S"; }
    bool monotributo() const { return f.proveedor.condicionImpositiva == u"06"; }

    // A letter-M voucher's net taxed total and income-tax base, from itself and the notes
    // applied to it under the regime; payments among the applications are left out.
    std::pair<double, double> GrabadoGananciasM(const RenglonPago &g, const QString &regimen) const
    {
        double neto = 0, base = 0;
        for (const Aplicacion &a : g.aplicaciones) {
            // Notes under another income-tax regime than the voucher's own are left out, so they
            // neither lower its net below the letter-M minimum nor change its base.
            if (!a.comprobante || a.comprobante->anulado || a.comprobante->CODRETGAN != regimen)
                continue;
            const ComprobanteCuenta &c = *a.comprobante;
            if (c.clase == u"FP" || c.clase == u"DP" || c.clase == u"CP") {
                base += c.GRAVGANML * c.SIGNO;
                neto += c.GRAVT1ML * c.SIGNO;
            }
        }
        return {R(neto), R(base)};
    }

    // Whether a voucher was paid before: an income-tax or VAT row recorded for it, or a
    // payment applied to it. A supplier withheld no VAT has no VAT row to tell it by.
    bool pagadoAntes(const RenglonPago &g) const
    {
        for (const Aplicacion &a : g.aplicaciones)
            if (!a.Cabeza() && a.comprobante && a.comprobante->clase != u"FP" &&
                a.comprobante->clase != u"DP" && a.comprobante->clase != u"CP")
                return true;
        return yaReteni(Tipo::IVA, g) || yaReteni(Tipo::Ganancias, g);
    }

    void Ganancias()
    {
        // Cleared before the early returns, so an order outside the regime ends with zeros and not
        // with an earlier run's figures.
        r.RetencionGanancias = r.BaseGanancias = r.SujetoGanancias = r.ImpuestoGanancias = 0;
        const Proveedor &p = f.proveedor;
        if (!monotributo() && f.ganancias.codigo.trimmed().isEmpty())
            return;
        // A supplier of condition "06" is withheld only once the yearly ceiling is exceeded, the
        // flag LeoAcumulados sets. It gets past the empty regime code test above, which is for the
        // others.
        if (monotributo() && (p.retieneIVA == u"N" || !f.acumulados.ExcedeTopeMonotributo))
            return;
        for (const RenglonPago &g : f.renglones) {
            if (claseFuera(g.clase))
                continue;
            // With a letter-M voucher in the order, a row whose net reaches the minimum
            // contributes the voucher's whole base, once, at its first payment. A row under the
            // minimum falls through to the ordinary subject amount of this payment.
            if (f.hayLetraM) {
                if (!g.propio)
                    continue;
                const auto [neto, base] = GrabadoGananciasM(g, g.propio->CODRETGAN);
                if (neto >= f.ajustes.minimoLetraM) {
                    if (!pagadoAntes(g))
                        r.BaseGanancias = R(r.BaseGanancias + base);
                    continue;
                }
            }
            r.BaseGanancias = R(r.BaseGanancias + R(local(g, g.sujeto)));
        }
        const RegimenGanancias &rg = f.ganancias;
        // The month's earlier payments come in and the exempt minimum is taken off once for the
        // month. The tax is thus worked out on the whole month, and what was already withheld is
        // subtracted at the end.
        r.SujetoGanancias =
            R(f.acumulados.PagadoMesGanancias + r.BaseGanancias - rg.minimoNoImponible);
        if (r.SujetoGanancias <= 0)
            return;
        // Progressive scale: importes[k] is the ceiling of bracket k, importes[k - 1] its floor,
        // and a zero ceiling means no upper limit. With ceilings 0, 1000, 5000 and rates 5 and 10
        // for brackets 1 and 2, a subject amount of 3000 gives 1000 at 5%, 50, plus 2000 at 10%,
        // 200: 250 in all.
        for (std::size_t k = 1; k < rg.importes.size(); ++k) {
            if (r.SujetoGanancias > rg.importes[k] && rg.importes[k] != 0) {
                r.ImpuestoGanancias =
                    R(r.ImpuestoGanancias +
                      R((rg.importes[k] - rg.importes[k - 1]) * rg.tasas[k] / 100));
                continue;
            }
            r.ImpuestoGanancias =
                R(r.ImpuestoGanancias +
                  R((r.SujetoGanancias - rg.importes[k - 1]) * rg.tasas[k] / 100));
            break;
        }
        r.ImpuestoGanancias = R(r.ImpuestoGanancias * p.factorGanancias);
        r.RetencionGanancias = R(r.ImpuestoGanancias - f.acumulados.RetenidoMesGanancias);
        // An amount equal to the minimum is dropped too. With a minimum of zero or more this also
        // clears a negative difference, when the month already withheld more than the tax now due.
        if (r.RetencionGanancias <= rg.minimoRetencion)
            r.RetencionGanancias = 0;
    }

    static double columnaBase(const QString &opcion, const ComprobanteCuenta &c)
    {
        if (opcion == u"S")
            return c.GRAVT1ML;
        if (opcion == u"I")
            return c.IVAT1ML;
        // Any other option, an empty one included, takes the voucher's total.
        return c.TOTALML;
    }
    const RegimenComprobante *regimen(const std::map<QString, RegimenComprobante> &m,
                                      const QString &codigo) const
    {
        const auto i = m.find(codigo);
        // Null means that the voucher's code has no regime, and the callers then skip it.
        return i == m.end() ? nullptr : &i->second;
    }
    bool fueraDeIVA(const RenglonPago &g) const
    {
        // Payments on account have no voucher to take VAT from. Class "CP" is left out here but
        // not in visitaSUSS, so the two filters are not interchangeable.
        return g.EnCuenta() || claseFuera(g.clase) || g.clase == u"CP" || g.importe == 0;
    }
    void escriboIVA(std::size_t i, double w, double b, double t)
    {
        ColumnasRenglon &c = r.columnas[i];
        c.iva = texto(w);
        c.regimenIva = r.RegimenIVA;
        c.baseIva = texto(b);
        c.totalIva = texto(t);
        // The row's amount goes to the order's total here and nowhere else, so this must be called
        // once per row.
        r.RetencionIVA = R(r.RetencionIVA + w);
    }

    void IVA()
    {
        r.RetencionIVA = r.BaseIVA = 0;
        const Proveedor &p = f.proveedor;
        if (p.retieneIVA == u"N" || (!f.acumulados.ExcedeTopeMonotributo && monotributo()))
            return;
        if (f.ajustes.pais == u"P")
            IVAParaguay();
        else
            IVAArgentina();
    }

    void IVAArgentina()
    {
        const Proveedor &p = f.proveedor;
        const Ajustes &a = f.ajustes;
        for (std::size_t i = 0; i < f.renglones.size(); ++i) {
            const RenglonPago &g = f.renglones[i];
            // The voucher's VAT is taken at its first payment; once a row is recorded for it,
            // later payments withhold none.
            if (fueraDeIVA(g) || yaReteni(Tipo::IVA, g))
                continue;
            double w = 0, b = 0, t = 0;
            double totalCabeza = 0, netoCabeza = 0;
            QString letraCabeza;
            // The head has to come first among the applications: its letter, net and total decide
            // how the notes after it are treated, and califico lets those notes count below the
            // minimum once the head has counted.
            bool califico = false;
            for (const Aplicacion &ap : g.aplicaciones) {
                const RegimenComprobante *rg = regimen(f.regimenesIVA, ap.codAplicad);
                if (!rg)
                    continue;
                double tasa = rg->tasa / 100;
                r.RegimenIVA = rg->codigo.trimmed();
                if (!ap.comprobante)
                    continue;
                const ComprobanteCuenta &c = *ap.comprobante;
                const bool cabeza = ap.Cabeza();
                if (cabeza) {
                    totalCabeza = R(c.TOTALML);
                    if (!monotributo()) {
                        letraCabeza = c.LETRA;
                        netoCabeza = R(c.GRAVT1ML);
                    }
                }
                // The share of a note applied for part of its total.
                const double parte = !cabeza && c.TOTALML != 0 ? R(ap.totalML) / R(c.TOTALML) : 1.0;
                // These start from the voucher's full figures; where parte is applied, a note of
                // total 1000 applied for 250 enters at a quarter of its amounts.
                double retenido = 0, base = 0, total = R(c.TOTALML);
                bool cuenta = false;
                if (!monotributo()) {
                    // From the minimum net up, a letter-M voucher has its whole VAT withheld, with
                    // no supplier factor, no share and no regime minimum. Its notes follow the
                    // head's letter, not their own.
                    if (letraCabeza == u"M" && netoCabeza >= a.minimoLetraM) {
                        retenido = R(c.IVAT1ML);
                        base = R(c.GRAVT1ML);
                        cuenta = true;
                    } else if (a.minimoFacturas != 0) {
                        if (totalCabeza > a.minimoFacturas && p.retieneIVA != u"2") {
                            retenido = base = R(columnaBase(rg->base, c));
                        } else {
                            // Here the whole VAT is the starting amount: the rate becomes 1 for
                            // this application, so only the supplier's factor and the applied
                            // share can reduce it.
                            retenido = R(c.IVAT1ML);
                            base = R(c.GRAVT1ML);
                            tasa = 1;
                        }
                        retenido = R(retenido * parte);
                        base = R(base * parte);
                        total = R(total * parte);
                        retenido = R(retenido * p.factorIVA * tasa);
                        // Take a VAT base, a 50% rate, factor 1 and minimum 100. A head with VAT
                        // 210 gives 105 and counts; a credit note with VAT 21, applied whole,
                        // gives 10.5 and counts only because the head did. With sign -1 the row
                        // ends at 94.5.
                        cuenta = (califico && !cabeza) || retenido >= rg->minimo;
                    }
                } else {
                    retenido = base = R(c.TOTALML);
                    // The regime of the settings replaces the voucher's, though the voucher's code
                    // still needed one to get this far. The rate falls on the total, and there is
                    // no minimum.
                    r.RegimenIVA = a.regimenMonotributo.trimmed();
                    retenido = R(retenido * parte);
                    base = R(base * parte);
                    total = R(total * parte);
                    retenido = R(retenido * a.alicuotaMonotributo / 100);
                    cuenta = true;
                }
                if (!cuenta)
                    continue;
                w = R(w + R(retenido * c.SIGNO));
                r.BaseIVA = R(r.BaseIVA + R(base * c.SIGNO));
                b = R(b + R(base * c.SIGNO));
                t = R(t + R(total * c.SIGNO));
                if (cabeza)
                    califico = true;
            }
            escriboIVA(i, w, b, t);
        }
    }

    double medidaDe(const ComprobanteCuenta &c) const
    {
        // The sign of minimoFacturas is a switch: negative adds the untaxed amount to the measure,
        // and the threshold is its absolute value. With 400 taxed and 200 untaxed, -500 compares
        // 600 against 500 and passes, while 500 compares only 400 and does not.
        return R(c.GRAVT1ML + (f.ajustes.minimoFacturas < 0 ? c.NOGRAVT1ML : 0));
    }

    void IVAParaguay()
    {
        const Proveedor &p = f.proveedor;
        const Ajustes &a = f.ajustes;
        // Credit vouchers are measured together, so several small ones can pass the threshold as
        // one order. Cash vouchers are kept out of this sum and measured alone below, which is why
        // the sum needs its own pass first.
        double medidaOrden = 0;
        for (const RenglonPago &g : f.renglones)
            if (!fueraDeIVA(g) && g.propio && !g.propio->contado)
                medidaOrden = R(medidaOrden + medidaDe(*g.propio));
        // Whole mode takes the voucher's full VAT at the first payment and so checks the recorded
        // rows; the proportional mode takes a share at each payment and must not check them.
        const bool entero = p.retieneIVA == u"2" || (p.retieneIVA == u"1" && !a.ivaProporcional);
        for (std::size_t i = 0; i < f.renglones.size(); ++i) {
            const RenglonPago &g = f.renglones[i];
            if (fueraDeIVA(g) || !g.propio)
                continue;
            const double medida = g.propio->contado ? medidaDe(*g.propio) : medidaOrden;
            if (!(medida > std::abs(a.minimoFacturas)))
                continue;
            const double t = R(local(g, g.importe));
            double w = 0, b = 0;
            if (entero) {
                if (yaReteni(Tipo::IVA, g))
                    continue;
                bool califico = false;
                for (const Aplicacion &ap : g.aplicaciones) {
                    const RegimenComprobante *rg = regimen(f.regimenesIVA, ap.codAplicad);
                    if (!rg)
                        continue;
                    r.RegimenIVA = rg->codigo.trimmed();
                    if (!ap.comprobante)
                        continue;
                    const ComprobanteCuenta &c = *ap.comprobante;
                    // Mark "2" ignores the regime's rate and withholds all the VAT times the
                    // factor, though the regime's minimum still applies.
                    const double tasa = p.retieneIVA == u"2" ? 1.0 : rg->tasa / 100;
                    const double retenido = R(R(c.IVAT1ML) * p.factorIVA * tasa);
                    const double base = R(c.IVAT1ML);
                    if (!((califico && !ap.Cabeza()) || retenido >= rg->minimo))
                        continue;
                    w = R(w + R(retenido * c.SIGNO));
                    b = R(b + R(base * c.SIGNO));
                    if (ap.Cabeza())
                        califico = true;
                }
            } else if (const RegimenComprobante *rg = regimen(f.regimenesIVA, g.codigo)) {
                // Every payment withholds its share of the VAT.
                r.RegimenIVA = rg->codigo.trimmed();
                // ivaContenido is the VAT within this payment, so the regime's minimum is tested
                // on each payment and not on the voucher.
                const double base = R(local(g, g.ivaContenido));
                const double retenido = R(base * p.factorIVA * rg->tasa / 100);
                if (retenido >= rg->minimo) {
                    w = retenido;
                    b = base;
                }
            }
            escriboIVA(i, w, b, t);
        }
    }

    void Construccion()
    {
        r.RetencionConstruccion = {};
        r.SujetoConstruccion = {};
        r.PagadoConstruccion = 0;
        if (!sujetoA(f.proveedor.RETCONSTRU))
            return;
        const bool rg2682 = f.ajustes.aplicar2682;
        for (const RenglonPago &g : f.renglones) {
            // The zero test protects the division that follows.
            if (claseFuera(g.clase) || g.totalComprobante == 0)
                continue;
            const double parte = g.importe / g.totalComprobante;
            if (!rg2682) {
                // Half of a voucher paid, 500 of 1000, with 800 subject at 2%, withholds 0.5 *
                // 0.02 * 800 = 8.
                r.RetencionConstruccion[0] =
                    R(r.RetencionConstruccion[0] + R(parte * (g.retconspor / 100) * g.retcons));
                r.SujetoConstruccion[0] = R(r.SujetoConstruccion[0] + R(parte * g.retcons));
                continue;
            }
            r.PagadoConstruccion = R(r.PagadoConstruccion + R(local(g, g.importe)));
            r.SujetoConstruccion[0] = R(r.SujetoConstruccion[0] + R(parte * g.retcons));
            r.SujetoConstruccion[1] = R(r.SujetoConstruccion[1] + R(parte * g.retconsarq));
        }
        if (!rg2682) {
            // Deductions belong to the whole order, so they come off the sum and not off a row.
            r.RetencionConstruccion[0] = R(r.RetencionConstruccion[0] - f.totalDeducciones);
            return;
        }
        const Acumulados &ac = f.acumulados;
        // Below the yearly ceiling nothing is withheld, but the subject and paid amounts of this
        // order stay in the result. Reaching the ceiling exactly already withholds.
        if (R(ac.PagadoAnualConstruccion + r.PagadoConstruccion) < kTopeAnualConstruccion)
            return;
        const double tasas[2] = {kTasaIngenieria, kTasaArquitectura};
        for (std::size_t e = 0; e < 2; ++e) {
            // The rate applies to the year's subject amount with this order in it, less what the
            // year withheld. The payment that reaches the ceiling therefore also bears the tax on
            // the earlier ones; a negative difference becomes zero.
            const double v =
                R(R((ac.SujetoAnualConstruccion[e] + r.SujetoConstruccion[e]) * tasas[e]) -
                  ac.RetenidoAnualConstruccion[e]);
            r.RetencionConstruccion[e] = v < 0 ? 0 : v;
        }
    }

    // The rows a per-voucher regime of the S.U.S.S. visits.
    bool visitaSUSS(const RenglonPago &g) const
    {
        return !claseFuera(g.clase) && !g.EnCuenta() && g.importe != 0;
    }

    void Eventual()
    {
        r.RetencionEventual = 0;
        if (!sujetoA(f.proveedor.RETSUS))
            return;
        for (std::size_t i = 0; i < f.renglones.size(); ++i) {
            const RenglonPago &g = f.renglones[i];
            // The amount comes from the vouchers in full, not from the share paid, so a second
            // payment must not repeat it.
            if (!visitaSUSS(g) || yaReteni(Tipo::Eventual, g))
                continue;
            double importe = 0;
            for (const Aplicacion &ap : g.aplicaciones)
                if (ap.comprobante && ap.comprobante->RETSERV * ap.comprobante->RETSERVPOR != 0)
                    importe = R(importe + R(ap.comprobante->RETSERV * ap.comprobante->RETSERVPOR /
                                            100 * ap.comprobante->SIGNO));
            r.columnas[i].eventual = texto(importe);
            r.RetencionEventual = R(r.RetencionEventual + importe);
        }
    }

    void Limpieza()
    {
        r.RetencionLimpieza = r.SujetoLimpieza = r.PagadoLimpieza = 0;
        if (!sujetoA(f.proveedor.RETLIM))
            return;
        for (std::size_t i = 0; i < f.renglones.size(); ++i) {
            const RenglonPago &g = f.renglones[i];
            if (!visitaSUSS(g))
                continue;
            double retenido = 0;
            if (g.propio && g.propio->RETLIMP * g.propio->RETLIMPPOR != 0) {
                const ComprobanteCuenta &c = *g.propio;
                const double pagado = R(local(g, g.importe));
                // The total must be in the currency of the payment for the share to hold. Paying
                // 300 of 1200 with 1000 subject at 6% gives a subject amount of 250 and withholds
                // 15; each payment bears its share, so no recorded row is looked up.
                const double total = g.moneda != u"L" ? c.TOTALME : c.TOTALML;
                const double parte = total != 0 ? g.importe / total : 0;
                const double sujeto = R(parte * c.RETLIMP);
                retenido = R(c.RETLIMPPOR * sujeto / 100);
                r.SujetoLimpieza = R(r.SujetoLimpieza + sujeto);
                r.PagadoLimpieza = R(r.PagadoLimpieza + pagado);
            }
            r.columnas[i].limpieza = texto(retenido);
            r.RetencionLimpieza = R(r.RetencionLimpieza + retenido);
        }
    }

    void IngresosBrutos()
    {
        r.RetencionIIBB = {};
        r.SujetoIIBB = {};
        r.PagadoIIBB = {};
        for (std::size_t j = 0; j < std::size_t(kJurisdicciones); ++j) {
            const RegimenIIBB &rg = f.iibb[j];
            if (!rg.Activo())
                continue;
            // These two jurisdictions apply the flat rate tasas[1] row by row and take nothing
            // from the month; the rest use the progressive scale on the sum.
            const bool porPago = rg.jurisdiccion == u"BA" || rg.jurisdiccion == u"NE";
            double &ret = r.RetencionIIBB[j], &suj = r.SujetoIIBB[j], &pag = r.PagadoIIBB[j];
            for (const RenglonPago &g : f.renglones) {
                if (claseFuera(g.clase))
                    continue;
                const double base = R(local(g, rg.baseCalculo == u"S" ? g.sujeto : g.importe));
                pag = R(pag + base);
                suj = R(suj + base);
                if (porPago)
                    ret = R(ret + R(base * rg.tasas[1] / 100));
            }
            // Captures by reference, so it judges suj as it stands at the call: this order alone
            // for the flat-rate jurisdictions, the month's payments included for the others.
            const auto alcanza = [&] { return suj >= rg.minimoBase && suj > 0; };
            if (porPago) {
                if (!alcanza())
                    ret = suj = pag = 0;
                else if (ret <= rg.minimoRetencion)
                    ret = 0;
                continue;
            }
            // What the month paid is added to the subject amount as it was paid.
            pag = R(pag + f.acumulados.PagadoMesIIBB[j]);
            // The month's sums are zero unless the regime's formaCalculo is "A", since
            // LeoAcumulados reads them only then. The same steps thus serve both the cumulative
            // and the per-order regimes.
            suj = R(suj + f.acumulados.PagadoMesIIBB[j]);
            if (!alcanza())
                continue;
            // Same scale as in Ganancias: a zero ceiling has no upper limit, and bracket k starts
            // where the one before ends.
            for (std::size_t k = 1; k < rg.importes.size(); ++k) {
                if (suj > rg.importes[k] && rg.importes[k] != 0) {
                    ret = R(ret + R((rg.importes[k] - rg.importes[k - 1]) * rg.tasas[k] / 100));
                    continue;
                }
                ret = R(ret + R((suj - rg.importes[k - 1]) * rg.tasas[k] / 100));
                break;
            }
            ret = R(ret - f.acumulados.RetenidoMesIIBB[j]);
            if (ret <= rg.minimoRetencion)
                ret = 0;
        }
    }

    void Seguridad()
    {
        r.RetencionSeguridad = r.BaseSeguridad = r.ImpuestoSeguridad = 0;
        if (!sujetoA(f.proveedor.RETSEGUR))
            return;
        for (const RenglonPago &g : f.renglones)
            if (!claseFuera(g.clase))
                r.BaseSeguridad = R(r.BaseSeguridad + R(local(g, g.sujeto)));
        // With 10000 paid earlier in the month, 5000 now, a minimum base of 8000 and 6%, the tax
        // is 900; if 600 was withheld before, this order withholds 300.
        r.BaseSeguridad = R(f.acumulados.PagadoMesSeguridad + r.BaseSeguridad);
        if (r.BaseSeguridad <= f.ajustes.minimoBaseSeguridad)
            return;
        r.ImpuestoSeguridad = R(r.BaseSeguridad * f.ajustes.porcentajeSeguridad / 100);
        r.RetencionSeguridad = R(r.ImpuestoSeguridad - f.acumulados.RetenidoMesSeguridad);
    }

    void SUSS()
    {
        r.RetencionSUSS = 0;
        // The general regime gives way to the specific ones: one nonzero amount among them in this
        // order is enough to leave it at zero.
        if (!sujetoA(f.proveedor.RETSUSS) || r.RetencionConstruccion[0] != 0 ||
            r.RetencionConstruccion[1] != 0 || r.RetencionEventual != 0 ||
            r.RetencionLimpieza != 0 || r.RetencionSeguridad != 0)
            return;
        if (f.ajustes.instalacion.trimmed().toUpper() == u"ULMA" && !f.calculaSUSS)
            return;
        for (std::size_t i = 0; i < f.renglones.size(); ++i) {
            const RenglonPago &g = f.renglones[i];
            if (!visitaSUSS(g) || yaReteni(Tipo::Contribuciones, g))
                continue;
            double base = 0;
            for (const Aplicacion &ap : g.aplicaciones)
                if (ap.comprobante)
                    base = R(base + R(ap.comprobante->GRAVT1ML * ap.comprobante->SIGNO));
            r.columnas[i].baseSUSS = texto(base);
            r.RetencionSUSS = R(r.RetencionSUSS + R(base * f.ajustes.porcentajeSUSS / 100));
        }
        // The minimum is tested on the order's sum, and an amount equal to it stands. The row
        // bases already written remain even when the total is cleared.
        if (r.RetencionSUSS < f.ajustes.minimoSUSS)
            r.RetencionSUSS = 0;
    }

    void Cereales()
    {
        r.RetencionCereales = r.BaseCereales = 0;
        r.RegimenCereales.clear();
        r.HayRetencionCereales = false;
        if (f.proveedor.retieneIVA == u"N")
            return;
        for (std::size_t i = 0; i < f.renglones.size(); ++i) {
            const RenglonPago &g = f.renglones[i];
            if (!visitaSUSS(g) || yaReteni(Tipo::Cereales, g))
                continue;
            double w = 0, b = 0, t = 0;
            bool califico = false;
            for (const Aplicacion &ap : g.aplicaciones) {
                const RegimenComprobante *rg = regimen(f.regimenesCereales, ap.codAplicad);
                if (!rg)
                    continue;
                r.RegimenCereales = rg->codigo.trimmed();
                if (!ap.comprobante)
                    continue;
                const ComprobanteCuenta &c = *ap.comprobante;
                const double base = R(columnaBase(rg->base, c));
                const double retenido = R(rg->tasa / 100 * base);
                // A note counts below the minimum only after its head has counted, so here too the
                // head must come first among the applications.
                if (!((califico && !ap.Cabeza()) || retenido >= rg->minimo))
                    continue;
                w = R(w + R(retenido * c.SIGNO));
                r.BaseCereales = R(r.BaseCereales + R(base * c.SIGNO));
                b = R(b + R(base * c.SIGNO));
                t = R(t + R(c.TOTALML * c.SIGNO));
                // Set by the first application that counts, so it can be true even when the signed
                // amounts cancel out to zero.
                r.HayRetencionCereales = true;
                if (ap.Cabeza())
                    califico = true;
            }
            ColumnasRenglon &col = r.columnas[i];
            col.cereal = texto(w);
            col.regimenCereal = r.RegimenCereales;
            col.baseCereal = texto(b);
            col.totalCereal = texto(t);
            r.RetencionCereales = R(r.RetencionCereales + w);
        }
    }

    const Foto &f;
    FuenteRetenciones &fuente;
    Resultado &r;
    RutinasGenerales::DecimalesEmpresa dec;
};

QDate primeroDelMes(const QDate &d)
{
    return QDate(d.year(), d.month(), 1);
}

} // namespace

void AplicoPadrones(Foto &foto)
{
    // The registers' rates apply only where the country setting is blank.
    if (!foto.ajustes.pais.trimmed().isEmpty())
        return;
    for (RegimenIIBB &rg : foto.iibb) {
        const double padron = rg.jurisdiccion == u"BA"   ? foto.proveedor.RETIIBBBA
                              : rg.jurisdiccion == u"CF" ? foto.proveedor.RETIIBBCF
                                                         : 0;
        // A zero in the register keeps the regime's own rate. For "BA" this is the flat rate of
        // the whole amount; for "CF" it is only the rate of the first bracket, and the later ones
        // stay as they were.
        if (padron != 0)
            rg.tasas[1] = RutinasGenerales::RedondeoDecimales(padron, 2);
    }
}

Acumulados LeoAcumulados(const Foto &foto, FuenteRetenciones &fuente)
{
    RutinasGenerales::DecimalesEmpresa dec;
    dec.DecimalImporte = foto.ajustes.decimales;
    const auto R = [&dec](double v) { return RutinasGenerales::RedondeoImportes(v, dec); };
    Acumulados a;
    const QString &prov = foto.proveedor.codigo;
    if (prov == EstadoOrdenPago::kOcasional)
        return a;
    // An order issued on 15 March 2024 gives 1 March to 1 April. The yearly sum further down takes
    // a day off the end and so covers 1 March 2023 to 31 March 2024.
    const QDate desde = primeroDelMes(foto.emision);
    const QDate hasta = desde.addMonths(1);
    if (foto.Calcula()) {
        if (foto.Transitoria()) {
            // In process mode "M" the order's own number is passed as the one to leave out, so
            // that it is not added to itself.
            const QString excluida = foto.modoProceso == u"M" ? foto.numeroOrden : QString();
            QString anterior;
            bool primera = true;
            for (const OtraOrden &o :
                 fuente.LeeRetOp(prov, desde, hasta, foto.ganancias.codigo, excluida)) {
                // An order may come in several rows that repeat its withholding, so that is added
                // once per run of equal numbers while each base is added. Rows A 100, A 100, B 50
                // give 150. The rows of one order must come together for this to hold.
                if (primera || o.numero != anterior)
                    a.RetenidoOtrasOPT = R(a.RetenidoOtrasOPT + o.retencion);
                primera = false;
                anterior = o.numero;
                a.BaseOtrasOPT =
                    R(a.BaseOtrasOPT +
                      R(o.moneda == u"E" ? o.baseImponible * foto.cotizacion : o.baseImponible));
            }
        }
        // For letter "P" the month's recorded sums are not read, yet what the other transitory
        // orders hold is still added below.
        if (foto.ganancias.letra != u"P") {
            const Sumas s = fuente.LeeRet(Tipo::Ganancias, prov, desde, hasta,
                                          foto.ganancias.codigo, std::nullopt);
            a.PagadoMesGanancias = R(s.pagado);
            a.RetenidoMesGanancias = R(s.retenido);
            a.SujetoMesGanancias = R(s.sujeto);
        }
        a.PagadoMesGanancias = R(a.PagadoMesGanancias + a.BaseOtrasOPT);
        a.RetenidoMesGanancias = R(a.RetenidoMesGanancias + a.RetenidoOtrasOPT);
        for (std::size_t j = 0; j < std::size_t(kJurisdicciones); ++j) {
            const RegimenIIBB &rg = foto.iibb[j];
            if (!rg.Activo() || rg.formaCalculo != u"A")
                continue;
            const Sumas s =
                fuente.LeeRet(Tipo::IngresosBrutos, prov, desde, hasta, rg.codigo, rg.jurisdiccion);
            a.PagadoMesIIBB[j] = R(s.pagado);
            a.RetenidoMesIIBB[j] = R(s.retenido);
            a.SujetoMesIIBB[j] = R(s.sujeto);
        }
        if (foto.proveedor.RETSEGUR.trimmed() == u"S") {
            const Sumas s =
                fuente.LeeRet(Tipo::Seguridad, prov, desde, hasta, std::nullopt, std::nullopt);
            a.PagadoMesSeguridad = R(s.pagado);
            a.RetenidoMesSeguridad = R(s.retenido);
            a.SujetoMesSeguridad = R(s.sujeto);
        }
    }
    // Outside the Calcula test, so the ceiling flag is also set for a transitory order that
    // computes nothing.
    if (foto.proveedor.condicionImpositiva == u"06") {
        // As the simplified regime has it counted: from the first day of the same month a year
        // earlier to the last day of this one.
        const double total =
            R(fuente.CalculoAcumuladoAnual(prov, desde.addYears(-1), hasta.addDays(-1)));
        const QString s = foto.proveedor.SERVICIOS.trimmed().toUpper();
        const double tope = s == u"SE" || s == u"SP" || s == u"LO" ? foto.ajustes.topeServicios
                                                                   : foto.ajustes.topeBienes;
        a.ExcedeTopeMonotributo = total > tope;
    }
    if (foto.ajustes.aplicar2682 && foto.proveedor.RETCONSTRU.trimmed() == u"S") {
        for (const GrupoConstruccion &g :
             fuente.CalculoAcumuladoAnualConst(prov, foto.emision.year())) {
            a.PagadoAnualConstruccion = R(a.PagadoAnualConstruccion + g.pagado);
            // Index 0 is the specialty "I" and 1 is everything else, the order of the rates in
            // Construccion. Paid amounts add up over the groups, while withheld and subject are
            // assigned, so the source must give one group per specialty.
            const std::size_t e = g.codRet.trimmed() == u"I" ? 0 : 1;
            a.RetenidoAnualConstruccion[e] = R(g.retenido);
            a.SujetoAnualConstruccion[e] = R(g.sujeto);
        }
    }
    return a;
}

bool Retenciones(const Foto &foto, FuenteRetenciones &fuente, Resultado &resultado)
{
    // On false the result is left untouched, so the caller must not take its figures as computed.
    if (!foto.Calcula())
        return false;
    Calculo(foto, fuente, resultado).Todo();
    return true;
}

} // namespace CalculoRetenciones
