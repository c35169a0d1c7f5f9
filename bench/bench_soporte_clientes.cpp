// How long Capital Federal's gross-income perception files of 50 000 vouchers (or
// TMOX_BENCH_FILAS) take on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL; beside
// it, in the same run, the floor: the same rows read by a plain Qt query. The memory the files'
// run takes above what the process held before it is printed too.
//
// The floor writes no file: per voucher (callgrind, SQLite, 50 000 vouchers) the run spends
// 127 k instructions, 38 k of them writing its record (20 k on the amounts' fixed-point figures),
// beside 84 k selecting and reading it (37 k the row's fetch through the recordset) and keeping
// what the file needs of it. The record alone holds the run above twice its floor on SQLite.
//
// Memory: flat in the vouchers. The run writes each voucher as the selection is read forward,
// letting it go once written (on PostgreSQL the read runs as a cursor of the server), and counts
// on the way, for the summary, those left out of the books: at 1 000 000 vouchers it took 2.2 MiB
// above what the process held on SQLite and 1.5 MiB on PostgreSQL (1.9 to 2.4 and 1.5 to 1.6 MiB
// at 50 000). The window's run, which tells its progress against the vouchers' number, counts
// the selection first, which this one, asking no progress, leaves out: the count runs the
// selection's joins once more, 0.13 s on SQLite beside the run's 0.9 s at 50 000, and 0.5 s
// on PostgreSQL beside its 1.2 s, where the freshly filled tables' nested-loop join is most of
// both. While each file's writer walked the period's vouchers as one list read whole before its
// first record, the run took 1 322 MiB on SQLite and 1 336 MiB on PostgreSQL at 1 000 000
// vouchers (68 and 90 MiB at 50 000), 69 % of the peak (massif, 20 000 vouchers) the list's
// vouchers themselves, 728 bytes each, and 15 % their texts; and 26 and 45 s where it now takes 17
// and 36 s. Before the rows were let go as they are read they were held beside the list: 2 513
// MiB at 1 000 000 vouchers on SQLite, 3 254 MiB on PostgreSQL.

#include "ArchivosDeSalida.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "GeneroSoporteClientes.h"
#include "PicoDeMemoria.h"
#include "ResumenArchivos.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasImpuestos.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// 50 000 vouchers, or as many as TMOX_BENCH_FILAS says (a million shows the run's memory stays
// flat in its size).
const int kComprobantes = FilasDelBenchmark(50000);

bool lleno(bool sqlite, QString &error)
{
    const QString interno = NumeroEnSerie(sqlite, QStringLiteral("I"), 12);
    const QString real = NumeroEnSerie(sqlite, QStringLiteral("I + 100000000"), 12);
    const QString fecha =
        sqlite ? QStringLiteral("'2026-11-10'") : QStringLiteral("DATE '2026-11-10'");
    return CorroSentencias(
        {QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES ('SI121FA', '") +
             QString(15, u' ') + QStringLiteral("FC") + QString(8, u' ') + QStringLiteral("S") +
             QString(33, u' ') + QStringLiteral("+')"),
         QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, CUIT, IMPUESTO, IGRBRT) VALUES "
                        "('0000012', 'Ñandú S.A.', '30-71234567-9', '01', '901-123456-7')"),
         InsertoEnSerie(sqlite,
                        QStringLiteral("CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, NROREAL, "
                                       "NROREALCLI, FECEMISION, TOTALML, GRAVT1ML, IVAT1ML)"),
                        QStringLiteral("'0000012', ") + interno + QStringLiteral(", 'FA', 'A', ") +
                            real + QStringLiteral(", '0000012', ") + fecha +
                            QStringLiteral(", 1240, 1000, 210"),
                        kComprobantes),
         InsertoEnSerie(sqlite,
                        QStringLiteral("CTACLIPERCEP (CLIENTE, NROINTERNO, CODIGO, JURISDICCION, "
                                       "SITUACION, ALICUOTA, IMPORTEML)"),
                        QStringLiteral("'0000012', ") + interno +
                            QStringLiteral(", 'FA', 'CF', '1', 3, 30"),
                        kComprobantes)},
        error);
}

