// The valued stock by the historical weighted cost ("B") of 20,000 articles, each with its stock
// row and an item in the last 180 days, printed into a text file, on SQLite and (when
// TMOX_TEST_PG names a server) on PostgreSQL; beside it, in the same run, a plain baseline by
// QSqlQuery that reads the same rows (the articles in order, then per article its newest items
// of the window, its stock and its items after the date) and writes the same number of lines.
// Three runs of each side, interleaved; each side's median time and their ratio are printed.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "InformeDeMedianas.h"
#include "ListadosArticulos.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionListado.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kArticulos = 20000;
constexpr int kPorSentencia = 500;
const QDate kFecha(2026, 6, 30);

QString numero(int i)
{
    return QString::number(i).rightJustified(7, u'0');
}

struct EmpresaListados
{
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    bool lista = false;
    QString error;

    explicit EmpresaListados(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista()) {
            error = base->motivo();
            return;
        }
        base->configuro(*gestion);
        gestion->MostrarErrores = false;
        lista = gestion->OpenDB() && Esquema::CreoTablasFaltantes(*gestion);
        for (int desde = 0; lista && desde < kArticulos; desde += kPorSentencia)
            lista = inserto(desde);
        if (!lista && error.isEmpty())
            error = gestion->ErrDescription();
    }

    bool ejecuto(const QString &sentencia, const QVariantList &valores)
    {
        if (gestion->Execute(sentencia, valores))
            return true;
        error = gestion->ErrDescription();
        return false;
    }

    bool inserto(int desde)
    {
        QString articulos =
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,PPPML) VALUES ");
        QString stock = QStringLiteral(
            "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,BULTOS,UNIDADES) VALUES ");
        QString items = QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                       "ARTICULO,REGISTRO,ES,SIGNO,UNIDADES,PPPML) VALUES ");
        QVariantList va, vs, vi;
        for (int i = desde; i < desde + kPorSentencia; ++i) {
            const QString coma = i > desde ? QStringLiteral(",") : QString();
            articulos += coma + QStringLiteral("(?,'Articulo','S',10)");
            stock += coma + QStringLiteral("(?,'01','','',0,?)");
            items += coma + QStringLiteral("(?,'EN',?,'X','0001',?,'01','E',1,1,?)");
            va << numero(i);
            vs << numero(i) << double(1 + i % 7);
            vi << kFecha.addDays(-(i % 170)) << numero(i) << numero(i) << double(5 + i % 11);
        }
        return ejecuto(articulos, va) && ejecuto(stock, vs) && ejecuto(items, vi);
    }
};

std::map<MotorDePrueba, std::unique_ptr<EmpresaListados>> g_empresas;
// (engine, baseline) -> the time of each run, in milliseconds
std::map<std::pair<MotorDePrueba, bool>, std::vector<double>> g_milisegundos;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

EmpresaListados *empresa(benchmark::State &state, MotorDePrueba motor)
{
    auto &e = g_empresas[motor];
    if (!e)
        e = std::make_unique<EmpresaListados>(motor);
    if (!e->lista) {
        state.SkipWithError(e->error.toStdString().c_str());
        return nullptr;
    }
    ConexionGestion.swap(e->gestion);
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    return e.get();
}

void anoto(benchmark::State &state, MotorDePrueba motor, bool consultas, const QElapsedTimer &reloj,
           int lineas)
{
    state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    state.counters["lineas"] = lineas;
    g_milisegundos[{motor, consultas}].push_back(double(reloj.nsecsElapsed()) / 1e6);
}

int lineasDe(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return int(f.readAll().count('\n'));
}

void StockValorizado(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaListados *e = empresa(state, motor);
    if (!e)
        return;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("valorizado.txt"));
    ListadosArticulos::Pedido p;
    p.pestania = ListadosArticulos::Pestania::StockValorizado;
    p.base = QStringLiteral("B");
    p.hastaFecha = kFecha;
    p.nivel = 0;
    int lineas = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        RutinasImpresion::AbroListado(r);
        if (!ListadosArticulos::ImprimoListadoStock(r, p, [] { return false; })) {
            state.SkipWithError("el listado no quedo");
            break;
        }
        anoto(state, motor, false, reloj, lineas = lineasDe(ruta));
    }
    ConexionGestion.swap(e->gestion);
}

