#pragma once

#include "ErrorBaseDatos.h"
#include "Sistema.h"

#include "Recordset.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QSqlQuery;
class Transaccion;
struct ParametroPostgres;

// What a statement's value list can take as a text: a QString, or texts joined with "+".
template <typename T>
concept TextoParaEnlazar = std::convertible_to<T, QString>;

// The one object through which the program talks to a database: one connection, the SQL
// dialect of its engine, the switches that govern messages and tracing, and the identity
// stamped into logs and records. Operations that fail report the error (message, error log),
// remember the first error and answer failure to the caller; no exception leaves them.
class clsConexion final
{
public:
    clsConexion();
    ~clsConexion();
    clsConexion(const clsConexion &) = delete;
    clsConexion &operator=(const clsConexion &) = delete;

    // Dialect builders.
    double Redondear(double importe, qint16 decimales) const;
    QString AutonumericoInsert(const QString &campo) const;
    QString AutonumericoValue(const QString &tabla, const QString &campo) const;
    QString Comillas(const QString &texto) const;
    QString Fecha(const QDate &fecha) const;
    QString FechaHora(const QDateTime &fechaHora) const;
    QString FechaNow() const;
    QString FechaHoraNow() const;
    QString Concatenar(const QString &vData1, const QString &vData2, const QString &vData3 = {},
                       const QString &vData4 = {}) const;
    // The statement as it is sent to the engine (rewritten when ConvertirSentencia is on).
    QString SentenciaParaMotor(const QString &sentencia) const;

    bool TrazaDelete = false;
    bool TrazaUpdate = false;
    bool TrazaInsert = false;
    bool TrazaSelect = false;
    QString DirectorioEmpresa;
    QString NMOD;
    QString PAIS;
    qint16 TipoDeCursor = 3;
    QString VersionBaseDeDatos;
    bool ConvertirSentencia = true;
    QString EntrecomilladorFecha = QStringLiteral("#");
    qint16 UbicacionCursor = 2;
    QString FormatoFecha = QStringLiteral("MM/DD/YYYY");
    QString DeleteFrom = QStringLiteral("DELETE * FROM");
    QString UserName;
    QString ComputerName;
    QString Concatenacion = QStringLiteral("&");
    QString WildCard = QStringLiteral("%");
    bool Transacciones = true;
    bool Talle = false;
    QString Provider = QStringLiteral("Microsoft.Jet.OLEDB.4.0");
    QString DataSource;
    QString InitialCatalog;
    qint32 Modo = 16;
    QString UserID = QStringLiteral("Admin");
    QString Password;
    QString ConnectionString;
    QString SystemMdw;
    QString ArchivoDeLog;
    QString Nombre;
    bool MostrarErrores = true;
    bool ClaseServidora = false;
    QString TipoDeBase = QStringLiteral("Access");
    QString AppUserLoggin = QStringLiteral("SUPER");

    // 0 ADO, 1 DAO; any other value is stored as 0.
    qint32 Engine() const { return m_engine; }
    void setEngine(qint32 engine) { m_engine = engine == 1 ? 1 : 0; }
    // The effective connection string after OpenDB (passwords masked); empty when closed.
    QString ConnectionStringADO() const { return m_cadenaEfectiva; }
    // 0 closed, 1 open.
    qint32 State() const { return m_db.isValid() && m_db.isOpen() ? 1 : 0; }
    qint32 ErrNumber() const { return m_error.Number; }
    QString ErrDescription() const { return m_error.Description; }
    const ErrorBaseDatos &Error() const { return m_error; }
    // True when the last operation failed (its error is the one remembered).
    bool Fallo() const { return m_fallo; }
    // True once the session with the database server was lost (the server stopped, a power cut,
    // the network gone): nothing can be read or written any more. The loss is recorded in the
    // error log as it is met; every statement after it fails with it unreported, and once the
    // operation that met it is over the program takes its fatal end, telling the user that the
    // connection was lost (RutinasBaseDatos::TerminoPorConexionPerdida). What the server had not
    // committed it has rolled back itself.
    bool SinServidor() const { return m_sinServidor; }
    // True when the last operation failed because the server gave this transaction up for
    // another one (a deadlock or a serialization failure): the whole transaction, rolled back and
    // made again, may then go through.
    bool FalloPorInterbloqueo() const;
    // While a posting runs that is made again after a deadlock (Transaccion::Reintentando): a
    // read given up so is then no reason to end the program.
    bool ReintentaInterbloqueos() const { return m_reintentaInterbloqueos; }
    void setAppLlamadora(const Sistema::Aplicacion &aplicacion) { m_app = aplicacion; }
    // Whether the server reads backslashes in text literals as escapes.
    bool ServidorEscapaBarras() const { return m_servidorEscapaBarras; }

