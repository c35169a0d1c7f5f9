/*
 * Builds the withholding certificates of a payment order and prints them. The builders turn the
 * order into a Certificado value, with its kind, title, number and a function giving the lines of
 * a copy, and the free function Imprimo sends that value to an output, copy by copy.
 * CertificadosOrdenPago drives them for a whole order: TomoNumeros must run first, because a
 * certificate without a number is not listed, and PideSalida and Imprimo then work from that list.
 * The numbers are shared state, and printing may replace one with the number the user confirms.
 * Mails are collected while printing and go out only when EnvioCorreos is called.
 */
#include "CertificadosRetencion.h"

#include "BloquesCertificado.h"
#include "CertificadosAportes.h"
#include "CertificadosIVA.h"
#include "CertificadosIngresosBrutos.h"

#include "AvisoDePago.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "ImpresionWindows.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroRetenciones.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"

#include "clsConexion.h"

#include <QFileInfo>

#include <algorithm>
#include <cstddef>

#include <utility>

namespace CertificadosRetencion {

using LineasCertificado::Blancos;
using LineasCertificado::Importe;
using LineasCertificado::ImporteRecortado;
using LineasCertificado::Relleno;

QString Empresa()
{
    return DatosGenerales.NombreEmpresa.trimmed();
}

QString FechaEmision(const Orden &o)
{
    return o.Emision.toString(QStringLiteral("dd/MM/yyyy"));
}

QString NumeroOrden(const Orden &o)
{
    // Branch and number are joined first and formatted as a single number, in the country's form.
    return RutinasDorsel::FormateoNumeroComprobante(o.Sucursal + o.Numero, DatosGenerales.PAIS);
}

QString CpLocalidad(const QString &cp, const QString &localidad)
{
    return cp.trimmed() + QStringLiteral(" - ") + localidad.trimmed();
}

QStringList Firma()
{
    // The name is taken trimmed because its length sets the indentation of the signature line.
    const QString nombre = Empresa();
    const QString firmante = DatosGenerales.Firmante.trimmed().left(20).trimmed();
    // The blanks shrink as the name grows, so the dotted run starts at the same column: a name of
    // 20 characters gives 30 blanks, "POR ", the name and a space, 55 characters in all. This
    // holds for names of up to 50 characters.
    return {Blancos(50 - static_cast<int>(nombre.size())) + QStringLiteral("POR ") + nombre +
                QLatin1Char(' ') + QString(24, QLatin1Char('.')),
            Blancos(LineasCertificado::BlancosFirmante(static_cast<int>(firmante.size()))) +
                firmante};
}

// `tipo` is the kind shown in the number's label, so each certificate must pass its own. The
// result is five lines, and CabeceraSUSS, ivaArgentina and seguridad insert them whole.
QStringList EncabezadoConLugar(const Orden &o, const QString &numero, const QString &tipo)
{
    return {Relleno(Empresa(), 45) + AvisoDePago::NumeroCertificadoEmail(
                                         numero, tipo, o.estado.ModoDefinitivo(), o.Emision),
            Relleno(DatosGenerales.Direccion, 35),
            Relleno(CpLocalidad(DatosGenerales.Cp, DatosGenerales.Localidad), 50) +
                QStringLiteral("Lugar : ") + DatosGenerales.Provincia.trimmed(),
            Relleno(DatosGenerales.Provincia.trimmed(), 50),
            Relleno(DatosGenerales.Cuit, 50) + QStringLiteral("Fecha : ") + FechaEmision(o)};
}

// The addressee is a value apart from the order, so that CabeceraSUSS can head a certificate for
// someone other than the supplier.
Destinatario DestinatarioDe(const Orden &o)
{
    return {o.RazonSocial, o.Direccion, o.CodigoPostal, o.Localidad, o.estado.NombreProvincia,
            o.Cuit};
}

// The C.U.I.T. must stay as the fifth and last line: the gross-income heading takes the first four
// and prints that number in its own way.
QStringList ProveedorCorto(const Destinatario &d)
{
    return {QStringLiteral("Sr(es):  ") + d.RazonSocial.trimmed(),
            Blancos(9) + d.Direccion.trimmed(),
            Blancos(9) + d.CodigoPostal.trimmed() + QLatin1Char(' ') + d.Localidad.trimmed(),
            Blancos(9) + d.Provincia.trimmed(),
            QStringLiteral("         C.U.I.T. Nro. :") + d.Cuit.trimmed()};
}

// Gives four lines of the same width. The callers here print the first three, so an amount whose
// words need a fourth line at that width would be cut short.
std::array<QString, 4> EnLetras(double importe, qint16 ancho)
{
    std::array<qint16, 4> anchos{ancho, ancho, ancho, ancho};
    std::array<QString, 4> lineas;
    RutinasDorsel::ArmoImporteEnLetras(importe, {}, anchos, lineas, {});
    return lineas;
}

// Three lines are returned whatever the amount, blank ones included, so the signature below keeps
// its place.
QStringList SonEnLetras(double importe)
{
    const std::array<QString, 4> letras = EnLetras(importe, 40);
    return {QStringLiteral("Son ") + DatosGenerales.MonedaLocal.trimmed() + QStringLiteral(" :") +
                letras[0],
            letras[1], letras[2]};
}

// The two texts differ only in how the acronym is written: a reprint has it without dots.
QString TituloContribuciones(const Orden &o)
{
    return o.Reemision ? QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LAS CONTRIBUCIONES "
                                        "CON DESTINO AL SUSS")
                       : QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LAS CONTRIBUCIONES "
                                        "CON DESTINO AL S.U.S.S.");
}

QString TituloAportes(const Orden &o)
{
    return o.Reemision ? QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LOS APORTES Y CONT. "
                                        "CON DESTINO AL SUSS")
                       : QStringLiteral("CONSTANCIA DE RETENCION A CUENTA DE LOS APORTES Y CONT. "
                                        "CON DESTINO AL S.U.S.S.");
}

// A reprint shows the concept that comes with the order; a first print shows the fixed acronym.
QString ConceptoSUSS(const Orden &o)
{
    return QStringLiteral("Concepto     : ") +
           (o.Reemision ? o.Concepto.trimmed() : QStringLiteral("S.U.S.S."));
}

