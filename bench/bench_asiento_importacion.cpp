// The accounting entry of import orders: 2,000 received orders of 10 items each, every item on
// an article of its own account, laid on a format of four lines and written as a detailed
// version-6 interchange file (one entry per order), on SQLite and (when TMOX_TEST_PG names a
// server) on PostgreSQL. Beside it, in the same run, the floor: the rows the entry is made of
// (the orders with their parties' accounts, their items with their articles' accounts and their
// expenses) read by three plain forward-only queries, every value taken, and the records the
// program wrote written one by one into a file and flushed. Orders per second of each, from the
// medians of nine interleaved runs, and their ratio are printed. Each engine runs in a process of
// its own.
//
// What the floor leaves out is the entry itself: each item's amounts prorated and laid on the
// format's lines, the lines summed by account, turned, sorted and their rounding absorbed, and
// every line made into its 582-character record (about 24,000 records a run). Measured with
// callgrind on SQLite (the program's instructions over nine runs), the records take 28% of them
// (their fields 20%, the record's bytes in the file's code page 3%), the entry's lines 15% (summed
// by key 9%, sorted 5%), the values taken from the rows and prorated 17%; the rest, 37%, is the
// reading, each row copied into the connection's recordset: 4.6 billion instructions, where the
// floor's whole nine runs, reading and writing, take 5.4. On PostgreSQL the waits are the floor's:
// in two runs' medians the program waited on the server 155 and 195 ms, the floor 188 and 171,
// and what is left is the same work of the program's own, 256 and 170 ms of processor time
// against the floor's 52 and 43. Side by side the program took 3.2 to 3.4 times the floor on
// SQLite and 1.7 times on PostgreSQL.

#include "AsientoImportacion.h"
#include "BaseDePrueba.h"
#include "ComparacionConPlano.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "InformeDeMedianas.h"
#include "MedidaPorVuelta.h"
#include "RegistroAsiento.h"
#include "TablasSeguridad.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <memory>

namespace {

constexpr int kOrdenes = 2000;
constexpr int kItems = 10;
constexpr int kLargo = 582;

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    bool lista = false;
    QString error;
    QString ruta;
    QByteArray registros; // the program's file of the last run

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        lista = AbroEmpresaDelMotor(*base, error) && preparo();
        ruta = base->carpeta() + QStringLiteral("ACIMPO.DAT");
    }

    bool preparo()
    {
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.Sucursal = QStringLiteral("0001");
        DatosGenerales.PeriodoFondos.AsientoDirecto = QStringLiteral("N");
        QSqlDatabase db = ConexionGestion->ConexionActiva();
        db.transaction();
        QSqlQuery q(db);
        bool ok = q.exec(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUTACML) VALUES "
                                        "('0000042','Exterior SA','2.1.01')"));
        QSqlQuery articulo(db);
        ok = ok && articulo.prepare(QStringLiteral(
                       "INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPCOMPRA) VALUES (?,'Articulo',?)"));
        for (int a = 0; a < kItems && ok; ++a) {
            articulo.addBindValue(QStringLiteral("A%1").arg(a));
            articulo.addBindValue(QStringLiteral("1.1.%1").arg(a + 10));
            ok = articulo.exec();
        }
        const QString funcion[][4] = {
            {QStringLiteral("*"), QStringLiteral("D"), QStringLiteral("1"), {}},
            {QStringLiteral("/"), QStringLiteral("H"), QStringLiteral("1"), {}},
            {QStringLiteral("*"), QStringLiteral("D"), QStringLiteral("5"), {}},
            {QStringLiteral("&"), QStringLiteral("H"), QStringLiteral("5"), {}}};
        QSqlQuery tablas(db);
        ok =
            ok && tablas.prepare(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"));
        const auto fila = [&tablas](const QString &clave, const QString &f) {
            tablas.addBindValue(clave);
            tablas.addBindValue(f);
            return tablas.exec();
        };
        ok = ok && fila(QStringLiteral("SI5710100"), QStringLiteral("Importaciones"));
        for (int n = 0; n < 4 && ok; ++n) {
            QString f(100, u' ');
            f.replace(0, funcion[n][0].size(), funcion[n][0]);
            f.replace(15, 1, funcion[n][1]);
            f.replace(16, 1, funcion[n][2]);
            ok =
                fila(QStringLiteral("SI57101") + QString::number(n + 1).rightJustified(2, u'0'), f);
        }
        QSqlQuery cabeza(db), item(db), gasto(db);
        ok = ok &&
             cabeza.prepare(QStringLiteral(
                 "INSERT INTO OICABEZA (ORDENIMP,SECUENCIA,HISTORICO,FECEMISION,ESTADO,FECHAREC,"
                 "PROVEEDOR,DESPACHANTE,COTIZ1,COTIZ2,IMPUTACION) VALUES (?,'01','00',?,'01',?,"
                 "'0000042','0000042',1.5,200,'2.1.09')")) &&
             item.prepare(QStringLiteral(
                 "INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ARTICULO,TOTAL,"
                 "CALCULADO,INGRESADO) VALUES (?,'01','00',?,?,?,?,?)")) &&
             gasto.prepare(QStringLiteral(
                 "INSERT INTO OIGASTOS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,ATRIBUTO,TOTALML,"
                 "TOTALME) VALUES (?,'01','00','02','1',?,?)"));
        for (int o = 0; o < kOrdenes && ok; ++o) {
            const QString orden = QString::number(o + 1).rightJustified(8, u'0');
            cabeza.addBindValue(orden);
            cabeza.addBindValue(QDate(2026, 3, 1).addDays(o % 28));
            cabeza.addBindValue(QDate(2026, 3, 30));
            gasto.addBindValue(orden);
            gasto.addBindValue(1000.0 + o);
            gasto.addBindValue(3.0 + o % 7);
            ok = cabeza.exec() && gasto.exec();
            for (int i = 0; i < kItems && ok; ++i) {
                const double total = 10 + (o * kItems + i) % 97;
                for (const QVariant &v :
                     {QVariant(orden), QVariant(QString::number(i + 1).rightJustified(3, u'0')),
                      QVariant(QStringLiteral("A%1").arg(i)), QVariant(total),
                      QVariant(total * 1.3), QVariant(total * 1.25)})
                    item.addBindValue(v);
                ok = item.exec();
            }
        }
        if (!ok) {
            error = q.lastError().text() + cabeza.lastError().text() + item.lastError().text();
            db.rollback();
            return false;
        }
        return db.commit();
    }
};

