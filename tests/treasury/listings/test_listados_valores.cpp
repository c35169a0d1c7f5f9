// The values listings on each engine, printed into text files and compared with the layouts
// composed by hand; the greedy choice of cheques, the clearing move over business days, the
// portfolio at the upper date, the totals per currency, the projection's columns and the levels,
// each told by a table of cases.

#include "ListadosValores.h"
#include "PruebaListadosValores.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using PedidoValores = ListadosValores::Pedido;

// Adds to the shared fixture a request builder and readers that cut printed lines at fixed
// columns. These positions belong to the listings' layouts: when a width changes, the readers
// change with it.
class ListadosValoresPrueba : public PruebaListadosValores
{
protected:
    // Static so that the captureless lambdas in the case tables can call it. The tests use listing
    // 1 for the selection, 2 by code, 3 by date, 4 for the projection, 5 by due date, 6 by
    // clearing and 7 by origin or destination. The title is decoded as UTF-8 because of its
    // accents.
    static PedidoValores pedido(int listado, const char *item = "")
    {
        PedidoValores p;
        p.listado = listado;
        p.item = QString::fromUtf8(item);
        return p;
    }
    // Hides the base's function of the same name, so the call within has to be qualified to reach
    // it.
    QStringList lineas(const PedidoValores &p)
    {
        return PruebaListadosValores::lineas(&ListadosValores::Imprimo, p);
    }
    // The value numbers of the listing's value lines, in order.
    QStringList numeros(const PedidoValores &p)
    {
        // Total lines are indented and so never start with a code. The number is read at position
        // 3, which does not hold for the projection, where it stands at 21.
        QStringList n;
        for (const QString &l : lineas(p))
            if (l.size() > 11 &&
                (l.startsWith(QLatin1String("CH ")) || l.startsWith(QLatin1String("DO "))))
                n << l.mid(3, 8);
        return n;
    }
    // The amount of the first total line that starts with the label (after its indent).
    static QString total(const QStringList &l, const QString &rotulo)
    {
        // Labels are matched without their indent and the amount is whatever follows position 56.
        // As the first match wins, a label has to be long enough to tell its total from the
        // others.
        for (const QString &linea : l)
            if (linea.trimmed().startsWith(rotulo))
                return linea.mid(56).trimmed();
        // An empty answer differs from any amount, so a missing total line fails the comparison
        // that asked for it.
        return {};
    }
};

TEST_P(ListadosValoresPrueba, EachListingPrintsItsLayoutByteForByte)
{
    const struct
    {
        const char *archivo;
        PedidoValores pedido;
    } casos[] = {
        {"seleccion.txt",
         [] {
             // A lambda called on the spot lets a case set several fields inside the table's
             // initializer.
             PedidoValores p = pedido(1, "Selección");
             p.desde = QDate(2026, 3, 1);
             p.hasta = QDate(2026, 3, 31);
             p.base = QDate(2026, 3, 1);
             p.importe = 155.75;
             return p;
         }()},
        {"codigo.txt", pedido(2, "Listado por Código")},
        {"proyeccion.txt",
         [] {
             PedidoValores p = pedido(4, "Proyección Financiera");
             p.habiles = false;
             p.referencia = QDate(2026, 3, 1);
             p.analisis = QStringLiteral("1");
             return p;
         }()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo);
        bool impreso = false;
        const std::optional<QByteArray> hecho =
            enTexto(&ListadosValores::Imprimo, c.pedido, impreso);
        // Stops here because the optional is dereferenced below.
        ASSERT_TRUE(hecho.has_value()) << "nothing kept";
        EXPECT_TRUE(impreso);
        EXPECT_EQ(hecho->toStdString(), esperado(c.archivo).toStdString());
    }
}

