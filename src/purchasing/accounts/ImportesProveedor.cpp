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

bool esPais(const char *pais)
{
    return DatosGenerales.PAIS == QLatin1String(pais);
}

double numeroCeldaProveedor(const ArregloLineas &tabla, int fila, int columna)
{
    return ApoyoRutinas::Numero(tabla, fila, columna);
}

// The share of the base attributed to a jurisdiction, in percent: a line that gives none
// takes the whole base.
double coeficientePercepcion(const ArregloLineas &tabla, int fila)
{
    const double c = numeroCeldaProveedor(tabla, fila, kPercCoeficiente);
    return c == 0 ? 100 : c;
}

} // namespace

ImportesProveedor::ImportesProveedor()
    : tasasML(TablaTasasVacia()), tasasME(TablaTasasVacia()), percepciones(0, kColumnasPercepciones)
{
}

qint16 ImportesProveedor::decimales(Moneda moneda)
{
    return moneda == Moneda::Local ? DatosGenerales.DecimalImporte : qint16(2);
}

double ImportesProveedor::redondeo(Moneda moneda, double valor)
{
    return moneda == Moneda::Local ? RedondeoImportes(valor) : RedondeoDosDecimales(valor);
}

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
    if (importe >= 0 && importe < kImportes)
        modificados(moneda)[std::size_t(importe)] = true;
}

void ImportesProveedor::SalgoDeImporte(Moneda moneda, int importe)
{
    Calculo(moneda);
    if (importe == kGravado || importe == kNoGravado)
        CalculoP(moneda);
    if (importe != kTotal)
        CalculoT(moneda);
    modificadoML.fill(false);
    modificadoME.fill(false);
}

void ImportesProveedor::CalculoS(Moneda moneda)
{
    const ImportesTasa t = TotalizoTasas(tasas(moneda), decimales(moneda));
    auto &v = importes(moneda);
    v[kGravado] = t.gravado;
    v[kNoGravado] = t.noGravado;
    v[kIva] = t.iva;
    v[kNoInscripto] = t.noInscripto;
}

void ImportesProveedor::Calculo(Moneda moneda)
{
    const auto &m = modificados(moneda);
    if (!m[kGravado] && !m[kNoGravado])
        return;
    auto &v = importes(moneda);
    // Bolivia's internal taxes are charged on the base with its tax.
    const double base = esPais("B") ? v[kGravado] + v[kIva] : v[kGravado];
    v[kInternos] = redondeo(moneda, base * datos.tasas[2]);
    v[kGravadoGanancias] = redondeo(moneda, v[kGravado] + v[kNoGravado]);
}

void ImportesProveedor::CalculoP(Moneda moneda)
{
    const auto &m = modificados(moneda);
    if (!m[kGravado] && !m[kNoGravado])
        return;
    auto &v = importes(moneda);
    const bool local = moneda == Moneda::Local;
    if (datos.letras.mid(3, 1) == QLatin1String("C")) {
        v[kPercepcionIva] = 0;
    } else {
        v[kPercepcionIva] = redondeo(moneda, v[kGravado] * datos.tasas[3]);
        // The minimum is a local amount and must be exceeded; a voucher applied to one that
        // bore the perception bears it whatever its size.
        const double enLocal =
            local ? v[kPercepcionIva] : RedondeoImportes(v[kPercepcionIva] * cotizacion);
        if (datos.percepcionIvaAplicada == 0 && enLocal <= DatosGenerales.MinimoPerc)
            v[kPercepcionIva] = 0;
    }
    if (datos.calculoPercepciones == QLatin1String("N"))
        return;
    const int columna = local ? kPercImporte : kPercImporteME;
    const double base = v[kGravado] + v[kNoGravado];
    const double baseLocal = local ? base : base * cotizacion;
    double suma = 0;
    for (int f = 0; f < percepciones.Filas(); ++f) {
        if (percepciones.Vacia(f))
            continue;
        const double coeficiente = coeficientePercepcion(percepciones, f);
        const double minimo = RedondeoImportes(numeroCeldaProveedor(percepciones, f, kPercMinimo));
        if (minimo >= RedondeoImportes(baseLocal * coeficiente / 100)) {
            percepciones(f, columna) = TextoNumero(0);
            continue;
        }
        const double alicuota = numeroCeldaProveedor(percepciones, f, kPercAlicuota);
        const double importe = redondeo(moneda, base * alicuota / 100 * coeficiente / 100);
        percepciones(f, columna) = TextoNumero(importe);
        suma += importe;
    }
    v[kPercepcionIB] = redondeo(moneda, suma);
}

