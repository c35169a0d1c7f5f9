// One workstation applying random amounts to one head, each application in a transaction of its
// own with a durable commit, and printing each amount in cents: the race tests start two. On the
// customer side a receipt's row under the head; on the supplier side a credit note, its voucher
// and its row.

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
    if (args.size() != 6) {
        QTextStream(stderr) << "uso: aplicador_de_cuenta sqlite|postgres archivo puesto cantidad "
                               "clientes|proveedores\n";
        return 2;
    }
    const bool proveedores = args[5] == QLatin1String("proveedores");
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
        const QString aplicado = puesto.rightJustified(4, QLatin1Char('0')) +
                                 QString::number(i).rightJustified(8, QLatin1Char('0'));
        if (proveedores) {
            ClsCtaprocomp nota;
            nota.setConexionActiva(cn);
            nota.setProveedor(QStringLiteral("0000001"));
            nota.setNROINTERNO(aplicado);
            nota.setCODIGO(QStringLiteral("NC"));
            nota.setTOTALML(centavos / 100.0);
            nota.setSigno(-1);
            ClsCtapro f;
            f.setConexionActiva(cn);
            f.setProveedor(QStringLiteral("0000001"));
            f.setCabeza(QStringLiteral("000100000001"));
            f.setCODCABEZA(QStringLiteral("FC"));
            f.setAPLICADO(aplicado);
            f.setCODAPLICAD(QStringLiteral("NC"));
            f.setTOTALML(centavos / 100.0);
            f.setSigno(-1);
            if (!nota.Grabar(QStringLiteral("I")) || !f.Grabar(QStringLiteral("I")))
                return 5;
        } else {
            ClsCtacli f;
            f.setConexionActiva(cn);
            f.setCLIENTE(QStringLiteral("C1"));
            f.setCabeza(QStringLiteral("000100000001"));
            f.setCODCABEZA(QStringLiteral("FC"));
            f.setAPLICADO(aplicado);
            f.setCODAPLICAD(QStringLiteral("RC"));
            f.setTOTALML(centavos / 100.0);
            f.setSigno(-1);
            if (!f.Grabar(QStringLiteral("I")))
                return 5;
        }
        if (!t.commit())
            return 6;
        salida << centavos << '\n';
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
