// The customers' imputation novelties over 20,000 invoices of March with two goods items each, on
// SQLite and on the PostgreSQL server that TMOX_TEST_PG names (skipped without one), limited to
// the sales account so that every voucher keeps one line; beside it, in the same run, the same
// vouchers and items read by plain QSqlQuery. Each case reports both times and their ratio. Each
// engine runs in a process of its own, which creates its rows once.
//
// What the plain side leaves out, measured on one loaded machine (Release, this size): the
// listing builds each voucher's suggested entry from its code's model, which needs besides the
// two plain readings each voucher's whole row with its customer's accounts (the slots of its
// amounts may come from any column), its rate lines, retentions and perceptions, and its items
// with their articles' accounts. The program reads them a batch of 400 vouchers at a time, five
// statements a batch: 256 statements in all on SQLite and 253 on PostgreSQL (the codes' rows,
// models and accounts read once for the listing), against the plain side's two.
// On SQLite it stays near 3.9 times its plain side (3.5 to 4.6 in time, 1.6 to 2.1 s against 0.42
// to 0.50 s): the batches' readings take 0.91 s of the listing, 0.58 s of it the items, each
// voucher's found by its key and each batch sorted by voucher and item where the plain side walks
// the period's items once in their table's order, and 0.27 s the vouchers read again with every
// column. Callgrind: the listing spends 17.1 G instructions, the rest of the case (the plain side's
// two readings) 7.5 G; of the listing's, 7.2 G go to the batches' readings through the connection
// layer, 6.0 G to building the 20,000 entries (1.5 G the model's lines applied, their amounts
// written into the entry's table as text; 1.4 G the slots' amounts taken from the rows; 1.1 G the
// rounding absorbed and 0.6 G the lines turned to their positive side, both reading those texts
// back as numbers), 1.6 G to gathering the entries' lines by account and date and 0.4 G to printing
// them; none of which the plain side does.
// On PostgreSQL it sits at 1.5 to 1.75 times (2.35 to 2.95 s against 1.52 to 1.72 s): the batches'
// readings take 1.6 to 1.9 s, 1.2 to 1.35 s of it the items (for every batch the server hashes the
// whole heads' table to find the batch's heads: 17 ms of the 45 ms it runs) and 0.4 s the vouchers
// read again. While a batch's keys were a part of the statement each, the server planned every
// batch's statements anew, 58 to 85 ms a statement, longer than it ran them, and the listing sat at
// 3.0 to 3.8 times (4.0 to 4.4 on SQLite, with the codes' rows, models and the columns of the
// amounts read again for every batch and voucher); at 4.9 and 3.8 times before, and 12.5 and 8.5
// when it read each voucher's rows one statement after another.

#include "EmpresaPorMotor.h"
#include "ListadoDesnudo.h"
#include "ListadosNovedadesClientes.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasReportes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int kClientes = 2'000;
constexpr int kComprobantes = 20'000;

// An invoice code that moves goods and posts by the model "01": the customer's account, the
// sales account from the items, and the VAT.
QString codigoFactura()
{
    QString f(100, QLatin1Char(' '));
    f.replace(0, 15, QStringLiteral("Factura").leftJustified(15));
    f.replace(15, 2, QStringLiteral("FC"));
    f[21] = QLatin1Char('S');
    f[25] = QLatin1Char('S');
    f[49] = QLatin1Char('V');
    f.replace(50, 2, QStringLiteral("01"));
    f[59] = QLatin1Char('+');
    return f;
}

QString filaModelo(const char *cuenta, char lado, char casilla)
{
    QString f(100, QLatin1Char(' '));
    f.replace(0, 12, QString::fromLatin1(cuenta).leftJustified(12));
    f[15] = QLatin1Char(lado);
    f[16] = QLatin1Char(casilla);
    return f;
}

