// Accepting 10,000 value lines of fund movements, each line with the cheque it creates in one
// durable commit, on SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL: the line
// write of the movements window (the account read, the line and its value, the rows affected
// checked) beside, in the same run, a plain baseline that writes the same two rows with the
// same values and commits by the program's own statements, prepared once by QSqlQuery and
// bound by position.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "PerfilUsuario.h"
#include "RenglonFondos.h"
#include "RutinasBaseDatos.h"
#include "SentenciasDelPrograma.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include "InformeDeMedianas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kRenglones = 10000;
// A movement holds at most 9999 lines: the lines go in movements of a thousand.
constexpr int kPorMovimiento = 1000;

// The company database with the values account and the cheque's value code.
struct EmpresaDeRenglones
{
    BaseDePrueba base;
    bool lista = false;
    QString error;

    explicit EmpresaDeRenglones(MotorDePrueba motor) : base(motor)
    {
        if (!AbroEmpresaDelMotor(base, error))
            return;
        lista = ConexionGestion->Execute(QStringLiteral(
                    "INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA) VALUES "
                    "('VAL','V','Valores','L')")) &&
                ConexionGestion->Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) "
                                                        "VALUES ('SI341CH','Cheques       C C')"));
        if (!lista)
            error = ConexionGestion->ErrDescription();
    }
    ~EmpresaDeRenglones()
    {
        DirectorioEmpresaActual.clear();
        ConstantesInicio::CierroConexiones();
    }
};

std::unique_ptr<EmpresaDeRenglones> g_empresa;

int g_corrida = 0;

QString numeroDe(int i)
{
    return QString::number(i + 1).rightJustified(8, QLatin1Char('0'));
}

// What changes from one line to the next: the movement's number (a series letter telling the
// program's lines from the baseline's, then the run and the thousand the line falls in), the
// line number within it, the cheque's branch (the movement number's last four digits, so that
// no two runs' cheques share a key), its number and the amount.
struct Linea
{
    QString numero, rng, sucursal, nroComp;
    double importe = 0;
};

Linea lineaDe(QChar serie, int corrida, int i)
{
    Linea l;
    l.numero = numeroDe(corrida * 100 + i / kPorMovimiento).replace(0, 1, serie);
    l.rng = QString::number(i % kPorMovimiento + 1).rightJustified(4, QLatin1Char('0'));
    l.sucursal = l.numero.right(4);
    l.nroComp = numeroDe(i);
    l.importe = 100 + i;
    return l;
}

// The line written as the movements window writes it: a cheque received, debited on the
// values account.
bool grabo(const Linea &l)
{
    const MovimientoFondos::Clave clave{QDate(2026, 1, 1), QStringLiteral("OP"),
                                        QStringLiteral("0001"), l.numero, QStringLiteral("F")};
    RenglonFondos::Datos d;
    d.rng = l.rng;
    d.cuenta = QStringLiteral("VAL");
    d.local = l.importe;
    d.codComp = QStringLiteral("CH");
    d.sucComp = l.sucursal;
    d.nroComp = l.nroComp;
    d.fvto = clave.fecha;
    d.fecEmision = clave.fecha;
    return RenglonFondos::Grabar(clave, d, QStringLiteral("N"), {});
}

// The program's pass, apart (and kept out of line) so that a profile can collect it alone.
[[gnu::noinline]] bool pasadaDelPrograma(int corrida)
{
    bool bien = true;
    for (int i = 0; i < kRenglones; ++i)
        bien = grabo(lineaDe(u'R', corrida, i)) && bien;
    return bien;
}

void Renglones(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    for (auto _ : state)
        if (!pasadaDelPrograma(++g_corrida))
            state.SkipWithError("line write failed");
    state.SetItemsProcessed(state.iterations() * kRenglones);
}

// What a line gives the columns that change from one line to the next.
enum class Dato { Numero, Renglon, Importe, Sucursal, NroComp, Alta };

QVariant datoDe(Dato dato, const Linea &l, const QString &alta)
{
    switch (dato) {
    case Dato::Numero:
        return l.numero;
    case Dato::Renglon:
        return l.rng;
    case Dato::Importe:
        return l.importe;
    case Dato::Sucursal:
        return l.sucursal;
    case Dato::NroComp:
        return l.nroComp;
    case Dato::Alta:
        return alta;
    }
    return {};
}

