// The inventory differences on SQLite and on PostgreSQL: counts compared with the stock at their
// dates, the listing "Control de Inventario" alone writing nothing, and the adjustment vouchers
// that bring each article, deposit, dispatch and lot to what was counted, 500 items at most per
// voucher, all in one transaction that a failure or a second run leaves untouched.

#include "Auditoria.h"
#include "ClsArticulo.h"
#include "ClsInventar.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "DiferenciasInventario.h"
#include "EstacionDePrueba.h"
#include "RegistroListado.h"
#include "TextoDePdf.h"
#include "Transaccion.h"

#include <gtest/gtest.h>

#include <array>

namespace {

namespace DI = DiferenciasInventario;

// Date given to a count unless a test passes another; it falls inside the 2026 range that pedido()
// asks for, as does the day after it.
const QDate kToma(2026, 6, 30);

// Compares counts with stock through ProcesoDiferencias and checks the outcome in the tables
// themselves. A test creates articles with articulo(), gives them stock with stock() and a count
// with conteo(), adapts the request from pedido(), runs it, then reads ITITEMS, ITCABEZA, STOCK or
// AUDITA back. SetUp writes the two voucher codes that pedido() names. It also changes
// DatosGenerales and ControlDeClaves, which outlive a test, so TearDown sets them again, along
// with the Talle switch of the connection.
class DiferenciasPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.Audit = true;
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería del Sur");
        ControlDeClaves = true;
        codigo(QStringLiteral("AE"), 'E');
        codigo(QStringLiteral("AS"), 'S');
    }
    void TearDown() override
    {
        ConexionGestion->Talle = false;
        DatosGenerales = m_datos;
        ControlDeClaves = false;
        EstacionDePrueba::TearDown();
    }
    // Writes one voucher code as a fixed-width record of 100 characters: the name at 0 to 14, AI
    // at 15, a 1 at 18 and the direction, E or S, at 21.
    void codigo(const QString &cod, char sentido)
    {
        QString f(100, QLatin1Char(' '));
        // leftJustified pads AJUSTE AE from 9 to 15 characters, so the replace keeps the length
        // and the later offsets stay where they are.
        f.replace(0, 15, QStringLiteral("AJUSTE %1").arg(cod).leftJustified(15));
        f.replace(15, 2, QStringLiteral("AI"));
        f[18] = QLatin1Char('1');
        f[21] = QLatin1Char(sentido);
        filaTablas(QStringLiteral("SI121") + cod, f);
    }
    // Saves an article with the costs the expected totals rest on: average 10 and 0.333, standard
    // price 4. Passing N as inventario makes an article the process must pass over. The ASSERT
    // ends this helper alone, so a test goes on after a failed save, with the failure recorded.
    void articulo(const QString &numero, const char *inventario = "S")
    {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(numero);
        a.setDESCRIP(QStringLiteral("ARTICULO ") + numero);
        a.setINVENTARIO(QString::fromLatin1(inventario));
        a.setPPPML(10);
        a.setPPPME(0.333);
        a.setPRECIOSTD(4);
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    // Stock now of the article in deposit 01: units and the first sizes.
    void stock(const QString &articulo, double unidades, const QList<double> &talles = {})
    {
        QString columnas, valores;
        for (int t = 0; t < talles.size(); ++t) {
            // For {2, 3} this builds ,TALLE00,TALLE01 and ,2,3; each piece starts with a comma, so
            // with no sizes both stay empty and the statement still holds.
            columnas += QStringLiteral(",TALLE%1").arg(t, 2, 10, QLatin1Char('0'));
            valores += QLatin1Char(',') + QString::number(talles[t]);
        }
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS%1) VALUES ('%2','01','0','0',%3,0%4)")
                    .arg(columnas, articulo, QString::number(unidades), valores));
    }
    // Saves what was counted in deposit 01. Units and sizes are passed on separately and nothing
    // here adds the sizes up, so a caller that gives sizes must give their sum too.
    void conteo(const QString &articulo, double unidades, const QList<double> &talles = {},
                const QDate &fecha = kToma)
    {
        ClsInventar c;
        c.setConexionActiva(*ConexionGestion);
        c.setArticulo(articulo);
        c.setDeposito(QStringLiteral("01"));
        c.setDESPACHO(QStringLiteral("000000000000"));
        c.setPartida(QStringLiteral("000000000000"));
        c.setFecha(fecha);
        c.setStock(unidades);
        for (int t = 0; t < talles.size(); ++t)
            c.setSTKTALLE(t, talles[t]);
        ASSERT_TRUE(c.Grabar(QStringLiteral("I")));
    }
    // Base request that generates adjustments; the listing tests set listar on their copy. With
    // fechaToma each count is compared and adjusted at its own date. The branch 0001 becomes the
    // first four digits of the voucher numbers, as in 000100000001.
    static DI::Pedido pedido()
    {
        DI::Pedido p;
        p.depositos = {QStringLiteral("01"), QStringLiteral("02")};
        p.desdeFecha = QDate(2026, 1, 1);
        p.hastaFecha = QDate(2026, 12, 31);
        p.generar = true;
        p.fechaToma = true;
        p.sucursal = QStringLiteral("0001");
        p.codigoEntrada = QStringLiteral("AE");
        p.codigoSalida = QStringLiteral("AS");
        return p;
    }
    // "code/item/article/sign/units/size 0/size 1" of every adjustment item, in key order.
    QStringList items()
    {
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT CODMOV, ITEM, ARTICULO, SIGNO, UNIDADES, "
                                                 "CANTALLE00, CANTALLE01 FROM ITITEMS ORDER BY "
                                                 "CODMOV, NROCOMP, ITEM"));
        QStringList filas;
        for (; !rst.Eof(); rst.MoveNext()) {
            QStringList f;
            // The first three columns are text and lose their padding; the other four go through
            // double, so 2 and 2.00 read the same whatever the engine returns.
            for (int c = 0; c < 7; ++c)
                f << (c < 3 ? rst.Fields(c).toString().trimmed()
                            : QString::number(rst.Fields(c).toDouble()));
            filas << f.join(QLatin1Char('/'));
        }
        return filas;
    }
    double unidadesEnStock(const QString &articulo)
    {
        return ValorDe(*ConexionGestion,
                       QStringLiteral("SELECT SUM(UNIDADES) FROM STOCK WHERE ARTICULO = ?"),
                       {articulo})
            .toDouble();
    }
    // The word struct is needed: the global variable of the same name hides the type.
    struct DatosGenerales m_datos;
};

