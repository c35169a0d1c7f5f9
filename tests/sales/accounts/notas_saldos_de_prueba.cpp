// Another workstation running the exchange-difference notes of customers' unpaid balances at
// the closing of 31/03/2026 and a rate of 350, option "1", credit and debit notes NC and ND on
// branch 0001: "corro" runs them and ends; "detengo" writes "detenido" when the first note
// reaches its rate lines and waits there for the test to end it.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "SaldosImpagosClientes.h"
#include "clsConexion.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: notas_saldos_de_prueba sqlite|postgres archivo corro|detengo\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.PAIS = QStringLiteral("A");
    DatosGenerales.VariosPre = QStringLiteral("S");
    if (args[3] == QLatin1String("detengo"))
        ConexionGestion->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
            if (sentencia.startsWith(QLatin1String("INSERT INTO CTACLITASAS"))) {
                QTextStream(stdout) << "detenido" << Qt::endl;
                std::getchar();
            }
            return std::nullopt;
        });
    SaldosImpagosClientes::Pedido p;
    p.modo = QStringLiteral("1");
    p.codigoNC = QStringLiteral("NC");
    p.codigoND = QStringLiteral("ND");
    p.sucursal = QStringLiteral("0001");
    p.fechaCierre = QDate(2026, 3, 31);
    p.cotizacion = 350;
    const bool bien = SaldosImpagosClientes::Proceso(p);
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 4;
}
