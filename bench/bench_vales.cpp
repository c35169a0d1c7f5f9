// Posting production slips of 30 materials, each slip numbered, reserved and posted with durable
// commits, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL: the slip's save
// (header, items, stock at average cost under the article's lock, the order's used quantities)
// beside, in the same run, a plain baseline that writes the same rows by prepared QSqlQuery
// statements with the same commits; slips per second of each and their ratio are printed.

#include "BaseDePrueba.h"
#include "ClsOrdprod.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "PendienteDelPiso.h"
#include "RazonPorMotor.h"
#include "RutinasBaseDatos.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "ValesProduccion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A timed run of either side writes 100 slips of 30 items, 3,000 item rows.
constexpr int kVales = 100;
constexpr int kMateriales = 30;

// One engine's database with two connections to it: gestion takes the place of the program's
// global connection while a case runs, and piso serves the baseline. base is declared first and so
// is destroyed last, after both connections.
struct EmpresaVales
{
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    clsConexion piso;
    bool lista = false;

    explicit EmpresaVales(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista())
            return;
        for (clsConexion *c : {gestion.get(), &piso}) {
            base->configuro(*c);
            c->MostrarErrores = false;
        }
        // The tables are made through the first connection before the second one opens; a failure
        // at any point stops the chain and leaves lista false.
        lista = gestion->OpenDB() && Esquema::CreoTablasFaltantes(*gestion) && piso.OpenDB();
        // FUNCION is laid out by position in 100 characters, counted from 0. Each replacement is
        // as long as what it replaces (15 for 15, 2 for 2), so the later positions do not move.
        QString f(100, QLatin1Char(' '));
        f.replace(0, 15, QStringLiteral("CONSUMO").leftJustified(15));
        f.replace(15, 2, QStringLiteral("VP"));
        f[18] = QLatin1Char('1');
        f[21] = QLatin1Char('S');
        lista = lista && gestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) "
                                                         "VALUES ('SI121VS',?)"),
                                          QVariantList{f});
        // Item 0000 is the order's header, the row whose UTILIZADOP the baseline raises by one per
        // slip. The 1,000,000 to produce is far above what a run uses: 100 slips take 200 units of
        // a material.
        lista = lista &&
                gestion->Execute(QStringLiteral(
                    "INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,APRODUCIR,UTILIZADO,"
                    "UTILIZADOP,FECAPROBADA) VALUES ('00000001','0000','PROD','05',1000000,0,0,"
                    "'2026-01-02')"));
        // Material a is article M<a> and order item a + 1, so M0 goes with 0001 and M29 with 0030;
        // vale and the baseline build the same pairs. The average cost is 10 for all of them. The
        // loop stops at the first insert that fails.
        for (int a = 0; lista && a < kMateriales; ++a) {
            const QString articulo = QStringLiteral("M%1").arg(a);
            lista = gestion->Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,INVENTARIO,"
                                                    "NROSERIE,MODIFDESCR,PPPML) VALUES "
                                                    "(?,'S','N','N',10)"),
                                     QVariantList{articulo}) &&
                    gestion->Execute(
                        QStringLiteral("INSERT INTO ORDPROD (NUMERO,ITEM,ARTICULO,DEPOSITO,"
                                       "APRODUCIR,UTILIZADO,UTILIZADOP) VALUES ('00000001',?,?,"
                                       "'01',1000000,0,0)"),
                        QVariantList{QString::number(a + 1).rightJustified(4, QLatin1Char('0')),
                                     articulo});
        }
    }
};

// Both cases of an engine share one entry, so the second continues on the rows the first one left.
std::map<MotorDePrueba, std::unique_ptr<EmpresaVales>> g_empresasVales;
TasasPorMotor g_valesPorSegundo; // (engine, baseline) -> rate
// Shared by both sides and never set back, so a number is not repeated between iterations; the
// prefixes 0001 and 0002 also keep the two sides apart.
int g_numeroVale = 0;

// Builds the engine's database the first time it is asked for, then puts its connection in the
// global ConexionGestion. A caller that gets a pointer must swap back before it ends; on nullptr
// nothing was swapped and there is nothing to undo.
EmpresaVales *empresaVales(benchmark::State &state, MotorDePrueba motor)
{
    auto &e = g_empresasVales[motor];
    if (!e)
        e = std::make_unique<EmpresaVales>(motor);
    // An entry that failed stays in the map, so the engine's other case is skipped too without a
    // new attempt.
    if (!e->lista) {
        state.SkipWithError(e->base->motivo().toStdString().c_str());
        return nullptr;
    }
    ConexionGestion.swap(e->gestion);
    // Taken from the global connection, so it has to come after the swap.
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    return e.get();
}

