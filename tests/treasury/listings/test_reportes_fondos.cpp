// The funds reports the users define, on each engine: a report printed in its groups of columns
// and written to the report file, both compared with layouts composed by hand; the masks over
// accounts and cost centres, the refusals, and the file kept whole by a run that does not end.

#include "ArchivoCompartido.h"
#include "ContabilidadDePrueba.h"
#include "EmpresaActual.h"
#include "PruebaListadosFondos.h"
#include "ReportesFondos.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

// Beside the company of the listings: two accounts under "0101" and one under "0102" with their
// movements of the year, and two reports, the second read by a line of the first.
class ReportesFondosPrueba : public PruebaListadosFondos
{
protected:
    void SetUp() override
    {
        PruebaListadosFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_carpeta = DirectorioEmpresaActual;
        DirectorioEmpresaActual = m_dir.path() + QLatin1Char('/');
        plan(QStringLiteral("010101"), QStringLiteral("E"), QStringLiteral("Caja Chica"),
             QStringLiteral("1.1.03"));
        plan(QStringLiteral("010102"), QStringLiteral("B"), QStringLiteral("Banco Dos"),
             QStringLiteral("1.1.04"));
        plan(QStringLiteral("010201"), QStringLiteral("E"), QStringLiteral("Caja Sucursal"),
             QStringLiteral("1.1.05"));
        linea({QDate(2025, 12, 20), "AP", "00000003", "0004", "010101", 50});
        const QDate febrero(2026, 2, 2), abril(2026, 4, 6);
        cabeza(febrero, QStringLiteral("MV"), QStringLiteral("00000010"));
        linea({febrero, "MV", "00000010", "0001", "010101", 300});
        linea({febrero, "MV", "00000010", "0002", "010201", -300});
        cabeza(abril, QStringLiteral("MV"), QStringLiteral("00000011"));
        linea({abril, "MV", "00000011", "0001", "010102", 250});
        linea({abril, "MV", "00000011", "0002", "010101", -100});
        linea({abril, "MV", "00000011", "0003", "010201", -150});

        // Opening, debits, credits and closing in columns 1 to 4, the months of the debits and
        // credits spread over columns 5 (March) and 6 (May).
        const QString formula = QStringLiteral("1    2N   3N   4");
        fila(QStringLiteral("SIRE10100000"), funcion({{1, "Disponibilidades"}, {25, "F"}}));
        fila(QStringLiteral("SIRE10100001"),
             funcion({{1, "Ferreteria"}, {31, "Reporte de Fondos"}}));
        fila(QStringLiteral("SIRE10100002"), funcion({{31, "Ejercicio 2026"}}));
        fila(QStringLiteral("SIRE10100003"), funcion({{1, "Concepto"}, {31, "de fondos"}}));
        fila(QStringLiteral("SIRE10100004"),
             funcion({{1, "Saldo"}, {16, "Anterior"}, {31, "Debitos"}, {46, "del periodo"}}));
        fila(QStringLiteral("SIRE10100005"),
             funcion({{1, "Creditos"}, {16, "del periodo"}, {31, "Saldo"}, {46, "Actual"}}));
        fila(QStringLiteral("SIRE10100006"),
             funcion({{1, "Neto"}, {16, "Marzo"}, {31, "Neto"}, {46, "Mayo"}}));
        lineaReporte("01", 1, "Caja", {{1, "1001"}, {31, formula}});
        // Blank formulas take the last one given.
        lineaReporte("01", 2, "Bancos y cajas chicas", {{1, "01?1??"}});
        lineaReporte("01", 3, "Banco Uno", {{1, "2001"}});
        lineaReporte("01", 4, "Proveedores", {{1, "3001"}});
        lineaReporte("01", 5, "Total disponible", {{1, "R001 003"}, {31, "++++++"}});
        lineaReporte("01", 6, "Caja segun otro", {{1, "<02 002"}, {31, "+"}});
        // The second report's blank formula takes its own last one, not the first report's.
        fila(QStringLiteral("SIRE10200000"), funcion({{1, "Auxiliar"}}));
        lineaReporte("02", 1, "Caja al cierre", {{1, "1001"}, {46, "1"}});
        lineaReporte("02", 2, "Banco al cierre", {{1, "2001"}});
    }
    void TearDown() override
    {
        DirectorioEmpresaActual = m_carpeta;
        PruebaListadosFondos::TearDown();
    }

