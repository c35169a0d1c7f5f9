// The maintenance of credit invoices on each engine: cancelling those chosen or all of one
// invoice whatever their state, the purge of the range last read and its question, and a
// failure undoing the whole run even with the company's transactions off.

#include "BaseDePrueba.h"
#include "BrowseGrid.h"
#include "ClsFaccred.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "FRMProcesoFacturasCredito.h"
#include "MDIMenuPrincipal.h"
#include "MenuDePrueba.h"
#include "PerfilUsuario.h"
#include "ProcesoFacturasCredito.h"
#include "PuestoDePrueba.h"
#include "clsConexion.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace ProcFC = ProcesoFacturasCredito;

// Saves five credit invoices before each test, with states EMITIDA, FIRMADA, EMITIDA, ANULADA and
// EMITIDA in NUMERO order. The checks on states and counts below, those of the window tests too,
// are written against this list, so changing one row here means reworking the expectations in both
// suites.
class ProcesoFacturas : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // In GoogleTest a skip or a fatal failure inside the base SetUp only returns from that
        // function, so it is tested here before the connection is used to save rows.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Invoice 10 of customer 1 in three credit invoices, one of them signed; invoice 11 of
        // the same customer; invoice 20 of customer 2, issued later.
        factura("0000001", "000100000001", "000100000010", "EMITIDA", QDate(2026, 3, 1));
        factura("0000001", "000100000002", "000100000010", "FIRMADA", QDate(2026, 3, 1));
        factura("0000001", "000100000003", "000100000010", "EMITIDA", QDate(2026, 3, 1));
        factura("0000001", "000100000004", "000100000011", "ANULADA", QDate(2026, 3, 2));
        factura("0000002", "000100000005", "000100000020", "EMITIDA", QDate(2026, 5, 1));
    }
    // Saves the row through ClsFaccred rather than with SQL text. It returns void because the
    // ASSERT macros need that; a failed save ends only this call, but GoogleTest then does not run
    // the test body.
    void factura(const char *cliente, const char *numero, const char *factura, const char *estado,
                 const QDate &emision)
    {
        ClsFaccred f;
        f.setConexionActiva(*ConexionGestion);
        f.setCLIENTE(QString::fromLatin1(cliente));
        f.setNUMERO(QString::fromLatin1(numero));
        f.setFACTURA(QString::fromLatin1(factura));
        f.setCODFACTURA(QStringLiteral("FA"));
        f.setRAZSOCIAL(QStringLiteral("Cliente ") + QLatin1String(cliente));
        f.setEstado(QString::fromLatin1(estado));
        f.setFECEMISION(emision);
        ASSERT_TRUE(f.Grabar(QStringLiteral("I")));
    }
    // The order by NUMERO makes the list positional: the numbers end in 1 to 5, so element 0 is
    // credit invoice 000100000001 and element 4 is 000100000005.
    QStringList estados()
    {
        return columna(QStringLiteral("SELECT ESTADO FROM FACCRED ORDER BY NUMERO"));
    }
    // Builds the row as the grid would hand it over, without reading the table. The code FA and
    // the name "Cliente " plus the customer must stay equal to what factura() stores.
    static ProcFC::Fila fila(const char *cliente, const char *numero, const char *factura)
    {
        return {QString::fromLatin1(cliente), QString::fromLatin1(numero),
                QString::fromLatin1(factura), QStringLiteral("FA"),
                QStringLiteral("Cliente ") + QLatin1String(cliente)};
    }
};