// The slip both sides save: one of every material of the order, two units of each.
ValesProduccion::Vale vale(const ValesProduccion::CodigoVale &codigo)
{
    ValesProduccion::Vale v;
    v.codigo = codigo;
    v.sucursal = QStringLiteral("0001");
    v.emision = QDate(2026, 5, 4);
    v.aProducir = 1;
    for (int a = 0; a < kMateriales; ++a) {
        const QString item = QString::number(a + 1).rightJustified(4, QLatin1Char('0'));
        // The fields go by position, so their order must follow the type's declaration. The item
        // number fills the first two.
        v.filas.push_back({item, item, QStringLiteral("M%1").arg(a), {}, QStringLiteral("01"), 0,
                           0, 2, 2, 0, {}, {}, {}, {}});
    }
    return v;
}

void Vales(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaVales *e = empresaVales(state, motor);
    if (!e)
        return;
    ValesProduccion::Servicios servicios;
    // Numbers come from the counter, with no query: four digits of prefix and eight of number, so
    // 7 gives 000100000007.
    servicios.PidoNumero = [](const ValesProduccion::Vale &) -> std::optional<QString> {
        return QStringLiteral("0001") +
               QString::number(++g_numeroVale).rightJustified(8, QLatin1Char('0'));
    };
    // Read once before the clock starts, so it is not part of the measured time.
    const ValesProduccion::CodigoVale codigo =
        *ValesProduccion::LeoCodigoVale(QStringLiteral("VS"));
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        for (int n = 0; n < kVales; ++n) {
            // Slip and save object are new each time and the order's header is read again, all of
            // it inside the measured time.
            ValesProduccion::Vale v = vale(codigo);
            v.orden.setConexionActiva(*ConexionGestion);
            v.orden.Leer(QStringLiteral("00000001"), ClsOrdprod::Cabecera);
            ValesProduccion::Grabacion g(servicios);
            // This break leaves only the inner loop; the check after it leaves the outer one
            // before a rate is stored, so a run cut short yields no figure.
            if (g.Acepto(v, QStringLiteral("Vales")) != ValesProduccion::Fin::Grabada) {
                state.SkipWithError("the slip failed");
                break;
            }
        }
        if (state.error_occurred())
            break;
        // Milliseconds to slips per second: 100 slips in 500 ms are 200. The key's false marks the
        // program's side and true the baseline; a later iteration replaces the figure.
        g_valesPorSegundo[{motor, false}] = kVales * 1000.0 / double(reloj.elapsed());
    }
    state.SetItemsProcessed(state.iterations() * kVales);
    // Failures inside the loop break instead of returning, so this swap is reached and the global
    // connection is given back.
    ConexionGestion.swap(e->gestion);
}

