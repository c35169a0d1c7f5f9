// Confirming counter sales of 200 lines paid in cash, each committed durably, on SQLite and on the
// PostgreSQL server that TMOX_TEST_PG names (skipped without one): the program's confirmation as
// the counter window's Accept makes it (the number from the counter with its pending row, the print
// that prints nothing, the posting: goods voucher and items, stock, the articles' and the
// customer's last sale, account voucher, head row with its balance, rate row, the fund movement
// "FM" with its two lines, audit rows, the pending row removed) beside, in the same run, a plain
// baseline that writes the same rows by the program's own statements, prepared once by QSqlQuery
// and bound by position, with the same commits. What the plain side leaves out is the program's own
// work on the sale, which weighs most on SQLite, where the statements cost least. Measured with
// perf there (the confirmation's samples taken as a whole), the engine's work is alike on both
// sides, 31 % of the program's samples and as many samples as it takes of the plain side's; the
// rest is the program's. Each line's amounts in both currencies, and its rate added into the rates'
// table, which holds them as text read back and written again for every line, 10 %, and the
// article's taxes for them 2.6 %; the sale kept in its pending row as the text of the whole voucher
// (110 KB for 200 lines), made when the number is taken and again when it is printed, 8.5 %, where
// the plain side binds a text made once before its runs; the article's row taken into its record
// field by field for each line, 5.5 %. Those are what the program spends past the plain side (its
// samples there 1.38 times the plain side's; counted by callgrind, 132 million instructions a sale
// against 105 million), whose own extra is QSqlQuery's binding by position, 28 % of its samples.
// Sales per second of each, from the medians of nine interleaved runs, and their ratio are printed.
// Each engine runs in a process of its own.

#include "Auditoria.h"
#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "ConfirmacionFactura.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "FacturaDePrueba.h"
#include "InformeDeMedianas.h"
#include "PendienteDelPiso.h"
#include "SentenciasDelPrograma.h"
#include "SesionGuardada.h"
#include "TablasComunes.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace SesionFacturacion;

constexpr int kLineas = 200;
constexpr int kArticulos = 20;
constexpr int kVentas = 10; // per timed run
const QString kContador = QStringLiteral("SI091FC0001A");

struct EmpresaDelMostrador : EmpresaConPiso
{
    explicit EmpresaDelMostrador(MotorDePrueba motor) : EmpresaConPiso(motor)
    {
        if (!abierta)
            return;
        // VAT 21 % as rate 1, the code FA printing invoices A, and the funds accounts of the
        // code: the customer's at slot 1, local cash at 3.
        const std::pair<const char *, QString> filas[] = {
            {"SI021A01", FilaDeTablas({{1, "IVA 21"}, {19, "DAA D"}, {26, "  21.00"}, {61, "1"}})},
            {"SI121FA",
             FilaDeTablas({{1, "Factura"}, {16, "FC"}, {19, "1"}, {21, "A"}, {60, "+"}})},
            {"SI581VFA00",
             FilaDeTablas({{1, "1.3.01"}, {13, "1.3.02"}, {25, "1.1.01"}, {49, "1.1.05"}})}};
        lista = piso.OpenDB() && GraboFilasTablas(*ConexionGestion, filas) &&
                ConexionGestion->Execute(
                    QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE) "
                                   "VALUES ('0000001','Cliente Uno','01','S')"));
        for (int a = 0; lista && a < kArticulos; ++a) {
            const QString art = articulo(a);
            lista = ConexionGestion->Execute(
                        QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO) "
                                       "VALUES (?,?,'01','S')"),
                        QVariantList{art, QString(QStringLiteral("Articulo ") + art)}) &&
                    ConexionGestion->Execute(
                        QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,"
                                       "UNIDADES,BULTOS) VALUES (?,'01','0','0',1000000,1000000)"),
                        QVariantList{art});
        }
        if (!lista)
            error = piso.Fallo() ? piso.ErrDescription() : ConexionGestion->ErrDescription();
    }
    static QString articulo(int a) { return QStringLiteral("M%1").arg(a, 2, 10, QLatin1Char('0')); }
};

