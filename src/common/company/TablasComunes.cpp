#include "TablasComunes.h"

#include "ClsCuentaCorriente.h"
#include "Esquema.h"
#include "TablasContabilidad.h"
#include "TablasRegistros.h"
#include "TablasStock.h"

namespace TablasComunes {

void Registro()
{
    // The stock record classes' tables and the columns the stock routines read of later folders'.
    TablasRegistros::RegistroStock();
    TablasStock::Registro();
    using Esquema::Columna;
    using Esquema::Con;
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    // Vouchers registered right before they are printed; the row goes when the voucher is
    // posted. The duplicate checks look numbers up by kind, letter and number.
    Esquema::Registro(
        {{QStringLiteral("CONTROL"),
          {De("CONTROL", Tipo::Autonumerico), De("FECHA", Tipo::FechaHora), Texto("USUARIO", 8),
           De("FECHAEMISION", Tipo::Fecha), Texto("CODIGO", 10), Texto("TIPO", 2),
           Texto("DESCRIPCION", 30), Texto("OPCION", 50), Texto("LETRA", 1),
           Texto("COMPROBANTE", 12), Texto("NUMERO", 15), Texto("RAZONSOCIAL", 60),
           De("TOTALML", Tipo::Doble), De("TOTALME", Tipo::Doble), Texto("COMPUTADORA", 15),
           Texto("HASTA", 8)},
          {QStringLiteral("CONTROL")},
          {{QStringLiteral("TIPO"), QStringLiteral("LETRA"), QStringLiteral("COMPROBANTE")}}}});

    // A voucher's amounts by tax rate and its perceptions by jurisdiction, the jurisdictions
    // in which each party bears perceptions, and the retentions: the voucher postings write
    // them through the tax routines, on the customer side and on the supplier side.
    const Columna importe = De("", Tipo::Doble);
    const auto importes = [&](std::initializer_list<const char *> nombres) {
        std::vector<Columna> columnas;
        for (const char *n : nombres) {
            Columna c = importe;
            c.nombre = QString::fromLatin1(n);
            columnas.push_back(c);
        }
        return columnas;
    };
    for (const char *lado : {"CLIENTE", "PROVEEDOR"}) {
        const bool cliente = QLatin1String(lado) == QLatin1String("CLIENTE");
        const QString parte = QString::fromLatin1(lado);
        const QString cta = cliente ? QStringLiteral("CTACLI") : QStringLiteral("CTAPRO");
        const std::vector<Columna> comprobante = {Texto(lado, 15), Texto("NROINTERNO", 12),
                                                  Texto("CODIGO", 2)};
        const QStringList claveComprobante = {parte, QStringLiteral("NROINTERNO"),
                                              QStringLiteral("CODIGO")};
        // The customer's rate and perception rows are described with their record classes.
        Esquema::Registro(
            {cliente ? ClsCtaclitasas::Descripcion()
                     : Esquema::Tabla{cta + QStringLiteral("TASAS"),
                                      Con(Con(comprobante, {Texto("TASA", 1)}),
                                          importes({"ALICUOTA", "GRAVADOML", "NOGRAVADOML", "IVAML",
                                                    "IVANOIML", "GRAVADOME", "NOGRAVADOME", "IVAME",
                                                    "IVANOIME"})),
                                      claveComprobante + QStringList{QStringLiteral("TASA")},
                                      {}},
             cliente
                 ? ClsCtaclicomp::TablaPercepciones()
                 : Esquema::Tabla{cta + QStringLiteral("PERCEP"),
                                  Con(Con(comprobante,
                                          {Texto("JURISDICCION", 2), Texto("SITUACION", 1)}),
                                      importes(
                                          {"ALICUOTA", "IMPORTEML", "IMPORTEME", "COEFICIENTE"})),
                                  claveComprobante + QStringList{QStringLiteral("JURISDICCION")},
                                  {}},
             {cliente ? QStringLiteral("CLTESPERCEP") : QStringLiteral("PROVPERCEP"),
              Con({Texto(lado, 15), Texto("JURISDICCION", 2), Texto("SITUACION", 1)},
                  importes({"ALICUOTALOCAL", "ALICUOTAMULTI", "COEFICIENTE"})),
              {parte, QStringLiteral("JURISDICCION")},
              {}}});
    }
    Esquema::Registro(
        {ClsCtaclireten::Descripcion(),
         {QStringLiteral("RETENCIO"),
          {De("RETENCIO", Tipo::Autonumerico), Texto("PROVEEDOR", 15), De("FECRETEN", Tipo::Fecha),
           Texto("NROOP", 12), Texto("TIPO", 1), De("IMPRETEN", Tipo::Doble)},
          {QStringLiteral("RETENCIO")},
          {{QStringLiteral("PROVEEDOR"), QStringLiteral("FECRETEN"), QStringLiteral("NROOP")}}}});

    TablasContabilidad::RegistroEmpresa();
}

} // namespace TablasComunes
