// The supplier window's browse over 1,000,000 suppliers and 5,000,000 current-account rows, on
// SQLite and on the PostgreSQL server that TMOX_TEST_PG names (skipped without one): the time
// from "Ac&eptar" with an empty range to the first screen shown, with the user's "Ver Saldo" on
// (two balances computed for every row shown) beside the same grid without them, in the same
// run; and the supplier lookup's first screen beside a plain QSqlQueryModel over its statement,
// with their ratio and the peak memory. Each engine runs in a process of its own (the program
// starts itself once per engine), which creates its rows once.
// What the plain model leaves out is the lookup window around its grid. Measured with perf on
// SQLite (the lookup's own samples from its opening to its first screen, two runs), it sits near
// 1.6 times the plain model for these reasons: the first screen painted, which both do alike,
// is 47 % of it (411 samples to the plain side's 456); the window built is 26 % (its buttons,
// range frame and grid 13 %, the current account's tabs 9 %, its position and grid settings
// read 4 %), and shown and laid out 8 %; the grid's first page opened over the statement is
// 20 % (the engine 8 %, the rows taken into the recordset with the auxiliary fields' titles and
// the grid's model 12 %), where the plain model's reading takes about two thirds as many
// samples.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "FRMConsultaProveedores.h"
#include "FRMProveedores.h"
#include "PerfilUsuario.h"
#include "PrimeraPantallaPartes.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasSeguridad.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

constexpr int kProveedores = 1'000'000;
// Current-account rows per supplier; the last of each is in foreign currency.
constexpr int kPorProveedor = 5;
const QString kUsuario = QStringLiteral("BENCH");
const QString kSeccion = QStringLiteral("PROVEEDORES\\") + kUsuario;

// A company database with the whole schema, kProveedores suppliers numbered "0000001" onwards
// and kPorProveedor current-account rows each: row J belongs to supplier (J - 1) /
// kPorProveedor + 1 and carries a local balance of J % 100 + 0.25.
struct EmpresaDeProveedores
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeProveedores(MotorDePrueba motor) : base(motor)
    {
        qputenv("TMOX_REGISTRO", (base.carpeta() + QStringLiteral("puesto.ini")).toLocal8Bit());
        PerfilUsuario = kUsuario;
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = 2;
        // The coded tables the window's lists read.
        if (!ConexionGestion->Execute(QStringLiteral(
                "INSERT INTO TABLAS (CLAVE, FUNCION) VALUES ('SI03101', 'Buenos Aires'), "
                "('SI021PRI', 'Resp. Inscripto'), ('SI21180', 'C.U.I.T.'), ('SI121FP', "
                "'Factura Prov.  FP'), ('SI08101', 'Contado                              C'), "
                "('SI071001', 'Propio'), "
                "('SI4911', 'Bienes'), ('SI771D', 'Dólar')"))) {
            error = ConexionGestion->ErrDescription();
            return;
        }
        // Generated where they are stored, one statement a table.
        const bool sqlite = motor == MotorDePrueba::Sqlite;
        // A number written with leading zeros to its width.
        const auto numero = [sqlite](const QString &expresion, int ancho) {
            return NumeroEnSerie(sqlite, expresion, ancho);
        };
        const QString serie = sqlite ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL "
                                                      "SELECT I + 1 FROM N WHERE I < :n) ")
                                     : QString();
        const QString desde =
            sqlite ? QStringLiteral(" FROM N")
                   : QStringLiteral(" FROM generate_series(1, CAST(:n AS BIGINT)) AS N(I)");
        const QString porProveedor = QString::number(kPorProveedor);
        const QStringList sentencias{
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO, RAZONSOC, LOCALIDAD, CUIT, "
                           "FECALTA, USUARIO) ") +
                serie + QStringLiteral("SELECT ") + numero(QStringLiteral("I"), 7) +
                QStringLiteral(", 'PROVEEDOR ' || ((I * 7919) % 1000003), 'CIUDAD', '30-' || ") +
                numero(QStringLiteral("I"), 8) + QStringLiteral(" || '-1', ") +
                (sqlite ? QStringLiteral("'2025-06-01 10:00:00'")
                        : QStringLiteral("CAST('2025-06-01 10:00:00' AS TIMESTAMP)")) +
                QStringLiteral(", 'ANA'") + desde,
            QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR, CABEZA, CODCABEZA, APLICADO, "
                           "CODAPLICAD, MONEDAORIG, SALDOML, SALDOME) ") +
                serie + QStringLiteral("SELECT ") +
                numero(QStringLiteral("(I - 1) / ") + porProveedor + QStringLiteral(" + 1"), 7) +
                QStringLiteral(", ") + numero(QStringLiteral("I"), 12) +
                QStringLiteral(", 'FP', '000000000000', 'FP', CASE WHEN I % ") + porProveedor +
                QStringLiteral(" = 0 THEN 'E' ELSE 'L' END, I % 100 + 0.25, I % 7") + desde};
        QSqlQuery q(ConexionGestion->ConexionActiva());
        for (int i = 0; i < sentencias.size(); ++i) {
            q.prepare(sentencias[i]);
            q.bindValue(QStringLiteral(":n"), i == 0 ? kProveedores : kProveedores * kPorProveedor);
            if (!q.exec()) {
                error = q.lastError().text();
                return;
            }
        }
        QSqlQuery analisis(ConexionGestion->ConexionActiva());
        for (const char *tabla : {"PROVEEDO", "CTAPRO"})
            if (!analisis.exec(QStringLiteral("ANALYZE ") + QLatin1String(tabla))) {
                error = analisis.lastError().text();
                return;
            }
        lista = true;
    }
    ~EmpresaDeProveedores()
    {
        PerfilUsuario.clear();
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
        ConstantesInicio::CierroConexiones();
    }
};

