/*
 * Maps the concept lines of service contracts to the table SERVICIOIT, one row for each CLIENTE,
 * ITEM and RENGLON. Reading and checking pass that three-part key to the base class, while
 * deletion runs its own statements, because it may take one line or the whole contract.
 * EliminoLineas is the shared path for the whole contract: Eliminar falls back on it here, and
 * ClsServicio calls it before deleting the contract itself.
 */
#include "ClsServicioit.h"

#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

// Positions 0 to 7 are the indices used by the accessors; IMPORTE, the last, is the one read as a
// number, through numeroDe(7).
std::vector<RegistroBase::Columna> columnasServicioit()
{
    return {
        {.nombre = QStringLiteral("CLIENTE"), .clave = true},
        {.nombre = QStringLiteral("ITEM"), .clave = true},
        {.nombre = QStringLiteral("RENGLON"), .clave = true},
        {.nombre = QStringLiteral("CONCEPTO")},
        {.nombre = QStringLiteral("CODIMP")},
        {.nombre = QStringLiteral("INCIMP"), .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("MONORIG"), .porDefecto = QStringLiteral("L")},
        {.nombre = QStringLiteral("IMPORTE"), .tipo = RegistroBase::Tipo::Doble},
    };
}

} // namespace

ClsServicioit::ClsServicioit()
    : RegistroBase(QStringLiteral("SERVICIOIT"), QStringLiteral("Servicios Items"),
                   columnasServicioit())
{
}

QString ClsServicioit::Aviso(bool existente, const QStringList &) const
{
    return existente ? QStringLiteral("Servicio Item  Existente.")
                     : QStringLiteral("Servicio Item  Inexistente.");
}

bool ClsServicioit::Leer(const QString &IDCliente, const QString &IDItem, const QString &IDRenglon,
                         bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDCliente, IDItem, IDRenglon}, MensajeInexistente, poClausula);
}

bool ClsServicioit::Existe(const QString &IDCliente, const QString &IDItem,
                           const QString &IDRenglon, bool MensajeExistente)
{
    return ExistePorClave({IDCliente, IDItem, IDRenglon}, MensajeExistente);
}

bool ClsServicioit::Eliminar(const QString &IDCliente, const QString &IDItem,
                             const QString &IDRenglon)
{
    // Only the contract's key stands for the record's own when blank: a blank line means all.
    const QStringList claves = clavesEfectivas({IDCliente, IDItem, QStringLiteral("-")});
    // With "03" one row goes; with an empty text or only spaces, every line of the contract goes.
    // A caller that means a single line must therefore make sure its number is not blank.
    if (IDRenglon.trimmed().isEmpty())
        return EliminoLineas(claves.value(0), claves.value(1), Titulo(Operacion::Eliminar));
    return ejecuto(ConexionActiva()->DeleteFrom +
                       QStringLiteral(" SERVICIOIT WHERE CLIENTE = ? AND ITEM = ? AND RENGLON = ?"),
                   {RutinasBaseDatos::ValorTexto(claves.value(0)),
                    RutinasBaseDatos::ValorTexto(claves.value(1)),
                    RutinasBaseDatos::ValorTexto(IDRenglon)},
                   Titulo(Operacion::Eliminar));
}

// The two keys are bound as given, with no fallback to the record's own, so callers resolve blanks
// first, as both Eliminar methods do. The count of rows is not asked for, so a contract without
// lines is not a failure.
bool ClsServicioit::EliminoLineas(const QString &cliente, const QString &item,
                                  const QString &titulo)
{
    return ejecuto(
        ConexionActiva()->DeleteFrom + QStringLiteral(" SERVICIOIT WHERE CLIENTE = ? AND ITEM = ?"),
        {RutinasBaseDatos::ValorTexto(cliente), RutinasBaseDatos::ValorTexto(item)}, titulo);
}
