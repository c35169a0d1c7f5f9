/*
 * Describes the columns, keys and further column groups of AFIPWSAA and AFIPWSFE for the schema
 * module. Registro only passes on the address of describo, so the descriptions are built when that
 * function is called, not inside Registro.
 */
#include "TablasAfipWs.h"

#include "Esquema.h"

namespace TablasAfipWs {

namespace {

void describo()
{
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    // Works on its own copy of the column and returns it, so it can wrap a column built in place
    // and be nested: requerida(cero(...)) gives IDWSAA both the flag and the default.
    auto requerida = [](Esquema::Columna c) {
        c.requerida = true;
        return c;
    };
    auto cero = [](Esquema::Columna c) {
        c.porDefecto = QStringLiteral("0");
        return c;
    };
    // In both tables the XML texts and the error description take their width from kLargoTexto, so
    // changing that constant alters six columns at once.
    Esquema::Registro(
        {{QStringLiteral("AFIPWSAA"),
          {De("UNIQUEID", Tipo::Autonumerico), requerida(Texto("MODO", 1)),
           De("GENERATIONTIME", Tipo::FechaHora), De("EXPIRATIONTIME", Tipo::FechaHora),
           Texto("XMLENVIADO", kLargoTexto), Texto("XMLDEVUELTO", kLargoTexto),
           cero(De("CODIGOERROR", Tipo::Entero)), Texto("DESCRIPCIONERROR", kLargoTexto),
           Texto("USUARIO", 8), Texto("COMPUTADORA", 15),
           requerida(De("FECHAALTA", Tipo::FechaHora)), Texto("SERVICIO", 10)},
          {QStringLiteral("UNIQUEID")},
          {{QStringLiteral("GENERATIONTIME")},
           {QStringLiteral("EXPIRATIONTIME")},
           {QStringLiteral("FECHAALTA")}}},
         {QStringLiteral("AFIPWSFE"),
          {De("ID", Tipo::Autonumerico), requerida(cero(De("IDWSAA", Tipo::Entero))),
           requerida(Texto("MODO", 1)), requerida(Texto("LETRA", 1)),
           requerida(Texto("COMPROBANTE", 12)), requerida(Texto("CODIGO", 2)),
           requerida(Texto("CODIGOAFIP", 2)), Texto("XMLENVIADO", kLargoTexto),
           Texto("XMLDEVUELTO", kLargoTexto), Texto("RESULTADO", 1), Texto("MOTIVO", 10),
           Texto("REPROCESO", 1), cero(De("CODIGOERROR", Tipo::Entero)),
           Texto("DESCRIPCIONERROR", kLargoTexto), Texto("USUARIO", 8), Texto("COMPUTADORA", 15),
           requerida(De("FECHAALTA", Tipo::FechaHora))},
          {QStringLiteral("ID")},
          {{QStringLiteral("CODIGOAFIP"), QStringLiteral("COMPROBANTE")},
           {QStringLiteral("LETRA"), QStringLiteral("COMPROBANTE"), QStringLiteral("CODIGO")},
           {QStringLiteral("FECHAALTA")}}}});
}

} // namespace

void Registro()
{
    Esquema::RegistroDiferido(&describo);
}

} // namespace TablasAfipWs
