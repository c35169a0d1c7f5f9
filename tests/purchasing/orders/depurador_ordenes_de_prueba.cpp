// One workstation purging the purchase orders of a test company, for the test that kills it
// inside the purge: "depurador_ordenes_de_prueba sqlite|postgres archivo etapa". At stage 1 it
// stops once the finished items are deleted, at 2 once the headers left without items are too
// (the last step before the commit), saying "RETENIDA", to be killed there; at 0 it runs the
// purge through and says "DEPURADA" once it is committed.

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DepuracionOrdenesCompra.h"
#include "DialogosDePrueba.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: depurador_ordenes_de_prueba sqlite|postgres archivo etapa\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    // The connections go before the program's statics, whatever the exit.
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    // Audited as the test's company is, so that the purge's audit row is written with it.
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    const int etapa = args[3].toInt();
    QTextStream salida(stdout);
    DialogosDePrueba dialogos;
    int pasos = 0;
    DepuracionOrdenesCompra::Avance avance;
    // The run asks whether a cancel was asked after each of its two deletions.
    avance.cancelacionPedida = [&] {
        if (++pasos == etapa) {
            salida << "RETENIDA" << Qt::endl;
            QTextStream(stdin).readLine();
        }
        return false;
    };
    if (!DepuracionOrdenesCompra::Depuro({}, avance))
        return 4;
    salida << "DEPURADA" << Qt::endl;
    return 0;
}
