// The card coupon listings on each engine, printed into text files and compared with the
// layouts composed by hand; the installments' payment dates, the columns they fall in and the
// totals that stay silent when they are zero, each told by a table of cases.

#include "ListadosTarjetas.h"
#include "PruebaListadosValores.h"

#include <gtest/gtest.h>

namespace {

using PedidoTarjetas = ListadosTarjetas::Pedido;
using ListadosTarjetas::PlanPago;

// Two Visa coupons (3 % kept, paid 30 days on and every 30 days, on the 5th and the 20th) and a
// Master coupon (nothing kept, paid 10 days on, no payment days); a monthly analysis type.
class ListadosTarjetasPrueba : public PruebaListadosValores
{
protected:
    void SetUp() override
    {
        PruebaListadosValores::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        fila(QStringLiteral("SI341TJ"), plan("Tarjeta Visa", "3.00", 30, 30, {5, 20, 0, 0}));
        fila(QStringLiteral("SI341TM"), plan("Tarjeta Master", "0", 10, 30, {0, 0, 0, 0}));
        fila(QStringLiteral("SI351VIS"), QStringLiteral("Visa"));
        fila(QStringLiteral("SI351MAS"), QStringLiteral("Master"));
        fila(QStringLiteral("SI221020"),
             QStringLiteral("Mensual").leftJustified(30) + QLatin1Char('S'));
        fila(QStringLiteral("SI221021"), QStringLiteral("  1 Mes 1"));
        fila(QStringLiteral("SI221022"), QStringLiteral("  2 Mes 2"));
        fila(QStringLiteral("SI221023"), QStringLiteral("  3 Mes 3"));
        cupon({"TJ",
               "00000301",
               {2026, 3, 8},
               {2026, 4, 10},
               {2026, 3, 10},
               "4567",
               "00000021",
               "VIS",
               "3",
               "123456",
               "Juan Perez",
               300,
               3});
        cupon({"TJ",
               "00000302",
               {2026, 3, 12},
               {2026, 4, 12},
               {2026, 3, 12},
               "4568",
               "00000022",
               "VIS",
               "1",
               "123457",
               "Juan Perez",
               100,
               1.25});
        cupon({"TM",
               "00000303",
               {2026, 3, 15},
               {2026, 4, 15},
               {2026, 3, 15},
               "4569",
               "00000023",
               "MAS",
               "1",
               "777777",
               "Maria Gomez",
               50,
               0.5});
    }
    // A value code's row: its name, the commission, the days to the first payment and between
    // installments and the four payment days, each in its place.
    static QString plan(const char *nombre, const char *comision, int primero, int entre,
                        std::array<int, 4> dias)
    {
        QString f = QString::fromLatin1(nombre).leftJustified(18) +
                    QString::fromLatin1(comision).rightJustified(7) + QLatin1Char(' ') +
                    QString::number(primero).rightJustified(3) +
                    QString::number(entre).rightJustified(3);
        for (int d : dias)
            f += QString::number(d).rightJustified(3);
        return f;
    }
    struct Cupon
    {
        const char *codigo, *numero;
        QDate fecha, vence, presentacion;
        const char *talon, *movimiento, *tarjeta, *cuotas, *autorizacion, *origen;
        double local, extranjero;
    };
    void cupon(const Cupon &c)
    {
        const auto t = [](const char *s) { return QString::fromLatin1(s); };
        inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECHA,TALON,CODIGO,"
                               "CASA,NUMERO,BANCO,CANTCUOTAS,AUTORIZ,CODRECH,ORIGEN,FVTO,FECDEN,"
                               "IMPLOCAL,IMPEXTR,CDT,CDE,MONEDA) VALUES "
                               "(?,'0001',?,?,?,'RC','0001',?,?,?,?,'',?,?,?,?,?,'T','D','L')"),
                {t(c.codigo), t(c.numero), c.fecha, t(c.talon), t(c.movimiento), t(c.tarjeta),
                 t(c.cuotas), t(c.autorizacion), t(c.origen), c.vence, c.presentacion, c.local,
                 c.extranjero});
    }
    static PedidoTarjetas proyeccion()
    {
        PedidoTarjetas p;
        p.referencia = QDate(2026, 4, 1);
        p.analisis = QStringLiteral("2");
        return p;
    }
    QStringList lineas(const PedidoTarjetas &p)
    {
        return PruebaListadosValores::lineas(&ListadosTarjetas::Imprimo, p);
    }
};

