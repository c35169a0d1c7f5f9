// One workstation saving new import orders of 500 items in a test company, for the test that
// kills it while it saves: "puesto_grabacion_importacion sqlite|postgres archivo N" saves orders
// 00000001 to N, each with its 500 items, one container and the 40 concepts, and says
// "GRABADA n" after each one is committed.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DialogosDePrueba.h"
#include "SesionOrdenImportacion.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

using namespace OrdenesImportacion;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        QTextStream(stderr) << "uso: puesto_grabacion_importacion sqlite|postgres archivo N\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    DialogosDePrueba dialogos;
    QTextStream salida(stdout);
    const int ordenes = args[3].toInt();
    for (int n = 1; n <= ordenes; ++n) {
        SesionOrdenImportacion s;
        s.cabeza.setORDENIMP(QString::number(n).rightJustified(8, u'0'));
        s.cabeza.setSECUENCIA(QStringLiteral("01"));
        s.cabeza.setHISTORICO(QStringLiteral("00"));
        for (int i = 0; i < kFilasArticulos; ++i) {
            RutinasImportacion::ArticuloImportacion a;
            a.articulo = QStringLiteral("A1");
            a.cantidadARecibir = a.cantidadPedida = i + 1;
            a.precio = 2;
            a.total = 2 * (i + 1);
            s.TomoArticulo(i, a);
        }
        s.TomoContenedor(0, {{}, QStringLiteral("Caja"), QStringLiteral("C"), {}});
        if (!s.Grabo(true))
            return 4;
        salida << "GRABADA " << n << Qt::endl;
    }
    return 0;
}
