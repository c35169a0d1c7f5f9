/*
 * Maps the header of a document kept in PDCABEZA to its columns and carries out the operations
 * that must reach its PDITEMS rows too: deleting, voiding and restoring. Those three settle the
 * key once, act on the items first and on the header after, and stop at the first statement that
 * fails. Voiding and restoring are one routine that writes or clears a user and a date in both
 * tables. Reading and the existence check go straight to the base class with the three-part key of
 * type, client and number.
 */
#include "ClsPdcabeza.h"

#include "ColumnasDocumento.h"
#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <utility>

namespace {

using DescripcionTabla::Campo;
using A = RegistroBase::Auditoria;
using T = RegistroBase::Tipo;

// In the table's order, which the insert and the audit text follow.
std::vector<Campo> camposPdcabeza()
{
    // The three key columns come first and in the order in which Leer, Existe, Eliminar and
    // marcoAnulacion list their values; changing one side alone would pair a value with the wrong
    // column.
    std::vector<Campo> campos{
        {.nombre = QStringLiteral("TIPO"), .largo = 1, .clave = true},
        {.nombre = QStringLiteral("CLIENTE"), .largo = 7, .clave = true},
        {.nombre = QStringLiteral("NROPED"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("CODIGO"), .largo = 2},
        {.nombre = QStringLiteral("FECEMISION"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("FECRECEP"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("CONDVENTA"), .largo = 2},
    };
    // Groups of columns shared with other documents are added between this table's own, so the
    // sequence of these calls is the column order: moving a call moves its whole group in the
    // insert and in the audit text.
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::ActualizacionYBonificaciones());
    campos.push_back({.nombre = QStringLiteral("VENDEDOR"), .largo = 3});
    // An order's delivery place holds the 120 characters installation GOPV types.
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::CondicionesOrden(120));
    ColumnasDocumento::Agrego(campos, {
                                          {.nombre = QStringLiteral("ESTADO"), .largo = 2},
                                          {.nombre = QStringLiteral("FECTRANS"), .tipo = T::Fecha},
                                          {.nombre = QStringLiteral("OPERACION"), .largo = 2},
                                          {.nombre = QStringLiteral("PEDREM"), .largo = 12},
                                          {.nombre = QStringLiteral("FACTURA"), .largo = 12},
                                          {.nombre = QStringLiteral("RAZONSOC"), .largo = 50},
                                      });
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::DomicilioParte());
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::CotizacionYSellos());
    // The four delivery columns carry a label of their own, which tells the delivery address from
    // the document's main one. The columns tied to an installation are also marked Fuera for the
    // audit, and XMLFILE is the one that turns siempreEnActualizacion off.
    ColumnasDocumento::Agrego(campos, {
                                          {.nombre = QStringLiteral("DIREENT"),
                                           .largo = 30,
                                           .etiqueta = QStringLiteral("DIRECCION ENTREGA")},
                                          {.nombre = QStringLiteral("LOCENT"),
                                           .largo = 30,
                                           .etiqueta = QStringLiteral("LOCALIDAD ENTREGA")},
                                          {.nombre = QStringLiteral("CPOENT"),
                                           .largo = 8,
                                           .etiqueta = QStringLiteral("CODPOSTAL ENTREGA")},
                                          {.nombre = QStringLiteral("PROENT"),
                                           .largo = 2,
                                           .etiqueta = QStringLiteral("PROVINCIA ENTREGA")},
                                          {.nombre = QStringLiteral("KURVELCOMEN"),
                                           .largo = 40,
                                           .instalacion = QStringLiteral("KURV"),
                                           .auditoria = A::Fuera},
                                          {.nombre = QStringLiteral("KURVELBON01"),
                                           .tipo = T::Simple,
                                           .instalacion = QStringLiteral("KURV"),
                                           .auditoria = A::Fuera},
                                          {.nombre = QStringLiteral("KURVELBON02"),
                                           .tipo = T::Simple,
                                           .instalacion = QStringLiteral("KURV"),
                                           .auditoria = A::Fuera},
                                          {.nombre = QStringLiteral("KURVELBON03"),
                                           .tipo = T::Simple,
                                           .instalacion = QStringLiteral("KURV"),
                                           .auditoria = A::Fuera},
                                          {.nombre = QStringLiteral("KURVELBON04"),
                                           .tipo = T::Simple,
                                           .instalacion = QStringLiteral("KURV"),
                                           .auditoria = A::Fuera},
                                          {.nombre = QStringLiteral("KURVELBON05"),
                                           .tipo = T::Simple,
                                           .instalacion = QStringLiteral("KURV"),
                                           .auditoria = A::Fuera},
                                          {.nombre = QStringLiteral("KURVELBON06"),
                                           .tipo = T::Simple,
                                           .instalacion = QStringLiteral("KURV"),
                                           .auditoria = A::Fuera},
                                          {.nombre = QStringLiteral("XMLFILE"),
                                           .largo = 100,
                                           .instalacion = QStringLiteral("GISP"),
                                           .siempreEnActualizacion = false,
                                           .auditoria = A::Fuera},

                                      });
    return campos;
}

