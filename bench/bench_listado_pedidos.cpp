// The order listing by article over 100,000 items of 1,000 orders, to an .xlsx workbook and to a
// text file, each beside the same output written bare in the same run: the workbook's cells read
// back and written again by bare libxlsxwriter, the text's lines written again by plain writes.
// Each case reports both times and their ratio.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "ListadoDesnudo.h"
#include "ListadoPedidos.h"
#include "TablasSeguridad.h"
#include "Transaccion.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"
#include "clsConexion.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDocumentos = 1000;
constexpr int kItemsPorDocumento = 100;

// A company of 100 customers, 50 articles and the orders, each item with a pending quantity.
struct EmpresaConPedidos
{
    BaseDePrueba base{MotorDePrueba::Sqlite};
    bool lista = false;

    EmpresaConPedidos()
    {
        QString error;
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.EstructuraClientes = QStringLiteral("17");
        clsConexion &cn = Gestion();
        Transaccion t(cn);
        bool bien = true;
        for (int c = 1; c <= 100; ++c)
            bien = bien && cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) "
                                                     "VALUES (?,?)"),
                                      {QString::number(c).rightJustified(7, QLatin1Char('0')),
                                       QStringLiteral("Cliente %1").arg(c)});
        for (int a = 1; a <= 50; ++a)
            bien = bien && cn.Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) "
                                                     "VALUES (?,?)"),
                                      {QStringLiteral("A%1").arg(a, 5, 10, QLatin1Char('0')),
                                       QStringLiteral("Articulo %1").arg(a)});
        for (int d = 1; d <= kDocumentos && bien; ++d) {
            const QString cliente =
                QString::number(1 + d % 100).rightJustified(7, QLatin1Char('0'));
            const QString numero = QString::number(d).rightJustified(12, QLatin1Char('0'));
            bien = cn.Execute(
                QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,CODIGO,"
                               "FECEMISION,FECRECEP,CONGELA) VALUES ('P',?,?,'FA',"
                               "?,?,'S')"),
                {cliente, numero, QDate(2026, 3, 1 + d % 28), QDate(2026, 3, 1 + d % 28)});
            for (int i = 1; i <= kItemsPorDocumento && bien; ++i)
                bien = cn.Execute(
                    QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRECIO,"
                                   "CANTPED,BULTPED,CANTFAC,BULTFAC,CUMPLIDO,FECRECEP) VALUES "
                                   "('P',?,?,?,?,?,?,?,0,0,'N',?)"),
                    {cliente, numero, QString::number(i).rightJustified(3, QLatin1Char('0')),
                     QStringLiteral("A%1").arg(1 + (d + i) % 50, 5, 10, QLatin1Char('0')), 10.5 + i,
                     i, i, QDate(2026, 3, 1 + (d + i) % 28)});
        }
        lista = bien && t.commit();
    }
    ~EmpresaConPedidos() { ConstantesInicio::CierroConexiones(); }
};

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
    EmpresaConPedidos empresa;
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    ListadoDesnudo::EnLibro(state, imprimo);
}

void PorArticuloTexto(benchmark::State &state)
{
    EmpresaConPedidos empresa;
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    ListadoDesnudo::EnTexto(state, imprimo);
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
