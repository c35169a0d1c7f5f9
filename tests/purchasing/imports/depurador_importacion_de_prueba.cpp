// One workstation purging the import orders of a test company, for the test that kills it inside
// the purge: "depurador_importacion_de_prueba sqlite|postgres archivo etapa". Every version of
// February and March, received or not, goes; at stage n it stops before deleting the n-th, saying
// "RETENIDA", to be killed there; at 0 it runs the purge through and says "DEPURADA" once it is
// committed.

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DepuracionOrdenesImportacion.h"
#include "DialogosDePrueba.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr)
            << "uso: depurador_importacion_de_prueba sqlite|postgres archivo etapa\n";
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
    dialogos.respondo(Dialogos::Respuesta::Aceptar); // "Proceso Terminado"
    int pasos = 0;
    DepuracionOrdenesImportacion::Avance avance;
    // The run asks whether a cancel was asked before each version it deletes.
    avance.cancelacionPedida = [&] {
        if (++pasos == etapa) {
            salida << "RETENIDA" << Qt::endl;
            QTextStream(stdin).readLine();
        }
        return false;
    };
    const DepuracionOrdenesImportacion::Pedido pedido{
        {}, {}, QDate(2026, 2, 1), QDate(2026, 3, 31), {}, {}, QStringLiteral("A")};
    if (!DepuracionOrdenesImportacion::DepuroOrdenes(pedido, avance))
        return 4;
    salida << "DEPURADA" << Qt::endl;
    return 0;
}
