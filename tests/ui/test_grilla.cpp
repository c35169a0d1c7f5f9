// The browse grid: the statement composed from the window's parts, its rows read a page at a
// time, the count and positions, the refresh that keeps the user's place, and the sort and the
// filter bar, whose values reach the database bound.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Esquema.h"
#include "FilasDeGrilla.h"
#include "GrillaDePrueba.h"
#include "ModeloGrilla.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesBusqueda.h"
#include "SentenciaGrilla.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <tuple>

#include <gtest/gtest.h>

namespace {

// ReparoUnion changes the filter in place so that it can follow the window's WHERE. After "WHERE
// A=1" the filter's own "WHERE " becomes "AND   ", padded to the same length; with no WHERE before
// it, a leading AND turns into WHERE. An empty filter stays empty.
TEST(SentenciaDeGrilla, TheJointBetweenWhereAndFilterIsMendedExactly)
{
    struct Caso
    {
        const char *where;
        const char *filtro;
        const char *queda;
    };
    const Caso casos[] = {
        {"WHERE A=1", " WHERE B=2", " AND   B=2"},
        {"", " AND B=2", "  WHERE B=2"},
        {"", " WHERE B=2", " WHERE B=2"},
        // Lower case is the window's own text, not the program's "WHERE ".
        {"where A=1", " WHERE B=2", " WHERE B=2"},
        {"WHERE A=1", "", ""},
    };
    for (const Caso &c : casos) {
        QString filtro = QString::fromLatin1(c.filtro);
        SentenciaGrilla::ReparoUnion(QString::fromLatin1(c.where), filtro);
        EXPECT_EQ(filtro, QString::fromLatin1(c.queda)) << c.where << "|" << c.filtro;
    }
    QString filtro = QStringLiteral(" WHERE B=2");
    SentenciaGrilla::ReparoUnion(QStringLiteral("WHERE A=1"), filtro);
    // The parts are joined by one blank each, on top of those they carry. That gives two blanks
    // before AND, and one at the end where the empty order would go.
    EXPECT_EQ(SentenciaGrilla::Compongo(QStringLiteral("SELECT * FROM T"),
                                        QStringLiteral("WHERE A=1"), filtro, {}),
              QStringLiteral("SELECT * FROM T WHERE A=1  AND   B=2 "));
}

TEST(SentenciaDeGrilla, ANewSortKeepsOnlyWhatStoodBeforeTheOrderClause)
{
    EXPECT_EQ(SentenciaGrilla::PrefijoOrden(QStringLiteral("ORDER BY NUMERO")), QString());
    EXPECT_EQ(SentenciaGrilla::PrefijoOrden(QStringLiteral(" ORDER BY NUMERO")), QString());
    // The grouping has to survive a new sort, without the blank that parted it from ORDER BY; an
    // order clause alone leaves nothing.
    EXPECT_EQ(SentenciaGrilla::PrefijoOrden(QStringLiteral("GROUP BY ZONA ORDER BY NUMERO")),
              QStringLiteral("GROUP BY ZONA"));
    EXPECT_EQ(SentenciaGrilla::PrefijoOrden(QStringLiteral("GROUP BY ZONA")),
              QStringLiteral("GROUP BY ZONA"));
    EXPECT_EQ(SentenciaGrilla::PrefijoOrden(QString()), QString());
}

// A plain search for the words would be fooled here. An ORDER BY inside parentheses belongs to a
// sub-select and one inside quotes is data, while a parenthesis inside quotes must not change the
// depth: after 'O''Brien (' the real clause is still found.
TEST(SentenciaDeGrilla, OnlyTheStatementsOwnOrderClauseCounts)
{
    const struct
    {
        const char *sentencia;
        bool tiene;
    } casos[] = {
        {"SELECT A FROM T ORDER BY A", true},
        {"SELECT MID$(CLAVE,6,2) AS C FROM TABLAS WHERE CLAVE>=? ORDER BY MID$(CLAVE,6,2)", true},
        {"SELECT A FROM T WHERE A IN (SELECT B FROM U ORDER BY B)", false},
        {"SELECT A FROM T WHERE A = 'ORDER BY' AND B = ')'", false},
        {"SELECT A FROM T WHERE A = 'O''Brien (' ORDER BY A", true},
        {"SELECT A FROM T", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SentenciaGrilla::TieneOrden(QString::fromLatin1(c.sentencia)), c.tiene)
            << c.sentencia;
}

// Desempate works out from the statement's text what can break ties between rows, since pages cut
// from an order with ties could otherwise repeat or skip rows. Quoted text is passed over, so the
// ') FROM X' literal does not pass for a clause.
TEST(SentenciaDeGrilla, RowsAreToldApartByTheGroupingOrByTheKeysOfEveryTableTheyRead)
{
    using Tablas = QList<std::pair<QString, QString>>;
    const struct
    {
        const char *sentencia;
        // False where the text gives no usable tie-break: DISTINCT over a star, a UNION, or a
        // sub-select as table without grouping of its own.
        bool paginable;
        // The expressions that identify a row of the result itself: those of GROUP BY as written,
        // or the ordinals "1", "2" of a DISTINCT list. Left empty when the tables' keys do that
        // work.
        QStringList columnas;
        // Table name and the qualifier to use for it, which is the alias if there is one and the
        // table's name if not. Joined and comma-separated tables are both listed, in the order of
        // the FROM clause.
        Tablas tablas;
    } casos[] = {
        {"SELECT * FROM CLIENTES  ORDER BY ZONA", true, {}, {{"CLIENTES", "CLIENTES"}}},
        // A total among the columns is a sub-select: the rows are still the customers'.
        {"SELECT NUMERO,(SELECT SUM(SALDOML) FROM CTACLI WHERE CTACLI.CLIENTE=C.NUMERO) AS S "
         "FROM CLIENTES AS C WHERE NOMBRE > ') FROM X' ORDER BY PROVINCIA",
         true,
         {},
         {{"CLIENTES", "C"}}},
        {"SELECT A.NUMERO FROM ARTICULO A INNER JOIN SUSTITUTOS ON A.NUMERO=SUSTITUTOS.SUSTITUTO "
         "LEFT JOIN STOCK S ON S.ARTICULO=A.NUMERO WHERE SUSTITUTOS.ARTICULO=?",
         true,
         {},
         {{"ARTICULO", "A"}, {"SUSTITUTOS", "SUSTITUTOS"}, {"STOCK", "S"}}},
        {"SELECT ARTICULO.NUMERO FROM ARTICULO,SUSTITUTOS WHERE SUSTITUTOS.ARTICULO=?",
         true,
         {},
         {{"ARTICULO", "ARTICULO"}, {"SUSTITUTOS", "SUSTITUTOS"}}},
        {"SELECT DEPOSITO,SUM(UNIDADES) AS STOCK FROM STOCK WHERE ARTICULO=? GROUP BY "
         "ARTICULO, MID$(DEPOSITO,1,2) HAVING (ROUND(SUM(UNIDADES),2)<>0) ORDER BY ARTICULO",
         true,
         {"ARTICULO", "MID$(DEPOSITO,1,2)"},
         {}},
        // One row of totals needs nothing to tell it apart.
        {"SELECT SUM(IMPSLOCAL) AS SALDO FROM MOVFDOSI WHERE CUENTA=?", true, {}, {}},
        {"SELECT DISTINCT PDCABEZA.NROPED, MID$(CODIGO,1,2) FROM PDCABEZA ORDER BY 1",
         true,
         {"1", "2"},
         {}},
        {"SELECT DISTINCT * FROM PDCABEZA", false, {}, {}},
        {"SELECT A FROM T UNION SELECT A FROM U", false, {}, {}},
        {"SELECT X.A FROM (SELECT A FROM T) X ORDER BY A", false, {}, {}},
    };
    for (const auto &c : casos) {
        const SentenciaGrilla::PartesDesempate d =
            SentenciaGrilla::Desempate(QString::fromLatin1(c.sentencia));
        EXPECT_EQ(d.paginable, c.paginable) << c.sentencia;
        EXPECT_EQ(d.columnas, c.columnas) << c.sentencia;
        Tablas tablas;
        // Just the name and qualifier are compared here; the clave of a table is checked in the
        // next test.
        for (const auto &t : d.tablas)
            tablas.push_back({t.nombre, t.calificador});
        EXPECT_EQ(tablas, c.tablas) << c.sentencia;
    }
}

// A table made by a sub-select that groups by plain columns is told apart by them, under its
// alias, beside the keys of the other tables; one without an alias or without such grouping
// leaves the statement unpaged.
TEST(SentenciaDeGrilla, ASubSelectsTableIsToldApartByItsOwnGrouping)
{
    using Tabla = std::tuple<QString, QString, QStringList>;
    const struct
    {
        const char *sentencia;
        bool paginable;
        // Name, alias and key columns. A sub-select has an empty name and carries its grouping
        // columns as key; a real table has its name and no key listed.
        QList<Tabla> tablas;
    } casos[] = {
        {"SELECT A.NUMERO,S.DEPOSITO FROM ARTICULO A LEFT JOIN (SELECT ARTICULO,STOCK.DEPOSITO,"
         "SUM(UNIDADES) AS U FROM STOCK WHERE X IN (SELECT Y FROM Z) GROUP BY ARTICULO,"
         "STOCK.DEPOSITO) S ON A.NUMERO=S.ARTICULO ORDER BY A.NUMERO",
         true,
         {{"ARTICULO", "A", {}}, {"", "S", {"ARTICULO", "DEPOSITO"}}}},
        {"SELECT X.A FROM T, (SELECT A,SUM(B) AS B FROM U GROUP BY A) AS X WHERE X.A=T.A",
         true,
         {{"T", "T", {}}, {"", "X", {"A"}}}},
        {"SELECT X.A FROM T LEFT JOIN (SELECT MID$(A,1,2) AS A FROM U GROUP BY MID$(A,1,2)) X "
         "ON X.A=T.A",
         false,
         {}},
        {"SELECT * FROM T LEFT JOIN (SELECT A FROM U GROUP BY A) ON U.A=T.A", false, {}},
    };
    for (const auto &c : casos) {
        const SentenciaGrilla::PartesDesempate d =
            SentenciaGrilla::Desempate(QString::fromLatin1(c.sentencia));
        // The third case groups by an expression, MID$(A,1,2), and the fourth has no alias to
        // qualify the column with, so neither can be paged.
        EXPECT_EQ(d.paginable, c.paginable) << c.sentencia;
        // The outer statements do not group, so the tie-break rests on the tables alone.
        EXPECT_TRUE(d.columnas.isEmpty()) << c.sentencia;
        QList<Tabla> tablas;
        // The key loses its inner qualifier: STOCK.DEPOSITO is expected as DEPOSITO, because
        // outside the sub-select just the alias S can be used to reach it.
        for (const auto &t : d.tablas)
            tablas.push_back({t.nombre, t.calificador, t.clave});
        EXPECT_EQ(tablas, c.tablas) << c.sentencia;
    }
}

TEST(SentenciaDeGrilla, TheCaptionShowsTheTimeOnceRoundedToTheHundredth)
{
    EXPECT_EQ(SentenciaGrilla::TituloConTiempo(QStringLiteral("Clientes"), 0.347, QLatin1Char(',')),
              QStringLiteral("Clientes [0,35 Seg.]"));
    // The title already carries a time from an earlier opening, which must be replaced and not
    // followed by a second one. The decimal mark is the one passed in: 12.005 gives 12.01 with a
    // point, 0.347 gives 0,35 with a comma.
    EXPECT_EQ(SentenciaGrilla::TituloConTiempo(QStringLiteral("Clientes [0,35 Seg.]"), 12.005,
                                               QLatin1Char('.')),
              QStringLiteral("Clientes [12.01 Seg.]"));
}

TEST(SentenciaDeGrilla, FilterTextsBecomeBoundConditionsOrAreRefused)
{
    // The decimal comma and the thousands point decide how the numbers below are read: "1.234,5"
    // is 1234.5, while "9.25" and "1.2.3,5" are refused because their points do not part groups of
    // three digits.
    const PuestoDePrueba puesto(QStringLiteral(","), QStringLiteral("."));
    struct Caso
    {
        SentenciaGrilla::Tipo tipo;
        const char *texto;
        const char *condicion; // empty: refused
        QVariantList valores;
    };
    // A bar between two values makes an inclusive range, and one bad end refuses it whole. After a
    // text, "| LIKE [%]" asks for a beginning and "| LIKE [%%]" for a text anywhere. The user's
    // own %, _ and ! are escaped with "!", so "50%_of!" is bound as 50!%!_of!!% and just the last
    // % is a wildcard.
    const Caso casos[] = {
        {SentenciaGrilla::Tipo::Fecha,
         "01/02/2024 | 29/02/2024",
         "(F>=? AND F<=?)",
         {QDate(2024, 2, 1), QDate(2024, 2, 29)}},
        {SentenciaGrilla::Tipo::Fecha, "05/03/2024", "F = ?", {QDate(2024, 3, 5)}},
        {SentenciaGrilla::Tipo::Fecha, "31/02/2024", "", {}},
        {SentenciaGrilla::Tipo::Fecha, "01/02/2024 | mañana", "", {}},
        {SentenciaGrilla::Tipo::Numero, "1.234,5", "F = ?", {1234.5}},
        {SentenciaGrilla::Tipo::Numero, "-3 | 7,25", "(F>=? AND F<=?)", {-3.0, 7.25}},
        {SentenciaGrilla::Tipo::Numero, "abc", "", {}},
        {SentenciaGrilla::Tipo::Numero, "9.25", "", {}},
        {SentenciaGrilla::Tipo::Numero, "1.2.3,5", "", {}},
        {SentenciaGrilla::Tipo::Texto, "O'Neil", "F = ?", {QStringLiteral("O'Neil")}},
        {SentenciaGrilla::Tipo::Texto,
         "A | M",
         "(F>=? AND F<=?)",
         {QStringLiteral("A"), QStringLiteral("M")}},
        {SentenciaGrilla::Tipo::Texto,
         "50%_of! | LIKE [%]",
         "F LIKE ? ESCAPE '!'",
         {QStringLiteral("50!%!_of!!%")}},
        {SentenciaGrilla::Tipo::Texto,
         "x' OR '1'='1 | LIKE [%%]",
         "F LIKE ? ESCAPE '!'",
         {QStringLiteral("%x' OR '1'='1%")}},
    };
    for (const Caso &c : casos) {
        const auto r = SentenciaGrilla::CondicionDeFiltro(QStringLiteral("F"), c.tipo,
                                                          QString::fromUtf8(c.texto));
        // An empty expected text marks a refusal: there must be no condition and there must be an
        // error to show. The values are not looked at in that case.
        if (*c.condicion == '\0') {
            EXPECT_FALSE(r.condicion) << c.texto;
            EXPECT_FALSE(r.error.isEmpty()) << c.texto;
            continue;
        }
        // A fatal check, because the condition is dereferenced just below.
        ASSERT_TRUE(r.condicion) << c.texto << ": " << r.error.toStdString();
        EXPECT_EQ(r.condicion->texto, QString::fromLatin1(c.condicion)) << c.texto;
        EXPECT_EQ(r.condicion->valores, c.valores) << c.texto;
    }
}

// Adds nothing to the shared fixture. It gives these tests a suite name of their own, which the
// macro at the end of the file needs.
class GrillaDeNavegacion : public GrillaDePrueba
{
};

TEST_P(GrillaDeNavegacion, RowsArriveAPageAtATimeWithAnExactCountAndFlatMemory)
{
    agregoClientes(1000);
    ModeloGrilla modelo(*ConexionGestionData);
    // Pages of 50 rows, with at most 3 kept in memory.
    modelo.setTamanioPagina(50, 3);
    ASSERT_TRUE(modelo.Abro(QStringLiteral("SELECT NUMERO, NOMBRE FROM CLIENTES ORDER BY NUMERO")));
    EXPECT_EQ(modelo.rowCount(), 50);
    EXPECT_TRUE(modelo.canFetchMore());
    EXPECT_EQ(modelo.PaginasLeidas(), 1);
    // The count is the whole statement's, although a single page has been read so far.
    EXPECT_EQ(modelo.Cantidad(), 1000);
    // A reader of every row walks the pages; each row is the statement's, in its order.
    int leidas = 0;
    // leidas runs on across the pages: the inner loop stops at the rows available now, fetchMore
    // raises rowCount, and the walk resumes at the first new row. It ends when the model has no
    // more to offer.
    for (;;) {
        for (; leidas < modelo.rowCount(); ++leidas)
            ASSERT_EQ(modelo.index(leidas, 0).data().toString(),
                      QStringLiteral("C%1").arg(leidas + 1, 5, 10, QLatin1Char('0')));
        if (!modelo.canFetchMore())
            break;
        modelo.fetchMore();
    }
    EXPECT_EQ(leidas, 1000);
    // 1000 rows in pages of 50 make 20 reads, so walking forward read no page twice.
    EXPECT_EQ(modelo.PaginasLeidas(), 20);
    EXPECT_LE(modelo.PaginasRetenidas(), 3);
    // A row whose page was dropped is read again.
    EXPECT_EQ(modelo.Valor(3, QStringLiteral("NOMBRE")).toString(), QStringLiteral("Cliente 4"));
    // Row 3 lies on the first page, long dropped by then, so asking for its name costs one more
    // read: 21.
    EXPECT_EQ(modelo.PaginasLeidas(), 21);
}

TEST_P(GrillaDeNavegacion, ATableWhoseKeyIsNotEnforcedIsStillReadAPageAtATime)
{
    // Order headers keep their key indexed, not enforced: a repeated row stays readable, and
    // the grid tells rows apart by the engine's own row identity.
    ASSERT_TRUE(ConexionGestion->Transaction(0, true));
    // The customer is n modulo 7, so about a thousand orders share seven values of the sort column
    // and the pages are full of ties.
    for (int n = 1; n <= 1000; ++n)
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO PDCABEZA (TIPO, CLIENTE, NROPED) VALUES ('P', ?, ?)"),
            {QStringLiteral("%1").arg(n % 7, 7, 10, QLatin1Char('0')),
             QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'))}));
    // An exact copy of the row inserted for n = 3, whose customer is also 3 modulo 7. No column
    // can tell the two apart.
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral(
        "INSERT INTO PDCABEZA (TIPO, CLIENTE, NROPED) VALUES ('P', '0000003', '000000000003')")));
    ASSERT_TRUE(ConexionGestion->Transaction(1));
    estado.select = QStringLiteral("SELECT TIPO, CLIENTE, NROPED FROM PDCABEZA");
    estado.orden = QStringLiteral("ORDER BY CLIENTE");
    abro();
    ASSERT_NE(grilla->Modelo(), nullptr);
    EXPECT_EQ(grilla->Modelo()->PaginasLeidas(), 1);
    // Fewer rows available than the table holds shows that the statement was paged and not read to
    // the end on opening.
    EXPECT_LT(grilla->Modelo()->rowCount(), 1001) << "read whole";
    EXPECT_EQ(grilla->Modelo()->Cantidad(), 1001);
    const QStringList numeros = ValoresDeGrilla(*grilla, QStringLiteral("NROPED"));
    EXPECT_EQ(numeros.size(), 1001);
    // 1001 rows with 1000 distinct numbers means that the copy is the one repetition. A tie-break
    // on the key columns alone could lose one of the two at a page boundary.
    EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), 1000);
    EXPECT_EQ(numeros.count(QStringLiteral("000000000003")), 2);
}

