// The generation of purchase orders from approved purchase-sheet lines: 2,000 lines of ten
// sheets become ten orders of 200 items, each sheet one durable commit (the number from the
// counter, the header, the items with their supplier-article history rows and the stamps of the
// sheet lines and requisition items), on SQLite and (when TMOX_TEST_PG names a server) on
// PostgreSQL. Beside it, in the same run, a plain baseline reads the same selection and writes
// the same rows with statements prepared once by QSqlQuery and bound by position, one commit per
// sheet. Lines per second of each, from the medians of nine interleaved runs, and their ratio are
// printed. Each engine runs in a process of its own.

#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "GeneracionOrdenes.h"
#include "InformeDeMedianas.h"
#include "MedidaPorVuelta.h"
#include "PerfilUsuario.h"
#include "TablasSeguridad.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"

#include <QSqlQuery>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

// Builds a company with ten purchase sheets on the engine under test and times two ways of turning
// them into orders. Programa calls GeneroOrdenes, while Plano hands corroPlano and its prepared
// statements to the shared measuring helper. Both work on the one company held in g_empresa, and
// deshago puts its rows back to the unordered state that a run has to start from. The main
// function supplies the table registration, the printed report and the release of the company.
constexpr int kHojas = 10;
constexpr int kLineasPorHoja = 200;
constexpr int kLineas = kHojas * kLineasPorHoja;
// The working date, the sheet date of the loaded lines and both ends of the requested range are
// this one day. If they differed, the selection would find no lines.
const QDate kFecha(2026, 3, 5);

// Sheet numbers count from one and are padded to eight digits, so index 0 gives 00000001 and index
// 9 gives 00000010. The fixed width makes text order agree with numeric order.
QString hoja(int h)
{
    return QString::number(h + 1).rightJustified(8, u'0');
}

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        // The rows are loaded only if the company opened, because ejecuto works through
        // ConexionGestion. After a failure lista stays false and error holds the reason.
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
    }

    bool ejecuto(const QString &sentencia, const QVariantList &valores = {})
    {
        if (ConexionGestion->Execute(sentencia, valores))
            return true;
        error = ConexionGestion->ErrDescription();
        return false;
    }

    // Loads what an order needs before the lines themselves: the supplier, the article and the
    // table row for code OC. The first statement that fails ends the loading.
    bool preparo()
    {
        DatosGenerales.FechaTrabajo = kFecha;
        DatosGenerales.DecimalImporte = DatosGenerales.DecimalPrecios = 2;
        // This must equal the COMPRADOR of the requisition items inserted below. The plain
        // selection binds the same text.
        PerfilUsuario = QStringLiteral("COMPRAS");
        if (!ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUESTO,CODFACT) "
                                    "VALUES ('0000042','Proveedor SA','01','OC')")) ||
            !ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS) VALUES "
                                    "('A1','Tornillo','01')")) ||
            !GraboFilasTablas(
                *ConexionGestion,
                std::initializer_list<std::pair<const char *, QString>>{
                    {"SI121OC",
                     FilaDeTablas({{1, "ORDEN COMPRA"}, {16, "FP"}, {19, "1"}, {22, "E"}})}}))
            return false;
        for (int h = 0; h < kHojas; ++h)
            for (int l = 0; l < kLineasPorHoja; ++l) {
                // Numbers run on across sheets, so sheet index 3 and line index 5 give 3 * 200 + 5
                // = 605, written 00000605. As none repeats, each requisition item joins to exactly
                // one supplier line.
                const QString numero =
                    QString::number(h * kLineasPorHoja + l).rightJustified(8, u'0');
                // NROOCPRA is left out of the supplier line, since a null there is what marks it
                // as not yet ordered. COMPRAR is S because the selection asks for it.
                if (!ejecuto(QStringLiteral("INSERT INTO REQITEMS (DEPARTAMENTO,NUMERO,ITEM,"
                                            "ARTICULO,COMPRADOR) VALUES ('D01',?,'0001','A1',"
                                            "'COMPRAS')"),
                             {numero}) ||
                    !ejecuto(QStringLiteral("INSERT INTO REQPROV (DEPARTAMENTO,NUMERO,ITEM,"
                                            "PROVEEDOR,PRESENT,BULTOS,CANTIDAD,PRECIO,CONDCOMPRA,"
                                            "ESTADO,NROPCO,COMPRAR,REQAPROB2,REQAPROB3,PLANILLA,"
                                            "FECPLANILLA) VALUES ('D01',?,'0001','0000042','UN',1,"
                                            "2,10,'01','C','PCO1','S','N','N',?,?)"),
                             {numero, hoja(h), kFecha}))
                    return false;
            }
        return true;
    }

    // The lines unordered again and nothing of a run left.
    bool deshago()
    {
        // Deleting the SI091 rows makes the order counter start again from one, while the SI121OC
        // row loaded by preparo does not match the pattern and stays. The updates need no
        // condition because the lines in these tables are the ones preparo loaded.
        for (const char *s : {"DELETE FROM OCCABEZA", "DELETE FROM OCITEMS", "DELETE FROM RPAITEMS",
                              "DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091%'",
                              "UPDATE REQPROV SET NROOCPRA = NULL, ESTADO = 'C'",
                              "UPDATE REQITEMS SET ESTADO = 'C'"})
            if (!ejecuto(QLatin1String(s)))
                return false;
        return true;
    }
};

