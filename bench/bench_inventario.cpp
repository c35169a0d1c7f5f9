// The inventory differences over 20,000 counts and the purge of 200,000 goods-voucher items, on
// SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL: the program's runs, each one
// transaction under the company's run mark, beside, in the same run, a plain baseline that does
// the same reads and writes by prepared QSqlQuery statements in one transaction; rows per second
// of each and their ratio are printed.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DepuracionMovimientosStock.h"
#include "DiferenciasInventario.h"
#include "Esquema.h"
#include "RutinasBaseDatos.h"
#include "SentenciasDelPrograma.h"
#include "TablasComunes.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasStock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace {

// Times two of the program's runs, the inventory differences and the purge, each against a
// handwritten counterpart, on each engine. A company holds two connections to one database:
// gestion, which is swapped into the global ConexionGestion while a case runs, and piso, which
// seeds the rows and runs the counterparts. Every case starts with empresaInventario, which
// creates the company on first use and swaps the connection in, and ends with devuelvoInventario,
// which swaps it back. The cases leave their rates in g_filas, and main prints the pairs that have
// both halves.
constexpr int kConteos = 20000;
constexpr int kItems = 200000;
// The 200,000 items form 100,000 entry and exit pairs, so each of these articles gets 50 entries
// and 50 exits.
constexpr int kArticulosPurga = 2000;

// gestion is held by pointer because it trades places with ConexionGestion: during a case this
// member holds whatever the global held before. piso stays here throughout.
struct EmpresaInventario
{
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    clsConexion piso;
    bool lista = false;

    // lista is carried through every step with &&, so the first failure stops the remaining work
    // and stays visible to empresaInventario.
    explicit EmpresaInventario(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista())
            return;
        for (clsConexion *c : {gestion.get(), &piso}) {
            base->configuro(*c);
            c->MostrarErrores = false;
        }
        // The order matters: the tables are created through gestion before piso opens, and a
        // failure at any point skips the rest.
        lista = gestion->OpenDB() && Esquema::CreoTablasFaltantes(*gestion) && piso.OpenDB();
        const auto codigo = [](const char *tipo, char sentido) {
            QString f(100, QLatin1Char(' '));
            f.replace(15, 2, QLatin1String(tipo));
            f[18] = QLatin1Char('1');
            f[21] = QLatin1Char(sentido);
            return f;
        };
        // The last two letters of each key are the movement codes the runs ask for later: AE and
        // AS in corroDiferencias, DE and DS in Purga.
        const std::pair<const char *, QString> tablas[] = {{"SI121AE", codigo("AI", 'E')},
                                                           {"SI121AS", codigo("AI", 'S')},
                                                           {"SI121DE", codigo("VM", 'E')},
                                                           {"SI121DS", codigo("VM", 'S')}};
        for (const auto &[clave, funcion] : tablas)
            lista = lista && gestion->Execute(
                                 QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QString::fromLatin1(clave), funcion});
        // One transaction for all the articles, which spares a commit per row. It is committed
        // only if every insert succeeded.
        QSqlDatabase db = piso.ConexionActiva();
        db.transaction();
        QSqlQuery articulo(db);
        articulo.prepare(QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO,INVENTARIO,PPPML,DESPACHO,PARTIDA) VALUES (?,'S',10,"
            "'N','N')"));
        for (int a = 0; lista && a < kConteos; ++a) {
            // Zero-padded to five digits, I00000 to I19999, so that text order is also numeric
            // order. The seeding functions below build the same codes and must keep this format.
            articulo.addBindValue(QStringLiteral("I%1").arg(a, 5, 10, QLatin1Char('0')));
            lista = articulo.exec();
        }
        lista = lista && db.commit();
    }
};

// One company per engine, created by the first case that needs it and reused by the others of that
// engine.
std::map<MotorDePrueba, std::unique_ptr<EmpresaInventario>> g_empresasInventario;
// Rows per second: program, plain.
std::map<std::pair<MotorDePrueba, int>, std::pair<double, double>> g_filas;

