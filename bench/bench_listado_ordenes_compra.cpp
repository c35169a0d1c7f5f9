// The purchase-order listing by supplier over 100,000 items of 1,000 orders, to an .xlsx workbook
// and to a text file, each beside the same output written bare in the same run (see
// ListadoDesnudo). Each case reports both times and their ratio.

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
