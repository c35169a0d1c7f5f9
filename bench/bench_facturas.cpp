// Posting wholesale invoices, each committed durably, on SQLite and on the PostgreSQL server that
// TMOX_TEST_PG names (skipped without one): the program's posting of an invoice on credit of two
// units of one article at 21 % VAT (goods voucher and item, stock, the article's and the
// customer's last sale, account voucher, head row with its balance, rate row, audit row) beside,
// in the same run, a plain baseline that writes the same rows by prepared QSqlQuery statements
// with the same commits. A second pair adds the number take before each invoice: the next number
// of the voucher's numbering row in a durable commit of its own, as Accept takes it, beside the
// baseline's read and rewrite of its own counter row. A raw floor replays the statements of one
// posting through the engine's own C library (piso_facturas_sqlite, piso_facturas_pq). Medians
// of nine runs; the ratio of each pair, and the processor time per invoice of each side (the
// process's own and the system's on its behalf), are printed per engine. Each engine runs in a
// process of its own.
//
// Where the posting's processor time goes on SQLite, in instructions per invoice counted by
// callgrind over the nine runs of the posting (1,800 invoices): 1.27 million, of which the
// engine's own work (sqlite3_step, which the raw floor does as well) is 0.42 million, among it
// 0.11 million writing the commit's pages to the log; Qt's SQLite driver around it 0.28 million
// (texts bound as UTF-16, which the engine converts to the file's UTF-8, 0.08 million; values to
// and from QVariant); the connection layer above Qt some 0.07 million; and the posting's own
// work 0.50 million, among it the rate grid's amounts written as texts and read back as numbers
// (0.07 million) and the records' columns set by name (0.05 million), while the copy of the
// voucher each attempt takes, with the 400 rows of the window's grid, costs some 5 thousand. The
// processor time of the raw floor is thus out of reach while the program writes through Qt's
// SQL driver, which alone costs some two thirds of what the engine itself does, and 0.3 ms an
// invoice would need the posting's own work cut to a fraction of what it is.

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "FacturaDeBenchmark.h"
#include "GrabacionComprobante.h"
#include "GuionDePiso.h"
#include "InformeDeMedianas.h"
#include "ManejadorSqlite.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "SentenciasDelPrograma.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"
#include "Transaccion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace SesionFacturacion;

std::unique_ptr<EmpresaDeFacturas> g_empresa;
int g_corrida = 0;

// The processor time of each timed run per invoice, in milliseconds, by case: the process's own
// (user) and the system's on its behalf (the commits' writes), of the raw floors that of their
// process.
std::map<std::string, std::vector<double>> g_usuarioPorFactura, g_sistemaPorFactura;

void AnotoCpu(const benchmark::State &state, const std::string &caso, const GuionDePiso::Cpu &cpu)
{
    if (state.error_occurred())
        return;
    g_usuarioPorFactura[caso].push_back(cpu.usuario * 1000 / kFacturas);
    g_sistemaPorFactura[caso].push_back(cpu.sistema * 1000 / kFacturas);
}

// The processor time since `desde`.
GuionDePiso::Cpu CpuDesde(const GuionDePiso::Cpu &desde)
{
    const GuionDePiso::Cpu ahora = GuionDePiso::CpuDelProceso();
    return {ahora.usuario - desde.usuario, ahora.sistema - desde.sistema};
}

// The invoices posted; with `conNumero` each first takes its number from the numbering row of
// branch 9999 in a commit of its own, as Accept does before it prints.
void Posteo(benchmark::State &state, bool conNumero)
{
    EmpresaDeFacturas *e = EmpresaDelCaso(state, g_empresa);
    if (!e)
        return;
    DatosPosteo d = factura();
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        const GuionDePiso::Cpu cpu = GuionDePiso::CpuDelProceso();
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < kFacturas; ++i) {
            if (conNumero) {
                Transaccion t(*ConexionGestion);
                QString clave = QStringLiteral("SI091FC9999A");
                int casilla = 1;
                const QString tomado = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
                if (tomado.isEmpty() || !t.commit()) {
                    state.SkipWithError("the number was not taken");
                    return;
                }
                d.confirmacion.numeroComprobante = QStringLiteral("9999") + tomado;
            } else {
                d.confirmacion.numeroComprobante = numero(corrida, i);
            }
            if (!GraboFactura(d)) {
                state.SkipWithError("posting failed");
                return;
            }
        }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        AnotoCpu(state, conNumero ? "Posteo/con_numero" : "Posteo/factura", CpuDesde(cpu));
    }
    state.SetItemsProcessed(state.iterations() * kFacturas);
}

