// The series of a statistic's chart on each engine: along the periods or the key's first
// levels, the constant pattern, the accumulation, the ranking and the total the percentages
// are taken against.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGrafico.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMGraficacion.h"
#include "GraficoEstadisticas.h"
#include "NumerosYParametros.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"
#include "clsConexion.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using PedidoGrafico = GraficoEstadisticas::Pedido;
using GraficoEstadisticas::Ranking;

// The fixture fills one small statistic whose sums can be worked out by hand. SetUp writes the
// definition and its rows, pedido() gives a base request that each test changes, and puntos()
// turns the resulting series into text that can be compared in one step. The expected figures in
// the tests come from these rows, so changing an amount here changes them too.
class GraficoEstadisticasPrueba : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be asked for here before the tables are written to.
        if (IsSkipped() || HasFatalFailure())
            return;
        // By seller (3) and customer (7); the amount is the third value, the second has no
        // title, and the fourth is the amount over the count.
        filaTablas(QStringLiteral("SI301VMC0"), funcionTablas({{1, "Ventas por vendedor"}}));
        // The titles sit twelve places apart, at 1, 13, 25 and 37. Place 13 is left blank, which
        // makes the second value the untitled one. The first character of each entry is not part
        // of the title: "DImporte" is read as "Importe".
        filaTablas(QStringLiteral("SI301VMC1"),
                   funcionTablas({{1, "1Cantidad"}, {25, "DImporte"}, {37, " Promedio"}}));
        // The two digits before each title are the length of that level in the key: 3 for the
        // seller and 7 for the customer, as in V01 + C000001.
        filaTablas(QStringLiteral("SI301VMC2"),
                   funcionTablas({{1, "03Vendedor"}, {11, "07Cliente"}}));
        filaTablas(QStringLiteral("SI301VMC3"), funcionTablas({{1, "43/1 "}}));
        QStringList filas;
        // V01 sells in each month of 2024, with amounts 10, 20 and so on up to 120, which add to
        // 780.
        for (int mes = 1; mes <= 12; ++mes)
            filas << fila(QStringLiteral("2024%1").arg(mes, 2, 10, QLatin1Char('0')), "V01C000001",
                          2, mes * 10);
        // The other two sellers appear in March alone, raising it from 30 to 42. The 1000 of
        // December 2023 lies before the requested dates, so a sum that takes it in or leaves it
        // out is told apart at once.
        filas << fila("202403", "V02C000002", 1, 5) << fila("202403", "V03C000003", 1, 7)
              << fila("202312", "V01C000001", 1, 1000);
        ejecuto(QStringLiteral("INSERT INTO ESTADIST (CODIGO,PERIODO,CLAVE,VALOR1,VALOR2,VALOR3,"
                               "VALOR4,VALOR5) VALUES ") +
                filas.join(u','));
        // The definition is read after its rows are written, since it is built from them.
        definicion = DefinicionEstadistica::Leo(QStringLiteral("V"), QStringLiteral("MC"));
    }
    static QString fila(const QString &mes, const char *clave, double cantidad, double importe)
    {
        // The period is stored as year, month and "00", eight characters. The second value is a
        // fixed 99, so a chart that took the wrong column would show in the figures.
        return QStringLiteral("('VMC','%1','%2',%3,99,%4,0,0)")
            .arg(mes + QStringLiteral("00"), QLatin1String(clave))
            .arg(cantidad)
            .arg(importe);
    }
    PedidoGrafico pedido() const
    {
        // The value is counted from 1, so 3 is the amount. The level, the constant, the ranking
        // and the kind of total stay at the request's own defaults, which the first case of the
        // options test relies on.
        PedidoGrafico p;
        p.lado = QStringLiteral("V");
        p.campo = 3;
        p.desde = QDate(2024, 1, 1);
        p.hasta = QDate(2024, 12, 31);
        return p;
    }
    // The points as "label=value".
    static QStringList puntos(const GraficoEstadisticas::Serie &s)
    {
        // QString::number keeps six significant digits, enough for the amounts compared here; a
        // value of a million or more would come out in exponent form.
        QStringList l;
        for (const GraficoEstadisticas::Punto &p : s.puntos)
            l << p.etiqueta + u'=' + QString::number(p.valor);
        return l;
    }

    DefinicionEstadistica definicion;
};