    bool OpenDB(const QString &titulo = {});
    void CloseDB();
    QDate FechaDelServidor();
    void RefreshJet();

    // True when the query has at least one row; false also on failure (then Fallo()).
    bool OpenRecordset(const QString &sentencia, Recordset &rst, qint16 cursorType,
                       qint16 cursorLocation, const QString &titulo = {});
    bool OpenRecordsetAsincronico(const QString &sentencia, Recordset &rst, qint16 cursorType,
                                  qint16 cursorLocation, const QString &titulo = {});
    bool Execute(const QString &sentencia, const QString &titulo = {},
                 qint32 *registrosAfectados = nullptr);
    // The same with values bound to the statement's "?" placeholders, in order, never written
    // into its text. Such a statement is prepared once per connection and kept for its next
    // run. Dates and date-times are bound as the literal builders write them; an invalid value
    // or an invalid date is NULL.
    bool OpenRecordset(const QString &sentencia, const QVariantList &valores, Recordset &rst,
                       qint16 cursorType, qint16 cursorLocation, const QString &titulo = {});
    bool OpenRecordsetAsincronico(const QString &sentencia, const QVariantList &valores,
                                  Recordset &rst, qint16 cursorType, qint16 cursorLocation,
                                  const QString &titulo = {});
    bool Execute(const QString &sentencia, const QVariantList &valores, const QString &titulo = {},
                 qint32 *registrosAfectados = nullptr);
    // Values written in braces after the statement are values, never the title.
    bool Execute(const QString &sentencia, std::initializer_list<QVariant> valores,
                 const QString &titulo = {}, qint32 *registrosAfectados = nullptr)
    {
        return Execute(sentencia, QVariantList(valores), titulo, registrosAfectados);
    }
    // Texts joined with "+" in the braces are not QStrings yet: without this they would go to
    // the title and the statement would run with nothing bound.
    template <TextoParaEnlazar Texto>
    bool Execute(const QString &sentencia, std::initializer_list<Texto> valores,
                 const QString &titulo = {}, qint32 *registrosAfectados = nullptr)
    {
        QVariantList lista;
        lista.reserve(qsizetype(valores.size()));
        for (const Texto &valor : valores)
            lista.append(QString(valor));
        return Execute(sentencia, lista, titulo, registrosAfectados);
    }
    bool UpdateRecordset(Recordset &rst, const QString &titulo = {});
    bool EditRecordset(Recordset &rst);
    void CloseRecordset(Recordset &rst);
    qint32 RecordsetRecordCount(Recordset &rst);

    // 0 begin, 1 commit, 2 roll back. A forced begin opens a transaction even when
    // Transacciones is off; a begin that opens none still takes a level. Commit and roll back
    // end the level of the last begin still open, and only that one.
    bool Transaction(qint32 accion, bool forzada = false);
    // A level that opens no transaction (the company's transaction switch off).
    void AbroNivelSinTransaccion();
    // True while a real transaction is open.
    bool EnTransaccion() const;
    // Rolls back every real transaction level open on the connection, the outermost with them.
    void DeshagoTransacciones();

    // Runs a failure report (its boxes, the error mail it offers): now, or, while a real
    // transaction is open, once the outermost one has ended (committed, rolled back, or with
    // the connection closed), the reports kept in the order they arose. A user reading a box
    // would otherwise hold every row the transaction locked, and other workstations would wait
    // for the answer; the mail would go out from inside it. The error log is not kept: each
    // failure writes its record at once, so that nothing is lost if the program dies. A report
    // that is not droppable outlives an attempt made again (Transaccion::rollbackParaReintentar):
    // the one that says the error log itself could not be written is the failure's only trace.
    void MuestroFueraDeTransaccion(std::function<void()> informe, bool descartable = true);