TEST_P(DiferenciasPrueba, CadaTalleLlegaALoContadoYSoloLoQueDifiereSeAjusta)
{
    ConexionGestion->Talle = true;
    struct Caso
    {
        const char *articulo;
        QList<double> enStock, contado;
    };
    const Caso casos[] = {
        {"IGUAL", {2, 3}, {2, 3}},     // nothing to adjust
        {"CRUZADO", {2, 3}, {3, 2}},   // +1 and -1: an entry of 0 units with both sizes
        {"FALTANTE", {5, 0}, {3, 0}},  // a shortfall of 2, an exit with the size made positive
        {"SOBRANTE", {0, 1}, {0, 4}}}; // a surplus of 3
    for (const Caso &c : casos) {
        const QString a = QString::fromLatin1(c.articulo);
        articulo(a);
        // Units are the sum of the sizes, which for CRUZADO is 5 in both stock and count: its
        // difference shows only size by size.
        stock(a, c.enStock[0] + c.enStock[1], c.enStock);
        conteo(a, c.contado[0] + c.contado[1], c.contado);
    }
    // Counted 9 with no stock, yet marked N for inventory: it must give no item, though it brings
    // the total in the progress to 5.
    articulo(QStringLiteral("FUERA"), "N");
    conteo(QStringLiteral("FUERA"), 9, {9});

    QStringList avances;
    DI::Avance avance;
    avance.progreso = [&avances](int hecho, int total) {
        avances << QStringLiteral("%1/%2").arg(hecho).arg(total);
    };
    EXPECT_EQ(DI::ProcesoDiferencias(pedido(), nullptr, avance), DI::Resultado::Terminado);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Teminado."));
    // Every count compared moves the bar, the one skipped too, then every adjustment written.
    EXPECT_EQ(avances,
              (QStringList{QStringLiteral("0/5"), QStringLiteral("1/5"), QStringLiteral("2/5"),
                           QStringLiteral("3/5"), QStringLiteral("4/5"), QStringLiteral("5/5"),
                           QStringLiteral("0/3"), QStringLiteral("1/3"), QStringLiteral("2/3"),
                           QStringLiteral("3/3")}));
    // Entries share one voucher and the exit has its own, each numbering its items from 0001.
    // CRUZADO keeps the minus in its second size, 2 - 3 = -1, under sign 1; FALTANTE carries sign
    // -1, so its 3 - 5 = -2 is stored as 2 in both units and size.
    EXPECT_EQ(items(), (QStringList{QStringLiteral("AE/0001/CRUZADO/1/0/1/-1"),
                                    QStringLiteral("AE/0002/SOBRANTE/1/3/0/3"),
                                    QStringLiteral("AS/0001/FALTANTE/-1/2/2/0")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT CODMOV || '/' || NROCOMP || '/' || LETRA || '/' || "
                                     "LEYENDA FROM ITCABEZA ORDER BY CODMOV")),
              (QStringList{QStringLiteral("AE/000100000001/X/Ajuste Toma de Inventario"),
                           QStringLiteral("AS/000100000002/X/Ajuste Toma de Inventario")}));
    EXPECT_DOUBLE_EQ(ValorDe(*ConexionGestion,
                             QStringLiteral("SELECT TOTALME FROM ITITEMS WHERE ARTICULO = ?"),
                             {QStringLiteral("SOBRANTE")})
                         .toDouble(),
                     1)
        << "0.333 x 3 to two decimals";
    // Afterwards the stock at the count date is what was counted, size by size.
    for (const Caso &c : casos) {
        const QString a = QString::fromLatin1(c.articulo);
        // Each posting moves stock by sign times size: FALTANTE goes 5 - 2 = 3, CRUZADO 2 + 1 = 3
        // and 3 - 1 = 2. IGUAL, with no item, must still read 2 and 3.
        for (int t = 0; t < 2; ++t)
            EXPECT_DOUBLE_EQ(ValorDe(*ConexionGestion,
                                     QStringLiteral("SELECT TALLE%1 FROM STOCK WHERE ARTICULO = ?")
                                         .arg(t, 2, 10, QLatin1Char('0')),
                                     {a})
                                 .toDouble(),
                             c.contado[t])
                << c.articulo << " size " << t;
    }
    // One audit row covers the whole run, not one per voucher; the article bounds left unset
    // appear as nothing on the left and a run of z on the right.
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || '/' || OPERACION || '/' || CLAVE FROM "
                                     "AUDITA WHERE TABLA = 'INVENTAR'")),
              QStringList{QStringLiteral("TI/G/ - zzzzzzzzzzzzzzzzzzzz")});
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM INVENTAR")), 5)
        << "the counts stay";
}

