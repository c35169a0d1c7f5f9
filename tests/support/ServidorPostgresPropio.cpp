/*
 * Builds a throwaway PostgreSQL server from the installed programs, then stops and restarts it on
 * the same data and port. The constructor goes through its steps in order (find the programs, own
 * the folder, initdb, start, createdb) and returns at the first that fails, so m_listo is true
 * only after all of them. Each server program goes through corro, which leaves the reason for a
 * failure in m_motivo. The second class touches no server: it swaps environment variables and puts
 * them back.
 */
#include "ServidorPostgresPropio.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The count must agree with the size of m_variables and with the bound of the loop that fills it:
// a name added here alone would be neither saved nor put back.
constexpr const char *kVariables[] = {"TMOX_TEST_PG", "PGOPTIONS", "TMOX_TEST_PG_EMPRESA"};

// A port of 127.0.0.1 that nobody listens on now, as the system hands one out.
int puertoLibre()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    // Zeroed, so the port asked for is 0, which makes the system choose a free one; getsockname
    // then reads which it was.
    sockaddr_in direccion{};
    direccion.sin_family = AF_INET;
    direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof(direccion);
    int puerto = 0;
    if (::bind(s, reinterpret_cast<sockaddr *>(&direccion), sizeof(direccion)) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr *>(&direccion), &largo) == 0)
        puerto = ntohs(direccion.sin_port);
    ::close(s);
    // The socket is closed by now, as the server has to bind the port itself. A failure gives 0,
    // which the constructor counts as a spent try.
    return puerto;
}

// The newest server installed, as the system's packages lay it out.
QString binariosDelServidor()
{
    QStringList versiones =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Numeric mode puts 9 before 16. As plain text 9 would come last, and the walk from the end
    // would take it first.
    QCollator orden;
    orden.setNumericMode(true);
    std::sort(versiones.begin(), versiones.end(), orden);
    for (auto v = versiones.crbegin(); v != versiones.crend(); ++v) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/") + *v + QStringLiteral("/bin");
        // A version's folder without pg_ctl is passed over for the next lower version.
        if (QFile::exists(bin + QStringLiteral("/pg_ctl")))
            return bin;
    }
    return {};
}

bool comoRoot()
{
    return ::geteuid() == 0;
}

} // namespace

ServidorPostgresPropio::ServidorPostgresPropio()
{
    m_binarios = binariosDelServidor();
    if (m_binarios.isEmpty()) {
        m_motivo = QStringLiteral("No está instalado el servidor PostgreSQL (/usr/lib/postgresql)");
        return;
    }
    if (!m_carpeta.isValid()) {
        m_motivo = QStringLiteral("No se pudo crear la carpeta del servidor");
        return;
    }
    m_datos = m_carpeta.filePath(QStringLiteral("datos"));
    if (comoRoot()) {
        // The server refuses to run as root: its programs run as postgres, who owns its folder.
        QFile::setPermissions(m_carpeta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther);
        QProcess dueno;
        dueno.start(QStringLiteral("chown"),
                    {QStringLiteral("postgres:postgres"), m_carpeta.path()});
        // A chown that could not even be started makes waitForFinished false too.
        if (!dueno.waitForFinished(30000) || dueno.exitCode() != 0) {
            m_motivo = QStringLiteral("No se pudo dar la carpeta del servidor a postgres: ") +
                       QString::fromLocal8Bit(dueno.readAllStandardError());
            return;
        }
    }
    // With trust the connection string needs no password, and the fixed encoding and locale keep
    // the text order from depending on the machine's settings. initdb makes the data folder
    // itself.
    if (!corro(QStringLiteral("initdb"),
               {QStringLiteral("-D"), m_datos, QStringLiteral("-U"), QStringLiteral("tmox"),
                QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                QStringLiteral("--locale=C.UTF-8")}))
        return;
    // A port taken by someone else between the look and the start is looked for again.
    for (int intento = 0; intento < 5 && !m_arrancado; ++intento) {
        m_puerto = puertoLibre();
        if (m_puerto != 0)
            Arranco();
    }
    if (!m_arrancado)
        return;
    if (!corro(QStringLiteral("createdb"),
               {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                QString::number(m_puerto), QStringLiteral("-U"), QStringLiteral("tmox"),
                QStringLiteral("tmox_pruebas")}))
        return;
    // A failed try at a port leaves its reason behind even when a later try works.
    m_motivo.clear();
    m_listo = true;
}

