// One workstation closing production orders 1 to `cantidad` in turn, each updated and closed in
// one posting ("Actualización y Cierre") under numbers of its own: the test kills it while it
// posts.

#include "BaseDePrueba.h"
#include "CierreOrdenes.h"
#include "Conexiones.h"
#include "DatosGenerales.h"

#include <QCoreApplication>
#include <QTextStream>

// Opens a company that another process prepared and closes orders 1 to the count given, one
// posting a turn, so a kill can fall between two postings or inside one. The orders must already
// exist. The exit code tells where it stopped: 2 for the arguments, 3 for the database, 4 for an
// order that can't be read and 5 for a posting that isn't registered.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: cerrador_de_prueba sqlite|postgres archivo cantidad\n";
        return 2;
    }
    const bool sqlite = args[1] == QLatin1String("sqlite");
    if (!AbroEmpresaDeOtroProceso(sqlite ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    const int cantidad = args[3].toInt();
    for (int n = 1; n <= cantidad; ++n) {
        CierreOrdenes::Cierre c;
        c.proceso = 2;
        c.orden.setConexionActiva(*ConexionGestion);
        const QString orden = QString::number(n).rightJustified(8, QLatin1Char('0'));
        if (!c.orden.Leer(orden, ClsOrdprod::Cabecera))
            return 4;
        c.emision = QDate(2026, 5, 4);
        c.sucursal = QStringLiteral("0001");
        c.codigos = {QString(), QString(), QStringLiteral("EP"), QStringLiteral("SM")};
        // Two numbers a turn that no other turn repeats: order 3 takes 00000006 and 00000007,
        // order 4 takes 00000008 and 00000009.
        c.numeros = {QString(), QString(), QString::number(2 * n).rightJustified(8, u'0'),
                     QString::number(2 * n + 1).rightJustified(8, u'0')};
        CierreOrdenes::Grupo &g = c.grupos[1];
        g.cantidad = 10;
        g.precioML = 3;
        g.deposito = QStringLiteral("02");
        g.cierra = true;
        // Any result other than Registrada ends the run, so later orders stay untouched.
        if (CierreOrdenes::Grabo(c, {}, QStringLiteral("Cierres")) !=
            CierreOrdenes::Fin::Registrada) {
            QTextStream(stderr) << "detenido en " << n << ": " << ConexionGestion->ErrDescription()
                                << '\n';
            return 5;
        }
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
