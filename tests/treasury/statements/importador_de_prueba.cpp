// One workstation importing a bank download file into a statement of a test company, for the
// test that kills it inside the import: "importador_de_prueba sqlite|postgres archivo etapa",
// the file "DNCTAS.DAT" of the folder named by the environment's TMOX_CARPETA_EXTRACTO into the
// statement of 31/03/2024 of account BCO1. At stage n it stops at the n-th step of the import's
// progress, saying "RETENIDA", to be killed there; at 0 it runs through and says "HECHO".

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "ImportacionExtracto.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString carpeta = qEnvironmentVariable("TMOX_CARPETA_EXTRACTO");
    if (args.size() != 4 || carpeta.isEmpty()) {
        QTextStream(stderr) << "uso: TMOX_CARPETA_EXTRACTO=<carpeta> importador_de_prueba "
                               "sqlite|postgres archivo etapa\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    DirectorioEmpresaActual = carpeta;
    const int etapa = args[3].toInt();
    QTextStream salida(stdout);
    DialogosDePrueba dialogos;
    int pasos = 0;
    ImportacionExtracto::Pedido p;
    p.fecha = QDate(2024, 3, 31);
    p.cuenta = QStringLiteral("BCO1");
    p.codigo = QStringLiteral("01702");
    p.hasta = p.fecha;
    double anterior = 0;
    double actual = 0;
    const ImportacionExtracto::Fin fin =
        ImportacionExtracto::ImportoExtracto(p, anterior, actual, [&](int) {
            if (++pasos == etapa) {
                salida << "RETENIDA" << Qt::endl;
                QTextStream(stdin).readLine();
            }
        });
    if (fin != ImportacionExtracto::Fin::Terminado)
        return 4;
    salida << "HECHO" << Qt::endl;
    return 0;
}
