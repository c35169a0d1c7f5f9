// Another workstation printing the internal debit notes ND of March 2026 under pre-printed forms
// on branch 0002, its direct printer "01" on a port of its own (a FIFO it reads itself):
// "corro" prints them, then writes to its standard output every line the printer received;
// "detengo" writes "detenido" when the first note printed is about to be renumbered and waits
// there for the test to end it.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "ExtremoDelPuerto.h"
#include "ImpresionNotasDiferencia.h"
#include "ImpresorasEstacion.h"
#include "clsConexion.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr)
            << "uso: impresor_notas_de_prueba sqlite|postgres archivo puerto corro|detengo\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.PAIS = QStringLiteral("A");
    DatosGenerales.VariosPre = QStringLiteral("N");
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Matricial"), {});
    RutinasImpresion::GraboRegistroImpresora(QStringLiteral("01"), QStringLiteral("Port"), args[3]);
    if (args[4] == QLatin1String("detengo"))
        ConexionGestion->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
            if (sentencia.startsWith(QLatin1String("UPDATE CTACLICOMP"))) {
                QTextStream(stdout) << "detenido" << Qt::endl;
                std::getchar();
            }
            return std::nullopt;
        });
    ImpresionNotasDiferencia::Pedido p;
    p.tipo = QStringLiteral("ND");
    p.codigos = {QStringLiteral("ND")};
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.sucursal = QStringLiteral("0002");
    bool bien = false;
    QByteArray recibido;
    {
        ExtremoDelPuerto extremo(args[3]);
        bien = ImpresionNotasDiferencia::ImprimoNotas(p, {});
        recibido = extremo.recibido();
    }
    QTextStream salida(stdout);
    for (const QString &linea : LineasDelPuerto(recibido))
        if (!linea.trimmed().isEmpty())
            salida << linea.trimmed() << '\n';
    ConstantesInicio::CierroConexiones();
    return bien ? 0 : 4;
}