// The same rows by hand, one transaction per invoice; with `conNumero` the number is first read
// from its counter row (locked on PostgreSQL) and written back one higher in its own commit.
void Piso(benchmark::State &state, bool conNumero)
{
    EmpresaDeFacturas *e = EmpresaDelCaso(state, g_empresa);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    const bool postgres = MotorDelCaso(state) == MotorDePrueba::Postgres;
    const QString ahora = postgres ? QStringLiteral("CURRENT_TIMESTAMP")
                                   : QStringLiteral("datetime('now','localtime')");
    const QString fecha = QStringLiteral("2026-03-10");
    QSqlQuery cabeza(db), item(db), stock(db), articulo(db), comprobante(db), libro(db), saldo(db),
        tasasFuera(db), tasas(db), percepciones(db), cliente(db), auditoria(db), contador(db),
        siguiente(db);
    const auto preparo = [&](QSqlQuery &q, const QString &sentencia) {
        if (!q.prepare(sentencia))
            state.SkipWithError(q.lastError().text().toUtf8().constData());
    };
    preparo(cabeza, QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                                   "FECVENC,COTIZACION,PEDREM,MONEDAORIG,MONEDAIMP,RAZONSOC,"
                                   "FECALTA,USUARIO) VALUES (?,'FA',?,'A','0000001',?,4,'P','L',"
                                   "'L','Cliente Uno',") +
                        ahora + QStringLiteral(",'BENCH')"));
    preparo(item,
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                           "ARTICULO,REGISTRO,ES,SIGNO,BULTOS,UNIDADES,TASA,PRECIOML,"
                           "PRECIOIMML,TOTALML,GRAVT1ML,IVAT1ML,PRECIOME,PRECIOIMME,TOTALME,"
                           "GRAVT1ME,IVAT1ME,FECALTA,USUARIO) VALUES (?,'FA',?,'A','0001',"
                           "'A1','01','S',-1,2,2,'1',100,100,242,200,42,25,25,60.5,50,10.5,") +
                ahora + QStringLiteral(",'BENCH')"));
    preparo(stock, QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES - 2, BULTOS = BULTOS - 2 "
                                  "WHERE ARTICULO = 'A1' AND DEPOSITO = '01' AND DESPACHO = '0' "
                                  "AND PARTIDA = '0'"));
    preparo(articulo, QStringLiteral("UPDATE ARTICULO SET FECULTVTA = ? WHERE NUMERO = 'A1' AND "
                                     "(FECULTVTA IS NULL OR FECULTVTA < ?)"));
    preparo(comprobante,
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,"
                           "MONEDAIMP,MONEDAORIG,FECEMISION,FECVENC,FECENTREGA,SIGNO,SIGNOSALDO,"
                           "TOTALML,GRAVT1ML,IVAT1ML,TOTALME,GRAVT1ME,IVAT1ME,COTIZACION,"
                           "RAZSOCIAL,NROREALCLI,ESTADOFC,FISCAL,FECALTA,USUARIO) VALUES "
                           "('0000001',?,'FA','A',?,'L','L',?,?,?,1,1,242,200,42,60.5,50,10.5,4,"
                           "'Cliente Uno','0000001','N','N',") +
                ahora + QStringLiteral(",'BENCH')"));
    preparo(libro, QStringLiteral("INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,"
                                  "CODAPLICAD,NROINTERNO,LETRA,NROREAL,MONEDAORIG,FECEMISION,"
                                  "FECVENC,SIGNO,SIGNOSALDO,TOTALML,TOTALME,COTIZACION,RAZSOCIAL,"
                                  "NROREALCLI,FECALTA,USUARIO) VALUES ('0000001',?,'FA',"
                                  "'000000000000','FA',?,'A',?,'L',?,?,1,1,242,60.5,4,"
                                  "'Cliente Uno','0000001',") +
                       ahora + QStringLiteral(",'BENCH')"));
    preparo(saldo, QStringLiteral("UPDATE CTACLI SET SALDOML = 242, SALDOME = 60.5 WHERE CLIENTE = "
                                  "'0000001' AND CABEZA = ? AND CODCABEZA = 'FA' AND APLICADO = "
                                  "'000000000000' AND CODAPLICAD = 'FA'"));
    preparo(tasasFuera, QStringLiteral("DELETE FROM CTACLITASAS WHERE CLIENTE = '0000001' AND "
                                       "NROINTERNO = ? AND CODIGO = 'FA'"));
    preparo(tasas, QStringLiteral("INSERT INTO CTACLITASAS (CLIENTE,NROINTERNO,CODIGO,TASA,"
                                  "ALICUOTA,GRAVADOML,IVAML,GRAVADOME,IVAME) VALUES ('0000001',?,"
                                  "'FA','1',21,200,42,50,10.5)"));
    preparo(percepciones, QStringLiteral("DELETE FROM CTACLIPERCEP WHERE CLIENTE = '0000001' AND "
                                         "NROINTERNO = ? AND CODIGO = 'FA'"));
    preparo(cliente, QStringLiteral("UPDATE CLIENTES SET FECULTVTA = ? WHERE NUMERO = '0000001' "
                                    "AND (FECULTVTA IS NULL OR FECULTVTA < ?)"));
    preparo(auditoria, RutinasSarvel::SentenciaAuditoria());
    const QString clave = QStringLiteral("SI091FC9998A");
    preparo(contador, QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = ?") +
                          (postgres ? QStringLiteral(" FOR UPDATE") : QString()));
    preparo(siguiente, QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = ?"));
    if (conNumero &&
        !ValorDe(e->piso, QStringLiteral("SELECT COUNT(*) FROM TABLAS WHERE CLAVE = ?"), {clave})
             .toInt())
        e->piso.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,'00000000')"),
                        {clave});
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        const GuionDePiso::Cpu cpu = GuionDePiso::CpuDelProceso();
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < kFacturas; ++i) {
            const auto corro = [&](QSqlQuery &q, const QVariantList &valores) {
                for (const QVariant &v : valores)
                    q.addBindValue(v);
                if (!q.exec())
                    state.SkipWithError(q.lastError().text().toUtf8().constData());
            };
            QString nro = numero(corrida, i);
            if (conNumero) {
                db.transaction();
                corro(contador, {clave});
                const qint64 ultimo =
                    contador.next() ? contador.value(0).toString().toLongLong() : 0;
                const QString tomado =
                    QString::number(ultimo + 1).rightJustified(8, QLatin1Char('0'));
                corro(siguiente, {tomado, clave});
                db.commit();
                nro = QStringLiteral("9998") + tomado;
            }
            db.transaction();
            corro(cabeza, {fecha, nro, QStringLiteral("2026-04-09")});
            corro(item, {fecha, nro});
            corro(stock, {});
            corro(articulo, {fecha, fecha});
            corro(comprobante, {nro, nro, fecha, QStringLiteral("2026-04-09"), fecha});
            corro(libro, {nro, nro, nro, fecha, QStringLiteral("2026-04-09")});
            corro(saldo, {nro});
            corro(tasasFuera, {nro});
            corro(tasas, {nro});
            corro(percepciones, {nro});
            corro(cliente, {fecha, fecha});
            corro(auditoria,
                  {QStringLiteral("BENCH"),
                   QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                   QStringLiteral("FC"), QStringLiteral("N"),
                   QString(QStringLiteral("0000001") + nro), QString(), QStringLiteral("CTACLI"),
                   QStringLiteral("BENCH")});
            db.commit();
        }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        AnotoCpu(state, conNumero ? "Piso/con_numero" : "Piso/factura", CpuDesde(cpu));
    }
    state.SetItemsProcessed(state.iterations() * kFacturas);
}

