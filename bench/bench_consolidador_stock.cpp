// The consolidator's stock movement import of 5,000 purchase receipts of ten items from the
// intermediate file into a company that lacks them, on SQLite and (when TMOX_TEST_PG names a
// server) on PostgreSQL. Each voucher is one durable transaction: its articles locked, the
// duplicate check, the header, the items with their article's costs, each item's stock raised
// and its article's average cost and last purchase brought up to date. The floor beside it does
// the same rows by hand with plain statements: per voucher, in its own transaction, the company
// looked up by key, the header and the items inserted with every column, each item's stock
// raised and its article's average cost recomputed from its stock and its last purchase price
// written. Vouchers per second of each, from the medians of three interleaved runs, and their
// ratio are printed. Each engine runs in a process of its own.
//
// What keeps the program above the floor on SQLite, about 1.75 times it, in shares of the program's
// CPU (perf): each row is saved through a recordset whose statement is built from the columns it
// set, 15 % with its run, where the floor binds its values into statements prepared once, and
// before that the row is made from the file's, its values taken by name and checked against their
// columns' widths, 11 %; the empty read a row is added through is run only for the first row of
// each table in the voucher's transaction, the others taking its columns as read, 8 %; each item's
// row is loaded into its record for the stock posting, 6 %. Each item's article is read for its
// costs and its switches, only the columns a goods item uses, where the floor reads two values of
// it: 15 % (the read 10 %, the record filled from it 4 %). Qt's SQLite driver describes every
// column of each read anew on each run, lower-casing its declared type, 5 % in all. The stock,
// average cost and last purchase written, 10 %, and the voucher's commit, 17 %, the floor pays
// alike. On PostgreSQL, where the time is the server's answers, the program keeps up with the
// floor.

#include "ActualizacionMovStock.h"
#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "ComprobantesPlanos.h"
#include "ComprobantesStock.h"
#include "ConexionesConsolidador.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDeBenchmark.h"
#include "InicioConsolidador.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>

namespace {

constexpr int kComprobantes = 5000;
constexpr int kItems = 10;
constexpr int kArticulos = 50;
constexpr int kStock = 1000;

struct Empresa : ComprobantesPlanos::Empresa
{
    explicit Empresa(MotorDePrueba motor) : ComprobantesPlanos::Empresa(motor)
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
    }

    static QString articulo(int i)
    {
        return QStringLiteral("A%1").arg(i % kArticulos, 3, 10, QLatin1Char('0'));
    }

    // The company's receipt code (stock in, average cost and last purchase kept), its articles
    // and their stock, and the file beside it holding the vouchers to import.
    bool preparo()
    {
        DirectorioEmpresaActual = base->carpeta();
        clsConexion &cn = *ConexionGestion;
        bool ok = cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                            "('SI121CP','Compra         CP    ESS')"));
        if (!ok || !deshago()) {
            error = cn.ErrDescription();
            return false;
        }
        return ComprobantesPlanos::Archivo(
            base->carpeta(), Consolidador::ComprobantesStock::Tablas(),
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA) VALUES "
                           "(?,'CP',?,'R')"),
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,UNIDADES,BULTOS,ES,SIGNO,PRECIOML) VALUES "
                           "(?,'CP',?,'R',?,?,'01',?,1,'E',1,?)"),
            kComprobantes, kItems, &articulo, error);
    }
    // Each run starts from a company without the vouchers, its articles and stock as at first.
    bool deshago()
    {
        clsConexion &cn = *ConexionGestion;
        if (cn.Execute(QStringLiteral("DELETE FROM ITITEMS")) &&
            cn.Execute(QStringLiteral("DELETE FROM ITCABEZA")) &&
            cn.Execute(QStringLiteral("DELETE FROM STOCK")) &&
            cn.Execute(QStringLiteral("DELETE FROM ARTICULO"))) {
            bool ok = true;
            for (int i = 0; i < kArticulos && ok; ++i)
                ok = cn.Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,"
                                               "PRULTCPAML,PPPML) VALUES (?,'Articulo','S',7,5)"),
                                {articulo(i)}) &&
                     cn.Execute(
                         QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,"
                                        "PARTIDA,UNIDADES,BULTOS) VALUES (?,'01','0','0',?,0)"),
                         {articulo(i), kStock});
            if (ok)
                return true;
        }
        error = cn.ErrDescription();
        return false;
    }
};

