// The customers' VAT sales book of 50,000 vouchers of March (invoices with one rate row each,
// every fifth one a credit note) to an .xlsx workbook, with both summaries, on SQLite and on the
// PostgreSQL server that TMOX_TEST_PG names (skipped without one); beside it, in the same run,
// the same rows read by plain QSqlQuery and the workbook written bare (see ListadoDesnudo). Each
// engine runs in a process of its own, which creates its rows once.

#include "EmpresaPorMotor.h"
#include "ListadoDesnudo.h"
#include "ListadosSubdiariosClientes.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

// One voucher row and one rate row are made per number: 40,000 FA and 10,000 NC, each with its own
// row in CTACLITASAS.
constexpr int kComprobantes = 50'000;
// The vouchers go round the customers by remainder, so 50,000 over 500 gives each customer 100
// vouchers.
constexpr int kClientes = 500;

// Holds the loaded database for as long as the cases of the process need it. A failed load throws
// nothing: lista stays false and error keeps the reason.
struct EmpresaDeLibro
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    // Opens the company, fills the tables and refreshes the statistics, in that order, since the
    // later steps go through the connection the first one opens. An early return leaves lista
    // false.
    explicit EmpresaDeLibro(MotorDePrueba motor) : base(motor)
    {
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.VariosUnica = QStringLiteral("N");
        const bool sqlite = motor == MotorDePrueba::Sqlite;
        // Customers take 7 digits and internal numbers 12. Vouchers and rate rows write their keys
        // through the same expressions, so the keys compare equal as text when the rate rows are
        // looked up.
        const auto numero = [sqlite](const QString &expresion, int ancho) {
            return NumeroEnSerie(sqlite, expresion, ancho);
        };
        // SQLite's core has no generate_series, so its numbers come from a recursive query set
        // before the SELECT. With a bound of 500 the row 499 still yields 500, and 500 fails the
        // test and ends it. PostgreSQL needs no prefix and takes its numbers in the FROM clause
        // below.
        const QString serie = sqlite ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL "
                                                      "SELECT I + 1 FROM N WHERE I < %1) ")
                                     : QString();
        const QString desde = sqlite ? QStringLiteral(" FROM N")
                                     : QStringLiteral(" FROM generate_series(1, %1) AS N(I)");
        // I % 28 adds 0 to 27 days, so the dates stay between 1 and 28 March 2026, inside the
        // month that Imprimo asks for: I = 27 falls on the 28th and I = 28 is back on the 1st.
        const QString fecha = sqlite ? QStringLiteral("date('2026-03-01', '+' || (I % 28) || "
                                                      "' days')")
                                     : QStringLiteral("DATE '2026-03-01' + (I % 28)");
        const QString filas = QString::number(kComprobantes);
        // Used for both the voucher and its rate row; CODIGO is part of the key that joins them,
        // so the two must agree.
        const QString codigo = QStringLiteral("CASE WHEN I % 5 = 0 THEN 'NC' ELSE 'FA' END");
        // The + 1 keeps the number within the customers inserted, 1 to 500: voucher 499 goes to
        // customer 500, voucher 500 to customer 1 and voucher 501 to customer 2.
        const QString cliente =
            numero(QStringLiteral("I % ") + QString::number(kClientes) + QStringLiteral(" + 1"), 7);
        // The TABLAS keys are 'SI121' plus the voucher code, as the join in LecturaPlana builds
        // them; a code without its row would drop its vouchers from that read. Amounts follow the
        // number and the total is net plus VAT: for I = 7, 128 = 107 + 21, and the rate row
        // carries the same 107 and 21.
        const QStringList sentencias{
            QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION, ALFA01, ALFA02, ALFA05, ALFA11, "
                           "ALFA13) VALUES ('SI121FA', 'Factura', 'Factura', 'FC', 'S', '+', "
                           "'S'), ('SI121NC', 'Nota Credito', 'Nota Credito', 'NC', 'S', '-', "
                           "'S')"),
            QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES ('SI24101', "
                           "'Venta de Mercaderias')"),
            QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, IMPUESTO, CUIT) ") +
                (sqlite ? serie.arg(kClientes) : serie) + QStringLiteral("SELECT ") +
                numero(QStringLiteral("I"), 7) +
                QStringLiteral(", 'CLIENTE ' || I, 'RI', '30-11111111-1'") + desde.arg(kClientes),
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, NROREAL, "
                           "NROREALCLI, FECEMISION, OPERACION, TOTALML, GRAVT1ML, IVAT1ML, "
                           "SIGNO, SIGNOSALDO) ") +
                (sqlite ? serie.arg(filas) : serie) + QStringLiteral("SELECT ") + cliente +
                QStringLiteral(", ") + numero(QStringLiteral("I"), 12) + QStringLiteral(", ") +
                codigo + QStringLiteral(", 'A', ") + numero(QStringLiteral("I"), 12) +
                QStringLiteral(", ") + cliente + QStringLiteral(", ") + fecha +
                QStringLiteral(", '01', 121 + I % 100, 100 + I % 100, 21, 1, 1") + desde.arg(filas),
            QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE, NROINTERNO, CODIGO, TASA, ALICUOTA, "
                           "GRAVADOML, NOGRAVADOML, IVAML, IVANOIML) ") +
                (sqlite ? serie.arg(filas) : serie) + QStringLiteral("SELECT ") + cliente +
                QStringLiteral(", ") + numero(QStringLiteral("I"), 12) + QStringLiteral(", ") +
                codigo + QStringLiteral(", '1', 21, 100 + I % 100, 0, 21, 0") + desde.arg(filas)};
        if (!CorroSentencias(sentencias, error))
            return;
        // Statistics are taken after the bulk load, so the planner knows the real sizes of the
        // three big tables for the book and for the plain read alike.
        QSqlQuery analisis(ConexionGestion->ConexionActiva());
        for (const char *tabla : {"CLIENTES", "CTACLICOMP", "CTACLITASAS"})
            if (!analisis.exec(QStringLiteral("ANALYZE ") + QLatin1String(tabla))) {
                error = analisis.lastError().text();
                return;
            }
        lista = true;
    }
    // The body of a destructor runs before its members go, so the program's connections are closed
    // while base still exists.
    ~EmpresaDeLibro() { ConstantesInicio::CierroConexiones(); }
    // A copy would close the same program connections a second time when it was destroyed.
    EmpresaDeLibro(const EmpresaDeLibro &) = delete;
    EmpresaDeLibro &operator=(const EmpresaDeLibro &) = delete;
};