// ---- the raw floors ------------------------------------------------------------------------

// The run whose number the invoice of the raw floors' script takes: no timed run takes it.
constexpr int kCorridaDelGuion = 9999;

// A statement the program ran on SQLite: the text it was prepared from, and the same with the
// values it ran with, as SQLite expands them into the text.
struct Corrida
{
    QString plantilla;
    QString expandida;
};

int anoto(unsigned, void *corridas, void *sentencia, void *)
{
    auto *s = static_cast<sqlite3_stmt *>(sentencia);
    char *expandida = sqlite3_expanded_sql(s);
    static_cast<std::vector<Corrida> *>(corridas)->push_back(
        {QString::fromUtf8(sqlite3_sql(s)), QString::fromUtf8(expandida)});
    sqlite3_free(expandida);
    return 0;
}

// A run as the script's lines: its text with "?" for each value, then its values, read off
// its expanded text where its template has a placeholder (Qt's driver prepares "?" as ":0",
// ":1"...): SQLite writes NULL, integers, reals and quoted texts. False when the texts do not
// line up, or a text would not fit on its line.
bool lineasDe(const Corrida &c, const QString &numero, QStringList &lineas)
{
    QString plantilla;
    QStringList valores;
    const QString &p = c.plantilla;
    const QString &e = c.expandida;
    qsizetype j = 0;
    bool comillas = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p[i] == QLatin1Char('\''))
            comillas = !comillas;
        const bool marcador =
            !comillas && (p[i] == QLatin1Char('?') ||
                          (p[i] == QLatin1Char(':') && i + 1 < p.size() && p[i + 1].isDigit()));
        if (!marcador) {
            if (j >= e.size() || e[j] != p[i])
                return false;
            plantilla += p[i];
            ++j;
            continue;
        }
        if (p[i] == QLatin1Char(':'))
            while (i + 1 < p.size() && p[i + 1].isDigit())
                ++i;
        plantilla += QLatin1Char('?');
        if (e.mid(j, 4) == QLatin1String("NULL")) {
            valores << QStringLiteral("V\tN");
            j += 4;
        } else if (j < e.size() && e[j] == QLatin1Char('\'')) {
            QString texto;
            for (++j; j < e.size(); ++j) {
                if (e[j] == QLatin1Char('\'')) {
                    if (j + 1 < e.size() && e[j + 1] == QLatin1Char('\'')) {
                        texto += QLatin1Char('\'');
                        ++j;
                        continue;
                    }
                    break;
                }
                texto += e[j];
            }
            ++j;
            if (texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\t')))
                return false;
            valores << (texto.contains(numero)
                            ? QStringLiteral("V\tP\t") +
                                  texto.replace(numero, QLatin1String(GuionDePiso::kMarcaNumero))
                            : QStringLiteral("V\tT\t") + texto);
        } else {
            qsizetype fin = j;
            while (fin < e.size() && QStringLiteral("+-.0123456789eE").contains(e[fin]))
                ++fin;
            const QString leido = e.mid(j, fin - j);
            if (leido.isEmpty())
                return false;
            const bool real = leido.contains(QLatin1Char('.')) ||
                              leido.contains(QLatin1Char('e'), Qt::CaseInsensitive);
            valores << (real ? QStringLiteral("V\tR\t") : QStringLiteral("V\tI\t")) + leido;
            j = fin;
        }
    }
    if (j != e.size())
        return false;
    lineas << QStringLiteral("S\t") + plantilla.trimmed() << valores;
    return true;
}