// Made once per process: the benchmark functions of the engine share it.
std::unique_ptr<EmpresaDeProveedores> g_empresa;

void FRMProveedoresConSaldos(benchmark::State &state)
{
    PrimeraPantalla<FRMProveedores>(state, g_empresa, kSeccion, true, "los proveedores");
}

void FRMProveedoresSinSaldos(benchmark::State &state)
{
    PrimeraPantalla<FRMProveedores>(state, g_empresa, kSeccion, false, "los proveedores");
}

// The process's resident memory now, in MiB: the peak would keep, for the lookup, what the
// plain model of an earlier repetition took.
double residenteMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toDouble() * double(getpagesize()) / (1024.0 * 1024.0)
                             : 0;
}

// The supplier lookup from its opening to its first screen, and in the same iteration a plain
// QSqlQueryModel in a table view over the lookup's statement: the lookup's time is the one
// reported; both times, their ratio and the memory resident while each shows its first screen
// are counters.
void ConsultaJuntoAQSqlQueryModel(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    DialogosDePrueba dialogos;
    const QString select = QStringLiteral(
        "SELECT NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,FECINHAB,CUIT,AGRUPA,"
        "IMPUESTO,TELEFONOS,AUXILIAR1,AUXILIAR2,AUXILIAR3,AUXILIAR4 FROM PROVEEDO "
        "ORDER BY NUMERO");
    double consulta = 0, modelo = 0, memoriaConsulta = 0, memoriaModelo = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        {
            FRMConsultaProveedores ventana;
            ventana.resize(980, 600);
            ventana.show();
            Muestro(ventana);
            consulta = double(reloj.nsecsElapsed()) / 1e6;
            memoriaConsulta = residenteMiB();
            if (ventana.Tabla()->CantidadFilas() == 0 ||
                ventana.Tabla()->Texto(0, 0).trimmed() != QLatin1String("0000001") ||
                !dialogos.mostrados().isEmpty()) {
                state.SkipWithError("la consulta no mostró los proveedores como se esperaba");
                return;
            }
            ventana.reject();
        }
        reloj.restart();
        {
            QWidget ventana;
            auto *vista = new QTableView(&ventana);
            (new QVBoxLayout(&ventana))->addWidget(vista);
            ventana.resize(980, 600);
            ventana.show();
            QSqlQueryModel filas;
            vista->setModel(&filas);
            filas.setQuery(select, ConexionGestionData->ConexionActiva());
            Muestro(ventana);
            modelo = double(reloj.nsecsElapsed()) / 1e6;
            memoriaModelo = residenteMiB();
            if (filas.rowCount() == 0) {
                state.SkipWithError("el modelo no leyó filas");
                return;
            }
        }
        state.SetIterationTime(consulta / 1e3);
        // What the plain model read goes back to the system, so that the next repetition's
        // lookup is measured on its own.
        malloc_trim(0);
    }
    state.counters["consulta_ms"] = consulta;
    state.counters["qsqlquerymodel_ms"] = modelo;
    state.counters["razon"] = modelo > 0 ? consulta / modelo : 0;
    state.counters["consulta_MiB"] = memoriaConsulta;
    state.counters["qsqlquerymodel_MiB"] = memoriaModelo;
}

} // namespace

BENCHMARK(FRMProveedoresConSaldos)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(FRMProveedoresSinSaldos)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(ConsultaJuntoAQSqlQueryModel)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // The tables of every folder the window reads, as the program's start registers them.
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    VentanasCompras::Registro();
    RutinasGenerales::InstaloComportamientoVentanas();
    const int estado = CorroPorMotor(argc, argv);
    g_empresa.reset();
    return estado;
}
