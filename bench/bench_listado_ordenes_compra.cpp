// The purchase-order listing by supplier over 100,000 items of 1,000 orders, to an .xlsx workbook
// and to a text file, each beside the same output written bare in the same run (see
// ListadoDesnudo). Each case reports both times and their ratio.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "ListadoDesnudo.h"
#include "ListadoOrdenesCompra.h"
#include "TablasSeguridad.h"
#include "Transaccion.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kOrdenes = 1000;
constexpr int kItemsPorOrden = 100;

// A company of 100 suppliers, 50 articles and the orders, each item with a pending quantity.
struct EmpresaConOrdenes
{
    BaseDePrueba base{MotorDePrueba::Sqlite};
    bool lista = false;

    EmpresaConOrdenes()
    {
        QString error;
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.EstructuraProveedores = QStringLiteral("17");
        clsConexion &cn = Gestion();
        Transaccion t(cn);
        bool bien = true;
        for (int p = 1; p <= 100; ++p)
            bien = bien && cn.Execute(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) "
                                                     "VALUES (?,?)"),
                                      {QString::number(p).rightJustified(7, QLatin1Char('0')),
                                       QStringLiteral("Proveedor %1").arg(p)});
        for (int a = 1; a <= 50; ++a)
            bien = bien && cn.Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) "
                                                     "VALUES (?,?)"),
                                      {QStringLiteral("A%1").arg(a, 5, 10, QLatin1Char('0')),
                                       QStringLiteral("Articulo %1").arg(a)});
        for (int o = 1; o <= kOrdenes && bien; ++o) {
            const QString proveedor =
                QString::number(1 + o % 100).rightJustified(7, QLatin1Char('0'));
            const QString numero = QString::number(o).rightJustified(12, QLatin1Char('0'));
            bien = cn.Execute(
                QStringLiteral("INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CODIGO,"
                               "FECEMISION,FECRECEP,CONGELA,MONEDAINGR) VALUES "
                               "(?,?,'OC',?,?,'S','L')"),
                {proveedor, numero, QDate(2026, 3, 1 + o % 28), QDate(2026, 3, 1 + o % 28)});
            for (int i = 1; i <= kItemsPorOrden && bien; ++i)
                bien = cn.Execute(
                    QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRECIO,"
                                   "CANTPED,BULTPED,CANTREC,BULTREC,CUMPLIDO,FECRECEP,"
                                   "DEPENTRADA) VALUES (?,?,?,?,?,?,?,0,0,'N',?,'01')"),
                    {proveedor, numero, QString::number(i).rightJustified(3, QLatin1Char('0')),
                     QStringLiteral("A%1").arg(1 + (o + i) % 50, 5, 10, QLatin1Char('0')), 10.5 + i,
                     i, i, QDate(2026, 3, 1 + (o + i) % 28)});
        }
        lista = bien && t.commit();
    }
    ~EmpresaConOrdenes() { ConstantesInicio::CierroConexiones(); }
};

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
    EmpresaConOrdenes empresa;
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    ListadoDesnudo::EnLibro(state, imprimo);
}

void PorProveedorTexto(benchmark::State &state)
{
    EmpresaConOrdenes empresa;
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    ListadoDesnudo::EnTexto(state, imprimo);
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