TEST_P(GraficoEstadisticasPrueba, TheDefinitionIsReadAsItsRowsHoldIt)
{
    // The list pairs the title with the code without its side: "MC" here, while the rows are keyed
    // with "VMC".
    EXPECT_EQ(DefinicionEstadistica::Definiciones(QStringLiteral("V")),
              (std::vector<std::pair<QString, QString>>{{"Ventas por vendedor", "MC"}}));
    EXPECT_EQ(definicion.titulo, QStringLiteral("Ventas por vendedor"));
    // This array counts from 0 while a request's value counts from 1: the amount is index 2 here
    // and 3 in pedido().
    EXPECT_EQ(definicion.titulosValores[1], QString());
    EXPECT_EQ(definicion.titulosValores[2], QStringLiteral("Importe"));
    ASSERT_EQ(definicion.niveles.size(), 2u);
    EXPECT_EQ(definicion.niveles[1].titulo, QStringLiteral("Cliente"));
    // The key's length is the sum of its levels: 3 + 7.
    EXPECT_EQ(definicion.LargoClave(), 10);
}

TEST_P(GraficoEstadisticasPrueba, OptionsGiveTheirPointsAndTotal)
{
    // Each case changes the base request through its function and states the points, the total and
    // the name of the variable. The last defaults to the period, so the cases along the key levels
    // have to name their own.
    struct Caso
    {
        const char *caso;
        std::function<void(PedidoGrafico &)> opciones;
        QStringList puntos;
        double total;
        const char *variable = "Periodo";
    };
    QStringList meses;
    QStringList acumulados;
    double suma = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        // March adds the 5 and the 7 of the other two sellers to V01's 30. The year therefore adds
        // to 792, and to 1792 with the December before it.
        const double v = mes * 10 + (mes == 3 ? 12 : 0);
        suma += v;
        const QString etiqueta =
            QStringLiteral("2024%1").arg(mes, 2, 10, QLatin1Char('0')) + QStringLiteral("00");
        meses << etiqueta + u'=' + QString::number(v);
        acumulados << etiqueta + u'=' + QString::number(suma);
    }
    const Caso casos[] = {
        {"twelve months; the total takes the year before too", [](PedidoGrafico &) {}, meses,
         suma + 1000},
        {"accumulated", [](PedidoGrafico &p) { p.acumuladas = true; }, acumulados, suma + 1000},
        {"partial: the total only of the range", [](PedidoGrafico &p) { p.total = false; }, meses,
         suma},
        {"by seller, the constant a period pattern",
         [](PedidoGrafico &p) {
             // Level 1 groups by the seller. The constant is matched from the start of the period,
             // so "202403" picks "20240300" and V01 gives its March 30, not its whole 1780. The
             // total still covers all the rows.
             p.nivel = 1;
             p.constante = QStringLiteral("202403");
         },
         {"V01=30", "V02=5", "V03=7"},
         suma + 1000,
         "Vendedor"},
        {"equal to the constant: the total leaves the others out",
         [](PedidoGrafico &p) {
             // Now the total obeys the constant as well: 30 + 5 + 7 = 42 in place of 1792.
             p.nivel = 1;
             p.constante = QStringLiteral("202403");
             p.igualConstante = true;
         },
         {"V01=30", "V02=5", "V03=7"},
         42,
         "Vendedor"},
        {"a key range, partial",
         [](PedidoGrafico &p) {
             // Level 2 groups by the whole key, and the range compares keys as text. "V02C000002"
             // lies after "V02", and "V03C000003" lies past the upper end, so one point of 5
             // remains.
             p.nivel = 2;
             p.desdeClave = QStringLiteral("V02");
             p.hastaClave = QStringLiteral("V03C000002");
             p.total = false;
         },
         {"V02C000002=5"},
         5,
         "Vendedor/Cliente"},
        {"ranking the two largest sellers",
         [](PedidoGrafico &p) {
             // Along the key the dates do not limit the rows: V01 adds 780 and the 1000 of 2023.
             // V02, with 5, falls out of the ranking but stays in the total.
             p.nivel = 1;
             p.ranking = Ranking::Mayores;
             p.cantidad = 2;
         },
         {"V01=1780", "V03=7"},
         suma + 1000,
         "Vendedor"},
        {"ranking the smallest",
         [](PedidoGrafico &p) {
             // The sellers hold 1780, 5 and 7, so the smallest is V02.
             p.nivel = 1;
             p.ranking = Ranking::Menores;
             p.cantidad = 1;
         },
         {"V02=5"},
         suma + 1000,
         "Vendedor"},
        {"a formula's value: the amount over the count in March",
         [](PedidoGrafico &p) {
             // The division is made on each row and the results are added: 30/2 + 5/1 + 7/1 = 27.
             // Dividing the sums would give 42/4 = 10.5. A day inside March is enough to take the
             // month.
             p.campo = 4;
             p.desde = p.hasta = QDate(2024, 3, 10);
             p.total = false;
         },
         {"20240300=27"},
         27},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        PedidoGrafico p = pedido();
        c.opciones(p);
        // A new series for each case, so no points are carried over from the one before.
        GraficoEstadisticas::Serie serie;
        ASSERT_TRUE(GraficoEstadisticas::ArmoSerie(p, definicion, serie));
        EXPECT_EQ(puntos(serie), c.puntos);
        EXPECT_DOUBLE_EQ(serie.total, c.total);
        EXPECT_EQ(serie.variable, QLatin1String(c.variable));
    }
}