    // A FUNCION of texts at their positions (from 1).
    static QString funcion(std::initializer_list<std::pair<int, QString>> campos)
    {
        QString f(100, u' ');
        for (const auto &[posicion, texto] : campos)
            f.replace(posicion - 1, texto.size(), texto);
        return f;
    }
    // A report line with the month codes of columns 5 and 6, and its one formula row.
    void lineaReporte(const char *reporte, int linea, const char *descripcion,
                      std::initializer_list<std::pair<int, QString>> formula)
    {
        const QString clave = QStringLiteral("SIRE1") + QLatin1String(reporte) +
                              QStringLiteral("%1").arg(linea, 3, 10, QLatin1Char('0'));
        fila(clave + QStringLiteral("00"),
             funcion({{1, QString::fromLatin1(descripcion)}, {39, QStringLiteral("0305")}}));
        fila(clave + QStringLiteral("01"), funcion(formula));
    }

    static ReportesFondos::Pedido pedido(bool imprimo, bool grabo, ReportesFondos::Cifras cifras,
                                         const QString &reporte = QStringLiteral("1"))
    {
        return {.item = QStringLiteral("Reportes"),
                .reporte = reporte,
                .desde = QDate(2026, 1, 1),
                .hasta = QDate(2026, 12, 31),
                .imprimo = imprimo,
                .grabo = grabo,
                .cifras = cifras};
    }
    // The report printed into a text file: its bytes, none when no file was kept; `bien` is
    // what the run answered.
    std::optional<QByteArray> impreso(
        const ReportesFondos::Pedido &p, bool &bien,
        const std::function<bool()> &cancelo = [] { return false; }, int lineas = 66)
    {
        bool hecho = false;
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("reporte.txt")),
            [&](RegistroListado &r) {
                bien = ReportesFondos::Imprimo(r, p, cancelo);
                return bien;
            },
            hecho, lineas);
    }
    static QByteArray archivo()
    {
        QFile f(ReportesFondos::Archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A report file left by an earlier run.
    static void archivoAnterior()
    {
        ASSERT_TRUE(ArchivoCompartido::Reemplazo(ReportesFondos::Archivo(), "anterior\r\n"));
    }

    QString m_carpeta;
};

TEST_P(ReportesFondosPrueba, TheReportPrintsItsGroupsAndWritesItsFileByteForByte)
{
    archivoAnterior();
    bool bien = false;
    const std::optional<QByteArray> texto =
        impreso(pedido(true, true, ReportesFondos::Cifras::Ambas), bien);
    EXPECT_TRUE(bien);
    ASSERT_TRUE(texto.has_value()) << "nothing kept";
    // Six columns on 80: the first five, then the sixth on a page numbered 1 again.
    EXPECT_EQ(texto->toStdString(), esperado("reporte_usuario.txt").toStdString());
    const QByteArray hecho = archivo();
    EXPECT_EQ(hecho.toStdString(), esperado("reporte_usuario.dat").toStdString());

    // Every line reads back: its number, its description and twenty values.
    const QRegularExpression forma(
        QStringLiteral("^ (\\d+) ,\"([^\"]*)\", ((?:[ -]\\d+(?:\\.\\d+)?, ){20})$"));
    const QStringList lineas = CodePage::lineasDesdeWindows(hecho);
    ASSERT_EQ(lineas.size(), 6);
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QRegularExpressionMatch m = forma.match(lineas[i]);
        ASSERT_TRUE(m.hasMatch()) << lineas[i].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), i + 1);
        const QStringList valores = m.captured(3).split(QStringLiteral(", "), Qt::SkipEmptyParts);
        EXPECT_EQ(valores.size(), 20);
    }
}

