// One workstation raising the requisitions of a test company by stock control, for the test
// that kills it while it writes them: "alta_requerimientos_de_prueba sqlite|postgres archivo".
// It says "CORRIENDO" as it begins, and "TERMINADA" once every requisition is written.

#include "AltaRequerimientos.h"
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
    if (args.size() != 3) {
        QTextStream(stderr) << "uso: alta_requerimientos_de_prueba sqlite|postgres archivo\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    // The connections go before the program's statics, whatever the exit.
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    DatosGenerales.Sucursal = QStringLiteral("0001");
    QTextStream salida(stdout);
    DialogosDePrueba dialogos;
    AltaRequerimientos::Pedido p;
    p.generar = true;
    p.departamento = QStringLiteral("D01");
    p.sector = QStringLiteral("S01");
    salida << "CORRIENDO" << Qt::endl;
    if (!AltaRequerimientos::Proceso(p, nullptr).terminado)
        return 4;
    salida << "TERMINADA" << Qt::endl;
    return 0;
}
