// Goods receptions of 20 items against a purchase order, posted as the reception posts them, on
// SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL: each item with one serial, the
// supplier voucher with its rate lines and a three-line entry, one durable commit for the
// number and its pending row and one for the posting (the goods voucher, the order's rows held
// and updated, stock and average cost, serials and their history, the audit row, the ledger
// and voucher rows, the rates, the entry, the supplier's last purchase). Beside it, in the same
// run, the same rows by prepared QSqlQuery statements with the same commits; receptions per
// second of each and their ratio are printed, from the medians of nine runs. A second case runs
// each reception through the confirmation, its number taken from the code's counter (read, then
// raised with the duplicate check and the pending row in one commit) and printed nowhere, beside
// the same statements with the counter's read and raise added. Each engine runs in a process of
// its own.
//
// What keeps a reception above 1.5 times its plain statements on SQLite, in shares of the CPU of
// the timed posting (perf, the samples under the number and the posting, three times the plain
// side's): the two commits 20 %, with more pages to write than the plain side's same two, since the
// pending row holds the whole voucher as text (6.9 KB, written and then deleted with what it held
// read back) and the rows written are wider, with more indexes, and the log's checkpoints take
// three times the plain side's samples; in time, by SQLite's own statement times, a commit takes
// 0.62 ms against the plain side's 0.59 on a quiet disk, 2.8 against 2.0 ms on one the machine's
// other work keeps busy. The voucher made into that text 7 %, where the plain side writes 4,000
// bytes it has ready; the pending row written and deleted 4 % and its lock file made and removed
// 4 %, which the plain side has no use for; the duplicate checks under the posting (the goods
// voucher's number, the ledger, the voucher table, the control file, the supplier's printed number)
// 2 %; each serial's row read before it is written, since a unit that went out and comes back is
// brought back, not inserted, 13 %; the stock row raised or made in one statement, an emptied one
// removed and the article's units summed for its average cost 8 %; the order's rows held, its
// header read whole and its open rows looked for, then each row raised 6 %; the articles read whole
// in one statement 6 % (the plain side reads one value of each); the supplier voucher with its
// ledger head and balance, its rates, perceptions and entry written anew 5 %; the session copied
// for the attempt 3 %; the rest (21 %) the goods voucher and its items written through their
// records, every column bound, and the rate table built twice from the tax rows. The confirmation
// makes the text twice (numbered, then printed: 11 %), rewrites the pending row when printed in a
// durable commit of its own (0.24 ms a reception on the quiet disk, 2.3 on the busy one), so that a
// reception resumed after a crash is not printed twice, and checks both numbers before it takes its
// own and again under the posting.

#include "AsientoRecepcion.h"
#include "BaseDePrueba.h"
#include "CabeceraProveedor.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "ConfirmacionRecepcion.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "GrabacionRecepcion.h"
#include "InformeDeMedianas.h"
#include "NumeroDelContador.h"
#include "PosteoDocumento.h"
#include "PosteoMedido.h"
#include "ProcesoPorCaso.h"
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
#include <tuple>
#include <vector>

