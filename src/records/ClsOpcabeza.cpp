/*
 * Maps the header of a transitory payment order to a positional column list and deletes the order
 * together with its rows. The accessors use fixed positions, so the list built by camposOpcabeza
 * and the numbers in the class must change together. Reading and the existence check hand the
 * supplier and number to the base class, which calls back for the wording of notices and titles.
 * Deletion first clears OPITEMS by the same key and goes on to the header if that succeeds.
 */
#include "ClsOpcabeza.h"

#include "ColumnasDocumento.h"
#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

// In the table's order, which the insert and the list of changes follow.
std::vector<Campo> camposOpcabeza()
{
    std::vector<Campo> campos{
        {.nombre = QStringLiteral("PROVEEDOR"), .largo = 7, .clave = true},
        {.nombre = QStringLiteral("NUMERO"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("CODMOV"), .largo = 2},
        {.nombre = QStringLiteral("COTIZACION"), .tipo = T::Doble},
        {.nombre = QStringLiteral("FECEMISION"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("CONCEPTO"), .largo = 60},
        {.nombre = QStringLiteral("RETGAN"), .largo = 3},
        {.nombre = QStringLiteral("RETENCION"), .tipo = T::Doble},
        {.nombre = QStringLiteral("RAZSOC"), .largo = 50},
    };
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::DomicilioParte("INGBRT"));
    ColumnasDocumento::Agrego(campos, {{.nombre = QStringLiteral("IMPUTACION"), .largo = 20},
                                       {.nombre = QStringLiteral("FECTRANS"), .tipo = T::Fecha}});
    // The two columns of a pair sit side by side from position 18, which is what parIB computes:
    // pair 3 gives 18 + 2 * 2 = 22 for JURISDICCION3 and 23 for CODIGOIB3. Six pairs end at 29, so
    // AUTORIZADA falls at 30.
    for (int n = 1; n <= 6; ++n) {
        campos.push_back({.nombre = QStringLiteral("JURISDICCION%1").arg(n), .largo = 2});
        campos.push_back({.nombre = QStringLiteral("CODIGOIB%1").arg(n), .largo = 3});
    }
    const std::vector<Campo> aprobacion{
        {.nombre = QStringLiteral("AUTORIZADA"), .largo = 1},
        {.nombre = QStringLiteral("USRAUTORIZO"), .largo = 8},
        {.nombre = QStringLiteral("FECAUTORIZO"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("FILLER"), .largo = 100},
        {.nombre = QStringLiteral("USRAUTORIZO1"), .largo = 8},
        {.nombre = QStringLiteral("FECAUTORIZO1"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("USRAUTORIZO2"), .largo = 8},
        {.nombre = QStringLiteral("FECAUTORIZO2"), .tipo = T::Fecha},
    };
    campos.insert(campos.end(), aprobacion.begin(), aprobacion.end());
    return campos;
}

} // namespace

ClsOpcabeza::ClsOpcabeza()
    : RegistroBase(QStringLiteral("OPCABEZA"), QStringLiteral("Orden de Pago Transitoria"),
                   DescripcionTabla::Columnas(camposOpcabeza()))
{
}

Esquema::Tabla ClsOpcabeza::Descripcion()
{
    // The supplier's orders are what keeps the supplier from being deleted.
    return DescripcionTabla::Tabla(QStringLiteral("OPCABEZA"), camposOpcabeza(), false,
                                   {{QStringLiteral("PROVEEDOR")}});
}

// Entry 1 of the key is the number, so a key of "P1" and "25" reads "Orden de Pago Transitoria 25
// Existente."; value() returns an empty string when the list is shorter, where at() would need the
// entry to exist.
QString ClsOpcabeza::Aviso(bool existente, const QStringList &claves) const
{
    // The number alone; a whole clause names none.
    return QStringLiteral("Orden de Pago Transitoria ") + claves.value(1) +
           (existente ? QStringLiteral(" Existente.") : QStringLiteral(" Inexistente."));
}

QString ClsOpcabeza::Titulo(Operacion operacion) const
{
    return TituloDe(operacion, QStringLiteral("OPT Cabeza"));
}

bool ClsOpcabeza::Leer(const QString &IDProveedor, const QString &IDNumero, bool MensajeInexistente,
                       const QString &poClausula)
{
    // The list follows the order of the key columns, supplier first; Existe and Eliminar build
    // theirs the same way.
    return LeerPorClave({IDProveedor, IDNumero}, MensajeInexistente, poClausula);
}

bool ClsOpcabeza::Existe(const QString &IDProveedor, const QString &IDNumero, bool MensajeExistente)
{
    return ExistePorClave({IDProveedor, IDNumero}, MensajeExistente);
}

bool ClsOpcabeza::Eliminar(const QString &IDProveedor, const QString &IDNumero)
{
    // The key is settled once and used for both deletions, so the rows and the header removed
    // belong to the same order.
    const QStringList claves = clavesEfectivas({IDProveedor, IDNumero});
    const QVariantList valores{RutinasBaseDatos::ValorTexto(claves.value(0)),
                               RutinasBaseDatos::ValorTexto(claves.value(1))};
    if (!ejecuto(ConexionActiva()->DeleteFrom +
                     QStringLiteral(" OPITEMS WHERE PROVEEDOR = ? AND NUMERO = ?"),
                 valores, QStringLiteral("Eliminando OPT Items")))
        return false;
    // The rows are already deleted at this point and no transaction is opened here, so on false
    // the caller has to roll back to get them back.
    return EliminarPorClave(claves, true);
}
