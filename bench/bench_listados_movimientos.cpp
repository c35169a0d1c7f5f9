// Two stock listings printed into a text file, on SQLite and (when TMOX_TEST_PG names a server)
// on PostgreSQL: the article movement listing by article with the running stock on every line,
// over 200,000 items (2,000 articles of 100 items each in a month, purchases and sales), and the
// ABC classification over 50,000 articles valued by their last purchase price times their stock.
// Beside each, in the same run, the floor: plain QSqlQuery reads of the same rows (for the first
// the articles in order, then each article's items of the month in the listing's order and its
// stock, each item written as a line with the article's running stock and each article closed
// by its total line, into a text file as a plain program would print the listing: a floor that
// wrote nothing left out its 200,000 lines; for the second the same grouped statement). What
// the first's plain side still leaves out: each article's stock the day before the period
// (its stock less what moved after that day) and the movement codes' definitions. What the
// second's plain side leaves out: the 50,000 articles' lines written to the file and the
// sectors' totals and summary, and each article kept for the second pass, since the sectors'
// limits need the total of every positive value before the first line. Measured with perf on
// SQLite (the classification's own samples taken as a whole), it sits near 1.5 times the plain
// side for these reasons: the grouped statement and its rows through the program's connection
// are 74 % of it (the open, with the engine's grouping and sort, 51 %, the rows taken 23 %),
// alone about as long as the whole plain side; the articles' lines made and written 14 %; each
// article taken from its row and kept 3.5 %. On PostgreSQL, where the server's grouping and sort
// fall outside the program's own samples, it measured 1.05 to 1.76 times on a loaded machine; of
// those samples the rows taken are 37 % (the server cursor's blocks 8 %), the lines made and
// written 36 %, each article taken and kept 9 %. Each side's median of three interleaved runs and
// their ratio are printed. Each engine runs in a process of its own.

#include "BaseDePrueba.h"
#include "ClasificacionABC.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "ListadosMovimientos.h"
#include "MedidaPorVuelta.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TablasSeguridad.h"
#include "VentanasConfiguracion.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>

namespace {

constexpr int kArticulos = 50000;
constexpr int kConMovimientos = 2000;
constexpr int kItemsPorArticulo = 100;
constexpr int kItems = kConMovimientos * kItemsPorArticulo;
constexpr int kPorSentencia = 500;
const QDate kDesde(2026, 3, 1);
const QDate kHasta(2026, 3, 31);

QString Articulo(int n)
{
    return QStringLiteral("A%1").arg(n, 6, 10, QLatin1Char('0'));
}

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;
    QString ruta;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
        ruta = base->carpeta() + QStringLiteral("listado.txt");
    }

    bool ejecuto(const QString &sentencia, const QVariantList &valores)
    {
        if (ConexionGestion->Execute(sentencia, valores))
            return true;
        error = ConexionGestion->ErrDescription();
        return false;
    }

    bool preparo()
    {
        DatosGenerales.EstructuraArticulos = QStringLiteral("17");
        DatosGenerales.DecimalCantidades = 0;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        bool bien = ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?),(?,?)"),
                            {QStringLiteral("SI121CO"), QStringLiteral("Compra"),
                             QStringLiteral("SI121FC"), QStringLiteral("Factura")});
        for (int desde = 0; bien && desde < kArticulos; desde += kPorSentencia) {
            QString articulos =
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,MARCA,PRULTCPAML) VALUES ");
            QString stock = QStringLiteral(
                "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,BULTOS,UNIDADES) VALUES ");
            QVariantList va, vs;
            for (int a = desde; a < desde + kPorSentencia; ++a) {
                const QString coma = a > desde ? QStringLiteral(",") : QString();
                articulos += coma + QStringLiteral("(?,'Articulo','01',?)");
                stock += coma + QStringLiteral("(?,'01','','',0,?)");
                va << Articulo(a) << double(1 + a % 97);
                vs << Articulo(a) << double(a % 13 - 2);
            }
            bien = ejecuto(articulos, va) && ejecuto(stock, vs);
        }
        for (int desde = 0; bien && desde < kItems; desde += kPorSentencia) {
            QString items = QStringLiteral(
                "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,REGISTRO,ES,"
                "SIGNO,UNIDADES,GRAVT1ML,PPPML) VALUES ");
            QVariantList vi;
            for (int k = desde; k < desde + kPorSentencia; ++k) {
                const bool compra = k % 3 == 0;
                items += (k > desde ? QStringLiteral(",") : QString()) +
                         QStringLiteral("(?,?,?,'X',?,?,'01',?,?,?,?,?)");
                vi << kDesde.addDays(k % 31)
                   << (compra ? QStringLiteral("CO") : QStringLiteral("FC"))
                   << QString::number(k / 10 + 1).rightJustified(12, u'0')
                   << QString::number(k % 10 + 1).rightJustified(3, u'0')
                   << Articulo(k % kConMovimientos)
                   << (compra ? QStringLiteral("E") : QStringLiteral("S")) << (compra ? 1 : -1)
                   << double(1 + k % 5) << double(10 * (1 + k % 5)) << 9.5;
            }
            bien = ejecuto(items, vi);
        }
        return bien;
    }
};

