// The fund movement listings on each engine, printed into text files and compared with the
// layouts composed by hand; the journal's balance check, the ledger's account loop and the
// balances with the values to clear, each told from its neighbours by a table of cases.

#include "DiasHabiles.h"
#include "ParametrosConsulta.h"
#include "PruebaListadosFondos.h"

#include <gtest/gtest.h>

namespace {

class ListadosFondosPrueba : public PruebaListadosFondos
{
};

TEST_P(ListadosFondosPrueba, EachKindPrintsItsLayoutByteForByte)
{
    const struct
    {
        const char *archivo;
        ListadosFondos::Pedido pedido;
    } casos[] = {
        {"diario.txt", pedido(1, QStringLiteral("Listado por Fecha"))},
        {"diario_codigo.txt",
         [] {
             auto p = pedido(5, QString::fromUtf8("Listado por Cód.Comprobante"));
             p.nivel = 2;
             p.codDesde = p.codHasta = QStringLiteral("OP");
             return p;
         }()},
        {"mayor.txt",
         [] {
             auto p = pedido(2, QStringLiteral("Mayor de Cuentas"));
             p.totalMes = p.conSaldo = true;
             return p;
         }()},
        {"balance.txt", pedido(4, QStringLiteral("Balance de Sumas y Saldos"))},
        {"asiento.txt", pedido(6, QStringLiteral("Asiento Contable"))},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo);
        bool impreso = false;
        const std::optional<QByteArray> hecho = enTexto(c.pedido, impreso);
        ASSERT_TRUE(hecho.has_value()) << "nothing kept";
        EXPECT_TRUE(impreso);
        EXPECT_EQ(hecho->toStdString(), esperado(c.archivo).toStdString());
    }
}

TEST_P(ListadosFondosPrueba, UnbalancedVouchersOnlyFromHalfAUnitOfTheLastDecimal)
{
    const QDate dia(2026, 6, 1);
    cabeza(dia, QStringLiteral("AJ"), QStringLiteral("00000010"), QStringLiteral("Casi"));
    linea({dia, "AJ", "00000010", "0001", "1001", 100.004});
    linea({dia, "AJ", "00000010", "0002", "2001", -100});
    cabeza(dia, QStringLiteral("AJ"), QStringLiteral("00000011"), QStringLiteral("Descuadre"));
    linea({dia, "AJ", "00000011", "0001", "1001", 100.005});
    linea({dia, "AJ", "00000011", "0002", "2001", -100});
    auto p = pedido(1, QStringLiteral("Listado por Fecha"));
    p.sinBalanceo = true;
    const QStringList l = lineas(p);
    // Only the voucher off by 0.005 is listed: its voucher line and its totals, no detail.
    ASSERT_EQ(l.size(), 3) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l[0].contains(QStringLiteral("NRO.COMPR.: 0001-00000011"))) << l[0].toStdString();
    EXPECT_EQ(l[1], QStringLiteral("Descuadre").leftJustified(78) +
                        QStringLiteral("100,01").rightJustified(19) + QLatin1Char(' ') +
                        QStringLiteral("100,00").rightJustified(19));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("TOTAL DEBITOS Y CREDITOS:")));
}

TEST_P(ListadosFondosPrueba, ZeroLinesAndMissingAccountsInTheJournal)
{
    const QDate dia(2026, 7, 1);
    cabeza(dia, QStringLiteral("CE"), QStringLiteral("00000020"), QStringLiteral("Todo cero"));
    linea({dia, "CE", "00000020", "0001", "1001", 0});
    cabeza(dia, QStringLiteral("FA"), QStringLiteral("00000021"), QStringLiteral("Sin cuenta"));
    linea({dia, "FA", "00000021", "0001", "9999", 75});
    auto p = pedido(1, QStringLiteral("Listado por Fecha"));
    p.desde = dia;
    const QStringList l = lineas(p);
    EXPECT_FALSE(l.join(QLatin1Char('\n')).contains(QStringLiteral("00000020")))
        << "a voucher of zero lines prints nothing";
    ASSERT_GE(l.size(), 2);
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("9999         CUENTA INEXISTENTE ")))
        << l[1].toStdString();
    EXPECT_TRUE(l.last().contains(QStringLiteral("75,00"))) << "its amount still counts";
}

