/*
 * Declares to Esquema the tables that voucher handling shares: vouchers about to be printed,
 * amounts by tax rate, perceptions and retentions. Registro runs the stock registrations first,
 * then its own, then the company accounting ones. Each table is described by its name, columns,
 * key columns and further lookup column lists. Small lambdas build the columns, so one loop can
 * produce matching customer and supplier tables.
 */
#include "TablasComunes.h"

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
    using Esquema::Tipo;
    // Text columns need a length, so they are built apart from the other types.
    const auto texto = [](const char *nombre, int largo) {
        return Columna{QString::fromLatin1(nombre), Tipo::Texto, largo, {}, false};
    };
    // The length is 0 here because these types take none; a text column belongs in texto.
    const auto de = [](const char *nombre, Tipo tipo) {
        return Columna{QString::fromLatin1(nombre), tipo, 0, {}, false};
    };
    // Vouchers registered right before they are printed; the row goes when the voucher is
    // posted. The duplicate checks look numbers up by kind, letter and number.
    Esquema::Registro(
        {{QStringLiteral("CONTROL"),
          {de("CONTROL", Tipo::Autonumerico), de("FECHA", Tipo::FechaHora), texto("USUARIO", 8),
           de("FECHAEMISION", Tipo::Fecha), texto("CODIGO", 10), texto("TIPO", 2),
           texto("DESCRIPCION", 30), texto("OPCION", 50), texto("LETRA", 1),
           texto("COMPROBANTE", 12), texto("NUMERO", 15), texto("RAZONSOCIAL", 60),
           de("TOTALML", Tipo::Doble), de("TOTALME", Tipo::Doble), texto("COMPUTADORA", 15),
           texto("HASTA", 8)},
          {QStringLiteral("CONTROL")},
          {{QStringLiteral("TIPO"), QStringLiteral("LETRA"), QStringLiteral("COMPROBANTE")}}}});

    // A voucher's amounts by tax rate and its perceptions by jurisdiction, the jurisdictions
    // in which each party bears perceptions, and the retentions: the voucher postings write
    // them through the tax routines, on the customer side and on the supplier side.
    const Columna importe = de("", Tipo::Doble);
    // Copies the unnamed importe column once per name and changes only the name, so the amount
    // columns all share the type Doble.
    const auto importes = [&](std::initializer_list<const char *> nombres) {
        std::vector<Columna> columnas;
        for (const char *n : nombres) {
            Columna c = importe;
            c.nombre = QString::fromLatin1(n);
            columnas.push_back(c);
        }
        return columnas;
    };
    // The first list is taken by value, so appending leaves comprobante intact for the next table.
    // Nested calls keep the order: voucher columns, then the table's own, then the amounts.
    const auto con = [](std::vector<Columna> a, const std::vector<Columna> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The first pass yields CTACLITASAS, CTACLIPERCEP and CLTESPERCEP, the second CTAPROTASAS,
    // CTAPROPERCEP and PROVPERCEP. The side's name also serves as the name of the party column.
    for (const char *lado : {"CLIENTE", "PROVEEDOR"}) {
        const bool cliente = QLatin1String(lado) == QLatin1String("CLIENTE");
        const QString parte = QString::fromLatin1(lado);
        const QString cta = cliente ? QStringLiteral("CTACLI") : QStringLiteral("CTAPRO");
        // These columns open both voucher tables and claveComprobante repeats their names, so a
        // renamed column has to change in both places.
        const std::vector<Columna> comprobante = {texto(lado, 15), texto("NROINTERNO", 12),
                                                  texto("CODIGO", 2)};
        const QStringList claveComprobante = {parte, QStringLiteral("NROINTERNO"),
                                              QStringLiteral("CODIGO")};
        // The key adds TASA or JURISDICCION to the voucher, giving a row per rate or per
        // jurisdiction. SITUACION stays outside the key, so it does not distinguish two rows of
        // the same jurisdiction. The third table holds the party's own rates and therefore has no
        // voucher columns.
        Esquema::Registro(
            {{cta + QStringLiteral("TASAS"),
              con(con(comprobante, {texto("TASA", 1)}),
                  importes({"ALICUOTA", "GRAVADOML", "NOGRAVADOML", "IVAML", "IVANOIML",
                            "GRAVADOME", "NOGRAVADOME", "IVAME", "IVANOIME"})),
              claveComprobante + QStringList{QStringLiteral("TASA")},
              {}},
             {cta + QStringLiteral("PERCEP"),
              con(con(comprobante, {texto("JURISDICCION", 2), texto("SITUACION", 1)}),
                  importes({"ALICUOTA", "IMPORTEML", "IMPORTEME", "COEFICIENTE"})),
              claveComprobante + QStringList{QStringLiteral("JURISDICCION")},
              {}},
             {cliente ? QStringLiteral("CLTESPERCEP") : QStringLiteral("PROVPERCEP"),
              con({texto(lado, 15), texto("JURISDICCION", 2), texto("SITUACION", 1)},
                  importes({"ALICUOTALOCAL", "ALICUOTAMULTI", "COEFICIENTE"})),
              {parte, QStringLiteral("JURISDICCION")},
              {}}});
    }
    // The retention tables differ in shape between the sides, which keeps them out of the loop.
    // CTACLIRETEN is keyed by voucher, TIPO and JURISDICCION, so one voucher can hold several
    // retentions. RETENCIO has an automatic number as its key, and the supplier, date and NROOP
    // list serves lookups.
    Esquema::Registro(
        {{QStringLiteral("CTACLIRETEN"),
          {texto("CLIENTE", 15), texto("NROINTERNO", 12), texto("CODIGO", 2), texto("TIPO", 1),
           texto("JURISDICCION", 2), texto("CARTA", 20), texto("REGIMEN", 3),
           de("IMPRETEN", Tipo::Doble), texto("NROOP", 12), de("FECRETEN", Tipo::Fecha)},
          {QStringLiteral("CLIENTE"), QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
           QStringLiteral("TIPO"), QStringLiteral("JURISDICCION")},
          {}},
         {QStringLiteral("RETENCIO"),
          {de("RETENCIO", Tipo::Autonumerico), texto("PROVEEDOR", 15), de("FECRETEN", Tipo::Fecha),
           texto("NROOP", 12), texto("TIPO", 1), de("IMPRETEN", Tipo::Doble)},
          {QStringLiteral("RETENCIO")},
          {{QStringLiteral("PROVEEDOR"), QStringLiteral("FECRETEN"), QStringLiteral("NROOP")}}}});

    TablasContabilidad::RegistroEmpresa();
}

} // namespace TablasComunes
