/*
 * Builds a snapshot of everything the withholding computation needs, runs that computation over
 * the vouchers arrays and derives the net amount to pay. The order state carries the data between
 * steps: Preparo fills e.Retencion, Recalculo renews its rate and lines and leaves the results in
 * e.Retenciones, and Totales subtracts those results from the vouchers. They have to run in that
 * order, and a change of rate or vouchers needs the last two again. Titulos stands apart and
 * depends on its arguments alone.
 */
#include "RetencionesOrdenPago.h"

#include "ClsProveedo.h"
#include "ConsultasRetenciones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EstadoOrdenPago.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesRedondeo.h"

namespace RetencionesOrdenPago {

namespace cr = CalculoRetenciones;

namespace {

// Flags come back trimmed, so the comparisons with "S" further down can be exact.
QString propiedad(const ClsProveedo &p, const char *columna)
{
    return p.Propiedad(QLatin1String(columna)).toString().trimmed();
}

} // namespace

cr::Ajustes AjustesDeEmpresa()
{
    // The global variable hides the type of the same name, hence the struct keyword in this
    // declaration.
    const struct DatosGenerales &d = DatosGenerales;
    cr::Ajustes a;
    a.pais = d.PAIS.trimmed();
    a.instalacion = d.NMOD.trimmed();
    // The defaults differ: here anything but "N", a blank included, turns the calculation on,
    // while the settings compared with "S" stay off when blank.
    a.calcularEnTransitorias = d.CalcularRetenciones != u"N";
    a.aplicar2682 = d.RG2682 == u"S";
    a.decimales = d.DecimalImporte;
    a.minimoFacturas = d.MinimoFACRG615;
    a.minimoLetraM = d.MinimoFACRG1575;
    a.ivaProporcional = d.RetIVAProporcional == u"S";
    a.minimoBaseSeguridad = d.MinimoRG1769;
    a.porcentajeSeguridad = d.PorcentajeRG1769;
    a.minimoSUSS = d.MinimoRG1784;
    a.porcentajeSUSS = d.PorcentajeRG1784;
    // The simplified regime: its annual limits, VAT rate and regime, loaded with the company.
    a.topeBienes = d.MinimoAnualBienes;
    a.topeServicios = d.MinimoAnualServicios;
    a.alicuotaMonotributo = d.AlicuotaRetIVA;
    a.regimenMonotributo = d.RegimenRetIVA.trimmed();
    return a;
}

// The state must already hold the supplier's condition, factors and scales, which are copied from
// it and not read here. Cancelada leaves the jurisdiction pairs of the state untouched, but the
// snapshot has already been reset and has no regimes or accumulations. CorrigeProveedor leaves the
// accepted pairs in the state. Only Lista means that the snapshot can be used by Recalculo.
ContinuacionOrdenPago::Preparacion Preparo(EstadoOrdenPago &e, ClsProveedo &p,
                                           const QString &codRetGan, const QDate &emision,
                                           double cotizacion, cr::FuenteRetenciones &fuente,
                                           const Preguntas &preguntas)
{
    using ContinuacionOrdenPago::Preparacion;
    cr::Foto &f = e.Retencion;
    // Drops everything from an earlier preparation, including its deduction and accumulations. The
    // company settings are frozen here too: Recalculo does not read them again, so a change in
    // them is seen at the next Preparo.
    f = {};
    f.modoProceso = e.ModoProceso;
    f.numeroOrden = e.NumeroOPT;
    f.emision = emision;
    f.cotizacion = cotizacion;
    f.ajustes = AjustesDeEmpresa();
    cr::Proveedor &prov = f.proveedor;
    prov.codigo = e.Proveedor;
    prov.RETCONSTRU = propiedad(p, "RETCONSTRU");
    prov.RETSUS = propiedad(p, "RETSUS");
    prov.RETLIM = propiedad(p, "RETLIM");
    prov.RETSEGUR = propiedad(p, "RETSEGUR");
    prov.RETSUSS = propiedad(p, "RETSUSS");
    prov.SERVICIOS = propiedad(p, "SERVICIOS");
    prov.RETIIBBBA = p.Propiedad(QStringLiteral("RETIIBBBA")).toDouble();
    prov.RETIIBBCF = p.Propiedad(QStringLiteral("RETIIBBCF")).toDouble();
    prov.retieneIVA = e.RetieneIVA;
    prov.factorGanancias = e.FactorGanancias;
    prov.factorIVA = e.FactorIVA;
    prov.condicionImpositiva = e.CondicionImpositiva;
    cr::RegimenGanancias &g = f.ganancias;
    g.codigo = codRetGan.trimmed();
    g.importes = e.EscalaImportes;
    g.tasas = e.EscalaTasas;
    g.minimoNoImponible = e.MinimoNoImponible;
    g.minimoRetencion = e.MinimoRetencion;
    g.letra = e.LetraRegimen;

    const bool hayJurisdiccion =
        std::any_of(e.Jurisdicciones.begin(), e.Jurisdicciones.end(),
                    [](const QString &j) { return !j.trimmed().isEmpty(); });
    // The dialog is skipped when nothing is to be calculated, or when the supplier has neither a
    // jurisdiction nor the construction flag; the pairs in the state are then used as they stand
    // and the deduction stays 0.
    if (f.Calcula() && (hayJurisdiccion || prov.RETCONSTRU == u"S") && preguntas.deducciones) {
        const Deducciones enviadas{e.Jurisdicciones, e.CodigosIB, 0};
        const std::optional<Deducciones> d = preguntas.deducciones(enviadas, prov.RETCONSTRU);
        if (!d)
            return Preparacion::Cancelada;
        f.totalDeducciones = d->deduccion;
        for (std::size_t j = 0; j < e.Jurisdicciones.size(); ++j) {
            e.Jurisdicciones[j] = d->jurisdicciones[j].trimmed();
            e.CodigosIB[j] = d->codigos[j].trimmed();
        }
        // A second pass, so that all six accepted pairs are stored before an expired one can end
        // the call. A jurisdiction blanked in the dialog is not checked. Index 0 reads FECVTOIB1,
        // index 5 FECVTOIB6.
        for (std::size_t j = 0; j < e.Jurisdicciones.size(); ++j) {
            if (e.Jurisdicciones[j].isEmpty())
                continue;
            const QDate hasta = p.Propiedad(QStringLiteral("FECVTOIB%1").arg(j + 1)).toDate();
            // The validity date itself still counts as valid: with a limit of 31 March, an order
            // issued that day passes and one issued on 1 April is refused. A missing date sets no
            // limit.
            if (hasta.isValid() && emision > hasta) {
                Dialogos::MsgBox(QStringLiteral("Hasta Fecha de la retención de Ingresos Brutos "
                                                "Nro. %1 supera la fecha de emisión del "
                                                "comprobante.")
                                     .arg(j + 1),
                                 Dialogos::Icono::Informacion, QStringLiteral("Ordenes de Pago"));
                return Preparacion::CorrigeProveedor;
            }
        }
    }
    // Read after the dialog, because the pairs may have been changed in it. The two calls that
    // follow work from the snapshot, so the supplier, the date and these regimes must be in it by
    // then.
    for (std::size_t j = 0; j < f.iibb.size(); ++j)
        f.iibb[j] = ConsultasRetenciones::LeoRegimenIIBB(e.Jurisdicciones[j], e.CodigosIB[j]);
    cr::AplicoPadrones(f);
    f.acumulados = cr::LeoAcumulados(f, fuente);
    if (f.ajustes.instalacion.toUpper() == u"ULMA" && prov.RETSUSS == u"S" && preguntas.calculaSUSS)
        f.calculaSUSS = preguntas.calculaSUSS();
    return Preparacion::Lista;
}

void Recalculo(EstadoOrdenPago &e, double cotizacion, ConsultasRetenciones &consultas)
{
    cr::Foto &f = e.Retencion;
    f.cotizacion = cotizacion;
    f.hayLetraM = e.HayLetraM;
    f.modoProceso = e.ModoProceso;
    // Only the lines and the regimes found for them are rebuilt; supplier, settings, gross-income
    // regimes and accumulations stay as Preparo left them. Without the clearing, each
    // recomputation would add the same vouchers again.
    f.renglones.clear();
    f.regimenesIVA.clear();
    f.regimenesCereales.clear();
    const ArregloLineas &c = e.Comprobantes;
    const ArregloLineas &d = e.DatosComprobantes;
    int filas = 0;
    // The first empty row ends the list, so rows must be kept without gaps. Row i of the vouchers
    // and row i of their data describe the same voucher.
    for (; filas < c.Filas() && !c.Vacia(filas); ++filas) {
        cr::RenglonPago g;
        g.codigo = d(filas, 0).trimmed();
        g.nroInterno = c(filas, 2).trimmed();
        g.moneda = c(filas, 3).trimmed();
        g.clase = d(filas, 5).trimmed();
        g.importe = RutinasGenerales::ConviertoNumero(c(filas, 4));
        g.sujeto = RutinasGenerales::ConviertoNumero(c(filas, 5));
        // The voucher data hold plain numbers, written with a point whatever the regional
        // marks; the amounts shown in the vouchers grid follow the marks.
        g.totalComprobante = RutinasGenerales::ConviertoNumeroPunto(d(filas, 6));
        g.ivaContenido = RutinasGenerales::ConviertoNumeroPunto(d(filas, 7));
        g.retconspor = RutinasGenerales::ConviertoNumeroPunto(d(filas, 8));
        g.retcons = RutinasGenerales::ConviertoNumeroPunto(d(filas, 9));
        g.retconsarq = RutinasGenerales::ConviertoNumeroPunto(d(filas, 18));
        // Completes the line from the supplier account; it has to come before the loop below,
        // which walks the line's applications.
        consultas.LeoCuenta(e.Proveedor, g);
        // Each application code is looked up in both families, 48 for VAT and 47 for cereals. A
        // code already in the map is not read again; one without a regime is not stored, so it is
        // queried each time it appears.
        for (const cr::Aplicacion &a : g.aplicaciones)
            for (auto [familia, mapa] :
                 {std::pair{48, &f.regimenesIVA}, std::pair{47, &f.regimenesCereales}})
                if (!mapa->count(a.codAplicad))
                    if (const auto r = ConsultasRetenciones::LeoRegimen(familia, a.codAplicad))
                        mapa->emplace(a.codAplicad, *r);
        // The voucher's own code is needed as well as those of its applications, but only in the
        // VAT family.
        if (!f.regimenesIVA.count(g.codigo))
            if (const auto r = ConsultasRetenciones::LeoRegimen(48, g.codigo))
                f.regimenesIVA.emplace(g.codigo, *r);
        f.renglones.push_back(std::move(g));
    }
    // On false the per-voucher columns keep their previous contents.
    if (!cr::Retenciones(f, consultas, e.Retenciones))
        return;
    for (int i = 0; i < filas; ++i) {
        const cr::ColumnasRenglon &col = e.Retenciones.columnas[std::size_t(i)];
        const QString *valores[] = {&col.eventual, &col.iva,      &col.regimenIva, &col.baseIva,
                                    &col.totalIva, &col.limpieza, &col.baseSUSS};
        // The order of the pointers fixes the column: k = 0 puts the eventual-services value in 10
        // and k = 6 the SUSS base in 16. The inputs read above lie outside that range (0, 5 to 9
        // and 18), so a recomputation never overwrites its own source.
        for (int k = 0; k < 7; ++k)
            e.DatosComprobantes(i, 10 + k) = *valores[k];
    }
}

void Totales(EstadoOrdenPago &e, double cotizacion, const std::function<bool()> &ajusto)
{
    const auto R = [](double v) { return RutinasGenerales::RedondeoImportes(v); };
    const auto R2 = [](double v) { return RutinasGenerales::RedondeoDosDecimales(v); };
    e.ImporteAPagar = e.TotalComprobantesML = e.TotalComprobantesME = 0;
    e.NetoAPagarML = e.NetoAPagarME = 0;
    // An occasional party has no vouchers: the amount is debits less the other side, with no
    // withholding taken off. A "D" line of 1000 and an "H" line of 200 give 800. The voucher
    // totals and the net fields stay at 0.
    if (e.Ocasional()) {
        for (int i = 0; i < e.Imputaciones.Filas() && !e.Imputaciones.Vacia(i); ++i) {
            const double importe = RutinasGenerales::ConviertoNumero(e.Imputaciones(i, 5));
            e.ImporteAPagar += e.Imputaciones(i, 4).trimmed() == u"D" ? importe : -importe;
        }
        e.ImporteAPagar = R(e.ImporteAPagar);
        return;
    }
    const ArregloLineas &c = e.Comprobantes;
    int filas = 0;
    for (; filas < c.Filas() && !c.Vacia(filas); ++filas) {
        const double importe = RutinasGenerales::ConviertoNumero(c(filas, 4));
        // Rows marked "E" are in foreign currency and are multiplied by the rate; the others are
        // already local and are divided by it for the foreign total. At a rate of 1000, an "E" row
        // of 50 adds 50000 local and 50 foreign, and a local row of 20000 adds 20000 and 20. A
        // zero rate skips the division.
        if (c(filas, 3).trimmed() == u"E") {
            e.ImporteAPagar += R(importe * cotizacion);
            e.TotalComprobantesML += R(importe * cotizacion);
            e.TotalComprobantesME += importe;
        } else {
            e.ImporteAPagar += importe;
            e.TotalComprobantesML += importe;
            if (cotizacion != 0)
                e.TotalComprobantesME += R2(importe / cotizacion);
        }
        // Rounding after each row keeps binary residue from building up over many vouchers.
        e.ImporteAPagar = R(e.ImporteAPagar);
        e.TotalComprobantesML = R(e.TotalComprobantesML);
        e.TotalComprobantesME = R2(e.TotalComprobantesME);
    }
    cr::Resultado &r = e.Retenciones;
    // The construction withholding is left out here, because it is compared below with what
    // remains after all the others.
    for (const double v : {r.RetencionGanancias, r.RetencionIVA + r.RetencionCereales,
                           r.RetencionEventual, r.RetencionLimpieza})
        e.ImporteAPagar -= v;
    for (const double v : r.RetencionIIBB)
        e.ImporteAPagar -= v;
    e.ImporteAPagar = R(e.ImporteAPagar - r.RetencionSeguridad - r.RetencionSUSS);
    std::array<double, 2> &cons = r.RetencionConstruccion;
    const double construccion = R(cons[0] + cons[1]);
    // The question comes last in the condition, so the user is asked only when the withholding
    // really exceeds the remainder; an equal amount does not ask.
    if (filas > 0 && construccion != 0 && construccion > e.ImporteAPagar &&
        e.Retencion.ajustes.aplicar2682 && ajusto && ajusto()) {
        const double pago = std::abs(e.ImporteAPagar);
        if (cons[1] > 0)
            cons[1] = cons[1] > pago ? R(cons[1] - pago) : 0;
        // The two parts now add up to the remaining amount, so the net becomes 0: with 1000 left
        // and parts of 900 and 300, they end as 1000 and 0. The change is made in e.Retenciones
        // itself, so later readers get the adjusted figures, and a repeated call with the same
        // data finds no excess and does not ask again.
        cons[0] = R(e.ImporteAPagar - cons[1]);
    }
    e.ImporteAPagar = R(e.ImporteAPagar - cons[0] - cons[1]);
    e.NetoAPagarML = e.ImporteAPagar;
    // With a zero rate the foreign net keeps the 0 set at the start.
    if (cotizacion != 0)
        e.NetoAPagarME = R2(e.NetoAPagarML / cotizacion);
}

std::array<QString, 14> Titulos(const QString &pais, bool rg2682, const QString &condicion,
                                const std::array<cr::RegimenIIBB, 6> &iibb)
{
    std::array<QString, 14> t = {QStringLiteral("Importe de la O. P."),
                                 QStringLiteral("Ganancias (2784)"),
                                 QStringLiteral("I.V.A. (3625)"),
                                 rg2682 ? QStringLiteral("Constructoras (2682)")
                                        : QStringLiteral("Constructoras (4052)"),
                                 QStringLiteral("Servicios Eventuales (3983)"),
                                 QStringLiteral("Servicio Limpieza (1556)"),
                                 {},
                                 {},
                                 {},
                                 {},
                                 {},
                                 {},
                                 QStringLiteral("Servicio Seguridad (1769)"),
                                 QStringLiteral("Gral.Contribuciones (1784)")};
    const QString sinUso = QStringLiteral("Sin Uso");
    if (pais.isEmpty() && condicion == u"06") {
        t[1] = QStringLiteral("Ganancias (2616/09)");
        t[2] = QStringLiteral("I.V.A. (2616/09)");
    }
    // An empty country keeps the captions with resolution numbers. For any other value slots 2 to
    // 13 are first marked unused and the known codes then rename what they use; an unlisted code
    // keeps the default caption in slot 1. The value is compared as received, so it must come
    // trimmed.
    if (!pais.isEmpty()) {
        for (std::size_t i = 2; i < t.size(); ++i)
            t[i] = sinUso;
        if (pais == u"P") {
            t[1] = QStringLiteral("Ganancias");
            t[2] = QStringLiteral("I.V.A.");
        } else if (pais == u"R") {
            t[1] = QStringLiteral("4ta.Categoria");
        } else if (pais == u"B") {
            t[1] = QStringLiteral("IBE");
        } else if (pais == u"C") {
            t[1] = QStringLiteral("Rentas");
        }
    }
    // Runs for every country and after the reset above, so a named regime replaces the unused
    // mark. Slots 6 to 11 belong to the six regimes: the third one, j = 2, goes to slot 8.
    for (std::size_t j = 0; j < iibb.size(); ++j)
        t[6 + j] = iibb[j].nombre.isEmpty() ? sinUso : iibb[j].nombre;
    return t;
}

} // namespace RetencionesOrdenPago
