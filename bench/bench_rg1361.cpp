// How long the sales side of a month's book files takes for 50 000 vouchers (or TMOX_BENCH_FILAS),
// each with two VAT rates and two items, written into files, on SQLite and (when TMOX_TEST_PG names
// a server) on PostgreSQL; beside it, in the same run, the floor: the same rows (vouchers, rates
// and items) read by plain Qt queries and the files' bytes written again by a plain file write. The
// memory the run takes above what the process held before it is printed too.
//
// Memory: about 43 MiB on either engine at 100 000 vouchers and 46 MiB at 1 000 000 (flat).
// The records go in the order of date, the authority's voucher type, number and letter, and the
// type is translated from each code's settings, not a column the database can order by: the run
// reads the month in the vouchers' key order (rates and perceptions by their own key, items
// joined to their voucher, then the vouchers, each taking its rows as it passes) and sorts it in
// batches of 16 384 vouchers written to files of its own and merged as the records are written.
//
// What the floor leaves out, measured with callgrind at 20 000 vouchers on SQLite (8.0 G
// instructions for the run): building every record field by field in its fixed layout
// (RegistroFijo::ArmoRegistro 16 %, the voucher's whole pass 26 %), which the floor skips by
// writing the run's finished bytes again; the sort by the authority's type that the floor's
// plain order does not need (the batches written and read back, about 10 %); and the reading
// through the program's record sets (31 %, of which the driver's own next() is 25 %, the part
// the floor also pays). On PostgreSQL the floor's reads are cheap (1.2 s at 100 000 vouchers
// against 2.2 s on SQLite) while building the records costs the same on both engines, so the
// ratio there stays near 3.5 (3.6 at 1 000 000); on SQLite it is near 1.8.

#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "PicoDeMemoria.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasImpuestos.h"
#include "VentasRG1361.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <array>
#include <cstdio>
#include <memory>

namespace {

// 50 000 vouchers, or as many as TMOX_BENCH_FILAS says (a million shows the run's memory stays
// flat in its size).
const int kComprobantes = FilasDelBenchmark(50000);

bool lleno(bool sqlite, QString &error)
{
    const QString fecha =
        sqlite ? QStringLiteral("'2024-04-15'") : QStringLiteral("DATE '2024-04-15'");
    const QString interno = NumeroEnSerie(sqlite, QStringLiteral("I"), 12);
    const QString numero =
        QStringLiteral("'0001' || ") + NumeroEnSerie(sqlite, QStringLiteral("I + 1"), 8);
    QStringList sentencias = {
        QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,IMPUESTO,CODIGOCUIT) VALUES "
                       "('C1','Cliente Uno','30-11111111-2','RI','80')"),
        QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP) VALUES ('A1','Tornillo')"),
        QStringLiteral(
            "INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02,ALFA05,ALFA11) VALUES ('SI121FS','") +
            FilaDeTablas({{16, "FC"}, {22, "S"}, {26, "S"}, {60, "+"}}) +
            QStringLiteral("','FC','S','+')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021CRI','") +
            FilaDeTablas({{16, "01"}, {19, "A"}}) + QStringLiteral("')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI011UN','") +
            FilaDeTablas({{35, "07"}}) + QStringLiteral("')"),
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI271FC0001A','") +
            FilaDeTablas(
                {{1, "00000001"}, {11, "99999999"}, {21, "12345678901234"}, {41, "31/12/2024"}}) +
            QStringLiteral("')"),
        InsertoEnSerie(sqlite,
                       QStringLiteral("CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,LETRA,"
                                      "NROREALCLI,FECEMISION,TOTALML,GRAVT1ML,NOGRAVT1ML,IVAT1ML,"
                                      "SIGNO,CONCEPTO)"),
                       QStringLiteral("'C1', ") + interno + QStringLiteral(", 'FS', ") + numero +
                           QStringLiteral(", 'A', 'C1', ") + fecha +
                           QStringLiteral(", 331.5, 300, 0, 31.5, 1, 'Venta'"),
                       kComprobantes)};
    for (const auto &[tasa, alicuota, gravado] :
         std::array<std::tuple<const char *, const char *, const char *>, 2>{
             {{"1", "21", "100"}, {"2", "10.5", "200"}}})
        sentencias << InsertoEnSerie(
            sqlite,
            QStringLiteral("CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,ALICUOTA,GRAVADOML,"
                           "NOGRAVADOML,IVAML,IVANOIML)"),
            QStringLiteral("'C1', ") + interno + QStringLiteral(", 'FS', '") + QLatin1String(tasa) +
                QStringLiteral("', ") + QLatin1String(alicuota) + QStringLiteral(", ") +
                QLatin1String(gravado) + QStringLiteral(", 0, ") + QLatin1String(gravado) +
                QStringLiteral(" * ") + QLatin1String(alicuota) + QStringLiteral(" / 100, 0"),
            kComprobantes);
    for (const auto &[item, tasa, gravado] :
         std::array<std::tuple<const char *, const char *, const char *>, 2>{
             {{"0001", "1", "100"}, {"0002", "2", "200"}}})
        sentencias << InsertoEnSerie(
            sqlite,
            QStringLiteral("ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,PRESENTA,"
                           "UNIDADES,GRAVT1ML,IVAT1ML,TASA)"),
            fecha + QStringLiteral(", 'FS', ") + interno + QStringLiteral(", 'A', '") +
                QLatin1String(item) + QStringLiteral("', 'A1', 'UN', 4, ") +
                QLatin1String(gravado) + QStringLiteral(", 0, '") + QLatin1String(tasa) +
                QStringLiteral("'"),
            kComprobantes);
    // The statistics a company's database in use keeps, for the plans of both sides; on
    // PostgreSQL its rows vacuumed too, as old rows are: the first reader of rows just written
    // would otherwise pay for marking them all, whichever side reads first.
    for (const char *tabla :
         {"CLIENTES", "ARTICULO", "TABLAS", "CTACLICOMP", "CTACLITASAS", "ITITEMS"})
        sentencias << (sqlite ? QStringLiteral("ANALYZE ") : QStringLiteral("VACUUM ANALYZE ")) +
                          QLatin1String(tabla);
    return CorroSentencias(sentencias, error);
}