TEST_P(GrillaDeNavegacion, GoingToTheLastRowReadsOnlyThePagesShown)
{
    agregoClientes(1000);
    abro();
    // Rows count from 0, so 999 is the last of the thousand, C01000.
    grilla->VoyAFila(999);
    // Lets the view lay itself out and ask for the rows it shows, so that those reads are counted
    // too.
    QApplication::processEvents();
    EXPECT_EQ(grilla->FilaActual(), 999);
    EXPECT_EQ(grilla->Texto(999, 0), QStringLiteral("C01000"));
    // The first page, the last, and the one before it when the screen spans both.
    EXPECT_LE(grilla->Modelo()->PaginasLeidas(), 3);
}

TEST_P(GrillaDeNavegacion, TheStatementIsComposedOfTheFourPartsWithTheirValuesBound)
{
    agregoClientes(30);
    // The window's part and the user's part both bring one value. They must be bound in the order
    // of their marks: first the number, then the zone.
    estado.where = QStringLiteral("WHERE NUMERO >= ?");
    estado.valoresWhere = {QStringLiteral("C00011")};
    estado.filtro = QStringLiteral(" WHERE ZONA = ? ");
    estado.valoresFiltro = {3};
    abro();
    ASSERT_NE(grilla->Modelo(), nullptr);
    // Opening mends the filter inside the window's state too, not just in the statement sent.
    EXPECT_EQ(estado.filtro, QStringLiteral(" AND   ZONA = ? "));
    EXPECT_EQ(grilla->Modelo()->Sentencia(),
              estado.select +
                  QStringLiteral(" WHERE NUMERO >= ?  AND   ZONA = ?  ORDER BY NUMERO"));
    // A customer's zone is its number modulo 7. Among 11 to 30 just 17 and 24 give 3; number 10
    // would as well, but the WHERE leaves it out.
    EXPECT_EQ(numeros(), (QStringList{QStringLiteral("C00017"), QStringLiteral("C00024")}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(GrillaDeNavegacion, TheFilterBarFindsExactlyTheRowsHoldingQuotesWildcardsOrSql)
{
    // The names come in near pairs, so a wildcard taken literally or not gives different rows:
    // "50% off" beside "500 off", "a_b" beside "axb".
    for (const auto &[numero, nombre] :
         std::initializer_list<std::pair<const char *, const char *>>{{"A1", "O'Neil"},
                                                                      {"A2", "50% off"},
                                                                      {"A3", "500 off"},
                                                                      {"A4", "a_b"},
                                                                      {"A5", "axb"},
                                                                      {"A6", "x' OR '1'='1"},
                                                                      {"A7", "Oneil"}})
        agregoCliente(QString::fromLatin1(numero), QString::fromUtf8(nombre), QDate(2024, 5, 1), 1,
                      1);
    abro();
    struct Caso
    {
        const char *filtro;
        QStringList numeros;
    };
    // With no operator the whole name must be equal, so the last text finds A6 as it stands. The
    // two "contains" cases look for a lone underscore and for a piece of SQL as plain characters.
    const Caso casos[] = {
        {"O'Neil", {QStringLiteral("A1")}},
        {"50% | LIKE [%]", {QStringLiteral("A2")}},
        {"_ | LIKE [%%]", {QStringLiteral("A4")}},
        {"' OR '1'='1 | LIKE [%%]", {QStringLiteral("A6")}},
        {"x' OR '1'='1", {QStringLiteral("A6")}},
    };
    for (const Caso &c : casos) {
        grilla->setFilterText(1, QString::fromUtf8(c.filtro));
        // "F" applies what the bar holds: the statement is composed again and the grid reopened.
        RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("F"));
        EXPECT_EQ(numeros(), c.numeros) << c.filtro;
        // The typed value must not appear in the filter's text, where just a parameter mark stands
        // for it.
        EXPECT_FALSE(estado.filtro.contains(QStringLiteral("Neil"))) << estado.filtro.toStdString();
    }
    // "L" clears the filter: the seven rows come back and the bar's text is emptied.
    RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("L"));
    EXPECT_EQ(numeros().size(), 7);
    EXPECT_EQ(grilla->FilterText(1), QString());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A long paste into the bar, and the same text set by code: "contains" takes at most what the
// column holds, never the pattern SQLite refuses as too complex.
TEST_P(GrillaDeNavegacion, ALongPasteIntoTheFilterBarFitsTheColumn)
{
    agregoClientes(3);
    abro();
    grilla->setFilterBar(true);
    auto *barra = grilla->findChild<QLineEdit *>(QStringLiteral("Filtro1"));
    ASSERT_NE(barra, nullptr);
    // What the field holds (255 where the table gives no width), and the operator after it.
    const int descrito = grilla->Modelo()->LargoCampo(QStringLiteral("NOMBRE"));
    const int largo = descrito > 0 ? descrito : 255;
    // 60000 characters are far beyond the column. The operator at the end, " | LIKE [%%]", is 12
    // characters long.
    const QString largoTexto = QString(60000, QLatin1Char('C')) + QStringLiteral(" | LIKE [%%]");
    QApplication::clipboard()->setText(largoTexto);
    barra->setFocus();
    // The paste goes through the real key sequence, so it meets whatever limit the field sets on
    // typed input, which setFilterText would not exercise.
    QTest::keySequence(barra, QKeySequence::Paste);
    // The value is cut to the column's width but the operator after it survives whole. Cutting the
    // text at its end would lose the operator and turn "contains" into equality.
    EXPECT_EQ(barra->text().size(), largo + 12);
    EXPECT_EQ(grilla->FilterText(1), barra->text());
    RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("F"));
    // The first dialog is read just when the check fails, since gtest evaluates the streamed
    // message then, so an empty list is no trouble.
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_TRUE(finales.isEmpty());

    // Applying the filter opened the grid again, with a bar of its own.
    grilla->setFilterText(1, largoTexto);
    EXPECT_EQ(grilla->FilterText(1).size(), largo + 12);
    // Looked up again: the earlier pointer belonged to the bar of the grid as it was before the
    // reopening.
    barra = grilla->findChild<QLineEdit *>(QStringLiteral("Filtro1"));
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->text(), grilla->FilterText(1));
}