// The cheques are tried from the largest down and each is taken if it fits in what is left. Asked
// for 150, 100 leaves 50; 60 does not fit, 50 does and leaves nothing for 40. The difference
// printed is the part of the request not covered, as 99,99 less 99,50 gives 0,49.
TEST_P(ListadosValoresPrueba, TheSelectionTakesTheLargestChequesThatStillFitTheExactAmount)
{
    inserto(QStringLiteral("DELETE FROM VALOR"), {});
    const struct
    {
        const char *nombre;
        std::vector<double> cheques;
        double pedido;
        QStringList tomados;
        // Null means that no output is expected at all, not a difference of zero.
        const char *diferencia;
    } casos[] = {
        {"greedy from the largest", {100, 60, 50, 40}, 150, {"100,00", "50,00"}, "0,00"},
        {"a cheque below the request's cents is taken", {99.5}, 99.99, {"99,50"}, "0,49"},
        {"the exact amount is taken", {99.99}, 99.99, {"99,99"}, "0,00"},
        {"none fits", {120}, 100, {}, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case needs an empty table: cheques left from the one before would join the choice,
        // and the numbers start again at 1.
        inserto(QStringLiteral("DELETE FROM VALOR"), {});
        int n = 0;
        for (double importe : c.cheques) {
            // Kept in a variable because valor receives a bare pointer, which has to stay valid
            // during the call.
            const QByteArray numero = QByteArray::number(++n).rightJustified(8, '0');
            valor({"CH", numero.constData(), {2026, 3, 2}, {2026, 3, 20}, importe});
        }
        PedidoValores p = pedido(1);
        p.base = QDate(2026, 3, 1);
        p.importe = c.pedido;
        const QStringList l = lineas(p);
        QStringList tomados;
        for (const QString &linea : l)
            if (linea.startsWith(QLatin1String("CH ")))
                tomados << linea.mid(54, 16).trimmed();
        // Compares the order as well as the amounts: the largest cheque is printed first.
        EXPECT_EQ(tomados, c.tomados);
        if (c.diferencia == nullptr)
            EXPECT_TRUE(l.isEmpty()) << "no output without a cheque";
        else
            EXPECT_EQ(total(l, QStringLiteral("DIFERENCIA")), QLatin1String(c.diferencia));
    }
}

TEST_P(ListadosValoresPrueba, TheClearingMovesTheDueDateOverBusinessDays)
{
    // Cheque 101 is due on Saturday 14/03 with clearing 02: Monday 16/03 is the first business
    // day, two business days on is Wednesday 18/03, or Thursday 19/03 with 17/03 a holiday.
    const struct
    {
        const char *nombre;
        bool feriado;
        QDate desde, hasta;
        // The date as printed, ddmmyy, or null when the cheque must not be listed.
        const char *movida;
    } casos[] = {
        {"two business days after the Monday", false, {2026, 3, 18}, {2026, 3, 18}, "180326"},
        {"a holiday in between", true, {2026, 3, 19}, {2026, 3, 19}, "190326"},
        {"moved out of the range", true, {2026, 3, 14}, {2026, 3, 18}, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Holidays are rows keyed SI701 plus month and day, so SI7010317 is 17/03. Clearing them
        // first keeps one case's holiday from moving the dates of the next.
        inserto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI701%'"), {});
        if (c.feriado)
            fila(QStringLiteral("SI7010317"), QStringLiteral("San Patricio"));
        // The range is held against the moved date, not the due date: in the last case 14/03 lies
        // within 14/03 to 18/03, yet the cheque moves to 19/03 and drops out.
        PedidoValores p = pedido(5, "Listado por Vencimiento");
        p.clearing = true;
        p.desde = c.desde;
        p.hasta = c.hasta;
        QString vence;
        for (const QString &l : lineas(p))
            if (l.startsWith(QLatin1String("CH 00000101")))
                vence = l.mid(40, 6);
        // Stays empty when the cheque's line was not found, which is what the null case expects.
        EXPECT_EQ(vence, c.movida == nullptr ? QString() : QString::fromLatin1(c.movida));
    }
    // Without the clearing the due date stands, and the due-date groups follow the moved dates.
    PedidoValores p = pedido(5, "Listado por Vencimiento");
    p.desde = QDate(2026, 3, 14);
    p.hasta = QDate(2026, 3, 16);
    EXPECT_EQ(numeros(p), (QStringList{"00000101", "00000102"}));
    // The last case left 17/03 as a holiday; with it cheque 101 would move to 19/03 and not to the
    // 18/03 counted on below.
    inserto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI701%'"), {});
    // The same request now sorts by moved dates, so 102 on 16/03 comes ahead of 101 on 18/03, the
    // reverse of the list above. The document enters the range only through its move from 28/02 to
    // 02/03.
    p.clearing = true;
    p.desde = QDate(2026, 3, 1);
    p.hasta = QDate(2026, 3, 31);
    // The document due on Saturday 28/02 moves to Monday 02/03; 102 due Monday 16/03 stays; 101
    // moves to 18/03; 103 (Friday 20/03, clearing 01) to 23/03.
    EXPECT_EQ(numeros(p),
              (QStringList{"00000201", "00000102", "00000101", "00000103", "00000104"}));
}

// Document 201 came in on 10/03 and was deposited on 12/03. With the upper date 11/03 it is still
// in the portfolio; with 12/03 it is not, so a deposit on the upper date itself already counts as
// gone.
TEST_P(ListadosValoresPrueba, ThePortfolioAtTheUpperDateLeavesOutWhatWasDepositedByThen)
{
    const struct
    {
        QDate hasta;
        bool listado;
    } casos[] = {{{2026, 3, 11}, true}, {{2026, 3, 12}, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.hasta.toString().toStdString());
        PedidoValores p = pedido(3, "Listado por Fecha");
        p.carteraHasta = true;
        p.desde = QDate(2026, 3, 10);
        p.hasta = c.hasta;
        EXPECT_EQ(numeros(p).contains(QStringLiteral("00000201")), c.listado);
    }
    PedidoValores p = pedido(3, "Listado por Fecha");
    // The same dates as the case that leaves it out, but without carteraHasta, so the flag alone
    // makes the difference.
    p.desde = QDate(2026, 3, 10);
    p.hasta = QDate(2026, 3, 12);
    EXPECT_TRUE(numeros(p).contains(QStringLiteral("00000201"))) << "unticked, every value";
}

TEST_P(ListadosValoresPrueba, InTheOriginalCurrencyEachCurrencyIsTotalledApart)
{
    PedidoValores p = pedido(2, "Listado por Código");
    p.moneda = QStringLiteral("O");
    // With just the cheques asked for, the code's total and the general one must agree. The 250,00
    // is cheques 101 to 104; 105 stays out of it, as its 10,00 goes to the foreign total.
    p.codDesde = p.codHasta = QStringLiteral("CH");
    const QStringList l = lineas(p);
    QString extranjero;
    for (const QString &linea : l)
        if (linea.startsWith(QLatin1String("CH 00000105")))
            extranjero = linea.mid(54, 18);
    EXPECT_EQ(extranjero, QStringLiteral("           10,00 E")) << "the dollars as they are";
    EXPECT_EQ(total(l, QStringLiteral("TOTAL CODIGO CH")), QStringLiteral("250,00"));
    EXPECT_EQ(total(l, QStringLiteral("TOTAL GENERAL")), QStringLiteral("250,00"));
    // indexOf matches a whole element, so this also checks the indent, the label's 56 characters
    // and the amount's 14.
    const qsizetype general =
        l.indexOf(QStringLiteral("                TOTAL GENERAL").leftJustified(56) +
                  QStringLiteral("250,00").rightJustified(14));
    ASSERT_GT(general, 0) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(l.value(general + 1), QStringLiteral("                En Dolares").leftJustified(56) +
                                        QStringLiteral("10,00").rightJustified(14));
    // Without foreign values no line in the foreign currency.
    p.codDesde = p.codHasta = QStringLiteral("DO");
    // The request still asks for the original currency, so the line is missing because the
    // documents hold no foreign amount, not because of the mode.
    EXPECT_FALSE(lineas(p).join(QLatin1Char('\n')).contains(QStringLiteral("En Dolares")));
    // The foreign listing takes every value's foreign amount.
    p.moneda = QStringLiteral("E");
    p.codDesde = p.codHasta = QStringLiteral("CH");
    EXPECT_EQ(total(lineas(p), QStringLiteral("TOTAL GENERAL")), QStringLiteral("10,00"));
}

// A date equal to a limit belongs to that limit's column, as 31/03 does in the third. An overdue
// value goes into the first, and one past the last limit keeps its line with the columns blank.
TEST_P(ListadosValoresPrueba, TheProjectionPutsEachValueInTheFirstColumnNotBeforeItsDueDate)
{
    // From Sunday 01/03: running days give 08/03, 15/03 and 31/03; business days count from
    // Monday 02/03: 11/03, 20/03 and 13/04.
    const struct
    {
        const char *nombre;
        bool habiles;
        const char *numero;
        int columna; // 0: none
    } casos[] = {
        {"overdue in the first", false, "00000201", 1},
        {"on a limit in its column", false, "00000104", 3},
        {"after the last in none", false, "00000105", 0},
        {"running: 14/03 past 08/03", false, "00000101", 2},
        {"business: 14/03 within 20/03", true, "00000101", 2},
        {"business: 16/03 within 20/03", true, "00000102", 2},
        {"running: 16/03 past 15/03", false, "00000102", 3},
        {"business: 31/03 within 13/04", true, "00000104", 3},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        PedidoValores p = pedido(4, "Proyección Financiera");
        p.habiles = c.habiles;
        p.referencia = QDate(2026, 3, 1);
        p.analisis = QStringLiteral("00"); // taken as 01
        const QStringList l = lineas(p);
        // Stays -1 if the value is not listed at all, which is told apart from 0, a line without
        // an amount in its columns.
        int columna = -1;
        for (const QString &linea : l) {
            // In this layout the number stands at position 21, after the other data of the value.
            if (linea.mid(21, 8) != QLatin1String(c.numero))
                continue;
            columna = 0;
            // Looks at six places although this analysis fills three, so an amount printed too far
            // to the right is noticed too. Column k starts at 30 + 17 * (k - 1).
            for (int k = 1; k <= 6; ++k)
                if (!linea.mid(30 + 17 * (k - 1), 16).trimmed().isEmpty())
                    columna = k;
        }
        EXPECT_EQ(columna, c.columna);
    }
}

// The request does not set habiles, so business days are what it gets by default; the tests that
// want running days turn it off themselves.
TEST_P(ListadosValoresPrueba, BusinessDayLimitsInTheProjectionHeading)
{
    PedidoValores p = pedido(4, "Proyección Financiera");
    p.referencia = QDate(2026, 3, 1);
    p.analisis = QStringLiteral("01");
    bool impreso = false;
    const std::optional<QByteArray> t = enTexto(&ListadosValores::Imprimo, p, impreso);
    ASSERT_TRUE(t.has_value());
    const QStringList l = QString::fromLatin1(*t).split(QStringLiteral("\r\n"));
    // Guards the index below, which would be out of range on a shorter text.
    ASSERT_GT(l.size(), 5);
    // Each date ends where its column ends: 36 + 10 is 46, the same as 30 + 16, and 10 + 7 blanks
    // keep the step of 17. The limits are 7, 14 and 30 business days after Monday 02/03.
    EXPECT_EQ(l[5], QStringLiteral("CODIGO").leftJustified(36) + QStringLiteral("11/03/2026") +
                        QString(7, u' ') + QStringLiteral("20/03/2026") + QString(7, u' ') +
                        QStringLiteral("13/04/2026"));
}

// At level 1 there are four inner totals for three dates, because 10/03 holds two codes and so
// closes two of them. Each level drops one more kind of line, until only the general total is left
// at 4.
TEST_P(ListadosValoresPrueba, LevelsDropValuesThenInnerThenOuterTotals)
{
    const struct
    {
        int nivel;
        int valores, interiores, exteriores;
    } casos[] = {{1, 6, 4, 3}, {2, 0, 4, 3}, {3, 0, 0, 3}, {4, 0, 0, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nivel);
        PedidoValores p = pedido(3, "Listado por Fecha");
        p.nivel = c.nivel;
        const QStringList l = lineas(p);
        int valores = 0, interiores = 0, exteriores = 0, generales = 0;
        for (const QString &linea : l) {
            // The three kinds of total are told apart by their indents of 4, 10 and 16 blanks, so
            // the prefixes have to keep their exact spaces.
            valores +=
                linea.startsWith(QLatin1String("CH ")) || linea.startsWith(QLatin1String("DO "));
            interiores += linea.startsWith(QLatin1String("    TOTAL CODIGO "));
            exteriores += linea.startsWith(QLatin1String("          TOTAL FECHA "));
            generales += linea.startsWith(QLatin1String("                TOTAL GENERAL"));
        }
        EXPECT_EQ(valores, c.valores);
        EXPECT_EQ(interiores, c.interiores);
        EXPECT_EQ(exteriores, c.exteriores);
        EXPECT_EQ(generales, 1) << "the general total is always printed";
    }
    // The entry dates 02/03, 05/03 and 10/03; the last holds a cheque and a document.
    PedidoValores p = pedido(3, "Listado por Fecha");
    // The values and inner totals are not printed, yet the date's total still adds them: 250,50 of
    // the document and 1.000,00 of the cheque.
    p.nivel = 3;
    const QStringList l = lineas(p);
    EXPECT_EQ(total(l, QStringLiteral("TOTAL FECHA 10032026")), QStringLiteral("1.250,50"));
}

TEST_P(ListadosValoresPrueba, NothingFoundOrInterruptedLeavesNoFile)
{
    PedidoValores vacio = pedido(2, "Listado por Código");
    vacio.codDesde = vacio.codHasta = QStringLiteral("TJ");
    // Starts as true, so the check after the call shows that it was set to false.
    bool impreso = true;
    EXPECT_FALSE(enTexto(&ListadosValores::Imprimo, vacio, impreso).has_value());
    EXPECT_FALSE(impreso);
    int preguntas = 0;
    // Answers yes at the third question, when printing is already under way; what was printed by
    // then must not be kept as a file.
    const auto interrumpo = [&preguntas] { return ++preguntas == 3; };
    EXPECT_FALSE(
        enTexto(&ListadosValores::Imprimo, pedido(2, "Listado por Código"), impreso, interrumpo)
            .has_value());
    EXPECT_EQ(preguntas, 3) << "asked before each value, not after the stop";
}

TEST_P(ListadosValoresPrueba, TheOriginOrDestinationRangeAndGroups)
{
    PedidoValores p = pedido(7);
    p.origenDesde = QStringLiteral("M");
    p.origenHasta = QStringLiteral("P");
    EXPECT_EQ(numeros(p), (QStringList{"00000103", "00000104", "00000201"}));
    EXPECT_EQ(ListadosValores::Titulo(p), QStringLiteral("Listado por Origen"));
    const QStringList l = lineas(p);
    // Cheques 103 and 104 share this origin: 50 + 40.
    EXPECT_EQ(total(l, QStringLiteral("TOTAL Origen Maria Gomez")), QStringLiteral("90,00"));
    // The same two range fields now select by destination, and the title follows the flag.
    p.destino = true;
    p.origenDesde = p.origenHasta = QStringLiteral("Banco Uno");
    EXPECT_EQ(numeros(p), (QStringList{"00000201"}));
    EXPECT_EQ(ListadosValores::Titulo(p), QStringLiteral("Listado por Destino"));
}

TEST_P(ListadosValoresPrueba, TheClearingRangeAndTheInstallationWithoutInnerTotals)
{
    PedidoValores p = pedido(6, "Listado por Clearing/Vto");
    p.clearingDesde = QStringLiteral("01");
    p.clearingHasta = QStringLiteral("02");
    // Ordered by clearing before due date: 103, clearing 01 and due 20/03, comes ahead of 101,
    // clearing 02 and due 14/03. The clearing's totals use the label TOTAL CODIGO with the
    // clearing's number.
    EXPECT_EQ(numeros(p), (QStringList{"00000103", "00000101"}));
    const QStringList l = lineas(p);
    EXPECT_EQ(total(l, QStringLiteral("TOTAL CODIGO 01")), QStringLiteral("50,00"));
    EXPECT_EQ(total(l, QStringLiteral("TOTAL FECHA 14032026")), QStringLiteral("100,00"));

    const QString instalacion = ConexionGestion->NMOD;
    // NMOD belongs to the global connection, so it is put back on leaving the test, even when an
    // assertion returns early; otherwise later tests would print without inner totals.
    const auto vuelta = qScopeGuard([instalacion] { ConexionGestion->NMOD = instalacion; });
    ConexionGestion->NMOD = QStringLiteral("SKEW");
    const struct
    {
        int listado;
        bool interiores;
    } casos[] = {{3, false}, {5, false}, {2, true}};
    // Under this installation the listings by date and by due date lose the totals per code nested
    // in their groups, while the listing by code keeps its own. The general total is printed in
    // all three.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.listado);
        const QStringList lista = lineas(pedido(c.listado, "Listado"));
        EXPECT_EQ(lista.filter(QRegularExpression(QStringLiteral("^    TOTAL CODIGO"))).isEmpty(),
                  !c.interiores);
        EXPECT_EQ(lista.filter(QStringLiteral("TOTAL GENERAL")).size(), 1);
    }
}

TEST_P(ListadosValoresPrueba, TheWorkbookTakesTheValuesWithTheSignersTaxNumberAndTheTotalsWhenAsked)
{
    // Has to come before the listings are made, in both passes. Only cheque 101 gets the number,
    // which is why its row is the one checked in the last column.
    inserto(QStringLiteral("UPDATE VALOR SET CUITFIRM='20-12345678-9' WHERE NROVALOR='00000101'"),
            {});
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        const auto celdas = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("vencimiento%1.xlsx").arg(int(totales))), dialogos,
            [&](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                PedidoValores p = pedido(5, "Listado por Vencimiento");
                p.hoy = QDate(2026, 3, 1);
                return ListadosValores::Imprimo(r, p, [] { return false; });
            },
            0);
        // The titles, six values and, with the totals, a due date's and a clearing's total for
        // each of the six dates, the general total and the average.
        ASSERT_EQ(celdas.size(), totales ? 21u : 7u);
        QStringList titulos;
        // Made into strings to compare the titles in one go; their order fixes the indexes used
        // below, 10 for the amount and 17 for the signer's number.
        for (const QVariant &c : celdas[0])
            titulos << c.toString();
        EXPECT_EQ(titulos,
                  (QStringList{"COD.", "N.VALOR", "FECHA", "TALON", "CC", "N.COMP.", "F.VTO", "CL.",
                               "BCO", "MON.", "IMPORTE", "ORIGEN", "DESTINO", "F.D/E", "N.CLTE",
                               "N.PROV.", "SUC.", "CUIT FIRM."}));
        // The document due in February first, then cheque 101 after its totals, if any.
        const std::size_t cheque = totales ? 4 : 2;
        // With totals, the document in row 1 is followed by its clearing's and its due date's
        // total, so the cheque moves from row 2 to row 4. If the first row were another value, the
        // index would mean nothing, hence the stop.
        ASSERT_EQ(celdas[1].value(1).toString(), QStringLiteral("00000201"));
        EXPECT_EQ(celdas[cheque].value(1).toString(), QStringLiteral("00000101"));
        // The amount has to reach the sheet as a number; text that looks like one would pass a
        // conversion to double.
        EXPECT_EQ(celdas[cheque].value(10).typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(celdas[cheque].value(10).toDouble(), 100);
        EXPECT_EQ(celdas[cheque].value(17).toString(), QStringLiteral("20-12345678-9"));
        if (totales) {
            EXPECT_EQ(celdas.back().value(0).toString(), QStringLiteral("DIAS Y FECHA PROMEDIO"));
            EXPECT_EQ(celdas[celdas.size() - 2].value(0).toString(),
                      QStringLiteral("TOTAL GENERAL"));
            // Counted from the end, as the average closes the sheet and the general total stands
            // before it. The 1500,50 takes cheque 105 at 1000, its amount in the listing's own
            // currency.
            EXPECT_DOUBLE_EQ(celdas[celdas.size() - 2].value(10).toDouble(), 1500.5);
        }
    }
}

