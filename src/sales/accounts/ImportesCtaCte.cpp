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

} // namespace

ImportesCtaCte::ImportesCtaCte()
    : tasasML(RutinasDorsel::TablaTasasVacia()), tasasME(RutinasDorsel::TablaTasasVacia()),
      percepciones(0, RutinasDorsel::kColumnasPercepciones),
      retenciones(DatosGenerales.PAIS.trimmed().isEmpty() ? 31 : 11, 8)
{
}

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
    desgloseTotal = false;
}

qint16 ImportesCtaCte::decimales(Moneda moneda) const
{
    return moneda == Moneda::Local ? DatosGenerales.DecimalImporte : qint16(2);
}

double ImportesCtaCte::redondeo(Moneda moneda, double valor) const
{
    return moneda == Moneda::Local ? RutinasGenerales::RedondeoImportes(valor)
                                   : RutinasGenerales::RedondeoDosDecimales(valor);
}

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
    const RutinasDorsel::ImportesTasa t =
        RutinasDorsel::TotalizoTasas(tasas(moneda), decimales(moneda));
    auto &c = campos(moneda);
    c[kGravado] = t.gravado;
    c[kNoGravado] = t.noGravado;
    c[kIva] = t.iva;
    c[kNoInscripto] = t.noInscripto;
}

void ImportesCtaCte::calculoInternos(Moneda moneda)
{
    if (!modificado[kGravado] && !modificado[kNoGravado])
        return;
    auto &c = campos(moneda);
    const double base = pais("B") ? c[kGravado] + c[kIva] : c[kGravado];
    c[kInternos] = redondeo(moneda, base * datos.tasa3);
}

void ImportesCtaCte::calculoPercepciones(Moneda moneda)
{
    if (InstalacionEs({"SOGA", "PIFI", "BUFT"}))
        return;
    if (!modificado[kGravado] && !modificado[kNoGravado] && !modificado[kIva])
        return;
    auto &c = campos(moneda);
    const bool local = moneda == Moneda::Local;
    // What a foreign amount is worth in local currency, for the local minimums; a rate of 0
    // makes every foreign amount worth nothing.
    const auto enLocal = [&](double v) {
        return local ? v : RutinasGenerales::RedondeoImportes(v * cotizacion);
    };

    if (datos.letra4 == QLatin1String("C")) {
        c[kPercepcionIva] = 0;
    } else {
        const bool segundo = datos.condicionIvaAfip == QLatin1String("07");
        const double base = segundo ? c[kGravado] + c[kIva] : c[kGravado];
        const double minimo = segundo ? DatosGenerales.MinimoIVARG212 : DatosGenerales.MinimoPerc;
        c[kPercepcionIva] = redondeo(moneda, base * datos.tasa4);
        // A voucher applied to one that bore the perception keeps it under the minimum.
        if (minimo >= enLocal(c[kPercepcionIva]) && datos.percepcionIvaAplicado == 0)
            c[kPercepcionIva] = 0;
    }

    if (datos.calculoPercepciones.trimmed() == QLatin1String("N"))
        return;
    const double base = c[kGravado] + c[kNoGravado];
    const int columna = local ? RutinasDorsel::kPercImporte : RutinasDorsel::kPercImporteME;
    double suma = 0;
    for (int f = 0; f < percepciones.Filas(); ++f) {
        if (percepciones.Vacia(f))
            continue;
        const double minimo = RutinasGenerales::RedondeoImportes(celdaImporte(percepciones, f, 3));
        const double coeficiente = celdaImporte(percepciones, f, RutinasDorsel::kPercCoeficiente);
        const double parte = RutinasGenerales::RedondeoImportes(enLocal(base) * coeficiente / 100);
        if (minimo >= parte) {
            percepciones(f, columna) = QStringLiteral("0");
            continue;
        }
        const double alicuota = celdaImporte(percepciones, f, RutinasDorsel::kPercAlicuota);
        const double importe = redondeo(moneda, base * alicuota / 100 * coeficiente / 100);
        percepciones(f, columna) = TextoNumero(importe);
        suma += importe;
    }
    c[kPercepcionIB] = redondeo(moneda, suma);
}