// One of the rows a line writes: the program's insert, the row the sample left in the order
// of its columns, and where the columns that change from one line to the next stand in it.
struct FilaDelPiso
{
    explicit FilaDelPiso(const QSqlDatabase &db) : insercion(db) {}
    QSqlQuery insercion;
    QVariantList valores;
    std::vector<std::pair<int, Dato>> variables;
};

// The baseline's statements: the program's own texts, as its connection sent them when it
// wrote one sample line, each prepared once; the inserts name every column the program's do,
// bound from the rows the sample left.
struct SentenciasDelPiso
{
    explicit SentenciasDelPiso(const QSqlDatabase &db)
        : cuenta(db), codigo(db), linea(db), valor(db)
    {
    }
    // The account's read and the value code's read, with what they are given: the account and
    // the value code's key, as the sample line has them.
    QSqlQuery cuenta, codigo;
    QVariant numeroCuenta, claveCodigo;
    FilaDelPiso linea, valor;
    QString fallo;
};

// The first of the texts that reads the table.
QString lecturaDe(const QStringList &textos, const QString &tabla)
{
    for (const QString &t : textos)
        if (t.startsWith(QStringLiteral("SELECT ")) &&
            t.contains(QStringLiteral(" FROM ") + tabla + QLatin1Char(' ')))
            return t;
    return QStringLiteral("SELECT ... FROM ") + tabla;
}

// The program's insert into the table prepared with every column bound, the sample's row read
// back, and the columns that change per line found among the insert's.
bool preparoFila(FilaDelPiso &f, const QStringList &textos, const QString &tabla,
                 const QSqlDatabase &db, const Linea &muestra,
                 std::initializer_list<std::pair<const char *, Dato>> variables, QString &fallo)
{
    const QString comienzo = QStringLiteral("INSERT INTO ") + tabla + QLatin1Char(' ');
    const QString insercion = textos.filter(comienzo).value(0, comienzo);
    const QStringList columnas = ColumnasInsertadas(insercion);
    if (!Preparo(f.insercion, textos, insercion, static_cast<int>(columnas.size()), fallo))
        return false;
    const std::optional<QVariantList> fila = FilaInsertada(
        db, insercion, QStringLiteral("NUMERO = ? AND RNG = ?"), {muestra.numero, muestra.rng});
    if (!fila) {
        fallo = QStringLiteral("the sample line's row of ") + tabla +
                QStringLiteral(" was not read back");
        return false;
    }
    f.valores = *fila;
    for (const auto &[nombre, dato] : variables) {
        const qsizetype k = columnas.indexOf(QLatin1String(nombre));
        if (k < 0) {
            fallo =
                QLatin1String(nombre) + QStringLiteral(" is not among the columns of ") + insercion;
            return false;
        }
        f.variables.emplace_back(static_cast<int>(k), dato);
    }
    return true;
}

bool preparoPiso(SentenciasDelPiso &s, clsConexion &cn, const QSqlDatabase &db)
{
    const Linea muestra = lineaDe(u'M', ++g_corrida, 0);
    QStringList textos;
    {
        const SentenciasEnviadas enviadas(cn);
        if (!grabo(muestra)) {
            s.fallo = QStringLiteral("the sample line was not written: ") + cn.ErrDescription();
            return false;
        }
        textos = enviadas.textos();
    }
    const QString cuenta = lecturaDe(textos, QStringLiteral("PLANCTAS"));
    const QString codigo = lecturaDe(textos, QStringLiteral("TABLAS"));
    // Each statement with as many values as the baseline binds to it: the account's number,
    // the line's columns, the value code's key and the value's columns. A debit's signed
    // amount is its amount.
    if (!Preparo(s.cuenta, textos, cuenta, 1, s.fallo) ||
        !preparoFila(s.linea, textos, QStringLiteral("MOVFDOSI"), db, muestra,
                     {{"NUMERO", Dato::Numero},
                      {"RNG", Dato::Renglon},
                      {"IMPLOCAL", Dato::Importe},
                      {"IMPSLOCAL", Dato::Importe},
                      {"SUCCOMP", Dato::Sucursal},
                      {"NROCOMP", Dato::NroComp},
                      {"FECALTA", Dato::Alta}},
                     s.fallo) ||
        !Preparo(s.codigo, textos, codigo, 1, s.fallo) ||
        !preparoFila(s.valor, textos, QStringLiteral("VALOR"), db, muestra,
                     {{"SUCVALOR", Dato::Sucursal},
                      {"NROVALOR", Dato::NroComp},
                      {"NUMERO", Dato::Numero},
                      {"RNG", Dato::Renglon},
                      {"IMPLOCAL", Dato::Importe},
                      {"FECALTA", Dato::Alta}},
                     s.fallo))
        return false;
    // A statement of the program's that the baseline left out would make it look faster than
    // it is.
    for (const QString &t : std::as_const(textos))
        if (t != cuenta && t != codigo && t != s.linea.insercion.lastQuery() &&
            t != s.valor.insercion.lastQuery()) {
            s.fallo = t + QStringLiteral(": a statement the baseline does not run");
            return false;
        }
    const QStringList columnas = ColumnasInsertadas(s.linea.insercion.lastQuery());
    s.numeroCuenta = s.linea.valores.value(columnas.indexOf(QStringLiteral("CUENTA")));
    s.claveCodigo =
        QString(QStringLiteral("SI341") +
                s.linea.valores.value(columnas.indexOf(QStringLiteral("CODCOMP"))).toString());
    if (s.numeroCuenta.isNull()) {
        s.fallo = QStringLiteral("the sample line names no account");
        return false;
    }
    return true;
}

