// The article window's browse over 1,000,000 articles, one in ten of them disabled, on SQLite
// and on the PostgreSQL server that TMOX_TEST_PG names (skipped without one): the time from
// "Ac&eptar" with an empty range and "E&xcluir Artículos Inhabilitados" ticked (as the user
// left it) to its first screen shown, beside the grid toolkit's plain browse of the same table
// (the window's select and order, no where part). And the article lookup's first screen, from
// its opening to its list shown, in each of its three modes (one row per article, per article
// with its stock, per article and deposit), one article in ten holding stock in three deposits;
// and that first screen over 10,000, 100,000 and 1,000,000 articles, to show it flat. Each
// engine runs in a process of its own (the program starts itself once per engine), which
// creates its rows once, growing them from one size to the next.

#include "BaseDePrueba.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "Esquema.h"
#include "FRMArticulos.h"
#include "FRMConsultaArticulos.h"
#include "PerfilUsuario.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesVentanas.h"
#include "RutinasGrilla.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFilas = 1'000'000;
// Every kCadaInhabilitado-th article carries a disabling date.
constexpr int kCadaInhabilitado = 10;
constexpr int kCadaConStock = 10;
const QString kUsuario = QStringLiteral("BENCH");

// A company database with the whole schema and kFilas articles numbered "0000001" onwards,
// whose user left the exclusion of disabled articles ticked.
struct EmpresaDeArticulos
{
    BaseDePrueba base;
    bool lista = false;
    QString error;
    int articulos = 0; // those made, numbered from 1

    explicit EmpresaDeArticulos(MotorDePrueba motor) : base(motor)
    {
        qputenv("TMOX_REGISTRO", (base.carpeta() + QStringLiteral("puesto.ini")).toLocal8Bit());
        PerfilUsuario = kUsuario;
        Registry::GraboRegistro(QStringLiteral("Articulos\\") + kUsuario,
                                QStringLiteral("Inhabilitados"), QStringLiteral("S"));
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.EstructuraArticulos.clear();
        // The coded tables the window reads: units, taxes, origins, brands, price lists,
        // deposits and a size curve.
        if (!ConexionGestion->Execute(QStringLiteral(
                "INSERT INTO TABLAS (CLAVE, FUNCION) VALUES ('SI011UN', 'UNIDAD'), ('SI011CJ', "
                "'CAJA'), ('SI021A1', 'IVA GENERAL'), ('SI101NA', 'NACIONAL'), ('SI401M001', "
                "'MARCA 1'), ('SI20101', 'MINORISTA       L S'), ('SI15101', 'CENTRAL'), "
                "('SI191T1', 'TALLES DE ROPA'), ('SI191T1   1', 'S   M   L   XL  ')"))) {
            error = ConexionGestion->ErrDescription();
            return;
        }
        lista = true;
    }
    // The articles numbered up to `hasta` (those after the ones made), generated where they are
    // stored; false, with the error, when they could not be, or more were made already.
    bool crezco(int hasta)
    {
        if (hasta == articulos)
            return true;
        if (hasta < articulos) {
            error = QStringLiteral("la base ya tiene %1 artículos").arg(articulos);
            return false;
        }
        const bool sqlite = base.motor() == MotorDePrueba::Sqlite;
        // The descriptions as for kFilas articles at every size, so that each article reads the
        // same whatever the size.
        const QString columnas = QStringLiteral(
            "INSERT INTO ARTICULO (NUMERO, DESCRIP, MARCA, PROVEEDOR, PRESVENTA, PRESCOMPRA, "
            "IMPUESTOS, ORIGEN, STKMINIMO, PPPML, FECINHAB, FECALTA, USUARIO) ");
        const QString filas =
            sqlite ? QStringLiteral(
                         "WITH RECURSIVE N(I) AS (SELECT :desde UNION ALL SELECT I + 1 FROM N "
                         "WHERE I < :n) SELECT printf('%07d', I), 'ARTICULO ' || ((I * 7919) % "
                         ":todos), printf('M%03d', I % 200), printf('P%06d', I % 5000), 'UN', "
                         "'CJ', 'A1', 'NA', I % 50, (I * 37) % 10007 + 0.5, CASE WHEN I % :cada = "
                         "0 THEN '2026-01-01 00:00:00' END, '2025-06-01 10:00:00', 'ANA' FROM N")
                   : QStringLiteral(
                         "SELECT lpad(CAST(I AS TEXT), 7, '0'), 'ARTICULO ' || ((I * 7919) % "
                         "CAST(:todos AS BIGINT)), 'M' || lpad(CAST(I % 200 AS TEXT), 3, '0'), "
                         "'P' || lpad(CAST(I % 5000 AS TEXT), 6, '0'), 'UN', 'CJ', 'A1', 'NA', I "
                         "% 50, (I * 37) % 10007 + 0.5, CASE WHEN I % CAST(:cada AS BIGINT) = 0 "
                         "THEN CAST('2026-01-01' AS TIMESTAMP) END, CAST('2025-06-01 10:00:00' "
                         "AS TIMESTAMP), 'ANA' FROM generate_series(CAST(:desde AS BIGINT), "
                         "CAST(:n AS BIGINT)) AS N(I)");
        // One article in kCadaConStock holds stock in three deposits.
        const QString stock =
            sqlite ? QStringLiteral(
                         "INSERT INTO STOCK (ARTICULO, DEPOSITO, DESPACHO, PARTIDA, UNIDADES, "
                         "BULTOS) WITH RECURSIVE N(I) AS (SELECT :desde UNION ALL SELECT I + 1 "
                         "FROM N WHERE I < :n), D(D) AS (VALUES ('01'), ('02'), ('03')) SELECT "
                         "printf('%07d', I), D, '0', '0', I % 17 + 1, 0 FROM N, D WHERE I % "
                         ":cada = 1")
                   : QStringLiteral(
                         "INSERT INTO STOCK (ARTICULO, DEPOSITO, DESPACHO, PARTIDA, UNIDADES, "
                         "BULTOS) SELECT lpad(CAST(I AS TEXT), 7, '0'), D, '0', '0', I % 17 + 1, 0 "
                         "FROM generate_series(CAST(:desde AS BIGINT), CAST(:n AS BIGINT)) AS "
                         "N(I), (VALUES ('01'), ('02'), ('03')) AS T(D) WHERE I % CAST(:cada AS "
                         "BIGINT) = 1");
        QSqlQuery q(ConexionGestion->ConexionActiva());
        q.prepare(columnas + filas);
        q.bindValue(QStringLiteral(":desde"), articulos + 1);
        q.bindValue(QStringLiteral(":n"), hasta);
        q.bindValue(QStringLiteral(":todos"), kFilas);
        q.bindValue(QStringLiteral(":cada"), kCadaInhabilitado);
        if (!q.exec()) {
            error = q.lastError().text();
            return false;
        }
        q.prepare(stock);
        q.bindValue(QStringLiteral(":desde"), articulos + 1);
        q.bindValue(QStringLiteral(":n"), hasta);
        q.bindValue(QStringLiteral(":cada"), kCadaConStock);
        if (!q.exec() || !q.exec(QStringLiteral("ANALYZE ARTICULO")) ||
            !q.exec(QStringLiteral("ANALYZE STOCK"))) {
            error = q.lastError().text();
            return false;
        }
        articulos = hasta;
        return true;
    }
    ~EmpresaDeArticulos()
    {
        PerfilUsuario.clear();
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
        ConstantesInicio::CierroConexiones();
    }
};

