// One workstation posting invoices of one article, each in its own durable transaction, with
// the numbers of its own series: the race test starts two of them on the same database.

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FacturaDePrueba.h"
#include "RutinasBaseDatos.h"

#include <QCoreApplication>
#include <QTextStream>

// Posts the requested number of invoices through GraboFactura, stopping with exit code 4 at the
// first that fails. Arguments or a company that cannot be used end it earlier, with 2 or 3. Two
// copies can run at once on one database because each numbers within the series it was given.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr) << "uso: facturador_de_prueba sqlite|postgres archivo serie cantidad\n";
        return 2;
    }
    const bool sqlite = args[1] == QLatin1String("sqlite");
    if (!AbroEmpresaDeOtroProceso(sqlite ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    clsConexion &cn = *ConexionGestion;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.Audit = true;
    ControlDeClaves = true;

    const QString serie = args[3];
    const int cantidad = args[4].toInt();
    // Built once and posted again and again: the number is the one thing the loop changes in it.
    SesionFacturacion::DatosPosteo d = FacturaDePrueba::Factura(QStringLiteral("CARRERA"));
    for (int i = 1; i <= cantidad; ++i) {
        // The series followed by the counter padded to eight digits: series 0001 and i = 7 give
        // 000100000007. Two processes given the same series would produce the same numbers.
        d.confirmacion.numeroComprobante =
            serie + QString::number(i).rightJustified(8, QLatin1Char('0'));
        if (!SesionFacturacion::GraboFactura(d)) {
            QTextStream(stderr) << "no se registró " << d.confirmacion.numeroComprobante << ": "
                                << cn.ErrDescription() << '\n';
            return 4;
        }
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