TEST_P(GraficoEstadisticasPrueba, PastTheLastEntryEveryGroupAddsIntoItAndTheChartIsLoaded)
{
    ejecuto(QStringLiteral("DELETE FROM ESTADIST"));
    QStringList filas;
    // The sellers are numbered in base 36 to fit 2100 of them in three characters. Padding with
    // zeros keeps the order of the text equal to that of the numbers.
    for (int n = 1; n <= 2100; ++n)
        filas << fila(QStringLiteral("202403"),
                      qPrintable(QStringLiteral("%1C000001").arg(n, 3, 36, QLatin1Char('0'))), 1,
                      n);
    ejecuto(QStringLiteral("INSERT INTO ESTADIST (CODIGO,PERIODO,CLAVE,VALOR1,VALOR2,VALOR3,"
                           "VALOR4,VALOR5) VALUES ") +
            filas.join(u','));
    PedidoGrafico p = pedido();
    p.nivel = 1;
    GraficoEstadisticas::Serie serie;
    ASSERT_TRUE(GraficoEstadisticas::ArmoSerie(p, definicion, serie));
    ASSERT_EQ(serie.puntos.size(), 2000u);
    double ultimos = 0;
    // The series stops at 2000 points. The last one gathers sellers 2000 to 2100, 101 amounts that
    // add to 207050, and carries the label of the last seller added.
    for (int n = 2000; n <= 2100; ++n)
        ultimos += n;
    EXPECT_DOUBLE_EQ(serie.puntos.back().valor, ultimos);
    EXPECT_EQ(serie.puntos.back().etiqueta,
              QStringLiteral("%1").arg(2100, 3, 36, QLatin1Char('0')));

    // The series passes to the chart's globals, whose arrays count from 1. The value's title is
    // given with spaces around it to see them trimmed.
    GraficoEstadisticas::CargoGrafico(serie, definicion.titulo, QStringLiteral(" Importe "));
    EXPECT_EQ(CantidadGrafico, 2000);
    EXPECT_EQ(EtiquetasGrafico[1], QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(ValoresGrafico[1], 1);
    // Folding the last sellers into one point loses nothing of the total: 1 + 2 + ... + 2100 =
    // 2206050.
    EXPECT_DOUBLE_EQ(TotalGrafico, 2100.0 * 2101 / 2);
    EXPECT_EQ(ValorGrafico, QStringLiteral("Importe"));
    EXPECT_EQ(VariableGrafico, QStringLiteral("Vendedor"));
    EXPECT_EQ(TituloGrafico, QStringLiteral("Ventas por vendedor"));
}

TEST_P(GraficoEstadisticasPrueba, ACancelConfirmedDrawsNothing)
{
    GraficoEstadisticas::Serie serie;
    // The callback asks to cancel, and the answer to the question that follows decides. With yes,
    // ArmoSerie returns false.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(GraficoEstadisticas::ArmoSerie(pedido(), definicion, serie, [] { return true; }));
    dialogos.respondo(Dialogos::Respuesta::No);
    int preguntas = 0;
    // The callback asks to cancel on its first call and not again, so after one refusal the run
    // reaches its end with the twelve months.
    ASSERT_TRUE(GraficoEstadisticas::ArmoSerie(pedido(), definicion, serie,
                                               [&preguntas] { return preguntas++ == 0; }));
    EXPECT_EQ(serie.puntos.size(), 12u) << "a cancel not confirmed goes on";
}

TEST_P(GraficoEstadisticasPrueba, TheChartWindowOffersTheTitledValuesAndOpensTheChart)
{
    int abiertos = 0;
    Ventanas::Registro(QStringLiteral("FRMGrafico"), [&abiertos](QWidget *padre) {
        ++abiertos;
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    // The side is handed over in this global, so it has to be set before the window is built.
    ParametroFormulario = QStringLiteral("V");
    FRMGraficacion v;
    const Campos::Tabla &c = v.Campos();
    const auto combo = [&c](const char *nombre) {
        return c.Control<ComboMultiColumna>(QLatin1String(nombre));
    };
    ASSERT_EQ(combo("COMCodigo")->ListCount(), 1);
    // The period comes first, then the two levels of the key.
    ASSERT_EQ(combo("COMVariable")->ListCount(), 3);
    EXPECT_EQ(combo("COMVariable")->List(2), QStringLiteral("Cliente"));
    ASSERT_EQ(combo("COMValor")->ListCount(), 3) << "the untitled value is not offered";
    // Index 1 is the second value offered but the third of the definition, because the untitled
    // one is skipped. Using the list position as the value would chart the 99s.
    combo("COMValor")->setListIndex(1);
    v.Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate(2024, 1, 1));
    v.Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate(2024, 12, 31));
    v.Acepto();
    EXPECT_EQ(abiertos, 1);
    EXPECT_EQ(CantidadGrafico, 12);
    EXPECT_DOUBLE_EQ(ValoresGrafico[3], 42) << "the item's own column, the third";
    EXPECT_EQ(ValorGrafico, QStringLiteral("Importe"));

    combo("COMVariable")->setListIndex(1);
    // isHidden tells what was set on the control itself; isVisible would be false for both, as the
    // window is not shown.
    EXPECT_TRUE(c.Control(QStringLiteral("TXTDesdeFecha"))->isHidden());
    EXPECT_FALSE(c.Control(QStringLiteral("TXTDesdeClave"))->isHidden());
    auto *constante = c.Control<EditTexto>(QStringLiteral("TXTConstante"));
    EXPECT_EQ(constante->maxLength(), 8);
    constante->setText(QStringLiteral("202403"));
    v.Acepto();
    // On accepting, the constant is filled with slashes up to the period's eight characters. It
    // still matches March, hence the three sellers below.
    EXPECT_EQ(constante->text(), QStringLiteral("202403//"));
    EXPECT_EQ(CantidadGrafico, 3);
    EXPECT_EQ(EtiquetasGrafico[2], QStringLiteral("V02"));

    // With the table empty, accepting opens nothing: the count stays at the two charts already
    // opened.
    ejecuto(QStringLiteral("DELETE FROM ESTADIST"));
    v.Acepto();
    EXPECT_EQ(abiertos, 2) << "no row, no chart";
    // The registered function holds a reference to the local counter, so it is withdrawn before
    // the counter goes out of scope.
    Ventanas::Retiro(QStringLiteral("FRMGrafico"));
}

TMOX_MOTORES_DE_PRUEBA(GraficoEstadisticasPrueba);

} // namespace