TEST_P(DiferenciasPrueba, QuinientosItemsPorComprobanteYUnComprobantePorFecha)
{
    {
        Transaccion t(*ConexionGestion);
        for (int n = 1; n <= 501; ++n) {
            const QString a = QStringLiteral("N%1").arg(n, 4, 10, QLatin1Char('0'));
            articulo(a);
            conteo(a, 1);
        }
        articulo(QStringLiteral("OTRA"));
        conteo(QStringLiteral("OTRA"), 2, {}, kToma.addDays(1));
        ASSERT_TRUE(t.commit());
    }
    ASSERT_EQ(DI::ProcesoDiferencias(pedido(), nullptr), DI::Resultado::Terminado);
    // 501 counts on one date split into 500 and 1; the next date opens a third voucher though the
    // second has room for 499 more. Item numbers restart at 0001 each time.
    EXPECT_EQ(columna(QStringLiteral("SELECT FECEMISION || '/' || NROCOMP || '/' || COUNT(*) || "
                                     "'/' || MIN(ITEM) || '/' || MAX(ITEM) FROM ITITEMS GROUP BY "
                                     "FECEMISION, NROCOMP ORDER BY NROCOMP")),
              (QStringList{QStringLiteral("2026-06-30/000100000001/500/0001/0500"),
                           QStringLiteral("2026-06-30/000100000002/1/0001/0001"),
                           QStringLiteral("2026-07-01/000100000003/1/0001/0001")}));
    EXPECT_DOUBLE_EQ(unidadesEnStock(QStringLiteral("N0501")), 1);
    EXPECT_DOUBLE_EQ(unidadesEnStock(QStringLiteral("OTRA")), 2);
}

