#include "ClsItcabeza.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposItcabeza()
{
    return {{QStringLiteral("FECEMISION"), T::Fecha, 0, true},
            {QStringLiteral("CODMOV"), T::Texto, 2, true},
            {QStringLiteral("NROCOMP"), T::Texto, 12, true},
            {QStringLiteral("LETRA"), T::Texto, 1, true},
            {QStringLiteral("TRANSPORTE"), T::Texto, 3},
            {QStringLiteral("COTIZACION"), T::Doble},
            {QStringLiteral("MONEDAORIG"), T::Texto, 1},
            {QStringLiteral("MONEDAIMP"), T::Texto, 1},
            {QStringLiteral("FECVENC"), T::Fecha},
            {QStringLiteral("NROREF"), T::Texto, 8},
            {QStringLiteral("PROVINCIA"), T::Texto, 2},
            {QStringLiteral("CLIENTE"), T::Texto, 6},
            {QStringLiteral("NROREMITO"), T::Texto, 12},
            {QStringLiteral("PEDREM"), T::Texto, 1},
            {QStringLiteral("CUIT"), T::Texto, 15},
            {QStringLiteral("RAZONSOC"), T::Texto, 60},
            {QStringLiteral("DIRECCION"), T::Texto, 40},
            {QStringLiteral("CODPOSTAL"), T::Texto, 8},
            {QStringLiteral("LOCALIDAD"), T::Texto, 50},
            {QStringLiteral("VENDEDOR"), T::Texto, 3},
            {QStringLiteral("FILLER"), T::Texto, 20},
            {QStringLiteral("FECANULACION"), T::Fecha}};
}

} // namespace

ClsItcabeza::ClsItcabeza()
    : RegistroBase(QStringLiteral("ITCABEZA"), QStringLiteral("Comprobante"),
                   DescripcionTabla::Columnas(camposItcabeza()))
{
}

Esquema::Tabla ClsItcabeza::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("ITCABEZA"), camposItcabeza(), false);
}

bool ClsItcabeza::Leer(const QDate &IDFecha, const QString &IDCodMov, const QString &IDNroComp,
                       const QString &IDLetra, bool MensajeInexistente)
{
    return LeerPorClave({IDFecha.toString(Qt::ISODate), IDCodMov, IDNroComp, IDLetra},
                        MensajeInexistente, {});
}
