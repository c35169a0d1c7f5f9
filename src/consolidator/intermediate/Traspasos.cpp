/*
 * Keeps a record of exports inside the intermediate database itself and reads it back when that
 * file is imported. Empiezo inserts a row with no end time and returns its number, which the
 * caller hands to Termino after a normal end, so a row whose FIN is still null is an export that
 * was cut short. AceptoOrigen and SinTerminar both get the newest row of a table through
 * leoUltimo. All of it runs on ConexionTemporaria, which must be created and open before any of
 * these calls.
 */
#include "Traspasos.h"

#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QDateTime>
#include <QSqlQuery>

#include <functional>

namespace Consolidador::Traspasos {

namespace {

// Termino and Empiezo write with this format and AceptoOrigen parses INICIO with it; after a
// change, rows already stored would no longer parse and the question would show no date.
const QString kFormato = QStringLiteral("yyyy-MM-dd HH:mm:ss");

bool preparo(clsConexion &cn)
{
    // AUTOINCREMENT keeps SQLite from reusing the number of a deleted row, so the highest ID is
    // the latest export.
    return cn.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS TRASPASOS (ID INTEGER PRIMARY KEY "
                                     "AUTOINCREMENT, PASO TEXT NOT NULL, EMPRESA TEXT, CUIT TEXT, "
                                     "USUARIO TEXT, INICIO TEXT NOT NULL, FIN TEXT)"),
                      QStringLiteral("Traspasos"));
}

} // namespace

qint64 Empiezo(const QString &tabla)
{
    clsConexion &cn = *ConexionTemporaria;
    if (!preparo(cn) ||
        !cn.Execute(QStringLiteral("INSERT INTO TRASPASOS (PASO, EMPRESA, CUIT, USUARIO, INICIO) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {tabla.toUpper(), EmpresaActual, DatosGenerales.Cuit.trimmed(),
                     ConexionGestion->AppUserLoggin.trimmed(),
                     QDateTime::currentDateTime().toString(kFormato)},
                    QStringLiteral("Traspasos")))
        return 0;
    // SQLite keeps the last row number per connection, so this must run on the connection that did
    // the insert and before another insert on it.
    QSqlQuery q(cn.ConexionActiva());
    return q.exec(QStringLiteral("SELECT last_insert_rowid()")) && q.next()
               ? q.value(0).toLongLong()
               : 0;
}

void Termino(qint64 traspaso)
{
    // Zero is Empiezo's answer when no row was kept, so there is nothing to close.
    if (traspaso > 0)
        ConexionTemporaria->Execute(QStringLiteral("UPDATE TRASPASOS SET FIN=? WHERE ID=?"),
                                    {QDateTime::currentDateTime().toString(kFormato), traspaso},
                                    QStringLiteral("Traspasos"));
}

namespace {

// The latest export of `tabla` the file records, handed to `leo`; false with none.
bool leoUltimo(const QString &tabla, const std::function<void(const Recordset &)> &leo)
{
    clsConexion &cn = *ConexionTemporaria;
    // A file without the table counts as one with no record, and the SELECT is not tried on it.
    if (!RutinasBaseDatos::VerificoTabla(cn, QStringLiteral("TRASPASOS")))
        return false;
    Recordset rst;
    // Only the first row is used: if a step has rows 3 (ended) and 7 (FIN null), row 7 decides.
    const bool hay =
        cn.OpenRecordset(QStringLiteral("SELECT * FROM TRASPASOS WHERE PASO=? ORDER BY ID DESC"),
                         {tabla.toUpper()}, rst, 1, 2, QStringLiteral("Traspasos")) &&
        !rst.Eof();
    // The row is read from the open recordset, so `leo` has to run before it is closed.
    if (hay)
        leo(rst);
    cn.CloseRecordset(rst);
    return hay;
}

} // namespace

bool AceptoOrigen(const QString &tabla, const QString &titulo)
{
    // This text stands when leoUltimo finds no row, because the lambda that replaces it is then
    // not called.
    QString pregunta = QStringLiteral("El archivo no indica quién lo generó. ¿Continúa?");
    leoUltimo(tabla, [&pregunta](const Recordset &rst) {
        const QDateTime inicio =
            QDateTime::fromString(rst.Texto(QStringLiteral("INICIO")), kFormato);
        pregunta = QStringLiteral("Generado por ") + rst.Texto(QStringLiteral("EMPRESA")) +
                   QStringLiteral(" (") + rst.Texto(QStringLiteral("CUIT")) +
                   QStringLiteral(") el ") +
                   // The program's own date and time, whatever the workstation's language.
                   inicio.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QLatin1Char('.');
        if (rst.Fields(QStringLiteral("FIN")).isNull())
            pregunta += QStringLiteral(" Esa exportación no terminó.");
        pregunta += QStringLiteral(" ¿Continúa?");
    });
    return Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, titulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

bool SinTerminar(const QString &tabla)
{
    bool sinFin = false;
    leoUltimo(tabla, [&sinFin](const Recordset &rst) {
        sinFin = rst.Fields(QStringLiteral("FIN")).isNull();
    });
    return sinFin;
}

} // namespace Consolidador::Traspasos
