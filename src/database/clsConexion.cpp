#include "clsConexion.h"

#include "Bitacora.h"
#include "CadenaConexion.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "FuncionesJet.h"
#include "ManejadorSqlite.h"
#include "Recordset.h"
#include "ResultadoPostgres.h"
#include "RutinasBaseDatos.h"
#include "Secretos.h"
#include "Transaccion.h"

#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QThread>

#include <sys/vfs.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <utility>

namespace {

QAtomicInteger<quint64> g_contadorConexiones;

// The values bound to a prepared query, where its driver reads them when it runs.
struct ValoresEnlazados : QSqlResult
{
    static QVariantList &De(const QSqlQuery &consulta)
    {
        return (consulta.result()->*(&ValoresEnlazados::boundValues))();
    }
};

// Statements prepared and kept per connection; past this many the oldest are let go.
constexpr qsizetype kMaximoPreparadas = 256;
// Statement texts kept rewritten for the engine per connection; past this many all are let go.
constexpr qsizetype kMaximoConvertidas = 1024;
// On PostgreSQL, the begin of a transaction not sent yet: the first of the statements that
// travel ahead of the next one.
constexpr QLatin1StringView kComienzoDiferido("BEGIN");
// On PostgreSQL, the savepoint of a write apart that is not waited for (see clsConexion::Aparte).
constexpr QLatin1StringView kPuntoAparte("SAVEPOINT tmox_aparte");
// The rows of a server cursor fetched at a time: a listing's walk holds one block of them, and
// a read of fewer rows costs no more round trips than one the driver streams.
constexpr int kFilasPorBloque = 2000;

// File systems that reach another computer, where SQLite's shared memory index of its
// write-ahead log does not work.
bool enSistemaDeRed(const QString &archivo)
{
    struct statfs datos
    {
    };
    if (statfs(QFileInfo(archivo).absolutePath().toLocal8Bit().constData(), &datos) != 0)
        return false;
    static const std::initializer_list<unsigned long> deRed = {
        0x6969,     // NFS
        0x517B,     // SMB
        0xFF534D42, // CIFS
        0xFE534D42, // SMB2
        0x65735546, // FUSE (sshfs and other remote mounts)
        0x01021997, // 9P
        0x5346414F, // AFS
        0x73757245, // CODA
        0x564C,     // NCP
        0x00C36400, // CEPH
    };
    const auto tipo = static_cast<unsigned long>(datos.f_type);
    return std::find(deRed.begin(), deRed.end(), tipo) != deRed.end();
}

// "yyyy-MM-dd", and "HH:mm:ss" after it: written digit by digit, since every bound date goes
// through here and Qt's own writers format through a pattern or printf.
void digitos(QChar *&destino, int valor, int cuantos)
{
    for (int i = cuantos - 1; i >= 0; --i, valor /= 10)
        destino[i] = QLatin1Char(static_cast<char>('0' + valor % 10));
    destino += cuantos;
}

QString textoFecha(const QDate &d, const QTime *hora = nullptr)
{
    // The day number is turned into year, month and day once, not once for each.
    int anio = 0;
    int mes = 0;
    int dia = 0;
    d.getDate(&anio, &mes, &dia);
    if (anio > 9999)
        return d.toString(QStringLiteral("yyyy-MM-dd"));
    QString t(hora ? 19 : 10, Qt::Uninitialized);
    QChar *p = t.data();
    digitos(p, anio, 4);
    *p++ = QLatin1Char('-');
    digitos(p, mes, 2);
    *p++ = QLatin1Char('-');
    digitos(p, dia, 2);
    if (hora) {
        *p++ = QLatin1Char(' ');
        digitos(p, hora->hour(), 2);
        *p++ = QLatin1Char(':');
        digitos(p, hora->minute(), 2);
        *p++ = QLatin1Char(':');
        digitos(p, hora->second(), 2);
    }
    return t;
}

// Whether a value is bound as it comes, valorParaMotor giving it back unchanged: most values
// (texts, numbers, NULL) are, and are then bound with no value of their own made for them.
bool vaComoEsta(const QVariant &valor)
{
    switch (valor.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::Float:
        return false;
    case QMetaType::QString: {
        // PostgreSQL stores no NUL character; every engine gets the blank the literals write.
        const QString &t = *static_cast<const QString *>(valor.constData());
        return !t.isNull() && !t.contains(QChar(0));
    }
    default:
        return true;
    }
}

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
    static const QRegularExpression union_(QStringLiteral("\\bJOIN\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (QStringView(sentencia).mid(m.capturedEnd(1)).contains(union_))
        return {};
    return m.captured(1);
}

// A column's name, bare or after its table's.
bool esColumna(QStringView texto)
{
    static const QRegularExpression nombre(
        QStringLiteral("^(?:[A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*$"));
    return nombre.match(texto.toString()).hasMatch();
}

// The read a row is added through: every column of one table, and by its text no row.
bool lecturaVacia(const QString &sql)
{
    const QLatin1String antes("SELECT * FROM ");
    const QLatin1String despues(" WHERE 1=2");
    return sql.size() > antes.size() + despues.size() &&
           sql.startsWith(antes, Qt::CaseInsensitive) &&
           sql.endsWith(despues, Qt::CaseInsensitive) &&
           esColumna(
               QStringView(sql).sliced(antes.size(), sql.size() - antes.size() - despues.size()));
}

// A statement that reads or writes rows: none changes the shape of a table.
bool deFilas(QStringView sql)
{
    sql = sql.trimmed();
    return sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           sql.startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive) ||
           sql.startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive) ||
           sql.startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
}

// Whether the keyword WHERE begins at `i`, as a word.
bool dondeEn(QStringView texto, qsizetype i)
{
    constexpr qsizetype largo = 5;
    return i > 0 && texto[i - 1].isSpace() &&
           texto.mid(i, largo).compare(QLatin1String("WHERE"), Qt::CaseInsensitive) == 0 &&
           (i + largo == texto.size() || texto[i + largo].isSpace());
}

// The columns, in capitals, that an UPDATE's SET list assigns, from the text after the table's
// name up to its WHERE: none when the list is not one of plain "column = value" (a row assigned
// whole, a text this reading cannot tell), so that the caller takes every column as changed.
std::optional<QStringList> columnasAsignadas(QStringView resto)
{
    const QStringView t = resto.trimmed();
    constexpr qsizetype tras = 3; // "SET"
    if (t.size() <= tras || t.left(tras).compare(QLatin1String("SET"), Qt::CaseInsensitive) != 0 ||
        !t[tras].isSpace())
        return std::nullopt;
    QStringList columnas;
    int profundidad = 0;
    bool comillas = false;
    bool enValor = false;
    qsizetype inicio = tras;
    for (qsizetype i = tras; i <= t.size(); ++i) {
        const bool fin = i == t.size();
        const QChar c = fin ? QChar() : t[i];
        if (c == u'\'') {
            comillas = !comillas;
            continue;
        }
        if (comillas)
            continue;
        if (c == u'(')
            ++profundidad;
        else if (c == u')')
            --profundidad;
        if (profundidad > 0)
            continue;
        if (!enValor) {
            if (fin || c == u',')
                return std::nullopt;
            if (c == u'=') {
                const QStringView nombre = t.mid(inicio, i - inicio).trimmed();
                if (!esColumna(nombre))
                    return std::nullopt;
                columnas << nombre.toString().section(u'.', -1).toUpper();
                enValor = true;
            }
        } else if (fin || dondeEn(t, i)) {
            break;
        } else if (c == u',') {
            enValor = false;
            inicio = i + 1;
        }
    }
    if (comillas || profundidad != 0 || columnas.isEmpty())
        return std::nullopt;
    return columnas;
}

