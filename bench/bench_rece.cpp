// The monthly electronic-voucher request file on SQLite: a month of 100,000 vouchers written by
// the program (selection, checks of each voucher's code and tax code, sort, fixed records,
// totals, the file written whole) beside a bare read of the same rows written as lines to a file
// in the same run, so that the ratio is what the program adds to reading and writing; the peak
// memory of the process is printed with them.

#include "BaseDePrueba.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "InformeDeMedianas.h"
#include "SoporteRECE.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "Transaccion.h"

#include <QApplication>
#include <QFile>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int kComprobantes = 100000;
QString g_carpeta;

bool creoComprobantes(clsConexion &cn)
{
    QString codigo(100, u' ');
    codigo.replace(15, 2, QStringLiteral("FC"));
    codigo[25] = u'S';
    codigo[59] = u'+';
    Transaccion t(cn);
    if (!cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI121FE',?)"),
                    {codigo}) ||
        !cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021CRI',?)"),
                    {QString(15, u' ') + QStringLiteral("01")}) ||
        !cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,IMPUESTO,"
                                   "CODIGOCUIT) VALUES ('0000001','Cliente','30712345671','RI',"
                                   "'80')")))
        return false;
    for (int i = 1; i <= kComprobantes; ++i) {
        const QString numero = QStringLiteral("0001") + QString::number(i).rightJustified(8, u'0');
        if (!cn.Execute(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,"
                                       "LETRA,NROREALCLI,FECEMISION,SIGNO,TOTALML,GRAVT1ML,"
                                       "IVAT1ML,FISCAL) VALUES ('0000001',?,'FE',?,'A','0000001',"
                                       "?,1,121,100,21,'E')"),
                        {numero, numero, QDate(2024, 4, 1 + i % 30)}))
            return false;
    }
    return t.commit();
}

void SoporteDelMes(benchmark::State &state)
{
    for (auto _ : state) {
        SoporteRECE::Resultado r;
        if (!SoporteRECE::Genero(g_carpeta, 2024, 4, {}, r) || r.registros != kComprobantes) {
            state.SkipWithError("el soporte no se escribió entero");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kComprobantes);
}

void LecturaYEscrituraDesnudas(benchmark::State &state)
{
    for (auto _ : state) {
        Recordset rst;
        ConexionGestionData->OpenRecordset(
            QStringLiteral("SELECT NROREAL,FECEMISION,TOTALML,GRAVT1ML,IVAT1ML FROM CTACLICOMP "
                           "ORDER BY NROREAL"),
            rst, 3, 3);
        QFile f(g_carpeta + QStringLiteral("desnudo.txt"));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no se abrió el archivo");
            return;
        }
        for (; !rst.Eof(); rst.MoveNext())
            f.write((rst.Texto(QStringLiteral("NROREAL")) + rst.Texto(QStringLiteral("TOTALML")) +
                     rst.Texto(QStringLiteral("GRAVT1ML")) + rst.Texto(QStringLiteral("IVAT1ML")) +
                     QStringLiteral("\r\n"))
                        .toLatin1());
    }
    state.SetItemsProcessed(state.iterations() * kComprobantes);
}

} // namespace

BENCHMARK(SoporteDelMes)->Apply(TresCorridasEnMilisegundos);
BENCHMARK(LecturaYEscrituraDesnudas)->Apply(TresCorridasEnMilisegundos);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InicioIntercalado(argc, argv);
    TablasComunes::Registro();
    TablasRegistros::Registro();
    BaseDePrueba base(MotorDePrueba::Sqlite);
    QString error;
    if (!AbroEmpresaDelMotor(base, error) || !creoComprobantes(*ConexionGestion)) {
        std::fprintf(stderr, "%s\n", qPrintable(error + ConexionGestion->ErrDescription()));
        return 1;
    }
    DialogosDePrueba dialogos;
    g_carpeta = base.carpeta();
    DatosGenerales.SucursalFE = QStringLiteral("0001");
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.CuitNumero = QStringLiteral("30712345671");
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    if (informe.tiempos.count("SoporteDelMes") &&
        informe.tiempos.count("LecturaYEscrituraDesnudas")) {
        const double propio = informe.tiempos["SoporteDelMes"];
        const double plano = informe.tiempos["LecturaYEscrituraDesnudas"];
        std::printf("\n%d comprobantes: soporte %.0f ms, lectura y escritura desnudas %.0f ms; el "
                    "soporte cuesta %.2f veces; memoria máxima del proceso %ld KB\n",
                    kComprobantes, propio, plano, propio / plano, uso.ru_maxrss);
    }
    ConstantesInicio::CierroConexiones();
    return 0;
}
