// The account ledger of the funds listings over 200,000 movement lines (100,000 vouchers of two
// lines over 20 accounts, with their headers; TMOX_BENCH_FILAS sets another count of lines),
// printed into a text file, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL, with
// the process's peak memory while it runs. Beside it, in the same run, the floor: a plain
// QSqlQuery reading the same lines with their voucher texts, account by account, in the
// ledger's order. What the plain side leaves out: the 200,000 lines made and written to the
// file with the month totals and the running balance, each account's balance read by a
// statement of its own, and each account's lines kept for the second pass, since the opening
// balance printed above the first line is the account's balance less every movement of the
// period. Measured with perf on SQLite (the ledger's own samples taken as a whole), it sits
// near 1.5 times the plain side for these reasons: the lines' statement and its rows through
// the program's connection are 69 % of it (the open, with the engine's join and sort, 35 %, the
// rows taken 34 %), alone about as long as the whole plain side; the lines made and written
// 12 %; each line taken from its row 7 % and let go 2.5 %; the accounts' balances 4.4 %. On
// PostgreSQL it measured 1.07 to 1.44 times. Lines per second of each, from the medians of nine
// interleaved runs, and their ratio are printed. Over the same lines a user report of 300 lines,
// each of one account with its opening balance, debits, credits and months (every tenth the total
// of the nine before it), printed and written to its file, against plain queries reading each
// line's balance and movements. Each engine runs in a process of its own.
//
// Memory: the process peaks while the ledger runs at 50 MiB at 200,000 lines and 94 MiB at
// 1,000,000 on SQLite (97 MiB at 1,000,000 on PostgreSQL). What grows is an account's lines,
// kept for its second pass (10,000 an account at 200,000 lines, 50,000 at 1,000,000), not the
// ledger's.

#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "ListadosFondos.h"
#include "MedidaPorVuelta.h"
#include "MemoriaDelProceso.h"
#include "RegistroListado.h"
#include "ReportesFondos.h"
#include "RutinasImpresionListado.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kCuentas = 20;
const int kComprobantes = std::max(1, FilasDelBenchmark(200000) / 2);
const int kRenglones = 2 * kComprobantes;
constexpr int kLineasReporte = 300;

// A report line's account: none on every tenth line, which totals the nine before it.
bool EsTotal(int linea)
{
    return linea % 10 == 0;
}

QString Cuenta(int n)
{
    return QStringLiteral("1.%1").arg(n, 4, 10, QLatin1Char('0'));
}

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;
    QString ruta;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
        ruta = base->carpeta() + QStringLiteral("mayor.txt");
    }

    bool preparo()
    {
        DatosGenerales.DecimalImporte = 2;
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        db.transaction();
        QSqlQuery cuenta(db), cabeza(db), renglon(db);
        bool ok = cuenta.prepare(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,"
                                                "NOMCUENTA,CODMONEDA) VALUES (?,?,?,'L')"));
        for (int c = 0; c < kCuentas && ok; ++c) {
            cuenta.addBindValue(Cuenta(c));
            cuenta.addBindValue(c % 2 == 0 ? QStringLiteral("B") : QStringLiteral("C"));
            cuenta.addBindValue(QStringLiteral("Cuenta %1").arg(c));
            ok = cuenta.exec();
        }
        ok = ok &&
             cabeza.prepare(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,"
                                           "TEXTO,ORIGMOV) VALUES (?,'MV','0001',?,'X',?,'MF')")) &&
             renglon.prepare(QStringLiteral(
                 "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,IMPLOCAL,"
                 "IMPSLOCAL,CONCEPTO) VALUES (?,'MV','0001',?,'X',?,?,?,?,?,'Concepto')"));
        for (int v = 0; v < kComprobantes && ok; ++v) {
            const QDate fecha = QDate(2026, 1, 1).addDays(v % 365);
            const QString numero = QString::number(v + 1).rightJustified(8, u'0');
            const double importe = 10 + v % 997;
            cabeza.addBindValue(fecha);
            cabeza.addBindValue(numero);
            cabeza.addBindValue(QStringLiteral("Comprobante %1").arg(v));
            ok = cabeza.exec();
            for (int r = 0; r < 2 && ok; ++r) {
                renglon.addBindValue(fecha);
                renglon.addBindValue(numero);
                renglon.addBindValue(QString::number(r + 1).rightJustified(4, u'0'));
                renglon.addBindValue(Cuenta((v + r * 7) % kCuentas));
                renglon.addBindValue(r == 0 ? QStringLiteral("D") : QStringLiteral("H"));
                renglon.addBindValue(importe);
                renglon.addBindValue(r == 0 ? importe : -importe);
                ok = renglon.exec();
            }
        }
        QSqlQuery fila(db);
        ok = ok && fila.prepare(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"));
        const auto reporte = [&fila](const QString &sufijo, const QString &funcion) {
            fila.addBindValue(QString(QStringLiteral("SIRE101") + sufijo));
            fila.addBindValue(funcion.leftJustified(100));
            return fila.exec();
        };
        ok = ok && reporte(QStringLiteral("00000"), QStringLiteral("Reporte de prueba")) &&
             reporte(QStringLiteral("00004"),
                     QStringLiteral("Anterior").leftJustified(30) + QStringLiteral("Debitos")) &&
             reporte(QStringLiteral("00005"),
                     QStringLiteral("Creditos").leftJustified(30) + QStringLiteral("Actual"));
        for (int n = 1; n <= kLineasReporte && ok; ++n) {
            const QString linea = QString::number(n).rightJustified(3, u'0');
            ok = reporte(linea + QStringLiteral("00"),
                         QStringLiteral("Linea %1").arg(n).leftJustified(30) +
                             QStringLiteral("00000000030405")) &&
                 reporte(linea + QStringLiteral("01"),
                         EsTotal(n) ? QStringLiteral("R%1 %2")
                                              .arg(n - 9, 3, 10, QLatin1Char('0'))
                                              .arg(n - 1, 3, 10, QLatin1Char('0'))
                                              .leftJustified(30) +
                                          QStringLiteral("++++++++")
                                    : Cuenta(n % kCuentas).leftJustified(30) +
                                          QStringLiteral("1    2N   3N   4"));
        }
        if (!ok) {
            error = cuenta.lastError().text() + cabeza.lastError().text() +
                    renglon.lastError().text() + fila.lastError().text();
            db.rollback();
            return false;
        }
        return db.commit();
    }
};

