// The customers' movements by date over 100,000 account rows (2,000 customers of 50 rows each;
// TMOX_BENCH_FILAS sets another count), on SQLite and on the PostgreSQL server that TMOX_TEST_PG
// names (skipped without one), to a text file and to an .xlsx workbook; beside them, in the same
// run, the same rows read by plain QSqlQuery and the same output written bare (see
// ListadoDesnudo). Each case reports both times, their ratio and the process's peak memory while
// the listing runs (its high-water mark is reset before it, so neither the company's making nor
// the bare side's reading back of the workbook counts). Past the cells a sheet read back may
// hold (at 1,000,000 rows, say), the workbook case reports the listing's time and peak alone.
// Each engine runs in a process of its own, which creates its rows once.
//
// Memory: at 1,000,000 rows the workbook (1,000,001 sheet rows, 73 MB) was produced with the
// listing's peak at 56 MiB on SQLite and 63 MiB on PostgreSQL.
//
// Why the text case stays above 1.5 times its plain side (2.2 to 3.7 in time on a loaded machine;
// callgrind, SQLite, 100,000 rows of 2,000 customers): the listing spends 6.2 G instructions, its
// plain side 3.0 G (2.7 G reading the rows, 0.3 G writing the same bytes bare). Of the listing's,
// 4.3 G go to the customers' rows: 3.1 G read through the connection layer (the plain side's
// reading and the layer's copy of each row), 0.8 G each row decoded (amounts rounded, annulled rows
// and rates of 0) and 0.2 G the code's kind, sign and cash condition; 1.4 G to making and writing
// each line (four amounts, two dates and the voucher's number formatted, the page's room) and the
// rest to the voucher groups' balance condition and the party and general totals. The plain side
// formats nothing: its write is of the listing's own lines, already made, so what it leaves out,
// the decoding and the formatting of every line, is itself about 0.8 of the plain side's whole
// work.
//
// On PostgreSQL it stays further above (2.5 to 5.0 times on a loaded machine) for the same work and
// one cost more: the driver turns a column's text into a value only when asked for it, and the
// plain side asks for one column of each row's 19. Callgrind, the same rows: the listing spends
// 5.4 G instructions, its plain side 0.8 G (0.5 G reading, 0.3 G writing). Of the listing's, 2.4 G
// go to the connection layer taking every column of every row into its own fields, 0.95 G of it the
// driver's rows taken one at a time, as a party's rows are walked holding only the one being
// decoded (the plain side takes each customer's rows in one piece); 0.7 G to decoding each row and
// 1.4 G to making and writing the lines, as on SQLite, where the plain reading pays those
// conversions itself. Both sides send one statement of each customer's rows: 2,005 statements in
// all against the plain side's 2,001 (perf at 1 kHz: the listing on the processor 0.63 s of its
// 1.31 s).
//
// The workbook case sits about 1.5 times its plain side on SQLite and 1.65 on PostgreSQL in
// instructions (1.5 to 2.1 in time on a loaded machine). Callgrind: the listing spends 26.5 G
// on SQLite and 25.7 G on PostgreSQL, its plain side 15.2 G writing the same cells bare and
// 2.5 G or 0.4 G reading. Both close a workbook alike, most of it compressing (8.3 G the
// listing's, 7.5 G the bare one); the listing's 2.2 million cells cost 9.5 G through its output,
// the bare side's same cells about 7.7 G; the rest is the reading, decoding and lines of the
// text case, which the bare side leaves out.

#include "EmpresaPorMotor.h"
#include "LadoListado.h"
#include "ListadoDesnudo.h"
#include "MemoriaDelProceso.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasReportes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPorCliente = 50;

