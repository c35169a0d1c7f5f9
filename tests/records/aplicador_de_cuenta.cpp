// One workstation applying random amounts to one customer head, each application in a
// transaction of its own with a durable commit, and printing each amount in cents: the race
// test starts two.

#include "BaseDePrueba.h"
#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr) << "uso: aplicador_de_cuenta sqlite|postgres archivo puesto cantidad\n";
        return 2;
    }
    const bool sqlite = args[1] == QLatin1String("sqlite");
    ConstantesInicio::CreoConexiones();
    clsConexion &cn = *ConexionGestion;
    ConfiguroConexionDePrueba(cn, sqlite ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
                              args[2]);
    cn.MostrarErrores = false;
    cn.ClaseServidora = true;
    if (!cn.OpenDB())
        return 3;
    RutinasBaseDatos::Base().BASE = cn.TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;

    const QString puesto = args[3];
    const int cantidad = args[4].toInt();
    QRandomGenerator azar(puesto.toUInt());
    QTextStream salida(stdout);
    for (int i = 0; i < cantidad; ++i) {
        const int centavos = static_cast<int>(azar.bounded(1, 100000));
        Transaccion t(cn);
        ClsCtacli f;
        f.setConexionActiva(cn);
        f.setCLIENTE(QStringLiteral("C1"));
        f.setCabeza(QStringLiteral("000100000001"));
        f.setCODCABEZA(QStringLiteral("FC"));
        f.setAPLICADO(puesto.rightJustified(4, QLatin1Char('0')) +
                      QString::number(i).rightJustified(8, QLatin1Char('0')));
        f.setCODAPLICAD(QStringLiteral("RC"));
        f.setTOTALML(centavos / 100.0);
        f.setSigno(-1);
        if (!f.Grabar(QStringLiteral("I")))
            return 5;
        if (!t.commit())
            return 6;
        salida << centavos << '\n';
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