std::unique_ptr<Empresa> g_empresa;

enum class Listado { Mayor, Reporte };

void Programa(benchmark::State &state, Listado listado)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    if (listado == Listado::Reporte) {
        DirectorioEmpresaActual = e->base->carpeta();
        MidoCorridas(state, "el reporte no se imprimió", [e] {
            RegistroListado r;
            r.Destino = QStringLiteral("A");
            r.Ruta = e->ruta;
            RutinasImpresion::AbroListado(r);
            const bool bien = ReportesFondos::Imprimo(r,
                                                      {.item = QStringLiteral("Reportes"),
                                                       .reporte = QStringLiteral("01"),
                                                       .desde = QDate(2026, 1, 1),
                                                       .hasta = QDate(2026, 12, 31),
                                                       .grabo = true},
                                                      [] { return false; });
            return bien && QFile::exists(e->ruta) && QFile::exists(ReportesFondos::Archivo());
        });
        return;
    }
    double pico = 0;
    MidoCorridas(state, "el mayor no se imprimió", [e, &pico] {
        const bool medido = MemoriaDelProceso::ReinicioPico();
        ListadosFondos::Pedido p;
        p.tipo = 2;
        p.item = QStringLiteral("Mayor de Cuentas");
        p.desde = QDate(2026, 1, 1);
        p.hasta = QDate(2026, 12, 31);
        p.totalMes = p.conSaldo = true;
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = e->ruta;
        RutinasImpresion::AbroListado(r);
        const bool hecho =
            ListadosFondos::Imprimo(r, p, [] { return false; }) && QFile::exists(e->ruta);
        pico = medido ? MemoriaDelProceso::Figura("VmHWM") / 1024.0 : 0;
        return hecho;
    });
    state.counters["pico_listado_MiB"] = pico;
}

