/*
 * Describes the columns of a credit invoice once and uses the list twice, for the record and for
 * the table's description. Reading, checking and deleting pass customer and number to
 * RegistroBase, which does the work. Grabar adds a step of its own, filling in a customer number
 * before an insert.
 */
#include "ClsFaccred.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposFaccred()
{
    // Positions count from 0 and the accessors rely on them: CLIENTE is 0, IMPORTEML 8, FECFACTURA
    // 25. A new column belongs at the end, or the numbers in the header must move with it.
    return {{QStringLiteral("CLIENTE"), T::Texto, 7, true},
            {QStringLiteral("NUMERO"), T::Texto, 12, true},
            {QStringLiteral("CODIGO"), T::Texto, 2},
            {QStringLiteral("LETRA"), T::Texto, 1},
            {QStringLiteral("MONEDAIMP"), T::Texto, 1, false, QStringLiteral("L")},
            {QStringLiteral("MONEDAORIG"), T::Texto, 1, false, QStringLiteral("L")},
            {QStringLiteral("FECEMISION"), T::Fecha},
            {QStringLiteral("FECVENC"), T::Fecha},
            {QStringLiteral("IMPORTEML"), T::Doble},
            {QStringLiteral("IMPORTEME"), T::Doble},
            {QStringLiteral("TOTALML"), T::Doble},
            {QStringLiteral("TOTALME"), T::Doble},
            {QStringLiteral("ANTICIPOML"), T::Doble},
            {QStringLiteral("ANTICIPOME"), T::Doble},
            {QStringLiteral("RETENCIONML"), T::Doble},
            {QStringLiteral("RETENCIONME"), T::Doble},
            {QStringLiteral("COTIZACION"), T::Doble},
            {QStringLiteral("RAZSOCIAL"), T::Texto, 40},
            {QStringLiteral("FECALTA"), T::FechaHora},
            {QStringLiteral("USUARIO"), T::Texto, 8},
            {QStringLiteral("NROREALCLI"), T::Texto, 7},
            {QStringLiteral("FACTURA"), T::Texto, 12},
            {QStringLiteral("CODFACTURA"), T::Texto, 2},
            {QStringLiteral("CUOTA"), T::Texto, 2},
            {QStringLiteral("ESTADO"), T::Texto, 10},
            {QStringLiteral("FECFACTURA"), T::Fecha}};
}

// The table keeps the creation stamps only.
RegistroBase::Sellos sellosFaccred()
{
    // The modification names are blanked because camposFaccred has no such columns; this goes
    // together with SelloActualizacion returning false in the header. FECALTA and USUARIO have no
    // setters in the class.
    RegistroBase::Sellos s;
    s.modificacion.clear();
    s.usuarioModificacion.clear();
    return s;
}

} // namespace

ClsFaccred::ClsFaccred()
    : RegistroBase(QStringLiteral("FACCRED"), QStringLiteral("Factura de Credito"),
                   DescripcionTabla::Columnas(camposFaccred()), sellosFaccred())
{
}

Esquema::Tabla ClsFaccred::Descripcion()
{
    return DescripcionTabla::Tabla(
        QStringLiteral("FACCRED"), camposFaccred(), false,
        {{QStringLiteral("CLIENTE"), QStringLiteral("FACTURA"), QStringLiteral("CODFACTURA")}});
}

bool ClsFaccred::Leer(const QString &IDCliente, const QString &IDNumero, bool MensajeInexistente,
                      const QString &poClausula)
{
    return LeerPorClave({IDCliente, IDNumero}, MensajeInexistente, poClausula);
}

bool ClsFaccred::Existe(const QString &IDCliente, const QString &IDNumero, bool MensajeExistente)
{
    return ExistePorClave({IDCliente, IDNumero}, MensajeExistente);
}

bool ClsFaccred::Eliminar(const QString &IDCliente, const QString &IDNumero)
{
    return EliminarPorClave({IDCliente, IDNumero});
}

bool ClsFaccred::Grabar(const QString &opcion, const QString &poClausula)
{
    // Must come before the base call so that the insert carries the value. With CLIENTE "0000123"
    // and NROREALCLI empty or just spaces, both end up as "0000123"; a value already set is kept,
    // and an update leaves a blank one blank.
    if (opcion == QLatin1String("I") && NROREALCLI().trimmed().isEmpty())
        setNROREALCLI(CLIENTE());
    return RegistroBase::Grabar(opcion, poClausula);
}

QString ClsFaccred::Aviso(bool existente, const QStringList &) const
{
    return existente ? QStringLiteral("Factura de Credito Existente.")
                     : QStringLiteral("Factura de Credito Inexistente.");
}