// The raw floors' script: the statements one posting of the invoice runs on SQLite, in their
// order and with their values (the transaction's own statements left to the floor), written to
// `ruta`; the invoice's number, where it appears, is the floor's own. Made on an SQLite company
// of its own on both engines, so that both floors replay the same statements and rows.
bool EscriboGuion(const QString &ruta, QString &error)
{
    EmpresaDeFacturas empresa(MotorDePrueba::Sqlite);
    if (!empresa.lista) {
        error = empresa.error;
        return false;
    }
    sqlite3 *h = ManejadorSqlite(ConexionGestion->ConexionActiva());
    if (!h) {
        error = QStringLiteral("no SQLite handle");
        return false;
    }
    DatosPosteo d = factura();
    const QString nro = numero(kCorridaDelGuion, 1);
    d.confirmacion.numeroComprobante = nro;
    std::vector<Corrida> corridas;
    // The connection's own trace is taken over while the invoice posts.
    sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &anoto, &corridas);
    const bool posteada = GraboFactura(d);
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    if (!posteada) {
        error = QStringLiteral("the script's invoice did not post");
        return false;
    }
    static const QStringList propias{QStringLiteral("BEGIN"),    QStringLiteral("COMMIT"),
                                     QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"),
                                     QStringLiteral("RELEASE"),  QStringLiteral("PRAGMA")};
    QStringList lineas;
    for (const Corrida &c : corridas) {
        const QString t = c.plantilla.trimmed();
        if (std::any_of(propias.begin(), propias.end(),
                        [&](const QString &p) { return t.startsWith(p, Qt::CaseInsensitive); }) ||
            t.contains(QLatin1String("sqlite_master")))
            continue;
        if (!lineasDe(c, nro, lineas)) {
            error = QStringLiteral("values not read off: ") + c.expandida;
            return false;
        }
    }
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        archivo.write((lineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0) {
        error = archivo.errorString();
        return false;
    }
    return true;
}

