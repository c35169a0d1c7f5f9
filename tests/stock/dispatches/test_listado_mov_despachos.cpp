// The dispatch movement listing and its window on each engine, against a history built by hand:
// an article kept by dispatch and lot with two lots and sizes, one kept by dispatch only, one by
// neither; stock bought before the period, a one-day period with a customer's delivery, a
// transfer between deposits, a movement that counts in nothing and a purchase of another branch,
// and an exit after the period. The whole text compared byte for byte, the lines each level
// prints, the balances, the branch, the sizes and their cells, and the window's checks.

#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EstacionDePrueba.h"
#include "FRMListadosMovDespachos.h"
#include "ListaDeSeleccion.h"
#include "ListadoDePrueba.h"
#include "ListadoMovDespachos.h"
#include "ParametrosConsulta.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ListadoDePrueba::Cuento;
using PedidoMD = ListadoMovDespachos::Pedido;

// The dispatches of AB0001 and AB0002, and twelve zeros for a lot or a dispatch that is not there.
const char *const kD1 = "26001IC04000";
const char *const kD2 = "26003IC01000";
const char *const kSinLote = "000000000000";

// Builds a movement history with cabecera() for the vouchers and item() for their lines, then
// lists one day of it. Tests take pedido(), change it and run it through enTexto() or texto();
// numeros() and linea() pick out the lines to check. The figures hang together: opening balances,
// movements, totals and the STOCK rows all follow from the items in SetUp(), so a changed quantity
// has to be carried through the stock, the expected numbers and the expected file.
class ListadoMovDespachosPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // Leaves m_datos empty when the base did not finish, so that TearDown() does not restore a
        // copy never made.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        DatosGenerales.DecimalCantidades = 0;
        DatosGenerales.PeriodoStock.IngresoDesde = QDate(2026, 3, 1);
        DatosGenerales.PeriodoStock.IngresoHasta = QDate(2026, 3, 31);
        // The two flags say whether the article is kept by dispatch and by lot: both for AB0001,
        // dispatch only for AB0002, neither for AB0003. Only AB0001 has a size curve.
        ejecuto(
            QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,DESPACHO,PARTIDA,CODTALLE) VALUES "
                           "('AB0001','Bulones','S','S','T1'),('AB0002','Tuercas','S','N',''),"
                           "('AB0003','Arandelas','N','N','')"));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC) VALUES "
                               "('0000100','Obras del Plata')"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES "
                               "('0000001','Metalurgica Andes')"));
        // The last function is the kind of movement: "E" in, "S" out, "T" transfer. It also
        // decides the party, since the listing shows a customer for RE and a supplier for CO.
        filaTablas(QStringLiteral("SI121CO"),
                   funcionTablas({{1, "Compra"}, {16, "FP"}, {22, "E"}}));
        filaTablas(QStringLiteral("SI121RE"),
                   funcionTablas({{1, "Remito Venta"}, {16, "RE"}, {22, "S"}}));
        filaTablas(QStringLiteral("SI121TR"),
                   funcionTablas({{1, "Transferencia"}, {16, "TR"}, {22, "T"}}));
        filaTablas(QStringLiteral("SI121AJ"),
                   funcionTablas({{1, "Ajuste"}, {16, "AJ"}, {22, "E"}}));
        // Has no function 22 and so moves no stock: the window must leave this code out of its
        // list.
        filaTablas(QStringLiteral("SI121PR"), funcionTablas({{1, "Precios"}, {16, "LP"}}));
        filaTablas(QStringLiteral("SI15101"), funcionTablas({{1, "Central"}}));
        filaTablas(QStringLiteral("SI15102"), funcionTablas({{1, "Norte"}}));
        // Size labels four characters wide, the same width as the size columns of the listing.
        filaTablas(QStringLiteral("SI191T1   1"), QStringLiteral("S   M   L   "));

        // Before the period: 100 of the first lot, 50 of the second, 40 of the screws' dispatch.
        const QDate antes(2026, 3, 1), dia(2026, 3, 10), despues(2026, 3, 20);
        cabecera(antes, "CO", "000100000001", "0000001", "");
        // Entries of 100 and 50 give dispatch kD1 an opening balance of 150 on the day listed, and
        // its lots 100 and 50.
        item(antes, "CO", "000100000001", "001", "AB0001", "01", "E", 100, 1, kD1, "L-1");
        item(antes, "CO", "000100000001", "002", "AB0001", "02", "E", 50, 1, kD1, "L-2");
        item(antes, "CO", "000100000001", "003", "AB0002", "01", "E", 40, 1, kD2, kSinLote);
        // The day listed.
        cabecera(dia, "RE", "000100000010", "0000100", "");
        // The sizes are stored without sign and add up to the line's 30 units; the sign stands in
        // its own column, here -1.
        item(dia, "RE", "000100000010", "001", "AB0001", "01", "S", 30, -1, kD1, "L-1", {10, 20});
        cabecera(dia, "TR", "000100000011", "", "");
        // The transfer is two lines of one voucher, out of deposit 01 and into 02. It leaves the
        // balances where they were but counts 10 in the entries and 10 in the exits. Only the
        // entry has sizes.
        item(dia, "TR", "000100000011", "001", "AB0001", "01", "S", 10, -1, kD1, "L-1");
        item(dia, "TR", "000100000011", "002", "AB0001", "02", "E", 10, 1, kD1, "L-1", {10});
        cabecera(dia, "AJ", "000100000012", "", "");
        // Sign 0: the line is listed with a "*" before its number, and its 5 units enter no
        // balance and no total.
        item(dia, "AJ", "000100000012", "001", "AB0001", "02", "E", 5, 0, kD1, "L-2");
        // The first four digits of the number are the branch: 0012 here and 0001 in the other
        // vouchers.
        cabecera(dia, "CO", "001200000005", "0000001", "");
        item(dia, "CO", "001200000005", "001", "AB0002", "01", "E", 20, 1, kD2, kSinLote, {20});
        cabecera(dia, "RE", "000100000013", "0000100", "");
        // Falls on the day listed and has a chosen code, so only the article's two "N" flags keep
        // it out.
        item(dia, "RE", "000100000013", "001", "AB0003", "01", "S", 7, -1, kSinLote, kSinLote);
        cabecera(despues, "RE", "000100000020", "0000100", "");
        // Past the day listed, so it never prints, but the stock below already has these 5 units
        // taken off.
        item(despues, "RE", "000100000020", "001", "AB0001", "01", "S", 5, -1, kD1, "L-1");
        // The stock as those movements leave it.
        ejecuto(QStringLiteral(
            "INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES) VALUES "
            "('AB0001','01','26001IC04000','L-1',55),('AB0001','02','26001IC04000','L-1',10),"
            "('AB0001','02','26001IC04000','L-2',50),"
            "('AB0002','01','26003IC01000','000000000000',60)"));
    }
    void TearDown() override
    {
        if (m_datos)
            DatosGenerales = *m_datos;
        EstacionDePrueba::TearDown();
    }

    // The code, number, date and the fixed letter 'X' are the same in the voucher's items, which
    // ties them together. The party goes in the CLIENTE column for customers and suppliers alike.
    void cabecera(const QDate &fecha, const char *cm, const char *numero, const char *parte,
                  const char *vendedor)
    {
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "VENDEDOR,NROORDPRO) VALUES (?,?,?,'X',?,?,'')"),
            {fecha, QLatin1String(cm), QLatin1String(numero), QLatin1String(parte),
             QLatin1String(vendedor)}));
    }
    // Writes one voucher line; the deposit goes in the column named REGISTRO. The sizes are
    // optional and fill the columns from CANTALLE00 on.
    void item(const QDate &fecha, const char *cm, const char *numero, const char *it,
              const char *articulo, const char *deposito, const char *es, double unidades,
              int signo, const char *despacho, const char *partida,
              std::initializer_list<double> talles = {})
    {
        QString columnas, marcas;
        QVariantList valores{fecha,
                             QLatin1String(cm),
                             QLatin1String(numero),
                             QLatin1String(it),
                             QLatin1String(articulo),
                             QLatin1String(deposito),
                             QLatin1String(es),
                             unidades,
                             signo,
                             QLatin1String(despacho),
                             QLatin1String(partida)};
        int t = 0;
        for (double v : talles) {
            // Column, placeholder and value are added together, so their counts agree. Sizes {10,
            // 20} append ",CANTALLE00,CANTALLE01", ",?,?" and the two numbers after the eleven
            // fixed values.
            columnas += QStringLiteral(",CANTALLE%1").arg(t++, 2, 10, QLatin1Char('0'));
            marcas += QStringLiteral(",?");
            valores << v;
        }
        ASSERT_TRUE(Gestion().Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,ES,UNIDADES,SIGNO,DESPACHO,PARTIDA") +
                columnas + QStringLiteral(") VALUES (?,?,?,'X',?,?,?,?,?,?,?,?") + marcas +
                QLatin1Char(')'),
            valores));
    }

    // The one day, every code and deposit.
    static PedidoMD pedido(int nivel = 1, bool saldos = false)
    {
        PedidoMD p;
        p.desde = p.hasta = QDate(2026, 3, 10);
        // The codes must be named: an empty list selects no movement at all, as one of the cases
        // below shows.
        p.codigos = QStringList{"AJ", "CO", "RE", "TR"};
        p.depositos = QStringList{"01", "02"};
        p.nivel = nivel;
        p.saldos = saldos;
        return p;
    }
    // Gives the bytes of the listing, or nothing when it was dropped, and sets m_impreso in both
    // cases.
    std::optional<QByteArray> enTexto(const PedidoMD &p, int lineas = 0, int hastaHoja = 0)
    {
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("movimientos.txt")),
            [&p](RegistroListado &r) {
                return ListadoMovDespachos::Imprimo(r, p, [] { return false; });
            },
            m_impreso, lineas, hastaHoja);
    }
    // Without carriage returns, so that patterns can use "$" and even run across a "\n". A dropped
    // listing gives an empty string.
    QString texto(const PedidoMD &p, int lineas = 0)
    {
        return QString::fromLatin1(enTexto(p, lineas).value_or(QByteArray()))
            .remove(QLatin1Char('\r'));
    }
    // Returns the first line with that beginning, and an empty string when there is none. Where
    // several lines share the beginning, make it longer to reach a later one.
    static QString linea(const QString &texto, const QString &inicio)
    {
        for (const QString &l : texto.split(QLatin1Char('\n')))
            if (l.startsWith(inicio))
                return l;
        return {};
    }
    // The movement lines, as their voucher numbers with the mark before them.
    static QStringList numeros(const QString &t)
    {
        QStringList n;
        // A movement line starts with two spaces and its dispatch, while a total starts with one
        // space. The mark is at column 58 and the twelve digits follow it. The layout with sizes
        // puts the number elsewhere, so this helper does not serve for it.
        for (const QString &l : t.split(QLatin1Char('\n')))
            if (l.startsWith(QLatin1String("  26")))
                n << l.mid(58, 13);
        return n;
    }

    // The type needs "struct" in front because the global object of the same name hides it.
    std::optional<struct DatosGenerales> m_datos;
    bool m_impreso = false;
};

