// The first-character search of the browse grids, on the grid's own rows and order.

#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "GrillaArreglo.h"
#include "GrillaDeConsulta.h"
#include "RutinasGeneralesBusqueda.h"

#include <QTableView>

#include <gtest/gtest.h>

namespace {

using RutinasGenerales::BuscoPorLetra;

// The tail shared by the expected messages. It starts with the quote that closes the searched
// character and names the column 'Nombre', so it fits only searches made on that column.
const QString kFinal =
    QStringLiteral("' en la Columna 'Nombre'.\n\nVuelva a tipear el Caracter para comenzar la "
                   "búsqueda desde el principio o Seleccione otra Columna haciendo Click sobre "
                   "la misma.");

class BusquedaPorLetra : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it is
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("CREATE TABLE CONSULTA (CODIGO VARCHAR(10), NOMBRE VARCHAR(40))"));
        // The tests rely on these positions: 0 Alfa, 1 alba, 2 Beta, 3 O'Neil, 4 Ñandú, 5 Bravo.
        // The doubled quote is SQL's way of writing one inside a text.
        for (const char *fila : {"('A001','Alfa')", "('A002','alba')", "('B001','Beta')",
                                 "('C001','O''Neil')", "('D001','Ñandú')", "('E001','Bravo')"})
            ejecuto(QStringLiteral("INSERT INTO CONSULTA VALUES ") + QString::fromUtf8(fila));
    }
    std::unique_ptr<GrillaDeConsulta> grilla()
    {
        auto g = std::make_unique<GrillaDeConsulta>(
            ConexionGestionData->ConexionActiva(), QStringLiteral("CONSULTA"),
            QStringList{QStringLiteral("CODIGO"), QStringLiteral("NOMBRE")},
            ConexionGestionData->WildCard);
        // Column 1 is NOMBRE, the field searched until a test changes it.
        g->setColumnaActual(1);
        return g;
    }
};

TEST_P(BusquedaPorLetra, TheNextRowInTheGridsOrderThenTheEndMessageAndBackToTheTop)
{
    auto g = grilla();
    ASSERT_EQ(g->CantidadFilas(), 6);
    // The search goes forward from the current row: the first B stops at Beta (2), the second at
    // Bravo (5), and the third finds nothing further.
    BuscoPorLetra(QLatin1Char('B'), *g);
    EXPECT_EQ(g->FilaActual(), 2);
    BuscoPorLetra(QLatin1Char('B'), *g);
    EXPECT_EQ(g->FilaActual(), 5);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    BuscoPorLetra(QLatin1Char('B'), *g);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("No Existe el Valor o no hay más ocurrencias para el Caracter 'B") +
                  kFinal);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Búsqueda por el Primer Caracter"));
    EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Informacion);
    // After the message the grid is back on its first row, so typing the letter again starts from
    // the top.
    EXPECT_EQ(g->FilaActual(), 0);
    // The pattern is a bound value, never part of the statement.
    for (const QString &s : g->sentencias)
        EXPECT_TRUE(s.contains(QLatin1String("LIKE ?"))) << s.toStdString();
    EXPECT_EQ(g->patrones.constFirst(), QStringLiteral("B") + ConexionGestionData->WildCard);

    // "Ñ" is a letter too; a letter is searched as typed, under the engine's own rule of
    // letter case (PostgreSQL tells "b" from "B", SQLite does not).
    BuscoPorLetra(QChar(0x00D1), *g);
    EXPECT_EQ(g->FilaActual(), 4);
    g->setFilaActual(2);
    // Forgets the earlier message, so the counts below concern the next search alone.
    dialogos.olvido();
    BuscoPorLetra(QLatin1Char('b'), *g);
    // From row 2 a lower-case b matches no later name in PostgreSQL, which gives the message and
    // row 0. In SQLite it matches Bravo, at row 5.
    if (GetParam() == MotorDePrueba::Postgres) {
        EXPECT_EQ(g->FilaActual(), 0);
        EXPECT_EQ(dialogos.mostrados().size(), 1);
    } else {
        EXPECT_EQ(g->FilaActual(), 5);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
    }
    // The current column decides the field searched.
    g->setColumnaActual(0);
    g->setFilaActual(0);
    // Row 0 already holds A001, yet the search lands on A002: the current row is not a candidate
    // while a later one matches.
    BuscoPorLetra(QLatin1Char('A'), *g);
    EXPECT_EQ(g->FilaActual(), 1);
}

TEST_P(BusquedaPorLetra, OtherKeysAndAnEmptyGridDoNothing)
{
    auto g = grilla();
    g->setFilaActual(3);
    // The quote and the percent sign mean something in SQL, and é is a letter outside the searched
    // set, though Ñ is in it. For each of them no statement is run and the row stays.
    for (const QChar c :
         {QChar(u'-'), QChar(u' '), QChar(u'*'), QChar(u'\''), QChar(u'%'), QChar(0x00E9)})
        BuscoPorLetra(c, *g);
    EXPECT_TRUE(g->sentencias.isEmpty());
    EXPECT_EQ(g->FilaActual(), 3);

    ejecuto(QStringLiteral("DELETE FROM CONSULTA"));
    // The rows were deleted behind the grid's back, so it has to read them again to be empty. Even
    // a valid letter then runs no statement and shows no message.
    g->Refresco();
    BuscoPorLetra(QLatin1Char('B'), *g);
    EXPECT_TRUE(g->sentencias.isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// TEST_P cases need an instantiation to run, and this supplies it for the fixture.
TMOX_MOTORES_DE_PRUEBA(BusquedaPorLetra);

TEST(BusquedaEnArreglo, TheArrayGridSearchesItsLinesWithoutRegardToCase)
{
    DialogosDePrueba dialogos;
    ArregloLineas lineas(4, 2);
    const char *const filas[][2] = {{"1", "beta"}, {"2", "Alfa"}, {"3", "Bravo"}, {"", ""}};
    for (int f = 0; f < 4; ++f) {
        lineas(f, 0) = QLatin1String(filas[f][0]);
        lineas(f, 1) = QLatin1String(filas[f][1]);
    }
    GrillaArreglo g;
    g.AgregoColumna({.DataField = QStringLiteral("NUMERO"), .Caption = QStringLiteral("Número")});
    g.AgregoColumna({.DataField = QStringLiteral("NOMBRE"), .Caption = QStringLiteral("Nombre")});
    g.Enlazo(&lineas);
    g.setFilaActual(0);
    // The search takes its column from the view's current cell, so the cell in column 1 is made
    // current after the row is set.
    g.Vista()->setCurrentIndex(g.Vista()->model()->index(0, 1));
    // From "beta" at row 0 the search passes "Alfa" and stops at "Bravo", row 2.
    BuscoPorLetra(QLatin1Char('B'), g);
    EXPECT_EQ(g.FilaActual(), 2);
    // Only the blank line follows row 2, so the search ends in the message and returns to row 0.
    BuscoPorLetra(QLatin1Char('b'), g);
    EXPECT_EQ(g.FilaActual(), 0);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // The message quotes the letter as it was typed, here in lower case.
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("No Existe el Valor o no hay más ocurrencias para el Caracter 'b") +
                  kFinal);
}

} // namespace