struct EmpresaDeNovedades
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeNovedades(MotorDePrueba motor) : base(motor)
    {
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.ImpProv = QStringLiteral("T");
        const bool sqlite = motor == MotorDePrueba::Sqlite;
        const auto numero = [sqlite](const QString &expresion, int ancho) {
            return NumeroEnSerie(sqlite, expresion, ancho);
        };
        const QString serie = sqlite ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL "
                                                      "SELECT I + 1 FROM N WHERE I < %1) ")
                                     : QString();
        const QString desde = sqlite ? QStringLiteral(" FROM N")
                                     : QStringLiteral(" FROM generate_series(1, %1) AS N(I)");
        const QString fecha = sqlite ? QStringLiteral("date('2026-03-01', '+' || (I % 28) || "
                                                      "' days')")
                                     : QStringLiteral("DATE '2026-03-01' + (I % 28)");
        const QString comprobantes = QString::number(kComprobantes);
        const QString items = QString::number(2 * kComprobantes);
        const QString cliente = numero(
            QStringLiteral("(I - 1) % ") + QString::number(kClientes) + QStringLiteral(" + 1"), 7);
        const auto enSerie = [&](const QString &filas, const QString &insert,
                                 const QString &select) -> QString {
            return insert + (sqlite ? serie.arg(filas) : serie) + QStringLiteral("SELECT ") +
                   select + desde.arg(filas);
        };
        const QStringList sentencias{
            QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES ('SI121FI', '") +
                codigoFactura() + QStringLiteral("'), ('SI5610101', '") +
                filaModelo("/", 'D', 'D') + QStringLiteral("'), ('SI5610102', '") +
                filaModelo("@", 'H', '1') + QStringLiteral("'), ('SI5610103', '") +
                filaModelo("2105", 'H', '3') + QStringLiteral("')"),
            enSerie(QString::number(kClientes),
                    QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, IMPUTACML, IMPUTACME, "
                                   "IMPUTACRML, IMPUTACRME) "),
                    numero(QStringLiteral("I"), 7) +
                        QStringLiteral(", 'CLIENTE ' || I, '1301', '1302', '4199', '4199'")),
            enSerie(QStringLiteral("10"),
                    QStringLiteral("INSERT INTO ARTICULO (NUMERO, IMPVENTA) "),
                    QStringLiteral("'ART' || I, '4101'")),
            enSerie(comprobantes,
                    QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE, NROREALCLI, NROINTERNO, "
                                   "CODIGO, NROREAL, LETRA, FECEMISION, MONEDAORIG, COTIZACION, "
                                   "GRAVT1ML, IVAT1ML, TOTALML, GRAVT1ME, IVAT1ME, TOTALME, "
                                   "SIGNO) "),
                    cliente + QStringLiteral(", ") + cliente + QStringLiteral(", ") +
                        numero(QStringLiteral("I"), 12) + QStringLiteral(", 'FI', ") +
                        numero(QStringLiteral("I"), 12) + QStringLiteral(", 'A', ") + fecha +
                        QStringLiteral(", 'L', 100, 100, 21, 121, 1, 0.21, 1.21, 1")),
            enSerie(comprobantes,
                    QStringLiteral("INSERT INTO ITCABEZA (FECEMISION, CODMOV, NROCOMP, LETRA, "
                                   "CLIENTE, MONEDAORIG, COTIZACION) "),
                    fecha + QStringLiteral(", 'FI', ") + numero(QStringLiteral("I"), 12) +
                        QStringLiteral(", 'A', ") + cliente + QStringLiteral(", 'L', 100")),
            enSerie(items,
                    QStringLiteral("INSERT INTO ITITEMS (FECEMISION, CODMOV, NROCOMP, LETRA, ITEM, "
                                   "ARTICULO, ES, TASA, UNIDADES, GRAVT1ML, GRAVT1ME) "),
                    QString(fecha).replace(QStringLiteral("(I % 28)"),
                                           QStringLiteral("(((I + 1) / 2) % 28)")) +
                        QStringLiteral(", 'FI', ") + numero(QStringLiteral("(I + 1) / 2"), 12) +
                        QStringLiteral(", 'A', ") + numero(QStringLiteral("I % 2 + 1"), 4) +
                        QStringLiteral(", 'ART' || (I % 10 + 1), 'S', '1', 1, 50, 0.5"))};
        if (!CorroSentencias(sentencias, error))
            return;
        QSqlQuery analisis(ConexionGestion->ConexionActiva());
        for (const char *tabla : {"CLIENTES", "CTACLICOMP", "ITCABEZA", "ITITEMS", "ARTICULO"})
            if (!analisis.exec(QStringLiteral("ANALYZE ") + QLatin1String(tabla))) {
                error = analisis.lastError().text();
                return;
            }
        lista = true;
    }
    ~EmpresaDeNovedades() { ConstantesInicio::CierroConexiones(); }
    EmpresaDeNovedades(const EmpresaDeNovedades &) = delete;
    EmpresaDeNovedades &operator=(const EmpresaDeNovedades &) = delete;
};

