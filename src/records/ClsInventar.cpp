/*
 * Lays out the count table and passes its key of article, deposit, dispatch and lot to the
 * inherited read and delete. One column list feeds both the record and the table's description.
 */
#include "ClsInventar.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposInventar()
{
    std::vector<Campo> c{{QStringLiteral("ARTICULO"), T::Texto, 20, true},
                         {QStringLiteral("DEPOSITO"), T::Texto, 2, true},
                         {QStringLiteral("DESPACHO"), T::Texto, 12, true},
                         {QStringLiteral("PARTIDA"), T::Texto, 12, true},
                         {QStringLiteral("FECHA"), T::Fecha},
                         {QStringLiteral("STOCK"), T::Doble},
                         {QStringLiteral("BULTOS"), T::Doble}};
    // Adds sizes 0 to 14 as 15 columns at positions 7 to 21, which is where STKTALLE(indice)
    // looks: size 14 is at 7 + 14 = 21.
    DescripcionTabla::AgregoNumerados(c, "STKTALLE", 0, 14, 2, T::Doble);
    // Starts at the first size column, so a column added before the sizes changes this 7 and the
    // one in the header's accessors.
    for (std::size_t i = 7; i < c.size(); ++i)
        c[i].porTalle = true;
    return c;
}

} // namespace

ClsInventar::ClsInventar()
    : FilaDeposito(QStringLiteral("INVENTAR"), QStringLiteral("Inventario"),
                   DescripcionTabla::Columnas(camposInventar()))
{
}

Esquema::Tabla ClsInventar::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("INVENTAR"), camposInventar(), false);
}

bool ClsInventar::Leer(const QString &IDArticulo, const QString &IDDeposito,
                       const QString &IDDespacho, const QString &IDPartida, bool MensajeInexistente,
                       const QString &Clausula)
{
    // A clause replaces the key: the four key arguments then go unused. One of spaces alone counts
    // as none.
    if (Clausula.trimmed().isEmpty())
        return LeerPorClave({IDArticulo, IDDeposito, IDDespacho, IDPartida}, MensajeInexistente,
                            {});
    return LeerConsulta(Clausula, {}, MensajeInexistente, Aviso(false, {}));
}

bool ClsInventar::Eliminar(const QString &IDArticulo, const QString &IDDeposito,
                           const QString &IDDespacho, const QString &IDPartida)
{
    return EliminarPorClave({IDArticulo, IDDeposito, IDDespacho, IDPartida});
}