    // Reports that the row to save was changed or deleted by another workstation since it was
    // read (the error kFilaCambiada); logged only, when the caller tells the user itself.
    void InformoFilaCambiada(const QString &titulo, const QString &sentencia, bool muestro = true);

    // The columns a table's rows are found by: its key as the schema describes it, else as the
    // database declares it (asked once per connection).
    QStringList ClaveDe(const QString &tabla);

    // Inside a transaction, the rows a read has just locked till it ends (FOR UPDATE on
    // PostgreSQL), kept to answer the keyed read `lectura`: one of the same columns of the same
    // table, which binds one value, the key held in the rows' first column. A posting that locks
    // its articles first then reads each of them without a round trip. The rows answer only while
    // the server would answer the same: any write this connection sends to the table but an
    // update that assigns none of their columns, any write to a table it cannot tell, any level
    // rolled back, the end of the transaction and the driver's connection handed out drop them.
    // A key not kept, a cursor that saves rows and a connection watched by an interceptor go to
    // the server.
    void RetengoBloqueadas(const QString &lectura, Recordset &rst);

    // Sees every statement that a caller runs before it reaches the database; an error
    // answered makes the statement fail with it, as if the database had refused it (tests use
    // it to fail a chosen statement of a posting).
    using Interceptor = std::function<std::optional<QSqlError>(const QString &sentencia)>;
    void setInterceptor(Interceptor interceptor) { m_interceptor = std::move(interceptor); }

    // Appends an error record to the error log, without showing it or failing the connection:
    // how a fault of the program itself, found outside any statement, is recorded.
    void GrabarLog(const QString &titulo, const ErrorBaseDatos &error, const QString &sentencia);

    bool ExisteTabla(const QString &tabla);
    bool ExisteCampo(const QString &tabla, const QString &campo);
    QStringList Tablas(bool views);

    // The driver's connection itself. Whoever takes it may run statements on it past this
    // object: what a transaction begun here has not sent yet is sent to the server first.
    QSqlDatabase ConexionActiva() const;

    // While it lives, a transaction on the connection is written whole or not at all, as the
    // posting frame writes a document. On PostgreSQL a write with bound values whose count its
    // caller does not ask for is not waited for: it travels ahead of the next statement that is
    // waited for (a read, a counted write, the commit), in that one's round trip. No statement
    // has a savepoint of its own there (its failure would lose the transaction all the same), and
    // each waits for the rows it locks on the server up to the whole limit, tried once.
    // On every engine the first statement that fails inside the transaction loses it: that
    // statement is reported with its own title, text and values, where it is seen (on PostgreSQL
    // a write not waited for is seen by the statement it travelled with, which fails with it);
    // every statement after it fails with the same error without being sent or reported again,
    // and the commit fails and rolls everything back.
    class Entera final
    {
    public:
        explicit Entera(clsConexion &conexion)
            : m_conexion(conexion), m_antes(std::exchange(conexion.m_entera, true))
        {
        }
        ~Entera() { m_conexion.m_entera = m_antes; }
        Entera(const Entera &) = delete;
        Entera &operator=(const Entera &) = delete;

    private:
        clsConexion &m_conexion;
        bool m_antes;
    };
    // While it lives, inside a whole transaction, the statements are no part of what is written
    // whole (the audit row, which a database that refuses it does not stop the document for):
    // each is waited for under its savepoint, and its failure is undone alone. Given how its
    // caller reports a failure (`alFallar`), which tells that the caller goes on whatever becomes
    // of its writes, on PostgreSQL a write with values whose count is not asked is not waited for
    // either: under its savepoint it travels ahead of the next statement waited for (the commit,
    // mostly). Failed, it is reported there, `alFallar` run then with the failure as the
    // connection's error, and undone alone, and what travelled after it is sent again. A write
    // waited for answers its failure to its caller as ever.
    class Aparte final
    {
    public:
        explicit Aparte(clsConexion &conexion, std::function<void()> alFallar = {})
            : m_conexion(conexion),
              m_antes(std::exchange(conexion.m_alFallarAparte, std::move(alFallar)))
        {
            ++conexion.m_aparte;
        }
        ~Aparte()
        {
            --m_conexion.m_aparte;
            m_conexion.m_alFallarAparte = std::move(m_antes);
        }
        Aparte(const Aparte &) = delete;
        Aparte &operator=(const Aparte &) = delete;

