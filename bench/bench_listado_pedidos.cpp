// The order listing by article over 100,000 items of 1,000 orders (TMOX_BENCH_FILAS sets another
// count of items), to an .xlsx workbook and to a text file, each beside the same output written
// bare in the same run: the workbook's cells read back and written again by bare libxlsxwriter,
// the text's lines written again by plain writes. Each case reports both times, their ratio and
// the process's peak memory while the listing runs.
//
// Memory: at 1,000,000 items the workbook case peaks at 52 MiB on SQLite (the items go as they
// are listed; held whole from the open they took 3,964 MiB).
//
// The bare sides only write what the listing wrote; they read nothing. The items are read forward,
// each row let go, their columns found once by place; each customer's balance and values come with
// his row. Measured by samples of the workbook case (one loaded machine, SQLite; ratio 2.4 in that
// round, 2.4 to 2.7 over three, 3.1 to 3.2 before these changes), the listing's time goes: 37 % to
// reading the 100,000 items with their documents' headers, articles and stock, and turning each row
// into the item's values, 10 % to building the line's cells and its text, 53 % to the workbook
// (each cell's kind and format resolved from its text, the column widths, the compressed package),
// where the bare write packs plain cells only. The workbook alone costs 1.26 x the whole bare write
// and the reading 0.89 x, so no listing that reads its rows into this workbook comes under 2.1 x of
// it. The text case is further still: its bare side is a copy of the finished lines, about 0.016 s
// against the run's 2.1 to 2.6 s, 81 % of which is the reading, 16 % the lines and 2.5 % the file.

#include "DatosGenerales.h"
#include "ListadoDesnudo.h"
#include "ListadoPedidos.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The orders of 100 customers.
const ListadoDesnudo::Documentos kPedidos{
    QStringLiteral("CLIENTES"), QStringLiteral("Cliente"),
    QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,FECEMISION,FECRECEP,"
                   "CONGELA) VALUES ('P',?,?,'FA',?,?,'S')"),
    QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRECIO,CANTPED,"
                   "BULTPED,CANTFAC,BULTFAC,CUMPLIDO,FECRECEP) VALUES "
                   "('P',?,?,?,?,?,?,?,0,0,'N',?)")};

ListadoPedidos::Pedido porArticulo()
{
    ListadoPedidos::Pedido p;
    p.tipo = QStringLiteral("5");
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.hastaEstado = QStringLiteral("zz");
    p.hastaTransporte = QStringLiteral("zzz");
    ListadoPedidos::Normalizo(p);
    return p;
}

bool imprimo(RegistroListado &r)
{
    return ListadoPedidos::Imprimo(r, porArticulo(), [] { return false; });
}

void PorArticuloXlsx(benchmark::State &state)
{
    ListadoDesnudo::Caso(state, kPedidos, DatosGenerales.EstructuraClientes, imprimo, true);
}

void PorArticuloTexto(benchmark::State &state)
{
    ListadoDesnudo::Caso(state, kPedidos, DatosGenerales.EstructuraClientes, imprimo, false);
}

} // namespace

BENCHMARK(PorArticuloXlsx)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(PorArticuloTexto)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    VentanasVentas::Registro();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