// Made once per process: the benchmark functions of the engine share it.
std::unique_ptr<EmpresaDeArticulos> g_empresa;

// The company of the case's engine with `articulos` articles; false, with the case skipped, when
// it could not be made.
bool EmpresaConArticulos(benchmark::State &state, int articulos)
{
    EmpresaDeArticulos *e = EmpresaDelCaso(state, g_empresa);
    if (e && !e->crezco(articulos)) {
        state.SkipWithError(("no se pudo preparar la base: " + e->error).toUtf8().constData());
        return false;
    }
    return e != nullptr;
}

// Ends the case with the reason, and the first message the program showed, if any.
void fallo(benchmark::State &state, const DialogosDePrueba &dialogos, const QString &motivo)
{
    QString texto = motivo;
    if (!dialogos.mostrados().isEmpty())
        texto += QStringLiteral(": ") + dialogos.mostrados().first().texto;
    state.SkipWithError(texto.toUtf8().constData());
}

void muestro(QWidget &ventana)
{
    ventana.repaint();
    QApplication::processEvents();
}

void FRMArticulosExcluyendoInhabilitados(benchmark::State &state)
{
    if (!EmpresaConArticulos(state, kFilas))
        return;
    DialogosDePrueba dialogos;
    int filas = 0;
    for (auto _ : state) {
        FRMArticulos ventana;
        ventana.show();
        muestro(ventana);
        if (!ventana.findChild<QCheckBox *>(QStringLiteral("CHKNoMostrarInhabilitados"))
                 ->isChecked()) {
            state.SkipWithError("la ventana no tomó la exclusión del usuario");
            return;
        }
        QElapsedTimer reloj;
        reloj.start();
        ventana.CMDContinuar_Click();
        muestro(ventana);
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        filas = ventana.Tabla()->CantidadFilas();
        // Article 10 is the first disabled one: the tenth row shown is article 11.
        if (filas < kCadaInhabilitado ||
            ventana.Tabla()->Texto(kCadaInhabilitado - 1, 0).trimmed() !=
                QLatin1String("0000011") ||
            !dialogos.mostrados().isEmpty())
            fallo(state, dialogos, QStringLiteral("el browse no mostró los artículos habilitados"));
    }
    state.counters["filas"] = filas;
}