std::unique_ptr<Empresa> g_empresa;

AsientoImportacion::Parametros parametros(const QString &ruta)
{
    AsientoImportacion::Parametros p;
    p.desdeFecha = QDate(2026, 3, 1);
    p.hastaFecha = QDate(2026, 3, 31);
    p.desdeEstado = QStringLiteral("01");
    p.hastaEstado = QStringLiteral("01");
    p.condicion = QStringLiteral("R");
    p.formato = QStringLiteral("01");
    p.version = 6;
    p.prefijo = QStringLiteral("IM");
    p.numeroAsiento = QStringLiteral("1");
    p.fechaAsiento = QDate(2026, 3, 31);
    p.texto = QStringLiteral("Importaciones de marzo");
    p.archivo = ruta;
    return p;
}

void Programa(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    MidoCorridas(state, "el asiento no se escribió entero", [e] {
        const AsientoImportacion::Resumen r =
            AsientoImportacion::GeneroAsiento(parametros(e->ruta), {}, nullptr);
        QFile f(e->ruta);
        if (r.resultado != AsientoImportacion::Resultado::Escrito ||
            r.ultimoAsiento != QStringLiteral("IM%1").arg(kOrdenes, 4, 10, QLatin1Char('0')) ||
            !f.open(QIODevice::ReadOnly))
            return false;
        e->registros = f.readAll();
        return e->registros.size() == qsizetype(r.registros) * kLargo;
    });
}

