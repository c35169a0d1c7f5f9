// The monthly electronic-voucher request file, on SQLite and on the PostgreSQL server that
// TMOX_TEST_PG names: a month of 100,000 vouchers written by the program (selection, checks of
// each voucher's code and tax code, the file's order, fixed records, totals, the file written
// whole) beside, in the same run, the same file written by hand from one plain statement (the
// same records, byte for byte), so that the ratio is what the program adds. The peak memory of
// the program's run is printed for that month and for a month of a quarter of its vouchers, each
// as what the run adds to the memory the process held before it: the same at both sizes when the
// run keeps no row.

#include "BaseDePrueba.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "InformeDeMedianas.h"
#include "PicoDeMemoria.h"
#include "SoporteRECE.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "Transaccion.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>

#include <sys/resource.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr int kComprobantes = 100000;
// The month of the memory's second size: May, with a quarter of April's vouchers.
constexpr int kComprobantesMayo = kComprobantes / 4;

// `cantidad` invoices of the month, numbered from `primero` on.
bool creoMes(clsConexion &cn, int mes, int primero, int cantidad)
{
    for (int i = primero; i < primero + cantidad; ++i) {
        const QString numero = QStringLiteral("0001") + QString::number(i).rightJustified(8, u'0');
        if (!cn.Execute(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREAL,"
                                       "LETRA,NROREALCLI,FECEMISION,SIGNO,TOTALML,GRAVT1ML,"
                                       "IVAT1ML,FISCAL) VALUES ('0000001',?,'FE',?,'A','0000001',"
                                       "?,1,121,100,21,'E')"),
                        {numero, numero, QDate(2024, mes, 1 + i % 30)}))
            return false;
    }
    return true;
}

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
    return creoMes(cn, 4, 1, kComprobantes) &&
           creoMes(cn, 5, kComprobantes + 1, kComprobantesMayo) && t.commit();
}

// The month's file written once into the folder, and the memory its run took above what the
// process held before it (freed memory given back first, the peak reset to the present): -1 when
// it could not be told, -2 when the file was not written whole; the file's name in `archivo`.
long memoriaDelMes(const QString &carpeta, int mes, int registros, QString &archivo)
{
    const PicoDeMemoria memoria;
    SoporteRECE::Resultado r;
    if (!SoporteRECE::Genero(carpeta, 2024, mes, {}, r) || r.registros != registros)
        return -2;
    archivo = r.archivo;
    return memoria.kB();
}

// The company of the case's engine with its two months, and the program's April file written
// once before the runs, which the plain side's must equal, with the memory of both months' runs.
struct EmpresaRECE
{
    BaseDePrueba base;
    bool lista = false;
    QString error;
    QString carpeta;
    QString soporte;
    long memoriaAbril = -1;
    long memoriaMayo = -1;

    explicit EmpresaRECE(MotorDePrueba motor) : base(motor), carpeta(base.carpeta())
    {
        if (!AbroEmpresaDelMotor(base, error) || !creoComprobantes(*ConexionGestion)) {
            error += ConexionGestion ? ConexionGestion->ErrDescription() : QString();
            return;
        }
        DatosGenerales.SucursalFE = QStringLiteral("0001");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.CuitNumero = QStringLiteral("30712345671");
        QString archivoMayo;
        QString archivoAbril;
        memoriaMayo = memoriaDelMes(carpeta, 5, kComprobantesMayo, archivoMayo);
        memoriaAbril = memoriaDelMes(carpeta, 4, kComprobantes, archivoAbril);
        if (memoriaMayo == -2 || memoriaAbril == -2) {
            error = QStringLiteral("el soporte de muestra no se escribió entero");
            return;
        }
        soporte = carpeta + archivoAbril;
        lista = true;
    }
};

std::unique_ptr<EmpresaRECE> g_empresa;

