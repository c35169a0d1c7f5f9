/*
 * Stands between the program and its connections: it opens recordsets, runs statements, handles
 * transactions, reports failures and builds pieces of SQL. The openers go through abro and the
 * executors through ejecuto, except the reads made during a posting, which report a failure
 * without ending the program. Reports pass through InformoFalla, which hands the box and the mail
 * to the connection so that they can wait for a transaction's end. Builders without a connection
 * argument follow the settings in Base(), so these must be loaded first; overloads that take a
 * connection follow its engine. The rest covers mail, file copies, password scrambling and error
 * records.
 */
#include "RutinasBaseDatos.h"

#include "ArchivoIni.h"
#include "Bitacora.h"
#include "CadenaConexion.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "Correo.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "FormatoFecha.h"
#include "GrabacionRegistro.h"
#include "Instalacion.h"
#include "Sistema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace RutinasBaseDatos {

namespace {

const QString kConsultaSQL = QStringLiteral("ConsultaSQL");

// Whether the main connection's server reads backslashes in literals as escapes.
bool servidorEscapa()
{
    // With no main connection yet, the answer is true: the server is taken as one that reads
    // escapes.
    return !ConexionGestion || ConexionGestion->ServidorEscapaBarras();
}

bool enConsolaSql()
{
    return ModoOperacion == kConsultaSQL;
}

QString versionPrograma()
{
    return Sistema::aplicacionActual().Version();
}

// The wrapper message of the connection's error, when the connection has not shown its own;
// else empty.
QString mensajeDeFalla(const clsConexion &cn)
{
    // An empty text tells InformoFalla to show no box, so the user does not read the same error
    // twice.
    return cn.MostrarErrores ? QString() : MensajeError(cn.Error());
}

void finFatal(clsConexion &cn, const QString &titulo)
{
    TerminoPorFalla(cn, titulo, mensajeDeFalla(cn));
}

// A failed statement that is not fatal: the error shown and offered by mail.
void informoFalla(clsConexion &cn, const QString &titulo, const QString &tituloCorreo)
{
    // The SQL console passes an empty mail title, which is how InformoFalla knows that no mail is
    // to be offered.
    InformoFalla(cn, titulo, mensajeDeFalla(cn), enConsolaSql() ? QString() : tituloCorreo);
}

// Common path of the AbroRecordset family; a null `valores` means a statement without bound
// values. Answers 1 with rows and 0 without them. A failure that returns also gives 0, so a caller
// that has to tell it from an empty result asks cn.Fallo().
qint16 abro(Recordset &rst, const QString &sentencia, const QVariantList *valores, qint16 tipo,
            qint16 ubicacion, clsConexion &cn, const QString &titulo)
{
    // What is typed in the console goes to the engine without conversion. The switch belongs to
    // the connection, so it is set back to true right after the open; otherwise the program's
    // later statements would go unconverted too.
    if (enConsolaSql())
        cn.ConvertirSentencia = false;
    const bool conFilas = valores != nullptr
                              ? cn.OpenRecordset(sentencia, *valores, rst, tipo, ubicacion)
                              : cn.OpenRecordset(sentencia, rst, tipo, ubicacion);
    cn.ConvertirSentencia = true;
    // The mode is noted at the time of opening, so a fetch that fails later ends as the open
    // itself would have, even if the mode has changed meanwhile.
    const bool consola = enConsolaSql();
    // A row that cannot be fetched later is a read that failed, with the same ending.
    const auto alFallar = [&cn, titulo, consola] {
        if (consola)
            InformoFalla(cn, titulo, mensajeDeFalla(cn), {});
        else
            finFatal(cn, titulo);
    };
    if (!cn.Fallo()) {
        // The handler holds the connection by reference and the title by copy: the connection must
        // outlive the reading of the recordset.
        rst.setAlFallar(alFallar);
        return conFilas ? 1 : 0;
    }
    alFallar();
    return 0;
}

// Common path of the statements that answer no rows. A failure is reported and answered as false,
// and the program goes on, so the caller decides what follows. `afectados` may be null when nobody
// counts the rows.
bool ejecuto(const QString &sentencia, const QVariantList *valores, clsConexion &cn,
             const QString &titulo, const QString &tituloCorreo, qint32 *afectados)
{
    if (enConsolaSql())
        cn.ConvertirSentencia = false;
    const bool ok = valores != nullptr ? cn.Execute(sentencia, *valores, titulo, afectados)
                                       : cn.Execute(sentencia, titulo, afectados);
    cn.ConvertirSentencia = true;
    if (ok)
        return true;
    informoFalla(cn, titulo, tituloCorreo);
    return false;
}

// A date literal of the family of builders: nullable ones write NULL for day 0 or before,
// the others write day 2 (1 January 1900) for anything below it.
QString literalFecha(const QDateTime &valor, bool conHora, bool nula, const QString &formato,
                     const QString &delimitador)
{
    double numero = Dialecto::NumeroSerial(valor);
    QDateTime v = valor;
    // With `nula`, day 1 is still written as a date, since only 0 and below become NULL; without
    // it, day 1 is raised to 2.
    if (nula && numero <= 0)
        return QStringLiteral("NULL");
    if (!nula && numero < 2) {
        // Both forms are replaced together: the number serves a base without a format, the date
        // serves the formatted literal.
        numero = 2;
        v = Dialecto::DesdeNumeroSerial(2);
    }
    // Without a format the date is written as its bare serial number, so day 2 gives a space and
    // 2. `conHora` and the delimiter play no part in this case.
    if (formato.isEmpty())
        return QLatin1Char(' ') + QString::number(numero, 'g', 15);
    return Dialecto::LiteralFecha(v, conHora, formato, delimitador);
}

// An invalid date stays an invalid QDateTime, so literalFecha receives "no date" and applies its
// own rule for it.
QDateTime aMedianoche(const QDate &fecha)
{
    return fecha.isValid() ? QDateTime(fecha, QTime(0, 0)) : QDateTime();
}

// A bound of a range condition inside its apostrophes.
QString cotaDeRango(const QString &cota, bool duplicarBarras)
{
    // Blanks at the ends go first, then each apostrophe is doubled: the bound D'A becomes D''A and
    // remains one literal.
    QString t = cota.trimmed();
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    // Where the engine reads backslashes as escapes, a bound ending in one would close the
    // literal early and let the rest of the text through as SQL.
    if (duplicarBarras)
        t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return t;
}

// Judges by the engine and server of the connection given, not by the main base, as the two may
// differ.
bool duplicaBarras(const clsConexion &cn)
{
    return Dialecto::DuplicaBarras(cn.TipoDeBase, cn.ServidorEscapaBarras());
}

// The condition of a range on the column; each bound goes into it as `cota` writes it.
QString rangoWhere(const QString &columna, const QString &desde, const QString &hasta,
                   const QString &whereExistente,
                   const std::function<QString(const QString &)> &cota)
{
    Sistema::DejoProcesarEventos();
    QString condicion;
    // A blank lower bound adds no condition, so the range is open from the start.
    if (!desde.trimmed().isEmpty())
        condicion = QLatin1Char(' ') + columna + QStringLiteral(">=") + cota(desde);
    const QString tope = hasta.trimmed();
    // An upper bound made up only of the letter Z, in either case and of any length, means "to the
    // end": ZZZ or zz adds no condition, while ZZ9 is a real bound.
    const bool hastaElFin =
        !tope.isEmpty() && tope.toUpper() == QString(tope.size(), QLatin1Char('Z'));
    if (!tope.isEmpty() && !hastaElFin) {
        if (!condicion.isEmpty())
            condicion += QStringLiteral(" AND ");
        // The lower bound is always converted before the upper one. The overload that collects
        // bound values depends on this, as its placeholders are matched by position.
        condicion += QLatin1Char(' ') + columna + QStringLiteral("<=") + cota(hasta);
    }
    if (condicion.isEmpty())
        return {};
    // For the column COD with bounds A and ZZ and no previous condition, the result is WHERE
    // COD>='A'. With a previous condition the same piece starts with AND, ready to be appended to
    // it.
    return (whereExistente.trimmed().isEmpty() ? QStringLiteral(" WHERE ")
                                               : QStringLiteral(" AND ")) +
           condicion;
}

QString rangoWhere(const QString &columna, const QString &desde, const QString &hasta,
                   const QString &whereExistente, bool duplicarBarras)
{
    return rangoWhere(
        columna, desde, hasta, whereExistente, [duplicarBarras](const QString &t) -> QString {
            return QLatin1Char('\'') + cotaDeRango(t, duplicarBarras) + QLatin1Char('\'');
        });
}

} // namespace

