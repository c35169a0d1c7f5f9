// The consolidator's daily sales import of 5,000 vouchers of ten items from the intermediate file
// into a company that lacks them, on SQLite and (when TMOX_TEST_PG names a server) on
// PostgreSQL. Each voucher is one durable transaction: its articles locked, the duplicate,
// customer and condition checks, the header, the items with their article's costs, the stock of
// each item and the last-sale dates. The floor beside it does the same rows by hand with plain
// statements: per voucher, in its own transaction, the company looked up by key, the header and
// the items inserted with every column and each item's stock lowered. Vouchers per second of
// each, from the medians of three interleaved runs, and their ratio are printed. Each engine
// runs in a process of its own.
//
// What keeps the program above the floor on SQLite, about 1.75 times it, in shares of the program's
// CPU (perf): each row is saved through a recordset whose statement is built from the columns it
// set, 16 % with its run, where the floor binds its values into statements prepared once, and
// before that the row is made from the file's, its values taken by name and checked against their
// columns' widths, 11 %; the empty read a row is added through is run only for the first row of
// each table in the voucher's transaction, the others taking its columns as read, 8 %; each item's
// row as written is loaded into its record for the stock posting, 6 %. Each item's article is read
// for its costs and its switches, only the columns a goods item uses, where the floor reads no
// article at all: 14 % (the read 9 %, the record filled from it 4 %). Qt's SQLite driver describes
// every column of each read anew on each run, lower-casing its declared type, 5 % in all. The
// checks the floor leaves out (the movement code, the customer and the condition) and the last-sale
// dates of the customer and of each article, 5 %. The voucher's commit, 18 %, the floor pays alike.
// On PostgreSQL the time is the server's answers, and the program runs at 1.4 to 1.65 times the
// floor from one run to the next: the voucher's lock of its articles reads the columns its items
// read of them, and the connection answers each item's read of its article from those rows, so that
// no item waits for the server for its article; the program waits 28 times a voucher (counted as
// the messages it sends) to the floor's 24. Each item's row waits alone for its answer, as the
// floor's does, so that a row the company refuses leaves the voucher out with its reason; its stock
// and its article's last sale travel together after it. What the floor leaves out are the waits of
// the checks (the movement code, the customer and the condition, each read in its voucher's time,
// as another workstation may change them meanwhile) and of the header's empty read.

#include "ActualizacionFacturacion.h"
#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "ComprobantesPlanos.h"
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
constexpr int kStock = 10000000;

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

    // The company's code, condition, customer and articles with their stock, and the file beside
    // it holding the vouchers to import.
    bool preparo()
    {
        DirectorioEmpresaActual = base->carpeta();
        clsConexion &cn = *ConexionGestion;
        bool ok = cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                            "('SI121FC','Factura        FC    S')")) &&
                  cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                            "('SI08101','Contado                       N')")) &&
                  cn.Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                                            "('0001','Cliente')"));
        for (int i = 0; i < kArticulos && ok; ++i)
            ok = cn.Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,"
                                           "PRULTCPAML,PPPML) VALUES (?,'Articulo','S',7,5)"),
                            {articulo(i)});
        if (!ok || !deshago()) {
            error = cn.ErrDescription();
            return false;
        }
        return ComprobantesPlanos::Archivo(
            base->carpeta(),
            {QStringLiteral("ITCABEZA"), QStringLiteral("ITITEMS"), QStringLiteral("ITSERIE"),
             QStringLiteral("NROSERIE")},
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "CONDVENTA) VALUES (?,'FC',?,'A','0001','01')"),
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,UNIDADES,BULTOS,ES,SIGNO,PRECIOML) VALUES "
                           "(?,'FC',?,'A',?,?,'01',?,1,'S',-1,?)"),
            kComprobantes, kItems, &articulo, error);
    }
    // Each run starts from a company without the vouchers, its stock as at first.
    bool deshago()
    {
        clsConexion &cn = *ConexionGestion;
        if (cn.Execute(QStringLiteral("DELETE FROM ITITEMS")) &&
            cn.Execute(QStringLiteral("DELETE FROM ITCABEZA")) &&
            cn.Execute(QStringLiteral("DELETE FROM STOCK"))) {
            bool ok = true;
            for (int i = 0; i < kArticulos && ok; ++i)
                ok = cn.Execute(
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
    ComprobantesPlanos::MidoImportacion<Consolidador::ActualizacionFacturacion>(
        state, g_empresa, QStringLiteral("Actualización de Facturacion Diaria"), kComprobantes);
}

// The same rows by hand: per voucher, in its own transaction, the company looked up by key, the
// header and its items inserted with every column, each item's stock lowered.
void Plano(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoVueltas(state, *e, "la copia plana falló", [] {
        QSqlQuery stock(ConexionGestion->ConexionActiva());
        if (!stock.prepare(QStringLiteral("UPDATE STOCK SET UNIDADES=UNIDADES-? WHERE "
                                          "ARTICULO=? AND DEPOSITO=? AND DESPACHO='0' AND "
                                          "PARTIDA='0'")))
            return false;
        return ComprobantesPlanos::Copio(
            kComprobantes, [&stock](const QSqlQuery &item, const QSqlRecord &columnas) {
                stock.addBindValue(item.value(columnas.indexOf(QStringLiteral("UNIDADES"))));
                stock.addBindValue(item.value(columnas.indexOf(QStringLiteral("ARTICULO"))));
                stock.addBindValue(item.value(columnas.indexOf(QStringLiteral("REGISTRO"))));
                return stock.exec();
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
            std::printf("\nImportación de %d comprobantes de %d ítems, cada uno en su "
                        "transacción: programa %.0f comprobantes/s, copia plana %.0f "
                        "comprobantes/s; el programa tarda %.2f veces lo plano\n",
                        kComprobantes, kItems, kComprobantes * 1000.0 / programa,
                        kComprobantes * 1000.0 / plano, programa / plano);
        },
        [] { g_empresa.reset(); });
}