std::unique_ptr<Empresa> g_empresa;

bool Imprimo(const QString &ruta, const std::function<bool(RegistroListado &)> &imprimo)
{
    QFile::remove(ruta);
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = ruta;
    RutinasImpresion::AbroListado(r);
    return imprimo(r) && QFile::exists(ruta);
}

// The rows of a statement run with its values, every column touched; -1 when it failed.
int Leo(QSqlQuery &q, const QVariantList &valores)
{
    for (const QVariant &v : valores)
        q.addBindValue(v);
    if (!q.exec())
        return -1;
    int filas = 0;
    const int columnas = q.record().count();
    while (q.next()) {
        for (int i = 0; i < columnas; ++i)
            benchmark::DoNotOptimize(q.value(i));
        ++filas;
    }
    return filas;
}

void Programa(benchmark::State &state, bool abc)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoCorridas(state, "el listado no quedó", [e, abc] {
        return Imprimo(e->ruta, [abc](RegistroListado &r) {
            if (abc) {
                ClasificacionABC::Pedido p;
                p.importes = {80, 15, 5};
                p.listoSector = {true, true, true};
                p.rechazados = p.planilla = true;
                return ClasificacionABC::Clasifico(&r, p, [] { return false; }).calculado;
            }
            ListadosMovimientos::Pedido p;
            p.tipo = QStringLiteral("2");
            p.orden = QStringLiteral("N");
            p.valorizacion = QStringLiteral("0");
            p.desde = kDesde;
            p.hasta = kHasta;
            p.codigos = QStringList{QStringLiteral("CO"), QStringLiteral("FC")};
            p.depositos = QStringList{QStringLiteral("01")};
            p.stockPorRenglon = true;
            return ListadosMovimientos::Imprimo(r, p, [] { return false; });
        });
    });
}

