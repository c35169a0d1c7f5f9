// The invoiced-items listing by date, valued, over 1,000,000 item rows (10,000 invoices of 100
// items; TMOX_BENCH_FILAS sets another count) to the program's PDF printer and to an .xlsx
// workbook, each beside a plain walk of the same rows by the same statement in the same run:
// the seconds of both, their ratio and the peak memory of the process. Each case runs in a
// process of its own, so that the peak memory is that case's alone; argument "motor" 0 is
// SQLite, 1 the PostgreSQL server that TMOX_TEST_PG names.
//
// Memory: at 1,000,000 rows the process peaks at 48-50 MiB to the PDF printer and 43 MiB to the
// workbook on SQLite, 53 and 48 MiB on PostgreSQL, the company's making and the plain walk
// included (flat: the rows go as they are printed).
//
// Neither output can come near its plain walk, which reads the rows and writes nothing. Measured
// with callgrind (instructions of the listing alone): to the workbook, over 5,000 rows, the
// spreadsheet library's own work is 49 % (each row's XML written as the next row starts, 21 %;
// the package compressed at the close, 23 %) and reading the rows 27 %, so a program that did
// nothing but read and hand the cells over would still take 76 % of the listing's time, about
// 1.7 to 3 times the walk (the listing measured 2.2-4.0 times it at 1,000,000 rows, on a loaded
// machine). To the PDF printer, over 20,000 rows, Qt's drawing of the lines' text is 52 %
// (shaping each line, 17 %; writing each of its characters into the page, 30 %), the
// compression of each finished page 27 % and reading the rows 13 %: 91 % of the listing's time
// before any work of its own, about 4.4 to 7.2 times the walk (it measured 4.9-7.9). What is left
// is the listing's lines and cells made from each row. A line's width, to see whether it must
// be drawn narrower, is not shaped once more: in the printer's font of fixed pitch it is its
// characters' widths side by side.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "Esquema.h"
#include "ImpresorasEstacion.h"
#include "ListadoItems.h"
#include "ParametrosConsulta.h"
#include "ProcesoPorCaso.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionListado.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"
#include "Transaccion.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int kItemsPorFactura = 100;

int filas()
{
    return FilasDelBenchmark(1000000);
}

// A company of 100 customers, 50 articles and the invoices, with its PDF logical printer "02"
// writing into the folder given.
struct EmpresaConFacturas
{
    BaseDePrueba base;
    bool lista = false;