std::unique_ptr<EmpresaDelMostrador> g_empresa;

// The sale: one unit of each line at prices of 10.00 up, the articles in turn, paid in cash
// with the payment tab left empty, so that the cash takes the total.
DatosPosteo venta()
{
    DatosPosteo d = FacturaDePrueba::FacturaSinNumero(EmpresaDelMostrador::articulo(0));
    d.totales.TotalComprobante = 0;
    for (int i = 0; i < kLineas; ++i)
        FacturaDePrueba::Linea(d, i, EmpresaDelMostrador::articulo(i % kArticulos), 1, 10 + i);
    d.comprobante.variante = Variante::Mostrador;
    d.condicion.ingresaFormaPago = d.condicion.saldoCero = QStringLiteral("S");
    d.cobro.tab.cotizacion = d.cabecera.cotizacion;
    return d;
}

bool vendo(ConfirmacionFactura &c)
{
    DatosPosteo d = venta();
    return c.Confirmo(d) == FinConfirmacion::Registrada;
}

void Mostrador(benchmark::State &state)
{
    if (!EmpresaDelCaso(state, g_empresa))
        return;
    ConfirmacionFactura c({}, {}, Variante::Mostrador);
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < kVentas; ++i)
            if (!vendo(c)) {
                state.SkipWithError(
                    ("the sale was not posted: " + ConexionGestion->ErrDescription())
                        .toUtf8()
                        .constData());
                return;
            }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * kVentas);
}

// ---- the baseline --------------------------------------------------------------------------

// One table's rows as the program's insert left them for the sample sale, in the order of its
// columns, with where the sale's numbers and the stamps stand in them.
struct FilasDelPiso
{
    explicit FilasDelPiso(const QSqlDatabase &db) : insercion(db) {}
    QSqlQuery insercion;
    std::vector<QVariantList> filas;
    std::vector<int> sellos;
};

// A sale's numbers: the voucher's twelve digits (branch and number) and the counter's eight.
struct Numeros
{
    QString completo, ocho;
};

// What the baseline runs, each the program's own text, as its connection sent it when it
// confirmed the sample sale.
struct SentenciasDelPiso
{
    explicit SentenciasDelPiso(const QSqlDatabase &db)
        : contador(db), sube(db), hayControl(db), hayCabeza(db), hayComprobante(db),
          hayMovimiento(db), hayItems(db), articulo(db), stock(db), vacio(db), ultimaVenta(db),
          suma(db), saldo(db), tasasFuera(db), percepcionesFuera(db), ultimaVentaCliente(db),
          cabeza(db), items(db), comprobante(db), libro(db), tasas(db), fondos(db), renglones(db),
          auditoria(db),
          pendiente(db, kContador, QStringLiteral("FA"), QStringLiteral("A"), QStringLiteral("MO"))
    {
    }
    QSqlQuery contador, sube, hayControl, hayCabeza, hayComprobante, hayMovimiento, hayItems,
        articulo, stock, vacio, ultimaVenta, suma, saldo, tasasFuera, percepcionesFuera,
        ultimaVentaCliente;
    FilasDelPiso cabeza, items, comprobante, libro, tasas, fondos, renglones, auditoria;
    PendienteDelPiso pendiente;
    Numeros muestra;
    // Where the item rows hold the article and the quantities.
    int articuloItem = -1, unidades = -1, bultos = -1;
    // Where the engine locks rows, the program reads the sale's articles once, all together
    // under lock, before its lines, and its lines take them from that read: as many values as
    // the sale has articles. 0 where each line reads its article.
    int articulosJuntos = 0;
    QString sesion, fallo;
};