// Lives outside the case so that the rows outlast a single call; main empties it by hand while the
// application object still exists.
std::unique_ptr<EmpresaDeLibro> g_empresa;

// Asks for the whole data set: both codes and the full month, with the two summaries on. It has
// the shape ListadoDesnudo::Listo takes, which calls it with the listing's register.
bool Imprimo(RegistroListado &r)
{
    ListadosSubdiariosClientes::Pedido p;
    p.hastaCliente = ListadosSubdiariosClientes::HastaCliente(QString());
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.codigos = {QStringLiteral("FA"), QStringLiteral("NC")};
    p.leyendaCodigos = QStringLiteral("Todos");
    p.resumenOperacion = p.resumenComprobante = true;
    return ListadosSubdiariosClientes::Imprimo(r, p, [] { return false; });
}

// The same rows read plainly: the vouchers with their codes in the book's order, each one's
// customer and rate rows, every column the book reads.
std::optional<double> LecturaPlana()
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery comprobantes(ConexionGestion->ConexionActiva());
    if (!comprobantes.exec(QStringLiteral(
            "SELECT CTACLICOMP.NROREALCLI, CTACLICOMP.CLIENTE, CTACLICOMP.CODIGO, "
            "CTACLICOMP.FECEMISION, CTACLICOMP.NROREAL, CTACLICOMP.LETRA, CTACLICOMP.NROINTERNO, "
            "CTACLICOMP.RAZSOCIAL, CTACLICOMP.CUIT, CTACLICOMP.HASTAFAC, CTACLICOMP.OPERACION, "
            "CTACLICOMP.IMPUESTO, CTACLICOMP.COTIZACION, CTACLICOMP.FECANULACION, "
            "CTACLICOMP.CONTROL, TABLAS.ALFA02, TABLAS.ALFA11, TABLAS.ALFA14, CTACLICOMP.TOTALML, "
            "CTACLICOMP.GRAVT1ML, CTACLICOMP.NOGRAVT1ML, CTACLICOMP.IVAT1ML, "
            "CTACLICOMP.IVANOIT1ML, CTACLICOMP.PERCIBML, CTACLICOMP.PERCIVAML, "
            "CTACLICOMP.IMPINTML, CTACLICOMP.BONIFICML, CTACLICOMP.DESCARTML, "
            "CTACLICOMP.RECFINML, CTACLICOMP.FILLERX1L, CTACLICOMP.FILLERX2L FROM CTACLICOMP, "
            "TABLAS WHERE TABLAS.CLAVE = 'SI121' || CTACLICOMP.CODIGO ORDER BY "
            "CTACLICOMP.FECEMISION, TABLAS.ALFA02, CTACLICOMP.LETRA, CTACLICOMP.NROREAL, "
            "CTACLICOMP.NROREALCLI, CTACLICOMP.CLIENTE, CTACLICOMP.NROINTERNO, "
            "CTACLICOMP.CODIGO")))
        return std::nullopt;
    QSqlQuery cliente(ConexionGestion->ConexionActiva());
    // Prepared once and run again per voucher, so the 50,000 executions do not pay for parsing the
    // statement each time. The rate query below works the same way.
    cliente.prepare(QStringLiteral("SELECT NUMERO, RAZONSOC, IMPUESTO, CUIT FROM CLIENTES WHERE "
                                   "NUMERO = ?"));
    QSqlQuery tasas(ConexionGestion->ConexionActiva());
    tasas.prepare(QStringLiteral("SELECT TASA, ALICUOTA, GRAVADOML, NOGRAVADOML, IVAML, IVANOIML "
                                 "FROM CTACLITASAS WHERE CLIENTE = ? AND NROINTERNO = ? AND "
                                 "CODIGO = ? ORDER BY TASA"));
    // The sum gives the values read a use; DoNotOptimize then keeps the compiler from dropping the
    // work.
    double suma = 0;
    while (comprobantes.next()) {
        // Column 18, counted from 0, is TOTALML.
        suma += comprobantes.value(18).toDouble();
        cliente.bindValue(0, comprobantes.value(0));
        if (!cliente.exec())
            return std::nullopt;
        cliente.next();
        // Parameters 0, 1 and 2 take columns 1, 6 and 2 of the voucher: CLIENTE, NROINTERNO and
        // CODIGO, the order of the query's conditions.
        for (int i = 0; i < 3; ++i)
            tasas.bindValue(i, comprobantes.value(i == 0 ? 1 : i == 1 ? 6 : 2));
        if (!tasas.exec())
            return std::nullopt;
        while (tasas.next())
            suma += tasas.value(2).toDouble();
    }
    benchmark::DoNotOptimize(suma);
    return double(reloj.nsecsElapsed()) / 1e9;
}