// The toolkit alone: a browse grid on the window's select and order, without a where part.
void GrillaPaginadaSinWhere(benchmark::State &state)
{
    if (!EmpresaConArticulos(state, kFilas))
        return;
    DialogosDePrueba dialogos;
    // The window's select (its columns) and order, as it builds them.
    const EstadoGrilla deLaVentana = FRMArticulos().Estado();
    int filas = 0;
    for (auto _ : state) {
        QWidget ventana;
        auto *grilla = new BrowseGrid(&ventana);
        (new QVBoxLayout(&ventana))->addWidget(grilla);
        ventana.resize(980, 600);
        ventana.show();
        muestro(ventana);
        EstadoGrilla e{.grilla = grilla,
                       .conexion = ConexionGestionData.get(),
                       .select = deLaVentana.select,
                       .orden = deLaVentana.orden,
                       .nombre = QStringLiteral("Articulos")};
        grilla->setFilterBar(true);
        QElapsedTimer reloj;
        reloj.start();
        RutinasGrilla::AbroGrilla(ventana, e);
        muestro(ventana);
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        filas = grilla->CantidadFilas();
        if (filas == 0 || !dialogos.mostrados().isEmpty())
            fallo(state, dialogos, QStringLiteral("la grilla no mostró filas"));
    }
    state.counters["filas"] = filas;
}

// Both engines and the lookup's three modes (0 one row per article, 1 with its stock, 2 per
// deposit), one timed run per repetition, the medians of nine reported.
void ModosPorMotor(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor", "modo"})->ArgsProduct({{0, 1}, {0, 1, 2}});
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9);
    b->ReportAggregatesOnly(true);
}

// The lookup's first screen in `modo`, timed from its opening to its list shown.
void PrimeraPantallaDeLaConsulta(benchmark::State &state, int64_t modo)
{
    DialogosDePrueba dialogos;
    const QString opciones = QStringLiteral("CONSULTA ARTICULOS\\DESPACHO\\") + kUsuario;
    Registry::GraboRegistro(opciones, QStringLiteral("Depositos Articulos"),
                            modo == 2 ? QStringLiteral("S") : QStringLiteral("N"));
    Registry::GraboRegistro(opciones, QStringLiteral("Stock Articulos"),
                            modo == 1 ? QStringLiteral("S") : QStringLiteral("N"));
    Registry::GraboRegistro(QStringLiteral("Consulta Articulos\\") + kUsuario,
                            QStringLiteral("Solicitud Rango"), QStringLiteral("N"));
    int filas = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        FRMConsultaArticulos consulta;
        consulta.show();
        muestro(consulta);
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        filas = consulta.Tabla()->CantidadFilas();
        // Article 1 holds stock in three deposits: three rows of its own per deposit.
        const int delPrimero = modo == 2 ? 3 : 1;
        if (filas <= delPrimero ||
            consulta.Tabla()->Texto(delPrimero - 1, 0).trimmed() != QLatin1String("0000001") ||
            consulta.Tabla()->Texto(delPrimero, 0).trimmed() != QLatin1String("0000002") ||
            !dialogos.mostrados().isEmpty())
            fallo(state, dialogos, QStringLiteral("la consulta no mostró los artículos"));
        consulta.reject();
    }
    state.counters["filas"] = filas;
}

void FRMConsultaArticulosPrimeraPantalla(benchmark::State &state)
{
    if (EmpresaConArticulos(state, kFilas))
        PrimeraPantallaDeLaConsulta(state, state.range(1));
}

// The same first screen over 10,000, 100,000 and 1,000,000 articles, the company growing from
// one size to the next (the sizes run in order): its time should not grow with the table.
void TamanosPorModo(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor", "articulos", "modo"});
    for (const int motor : {0, 1})
        for (const int articulos : {10'000, 100'000, kFilas})
            for (const int modo : {0, 1, 2})
                b->Args({motor, articulos, modo});
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

void FRMConsultaArticulosPorTamano(benchmark::State &state)
{
    if (EmpresaConArticulos(state, int(state.range(1))))
        PrimeraPantallaDeLaConsulta(state, state.range(2));
}

} // namespace

// The sizes first: each case grows the company to its size, and the others need the largest.
BENCHMARK(FRMConsultaArticulosPorTamano)->Apply(TamanosPorModo);
BENCHMARK(FRMConsultaArticulosPrimeraPantalla)->Apply(ModosPorMotor);
BENCHMARK(FRMArticulosExcluyendoInhabilitados)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(GrillaPaginadaSinWhere)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // The tables of every folder the window reads, as the program's start registers them.
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    RutinasGenerales::InstaloComportamientoVentanas();
    const int estado = CorroPorMotor(argc, argv);
    g_empresa.reset();
    return estado;
}