void ImportesProveedor::CalculoT(Moneda moneda)
{
    auto &v = importes(moneda);
    double suma = 0;
    // Brazil's total is its base and its exempt amount; its taxes are not charged apart.
    const int hasta = esPais("Z") ? kNoGravado : kPercepcionOtras;
    for (int p = kGravado; p <= hasta; ++p)
        suma += v[std::size_t(p)];
    if (DatosGenerales.NMOD == QLatin1String("SOVU"))
        suma += v[kDescuento] + v[kExtra1] + v[kExtra2];
    v[kTotal] = redondeo(moneda, suma);
}

QString ImportesProveedor::DesglosoTotal(Moneda moneda, int fila, const QString &tecleado)
{
    desglosePendiente = true;
    return DesglosoTotalTasa(tasas(moneda), decimales(moneda), fila, tecleado);
}

void ImportesProveedor::ActualizoTasa(Moneda moneda, int fila, int columna)
{
    // Paraguay's split leaves the tax as it was; any other base typed recomputes it.
    if (columna == kTasaGravado && !(desglosePendiente && esPais("P")))
        RecalculoIvaTasa(tasas(moneda), datos.letras.mid(1, 1), datos.tasas[1], decimales(moneda),
                         fila);
    desglosePendiente = false;
    CalculoS(moneda);
    if (columna >= kTasaGravado && columna <= kTasaNoInscripto) {
        const int importe = columna - kTasaGravado;
        Modifico(moneda, importe);
        SalgoDeImporte(moneda, importe);
    }
}

bool ImportesProveedor::SalgoDeTotalComprobante(Moneda moneda, const ClsCtaprocomp &aplicado)
{
    if (moneda == Moneda::Local) {
        if (monedaOrigen == QLatin1String("L") && cotizacion != 0)
            importeME = RedondeoDosDecimales(importeML / cotizacion);
    } else if (monedaOrigen == QLatin1String("E")) {
        importeML = RedondeoImportes(importeME * cotizacion);
    }
    return ProporcionaValores(aplicado);
}

void ImportesProveedor::primeraLineaDesdeTotal(Moneda moneda)
{
    ArregloLineas &t = tasas(moneda);
    if (t.Filas() == 0)
        return;
    const double tasa1 = datos.tasas[0];
    const QString alicuota = TextoNumero(RutinasGenerales::RedondeoDecimales(tasa1 * 100, 2));
    tasasML(0, kTasaAlicuota) = alicuota;
    tasasME(0, kTasaAlicuota) = alicuota;
    const double bruto = total(moneda);
    double base = 0;
    if (esPais("B")) {
        // Bolivia's rate applies to the tax-included amount.
        const double iva = redondeo(moneda, bruto * tasa1);
        t(0, kTasaIva) = TextoNumero(iva);
        base = bruto - iva;
    } else {
        base = bruto / (1 + tasa1);
    }
    t(0, kTasaGravado) = TextoNumero(redondeo(moneda, base));
    ActualizoTasa(moneda, 0, kTasaGravado);
}

void ImportesProveedor::copioAplicado(Moneda moneda, const ClsCtaprocomp &a, double factor)
{
    auto &v = importes(moneda);
    const bool local = moneda == Moneda::Local;
    auto escalo = [&](double valor) { return redondeo(moneda, valor * factor); };
    CalculoS(moneda);
    v[kInternos] = escalo(local ? a.IMPINTML() : a.IMPINTME());
    v[kPercepcionIva] = escalo(local ? a.PERCIVAML() : a.PERCIVAME());
    v[kPercepcionAduana] = escalo(local ? a.PERCADUML() : a.PERCADUME());
    v[kPercepcionVales] = escalo(local ? a.PERCVAML() : a.PERCVAME());
    v[kPercepcionOtras] = escalo(local ? a.PERCOTRML() : a.PERCOTRME());
    v[kGravadoGanancias] = escalo(local ? a.GRAVGANML() : a.GRAVGANME());
    if (local) {
        basesRetencion = {escalo(a.RETSERV()), escalo(a.RETCONS()), escalo(a.RETLIMP()),
                          escalo(a.RETCONSARQ())};
        porcentajesRetencion = {double(a.RETSERVPOR()), double(a.RETCONSPOR()),
                                double(a.RETLIMPPOR())};
    }
    CalculoT(moneda);
}