// The one shared set of settings of the main base, handed out by reference: a change made through
// it is seen by the next call of the builders.
BaseActual &Base()
{
    static BaseActual base;
    return base;
}

// Shared like Base(); EnvioErrorPorMail takes from here the folder, the company's name and the
// country, so an error can be mailed without passing them along.
EmpresaDelError &Empresa()
{
    static EmpresaDelError empresa;
    return empresa;
}

void InformoFalla(clsConexion &cn, const QString &titulo, const QString &texto,
                  const QString &tituloCorreo)
{
    // The statement that lost the transaction has been told already.
    if (cn.FalloDeOtraSentencia())
        return;
    // An empty mail title means no mail, and a connection marked ClaseServidora never asks for
    // one.
    const bool correo = !tituloCorreo.isEmpty() && !cn.ClaseServidora;
    // The lambda may run after this method has returned, so it carries copies of the texts and no
    // reference. With an empty text the box is skipped and the mail may still be offered.
    cn.MuestroFueraDeTransaccion([titulo, texto, tituloCorreo, correo] {
        if (!texto.isEmpty())
            Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
        if (correo)
            EnvioErrorPorMail(tituloCorreo, texto);
    });
}

// Ends the program after a failure, except when the failure belongs to an earlier statement. In
// that case it returns, so the code after a call must cope with going on.
void TerminoPorFalla(clsConexion &cn, const QString &titulo, const QString &texto)
{
    // A read of a transaction lost by an earlier statement, told then: the posting rolls back.
    if (cn.FalloDeOtraSentencia())
        return;
    InformoFalla(cn, titulo, texto, titulo);
    // Inside a transaction the report waits for its end: rolled back here, before the user
    // reads the box and answers the mail, nothing of it stays held meanwhile.
    cn.DeshagoTransacciones();
    FinPorErrorFatal();
}

void TerminoPorConexionPerdida(clsConexion &cn, const QString &titulo, const ErrorBaseDatos &error)
{
    // The connection told nothing of the loss itself, whatever its switch says: it is told here,
    // once, and nothing is kept for a transaction's end, which the server has ended already.
    const QString texto = MensajeError(error);
    Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
    if (!cn.ClaseServidora)
        EnvioErrorPorMail(titulo, texto);
    FinPorErrorFatal();
}

// The connections are closed before the program is ended; TerminoPorFalla and
// TerminoPorConexionPerdida both finish here.
void FinPorErrorFatal()
{
    ConstantesInicio::CierroTodasLasConexiones();
    Sistema::TerminoPrograma(1);
}

QString MensajeError(const ErrorBaseDatos &e)
{
    QString m = QStringLiteral("Error Nº: ") + QString::number(e.Number) +
                QStringLiteral("\n\n   ") + e.Description + QStringLiteral("\n\n") +
                QStringLiteral("   (Origen: ") + e.Source + QStringLiteral(")\n");
    // The help context means nothing without its file, so the two lines appear together or not at
    // all.
    if (!e.HelpFile.isEmpty())
        m += QStringLiteral("   (Archivo de Ayuda: ") + e.HelpFile + QStringLiteral(")\n") +
             QStringLiteral("   (Contexto de Ayuda: ") + QString::number(e.HelpContext) +
             QStringLiteral(")\n");
    return m;
}

// ---- wrappers ------------------------------------------------------------------------------

qint16 AbroRecordset(Recordset &rst, const QString &sentencia, qint16 tipoCursor,
                     qint16 ubicacionCursor, clsConexion &cn)
{
    return abro(rst, sentencia, nullptr, tipoCursor, ubicacionCursor, cn,
                QStringLiteral("Abrir Recordset"));
}

qint16 AbroRecordset(Recordset &rst, const QString &sentencia, const QVariantList &valores,
                     qint16 tipoCursor, qint16 ubicacionCursor, clsConexion &cn)
{
    return abro(rst, sentencia, &valores, tipoCursor, ubicacionCursor, cn,
                QStringLiteral("Abrir Recordset"));
}

