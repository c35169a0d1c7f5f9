#include "TablasSeguridad.h"

#include "Esquema.h"

namespace TablasSeguridad {

namespace {

void describo()
{
    using Esquema::De;
    using Esquema::Texto;
    using Esquema::Tipo;
    // The audit trail: who did what, when, from which computer, to which record.
    Esquema::Registro(
        {{QStringLiteral("AUDITA"),
          {De("SECUENCIA", Tipo::Autonumerico), Texto("USUARIO", 8), De("FECHA", Tipo::FechaHora),
           Texto("MENU", 2), Texto("OPERACION", 1), Texto("CLAVE", 100), Texto("DETALLES", 4000),
           Texto("TABLA", 30), Texto("COMPUTADORA", 15)},
          {QStringLiteral("SECUENCIA")},
          {{QStringLiteral("FECHA")}, {QStringLiteral("USUARIO")}}},
         // The departments and sectors each user may request purchases for.
         {QStringLiteral("RUDITEMS"),
          {Texto("USUARIO", 8), Texto("DEPARTAMENTO", 8), Texto("SECTOR", 8)},
          {QStringLiteral("USUARIO"), QStringLiteral("DEPARTAMENTO"), QStringLiteral("SECTOR")},
          {}}});
}

} // namespace

void Registro()
{
    Esquema::RegistroDiferido(&describo);
}

} // namespace TablasSeguridad
