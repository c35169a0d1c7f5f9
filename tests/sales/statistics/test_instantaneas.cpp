// The snapshot statistics on each engine: what the window offers for a grouping, the options
// kept per grouping in the coded table, and the run straight over the posted documents (signs,
// groupings, periods, constant, ranking, totals, accumulation and the exports).

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DatosGrafico.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMInstantaneas.h"
#include "Instantaneas.h"
#include "ListaOpciones.h"
#include "ListadoDePrueba.h"
#include "NumerosYParametros.h"
#include "TablaDeCampos.h"
#include "Ventanas.h"
#include "clsConexion.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using PedidoInstantanea = Instantaneas::Pedido;

// Gives the codes in the order offered, so comparing the lists checks the order as well as the
// contents.
QStringList codigos(const std::vector<Instantaneas::Valor> &valores)
{
    QStringList c;
    for (const Instantaneas::Valor &v : valores)
        c << QString(v.codigo);
    return c;
}

TEST(InstantaneasValores, EachGroupingCountryAndSideOffersItsValues)
{
    struct Caso
    {
        char agrupacion;
        const char *pais, *lado;
        QStringList codigos;
    };
    // Splitting by an empty separator gives one string per character plus an empty one at each
    // end, which SkipEmptyParts drops.
    const auto letras = [](const char *l) {
        return QString::fromLatin1(l).split(QString(), Qt::SkipEmptyParts);
    };
    // Purchases lose E and P from the sales list. Groupings F and R add 2 and 3 in front. A
    // country takes further codes away: with B, sales by A lose 6, B, C, H, M and N.
    const Caso casos[] = {
        {'A', "", "V", letras("456789ABCDEFGHIJKLMNOP")},
        {'A', "", "C", letras("456789ABCDFGHIJKLMNO")},
        {'F', "", "V", letras("23456789ABCDEFGHIJKLMNOP")},
        {'R', "", "C", letras("23456789ABCDFGHIJKLMNO")},
        {'E', "B", "V", letras("45789ADEFGIJKLOP")},
        {'A', "R", "C", letras("45789ACDFGIJKLNO")},
        {'A', "U", "V", letras("45789ABDEFGIJKLMOP")},
        {'A', "Z", "V", letras("45789ADEFGIJKLOP")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(codigos(Instantaneas::Valores(QLatin1Char(c.agrupacion), QLatin1String(c.pais),
                                                QLatin1String(c.lado))),
                  c.codigos)
            << c.agrupacion << " " << c.pais << " " << c.lado;
    const auto peru = Instantaneas::Valores(u'A', QStringLiteral("R"), QStringLiteral("V"));
    EXPECT_EQ(peru[5].titulo, QStringLiteral("I.G.V."));
    EXPECT_EQ(peru[6].titulo, QStringLiteral("I.S.C."));
    // The index counts in the list already cut down for the country: for Z it begins 4, 5, 7, 8,
    // 9, so index 4 is the code 9.
    EXPECT_EQ(Instantaneas::Valores(u'A', QStringLiteral("Z"), QStringLiteral("V"))[4].titulo,
              QStringLiteral("Base Calculo"));
    // A value's expression is a sum over the columns of the current account; a code with no
    // expression gives an empty text.
    EXPECT_EQ(Instantaneas::Expresion(u'4'),
              QStringLiteral("(GRAVT1ML + NOGRAVT1ML + BONIFICML + DESCARTML - RECFINML)"));
    EXPECT_TRUE(Instantaneas::Expresion(u'1').isEmpty());
}

TEST(InstantaneasConstante, TheFrameCaptionSetsTheFieldAndItsLookup)
{
    // The caption alone decides the length of the constant's field and the lookup it opens. For a
    // customer that is seven characters and the lookup "C".
    const auto c = Instantaneas::ConfiguroConstante(QStringLiteral("Cliente"));
    EXPECT_EQ(c.largo, 7);
    EXPECT_EQ(c.consulta, QStringLiteral("C"));
    const auto d = Instantaneas::ConfiguroConstante(QStringLiteral("Deposito"));
    EXPECT_EQ(std::tuple(d.largo, d.consulta, d.familia, d.largoCodigo, d.largoDescripcion),
              std::tuple(2, QStringLiteral("G"), QStringLiteral("SI151"), 2, 15));
    // A voucher type has a length but no lookup, so an empty lookup is a valid result and differs
    // from the -1 of an unknown caption.
    const auto t = Instantaneas::ConfiguroConstante(QStringLiteral("Tipo De Comprobante"));
    EXPECT_EQ(t.largo, 2);
    EXPECT_TRUE(t.consulta.isEmpty());
    EXPECT_EQ(Instantaneas::ConfiguroConstante(QStringLiteral("Codigo Postal")).largo, -1)
        << "an unknown caption keeps the field's length";
}

TEST(InstantaneasConfiguracion, TheRowHoldsEachOptionAtItsPlace)
{
    // Most options differ from one another in their text, so one written at another's place would
    // show in the row compared below.
    Instantaneas::Configuracion c;
    c.variable = 2;
    c.valor = QStringLiteral("D");
    c.periodicidad = QStringLiteral("A");
    c.constante = QStringLiteral("C001");
    c.exportar = true;
    c.destino = u'C';
    c.encabezado = false;
    c.totalParcial = u'P';
    c.acumuladas = true;
    c.ranking = u'>';
    c.cantidad = 125;
    // The options are written over the text the row already had. The 100 x's show how far they
    // reach and that the blanks between them are written as well.
    const QString f = c.Funcion(QString(100, u'x'));
    // The places are fixed. The constant starts at offset 6 and is filled with blanks up to the
    // export flag at offset 31, and the ranking's count takes the last three, offsets 43 to 45.
    EXPECT_EQ(f.left(46), QStringLiteral("2 D A C001                     1 C 0 P 1 > 125"));
    EXPECT_EQ(f.mid(46), QString(54, u'x')) << "what lies past the options is kept";
    const auto leida = Instantaneas::Configuracion::DeFuncion(f);
    // Reading the row and writing it again over itself must change nothing, which checks both
    // directions against the same places.
    EXPECT_EQ(leida.Funcion(f), f);
}

// The fixture posts a few vouchers and runs the statistics on them with no stored summary in
// between. SetUp fills the voucher codes, the accounts and the current account, item() adds goods
// vouchers where a test needs them, pedido() gives a base request, and corro() runs it and reads
// the points back from the chart's globals. The expected figures come from these rows.
class Instantanea : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The country is a global that outlives a test, and it changes the values on offer, so
        // each test starts with none.
        DatosGenerales.PAIS.clear();
        // Voucher codes: type, statistics sign, factor.
        codigo("FA", "FC", "+", 1);
        // The factor of -1 is what makes a credit subtract: its voucher is stored below with a
        // positive amount.
        codigo("NC", "NC", "-", -1);
        codigo("RE", "RC", " ", 1); // no sign: only the groupings that ask for one leave it out
        // C3 is the one customer marked to keep no statistics; its 999 must be missing from every
        // sum.
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,PROVINCIA,CODPOSTAL,"
                               "GENERAEST) VALUES ('C1','UNO','B','1900','S'),"
                               "('C2','DOS','C','1000','S'),('C3','TRES','C','1000','N'),"
                               "('C4','CUATRO AND GROUP','X','2000','S')"));
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,PROVINCIA,CODPOSTAL,"
                               "GENERAEST) VALUES ('P1','PRO','B','1900','S')"));
        // A3 is marked in the same way among the articles.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,TIPO,MARCA,GENERAEST) VALUES "
                               "('A1','UNO','1','M1','S'),('A2','DOS','2','M1','S'),"
                               "('A3','TRES','2','M2','N')"));
        // In 2024 this leaves C1 with 100 - 30 = 70, C2 with 250 + 50 = 300 and C4 with 10, 380 in
        // all. The amounts to be left out are large, so one that slips in is plain to see.
        comprobante("C1", "0001FA000001", "FA", QDate(2024, 3, 5), 100);
        comprobante("C1", "0001NC000001", "NC", QDate(2024, 3, 20), 30);
        comprobante("C2", "0002FA000002", "FA", QDate(2024, 4, 2), 250);
        comprobante("C2", "0002FA000003", "FA", QDate(2024, 4, 9), 50);
        comprobante("C3", "0001FA000004", "FA", QDate(2024, 4, 9), 999);       // no statistics
        comprobante("C1", "0001FA000005", "FA", QDate(2024, 5, 1), 999, true); // cancelled
        comprobante("C4", "0003FA000006", "FA", QDate(2024, 5, 1), 10);
        comprobante("C1", "0001FA000007", "FA", QDate(2025, 1, 1), 7777); // out of the period
    }
    void codigo(const char *codigo, const char *tipo, const char *signo, double factor)
    {
        // An ASSERT in a helper leaves the helper and not the test, so the database's message is
        // added to explain the failures that may follow.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02,ALFA08,NUME01) VALUES "
                           "(?,'',?,?,?)"),
            {QString(QStringLiteral("SI121") + QLatin1String(codigo)), QLatin1String(tipo),
             QLatin1String(signo), factor}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    void comprobante(const char *cliente, const char *numero, const char *codigo,
                     const QDate &fecha, double total, bool anulado = false)
    {
        // SIGNO is 1 for credits too, so the subtraction has to come from the voucher's code. A
        // voucher not cancelled gets a null date, and the taxed amount is half the total, which
        // tells the two columns apart.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE,NROINTERNO,CODIGO,NROREALCLI,"
                           "FECEMISION,FECANULACION,SIGNO,TOTALML,GRAVT1ML,CONDCOMPRA) VALUES "
                           "(?,?,?,?,?,?,1,?,?,'CO')"),
            {QLatin1String(cliente), QLatin1String(numero), QLatin1String(codigo),
             QLatin1String(cliente), fecha, anulado ? QVariant(fecha) : QVariant(QDate()), total,
             total / 2}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    // A goods voucher of one item; a sale when it names a seller.
    void item(const char *codigo, const char *numero, const char *parte, const char *vendedor,
              const char *articulo, double unidades, double total)
    {
        // The goods vouchers share date and letter, so the number tells them apart. It also places
        // them inside the base request's period.
        const QDate fecha(2024, 3, 15);
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "VENDEDOR) VALUES (?,?,?,'A',?,?)"),
            {fecha, QLatin1String(codigo), QLatin1String(numero), QLatin1String(parte),
             QLatin1String(vendedor)}))
            << ConexionGestion->ErrDescription().toStdString();
        // The line repeats the header's date, code, number and letter, the columns the two rows
        // have in common. Changing one in a single insert would separate the item from its
        // voucher.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,UNIDADES,TOTALML) VALUES (?,?,?,'A','0001',?,'01',?,?)"),
            {fecha, QLatin1String(codigo), QLatin1String(numero), QLatin1String(articulo), unidades,
             total}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    static PedidoInstantanea pedido(char agrupacion = 'A', int nivel = 1, const char *lado = "V")
    {
        // Level 0 is the period and level 1 the first part of the key, so the level is also the
        // index into the variables. The value D is the voucher's total.
        PedidoInstantanea p;
        p.lado = QLatin1String(lado);
        p.agrupacion = QLatin1Char(agrupacion);
        p.titulo = QStringLiteral("CLIENTE");
        p.variables = {QStringLiteral("PERIODO"), QStringLiteral("CLIENTE")};
        p.nivel = nivel;
        p.valor = u'D';
        p.tituloValor = QStringLiteral("Total");
        p.desde = QDate(2024, 1, 1);
        p.hasta = QDate(2024, 12, 31);
        return p;
    }
    // The run's points as "label=value" and its total.
    static QStringList corro(const PedidoInstantanea &p, QStringList *exportados = nullptr)
    {
        // Starts at a count no run can give, so a run that did not set it would fail the
        // comparison below.
        int puntos = -1;
        // Writes each exported row with all its key parts. It is passed on only when the caller
        // gave a list, since it uses the pointer unchecked.
        const auto exporto = [exportados](const Instantaneas::Fila &f) {
            exportados->append(f.claves.join(u'|') + u'=' + QString::number(f.valor));
            return true;
        };
        EXPECT_TRUE(Instantaneas::Corro(
            p, exportados ? std::function<bool(const Instantaneas::Fila &)>(exporto) : nullptr, {},
            puntos));
        QStringList l;
        // The arrays count from 1 and the first empty label ends the points. Comparing with the
        // count Corro reports shows labels left over from a longer run before this one.
        for (int i = 1; i <= Instantaneas::kMaximoPuntos && !EtiquetasGrafico[i].isEmpty(); ++i)
            l << EtiquetasGrafico[i] + u'=' + QString::number(ValoresGrafico[i]);
        EXPECT_EQ(puntos, l.size());
        return l;
    }
};

