// One workstation entering withholdings in the register as fast as it can, for the test that
// starts two of them at once: the number of rows given, each a new income-tax row of supplier
// 0000042 with no certificate typed, saved as the register window saves it.

#include "BaseDePrueba.h"
#include "ClsRetencio.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "MantenimientoRetenciones.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: puesto_retenciones sqlite|postgres archivo cantidad\n";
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
    DialogosDePrueba dialogos;
    ClsRetencio r;
    r.setConexionActiva(cn);
    int codigoSalida = 0;
    for (int i = 0; i < args[3].toInt() && codigoSalida == 0; ++i) {
        r.Limpiar();
        r.setTIPO(QStringLiteral("G"));
        r.setProveedor(QStringLiteral("0000042"));
        r.setFECRETEN(QDate(2024, 3, 15));
        r.setCodMov(QStringLiteral("OP"));
        r.setIMPRETEN(1);
        if (!MantenimientoRetenciones::Grabo(r, true, QStringLiteral("0001"))) {
            QTextStream(stderr) << "no se grabó: " << cn.ErrDescription() << '\n';
            codigoSalida = 4;
        }
    }
    ConstantesInicio::CierroConexiones();
    return codigoSalida;
}