TEST_P(ListadosFondosPrueba, TheAccountLoopTakesGroupsTypesAndSelections)
{
    // A group row names its account and its currency, whatever the run says.
    fila(QStringLiteral("SI7210501"), QStringLiteral("2001         L"));
    fila(QStringLiteral("SI7210502"), QStringLiteral("8888         L"));
    fila(QStringLiteral("SI7210503"), QStringLiteral("1001         E"));
    inserto(QStringLiteral("UPDATE PLANCTAS SET CODMONEDA='E' WHERE NROCUENTA='1001'"), {});
    inserto(QStringLiteral("UPDATE MOVFDOSI SET IMPEXTR=10, IMPSEXTR=10 WHERE CUENTA='1001'"), {});
    const struct
    {
        const char *nombre;
        std::function<void(ListadosFondos::Pedido &)> cambio;
        QStringList cuentas;
    } casos[] = {
        {"every account", [](ListadosFondos::Pedido &) {}, {"1001", "2001", "3001"}},
        {"a range",
         [](ListadosFondos::Pedido &p) { p.ctaDesde = QStringLiteral("2"); },
         {"2001", "3001"}},
        {"a short upper bound takes the codes it begins",
         [](ListadosFondos::Pedido &p) { p.ctaHasta = QStringLiteral("2"); },
         {"1001", "2001"}},
        {"the currency code",
         [](ListadosFondos::Pedido &p) { p.tipoCta = QStringLiteral("E"); },
         {"1001"}},
        {"the accounts chosen",
         [](ListadosFondos::Pedido &p) {
             p.seleccion = {QStringLiteral("3001"), QStringLiteral("1001")};
         },
         {"1001", "3001"}},
        {"by name",
         [](ListadosFondos::Pedido &p) { p.orden = QStringLiteral("A"); },
         {"2001", "1001", "3001"}},
        {"a group, in its rows' order",
         [](ListadosFondos::Pedido &p) { p.grupo = QStringLiteral("5"); },
         {"2001", "8888", "1001"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        auto p = pedido(4, QStringLiteral("Balance de Sumas y Saldos"));
        c.cambio(p);
        QStringList cuentas;
        for (const QString &l : lineas(p))
            if (!l.isEmpty() && l.at(0).isDigit())
                cuentas << l.left(4);
        EXPECT_EQ(cuentas, c.cuentas);
    }
    auto p = pedido(4, QStringLiteral("Balance de Sumas y Saldos"));
    p.grupo = QStringLiteral("05");
    const QStringList l = lineas(p);
    ASSERT_EQ(l.size(), 5) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l[1], QStringLiteral("8888          CUENTA INEXISTENTE"));
    // Local in its group row: 2000 before, 500 out; foreign for the cash: 10 in before, 10 more.
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("2.000,00                0,00              500,00 "
                                             "           1.500,00")))
        << l[0].toStdString();
    EXPECT_TRUE(l[2].endsWith(QStringLiteral("10,00               10,00                0,00 "
                                             "              20,00")))
        << l[2].toStdString();
}

TEST_P(ListadosFondosPrueba, TheLedgerWithoutMovementsAndAtLevelTwo)
{
    auto p = pedido(2, QStringLiteral("Mayor de Cuentas"));
    p.desde = QDate(2026, 6, 1);
    // The bank has a balance and no movement after May: only its total line, opening equal to
    // closing. Nothing at all for an account that keeps no balance.
    p.ctaDesde = QStringLiteral("2001");
    QStringList l = lineas(p);
    ASSERT_EQ(l.size(), 4) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l[0], QStringLiteral("2001         Banco Uno"));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("     TOT. 2001 Banco Uno")));
    EXPECT_EQ(l[1].mid(50), QStringLiteral("           1.500,00              0,00               "
                                           "0,00               1.500,00"));
    // At level 2 the movement lines and the underline go.
    p = pedido(2, QStringLiteral("Mayor de Cuentas"));
    p.nivel = 2;
    l = lineas(p);
    EXPECT_EQ(ListadoDePrueba::Cuento(l.join(QLatin1Char('\n')), QStringLiteral("^ +TOT\\. ")), 3);
    EXPECT_EQ(ListadoDePrueba::Cuento(l.join(QLatin1Char('\n')), QStringLiteral("=")), 0);
    EXPECT_EQ(l.size(), 8) << l.join(QLatin1Char('\n')).toStdString();
}

TEST_P(ListadosFondosPrueba, AnInterruptedRunLeavesNoFile)
{
    int filas = 0;
    bool impreso = true;
    const auto hecho = enTexto(pedido(1, QStringLiteral("Listado por Fecha")), impreso,
                               [&filas] { return ++filas > 2; });
    EXPECT_FALSE(hecho.has_value());
    EXPECT_FALSE(impreso);
    EXPECT_EQ(CodigoConsulta, QStringLiteral("FIN"));
}

TMOX_MOTORES_DE_PRUEBA(ListadosFondosPrueba);

} // namespace
