#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A desktop session of the test's own: a session bus and the secret service (gnome-keyring,
// its login keyring unlocked) on it, with a home folder of the test's, so that the secret
// store of the program is a real one and nothing of the user who runs the tests is touched.
// The program's store speaks to the first bus it met for the rest of the run, as a program
// does: one session serves the whole test program (Compartida), and ends with the application.
// The environment names the bus and the home folder for the case that asks for the session:
// like any variable a case sets, they are gone when the case ends, and the next case that asks
// gets them again.
class SesionDeEscritorio
{
public:
    static SesionDeEscritorio &Compartida()
    {
        static SesionDeEscritorio *sesion = [] {
            auto *s = new SesionDeEscritorio;
            qAddPostRoutine([] { delete sesion_(); });
            return s;
        }();
        sesion_() = sesion;
        sesion->entorno();
        return *sesion;
    }

    SesionDeEscritorio()
    {
        m_anterior = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        m_casaAnterior = qgetenv("HOME");
        entorno();
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")});
        static_cast<void>(QTest::qWaitFor([&] { return m_bus.canReadLine(); }, 10000));
        m_direccion = m_bus.readLine().trimmed();
        if (m_direccion.isEmpty())
            return;
        entorno();
        m_llavero.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                         QStringLiteral("--components=secrets")});
        m_llavero.write("llavero-de-prueba");
        m_llavero.closeWriteChannel();
        // Ready once the secret service holds its name on the bus.
        m_lista = m_llavero.waitForStarted(10000) &&
                  QTest::qWaitFor(
                      [] {
                          QProcess p;
                          p.start(QStringLiteral("dbus-send"),
                                  {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                   QStringLiteral("--dest=org.freedesktop.DBus"),
                                   QStringLiteral("/org/freedesktop/DBus"),
                                   QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                                   QStringLiteral("string:org.freedesktop.secrets")});
                          p.waitForFinished(5000);
                          return p.readAllStandardOutput().contains("true");
                      },
                      10000);
    }
    ~SesionDeEscritorio()
    {
        m_llavero.kill();
        m_llavero.waitForFinished();
        m_bus.kill();
        m_bus.waitForFinished();
        if (m_anterior.isEmpty())
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_anterior);
        qputenv("HOME", m_casaAnterior);
        qunsetenv("XDG_DATA_HOME");
    }
    bool lista() const { return m_lista; }

private:
    // The session's home folder and, once it has one, its bus.
    void entorno()
    {
        qputenv("HOME", m_casa.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_casa.path() + QStringLiteral("/datos")).toLocal8Bit());
        if (!m_direccion.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_direccion);
    }
    static SesionDeEscritorio *&sesion_()
    {
        static SesionDeEscritorio *s = nullptr;
        return s;
    }
    QTemporaryDir m_casa;
    QByteArray m_anterior, m_casaAnterior, m_direccion;
    QProcess m_bus, m_llavero;
    bool m_lista = false;
};
