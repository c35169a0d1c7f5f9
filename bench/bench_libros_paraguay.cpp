// How long Paraguay's sales and purchase book files take for 30 000 vouchers (15 000 sales with
// two rates each, 15 000 purchases with one), on SQLite and (when TMOX_TEST_PG names a server) on
// PostgreSQL; beside it, in the same run, the floor: the same rows read by plain Qt queries.
//
// The floor reads every rate row whole and writes nothing: per voucher (callgrind, SQLite) the
// run spends 134 k instructions, 39 k of them reading the rate rows of the period's vouchers
// only, each joined to its voucher's date, and 15 k writing the books' records, beside 61 k
// reading each side's vouchers once for both books. What the floor leaves out keeps the run
// above 1.5 x it.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "LibrosParaguay.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasImpuestos.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Vouchers in each book. The result checks derive from it: the books must hold 2 x 15 000 = 30 000
// records, and the floor must read 5 x 15 000 = 75 000 rows.
constexpr int kPorLibro = 15000;

// Fills the company just opened on ConexionGestion: one customer, one supplier and two voucher
// codes, then the vouchers and their rates as series inserts. The sqlite flag picks the SQL
// dialect and must match the engine of that connection.
bool lleno(bool sqlite, QString &error)
{
    const QString fecha =
        sqlite ? QStringLiteral("'2024-04-15'") : QStringLiteral("DATE '2024-04-15'");
    const QString interno = NumeroEnSerie(sqlite, QStringLiteral("I"), 12);
    // Twelve characters: the prefix 0101 and the counter in eight digits, so row 1 gets
    // 010100000001.
    const QString numero =
        QStringLiteral("'0101' || ") + NumeroEnSerie(sqlite, QStringLiteral("I"), 8);
    QStringList sentencias = {
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,CODIGOCUIT) VALUES "
                       "('C1','Cliente Uno','80011111-1','80')"),
        QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,CODIGOCUIT) VALUES "
                       "('P1','Proveedor Uno','80022222-2','80')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FC','") +
            FilaDeTablas({{1, "Factura"}, {16, "FC"}, {26, "S"}, {60, "+"}}) + QStringLiteral("')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FP','") +
            FilaDeTablas({{1, "Factura Proveed"}, {16, "FP"}, {26, "S"}, {60, "+"}}) +
            QStringLiteral("')"),
        InsertoEnSerie(sqlite,
                       QStringLiteral("CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,"
                                      "NROREALCLI,FECEMISION,SIGNO)"),
                       QStringLiteral("'C1', ") + interno + QStringLiteral(", 'FC', ") + numero +
                           QStringLiteral(", 'A', 'C1', ") + fecha + QStringLiteral(", 1"),
                       kPorLibro),
        InsertoEnSerie(sqlite,
                       QStringLiteral("CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                                      "FECEMISION,FECCONTAB,SIGNO,OPERACION)"),
                       QStringLiteral("'P1', ") + interno + QStringLiteral(", 'FP', ") + numero +
                           QStringLiteral(", 'A', ") + fecha + QStringLiteral(", ") + fecha +
                           QStringLiteral(", 1, '01'"),
                       kPorLibro),
        InsertoEnSerie(sqlite,
                       QStringLiteral("CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,ALICUOTA,"
                                      "GRAVADOML,NOGRAVADOML,IVAML)"),
                       QStringLiteral("'P1', ") + interno +
                           QStringLiteral(", 'FP', '1', 10, 1000, 0, 100"),
                       kPorLibro)};
    // Two passes give every sale both rates: 1000 taxed at 10 with 100 of tax, and 200 taxed at 5
    // with 10 of tax, 1310 in total. The quote opened before the rate's code is closed by the text
    // of either branch.
    for (const char *tasa : {"1", "2"})
        sentencias << InsertoEnSerie(
            sqlite,
            QStringLiteral("CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,GRAVADOML,"
                           "NOGRAVADOML,IVAML)"),
            QStringLiteral("'C1', ") + interno + QStringLiteral(", 'FC', '") + QLatin1String(tasa) +
                (QLatin1String(tasa) == QLatin1String("1") ? QStringLiteral("', 10, 1000, 0, 100")
                                                           : QStringLiteral("', 5, 200, 0, 10")),
            kPorLibro);
    return CorroSentencias(sentencias, error);
}

