// The dispatch movement listing over 100,000 movements (20 articles kept by dispatch and lot, 5
// dispatches of 2 lots each, 10,000 vouchers of 10 items; TMOX_BENCH_FILAS sets another count of
// movements) with its running balances, to an .xlsx workbook and to a text file, each beside the
// same output written bare in the same run (see ListadoDesnudo). Each case reports both times,
// their ratio and the process's peak memory while the listing runs.
//
// Memory: at 1,000,000 movements the workbook case peaks at 36 MiB on SQLite (the movements go
// as they are listed; held whole from the open they took 1,432 MiB).
//
// The bare sides only write what the listing wrote: they read no movement and sum no balance. The
// movements are read forward by place, each row let go; the balances are sums of units alone and
// the cells are made only for a workbook. Measured by samples of the workbook case (one loaded
// machine, SQLite; ratio 2.6 in that round, 2.4 to 3.0 over three, 2.7 to 4.1 before those
// changes), the listing's time goes: 24 % to reading the 100,000 movements, 12 % to the opening
// balances of the 100 dispatches and 200 lots (two sums each over the stock and the later
// movements), 20 % to building the lines' cells and text, 44 % to the workbook (each cell's kind
// and format resolved from its text, the column widths, the compressed package), where the bare
// write packs plain cells only. The workbook alone costs 1.13 x the whole bare write, the reading
// 0.62 x and the balances 0.30 x, so no listing that reads its rows into this workbook comes under
// 2.0 x of it, nor under 1.7 x with no balances at all. The text case's bare side is a copy of the
// finished lines, about 0.015 s against the run's 1.1 to 1.2 s (2.0 to 2.7 s before), 52 % of which
// is the reading, 26 % the balances, 19 % the lines and 3 % the file.

#include "DatosGenerales.h"
#include "ListadoDesnudo.h"
#include "ListadoMovDespachos.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The company of the movements, opened on SQLite; `lista` says whether it could be made.
struct EmpresaDeMovimientos
{
    BaseDePrueba base{MotorDePrueba::Sqlite};
    bool lista = false;

    EmpresaDeMovimientos()
    {
        QString error;
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.DecimalCantidades = 2;
        clsConexion &cn = Gestion();
        Transaccion t(cn);
        bool bien = true;
        const auto articulo = [](int a) {
            return QStringLiteral("A%1").arg(a, 5, 10, QLatin1Char('0'));
        };
        for (int a = 1; a <= 20; ++a)
            bien = bien && cn.Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,"
                                                     "DESPACHO,PARTIDA) VALUES (?,?,'S','S')"),
                                      {articulo(a), QStringLiteral("Articulo %1").arg(a)});
        for (const char *cm : {"CO", "RE"})
            bien = bien && cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                                     "(?,?)"),
                                      {QString(QStringLiteral("SI121") + QLatin1String(cm)),
                                       QStringLiteral("Movimiento")});
        const int comprobantes = std::max(1, FilasDelBenchmark(100000) / 10);
        for (int n = 1; n <= comprobantes && bien; ++n) {
            const QString cm = n % 3 == 0 ? QStringLiteral("RE") : QStringLiteral("CO");
            const QString numero = QString::number(n).rightJustified(12, QLatin1Char('0'));
            const QDate fecha(2026, 3, 1 + n % 28);
            bien = cn.Execute(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,"
                                             "LETRA,CLIENTE) VALUES (?,?,?,'X','')"),
                              {fecha, cm, numero});
            for (int i = 1; i <= 10 && bien; ++i) {
                const int k = n * 10 + i;
                bien = cn.Execute(
                    QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO,REGISTRO,ES,UNIDADES,SIGNO,DESPACHO,PARTIDA) VALUES "
                                   "(?,?,?,'X',?,?,'01',?,?,?,?,?)"),
                    {fecha, cm, numero, QString::number(i).rightJustified(3, QLatin1Char('0')),
                     articulo(1 + k % 20), cm == u"CO" ? QStringLiteral("E") : QStringLiteral("S"),
                     1 + k % 7, cm == u"CO" ? 1 : -1,
                     QStringLiteral("26%1IC00000").arg(k % 5, 3, 10, QLatin1Char('0')),
                     QStringLiteral("L-%1").arg(k % 2)});
            }
        }
        lista = bien && t.commit();
    }
    ~EmpresaDeMovimientos() { ConstantesInicio::CierroConexiones(); }
    EmpresaDeMovimientos(const EmpresaDeMovimientos &) = delete;
    EmpresaDeMovimientos &operator=(const EmpresaDeMovimientos &) = delete;
};

bool imprimo(RegistroListado &r)
{
    ListadoMovDespachos::Pedido p;
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.codigos = QStringList{QStringLiteral("CO"), QStringLiteral("RE")};
    p.depositos = QStringList{QStringLiteral("01")};
    p.saldos = true;
    return ListadoMovDespachos::Imprimo(r, p, [] { return false; });
}

void Caso(benchmark::State &state, bool libro)
{
    EmpresaDeMovimientos empresa;
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    if (libro)
        ListadoDesnudo::EnLibro(state, imprimo);
    else
        ListadoDesnudo::EnTexto(state, imprimo);
}

void MovimientosXlsx(benchmark::State &state)
{
    Caso(state, true);
}

void MovimientosTexto(benchmark::State &state)
{
    Caso(state, false);
}

} // namespace

BENCHMARK(MovimientosXlsx)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(MovimientosTexto)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
