// One workstation saving the cash flow's concepts the moment a signal file appears, as every
// "&Aceptar" of the cash-flow window does: a hundred concepts named after its mark, saved again
// and again. The concepts' tests start two of these at once.
//
//   grabador_cash_flow archivo señal marca veces
//
// Prints "listo" when it is ready. Exit status 0 when every save was done with no message shown.

#include "ArregloLineas.h"
#include "ConceptosCashFlow.h"
#include "DialogosDePrueba.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QThread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5)
        return 2;
    DialogosDePrueba dialogos;
    ArregloLineas tabla(ConceptosCashFlow::kFilas, ConceptosCashFlow::kColumnas);
    for (int i = 0; i < tabla.Filas(); ++i) {
        tabla(i, ConceptosCashFlow::kConcepto) = args[3] + QStringLiteral(", %1").arg(i);
        tabla(i, ConceptosCashFlow::kFecha) = QStringLiteral("01/06/2026");
        tabla(i, ConceptosCashFlow::kImporte) = QString::number(i);
    }
    QTextStream(stdout) << "listo" << Qt::endl;
    QElapsedTimer reloj;
    reloj.start();
    while (!QFile::exists(args[2])) {
        if (reloj.elapsed() > 30000)
            return 3;
        QThread::usleep(200);
    }
    for (int vez = 0; vez < args[4].toInt(); ++vez)
        if (!ConceptosCashFlow::Grabo(args[1], tabla, QStringLiteral("Prueba")))
            return 1;
    return dialogos.mostrados().isEmpty() ? 0 : 4;
}
