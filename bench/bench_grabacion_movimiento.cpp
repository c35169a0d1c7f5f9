// Saving stock movements of 20 items (sizes and two serials each), each movement reserved and
// posted with durable commits, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL:
// the movement window's save (number, header, items, stock, average cost, serials and their
// history) beside, in the same run, a plain baseline that writes the same rows by prepared
// QSqlQuery statements with the same commits; movements per second of each and their ratio are
// printed at the end.

#include "BaseDePrueba.h"
#include "ClsArticulo.h"
#include "ClsItcabeza.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "GrabacionMovimiento.h"
#include "NumeroDelContador.h"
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

// Times the saving of batches of 200 stock movements, once through GrabacionMovimiento and once
// through hand-written queries. Both cases take their company from empresa, which lends its
// connection to the global ConexionGestion until the case swaps it back, and both fill their
// movements with llenoMovimiento. The two cases of an engine share one company, so stock left by
// the first is there for the second. Each case stores its rate in g_porSegundo, from which main
// prints the ratios once all cases have run.
constexpr int kMovimientos = 200;
constexpr int kItemsPorMovimiento = 20;

struct EmpresaMovimientos
{
    // Declared before the connections so that it is destroyed after them, when they no longer use
    // the database.
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    // A second connection to the same database, used by the plain queries so that they do not run
    // on the one lent to the program.
    clsConexion piso;
    bool lista = false;

    explicit EmpresaMovimientos(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista())
            return;
        for (clsConexion *c : {gestion.get(), &piso}) {
            base->configuro(*c);
            c->MostrarErrores = false;
        }
        // The tables are created through the first connection before the second one opens. Any
        // step that fails leaves lista false and the later ones are not tried.
        lista = gestion->OpenDB() && Esquema::CreoTablasFaltantes(*gestion) && piso.OpenDB();
        // The row is a blank text of 100 characters with values set at fixed positions counted
        // from zero. Each replace puts in as many characters as it takes out, so the later
        // positions do not shift.
        QString f(100, QLatin1Char(' '));
        f.replace(15, 2, QStringLiteral("VM"));
        f[18] = QLatin1Char('1');
        f[21] = QLatin1Char('E');
        f[22] = QLatin1Char('S');
        f.replace(53, 2, QStringLiteral("01"));
        lista = lista && gestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) "
                                                         "VALUES ('SI121EN',?)"),
                                          QVariantList{f});
        // One article for each item of a movement, M0 to M19, so no article repeats within a
        // movement. PPPML starts at zero and the saves build the average cost from there.
        for (int a = 0; lista && a < kItemsPorMovimiento; ++a)
            lista = gestion->Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,INVENTARIO,NROSERIE,MODIFDESCR,PPPML) "
                               "VALUES (?,'S','S','N',0)"),
                QVariantList{QStringLiteral("M%1").arg(a)});
    }
};

std::map<MotorDePrueba, std::unique_ptr<EmpresaMovimientos>> g_empresasMovimiento;
TasasPorMotor g_porSegundo; // (engine, baseline) -> rate
// Shared by both cases and both engines and never reset, so no movement number comes up twice in
// the process.
int g_numero = 0;
// Goes into the serial numbers, so another iteration on the same company does not enter the same
// serials again.
int g_tanda = 0;

// Creates the company on the engine's first use and returns it with its connection in
// ConexionGestion. On null the case is already marked as skipped and nothing was swapped, so the
// caller just returns. Otherwise the caller must swap the connection back when it ends.
EmpresaMovimientos *empresa(benchmark::State &state, MotorDePrueba motor)
{
    auto &e = g_empresasMovimiento[motor];
    if (!e)
        e = std::make_unique<EmpresaMovimientos>(motor);
    if (!e->lista) {
        state.SkipWithError(e->base->motivo().toStdString().c_str());
        return nullptr;
    }
    ConexionGestion.swap(e->gestion);
    // Read after the swap, so that the engine type is that of the connection just lent.
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    return e.get();
}