TEST_P(GrillaDeNavegacion, DateFiltersCoverWholeDaysAndBadValuesAreRefusedKeepingTheRows)
{
    agregoClientes(12);
    abro();
    // Customer 6 was last seen on 2024-01-07 at 10:30: a one-day range finds it.
    grilla->setFilterText(3, QStringLiteral("07/01/2024 | 08/01/2024"));
    RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("F"));
    // Customer 7 was seen on the 8th, the end of the range. It is found as well, so the last day
    // counts in full and not up to midnight at its start.
    EXPECT_EQ(numeros(), (QStringList{QStringLiteral("C00006"), QStringLiteral("C00007")}));
    // The bar's texts are combined, so the date range is removed before the next column is tried.
    grilla->setFilterText(3, {});
    grilla->setFilterText(2, QStringLiteral("05/01/2024"));
    RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("F"));
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("C00004")});

    // The last filter that worked, against which the refused ones are compared.
    const QString filtro = estado.filtro;
    for (const char *malo : {"31/02/2024", "abc"}) {
        // Forgets the dialogs shown so far, so that one refusal means exactly one message.
        dialogos.olvido();
        grilla->setFilterText(2, QString::fromLatin1(malo));
        RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("F"));
        ASSERT_EQ(dialogos.mostrados().size(), 1) << malo;
        EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QString::fromLatin1(malo)));
        // A refused value leaves both the stored filter and the rows of the previous one as they
        // were.
        EXPECT_EQ(estado.filtro, filtro);
        EXPECT_EQ(numeros(), QStringList{QStringLiteral("C00004")});
    }
    dialogos.olvido();
    // The bad date is taken out first, or it would be refused again and hide the check on the
    // number.
    grilla->setFilterText(2, {});
    grilla->setFilterText(5, QStringLiteral("tres"));
    RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("F"));
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("C00004")});
}