namespace {

constexpr int kRecepciones = 100;
constexpr int kItems = 20;

struct EmpresaRecepciones : EmpresaConPiso
{
    explicit EmpresaRecepciones(MotorDePrueba motor) : EmpresaConPiso(motor)
    {
        if (!abierta)
            return;
        clsConexion *gestion = ConexionGestion.get();
        lista = piso.OpenDB();
        const auto fila = FilaDeTablas;
        // The reception code (an invoice with stock entry, cost and price updates and the entry
        // model "M1"), VAT 21, the model's lines and their accounts.
        const std::pair<const char *, QString> tablas[] = {
            {"SI121RC", fila({{1, "Recepcion"}, {16, "FP"}, {22, "ESS"}, {50, "PM1"}, {60, "+"}})},
            {"SI021A21", fila({{1, "IVA 21"}, {19, "DCCCC"}, {26, "  21.00"}, {61, "1"}})},
            {"SI561M101", fila({{1, "*"}, {16, "D"}, {17, "1"}})},
            {"SI561M102", fila({{1, "1.1.05"}, {16, "D"}, {17, "3"}})},
            {"SI561M103", fila({{1, "/"}, {16, "H"}, {17, "D"}})},
            // The entry's accounts, where the confirmation's check of the entry finds them.
            {"SI4314.1.01", fila({{1, "Compras"}})},
            {"SI4311.1.05", fila({{1, "IVA Credito Fiscal"}})},
            {"SI4312.1.01", fila({{1, "Proveedores"}})}};
        lista = lista && GraboFilasTablas(*gestion, tablas);
        lista = lista && gestion->Execute(QStringLiteral(
                             "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUTACML,IMPUTACME) "
                             "VALUES ('0000010','Diez S.A.','30712345671','2.1.01','2.1.01')"));
        // An order that outlasts every run of both, one row per article.
        lista = lista && gestion->Execute(QStringLiteral(
                             "INSERT INTO OCCABEZA (PROVEEDOR,NUMERO,USRAPROB,CONGELA) VALUES "
                             "('0000010','000100000007','JEFE','S')"));
        for (int a = 0; lista && a < kItems; ++a) {
            const QString articulo = QStringLiteral("R%1").arg(a, 2, 10, QLatin1Char('0'));
            lista = gestion->Execute(
                        QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,"
                                       "NROSERIE,IMPCOMPRA,PPPML) VALUES (?,'Articulo','21','S',"
                                       "'S','4.1.01',0)"),
                        {articulo}) &&
                    gestion->Execute(
                        QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,"
                                       "CANTPED,BULTPED,CANTREC,BULTREC,PRECIO,CUMPLIDO) VALUES "
                                       "('0000010','000100000007',?,?,1000000,1000000,0,0,10,"
                                       "'N')"),
                        {QString::number(a + 1).rightJustified(3, QLatin1Char('0')), articulo});
        }
        if (!lista)
            error = gestion->ErrDescription() + piso.ErrDescription();
    }
};

std::unique_ptr<EmpresaRecepciones> g_empresa;
int g_numero = 0;

Recepcion::SesionRecepcion recepcion(int numero)
{
    Recepcion::SesionRecepcion s;
    Recepcion::Cabecera &c = s.cabecera;
    c.proveedor = QStringLiteral("0000010");
    c.razonSocial = QStringLiteral("Diez S.A.");
    c.cuit = QStringLiteral("30712345671");
    c.codigoMovimiento = QStringLiteral("RC");
    CtaCteProveedores::LeoCodMovimiento(c.codigoMovimiento, c.tipo);
    c.contable = c.emision = c.vencimiento = QDate(2026, 4, 6);
    c.ordenS = QStringLiteral("0001");
    c.orden = QStringLiteral("00000007");
    c.congela = QStringLiteral("S");
    c.generaCtaCte = true;
    c.numero = QStringLiteral("0001") + QString::number(numero).rightJustified(8, u'0');
    for (int slot = 1; slot <= 2; ++slot)
        for (int linea = 1; linea <= 5; ++linea)
            s.impuestos.letras[std::size_t(slot)][std::size_t(linea)] = QStringLiteral("A");
    s.CalculoFactores();
    for (int i = 0; i < kItems; ++i) {
        RegistroItemRecepcion r;
        r.Articulo = QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
        r.Deposito = QStringLiteral("01");
        r.Cantidad = r.Bultos = 1;
        r.Precio = 10 + i;
        r.ItemOrden = QString::number(i + 1).rightJustified(3, QLatin1Char('0'));
        r.Series[0] = QStringLiteral("S%1-%2").arg(numero).arg(i);
        s.AgregoItem(r);
    }
    return s;
}

void Recepciones(benchmark::State &state)
{
    EmpresaRecepciones *e = EmpresaDelCaso(state, g_empresa);
    if (!e)
        return;
    for (auto _ : state) {
        // The sessions are built before the clock starts: what is measured is the posting.
        std::vector<Recepcion::SesionRecepcion> sesiones;
        for (int r = 0; r < kRecepciones; ++r) {
            sesiones.push_back(recepcion(++g_numero));
            Recepcion::GeneroAsiento(sesiones.back());
        }
        if (!PosteoMedido(
                state, sesiones, ComprobantePendiente::Recepcion,
                [](const Recepcion::SesionRecepcion &s) {
                    return Recepcion::Pendiente(s, QStringLiteral("N"));
                },
                [](const Recepcion::SesionRecepcion &s, ComprobantePendiente &f) {
                    return Recepcion::Registro(s, &f, QStringLiteral("Banco"));
                }))
            return;
    }
    state.SetItemsProcessed(state.iterations() * kRecepciones);
}

