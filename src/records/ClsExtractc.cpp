/*
 * Keeps statement headers through RegistroBase's key methods and runs its own SQL for the
 * operations that also touch the lines in EXTRACTI. Those operations deal with the lines first and
 * the header after them, and stop at the first statement that fails. None of them opens or closes
 * a transaction, so the caller must hold one around the call and roll back on false. One column
 * list serves both the record and the table's description.
 */
#include "ClsExtractc.h"

#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposExtractc()
{
    return {{QStringLiteral("FECHA"), T::Fecha, 0, true},
            {QStringLiteral("CUENTA"), T::Texto, 12, true},
            {QStringLiteral("SALDOANT"), T::Doble},
            {QStringLiteral("SALDOACT"), T::Doble},
            {QStringLiteral("TEXTO"), T::Texto, 60},
            {QStringLiteral("FILLER"), T::Texto, 50}};
}

// Fits both tables, as header and lines share these two columns; on EXTRACTI it takes every line
// of the statement. Its values come from clave(), in the same order.
const QString kDonde = QStringLiteral(" WHERE FECHA = ? AND CUENTA = ?");

QVariantList clave(const QDate &fecha, const QString &cuenta)
{
    return {fecha, RutinasBaseDatos::ValorTexto(cuenta)};
}

} // namespace

ClsExtractc::ClsExtractc()
    : RegistroBase(QStringLiteral("EXTRACTC"), QStringLiteral("Extracto"),
                   DescripcionTabla::Compartidas<camposExtractc>())
{
}

Esquema::Tabla ClsExtractc::Tabla()
{
    return DescripcionTabla::Tabla(QStringLiteral("EXTRACTC"), camposExtractc(), false);
}

QString ClsExtractc::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Extracto Existente.")
                     : QStringLiteral("Extracto Inexistente.");
}

bool ClsExtractc::Leer(const QDate &IDFecha, const QString &IDCuenta, bool MensajeInexistente)
{
    // The key list holds text, so the date travels in ISO form; an invalid date becomes an empty
    // string.
    return LeerPorClave({IDFecha.toString(Qt::ISODate), IDCuenta}, MensajeInexistente, {});
}

bool ClsExtractc::Existe(const QDate &IDFecha, const QString &IDCuenta, bool MensajeExistente)
{
    return ExistePorClave({IDFecha.toString(Qt::ISODate), IDCuenta}, MensajeExistente);
}

bool ClsExtractc::Eliminar(const QDate &IDFecha, const QString &IDCuenta)
{
    return EliminarPorClave({IDFecha.toString(Qt::ISODate), IDCuenta});
}

bool ClsExtractc::BorrarExtracto(const QDate &IDFecha, const QString &IDCuenta)
{
    // Unlike in Eliminar, a blank account is not filled in from the record: the call ends here,
    // with no notice, before anything is deleted.
    if (!IDFecha.isValid() || IDCuenta.trimmed().isEmpty())
        return false;
    const QString borro = ConexionActiva()->DeleteFrom;
    const QVariantList valores = clave(IDFecha, IDCuenta);
    if (!ejecuto(borro + QStringLiteral(" EXTRACTI") + kDonde, valores,
                 QStringLiteral("Eliminando Extracto - Renglones")))
        return false;
    const QString titulo = QStringLiteral("Eliminando Extracto - Cabeza");
    qint32 afectados = 0;
    if (!ejecuto(borro + QStringLiteral(" EXTRACTC") + kDonde, valores, titulo, &afectados))
        return false;
    // Having no lines is no failure, so the header's count alone decides whether the statement was
    // still there.
    if (afectados == 0) {
        aviso(QStringLiteral("El registro ya no existe"), titulo);
        return false;
    }
    return true;
}

bool ClsExtractc::Depurar(const QDate &desde, const QDate &hasta)
{
    const QString borro = ConexionActiva()->DeleteFrom;
    const QString donde = QStringLiteral(" WHERE FECHA BETWEEN ? AND ?");
    const QVariantList valores{desde, hasta};
    // The && keeps the headers when deleting the lines fails. No counts are taken, so a period
    // without statements also returns true.
    return ejecuto(borro + QStringLiteral(" EXTRACTI") + donde, valores,
                   QStringLiteral("Depurando Extractos - Renglones")) &&
           ejecuto(borro + QStringLiteral(" EXTRACTC") + donde, valores,
                   QStringLiteral("Depurando Extractos - Cabezas"));
}

bool ClsExtractc::Renumerar(const QDate &IDFechaAnterior, const QString &IDCuentaAnterior,
                            const QDate &IDFecha, const QString &IDCuenta)
{
    const QString asigno = QStringLiteral(" SET FECHA = ?, CUENTA = ?");
    // New key first, for SET, then the old one, for WHERE; both updates take the same four values.
    QVariantList valores = clave(IDFecha, IDCuenta);
    valores << clave(IDFechaAnterior, IDCuentaAnterior);
    if (!ejecuto(QStringLiteral("UPDATE EXTRACTI") + asigno + kDonde, valores,
                 QStringLiteral("Renumerando Extracto - Renglones")))
        return false;
    const QString titulo = QStringLiteral("Renumerando Extracto - Cabeza");
    qint32 afectados = 0;
    if (!ejecuto(QStringLiteral("UPDATE EXTRACTC") + asigno + kDonde, valores, titulo, &afectados))
        return false;
    // Gone since it was chosen: the caller rolls back the lines moved before it.
    if (afectados == 0) {
        aviso(QStringLiteral("El registro ya no existe"), titulo);
        return false;
    }
    // The stamps follow only a date change within one account. Trimming makes "12" and "12 " the
    // same account; a move from "12" to "15" ends here and leaves the stamps unchanged.
    if (IDFecha == IDFechaAnterior || IDCuenta.trimmed() != IDCuentaAnterior.trimmed())
        return true;
    return ejecuto(QStringLiteral("UPDATE MOVFDOSI SET FECCONCIL = ? WHERE FECCONCIL = ? AND "
                                  "CUENTA = ?"),
                   {IDFecha, IDFechaAnterior, RutinasBaseDatos::ValorTexto(IDCuentaAnterior)},
                   QStringLiteral("Actualizando Mov. Fondos"));
}
