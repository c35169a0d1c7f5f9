// One copy of the consolidator per user: the built program started again brings the first
// copy's window forward, maximised, and ends with code 0; a copy killed leaves its socket
// behind, and the next start takes its place; a first copy that is stuck keeps a later start
// no longer than its wait for an answer, and one that ends hangs up the calls it was still on.

#include "CerrojoDeArchivo.h"
#include "InicioConsolidador.h"
#include "InstanciaUnica.h"
#include "MenuConsolidador.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Consolidador::InstanciaUnica;

constexpr int kEspera = 20000;

class InstanciaDelConsolidador : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(estacion.isValid());
        qputenv("XDG_RUNTIME_DIR", estacion.path().toLocal8Bit());
        qputenv("TMOX_REGISTRO", estacion.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
    }
    void TearDown() override
    {
        for (QProcess *p : procesos) {
            p->kill();
            p->waitForFinished(kEspera);
            delete p;
        }
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("TMOX_REGISTRO");
    }

    // The built program started in this test's runtime folder, with no display of its own.
    QProcess *arranco()
    {
        auto *p = new QProcess;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(entorno);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral(TMO7TMO7_PROGRAMA), {});
        procesos.append(p);
        EXPECT_TRUE(p->waitForStarted(kEspera));
        return p;
    }
    static bool termino(QProcess *p)
    {
        return QTest::qWaitFor([p] { return p->state() == QProcess::NotRunning; }, kEspera);
    }
    static QString socket()
    {
        return InstanciaUnica::ArchivoSocket(QString::fromLatin1(Consolidador::kNombreInstancia));
    }
    // The first copy is ready for a second once it listens.
    static bool escucha()
    {
        return QTest::qWaitFor([] { return QFileInfo::exists(socket()); }, kEspera);
    }

    QTemporaryDir estacion;
    QList<QProcess *> procesos;
};

TEST_F(InstanciaDelConsolidador, ElProgramaArrancadoDeNuevoTraeLaPrimeraCopiaMaximizadaYTermina)
{
    std::unique_ptr<InstanciaUnica> primera =
        InstanciaUnica::Reservo(QString::fromLatin1(Consolidador::kNombreInstancia));
    ASSERT_TRUE(primera);
    Consolidador::MDIMenuPrincipal ventana;
    ventana.Reservo(std::move(primera));
    ventana.showMinimized();
    ASSERT_FALSE(ventana.isMaximized());

    QProcess *segunda = arranco();
    ASSERT_TRUE(termino(segunda)) << segunda->readAll().toStdString();
    EXPECT_EQ(segunda->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda->exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&ventana] { return ventana.isMaximized(); }, kEspera));
    EXPECT_FALSE(ventana.isMinimized());
}

TEST_F(InstanciaDelConsolidador, DosArranquesDejanUnaCopiaYUnaMatadaDejaLugarALaSiguiente)
{
    QProcess *primera = arranco();
    ASSERT_TRUE(escucha());
    QProcess *segunda = arranco();
    ASSERT_TRUE(termino(segunda));
    EXPECT_EQ(segunda->exitCode(), 0);
    EXPECT_EQ(primera->state(), QProcess::Running);

    // Killed, the first copy can neither remove its socket nor let its lock go by itself.
    primera->kill();
    ASSERT_TRUE(termino(primera));
    ASSERT_TRUE(QFileInfo::exists(socket()));
    QProcess *tercera = arranco();
    // The new first copy listens on a socket of its own: a later start finds it and ends,
    // while it keeps running.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            return InstanciaUnica::AvisoALaPrimera(
                QString::fromLatin1(Consolidador::kNombreInstancia), 200);
        },
        kEspera));
    QProcess *cuarta = arranco();
    ASSERT_TRUE(termino(cuarta));
    EXPECT_EQ(cuarta->exitCode(), 0);
    EXPECT_EQ(tercera->state(), QProcess::Running);
}

