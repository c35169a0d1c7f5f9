#include "clsConexion.h"

#include "Bitacora.h"
#include "CadenaConexion.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "FuncionesJet.h"
#include "Recordset.h"
#include "Transaccion.h"

#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

namespace {

QAtomicInteger<quint64> g_contadorConexiones;

QString enCarpeta(const QString &carpeta, const QString &archivo)
{
    if (carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\')))
        return carpeta + archivo;
    return carpeta + QLatin1Char('/') + archivo;
}

QString tituloApertura(const QString &titulo, const QString &nombre)
{
    QString t = titulo.trimmed().isEmpty()
                    ? QStringLiteral("Abriendo Base de Datos")
                    : QStringLiteral("Abriendo Base de Datos de ") + titulo.trimmed();
    if (!nombre.isEmpty())
        t += QStringLiteral(" de ") + nombre;
    return t;
}

// The Qt driver that reaches each engine; Jet databases are SQLite files here.
QString driverPara(const QString &motor)
{
    if (motor == QLatin1String("SQLITE") || motor.startsWith(QLatin1String("ACCESS")))
        return QStringLiteral("QSQLITE");
    if (motor == QLatin1String("POSTGRESQL"))
        return QStringLiteral("QPSQL");
    if (motor.startsWith(QLatin1String("MYSQL")))
        return QStringLiteral("QMYSQL");
    if (motor == QLatin1String("INTERBASE"))
        return QStringLiteral("QIBASE");
    if (motor == QLatin1String("SQL SERVER") || motor.startsWith(QLatin1String("SYBASE")) ||
        motor.startsWith(QLatin1String("ORACLE")) || motor == QLatin1String("DB2 EXPRESS"))
        return QStringLiteral("QODBC");
    return {};
}

// "server" or "server:port".
void asignoServidor(QSqlDatabase &db, const QString &servidor)
{
    const QString s = servidor.trimmed();
    const qsizetype dosPuntos = s.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const int puerto = dosPuntos > 0 ? s.mid(dosPuntos + 1).toInt(&ok) : 0;
    if (ok) {
        db.setHostName(s.left(dosPuntos));
        db.setPort(puerto);
    } else {
        db.setHostName(s);
    }
}

QDate fechaDe(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// The single table a SELECT reads from, when its rows can be saved back to it.
QString tablaUnica(const QString &sentencia)
{
    static const QRegularExpression forma(
        QStringLiteral("^\\s*SELECT\\s+.+?\\s+FROM\\s+([A-Za-z_][A-Za-z0-9_.]*)\\s*(?:WHERE\\b.*|"
                       "ORDER\\s+BY\\b.*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = forma.match(sentencia);
    if (!m.hasMatch())
        return {};
    const QString resto = sentencia.mid(m.capturedEnd(1));
    if (resto.contains(QRegularExpression(QStringLiteral("\\bJOIN\\b"),
                                          QRegularExpression::CaseInsensitiveOption)))
        return {};
    return m.captured(1);
}

ErrorBaseDatos errorPropio(qint32 numero, const QString &descripcion)
{
    ErrorBaseDatos e;
    e.Number = numero;
    e.Description = descripcion;
    e.Source = QStringLiteral("clsConexion");
    return e;
}

} // namespace

clsConexion::EsperaBloqueos &clsConexion::Esperas()
{
    static EsperaBloqueos esperas;
    return esperas;
}

clsConexion::clsConexion()
    : m_nombreConexion(QStringLiteral("tmox-%1").arg(++g_contadorConexiones)),
      m_app(Sistema::aplicacionActual())
{
}

clsConexion::~clsConexion()
{
    CloseDB();
}

QString clsConexion::motor() const
{
    return Dialecto::Motor(TipoDeBase);
}

bool clsConexion::esSqlite() const
{
    return m_db.isValid() && m_db.driverName() == QLatin1String("QSQLITE");
}

bool clsConexion::esPostgres() const
{
    return m_db.isValid() && m_db.driverName() == QLatin1String("QPSQL");
}

// ---- dialect -------------------------------------------------------------------------------

double clsConexion::Redondear(double importe, qint16 decimales) const
{
    return Dialecto::Redondear(importe, decimales);
}

QString clsConexion::AutonumericoInsert(const QString &campo) const
{
    return Dialecto::AutonumericoInsert(TipoDeBase, campo);
}

QString clsConexion::AutonumericoValue(const QString &tabla, const QString &campo) const
{
    return Dialecto::AutonumericoValue(TipoDeBase, tabla, campo);
}

QString clsConexion::Comillas(const QString &texto) const
{
    return Dialecto::Comillas(texto, Dialecto::DuplicaBarras(TipoDeBase, m_servidorEscapaBarras));
}

QString clsConexion::Fecha(const QDate &fecha) const
{
    if (!fecha.isValid() || fecha <= QDate(1899, 12, 30))
        return QStringLiteral("NULL");
    if (FormatoFecha.isEmpty())
        return fecha.toString(Qt::ISODate);
    return Dialecto::LiteralFecha(QDateTime(fecha, QTime(0, 0)), false, FormatoFecha,
                                  EntrecomilladorFecha);
}

QString clsConexion::FechaHora(const QDateTime &fechaHora) const
{
    if (!fechaHora.isValid() || Dialecto::NumeroSerial(fechaHora) <= 0)
        return QStringLiteral("NULL");
    if (FormatoFecha.isEmpty())
        return fechaHora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return Dialecto::LiteralFecha(fechaHora, true, FormatoFecha, EntrecomilladorFecha);
}

QString clsConexion::FechaNow() const
{
    return Fecha(QDate::currentDate());
}

QString clsConexion::FechaHoraNow() const
{
    return FechaHora(QDateTime::currentDateTime());
}

QString clsConexion::Concatenar(const QString &vData1, const QString &vData2, const QString &vData3,
                                const QString &vData4) const
{
    return Dialecto::Concatenar(TipoDeBase, Concatenacion, vData1, vData2, vData3, vData4, false);
}

QString clsConexion::SentenciaParaMotor(const QString &sentencia) const
{
    if (!ConvertirSentencia)
        return sentencia;
    return Dialecto::ConvertirComodines(TipoDeBase, m_engine, WildCard,
                                        Dialecto::ConvertirSQL(TipoDeBase, sentencia));
}

// ---- errors, log and trace -----------------------------------------------------------------

void clsConexion::limpioError()
{
    m_error = ErrorBaseDatos();
    m_fallo = false;
}

ErrorBaseDatos clsConexion::errorDe(const QSqlError &error) const
{
    ErrorBaseDatos e;
    const QString codigo = error.nativeErrorCode();
    bool numerico = false;
    const qint32 nativo = codigo.toInt(&numerico);
    e.Number = numerico ? nativo : NumeroError::kFalloProveedor;
    e.Description = error.databaseText().trimmed().isEmpty() ? error.driverText().trimmed()
                                                             : error.databaseText().trimmed();
    if (e.Description.isEmpty())
        e.Description = QStringLiteral("Error desconocido de la base de datos.");
    e.Source = m_db.isValid() ? m_db.driverName() : QStringLiteral("clsConexion");
    if (numerico)
        e.NativeError = codigo;
    else
        e.SQLState = codigo;
    return e;
}

QString clsConexion::mensajeDe(const ErrorBaseDatos &e) const
{
    QString m = QStringLiteral("Error Nº: ") + QString::number(e.Number) + QStringLiteral("\n\n") +
                e.Description + QStringLiteral("\n\n");
    if (!e.Source.trimmed().isEmpty())
        m += QStringLiteral("(Origen: ") + e.Source + QStringLiteral(")\n");
    if (!e.SQLState.trimmed().isEmpty())
        m += QStringLiteral("(Estado de SQL: ") + e.SQLState + QStringLiteral(")\n");
    if (!e.NativeError.trimmed().isEmpty())
        m += QStringLiteral("(Error nativo: ") + e.NativeError + QStringLiteral(")\n");
    if (!e.HelpFile.isEmpty())
        m += QStringLiteral("(Archivo de Ayuda: ") + e.HelpFile + QStringLiteral(")\n") +
             QStringLiteral("(Contexto de Ayuda: ") + QString::number(e.HelpContext) +
             QStringLiteral(")\n");
    return m;
}

void clsConexion::informo(const QString &titulo, const ErrorBaseDatos &recibido,
                          const QString &sentencia)
{
    ErrorBaseDatos error = recibido;
    // The database password is never shown or written down, whatever a driver echoes.
    if (!Password.isEmpty())
        error.Description.replace(Password, QStringLiteral("********"));
    if (!m_fallo)
        m_error = error;
    m_fallo = true;
    if (!ClaseServidora && MostrarErrores)
        Dialogos::MsgBox(mensajeDe(error), Dialogos::Icono::Critico, titulo);
    GrabarLog(titulo, error, sentencia);
}

void clsConexion::GrabarLog(const QString &titulo, const ErrorBaseDatos &error,
                            const QString &sentencia)
{
    if (ArchivoDeLog.isEmpty()) {
        const QString carpeta =
            DirectorioEmpresa.trimmed().isEmpty() ? m_app.Path : DirectorioEmpresa.trimmed();
        ArchivoDeLog = enCarpeta(carpeta, m_app.EXEName + QStringLiteral(".log"));
    }
    const Bitacora::Identidad quien{m_app.Version(), AppUserLoggin, ComputerName, UserName};
    const QStringList lineas = Bitacora::RegistroError(
        Bitacora::Cabecera(quien, QDateTime::currentDateTime()), titulo, error, sentencia);
    const auto avisar = [&](const ErrorBaseDatos &fallo, const QString &ruta) {
        if (!ClaseServidora && MostrarErrores)
            Dialogos::MsgBox(
                QStringLiteral("Error Nº: ") + QString::number(fallo.Number) +
                    QStringLiteral("\n\n") + fallo.Description + QStringLiteral("\n\n") + ruta,
                Dialogos::Icono::Critico, QStringLiteral("Grabando Archivo Log de Errores"));
    };
    const auto fallo = Bitacora::Agrego(ArchivoDeLog, lineas);
    if (!fallo)
        return;
    avisar(*fallo, ArchivoDeLog);
    const QString segunda = enCarpeta(m_app.Path, m_app.EXEName + QStringLiteral(".log"));
    if (const auto otro = Bitacora::Agrego(segunda, lineas))
        avisar(*otro, segunda);
}

void clsConexion::GrabarTraza(const QString &sentencia, const QString &resultado)
{
    const QString carpeta =
        DirectorioEmpresa.trimmed().isEmpty() ? m_app.Path : DirectorioEmpresa.trimmed();
    const QString ruta = enCarpeta(carpeta, m_app.EXEName + QStringLiteral("Traza.log"));
    if (const auto fallo = Bitacora::Agrego(ruta, Bitacora::RegistroTraza(sentencia, resultado));
        fallo && !ClaseServidora && MostrarErrores)
        Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(fallo->Number) +
                             QStringLiteral("\n\n") + fallo->Description + QStringLiteral("\n\n") +
                             ruta,
                         Dialogos::Icono::Critico, QStringLiteral("Grabando Archivo de Trazas"));
}

// ---- opening and closing -------------------------------------------------------------------

bool clsConexion::OpenDB(const QString &titulo)
{
    limpioError();
    CloseDB();
    const QString tituloInforme = tituloApertura(titulo, Nombre);
    if (!abroMotor(tituloInforme)) {
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nombreConexion);
        m_cadenaEfectiva.clear();
        return false;
    }
    return true;
}

bool clsConexion::abroMotor(const QString &titulo)
{
    const CadenaConexion::Resultado armado =
        CadenaConexion::Armo({Provider, DataSource, InitialCatalog, UserID, Password,
                              ConnectionString, SystemMdw, ComputerName});
    const QString driver = driverPara(motor());
    if (driver.isEmpty()) {
        informo(titulo,
                errorPropio(NumeroError::kFalloProveedor,
                            QStringLiteral("El tipo de base de datos \"") + TipoDeBase +
                                QStringLiteral("\" no es conocido.")),
                {});
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        informo(titulo,
                errorPropio(NumeroError::kFalloProveedor,
                            QStringLiteral("No está instalado el controlador ") + driver +
                                QStringLiteral(" de la base de datos ") + TipoDeBase +
                                QLatin1Char('.')),
                {});
        return false;
    }

    m_db = QSqlDatabase::addDatabase(driver, m_nombreConexion);
    if (driver == QLatin1String("QSQLITE")) {
        const QString archivo = DataSource.trimmed();
        // A missing file is an error, never a new empty database.
        if (archivo.isEmpty() || !QFileInfo(archivo).isFile()) {
            informo(titulo,
                    errorPropio(NumeroError::kArchivoInexistente,
                                QStringLiteral("No se pudo encontrar el archivo '") + archivo +
                                    QStringLiteral("'.")),
                    {});
            return false;
        }
        m_db.setDatabaseName(archivo);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(Esperas().pasoMs));
        m_cadenaEfectiva = QStringLiteral("Data Source=") + archivo + QLatin1Char(';');
    } else if (driver == QLatin1String("QODBC")) {
        QString cadena = armado.cadena;
        if (cadena.isEmpty()) {
            using CadenaConexion::Valor;
            cadena = QStringLiteral("DRIVER={") + Provider + QStringLiteral("};SERVER=") +
                     Valor(DataSource) + QStringLiteral(";DATABASE=") + Valor(InitialCatalog) +
                     QStringLiteral(";UID=") + Valor(UserID) + QStringLiteral(";PWD=") +
                     Valor(Password) + QLatin1Char(';');
        }
        m_db.setDatabaseName(cadena);
        m_db.setConnectOptions(
            QStringLiteral("SQL_ATTR_CONNECTION_TIMEOUT=60;SQL_ATTR_LOGIN_TIMEOUT=60"));
        m_cadenaEfectiva = CadenaConexion::SinClave(cadena);
    } else {
        asignoServidor(m_db, DataSource);
        m_db.setDatabaseName(InitialCatalog.trimmed());
        m_db.setUserName(UserID.trimmed());
        m_db.setPassword(Password);
        if (driver == QLatin1String("QPSQL"))
            m_db.setConnectOptions(QStringLiteral("connect_timeout=60"));
        else if (driver == QLatin1String("QMYSQL"))
            m_db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=60"));
        m_cadenaEfectiva = QStringLiteral("Provider=") + driver + QStringLiteral(";Data Source=") +
                           DataSource.trimmed() + QStringLiteral(";Initial Catalog=") +
                           InitialCatalog.trimmed() + QStringLiteral(";User ID=") +
                           UserID.trimmed() + QLatin1Char(';');
    }
    if (!m_db.open()) {
        informo(titulo, errorDe(m_db.lastError()), {});
        return false;
    }
    if (driver == QLatin1String("QSQLITE"))
        preparoSqlite();
    else if (driver == QLatin1String("QPSQL"))
        preparoPostgres();
    return true;
}

void clsConexion::preparoSqlite()
{
    QSqlQuery q(m_db);
    // Settings applied with errors ignored: a read-only folder still opens.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    q.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(Esperas().pasoMs));
    if (motor().startsWith(QLatin1String("ACCESS"))) {
        FuncionesJet::Registro(m_db);
        if (m_engine == 1)
            FuncionesJet::RegistroLikeDao(m_db);
    }
}

void clsConexion::preparoPostgres()
{
    QSqlQuery q(m_db);
    // A statement that meets a locked row gives up after one step and is tried again.
    q.exec(QStringLiteral("SET lock_timeout = %1").arg(Esperas().pasoMs));
    if (q.exec(QStringLiteral("SHOW standard_conforming_strings")) && q.next())
        m_servidorEscapaBarras =
            q.value(0).toString().compare(QLatin1String("on"), Qt::CaseInsensitive) != 0;
}

void clsConexion::CloseDB()
{
    m_sentencias.reset();
    for (auto &t : m_transacciones)
        t->abandonar();
    m_transacciones.clear();
    m_nivelesAbiertos = 0;
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_nombreConexion);
    }
    m_cadenaEfectiva.clear();
    m_servidorEscapaBarras = true;
}

