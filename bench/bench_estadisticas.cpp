// The statistics generation over 50,000 goods-voucher items of a month (5,000 invoices of ten
// items, 500 articles; TMOX_BENCH_FILAS sets another count of items) into ten article statistics,
// 13,500 rows, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL, committed durably
// as one run: the program's generation beside, in the same run, a plain baseline that reads the
// same items with the same join and upserts a row for every item and statistic by one prepared
// QSqlQuery statement bound by position, in one transaction. Items per second of each, from the
// medians, and their ratio are printed, with the memory the generation takes above what the
// process held before it. Each engine runs in a process of its own, which makes its company once;
// each run starts on the statistics emptied and, on PostgreSQL, vacuumed.
//
// The generation gathers each row's sums over the records that add into it, up to 20,000 rows at a
// time, and writes each row once. Written once for every record, as the plain side writes them, a
// run slows as it goes on PostgreSQL: it is one transaction, and each update of a row leaves a
// version of it, with an entry in the key's index, that only the commit lets go, and every next
// upsert of the key looks through all of them twice (the conflict's check, then its own new
// entry's), comparing the case-blind keys entry by entry. Measured so, on a server loaded by other
// work, the plain side went at 858 items per second at 10,000 items and at 607 and 748 at 50,000
// in two runs; the generation, when it still wrote a row for every record, at 1,900, and at 364
// and 1,196. A run of 1,000,000 items written per record went at 438 items per second in its first
// 5 minutes, 183 in the next 10 and 124 in the 14 after; its upserts took the server 0.21 ms each
// on average over the first 1.4 million and 0.66 ms over the next 2.1 million, 521 buffers visited
// each by then against 63 at 10,000 items, and it was stopped after 29 minutes at 353,000 items,
// the process's peak at 77 MiB since its first seconds. Of the server's samples in that run, at 2
// million upserts (perf on its backend), the conflict's check took 45 %, the new index entries
// 34 %, the case-blind comparisons within both 35 % and the fetches of the versions from the table
// 24 %; the backend was on its processor 90 % of the time, 8 % reading the table and its index (by
// then 168 and 92 MiB for 13,500 rows), 2 % waiting for the client. The versions a run deletes
// weigh on the next till a vacuum clears them: 20,000 upserts over 1,000 keys took 2.24 s after a
// run of 200,000 deleted, 0.29 s after it was vacuumed. Written per record, the ratio stayed
// unsettled on the loaded server all the same: 0.45 at 10,000 items, 1.67 and 0.63 at 50,000 in
// two runs one after the other (1.43 on SQLite). Gathered, the generation writes its 13,500 rows
// once a run whatever the items: 0.06 times the plain side's time at 10,000 items and 0.02 at
// 50,000 in both runs on PostgreSQL, 0.59 on SQLite; at 1,000,000 items it takes 26.5 s on
// PostgreSQL (37,800 items per second), and 23.5 s on SQLite against the plain side's 39.4 (0.60).
//
// Memory: flat in the items. The records are read forward between the sums' writes, which go to no
// table the read takes: on SQLite the read's statement stays open under the writes, on PostgreSQL
// it is a cursor of the run's transaction, read 2,000 records a block, each block's round trip
// carrying the sums written since the last. Read whole before the first sum, as the generation
// read them before, the period's records took 1,749 MiB above what the process held at 1,000,000
// items on SQLite (the process's peak 1,789 MiB), and on PostgreSQL every sum besides waited in
// memory for the commit, 701 MiB at 50,000 items already. Read so, with the sums gathered, the
// generation takes 4.0 MiB at 50,000 items on SQLite and 5.8 MiB at 1,000,000 (the process's peak
// 47 MiB); on PostgreSQL 20.0 MiB at 50,000 items and 20.4 MiB at 1,000,000 (the process's peak
// 65 MiB). On SQLite reading so took the same time as reading whole: 58.9 s at 1,000,000 items
// against 57.4, and 8.42 G instructions at 5,000 items counted by callgrind against 8.35.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "Esquema.h"
#include "Estadisticas.h"
#include "GeneracionEstadisticas.h"
#include "InformeDeMedianas.h"
#include "PicoDeMemoria.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int kItemsPorFactura = 10;
const int kFacturas = std::max(1, FilasDelBenchmark(50000) / kItemsPorFactura);
constexpr int kArticulos = 500;
const QDate kDesde(2024, 3, 1);
const QDate kHasta(2024, 3, 31);
// Five article letters, monthly and fortnightly.
const char *const kEstadisticas[] = {"MF", "MG", "MH", "MK", "ML", "QF", "QG", "QH", "QK", "QL"};

