#pragma once

#include "ConexionPlanilla.h"
#include "Recordset.h"
#include "clsConexion.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

// The database module: the wrappers through which forms and routines run SQL under the
// program's error convention, the literal and clause builders on the main database's dialect,
// and the utilities that every connection and log record needs.
namespace RutinasBaseDatos {

// The main database's settings, read from the company's base ini when it is opened; the
// builders and the transaction wrapper work from them.
struct BaseActual
{
    QString BASE; // engine name, trimmed and upper-cased
    bool TRANSACCIONES = false;
    QString FORMATOFECHA = QStringLiteral("MM/DD/YYYY");
    QString FECHA = QStringLiteral("#");
    QString CONCATENACION = QStringLiteral("&");
    QString FORMATOFECHADATA = QStringLiteral("MM/DD/YYYY");
    QString FECHADATA = QStringLiteral("#");
};
BaseActual &Base();

// What the error mail tells of the open company: its folder (ending in "/"), its name and
// country code from the general data, and the program's title.
struct EmpresaDelError
{
    QString Directorio;
    QString Nombre;
    QString PAIS;
    QString TituloPrograma;
};
EmpresaDelError &Empresa();

// ---- wrappers ----

// 1 when the query has rows, else 0. A failure is fatal, except in the SQL console.
qint16 AbroRecordset(Recordset &rst, const QString &sentencia, qint16 tipoCursor,
                     qint16 ubicacionCursor, clsConexion &cn);
qint16 AbroRecordsetAsincronico(Recordset &rst, const QString &sentencia, qint16 tipoCursor,
                                qint16 ubicacionCursor, clsConexion &cn);
// As AbroRecordset, with a client cursor on the engines that need it for bookmarks.
qint16 AbroRecordsetBookmark(Recordset &rst, const QString &sentencia, qint16 tipoCursor,
                             qint16 ubicacionCursor, clsConexion &cn);
// The same with values bound to the statement's "?" placeholders (clsConexion). A row that the
// database fails to give later, while the recordset is read, is fatal as well.
qint16 AbroRecordset(Recordset &rst, const QString &sentencia, const QVariantList &valores,
                     qint16 tipoCursor, qint16 ubicacionCursor, clsConexion &cn);
qint16 AbroRecordsetAsincronico(Recordset &rst, const QString &sentencia,
                                const QVariantList &valores, qint16 tipoCursor,
                                qint16 ubicacionCursor, clsConexion &cn);
qint16 AbroRecordsetBookmark(Recordset &rst, const QString &sentencia, const QVariantList &valores,
                             qint16 tipoCursor, qint16 ubicacionCursor, clsConexion &cn);

// A read that a save makes between its writes: 1 when the query has rows, else 0. A failure is
// not fatal but reported as a failed statement is (shown and offered by mail), with Fallo() set
// on the connection, so that the save stops and rolls back what it wrote.
qint16 LeoEnGrabacion(Recordset &rst, const QString &sentencia, const QVariantList &valores,
                      clsConexion &cn, const QString &titulo);
// The rows of such a read taken whole before anything is written over them, each by its
// columns' names in upper case; nothing when the database refused the read (shown).
std::optional<std::vector<QVariantMap>> FilasEnGrabacion(const QString &sentencia,
                                                         const QVariantList &valores,
                                                         clsConexion &cn, const QString &titulo);

// True when the statement ran; a failure is shown and offered by mail, and answers False.
bool EjecutoSentencia(const QString &sentencia, clsConexion &cn, const QString &titulo);
bool EjecutoContando(const QString &sentencia, clsConexion &cn, const QString &titulo,
                     qint32 &registrosAfectados);
// The same with values bound to the statement's "?" placeholders.
bool EjecutoSentencia(const QString &sentencia, const QVariantList &valores, clsConexion &cn,
                      const QString &titulo);
bool EjecutoContando(const QString &sentencia, const QVariantList &valores, clsConexion &cn,
                     const QString &titulo, qint32 &registrosAfectados);
// A write apart (clsConexion::Aparte) whose caller goes on whatever becomes of it: inside a
// posting it is not waited for, and its failure is reported as EjecutoSentencia reports it,
// where the connection sees it.
void EjecutoAparte(const QString &sentencia, const QVariantList &valores, clsConexion &cn,
                   const QString &titulo);
// A statement that writes one record found by its key. False when it failed (reported) or
// found no row: another workstation deleted the record meanwhile, and nothing was written; the
// save under way on the connection is told (see GrabacionRegistro), else the user is told
// "El registro ya no existe". Either way the caller rolls its transaction back.
bool EjecutoUnRegistro(const QString &sentencia, const QVariantList &valores, clsConexion &cn,
                       const QString &titulo);

// Holds the tables against other workstations' writes until the transaction under way ends
// (see Dialecto::BloqueoDeTablas), for a check that must find a code or number absent: true when
// held or when the engine needs nothing; a failure is shown and answers false.
bool SostengoTablas(clsConexion &cn, const QStringList &tablas, const QString &titulo);

// "B" begin, "C" commit, "R" roll back. A forced begin is a real transaction whatever the
// base ini says; a begin that opens none still takes a level, so that its commit or roll back
// ends nothing but it. A failure is fatal.
void ManejoTransaccion(clsConexion &cn, const QString &accion, bool forzar = false);

// Saves the recordset's pending row; on failure its pending changes are cancelled.
bool GraboRecordset(Recordset &rst, bool mostrarReintento, QString &titulo, clsConexion &cn);

bool AbroBaseDatos(clsConexion &cn, const QString &proveedor, const QString &servidor,
                   const QString &catalogo, const QString &usuario, const QString &clave,
                   const QString &cadena, const QString &nombre, const QString &systemMdw);
qint16 CierroConexion(clsConexion &cn);
void RefrescoJet(clsConexion &cn);
bool VerificoTabla(clsConexion &cn, const QString &tabla);
QDate ControloFechaServidor(clsConexion &cn);
void EnvioErrorPorMail(const QString &titulo, const QString &textoError);
// A copy of the base ini in the folder given for a mail: in every section the password keys
// blanked and the password items of every connection string masked; empty when it cannot be
// copied.
QString CopioBaseIniSinClaves(const QString &baseIni, const QString &carpeta);
// Copies a database kept in a file (the embedded engine's) to a new file, consistent while
// other workstations write it; the destination must not exist. Empty when copied, else why not.
QString CopioBaseArchivo(const QString &origen, const QString &destino);

// The report of a failure: the text shown under the title (none when the text is empty: the
// connection showed its own) and the error mail offered under its title (none when that is
// empty, or on a server class); while a transaction is open on the connection, once the
// outermost has ended (clsConexion::MuestroFueraDeTransaccion).
void InformoFalla(clsConexion &cn, const QString &titulo, const QString &texto,
                  const QString &tituloCorreo);
// The fatal end of a failure on the connection: its transactions rolled back, the report (the
// mail under the same title), every connection closed, the program ended.
void TerminoPorFalla(clsConexion &cn, const QString &titulo, const QString &texto);
// The fatal end of a connection whose server's session was lost (clsConexion::SinServidor):
// the loss told under the title of the operation that met it (the error mail offered under the
// same title), every connection closed, the program ended.
void TerminoPorConexionPerdida(clsConexion &cn, const QString &titulo, const ErrorBaseDatos &error);
// The last steps of the fatal end: every connection closed, the program ended.
void FinPorErrorFatal();

// The wrappers' message for an error.
QString MensajeError(const ErrorBaseDatos &error);

// ---- literal and clause builders on the main database's dialect ----

QString FechaSQL(const QDate &fecha);
QString FechaSQLNula(const QDate &fecha);
QString FechaSQLDatos(const QDate &fecha);
QString FechaHoraSQL(const QDateTime &fechaHora);
QString FechaHoraSQLNula(const QDateTime &fechaHora);
QString HoySQL();
QString AhoraSQL();
// The current time as a bound value that stores what AhoraSQL's literal would: the same text in
// the base's date form (SQLite keeps the text as written), or the time itself where the form is
// a conversion call. A statement that binds it keeps one text, and so stays prepared.
QVariant AhoraEnlazado();
// The local time now, to the second (what a stored date-time keeps). Making a local time reads
// the time zone again (the zone file is looked at on every call), and a posting stamps several
// rows in the same second: the clock's second, which costs no such read, says when it is made
// again.
QDateTime AhoraAlSegundo();
QString FechaSQLEscape(const QDate &fecha);
QString ComillasSQL(const QString &texto);
// A text bound to a statement as its literal would write it: without trailing blanks, NUL and
// character 255 as blanks, and NULL when nothing is left.
QVariant ValorTexto(const QString &texto);
// The literal of a text exactly as given, trailing blanks included.
QString ComillasSQLExactas(const QString &texto);
// The same literals for a statement that runs on another connection (the accounting database,
// the consolidator's target), escaped for that connection's engine.
QString ComillasSQL(const QString &texto, const clsConexion &cn);
QString ComillasSQLExactas(const QString &texto, const clsConexion &cn);
QString ConcatenoSQL(const QString &a, const QString &b, const QString &c = {},
                     const QString &d = {});
// The year or (`mes`) the month number of a date column on the company's engine.
QString ParteFechaSQL(const QString &columna, bool mes);
QString ArmoRangoWhere(const QString &columna, const QString &desde, const QString &hasta,
                       const QString &whereExistente);
// The same condition for a statement on another connection, escaped for its engine.
QString ArmoRangoWhere(const QString &columna, const QString &desde, const QString &hasta,
                       const QString &whereExistente, const clsConexion &cn);
// The same condition with its bounds as "?" placeholders, their values appended to `valores`
// in the order of the placeholders: the form for bounds a user typed.
QString ArmoRangoWhere(const QString &columna, const QString &desde, const QString &hasta,
                       const QString &whereExistente, QVariantList &valores);
// The column among the codes chosen, " IN (?,...)" with the codes appended to `valores`; with
// none, a condition no row meets. A whole condition, with no "WHERE" or "AND".
QString CondicionEnCodigos(const QString &columna, const QStringList &codigos,
                           QVariantList &valores);
void AjustoRangoExistente(const QString &columna, const QString &tabla, QString &desde,
                          QString &hasta, clsConexion &cn);
QString FiltroUsuario(const QString &usuario, const QString &columna);
QString ArmoDeleteAlias(const QString &tabla);
QString ColumnaAutonumerica(const QString &columna);
QString ValorAutonumerico(const QString &tabla, const QString &columna);

// ---- utilities ----

QString NombreComputadora();
QString NombreUsuarioRed();
// True scrambles a password into digits (four per character), False unscrambles them.
QString CodificoClave(const QString &texto, bool codificar);
// True when every column of the source table exists in the destination table.
bool ControloCampos(clsConexion &destino, clsConexion &origen, const QString &tabla);
// Writes an error record with a retry count to a log the caller has opened.
void GraboErrorArchivo(QIODevice &archivo, qint32 numero, const QString &descripcion,
                       const QString &operacion, const QString &sentencia, const QString &origen,
                       const QString &estadoSql, const QString &errorNativo, qint32 reintentos);

// ---- spreadsheet and text-file readers ----

// A new connection to the workbook ("Excel 8.0;HDR=Yes;IMEX=1;"); its errors are shown under
// "Abrir Conexión de Excel".
bool AbroConexionExcel(ConexionPlanilla &cn, const QString &ruta);
// A new connection to a folder of text files with the caller's extended properties, "TEXT;"
// when there are none; its errors are shown under "Abrir Conexión Archivo TXT".
bool AbroConexionTexto(ConexionPlanilla &cn, const QString &carpeta, const QString &propiedades);
// The first worksheet of an open workbook connection as its table name without enclosing
// apostrophes ("Lista de Precios$"); empty when there is none.
QString PrimeraHojaExcel(const ConexionPlanilla &cn);
// Reads a worksheet range ("A2:Z500", or blank for the whole sheet) into a recordset held in
// memory; a blank sheet name is the first sheet, handed back in the argument.
bool AbroPlanillaExcel(Recordset &rst, const QString &ruta, QString &hoja, const QString &rango);
// Reads a text file of the folder into a recordset held in memory; it must have at least
// four fields (the callers find rows by the fourth).
bool AbroArchivoTexto(Recordset &rst, const QString &carpeta, const QString &propiedades,
                      const QString &archivo);
// The trimmed text of the current row's field named by the first character of the letter
// ("A" the first field), a number under the regional marks; empty for a null field or a letter
// outside the fields.
QString LeoColumnaPlanilla(const Recordset &rst, const QString &letra);
// Copies fields by name from the source to the target: the current row only, or every row of
// the source as a new row of the target. A failing field or row does not stop the copy; the
// answer lists the source rows (by their 1-based position) that are missing from the target
// or reached it without a value the target refused.
[[nodiscard]] QList<qint32> CopioRegistros(Recordset &destino, Recordset &origen,
                                           bool soloFilaActual);

} // namespace RutinasBaseDatos