int clientes()
{
    return std::max(1, FilasDelBenchmark(100'000) / kPorCliente);
}

// The customers "0000001" onwards, each with kPorCliente invoices of March, every fifth one a
// receipt.
struct EmpresaDeCuentas
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeCuentas(MotorDePrueba motor) : base(motor)
    {
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        const bool sqlite = motor == MotorDePrueba::Sqlite;
        const auto numero = [sqlite](const QString &expresion, int ancho) {
            return NumeroEnSerie(sqlite, expresion, ancho);
        };
        const QString serie = sqlite ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL "
                                                      "SELECT I + 1 FROM N WHERE I < %1) ")
                                     : QString();
        const QString desde = sqlite ? QStringLiteral(" FROM N")
                                     : QStringLiteral(" FROM generate_series(1, %1) AS N(I)");
        const QString fecha = sqlite ? QStringLiteral("date('2026-03-01', '+' || (I % 28) || "
                                                      "' days')")
                                     : QStringLiteral("DATE '2026-03-01' + (I % 28)");
        const int cuantos = clientes();
        const QString filas = QString::number(cuantos * kPorCliente);
        const QStringList sentencias{
            QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES ('SI121FA', '") +
                QStringLiteral("Factura        FC").leftJustified(59) +
                QStringLiteral("+'), ('SI121RC', '") +
                QStringLiteral("Recibo         RC").leftJustified(59) +
                QStringLiteral("-'), ('SI08101', 'Cuenta Corriente')"),
            QStringLiteral("INSERT INTO VENDEDOR (NUMERO, APEYNOM) VALUES ('001', 'Uno')"),
            QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, VENDEDOR, COBRADOR) ") +
                (sqlite ? serie.arg(cuantos) : serie) + QStringLiteral("SELECT ") +
                numero(QStringLiteral("I"), 7) + QStringLiteral(", 'CLIENTE ' || I, '001', '001'") +
                desde.arg(cuantos),
            QStringLiteral("INSERT INTO CTACLI (CLIENTE, CABEZA, CODCABEZA, APLICADO, CODAPLICAD, "
                           "CONDCOMPRA, FECEMISION, FECVENC, NROREAL, VENDEDOR, MONEDAORIG, "
                           "TOTALML, SALDOML, TOTALME, SALDOME, COTIZACION) ") +
                (sqlite ? serie.arg(filas) : serie) + QStringLiteral("SELECT ") +
                numero(QStringLiteral("(I - 1) / ") + QString::number(kPorCliente) +
                           QStringLiteral(" + 1"),
                       7) +
                QStringLiteral(", ") + numero(QStringLiteral("I"), 12) +
                QStringLiteral(", CASE WHEN I % 5 = 0 THEN 'RC' ELSE 'FA' END, '000000000000', "
                               "CASE WHEN I % 5 = 0 THEN 'RC' ELSE 'FA' END, '01', ") +
                fecha + QStringLiteral(", ") + fecha + QStringLiteral(", ") +
                numero(QStringLiteral("I"), 12) +
                QStringLiteral(", '001', 'L', I % 100 + 0.5, I % 100 + 0.5, 0, 0, 1") +
                desde.arg(filas)};
        if (!CorroSentencias(sentencias, error))
            return;
        QSqlQuery analisis(ConexionGestion->ConexionActiva());
        for (const char *tabla : {"CLIENTES", "CTACLI"})
            if (!analisis.exec(QStringLiteral("ANALYZE ") + QLatin1String(tabla))) {
                error = analisis.lastError().text();
                return;
            }
        lista = true;
    }
    ~EmpresaDeCuentas() { ConstantesInicio::CierroConexiones(); }
    EmpresaDeCuentas(const EmpresaDeCuentas &) = delete;
    EmpresaDeCuentas &operator=(const EmpresaDeCuentas &) = delete;
};

std::unique_ptr<EmpresaDeCuentas> g_empresa;

bool Imprimo(RegistroListado &r)
{
    PedidoCuentas p;
    p.tipo = QStringLiteral("F");
    p.condicion = QStringLiteral("1");
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    return LadoListado::ListoMovimientos(r, p, [] { return false; });
}

// The same rows read plainly: the customers, then each one's rows of the period in the
// listing's order, every column the listing reads.
std::optional<double> LecturaPlana()
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery clientes(ConexionGestion->ConexionActiva());
    if (!clientes.exec(QStringLiteral("SELECT NUMERO, RAZONSOC, TELEFONOS FROM CLIENTES ORDER BY "
                                      "NUMERO")))
        return std::nullopt;
    QSqlQuery filas(ConexionGestion->ConexionActiva());
    filas.prepare(QStringLiteral(
        "SELECT CABEZA, CODCABEZA, APLICADO, CODAPLICAD, CONDCOMPRA, FECEMISION, NROREAL, "
        "FECVENC, VENDEDOR, MONEDAORIG, LETRA, USUARIO, TOTALML, SALDOML, TOTALME, SALDOME, "
        "COTIZACION, XFILLER, FECANULACION FROM CTACLI WHERE CLIENTE = ? AND FECEMISION >= ? "
        "AND FECEMISION <= ? ORDER BY CABEZA, CODCABEZA, APLICADO, CODAPLICAD"));
    double suma = 0;
    while (clientes.next()) {
        filas.bindValue(0, clientes.value(0));
        filas.bindValue(1, QDate(2026, 3, 1));
        filas.bindValue(2, QDate(2026, 3, 31));
        if (!filas.exec())
            return std::nullopt;
        while (filas.next())
            suma += filas.value(12).toDouble();
    }
    benchmark::DoNotOptimize(suma);
    return double(reloj.nsecsElapsed()) / 1e9;
}