QString funcion(std::initializer_list<std::pair<int, const char *>> piezas)
{
    QString f(100, u' ');
    for (const auto &[pos, t] : piezas)
        f.replace(pos - 1, int(qstrlen(t)), QLatin1String(t));
    return f;
}

struct EmpresaConItems
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaConItems(MotorDePrueba motor) : base(motor)
    {
        ConstantesInicio::CreoConexiones();
        for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get()}) {
            base.configuro(*cn);
            cn->MostrarErrores = false;
        }
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        if (!base.lista() || !ConexionGestion->OpenDB() || !ConexionGestionData->OpenDB() ||
            !Esquema::CreoTablasFaltantes(*ConexionGestion)) {
            error = ConexionGestion->ErrDescription();
            return;
        }
        QSqlQuery q(ConexionGestion->ConexionActiva());
        const auto corro = [&](const QString &s, const QVariantList &valores = {}) {
            q.prepare(s);
            for (const QVariant &v : valores)
                q.addBindValue(v);
            if (!q.exec())
                error = q.lastError().text() + QStringLiteral(": ") + s;
            return error.isEmpty();
        };
        ConexionGestion->ConexionActiva().transaction();
        bool bien = corro(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                          {QStringLiteral("SI121FS"),
                           funcion({{16, "FC"}, {22, "S"}, {41, "01"}, {43, "+"}})}) &&
                    corro(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,GENERAEST) "
                                         "VALUES ('1','UNO','S')"));
        int n = 0;
        for (const char *e : kEstadisticas) {
            const QString par = QLatin1String(e);
            bien = bien &&
                   corro(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                         {QStringLiteral("SI18101%1").arg(n++), QString(u'V' + par)}) &&
                   corro(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                         {QString(QStringLiteral("SI301V") + par + u'1'),
                          funcion({{1, "1"}, {13, "D"}, {25, "3"}})});
        }
        for (int a = 0; bien && a < kArticulos; ++a)
            bien = corro(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,GENERAEST) VALUES "
                                        "(?,'ART','S')"),
                         {QStringLiteral("A%1").arg(a, 4, 10, QLatin1Char('0'))});
        for (int f = 0; bien && f < kFacturas; ++f) {
            const QDate dia = kDesde.addDays(f % kDesde.daysInMonth());
            const QString numero = QStringLiteral("%1").arg(f, 12, 10, QLatin1Char('0'));
            bien = corro(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,"
                                        "CLIENTE,VENDEDOR) VALUES (?,'FS',?,'A','1','V1')"),
                         {dia, numero});
            for (int i = 0; bien && i < kItemsPorFactura; ++i)
                bien = corro(
                    QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO,REGISTRO,UNIDADES,TOTALML) VALUES "
                                   "(?,'FS',?,'A',?,?,?,?,?)"),
                    {dia, numero, QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                     QStringLiteral("A%1").arg((f * 7 + i) % kArticulos, 4, 10, QLatin1Char('0')),
                     QStringLiteral("0%1").arg(i % 3), i + 1, 10.5 * (i + 1)});
        }
        lista = bien && ConexionGestion->ConexionActiva().commit();
    }
    ~EmpresaConItems() { ConstantesInicio::CierroConexiones(); }

    // Each run starts on a table free of the versions of the rows the run before it wrote and
    // deleted: on PostgreSQL they stay till a vacuum clears them, and each upsert of the next run
    // looks through those of its key, whichever of the two cases ran before.
    bool vacio()
    {
        QSqlQuery q(ConexionGestion->ConexionActiva());
        return q.exec(QStringLiteral("DELETE FROM ESTADIST")) &&
               (base.motor() == MotorDePrueba::Sqlite || q.exec(QStringLiteral("VACUUM ESTADIST")));
    }
};

std::unique_ptr<EmpresaConItems> g_empresa;

int filasEstadist()
{
    QSqlQuery q(ConexionGestion->ConexionActiva());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM ESTADIST")) && q.next() ? q.value(0).toInt()
                                                                               : -1;
}

