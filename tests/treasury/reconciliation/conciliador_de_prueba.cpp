// One workstation of the direct reconciliation on a test company, for the tests of two
// workstations on one book line: "conciliador_de_prueba sqlite|postgres archivo 0" stamps the
// line MB 0001 00000001 X 0001 of 31/03/2026 on BCO1 with that date as its window read it, open;
// it says "HECHO" when its stamp was written and "CAMBIADO" when another workstation had changed
// the line first.

#include "BaseDePrueba.h"
#include "ConciliacionDirecta.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: conciliador_de_prueba sqlite|postgres archivo 0\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    DialogosDePrueba dialogos;
    const QDate fecha(2026, 3, 31);
    const ConciliacionDirecta::Linea linea{{fecha, QStringLiteral("MB"), QStringLiteral("0001"),
                                            QStringLiteral("00000001"), QStringLiteral("X"),
                                            QStringLiteral("0001")},
                                           {}};
    QTextStream salida(stdout);
    switch (ConciliacionDirecta::Alterno(linea, fecha)) {
    case ConciliacionDirecta::Resultado::Hecho:
        salida << "HECHO" << Qt::endl;
        return 0;
    case ConciliacionDirecta::Resultado::CambiadoPorOtro:
        salida << "CAMBIADO" << Qt::endl;
        return 0;
    default:
        return 4;
    }
}
