/*
 * Stores users' SQL reports, one row to a line, and runs a sentence to obtain a single number. Leo
 * gathers the rows of one user and report number into a Reporte, Grabo writes them all again
 * inside one transaction, and Elimino deletes them. The title is repeated on every row, so the
 * first row supplies it. Ejecuto resolves a predefined reference, fills in the wildcards and opens
 * the result read-only; it does not apply SeEjecuta itself.
 */
#include "ReportesSQL.h"

#include "ComodinesSQL.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "Esquema.h"
#include "LecturaSegura.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace ReportesSQL {

namespace {
// What a statement of a line may hold.
constexpr int kLargoSentencia = 4000;
} // namespace

void RegistroTablas()
{
    using Esquema::De;
    using Esquema::Texto;
    // CONCEPTO is as wide as the constant Grabo cuts the text to, so the two change together.
    Esquema::Registro({{QStringLiteral("REPORTESSQL"),
                        {Texto("USUARIO", 8), De("REPORTE", Esquema::Tipo::Entero),
                         De("ORDEN", Esquema::Tipo::Entero), Texto("TITULO", 60),
                         Texto("CONCEPTO", kLargoConcepto), Texto("SQL1", kLargoSentencia),
                         Texto("SQL2", kLargoSentencia)},
                        Esquema::Nombres({"USUARIO", "REPORTE", "ORDEN"}),
                        {}}});
}

bool Leo(const QString &usuario, int numero, Reporte &reporte)
{
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral(
                "SELECT * FROM REPORTESSQL WHERE USUARIO=? AND REPORTE=? ORDER BY ORDEN"),
            QVariantList{usuario, numero}, 3, 3, Gestion()) == 0)
        return false;
    // Reset only once rows are found: when the answer is false the caller's report is untouched.
    reporte = Reporte();
    reporte.usuario = rst.Texto(QStringLiteral("USUARIO")).trimmed();
    reporte.numero = rst.Fields(QStringLiteral("REPORTE")).toInt();
    reporte.titulo = rst.Texto(QStringLiteral("TITULO")).trimmed();
    // Stops at kLineas, leaving further rows unread.
    for (; !rst.Eof() && reporte.cantidad < kLineas; rst.MoveNext())
        reporte.lineas[std::size_t(reporte.cantidad++)] = {rst.Texto(QStringLiteral("CONCEPTO")),
                                                           rst.Texto(QStringLiteral("SQL1")),
                                                           rst.Texto(QStringLiteral("SQL2"))};
    return true;
}

bool Grabo(Reporte &reporte)
{
    clsConexion &cn = Gestion();
    Transaccion t(cn);
    if (!t.Iniciada())
        return false;
    int numero = reporte.numero;
    // Number 0 marks a new report. The table is held before MAX is read, because the number is
    // good only while nobody else adds a report for that user.
    if (numero == 0) {
        if (!RutinasBaseDatos::SostengoTablas(cn, {QStringLiteral("REPORTESSQL")},
                                              QStringLiteral("Grabando Reporte SQL")))
            return false;
        Recordset rst;
        RutinasBaseDatos::LeoEnGrabacion(
            rst, QStringLiteral("SELECT MAX(REPORTE) AS ULTIMO FROM REPORTESSQL WHERE USUARIO=?"),
            {reporte.usuario}, cn, QStringLiteral("Grabando Reporte SQL"));
        // Tells a failed read from an empty one; without this a failure could pass for a user with
        // no reports and yield number 1.
        if (cn.Fallo())
            return false;
        // MAX over no rows is NULL, which converts to 0, so a user's first report gets 1; after 7
        // comes 8.
        numero = (rst.Eof() ? 0 : rst.Fields(QStringLiteral("ULTIMO")).toInt()) + 1;
    } else if (!RutinasBaseDatos::EjecutoSentencia(
                   QStringLiteral("DELETE FROM REPORTESSQL WHERE USUARIO=? AND REPORTE=?"),
                   {reporte.usuario, numero}, cn, QStringLiteral("Eliminando Reporte SQL"))) {
        return false;
    }
    // An existing report has had its old rows deleted by now, so numbering can restart at 1 and a
    // shortened report keeps no leftover lines.
    int orden = 0;
    for (int i = 0; i < reporte.cantidad; ++i) {
        const Linea &l = reporte.lineas[std::size_t(i)];
        // Skipped lines take no number: concepts in the first and third lines are stored as ORDEN
        // 1 and 2.
        if (l.concepto.trimmed().isEmpty())
            continue;
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("INSERT INTO REPORTESSQL (USUARIO,REPORTE,ORDEN,TITULO,CONCEPTO,"
                               "SQL1,SQL2) VALUES (?,?,?,?,?,?,?)"),
                {RutinasBaseDatos::ValorTexto(reporte.usuario), numero, ++orden,
                 RutinasBaseDatos::ValorTexto(reporte.titulo),
                 RutinasBaseDatos::ValorTexto(l.concepto.left(kLargoConcepto)),
                 RutinasBaseDatos::ValorTexto(l.sql1), RutinasBaseDatos::ValorTexto(l.sql2)},
                cn, QStringLiteral("Grabando Reporte SQL")))
            return false;
    }
    if (!t.commit())
        return false;
    // Set only after the commit, so a new report whose save failed still has number 0 and a retry
    // asks for a number again.
    reporte.numero = numero;
    return true;
}

bool Elimino(const QString &usuario, int numero)
{
    clsConexion &cn = Gestion();
    Transaccion t(cn);
    // The chain stops at the first failure, so commit is reached only after the delete has
    // succeeded.
    return t.Iniciada() &&
           RutinasBaseDatos::EjecutoSentencia(
               QStringLiteral("DELETE FROM REPORTESSQL WHERE USUARIO=? AND REPORTE=?"),
               {usuario, numero}, cn, QStringLiteral("Eliminando Reporte SQL")) &&
           t.commit();
}

// A leading semicolon switches a sentence off: " ;SELECT 1" is not run, since the blanks are
// trimmed before the test.
bool SeEjecuta(const QString &sentencia)
{
    const QString s = sentencia.trimmed();
    return !s.isEmpty() && !s.startsWith(QLatin1Char(';'));
}

std::optional<double> Ejecuto(const QString &sentencia, const QDate &desde, const QDate &hasta,
                              int decimales, QString &error)
{
    error.clear();
    QString s = sentencia.trimmed();
    if (s.startsWith(QLatin1String("{#"))) {
        // The predefined sentences are the program's own text: written once, they take the
        // engine's dialect (PostgreSQL rounds no double) as the program's statements do, where
        // what the user wrote runs as written.
        s = ComodinesSQL::ResuelvoReferencia(s, decimales);
        // An unresolved reference gives no value and leaves error empty, so callers cannot rely on
        // error alone to detect it.
        if (s.isEmpty())
            return std::nullopt;
        s = Dialecto::ConvertirSQL(Gestion().TipoDeBase, s);
    }
    // Done after the reference is resolved, so wildcards inside a predefined sentence are filled
    // in too.
    s = ComodinesSQL::Sustituyo(s, ComodinesSQL::Destino::Sentencia, desde, hasta,
                                QDate::currentDate());
    Recordset rst;
    if (LecturaSegura::AbroSoloLectura(rst, s, Gestion(), error) != 1 || rst.FieldCount() == 0)
        return std::nullopt;
    // Only the first column of the first row counts. A NULL there, as from a SUM over no rows,
    // gives 0 and not an empty optional.
    return rst.Fields(0).toDouble();
}

} // namespace ReportesSQL