void Generacion(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    DialogosDePrueba dialogos;
    QStringList elegidas;
    for (const char *e : kEstadisticas)
        elegidas << QLatin1String(e);
    double pico = 0;
    for (auto _ : state) {
        g_empresa->vacio();
        const PicoDeMemoria memoria;
        QElapsedTimer reloj;
        reloj.start();
        const bool bien = GeneracionEstadisticas::GeneroEstadisticas(
            {QStringLiteral("V"), elegidas, kDesde, kHasta, false});
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        pico = memoria.kB() / 1024.0;
        if (!bien)
            state.SkipWithError("la generación no terminó");
    }
    state.counters["filas"] = filasEstadist();
    state.counters["memoria_MiB"] = pico;
    state.counters["items_por_s"] =
        benchmark::Counter(kFacturas * kItemsPorFactura, benchmark::Counter::kIsRate);
}

// The same items read by the same join and the same rows upserted by hand.
void QSqlQueryUpserts(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    for (auto _ : state) {
        g_empresa->vacio();
        QElapsedTimer reloj;
        reloj.start();
        db.transaction();
        QSqlQuery items(db);
        items.prepare(QStringLiteral(
            "SELECT I.FECEMISION,I.ARTICULO,I.REGISTRO,I.UNIDADES,I.TOTALML,H.CLIENTE FROM "
            "ITITEMS I INNER JOIN ITCABEZA H ON I.FECEMISION=H.FECEMISION AND "
            "I.CODMOV=H.CODMOV AND I.NROCOMP=H.NROCOMP AND I.LETRA=H.LETRA INNER JOIN ARTICULO "
            "A ON I.ARTICULO=A.NUMERO INNER JOIN CLIENTES P ON H.CLIENTE=P.NUMERO WHERE "
            "H.FECEMISION>=? AND H.FECEMISION<=? AND H.FECANULACION IS NULL AND "
            "P.GENERAEST='S' AND A.GENERAEST='S' AND H.VENDEDOR IS NOT NULL AND I.CODMOV IN "
            "('FS') ORDER BY I.FECEMISION,I.CODMOV,I.NROCOMP,I.LETRA,I.ITEM"));
        items.addBindValue(kDesde);
        items.addBindValue(kHasta);
        QSqlQuery suma(db);
        suma.prepare(QStringLiteral(
            "INSERT INTO ESTADIST (CODIGO,PERIODO,CLAVE,VALOR1,VALOR2,VALOR3,VALOR4,VALOR5) "
            "VALUES (?,?,?,?,?,?,0,0) ON CONFLICT (CODIGO,PERIODO,CLAVE) DO UPDATE SET "
            "VALOR1=ESTADIST.VALOR1+EXCLUDED.VALOR1,VALOR2=ESTADIST.VALOR2+EXCLUDED.VALOR2,"
            "VALOR3=ESTADIST.VALOR3+EXCLUDED.VALOR3"));
        bool bien = items.exec();
        while (bien && items.next()) {
            const QDate dia = items.value(0).toDate();
            const QString articulo = items.value(1).toString().leftJustified(6);
            const QString deposito = items.value(2).toString();
            const QString parte = items.value(5).toString().leftJustified(7);
            for (const char *e : kEstadisticas) {
                QString clave;
                switch (e[1]) {
                case 'F':
                    clave = articulo;
                    break;
                case 'G':
                    clave = articulo + parte;
                    break;
                case 'H':
                    clave = articulo + deposito;
                    break;
                case 'K':
                    clave = deposito + articulo;
                    break;
                default:
                    clave = parte + articulo;
                    break;
                }
                suma.addBindValue(QString(QStringLiteral("V") + QLatin1String(e)));
                suma.addBindValue(Estadisticas::ClavePeriodo(dia, QChar::fromLatin1(e[0])));
                suma.addBindValue(clave.trimmed());
                suma.addBindValue(1.0);
                suma.addBindValue(items.value(4).toDouble());
                suma.addBindValue(items.value(3).toDouble());
                bien = suma.exec();
            }
        }
        bien = bien && db.commit();
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!bien)
            state.SkipWithError(suma.lastError().text().toUtf8().constData());
    }
    state.counters["filas"] = filasEstadist();
    state.counters["items_por_s"] =
        benchmark::Counter(kFacturas * kItemsPorFactura, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(Generacion)->Apply(NueveRepeticionesPorMotor)->Repetitions(3);
BENCHMARK(QSqlQueryUpserts)->Apply(NueveRepeticionesPorMotor)->Repetitions(3);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    InformeDeMedianas informe;
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe, true))
        return *fin;
    benchmark::Shutdown();
    const double programa = informe.tiempos["Generacion"];
    const double base = informe.tiempos["QSqlQueryUpserts"];
    if (programa > 0 && base > 0)
        std::printf("generación / QSqlQuery: %.2f veces el tiempo\n", programa / base);
    g_empresa.reset();
    return 0;
}
