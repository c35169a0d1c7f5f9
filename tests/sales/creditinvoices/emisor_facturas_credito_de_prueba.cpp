// One workstation issuing the credit invoices of every waiting voucher of the year, as the
// issue window runs it, without printing. It writes "listo" once the company is open and waits
// for a line on its input before it starts, so that the race test can start two runs at the same
// moment; at the end it writes how many vouchers it issued. It answers 0 when the run ended
// ("Proceso Terminado"), 4 otherwise.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "GeneracionFacturasCredito.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "uso: emisor_facturas_credito_de_prueba sqlite|postgres archivo\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales.DecimalImporte = 2;
    std::fputs("listo\n", stdout);
    std::fflush(stdout);
    char linea[8];
    if (!std::fgets(linea, sizeof linea, stdin))
        return 2;
    GeneracionFacturasCredito::Pedido p;
    p.desde = QDate(2026, 1, 1);
    p.hasta = QDate(2026, 12, 31);
    p.sucursal = QStringLiteral("0001");
    p.codigo = QStringLiteral("FR");
    p.moneda = QStringLiteral("X");
    p.emision = QDate(2026, 6, 1);
    const GeneracionFacturasCredito::Resultado r = GeneracionFacturasCredito::Genero(p);
    std::printf("%zu\n", r.generados.size());
    ConstantesInicio::CierroConexiones();
    return r.terminado ? 0 : 4;
}