TEST_P(GrillaDeNavegacion, AUserQueryTheDatabaseRefusesIsReportedAndTheRowsStay)
{
    agregoClientes(5);
    abro();
    // Stands in for a database that rejects a statement: a returned error makes it fail, nullopt
    // lets it through. ZONA alone is not enough to refuse, since the window's plain select may
    // name it; it takes a comparison with a parameter or a sort on the column.
    ConexionGestionData->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
        if (sentencia.contains(QStringLiteral("ZONA")) &&
            (sentencia.contains(QStringLiteral("= ?")) ||
             sentencia.contains(QStringLiteral("ORDER BY CLIENTES.ZONA"))))
            return QSqlError(QStringLiteral("rechazada"), QStringLiteral("rechazada"),
                             QSqlError::StatementError);
        return std::nullopt;
    });
    grilla->setFilterText(5, QStringLiteral("2"));
    RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("F"));
    EXPECT_EQ(numeros().size(), 5);
    // The filter that failed is rolled back to the empty one before it, so the next opening does
    // not repeat the failure.
    EXPECT_EQ(estado.filtro.trimmed(), QString());
    // Cleared so that the sort is tested without the refused condition.
    grilla->setFilterText(5, {});
    grilla->AgregoAgrupada(5, false);
    RutinasGrilla::OrdenoPorColumna(*ventana, estado);
    // The same holds for the sort: the order clause is the one from before the attempt.
    EXPECT_EQ(estado.orden, QStringLiteral("ORDER BY NUMERO"));
    EXPECT_EQ(numeros().size(), 5);
    // finales stays empty while the refusal comes from something the user asked for; a dialog is
    // enough.
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_FALSE(dialogos.mostrados().isEmpty());

    // The window's own statement is another matter: the program cannot go on without it.
    estado.where = QStringLiteral("WHERE ZONA = ?");
    estado.valoresWhere = {1};
    abro();
    // The same kind of refusal, now on the window's WHERE, does add an entry to finales.
    EXPECT_EQ(finales.size(), 1);
    // An empty interceptor takes the refusal off, as the connection is a shared global.
    ConexionGestionData->setInterceptor({});
}

