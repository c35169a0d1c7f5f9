// The audit viewer over 1,000,000 audit rows spread over the last 60 days, on SQLite and on
// the PostgreSQL server that TMOX_TEST_PG names (skipped without one): the time from
// "&Ejecutar" on the viewer's default range (the last 30 days, newest first) to its first
// screen shown, beside a plain QSqlQuery of the same statement reading as many rows as the
// screen shows (and, as a counter, all of them). Each engine runs in a process of its own (the
// program starts itself once per engine), which creates its rows once.

#include "BaseDePrueba.h"
#include "BrowseGrid.h"
#include "Conexiones.h"
#include "ConsultaAuditoria.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaPorMotor.h"
#include "Esquema.h"
#include "FRMAuditoria.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasSeguridad.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kFilas = 1'000'000;
constexpr int kDiasGenerados = 60;
// The rows a plain query reads for its first screen: more than the viewer shows.
constexpr int kFilasPantalla = 40;

// The audit table of a company database holding kFilas rows, the newest a second ago and the
// others evenly back over kDiasGenerados days: users, menus and operations vary, as the
// trail of a busy company does.
struct EmpresaAuditada
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaAuditada(MotorDePrueba motor) : base(motor)
    {
        ConstantesInicio::CreoConexiones();
        for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get()}) {
            base.configuro(*cn);
            cn->MostrarErrores = false;
        }
        DirectorioEmpresaActual = base.carpeta();
        const Esquema::Tabla *audita = Esquema::Busco(QStringLiteral("AUDITA"));
        if (!base.lista() || audita == nullptr || !ConexionGestion->OpenDB() ||
            !ConexionGestionData->OpenDB() ||
            !Esquema::CreoTablasFaltantes(*ConexionGestion, {*audita})) {
            error = ConexionGestion->ErrDescription();
            return;
        }
        // Generated where they are stored, in one statement.
        const bool sqlite = motor == MotorDePrueba::Sqlite;
        const QString columnas = QStringLiteral(
            "INSERT INTO AUDITA (USUARIO, FECHA, MENU, OPERACION, CLAVE, DETALLES, TABLA, "
            "COMPUTADORA) ");
        const QString filas =
            sqlite ? QStringLiteral(
                         "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I "
                         "< :n) SELECT 'USR' || (I % 20), strftime('%Y-%m-%d %H:%M:%S', :ahora, "
                         "'-' || (I * :segundos / :n) || ' seconds'), substr('PTCLFAPRFO', 1 + "
                         "2 * (I % 5), 2), CAST(I % 8 AS TEXT), printf('K%09d', I), 'Precio: "
                         "' || (I % 1000) || ' -> ' || (I % 997), 'ARTICULO', 'PC' || (I % 7) "
                         "FROM N")
                   : QStringLiteral(
                         "SELECT 'USR' || (I % 20), CAST(:ahora AS TIMESTAMP) - make_interval("
                         "secs => I * CAST(:segundos AS BIGINT) / CAST(:n AS BIGINT)), "
                         "substr('PTCLFAPRFO', CAST(1 + 2 * (I % 5) AS INTEGER), 2), CAST(I % 8 "
                         "AS TEXT), 'K' || lpad(CAST(I AS TEXT), 9, '0'), 'Precio: ' || (I % 1000) "
                         "|| ' "
                         "-> ' || (I % 997), 'ARTICULO', 'PC' || (I % 7) FROM "
                         "generate_series(1, CAST(:n AS BIGINT)) AS N(I)");
        QSqlQuery q(ConexionGestion->ConexionActiva());
        q.prepare(columnas + filas);
        q.bindValue(QStringLiteral(":n"), kFilas);
        q.bindValue(QStringLiteral(":ahora"), QDateTime::currentDateTime().addSecs(-1).toString(
                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        q.bindValue(QStringLiteral(":segundos"), qint64(kDiasGenerados) * 86400);
        if (!q.exec() || (!sqlite && !q.exec(QStringLiteral("ANALYZE AUDITA")))) {
            error = q.lastError().text();
            return;
        }
        lista = true;
    }
    ~EmpresaAuditada()
    {
        DirectorioEmpresaActual.clear();
        ConstantesInicio::CierroConexiones();
    }
};

// Made once per process: the benchmark functions of the engine share it.
std::unique_ptr<EmpresaAuditada> g_empresa;

void muestro(QWidget &ventana)
{
    ventana.repaint();
    QApplication::processEvents();
}

void FRMAuditoriaPrimeraPantalla(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    DialogosDePrueba dialogos;
    int filas = 0;
    for (auto _ : state) {
        FRMAuditoria ventana;
        ventana.resize(1000, 700);
        ventana.show();
        muestro(ventana);
        QElapsedTimer reloj;
        reloj.start();
        ventana.Ejecutar(0);
        muestro(ventana);
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        filas = ventana.Tabla(0)->CantidadFilas();
        if (ventana.TABDatos()->currentIndex() != 1 || filas == 0 ||
            !dialogos.mostrados().isEmpty())
            state.SkipWithError("el visor no mostró filas");
    }
    state.counters["filas"] = filas;
}

void QSqlQueryPrimeraPantalla(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    const ConsultaAuditoria::Condicion c = ConsultaAuditoria::Auditoria(
        QDate::currentDate().addDays(-30), QDate::currentDate(), {}, {}, {}, {});
    const QString sentencia =
        QStringLiteral("SELECT * FROM AUDITA ") + c.where + QLatin1Char(' ') + c.orden;
    double todas = 0;
    int filas = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        QSqlQuery q(ConexionGestionData->ConexionActiva());
        q.prepare(sentencia);
        for (const QVariant &v : c.valores)
            q.addBindValue(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        if (!q.exec()) {
            state.SkipWithError(q.lastError().text().toUtf8().constData());
            return;
        }
        filas = 0;
        while (filas < kFilasPantalla && q.next())
            ++filas;
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        while (q.next())
            ++filas;
        todas = double(reloj.nsecsElapsed()) / 1e6;
    }
    state.counters["todas_ms"] = todas;
    state.counters["filas"] = filas;
}

} // namespace

BENCHMARK(FRMAuditoriaPrimeraPantalla)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(QSqlQueryPrimeraPantalla)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    TablasSeguridad::Registro();
    RutinasGenerales::InstaloComportamientoVentanas();
    const int estado = CorroPorMotor(argc, argv);
    g_empresa.reset();
    return estado;
}
