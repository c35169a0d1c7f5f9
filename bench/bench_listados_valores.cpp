// The values listing by due date with the clearing move over 100,000 portfolio values (due over
// a year, clearing codes 00 to 03, twelve holidays), printed into a text file, on SQLite and
// (when TMOX_TEST_PG names a server) on PostgreSQL. Beside it, in the same run, the floor: a
// plain QSqlQuery reading the same values in the listing's order, every column touched. Values
// per second of each, from the medians of nine interleaved runs, and their ratio are printed.
// Each engine runs in a process of its own.

#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "ListadosValores.h"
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

constexpr int kValores = 100000;

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;
    QString ruta;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
        ruta = base->carpeta() + QStringLiteral("vencimientos.txt");
    }

    bool preparo()
    {
        DatosGenerales.DecimalImporte = 2;
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        db.transaction();
        QSqlQuery feriado(db), valor(db);
        bool ok = feriado.prepare(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,'Feriado')"));
        for (int m = 1; m <= 12 && ok; ++m) {
            feriado.addBindValue(
                QStringLiteral("SI701%1").arg(m * 100 + 9, 4, 10, QLatin1Char('0')));
            ok = feriado.exec();
        }
        ok = ok && valor.prepare(QStringLiteral(
                       "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECHA,TALON,CODIGO,CASA,"
                       "NUMERO,CLEARING,BANCO,MONEDA,CDT,CDE,ORIGEN,CTAORIGEN,FVTO,IMPLOCAL,"
                       "IMPEXTR,CUITFIRM) VALUES (?,'0001',?,?,?,'RC','0001',?,?,?,'L','C','C',"
                       "?,?,?,?,0,'20-12345678-9')"));
        for (int v = 0; v < kValores && ok; ++v) {
            const QDate vence = QDate(2026, 1, 1).addDays(v % 365);
            valor.addBindValue(v % 2 == 0 ? QStringLiteral("CH") : QStringLiteral("DO"));
            valor.addBindValue(QString::number(v + 1).rightJustified(8, u'0'));
            valor.addBindValue(vence.addDays(-30));
            valor.addBindValue(QString::number(v % 99991));
            valor.addBindValue(QString::number(v / 3 + 1).rightJustified(8, u'0'));
            valor.addBindValue(QString::number(v % 4).rightJustified(2, u'0'));
            valor.addBindValue(QString::number(v % 40).rightJustified(3, u'0'));
            valor.addBindValue(QStringLiteral("Cliente %1").arg(v % 500));
            valor.addBindValue(QString::number(v % 500).rightJustified(7, u'0'));
            valor.addBindValue(vence);
            valor.addBindValue(10.0 + v % 997);
            ok = valor.exec();
        }
        if (!ok) {
            error = feriado.lastError().text() + valor.lastError().text();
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
    MidoCorridas(state, "el listado no se imprimió", [e] {
        ListadosValores::Pedido p;
        p.listado = 5;
        p.item = QStringLiteral("Listado por Vencimiento");
        p.desde = QDate(2025, 12, 1);
        p.hasta = QDate(2027, 1, 31);
        p.clearing = true;
        p.hoy = QDate(2026, 1, 1);
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = e->ruta;
        RutinasImpresion::AbroListado(r);
        return ListadosValores::Imprimo(r, p, [] { return false; }) && QFile::exists(e->ruta);
    });
}

// The same values read by a plain query in the listing's order, every column touched.
void Plano(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoCorridas(state, "la lectura plana falló", [] {
        QSqlQuery q(ConexionGestion->ConexionActiva());
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT * FROM VALOR WHERE CDE IN (?,?,?) AND CDT IN "
                                      "(?,?,?) AND FVTO <= ? ORDER BY FVTO, CLEARING, BANCO, "
                                      "NROVALOR, CODVALOR, SUCVALOR")))
            return false;
        for (const char *c : {"C", "D", "E", "C", "D", "T"})
            q.addBindValue(QString::fromLatin1(c));
        q.addBindValue(QDate(2027, 1, 31));
        if (!q.exec())
            return false;
        const int columnas = q.record().count();
        int filas = 0;
        while (q.next()) {
            for (int i = 0; i < columnas; ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++filas;
        }
        return filas == kValores;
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
            std::printf("\nListado por vencimiento con clearing de %d valores: programa %.0f "
                        "valores/s, lectura plana de los mismos valores %.0f valores/s; el "
                        "programa tarda %.2f veces lo plano\n",
                        kValores, kValores * 1000.0 / programa, kValores * 1000.0 / plano,
                        programa / plano);
        },
        [] { g_empresa.reset(); });
}
