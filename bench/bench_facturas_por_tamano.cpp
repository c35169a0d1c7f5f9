// Posting wholesale invoices, each committed durably, into a company whose sales tables already
// hold 10,000, 100,000 and 1,000,000 earlier rows each (the invoice heads and items, the customer
// ledger with its vouchers and rates, the audit trail), on SQLite and on the PostgreSQL server
// that TMOX_TEST_PG names (skipped without one): the earlier rows are copies of one posted
// invoice over a thousand customers (the invoice's own among them), filled untimed in one
// transaction per size, the company growing from one size to the next. Printed per size: the
// invoices per second, and how many times the largest size takes the smallest, which stays near
// one while every statement of the posting reads by key. Each engine runs in a process of its
// own.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "EmpresaPorMotor.h"
#include "FacturaDeBenchmark.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlField>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// The run whose invoice the earlier rows copy: no timed run takes its number.
constexpr int kCorridaModelo = 9000;
constexpr int kClientes = 1000;

// Each table an invoice writes, with the column whose text holds the invoice's number.
constexpr std::pair<const char *, const char *> kTablasDeVentas[] = {
    {"ITCABEZA", "NROCOMP"},  {"ITITEMS", "NROCOMP"},        {"CTACLICOMP", "NROINTERNO"},
    {"CTACLI", "NROINTERNO"}, {"CTACLITASAS", "NROINTERNO"}, {"AUDITA", "CLAVE"}};

struct EmpresaConVentas : EmpresaDeFacturas
{
    int filas = 0; // earlier rows per table
    double segundosDeLlenado = 0;
    bool conModelo = false; // the invoice the earlier rows copy, posted

    using EmpresaDeFacturas::EmpresaDeFacturas;

    // Each sales table grown to `hasta` earlier rows, in one transaction; false, with the error,
    // when they could not be made or more were made already.
    bool crezco(int hasta)
    {
        if (hasta < filas) {
            error = QStringLiteral("la base ya tiene %1 filas previas").arg(filas);
            return false;
        }
        QElapsedTimer reloj;
        reloj.start();
        const QString modelo = numero(kCorridaModelo, 0);
        if (!conModelo) {
            SesionFacturacion::DatosPosteo d = factura();
            d.confirmacion.numeroComprobante = modelo;
            if (!SesionFacturacion::GraboFactura(d)) {
                error = QStringLiteral("no se grabó la factura modelo");
                return false;
            }
            conModelo = true;
        }
        const bool sqlite = base.motor() == MotorDePrueba::Sqlite;
        // The customer first: a new number may hold the customer's digits, never the model's.
        const QString cliente =
            NumeroEnSerie(sqlite, QStringLiteral("I % %1 + 1").arg(kClientes), 7);
        const QString nuevo =
            QStringLiteral("'7' || ") + NumeroEnSerie(sqlite, QStringLiteral("I"), 11);
        QStringList sentencias, analisis;
        for (const auto &[tabla, conNumero] : kTablasDeVentas) {
            // PostgreSQL keeps the names it was given unquoted in lower case.
            const QString nombre = QString::fromLatin1(tabla);
            const QSqlRecord registro =
                ConexionGestion->ConexionActiva().record(sqlite ? nombre : nombre.toLower());
            QStringList columnas, valores;
            for (int i = 0; i < registro.count(); ++i) {
                const QSqlField campo = registro.field(i);
                // The audit's sequence numbers itself.
                if (campo.name().compare(QLatin1String("SECUENCIA"), Qt::CaseInsensitive) == 0)
                    continue;
                const QString s = QStringLiteral("S.") + campo.name();
                columnas << campo.name();
                valores << (campo.metaType().id() == QMetaType::QString
                                ? QStringLiteral("REPLACE(REPLACE(%1, '0000001', %2), '%3', %4)")
                                      .arg(s, cliente, modelo, nuevo)
                                : s);
            }
            // The model's rows first, so that SQLite walks the series for each of them.
            const QString serie =
                sqlite ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT %1 UNION ALL SELECT I + "
                                        "1 FROM N WHERE I < %2) ")
                             .arg(filas + 1)
                             .arg(hasta)
                       : QString();
            const QString numeros =
                sqlite
                    ? QStringLiteral("N")
                    : QStringLiteral("generate_series(%1, %2) AS N(I)").arg(filas + 1).arg(hasta);
            sentencias << QStringLiteral("INSERT INTO %1 (%2) %3SELECT %4 FROM (SELECT * FROM %1 "
                                         "WHERE %5 LIKE '%%6%') S CROSS JOIN %7")
                              .arg(QString::fromLatin1(tabla), columnas.join(u','), serie,
                                   valores.join(u','), QString::fromLatin1(conNumero), modelo,
                                   numeros);
            analisis << QStringLiteral("ANALYZE ") + QString::fromLatin1(tabla);
        }
        Transaccion t(*ConexionGestion);
        if (!CorroSentencias(sentencias, error))
            return false;
        if (!t.commit()) {
            error = ConexionGestion->ErrDescription();
            return false;
        }
        if (!CorroSentencias(analisis, error))
            return false;
        // A table whose model rows were not found would stay small.
        for (const auto &[tabla, conNumero] : kTablasDeVentas)
            if (ValorDe(*ConexionGestion,
                        QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabla))
                    .toInt() < hasta) {
                error = QStringLiteral("%1 no llegó a %2 filas")
                            .arg(QString::fromLatin1(tabla))
                            .arg(hasta);
                return false;
            }
        filas = hasta;
        segundosDeLlenado = double(reloj.nsecsElapsed()) / 1e9;
        return true;
    }
};