QDate clsConexion::FechaDelServidor()
{
    const QDate hoy = QDate::currentDate();
    const QString m = motor();
    QString consulta;
    if (m == QLatin1String("ACCESS")) {
        const QString archivo = DataSource.trimmed();
        const QFileInfo bloqueo(archivo.left(archivo.size() - 3) + QStringLiteral("ldb"));
        return archivo.size() > 3 && bloqueo.exists() ? bloqueo.lastModified().date() : hoy;
    }
    if (m == QLatin1String("SQL SERVER") || m.startsWith(QLatin1String("SYBASE")))
        consulta = QStringLiteral("SELECT GETDATE() AS FECHA");
    else if (m.startsWith(QLatin1String("ORACLE")))
        consulta = QStringLiteral("SELECT SYSDATE FECHA FROM TABLAS WHERE CLAVE='SI00106'");
    else if (m.startsWith(QLatin1String("MYSQL")))
        consulta = QStringLiteral("SELECT CURDATE() AS FECHA");
    else if (m == QLatin1String("POSTGRESQL"))
        consulta = QStringLiteral("SELECT CURRENT_DATE AS FECHA");
    else if (m == QLatin1String("DB2 EXPRESS"))
        consulta = QStringLiteral("SELECT CURRENT_DATE AS FECHA FROM TABLAS WHERE CLAVE='SI00106'");
    else if (m == QLatin1String("SQLITE"))
        consulta = QStringLiteral("SELECT DATE('now','localtime') AS FECHA");
    if (consulta.isEmpty() || State() == 0)
        return hoy;
    Recordset rst;
    QDate fecha = hoy;
    if (OpenRecordset(consulta, rst, TipoDeCursor, UbicacionCursor,
                      QStringLiteral("Fecha del Servidor"))) {
        const QDate leida = fechaDe(rst.Fields(QStringLiteral("FECHA")));
        if (leida.isValid())
            fecha = leida;
    }
    CloseRecordset(rst);
    return fecha;
}