// Each adjustment's item carries the article as the comparison read it: the presentation of its
// direction, the average cost as price and total, the last purchase; a tracked article gets the
// dispatch row with its origin.
TEST_P(DiferenciasPrueba, ElItemDeAjusteLlevaPresentacionCostosYOrigenDelArticulo)
{
    // SOBRA gets no stock and a count of 4, an entry; FALTA has 7 and a count of 5, an exit of 2.
    // Purchase and sale presentations differ, as do average and last purchase costs, so a value
    // taken from the wrong field shows.
    for (const char *numero : {"SOBRA", "FALTA"}) {
        ClsArticulo a;
        a.setConexionActiva(*ConexionGestion);
        a.setNUMERO(QString::fromLatin1(numero));
        a.setPRESCOMPRA(QStringLiteral("CJ"));
        a.setPRESVENTA(QStringLiteral("UN"));
        a.setPPPML(12.5);
        a.setPPPME(2.25);
        a.setPRULTCPAML(11);
        a.setPRULTCPAME(1.75);
        // Only SOBRA is tracked by dispatch, so the DESPACHO table must end with a single row.
        a.setDESPACHO(QString::fromLatin1(numero) == QLatin1String("SOBRA") ? QStringLiteral("S")
                                                                            : QStringLiteral("N"));
        a.setORIGEN(QStringLiteral("BRA"));
        ASSERT_TRUE(a.Grabar(QStringLiteral("I")));
    }
    stock(QStringLiteral("FALTA"), 7);
    conteo(QStringLiteral("SOBRA"), 4);
    conteo(QStringLiteral("FALTA"), 5);
    ASSERT_EQ(DI::ProcesoDiferencias(pedido(), nullptr), DI::Resultado::Terminado);
    struct Esperado
    {
        const char *articulo, *codigo, *presentacion;
        double unidades, totalML, totalME;
    };
    // Listed in article order, as the query sorts them, since the loop walks both together. Totals
    // are units by average cost: 2 x 12.5 = 25 and 2 x 2.25 = 4.5; 4 x 12.5 = 50 and 4 x 2.25 = 9.
    const Esperado esperados[] = {{"FALTA", "AS", "UN", 2, 25, 4.5},
                                  {"SOBRA", "AE", "CJ", 4, 50, 9}};
    Recordset rst = LecturaDe(*ConexionGestion,
                              QStringLiteral("SELECT ARTICULO, CODMOV, PRESENTA, UNIDADES, "
                                             "PRECIOML, PPPML, TOTALML, NOGRAVT1ML, PUCML, "
                                             "PRECIOME, PPPME, TOTALME, NOGRAVT1ME, PUCME FROM "
                                             "ITITEMS ORDER BY ARTICULO"));
    for (const Esperado &e : esperados) {
        SCOPED_TRACE(e.articulo);
        ASSERT_FALSE(rst.Eof());
        EXPECT_EQ(rst.Texto(QStringLiteral("ARTICULO")).trimmed(), QLatin1String(e.articulo));
        EXPECT_EQ(rst.Texto(QStringLiteral("CODMOV")).trimmed(), QLatin1String(e.codigo));
        EXPECT_EQ(rst.Texto(QStringLiteral("PRESENTA")).trimmed(), QLatin1String(e.presentacion));
        const std::pair<const char *, double> importes[] = {{"UNIDADES", e.unidades},
                                                            {"PRECIOML", 12.5},
                                                            {"PPPML", 12.5},
                                                            {"TOTALML", e.totalML},
                                                            {"NOGRAVT1ML", e.totalML},
                                                            {"PUCML", 11},
                                                            {"PRECIOME", 2.25},
                                                            {"PPPME", 2.25},
                                                            {"TOTALME", e.totalME},
                                                            {"NOGRAVT1ME", e.totalME},
                                                            {"PUCME", 1.75}};
        for (const auto &[columna, valor] : importes)
            EXPECT_DOUBLE_EQ(rst.Fields(QLatin1String(columna)).toDouble(), valor) << columna;
        rst.MoveNext();
    }
    EXPECT_TRUE(rst.Eof());
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO || '/' || DESPACHO || '/' || ORIGEN || '/' "
                                     "|| COMENTRADA FROM DESPACHO")),
              QStringList{QStringLiteral("SOBRA/000000000000/BRA/000100000001")});
}

