// The wholesale invoice window offscreen, on each engine: the voucher codes a user may issue,
// the document boxes a code change leaves, the reset for the next voucher and the close box.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EmpresaActual.h"
#include "FRMClientes.h"
#include "FRMFacturacion.h"
#include "FacturacionDePrueba.h"
#include "FocoDePrueba.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "OpcionesDePrueba.h"
#include "ParametrosConsulta.h"
#include "PuestoDePrueba.h"
#include "Ventanas.h"
#include "VentanasVentas.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds a small company in the database for each test, drives a real FRMFacturacion through its
// named controls, and checks what the window and its Comprobante() hold afterwards. SetUp writes
// the table rows, two customers and nine voucher codes. A test then calls barro and sets the
// DatosGenerales globals before it constructs the window, and picks a code with elijo. The helpers
// cajas and lleno read and fill the six document boxes, while dialogos records the messages shown.
// Lookup forms are swapped by name through reemplazo, and TearDown undoes that together with the
// globals it clears.
class VentanaFacturacion : public FacturacionDePrueba
{
protected:
    void SetUp() override
    {
        // The base opens the connection that the inserts below use. A skip or a fatal failure
        // inside it only returns from that call, so both states are asked about before any row is
        // written.
        FacturacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The customer test that types "Ferr*" depends on this value: the star is what turns the
        // text into a search instead of a code.
        DatosGenerales.Comodin = QStringLiteral("*");
        // One row in each family the header's combos show, so that none is reported empty.
        for (const char *fila :
             {"INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI071001','Propio')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI08101','Contado                       "
              "       V')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI24101','Venta')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI2610001','Casa Central')",
              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI281200','Argentina')",
              "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Uno')"})
            ejecuto(QString::fromLatin1(fila));
        // Each entry is code, kind and goods movement. The kinds differ from the codes: FA and FR
        // are both invoice-like but carry FC and FO, so a test can bar one kind and see which
        // codes go with it.
        for (const auto &[codigo, tipo, es] :
             {std::tuple{"FA", "FC", "S"}, std::tuple{"FR", "FO", "S"}, std::tuple{"CR", "NC", "E"},
              std::tuple{"DB", "ND", "S"}, std::tuple{"RM", "RE", "S"}, std::tuple{"RP", "RP", "S"},
              std::tuple{"DV", "DR", "E"}, std::tuple{"TI", "TQ", "S"},
              // A code of a listed kind that moves no goods in or out is never offered.
              std::tuple{"FT", "FC", "T"}}) {
            // The row is a fixed-width text of 70 blanks that is overwritten in place, so every
            // replacement must be as long as the span it replaces or the later columns shift.
            QString f(70, QLatin1Char(' '));
            // The width of -15 pads on the right, so for FA this writes "FC" and 13 blanks in
            // columns 0 to 14. The kind then goes to columns 15 and 16 and the movement letter to
            // column 21, counted from 0.
            f.replace(0, 15, QStringLiteral("%1").arg(QString::fromLatin1(tipo), -15));
            f.replace(15, 2, QString::fromLatin1(tipo));
            f.replace(21, 1, QString::fromLatin1(es));
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                QVariantList{QString(QStringLiteral("SI121") + QString::fromLatin1(codigo)), f}));
        }
        // Columns 15 to 17 hold "01A". The last character is the voucher letter that the window
        // later shows in LabelX for a customer whose IMPUESTO is '01'.
        QString impuesto(30, QLatin1Char(' '));
        impuesto.replace(0, 9, QStringLiteral("Inscripto"));
        impuesto.replace(15, 3, QStringLiteral("01A"));
        filaTablas(QStringLiteral("SI021C01"), impuesto);
        // Customer 1 can be invoiced and customer 2 cannot, FACTURABLE being 'N'. These texts
        // carry an accent, so they are read as UTF-8 and not as Latin-1 like the rows above.
        for (const char *fila :
             {"INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR) VALUES "
              "('0000001','Ferretería del Puerto','01','S','N')",
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR) VALUES "
              "('0000002','Cliente Suspendido','01','N','N')"})
            ejecuto(QString::fromUtf8(fila));
    }
    void TearDown() override
    {
        // DatosGenerales is global and outlives the test, so a value left here would change how
        // the next test's window behaves.
        DatosGenerales.FacSoloPedidos.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.Comodin.clear();
        // Forms a test replaced are registered again as the program has them.
        VentanasVentas::Registro();
        // The base goes last, after everything this class added has been put back.
        FacturacionDePrueba::TearDown();
    }
    // The user's options of area "FC": "S" at the positions given (from 1).
    void barro(std::initializer_list<int> posiciones)
    {
        // The old row goes first because tests call this more than once on the same database. The
        // new row then replaces the options instead of adding a second row with the same key.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051VENTAS  FC'"));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051VENTAS  FC','%1')")
                    .arg(OpcionesBarradas(posiciones)));
    }
    // Gives null both when no control has the name and when it is of another class than T; either
    // way the failure names the control. It uses EXPECT because an ASSERT needs a function that
    // returns void.
    template <class T> static T *control(FRMFacturacion &v, const char *nombre)
    {
        auto *c = qobject_cast<T *>(v.Control(QString::fromLatin1(nombre)));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // Returns the codes in the order the combo lists them, without their padding. A test that does
    // not care about the order sorts the result itself.
    static QStringList codigos(FRMFacturacion &v)
    {
        auto *combo = control<ComboMultiColumna>(v, "COMCodMovimiento");
        QStringList lista;
        for (int i = 0; i < combo->ListCount(); ++i)
            lista << combo->Columna(i, 0).trimmed();
        return lista;
    }
    // Reads the value back because a code the combo does not list would otherwise leave the test
    // working on another one. The ASSERT only leaves this helper; the calling test goes on with
    // the failure recorded.
    static void elijo(FRMFacturacion &v, const char *codigo)
    {
        auto *combo = control<ComboMultiColumna>(v, "COMCodMovimiento");
        combo->setValor(QString::fromLatin1(codigo));
        ASSERT_EQ(combo->Valor().trimmed(), QString::fromLatin1(codigo));
    }
    // Enabled "+" or not "-", and "v" when empty, for the branch and number of the order, the
    // delivery note and the voucher applied.
    static QString cajas(FRMFacturacion &v)
    {
        QStringList c;
        for (const auto &[sucursal, numero] :
             {std::pair{"TXTNumeroS", "TXTNumero"}, std::pair{"TXTRemitoS", "TXTRemito"},
              std::pair{"TXTAplicacionS", "TXTAplicacion"}}) {
            auto *s = control<QLineEdit>(v, sucursal);
            auto *n = control<QLineEdit>(v, numero);
            // The branch and the number of a document must open and close together, so the state
            // of the number alone can stand for the pair in the text returned.
            EXPECT_EQ(s->isEnabled(), n->isEnabled()) << numero;
            // An open pair with text gives "+", an open empty one "+v" and a closed empty one
            // "-v". With only the order pair open and nothing typed, the three join as "+v -v -v".
            c << QString::fromLatin1(n->isEnabled() ? "+" : "-") +
                     (s->text().isEmpty() && n->text().isEmpty() ? QStringLiteral("v") : QString());
        }
        return c.join(QLatin1Char(' '));
    }
    // Writes only into enabled boxes, as a user could. A box that is later closed and still holds
    // text therefore got it while it was open.
    static void lleno(FRMFacturacion &v)
    {
        for (const char *nombre : {"TXTNumeroS", "TXTNumero", "TXTRemitoS", "TXTRemito",
                                   "TXTAplicacionS", "TXTAplicacion"})
            if (control<QLineEdit>(v, nombre)->isEnabled())
                control<QLineEdit>(v, nombre)->setText(QStringLiteral("0001"));
    }
    // Turns each message recorded so far into a failure that shows its text. A test that expects a
    // message checks it directly and calls olvido first, so that older ones do not count.
    void sinMensajes()
    {
        for (const auto &m : dialogos.mostrados())
            ADD_FAILURE() << m.texto.toStdString();
    }
};