TEST_P(Instantanea, OptionsGiveTheirPointsTitleAndTotal)
{
    // Each case states its points in order, the total left in the chart's global and the title.
    // The title changes only where a constant is set.
    struct Caso
    {
        const char *caso;
        std::function<void(PedidoInstantanea &)> opciones;
        QStringList puntos;
        double total;
        const char *titulo = "Estadísticas Por CLIENTE";
    };
    const Caso casos[] = {
        {"by customer, signed, without the cancelled, the unlisted or the later ones",
         [](PedidoInstantanea &) {},
         {"C1=70", "C2=300", "C4=10"},
         380},
        {"ranking of the largest, the largest first, only as many as asked",
         [](PedidoInstantanea &p) {
             // C2 comes before C1 because the ranking orders by value. The total is that of the
             // two points kept, 300 + 70, and not the 380 of all the customers.
             p.ranking = u'>';
             p.cantidad = 2;
         },
         {"C2=300", "C1=70"},
         370},
        {"ranking of the smallest",
         [](PedidoInstantanea &p) {
             // Of 70, 300 and 10 the smallest is C4's, and the total shrinks to it.
             p.ranking = u'<';
             p.cantidad = 1;
         },
         {"C4=10"},
         10},
        {"accumulated in query order",
         [](PedidoInstantanea &p) { p.acumuladas = true; },
         {"C1=70", "C2=370", "C4=380"},
         380},
        {"by month: year/month",
         [](PedidoInstantanea &p) {
             // Level 0 groups by period, by month unless told otherwise. The month has no leading
             // zero: "2024/3".
             p.nivel = 0;
             p.titulo = "CLIENTE";
         },
         {"2024/3=70", "2024/4=300", "2024/5=10"},
         380},
        {"by year",
         [](PedidoInstantanea &p) {
             // The periodicity A joins the three months into one point: 70 + 300 + 10.
             p.nivel = 0;
             p.periodicidad = u'A';
         },
         {"2024=380"},
         380},
        {"by day: the date",
         [](PedidoInstantanea &p) {
             // The end date is moved to March to leave two days. The credit stands alone on its
             // day and shows as -30, so a point may be negative.
             p.nivel = 0;
             p.periodicidad = u'D';
             p.hasta = QDate(2024, 3, 31);
         },
         {"05/03/2024=100", "20/03/2024=-30"},
         70},
        {"a constant, the total only of its points",
         [](PedidoInstantanea &p) {
             // Without the partial option the total follows the constant, so C2 is the whole of
             // its own chart.
             p.constante = QStringLiteral("C2");
             p.tituloConstante = QStringLiteral("Cliente");
         },
         {"C2=300"},
         300,
         "Estadísticas Por CLIENTE - Cliente = C2"},
        {"partial: a constant measured against the whole period",
         [](PedidoInstantanea &p) {
             // The same point is now measured against the 380 of the whole period, so C2 would be
             // some 79% of it. The title does not change.
             p.constante = QStringLiteral("C2");
             p.tituloConstante = QStringLiteral("Cliente");
             p.parcial = true;
         },
         {"C2=300"},
         380,
         "Estadísticas Por CLIENTE - Cliente = C2"},
        {"a constant with an asterisk matches the start",
         [](PedidoInstantanea &p) {
             // Without the asterisk "C*" would have to be the whole code. With it the three
             // customers that keep statistics match, and the title shows the pattern as typed.
             p.constante = QStringLiteral("C*");
             p.tituloConstante = QStringLiteral("Cliente");
         },
         {"C1=70", "C2=300", "C4=10"},
         380,
         "Estadísticas Por CLIENTE - Cliente = C*"},
    };
    for (const Caso &c : casos) {
        // Each case starts from a fresh request, so the options of one do not reach the next.
        PedidoInstantanea p = pedido();
        c.opciones(p);
        EXPECT_EQ(corro(p), c.puntos) << c.caso;
        EXPECT_DOUBLE_EQ(TotalGrafico, c.total) << c.caso;
        EXPECT_EQ(TituloGrafico, QString::fromUtf8(c.titulo)) << c.caso;
    }
}

