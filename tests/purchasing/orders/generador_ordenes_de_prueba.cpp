// One workstation generating the purchase orders of a test company from its purchase sheets,
// for the test that kills it while it writes: "generador_ordenes_de_prueba sqlite|postgres
// archivo". It says "ORDEN" and the number of each order once its group is committed, and
// "TERMINADA" at the end.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "GeneracionOrdenes.h"
#include "PerfilUsuario.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "uso: generador_ordenes_de_prueba sqlite|postgres archivo\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    // The connections go before the program's statics, whatever the exit.
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
    PerfilUsuario = QStringLiteral("COMPRAS");
    DialogosDePrueba dialogos;
    QTextStream salida(stdout);
    GeneracionOrdenes::Parametros p;
    p.desdeFecha = QDate(2026, 3, 1);
    p.hastaFecha = QDate(2026, 3, 31);
    p.sucursal = QStringLiteral("0001");
    p.deposito = QStringLiteral("01");
    p.operacion = QStringLiteral("01");
    p.imprimir = true;
    GeneracionOrdenes::GeneroOrdenes(p, {}, [&salida](const GeneracionOrdenes::OrdenGenerada &o) {
        salida << "ORDEN " << o.numero << Qt::endl;
    });
    salida << "TERMINADA" << Qt::endl;
    return 0;
}