// Common heading of the S.U.S.S. lists. What varies between them, that is kind, title, resolution,
// addressee and concept line, is given by the caller, and `concepto` must come with its caption
// already in it, as ConceptoSUSS returns it.
QStringList CabeceraSUSS(const Orden &o, const QString &numero, const QString &tipo,
                         const QString &titulo, const QString &resolucion,
                         const Destinatario &destinatario, const QString &concepto)
{
    QStringList l{titulo, resolucion, QStringLiteral(" ")};
    l << EncabezadoConLugar(o, numero, tipo) << QStringLiteral(" ") << ProveedorCorto(destinatario)
      << QStringLiteral(" ") << QStringLiteral("LIQUIDACION DE LA RETENCION QUE SE PRACTICA:")
      << QStringLiteral(" ") << QStringLiteral("Fecha de Pago: ") + FechaEmision(o)
      << QStringLiteral("Orden de Pago: ") + NumeroOrden(o) << concepto;
    return l;
}

// `retenido` is the order's amount and is not added up from the lines, so the words at the foot
// stay right even if a voucher could not be listed.
QStringList ListaSUSS(const QStringList &cabecera, const QStringList &comprobantes, double retenido)
{
    QStringList l = cabecera;
    l << QStringLiteral(" ")
      << QStringLiteral(" Numero          Fecha Emision  Base Imponible  % Retencion  Importe "
                        "Retencion")
      << QStringLiteral(" ") + QString(77, QLatin1Char('-'));
    l << comprobantes << QStringLiteral(" ") << SonEnLetras(retenido) << QStringLiteral(" ")
      << Firma();
    return l;
}

// The recordset must stand on a row and have LETRA, NROREAL and FECEMISION, which is why both
// queries that feed it select those three. The widths 17, 11 and 21 place the figures under the
// captions in ListaSUSS, so the two must change together.
QString LineaComprobanteSUSS(const Recordset &comprobante, double base, double tasa, double importe)
{
    return comprobante.Texto(QStringLiteral("LETRA")).trimmed() + QLatin1Char(' ') +
           RutinasDorsel::FormateoNumeroComprobante(
               comprobante.Texto(QStringLiteral("NROREAL")).trimmed(), DatosGenerales.PAIS) +
           comprobante.Fields(QStringLiteral("FECEMISION")).toDate().toString(u"dd/MM/yyyy") +
           Blancos(3) + Importe(base, 17) + LineasCertificado::Tasa(tasa, 11) +
           Importe(importe, 21);
}

// Walks the order's vouchers and calls `cada` for those with an amount in the given column of
// DatosComprobantes. The calls are made before this returns, in row order, so the callbacks may
// capture their caller's locals by reference.
void PorComprobanteSUSS(
    const Orden &o, int columna,
    const std::function<void(const QString &cabeza, const QString &codigo, double importe)> &cada)
{
    const ArregloLineas &c = o.estado.Comprobantes;
    const ArregloLineas &d = o.estado.DatosComprobantes;
    // An empty row ends the walk, and the two arrays are read with the same index, as parallel
    // rows.
    for (int i = 0; i < c.Filas() && !c.Vacia(i); ++i) {
        const QString cabeza = c(i, 2).trimmed();
        const double importe = RutinasGenerales::ConviertoNumero(d(i, columna));
        // A head of twelve zeros has no voucher to look up, and a zero amount means that the
        // voucher did not bear this withholding.
        if (cabeza != u"000000000000" && importe != 0)
            cada(cabeza, d(i, 0).trimmed(), importe);
    }
}

