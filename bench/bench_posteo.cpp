// Posting 10,000 goods-voucher items in documents of 10, each document committed durably, on
// SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL: the program's posting (item,
// stock, average cost under the article's lock, item costs) beside, in the same run, a plain
// baseline that writes the same rows with the same values and commits by the program's own
// statements, prepared once by QSqlQuery and bound by position; items per second of each, from
// the medians of five interleaved passes, and their ratio are printed.
// Then 1,000 customer invoices of 121 accepted as the customer movements window accepts them
// (checks, the number from the counter with its pending row, the posting: voucher, head,
// audit, the pending row removed), each a durable commit, beside the same rows by prepared
// QSqlQuery statements; vouchers per second of each and their ratio are printed.
// Then supplier invoices of 2 x 100.00 with VAT at 21 % and a gross-income perception posted as
// their Accept posts them (the number from the counter with its pending row in one durable
// commit, then one durable commit posting the voucher, its head and balance, its rate,
// perception, audit and entry rows), beside the same rows by prepared QSqlQuery statements with
// the same commits, in passes interleaved with the baseline's: vouchers per second of each,
// from the medians, and their ratio are printed. Each engine runs in a process of its own.
// The items' posting sends as many round trips as the plain side on PostgreSQL, six an item
// and the commit of each document, counted on the server's log (its statements each under a
// savepoint, which travels in the same round trip): 0.95-1.10 there, three runs on a loaded
// machine, and 0.82 with commits that do not wait for the disk.
//
// What keeps the supplier invoices above the plain side on PostgreSQL (1.7 to 2.25 on a busy
// server that does not wait for the disk; 2.0 ms an invoice against 0.9 in the run profiled),
// measured: not the round trips, 16 an invoice against the plain side's 20, since the posting sends
// its rows in batches. Some 0.7 ms of the 1.1 ms between them is the server's: the two round trips
// that post, the voucher's row with every column of the record (about a hundred values where the
// plain side binds 25) and then its head's balance, rate, perception, audit and entry lines in one
// batch, wait 0.37 and 0.42 ms, where each of the plain side's waits 0.07 to 0.18 ms; and every
// statement of the numbering step goes under a savepoint of its own, so that a failed one is
// undone alone. The rest is the program's own work, 0.67 ms of processor an invoice against
// 0.25: of it, 55 % the posting's record, 30 % the number taken with its duplicate checks
// (12 %) and its pending row, and 9 % the lock file that makes the pending voucher this
// session's, which the plain side does not take.
//
// What keeps the customer invoices above the plain side (1.24-1.40 on PostgreSQL, four runs,
// and 0.85-1.29 on SQLite, four runs, on a loaded machine), measured: not the round trips, 18 a
// voucher from its number to its posting's commit, counted on the server's log, against the
// plain side's 20, since the settings rows its steps look up again (its code, its branch, the
// general data's rows the duplicate checks read for the number and again under the counter's
// lock) come in one read of their families; what it still sends that the plain side does not
// is its print format's rows and the lock on the pending row taken and let go. It is the
// program's own work: on PostgreSQL it takes 1,558 samples of the processor to the plain
// side's 723, waiting on the server's answers in 18 % of them where the plain side waits in
// 39 %; of the program's, 40 % the number with its pending row, 45 % the posting (voucher, head
// and balance, audit), 6.5 % the pending row marked printed; the duplicate checks 18 % and the
// settings rows 9 %. On SQLite 1,459 samples to 802, of which the disk's sync of the three
// durable writes both sides make 323 and 282: the rest, 1,136 to 520, is the same work.

#include "AceptacionCtaCte.h"
#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "ClsArticulo.h"
#include "ClsItitems.h"
#include "ComprobantesDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "InformeDeMedianas.h"
#include "PendienteDelPiso.h"
#include "PosteoProveedor.h"
#include "ProcesoPorCaso.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelStock.h"
#include "SentenciasDelPrograma.h"
#include "TablasComunes.h"
#include "TablasSeguridad.h"
#include "Transaccion.h"
#include "VentanasCompras.h"
#include "VentanasConfiguracion.h"
#include "VentanasVentas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr int kItems = 10000;
constexpr int kPorDocumento = 10;
constexpr int kArticulos = 50;
constexpr int kComprobantes = 1000;
constexpr int kFacturasProveedor = 300;

struct Empresa
{
    std::unique_ptr<BaseDePrueba> base;
    std::unique_ptr<clsConexion> gestion = std::make_unique<clsConexion>();
    clsConexion piso;
    bool lista = false;

