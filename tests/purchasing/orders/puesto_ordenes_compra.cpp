// One workstation entering purchase orders in a test company, for the tests that run two of them
// at once or kill one: "puesto_ordenes_compra sqlite|postgres archivo cabeceras N" accepts N new
// headers of supplier 0000042, each under its temporary number, and says "LISTO";
// "puesto_ordenes_compra sqlite|postgres archivo numero" gives that supplier's temporary order
// 888800000001 the definitive number 0001-00000007 and stops once the counter is raised and the
// order moved, before the commit, saying "RETENIDA", to be killed there.

#include "BaseDePrueba.h"
#include "ClsOccabeza.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "NumeracionSugerida.h"
#include "SesionOrdenesCompra.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

using namespace OrdenesCompra;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        QTextStream(stderr) << "uso: puesto_ordenes_compra sqlite|postgres archivo cabeceras N | "
                               "numero\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    DialogosDePrueba dialogos;
    QTextStream salida(stdout);
    const QString proveedor = QStringLiteral("0000042");
    if (args[3] == QLatin1String("cabeceras")) {
        const int veces = args.value(4).toInt();
        for (int i = 0; i < veces; ++i) {
            Cabecera c;
            c.proveedor = proveedor;
            c.codigo = QStringLiteral("OC");
            c.emision = c.recepcion = QDate(2026, 3, 2);
            ClsOccabeza r;
            r.setConexionActiva(Gestion());
            if (!GraboCabecera(Gestion(), r, QStringLiteral("A"), c, false))
                return 4;
        }
        salida << "LISTO" << Qt::endl;
        return 0;
    }
    NumeracionSugerida::Eleccion e;
    if (!NumeracionSugerida::Sugiero(QStringLiteral("OC"), QStringLiteral("0001"),
                                     QStringLiteral("X"), {}, 1, e.sugerencia))
        return 4;
    e.sucursal = QStringLiteral("0001");
    e.numero = QStringLiteral("00000007");
    e.valor = 7;
    NumeracionSugerida::TomoNumero(
        e, [] { return false; },
        [&] {
            const bool movida =
                AsignoNumeroDefinitivo(Gestion(), proveedor, QStringLiteral("888800000001"),
                                       QStringLiteral("000100000007"));
            salida << "RETENIDA" << Qt::endl;
            QTextStream(stdin).readLine();
            return movida;
        });
    return 0;
}