namespace {

const QString kGanancias = QStringLiteral("G");
const QString kTituloGanancias = QStringLiteral("Retención de Ganancias");
const QString kRayaGanancias = QStringLiteral("----------------");

// The heading with the company's telephone (H1 to H4); the fourth line's caption is given.
QStringList encabezadoConTelefono(const Orden &o, const QString &numero, const QString &cuarta,
                                  const QString &tipo = kGanancias)
{
    const QDate &e = o.Emision;
    // Four lines, with the certificate number in the first and the company's tax number in the
    // last. calmont depends on this when it replaces the first line with its own.
    return {Relleno(Empresa(), 48) +
                AvisoDePago::NumeroCertificadoEmail(numero, tipo, o.estado.ModoDefinitivo(), e),
            Relleno(DatosGenerales.Direccion.trimmed(), 46) + QStringLiteral("Orden de Pago: ") +
                NumeroOrden(o),
            Relleno(CpLocalidad(DatosGenerales.Cp, DatosGenerales.Localidad), 49) +
                QStringLiteral("Tel: ") + Relleno(DatosGenerales.Telefonos, 20),
            Relleno(DatosGenerales.Provincia.trimmed(), 44) + cuarta +
                Relleno(DatosGenerales.Cuit, 15)};
}

// The supplier's long block (R1 to R7).
QStringList proveedorLargo(const Orden &o)
{
    // Seven lines with the C.U.I.T. last; LineasPeru takes the first six and writes its own
    // identification line in place of the seventh.
    return {QStringLiteral("              Apellido y Nombre"),
            QStringLiteral("              o Razon Social     : ") + o.RazonSocial.trimmed(),
            QStringLiteral(" "),
            QStringLiteral("              Domicilio          : ") + o.Direccion.trimmed(),
            Blancos(35) + o.CodigoPostal.trimmed() + QLatin1Char(' ') + o.Localidad.trimmed(),
            Blancos(35) + o.estado.NombreProvincia.trimmed(),
            QStringLiteral("              Numero C.U.I.T.    : ") + o.Cuit.trimmed()};
}

QString mesEmision(const Orden &o)
{
    return RutinasGenerales::NombreMes(o.Emision.month());
}

// The income-tax certificates' close: the month the withholding is declared in, then the
// supplier, each followed by a blank line.
QStringList declaracionYProveedor(const Orden &o)
{
    // Both months and the year come from the order's issue date, not from the day of printing, so
    // a reprint states the same period.
    QStringList l{QStringLiteral("Esta retencion del mes de ") + mesEmision(o) +
                      QStringLiteral(" sera informada en la declaracion jurada"),
                  QStringLiteral("correspondiente al mes de ") + mesEmision(o) +
                      QStringLiteral(" de ") + QString::number(o.Emision.year()) + QLatin1Char('.'),
                  QStringLiteral(" ")};
    l << proveedorLargo(o) << QStringLiteral(" ");
    return l;
}

// The income-tax values of the order as the layouts name them.
struct ValoresGanancias
{
    // The fields are filled by position in valoresGanancias and are all doubles, so changing the
    // order in one place only would still compile and print amounts under the wrong captions.
    double base, pagado, minimo, sujeto, impuesto, retenidoMes, retenido;
};

ValoresGanancias valoresGanancias(const Orden &o)
{
    const EstadoOrdenPago &e = o.estado;
    // Must follow the order of the struct's fields. The non-taxable minimum comes from the order
    // itself, the month's accumulated amounts from the snapshot the calculation used, and the rest
    // from its result.
    return {e.Retenciones.BaseGanancias,
            e.Retencion.acumulados.PagadoMesGanancias,
            e.MinimoNoImponible,
            e.Retenciones.SujetoGanancias,
            e.Retenciones.ImpuestoGanancias,
            e.Retencion.acumulados.RetenidoMesGanancias,
            e.Retenciones.RetencionGanancias};
}

// The computation block of the income-tax layouts, its captions padded to `ancho`.
QStringList calculoGanancias(const ValoresGanancias &v, const std::array<QString, 6> &titulos,
                             int ancho)
{
    const QString raya = Blancos(ancho) + kRayaGanancias;
    // The caption is padded to one less than `ancho` and the colon completes it, so the amounts
    // begin at column `ancho`, the same place where the rule begins.
    const auto fila = [ancho](const QString &titulo, double importe) -> QString {
        return Relleno(titulo, ancho - 1) + QLatin1Char(':') + Importe(importe);
    };
    // The figures are printed as the calculation left them, and nothing is added or rounded here,
    // so the block agrees with what the order withholds.
    return {fila(titulos[0], v.pagado),
            fila(titulos[1], v.base),
            fila(QStringLiteral("Importe no imponible"), v.minimo),
            raya,
            fila(QStringLiteral("Base Imponible"), v.sujeto),
            QStringLiteral("Tasa segun Escala"),
            fila(QStringLiteral("Importe determinado"), v.impuesto),
            fila(titulos[2], v.retenidoMes),
            raya,
            fila(QStringLiteral("Importe retenido"), v.retenido),
            raya};
}

QStringList estandar(const Orden &o, const QString &numero)
{
    const ValoresGanancias v = valoresGanancias(o);
    // The resolution cited depends on the supplier's tax condition: "06" has one of its own.
    // ivaArgentina makes the same distinction.
    const QString resolucion = o.estado.CondicionImpositiva == u"06"
                                   ? QStringLiteral(" (R.G. 2616/09).")
                                   : QStringLiteral(" (R.G. 2784).");
    QStringList l;
    // For this installation ten empty lines go first and push the whole certificate down the page.
    if (DatosGenerales.NMOD == u"ZALK")
        for (int i = 0; i < 10; ++i)
            l << QString();
    l << encabezadoConTelefono(o, numero, QStringLiteral("Nro. C.U.I.T.: "));
    l << QStringLiteral(" ")
      << QStringLiteral("Retencion del Impuesto a las ganancias sobre el pago realizado el ") +
             FechaEmision(o)
      << QStringLiteral("en concepto de ") +
             Relleno(o.estado.NombreRegimen.trimmed() + QStringLiteral(" Regimen ") +
                         o.estado.CodigoRegimen.trimmed(),
                     30) +
             QStringLiteral(" determinado sobre un importe")
      << QStringLiteral("de ") + DatosGenerales.MonedaLocal.trimmed() + QLatin1Char(' ') +
             ImporteRecortado(v.base) + resolucion;
    l << declaracionYProveedor(o);
    // 23 is the length of the longest caption used with this width, 22 characters, plus the colon.
    l << calculoGanancias(v,
                          {QStringLiteral("Pagos anteriores acum."), QStringLiteral("Este pago"),
                           QStringLiteral("Retenciones ant. acum.")},
                          23);
    l << QStringLiteral(" ") << Firma();
    return l;
}

// The copy number decides the caption, so the lines have to be built for each copy and cannot be
// shared as in estandar.
QStringList calmont(const Orden &o, int copia)
{
    const ValoresGanancias v = valoresGanancias(o);
    // Asked for without a number because its first line, the one that carries it, is dropped below
    // by mid(1). This layout puts the company and the copy's caption there instead.
    const QStringList h = encabezadoConTelefono(o, {}, QStringLiteral("Nro. C.U.I.T.: "));
    // Copies 1, 3, 5 and 7 are marked as originals; the even ones, and those from the ninth on, as
    // duplicates.
    QStringList l{QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO A LAS GANANCIAS"),
                  QStringLiteral("       RESOLUCION GENERAL 2784 DE LA D.G.I."), QString(),
                  Relleno(Empresa(), 53) + (copia % 2 == 1 && copia < 9
                                                ? QStringLiteral("ORIGINAL")
                                                : QStringLiteral("DUPLICADO"))};
    l << h.mid(1) << QStringLiteral(" ")
      << QStringLiteral("Retencion del Impuesto a las ganancias sobre el pago realizado el ") +
             FechaEmision(o)
      << QStringLiteral("en concepto de ") + Relleno(o.estado.NombreRegimen.trimmed(), 30) +
             QStringLiteral(" determinado sobre un importe")
      << QStringLiteral("incluido el I.V.A. de ") + DatosGenerales.MonedaLocal.trimmed() +
             QLatin1Char(' ') + ImporteRecortado(v.base) + QStringLiteral(" (R.G. 2784).");
    l << declaracionYProveedor(o);
    // These captions mention the tax left out and are longer, up to 41 characters, hence the width
    // of 42 with the colon.
    l << calculoGanancias(v,
                          {QStringLiteral("Pagos anteriores acum. excluido de I.V.A."),
                           QStringLiteral("Este pago excluido de I.V.A."),
                           QStringLiteral("Retenciones ant. acum.")},
                          42);
    l << QStringLiteral(" ") << Firma();
    return l;
}

QStringList ivaArgentina(const Orden &o, const QString &numero)
{
    const CalculoRetenciones::Resultado &r = o.estado.Retenciones;
    // The words are asked 50 wide here, against the 40 of SonEnLetras, and are set into the
    // sentence instead of following the usual caption.
    const std::array<QString, 4> letras = EnLetras(r.RetencionIVA, 50);
    // A first print names the regime in the title; a reprint leaves it out.
    QStringList l{o.Reemision ? QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO AL VALOR AGREGADO")
                              : QStringLiteral(
                                    "CONSTANCIA DE RETENCION IMPUESTO AL VALOR AGREGADO REGIMEN ") +
                                    r.RegimenIVA,
                  o.estado.CondicionImpositiva == u"06"
                      ? QStringLiteral("      Resolucion Gral. 2616/09 - AFIP")
                      : QStringLiteral("      Resolucion Gral. 18/97 - AFIP"),
                  QStringLiteral(" ")};
    l << EncabezadoConLugar(o, numero, QStringLiteral("I")) << QStringLiteral(" ")
      << ProveedorCorto(DestinatarioDe(o)) << QStringLiteral(" ")
      << QStringLiteral("Por la presente dejamos constancia de haber RETENIDO a Uds. la suma de")
      << DatosGenerales.MonedaLocal.trimmed() + QLatin1Char(' ') + letras[0] << letras[1]
      << letras[2] << QLatin1Char('(') + ImporteRecortado(r.RetencionIVA) + QStringLiteral(").")
      << QStringLiteral(" ") << QStringLiteral("LIQUIDACION DE LA RETENCION QUE SE PRACTICA:")
      << QStringLiteral(" ") << QStringLiteral("Fecha de Pago: ") + FechaEmision(o)
      << QStringLiteral("Orden de Pago: ") + NumeroOrden(o)
      << QStringLiteral("Concepto     : ") + o.Concepto.trimmed() << QStringLiteral(" ");
    l << Firma();
    return l;
}

QStringList seguridad(const Orden &o, const QString &numero)
{
    const CalculoRetenciones::Resultado &r = o.estado.Retenciones;
    // The month's earlier payments are part of BaseSeguridad, so this payment is the difference: a
    // base of 1500 with 500 paid before shows 1000.
    const double pagado = o.estado.Retencion.acumulados.PagadoMesSeguridad;
    const QString raya = Blancos(23) + kRayaGanancias;
    QStringList l{TituloAportes(o), QStringLiteral("      Resolucion Gral. 1769/04 de la A.F.I.P."),
                  QStringLiteral(" ")};
    l << EncabezadoConLugar(o, numero, QStringLiteral("D")) << QStringLiteral(" ")
      << ProveedorCorto(DestinatarioDe(o)) << QStringLiteral(" ")
      << QStringLiteral("LIQUIDACION DE LA RETENCION QUE SE PRACTICA:") << QStringLiteral(" ")
      << QStringLiteral("Fecha de Pago: ") + FechaEmision(o) +
             QStringLiteral("   Orden de Pago: ") + NumeroOrden(o) +
             QStringLiteral("   Concepto: ") +
             (o.Reemision ? o.Concepto.trimmed() : QStringLiteral("S.U.S.S."))
      << QStringLiteral(" ") << QStringLiteral("Pagos anteriores acum.:") + Importe(pagado)
      << QStringLiteral("Este pago             :") + Importe(r.BaseSeguridad - pagado) << raya
      << QStringLiteral("Base Imponible        :") + Importe(r.BaseSeguridad)
      << QStringLiteral("Importe determinado   :") + Importe(r.ImpuestoSeguridad)
      << QStringLiteral("Retenciones ant. acum.:") +
             Importe(o.estado.Retencion.acumulados.RetenidoMesSeguridad)
      << raya << QStringLiteral("Importe retenido      :") + Importe(r.RetencionSeguridad)
      << QStringLiteral(" ") << SonEnLetras(r.RetencionSeguridad) << QStringLiteral(" ") << Firma();
    return l;
}

// The lines of the vouchers paid that bore the general contributions: the head row of each in
// the supplier account, its base and the rate.
QStringList comprobantesSUSS(const Orden &o)
{
    // One rate, taken from the settings kept with the calculation, serves every voucher listed.
    const double tasa = o.estado.Retencion.ajustes.porcentajeSUSS;
    QStringList l;
    // Column 16 holds the base of the contributions, so the amount withheld is worked out from it:
    // a base of 1000 at 2 gives 20.
    PorComprobanteSUSS(o, 16, [&](const QString &cabeza, const QString &codigo, double base) {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        // The values are bound to the question marks by position. The voucher's code goes in
        // twice, since it is matched both as the head's code and as the code applied.
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT LETRA, NROREAL, FECEMISION FROM CTAPRO WHERE PROVEEDOR = ? AND "
                           "CABEZA = ? AND CODCABEZA = ? AND APLICADO = '000000000000' AND "
                           "CODAPLICAD = ?"),
            {RutinasBaseDatos::ValorTexto(o.estado.Proveedor), RutinasBaseDatos::ValorTexto(cabeza),
             RutinasBaseDatos::ValorTexto(codigo), RutinasBaseDatos::ValorTexto(codigo)},
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // A voucher without a head row gets no line; the certificate still prints, with the
        // order's total.
        if (!rst.Eof())
            l << LineaComprobanteSUSS(rst, base, tasa, base * tasa / 100);
    });
    return l;
}