    explicit Empresa(MotorDePrueba motor) : base(std::make_unique<BaseDePrueba>(motor))
    {
        if (!base->lista())
            return;
        for (clsConexion *c : {gestion.get(), &piso}) {
            base->configuro(*c);
            c->MostrarErrores = false;
        }
        lista = gestion->OpenDB() && Esquema::CreoTablasFaltantes(*gestion) && piso.OpenDB();
        for (int a = 0; lista && a < kArticulos; ++a)
            lista = gestion->Execute(
                QStringLiteral("INSERT INTO ARTICULO (NUMERO,INVENTARIO,PPPML) VALUES (?,'S',0)"),
                QVariantList{QStringLiteral("B%1").arg(a)});
        // The customer invoices' company: code FP printed, tax code 01 (letter A), branch
        // 0001, seller 007, customer 0000001 and the counter of invoices A of branch 0001.
        const auto fila = [](std::initializer_list<std::pair<int, const char *>> campos) {
            QString f(100, QLatin1Char(' '));
            for (const auto &[posicion, texto] : campos)
                f.replace(posicion - 1, int(qstrlen(texto)), QString::fromLatin1(texto));
            return f;
        };
        const std::pair<const char *, QString> tablas[] = {
            {"SI121FP", fila({{1, "Factura"}, {16, "FC"}, {19, "1"}, {21, "A"}, {60, "+"}})},
            {"SI021C01", fila({{1, "Inscripto"}, {16, "01"}, {18, "A"}})},
            {"SI2610001", fila({{1, "Central"}})},
            {"SI091FC0001A", QStringLiteral("00000000")},
            // The supplier invoices' code and the counters of invoices A of branch 0001 (the
            // program's) and 0009 (the baseline's).
            {"SI121FA", QStringLiteral("Factura        FP")},
            {"SI091FA0001A", QStringLiteral("00000000")},
            {"SI091FA0009A", QStringLiteral("00000000")}};
        for (const auto &[clave, funcion] : tablas)
            lista = lista && gestion->Execute(
                                 QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                                 {QString::fromLatin1(clave), funcion});
        lista = lista &&
                gestion->Execute(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES "
                                                "('007','Siete')")) &&
                gestion->Execute(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,"
                                                "VENDEDOR,COBRADOR,CALCPIBPR) VALUES ('0000001',"
                                                "'Cliente','01','007','007','N')")) &&
                gestion->Execute(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,"
                                                "IMPUESTO,CAI,VTOCAI) VALUES ('0000010','Diez "
                                                "S.A.','30712345671','RI','12345678901234',"
                                                "'2027-06-30')"));
    }
};

std::map<MotorDePrueba, std::unique_ptr<Empresa>> g_empresas;

Empresa *empresa(benchmark::State &state, MotorDePrueba motor)
{
    auto &e = g_empresas[motor];
    if (!e)
        e = std::make_unique<Empresa>(motor);
    if (!e->lista) {
        state.SkipWithError(
            QString(e->base->motivo() + e->gestion->ErrDescription()).toStdString().c_str());
        return nullptr;
    }
    ConexionGestion.swap(e->gestion);
    RutinasBaseDatos::Base().BASE = ConexionGestion->TipoDeBase;
    RutinasBaseDatos::Base().TRANSACCIONES = true;
    RutinasBaseDatos::Base().FORMATOFECHA = ConexionGestion->FormatoFecha;
    RutinasBaseDatos::Base().FECHA = ConexionGestion->EntrecomilladorFecha;
    RutinasBaseDatos::Base().CONCATENACION = ConexionGestion->Concatenacion;
    return e.get();
}

void devuelvo(Empresa *e)
{
    ConexionGestion.swap(e->gestion);
}

int g_corrida = 0;

// An item of a goods voucher as the voucher fills it.
void llenoItem(ClsItitems &item, clsConexion &cn, const QString &nrocomp, int renglon,
               const QString &articulo)
{
    item.setConexionActiva(cn);
    item.setFECEMISION(QDate(2026, 1, 1));
    item.setCODMOV(QStringLiteral("EN"));
    item.setNROCOMP(nrocomp);
    item.setLETRA(QStringLiteral("X"));
    item.setITEM(QString::number(renglon).rightJustified(4, QLatin1Char('0')));
    item.setARTICULO(articulo);
    item.setREGISTRO(QStringLiteral("01"));
    item.setES(QStringLiteral("E"));
    item.setUNIDADES(1);
    item.setImporte(QStringLiteral("GRAVT1ML"), 100 + renglon);
}

// The stock and the article's average cost under the article's lock, and the item's costs.
bool posteoStockCostos(ClsItitems &item)
{
    ClsArticulo a;
    a.setConexionActiva(*item.ConexionActiva());
    a.setNUMERO(item.ARTICULO());
    a.setPropiedad(QStringLiteral("INVENTARIO"), QStringLiteral("S"));
    return RutinasSarvel::ActualizoStockCostos(QStringLiteral("A"), QStringLiteral("N"),
                                               QStringLiteral("S"), {}, a, item);
}

QString numeroDeDocumento(const QString &serie, int documento)
{
    return serie + QString::number(documento).rightJustified(8, QLatin1Char('0'));
}

QString articuloDe(int documento, int renglon)
{
    return QStringLiteral("B%1").arg((documento * kPorDocumento + renglon) % kArticulos);
}

// The program's pass, apart (and kept out of line) so that a profile can collect it alone.
[[gnu::noinline]] bool pasadaDelPrograma(clsConexion &cn, const QString &serie)
{
    bool bien = true;
    for (int d = 0; d < kItems / kPorDocumento; ++d) {
        Transaccion t(cn);
        for (int i = 0; i < kPorDocumento; ++i) {
            ClsItitems item;
            llenoItem(item, cn, numeroDeDocumento(serie, d), i, articuloDe(d, i));
            bien = item.Grabar(QStringLiteral("I")) && posteoStockCostos(item) && bien;
        }
        bien = t.commit() && bien;
    }
    return bien;
}

void Posteo(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    clsConexion &cn = *ConexionGestion;
    for (auto _ : state)
        if (!pasadaDelPrograma(cn, QString::number(++g_corrida)))
            state.SkipWithError("posting failed");
    state.SetItemsProcessed(state.iterations() * kItems);
    devuelvo(e);
}

// The baseline's statements: the program's own texts, as its connection sent them when it
// posted one item into an article of its own, each prepared once. The item's insert names
// every column the program's does, bound from the row that item left.
struct SentenciasDelPiso
{
    explicit SentenciasDelPiso(const QSqlDatabase &db)
        : item(db), articulo(db), stock(db), limpieza(db), suma(db), costo(db), costoItem(db)
    {
    }
    QSqlQuery item, articulo, stock, limpieza, suma, costo, costoItem;
    // The item's row as the program left it, in the order of the insert's columns, and where
    // the columns that change from one item to the next stand in it.
    QVariantList fila;
    int nrocomp = -1, renglon = -1, codigo = -1, gravado = -1, sello = -1;
    // Where the article's read gives what the cost uses.
    int ppp = -1, inventario = -1;
    QVariant fecha, usuario;
    QString fallo;
};

