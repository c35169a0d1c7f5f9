/*
 * Maps service contracts to the table SERVICIO and deletes a contract together with its concept
 * lines. The constructor hands the base class the table, a title and the column list, and reading,
 * checking and deleting then go through the base class's key methods with the pair CLIENTE, ITEM.
 * Eliminar alone reaches a second table, by way of a ClsServicioit working on the same connection.
 */
#include "ClsServicio.h"

#include "ClsServicioit.h"

namespace {

// The accessors of the class address these columns by position, so the order here is binding:
// CODMOV is third because CodMov() reads textoDe(2). A column inserted in the middle shifts every
// index after it.
std::vector<RegistroBase::Columna> columnasServicio()
{
    using Tipo = RegistroBase::Tipo;
    const auto texto = [](const char *nombre) {
        return RegistroBase::Columna{.nombre = QLatin1String(nombre)};
    };
    const auto fecha = [](const char *nombre) {
        return RegistroBase::Columna{.nombre = QLatin1String(nombre), .tipo = Tipo::Fecha};
    };
    return {
        {.nombre = QStringLiteral("CLIENTE"), .clave = true},
        {.nombre = QStringLiteral("ITEM"), .clave = true},
        texto("CODMOV"),
        texto("CONDVTA"),
        fecha("FECCONTRAT"),
        fecha("FECVENC"),
        {.nombre = QStringLiteral("MONEDAORIG"), .porDefecto = QStringLiteral("L")},
        {.nombre = QStringLiteral("MONEDAEMIS"), .porDefecto = QStringLiteral("L")},
        texto("VENDEDOR"),
        texto("IMPUTACION"),
        texto("ANEGOCIO"),
        texto("NROCANON"),
        fecha("FECINICIO"),
        texto("PERIODICID"),
        texto("TIPOSERV"),
        fecha("FECULTFACT"),
        fecha("FECULTACT"),
        texto("REFERENCIA"),
        texto("MESREF"),
        texto("MESULTLIQ"),
        texto("ANOULTLIQ"),
        {.nombre = QStringLiteral("FORMALIQ"), .porDefecto = QStringLiteral("M")},
        texto("CCOSTOS"),
        texto("OPERACION"),
        texto("FILLER1"),
    };
}

} // namespace

ClsServicio::ClsServicio()
    : RegistroBase(QStringLiteral("SERVICIO"), QStringLiteral("Servicio"), columnasServicio())
{
}

QString ClsServicio::Aviso(bool existente, const QStringList &) const
{
    // The contract's messages have always named no key, hence the two blanks.
    return existente ? QStringLiteral("Servicio  Existente.")
                     : QStringLiteral("Servicio  Inexistente.");
}

bool ClsServicio::Leer(const QString &IDCliente, const QString &IDItem, bool MensajeInexistente,
                       const QString &poClausula)
{
    return LeerPorClave({IDCliente, IDItem}, MensajeInexistente, poClausula);
}

bool ClsServicio::Existe(const QString &IDCliente, const QString &IDItem, bool MensajeExistente)
{
    return ExistePorClave({IDCliente, IDItem}, MensajeExistente);
}

bool ClsServicio::Eliminar(const QString &IDCliente, const QString &IDItem)
{
    // Blank arguments are resolved once, up front, so that both deletions work on the same
    // contract.
    const QStringList claves = clavesEfectivas({IDCliente, IDItem});
    ClsServicioit lineas;
    // The lines must be deleted on this record's connection, or the caller's transaction would not
    // hold both deletions. A connection has to be set by now, since the pointer is dereferenced.
    lineas.setConexionActiva(*ConexionActiva());
    if (!lineas.EliminoLineas(claves.value(0), claves.value(1),
                              QStringLiteral("Eliminando Servicio Items")))
        return false;
    return EliminarPorClave(claves, true);
}