// A read made in the middle of a posting. Unlike AbroRecordset it does not end the program on
// failure, nor does it touch the conversion switch; the caller must look at cn.Fallo(), because 0
// is also the answer for no rows.
qint16 LeoEnGrabacion(Recordset &rst, const QString &sentencia, const QVariantList &valores,
                      clsConexion &cn, const QString &titulo)
{
    const bool conFilas =
        cn.OpenRecordset(sentencia, valores, rst, cn.TipoDeCursor, cn.UbicacionCursor, titulo);
    const auto alFallar = [&cn, titulo] { informoFalla(cn, titulo, titulo); };
    if (!cn.Fallo()) {
        // A fetch that fails after the opening is reported in the same way, with the same title,
        // and is not fatal either.
        rst.setAlFallar(alFallar);
        return conFilas ? 1 : 0;
    }
    alFallar();
    return 0;
}

// Reads the whole result into memory, one map per row. An opening that fails gives nullopt, a
// statement without rows gives an empty vector, and callers must keep the two apart.
std::optional<std::vector<QVariantMap>> FilasEnGrabacion(const QString &sentencia,
                                                         const QVariantList &valores,
                                                         clsConexion &cn, const QString &titulo)
{
    Recordset rst;
    // The return value does not tell a failure from an empty result, as both are 0; cn.Fallo()
    // does.
    if (LeoEnGrabacion(rst, sentencia, valores, cn, titulo) < 0 || cn.Fallo())
        return std::nullopt;
    std::vector<QVariantMap> filas;
    for (; !rst.Eof(); rst.MoveNext()) {
        QVariantMap f;
        // The keys are upper case, so the caller looks columns up that way whatever case the
        // engine answers. When two columns share a name the later one replaces the earlier, so a
        // join needs aliases.
        for (int i = 0; i < rst.FieldCount(); ++i)
            f.insert(rst.FieldName(i).toUpper(), rst.Fields(i));
        filas.push_back(f);
    }
    return filas;
}

qint16 AbroRecordsetAsincronico(Recordset &rst, const QString &sentencia, qint16 tipoCursor,
                                qint16 ubicacionCursor, clsConexion &cn)
{
    // The open takes the same path as AbroRecordset and returns when that does; what changes is
    // the title shown on a failure.
    return abro(rst, sentencia, nullptr, tipoCursor, ubicacionCursor, cn,
                QStringLiteral("Abrir Recordset Asincronico"));
}

qint16 AbroRecordsetAsincronico(Recordset &rst, const QString &sentencia,
                                const QVariantList &valores, qint16 tipoCursor,
                                qint16 ubicacionCursor, clsConexion &cn)
{
    return abro(rst, sentencia, &valores, tipoCursor, ubicacionCursor, cn,
                QStringLiteral("Abrir Recordset Asincronico"));
}

namespace {
// The cursor location that gives bookmarks on the main database's engine.
qint16 ubicacionConMarcas(qint16 ubicacion)
{
    // Decided by the main base's engine, whichever connection is used. The comparison is by
    // prefix, so a longer name that starts with ORACLE or MYSQL counts too: with MYSQL a location
    // of 2 becomes 3, with ACCESS it stays 2.
    const QString motor = Base().BASE;
    const bool cliente =
        motor.startsWith(QLatin1String("ORACLE")) || motor.startsWith(QLatin1String("MYSQL"));
    return cliente ? qint16(3) : ubicacion;
}
} // namespace

qint16 AbroRecordsetBookmark(Recordset &rst, const QString &sentencia, qint16 tipoCursor,
                             qint16 ubicacionCursor, clsConexion &cn)
{
    return abro(rst, sentencia, nullptr, tipoCursor, ubicacionConMarcas(ubicacionCursor), cn,
                QStringLiteral("Abrir Recordset Bookmark"));
}

qint16 AbroRecordsetBookmark(Recordset &rst, const QString &sentencia, const QVariantList &valores,
                             qint16 tipoCursor, qint16 ubicacionCursor, clsConexion &cn)
{
    return abro(rst, sentencia, &valores, tipoCursor, ubicacionConMarcas(ubicacionCursor), cn,
                QStringLiteral("Abrir Recordset Bookmark"));
}

// False means the statement failed and the user has been told, or will be at the end of the
// transaction; the caller should not report it again.
bool EjecutoSentencia(const QString &sentencia, clsConexion &cn, const QString &titulo)
{
    return ejecuto(sentencia, nullptr, cn, titulo, QStringLiteral("Execute"), nullptr);
}

bool EjecutoSentencia(const QString &sentencia, const QVariantList &valores, clsConexion &cn,
                      const QString &titulo)
{
    return ejecuto(sentencia, &valores, cn, titulo, QStringLiteral("Execute"), nullptr);
}

void EjecutoAparte(const QString &sentencia, const QVariantList &valores, clsConexion &cn,
                   const QString &titulo)
{
    // The object needs a name: it has to live until the end of the method to cover the statement
    // below, and a temporary would be destroyed at once.
    const clsConexion::Aparte aparte(
        cn, [&cn, titulo] { informoFalla(cn, titulo, QStringLiteral("Execute")); });
    // The result is not passed on: a failure is reported, and the caller gets no sign of it.
    // Statements whose success matters to the caller belong in EjecutoSentencia.
    ejecuto(sentencia, &valores, cn, titulo, QStringLiteral("Execute"), nullptr);
}

bool EjecutoContando(const QString &sentencia, clsConexion &cn, const QString &titulo,
                     qint32 &registrosAfectados)
{
    // Set to zero first, so a statement that fails before counting does not leave the caller an
    // old number.
    registrosAfectados = 0;
    return ejecuto(sentencia, nullptr, cn, titulo, QStringLiteral("ExecuteCR"),
                   &registrosAfectados);
}

bool EjecutoContando(const QString &sentencia, const QVariantList &valores, clsConexion &cn,
                     const QString &titulo, qint32 &registrosAfectados)
{
    registrosAfectados = 0;
    return ejecuto(sentencia, &valores, cn, titulo, QStringLiteral("ExecuteCR"),
                   &registrosAfectados);
}

