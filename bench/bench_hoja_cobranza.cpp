// The collectors' route sheet over 20,000 assigned customers with 200,000 open vouchers, on
// SQLite and on the PostgreSQL server that TMOX_TEST_PG names (skipped without one): the whole
// sheet with its vouchers written to a text file, beside a plain read of the same rows by the
// same statement, in the same run, and the ratio of their medians. Each engine runs in a
// process of its own (the program starts itself once per engine), which creates its rows once.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "HojaCobranza.h"
#include "InformeDeMedianas.h"
#include "ParametrosConsulta.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionListado.h"
#include "TablasRegistros.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

namespace {

// Seeds one company per process and times two cases on it: the program's printed sheet, and a bare
// read of the statement that the same request produces. Both cases take their request from
// pedidoHoja and their company from g_empresa, so they cover the same rows. Each sets its own
// iteration time from a QElapsedTimer, which leaves the preparation out of the figures. main
// registers the tables before any case runs, then divides the two collected medians.
constexpr int kClientes = 20'000;
constexpr int kPorCliente = 10;
constexpr int kCobradores = 10;
const QDate kCobranza(2026, 12, 21);
const QDate kHoy(2026, 12, 19);

// A company whose kClientes customers are each assigned to one of kCobradores collectors for
// the same collection date, with kPorCliente open vouchers due before today.
struct EmpresaDeHoja
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    // lista turns true only at the very end, so an early return leaves it false, and a statement
    // that fails also leaves the engine's message in error.
    explicit EmpresaDeHoja(MotorDePrueba motor) : base(motor)
    {
        qputenv("TMOX_REGISTRO", (base.carpeta() + QStringLiteral("puesto.ini")).toLocal8Bit());
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.NombreEmpresa = QStringLiteral("Medicion");
        const bool sqlite = motor == MotorDePrueba::Sqlite;
        const auto numero = [sqlite](const QString &expresion, int ancho) {
            return NumeroEnSerie(sqlite, expresion, ancho);
        };
        // Both engines end up with a row source N(I) that counts from 1 to :n. SQLite gets it from
        // a recursive WITH placed before the SELECT, PostgreSQL from generate_series in the FROM,
        // so serie is empty there.
        const QString serie = sqlite ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL "
                                                      "SELECT I + 1 FROM N WHERE I < :n) ")
                                     : QString();
        const QString desde =
            sqlite ? QStringLiteral(" FROM N")
                   : QStringLiteral(" FROM generate_series(1, CAST(:n AS BIGINT)) AS N(I)");
        // Called on the spot: it gives '2026-12-21' for SQLite and CAST('2026-12-21' AS DATE) for
        // PostgreSQL.
        const QString fecha = [sqlite](const QDate &f) {
            const QString t = QLatin1Char('\'') + f.toString(Qt::ISODate) + QLatin1Char('\'');
            return sqlite ? t : QStringLiteral("CAST(") + t + QStringLiteral(" AS DATE)");
        }(kCobranza);
        const QString vence =
            sqlite ? QStringLiteral("'2026-11-30'") : QStringLiteral("CAST('2026-11-30' AS DATE)");
        const QString cobradores = QString::number(kCobradores);
        const QString porCliente = QString::number(kPorCliente);
        // Collectors are dealt by I % 10 + 1, so customer 9 goes to collector 10 and customer
        // 20,000 to collector 1. Vouchers use the integer division (I - 1) / 10 + 1: vouchers 1 to
        // 10 belong to customer 1, voucher 11 to customer 2 and voucher 200,000 to customer
        // 20,000. Total and balance are equal, so nothing has been paid yet.
        const QStringList sentencias{
            QStringLiteral("INSERT INTO VENDEDOR (NUMERO, APEYNOM) ") + serie +
                QStringLiteral("SELECT ") + numero(QStringLiteral("I"), 3) +
                QStringLiteral(", 'COBRADOR ' || I") + desde,
            QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, DIRECCION, LOCALIDAD, "
                           "CODPOSTAL, TELEFONOS, COBASIGNADO, FECCOBRANZA, LUGARCOB) ") +
                serie + QStringLiteral("SELECT ") + numero(QStringLiteral("I"), 7) +
                QStringLiteral(", 'CLIENTE ' || I, 'CALLE ' || I, 'CIUDAD', '2000', '4444', ") +
                numero(QStringLiteral("(I % ") + cobradores + QStringLiteral(") + 1"), 3) +
                QStringLiteral(", ") + fecha + QStringLiteral(", 'OFICINA'") + desde,
            QStringLiteral("INSERT INTO CTACLI (CLIENTE, CABEZA, CODCABEZA, APLICADO, CODAPLICAD, "
                           "NROREAL, LETRA, FECEMISION, FECVENC, MONEDAORIG, TOTALML, SALDOML, "
                           "SIGNO) ") +
                serie + QStringLiteral("SELECT ") +
                numero(QStringLiteral("(I - 1) / ") + porCliente + QStringLiteral(" + 1"), 7) +
                QStringLiteral(", ") + numero(QStringLiteral("I"), 12) +
                QStringLiteral(", 'FC', '000000000000', 'FC', ") + numero(QStringLiteral("I"), 12) +
                QStringLiteral(", 'A', ") + vence + QStringLiteral(", ") + vence +
                QStringLiteral(", 'L', I % 1000 + 10.5, I % 1000 + 10.5, 1") + desde};
        // One count per statement, in the order of sentencias; a statement added there needs its
        // count at the same position here.
        const int filas[] = {kCobradores, kClientes, kClientes * kPorCliente};
        QSqlQuery q(ConexionGestion->ConexionActiva());
        for (int i = 0; i < sentencias.size(); ++i) {
            // The row counts are the benchmark's own constants.
            if (!q.exec(QString(sentencias[i])
                            .replace(QStringLiteral(":n"), QString::number(filas[i])))) {
                error = q.lastError().text() + QStringLiteral(": ") + sentencias[i];
                return;
            }
        }
        // Refreshes the planner's statistics after the bulk load, so that both cases run with
        // plans chosen for the real table sizes.
        QSqlQuery analisis(ConexionGestion->ConexionActiva());
        for (const char *tabla : {"CLIENTES", "CTACLI", "VENDEDOR"})
            if (!analisis.exec(QStringLiteral("ANALYZE ") + QLatin1String(tabla))) {
                error = analisis.lastError().text();
                return;
            }
        lista = true;
    }
    // The body runs before the members are destroyed, so the connections are closed while base
    // still exists.
    ~EmpresaDeHoja()
    {
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
        ConstantesInicio::CierroConexiones();
    }
};

