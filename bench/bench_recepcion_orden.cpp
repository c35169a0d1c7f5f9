// Receptions of import orders of 50 items, posted as the reception posts them, on SQLite and
// (when TMOX_TEST_PG names a server) on PostgreSQL: one durable commit for the number and its
// pending row and one for the posting (the order's guarded mark, the goods voucher, the order's
// items, the articles' FOB price, stock and average cost, the items' costs, the audit row).
// Beside it, in the same run, the same rows by prepared QSqlQuery statements with the same
// commits; receptions per second of each and their ratio are printed, from the medians of nine
// runs. Each engine runs in a process of its own.
//
// Measured with perf on SQLite (the postings' own samples taken as a whole, two runs), the
// program takes about twice the plain side, its samples 2.0 and 2.4 times the plain side's, for
// these reasons. The two commits cost alike on both sides (11 % of the program's samples).
// SQLite's own work on the program's statements is 27 %, 1.2 and 1.4 times what it does for the
// plain side's: they carry every column of the goods item (some ninety bound on each insert,
// where the plain side binds twenty), the fifteen sizes beside the packages and units of the
// order's item, each sum rounded in the statement, and the mark's customs columns. The records
// the rows go through take 19 to 20 %: each item's columns set by name and bound, the changed
// columns of each update compared with those read and guarded by them, the articles' rows loaded
// into records. The connection with Qt's driver under it takes 13 to 14 % (its statements kept
// prepared and their values bound 8 to 10 %, the rows read copied into its own fields 2 to 3 %),
// where the plain side's driver calls are 0.15 of its samples; the pending session written as
// text, where the plain side writes a ready blob, 6 to 9 %; the order item's update made again
// for every row, its seventeen sums, 5 %. The reception's articles, read in one statement with
// the columns their import data, stock and cost update use, come to 8 % in all, the engine's
// work and their records counted (read one by one and whole, they were 43 %).

#include "BaseDePrueba.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "GrabacionRecepcionOrden.h"
#include "InformeDeMedianas.h"
#include "PosteoDocumento.h"
#include "PosteoMedido.h"
#include "ProcesoPorCaso.h"
#include "RecepcionOrdenDePrueba.h"
#include "TablasSeguridad.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kRecepciones = 40;
constexpr int kItems = 50;

QString articuloDelBanco(int a)
{
    return QStringLiteral("I%1").arg(a, 2, 10, QLatin1Char('0'));
}

struct EmpresaRecepcionesOrden : EmpresaConPiso
{
    explicit EmpresaRecepcionesOrden(MotorDePrueba motor) : EmpresaConPiso(motor)
    {
        if (!abierta)
            return;
        clsConexion *gestion = ConexionGestion.get();
        lista = piso.OpenDB();
        for (const QString &fila : PruebasRecepcionOrden::FilasEmpresaRecepcionOrden())
            lista = lista && gestion->Execute(fila);
        for (int a = 0; lista && a < kItems; ++a)
            lista = gestion->Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,PPPML,PPPME) "
                               "VALUES (?,'Articulo','S',0,0)"),
                {articuloDelBanco(a)});
        if (!lista)
            error = gestion->ErrDescription() + piso.ErrDescription();
    }
};

std::unique_ptr<EmpresaRecepcionesOrden> g_empresaOrden;
int g_orden = 0;

// A new approved order of 50 items, written as its entry window writes it.
QString ordenDelBanco()
{
    const QString orden = QString::number(++g_orden).rightJustified(8, u'0');
    bool ok = PruebasRecepcionOrden::GraboOrdenImportacion(orden);
    for (int a = 0; ok && a < kItems; ++a)
        ok = PruebasRecepcionOrden::GraboItemOrden(
            orden, QString::number(a + 1).rightJustified(3, u'0').toLatin1().constData(),
            articuloDelBanco(a).toLatin1().constData(), 2, 2, 1 + a, 2 * (1 + a));
    return ok ? orden : QString();
}

void RecepcionesOrden(benchmark::State &state)
{
    EmpresaRecepcionesOrden *e = EmpresaDelCaso(state, g_empresaOrden);
    if (!e)
        return;
    for (auto _ : state) {
        // Orders and sessions are made before the clock starts: what is measured is the posting.
        std::vector<RecepcionImportacion::SesionRecepcionOrden> sesiones;
        for (int r = 0; r < kRecepciones; ++r) {
            const QString orden = ordenDelBanco();
            if (orden.isEmpty()) {
                state.SkipWithError("an order could not be written");
                return;
            }
            sesiones.push_back(PruebasRecepcionOrden::RecepcionDeOrden(orden, g_orden));
        }
        if (!PosteoMedido(
                state, sesiones, ComprobantePendiente::RecepcionImportacion,
                [](const RecepcionImportacion::SesionRecepcionOrden &s) {
                    return RecepcionImportacion::Pendiente(s, QStringLiteral("I"));
                },
                [](const RecepcionImportacion::SesionRecepcionOrden &s, ComprobantePendiente &f) {
                    return RecepcionImportacion::Registro(s, &f, QStringLiteral("Banco"));
                }))
            return;
    }
    state.SetItemsProcessed(state.iterations() * kRecepciones);
}