// Every row of the program's insert into `tabla` that `donde` finds for the sample sale, read
// back in the order of the insert's columns.
bool preparoFilas(FilasDelPiso &f, const QStringList &textos, const QString &tabla,
                  const QSqlDatabase &db, const QString &donde, const QVariant &valor,
                  QString &fallo)
{
    const QString comienzo = QStringLiteral("INSERT INTO ") + tabla;
    QString insercion;
    // The audit's insert comes with a leading blank.
    for (const QString &t : textos)
        if (const QString sin = t.trimmed(); sin.startsWith(comienzo + QLatin1Char(' ')) ||
                                             sin.startsWith(comienzo + QLatin1Char('(')))
            insercion = t;
    if (insercion.isEmpty()) {
        fallo = QStringLiteral("the program wrote no row in ") + tabla;
        return false;
    }
    const QStringList columnas = ColumnasInsertadas(insercion);
    if (!Preparo(f.insercion, textos, insercion, static_cast<int>(columnas.size()), fallo))
        return false;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString nombre = insercion.trimmed().mid(12).section(QLatin1Char('('), 0, 0).trimmed();
    if (!q.prepare(QStringLiteral("SELECT ") + columnas.join(QLatin1Char(',')) +
                   QStringLiteral(" FROM ") + nombre + QStringLiteral(" WHERE ") + donde)) {
        fallo = q.lastError().text();
        return false;
    }
    q.addBindValue(valor);
    if (!Corro(q, fallo))
        return false;
    while (q.next()) {
        QVariantList fila;
        for (qsizetype k = 0; k < columnas.size(); ++k)
            fila << q.value(static_cast<int>(k));
        f.filas.push_back(fila);
    }
    for (const char *sello : {"FECALTA", "FECHA"})
        if (const qsizetype k = columnas.indexOf(QLatin1String(sello));
            k >= 0 && (tabla == QLatin1String("AUDITA") || qstrcmp(sello, "FECALTA") == 0))
            f.sellos.push_back(static_cast<int>(k));
    if (f.filas.empty())
        fallo = QStringLiteral("the sample sale left no row in ") + tabla;
    return !f.filas.empty();
}

