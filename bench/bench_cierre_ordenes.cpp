// Posting closings of production orders that update and close in one ("Actualización y
// Cierre") over 50 raw materials, on SQLite and (when TMOX_TEST_PG names a server) on
// PostgreSQL: the closing's save (its numbers kept by a pending row, then one transaction that
// guards the order, takes the 50 raw materials out at their average cost under their articles'
// locks, enters the product and updates the order) beside, in the same run, a plain baseline
// that writes the same rows by prepared QSqlQuery statements with the same two commits; closings
// per second of each and their ratio are printed.
// Both sides commit twice a closing and wait for the disk twice (two fdatasync of the write-ahead
// log each, counted with strace), so the commits are not what keeps the program above the plain
// side on SQLite, where it stays near 1.5 times it on a loaded machine (1.2 to 1.7 over seven
// runs); on PostgreSQL the round trips weigh on both sides alike (0.8 to 1.7 on a shared server,
// 1.23 on a server of the run's own). Counted at the engine, a closing steps SQLite 336 times (228
// statements run to their end, 108 rows read) against the plain side's 215 (162 and 53): the raw
// materials' articles are read with the columns their stock and cost need, where the plain side
// reads the average cost alone; the stock goes in by an upsert and a clean-up of the row it leaves
// empty, where the plain side adds to its units; the number is checked against the vouchers already
// posted and kept with the closing's whole state as text. Measured with perf (the closing's own
// samples taken as a whole), SQLite's own work is 39 % of it (the statements 25 %, their ends 8 %,
// the disk 7 %), against 67 % of the plain side: the rest is the program binding and reading whole
// rows. The voucher's lines written whole, over 80 columns each where the plain side binds 15, are
// 23 %; the articles read and held 12 %; the number's transaction with its checks, its pending row,
// its state and its commit 12 %, the lock file that reserves that row 3 %; the stock's upsert and
// clean-up 11 %; the posting's commit 9 %; the order's used quantities raised, each rounded, with
// the day it started, 8 %; the product's entry and the order's quantities to use 9 %.

#include "BaseDePrueba.h"
#include "CierreOrdenes.h"
#include "ClsOrdprod.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "PendienteDelPiso.h"
#include "RazonPorMotor.h"
#include "RutinasBaseDatos.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int kCierres = 50;
constexpr int kMaterias = 50;

QString FuncionCodigo(const char *tipo, char signo)
{
    QString f(100, QLatin1Char(' '));
    f.replace(0, 15, QStringLiteral("CODIGO").leftJustified(15));
    f.replace(15, 2, QLatin1String(tipo));
    f[18] = QLatin1Char('1');
    f[21] = QLatin1Char(signo);
    f[22] = QLatin1Char('N');
    f[23] = QLatin1Char('N');
    return f;
}

struct EmpresaCierres
{
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    clsConexion piso;
    bool lista = false;

    explicit EmpresaCierres(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista())
            return;
        for (clsConexion *c : {gestion.get(), &piso}) {
            base->configuro(*c);
            c->MostrarErrores = false;
        }
        lista = gestion->OpenDB() && Esquema::CreoTablasFaltantes(*gestion) && piso.OpenDB();
        lista = lista &&
                gestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                                "('SI121SM',?),('SI121EP',?)"),
                                 QVariantList{FuncionCodigo("VP", 'S'), FuncionCodigo("VM", 'E')});
        lista = lista && gestion->Execute(QStringLiteral(
                             "INSERT INTO ARTICULO (NUMERO,INVENTARIO,NROSERIE,DESPACHO,PARTIDA,"
                             "MODIFDESCR,PPPML) VALUES ('PROD','S','N','N','N','N',10)"));
        for (int a = 0; lista && a < kMaterias; ++a)
            lista = gestion->Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,INVENTARIO,NROSERIE,DESPACHO,"
                               "PARTIDA,MODIFDESCR,PPPML) VALUES (?,'S','N','N','N','N',10)"),
                QVariantList{QStringLiteral("M%1").arg(a)});
    }

    // A new open order of the 50 raw materials, one per closing.
    bool orden(const QString &numero, clsConexion &cn) const
    {
        bool bien = cn.Execute(
            QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                           "AUTILIZAR,UTILIZADO,UTILIZADOP,FECAPROBADA) VALUES (?,'0000','PROD',"
                           "'05',10,0,0,0,'2026-01-02')"),
            {numero});
        for (int a = 0; bien && a < kMaterias; ++a)
            bien = cn.Execute(
                QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,"
                               "AUTILIZAR,UTILIZADO,UTILIZADOP) VALUES (?,?,?,'05',20,0,0,0)"),
                {numero, QString::number(a + 1).rightJustified(4, QLatin1Char('0')),
                 QStringLiteral("M%1").arg(a)});
        return bien;
    }
};