QString sinWal(const QString &archivo)
{
    return QStringLiteral("La base de datos '") + archivo.trimmed() +
           QStringLiteral("' está en una carpeta donde no puede llevar su registro de escritura "
                          "anticipada (una carpeta compartida de la red, o sin permiso de "
                          "escritura): abierta así, una terminal podría leer lo que otra dejó a "
                          "medio grabar. Copie la base a un disco de la computadora que la "
                          "comparte, o use un servidor de base de datos.");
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

class clsConexion::Operacion final
{
public:
    explicit Operacion(clsConexion &conexion) : m_conexion(conexion) { ++m_conexion.m_operaciones; }
    ~Operacion()
    {
        if (--m_conexion.m_operaciones == 0 && m_conexion.m_sinServidor &&
            !m_conexion.m_finSinServidor)
            m_conexion.terminoSinServidor();
    }
    Operacion(const Operacion &) = delete;
    Operacion &operator=(const Operacion &) = delete;

private:
    clsConexion &m_conexion;
};

clsConexion::EsperaBloqueos &clsConexion::Esperas()
{
    static EsperaBloqueos esperas;
    return esperas;
}

std::function<bool(const QString &archivo)> &clsConexion::EnCarpetaDeRed()
{
    static std::function<bool(const QString &)> detector = enSistemaDeRed;
    return detector;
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
    return m_controlador == Controlador::Sqlite;
}

bool clsConexion::esPostgres() const
{
    return m_controlador == Controlador::Postgres;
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
    // The rewriting reads the whole text for every rule of the dialect, which costs more than
    // running a short statement; the texts a connection runs repeat, so each is rewritten once
    // for the engine, base type and wildcard it was rewritten under.
    Convertidas &c = m_convertidas;
    if (c.engine != m_engine || c.tipoDeBase != TipoDeBase || c.comodin != WildCard) {
        c.textos.clear();
        c.engine = m_engine;
        c.tipoDeBase = TipoDeBase;
        c.comodin = WildCard;
        c.motor = Dialecto::Motor(TipoDeBase);
        c.comodines = Dialecto::ConvierteComodines(TipoDeBase, m_engine, WildCard);
    }
    // Most texts hold nothing to rewrite for the engine, and those differ mostly by their values
    // (a key read with its key in the text): they go as they are, neither looked up nor kept.
    if (!c.comodines && Dialecto::SinNadaQueConvertir(sentencia, c.motor))
        return sentencia;
    if (c.textos.size() >= kMaximoConvertidas)
        c.textos.clear();
    if (const auto hallada = c.textos.constFind(sentencia); hallada != c.textos.constEnd())
        return *hallada;
    const QString convertida = Dialecto::ConvertirComodines(
        TipoDeBase, m_engine, WildCard, Dialecto::ConvertirSQL(TipoDeBase, sentencia));
    c.textos.insert(sentencia, convertida);
    return convertida;
}

// ---- errors, log and trace -----------------------------------------------------------------

void clsConexion::pierdo(const ErrorBaseDatos &error)
{
    if (m_perdida || m_niveles.empty())
        return;
    const auto entero = std::find_if(m_niveles.begin(), m_niveles.end(),
                                     [](const Nivel &n) { return n.real && n.entero; });
    const auto primero =
        std::find_if(m_niveles.begin(), m_niveles.end(), [](const Nivel &n) { return n.real; });
    if (primero == m_niveles.end())
        return;
    m_perdida = error;
    m_nivelPerdido = (entero != m_niveles.end() ? entero : primero)->id;
}

void clsConexion::limpioError()
{
    // The error is remembered only with the failure (informo).
    if (!m_fallo)
        return;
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

bool clsConexion::pierdoElServidor(const QString &titulo, ErrorBaseDatos &error,
                                   const QString &sentencia)
{
    if (m_sinServidor) {
        error = m_errorSinServidor;
        return true;
    }
    // The PostgreSQL driver's session is open for as long as the server keeps it: one that ended
    // under a statement of ours was cut by the server or on the way to it.
    if (!esPostgres() || !m_sesionAbierta || m_db.isOpen())
        return false;
    ErrorBaseDatos perdida =
        errorPropio(NumeroError::kFalloProveedor,
                    QStringLiteral("Se perdió la conexión con la base de datos."));
    perdida.Source = m_db.driverName();
    // The log keeps what the driver said; the user reads the loss in words of ours.
    ErrorBaseDatos registrada = perdida;
    registrada.Description += QStringLiteral(" (") + error.Description + QLatin1Char(')');
    GrabarLog(titulo, registrada, sentencia);
    m_sinServidor = true;
    m_tituloSinServidor = titulo;
    m_errorSinServidor = perdida;
    error = perdida;
    return true;
}

bool clsConexion::sesionCortada(QSqlError &error) const
{
    // The server cut the session under a statement whose failure its caller kept to itself: the
    // driver would only complain of a closed database. The failure goes to whoever reports it,
    // who tells the loss.
    if (!esPostgres() || !m_sesionAbierta || m_db.isOpen())
        return false;
    error = QSqlError(QString(), QStringLiteral("La conexión con la base de datos está cerrada."),
                      QSqlError::ConnectionError);
    return true;
}

void clsConexion::terminoSinServidor()
{
    m_finSinServidor = true;
    const QString titulo = m_tituloSinServidor;
    const ErrorBaseDatos error = m_errorSinServidor;
    // Nothing of the session is left on the server: it is let go at once, what the transactions
    // kept to tell is told, and the program ends.
    CloseDB();
    RutinasBaseDatos::TerminoPorConexionPerdida(*this, titulo, error);
}

void clsConexion::informo(const QString &titulo, const ErrorBaseDatos &recibido,
                          const QString &sentencia)
{
    ErrorBaseDatos error = recibido;
    // The database password is never shown or written down, whatever a driver echoes.
    Secretos::Conozco(Password);
    error.Description = Secretos::Oculto(error.Description);
    if (pierdoElServidor(titulo, error, sentencia)) {
        m_error = error;
        m_fallo = true;
        if (escriboEntero())
            pierdo(error);
        // Met outside any operation (a row fetched by a recordset's walk): the end comes now.
        if (m_operaciones == 0 && !m_finSinServidor)
            terminoSinServidor();
        return;
    }
    if (!m_fallo)
        m_error = error;
    m_fallo = true;
    if (escriboEntero())
        pierdo(error);
    if (!ClaseServidora && MostrarErrores)
        MuestroFueraDeTransaccion([texto = mensajeDe(error), titulo] {
            Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
        });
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
            // Made a QString here: the sum alone is a builder that refers to this call's values.
            MuestroFueraDeTransaccion(
                [texto = QString(QStringLiteral("Error Nº: ") + QString::number(fallo.Number) +
                                 QStringLiteral("\n\n") + fallo.Description +
                                 QStringLiteral("\n\n") + ruta)] {
                    Dialogos::MsgBox(texto, Dialogos::Icono::Critico,
                                     QStringLiteral("Grabando Archivo Log de Errores"));
                },
                false);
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
    Secretos::Conozco(Password);
    const QString carpeta =
        DirectorioEmpresa.trimmed().isEmpty() ? m_app.Path : DirectorioEmpresa.trimmed();
    const QString ruta = enCarpeta(carpeta, m_app.EXEName + QStringLiteral("Traza.log"));
    if (const auto fallo = Bitacora::Agrego(ruta, Bitacora::RegistroTraza(sentencia, resultado));
        fallo && !ClaseServidora && MostrarErrores)
        MuestroFueraDeTransaccion(
            [texto = QString(QStringLiteral("Error Nº: ") + QString::number(fallo->Number) +
                             QStringLiteral("\n\n") + fallo->Description + QStringLiteral("\n\n") +
                             ruta)] {
                Dialogos::MsgBox(texto, Dialogos::Icono::Critico,
                                 QStringLiteral("Grabando Archivo de Trazas"));
            },
            false);
}

// ---- opening and closing -------------------------------------------------------------------

bool clsConexion::OpenDB(const QString &titulo)
{
    Secretos::Conozco(Password);
    limpioError();
    CloseDB();
    ++m_sesion;
    const QString tituloInforme = tituloApertura(titulo, Nombre);
    if (!abroMotor(tituloInforme)) {
        m_db = QSqlDatabase();
        m_controlador = Controlador::Ninguno;
        QSqlDatabase::removeDatabase(m_nombreConexion);
        m_cadenaEfectiva.clear();
        return false;
    }
    m_sesionAbierta = true;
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
    m_controlador = driver == QLatin1String("QSQLITE") ? Controlador::Sqlite
                    : driver == QLatin1String("QPSQL") ? Controlador::Postgres
                                                       : Controlador::Otro;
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
        if (EnCarpetaDeRed()(archivo)) {
            informo(titulo, errorPropio(NumeroError::kFalloProveedor, sinWal(archivo)), {});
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
        return preparoSqlite(titulo);
    if (driver == QLatin1String("QPSQL"))
        preparoPostgres();
    return true;
}

bool clsConexion::preparoSqlite(const QString &titulo)
{
    QSqlQuery q(m_db);
    // Without its write-ahead log a database shared by several workstations could be read
    // half-written by one of them: such a database is not opened.
    const bool wal = q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && q.next() &&
                     q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    if (!wal) {
        ErrorBaseDatos e = errorPropio(NumeroError::kFalloProveedor, sinWal(DataSource));
        if (q.lastError().type() != QSqlError::NoError)
            e.Description += QStringLiteral(" (") + q.lastError().text() + QLatin1Char(')');
        q = QSqlQuery();
        informo(titulo, e, {});
        return false;
    }
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    q.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(Esperas().pasoMs));
    if (sqlite3 *h = ManejadorSqlite(m_db)) {
        FuncionesDeSqlite()->set_authorizer(h, &vigiloEsquema, &m_vigia);
        FuncionesDeSqlite()->trace_v2(h, SQLITE_TRACE_STMT, &vigiloComienzo, &m_vigia);
    }
    if (motor().startsWith(QLatin1String("ACCESS"))) {
        FuncionesJet::Registro(m_db);
        if (m_engine == 1)
            FuncionesJet::RegistroLikeDao(m_db);
    }
    return true;
}

void clsConexion::preparoPostgres()
{
    QSqlQuery q(m_db);
    // A statement that meets a locked row gives up after one step and is tried again.
    m_pasoSesion = Esperas().pasoMs;
    q.exec(QStringLiteral("SET lock_timeout = %1").arg(m_pasoSesion));
    // The server's cursors of the reads are held past their transaction, at whose end the server
    // makes every row of theirs: planned for their first rows, as a cursor is by default, a join
    // of tables the server knows little of yet can take many times the plain statement's time.
    q.exec(QStringLiteral("SET cursor_tuple_fraction = 1"));
    if (q.exec(QStringLiteral("SHOW standard_conforming_strings")) && q.next())
        m_servidorEscapaBarras =
            q.value(0).toString().compare(QLatin1String("on"), Qt::CaseInsensitive) != 0;
}

void clsConexion::CloseDB()
{
    // Rows still pending are fetched while the connection is there to give them.
    completoLecturas(nullptr, true);
    // The session's end lets its cursors go.
    m_cierres.clear();
    m_cursoresDeTransaccion.clear();
    m_lecturasDeTransaccion.clear();
    // The database ends an open transaction itself; the objects of this session touch nothing
    // of the next.
    ++m_sesion;
    m_transacciones.clear();
    m_niveles.clear();
    m_puntoPendiente = false;
    m_diferidas.clear();
    m_espera = Espera::Paso;
    m_perdida.reset();
    m_sentencias.reset();
    m_sinRespuesta.reset();
    m_lecturaEntera.reset();
    m_vigia = {};
    m_versionEsquema = -1;
    m_preparadas.clear();
    m_controles.clear();
    m_tablasPorOid.clear();
    m_contadorPreparadas = 0;
    m_claves.clear();
    m_retenidas.reset();
    m_descripciones.clear();
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        m_controlador = Controlador::Ninguno;
        QSqlDatabase::removeDatabase(m_nombreConexion);
    }
    m_cadenaEfectiva.clear();
    m_servidorEscapaBarras = true;
    // The next session starts with its server.
    m_sesionAbierta = false;
    m_sinServidor = false;
    m_finSinServidor = false;
    // The close ended the transaction: what it kept is told now.
    muestroInformes();
}

QSqlDatabase clsConexion::ConexionActiva() const
{
    // What its taker writes on it is never seen here.
    m_retenidas.reset();
    m_descripciones.clear();
    // Sending what is pending changes no state a caller sees, but what the server holds.
    if (!m_diferidas.empty() || !m_cierres.isEmpty())
        const_cast<clsConexion *>(this)->envioDiferidas();
    return m_db;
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
        // A deadlock inside a transaction is never tried again: the locks this transaction
        // already holds stay held, and the same statement would meet the same cycle until the
        // time limit. It fails, so that the caller rolls back and the other workstation goes on.
        return codigo == QLatin1String("55P03") ||
               (codigo == QLatin1String("40P01") && !EnTransaccion());
    static const QStringList jet = {QStringLiteral("3260"), QStringLiteral("3218"),
                                    QStringLiteral("3624"), QStringLiteral("3046"),
                                    QStringLiteral("3187")};
    return jet.contains(codigo);
}

bool clsConexion::FalloPorInterbloqueo() const
{
    // SQLite's transactions take the whole database at their begin: none waits for another.
    return m_fallo && esPostgres() &&
           (m_error.SQLState == QLatin1String("40P01") ||
            m_error.SQLState == QLatin1String("40001"));
}

QVariant clsConexion::valorParaMotor(const QVariant &valor) const
{
    if (vaComoEsta(valor))
        return valor;
    switch (valor.typeId()) {
    case QMetaType::QDate: {
        const QDate d = valor.toDate();
        return d.isValid() && d > QDate(1899, 12, 30) ? QVariant(textoFecha(d)) : QVariant();
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        const QTime hora = dt.time();
        return dt.isValid() && Dialecto::NumeroSerial(dt) > 0
                   ? QVariant(textoFecha(dt.date(), &hora))
                   : QVariant();
    }
    case QMetaType::Float:
        // Single-precision values are kept as the double they are, as SQLite keeps them.
        return static_cast<double>(valor.toFloat());
    case QMetaType::QString: {
        const QString &t = *static_cast<const QString *>(valor.constData());
        if (t.isNull())
            return QVariant(QMetaType(QMetaType::QString));
        return QString(t).replace(QChar(0), QLatin1Char(' '));
    }
    default:
        return valor;
    }
}

QString clsConexion::textoDe(const QString &sql, const QVariantList *valores) const
{
    if (valores == nullptr)
        return sql;
    QStringList partes;
    for (const QVariant &v : *valores) {
        const QVariant m = valorParaMotor(v);
        if (m.isNull())
            partes << QStringLiteral("NULL");
        else if (m.typeId() == QMetaType::QString)
            partes << QLatin1Char('\'') + m.toString() + QLatin1Char('\'');
        else
            partes << m.toString();
    }
    return sql + QStringLiteral(" <- (") + partes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void clsConexion::completoLecturas(const QSqlQuery *soloDe, bool todas, bool escritura)
{
    if (m_lecturas.empty() || m_completando)
        return;
    m_completando = true;
    // A failing read may end the program's work on this connection (the fatal end closes it):
    // the list is taken first.
    std::vector<std::weak_ptr<Recordset::Lectura>> pendientes = std::move(m_lecturas);
    m_lecturas.clear();
    if (!todas && soloDe == nullptr) {
        // A cursor's block is a whole result of its own: the reads walking one stay pending, as
        // do the ones walked between writes ahead of a write.
        std::erase_if(
            pendientes, [this, escritura](const std::weak_ptr<Recordset::Lectura> &debil) {
                const auto lectura = debil.lock();
                if (!lectura || !lectura->consulta)
                    return true;
                if (lectura->consulta->isForwardOnly() && !(escritura && lectura->entreEscrituras))
                    return false;
                m_lecturas.push_back(debil);
                return true;
            });
    }
    if (soloDe != nullptr) {
        // The others stay pending, the ones let go since forgotten.
        for (const auto &debil : pendientes)
            if (const auto lectura = debil.lock();
                lectura && lectura->consulta && lectura->consulta.get() != soloDe)
                m_lecturas.push_back(debil);
        std::erase_if(pendientes, [soloDe](const std::weak_ptr<Recordset::Lectura> &debil) {
            const auto lectura = debil.lock();
            return !lectura || lectura->consulta.get() != soloDe;
        });
    }
    for (const auto &debil : pendientes)
        if (const auto lectura = debil.lock())
            lectura->completo();
    m_completando = false;
}

bool clsConexion::conCursor(const QString &sql, const QVariantList *valores, qint16 cursorType,
                            bool entreEscrituras) const
{
    if (!esPostgres() || cursorType != 0)
        return false;
    const int niveles = nivelesReales();
    if (niveles > 0 ? !(entreEscrituras && niveles == 1 && escriboEntero()) : !m_diferidas.empty())
        return false;
    // Only a plain SELECT can be a cursor's query; one that locks rows cannot be held past its
    // transaction, and a text of several statements or that writes into a table is no read.
    static const QRegularExpression consulta(QStringLiteral("^\\s*\\(*\\s*SELECT\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression excluida(
        QStringLiteral("\\bFOR\\s+(UPDATE|SHARE|NO\\s+KEY|KEY)\\b|\\bINTO\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (sql.contains(QLatin1Char(';')) || !consulta.match(sql).hasMatch() ||
        excluida.match(sql).hasMatch())
        return false;
    return valores == nullptr || ParametrosPostgresDisponibles(m_db);
}

QString clsConexion::bloqueDe(const QString &cursor)
{
    return QStringLiteral("FETCH FORWARD %1 FROM ").arg(kFilasPorBloque) + cursor;
}

std::vector<ParametroPostgres> clsConexion::parametrosPostgres(const QVariantList &valores) const
{
    std::vector<ParametroPostgres> parametros;
    parametros.reserve(std::size_t(valores.size()));
    for (const QVariant &valor : valores) {
        const QVariant v = valorParaMotor(valor);
        ParametroPostgres p;
        if (v.isNull()) {
            parametros.push_back(std::move(p));
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
            p.valor = v.toBool() ? QByteArray("true") : QByteArray("false");
            break;
        case QMetaType::Double: {
            const double d = v.toDouble();
            p.valor = std::isnan(d)   ? QByteArray("NaN")
                      : std::isinf(d) ? QByteArray(d > 0 ? "Infinity" : "-Infinity")
                                      : QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
            break;
        }
        case QMetaType::QByteArray:
            p.valor = v.toByteArray();
            p.binario = true;
            break;
        case QMetaType::QTime:
            p.valor = v.toTime().toString(Qt::ISODateWithMs).toUtf8();
            break;
        default:
            p.valor = v.toString().toUtf8();
            break;
        }
        parametros.push_back(std::move(p));
    }
    return parametros;
}

std::shared_ptr<QSqlQuery> clsConexion::declaroCursor(const Pedido &pedido, QSqlError &error)
{
    // Outside the program's transactions, held past the end of the transaction it is declared in
    // (the statement's own): the server keeps its rows for the session until it is closed. Inside
    // one (see conCursor) it ends with it, declared after whatever waits to be sent.
    const bool deTransaccion = nivelesReales() > 0;
    if (deTransaccion) {
        m_cursoresDeTransaccion << pedido.cursor;
        if (!m_diferidas.empty() && !envioPostgres(nullptr, false, false, error))
            return nullptr;
    }
    const QString declaracion =
        QStringLiteral("DECLARE ") + pedido.cursor +
        (deTransaccion ? QStringLiteral(" NO SCROLL CURSOR FOR ")
                       : QStringLiteral(" NO SCROLL CURSOR WITH HOLD FOR "));
    const QString bloque = bloqueDe(pedido.cursor);
    if (pedido.valores == nullptr) {
        // Declared and its first block fetched in one round trip.
        const QString texto = declaracion + pedido.sql + QStringLiteral("; ") + bloque;
        const std::shared_ptr<QSqlQuery> consulta = envioPostgres(&texto, false, false, error);
        if (!consulta)
            return nullptr;
        if (consulta->nextResult())
            return consulta;
        // The block failed: the transaction of the declaration with it, which drops the cursor.
        error = consulta->lastError();
        return nullptr;
    }
    // The values travel bound, apart from the text, which the driver's own statements cannot
    // carry into a declaration; the block follows, with whatever waits to be sent.
    int marcadores = 0;
    const QByteArray texto =
        (declaracion + Dialecto::MarcadoresNumerados(pedido.sql, marcadores)).toUtf8();
    if (const std::optional<QSqlError> fallo =
            EjecutoConParametros(m_db, texto, parametrosPostgres(*pedido.valores))) {
        error = *fallo;
        return nullptr;
    }
    std::shared_ptr<QSqlQuery> consulta = envioPostgres(&bloque, false, false, error);
    if (!consulta && !m_sinServidor && State() != 0)
        m_cierres << pedido.cursor;
    return consulta;
}

std::shared_ptr<QSqlQuery> clsConexion::sigoCursor(QString &cursor, QSqlError &error,
                                                   bool &informada)
{
    const Operacion operacion(*this);
    Pedido pedido;
    pedido.sql = bloqueDe(cursor);
    pedido.clase = Clase::Lectura;
    pedido.interceptable = false;
    pedido.adelante = false;
    std::shared_ptr<QSqlQuery> consulta = corro(pedido, error);
    informada = m_informada;
    if (!consulta) {
        // A read whose rows cannot all be given is let go whole.
        cierroCursor(cursor);
        cursor.clear();
        return nullptr;
    }
    cierroSiAgotado(*consulta, cursor);
    return consulta;
}

void clsConexion::cierroSiAgotado(const QSqlQuery &bloque, QString &cursor)
{
    // A block short of its count is the last one.
    if (bloque.size() >= kFilasPorBloque)
        return;
    cierroCursor(cursor);
    cursor.clear();
}

void clsConexion::cierroCursor(const QString &cursor, quint64 sesion)
{
    // A session lost or closed has no cursor left.
    if (!cursor.isEmpty() && sesion == m_sesion && !m_sinServidor && State() != 0)
        m_cierres << cursor;
}

void clsConexion::terminoCursoresDeTransaccion(bool deshecha)
{
    if (m_cursoresDeTransaccion.isEmpty())
        return;
    // Rolled back, what waits to be sent was written inside it and is never sent, not even with
    // the blocks fetched here: a write the server would refuse would cut the reads short.
    if (deshecha)
        m_diferidas.clear();
    m_completando = true;
    for (const auto &debil : std::exchange(m_lecturasDeTransaccion, {}))
        if (const auto lectura = debil.lock(); lectura && !lectura->cursor.isEmpty())
            lectura->completo();
    m_completando = false;
    for (const QString &cursor : std::as_const(m_cursoresDeTransaccion))
        m_cierres.removeAll(cursor);
    m_cursoresDeTransaccion.clear();
}

void clsConexion::informoLectura(const Recordset::Lectura &lectura, const QSqlError &error)
{
    const Operacion operacion(*this);
    informo(lectura.titulo, errorDe(error),
            textoDe(lectura.sentencia, lectura.valores.isEmpty() ? nullptr : &lectura.valores));
}

QString clsConexion::preparadaPostgres(const QString &sql, QSqlError &error)
{
    if (const auto hallada = m_preparadas.constFind(sql); hallada != m_preparadas.constEnd())
        return hallada->nombre;
    if (m_preparadas.size() >= kMaximoPreparadas) {
        liberoPreparadas();
        if (perdida())
            return {};
    }
    int marcadores = 0;
    const QString cuerpo = Dialecto::MarcadoresNumerados(sql, marcadores);
    const QString nombre = QStringLiteral("tmox_p%1").arg(++m_contadorPreparadas);
    Pedido pedido;
    pedido.sql = QStringLiteral("PREPARE ") + nombre + QStringLiteral(" AS ") + cuerpo;
    // Inside a transaction the PREPARE is a statement that may fail like any other: it runs under
    // the statement savepoint, but it is the connection's own.
    pedido.interceptable = false;
    pedido.adelante = false;
    if (!corroPostgres(pedido, error))
        return {};
    m_preparadas[sql].nombre = nombre;
    return nombre;
}

void clsConexion::liberoPreparadas()
{
    // A write not sent yet runs one of them.
    envioDiferidas();
    QStringList nombres;
    for (const Preparada &p : std::as_const(m_preparadas))
        if (!p.nombre.isEmpty())
            nombres << QStringLiteral("DEALLOCATE ") + p.nombre;
    m_preparadas.clear();
    if (!nombres.isEmpty() && State() != 0)
        QSqlQuery(m_db).exec(nombres.join(QStringLiteral("; ")));
}

QString clsConexion::ejecucionPostgres(const QString &nombre, const QVariantList &valores) const
{
    // The driver itself sends bound values as the arguments of an EXECUTE, each formatted by it
    // for this server; doing the same here lets the statement travel with others in one round
    // trip. An estimate, so the text is not grown while written: "EXECUTE tmox_pN (" and ")" are
    // about 16 characters and a formatted value about 24 (most are short numbers and texts).
    QString texto;
    texto.reserve(16 + 24 * valores.size());
    texto += QStringLiteral("EXECUTE ") + nombre;
    const QSqlDriver *driver = m_db.driver();
    // One field carries every value in turn: a record's write binds a hundred of them, and a
    // field built and dropped for each cost more than formatting it.
    QSqlField campo;
    QVariant convertido;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        const QVariant &valor = valores.at(i);
        const QVariant &m = vaComoEsta(valor) ? valor : (convertido = valorParaMotor(valor));
        if (campo.metaType() != m.metaType())
            campo.setMetaType(m.metaType());
        if (m.isNull())
            campo.clear();
        else
            campo.setValue(m);
        texto += (i == 0 ? QLatin1String(" (") : QLatin1String(",")) + driver->formatValue(campo);
    }
    if (!valores.isEmpty())
        texto += QLatin1Char(')');
    return texto;
}

bool clsConexion::hayEscriturasDiferidas() const
{
    return std::any_of(m_diferidas.begin(), m_diferidas.end(),
                       [](const Diferida &d) { return d.escritura.has_value(); });
}

std::shared_ptr<QSqlQuery> clsConexion::corroPostgres(const Pedido &pedido, QSqlError &error)
{
    if (!pedido.cursor.isEmpty())
        return declaroCursor(pedido, error);
    QString nombre;
    if (pedido.valores != nullptr) {
        nombre = preparadaPostgres(pedido.sql, error);
        if (nombre.isEmpty())
            return nullptr;
    }
    const bool entero = sinResguardo(pedido);
    // A write apart whose caller goes on whatever becomes of it (see Aparte).
    const bool aparteSinEspera = esPostgres() && !pedido.control && m_entera && m_aparte > 0 &&
                                 m_alFallarAparte && nivelesReales() > 0 && pedido.sinEspera &&
                                 pedido.valores != nullptr;
    if (entero && m_espera != Espera::Limite) {
        // Its failure loses the whole transaction: it has no savepoint of its own to roll back to
        // between steps, and waits for its locks on the server the whole limit at once, as a
        // statement's steps would add up to.
        m_diferidas.push_back(
            {QStringLiteral("SET LOCAL lock_timeout = %1").arg(Esperas().limiteMs), {}});
        m_espera = Espera::Limite;
    }
    // The savepoint of a statement before it is let go first: the statement belongs to the
    // level, as a statement's savepoint released after it would leave it.
    if ((entero || aparteSinEspera) && m_puntoPendiente) {
        m_diferidas.push_back({QStringLiteral("RELEASE SAVEPOINT tmox_sentencia"), {}});
        m_puntoPendiente = false;
    }
    if ((entero && pedido.sinEspera && pedido.valores != nullptr) || aparteSinEspera) {
        if (aparteSinEspera)
            m_diferidas.push_back({QString(kPuntoAparte), {}});
        m_diferidas.push_back(
            {ejecucionPostgres(nombre, *pedido.valores),
             Diferida::Escritura{pedido.titulo, pedido.sql, *pedido.valores, MostrarErrores,
                                 aparteSinEspera ? m_alFallarAparte : std::function<void()>()},
             aparteSinEspera});
        if (aparteSinEspera)
            m_diferidas.push_back({QString(QStringLiteral("RELEASE ") + kPuntoAparte), {}});
        // Nothing to answer yet: a query that never ran stands for it.
        if (!m_sinRespuesta)
            m_sinRespuesta = std::make_shared<QSqlQuery>(m_db);
        return m_sinRespuesta;
    }
    // Inside a transaction a failed statement would spoil the whole transaction; a savepoint
    // keeps the failure to the statement, as the other engines do. It is defined in the same
    // round trip as the statement, and released by the next one. Inside a whole transaction
    // there is nothing to keep apart: the first failure loses it anyway.
    const bool resguardada = pedido.resguardo && nivelesReales() > 0 && !entero;
    const QString texto =
        pedido.valores == nullptr ? pedido.sql : ejecucionPostgres(nombre, *pedido.valores);
    return envioPostgres(&texto, resguardada, pedido.adelante, error);
}

std::shared_ptr<QSqlQuery> clsConexion::envioPostgres(const QString *ultimo, bool resguardada,
                                                      bool adelante, QSqlError &error)
{
    // A session lost under what was sent before (a write apart, sent again below) takes nothing
    // more.
    if (m_sinServidor) {
        m_diferidas.clear();
        error = QSqlError(QString(), m_errorSinServidor.Description, QSqlError::ConnectionError);
        return nullptr;
    }
    if (sesionCortada(error)) {
        m_diferidas.clear();
        return nullptr;
    }
    // The cursors let go are closed first: a close is never undone by a roll back.
    if (!m_cierres.isEmpty()) {
        std::vector<Diferida> cierres;
        cierres.reserve(std::size_t(m_cierres.size()));
        for (const QString &cursor : std::as_const(m_cierres))
            cierres.push_back({QStringLiteral("CLOSE ") + cursor, {}});
        m_cierres.clear();
        m_diferidas.insert(m_diferidas.begin(), std::make_move_iterator(cierres.begin()),
                           std::make_move_iterator(cierres.end()));
    }
    auto consulta = std::make_shared<QSqlQuery>(m_db);
    if (!resguardada && m_diferidas.empty()) {
        consulta->setForwardOnly(adelante);
        if (consulta->exec(*ultimo))
            return consulta;
        error = consulta->lastError();
        return nullptr;
    }
    // The statements not sent yet go first, then the savepoints of this one, then itself: one
    // text, whose answers are walked in order. They are taken now: whatever happens, none of
    // them is sent again.
    std::vector<Diferida> diferidas = std::exchange(m_diferidas, {});
    QStringList partes;
    partes.reserve(qsizetype(diferidas.size()) + 4);
    for (const Diferida &d : diferidas)
        partes << d.texto;
    const bool restituyoPaso = ultimo != nullptr && resguardada && m_espera != Espera::Paso;
    if (restituyoPaso)
        partes << QStringLiteral("SET LOCAL lock_timeout = %1").arg(m_pasoSesion);
    if (resguardada) {
        if (m_puntoPendiente)
            partes << QStringLiteral("RELEASE SAVEPOINT tmox_sentencia");
        partes << QStringLiteral("SAVEPOINT tmox_sentencia");
    }
    const qsizetype previas = partes.size();
    if (ultimo != nullptr)
        partes << *ultimo;
    consulta->setForwardOnly(!resguardada && adelante && partes.size() == 1);
    bool ok = consulta->exec(partes.join(QStringLiteral("; ")));
    qsizetype resultado = 0;
    for (; ok && resultado + 1 < partes.size(); ++resultado)
        ok = consulta->nextResult();
    if (ok) {
        if (restituyoPaso)
            m_espera = Espera::Paso;
        if (resguardada)
            m_puntoPendiente = true;
        return consulta;
    }
    error = consulta->lastError();
    const std::size_t indice = static_cast<std::size_t>(resultado);
    if (resultado < previas && indice < diferidas.size() && diferidas[indice].aparte) {
        // A write apart failed: reported as its own failure, without losing the transaction nor
        // leaving its error as the last operation's; undone alone, and what travelled after it
        // (from past its savepoint's release on) sent again with the statement.
        const bool fallaba = std::exchange(m_fallo, false);
        const ErrorBaseDatos anterior = m_error;
        {
            const Aparte aparte(*this);
            informoDiferida(diferidas[indice], errorDe(error));
        }
        m_fallo = fallaba;
        m_error = anterior;
        m_diferidas = {{QString(QStringLiteral("ROLLBACK TO ") + kPuntoAparte), {}},
                       {QString(QStringLiteral("RELEASE ") + kPuntoAparte), {}}};
        m_diferidas.insert(
            m_diferidas.end(),
            std::make_move_iterator(diferidas.begin() + static_cast<std::ptrdiff_t>(indice) + 2),
            std::make_move_iterator(diferidas.end()));
        return envioPostgres(ultimo, resguardada, adelante, error);
    }
    if (resultado < previas) {
        // Something sent ahead failed: nothing after it ran, and the transaction is spoilt on
        // the server. A caller's write is reported as its own failure.
        m_puntoPendiente = false;
        if (indice < diferidas.size() && diferidas[indice].escritura) {
            const ErrorBaseDatos fallo = errorDe(error);
            informoDiferida(diferidas[indice], fallo);
            pierdo(fallo);
            m_informada = true;
        }
        return nullptr;
    }
    // The statement itself failed, after its savepoint: only it is undone.
    // A session the server lost has no savepoint left to go back to.
    if (resguardada && State() != 0) {
        m_puntoPendiente = true;
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK TO SAVEPOINT tmox_sentencia"));
    }
    return nullptr;
}

void clsConexion::informoDiferida(const Diferida &diferida, const ErrorBaseDatos &error)
{
    const Diferida::Escritura &e = *diferida.escritura;
    const bool mostraba = std::exchange(MostrarErrores, e.muestra);
    informo(e.titulo, error, textoDe(e.sql, &e.valores));
    // The loss of the server is told by the fatal end that follows it, not as the write's own.
    if (e.alFallar && !m_sinServidor)
        e.alFallar();
    MostrarErrores = mostraba;
}

bool clsConexion::envioDiferidas()
{
    const Operacion operacion(*this);
    if ((m_diferidas.empty() && m_cierres.isEmpty()) || State() == 0)
        return true;
    QSqlError error;
    m_informada = false;
    if (envioPostgres(nullptr, false, false, error))
        return true;
    if (!m_informada)
        informo(QStringLiteral("Transaccion"), errorDe(error), {});
    return false;
}

std::shared_ptr<QSqlQuery> clsConexion::corroPreparada(const Pedido &pedido, QSqlError &error,
                                                       bool vigilada)
{
    Preparada &preparada = m_preparadas[pedido.sql];
    if (!preparada.consulta) {
        if (m_preparadas.size() > kMaximoPreparadas) {
            m_preparadas.clear();
            return corroPreparada(pedido, error, vigilada);
        }
        auto consulta = std::make_shared<QSqlQuery>(m_db);
        consulta->setForwardOnly(true);
        if (!consulta->prepare(pedido.sql)) {
            error = consulta->lastError();
            m_preparadas.remove(pedido.sql);
            return nullptr;
        }
        preparada.consulta = std::move(consulta);
    }
    // A forward-only read of the same statement still pending holds its rows in the query: they
    // are taken before the query runs again.
    if (preparada.consulta.use_count() > 1)
        completoLecturas(preparada.consulta.get());
    const std::shared_ptr<QSqlQuery> consulta = preparada.consulta;
    // Qt binds a value by its position's name, made as text and looked up for every value; a
    // statement run again with as many values as before takes the new ones in their places.
    QVariantList &enlazados = ValoresEnlazados::De(*consulta);
    if (enlazados.size() == pedido.valores->size()) {
        QVariant *enlazado = enlazados.data();
        for (const QVariant &valor : *pedido.valores) {
            if (vaComoEsta(valor))
                *enlazado = valor;
            else
                *enlazado = valorParaMotor(valor);
            ++enlazado;
        }
    } else {
        for (int i = 0; i < pedido.valores->size(); ++i)
            consulta->bindValue(i, valorParaMotor(pedido.valores->at(i)));
    }
    if (ejecuto(*consulta, vigilada))
        return consulta;
    error = consulta->lastError();
    consulta->finish();
    return nullptr;
}

// Qt's SQLite driver sizes a read's first row by the columns of the statement as compiled, then
// runs it. When the schema changed since (another workstation added a column, or this connection
// altered a table), SQLite finds it out on running and compiles the statement again, and a
// statement with more columns than before had the driver write past the row: a crash at random.
// So the schema is compared only when SQLite reports that it compiles a read again while
// running it: that compiling is refused here, and the read is run once more once the connection
// is up to date with the schema. A read kept prepared is compiled before it runs, so any
// compiling during its run is refused; a read given as text is compiled and run by one call of
// the driver, so only a compiling after SQLite began to run it (its trace of the statement's
// start) is refused. A read costs no statement of its own.
int clsConexion::vigiloEsquema(void *vigia, int, const char *, const char *, const char *,
                               const char *)
{
    auto *v = static_cast<Vigia *>(vigia);
    if (!v->leyendo || (v->deTexto && !v->corriendo))
        return SQLITE_OK;
    v->recompilada = true;
    return SQLITE_DENY;
}

int clsConexion::vigiloComienzo(unsigned, void *vigia, void *, void *)
{
    auto *v = static_cast<Vigia *>(vigia);
    if (v->leyendo)
        v->corriendo = true;
    return 0;
}

bool clsConexion::ejecuto(QSqlQuery &consulta, bool vigilada, const QString *texto)
{
    m_vigia.leyendo = vigilada;
    m_vigia.deTexto = texto != nullptr;
    m_vigia.corriendo = false;
    const bool ok = texto != nullptr ? consulta.exec(*texto) : consulta.exec();
    m_vigia.leyendo = false;
    return ok;
}

std::shared_ptr<QSqlQuery> clsConexion::corroLecturaSqlite(const Pedido &pedido, QSqlError &error)
{
    const auto corro = [&](bool vigilada) -> std::shared_ptr<QSqlQuery> {
        m_vigia.recompilada = false;
        if (pedido.valores != nullptr)
            return corroPreparada(pedido, error, vigilada);
        // A read whose rows are all taken as it opens gives its query back at once: one query
        // object serves them all, unless a read still holds it.
        std::shared_ptr<QSqlQuery> consulta;
        if (pedido.entera && m_lecturaEntera && m_lecturaEntera.use_count() == 1)
            consulta = m_lecturaEntera;
        else
            consulta = std::make_shared<QSqlQuery>(m_db);
        if (pedido.entera && !m_lecturaEntera)
            m_lecturaEntera = consulta;
        consulta->setForwardOnly(pedido.adelante);
        if (ejecuto(*consulta, vigilada, &pedido.sql))
            return consulta;
        error = consulta->lastError();
        consulta->finish();
        return nullptr;
    };
    // SQLite compiles a statement that reads a LIKE of a bound value again on every run, for
    // the value: the watch would refuse every run of it, so its schema is compared before.
    if (const auto kept = m_preparadas.constFind(pedido.sql);
        kept != m_preparadas.constEnd() && kept->recompilaPorValores) {
        alDiaConElEsquema();
        return corro(false);
    }
    auto consulta = corro(true);
    if (consulta || !m_vigia.recompilada)
        return consulta;
    // Refused: compiled again for a changed schema, or for its values. Up to date with the
    // schema, the read runs unwatched: compiled again now, it keeps the columns it has.
    const bool cambiado = alDiaConElEsquema();
    consulta = corro(false);
    if (consulta && !cambiado && pedido.valores != nullptr)
        if (const auto kept = m_preparadas.find(pedido.sql); kept != m_preparadas.end())
            kept->recompilaPorValores = true;
    return consulta;
}

bool clsConexion::alDiaConElEsquema()
{
    QSqlQuery q(m_db);
    const qint64 version =
        q.exec(QStringLiteral("PRAGMA schema_version")) && q.next() ? q.value(0).toLongLong() : -1;
    if (version == m_versionEsquema)
        return false;
    // The catalogue read brings the connection up to date, so that statements compile under the
    // columns as they are now; the statements kept prepared go with the old schema.
    q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    m_preparadas.clear();
    m_versionEsquema = version;
    return true;
}

std::shared_ptr<QSqlQuery> clsConexion::corroUnaVez(const Pedido &pedido, QSqlError &error)
{
    if (esPostgres()) {
        auto consulta = corroPostgres(pedido, error);
        // A table changed under a statement kept prepared (a column added by another
        // workstation): the statement is prepared again.
        if (!consulta && !m_informada && pedido.valores != nullptr && pedido.cursor.isEmpty() &&
            error.nativeErrorCode() == QLatin1String("0A000")) {
            const QString nombre = m_preparadas.take(pedido.sql).nombre;
            // Without its savepoint the transaction is spoilt already: the statement is prepared
            // anew by the next run, its old name left to the session.
            if (sinResguardo(pedido) || State() == 0)
                return nullptr;
            QSqlQuery(m_db).exec(QStringLiteral("DEALLOCATE ") + nombre);
            consulta = corroPostgres(pedido, error);
        }
        return consulta;
    }
    if (pedido.clase == Clase::Lectura)
        return corroLecturaSqlite(pedido, error);
    if (pedido.valores != nullptr)
        return corroPreparada(pedido, error);
    if (pedido.control && esSqlite()) {
        // The transaction's own statements are a handful of texts run for every transaction:
        // each is compiled once and kept.
        std::shared_ptr<QSqlQuery> &control = m_controles[pedido.sql];
        if (!control) {
            auto consulta = std::make_shared<QSqlQuery>(m_db);
            consulta->setForwardOnly(true);
            if (!consulta->prepare(pedido.sql)) {
                error = consulta->lastError();
                m_controles.remove(pedido.sql);
                return nullptr;
            }
            control = std::move(consulta);
        }
        const std::shared_ptr<QSqlQuery> consulta = control;
        const bool ok = consulta->exec();
        if (!ok)
            error = consulta->lastError();
        consulta->finish();
        return ok ? consulta : nullptr;
    }
    std::shared_ptr<QSqlQuery> consulta;
    if (pedido.clase == Clase::Escritura && pedido.interceptable) {
        // Statements that return no rows share one query object, kept while the connection is
        // open.
        if (!m_sentencias) {
            m_sentencias = std::make_shared<QSqlQuery>(m_db);
            m_sentencias->setForwardOnly(true);
        }
        consulta = m_sentencias;
    } else {
        consulta = std::make_shared<QSqlQuery>(m_db);
        consulta->setForwardOnly(pedido.adelante);
    }
    if (consulta->exec(pedido.sql))
        return consulta;
    error = consulta->lastError();
    return nullptr;
}

std::shared_ptr<QSqlQuery> clsConexion::corro(const Pedido &pedido, QSqlError &error)
{
    // PostgreSQL gives a session one result at a time: whatever runs next takes the rows still
    // pending first. SQLite runs each read on a statement of its own, so another read lets a
    // pending one be; a write or a transaction's own statement takes them first, since the
    // implicit transaction of a write commits only once the connection's last statement ends,
    // and a pending read would keep its snapshot open under the transaction begun. A read opened
    // inside the transaction to be walked between its writes (EntreEscrituras) has neither to
    // fear: only the transaction's own statements take it.
    if (!esSqlite() || pedido.clase != Clase::Lectura)
        completoLecturas(nullptr, false, pedido.clase == Clase::Escritura && !pedido.control);
    if (m_retenidas && pedido.clase == Clase::Escritura && !pedido.control)
        olvidoRetenidasPor(pedido.sql);
    if (!m_descripciones.isEmpty() && !pedido.control && !deFilas(pedido.sql))
        m_descripciones.clear();
    if (nadaSeEnvia(error))
        return nullptr;
    if (pedido.interceptable && m_interceptor) {
        if (const std::optional<QSqlError> impuesto = m_interceptor(pedido.sql)) {
            error = *impuesto;
            return nullptr;
        }
    }
    // The first attempt's start is the start of the wait: one look at the clock per attempt.
    QElapsedTimer desde;
    for (;;) {
        QElapsedTimer intento;
        intento.start();
        if (!desde.isValid())
            desde = intento;
        if (auto consulta = corroUnaVez(pedido, error))
            return consulta;
        if (m_informada || !esConflictoDeBloqueo(error) || sinResguardo(pedido) ||
            desde.elapsed() >= Esperas().limiteMs)
            return nullptr;
        // The engine usually waits one step itself; whatever is left of the step is waited here,
        // so that a conflict reported at once is not tried again in a busy loop. A read keeps the
        // window responsive meanwhile; a statement that changes data lets no other work in.
        while (intento.elapsed() < Esperas().pasoMs) {
            if (pedido.clase == Clase::Lectura)
                Sistema::DejoProcesarEventos();
            QThread::msleep(
                static_cast<unsigned long>(qMin<qint64>(50, Esperas().pasoMs - intento.elapsed())));
        }
        if (pedido.clase == Clase::Lectura)
            Sistema::DejoProcesarEventos();
    }
}

bool clsConexion::nadaSeEnvia(QSqlError &error)
{
    m_informada = false;
    if (m_sinServidor) {
        // The server's session is gone, and the loss told: nothing more is sent.
        m_error = m_errorSinServidor;
        m_fallo = true;
        m_informada = true;
        return true;
    }
    if (m_perdida) {
        // A whole transaction lost at its first failure, reported then: nothing more is sent.
        m_error = *m_perdida;
        m_fallo = true;
        m_informada = true;
        return true;
    }
    return sesionCortada(error);
}

bool clsConexion::cerrada(const QString &titulo, const QString &sql, const QVariantList *valores)
{
    if (State() != 0)
        return false;
    informo(titulo,
            errorPropio(NumeroError::kFalloProveedor,
                        QStringLiteral("La conexión con la base de datos está cerrada.")),
            textoDe(sql, valores));
    return true;
}

namespace {
QString tituloLectura(qint32 engine, const QString &titulo)
{
    if (!titulo.isEmpty())
        return titulo;
    return engine == 1 ? QStringLiteral("Abrir Recordset DAO")
                       : QStringLiteral("Abrir Recordset ADO");
}
} // namespace

bool clsConexion::OpenRecordset(const QString &sentencia, Recordset &rst, qint16 cursorType,
                                qint16 /*cursorLocation*/, const QString &titulo)
{
    return abroRecordset(sentencia, nullptr, rst, cursorType, tituloLectura(m_engine, titulo),
                         true);
}

bool clsConexion::OpenRecordset(const QString &sentencia, const QVariantList &valores,
                                Recordset &rst, qint16 cursorType, qint16 /*cursorLocation*/,
                                const QString &titulo)
{
    return abroRecordset(sentencia, &valores, rst, cursorType, tituloLectura(m_engine, titulo),
                         true);
}

bool clsConexion::OpenRecordsetAsincronico(const QString &sentencia, Recordset &rst,
                                           qint16 cursorType, qint16 /*cursorLocation*/,
                                           const QString &titulo)
{
    Sistema::DejoProcesarEventos();
    return abroRecordset(sentencia, nullptr, rst, cursorType, tituloLectura(m_engine, titulo),
                         false);
}

bool clsConexion::OpenRecordsetAsincronico(const QString &sentencia, const QVariantList &valores,
                                           Recordset &rst, qint16 cursorType,
                                           qint16 /*cursorLocation*/, const QString &titulo)
{
    Sistema::DejoProcesarEventos();
    return abroRecordset(sentencia, &valores, rst, cursorType, tituloLectura(m_engine, titulo),
                         false);
}

bool clsConexion::abroRecordset(const QString &sentencia, const QVariantList *valores,
                                Recordset &rst, qint16 cursorType, const QString &titulo,
                                bool trazar)
{
    const Operacion operacion(*this);
    // On SQLite the read itself lets the pending reads be (see corro).
    if (!esSqlite())
        completoLecturas();
    limpioError();
    const bool unSoloRecorrido = rst.m_unSoloRecorrido;
    const bool entreEscrituras = rst.m_entreEscrituras;
    rst.Close();
    const QString sql = SentenciaParaMotor(sentencia);
    if (cerrada(titulo, sql, valores))
        return false;
    if (respondoRetenida(sql, valores, cursorType, rst)) {
        if (trazar && TrazaSelect)
            GrabarTraza(textoDe(sql, valores), QStringLiteral("Registro(s) Leido(s): 1"));
        return true;
    }
    // Only dynamic cursors (and DAO dynasets) can save rows back, as the data-access layer
    // opens every other cursor read-only.
    const bool actualizable = cursorType == 2 || (m_engine == 1 && cursorType == 1);
    const bool sinValores = valores == nullptr || valores->isEmpty();
    // The recordset opened on the columns read, its rows saved back to `tabla` when updatable.
    const auto abierto = [this, &rst](Columnas columnas, bool conTabla, const QString &tabla) {
        rst.fijoEstructura(std::move(columnas.campos));
        if (!columnas.tablas.empty()) {
            rst.m_tablasPorNombrar = std::move(columnas.tablas);
            rst.m_origen = this;
            rst.m_vidaOrigen = m_vida;
        }
        rst.m_abierto = true;
        rst.m_actualizable = conTabla;
        if (conTabla) {
            rst.m_tabla = tabla;
            rst.m_conexion = this;
            rst.m_vidaConexion = m_vida;
        }
    };
    if (actualizable && sinValores && !m_interceptor) {
        if (const auto descrita = m_descripciones.constFind(sql);
            descrita != m_descripciones.cend()) {
            // What the read would have sent besides: on PostgreSQL the statements not sent yet,
            // whose failure is the read's.
            QSqlError error;
            if (nadaSeEnvia(error) ||
                (esPostgres() && (!m_diferidas.empty() || !m_cierres.isEmpty()) &&
                 !envioPostgres(nullptr, false, false, error))) {
                if (trazar && TrazaSelect)
                    GrabarTraza(textoDe(sql, valores), QStringLiteral("** Error **"));
                if (!m_informada)
                    informo(titulo, errorDe(error), textoDe(sql, valores));
                return false;
            }
            abierto(descrita->columnas, true, descrita->tabla);
            rst.m_nombres = descrita->nombres;
            rst.m_conNombres = true;
            rst.m_soloFilaActual = unSoloRecorrido;
            rst.m_posicion = 0;
            if (trazar && TrazaSelect)
                GrabarTraza(textoDe(sql, valores), QStringLiteral("Registro(s) Leido(s): 0"));
            return false;
        }
    }
    Pedido pedido;
    pedido.sql = sql;
    pedido.valores = valores;
    pedido.clase = Clase::Lectura;
    // The PostgreSQL driver streams a forward-only query row by row; rows read whole when
    // opened come cheaper in one piece, as a cursor's blocks do.
    if (unSoloRecorrido && conCursor(sql, valores, cursorType, entreEscrituras))
        pedido.cursor = QStringLiteral("tmox_c%1").arg(++m_contadorCursores);
    pedido.adelante = (cursorType == 0 && pedido.cursor.isEmpty()) || !esPostgres();
    pedido.entera = cursorType != 0;
    QSqlError error;
    const std::shared_ptr<QSqlQuery> consulta = corro(pedido, error);
    if (!consulta) {
        if (trazar && TrazaSelect)
            GrabarTraza(textoDe(sql, valores), QStringLiteral("** Error **"));
        if (!m_informada)
            informo(titulo, errorDe(error), textoDe(sql, valores));
        return false;
    }
    Columnas columnas = columnasDe(pedido, *consulta);
    // Inside a transaction the table's shape stands until it ends: the read holds the table
    // against another workstation's change of it.
    std::optional<Columnas> describo;
    if (actualizable && sinValores && EnTransaccion() && lecturaVacia(sql))
        describo = columnas;
    abierto(std::move(columnas), actualizable, actualizable ? tablaUnica(sql) : QString());
    auto lectura = std::make_shared<Recordset::Lectura>();
    lectura->consulta = consulta;
    if (!pedido.cursor.isEmpty()) {
        lectura->cursor = pedido.cursor;
        lectura->sesion = m_sesion;
        cierroSiAgotado(*consulta, lectura->cursor);
        if (nivelesReales() > 0)
            m_lecturasDeTransaccion.push_back(lectura);
    }
    lectura->columnas = rst.m_estructura.count();
    lectura->titulo = titulo;
    lectura->sentencia = sql;
    if (valores != nullptr)
        lectura->valores = *valores;
    lectura->conexion = this;
    lectura->vidaConexion = m_vida;
    // The transaction's own statements take it all the same, so that it never outlives it.
    lectura->entreEscrituras = entreEscrituras && esSqlite() && nivelesReales() > 0;
    rst.m_lectura = lectura;
    // A static cursor reads every row here and now, so none is left for the connection to fetch
    // ahead of its next statement; only forward-only reads stay pending.
    if (cursorType != 0) {
        rst.leoTodo();
    } else {
        // On SQLite reads leave the list alone (see corro): the ones read to their end or let
        // go are forgotten here, so that it holds only what is pending.
        std::erase_if(m_lecturas, [](const std::weak_ptr<Recordset::Lectura> &debil) {
            const auto pendiente = debil.lock();
            return !pendiente || !pendiente->consulta;
        });
        m_lecturas.push_back(lectura);
    }
    rst.m_soloFilaActual = unSoloRecorrido;
    rst.m_posicion = 0;
    rst.leoHasta(0);
    // Rows that failed while the recordset was being filled make the open fail (reported).
    if (rst.Fallo())
        return false;
    const bool conFilas = !rst.Eof();
    if (describo && !conFilas)
        m_descripciones.insert(sql, {std::move(*describo), rst.m_tabla, rst.nombres()});
    if (trazar && TrazaSelect)
        GrabarTraza(textoDe(sql, valores), QStringLiteral("Registro(s) Leido(s): ") +
                                               QString::number(RecordsetRecordCount(rst)));
    return conFilas;
}

void clsConexion::RetengoBloqueadas(const QString &lectura, Recordset &rst)
{
    m_retenidas.reset();
    const QString sql = SentenciaParaMotor(lectura);
    const QString tabla = tablaUnica(sql).section(QLatin1Char('.'), -1);
    if (!EnTransaccion() || tabla.isEmpty() || !rst.Abierto())
        return;
    rst.leoTodo();
    if (rst.Fallo())
        return;
    Retenidas retenidas{sql, tabla, rst.m_estructura, rst.m_tablasPorNombrar, {}, {}};
    for (int i = 0; i < rst.m_estructura.count(); ++i)
        retenidas.nombres.insert(rst.m_estructura.fieldName(i).toUpper());
    for (const QList<QVariant> &fila : rst.m_filas)
        if (!fila.isEmpty() && !fila.front().isNull())
            retenidas.filas.insert(fila.front().toString(), fila);
    m_retenidas = std::move(retenidas);
}

bool clsConexion::respondoRetenida(const QString &sql, const QVariantList *valores,
                                   qint16 cursorType, Recordset &rst)
{
    // A lost transaction fails every read, and a test's interceptor sees every read it watches.
    if (!m_retenidas || valores == nullptr || valores->size() != 1 || m_perdida || m_interceptor ||
        cursorType == 2 || (m_engine == 1 && cursorType == 1) || sql != m_retenidas->lectura)
        return false;
    const QVariant &clave = valores->front();
    if (clave.isNull() || clave.typeId() != QMetaType::QString)
        return false;
    const auto fila = m_retenidas->filas.constFind(clave.toString());
    if (fila == m_retenidas->filas.cend())
        return false;
    rst.fijoEstructura(m_retenidas->columnas);
    if (!m_retenidas->tablas.empty()) {
        rst.m_tablasPorNombrar = m_retenidas->tablas;
        rst.m_origen = this;
        rst.m_vidaOrigen = m_vida;
    }
    rst.m_filas = {*fila};
    rst.m_posicion = 0;
    rst.m_abierto = true;
    return true;
}

void clsConexion::olvidoRetenidasPor(const QString &escritura)
{
    static const QRegularExpression destino(
        QStringLiteral("^\\s*(?:INSERT\\s+INTO|UPDATE|DELETE(?:\\s+\\*)?\\s+FROM)\\s+"
                       "(?:[A-Za-z_][A-Za-z0-9_]*\\.)?([A-Za-z_][A-Za-z0-9_]*)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = destino.match(escritura);
    if (m.hasMatch() && m.captured(1).compare(m_retenidas->tabla, Qt::CaseInsensitive) != 0)
        return;
    // A posting's line writes its article's last sale, which is no column it reads: the next
    // line's article is still answered from the rows kept.
    if (m.hasMatch() &&
        m.captured(0).trimmed().startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive)) {
        const std::optional<QStringList> asignadas =
            columnasAsignadas(QStringView(escritura).mid(m.capturedEnd(1)));
        if (asignadas &&
            std::none_of(asignadas->cbegin(), asignadas->cend(),
                         [this](const QString &c) { return m_retenidas->nombres.contains(c); }))
            return;
    }
    m_retenidas.reset();
}

clsConexion::Columnas clsConexion::columnasDe(const Pedido &pedido, const QSqlQuery &consulta)
{
    if (!esPostgres())
        return {consulta.record(), {}};
    const bool adelante = consulta.isForwardOnly();
    const auto describo = [&]() -> Columnas {
        // A forward-only query's rows are still coming: the driver names no tables for them.
        // A whole read's are named when asked (the driver would name them now, with
        // statements of its own).
        const std::optional<std::vector<ColumnaPostgres>> leidas =
            adelante ? std::nullopt : ColumnasPostgres(consulta);
        if (!leidas)
            return {consulta.record(), {}};
        Columnas c;
        c.tablas.reserve(leidas->size());
        for (const ColumnaPostgres &columna : *leidas) {
            c.campos.append(QSqlField(columna.nombre));
            c.tablas.push_back(columna.tabla);
        }
        return c;
    };
    // A cursor's read is prepared by nothing kept: its columns are the ones the server gives now.
    const auto preparada = pedido.valores == nullptr || !pedido.cursor.isEmpty()
                               ? m_preparadas.end()
                               : m_preparadas.find(pedido.sql);
    if (preparada == m_preparadas.end())
        return describo();
    if (!preparada->columnas || preparada->columnasAdelante != adelante) {
        preparada->columnas = describo();
        preparada->columnasAdelante = adelante;
    }
    return *preparada->columnas;
}

void clsConexion::nombroTablas(QSqlRecord &campos, const std::vector<quint32> &tablas)
{
    QStringList desconocidas;
    for (const quint32 tabla : tablas)
        if (tabla != 0 && !m_tablasPorOid.contains(tabla)) {
            const QString numero = QString::number(tabla);
            if (!desconocidas.contains(numero))
                desconocidas << numero;
        }
    if (!desconocidas.isEmpty()) {
        // Sent as every statement is, so that a session the server has cut is told as such,
        // and without touching the error the caller's last operation left; a table left
        // unnamed matches no name asked with its table.
        Pedido pedido;
        pedido.sql = QStringLiteral("SELECT oid, relname FROM pg_class WHERE oid IN (") +
                     desconocidas.join(QLatin1Char(',')) + QLatin1Char(')');
        pedido.clase = Clase::Lectura;
        pedido.interceptable = false;
        const Operacion operacion(*this);
        QSqlError error;
        if (const std::shared_ptr<QSqlQuery> leidas = corro(pedido, error)) {
            while (leidas->next())
                m_tablasPorOid.insert(leidas->value(0).toUInt(), leidas->value(1).toString());
        } else if (!m_informada) {
            informo(QStringLiteral("Nombres de Tablas"), errorDe(error), pedido.sql);
        }
    }
    for (int i = 0; i < campos.count() && std::size_t(i) < tablas.size(); ++i)
        if (const QString nombre = m_tablasPorOid.value(tablas[std::size_t(i)]);
            !nombre.isEmpty()) {
            QSqlField campo = campos.field(i);
            campo.setTableName(nombre);
            campos.replace(i, campo);
        }
}

bool clsConexion::Execute(const QString &sentencia, const QString &titulo,
                          qint32 *registrosAfectados)
{
    return ejecuto(sentencia, nullptr, titulo, registrosAfectados);
}

bool clsConexion::Execute(const QString &sentencia, const QVariantList &valores,
                          const QString &titulo, qint32 *registrosAfectados)
{
    return ejecuto(sentencia, &valores, titulo, registrosAfectados);
}

bool clsConexion::ejecuto(const QString &sentencia, const QVariantList *valores,
                          const QString &titulo, qint32 *registrosAfectados)
{
    const Operacion operacion(*this);
    completoLecturas(nullptr, false, true);
    limpioError();
    const QString tituloInforme = titulo.isEmpty() ? QStringLiteral("Execute") : titulo;
    const QString sql = SentenciaParaMotor(sentencia);
    const auto es = [&](QLatin1String clase) {
        return QStringView(sql).trimmed().startsWith(clase, Qt::CaseInsensitive);
    };
    const bool trazar = (TrazaInsert && es(QLatin1String("INSERT"))) ||
                        (TrazaUpdate && es(QLatin1String("UPDATE"))) ||
                        (TrazaDelete && es(QLatin1String("DELETE")));
    if (cerrada(tituloInforme, sql, valores))
        return false;
    Pedido pedido;
    pedido.sql = sql;
    pedido.valores = valores;
    pedido.sinEspera = registrosAfectados == nullptr && !trazar;
    pedido.titulo = tituloInforme;
    QSqlError error;
    const std::shared_ptr<QSqlQuery> consulta = corro(pedido, error);
    if (!consulta) {
        if (trazar)
            GrabarTraza(textoDe(sql, valores), QStringLiteral("** Error **"));
        if (!m_informada)
            informo(tituloInforme, errorDe(error), textoDe(sql, valores));
        return false;
    }
    if (registrosAfectados != nullptr || trazar) {
        const int afectados = consulta->numRowsAffected();
        if (registrosAfectados != nullptr)
            *registrosAfectados = afectados;
        if (trazar)
            GrabarTraza(textoDe(sql, valores),
                        QString::number(afectados) + QStringLiteral(" Registro(s) Afectado(s)"));
    }
    consulta->finish();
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
    completoLecturas();
    limpioError();
    const QString porDefecto = m_engine == 1 ? QStringLiteral("Actualizar Recordset DAO")
                                             : QStringLiteral("Actualizar Recordset ADO");
    return guardoFila(rst, titulo.isEmpty() ? porDefecto : titulo);
}

void clsConexion::InformoFilaCambiada(const QString &titulo, const QString &sentencia, bool muestro)
{
    const bool mostraba = MostrarErrores;
    MostrarErrores = MostrarErrores && muestro;
    informo(titulo,
            errorPropio(NumeroError::kFilaCambiada,
                        QStringLiteral("No se encuentra la fila para actualizarla: algunos "
                                       "valores han cambiado desde que se leyó.")),
            sentencia);
    MostrarErrores = mostraba;
}

QStringList clsConexion::ClaveDe(const QString &tabla)
{
    if (const Esquema::Tabla *descrita = Esquema::Busco(tabla))
        return descrita->clave;
    const QString nombre = tabla.toUpper();
    if (const auto hallada = m_claves.constFind(nombre); hallada != m_claves.constEnd())
        return *hallada;
    completoLecturas();
    const QSqlIndex indice = m_db.primaryIndex(esPostgres() ? tabla.toLower() : tabla);
    QStringList columnas;
    for (int i = 0; i < indice.count(); ++i)
        columnas << indice.fieldName(i);
    m_claves.insert(nombre, columnas);
    return columnas;
}

bool clsConexion::guardoFila(Recordset &rst, const QString &titulo)
{
    const Operacion operacion(*this);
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
    // The names as the recordset keeps them: a field's name asked of the structure is a copy of
    // the whole field.
    const QStringList &nombres = rst.nombres();
    QStringList columnas;
    QVariantList argumentos;
    for (qsizetype i = 0; i < nombres.size(); ++i)
        if (rst.m_cambiados[i]) {
            columnas << nombres[i];
            argumentos << rst.m_valores[i];
        }
    if (columnas.isEmpty()) {
        rst.CancelUpdate();
        return true;
    }

    QString sql;
    const bool nueva = rst.m_edicion == Recordset::Edicion::Agregando;
    if (nueva) {
        sql = QStringLiteral("INSERT INTO ") + rst.m_tabla + QStringLiteral(" (") +
              columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
              QStringList(columnas.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
              QLatin1Char(')');
    } else {
        // The row is found by its key and by the values read of the columns changed: when
        // another workstation changed them meanwhile no row matches, and nothing is lost.
        const QStringList clave = ClaveDe(rst.m_tabla);
        const QList<QVariant> &leida = rst.m_filas[static_cast<std::size_t>(rst.m_posicion)];
        QStringList condiciones;
        for (qsizetype i = 0; i < nombres.size(); ++i) {
            const bool esClave = clave.isEmpty() || clave.contains(nombres[i], Qt::CaseInsensitive);
            if (!esClave && !rst.m_cambiados[i])
                continue;
            if (leida[i].isNull()) {
                condiciones << nombres[i] + QStringLiteral(" IS NULL");
            } else {
                condiciones << nombres[i] + QStringLiteral("=?");
                argumentos << leida[i];
            }
        }
        QStringList asignaciones;
        for (const QString &c : std::as_const(columnas))
            asignaciones << c + QStringLiteral("=?");
        sql = QStringLiteral("UPDATE ") + rst.m_tabla + QStringLiteral(" SET ") +
              asignaciones.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") +
              condiciones.join(QStringLiteral(" AND "));
    }
    Pedido pedido;
    pedido.sql = sql;
    pedido.valores = &argumentos;
    QSqlError error;
    const std::shared_ptr<QSqlQuery> consulta = corro(pedido, error);
    if (!consulta) {
        if (!m_informada)
            informo(titulo, errorDe(error), textoDe(sql, &argumentos));
        return false;
    }
    const int afectados = consulta->numRowsAffected();
    consulta->finish();
    if (!nueva && afectados == 0) {
        InformoFilaCambiada(titulo, textoDe(sql, &argumentos));
        return false;
    }
    rst.asientoFila();
    return true;
}

// ---- transactions --------------------------------------------------------------------------

bool clsConexion::ejecutoControl(const QString &sentencias, const QString &titulo)
{
    const QStringList partes = sentencias.split(QStringLiteral("; "));
    if (partes.size() > 1 && !esPostgres()) {
        for (const QString &parte : partes)
            if (!ejecutoControl(parte, titulo))
                return false;
        return true;
    }
    // PostgreSQL takes the parts in one round trip and answers each: every one must have run.
    Pedido pedido;
    pedido.sql = sentencias;
    pedido.control = true;
    pedido.interceptable = false;
    pedido.resguardo = false;
    pedido.adelante = false;
    QSqlError error;
    const std::shared_ptr<QSqlQuery> consulta = corro(pedido, error);
    bool ok = consulta != nullptr;
    for (int i = 1; ok && i < partes.size(); ++i)
        if (!consulta->nextResult()) {
            ok = false;
            error = consulta->lastError();
        }
    if (ok)
        return true;
    if (!m_informada)
        informo(titulo, errorDe(error), sentencias);
    return false;
}

int clsConexion::nivelesReales() const
{
    return static_cast<int>(
        std::count_if(m_niveles.begin(), m_niveles.end(), [](const Nivel &n) { return n.real; }));
}

bool clsConexion::EnTransaccion() const
{
    return nivelesReales() > 0;
}

void clsConexion::DeshagoTransacciones()
{
    const auto primero =
        std::find_if(m_niveles.begin(), m_niveles.end(), [](const Nivel &n) { return n.real; });
    if (primero != m_niveles.end())
        terminoNivel(primero->id, false);
}

void clsConexion::MuestroFueraDeTransaccion(std::function<void()> informe, bool descartable)
{
    if (EnTransaccion())
        m_informes.push_back({std::move(informe), descartable});
    else
        informe();
}

void clsConexion::muestroInformes()
{
    // Taken whole first: a box may let the user start another transaction, whose own reports
    // are kept for its end.
    for (const Informe &informe : std::exchange(m_informes, {}))
        informe.muestro();
}

void clsConexion::olvidoInformesDe(quint64 nivel)
{
    const auto hallado = std::find_if(m_niveles.begin(), m_niveles.end(),
                                      [nivel](const Nivel &n) { return n.id == nivel; });
    if (hallado == m_niveles.end() || hallado->informes >= m_informes.size())
        return;
    const auto desde = m_informes.begin() + static_cast<std::ptrdiff_t>(hallado->informes);
    m_informes.erase(std::remove_if(desde, m_informes.end(),
                                    [](const Informe &informe) { return informe.descartable; }),
                     m_informes.end());
}

bool clsConexion::nivelAbierto(quint64 nivel) const
{
    return std::any_of(m_niveles.begin(), m_niveles.end(),
                       [nivel](const Nivel &n) { return n.id == nivel; });
}

quint64 clsConexion::comienzoNivel(bool real)
{
    const Operacion operacion(*this);
    completoLecturas();
    if (!real) {
        m_niveles.push_back({++m_ultimoNivel, false, m_informes.size(), m_entera});
        return m_ultimoNivel;
    }
    const QString titulo = QStringLiteral("Transaccion [Comenzar]");
    if (cerrada(titulo, {}))
        return 0;
    const int profundidad = nivelesReales() + 1;
    bool ok = false;
    if (profundidad > 1) {
        const QString punto = QStringLiteral("SAVEPOINT tmox_nivel_%1").arg(profundidad);
        // A statement's savepoint still defined would otherwise end inside the new level.
        QStringList sentencias;
        if (m_puntoPendiente)
            sentencias << QStringLiteral("RELEASE SAVEPOINT tmox_sentencia");
        sentencias << punto;
        if (esPostgres()) {
            // Defined by the round trip of the first statement inside it.
            for (const QString &sentencia : std::as_const(sentencias))
                m_diferidas.push_back({sentencia, {}});
            ok = true;
        } else {
            ok = ejecutoControl(sentencias.join(QStringLiteral("; ")), titulo);
        }
    } else if (esSqlite()) {
        // SQLite takes the write lock at the start, so that a transaction never meets another
        // workstation's writer half-way through; waiting for it is waiting out a lock conflict.
        ok = ejecutoControl(QStringLiteral("BEGIN IMMEDIATE"), titulo);
    } else if (esPostgres()) {
        // The server takes its locks and snapshots by statement, not at the begin: the begin
        // travels ahead of the first statement, in its round trip, as the inner levels'
        // savepoints do. A transaction that sends nothing costs no round trip at all.
        m_diferidas.clear();
        m_diferidas.push_back({QString(kComienzoDiferido), {}});
        m_perdida.reset();
        ok = true;
    } else {
        ok = m_db.transaction();
        if (!ok)
            informo(titulo, errorDe(m_db.lastError()), {});
    }
    if (!ok)
        return 0;
    m_puntoPendiente = false;
    m_niveles.push_back({++m_ultimoNivel, true, m_informes.size(), m_entera});
    return m_ultimoNivel;
}

bool clsConexion::terminoNivel(quint64 nivel, bool confirmar)
{
    const Operacion operacion(*this);
    const bool terminado = cierroNivel(nivel, confirmar);
    // Whether it ended well or not, the database holds nothing once no real level is left.
    if (!EnTransaccion())
        muestroInformes();
    return terminado;
}

bool clsConexion::cierroNivel(quint64 nivel, bool confirmar)
{
    completoLecturas();
    const auto busco = [this, nivel] {
        return std::find_if(m_niveles.begin(), m_niveles.end(),
                            [nivel](const Nivel &n) { return n.id == nivel; });
    };
    auto hallado = busco();
    if (hallado == m_niveles.end())
        return false;
    const bool real = hallado->real;
    const int profundidad = static_cast<int>(
        std::count_if(m_niveles.begin(), hallado + 1, [](const Nivel &n) { return n.real; }));
    // While the transaction still stands, as the block's failure would lose it. A fetch that
    // fails there ends the transactions by the failure's own way, this level among them.
    if (real && profundidad <= 1) {
        terminoCursoresDeTransaccion(!confirmar);
        hallado = busco();
        if (hallado == m_niveles.end())
            return false;
    }
    // A whole transaction lost at its first failure ends with the level it was lost in.
    const bool terminaPerdida =
        m_perdida && std::any_of(hallado, m_niveles.end(),
                                 [this](const Nivel &n) { return n.id == m_nivelPerdido; });
    // The levels opened inside it and still open end with it, as the database ends them.
    m_niveles.erase(hallado, m_niveles.end());
    // Locked rows kept stand while their locks and what the transaction wrote stand.
    if (!confirmar || profundidad <= 1 || terminaPerdida) {
        m_retenidas.reset();
        // The tables' shapes are held no longer.
        m_descripciones.clear();
    }
    m_puntoPendiente = false;
    if (!real)
        return true;
    const QString titulo = confirmar ? QStringLiteral("Transaccion [Finalizar]")
                                     : QStringLiteral("Transaccion [Deshacer]");
    if (cerrada(titulo, {}))
        return false;
    if (profundidad > 1) {
        // Inside the level a whole transaction was lost in nothing more is sent.
        if (m_perdida && !terminaPerdida) {
            if (!confirmar)
                return true;
            m_error = *m_perdida;
            m_fallo = true;
            return false;
        }
        // The level that lost it is rolled back whatever was asked: on the server that also ends
        // the transaction's failed state.
        const std::optional<ErrorBaseDatos> perdida =
            terminaPerdida ? std::exchange(m_perdida, std::nullopt) : std::nullopt;
        const bool deshago = !confirmar || perdida;
        const QString punto = QStringLiteral("tmox_nivel_%1").arg(profundidad);
        const QString libero = QStringLiteral("RELEASE SAVEPOINT ") + punto;
        const QString defino = QStringLiteral("SAVEPOINT ") + punto;
        const auto abierto = std::find_if(m_diferidas.begin(), m_diferidas.end(),
                                          [&](const Diferida &d) { return d.texto == defino; });
        bool terminado = true;
        if (abierto != m_diferidas.end()) {
            // Not sent yet (PostgreSQL): rolled back, what was written inside it is never sent;
            // committed with no write inside it, the server never sees it.
            const bool conEscrituras =
                std::any_of(abierto, m_diferidas.end(),
                            [](const Diferida &d) { return d.escritura.has_value(); });
            if (!deshago && conEscrituras) {
                m_diferidas.push_back({libero, {}});
            } else {
                m_diferidas.erase(abierto, m_diferidas.end());
                m_espera = Espera::Incierta;
            }
        } else if (!deshago) {
            if (esPostgres())
                m_diferidas.push_back({libero, {}});
            else
                terminado = ejecutoControl(libero, titulo);
        } else {
            // Whatever is not sent yet was written inside it: it is never sent. The lock wait it
            // began with is back, whatever it was.
            m_diferidas.clear();
            m_espera = Espera::Incierta;
            terminado = ejecutoControl(QStringLiteral("ROLLBACK TO SAVEPOINT ") + punto +
                                           QStringLiteral("; ") + libero,
                                       titulo);
        }
        if (!perdida || !confirmar)
            return terminado;
        m_error = *perdida;
        m_fallo = true;
        return false;
    }
    // The server ends the transaction's own lock wait with it.
    m_espera = Espera::Paso;
    // Still ahead of a first statement: the server never saw the transaction.
    const bool nadaEnviado = !m_diferidas.empty() && m_diferidas.front().texto == kComienzoDiferido;
    if (const std::optional<ErrorBaseDatos> perdida = std::exchange(m_perdida, std::nullopt)) {
        // Lost at its first failure, reported then: rolled back whatever was asked.
        m_diferidas.clear();
        if (esSqlite())
            ejecutoControl(QStringLiteral("ROLLBACK"), titulo);
        else if (!nadaEnviado && State() != 0)
            m_db.rollback();
        if (!confirmar)
            return true;
        m_error = *perdida;
        m_fallo = true;
        return false;
    }
    if (confirmar && hayEscriturasDiferidas()) {
        // The writes not waited for travel with the commit.
        const QString fin = QStringLiteral("COMMIT");
        QSqlError error;
        m_informada = false;
        if (envioPostgres(&fin, false, false, error))
            return true;
        m_perdida.reset();
        if (!m_informada)
            informo(titulo, errorDe(error), fin);
        if (State() != 0)
            m_db.rollback();
        return false;
    }
    m_diferidas.clear();
    if (nadaEnviado)
        return true;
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
    if (confirmar && State() != 0)
        m_db.rollback();
    return false;
}

void clsConexion::AbroNivelSinTransaccion()
{
    m_transacciones.push_back(std::unique_ptr<Transaccion>(new Transaccion(*this, false)));
}

bool clsConexion::Transaction(qint32 accion, bool forzada)
{
    completoLecturas();
    limpioError();
    if (accion == 0) {
        auto t = std::unique_ptr<Transaccion>(new Transaccion(*this, Transacciones || forzada));
        if (!t->Iniciada())
            return false;
        m_transacciones.push_back(std::move(t));
        return true;
    }
    if (accion != 1 && accion != 2)
        return true;
    // Levels that ended with an outer one are gone already.
    while (!m_transacciones.empty() && !m_transacciones.back()->Iniciada())
        m_transacciones.pop_back();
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
    completoLecturas();
    limpioError();
    if (cerrada(QStringLiteral("Existe Tabla"), {}))
        return {};
    QStringList nombres;
    if (esPostgres()) {
        // Only the tables this connection sees through its search path.
        Pedido pedido;
        pedido.sql =
            QStringLiteral("SELECT table_name, table_type FROM information_schema.tables "
                           "WHERE table_schema = ANY (current_schemas(false)) ORDER BY table_name");
        pedido.clase = Clase::Lectura;
        pedido.interceptable = false;
        QSqlError error;
        const std::shared_ptr<QSqlQuery> q = corro(pedido, error);
        if (!q) {
            informo(QStringLiteral("Existe Tabla"), errorDe(error), pedido.sql);
            return {};
        }
        while (q->next()) {
            const QString tipo = q->value(1).toString();
            if (tipo == QLatin1String("BASE TABLE") || (views && tipo == QLatin1String("VIEW")))
                nombres << q->value(0).toString();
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
    const Operacion operacion(*this);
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
