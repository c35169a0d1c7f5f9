#include "TablasComunes.h"

#include "ClsCuentaCorriente.h"
#include "ClsRetencio.h"
#include "ComprobantePendiente.h"
#include "Esquema.h"
#include "TablasContabilidad.h"
#include "TablasRegistros.h"
#include "TablasStock.h"

#include <tuple>

namespace TablasComunes {

namespace {

void describo()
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

    // A voucher's amounts by tax rate and its perceptions by jurisdiction (described with
    // their record classes), the jurisdictions in which each party bears perceptions, and the
    // withholdings: the voucher postings write them through the tax routines, on the customer
    // side and on the supplier side.
    const auto importes = [](std::initializer_list<const char *> nombres) {
        std::vector<Columna> columnas;
        for (const char *n : nombres)
            columnas.push_back(De(n, Tipo::Doble));
        return columnas;
    };
    Esquema::Registro({ClsCtaclitasas::Descripcion(), ClsCtaclicomp::TablaPercepciones(),
                       ClsCtaprotasas::Descripcion(), ClsCtaprocomp::TablaPercepciones()});
    for (const auto &[tabla, parte, largo] :
         {std::tuple{"CLTESPERCEP", "CLIENTE", 15}, std::tuple{"PROVPERCEP", "PROVEEDOR", 7}})
        Esquema::Registro(
            {{QString::fromLatin1(tabla),
              Con({Texto(parte, largo), Texto("JURISDICCION", 2), Texto("SITUACION", 1)},
                  importes({"ALICUOTALOCAL", "ALICUOTAMULTI", "COEFICIENTE"})),
              {QString::fromLatin1(parte), QStringLiteral("JURISDICCION")},
              {}}});
    Esquema::Registro({ClsCtaclireten::Descripcion(), ClsRetencio::Descripcion()});

    // The vouchers numbered and not yet posted, of every kind.
    Esquema::Registro({ComprobantePendiente::Descripcion()});

    TablasContabilidad::RegistroEmpresa();
}

} // namespace

void Registro()
{
    Esquema::RegistroDiferido(&describo);
}

} // namespace TablasComunes