// The row's insert with the line's values in the columns that change, every column bound.
bool escriboFila(FilaDelPiso &f, const Linea &l, const QString &alta, QString &fallo)
{
    for (const auto &[k, dato] : f.variables)
        f.valores[k] = datoDe(dato, l, alta);
    for (qsizetype k = 0; k < f.valores.size(); ++k)
        f.insercion.bindValue(static_cast<int>(k), f.valores[k]);
    return Corro(f.insercion, fallo);
}

// A read as the program's reads are made: its answer read to the end, so that the engine's
// read ends with it (outside a transaction, the lock it took is let go); true when it had a
// row.
bool leo(QSqlQuery &q, const QVariant &valor, QString &fallo)
{
    q.bindValue(0, valor);
    if (!Corro(q, fallo))
        return false;
    bool leida = false;
    while (q.next())
        leida = true;
    return leida;
}

// One line by hand, as the program writes it: the account read, then in one transaction the
// line, the value code read and the cheque, committed. A statement that fails is kept in
// `fallo`.
bool pisoDeUnaLinea(SentenciasDelPiso &s, QSqlDatabase &db, const Linea &l)
{
    bool bien = leo(s.cuenta, s.numeroCuenta, s.fallo);
    // Dates and stamps go as the program's connection sends them to every engine.
    const QString alta =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    db.transaction();
    bien = escriboFila(s.linea, l, alta, s.fallo) && bien;
    bien = leo(s.codigo, s.claveCodigo, s.fallo) && bien;
    bien = escriboFila(s.valor, l, alta, s.fallo) && bien;
    return db.commit() && bien;
}

// The same lines by hand, with one commit each, out of line as the program's pass.
[[gnu::noinline]] bool pasadaDelPiso(SentenciasDelPiso &s, QSqlDatabase &db, int corrida)
{
    bool bien = true;
    for (int i = 0; i < kRenglones; ++i)
        bien = pisoDeUnaLinea(s, db, lineaDe(u'P', corrida, i)) && bien;
    return bien;
}