bool preparoPiso(SentenciasDelPiso &s, clsConexion &cn, const QSqlDatabase &db)
{
    const QString serie = QStringLiteral("M") + QString::number(++g_corrida);
    const QString muestra = QStringLiteral("BM") + QString::number(g_corrida);
    if (!cn.Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,INVENTARIO,PPPML) VALUES "
                                   "(?,'S',0)"),
                    QVariantList{muestra})) {
        s.fallo = cn.ErrDescription();
        return false;
    }
    QStringList textos;
    {
        const SentenciasEnviadas enviadas(cn);
        // The item's row is taken as its insert left it, before the posting writes its costs.
        ClsItitems muestreado;
        llenoItem(muestreado, cn, numeroDeDocumento(serie, 0), 0, muestra);
        bool posteado = false;
        {
            Transaccion t(cn);
            posteado = muestreado.Grabar(QStringLiteral("I")) && t.commit();
        }
        const std::optional<QVariantList> fila =
            posteado ? FilaInsertada(db, enviadas.textos().value(0), QStringLiteral("NROCOMP = ?"),
                                     {numeroDeDocumento(serie, 0)})
                     : std::nullopt;
        if (fila) {
            Transaccion t(cn);
            posteado = posteoStockCostos(muestreado) && t.commit();
        }
        if (!fila || !posteado) {
            s.fallo = QStringLiteral("the sample item was not posted");
            return false;
        }
        s.fila = *fila;
        textos = enviadas.textos();
    }
    const QString insercion = textos.value(0);
    const QStringList columnas = ColumnasInsertadas(insercion);
    QString lectura;
    for (const QString &t : std::as_const(textos))
        if (t.startsWith(QStringLiteral("SELECT ")) &&
            t.contains(QStringLiteral(" FROM ARTICULO ")))
            lectura = t;
    const QStringList leidas =
        ColumnasDe(lectura, QStringLiteral("SELECT "), QStringLiteral(" FROM"));
    // Each statement with as many values as the baseline binds to it: the item's columns, the
    // article's number, the stock's key and its quantities twice (inserted, or added to the row
    // there), the cost, the stamps, the key and the update's two comparisons of the value as
    // read and as written.
    if (!Preparo(s.item, textos, insercion, static_cast<int>(columnas.size()), s.fallo) ||
        !Preparo(s.articulo, textos, lectura, 1, s.fallo) ||
        !Preparo(s.stock, textos, QStringLiteral("INSERT INTO STOCK"), 8, s.fallo) ||
        !Preparo(s.limpieza, textos, cn.DeleteFrom + QStringLiteral(" STOCK"), 4, s.fallo) ||
        !Preparo(s.suma, textos, QStringLiteral("SELECT SUM(UNIDADES)"), 1, s.fallo) ||
        !Preparo(s.costo, textos, QStringLiteral("UPDATE ARTICULO SET PPPML=?,USRMOD=?,FECMOD=?"),
                 6, s.fallo) ||
        !Preparo(s.costoItem, textos,
                 QStringLiteral("UPDATE ITITEMS SET PPPML=?,USRMOD=?,FECMOD=?"), 10, s.fallo))
        return false;
    s.fecha = s.fila.value(static_cast<int>(columnas.indexOf(QStringLiteral("FECEMISION"))));
    s.nrocomp = static_cast<int>(columnas.indexOf(QStringLiteral("NROCOMP")));
    s.renglon = static_cast<int>(columnas.indexOf(QStringLiteral("ITEM")));
    s.codigo = static_cast<int>(columnas.indexOf(QStringLiteral("ARTICULO")));
    s.gravado = static_cast<int>(columnas.indexOf(QStringLiteral("GRAVT1ML")));
    s.sello = static_cast<int>(columnas.indexOf(QStringLiteral("FECALTA")));
    s.ppp = static_cast<int>(leidas.indexOf(QStringLiteral("PPPML")));
    s.inventario = static_cast<int>(leidas.indexOf(QStringLiteral("INVENTARIO")));
    s.usuario = RutinasBaseDatos::ValorTexto(cn.AppUserLoggin);
    if (s.fecha.isNull() || s.nrocomp < 0 || s.renglon < 0 || s.codigo < 0 || s.gravado < 0 ||
        s.sello < 0 || s.ppp < 0 || s.inventario < 0) {
        s.fallo = QStringLiteral("a column the baseline sets is not among the program's");
        return false;
    }
    return true;
}