// The same rows read plainly: the articles, then each moved article's items and stock; or the
// grouped statement of the classification.
void Plano(benchmark::State &state, bool abc)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoCorridas(state, "la lectura plana falló", [abc, e] {
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (abc)
            return q.prepare(QStringLiteral(
                       "SELECT ARTICULO.NUMERO,MAX(ARTICULO.MARCA),MAX(ARTICULO.DESCRIP),"
                       "MAX(ARTICULO.EQUIVALENC),MAX(ARTICULO.ORIGEN),MAX(ARTICULO.PRULTCPAML),"
                       "SUM(STOCK.UNIDADES),SUM(ARTICULO.PRULTCPAML*STOCK.UNIDADES) AS VALOR FROM "
                       "ARTICULO INNER JOIN STOCK ON STOCK.ARTICULO=ARTICULO.NUMERO GROUP BY "
                       "ARTICULO.NUMERO ORDER BY VALOR DESC,ARTICULO.NUMERO")) &&
                   Leo(q, {}) == kArticulos;
        // The listing's bounds are the first and the last article moved.
        QStringList numeros;
        if (!q.prepare(QStringLiteral(
                "SELECT NUMERO FROM ARTICULO WHERE NUMERO>=? AND NUMERO<=? ORDER BY NUMERO")))
            return false;
        q.addBindValue(Articulo(0));
        q.addBindValue(Articulo(kConMovimientos - 1));
        if (!q.exec())
            return false;
        while (q.next())
            numeros << q.value(0).toString();
        QSqlQuery items(db), stock(db);
        items.setForwardOnly(true);
        stock.setForwardOnly(true);
        if (!items.prepare(QStringLiteral(
                "SELECT * FROM ITITEMS WHERE FECEMISION>=? AND FECEMISION<=? AND ARTICULO=? "
                "ORDER BY FECEMISION,CODMOV,NROCOMP,LETRA,ITEM")) ||
            !stock.prepare(QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO=?")))
            return false;
        QFile salida(e->base->carpeta() + QStringLiteral("plano.txt"));
        if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        int filas = 0;
        for (const QString &n : std::as_const(numeros)) {
            stock.addBindValue(n);
            if (!stock.exec() || !stock.next())
                return false;
            double saldo = stock.value(0).toDouble();
            for (const QVariant &v : {QVariant(kDesde), QVariant(kHasta), QVariant(n)})
                items.addBindValue(v);
            if (!items.exec())
                return false;
            const QSqlRecord registro = items.record();
            const int columnas = registro.count();
            const auto de = [&registro](const char *c) {
                return registro.indexOf(QLatin1String(c));
            };
            const int fecha = de("FECEMISION"), codigo = de("CODMOV"), numero = de("NROCOMP"),
                      deposito = de("REGISTRO"), es = de("ES"), unidades = de("UNIDADES");
            salida.write(n.toLatin1() + "\r\n");
            double entradas = 0, salidas = 0;
            while (items.next()) {
                for (int i = 0; i < columnas; ++i)
                    benchmark::DoNotOptimize(items.value(i));
                const double q = items.value(unidades).toDouble();
                const bool entra = items.value(es).toString() == QLatin1String("E");
                (entra ? entradas : salidas) += q;
                saldo += entra ? q : -q;
                const QString linea =
                    items.value(fecha).toDate().toString(QStringLiteral("dd/MM/yyyy")) + u' ' +
                    items.value(codigo).toString() + u' ' + items.value(numero).toString() + u' ' +
                    items.value(deposito).toString() +
                    QString::number(entra ? q : 0, 'f', 0).rightJustified(16) +
                    QString::number(entra ? 0 : q, 'f', 0).rightJustified(16) +
                    QString::number(saldo, 'f', 0).rightJustified(16);
                salida.write(linea.toLatin1() + "\r\n");
                ++filas;
            }
            salida.write(QString(QStringLiteral(" TOTAL ") + n +
                                 QString::number(entradas, 'f', 0).rightJustified(16) +
                                 QString::number(salidas, 'f', 0).rightJustified(16))
                             .toLatin1() +
                         "\r\n");
        }
        return filas == kItems;
    });
}

} // namespace

BENCHMARK_CAPTURE(Programa, PorArticulo, false)->Apply(TresRepeticionesPorMotor);
BENCHMARK_CAPTURE(Plano, PorArticulo, false)->Apply(TresRepeticionesPorMotor);
BENCHMARK_CAPTURE(Programa, ABC, true)->Apply(TresRepeticionesPorMotor);
BENCHMARK_CAPTURE(Plano, ABC, true)->Apply(TresRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoCasosConPlano(
        argc, argv,
        [](DialogosDePrueba &) {
            // The tables the company is made with are those the program registers.
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
        },
        {"PorArticulo", "ABC"},
        [](const std::string &caso, double programa, double plano) {
            if (caso == "ABC")
                std::printf("\nClasificación ABC de %d artículos: programa %.0f ms, lectura "
                            "plana de las mismas filas %.0f ms; el programa tarda %.2f veces lo "
                            "plano\n",
                            kArticulos, programa, plano, programa / plano);
            else
                std::printf("\nMovimientos por artículo con stock por renglón, %d ítems de %d "
                            "artículos: programa %.0f ítems/s, lectura plana %.0f ítems/s; el "
                            "programa tarda %.2f veces lo plano\n",
                            kItems, kConMovimientos, kItems * 1000.0 / programa,
                            kItems * 1000.0 / plano, programa / plano);
        },
        [] { g_empresa.reset(); });
}