TEST_F(InstanciaDelConsolidador, SinPrimeraCopiaElAvisoNoEsRespondido)
{
    EXPECT_FALSE(
        InstanciaUnica::AvisoALaPrimera(QString::fromLatin1(Consolidador::kNombreInstancia), 300));
    // Nor by a copy that holds the name but listens for nothing else.
    std::unique_ptr<InstanciaUnica> primera =
        InstanciaUnica::Reservo(QString::fromLatin1(Consolidador::kNombreInstancia));
    ASSERT_TRUE(primera);
    // Only the user reaches the socket.
    const QFileDevice::Permissions ajenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(socket()).permissions() & ajenos, QFileDevice::Permissions());
    QSignalSpy pedidas(primera.get(), &InstanciaUnica::Pedida);
    QLocalSocket extrania;
    extrania.connectToServer(socket());
    ASSERT_TRUE(extrania.waitForConnected(kEspera));
    extrania.write("OTRA COSA\n");
    ASSERT_TRUE(extrania.waitForBytesWritten(kEspera));
    EXPECT_TRUE(QTest::qWaitFor(
        [&extrania] { return extrania.state() == QLocalSocket::UnconnectedState; }, kEspera));
    EXPECT_EQ(pedidas.count(), 0);
}

TEST_F(InstanciaDelConsolidador, LaPrimeraCopiaAlTerminarCuelgaLasLlamadasQueNoTerminaron)
{
    std::unique_ptr<InstanciaUnica> primera =
        InstanciaUnica::Reservo(QString::fromLatin1(Consolidador::kNombreInstancia));
    ASSERT_TRUE(primera);
    QLocalSocket aMedias;
    aMedias.connectToServer(socket());
    ASSERT_TRUE(aMedias.waitForConnected(kEspera));
    aMedias.write("ADEL");
    ASSERT_TRUE(aMedias.waitForBytesWritten(kEspera));
    // Taken, the call is watched beside the listener.
    ASSERT_TRUE(QTest::qWaitFor(
        [&primera] { return primera->findChildren<QSocketNotifier *>().size() == 2; }, kEspera));

    primera.reset();
    EXPECT_TRUE(QTest::qWaitFor(
        [&aMedias] { return aMedias.state() == QLocalSocket::UnconnectedState; }, kEspera));
}

TEST_F(InstanciaDelConsolidador, UnaPrimeraCopiaQueNoAtiendeNoRetieneALaSegundaMasQueSuPlazo)
{
    // A first copy that holds the name but is stuck: its socket listens and never accepts, and
    // its queue of calls is full.
    std::unique_ptr<CerrojoDeArchivo> cerrojo = CerrojoDeArchivo::Tomo(
        InstanciaUnica::ArchivoCerrojo(QString::fromLatin1(Consolidador::kNombreInstancia)));
    ASSERT_TRUE(cerrojo);
    sockaddr_un d{};
    d.sun_family = AF_UNIX;
    const QByteArray ruta = QFile::encodeName(socket());
    ASSERT_LT(std::size_t(ruta.size()), sizeof(d.sun_path));
    std::memcpy(d.sun_path, ruta.constData(), std::size_t(ruta.size()));
    QList<int> abiertos;
    const auto cierro = qScopeGuard([&abiertos] {
        for (int fd : abiertos)
            ::close(fd);
    });
    const int atascada = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(atascada, 0);
    abiertos.append(atascada);
    ASSERT_EQ(::bind(atascada, reinterpret_cast<const sockaddr *>(&d), sizeof(d)), 0);
    ASSERT_EQ(::listen(atascada, 0), 0);
    bool llena = false;
    while (!llena && abiertos.size() < 1000) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ASSERT_GE(fd, 0);
        abiertos.append(fd);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&d), sizeof(d)) != 0) {
            ASSERT_EQ(errno, EAGAIN) << std::strerror(errno);
            llena = true;
        }
    }
    ASSERT_TRUE(llena);

    // The second start gives up on it within its wait for an answer, and ends all the same.
    QProcess *segunda = arranco();
    ASSERT_TRUE(termino(segunda)) << segunda->readAll().toStdString();
    EXPECT_EQ(segunda->exitCode(), 0);
}

} // namespace
