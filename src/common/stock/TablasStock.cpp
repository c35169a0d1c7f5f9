#include "TablasStock.h"

#include "ClsComposic.h"
#include "ClsOcitems.h"
#include "ClsPditems.h"
#include "ClsReqitems.h"
#include "Esquema.h"
#include "RutinasDorselSeries.h"

namespace TablasStock {

namespace {

using Esquema::Columna;
using Esquema::De;
using Esquema::Texto;
using Esquema::Tipo;

QString numerado(const QString &prefijo, int n, int digitos)
{
    return prefijo + QString::number(n).rightJustified(digitos, QLatin1Char('0'));
}

void describo()
{
    std::vector<Columna> produccion{Texto(QStringLiteral("NUMERO"), 12),
                                    Texto(QStringLiteral("ITEM"), 4),
                                    Texto(QStringLiteral("ARTICULO"), 20),
                                    Texto(QStringLiteral("DEPOSITO"), 2),
                                    De(QStringLiteral("APRODUCIR"), Tipo::Doble),
                                    De(QStringLiteral("UTILIZADO"), Tipo::Doble),
                                    De(QStringLiteral("FECCIERRE"), Tipo::Fecha),
                                    De(QStringLiteral("FECEMISION"), Tipo::Fecha),
                                    De(QStringLiteral("FECTERMIN"), Tipo::Fecha),
                                    De(QStringLiteral("FECAPROBADA"), Tipo::Fecha),
                                    De(QStringLiteral("FECCOMIENZO"), Tipo::Fecha),
                                    De(QStringLiteral("UTILIZADOP"), Tipo::Doble)};
    for (int n = 1; n <= 15; ++n) {
        produccion.push_back(De(QStringLiteral("AUTILT") + QString::number(n), Tipo::Doble));
        produccion.push_back(De(QStringLiteral("UTILIT") + QString::number(n), Tipo::Doble));
    }
    std::vector<Columna> suld{
        Texto(QStringLiteral("TIPO"), 1), Texto(QStringLiteral("PROVEEDOR"), 7),
        Texto(QStringLiteral("ORDENCOMPRA"), 12), Texto(QStringLiteral("ITEM"), 2)};
    for (int n = 1; n <= 30; ++n)
        suld.push_back(Texto(numerado(QStringLiteral("TEXTO"), n, 2), 100));
    Esquema::Registro(
        {ClsPditems::Descripcion(),
         ClsOcitems::Descripcion(),
         {QStringLiteral("ORDPROD"),
          produccion,
          {QStringLiteral("NUMERO"), QStringLiteral("ITEM")},
          {{QStringLiteral("ARTICULO")}}},
         ClsComposic::Descripcion(),
         RutinasDorsel::TablaHistorialSeries(),
         // What the installation features read: contracts, the values order and
         // requisition items carry, and the installation's own texts of purchase items.
         {QStringLiteral("CONTRATOS"),
          {Texto(QStringLiteral("NUMERO"), 20)},
          {QStringLiteral("NUMERO")},
          {}},
         // The remarks the article window shows of a serial number.
         {QStringLiteral("NROSERIE"), {Texto(QStringLiteral("OBSER"), 60)}, {}, {}},
         ClsReqitems::Descripcion(),
         {QStringLiteral("SULD"),
          suld,
          {QStringLiteral("TIPO"), QStringLiteral("PROVEEDOR"), QStringLiteral("ORDENCOMPRA"),
           QStringLiteral("ITEM")},
          {}},
         {QStringLiteral("DESCRIP"),
          {Texto(QStringLiteral("ARTICULO"), 20), De(QStringLiteral("ITEM"), Tipo::Entero),
           Texto(QStringLiteral("DESCRIPCION"), 100)},
          {QStringLiteral("ARTICULO"), QStringLiteral("ITEM")},
          {}},
         {QStringLiteral("CLIENTES"),
          {Texto(QStringLiteral("NUMERO"), 7), De(QStringLiteral("FECULTVTA"), Tipo::Fecha),
           Texto(QStringLiteral("IMPUESTO"), 3), Texto(QStringLiteral("CODIGOCUIT"), 2)},
          {QStringLiteral("NUMERO")},
          {}},
         {QStringLiteral("PROVEEDO"),
          {Texto(QStringLiteral("NUMERO"), 7), De(QStringLiteral("FECULTVTA"), Tipo::Fecha)},
          {QStringLiteral("NUMERO")},
          {}}});
}

} // namespace

void Registro()
{
    Esquema::RegistroDiferido(&describo);
}

} // namespace TablasStock
