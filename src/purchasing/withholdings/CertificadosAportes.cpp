#include "CertificadosAportes.h"

#include "BloquesCertificado.h"
#include "CalculoRetenciones.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstadoOrdenPago.h"
#include "LineasCertificado.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RegistroRetenciones.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasBusquedas.h"

#include "clsConexion.h"

#include <QDate>
#include <QStringList>

namespace CertificadosRetencion {

namespace {

using LineasCertificado::Blancos;
using LineasCertificado::Importe;

const QString kTituloConstructoras = QStringLiteral("Retención Constructoras");

// The lines of the vouchers paid that bore the temporary-staff withholding: the voucher and
// every voucher applied to it, a credit note with its sign.
QStringList comprobantesEventual(const Orden &o)
{
    QStringList l;
    PorComprobanteSUSS(o, 10, [&](const QString &cabeza, const QString &codigo, double) {
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral(
                "SELECT V.LETRA, V.RETSERV, V.RETSERVPOR, V.SIGNO, V.FECEMISION, V.NROREAL "
                "FROM CTAPRO C INNER JOIN CTAPROCOMP V ON V.PROVEEDOR = C.PROVEEDOR AND "
                "V.NROINTERNO = C.NROINTERNO AND V.CODIGO = C.CODAPLICAD WHERE C.PROVEEDOR = ? "
                "AND C.CABEZA = ? AND C.CODCABEZA = ? "
                "ORDER BY C.CABEZA, C.CODCABEZA, C.APLICADO, C.CODAPLICAD"),
            {RutinasBaseDatos::ValorTexto(o.estado.Proveedor), RutinasBaseDatos::ValorTexto(cabeza),
             RutinasBaseDatos::ValorTexto(codigo)},
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        for (; !rst.Eof(); rst.MoveNext()) {
            const double retenido = rst.Fields(QStringLiteral("RETSERV")).toDouble();
            const double tasa = rst.Fields(QStringLiteral("RETSERVPOR")).toDouble();
            if (retenido * tasa == 0)
                continue;
            const double signo = rst.Fields(QStringLiteral("SIGNO")).toDouble();
            l << LineaComprobanteSUSS(
                rst, retenido * signo, tasa,
                RutinasGenerales::RedondeoImportes(retenido * tasa / 100 * signo));
        }
    });
    return l;
}

QStringList construccion(const Orden &o, const QString &numero)
{
    const CalculoRetenciones::Resultado &r = o.estado.Retenciones;
    const double sujeto = r.SujetoConstruccion[0];
    const double deducciones = o.estado.Retencion.totalDeducciones;
    const double retenido = r.RetencionConstruccion[0];
    QStringList l = CabeceraSUSS(o, numero, QStringLiteral("S"), TituloAportes(o),
                                 QStringLiteral("      Resolucion Gral. 4052/95 de la D.G.I."),
                                 DestinatarioDe(o), ConceptoSUSS(o));
    l << QStringLiteral(" ")
      << (o.Reemision ? QStringLiteral(" Importe Abonado Alicuota       Retencion Retencion a "
                                       "Deducir Importe Retenido")
                      : QStringLiteral(" Importe Abonado Alicuota       Retencion Retencion a "
                                       "deducir Importe Retenido"))
      << QStringLiteral(" ") + QString(77, QLatin1Char('-'))
      << Importe(sujeto, 16) +
             (sujeto == 0 ? Blancos(9)
                          : LineasCertificado::Tasa((deducciones + retenido) / sujeto * 100, 9)) +
             Importe(deducciones + retenido, 16) + Importe(deducciones, 20) + Importe(retenido, 17)
      << QStringLiteral(" ") << SonEnLetras(retenido) << QStringLiteral(" ") << Firma();
    return l;
}

QStringList construccionRG2682(const Orden &o, const ReceptorConstruccion &receptor,
                               const QString &numero)
{
    const CalculoRetenciones::Resultado &r = o.estado.Retenciones;
    const CalculoRetenciones::Acumulados &a = o.estado.Retencion.acumulados;
    const auto e = static_cast<std::size_t>(receptor.elemento);
    const auto parte = [&receptor](double importe) {
        return RutinasGenerales::RedondeoImportes(importe * receptor.participacion / 100);
    };
    const double retenido = parte(r.RetencionConstruccion[e]);
    const double base = parte(r.SujetoConstruccion[e] + a.SujetoAnualConstruccion[e]);
    const double anteriores = parte(a.RetenidoAnualConstruccion[e]);
    QStringList l = CabeceraSUSS(o, numero, QStringLiteral("S"), TituloAportes(o),
                                 QStringLiteral("      Resolucion Gral. 2682/09 de la A.F.I.P."),
                                 receptor.destinatario, ConceptoSUSS(o));
    l << QStringLiteral(" ");
    if (o.Reemision) {
        // The register keeps only the amount withheld of each partner and element.
        l << QStringLiteral("Importe Retencion    Alicuota") << QString(45, QLatin1Char('-'))
          << Importe(retenido, 17) + Blancos(4) +
                 (receptor.elemento == 0 ? QStringLiteral("1,20% (Ingeniería)")
                                         : QStringLiteral("2,50% (Arquitectura u Otras)"))
          << QStringLiteral(" ") << SonEnLetras(retenido) << QStringLiteral(" ") << Firma();
        return l;
    }
    l << QStringLiteral(
             "Base de Calculo  Alícuota       Retención   Ret.Anteriores  Importe Retenido")
      << QString(76, QLatin1Char('-'))
      << Importe(base) + Blancos(3) +
             (receptor.elemento == 0 ? QStringLiteral("1,20%") : QStringLiteral("2,50%")) +
             Blancos(3) + Importe(RutinasGenerales::RedondeoImportes(anteriores + retenido)) +
             Blancos(2) + Importe(anteriores) + Blancos(3) + Importe(retenido)
      << QStringLiteral(" ") << SonEnLetras(retenido) << QStringLiteral(" ") << Firma();
    return l;
}

} // namespace

Certificado CertificadoEventual(const Orden &o, const QString &numero)
{
    // This installation withholds the stamp tax under the same regime; a reprint from the
    // register keeps the temporary-staff certificate.
    const bool sellos = !o.Reemision && DatosGenerales.NMOD == u"DUVE";
    QStringList l = ListaSUSS(
        CabeceraSUSS(
            o, numero, QStringLiteral("N"),
            sellos ? QStringLiteral("CONSTANCIA DE RETENCION IMPUESTO A LOS SELLOS")
                   : TituloContribuciones(o),
            sellos ? QString() : QStringLiteral("      Resolucion Gral. 3983/95 de la D.G.I."),
            DestinatarioDe(o), sellos ? QStringLiteral("Concepto     : SELLOS") : ConceptoSUSS(o)),
        o.Reemision ? o.Comprobantes : comprobantesEventual(o),
        o.estado.Retenciones.RetencionEventual);
    return {QStringLiteral("N"), QStringLiteral("Retención Servicios Eventuales"),
            ReglaCopia::Pagina, numero, [l](int) { return l; }};
}

Certificado CertificadoConstruccion(const Orden &o, const QString &numero)
{
    return {QStringLiteral("S"), kTituloConstructoras, ReglaCopia::Relleno, numero,
            [l = construccion(o, numero)](int) { return l; }};
}

std::vector<ReceptorConstruccion>
ReceptoresConstruccion(const Orden &o, const std::vector<RegistroRetenciones::Socio> &lista)
{
    std::vector<ReceptorConstruccion> receptores;
    std::vector<ReceptorConstruccion> socios;
    for (const RegistroRetenciones::Socio &s : lista) {
        Destinatario d;
        if (s.existe) {
            QString funcion;
            RutinasSarvel::LeoProvincia(s.provincia.trimmed(), d.Provincia, funcion);
            d = {s.razonSocial, s.direccion, s.codigoPostal, s.localidad, d.Provincia, s.cuit};
        } else {
            d.RazonSocial = QStringLiteral("** INEXISTENTE");
        }
        socios.push_back({0, static_cast<int>(socios.size()), d, s.participacion});
    }
    if (socios.empty())
        socios.push_back({0, 0, DestinatarioDe(o), 100});
    for (int elemento = 0; elemento < 2; ++elemento) {
        if (o.estado.Retenciones.RetencionConstruccion[static_cast<std::size_t>(elemento)] == 0)
            continue;
        for (ReceptorConstruccion socio : socios) {
            socio.elemento = elemento;
            receptores.push_back(socio);
        }
    }
    return receptores;
}

Certificado CertificadoConstruccionRG2682(const Orden &o, const ReceptorConstruccion &receptor,
                                          const QString &numero)
{
    return {QStringLiteral("S"), kTituloConstructoras, ReglaCopia::Relleno, numero,
            [l = construccionRG2682(o, receptor, numero)](int) { return l; }};
}

} // namespace CertificadosRetencion