// The baseline's per-line columns are its own doing: before it is timed, it writes a line
// beside the program's same line (of another run, so that their cheques' keys differ) and
// both rows of each must hold the same but for the movement's number, the cheque's branch
// and the stamp.
bool pisoComoElPrograma(SentenciasDelPiso &s, QSqlDatabase &db)
{
    // A line far from the sample's, with another amount, line number and cheque number.
    constexpr int kComparada = 1234;
    const Linea delPrograma = lineaDe(u'S', ++g_corrida, kComparada);
    const Linea delPiso = lineaDe(u'T', ++g_corrida, kComparada);
    if (!grabo(delPrograma) || !pisoDeUnaLinea(s, db, delPiso)) {
        if (s.fallo.isEmpty())
            s.fallo = QStringLiteral("the compared line was not written: ") +
                      ConexionGestion->ErrDescription();
        return false;
    }
    const std::pair<const char *, QStringList> tablas[] = {
        {"MOVFDOSI", ColumnasInsertadas(s.linea.insercion.lastQuery())},
        {"VALOR", ColumnasInsertadas(s.valor.insercion.lastQuery())}};
    const QStringList propias{QStringLiteral("NUMERO"), QStringLiteral("SUCCOMP"),
                              QStringLiteral("SUCVALOR"), QStringLiteral("FECALTA")};
    for (const auto &[nombre, columnas] : tablas) {
        const QString tabla = QLatin1String(nombre);
        QStringList comparadas = columnas;
        for (const QString &c : propias)
            comparadas.removeAll(c);
        const auto leo = [&](const Linea &l) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT ") + comparadas.join(QLatin1Char(',')) +
                      QStringLiteral(" FROM ") + tabla +
                      QStringLiteral(" WHERE NUMERO = ? AND RNG = ?"));
            q.addBindValue(l.numero);
            q.addBindValue(l.rng);
            return q.exec() && q.next() ? Contenido(q) : QStringList{q.lastError().text()};
        };
        const QStringList programa = leo(delPrograma);
        const QStringList piso = leo(delPiso);
        if (programa != piso) {
            s.fallo = QStringLiteral("the baseline wrote other rows than the program: ") +
                      piso.join(QLatin1Char(';')) + QStringLiteral(" against ") +
                      programa.join(QLatin1Char(';'));
            return false;
        }
    }
    return true;
}

// The program's statements by hand on its second connection, one commit each line.
void Piso(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    QSqlDatabase db = ConexionGestionData->ConexionActiva();
    SentenciasDelPiso s(db);
    if (!preparoPiso(s, *ConexionGestion, db) || !pisoComoElPrograma(s, db)) {
        state.SkipWithError(s.fallo.toUtf8().constData());
        return;
    }
    // A statement that failed, or a row left out, would make the baseline look faster than it
    // is: every line it wrote is counted with its cheque, both stamped.
    QSqlQuery escritas(db);
    if (!escritas.prepare(QStringLiteral(
            "SELECT COUNT(*) FROM MOVFDOSI L, VALOR V WHERE L.NUMERO BETWEEN ? AND ? AND "
            "V.CODVALOR = L.CODCOMP AND V.SUCVALOR = L.SUCCOMP AND V.NROVALOR = L.NROCOMP AND "
            "V.NUMERO = L.NUMERO AND V.RNG = L.RNG AND V.IMPLOCAL = L.IMPLOCAL AND "
            "L.FECALTA IS NOT NULL AND V.FECALTA IS NOT NULL"))) {
        state.SkipWithError(escritas.lastError().text().toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        const int corrida = ++g_corrida;
        const bool bien = pasadaDelPiso(s, db, corrida);
        state.PauseTiming();
        escritas.bindValue(0, lineaDe(u'P', corrida, 0).numero);
        escritas.bindValue(1, lineaDe(u'P', corrida, kRenglones - 1).numero);
        if (!bien || !escritas.exec() || !escritas.next() ||
            escritas.value(0).toInt() != kRenglones)
            state.SkipWithError((QStringLiteral("the baseline did not write every row: ") + s.fallo)
                                    .toUtf8()
                                    .constData());
        escritas.finish();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRenglones);
}

// One timed run per repetition and engine, the medians of three reported: a run is ten
// thousand durable commits.
void TresVecesPorMotor(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"motor"})->Arg(0)->Arg(1);
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
    b->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(Renglones)->Apply(TresVecesPorMotor);
BENCHMARK(Piso)->Apply(TresVecesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasComunes::Registro();
    TablasRegistros::Registro();
    TablasSeguridad::Registro();
    DatosGenerales.DecimalImporte = 2;
    PerfilUsuario = QStringLiteral("ANA     9");
    if (!CasosFiltrados(argc, argv))
        return CorroUnProcesoPorFiltro({QStringLiteral("/motor:0/"), QStringLiteral("/motor:1/")});
    // The disk's speed changes with the machine's other work: the repetitions of both sides are
    // interleaved, and the medians compared.
    InicioIntercalado(argc, argv);
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    const double renglones = informe.tiempos["Renglones"];
    const double piso = informe.tiempos["Piso"];
    if (renglones > 0 && piso > 0)
        std::printf("Renglones por segundo: la grabacion %.0f, piso %.0f; la grabacion tarda %.2f "
                    "veces el piso\n",
                    kRenglones / (renglones / 1000), kRenglones / (piso / 1000), renglones / piso);
    g_empresa.reset();
    benchmark::Shutdown();
    return 0;
}