// Returns null, with the case already marked as skipped and nothing swapped, when the company
// could not be prepared. Any other result obliges the caller to call devuelvoInventario before it
// ends.
EmpresaInventario *empresaInventario(benchmark::State &state, MotorDePrueba motor)
{
    // A reference into the map, so the company made below is stored there. One that failed is
    // stored too: later cases of that engine are skipped without a second attempt.
    auto &e = g_empresasInventario[motor];
    if (!e)
        e = std::make_unique<EmpresaInventario>(motor);
    if (!e->lista) {
        state.SkipWithError(
            QString(e->base->motivo() + e->gestion->ErrDescription()).toStdString().c_str());
        return nullptr;
    }
    ConexionGestion.swap(e->gestion);
    // These settings are global and depend on the engine, so they are copied again for every case
    // from the connection just swapped in.
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    RutinasBaseDatos::Base().FORMATOFECHA = ConexionGestion->FormatoFecha;
    RutinasBaseDatos::Base().FECHA = ConexionGestion->EntrecomilladorFecha;
    RutinasBaseDatos::Base().CONCATENACION = ConexionGestion->Concatenacion;
    return e.get();
}

void devuelvoInventario(EmpresaInventario *e)
{
    // A second swap undoes the first: the company gets its connection back and the global gets its
    // earlier content.
    ConexionGestion.swap(e->gestion);
}

// A count of 1 for every article, none of them in stock: every count is an entry to post.
void preparoConteos(EmpresaInventario &e)
{
    QSqlDatabase db = e.piso.ConexionActiva();
    // Items and stock are emptied along with the counts, because an earlier run leaves its
    // postings there and the next would then find stock.
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM INVENTAR"));
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM ITITEMS"));
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM ITCABEZA"));
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM STOCK"));
    db.transaction();
    QSqlQuery q(db);
    // The count date, 30 June 2026, lies inside the range corroDiferencias asks for, and is the
    // date PisoDiferencias compares movements with.
    q.prepare(QStringLiteral("INSERT INTO INVENTAR (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,FECHA,"
                             "STOCK,BULTOS) VALUES (?,'01','000000000000','000000000000',"
                             "'2026-06-30',1,0)"));
    for (int a = 0; a < kConteos; ++a) {
        q.addBindValue(QStringLiteral("I%1").arg(a, 5, 10, QLatin1Char('0')));
        q.exec();
    }
    db.commit();
}

// Items of 2026 for the purge: an entry of 3 and an exit of 1 of each article, in vouchers of
// 100 items.
void preparoItems(EmpresaInventario &e)
{
    QSqlDatabase db = e.piso.ConexionActiva();
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM ITITEMS"));
    QSqlQuery(db).exec(QStringLiteral("DELETE FROM ITCABEZA"));
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                             "REGISTRO,DESPACHO,PARTIDA,ES,SIGNO,UNIDADES,PPPML) VALUES "
                             "('2026-01-10','MV',?,'X',?,?,'01','0','0',?,?,?,10)"));
    // Items come in pairs: 0 and 1 are the entry and exit of I00000, 2 and 3 those of I00001, and
    // item 4,000 starts again at I00000. Item 12,345 is odd, so it is an exit; it falls in voucher
    // 000100000123 as item 0045, for article 6,172 % 2,000 = 172, that is I00172.
    for (int i = 0; i < kItems; ++i) {
        const bool entrada = i % 2 == 0;
        q.addBindValue(QStringLiteral("0001%1").arg(i / 100, 8, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("%1").arg(i % 100, 4, 10, QLatin1Char('0')));
        q.addBindValue(
            QStringLiteral("I%1").arg((i / 2) % kArticulosPurga, 5, 10, QLatin1Char('0')));
        q.addBindValue(entrada ? QStringLiteral("E") : QStringLiteral("S"));
        q.addBindValue(entrada ? 1 : -1);
        // Units are stored positive and SIGNO carries the direction, so each pair nets 3 - 1 = 2.
        q.addBindValue(entrada ? 3 : 1);
        q.exec();
    }
    db.commit();
}