void ImportesCtaCte::calculoTotal(Moneda moneda)
{
    auto &c = campos(moneda);
    double total = 0;
    const auto sumo = [&](int desde, int hasta) {
        for (int i = desde; i <= hasta; ++i)
            total += c[std::size_t(i)];
    };
    if (pais("Z")) {
        total = c[kGravado] + c[kNoGravado];
    } else if (InstalacionEs({"ZOFE"})) {
        sumo(kGravado, kPercepcionIB);
        total += c[kExtra1] + c[kExtra2];
    } else if (InstalacionEs({"SOGA", "PIFI"})) {
        total = c[kGravado] + c[kNoGravado] + c[kIva] + c[kNoInscripto] - c[kInternos] -
                c[kBonificacion] - c[kDescuento] - c[kPercepcionIva] - c[kRecargo];
    } else if (InstalacionEs({"BUFT"})) {
        total = c[kGravado] - c[kNoGravado] + c[kIva] + c[kNoInscripto] - c[kBonificacion] -
                c[kDescuento] - c[kPercepcionIva] - c[kInternos];
    } else {
        sumo(kGravado, kPercepcionIB);
    }
    c[kTotal] = redondeo(moneda, total);
}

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
    c[kComision] = redondeo(moneda, comision);
}

void ImportesCtaCte::ActualizoTasa(Moneda moneda, int fila, int columna)
{
    if (columna == RutinasDorsel::kTasaGravado && !(desgloseTotal && pais("P")))
        RutinasDorsel::RecalculoIvaTasa(tasas(moneda), datos.letra2, datos.tasa2, decimales(moneda),
                                        fila);
    desgloseTotal = false;
    calculoSubtotales(moneda);
    if (columna >= RutinasDorsel::kTasaGravado && columna <= RutinasDorsel::kTasaNoInscripto) {
        const int campo = columna - RutinasDorsel::kTasaGravado;
        modificado[std::size_t(campo)] = true;
        SalgoDeCampo(moneda, campo);
    }
}

QString ImportesCtaCte::DesglosoTotal(Moneda moneda, int fila, const QString &tecleado)
{
    desgloseTotal = true;
    return RutinasDorsel::DesglosoTotalTasa(tasas(moneda), decimales(moneda), fila, tecleado);
}

void ImportesCtaCte::SalgoDeImporte(Moneda moneda)
{
    if (moneda == Moneda::Local) {
        if (monedaOrigen == QLatin1String("L") && cotizacion != 0)
            importeME = RutinasGenerales::RedondeoDosDecimales(importeML / cotizacion);
    } else if (monedaOrigen == QLatin1String("E")) {
        importeML = RutinasGenerales::RedondeoImportes(importeME * cotizacion);
    }
}

