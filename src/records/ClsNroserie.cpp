#include "ClsNroserie.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposNroserie()
{
    return {{QStringLiteral("ARTICULO"), T::Texto, 20, true},
            {QStringLiteral("NUMERO"), T::Texto, 15, true},
            {QStringLiteral("FECENTRADA"), T::Fecha},
            {QStringLiteral("COMENTRADA"), T::Texto, 12},
            {QStringLiteral("PROVEEDOR"), T::Texto, 6},
            {QStringLiteral("RAZSOCPROV"), T::Texto, 60},
            {QStringLiteral("DEPOSITO"), T::Texto, 2},
            {QStringLiteral("FECHAVTO"), T::Fecha},
            {QStringLiteral("DESPACHO"), T::Texto, 12},
            {QStringLiteral("PARTIDA"), T::Texto, 12},
            {QStringLiteral("FECSALIDA"), T::Fecha},
            {QStringLiteral("COMSALIDA"), T::Texto, 12},
            {QStringLiteral("CLIENTE"), T::Texto, 6},
            {QStringLiteral("RAZSOCCLI"), T::Texto, 60}};
}

} // namespace

ClsNroserie::ClsNroserie()
    : RegistroBase(QStringLiteral("NROSERIE"), QStringLiteral("Número de Serie"),
                   DescripcionTabla::Columnas(camposNroserie()))
{
}

Esquema::Tabla ClsNroserie::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("NROSERIE"), camposNroserie(), false);
}

bool ClsNroserie::Leer(const QString &IDArticulo, const QString &IDNumero, bool MensajeInexistente)
{
    return LeerPorClave({IDArticulo, IDNumero}, MensajeInexistente, {});
}

bool ClsNroserie::Eliminar()
{
    return EliminarPorClave({});
}
