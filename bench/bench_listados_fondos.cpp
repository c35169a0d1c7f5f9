// The account ledger of the funds listings over 200,000 movement lines (100,000 vouchers of two
// lines over 20 accounts, with their headers), printed into a text file, on SQLite and (when
// TMOX_TEST_PG names a server) on PostgreSQL. Beside it, in the same run, the floor: a plain
// QSqlQuery reading the same lines with their voucher texts, account by account, in the
// ledger's order. Lines per second of each, from the medians of nine interleaved runs, and
// their ratio are printed. Each engine runs in a process of its own.

#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "ListadosFondos.h"
#include "MedidaPorVuelta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

constexpr int kCuentas = 20;
constexpr int kComprobantes = 100000;
constexpr int kRenglones = 2 * kComprobantes;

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
        if (!ok) {
            error =
                cuenta.lastError().text() + cabeza.lastError().text() + renglon.lastError().text();
            db.rollback();
            return false;
        }
        return db.commit();
    }
};

std::unique_ptr<Empresa> g_empresa;

void Programa(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoCorridas(state, "el mayor no se imprimió", [e] {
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
        return ListadosFondos::Imprimo(r, p, [] { return false; }) && QFile::exists(e->ruta);
    });
}

// The same lines and texts read by a plain query per account, every column touched.
void Plano(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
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

BENCHMARK(Programa)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(Plano)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoConPlano(
        argc, argv,
        [](DialogosDePrueba &) {
            // The tables the company is made with are those the program registers.
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
        },
        [](double programa, double plano) {
            std::printf("\nMayor de %d renglones en %d cuentas: programa %.0f renglones/s, "
                        "lectura plana de los mismos renglones %.0f renglones/s; el programa "
                        "tarda %.2f veces lo plano\n",
                        kRenglones, kCuentas, kRenglones * 1000.0 / programa,
                        kRenglones * 1000.0 / plano, programa / plano);
        },
        [] { g_empresa.reset(); });
}