// For a statement that must reach its row: success with no rows affected counts as false too. The
// user is told in both cases, so the caller only has to stop.
bool EjecutoUnRegistro(const QString &sentencia, const QVariantList &valores, clsConexion &cn,
                       const QString &titulo)
{
    qint32 afectados = 0;
    if (!EjecutoContando(sentencia, valores, cn, titulo, afectados))
        return false;
    if (afectados > 0)
        return true;
    // AvisoCambioAjeno comes first; only if it answers false is the plain notice used, and this
    // one goes through the connection so that it does not hold a transaction open while it is
    // read.
    if (!GrabacionRegistro::AvisoCambioAjeno(cn, titulo, sentencia))
        cn.MuestroFueraDeTransaccion([titulo] {
            Dialogos::MsgBox(QStringLiteral("El registro ya no existe"),
                             Dialogos::Icono::Exclamacion, titulo);
        });
    return false;
}

bool SostengoTablas(clsConexion &cn, const QStringList &tablas, const QString &titulo)
{
    const QString bloqueo = Dialecto::BloqueoDeTablas(cn.TipoDeBase, tablas);
    // An empty statement means that this engine has no lock to run for these tables, which counts
    // as success.
    return bloqueo.isEmpty() || EjecutoSentencia(bloqueo, cn, titulo);
}

// Begins with B, commits with C and rolls back with R, in either case of the letter. Every B takes
// a level, even when no real transaction is opened, so each must be closed by exactly one C or R.
void ManejoTransaccion(clsConexion &cn, const QString &accion, bool forzar)
{
    const QString a = accion.toUpper();
    bool ok = true;
    if (a == QLatin1String("B")) {
        // A forced transaction is real on every engine: a posting that fails half-way must
        // leave nothing of itself, whatever the base ini's switch says. A begin that asks for
        // none still takes its level, or its commit would commit an outer forced transaction.
        if (Base().TRANSACCIONES || forzar)
            ok = cn.Transaction(0, forzar);
        else
            cn.AbroNivelSinTransaccion();
    } else if (a == QLatin1String("C") || a == QLatin1String("R")) {
        ok = cn.Transaction(a == QLatin1String("C") ? 1 : 2);
    }
    // Only after a level ends are the connections refreshed; the second one may not exist.
    if (a != QLatin1String("B")) {
        RefrescoJet(cn);
        if (ConexionGestionData)
            RefrescoJet(*ConexionGestionData);
    }
    // A begin, commit or rollback that fails leaves the state of the data unknown to the caller,
    // so it is handled as fatal and not returned.
    if (!ok)
        finFatal(cn, QStringLiteral("Transaccion"));
}

// Saves the row being edited. On false the edit has been discarded, so the caller has to read the
// row and set its fields again before retrying.
bool GraboRecordset(Recordset &rst, bool mostrarReintento, QString &titulo, clsConexion &cn)
{
    // `titulo` is a reference: the default title is written back into the caller's variable.
    if (titulo.trimmed().isEmpty())
        titulo = QStringLiteral("Error en la grabación");
    if (cn.UpdateRecordset(rst, titulo))
        return true;
    const qint32 numero = cn.ErrNumber();
    // Two numbers stand for the same conflict, a row changed by someone else. Any other number is
    // a real failure and is reported with the offer of a mail.
    const bool cambiadaPorOtra =
        numero == NumeroError::kFilaCambiadaDao || numero == NumeroError::kFilaCambiada;
    if (!cambiadaPorOtra)
        InformoFalla(cn, titulo, mensajeDeFalla(cn), QStringLiteral("Graba"));
    // The notice asks for ACEPTAR before the caller reads the row again: it is no failure
    // report, and it is shown at once or not at all. Inside a transaction it is not shown:
    // kept to the end it would come after the retry had happened, and shown at once the user
    // would hold the transaction's rows while reading it. The caller retries by itself, as a
    // deadlock's retry does, and the conflict is in the error log.
    else if (!cn.MostrarErrores && mostrarReintento && !cn.EnTransaccion())
        Dialogos::MsgBox(QStringLiteral("Los datos han sido cambiados por otra terminal. "
                                        "Oprima ACEPTAR para volver a intentar."),
                         Dialogos::Icono::Informacion, titulo);
    // Done for conflicts and failures alike: otherwise the recordset would keep the rejected edit
    // pending.
    rst.CancelUpdate();
    return false;
}

// Sets the connection up and opens it. A failure is reported and answered as false, without ending
// the program, so the caller may try another base or ask for the data again.
bool AbroBaseDatos(clsConexion &cn, const QString &proveedor, const QString &servidor,
                   const QString &catalogo, const QString &usuario, const QString &clave,
                   const QString &cadena, const QString &nombre, const QString &systemMdw)
{
    bool ok = false;
    {
        // The inner block ends the wait cursor before a failure is reported; without it the box
        // would be shown under an hourglass.
        const Sistema::RelojDeArena reloj;
        cn.Provider = proveedor;
        cn.DataSource = servidor;
        cn.InitialCatalog = catalogo;
        cn.UserID = usuario;
        cn.Password = clave;
        cn.ConnectionString = cadena;
        cn.SystemMdw = systemMdw;
        ok = cn.OpenDB(nombre);
    }
    if (ok)
        return true;
    InformoFalla(cn, nombre, mensajeDeFalla(cn), QStringLiteral("Abrir base de datos"));
    return false;
}

qint16 CierroConexion(clsConexion &cn)
{
    cn.CloseDB();
    return 0;
}

void RefrescoJet(clsConexion &cn)
{
    cn.RefreshJet();
}

bool VerificoTabla(clsConexion &cn, const QString &tabla)
{
    const bool existe = cn.ExisteTabla(tabla);
    // False also when the check itself failed, so false alone does not prove that the table is
    // missing.
    return existe && !cn.Fallo();
}

// Warns when the dates of server and terminal differ, but goes on and returns the server's date in
// either case; the caller decides which one to work with.
QDate ControloFechaServidor(clsConexion &cn)
{
    const QDate servidor = cn.FechaDelServidor();
    const QDate hoy = QDate::currentDate();
    if (servidor != hoy)
        Dialogos::MsgBox(QStringLiteral("La Fecha del Servidor ") + FormatoFecha::Texto(servidor) +
                             QStringLiteral(", esta Descincronizada con la Fecha ") +
                             FormatoFecha::Texto(hoy) + QStringLiteral(" de esta Terminal."),
                         Dialogos::Icono::Critico,
                         QStringLiteral("Sincronización de la Fecha del Servidor"));
    return servidor;
}