std::unique_ptr<EmpresaDeHoja> g_empresa;

HojaCobranza::Pedido pedidoHoja()
{
    // The seeded collectors are 1 to 10, well inside the range 001 to 999, and every customer has
    // the single date asked for, so the request selects the whole company.
    HojaCobranza::Pedido p;
    p.cobradorDesde = QStringLiteral("001");
    p.cobradorHasta = QStringLiteral("999");
    p.fechaDesde = p.fechaHasta = kCobranza;
    p.listarComprobantes = true;
    return p;
}

void HojaCompleta(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    // Collects the dialogs shown during the run; even one makes the case fail, whatever Imprimo
    // returns.
    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
    for (auto _ : state) {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = carpeta.filePath(QStringLiteral("hoja.txt"));
        r.Fecha = kHoy.toString(QStringLiteral("dd/MM/yyyy"));
        QElapsedTimer reloj;
        // The clock starts before the listing is opened, so opening the output counts as part of
        // the sheet's time.
        reloj.start();
        RutinasImpresion::AbroListado(r);
        const bool bien = HojaCobranza::Imprimo(r, pedidoHoja(), kHoy, [] { return false; });
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!bien || !dialogos.mostrados().isEmpty()) {
            state.SkipWithError("la hoja no se listó");
            return;
        }
    }
}

void LecturaSola(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    // The statement is built once, outside the clock: the baseline pays only for opening the
    // recordset and walking it.
    const HojaCobranza::Seleccion s = HojaCobranza::ArmoSeleccion(pedidoHoja(), kHoy);
    clsConexion &cn = *ConexionGestion;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst, s.sentencia, s.valores, cn.TipoDeCursor,
                                        cn.UbicacionCursor, cn);
        int filas = 0;
        double suma = 0;
        for (; !rst.Eof(); rst.MoveNext()) {
            // Each row's balance is really fetched and converted; DoNotOptimize below keeps the
            // compiler from dropping the sum.
            suma += rst.Fields(QStringLiteral("SALDOML")).toDouble();
            ++filas;
        }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        benchmark::DoNotOptimize(suma);
        // One row per voucher is expected, 20,000 * 10 = 200,000. With any other count the ratio
        // would compare different amounts of work.
        if (filas != kClientes * kPorCliente) {
            state.SkipWithError("la lectura no dio todas las filas");
            return;
        }
    }
}

} // namespace

BENCHMARK(HojaCompleta)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(LecturaSola)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. A value
    // already in the environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // The customers, sellers and accounts the sheet reads.
    TablasRegistros::Registro();
    InformeDeMedianas informe;
    // A value here is the exit code of a process with nothing left to report; an empty optional
    // goes on to the medians.
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe))
        return *fin;
    benchmark::Shutdown();
    double hoja = 0;
    double lectura = 0;
    for (const auto &[nombre, tiempo] : informe.tiempos) {
        // rfind with position 0 is a starts-with test, needed because the library appends suffixes
        // to the registered names.
        if (nombre.rfind("HojaCompleta", 0) == 0)
            hoja = tiempo;
        else if (nombre.rfind("LecturaSola", 0) == 0)
            lectura = tiempo;
    }
    // A case that gave no time leaves its variable at 0, so no ratio is printed and nothing is
    // divided by zero.
    if (hoja > 0 && lectura > 0)
        std::printf("Hoja de cobranza / lectura de las mismas filas: %.2f\n", hoja / lectura);
    // Destroys the company while the QApplication is still alive, instead of at static destruction
    // after main.
    g_empresa.reset();
    return 0;
}
