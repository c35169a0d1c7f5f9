// One workstation issuing exit slips of one production order and material, each numbered from
// the shared numbering row and posted in its own durable transaction: the race test starts two
// of them on the same database.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "RutinasDorselNumeracion.h"
#include "ValesProduccion.h"

#include <QCoreApplication>
#include <QTextStream>

// Opens a company that another process prepared and posts the given count of VS slips against
// order 00000001, each for two units of material M1. The number is not chosen here: the posting
// asks for it through PidoNumero, which takes the next one from the numbering that both processes
// share. It stops at the first slip that fails, with exit code 4 for the order and 5 for the
// posting.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: emisor_vales_de_prueba sqlite|postgres archivo cantidad\n";
        return 2;
    }
    const bool sqlite = args[1] == QLatin1String("sqlite");
    if (!AbroEmpresaDeOtroProceso(sqlite ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.EstructuraArticulos = QStringLiteral("12");
    ValesProduccion::Servicios servicios;
    servicios.PidoNumero = [](const ValesProduccion::Vale &v) -> std::optional<QString> {
        // For branch 0001 the key is SI091VP0001X, and the slip number returned is the branch
        // followed by the number obtained.
        QString clave = QStringLiteral("SI091VP") + v.sucursal + QStringLiteral("X");
        int casilla = v.codigo.casilla;
        const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0);
        // An empty number means none was obtained, and nullopt passes that on to the posting.
        if (numero.isEmpty())
            return std::nullopt;
        return v.sucursal + numero;
    };
    const int cantidad = args[3].toInt();
    for (int n = 0; n < cantidad; ++n) {
        ValesProduccion::Vale v;
        v.codigo = *ValesProduccion::LeoCodigoVale(QStringLiteral("VS"));
        v.orden.setNUMERO(QStringLiteral("00000001"));
        v.sucursal = QStringLiteral("0001");
        v.emision = QDate(2026, 5, 4);
        v.aProducir = 1;
        // Read again on each turn, since the other process may have posted to the same order in
        // between.
        if (ValesProduccion::LeoOrden(v.orden.NUMERO(), v.orden, false, {}) !=
            ValesProduccion::EstadoOrden::Valida)
            return 4;
        // Filled by position, so these values depend on the member order of the row type.
        v.filas.push_back({QStringLiteral("0001"),
                           QStringLiteral("0001"),
                           QStringLiteral("M1"),
                           {},
                           QStringLiteral("01"),
                           0,
                           0,
                           2,
                           2,
                           0,
                           {},
                           {},
                           {},
                           {}});
        ValesProduccion::Grabacion g(servicios);
        if (g.Acepto(v, QStringLiteral("Carrera")) != ValesProduccion::Fin::Grabada) {
            QTextStream(stderr) << "detenido en " << n << ": " << ConexionGestion->ErrDescription()
                                << '\n';
            return 5;
        }
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
