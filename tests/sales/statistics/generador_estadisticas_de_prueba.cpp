// One workstation generating the March 2024 sales statistics of a test company, for the tests
// that kill it inside the run or run two at once: "generador_estadisticas_de_prueba
// sqlite|postgres archivo etapa". At stage n it stops at the n-th record (those before it
// summed), saying "RETENIDA", and goes on when a line comes on its input; at 0 it runs through.
// It says "GENERADA" once committed.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "GeneracionEstadisticas.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr)
            << "uso: generador_estadisticas_de_prueba sqlite|postgres archivo etapa\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    // The general data the test company is set up with.
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    DatosGenerales.EstructuraProveedores = QStringLiteral("17");
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    const int etapa = args[3].toInt();
    QTextStream salida(stdout);
    DialogosDePrueba dialogos;
    int pasos = 0;
    GeneracionEstadisticas::Avance avance;
    avance.cancelacionPedida = [&] {
        if (++pasos == etapa) {
            salida << "RETENIDA" << Qt::endl;
            QTextStream(stdin).readLine();
        }
        return false;
    };
    if (!GeneracionEstadisticas::GeneroEstadisticas(
            {QStringLiteral("V"),
             {QStringLiteral("MA"), QStringLiteral("MD"), QStringLiteral("MF")},
             QDate(2024, 3, 1),
             QDate(2024, 3, 31),
             false},
            avance))
        return 4;
    salida << "GENERADA" << Qt::endl;
    return 0;
}
