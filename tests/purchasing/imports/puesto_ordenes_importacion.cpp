// One workstation approving import orders in a test company, for the test that runs two of them
// at once: "puesto_ordenes_importacion sqlite|postgres archivo USUARIO N" approves, as USUARIO,
// sequences 01 to N of order 00000123 (version 00), each as the list's action does it, and
// says "APROBADAS k AVISOS m": how many approvals it committed and how many notices it sent.

#include "AccionesOrdenImportacion.h"
#include "Auditoria.h"
#include "AvisosDeEventos.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "clsConexion.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        QTextStream(stderr) << "uso: puesto_ordenes_importacion sqlite|postgres archivo USUARIO "
                               "N\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    const auto cierro = qScopeGuard([] { ConstantesInicio::CierroConexiones(); });
    // The test company audits what the actions record, as the test's own does.
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    ConexionGestion->AppUserLoggin = args[3];
    DialogosDePrueba dialogos;
    int avisos = 0;
    AvisosDeEventos::Instalo([&avisos](const QString &, const QString &) { ++avisos; });
    int aprobadas = 0;
    for (int s = 1; s <= args[4].toInt(); ++s)
        if (OrdenesImportacion::Apruebo(QStringLiteral("00000123"),
                                        QString::number(s).rightJustified(2, u'0'),
                                        QStringLiteral("00")))
            ++aprobadas;
    QTextStream(stdout) << "APROBADAS " << aprobadas << " AVISOS " << avisos << Qt::endl;
    return 0;
}
