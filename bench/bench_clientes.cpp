// The customer window's browse over 1,000,000 customers and 5,000,000 current-account rows, on
// SQLite and on the PostgreSQL server that TMOX_TEST_PG names (skipped without one): the time
// from "Ac&eptar" with an empty range to the first screen shown, with the user's "Ver Saldo" on
// (four balances computed for every row shown) beside the same grid without them, in the same
// run. Each engine runs in a process of its own (the program starts itself once per engine),
// which creates its rows once.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "FRMClientes.h"
#include "PerfilUsuario.h"
#include "PrimeraPantallaPartes.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"
#include "VentanasVentas.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int kClientes = 1'000'000;
// Current-account rows per customer; the last of each is in foreign currency.
constexpr int kPorCliente = 5;
const QString kUsuario = QStringLiteral("BENCH");
const QString kSeccion = QStringLiteral("CLIENTES\\") + kUsuario;

// A company database with the whole schema, kClientes customers numbered "0000001" onwards and
// kPorCliente current-account rows each: row J belongs to customer (J - 1) / kPorCliente + 1
// and carries a local balance of J % 100 + 0.25.
struct EmpresaDeClientes
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeClientes(MotorDePrueba motor) : base(motor)
    {
        qputenv("TMOX_REGISTRO", (base.carpeta() + QStringLiteral("puesto.ini")).toLocal8Bit());
        PerfilUsuario = kUsuario;
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = 2;
        // Values in portfolio count in the balance of values; the first option adds deposited
        // ones, so the value subqueries have their whole condition.
        DatosGenerales.SaldoValores = QStringLiteral("SSS");
        // The coded tables the window's lists read.
        if (!ConexionGestion->Execute(QStringLiteral(
                "INSERT INTO TABLAS (CLAVE, FUNCION) VALUES ('SI03101', 'Buenos Aires'), "
                "('SI281200', 'Argentina'), ('SI021CRI', 'Resp. Inscripto'), ('SI21180', "
                "'C.U.I.T.'), ('SI121FA', 'Factura A      FC'), ('SI08101', 'Contado               "
                "               V'), "
                "('SI071001', 'Propio'), ('SI20101', 'General'), ('SI331DOL', 'Dólar')"))) {
            error = ConexionGestion->ErrDescription();
            return;
        }
        if (!ConexionGestion->Execute(
                QStringLiteral("INSERT INTO VENDEDOR (NUMERO, APEYNOM) VALUES ('001', 'Uno')"))) {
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
        const QString porCliente = QString::number(kPorCliente);
        const QStringList sentencias{
            QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, LOCALIDAD, CUIT, VENDEDOR, "
                           "FECALTA, USUARIO) ") +
                serie + QStringLiteral("SELECT ") + numero(QStringLiteral("I"), 7) +
                QStringLiteral(", 'CLIENTE ' || ((I * 7919) % 1000003), 'CIUDAD', '20-' || ") +
                numero(QStringLiteral("I"), 8) + QStringLiteral(" || '-1', '001', ") +
                (sqlite ? QStringLiteral("'2025-06-01 10:00:00'")
                        : QStringLiteral("CAST('2025-06-01 10:00:00' AS TIMESTAMP)")) +
                QStringLiteral(", 'ANA'") + desde,
            QStringLiteral("INSERT INTO CTACLI (CLIENTE, CABEZA, CODCABEZA, APLICADO, "
                           "CODAPLICAD, MONEDAORIG, SALDOML, SALDOME) ") +
                serie + QStringLiteral("SELECT ") +
                numero(QStringLiteral("(I - 1) / ") + porCliente + QStringLiteral(" + 1"), 7) +
                QStringLiteral(", ") + numero(QStringLiteral("I"), 12) +
                QStringLiteral(", 'FA', '000000000000', 'FA', CASE WHEN I % ") + porCliente +
                QStringLiteral(" = 0 THEN 'E' ELSE 'L' END, I % 100 + 0.25, I % 7") + desde};
        QSqlQuery q(ConexionGestion->ConexionActiva());
        for (int i = 0; i < sentencias.size(); ++i) {
            q.prepare(sentencias[i]);
            q.bindValue(QStringLiteral(":n"), i == 0 ? kClientes : kClientes * kPorCliente);
            if (!q.exec()) {
                error = q.lastError().text();
                return;
            }
        }
        QSqlQuery analisis(ConexionGestion->ConexionActiva());
        for (const char *tabla : {"CLIENTES", "CTACLI", "VALOR"})
            if (!analisis.exec(QStringLiteral("ANALYZE ") + QLatin1String(tabla))) {
                error = analisis.lastError().text();
                return;
            }
        lista = true;
    }
    ~EmpresaDeClientes()
    {
        PerfilUsuario.clear();
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
        ConstantesInicio::CierroConexiones();
    }
};

// Made once per process: the benchmark functions of the engine share it.
std::unique_ptr<EmpresaDeClientes> g_empresa;

void FRMClientesConSaldos(benchmark::State &state)
{
    PrimeraPantalla<FRMClientes>(state, g_empresa, kSeccion, true, "los clientes");
}

void FRMClientesSinSaldos(benchmark::State &state)
{
    PrimeraPantalla<FRMClientes>(state, g_empresa, kSeccion, false, "los clientes");
}

} // namespace

BENCHMARK(FRMClientesConSaldos)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(FRMClientesSinSaldos)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // The tables of every folder the window reads, as the program's start registers them.
    VentanasConfiguracion::Registro();
    TablasSeguridad::Registro();
    VentanasVentas::Registro();
    RutinasGenerales::InstaloComportamientoVentanas();
    const int estado = CorroPorMotor(argc, argv);
    g_empresa.reset();
    return estado;
}
