// Petty-cash renderings accepted as the window accepts them, on SQLite and (when TMOX_TEST_PG
// names a server) on PostgreSQL: each of 50 lines paying a supplier invoice from cash, posted
// in one durable commit (the header's stamp and texts, the stored lines looked for, then per
// line the supplier's and the code's reads, the zero-balance voucher, its head row and balance,
// its rate row, the line and its stamps, and the counterpart). Beside it, in the same run, the
// same rows by prepared QSqlQuery statements with the same commits; renderings per second of
// each and their ratio are printed, from the medians of nine runs. Each engine runs in a
// process of its own. What the plain side leaves out: its statements name only the columns a
// rendering fills (27 of the voucher's) and leave the rest to the tables' defaults, where the
// program's records write every column of the voucher, its head row, its rate row and the line;
// the savepoint the ledger takes around each head row it writes, and the head's balance read
// apart from its update; the reconciled lines read before the lines are replaced, and the
// header read again once committed. Counted over the same 180 renderings (each process's
// opening included), the program binds 1,952,841 values against the plain side's 376,750 (some
// 217 a line against 42) and steps 129,780 statements against 92,508. On SQLite it sits near
// 1.5 times the plain side (from 1.33 to 1.81 over six runs, 1.51 their median) for these
// reasons, measured with perf (the acceptance's own samples taken as a whole): the values the
// connection binds 26 % (those of the records' inserts 17 %); the records' own handling of their
// columns 20 %; the statements in the engine 25 % and the commit 9 %; the balance read apart
// 5 %, the savepoints 3 %, the reconciled lines and the header read again 1 %; the cells read
// as amounts and dates and the statements' texts built 11 %.

#include "BaseDePrueba.h"
#include "ClsMovfdosc.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "InformeDeMedianas.h"
#include "LineaFondoFijo.h"
#include "PerfilUsuario.h"
#include "PosteoFondoFijo.h"
#include "ProcesoPorCaso.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int kRendiciones = 20;
constexpr int kLineas = 50;
const QDate kDia(2026, 3, 10);

struct EmpresaRendiciones : EmpresaConPiso
{
    explicit EmpresaRendiciones(MotorDePrueba motor) : EmpresaConPiso(motor)
    {
        if (!abierta)
            return;
        clsConexion *gestion = ConexionGestion.get();
        lista = piso.OpenDB();
        const auto fila = FilaDeTablas;
        // The rate 1 of 21 %, the zero-balance condition, the invoice code.
        const std::pair<const char *, QString> tablas[] = {
            {"SI021A01", fila({{26, "  21.00"}, {61, "1"}})},
            {"SI081ZC", fila({{31, "S"}})},
            {"SI121FA", fila({{1, "Factura"}, {16, "FP"}})}};
        lista = lista && GraboFilasTablas(*gestion, tablas);
        lista = lista && gestion->Execute(
                             QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,RETGAN) VALUES "
                                            "('S1','Libreria del Centro','S')"));
        for (const auto &[cuenta, tipo] : {std::pair{"G", "W"}, std::pair{"K", "E"}})
            lista = lista && gestion->Execute(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,"
                                                             "TIPOCUENTA,NOMCUENTA,CODMONEDA) "
                                                             "VALUES (?,?,'Cuenta','L')"),
                                              {QLatin1String(cuenta), QLatin1String(tipo)});
        if (!lista)
            error = gestion->ErrDescription() + piso.ErrDescription();
    }
};

std::unique_ptr<EmpresaRendiciones> g_empresa;
int g_corrida = 0;

// The rendering's number: a series letter telling the program's from the baseline's, the run
// and the rendering.
QString numeroDe(QChar serie, int corrida, int n)
{
    return QString(serie) + QString::number(corrida * 100 + n).rightJustified(7, QLatin1Char('0'));
}

// The voucher's number: the rendering's last six digits and the line.
QString comprobanteDe(const QString &numero, int k)
{
    return numero.right(6) + QString::number(k).rightJustified(2, QLatin1Char('0'));
}

