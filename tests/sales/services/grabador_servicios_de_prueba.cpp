// Another workstation modifying a service contract as the contract window does: it reads the
// contract and its lines, writes "leido" and waits for a line on its input, then sets the
// contract's type to the letter given and saves it with its lines as read. It writes "grabado"
// when saved, "rechazado" when not.

#include "ArregloLineas.h"
#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "ClsServicio.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "MantenimientoServicios.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        QTextStream(stderr) << "uso: grabador_servicios_de_prueba sqlite|postgres archivo "
                               "cliente item tipo\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    ClsServicio servicio;
    servicio.setConexionActiva(*ConexionGestion);
    if (!servicio.Leer(args[3], args[4]))
        return 4;
    ArregloLineas lineas(MantenimientoServicios::kLineas, MantenimientoServicios::kColumnas);
    FilasHijas leidas = MantenimientoServicios::Lineas();
    MantenimientoServicios::LeoLineas(args[3], args[4], lineas, leidas);
    QTextStream(stdout) << "leido" << Qt::endl;
    std::getchar();
    servicio.setTIPOSERV(args[5]);
    const bool grabado = bool(MantenimientoServicios::Grabo(
        servicio, leidas, MantenimientoServicios::FilasDeLineas(lineas), false));
    QTextStream(stdout) << (grabado ? "grabado" : "rechazado") << Qt::endl;
    ConstantesInicio::CierroConexiones();
    return 0;
}