void clsConexion::RefreshJet()
{
    // SQLite connections always read the committed state of the file: nothing is cached.
}

// ---- statements ----------------------------------------------------------------------------

bool clsConexion::esConflictoDeBloqueo(const QSqlError &error) const
{
    const QString codigo = error.nativeErrorCode();
    if (esSqlite()) {
        const int primario = codigo.toInt() & 0xFF;
        // Only another connection's lock (SQLITE_BUSY) goes away by waiting; a table locked by
        // this same connection (SQLITE_LOCKED) never would.
        return primario == 5;
    }
    if (esPostgres())
        return codigo == QLatin1String("55P03") || codigo == QLatin1String("40P01");
    static const QStringList jet = {QStringLiteral("3260"), QStringLiteral("3218"),
                                    QStringLiteral("3624"), QStringLiteral("3046"),
                                    QStringLiteral("3187")};
    return jet.contains(codigo);
}

bool clsConexion::corroUnaVez(QSqlQuery &consulta, const QString &sentencia, bool resguardar)
{
    // On PostgreSQL a failed statement spoils the whole open transaction; a savepoint keeps
    // the failure to the statement, as the other engines do.
    if (!resguardar || !esPostgres() || m_nivelesAbiertos == 0)
        return consulta.exec(sentencia);
    QSqlQuery control(m_db);
    if (!control.exec(QStringLiteral("SAVEPOINT tmox_sentencia")))
        return consulta.exec(sentencia);
    const bool ok = consulta.exec(sentencia);
    if (!ok)
        control.exec(QStringLiteral("ROLLBACK TO SAVEPOINT tmox_sentencia"));
    control.exec(QStringLiteral("RELEASE SAVEPOINT tmox_sentencia"));
    return ok;
}