// The floor: the rows of the selection by a plain query.
double piso()
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(ConexionGestion->ConexionActiva());
    q.exec(QStringLiteral(
        "SELECT C.CLIENTE, C.NROINTERNO, C.CODIGO, C.FECEMISION, C.NROREAL, C.LETRA, C.RAZSOCIAL, "
        "C.CUIT, C.TOTALML, C.GRAVT1ML, C.NOGRAVT1ML, C.IVAT1ML, C.IVANOIT1ML, C.INGBRT, "
        "L.NUMERO, L.RAZONSOC, L.IMPUESTO, L.CUIT, L.IGRBRT, L.CODIGOCUIT, P.IMPORTEML, "
        "P.ALICUOTA, P.SITUACION FROM CTACLICOMP C INNER JOIN CTACLIPERCEP P ON P.CLIENTE = "
        "C.CLIENTE AND P.NROINTERNO = C.NROINTERNO AND P.CODIGO = C.CODIGO INNER JOIN CLIENTES L "
        "ON L.NUMERO = C.NROREALCLI WHERE C.FECANULACION IS NULL AND P.JURISDICCION = 'CF' AND "
        "P.IMPORTEML <> 0 ORDER BY C.FECEMISION, C.CODIGO, C.LETRA, C.NROREAL, C.CLIENTE, "
        "C.NROINTERNO"));
    int filas = 0;
    while (q.next())
        filas += q.value(0).isValid() ? 1 : 0;
    const double segundos = reloj.elapsed() / 1000.0;
    if (filas != kComprobantes)
        std::printf("el piso leyó %d filas\n", filas);
    return segundos;
}

void mido(MotorDePrueba motor, const QString &nombre, DialogosDePrueba &dialogos)
{
    BaseDePrueba base(motor);
    QString error;
    if (!AbroEmpresaDelMotor(base, error) || !lleno(motor == MotorDePrueba::Sqlite, error)) {
        std::printf("%s: %s\n", qPrintable(nombre), qPrintable(error));
        return;
    }
    DatosGenerales.DecimalImporte = 2;
    SoporteClientes::Pedido pedido;
    pedido.desde = QDate(2026, 11, 1);
    pedido.hasta = QDate(2026, 11, 30);
    pedido.regimen = QStringLiteral("014");
    pedido.carpeta = base.carpeta();
    pedido.titulo = QStringLiteral("Soportes Magnéticos Clientes");
    ArchivosDeSalida archivos(pedido.titulo);
    ResumenArchivos resumen;
    const PicoDeMemoria memoria;
    QElapsedTimer reloj;
    reloj.start();
    const SoporteClientes::Resultado r = SoporteClientes::GeneroSoporte(
        QStringLiteral("P"), QStringLiteral("CF"), pedido, archivos, resumen, {});
    const double tArchivo = reloj.elapsed() / 1000.0;
    const long kb = memoria.kB();
    const bool ok = r == SoporteClientes::Resultado::Hecho && !resumen.Archivos().empty() &&
                    resumen.Archivos()[0].registros == kComprobantes;
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        std::printf("%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    dialogos.olvido();
    const double tPiso = piso();
    std::printf("%s: ARCIBA10.TXT de %d comprobantes %s en %.2f s (%.0f registros/s); piso "
                "(consulta simple) %.2f s; el archivo rinde %.2f del piso; memoria del archivo "
                "%.1f MiB\n",
                qPrintable(nombre), kComprobantes, ok ? "escrito" : "FALLIDO", tArchivo,
                kComprobantes / tArchivo, tPiso, tPiso / tArchivo, kb / 1024.0);
    CierroConexionesDelPrograma();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasImpuestos::Registro();
    DialogosDePrueba dialogos;
    mido(MotorDePrueba::Sqlite, QStringLiteral("Sqlite"), dialogos);
    mido(MotorDePrueba::Postgres, QStringLiteral("Postgres"), dialogos);
    return 0;
}