// The floor: the vouchers, their rates and their items by plain queries, and the run's bytes
// written again by a plain file write.
double piso(const QString &ruta, const QByteArray &bytes)
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(ConexionGestion->ConexionActiva());
    int filas = 0;
    for (const char *sentencia :
         {"SELECT CTACLICOMP.*, CLIENTES.RAZONSOC, CLIENTES.CUIT, CLIENTES.IMPUESTO, "
          "CLIENTES.CODIGOCUIT FROM CTACLICOMP, CLIENTES WHERE CLIENTES.NUMERO = "
          "CTACLICOMP.NROREALCLI ORDER BY CTACLICOMP.FECEMISION, CTACLICOMP.CODIGO, "
          "CTACLICOMP.NROREAL, CTACLICOMP.LETRA",
          "SELECT * FROM CTACLITASAS ORDER BY CLIENTE, NROINTERNO, CODIGO, TASA",
          "SELECT ITITEMS.*, ARTICULO.DESCRIP FROM ITITEMS, ARTICULO WHERE ARTICULO.NUMERO = "
          "ITITEMS.ARTICULO ORDER BY FECEMISION, CODMOV, NROCOMP, LETRA, ITEM"}) {
        q.exec(QLatin1String(sentencia));
        while (q.next())
            filas += q.value(0).isValid() ? 1 : 0;
    }
    QFile archivo(ruta);
    archivo.open(QIODevice::WriteOnly);
    for (const QByteArray &linea : bytes.split('\n'))
        if (!linea.isEmpty())
            archivo.write(linea + '\n');
    archivo.close();
    const double segundos = reloj.elapsed() / 1000.0;
    if (filas != kComprobantes * 5)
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
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalPrecios = 2;
    std::array<QFile, VentasRG1361::kArchivos> archivos;
    for (std::size_t a = 0; a < archivos.size(); ++a) {
        archivos[a].setFileName(base.carpeta() + QStringLiteral("VENTAS%1.TXT").arg(a));
        archivos[a].open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    const PicoDeMemoria memoria;
    QElapsedTimer reloj;
    reloj.start();
    VentasRG1361::Resultado r;
    const bool ok = VentasRG1361::Genero(
        [&archivos](VentasRG1361::Archivo a) -> QIODevice * { return &archivos[std::size_t(a)]; },
        2024, 4, {}, QStringLiteral("R.G. 1361/02"), {}, r);
    for (QFile &f : archivos)
        f.close();
    const double tArchivos = reloj.elapsed() / 1000.0;
    const long kb = memoria.kB();
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        std::printf("%s: %s\n", qPrintable(m.titulo), qPrintable(m.texto));
    dialogos.olvido();
    QByteArray bytes;
    for (QFile &f : archivos)
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll();
    const double tPiso = piso(base.carpeta() + QStringLiteral("PISO.TXT"), bytes);
    std::printf("%s: archivos de ventas de %d comprobantes %s en %.2f s (%.0f comprobantes/s; "
                "%d cabeceras, %d detalles, %d registros del libro); piso (consultas y escritura "
                "simples) %.2f s; la corrida rinde %.2f del piso; memoria de la corrida %.1f MiB\n",
                qPrintable(nombre), kComprobantes,
                ok && r.registros[VentasRG1361::Cabecera] == kComprobantes ? "escritos"
                                                                           : "FALLIDOS",
                tArchivos, kComprobantes / tArchivos, r.registros[VentasRG1361::Cabecera],
                r.registros[VentasRG1361::Detalle], r.registros[VentasRG1361::Ventas], tPiso,
                tPiso / tArchivos, kb / 1024.0);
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