// One item by hand, as the program writes it: the item, the article read under its lock, the
// stock inserted or added to and its empty row cleared, the sum of the article's stock, the
// article's average cost and the item's, each written when it changed. A statement that fails
// is kept in `fallo`; false when the article was not read.
bool pisoDeUnItem(SentenciasDelPiso &s, QVariantList &fila, const QString &numero, int i,
                  const QString &art)
{
    const auto corro = [&s](QSqlQuery &q) { return Corro(q, s.fallo); };
    const QVariant deposito = QStringLiteral("01");
    const QVariant cero = QStringLiteral("0");
    const QString renglon = QString::number(i).rightJustified(4, QLatin1Char('0'));
    // Dates and stamps go as the program's connection sends them to every engine.
    const QString ahora =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    fila[s.nrocomp] = numero;
    fila[s.renglon] = renglon;
    fila[s.codigo] = art;
    fila[s.gravado] = double(100 + i);
    fila[s.sello] = ahora;
    for (int k = 0; k < fila.size(); ++k)
        s.item.bindValue(k, fila[k]);
    corro(s.item);
    s.articulo.bindValue(0, art);
    corro(s.articulo);
    if (!s.articulo.next() || s.articulo.value(s.inventario).toString() != QLatin1String("S")) {
        s.fallo = QStringLiteral("article ") + art + QStringLiteral(" not read");
        return false;
    }
    const double ppp = s.articulo.value(s.ppp).toDouble();
    const QVariant clave[] = {art, deposito, cero, cero};
    for (int k = 0; k < 4; ++k)
        s.stock.bindValue(k, clave[k]);
    for (int k : {4, 6}) {
        s.stock.bindValue(k, 1.0);
        s.stock.bindValue(k + 1, 0.0);
    }
    corro(s.stock);
    for (int k = 0; k < 4; ++k)
        s.limpieza.bindValue(k, clave[k]);
    corro(s.limpieza);
    s.suma.bindValue(0, art);
    corro(s.suma);
    const double unidades = s.suma.next() ? s.suma.value(0).toDouble() : 1;
    const auto centavos = [](double x) { return std::round(x * 100) / 100; };
    const double valor = centavos(centavos((unidades - 1) * ppp) + 100 + i);
    const double nuevo = unidades != 0 ? centavos(valor / unidades) : 0;
    if (nuevo != ppp) {
        const QVariant costo[] = {nuevo, s.usuario, ahora, art, ppp, nuevo};
        for (int k = 0; k < 6; ++k)
            s.costo.bindValue(k, costo[k]);
        corro(s.costo);
    }
    if (nuevo != 0) {
        const QVariant costoItem[] = {
            nuevo,  s.usuario,           ahora,   s.fecha, QStringLiteral("EN"),
            numero, QStringLiteral("X"), renglon, 0.0,     nuevo};
        for (int k = 0; k < 10; ++k)
            s.costoItem.bindValue(k, costoItem[k]);
        corro(s.costoItem);
    }
    return true;
}

// The same rows by hand, with one commit per document, out of line as the program's pass.
[[gnu::noinline]] bool pasadaDelPiso(SentenciasDelPiso &s, QSqlDatabase &db, const QString &serie)
{
    QVariantList fila = s.fila;
    for (int d = 0; d < kItems / kPorDocumento; ++d) {
        db.transaction();
        const QString numero = numeroDeDocumento(serie, d);
        for (int i = 0; i < kPorDocumento; ++i)
            if (!pisoDeUnItem(s, fila, numero, i, articuloDe(d, i))) {
                db.rollback();
                return false;
            }
        db.commit();
    }
    return s.fallo.isEmpty();
}

// The baseline's costs are its own arithmetic: before it is timed, it posts an item into an
// article beside the one the program posts the same item into, both standing alike, and the
// articles' average costs, the items' costs and the stock rows must come out the same.
bool pisoComoElPrograma(SentenciasDelPiso &s, clsConexion &cn, QSqlDatabase &db)
{
    const QString programa = QStringLiteral("BP") + QString::number(++g_corrida);
    const QString piso = QStringLiteral("BQ") + QString::number(g_corrida);
    const QString serie = QStringLiteral("Q") + QString::number(g_corrida);
    const auto posteoDelPrograma = [&](const QString &articulo, int documento, int renglon) {
        ClsItitems item;
        llenoItem(item, cn, numeroDeDocumento(serie, documento), renglon, articulo);
        Transaccion t(cn);
        return item.Grabar(QStringLiteral("I")) && posteoStockCostos(item) && t.commit();
    };
    // Both articles hold a first item's stock and cost, posted by the program, so that the
    // compared item, of another amount, averages its cost with what the article held.
    bool bien = true;
    for (const QString &articulo : {programa, piso})
        bien = bien &&
               cn.Execute(QStringLiteral("INSERT INTO ARTICULO (NUMERO,INVENTARIO,PPPML) VALUES "
                                         "(?,'S',0)"),
                          QVariantList{articulo}) &&
               posteoDelPrograma(articulo, articulo == programa ? 0 : 1, 0);
    bien = bien && posteoDelPrograma(programa, 2, 1);
    if (bien) {
        QVariantList fila = s.fila;
        db.transaction();
        bien = pisoDeUnItem(s, fila, numeroDeDocumento(serie, 3), 1, piso) && s.fallo.isEmpty();
        bien = (bien ? db.commit() : db.rollback()) && bien;
    }
    if (!bien) {
        if (s.fallo.isEmpty())
            s.fallo = QStringLiteral("the compared item was not posted: ") + cn.ErrDescription();
        return false;
    }
    const auto leo = [&db](const QString &sentencia, const QString &valor) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(sentencia);
        q.addBindValue(valor);
        QStringList filas;
        if (!q.exec())
            return QStringList{q.lastError().text()};
        while (q.next())
            filas << Contenido(q).join(QLatin1Char(';'));
        return filas;
    };
    const QString articulo = QStringLiteral("SELECT PPPML FROM ARTICULO WHERE NUMERO = ?");
    const QString costoItem =
        QStringLiteral("SELECT PPPML FROM ITITEMS WHERE ARTICULO = ? ORDER BY NROCOMP");
    const QString stock =
        QStringLiteral("SELECT DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS FROM STOCK "
                       "WHERE ARTICULO = ? ORDER BY DEPOSITO,DESPACHO,PARTIDA");
    for (const QString &sentencia : {articulo, costoItem, stock}) {
        const QStringList delPrograma = leo(sentencia, programa);
        const QStringList delPiso = leo(sentencia, piso);
        if (delPrograma != delPiso || delPrograma.isEmpty()) {
            s.fallo = QStringLiteral("the baseline wrote other rows than the program: ") +
                      delPiso.join(QLatin1Char('|')) + QStringLiteral(" against ") +
                      delPrograma.join(QLatin1Char('|'));
            return false;
        }
    }
    return true;
}