bool clsConexion::corro(QSqlQuery &consulta, const QString &sentencia, Clase clase, bool resguardo)
{
    QElapsedTimer desde;
    desde.start();
    for (;;) {
        QElapsedTimer intento;
        intento.start();
        if (corroUnaVez(consulta, sentencia, resguardo))
            return true;
        if (!esConflictoDeBloqueo(consulta.lastError()) || desde.elapsed() >= Esperas().limiteMs)
            return false;
        // The engine usually waits one step itself; whatever is left of the step is waited here,
        // so that a conflict reported at once is not tried again in a busy loop. A read keeps the
        // window responsive meanwhile; a statement that changes data lets no other work in.
        while (intento.elapsed() < Esperas().pasoMs) {
            if (clase == Clase::Lectura)
                Sistema::DejoProcesarEventos();
            QThread::msleep(
                static_cast<unsigned long>(qMin<qint64>(50, Esperas().pasoMs - intento.elapsed())));
        }
        if (clase == Clase::Lectura)
            Sistema::DejoProcesarEventos();
    }
}

bool clsConexion::OpenRecordset(const QString &sentencia, Recordset &rst, qint16 cursorType,
                                qint16 cursorLocation, const QString &titulo)
{
    const QString porDefecto = m_engine == 1 ? QStringLiteral("Abrir Recordset DAO")
                                             : QStringLiteral("Abrir Recordset ADO");
    return abroRecordset(sentencia, rst, cursorType, cursorLocation,
                         titulo.isEmpty() ? porDefecto : titulo, true);
}

