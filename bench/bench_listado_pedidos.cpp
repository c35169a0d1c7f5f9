// The order listing by article over 100,000 items of 1,000 orders, to an .xlsx workbook and to a
// text file, each beside the same output written bare in the same run: the workbook's cells read
// back and written again by bare libxlsxwriter, the text's lines written again by plain writes.
// Each case reports both times and their ratio.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "LibroDeCalculo.h"
#include "ListadoPedidos.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasSeguridad.h"
#include "Transaccion.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"
#include "clsConexion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <optional>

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

// The listing on the output opened, timed; false when it kept nothing.
bool listo(RegistroListado &r, double &segundos)
{
    QElapsedTimer reloj;
    reloj.start();
    RutinasImpresion::AbroListado(r);
    const bool hecho = ListadoPedidos::Imprimo(r, porArticulo(), [] { return false; });
    segundos = double(reloj.nsecsElapsed()) / 1e9;
    return hecho;
}

void informo(benchmark::State &state, double listado, double desnudo)
{
    state.counters["listado_s"] = listado;
    state.counters["desnudo_s"] = desnudo;
    state.counters["razon"] = desnudo > 0 ? listado / desnudo : 0;
}

void PorArticuloXlsx(benchmark::State &state)
{
    EmpresaConPedidos empresa;
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    QTemporaryDir carpeta;
    DialogosDePrueba dialogos;
    VersionExcel = 1;
    const QString ruta = carpeta.filePath(QStringLiteral("pedidos.xlsx"));
    for (auto _ : state) {
        dialogos.respondoArchivo(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("E");
        double listado = 0;
        if (!listo(r, listado)) {
            state.SkipWithError("no se produjo el libro");
            return;
        }
        // The same cells, read back, written bare.
        LibroDeCalculo libro;
        LibroDeCalculo::Celdas celdas;
        if (!libro.abro(ruta) || !libro.leoHoja(libro.hojas().value(0), celdas)) {
            state.SkipWithError("no se leyó el libro");
            return;
        }
        const QByteArray destino = QFile::encodeName(carpeta.filePath(QStringLiteral("bare.xlsx")));
        const QByteArray temporal = QFile::encodeName(carpeta.path());
        QElapsedTimer reloj;
        reloj.start();
        lxw_workbook_options opciones{};
        opciones.constant_memory = LXW_TRUE;
        opciones.tmpdir = const_cast<char *>(temporal.constData());
        lxw_workbook *salida = workbook_new_opt(destino.constData(), &opciones);
        lxw_worksheet *hoja = workbook_add_worksheet(salida, nullptr);
        for (std::size_t f = 0; f < celdas.size(); ++f)
            for (qsizetype c = 0; c < celdas[f].size(); ++c) {
                const QVariant &v = celdas[f][c];
                if (v.typeId() == QMetaType::Double)
                    worksheet_write_number(hoja, lxw_row_t(f), lxw_col_t(c), v.toDouble(), nullptr);
                else if (!v.toString().isEmpty())
                    worksheet_write_string(hoja, lxw_row_t(f), lxw_col_t(c),
                                           v.toString().toUtf8().constData(), nullptr);
            }
        workbook_close(salida);
        informo(state, listado, double(reloj.nsecsElapsed()) / 1e9);
    }
}

void PorArticuloTexto(benchmark::State &state)
{
    EmpresaConPedidos empresa;
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    QTemporaryDir carpeta;
    for (auto _ : state) {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = carpeta.filePath(QStringLiteral("pedidos.txt"));
        double listado = 0;
        if (!listo(r, listado)) {
            state.SkipWithError("no se produjo el texto");
            return;
        }
        QFile leido(r.Ruta);
        if (!leido.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no se leyó el texto");
            return;
        }
        const QList<QByteArray> lineas = leido.readAll().split('\n');
        QElapsedTimer reloj;
        reloj.start();
        QFile escrito(carpeta.filePath(QStringLiteral("bare.txt")));
        if (!escrito.open(QIODevice::WriteOnly))
            return;
        for (const QByteArray &l : lineas) {
            escrito.write(l);
            escrito.write("\n");
        }
        escrito.close();
        informo(state, listado, double(reloj.nsecsElapsed()) / 1e9);
    }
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
