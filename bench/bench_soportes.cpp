// How long the Capital gross-income withholding file of 100 000 withholdings (or
// TMOX_BENCH_FILAS) takes on SQLite and
// (when TMOX_TEST_PG names a server) on PostgreSQL; beside it, in the same run, the floor: the
// same rows read by a plain Qt query and the same records written by a plain file write. The
// memory the file's run takes above what the process held before it is printed too.
//
// Memory: at 1,000,000 withholdings the file's run took 3.1 MiB above what the process held on
// SQLite and 0.8 MiB on PostgreSQL (flat: each row goes once its record is written).
//
// The floor writes back the bytes the run wrote, so it formats nothing: per withholding
// (callgrind, SQLite, 20 000 rows) the run spends 92 k instructions, 27 k of them building its
// record through the shared record writer (17 k on the amounts' fixed-point figures) and 11 k
// on its line of the control listing, beside 35 k walking the rows as the floor does. What the
// floor leaves out holds the run near 3 x it.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "PicoDeMemoria.h"
#include "SoporteProveedores.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasImpuestos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// 100 000 withholdings, or as many as TMOX_BENCH_FILAS says (a million shows the run's memory
// stays flat in its size).
const int kRetenciones = FilasDelBenchmark(100000);

bool lleno(bool sqlite, QString &error)
{
    const QString numero = NumeroEnSerie(sqlite, QStringLiteral("I"), 12);
    return CorroSentencias(
        {QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,CODIGOCUIT,IMPUESTO,IGRBRT) "
                        "VALUES ('0000001','Ñandú S.A.','30-71234567-1','1','1','901-1234567-8')"),
         InsertoEnSerie(sqlite,
                        QStringLiteral("RETENCIO (TIPO,PROVEEDOR,JURISDICCION,FECRETEN,NRORETEN,"
                                       "CARTA,NROOP,CODRET,IMPRETEN,IMPSUJRET)"),
                        (sqlite ? QStringLiteral("'B', '0000001', 'CF', '2024-03-15', ")
                                : QStringLiteral("'B', '0000001', 'CF', DATE '2024-03-15', ")) +
                            numero + QStringLiteral(", ") + numero + QStringLiteral(", ") + numero +
                            QStringLiteral(", '1', 30, 1000"),
                        kRetenciones)},
        error);
}

// The floor: the rows of the writer's query by a plain query, and the records it wrote written
// again by a plain file write.
double piso(const QString &ruta, const QByteArray &registros)
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(ConexionGestion->ConexionActiva());
    q.exec(QStringLiteral(
        "SELECT PROVEEDO.NUMERO, PROVEEDO.RAZONSOC, PROVEEDO.CUIT, PROVEEDO.CODIGOCUIT, "
        "PROVEEDO.IMPUESTO, PROVEEDO.IGRBRT, RETENCIO.FECRETEN, RETENCIO.CARTA, RETENCIO.NROOP, "
        "RETENCIO.IMPRETEN, RETENCIO.IMPSUJRET FROM RETENCIO INNER JOIN PROVEEDO ON "
        "PROVEEDO.NUMERO = RETENCIO.PROVEEDOR WHERE RETENCIO.TIPO = 'B' AND "
        "RETENCIO.JURISDICCION = 'CF' ORDER BY RETENCIO.FECRETEN, RETENCIO.CARTA, "
        "PROVEEDO.NUMERO, RETENCIO.NRORETEN"));
    int filas = 0;
    while (q.next())
        filas += q.value(0).isValid() ? 1 : 0;
    QFile archivo(ruta);
    archivo.open(QIODevice::WriteOnly);
    for (const QByteArray &linea : registros.split('\n'))
        if (!linea.isEmpty())
            archivo.write(linea + '\n');
    archivo.close();
    const double segundos = reloj.elapsed() / 1000.0;
    if (filas != kRetenciones)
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
    PedidoSoporteProveedores pedido;
    pedido.desde = QDate(2024, 3, 1);
    pedido.hasta = QDate(2024, 3, 31);
    pedido.tipo = QStringLiteral("B");
    pedido.jurisdiccion = QStringLiteral("CF");
    pedido.codigo = QStringLiteral("029");
    pedido.carpeta = base.carpeta();
    const PicoDeMemoria memoria;
    QElapsedTimer reloj;
    reloj.start();
    const SoporteProveedores::Resultado r = SoporteProveedores::GeneroSoporteMagnetico(pedido);
    const double tArchivo = reloj.elapsed() / 1000.0;
    const long kb = memoria.kB();
    const bool ok = r.fin == SoporteProveedores::Fin::Terminado && !r.resumen.Archivos().empty() &&
                    r.resumen.Archivos()[0].registros == kRetenciones;
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        std::printf("%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    dialogos.olvido();
    QFile escrito(base.carpeta() + QStringLiteral("ARCIBA10.TXT"));
    escrito.open(QIODevice::ReadOnly);
    const QByteArray registros = escrito.readAll();
    const double tPiso = piso(base.carpeta() + QStringLiteral("PISO.TXT"), registros);
    std::printf(
        "%s: ARCIBA10.TXT de %d retenciones %s en %.2f s (%.0f registros/s); piso "
        "(consulta y escritura simples) %.2f s; el archivo rinde %.2f del piso; memoria del "
        "archivo %.1f MiB\n",
        qPrintable(nombre), kRetenciones, ok ? "escrito" : "FALLIDO", tArchivo,
        kRetenciones / tArchivo, tPiso, tPiso / tArchivo, kb / 1024.0);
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