TEST_P(Instantanea, AConstantThatHoldsTheQuerysOwnWordsStillLeavesTheTotalWhole)
{
    // An article whose code holds " AND " and "GROUP", the words the period's total is cut
    // at: the constant on it must leave that total whole, not broken or short.
    ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,GENERAEST) VALUES "
                           "('X AND GROUP','RARO','S')"));
    // Two articles in the same period: 25 under the constant and 75 outside it.
    item("FA", "0001A0000001", "C1", "V1", "X AND GROUP", 1, 25);
    item("FA", "0001A0000002", "C1", "V1", "A1", 1, 75);
    PedidoInstantanea p = pedido('F', 1);
    p.constante = QStringLiteral("X AND GROUP");
    // The partial option asks for the total of the whole period, the one whose query drops the
    // constant.
    p.parcial = true;
    EXPECT_EQ(corro(p), QStringList{"X AND GROUP=25"});
    // 25 + 75. A total of 25 would mean the constant was still in force.
    EXPECT_DOUBLE_EQ(TotalGrafico, 100);
}

TEST_P(Instantanea, TwoKeyPartsLabelTheSecondUnderAConstantButExportBoth)
{
    // The first three are the sales expected in the chart; the last two carry amounts, 900 and
    // 700, that would stand out if they were counted.
    item("FA", "0001A0000001", "C1", "V1", "A1", 2, 40);
    item("FA", "0001A0000002", "C1", "V1", "A2", 1, 15);
    item("FA", "0001A0000003", "C2", "V1", "A1", 5, 100);
    item("FA", "0001A0000004", "C1", "V1", "A3", 9, 900); // the article keeps no statistics
    item("FA", "0001A0000005", "P1", "", "A1", 7, 700);   // no seller: a purchase
    PedidoInstantanea p = pedido('L', 2);
    // The base request names the period and the customer; level 2 needs a third name at its own
    // index.
    p.variables << QStringLiteral("ARTICULO");
    EXPECT_EQ(corro(p), (QStringList{"C1/A1=40", "C1/A2=15", "C2/A1=100"}));
    // The constant applies to the first part of the key. The labels then drop it, as it would be
    // the same in each, while an exported row keeps both parts.
    p.constante = QStringLiteral("C1");
    QStringList exportados;
    EXPECT_EQ(corro(p, &exportados), (QStringList{"A1=40", "A2=15"}));
    EXPECT_EQ(exportados, (QStringList{"C1|A1=40", "C1|A2=15"}));

    PedidoInstantanea compras = pedido('F', 1, "C");
    // The value 3 is the units, so the point is 7 and not the 700 of the amount. The four sales,
    // which name a seller, stay out of the purchases.
    compras.valor = u'3';
    EXPECT_EQ(corro(compras), QStringList{"A1=7"}) << "the voucher without a seller";
}