void SoporteDelMes(benchmark::State &state)
{
    const EmpresaRECE *empresa = EmpresaDelCaso(state, g_empresa);
    if (!empresa)
        return;
    for (auto _ : state) {
        SoporteRECE::Resultado r;
        if (!SoporteRECE::Genero(empresa->carpeta, 2024, 4, {}, r) ||
            r.registros != kComprobantes) {
            state.SkipWithError("el soporte no se escribió entero");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kComprobantes);
}

// An amount as the file's fixed fields carry it: `enteros` digits and `decimales` more, no
// separator, a minus sign in place of the first digit.
void importe(QByteArray &r, double valor, int enteros = 13, int decimales = 2)
{
    char texto[32];
    const long long centesimos = std::llround(std::fabs(valor) * std::pow(10.0, decimales));
    std::snprintf(texto, sizeof texto, "%0*lld", enteros + decimales, centesimos);
    if (valor < 0 && centesimos != 0)
        texto[0] = '-';
    r += texto;
}

void justificado(QByteArray &r, const QString &texto, int largo, char relleno, bool derecha)
{
    const QByteArray t = texto.trimmed().toLatin1().left(largo);
    const QByteArray resto(largo - t.size(), relleno);
    r += derecha ? resto + t : t + resto;
}

// The same file by hand: the tax codes' rows read first, then the same vouchers by one plain
// statement in the file's order, with their code's row, the same checks of the code, the same
// fixed records and totals; it must come out as the program's file, byte for byte.
void SoporteDesnudo(benchmark::State &state)
{
    const EmpresaRECE *empresa = EmpresaDelCaso(state, g_empresa);
    if (!empresa)
        return;
    QSqlDatabase db = ConexionGestionData->ConexionActiva();
    for (auto _ : state) {
        // A statement run while the vouchers are read would end PostgreSQL's row by row read.
        QSqlQuery impuestos(db);
        std::map<QString, QString> responsables;
        if (!impuestos.exec(
                QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE LIKE 'SI021C%'"))) {
            state.SkipWithError("no se leyeron los códigos de impuestos");
            return;
        }
        while (impuestos.next())
            responsables.emplace(impuestos.value(0).toString().mid(6),
                                 impuestos.value(1).toString().mid(15, 2).trimmed());
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT C.FECEMISION, C.NROREAL, C.LETRA, C.TOTALML, C.GRAVT1ML, C.NOGRAVT1ML, "
            "C.IVAT1ML, C.SIGNO, C.IVANOIT1ML, C.PERCIVAML, C.PERCIBML, C.IMPINTML, K.RAZONSOC, "
            "K.CUIT, K.IMPUESTO, K.CODIGOCUIT, (SELECT FUNCION FROM TABLAS WHERE CLAVE = "
            "'SI121' || C.CODIGO) FROM CTACLICOMP C, CLIENTES K WHERE C.FECEMISION >= ? AND "
            "C.FECEMISION <= ? AND substr(C.NROREAL, 1, 4) = ? AND K.NUMERO = C.NROREALCLI AND "
            "C.FISCAL = 'E' AND C.CAI IS NULL AND C.FECANULACION IS NULL AND (C.LETRA = 'A' OR "
            "C.LETRA = 'B') ORDER BY C.NROREAL"));
        q.addBindValue(QDate(2024, 4, 1));
        q.addBindValue(QDate(2024, 4, 30));
        q.addBindValue(QStringLiteral("0001"));
        QFile f(empresa->carpeta + QStringLiteral("desnudo.txt"));
        if (!q.exec() || !f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no se leyeron los comprobantes o no se abrió el archivo");
            return;
        }
        std::array<double, 10> sumas{};
        int registros = 0;
        const auto centavos = [](double v) { return std::round(v * 100) / 100; };
        while (q.next()) {
            const QString funcion = q.value(16).toString();
            if (funcion.mid(25, 1) != QLatin1String("S") ||
                (funcion.mid(59, 1) != QLatin1String("+") &&
                 funcion.mid(59, 1) != QLatin1String("-")))
                continue;
            const auto responsable = responsables.find(q.value(14).toString().trimmed());
            if (responsable == responsables.end()) {
                state.SkipWithError("un cliente sin su código de impuestos");
                return;
            }
            const QString numero = q.value(1).toString().trimmed().rightJustified(12, u'0');
            double ivaNoInscripto = centavos(q.value(8).toDouble());
            double percepcionIva = centavos(q.value(9).toDouble());
            if (responsable->second == QLatin1String("07")) {
                ivaNoInscripto = centavos(ivaNoInscripto + percepcionIva);
                percepcionIva = 0;
            }
            const std::array<double, 10> importes{centavos(q.value(3).toDouble()),
                                                  0,
                                                  centavos(q.value(4).toDouble()),
                                                  centavos(q.value(6).toDouble()),
                                                  ivaNoInscripto,
                                                  centavos(q.value(5).toDouble()),
                                                  percepcionIva,
                                                  centavos(q.value(10).toDouble()),
                                                  0,
                                                  centavos(q.value(11).toDouble())};
            QByteArray r;
            r.reserve(SoporteRECE::kLargoRegistro + 2);
            r += '1';
            r += q.value(0).toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
            r += "01 ";
            r += numero.toLatin1();
            r += numero.right(8).toLatin1();
            r += "000";
            justificado(r, q.value(15).toString(), 2, '0', true);
            QString cuit = q.value(13).toString();
            cuit.removeIf([](QChar c) { return !c.isDigit(); });
            justificado(r, cuit.right(11), 11, '0', true);
            justificado(r, q.value(12).toString(), 30, ' ', false);
            for (double i : importes)
                importe(r, i);
            importe(r, 0);
            justificado(r, responsable->second, 2, ' ', false);
            r += "   ";
            importe(r, 0, 6, 4);
            r += "0 ";
            r += QByteArray(30, '0');
            r += "\r\n";
            f.write(r);
            ++registros;
            const int signo = q.value(7).toInt() < 0 ? -1 : 1;
            for (std::size_t i = 0; i < sumas.size(); ++i)
                sumas[i] = centavos(sumas[i] + importes[i] * signo);
        }
        char cabeza[64];
        std::snprintf(cabeza, sizeof cabeza, "2%04d%02d%13s%08d%17s", 2024, 4, "", registros, "");
        QByteArray t(cabeza);
        justificado(t, DatosGenerales.CuitNumero, 11, '0', true);
        t += QByteArray(22, ' ');
        for (double suma : sumas)
            importe(t, suma);
        t += QByteArray(62, ' ');
        t += "\r\n";
        f.write(t);
        f.close();
        QFile programa(empresa->soporte);
        if (!f.open(QIODevice::ReadOnly) || !programa.open(QIODevice::ReadOnly) ||
            f.readAll() != programa.readAll()) {
            state.SkipWithError("el archivo desnudo no es el del programa");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kComprobantes);
}

} // namespace

