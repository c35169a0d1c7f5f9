// One workstation accepting new order headers of one customer as the orders window does, each
// under the transitory number it takes: "cabecero_de_prueba sqlite|postgres archivo cantidad".
// It starts once told to go on its standard input, so that the test's two workstations start
// together, and prints each number it took.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DocumentoPedido.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: cabecero_de_prueba sqlite|postgres archivo cantidad\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    // The connections go before the program's statics, whatever the exit.
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    QTextStream salida(stdout);
    salida << "listo" << Qt::endl;
    QTextStream(stdin).readLine();
    const std::optional<SesionPedidos::Modo> modo = SesionPedidos::ModoDe(QStringLiteral("P"));
    for (int n = args[3].toInt(); n > 0; --n) {
        SesionPedidos::DocumentoPedido d(*modo);
        d.cabecera.cliente = QStringLiteral("0000001");
        d.cabecera.codigo = QStringLiteral("PE");
        d.cabecera.emision = d.cabecera.entrega = QDate(2026, 3, 10);
        if (!SesionPedidos::GraboCabeza(Gestion(), d.registro, QStringLiteral("A"), d.cabecera,
                                        d.modo, false)) {
            QTextStream(stderr) << "no se grabó: " << Gestion().ErrDescription() << '\n';
            return 4;
        }
        salida << d.cabecera.NroPed() << Qt::endl;
    }
    return 0;
}
