// One workstation writing the users file the moment a signal file appears, as the login does:
// a disabling after failed attempts or a change of password. The users-file tests start two of
// these at once; "retengo" holds the file's lock instead, until the signal file appears.
//
//   cambiador_de_usuarios inhabilito carpeta señal registro nombre
//   cambiador_de_usuarios cambio carpeta señal registro nombre clave
//   cambiador_de_usuarios retengo carpeta señal
//
// Each prints "listo" (or "tomado") when it is ready. Exit status 0 when the write was done
// with no message shown.

#include "ArchivoCompartido.h"
#include "ArchivoUsuarios.h"
#include "DialogosDePrueba.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>

namespace {

bool esperoSenal(const QString &senal)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!QFile::exists(senal)) {
        if (reloj.elapsed() > 30000)
            return false;
        QThread::usleep(200);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    DialogosDePrueba dialogos;
    const QString accion = args.value(1);
    const QString carpeta = args.value(2);
    bool hecho = false;
    if (accion == QLatin1String("retengo") && args.size() == 4) {
        const ArchivoCompartido::Cerrojo cerrojo(ArchivoUsuarios::Ruta(carpeta),
                                                 QStringLiteral("Prueba"));
        QTextStream(stdout) << (cerrojo.Tomado() ? "tomado" : "libre") << Qt::endl;
        hecho = esperoSenal(args[3]) && cerrojo.Tomado();
    } else if ((accion == QLatin1String("inhabilito") && args.size() == 6) ||
               (accion == QLatin1String("cambio") && args.size() == 7)) {
        const int registro = args[4].toInt();
        const QString nombre = args[5];
        // The verifier is made before the signal, as the login makes it before it writes.
        const QString nueva =
            accion == QLatin1String("cambio") ? ArchivoUsuarios::VerificadorDe(args[6]) : QString();
        QTextStream(stdout) << "listo" << Qt::endl;
        if (!esperoSenal(args[3]))
            return 3;
        hecho = ArchivoUsuarios::ActualizoUsuario(
            carpeta, registro, nombre,
            [&](ArchivoUsuarios::Usuario &u) {
                if (nueva.isEmpty()) {
                    u.Inhabilitado = true;
                    u.Motivo = 2;
                    return;
                }
                for (int i = ArchivoUsuarios::kHistorial - 1; i > 0; --i)
                    u.Historial[i] = u.Historial[i - 1];
                u.Historial[0] = u.Clave;
                u.Clave = nueva;
            },
            QStringLiteral("Prueba"));
    } else {
        QTextStream(stderr) << "uso: cambiador_de_usuarios inhabilito|cambio|retengo ...\n";
        return 2;
    }
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        QTextStream(stderr) << m.texto << '\n';
    return hecho && dialogos.mostrados().isEmpty() ? 0 : 1;
}