std::map<MotorDePrueba, std::unique_ptr<EmpresaCierres>> g_empresas;
TasasPorMotor g_porSegundo; // (engine, baseline) -> rate
int g_orden = 0;

EmpresaCierres *empresa(benchmark::State &state, MotorDePrueba motor)
{
    auto &e = g_empresas[motor];
    if (!e)
        e = std::make_unique<EmpresaCierres>(motor);
    if (!e->lista) {
        state.SkipWithError(e->base->motivo().toStdString().c_str());
        return nullptr;
    }
    ConexionGestion.swap(e->gestion);
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    return e.get();
}

QString OchoCifras(int n)
{
    return QString::number(n).rightJustified(8, QLatin1Char('0'));
}

void Cierres(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaCierres *e = empresa(state, motor);
    if (!e)
        return;
    for (auto _ : state) {
        QElapsedTimer reloj;
        qint64 medido = 0;
        for (int n = 0; n < kCierres; ++n) {
            const QString numero = OchoCifras(++g_orden);
            if (!e->orden(numero, *ConexionGestion)) {
                state.SkipWithError("the order could not be written");
                break;
            }
            reloj.start();
            CierreOrdenes::Cierre c;
            c.proceso = 2;
            c.orden.setConexionActiva(*ConexionGestion);
            c.orden.Leer(numero, ClsOrdprod::Cabecera);
            c.emision = QDate(2026, 5, 4);
            c.sucursal = QStringLiteral("0001");
            c.codigos = {QString(), QString(), QStringLiteral("EP"), QStringLiteral("SM")};
            c.numeros = {QString(), QString(), OchoCifras(2 * g_orden),
                         OchoCifras(2 * g_orden + 1)};
            c.grupos[1].cantidad = 10;
            c.grupos[1].precioML = 4;
            c.grupos[1].deposito = QStringLiteral("02");
            c.grupos[1].cierra = true;
            if (CierreOrdenes::Grabo(c, {}, QStringLiteral("Cierres")) !=
                CierreOrdenes::Fin::Registrada)
                state.SkipWithError("the closing failed");
            medido += reloj.elapsed();
        }
        g_porSegundo[{motor, false}] = kCierres * 1000.0 / double(qMax<qint64>(1, medido));
    }
    state.SetItemsProcessed(state.iterations() * kCierres);
    ConexionGestion.swap(e->gestion);
}