TEST_P(VentanaFacturacion, TheCodesListedAreThoseOfTheKindsTheUserMayIssue)
{
    struct Caso
    {
        std::initializer_list<int> barradas;
        const char *codigos;
    };
    // Position 12 removes CR, of kind NC. Position 9 removes FA, FR and TI together, which are of
    // kinds FC, FO and TQ. Barring all seven positions leaves nothing, and FT appears in no case.
    const Caso casos[] = {
        {{}, "CR DB DV FA FR RM RP TI"},
        {{12}, "DB DV FA FR RM RP TI"},
        {{9}, "CR DB DV RM RP TI"},
        {{9, 12, 13, 14, 15, 16, 18}, ""},
    };
    for (const Caso &k : casos) {
        // The options are written before the window is constructed, so the list is checked as a
        // newly opened window builds it.
        barro(k.barradas);
        FRMFacturacion v;
        QStringList lista = codigos(v);
        // Sorted so that the comparison is about which codes are offered and not about their order
        // in the combo.
        lista.sort();
        EXPECT_EQ(lista.join(QLatin1Char(' ')), QLatin1String(k.codigos));
        // The last case offers no code, so there is no first row to be chosen.
        if (!lista.isEmpty()) {
            EXPECT_EQ(control<ComboMultiColumna>(v, "COMCodMovimiento")->ListIndex(), 0)
                << "the first code is chosen";
        }
    }
}

