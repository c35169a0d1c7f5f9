/*
 * Inserts, completes and deletes rows of the table CONTROL on the shared company connection,
 * without opening or closing a transaction itself. GraboControl writes the row and hands back its
 * number as text, which the caller keeps and gives to ActualizoControl and later to BorroControl.
 * An empty number stands for "no row", and both later calls then answer true without running a
 * statement. The number travels as zero-padded text and is turned back into an integer for each
 * WHERE.
 */
#include "RutinasDorselControl.h"

#include "ClaveGenerada.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesDatosGenerales.h"

namespace RutinasDorsel {

namespace {

using RutinasBaseDatos::ValorTexto;

// The control number as the forms receive it.
QString ochoCifras(const QString &valor)
{
    // Pads but never cuts: "123" becomes "00000123", while a number of nine digits stays whole.
    return valor.trimmed().rightJustified(8, QLatin1Char('0'));
}

// The control number of a statement: always a whole number, whatever text the form holds.
qint64 numeroControl(const QString &control)
{
    // "00000123" gives 123, so the padding does not matter to the comparison. Text that is not a
    // number gives 0.
    return control.trimmed().toLongLong();
}

// Runs a query that must name its result column CONTROL, and answers the first row's value, or
// empty when there is no row.
QString leoValor(const QString &consulta)
{
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(rst, consulta, cn.TipoDeCursor, cn.UbicacionCursor, cn) ==
        0)
        return {};
    return rst.Texto(QStringLiteral("CONTROL")).trimmed();
}

} // namespace

QString GraboControl(const QString &codigo, const QString &descripcion, const QString &opcion,
                     const QDate &fechaEmision, const QString &tipo, const QString &letra,
                     const QString &comprobante, const QString &numero, const QString &razonSocial,
                     double totalML, double totalME)
{
    if (!RutinasGenerales::GeneraArchivoControl())
        return {};
    clsConexion &cn = *ConexionGestion;
    const QString motor = Dialecto::Motor(RutinasBaseDatos::Base().BASE);
    // Both fragments are spliced right before FECHA and the first placeholder, so a fragment that
    // is not empty must end with its own comma, as the Interbase value below does.
    QString columnaGenerada = RutinasBaseDatos::ColumnaAutonumerica(QStringLiteral("CONTROL"));
    QString valorGenerado =
        RutinasBaseDatos::ValorAutonumerico(QStringLiteral("CONTROL"), QStringLiteral("CONTROL"));
    // An Interbase generator has no value of its own per session: the number is drawn first and
    // written as a plain value, so that it is known to be ours.
    QString generado;
    if (motor == QLatin1String("INTERBASE")) {
        generado = leoValor(
            QStringLiteral("SELECT GEN_ID(CONTROL_CONTROL,1) AS CONTROL FROM RDB$DATABASE"));
        // Without a drawn number nothing is inserted, since the row could not be found again
        // later.
        if (generado.isEmpty())
            return {};
        valorGenerado = generado + QLatin1Char(',');
    }
    const QString sentencia =
        QStringLiteral("INSERT INTO CONTROL (") + columnaGenerada +
        QStringLiteral("FECHA,USUARIO,FECHAEMISION,CODIGO,TIPO,DESCRIPCION,OPCION") +
        QStringLiteral(",LETRA,COMPROBANTE,NUMERO,RAZONSOCIAL,TOTALML,TOTALME,COMPUTADORA") +
        QStringLiteral(") VALUES (") + valorGenerado +
        QStringLiteral("?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // The values follow the column list, not the parameters: TIPO goes before DESCRIPCION. The
    // user is cut to 8 characters and the computer name to 15. HASTA is left to ActualizoControl.
    const QVariantList valores{QDateTime::currentDateTime(),
                               ValorTexto(cn.AppUserLoggin.left(8)),
                               fechaEmision,
                               ValorTexto(codigo),
                               ValorTexto(tipo),
                               ValorTexto(descripcion),
                               ValorTexto(opcion),
                               ValorTexto(letra),
                               ValorTexto(comprobante.trimmed()),
                               ValorTexto(numero),
                               ValorTexto(razonSocial),
                               totalML,
                               totalME,
                               ValorTexto(RutinasBaseDatos::NombreComputadora().left(15))};
    if (!RutinasBaseDatos::EjecutoSentencia(sentencia, valores, cn, QStringLiteral("Control")))
        return {};
    // Other engines assign the number during the insert, so it is read back afterwards on the same
    // connection; another insert in between could change the answer.
    if (generado.isEmpty())
        generado = leoValor(
            ClaveGenerada::Consulta(motor, QStringLiteral("CONTROL"), QStringLiteral("CONTROL")));
    return generado.isEmpty() ? QString() : ochoCifras(generado);
}

bool ActualizoControl(const QString &control, const QString &comprobante, const QString &hasta)
{
    if (control.trimmed().isEmpty())
        return true;
    // COMPROBANTE is the column the duplicate check of ControloNumeroDuplicado compares, so the
    // text written here decides which numbers count as taken. A last number "000100000123" is
    // stored as "00000123".
    return RutinasBaseDatos::EjecutoUnRegistro(
        QStringLiteral("UPDATE CONTROL SET COMPROBANTE=?,HASTA=? WHERE CONTROL=?"),
        {ValorTexto(comprobante), ValorTexto(hasta.right(8)), numeroControl(control)},
        *ConexionGestion, QStringLiteral("Actualizando Control"));
}

bool BorroControl(const QString &control)
{
    if (control.trimmed().isEmpty())
        return true;
    // Once the row is gone, the duplicate check no longer finds the number in this table.
    return RutinasBaseDatos::EjecutoSentencia(
        ConexionGestion->DeleteFrom + QStringLiteral(" CONTROL WHERE CONTROL = ?"),
        {numeroControl(control)}, *ConexionGestion, QStringLiteral("Eliminando Control"));
}

} // namespace RutinasDorsel
