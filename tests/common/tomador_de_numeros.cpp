// One workstation taking voucher numbers from one numbering row as fast as it can, printing
// each number it gets: the numbering tests start two of these at once. Given a parity (0 or
// 1) it accepts instead, as the numbering dialog does, the odd or the even numbers in rising
// order, and fails when the row ever holds less than what it has just accepted. Given "primeras"
// it asks instead, for branches 1 to the amount, the suggestion of the clave's code and letter
// on a branch with no row yet: two of these race to create each first row, and every failed
// statement is written to the standard error as the user would see it.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "NumeracionSugerida.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5 && args.size() != 6) {
        QTextStream(stderr) << "uso: tomador_de_numeros sqlite|postgres archivo clave cantidad "
                               "[paridad|primeras]\n";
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
    if (args.size() == 6 && args[5] == QLatin1String("primeras")) {
        const QString &clave = args[3];
        for (int i = 1; i <= cantidad; ++i) {
            NumeracionSugerida::Sugerencia s;
            if (!NumeracionSugerida::Sugiero(clave.mid(5, 2),
                                             QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                                             clave.mid(11), {}, 1, s) ||
                s.numero != QLatin1String("00000001"))
                return 6;
        }
        ConstantesInicio::CierroConexiones();
        return 0;
    }
    if (args.size() == 6) {
        using namespace NumeracionSugerida;
        const QString &clave = args[3];
        for (int i = 1; i <= cantidad; ++i) {
            const qint64 valor = 2 * i - 1 + args[5].toInt();
            Sugerencia s;
            if (!Sugiero(clave.mid(5, 2), clave.mid(7, 4), clave.mid(11), {}, 1, s) ||
                Elevo(s, 1, valor, true) == Elevacion::Falla)
                return 4;
            Sugerencia releida;
            if (!Sugiero(clave.mid(5, 2), clave.mid(7, 4), clave.mid(11), {}, 1, releida) ||
                releida.contador < valor) {
                QTextStream(stderr)
                    << "aceptado " << valor << ", la fila tiene " << releida.contador << '\n';
                return 5;
            }
        }
        ConstantesInicio::CierroConexiones();
        return 0;
    }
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
