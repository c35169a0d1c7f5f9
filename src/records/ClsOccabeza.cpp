/*
 * Keeps purchase order headers and carries whole-order operations over to their items. Approving,
 * cancelling and undoing either are one routine, sello, driven by a small description of which
 * user and date columns to write and which header state to require. It updates OCITEMS first and
 * OCCABEZA second with the same values, and the header's row count decides the result. Deletion
 * also goes from items to header. Since each operation runs two statements, the caller's
 * transaction is what holds them together.
 */
#include "ClsOccabeza.h"

#include "ColumnasDocumento.h"
#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using A = RegistroBase::Auditoria;
using T = RegistroBase::Tipo;

// In the table's order, which the insert and the audit text follow.
std::vector<Campo> camposOccabeza()
{
    // The accessors in the class address fields by their position in the finished list, so these
    // six are 0 to 5 and whatever is appended continues the count. Adding or moving a column here,
    // or in one of the shared groups below, shifts the accessors that follow it.
    std::vector<Campo> campos{
        {.nombre = QStringLiteral("PROVEEDOR"), .largo = 7, .clave = true},
        {.nombre = QStringLiteral("NUMERO"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("CODIGO"), .largo = 2},
        {.nombre = QStringLiteral("FECEMISION"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("FECRECEP"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("CONDCOMPRA"), .largo = 3},
    };
    // This group and the next must supply ten columns between them, positions 6 (ACTUALIZA) to 15
    // (MONEDAEMIS), for FECTRANS to land on 16.
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::ActualizacionYBonificaciones());
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::CondicionesOrden());
    ColumnasDocumento::Agrego(campos, {
                                          {.nombre = QStringLiteral("FECTRANS"), .tipo = T::Fecha},
                                          {.nombre = QStringLiteral("OPERACION"), .largo = 2},
                                          {.nombre = QStringLiteral("REMITO"), .largo = 12},
                                          {.nombre = QStringLiteral("FACTURA"), .largo = 12},
                                          {.nombre = QStringLiteral("RAZONSOC"), .largo = 50},
                                      });
    // These two groups fill positions 21 (DIRECCION) to 36 (FECANULACION), which puts FECAPROB on
    // 37, USRAPROB on 38 and PORACEP on 39.
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::DomicilioParte());
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::CotizacionYSellos());
    ColumnasDocumento::Agrego(campos, {
                                          {.nombre = QStringLiteral("FECAPROB"), .tipo = T::Fecha},
                                          {.nombre = QStringLiteral("USRAPROB"), .largo = 8},
                                          {.nombre = QStringLiteral("PORACEP"),
                                           .tipo = T::Simple,
                                           .instalacion = QStringLiteral("TOLN"),
                                           .siempreEnActualizacion = false,
                                           .auditoria = A::Fuera},
                                      });
    return campos;
}

// Appended to statements on both OCITEMS and OCCABEZA, which share these two column names. The
// supplier has to be bound before the number.
const QString kDeLaOrden = QStringLiteral(" WHERE PROVEEDOR = ? AND NUMERO = ?");

// A stamp column that holds no user.
QString enBlanco(const QString &columna)
{
    // COALESCE makes NULL count as blank; a bare comparison with NULL is not true and would leave
    // such orders out. The table prefix ties the test to the header even inside the statement that
    // updates the items, which have stamp columns of the same names.
    return QStringLiteral("COALESCE(OCCABEZA.") + columna + QStringLiteral(", '') = ''");
}

// The exact opposite of enBlanco, with NULL again taken as blank, so a header satisfies one of the
// two for a given column and not both.
QString conValor(const QString &columna)
{
    return QStringLiteral("COALESCE(OCCABEZA.") + columna + QStringLiteral(", '') <> ''");
}

} // namespace

// What a stamp writes, under which titles, and the state of the header it requires.
struct ClsOccabeza::Sello
{
    QString accion;  // the titles' first word
    QString usuario; // the stamp's user column
    QString fecha;   // and its date column
    // Also picks the values bound: true gives the logged-in user and the current date, false an
    // empty user and a null date.
    bool pongo;      // stamps the user and today, or clears both
    // SQL text placed straight into both statements. It must carry no placeholder of its own,
    // because sello binds nothing for it.
    QString estado;  // the header's condition
    // Blank or only spaces means that any user's stamp may be undone.
    QString duenio;  // when given, the user the stamp must hold
};

ClsOccabeza::ClsOccabeza()
    : RegistroBase(QStringLiteral("OCCABEZA"), QStringLiteral("Orden de Compra"),
                   DescripcionTabla::Columnas(camposOccabeza()), Sellos{})
{
}

Esquema::Tabla ClsOccabeza::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("OCCABEZA"), camposOccabeza(), false);
}

QString ClsOccabeza::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Orden de Compra Existente.")
                     : QStringLiteral("Orden de Compra Inexistente.");
}

bool ClsOccabeza::Leer(const QString &IDProveedor, const QString &IDNumero, bool MensajeInexistente,
                       const QString &poClausula)
{
    return LeerPorClave({IDProveedor, IDNumero}, MensajeInexistente, poClausula);
}

bool ClsOccabeza::Existe(const QString &IDProveedor, const QString &IDNumero, bool MensajeExistente)
{
    return ExistePorClave({IDProveedor, IDNumero}, MensajeExistente);
}