TEST_P(ReportesFondosPrueba, PercentagesAloneAndTenColumnsAGroupOnALongLine)
{
    ReportesFondos::Pedido p = pedido(true, false, ReportesFondos::Cifras::Porcentajes);
    p.ancho = 132;
    bool bien = false;
    const std::optional<QByteArray> texto = impreso(p, bien);
    ASSERT_TRUE(texto.has_value());
    const QStringList l = QString::fromLatin1(*texto).remove(u'\r').split(u'\n');
    // One group of the six columns: one page, and the line's share of its total and of the last
    // line in place of its values.
    EXPECT_EQ(l.filter(QStringLiteral("Pag.N.:")).size(), 1);
    EXPECT_EQ(l.value(3),
              QStringLiteral("Ferreteria").leftJustified(58) + QStringLiteral("Reporte de Fondos"))
        << "the title centred on 132";
    EXPECT_TRUE(
        l.contains(QStringLiteral("| 003 | ") + QStringLiteral("Banco Uno").leftJustified(30) +
                   QStringLiteral(" |   65,57   133,33|                 |   83,33         "
                                  "|   35,71         |  100,00         |                 |")));
    EXPECT_FALSE(QFile::exists(ReportesFondos::Archivo())) << "printing alone writes no file";
}

TEST_P(ReportesFondosPrueba, WritingAloneFromAnOpenDateStartsTheBalancesAtZero)
{
    archivoAnterior();
    ReportesFondos::Pedido p = pedido(false, true, ReportesFondos::Cifras::Valores);
    p.desde = QDate();
    QList<std::pair<int, int>> avance;
    p.avance = [&avance](int linea, int ultima) { avance.append({linea, ultima}); };
    RegistroListado r;
    EXPECT_TRUE(ReportesFondos::Imprimo(r, p, [] { return false; }));
    EXPECT_FALSE(r.salida) << "nothing printed";
    // The progress: each line of the six as it is evaluated.
    ASSERT_FALSE(avance.isEmpty());
    EXPECT_EQ(avance.first(), std::pair(1, 6));
    EXPECT_EQ(avance.last(), std::pair(6, 6));
    const QStringList l = CodePage::lineasDesdeWindows(archivo());
    ASSERT_EQ(l.size(), 6);
    // The opening of 1900 on: no balance, every movement counted since.
    EXPECT_TRUE(l[0].startsWith(QStringLiteral(" 1 ,\"Caja\",  0,  2200,  0,  2200,  0,  1200, ")))
        << l[0].toStdString();
    EXPECT_TRUE(
        l[2].startsWith(QStringLiteral(" 3 ,\"Banco Uno\",  0,  2000, -500,  1500, -500,  0, ")))
        << l[2].toStdString();
}

TEST_P(ReportesFondosPrueba, AFullPageGoesOnUnderTheHeadingAndEachGroupCountsItsOwnPages)
{
    // Pages of 24 lines end at their 18th: the heading's nine lines and eight of the group's
    // eighteen (six lines, their percentages, the rules between them and the closing one),
    // so that every group takes three.
    bool bien = false;
    const std::optional<QByteArray> texto = impreso(
        pedido(true, false, ReportesFondos::Cifras::Ambas), bien, [] { return false; }, 24);
    ASSERT_TRUE(texto.has_value());
    const QStringList l = QString::fromLatin1(*texto).remove(u'\r').split(u'\n');
    QStringList paginas;
    for (qsizetype i = 0; i < l.size(); ++i)
        if (l[i].contains(QStringLiteral("Pag.N.:"))) {
            paginas << l[i].right(6).trimmed();
            // The whole heading on every page, the column headings between double rules.
            EXPECT_TRUE(l.value(i + 5).startsWith(QStringLiteral("====="))) << i;
            EXPECT_TRUE(l.value(i + 6).startsWith(QStringLiteral("Concepto"))) << i;
        }
    EXPECT_EQ(paginas, (QStringList{"1", "2", "3", "1", "2", "3"}));
    EXPECT_EQ(l.filter(QStringLiteral("| 006 | Caja segun otro")).size(), 2);
}