TEST_P(GrillaDeNavegacion, TheGroupingAreaSortsByItsColumnsEveryOneDescendingWithDesc)
{
    agregoClientes(14);
    abro();
    // The order in which columns are added to the grouping area is the order of the sort: zone
    // first, then number.
    grilla->AgregoAgrupada(5, false);
    grilla->AgregoAgrupada(0, false);
    // The direction travels in a global, which the sort reads and then empties, so the next one
    // does not inherit it.
    ModoOperacion = QStringLiteral("DESC");
    // False when the sort was carried out; with an empty grid the same call returns true.
    EXPECT_FALSE(RutinasGrilla::OrdenoPorColumna(*ventana, estado));
    EXPECT_EQ(estado.orden, QStringLiteral(" ORDER BY CLIENTES.ZONA DESC, CLIENTES.NUMERO DESC"));
    EXPECT_EQ(ModoOperacion, QString());
    // With 14 customers the highest zone is 6, held by 13 and 6, and zone 5 follows with 12. That
    // shows both columns descending.
    EXPECT_EQ(numeros().mid(0, 3), (QStringList{QStringLiteral("C00013"), QStringLiteral("C00006"),
                                                QStringLiteral("C00012")}));
    // -1 is the descending arrow.
    EXPECT_EQ(grilla->Flecha(0), -1);

    estado.orden = QStringLiteral("GROUP BY X ORDER BY NUMERO");
    grilla->LimpioAgrupadas();
    grilla->AgregoAgrupada(1, false);
    const QString prefijo = SentenciaGrilla::PrefijoOrden(estado.orden);
    EXPECT_EQ(prefijo, QStringLiteral("GROUP BY X"));
}