TEST_P(VentanaFacturacion, ACodeChangeLeavesTheDocumentBoxesOfItsKind)
{
    barro({});
    // The same return code DV opens a different box by FacSoloPedidos: with "S" the order, with
    // "N" the delivery note. The filled boxes of FA come first, so the "v" in each result shows
    // that the change also empties them.
    for (const auto &[contra, esperado] :
         {std::pair{"S", "+v -v -v"}, std::pair{"N", "-v +v -v"}}) {
        DatosGenerales.FacSoloPedidos = QString::fromLatin1(contra);
        FRMFacturacion v;
        elijo(v, "FA");
        lleno(v);
        elijo(v, "DV");
        EXPECT_EQ(cajas(v), QLatin1String(esperado)) << "against orders " << contra;
        EXPECT_EQ(v.Comprobante().codigo.tipo, QStringLiteral("DR"));
    }

    // The second half keeps one window over three codes, because the state a code finds is part of
    // the result: FA opens all, RM closes and empties all, and DB then reopens only the applied
    // voucher.
    DatosGenerales.FacSoloPedidos = QStringLiteral("N");
    FRMFacturacion v;
    elijo(v, "FA");
    lleno(v);
    EXPECT_EQ(cajas(v), QStringLiteral("+ + +"));
    elijo(v, "RM");
    EXPECT_EQ(cajas(v), QStringLiteral("-v -v -v"));
    elijo(v, "DB");
    EXPECT_EQ(cajas(v), QStringLiteral("-v -v +v"))
        << "a debit note leaves the boxes a delivery note closed as they were";
    sinMensajes();
}