// Writes into `carpeta` a copy of the ini with the passwords left out and returns its path. An
// empty path means that no copy could be made, and the caller then attaches none.
QString CopioBaseIniSinClaves(const QString &baseIni, const QString &carpeta)
{
    // The database passwords are stored scrambled, not enciphered, a connection string may
    // carry one in the clear, and a mail leaves the company: every line of every section is
    // looked at, so that a section or a key written by hand is covered too. The file is
    // Windows-1252; read as Latin-1 each byte comes back as it was.
    QFile origen(baseIni);
    if (!origen.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lineas = origen.readAll().split('\n');
    for (QByteArray &linea : lineas) {
        const QString texto = QString::fromLatin1(linea);
        const qsizetype igual = texto.indexOf(QLatin1Char('='));
        if (igual < 0 || texto.trimmed().startsWith(QLatin1Char('[')) ||
            texto.trimmed().startsWith(QLatin1Char(';')))
            continue;
        const QString clave = texto.left(igual).trimmed().toUpper();
        // Splitting at the line feed leaves the carriage return at the end of each line. It is
        // kept out of the connection string handed to SinClave and put back afterwards: PWD=abc is
        // cut after the equals sign, and the line end is restored so that the file keeps its
        // format.
        const bool finCr = linea.endsWith('\r');
        // The key keeps its name and loses its value, so the reader of the mail still sees that it
        // was set. Any key that contains PASSWORD is covered, not only one with that exact name.
        if (clave == QLatin1String("PWD") || clave.contains(QLatin1String("PASSWORD")))
            linea = texto.left(igual + 1).toLatin1();
        else if (clave == QLatin1String("CONEXION"))
            linea = (texto.left(igual + 1) +
                     CadenaConexion::SinClave(texto.mid(igual + 1).chopped(finCr ? 1 : 0)))
                        .toLatin1();
        else
            continue;
        if (finCr && !linea.endsWith('\r'))
            linea += '\r';
    }
    const QString copia = carpeta + QStringLiteral("/Tmo7Base.ini");
    QFile destino(copia);
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        destino.write(lineas.join('\n')) < 0)
        return {};
    return copia;
}

// Returns an empty text when the copy was made, and otherwise the reason it was not; nothing is
// shown to the user here.
QString CopioBaseArchivo(const QString &origen, const QString &destino)
{
    // A copy of the file itself could take a page half-written by another workstation, or
    // leave behind what its write-ahead log still holds: the engine writes a consistent copy.
    const QString nombre = QStringLiteral("CopioBaseArchivo");
    QString error;
    {
        // The connection has a fixed name, and adding it again would replace the one in use, so
        // only one copy may run at a time. The database and query objects live in this inner block
        // because Qt requires them to be gone before removeDatabase.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(origen);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // Checked first to give a message of our own for a missing file, in place of the engine's
        // general one.
        if (!QFileInfo(origen).isFile()) {
            error = QStringLiteral("No se ha encontrado el archivo");
        } else if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            // The target path travels as a bound value, so apostrophes in it do no harm. SQLite
            // refuses a target that already exists with content, and the refusal comes back as the
            // error text.
            q.prepare(QStringLiteral("VACUUM INTO ?"));
            q.addBindValue(destino);
            if (!q.exec())
                error = q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return error;
}

// Offers to mail the error and waits for the user's answer, so it must not run while a transaction
// holds rows; InformoFalla takes care of that for its callers.
void EnvioErrorPorMail(const QString &titulo, const QString &textoError)
{
    const EmpresaDelError &empresa = Empresa();
    // The folder and the file name are joined as they are, so Directorio has to end in a
    // separator.
    const QString baseIni = empresa.Directorio + QStringLiteral("Tmo7Base.ini");
    QString destinatario =
        ArchivoIni::leo(baseIni, QStringLiteral("DATABASE"), QStringLiteral("E-MAIL"), {});
    const QString mensaje =
        ArchivoIni::leo(baseIni, QStringLiteral("DATABASE"), QStringLiteral("Mensaje E-MAIL"), {});
    // The word NULL as recipient switches the offer off for this base; a blank or missing entry
    // does not, and goes on to the defaults below.
    if (destinatario.trimmed().toUpper() == QLatin1String("NULL"))
        return;

    const Sistema::Aplicacion app = Sistema::aplicacionActual();
    Correo::Envio envio;
    envio.asunto = QStringLiteral("Error ") + app.EXEName + QLatin1Char(' ') + titulo;
    envio.cuerpo = textoError + QStringLiteral("\nEmpresa: ") + empresa.Nombre.left(40).trimmed() +
                   QStringLiteral("\nSistema: ") + empresa.TituloPrograma +
                   QStringLiteral("\nVersion: ") + versionPrograma();
    // The folder and the copy in it are deleted when this object is destroyed at the end of the
    // method, so it has to outlive the sending.
    QTemporaryDir copia;
    const QString baseIniSinClaves = CopioBaseIniSinClaves(baseIni, copia.path());
    envio.adjuntos << empresa.Directorio + QStringLiteral("Tmox7.log");
    if (!baseIniSinClaves.isEmpty())
        envio.adjuntos << baseIniSinClaves;

    QString pregunta;
    // The recipient in the ini wins in every case. When it is empty, country P takes its own
    // setting and the rest take the general one; the question changes along with the choice.
    if (empresa.PAIS == QLatin1String("P")) {
        if (destinatario.isEmpty())
            destinatario = Instalacion::valor(QStringLiteral("Soporte/CorreoPais_P"),
                                              QStringLiteral("soporte.py@brenfold.example"));
        pregunta = Instalacion::valor(
            QStringLiteral("Soporte/PreguntaPais_P"),
            QStringLiteral("Desea enviar el error por mail al departamento técnico del "
                           "distribuidor en Paraguay?"));
    } else if (!destinatario.isEmpty()) {
        pregunta = QStringLiteral("Desea enviar el error por mail al asesor técnico?");
    } else {
        destinatario = Instalacion::valor(QStringLiteral("Soporte/Correo"),
                                          QStringLiteral("soporte@brenfold.example"));
        pregunta = QStringLiteral("Desea enviar el error por mail al departamento técnico de ") +
                   Instalacion::Fabricante() + QLatin1Char('?');
    }
    // A question written in the ini replaces the one chosen above and leaves the recipient as it
    // is.
    if (!mensaje.isEmpty())
        pregunta = mensaje;
    envio.destinatarios = destinatario;

    if (Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta,
                         QStringLiteral("Enviar el error por Mail"), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::Si) != Dialogos::Respuesta::Si)
        return;
    QString resultado;
    {
        const Sistema::RelojDeArena reloj;
        // Send leaves its outcome as text in `resultado`, which is shown whatever it says; the
        // inner block ends the wait cursor before that box.
        Correo::Send(envio, resultado);
    }
    Dialogos::MsgBox(resultado, Dialogos::Icono::Informacion, QStringLiteral("Enviar mail"));
}