TEST_P(GrillaDeNavegacion, SortingOrFilteringAnEmptyGridSaysSoAndChangesNothing)
{
    // No customers are added, so the grid opens without rows.
    abro();
    grilla->AgregoAgrupada(0, false);
    // True tells the caller that nothing was sorted. The column stays in the grouping area, but
    // the order clause checked below is unchanged.
    EXPECT_TRUE(RutinasGrilla::OrdenoPorColumna(*ventana, estado));
    RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("F"));
    // One notice per attempt, in the order of the calls, named after the action refused.
    EXPECT_EQ(dialogos.titulos(),
              (QStringList{QStringLiteral("Ordenar"), QStringLiteral("Filtrar")}));
    EXPECT_EQ(estado.orden, QStringLiteral("ORDER BY NUMERO"));
}

TEST_P(GrillaDeNavegacion, ARefreshKeepsTheTopRowAndTheCurrentRowOrEndsOnTheLast)
{
    agregoClientes(20);
    abro();
    // The 8th record current and the 3rd visible row: the 6th is at the top.
    grilla->setFilaSuperior(5);
    grilla->VoyAFila(7);
    ASSERT_EQ(grilla->FilaSuperior(), 5);
    ASSERT_EQ(grilla->FilaActual() - grilla->FilaSuperior(), 2);
    // Its number sorts before the others, so every row moves down by one.
    agregoCliente(QStringLiteral("C00000"), QStringLiteral("Primero"), QDate(2024, 1, 1), 0, 0);
    RutinasGrilla::RefrescoGrilla(estado);
    EXPECT_EQ(grilla->FilaActual(), 7);
    // The place is kept by position and not by record: row 7 held C00008 before the insertion and
    // holds C00007 after it.
    EXPECT_EQ(grilla->Texto(7, 0), QStringLiteral("C00007"));

    // C00000 to C00006 remain, seven rows. Row 7 no longer exists, so the grid has to settle on
    // row 6, the last one.
    ejecuto(QStringLiteral("DELETE FROM CLIENTES WHERE NUMERO > 'C00006'"));
    RutinasGrilla::RefrescoGrilla(estado);
    EXPECT_EQ(grilla->Modelo()->Cantidad(), 7);
    EXPECT_EQ(grilla->FilaActual(), 6);

    // Emptied and refilled: the rows come back although there was no place to keep.
    ejecuto(QStringLiteral("DELETE FROM CLIENTES"));
    // A refresh over no rows leaves no current row to go back to, the state from which the next
    // refresh has to recover.
    RutinasGrilla::RefrescoGrilla(estado);
    EXPECT_EQ(grilla->Modelo()->Cantidad(), 0);
    agregoClientes(2);
    RutinasGrilla::RefrescoGrilla(estado);
    EXPECT_EQ(grilla->Modelo()->Cantidad(), 2);
}

TEST_P(GrillaDeNavegacion, TheCaptionShowsTheOpeningTimeOnlyWhenAsked)
{
    agregoClientes(3);
    MostrarTiempoGrillas = false;
    abro();
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Clientes"));
    MostrarTiempoGrillas = true;
    // Opened twice with the time on, so the second title starts from one that already has a time;
    // the single bracket counted below shows that it was replaced.
    abro();
    abro();
    // The flag is a global shared with other tests, so it is switched off before the checks.
    MostrarTiempoGrillas = false;
    const QString titulo = ventana->windowTitle();
    // A leading 0 followed by a comma also means that the opening took less than a second.
    EXPECT_TRUE(titulo.startsWith(QStringLiteral("Clientes [0,"))) << titulo.toStdString();
    EXPECT_TRUE(titulo.endsWith(QStringLiteral(" Seg.]")));
    EXPECT_EQ(titulo.count(QLatin1Char('[')), 1);
}

TEST_P(GrillaDeNavegacion, AColumnIsQualifiedByTheTableOrAliasTheStatementGivesIt)
{
    // The column is matched whatever its case and comes back in capitals, under the name of the
    // table that holds it.
    EXPECT_EQ(RutinasGrilla::NombreCalificado(estado.select, QStringLiteral("nombre")),
              QStringLiteral("CLIENTES.NOMBRE"));
    EXPECT_EQ(
        RutinasGrilla::NombreCalificado(QStringLiteral("SELECT C.NOMBRE FROM CLIENTES C WHERE 1=1"),
                                        QStringLiteral("NOMBRE")),
        QStringLiteral("C.NOMBRE"));
    // A name that already has a qualifier is returned as it is, even if the statement has no such
    // table.
    EXPECT_EQ(RutinasGrilla::NombreCalificado(
                  QStringLiteral("SELECT NOMBRE FROM CLIENTES WHERE 1=1"), QStringLiteral("X.Y")),
              QStringLiteral("X.Y"));
    // A name that no table of the statement has, such as a calculated column, stays bare; putting
    // a table before it would make the statement invalid.
    EXPECT_EQ(RutinasGrilla::NombreCalificado(estado.select, QStringLiteral("CALCULADO")),
              QStringLiteral("CALCULADO"));
}

TEST_P(GrillaDeNavegacion, TheFirstCharacterSearchAsksTheDatabaseForTheNextRow)
{
    for (const auto &[numero, nombre] :
         std::initializer_list<std::pair<const char *, const char *>>{
             {"B1", "beta"}, {"B2", "Alfa"}, {"B3", "Bravo"}, {"B4", "_bajo"}})
        agregoCliente(QString::fromLatin1(numero), QString::fromLatin1(nombre), QDate(2024, 5, 1),
                      1, 1);
    abro();
    // The search looks in the current column, here the name, while the rows stay in order of
    // number.
    grilla->setColumnaActual(1);
    RutinasGenerales::BuscoPorLetra(QLatin1Char('B'), *grilla);
    // The search starts below the current row: from the first one, "beta", it goes on to "Bravo"
    // in row 2 and does not stop where it stands.
    EXPECT_EQ(grilla->FilaActual(), 2);
    RutinasGenerales::BuscoPorLetra(QLatin1Char('b'), *grilla);
    // Below "Bravo" there is just "_bajo", which begins with an underscore, so the search goes
    // round to the top and finds "beta". One dialog has been shown over the two searches.
    EXPECT_EQ(grilla->FilaActual(), 0);
    EXPECT_EQ(dialogos.mostrados().size(), 1);
}