std::unique_ptr<EmpresaConVentas> g_empresa;
int g_corrida = 0;

// The sizes in order, each run three times.
void Tamanos(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor", "filas"});
    for (const int motor : {0, 1})
        for (const int filas : {10'000, 100'000, 1'000'000})
            b->Args({motor, filas});
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
    b->ReportAggregatesOnly(true);
}

void PosteoConVentasPrevias(benchmark::State &state)
{
    EmpresaConVentas *e = EmpresaDelCaso(state, g_empresa);
    if (!e)
        return;
    const int filas = int(state.range(1));
    if (filas != e->filas) {
        if (!e->crezco(filas)) {
            state.SkipWithError(("no se pudo llenar la base: " + e->error).toUtf8().constData());
            return;
        }
        std::fprintf(stderr, "%d filas previas por tabla llenadas en %.1f s\n", filas,
                     e->segundosDeLlenado);
    }
    SesionFacturacion::DatosPosteo d = factura();
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < kFacturas; ++i) {
            d.confirmacion.numeroComprobante = numero(corrida, i);
            if (!SesionFacturacion::GraboFactura(d)) {
                state.SkipWithError("posting failed");
                return;
            }
        }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * kFacturas);
}

// The console report, keeping each size's median time.
class InformePorTamano final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            const auto filas = r.run_name.args.find("filas:");
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" &&
                filas != std::string::npos)
                tiempos[std::stoi(r.run_name.args.substr(filas + 6))] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<int, double> tiempos; // milliseconds per run of kFacturas, by earlier rows
};

} // namespace

BENCHMARK(PosteoConVentasPrevias)->Apply(Tamanos);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PreparoProgramaDeFacturas();
    if (!CasosFiltrados(argc, argv))
        return CorroUnProcesoPorFiltro({QStringLiteral("/motor:0/"), QStringLiteral("/motor:1/")});
    benchmark::Initialize(&argc, argv);
    InformePorTamano informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    for (const auto &[filas, ms] : informe.tiempos)
        std::printf("Facturas por segundo con %d filas previas: %.0f\n", filas,
                    kFacturas / (ms / 1000));
    if (informe.tiempos.size() > 1)
        std::printf("Con %d filas previas el posteo tarda %.2f veces lo que con %d\n",
                    informe.tiempos.rbegin()->first,
                    informe.tiempos.rbegin()->second / informe.tiempos.begin()->second,
                    informe.tiempos.begin()->first);
    g_empresa.reset();
    CierroConexionesDelPrograma();
    benchmark::Shutdown();
    return 0;
}