// Three single runs of each engine, in milliseconds.
void TresCorridasPorMotor(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(SoporteDelMes)->Apply(TresCorridasPorMotor);
BENCHMARK(SoporteDesnudo)->Apply(TresCorridasPorMotor);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TablasComunes::Registro();
    TablasRegistros::Registro();
    DialogosDePrueba dialogos;
    InformeDeMedianas informe;
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe, true))
        return *fin;
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    if (g_empresa && informe.tiempos.count("SoporteDelMes") &&
        informe.tiempos.count("SoporteDesnudo")) {
        const double propio = informe.tiempos["SoporteDelMes"];
        const double plano = informe.tiempos["SoporteDesnudo"];
        std::printf("\n%s, %d comprobantes: soporte %.0f ms, el mismo archivo a mano %.0f ms; el "
                    "soporte cuesta %.2f veces; memoria máxima del proceso %ld KB; memoria del "
                    "soporte: %ld KB con %d comprobantes, %ld KB con %d\n",
                    g_empresa->base.motor() == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
                    kComprobantes, propio, plano, propio / plano, uso.ru_maxrss,
                    g_empresa->memoriaAbril, kComprobantes, g_empresa->memoriaMayo,
                    kComprobantesMayo);
    }
    ConstantesInicio::CierroConexiones();
    g_empresa.reset();
    return 0;
}