// Joins the four numbers with dashes, so batch 3, movement 7, item 0 and serial 1 give 3-7-0-1.
// The separators keep 1 and 11 from running together with their neighbours.
QString Serie(int tanda, int movimiento, int item, int k)
{
    return QStringLiteral("%1-%2-%3-%4").arg(tanda).arg(movimiento).arg(item).arg(k);
}

// The movement both sides save: twenty items of two units in two sizes, each with two serials
// that begin with `prefijo`.
void llenoMovimiento(GrabacionMovimiento::Movimiento &mov, MovimientosStock::ItemsMovimiento &items,
                     const MovimientosStock::CodigoMovimiento &codigo, int tanda, int m,
                     const QString &prefijo)
{
    for (int i = 0; i < kItemsPorMovimiento; ++i) {
        MovimientosStock::RegItemMovimiento r;
        r.articulo = QStringLiteral("M%1").arg(i);
        r.sentido = QStringLiteral("E");
        r.depositoEntrada = QStringLiteral("01");
        // The two units agree with the one unit in each of two sizes and with the two serials. The
        // plain statements have these quantities written in, so a change here must be made there
        // too.
        r.unidades = 2;
        // The price depends only on the item, 10 for the first and 29 for the last. Consultas
        // computes the same figure again for its rows.
        r.precioML = 10 + i;
        r.talles[0] = 1;
        r.talles[1] = 1;
        r.series[0] = prefijo + Serie(tanda, m, i, 0);
        r.series[1] = prefijo + Serie(tanda, m, i, 1);
        items.TomoRegistro(r);
    }
    mov.codigoMovimiento = QStringLiteral("EN");
    mov.codigo = codigo;
    mov.emision = QDate(2026, 4, 6);
    mov.sucursal = QStringLiteral("0001");
}

void Grabacion(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaMovimientos *e = empresa(state, motor);
    if (!e)
        return;
    GrabacionMovimiento::Servicios servicios;
    // Supplies the number without a counter in the database, as 0001 followed by eight digits.
    // Consultas uses the prefix 0002, so the two series stay apart.
    servicios.PidoNumero = [](const GrabacionMovimiento::Movimiento &) {
        return std::optional(
            NumeroEscrito(QStringLiteral("0001") +
                          QString::number(++g_numero).rightJustified(8, QLatin1Char('0'))));
    };
    const MovimientosStock::CodigoMovimiento codigo =
        MovimientosStock::LeoCodigoMovimiento(QStringLiteral("EN"));
    for (auto _ : state) {
        const int tanda = ++g_tanda;
        QElapsedTimer reloj;
        // The clock also covers the building of the movement, which Consultas counts as well.
        reloj.start();
        for (int m = 0; m < kMovimientos; ++m) {
            MovimientosStock::ItemsMovimiento items;
            GrabacionMovimiento::Movimiento mov;
            llenoMovimiento(mov, items, codigo, tanda, m, {});
            GrabacionMovimiento::Grabacion g(servicios);
            ClsItcabeza cabeza;
            if (g.Acepto(mov, items, cabeza) != GrabacionMovimiento::Fin::Grabada) {
                state.SkipWithError("the save failed");
                break;
            }
        }
        // The break above leaves only the inner loop. This one leaves the benchmark loop, which
        // must not go on after an error, and keeps an incomplete batch from being stored as a
        // rate.
        if (state.error_occurred())
            break;
        // With 200 movements in 4,000 ms this gives 50 per second. A later iteration writes over
        // the same key, so the last one is what gets printed.
        g_porSegundo[{motor, false}] = kMovimientos * 1000.0 / double(reloj.elapsed());
    }
    state.SetItemsProcessed(state.iterations() * kMovimientos);
    // Gives the company its connection back. Without this the next case on the engine would swap
    // the wrong pointer into ConexionGestion.
    ConexionGestion.swap(e->gestion);
}