// The rows read as a plain program would, every value taken, then the same records written one
// by one and flushed.
void Plano(benchmark::State &state)
{
    Empresa *e = EmpresaDelCaso(state, g_empresa);
    if (e == nullptr)
        return;
    if (e->registros.isEmpty() &&
        AsientoImportacion::GeneroAsiento(parametros(e->ruta), {}, nullptr).resultado !=
            AsientoImportacion::Resultado::Escrito) {
        state.SkipWithError("no hay registros que escribir");
        return;
    }
    if (e->registros.isEmpty()) {
        QFile f(e->ruta);
        if (f.open(QIODevice::ReadOnly))
            e->registros = f.readAll();
    }
    const QString deLasOrdenes =
        QStringLiteral(" WHERE OICABEZA.FECEMISION >= ? AND OICABEZA.FECEMISION <= ? AND "
                       "OICABEZA.ESTADO >= ? AND OICABEZA.ESTADO <= ? AND OICABEZA.FECHAREC IS "
                       "NOT NULL ORDER BY OICABEZA.ORDENIMP, OICABEZA.SECUENCIA, "
                       "OICABEZA.HISTORICO");
    const QString sentencias[] = {
        QStringLiteral(
            "SELECT OIGASTOS.ORDENIMP, OIGASTOS.SECUENCIA, OIGASTOS.HISTORICO, OIGASTOS.ITEM, "
            "OIGASTOS.ATRIBUTO, OIGASTOS.TOTALML, OIGASTOS.TOTALME FROM OICABEZA INNER JOIN "
            "OIGASTOS ON OIGASTOS.ORDENIMP = OICABEZA.ORDENIMP AND OIGASTOS.SECUENCIA = "
            "OICABEZA.SECUENCIA AND OIGASTOS.HISTORICO = OICABEZA.HISTORICO AND OIGASTOS.ITEM > "
            "'01'") +
            deLasOrdenes + QStringLiteral(", OIGASTOS.ITEM"),
        QStringLiteral(
            "SELECT OICABEZA.ORDENIMP, OICABEZA.SECUENCIA, OICABEZA.HISTORICO, "
            "OICABEZA.FECEMISION, OICABEZA.PROVEEDOR, OICABEZA.DESPACHANTE, OICABEZA.COTIZ1, "
            "OICABEZA.COTIZ2, OICABEZA.IMPUTACION, OICABEZA.CCOSTOS, OICABEZA.ANEGOCIO, "
            "PROV.IMPUTACML, PROV.CCOSTOSML, PROV.ANEGOCIOML, DESP.IMPUTACML, DESP.CCOSTOSML, "
            "DESP.ANEGOCIOML FROM OICABEZA LEFT JOIN PROVEEDO PROV ON PROV.NUMERO = "
            "OICABEZA.PROVEEDOR LEFT JOIN PROVEEDO DESP ON DESP.NUMERO = OICABEZA.DESPACHANTE") +
            deLasOrdenes,
        QStringLiteral(
            "SELECT OIITEMS.ORDENIMP, OIITEMS.SECUENCIA, OIITEMS.HISTORICO, OIITEMS.ARTICULO, "
            "OIITEMS.TOTAL, OIITEMS.CALCULADO, OIITEMS.INGRESADO, OIITEMS.VALORATR2, "
            "OIITEMS.VALORATR3, OIITEMS.VALORATR4, OIITEMS.VALORATR5, ARTICULO.IMPCOMPRA, "
            "ARTICULO.CCCOMPRA, ARTICULO.ANCOMPRA FROM OICABEZA INNER JOIN OIITEMS ON "
            "OIITEMS.ORDENIMP = OICABEZA.ORDENIMP AND OIITEMS.SECUENCIA = OICABEZA.SECUENCIA AND "
            "OIITEMS.HISTORICO = OICABEZA.HISTORICO LEFT JOIN ARTICULO ON ARTICULO.NUMERO = "
            "OIITEMS.ARTICULO") +
            deLasOrdenes + QStringLiteral(", OIITEMS.ITEM")};
    const QString ruta = e->ruta + QStringLiteral(".plano");
    MidoCorridas(state, "la lectura o la escritura plana falló", [&] {
        qint64 filas = 0;
        for (const QString &sentencia : sentencias) {
            QSqlQuery q(ConexionGestion->ConexionActiva());
            q.setForwardOnly(true);
            if (!q.prepare(sentencia))
                return false;
            for (const QVariant &v :
                 {QVariant(QDate(2026, 3, 1)), QVariant(QDate(2026, 3, 31)),
                  QVariant(QStringLiteral("01")), QVariant(QStringLiteral("01"))})
                q.addBindValue(v);
            if (!q.exec())
                return false;
            filas += RecorroFilasPlanas(q);
        }
        if (filas != qint64(kOrdenes) * (2 + kItems))
            return false;
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        for (qsizetype i = 0; i < e->registros.size(); i += kLargo)
            if (f.write(e->registros.constData() + i, kLargo) != kLargo)
                return false;
        return f.flush();
    });
}

} // namespace

BENCHMARK(Programa)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(Plano)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    return ComparoConPlano(
        argc, argv,
        [](DialogosDePrueba &) {
            // The tables the company is made with are those the program registers.
            TablasSeguridad::Registro();
            VentanasConfiguracion::Registro();
            VentanasCompras::Registro();
        },
        [](double programa, double plano) {
            std::printf("\n%d órdenes de %d ítems en versión 6: programa %.0f órdenes/s, lectura "
                        "y escritura planas %.0f órdenes/s; el programa tarda %.2f veces "
                        "lo plano\n",
                        kOrdenes, kItems, kOrdenes * 1000.0 / programa, kOrdenes * 1000.0 / plano,
                        programa / plano);
        },
        [] { g_empresa.reset(); });
}