bool ClsOccabeza::Eliminar(const QString &IDProveedor, const QString &IDNumero)
{
    // Resolved once and used for both deletions, so the items and the header removed belong to the
    // same order.
    const QStringList claves = clavesEfectivas({IDProveedor, IDNumero});
    QVariantList valores;
    for (const QString &k : claves)
        valores << RutinasBaseDatos::ValorTexto(k);
    // An order may have no items.
    if (!ejecuto(ConexionActiva()->DeleteFrom + QStringLiteral(" OCITEMS") + kDeLaOrden, valores,
                 QStringLiteral("Eliminando Items")))
        return false;
    // By now the items are gone, so a false from here must lead the caller to roll back or the
    // header would be left without them.
    return EliminarPorClave(claves);
}

bool ClsOccabeza::Aprobar(const QString &IDProveedor, const QString &IDNumero)
{
    return sello({IDProveedor, IDNumero},
                 {QStringLiteral("Aprobando"),
                  QStringLiteral("USRAPROB"),
                  QStringLiteral("FECAPROB"),
                  true,
                  enBlanco(QStringLiteral("USRAPROB")) + QStringLiteral(" AND ") +
                      enBlanco(QStringLiteral("USRANULACION")),
                  {}});
}

// Cancellation is not tested, so an order both approved and cancelled can lose its approval and
// stay cancelled.
bool ClsOccabeza::Desaprobar(const QString &IDProveedor, const QString &IDNumero,
                             const QString &duenio)
{
    return sello({IDProveedor, IDNumero},
                 {QStringLiteral("DesAprobando"), QStringLiteral("USRAPROB"),
                  QStringLiteral("FECAPROB"), false, conValor(QStringLiteral("USRAPROB")), duenio});
}

// Approval is not tested either: an approved order can be cancelled, keeps its approval stamp
// meanwhile, and is still approved after DesAnular.
bool ClsOccabeza::Anular(const QString &IDProveedor, const QString &IDNumero)
{
    return sello({IDProveedor, IDNumero}, {QStringLiteral("Anulando"),
                                           QStringLiteral("USRANULACION"),
                                           QStringLiteral("FECANULACION"),
                                           true,
                                           enBlanco(QStringLiteral("USRANULACION")),
                                           {}});
}

bool ClsOccabeza::DesAnular(const QString &IDProveedor, const QString &IDNumero,
                            const QString &duenio)
{
    return sello({IDProveedor, IDNumero},
                 {QStringLiteral("Desanulando"), QStringLiteral("USRANULACION"),
                  QStringLiteral("FECANULACION"), false, conValor(QStringLiteral("USRANULACION")),
                  duenio});
}

// The items must go first. Their condition reads the header's present state, and once the header
// was stamped an approval, for one, would no longer find USRAPROB blank and would skip every item.
bool ClsOccabeza::sello(const QStringList &ids, const Sello &s)
{
    const QStringList claves = clavesEfectivas(ids);
    // Bound by position, in the order the placeholders appear in both statements: user, date,
    // supplier, number and, when given, the owner. Undoing an approval held by "USR1" binds five
    // values: empty, null date, supplier, number, "USR1".
    QVariantList valores{
        RutinasBaseDatos::ValorTexto(s.pongo ? ConexionActiva()->AppUserLoggin : QString()),
        s.pongo ? QDate::currentDate() : QDate()};
    for (const QString &k : claves)
        valores << RutinasBaseDatos::ValorTexto(k);
    QString estado = s.estado;
    // The owner's placeholder comes last in both statements, so its value is appended after the
    // keys. Trimming both the column and the value keeps padding from making the same user look
    // different.
    if (!s.duenio.trimmed().isEmpty()) {
        estado += QStringLiteral(" AND TRIM(OCCABEZA.") + s.usuario + QStringLiteral(") = ?");
        valores << RutinasBaseDatos::ValorTexto(s.duenio.trimmed());
    }
    // Inside this function the name is SQL text and hides the inherited asigno that the setters
    // call.
    const QString asigno = QStringLiteral(" SET ") + s.usuario + QStringLiteral("=?,") + s.fecha +
                           QStringLiteral("=?");
    // The items follow their header's state, so that a stamp refused on the header touches
    // none of them either.
    if (!ejecuto(QStringLiteral("UPDATE OCITEMS") + asigno + kDeLaOrden +
                     QStringLiteral(" AND EXISTS (SELECT 1 FROM OCCABEZA WHERE "
                                    "OCCABEZA.PROVEEDOR = OCITEMS.PROVEEDOR AND "
                                    "OCCABEZA.NUMERO = OCITEMS.NUMERO AND ") +
                     estado + QLatin1Char(')'),
                 valores, s.accion + QStringLiteral(" Items")))
        return false;
    // Counted for the header only; the items' update may touch no row, as for an order without
    // items, and that is no failure.
    qint32 afectados = 0;
    if (!ejecuto(QStringLiteral("UPDATE OCCABEZA") + asigno + kDeLaOrden + QStringLiteral(" AND ") +
                     estado,
                 valores, s.accion + QStringLiteral(" Orden de Compra"), &afectados))
        return false;
    // Both statements can run well and still give false: no header matched the key, the required
    // state and the owner.
    return afectados > 0;
}