void ImportesProveedor::CargoComprobante(const ClsCtaprocomp &k, const QString &calculoPercepciones)
{
    Limpio();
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
    monedaOrigen = k.MONEDAORIG() == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("L");
    basesRetencion = {k.RETSERV(), k.RETCONS(), k.RETLIMP(), k.RETCONSARQ()};
    porcentajesRetencion = {double(k.RETSERVPOR()), double(k.RETCONSPOR()), double(k.RETLIMPPOR())};
    RutinasDorsel::LeoTasasComprobante(QStringLiteral("P"), k.Proveedor(), k.NROINTERNO(),
                                       k.CODIGO(), tasasML, tasasME);
    RutinasDorsel::ArmoPercepcionesTercero(QStringLiteral("P"), k.Proveedor(), calculoPercepciones,
                                           percepciones);
    RutinasDorsel::LeoPercepcionesComprobante(QStringLiteral("P"), k.Proveedor(), k.NROINTERNO(),
                                              k.CODIGO(), percepciones, QStringLiteral("S"));
    otraMonedaRecalculada = true;
}

bool ImportesProveedor::ProporcionaValores(const ClsCtaprocomp &aplicado)
{
    const QString &accion = datos.accion;
    if (accion == QLatin1String("N") &&
        (datos.tipo == QLatin1String("FP") || datos.tipo == QLatin1String("CP") ||
         datos.tipo == QLatin1String("DP")) &&
        (esPais("P") || esPais("B"))) {
        for (Moneda moneda : {Moneda::Local, Moneda::Extranjera})
            if (habilitado(moneda) && total(moneda) != 0)
                primeraLineaDesdeTotal(moneda);
    }
    if (accion == QLatin1String("N")) {
        ml[kTotal] = importeML;
        me[kTotal] = importeME;
        return false;
    }
    if (accion != QLatin1String("A"))
        return false;

    const double factorML = aplicado.TOTALML() != 0 ? importeML / aplicado.TOTALML() : 0;
    const double factorME = aplicado.TOTALME() != 0 ? importeME / aplicado.TOTALME() : 0;
    if (datos.habilitadoML || datos.habilitadoME) {
        CargoTasasConFactor(QStringLiteral("P"), aplicado.Proveedor(), aplicado.NROINTERNO(),
                            aplicado.CODIGO(), tasasML, tasasME, factorML, factorME);
        double totalML = 0, totalME = 0;
        CargoPercepcionesConFactor(QStringLiteral("P"), aplicado.Proveedor(), aplicado.NROINTERNO(),
                                   aplicado.CODIGO(), percepciones, factorML, factorME, totalML,
                                   totalME);
        ml[kPercepcionIB] = totalML;
        me[kPercepcionIB] = totalME;
    }
    if (datos.habilitadoML)
        copioAplicado(Moneda::Local, aplicado, factorML);
    else
        ml[kTotal] = importeML;
    if (datos.habilitadoME)
        copioAplicado(Moneda::Extranjera, aplicado, factorME);
    else
        me[kTotal] = importeME;
    if (ml[kTotal] == 0 && me[kTotal] == 0)
        return false;
    otraMonedaRecalculada = true;
    return true;
}