bool preparoPiso(SentenciasDelPiso &s, clsConexion &cn, const QSqlDatabase &db, bool postgres)
{
    QStringList textos;
    {
        const SentenciasEnviadas enviadas(cn);
        ConfirmacionFactura c({}, {}, Variante::Mostrador);
        if (!vendo(c)) {
            s.fallo = QStringLiteral("the sample sale was not posted: ") + cn.ErrDescription();
            return false;
        }
        textos = enviadas.textos();
    }
    QSqlQuery ultima(db);
    ultima.exec(QStringLiteral("SELECT MAX(NROCOMP) FROM ITCABEZA"));
    s.muestra.completo = ultima.next() ? ultima.value(0).toString() : QString();
    s.muestra.ocho = s.muestra.completo.right(8);
    const QVariant numero = s.muestra.completo;
    const QVariant ocho = s.muestra.ocho;
    const auto clave = [&](const QString &texto) {
        return QString(QStringLiteral("%") + texto + QStringLiteral("%"));
    };
    if (!preparoFilas(s.cabeza, textos, QStringLiteral("ITCABEZA"), db,
                      QStringLiteral("NROCOMP = ?"), numero, s.fallo) ||
        !preparoFilas(s.items, textos, QStringLiteral("ITITEMS"), db,
                      QStringLiteral("NROCOMP = ? ORDER BY ITEM"), numero, s.fallo) ||
        !preparoFilas(s.comprobante, textos, QStringLiteral("CTACLICOMP"), db,
                      QStringLiteral("NROINTERNO = ?"), numero, s.fallo) ||
        !preparoFilas(s.libro, textos, QStringLiteral("CTACLI"), db,
                      QStringLiteral("NROINTERNO = ?"), numero, s.fallo) ||
        !preparoFilas(s.tasas, textos, QStringLiteral("CTACLITASAS"), db,
                      QStringLiteral("NROINTERNO = ?"), numero, s.fallo) ||
        !preparoFilas(s.fondos, textos, QStringLiteral("MOVFDOSC"), db,
                      QStringLiteral("NUMERO = ?"), ocho, s.fallo) ||
        !preparoFilas(s.renglones, textos, QStringLiteral("MOVFDOSI"), db,
                      QStringLiteral("NUMERO = ? ORDER BY RNG"), ocho, s.fallo) ||
        !preparoFilas(s.auditoria, textos, QStringLiteral("AUDITA"), db,
                      QStringLiteral("CLAVE LIKE ? ORDER BY SECUENCIA"), clave(s.muestra.completo),
                      s.fallo))
        return false;
    // Each statement with as many values as the baseline binds to it.
    const std::pair<QSqlQuery *, std::pair<const char *, int>> sentencias[] = {
        {&s.hayControl, {"SELECT 1 AS HAY FROM CONTROL ", 3}},
        {&s.hayCabeza, {"SELECT 1 AS HAY FROM CTACLI ", 5}},
        {&s.hayComprobante, {"SELECT 1 AS HAY FROM CTACLICOMP ", 3}},
        {&s.hayMovimiento, {"SELECT 1 AS HAY FROM ITCABEZA ", 4}},
        {&s.hayItems, {"SELECT 1 AS HAY FROM ITITEMS ", 4}},
        {&s.stock, {"INSERT INTO STOCK ", 8}},
        {&s.vacio, {"DELETE FROM STOCK ", 4}},
        {&s.ultimaVenta, {"UPDATE ARTICULO SET FECULTVTA", 3}},
        {&s.suma, {"SELECT SUM(TOTALML * SIGNO * SIGNOSALDO)", 3}},
        {&s.saldo, {"UPDATE CTACLI SET SALDOML", 7}},
        {&s.tasasFuera, {"DELETE FROM CTACLITASAS ", 3}},
        {&s.percepcionesFuera, {"DELETE FROM CTACLIPERCEP ", 3}},
        {&s.ultimaVentaCliente, {"UPDATE CLIENTES SET FECULTVTA", 3}}};
    for (const auto &[q, texto] : sentencias)
        if (!Preparo(*q, textos, QLatin1String(texto.first), texto.second, s.fallo))
            return false;
    const QString articulo = QStringLiteral("SELECT NUMERO,INVENTARIO,");
    for (const QString &t : std::as_const(textos))
        if (t.startsWith(articulo) && t.contains(QStringLiteral(" NUMERO IN ("))) {
            s.articulosJuntos = static_cast<int>(t.count(QLatin1Char('?')));
            break;
        }
    if (!Preparo(s.articulo, textos, articulo, std::max(s.articulosJuntos, 1), s.fallo))
        return false;
    s.contador.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = ?") +
                       (postgres ? QStringLiteral(" FOR UPDATE") : QString()));
    s.sube.prepare(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = ?"));
    const QStringList columnas = ColumnasInsertadas(s.items.insercion.lastQuery());
    s.articuloItem = static_cast<int>(columnas.indexOf(QStringLiteral("ARTICULO")));
    s.unidades = static_cast<int>(columnas.indexOf(QStringLiteral("UNIDADES")));
    s.bultos = static_cast<int>(columnas.indexOf(QStringLiteral("BULTOS")));
    if (s.articuloItem < 0 || s.unidades < 0 || s.bultos < 0 ||
        s.items.filas.size() != std::size_t(kLineas) || s.renglones.filas.size() != 2) {
        s.fallo = QStringLiteral("the sample sale's rows are not those of a counter sale");
        return false;
    }
    // The pending row holds the sale as the program keeps it, of the program's own length.
    s.sesion = QString::fromUtf8(SesionEnTexto(venta()));
    return true;
}

// The row with the sale's numbers for the sample's and the stamps of now, as the program's
// connection sends them.
void conNumeros(QVariantList &fila, const FilasDelPiso &f, const Numeros &muestra, const Numeros &n,
                const QString &ahora)
{
    for (QVariant &v : fila)
        if (v.typeId() == QMetaType::QString) {
            QString t = v.toString();
            if (t == muestra.ocho)
                t = n.ocho;
            else
                t.replace(muestra.completo, n.completo);
            v = t;
        }
    for (int k : f.sellos)
        fila[k] = ahora;
}

