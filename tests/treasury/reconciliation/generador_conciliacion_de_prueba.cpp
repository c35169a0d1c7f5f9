// One workstation of the automatic reconciliation update on a test company, for the test of two
// workstations booking one statement at once: "generador_conciliacion_de_prueba sqlite|postgres
// archivo numero etapa" matches the statement of 31/03/2024 on BCO1 and books what it left as
// movement MB 0001 numero. At stage 1 it stops once its first statement line is booked, saying
// "RETENIDA", until a line comes on its input; at 0 it says "LISTO" once matched, then books
// through. It ends saying "TERMINADO" when it booked, or "NINGUNO" when it booked nothing.

#include "ApareoConciliacion.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "GeneracionConciliacion.h"
#include "RutinasPemrinConciliacion.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr)
            << "uso: generador_conciliacion_de_prueba sqlite|postgres archivo numero etapa\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    DialogosDePrueba dialogos;
    dialogos.respondo(Dialogos::Respuesta::Aceptar); // "Ningún Movimiento Generado"
    const bool retenido = args[4] == QLatin1String("1");
    QTextStream salida(stdout);
    Conciliacion::Corrida c;
    c.titulo = QStringLiteral("Actualización Automática");
    c.opcion = QStringLiteral("4");
    c.fechaExtracto = c.fechaContable = QDate(2024, 3, 31);
    c.cuenta = QStringLiteral("BCO1").leftJustified(12);
    c.interrumpo = [] { return false; };
    if (!Conciliacion::PreparoCuenta(c) || !Conciliacion::ApareoMovimientos(c))
        return 4;
    if (!retenido)
        salida << "LISTO" << Qt::endl;
    bool detenido = false;
    const bool hecho = GeneracionConciliacion::GeneroDeLaConciliacion(
        c, {QStringLiteral("MB"), QStringLiteral("1"), args[3]}, [&](int generados) {
            if (retenido && !detenido && generados >= 2) {
                detenido = true;
                salida << "RETENIDA" << Qt::endl;
                QTextStream(stdin).readLine();
            }
        });
    RutinasPemrin::RenglonesExtracto.Libero();
    salida << (hecho ? "TERMINADO" : "NINGUNO") << Qt::endl;
    return 0;
}