// The lines of the vouchers paid that bore the cleaning-services withholding: the supplier
// voucher of each gives its rate, from which the base is worked back.
QStringList comprobantesLimpieza(const Orden &o)
{
    QStringList l;
    // Column 15 holds the amount withheld and not the base, the opposite of column 16 in
    // comprobantesSUSS.
    PorComprobanteSUSS(o, 15, [&](const QString &cabeza, const QString &codigo, double retenido) {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT LETRA, NROREAL, FECEMISION, RETLIMP, RETLIMPPOR FROM CTAPROCOMP "
                           "WHERE PROVEEDOR = ? AND NROINTERNO = ? AND CODIGO = ?"),
            {RutinasBaseDatos::ValorTexto(o.estado.Proveedor), RutinasBaseDatos::ValorTexto(cabeza),
             RutinasBaseDatos::ValorTexto(codigo)},
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // Leaves the callback only: this voucher is passed over and the walk goes on with the
        // next.
        if (rst.Eof())
            return;
        const double tasa = rst.Fields(QStringLiteral("RETLIMPPOR")).toDouble();
        // The product is zero if either the amount or the rate is, so this one test also keeps the
        // rate from being a zero divisor. With 14 withheld at 7 the base worked back is 200.
        if (rst.Fields(QStringLiteral("RETLIMP")).toDouble() * tasa != 0)
            l << LineaComprobanteSUSS(rst, retenido * 100 / tasa, tasa, retenido);
    });
    return l;
}

} // namespace

