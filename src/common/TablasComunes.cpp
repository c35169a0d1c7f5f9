#include "TablasComunes.h"

#include "Esquema.h"
#include "TablasContabilidad.h"

namespace TablasComunes {

void Registro()
{
    using Esquema::Columna;
    using Esquema::Tipo;
    const auto texto = [](const char *nombre, int largo) {
        return Columna{QString::fromLatin1(nombre), Tipo::Texto, largo, {}, false};
    };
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
          {{QStringLiteral("TIPO"), QStringLiteral("LETRA"), QStringLiteral("COMPROBANTE")}}},
         // The departments and sectors each user may request purchases for, and the articles
         // each buyer buys (buyers who buy every article need no rows): the code lists read
         // them.
         {QStringLiteral("RUDITEMS"),
          {texto("USUARIO", 8), texto("DEPARTAMENTO", 8), texto("SECTOR", 8)},
          {QStringLiteral("USUARIO"), QStringLiteral("DEPARTAMENTO"), QStringLiteral("SECTOR")},
          {}},
         {QStringLiteral("RCAITEMS"),
          {texto("COMPRADOR", 8), texto("ARTICULO", 20)},
          {QStringLiteral("COMPRADOR"), QStringLiteral("ARTICULO")},
          {{QStringLiteral("ARTICULO")}}}});
    TablasContabilidad::RegistroEmpresa();
}

} // namespace TablasComunes