    private:
        clsConexion &m_conexion;
        std::function<void()> m_antes;
    };
    // True when the last operation failed only because an earlier statement of a whole
    // transaction failed, reported where it was seen: nothing to tell again, and no reason to
    // end the program, since the transaction is rolled back.
    bool FalloDeOtraSentencia() const { return m_fallo && m_informada && m_perdida.has_value(); }

    // How long record-lock conflicts are waited out: each attempt lets the engine wait one
    // step, and a statement gives up once the limit has passed since its first attempt.
    struct EsperaBloqueos
    {
        int pasoMs = 2000;
        int limiteMs = 180000;
    };
    static EsperaBloqueos &Esperas();

    // Whether a database file lies on a network file system, where SQLite's write-ahead log
    // cannot be shared safely; replaceable so that tests can stand for a network share.
    static std::function<bool(const QString &archivo)> &EnCarpetaDeRed();

private:
    friend class Transaccion;
    friend struct Recordset::Lectura;
    friend class Recordset;
    enum class Clase { Lectura, Escritura };

    // One statement as it reaches the database.
    struct Pedido
    {
        QString sql;                           // in the engine's dialect
        const QVariantList *valores = nullptr; // bound values; none for a plain statement
        Clase clase = Clase::Escritura;
        // Inside a PostgreSQL transaction it runs under a savepoint of its own (not the
        // transaction's control statements, whose savepoints that one would release).
        bool resguardo = true;
        // A caller's statement, which the interceptor sees (not the connection's own).
        bool interceptable = true;
        bool adelante = true; // its rows may be fetched as they are read
        bool control = false; // one of the transaction's own statements (ejecutoControl)
        // A write whose caller waits for no answer but its failure: inside a whole transaction
        // on PostgreSQL it travels ahead of the next statement (see Entera).
        bool sinEspera = false;
        bool entera = false; // every row read as it opens (a static cursor)
        // On PostgreSQL, the server-side cursor a forward-only read runs as (see conCursor):
        // declared, its first block of rows fetched; empty for every other statement.
        QString cursor;
        QString titulo; // of its report, when it fails where it is not waited for
    };

    QString motor() const;
    bool esSqlite() const;
    bool esPostgres() const;
    void limpioError();
    ErrorBaseDatos errorDe(const QSqlError &error) const;
    void informo(const QString &titulo, const ErrorBaseDatos &error, const QString &sentencia);
    QString mensajeDe(const ErrorBaseDatos &error) const;
    void GrabarTraza(const QString &sentencia, const QString &resultado);