bool clsConexion::OpenRecordsetAsincronico(const QString &sentencia, Recordset &rst,
                                           qint16 cursorType, qint16 cursorLocation,
                                           const QString &titulo)
{
    const QString porDefecto = m_engine == 1 ? QStringLiteral("Abrir Recordset DAO")
                                             : QStringLiteral("Abrir Recordset ADO");
    Sistema::DejoProcesarEventos();
    return abroRecordset(sentencia, rst, cursorType, cursorLocation,
                         titulo.isEmpty() ? porDefecto : titulo, false);
}

bool clsConexion::abroRecordset(const QString &sentencia, Recordset &rst, qint16 cursorType,
                                qint16 /*cursorLocation*/, const QString &titulo, bool trazar)
{
    limpioError();
    rst.Close();
    const QString sql = SentenciaParaMotor(sentencia);
    if (State() == 0) {
        informo(titulo,
                errorPropio(NumeroError::kFalloProveedor,
                            QStringLiteral("La conexión con la base de datos está cerrada.")),
                sql);
        return false;
    }
    auto consulta = std::make_unique<QSqlQuery>(m_db);
    // Inside a PostgreSQL transaction the read runs under a savepoint that is released at once;
    // a forward-only query would still be streaming its rows then and lose all but the first,
    // so there the rows are fetched whole with the statement.
    consulta->setForwardOnly(!(esPostgres() && m_nivelesAbiertos > 0));
    if (!corro(*consulta, sql, Clase::Lectura)) {
        if (trazar && TrazaSelect)
            GrabarTraza(sql, QStringLiteral("** Error **"));
        informo(titulo, errorDe(consulta->lastError()), sql);
        return false;
    }
    rst.m_estructura = consulta->record();
    rst.m_abierto = true;
    // Only dynamic cursors (and DAO dynasets) can save rows back, as the data-access layer
    // opens every other cursor read-only.
    rst.m_actualizable = cursorType == 2 || (m_engine == 1 && cursorType == 1);
    if (rst.m_actualizable) {
        rst.m_tabla = tablaUnica(sql);
        rst.m_conexion = this;
        rst.m_vidaConexion = m_vida;
    }
    rst.m_porLeer = std::move(consulta);
    if (cursorType != 0)
        rst.leoTodo();
    rst.m_posicion = 0;
    rst.leoHasta(0);
    const bool conFilas = !rst.Eof();
    if (trazar && TrazaSelect)
        GrabarTraza(sql, QStringLiteral("Registro(s) Leido(s): ") +
                             QString::number(RecordsetRecordCount(rst)));
    return conFilas;
}