TEST_P(VentanaFacturacion, TheResetEmptiesTheVoucherButKeepsCodeBranchDatesAndRate)
{
    // With this option set the issue date must come back disabled from the reset, which is checked
    // below.
    barro({22});
    for (const char *pais : {"", "P"}) {
        DatosGenerales.PAIS = QString::fromLatin1(pais);
        FRMFacturacion v;
        v.show();
        elijo(v, "FA");
        // From here each value differs from what the reset should leave or is one it should keep:
        // the discount of 5 must return to 0, while the rate of 950 and the due date must stay.
        control<QLineEdit>(v, "TXTProveedor")->setText(QStringLiteral("0000001"));
        lleno(v);
        control<EditNumero>(v, "TXTBonif1")->setValor(5);
        control<ComboMultiColumna>(v, "COMFiscal")->setValor(QStringLiteral("E"));
        control<EditNumero>(v, "TXTCotizacion")->setValor(950);
        const QDate vencimiento(2026, 4, 9);
        control<EditFecha>(v, "TXTFecVencimiento")->setValor(vencimiento);
        // The tabs are opened by hand, as an accepted header would leave them. Without this the
        // later check that the reset closes them would prove nothing.
        v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setEnabled(true);

        v.LimpioComprobante();

        // For the empty country the right side is true and the box must be empty. For "P" it is
        // false, so the customer typed above must still be there.
        EXPECT_EQ(control<QLineEdit>(v, "TXTProveedor")->text().isEmpty(), *pais == '\0')
            << "the customer stays only in country P";
        // All three pairs come back open and empty, since FA stays chosen and FA opens them all.
        EXPECT_EQ(cajas(v), QStringLiteral("+v +v +v"));
        EXPECT_EQ(control<EditNumero>(v, "TXTBonif1")->Valor(), 0);
        EXPECT_EQ(control<EditNumero>(v, "TXTCotizacion")->Valor(), 950);
        EXPECT_EQ(control<EditFecha>(v, "TXTFecEmision")->Valor(), QDate(2026, 3, 10));
        EXPECT_FALSE(control<EditFecha>(v, "TXTFecEmision")->isEnabled())
            << "the user may not change the issue date";
        EXPECT_EQ(control<EditFecha>(v, "TXTFecVencimiento")->Valor(), vencimiento);
        EXPECT_EQ(control<ComboMultiColumna>(v, "COMCodMovimiento")->Valor().trimmed(),
                  QStringLiteral("FA"));
        EXPECT_EQ(control<ComboMultiColumna>(v, "COMFiscal")->Valor(), QStringLiteral("N"))
            << "a voucher starts as a non-fiscal one";
        EXPECT_FALSE(v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->isEnabled());
        EXPECT_FALSE(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->isEnabled());
        EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
        const SesionFacturacion::Comprobante &c = v.Comprobante();
        // No item is loaded: the last item's index goes to -1, because 0 would already be the
        // first one.
        EXPECT_EQ(c.ultimoItem, -1);
        EXPECT_EQ(c.codigoAplicado, QStringLiteral("00"));
        EXPECT_EQ(c.codigo.tipo, QStringLiteral("FC")) << "the code read stays";
        // Column 21 is where SetUp wrote the movement letter, so the row read for FA survives the
        // reset along with its kind.
        EXPECT_EQ(c.opciones.mid(21, 1), QStringLiteral("S"));
    }
}

// Runs once with no customer and once with one typed in, since a customer alone, without items,
// must not bring up a question.
TEST_P(VentanaFacturacion, TheCloseBoxClosesAVoucherWithoutItemsWithoutAsking)
{
    barro({33});
    DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    for (const char *cliente : {"", "0000001"}) {
        // The counter is declared before the window that holds the callback, so it is still alive
        // when the window is destroyed.
        int cierres = 0;
        SesionFacturacion::Servicios servicios;
        servicios.cierroImpresoraFiscal = [&cierres] { ++cierres; };
        FRMFacturacion v(nullptr, servicios);
        v.show();
        control<QLineEdit>(v, "TXTProveedor")->setText(QString::fromLatin1(cliente));
        DatosGenerales.VariosPre = QStringLiteral("S"); // as an electronic branch leaves it
        // close() returns false when the window refuses to close, so a true result and no recorded
        // message together mean that nothing was asked.
        EXPECT_TRUE(v.close()) << cliente;
        EXPECT_EQ(cierres, 1) << "the fiscal printer's port is closed";
        EXPECT_EQ(DatosGenerales.VariosPre, QStringLiteral("N")) << "the company's numbering";
    }
    // TearDown does not clear these two globals, so the test does it itself.
    DatosGenerales.VariosPreDefecto.clear();
    DatosGenerales.VariosPre.clear();
    sinMensajes();
}

// Calls Continuo directly and follows its effects in order: the panel locked, the tabs open, the
// focus moved, the customer completed and read, and the letter shown.
TEST_P(VentanaFacturacion, AnAcceptedHeaderLocksThePanelAndOpensTheTabs)
{
    barro({});
    FRMFacturacion v;
    // Qt reports a focus widget only while one of its windows is active, so the focus checks below
    // need the window activated and not just shown.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    elijo(v, "FA");
    // The short code shows the completion at work: "1" becomes "0000001", the key of the customer
    // row.
    control<QLineEdit>(v, "TXTProveedor")->setText(QStringLiteral("1"));
    v.Continuo();
    sinMensajes();
    EXPECT_FALSE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
    auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"));
    EXPECT_TRUE(tabs->isEnabled());
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(tabs->isAncestorOf(QApplication::focusWidget()))
        << "the focus goes into the header data";
    EXPECT_EQ(control<QLineEdit>(v, "TXTProveedor")->text(), QStringLiteral("0000001"))
        << "the code is shown completed";
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text(),
              QString::fromUtf8("Ferretería del Puerto"));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LabelX"))->text(), QStringLiteral("A"));
    EXPECT_EQ(v.Comprobante().estadoDatosCabeza, 1);
    EXPECT_FALSE(tabs->isTabEnabled(1)) << "no export data for letter A";
    EXPECT_TRUE(v.Control(QStringLiteral("OPTMonedaO"))->isEnabled())
        << "a code that fixes no currency leaves it free";
}