    bool abroMotor(const QString &titulo);
    bool preparoSqlite(const QString &titulo);
    void preparoPostgres();
    bool esConflictoDeBloqueo(const QSqlError &error) const;
    // Runs a statement, waiting out lock conflicts; the query that holds its result, or none
    // (with the error) when it failed.
    std::shared_ptr<QSqlQuery> corro(const Pedido &pedido, QSqlError &error);
    std::shared_ptr<QSqlQuery> corroUnaVez(const Pedido &pedido, QSqlError &error);
    std::shared_ptr<QSqlQuery> corroPostgres(const Pedido &pedido, QSqlError &error);
    // A statement with values, kept prepared; on SQLite a read's run may be watched.
    std::shared_ptr<QSqlQuery> corroPreparada(const Pedido &pedido, QSqlError &error,
                                              bool vigilada = false);
    // A read on SQLite, run again under the schema as it is now when it changed under it.
    std::shared_ptr<QSqlQuery> corroLecturaSqlite(const Pedido &pedido, QSqlError &error);
    // Runs the prepared query, or the text given, with the watch over its compiling when asked.
    bool ejecuto(QSqlQuery &consulta, bool vigilada, const QString *texto = nullptr);
    // Brings the connection up to date with the schema when another workstation or this one
    // changed it since it last looked; true when it had changed.
    bool alDiaConElEsquema();
    // SQLite's authorizer, called on every compiling of a statement of the connection.
    static int vigiloEsquema(void *vigia, int accion, const char *, const char *, const char *,
                             const char *);
    // SQLite's trace of a statement that begins to run.
    static int vigiloComienzo(unsigned tipo, void *vigia, void *, void *);
    // On PostgreSQL, sends the statements not sent yet ahead of `ultimo` (none: alone), in one
    // round trip, `ultimo` under a savepoint of its own when `resguardada`; the query that holds
    // the answer of the last statement sent, or none (with the error) when one failed. A write
    // not waited for that failed is reported here and loses the transaction.
    std::shared_ptr<QSqlQuery> envioPostgres(const QString *ultimo, bool resguardada, bool adelante,
                                             QSqlError &error);
    // Sends what is not sent yet, alone; false when one of them failed (reported).
    bool envioDiferidas();
    // The statement of a write with values as PostgreSQL runs it: EXECUTE of its prepared name.
    QString ejecucionPostgres(const QString &nombre, const QVariantList &valores) const;
    // Inside a whole transaction, after its first failure: every statement fails with it.
    bool perdida() const { return m_perdida.has_value(); }
    // Inside a whole transaction, past what runs apart: the first failure loses it.
    bool escriboEntero() const { return m_entera && m_aparte == 0 && nivelesReales() > 0; }
    // On PostgreSQL, a caller's statement of a whole transaction, sent without a savepoint of its
    // own (see Entera): once it failed the server runs nothing more of the transaction, so it is
    // never tried again.
    bool sinResguardo(const Pedido &pedido) const
    {
        return esPostgres() && !pedido.control && escriboEntero();
    }
    // The name of the server-side statement prepared for a PostgreSQL statement with values.
    QString preparadaPostgres(const QString &sql, QSqlError &error);
    void liberoPreparadas();
    // The values as they are bound: dates and date-times as the literal builders write them.
    QVariant valorParaMotor(const QVariant &valor) const;
    bool abroRecordset(const QString &sentencia, const QVariantList *valores, Recordset &rst,
                       qint16 cursorType, const QString &titulo, bool trazar);
    bool ejecuto(const QString &sentencia, const QVariantList *valores, const QString &titulo,
                 qint32 *registrosAfectados);
    bool guardoFila(Recordset &rst, const QString &titulo);
    // A read answered from the locked rows kept (see RetengoBloqueadas); false when it goes to
    // the server.
    bool respondoRetenida(const QString &sql, const QVariantList *valores, qint16 cursorType,
                          Recordset &rst);
    // Drops the kept rows when the write may change them: a write to their table but an update
    // that assigns none of their columns.
    void olvidoRetenidasPor(const QString &escritura);
    // The statement as the error log and the trace show it: with its bound values after it.
    QString textoDe(const QString &sql, const QVariantList *valores) const;
    bool cerrada(const QString &titulo, const QString &sql, const QVariantList *valores = nullptr);

    // Fetches the rows still pending of forward-only reads on this connection that the next
    // statement would drop: those the driver streams, not a server cursor's block, which is held
    // whole (`todas`, the connection about to close: every one); only of the ones on `soloDe`
    // when given. Ahead of a write (`escritura`, not a transaction's own statement) a read walked
    // between writes on SQLite stays open (see Recordset::EntreEscrituras).
    void completoLecturas(const QSqlQuery *soloDe = nullptr, bool todas = false,
                          bool escritura = false);
    // At the end of the real transaction, whose cursors end with it: the reads still walking one
    // are fetched to their end first, and none of them is closed afterwards; `deshecha`, rolled
    // back, with none of the writes still waiting to be sent.
    void terminoCursoresDeTransaccion(bool deshecha);
    void informoLectura(const Recordset::Lectura &lectura, const QSqlError &error);