bool cabeza(const FondoFijo::Clave &c)
{
    ClsMovfdosc m;
    m.setConexionActiva(*ConexionGestion);
    OperacionesMovimientos::PongoClave(m, c);
    m.setTexto(QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA"));
    m.setORIGMOV(FondoFijo::kOrigen);
    return m.Grabar(QStringLiteral("I"));
}

FondoFijo::Rendicion rendicionDe(const QString &numero, const FondoFijo::Tasas &tasas)
{
    FondoFijo::Rendicion r;
    r.clave = {kDia, QStringLiteral("RF"), QStringLiteral("0001"), numero, QStringLiteral("F")};
    r.texto = QStringLiteral("Gastos");
    r.contrapartida.cuenta = QStringLiteral("K");
    r.contrapartida.tipoCuenta = QStringLiteral("E");
    for (int k = 0; k < kLineas; ++k) {
        FondoFijo::Linea l;
        l.cuenta = QStringLiteral("G");
        l.ml[0] = l.ml[1] = 100;
        l.ml[3] = 21;
        l.genera = true;
        l.proveedor = QStringLiteral("S1");
        l.codigo = QStringLiteral("FA");
        l.letra = QStringLiteral("A");
        l.sucursal = QStringLiteral("0003");
        l.numero = l.real = comprobanteDe(numero, k);
        l.emision = kDia;
        l.tasa1 = QStringLiteral("1");
        const int fila = r.renglones.Agrego();
        FondoFijo::PoneCampos(l, r.renglones[fila], fila, true, tasas);
    }
    return r;
}

void Rendiciones(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    const FondoFijo::Contexto contexto{QStringLiteral("ZC"), FondoFijo::CargoTasas()};
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        double segundos = 0;
        for (int n = 0; n < kRendiciones; ++n) {
            FondoFijo::Rendicion r = rendicionDe(numeroDe(u'R', corrida, n), contexto.tasas);
            ClsMovfdosc leida;
            leida.setConexionActiva(*ConexionGestion);
            if (!cabeza(r.clave) || !leida.Leer(r.clave.fecha, r.clave.codigo, r.clave.casa,
                                                r.clave.numero, r.clave.letra)) {
                state.SkipWithError("provisional header not written");
                return;
            }
            QElapsedTimer reloj;
            reloj.start();
            const bool bien =
                FondoFijo::Acepto(r, leida, contexto) == FondoFijo::Aceptacion::Aceptada;
            segundos += double(reloj.nsecsElapsed()) / 1e9;
            if (!bien) {
                state.SkipWithError("rendering not accepted");
                return;
            }
        }
        state.SetIterationTime(segundos);
    }
    state.SetItemsProcessed(state.iterations() * kRendiciones);
}