bool clsConexion::Execute(const QString &sentencia, const QString &titulo,
                          qint32 *registrosAfectados)
{
    limpioError();
    const QString tituloInforme = titulo.isEmpty() ? QStringLiteral("Execute") : titulo;
    const QString sql = SentenciaParaMotor(sentencia);
    const auto es = [&](QLatin1String clase) {
        return QStringView(sql).trimmed().startsWith(clase, Qt::CaseInsensitive);
    };
    const bool trazar = (TrazaInsert && es(QLatin1String("INSERT"))) ||
                        (TrazaUpdate && es(QLatin1String("UPDATE"))) ||
                        (TrazaDelete && es(QLatin1String("DELETE")));
    if (State() == 0) {
        informo(tituloInforme,
                errorPropio(NumeroError::kFalloProveedor,
                            QStringLiteral("La conexión con la base de datos está cerrada.")),
                sql);
        return false;
    }
    // Statements that return no rows share one query object, kept while the connection is open.
    if (!m_sentencias) {
        m_sentencias = std::make_unique<QSqlQuery>(m_db);
        m_sentencias->setForwardOnly(true);
    }
    QSqlQuery &consulta = *m_sentencias;
    if (!corro(consulta, sql, Clase::Escritura)) {
        if (trazar)
            GrabarTraza(sql, QStringLiteral("** Error **"));
        informo(tituloInforme, errorDe(consulta.lastError()), sql);
        return false;
    }
    if (registrosAfectados != nullptr || trazar) {
        const int afectados = consulta.numRowsAffected();
        if (registrosAfectados != nullptr)
            *registrosAfectados = afectados;
        if (trazar)
            GrabarTraza(sql,
                        QString::number(afectados) + QStringLiteral(" Registro(s) Afectado(s)"));
    }
    consulta.finish();
    return true;
}

qint32 clsConexion::RecordsetRecordCount(Recordset &rst)
{
    if (rst.Bof() && rst.Eof())
        return 0;
    rst.leoTodo();
    rst.MoveFirst();
    return rst.RecordCount();
}

