/*
 * Works on the funds accounts, movements and value codes of the company's connection,
 * ConexionGestion. Part of the results travels through shared variables: the value code look-up
 * leaves Encontrado and ValorLado, from which ValorSentido is worked out, and the account look-up
 * sets Encontrado again, so a caller must use them before the next look-up. The queries grow their
 * text and their list of values in step, so that each ? meets its own value.
 */
#include "RutinasPemrinFondos.h"

#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablasBusquedas.h"
#include "clsConexion.h"

namespace RutinasPemrin {

QString SentidoDeValor(const QString &lado, const QString &dh)
{
    // Side and column count only as a pair: H with C, or D with P, goes out, while H with P, D
    // with C or a blank side falls through to "E".
    const bool sale = (dh == QLatin1String("H") && lado == QLatin1String("C")) ||
                      (dh == QLatin1String("D") && lado == QLatin1String("P"));
    return sale ? QStringLiteral("S") : QStringLiteral("E");
}

bool ValidoCodigoValor(const QString &codigo, const QString &dh, const QString &tipoCuenta)
{
    QString funcion;
    RutinasSarvel::LeoCodigoValor(codigo, funcion);
    // Leaving before the clear below keeps the ValorSentido of the last valid code.
    if (!Encontrado)
        return false;
    // Emptied first, so that an account of another type does not inherit the direction of the line
    // before.
    ValorSentido.clear();
    if (tipoCuenta == QLatin1String("V") || tipoCuenta == QLatin1String("T"))
        ValorSentido = SentidoDeValor(ValorLado, dh);
    return true;
}

QString LeoCuentaFondos(ClsPlanctas &cuenta, const QString &texto)
{
    Encontrado = cuenta.Leer(texto, false);
    return Encontrado ? cuenta.NroCuenta() : QString();
}

int VerificoCuentaFondos(const QString &cuenta)
{
    for (;;) {
        // A new record on each turn repeats the read, so an account added while the message was up
        // is found on Retry.
        ClsPlanctas registro;
        registro.setConexionActiva(*ConexionGestion);
        if (registro.Leer(cuenta, false))
            return 0;
        if (Dialogos::MsgBox(QStringLiteral("La Cuenta ") + cuenta + QStringLiteral(" No Existe"),
                             Dialogos::Icono::Critico, QStringLiteral("Fondos"),
                             Dialogos::Botones::ReintentarCancelar,
                             Dialogos::Respuesta::Reintentar) != Dialogos::Respuesta::Reintentar)
            return 2;
    }
}

qint16 AbroPlanCuentas(Recordset &rst, const QString &texto, const QString &cola)
{
    clsConexion &cn = *ConexionGestion;
    QString sentencia = QStringLiteral("SELECT * FROM PLANCTAS");
    QVariantList valores;
    // The lower bound must come padded to 12 characters: "1101", eight blanks and "1105" make a
    // range, but "11011105" without the blanks is only 8 long and is sought as one account.
    if (texto.size() > 12)
        sentencia += QLatin1Char(' ') + RutinasBaseDatos::ArmoRangoWhere(
                                            QStringLiteral("NROCUENTA"), texto.left(12).trimmed(),
                                            texto.mid(12).trimmed(), {}, valores);
    else if (!texto.isEmpty()) {
        sentencia += QStringLiteral(" WHERE NROCUENTA = ?");
        valores << RutinasBaseDatos::ValorTexto(texto.trimmed());
    }
    // The tail enters the SQL as it stands, so it must not carry a ? of its own: no value would be
    // bound to it.
    sentencia += QLatin1Char(' ') + cola;
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                           cn.UbicacionCursor, cn);
}

qint32 CuentoRegistros(Recordset &rst)
{
    return ConexionGestion->RecordsetRecordCount(rst);
}

QString LeoTextoMovimiento(const QDate &fecha, const QString &codigo, const QString &casa,
                           const QString &numero, const QString &letra)
{
    using RutinasBaseDatos::ValorTexto;
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT TEXTO FROM MOVFDOSC WHERE FECHA = ? AND CODIGO = ? AND "
                           "CASA = ? AND NUMERO = ? AND LETRA = ?"),
            {fecha, ValorTexto(codigo), ValorTexto(casa), ValorTexto(numero), ValorTexto(letra)},
            cn.TipoDeCursor, cn.UbicacionCursor, cn))
        return {};
    return rst.Texto(QStringLiteral("TEXTO"));
}

bool CalculoSaldoCuentaFondos(const QDate &fecha, const QString &cuenta, double &local,
                              double &extranjero, const QString &tipoCuenta)
{
    local = 0;
    extranjero = 0;
    clsConexion &cn = *ConexionGestion;
    const QStringList conSaldo{QStringLiteral("B"), QStringLiteral("E"), QStringLiteral("V"),
                               QStringLiteral("W"), QStringLiteral("T"), QStringLiteral("R")};
    if (!conSaldo.contains(tipoCuenta.trimmed()) && cn.NMOD != QLatin1String("KOSP"))
        return false;
    QString sentencia = QStringLiteral(
        "SELECT SUM(IMPSLOCAL) AS SLOCAL, SUM(IMPSEXTR) AS SEXTR FROM MOVFDOSI WHERE CUENTA = ?");
    QVariantList valores{RutinasBaseDatos::ValorTexto(cuenta)};
    if (fecha != QDate(3099, 12, 31)) {
        sentencia += QStringLiteral(" AND FECHA <= ?");
        valores << fecha;
    }
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                         cn.UbicacionCursor, cn))
        return false;
    // SUM without GROUP BY yields one row even when no movement matches, with null sums, so an
    // account without movements still gets this far.
    local = rst.Fields(QStringLiteral("SLOCAL")).toDouble();
    extranjero = rst.Fields(QStringLiteral("SEXTR")).toDouble();
    return true;
}

} // namespace RutinasPemrin