void Caso(benchmark::State &state, bool libro)
{
    if (EmpresaDelCaso(state, g_empresa) == nullptr)
        return;
    QTemporaryDir carpeta;
    DialogosDePrueba dialogos;
    VersionExcel = 1;
    for (auto _ : state) {
        RegistroListado r;
        const QString ruta = carpeta.filePath(libro ? QStringLiteral("listado.xlsx")
                                                    : QStringLiteral("listado.txt"));
        if (libro) {
            dialogos.respondoArchivo(ruta);
            r.Destino = QStringLiteral("E");
        } else {
            r.Destino = QStringLiteral("A");
            r.Ruta = ruta;
        }
        const bool medido = MemoriaDelProceso::ReinicioPico();
        const std::optional<double> listado = ListadoDesnudo::Listo(r, Imprimo);
        const double pico = medido ? MemoriaDelProceso::Figura("VmHWM") / 1024.0 : 0;
        const char *const motor =
            MotorDelCaso(state) == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL";
        if (!listado) {
            state.SkipWithError("no se produjo el listado");
            return;
        }
        state.counters["pico_listado_MiB"] = pico;
        const QString filas =
            libro ? QStringLiteral("%1 filas de planilla, ").arg(r.FilaExcel) : QString();
        std::printf("%s %s: listado %.3f s, %s%.1f MB, pico del listado %.0f MiB\n", motor,
                    libro ? "xlsx" : "texto", *listado, qPrintable(filas),
                    double(QFileInfo(ruta).size()) / 1e6, pico);
        const std::optional<double> lectura = LecturaPlana();
        const std::optional<double> escritura = libro ? ListadoDesnudo::Libro(ruta, carpeta.path())
                                                      : ListadoDesnudo::Texto(ruta, carpeta.path());
        if (libro && !escritura && ListadoDesnudo::DemasiadoParaLeer(ruta)) {
            // The bare side writes again the cells it reads back from the workbook, and the
            // reader holds a sheet of at most LibroDeCalculo::kCeldasMaximas cells: past that
            // only the listing's own time and memory are measured.
            state.SetIterationTime(*listado);
            state.counters["listado_s"] = *listado;
            std::printf("%s xlsx: sin razon, el libro tiene mas celdas de las que se leen de "
                        "vuelta\n",
                        motor);
            continue;
        }
        if (!lectura || !escritura) {
            state.SkipWithError(!lectura ? "no se leyeron las filas"
                                         : "no se pudo leer el listado producido");
            return;
        }
        state.SetIterationTime(*listado);
        ListadoDesnudo::Informo(state, *listado, *lectura + *escritura);
        state.counters["lectura_s"] = *lectura;
        std::printf("%s %s: listado %.3f s, plano %.3f s (lectura %.3f, escritura %.3f), razon "
                    "%.2f\n",
                    motor, libro ? "xlsx" : "texto", *listado, *lectura + *escritura, *lectura,
                    *escritura, *listado / (*lectura + *escritura));
    }
}

void MovimientosTexto(benchmark::State &state)
{
    Caso(state, false);
}

void MovimientosXlsx(benchmark::State &state)
{
    Caso(state, true);
}

void UnaVueltaPorMotor(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

} // namespace

BENCHMARK(MovimientosTexto)->Apply(UnaVueltaPorMotor);
BENCHMARK(MovimientosXlsx)->Apply(UnaVueltaPorMotor);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    VentanasReportes::Registro();
    const int estado = CorroPorMotor(argc, argv);
    g_empresa.reset();
    return estado;
}