    // On PostgreSQL the session has one result at a time, and a read streamed by the driver would
    // have every row it has left fetched into memory by whatever the connection runs next (a
    // listing's lookup of a name, say). So a forward-only read outside a transaction, asked to be
    // walked once (Recordset::UnSoloRecorrido), runs as a cursor of the server, held past the
    // ends of the transactions that come meanwhile, whose rows come in blocks, each one held
    // whole until it is walked: any statement may run between two blocks. A read inside a
    // transaction (which the driver reads whole as it opens), a locking read, or one that is no
    // plain SELECT is read as ever; so is any read not asked so, since the cursor would cost a
    // short read one more round trip with values bound and a fifth more without. A read walked
    // between the writes of a whole transaction (`entreEscrituras`, at its first level, none
    // apart) runs as a cursor of that transaction, not held past it: a failure of its own loses
    // the transaction as any other statement's would.
    bool conCursor(const QString &sql, const QVariantList *valores, qint16 cursorType,
                   bool entreEscrituras) const;
    // Declares the cursor of a read and fetches its first block: the query holding the block.
    std::shared_ptr<QSqlQuery> declaroCursor(const Pedido &pedido, QSqlError &error);
    // The next block of a cursor's rows, or none with the error (`informada` when it was told).
    // The cursor is let go, its name emptied, once a block shows it has no more rows, or when
    // its block failed.
    std::shared_ptr<QSqlQuery> sigoCursor(QString &cursor, QSqlError &error, bool &informada);
    void cierroSiAgotado(const QSqlQuery &bloque, QString &cursor);
    // The cursor is let go with the next round trip to the server: its rows are all read, or no
    // more of them is wanted. A cursor of another session (`sesion`) is gone with it.
    void cierroCursor(const QString &cursor) { cierroCursor(cursor, m_sesion); }
    void cierroCursor(const QString &cursor, quint64 sesion);
    static QString bloqueDe(const QString &cursor);
    // The values of a read's parameters as the server reads them (see valorParaMotor).
    std::vector<ParametroPostgres> parametrosPostgres(const QVariantList &valores) const;

    // Levels of transaction: the id of the level begun (0 when it could not begin), and its end.
    quint64 comienzoNivel(bool real);
    bool terminoNivel(quint64 nivel, bool confirmar);
    bool cierroNivel(quint64 nivel, bool confirmar);
    bool nivelAbierto(quint64 nivel) const;
    int nivelesReales() const;
    // Runs the reports kept, once no real transaction is open any more.
    void muestroInformes();
    // Drops the droppable reports kept since the level began: its attempt is made again.
    void olvidoInformesDe(quint64 nivel);
    // The connection's own statements, several parted by "; ".
    bool ejecutoControl(const QString &sentencias, const QString &titulo);

    qint32 m_engine = 0;
    QString m_nombreConexion;
    QSqlDatabase m_db;
    // The driver of m_db, told once when it is made: every statement asks.
    enum class Controlador { Ninguno, Sqlite, Postgres, Otro };
    Controlador m_controlador = Controlador::Ninguno;
    std::shared_ptr<QSqlQuery> m_sentencias;    // plain statements that return no rows
    std::shared_ptr<QSqlQuery> m_sinRespuesta;  // stands for a write not waited for
    std::shared_ptr<QSqlQuery> m_lecturaEntera; // a text read whose rows are all read as it opens
    // On SQLite, a read running now, and whether SQLite compiled it again while it ran because
    // the schema had changed: the connection refuses that compiling (see vigiloEsquema). A read
    // given as text is compiled by the same call that runs it: only a compiling after it began
    // to run is its compiling again.
    struct Vigia
    {
        bool leyendo = false;
        bool deTexto = false;
        bool corriendo = false;
        bool recompilada = false;
    } m_vigia;
    qint64 m_versionEsquema = -1; // of the SQLite schema as this connection last looked
    QString m_cadenaEfectiva;
    bool m_servidorEscapaBarras = true;
    ErrorBaseDatos m_error;
    bool m_fallo = false;
    bool m_reintentaInterbloqueos = false;
    Sistema::Aplicacion m_app;
    Interceptor m_interceptor;

