// One workstation purging the dispatches of a test company, for the test that kills it inside
// the purge: "depurador_despachos_de_prueba sqlite|postgres archivo etapa". At stage n it stops
// before the n-th row (the ones before it deleted), saying "RETENIDA", to be killed there; at 0
// it runs the purge through and says "DEPURADA" once it is committed.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DepuracionDespachos.h"
#include "DialogosDePrueba.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: depurador_despachos_de_prueba sqlite|postgres archivo etapa\n";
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
    DepuracionDespachos::Avance avance;
    // The run asks whether a cancel was asked before each row.
    avance.cancelacionPedida = [&] {
        if (++pasos == etapa) {
            salida << "RETENIDA" << Qt::endl;
            QTextStream(stdin).readLine();
        }
        return false;
    };
    if (!DepuracionDespachos::DepuroDespachos({{}, {}, {}, {}, {}, {}, QDate(2026, 5, 31)}, avance))
        return 4;
    salida << "DEPURADA" << Qt::endl;
    return 0;
}
