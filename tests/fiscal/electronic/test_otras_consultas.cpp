// The other-queries window offscreen against the double, on both engines: a list shown by its
// kind, the copy of codes into the company's tables (twice, a long description, a failed row),
// an answer that is no list, and a permit of blanks that never leaves.

#include "Bloqueador.h"
#include "CodigosAfip.h"
#include "ComboMultiColumna.h"
#include "EmpresaAfip.h"
#include "FRMComprobantesElectronicosII.h"
#include "GrillaArreglo.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Three currencies, deliberately useful as edge cases: they come out of code order, one has the
// word NULL as its end date, one has no dates, and the description of DOL has 42 characters, more
// than the 30 that FUNCION keeps for a name.
const char *kMonedas =
    "<FEXResultGet><ClsFEXResponse_Mon><Mon_Id>PES</Mon_Id><Mon_Ds>Pesos</Mon_Ds>"
    "<Mon_vig_desde>20090403</Mon_vig_desde><Mon_vig_hasta>NULL</Mon_vig_hasta>"
    "</ClsFEXResponse_Mon><ClsFEXResponse_Mon><Mon_Id>DOL</Mon_Id><Mon_Ds>Dólar "
    "Estadounidense de los Estados Unidos</Mon_Ds><Mon_vig_desde>20090403</Mon_vig_desde>"
    "</ClsFEXResponse_Mon><ClsFEXResponse_Mon><Mon_Id>060</Mon_Id><Mon_Ds>Euro</Mon_Ds>"
    "</ClsFEXResponse_Mon></FEXResultGet>";

// The tests work the window through its buttons and grid, found by object name, and then look at
// the three ends it touches: the messages recorded in dialogos, the requests the double received
// and the rows of TABLAS.
class OtrasConsultas : public EmpresaAfip
{
protected:
    std::unique_ptr<FRMComprobantesElectronicosII> abro()
    {
        auto v = std::make_unique<FRMComprobantesElectronicosII>();
        v->show();
        // The fillers of the code lists say so when a family has no rows yet.
        dialogos.olvido();
        return v;
    }
    void clic(QWidget &v, const char *boton)
    {
        QTest::mouseClick(v.findChild<QPushButton *>(QLatin1String(boton)), Qt::LeftButton);
    }
    GrillaArreglo *grilla(QWidget &v)
    {
        return v.findChild<GrillaArreglo *>(QStringLiteral("TDBGrilla"));
    }
    // The copy works on the selected rows, so a test selects before it clicks CMDAgregar.
    void eligoTodo(QWidget &v) { grilla(v)->Vista()->selectAll(); }
    // A click on the title of the grid's column.
    void clicTitulo(QWidget &v, int columna)
    {
        QHeaderView *titulos = grilla(v)->Vista()->horizontalHeader();
        // The click goes to the header's viewport, whose coordinates sectionViewportPosition
        // gives. The 5 pixels keep it off the section's edge, where a header takes a press as the
        // start of a resize and not as a click on the title.
        QTest::mouseClick(
            titulos->viewport(), Qt::LeftButton, {},
            QPoint(titulos->sectionViewportPosition(columna) + 5, titulos->height() / 2));
    }
    // The column as the grid shows it, from the first row.
    QStringList columna(QWidget &v, int c)
    {
        // This reads TextoMostrado and not Texto, because the two differ where a column has a mask
        // or a date format.
        QStringList t;
        for (int f = 0; f < grilla(v)->CantidadFilas(); ++f)
            t << grilla(v)->TextoMostrado(f, c);
        return t;
    }
    QString alfa01(const QString &clave)
    {
        return ValorDe(*ConexionGestion, QStringLiteral("SELECT ALFA01 FROM TABLAS WHERE CLAVE=?"),
                       {clave})
            .toString();
    }
};

