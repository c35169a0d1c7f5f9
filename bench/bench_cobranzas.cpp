// The collection management window's customers grid over 1,000,000 customers, on SQLite and on
// the PostgreSQL server that TMOX_TEST_PG names (skipped without one): the time from "Ac&eptar"
// with an empty range and "Todos los Clientes" to the first screen shown, with the first
// customer's account, totals and notes read. Each engine runs in a process of its own (the
// program starts itself once per engine), which creates its rows once.

#include "BaseDePrueba.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "FRMCobranzas.h"
#include "GestionCobranzas.h"
#include "RutinasGeneralesVentanas.h"
#include "TablasRegistros.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int kClientes = 1'000'000;

// A company database with kClientes customers numbered "0000001" onwards, one in ten assigned
// to the collector "001" for a collection date.
struct EmpresaDeCobranzas
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeCobranzas(MotorDePrueba motor) : base(motor)
    {
        qputenv("TMOX_REGISTRO", (base.carpeta() + QStringLiteral("puesto.ini")).toLocal8Bit());
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = 2;
        const bool sqlite = motor == MotorDePrueba::Sqlite;
        const QString numero = sqlite ? QStringLiteral("printf('%07d', I)")
                                      : QStringLiteral("lpad(CAST(I AS TEXT), 7, '0')");
        const QString fecha =
            sqlite ? QStringLiteral("'2026-12-21'") : QStringLiteral("CAST('2026-12-21' AS DATE)");
        const QString cuantos = QString::number(kClientes);
        const QString serie = sqlite ? QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL "
                                                      "SELECT I + 1 FROM N WHERE I < ") +
                                           cuantos + QStringLiteral(") ")
                                     : QString();
        const QString desde = sqlite ? QStringLiteral(" FROM N")
                                     : QStringLiteral(" FROM generate_series(1, ") + cuantos +
                                           QStringLiteral(") AS N(I)");
        const QStringList sentencias{
            QStringLiteral("INSERT INTO VENDEDOR (NUMERO, APEYNOM) VALUES ('001', 'Uno')"),
            QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, DIRECCION, LOCALIDAD, "
                           "TELEFONOS, COBRADOR, COBASIGNADO, FECCOBRANZA) ") +
                serie + QStringLiteral("SELECT ") + numero +
                QStringLiteral(", 'CLIENTE ' || I, 'CALLE ' || I, 'CIUDAD', '4444', '001', "
                               "CASE WHEN I % 10 = 0 THEN '001' END, CASE WHEN I % 10 = 0 THEN ") +
                fecha + QStringLiteral(" END") + desde};
        QSqlQuery q(ConexionGestion->ConexionActiva());
        for (const QString &s : sentencias)
            if (!q.exec(s)) {
                error = q.lastError().text();
                return;
            }
        for (const char *tabla : {"CLIENTES", "VENDEDOR"})
            if (!q.exec(QStringLiteral("ANALYZE ") + QLatin1String(tabla))) {
                error = q.lastError().text();
                return;
            }
        lista = true;
    }
    ~EmpresaDeCobranzas()
    {
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
        ConstantesInicio::CierroConexiones();
    }
};

std::unique_ptr<EmpresaDeCobranzas> g_empresa;

void muestroCobranzas(QWidget &ventana)
{
    ventana.repaint();
    QApplication::processEvents();
}

void FRMCobranzasPrimeraPantalla(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    DialogosDePrueba dialogos;
    int filas = 0;
    for (auto _ : state) {
        FRMCobranzas ventana;
        ventana.resize(1000, 640);
        ventana.show();
        muestroCobranzas(ventana);
        ventana.COMCondicion()->setListIndex(static_cast<int>(GestionCobranzas::Condicion::Todos));
        QElapsedTimer reloj;
        reloj.start();
        ventana.Seleccion();
        muestroCobranzas(ventana);
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        filas = ventana.Clientes()->CantidadFilas();
        if (filas == 0 || ventana.Cliente() != QLatin1String("0000001") ||
            !dialogos.mostrados().isEmpty()) {
            state.SkipWithError("la grilla no mostró los clientes");
            return;
        }
    }
    state.counters["filas"] = filas;
}

} // namespace

BENCHMARK(FRMCobranzasPrimeraPantalla)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    // The customers, sellers, accounts and notes the window reads.
    TablasRegistros::Registro();
    RutinasGenerales::InstaloComportamientoVentanas();
    const int estado = CorroPorMotor(argc, argv);
    g_empresa.reset();
    return estado;
}
