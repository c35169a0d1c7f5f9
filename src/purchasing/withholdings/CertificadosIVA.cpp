#include "CertificadosIVA.h"

#include "ArregloLineas.h"
#include "AvisoDePago.h"
#include "BloquesCertificado.h"
#include "CajaDeTexto.h"
#include "CalculoRetenciones.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "FRMNumera.h"
#include "LineasCertificado.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"

#include "clsConexion.h"

#include <QDate>
#include <QStringList>

#include <optional>
#include <vector>

namespace CertificadosRetencion {

namespace {

using LineasCertificado::Blancos;
using LineasCertificado::Importe;
using LineasCertificado::ImporteRecortado;
using LineasCertificado::Relleno;

const QString kTituloIVA = QStringLiteral("Retención de I.V.A.");

// A voucher's head row in the supplier account.
struct CabezaComprobante
{
    QString nroReal;
    QDate emision;
    double total = 0;
};

// False when the head row is gone.
bool leoCabeza(const QString &proveedor, const QString &cabeza, const QString &codigo,
               CabezaComprobante &v)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT NROREAL, FECEMISION, TOTALML FROM CTAPRO WHERE PROVEEDOR = ? AND "
                       "CABEZA = ? AND CODCABEZA = ? AND APLICADO = '000000000000' AND "
                       "CODAPLICAD = ?"),
        {RutinasBaseDatos::ValorTexto(proveedor), RutinasBaseDatos::ValorTexto(cabeza),
         RutinasBaseDatos::ValorTexto(codigo), RutinasBaseDatos::ValorTexto(codigo)},
        cn.TipoDeCursor, cn.UbicacionCursor, cn);
    if (rst.Eof())
        return false;
    v.nroReal = RutinasDorsel::FormateoNumeroComprobante(
        rst.Texto(QStringLiteral("NROREAL")).trimmed(), DatosGenerales.PAIS);
    v.emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
    v.total = rst.Fields(QStringLiteral("TOTALML")).toDouble();
    return true;
}

// The vouchers paid that bore the withholding (the ordinary VAT, or the cereal one kept apart
// from it, the same figures the certificate's amount sums) and, when asked, a base, found in the
// account; the line is made by the layout.
template <typename Linea>
QStringList comprobantesIVA(const Orden &o, bool deCereales, bool conBase, Linea linea)
{
    const ArregloLineas &c = o.estado.Comprobantes;
    const ArregloLineas &d = o.estado.DatosComprobantes;
    const std::vector<CalculoRetenciones::ColumnasRenglon> &columnas =
        o.estado.Retenciones.columnas;
    QStringList l;
    for (int i = 0; i < c.Filas() && !c.Vacia(i); ++i) {
        if (deCereales && std::size_t(i) >= columnas.size())
            break;
        const QString cabeza = c(i, 2).trimmed();
        const double retenido = RutinasGenerales::ConviertoNumero(
            deCereales ? columnas[std::size_t(i)].cereal : d(i, 11));
        const double base = RutinasGenerales::ConviertoNumero(
            deCereales ? columnas[std::size_t(i)].baseCereal : d(i, 13));
        if (cabeza == u"000000000000" || retenido == 0 || (conBase && base == 0))
            continue;
        CabezaComprobante v;
        if (leoCabeza(o.estado.Proveedor, cabeza, d(i, 0).trimmed(), v))
            l << linea(v, base, retenido);
    }
    return l;
}

QStringList paraguay(const Orden &o, const QString &numero)
{
    const double retenido = o.estado.Retenciones.RetencionIVA;
    const QString id = EtiquetaIdTributaria;
    const QStringList lugar = EncabezadoConLugar(o, numero, QStringLiteral("I"));
    QStringList l{QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO AL VALOR AGREGADO"),
                  QStringLiteral(" "),
                  lugar[0],
                  QStringLiteral("Actividad/Giro:") + DatosGenerales.Actividad.trimmed(),
                  Relleno(DatosGenerales.Direccion, 35),
                  lugar[2],
                  lugar[3],
                  Relleno(id + QStringLiteral(": ") + Relleno(DatosGenerales.Cuit, 15), 50) +
                      QStringLiteral("Fecha : ") + FechaEmision(o),
                  QStringLiteral(" ")};
    l << ProveedorCorto(DestinatarioDe(o)).mid(0, 4)
      << Blancos(9) + id + QLatin1Char(':') + o.Cuit.trimmed() << QStringLiteral(" ")
      << QStringLiteral("LIQUIDACION DE LA RETENCION QUE SE PRACTICA:") << QStringLiteral(" ")
      << QStringLiteral("Fecha de Pago: ") + FechaEmision(o)
      << QStringLiteral("Orden de Pago: ") + NumeroOrden(o) << QStringLiteral(" ")
      << QStringLiteral(
             " Comprobante     Fecha Emision     Base Afecta  % Retencion  Importe Retencion")
      << QStringLiteral(" ") + QString(77, QLatin1Char('-'));
    l << comprobantesIVA(
        o, false, true, [](const CabezaComprobante &v, double base, double iva) -> QString {
            return v.nroReal + v.emision.toString(u"dd/MM/yyyy") + Blancos(6) + Importe(base, 17) +
                   RutinasImpresion::FormateoImporte(0, iva / base * 100, 11) + Importe(iva, 21);
        });
    l << QStringLiteral(" ") << SonEnLetras(retenido) << QStringLiteral(" ") << Firma();
    return l;
}

