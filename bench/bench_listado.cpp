// A listing of 100,000 lines through the listing engine, to the program's PDF printer and to an
// .xlsx workbook, beside the same lines drawn on a bare QPdfWriter and the same cells written
// by bare libxlsxwriter: the time of one listing and the peak memory of the process. Each case
// runs in a process of its own (the program starts itself once per case), so that the peak
// memory is that case's alone.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "ImpresorasEstacion.h"
#include "ParametrosConsulta.h"
#include "ProcesoPorCaso.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasImpresionListado.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <sys/resource.h>

namespace {

// Lines per listing, shared by the engine cases and the bare ones so that their times can be
// compared.
constexpr int kLineas = 100000;
constexpr int kLineasPorHoja = 60;

// The line n of the listing, as a stock listing formats it.
QString linea(int n)
{
    // Both PDF cases call this, so the cost of formatting the text is in both times. For n = 8 the
    // line has code 00000008, description number 8 % 7 = 1, quantity 8 and price 10.
    return QStringLiteral("%1  Tornillo hexagonal %2 x 2\"")
               .arg(n, 8, 10, QLatin1Char('0'))
               .arg(n % 7) +
           RutinasImpresion::FormateoImporte(2, n % 500) +
           RutinasImpresion::FormateoImporte(2, n * 1.25);
}

// The cells of line n: a code and a description as texts, a quantity, a price and a date.
void celdas(int n)
{
    // The cells go into a shared global that is rebuilt for every line. Index 0 stays empty: the
    // five columns use 1 to 5, while the bare workbook numbers them 0 to 4.
    CeldasListado.assign(6, CeldaListado());
    CeldasListado[1] = QStringLiteral("$%1").arg(n, 8, 10, QLatin1Char('0'));
    CeldasListado[2] = QStringLiteral("$Tornillo hexagonal %1 x 2\"").arg(n % 7);
    CeldasListado[3] = CeldaListado::Numero(n % 500);
    CeldasListado[4] = CeldaListado::Numero(n * 1.25);
    CeldasListado[5] = QStringLiteral("|%1032024").arg(1 + n % 28, 2, 10, QLatin1Char('0'));
}

// Linux gives ru_maxrss in KiB, so 204 800 becomes 200 MiB. It is the highest value since the
// process began and never goes down: it includes the preparation of the case and any earlier
// repetition in the same process.
void picoDeMemoria(benchmark::State &state)
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    state.counters["pico_MiB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The listing's pages and lines as a listing window writes them.
void listo(RegistroListado &r, bool conCeldas)
{
    using namespace RutinasImpresion;
    // 80 is above the 60 lines of a page, so the first line already takes the page branch and gets
    // its heading. The loop never changes LineaActual again and relies on the engine's calls to
    // reset and advance it.
    r.LineaActual = 80;
    for (int n = 1; n <= kLineas; ++n) {
        if (r.LineaActual > kLineasPorHoja) {
            CierroPagina(r);
            ImprimoEncabezado(r);
        }
        // The two kinds of output take their data from different places: cells from the global
        // CeldasListado, text from r.Linea. Either must be filled before ImprimoLinea.
        if (conCeldas)
            celdas(n);
        else
            r.Linea = linea(n);
        ImprimoLinea(r);
    }
    CodigoConsulta.clear();
    CierroListado(r);
}

// A company whose PDF logical printer "02" produces its files in the folder given.
struct EmpresaConPdf
{
    // Declared first and so destroyed last: the destructor's body closes the connections before
    // the database under them goes away.
    BaseDePrueba base{MotorDePrueba::Sqlite};
    // Turns true only if the connection, the tables and the printer's row all succeeded; a caller
    // must check it before listing.
    bool lista = false;

    // The folder must end in a slash, because the file name is simply appended to it.
    explicit EmpresaConPdf(const QString &carpeta)
    {
        qputenv("TMOX_REGISTRO", (carpeta + QStringLiteral("registro.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("Medicion");
        // Creates the connections, so it has to come before ConexionGestion is dereferenced on the
        // next line.
        ConstantesInicio::CreoConexiones();
        clsConexion &cn = *ConexionGestion;
        base.configuro(cn);
        cn.MostrarErrores = false;
        RutinasBaseDatos::Base().BASE = cn.TipoDeBase;
        // A fixed-width record of 100 blanks. Each replacement puts in as many characters as it
        // takes out (3 at position 0, 4 at position 35), so no later column moves.
        QString definicion(100, QLatin1Char(' '));
        definicion.replace(0, 3, QStringLiteral("PDF"));
        definicion.replace(35, 4, QStringLiteral("9PDF"));
        // Each step needs the one before it: the tables need an open connection and the insert
        // needs the tables. The first failure stops the chain.
        lista = cn.OpenDB() && Esquema::CreoTablasFaltantes(cn) &&
                cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES "
                                          "('LPTS1020', '") +
                           definicion + QStringLiteral("')"));
        using RutinasImpresion::GraboRegistroImpresora;
        // The printer number must be the one ListadoPdf puts in r.Impresora, and the folder the
        // one where it then looks for the PDF.
        GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDF"), {});
        GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDFAutomatico"),
                               QStringLiteral("S"));
        GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("PDFCarpeta"), carpeta);
    }
    ~EmpresaConPdf() { ConstantesInicio::CierroConexiones(); }
};

void ListadoPdf(benchmark::State &state)
{
    QTemporaryDir carpeta;
    EmpresaConPdf empresa(carpeta.path() + QLatin1Char('/'));
    if (!empresa.lista) {
        state.SkipWithError("no se pudo preparar la empresa");
        return;
    }
    // The company is prepared before the loop and is therefore not timed; opening, writing and
    // closing the listing are.
    for (auto _ : state) {
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("02");
        RutinasImpresion::AbroListado(r);
        r.PDFArchivo = QStringLiteral("listado");
        listo(r, false);
        // The folder is new for each call of this function, so a PDF found here cannot be left
        // over from an earlier repetition.
        if (r.Cancelado || !QFile::exists(carpeta.filePath(QStringLiteral("listado.pdf"))))
            state.SkipWithError("no se produjo el PDF");
    }
    picoDeMemoria(state);
}

void QPdfWriterSolo(benchmark::State &state)
{
    QTemporaryDir carpeta;
    for (auto _ : state) {
        QPdfWriter pdf(carpeta.filePath(QStringLiteral("listado.pdf")));
        // The resolution is set before the painter begins and the font is measured on the device,
        // so that both use the same units: at 600 dpi, 10 points are about 83 units.
        pdf.setResolution(600);
        // Declared after pdf, so it is destroyed first and ends the drawing while the writer still
        // exists. Both happen inside the loop, so finishing the file is timed.
        QPainter pintor(&pdf);
        QFont fuente(QStringLiteral("Courier New"), 10);
        fuente.setStyleHint(QFont::TypeWriter);
        pintor.setFont(fuente);
        const QFontMetrics medidas(fuente, &pdf);
        int y = 0;
        for (int n = 1; n <= kLineas; ++n) {
            if (n > 1 && (n - 1) % kLineasPorHoja == 0) {
                pdf.newPage();
                y = 0;
            }
            // drawText takes the baseline as its y, so the ascent is added; without it the first
            // line would be drawn above the top of the page area.
            pintor.drawText(0, y + medidas.ascent(), linea(n));
            y += medidas.height();
        }
    }
    picoDeMemoria(state);
}

void ListadoXlsx(benchmark::State &state)
{
    QTemporaryDir carpeta;
    DialogosDePrueba dialogos;
    VersionExcel = 1;
    for (auto _ : state) {
        // The answer to the file dialog has to be ready before the listing is opened, and is given
        // anew for each listing.
        dialogos.respondoArchivo(carpeta.filePath(QStringLiteral("listado.xlsx")));
        RegistroListado r;
        r.Destino = QStringLiteral("E");
        RutinasImpresion::AbroListado(r);
        listo(r, true);
        // The row count must match exactly, so a heading that took up a sheet row would also make
        // the case fail.
        if (r.FilaExcel != kLineas)
            state.SkipWithError("no se escribieron todas las filas");
    }
    picoDeMemoria(state);
}

void LibxlsxwriterSolo(benchmark::State &state)
{
    QTemporaryDir carpeta;
    // Kept in named variables because the library receives pointers into these bytes; those of a
    // temporary would dangle after its statement.
    const QByteArray ruta = QFile::encodeName(carpeta.filePath(QStringLiteral("listado.xlsx")));
    const QByteArray temporal = QFile::encodeName(carpeta.path());
    for (auto _ : state) {
        lxw_workbook_options opciones{};
        // In this mode the library writes a row to a temporary file once a later one begins, so
        // memory stays flat but rows must be written in ascending order, as the loop does. The
        // temporary files go to the case's own folder.
        opciones.constant_memory = LXW_TRUE;
        opciones.tmpdir = const_cast<char *>(temporal.constData());
        lxw_workbook *libro = workbook_new_opt(ruta.constData(), &opciones);
        lxw_worksheet *hoja = workbook_add_worksheet(libro, nullptr);
        // The formats belong to the workbook and are freed with it, so they are made once per
        // workbook and not per cell.
        lxw_format *general = workbook_add_format(libro);
        format_set_font_size(general, 8);
        lxw_format *texto = workbook_add_format(libro);
        format_set_font_size(texto, 8);
        format_set_num_format(texto, "@");
        lxw_format *fecha = workbook_add_format(libro);
        format_set_font_size(fecha, 8);
        format_set_num_format(fecha, "dd/mm/yyyy");
        for (int n = 1; n <= kLineas; ++n) {
            const auto fila = static_cast<lxw_row_t>(n - 1);
            worksheet_write_string(
                hoja, fila, 0,
                QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')).toUtf8().constData(), texto);
            worksheet_write_string(
                hoja, fila, 1,
                QStringLiteral("Tornillo hexagonal %1 x 2\"").arg(n % 7).toUtf8().constData(),
                texto);
            worksheet_write_number(hoja, fila, 2, n % 500, general);
            worksheet_write_number(hoja, fila, 3, n * 1.25, general);
            // The day stays between 1 and 28: n = 27 gives 28 and n = 28 gives 1. The cell stores
            // a plain number, which shows as a date only through its format.
            lxw_datetime d{2024, 3, 1 + n % 28, 0, 0, 0};
            worksheet_write_datetime(hoja, fila, 4, &d, fecha);
        }
        // Assembles and compresses the file and frees the workbook, so it must stay inside the
        // timed loop and libro cannot be used after it.
        workbook_close(libro);
    }
    picoDeMemoria(state);
}

// These must match the function names registered with BENCHMARK below; a case absent from this
// list would not run when the program starts without a filter.
const char *const kCasos[] = {"ListadoPdf", "QPdfWriterSolo", "ListadoXlsx", "LibxlsxwriterSolo"};

} // namespace

// One timed listing per repetition, three repetitions in the same process.
BENCHMARK(ListadoPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(QPdfWriterSolo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(ListadoXlsx)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(LibxlsxwriterSolo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv)
{
    // Must come before QApplication, which chooses its platform plugin when constructed. A value
    // already set by the user is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // Without a filter this process only launches the others; one started with a filter goes on to
    // run its case, which keeps the program from launching itself forever.
    if (!CasosFiltrados(argc, argv)) {
        // One process per case: the peak memory of a process is all it can report.
        QStringList filtros;
        // The slash fits because the library appends the iterations and repetitions to the name
        // after one, so the pattern matches a whole case name and not just its beginning.
        for (const char *caso : kCasos)
            filtros << QStringLiteral("^") + QLatin1String(caso) + QLatin1Char('/');
        return CorroUnProcesoPorFiltro(filtros);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