// The floor: the vouchers of both books and their rates by plain queries.
double piso()
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(ConexionGestion->ConexionActiva());
    int filas = 0;
    // The first two statements join each voucher to its customer or supplier, so a voucher without
    // one would drop out of the count. The last two take the rate tables with no period and no
    // join.
    for (const char *sentencia :
         {"SELECT CTACLICOMP.*, CLIENTES.RAZONSOC, CLIENTES.CUIT, CLIENTES.CODIGOCUIT FROM "
          "CTACLICOMP, CLIENTES WHERE CLIENTES.NUMERO = CTACLICOMP.NROREALCLI ORDER BY "
          "CTACLICOMP.FECEMISION, CTACLICOMP.CODIGO, CTACLICOMP.NROREAL, CTACLICOMP.LETRA",
          "SELECT CTAPROCOMP.*, PROVEEDO.RAZONSOC, PROVEEDO.CUIT, PROVEEDO.CODIGOCUIT FROM "
          "CTAPROCOMP, PROVEEDO WHERE PROVEEDO.NUMERO = CTAPROCOMP.PROVEEDOR ORDER BY "
          "CTAPROCOMP.FECEMISION, CTAPROCOMP.CODIGO, CTAPROCOMP.NROREAL, CTAPROCOMP.LETRA",
          "SELECT * FROM CTACLITASAS ORDER BY CLIENTE, NROINTERNO, CODIGO, TASA",
          "SELECT * FROM CTAPROTASAS ORDER BY PROVEEDOR, NROINTERNO, CODIGO, TASA"}) {
        // A statement that fails yields no rows, so the failure shows as a short count after the
        // loop.
        q.exec(QLatin1String(sentencia));
        while (q.next())
            filas += q.value(0).isValid() ? 1 : 0;
    }
    // 15 000 sales, 15 000 purchases, 30 000 sales rates and 15 000 purchase rates make 75 000. A
    // mismatch is only printed; the time is still returned.
    if (filas != kPorLibro * 5)
        std::printf("el piso leyó %d filas\n", filas);
    return reloj.elapsed() / 1000.0;
}

// Measures one engine from start to end: opens a company, fills it, times the books, then times
// the floor on the same rows. Only Genero and piso are inside a timed stretch; creating the data
// is not.
void mido(MotorDePrueba motor, const QString &nombre, DialogosDePrueba &dialogos)
{
    BaseDePrueba base(motor);
    QString error;
    // The order matters: lleno runs only if the company opened, and both leave their reason in the
    // same error text. An engine that cannot be prepared prints it and is left out.
    if (!AbroEmpresaDelMotor(base, error) || !lleno(motor == MotorDePrueba::Sqlite, error)) {
        std::printf("%s: %s\n", qPrintable(nombre), qPrintable(error));
        return;
    }
    DatosGenerales.PAIS = QStringLiteral("P");
    DatosGenerales.DecimalImporte = 0;
    DatosGenerales.CuitNumero = QStringLiteral("80012345-6");
    // The period must contain 2024-04-15, the date lleno gives every voucher; otherwise the record
    // count would fall short and the run would be reported as FALLIDOS.
    LibrosParaguay::Pedido p;
    p.anio = 2024;
    p.mes = 4;
    p.carpeta = base.carpeta();
    QElapsedTimer reloj;
    reloj.start();
    LibrosParaguay::Resultado r;
    const bool ok = LibrosParaguay::Genero(p, {}, r);
    const double tLibros = reloj.elapsed() / 1000.0;
    // Both engines share this dialog recorder, so its messages are printed and then dropped here,
    // or the second engine would show those of the first again.
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        std::printf("%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    dialogos.olvido();
    // One record per voucher is expected, although a sale has two rates: the sum over the files
    // must be exactly 30 000 for the run to count as written.
    qint64 registros = 0;
    for (const ResumenArchivos::Archivo &a : r.resumen.Archivos())
        registros += a.registros;
    const double tPiso = piso();
    // The last figure is floor time over books time, so lower means slower books: a floor of 1 s
    // and books of 2 s give 0.50, and books at 1.5 times the floor give 0.67.
    std::printf("%s: libros de %d comprobantes %s en %.2f s (%.0f comprobantes/s, %lld "
                "registros en %zu archivos); piso (consultas simples) %.2f s; la corrida rinde "
                "%.2f del piso\n",
                qPrintable(nombre), 2 * kPorLibro,
                ok && registros == 2 * kPorLibro ? "escritos" : "FALLIDOS", tLibros,
                2 * kPorLibro / tLibros, registros, r.resumen.Archivos().size(), tPiso,
                tPiso / tLibros);
    // Closes the connections while base still exists; base is destroyed after this, on leaving the
    // function.
    CierroConexionesDelPrograma();
}

} // namespace

int main(int argc, char **argv)
{
    // Created before any connection, because Qt needs the application object to load its SQL
    // driver plugins.
    QCoreApplication app(argc, argv);
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasImpuestos::Registro();
    DialogosDePrueba dialogos;
    mido(MotorDePrueba::Sqlite, QStringLiteral("Sqlite"), dialogos);
    mido(MotorDePrueba::Postgres, QStringLiteral("Postgres"), dialogos);
    // The outcome is in the printed lines: the exit code is 0 even if an engine could not be
    // opened, as in a run without PostgreSQL.
    return 0;
}
