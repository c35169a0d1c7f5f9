/*
 * Turns one of the order's gross-income slots into a printable certificate. slotDe first gathers
 * the jurisdiction's texts and the slot's amounts into a plain value, and
 * CertificadoIngresosBrutos then picks a layout from the country and the jurisdiction. What it
 * returns holds a function from copy number to lines. Except in the "TF" layout, those lines are
 * built once, on the spot, so the order's amounts and the certificate number must be settled
 * before the call. HayCertificadoIngresosBrutos tells beforehand whether the slot has anything to
 * certify.
 */
#include "CertificadosIngresosBrutos.h"

#include "ArregloLineas.h"
#include "AvisoDePago.h"
#include "BloquesCertificado.h"
#include "CalculoRetenciones.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "LineasCertificado.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include <QDate>
#include <QStringList>

#include <array>

namespace CertificadosRetencion {

namespace {

using LineasCertificado::Blancos;
using LineasCertificado::Importe;
using LineasCertificado::Relleno;

// Head number of a row with no voucher behind it. listaComprobantes prints the order's number for
// such a row, while totalFacturado leaves it out.
const QString kSinCabeza = QStringLiteral("000000000000");
const QString kRayaIngresosBrutos = QStringLiteral("----------------");

// What one slot's certificate prints: the jurisdiction's texts and the slot's amounts.
struct SlotIngresosBrutos
{
    // The jurisdiction is held trimmed because the layout is chosen by exact comparison with codes
    // such as "TF" or "BA".
    QString jurisdiccion, agente, lugar;
    std::array<QString, 2> titulos;
    // pagado already includes pagadoMes, the month's earlier payments, which is why
    // importesAcumulados subtracts one from the other to show this payment. retenido, on the
    // contrary, is this order's amount alone, and retenidoMes is added to it.
    double retenido = 0, sujeto = 0, pagado = 0, pagadoMes = 0, retenidoMes = 0;
    bool acumula = false;
    std::array<double, 2> tasas{};
};

// The slot index runs from 0 and is not checked here; the same index must address the order's
// jurisdictions, regime codes, amounts and scales, which are parallel arrays.
SlotIngresosBrutos slotDe(const Orden &o, int i)
{
    const EstadoOrdenPago &e = o.estado;
    const auto s = static_cast<std::size_t>(i);
    SlotIngresosBrutos slot;
    slot.jurisdiccion = e.Jurisdicciones[s].trimmed();
    // The table key is the prefix, the jurisdiction and the regime code, closed by one digit that
    // selects the row: 2 for agent and place, 3 and 4 for the titles. Jurisdiction "BA" with
    // regime "1" reads "SI531BA12", "SI531BA13" and "SI531BA14".
    const QString clave = QStringLiteral("SI531") + slot.jurisdiccion + e.CodigosIB[s].trimmed();
    // Without the jurisdiction's row the agent has no number and the place is the company's.
    const QString agente = RutinasPemrin::LeoFuncionTablas(clave + QLatin1Char('2'));
    // The row is read by fixed columns: the agent's number in the first 15 characters and the
    // place in 15 characters from position 30, counting from 0. A row too short to reach that
    // position leaves the place empty, since the company's province is used only when the whole
    // row is missing.
    slot.agente = agente.left(15).trimmed();
    slot.lugar =
        agente.isEmpty() ? DatosGenerales.Provincia.trimmed() : agente.mid(30, 15).trimmed();
    // The loop's 0 and 1 become the digits 3 and 4 of the key, so the titles keep their order on
    // the certificate.
    for (int t = 0; t < 2; ++t)
        slot.titulos[static_cast<std::size_t>(t)] =
            RutinasPemrin::LeoFuncionTablas(clave + QString::number(t + 3)).left(75).trimmed();
    slot.retenido = e.Retenciones.RetencionIIBB[s];
    slot.sujeto = e.Retenciones.SujetoIIBB[s];
    slot.pagado = e.Retenciones.PagadoIIBB[s];
    slot.pagadoMes = e.Retencion.acumulados.PagadoMesIIBB[s];
    slot.retenidoMes = e.Retencion.acumulados.RetenidoMesIIBB[s];
    // Form "A" selects the block with the month's accumulated amounts in liquidacion; another
    // value prints the one-line table.
    slot.acumula = e.Retencion.iibb[s].formaCalculo == u"A";
    // The scale's steps count from 1: the first step's rate and the second's.
    slot.tasas = {e.Retencion.iibb[s].tasas[1], e.Retencion.iibb[s].tasas[2]};
    return slot;
}

// Amount withheld over the base; a base of 0 has no rate to show and prints 0,00.
double tasaRetenida(const SlotIngresosBrutos &s)
{
    // Worked back from the two amounts printed, so the rate agrees with them even when the scale
    // has several steps: 30 withheld over 1000 gives 3.
    return s.sujeto != 0 ? s.retenido / s.sujeto * 100 : 0;
}

// The signature of the gross-income layouts: F1, F2 and the signer's position centred under
// the dotted run the same way.
QStringList firmaConCargo()
{
    // Trimmed again after the cut because the twentieth character may leave a trailing space, and
    // the centring is worked out from the length.
    const QString cargo = DatosGenerales.Cargo.trimmed().left(20).trimmed();
    return Firma() << Blancos(LineasCertificado::BlancosFirmante(static_cast<int>(cargo.size()))) +
                          cargo;
}

// The one layout here whose text depends on the copy. It is a two-column form: the left half is
// padded to 65, 80 or 85 characters so that the right-hand captions line up, and a change to a
// left-hand text must keep within that width.
QStringList tierraDelFuego(const Orden &o, const SlotIngresosBrutos &s, const QString &numero,
                           int copia)
{
    static const std::array<QString, 3> etiquetas{QStringLiteral(" SUJETO RETENIDO  "),
                                                  QStringLiteral("SUJETO RET./D.G.R."),
                                                  QStringLiteral("  AGTE.RETENCION  ")};
    // Copies count from 1. The first three take their own caption, and from the fourth on the
    // first caption, the one for the party withheld from, is used again.
    const QString etiqueta =
        copia <= 3 ? etiquetas[static_cast<std::size_t>(copia - 1)] : etiquetas[0];
    // The amount in words is asked in lines of 40 characters, and the form has room for the first
    // three.
    const std::array<QString, 4> letras = EnLetras(s.retenido, 40);
    return {
        QStringLiteral("     FORM. R-203                              DIRECCION GENERAL DE RENTAS "
                       "DE LA PROVINCIA DE TIERRA DEL FUEGO A. e I. del A.S."),
        Blancos(8) + QLatin1Char(' ') + QString::number(copia) + Blancos(48) +
            QStringLiteral("C O M P R O B A N T E   D E   R E T E N C I O N"),
        etiqueta + Blancos(23) +
            QStringLiteral("IMPUESTO SOBRE LOS INGRESOS BRUTOS - ACTIVIDAD HIDROCARBURIFERA - "
                           "RES. D.G.R. Nro 236/94."),
        QString(),
        Relleno(QStringLiteral("AGENTE DE RETENCION"), 65) + QStringLiteral(" SUJETO RETENIDO"),
        Relleno(QStringLiteral("Denominacion: ") + Relleno(DatosGenerales.NombreEmpresa, 40), 65) +
            QStringLiteral(" Nombre/Denominacion: ") + o.RazonSocial.trimmed(),
        Relleno(QStringLiteral("Nro Insc.Agte.Ret.: ") + s.agente, 65) +
            QStringLiteral(" Nro Insc.I.S.I.B.: ") + o.NumeroIB.trimmed(),
        Relleno(QStringLiteral("Nro Insc.I.S.I.B.: ") + s.agente, 65) +
            QStringLiteral(" Domicilio: ") + o.Direccion.trimmed() + QLatin1Char(' ') +
            o.CodigoPostal.trimmed() + QLatin1Char('-') + o.Localidad.trimmed(),
        Relleno(QStringLiteral("Domicilio: ") + DatosGenerales.Direccion.trimmed() +
                    QLatin1Char(' ') + CpLocalidad(DatosGenerales.Cp, DatosGenerales.Localidad),
                65) +
            QStringLiteral(" Nro de C.U.I.T.: ") + o.Cuit.trimmed(),
        QString(),
        Relleno(QStringLiteral("DATOS DE LA OPERACION"), 80) +
            QStringLiteral(" FIRMA POR EL AGENTE DE RETENCION"),
        QStringLiteral("Factura/Doc.Equivalente:                           Fecha:   /   /"),
        Relleno(QStringLiteral("Importe (Sin I.V.A.): ") + Importe(s.sujeto), 80) +
            QStringLiteral(" Responsable Interviniente:"),
        QStringLiteral("Alicuota de Ret.: ") + LineasCertificado::Tasa(tasaRetenida(s), 5) +
            QStringLiteral("%      Importe Retenido: ") + Importe(s.retenido),
        QStringLiteral("Importe Retenido en Letras: ") + letras[0],
        Relleno(Blancos(31) + letras[1], 85) + QStringLiteral(" Firma:"),
        Blancos(31) + letras[2],
        Relleno(QStringLiteral("Fecha de Retencion/Pago de Factura: ") +
                    o.Emision.toString(QStringLiteral("dd/MM/yy")),
                80) +
            QStringLiteral(" Aclaracion:"),
        QStringLiteral("Comprobante de Retencion Nro: ") +
            RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS)};
}

// Lines 1 to 15 of the Argentine layouts: the jurisdiction's titles, the number line given,
// the company as withholding agent of the jurisdiction and the supplier.
QStringList cabeceraIngresosBrutos(const Orden &o, const SlotIngresosBrutos &s,
                                   const QString &lineaNumero, bool actividad, bool ibRecortado)
{
    // `actividad` asks for the activity caption, which is still left out when the company has
    // none, so that no caption stands without its text.
    QString domicilio = Relleno(DatosGenerales.Direccion.trimmed(), 47);
    if (actividad && !DatosGenerales.Actividad.trimmed().isEmpty())
        domicilio += QStringLiteral("Actividad: ") + DatosGenerales.Actividad.trimmed();
    QStringList l{s.titulos[0],
                  s.titulos[1],
                  QStringLiteral(" "),
                  lineaNumero,
                  domicilio,
                  Relleno(CpLocalidad(DatosGenerales.Cp, DatosGenerales.Localidad), 50) +
                      QStringLiteral("Lugar : ") + s.lugar,
                  Relleno(DatosGenerales.Provincia.trimmed(), 50) + QStringLiteral("Fecha : ") +
                      FechaEmision(o),
                  QStringLiteral("C.U.I.T.:") + DatosGenerales.Cuit.trimmed(),
                  QStringLiteral("Nro.Agente Retencion:") + s.agente,
                  QStringLiteral(" ")};
    // Keeps the name, address, town and province and drops the fifth line, the C.U.I.T., because
    // the next line prints it beside the gross-income number. This relies on the order of the
    // lines in ProveedorCorto.
    l << ProveedorCorto(DestinatarioDe(o)).mid(0, 4);
    l << QStringLiteral("         Nro.Ing.Brutos:") +
             (ibRecortado ? o.NumeroIB.trimmed() : Relleno(o.NumeroIB.trimmed(), 15)) +
             QStringLiteral(" C.U.I.T.:") + o.Cuit.trimmed();
    return l;
}

// The kind given goes into the number's label, and it need not be the certificate's own:
// liquidacion passes "G" for "CF" although the certificate's kind is "B".
QString numeroConEmpresa(const Orden &o, const QString &numero, const QString &tipo)
{
    return Relleno(Empresa(), 45) +
           AvisoDePago::NumeroCertificadoEmail(numero, tipo, o.estado.ModoDefinitivo(), o.Emision);
}

// The vouchers paid, one line each with its own base and the slot's rate.
QStringList listaComprobantes(const Orden &o, const SlotIngresosBrutos &s)
{
    const ArregloLineas &c = o.estado.Comprobantes;
    const ArregloLineas &d = o.estado.DatosComprobantes;
    QStringList l;
    // Reading stops at the first empty row, so the vouchers must stand together at the start of
    // the array. DatosComprobantes is read with the same index and must keep its rows parallel.
    for (int i = 0; i < c.Filas() && !c.Vacia(i); ++i) {
        const QString clase = d(i, 5).trimmed();
        // Rows of class "DA" or "FD", and rows whose column 4 is zero, get no line.
        if (clase == u"DA" || clase == u"FD" || RutinasGenerales::ConviertoNumero(c(i, 4)) == 0)
            continue;
        double base = RutinasGenerales::ConviertoNumero(c(i, 5));
        // A base whose row is not marked "L" is converted at the order's exchange rate: 200 at 900
        // becomes 180000.
        if (c(i, 3).trimmed() != u"L")
            base *= o.estado.Retencion.cotizacion;
        // Rounded before the rate is applied, so that the amount withheld is worked out from the
        // very base that is printed.
        base = RutinasGenerales::RedondeoImportes(base);
        // A reprint holds one row: it shows the amount the register keeps, at the rate that
        // amount implies, since the regime may have changed since.
        const double retenido =
            o.Reemision ? s.retenido : RutinasGenerales::RedondeoImportes(base * s.tasas[0] / 100);
        // A first print shows the regime's rate. A reprint divides instead: 30 kept in the
        // register over a base of 1000 shows 3, and a base of 0 shows 0 rather than dividing by
        // it.
        const double tasa = !o.Reemision ? s.tasas[0] : base != 0 ? retenido / base * 100 : 0;
        // Skipped before the line is numbered, so the operation numbers run on without a gap.
        if (retenido == 0)
            continue;
        // "FP", "DP" and "CP" have their own operation code; whatever other class gets this far
        // prints as "RC".
        const QString operacion = clase == u"FP"   ? QStringLiteral("FC")
                                  : clase == u"DP" ? QStringLiteral("ND")
                                  : clase == u"CP" ? QStringLiteral("NC")
                                                   : QStringLiteral("RC");
        const QString numero =
            c(i, 2).trimmed() == kSinCabeza
                ? NumeroOrden(o)
                : RutinasDorsel::FormateoNumeroComprobante(d(i, 1).trimmed(), DatosGenerales.PAIS);
        // The operation number is the position in the printed list, not in the order's array: the
        // first line is 00001. The widths used here follow the captions that listado prints above.
        l << operacion + Blancos(3) + FechaEmision(o) + Blancos(3) +
                 QStringLiteral("%1").arg(l.size() + 1, 5, 10, QLatin1Char('0')) + Blancos(3) +
                 numero + QLatin1Char(' ') + Importe(base, 14) + QLatin1Char(' ') +
                 LineasCertificado::Tasa(tasa, 5) + QLatin1Char('%') + Blancos(4) +
                 Importe(retenido, 14);
    }
    return l;
}

QStringList listado(const Orden &o, const SlotIngresosBrutos &s, const QString &numero)
{
    QStringList l = cabeceraIngresosBrutos(o, s, numeroConEmpresa(o, numero, QStringLiteral("B")),
                                           false, false);
    l << QStringLiteral(" ") << QStringLiteral("     Fecha de  Codigo    Numero de")
      << QStringLiteral(
             "Tipo Operacion Operacion Comprobante   Base Imponible Alicuota Importe Retenido")
      << QString(79, QLatin1Char('-'));
    // The amount in words comes from the slot and not from adding the lines, each of which is
    // rounded on its own.
    l << listaComprobantes(o, s) << QStringLiteral(" ") << SonEnLetras(s.retenido)
      << QStringLiteral(" ") << firmaConCargo();
    return l;
}

// The vouchers' totals, in local currency, of what the order pays (payments on account left
// out).
double totalFacturado(const Orden &o)
{
    const ArregloLineas &c = o.estado.Comprobantes;
    const ArregloLineas &d = o.estado.DatosComprobantes;
    double total = 0;
    for (int i = 0; i < c.Filas() && !c.Vacia(i); ++i) {
        const QString clase = d(i, 5).trimmed();
        // The same filter as in listaComprobantes, with the rows that have no voucher behind them
        // left out as well.
        if (clase == u"DA" || clase == u"FD" || RutinasGenerales::ConviertoNumero(c(i, 4)) == 0 ||
            c(i, 2).trimmed() == kSinCabeza)
            continue;
        const double importe = RutinasGenerales::ConviertoNumero(d(i, 6));
        // A voucher marked "E" is converted at the rate in its own column 17, not at the order's
        // rate: 100 at 950 adds 95000.
        total += d(i, 2).trimmed() == u"E" ? importe * RutinasGenerales::ConviertoNumero(d(i, 17))
                                           : importe;
    }
    return total;
}

// The month's reckoning from top to bottom. With 500 paid before, 1500 paid in all, 10 withheld
// before and 20 now, it shows 500 and 1000 as payments, 30 as the amount determined, 10 as already
// withheld and 20 as withheld by this order.
QStringList importesAcumulados(const SlotIngresosBrutos &s)
{
    const QString raya = Blancos(23) + kRayaIngresosBrutos;
    // One figure is shown when the scale's first two steps agree or the second has no rate: 3 and
    // 0 print 3, while 3 and 5 print the reference to the scale.
    const QString tasa = s.tasas[0] == s.tasas[1] || s.tasas[1] == 0
                             ? LineasCertificado::Tasa(s.tasas[0], 5) + QLatin1Char('%')
                             : QStringLiteral("Segun escala");
    return {QStringLiteral("Pagos anteriores acum.:") + Importe(s.pagadoMes),
            QStringLiteral("Este pago             :") +
                Importe(RutinasGenerales::RedondeoImportes(s.pagado - s.pagadoMes)),
            raya,
            QStringLiteral("Base Imponible        :") + Importe(s.sujeto),
            QStringLiteral("Tasa ") + tasa,
            QStringLiteral("Importe determinado   :") +
                Importe(RutinasGenerales::RedondeoImportes(s.retenido + s.retenidoMes)),
            QStringLiteral("Retenciones ant. acum.:") + Importe(s.retenidoMes),
            raya,
            QStringLiteral("Importe retenido      :") + Importe(s.retenido),
            raya};
}

// The layouts that liquidate the withholding: "CF", "CU" (with the total invoiced) and every
// other jurisdiction.
QStringList liquidacion(const Orden &o, const SlotIngresosBrutos &s, const QString &numero)
{
    // A re-emitted "CU" certificate has no total invoiced to show: it prints as any other.
    const bool cu = s.jurisdiccion == u"CU" && !o.Reemision;
    // The "CU" line carries the plain formatted number; the others use the label from
    // numeroConEmpresa, with kind "G" for "CF" and "B" elsewhere.
    const QString lineaNumero =
        cu ? Relleno(Empresa(), 45) + QStringLiteral("Certificado: ") +
                 RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS)
           : numeroConEmpresa(o, numero,
                              s.jurisdiccion == u"CF" ? QStringLiteral("G") : QStringLiteral("B"));
    QStringList l = cabeceraIngresosBrutos(o, s, lineaNumero, true, cu);
    l << QStringLiteral(" ") << QStringLiteral("LIQUIDACION DE LA RETENCION QUE SE PRACTICA:")
      << QStringLiteral(" ") << QStringLiteral("Fecha de Pago: ") + FechaEmision(o)
      << QStringLiteral("Orden de Pago: ") + NumeroOrden(o) << QStringLiteral(" ");
    const QString tasa = LineasCertificado::Tasa(tasaRetenida(s), 5) + QLatin1Char('%');
    // Tested before the jurisdiction, so a "CU" slot calculated on accumulated amounts prints the
    // month's block and no total invoiced.
    if (s.acumula)
        l << importesAcumulados(s);
    else if (cu)
        l << QStringLiteral(
                 "Total Facturado  Sujeto a Retencion    Alicuota      Importe Retenido ")
          << QString(70, QLatin1Char('-'))
          << Importe(totalFacturado(o)) + Importe(s.sujeto) + Blancos(9) + tasa + Blancos(8) +
                 Importe(s.retenido)
          << QStringLiteral(" ");
    else
        l << QStringLiteral(
                 "           Monto Sujeto a Retencion    Alicuota      Importe Retenido ")
          << Blancos(10) + QString(60, QLatin1Char('-'))
          << Blancos(15) + Importe(s.sujeto) + Blancos(9) + tasa + Blancos(8) + Importe(s.retenido)
          << QStringLiteral(" ");
    l << SonEnLetras(s.retenido) << QStringLiteral(" ") << firmaConCargo();
    return l;
}

} // namespace