TEST_P(ProcesoFacturas, AnulaLasElegidasCualquieraSeaSuEstado)
{
    const std::vector<ProcFC::Fila> elegidas{fila("0000001", "000100000002", "000100000010"),
                                             fila("0000002", "000100000005", "000100000020")};
    // The answer is set before the call because the question is put inside it. Answering No must
    // give false and leave the five states as they were.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(ProcFC::AnuloSeleccionadas(elegidas));
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "FIRMADA", "EMITIDA", "ANULADA", "EMITIDA"}));

    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ProcFC::AnuloSeleccionadas(elegidas));
    // Rows 2 and 5 change: the first was FIRMADA and the second belongs to another customer, so
    // neither the signature nor mixing customers holds back the cancelling.
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "ANULADA", "EMITIDA", "ANULADA", "ANULADA"}));

    // The two earlier runs put their questions, and olvido() drops those texts so that the list
    // compared below holds just the message for an empty choice.
    dialogos.olvido();
    EXPECT_FALSE(ProcFC::AnuloSeleccionadas({}));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No se ha seleccionado ningúna Factura de Crédito.")});
}

TEST_P(ProcesoFacturas, AnulaPorFacturaSoloConUnaElegida)
{
    dialogos.olvido();
    // The two rows carry different invoices, 10 and 11. The refusal comes as one message with no
    // question after it, and no state changes.
    EXPECT_FALSE(ProcFC::AnuloPorFactura({fila("0000001", "000100000001", "000100000010"),
                                          fila("0000001", "000100000004", "000100000011")}));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Se ha seleccionado mas de una Factura para Anular, "
                                         "seleccione sólo una.")});
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "FIRMADA", "EMITIDA", "ANULADA", "EMITIDA"}));

    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ProcFC::AnuloPorFactura({fila("0000001", "000100000001", "000100000010")}));
    // The word "Cliente" appears twice because the text puts it before the customer's name, and
    // the name saved by factura() is itself "Cliente 0000001".
    EXPECT_EQ(dialogos.textos().first(),
              QStringLiteral("Está seguro que desea Anular las Facturas de Crédito "
                             "correspondientes a la Factura 000100000010 del Cliente Cliente "
                             "0000001."));
    // One row was handed over and three changed: 1, 2 and 3 share invoice 000100000010 of customer
    // 0000001. Row 4 was ANULADA from the start, and row 5, of another customer and invoice, stays
    // EMITIDA.
    EXPECT_EQ(estados(), (QStringList{"ANULADA", "ANULADA", "ANULADA", "ANULADA", "EMITIDA"}));
}

TEST_P(ProcesoFacturas, UnaFallaDeshaceTodaLaAnulacion)
{
    // Forced: the company's switch does not leave the first row cancelled.
    ConexionGestion->Transacciones = false;
    {
        // The failing connection lives in its own block, so it is destroyed before the states are
        // read back through ConexionGestion.
        ConexionQueFalla falla(*ConexionGestion, 2);
        dialogos.respondo(Dialogos::Respuesta::Si);
        EXPECT_FALSE(ProcFC::AnuloSeleccionadas({fila("0000001", "000100000001", "000100000010"),
                                                 fila("0000001", "000100000003", "000100000010")}));
        // AnuloSeleccionadas also returns false when the question is answered No, so this proves
        // that the false above came with the failure having really happened.
        EXPECT_TRUE(falla.fallo());
    }
    ConexionGestion->Transacciones = true;
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "FIRMADA", "EMITIDA", "ANULADA", "EMITIDA"}));
}

TEST_P(ProcesoFacturas, DepuraElRangoLeidoYDiceCuantas)
{
    // The upper customer is left empty and sets no limit. Rows 1 to 4 fall within March; row 5 is
    // issued on 1 May and stays out because of its date.
    const ProcFC::Rango leido{QStringLiteral("0000001"), {}, QDate(2026, 3, 1), QDate(2026, 3, 31)};
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(ProcFC::Depuro(leido));
    // An ASSERT, since the lines below take first() of the list. After a No, the question is the
    // only dialog shown.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // Four rows are in the range and three are still live: 1 and 3 EMITIDA and 2 FIRMADA. Row 4
    // counts in the first number but not in the second, as it is ANULADA.
    EXPECT_TRUE(dialogos.textos().first().endsWith(
        QStringLiteral("Se depurarán 4 Facturas de Crédito, 3 de ellas todavía EMITIDAS o "
                       "FIRMADAS.")))
        << dialogos.textos().first().toStdString();
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Depurar Facturas de Crédito"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 5);

    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ProcFC::Depuro(leido));
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM FACCRED")),
              QStringList{QStringLiteral("000100000005")});
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Terminado"));

    // Nothing chosen reaches every row.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(ProcFC::Depuro({}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 0);
}

