/*
 * Turns the session, the header data and a copy row into lists of texts and amounts, where the
 * index is the field number the print format looks up. The header, item and foot functions each
 * build a fresh list from the same session, sharing the choice of printing currency and the factor
 * that decides whether taxes are inside the prices. AutorizacionImpresaCtaCte has to run before
 * the header and foot texts, which read the authorisation it leaves in the copy. Within a list the
 * order of the steps matters, because country and installation blocks overwrite places filled
 * earlier.
 */
#include "CamposImpresionCtaCte.h"

#include "DatosGenerales.h"
#include "EncriptaBarras.h"
#include "PieImpresion.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselCredito.h"
#include "RutinasDorselIdentificadores.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "SesionFacturacion.h"
#include "TablasFilas.h"

namespace CtaCteClientes {

namespace {

// The amounts in the printing currency (P) and in the other one (C), with its rate lines.
struct MonedasImpresion
{
    // References into the session's amounts, not copies, so the session must outlive this struct.
    const std::array<double, kCamposImporte> &p, &c;
    const ArregloLineas &tasasP, &tasasC;
};

MonedasImpresion monedas(const SesionCtaCteClientes &s, const Cabecera &c)
{
    const ImportesCtaCte &m = s.importes;
    // Anything other than "E" prints in local currency, an empty value included.
    if (c.monedaImpresion == QLatin1String("E"))
        return {m.me, m.ml, m.tasasME, m.tasasML};
    return {m.ml, m.me, m.tasasML, m.tasasME};
}

QString dia(const QDate &d, const char *formato)
{
    // A missing date leaves its place blank.
    return d.isValid() ? d.toString(QString::fromLatin1(formato)) : QString();
}

QString nombreMoneda(const QString &moneda)
{
    return (moneda == QLatin1String("E") ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal)
        .trimmed();
}

QString deCliente(const SesionCtaCteClientes &s, const char *columna)
{
    return s.clientes.Propiedad(QString::fromLatin1(columna)).toString().trimmed();
}

bool exportacionCtaCte(const Cabecera &c)
{
    return c.letra == QLatin1String("E") || c.letra == QLatin1String("Z");
}

// The export fields header and foot share, from the first of seven places.
void camposExportacionCtaCte(const SesionCtaCteClientes &s, const Cabecera &c, QStringList &t,
                             int primero)
{
    // Table rows give their first 30 characters. The header starts at 70 and the foot at 50, so
    // the seventh place is 76 or 56, the last index of each list; a later start would run past the
    // end.
    const auto fila = [](const QString &clave) {
        return RutinasPemrin::LeoFuncionTablas(clave).left(30).trimmed();
    };
    t[primero] = deCliente(s, "IDTRIBUTARIA1");
    t[primero + 1] = deCliente(s, "IDTRIBUTARIA2");
    t[primero + 2] = fila(QStringLiteral("SI281") + s.ocasional.pais);
    t[primero + 3] = c.incoterms;
    t[primero + 4] = c.despacho;
    t[primero + 5] = fila(QStringLiteral("SI331") + deCliente(s, "MONEDAEXPORTACION"));
    // The type chosen is kept by its code; its list text prints from the third character on.
    for (const QString &tipo : RutinasDorsel::TiposExportacion())
        if (tipo.section(QLatin1Char(';'), 0, 0) == c.tipoExportacion.trimmed())
            t[primero + 6] = tipo.mid(2).trimmed();
}

QString codigoBarrasCtaCte(const SesionCtaCteClientes &s)
{
    return EncriptaBarras::ArmoTextoBarras(s.ControlComprobante, EncriptaBarras::FuenteBarrasActual,
                                           DatosGenerales.PAIS, DatosGenerales.NMOD);
}

// The authorisation a copy prints: the one the service granted an electronic voucher, or the
// printing authorisation of its range.
std::pair<QString, QString> autorizacionCtaCte(const SesionCtaCteClientes &s,
                                               const CopiaImpresionCtaCte &copia)
{
    // The session holds a date that is formatted here, while the copy already carries its expiry
    // as text.
    if (s.SucursalElectronica)
        return {s.CaiLeido, dia(s.VencimientoCaiLeido, "dd/MM/yyyy")};
    return {copia.cai, copia.vencimientoCai};
}

// The perception lines of the foot, in both currencies, with their names.
void percepcionesCtaCte(const SesionCtaCteClientes &s, const Cabecera &c, QList<double> &n,
                        QStringList &t)
{
    // Amounts and names are written in one call. A caller that wants only one of them passes a
    // scratch list for the other and drops it.
    RutinasDorsel::CargoPercepcionesImpresion(QStringLiteral("L"), c.monedaImpresion,
                                              s.importes.percepciones, 0, 1, n, t,
                                              QStringLiteral("S"));
}

// Installation JOFT's instalments of the sale condition: share and due date of each of 20.
struct CuotasCtaCte
{
    // Used from index 1, with only 1 to 20 printed. They start at zero, so an instalment that is
    // not loaded has share 0 and prints nothing. A share is a fraction of the amount: 0.25 is a
    // quarter.
    std::array<float, 51> dias{};
    std::array<double, 51> partes{};
};
CuotasCtaCte cuotasCtaCte(const Cabecera &c)
{
    CuotasCtaCte k;
    RutinasSarvel::LeoCuotasCondicion(c.condicion, k.dias, k.partes);
    return k;
}

} // namespace

void AutorizacionImpresaCtaCte(const SesionCtaCteClientes &s, const Cabecera &c,
                               CopiaImpresionCtaCte &copia)
{
    // Cleared first, so that a copy used again does not keep an earlier authorisation and an
    // electronic voucher leaves with both empty.
    copia.cai.clear();
    copia.vencimientoCai.clear();
    if (s.SucursalElectronica)
        return;
    RutinasDorsel::BuscoCAIComprobante(s.codigo.tipo, c.numeroS + c.numero, s.LetraComprobante,
                                       copia.cai, copia.vencimientoCai, c.emision, false,
                                       DatosGenerales.PAIS);
    // The routine has told of an expired one, which prints nothing.
    const QDate vence = QDate::fromString(copia.vencimientoCai, QStringLiteral("dd/MM/yyyy"));
    // Expiry is measured against the issue date, not today: an authorisation that ends on the day
    // of issue still prints. If either date cannot be read, the text found is kept.
    if (vence.isValid() && c.emision.isValid() && vence < c.emision) {
        copia.cai.clear();
        copia.vencimientoCai.clear();
    }
}

double FactorDiscriminaIva(const SesionCtaCteClientes &s)
{
    // Country P decides by the voucher code, the others by the tax letter. Callers multiply the
    // taxes by 1 minus this factor to add them into net prices.
    if (DatosGenerales.PAIS == QLatin1String("P"))
        return s.codigo.noDiscriminaIva == QLatin1String("B") ? 0 : 1;
    return s.LetrasImpuesto()[2][1].startsWith(QLatin1Char('B')) ? 0 : 1;
}

void CargoTextosClienteCtaCte(QStringList &t, const SesionCtaCteClientes &s, const Cabecera &c)
{
    // The list must already have at least 29 places, as the highest index written is 28.
    const SesionCtaCteClientes::Ocasional &o = s.ocasional;
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = c.cliente;
    t[2] = o.razonSocial;
    t[3] = o.domicilio;
    t[4] = o.codigoPostal;
    t[5] = o.localidad;
    t[6] = s.NombreProvincia;
    t[7] = o.cuit;
    t[8] = o.ingresosBrutos;
    t[9] = s.LetrasImpuesto()[2][0].trimmed();
    t[16] = s.condicion.nombre;
    t[17] = dia(c.emision, "dd/MM/yy");
    t[18] = dia(c.vencimiento, "dd/MM/yy");
    t[19] = deCliente(s, "COBRANZAS");
    t[20] = deCliente(s, "DOMENTREGA");
    t[25] = c.vendedor;
    t[26] = s.vendedor.Propiedad(QStringLiteral("APEYNOM")).toString().trimmed();
    t[27] = nombreMoneda(c.monedaImpresion);
    t[28] = s.LetraComprobante;
}

QStringList TextosCabeceraCtaCte(const SesionCtaCteClientes &s, const Cabecera &c,
                                 const CopiaImpresionCtaCte &copia)
{
    QStringList t(kTextosCabeceraCtaCte);
    const SesionCtaCteClientes::Ocasional &o = s.ocasional;
    // Goes first because the country Z block further down replaces places 7 and 8 with formatted
    // versions.
    CargoTextosClienteCtaCte(t, s, c);
    // Four texts in places 10 to 13, just short of the copy's name at 14.
    for (std::size_t i = 0; i < copia.auxiliares.size(); ++i)
        t[10 + int(i)] = copia.auxiliares[i];
    t[14] = copia.nombre;
    t[15] = RutinasDorsel::FormateoNumeroComprobante(c.numeroS + c.numero, DatosGenerales.PAIS);
    // Without an order the place stays empty, instead of showing a branch with no number.
    if (!c.pedido.trimmed().isEmpty())
        t[21] = RutinasDorsel::FormateoNumeroComprobante(c.pedidoS + c.pedido, DatosGenerales.PAIS);
    t[24] = c.referencia;
    t[37] = copia.leyenda;
    t[38] = s.NumeroAplicado;
    t[39] = QStringLiteral("Hoja 1 de 1.");
    t[40] = dia(c.emision, "dd");
    // An invalid date has month 0, which has no name to look up.
    t[41] = c.emision.isValid() ? RutinasGenerales::NombreMes(c.emision.month()) : QString();
    t[42] = dia(c.emision, "yy");
    t[44] = deCliente(s, "CONTACTO");
    t[45] = deCliente(s, "TELEFONOS");
    t[46] = copia.hora;
    // Control number and reprint count in one field, as in "123/2".
    t[47] = s.NumeroControlImpresion + QLatin1Char('/') + QString::number(copia.reimpresion);
    t[48] = codigoBarrasCtaCte(s);
    t[49] = RutinasDorsel::ObtengoCodigoAFIP(c.codigo, s.LetraComprobante, DatosGenerales.PAIS);
    std::tie(t[50], t[51]) = autorizacionCtaCte(s, copia);
    // Cash when it falls due the day it is issued.
    t[c.vencimiento == c.emision ? 52 : 53] = QStringLiteral("X");
    // Gets the whole list and writes the legend at its own places; "C" stands for the header here,
    // and the foot passes "P".
    if (s.SucursalElectronica)
        RutinasDorsel::CargoLeyendaMotivo(s.MotivoComprobante, QStringLiteral("C"), t);
    // Must come before the country Z block, which splits this text.
    if (!c.operacion.trimmed().isEmpty())
        t[62] = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI241") + c.operacion);
    t[65] = deCliente(s, "PAIS");
    if (DatosGenerales.PAIS == QLatin1String("Z")) {
        t[7] = RutinasDorsel::FormateoCuit(o.cuit, s.clientes.CodigoCUIT());
        t[8] = RutinasGenerales::FormateoMascara(o.ingresosBrutos.trimmed(),
                                                 QStringLiteral("&&&.&&&.&&&"));
        // The nature of the operation and its code take the barcode's places.
        const QString operacion = t[62].leftJustified(26);
        // Padding to 26 fills both fields: characters 0 to 19 go to 48 and 20 to 25 to 49. With no
        // operation both turn blank, and the barcode and voucher code set above are still
        // replaced.
        t[48] = operacion.left(20);
        t[49] = operacion.mid(20, 6);
    }
    if (exportacionCtaCte(c))
        camposExportacionCtaCte(s, c, t, 70);
    return t;
}

QList<double> ImportesItemCtaCte(const SesionCtaCteClientes &s, const Cabecera &c)
{
    QList<double> n(kImportesItemCtaCte, 0.0);
    const MonedasImpresion m = monedas(s, c);
    // 1 when the prices include the taxes, 0 when these are shown apart.
    const double i = 1 - FactorDiscriminaIva(s);
    // With 100 taxed, 21 of IVA and nothing else, this gives 121 when i is 1 and 100 when it is 0.
    // Installation QUIB takes four more amounts out of it.
    const auto neto = [i](const std::array<double, kCamposImporte> &v) {
        double x = v[kGravado] + v[kNoGravado] + v[kBonificacion] - v[kRecargo] +
                   (v[kInternos] + v[kIva] + v[kNoInscripto] + v[kPercepcionIva]) * i;
        if (SesionFacturacion::InstalacionEs({"QUIB"}))
            x -= v[kExtra1] + v[kExtra2] + v[kIngresosBrutos] + v[kTasaIngresosBrutos];
        return x;
    };
    // The same sum in both currencies. From 16 on, the even place holds the printing currency and
    // the odd one after it the other.
    n[10] = neto(m.p);
    n[15] = neto(m.c);
    if (DatosGenerales.PAIS == QLatin1String("P")) {
        using RutinasDorsel::SumoTasa;
        // Taxed amount of rate k, plus its IVA when prices include it.
        const auto tasa = [i](const ArregloLineas &l, qint16 k) {
            return SumoTasa(k, l, QStringLiteral("GR")) + SumoTasa(k, l, QStringLiteral("IV")) * i;
        };
        n[16] = m.p[kNoGravado] + SumoTasa(0, m.tasasP, QStringLiteral("SI"));
        n[17] = m.c[kNoGravado] + SumoTasa(0, m.tasasC, QStringLiteral("SI"));
        n[18] = tasa(m.tasasP, 1);
        n[19] = tasa(m.tasasC, 1);
        n[20] = tasa(m.tasasP, 2);
        n[21] = tasa(m.tasasC, 2);
        // The bonus goes to the exempt part, else to rate 1, else to rate 2.
        const bool exento = n[16] != 0;
        // The printing currency alone chooses the place, so both currencies land in the same pair.
        // With n[16] at 0, n[18] at 50 and a bonus of -5, n[18] becomes 45 and n[19] takes the
        // bonus of the other currency.
        const int destino = exento ? 16 : n[18] != 0 ? 18 : 20;
        n[destino] += m.p[kBonificacion];
        n[destino + 1] += m.c[kBonificacion];
        if (!exento) {
            n[22] = n[10] - n[16];
            n[23] = n[15] - n[17];
        }
    }
    // Repeats the finished nets at 8 and 13, so it has to follow their calculation.
    n[8] = n[10];
    n[13] = n[15];
    return n;
}

QStringList TextosItemCtaCte(const QString &lineaConcepto)
{
    QStringList t(40);
    // The same concept text serves two places, 39 being the last of the 40.
    t[2] = t[39] = lineaConcepto;
    return t;
}

QList<double> ImportesPieCtaCte(const SesionCtaCteClientes &s, const Cabecera &c)
{
    QList<double> n(kImportesPieCtaCte, 0.0);
    const MonedasImpresion m = monedas(s, c);
    const double d = FactorDiscriminaIva(s);
    const double i = 1 - d;
    const bool quib = SesionFacturacion::InstalacionEs({"QUIB"});
    // Fills one currency's block from base. The second block starts 12 places after the first, so
    // a field of the other currency is found at the same number plus 12.
    const auto doce = [&](const std::array<double, kCamposImporte> &v, int base) {
        double subtotal = v[kGravado] + v[kNoGravado] + v[kBonificacion] - v[kRecargo] +
                          (v[kInternos] + v[kIva] + v[kNoInscripto] + v[kPercepcionIva]) * i;
        if (quib)
            subtotal -= v[kExtra1] + v[kExtra2] + v[kIngresosBrutos] + v[kTasaIngresosBrutos];
        PieImpresion::CargoMoneda(n, base, v, subtotal, d, {kRecargo, kBonificacion, kTotal});
    };
    doce(m.p, 0);
    doce(m.c, 12);
    using RutinasDorsel::SumoTasa;
    if (DatosGenerales.PAIS == QLatin1String("P")) {
        // The subtotals by exempt part and rate, the bonus in the first that has an amount.
        const auto porTasa = [i](const ArregloLineas &l, qint16 k) {
            return SumoTasa(k, l, QStringLiteral("GR")) + SumoTasa(k, l, QStringLiteral("IV")) * i;
        };
        // Overwrites part of what doce has just filled, so it must come after it; place base + 4
        // is still doce's and is used for the difference in base + 5.
        for (const auto &[v, tasas, base] :
             {std::tuple{&m.p, &m.tasasP, 0}, std::tuple{&m.c, &m.tasasC, 12}}) {
            const auto &x = *v;
            n[base + 1] = x[kGravado] + x[kNoGravado] + x[kBonificacion] - x[kRecargo] +
                          (x[kInternos] + x[kIva] + x[kNoInscripto] + x[kPercepcionIva]) * i;
            n[base + 2] = x[kNoGravado] + SumoTasa(0, *tasas, QStringLiteral("SI"));
            n[base + 3] = porTasa(*tasas, 1);
            n[base + 6] = x[kIva];
            n[base + 8] = porTasa(*tasas, 2);
            n[base + 7] = x[kDescuento];
            // Unlike in the item section, each currency chooses for itself. With base + 2 at 0,
            // base + 3 at 80 and a bonus of -8, base + 3 becomes 72. The net in base + 1 already
            // includes the bonus and is not touched.
            const int destino = n[base + 2] != 0 ? 2 : n[base + 3] != 0 ? 3 : 8;
            n[base + destino] += x[kBonificacion];
            n[base + 5] = n[base + 1] - n[base + 4];
        }
    }
    // Scratch list for the names, which TextosPieCtaCte obtains by a call of its own.
    QStringList nombres(kTextosPieCtaCte);
    percepcionesCtaCte(s, c, n, nombres);
    n[42] = c.cotizacion;
    PieImpresion::CargoTasas(n, m.tasasP, d);
    if (SesionFacturacion::InstalacionEs({"ZOFE", "QUIB"})) {
        n[49] = m.p[kExtra1];
        n[50] = m.p[kExtra2];
    }
    // The four amounts that doce took out of the subtotal are added to n[5]. Places 49 and 50 are
    // filled just above, so this block cannot move before that one: 3, 2, 4 and 1 raise n[5] by
    // 10.
    if (quib) {
        n[36] = m.p[kIngresosBrutos];
        n[37] = m.p[kTasaIngresosBrutos];
        n[5] += n[49] + n[50] + n[36] + n[37];
    }
    n[63] = n[4];
    // The early-payment terms of the sale condition.
    for (int t = 1; t <= 3; ++t) {
        const double dias = s.condicion.dias[std::size_t(t - 1)];
        const double porcentaje = s.condicion.porcentajes[std::size_t(t - 1)];
        // A term with neither days nor percentage is unused and leaves its three places at 0.
        if (dias + porcentaje == 0)
            continue;
        // Term t fills its percentage, discount and remainder in places 24, 27 and 30 plus t. For
        // term 1 at 5 percent on an n[10] of 200, n[25] is 5, n[28] is 10 and n[31] is 190.
        n[24 + t] = porcentaje;
        n[27 + t] = porcentaje * n[10] / 100;
        n[30 + t] = n[10] - n[27 + t];
    }
    // Runs last because it takes over places 13 to 32, which held the other currency's block and
    // most of the payment terms. n[10], the base of the shares, lies outside: a share of 0.25 on
    // 200 prints 50.
    if (SesionFacturacion::InstalacionEs({"JOFT"})) {
        const CuotasCtaCte k = cuotasCtaCte(c);
        for (int q = 1; q <= 20; ++q)
            n[12 + q] = k.partes[std::size_t(q)] != 0 ? n[10] * k.partes[std::size_t(q)] : 0;
    }
    return n;
}

QStringList TextosPieCtaCte(const SesionCtaCteClientes &s, const Cabecera &c,
                            const CopiaImpresionCtaCte &copia)
{
    QStringList t(kTextosPieCtaCte);
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = s.condicion.nombre;
    t[2] = dia(c.emision, "dd/MM/yy");
    t[3] = dia(c.vencimiento, "dd/MM/yy");
    t[4] = deCliente(s, "COBRANZAS");
    t[5] = deCliente(s, "DOMENTREGA");
    t[6] = nombreMoneda(c.monedaImpresion);
    // The printing currency goes in 6 and the opposite one in 7.
    t[7] = nombreMoneda(c.monedaImpresion == QLatin1String("E") ? QStringLiteral("L")
                                                                : QStringLiteral("E"));
    for (std::size_t i = 0; i < copia.auxiliares.size(); ++i)
        t[9 + int(i)] = copia.auxiliares[i];
    // The same test as for the amounts of the foot, so a term's date appears together with its
    // percentage. Places 13 to 15 hold the issue date plus the days of each term, with any
    // fraction of a day dropped.
    for (int k = 1; k <= 3; ++k) {
        const double dias = s.condicion.dias[std::size_t(k - 1)];
        if (dias + s.condicion.porcentajes[std::size_t(k - 1)] != 0)
            t[12 + k] = dia(c.emision.addDays(qint64(dias)), "dd/MM/yy");
    }
    t[21] = copia.nombre;
    t[25] = copia.leyenda;
    if (DatosGenerales.PAIS != QLatin1String("Z"))
        t[29] = c.cliente;
    t[30] = s.ocasional.razonSocial;
    t[31] = codigoBarrasCtaCte(s);
    {
        // Works on a copy of the texts and takes back only 32 to 36, so nothing else the routine
        // may write reaches the foot. The amounts are discarded.
        QList<double> importes(kImportesPieCtaCte, 0.0);
        QStringList nombres = t;
        percepcionesCtaCte(s, c, importes, nombres);
        for (int k = 32; k <= 36; ++k)
            t[k] = nombres[k];
    }
    std::tie(t[38], t[39]) = autorizacionCtaCte(s, copia);
    if (s.SucursalElectronica)
        RutinasDorsel::CargoLeyendaMotivo(s.MotivoComprobante, QStringLiteral("P"), t);
    // The total in words over the widths the copy's format gives its three lines.
    RutinasDorsel::ImporteEnLetrasFormato(
        monedas(s, c).p[kTotal], QString(), deCliente(s, "IDIOMACOMP"),
        copia.claveFormato + QLatin1Char('P'), "262728", t, 26, 3);
    if (exportacionCtaCte(c))
        camposExportacionCtaCte(s, c, t, 50);
    // Has to stay after the other fills, since the due dates take places 29 to 48 whatever was
    // there. The export fields from 50 on are not reached.
    if (SesionFacturacion::InstalacionEs({"JOFT"})) {
        const CuotasCtaCte k = cuotasCtaCte(c);
        // Instalment q is dated at 28 + q, matching its amount at 12 + q in ImportesPieCtaCte. One
        // without a share blanks its place, so an earlier text does not show through.
        for (int q = 1; q <= 20; ++q)
            t[28 + q] = k.partes[std::size_t(q)] != 0
                            ? dia(c.emision.addDays(qint64(k.dias[std::size_t(q)])), "dd/MM/yy")
                            : QString();
        // At this point t[31] holds the due date of instalment 3 (28 + 3), no longer the barcode.
        // The date moves to 49 and the barcode is built again for 31, so these two lines cannot be
        // swapped.
        t[49] = t[31];
        t[31] = codigoBarrasCtaCte(s);
    }
    return t;
}

} // namespace CtaCteClientes