// Uses one movement date, 10 July, in place of the count's 30 June. Against the stock of that day
// the count of 5 asks for an entry of 2; against today's 7 it would ask for an exit of 2, so the
// code and sign tell which stock was used.
TEST_P(DiferenciasPrueba, LaFechaDelMovimientoComparaYAjustaATodosEnEsaFecha)
{
    articulo(QStringLiteral("A1"));
    stock(QStringLiteral("A1"), 7);
    // Four units came in after the movement date: the stock then was 3.
    ejecuto(QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,DESPACHO,PARTIDA,ES,SIGNO,UNIDADES) VALUES ('2026-07-15',"
                           "'EN','000100000009','X','0001','A1','01','0','0','E',1,4)"));
    conteo(QStringLiteral("A1"), 5);
    DI::Pedido p = pedido();
    p.fechaToma = false;
    p.fechaMovimiento = QDate(2026, 7, 10);
    ASSERT_EQ(DI::ProcesoDiferencias(p, nullptr), DI::Resultado::Terminado);
    EXPECT_EQ(items(), (QStringList{QStringLiteral("AE/0001/A1/1/2/0/0"),
                                    QStringLiteral("EN/0001/A1/1/4/0/0")}));
    EXPECT_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT FECEMISION FROM ITCABEZA "
                                                       "WHERE CODMOV = 'AE'"))
                  .toDate(),
              QDate(2026, 7, 10));
    // The 2 units go on top of today's 7, giving 9 and not the counted 5, because the 4 later
    // units stay.
    EXPECT_DOUBLE_EQ(unidadesEnStock(QStringLiteral("A1")), 9);
}

TEST_P(DiferenciasPrueba, ElListadoSoloNoEscribeNadaYValorizaLaDiferencia)
{
    articulo(QStringLiteral("A1"));
    stock(QStringLiteral("A1"), 7);
    conteo(QStringLiteral("A1"), 5);
    const QString carpeta =
        definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
    DI::Pedido p = pedido();
    p.generar = false;
    p.listar = true;
    // G selects the standard price of 4 for the value: -2 x 4 = -8. The average cost of 10 would
    // give -20.
    p.valorizacion = QStringLiteral("G");
    bool impreso = false;
    int avances = 0;
    DI::Avance avance;
    avance.progreso = [&avances](int, int) { ++avances; };
    const QString texto = ListadoEnPdf(
        carpeta,
        [&p, &avance](RegistroListado &r) {
            return DI::ProcesoDiferencias(p, &r, avance) == DI::Resultado::Terminado;
        },
        impreso);
    ASSERT_TRUE(impreso);
    EXPECT_EQ(avances, 0) << "a listing shows its own progress";
    EXPECT_TRUE(texto.contains(QStringLiteral("Control de Inventario"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("A1 ARTICULO A1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Stock +7,00"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Diferencia +-2,00 +-8,00"))))
        << "valued at the standard price";
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("TOTAL GENERAL +-2,00 +-8,00"))));
    // Without generar there must be no item, no header and no audit row either.
    for (const char *tabla : {"ITITEMS", "ITCABEZA", "AUDITA"})
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla)),
                  0)
            << tabla;
    EXPECT_DOUBLE_EQ(unidadesEnStock(QStringLiteral("A1")), 7);
}

// Listing and generating together: a listing stopped at the last page asked for generates
// nothing, not the counts it reached; one that runs to its end generates every count.
TEST_P(DiferenciasPrueba, ElListadoQueParaEnSuUltimaHojaNoGeneraYElQueTerminaGeneraTodo)
{
    {
        Transaccion t(*ConexionGestion);
        // Sixty articles are enough to pass the first page: C60 must be absent when the listing
        // stops there. Each is 2 units short.
        for (int n = 1; n <= 60; ++n) {
            const QString a = QStringLiteral("C%1").arg(n, 2, 10, QLatin1Char('0'));
            articulo(a);
            stock(a, 7);
            conteo(a, 5);
        }
        ASSERT_TRUE(t.commit());
    }
    const QString carpeta =
        definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
    struct Caso
    {
        int hastaHoja;
        bool llegaAlFinal;
        int items;
        double stockUltimo;
    };
    // The stopped run has to come first: it leaves stock at 7 for the full one, which then writes
    // 60 exits and brings it to 5. In the other order no differences would remain. A last page of
    // 0 sets no limit.
    for (const Caso c : {Caso{1, false, 0, 7}, Caso{0, true, 60, 5}}) {
        SCOPED_TRACE(c.hastaHoja);
        DI::Pedido p = pedido();
        p.listar = true;
        bool impreso = false;
        const QString texto = ListadoEnPdf(
            carpeta,
            [&p, &c](RegistroListado &r) {
                r.HastaHoja = c.hastaHoja;
                // Any result but Terminado is reported to ListadoEnPdf as not done, which is what
                // impreso then shows.
                return DI::ProcesoDiferencias(p, &r) == DI::Resultado::Terminado;
            },
            impreso);
        EXPECT_EQ(texto.contains(QStringLiteral("C60 ARTICULO C60")), c.llegaAlFinal);
        EXPECT_TRUE(texto.contains(QStringLiteral("C01 ARTICULO C01"))) << texto.toStdString();
        EXPECT_EQ(impreso, c.llegaAlFinal) << "a run that generated nothing is not done";
        EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM ITITEMS")),
                  c.items);
        EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")),
                  c.items == 0 ? 0 : 1);
        // C01 is on the page that was printed, so its 7 in the stopped run shows that even the
        // counts already listed were not adjusted.
        EXPECT_DOUBLE_EQ(unidadesEnStock(QStringLiteral("C01")), c.stockUltimo);
        EXPECT_DOUBLE_EQ(unidadesEnStock(QStringLiteral("C60")), c.stockUltimo);
    }
}