TEST_P(VentanaFacturacion, EnterOnTheCustomerTakesItsOwnVoucherCode)
{
    barro({});
    // The customer's own code differs from the FA chosen below, so the change of code can only
    // come from reading this customer.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET CODFACT = 'RM' WHERE NUMERO = '0000001'"));
    FRMFacturacion v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    elijo(v, "FA");
    lleno(v);
    auto *cliente = control<QLineEdit>(v, "TXTProveedor");
    cliente->setFocus();
    cliente->setText(QStringLiteral("1"));
    // The key runs the path a user takes: the customer is read, its code RM replaces FA, and that
    // change closes and empties the boxes lleno had filled.
    QTest::keyClick(cliente, Qt::Key_Return);
    EXPECT_EQ(control<ComboMultiColumna>(v, "COMCodMovimiento")->Valor().trimmed(),
              QStringLiteral("RM"));
    EXPECT_EQ(v.Comprobante().codigo.tipo, QStringLiteral("RE"));
    EXPECT_EQ(cajas(v), QStringLiteral("-v -v -v")) << "the boxes of the code taken";
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text(),
              QString::fromUtf8("Ferretería del Puerto"));
    sinMensajes();
}

TEST_P(VentanaFacturacion, AnInvoiceOfLetterEOpensItsExportDataInForeignCurrency)
{
    barro({});
    // A second tax row, with the layout of the one in SetUp but the letter E in column 17. The
    // customer is then moved to '05' so that its invoice takes that letter.
    QString exterior(30, QLatin1Char(' '));
    exterior.replace(0, 8, QStringLiteral("Exterior"));
    exterior.replace(15, 3, QStringLiteral("05E"));
    filaTablas(QStringLiteral("SI021C05"), exterior);
    ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPUESTO = '05' WHERE NUMERO = '0000001'"));
    FRMFacturacion v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    elijo(v, "FA");
    control<QLineEdit>(v, "TXTProveedor")->setText(QStringLiteral("1"));
    v.Continuo();
    sinMensajes();
    auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"));
    EXPECT_TRUE(tabs->isTabEnabled(1));
    EXPECT_TRUE(v.Control(QStringLiteral("COMIncoterms"))->isEnabled());
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LabelX"))->text(), QStringLiteral("E"));
    // Row 1 of the option list is the foreign currency. The code FA fixes no currency, so the
    // letter decides.
    EXPECT_EQ(control<ListaOpciones>(v, "OPTMonedaO")->ListIndex(), 1)
        << "a voucher of letter E is in foreign currency where the code leaves it free";
}

TEST_P(VentanaFacturacion, ARefusedHeaderFocusesTheBoxToMend)
{
    barro({});
    struct Caso
    {
        const char *cliente;
        const char *aplicacion;
        const char *mensaje;
        const char *foco;
    };
    // Customer 2 has FACTURABLE 'N' and is refused by itself. Customer 1 is accepted, so the
    // second case gets as far as the applied voucher 42, which does not exist.
    const Caso casos[] = {
        {"2", "", "Cliente No Facturable", "TXTProveedor"},
        {"1", "42", "Aplicación Inexistente.", "TXTAplicacion"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.mensaje);
        FRMFacturacion v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        elijo(v, "FA");
        control<QLineEdit>(v, "TXTProveedor")->setText(QString::fromLatin1(k.cliente));
        control<QLineEdit>(v, "TXTAplicacion")->setText(QString::fromLatin1(k.aplicacion));
        // Forgets whatever was shown while the boxes were being filled, so that the count of one
        // below belongs to Continuo alone.
        dialogos.olvido();
        v.Continuo();
        // The ASSERT stops the test when nothing was recorded, because front() needs at least one
        // message.
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().front().texto, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(QApplication::focusWidget(), v.Control(QString::fromLatin1(k.foco)));
        // The panel stays open and the voucher is not left marked as in process, so the user can
        // correct the box and try again.
        EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
        EXPECT_FALSE(v.Comprobante().procesando);
    }
}