// The same rows by hand, with the same two commits a reception.
void PisoRecepcionesOrden(benchmark::State &state)
{
    EmpresaRecepcionesOrden *e = EmpresaDelCaso(state, g_empresaOrden);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    const bool postgres = MotorDelCaso(state) == MotorDePrueba::Postgres;
    const QString bloqueo = postgres ? QStringLiteral(" FOR UPDATE") : QString();
    QString fallo;
    const auto corro = [&fallo](QSqlQuery &q) {
        if (!q.exec() && fallo.isEmpty())
            fallo = q.lastError().text();
    };
    QSqlQuery pendiente(db), borro(db), bloqueos(db), marca(db), cabeza(db), articulo(db), item(db),
        orden(db), fob(db), stock(db), alta(db), costo(db), costoItem(db), audita(db);
    pendiente.prepare(QStringLiteral("INSERT INTO FACPENDIENTES (CLAVE,CASILLA,NUMERO,CODIGO,"
                                     "LETRA,ESTADO,SESION,ORIGEN,FECHAALTA) VALUES ('',0,?,'IM',"
                                     "'X','I',?,'RI',?)"));
    borro.prepare(QStringLiteral("DELETE FROM FACPENDIENTES WHERE NUMERO = ? AND ORIGEN = 'RI'"));
    bloqueos.prepare(QStringLiteral("SELECT NUMERO FROM ARTICULO WHERE NUMERO LIKE 'I%' ORDER BY "
                                    "NUMERO") +
                     bloqueo);
    marca.prepare(QStringLiteral("UPDATE OICABEZA SET FECHAREC = ?, COMPREC = ?, DESPACHO = ? "
                                 "WHERE ORDENIMP = ? AND SECUENCIA = '01' AND HISTORICO = '00' "
                                 "AND FECHAREC IS NULL AND COMPREC IS NULL AND APROBADA IS NOT "
                                 "NULL"));
    cabeza.prepare(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                                  "FECVENC,ORDENIMP,COTIZACION,MONEDAORIG,MONEDAIMP,CUENTA,"
                                  "NROCOMPROV) VALUES (?,'IM',?,'X','0000020',?,?,100,'L','L',"
                                  "'1105','000300000123')"));
    articulo.prepare(QStringLiteral("SELECT PPPML, PPPME FROM ARTICULO WHERE NUMERO = ?"));
    item.prepare(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                "ARTICULO,REGISTRO,ES,TASA,UNIDADES,BULTOS,ITEMPED,PRECIOML,"
                                "PRECIOIMML,TOTALML,NOGRAVT1ML,PRECIOME,PRECIOIMME,TOTALME,"
                                "NOGRAVT1ME) VALUES (?,'IM',?,'X',?,?,'01','E','1',2,2,?,?,?,?,?,?,"
                                "?,?,?)"));
    // The server rounds a numeric, never a double precision value, to a number of decimals.
    const auto redondeo = [postgres](const char *columna) {
        return postgres
                   ? QStringLiteral("ROUND(CAST(%1 + 2 AS NUMERIC), 2)").arg(QLatin1String(columna))
                   : QStringLiteral("ROUND(%1 + 2, 2)").arg(QLatin1String(columna));
    };
    orden.prepare(QStringLiteral("UPDATE OIITEMS SET BULTREC = ") + redondeo("BULTREC") +
                  QStringLiteral(", CANTREC = ") + redondeo("CANTREC") +
                  QStringLiteral(", INGRESADO = ? WHERE ORDENIMP = ? AND SECUENCIA = '01' AND "
                                 "HISTORICO = '00' AND ITEM = ?"));
    fob.prepare(QStringLiteral("UPDATE ARTICULO SET FOB = ? WHERE NUMERO = ?"));
    stock.prepare(QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES + 2, BULTOS = BULTOS + 2 "
                                 "WHERE ARTICULO = ? AND DEPOSITO = '01' AND DESPACHO = '0' AND "
                                 "PARTIDA = '0'"));
    alta.prepare(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                                "BULTOS) VALUES (?,'01','0','0',2,2)"));
    costo.prepare(QStringLiteral("UPDATE ARTICULO SET PPPML = ?, PPPME = ?, PRULTCPAML = ?, "
                                 "PRULTCPAME = ?, FECULTCPA = ?, CANTULTCPA = 2 WHERE NUMERO = ?"));
    costoItem.prepare(QStringLiteral("UPDATE ITITEMS SET PPPML = ?, PPPME = ?, PUCML = ?, PUCME = "
                                     "? WHERE FECEMISION = ? AND CODMOV = 'IM' AND NROCOMP = ? AND "
                                     "LETRA = 'X' AND ITEM = ?"));
    audita.prepare(QStringLiteral("INSERT INTO AUDITA (USUARIO,FECHA,MENU,OPERACION,CLAVE,TABLA) "
                                  "VALUES ('BANCO',?,'IR','N',?,'ITCABEZA')"));
    const QDate fecha(2026, 3, 2);
    for (auto _ : state) {
        std::vector<QString> ordenes;
        for (int r = 0; r < kRecepciones; ++r)
            ordenes.push_back(ordenDelBanco());
        QElapsedTimer reloj;
        reloj.start();
        for (const QString &ordenImp : ordenes) {
            const QString numero =
                QStringLiteral("0009") + QString::number(++g_orden).rightJustified(8, u'0');
            db.transaction();
            pendiente.addBindValue(numero);
            pendiente.addBindValue(QByteArray(12000, 'x'));
            pendiente.addBindValue(QDateTime::currentDateTime());
            corro(pendiente);
            db.commit();
            db.transaction();
            borro.addBindValue(numero);
            corro(borro);
            corro(bloqueos);
            for (QVariant v : {QVariant(fecha), QVariant(numero), QVariant(QStringLiteral("DSP")),
                               QVariant(ordenImp)})
                marca.addBindValue(v);
            corro(marca);
            for (QVariant v : {QVariant(fecha), QVariant(numero), QVariant(fecha),
                               QVariant(ordenImp + QStringLiteral("0100"))})
                cabeza.addBindValue(v);
            corro(cabeza);
            for (int a = 0; a < kItems; ++a) {
                const QString art = articuloDelBanco(a);
                const QString renglon = QString::number(a + 1).rightJustified(4, u'0');
                const QString itemOrden = QString::number(a + 1).rightJustified(3, u'0');
                const double ml = (1 + a) * 100.0, me = 1 + a;
                articulo.addBindValue(art);
                corro(articulo);
                double pppML = 0, pppME = 0;
                if (articulo.next()) {
                    pppML = articulo.value(0).toDouble();
                    pppME = articulo.value(1).toDouble();
                }
                for (QVariant v : {QVariant(fecha), QVariant(numero), QVariant(renglon),
                                   QVariant(art), QVariant(itemOrden), QVariant(ml), QVariant(ml),
                                   QVariant(2 * ml), QVariant(2 * ml), QVariant(me), QVariant(me),
                                   QVariant(2 * me), QVariant(2 * me)})
                    item.addBindValue(v);
                corro(item);
                orden.addBindValue(me);
                orden.addBindValue(ordenImp);
                orden.addBindValue(itemOrden);
                corro(orden);
                fob.addBindValue(me);
                fob.addBindValue(art);
                corro(fob);
                stock.addBindValue(art);
                corro(stock);
                if (stock.numRowsAffected() == 0) {
                    alta.addBindValue(art);
                    corro(alta);
                }
                for (QVariant v : {QVariant((pppML + ml) / 2), QVariant((pppME + me) / 2),
                                   QVariant(ml), QVariant(me), QVariant(fecha), QVariant(art)})
                    costo.addBindValue(v);
                corro(costo);
                for (QVariant v :
                     {QVariant((pppML + ml) / 2), QVariant((pppME + me) / 2), QVariant(ml),
                      QVariant(me), QVariant(fecha), QVariant(numero), QVariant(renglon)})
                    costoItem.addBindValue(v);
                corro(costoItem);
            }
            audita.addBindValue(QDateTime::currentDateTime());
            audita.addBindValue(ordenImp);
            corro(audita);
            db.commit();
        }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!fallo.isEmpty())
            state.SkipWithError(
                (QStringLiteral("the baseline failed: ") + fallo).toUtf8().constData());
    }
    state.SetItemsProcessed(state.iterations() * kRecepciones);
}

} // namespace

BENCHMARK(RecepcionesOrden)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(PisoRecepcionesOrden)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Every table the program's start-up registers for the receptions and what they write.
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    PruebasRecepcionOrden::DecimalesRecepcionOrden();
    DatosGenerales.Audit = true;
    InformeDeMedianas informe;
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe))
        return *fin;
    const double programa = informe.tiempos["RecepcionesOrden"];
    const double piso = informe.tiempos["PisoRecepcionesOrden"];
    if (g_empresaOrden && programa > 0 && piso > 0)
        std::printf(
            "recepciones de órdenes de importación de %d items por segundo, %s: programa "
            "%.1f, sentencias preparadas %.1f, relación %.2f\n",
            kItems, g_empresaOrden->base.motor() == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
            kRecepciones / (programa / 1000), kRecepciones / (piso / 1000), programa / piso);
    g_empresaOrden.reset();
    CierroConexionesDelPrograma();
    benchmark::Shutdown();
    return 0;
}