TEST_P(Instantanea, TheWorkbookExportHasTheHeadingAndARowOfCellsEachPoint)
{
    // The folder and the workbook in it are deleted when this object goes, so it must last as long
    // as the reading.
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    PedidoInstantanea p = pedido();
    // Accumulating tells whether the export takes the running value, as the chart does, or each
    // customer's own.
    p.acumuladas = true;
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        carpeta.filePath(QStringLiteral("instantanea.xlsx")), dialogos,
        [&p](RegistroListado &r) {
            Instantaneas::Planilla planilla(r, p, true);
            // The sheet receives each row from inside the run, and the listing is closed after the
            // last one. Closing it earlier would leave rows without a listing to go to.
            int puntos = 0;
            const bool bien = Instantaneas::Corro(
                p, [&planilla](const Instantaneas::Fila &f) { return planilla.Exporto(f); }, {},
                puntos);
            RutinasImpresion::CierroListado(r);
            return bien && puntos == 3;
        },
        0);
    // The heading and three customers.
    ASSERT_EQ(celdas.size(), 4U);
    EXPECT_EQ(celdas[0].value(0).toString(), QStringLiteral("CLIENTE"));
    EXPECT_EQ(celdas[0].value(1).toString(), QStringLiteral("Total"));
    EXPECT_EQ(celdas[1].value(0).toString(), QStringLiteral("C1"));
    EXPECT_DOUBLE_EQ(celdas[1].value(1).toDouble(), 70);
    EXPECT_EQ(celdas[3].value(0).toString(), QStringLiteral("C4"));
    // C4's own amount is 10; 70 + 300 + 10 is what has been added up by then.
    EXPECT_DOUBLE_EQ(celdas[3].value(1).toDouble(), 380) << "the accumulated value";
}

