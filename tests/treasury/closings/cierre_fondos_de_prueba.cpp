// One workstation running a funds closing on a test company, for the tests that kill it inside
// the run: "cierre_fondos_de_prueba sqlite|postgres archivo etapa", the closing named by the
// environment's TMOX_CIERRE_FONDOS: "depura", or "importa:" and the transfer file. At stage n it
// stops at the n-th check for a stop (the work before it done, inside its transaction), saying
// "RETENIDA", to be killed there; at 0 it runs through and says "HECHO" once it is committed.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DepuracionFondos.h"
#include "DialogosDePrueba.h"
#include "TransferenciaFondos.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString operacion = qEnvironmentVariable("TMOX_CIERRE_FONDOS");
    if (args.size() != 4 || operacion.isEmpty()) {
        QTextStream(stderr) << "uso: TMOX_CIERRE_FONDOS=depura|importa:<archivo> "
                               "cierre_fondos_de_prueba sqlite|postgres archivo etapa\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    const int etapa = args[3].toInt();
    QTextStream salida(stdout);
    DialogosDePrueba dialogos;
    int pasos = 0;
    Cierres::Seguimiento s;
    s.cancelo = [&] {
        if (++pasos == etapa) {
            salida << "RETENIDA" << Qt::endl;
            QTextStream(stdin).readLine();
        }
        return false;
    };
    bool hecho = false;
    if (operacion == QLatin1String("depura")) {
        hecho = Cierres::DepuroMovimientos({QDate(2026, 3, 31), QStringLiteral("OP"),
                                            QStringLiteral("0009"), QStringLiteral("00000099"),
                                            QStringLiteral("CONTRA")},
                                           s);
    } else if (operacion.startsWith(QLatin1String("importa:"))) {
        Cierres::ParametrosTransferencia p;
        p.desde = QDate(2026, 1, 1);
        p.hasta = QDate(2026, 12, 31);
        p.archivo = operacion.mid(8);
        hecho = Cierres::ImportoMovimientos(p, s);
    }
    if (!hecho)
        return 4;
    salida << "HECHO" << Qt::endl;
    return 0;
}