TEST_P(ListadoMovDespachosPrueba, EveryMovementWithItsBalancesPrintsByteForByte)
{
    // Level 1 with balances is the fullest form without sizes: movements, opening balances and
    // every total in one comparison.
    const std::optional<QByteArray> hecho = enTexto(pedido(1, true));
    ASSERT_TRUE(hecho) << "nothing kept";
    EXPECT_TRUE(m_impreso);
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("listado_mov_despachos/saldos.txt")));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
    EXPECT_EQ(hecho->toStdString(), esperado.readAll().toStdString());
}

TEST_P(ListadoMovDespachosPrueba, EachLevelPrintsItsGroupsTotals)
{
    const struct
    {
        int nivel;
        // How many lines of each sort the listing must have. Each level drops the most detailed
        // lines of the one before, and the article headings go together with the movements.
        int movimientos, lotes, despachos, articulos, cabezas;
    } casos[] = {
        {1, 5, 2, 2, 2, 2}, {2, 0, 2, 2, 2, 0}, {3, 0, 0, 2, 2, 0},
        {4, 0, 0, 0, 2, 0}, {5, 0, 0, 0, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        const QString t = texto(pedido(c.nivel));
        ASSERT_TRUE(m_impreso);
        // Five on level 1: the delivery, the two halves of the transfer, the marked adjustment and
        // the purchase.
        EXPECT_EQ(numeros(t).size(), c.movimientos);
        // Two lot totals, both of AB0001. Lot L-2 gets its line even though its only movement
        // counts in nothing.
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL PARTIDA ")), c.lotes);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL DESPACHO ")), c.despachos);
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL ARTICULO ")), c.articulos);
        EXPECT_EQ(Cuento(t, QStringLiteral("^AB000[12] - ")), c.cabezas);
        // The same on every level: entries 10 of the transfer plus 20 of the purchase are 30,
        // exits 30 of the delivery plus 10 of the transfer are 40. The 5 of the adjustment are in
        // neither.
        EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL GENERAL {72}30 {12}40$")), 1)
            << t.toStdString();
        // Neither the article kept by neither nor the one missing is listed.
        EXPECT_FALSE(t.contains(QStringLiteral("AB0003")));
    }
    // The screws carry no lots: never a lot total, and a rule before their dispatch's.
    const QString t = texto(pedido(1));
    // The pattern spans two lines, so it depends on texto() having removed the carriage returns.
    EXPECT_EQ(Cuento(t, QStringLiteral("^[-]{131}\n TOTAL DESPACHO 26003IC01000 ")), 1);
}