void ImportesCtaCte::ProporcionaValores(const ClsCtaclicomp *aplicado,
                                        const QString &clienteAplicado)
{
    const QString &modo = datos.modo;
    if ((pais("B") || pais("P")) && modo == QLatin1String("N") &&
        EsUno(datos.tipo, {"FC", "NC", "ND", "FO"})) {
        for (const Moneda m : {Moneda::Local, Moneda::Extranjera}) {
            const bool local = m == Moneda::Local;
            const double importe = local ? importeML : importeME;
            if (!(local ? datos.habilitadoML : datos.habilitadoME) || importe == 0)
                continue;
            const QString alicuota =
                TextoNumero(RutinasGenerales::RedondeoDosDecimales(datos.tasa1 * 100));
            tasasML(0, RutinasDorsel::kTasaAlicuota) = alicuota;
            tasasME(0, RutinasDorsel::kTasaAlicuota) = alicuota;
            ArregloLineas &t = tasas(m);
            if (pais("B")) {
                const double iva = redondeo(m, importe * datos.tasa1);
                t(0, RutinasDorsel::kTasaIva) = TextoNumero(iva);
                t(0, RutinasDorsel::kTasaGravado) = TextoNumero(importe - iva);
            } else {
                t(0, RutinasDorsel::kTasaGravado) =
                    TextoNumero(redondeo(m, importe / (1 + datos.tasa1)));
            }
            ActualizoTasa(m, 0, RutinasDorsel::kTasaGravado);
        }
    }

    if (modo == QLatin1String("A") && aplicado != nullptr) {
        const ClsCtaclicomp &a = *aplicado;
        const double factorML = a.TOTALML() == 0 ? 0 : importeML / a.TOTALML();
        const double factorME = a.TOTALME() == 0 ? 0 : importeME / a.TOTALME();
        if (datos.habilitadoML || datos.habilitadoME) {
            RutinasDorsel::CargoTasasConFactor(QStringLiteral("C"), clienteAplicado, a.NROINTERNO(),
                                               a.CODIGO(), tasasML, tasasME, factorML, factorME);
            double totalML = 0, totalME = 0;
            ArregloLineas propias = percepciones;
            RutinasDorsel::CargoPercepcionesConFactor(QStringLiteral("C"), clienteAplicado,
                                                      a.NROINTERNO(), a.CODIGO(), percepciones,
                                                      factorML, factorME, totalML, totalME);
            bool alguna = false;
            for (int f = 0; f < percepciones.Filas(); ++f)
                alguna = alguna || !percepciones.Vacia(f);
            if (!alguna)
                percepciones = propias; // none stored: the customer's defaults
            ml[kPercepcionIB] = RutinasGenerales::RedondeoImportes(totalML);
            me[kPercepcionIB] = RutinasGenerales::RedondeoDosDecimales(totalME);
        }
        struct Origen
        {
            Moneda moneda;
            double factor;
            bool habilitado;
            double importe;
            double internos, percIva, extra1, extra2, ib, tib, recargo, descuento, bonif, comision;
        };
        const Origen origenes[] = {
            {Moneda::Local, factorML, datos.habilitadoML, importeML, a.IMPINTML(), a.PERCIVAML(),
             a.FILLERX1L(), a.FILLERX2L(), a.INGBRUTOSML(), a.TINGBRUTOSML(), a.RECFINML(),
             a.DESCARTML(), a.BONIFICML(), a.COMISIONML()},
            {Moneda::Extranjera, factorME, datos.habilitadoME, importeME, a.IMPINTME(),
             a.PERCIVAME(), a.FILLERX1E(), a.FILLERX2E(), a.INGBRUTOSME(), a.TINGBRUTOSME(),
             a.RECFINME(), a.DESCARTME(), a.BONIFICME(), a.COMISIONME()}};
        for (const Origen &o : origenes) {
            auto &c = campos(o.moneda);
            const auto parte = [&](double v) { return redondeo(o.moneda, o.factor * v); };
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
            c[kComision] = parte(o.comision);
        }
        if (ml[kTotal] != 0 || me[kTotal] != 0)
            comprobanteLeido = true;
    } else if (modo == QLatin1String("N")) {
        ml[kTotal] = importeML;
        me[kTotal] = importeME;
        CalculoComision(Moneda::Local);
        CalculoComision(Moneda::Extranjera);
    }
}