    EmpresaConFacturas(const QString &carpeta, MotorDePrueba motor) : base(motor)
    {
        qputenv("TMOX_REGISTRO", (carpeta + QStringLiteral("registro.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("Medicion");
        ConstantesInicio::CreoConexiones();
        clsConexion &cn = *ConexionGestion;
        base.configuro(cn);
        cn.MostrarErrores = false;
        RutinasBaseDatos::Base().BASE = cn.TipoDeBase;
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        QString impresora(100, QLatin1Char(' '));
        impresora.replace(0, 3, QStringLiteral("PDF"));
        impresora.replace(35, 4, QStringLiteral("9PDF"));
        QString codigo(100, QLatin1Char(' '));
        codigo.replace(0, 7, QStringLiteral("Factura"));
        codigo.replace(15, 2, QStringLiteral("FC"));
        codigo.replace(21, 1, QStringLiteral("S"));
        codigo.replace(59, 1, QStringLiteral("+"));
        if (!cn.OpenDB() || !Esquema::CreoTablasFaltantes(cn))
            return;
        Transaccion t(cn);
        bool bien = cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                               {QStringLiteral("LPTS1020"), impresora}) &&
                    cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                               {QStringLiteral("SI121FA"), codigo});
        for (int c = 1; c <= 100 && bien; ++c)
            bien = cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES (?,?)"),
                              {QString::number(c).rightJustified(7, QLatin1Char('0')),
                               QStringLiteral("Cliente %1").arg(c)});
        for (int a = 1; a <= 50 && bien; ++a)
            bien = cn.Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES (?,?)"),
                              {QStringLiteral("A%1").arg(a, 5, 10, QLatin1Char('0')),
                               QStringLiteral("Articulo %1").arg(a)});
        const int facturas = std::max(1, filas() / kItemsPorFactura);
        const bool postgres = motor == MotorDePrueba::Postgres;
        for (int f = 1; f <= facturas && bien; ++f) {
            const QDate fecha(2026, 3, 1 + f % 28);
            const QString numero = QString::number(10000000 + f).rightJustified(12, u'0');
            bien = cn.Execute(
                QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                               "VENDEDOR,TRANSPORTE,CONDVENTA,COTIZACION,USUARIO,MONEDAORIG) "
                               "VALUES (?,'FA',?,'A',?,'V01','001','01',1,'ANA','L')"),
                {fecha, numero, QString::number(1 + f % 100).rightJustified(7, u'0')});
            // On the server the items are written at the end by one statement: the same rows.
            for (int i = 1; i <= kItemsPorFactura && bien && !postgres; ++i)
                bien = cn.Execute(
                    QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                   "ARTICULO,BULTOS,UNIDADES,PRECIOML,TOTALML,PRECVTAML,"
                                   "GRAVT1ML,IVAT1ML) VALUES (?,'FA',?,'A',?,?,1,?,10,?,11,?,?)"),
                    {fecha, numero, QString::number(i).rightJustified(4, u'0'),
                     QStringLiteral("A%1").arg(1 + (f + i) % 50, 5, 10, QLatin1Char('0')), i,
                     10.0 * i, 8.26 * i, 1.74 * i});
        }
        if (postgres && bien)
            bien = cn.Execute(
                QStringLiteral(
                    "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,BULTOS,"
                    "UNIDADES,PRECIOML,TOTALML,PRECVTAML,GRAVT1ML,IVAT1ML) SELECT C.FECEMISION,"
                    "'FA',C.NROCOMP,'A',LPAD(CAST(N.I AS TEXT),4,'0'),'A' || LPAD(CAST(1 + "
                    "(CAST(C.NROCOMP AS BIGINT) - 10000000 + N.I) % 50 AS TEXT),5,'0'),1,N.I,10,"
                    "10.0 * N.I,11,8.26 * N.I,1.74 * N.I FROM ITCABEZA C CROSS JOIN "
                    "generate_series(1, ?) AS N(I)"),
                {kItemsPorFactura});
        lista = bien && t.commit();
        using RutinasImpresion::GraboRegistroImpresora;
        GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDF"), {});
        GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDFAutomatico"),
                               QStringLiteral("S"));
        GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDFCarpeta"), carpeta);
    }
    ~EmpresaConFacturas() { ConstantesInicio::CierroConexiones(); }
};

ListadoItems::Pedido pedido()
{
    ListadoItems::Pedido p;
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.hastaTransporte = QStringLiteral("999");
    p.codigos = {QStringLiteral("FA")};
    p.valorizado = true;
    ListadoItems::Normalizo(p);
    return p;
}

// The seconds of a plain walk over the rows the listing reads, every column of each taken.
double recorrido()
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(ConexionGestion->ConexionActiva());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT ITCABEZA.CLIENTE,ITCABEZA.VENDEDOR,ITCABEZA.TRANSPORTE,ITCABEZA.CONDVENTA,"
        "ITCABEZA.COTIZACION,ITCABEZA.USUARIO,ITCABEZA.MONEDAORIG,ITITEMS.* FROM ITCABEZA INNER "
        "JOIN ITITEMS ON ITCABEZA.FECEMISION = ITITEMS.FECEMISION AND ITCABEZA.CODMOV = "
        "ITITEMS.CODMOV AND ITCABEZA.NROCOMP = ITITEMS.NROCOMP AND ITCABEZA.LETRA = "
        "ITITEMS.LETRA WHERE ITCABEZA.FECEMISION >= ? AND ITCABEZA.FECEMISION <= ? AND "
        "ITCABEZA.FECANULACION IS NULL AND ITCABEZA.CODMOV IN (?) ORDER BY ITITEMS.FECEMISION,"
        "ITITEMS.CODMOV,ITITEMS.NROCOMP,ITITEMS.LETRA,ITITEMS.ITEM"));
    q.addBindValue(QDate(2026, 3, 1).toString(Qt::ISODate));
    q.addBindValue(QDate(2026, 3, 31).toString(Qt::ISODate));
    q.addBindValue(QStringLiteral("FA"));
    double suma = 0;
    if (q.exec()) {
        const int columnas = q.record().count();
        while (q.next())
            for (int c = 0; c < columnas; ++c)
                suma += q.value(c).toString().size();
    }
    benchmark::DoNotOptimize(suma);
    return double(reloj.nsecsElapsed()) / 1e9;
}