std::unique_ptr<Empresa> g_empresa;

// The range is a single day. The branch, deposit and operation are the values that the plain
// statements write as literals or put before the number, so both sides produce comparable orders.
GeneracionOrdenes::Parametros parametros()
{
    GeneracionOrdenes::Parametros p;
    p.desdeFecha = p.hastaFecha = kFecha;
    p.sucursal = QStringLiteral("0001");
    p.deposito = QStringLiteral("01");
    p.operacion = QStringLiteral("01");
    return p;
}

void Programa(benchmark::State &state)
{
    if (Empresa *e = EmpresaDelCaso(state, g_empresa))
        MidoVueltas(state, *e, "la generación no escribió las diez órdenes", [] {
            // The run counts as good only if there is one order per sheet. A faster time from a
            // run that skipped sheets would mean nothing.
            return GeneracionOrdenes::GeneroOrdenes(parametros(), {}, {}).ordenes.size() ==
                   std::size_t(kHojas);
        });
}

// The same rows by plain statements: the counter read and raised, the header, each item with
// its history row and its two stamps; one commit per sheet.
struct SentenciasPlanas
{
    // The statements are prepared in a chain that stops at the first failure, so ok is true only
    // when all eight can be run.
    explicit SentenciasPlanas(const QSqlDatabase &db)
        : seleccion(db), contador(db), alta(db), cabeza(db), item(db), historia(db), sello(db),
          requerido(db)
    {
        seleccion.setForwardOnly(true);
        // The order begins with the sheet because corroPlano finds groups by comparing
        // neighbouring lines. It also reads columns by position, from 0 for DEPARTAMENTO through 9
        // for PLANILLA to 10 for ARTICULO, so a change in this list must be carried to the
        // bindings there.
        ok = seleccion.prepare(QStringLiteral(
                 "SELECT REQPROV.DEPARTAMENTO, REQPROV.NUMERO, REQPROV.ITEM, REQPROV.PRESENT, "
                 "REQPROV.BULTOS, REQPROV.CANTIDAD, REQPROV.PRECIO, REQPROV.CONDCOMPRA, "
                 "REQPROV.PROVEEDOR, REQPROV.PLANILLA, REQITEMS.ARTICULO FROM REQITEMS INNER "
                 "JOIN REQPROV ON REQITEMS.DEPARTAMENTO = REQPROV.DEPARTAMENTO AND "
                 "REQITEMS.NUMERO = REQPROV.NUMERO AND REQITEMS.ITEM = REQPROV.ITEM WHERE "
                 "REQPROV.FECPLANILLA = ? AND REQPROV.COMPRAR = 'S' AND REQPROV.NROOCPRA IS "
                 "NULL AND REQITEMS.COMPRADOR = ? ORDER BY REQPROV.PLANILLA, REQPROV.PROVEEDOR, "
                 "REQPROV.DEPARTAMENTO, REQPROV.NUMERO, REQPROV.ITEM")) &&
             contador.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = ?")) &&
             alta.prepare(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?) ON "
                                         "CONFLICT (CLAVE) DO UPDATE SET FUNCION = ?")) &&
             cabeza.prepare(QStringLiteral(
                 "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,CODIGO,FECEMISION,FECRECEP,CONDCOMPRA,"
                 "RAZONSOC,REFERENCIA,CONGELA,MONEDAINGR,MONEDAEMIS,OPERACION,CONGELACOT) VALUES "
                 "(?,?,'OC',?,?,?,'Proveedor SA','PCO1','S','L','L','01','N')")) &&
             item.prepare(QStringLiteral(
                 "INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,PRESENTA,PRECIO,CANTPED,"
                 "BULTPED,DEPENTRADA,FECRECEP,CANTPEDT00,CUMPLIDO,DEPARTAMENTO,NROREQ,ITEMREQ,"
                 "PLANILLA) VALUES (?,?,?,?,?,?,?,?,'01',?,?,'N',?,?,?,?)")) &&
             historia.prepare(QStringLiteral(
                 "INSERT INTO RPAITEMS (PROVEEDOR,ARTICULO,FECULTCPRA,PRECIO,CANULTCPRA) VALUES "
                 "(?,?,?,?,?)")) &&
             sello.prepare(QStringLiteral(
                 "UPDATE REQPROV SET ESTADO = 'G', NROOCPRA = ? WHERE DEPARTAMENTO = ? AND "
                 "NUMERO = ? AND ITEM = ? AND PROVEEDOR = ? AND NROOCPRA IS NULL")) &&
             requerido.prepare(QStringLiteral("UPDATE REQITEMS SET ESTADO = 'G' WHERE "
                                              "DEPARTAMENTO = ? AND NUMERO = ? AND ITEM = ?"));
    }
    QSqlQuery seleccion, contador, alta, cabeza, item, historia, sello, requerido;
    bool ok = false;
};

