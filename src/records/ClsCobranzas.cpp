/*
 * Stores customer collection notes, one per row, and takes each note's number from the database.
 * The column list built here serves the reads and writes of the base record, while the plain
 * insert is written by hand, because Interbase has to give the number before the insert and the
 * other engines after it. Reading, checking and deleting first turn the number into a one-part
 * key. After an insert the row is read back, so later changes start from what is stored.
 */
#include "ClsCobranzas.h"

#include "ClaveGenerada.h"
#include "Dialecto.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace {

using Tipo = RegistroBase::Tipo;

// The getters and setters of the class reach these columns by position (0 is HISTORICO, 3 is
// COMENTARIO), so a column added in the middle shifts those after it.
std::vector<RegistroBase::Columna> columnasCobranzas()
{
    return {
        {.nombre = QStringLiteral("HISTORICO"), .tipo = Tipo::Entero, .clave = true},
        {.nombre = QStringLiteral("PROCESO"), .porDefecto = QStringLiteral("GC")},
        {.nombre = QStringLiteral("CLIENTE")},
        {.nombre = QStringLiteral("COMENTARIO")},
        {.nombre = QStringLiteral("FECALTA"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USUARIO")},
        {.nombre = QStringLiteral("FECMOD"), .tipo = Tipo::FechaHora},
        {.nombre = QStringLiteral("USRMOD")},
    };
}

} // namespace

ClsCobranzas::ClsCobranzas()
    : RegistroBase(QStringLiteral("COBRANZAS"), QStringLiteral("Cobranzas"), columnasCobranzas(),
                   Sellos{})
{
}

Esquema::Tabla ClsCobranzas::Tabla()
{
    using Esquema::De;
    using Esquema::Texto;
    // The notes of a customer are read newest first.
    return {QStringLiteral("COBRANZAS"),
            {De("HISTORICO", Esquema::Tipo::Autonumerico), Texto("PROCESO", 2), Texto("CLIENTE", 7),
             Texto("COMENTARIO", 4000), De("FECALTA", Esquema::Tipo::FechaHora),
             Texto("USUARIO", 20), De("FECMOD", Esquema::Tipo::FechaHora), Texto("USRMOD", 20)},
            Esquema::Nombres({"HISTORICO"}),
            {Esquema::Nombres({"PROCESO", "CLIENTE", "FECALTA"})}};
}

// 0 becomes an empty key part, which stands for the record's own number; 57 becomes "57".
QStringList ClsCobranzas::clave(qint64 numero) const
{
    return {numero == 0 ? QString() : QString::number(numero)};
}

bool ClsCobranzas::Leer(qint64 numero, bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave(clave(numero), MensajeInexistente, poClausula);
}

bool ClsCobranzas::Existe(qint64 numero, bool MensajeExistente)
{
    return ExistePorClave(clave(numero), MensajeExistente);
}

bool ClsCobranzas::Eliminar(qint64 numero)
{
    return EliminarPorClave(clave(numero), true);
}

bool ClsCobranzas::Grabar(const QString &opcion, const QString &poClausula)
{
    if (poClausula.trimmed().isEmpty() && opcion == QLatin1String("I"))
        return inserto();
    return RegistroBase::Grabar(opcion, poClausula);
}

bool ClsCobranzas::inserto()
{
    clsConexion &cn = *ConexionActiva();
    const QString motor = Dialecto::Motor(cn.TipoDeBase);
    const QString tabla = QStringLiteral("COBRANZAS");
    const QString columna = QStringLiteral("HISTORICO");
    const QString titulo = Titulo(Operacion::Insertar);
    // The value arrives with its trailing comma, ready to stand before the first placeholder; on
    // Interbase a number drawn as 57 replaces it as "57,".
    QString valorGenerado = cn.AutonumericoValue(tabla, columna);
    // An Interbase generator keeps no value per session: the number is drawn first and written
    // as a plain value, so that it is known to be ours. It is drawn as the insert would draw it
    // (without the list's comma), so that the generator is the one the schema created.
    qint64 numero = 0;
    if (motor == QLatin1String("INTERBASE")) {
        Recordset rst;
        if (!abro(QStringLiteral("SELECT ") + valorGenerado.chopped(1) + QStringLiteral(" AS ") +
                      columna + QStringLiteral(" FROM RDB$DATABASE"),
                  nullptr, titulo, rst, false))
            return false;
        numero = rst.Fields(columna).toLongLong();
        valorGenerado = QString::number(numero) + QLatin1Char(',');
    }
    const QString sentencia =
        QStringLiteral("INSERT INTO COBRANZAS (") + cn.AutonumericoInsert(columna) +
        QStringLiteral("PROCESO,CLIENTE,COMENTARIO,FECALTA,USUARIO,FECMOD,USRMOD) VALUES (") +
        valorGenerado + QStringLiteral("?,?,?,?,?,NULL,NULL)");
    // Five values for the five placeholders, in the order of the column list; the two modification
    // columns are NULL in the statement itself.
    const QVariantList valores{
        RutinasBaseDatos::ValorTexto(Proceso()), RutinasBaseDatos::ValorTexto(CLIENTE()),
        RutinasBaseDatos::ValorTexto(Comentario()), QDateTime::currentDateTime(),
        RutinasBaseDatos::ValorTexto(cn.AppUserLoggin)};
    if (!ejecuto(sentencia, valores, titulo))
        return false;
    // Still 0 means that the engine assigned the number during the insert, so it can be asked for
    // only now. If it stays 0 the result is false, since Leer(0) would look for the record's own
    // number.
    if (numero == 0) {
        Recordset rst;
        if (!abro(ClaveGenerada::Consulta(motor, tabla, columna), nullptr, titulo, rst, false))
            return false;
        numero = rst.Fields(columna).toLongLong();
    }
    // The row as stored becomes the record, as a read would leave it.
    return numero > 0 && Leer(numero);
}