TEST_P(VentanaFacturacion, EnterReadsTheCustomerAndAWildcardOpensTheListInstead)
{
    barro({});
    FRMFacturacion v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    auto *cliente = control<QLineEdit>(v, "TXTProveedor");
    cliente->setFocus();
    // The text ends in the wildcard set in SetUp, so Enter must search by it. It matches
    // "Ferretería del Puerto" and not "Cliente Suspendido", which is why one row is expected.
    cliente->setText(QStringLiteral("Ferr*"));
    QTest::keyClick(cliente, Qt::Key_Return);
    BrowseGrid *lista = v.TablaConsulta();
    // The list may appear only after more events are processed, so the test lets them run until it
    // is visible or the wait expires.
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->isVisible(); }));
    EXPECT_TRUE(v.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text().isEmpty())
        << "no customer is read";
    ASSERT_EQ(lista->CantidadFilas(), 1);
    // The bottom edge of the box is converted to the window's coordinates, because the box sits
    // inside other widgets and its own y() is relative to its parent.
    EXPECT_GE(lista->y(), cliente->mapTo(&v, QPoint(0, cliente->height())).y())
        << "the list opens under the box";
    lista->setFilaActual(0);
    // Enter on the grid takes the row: the list closes, the code goes to the box and the customer
    // is read just as if it had been typed.
    QTest::keyClick(lista->Vista(), Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(cliente->text(), QStringLiteral("0000001"));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text(),
              QString::fromUtf8("Ferretería del Puerto"));
    EXPECT_NE(QApplication::focusWidget(), cliente) << "a customer read moves on";
    EXPECT_FALSE(v.Control(QStringLiteral("OPTMonedaO"))->testAttribute(Qt::WA_ForceDisabled))
        << "reading the customer leaves the currency as free as the code left it";
    sinMensajes();

    // While a confirmation or a cancellation runs, Enter reads nothing.
    FRMFacturacion otra;
    ASSERT_TRUE(FocoDePrueba::Activa(otra));
    // The disabled Cancel button is how the window is put in that state here.
    otra.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->setEnabled(false);
    auto *codigo = control<QLineEdit>(otra, "TXTProveedor");
    codigo->setFocus();
    codigo->setText(QStringLiteral("1"));
    QTest::keyClick(codigo, Qt::Key_Return);
    // The text stays as typed, not completed to seven digits, which shows that the reading did not
    // even begin.
    EXPECT_EQ(codigo->text(), QStringLiteral("1"));
    EXPECT_TRUE(otra.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text().isEmpty());
}

// Runs `respuesta` inside a form opened by name instead of the program's, which stays
// replaced until the fixture registers the program's forms again.
void reemplazo(const char *formulario, std::function<void()> respuesta)
{
    // The answer is captured by value because the form is created later, after this function has
    // returned.
    Ventanas::Registro(QString::fromLatin1(formulario), [respuesta](QWidget *padre) {
        auto *d = new QDialog(padre);
        // The timer fires when the dialog's event loop runs, so the answer is given while the form
        // is open, and accept then ends it. With the dialog as context, nothing runs if it is
        // destroyed before.
        QTimer::singleShot(0, d, [d, respuesta] {
            respuesta();
            d->accept();
        });
        return d;
    });
}

