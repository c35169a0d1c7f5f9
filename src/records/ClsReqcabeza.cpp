/*
 * Stores and retrieves the heading of a requisition, identified by department and number together.
 * The column list feeds both the record and the table description, and the key methods hand their
 * two values to the base record in the order of that list. Deletion also covers the requisition's
 * items, which go before the heading.
 */
#include "ClsReqcabeza.h"

#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

// The two key fields come first, department and then number, and TextoDeClave relies on that
// order. Fields left out of an entry keep the defaults of Campo; REQAPROB2 starts as "S".
std::vector<Campo> camposReqcabeza()
{
    return {
        {.nombre = QStringLiteral("DEPARTAMENTO"), .largo = 8, .clave = true},
        {.nombre = QStringLiteral("NUMERO"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("FECEMISION"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("FECAPROB1"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("USRAPROB1"), .largo = 8},
        {.nombre = QStringLiteral("REQAPROB2"), .largo = 1, .porDefecto = QStringLiteral("S")},
        {.nombre = QStringLiteral("FECAPROB2"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("USRAPROB2"), .largo = 8},
        {.nombre = QStringLiteral("USRRECHAZO"), .largo = 8},
        {.nombre = QStringLiteral("FECRECHAZO"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("OBSER"), .largo = 250},
        {.nombre = QStringLiteral("FECALTA"), .tipo = T::FechaHora},
        {.nombre = QStringLiteral("USUARIO"), .largo = 8},
        {.nombre = QStringLiteral("FECMOD"), .tipo = T::FechaHora},
        {.nombre = QStringLiteral("USRMOD"), .largo = 8},
        {.nombre = QStringLiteral("NPI"), .largo = 20},
    };
}

} // namespace

ClsReqcabeza::ClsReqcabeza()
    : RegistroBase(QStringLiteral("REQCABEZA"), QStringLiteral("Requerimiento"),
                   DescripcionTabla::Compartidas<camposReqcabeza>(), Sellos{})
{
}

Esquema::Tabla ClsReqcabeza::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("REQCABEZA"), camposReqcabeza(), false);
}

// For the keys "COMPRAS" and "125" the text is "125"; a list with fewer than two keys gives an
// empty text instead of failing.
QString ClsReqcabeza::TextoDeClave(const QStringList &claves) const
{
    // The messages name the number alone, as the user knows the requisition.
    return claves.value(1);
}

bool ClsReqcabeza::Leer(const QString &IDDepartamento, const QString &IDNumero,
                        bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDDepartamento, IDNumero}, MensajeInexistente, poClausula);
}

bool ClsReqcabeza::Existe(const QString &IDDepartamento, const QString &IDNumero,
                          bool MensajeExistente)
{
    return ExistePorClave({IDDepartamento, IDNumero}, MensajeExistente);
}

// If the items cannot be deleted the heading stays. If the heading fails afterwards, the items are
// already gone, so both steps belong in one transaction.
bool ClsReqcabeza::Eliminar(const QString &IDDepartamento, const QString &IDNumero)
{
    // Resolved once, so items and heading are deleted under the same pair of keys.
    const QStringList claves = clavesEfectivas({IDDepartamento, IDNumero});
    const QVariantList valores{RutinasBaseDatos::ValorTexto(claves.value(0)),
                               RutinasBaseDatos::ValorTexto(claves.value(1))};
    // A requisition may have no items at all.
    if (!ejecuto(ConexionActiva()->DeleteFrom +
                     QStringLiteral(" REQITEMS WHERE DEPARTAMENTO = ? AND NUMERO = ?"),
                 valores, QStringLiteral("Eliminando Requerimiento Items")))
        return false;
    return EliminarPorClave(claves);
}
