// Imports the articles and then the prices of the intermediate database in a folder into the
// test's company, as the two import steps do, or with "facturacion" after the folder the day's
// sales, with "movimientos" its stock vouchers, or with "cuentas" its customer current
// accounts, accepting the file's origin; says "FILA n"
// every fifty rows read and "LISTO" at the end. The tests of a killed import kill it at some row
// and start it again until it ends; two of them importing one file at once add each voucher
// once.

#include "ActualizacionArticulos.h"
#include "ActualizacionCuenta.h"
#include "ActualizacionFacturacion.h"
#include "ActualizacionMovStock.h"
#include "BaseDePrueba.h"
#include "BaseTemporaria.h"
#include "Conexiones.h"
#include "ConexionesConsolidador.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "PasoImportacion.h"
#include "Precios.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 && args.size() != 5) {
        QTextStream(stderr) << "uso: importador_consolidador_de_prueba sqlite|postgres archivo "
                               "carpeta [facturacion|movimientos|cuentas]\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DialogosDePrueba dialogos;
    Consolidador::ConexionTemporaria = std::make_unique<clsConexion>();
    Consolidador::ConexionTemporaria->Nombre = QStringLiteral("Temporaria");
    ConstantesInicio::AgregoConexion(Consolidador::ConexionTemporaria);
    if (!Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"), args[3]))
        return 4;
    QTextStream salida(stdout);
    int filas = 0;
    const auto corro = [&](const Consolidador::PasoImportacion::Paso &paso) {
        Consolidador::PasoImportacion importacion(QStringLiteral("Importación"));
        importacion.AlMostrar([&](int etiqueta, const QString &) {
            if (etiqueta == 0 && ++filas % 50 == 0)
                salida << "FILA " << filas << Qt::endl;
        });
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        return importacion.Corro(paso) == Consolidador::PasoImportacion::Fin::Terminado;
    };
    Consolidador::ActualizacionArticulos articulos;
    Consolidador::ActualizacionPrecios precios;
    Consolidador::ActualizacionFacturacion facturacion;
    Consolidador::ActualizacionMovStock movimientos;
    Consolidador::ActualizacionCuenta cuentas;
    const auto paso = [&](const QString &cual) {
        if (cual == QLatin1String("movimientos"))
            return movimientos.Paso();
        return cual == QLatin1String("cuentas") ? cuentas.Paso() : facturacion.Paso();
    };
    const bool bien =
        args.size() == 5 ? corro(paso(args[4])) : corro(articulos.Paso()) && corro(precios.Paso());
    salida << (bien ? "LISTO" : "FALLO") << Qt::endl;
    Consolidador::CierroConexiones();
    return bien ? 0 : 5;
}
