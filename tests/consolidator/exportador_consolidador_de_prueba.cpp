// Exports the sales vouchers of December 2026 not sent yet from the test's company into the
// intermediate database in a folder, keeping the rows the file holds, as the daily sales export
// does, or with "stock" the branch's stock vouchers of code CP of that month, as the stock
// movement export does; says "COMPROBANTE" before each voucher it takes up and "LISTO" at the
// end. The test of a killed export kills it after some vouchers and starts it again until it
// ends.

#include "BaseDePrueba.h"
#include "BaseTemporaria.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "DialogosDePrueba.h"
#include "GeneracionFacturacion.h"
#include "GeneracionMovStock.h"
#include "PasoExportacion.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 && (args.size() != 5 || args[4] != QLatin1String("stock"))) {
        QTextStream(stderr)
            << "uso: exportador_consolidador_de_prueba sqlite|postgres archivo carpeta [stock]\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DialogosDePrueba dialogos;
    // The file's rows kept, when it exists and when its tables hold rows.
    dialogos.respondoPor([](const Dialogos::Mensaje &m) {
        return m.botones == Dialogos::Botones::SiNo ? Dialogos::Respuesta::No
                                                    : Dialogos::Respuesta::Aceptar;
    });
    Consolidador::ConexionTemporaria = std::make_unique<clsConexion>();
    Consolidador::ConexionTemporaria->Nombre = QStringLiteral("Temporaria");
    ConstantesInicio::AgregoConexion(Consolidador::ConexionTemporaria);
    if (!Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"), args[3]))
        return 4;
    QTextStream salida(stdout);
    const bool stock = args.size() == 5;
    Consolidador::PasoExportacion paso(stock ? QStringLiteral("Generación Movimientos de Stock")
                                             : QStringLiteral("Generación de Facturacion Diaria"));
    paso.AlMostrar([&salida](int etiqueta, const QString &texto) {
        if (etiqueta == 1 && !texto.isEmpty())
            salida << "COMPROBANTE " << texto << Qt::endl;
    });
    bool bien = false;
    if (stock) {
        Consolidador::GeneracionMovStock movimientos;
        Consolidador::GeneracionMovStock::Seleccion s;
        s.tipoCasa = QStringLiteral("S");
        s.desde = QDate(2026, 12, 1);
        s.hasta = QDate(2026, 12, 31);
        s.codigoDesde = QStringLiteral("CP");
        s.codigoHasta = QStringLiteral("CP");
        bien = movimientos.Corro(paso, s) == Consolidador::PasoExportacion::Fin::Terminado;
    } else {
        Consolidador::GeneracionFacturacion facturacion;
        facturacion.desde = QDate(2026, 12, 1);
        facturacion.hasta = QDate(2026, 12, 31);
        facturacion.cuenta = false;
        bien = paso.Corro(facturacion.Tablas(), QStringLiteral("ITCABEZA"), facturacion.Copias()) ==
               Consolidador::PasoExportacion::Fin::Terminado;
    }
    salida << (bien ? "LISTO" : "FALLO") << Qt::endl;
    Consolidador::CierroConexiones();
    return bien ? 0 : 5;
}