// The slot must be a valid index, from 0. The amount is compared with zero only, so a negative one
// counts too. TomoNumeros asks this before taking a number, and a slot that fails here is left
// without one and is not printed.
bool HayCertificadoIngresosBrutos(const EstadoOrdenPago &e, int slot)
{
    const auto s = static_cast<std::size_t>(slot);
    return !e.Jurisdicciones[s].trimmed().isEmpty() && !e.CodigosIB[s].trimmed().isEmpty() &&
           e.Retenciones.RetencionIIBB[s] != 0;
}

Certificado CertificadoIngresosBrutos(const Orden &o, int slot, const QString &numero)
{
    const SlotIngresosBrutos s = slotDe(o, slot);
    const QString pais = DatosGenerales.PAIS.trimmed();
    // Starts with a function that gives no lines, so that a country without a layout still returns
    // a certificate whose `lineas` can be called.
    Certificado c{QStringLiteral("B"),
                  pais == u"R" ? QStringLiteral("Solidaridad")
                               : QStringLiteral("Retención Ingresos Brutos"),
                  ReglaCopia::Pagina, numero, [](int) { return QStringList(); }};
    if (pais == u"R")
        c.lineas =
            [l = LineasPeru(
                 o, numero,
                 {QStringLiteral("B"),
                  QStringLiteral("  CERTIFICADO DE RETENCION SOBRE IMPUESTO EXTRAORDINARIO "
                                 "DE SOLIDARIDAD"),
                  QStringLiteral("pagos a cuenta del impuesto extraordinario de solidaridad."),
                  QStringLiteral("   Imp.Extraor.Solidaridad"), s.sujeto, s.retenido})](int) {
                return l;
            };
    else if (!pais.isEmpty())
        return c; // no layout of its own: the run still asks whether it printed well
    else if (s.jurisdiccion == u"TF") {
        // The lines of this form are wider than those of the other layouts; the flag makes Imprimo
        // use the compressed font throughout.
        c.comprimido = true;
        // Captures the order and the slot by value and builds the lines when a copy is printed,
        // since the caption and the copy number change from one to the next.
        c.lineas = [o, s, numero](int copia) { return tierraDelFuego(o, s, numero, copia); };
    } else if (s.jurisdiccion == u"BA" || s.jurisdiccion == u"NE")
        c.lineas = [l = listado(o, s, numero)](int) { return l; };
    else
        c.lineas = [l = liquidacion(o, s, numero)](int) { return l; };
    return c;
}

} // namespace CertificadosRetencion