TEST_P(ListadoMovDespachosPrueba, TheBalancesStartFromTheDayBeforeAndAMarkedMovementCountsNot)
{
    const QString t = texto(pedido(1, true));
    ASSERT_TRUE(m_impreso);
    // The day before: 150 of the dispatch, 100 of its first lot, 50 of the second.
    const QString saldo = QString(85, QLatin1Char(' ')) + QStringLiteral("SALDO ANTERIOR ==>");
    EXPECT_EQ(Cuento(t, QStringLiteral("^") + saldo + QStringLiteral(" {11}150 {11}100$")), 1);
    // The dispatch balance runs on from the first lot: 150 - 30 - 10 + 10 = 120. The lot balance
    // starts again, from the 50 of L-2.
    EXPECT_EQ(Cuento(t, QStringLiteral("^") + saldo + QStringLiteral(" {11}120 {12}50$")), 1);
    // Without lots, a lot balance of nothing.
    EXPECT_EQ(Cuento(t, QStringLiteral("^") + saldo + QStringLiteral(" {12}40$")), 1);
    // The delivery, then the transfer's two halves.
    EXPECT_EQ(numeros(t), (QStringList{" 000100000010", " 000100000011", " 000100000011",
                                       "*000100000012", " 001200000005"}));
    // The two leading spaces select the movement line and not the lot's total.
    const QString ajuste = linea(t, QStringLiteral("  26001IC04000 L-2"));
    // Shown with its quantity, but moving neither balance nor total.
    EXPECT_EQ(ajuste.mid(74, 14).trimmed(), QStringLiteral("5"));
    EXPECT_EQ(ajuste.mid(103).trimmed(), QStringLiteral("120            50"));
    // The entry and exit columns are blank, so after trimming only the two balances remain, equal
    // to the opening ones.
    EXPECT_EQ(linea(t, QStringLiteral(" TOTAL PARTIDA L-2")).mid(74).trimmed(),
              QStringLiteral("120            50"));
    // Entries 10, exits 30 + 10 = 40, then the dispatch at 120 and the lot at 100 - 30 - 10 + 10 =
    // 70.
    EXPECT_EQ(linea(t, QStringLiteral(" TOTAL PARTIDA L-1")).mid(74).trimmed(),
              QStringLiteral("10            40            120            70"));
    // At level 3 the dispatch total shows the last lot's balance.
    EXPECT_EQ(linea(texto(pedido(3, true)), QStringLiteral(" TOTAL DESPACHO 26001IC04000"))
                  .mid(74)
                  .trimmed(),
              QStringLiteral("10            40            120            50"));
    // The opening balances count every deposit; the running one only the movements listed.
    PedidoMD p = pedido(1, true);
    p.depositos = QStringList{"01"};
    // With deposit 01 alone the transfer's entry is not listed: the balances go from 150 and 100
    // down by 40, to 110 and 60, and the entries column stays blank.
    EXPECT_EQ(linea(texto(p), QStringLiteral(" TOTAL PARTIDA L-1")).mid(74).trimmed(),
              QStringLiteral("40            110            60"));
}