// Reads the whole selection, cuts it into runs of lines with the same sheet and writes each run as
// one order in its own transaction. With no lines selected it writes nothing and returns true.
bool corroPlano(SentenciasPlanas &s, QSqlDatabase &db)
{
    s.seleccion.addBindValue(kFecha);
    s.seleccion.addBindValue(QStringLiteral("COMPRAS"));
    if (!s.seleccion.exec())
        return false;
    // The lines are copied to memory and the query finished before any write, because the stamps
    // change NROOCPRA, which the selection itself filters on.
    std::vector<QVariantList> lineas;
    while (s.seleccion.next()) {
        QVariantList v;
        for (int c = 0; c < 11; ++c)
            v << s.seleccion.value(c);
        lineas.push_back(std::move(v));
    }
    s.seleccion.finish();
    const QString clave = QStringLiteral("SI091OC0001X");
    for (std::size_t desde = 0; desde < lineas.size();) {
        std::size_t hasta = desde;
        // Advances hasta to the first line of another sheet. With the loaded rows the first group
        // is 0 to 199, hasta stops at 200 and the next group starts there.
        while (hasta < lineas.size() && lineas[hasta][9] == lineas[desde][9])
            ++hasta;
        if (!db.transaction())
            return false;
        s.contador.addBindValue(clave);
        if (!s.contador.exec())
            return false;
        // The last number is the first eight characters of FUNCION, and a missing row counts as
        // zero. So the first order is 00000001, and a stored 00000007 leads to 00000008.
        qint64 ultimo = s.contador.next() ? s.contador.value(0).toString().left(8).toLongLong() : 0;
        s.contador.finish();
        const QString contador = QString::number(++ultimo).rightJustified(8, u'0');
        const QString funcion = contador.leftJustified(72, u' ');
        // The text is bound twice, once for the insert and once for the update that replaces it
        // when the key already exists.
        for (const QVariant &v : {QVariant(clave), QVariant(funcion), QVariant(funcion)})
            s.alta.addBindValue(v);
        if (!s.alta.exec())
            return false;
        const QString numero = QStringLiteral("0001") + contador;
        // The header takes its purchase condition from the first line of the group, which suffices
        // because all loaded lines carry 01.
        for (const QVariant &v : {QVariant(QStringLiteral("0000042")), QVariant(numero),
                                  QVariant(kFecha), QVariant(kFecha), lineas[desde][7]})
            s.cabeza.addBindValue(v);
        if (!s.cabeza.exec())
            return false;
        int n = 0;
        for (std::size_t i = desde; i < hasta; ++i) {
            const QVariantList &l = lineas[i];
            const QString item = QString::number(++n).rightJustified(3, u'0');
            // The values follow the column list of the insert, not that of the selection. A loaded
            // line gives price 10, quantity 2 and 1 package, and the quantity is bound again for
            // CANTPEDT00.
            for (const QVariant &v : {l[8], QVariant(numero), QVariant(item), l[10], l[3], l[6],
                                      l[5], l[4], QVariant(kFecha), l[5], l[0], l[1], l[2], l[9]})
                s.item.addBindValue(v);
            for (const QVariant &v : {l[8], l[10], QVariant(kFecha), l[6], l[5]})
                s.historia.addBindValue(v);
            for (const QVariant &v : {QVariant(numero), l[0], l[1], l[2], l[8]})
                s.sello.addBindValue(v);
            for (const QVariant &v : {l[0], l[1], l[2]})
                s.requerido.addBindValue(v);
            // The stamp must change exactly one row. Its condition repeats that NROOCPRA is null,
            // so a line that already has an order changes none and stops the run.
            if (!s.item.exec() || !s.historia.exec() || !s.sello.exec() ||
                s.sello.numRowsAffected() != 1 || !s.requerido.exec())
                return false;
        }
        if (!db.commit())
            return false;
        desde = hasta;
    }
    return true;
}

void Plano(benchmark::State &state)
{
    MidoPlano<SentenciasPlanas>(state, g_empresa, corroPlano);
}

} // namespace

BENCHMARK(Programa)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(Plano)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoConPlano(
        argc, argv,
        [](DialogosDePrueba &) {
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
            VentanasCompras::Registro();
        },
        [](double programa, double plano) {
            // Both arguments are times in milliseconds for all 2,000 lines. With 500 and 250 the
            // rates are 4,000 and 8,000 lines per second and the ratio is 2.00.
            std::printf(
                "\n%d líneas en %d órdenes: programa %.0f líneas/s, plano %.0f líneas/s; el "
                "programa tarda %.2f veces lo plano\n",
                kLineas, kHojas, kLineas * 1000.0 / programa, kLineas * 1000.0 / plano,
                programa / plano);
        },
        [] { g_empresa.reset(); });
}