void informo(benchmark::State &state, double listado, double plano)
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    state.counters["listado_s"] = listado;
    state.counters["recorrido_s"] = plano;
    state.counters["razon"] = plano > 0 ? listado / plano : 0;
    state.counters["pico_MiB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

MotorDePrueba motorDe(benchmark::State &state)
{
    return state.range(0) == 0 ? MotorDePrueba::Sqlite : MotorDePrueba::Postgres;
}

// The case is skipped when its engine was not asked for.
bool sinMotor(benchmark::State &state)
{
    const QString no = MotorNoPedido(motorDe(state));
    if (!no.isEmpty())
        state.SkipWithError(no.toUtf8().constData());
    return !no.isEmpty();
}

void ListadoItemsPdf(benchmark::State &state)
{
    if (sinMotor(state))
        return;
    QTemporaryDir carpeta;
    EmpresaConFacturas empresa(carpeta.path() + QLatin1Char('/'), motorDe(state));
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    const ListadoItems::Pedido p = pedido();
    for (auto _ : state) {
        const double plano = recorrido();
        QElapsedTimer reloj;
        reloj.start();
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("02");
        RutinasImpresion::AbroListado(r);
        r.PDFArchivo = QStringLiteral("listado");
        if (!ListadoItems::Imprimo(r, p, [] { return false; }) ||
            !QFile::exists(carpeta.filePath(QStringLiteral("listado.pdf")))) {
            state.SkipWithError("no se produjo el PDF");
            return;
        }
        informo(state, double(reloj.nsecsElapsed()) / 1e9, plano);
    }
}

void ListadoItemsXlsx(benchmark::State &state)
{
    if (sinMotor(state))
        return;
    QTemporaryDir carpeta;
    EmpresaConFacturas empresa(carpeta.path() + QLatin1Char('/'), motorDe(state));
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    DialogosDePrueba dialogos;
    VersionExcel = 1;
    const ListadoItems::Pedido p = pedido();
    for (auto _ : state) {
        const double plano = recorrido();
        dialogos.respondoArchivo(carpeta.filePath(QStringLiteral("listado.xlsx")));
        QElapsedTimer reloj;
        reloj.start();
        RegistroListado r;
        r.Destino = QStringLiteral("E");
        RutinasImpresion::AbroListado(r);
        if (!ListadoItems::Imprimo(r, p, [] { return false; })) {
            state.SkipWithError("no se produjo el libro");
            return;
        }
        informo(state, double(reloj.nsecsElapsed()) / 1e9, plano);
    }
}

const char *const kCasos[] = {"ListadoItemsPdf/motor:0", "ListadoItemsXlsx/motor:0",
                              "ListadoItemsPdf/motor:1", "ListadoItemsXlsx/motor:1"};

} // namespace

BENCHMARK(ListadoItemsPdf)
    ->ArgNames({"motor"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(ListadoItemsXlsx)
    ->ArgNames({"motor"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    TablasRegistros::Registro();
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    if (!CasosFiltrados(argc, argv)) {
        // One process per case: the peak memory of a process is all it can report.
        QStringList filtros;
        for (const char *caso : kCasos)
            filtros << QStringLiteral("^") + QLatin1String(caso) + QLatin1Char('/');
        return CorroUnProcesoPorFiltro(filtros);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
