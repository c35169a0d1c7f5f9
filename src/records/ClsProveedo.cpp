#include "ClsProveedo.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposProveedo()
{
    return {{QStringLiteral("NUMERO"), T::Texto, 6, true},
            {QStringLiteral("RAZONSOC"), T::Texto, 50}};
}

} // namespace

ClsProveedo::ClsProveedo()
    : RegistroBase(QStringLiteral("PROVEEDO"), QStringLiteral("Proveedor"),
                   DescripcionTabla::Columnas(camposProveedo()), Sellos{})
{
}

Esquema::Tabla ClsProveedo::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("PROVEEDO"), camposProveedo(), false);
}

bool ClsProveedo::Leer(const QString &IDNumero, bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDNumero}, MensajeInexistente, poClausula);
}