std::unique_ptr<EmpresaDeNovedades> g_empresa;

bool Imprimo(RegistroListado &r)
{
    ListadosNovedadesClientes::Pedido p;
    p.tipo = QStringLiteral("I");
    p.orden = QStringLiteral("I");
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    p.codigos = {QStringLiteral("FI")};
    p.desdeCuenta = p.hastaCuenta = QStringLiteral("4101");
    return ListadosNovedadesClientes::Imprimo(r, p, [] { return false; });
}

// The same rows read plainly: the vouchers with their customers in the listing's order, then the
// items of the period with their articles.
std::optional<double> LecturaPlana()
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery comprobantes(ConexionGestion->ConexionActiva());
    double suma = 0;
    comprobantes.prepare(QStringLiteral(
        "SELECT CTACLICOMP.*, CLIENTES.RAZONSOC, CLIENTES.IMPUTACML, CLIENTES.IMPUTACRML FROM "
        "CTACLICOMP, CLIENTES WHERE CTACLICOMP.FECEMISION >= ? AND CTACLICOMP.FECEMISION <= ? "
        "AND CTACLICOMP.CODIGO = 'FI' AND CTACLICOMP.FECANULACION IS NULL AND "
        "CTACLICOMP.NROREALCLI = CLIENTES.NUMERO ORDER BY CTACLICOMP.FECEMISION, "
        "CTACLICOMP.CODIGO, CTACLICOMP.LETRA, CTACLICOMP.NROREAL"));
    comprobantes.bindValue(0, QDate(2026, 3, 1));
    comprobantes.bindValue(1, QDate(2026, 3, 31));
    if (!comprobantes.exec())
        return std::nullopt;
    while (comprobantes.next())
        suma += comprobantes.value(QStringLiteral("TOTALML")).toDouble();
    QSqlQuery items(ConexionGestion->ConexionActiva());
    items.prepare(QStringLiteral(
        "SELECT ITCABEZA.CLIENTE, ITCABEZA.COTIZACION, ITITEMS.*, ARTICULO.IMPVENTA FROM "
        "ITCABEZA, ITITEMS, ARTICULO WHERE ITCABEZA.FECEMISION >= ? AND ITCABEZA.FECEMISION <= ? "
        "AND ITCABEZA.FECANULACION IS NULL AND ITCABEZA.FECEMISION = ITITEMS.FECEMISION AND "
        "ITCABEZA.CODMOV = ITITEMS.CODMOV AND ITCABEZA.NROCOMP = ITITEMS.NROCOMP AND "
        "ITCABEZA.LETRA = ITITEMS.LETRA AND ITITEMS.ARTICULO = ARTICULO.NUMERO ORDER BY "
        "ITCABEZA.FECEMISION, ITCABEZA.CODMOV, ITCABEZA.NROCOMP, ITCABEZA.LETRA, ITITEMS.ITEM"));
    items.bindValue(0, QDate(2026, 3, 1));
    items.bindValue(1, QDate(2026, 3, 31));
    if (!items.exec())
        return std::nullopt;
    while (items.next())
        suma += items.value(QStringLiteral("GRAVT1ML")).toDouble();
    benchmark::DoNotOptimize(suma);
    return double(reloj.nsecsElapsed()) / 1e9;
}

void Imputaciones(benchmark::State &state)
{
    if (EmpresaDelCaso(state, g_empresa) == nullptr)
        return;
    QTemporaryDir carpeta;
    for (auto _ : state) {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = carpeta.filePath(QStringLiteral("novedades.txt"));
        const std::optional<double> listado = ListadoDesnudo::Listo(r, Imprimo);
        const std::optional<double> lectura = LecturaPlana();
        if (!listado || !lectura) {
            state.SkipWithError("no se produjo o no se leyó el listado");
            return;
        }
        state.SetIterationTime(*listado);
        ListadoDesnudo::Informo(state, *listado, *lectura);
        std::printf("%s: listado %.3f s, lectura plana %.3f s, razon %.2f\n",
                    MotorDelCaso(state) == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
                    *listado, *lectura, *listado / *lectura);
    }
}

void UnaVueltaPorMotor(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

} // namespace

BENCHMARK(Imputaciones)->Apply(UnaVueltaPorMotor);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    VentanasReportes::Registro();
    const int estado = CorroPorMotor(argc, argv);
    g_empresa.reset();
    return estado;
}