TEST_P(ListadoMovDespachosPrueba, TheBranchTheCodesAndTheRangesChooseTheMovements)
{
    // Bounds compare as text. A lot up to "L-1" leaves out L-2 but keeps the purchase, whose lot
    // of zeros sorts lower; a dispatch from "26002" leaves only 26003IC01000.
    const struct
    {
        const char *nombre;
        std::function<void(PedidoMD &)> cambio;
        // The voucher numbers in listed order, with the mark in front: a space, or "*" for a
        // movement that counts in nothing.
        QStringList numeros;
    } casos[] = {
        {"branch of two digits",
         [](PedidoMD &p) { p.sucursal = QStringLiteral("12"); },
         {" 001200000005"}},
        {"branch one",
         [](PedidoMD &p) { p.sucursal = QStringLiteral("1"); },
         {" 000100000010", " 000100000011", " 000100000011", "*000100000012"}},
        {"codes, one with an apostrophe",
         [](PedidoMD &p) {
             // "A'" is looked up as a code like the rest and matches nothing; RE still finds its
             // delivery.
             p.codigos = QStringList{"RE", "A'"};
         },
         {" 000100000010"}},
        {"no code", [](PedidoMD &p) { p.codigos.clear(); }, {}},
        {"lot",
         [](PedidoMD &p) { p.hastaPartida = QStringLiteral("L-1"); },
         {" 000100000010", " 000100000011", " 000100000011", " 001200000005"}},
        {"dispatch",
         [](PedidoMD &p) { p.desdeDespacho = QStringLiteral("26002"); },
         {" 001200000005"}},
        {"two-character article",
         [](PedidoMD &p) { p.hastaArticulo = QStringLiteral("AB"); },
         {" 000100000010", " 000100000011", " 000100000011", "*000100000012", " 001200000005"}},
        {"article",
         [](PedidoMD &p) { p.desdeArticulo = QStringLiteral("AB0002"); },
         {" 001200000005"}},
        {"the day after", [](PedidoMD &p) { p.desde = p.hasta = QDate(2026, 3, 11); }, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new request per case; without it a branch or a bound would stay on for those after it.
        PedidoMD p = pedido();
        c.cambio(p);
        const QString t = texto(p);
        EXPECT_EQ(numeros(t), c.numeros);
        EXPECT_EQ(m_impreso, !c.numeros.isEmpty());
        // Checked only for the empty cases, since a dropped listing is what sets "FIN".
        if (c.numeros.isEmpty())
            EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
    }
    // The branch is filled with zeros to four digits, the width it has at the start of the voucher
    // number. Blanks give an empty text and not "0000", so that no branch is asked for.
    EXPECT_EQ(ListadoMovDespachos::Sucursal(QStringLiteral("12")), QStringLiteral("0012"));
    EXPECT_EQ(ListadoMovDespachos::Sucursal(QStringLiteral("  ")), QString());
    // The party: a customer by the code's kind, a supplier otherwise.
    const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("movimientos.xlsx")), dialogos,
        [](RegistroListado &r) {
            return ListadoMovDespachos::Imprimo(r, pedido(), [] { return false; });
        },
        0);
    // A caption row and the five movements at least. The movements sit in rows 1 to 5 with no
    // total between them, though the article changes from row 4 to row 5.
    ASSERT_GE(c.size(), 6U);
    EXPECT_EQ(c[0].value(10).toString(), QStringLiteral("Razon Social"));
    EXPECT_EQ(c[1].value(8).toString(), QStringLiteral("C"));
    EXPECT_EQ(c[1].value(10).toString(), QStringLiteral("Obras del Plata"));
    EXPECT_EQ(c[1].value(13).toString(), QStringLiteral("Central"));
    EXPECT_DOUBLE_EQ(c[1].value(15).toDouble(), 30);
    // The mark goes into the cell together with the number.
    EXPECT_EQ(c[4].value(7).toString(), QStringLiteral("*000100000012"));
    // The purchase has kind "E", so its party is sought among the suppliers.
    EXPECT_EQ(c[5].value(8).toString(), QStringLiteral("P"));
    EXPECT_EQ(c[5].value(10).toString(), QStringLiteral("Metalurgica Andes"));
}

