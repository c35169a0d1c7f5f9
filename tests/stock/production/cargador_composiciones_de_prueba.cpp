// One workstation loading the compositions of a text file, for the test that kills it while it
// loads: "cargador_composiciones_de_prueba sqlite|postgres base archivo". It writes each product
// on its output as it gathers it, and "TERMINADA" once the load is kept.

#include "AltaAutomaticaComposiciones.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: cargador_composiciones_de_prueba sqlite|postgres base "
                               "archivo\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    // The connections go before the program's statics, whatever the exit.
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    DialogosDePrueba dialogos;
    QTextStream salida(stdout);
    const auto r = AltaAutomaticaComposiciones::Proceso(
        args[3], {}, *ConexionGestion, QStringLiteral("Alta Automática de Composiciones"), nullptr,
        {}, [&salida](const QString &producto) { salida << producto << Qt::endl; });
    if (!r.terminado)
        return 4;
    salida << "TERMINADA" << Qt::endl;
    return 0;
}
