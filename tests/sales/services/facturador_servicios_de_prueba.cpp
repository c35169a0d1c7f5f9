// Another workstation invoicing the service contracts of March 2026 on branch 0001 at 10/03/2026,
// as the posting run does: it first posts what an earlier run left pending, then every contract
// due, and says how many it issued and resumed ("emitidos N reanudados M"). Given a statement's
// beginning and a count, it writes "detenido" when its run reaches that statement the count-th
// time and waits there for the test to end it.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "FacturacionServicios.h"
#include "clsConexion.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && args.size() != 5) {
        QTextStream(stderr) << "uso: facturador_servicios_de_prueba sqlite|postgres archivo "
                               "[sentencia vez]\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    // The spool this workstation writes goes to a company folder of its own, never into the
    // folder it was started from.
    const QTemporaryDir carpeta;
    if (!carpeta.isValid())
        return 3;
    DirectorioEmpresaActual = carpeta.path() + QLatin1Char('/');
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    if (args.size() == 5) {
        const QString alto = args[3];
        int veces = args[4].toInt();
        ConexionGestion->setInterceptor(
            [alto, veces](const QString &sentencia) mutable -> std::optional<QSqlError> {
                if (sentencia.startsWith(alto) && --veces == 0) {
                    QTextStream(stdout) << "detenido" << Qt::endl;
                    std::getchar();
                }
                return std::nullopt;
            });
    }
    FacturacionServicios::Pedido p;
    p.emision = QDate(2026, 3, 10);
    p.mes = 3;
    p.anio = 2026;
    p.sucursal = QStringLiteral("0001");
    p.cotizacion = 200;
    p.genera = true;
    const FacturacionServicios::Resultado r = FacturacionServicios::Proceso(p);
    QTextStream(stdout) << "emitidos " << r.emitidos << " reanudados " << r.reanudados << Qt::endl;
    ConstantesInicio::CierroConexiones();
    return r.interrumpido ? 4 : 0;
}
