/*
 * Describes the VENDEDOR table to the record base and answers whether a seller may be deleted. The
 * column list is handed over once by the constructor, and from then on a value is reached by its
 * position in that list, so the list and the numbered accessors of the class form one contract.
 * Reading, existence and deletion pass a one-part key to the base's by-key methods.
 * VerificarEliminacion alone carries its own SQL, because it looks into tables other than
 * VENDEDOR.
 */
#include "ClsVendedor.h"

#include "RutinasBaseDatos.h"

namespace {

// The order is fixed by the accessors in the header, which use bare indexes: NUMERO is 0, GRUPO1
// to GRUPO9 are 8 to 16 and DEPOSITO is 21. A column inserted in the middle shifts every later
// one, so that COMISVTA() would read its neighbour without any compile error; a new column belongs
// at the end. The three permission columns start as "N" in a cleared record.
std::vector<RegistroBase::Columna> columnasVendedor()
{
    using Tipo = RegistroBase::Tipo;
    return {
        {.nombre = QStringLiteral("NUMERO"), .clave = true},
        {.nombre = QStringLiteral("APEYNOM")},
        {.nombre = QStringLiteral("MAXDESC"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("MODIFPREC"), .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("CALCVTAS"), .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("CALCCOB"), .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("COMISVTA"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("COMISCOB"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("GRUPO1"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("GRUPO2"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("GRUPO3"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("GRUPO4"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("GRUPO5"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("GRUPO6"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("GRUPO7"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("GRUPO8"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("GRUPO9"), .tipo = Tipo::Simple},
        {.nombre = QStringLiteral("FECALTA"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USUARIO")},
        {.nombre = QStringLiteral("FECMOD"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USRMOD")},
        {.nombre = QStringLiteral("DEPOSITO")},
    };
}

} // namespace

ClsVendedor::ClsVendedor()
    : RegistroAuditado(QStringLiteral("VENDEDOR"), QStringLiteral("Vendedor"), columnasVendedor(),
                   Sellos{})
{
}

bool ClsVendedor::VerificarEliminacion(const QString &IDNumero, bool MensajeEliminacion)
{
    // The effective key is used both in the queries and in the warning, so the seller named to the
    // user is the one that was checked. value(0) gives an empty string rather than failing if the
    // list has no element.
    const QString clave = clavesEfectivas({IDNumero}).value(0);
    const QVariant vendedor = RutinasBaseDatos::ValorTexto(clave);
    // One statement serves two checks that differ only in the TIPO bound first, "P" for orders and
    // "R" for delivery notes, each with its own message.
    const QString pedidos =
        QStringLiteral("SELECT VENDEDOR FROM PDCABEZA WHERE TIPO = ? AND VENDEDOR = ?");
    // A customer left naming a seller that no longer exists would carry it into every
    // document; so the seller or collector of a customer is not deleted either.
    return NadaImpide(
        {{QStringLiteral("SELECT VENDEDOR FROM CTACLICOMP WHERE VENDEDOR = ?"),
          {vendedor},
          QStringLiteral(" Con Movimientos en Cuenta Corriente. No puede ser Eliminado.")},
         {pedidos,
          {QStringLiteral("P"), vendedor},
          QStringLiteral(" Con Pedidos. No puede ser Eliminado.")},
         {pedidos,
          {QStringLiteral("R"), vendedor},
          QStringLiteral(" Con Remitos. No puede ser Eliminado.")},
         {QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE VENDEDOR = ? OR COBRADOR = ?"),
          {vendedor, vendedor},
          QStringLiteral(" Asignado a Clientes. No puede ser Eliminado.")}},
        MensajeEliminacion, QStringLiteral("Vendedor ") + clave);
}

bool ClsVendedor::Leer(const QString &IDNumero, bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDNumero}, MensajeInexistente, poClausula);
}

bool ClsVendedor::Existe(const QString &IDNumero, bool MensajeExistente)
{
    return ExistePorClave({IDNumero}, MensajeExistente);
}

bool ClsVendedor::Eliminar(const QString &IDNumero)
{
    // No call to VerificarEliminacion is made here; a caller who wants the references checked asks
    // it before deleting.
    return EliminarPorClave({IDNumero});
}
