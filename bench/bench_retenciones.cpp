// The withholdings of a payment order of 400 vouchers with every regime on, on SQLite and (when
// TMOX_TEST_PG names a server) on PostgreSQL: one recomputation as the window runs it (the
// vouchers' supplier-account rows, the regime rows and the recorded withholdings read, every
// regime computed) and, in the same iteration, the same reads by plain prepared QSqlQuery
// statements. Both times and their ratio are reported per engine.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "ConsultasRetenciones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "EstadoOrdenPago.h"
#include "RetencionesOrdenPago.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

// Times one recalculation of a payment order's withholdings beside a hand-written reading of the
// same rows. EmpresaDeRetenciones fills a company with vouchers, orden() describes in memory the
// payment that refers to them, and lecturasPlanas reads them back with three prepared statements.
// These parts agree only through kProveedorBench, kComprobantes and numeroBench, so a change to
// the numbers or amounts in one must be made in the others. The benchmark reaches the data through
// the global ConexionGestion, so the company has to be open before any query is built.
constexpr int kComprobantes = 400;
const QString kProveedorBench = QStringLiteral("0000001");

// Gives a twelve-character number, "0001" and then n padded to eight digits: 7 becomes
// 000100000007. Padding never cuts, so an n of more than eight digits would give a longer text.
QString numeroBench(int n)
{
    return QStringLiteral("0001") + QString::number(n).rightJustified(8, QLatin1Char('0'));
}

// The constructor stops at the first failure with the reason in error, and lista turns true only
// after the last insert, so a half-filled company is never marked ready.
struct EmpresaDeRetenciones
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeRetenciones(MotorDePrueba motor) : base(motor)
    {
        if (!AbroEmpresaDelMotor(base, error))
            return;
        DatosGenerales.DecimalImporte = 2;
        clsConexion &cn = *ConexionGestion;
        // The spaces inside these texts are data: in both SI121 rows the two-letter code stands at
        // characters 16 and 17, after a name padded to fifteen.
        QStringList filas = {
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FC','Factura        "
                           "FP'),('SI121NC','Nota Credito   CP'),"
                           "('SI481FC','10             50        I                          "
                           "        212'),('SI481NC','10             50        I             "
                           "                     212')")};
        bool bien = cn.Execute(filas[0]);
        // Each turn writes a voucher of 12100 and a credit note of 121 applied to it. The credit
        // notes are numbered from 100000 up, so voucher 5 is 000100000005 and its note
        // 000100100005; the two ranges stay apart while kComprobantes is below 100000. The loop
        // ends at the first failed statement, so the error read after it belongs to that
        // statement.
        for (int n = 0; bien && n < kComprobantes; ++n) {
            const QString f = numeroBench(n), nc = numeroBench(100000 + n);
            bien = cn.Execute(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,"
                                             "APLICADO,CODAPLICAD,NROINTERNO,TOTALML) VALUES "
                                             "(?,?,'FC','000000000000','FC',?,12100),"
                                             "(?,?,'FC',?,'NC',?,121)"),
                              {kProveedorBench, f, f, kProveedorBench, f, nc, nc}) &&
                   cn.Execute(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,"
                                             "CODIGO,TOTALML,GRAVT1ML,GRAVGANML,IVAT1ML,SIGNO,"
                                             "LETRA,CODRETGAN,RETSERV,RETSERVPOR,RETLIMP,"
                                             "RETLIMPPOR) VALUES (?,?,'FC',12100,10000,10000,"
                                             "2100,1,'A','5',100,2,1000,5),(?,?,'NC',121,100,"
                                             "100,21,-1,'A','5',0,0,0,0)"),
                              {kProveedorBench, f, kProveedorBench, nc});
        }
        if (!bien) {
            error = cn.ErrDescription();
            return;
        }
        lista = true;
    }
    // This body runs before the members are destroyed, so the connections are closed while base
    // still exists.
    ~EmpresaDeRetenciones()
    {
        DirectorioEmpresaActual.clear();
        ConstantesInicio::CierroConexiones();
    }
};

std::unique_ptr<EmpresaDeRetenciones> g_retenciones;

// The order: 400 vouchers paid in part, a supplier subject to every regime.
EstadoOrdenPago orden()
{
    EstadoOrdenPago e;
    e.Proveedor = kProveedorBench;
    e.ModoProceso = QStringLiteral("7");
    e.RetieneIVA = QStringLiteral("1");
    CalculoRetenciones::Foto &f = e.Retencion;
    f.modoProceso = e.ModoProceso;
    f.emision = QDate(2026, 3, 15);
    f.ajustes.decimales = 2;
    f.ajustes.minimoFacturas = 500;
    f.ajustes.porcentajeSUSS = 2;
    f.proveedor.codigo = kProveedorBench;
    f.proveedor.retieneIVA = QStringLiteral("1");
    for (QString *marca : {&f.proveedor.RETCONSTRU, &f.proveedor.RETSUS, &f.proveedor.RETLIM,
                           &f.proveedor.RETSEGUR, &f.proveedor.RETSUSS})
        *marca = QStringLiteral("S");
    f.ganancias.codigo = QStringLiteral("5");
    f.ganancias.tasas[1] = 2;
    f.iibb[0].jurisdiccion = QStringLiteral("BA");
    f.iibb[0].codigo = QStringLiteral("A");
    f.iibb[0].tasas[1] = 3;
    for (int n = 0; n < kComprobantes; ++n) {
        e.Comprobantes(n, 0) = QStringLiteral("FC");
        e.Comprobantes(n, 2) = numeroBench(n);
        e.Comprobantes(n, 3) = QStringLiteral("L");
        // Half of each voucher is paid: 6050 of the 12100 the company holds as its total, and 5000
        // of the 10000 taxed. The full amounts go in DatosComprobantes below and must match the
        // inserted rows.
        e.Comprobantes(n, 4) = QStringLiteral("6050");
        e.Comprobantes(n, 5) = QStringLiteral("5000");
        e.DatosComprobantes(n, 0) = QStringLiteral("FC");
        e.DatosComprobantes(n, 5) = QStringLiteral("FP");
        e.DatosComprobantes(n, 6) = QStringLiteral("12100");
        e.DatosComprobantes(n, 8) = QStringLiteral("2");
        e.DatosComprobantes(n, 9) = QStringLiteral("10000");
    }
    return e;
}