// Times three things per iteration: the program's book, the plain read and the bare workbook. The
// first is the reported time and the other two together are what it is measured against.
void LibroIvaXlsx(benchmark::State &state)
{
    if (EmpresaDelCaso(state, g_empresa) == nullptr)
        return;
    QTemporaryDir carpeta;
    DialogosDePrueba dialogos;
    VersionExcel = 1;
    for (auto _ : state) {
        RegistroListado r;
        const QString ruta = carpeta.filePath(QStringLiteral("libro.xlsx"));
        dialogos.respondoArchivo(ruta);
        r.Destino = QStringLiteral("E");
        // The listing goes first because ListadoDesnudo::Libro is given the path of its workbook;
        // without a listing the bare write is not tried.
        const std::optional<double> listado = ListadoDesnudo::Listo(r, Imprimo);
        const std::optional<double> lectura = LecturaPlana();
        const std::optional<double> escritura =
            !listado ? std::nullopt : ListadoDesnudo::Libro(ruta, carpeta.path());
        // Once SkipWithError is called the loop must be left at once, so a failure in any of the
        // three parts returns without reporting a time.
        if (!listado || !lectura || !escritura) {
            state.SkipWithError("no se produjo o no se leyó el libro");
            return;
        }
        // The iteration holds the plain read and the bare write too, so the library's own clock
        // would count them; only the book's seconds are handed over.
        state.SetIterationTime(*listado);
        ListadoDesnudo::Informo(state, *listado, *lectura + *escritura);
        state.counters["lectura_s"] = *lectura;
        // The ratio is the book over the plain work: 4 s against 1.2 + 0.8 s prints 2.00.
        std::printf("%s xlsx: libro %.3f s, plano %.3f s (lectura %.3f, escritura %.3f), razon "
                    "%.2f\n",
                    MotorDelCaso(state) == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
                    *listado, *lectura + *escritura, *lectura, *escritura,
                    *listado / (*lectura + *escritura));
    }
}

void UnaVueltaPorMotor(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    // UseManualTime makes the library take the value of SetIterationTime. A single iteration stops
    // it from repeating a long run to reach its minimum time.
    b->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

} // namespace

BENCHMARK(LibroIvaXlsx)->Apply(UnaVueltaPorMotor);

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin when QApplication is built, so the variable is set before
    // that; a value already given from outside is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    VentanasVentas::Registro();
    const int estado = CorroPorMotor(argc, argv);
    // Emptied here, before app is destroyed at the end of main; left to static destruction, the
    // connections would close after the application had gone. The status is kept first so that it
    // can still be returned.
    g_empresa.reset();
    return estado;
}