ServidorPostgresPropio::~ServidorPostgresPropio()
{
    // This body runs before the members are destroyed, so the server is told to stop while its
    // programs' path and its data folder are still there.
    if (m_arrancado)
        Caigo();
}

QString ServidorPostgresPropio::conexion() const
{
    return QStringLiteral("host=127.0.0.1 port=%1 user=tmox dbname=tmox_pruebas").arg(m_puerto);
}

bool ServidorPostgresPropio::corro(const QString &programa, const QStringList &argumentos,
                                   int esperaMs)
{
    QProcess p;
    // Errors and ordinary output arrive together, so that readAll below quotes both.
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The postgres user may have no access to the folder the test runs in.
    p.setWorkingDirectory(m_carpeta.path());
    const QString ruta = m_binarios + QLatin1Char('/') + programa;
    // The "--" ends runuser's own options, so that "-D" and the like reach the server's program.
    if (comoRoot())
        p.start(QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                            ruta} +
                    argumentos);
    else
        p.start(ruta, argumentos);
    // Each wait counts `esperaMs` afresh, so a call may last longer than that in all.
    if (!p.waitForStarted(esperaMs) || !p.waitForFinished(esperaMs) ||
        p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(esperaMs);
        }
        m_motivo = programa + QStringLiteral(" falló: ") + QString::fromLocal8Bit(p.readAll());
        // pg_ctl says little of why a start failed; the server's log does, and its last 2000 bytes
        // are added. Before the first start there is no log, and the program's own words stand
        // alone.
        QFile registro(m_carpeta.filePath(QStringLiteral("postgres.log")));
        if (registro.open(QIODevice::ReadOnly))
            m_motivo +=
                QStringLiteral("\n") + QString::fromLocal8Bit(registro.readAll().right(2000));
        return false;
    }
    return true;
}

bool ServidorPostgresPropio::Caigo()
{
    if (!corro(QStringLiteral("pg_ctl"),
               {QStringLiteral("-D"), m_datos, QStringLiteral("-m"), QStringLiteral("immediate"),
                QStringLiteral("-w"), QStringLiteral("stop")}))
        return false;
    // After a stop that failed the flag stays true, and the destructor tries again.
    m_arrancado = false;
    return true;
}

bool ServidorPostgresPropio::Arranco()
{
    // Its data is thrown away at the end: the disk is not waited for. A stop in immediate mode
    // loses nothing the operating system was given, which is what the tests cut.
    const QString opciones =
        QStringLiteral("-c listen_addresses=127.0.0.1 -c port=%1 -c unix_socket_directories=%2 "
                       "-c fsync=off -c full_page_writes=off -c max_connections=200")
            .arg(m_puerto)
            .arg(m_datos);
    // The port goes on the command line at each start, so a restart keeps the one that conexion()
    // already gave out. With "-w" pg_ctl waits until the server is ready, recovery included.
    m_arrancado = corro(QStringLiteral("pg_ctl"),
                        {QStringLiteral("-D"), m_datos, QStringLiteral("-l"),
                         m_carpeta.filePath(QStringLiteral("postgres.log")), QStringLiteral("-w"),
                         QStringLiteral("-o"), opciones, QStringLiteral("start")});
    return m_arrancado;
}

EnElServidorPropio::EnElServidorPropio(const ServidorPostgresPropio *servidor)
{
    // Whether each was set is kept apart from its value, since qgetenv gives the same empty array
    // for an unset variable and an empty one.
    for (int i = 0; i < 3; ++i)
        m_variables[i] = {kVariables[i], qEnvironmentVariableIsSet(kVariables[i]),
                          qgetenv(kVariables[i])};
    qputenv("TMOX_TEST_PG", servidor != nullptr ? servidor->conexion().toUtf8() : QByteArray());
    // libpq applies PGOPTIONS to every connection, so options meant for another server would reach
    // this one.
    qunsetenv("PGOPTIONS");
    qunsetenv("TMOX_TEST_PG_EMPRESA");
}

EnElServidorPropio::~EnElServidorPropio()
{
    for (const Variable &v : m_variables) {
        if (v.tenia)
            qputenv(v.nombre, v.valor);
        else
            qunsetenv(v.nombre);
    }
}
