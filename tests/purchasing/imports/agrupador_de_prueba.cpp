// One workstation grouping the import orders of a test company, for the test that kills it
// inside the grouping: "agrupador_de_prueba sqlite|postgres archivo retenido". With 1 it stops
// once the header and the items of the new order are written, saying "RETENIDA", to be killed
// there; with 0 it runs through and says "AGRUPADA" once it is committed.

#include "AgrupacionOrdenesImportacion.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: agrupador_de_prueba sqlite|postgres archivo retenido\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    const bool retenido = args[3] == QLatin1String("1");
    QTextStream salida(stdout);
    DialogosDePrueba dialogos;
    const auto version = [](const char *orden, const char *historico) {
        return AgrupacionOrdenesImportacion::FilaOrden{QString::fromLatin1(orden),
                                                       QStringLiteral("01"),
                                                       QString::fromLatin1(historico),
                                                       QStringLiteral("USD"),
                                                       QStringLiteral("FOB"),
                                                       1,
                                                       100};
    };
    AgrupacionOrdenesImportacion::Avance avance;
    avance.muestro = [&](const QString &, const QString &paso) {
        if (retenido && paso == QLatin1String("Grabando Gastos")) {
            salida << "RETENIDA" << Qt::endl;
            QTextStream(stdin).readLine();
        }
    };
    if (!AgrupacionOrdenesImportacion::Agrupa(
            version("00000300", "00"),
            {version("00000200", "00"), version("00000200", "01"), version("00000300", "00")},
            QStringLiteral("00000900"), QStringLiteral("05"), avance))
        return 4;
    salida << "AGRUPADA" << Qt::endl;
    return 0;
}