std::unique_ptr<Empresa> g_empresa;

void Programa(benchmark::State &state)
{
    ComprobantesPlanos::MidoImportacion<Consolidador::ActualizacionMovStock>(
        state, g_empresa, QStringLiteral("Actualización de Movimientos de Stock"), kComprobantes);
}

// The same rows by hand: per voucher, in its own transaction, the company looked up by key, the
// header and its items inserted with every column, each item's stock raised and its article's
// average cost and last purchase price written.
void Plano(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoVueltas(state, *e, "la copia plana falló", [] {
        QSqlDatabase empresa = ConexionGestion->ConexionActiva();
        QSqlQuery stock(empresa), leo(empresa), costo(empresa);
        if (!leo.prepare(QStringLiteral("SELECT A.PPPML, (SELECT SUM(S.UNIDADES) FROM STOCK S "
                                        "WHERE S.ARTICULO=A.NUMERO) FROM ARTICULO A WHERE "
                                        "A.NUMERO=?")) ||
            !stock.prepare(QStringLiteral("UPDATE STOCK SET UNIDADES=UNIDADES+? WHERE "
                                          "ARTICULO=? AND DEPOSITO=? AND DESPACHO='0' AND "
                                          "PARTIDA='0'")) ||
            !costo.prepare(QStringLiteral("UPDATE ARTICULO SET PPPML=?, PRULTCPAML=? WHERE "
                                          "NUMERO=?")))
            return false;
        return ComprobantesPlanos::Copio(
            kComprobantes, [&](const QSqlQuery &item, const QSqlRecord &columnas) {
                const QVariant articulo = item.value(columnas.indexOf(QStringLiteral("ARTICULO")));
                const double cantidad =
                    item.value(columnas.indexOf(QStringLiteral("UNIDADES"))).toDouble();
                const double precio =
                    item.value(columnas.indexOf(QStringLiteral("PRECIOML"))).toDouble();
                leo.addBindValue(articulo);
                if (!leo.exec() || !leo.next())
                    return false;
                const double promedio = leo.value(0).toDouble();
                const double existencia = leo.value(1).toDouble();
                leo.finish();
                const double total = existencia + cantidad;
                costo.addBindValue(total > 0 ? (promedio * existencia + precio * cantidad) / total
                                             : precio);
                costo.addBindValue(precio);
                costo.addBindValue(articulo);
                stock.addBindValue(cantidad);
                stock.addBindValue(articulo);
                stock.addBindValue(item.value(columnas.indexOf(QStringLiteral("REGISTRO"))));
                return costo.exec() && stock.exec();
            });
    });
}

} // namespace

BENCHMARK(Programa)->Apply(TresRepeticionesPorMotor);
BENCHMARK(Plano)->Apply(TresRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoConPlano(
        argc, argv,
        [](DialogosDePrueba &dialogos) {
            Consolidador::RegistroTablas();
            // A file made here names no origin: the run goes on; the end is acknowledged.
            dialogos.respondoPor([](const Dialogos::Mensaje &m) {
                return m.botones == Dialogos::Botones::SiNo ? Dialogos::Respuesta::Si
                                                            : Dialogos::Respuesta::Aceptar;
            });
        },
        [](double programa, double plano) {
            std::printf("\nImportación de %d movimientos de stock de %d ítems, cada uno en su "
                        "transacción: programa %.0f comprobantes/s, copia plana %.0f "
                        "comprobantes/s; el programa tarda %.2f veces lo plano\n",
                        kComprobantes, kItems, kComprobantes * 1000.0 / programa,
                        kComprobantes * 1000.0 / plano, programa / plano);
        },
        [] { g_empresa.reset(); });
}