bool escribo(FilasDelPiso &f, const QVariantList &fila, QString &fallo)
{
    for (qsizetype k = 0; k < fila.size(); ++k)
        f.insercion.bindValue(static_cast<int>(k), fila[k]);
    return Corro(f.insercion, fallo);
}

bool escriboTodas(FilasDelPiso &f, const Numeros &muestra, const Numeros &n, const QString &ahora,
                  QString &fallo)
{
    bool bien = true;
    for (QVariantList fila : f.filas) {
        conNumeros(fila, f, muestra, n, ahora);
        bien = escribo(f, fila, fallo) && bien;
    }
    return bien;
}

// A read as the program's are made: bound by position and read to its end.
bool leo(QSqlQuery &q, const QVariantList &valores, QString &fallo)
{
    for (qsizetype k = 0; k < valores.size(); ++k)
        q.bindValue(static_cast<int>(k), valores[k]);
    if (!Corro(q, fallo))
        return false;
    while (q.next()) {
    }
    return true;
}

// One sale by hand, with the program's commits: the counter read (locked) and raised, the
// duplicate checks and the pending row; the pending row marked printed; then the voucher, each
// line with its article read (or all of them before the lines, under lock), its stock and the
// article's last sale, the account voucher, its head and balance, rates, the customer's last sale,
// the fund movement, the audit rows and the pending row's delete.
bool pisoDeUnaVenta(SentenciasDelPiso &s, QSqlDatabase &db)
{
    QString &fallo = s.fallo;
    const QVariant cliente = QStringLiteral("0000001");
    const QVariant codigo = QStringLiteral("FA");
    const QVariant letra = QStringLiteral("A");
    const QVariant emision = QStringLiteral("2026-03-10");
    const QVariant deposito = QStringLiteral("01");
    const QVariant cero = QStringLiteral("0");
    const QVariant sinAplicar = QStringLiteral("000000000000");
    bool bien = db.transaction();
    s.contador.bindValue(0, kContador);
    bien = Corro(s.contador, fallo) && bien;
    const int siguiente =
        s.contador.next() ? s.contador.value(0).toString().left(8).toInt() + 1 : 1;
    s.contador.finish();
    const Numeros n{QStringLiteral("0001") +
                        QString::number(siguiente).rightJustified(8, QLatin1Char('0')),
                    QString::number(siguiente).rightJustified(8, QLatin1Char('0'))};
    s.sube.bindValue(0, n.ocho);
    s.sube.bindValue(1, kContador);
    bien = Corro(s.sube, fallo) && bien;
    const auto controlo = [&] {
        return leo(s.hayControl, {codigo, letra, n.completo}, fallo) &&
               leo(s.hayCabeza, {cliente, n.completo, codigo, sinAplicar, codigo}, fallo) &&
               leo(s.hayComprobante, {cliente, n.completo, codigo}, fallo) &&
               leo(s.hayMovimiento, {emision, codigo, n.completo, letra}, fallo) &&
               leo(s.hayItems, {emision, codigo, n.completo, letra}, fallo);
    };
    bien = controlo() && bien;
    const QVariant id = s.pendiente.Escribo(n.completo, s.sesion);
    bien = db.commit() && id.isValid() && bien;
    s.pendiente.MarcoImpreso(id, n.completo, s.sesion);

    const QString ahora =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    bien = db.transaction() && bien;
    bien = escriboTodas(s.cabeza, s.muestra, n, ahora, fallo) && bien;
    if (s.articulosJuntos > 0) {
        QStringList articulos;
        for (const QVariantList &fila : std::as_const(s.items.filas))
            articulos << fila[s.articuloItem].toString().trimmed();
        articulos.removeDuplicates();
        if (articulos.size() != s.articulosJuntos) {
            fallo = QStringLiteral("the sale's articles are not those the program locked");
            bien = false;
        } else {
            bien = leo(s.articulo, QVariantList(articulos.begin(), articulos.end()), fallo) && bien;
        }
    }
    for (QVariantList fila : s.items.filas) {
        conNumeros(fila, s.items, s.muestra, n, ahora);
        bien = escribo(s.items, fila, fallo) && bien;
        const QVariant art = fila[s.articuloItem];
        if (s.articulosJuntos == 0)
            bien = leo(s.articulo, {art}, fallo) && bien;
        const QVariant unidades = -fila[s.unidades].toDouble();
        const QVariant bultos = -fila[s.bultos].toDouble();
        bien =
            leo(s.stock, {art, deposito, cero, cero, unidades, bultos, unidades, bultos}, fallo) &&
            bien;
        bien = leo(s.vacio, {art, deposito, cero, cero}, fallo) && bien;
        bien = leo(s.ultimaVenta, {emision, art, emision}, fallo) && bien;
    }
    bien = escriboTodas(s.comprobante, s.muestra, n, ahora, fallo) && bien;
    bien = escriboTodas(s.libro, s.muestra, n, ahora, fallo) && bien;
    for (const QVariant &v : {cliente, QVariant(n.completo), codigo})
        s.suma.addBindValue(v);
    bien = Corro(s.suma, fallo) && s.suma.next() && bien;
    const QVariant saldoML = s.suma.value(0), saldoME = s.suma.value(1);
    s.suma.finish();
    bien =
        leo(s.saldo, {saldoML, saldoME, cliente, n.completo, codigo, sinAplicar, codigo}, fallo) &&
        bien;
    bien = leo(s.tasasFuera, {cliente, n.completo, codigo}, fallo) && bien;
    bien = escriboTodas(s.tasas, s.muestra, n, ahora, fallo) && bien;
    bien = leo(s.percepcionesFuera, {cliente, n.completo, codigo}, fallo) && bien;
    bien = leo(s.ultimaVentaCliente, {emision, cliente, emision}, fallo) && bien;
    bien = escriboTodas(s.fondos, s.muestra, n, ahora, fallo) && bien;
    bien = escriboTodas(s.renglones, s.muestra, n, ahora, fallo) && bien;
    bien = escriboTodas(s.auditoria, s.muestra, n, ahora, fallo) && bien;
    s.pendiente.Borro(id);
    return db.commit() && bien;
}