// The same rows by hand: the pending row that keeps the numbers (the order's number for its
// session text, where the program writes the whole closing), committed; then the order's
// guard, the exit header, per raw material its article under lock, its line, its stock and the
// order item's used quantities, the header's in-process quantity, the entry header, line and
// stock, the header's produced quantities, the items' quantities to use, the closing date and
// the pending row's delete, committed.
void ConsultasCierres(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaCierres *e = empresa(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    const bool postgres = motor == MotorDePrueba::Postgres;
    QSqlQuery guarda(db), cabeza(db), lectura(db), item(db), stock(db), alta(db), usado(db),
        proceso(db), producido(db), aUtilizar(db), cierro(db);
    PendienteDelPiso pendiente(db, QString(), QStringLiteral("EP"), QStringLiteral("X"),
                               QStringLiteral("CE"));
    guarda.prepare(QStringLiteral("UPDATE ORDPROD SET UTILIZADOP = UTILIZADOP WHERE NUMERO = ? "
                                  "AND ITEM = '0000' AND FECCIERRE IS NULL AND UTILIZADO = 0 AND "
                                  "UTILIZADOP = 0"));
    cabeza.prepare(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,FECVENC,"
                                  "COTIZACION,MONEDAORIG,MONEDAIMP,NROORDPRO,TRANSPORTE) VALUES "
                                  "(?,?,?,'X',?,0,'L','L',?,'000')"));
    lectura.prepare(QStringLiteral("SELECT PPPML FROM ARTICULO WHERE NUMERO = ?") +
                    (postgres ? QStringLiteral(" FOR UPDATE") : QString()));
    item.prepare(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                "ARTICULO,REGISTRO,ES,SIGNO,UNIDADES,BULTOS,PRECIOML,TOTALML,"
                                "NOGRAVT1ML,PPPML) VALUES (?,?,?,'X',?,?,?,?,?,?,?,?,?,?,?)"));
    stock.prepare(QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES + ? WHERE ARTICULO = ? AND "
                                 "DEPOSITO = ? AND DESPACHO = '' AND PARTIDA = ''"));
    alta.prepare(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                                "BULTOS) VALUES (?,?,'','',?,0)"));
    usado.prepare(QStringLiteral("UPDATE ORDPROD SET UTILIZADO = UTILIZADO + 20, UTILIZADOP = "
                                 "UTILIZADOP + 20 WHERE NUMERO = ? AND ITEM = ?"));
    proceso.prepare(QStringLiteral("UPDATE ORDPROD SET UTILIZADOP = UTILIZADOP + 10 WHERE NUMERO "
                                   "= ? AND ITEM = '0000'"));
    producido.prepare(QStringLiteral("UPDATE ORDPROD SET UTILIZADO = UTILIZADO + 10, AUTILIZAR = "
                                     "AUTILIZAR + 10, UTILIZADOP = 0 WHERE NUMERO = ? AND ITEM = "
                                     "'0000'"));
    aUtilizar.prepare(QStringLiteral("UPDATE ORDPROD SET AUTILIZAR = APRODUCIR WHERE NUMERO = ? "
                                     "AND ITEM <> '0000'"));
    cierro.prepare(QStringLiteral("UPDATE ORDPROD SET FECCIERRE = ? WHERE NUMERO = ?"));
    const QDate fecha(2026, 5, 4);
    const auto ejecuto = [](QSqlQuery &q, const QVariantList &valores) {
        for (const QVariant &v : valores)
            q.addBindValue(v);
        q.exec();
    };
    const auto muevo = [&](const QString &codigo, const QString &nrocomp, int linea,
                           const QString &articulo, const QString &deposito, const char *es,
                           double cantidad, double precio) {
        ejecuto(lectura, {articulo});
        const double ppp = lectura.next() ? lectura.value(0).toDouble() : 0;
        const double signo = *es == 'S' ? -1 : 1;
        ejecuto(item, {fecha, codigo, nrocomp, QString::number(linea).rightJustified(4, u'0'),
                       articulo, deposito, QLatin1String(es), signo, cantidad, cantidad, precio,
                       precio * cantidad, precio * cantidad, ppp});
        ejecuto(stock, {signo * cantidad, articulo, deposito});
        if (stock.numRowsAffected() == 0)
            ejecuto(alta, {articulo, deposito, signo * cantidad});
    };
    for (auto _ : state) {
        QElapsedTimer reloj;
        qint64 medido = 0;
        for (int n = 0; n < kCierres; ++n) {
            const QString numero = OchoCifras(++g_orden);
            if (!e->orden(numero, e->piso)) {
                state.SkipWithError("the order could not be written");
                break;
            }
            reloj.start();
            const QString salida = QStringLiteral("0002") + OchoCifras(2 * g_orden + 1);
            const QString entrada = QStringLiteral("0002") + OchoCifras(2 * g_orden);
            db.transaction();
            const QVariant id = pendiente.Escribo(entrada, numero);
            db.commit();
            if (!id.isValid()) {
                state.SkipWithError(pendiente.UltimoError().toStdString().c_str());
                break;
            }
            db.transaction();
            ejecuto(guarda, {numero});
            ejecuto(cabeza, {fecha, QStringLiteral("SM"), salida, fecha, numero});
            for (int a = 0; a < kMaterias; ++a) {
                muevo(QStringLiteral("SM"), salida, a + 1, QStringLiteral("M%1").arg(a),
                      QStringLiteral("05"), "S", 20, 10);
                ejecuto(usado, {numero, QString::number(a + 1).rightJustified(4, u'0')});
            }
            ejecuto(proceso, {numero});
            ejecuto(cabeza, {fecha, QStringLiteral("EP"), entrada, fecha, numero});
            muevo(QStringLiteral("EP"), entrada, 1, QStringLiteral("PROD"), QStringLiteral("02"),
                  "E", 10, 4);
            ejecuto(producido, {numero});
            ejecuto(aUtilizar, {numero});
            ejecuto(cierro, {fecha, numero});
            pendiente.Borro(id);
            db.commit();
            medido += reloj.elapsed();
        }
        g_porSegundo[{motor, true}] = kCierres * 1000.0 / double(qMax<qint64>(1, medido));
    }
    state.SetItemsProcessed(state.iterations() * kCierres);
    ConexionGestion.swap(e->gestion);
}

} // namespace

BENCHMARK_CAPTURE(Cierres, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaCorridaReal);
BENCHMARK_CAPTURE(ConsultasCierres, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaCorridaReal);
BENCHMARK_CAPTURE(Cierres, Postgres, MotorDePrueba::Postgres)->Apply(UnaCorridaReal);
BENCHMARK_CAPTURE(ConsultasCierres, Postgres, MotorDePrueba::Postgres)->Apply(UnaCorridaReal);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasRegistros::Registro();
    TablasComunes::Registro();
    ClsOrdprod::RegistroTablas();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.EstructuraArticulos = QStringLiteral("13");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ImprimoRazones(g_porSegundo, "cierres");
    g_empresas.clear();
    ConexionGestion.reset();
    benchmark::Shutdown();
    return 0;
}
