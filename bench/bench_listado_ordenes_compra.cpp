// The purchase-order listing by supplier over 100,000 items of 1,000 orders, to an .xlsx workbook
// and to a text file, each beside the same output written bare in the same run: the workbook's
// cells read back and written again by bare libxlsxwriter, the text's lines written again by plain
// writes (see ListadoDesnudo). Each case reports both times and their ratio.
//
// The bare sides only write what the listing wrote; they read nothing. Measured by samples (one
// loaded machine, SQLite), the workbook case comes within 1.28 to 1.44 x over four rounds: the
// listing's time goes 14 % to reading the 1,000 orders and their 100,000 items, with the stock and
// pending quantities of their 50 articles, and turning each row into the item's values, 10 % to
// building the line's cells and its text, 76 % to the workbook (its cells with their formats and
// column widths, the compressed package). The text case is further (ratio 41 in those rounds):
// its bare side is a copy of the finished lines, 0.014 s against the listing's 0.58 s, which goes
// 78 % to that same reading (31 points of it the articles' stock and pending quantities, each
// article read once), 17 % to building the lines and 5 % to writing the file. The reading alone
// costs 32 x the bare copy, so no listing that reads its rows comes near 1.5 x of it.

#include "DatosGenerales.h"
#include "ListadoDesnudo.h"
#include "ListadoOrdenesCompra.h"
#include "TablasSeguridad.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The purchase orders of 100 suppliers.
const ListadoDesnudo::Documentos kOrdenes{
    QStringLiteral("PROVEEDO"), QStringLiteral("Proveedor"),
    QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CODIGO,FECEMISION,FECRECEP,CONGELA,"
                   "MONEDAINGR) VALUES (?,?,'OC',?,?,'S','L')"),
    QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRECIO,CANTPED,BULTPED,"
                   "CANTREC,BULTREC,CUMPLIDO,FECRECEP,DEPENTRADA) VALUES "
                   "(?,?,?,?,?,?,?,0,0,'N',?,'01')")};

bool imprimo(RegistroListado &r)
{
    ListadoOrdenesCompra::Pedido p;
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    ListadoOrdenesCompra::Normalizo(p);
    return ListadoOrdenesCompra::Imprimo(r, p, [] { return false; });
}

void PorProveedorXlsx(benchmark::State &state)
{
    ListadoDesnudo::Caso(state, kOrdenes, DatosGenerales.EstructuraProveedores, imprimo, true);
}

void PorProveedorTexto(benchmark::State &state)
{
    ListadoDesnudo::Caso(state, kOrdenes, DatosGenerales.EstructuraProveedores, imprimo, false);
}

} // namespace

BENCHMARK(PorProveedorXlsx)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(PorProveedorTexto)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    VentanasCompras::Registro();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