TEST_P(ReportesFondosPrueba, InvalidReportsAreRefusedAndLeaveThePreviousFile)
{
    fila(QStringLiteral("SIRE10300000"), funcion({{1, "Contable"}, {25, "C"}}));
    fila(QStringLiteral("SIRE10400000"), funcion({{1, "Largo"}}));
    lineaReporte("04", 501, "Fuera de la hoja", {{1, "1001"}, {31, "1"}});
    fila(QStringLiteral("SIRE10500000"), funcion({{1, "Ciclo A"}}));
    lineaReporte("05", 1, "Toma B", {{1, "<06 001"}, {31, "+"}});
    fila(QStringLiteral("SIRE10600000"), funcion({{1, "Ciclo B"}}));
    lineaReporte("06", 1, "Toma A", {{1, "<05 001"}, {31, "+"}});
    fila(QStringLiteral("SIRE10700000"), funcion({{1, "Toma uno que falta"}}));
    lineaReporte("07", 1, "Toma 99", {{1, "<99 001"}, {31, "+"}});
    for (const char *reporte : {"03", "04", "05", "07", "99"}) {
        SCOPED_TRACE(reporte);
        archivoAnterior();
        dialogos.olvido();
        bool bien = true;
        const std::optional<QByteArray> texto = impreso(
            pedido(true, true, ReportesFondos::Cifras::Valores, QString::fromLatin1(reporte)),
            bien);
        EXPECT_FALSE(bien);
        EXPECT_FALSE(texto.has_value()) << "no listing kept";
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Reporte Inválido.")});
        EXPECT_EQ(archivo(), QByteArray("anterior\r\n"));
    }
}

TEST_P(ReportesFondosPrueba, AnInterruptedRunKeepsNeitherTheListingNorANewFile)
{
    archivoAnterior();
    int preguntas = 0;
    bool bien = true;
    const std::optional<QByteArray> texto =
        impreso(pedido(true, true, ReportesFondos::Cifras::Valores), bien,
                [&preguntas] { return ++preguntas > 4; });
    EXPECT_FALSE(bien);
    EXPECT_FALSE(texto.has_value());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(archivo(), QByteArray("anterior\r\n"));
}