void ImportesCtaCte::RecalculoME()
{
    comprobanteLeido = true;
    if (cotizacion == 0)
        return;
    const auto r2 = [&](double v) { return RutinasGenerales::RedondeoDosDecimales(v); };
    if (soloComision(datos.tipo)) {
        me[kComision] = r2(ml[kComision] / cotizacion);
        me[kTotal] = importeME;
        return;
    }
    for (int f = 0; f < tasasML.Filas() && f < tasasME.Filas(); ++f) {
        for (int c = RutinasDorsel::kTasaGravado; c < RutinasDorsel::kColumnasTasas; ++c) {
            const QString &local = tasasML(f, c);
            tasasME(f, c) = local.trimmed().isEmpty()
                                ? QString()
                                : TextoNumero(r2(celdaImporte(tasasML, f, c) / cotizacion));
        }
        const double alicuota = celdaImporte(tasasME, f, RutinasDorsel::kTasaAlicuota);
        if (pais("P") && alicuota != 0) {
            // Net and VAT from the converted gross, so that they add up to it exactly.
            const double bruto = r2((celdaImporte(tasasML, f, RutinasDorsel::kTasaGravado) +
                                     celdaImporte(tasasML, f, RutinasDorsel::kTasaIva)) /
                                    cotizacion);
            const double neto = r2(bruto / (1 + alicuota / 100));
            tasasME(f, RutinasDorsel::kTasaGravado) = TextoNumero(neto);
            tasasME(f, RutinasDorsel::kTasaIva) = TextoNumero(r2(neto * alicuota / 100));
        }
    }
    for (int i = 0; i < kCamposImporte; ++i)
        me[std::size_t(i)] = r2(ml[std::size_t(i)] / cotizacion);
    calculoSubtotales(Moneda::Extranjera);
    double suma = 0;
    for (int f = 0; f < percepciones.Filas(); ++f) {
        if (percepciones.Vacia(f))
            continue;
        const double v =
            r2(celdaImporte(percepciones, f, RutinasDorsel::kPercImporte) / cotizacion);
        percepciones(f, RutinasDorsel::kPercImporteME) = TextoNumero(v);
        suma += v;
    }
    me[kPercepcionIB] = r2(suma);
    calculoTotal(Moneda::Extranjera);
}

void ImportesCtaCte::RecalculoML()
{
    comprobanteLeido = true;
    const auto rl = [](double v) { return RutinasGenerales::RedondeoImportes(v); };
    if (soloComision(datos.tipo)) {
        ml[kComision] = rl(me[kComision] * cotizacion);
        ml[kTotal] = importeML;
        return;
    }
    for (int f = 0; f < tasasML.Filas() && f < tasasME.Filas(); ++f) {
        for (int c = RutinasDorsel::kTasaGravado; c < RutinasDorsel::kColumnasTasas; ++c) {
            const QString &extranjero = tasasME(f, c);
            tasasML(f, c) = extranjero.trimmed().isEmpty()
                                ? QString()
                                : TextoNumero(rl(celdaImporte(tasasME, f, c) * cotizacion));
        }
        const double alicuota = celdaImporte(tasasML, f, RutinasDorsel::kTasaAlicuota);
        if (pais("P") && alicuota != 0) {
            const double bruto = rl((celdaImporte(tasasME, f, RutinasDorsel::kTasaGravado) +
                                     celdaImporte(tasasME, f, RutinasDorsel::kTasaIva)) *
                                    cotizacion);
            const double neto = rl(bruto / (1 + alicuota / 100));
            tasasML(f, RutinasDorsel::kTasaGravado) = TextoNumero(neto);
            tasasML(f, RutinasDorsel::kTasaIva) = TextoNumero(rl(neto * alicuota / 100));
        }
    }
    for (int i = 0; i < kCamposImporte; ++i)
        ml[std::size_t(i)] = rl(me[std::size_t(i)] * cotizacion);
    calculoSubtotales(Moneda::Local);
    double suma = 0;
    for (int f = 0; f < percepciones.Filas(); ++f) {
        if (percepciones.Vacia(f))
            continue;
        const double v =
            rl(celdaImporte(percepciones, f, RutinasDorsel::kPercImporteME) * cotizacion);
        percepciones(f, RutinasDorsel::kPercImporte) = TextoNumero(v);
        suma += v;
    }
    ml[kPercepcionIB] = rl(suma);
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
    retenciones(fila, kRetTipo) = r.tipo;
    retenciones(fila, kRetJurisdiccion) = r.jurisdiccion;
    return true;
}

} // namespace CtaCteClientes
