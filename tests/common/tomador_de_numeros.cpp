// One workstation taking voucher numbers from one numbering row as fast as it can, printing
// each number it gets: the numbering tests start two of these at once.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr) << "uso: tomador_de_numeros sqlite|postgres archivo clave cantidad\n";
        return 2;
    }
    const MotorDePrueba motor =
        args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
    ConstantesInicio::CreoConexiones();
    clsConexion &cn = *ConexionGestion;
    ConfiguroConexionDePrueba(cn, motor, args[2]);
    cn.MostrarErrores = false;
    cn.ClaseServidora = true;
    if (!cn.OpenDB())
        return 3;
    RutinasBaseDatos::Base().BASE = cn.TipoDeBase;
    QTextStream salida(stdout);
    const int cantidad = args[4].toInt();
    for (int i = 0; i < cantidad; ++i) {
        QString clave = args[3];
        int casilla = 1;
        const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
        if (numero.isEmpty())
            return 4;
        salida << numero << '\n';
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