// Learns which statements of a run are writes, then repeats the run once for each, refusing that
// one. The positions stay valid from one turn to the next only because each failed run leaves the
// data as it found them.
TEST_P(DiferenciasPrueba, UnaEscrituraQueFallaDejaTodoComoEstaba)
{
    for (const char *a : {"A1", "A2"}) {
        articulo(QLatin1String(a));
        stock(QLatin1String(a), 7);
        conteo(QLatin1String(a), 5);
    }
    // The writes of a generation, found on one that is then undone; the second such run is
    // the one that counts, since the first also reads what the company keeps read once. The
    // numbering's own row is left out: the numbering takes its number another way when that
    // write is refused; and the audit row, which stops nothing when refused.
    const auto escriturasDeUnaCorrida = [] {
        std::vector<int> escrituras;
        // Never committed, so the run is undone on return and the next one finds the same
        // differences. cuenta is declared later and so is destroyed first, before the undoing.
        Transaccion t(*ConexionGestion);
        // A position no run reaches: nothing is refused and the object only records the
        // statements.
        ConexionQueFalla cuenta(*ConexionGestion, 1 << 30);
        EXPECT_EQ(DI::ProcesoDiferencias(pedido(), nullptr), DI::Resultado::Terminado);
        // List positions start at 0, while ConexionQueFalla counts statements from 1.
        for (int n = 0; n < cuenta.sentencias().size(); ++n) {
            const QString s = cuenta.sentencias().at(n).trimmed();
            if (!s.startsWith(QLatin1String("SELECT")) && !s.startsWith(QLatin1String("LOCK")) &&
                !s.contains(QLatin1String(" TABLAS ")) && !s.contains(QLatin1String("AUDITA")))
                escrituras.push_back(n + 1);
        }
        return escrituras;
    };
    escriturasDeUnaCorrida();
    const std::vector<int> escrituras = escriturasDeUnaCorrida();
    ASSERT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM ITITEMS")), 0);
    // Keeps the loop below from passing without a single turn, should the filter drop too much or
    // the process write less.
    ASSERT_GE(escrituras.size(), 5u) << "header, two items, two postings";
    for (int n : escrituras) {
        ConexionQueFalla falla(*ConexionGestion, n);
        EXPECT_EQ(DI::ProcesoDiferencias(pedido(), nullptr), DI::Resultado::Fallo);
        SCOPED_TRACE(falla.sentencias().last().toStdString());
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("El proceso fue cancelado."));
        EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM ITITEMS")), 0);
        EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM ITCABEZA")), 0);
        EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 0);
        EXPECT_DOUBLE_EQ(unidadesEnStock(QStringLiteral("A1")), 7);
    }
    // With nothing refused the same request still completes, so no failed run used up the counts
    // or left the stock changed.
    EXPECT_EQ(DI::ProcesoDiferencias(pedido(), nullptr), DI::Resultado::Terminado);
    EXPECT_DOUBLE_EQ(unidadesEnStock(QStringLiteral("A2")), 5);
}

TMOX_MOTORES_DE_PRUEBA(DiferenciasPrueba);

} // namespace