QString g_guion;      // the script's path, once written
QString g_errorGuion; // why it was not

// The script with its statements as the connection sends them to its engine (the dialect's
// rewriting: PostgreSQL rounds a numeric), written beside it; empty when it cannot be.
QString GuionDelMotor(const clsConexion &cn)
{
    QFile fuente(g_guion);
    if (!fuente.open(QIODevice::ReadOnly))
        return {};
    QStringList lineas = QString::fromUtf8(fuente.readAll()).split(QLatin1Char('\n'));
    for (QString &l : lineas)
        if (l.startsWith(QLatin1String("S\t")))
            l = QStringLiteral("S\t") + cn.SentenciaParaMotor(l.mid(2));
    const QString ruta = g_guion + QStringLiteral(".") + cn.TipoDeBase;
    QFile destino(ruta);
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        destino.write(lineas.join(QLatin1Char('\n')).toUtf8()) < 0)
        return {};
    return ruta;
}

// The raw floor of the case's engine, started on the case's database for each timed run.
void PisoCrudo(benchmark::State &state)
{
    EmpresaDeFacturas *e = EmpresaDelCaso(state, g_empresa);
    if (!e)
        return;
    if (g_guion.isEmpty()) {
        state.SkipWithError(("no script: " + g_errorGuion).toUtf8().constData());
        return;
    }
    const bool postgres = MotorDelCaso(state) == MotorDePrueba::Postgres;
    const QString programa = QString::fromUtf8(postgres ? TMOX_PISO_PQ : TMOX_PISO_SQLITE);
    const QString base = postgres ? ConexionGestion->InitialCatalog : e->base.archivoSqlite();
    const QString guion = postgres ? GuionDelMotor(*ConexionGestion) : g_guion;
    if (guion.isEmpty()) {
        state.SkipWithError("the script was not rewritten for the engine");
        return;
    }
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        QProcess proceso;
        proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proceso.start(programa,
                      {base, guion, QString::number(kFacturas), QString::number(corrida)});
        const QByteArray salida =
            proceso.waitForFinished(-1) ? proceso.readAllStandardOutput() : QByteArray();
        // "segundos <s> usuario <s> sistema <s>"
        const QList<QByteArray> partes = salida.trimmed().split(' ');
        bool leido = partes.size() == 6 && partes[0] == "segundos" && partes[2] == "usuario" &&
                     partes[4] == "sistema";
        bool usuario = false;
        bool sistema = false;
        const double segundos = leido ? partes[1].toDouble(&leido) : 0;
        const GuionDePiso::Cpu cpu{leido ? partes[3].toDouble(&usuario) : 0,
                                   leido ? partes[5].toDouble(&sistema) : 0};
        if (proceso.exitCode() != 0 || !leido || !usuario || !sistema) {
            state.SkipWithError("the raw floor failed");
            return;
        }
        state.SetIterationTime(segundos);
        AnotoCpu(state, "PisoCrudo", cpu);
    }
    state.SetItemsProcessed(state.iterations() * kFacturas);
}

} // namespace