// Each report line's account: its balance before the year and its movements of the year, read
// by plain queries, the sums made.
bool ReportePlano()
{
    QSqlQuery saldo(ConexionGestion->ConexionActiva()),
        movimientos(ConexionGestion->ConexionActiva());
    movimientos.setForwardOnly(true);
    if (!saldo.prepare(QStringLiteral("SELECT SUM(IMPSLOCAL) FROM MOVFDOSI WHERE CUENTA = ? AND "
                                      "FECHA <= ?")) ||
        !movimientos.prepare(QStringLiteral(
            "SELECT FECHA, CUENTA, CCOSTO, ANEGOC, DH, IMPLOCAL, IMPEXTR FROM MOVFDOSI WHERE "
            "CUENTA = ? AND FECHA >= ? AND FECHA <= ? ORDER BY CUENTA, FECHA, CODIGO, CASA, "
            "NUMERO, RNG")))
        return false;
    double total = 0;
    for (int n = 1; n <= kLineasReporte; ++n) {
        if (EsTotal(n))
            continue;
        saldo.addBindValue(Cuenta(n % kCuentas));
        saldo.addBindValue(QDate(2025, 12, 31));
        if (!saldo.exec() || !saldo.next())
            return false;
        total += saldo.value(0).toDouble();
        movimientos.addBindValue(Cuenta(n % kCuentas));
        movimientos.addBindValue(QDate(2026, 1, 1));
        movimientos.addBindValue(QDate(2026, 12, 31));
        if (!movimientos.exec())
            return false;
        while (movimientos.next()) {
            benchmark::DoNotOptimize(movimientos.value(0).toDate().month());
            const double importe = movimientos.value(5).toDouble();
            total += movimientos.value(4).toString() == QLatin1String("D") ? importe : -importe;
            benchmark::DoNotOptimize(movimientos.value(6));
        }
    }
    benchmark::DoNotOptimize(total);
    return true;
}

// The same lines and texts read by a plain query per account, every column touched.
void Plano(benchmark::State &state, Listado listado)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    if (listado == Listado::Reporte) {
        MidoCorridas(state, "la lectura plana falló", ReportePlano);
        return;
    }
    MidoCorridas(state, "la lectura plana falló", [] {
        QSqlQuery q(ConexionGestion->ConexionActiva());
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral(
                "SELECT MOVFDOSI.*, MOVFDOSC.TEXTO FROM MOVFDOSI LEFT JOIN MOVFDOSC ON "
                "MOVFDOSC.FECHA = MOVFDOSI.FECHA AND MOVFDOSC.CODIGO = MOVFDOSI.CODIGO AND "
                "MOVFDOSC.CASA = MOVFDOSI.CASA AND MOVFDOSC.NUMERO = MOVFDOSI.NUMERO AND "
                "MOVFDOSC.LETRA = MOVFDOSI.LETRA WHERE MOVFDOSI.FECHA >= ? AND MOVFDOSI.CUENTA = "
                "? AND MOVFDOSI.FECHA <= ? ORDER BY MOVFDOSI.CUENTA, MOVFDOSI.FECHA, "
                "MOVFDOSI.CODIGO, MOVFDOSI.CASA, MOVFDOSI.NUMERO, MOVFDOSI.LETRA, MOVFDOSI.RNG")))
            return false;
        int filas = 0;
        for (int c = 0; c < kCuentas; ++c) {
            q.addBindValue(QDate(2026, 1, 1));
            q.addBindValue(Cuenta(c));
            q.addBindValue(QDate(2026, 12, 31));
            if (!q.exec())
                return false;
            const int columnas = q.record().count();
            while (q.next()) {
                for (int i = 0; i < columnas; ++i)
                    benchmark::DoNotOptimize(q.value(i));
                ++filas;
            }
        }
        return filas == kRenglones;
    });
}

} // namespace

BENCHMARK_CAPTURE(Programa, Mayor, Listado::Mayor)->Apply(NueveRepeticionesPorMotor);
BENCHMARK_CAPTURE(Plano, Mayor, Listado::Mayor)->Apply(NueveRepeticionesPorMotor);
BENCHMARK_CAPTURE(Programa, Reporte, Listado::Reporte)->Apply(TresRepeticionesPorMotor);
BENCHMARK_CAPTURE(Plano, Reporte, Listado::Reporte)->Apply(TresRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoCasosConPlano(
        argc, argv,
        [](DialogosDePrueba &) {
            // The tables the company is made with are those the program registers.
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
        },
        {"Mayor", "Reporte"},
        [](const std::string &caso, double programa, double plano) {
            if (caso == "Mayor")
                std::printf("\nMayor de %d renglones en %d cuentas: programa %.0f renglones/s, "
                            "lectura plana de los mismos renglones %.0f renglones/s; el programa "
                            "tarda %.2f veces lo plano\n",
                            kRenglones, kCuentas, kRenglones * 1000.0 / programa,
                            kRenglones * 1000.0 / plano, programa / plano);
            else
                std::printf("\nReporte de %d lineas sobre %d renglones: programa %.0f ms, "
                            "lectura plana de sus saldos y movimientos %.0f ms; el programa "
                            "tarda %.2f veces lo plano\n",
                            kLineasReporte, kRenglones, programa, plano, programa / plano);
        },
        [] { g_empresa.reset(); });
}