TEST_P(GrillaDeNavegacion, TheFilterBarSitsBetweenTheHeadingsAndTheFirstRow)
{
    agregoClientes(30);
    abro();
    QTableView *vista = grilla->Vista();
    QHeaderView *titulos = vista->horizontalHeader();
    auto *barra = grilla->findChild<QWidget *>(QStringLiteral("BarraFiltro"));
    ASSERT_NE(barra, nullptr);
    // Heading, bar and rows have different parents, so their positions can be compared just in
    // global coordinates.
    const auto arriba = [](const QWidget *w) { return w->mapToGlobal(QPoint(0, 0)); };
    const struct
    {
        const char *como;
        // A step to perform on the same window. The steps add up: the larger font is still in
        // place when the grid is scrolled, so their order matters.
        std::function<void()> hago;
        bool conBarra;
    } casos[] = {
        // The fixture asks for the bar before the window is shown.
        {"shown with the window", [] {}, true},
        {"hidden", [this] { grilla->setFilterBar(false); }, false},
        {"shown again", [this] { grilla->setFilterBar(true); }, true},
        {"with a larger font for the rows",
         [this] {
             // Works on a copy of the current style, so nothing but the size of the rows' font
             // changes.
             BrowseGrid::Estilo e = grilla->EstiloActual();
             e.letraFilas.setPointSize(e.letraFilas.pointSize() + 8);
             grilla->AplicoEstilo(e);
         },
         true},
        {"scrolled to the right",
         [&] {
             // Narrowed so that the columns no longer fit and the horizontal bar has somewhere to
             // go.
             ventana->resize(300, 360);
             QApplication::processEvents();
             vista->horizontalScrollBar()->setValue(vista->horizontalScrollBar()->maximum());
         },
         true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.como);
        c.hago();
        // Hiding, showing and resizing take effect through posted events; measuring before they
        // are handled would read the old layout.
        QApplication::processEvents();
        // The rectangle is in the viewport's coordinates and is turned into a global height below.
        const QRect primera = vista->visualRect(grilla->Modelo()->index(0, 0));
        const int filaArriba = vista->viewport()->mapToGlobal(primera.topLeft()).y();
        // The row numbers stay beside their rows.
        EXPECT_EQ(vista->verticalHeader()
                      ->mapToGlobal(QPoint(0, vista->verticalHeader()->sectionViewportPosition(0)))
                      .y(),
                  filaArriba);
        EXPECT_EQ(barra->isVisible(), c.conBarra);
        if (!c.conBarra) {
            // Without the bar, the first row still has to start at or below the end of the
            // headings.
            EXPECT_LE(arriba(titulos).y() + titulos->height(), filaArriba);
            continue;
        }
        const int barraArriba = arriba(barra).y();
        EXPECT_LE(barraArriba + barra->height(), filaArriba);
        // The titles keep their own room above it.
        EXPECT_GE(barraArriba - arriba(titulos).y(), titulos->fontMetrics().height());
        // Each filter text lies under its column's heading.
        for (int columna : {0, 3, 5}) {
            // The fields are named after their column, so they can be found by number.
            auto *texto = barra->findChild<QLineEdit *>(QStringLiteral("Filtro%1").arg(columna));
            ASSERT_NE(texto, nullptr);
            EXPECT_EQ(
                arriba(texto).x(),
                titulos->mapToGlobal(QPoint(titulos->sectionViewportPosition(columna), 0)).x())
                << columna;
            // Position and width both follow the heading, even when a scrolled column lies partly
            // or wholly off to the left.
            EXPECT_EQ(texto->width(), titulos->sectionSize(columna)) << columna;
        }
    }
}

TEST_P(GrillaDeNavegacion, TheWindowsCopyOfTheRowsIsReadByPositionWithoutMovingTheGrid)
{
    agregoClientes(500);
    abro();
    EXPECT_EQ(estado.clon, nullptr);
    // The copy is made on opening and on request, so the grid has to be opened again after setting
    // this.
    estado.conClon = true;
    abro();
    ASSERT_NE(estado.clon, nullptr);
    grilla->VoyAFila(3);
    // Taken before the copy is read, to show that reading row 450 there makes the grid load no
    // page and offer no further rows.
    const int disponibles = grilla->Modelo()->rowCount();
    const int paginas = grilla->Modelo()->PaginasLeidas();
    EXPECT_EQ(estado.clon->Valor(450, QStringLiteral("NOMBRE")).toString(),
              QStringLiteral("Cliente 451"));
    EXPECT_EQ(estado.clon->Cantidad(), 500);
    EXPECT_EQ(grilla->FilaActual(), 3);
    EXPECT_EQ(grilla->Modelo()->rowCount(), disponibles);
    EXPECT_EQ(grilla->Modelo()->PaginasLeidas(), paginas);

    // A filter renews it with the rows the grid shows now, a refresh with those added since.
    grilla->setFilterText(1, QStringLiteral("Cliente 45 | LIKE [%]"));
    RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("F"));
    ASSERT_NE(estado.clon, nullptr);
    // "Cliente 45" begins the names of 45 and of 450 to 459, which makes 11 of the 500.
    EXPECT_EQ(estado.clon->Cantidad(), 11);
    EXPECT_EQ(estado.clon->Valor(0, QStringLiteral("NUMERO")).toString(), QStringLiteral("C00045"));
    // Its name matches the filter and its number sorts first, so after the refresh it is row 0 of
    // the copy and the count is 12.
    agregoCliente(QStringLiteral("C00000"), QStringLiteral("Cliente 45 bis"), QDate(2024, 1, 1), 0,
                  0);
    // A second owner of the old copy. The refresh puts a new object in its place and does not
    // alter this one, so whoever still holds it keeps reading the 11 rows it had.
    const std::shared_ptr<const ModeloGrilla> anterior = estado.clon;
    RutinasGrilla::RefrescoGrilla(estado);
    EXPECT_NE(estado.clon, anterior);
    EXPECT_EQ(estado.clon->Cantidad(), 12);
    EXPECT_EQ(estado.clon->Valor(0, QStringLiteral("NUMERO")).toString(), QStringLiteral("C00000"));
    EXPECT_EQ(anterior->Cantidad(), 11);

    // A filter the database refuses leaves the copy of the rows still shown.
    ConexionGestionData->setInterceptor([](const QString &sentencia) -> std::optional<QSqlError> {
        if (sentencia.contains(QStringLiteral("ZONA = ?")))
            return QSqlError(QStringLiteral("rechazada"), QStringLiteral("rechazada"),
                             QSqlError::StatementError);
        return std::nullopt;
    });
    const std::shared_ptr<const ModeloGrilla> mostrada = estado.clon;
    grilla->setFilterText(5, QStringLiteral("2"));
    RutinasGrilla::AplicoFiltroGrilla(*ventana, estado, QStringLiteral("F"));
    ConexionGestionData->setInterceptor({});
    // The same object, not an equal one: the copy is not replaced until the new statement has
    // opened.
    EXPECT_EQ(estado.clon, mostrada);
    EXPECT_EQ(estado.clon->Cantidad(), 12);
}