// The baseline's rows are the program's: a sale by hand must leave, in every table and column,
// what the program's sample sale left, but for the sale's numbers, the stamps and the audit's
// sequence.
bool pisoComoElPrograma(SentenciasDelPiso &s, QSqlDatabase &db)
{
    if (!pisoDeUnaVenta(s, db))
        return false;
    QSqlQuery ultima(db);
    ultima.exec(QStringLiteral("SELECT MAX(NROCOMP) FROM ITCABEZA"));
    const QString completo = ultima.next() ? ultima.value(0).toString() : QString();
    const Numeros n{completo, completo.right(8)};
    const auto leo = [&db](const QString &tabla, const QString &donde, const QString &valor,
                           const Numeros *desde, const Numeros &hacia) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") + donde);
        q.addBindValue(valor);
        QStringList filas;
        if (!q.exec())
            return QStringList{q.lastError().text()};
        while (q.next()) {
            QStringList columnas;
            const QSqlRecord r = q.record();
            for (int k = 0; k < r.count(); ++k) {
                const QString nombre = r.fieldName(k).toUpper();
                if (nombre == QLatin1String("FECALTA") || nombre == QLatin1String("SECUENCIA") ||
                    (tabla == QLatin1String("AUDITA") && nombre == QLatin1String("FECHA")))
                    continue;
                QString v = q.value(k).toString();
                if (desde && v == desde->ocho)
                    v = hacia.ocho;
                else if (desde)
                    v.replace(desde->completo, hacia.completo);
                columnas << nombre + QLatin1Char('=') + v;
            }
            filas << columnas.join(QLatin1Char(';'));
        }
        return filas;
    };
    const std::array<std::pair<const char *, const char *>, 8> tablas{{
        {"ITCABEZA", "NROCOMP = ?"},
        {"ITITEMS", "NROCOMP = ? ORDER BY ITEM"},
        {"CTACLICOMP", "NROINTERNO = ?"},
        {"CTACLI", "NROINTERNO = ?"},
        {"CTACLITASAS", "NROINTERNO = ?"},
        {"MOVFDOSC", "NUMERO = ?"},
        {"MOVFDOSI", "NUMERO = ? ORDER BY RNG"},
        {"AUDITA", "CLAVE LIKE ? ORDER BY SECUENCIA"},
    }};
    for (const auto &[nombre, donde] : tablas) {
        const QString tabla = QLatin1String(nombre);
        const bool ocho = tabla.startsWith(QLatin1String("MOVFDOS"));
        const auto valor = [&](const Numeros &de) {
            if (tabla == QLatin1String("AUDITA"))
                return QString(QStringLiteral("%") + de.completo + QStringLiteral("%"));
            return ocho ? de.ocho : de.completo;
        };
        const QStringList programa =
            leo(tabla, QLatin1String(donde), valor(s.muestra), &s.muestra, n);
        const QStringList piso = leo(tabla, QLatin1String(donde), valor(n), nullptr, n);
        if (programa != piso || programa.isEmpty()) {
            s.fallo = QStringLiteral("the baseline wrote other rows of ") + tabla +
                      QStringLiteral(" than the program: ") + piso.join(QLatin1Char('|')) +
                      QStringLiteral(" against ") + programa.join(QLatin1Char('|'));
            return false;
        }
    }
    return true;
}