// The same rows by hand, with the program's three durable commits: the header that reserves
// the number with the pending row that holds the movement's text; the pending row marked
// printed; per item its row, its stock, the article's cost and its two serials with their
// history, and the pending row's delete. The movement's text is made as the program makes it,
// each time it writes it.
void Consultas(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaMovimientos *e = empresa(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    const bool postgres = motor == MotorDePrueba::Postgres;
    QSqlQuery cabeza(db), item(db), stock(db), alta(db), suma(db), lectura(db), articulo(db),
        serie(db), historia(db);
    PendienteDelPiso pendiente(db, QStringLiteral("SI091VM0002X"), QStringLiteral("EN"),
                               QStringLiteral("X"), QStringLiteral("ST"));
    const MovimientosStock::CodigoMovimiento codigo =
        MovimientosStock::LeoCodigoMovimiento(QStringLiteral("EN"));
    cabeza.prepare(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,FECVENC,"
                                  "COTIZACION,MONEDAORIG,MONEDAIMP) VALUES (?,'EN',?,'X',?,1,'L',"
                                  "'L')"));
    item.prepare(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                "ARTICULO,REGISTRO,ES,SIGNO,UNIDADES,CANTALLE00,CANTALLE01,"
                                "PRECIOML,TOTALML,NOGRAVT1ML,PPPML) VALUES "
                                "(?,'EN',?,'X',?,?,'01','E',1,2,1,1,?,?,?,?)"));
    // Tried before the insert below, which runs only when this changes no row.
    stock.prepare(QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES + 2, TALLE00 = TALLE00 + 1, "
                                 "TALLE01 = TALLE01 + 1 WHERE ARTICULO = ? AND DEPOSITO = '01' AND "
                                 "DESPACHO = '0' AND PARTIDA = '0'"));
    alta.prepare(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                                "BULTOS,TALLE00,TALLE01) VALUES (?,'01','0','0',2,0,1,1)"));
    suma.prepare(QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO = ?"));
    // On PostgreSQL the article row stays locked until the commit, so nobody else can change the
    // cost between this reading and the update. SQLite has no such clause.
    lectura.prepare(QStringLiteral("SELECT PPPML FROM ARTICULO WHERE NUMERO = ?") +
                    (postgres ? QStringLiteral(" FOR UPDATE") : QString()));
    articulo.prepare(QStringLiteral("UPDATE ARTICULO SET PPPML = ? WHERE NUMERO = ?"));
    serie.prepare(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,FECENTRADA,COMENTRADA,"
                                 "DEPOSITO) VALUES (?,?,?,?,'01')"));
    historia.prepare(QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                    "NROSERIE,ARTICULO) VALUES (?,'EN',?,'X',?,?,?)"));
    const QDate fecha(2026, 4, 6);
    bool bien = true;
    // Once a statement fails, bien stays false and the later calls run nothing, so the result can
    // be tested after a group of statements instead of after each one.
    const auto corro = [&state, &bien](QSqlQuery &q) { bien = bien && CorroDelPiso(state, q); };
    for (auto _ : state) {
        const int tanda = ++g_tanda;
        QElapsedTimer reloj;
        reloj.start();
        for (int m = 0; m < kMovimientos && bien; ++m) {
            const QString numero = QStringLiteral("0002") +
                                   QString::number(++g_numero).rightJustified(8, QLatin1Char('0'));
            MovimientosStock::ItemsMovimiento items;
            GrabacionMovimiento::Movimiento mov;
            llenoMovimiento(mov, items, codigo, tanda, m, QStringLiteral("Q"));
            // The number is split as the movement holds it, so 000200000021 becomes 0002 and
            // 00000021.
            mov.sucursalNumero = numero.left(4);
            mov.numero = numero.mid(4);
            // The first commit covers the header and the pending row together, so a reserved
            // number is not left without the text of its movement.
            db.transaction();
            cabeza.addBindValue(fecha);
            cabeza.addBindValue(numero);
            cabeza.addBindValue(fecha);
            corro(cabeza);
            const QVariant id = pendiente.Escribo(
                numero, QString::fromUtf8(GrabacionMovimiento::SesionEnTexto(mov, items)));
            db.commit();
            if (!id.isValid()) {
                state.SkipWithError(pendiente.UltimoError().toStdString().c_str());
                break;
            }
            // This runs between the first commit and the next transaction, so it is made durable
            // by itself.
            pendiente.MarcoImpreso(
                id, numero, QString::fromUtf8(GrabacionMovimiento::SesionEnTexto(mov, items)));
            // The last transaction holds all twenty items and the removal of the pending row.
            db.transaction();
            for (int i = 0; i < kItemsPorMovimiento && bien; ++i) {
                const QString art = QStringLiteral("M%1").arg(i);
                const QString renglon = QString::number(i + 1).rightJustified(4, QLatin1Char('0'));
                // The old cost is read before anything of the item is written, because the new
                // average is worked out from it.
                lectura.addBindValue(art);
                corro(lectura);
                const double ppp = lectura.next() ? lectura.value(0).toDouble() : 0;
                stock.addBindValue(art);
                corro(stock);
                // No row changed means that the article has no stock in this deposit yet, so a row
                // is added that starts with the two units.
                if (bien && stock.numRowsAffected() == 0) {
                    alta.addBindValue(art);
                    corro(alta);
                }
                // The sum is taken after the stock was raised, so it already includes the two new
                // units.
                suma.addBindValue(art);
                corro(suma);
                const double unidades = suma.next() ? suma.value(0).toDouble() : 2;
                // Weighs the earlier units at the old cost with the two new ones at their price.
                // For item index 3 with 8 units now in stock and an old cost of 13, it is (6 * 13
                // + 26) / 8 = 13. With no earlier stock it is 26 / 2, also 13.
                const double nuevo = ((unidades - 2) * ppp + 2 * (10 + i)) / unidades;
                articulo.addBindValue(nuevo);
                articulo.addBindValue(art);
                corro(articulo);
                // After the line and the article come the unit price, the total twice (for TOTALML
                // and NOGRAVT1ML) and the new average cost, in the order of the insert's columns.
                for (const QVariant &v : QVariantList{fecha, numero, renglon, art, 10 + i,
                                                      2 * (10 + i), 2 * (10 + i), nuevo})
                    item.addBindValue(v);
                corro(item);
                for (int k = 0; k < 2; ++k) {
                    const QString s = items.SeriesFilas()(i, k);
                    for (const QVariant &v : QVariantList{art, s, fecha, numero})
                        serie.addBindValue(v);
                    corro(serie);
                    // The history takes the serial before the article, the reverse of the serial's
                    // own insert above.
                    for (const QVariant &v : QVariantList{fecha, numero, renglon, s, art})
                        historia.addBindValue(v);
                    corro(historia);
                }
            }
            if (!bien) {
                // Takes back only the items of this movement. Its header and pending row were
                // committed earlier and remain.
                db.rollback();
                break;
            }
            // Deleted in the same transaction as the items are written, so the pending row
            // disappears only if they are stored.
            pendiente.Borro(id);
            db.commit();
        }
        if (!bien)
            break;
        g_porSegundo[{motor, true}] = kMovimientos * 1000.0 / double(reloj.elapsed());
    }
    state.SetItemsProcessed(state.iterations() * kMovimientos);
    ConexionGestion.swap(e->gestion);
}

} // namespace

// The cases run in the order they are registered here, so on each engine the program's save finds
// the company new and the plain queries find the stock it left.
BENCHMARK_CAPTURE(Grabacion, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaCorridaReal);
BENCHMARK_CAPTURE(Consultas, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaCorridaReal);
BENCHMARK_CAPTURE(Grabacion, Postgres, MotorDePrueba::Postgres)->Apply(UnaCorridaReal);
BENCHMARK_CAPTURE(Consultas, Postgres, MotorDePrueba::Postgres)->Apply(UnaCorridaReal);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The tables are registered before any case runs, because the first use of an engine creates
    // the tables of its company.
    TablasRegistros::Registro();
    TablasComunes::Registro();
    GrabacionMovimiento::RegistroTablas();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.HistorialSerie = QStringLiteral("S");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ImprimoRazones(g_porSegundo, "movimientos");
    // The companies are global, so without this their connections would be closed only after the
    // application object is gone.
    g_empresasMovimiento.clear();
    ConexionGestion.reset();
    benchmark::Shutdown();
    return 0;
}