TEST_P(ReportesFondosPrueba, CostCentresAndASecondMaskOverTheMovements)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    // The cost centres of the coded table, one with an apostrophe in its code.
    fila(QStringLiteral("SI441CC1"), QStringLiteral("Ventas"));
    fila(QStringLiteral("SI441CC2"), QStringLiteral("Compras"));
    fila(QStringLiteral("SI441D'1"), QStringLiteral("Deposito"));
    const auto centro = [this](const char *numero, const char *rng, const char *codigo) {
        inserto(
            QStringLiteral("UPDATE MOVFDOSI SET CCOSTO = ? WHERE NUMERO = ? AND RNG = ?"),
            {QString::fromLatin1(codigo), QString::fromLatin1(numero), QString::fromLatin1(rng)});
    };
    centro("00000010", "0001", "CC1"); // 010101 +300
    centro("00000010", "0002", "CC2"); // 010201 -300
    centro("00000011", "0001", "CC1"); // 010102 +250
    centro("00000011", "0002", "D'1"); // 010101 -100
    fila(QStringLiteral("SIRE10800000"), funcion({{1, "Centros"}}));
    const QString debitosYCreditos = QStringLiteral("1    2    3    4");
    // Every cost centre "CC?": swapped into the first mask, the accounts taken as they come.
    lineaReporte("08", 1, "Centros CC", {{13, "CC?"}, {31, debitosYCreditos}});
    // A mask with "?" against one without: the cost centre CC1, its movements of the accounts
    // "0101??".
    lineaReporte("08", 2, "Cuentas de CC1", {{1, "0101??"}, {13, "CC1"}, {31, debitosYCreditos}});
    // One cost centre, an apostrophe in its code.
    lineaReporte("08", 3, "Deposito", {{13, "D'1"}, {31, debitosYCreditos}});
    // One account, its movements of the cost centres "CC?" alone: no balances then.
    lineaReporte("08", 4, "010101 de CC", {{1, "010101"}, {13, "CC?"}, {31, debitosYCreditos}});

    ReportesFondos::Pedido p = pedido(false, true, ReportesFondos::Cifras::Valores);
    p.reporte = QStringLiteral("08");
    RegistroListado r;
    ASSERT_TRUE(ReportesFondos::Imprimo(r, p, [] { return false; }));
    const QStringList l = CodePage::lineasDesdeWindows(archivo());
    ASSERT_EQ(l.size(), 4);
    const struct
    {
        const char *empieza;
    } casos[] = {
        {" 1 ,\"Centros CC\",  0,  550, -300,  0,  0, "},
        {" 2 ,\"Cuentas de CC1\",  0,  550,  0,  0,  0, "},
        {" 3 ,\"Deposito\",  0,  0, -100,  0,  0, "},
        {" 4 ,\"010101 de CC\",  0,  300,  0,  0,  0, "},
    };
    for (qsizetype i = 0; i < l.size(); ++i)
        EXPECT_TRUE(l[i].startsWith(QLatin1String(casos[i].empieza))) << l[i].toStdString();

    // Without the coded table's cost centres nor an accounting database there are none.
    DatosGenerales.ImpProv = QStringLiteral("N");
    ASSERT_TRUE(ReportesFondos::Imprimo(r, p, [] { return false; }));
    EXPECT_TRUE(CodePage::lineasDesdeWindows(archivo()).value(0).startsWith(
        QStringLiteral(" 1 ,\"Centros CC\",  0,  0,  0,  0,  0, ")));
}

TEST_P(ReportesFondosPrueba, ForeignSumsTheirMonthsAndALineTakenBeyondTheSheetsReach)
{
    const QDate mayo(2026, 5, 20);
    cabeza(mayo, QStringLiteral("MV"), QStringLiteral("00000012"));
    linea({.fecha = mayo,
           .codigo = "MV",
           .numero = "00000012",
           .rng = "0001",
           .cuenta = "010102",
           .importe = 100,
           .extranjero = 10});
    linea({.fecha = mayo,
           .codigo = "MV",
           .numero = "00000012",
           .rng = "0002",
           .cuenta = "010201",
           .importe = -100,
           .extranjero = 10});
    fila(QStringLiteral("SIRE11000000"), funcion({{1, "Dolares"}}));
    // The foreign opening, debits, credits and closing in columns 1 to 4; column 5 takes the
    // foreign May (17), column 6 the local May (05), which foreign sums never reach.
    fila(QStringLiteral("SIRE11000100"), funcion({{1, "Banco Dos en dolares"}, {39, "1705"}}));
    fila(QStringLiteral("SIRE11000101"), funcion({{1, "010102"}, {51, "1    2N   3N   4"}}));
    // A line asked for beyond the sheet's reach takes the other report's last line.
    lineaReporte("10", 2, "Banco al cierre", {{1, "<02 999"}, {31, "+"}});
    ReportesFondos::Pedido p = pedido(false, true, ReportesFondos::Cifras::Valores);
    p.reporte = QStringLiteral("10");
    RegistroListado r;
    ASSERT_TRUE(ReportesFondos::Imprimo(r, p, [] { return false; }));
    const QStringList l = CodePage::lineasDesdeWindows(archivo());
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(
        QStringLiteral(" 1 ,\"Banco Dos en dolares\",  0,  10,  0,  10,  10,  0, ")))
        << l[0].toStdString();
    EXPECT_TRUE(l[1].startsWith(QStringLiteral(" 2 ,\"Banco al cierre\",  1500,  0, ")))
        << l[1].toStdString();
}