void clsConexion::CloseRecordset(Recordset &rst)
{
    rst.Close();
}

bool clsConexion::EditRecordset(Recordset &)
{
    limpioError();
    return true;
}

bool clsConexion::UpdateRecordset(Recordset &rst, const QString &titulo)
{
    limpioError();
    const QString porDefecto = m_engine == 1 ? QStringLiteral("Actualizar Recordset DAO")
                                             : QStringLiteral("Actualizar Recordset ADO");
    return guardoFila(rst, titulo.isEmpty() ? porDefecto : titulo);
}

bool clsConexion::guardoFila(Recordset &rst, const QString &titulo)
{
    if (!rst.EditandoFila())
        return true;
    if (!rst.m_actualizable || rst.m_tabla.isEmpty()) {
        informo(titulo,
                errorPropio(static_cast<qint32>(0x800A0CB3),
                            QStringLiteral("El recordset es de solo lectura: no se pueden "
                                           "guardar sus cambios.")),
                {});
        return false;
    }
    const QSqlRecord &campos = rst.m_estructura;
    QStringList columnas;
    QList<QVariant> valores;
    for (int i = 0; i < campos.count(); ++i)
        if (rst.m_cambiados[i]) {
            columnas << campos.fieldName(i);
            valores << rst.m_valores[i];
        }
    if (columnas.isEmpty()) {
        rst.CancelUpdate();
        return true;
    }

    QString sql;
    QList<QVariant> argumentos = valores;
    const bool nueva = rst.m_edicion == Recordset::Edicion::Agregando;
    if (nueva) {
        sql = QStringLiteral("INSERT INTO ") + rst.m_tabla + QStringLiteral(" (") +
              columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
              QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
              QLatin1Char(')');
    } else {
        // The row is found by its key and by the values read of the columns changed: when
        // another workstation changed them meanwhile no row matches, and nothing is lost.
        const QSqlIndex clave = m_db.primaryIndex(rst.m_tabla);
        const QList<QVariant> &leida = rst.m_filas[static_cast<std::size_t>(rst.m_posicion)];
        QStringList condiciones;
        for (int i = 0; i < campos.count(); ++i) {
            const bool esClave = clave.isEmpty() || clave.indexOf(campos.fieldName(i)) >= 0;
            if (!esClave && !rst.m_cambiados[i])
                continue;
            if (leida[i].isNull()) {
                condiciones << campos.fieldName(i) + QStringLiteral(" IS NULL");
            } else {
                condiciones << campos.fieldName(i) + QStringLiteral("=?");
                argumentos << leida[i];
            }
        }
        QStringList asignaciones;
        for (const QString &c : columnas)
            asignaciones << c + QStringLiteral("=?");
        sql = QStringLiteral("UPDATE ") + rst.m_tabla + QStringLiteral(" SET ") +
              asignaciones.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") +
              condiciones.join(QStringLiteral(" AND "));
    }
    QSqlQuery consulta(m_db);
    if (!consulta.prepare(sql)) {
        informo(titulo, errorDe(consulta.lastError()), sql);
        return false;
    }
    for (const QVariant &v : argumentos)
        consulta.addBindValue(v);
    if (!consulta.exec()) {
        informo(titulo, errorDe(consulta.lastError()), sql);
        return false;
    }
    if (!nueva && consulta.numRowsAffected() == 0) {
        informo(titulo,
                errorPropio(NumeroError::kFilaCambiada,
                            QStringLiteral("No se encuentra la fila para actualizarla: algunos "
                                           "valores han cambiado desde que se leyó.")),
                sql);
        return false;
    }
    rst.asientoFila();
    return true;
}

// ---- transactions --------------------------------------------------------------------------

bool clsConexion::ejecutoControl(const QString &sentencia, const QString &titulo)
{
    QSqlQuery q(m_db);
    if (corro(q, sentencia, Clase::Escritura, false))
        return true;
    informo(titulo, errorDe(q.lastError()), sentencia);
    return false;
}

bool clsConexion::comienzoNivel(int nivel)
{
    const QString titulo = QStringLiteral("Transaccion [Comenzar]");
    if (State() == 0) {
        informo(titulo,
                errorPropio(NumeroError::kFalloProveedor,
                            QStringLiteral("La conexión con la base de datos está cerrada.")),
                {});
        return false;
    }
    if (nivel > 1)
        return ejecutoControl(QStringLiteral("SAVEPOINT tmox_nivel_%1").arg(nivel), titulo);
    // SQLite takes the write lock at the start, so that a transaction never meets another
    // workstation's writer half-way through; waiting for it is waiting out a lock conflict.
    if (esSqlite())
        return ejecutoControl(QStringLiteral("BEGIN IMMEDIATE"), titulo);
    if (m_db.transaction())
        return true;
    informo(titulo, errorDe(m_db.lastError()), {});
    return false;
}

