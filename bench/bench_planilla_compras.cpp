// The purchase-sheet comparison of 500 items quoted by 8 suppliers each (4,000 supplier lines),
// on SQLite and on the PostgreSQL server that TMOX_TEST_PG names (skipped without one): the
// grid built by the program from its two queries, beside the same two queries read bare with
// QSqlQuery into texts in the same run. Each repetition reports both times and their ratio.
// What the plain side leaves out is the grid itself: it reads the rows and lays nothing out.
// Measured with perf on SQLite (the fill's own samples taken as a whole, two runs), it sits near
// 1.9 times the plain side for these reasons: the statements' rows, which both sides read alike
// through the driver, are 36 % of it (the engine's steps with its sort 18 %, the driver's copy of
// each row 18 %); the rest is the grid's. Each line's 16 values taken from the recordset by
// their column names, 16 %, and trimmed, 3 %; every row kept whole in the recordset, so that the
// lines are counted into items and the grid sized once, its values copied in 6 % and freed 4 %;
// the 16,500 quantities, prices and amounts written with the user's patterns 14 %; each
// block's totals added up again from its amounts' cells 7 %; the cells laid out, the due dates,
// the rates and the rest 14 %. On PostgreSQL the server's round trips weigh alike on both sides
// and it stays under 1.5 times.

#include "BaseDePrueba.h"
#include "ComparacionPlanilla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "TablasRegistros.h"
#include "VentanasDelSistema.h"
#include "clsConexion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 500;
constexpr int kProveedores = 8;
const QString kPlanillaBench = QStringLiteral("00000001");

struct EmpresaDePlanilla
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDePlanilla(MotorDePrueba motor) : base(motor)
    {
        qputenv("TMOX_REGISTRO", (base.carpeta() + QStringLiteral("puesto.ini")).toLocal8Bit());
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.FormatoImportes = DatosGenerales.FormatoPrecios =
            DatosGenerales.FormatoPreciosME = QStringLiteral("#,##0.00");
        DatosGenerales.FormatoCantidades = QStringLiteral("#,##0");
        clsConexion &cn = *ConexionGestion;
        if (!cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                       "('SI081CO','Contado')"))) {
            error = cn.ErrDescription();
            return;
        }
        QSqlQuery q(cn.ConexionActiva());
        q.exec(QStringLiteral("BEGIN"));
        const auto inserto = [&](const QString &sentencia, const QVariantList &valores) {
            q.prepare(sentencia);
            for (const QVariant &v : valores)
                q.addBindValue(v);
            if (!q.exec()) {
                error = q.lastError().text();
                return false;
            }
            return true;
        };
        for (int p = 1; p <= kProveedores; ++p)
            if (!inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES (?,?)"),
                         {QStringLiteral("P%1").arg(p), QStringLiteral("Proveedor %1").arg(p)}))
                return;
        for (int i = 1; i <= kItems; ++i) {
            const QString articulo = QStringLiteral("A%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString item = QString::number(i).rightJustified(4, u'0');
            if (!inserto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO) VALUES "
                                        "(?,?,'S')"),
                         {articulo, QString(QStringLiteral("Articulo ") + articulo)}) ||
                !inserto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,ARTICULO,"
                                        "CANTIDAD,DESADIC) VALUES ('D01','00000001',?,?,10,?)"),
                         {item, articulo, QStringLiteral("detalle\r\nsegunda linea")}))
                return;
            for (int p = 1; p <= kProveedores; ++p)
                if (!inserto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,"
                                            "PROVEEDOR,CONDCOMPRA,CANTIDAD,PRECIO,PRECIOML,MONEDA,"
                                            "SUGERIDO,COMPRAR,PLANILLA) VALUES ('D01','00000001',"
                                            "?,?,'CO',10,?,0,'P',?,'N',?)"),
                             {item, QStringLiteral("P%1").arg(p), 10.0 + p + i / 100.0,
                              p == 1 ? QStringLiteral("S") : QStringLiteral("N"), kPlanillaBench}))
                    return;
        }
        q.exec(QStringLiteral("COMMIT"));
        for (const char *tabla : {"REQPROV", "REQITEMS", "ARTICULO", "PROVEEDO", "TABLAS"})
            q.exec(QStringLiteral("ANALYZE ") + QLatin1String(tabla));
        lista = true;
    }
    ~EmpresaDePlanilla()
    {
        DirectorioEmpresaActual.clear();
        qunsetenv("TMOX_REGISTRO");
        ConstantesInicio::CierroConexiones();
    }
};