    // The columns of the rows a read's query answered, and on PostgreSQL for a whole read the
    // catalogue number of each one's table (see Recordset::m_tablasPorNombrar).
    struct Columnas
    {
        QSqlRecord campos;
        std::vector<quint32> tablas;
    };
    // Prepared statements, by their text for the engine: the query itself, or on PostgreSQL
    // the name of the statement the server keeps for the session.
    struct Preparada
    {
        std::shared_ptr<QSqlQuery> consulta;
        QString nombre;
        // On SQLite, compiled again on every run for the values bound (a LIKE on a value).
        bool recompilaPorValores = false;
        // On PostgreSQL, the columns of a read's rows, described once: the driver describes them
        // anew for every read, asking the result for each column's name and type, and a read
        // run as a forward-only query gets them without the tables they come from. A prepared
        // read answers the same columns on every run: a table changed under it (another
        // workstation adds or renames a column) has the server refuse it, and it is prepared
        // again as a new entry; the connection closed, or the statements let go, drop them.
        std::optional<Columnas> columnas;
        bool columnasAdelante = false; // whether described for a forward-only query
    };
    Columnas columnasDe(const Pedido &pedido, const QSqlQuery &consulta);
    // Gives the fields of a whole PostgreSQL read the names of their tables; read from the
    // catalogue once a session.
    void nombroTablas(QSqlRecord &campos, const std::vector<quint32> &tablas);
    QHash<quint32, QString> m_tablasPorOid;
    QHash<QString, Preparada> m_preparadas;
    // On SQLite, the transaction's own statements (begin, commit, savepoints), kept compiled.
    QHash<QString, std::shared_ptr<QSqlQuery>> m_controles;
    // Statement texts as rewritten for the engine (see SentenciaParaMotor), valid for the
    // engine, base type and wildcard they were rewritten under.
    struct Convertidas
    {
        qint32 engine = -1;
        QString tipoDeBase;
        QString comodin;
        QString motor;          // the engine of that base type
        bool comodines = false; // whether the wildcards are rewritten under them
        QHash<QString, QString> textos;
    };
    mutable Convertidas m_convertidas;
    int m_contadorPreparadas = 0;
    QHash<QString, QStringList> m_claves;
    // The locked rows kept (see RetengoBloqueadas): the keyed read's text for the engine, its
    // table, its columns (and their names in capitals) and each row by its key. Handing out the
    // driver's connection drops them.
    struct Retenidas
    {
        QString lectura;
        QString tabla;
        QSqlRecord columnas;
        std::vector<quint32> tablas; // see Recordset::m_tablasPorNombrar
        QSet<QString> nombres;
        QHash<QString, QList<QVariant>> filas;
    };
    mutable std::optional<Retenidas> m_retenidas;
    // The columns of an empty read of a table to add rows through (SELECT * ... WHERE 1=2), by
    // its text for the engine, and the table the rows are saved to, as read inside the real
    // transaction open: the read holds the table against another workstation's change of its
    // shape until the transaction ends, and the drivers would describe every column of it anew
    // for each row added. The transaction's end or a level rolled back (whose locks go with
    // it), any statement but one of rows, and handing out the driver's connection drop them.
    struct Descripcion
    {
        Columnas columnas;
        QString tabla;
        QStringList nombres; // see Recordset::nombres
    };
    mutable QHash<QString, Descripcion> m_descripciones;

    std::vector<std::weak_ptr<Recordset::Lectura>> m_lecturas;
    bool m_completando = false;
    // On PostgreSQL, the cursors to let go, sent ahead of the next statement (see cierroCursor).
    QStringList m_cierres;
    // The cursors declared inside the real transaction open, which end with it, and the reads
    // walking them.
    QStringList m_cursoresDeTransaccion;
    std::vector<std::weak_ptr<Recordset::Lectura>> m_lecturasDeTransaccion;
    int m_contadorCursores = 0;

