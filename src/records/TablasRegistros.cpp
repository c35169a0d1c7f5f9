#include "TablasRegistros.h"

#include "Esquema.h"

namespace TablasRegistros {

void Registro()
{
    using Esquema::Tipo;
    // The tax code of each master: deleting a tax code checks that no master still carries it.
    Esquema::Registro({
        {QStringLiteral("ARTICULO"),
         {{QStringLiteral("NUMERO"), Tipo::Texto, 20},
          {QStringLiteral("IMPUESTOS"), Tipo::Texto, 2}},
         {QStringLiteral("NUMERO")},
         {{QStringLiteral("IMPUESTOS")}}},
        {QStringLiteral("CLIENTES"),
         {{QStringLiteral("NUMERO"), Tipo::Texto, 7}, {QStringLiteral("IMPUESTO"), Tipo::Texto, 2}},
         {QStringLiteral("NUMERO")},
         {{QStringLiteral("IMPUESTO")}}},
        {QStringLiteral("PROVEEDO"),
         {{QStringLiteral("NUMERO"), Tipo::Texto, 7}, {QStringLiteral("IMPUESTO"), Tipo::Texto, 2}},
         {QStringLiteral("NUMERO")},
         {{QStringLiteral("IMPUESTO")}}},
    });
}

} // namespace TablasRegistros