TEST_P(Instantanea, EveryGroupingOfBothSidesRuns)
{
    // One sale is enough: this test asks whether each query is accepted by the engine, not what it
    // gives.
    item("FA", "0001A0000001", "C1", "V1", "A1", 2, 40);
    for (const char *lado : {"V", "C"})
        for (char letra = 'A'; letra <= 'V'; ++letra) {
            // Not every letter exists on both sides, so the ones a side lacks are passed over.
            if (!Instantaneas::TieneAgrupacion(QLatin1String(lado), QLatin1Char(letra)))
                continue;
            // A, D, F and R have a single key part; the others are run at level 2 so that both
            // parts enter the query.
            const bool dosPartes = !QStringLiteral("ADFR").contains(QLatin1Char(letra));
            PedidoInstantanea p = pedido(letra, dosPartes ? 2 : 1, lado);
            p.variables << QStringLiteral("SEGUNDA");
            // The pattern puts the constant's condition into each query, even though it matches no
            // customer of the fixture.
            p.constante = QStringLiteral("X*");
            int puntos = -1;
            EXPECT_TRUE(Instantaneas::Corro(p, {}, {}, puntos)) << lado << letra;
            // The total has a query of its own, derived from the first, so it is run for each
            // grouping as well.
            EXPECT_GE(Instantaneas::CalculoTotal(Instantaneas::Consulta(p), true), 0)
                << lado << letra;
        }
    EXPECT_FALSE(Instantaneas::TieneAgrupacion(QStringLiteral("C"), u'C'));
}

