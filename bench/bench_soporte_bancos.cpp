// Banco Galicia's payment files of 20,000 supplier payments (cheques, deferred cheques, credits
// and transfers, in the Galicia Office layout, which numbers past 999 lines a file), selected,
// written, listed and marked line by line on SQLite and (when TMOX_TEST_PG names a server) on
// PostgreSQL, in the state "Ambos" so that every run takes the same lines. Beside it, in the same
// run, the floor: plain QSqlQuery selecting the same rows and marking each by its key in one
// transaction. Lines per second of each, from the medians of nine interleaved runs, and their ratio
// are printed. Each engine runs in a process of its own.

#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "InformeDeMedianas.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "SoporteGalicia.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

constexpr int kLineas = 20000;
const QDate kHoy(2026, 3, 10);

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
    }

    bool preparo()
    {
        DatosGenerales.DecimalImporte = 2;
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        db.transaction();
        QSqlQuery q(db);
        bool ok = q.exec(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,"
                                        "CODMONEDA) VALUES ('BCO1','B','Banco','L')"));
        const char *formas[] = {"SB", "AC", "AB"};
        const char *cuentas[] = {"12", "CA1234567", "0070999030004012345678"};
        QSqlQuery proveedor(db);
        ok = ok && proveedor.prepare(QStringLiteral(
                       "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,FORMAPAGO,CUENTA) VALUES "
                       "(?,?,'30712345670',?,?)"));
        for (int s = 0; s < 30 && ok; ++s) {
            proveedor.addBindValue(QString::number(s + 1).rightJustified(7, u'0'));
            proveedor.addBindValue(QStringLiteral("Proveedor %1").arg(s + 1));
            proveedor.addBindValue(QString::fromLatin1(formas[s % 3]));
            proveedor.addBindValue(QString::fromLatin1(cuentas[s % 3]));
            ok = proveedor.exec();
        }
        QSqlQuery linea(db);
        ok = ok && linea.prepare(QStringLiteral(
                       "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,"
                       "IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR,CODCOMP,COPASOC,CTAASOC,FVTO) VALUES "
                       "(?,'OP','0001',?,'X','0001','BCO1','H',?,?,0,0,?,'P',?,?)"));
        for (int i = 1; i <= kLineas && ok; ++i) {
            for (const QVariant &v :
                 {QVariant(QDate(2026, 3, 1 + i % 28)),
                  QVariant(QString::number(i).rightJustified(8, u'0')), QVariant(10.0 + i % 900),
                  QVariant(-10.0 - i % 900),
                  QVariant(i % 4 == 0 ? QStringLiteral("CD") : QStringLiteral("CP")),
                  QVariant(QString::number(1 + i % 30).rightJustified(7, u'0')),
                  QVariant(QDate(2026, 4, 30))})
                linea.addBindValue(v);
            ok = linea.exec();
        }
        if (!ok) {
            error = q.lastError().text() + proveedor.lastError().text() + linea.lastError().text();
            db.rollback();
            return false;
        }
        return db.commit();
    }
};

std::unique_ptr<Empresa> g_empresa;
// The messages of the runs: a run that fails reports its last one.
DialogosDePrueba *g_dialogos = nullptr;

template <class Corrida>
void mido(benchmark::State &state, const char *falla, const Corrida &corrida)
{
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        const bool hecho = corrida();
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!hecho) {
            const QString motivo = g_dialogos != nullptr && !g_dialogos->mostrados().isEmpty()
                                       ? g_dialogos->mostrados().last().texto
                                       : QString();
            const QString texto = QString::fromLatin1(falla) + QStringLiteral(": ") + motivo;
            state.SkipWithError(texto.toStdString().c_str());
            return;
        }
    }
}

void Programa(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    mido(state, "los archivos no se escribieron", [e] {
        SoporteBancos::Pedido p;
        p.titulo = QStringLiteral("Generación de Soporte para Bancos");
        p.cuenta = QStringLiteral("BCO1");
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.proceso = SoporteBancos::Proceso::Ambos;
        p.codigos = {QStringLiteral("CP"), QStringLiteral("CD")};
        p.fecha = kHoy;
        p.carpeta = e->base->carpeta();
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = QDir(p.carpeta).filePath(QStringLiteral("listado.txt"));
        RutinasImpresion::AbroListado(r);
        return SoporteGalicia::Genero(
                   p,
                   {QStringLiteral("98765"), QStringLiteral("XY"), QStringLiteral("42"),
                    QStringLiteral("0070999030004012345678"), QStringLiteral("1"), true},
                   r, {}) == SoporteBancos::Resultado::Hecho;
    });
}

// The same rows selected and each marked by its key, as a plain program would.
void Plano(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    mido(state, "la marca plana falló", [] {
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        QSqlQuery sel(db), upd(db);
        sel.setForwardOnly(true);
        if (!sel.prepare(QStringLiteral(
                "SELECT MOVFDOSI.FECHA,MOVFDOSI.CODIGO,MOVFDOSI.CASA,MOVFDOSI.NUMERO,"
                "MOVFDOSI.LETRA,MOVFDOSI.RNG,MOVFDOSI.IMPLOCAL,PROVEEDO.RAZONSOC FROM MOVFDOSI,"
                "PROVEEDO WHERE MOVFDOSI.CUENTA = ? AND MOVFDOSI.FECHA BETWEEN ? AND ? AND "
                "MOVFDOSI.CTAASOC = PROVEEDO.NUMERO ORDER BY MOVFDOSI.CTAASOC,MOVFDOSI.FECHA,"
                "MOVFDOSI.CODIGO,MOVFDOSI.CASA,MOVFDOSI.NUMERO,MOVFDOSI.RNG,MOVFDOSI.LETRA")) ||
            !upd.prepare(QStringLiteral("UPDATE MOVFDOSI SET FECBANCO = ? WHERE FECHA = ? AND "
                                        "CODIGO = ? AND CASA = ? AND NUMERO = ? AND LETRA = ? "
                                        "AND RNG = ?")))
            return false;
        sel.addBindValue(QStringLiteral("BCO1"));
        sel.addBindValue(QDate(2026, 3, 1));
        sel.addBindValue(QDate(2026, 3, 31));
        if (!sel.exec())
            return false;
        std::vector<QVariantList> claves;
        while (sel.next())
            claves.push_back({sel.value(0), sel.value(1), sel.value(2), sel.value(3), sel.value(4),
                              sel.value(5)});
        if (!db.transaction())
            return false;
        for (const QVariantList &c : claves) {
            upd.addBindValue(kHoy);
            for (const QVariant &v : c)
                upd.addBindValue(v);
            if (!upd.exec() || upd.numRowsAffected() != 1) {
                db.rollback();
                return false;
            }
        }
        return db.commit() && claves.size() == kLineas;
    });
}

} // namespace

BENCHMARK(Programa)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(Plano)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoConPlano(
        argc, argv,
        [](DialogosDePrueba &dialogos) {
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
            g_dialogos = &dialogos;
        },
        [](double programa, double plano) {
            std::printf("\n%d líneas de Galicia: programa %.0f líneas/s, selección y marca planas "
                        "%.0f líneas/s; el programa tarda %.2f veces lo plano\n",
                        kLineas, kLineas * 1000.0 / programa, kLineas * 1000.0 / plano,
                        programa / plano);
        },
        [] { g_empresa.reset(); });
}