TEST_P(ListadosTarjetasPrueba, EachListingPrintsItsLayoutByteForByte)
{
    PedidoTarjetas presentacion;
    presentacion.presentacion = true;
    presentacion.desde = QDate(2026, 3, 1);
    presentacion.hasta = QDate(2026, 3, 31);
    presentacion.resumen = true;
    const struct
    {
        const char *archivo;
        PedidoTarjetas pedido;
    } casos[] = {{"tarjetas_proyeccion.txt", proyeccion()},
                 {"tarjetas_presentacion.txt", presentacion}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo);
        bool impreso = false;
        const std::optional<QByteArray> hecho =
            enTexto(&ListadosTarjetas::Imprimo, c.pedido, impreso);
        ASSERT_TRUE(hecho.has_value()) << "nothing kept";
        EXPECT_EQ(hecho->toStdString(), esperado(c.archivo).toStdString());
    }
}

TEST(FechasCuotas, EachInstallmentOnThePaymentDayNotBeforeIt)
{
    const auto d = [](int dia, int mes, int anio = 2026) { return QDate(anio, mes, dia); };
    const struct
    {
        const char *nombre;
        QDate presentacion;
        int cuotas;
        PlanPago plan;
        QList<QDate> fechas;
    } casos[] = {
        {"09/04 to the 20th, 20/05 stays, 19/06 to the 20th",
         d(10, 3),
         3,
         {0, 30, 30, {5, 20, 0, 0}},
         {d(20, 4), d(20, 5), d(20, 6)}},
        {"past the last payment day: the first of the next month",
         d(25, 3),
         1,
         {0, 0, 0, {5, 20, 0, 0}},
         {d(5, 4)}},
        {"December goes to January", d(28, 12), 1, {0, 0, 0, {5, 20, 0, 0}}, {d(5, 1, 2027)}},
        {"the days in their order, not sorted", d(12, 3), 1, {0, 0, 0, {15, 10, 0, 0}}, {d(15, 3)}},
        {"a day past the month's end is its last",
         d(20, 4),
         1,
         {0, 0, 0, {31, 0, 0, 0}},
         {d(30, 4)}},
        {"no payment days: the dates as counted",
         d(15, 3),
         2,
         {0, 10, 30, {0, 0, 0, 0}},
         {d(25, 3), d(24, 4)}},
        {"no installments count as one", d(15, 3), 0, {0, 10, 30, {0, 0, 0, 0}}, {d(25, 3)}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(ListadosTarjetas::FechasCuotas(c.presentacion, c.cuotas, c.plan), c.fechas);
    }
}

TEST_P(ListadosTarjetasPrueba, ThePlanIsReadFromItsPlaces)
{
    const PlanPago p = ListadosTarjetas::LeoPlan(QStringLiteral("TJ"));
    EXPECT_DOUBLE_EQ(p.comision, 3);
    EXPECT_EQ(p.primerPago, 30);
    EXPECT_EQ(p.entreCuotas, 30);
    EXPECT_EQ(p.diasDePago, (std::array<int, 4>{5, 20, 0, 0}));
}

TEST_P(ListadosTarjetasPrueba, ColumnsCurrencyAndSilentZeros)
{
    // Visa's payments all after the last limit: neither its coupons nor its card's total.
    {
        PedidoTarjetas p = proyeccion();
        p.referencia = QDate(2026, 1, 1); // limits 01/02, 01/03, 01/04
        const QStringList l = lineas(p);
        EXPECT_TRUE(l.filter(QStringLiteral("VIS")).isEmpty()) << l.join(u'\n').toStdString();
        EXPECT_TRUE(l.filter(QStringLiteral("TJ ")).isEmpty());
        const QString master = l.filter(QStringLiteral(" TOTAL MAS")).value(0);
        EXPECT_EQ(master.mid(30 + 17 * 2, 16).trimmed(), QStringLiteral("50,00"))
            << "25/03 within the third column";
        EXPECT_EQ(l.filter(QStringLiteral("TOTAL GENERAL")).value(0).mid(30 + 17 * 2, 16).trimmed(),
                  QStringLiteral("50,00"));
    }
    // Before the first limit a payment goes into the first column, as the values' projection
    // does.
    {
        PedidoTarjetas p = proyeccion();
        p.referencia = QDate(2026, 5, 1); // limits 01/06, 01/07, 01/08
        const QStringList l = lineas(p);
        const QString master = l.filter(QStringLiteral(" TOTAL MAS")).value(0);
        EXPECT_EQ(master.mid(30, 16).trimmed(), QStringLiteral("50,00"))
            << "paid before the first limit: in the first column";
        // 97 + 97 on 20/04 and 97 on 20/05 before 01/06, 97 on 20/06.
        EXPECT_EQ(l.filter(QStringLiteral(" TOTAL VIS"))
                      .value(0)
                      .mid(30, 33)
                      .split(u' ', Qt::SkipEmptyParts),
                  (QStringList{"291,00", "97,00"}));
    }
    // The foreign amounts with two decimals: 3 less 3 % is 2.91, three installments of 0.97.
    {
        DatosGenerales.DecimalImporte = 0;
        PedidoTarjetas p = proyeccion();
        p.moneda = QStringLiteral("E");
        p.tarjetaDesde = p.tarjetaHasta = QStringLiteral("VIS");
        const QStringList l = lineas(p);
        const QString total = l.filter(QStringLiteral(" TOTAL VIS")).value(0);
        EXPECT_EQ(total.mid(30, 50).split(u' ', Qt::SkipEmptyParts),
                  (QStringList{"2,18", "0,97", "0,97"}))
            << total.toStdString();
    }
    // Every payment after the last limit: nothing printed, nothing kept.
    {
        DatosGenerales.DecimalImporte = 2;
        fila(QStringLiteral("SI221030"),
             QStringLiteral("Corto").leftJustified(30) + QLatin1Char('N'));
        fila(QStringLiteral("SI221031"), QStringLiteral("  5 Cinco"));
        PedidoTarjetas p = proyeccion();
        p.referencia = QDate(2026, 1, 1);
        p.analisis = QStringLiteral("03");
        bool impreso = true;
        EXPECT_FALSE(enTexto(&ListadosTarjetas::Imprimo, p, impreso).has_value());
        EXPECT_FALSE(impreso);
    }
}

TEST_P(ListadosTarjetasPrueba, LevelsOfThePresentation)
{
    const struct
    {
        int nivel;
        int cupones, tarjetas;
    } casos[] = {{1, 3, 2}, {2, 0, 2}, {3, 0, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        PedidoTarjetas p;
        p.presentacion = true;
        p.nivel = c.nivel;
        const QStringList l = lineas(p);
        int cupones = 0, tarjetas = 0;
        for (const QString &linea : l) {
            cupones +=
                linea.startsWith(QLatin1String("VIS ")) || linea.startsWith(QLatin1String("MAS "));
            tarjetas += linea.startsWith(QLatin1String("    TOTAL ")) &&
                        !linea.startsWith(QLatin1String("    TOTAL GENERAL"));
        }
        EXPECT_EQ(cupones, c.cupones);
        EXPECT_EQ(tarjetas, c.tarjetas);
        EXPECT_EQ(l.filter(QStringLiteral("    TOTAL GENERAL")).size(), 1);
    }
    PedidoTarjetas p;
    p.presentacion = true;
    p.desde = QDate(2026, 3, 11);
    p.hasta = QDate(2026, 3, 31);
    p.tarjetaHasta = QStringLiteral("V");
    const QStringList l = lineas(p);
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^(VIS|MAS) "))).size(), 2)
        << "presented from 11/03, cards up to those beginning with V";
}

TMOX_MOTORES_DE_PRUEBA(ListadosTarjetasPrueba);

} // namespace