TEST_P(Instantanea, TheConfigurationOfAGroupingIsKeptAndReadBack)
{
    // With no row stored the result is empty, which is how the window knows to use its defaults.
    EXPECT_FALSE(Instantaneas::LeoConfiguracion(QStringLiteral("V"), u'A'));
    Instantaneas::Configuracion c;
    c.valor = QStringLiteral("4");
    c.periodicidad = QStringLiteral("M");
    c.ranking = u'>';
    Instantaneas::GraboConfiguracion(QStringLiteral("V"), u'A', c);
    // The constant changes between the two saves, so reading it back shows that the second
    // replaced the first.
    c.constante = QStringLiteral("C2");
    Instantaneas::GraboConfiguracion(QStringLiteral("V"), u'A', c); // an update
    const auto leida = Instantaneas::LeoConfiguracion(QStringLiteral("V"), u'A');
    ASSERT_TRUE(leida);
    // Comparing the rows' text compares all the options at once.
    EXPECT_EQ(leida->Funcion(), c.Funcion());
    EXPECT_FALSE(Instantaneas::LeoConfiguracion(QStringLiteral("C"), u'A')) << "each side its own";
}

TEST_P(Instantanea, TheWindowOffersTheGroupingsPartsAndKeepsEachOnesOptions)
{
    int graficos = 0;
    Ventanas::Registro(QStringLiteral("FRMGrafico"), [&graficos](QWidget *padre) {
        ++graficos;
        auto *d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    ParametroFormulario = QStringLiteral("V");
    FRMInstantaneas v;
    // The window takes the side from the global and empties it, so the next form opened does not
    // inherit it.
    EXPECT_TRUE(ParametroFormulario.isEmpty());
    const Campos::Tabla &c = v.Campos();
    const auto combo = [&c](const char *nombre) {
        return c.Control<ComboMultiColumna>(QLatin1String(nombre));
    };
    auto *marco = c.Control(QStringLiteral("TXTCampo"))->parentWidget();
    // The constant's frame is reached from its field by climbing to the nearest group box, whose
    // title is the caption that configures the field.
    while (marco != nullptr && qobject_cast<QGroupBox *>(marco) == nullptr)
        marco = marco->parentWidget();
    ASSERT_NE(marco, nullptr);
    auto *constante = qobject_cast<QGroupBox *>(marco);

    // The sales side offers the letters A to V, 22 in all.
    ASSERT_EQ(combo("COMCodigo")->ListCount(), 22);
    EXPECT_EQ(combo("COMCodigo")->Valor(), QStringLiteral("A"));
    ASSERT_EQ(combo("COMVariable")->ListCount(), 2);
    EXPECT_EQ(combo("COMVariable")->ListIndex(), 1);
    EXPECT_FALSE(constante->isEnabled()) << "the first part alone takes no constant";
    EXPECT_EQ(combo("COMValor")->Valor(), QStringLiteral("9"));
    EXPECT_EQ(combo("COMPeriodicidad")->Valor(), QStringLiteral("M"));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTRanking")).toInt(), 10) << "defaults with no row kept";
    EXPECT_TRUE(c.Valor(QStringLiteral("CHKEncabezado")).toBool());
    // Going back by the day of the month less one gives its first day: on the 15th, 14 days back.
    const QDate primero = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    // Thirteen whole months that end with the last one finished. In May 2024 the range would run
    // from 1 April 2023 to 30 April 2024.
    EXPECT_EQ(c.Valor(QStringLiteral("TXTDesdeFecha")).toDate(), primero.addMonths(-13));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTHastaFecha")).toDate(), primero.addDays(-1));

    // Changing the grouping reloads the variables and selects the last one. With two parts the
    // first can be fixed, so the constant is enabled with the customer's caption and its seven
    // characters.
    combo("COMCodigo")->setValor(QStringLiteral("L"));
    EXPECT_EQ(combo("COMVariable")->List(2), QStringLiteral("ARTICULO"));
    EXPECT_EQ(combo("COMVariable")->ListIndex(), 2);
    EXPECT_TRUE(constante->isEnabled());
    EXPECT_EQ(constante->title(), QStringLiteral("Cliente"));
    EXPECT_EQ(c.Control<EditTexto>(QStringLiteral("TXTCampo"))->maxLength(), 7);
    EXPECT_EQ(combo("COMValor")->Columna(0, 1), QStringLiteral("2")) << "quantities by article";

    // Kept, then another grouping, then back: every option as it was, the constant too.
    combo("COMVariable")->setListIndex(0);
    EXPECT_EQ(constante->title(), QStringLiteral("Cliente"));
    c.Control<EditTexto>(QStringLiteral("TXTCampo"))->setText(QStringLiteral("C1"));
    combo("COMValor")->setValor(QStringLiteral("D"));
    combo("COMPeriodicidad")->setValor(QStringLiteral("A"));
    // The list's third choice is the ranking of the largest, read back below as ">".
    c.Control<ListaOpciones>(QStringLiteral("OPTRanking"))->setListIndex(2);
    v.GraboConfiguracion();
    EXPECT_EQ(dialogos.textos().value(0),
              QStringLiteral("Se ha guardado la configuración de la estadística."));
    // Nothing was saved for A, so it shows the default value again and not the one just chosen for
    // L.
    combo("COMCodigo")->setValor(QStringLiteral("A"));
    EXPECT_EQ(combo("COMValor")->Valor(), QStringLiteral("9"));
    combo("COMCodigo")->setValor(QStringLiteral("L"));
    EXPECT_EQ(combo("COMVariable")->ListIndex(), 0);
    EXPECT_EQ(combo("COMValor")->Valor(), QStringLiteral("D"));
    EXPECT_EQ(combo("COMPeriodicidad")->Valor(), QStringLiteral("A"));
    EXPECT_EQ(c.Valor(QStringLiteral("TXTCampo")).toString(), QStringLiteral("C1"));
    EXPECT_EQ(c.Letra(QStringLiteral("OPTRanking")), QStringLiteral(">"));

    // Charted by customer, copied to the clipboard with its heading.
    combo("COMCodigo")->setValor(QStringLiteral("A"));
    // The default value is 9, so the total has to be chosen for the figures below to be those of
    // the fixture.
    combo("COMValor")->setValor(QStringLiteral("D"));
    v.Campos().setValor(QStringLiteral("TXTDesdeFecha"), QDate(2024, 1, 1));
    v.Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate(2024, 12, 31));
    v.Campos().setValor(QStringLiteral("CHKExportar"), true);
    c.Control<ListaOpciones>(QStringLiteral("OPTExportar"))->setListIndex(1);
    // Forgets the message of the save, so that the first text read below is the one of the export.
    dialogos.olvido();
    v.Acepto();
    EXPECT_EQ(graficos, 1);
    EXPECT_EQ(CantidadGrafico, 3);
    EXPECT_EQ(ValorGrafico, QStringLiteral("Total"));
    // The count includes the heading: one row and three customers.
    EXPECT_EQ(dialogos.textos().value(0),
              QStringLiteral("Se ha(n) copiado 4 Registro(s) al PortaPapeles."));
    // Cells are separated by tabs and each row ends in a carriage return and line feed, the last
    // one included.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("CLIENTE\tTotal\r\nC1\t70\r\nC2\t300\r\nC4\t10\r\n"));

    // Nothing in the period: no chart and the clipboard left alone.
    v.Campos().setValor(QStringLiteral("TXTHastaFecha"), QDate(2024, 1, 31));
    dialogos.olvido();
    v.Acepto();
    EXPECT_EQ(graficos, 1);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // Withdrawn here because the registered function refers to the local counter.
    Ventanas::Retiro(QStringLiteral("FRMGrafico"));
}

TEST_P(Instantanea, PurchasesOfferNeitherCommissionNorTheSalesOnlyGroupings)
{
    ParametroFormulario = QStringLiteral("C");
    FRMInstantaneas v;
    auto *codigo = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMCodigo"));
    // Five fewer than the 22 of the sales side; C is one of those missing.
    EXPECT_EQ(codigo->ListCount(), 17);
    // The first grouping keeps its place and code but is titled for the supplier.
    EXPECT_EQ(codigo->Columna(0, 0), QStringLiteral("PROVEEDOR"));
    auto *valor = v.Campos().Control<ComboMultiColumna>(QStringLiteral("COMValor"));
    // Column 0 of the list is the title and column 1 the code, so the search is made by the text
    // shown.
    for (int i = 0; i < valor->ListCount(); ++i)
        EXPECT_FALSE(valor->Columna(i, 0).startsWith(QStringLiteral("Comisión")));
}

TMOX_MOTORES_DE_PRUEBA(Instantanea);

} // namespace