// The same sales by hand on the baseline's connection.
void Piso(benchmark::State &state)
{
    EmpresaDelMostrador *e = EmpresaDelCaso(state, g_empresa);
    if (!e)
        return;
    QSqlDatabase db = e->piso.ConexionActiva();
    SentenciasDelPiso s(db);
    if (!preparoPiso(s, *ConexionGestion, db, MotorDelCaso(state) == MotorDePrueba::Postgres) ||
        !pisoComoElPrograma(s, db)) {
        state.SkipWithError(s.fallo.toUtf8().constData());
        return;
    }
    // A statement that failed, or a row left out, would make the baseline look faster than it
    // is: each run's sales are counted with every item and both fund lines.
    const auto filas = [&db](const char *tabla) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla));
        return q.next() ? q.value(0).toInt() : -1;
    };
    for (auto _ : state) {
        const int cabezas = filas("ITCABEZA"), items = filas("ITITEMS"),
                  renglones = filas("MOVFDOSI");
        QElapsedTimer reloj;
        reloj.start();
        bool bien = true;
        for (int i = 0; bien && i < kVentas; ++i)
            bien = pisoDeUnaVenta(s, db);
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
        if (!bien || filas("ITCABEZA") != cabezas + kVentas ||
            filas("ITITEMS") != items + kVentas * kLineas ||
            filas("MOVFDOSI") != renglones + 2 * kVentas || filas("FACPENDIENTES") != 0) {
            state.SkipWithError(
                ("the baseline did not write every row: " + s.fallo).toUtf8().constData());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kVentas);
}

} // namespace

BENCHMARK(Mostrador)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(Piso)->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TablasRegistros::Registro();
    TablasComunes::Registro();
    TablasSeguridad::Registro();
    FacturaDePrueba::DatosGeneralesDelPuesto();
    ControlDeClaves = true;
    InformeDeMedianas informe;
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe, true))
        return *fin;
    const double programa = informe.tiempos["Mostrador"];
    const double piso = informe.tiempos["Piso"];
    if (programa > 0 && piso > 0)
        std::printf("Ventas de mostrador de %d renglones por segundo: programa %.1f, piso %.1f; "
                    "el programa tarda %.2f veces el piso\n",
                    kLineas, kVentas / (programa / 1000), kVentas / (piso / 1000), programa / piso);
    g_empresa.reset();
    CierroConexionesDelPrograma();
    benchmark::Shutdown();
    return 0;
}
