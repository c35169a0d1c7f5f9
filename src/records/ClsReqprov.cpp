/*
 * Binds a requisition item's supplier line to its table, with a four-part key: the item's three
 * columns plus the supplier. The column list serves the constructor and the table description, and
 * fixes the positions the header's accessors use. Reading, checking and deleting differ only in
 * which inherited by-key operation receives the four values.
 */
#include "ClsReqprov.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

// PROVEEDOR is part of the key here, while in REQITEMS it is an ordinary column. Setting another
// supplier therefore makes the record stand for another row instead of altering a detail of the
// same one.
std::vector<Campo> camposReqprov()
{
    // The first approval level has two columns, at 19 and 20, and the other two have three, since
    // each begins with its REQAPROB flag: level 2 starts at 21 and level 3 at 24. Code that steps
    // from level to level cannot use one fixed offset from the first.
    return {
        {.nombre = QStringLiteral("DEPARTAMENTO"), .largo = 8, .clave = true},
        {.nombre = QStringLiteral("NUMERO"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("ITEM"), .largo = 4, .clave = true},
        {.nombre = QStringLiteral("PROVEEDOR"), .largo = 7, .clave = true},
        {.nombre = QStringLiteral("FECASIG"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("PRESENT"), .largo = 3},
        {.nombre = QStringLiteral("BULTOS"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTIDAD"), .tipo = T::Doble},
        {.nombre = QStringLiteral("FECINGCOT"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("PRECIO"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PRECIOML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("MONEDA"), .largo = 1},
        {.nombre = QStringLiteral("CONDCOMPRA"), .largo = 2},
        {.nombre = QStringLiteral("ESTADO"), .largo = 1},
        {.nombre = QStringLiteral("NROPCO"), .largo = 12},
        {.nombre = QStringLiteral("FECHAPCO"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("NROOCPRA"), .largo = 12},
        {.nombre = QStringLiteral("SUGERIDO"), .largo = 1},
        {.nombre = QStringLiteral("COMPRAR"), .largo = 1},
        {.nombre = QStringLiteral("FECAPROB1"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("USRAPROB1"), .largo = 8},
        {.nombre = QStringLiteral("REQAPROB2"), .largo = 1},
        {.nombre = QStringLiteral("FECAPROB2"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("USRAPROB2"), .largo = 8},
        {.nombre = QStringLiteral("REQAPROB3"), .largo = 1},
        {.nombre = QStringLiteral("FECAPROB3"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("USRAPROB3"), .largo = 8},
        {.nombre = QStringLiteral("PLANILLA"), .largo = 12},
        {.nombre = QStringLiteral("FECPLANILLA"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("MOTIVOSUG"), .largo = 250},
        {.nombre = QStringLiteral("MOTIVOCOM"), .largo = 250},
        {.nombre = QStringLiteral("FECENTREGA"), .tipo = T::Fecha},
    };
}

} // namespace

ClsReqprov::ClsReqprov()
    : ClaveItemRequerimiento(QStringLiteral("REQPROV"), QStringLiteral("Asignación"),
                             DescripcionTabla::Compartidas<camposReqprov>())
{
}

// Each inner pair of braces is a column group of its own: PROVEEDOR alone and PLANILLA alone, not
// one group of two columns.
Esquema::Tabla ClsReqprov::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("REQPROV"), camposReqprov(), false,
                                   {{QStringLiteral("PROVEEDOR")}, {QStringLiteral("PLANILLA")}});
}

// Item and supplier are left out, so two suppliers' lines of the same requisition give the same
// text.
QString ClsReqprov::TextoDeClave(const QStringList &claves) const
{
    // The messages name the requisition's number.
    return claves.value(1);
}

// All the key arguments are strings, so a swapped pair still compiles; the order must stay
// department, number, item, supplier, as in the column list.
bool ClsReqprov::Leer(const QString &IDDepartamento, const QString &IDNumero, const QString &IDItem,
                      const QString &IDProveedor, bool MensajeInexistente,
                      const QString &poClausula)
{
    return LeerPorClave({IDDepartamento, IDNumero, IDItem, IDProveedor}, MensajeInexistente,
                        poClausula);
}

bool ClsReqprov::Existe(const QString &IDDepartamento, const QString &IDNumero,
                        const QString &IDItem, const QString &IDProveedor, bool MensajeExistente)
{
    return ExistePorClave({IDDepartamento, IDNumero, IDItem, IDProveedor}, MensajeExistente);
}

// A blank supplier means the record's own supplier, not every supplier of the item; removing all
// the lines of an item takes one call for each.
bool ClsReqprov::Eliminar(const QString &IDDepartamento, const QString &IDNumero,
                          const QString &IDItem, const QString &IDProveedor)
{
    return EliminarPorClave({IDDepartamento, IDNumero, IDItem, IDProveedor});
}
