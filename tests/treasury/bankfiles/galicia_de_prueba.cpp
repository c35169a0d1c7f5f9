// One workstation writing Banco Galicia's files on a test company, for the test that kills it
// inside the run: "galicia_de_prueba sqlite|postgres archivo etapa", the files into the folder
// named by the environment's TMOX_CARPETA_BANCOS. At stage n it stops after the n-th payment
// line written, saying "RETENIDA", to be killed there; at 0 it runs through and says "HECHO"
// once the files are named.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "SoporteGalicia.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString carpeta = qEnvironmentVariable("TMOX_CARPETA_BANCOS");
    if (args.size() != 4 || carpeta.isEmpty()) {
        QTextStream(stderr) << "uso: TMOX_CARPETA_BANCOS=<carpeta> galicia_de_prueba "
                               "sqlite|postgres archivo etapa\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    const int etapa = args[3].toInt();
    QTextStream salida(stdout);
    DialogosDePrueba dialogos;
    int pasos = 0;
    SoporteBancos::Pedido p;
    p.titulo = QStringLiteral("Generación de Soporte para Bancos");
    p.cuenta = QStringLiteral("BCO1");
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.codigos = {QStringLiteral("CP"), QStringLiteral("CD")};
    p.fecha = QDate(2026, 3, 10);
    p.carpeta = carpeta;
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = QDir(carpeta).filePath(QStringLiteral("listado.txt"));
    RutinasImpresion::AbroListado(r);
    const SoporteBancos::Resultado resultado = SoporteGalicia::Genero(
        p,
        {QStringLiteral("98765"), QStringLiteral("XY"), QStringLiteral("42"),
         QStringLiteral("0070999030004012345678"), QStringLiteral("1"), false},
        r, [&] {
            if (++pasos == etapa) {
                salida << "RETENIDA" << Qt::endl;
                QTextStream(stdin).readLine();
            }
            return false;
        });
    if (resultado != SoporteBancos::Resultado::Hecho)
        return 4;
    salida << "HECHO" << Qt::endl;
    return 0;
}
