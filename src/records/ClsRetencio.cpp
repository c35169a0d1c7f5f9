/*
 * Keeps the withholdings register, with audit stamps and a partner on the rows saved through the
 * standard insert and update. The by-key methods turn the date into text through claveFecha before
 * passing the four key values on, so a missing date is handled alike in all three. Grabar fills in
 * the partner first and then lets the base class write, so the defaults reach the table and also
 * remain in the object.
 */
#include "ClsRetencio.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

// In the table's order, which the insert, the update and the list of changes follow.
std::vector<Campo> camposRetencio()
{
    // FECALTA stands at position 17, the number given to RegistroAuditado in the header, and the
    // other three stamps follow it directly. A column added before them moves that number as well
    // as the accessors' indices.
    return {
        {.nombre = QStringLiteral("TIPO"), .largo = 1, .clave = true},
        {.nombre = QStringLiteral("PROVEEDOR"), .largo = 7, .clave = true},
        {.nombre = QStringLiteral("FECRETEN"), .tipo = T::Fecha, .clave = true},
        {.nombre = QStringLiteral("NRORETEN"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("CODMOV"), .largo = 2},
        {.nombre = QStringLiteral("NROOP"), .largo = 12},
        {.nombre = QStringLiteral("CONCEPTO"), .largo = 60},
        {.nombre = QStringLiteral("IMPABONADO"), .tipo = T::Doble},
        {.nombre = QStringLiteral("IMPSUJRET"), .tipo = T::Doble},
        {.nombre = QStringLiteral("IMPRETEN"), .tipo = T::Doble},
        {.nombre = QStringLiteral("FECDEP"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("CODRET"), .largo = 3},
        {.nombre = QStringLiteral("CABEZA"), .largo = 12},
        {.nombre = QStringLiteral("CODCABEZA"), .largo = 2},
        {.nombre = QStringLiteral("CARTA"), .largo = 12},
        {.nombre = QStringLiteral("FECTRANS"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("JURISDICCION"), .largo = 2},
        {.nombre = QStringLiteral("FECALTA"), .tipo = T::FechaHora},
        {.nombre = QStringLiteral("USUARIO"), .largo = 8},
        {.nombre = QStringLiteral("FECMOD"), .tipo = T::FechaHora},
        {.nombre = QStringLiteral("USRMOD"), .largo = 8},
        {.nombre = QStringLiteral("FECANULACION"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("INTEGRANTE"), .largo = 7},
        {.nombre = QStringLiteral("PARTICIPACION"), .tipo = T::Simple, .porDefecto = 100.0f},
        {.nombre = QStringLiteral("FILLER"), .largo = 100},
    };
}

// The withholding date as a key argument: never blank, so that it is never replaced by the
// object's own, and no date at all compares with NULL.
QString claveFecha(const QDate &fecha)
{
    // 5 March 2024 becomes "2024-03-05"; a null or invalid QDate becomes "0", which is not blank.
    return fecha.isValid() ? fecha.toString(Qt::ISODate) : QStringLiteral("0");
}

} // namespace

ClsRetencio::ClsRetencio()
    : RegistroAuditado(QStringLiteral("RETENCIO"), QStringLiteral("Retención"),
                   DescripcionTabla::Columnas(camposRetencio()), Sellos{})
{
    // Called from this body, not from a base constructor, so any virtual function it reaches is
    // already this class's version.
    Limpiar();
}

Esquema::Tabla ClsRetencio::Descripcion()
{
    // The payment order's own rows go by supplier, date and order; a partner's rows are
    // looked up by the partner (RET3), also when a supplier is deleted.
    return DescripcionTabla::Tabla(
        QStringLiteral("RETENCIO"), camposRetencio(), false,
        {{QStringLiteral("PROVEEDOR"), QStringLiteral("FECRETEN"), QStringLiteral("NROOP")},
         {QStringLiteral("INTEGRANTE"), QStringLiteral("TIPO"), QStringLiteral("FECRETEN"),
          QStringLiteral("NRORETEN")}});
}

// The key values are ignored, so the text is the same for every withholding.
QString ClsRetencio::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Retención Existente para el Proveedor.")
                     : QStringLiteral("Retención Inexistente.");
}

bool ClsRetencio::Leer(const QString &IDTipo, const QString &IDProveedor, const QDate &IDFecha,
                       const QString &IDNumero, bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDTipo, IDProveedor, claveFecha(IDFecha), IDNumero}, MensajeInexistente,
                        poClausula);
}

bool ClsRetencio::Existe(const QString &IDTipo, const QString &IDProveedor, const QDate &IDFecha,
                         const QString &IDNumero, bool MensajeExistente)
{
    return ExistePorClave({IDTipo, IDProveedor, claveFecha(IDFecha), IDNumero}, MensajeExistente);
}

bool ClsRetencio::Eliminar(const QString &IDTipo, const QString &IDProveedor, const QDate &IDFecha,
                           const QString &IDNumero, bool comoSeLeyo)
{
    return EliminarPorClave({IDTipo, IDProveedor, claveFecha(IDFecha), IDNumero}, comoSeLeyo);
}

// With supplier "0000123", a blank partner and a share of 0, the row gets partner "0000123" and
// share 100. With a share of 50 already set, only the partner is filled and the 50 stays.
void ClsRetencio::CompletoIntegrante()
{
    // A partner made only of spaces counts as blank. When there is a real one the method stops
    // here, so its share is left as it is, even at 0.
    if (!INTEGRANTE().trimmed().isEmpty())
        return;
    setINTEGRANTE(Proveedor());
    if (PARTICIPACION() == 0)
        setPARTICIPACION(100);
}

bool ClsRetencio::Grabar(const QString &opcion, const QString &poClausula)
{
    // The match is exact: a lower-case "i", any other option or a given clause skips the partner
    // defaults and goes straight to the base class.
    if (poClausula.trimmed().isEmpty() && (opcion == u"I" || opcion == u"U"))
        CompletoIntegrante();
    // The class name is needed: a bare Grabar would call this same method again without end.
    return RegistroBase::Grabar(opcion, poClausula);
}