// Here the columns are cells: the first six hold the value's data and the amounts start at index
// 6, one per limit of the analysis.
TEST_P(ListadosValoresPrueba, TheProjectionsWorkbookTakesEachValueUnderItsColumn)
{
    for (const bool totales : {false, true}) {
        SCOPED_TRACE(totales);
        const auto celdas = ListadoDePrueba::EnLibro(
            m_dir.filePath(QStringLiteral("proyeccion%1.xlsx").arg(int(totales))), dialogos,
            [&](RegistroListado &r) {
                r.ExportarTotales = totales ? 1 : 0;
                PedidoValores p = pedido(4, "Proyección Financiera");
                p.habiles = false;
                p.referencia = QDate(2026, 3, 1);
                p.analisis = QStringLiteral("01");
                return ListadosValores::Imprimo(r, p, [] { return false; });
            },
            0);
        // The titles, six values and, with the totals, each code's and the general one.
        ASSERT_EQ(celdas.size(), totales ? 10u : 7u);
        QStringList titulos;
        for (int i = 0; i < 9; ++i)
            titulos << celdas[0].value(i).toString();
        EXPECT_EQ(titulos, (QStringList{"COD.", "FECHA", "CL.", "F.VTO", "BCO", "N.VALOR",
                                        "Semana 1", "Semana 2", "Mes"}));
        // Cheque 104, due on the third column's limit.
        EXPECT_EQ(celdas[4].value(5).toString(), QStringLiteral("00000104"));
        EXPECT_DOUBLE_EQ(celdas[4].value(8).toDouble(), 40);
        EXPECT_TRUE(celdas[4].value(7).toString().isEmpty()) << "a column of zero stays blank";
        if (totales) {
            EXPECT_EQ(celdas.back().value(0).toString(), QStringLiteral("T.GRAL"));
            // The overdue document alone makes the first column, 250,50. The third is 60 + 50 + 40
            // from cheques 102, 103 and 104, and cheque 105, past the last limit, adds to neither.
            EXPECT_DOUBLE_EQ(celdas.back().value(6).toDouble(), 250.5);
            EXPECT_DOUBLE_EQ(celdas.back().value(8).toDouble(), 150);
        }
    }
}

// Runs the cases above on each engine; a TEST_P added to this suite needs nothing more to be
// included.
TMOX_MOTORES_DE_PRUEBA(ListadosValoresPrueba);

} // namespace
