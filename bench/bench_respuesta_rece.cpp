// The authority's answer to a request file on SQLite: 10,000 accepted vouchers not yet coded,
// each found by its type, number and date, read, given its code in a transaction and handed to
// the printing (which finds no copy to print), beside, in the same run, the same lines read and
// the same vouchers found, checked and coded by plain statements, so that the ratio is what the
// program adds; the peak memory of the process is printed with them.

#include "BaseDePrueba.h"
#include "ClsCuentaCorriente.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "ImpresionRECE.h"
#include "InformeDeMedianas.h"
#include "RespuestaRECE.h"
#include "SoporteRECE.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "Transaccion.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlQuery>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int kAceptados = 10000;
QStringList g_lineas;

QString numeroDeRespuesta(int i)
{
    return QStringLiteral("0001") + QString::number(i).rightJustified(8, u'0');
}

bool creoComprobantes(clsConexion &cn)
{
    QString codigo(100, u' ');
    codigo.replace(15, 2, QStringLiteral("FC"));
    codigo.replace(28, 2, QStringLiteral("01"));
    Transaccion t(cn);
    if (!cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FE',?)"),
                    {codigo}) ||
        !cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO) VALUES "
                                   "('0000001','Cliente','RI')")))
        return false;
    for (int i = 1; i <= kAceptados; ++i) {
        const QString numero = numeroDeRespuesta(i);
        if (!cn.Execute(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,"
                                       "LETRA,NROREALCLI,FECEMISION,SIGNO,TOTALML,FISCAL) VALUES "
                                       "('0000001',?,'FE',?,'A','0000001',?,1,121,'E')"),
                        {numero, numero, QDate(2024, 4, 10)}))
            return false;
        g_lineas << QString(QStringLiteral("22024041001") + numero).leftJustified(135, u' ') +
                        QStringLiteral("74123456789012") + QStringLiteral("20240420") +
                        QStringLiteral("00000000");
    }
    return t.commit();
}

bool sinCodigos()
{
    return ConexionGestion->Execute(QStringLiteral("UPDATE CTACLICOMP SET CAI=NULL,VTOCAI=NULL"));
}

void RespuestaDelMes(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (!sinCodigos()) {
            state.SkipWithError("no se borraron los códigos");
            return;
        }
        state.ResumeTiming();
        RespuestaRECE::Opciones o;
        o.modo = QStringLiteral("C");
        const ImpresionRECE::Pedido pedido{o.modo, false, {}};
        RespuestaRECE::Resultado r;
        RespuestaRECE::Proceso(
            g_lineas, o,
            [&pedido](const ClsCtaclicomp &c, const RespuestaRECE::Aceptado &a, qint64 servicio) {
                return ImpresionRECE::Imprimo(c, a, servicio, pedido);
            },
            {}, r);
        if (r.actualizados != kAceptados) {
            state.SkipWithError("no se actualizaron todos");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kAceptados);
}

// The same by hand, by plain statements: each accepted line's fields taken from their
// positions, its voucher found by its number and date with its code's row (whose type must be
// the line's), read for what the run judges, and given its code and stamps where it still has
// the code it was read with, one commit each; the copies its code prints are read once for the
// run.
void RespuestaDesnuda(benchmark::State &state)
{
    QSqlDatabase db = ConexionGestion->ConexionActiva();
    for (auto _ : state) {
        state.PauseTiming();
        if (!sinCodigos()) {
            state.SkipWithError("no se borraron los códigos");
            return;
        }
        state.ResumeTiming();
        QSqlQuery busco(db), codigo(db), copias(db);
        busco.setForwardOnly(true);
        busco.prepare(QStringLiteral(
            "SELECT CLIENTE, NROINTERNO, CODIGO, LETRA, CAI, NROREALCLI, PEDIDO, (SELECT FUNCION "
            "FROM TABLAS WHERE CLAVE = 'SI121' || CTACLICOMP.CODIGO) FROM CTACLICOMP WHERE "
            "NROREAL = ? AND FECEMISION = ? ORDER BY CLIENTE, NROINTERNO, CODIGO"));
        codigo.prepare(QStringLiteral(
            "UPDATE CTACLICOMP SET CAI = ?, VTOCAI = ?, USRMOD = ?, FECMOD = ? WHERE CLIENTE = ? "
            "AND NROINTERNO = ? AND CODIGO = ? AND COALESCE(TRIM(CAI), '') = '' AND VTOCAI IS "
            "NULL"));
        copias.exec(QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE LIKE "
                                   "'SI141CEL%' ORDER BY CLAVE"));
        while (copias.next()) {
        }
        int escritos = 0;
        for (const QString &linea : std::as_const(g_lineas)) {
            if (!linea.startsWith(QLatin1Char('2')))
                continue;
            const QDate emision =
                QDate::fromString(linea.mid(1, 8).trimmed(), QStringLiteral("yyyyMMdd"));
            const QString tipo = linea.mid(9, 2).trimmed();
            const QString numero = linea.mid(11, 12).trimmed();
            const QString cae = linea.mid(135, 14).trimmed();
            const QDate vencimiento =
                QDate::fromString(linea.mid(149, 8).trimmed(), QStringLiteral("yyyyMMdd"));
            busco.addBindValue(numero);
            busco.addBindValue(emision);
            busco.exec();
            bool hallado = false;
            while (!hallado && busco.next())
                hallado = busco.value(7).toString().mid(28, 2).trimmed() == tipo &&
                          busco.value(4).toString().trimmed().isEmpty();
            if (!hallado)
                continue;
            db.transaction();
            const QVariant valores[] = {cae,
                                        vencimiento,
                                        QStringLiteral("BENCH"),
                                        QDateTime::currentDateTime(),
                                        busco.value(0),
                                        busco.value(1),
                                        busco.value(2)};
            busco.finish();
            for (const QVariant &v : valores)
                codigo.addBindValue(v);
            if (codigo.exec() && codigo.numRowsAffected() == 1 && db.commit())
                ++escritos;
            else
                db.rollback();
        }
        if (escritos != kAceptados) {
            state.SkipWithError("no se escribió el código de todos");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kAceptados);
}

} // namespace

BENCHMARK(RespuestaDelMes)->Apply(TresCorridasEnMilisegundos);
BENCHMARK(RespuestaDesnuda)->Apply(TresCorridasEnMilisegundos);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InicioIntercalado(argc, argv);
    TablasComunes::Registro();
    TablasRegistros::Registro();
    RespuestaRECE::RegistroTablas();
    ImpresionRECE::RegistroTablas();
    BaseDePrueba base(MotorDePrueba::Sqlite);
    QString error;
    if (!AbroEmpresaDelMotor(base, error) || !creoComprobantes(*ConexionGestion)) {
        std::fprintf(stderr, "%s\n", qPrintable(error + ConexionGestion->ErrDescription()));
        return 1;
    }
    DialogosDePrueba dialogos;
    DatosGenerales.DecimalImporte = 2;
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    if (informe.tiempos.count("RespuestaDelMes") && informe.tiempos.count("RespuestaDesnuda")) {
        const double propio = informe.tiempos["RespuestaDelMes"];
        const double plano = informe.tiempos["RespuestaDesnuda"];
        std::printf("\n%d aceptados: respuesta %.0f ms, la misma a mano %.0f ms; la "
                    "respuesta cuesta %.2f veces; memoria máxima del proceso %ld KB\n",
                    kAceptados, propio, plano, propio / plano, uso.ru_maxrss);
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