void ImportesProveedor::recalculo(Moneda destino)
{
    const bool aExtranjera = destino == Moneda::Extranjera;
    const Moneda origen = aExtranjera ? Moneda::Local : Moneda::Extranjera;
    const ArregloLineas &desde = tasas(origen);
    ArregloLineas &hacia = tasas(destino);
    // No division by a zero rate: the foreign side is left as it is.
    auto convierto = [&](double valor) {
        return aExtranjera ? RedondeoDosDecimales(valor / cotizacion)
                           : RedondeoImportes(valor * cotizacion);
    };
    hacia.AmplioFilas(desde.Filas());
    for (int f = 0; f < desde.Filas(); ++f)
        for (int c = kTasaGravado; c <= kTasaNoInscripto; ++c)
            hacia(f, c) = desde(f, c).trimmed().isEmpty()
                              ? QString()
                              : TextoNumero(convierto(numeroCeldaProveedor(desde, f, c)));
    if (esPais("P")) {
        // Paraguay splits the converted gross amount again, so that base and tax keep their
        // rate in the other currency.
        for (int f = 0; f < desde.Filas(); ++f) {
            const double alicuota = numeroCeldaProveedor(hacia, f, kTasaAlicuota);
            if (alicuota == 0 || (desde(f, kTasaGravado).trimmed().isEmpty() &&
                                  desde(f, kTasaIva).trimmed().isEmpty()))
                continue;
            const double bruto = convierto(numeroCeldaProveedor(desde, f, kTasaGravado) +
                                           numeroCeldaProveedor(desde, f, kTasaIva));
            const double base = redondeo(destino, bruto / (1 + alicuota / 100));
            hacia(f, kTasaGravado) = TextoNumero(base);
            hacia(f, kTasaIva) = TextoNumero(redondeo(destino, base * alicuota / 100));
        }
    }
    const auto &vo = importes(origen);
    auto &vd = importes(destino);
    for (std::size_t p = 0; p < std::size_t(kImportes); ++p)
        vd[p] = convierto(vo[p]);
    CalculoS(destino);
    const int columnaDesde = aExtranjera ? kPercImporte : kPercImporteME;
    const int columnaHacia = aExtranjera ? kPercImporteME : kPercImporte;
    double suma = 0;
    for (int f = 0; f < percepciones.Filas(); ++f) {
        if (percepciones.Vacia(f))
            continue;
        const double importe = convierto(numeroCeldaProveedor(percepciones, f, columnaDesde));
        percepciones(f, columnaHacia) = TextoNumero(importe);
        suma += importe;
    }
    vd[kPercepcionIB] = redondeo(destino, suma);
    CalculoT(destino);
}

void ImportesProveedor::RecalculoME()
{
    otraMonedaRecalculada = true;
    if (cotizacion == 0)
        return;
    recalculo(Moneda::Extranjera);
}

void ImportesProveedor::RecalculoML()
{
    otraMonedaRecalculada = true;
    recalculo(Moneda::Local);
}

void ImportesProveedor::RecalculoOtraMoneda()
{
    if (otraMonedaRecalculada)
        return;
    if (monedaOrigen == QLatin1String("L"))
        RecalculoME();
    else
        RecalculoML();
}

CambioFicha ImportesProveedor::CambioDeFicha(int nueva, bool monedaHabilitada, const QDate &emision,
                                             const QDate &vencimiento)
{
    CambioFicha r;
    if (nueva == kFichaDatos)
        return r;
    r.cierroMonedaOrigen = monedaHabilitada;
    const bool conImportes = ml[kTotal] != 0 || ml[kDescuento] != 0 || ml[kBonificacion] != 0 ||
                             me[kTotal] != 0 || me[kDescuento] != 0 || me[kBonificacion] != 0;
    if (!otraMonedaRecalculada && conImportes) {
        if (monedaOrigen == QLatin1String("L") && nueva != kFichaLocal)
            RecalculoME();
        else if (monedaOrigen == QLatin1String("E") && nueva != kFichaExtranjera)
            RecalculoML();
    }
    r.aceptado = RutinasGenerales::ControloVencimiento(emision, vencimiento);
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
    if (base == 2 && porcentajesRetencion[2] == 0 && b[2] != 0)
        porcentajesRetencion[2] = 6;
    if (base == 3)
        b[3] = RedondeoImportes(ml[kGravado] + ml[kNoGravado] - b[1]);
}

void ImportesProveedor::PorcentajeLimpiezaPorDefecto()
{
    if (porcentajesRetencion[2] != 0 || basesRetencion[2] != 0)
        return;
    basesRetencion[2] = RedondeoImportes(ml[kGravado] + ml[kNoGravado]);
    porcentajesRetencion[2] = 6;
}

} // namespace CtaCteProveedores