BENCHMARK_CAPTURE(Posteo, factura, false)->Apply(NueveRepeticionesPorMotor);
BENCHMARK_CAPTURE(Piso, factura, false)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(PisoCrudo)->Apply(NueveRepeticionesPorMotor);
BENCHMARK_CAPTURE(Posteo, con_numero, true)->Apply(NueveRepeticionesPorMotor);
BENCHMARK_CAPTURE(Piso, con_numero, true)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PreparoProgramaDeFacturas();
    if (!CasosFiltrados(argc, argv))
        return CorroUnProcesoPorFiltro({QStringLiteral("/motor:0/"), QStringLiteral("/motor:1/")});
    InicioIntercalado(argc, argv);
    const QTemporaryDir carpetaGuion;
    if (carpetaGuion.isValid() &&
        EscriboGuion(carpetaGuion.filePath(QStringLiteral("guion.txt")), g_errorGuion))
        g_guion = carpetaGuion.filePath(QStringLiteral("guion.txt"));
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    for (const auto &[linea, caso] :
         {std::pair{"Facturas por segundo", "factura"},
          std::pair{"Facturas por segundo con la toma del número", "con_numero"}}) {
        const double posteo = informe.tiempos[std::string("Posteo/") + caso];
        const double piso = informe.tiempos[std::string("Piso/") + caso];
        if (posteo > 0 && piso > 0)
            std::printf("%s: posteo %.0f, piso %.0f; el posteo tarda %.2f veces el piso\n", linea,
                        kFacturas / (posteo / 1000), kFacturas / (piso / 1000), posteo / piso);
    }
    const double posteo = informe.tiempos["Posteo/factura"];
    const double crudo = informe.tiempos["PisoCrudo"];
    if (posteo > 0 && crudo > 0)
        std::printf("Facturas por segundo: posteo %.0f, piso crudo (la biblioteca del motor) %.0f; "
                    "el posteo tarda %.2f veces el piso crudo\n",
                    kFacturas / (posteo / 1000), kFacturas / (crudo / 1000), posteo / crudo);
    const auto cpu = [](const char *caso) {
        return std::pair{Mediana(g_usuarioPorFactura[caso]), Mediana(g_sistemaPorFactura[caso])};
    };
    for (const auto &[linea, casos] :
         {std::pair{"Procesador por factura (medianas, ms, propio + del sistema)",
                    std::vector<const char *>{"Posteo/factura", "Piso/factura", "PisoCrudo"}},
          std::pair{"Procesador por factura con la toma del número",
                    std::vector<const char *>{"Posteo/con_numero", "Piso/con_numero"}}}) {
        if (!g_usuarioPorFactura.count(casos.front()))
            continue;
        std::printf("%s:", linea);
        for (const char *caso : casos) {
            const auto [usuario, sistema] = cpu(caso);
            std::printf(" %s %.3f + %.3f;",
                        std::string(caso) == "PisoCrudo"        ? "piso crudo"
                        : std::string(caso).starts_with("Piso") ? "piso"
                                                                : "posteo",
                        usuario, sistema);
        }
        std::printf("\n");
    }
    g_empresa.reset();
    CierroConexionesDelPrograma();
    benchmark::Shutdown();
    return 0;
}