void Piso(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    SentenciasDelPiso s(db);
    if (!preparoPiso(s, *ConexionGestion, db) || !pisoComoElPrograma(s, *ConexionGestion, db)) {
        state.SkipWithError(s.fallo.toUtf8().constData());
        devuelvo(e);
        return;
    }
    // A statement that failed, or a row left out, would make the baseline look faster than it
    // is: every item it wrote is counted with its cost and its change stamp.
    QSqlQuery escritos(db);
    if (!escritos.prepare(QStringLiteral("SELECT COUNT(*) FROM ITITEMS WHERE NROCOMP LIKE ? "
                                         "AND PPPML > 0 AND FECMOD IS NOT NULL"))) {
        state.SkipWithError(escritos.lastError().text().toUtf8().constData());
        devuelvo(e);
        return;
    }
    for (auto _ : state) {
        const QString serie = QStringLiteral("P") + QString::number(++g_corrida);
        escritos.bindValue(0, QString(serie + QLatin1Char('%')));
        if (!pasadaDelPiso(s, db, serie) || !escritos.exec() || !escritos.next() ||
            escritos.value(0).toInt() != kItems)
            state.SkipWithError((QStringLiteral("the baseline did not write every row: ") + s.fallo)
                                    .toUtf8()
                                    .constData());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    devuelvo(e);
}

std::map<MotorDePrueba, std::pair<double, double>> g_porSegundo; // program, plain

// Customer invoices accepted as the movements window accepts them; the header's reads of
// "C&ontinuar" are left out of the time measured.
void CtaCte(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    using namespace CtaCteClientes;
    for (auto _ : state) {
        double segundos = 0;
        bool bien = true;
        for (int i = 0; bien && i < kComprobantes; ++i) {
            SesionCtaCteClientes s;
            Cabecera c;
            s.ModoOperacion = QStringLiteral("N");
            s.CamposLimpio(c);
            c.cliente = QStringLiteral("0000001");
            c.codigo = QStringLiteral("FP");
            c.sucursal = QStringLiteral("0001");
            c.vendedor = QStringLiteral("007");
            if (!s.Continuar(c).aceptada) {
                state.SkipWithError("header refused");
                bien = false;
                break;
            }
            c.Habilito(QStringLiteral("COMOperacion"), false);
            s.importes.ml = {};
            s.importes.ml[kGravado] = 100;
            s.importes.ml[kIva] = 21;
            s.importes.ml[kTotal] = 121;
            s.importes.comprobanteLeido = true;
            AceptacionCtaCte a(s, {}, {});
            QElapsedTimer reloj;
            reloj.start();
            if (a.Acepto(c) != FinAceptacion::Registrada) {
                state.SkipWithError("voucher not posted");
                bien = false;
                break;
            }
            segundos += double(reloj.nsecsElapsed()) / 1e9;
        }
        state.SetIterationTime(segundos);
        if (bien)
            g_porSegundo[motor].first = kComprobantes / segundos;
    }
    state.SetItemsProcessed(state.iterations() * kComprobantes);
    devuelvo(e);
}

// The same rows by hand, with the program's three durable commits: the counter read locked
// and raised, the duplicate checks and the pending row; the pending row marked printed; then,
// the counter read locked again and the checks made again under it, the voucher, its head, its
// balance, the audit row and the pending row's delete.
void PisoCtaCte(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    const bool postgres = motor == MotorDePrueba::Postgres;
    QSqlQuery contador(db), sube(db), comprobante(db), cabeza(db), saldo(db), auditoria(db),
        hayCabeza(db), hayComprobante(db), hayControl(db);
    PendienteDelPiso pendiente(db, QStringLiteral("SI091FC0009A"), QStringLiteral("FP"),
                               QStringLiteral("A"), QStringLiteral("CC"));
    hayCabeza.prepare(QStringLiteral("SELECT 1 FROM CTACLI WHERE CLIENTE = '0000001' AND CABEZA "
                                     "= ? AND CODCABEZA = 'FP' AND APLICADO = '000000000000' AND "
                                     "CODAPLICAD = 'FP'"));
    hayComprobante.prepare(QStringLiteral("SELECT 1 FROM CTACLICOMP WHERE CLIENTE = '0000001' "
                                          "AND NROINTERNO = ? AND CODIGO = 'FP'"));
    hayControl.prepare(QStringLiteral("SELECT 1 FROM CONTROL WHERE TIPO = 'FP' AND LETRA = 'A' "
                                      "AND COMPROBANTE = ?"));
    const auto controlo = [&](const QString &numero) {
        for (QSqlQuery *q : {&hayCabeza, &hayComprobante, &hayControl}) {
            q->addBindValue(numero);
            q->exec();
            q->next();
            q->finish();
        }
    };
    contador.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = 'SI091FC0009A'") +
                     (postgres ? QStringLiteral(" FOR UPDATE") : QString()));
    sube.prepare(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI091FC0009A'"));
    comprobante.prepare(QStringLiteral(
        "INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,LETRA,NROREAL,FECEMISION,FECVENC,"
        "VENDEDOR,SIGNO,SIGNOSALDO,GRAVT1ML,IVAT1ML,TOTALML,MONEDAORIG,MONEDAIMP,ESTADOFC) VALUES "
        "('0000001',?,'FP','A',?,'2026-03-10','2026-03-10','007',1,1,100,21,121,'L','L','N')"));
    cabeza.prepare(QStringLiteral(
        "INSERT INTO CTACLI (CLIENTE,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,LETRA,"
        "NROREAL,FECEMISION,FECVENC,VENDEDOR,SIGNO,SIGNOSALDO,TOTALML,MONEDAORIG) VALUES "
        "('0000001',?,'FP','000000000000','FP',?,'A',?,'2026-03-10','2026-03-10','007',1,1,121,"
        "'L')"));
    saldo.prepare(QStringLiteral(
        "UPDATE CTACLI SET SALDOML = (SELECT SUM(TOTALML * SIGNO * SIGNOSALDO) FROM CTACLI C "
        "WHERE C.CLIENTE = '0000001' AND C.CABEZA = ? AND C.CODCABEZA = 'FP') WHERE CLIENTE = "
        "'0000001' AND CABEZA = ? AND CODCABEZA = 'FP' AND APLICADO = '000000000000'"));
    auditoria.prepare(QStringLiteral("INSERT INTO AUDITA (USUARIO,FECHA,MENU,OPERACION,CLAVE,"
                                     "TABLA) VALUES ('BENCH',?,'CC','N',?,'CTACLI')"));
    QSqlQuery(db).exec(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                                      "('SI091FC0009A','00000000')"));
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < kComprobantes; ++i) {
            db.transaction();
            contador.exec();
            const int siguiente =
                contador.next() ? contador.value(0).toString().left(8).toInt() + 1 : 1;
            const QString ocho = QString::number(siguiente).rightJustified(8, QLatin1Char('0'));
            const QString numero = QStringLiteral("0009") + ocho;
            sube.addBindValue(ocho);
            sube.exec();
            controlo(numero);
            const QString sesion(600, QLatin1Char('x'));
            const QVariant id = pendiente.Escribo(numero, sesion);
            db.commit();
            if (!id.isValid()) {
                state.SkipWithError(pendiente.UltimoError().toUtf8().constData());
                break;
            }
            pendiente.MarcoImpreso(id, numero, sesion);
            db.transaction();
            contador.exec();
            contador.next();
            contador.finish();
            controlo(numero);
            comprobante.addBindValue(numero);
            comprobante.addBindValue(numero);
            comprobante.exec();
            cabeza.addBindValue(numero);
            cabeza.addBindValue(numero);
            cabeza.addBindValue(numero);
            cabeza.exec();
            saldo.addBindValue(numero);
            saldo.addBindValue(numero);
            saldo.exec();
            auditoria.addBindValue(QDateTime::currentDateTime());
            auditoria.addBindValue(QString(QStringLiteral("0000001") + numero));
            auditoria.exec();
            pendiente.Borro(id);
            db.commit();
        }
        const double segundos = double(reloj.nsecsElapsed()) / 1e9;
        state.SetIterationTime(segundos);
        g_porSegundo[motor].second = kComprobantes / segundos;
    }
    state.SetItemsProcessed(state.iterations() * kComprobantes);
    devuelvo(e);
}

