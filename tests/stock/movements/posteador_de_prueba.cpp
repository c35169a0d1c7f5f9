// Another workstation posting one goods voucher: an entry of one unit of article "A" to deposit
// 01 dated 2026-02-15, header, item and stock in one transaction. The purge test starts it
// while a purge up to a later date runs, to see it wait for the purge's end.

#include "BaseDePrueba.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "uso: posteador_de_prueba sqlite|postgres archivo\n";
        return 2;
    }
    if (!AbroEmpresaDeOtroProceso(args[1] == QLatin1String("sqlite") ? MotorDePrueba::Sqlite
                                                                     : MotorDePrueba::Postgres,
                                  args[2]))
        return 3;
    DatosGenerales.DecimalCantidades = 2;
    const bool bien = [] {
        clsConexion &cn = *ConexionGestion;
        const QDate fecha(2026, 2, 15);
        Transaccion t(cn);
        ClsItcabeza cabeza;
        cabeza.setConexionActiva(cn);
        cabeza.setFECEMISION(fecha);
        cabeza.setCODMOV(QStringLiteral("PX"));
        cabeza.setNROCOMP(QStringLiteral("000900000001"));
        cabeza.setLETRA(QStringLiteral("X"));
        ClsItitems item;
        item.setConexionActiva(cn);
        item.setFECEMISION(fecha);
        item.setCODMOV(QStringLiteral("PX"));
        item.setNROCOMP(QStringLiteral("000900000001"));
        item.setLETRA(QStringLiteral("X"));
        item.setITEM(QStringLiteral("0001"));
        item.setARTICULO(QStringLiteral("A"));
        item.setREGISTRO(QStringLiteral("01"));
        item.setES(QStringLiteral("E"));
        item.setUNIDADES(1);
        return t.Iniciada() && cabeza.Grabar(QStringLiteral("I")) &&
               item.Grabar(QStringLiteral("I")) &&
               RutinasSarvel::ActualizoStockItem(QStringLiteral("A"), item) && t.commit();
    }();
    // The connection goes while the application still stands.
    ConexionGestion.reset();
    return bien ? 0 : 1;
}
