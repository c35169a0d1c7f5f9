/*
 * Binds a requisition item to its table. One column list feeds both the constructor, which passes
 * it to the base class, and Descripcion, which describes the table; the header's accessors read
 * the same list by position. Leer, Existe and Eliminar gather their arguments in key order and
 * pass them to the inherited by-key operations, so list, accessors and key order must change
 * together.
 */
#include "ClsReqitems.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using A = RegistroBase::Auditoria;
using T = RegistroBase::Tipo;

// An entry's position is the index used in the header: SECTOR is the fourth entry, so Sector()
// reads 3, and NPI is the twenty-third, read as 22. Inserting or moving an entry shifts every
// later accessor, and the compiler does not notice.
std::vector<Campo> camposReqitems()
{
    // C++ wants the named members in the order Campo declares them; those left out keep its
    // defaults. FECRECHAZO holds a time as well, which is why its accessor uses toDateTime instead
    // of fechaDe.
    return {
        {.nombre = QStringLiteral("DEPARTAMENTO"), .largo = 8, .clave = true},
        {.nombre = QStringLiteral("NUMERO"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("ITEM"), .largo = 4, .clave = true},
        {.nombre = QStringLiteral("SECTOR"), .largo = 20},
        {.nombre = QStringLiteral("ARTICULO"), .largo = 20},
        {.nombre = QStringLiteral("PRESENT"), .largo = 3},
        {.nombre = QStringLiteral("DESADIC"), .largo = 1000},
        {.nombre = QStringLiteral("BULTOS"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTIDAD"), .tipo = T::Doble},
        {.nombre = QStringLiteral("FECVENC"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("PROVEEDOR"), .largo = 7},
        {.nombre = QStringLiteral("COMPRADOR"), .largo = 20},
        {.nombre = QStringLiteral("PRECIO"), .tipo = T::Doble},
        {.nombre = QStringLiteral("ESTADO"), .largo = 1},
        {.nombre = QStringLiteral("SOLICITANTE"), .largo = 30},
        {.nombre = QStringLiteral("IMPUTACION"), .largo = 12},
        {.nombre = QStringLiteral("CCOSTOS"), .largo = 12},
        {.nombre = QStringLiteral("ANEGOCIO"), .largo = 12},
        {.nombre = QStringLiteral("USRRECHAZO"), .largo = 8},
        {.nombre = QStringLiteral("FECRECHAZO"), .tipo = T::FechaHora},
        {.nombre = QStringLiteral("BIENUSO"),
         .largo = 9,
         .instalacion = QStringLiteral("GISP"),
         .siempreEnActualizacion = false},
        {.nombre = QStringLiteral("AFE"),
         .largo = 20,
         .instalacion = QStringLiteral("GISP"),
         .siempreEnActualizacion = false},
        {.nombre = QStringLiteral("NPI"),
         .largo = 20,
         .instalacion = QStringLiteral("ZAPU"),
         .auditoria = A::Fuera},
    };
}

} // namespace

ClsReqitems::ClsReqitems()
    : ClaveItemRequerimiento(QStringLiteral("REQITEMS"), QStringLiteral("Requerimiento Item"),
                             DescripcionTabla::Compartidas<camposReqitems>())
{
}

Esquema::Tabla ClsReqitems::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("REQITEMS"), camposReqitems(), false,
                                   {{QStringLiteral("ARTICULO")}});
}

// Position 1 is NUMERO in the key order. QStringList::value gives an empty string if the list is
// shorter, where an index would be out of range.
QString ClsReqitems::TextoDeClave(const QStringList &claves) const
{
    // The messages name the requisition's number, not the item's.
    return claves.value(1);
}

// The braces must follow the order of the clave columns. Leer({}, {}, "02") passes two blanks and
// "02", which asks for item 02 of the requisition the record already holds.
bool ClsReqitems::Leer(const QString &IDDepartamento, const QString &IDNumero,
                       const QString &IDItem, bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDDepartamento, IDNumero, IDItem}, MensajeInexistente, poClausula);
}

bool ClsReqitems::Existe(const QString &IDDepartamento, const QString &IDNumero,
                         const QString &IDItem, bool MensajeExistente)
{
    return ExistePorClave({IDDepartamento, IDNumero, IDItem}, MensajeExistente);
}

bool ClsReqitems::Eliminar(const QString &IDDepartamento, const QString &IDNumero,
                           const QString &IDItem)
{
    return EliminarPorClave({IDDepartamento, IDNumero, IDItem});
}