// Supplier invoices posted as their Accept posts them, numbered from the counter as the
// numbering dialog numbers them.
void Proveedores(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    using namespace PruebasProveedores;
    const ImportesProveedor imp = importes(200, 42, 6);
    const AsientoProveedor a = asiento(248);
    DialogosPosteo d;
    d.PidoNumero = [](const ComprobanteProveedor &) { return elegidoDelContador(); };
    for (auto _ : state) {
        double segundos = 0;
        for (int i = 0; i < kFacturasProveedor; ++i) {
            ComprobanteProveedor c = factura();
            QElapsedTimer reloj;
            reloj.start();
            const FinPosteo fin =
                CtaCteProveedores::Posteo(c, imp, a, {}, false, d, QStringLiteral("Proveedores"));
            segundos += double(reloj.nsecsElapsed()) / 1e9;
            if (fin != FinPosteo::Registrado) {
                state.SkipWithError("supplier invoice not posted");
                break;
            }
        }
        state.SetIterationTime(segundos);
    }
    state.SetItemsProcessed(state.iterations() * kFacturasProveedor);
    devuelvo(e);
}

// The same rows by hand: the counter read locked and raised, the duplicate checks and the
// pending row in one commit; then the duplicate checks again, the pending row's delete, the
// voucher, its head, its balance, the rate, the perception, the audit row and the two entry
// lines in another.
void PisoProveedores(benchmark::State &state, MotorDePrueba motor)
{
    Empresa *e = empresa(state, motor);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    const QString bloqueo =
        motor == MotorDePrueba::Postgres ? QStringLiteral(" FOR UPDATE") : QString();
    QSqlQuery contador(db), sube(db), cabezaUsada(db), comprobanteUsado(db), pendiente(db),
        borro(db), comprobante(db), cabeza(db), suma(db), saldo(db), tasa(db), percepcion(db),
        auditoria(db), imputacion(db);
    contador.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = 'SI091FA0009A'") +
                     bloqueo);
    sube.prepare(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI091FA0009A'"));
    cabezaUsada.prepare(QStringLiteral(
        "SELECT 1 FROM CTAPRO WHERE PROVEEDOR = '0000010' AND CABEZA = ? AND CODCABEZA = 'FA' "
        "AND APLICADO = '000000000000' AND CODAPLICAD = 'FA'"));
    comprobanteUsado.prepare(QStringLiteral("SELECT 1 FROM CTAPROCOMP WHERE PROVEEDOR = "
                                            "'0000010' AND NROINTERNO = ? AND CODIGO = 'FA'"));
    pendiente.prepare(QStringLiteral("INSERT INTO FACPENDIENTES (CLAVE,CASILLA,NUMERO,CODIGO,"
                                     "LETRA,ESTADO,SESION,ORIGEN) VALUES ('SI091FA0009A',1,?,"
                                     "'FA','A','N',?,'CP')"));
    borro.prepare(QStringLiteral("DELETE FROM FACPENDIENTES WHERE NUMERO = ? AND ORIGEN = 'CP'"));
    comprobante.prepare(QStringLiteral(
        "INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,LETRA,NROREAL,CONDCOMPRA,MONEDAIMP,"
        "MONEDAORIG,FECCONTAB,FECEMISION,FECVENC,SIGNO,SIGNOSALDO,TOTALML,GRAVT1ML,IVAT1ML,"
        "PERCIBML,COTIZACION,RAZSOCIAL,CUIT,VTOCAI,FISCAL,CAI,FECALTA,USUARIO) VALUES "
        "('0000010',?,'FA','A','000300001234','01','L','L','2026-12-10','2026-12-10',"
        "'2027-01-09',1,1,248,200,42,6,1,'Diez S.A.','30712345671','2027-06-30','N',"
        "'12345678901234',?,'BENCH')"));
    cabeza.prepare(QStringLiteral(
        "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,NROINTERNO,LETRA,"
        "NROREAL,CONDCOMPRA,MONEDAORIG,FECCONTAB,FECEMISION,FECVENC,SIGNO,SIGNOSALDO,TOTALML,"
        "COTIZACION,RAZSOCIAL,FECALTA,USUARIO) VALUES ('0000010',?,'FA','000000000000','FA',?,"
        "'A','000300001234','01','L','2026-12-10','2026-12-10','2027-01-09',1,1,248,1,"
        "'Diez S.A.',?,'BENCH')"));
    suma.prepare(QStringLiteral("SELECT SUM(TOTALML * SIGNO * SIGNOSALDO) FROM CTAPRO WHERE "
                                "PROVEEDOR = '0000010' AND CABEZA = ? AND CODCABEZA = 'FA'"));
    saldo.prepare(QStringLiteral(
        "UPDATE CTAPRO SET SALDOML = ? WHERE PROVEEDOR = '0000010' AND CABEZA = ? AND "
        "CODCABEZA = 'FA' AND APLICADO = '000000000000' AND CODAPLICAD = 'FA'"));
    tasa.prepare(QStringLiteral("INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,"
                                "ALICUOTA,GRAVADOML,IVAML) VALUES ('0000010',?,'FA',1,21,200,"
                                "42)"));
    percepcion.prepare(QStringLiteral("INSERT INTO CTAPROPERCEP (PROVEEDOR,NROINTERNO,CODIGO,"
                                      "JURISDICCION,ALICUOTA,IMPORTEML) VALUES ('0000010',?,'FA',"
                                      "'01',3,6)"));
    auditoria.prepare(QStringLiteral("INSERT INTO AUDITA (USUARIO,FECHA,MENU,OPERACION,CLAVE,"
                                     "TABLA) VALUES ('BENCH',?,'CP','N',?,'CTAPRO')"));
    imputacion.prepare(QStringLiteral("INSERT INTO IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,RENGLON,"
                                      "IMPUTACION,DH,IMPORTEML) VALUES ('0000010',?,'FA',?,?,?,"
                                      "248)"));
    // The first statement that failed, for the report.
    QString fallo;
    const auto corro = [&fallo](QSqlQuery &q) {
        if (!q.exec() && fallo.isEmpty())
            fallo = q.lastError().text();
    };
    const auto usado = [&](const QString &numero) {
        cabezaUsada.addBindValue(numero);
        corro(cabezaUsada);
        comprobanteUsado.addBindValue(numero);
        corro(comprobanteUsado);
        return cabezaUsada.next() || comprobanteUsado.next();
    };
    // The baseline's rows so far, counted again after each run.
    const auto escritas = [&db] {
        QSqlQuery filas(db);
        filas.exec(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM CTAPROCOMP WHERE NROINTERNO LIKE '0009%') + (SELECT "
            "COUNT(*) FROM CTAPRO WHERE CABEZA LIKE '0009%' AND SALDOML = 248) + (SELECT "
            "COUNT(*) FROM CTAPROTASAS WHERE NROINTERNO LIKE '0009%') + (SELECT COUNT(*) FROM "
            "CTAPROPERCEP WHERE NROINTERNO LIKE '0009%') + (SELECT COUNT(*) FROM IMPUTAC WHERE "
            "NROINTERNO LIKE '0009%') + (SELECT COUNT(*) FROM AUDITA WHERE USUARIO = 'BENCH' "
            "AND MENU = 'CP') - (SELECT COUNT(*) FROM FACPENDIENTES WHERE ORIGEN = 'CP')"));
        return filas.next() ? filas.value(0).toInt() : -1;
    };
    for (auto _ : state) {
        const int antes = escritas();
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < kFacturasProveedor; ++i) {
            db.transaction();
            corro(contador);
            const int siguiente =
                contador.next() ? contador.value(0).toString().left(8).toInt() + 1 : 1;
            const QString ocho = QString::number(siguiente).rightJustified(8, QLatin1Char('0'));
            const QString numero = QStringLiteral("0009") + ocho;
            sube.addBindValue(ocho);
            corro(sube);
            usado(numero);
            pendiente.addBindValue(numero);
            pendiente.addBindValue(QString(600, QLatin1Char('x')));
            corro(pendiente);
            db.commit();
            db.transaction();
            usado(numero);
            borro.addBindValue(numero);
            corro(borro);
            // Dates and stamps go as the program's connection sends them to every engine.
            const QString ahora =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            comprobante.addBindValue(numero);
            comprobante.addBindValue(ahora);
            corro(comprobante);
            cabeza.addBindValue(numero);
            cabeza.addBindValue(numero);
            cabeza.addBindValue(ahora);
            corro(cabeza);
            suma.addBindValue(numero);
            corro(suma);
            saldo.addBindValue(suma.next() ? suma.value(0).toDouble() : 0);
            saldo.addBindValue(numero);
            corro(saldo);
            tasa.addBindValue(numero);
            corro(tasa);
            percepcion.addBindValue(numero);
            corro(percepcion);
            auditoria.addBindValue(ahora);
            auditoria.addBindValue(QString(QStringLiteral("0000010") + numero));
            corro(auditoria);
            const std::pair<const char *, const char *> lineas[] = {{"5.1.01", "D"},
                                                                    {"2.1.01", "H"}};
            int renglon = 0;
            for (const auto &[cuenta, dh] : lineas) {
                imputacion.addBindValue(numero);
                imputacion.addBindValue(++renglon);
                imputacion.addBindValue(QLatin1String(cuenta));
                imputacion.addBindValue(QLatin1String(dh));
                corro(imputacion);
            }
            db.commit();
        }
        const double segundos = double(reloj.nsecsElapsed()) / 1e9;
        state.SetIterationTime(segundos);
        // A statement that failed would make the baseline look faster than it is.
        if (antes < 0 || escritas() - antes != kFacturasProveedor * 7)
            state.SkipWithError((QStringLiteral("the baseline did not write every row: ") + fallo)
                                    .toUtf8()
                                    .constData());
    }
    state.SetItemsProcessed(state.iterations() * kFacturasProveedor);
    devuelvo(e);
}