QStringList LineasPeru(const Orden &o, const QString &numero, const RentaPeru &renta)
{
    // The same label names the company's number in the heading and the supplier's below.
    const QString id = EtiquetaIdTributaria;
    // The kind comes with `renta`, because this layout serves both the income-tax certificate and
    // the one that the gross-income slot prints in Peru.
    QStringList l = encabezadoConTelefono(o, numero, id + QStringLiteral(": "), renta.tipo);
    // An amount withheld on a base of 0 has no rate to show: the certificate prints 0,00.
    const double tasa = renta.sujeto != 0 ? renta.retenido / renta.sujeto * 100 : 0;
    l << QStringLiteral(" ") << renta.titulo
      << QStringLiteral("      (Art.33° y 74° del TUO de la Ley del Impuesto a la Renta,")
      << QStringLiteral("     D.S.Nº 054-99-EF; Art.45° del D.S. N° 122-94-EF, modificado")
      << QStringLiteral("          por D.S. N° 194-99-EF; R. de S. Nº 035-98/SUNAT)")
      << QStringLiteral(" ")
      << QStringLiteral("Certifico haber retenido los importes indicados a continuación como")
      << renta.pagosACuenta << QStringLiteral(" ");
    // Leaves out the seventh line, with its Argentine caption, and the next one prints the
    // supplier's number under the country's label.
    l << proveedorLargo(o).mid(0, 6);
    l << Relleno(QStringLiteral("              Numero ") + id, 33) + QStringLiteral(": ") +
             o.Cuit.trimmed()
      << QStringLiteral(" ")
      << QStringLiteral("   Concepto         Honorarios Percibidos     Tasa   Importe Retenido")
      << QStringLiteral("   ") + QString(66, QLatin1Char('-'))
      << renta.concepto + Importe(renta.sujeto) + LineasCertificado::Tasa(tasa, 9) +
             QStringLiteral("% ") + Importe(renta.retenido, 16)
      << QStringLiteral(" ") << QStringLiteral(" ");
    l << Firma();
    return l;
}

// The letter form, shared by income tax and VAT. The caller gives the amounts, the regime and the
// kind, and this takes only names, addresses and numbers from the order and the company.
Certificado CartaAFIP(const Orden &o, const QString &impuesto, const QString &regimen, double monto,
                      double retenido, const QString &numero, const QString &tipo)
{
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI521") + regimen.trimmed())
            .left(50)
            .trimmed();
    // A regime that has no description in the table prints its code, so the line is not left
    // blank.
    const QString descripcion = funcion.isEmpty() ? regimen : funcion;
    const QStringList l{
        Blancos(50) +
            AvisoDePago::NumeroCertificadoEmail(numero, tipo, o.estado.ModoDefinitivo(), o.Emision),
        Blancos(50) + QStringLiteral("Fecha      : ") + FechaEmision(o),
        QStringLiteral(" "),
        QStringLiteral("  A. - Datos del Agente de Retención"),
        QStringLiteral(" "),
        QStringLiteral("    Apellido y nombre o Denominación:") + Empresa(),
        QStringLiteral("    C.U.I.T. Nro: ") + Relleno(DatosGenerales.Cuit, 15),
        QStringLiteral("    Domicilio   : ") + DatosGenerales.Direccion.trimmed(),
        Blancos(18) + CpLocalidad(DatosGenerales.Cp, DatosGenerales.Localidad) + QLatin1Char(' ') +
            DatosGenerales.Provincia.trimmed(),
        QStringLiteral(" "),
        QStringLiteral("  B. - Datos del Sujeto Retenido"),
        QStringLiteral(" "),
        QStringLiteral("    Apellido y nombre o Denominación:") + o.RazonSocial.trimmed(),
        QStringLiteral("    C.U.I.T. Nro: ") + o.Cuit.trimmed(),
        QStringLiteral("    Domicilio   : ") + o.Direccion.trimmed(),
        Blancos(18) + CpLocalidad(o.CodigoPostal, o.Localidad) + QLatin1Char(' ') +
            o.estado.NombreProvincia.trimmed(),
        QStringLiteral(" "),
        QStringLiteral("  C. - Datos de la Retención Practicada"),
        QStringLiteral(" "),
        QStringLiteral("    Impuesto   : ") + impuesto,
        QStringLiteral("    Régimen    : ") + descripcion,
        QStringLiteral("    Comprobante que origina la retención: Orden de Pago ") + NumeroOrden(o),
        QStringLiteral("    Monto del Comprobante que origina la retención: ") + Importe(monto),
        QStringLiteral("    Monto de la retención                         : ") + Importe(retenido),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("    Firma del Agente de Retención"),
        QStringLiteral(" "),
        QStringLiteral("    Aclaración: ") + DatosGenerales.Firmante.trimmed(),
        QStringLiteral("    Cargo     : ") + DatosGenerales.Cargo.trimmed(),
        QStringLiteral(" "),
        QStringLiteral("    Declaro que lo datos consignados en este formulario son correctos y"),
        QStringLiteral("    completos, sin omitir ni falsear dato alguno que deba contener,"),
        QStringLiteral("    siendo fiel expresión de la verdad.")};
    // The lines were built above and are captured by value, so the copies are identical and do not
    // depend on the order any more.
    return {tipo, QStringLiteral("Retención ") + impuesto, ReglaCopia::Relleno, numero,
            [l](int) { return l; }};
}

// The choices are tried in a fixed order and the first that fits wins: Peru's layout, the letter
// form, the installation's own layout and at last the standard one. A new case has to be placed
// with that in mind.
Certificado CertificadoGanancias(const Orden &o, const QString &numero)
{
    if (DatosGenerales.PAIS == u"R")
        return {
            kGanancias, QStringLiteral("4ta.Categoría"), ReglaCopia::Relleno, numero,
            [l = LineasPeru(
                 o, numero,
                 {kGanancias,
                  QStringLiteral("       CERTIFICADO DE RETENCION SOBRE RENTAS DE 4ta. CATEGORIA"),
                  QStringLiteral("pagos a cuenta del Impuesto a la Renta, sobre Rentas de "
                                 "Cuarta Categoría."),
                  QStringLiteral("   Imp.Renta 4ta.Categoria"),
                  o.estado.Retenciones.SujetoGanancias, o.estado.Retenciones.RetencionGanancias})](
                int) { return l; }};
    if (DatosGenerales.OpEmi == u"S")
        return CartaAFIP(o, QStringLiteral("Impuesto a las Ganancias"), o.estado.CodigoRegimen,
                         o.estado.Retenciones.BaseGanancias,
                         o.estado.Retenciones.RetencionGanancias, numero, kGanancias);
    // The order is captured by value because calmont runs later, at each copy.
    if (DatosGenerales.NMOD == u"KEMA")
        return {kGanancias, kTituloGanancias, ReglaCopia::Relleno, numero,
                [o](int copia) { return calmont(o, copia); }};
    Certificado c{kGanancias, kTituloGanancias, ReglaCopia::Relleno, numero,
                  [l = estandar(o, numero)](int) { return l; }};
    // Setting `confirmacion` makes the printing step ask for the number afterwards and record the
    // answer. A reprint must not ask, since its number is already registered.
    if (DatosGenerales.PAIS == u"P" && !o.Reemision)
        c.confirmacion = QStringLiteral("CG");
    return c;
}