TEST_P(ListadoMovDespachosPrueba, TheSizesPrintUnsignedAndGoToTheCellsSigned)
{
    PedidoMD p = pedido();
    // The sizes change the layout: the number is cut to its last six digits, entries and exits get
    // their own total lines, and columns fall in other places.
    p.talles = true;
    const QString t = texto(p);
    ASSERT_TRUE(m_impreso);
    // The heading takes 16 characters and 49 blanks, so the first label starts at column 65, where
    // the size columns begin.
    EXPECT_EQ(Cuento(t, QStringLiteral("^AB0001 - Bulones {49}S   M   L$")), 1) << t.toStdString();
    // A curve not loaded: the heading without labels.
    EXPECT_EQ(Cuento(t, QStringLiteral("^AB0002 - Tuercas$")), 1);
    const QString entrega = linea(t, QStringLiteral("26001IC04000 L-1          100326 RE"));
    ASSERT_FALSE(entrega.isEmpty()) << t.toStdString();
    // Voucher 000100000010 shortened to its last six digits, with the mark's place left blank in
    // front.
    EXPECT_EQ(entrega.mid(50, 7), QStringLiteral(" 000010"));
    EXPECT_EQ(entrega.mid(62, 1), QStringLiteral("S"));
    // Four characters to a size, as the labels: 10 under S and 20 under M, without sign although
    // the movement is an exit.
    EXPECT_EQ(entrega.mid(65, 8), QStringLiteral("  10  20"));
    EXPECT_EQ(entrega.right(6), QStringLiteral("    30"));
    // The lot's total: entries and exits on their own lines; a total without exits, its "E" line.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL PARTIDA L-1 {44}E {4}10 {60}10$")), 1);
    // The total adds up the sizes: 10 + 20 = 30. The transfer's exit has no sizes stored, so its
    // 10 units are absent here, while the plain listing shows 40.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL PARTIDA L-1 {44}S {4}10 {2}20 {56}30$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL DESPACHO 26003IC01000 {34}E ")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL DESPACHO 26003IC01000 {34}S ")), 0);
    EXPECT_EQ(Cuento(t, QStringLiteral("^ TOTAL PARTIDA L-2 ")), 0) << "nothing in or out";

    // The sheet is set up by hand instead of through EnLibro() because the totals have to be
    // exported too.
    VersionExcel = 5;
    // Queued before the listing is opened, so that the file dialog finds its answer.
    dialogos.respondoArchivo(m_dir.filePath(QStringLiteral("talles.xlsx")));
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    // Set after AbroListado() and before Imprimo(), so that it is in force when the totals are
    // written.
    r.ExportarTotales = 1;
    EXPECT_TRUE(ListadoMovDespachos::Imprimo(r, p, [] { return false; }));
    // Back to 0 before the first ASSERT below: a fatal failure would leave the test at once with
    // the global still changed.
    VersionExcel = 0;
    LibroDeCalculo libro;
    LibroDeCalculo::Celdas c;
    ASSERT_TRUE(libro.abro(m_dir.filePath(QStringLiteral("talles.xlsx"))));
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), c));
    // Finds the first row by the text of column 1, an article's description or a total's caption,
    // and by the "E" or "S" of column 14. Returns an empty list when there is none, so the callers
    // check that first.
    const auto fila = [&c](const QString &segunda, const QString &decimoQuinta) {
        for (const auto &f : c)
            if (f.value(1).toString() == segunda && f.value(14).toString() == decimoQuinta)
                return f;
        return QList<QVariant>();
    };
    EXPECT_EQ(c[0].value(14).toString(), QStringLiteral("E/S"));
    EXPECT_EQ(c[0].value(29).toString(), QStringLiteral("Total"));
    // The first "S" row of the Bulones is the delivery. Its cells carry the sign, -10 and -20 with
    // -30 as their sum, where the text printed them without it.
    const auto salida = fila(QStringLiteral("Bulones"), QStringLiteral("S"));
    ASSERT_FALSE(salida.isEmpty());
    EXPECT_DOUBLE_EQ(salida.value(15).toDouble(), -10);
    EXPECT_DOUBLE_EQ(salida.value(16).toDouble(), -20);
    EXPECT_DOUBLE_EQ(salida.value(29).toDouble(), -30);
    // The exits line of a total fills its sizes like the entries line.
    const auto totalSalidas = fila(QStringLiteral("TOTAL PARTIDA L-1"), QStringLiteral("S"));
    ASSERT_FALSE(totalSalidas.isEmpty());
    EXPECT_DOUBLE_EQ(totalSalidas.value(15).toDouble(), 10);
    EXPECT_DOUBLE_EQ(totalSalidas.value(16).toDouble(), 20);
    EXPECT_DOUBLE_EQ(totalSalidas.value(29).toDouble(), 30);
    EXPECT_FALSE(fila(QStringLiteral("TOTAL PARTIDA L-1"), QStringLiteral("E")).isEmpty());
}