// The supplier invoices' comparison: one timed pass per repetition, the medians of seven.
void Pasadas(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(7);
    b->ReportAggregatesOnly(true);
}

void Manual(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
}

// The stock posting's comparison: one pass per repetition, the medians of five.
void CincoPasadas(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime()->Repetitions(5);
    b->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK_CAPTURE(Posteo, Sqlite, MotorDePrueba::Sqlite)->Apply(CincoPasadas);
BENCHMARK_CAPTURE(Piso, Sqlite, MotorDePrueba::Sqlite)->Apply(CincoPasadas);
BENCHMARK_CAPTURE(Posteo, Postgres, MotorDePrueba::Postgres)->Apply(CincoPasadas);
BENCHMARK_CAPTURE(Piso, Postgres, MotorDePrueba::Postgres)->Apply(CincoPasadas);
BENCHMARK_CAPTURE(CtaCte, Sqlite, MotorDePrueba::Sqlite)->Apply(Manual);
BENCHMARK_CAPTURE(PisoCtaCte, Sqlite, MotorDePrueba::Sqlite)->Apply(Manual);
BENCHMARK_CAPTURE(CtaCte, Postgres, MotorDePrueba::Postgres)->Apply(Manual);
BENCHMARK_CAPTURE(PisoCtaCte, Postgres, MotorDePrueba::Postgres)->Apply(Manual);
BENCHMARK_CAPTURE(Proveedores, Sqlite, MotorDePrueba::Sqlite)->Apply(Pasadas);
BENCHMARK_CAPTURE(PisoProveedores, Sqlite, MotorDePrueba::Sqlite)->Apply(Pasadas);
BENCHMARK_CAPTURE(Proveedores, Postgres, MotorDePrueba::Postgres)->Apply(Pasadas);
BENCHMARK_CAPTURE(PisoProveedores, Postgres, MotorDePrueba::Postgres)->Apply(Pasadas);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Every table the program's start-up registers, the customers' whole.
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasVentas::Registro();
    VentanasCompras::Registro();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FechaTrabajo = QDate(2026, 3, 10);
    DatosGenerales.EstructuraClientes = QStringLiteral("17");
    DatosGenerales.VariosPreDefecto = DatosGenerales.VariosPre = QStringLiteral("S");
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalCantidades = 2;
    if (!CasosFiltrados(argc, argv))
        return CorroUnProcesoPorFiltro({QStringLiteral("/Sqlite"), QStringLiteral("/Postgres")});
    InicioIntercalado(argc, argv);
    InformeDeMedianas informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    for (const auto &[motor, porSegundo] : g_porSegundo)
        if (porSegundo.first > 0 && porSegundo.second > 0)
            std::printf("comprobantes de cuenta corriente por segundo, %s: programa %.1f, "
                        "sentencias preparadas %.1f, relación %.2f\n",
                        motor == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL", porSegundo.first,
                        porSegundo.second, porSegundo.second / porSegundo.first);
    for (const char *motor : {"Sqlite", "Postgres"}) {
        const double programa = informe.tiempos[std::string("Posteo/") + motor];
        const double piso = informe.tiempos[std::string("Piso/") + motor];
        if (programa > 0 && piso > 0)
            std::printf("ítems de stock y costos por segundo, %s: programa %.0f, sentencias "
                        "preparadas %.0f, relación %.2f\n",
                        motor, kItems / (programa / 1000), kItems / (piso / 1000), programa / piso);
    }
    for (const char *motor : {"Sqlite", "Postgres"}) {
        const double programa = informe.tiempos[std::string("Proveedores/") + motor];
        const double piso = informe.tiempos[std::string("PisoProveedores/") + motor];
        if (programa > 0 && piso > 0)
            std::printf("facturas de proveedor por segundo, %s: programa %.1f, sentencias "
                        "preparadas %.1f, relación %.2f\n",
                        motor, kFacturasProveedor / (programa / 1000),
                        kFacturasProveedor / (piso / 1000), programa / piso);
    }
    g_empresas.clear();
    ConexionGestion.reset();
    benchmark::Shutdown();
    return 0;
}
