// One workstation acting on requisition D01-00000001 of a test company as fast as it can, for
// the test that starts two of them at once: as the user given, approves, disapproves, rejects and
// unrejects it at random, reading it back after each action, until its standard input closes. It
// prints each action that went through as it goes, and fails when it ever finds the requisition
// approved and rejected at once, or approved at the second level and not at the first.
// puesto_requerimientos sqlite|postgres archivo usuario

#include "AprobacionRequerimientos.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace {

using AprobacionRequerimientos::Accion;

QString estadoDelRequerimiento(clsConexion &cn)
{
    Recordset f = LecturaDe(cn, QStringLiteral("SELECT USRAPROB1,USRAPROB2,USRRECHAZO FROM "
                                               "REQCABEZA WHERE DEPARTAMENTO='D01' AND "
                                               "NUMERO='00000001'"));
    if (!f.Abierto() || f.Eof())
        return QStringLiteral("sin fila");
    const bool n1 = !f.Texto(QStringLiteral("USRAPROB1")).trimmed().isEmpty();
    const bool n2 = !f.Texto(QStringLiteral("USRAPROB2")).trimmed().isEmpty();
    const bool rechazado = !f.Texto(QStringLiteral("USRRECHAZO")).trimmed().isEmpty();
    if ((n2 && !n1) || (n1 && rechazado))
        return QStringLiteral("niveles %1%2 rechazado %3")
            .arg(int(n1))
            .arg(int(n2))
            .arg(int(rechazado));
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: puesto_requerimientos sqlite|postgres archivo usuario\n";
        return 2;
    }
    const MotorDePrueba motor =
        args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
    ConstantesInicio::CreoConexiones();
    clsConexion &cn = *ConexionGestion;
    ConfiguroConexionDePrueba(cn, motor, args[2]);
    cn.MostrarErrores = false;
    cn.ClaseServidora = true;
    if (!cn.OpenDB())
        return 3;
    RutinasBaseDatos::Base().BASE = cn.TipoDeBase;
    PerfilUsuario = args[3];
    DialogosDePrueba dialogos;
    QTextStream salida(stdout);
    const std::pair<Accion, const char *> acciones[] = {
        {Accion::Aprobar1, "A1"},    {Accion::Desaprobar1, "D1"}, {Accion::Aprobar2, "A2"},
        {Accion::Desaprobar2, "D2"}, {Accion::Rechazar, "R"},     {Accion::Desrechazar, "DR"}};
    // Only an input readable or hung up stops the loop: an interrupted poll asks again.
    const auto seguir = [] {
        pollfd entrada{STDIN_FILENO, POLLIN, 0};
        int listas = 0;
        do
            listas = ::poll(&entrada, 1, 0);
        while (listas < 0 && errno == EINTR);
        return listas <= 0;
    };
    int codigoSalida = 0;
    while (codigoSalida == 0 && seguir()) {
        const auto &[accion, nombre] = acciones[QRandomGenerator::global()->bounded(6)];
        dialogos.respondo(Dialogos::Respuesta::Si);
        const auto r = AprobacionRequerimientos::Ejecuto(
            accion, QStringLiteral("D01"), QStringLiteral("00000001"), QString(100, u'N'));
        dialogos.sinRespuestas();
        if (r == AprobacionRequerimientos::Resultado::Fallo) {
            QTextStream(stderr) << "falló " << nombre << ": " << cn.ErrDescription() << '\n';
            codigoSalida = 4;
        } else if (const QString mal = estadoDelRequerimiento(cn); !mal.isEmpty()) {
            QTextStream(stderr) << "tras " << nombre << ": " << mal << '\n';
            codigoSalida = 5;
        } else if (r == AprobacionRequerimientos::Resultado::Hecho) {
            salida << nombre << Qt::endl;
        }
    }
    ConstantesInicio::CierroConexiones();
    return codigoSalida;
}
