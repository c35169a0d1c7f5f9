// One workstation applying random amounts to one head, each application in a transaction of its
// own with a durable commit, and printing each amount in cents: the race tests start two. On the
// customer side a receipt's row under the head; on the supplier side a credit note, its voucher
// and its row.

#include "BaseDePrueba.h"
#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <cmath>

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
        // Whatever the other workstation has committed by now, the head's balance and its rows
        // are seen together: a balance summed without the other's row would show here.
        Recordset rst;
        if (!cn.OpenRecordset(
                QStringLiteral("SELECT SALDOML, (SELECT SUM(TOTALML * SIGNO * "
                               "SIGNOSALDO) FROM %1 WHERE CABEZA='000100000001') "
                               "FROM %1 WHERE CABEZA='000100000001' AND "
                               "APLICADO='000000000000'")
                    .arg(proveedores ? QStringLiteral("CTAPRO") : QStringLiteral("CTACLI")),
                rst, 3, 2, QStringLiteral("Cuadre")))
            return 7;
        const double saldo = rst.Fields(0).toDouble();
        const double suma = rst.Fields(1).toDouble();
        rst.Close();
        if (std::abs(saldo - suma) > 0.005) {
            QTextStream(stderr) << "saldo " << saldo << " con filas que suman " << suma << '\n';
            return 8;
        }
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