// ---- builders ------------------------------------------------------------------------------

QString FechaSQL(const QDate &fecha)
{
    // For columns that do not admit NULL: a date before 1 January 1900 is written as that day.
    // FechaSQLNula is the one that writes NULL.
    return literalFecha(aMedianoche(fecha), false, false, Base().FORMATOFECHA, Base().FECHA);
}

QString FechaSQLNula(const QDate &fecha)
{
    return literalFecha(aMedianoche(fecha), false, true, Base().FORMATOFECHA, Base().FECHA);
}

QString FechaSQLDatos(const QDate &fecha)
{
    // Same rule as FechaSQL, with the separate format and delimiter pair FORMATOFECHADATA and
    // FECHADATA.
    return literalFecha(aMedianoche(fecha), false, false, Base().FORMATOFECHADATA,
                        Base().FECHADATA);
}

QString FechaHoraSQL(const QDateTime &fechaHora)
{
    return literalFecha(fechaHora, true, false, Base().FORMATOFECHA, Base().FECHA);
}

QString FechaHoraSQLNula(const QDateTime &fechaHora)
{
    return literalFecha(fechaHora, true, true, Base().FORMATOFECHA, Base().FECHA);
}

QString HoySQL()
{
    // The day comes from this terminal's clock, not from the server; ControloFechaServidor is what
    // compares the two.
    return FechaSQLNula(QDate::currentDate());
}

QString AhoraSQL()
{
    return FechaHoraSQLNula(QDateTime::currentDateTime());
}

QDateTime AhoraAlSegundo()
{
    // Each thread keeps the last time it built and reuses it within the same second, so repeated
    // calls are cheap and need no lock. The test is for a different second, not a later one, so a
    // clock set back is followed as well.
    thread_local qint64 segundo = -1;
    thread_local QDateTime ahora;
    const qint64 esteSegundo = QDateTime::currentSecsSinceEpoch();
    if (esteSegundo != segundo) {
        // Built from whole seconds, so the milliseconds are zero.
        ahora = QDateTime::fromSecsSinceEpoch(esteSegundo);
        segundo = esteSegundo;
    }
    return ahora;
}

// The current time as a value to bind, in the form the main base expects: a QDateTime where the
// connection's own text fits, and otherwise a text already formatted.
QVariant AhoraEnlazado()
{
    const QDateTime ahora = AhoraAlSegundo();
    const QString &formato = Base().FORMATOFECHA;
    const QString forma = formato.trimmed().toUpper();
    // The connection binds a time as "YYYY-MM-DD HH:MM:SS" text itself.
    if (forma == QLatin1String("YYYY-MM-DD") || forma == QLatin1String("TO_DATE") ||
        forma == QLatin1String("TS"))
        return ahora;
    // Any other format is extended with the time: DD/MM/YYYY is applied as DD/MM/YYYY HH:MM:SS.
    return Dialecto::FormatoConPatron(ahora, formato + QStringLiteral(" HH:MM:SS"));
}

QString FechaSQLEscape(const QDate &fecha)
{
    // The format is fixed here, with no delimiter, so the literal does not depend on the date
    // settings of the base.
    return literalFecha(aMedianoche(fecha), false, false, QStringLiteral("TS"), {});
}

QString ComillasSQL(const QString &texto)
{
    // Quotes for the main base. Text that will run on another connection needs the overload that
    // takes it, since whether backslashes are doubled depends on the engine.
    return Dialecto::Comillas(texto, Dialecto::DuplicaBarras(Base().BASE, servidorEscapa()));
}

QString ComillasSQLExactas(const QString &texto)
{
    return Dialecto::ComillasExactas(texto, Dialecto::DuplicaBarras(Base().BASE, servidorEscapa()));
}

QString ComillasSQL(const QString &texto, const clsConexion &cn)
{
    return cn.Comillas(texto);
}

