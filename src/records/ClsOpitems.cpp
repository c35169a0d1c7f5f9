/*
 * Maps one row of a transitory payment order to a positional column list, and deletes rows singly
 * or for a whole order. Single-row operations pass supplier, number and item to the base class,
 * while EliminarItems runs its own statement on the first two alone. ItemDeFila supplies the item
 * part of the key from a row's position in the order.
 */
#include "ClsOpitems.h"

#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

// In the table's order, which the insert and the list of changes follow.
std::vector<Campo> camposOpitems()
{
    // The accessors address these entries by position, from PROVEEDOR at 0 to FILLER at 17, so a
    // column inserted in the middle shifts the number of each one after it.
    return {
        {.nombre = QStringLiteral("PROVEEDOR"), .largo = 7, .clave = true},
        {.nombre = QStringLiteral("NUMERO"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("ITEM"), .largo = 4, .clave = true},
        {.nombre = QStringLiteral("CODMOV"), .largo = 2},
        {.nombre = QStringLiteral("NROCOMP"), .largo = 12},
        {.nombre = QStringLiteral("CODCOMP"), .largo = 2},
        {.nombre = QStringLiteral("MONEDA"), .largo = 1},
        {.nombre = QStringLiteral("IMPORTE"), .tipo = T::Doble},
        {.nombre = QStringLiteral("BASEIMP"), .tipo = T::Doble},
        {.nombre = QStringLiteral("IMPUESTOS"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CUENTA"), .largo = 20},
        {.nombre = QStringLiteral("CCOSTO"), .largo = 10},
        {.nombre = QStringLiteral("ANEGOCIO"), .largo = 10},
        {.nombre = QStringLiteral("DH"), .largo = 1},
        {.nombre = QStringLiteral("IMPORTEML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("IMPORTEME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CONCEPTO"), .largo = 60},
        {.nombre = QStringLiteral("FILLER"), .largo = 100},
    };
}

} // namespace

ClsOpitems::ClsOpitems()
    : RegistroBase(QStringLiteral("OPITEMS"), QStringLiteral("Orden de Pago Transitoria"),
                   DescripcionTabla::Columnas(camposOpitems()))
{
}

Esquema::Tabla ClsOpitems::Descripcion()
{
    // The supplier account asks whether a row pays the voucher it would delete.
    return DescripcionTabla::Tabla(
        QStringLiteral("OPITEMS"), camposOpitems(), false,
        {{QStringLiteral("PROVEEDOR"), QStringLiteral("NROCOMP"), QStringLiteral("CODCOMP")}});
}

QString ClsOpitems::ItemDeFila(int fila)
{
    // The position is padded to three digits behind a fixed 1: row 0 gives "1000", row 7 "1007"
    // and row 123 "1123". Positions 0 to 999 fit the 4 characters of ITEM, and the equal width
    // keeps text order the same as row order.
    return QStringLiteral("1%1").arg(fila, 3, 10, QLatin1Char('0'));
}

// The notice names the order by its number, entry 1 of the key, and leaves out the item even when
// a single row was looked up.
QString ClsOpitems::Aviso(bool existente, const QStringList &claves) const
{
    return QStringLiteral("Orden de Pago Transitoria ") + claves.value(1) +
           (existente ? QStringLiteral(" Existente.") : QStringLiteral(" Inexistente."));
}

// The plural title for deleting a whole order does not come from here: EliminarItems passes it as
// a literal.
QString ClsOpitems::Titulo(Operacion operacion) const
{
    // A deletion names one item.
    return operacion == Operacion::Eliminar ? QStringLiteral("Eliminando OPT Item")
                                            : TituloDe(operacion, QStringLiteral("OPT Items"));
}

bool ClsOpitems::Leer(const QString &IDProveedor, const QString &IDNumero, const QString &IDItem,
                      bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDProveedor, IDNumero, IDItem}, MensajeInexistente, poClausula);
}

bool ClsOpitems::Existe(const QString &IDProveedor, const QString &IDNumero, const QString &IDItem,
                        bool MensajeExistente)
{
    return ExistePorClave({IDProveedor, IDNumero, IDItem}, MensajeExistente);
}

bool ClsOpitems::Eliminar(const QString &IDProveedor, const QString &IDNumero,
                          const QString &IDItem)
{
    return EliminarPorClave({IDProveedor, IDNumero, IDItem});
}

bool ClsOpitems::EliminarItems(const QString &IDProveedor, const QString &IDNumero)
{
    // The third entry just fills the item's place in the three-part key; the statement binds the
    // first two.
    const QStringList claves = clavesEfectivas({IDProveedor, IDNumero, QStringLiteral("-")});
    const QVariantList valores{RutinasBaseDatos::ValorTexto(claves.value(0)),
                               RutinasBaseDatos::ValorTexto(claves.value(1))};
    // No affected-row count is requested, so the result tells whether the statement ran and not
    // whether it found rows. ClsOpcabeza::Eliminar sends the same statement itself, so a change to
    // the condition belongs in both places.
    return ejecuto(ConexionActiva()->DeleteFrom +
                       QStringLiteral(" OPITEMS WHERE PROVEEDOR = ? AND NUMERO = ?"),
                   valores, QStringLiteral("Eliminando OPT Items"));
}
