#include "TablasSeguridad.h"

#include "Esquema.h"

namespace TablasSeguridad {

void Registro()
{
    using Esquema::Columna;
    using Esquema::Tipo;
    const auto texto = [](const char *nombre, int largo) {
        return Columna{QString::fromLatin1(nombre), Tipo::Texto, largo, {}, false};
    };
    // The audit trail: who did what, when, from which computer, to which record.
    Esquema::Registro(
        {{QStringLiteral("AUDITA"),
          {Columna{QStringLiteral("SECUENCIA"), Tipo::Autonumerico, 0, {}, false},
           texto("USUARIO", 8), Columna{QStringLiteral("FECHA"), Tipo::FechaHora, 0, {}, false},
           texto("MENU", 2), texto("OPERACION", 1), texto("CLAVE", 100), texto("DETALLES", 4000),
           texto("TABLA", 30), texto("COMPUTADORA", 15)},
          {QStringLiteral("SECUENCIA")},
          {{QStringLiteral("FECHA")}, {QStringLiteral("USUARIO")}}},
         // The departments and sectors each user may request purchases for.
         {QStringLiteral("RUDITEMS"),
          {texto("USUARIO", 8), texto("DEPARTAMENTO", 8), texto("SECTOR", 8)},
          {QStringLiteral("USUARIO"), QStringLiteral("DEPARTAMENTO"), QStringLiteral("SECTOR")},
          {}}});
}

} // namespace TablasSeguridad
