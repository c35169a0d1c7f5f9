// Another workstation beside the dispatch assignment, on the test company: "postear" posts an
// entry of 5 units of article A1 to deposit 01 with neither dispatch nor lot, taking the article
// first as every posting of several articles does; "asignar" runs the assignment of lot L1 to
// A1 and, once its stock is rebuilt and before it commits, says "rehecho" and waits to be
// killed.

#include "AsignacionDespacho.h"
#include "BaseDePrueba.h"
#include "ClsItitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "RutinasDorselStock.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {

bool posteo()
{
    clsConexion &cn = *ConexionGestion;
    Transaccion t(cn);
    ClsItitems item;
    item.setConexionActiva(cn);
    item.setFECEMISION(QDate(2026, 5, 5));
    item.setCODMOV(QStringLiteral("PX"));
    item.setNROCOMP(QStringLiteral("000900000001"));
    item.setLETRA(QStringLiteral("X"));
    item.setITEM(QStringLiteral("0099"));
    item.setARTICULO(QStringLiteral("A1"));
    item.setREGISTRO(QStringLiteral("01"));
    item.setES(QStringLiteral("E"));
    item.setSIGNO(1);
    item.setUNIDADES(5);
    return t.Iniciada() &&
           RutinasDorsel::BloqueoArticulosDistintos({QStringLiteral("A1")}, cn,
                                                    QStringLiteral("Vecino")) &&
           item.Grabar(QStringLiteral("I")) &&
           RutinasSarvel::ActualizoStockItem(QStringLiteral("A"), item) && t.commit();
}

void asigno()
{
    AsignacionDespacho::Asigno(*ConexionGestion,
                               {QStringLiteral("A1"),
                                {},
                                QStringLiteral("L1"),
                                QStringLiteral("05"),
                                QStringLiteral("01"),
                                QDate(2026, 4, 20),
                                QStringLiteral("2026")},
                               [](const QString &paso) {
                                   if (!paso.contains(u"Números de Serie"))
                                       return;
                                   std::puts("rehecho");
                                   std::fflush(stdout);
                                   for (;;)
                                       QThread::sleep(1);
                               });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        QTextStream(stderr) << "uso: vecino_asignacion sqlite|postgres archivo postear|asignar\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales.DecimalCantidades = 2;
    bool bien = true;
    if (args[3] == QLatin1String("postear"))
        bien = posteo();
    else
        asigno();
    // The connection goes while the application still stands.
    ConexionGestion.reset();
    return bien ? 0 : 1;
}