QStringList cereales(const Orden &o, const QString &numero, const QString &cereal)
{
    const CalculoRetenciones::Resultado &r = o.estado.Retenciones;
    QStringList l{QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO AL VALOR AGREGADO REGIMEN ") +
                      r.RegimenCereales,
                  QStringLiteral("      Resolucion Gral. 4217 de la D.G.I."), QStringLiteral(" ")};
    l << EncabezadoConLugar(o, numero, QStringLiteral("I")) << QStringLiteral(" ")
      << QStringLiteral("Identificacion del responsable de la retencion:") << QStringLiteral(" ")
      << ProveedorCorto(DestinatarioDe(o)) << QStringLiteral(" ")
      << QStringLiteral("Por la presente se deja constancia de haberse efectuado la retencion")
      << QStringLiteral("en el impuesto al valor agregado por la suma de ") +
             DatosGenerales.MonedaLocal.trimmed();
    const std::array<QString, 4> letras = EnLetras(r.RetencionCereales, 50);
    for (int i = 0; i < 3; ++i)
        if (!letras[static_cast<std::size_t>(i)].trimmed().isEmpty())
            l << letras[static_cast<std::size_t>(i)];
    l << QLatin1Char('(') + ImporteRecortado(r.RetencionCereales) +
             QStringLiteral("), por la operacion de compra ") + cereal + QLatin1Char(',')
      << QStringLiteral("segun factura(s) o documento(s) equivalente(s):") << QStringLiteral(" ");
    l << comprobantesIVA(o, true, false, [](const CabezaComprobante &v, double, double) -> QString {
        return Blancos(8) + v.nroReal + QLatin1Char(' ') + v.emision.toString(u"dd/MM/yyyy") +
               Blancos(3) + Importe(v.total);
    });
    l << QStringLiteral("De acuerdo a lo establecido por la resolucion general 4217.")
      << QStringLiteral(" ")
      << QStringLiteral("Este comprobante se extiende en las condiciones previstas en art.9")
      << QStringLiteral("de la resolucion general ya citada, a los fines de respaldar el")
      << QStringLiteral("computo de la retencion practicada, con arreglo a lo dispuesto en el")
      << QStringLiteral("art.11 de la mencionada norma.") << QStringLiteral(" ")
      << QStringLiteral(" ") << QStringLiteral(" ") << Firma();
    return l;
}

} // namespace

Certificado CertificadoIVAParaguay(const Orden &o, const QString &numero)
{
    return {QStringLiteral("I"), kTituloIVA, ReglaCopia::RellenoMultiplo, numero,
            [l = paraguay(o, numero)](int) { return l; }, false, QStringLiteral("CI")};
}

bool HayCertificadoCereales(const EstadoOrdenPago &e)
{
    return (DatosGenerales.NMOD == u"KALV" || DatosGenerales.NMOD == u"RENK") &&
           e.Retenciones.HayRetencionCereales;
}

Certificado CertificadoCereales(const Orden &o, const QString &numero)
{
    const CalculoRetenciones::Resultado &r = o.estado.Retenciones;
    if (DatosGenerales.OpEmi == u"S")
        return CartaAFIP(o, QStringLiteral("Impuesto al Valor Agregado"), r.RegimenCereales,
                         r.BaseCereales, r.RetencionCereales, numero, QStringLiteral("Z"));
    // The type is part of the certificate's text: there is no printing it without one.
    QString cereal;
    while (cereal.isEmpty())
        cereal = Dialogos::InputBox(QStringLiteral("Ingrese el tipo de cereal"),
                                    QStringLiteral("Retención de Cereales"), {})
                     .value_or(QString())
                     .trimmed();
    return {QStringLiteral("Z"), kTituloIVA, ReglaCopia::Relleno, numero,
            [l = cereales(o, numero, cereal)](int) { return l; }};
}

QString ConfirmoNumeroParaguay(const Orden &o, const QString &numero, const QString &clase)
{
    for (;;) {
        const NumeroNumera n =
            PidoNumeracion({.codigo = clase,
                            .letra = o.CodigoMovimiento,
                            .sucursal = numero.left(4),
                            .preset = numero,
                            .casilla = static_cast<qint16>(o.estado.NumeracionSecundaria)});
        if (!n.numero.trimmed().isEmpty())
            return n.sucursal.trimmed() + n.numero.trimmed();
    }
}

} // namespace CertificadosRetencion
