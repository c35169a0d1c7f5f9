// One workstation posting one-unit entries of one article at its own costs, each in a document
// of its own with a durable commit, and printing for each the units in stock right after its
// posting (its place in the order the postings took) and its cost: the race test starts two.

#include "BaseDePrueba.h"
#include "ClsArticulo.h"
#include "ClsItitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselStock.h"
#include "RutinasSarvelStock.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Whether a commit reaches the disk before it is answered.
bool commitsDurables(clsConexion &cn, bool sqlite)
{
    Recordset rst;
    if (!cn.OpenRecordset(sqlite ? QStringLiteral("PRAGMA synchronous")
                                 : QStringLiteral("SHOW synchronous_commit"),
                          rst, 3, 2))
        return false;
    const QString v = rst.Fields(0).toString();
    return sqlite ? v.toInt() >= 2 : v == QLatin1String("on");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        QTextStream(stderr) << "uso: posteador_de_stock sqlite|postgres archivo terminal "
                               "cantidad costo\n";
        return 2;
    }
    const bool sqlite = args[1] == QLatin1String("sqlite");
    ConstantesInicio::CreoConexiones();
    clsConexion &cn = *ConexionGestion;
    ConfiguroConexionDePrueba(cn, sqlite ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres,
                              args[2]);
    cn.MostrarErrores = false;
    cn.ClaseServidora = true;
    if (!cn.OpenDB() || !commitsDurables(cn, sqlite))
        return 3;
    RutinasBaseDatos::Base().BASE = cn.TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalCantidades = 2;

    const QString terminal = args[3];
    const int cantidad = args[4].toInt();
    const double costoBase = args[5].toDouble();
    QTextStream salida(stdout);
    // The article as a window read it once: stale for every posting after the first.
    ClsArticulo articulo;
    articulo.setConexionActiva(cn);
    if (!articulo.Leer(QStringLiteral("CARRERA")))
        return 4;
    for (int i = 0; i < cantidad; ++i) {
        const double costo = costoBase + i % 13;
        Transaccion t(cn);
        ClsItitems item;
        item.setConexionActiva(cn);
        item.setFECEMISION(QDate(2026, 12, 1));
        item.setCODMOV(QStringLiteral("EN"));
        item.setNROCOMP(terminal + QString::number(i).rightJustified(8, QLatin1Char('0')));
        item.setLETRA(QStringLiteral("X"));
        item.setITEM(QStringLiteral("0001"));
        item.setARTICULO(QStringLiteral("CARRERA"));
        item.setREGISTRO(QStringLiteral("01"));
        item.setES(QStringLiteral("E"));
        item.setUNIDADES(1);
        item.setImporte(QStringLiteral("GRAVT1ML"), costo);
        if (!item.Grabar(QStringLiteral("I")) ||
            !RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("N"),
                                                 QStringLiteral("S"), {}, articulo, item))
            return 5;
        const double lugar =
            RutinasDorsel::SumoStockArticulo(QStringLiteral("CARRERA"), {}, {}, {}, cn).unidades;
        if (!t.commit())
            return 6;
        salida << lugar << ' ' << costo << '\n';
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