    struct Nivel
    {
        quint64 id;
        bool real;
        std::size_t informes; // the reports kept before it began
        bool entero;          // begun inside a whole transaction (see Entera)
    };
    std::vector<Nivel> m_niveles;
    // The failure reports kept while a real transaction is open (see MuestroFueraDeTransaccion).
    struct Informe
    {
        std::function<void()> muestro;
        bool descartable;
    };
    std::vector<Informe> m_informes;
    quint64 m_ultimoNivel = 0;
    // Counts the openings and closings, so that a transaction object of an earlier session
    // touches nothing of the next.
    quint64 m_sesion = 0;
    std::vector<std::unique_ptr<Transaccion>> m_transacciones;
    // On PostgreSQL, a statement's savepoint still defined at the innermost level: released by
    // the next statement in the same round trip.
    bool m_puntoPendiente = false;
    // On PostgreSQL, the statements not sent yet, in their order: the begin of the transaction,
    // the savepoints that open and close inner levels, and inside a whole transaction the writes
    // not waited for. They travel ahead of the next statement, in its round trip. A level that
    // ends before any statement was sent inside it leaves nothing to send.
    struct Diferida
    {
        QString texto; // as it is sent
        // A caller's write, with what its report shows; none for the connection's own statements.
        struct Escritura
        {
            QString titulo;
            QString sql;
            QVariantList valores;
            // Whether its failure is shown, as its caller had it when it was written: the
            // statement it travels with may be one whose caller shows none.
            bool muestra = true;
            std::function<void()> alFallar; // a write apart's caller's report (see Aparte)
        };
        std::optional<Escritura> escritura;
        // A write apart, between its savepoint and the savepoint's release (see Aparte).
        bool aparte = false;
    };
    mutable std::vector<Diferida> m_diferidas;
    bool hayEscriturasDiferidas() const;
    // Reports the failure of a write that travelled ahead of another statement, shown or not as
    // its own caller had it.
    void informoDiferida(const Diferida &diferida, const ErrorBaseDatos &error);
    // The transaction's lock wait on the server: one step, as a statement with its savepoint
    // waits and is tried again; the whole limit, as a statement of a whole transaction waits,
    // which has no savepoint to go back to; or either, after a roll back to a savepoint or with
    // what would have set it never sent. Each sets the one it needs first when it is not sure.
    enum class Espera { Paso, Limite, Incierta };
    Espera m_espera = Espera::Paso;
    int m_pasoSesion = 0;  // the lock wait of one step, as the session was given it
    bool m_entera = false; // see Entera
    int m_aparte = 0;      // see Aparte
    // How the caller of the innermost Aparte reports a failure of its writes not waited for.
    std::function<void()> m_alFallarAparte;
    // The first failure of a whole transaction, while the level it was lost in lasts: the first
    // level begun as whole (a posting inside a transaction of its caller's), else the outermost.
    std::optional<ErrorBaseDatos> m_perdida;
    quint64 m_nivelPerdido = 0;
    void pierdo(const ErrorBaseDatos &error);
    // Whether the last statement's failure was reported already where it was seen.
    bool m_informada = false;
    // The operation of the connection under way (its nesting) while it runs: the fatal end of a
    // session lost meanwhile waits for its end, so that the connection's own state is whole.
    class Operacion;
    int m_operaciones = 0;
    // Whether the session was open once since OpenDB: a session that never opened was not lost.
    bool m_sesionAbierta = false;
    bool m_sinServidor = false;
    bool m_finSinServidor = false;
    QString m_tituloSinServidor;
    ErrorBaseDatos m_errorSinServidor;
    // Whether a failure met now is the loss of the server's session: recorded once, and true for
    // every report after it.
    bool pierdoElServidor(const QString &titulo, ErrorBaseDatos &error, const QString &sentencia);
    void terminoSinServidor();
    // Whether the PostgreSQL session is gone though no loss was told yet: the error then says
    // so, and nothing is sent.
    bool sesionCortada(QSqlError &error) const;
    // Whether no statement is sent now, as the session is lost or the whole transaction is (the
    // error set, or in the connection's own when told already).
    bool nadaSeEnvia(QSqlError &error);
    // Recordsets and transactions hold a weak reference to the connection object.
    std::shared_ptr<const char> m_vida = std::make_shared<const char>('\0');
};