bool clsConexion::terminoNivel(int nivel, bool confirmar)
{
    const QString titulo = confirmar ? QStringLiteral("Transaccion [Finalizar]")
                                     : QStringLiteral("Transaccion [Deshacer]");
    if (nivel > 1) {
        const QString punto = QStringLiteral("tmox_nivel_%1").arg(nivel);
        if (!confirmar && !ejecutoControl(QStringLiteral("ROLLBACK TO SAVEPOINT ") + punto, titulo))
            return false;
        return ejecutoControl(QStringLiteral("RELEASE SAVEPOINT ") + punto, titulo);
    }
    if (esSqlite()) {
        if (ejecutoControl(confirmar ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"),
                           titulo))
            return true;
        // A commit that failed leaves nothing half-done behind for the next transaction.
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    if (confirmar ? m_db.commit() : m_db.rollback())
        return true;
    informo(titulo, errorDe(m_db.lastError()), {});
    return false;
}

bool clsConexion::Transaction(qint32 accion, bool forzada)
{
    limpioError();
    if (accion == 0) {
        if (!Transacciones && !forzada)
            return true;
        auto t = std::make_unique<Transaccion>(*this);
        if (!t->Iniciada())
            return false;
        m_transacciones.push_back(std::move(t));
        return true;
    }
    // Committing or rolling back with no transaction open is no error.
    if (m_transacciones.empty())
        return true;
    std::unique_ptr<Transaccion> t = std::move(m_transacciones.back());
    m_transacciones.pop_back();
    return accion == 1 ? t->commit() : t->rollback();
}

// ---- schema --------------------------------------------------------------------------------

QStringList clsConexion::Tablas(bool views)
{
    limpioError();
    if (State() == 0) {
        informo(QStringLiteral("Existe Tabla"),
                errorPropio(NumeroError::kFalloProveedor,
                            QStringLiteral("La conexión con la base de datos está cerrada.")),
                {});
        return {};
    }
    QStringList nombres;
    if (esPostgres()) {
        // Only the tables this connection sees through its search path.
        const QString sql =
            QStringLiteral("SELECT table_name, table_type FROM information_schema.tables "
                           "WHERE table_schema = ANY (current_schemas(false)) ORDER BY table_name");
        QSqlQuery q(m_db);
        if (!corro(q, sql, Clase::Lectura)) {
            informo(QStringLiteral("Existe Tabla"), errorDe(q.lastError()), sql);
            return {};
        }
        while (q.next()) {
            const QString tipo = q.value(1).toString();
            if (tipo == QLatin1String("BASE TABLE") || (views && tipo == QLatin1String("VIEW")))
                nombres << q.value(0).toString();
        }
    } else {
        nombres = m_db.tables(QSql::Tables);
        if (views)
            nombres += m_db.tables(QSql::Views);
    }
    QStringList salida;
    for (const QString &n : std::as_const(nombres)) {
        if (n.trimmed().toUpper() == QLatin1String("DTPROPERTIES") ||
            n.trimmed().startsWith(QLatin1String("information_schema."), Qt::CaseInsensitive))
            continue;
        salida << n;
    }
    return salida;
}

bool clsConexion::ExisteTabla(const QString &tabla)
{
    const QString buscada = tabla.trimmed().toUpper();
    const QStringList tablas = Tablas(false);
    return std::any_of(tablas.begin(), tablas.end(), [&](const QString &t) {
        const QString nombre = t.toUpper();
        return nombre == buscada || nombre.endsWith(QLatin1Char('.') + buscada);
    });
}

bool clsConexion::ExisteCampo(const QString &tabla, const QString &campo)
{
    Recordset rst;
    OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE 1=2"), rst, 3,
                  3, QStringLiteral("Existe Campo"));
    if (m_fallo)
        return false;
    const QString buscado = campo.trimmed().toUpper();
    for (int i = 0; i < rst.FieldCount(); ++i)
        if (rst.FieldName(i).trimmed().toUpper() == buscado)
            return true;
    return false;
}