// Used on both PDITEMS and PDCABEZA, so both tables need these three columns under the same names.
// The leading space matters, since the text is joined directly to a table name or to the last
// assignment. Its placeholders take type, client and number, in that order, after the values of
// anything that precedes it.
const QString kDelDocumento = QStringLiteral(" WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ?");

} // namespace

ClsPdcabeza::ClsPdcabeza()
    : RegistroAuditado(QStringLiteral("PDCABEZA"), QStringLiteral("Cabeza"),
                       DescripcionTabla::Compartidas<camposPdcabeza>(), Sellos{})
{
}

Esquema::Tabla ClsPdcabeza::Descripcion()
{
    // The document's key is indexed, not enforced, so that rows other writers of the company's
    // database left with part of it blank stay readable.
    Esquema::Tabla t = DescripcionTabla::Tabla(QStringLiteral("PDCABEZA"), camposPdcabeza(), false);
    // The exchange empties t.clave and hands its former columns to the index list in one step,
    // leaving the table with an index on type, client and number and no key. The database
    // therefore does not refuse a second header with the same three values; a caller that needs
    // uniqueness has to ask Existe before inserting.
    t.indices.push_back(std::exchange(t.clave, {}));
    return t;
}

// The text is the same for each document, so the key is not used; marcoAnulacion also calls this
// directly to report a missing header.
QString ClsPdcabeza::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Cabeza Existente.") : QStringLiteral("Cabeza Inexistente.");
}

bool ClsPdcabeza::Leer(const QString &IDTipo, const QString &IDCliente, const QString &IDNroped,
                       bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDTipo, IDCliente, IDNroped}, MensajeInexistente, poClausula);
}

bool ClsPdcabeza::Existe(const QString &IDTipo, const QString &IDCliente, const QString &IDNroped,
                         bool MensajeExistente)
{
    return ExistePorClave({IDTipo, IDCliente, IDNroped}, MensajeExistente);
}

bool ClsPdcabeza::Eliminar(const QString &IDTipo, const QString &IDCliente, const QString &IDNroped)
{
    // Settled before the first statement so that items and header are deleted by identical values.
    const QStringList claves = clavesEfectivas({IDTipo, IDCliente, IDNroped});
    QVariantList valores;
    for (const QString &k : claves)
        valores << RutinasBaseDatos::ValorTexto(k);
    // A document may have no items left.
    if (!ejecuto(ConexionActiva()->DeleteFrom + QStringLiteral(" PDITEMS") + kDelDocumento, valores,
                 QStringLiteral("Eliminando Items")))
        return false;
    // Reached once the items' statement has succeeded, so a failure there never leaves items
    // without their header. A failure here comes after the items were deleted, and no transaction
    // is opened in this method, so undoing that is left to the caller.
    return EliminarPorClave(claves);
}

bool ClsPdcabeza::Anular(const QString &IDTipo, const QString &IDCliente, const QString &IDNroped)
{
    return marcoAnulacion({IDTipo, IDCliente, IDNroped}, true);
}

bool ClsPdcabeza::DesAnular(const QString &IDTipo, const QString &IDCliente,
                            const QString &IDNroped)
{
    return marcoAnulacion({IDTipo, IDCliente, IDNroped}, false);
}

// Shared by Anular and DesAnular, which differ just in the flag. The return value is true when
// both statements ran and the header's one touched at least one row.
bool ClsPdcabeza::marcoAnulacion(const QStringList &ids, bool anulo)
{
    const QStringList claves = clavesEfectivas(ids);
    // The two stamp values go first because SET precedes WHERE in the statement. Restoring sends
    // an empty user and a null date through the same placeholders, so one statement text serves
    // both directions. The date is taken once, so items and header get the same day even if
    // midnight passes between the two updates.
    QVariantList valores{
        RutinasBaseDatos::ValorTexto(anulo ? ConexionActiva()->AppUserLoggin : QString()),
        anulo ? QDate::currentDate() : QDate()};
    for (const QString &k : claves)
        valores << RutinasBaseDatos::ValorTexto(k);
    const QString accion = anulo ? QStringLiteral("Anulando ") : QStringLiteral("Desanulando ");
    // This local holds SQL text, unlike the asigno(position, value) that the records' setters
    // call.
    const QString asigno = QStringLiteral(" SET USRANULACION=?,FECANULACION=?");
    // The items' row count is not asked for, because a document without items can still be voided;
    // the header's count decides the outcome.
    if (!ejecuto(QStringLiteral("UPDATE PDITEMS") + asigno + kDelDocumento, valores,
                 accion + QStringLiteral("Items")))
        return false;
    // Starts at zero and is filled through the pointer passed to the header's update. The test is
    // for more than zero and not for exactly one, as the key is not enforced and several headers
    // may match.
    qint32 afectados = 0;
    if (!ejecuto(QStringLiteral("UPDATE PDCABEZA") + asigno + kDelDocumento, valores,
                 accion + QStringLiteral("Cabeza"), &afectados))
        return false;
    // A document that is not there was neither voided nor restored.
    if (afectados > 0)
        return true;
    // With no header for the key, voiding shows "Cabeza Inexistente." under the title "Anulando
    // Cabeza", and restoring shows it under "Desanulando Cabeza". The items' update has already
    // run by then, so any items found under that key keep the change unless the caller rolls back.
    aviso(Aviso(false, claves), accion + QStringLiteral("Cabeza"));
    return false;
}