TEST_P(ReportesFondosPrueba, TheWorkbookTakesTheFirstGroupsLinesWithEveryValue)
{
    const auto celdas = ListadoDePrueba::EnLibro(
        m_dir.filePath(QStringLiteral("reporte.xlsx")), dialogos,
        [&](RegistroListado &r) {
            return ReportesFondos::Imprimo(r, pedido(true, false, ReportesFondos::Cifras::Ambas),
                                           [] { return false; });
        },
        0);
    // One row per report line, neither the percentages nor the rules nor the second group.
    ASSERT_EQ(celdas.size(), 6u);
    EXPECT_DOUBLE_EQ(celdas[0].value(0).toDouble(), 1);
    EXPECT_EQ(celdas[0].value(1).toString(), QStringLiteral("Caja"));
    EXPECT_DOUBLE_EQ(celdas[0].value(2).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(celdas[0].value(7).toDouble(), 1200) << "the sixth column too";
    EXPECT_DOUBLE_EQ(celdas[4].value(4).toDouble(), -600);
}

class ReportesConContabilidad : public EnContabilidad<ReportesFondosPrueba>
{
};

TEST_P(ReportesConContabilidad, CostCentresAndBusinessAreasFromTheAccountingDatabase)
{
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("C01"), QStringLiteral("Ventas"),
                           QStringLiteral("S"));
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("C02"), QStringLiteral("Compras"),
                           QStringLiteral("S"));
    m_contabilidad->Centro("CCOSTO2", QStringLiteral("A1"), QStringLiteral("Mayorista"),
                           QStringLiteral("S"));
    const auto centro = [this](const char *numero, const char *rng, const char *ccosto,
                               const char *anegoc) {
        inserto(QStringLiteral(
                    "UPDATE MOVFDOSI SET CCOSTO = ?, ANEGOC = ? WHERE NUMERO = ? AND RNG = ?"),
                {QString::fromLatin1(ccosto), QString::fromLatin1(anegoc),
                 QString::fromLatin1(numero), QString::fromLatin1(rng)});
    };
    centro("00000010", "0001", "C01", "A1"); // 010101 +300
    centro("00000010", "0002", "C02", "");   // 010201 -300
    centro("00000011", "0001", "C03", "A1"); // 010102 +250, a cost centre the database lacks
    fila(QStringLiteral("SIRE10900000"), funcion({{1, "Contables"}}));
    lineaReporte("09", 1, "Centros C0", {{13, "C0?"}, {31, "     1    2"}});
    lineaReporte("09", 2, "Area A1", {{13, "A1"}, {26, "S"}, {31, "     1    2"}});
    ReportesFondos::Pedido p = pedido(false, true, ReportesFondos::Cifras::Valores);
    p.reporte = QStringLiteral("09");
    RegistroListado r;
    ASSERT_TRUE(ReportesFondos::Imprimo(r, p, [] { return false; }));
    const QStringList l = CodePage::lineasDesdeWindows(archivo());
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral(" 1 ,\"Centros C0\",  300, -300,  0, ")))
        << l[0].toStdString();
    EXPECT_TRUE(l[1].startsWith(QStringLiteral(" 2 ,\"Area A1\",  550,  0,  0, ")))
        << l[1].toStdString();
}

TMOX_MOTORES_DE_PRUEBA(ReportesFondosPrueba);
TMOX_MOTORES_DE_PRUEBA(ReportesConContabilidad);

} // namespace