TEST_P(OtrasConsultas, LasMonedasSeCopianDosVecesSinTocarElRestoDeLaFila)
{
    servidor->ordeno(
        {{"consultas", QJsonObject{{"FEXGetPARAM_MON", QString::fromUtf8(kMonedas)}}}});
    // The row exists beforehand with a 30 character name followed by other data. The copy may
    // replace the name only.
    filaTablas(QStringLiteral("SI331PES"), QStringLiteral("Viejo nombre").leftJustified(30) +
                                               QStringLiteral("guardado aparte"));
    auto v = abro();
    clic(*v, "CMDMonedas");
    ASSERT_EQ(grilla(*v)->CantidadFilas(), 3);
    // The code 060 came last in the answer and stands first here: the list is ordered by code when
    // it is loaded.
    EXPECT_EQ(grilla(*v)->Texto(0, 0), QStringLiteral("060"));
    EXPECT_FALSE(grilla(*v)->Vista()->isColumnHidden(2));
    EXPECT_TRUE(v->findChild<QPushButton *>(QStringLiteral("CMDAgregar"))->isEnabled());
    // In the first pass PES is updated and the other two are new. In the second all three exist,
    // so the copy must update them without adding rows, and the count at the end stays at 3.
    for (int vez = 0; vez < 2; ++vez) {
        eligoTodo(*v);
        dialogos.olvido();
        // The question appears while the click is being handled, so its answer has to be in place
        // before.
        dialogos.respondo(Dialogos::Respuesta::Si);
        clic(*v, "CMDAgregar");
        ASSERT_GE(dialogos.mostrados().size(), 2);
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Agregar Códigos"));
        EXPECT_EQ(dialogos.mostrados()[1].texto,
                  QStringLiteral("Se han agregado los códigos seleccionados a las tablas del "
                                 "sistema."));
    }
    // 45 positions are the 30 of the name, padded with blanks over the longer old one, and the 15
    // of the text kept behind it.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI331PES")).left(45),
              QStringLiteral("Pesos").leftJustified(30) + QStringLiteral("guardado aparte"));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI331DOL")).left(30),
              QStringLiteral("Dólar Estadounidense de los Es"));
    // ALFA01 keeps the whole description that FUNCION cuts at 30.
    EXPECT_EQ(alfa01(QStringLiteral("SI331DOL")),
              QStringLiteral("Dólar Estadounidense de los Estados Unidos"));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI331")), 3);
}

TEST_P(OtrasConsultas, LaCopiaGuardaLoQueOtroPuestoEscribioEnElRestoDeLaFila)
{
    filaTablas(QStringLiteral("SI331DOL"),
               QStringLiteral("Dolar").leftJustified(30) + QStringLiteral("viejo"));
    // Another workstation writes the row's other positions and commits while the copy reads.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        return cn.Execute(
            QStringLiteral("UPDATE TABLAS SET FUNCION='%1' WHERE CLAVE='SI331DOL'")
                .arg(QStringLiteral("Dolar").leftJustified(30) + QStringLiteral("nuevo")));
    });
    ASSERT_TRUE(otro.bloquea());
    // The other write is already under way when the copy starts, so this call has to stay between
    // bloquea and confirmo.
    ASSERT_TRUE(CodigosAfip::Copio(QStringLiteral("M"),
                                   {{QStringLiteral("DOL"), QStringLiteral("Dólar")}}));
    ASSERT_TRUE(otro.confirmo());
    // Positions 31 to 35 tell whose text survived. Finding viejo there would mean that the copy
    // wrote back a row it had read before the other commit.
    EXPECT_EQ(funcionTablas(QStringLiteral("SI331DOL")).left(35),
              QStringLiteral("Dólar").leftJustified(30) + QStringLiteral("nuevo"));
}