std::unique_ptr<EmpresaDePlanilla> g_planilla;

// The same two statements bare: each value read as text, nothing laid out.
qint64 leoDesnudo(int &lineas)
{
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(ConexionGestion->ConexionActiva());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT DISTINCT REQPROV.PROVEEDOR,PROVEEDO.RAZONSOC FROM "
                             "REQPROV,PROVEEDO WHERE REQPROV.PLANILLA=? AND "
                             "REQPROV.PROVEEDOR=PROVEEDO.NUMERO ORDER BY REQPROV.PROVEEDOR"));
    q.addBindValue(kPlanillaBench);
    q.exec();
    QStringList textos;
    while (q.next())
        textos << q.value(0).toString() << q.value(1).toString();
    q.prepare(QStringLiteral(
                  "SELECT REQPROV.DEPARTAMENTO,REQPROV.NUMERO,REQPROV.ITEM,REQPROV.CANTIDAD,"
                  "REQPROV.MONEDA,REQPROV.PRECIO,REQPROV.PRECIOML,REQPROV.PROVEEDOR,"
                  "REQPROV.FECENTREGA,REQITEMS.DESADIC,REQPROV.SUGERIDO,REQPROV.COMPRAR,"
                  "REQITEMS.ARTICULO,REQITEMS.FECVENC,REQITEMS.CANTIDAD AS CANTREQ,"
                  "ARTICULO.DESCRIP,ARTICULO.INVENTARIO,TABLAS.ALFA01 FROM REQPROV, REQITEMS, "
                  "ARTICULO, TABLAS WHERE REQPROV.PLANILLA=? AND "
                  "REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND REQITEMS.NUMERO=REQPROV.NUMERO "
                  "AND REQITEMS.ITEM=REQPROV.ITEM AND REQITEMS.ARTICULO=ARTICULO.NUMERO AND "
                  "TABLAS.CLAVE=") +
              ConexionGestion->Concatenar(QStringLiteral("'SI081'"),
                                          QStringLiteral("REQPROV.CONDCOMPRA")) +
              QStringLiteral(" ORDER BY REQITEMS.ARTICULO,REQPROV.DEPARTAMENTO,REQPROV.NUMERO,"
                             "REQPROV.ITEM,REQPROV.PROVEEDOR"));
    q.addBindValue(kPlanillaBench);
    q.exec();
    lineas = 0;
    while (q.next()) {
        for (int c = 0; c < 18; ++c)
            textos << q.value(c).toString();
        ++lineas;
    }
    return reloj.nsecsElapsed();
}

void LlenoGrillaPlanilla(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_planilla))
        return;
    DialogosDePrueba dialogos;
    double programa = 0, desnudo = 0;
    for (auto _ : state) {
        ComparacionPlanilla g;
        QElapsedTimer reloj;
        reloj.start();
        const bool lleno = g.LlenoGrilla(kPlanillaBench, QStringLiteral("6"));
        const qint64 nuestro = reloj.nsecsElapsed();
        int lineas = 0;
        const qint64 plano = leoDesnudo(lineas);
        if (!lleno || g.Filas() != kItems + 3 || g.Bloques() != kProveedores ||
            lineas != kItems * kProveedores) {
            state.SkipWithError("la planilla no se armó entera");
            return;
        }
        state.SetIterationTime(double(nuestro) / 1e9);
        programa = double(nuestro) / 1e6;
        desnudo = double(plano) / 1e6;
    }
    state.counters["programa_ms"] = programa;
    state.counters["desnudo_ms"] = desnudo;
    state.counters["razon"] = desnudo > 0 ? programa / desnudo : 0;
}

} // namespace

BENCHMARK(LlenoGrillaPlanilla)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    TablasRegistros::Registro();
    const int estado = CorroPorMotor(argc, argv);
    g_planilla.reset();
    return estado;
}
