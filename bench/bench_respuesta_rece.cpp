// The authority's answer to a request file on SQLite: 10,000 accepted vouchers not yet coded,
// each found by its type, number and date, read, given its code in a transaction and handed to
// the printing (which finds no copy to print), beside a bare read and write of the same vouchers
// by their numbers in the same run, so that the ratio is what the program adds; the peak memory
// of the process is printed with them.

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

void LecturaYEscrituraDesnudas(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (!sinCodigos()) {
            state.SkipWithError("no se borraron los códigos");
            return;
        }
        state.ResumeTiming();
        for (int i = 1; i <= kAceptados; ++i) {
            const QString numero = numeroDeRespuesta(i);
            Recordset rst;
            ConexionGestion->OpenRecordset(
                QStringLiteral("SELECT CLIENTE,CODIGO,CAI FROM CTACLICOMP WHERE NROREAL=? AND "
                               "FECEMISION=?"),
                {numero, QDate(2024, 4, 10)}, rst, 3, 3);
            Transaccion t(*ConexionGestion);
            if (rst.Eof() ||
                !ConexionGestion->Execute(
                    QStringLiteral("UPDATE CTACLICOMP SET CAI=?,VTOCAI=? WHERE CLIENTE=? AND "
                                   "NROINTERNO=? AND CODIGO=?"),
                    {QStringLiteral("74123456789012"), QDate(2024, 4, 20),
                     rst.Texto(QStringLiteral("CLIENTE")), numero,
                     rst.Texto(QStringLiteral("CODIGO"))}) ||
                !t.commit()) {
                state.SkipWithError("no se escribió el código");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kAceptados);
}

} // namespace

BENCHMARK(RespuestaDelMes)->Apply(TresCorridasEnMilisegundos);
BENCHMARK(LecturaYEscrituraDesnudas)->Apply(TresCorridasEnMilisegundos);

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
    if (informe.tiempos.count("RespuestaDelMes") &&
        informe.tiempos.count("LecturaYEscrituraDesnudas")) {
        const double propio = informe.tiempos["RespuestaDelMes"];
        const double plano = informe.tiempos["LecturaYEscrituraDesnudas"];
        std::printf("\n%d aceptados: respuesta %.0f ms, lectura y escritura desnudas %.0f ms; la "
                    "respuesta cuesta %.2f veces; memoria máxima del proceso %ld KB\n",
                    kAceptados, propio, plano, propio / plano, uso.ru_maxrss);
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