// Paraguay is tested before the letter form, so there the letter is reached only by a reprint.
Certificado CertificadoIVA(const Orden &o, const QString &numero)
{
    const CalculoRetenciones::Resultado &r = o.estado.Retenciones;
    // A re-emitted certificate prints the Argentine layout in Paraguay too.
    if (DatosGenerales.PAIS == u"P" && !o.Reemision)
        return CertificadoIVAParaguay(o, numero);
    if (DatosGenerales.OpEmi == u"S")
        return CartaAFIP(o, QStringLiteral("Impuesto al Valor Agregado"), r.RegimenIVA, r.BaseIVA,
                         r.RetencionIVA, numero, QStringLiteral("I"));
    return {QStringLiteral("I"), QStringLiteral("Retención de I.V.A."), ReglaCopia::Relleno, numero,
            [l = ivaArgentina(o, numero)](int) { return l; }};
}

Certificado CertificadoSeguridad(const Orden &o, const QString &numero)
{
    return {QStringLiteral("D"), QStringLiteral("Retención Seguridad"), ReglaCopia::Relleno, numero,
            [l = seguridad(o, numero)](int) { return l; }};
}

// A reprint takes its voucher lines ready-made from the order and does not query the supplier
// account. The list grows with the vouchers, and the certificate goes by the Pagina copy rule,
// where CertificadoSeguridad, of fixed length, uses Relleno.
Certificado CertificadoSUSS(const Orden &o, const QString &numero)
{
    return {
        QStringLiteral("T"), QStringLiteral("Retención General de Contribuciones"),
        ReglaCopia::Pagina, numero,
        [l = ListaSUSS(CabeceraSUSS(o, numero, QStringLiteral("T"), TituloContribuciones(o),
                                    QStringLiteral("      Resolucion Gral. 1784/04 de la A.F.I.P."),
                                    DestinatarioDe(o), ConceptoSUSS(o)),
                       o.Reemision ? o.Comprobantes : comprobantesSUSS(o),
                       o.estado.Retenciones.RetencionSUSS)](int) { return l; }};
}

// Same heading and table as CertificadoSUSS; what changes is the kind, the resolution, the source
// of the lines and the total.
Certificado CertificadoLimpieza(const Orden &o, const QString &numero)
{
    return {
        QStringLiteral("L"), QStringLiteral("Retención Servicio Limpieza"), ReglaCopia::Pagina,
        numero,
        [l = ListaSUSS(CabeceraSUSS(o, numero, QStringLiteral("L"), TituloContribuciones(o),
                                    QStringLiteral("      Resolucion Gral. 1556/03 de la A.F.I.P."),
                                    DestinatarioDe(o), ConceptoSUSS(o)),
                       o.Reemision ? o.Comprobantes : comprobantesLimpieza(o),
                       o.estado.Retenciones.RetencionLimpieza)](int) { return l; }};
}

// The name joins kind, supplier, issue date and number with hyphens, as in "CRG-00123-", the date
// as eight digits from year to day, and "-000100000042". Kind and number tell apart the
// certificates of one order. The result is passed through NombreArchivoSeguro because the parts
// are data.
QString NombrePdf(const Orden &o, const Certificado &c)
{
    return RutinasGenerales::NombreArchivoSeguro(QStringLiteral("CR") + c.tipo + QLatin1Char('-') +
                                                 o.estado.Proveedor.trimmed() + QLatin1Char('-') +
                                                 o.Emision.toString(QStringLiteral("yyyyMMdd")) +
                                                 QLatin1Char('-') + c.numero);
}

// Prints one certificate in the copies asked. The outcome tells a run that never opened an output,
// Cancelada, from one cut short while printing, Abortada; CertificadosOrdenPago treats the two
// differently.
Corrida Imprimo(const Orden &o, const Certificado &c, int copias, const RegistroListado &salida,
                std::vector<RegistroListado> &correos)
{
    using CorridaComprobante::Final;
    // A posting that fails must not have told the supplier.
    CorridaComprobante::CorreoRetenido correo(correos);
    // Everything a run needs is set up inside the function given to Repito, so running it again
    // starts afresh and inherits nothing from the previous run.
    const Final final = CorridaComprobante::Repito(c.titulo, [&]() {
        RegistroListado r = salida;
        // The copy must not go on with the output that `salida` may hold, nor with its page count,
        // so both are cleared before the listing is opened.
        r.salida.reset();
        r.HojaActual = r.DesdeHoja = 0;
        RutinasImpresion::AbroListado(r);
        // Nothing has been printed yet, so the run ends before the mail is opened and before there
        // is a listing to close.
        if (r.Cancelado)
            return Final::SinSalida;
        // Both fonts are made equal, so the certificate comes out in a single one whichever of the
        // two is selected while printing.
        if (c.comprimido) {
            r.FuenteNormal = r.FuenteComprimida;
            r.TamanoNormal = r.TamanoComprimida;
        } else {
            r.FuenteComprimida = r.FuenteNormal;
            r.TamanoComprimida = r.TamanoNormal;
        }
        RutinasImpresion::ImprimoEncabezado(r);
        // The subject, the recipients and the file name must be in the record before it is handed
        // to correo.Abro.
        r.DatosMail[0] = QStringLiteral("Certificado de Retención");
        r.MailDestinatarios = o.estado.EmailsAviso;
        r.PDFArchivo = NombrePdf(o, c);
        correo.Abro(r);
        EscritorCertificado escritor(r, DatosGenerales.OpCarta);
        // The heading can already have been cancelled, in which case no copy is begun.
        bool bien = !r.Cancelado;
        // Copies count from 1, and the layouts that vary by copy depend on it for their captions.
        for (int copia = 1; bien && copia <= copias; ++copia) {
            escritor.EmpiezoCopia(c.regla);
            // The lines of the copy are built once, here, and the assignment inside the condition
            // ends the copy at the first line that cannot be written.
            for (const QString &linea : c.lineas(copia))
                if (!(bien = escritor.Linea(linea)))
                    break;
            // The copy is finished only if its lines all went out; a failure in finishing it also
            // stops the copies that follow.
            bien = bien && escritor.TerminoCopia(c.regla);
        }
        // From here on the steps are the same for a run cut short, so a listing that was opened is
        // closed in both cases. The mail is closed after the listing.
        CodigoConsulta.clear();
        RutinasImpresion::CierroListado(r);
        correo.Cierro(r);
        return bien ? Final::Correcta : Final::Cortada;
    });
    // Translates the outcome for the callers; whatever is neither without output nor cut short
    // counts as printed.
    return final == Final::SinSalida ? Corrida::Cancelada
           : final == Final::Cortada ? Corrida::Abortada
                                     : Corrida::Impresa;
}

} // namespace CertificadosRetencion