TEST_P(VentanaFacturacion, TheRightButtonOpensTheLookupOfEachBox)
{
    barro({});
    FRMFacturacion v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    elijo(v, "FA");
    QStringList pedidos;
    // CodigoConsulta carries the request in and the answer out, so it must be noted before it is
    // overwritten.
    reemplazo("FRMConsultaClientes", [&pedidos] {
        pedidos << CodigoConsulta + QLatin1Char('/') + SubtipoConsulta;
        CodigoConsulta = QStringLiteral("0000001");
    });
    reemplazo("FRMConsVarias", [&pedidos] {
        pedidos << CodigoConsulta + QLatin1Char('/') + SubtipoConsulta;
        // The answer packs type, branch and number: "E", "0003" and "00000077". The checks after
        // the press on TXTNumero look for each part in its own place.
        CodigoConsulta = QStringLiteral("E000300000077");
    });
    // Sends only the press, without a release, since the lookups open on the press.
    const auto derecho = [&v](const char *nombre, Qt::KeyboardModifiers teclas = {}) {
        QTest::mousePress(v.Control(QString::fromLatin1(nombre)), Qt::RightButton, teclas);
    };
    derecho("TXTProveedor");
    EXPECT_EQ(control<QLineEdit>(v, "TXTProveedor")->text(), QStringLiteral("0000001"));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text(),
              QString::fromUtf8("Ferretería del Puerto"))
        << "the answer is read as Enter reads it";
    // The customer chosen by the step before goes into this request: "0000001" followed by "P" is
    // the code asked for.
    derecho("TXTNumero");
    EXPECT_EQ(control<QLineEdit>(v, "TXTNumeroS")->text(), QStringLiteral("0003"));
    EXPECT_EQ(control<QLineEdit>(v, "TXTNumero")->text(), QStringLiteral("00000077"));
    EXPECT_EQ(v.Comprobante().tipoPedido, QStringLiteral("E"));
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("C/F"), QStringLiteral("0000001P/PEDREMCS")}))
        << "an invoice lists the orders with items still to invoice";
    dialogos.olvido();
    // The kind of voucher changes the subtype asked for. The invoice asked with PEDREMCS, while
    // the credit note asks with PEDREM and an "R" for the delivery note.
    elijo(v, "CR");
    derecho("TXTRemitoS");
    EXPECT_EQ(pedidos.last(), QStringLiteral("0000001R/PEDREM")) << "a credit note lists all";

    // The customer-account lookup is not part of the program yet: nothing opens.
    Ventanas::Retiro(QStringLiteral("FRMMovProvCli"));
    derecho("TXTAplicacion");
    EXPECT_TRUE(control<QLineEdit>(v, "TXTAplicacion")->text().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_P(VentanaFacturacion, TheReferenceIsChosenFromTheCodedTableWhereTheInstallationHasIt)
{
    barro({});
    QString pedido;
    reemplazo("FRMConsulta", [&pedido] {
        pedido = CodigoConsulta;
        CodigoConsulta = QStringLiteral("OBRA-17");
    });
    for (const char *instalacion : {"", "PELN"}) {
        SCOPED_TRACE(instalacion);
        // Set before the window is constructed, so each turn sees a window opened under its own
        // installation.
        DatosGenerales.NMOD = QString::fromLatin1(instalacion);
        pedido.clear();
        FRMFacturacion v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        // The reference box is inside the tabs, and a disabled widget receives no mouse events.
        v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setEnabled(true);
        auto *referencia = control<QLineEdit>(v, "TXTNroReferencia");
        QTest::mousePress(referencia, Qt::RightButton);
        const bool conConsulta = *instalacion != '\0';
        // Without the installation the replaced form never runs, so the request stays empty and so
        // does the box. With it, the form is asked with "K" and its answer is written in the box.
        EXPECT_EQ(pedido, QLatin1String(conConsulta ? "K" : ""));
        EXPECT_EQ(referencia->text(), QLatin1String(conConsulta ? "OBRA-17" : ""));
    }
    DatosGenerales.NMOD.clear();
}

TEST_P(VentanaFacturacion, ShiftAndTheRightButtonOnTheCustomerOpensANewCustomer)
{
    barro({});
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    // The menu entry is found by position, so its text is checked next: a reordered menu fails
    // here and not in a confusing way later.
    QAction *maestro = principal.Item(32, 1);
    ASSERT_NE(maestro, nullptr);
    ASSERT_EQ(maestro->text(), QStringLiteral("&Clientes"));
    principal.show();
    FRMFacturacion v;
    v.show();
    // Counts the customer windows inside the main window's area; each comparison adds 1 or 0.
    const auto clientes = [&principal] {
        int n = 0;
        for (QMdiSubWindow *w : principal.Area()->subWindowList())
            n += qobject_cast<FRMClientes *>(w->widget()) != nullptr;
        return n;
    };
    // The same press is tried with the menu entry disabled and then enabled, so the permission is
    // the only difference between no window and one.
    MDIMenuPrincipal::Habilito(maestro, false);
    QTest::mousePress(v.Control(QStringLiteral("TXTProveedor")), Qt::RightButton,
                      Qt::ShiftModifier);
    EXPECT_EQ(clientes(), 0) << "not for a user who may not open the customer master";
    MDIMenuPrincipal::Habilito(maestro, true);
    QTest::mousePress(v.Control(QStringLiteral("TXTProveedor")), Qt::RightButton,
                      Qt::ShiftModifier);
    ASSERT_EQ(clientes(), 1);
    auto *nuevo = qobject_cast<FRMClientes *>(principal.Area()->subWindowList().front()->widget());
    // The customer window, asked for a new customer, starts one by itself.
    EXPECT_TRUE(QTest::qWaitFor([nuevo] { return nuevo->Modo() == QLatin1String("N"); }));
    // subWindowList() returns its list by value, so closing windows does not disturb the walk.
    for (QMdiSubWindow *w : principal.Area()->subWindowList())
        w->close();
}

TEST_P(VentanaFacturacion, TheDatesAndTheRateFillThemselvesOnADoubleClick)
{
    barro({});
    FRMFacturacion v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    auto *emision = control<EditFecha>(v, "TXTFecEmision");
    // A date other than the working one, so that the double click has something to change.
    emision->setValor(QDate(2026, 1, 2));
    QTest::mouseDClick(emision, Qt::LeftButton);
    EXPECT_EQ(emision->Valor(), QDate(2026, 3, 10)) << "the working date, not today";
    v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setEnabled(true);
    auto *despacho = control<QLineEdit>(v, "TXTDespacho");
    QWidget *verificar = v.Control(QStringLiteral("CMDVerificarPermiso"));
    EXPECT_FALSE(verificar->isEnabled());
    // Blanks alone do not count as a permit number; the button opens only with real text.
    despacho->setText(QStringLiteral("  "));
    EXPECT_FALSE(verificar->isEnabled());
    despacho->setText(QStringLiteral("26001EC01000123X"));
    EXPECT_TRUE(verificar->isEnabled());

    // A rate left at 0 is refused where it was typed.
    auto *cotizacion = control<EditNumero>(v, "TXTCotizacion");
    cotizacion->setFocus();
    cotizacion->setValor(0);
    dialogos.olvido();
    // The check runs when the focus leaves the box, so Tab is what brings up the message, and the
    // focus must then return to the rate.
    FocoDePrueba::DejoConTab(*cotizacion);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("La cotizacion no puede ser cero"));
    EXPECT_EQ(dialogos.mostrados().front().icono, Dialogos::Icono::Exclamacion);
    EXPECT_EQ(QApplication::focusWidget(), cotizacion);
}

TEST_P(VentanaFacturacion, F2OpensTheArticleLookupWithTheVouchersRate)
{
    barro({});
    FRMFacturacion v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    // Starts at -1, a value the rate typed below cannot give, so a lookup that never opened is
    // told apart from one that received the rate.
    double cotizacion = -1;
    QString modo;
    reemplazo("FRMConsultaArticulos", [&] {
        // The rate reaches the lookup through the first numeric parameter, a global, so it is read
        // while the form is open.
        cotizacion = RutinasGenerales::ParametrosNumero[0];
        modo = SubtipoConsulta;
    });
    control<EditNumero>(v, "TXTCotizacion")->setValor(1012.5);
    auto *cliente = control<QLineEdit>(v, "TXTProveedor");
    cliente->setFocus();
    // F2 is pressed on the customer box, far from any item field, so the key has to work from the
    // header too.
    QTest::keyClick(cliente, Qt::Key_F2);
    EXPECT_EQ(cotizacion, 1012.5);
    EXPECT_EQ(modo, QStringLiteral("F"));
}

// A TEST_P runs only once its suite is instantiated; this line gives the tests above their list of
// engines.
TMOX_MOTORES_DE_PRUEBA(VentanaFacturacion);

} // namespace
