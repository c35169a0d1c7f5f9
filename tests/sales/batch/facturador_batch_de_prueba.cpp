// One workstation running the batch invoicing of the company's pending orders to its end, each
// invoice numbered from the program's numbering row and printed by a print that prints nothing. It
// writes a line before each document it takes up. The crash test kills it at random and starts it
// again; the race test starts two at once. It answers 0 when its run ended ("Proceso Terminado"), 6
// when another workstation's run held the company, 4 otherwise.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FacturaDePrueba.h"
#include "ProcesoBatch.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "uso: facturador_batch_de_prueba sqlite|postgres archivo\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    FacturaDePrueba::DatosGeneralesDelPuesto();
    DatosGenerales.StockFact = QStringLiteral("N");
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    FacturacionBatch::Opciones o;
    o.sucursal = QStringLiteral("0001");
    o.emision = QDate(2026, 3, 10);
    // A line on the output before each document, so that the crash test can kill the run in
    // its middle however fast the machine runs it.
    FacturacionBatch::Servicios servicios;
    servicios.cancelacionPedida = [] {
        std::fputs("documento\n", stdout);
        std::fflush(stdout);
        return false;
    };
    const FacturacionBatch::Resultado r = FacturacionBatch::ProcesoBatch(o, servicios);
    ConstantesInicio::CierroConexiones();
    if (r.fin == FacturacionBatch::Fin::Terminado)
        return 0;
    return r.facturas.isEmpty() && r.reanudadas == 0 ? 6 : 4;
}