TEST_P(ProcesoFacturas, LaCondicionLigaSusValores)
{
    // Three of the four limits are given, so three values are expected: the null closing date adds
    // none. The quote in the upper customer must travel among the values and not in the text of
    // the condition.
    const ProcFC::Condicion c = ProcFC::CondicionDe(
        {QStringLiteral("0000001"), QStringLiteral("00000' OR '1'='1"), QDate(2026, 1, 1), {}});
    EXPECT_FALSE(c.texto.contains(QLatin1Char('\''))) << c.texto.toStdString();
    EXPECT_EQ(c.valores.size(), 3);
    dialogos.respondo(Dialogos::Respuesta::Si);
    // As a bound value the upper limit is just an odd customer number with no row between it and
    // 0000001, so nothing is deleted; spliced into the SQL its OR would be true for the five rows.
    // Depuro still returns true: the result says that the run went through, not that rows were
    // removed.
    EXPECT_TRUE(
        ProcFC::Depuro({QStringLiteral("0000001"), QStringLiteral("00000' OR '1'='1"), {}, {}}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 5);
}

// TEST_P only defines the tests; they run once the suite is given its parameters, here the
// engines. A derived fixture is a suite of its own, so VentanaProcesoFacturas needs its own line
// at the end.
TMOX_MOTORES_DE_PRUEBA(ProcesoFacturas);

// The window on the same rows: the range read into the grid, the operations on the rows chosen
// by the grid's keys and its pop-up menu, the user's rights of the window, and the purge of the
// range the grid shows rather than of fields edited since.
class VentanaProcesoFacturas : public ProcesoFacturas
{
protected:
    void SetUp() override
    {
        ProcesoFacturas::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // PerfilUsuario is global and outlives the test, so its value is kept here and put back in
        // TearDown. The rights rows inserted by the tests carry the same "ANA" in their key.
        m_perfil = PerfilUsuario;
        PerfilUsuario = QStringLiteral("ANA");
    }
    void TearDown() override
    {
        PerfilUsuario = m_perfil;
        ProcesoFacturas::TearDown();
    }
    // Fills in only the customers and presses Continuar, which is what reads the range; text typed
    // without the click changes nothing in the grid. The fields are found by object name, so
    // renaming one in the window makes findChild return null here.
    static void leo(FRMProcesoFacturasCredito &v, const char *desde, const char *hasta)
    {
        v.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente0"))->setText(QLatin1String(desde));
        v.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente1"))->setText(QLatin1String(hasta));
        v.findChild<QPushButton *>(QStringLiteral("CMDContinuar"))->click();
    }
    // Column 3 holds the credit invoice number. Texto() gives it as stored, 000100000001, while
    // the view's model gives it masked, 0001-00000001.
    static QStringList numeros(const BrowseGrid &g)
    {
        QStringList n;
        for (int f = 0; f < g.CantidadFilas(); ++f)
            n << g.Texto(f, 3).trimmed();
        return n;
    }
    static void tecla(FRMProcesoFacturasCredito &v, Qt::Key k)
    {
        QTest::keyClick(v.Tabla()->Vista(), k);
    }
    QString m_perfil;
};

TEST_P(VentanaProcesoFacturas, ElRangoLeidoYLasTeclasSobreLasElegidas)
{
    FRMProcesoFacturasCredito v;
    v.show();
    leo(v, "0000001", "0000001");
    BrowseGrid &g = *v.Tabla();
    EXPECT_EQ(numeros(g),
              (QStringList{"000100000001", "000100000002", "000100000003", "000100000004"}));
    const QAbstractItemModel &m = *g.Vista()->model();
    EXPECT_EQ(m.data(m.index(0, 3)).toString(), QStringLiteral("0001-00000001"))
        << "shown with its mask";
    // After reading, the focus has to be on the grid, or the user's Delete and Insert would not
    // reach it.
    EXPECT_TRUE(g.Vista()->hasFocus());
    // Delete cancels the rows chosen, after the question; Insert adds nothing.
    g.SeleccionoFilas({1, 2});
    dialogos.olvido();
    tecla(v, Qt::Key_Insert);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    dialogos.respondo(Dialogos::Respuesta::Si);
    tecla(v, Qt::Key_Delete);
    EXPECT_EQ(dialogos.textos().value(0),
              QStringLiteral("Está seguro que desea Anular las Facturas de Crédito "
                             "Seleccionadas."));
    // Grid rows count from 0, so {1, 2} are credit invoices 2 and 3, one FIRMADA and one EMITIDA.
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "ANULADA", "ANULADA", "ANULADA", "EMITIDA"}));
    // Column 22 holds the state. Finding ANULADA there shows that the window reloads the grid
    // after cancelling, without another press of Continuar.
    EXPECT_EQ(g.Texto(1, 22).trimmed(), QStringLiteral("ANULADA")) << "the grid read again";
    // By invoice: the current row's invoice and its hidden code.
    g.SeleccionoFilas({0});
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(estados(), (QStringList{"ANULADA", "ANULADA", "ANULADA", "ANULADA", "EMITIDA"}));
}

