// A supplier-side tax-file run in a process of its own, for the test that ends it without a word:
//   escritor_soportes_de_prueba sqlite|postgres archivo carpeta
// writes March 2024's Capital gross-income withholdings of the company into the folder, telling
// "escribiendo" on its standard output once half the rows are written, and going on.

#include "BaseDePrueba.h"
#include "DatosGenerales.h"
#include "SoporteProveedores.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: escritor_soportes_de_prueba sqlite|postgres archivo carpeta\n";
        return 2;
    }
    const bool sqlite = args[1] == QLatin1String("sqlite");
    if (!AbroEmpresaDeOtroProceso(sqlite ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales.DecimalImporte = 2;
    PedidoSoporteProveedores p;
    p.desde = QDate(2024, 3, 1);
    p.hasta = QDate(2024, 3, 31);
    p.tipo = QStringLiteral("B");
    p.jurisdiccion = QStringLiteral("CF");
    p.codigo = QStringLiteral("008");
    p.carpeta = args[3];
    p.momento = QDateTime(QDate(2024, 4, 2), QTime(9, 5));
    qint32 filas = 0;
    qint32 leidas = 0;
    p.inicioProgreso = [&filas](qint32 n) { filas = n; };
    p.avanceProgreso = [&] {
        if (++leidas == filas / 2) {
            std::fputs("escribiendo\n", stdout);
            std::fflush(stdout);
        }
    };
    return SoporteProveedores::GeneroSoporteMagnetico(p).fin == SoporteProveedores::Fin::Terminado
               ? 0
               : 4;
}
