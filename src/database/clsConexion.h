#pragma once

#include "ErrorBaseDatos.h"
#include "Sistema.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QSqlQuery;
class QSqlError;
class Recordset;
class Transaccion;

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
    bool UpdateRecordset(Recordset &rst, const QString &titulo = {});
    bool EditRecordset(Recordset &rst);
    void CloseRecordset(Recordset &rst);
    qint32 RecordsetRecordCount(Recordset &rst);

    // 0 begin, 1 commit, 2 roll back. A forced begin opens a transaction even when
    // Transacciones is off; commit and roll back act on whatever transaction is open.
    bool Transaction(qint32 accion, bool forzada = false);
    bool EnTransaccion() const { return !m_transacciones.empty(); }

    bool ExisteTabla(const QString &tabla);
    bool ExisteCampo(const QString &tabla, const QString &campo);
    QStringList Tablas(bool views);

    QSqlDatabase ConexionActiva() const { return m_db; }

    // How long record-lock conflicts are waited out: each attempt lets the engine wait one
    // step, and a statement gives up once the limit has passed since its first attempt.
    struct EsperaBloqueos
    {
        int pasoMs = 2000;
        int limiteMs = 180000;
    };
    static EsperaBloqueos &Esperas();

private:
    friend class Transaccion;
    enum class Clase { Lectura, Escritura };

    QString motor() const;
    bool esSqlite() const;
    bool esPostgres() const;
    void limpioError();
    ErrorBaseDatos errorDe(const QSqlError &error) const;
    void informo(const QString &titulo, const ErrorBaseDatos &error, const QString &sentencia);
    QString mensajeDe(const ErrorBaseDatos &error) const;
    void GrabarLog(const QString &titulo, const ErrorBaseDatos &error, const QString &sentencia);
    void GrabarTraza(const QString &sentencia, const QString &resultado);

    bool abroMotor(const QString &titulo);
    void preparoSqlite();
    void preparoPostgres();
    bool esConflictoDeBloqueo(const QSqlError &error) const;
    // Runs the query, waiting out lock conflicts, inside a savepoint on engines where a failed
    // statement would otherwise spoil the open transaction (not for the transaction's own
    // control statements, whose savepoints that one would release).
    bool corro(QSqlQuery &consulta, const QString &sentencia, Clase clase, bool resguardo = true);
    bool corroUnaVez(QSqlQuery &consulta, const QString &sentencia, bool resguardo);
    bool abroRecordset(const QString &sentencia, Recordset &rst, qint16 cursorType,
                       qint16 cursorLocation, const QString &titulo, bool trazar);
    bool guardoFila(Recordset &rst, const QString &titulo);

    bool comienzoNivel(int nivel);
    bool terminoNivel(int nivel, bool confirmar);
    bool ejecutoControl(const QString &sentencia, const QString &titulo);

    qint32 m_engine = 0;
    QString m_nombreConexion;
    QSqlDatabase m_db;
    std::unique_ptr<QSqlQuery> m_sentencias;
    QString m_cadenaEfectiva;
    bool m_servidorEscapaBarras = true;
    ErrorBaseDatos m_error;
    bool m_fallo = false;
    Sistema::Aplicacion m_app;
    std::vector<std::unique_ptr<Transaccion>> m_transacciones;
    // Recordsets that save through this object hold a weak reference to it.
    std::shared_ptr<const char> m_vida = std::make_shared<const char>('\0');
    int m_nivelesAbiertos = 0;
};
