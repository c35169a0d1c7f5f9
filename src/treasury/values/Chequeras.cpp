/*
 * Looks a cheque number up in two tables: Controlo in TABLAS, for a chequebook that holds it on
 * the date, and Emitido in MOVFDOSI, for a line that carries it already. Neither calls the other
 * or writes anything, and both run on ConexionGestion.
 */
#include "Chequeras.h"

#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace Chequeras {

namespace {

QDate fechaChequera(const QString &texto)
{
    return QDate::fromString(texto, QStringLiteral("ddMMyyyy"));
}

} // namespace

Encaje Controlo(const QString &cuenta, const QDate &fecha, const QString &numero)
{
    Recordset rst;
    const QString prefijo = QStringLiteral("SI381") + cuenta.leftJustified(12, QLatin1Char(' '));
    clsConexion &cn = *ConexionGestion;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE >= ? AND CLAVE <= ? "
                           "ORDER BY CLAVE"),
            {QString(prefijo + QStringLiteral("000")), QString(prefijo + QStringLiteral("999"))},
            cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0)
        return Encaje::SinChequeras;
    // Text that is not a number gives 0, here and in the fields below, and no error.
    const qint64 n = numero.trimmed().toLongLong();
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString f = rst.Texto(QStringLiteral("FUNCION")).leftJustified(100, QLatin1Char(' '));
        const QDate desde = fechaChequera(f.mid(12, 8));
        // A blank end date becomes the last day of 9999; one that is filled in but does not read
        // stays invalid and rules the chequebook out.
        const QDate hasta =
            f.mid(21, 8).trimmed().isEmpty() ? QDate(9999, 12, 31) : fechaChequera(f.mid(21, 8));
        const qint64 primero = f.left(8).trimmed().toLongLong();
        const qint64 cantidad = f.mid(8, 4).trimmed().toLongLong();
        // First number 101 and count 50 hold 101 to 150. A blank count gives 0, and with it a
        // range that holds nothing.
        if (desde.isValid() && desde <= fecha && hasta.isValid() && fecha <= hasta &&
            primero <= n && n <= primero + cantidad - 1)
            return Encaje::Dentro;
    }
    return Encaje::Fuera;
}

bool Emitido(const QString &cuenta, const QString &codigo, const QString &numero, bool soloHaber)
{
    Recordset rst;
    clsConexion &cn = *ConexionGestion;
    using RutinasBaseDatos::ValorTexto;
    return RutinasBaseDatos::AbroRecordset(
               rst,
               QStringLiteral("SELECT CUENTA FROM MOVFDOSI WHERE CUENTA = ? AND CODCOMP = ? AND "
                              "NROCOMP = ?") +
                   (soloHaber ? QStringLiteral(" AND DH = 'H'") : QString()),
               {ValorTexto(cuenta), ValorTexto(codigo), ValorTexto(numero)}, cn.TipoDeCursor,
               cn.UbicacionCursor, cn) != 0;
}

} // namespace Chequeras