// Keeps its own copy of the order, so the certificates are built from the same data through every
// step. `tomados` brings the numbers held from an earlier attempt, which TomoNumeros then keeps or
// drops.
CertificadosOrdenPago::CertificadosOrdenPago(CertificadosRetencion::Orden orden,
                                             NumeracionOrdenPago::Copias copias,
                                             PosteoOrdenPago::Certificados tomados)
    : m_orden(std::move(orden)), m_copias(copias), m_numeros(std::move(tomados))
{
}

CertificadosOrdenPago::~CertificadosOrdenPago() = default;

// Takes the numbers for the withholdings the order bears and returns false at the first one it
// cannot get, with `motivo` handed to the numbering routine for the reason. The numbers obtained
// until then stay in m_numeros, so a new attempt does not take them again.
bool CertificadosOrdenPago::TomoNumeros(QString *motivo)
{
    namespace cr = CertificadosRetencion;
    const EstadoOrdenPago &e = m_orden.estado;
    // Such an order takes no numbers, and that counts as success.
    if (e.Ocasional() || !e.ModoDefinitivo())
        return true;
    const CalculoRetenciones::Resultado &r = e.Retenciones;
    const CalculoRetenciones::Foto &foto = e.Retencion;
    // Each number once per order: one held from an earlier attempt is kept while its
    // withholding stands, and dropped with it (an order edited after a rolled-back posting), so
    // that no certificate prints for a withholding the register will not hold.
    const auto tomo = [&](bool hay, const char *tipo, QString &numero,
                          const QString &jurisdiccion = {}) {
        if (!hay)
            numero.clear();
        // Two cases are already settled: nothing to certify, or a number still held from before.
        if (!hay || !numero.isEmpty())
            return true;
        numero = RutinasDorsel::ObtengoNumeroCertificado(
            QLatin1String(tipo), m_orden.Sucursal, e.NumeracionSecundaria, jurisdiccion, motivo);
        // An empty number is how a failure is recognised, and it stops the sequence.
        return !numero.isEmpty();
    };
    PosteoOrdenPago::Certificados &n = m_numeros;
    // From here on each step is chained to `bien`, so after a failure no further number is used
    // up.
    bool bien =
        tomo(!m_orden.CodRetGan.trimmed().isEmpty() && r.RetencionGanancias != 0, "G", n.ganancias);
    // The cereal certificate takes the VAT number under its own kind.
    const bool cereales = cr::HayCertificadoCereales(e);
    // The cereal certificate takes a number even when no VAT was withheld, and it shares the n.iva
    // field. Tomados and certificados must decide between the two kinds with the same test.
    bien = bien && tomo(e.RetieneIVA != u"N" && (cereales || r.RetencionIVA != 0),
                        cereales ? "Z" : "I", n.iva);
    // The receivers depend on the order's present amounts, so a list from an earlier attempt is
    // discarded before the new one is made.
    m_receptores.clear();
    // Only the construction numbers of this attempt's receivers are kept.
    const auto anteriores = std::exchange(n.construccion, {});
    // The partners are read once for the order: the register posts their rows with the very
    // list their numbers were taken for, a partner added or removed meanwhile notwithstanding.
    const bool conSocios = foto.proveedor.RETCONSTRU == u"S" && foto.ajustes.aplicar2682;
    // A list already held is not read again, so it goes on matching the numbers taken for it.
    if (bien && conSocios && !n.socios) {
        // Read into a local and stored only on success, so that a failed read is not mistaken
        // later for a list already held.
        std::vector<RegistroRetenciones::Socio> socios;
        bien = RegistroRetenciones::SociosDe(e.Proveedor, socios);
        if (bien)
            n.socios = std::move(socios);
    }
    if (bien && foto.proveedor.RETCONSTRU == u"S" &&
        r.RetencionConstruccion[0] + r.RetencionConstruccion[1] != 0) {
        // Without partners there is a single certificate, whose number lives at position 0, 0.
        // m_receptores stays empty, and that is how certificados tells this case from the other.
        if (!foto.ajustes.aplicar2682) {
            n.construccion[0][0] = anteriores[0][0];
            bien = tomo(true, "S", n.construccion[0][0]);
        } else {
            // Every partner's and element's number before any certificate prints.
            m_receptores = cr::ReceptoresConstruccion(m_orden, *n.socios);
            // The walk goes on to the end even after a failure: taking stops, but the numbers that
            // the remaining receivers already held are still put back.
            for (const cr::ReceptorConstruccion &receptor : m_receptores) {
                const auto p = std::size_t(receptor.socio), el = std::size_t(receptor.elemento);
                n.construccion[p][el] = anteriores[p][el];
                bien = bien && tomo(true, "S", n.construccion[p][el]);
            }
        }
    }
    // Each of these needs both the supplier's flag and an amount. They are taken in the order in
    // which certificados prints them.
    bien = bien &&
           tomo(foto.proveedor.RETSUS == u"S" && r.RetencionEventual != 0, "N", n.eventual) &&
           tomo(foto.proveedor.RETLIM == u"S" && r.RetencionLimpieza != 0, "L", n.limpieza) &&
           tomo(foto.proveedor.RETSEGUR == u"S" && r.RetencionSeguridad != 0, "D", n.seguridad) &&
           tomo(foto.proveedor.RETSUSS == u"S" && r.RetencionSUSS != 0, "T", n.contribuciones);
    // Kind "B" is numbered by jurisdiction, so the slot's own is passed along. A slot with nothing
    // to certify has its old number cleared and does not stop the loop.
    for (std::size_t i = 0; bien && i < n.iibb.size(); ++i)
        bien = tomo(cr::HayCertificadoIngresosBrutos(e, int(i)), "B", n.iibb[i],
                    e.Jurisdicciones[i].trimmed());
    return bien;
}