// The rows are taken out after SetUp(), so the movements stay and only what they refer to is gone.
TEST_P(ListadoMovDespachosPrueba, AMissingCodeSaysSoAndAMissingPartyHasNoName)
{
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI121TR'"));
    ejecuto(QStringLiteral("DELETE FROM CLIENTES"));
    const QString t = texto(pedido());
    ASSERT_TRUE(m_impreso);
    // Both halves of the transfer are still listed, with the notice in place of the code's name.
    EXPECT_EQ(
        Cuento(t, QStringLiteral("^  26001IC04000 L-1 .* TR \\*\\* INEXISTENTE  +000100000011 ")),
        2)
        << t.toStdString();
    const LibroDeCalculo::Celdas c = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("faltantes.xlsx")), dialogos,
        [](RegistroListado &r) {
            return ListadoMovDespachos::Imprimo(r, pedido(), [] { return false; });
        },
        0);
    ASSERT_GE(c.size(), 2U);
    // The kind of party comes from the code and the number from the voucher, so both remain
    // without the customer's record; only the name is empty.
    EXPECT_EQ(c[1].value(8).toString(), QStringLiteral("C"));
    EXPECT_EQ(c[1].value(9).toString(), QStringLiteral("0000100"));
    EXPECT_TRUE(c[1].value(10).toString().isEmpty());
}