void ConsultasValorizado(benchmark::State &state, MotorDePrueba motor)
{
    EmpresaListados *e = empresa(state, motor);
    if (!e)
        return;
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("consultas.txt"));
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        QSqlQuery articulos(db), historia(db), stock(db), despues(db);
        historia.prepare(QStringLiteral(
            "SELECT PPPML,PPPME,PUCML,PUCME FROM ITITEMS WHERE ARTICULO=? AND FECEMISION<=? AND "
            "FECEMISION>=? ORDER BY FECEMISION DESC,ES,CODMOV DESC,NROCOMP DESC,LETRA DESC,ITEM "
            "DESC"));
        stock.prepare(QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO=?"));
        despues.prepare(QStringLiteral(
            "SELECT SUM(UNIDADES*SIGNO) FROM ITITEMS WHERE ARTICULO=? AND FECEMISION>?"));
        QFile salida(ruta);
        if (!articulos.exec(QStringLiteral("SELECT * FROM ARTICULO ORDER BY NUMERO")) ||
            !salida.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no se pudo leer");
            break;
        }
        QTextStream texto(&salida);
        int lineas = 0;
        // Read whole before the other statements run: a driver's pending rows would be dropped.
        QStringList numeros;
        while (articulos.next())
            numeros << articulos.value(QStringLiteral("NUMERO")).toString();
        for (const QString &n : numeros) {
            historia.addBindValue(n);
            historia.addBindValue(kFecha);
            historia.addBindValue(kFecha.addDays(-180));
            historia.exec();
            const double costo = historia.next() ? historia.value(0).toDouble() : 0;
            stock.addBindValue(n);
            stock.exec();
            const double unidades = stock.next() ? stock.value(0).toDouble() : 0;
            despues.addBindValue(n);
            despues.addBindValue(kFecha);
            despues.exec();
            const double cantidad = unidades - (despues.next() ? despues.value(0).toDouble() : 0);
            texto << n << ' ' << costo << ' ' << cantidad << ' ' << costo * cantidad << "\r\n";
            ++lineas;
        }
        texto.flush();
        anoto(state, motor, true, reloj, lineas);
    }
    ConexionGestion.swap(e->gestion);
}

void TresVeces(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
    b->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(StockValorizado, Sqlite, MotorDePrueba::Sqlite)->Apply(TresVeces);
BENCHMARK_CAPTURE(ConsultasValorizado, Sqlite, MotorDePrueba::Sqlite)->Apply(TresVeces);
BENCHMARK_CAPTURE(StockValorizado, Postgres, MotorDePrueba::Postgres)->Apply(TresVeces);
BENCHMARK_CAPTURE(ConsultasValorizado, Postgres, MotorDePrueba::Postgres)->Apply(TresVeces);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TablasRegistros::Registro();
    TablasComunes::Registro();
    DatosGenerales.EstructuraArticulos = QStringLiteral("17");
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalImporte = 2;
    InicioIntercalado(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (MotorDePrueba motor : {MotorDePrueba::Sqlite, MotorDePrueba::Postgres}) {
        const auto listado = g_milisegundos.find({motor, false});
        const auto consultas = g_milisegundos.find({motor, true});
        if (listado == g_milisegundos.end() || consultas == g_milisegundos.end())
            continue;
        const double l = mediana(listado->second);
        const double c = mediana(consultas->second);
        std::printf("%s (medianas): %.0f ms por el stock valorizado, %.0f ms por consultas "
                    "preparadas, razón %.2f\n",
                    motor == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL", l, c,
                    c > 0 ? l / c : 0.0);
    }
    g_empresas.clear();
    ConexionGestion.reset();
    benchmark::Shutdown();
    return 0;
}
