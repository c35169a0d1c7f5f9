// What the article window's deposit and size tabs read, apart from the window, on SQLite and on
// PostgreSQL: the quantities per deposit and size of open orders and production, the labels of a
// size curve, the availability and the check of serial numbers, dispatches and lots before a
// modification is saved.

#include "FichasArticulo.h"
#include "FilasDeArticulo.h"
#include "GrabacionArticulo.h"

namespace {

using GrabacionArticulo::LimiteDeposito;

// Plain arithmetic with no database, so it is a simple TEST outside the fixture and does not run
// per engine.
TEST(FichasArticulo, ElDisponibleRestaComprometidoYReservadoEnComaFijaYRedondea)
{
    struct Caso
    {
        double stock, comprometido, reservado;
        int decimales;
        double disponible;
    };
    // Stock less committed less reserved: 10 - 4 - 3 gives 3. The result is not held at zero: 1 -
    // 4 - 0 gives -3, so a shortage stays visible.
    const Caso casos[] = {
        {10, 4, 3, 0, 3},
        {7, 4, 3, 2, 0},
        {1, 4, 0, 2, -3},
        {0.3, 0.1, 0.1, 4, 0.1},           // no binary remainder left over
        {10.12345, 0, 0, 2, 10.12},        // rounded to the quantity decimals
        {10.0001, 0.00004, 0, 4, 10.0001}, // fixed point: four decimals first
    };
    // EXPECT_DOUBLE_EQ accepts a difference of up to four units in the last place, so the decimal
    // literals of the table can be compared directly.
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(
            FichasArticulo::Disponible(c.stock, c.comprometido, c.reservado, c.decimales),
            c.disponible)
            << c.stock << " " << c.comprometido << " " << c.reservado;
}

// The tests insert rows that name an article without saving the article itself, since the
// functions under test read those rows by its number.
class FichasDeArticulo : public FilasDeArticulo
{
protected:
    void SetUp() override
    {
        FilasDeArticulo::SetUp();
        if (HasFatalFailure())
            return;
        // Global setting that the deposit reading rounds with: at two decimals an ordered quantity
        // of 4.004 becomes 4.
        DatosGenerales.DecimalCantidades = 2;
    }
    void TearDown() override
    {
        // The setting outlives the test, so it goes back to 0 to keep the two decimals from
        // reaching tests that run later in the same process.
        DatosGenerales.DecimalCantidades = 0;
        FilasDeArticulo::TearDown();
    }
    // The caller supplies the deposits with their codes, and DepositosCarga fills in the
    // quantities. A row whose deposit is not in this list has no entry to land in.
    static std::vector<LimiteDeposito> catalogo()
    {
        std::vector<LimiteDeposito> d(2);
        d[0].deposito = QStringLiteral("01");
        d[1].deposito = QStringLiteral("02");
        return d;
    }
    // An order item of the article, by deposit, with the quantities given.
    void pedido(const char *tabla, const char *item, const QString &deposito,
                const QVariantMap &cantidades)
    {
        // Customer orders hold their deposit in DEPSALIDA and purchase orders in DEPENTRADA. The
        // QByteArray makes this a comparison of text; == on two char pointers would compare
        // addresses.
        const bool cliente = QByteArray(tabla) == "PDITEMS";
        QVariantMap v = cantidades;
        v.insert(QStringLiteral("ITEM"), QString::fromLatin1(item));
        v.insert(cliente ? QStringLiteral("DEPSALIDA") : QStringLiteral("DEPENTRADA"), deposito);
        // An item counts as a customer order unless the caller says otherwise; a TIPO already
        // given, such as the C of item 004, is kept.
        if (cliente && !v.contains(QStringLiteral("TIPO")))
            v.insert(QStringLiteral("TIPO"), QStringLiteral("P"));
        fila(QString::fromLatin1(tabla), QStringLiteral("ARTICULO"), QStringLiteral("A1"), v);
    }
};

TEST_P(FichasDeArticulo, LosDepositosSumanSoloPedidosYOrdenesAbiertosPorDepositoYTalle)
{
    const QString ped = QStringLiteral("CANTPED");
    fila(QStringLiteral("STOCK"), QStringLiteral("ARTICULO"), QStringLiteral("A1"),
         {{QStringLiteral("DEPOSITO"), QStringLiteral("01")},
          {QStringLiteral("UNIDADES"), 10},
          {QStringLiteral("TALLE00"), 4},
          {QStringLiteral("TALLE02"), 6}});
    fila(QStringLiteral("STOCK"), QStringLiteral("ARTICULO"), QStringLiteral("A1"),
         {{QStringLiteral("DEPOSITO"), QStringLiteral("99")}, {QStringLiteral("UNIDADES"), 50}});
    ejecuto(QStringLiteral("INSERT INTO DEPOSITOS (ARTICULO,DEPOSITO,STKMINIMO,STKMAXIMO) VALUES "
                           "('A1','01',2,8),('A1','99',1,1)"));
    // The open item the others are derived from: 4 packages ordered, none delivered, and CUMPLIDO
    // not set. Item 006 writes CUMPLIDO as N and is open as well.
    const QVariantMap abierto{{QStringLiteral("BULTPED"), 4},
                              {QStringLiteral("BULTREM"), 0},
                              {ped, 4.004},
                              {QStringLiteral("CANTREM"), 0},
                              {QStringLiteral("CANTPEDT00"), 3},
                              {QStringLiteral("CANTREMT00"), 0},
                              {QStringLiteral("CANTPEDT02"), 1},
                              {QStringLiteral("CANTREMT02"), 0}};
    pedido("PDITEMS", "001", QStringLiteral("01"), abierto);
    // Not committed: fulfilled, cancelled, a quotation, every package delivered.
    for (const auto &[item, cambio] :
         {std::pair{"002", QVariantMap{{QStringLiteral("CUMPLIDO"), QStringLiteral("S")}}},
          std::pair{"003", QVariantMap{{QStringLiteral("USRANULACION"), QStringLiteral("ANA")}}},
          std::pair{"004", QVariantMap{{QStringLiteral("TIPO"), QStringLiteral("C")}}},
          std::pair{"005", QVariantMap{{QStringLiteral("BULTREM"), 4}}}}) {
        QVariantMap v = abierto;
        // Inserting a map replaces the keys both have, so each item differs from the open one in a
        // single respect. One counted by mistake would add 4 to what deposit 01 has committed.
        v.insert(cambio);
        pedido("PDITEMS", item, QStringLiteral("01"), v);
    }
    // More delivered than ordered adds up negative, and stays so.
    pedido("PDITEMS", "006", QStringLiteral("02"),
           {{QStringLiteral("BULTPED"), 2},
            {QStringLiteral("BULTREM"), 1},
            {ped, 1},
            {QStringLiteral("CANTREM"), 3},
            {QStringLiteral("CUMPLIDO"), QStringLiteral("N")}});
    pedido("OCITEMS", "0001", QStringLiteral("01"),
           {{QStringLiteral("BULTPED"), 20},
            {QStringLiteral("BULTREC"), 0},
            {ped, 20},
            {QStringLiteral("CANTREC"), 0},
            {QStringLiteral("CANTPEDT01"), 20},
            {QStringLiteral("CANTRECT01"), 0}});
    const auto orden = [this](const char *numero, const char *item, const QVariantMap &extra) {
        QVariantMap v = extra;
        v.insert(QStringLiteral("NUMERO"), QString::fromLatin1(numero));
        v.insert(QStringLiteral("ITEM"), QString::fromLatin1(item));
        v.insert(QStringLiteral("DEPOSITO"), QStringLiteral("01"));
        fila(QStringLiteral("ORDPROD"), QStringLiteral("ARTICULO"), QStringLiteral("A1"), v);
    };
    // Production numbers its sizes from 1 where stock and orders start at 00: AUTILT1 is the first
    // size and ends up in talles[0].
    const QVariantMap reserva{{QStringLiteral("APRODUCIR"), 3},
                              {QStringLiteral("UTILIZADO"), 0},
                              {QStringLiteral("AUTILT1"), 3},
                              {QStringLiteral("UTILIT1"), 0}};
    orden("1", "0001", reserva);
    // Item 0000 must add nothing; if it counted, the reserved quantity would be 6 instead of 3.
    orden("1", "0000", reserva); // the order's own product
    QVariantMap cerrada = reserva;
    cerrada.insert(QStringLiteral("FECCIERRE"), QDate(2026, 1, 5));
    orden("2", "0001", cerrada);
    QVariantMap usada = reserva;
    usada.insert(QStringLiteral("UTILIZADO"), 3);
    // Still open, but 3 to use less 3 used leaves nothing reserved.
    orden("3", "0001", usada);

    std::vector<LimiteDeposito> d = catalogo();
    // The spaces around the number must not prevent the match with A1. The third label is blank on
    // purpose, while stock and order both have a quantity in that size.
    FichasArticulo::DepositosCarga(*ConexionGestion, QStringLiteral(" A1 "), d,
                                   {QStringLiteral("S"), QStringLiteral("M"), QString()});
    EXPECT_DOUBLE_EQ(d[0].minimo, 2);
    EXPECT_DOUBLE_EQ(d[0].maximo, 8);
    EXPECT_DOUBLE_EQ(d[0].stock.unidades, 10);
    EXPECT_DOUBLE_EQ(d[0].stock.talles[2], 6) << "the stock keeps a size without a label";
    EXPECT_DOUBLE_EQ(d[0].comprometido.unidades, 4) << "rounded to two decimals";
    EXPECT_DOUBLE_EQ(d[0].comprometido.talles[0], 3);
    // The order has 1 in this size. It is dropped from the sizes only; the total above still gives
    // 4.
    EXPECT_DOUBLE_EQ(d[0].comprometido.talles[2], 0) << "no label, no committed size";
    EXPECT_DOUBLE_EQ(d[0].pendiente.unidades, 20);
    EXPECT_DOUBLE_EQ(d[0].pendiente.talles[1], 20);
    EXPECT_DOUBLE_EQ(d[0].reservado.unidades, 3);
    EXPECT_DOUBLE_EQ(d[0].reservado.talles[0], 3);
    // 1 ordered less 3 delivered. The item counts because just 1 of its 2 packages has gone out.
    EXPECT_DOUBLE_EQ(d[1].comprometido.unidades, -2);
    EXPECT_DOUBLE_EQ(d[1].stock.unidades, 0) << "deposit 99 is not in the catalogue";
    EXPECT_DOUBLE_EQ(d[1].minimo, 0);

    // Reading another article empties what the last one left.
    FichasArticulo::DepositosCarga(*ConexionGestion, QStringLiteral("B2"), d, {});
    EXPECT_DOUBLE_EQ(d[0].stock.unidades, 0);
    EXPECT_DOUBLE_EQ(d[0].minimo, 0);
    EXPECT_DOUBLE_EQ(d[1].comprometido.unidades, 0);
}

TEST_P(FichasDeArticulo, UnaCurvaDaSusQuinceEtiquetasYUnaSinFilaNinguna)
{
    // Each label takes four characters, padded with spaces, so the row holds six labels in 24
    // characters; the spaces after each one are part of the layout.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                           "('SI191T1   1','S   M   L   XL  XXL 3XL ')"));
    const std::optional<QStringList> e = FichasArticulo::EtiquetasTalle(QStringLiteral("T1"));
    ASSERT_TRUE(e.has_value());
    ASSERT_EQ(e->size(), 15);
    EXPECT_EQ(e->mid(0, 6), (QStringList{"S", "M", "L", "XL", "XXL", "3XL"}));
    // Position 6 is the first past the stored text and 14 the last of the fifteen; both come back
    // blank instead of shortening the list.
    EXPECT_EQ(e->at(6), QString());
    EXPECT_EQ(e->at(14), QString());
    // A curve without a row gives no value at all, which callers can tell from a curve whose
    // labels are blank.
    EXPECT_FALSE(FichasArticulo::EtiquetasTalle(QStringLiteral("T2")).has_value());
}

TEST_P(FichasDeArticulo, SeriesDespachosYPartidasSinSuOpcionDetienenLaModificacionEnEseOrden)
{
    // Stands in a column for no dispatch or no lot. PAR has it as its dispatch and passes with the
    // dispatch option unticked, so the check must not take it for a real one.
    const QString sinDato = QStringLiteral("000000000000");
    const auto despacho = [&](const QString &a, const QString &de, const QString &pa) {
        fila(QStringLiteral("DESPACHO"), QStringLiteral("ARTICULO"), a,
             {{QStringLiteral("DESPACHO"), de}, {QStringLiteral("PARTIDA"), pa}});
    };
    fila(QStringLiteral("NROSERIE"), QStringLiteral("ARTICULO"), QStringLiteral("SER"));
    despacho(QStringLiteral("SER"), QStringLiteral("D1"), sinDato);
    despacho(QStringLiteral("DES"), QStringLiteral("D1"), sinDato);
    despacho(QStringLiteral("PAR"), sinDato, QStringLiteral("P1"));
    despacho(QStringLiteral("AMB"), QStringLiteral("D1"), QStringLiteral("P1"));
    const QString serie = QStringLiteral("El articulo tiene ingresados números de serie y no esta "
                                         "tildada la opción de Números de Serie.");
    const QString despachos = QStringLiteral(
        "El articulo tiene ingresados despachos y no esta tildada la opción de Despacho.");
    const QString partidas = QStringLiteral(
        "El articulo tiene ingresadas partidas y no esta tildada la opción de Partida.");
    struct Caso
    {
        const char *articulo;
        // Whether each option is ticked in the modification about to be saved; an unticked one is
        // an objection only if the article has rows of that kind.
        bool serie, despacho, partida;
        QString mensaje;
    };
    // SER has both a serial number and a dispatch: with nothing ticked the serial message wins,
    // and ticking serials alone brings out the dispatch one. The quote in O'NO must reach the
    // query as data, where it matches no row.
    const Caso casos[] = {
        {"SER", false, false, false, serie}, // serial numbers first, dispatches unticked too
        {"SER", true, false, true, despachos},   {"SER", true, true, false, {}},
        {"DES", false, false, false, despachos}, {"DES", false, true, false, {}},
        {"PAR", false, false, false, partidas},  {"PAR", false, false, true, {}},
        {"AMB", false, false, false, {}}, // rows with both are not examined
        {"O'NO", false, false, false, {}},
    };
    // No objection comes back without a value; value_or turns that into an empty string so it can
    // be compared with the blank messages of the table.
    for (const Caso &c : casos)
        EXPECT_EQ(GrabacionArticulo::DespachoSerie(*ConexionGestion,
                                                   QString::fromLatin1(c.articulo), c.serie,
                                                   c.despacho, c.partida)
                      .value_or(QString()),
                  c.mensaje)
            << c.articulo << c.serie << c.despacho << c.partida;
}

// Runs the fixture's three tests on the engines; the availability test above is not part of this
// suite.
TMOX_MOTORES_DE_PRUEBA(FichasDeArticulo);

} // namespace