// The text as a value to bind, where nothing is left to quote. Blanks at the end are dropped and a
// text with nothing else becomes NULL, so a blank field and a missing one are stored alike.
QVariant ValorTexto(const QString &texto)
{
    QString t = Dialecto::SinBlancosFinales(texto);
    t.replace(QChar(0), QLatin1Char(' '));
    t.replace(QChar(255), QLatin1Char(' '));
    // Trimmed a second time because the replacements may leave new blanks at the end: AB followed
    // by a zero character turns into AB and a space, and ends as AB.
    t = Dialecto::SinBlancosFinales(t);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QString ComillasSQLExactas(const QString &texto, const clsConexion &cn)
{
    return Dialecto::ComillasExactas(texto, duplicaBarras(cn));
}

QString ConcatenoSQL(const QString &a, const QString &b, const QString &c, const QString &d)
{
    return Dialecto::Concatenar(Base().BASE, Base().CONCATENACION, a, b, c, d, true);
}

QString ParteFechaSQL(const QString &columna, bool mes)
{
    return Dialecto::ParteFecha(Base().BASE, columna, mes);
}

QString ArmoRangoWhere(const QString &columna, const QString &desde, const QString &hasta,
                       const QString &whereExistente)
{
    // The bounds are quoted for the main base; for a statement that runs on another connection use
    // the overload that takes it.
    return rangoWhere(columna, desde, hasta, whereExistente,
                      Dialecto::DuplicaBarras(Base().BASE, servidorEscapa()));
}

QString ArmoRangoWhere(const QString &columna, const QString &desde, const QString &hasta,
                       const QString &whereExistente, const clsConexion &cn)
{
    return rangoWhere(columna, desde, hasta, whereExistente, duplicaBarras(cn));
}

QString ArmoRangoWhere(const QString &columna, const QString &desde, const QString &hasta,
                       const QString &whereExistente, QVariantList &valores)
{
    // Writes ? for each bound and appends the value to the list. The list may already hold the
    // values of the existing condition, as the new ones go after them: bounds A and M add two
    // marks and then A and M, in that order.
    return rangoWhere(columna, desde, hasta, whereExistente,
                      [&valores](const QString &t) -> QString {
                          valores << t.trimmed();
                          return QStringLiteral("?");
                      });
}

QString CondicionEnCodigos(const QString &columna, const QStringList &codigos,
                           QVariantList &valores)
{
    // IN with an empty list is not valid SQL on many engines, so no codes gives a condition that
    // matches no row.
    if (codigos.isEmpty())
        return QStringLiteral("1=0");
    QStringList marcas;
    for (const QString &codigo : codigos) {
        marcas << QStringLiteral("?");
        // One value per mark, in the same order: COD with the codes A and B gives COD IN (?,?).
        // Repeated codes are kept, and the caller puts the WHERE or AND in front.
        valores << codigo;
    }
    return columna + QStringLiteral(" IN (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Narrows the range to the codes that exist: with A to ZZZ asked and C1 to M9 stored, the caller's
// variables end as C1 and M9. A range without rows leaves both bounds as they came.
void AjustoRangoExistente(const QString &columna, const QString &tabla, QString &desde,
                          QString &hasta, clsConexion &cn)
{
    // The bounds go to the connection as values, so the engine they run on reads them as text.
    QVariantList cotas;
    const QString w = ArmoRangoWhere(columna, desde, hasta, {}, cotas);
    // The cursor settings are the main connection's when there is one, though the statements run
    // on `cn`.
    const qint16 tipo = ConexionGestion ? ConexionGestion->TipoDeCursor : cn.TipoDeCursor;
    const qint16 ubicacion =
        ConexionGestion ? ConexionGestion->UbicacionCursor : cn.UbicacionCursor;
    Recordset rst;
    QString minimo;
    QString maximo;
    if (AbroRecordset(rst,
                      QStringLiteral("SELECT MIN(") + columna + QStringLiteral(") AS DESDE FROM ") +
                          tabla + w,
                      cotas, tipo, ubicacion, cn))
        minimo = rst.Texto(QStringLiteral("DESDE")).trimmed();
    if (AbroRecordset(rst,
                      QStringLiteral("SELECT MAX(") + columna + QStringLiteral(") AS HASTA FROM ") +
                          tabla + w,
                      cotas, tipo, ubicacion, cn))
        maximo = rst.Texto(QStringLiteral("HASTA")).trimmed();
    rst.Close();
    // An empty minimum is never greater, so it needs no test of its own. The comparison is Qt's,
    // by character code, and not by the collation of the engine.
    if (minimo > desde)
        desde = minimo;
    // The empty maximum has to be excluded, as it is less than any bound and would wipe the upper
    // one. An upper bound left blank stays blank, since nothing is less than it.
    if (!maximo.isEmpty() && maximo < hasta)
        hasta = maximo;
}

QString FiltroUsuario(const QString &usuario, const QString &columna)
{
    // Compared exactly, so only this spelling removes the filter. In the other case the piece
    // starts with AND, and the statement it joins must already have a WHERE.
    if (usuario == QLatin1String("Todos"))
        return {};
    return QStringLiteral(" AND ") + columna + QLatin1Char('=') + ComillasSQL(usuario) +
           QLatin1Char(' ');
}

// The start of a DELETE over joined tables, naming the one that loses rows. It ends in FROM, and
// the caller adds the tables and the condition.
QString ArmoDeleteAlias(const QString &tabla)
{
    if (Base().BASE == QLatin1String("ACCESS"))
        return QStringLiteral("DELETE ") + tabla + QStringLiteral(".* FROM");
    return QStringLiteral("DELETE ") + tabla + QStringLiteral(" FROM");
}

QString ColumnaAutonumerica(const QString &columna)
{
    return Dialecto::AutonumericoInsert(Base().BASE, columna);
}

QString ValorAutonumerico(const QString &tabla, const QString &columna)
{
    return Dialecto::AutonumericoValue(Base().BASE, tabla, columna);
}

// ---- utilities -----------------------------------------------------------------------------

namespace {

// Puts a name given by the system in order: at most 255 characters, without a closing zero
// character. A name of fewer than two characters is given as Desconocido, so records never carry
// an empty one.
QString nombreDelSistema(QString nombre)
{
    nombre = nombre.left(255);
    if (nombre.size() < 2)
        return QStringLiteral("Desconocido");
    if (nombre.endsWith(QChar(0)))
        nombre.chop(1);
    return nombre;
}

// The numbers of the password scrambling. Both directions must use the same four, or a stored
// password comes back as another text.
struct ConstantesClave
{
    int desplazamiento;
    int sumando;
    int peso1;
    int peso2;
};

// The constants are installation settings: an installation that keeps passwords scrambled by
// another build sets that build's values.
ConstantesClave constantesClave()
{
    return {Instalacion::valorEntero(QStringLiteral("Clave/Desplazamiento"), 113),
            Instalacion::valorEntero(QStringLiteral("Clave/Sumando"), 37),
            Instalacion::valorEntero(QStringLiteral("Clave/Peso1"), 7),
            Instalacion::valorEntero(QStringLiteral("Clave/Peso2"), 11)};
}

int modulo10000(qint64 n)
{
    // In C++ the remainder of a negative number is negative; the second step brings it into 0 to
    // 9999. For -5 it goes -5, 9995, 9995.
    return static_cast<int>(((n % 10000) + 10000) % 10000);
}

// The fixed permutation of the digits: those at even places, then those at odd places, the
// whole read backwards.
QString permuto(const QString &digitos)
{
    // With 0791 the even places give 09 and the odd ones 71; together they are 0971, which read
    // backwards is 1790.
    QString salida;
    for (qsizetype i = 0; i < digitos.size(); i += 2)
        salida += digitos[i];
    for (qsizetype i = 1; i < digitos.size(); i += 2)
        salida += digitos[i];
    std::reverse(salida.begin(), salida.end());
    return salida;
}

// Undoes permuto: 1790 is turned round to 0971, and its halves 09 and 71 go back to the even and
// odd places, giving 0791.
QString desPermuto(const QString &permutados)
{
    QString intercalados = permutados;
    std::reverse(intercalados.begin(), intercalados.end());
    QString salida(permutados.size(), QLatin1Char('0'));
    // With an odd number of digits the even places have one more, hence the rounding up.
    const qsizetype pares = (permutados.size() + 1) / 2;
    for (qsizetype k = 0; k < intercalados.size(); ++k) {
        const qsizetype destino = k < pares ? 2 * k : 2 * (k - pares) + 1;
        salida[destino] = intercalados[k];
    }
    return salida;
}

} // namespace

QString NombreComputadora()
{
    return nombreDelSistema(Sistema::nombreComputadora());
}

QString NombreUsuarioRed()
{
    return nombreDelSistema(Sistema::nombreUsuario());
}

// Scrambles a text into digits or, with `codificar` false, brings it back. Each byte becomes a
// group of four digits that depends on its position and on the two bytes after it, and the digits
// are then shuffled. An empty text gives an empty one.
QString CodificoClave(const QString &texto, bool codificar)
{
    const ConstantesClave k = constantesClave();
    if (codificar) {
        // The two blanks added stand for the bytes after the last one. The decoding starts from
        // the same two blanks, so both must change together.
        const QByteArray c = CodePage::aWindows1252(texto) + "  ";
        // Read as unsigned: accented letters are above 127 and would count as negative where char
        // is signed.
        const auto codigo = [&](qsizetype i) { return static_cast<unsigned char>(c[i]); };
        QString digitos;
        for (qsizetype i = 0; i + 2 < c.size(); ++i) {
            // With the default constants the text A gives 65 + 113 + 37 + 7*32 + 11*32 = 791,
            // written 0791 and shuffled to 1790.
            const qint64 valor = codigo(i) + k.desplazamiento + k.sumando * (i + 1) +
                                 k.peso1 * codigo(i + 1) + k.peso2 * codigo(i + 2);
            // The zeros in front are needed, since the decoding cuts the digits in groups of four.
            digitos += QStringLiteral("%1").arg(modulo10000(valor), 4, 10, QLatin1Char('0'));
        }
        return permuto(digitos);
    }
    const QString digitos = desPermuto(texto);
    const qsizetype n = (digitos.size() + 3) / 4;
    QByteArray c(n + 2, ' ');
    // Goes from the last byte to the first because each one needs the two after it already
    // decoded. For 0791 the first step has the two blanks: 791 - 113 - 37 - 224 - 352 = 65, the
    // letter A.
    for (qsizetype i = n - 1; i >= 0; --i) {
        // A group that is not a number counts as 0, so a text that was never scrambled gives other
        // characters and no error.
        const qint64 grupo = digitos.mid(i * 4, 4).toInt();
        const qint64 valor = grupo - k.desplazamiento - k.sumando * (i + 1) -
                             k.peso1 * static_cast<unsigned char>(c[i + 1]) -
                             k.peso2 * static_cast<unsigned char>(c[i + 2]);
        c[i] = static_cast<char>(modulo10000(valor) & 0xFF);
    }
    // The two added blanks are left out, and blanks at either end of the original text are lost
    // too.
    return CodePage::desdeWindows1252(c.left(n)).trimmed();
}

// Checks that every column of the table in `origen` is also in `destino`, before data is passed
// from one to the other. Columns that only the destination has are not reported.
bool ControloCampos(clsConexion &destino, clsConexion &origen, const QString &tabla)
{
    // The condition is never true: the statement brings the columns and no rows.
    const QString sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE 1=2");
    Recordset enDestino;
    Recordset enOrigen;
    AbroRecordset(enDestino, sql, 3, 3, destino);
    // The value returned by the open is 0 here even when all went well, as there are no rows, so
    // the failure is asked of the connection.
    if (destino.Fallo())
        return false;
    AbroRecordset(enOrigen, sql, 3, 3, origen);
    if (origen.Fallo())
        return false;
    QString faltantes;
    for (int i = 0; i < enOrigen.FieldCount(); ++i) {
        const QString columna = enOrigen.FieldName(i).trimmed().toUpper();
        bool hallada = false;
        // Compared by the ending, without regard to case, so a name that comes with its table in
        // front, such as T.CODIGO for CODIGO, is found.
        for (int j = 0; j < enDestino.FieldCount() && !hallada; ++j)
            hallada = enDestino.FieldName(j).trimmed().toUpper().endsWith(columna);
        if (!hallada)
            faltantes += enOrigen.FieldName(i) + QLatin1Char('\n');
    }
    if (faltantes.isEmpty())
        return true;
    Dialogos::MsgBox(QStringLiteral("Los Siguientes Campos No Existen en la Tabla de Destino ") +
                         tabla + QStringLiteral("\n\n") + faltantes,
                     Dialogos::Icono::Exclamacion, QStringLiteral("Control de Campos"));
    return false;
}

// Adds one error record to a device that the caller has opened and still owns. It shows nothing
// and takes all the details as arguments, so it does not depend on the error state of a
// connection.
void GraboErrorArchivo(QIODevice &archivo, qint32 numero, const QString &descripcion,
                       const QString &operacion, const QString &sentencia, const QString &origen,
                       const QString &estadoSql, const QString &errorNativo, qint32 reintentos)
{
    // An error may come before the main connection exists; the user is then left empty.
    const QString usuario = ConexionGestion ? ConexionGestion->AppUserLoggin.left(8) : QString();
    const Bitacora::Identidad quien{versionPrograma(), usuario, NombreComputadora(),
                                    NombreUsuarioRed()};
    ErrorBaseDatos e;
    e.Number = numero;
    e.Description = descripcion;
    e.Source = origen;
    e.SQLState = estadoSql;
    e.NativeError = errorNativo;
    QStringList lineas = Bitacora::RegistroError(
        Bitacora::Cabecera(quien, QDateTime::currentDateTime()), operacion, e, {});
    lineas.removeLast(); // no empty line closes these records
    // The retries go at the end of the third line, so the record that Bitacora builds must keep at
    // least three lines after the last is removed; a change in its layout has to be followed here.
    lineas[2] += QStringLiteral("   Reintentos: ") + Bitacora::NumeroConSigno(reintentos);
    if (!sentencia.trimmed().isEmpty())
        lineas << QStringLiteral("       SQL: ") + sentencia;
    archivo.write(CodePage::lineasWindows(lineas));
}

} // namespace RutinasBaseDatos