TEST_P(VentanaProcesoFacturas, LosDerechosDelUsuarioYLaDepuracionDelRangoMostrado)
{
    // The user may not cancel (position 1).
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,'S')"),
        {QStringLiteral("SI051") + QStringLiteral("ANA").leftJustified(8) + QStringLiteral("PF")}));
    // The rights row is inserted before the window is built, so it is in place at whatever moment
    // the window looks it up. Its key is SI051, the user padded to 8 characters, and PF; an S bars
    // the operation of its position.
    FRMProcesoFacturasCredito v;
    v.show();
    leo(v, "0000002", "0000002");
    v.Tabla()->SeleccionoFilas({0});
    dialogos.olvido();
    tecla(v, Qt::Key_Delete);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Ud. no está habilitado para efectuar esta operación, "
                                         "consulte con el Administrador (Usuario ADMIN).")});
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "FIRMADA", "EMITIDA", "ANULADA", "EMITIDA"}));
    // A range typed and not read is not the one purged.
    v.findChild<QLineEdit *>(QStringLiteral("TXTDHCliente0"))->setText(QStringLiteral("0000001"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    // The purge goes ahead because only position 1 holds an S. The range read was customer 0000002
    // alone, so just credit invoice 5 goes; with the 0000001 typed since, the range would have
    // taken in the five rows.
    v.Procesar(QStringLiteral("6"));
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM FACCRED ORDER BY NUMERO")),
              (QStringList{"000100000001", "000100000002", "000100000003", "000100000004"}));
    // The grid is reloaded with the range read as well: taking the edited field would have shown
    // the four credit invoices of customer 0000001.
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
}