TEST_P(OtrasConsultas, UnaFilaQueNoSeGrabaDeshaceLaCopia)
{
    servidor->ordeno(
        {{"consultas", QJsonObject{{"FEXGetPARAM_MON", QString::fromUtf8(kMonedas)}}}});
    auto v = abro();
    clic(*v, "CMDMonedas");
    eligoTodo(*v);
    int inserciones = 0;
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        // The counter moves only for inserts into TABLAS, since the test before it is evaluated
        // first. The first insert goes through and the second is refused, so a count of zero
        // afterwards proves that the first was undone.
        if (s.contains(QStringLiteral("INSERT INTO TABLAS")) && ++inserciones == 2)
            return QSqlError({}, QStringLiteral("fila rechazada"), QSqlError::StatementError);
        return std::nullopt;
    });
    dialogos.respondo(Dialogos::Respuesta::Si);
    clic(*v, "CMDAgregar");
    // The interceptor holds a reference to the local counter, so it is removed before the test
    // ends and before the count is queried.
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI331")), 0);
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        EXPECT_FALSE(m.texto.startsWith(QStringLiteral("Se han agregado")));
}

TEST_P(OtrasConsultas, LasUnidadesNoSeCopianYUnaPaginaNoEsUnaLista)
{
    servidor->ordeno(
        {{"consultas",
          QJsonObject{{"FEXGetPARAM_UMed", "<FEXResultGet><ClsFEXResponse_UMed><Umed_Id>7</Umed_Id>"
                                           "<Umed_Ds>unidades</Umed_Ds></ClsFEXResponse_UMed>"
                                           "</FEXResultGet>"}}}});
    auto v = abro();
    clic(*v, "CMDMedidas");
    ASSERT_EQ(grilla(*v)->CantidadFilas(), 1);
    // A one digit unit code is filled to two: 7 becomes 07.
    EXPECT_EQ(grilla(*v)->Texto(0, 0), QStringLiteral("07"));
    EXPECT_FALSE(v->findChild<QPushButton *>(QStringLiteral("CMDAgregar"))->isEnabled());

    servidor->ordeno({{"wsfex", "pagina"}});
    dialogos.olvido();
    clic(*v, "CMDMonedas");
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Error FEXGetPARAM_MON"));
    // The one row left is the unit listed before. A grid emptied ahead of the request would show
    // 0.
    EXPECT_EQ(grilla(*v)->CantidadFilas(), 1) << "a service error leaves the grid as it was";
}

TEST_P(OtrasConsultas, CadaTituloOrdenaSuColumnaYLosCuitVanConSuMascara)
{
    // Dates of other years: as texts DD/MM/YYYY they would sort by the day.
    servidor->ordeno(
        {{"consultas",
          QJsonObject{{"FEXGetPARAM_MON",
                       "<FEXResultGet><ClsFEXResponse_Mon><Mon_Id>DOL</Mon_Id><Mon_Ds>Dólar"
                       "</Mon_Ds><Mon_vig_desde>20090403</Mon_vig_desde></ClsFEXResponse_Mon>"
                       "<ClsFEXResponse_Mon><Mon_Id>060</Mon_Id><Mon_Ds>euro</Mon_Ds>"
                       "<Mon_vig_desde>20110102</Mon_vig_desde></ClsFEXResponse_Mon>"
                       "<ClsFEXResponse_Mon><Mon_Id>PES</Mon_Id><Mon_Ds>Pesos</Mon_Ds>"
                       "</ClsFEXResponse_Mon></FEXResultGet>"},
                      {"FEXGetPARAM_DST_CUIT",
                       "<FEXResultGet><ClsFEXResponse_DST_cuit><DST_CUIT>50000000016</DST_CUIT>"
                       "<DST_Ds>Uruguay</DST_Ds></ClsFEXResponse_DST_cuit></FEXResultGet>"}}}});
    auto v = abro();
    clic(*v, "CMDMonedas");
    ASSERT_EQ(grilla(*v)->CantidadFilas(), 3);
    // Each click starts from the order the previous one left, so the rows cannot be rearranged.
    // Sorted as text, 02/01/2011 would come before 03/04/2009 and put 060 ahead of DOL; with case
    // respected, euro would fall after Pesos.
    const struct
    {
        int columna;
        QStringList codigos;
    } clics[] = {
        {2, {"PES", "DOL", "060"}}, // from: the null first, then by date
        {1, {"DOL", "060", "PES"}}, // another column starts ascending, whatever the case
        {2, {"060", "DOL", "PES"}}, // the first goes on from its own order: descending
        {2, {"PES", "DOL", "060"}}, // and the other way again
    };
    for (const auto &c : clics) {
        clicTitulo(*v, c.columna);
        EXPECT_EQ(columna(*v, 0), c.codigos) << c.columna;
    }
    // The missing date is shown blank, and the column is in the order of the last click.
    EXPECT_EQ(columna(*v, 2), (QStringList{{}, "03/04/2009", "02/01/2011"}));
    // A digit typed in the list goes to the next row whose column begins with it.
    grilla(*v)->setCeldaActual(0, 0);
    // The order is now PES, DOL, 060, so from row 0 the search has to pass over DOL to reach row
    // 2.
    QTest::keyClick(grilla(*v)->Vista(), Qt::Key_0);
    EXPECT_EQ(grilla(*v)->FilaActual(), 2);

    // A new list forgets the order; the tax numbers of countries are shown under their mask,
    // without validity and without the copy.
    clic(*v, "CMDCUITPaises");
    ASSERT_EQ(grilla(*v)->CantidadFilas(), 1);
    // The cell holds the bare digits and the mask exists only in what is shown.
    EXPECT_EQ(grilla(*v)->Texto(0, 0), QStringLiteral("50000000016"));
    EXPECT_EQ(grilla(*v)->TextoMostrado(0, 0), QStringLiteral("50-00000001-6"));
    EXPECT_EQ(grilla(*v)->Columna(0).Caption, QStringLiteral("CUIT"));
    EXPECT_TRUE(grilla(*v)->Vista()->isColumnHidden(2));
    EXPECT_FALSE(v->findChild<QPushButton *>(QStringLiteral("CMDAgregar"))->isEnabled());
    clic(*v, "CMDMonedas");
    clicTitulo(*v, 2);
    // The last click on this column had left it ascending. Were that order remembered, this click
    // would turn it to descending.
    EXPECT_EQ(columna(*v, 0), (QStringList{"PES", "DOL", "060"}));
}