// The same rows by hand, one commit per rendering: the header's stamp and texts, the stored
// lines looked for, then per line the supplier's income-tax code and the code's sign read, the
// voucher, its head row and the head's balance, its rate row, the line and its stamps; the
// counterpart and its stamps last.
void PisoRendiciones(benchmark::State &state)
{
    EmpresaRendiciones *emp = EmpresaDelCaso(state, g_empresa);
    if (!emp)
        return;
    QSqlDatabase db = emp->piso.ConexionActiva();
    QSqlQuery sello(db), textos(db), lineas(db), proveedor(db), codigo(db), comprobante(db),
        head(db), saldo(db), tasa(db), linea(db), sellos(db);
    const QString clave = QStringLiteral(
        " WHERE FECHA = ? AND CODIGO = 'RF' AND CASA = '0001' AND NUMERO = ? AND LETRA = 'F'");
    sello.prepare(QStringLiteral("UPDATE MOVFDOSC SET USRMODI = ?, FECMODI = ?") + clave +
                  QStringLiteral(" AND FECMODI IS NULL"));
    textos.prepare(QStringLiteral("UPDATE MOVFDOSC SET TEXTO = ?, COD = '', ORIGMOV = 'FF'") +
                   clave);
    lineas.prepare(QStringLiteral("SELECT RNG, COPASOC, CTAASOC, CODCOMP, SUCCOMP, NROCOMP FROM "
                                  "MOVFDOSI") +
                   clave + QStringLiteral(" ORDER BY RNG"));
    proveedor.prepare(QStringLiteral("SELECT RETGAN FROM PROVEEDO WHERE NUMERO = ?"));
    codigo.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = ?"));
    comprobante.prepare(QStringLiteral(
        "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,NROREAL,CONDCOMPRA,MONEDAIMP,"
        "MONEDAORIG,FECCONTAB,FECEMISION,FECVENC,FECSUB,SIGNO,SIGNOSALDO,TOTALML,GRAVT1ML,"
        "IVAT1ML,GRAVGANML,COTIZACION,RAZSOCIAL,CODRETGAN,CLASIFICACION,OPERACION,FISCAL,HOJAS,"
        "FECALTA,USUARIO) VALUES ('S1',?,'FA','A',?,'ZC','L','L',?,?,?,?,1,0,121,100,21,100,0,"
        "'Libreria del Centro','S','','','N',1,?,?)"));
    head.prepare(QStringLiteral(
        "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,LETRA,"
        "NROREAL,CONDCOMPRA,MONEDAORIG,FECCONTAB,FECEMISION,FECVENC,SIGNO,SIGNOSALDO,TOTALML,"
        "SALDOML,TOTALME,SALDOME,COTIZACION,RAZSOCIAL,FECALTA,USUARIO) VALUES ('S1',?,'FA',"
        "'000000000000','FA',?,'A',?,'ZC','L',?,?,?,1,0,121,0,0,0,0,'Libreria del Centro',?,?)"));
    saldo.prepare(QStringLiteral(
        "UPDATE CTAPRO SET SALDOML = (SELECT SUM(TOTALML * SIGNO * SIGNOSALDO) FROM CTAPRO C "
        "WHERE C.PROVEEDOR = 'S1' AND C.CABEZA = ? AND C.CODCABEZA = 'FA') WHERE PROVEEDOR = "
        "'S1' AND CABEZA = ? AND CODCABEZA = 'FA' AND APLICADO = '000000000000'"));
    tasa.prepare(QStringLiteral(
        "INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,ALICUOTA,GRAVADOML,"
        "NOGRAVADOML,IVAML,IVANOIML,GRAVADOME,NOGRAVADOME,IVAME,IVANOIME) VALUES ('S1',?,'FA',"
        "'1',21,100,0,21,0,0,0,0,0)"));
    linea.prepare(QStringLiteral(
        "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,DH,IMPLOCAL,IMPEXTR,"
        "IMPSLOCAL,IMPSEXTR,COTIZACION,COPASOC,CTAASOC,CODCOMP,SUCCOMP,NROCOMP,ORIGDEST,"
        "CONCEPTO) VALUES (?,'RF','0001',?,'F',?,?,?,?,0,?,0,0,?,?,?,?,?,?,'')"));
    sellos.prepare(QStringLiteral("UPDATE MOVFDOSI SET FECALTA = ?, USUARIO = ?, FECMODI = ?, "
                                  "USRMODI = ?") +
                   clave + QStringLiteral(" AND RNG = ?"));
    // The first statement that failed, for the report.
    QString fallo;
    const auto corro = [&fallo](QSqlQuery &q) {
        if (!q.exec() && fallo.isEmpty())
            fallo = q.lastError().text();
        while (q.isSelect() && q.next()) {
        }
    };
    const auto escritas = [&db] {
        QSqlQuery filas(db);
        filas.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM MOVFDOSI WHERE NUMERO LIKE 'P%') "
                                  "+ (SELECT COUNT(*) FROM CTAPROCOMP WHERE NROREAL LIKE "
                                  "'0003%' AND FECALTA IS NOT NULL AND NROINTERNO IN (SELECT "
                                  "SUCCOMP || NROCOMP FROM MOVFDOSI WHERE NUMERO LIKE 'P%'))"));
        return filas.next() ? filas.value(0).toInt() : -1;
    };
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        std::vector<QString> numeros;
        for (int n = 0; n < kRendiciones; ++n) {
            numeros.push_back(numeroDe(u'P', corrida, n));
            if (!cabeza({kDia, QStringLiteral("RF"), QStringLiteral("0001"), numeros.back(),
                         QStringLiteral("F")})) {
                state.SkipWithError("provisional header not written");
                return;
            }
        }
        const int antes = escritas();
        QElapsedTimer reloj;
        reloj.start();
        for (const QString &numero : numeros) {
            const QString ahora =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            db.transaction();
            sello.addBindValue(QStringLiteral("ANA"));
            sello.addBindValue(ahora);
            sello.addBindValue(kDia);
            sello.addBindValue(numero);
            corro(sello);
            textos.addBindValue(QStringLiteral("Gastos"));
            textos.addBindValue(kDia);
            textos.addBindValue(numero);
            corro(textos);
            lineas.addBindValue(kDia);
            lineas.addBindValue(numero);
            corro(lineas);
            const auto escriboLinea = [&](int k, const QString &cuenta, const QString &dh,
                                          double importe, bool vinculada) {
                const QString rng = QString::number(k + 1).rightJustified(4, QLatin1Char('0'));
                const QString nro = vinculada ? comprobanteDe(numero, k) : QString();
                linea.addBindValue(kDia);
                linea.addBindValue(numero);
                linea.addBindValue(rng);
                linea.addBindValue(cuenta);
                linea.addBindValue(dh);
                linea.addBindValue(importe);
                linea.addBindValue(dh == QLatin1String("D") ? importe : -importe);
                for (const QString &v :
                     {vinculada ? QStringLiteral("P") : QString(),
                      vinculada ? QStringLiteral("S1") : QString(),
                      vinculada ? QStringLiteral("FA") : QString(),
                      vinculada ? QStringLiteral("0003") : QString(), nro,
                      vinculada ? QStringLiteral("Libreria del Centro") : QString()})
                    linea.addBindValue(v);
                corro(linea);
                for (const QVariant &v : {QVariant(ahora), QVariant(QStringLiteral("ANA")),
                                          QVariant(ahora), QVariant(QStringLiteral("ANA")),
                                          QVariant(kDia), QVariant(numero), QVariant(rng)})
                    sellos.addBindValue(v);
                corro(sellos);
            };
            for (int k = 0; k < kLineas; ++k) {
                const QString interno = QStringLiteral("0003") + comprobanteDe(numero, k);
                proveedor.addBindValue(QStringLiteral("S1"));
                corro(proveedor);
                codigo.addBindValue(QStringLiteral("SI121FA"));
                corro(codigo);
                for (const QVariant &v : {QVariant(interno), QVariant(interno), QVariant(kDia),
                                          QVariant(kDia), QVariant(kDia), QVariant(kDia),
                                          QVariant(ahora), QVariant(QStringLiteral("ANA"))})
                    comprobante.addBindValue(v);
                corro(comprobante);
                for (const QVariant &v : {QVariant(interno), QVariant(interno), QVariant(interno),
                                          QVariant(kDia), QVariant(kDia), QVariant(kDia),
                                          QVariant(ahora), QVariant(QStringLiteral("ANA"))})
                    head.addBindValue(v);
                corro(head);
                saldo.addBindValue(interno);
                saldo.addBindValue(interno);
                corro(saldo);
                tasa.addBindValue(interno);
                corro(tasa);
                escriboLinea(k, QStringLiteral("G"), QStringLiteral("D"), 100, true);
            }
            escriboLinea(kLineas, QStringLiteral("K"), QStringLiteral("H"), 100.0 * kLineas, false);
            if (!db.commit() && fallo.isEmpty())
                fallo = db.lastError().text();
        }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        // A statement that failed, or a row left out, would make the baseline look faster than
        // it is: every line and every voucher it wrote is counted.
        if (!fallo.isEmpty() || escritas() - antes != kRendiciones * (2 * kLineas + 1))
            state.SkipWithError((QStringLiteral("the baseline did not write every row: ") + fallo)
                                    .toUtf8()
                                    .constData());
    }
    state.SetItemsProcessed(state.iterations() * kRendiciones);
}

} // namespace

BENCHMARK(Rendiciones)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(PisoRendiciones)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Every table the program's start-up registers for the renderings and what they write.
    TablasComunes::Registro();
    TablasRegistros::Registro();
    TablasSeguridad::Registro();
    DatosGenerales.DecimalImporte = 2;
    PerfilUsuario = QStringLiteral("ANA     9");
    InformeDeMedianas informe;
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe))
        return *fin;
    const double programa = informe.tiempos["Rendiciones"];
    const double piso = informe.tiempos["PisoRendiciones"];
    if (g_empresa && programa > 0 && piso > 0)
        std::printf(
            "rendiciones de fondo fijo de %d renglones por segundo, %s: programa %.1f, "
            "sentencias preparadas %.1f, relación %.2f\n",
            kLineas, g_empresa->base.motor() == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
            kRendiciones / (programa / 1000), kRendiciones / (piso / 1000), programa / piso);
    g_empresa.reset();
    CierroConexionesDelPrograma();
    benchmark::Shutdown();
    return 0;
}