// The same rows by hand: each voucher, its applications with their vouchers, and the recorded
// withholdings of the four kinds withheld once per voucher.
bool lecturasPlanas(QSqlQuery &comp, QSqlQuery &apps, QSqlQuery &ret)
{
    for (int n = 0; n < kComprobantes; ++n) {
        const QString f = numeroBench(n);
        comp.bindValue(0, kProveedorBench);
        comp.bindValue(1, f);
        comp.bindValue(2, QStringLiteral("FC"));
        if (!comp.exec())
            return false;
        comp.next();
        apps.bindValue(0, kProveedorBench);
        apps.bindValue(1, f);
        apps.bindValue(2, QStringLiteral("FC"));
        if (!apps.exec())
            return false;
        // Each voucher has two applications, its own row and its credit note's, so comp runs three
        // times per voucher. With the four reads of withholdings and the one of applications that
        // makes eight statements, 3200 for the 400 vouchers. comp can be run again here because
        // apps is a separate query and keeps its place.
        while (apps.next()) {
            comp.bindValue(0, kProveedorBench);
            comp.bindValue(1, apps.value(2));
            comp.bindValue(2, apps.value(1));
            if (!comp.exec())
                return false;
            comp.next();
        }
        for (const char *tipo : {"I", "N", "T", "Z"}) {
            ret.bindValue(0, QLatin1String(tipo));
            ret.bindValue(1, kProveedorBench);
            ret.bindValue(2, f);
            ret.bindValue(3, QStringLiteral("FC"));
            if (!ret.exec())
                return false;
            // The fixture inserts no withholdings, so this reading measures the cost of looking
            // for them and the result is not examined.
            ret.next();
        }
    }
    return true;
}

void RetencionesJuntoAQSqlQuery(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_retenciones))
        return;
    // The three statements are prepared once, ahead of the loop, so the plain time holds only
    // binding, running and fetching.
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    QSqlQuery comp(db), apps(db), ret(db);
    comp.prepare(QStringLiteral("SELECT GRAVT1ML,GRAVGANML,NOGRAVT1ML,IVAT1ML,TOTALML,TOTALME,"
                                "SIGNO,RETSERV,RETSERVPOR,RETLIMP,RETLIMPPOR,LETRA,CODRETGAN,"
                                "CONDCOMPRA,FECANULACION FROM CTAPROCOMP WHERE PROVEEDOR = ? AND "
                                "NROINTERNO = ? AND CODIGO = ?"));
    apps.prepare(QStringLiteral("SELECT APLICADO,CODAPLICAD,NROINTERNO,TOTALML FROM CTAPRO WHERE "
                                "PROVEEDOR = ? AND CABEZA = ? AND CODCABEZA = ? ORDER BY "
                                "PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD"));
    ret.prepare(QStringLiteral("SELECT TIPO FROM RETENCIO WHERE TIPO = ? AND PROVEEDOR = ? AND "
                               "CABEZA = ? AND CODCABEZA = ? AND FECANULACION IS NULL"));
    double calculo = 0, plano = 0, total = 0;
    for (auto _ : state) {
        // The order and its query object are made anew for each iteration and before the clock
        // starts, so neither building them nor an earlier result enters the measured time.
        EstadoOrdenPago e = orden();
        ConsultasRetenciones consultas(*ConexionGestion);
        QElapsedTimer reloj;
        reloj.start();
        RetencionesOrdenPago::Recalculo(e, 1, consultas);
        calculo = double(reloj.nsecsElapsed()) / 1e6;
        total = e.Retenciones.Total();
        reloj.restart();
        if (!lecturasPlanas(comp, apps, ret)) {
            state.SkipWithError(comp.lastError().text().toUtf8().constData());
            return;
        }
        plano = double(reloj.nsecsElapsed()) / 1e6;
        // Only the recalculation is given as the iteration's time, turned from milliseconds into
        // seconds; the plain reading shows up just in the counters. Those keep the values of the
        // last iteration.
        state.SetIterationTime(calculo / 1e3);
    }
    state.counters["retenciones_ms"] = calculo;
    state.counters["qsqlquery_ms"] = plano;
    state.counters["razon"] = plano > 0 ? calculo / plano : 0;
    state.counters["total_retenido"] = total;
}

} // namespace

BENCHMARK(RetencionesJuntoAQSqlQuery)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    const int estado = CorroPorMotor(argc, argv);
    // The company is released while app is still alive. Left to static destruction, it would close
    // its connections after the application object had gone.
    g_retenciones.reset();
    return estado;
}
