// Posting 10,000 goods-voucher items in documents of 10, each document committed durably, on
// SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL: the program's posting (item,
// stock, average cost under the article's lock, item costs) beside, in the same run, a plain
// baseline that writes the same rows by prepared QSqlQuery statements with the same commits.

#include "BaseDePrueba.h"
#include "ClsArticulo.h"
#include "ClsItitems.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelStock.h"
#include "TablasComunes.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kItems = 10000;
constexpr int kPorDocumento = 10;
constexpr int kArticulos = 50;

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    clsConexion piso;
    bool lista = false;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista())
            return;
        for (clsConexion *c : {gestion.get(), &piso}) {
            base->configuro(*c);
            c->MostrarErrores = false;
        }
        lista = gestion->OpenDB() && Esquema::CreoTablasFaltantes(*gestion) && piso.OpenDB();
        for (int a = 0; lista && a < kArticulos; ++a)
            lista = gestion->Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,INVENTARIO,PPPML) VALUES (?,'S',0)"),
                QVariantList{QStringLiteral("B%1").arg(a)});
    }
};

std::map<MotorDePrueba, std::unique_ptr<Empresa>> g_empresas;

Empresa *empresa(benchmark::State &state, MotorDePrueba motor)
{
    auto &e = g_empresas[motor];
    if (!e)
        e = std::make_unique<Empresa>(motor);
    if (!e->lista) {
        state.SkipWithError(e->base->motivo().toStdString().c_str());
        return nullptr;
    }
    ConexionGestion.swap(e->gestion);
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    return e.get();
}

void devuelvo(Empresa *e)
{
    ConexionGestion.swap(e->gestion);
}

int g_corrida = 0;

void Posteo(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    clsConexion &cn = *ConexionGestion;
    for (auto _ : state) {
        const QString serie = QString::number(++g_corrida);
        for (int d = 0; d < kItems / kPorDocumento; ++d) {
            Transaccion t(cn);
            for (int i = 0; i < kPorDocumento; ++i) {
                ClsItitems item;
                item.setConexionActiva(cn);
                item.setFECEMISION(QDate(2026, 1, 1));
                item.setCODMOV(QStringLiteral("EN"));
                item.setNROCOMP(serie + QString::number(d).rightJustified(8, QLatin1Char('0')));
                item.setLETRA(QStringLiteral("X"));
                item.setITEM(QString::number(i).rightJustified(4, QLatin1Char('0')));
                item.setARTICULO(QStringLiteral("B%1").arg((d * kPorDocumento + i) % kArticulos));
                item.setREGISTRO(QStringLiteral("01"));
                item.setES(QStringLiteral("E"));
                item.setUNIDADES(1);
                item.setImporte(QStringLiteral("GRAVT1ML"), 100 + i);
                ClsArticulo a;
                a.setConexionActiva(cn);
                a.setNUMERO(item.ARTICULO());
                a.setPropiedad(QStringLiteral("INVENTARIO"), QStringLiteral("S"));
                if (!item.Grabar(QStringLiteral("I")) ||
                    !RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("N"),
                                                         QStringLiteral("S"), {}, a, item))
                    state.SkipWithError("posting failed");
            }
            t.commit();
        }
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    devuelvo(e);
}

// The same rows by hand: the item, the stock update (or insert), the sum of the article's
// stock, the article's cost and the item's, with one commit per document.
void Piso(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    const bool postgres = motor == MotorDePrueba::Postgres;
    QSqlQuery item(db), stock(db), alta(db), suma(db), lectura(db), articulo(db), costo(db);
    item.prepare(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                "ARTICULO,REGISTRO,ES,SIGNO,UNIDADES,GRAVT1ML) VALUES "
                                "(?,'EN',?,'X',?,?,'01','E',1,1,?)"));
    stock.prepare(QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES + 1 WHERE ARTICULO = ? "
                                 "AND DEPOSITO = '01' AND DESPACHO = '0' AND PARTIDA = '0'"));
    alta.prepare(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                                "BULTOS) VALUES (?,'01','0','0',1,0)"));
    suma.prepare(QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO = ?"));
    lectura.prepare(QStringLiteral("SELECT PPPML FROM ARTICULO WHERE NUMERO = ?") +
                    (postgres ? QStringLiteral(" FOR UPDATE") : QString()));
    articulo.prepare(QStringLiteral("UPDATE ARTICULO SET PPPML = ? WHERE NUMERO = ?"));
    costo.prepare(QStringLiteral("UPDATE ITITEMS SET PPPML = ? WHERE FECEMISION = ? AND CODMOV = "
                                 "'EN' AND NROCOMP = ? AND LETRA = 'X' AND ITEM = ?"));
    for (auto _ : state) {
        const QString serie = QStringLiteral("P") + QString::number(++g_corrida);
        for (int d = 0; d < kItems / kPorDocumento; ++d) {
            db.transaction();
            for (int i = 0; i < kPorDocumento; ++i) {
                const QString numero =
                    serie + QString::number(d).rightJustified(8, QLatin1Char('0'));
                const QString renglon = QString::number(i).rightJustified(4, QLatin1Char('0'));
                const QString art = QStringLiteral("B%1").arg((d * kPorDocumento + i) % kArticulos);
                const QString fecha = QStringLiteral("2026-01-01");
                item.addBindValue(fecha);
                item.addBindValue(numero);
                item.addBindValue(renglon);
                item.addBindValue(art);
                item.addBindValue(100 + i);
                item.exec();
                lectura.addBindValue(art);
                lectura.exec();
                const double ppp = lectura.next() ? lectura.value(0).toDouble() : 0;
                stock.addBindValue(art);
                stock.exec();
                if (stock.numRowsAffected() == 0) {
                    alta.addBindValue(art);
                    alta.exec();
                }
                suma.addBindValue(art);
                suma.exec();
                const double unidades = suma.next() ? suma.value(0).toDouble() : 1;
                const double nuevo = ((unidades - 1) * ppp + 100 + i) / unidades;
                articulo.addBindValue(nuevo);
                articulo.addBindValue(art);
                articulo.exec();
                costo.addBindValue(nuevo);
                costo.addBindValue(fecha);
                costo.addBindValue(numero);
                costo.addBindValue(renglon);
                costo.exec();
            }
            db.commit();
        }
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    devuelvo(e);
}

void UnaVez(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

} // namespace

BENCHMARK_CAPTURE(Posteo, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaVez);
BENCHMARK_CAPTURE(Piso, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaVez);
BENCHMARK_CAPTURE(Posteo, Postgres, MotorDePrueba::Postgres)->Apply(UnaVez);
BENCHMARK_CAPTURE(Piso, Postgres, MotorDePrueba::Postgres)->Apply(UnaVez);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasComunes::Registro();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalCantidades = 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_empresas.clear();
    ConexionGestion.reset();
    benchmark::Shutdown();
    return 0;
}