// Pairs each number held with the key of the table row it came from. Kind "G" with number
// 000100000042 gives "SI091CG0001", and kind "B" in jurisdiction "BA" gives "SI091CB0001BA".
std::vector<CertificadosOrdenPago::NumeroTomado> CertificadosOrdenPago::Tomados() const
{
    const EstadoOrdenPago &e = m_orden.estado;
    const PosteoOrdenPago::Certificados &n = m_numeros;
    std::vector<NumeroTomado> tomados;
    const auto agrego = [&](const QString &numero, const char *tipo,
                            const QString &jurisdiccion = {}) {
        // The number begins with the point of sale of the row it was taken from.
        if (!numero.isEmpty())
            tomados.push_back(
                {QStringLiteral("SI091C") + QLatin1String(tipo) + numero.left(4) + jurisdiccion,
                 e.NumeracionSecundaria, numero});
    };
    agrego(n.ganancias, "G");
    // The same test as in TomoNumeros; with another, the key would name a row the number did not
    // come from.
    agrego(n.iva, CertificadosRetencion::HayCertificadoCereales(e) ? "Z" : "I");
    // Goes by element first and by partner within it; the empty positions are dropped by agrego.
    for (std::size_t el = 0; el < 2; ++el)
        for (const auto &socio : n.construccion)
            agrego(socio[el], "S");
    agrego(n.eventual, "N");
    agrego(n.limpieza, "L");
    agrego(n.seguridad, "D");
    agrego(n.contribuciones, "T");
    for (std::size_t i = 0; i < n.iibb.size(); ++i)
        agrego(n.iibb[i], "B", e.Jurisdicciones[i].trimmed());
    return tomados;
}

// Lists what is to be printed without building it. The entries point to the numbers in m_numeros
// and to the receivers in m_receptores, so the list must be used while this object lives and
// before TomoNumeros runs again.
std::vector<CertificadosOrdenPago::Pendiente> CertificadosOrdenPago::certificados()
{
    namespace cr = CertificadosRetencion;
    std::vector<Pendiente> lista;
    PosteoOrdenPago::Certificados &n = m_numeros;
    const cr::Orden &o = m_orden;
    // Each kind in the order its numbers were taken; position 3 of the copies serves the whole
    // S.U.S.S. family, positions 5 to 10 the gross-income slots.
    const auto agrego = [&](QString &numero, int copias, auto armo, bool construccion = false) {
        // A withholding without a number has no certificate. The number is captured by reference
        // and read when the certificate is built, and the layout is not built until then, so
        // listing does not trigger what a builder may do, such as asking for the cereal type.
        if (!numero.isEmpty())
            lista.push_back(
                {[armo, &numero] { return armo(numero); }, copias, &numero, construccion});
    };
    agrego(n.ganancias, m_copias[0],
           [&o](const QString &c) { return cr::CertificadoGanancias(o, c); });
    if (cr::HayCertificadoCereales(o.estado))
        agrego(n.iva, m_copias[1],
               [&o](const QString &c) { return cr::CertificadoCereales(o, c); });
    else
        agrego(n.iva, m_copias[1], [&o](const QString &c) { return cr::CertificadoIVA(o, c); });
    // With no receivers this is the single certificate, if it has a number; with receivers, the
    // loop below gives one for each.
    if (m_receptores.empty())
        agrego(
            n.construccion[0][0], m_copias[2],
            [&o](const QString &c) { return cr::CertificadoConstruccion(o, c); }, true);
    // The receiver is captured by reference to the member's own element and not to a copy, so
    // m_receptores must not change while the list is in use.
    for (const cr::ReceptorConstruccion &receptor : m_receptores)
        agrego(
            n.construccion[std::size_t(receptor.socio)][std::size_t(receptor.elemento)],
            m_copias[2],
            [&o, &receptor](const QString &c) {
                return cr::CertificadoConstruccionRG2682(o, receptor, c);
            },
            true);
    agrego(n.eventual, m_copias[2],
           [&o](const QString &c) { return cr::CertificadoEventual(o, c); });
    agrego(n.limpieza, m_copias[2],
           [&o](const QString &c) { return cr::CertificadoLimpieza(o, c); });
    agrego(n.seguridad, m_copias[2],
           [&o](const QString &c) { return cr::CertificadoSeguridad(o, c); });
    agrego(n.contribuciones, m_copias[2],
           [&o](const QString &c) { return cr::CertificadoSUSS(o, c); });
    // Slot 0 uses position 4 of the copies array, counted from 0, and the following slots go on
    // from there.
    for (std::size_t i = 0; i < n.iibb.size(); ++i)
        agrego(n.iibb[i], m_copias[4 + i], [&o, slot = int(i)](const QString &c) {
            return cr::CertificadoIngresosBrutos(o, slot, c);
        });
    return lista;
}

// True when at least one certificate has both a number and copies to print. It builds none of
// them, and it has to follow TomoNumeros, since the list is empty without numbers.
bool CertificadosOrdenPago::PideSalida()
{
    for (const Pendiente &p : certificados())
        if (p.copias > 0)
            return true;
    return false;
}

// Prints the pending certificates in order. Cancelling one does not stop the rest, except within
// the construction group.
void CertificadosOrdenPago::Imprimo(const RegistroListado &salida)
{
    namespace cr = CertificadosRetencion;
    bool construccionCancelada = false;
    for (const Pendiente &p : certificados()) {
        // A certificate with no copies asked is neither built nor confirmed, but its number stays
        // taken.
        if (p.copias <= 0 || (p.construccion && construccionCancelada))
            continue;
        // The layout is built at this moment, with the number held now.
        const cr::Certificado c = p.armo();
        const cr::Corrida corrida = cr::Imprimo(m_orden, c, p.copias, salida, m_correos);
        // A construction output cancelled ends every construction certificate still to print;
        // their numbers stay taken.
        construccionCancelada =
            construccionCancelada || (p.construccion && corrida == cr::Corrida::Cancelada);
        // A run cut short is confirmed too, since something may have been printed; only a run
        // without output is not. The answer is written through the pointer into m_numeros, so that
        // what is recorded later is the confirmed number and not the one first taken.
        if (corrida != cr::Corrida::Cancelada && !c.confirmacion.isEmpty())
            *p.numero = cr::ConfirmoNumeroParaguay(m_orden, c.numero, c.confirmacion);
    }
}

// To be called once the order is posted. The list is emptied as it is taken, so a second call does
// not send the same mails again.
void CertificadosOrdenPago::EnvioCorreos()
{
    for (RegistroListado &r : std::exchange(m_correos, {}))
        RutinasImpresion::EnvioMailPDF(r);
}