TEST_P(GrillaDeNavegacion, EveryShapeOfStatementShowsEachRowOnceUnderTiesOnItsOrder)
{
    // Several pages of customers in seven zones, two notes each: every order below leaves ties
    // that only a tie-break resolves the same way on every page.
    agregoClientes(1000);
    ASSERT_TRUE(ConexionGestion->Transaction(0, true));
    for (int n = 1; n <= 1000; ++n)
        for (int linea = 1; linea <= 2; ++linea)
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CLTENOTAS (NUMERO, LINEA, NOTA) VALUES (?, ?, ?)"),
                {QStringLiteral("C%1").arg(n, 5, 10, QLatin1Char('0')), linea,
                 QStringLiteral("Nota %1").arg(linea)}));
    ASSERT_TRUE(ConexionGestion->Transaction(1));
    const struct
    {
        const char *select;
        const char *where;
        const char *orden;
        const char *clave; // the fields that name a row, joined by "|"
        // Rows the statement must give: 1000 customers, 2000 customer and note pairs, or 14
        // groups, seven zones by two lines.
        int filas;
    } casos[] = {
        {"SELECT NUMERO, ZONA, (SELECT SUM(X.SALDO) FROM CLIENTES X WHERE X.ZONA = CLIENTES.ZONA) "
         "AS TOTALZONA FROM CLIENTES",
         "", "ORDER BY ZONA", "NUMERO", 1000},
        {"SELECT C.NUMERO, C.ZONA, N.LINEA FROM CLIENTES C INNER JOIN CLTENOTAS N ON "
         "N.NUMERO = C.NUMERO",
         "", "ORDER BY C.ZONA", "NUMERO|LINEA", 2000},
        {"SELECT CLIENTES.NUMERO, CLTENOTAS.LINEA FROM CLIENTES, CLTENOTAS",
         "WHERE CLTENOTAS.NUMERO = CLIENTES.NUMERO", "ORDER BY CLTENOTAS.NOTA", "NUMERO|LINEA",
         2000},
        {"SELECT CLIENTES.ZONA, CLTENOTAS.LINEA, COUNT(*) AS CUANTAS FROM CLIENTES INNER JOIN "
         "CLTENOTAS ON CLTENOTAS.NUMERO = CLIENTES.NUMERO",
         "", "GROUP BY CLIENTES.ZONA, CLTENOTAS.LINEA ORDER BY CLTENOTAS.LINEA", "ZONA|LINEA", 14},
        {"SELECT DISTINCT NOMBRE, ZONA FROM CLIENTES", "", "ORDER BY ZONA", "NOMBRE", 1000},
    };
    // The state is reused, so the three parts are set again for each case, the empty WHERE
    // included, and the grid reopened.
    for (const auto &c : casos) {
        estado.select = QString::fromLatin1(c.select);
        estado.where = QString::fromLatin1(c.where);
        estado.orden = QString::fromLatin1(c.orden);
        abro();
        ASSERT_NE(grilla->Modelo(), nullptr) << c.select;
        const QStringList campos = QString::fromLatin1(c.clave).split(QLatin1Char('|'));
        // One list per key field, each read down the whole grid; the loop below puts them together
        // row by row.
        QList<QStringList> columnas;
        for (const QString &campo : campos)
            columnas << ValoresDeGrilla(*grilla, campo);
        QStringList claves;
        for (int f = 0; f < columnas.first().size(); ++f) {
            QStringList clave;
            for (const QStringList &columna : columnas)
                clave << columna.at(f);
            claves << clave.join(QLatin1Char('|'));
        }
        // Both checks are needed. A row shown twice in place of a skipped one would keep the total
        // right, and just the count of distinct keys would fall short.
        EXPECT_EQ(claves.size(), c.filas) << c.select;
        EXPECT_EQ(QSet<QString>(claves.begin(), claves.end()).size(), c.filas) << c.select;
        // The find numbers the rows in the order the pages were read.
        for (int f : {0, 450, c.filas - 1}) {
            // The grouped statement has 14 rows, so row 450 does not exist there.
            if (f >= claves.size())
                continue;
            QStringList condicion;
            QVariantList valores;
            // Conditions and values grow together, so the n-th mark gets the n-th value.
            for (int i = 0; i < campos.size(); ++i) {
                condicion << campos[i] + QStringLiteral(" = ?");
                valores << grilla->Modelo()->Valor(f, campos[i]);
            }
            // The key is unique within the result, so searching from row 0 must give back the very
            // row it was taken from. If the find ordered ties differently from the pages, it would
            // return another number.
            const std::optional<int> hallada = grilla->Modelo()->BuscoFila(
                condicion.join(QStringLiteral(" AND ")), valores, 0, false, true);
            // Compared as an optional, so a row not found fails the check and is not dereferenced.
            EXPECT_EQ(hallada, f) << c.select << " " << claves.at(f).toStdString();
        }
    }
}

// The TEST_P cases above need parameters to run. Their suite is in an unnamed namespace, so it has
// to be instantiated in this same file.
TMOX_MOTORES_DE_PRUEBA(GrillaDeNavegacion);

} // namespace
