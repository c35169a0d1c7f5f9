#pragma once

#include "Recordset.h"
#include "clsConexion.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QString>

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

// True when the statement ran; a failure is shown and offered by mail, and answers False.
bool EjecutoSentencia(const QString &sentencia, clsConexion &cn, const QString &titulo);
bool EjecutoContando(const QString &sentencia, clsConexion &cn, const QString &titulo,
                     qint32 &registrosAfectados);

// "B" begin, "C" commit, "R" roll back. A forced begin is a real transaction whatever the
// base ini says. A failure is fatal.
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
QString FechaSQLEscape(const QDate &fecha);
QString ComillasSQL(const QString &texto);
QString ConcatenoSQL(const QString &a, const QString &b, const QString &c = {},
                     const QString &d = {});
QString ArmoRangoWhere(const QString &columna, const QString &desde, const QString &hasta,
                       const QString &whereExistente);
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

} // namespace RutinasBaseDatos