TEST_P(OtrasConsultas, UnPermisoEnBlancoNoSeEnvia)
{
    // The country must be in TABLAS before the window opens, because the lists are filled then.
    // Its key ends in 203, the value chosen below.
    filaTablas(QStringLiteral("SI281203"), QStringLiteral("Brasil"));
    auto v = abro();
    auto *paises = v->findChild<ComboMultiColumna *>(QStringLiteral("COMPaises"));
    paises->setListIndex(-1);
    auto *despacho = v->findChild<QLineEdit *>(QStringLiteral("TXTDespacho"));
    auto *verificar = v->findChild<QPushButton *>(QStringLiteral("CMDVerificarPermiso"));
    despacho->setText(QStringLiteral("   "));
    EXPECT_FALSE(verificar->isEnabled());
    // The count is taken after opening and compared later, so requests made before this point do
    // not matter.
    const int antes = servidor->pedidos().size();
    servidor->ordeno(
        {{"consultas",
          QJsonObject{{"FEXCheck_Permiso", "<FEXResultGet><Status>OK</Status></FEXResultGet>"}}}});
    // The blanks around the permit do not reach the service: the request checked at the end
    // carries it trimmed.
    despacho->setText(QStringLiteral(" 11001EC01000001A "));
    ASSERT_TRUE(verificar->isEnabled());
    clic(*v, "CMDVerificarPermiso");
    // No country chosen yet: the list takes the focus and nothing is sent.
    EXPECT_EQ(servidor->pedidos().size(), antes);
    paises->setValor(QStringLiteral("203"));
    clic(*v, "CMDVerificarPermiso");
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Permiso de Embarque Registrado en la Aduana = OK"));
    EXPECT_TRUE(servidor->pedidosA(QStringLiteral("/wsfex/"))
                    .last()
                    .contains(QStringLiteral("<ID_Permiso>11001EC01000001A</ID_Permiso>")));
}

// The TEST_P bodies above run only once they are instantiated, which this does for the test
// engines.
TMOX_MOTORES_DE_PRUEBA(OtrasConsultas);

} // namespace