TEST_P(ListadoMovDespachosPrueba, ThePdfKeepsEveryColumnOfTheLine)
{
    const QString carpeta =
        definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
    bool impreso = false;
    // The text is read back from the PDF, where the blanks between columns need not keep their
    // count. The patterns therefore ask for one or more spaces, and for the last figure at the
    // line's end.
    const QString t = ListadoEnPdf(
        carpeta,
        [](RegistroListado &r) {
            return ListadoMovDespachos::Imprimo(r, pedido(1, true), [] { return false; });
        },
        impreso);
    ASSERT_TRUE(impreso);
    // The lot balance ends at column 131, the page number at 130.
    EXPECT_EQ(Cuento(t, QStringLiteral("^ +26001IC04000 L-1 .*000100000010 01 +30 +120 +70$")), 1)
        << t.toStdString();
    EXPECT_EQ(Cuento(t, QStringLiteral("SALDO ANTERIOR ==> +150 +100$")), 1);
    EXPECT_EQ(Cuento(t, QStringLiteral("Hoja Nro: +1$")), 1);
}

TEST_P(ListadoMovDespachosPrueba, ThePageFrameOpensPagesAtItsLengthAndStopsAtTheLastPage)
{
    const QStringList lineas = texto(pedido(1, true), 20).split(QLatin1Char('\n'));
    ASSERT_TRUE(m_impreso);
    // Gives the index of the line with that page number, or -1. The expression must match the
    // whole line, and the "$" keeps page 1 from matching page 10.
    const auto hoja = [&lineas](int n) {
        return lineas.indexOf(QRegularExpression(QStringLiteral(".*Hoja Nro: +%1$").arg(n)));
    };
    const qsizetype primera = hoja(1), segunda = hoja(2);
    ASSERT_GT(segunda, primera) << lineas.join(QLatin1Char('\n')).toStdString();
    // From one page number to the next there are exactly the 20 lines asked for.
    EXPECT_EQ(segunda - primera, 20);
    // The title is centred in the 131 columns: it has 35 characters, and (131 - 35) / 2 = 48
    // blanks.
    EXPECT_EQ(lineas.value(primera + 1), QString(48, QLatin1Char(' ')) +
                                             QStringLiteral("Listado de Movimientos de Despachos"));
    EXPECT_EQ(lineas.value(primera + 2), QStringLiteral("Periodo: 10/03/2026 - 10/03/2026"));
    // Only the first page states the period; the later ones go without it.
    EXPECT_FALSE(lineas.mid(segunda).join(QLatin1Char('\n')).contains(QStringLiteral("Periodo")));
    // The listing needs a second page, so a last page of 1 drops it whole, the first page
    // included.
    EXPECT_FALSE(enTexto(pedido(1, true), 20, 1));
    EXPECT_FALSE(m_impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TEST_P(ListadoMovDespachosPrueba, TheWindowChecksThePeriodAndTheDepositsAndCompletesTheBranch)
{
    FRMListadosMovDespachos v;
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Listados de Movimientos de Despachos"));
    // The dates come from the stock period set in SetUp(), not from the current day.
    PedidoMD p = v.Pedido();
    EXPECT_EQ(p.desde, QDate(2026, 3, 1));
    EXPECT_EQ(p.hasta, QDate(2026, 3, 31));
    EXPECT_EQ(p.nivel, 1);
    // Only the codes that move stock, all chosen.
    EXPECT_EQ(p.codigos, (QStringList{"AJ", "CO", "RE", "TR"}));
    EXPECT_EQ(p.depositos, (QStringList{"01", "02"}));
    auto *bultos = v.findChild<QCheckBox *>(QStringLiteral("CHKBultos"));
    EXPECT_FALSE(bultos->isEnabled());
    auto *saldos = v.findChild<QCheckBox *>(QStringLiteral("CHKSaldos"));
    saldos->setChecked(true);
    // Sizes and balances exclude each other: choosing sizes unticks the balances and locks them,
    // and giving up sizes unlocks them again.
    v.findChild<QCheckBox *>(QStringLiteral("CHKLTalles"))->setChecked(true);
    EXPECT_FALSE(saldos->isChecked());
    EXPECT_FALSE(saldos->isEnabled());
    v.findChild<QCheckBox *>(QStringLiteral("CHKLTalles"))->setChecked(false);
    EXPECT_TRUE(saldos->isEnabled());
    auto *nivel = v.findChild<QSpinBox *>(QStringLiteral("SPNNivel"));
    EXPECT_EQ(nivel->maximum(), 5);

    auto *desde = v.findChild<EditFecha *>(QStringLiteral("TXTDesdeFecha"));
    auto *hasta = v.findChild<EditFecha *>(QStringLiteral("TXTHastaFecha"));
    desde->setValor(QDate(2026, 3, 31));
    hasta->setValor(QDate(2026, 3, 1));
    // A marker value: as long as it stays "x", the request has not reached the output options.
    CodigoConsulta = QStringLiteral("x");
    v.Aceptar();
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("La Fecha Hasta es Menor a la Desde."));
    EXPECT_TRUE(QTest::qWaitFor([hasta] { return hasta->hasFocus(); }));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("x"));
    // From and to on the same day are a valid period, so the next refusal can only come from the
    // deposits.
    desde->setValor(QDate(2026, 3, 10));
    hasta->setValor(QDate(2026, 3, 10));
    auto *depositos = v.findChild<ListaDeSeleccion *>(QStringLiteral("LSTDepositos"));
    for (int i = 0; i < depositos->ListCount(); ++i)
        depositos->setSelected(i, false);
    // The message about the dates is still recorded and would make the list look not empty.
    dialogos.olvido();
    v.Aceptar();
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no message: the focus goes to the list";
    EXPECT_TRUE(QTest::qWaitFor([depositos] { return depositos->hasFocus(); }));
    EXPECT_EQ(CodigoConsulta, QStringLiteral("x"));

    // One deposit is enough to go on, and the first is where the purchase of branch 12 entered.
    depositos->setSelected(0, true);
    auto *sucursal = v.findChild<QLineEdit *>(QStringLiteral("TXTSucursal"));
    sucursal->setText(QStringLiteral("12"));
    const QString archivo = m_dir.filePath(QStringLiteral("movimientos"));
    // The answers must be waiting before Aceptar() asks for the output options.
    ListadoDePrueba::RespondoSalida(archivo);
    v.Aceptar();
    // Accepting writes the completed branch back into the field, so the window shows what was
    // searched for.
    EXPECT_EQ(sucursal->text(), QStringLiteral("0012"));
    QFile hecho(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    EXPECT_EQ(numeros(QString::fromLatin1(hecho.readAll()).remove(QLatin1Char('\r'))),
              (QStringList{" 001200000005"}));
}

// Without an instantiation the TEST_P bodies above would have no parameter to run with.
TMOX_MOTORES_DE_PRUEBA(ListadoMovDespachosPrueba);

} // namespace
