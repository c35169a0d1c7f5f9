// Goods receptions of 20 items against a purchase order, posted as the reception posts them, on
// SQLite and (when TMOX_TEST_PG names a server) on PostgreSQL: each item with one serial, the
// supplier voucher with its rate lines and a three-line entry, one durable commit for the
// number and its pending row and one for the posting (the goods voucher, the order's rows held
// and updated, stock and average cost, serials and their history, the audit row, the ledger
// and voucher rows, the rates, the entry, the supplier's last purchase). Beside it, in the same
// run, the same rows by prepared QSqlQuery statements with the same commits; receptions per
// second of each and their ratio are printed, from the medians of nine runs. Each engine runs
// in a process of its own.

#include "AsientoRecepcion.h"
#include "BaseDePrueba.h"
#include "CabeceraProveedor.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDeBenchmark.h"
#include "EmpresaPorMotor.h"
#include "GrabacionRecepcion.h"
#include "InformeDeMedianas.h"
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
        // model "M1"), VAT 21 and the model's lines.
        const std::pair<const char *, QString> tablas[] = {
            {"SI121RC", fila({{1, "Recepcion"}, {16, "FP"}, {22, "ESS"}, {50, "PM1"}, {60, "+"}})},
            {"SI021A21", fila({{1, "IVA 21"}, {19, "DCCCC"}, {26, "  21.00"}, {61, "1"}})},
            {"SI561M101", fila({{1, "*"}, {16, "D"}, {17, "1"}})},
            {"SI561M102", fila({{1, "1.1.05"}, {16, "D"}, {17, "3"}})},
            {"SI561M103", fila({{1, "/"}, {16, "H"}, {17, "D"}})}};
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

// The same rows by hand, with the same two commits a reception.
void PisoRecepciones(benchmark::State &state)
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
    const QDate fecha(2026, 4, 6);
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        for (int r = 0; r < kRecepciones; ++r) {
            const QString numero =
                QStringLiteral("0009") + QString::number(++g_numero).rightJustified(8, u'0');
            db.transaction();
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
BENCHMARK(PisoRecepciones)->Apply(NueveRepeticionesPorMotor);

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
    const double programa = informe.tiempos["Recepciones"];
    const double piso = informe.tiempos["PisoRecepciones"];
    if (g_empresa && programa > 0 && piso > 0)
        std::printf(
            "recepciones de %d items por segundo, %s: programa %.1f, sentencias "
            "preparadas %.1f, relación %.2f\n",
            kItems, g_empresa->base.motor() == MotorDePrueba::Sqlite ? "SQLite" : "PostgreSQL",
            kRecepciones / (programa / 1000), kRecepciones / (piso / 1000), programa / piso);
    g_empresa.reset();
    CierroConexionesDelPrograma();
    benchmark::Shutdown();
    return 0;
}