// Each reception through the confirmation: its checks, its number from the code's counter with
// the pending row, and its posting.
void Confirmaciones(benchmark::State &state)
{
    EmpresaRecepciones *e = EmpresaDelCaso(state, g_empresa);
    if (!e)
        return;
    DialogosDePrueba dialogos;
    Recepcion::ServiciosConfirmacion servicios;
    servicios.PidoNumero = NumeroDelContador;
    servicios.PidoCai = [](const Recepcion::PedidoCai &) {
        return std::optional<Recepcion::Cai>(
            Recepcion::Cai{QStringLiteral("12345678901234"), QDate(2026, 12, 31)});
    };
    servicios.Imprimo = [](Recepcion::SesionRecepcion &) {};
    servicios.ImprimoAsiento = [](const Recepcion::SesionRecepcion &) {};
    for (auto _ : state) {
        std::vector<Recepcion::SesionRecepcion> sesiones;
        for (int r = 0; r < kRecepciones; ++r) {
            sesiones.push_back(recepcion(++g_numero));
            Recepcion::Cabecera &c = sesiones.back().cabecera;
            // A branch of its own: the first case numbered branch 0001 without its counter.
            c.numero.clear();
            c.sucursal = QStringLiteral("0002");
            c.operacion = QStringLiteral("01");
            c.nroRealS = QStringLiteral("0003");
            c.nroReal = QString::number(g_numero).rightJustified(8, u'0');
            Recepcion::GeneroAsiento(sesiones.back());
        }
        QElapsedTimer reloj;
        reloj.start();
        for (Recepcion::SesionRecepcion &s : sesiones) {
            Recepcion::Confirmacion confirmacion(servicios);
            if (confirmacion.Acepto(s) != Recepcion::Confirmacion::Fin::Registrada) {
                state.SkipWithError((QStringLiteral("a reception was not confirmed: ") +
                                     dialogos.textos().join(u'|'))
                                        .toUtf8()
                                        .constData());
                return;
            }
        }
        state.SetIterationTime(double(reloj.nsecsElapsed()) / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * kRecepciones);
}

// The same rows by hand, with the same two commits a reception; with `Numera`, the counter read
// before the first and raised in it, where the number's duplicate is looked for.
template <bool Numera> void PisoRecepciones(benchmark::State &state)
{
    EmpresaRecepciones *e = EmpresaDelCaso(state, g_empresa);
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
    QSqlQuery pendiente(db), borro(db), orden(db), cabeza(db), articulo(db), item(db), pedido(db),
        stock(db), alta(db), costo(db), serie(db), historia(db), audita(db), cuenta(db),
        comprobante(db), tasa(db), imputacion(db), ultima(db);
    pendiente.prepare(QStringLiteral("INSERT INTO FACPENDIENTES (CLAVE,CASILLA,NUMERO,CODIGO,"
                                     "LETRA,ESTADO,SESION,ORIGEN,FECHAALTA) VALUES ('',0,?,'RC',"
                                     "'A','N',?,'IR',?)"));
    borro.prepare(QStringLiteral("DELETE FROM FACPENDIENTES WHERE NUMERO = ? AND ORIGEN = 'IR'"));
    orden.prepare(QStringLiteral("SELECT ITEM FROM OCITEMS WHERE PROVEEDOR = '0000010' AND "
                                 "NUMERO = '000100000007' ORDER BY ITEM") +
                  bloqueo);
    cabeza.prepare(QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                                  "FECVENC,COTIZACION,MONEDAORIG,MONEDAIMP,NROPEDIDO) VALUES "
                                  "(?,'RC',?,'A','0000010',?,1,'L','L','000100000007')"));
    articulo.prepare(QStringLiteral("SELECT PPPML FROM ARTICULO WHERE NUMERO = ?") + bloqueo);
    item.prepare(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                "ARTICULO,REGISTRO,ES,SIGNO,UNIDADES,BULTOS,ITEMPED,PRECIOML,"
                                "TOTALML,GRAVT1ML,IVAT1ML,PPPML) VALUES (?,'RC',?,'A',?,?,'01',"
                                "'E',1,1,1,?,?,?,?,?,?)"));
    pedido.prepare(QStringLiteral("UPDATE OCITEMS SET BULTREC = BULTREC + 1, CANTREC = CANTREC + 1 "
                                  "WHERE PROVEEDOR = '0000010' AND NUMERO = "
                                  "'000100000007' AND ITEM = ? AND ARTICULO = ?"));
    stock.prepare(QStringLiteral("UPDATE STOCK SET UNIDADES = UNIDADES + 1, BULTOS = BULTOS + 1 "
                                 "WHERE ARTICULO = ? AND DEPOSITO = '01' AND DESPACHO = '0' AND "
                                 "PARTIDA = '0'"));
    alta.prepare(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                                "BULTOS) VALUES (?,'01','0','0',1,1)"));
    costo.prepare(QStringLiteral("UPDATE ARTICULO SET PPPML = ?, PRULTCPAML = ? WHERE NUMERO = ?"));
    serie.prepare(QStringLiteral("INSERT INTO NROSERIE (ARTICULO,NUMERO,FECENTRADA,COMENTRADA,"
                                 "DEPOSITO,PROVEEDOR) VALUES (?,?,?,?,'01','0000010')"));
    historia.prepare(QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                                    "NROSERIE,ARTICULO) VALUES (?,'RC',?,'A',?,?,?)"));
    audita.prepare(QStringLiteral("INSERT INTO AUDITA (USUARIO,FECHA,MENU,OPERACION,CLAVE,TABLA) "
                                  "VALUES ('BANCO',?,'IR','N',?,'ITCABEZA')"));
    cuenta.prepare(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                                  "CODAPLICAD,NROINTERNO,NROREAL,TOTALML,TOTALME,SALDOML,SALDOME,"
                                  "SIGNO,SIGNOSALDO,FECCONTAB,FECEMISION) VALUES ('0000010',?,"
                                  "'RC','000000000000','RC',?,?,?,?,?,?,1,1,?,?)"));
    comprobante.prepare(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,"
                                       "LETRA,GRAVT1ML,IVAT1ML,TOTALML,TOTALME,SIGNO,SIGNOSALDO,"
                                       "FECCONTAB) VALUES ('0000010',?,'RC','A',?,?,?,?,1,1,?)"));
    tasa.prepare(QStringLiteral("INSERT INTO CTAPROTASAS (PROVEEDOR,NROINTERNO,CODIGO,TASA,"
                                "GRAVADOML,IVAML) VALUES ('0000010',?,'RC','1',?,?)"));
    imputacion.prepare(QStringLiteral("INSERT INTO IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,RENGLON,"
                                      "IMPUTACION,DH,IMPORTEML,IMPORTEME) VALUES ('0000010',?,"
                                      "'RC',?,?,?,?,?)"));
    ultima.prepare(QStringLiteral("UPDATE PROVEEDO SET FECULTVTA = ? WHERE NUMERO = '0000010'"));
    QSqlQuery contador(db), elevo(db), duplicado(db);
    contador.prepare(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = 'SI091PISO'"));
    elevo.prepare(QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI091PISO' AND "
                                 "COALESCE(FUNCION,'') = ?"));
    duplicado.prepare(QStringLiteral("SELECT COUNT(*) FROM ITCABEZA WHERE CODMOV = 'RC' AND "
                                     "NROCOMP = ?"));
    if (Numera)
        e->piso.Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091PISO','')"));
    const QDate fecha(2026, 4, 6);
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        for (int r = 0; r < kRecepciones; ++r) {
            const QString numero =
                QStringLiteral("0009") + QString::number(++g_numero).rightJustified(8, u'0');
            if (Numera) {
                corro(contador);
                const QString leida = contador.next() ? contador.value(0).toString() : QString();
                contador.finish();
                db.transaction();
                elevo.addBindValue(numero.mid(4));
                elevo.addBindValue(leida);
                corro(elevo);
                duplicado.addBindValue(numero);
                corro(duplicado);
                duplicado.finish();
            } else {
                db.transaction();
            }
            pendiente.addBindValue(numero);
            pendiente.addBindValue(QByteArray(4000, 'x'));
            pendiente.addBindValue(QDateTime::currentDateTime());
            corro(pendiente);
            db.commit();
            db.transaction();
            borro.addBindValue(numero);
            corro(borro);
            corro(orden);
            for (QVariant v : {QVariant(fecha), QVariant(numero), QVariant(fecha)})
                cabeza.addBindValue(v);
            corro(cabeza);
            double neto = 0;
            for (int i = 0; i < kItems; ++i) {
                const QString art = QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
                const QString renglon = QString::number(i + 1).rightJustified(4, u'0');
                const QString itemOrden = QString::number(i + 1).rightJustified(3, u'0');
                const double precio = 10 + i;
                neto += precio;
                articulo.addBindValue(art);
                corro(articulo);
                const double ppp = articulo.next() ? articulo.value(0).toDouble() : 0;
                for (QVariant v :
                     {QVariant(fecha), QVariant(numero), QVariant(renglon), QVariant(art),
                      QVariant(itemOrden), QVariant(precio), QVariant(precio * 1.21),
                      QVariant(precio), QVariant(precio * 0.21), QVariant(ppp)})
                    item.addBindValue(v);
                corro(item);
                pedido.addBindValue(itemOrden);
                pedido.addBindValue(art);
                corro(pedido);
                stock.addBindValue(art);
                corro(stock);
                if (stock.numRowsAffected() == 0) {
                    alta.addBindValue(art);
                    corro(alta);
                }
                costo.addBindValue((ppp + precio) / 2);
                costo.addBindValue(precio);
                costo.addBindValue(art);
                corro(costo);
                const QString s = QStringLiteral("P%1-%2").arg(g_numero).arg(i);
                for (QVariant v : {QVariant(art), QVariant(s), QVariant(fecha), QVariant(numero)})
                    serie.addBindValue(v);
                corro(serie);
                for (QVariant v : {QVariant(fecha), QVariant(numero), QVariant(renglon),
                                   QVariant(s), QVariant(art)})
                    historia.addBindValue(v);
                corro(historia);
            }
            audita.addBindValue(QDateTime::currentDateTime());
            audita.addBindValue(numero);
            corro(audita);
            const double total = neto * 1.21;
            for (QVariant v : {QVariant(numero), QVariant(numero), QVariant(numero),
                               QVariant(total), QVariant(total), QVariant(total), QVariant(total),
                               QVariant(fecha), QVariant(fecha)})
                cuenta.addBindValue(v);
            corro(cuenta);
            for (QVariant v : {QVariant(numero), QVariant(neto), QVariant(neto * 0.21),
                               QVariant(total), QVariant(total), QVariant(fecha)})
                comprobante.addBindValue(v);
            corro(comprobante);
            tasa.addBindValue(numero);
            tasa.addBindValue(neto);
            tasa.addBindValue(neto * 0.21);
            corro(tasa);
            int renglon = 0;
            for (const auto &[cuentaContable, dh, importe] :
                 {std::tuple{"4.1.01", "D", neto}, std::tuple{"1.1.05", "D", neto * 0.21},
                  std::tuple{"2.1.01", "H", total}}) {
                for (QVariant v :
                     {QVariant(numero), QVariant(QString::number(++renglon)),
                      QVariant(QLatin1String(cuentaContable)), QVariant(QLatin1String(dh)),
                      QVariant(importe), QVariant(importe)})
                    imputacion.addBindValue(v);
                corro(imputacion);
            }
            ultima.addBindValue(fecha);
            corro(ultima);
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

BENCHMARK(Recepciones)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(PisoRecepciones<false>)->Name("PisoRecepciones")->Apply(NueveRepeticionesPorMotor);
BENCHMARK(Confirmaciones)->Apply(NueveRepeticionesPorMotor);
BENCHMARK(PisoRecepciones<true>)->Name("PisoConfirmaciones")->Apply(NueveRepeticionesPorMotor);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Every table the program's start-up registers for the receptions and what they write.
    TablasSeguridad::Registro();
    VentanasConfiguracion::Registro();
    VentanasCompras::Registro();
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.DecimalPrecios = 2;
    DatosGenerales.DecimalPreciosME = 2;
    DatosGenerales.DecimalCantidades = 2;
    DatosGenerales.DecimalBultos = 2;
    DatosGenerales.HistorialSerie = QStringLiteral("S");
    DatosGenerales.Audit = true;
    DatosGenerales.ImpProv = QStringLiteral("T");
    DatosGenerales.FormatoImportes = QStringLiteral("##########0.00");
    InformeDeMedianas informe;
    if (const std::optional<int> fin = CorroPorMotorConMedianas(argc, argv, informe))
        return *fin;
    for (const auto &[caso, base, que] :
         {std::tuple("Recepciones", "PisoRecepciones", "recepciones"),
          std::tuple("Confirmaciones", "PisoConfirmaciones", "confirmaciones")}) {
        const double programa = informe.tiempos[caso];
        const double piso = informe.tiempos[base];
        if (g_empresa && programa > 0 && piso > 0)
            std::printf(
                "%s de %d items por segundo, %s: programa %.1f, sentencias preparadas %.1f, "
                "relación %.2f\n",
                que, kItems,
                g_empresa->base.motor() == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
                kRecepciones / (programa / 1000), kRecepciones / (piso / 1000), programa / piso);
    }
    g_empresa.reset();
    CierroConexionesDelPrograma();
    benchmark::Shutdown();
    return 0;
}