// The differences of the counts from `desde` to `hasta`, with the run's settings.
DiferenciasInventario::Resultado corroDiferencias(const QString &desde = {},
                                                  const QString &hasta = {})
{
    // The timed run passes no article bounds, while preparoPiso gives the same article twice to
    // post a single count.
    DiferenciasInventario::Pedido p;
    p.desdeArticulo = desde;
    p.hastaArticulo = hasta;
    p.depositos = {QStringLiteral("01")};
    p.desdeFecha = QDate(2026, 1, 1);
    p.hastaFecha = QDate(2026, 12, 31);
    p.generar = true;
    p.fechaToma = true;
    p.sucursal = QStringLiteral("0001");
    // Both codes need their row in TABLAS, which the company's constructor inserts under SI121AE
    // and SI121AS.
    p.codigoEntrada = QStringLiteral("AE");
    p.codigoSalida = QStringLiteral("AS");
    return DiferenciasInventario::ProcesoDiferencias(p, nullptr);
}

void Diferencias(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaInventario *e = empresaInventario(state, motor);
    if (!e)
        return;
    for (auto _ : state) {
        // Seeding is kept out of the library's time by the pause, and out of the printed rate
        // because reloj starts after it.
        state.PauseTiming();
        preparoConteos(*e);
        state.ResumeTiming();
        QElapsedTimer reloj;
        reloj.start();
        if (corroDiferencias() != DiferenciasInventario::Resultado::Terminado)
            state.SkipWithError("the differences failed");
        // Nanoseconds over 1e9 are seconds, so 20,000 counts in 2 s are stored as 10,000 per
        // second. A later iteration would overwrite the value.
        g_filas[{motor, 0}].first = kConteos / (double(reloj.nsecsElapsed()) / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * kConteos);
    devuelvoInventario(e);
}

// What the baseline takes from the program, so that it reads and writes what the program does:
// the texts of the article's read, the item's insert and the stock's write (the insert that
// adds to the row when it is there) and clearing, and the item's row as the program wrote it
// for one count.
struct SentenciasDelPiso
{
    QSqlQuery articulo, item, stock, limpieza;
    QVariantList fila;
    // Where the item's row holds what changes from one count to the next, and where the
    // article's read gives what the item takes.
    int nrocomp = -1, renglon = -1, codigo = -1, sello = -1, unidades = -1, bultos = -1;
    int inventario = -1, ppp = -1;
    // Empty while nothing has failed; PisoDiferencias tests it once, after its commit, instead of
    // after every statement.
    QString fallo;
};

bool preparoPiso(SentenciasDelPiso &s, EmpresaInventario &e)
{
    const QString muestra = QStringLiteral("I00000");
    QStringList textos;
    {
        // The recorder lives only within this block, so just the sample run is captured; the texts
        // are taken out before it ends.
        const SentenciasEnviadas enviadas(*ConexionGestion);
        if (corroDiferencias(muestra, muestra) != DiferenciasInventario::Resultado::Terminado) {
            s.fallo = QStringLiteral("the sample count was not posted");
            return false;
        }
        textos = enviadas.textos();
    }
    QString insercion, lectura;
    // When several statements match, the last one sent is kept.
    for (const QString &t : std::as_const(textos)) {
        if (t.startsWith(QStringLiteral("INSERT INTO ITITEMS ")))
            insercion = t;
        if (t.startsWith(QStringLiteral("SELECT ")) &&
            t.contains(QStringLiteral(" FROM ARTICULO ")))
            lectura = t;
    }
    const QSqlDatabase db = e.piso.ConexionActiva();
    // The sample's row is looked up by its article; preparoConteos emptied the items beforehand,
    // so no older posting can be taken for it.
    const std::optional<QVariantList> fila =
        FilaInsertada(db, insercion, QStringLiteral("ARTICULO = ?"), {muestra});
    if (!fila) {
        s.fallo = QStringLiteral("the sample item was not found");
        return false;
    }
    s.fila = *fila;
    s.articulo = QSqlQuery(db);
    s.item = QSqlQuery(db);
    s.stock = QSqlQuery(db);
    s.limpieza = QSqlQuery(db);
    const QStringList columnas = ColumnasInsertadas(insercion);
    // The numbers agree with what PisoDiferencias binds: one value per item column, one article,
    // eight values for the stock row and the four key values for the clearing.
    if (!Preparo(s.item, textos, insercion, static_cast<int>(columnas.size()), s.fallo) ||
        !Preparo(s.articulo, textos, lectura, 1, s.fallo) ||
        !Preparo(s.stock, textos, QStringLiteral("INSERT INTO STOCK"), 8, s.fallo) ||
        !Preparo(s.limpieza, textos, ConexionGestion->DeleteFrom + QStringLiteral(" STOCK"), 4,
                 s.fallo))
        return false;
    const auto en = [&columnas](const char *c) {
        return static_cast<int>(columnas.indexOf(QLatin1String(c)));
    };
    s.nrocomp = en("NROCOMP");
    s.renglon = en("ITEM");
    s.codigo = en("ARTICULO");
    s.sello = en("FECALTA");
    s.unidades = en("UNIDADES");
    s.bultos = en("BULTOS");
    // The position in the SELECT list is the index that value() takes when the article is read.
    const QStringList leidas =
        ColumnasDe(lectura, QStringLiteral("SELECT "), QStringLiteral(" FROM"));
    s.inventario = static_cast<int>(leidas.indexOf(QStringLiteral("INVENTARIO")));
    s.ppp = static_cast<int>(leidas.indexOf(QStringLiteral("PPPML")));
    if (s.nrocomp < 0 || s.renglon < 0 || s.codigo < 0 || s.sello < 0 || s.unidades < 0 ||
        s.bultos < 0 || s.inventario < 0 || s.ppp < 0) {
        s.fallo = QStringLiteral("a column the baseline sets is not among the program's");
        return false;
    }
    return true;
}

// The same by hand, in one commit: each count's article, its stock at its date, its item as the
// program writes it and its stock row inserted or added to, and cleared when empty.
void PisoDiferencias(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaInventario *e = empresaInventario(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    for (auto _ : state) {
        state.PauseTiming();
        preparoConteos(*e);
        SentenciasDelPiso s;
        const bool preparado = preparoPiso(s, *e);
        // Seeds a second time because preparoPiso has just posted the first article; without this,
        // that article would not start from empty stock as the others do.
        preparoConteos(*e);
        state.ResumeTiming();
        if (!preparado) {
            state.SkipWithError(s.fallo.toStdString().c_str());
            // Leaves the loop instead of returning, so that devuelvoInventario below still gives
            // the connection back.
            break;
        }
        QElapsedTimer reloj;
        reloj.start();
        db.transaction();
        QSqlQuery conteos(db), ahora(db), despues(db);
        ahora.prepare(QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO = ? AND "
                                     "DEPOSITO = '01'"));
        despues.prepare(QStringLiteral("SELECT SUM(UNIDADES*SIGNO) FROM ITITEMS WHERE ARTICULO = "
                                       "? AND REGISTRO = '01' AND FECEMISION > '2026-06-30'"));
        conteos.exec(QStringLiteral("SELECT ARTICULO, STOCK FROM INVENTAR ORDER BY ARTICULO"));
        // A single timestamp for all the rows, taken once before the loop.
        const QString sello =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QVariant deposito = QStringLiteral("01");
        const QVariant cero = QStringLiteral("0");
        QVariantList fila = s.fila;
        int n = 0;
        while (conteos.next()) {
            const QString articulo = conteos.value(0).toString();
            s.articulo.bindValue(0, articulo);
            Corro(s.articulo, s.fallo);
            // Articles that are missing or not flagged S are passed over without raising n, so the
            // check after the commit notices them.
            if (!s.articulo.next() ||
                s.articulo.value(s.inventario).toString() != QLatin1String("S"))
                continue;
            ahora.addBindValue(articulo);
            ahora.exec();
            const double hay = ahora.next() ? ahora.value(0).toDouble() : 0;
            despues.addBindValue(articulo);
            despues.exec();
            const double luego = despues.next() ? despues.value(0).toDouble() : 0;
            // hay - luego takes the movements after the count date back out, giving the stock on
            // that date. With 5 now and 2 entered since, it was 3, and a count of 1 gives 1 - 3 =
            // -2. For the seeded rows it is 1 - (0 - 0) = 1.
            const double diferencia = conteos.value(1).toDouble() - (hay - luego);
            // Vouchers hold 500 items, both numbered from 1: n = 499 is item 0500 of voucher
            // 000100000001, n = 500 is item 0001 of 000100000002, and the last count, n = 19,999,
            // closes voucher 40.
            fila[s.nrocomp] = QStringLiteral("0001%1").arg(n / 500 + 1, 8, 10, QLatin1Char('0'));
            fila[s.renglon] = QStringLiteral("%1").arg(n % 500 + 1, 4, 10, QLatin1Char('0'));
            fila[s.codigo] = articulo;
            fila[s.sello] = sello;
            fila[s.unidades] = diferencia;
            fila[s.bultos] = diferencia;
            // Every column is bound again for each row; those not set above keep the values of the
            // sample's row.
            for (int k = 0; k < fila.size(); ++k)
                s.item.bindValue(k, fila[k]);
            Corro(s.item, s.fallo);
            const QVariant clave[] = {articulo, deposito, cero, cero};
            for (int k = 0; k < 4; ++k)
                s.stock.bindValue(k, clave[k]);
            // After the key at 0 to 3, positions 4 and 6 both take the difference, and 5 and 7
            // take zero.
            for (int k : {4, 6}) {
                s.stock.bindValue(k, diferencia);
                s.stock.bindValue(k + 1, 0.0);
            }
            Corro(s.stock, s.fallo);
            // The clearing takes the same four key values, so it can only touch the stock row just
            // written.
            for (int k = 0; k < 4; ++k)
                s.limpieza.bindValue(k, clave[k]);
            Corro(s.limpieza, s.fallo);
            ++n;
        }
        db.commit();
        g_filas[{motor, 0}].second = kConteos / (double(reloj.nsecsElapsed()) / 1e9);
        // Every seeded article is flagged S, so a complete run posts exactly 20,000 counts. A
        // smaller n fails the case even when no statement reported an error.
        if (!s.fallo.isEmpty() || n != kConteos)
            state.SkipWithError(
                QString(QStringLiteral("the baseline failed: ") + s.fallo).toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * kConteos);
    devuelvoInventario(e);
}

void Purga(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaInventario *e = empresaInventario(state, motor);
    if (!e)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        // The purge consumes its input, so the items are seeded again for each iteration, outside
        // both clocks.
        preparoItems(*e);
        state.ResumeTiming();
        QElapsedTimer reloj;
        reloj.start();
        // The cut-off, 31 March 2026, is later than the 10 January of every seeded item, so all
        // 200,000 fall within the purge. DE and DS are the summary codes the constructor put in
        // TABLAS.
        if (DepuracionMovimientosStock::Proceso(
                {QDate(2026, 3, 31), QStringLiteral("DE"), QStringLiteral("DS")}) !=
            DepuracionMovimientosStock::Resultado::Terminado)
            state.SkipWithError("the purge failed");
        g_filas[{motor, 1}].first = kItems / (double(reloj.nsecsElapsed()) / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    devuelvoInventario(e);
}

// The same by hand: the sums by combination and direction, the deletes and the summary items,
// in one commit.
void PisoPurga(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaInventario *e = empresaInventario(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    for (auto _ : state) {
        state.PauseTiming();
        preparoItems(*e);
        state.ResumeTiming();
        QElapsedTimer reloj;
        reloj.start();
        db.transaction();
        QSqlQuery grupos(db), item(db);
        // Gives 2,000 articles times two directions, 4,000 groups: 50 * 3 = 150 for each entry
        // group and 50 * -1 = -50 for each exit group. Cancelled items are left out of the sums,
        // though the deletes below filter by date alone.
        grupos.exec(QStringLiteral(
            "SELECT ARTICULO, REGISTRO, DESPACHO, PARTIDA, ES, SUM(UNIDADES*SIGNO) FROM ITITEMS "
            "WHERE FECEMISION <= '2026-03-31' AND FECANULACION IS NULL GROUP BY ARTICULO, "
            "REGISTRO, DESPACHO, PARTIDA, ES ORDER BY ARTICULO, REGISTRO, DESPACHO, PARTIDA, ES"));
        // The groups are copied to memory first, because the deletes that follow empty the table
        // they are read from.
        std::vector<std::pair<QStringList, double>> filas;
        while (grupos.next())
            filas.push_back({{grupos.value(0).toString(), grupos.value(1).toString(),
                              grupos.value(2).toString(), grupos.value(3).toString(),
                              grupos.value(4).toString()},
                             grupos.value(5).toDouble()});
        // Has to come before the summary inserts: those rows are dated 2026-03-31, which also
        // meets the <= condition, so they would be deleted with the rest.
        for (const char *t : {"ITITEMS", "ITCABEZA", "ITSERIE"})
            QSqlQuery(db).exec(QStringLiteral("DELETE FROM ") + QLatin1String(t) +
                               QStringLiteral(" WHERE FECEMISION <= '2026-03-31'"));
        item.prepare(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                    "ARTICULO,REGISTRO,DESPACHO,PARTIDA,ES,SIGNO,UNIDADES) VALUES "
                                    "('2026-03-31',?,?,'X',?,?,?,?,?,?,?,?)"));
        int n = 0;
        for (const auto &[clave, unidades] : filas) {
            const bool salida = clave[4] == QLatin1String("S");
            item.addBindValue(salida ? QStringLiteral("DS") : QStringLiteral("DE"));
            // The 4,000 summaries fill eight vouchers of 500 items, under the prefix 0009, where
            // the seeded vouchers use 0001.
            item.addBindValue(QStringLiteral("0009%1").arg(n / 500 + 1, 8, 10, QLatin1Char('0')));
            item.addBindValue(QStringLiteral("%1").arg(n % 500 + 1, 4, 10, QLatin1Char('0')));
            // The five key parts are bound in the order of the SELECT, which is also the column
            // order of the insert.
            for (int c = 0; c < 5; ++c)
                item.addBindValue(clave[c]);
            item.addBindValue(salida ? -1 : 1);
            // The sum is signed but the column holds a magnitude: an exit group of -50 is stored
            // as 50 units with SIGNO -1, and their product is -50 again.
            item.addBindValue(std::abs(unidades));
            item.exec();
            ++n;
        }
        db.commit();
        // The rate counts the items purged, not the 4,000 summaries written, so it compares
        // directly with the one Purga stores.
        g_filas[{motor, 1}].second = kItems / (double(reloj.nsecsElapsed()) / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    devuelvoInventario(e);
}

void UnaVezInventario(benchmark::internal::Benchmark *b)
{
    // A single iteration, since every pass has to seed its tables again. Real time is used because
    // a database server's work does not show in this process's CPU time.
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

} // namespace

// The engine is bound here as an argument, so each function is registered once per engine, and
// each program run is followed by its counterpart.
BENCHMARK_CAPTURE(Diferencias, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaVezInventario);
BENCHMARK_CAPTURE(PisoDiferencias, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaVezInventario);
BENCHMARK_CAPTURE(Diferencias, Postgres, MotorDePrueba::Postgres)->Apply(UnaVezInventario);
BENCHMARK_CAPTURE(PisoDiferencias, Postgres, MotorDePrueba::Postgres)->Apply(UnaVezInventario);
BENCHMARK_CAPTURE(Purga, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaVezInventario);
BENCHMARK_CAPTURE(PisoPurga, Sqlite, MotorDePrueba::Sqlite)->Apply(UnaVezInventario);
BENCHMARK_CAPTURE(Purga, Postgres, MotorDePrueba::Postgres)->Apply(UnaVezInventario);
BENCHMARK_CAPTURE(PisoPurga, Postgres, MotorDePrueba::Postgres)->Apply(UnaVezInventario);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The registrations and the decimal settings come before RunSpecifiedBenchmarks, since the
    // cases create their companies while it runs.
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasStock::Registro();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.Sucursal = QStringLiteral("0001");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const char *const corridas[] = {"conteos de diferencias", "items depurados"};
    // A pair is printed only when both halves were measured, so a skipped engine or a filtered
    // case gives no line.
    for (const auto &[clave, filas] : g_filas)
        if (filas.first > 0 && filas.second > 0)
            std::printf("%s por segundo, %s: programa %.1f, sentencias preparadas %.1f, "
                        "relación %.2f\n",
                        corridas[clave.second],
                        clave.first == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL", filas.first,
                        filas.second, filas.second / filas.first);
    // The companies and the global connection are released while the QCoreApplication still
    // exists, not at static destruction.
    g_empresasInventario.clear();
    ConexionGestion.reset();
    benchmark::Shutdown();
    return 0;
}