// The same rows by hand, with the program's three durable commits: the header that reserves
// the number with the pending row that holds the slip's text; the pending row marked printed;
// the order's header, per material its item, its stock under the article's lock and the order
// item's used quantities, and the pending row's delete. The slip's text is made as the
// program makes it, each time it writes it.
void ConsultasVales(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaVales *e = empresaVales(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    const bool postgres = motor == MotorDePrueba::Postgres;
    // Prepared once for all the slips, outside the clock; the loop only binds and runs them.
    QSqlQuery cabeza(db), orden(db), item(db), stock(db), alta(db), lectura(db), usado(db);
    PendienteDelPiso pendiente(db, QStringLiteral("SI091VP0002X"), QStringLiteral("VS"),
                               QStringLiteral("X"), QStringLiteral("VP"));
    const ValesProduccion::CodigoVale codigo =
        *ValesProduccion::LeoCodigoVale(QStringLiteral("VS"));
    cabeza.prepare(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,FECVENC,"
                                  "COTIZACION,MONEDAORIG,MONEDAIMP,NROORDPRO,TRANSPORTE) VALUES "
                                  "(?,'VS',?,'X',?,1,'L','L','00000001','000')"));
    orden.prepare(QStringLiteral("UPDATE ORDPROD SET UTILIZADOP = UTILIZADOP + 1 WHERE NUMERO = "
                                 "'00000001' AND ITEM = '0000'"));
    item.prepare(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                "ARTICULO,REGISTRO,ES,SIGNO,UNIDADES,BULTOS,PRECIOML,TOTALML,"
                                "NOGRAVT1ML,PPPML) VALUES (?,'VS',?,'X',?,?,'01','S',-1,2,2,?,?,?,"
                                "?)"));
    // Takes two units from an existing stock row. When it touches none, the insert below starts
    // the row at -2, which is 0 less the same two units; the next slip brings it to -4.
    stock.prepare(QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES - 2 WHERE ARTICULO = ? AND "
                                 "DEPOSITO = '01' AND DESPACHO = '0' AND PARTIDA = '0'"));
    alta.prepare(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                                "BULTOS) VALUES (?,'01','0','0',-2,0)"));
    // On PostgreSQL the read locks the article's row until the commit. SQLite has no such clause:
    // there a writing transaction locks the whole database.
    lectura.prepare(QStringLiteral("SELECT PPPML FROM ARTICULO WHERE NUMERO = ?") +
                    (postgres ? QStringLiteral(" FOR UPDATE") : QString()));
    usado.prepare(QStringLiteral("UPDATE ORDPROD SET UTILIZADO = UTILIZADO + 2, UTILIZADOP = "
                                 "UTILIZADOP + 2 WHERE NUMERO = '00000001' AND ITEM = ?"));
    const QDate fecha(2026, 5, 4);
    bool bien = true;
    // After the first failure bien stays false and the remaining statements are not run; the loops
    // look at it to stop.
    const auto corro = [&state, &bien](QSqlQuery &q) { bien = bien && CorroDelPiso(state, q); };
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        for (int n = 0; n < kVales && bien; ++n) {
            const QString numero =
                QStringLiteral("0002") +
                QString::number(++g_numeroVale).rightJustified(8, QLatin1Char('0'));
            ValesProduccion::Vale v = vale(codigo);
            v.numero = numero;
            // The header and the pending row are committed together, so the number is not reserved
            // without the slip's text beside it.
            db.transaction();
            // Bound in the order of the marks: issue date, number and due date, which is the same
            // day.
            for (const QVariant &valor : QVariantList{fecha, numero, fecha})
                cabeza.addBindValue(valor);
            corro(cabeza);
            const QVariant id =
                pendiente.Escribo(numero, QString::fromUtf8(ValesProduccion::SesionEnTexto(v)));
            db.commit();
            if (!id.isValid()) {
                state.SkipWithError(pendiente.UltimoError().toStdString().c_str());
                break;
            }
            // Stands between the two transactions, so the printed mark is committed apart from
            // both.
            pendiente.MarcoImpreso(id, numero, QString::fromUtf8(ValesProduccion::SesionEnTexto(v)));
            db.transaction();
            corro(orden);
            for (int a = 0; a < kMateriales && bien; ++a) {
                const QString art = QStringLiteral("M%1").arg(a);
                const QString renglon = QString::number(a + 1).rightJustified(4, QLatin1Char('0'));
                // The article is read, and on PostgreSQL locked, before its stock is touched; the
                // cost read here also goes into the item.
                lectura.addBindValue(art);
                corro(lectura);
                const double ppp = lectura.next() ? lectura.value(0).toDouble() : 0;
                // With a cost of 10 the item gets price 10, total and untaxed amount 20 for its
                // two units, and average cost 10. The order is that of the insert's marks; the v
                // here is the value being bound, not the slip.
                for (const QVariant &v :
                     QVariantList{fecha, numero, renglon, art, ppp, 2 * ppp, 2 * ppp, ppp})
                    item.addBindValue(v);
                corro(item);
                stock.addBindValue(art);
                corro(stock);
                if (bien && stock.numRowsAffected() == 0) {
                    alta.addBindValue(art);
                    corro(alta);
                }
                usado.addBindValue(renglon);
                corro(usado);
            }
            // Undoes the order's and the materials' changes of this slip; its header and pending
            // row were committed earlier and remain.
            if (!bien) {
                db.rollback();
                break;
            }
            // Deleted in the transaction that writes the items, so the pending row goes only if
            // they are committed.
            pendiente.Borro(id);
            db.commit();
        }
        if (!bien)
            break;
        g_valesPorSegundo[{motor, true}] = kVales * 1000.0 / double(reloj.elapsed());
    }
    state.SetItemsProcessed(state.iterations() * kVales);
    ConexionGestion.swap(e->gestion);
}


} // namespace

// Each engine's program case and baseline are registered side by side and fill the two rates that
// its ratio needs.
BENCHMARK_CAPTURE(Vales, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaCorridaReal);
BENCHMARK_CAPTURE(ConsultasVales, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaCorridaReal);
BENCHMARK_CAPTURE(Vales, Postgres, MotorDePrueba::Postgres)->Apply(UnaCorridaReal);
BENCHMARK_CAPTURE(ConsultasVales, Postgres, MotorDePrueba::Postgres)->Apply(UnaCorridaReal);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The tables are registered and the decimals set before the cases run, since the databases are
    // created inside them.
    TablasRegistros::Registro();
    TablasComunes::Registro();
    ClsOrdprod::RegistroTablas();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.EstructuraArticulos = QStringLiteral("13");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ImprimoRazones(g_valesPorSegundo, "vales");
    // The companies are destroyed while app still exists, each one's connections before its
    // database. By then the swaps have put back the global connection's own pointer, which is
    // released next.
    g_empresasVales.clear();
    ConexionGestion.reset();
    benchmark::Shutdown();
    return 0;
}