// The grid's pop-up menu, on the program's shared menu: its first four items cancel and
// reprint, the sixth purges; with no row they do nothing; with Shift it is the grid's own menu.
TEST_P(VentanaProcesoFacturas, ElMenuDeLaGrillaOperaSobreLasElegidasYConShiftEsElDeLaGrilla)
{
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    FRMProcesoFacturasCredito v;
    v.show();
    BrowseGrid &g = *v.Tabla();
    // The choice is armed before the right click because the menu opens and closes within it. The
    // name of the menu opened is written into the local variable by then, and returning it tells
    // the window's menu from the grid's.
    const auto elijo = [&g](const char *codigo, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
        QString menu;
        EligoDelProximoMenu(QLatin1String(codigo), menu);
        QTest::mouseClick(g.Vista()->viewport(), Qt::RightButton, teclas, QPoint(5, 5));
        return menu;
    };
    // Nothing read yet: the items are disabled and the choice does nothing.
    dialogos.olvido();
    EXPECT_EQ(elijo("N"), QStringLiteral("PopUpABM"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    leo(v, "0000001", "0000001");
    g.SeleccionoFilas({1});
    dialogos.respondo(Dialogos::Respuesta::Si);
    elijo("N");
    EXPECT_EQ(dialogos.textos().value(0),
              QStringLiteral("Está seguro que desea Anular las Facturas de Crédito "
                             "Seleccionadas."));
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "ANULADA", "EMITIDA", "ANULADA", "EMITIDA"}));
    // By invoice takes one row only.
    g.SeleccionoFilas({2, 3});
    dialogos.olvido();
    elijo("E");
    EXPECT_TRUE(dialogos.textos().value(0).startsWith(
        QStringLiteral("Se ha seleccionado mas de una Factura para Anular")))
        << dialogos.textos().value(0).toStdString();
    EXPECT_EQ(estados(), (QStringList{"EMITIDA", "ANULADA", "EMITIDA", "ANULADA", "EMITIDA"}));
    // The sixth item purges the range read, after its question.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    elijo("6");
    // Two of the four are still live, 1 and 3: credit invoice 2 was cancelled from the menu above
    // and 4 was ANULADA from the start.
    EXPECT_TRUE(dialogos.textos().value(0).endsWith(
        QStringLiteral("Se depurarán 4 Facturas de Crédito, 2 de ellas todavía EMITIDAS o "
                       "FIRMADAS.")))
        << dialogos.textos().value(0).toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT NUMERO FROM FACCRED ORDER BY NUMERO")),
              QStringList{"000100000005"});
    EXPECT_EQ(g.CantidadFilas(), 0) << "the grid read again";
    // Shift opens the grid's own menu, not the window's.
    dialogos.olvido();
    EXPECT_EQ(elijo("", Qt::ShiftModifier), QStringLiteral("PopUpGrilla"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 1);
}

// Each operation is barred by its own position of the user's rights of the window: 1 the
// cancels, 2 the reprints, 3 the purge; a barred one says so and asks nothing more.
TEST_P(VentanaProcesoFacturas, CadaOperacionLaBarraSuPosicionDeLosDerechos)
{
    // The position is counted from 1 and an S there bars: "NS" bars the reprints M and C, "NNS"
    // the purge 6, and "S" the cancelling by invoice E. The N before the S shows that the earlier
    // positions do not count for that operation.
    const struct
    {
        const char *derechos, *operacion;
    } casos[] = {{"NS", "M"}, {"NS", "C"}, {"NNS", "6"}, {"S", "E"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.derechos) + " " + c.operacion);
        // Each turn inserts the same key with other rights, so the row left by the turn before has
        // to go first.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI051%'"));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString(QStringLiteral("SI051") + QStringLiteral("ANA").leftJustified(8) +
                                 QStringLiteral("PF")),
                         QString::fromLatin1(c.derechos)}));
        FRMProcesoFacturasCredito v;
        v.show();
        leo(v, "0000001", "0000002");
        v.Tabla()->SeleccionoFilas({0});
        dialogos.olvido();
        v.Procesar(QLatin1String(c.operacion));
        // The whole list is compared, so a question or a second message after the refusal would
        // fail the test.
        EXPECT_EQ(dialogos.textos(),
                  QStringList{QStringLiteral("Ud. no está habilitado para efectuar esta "
                                             "operación, consulte con el Administrador (Usuario "
                                             "ADMIN).")});
        EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACCRED")), 5);
        EXPECT_EQ(estados(), (QStringList{"EMITIDA", "FIRMADA", "EMITIDA", "ANULADA", "EMITIDA"}));
    }
}

TMOX_MOTORES_DE_PRUEBA(VentanaProcesoFacturas);

} // namespace
