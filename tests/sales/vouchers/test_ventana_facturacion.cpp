// The wholesale invoice window offscreen, on each engine: the voucher codes a user may issue,
// the document boxes a code change leaves, the reset for the next voucher and the close box.

#include "Auditoria.h"
#include "AvisosDePrueba.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "EstacionDePrueba.h"
#include "FRMArtFacCarga.h"
#include "FRMClientes.h"
#include "FRMCobranza.h"
#include "FRMCobranzaMostrador.h"
#include "FRMComentario.h"
#include "FRMContrasenia.h"
#include "FRMFacturacion.h"
#include "FacturacionDePrueba.h"
#include "FocoDePrueba.h"
#include "GrillaArreglo.h"
#include "ImpresionesEnPdf.h"
#include "ListaOpciones.h"
#include "MDIMenuPrincipal.h"
#include "MODBonificacionesKurvel.h"
#include "NumerosYParametros.h"
#include "OpcionesDePrueba.h"
#include "ParametrosConsulta.h"
#include "PuestoDePrueba.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesNumeros.h"
#include "TextosDePrueba.h"
#include "Ventanas.h"
#include "VentanasDePrueba.h"
#include "VentanasVentas.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

#include <gtest/gtest.h>

namespace {

// Fixture for the wholesale window, run offscreen. SetUp writes the rows the header reads: the
// combos' families, one code of each kind, a tax class and two customers. The static helpers then
// work a window through its controls' names as a user would, and sinMensajes turns an unexpected
// dialog into a failure.
class VentanaFacturacion : public FacturacionDePrueba
{
protected:
    void SetUp() override
    {
        FacturacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The wildcard a user types in a search box, as "Ferr*" in a test below.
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
        for (const auto &[codigo, tipo, es] :
             {std::tuple{"FA", "FC", "S"}, std::tuple{"FR", "FO", "S"}, std::tuple{"CR", "NC", "E"},
              std::tuple{"DB", "ND", "S"}, std::tuple{"RM", "RE", "S"}, std::tuple{"RP", "RP", "S"},
              std::tuple{"DV", "DR", "E"}, std::tuple{"TI", "TQ", "S"},
              // A code of a listed kind that moves no goods in or out is never offered.
              std::tuple{"FT", "FC", "T"}}) {
            // A code's row is 70 blanks with the name in the first 15, the kind at 15 and the
            // direction of the goods at 21. The name is padded to the full 15 characters it
            // replaces, so the kind keeps its position.
            QString f(70, QLatin1Char(' '));
            f.replace(0, 15, QStringLiteral("%1").arg(QString::fromLatin1(tipo), -15));
            f.replace(15, 2, QString::fromLatin1(tipo));
            f.replace(21, 1, QString::fromLatin1(es));
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                QVariantList{QString(QStringLiteral("SI121") + QString::fromLatin1(codigo)), f}));
        }
        // The tax class of the customers: 01 followed by the voucher letter, A. It is the letter
        // the window shows for customer 0000001.
        QString impuesto(30, QLatin1Char(' '));
        impuesto.replace(0, 9, QStringLiteral("Inscripto"));
        impuesto.replace(15, 3, QStringLiteral("01A"));
        filaTablas(QStringLiteral("SI021C01"), impuesto);
        // The first customer can be invoiced. The second has FACTURABLE N and serves to have a
        // header refused.
        for (const char *fila :
             {"INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR) VALUES "
              "('0000001','Ferretería del Puerto','01','S','N')",
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE,CALCPIBPR) VALUES "
              "('0000002','Cliente Suspendido','01','N','N')"})
            ejecuto(QString::fromUtf8(fila));
    }
    // These settings are globals that tests change freely, so they are emptied here for the test
    // that follows, before the base takes the company down.
    void TearDown() override
    {
        DatosGenerales.FacSoloPedidos.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.Comodin.clear();
        // Forms a test replaced are registered again as the program has them.
        VentanasVentas::Registro();
        FacturacionDePrueba::TearDown();
    }
    // The user's options of area "FC": "S" at the positions given (from 1).
    void barro(std::initializer_list<int> posiciones)
    {
        // The old row goes first because tests call this again with other positions, and a second
        // row under the same key would leave two sets of options for one user.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI051VENTAS  FC'"));
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI051VENTAS  FC','%1')")
                    .arg(OpcionesBarradas(posiciones)));
    }
    // Finds a control by its name and type. A missing one is recorded as a failure with its name,
    // but the function returns a value and so cannot use ASSERT: the caller receives the null.
    template <class T> static T *control(FRMFacturacion &v, const char *nombre)
    {
        auto *c = qobject_cast<T *>(v.Control(QString::fromLatin1(nombre)));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // The codes as the combo lists them, from its first column without padding. The order is the
    // combo's own, so callers that do not test it sort the result.
    static QStringList codigos(FRMFacturacion &v)
    {
        auto *combo = control<ComboMultiColumna>(v, "COMCodMovimiento");
        QStringList lista;
        for (int i = 0; i < combo->ListCount(); ++i)
            lista << combo->Columna(i, 0).trimmed();
        return lista;
    }
    // Sets the code and reads it back, so a code the user is not offered fails here and not later
    // at some box that did not change.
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
            // A branch and its number belong to one document and must open and close together.
            // After this check the number's state stands for both.
            EXPECT_EQ(s->isEnabled(), n->isEnabled()) << numero;
            c << QString::fromLatin1(n->isEnabled() ? "+" : "-") +
                     (s->text().isEmpty() && n->text().isEmpty() ? QStringLiteral("v") : QString());
        }
        return c.join(QLatin1Char(' '));
    }
    // Writes in the boxes that are open, so a box the code closed stays empty and does not pass
    // later for one that kept its text.
    static void lleno(FRMFacturacion &v)
    {
        for (const char *nombre : {"TXTNumeroS", "TXTNumero", "TXTRemitoS", "TXTRemito",
                                   "TXTAplicacionS", "TXTAplicacion"})
            if (control<QLineEdit>(v, nombre)->isEnabled())
                control<QLineEdit>(v, nombre)->setText(QStringLiteral("0001"));
    }
    // The export data's tab, wherever the tabs before it leave it.
    static int exportacion(FRMFacturacion &v)
    {
        // Looks for the tab by its title because its index may change with the tabs before it. The
        // title holds the mnemonic's ampersand, which tabText returns as well.
        auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"));
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QString::fromUtf8("E&xportación"))
                return i;
        ADD_FAILURE() << "no export tab";
        return -1;
    }
    // Reports each message shown since the last olvido(), so a test that expects a dialog has to
    // forget it before calling this.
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
    // With 12 barred the code CR disappears, and with 9 both FA and FR, since one position governs
    // FC and FO. FT is of kind FC but its direction is T, so it is missing even from the full
    // list.
    const Caso casos[] = {
        {{}, "CR DB DV FA FR RM RP TI"},
        {{12}, "DB DV FA FR RM RP TI"},
        {{9}, "CR DB DV RM RP TI"},
        {{9, 12, 13, 14, 15, 16, 18}, ""},
    };
    for (const Caso &k : casos) {
        // The options have to be stored before the window is built, and each case builds its own
        // window to read them.
        barro(k.barradas);
        FRMFacturacion v;
        QStringList lista = codigos(v);
        lista.sort();
        EXPECT_EQ(lista.join(QLatin1Char(' ')), QLatin1String(k.codigos));
        if (!lista.isEmpty()) {
            EXPECT_EQ(control<ComboMultiColumna>(v, "COMCodMovimiento")->ListIndex(), 0)
                << "the first code is chosen";
        }
    }
}

TEST_P(VentanaFacturacion, ACodeChangeLeavesTheDocumentBoxesOfItsKind)
{
    barro({});
    for (const auto &[contra, esperado] :
         {std::pair{"S", "+v -v -v"}, std::pair{"N", "-v +v -v"}}) {
        // The same setting closes opposite boxes for DV: against orders it leaves the order's box
        // open, otherwise the delivery note's. Both come empty although text was written under FA,
        // so the change of code clears them.
        DatosGenerales.FacSoloPedidos = QString::fromLatin1(contra);
        FRMFacturacion v;
        elijo(v, "FA");
        lleno(v);
        elijo(v, "DV");
        EXPECT_EQ(cajas(v), QLatin1String(esperado)) << "against orders " << contra;
        EXPECT_EQ(v.Comprobante().codigo.tipo, QStringLiteral("DR"));
    }

    DatosGenerales.FacSoloPedidos = QStringLiteral("N");
    FRMFacturacion v;
    elijo(v, "FA");
    lleno(v);
    EXPECT_EQ(cajas(v), QStringLiteral("+ + +"));
    // RM closes and empties the three boxes, and DB then opens the applied voucher alone. That box
    // reads "+v" because its text went with RM and nothing has been typed since.
    elijo(v, "RM");
    EXPECT_EQ(cajas(v), QStringLiteral("-v -v -v"));
    elijo(v, "DB");
    EXPECT_EQ(cajas(v), QStringLiteral("-v -v +v"))
        << "a debit note leaves the boxes a delivery note closed as they were";
    sinMensajes();
}

TEST_P(VentanaFacturacion, TheResetEmptiesTheVoucherButKeepsCodeBranchDatesAndRate)
{
    // Position 22 bars changing the issue date, and the reset has to respect it when it opens the
    // header again.
    barro({22});
    for (const char *pais : {"", "P"}) {
        DatosGenerales.PAIS = QString::fromLatin1(pais);
        FRMFacturacion v;
        v.show();
        elijo(v, "FA");
        control<QLineEdit>(v, "TXTProveedor")->setText(QStringLiteral("0000001"));
        lleno(v);
        control<EditNumero>(v, "TXTBonif1")->setValor(5);
        control<ComboMultiColumna>(v, "COMFiscal")->setValor(QStringLiteral("E"));
        control<EditNumero>(v, "TXTCotizacion")->setValor(950);
        const QDate vencimiento(2026, 4, 9);
        control<EditFecha>(v, "TXTFecVencimiento")->setValor(vencimiento);
        // The tabs normally open once a header is accepted. They are opened by hand here so that
        // the reset has something to close.
        v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setEnabled(true);

        // The window is now full of values that differ from those of a new voucher, so what the
        // reset keeps (code, rate, due date) can be told from what it empties or sets again.
        v.LimpioComprobante();

        EXPECT_EQ(control<QLineEdit>(v, "TXTProveedor")->text().isEmpty(), *pais == '\0')
            << "the customer stays only in country P";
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
        EXPECT_EQ(c.ultimoItem, -1);
        EXPECT_EQ(c.codigoAplicado, QStringLiteral("00"));
        EXPECT_EQ(c.codigo.tipo, QStringLiteral("FC")) << "the code read stays";
        // mid() counts from 0, so index 21 is the option at position 22, the one barred above.
        EXPECT_EQ(c.opciones.mid(21, 1), QStringLiteral("S"));
    }
}

TEST_P(VentanaFacturacion, TheCloseBoxClosesAVoucherWithoutItemsWithoutAsking)
{
    // Position 33 makes the close box ask consent when the voucher has items. There are none here,
    // with or without a customer, so the window closes without a question.
    barro({33});
    DatosGenerales.VariosPreDefecto = QStringLiteral("N");
    for (const char *cliente : {"", "0000001"}) {
        int cierres = 0;
        SesionFacturacion::Servicios servicios;
        // The service is replaced by a counter, which shows that closing the window releases the
        // printer's port once and needs no printer.
        servicios.cierroImpresoraFiscal = [&cierres] { ++cierres; };
        FRMFacturacion v(nullptr, servicios);
        v.show();
        control<QLineEdit>(v, "TXTProveedor")->setText(QString::fromLatin1(cliente));
        // The window is left with a numbering other than the company's default N. Closing must
        // bring the default back, or the next window would start with the last branch's way of
        // numbering.
        DatosGenerales.VariosPre = QStringLiteral("S"); // as an electronic branch leaves it
        EXPECT_TRUE(v.close()) << cliente;
        EXPECT_EQ(cierres, 1) << "the fiscal printer's port is closed";
        EXPECT_EQ(DatosGenerales.VariosPre, QStringLiteral("N")) << "the company's numbering";
    }
    DatosGenerales.VariosPreDefecto.clear();
    DatosGenerales.VariosPre.clear();
    sinMensajes();
}

// Cancel with the customer search open only empties the customer box; with no customer typed
// it closes the window.
TEST_P(VentanaFacturacion, CancelEmptiesTheCustomerUnderItsSearchAndClosesAWindowWithoutOne)
{
    FRMFacturacion v;
    v.show();
    auto *cliente = control<QLineEdit>(v, "TXTProveedor");
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
    // This is the state a customer search leaves: text in the box, the box disabled and the result
    // list visible. Setting it directly avoids depending on the search itself.
    cliente->setText(QStringLiteral("Ferre"));
    cliente->setEnabled(false);
    v.TablaConsulta()->show();
    ASSERT_TRUE(v.TablaConsulta()->isVisible());
    QTest::mouseClick(cancelar, Qt::LeftButton);
    EXPECT_TRUE(cliente->text().isEmpty());
    EXPECT_TRUE(cliente->isEnabled());
    EXPECT_TRUE(v.isVisible()) << "the window stays with the search open";

    v.TablaConsulta()->hide();
    // Three blanks count as no customer typed. With the list hidden, Cancel then goes on to close
    // the window.
    cliente->setText(QStringLiteral("   "));
    QTest::mouseClick(cancelar, Qt::LeftButton);
    EXPECT_FALSE(v.isVisible()) << "no customer typed: the window closes";
    sinMensajes();
}

TEST_P(VentanaFacturacion, AnAcceptedHeaderLocksThePanelAndOpensTheTabs)
{
    barro({});
    FRMFacturacion v;
    // Qt reports a focus widget only for the active window, so the tests that look at the focus
    // activate theirs first.
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    elijo(v, "FA");
    // The customer is typed as "1" and must come back as "0000001", the code as it is stored.
    control<QLineEdit>(v, "TXTProveedor")->setText(QStringLiteral("1"));
    v.Continuo();
    sinMensajes();
    EXPECT_FALSE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
    auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"));
    EXPECT_TRUE(tabs->isEnabled());
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The exact control is not fixed here; what matters is that the focus left the locked panel
    // for some control inside the tabs.
    EXPECT_TRUE(tabs->isAncestorOf(QApplication::focusWidget()))
        << "the focus goes into the header data";
    EXPECT_EQ(control<QLineEdit>(v, "TXTProveedor")->text(), QStringLiteral("0000001"))
        << "the code is shown completed";
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text(),
              QString::fromUtf8("Ferretería del Puerto"));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LabelX"))->text(), QStringLiteral("A"));
    // State 1 is a header accepted with no line yet. A first line with a value takes it to 2, and
    // the reset returns it to 0.
    EXPECT_EQ(v.Comprobante().estadoDatosCabeza, 1);
    EXPECT_FALSE(tabs->isTabEnabled(exportacion(v))) << "no export data for letter A";
    EXPECT_TRUE(v.Control(QStringLiteral("OPTMonedaO"))->isEnabled())
        << "a code that fixes no currency leaves it free";
}

TEST_P(VentanaFacturacion, EnterOnTheCustomerTakesItsOwnVoucherCode)
{
    barro({});
    // The customer has a voucher code of its own, RM, which differs from the FA chosen by the
    // user, so the change can only come from reading the customer.
    ejecuto(QStringLiteral("UPDATE CLIENTES SET CODFACT = 'RM' WHERE NUMERO = '0000001'"));
    FRMFacturacion v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    elijo(v, "FA");
    lleno(v);
    auto *cliente = control<QLineEdit>(v, "TXTProveedor");
    cliente->setFocus();
    cliente->setText(QStringLiteral("1"));
    QTest::keyClick(cliente, Qt::Key_Return);
    EXPECT_EQ(control<ComboMultiColumna>(v, "COMCodMovimiento")->Valor().trimmed(),
              QStringLiteral("RM"));
    EXPECT_EQ(v.Comprobante().codigo.tipo, QStringLiteral("RE"));
    // Taking the customer's code has to run the same steps as choosing it in the combo: the boxes
    // filled under FA are closed and emptied.
    EXPECT_EQ(cajas(v), QStringLiteral("-v -v -v")) << "the boxes of the code taken";
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text(),
              QString::fromUtf8("Ferretería del Puerto"));
    sinMensajes();
}

TEST_P(VentanaFacturacion, AnInvoiceOfLetterEOpensItsExportDataInForeignCurrency)
{
    barro({});
    // A second tax class, 05 with letter E, given to the same customer. The letter is what opens
    // the export tab, as the customer is otherwise the one of the letter A test.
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
    EXPECT_TRUE(tabs->isTabEnabled(exportacion(v)));
    EXPECT_TRUE(v.Control(QStringLiteral("COMIncoterms"))->isEnabled());
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LabelX"))->text(), QStringLiteral("E"));
    // Entry 1 of the currency options is the foreign one. The code FA has a blank where a code
    // fixes its currency, so the letter is free to choose.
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
    // Two refusals at different boxes: a customer that may not be invoiced, and an applied
    // voucher, 42, that is not on file for a good customer. Each must show one message and put the
    // focus where the mistake is.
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
        dialogos.olvido();
        v.Continuo();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().front().texto, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(QApplication::focusWidget(), v.Control(QString::fromLatin1(k.foco)));
        EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
        // The window marks itself as busy while it accepts. A refusal has to clear that mark, and
        // the panel stays open for the user to mend the box.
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
    cliente->setText(QStringLiteral("Ferr*"));
    QTest::keyClick(cliente, Qt::Key_Return);
    BrowseGrid *lista = v.TablaConsulta();
    // The list may appear after the key event has returned, so the test runs the event loop until
    // it is visible.
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->isVisible(); }));
    EXPECT_TRUE(v.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text().isEmpty())
        << "no customer is read";
    ASSERT_EQ(lista->CantidadFilas(), 1);
    // The box's lower edge is mapped to the window's coordinates because the box lies inside a
    // panel, and its own position is relative to that parent.
    EXPECT_GE(lista->y(), cliente->mapTo(&v, QPoint(0, cliente->height())).y())
        << "the list opens under the box";
    lista->setFilaActual(0);
    // Enter on the list writes the code into the box and then reads the customer as if it had been
    // typed, which is why the name appears and the focus moves on.
    QTest::keyClick(lista->Vista(), Qt::Key_Return);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(cliente->text(), QStringLiteral("0000001"));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text(),
              QString::fromUtf8("Ferretería del Puerto"));
    EXPECT_NE(QApplication::focusWidget(), cliente) << "a customer read moves on";
    // isEnabled would also be false under a disabled parent, and the tabs are still closed before
    // the header is accepted. WA_ForceDisabled tells whether the control itself was disabled.
    EXPECT_FALSE(v.Control(QStringLiteral("OPTMonedaO"))->testAttribute(Qt::WA_ForceDisabled))
        << "reading the customer leaves the currency as free as the code left it";
    sinMensajes();

    // While a confirmation or a cancellation runs, Enter reads nothing.
    FRMFacturacion otra;
    ASSERT_TRUE(FocoDePrueba::Activa(otra));
    // A disabled Cancel button is how the window shows that a confirmation or a cancellation is
    // running. Enter then leaves the "1" as typed, neither completed nor looked up.
    otra.findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->setEnabled(false);
    auto *codigo = control<QLineEdit>(otra, "TXTProveedor");
    codigo->setFocus();
    codigo->setText(QStringLiteral("1"));
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_EQ(codigo->text(), QStringLiteral("1"));
    EXPECT_TRUE(otra.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text().isEmpty());
}

// Runs `respuesta` inside a form opened by name instead of the program's, which stays
// replaced until the fixture registers the program's forms again.
void reemplazo(const char *formulario, std::function<void()> respuesta)
{
    // Registers a dialog under the form's name that answers by itself. The callback is captured by
    // value because it is called long after this function has returned.
    Ventanas::Registro(QString::fromLatin1(formulario), [respuesta](QWidget *padre) {
        auto *d = new QDialog(padre);
        // A modal dialog blocks its caller, so the answer is queued for the moment its event loop
        // runs. The dialog is the timer's context: if it is destroyed first, the call is dropped.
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
    reemplazo("FRMConsultaClientes", [&pedidos] {
        pedidos << CodigoConsulta + QLatin1Char('/') + SubtipoConsulta;
        CodigoConsulta = QStringLiteral("0000001");
    });
    reemplazo("FRMConsVarias", [&pedidos] {
        pedidos << CodigoConsulta + QLatin1Char('/') + SubtipoConsulta;
        // The answer is one text that the window has to divide: "E" is the order's type, "0003"
        // its branch and "00000077" its number, each checked below in its own place.
        CodigoConsulta = QStringLiteral("E000300000077");
    });
    const auto derecho = [&v](const char *nombre, Qt::KeyboardModifiers teclas = {}) {
        QTest::mousePress(v.Control(QString::fromLatin1(nombre)), Qt::RightButton, teclas);
    };
    derecho("TXTProveedor");
    EXPECT_EQ(control<QLineEdit>(v, "TXTProveedor")->text(), QStringLiteral("0000001"));
    EXPECT_EQ(v.findChild<QLabel *>(QStringLiteral("LBLTexto0"))->text(),
              QString::fromUtf8("Ferretería del Puerto"))
        << "the answer is read as Enter reads it";
    // The customer read by the first lookup is part of the second request, "0000001P/PEDREMCS", so
    // the order of these two clicks matters.
    derecho("TXTNumero");
    EXPECT_EQ(control<QLineEdit>(v, "TXTNumeroS")->text(), QStringLiteral("0003"));
    EXPECT_EQ(control<QLineEdit>(v, "TXTNumero")->text(), QStringLiteral("00000077"));
    EXPECT_EQ(v.Comprobante().tipoPedido, QStringLiteral("E"));
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("C/F"), QStringLiteral("0000001P/PEDREMCS")}))
        << "an invoice lists the orders with items still to invoice";
    dialogos.olvido();
    elijo(v, "CR");
    derecho("TXTRemitoS");
    // The subtype changes with the voucher's kind: PEDREMCS for the invoice and PEDREM for the
    // credit note, where no restriction to open items applies.
    EXPECT_EQ(pedidos.last(), QStringLiteral("0000001R/PEDREM")) << "a credit note lists all";

    // The customer-account lookup is not part of the program yet: nothing opens.
    Ventanas::Retiro(QStringLiteral("FRMMovProvCli"));
    // With no form registered under the name the click must end quietly: no text in the box and no
    // modal dialog left waiting.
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
    // The lookup exists under PELN and not under an empty NMOD. There the request stays empty,
    // which shows that the form was not opened at all.
    for (const char *instalacion : {"", "PELN"}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = QString::fromLatin1(instalacion);
        pedido.clear();
        FRMFacturacion v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        // A disabled widget receives no mouse press, and the box is on the tabs that stay closed
        // until a header is accepted.
        v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setEnabled(true);
        auto *referencia = control<QLineEdit>(v, "TXTNroReferencia");
        QTest::mousePress(referencia, Qt::RightButton);
        const bool conConsulta = *instalacion != '\0';
        EXPECT_EQ(pedido, QLatin1String(conConsulta ? "K" : ""));
        EXPECT_EQ(referencia->text(), QLatin1String(conConsulta ? "OBRA-17" : ""));
    }
    DatosGenerales.NMOD.clear();
}

TEST_P(VentanaFacturacion, ShiftAndTheRightButtonOnTheCustomerOpensANewCustomer)
{
    barro({});
    // The main menu needs a workstation's settings to load, so they are set up before it and
    // checked before it is built.
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    // The entry is found by its place in the menu and its text is checked at once, so that a
    // reordered menu fails here and not by enabling another entry.
    QAction *maestro = principal.Item(32, 1);
    ASSERT_NE(maestro, nullptr);
    ASSERT_EQ(maestro->text(), QStringLiteral("&Clientes"));
    principal.show();
    FRMFacturacion v;
    v.show();
    // Counts the customer windows in the main window's area, where this form opens as a subwindow
    // and not as a dialog.
    const auto clientes = [&principal] {
        int n = 0;
        for (QMdiSubWindow *w : principal.Area()->subWindowList())
            n += qobject_cast<FRMClientes *>(w->widget()) != nullptr;
        return n;
    };
    // The user's right to the customer master is the state of its menu entry. The same click is
    // made with the entry disabled and then enabled, so nothing else differs between no window and
    // one.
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
    // The subwindows are closed while the main window that holds them still exists.
    for (QMdiSubWindow *w : principal.Area()->subWindowList())
        w->close();
}

TEST_P(VentanaFacturacion, TheDatesAndTheRateFillThemselvesOnADoubleClick)
{
    barro({});
    FRMFacturacion v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    auto *emision = control<EditFecha>(v, "TXTFecEmision");
    emision->setValor(QDate(2026, 1, 2));
    // The box holds 2 January and must take the working date the fixture sets, 10 March 2026,
    // which does not depend on the day the tests run.
    QTest::mouseDClick(emision, Qt::LeftButton);
    EXPECT_EQ(emision->Valor(), QDate(2026, 3, 10)) << "the working date, not today";
    v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"))->setEnabled(true);
    auto *despacho = control<QLineEdit>(v, "TXTDespacho");
    QWidget *verificar = v.Control(QStringLiteral("CMDVerificarPermiso"));
    EXPECT_FALSE(verificar->isEnabled());
    // Blanks are not a clearance number, so the button stays disabled until there is real text.
    despacho->setText(QStringLiteral("  "));
    EXPECT_FALSE(verificar->isEnabled());
    despacho->setText(QStringLiteral("26001EC01000123X"));
    EXPECT_TRUE(verificar->isEnabled());

    // A rate left at 0 is refused where it was typed.
    auto *cotizacion = control<EditNumero>(v, "TXTCotizacion");
    cotizacion->setFocus();
    cotizacion->setValor(0);
    dialogos.olvido();
    // The check runs when the focus leaves the box, so the Tab key is needed; setting the value
    // alone shows nothing. The focus then returns to the rate.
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
    // Starts at a value no rate has, so that 1012.5 can come only from the parameter the window
    // passes.
    double cotizacion = -1;
    QString modo;
    reemplazo("FRMConsultaArticulos", [&] {
        cotizacion = RutinasGenerales::ParametrosNumero[0];
        modo = SubtipoConsulta;
    });
    // The rate travels to the lookup in the first numeric parameter and the mode F in the subtype,
    // both set before the form opens.
    control<EditNumero>(v, "TXTCotizacion")->setValor(1012.5);
    auto *cliente = control<QLineEdit>(v, "TXTProveedor");
    cliente->setFocus();
    QTest::keyClick(cliente, Qt::Key_F2);
    EXPECT_EQ(cotizacion, 1012.5);
    EXPECT_EQ(modo, QStringLiteral("F"));
}

TEST_P(VentanaFacturacion, TheTotalsTabShowsTheTaxesOfTheCountryUnderTheirNames)
{
    barro({});
    struct Caso
    {
        const char *pais;
        const char *vistas; // the boxes shown, by number
        std::initializer_list<std::pair<int, const char *>> rotulos;
    };
    // An empty country shows the 13 boxes, and the others a part of them. A number is the box's
    // place in the arrays of the window, so the same box changes its name: 4 is "I.V.A.", "I.G.V."
    // or "I.C.M.S.", while C and B are checked for the boxes alone.
    const Caso casos[] = {
        {"",
         "0 1 2 3 4 5 6 7 8 9 10 11 12",
         {{4, "I.V.A."}, {5, "Liberado/No Inscripto"}, {8, "Percepción Ing.Brutos"}}},
        {"C", "0 1 3 4 9 10 11 12", {}},
        {"B", "0 1 3 4 9 10 11 12", {}},
        {"U", "0 1 3 4 5 9 10 11 12", {{5, "C.O.F.I.S."}}},
        {"R", "0 1 3 4 6 9 10 11 12", {{4, "I.G.V."}, {6, "I.S.C."}}},
        {"Z", "0 1 3 4 7 9 10 11 12", {{4, "I.C.M.S."}, {7, "I.C.M.S. Substit."}}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.pais);
        DatosGenerales.PAIS = QString::fromLatin1(k.pais);
        FRMFacturacion v;
        v.show();
        auto *tabs = v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"));
        QWidget *pagina = tabs->widget(2);
        EXPECT_EQ(tabs->tabText(2), QStringLiteral("&Totales"));
        QStringList vistas;
        // The totals page is not the current tab, so isVisible would be false for every box.
        // isVisibleTo asks whether the box would show once its page does.
        for (int n = 0; n <= 12; ++n)
            if (v.Control(QStringLiteral("TXTTotales_%1").arg(n))->isVisibleTo(pagina))
                vistas << QString::number(n);
        EXPECT_EQ(vistas.join(QLatin1Char(' ')), QLatin1String(k.vistas));
        for (const auto &[caja, rotulo] : k.rotulos) {
            auto *etiqueta = v.findChild<QLabel *>(QStringLiteral("LBLTXTTotales_%1").arg(caja));
            ASSERT_NE(etiqueta, nullptr);
            EXPECT_EQ(etiqueta->text(), QString::fromUtf8(rotulo));
        }
    }
}

TMOX_MOTORES_DE_PRUEBA(VentanaFacturacion);

// A line as the user enters it in the item dialog; `acepta` false leaves the dialog instead.
struct LineaDeDialogo
{
    // The tests fill these fields by position, so {"A2", 1, 50.00, 10} is article, units, price
    // and discount. Inserting a field before another would silently give the old values a new
    // meaning.
    const char *articulo = "A1";
    double cantidad = 1;
    double precio = 0;
    float descuento = 0;
    double bonificada = 0;
    bool acepta = true;
};

// The items tab of an invoice whose header was accepted, for customer 0000001 (VAT 21 % on
// articles A1 to A6 of tax code 01), with the item dialog played as a user would.
class ItemsFacturacion : public VentanaFacturacion
{
protected:
    // On top of the window's rows this sets the decimals and formats of the amounts, so the totals
    // are the same whatever the company's settings, and writes tax rows that make the expected VAT
    // easy to work out: 21 % on the net.
    void SetUp() override
    {
        VentanaFacturacion::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        barro({});
        // A copy of the whole settings object, as the tests below change many of its members.
        m_generales = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.FormatoPrecios = QStringLiteral("########,##0.00");
        DatosGenerales.FormatoCantidades = QStringLiteral("#######0.00");
        // With minimums of 0 no perception is held back for being too small.
        DatosGenerales.MinimoPerc = 0;
        DatosGenerales.MinimoIVARG212 = 0;
        // Line 1 is shown apart by the internal row and the customer's class, and taxed at 21 %
        // by the article's code.
        const auto fila = [](const char *nombre, int posicion, const char *letra) {
            // A row of 100 blanks with a name at the start and a mark at the position given. Later
            // values are written over blanks of the same length, so the fields do not move.
            QString f(100, QLatin1Char(' '));
            f.replace(0, int(qstrlen(nombre)), QString::fromLatin1(nombre));
            f.replace(posicion, int(qstrlen(letra)), QString::fromLatin1(letra));
            return f;
        };
        filaTablas(QStringLiteral("SI021I08"), fila("Internos", 18, "A"));
        // The base fixture wrote this class with the letter alone. It is deleted and written again
        // as "01AA", where the character added after the letter is the customer's class for
        // showing the tax apart.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE = 'SI021C01'"));
        filaTablas(QStringLiteral("SI021C01"), fila("Inscripto", 15, "01AA"));
        QString iva = fila("IVA 21", 18, "D");
        // The rate takes 7 characters from 25, right-aligned, so "  21.00" keeps what follows in
        // place.
        iva.replace(25, 7, QStringLiteral("  21.00"));
        iva.replace(60, 1, QStringLiteral("1"));
        filaTablas(QStringLiteral("SI021A01"), iva);
        for (int n = 1; n <= 6; ++n)
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,MODIFDESCR) "
                                   "VALUES ('A%1','Artículo %1','01','N')")
                        .arg(n));
    }
    void TearDown() override
    {
        if (m_guardados)
            DatosGenerales = m_generales;
        DatosGenerales.NMOD.clear();
        VentanaFacturacion::TearDown();
    }

    // The window with the header of an invoice accepted and the items tab entered.
    // With `entro` false the items tab is left for the test to enter.
    void abro(FRMFacturacion &v, bool entro = true)
    {
        // Accepting a header moves the focus, and the grid takes keys only with it, so the window
        // is activated before anything is typed.
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        elijo(v, "FA");
        control<QLineEdit>(v, "TXTProveedor")->setText(QStringLiteral("1"));
        control<ComboMultiColumna>(v, "COMVendedor")->setValor(QStringLiteral("001"));
        v.Continuo();
        // Without an accepted header the tests of the items would fail in confusing ways, so it
        // stops here and shows the last message as the reason. The ASSERT leaves this helper only,
        // not the test that called it.
        ASSERT_EQ(v.Comprobante().estadoDatosCabeza, 1)
            << "the header is accepted: "
            << (dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().back().texto)
                   .toStdString();
        control<EditNumero>(v, "TXTCotizacion")->setValor(1); // no rate of the day is kept
        // Replaces the item dialog by a queue. Each call notes the record the window proposes,
        // before it is changed, and then fills it from the next queued line. An empty queue acts
        // as a user who leaves the dialog, so opening a line without queueing an answer is a
        // cancelled change.
        v.ArtFacCarga = [this](SesionFacturacion::RegistroItem &r) {
            recibidos.push_back(r);
            if (lineas.empty())
                return false;
            const LineaDeDialogo l = lineas.front();
            lineas.pop_front();
            if (!l.acepta)
                return false;
            r.Articulo = QString::fromLatin1(l.articulo);
            r.Descripcion = QStringLiteral("Artículo ") + r.Articulo.mid(1);
            r.Cantidad = l.cantidad;
            // Packages follow the units, so a line's quantity is the same in both measures.
            r.Bultos = l.cantidad;
            r.Precio = l.precio;
            r.Descuento = l.descuento;
            r.CantidadBonificada = l.bonificada;
            return true;
        };
        if (!entro)
            return;
        // Changing the tab runs the check of the header data, and for an invoice made from a
        // delivery note also its load. The focus then has to be on the grid for the keys of the
        // tests to arrive.
        tabs(v)->setCurrentIndex(1);
        sinMensajes();
        ASSERT_EQ(QApplication::focusWidget(), v.Items()->Tabla()->Vista())
            << "entering the items tab focuses the grid";
    }
    static QTabWidget *tabs(FRMFacturacion &v)
    {
        return v.findChild<QTabWidget *>(QStringLiteral("TBLDatos"));
    }
    static void tecla(FRMFacturacion &v, Qt::Key k)
    {
        QTest::keyClick(v.Items()->Tabla()->Vista(), k);
    }
    // Lines entered one after the other with Insert.
    void agrego(FRMFacturacion &v, std::initializer_list<LineaDeDialogo> nuevas)
    {
        // One line is queued and one Insert sent at a time, so the lines enter in the order listed
        // and the queue is empty again at the end.
        for (const LineaDeDialogo &l : nuevas) {
            lineas.push_back(l);
            tecla(v, Qt::Key_Insert);
        }
    }
    static QString celda(FRMFacturacion &v, int fila, int columna)
    {
        return v.Items()->Lineas().MatrizItems(fila, columna);
    }
    static double caja(FRMFacturacion &v, int n)
    {
        return control<EditNumero>(v, QString::number(n).prepend("TXTTotales_").toLatin1())
            ->Valor();
    }
    // Every accumulator the lines feed, to compare a voucher before and after.
    static std::vector<double> acumulados(FRMFacturacion &v)
    {
        // The boxes, the amounts kept apart for the lines and the loose sums in one vector.
        // Comparing two of them with EXPECT_EQ is exact, which detects even a cent's fraction left
        // by taking a line out and putting it back.
        const SesionFacturacion::TotalesComprobante &t = v.Items()->Totales();
        std::vector<double> a(t.Cajas.begin(), t.Cajas.end());
        a.insert(a.end(), t.TotalLinea.begin(), t.TotalLinea.end());
        for (double x : {t.SubtotalNeto, t.TotalDescArt, t.TotalRecFin, t.TotalBonific,
                         t.TotalPercIva, t.TotalComision, t.TotalComprobante})
            a.push_back(x);
        return a;
    }

    // The invoice code FA, of sign "+", printed with the format of the letter given (none for
    // an empty one).
    // `condicion` is the kind of sale condition the code demands ("C" cash, "R" credit).
    void conFormato(const char *letra, const char *condicion = " ")
    {
        // The letter is written before the fields to its right. An empty letter removes one blank
        // and shortens the text, but the later values go to absolute positions and still land at
        // 21, 59 and 61, with a blank left at 20.
        QString f(70, QLatin1Char(' '));
        f.replace(0, 7, QStringLiteral("Factura"));
        f.replace(15, 2, QStringLiteral("FC"));
        f.replace(20, 1, QString::fromLatin1(letra));
        f.replace(21, 1, QStringLiteral("S"));
        f.replace(59, 1, QStringLiteral("+"));
        f.replace(61, 1, QString::fromLatin1(condicion));
        // The code FA already has a row from the base fixture, so it is updated and not inserted.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI121FA'"),
            QVariantList{f}));
    }

    // One copy of the code's format of the letter given that goes by mail only: nothing goes
    // to paper, and a customer without an address gets nothing.
    void copiaPorMail(const char *letra)
    {
        // The row's key joins the kind FC, the format's letter and the copy number 01, so it
        // serves the code FA only after conFormato has given it the same letter.
        QString f(100, QLatin1Char(' '));
        f.replace(0, 8, QStringLiteral("ORIGINAL"));
        f.replace(22, 1, QStringLiteral("1"));
        f.replace(70, 1, QStringLiteral("S"));
        filaTablas(QStringLiteral("SI141FC") + QLatin1String(letra) + QStringLiteral("01"), f);
    }

    // The lines the played dialog will answer with, taken from the front.
    std::deque<LineaDeDialogo> lineas;
    // The records as the window handed them to the dialog, before the answer was written. A test
    // clears it to look at the next opening alone.
    std::vector<SesionFacturacion::RegistroItem> recibidos;

private:
    std::remove_cvref_t<decltype(DatosGenerales)> m_generales;
    bool m_guardados = true;
};

TEST_P(ItemsFacturacion, LinesGoThroughTheDialogIntoTheGridAndTheTotals)
{
    FRMFacturacion v;
    abro(v);
    agrego(v, {{"A1", 2, 100.00}, {"A2", 1, 50.00, 10}});
    ASSERT_EQ(recibidos.size(), 2U);
    const SesionFacturacion::RegistroItem &primero = recibidos.front();
    EXPECT_EQ(primero.Renglon, -1) << "a new line";
    EXPECT_EQ(primero.Origen, QStringLiteral("MA"));
    EXPECT_EQ(primero.Cliente, QStringLiteral("0000001"));
    EXPECT_EQ(primero.Vendedor, QStringLiteral("001"));
    EXPECT_EQ(primero.TipoComprobante, QStringLiteral("FC"));
    // The record carries the date as a number of days counted from 30 December 1899, so the
    // expected value is worked out from that day.
    EXPECT_EQ(primero.FechaEmision, QDate(1899, 12, 30).daysTo(QDate(2026, 3, 10)));
    EXPECT_EQ(celda(v, 0, SesionFacturacion::kItemNumero), QStringLiteral("001"));
    EXPECT_EQ(celda(v, 1, SesionFacturacion::kItemNumero), QStringLiteral("002"));
    EXPECT_EQ(celda(v, 1, SesionFacturacion::kItemArticulo), QStringLiteral("A2"));
    EXPECT_EQ(celda(v, 1, SesionFacturacion::kItemImporte), QStringLiteral("45"));
    EXPECT_EQ(v.Items()->Tabla()->FilaActual(), 2) << "the row after the new line";
    // 200 + 45 net, 21 % of it apart.
    EXPECT_DOUBLE_EQ(caja(v, 0), 250.00);
    EXPECT_DOUBLE_EQ(caja(v, 1), 5.00);
    EXPECT_DOUBLE_EQ(caja(v, 4), 51.45);
    EXPECT_DOUBLE_EQ(caja(v, 9), 296.45);
    EXPECT_DOUBLE_EQ(caja(v, 11), 3);
    EXPECT_EQ(v.Comprobante().ultimoItem, 1);
    // The stock checks read this global list and not the grid, so both must hold the line under
    // the same row.
    EXPECT_EQ(ItemsComprobante[1].articulo, QStringLiteral("A2"))
        << "the stock-check list has the line";

    // A letter moves to the next line whose current column starts with it; a double click
    // opens the line as Enter does.
    QTableView *vista = v.Items()->Tabla()->Vista();
    // The search works on the current column. Both descriptions start with A, so from row 0 the
    // key must go to row 1 and not stay where it is.
    v.Items()->Tabla()->setCeldaActual(0, SesionFacturacion::kItemDescripcion);
    QTest::keyClick(vista, Qt::Key_A);
    EXPECT_EQ(v.Items()->Tabla()->FilaActual(), 1);
    recibidos.clear();
    // The event goes to the viewport, where a table receives its mouse events, at the centre of a
    // cell of row 0. With nothing queued the dialog is left, and the total must be the same as
    // before.
    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {},
                       vista->visualRect(vista->model()->index(0, 1)).center());
    ASSERT_EQ(recibidos.size(), 1U);
    EXPECT_EQ(recibidos.front().Renglon, 0);
    EXPECT_DOUBLE_EQ(recibidos.front().Cantidad, 2);
    EXPECT_DOUBLE_EQ(caja(v, 9), 296.45) << "left, the line is back";
    sinMensajes();
}

TEST_P(ItemsFacturacion, TheWindowsOwnItemDialogTakesANewLineIntoTheGridAndTheTotals)
{
    // What the dialog reads of a line: its deposit (the seller's), presentation, price list and
    // the article codes' structure.
    DatosGenerales.EstructuraArticulos = QStringLiteral("12");
    filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
    filaTablas(QStringLiteral("SI01101"),
               QStringLiteral("Unidad").leftJustified(20) + QStringLiteral("1"));
    QString lista(40, QLatin1Char(' '));
    lista.replace(0, 8, QStringLiteral("Lista 01"));
    lista[16] = QLatin1Char('L');
    lista[18] = QLatin1Char('N');
    filaTablas(QStringLiteral("SI20101"), lista);
    ejecuto(QStringLiteral("UPDATE VENDEDOR SET DEPOSITO = '01' WHERE NUMERO = '001'"));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET LISTAPREC = '01' WHERE NUMERO = '0000001'"));
    ejecuto(QStringLiteral(
        "UPDATE ARTICULO SET PRESVENTA = '01', FACTURABLE = 'S' WHERE NUMERO = 'A1'"));
    FRMFacturacion v;
    // abro puts the played dialog in place of the window's own, so the original is kept first and
    // set again afterwards.
    const auto propio = v.ArtFacCarga;
    abro(v);
    v.ArtFacCarga = propio;
    QStringList rechazos;
    // The handler is registered before the key that opens the dialog, because that call does not
    // return until the dialog closes. Inside, Enter on the article reads it, and the quantity and
    // price are set after that reading so it cannot overwrite them.
    alMostrarse<FRMArtFacCarga>([this, &rechazos](FRMArtFacCarga *d) {
        const auto numero = [d](const char *nombre) {
            return qobject_cast<EditNumero *>(d->Control(QString::fromLatin1(nombre)));
        };
        auto *articulo = qobject_cast<QLineEdit *>(d->Control(QStringLiteral("TXTArticulo")));
        articulo->setFocus(Qt::OtherFocusReason);
        articulo->setText(QStringLiteral("A1"));
        QTest::keyClick(articulo, Qt::Key_Return);
        numero("TXTCantidad")->setValor(2);
        numero("TXTBultos")->setValor(2);
        numero("TXTPrecio")->setValor(100);
        d->Aceptar();
        // Still visible after Aceptar means that the line was refused. The messages are kept for
        // the test to report and the dialog is closed, or the Insert that opened it would never
        // return.
        if (d->isVisible()) {
            // A refused line would leave the dialog waiting: what refused it is the fault.
            for (const Dialogos::Mensaje &m : dialogos.mostrados())
                rechazos << m.texto;
            d->reject();
        }
    });
    tecla(v, Qt::Key_Insert);
    EXPECT_TRUE(rechazos.isEmpty()) << rechazos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(celda(v, 0, SesionFacturacion::kItemArticulo), QStringLiteral("A1"));
    EXPECT_EQ(celda(v, 0, SesionFacturacion::kItemDescripcion), QStringLiteral("Artículo 1"));
    EXPECT_EQ(celda(v, 0, SesionFacturacion::kItemImporte), QStringLiteral("200"));
    EXPECT_EQ(v.Comprobante().ultimoItem, 0);
    // 2 x 100 = 200 net, and with 21 % the total is 242, the same figures the played dialog would
    // produce.
    EXPECT_DOUBLE_EQ(caja(v, 0), 200.00);
    EXPECT_DOUBLE_EQ(caja(v, 9), 242.00);
}

TEST_P(ItemsFacturacion, ANewItemAfterRow399IsRefusedBeforeTheDialog)
{
    FRMFacturacion v;
    abro(v);
    // Fills the grid to its last row: kFilasItems is 400 and rows count from 0, so the last item
    // is 399. Tecla takes the key's number, 45 for Insert here and 13 for Enter in other tests.
    for (int n = 0; n < SesionFacturacion::kFilasItems; ++n)
        lineas.push_back({"A1", 1, 1.00});
    for (int n = 0; n < SesionFacturacion::kFilasItems; ++n)
        v.Items()->Tecla(45);
    ASSERT_EQ(v.Items()->Lineas().UltimoItem, 399);
    sinMensajes();
    // A deletion leaves a blank row, which is not reused.
    v.Items()->Tabla()->Vista()->selectRow(5);
    dialogos.respondo(Dialogos::Respuesta::Si);
    tecla(v, Qt::Key_Delete);
    ASSERT_FALSE(v.Items()->Lineas().EnUso(5));
    // Insert asks for a new line from anywhere, and Enter does so on a blank row such as 5. Both
    // must be refused although the grid has an empty row.
    for (Qt::Key k : {Qt::Key_Insert, Qt::Key_Return}) {
        dialogos.olvido();
        recibidos.clear();
        // A line is ready in the queue, so if the dialog did open it would be accepted and the
        // failure would be seen. It is removed at the end because a refusal leaves it unused.
        lineas.push_back({"A2", 1, 1.00});
        v.Items()->Tabla()->setFilaActual(5);
        tecla(v, k);
        EXPECT_TRUE(recibidos.empty()) << "the dialog does not open";
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().front().texto,
                  QStringLiteral("La cantidad de items ha superado el màximo de 400"));
        EXPECT_EQ(v.Items()->Lineas().UltimoItem, 399);
        lineas.clear();
    }
}

TEST_P(ItemsFacturacion, DeletingRow2Of5BlanksItAndTheNextItemIsNumber006)
{
    FRMFacturacion v;
    abro(v);
    agrego(v, {{"A1", 1, 10}, {"A2", 1, 20}, {"A3", 1, 30}, {"A4", 1, 40}, {"A5", 1, 50}});
    ASSERT_DOUBLE_EQ(caja(v, 0), 150);

    // Nothing selected: nothing goes, even when the question is answered Yes.
    v.Items()->Tabla()->Vista()->clearSelection();
    v.Items()->Tabla()->setFilaActual(1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    tecla(v, Qt::Key_Delete);
    EXPECT_TRUE(v.Items()->Lineas().EnUso(1));

    // Answered No: nothing either.
    v.Items()->Tabla()->Vista()->selectRow(1);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    tecla(v, Qt::Key_Delete);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(
        dialogos.mostrados().front().texto,
        QString::fromUtf8("Está seguro que desea eliminar el(los) item(s) seleccionado(s) ?"));
    EXPECT_TRUE(v.Items()->Lineas().EnUso(1));

    // Row 1 holds 20 of the 150, so 130 and 4 units remain. The rows below keep their places and
    // numbers: the deleted row is left blank.
    v.Items()->Tabla()->Vista()->selectRow(1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    tecla(v, Qt::Key_Delete);
    EXPECT_FALSE(v.Items()->Lineas().EnUso(1));
    EXPECT_TRUE(celda(v, 1, SesionFacturacion::kItemNumero).isEmpty()) << "a blank row";
    EXPECT_DOUBLE_EQ(caja(v, 0), 130) << "the line is out of the totals";
    EXPECT_DOUBLE_EQ(caja(v, 11), 4);
    EXPECT_TRUE(ItemsComprobante[1].articulo.isEmpty());

    lineas.push_back({"A6", 1, 60});
    v.Items()->Tabla()->setFilaActual(1);
    tecla(v, Qt::Key_Return); // on the blank row: a new line, after the last one
    // New lines go after the last item ever used, index 4, and so to row 5 as "006". Filling the
    // gap would give a number out of the order of entry. 130 + 60 = 190.
    EXPECT_FALSE(v.Items()->Lineas().EnUso(1));
    EXPECT_EQ(celda(v, 5, SesionFacturacion::kItemArticulo), QStringLiteral("A6"));
    EXPECT_EQ(celda(v, 5, SesionFacturacion::kItemNumero), QStringLiteral("006"));
    EXPECT_DOUBLE_EQ(caja(v, 0), 190);
}

TEST_P(ItemsFacturacion, ACancelledChangeLeavesTheTotalsExactlyAsTheyWere)
{
    // Under TEZV the bonus units are folded into the line, so a change has to undo that before the
    // dialog opens and do it again when it is left. The amounts are chosen with fractions to
    // expose rounding on the way.
    for (const char *instalacion : {"", "TEZV"}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = QString::fromLatin1(instalacion);
        DatosGenerales.DecimalPrecios = 2;
        FRMFacturacion v;
        abro(v);
        agrego(v, {{"A1", 3, 33.33, 7.5}, {"A2", 10, 12.00, 0, 2}, {"A3", 1, 0.99}});
        // Taken with the three lines in. Opening row 1 takes its line out of the totals and
        // leaving the dialog puts it back, so an exact comparison shows whether the two steps
        // cancel out.
        const std::vector<double> antes = acumulados(v);
        const QString precio = celda(v, 1, SesionFacturacion::kItemPrecio);
        recibidos.clear();
        lineas.push_back({.acepta = false});
        v.Items()->Tabla()->setFilaActual(1);
        tecla(v, Qt::Key_Return);
        ASSERT_EQ(recibidos.size(), 1U);
        EXPECT_EQ(recibidos.front().Renglon, 1) << "a change of row 1";
        EXPECT_EQ(recibidos.front().Articulo, QStringLiteral("A2"));
        // Under TEZV the grid shows 12 units at 10.00 for this line, yet the dialog must receive
        // the 10 units at 12.00 that were typed.
        EXPECT_DOUBLE_EQ(recibidos.front().Cantidad, 10) << "the units as typed";
        EXPECT_DOUBLE_EQ(recibidos.front().Precio, 12.00) << "the price as typed";
        EXPECT_EQ(acumulados(v), antes);
        EXPECT_EQ(celda(v, 1, SesionFacturacion::kItemPrecio), precio);
        EXPECT_EQ(v.Items()->Tabla()->FilaActual(), 1) << "the row stays current";
        sinMensajes();
    }
}

TEST_P(ItemsFacturacion, ABonusInTheLineKeepsItsAmountWithMoreUnits)
{
    DatosGenerales.NMOD = QStringLiteral("TEZV");
    FRMFacturacion v;
    abro(v);
    // 10 units at 12.00 are worth 120. With the 2 bonus units the line has 12, and the price drops
    // to 120 / 12 = 10, so the amount does not change.
    agrego(v, {{"A1", 10, 12.00, 0, 2}});
    EXPECT_EQ(celda(v, 0, SesionFacturacion::kItemCantidad), QStringLiteral("12"));
    EXPECT_EQ(celda(v, 0, SesionFacturacion::kItemPrecio), QStringLiteral("10"));
    EXPECT_EQ(celda(v, 0, SesionFacturacion::kItemImporte), QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(v.Items()->Lineas().FilasItems[0].Unidades, 12);
    EXPECT_DOUBLE_EQ(v.Items()->Lineas().FilasItems[0].CantidadExtra, 2);
    EXPECT_DOUBLE_EQ(caja(v, 0), 120.00);
    EXPECT_DOUBLE_EQ(caja(v, 11), 12);

    // Changed again as typed, the line is the same.
    recibidos.clear();
    // Accepting the same values again must not fold the bonus twice, which would give 14 units at
    // a lower price.
    lineas.push_back({"A1", 10, 12.00, 0, 2});
    v.Items()->Tabla()->setFilaActual(0);
    tecla(v, Qt::Key_Return);
    ASSERT_EQ(recibidos.size(), 1U);
    EXPECT_DOUBLE_EQ(recibidos.front().Cantidad, 10) << "without the bonus";
    EXPECT_DOUBLE_EQ(recibidos.front().CantidadBonificada, 2);
    EXPECT_EQ(celda(v, 0, SesionFacturacion::kItemCantidad), QStringLiteral("12"));
    EXPECT_EQ(celda(v, 0, SesionFacturacion::kItemPrecio), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(caja(v, 0), 120.00);
    EXPECT_DOUBLE_EQ(caja(v, 11), 12);
}

TEST_P(ItemsFacturacion, TheItemLimitCountsOnlyTheLinesThatCount)
{
    // A print format of three lines for the invoices of letter A.
    QString f(100, QLatin1Char(' '));
    // The format's maximum of lines takes two characters at 41, so a single digit is written with
    // a blank before it.
    f.replace(41, 2, QStringLiteral(" 3"));
    filaTablas(QStringLiteral("SI141FCA01"), f);
    // The limit comes from the format, so the code has to print with letter A for the row above to
    // be read.
    conFormato("A");
    FRMFacturacion v;
    abro(v);
    ASSERT_EQ(v.Comprobante().maximoItems, 3);
    // Four rows are in use with a limit of 3: A2 has no units, and its article has MODIFDESCR N,
    // so it does not count. The next line would be the fourth that does.
    agrego(v, {{"A1", 1, 10}, {"A2", 0, 0}, {"A3", 1, 10}, {"A4", 1, 10}});
    EXPECT_TRUE(v.Items()->Lineas().EnUso(3))
        << "a line of no units of an article whose description is fixed does not count";
    sinMensajes();
    recibidos.clear();
    lineas.push_back({"A5", 1, 10});
    // Refused before the dialog opens, so the user does not type a line that cannot be kept. The
    // queued line is unused and cleared below.
    tecla(v, Qt::Key_Insert);
    EXPECT_TRUE(recibidos.empty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("No se pueden ingresar mas de 3 Items."));
    EXPECT_FALSE(v.Items()->Lineas().EnUso(4));
    lineas.clear();
}

TEST_P(ItemsFacturacion, ARefusedChangeKeepsTheOldLineAndARefusedNewOneLeavesNothing)
{
    struct Caso
    {
        const char *nombre;
        const char *instalacion;
        const char *formato;
        LineaDeDialogo cambio; // of row 1, a line of A2 of no units
        const char *mensaje;   // how the refusal begins
        bool credito = false;  // the credit of the customer is checked
    };
    // Row 1 starts with no units and each change makes it too much in one way. With 5 units it
    // becomes the fourth counted line of 3. With 100 x 100 the net passes both the 10.000 of SKEW
    // and the credit of 500. The first and third cases have no NMOD, so the question of SKEW
    // cannot appear in them.
    const Caso casos[] = {
        {"over the item limit", "", "A", {"A2", 5, 10}, "No se pueden ingresar mas de 3 Items."},
        {"a total of $10.000 not confirmed",
         "SKEW",
         "",
         {"A2", 100, 100},
         "El total del comprobante es igual o excede los $10.000.\r\n\r\nDesea Continuar ?"},
        {"over the customer's credit", "", "", {"A2", 100, 100}, "Excede el Crédito en ", true},
    };
    QString f(100, QLatin1Char(' '));
    f.replace(41, 2, QStringLiteral(" 3"));
    filaTablas(QStringLiteral("SI141FCA01"), f);
    ejecuto(QStringLiteral("UPDATE CLIENTES SET IMPCREDITO = 500 WHERE NUMERO = '0000001'"));
    DatosGenerales.MontoCred = 1;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DatosGenerales.NMOD = QString::fromLatin1(k.instalacion);
        DatosGenerales.Credito = k.credito ? QStringLiteral("C") : QString();
        conFormato(k.formato);
        FRMFacturacion v;
        abro(v);
        agrego(v, {{"A1", 1, 10}, {"A2", 0, 10}, {"A3", 1, 10}, {"A4", 1, 10}});
        sinMensajes();
        // Both the totals and the stock list's entry are kept, since a refused change has to
        // restore the two.
        const std::vector<double> antes = acumulados(v);
        const ItemComprobante entrada = ItemsComprobante[1];
        // For the case that asks a question. The other refusals are messages, and the answer
        // queued here is dropped with olvido() at the end of the turn.
        dialogos.respondo(Dialogos::Respuesta::No);
        lineas.push_back(k.cambio);
        v.Items()->Tabla()->setFilaActual(1);
        // Called directly and not through a key event to see the result: false says that the line
        // was not taken.
        EXPECT_FALSE(v.Items()->Tecla(13));
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(dialogos.mostrados().front().texto.startsWith(QString::fromUtf8(k.mensaje)))
            << dialogos.mostrados().front().texto.toStdString();
        EXPECT_EQ(celda(v, 1, SesionFacturacion::kItemArticulo), QStringLiteral("A2"))
            << "the old line is back";
        EXPECT_EQ(celda(v, 1, SesionFacturacion::kItemCantidad), QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(v.Items()->Lineas().FilasItems[1].Unidades, 0);
        EXPECT_EQ(acumulados(v), antes) << "with its old values in the totals";
        EXPECT_EQ(ItemsComprobante[1].articulo, entrada.articulo);
        EXPECT_DOUBLE_EQ(ItemsComprobante[1].cantidad, entrada.cantidad);
        dialogos.olvido();
    }

    // A new line the question refuses is gone, and so is its amount.
    DatosGenerales.Credito.clear();
    conFormato("");
    DatosGenerales.NMOD = QStringLiteral("SKEW");
    FRMFacturacion v;
    abro(v);
    agrego(v, {{"A1", 1, 10}});
    const std::vector<double> antes = acumulados(v);
    dialogos.respondo(Dialogos::Respuesta::No);
    // 9000 plus 21 % is 10890, which with the 12.10 already there passes 10.000 and brings the
    // question up.
    lineas.push_back({"A2", 1, 9000});
    EXPECT_FALSE(v.Items()->Tecla(45));
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_FALSE(v.Items()->Lineas().EnUso(1));
    EXPECT_TRUE(ItemsComprobante[1].articulo.isEmpty());
    EXPECT_EQ(acumulados(v), antes);
    // Confirmed, it stays.
    dialogos.respondo(Dialogos::Respuesta::Si);
    lineas.push_back({"A2", 1, 9000});
    EXPECT_TRUE(v.Items()->Tecla(45));
    // The refused line had been put at row 1 and that row stays blank, so the confirmed one is at
    // row 2. The total is 10 x 1.21 + 9000 x 1.21.
    EXPECT_TRUE(v.Items()->Lineas().EnUso(2));
    EXPECT_DOUBLE_EQ(caja(v, 9), 12.10 + 10890);
}

TEST_P(ItemsFacturacion, TheFirstValueFreezesTheHeaderDataTheLinesDependOn)
{
    // The surcharge decides whether the due date is one of the values a line depends on, so the
    // same steps are run without one and with 3.
    for (const double recargo : {0.0, 3.0}) {
        SCOPED_TRACE(recargo);
        DatosGenerales.RecargoFin = recargo;
        FRMFacturacion v;
        abro(v);
        const char *congelados[] = {"COMCondCompra", "COMVendedor", "TXTBonif1", "TXTBonif2",
                                    "TXTPMP"};
        for (const char *nombre : congelados)
            EXPECT_TRUE(v.Control(QString::fromLatin1(nombre))->isEnabled()) << nombre;
        // A line's amounts were worked out with these header values. Changing them afterwards
        // would leave the lines and the totals in disagreement, so the first value closes them.
        agrego(v, {{"A1", 1, 10}});
        for (const char *nombre : congelados)
            EXPECT_FALSE(v.Control(QString::fromLatin1(nombre))->isEnabled()) << nombre;
        EXPECT_FALSE(v.Control(QStringLiteral("OPTMonedaO"))->isEnabled())
            << "the currency's frame";
        EXPECT_EQ(v.Control(QStringLiteral("TXTFecVencimiento"))->isEnabled(), recargo == 0)
            << "the due date only where it sets a surcharge";
        EXPECT_EQ(v.Comprobante().estadoDatosCabeza, 2);

        // Deleting the line leaves them as they are, and the header is no longer checked.
        v.Items()->Tabla()->Vista()->selectRow(0);
        dialogos.respondo(Dialogos::Respuesta::Si);
        tecla(v, Qt::Key_Delete);
        ASSERT_FALSE(v.Items()->Lineas().EnUso(0));
        EXPECT_DOUBLE_EQ(caja(v, 0), 0);
        for (const char *nombre : congelados)
            EXPECT_FALSE(v.Control(QString::fromLatin1(nombre))->isEnabled()) << nombre;
        tabs(v)->setCurrentIndex(0);
        // A rate of 0 is refused when the items tab is entered with a header in state 1. Here the
        // header is in state 2, and the tab opens without a message even though the only line was
        // deleted.
        control<EditNumero>(v, "TXTCotizacion")->setValor(0);
        dialogos.olvido();
        tabs(v)->setCurrentIndex(1);
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(tabs(v)->currentIndex(), 1);

        // The next voucher opens them again, once its header is accepted.
        v.LimpioComprobante();
        // The reset also closes the tabs, which would make isEnabled false for everything inside.
        // Asking relative to the tabs shows the state of the control itself.
        for (const char *nombre : congelados)
            EXPECT_TRUE(v.Control(QString::fromLatin1(nombre))->isEnabledTo(tabs(v))) << nombre;
        EXPECT_TRUE(v.Items()->Lineas().MatrizItems(0, 1).isEmpty());
        EXPECT_DOUBLE_EQ(caja(v, 9), 0);
    }
}

TEST_P(ItemsFacturacion, EnteringTheItemsTabChecksTheHeaderDataInOrder)
{
    // A condition of instalments up to 30 days beside the cash one.
    filaTablas(QStringLiteral("SI08102"),
               QStringLiteral("Cuenta Corriente").leftJustified(37) + QStringLiteral("V"));
    filaTablas(QStringLiteral("SI1610201"), QStringLiteral(" 30"));
    struct Caso
    {
        const char *nombre;
        const char *exigida; // the sale condition the code demands
        std::function<void(FRMFacturacion &)> cambio;
        const char *mensaje;
        const char *foco;
    };
    // Builds the step that chooses a condition. The code is captured by value because the step
    // runs later, inside the loop.
    const auto condicion = [](const char *codigo) {
        return [codigo](FRMFacturacion &v) {
            control<ComboMultiColumna>(v, "COMCondCompra")->setValor(QString::fromLatin1(codigo));
        };
    };
    // Each case leaves the header accepted and then spoils one value, so the message and the box
    // focused belong to that check. The due date is 9 March against an issue on the 10th. A null
    // message means that the test fixes only the box and the number of messages, not the text.
    const Caso casos[] = {
        {"no sale condition", " ",
         [](FRMFacturacion &v) {
             control<ComboMultiColumna>(v, "COMCondCompra")->setCurrentIndex(-1);
         },
         "Condición de Venta Inexistente", "COMCondCompra"},
        {"instalments for a cash code", "C", condicion("02"),
         "La Condición de Venta debe ser de Contado", "COMCondCompra"},
        {"a due date before the issue", " ",
         [](FRMFacturacion &v) {
             control<EditFecha>(v, "TXTFecVencimiento")->setValor(QDate(2026, 3, 9));
         },
         nullptr, "TXTFecVencimiento"},
        {"cash for a credit code", "R", condicion("01"), "La Condición de Venta debe ser a Credito",
         "COMCondCompra"},
        {"no exchange rate", " ",
         [](FRMFacturacion &v) { control<EditNumero>(v, "TXTCotizacion")->setValor(0); },
         "La cotizacion no puede ser cero", "TXTCotizacion"},
        {"a seller that is not there", " ",
         [this](FRMFacturacion &) {
             ejecuto(QStringLiteral("DELETE FROM VENDEDOR WHERE NUMERO = '001'"));
         },
         nullptr, "COMVendedor"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        // Written before the window is built, since the demanded condition is part of the code the
        // window reads.
        conFormato("", k.exigida);
        FRMFacturacion v;
        abro(v, false);
        k.cambio(v);
        dialogos.olvido();
        tabs(v)->setCurrentIndex(1);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        if (k.mensaje != nullptr) {
            EXPECT_EQ(dialogos.mostrados().front().texto, QString::fromUtf8(k.mensaje));
            EXPECT_EQ(dialogos.mostrados().front().icono, Dialogos::Icono::Exclamacion);
        }
        EXPECT_EQ(tabs(v)->currentIndex(), 0) << "back to the header data";
        EXPECT_EQ(QApplication::focusWidget(), v.Control(QString::fromLatin1(k.foco)));
        // State 1 and not 2 means that the load of items was not marked as done, so the next entry
        // into the tab goes through the checks again.
        EXPECT_EQ(v.Comprobante().estadoCargaItems, 1) << "nothing loaded yet";
        dialogos.olvido();
    }
}

TEST_P(ItemsFacturacion, TheSixDiscountsOfTheCustomerMakeTheFirstDiscount)
{
    DatosGenerales.NMOD = QStringLiteral("KURV");
    TextosDePrueba comentario; // the customer's comment this installation asks is left empty
    FRMFacturacion v;
    abro(v);
    tabs(v)->setCurrentIndex(0);
    int mostrado = 0;
    // Two discounts of 10 compound: 100 x 0.9 x 0.9 = 81, so the first discount becomes 19 and not
    // 20. The counter shows that the dialog opened once, as a focus returning to the box would
    // open it again.
    alMostrarse<MODBonificacionesKurvel>([&mostrado](MODBonificacionesKurvel *d) {
        ++mostrado;
        d->findChild<EditNumero *>(QStringLiteral("TXTBonificacion_0"))->setValor(10);
        d->findChild<EditNumero *>(QStringLiteral("TXTBonificacion_1"))->setValor(10);
        d->Acepto();
    });
    auto *primera = control<EditNumero>(v, "TXTBonif1");
    // Taking the focus is what opens the dialog. It may do so after this call returns, so the
    // value is waited for.
    primera->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([primera] { return primera->Valor() != 0; }));
    EXPECT_DOUBLE_EQ(primera->Valor(), 19.00);
    EXPECT_EQ(mostrado, 1);
    EXPECT_NE(QApplication::focusWidget(), primera) << "the focus moves on";
    EXPECT_DOUBLE_EQ(v.Cabecera().Cliente().bonificaciones[1], 10) << "the customer's list";

    // The voucher discount is the one every line takes.
    tabs(v)->setCurrentIndex(1);
    // 19 % of 100 goes to box 3 as the voucher's discount, which shows that the combined figure
    // reaches the lines and is not merely displayed.
    agrego(v, {{"A1", 1, 100}});
    EXPECT_DOUBLE_EQ(caja(v, 3), 19.00);
}

TEST_P(ItemsFacturacion, ShiftAndTheRightButtonOpenTheToolkitsMenuUnderTheGridsName)
{
    FRMFacturacion v;
    abro(v);
    agrego(v, {{"A1", 2, 10}});
    const ImpresionesEnPdf impresiones;
    // The menu is modal, so the click is passed as a function for the helper to run once it is
    // ready to answer. The name given has to match the grid's, and the printed text must hold the
    // article of the line.
    impresiones.ImprimoDesdeElMenuDeGrilla(QStringLiteral("Facturacion Items"), [&v] {
        QTest::mouseClick(v.Items()->Tabla()->Vista()->viewport(), Qt::RightButton,
                          Qt::ShiftModifier);
    });
    EXPECT_TRUE(impresiones.UltimoTexto().contains(QStringLiteral("A1")));
}

TEST_P(ItemsFacturacion, TheRightButtonOffersNewOnABlankRowAndChangeOrDeleteOnALine)
{
    // The window's own menu is used here, and the main menu with its workstation settings is
    // created first for it.
    PuestoDePrueba puesto;
    ASSERT_TRUE(puesto.Valido());
    MDIMenuPrincipal principal;
    ASSERT_TRUE(principal.Cargada());
    FRMFacturacion v;
    abro(v);
    // Answers the next menu with the entry of the code given, noting the entries it shows.
    const auto elijo = [](const char *codigo, QStringList &visibles) {
        // Set before the click because the menu keeps control until it closes. The short delay
        // lets it open, and the handler then finds it as the active popup.
        QTimer::singleShot(10, [codigo, &visibles] {
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(m, nullptr);
            QAction *elegida = nullptr;
            for (QAction *a : m->actions()) {
                if (a->isVisible() && !a->isSeparator())
                    visibles << a->text();
                // Entries are chosen by the code stored in their data, so the test does not depend
                // on the text; the texts are compared separately.
                if (a->data().toString() == QLatin1String(codigo))
                    elegida = a;
            }
            if (elegida != nullptr)
                elegida->trigger();
            // Closed even when no entry matched, or the click that opened the menu would never
            // return.
            m->close();
        });
    };
    QStringList visibles;
    lineas.push_back({"A1", 1, 10});
    elijo("N", visibles);
    QTest::mouseClick(v.Items()->Tabla()->Vista()->viewport(), Qt::RightButton);
    EXPECT_EQ(visibles, QStringList{QStringLiteral("Nuevo")});
    ASSERT_TRUE(v.Items()->Lineas().EnUso(0)) << "Nuevo adds a line";

    visibles.clear();
    recibidos.clear();
    // Adding the line moved the current row to the blank one after it. The menu depends on the
    // current row, so it is set back to the line before asking again.
    v.Items()->Tabla()->setFilaActual(0);
    elijo("M", visibles);
    QTest::keyClick(v.Items()->Tabla()->Vista(), Qt::Key_Menu);
    EXPECT_EQ(visibles, (QStringList{QStringLiteral("Eliminar"), QStringLiteral("Modificar")}));
    ASSERT_EQ(recibidos.size(), 1U);
    EXPECT_EQ(recibidos.front().Renglon, 0) << "Modificar changes the line";
}

TEST_P(ItemsFacturacion, TheSizesOfTheCurrentLineShowUnderTheCurveOfItsArticle)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET CODTALLE = 'C1' WHERE NUMERO = 'A6'"));
    // The curve C1 has its titles in columns of four characters, so "S   M   L   " gives three
    // sizes and the remaining columns of the grid stay hidden.
    filaTablas(QStringLiteral("SI191C1   1"), QStringLiteral("S   M   L   "));
    FRMFacturacion v;
    abro(v);
    lineas.push_back({"A6", 5, 10});
    // Wraps the played dialog to add sizes after it has filled the line. The old function is
    // copied into the capture first, as the assignment replaces it. Later tests add deposits or
    // texts in the same way.
    v.ArtFacCarga = [juego = v.ArtFacCarga](SesionFacturacion::RegistroItem &r) {
        const bool aceptado = juego(r);
        // The record counts sizes from 0 while the sizes grid keeps column 0 for its row titles:
        // index 0 shows in column 1 and index 2 in column 3.
        r.CantidadTalle[0] = 2;
        r.CantidadTalle[2] = 3;
        return aceptado;
    };
    tecla(v, Qt::Key_Insert);
    ASSERT_TRUE(v.Items()->Lineas().EnUso(0));
    GrillaArreglo *talles = v.Items()->TalleT();
    EXPECT_EQ(v.Items()->Tabla()->FilaActual(), 1);
    EXPECT_TRUE(talles->Columna(1).Caption.isEmpty()) << "a blank row shows no curve";
    // The curve belongs to the current row. After the Insert that is the blank row 1, so going
    // back to row 0 is what fills the titles and the quantities.
    v.Items()->Tabla()->setFilaActual(0);
    QStringList titulos;
    for (int c = 1; c <= 15; ++c)
        if (talles->Columna(c).Visible)
            titulos << talles->Columna(c).Caption;
    EXPECT_EQ(titulos,
              (QStringList{QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")}));
    const ArregloLineas &m = v.Items()->MatrizTalles();
    EXPECT_EQ(m(0, 0), QStringLiteral("Cantidad"));
    EXPECT_EQ(m(1, 0), QStringLiteral("Stock"));
    EXPECT_EQ(m(0, 1), QStringLiteral("2"));
    EXPECT_TRUE(m(0, 2).isEmpty()) << "a size of no units shows nothing";
    EXPECT_EQ(m(0, 3), QStringLiteral("3"));
    EXPECT_EQ(v.Items()->Lineas().FilasItems[0].Talles[2], 3.0f);

    // A change hands the sizes back to the dialog.
    recibidos.clear();
    // Nothing is queued, so the dialog is left; the wrapper writes the sizes after the record is
    // noted, so the 2 and 3 seen here come from the line kept.
    tecla(v, Qt::Key_Return);
    ASSERT_EQ(recibidos.size(), 1U);
    EXPECT_EQ(recibidos.front().CantidadTalle[0], 2.0f);
    EXPECT_EQ(recibidos.front().CantidadTalle[2], 3.0f);
}

TEST_P(ItemsFacturacion, ANewLineTakesTheDepositAndListOfTheLineAboveUnlessTheyAreFixed)
{
    ejecuto(QStringLiteral("UPDATE CLIENTES SET LISTAPREC = '3' WHERE NUMERO = '0000001'"));
    {
        FRMFacturacion v;
        abro(v);
        // The dialog answers with deposit 02 and list 7, which differ from what the window
        // proposed, so the second line shows whether it copies the first or starts again from the
        // customer.
        v.ArtFacCarga = [juego = v.ArtFacCarga](SesionFacturacion::RegistroItem &r) {
            const bool aceptado = juego(r);
            r.Deposito = QStringLiteral("02");
            r.Lista = QStringLiteral("7");
            return aceptado;
        };
        agrego(v, {{"A1", 1, 10}, {"A2", 1, 10}});
        ASSERT_EQ(recibidos.size(), 2U);
        EXPECT_EQ(recibidos[0].Lista, QStringLiteral("3")) << "the customer's list first";
        EXPECT_TRUE(recibidos[0].Deposito.isEmpty());
        EXPECT_EQ(recibidos[0].CambiaDeposito, QStringLiteral("S"));
        EXPECT_EQ(recibidos[1].Lista, QStringLiteral("7")) << "then the line's above";
        EXPECT_EQ(recibidos[1].Deposito, QStringLiteral("02"));
        EXPECT_EQ(recibidos[1].CambiaDeposito, QStringLiteral("S"));
    }
    // The seller's own deposit cannot be changed.
    recibidos.clear();
    // The seller's deposit is read with the header, so it is changed before the second window is
    // built. CambiaDeposito N then tells the dialog to keep the deposit closed.
    ejecuto(QStringLiteral("UPDATE VENDEDOR SET DEPOSITO = '05' WHERE NUMERO = '001'"));
    FRMFacturacion v;
    abro(v);
    agrego(v, {{"A1", 1, 10}});
    ASSERT_EQ(recibidos.size(), 1U);
    EXPECT_EQ(recibidos[0].Deposito, QStringLiteral("05"));
    EXPECT_EQ(recibidos[0].CambiaDeposito, QStringLiteral("N"));
}

TEST_P(ItemsFacturacion, ABarredUserChangesOrDeletesALineOnlyWithASupervisor)
{
    // Position 34 governs a change and asks with mode M, and 35 a deletion with mode E. The loop's
    // name `tecla` hides the helper of that name, so the key is sent with QTest directly.
    for (const auto &[posicion, tecla, modo] :
         {std::tuple{34, Qt::Key_Return, "M"}, std::tuple{35, Qt::Key_Delete, "E"}}) {
        SCOPED_TRACE(modo);
        barro({posicion});
        FRMFacturacion v;
        abro(v);
        agrego(v, {{"A1", 1, 10}});
        const std::vector<double> antes = acumulados(v);
        recibidos.clear();
        QString pedido;
        // The password dialog is closed without a supervisor. Its mode is read first, to show
        // which permission was asked for.
        alMostrarse<FRMContrasenia>([&pedido](FRMContrasenia *d) {
            pedido = d->Modo();
            d->reject();
        });
        v.Items()->Tabla()->Vista()->selectRow(0);
        // Serves the deletion's question. The change asks none, so the answer would be left over,
        // and sinRespuestas() removes it before the next turn.
        dialogos.respondo(Dialogos::Respuesta::Si);
        QTest::keyClick(v.Items()->Tabla()->Vista(), tecla);
        EXPECT_EQ(pedido, QLatin1String(modo));
        EXPECT_TRUE(recibidos.empty()) << "no dialog";
        EXPECT_TRUE(v.Items()->Lineas().EnUso(0)) << "nothing deleted";
        EXPECT_EQ(acumulados(v), antes);
        dialogos.sinRespuestas();
    }
}

TEST_P(ItemsFacturacion, TheInstallationKeepsItsOwnValuesOfALine)
{
    struct Caso
    {
        const char *instalacion;
        const char *texto;     // the line's item text kept
        double extra;          // the extra quantity kept
        const char *guia;      // the waybill number kept
        const char *propuesto; // the text the next line's dialog is given
    };
    // Each NMOD keeps one of the values that the dialog returns, and an empty one keeps none. QOTU
    // and ZAPU store the same text, but only ZAPU proposes it for the next line. The stored texts
    // have lost the blanks they were given with.
    const Caso casos[] = {
        {"", "", 0, "", ""},
        {"VEXI", "15/03/2026", 0, "", ""},
        {"QOTU", "Entregar por la tarde", 0, "", ""},
        {"ZAPU", "Entregar por la tarde", 0, "", "Entregar por la tarde"},
        {"POGS", "", 3, "", ""},
        {"SARP", "", 0, "G-1001", ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.instalacion);
        DatosGenerales.NMOD = QString::fromLatin1(k.instalacion);
        FRMFacturacion v;
        abro(v);
        // The dialog returns the same full set of values in every case, so a difference in what
        // the line keeps comes from NMOD alone.
        v.ArtFacCarga = [juego = v.ArtFacCarga](SesionFacturacion::RegistroItem &r) {
            const bool aceptado = juego(r);
            r.FechaItem = QStringLiteral(" 15/03/2026 ");
            r.TextoAdicional = QStringLiteral("Entregar por la tarde ");
            r.CantidadBonificada = 3;
            r.NumeroGuia = QStringLiteral("G-1001 ");
            r.FechaGuia = 46096;
            return aceptado;
        };
        agrego(v, {{"A1", 1, 10}, {"A2", 1, 10}});
        const SesionFacturacion::LineasComprobante &l = v.Items()->Lineas();
        EXPECT_EQ(l.FilasItems[0].TextoItem1, QLatin1String(k.texto));
        EXPECT_DOUBLE_EQ(l.FilasItems[0].CantidadExtra, k.extra);
        EXPECT_EQ(l.DatosItems(0, SesionFacturacion::kDatoNumeroGuia), QLatin1String(k.guia));
        EXPECT_EQ(l.DatosItems(0, SesionFacturacion::kDatoFechaGuia),
                  *k.guia != '\0' ? QStringLiteral("46096") : QString());
        ASSERT_EQ(recibidos.size(), 2U);
        EXPECT_EQ(recibidos[1].TextoAdicional, QLatin1String(k.propuesto));
        // Two lines of 10. The 3 bonus units returned by the dialog must not change the amount,
        // not even under POGS, which keeps them.
        EXPECT_DOUBLE_EQ(caja(v, 0), 20) << "the line's amount is its own";
        recibidos.clear();
    }
}

TEST_P(ItemsFacturacion, ALineLeavesTheTotalsWithWhatItCameInWithWhateverItsArticleBecame)
{
    FRMFacturacion v;
    abro(v);
    agrego(v, {{"A1", 3, 33.33, 5}, {"A2", 2, 100}});
    // Kept while the tax row still says 21 %. Everything after this has to work from what the
    // lines stored when they came in.
    const std::vector<double> conAmbas = acumulados(v);
    // Another workstation changes the tax row and deletes the second article meanwhile.
    QString iva(100, QLatin1Char(' '));
    // The same row now says 10.50 % and has another mark at 60. If taking a line out read it
    // again, the tax removed would not match the tax added and the totals would keep a remainder.
    iva.replace(0, 8, QStringLiteral("IVA 10.5"));
    iva.replace(18, 1, QStringLiteral("D"));
    iva.replace(25, 7, QStringLiteral("  10.50"));
    iva.replace(60, 1, QStringLiteral("2"));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE TABLAS SET FUNCION = ? WHERE CLAVE = 'SI021A01'"),
        QVariantList{iva}));
    ejecuto(QStringLiteral("DELETE FROM ARTICULO WHERE NUMERO = 'A2'"));

    lineas.push_back({.acepta = false});
    v.Items()->Tabla()->setFilaActual(0);
    tecla(v, Qt::Key_Return);
    EXPECT_EQ(acumulados(v), conAmbas) << "a cancelled change comes back as it was";

    // Both lines go in one deletion, including the one whose article no longer exists, and each
    // accumulator must return to 0.
    v.Items()->Tabla()->Vista()->selectAll();
    dialogos.respondo(Dialogos::Respuesta::Si);
    tecla(v, Qt::Key_Delete);
    ASSERT_FALSE(v.Items()->Lineas().EnUso(0));
    ASSERT_FALSE(v.Items()->Lineas().EnUso(1));
    for (double a : acumulados(v))
        EXPECT_DOUBLE_EQ(a, 0);
}

TEST_P(ItemsFacturacion, TheRightButtonOnTheDiscountsAndTheUpdateOpensTheCalculator)
{
    // The calculator this installation names leaves a mark of the box it was opened from.
    QTemporaryDir carpeta;
    const QString ini = carpeta.filePath(QStringLiteral("instalacion.ini"));
    // Kept to be restored at the end. A null value means that the variable was not set, which
    // differs from one set to an empty text, and the two are put back differently.
    const QByteArray antes = qgetenv("TMOX_INSTALACION");
    qputenv("TMOX_INSTALACION", ini.toLocal8Bit());
    FRMFacturacion v;
    abro(v);
    tabs(v)->setCurrentIndex(0);
    for (const char *nombre : {"TXTBonif1", "TXTBonif2", "TXTPMP"}) {
        SCOPED_TRACE(nombre);
        const QString marca = carpeta.filePath(QString::fromLatin1(nombre));
        {
            // The block ends before the click so that the settings object is destroyed and its
            // value is in the file by the time the window reads it.
            QSettings ajustes(ini, QSettings::IniFormat);
            // The command creates a file named after the box, so the file that appears proves
            // which click started it.
            ajustes.setValue(QStringLiteral("Programas/Calculadora"),
                             QStringLiteral("touch \"%1\"").arg(marca));
        }
        QTest::mousePress(v.Control(QString::fromLatin1(nombre)), Qt::RightButton);
        // The calculator is a separate process, so its file can appear some time after the click.
        EXPECT_TRUE(QTest::qWaitFor([&marca] { return QFile::exists(marca); }));
    }
    if (antes.isNull())
        qunsetenv("TMOX_INSTALACION");
    else
        qputenv("TMOX_INSTALACION", antes);
}

TEST_P(ItemsFacturacion, AnInstallationThatInvoicesDeliveryNotesAsTheyAreAddsNoLineToOne)
{
    // The status row names at 30 the code that may invoice a document in that status. The delivery
    // note has status 01, the one defined here.
    QString aprobado(100, QLatin1Char(' '));
    aprobado.replace(0, 8, QStringLiteral("Aprobado"));
    aprobado.replace(30, 2, QStringLiteral("FR"));
    filaTablas(QStringLiteral("SI04101"), aprobado);
    ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO) VALUES "
                           "('R','0000001','000100000012','01')"));
    DatosGenerales.FacSoloPedidos = QStringLiteral("N");
    // The delivery note has no lines: its load on entering the tab asks nothing.
    barro({30});
    for (const char *instalacion : {"VORO", ""}) {
        SCOPED_TRACE(instalacion);
        DatosGenerales.NMOD = QString::fromLatin1(instalacion);
        FRMFacturacion v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        elijo(v, "FA");
        // The delivery note is typed before abro, which chooses the same code FA again and accepts
        // the header; the note's boxes have to survive that, as the number checked below shows.
        control<QLineEdit>(v, "TXTRemitoS")->setText(QStringLiteral("0001"));
        control<QLineEdit>(v, "TXTRemito")->setText(QStringLiteral("00000012"));
        abro(v);
        ASSERT_EQ(v.Comprobante().numeroPedido, QStringLiteral("000100000012"));
        recibidos.clear();
        dialogos.olvido();
        lineas.push_back({"A1", 1, 10});
        tecla(v, Qt::Key_Insert);
        // The voucher comes from a delivery note in both turns. Only VORO refuses the new line,
        // before the dialog opens; with an empty NMOD it is taken.
        const bool barrado = *instalacion != '\0';
        EXPECT_EQ(recibidos.empty(), barrado);
        ASSERT_EQ(dialogos.mostrados().size(), barrado ? 1 : 0);
        if (barrado) {
            EXPECT_EQ(dialogos.mostrados().front().texto,
                      QString::fromUtf8("No se pueden agregar items en esta operación"));
        }
        lineas.clear();
        dialogos.olvido();
    }
}

TEST_P(ItemsFacturacion, EnteringTheItemsTabOfAnInvoiceOfADeliveryNoteLoadsItsPendingLines)
{
    QString aprobado(100, QLatin1Char(' '));
    aprobado.replace(0, 8, QStringLiteral("Aprobado"));
    aprobado.replace(30, 2, QStringLiteral("FR"));
    filaTablas(QStringLiteral("SI04101"), aprobado);
    ejecuto(QStringLiteral("INSERT INTO PDCABEZA (TIPO,CLIENTE,NROPED,ESTADO) VALUES "
                           "('R','0000001','000100000012','01')"));
    // 4 of size 03 delivered, none invoiced yet, in a company that works with sizes.
    ejecuto(QStringLiteral("INSERT INTO PDITEMS (TIPO,CLIENTE,NROPED,ITEM,ARTICULO,PRECIO,"
                           "DEPSALIDA,CUMPLIDO,CANTPEDT03) VALUES "
                           "('R','0000001','000100000012','001','A1',10,'01','N',4)"));
    // The flag belongs to the shared connection. The guard puts the old value back even when an
    // ASSERT leaves the test early.
    const auto talles = qScopeGuard(
        [antes = std::exchange(ConexionGestion->Talle, true)] { ConexionGestion->Talle = antes; });
    DatosGenerales.FacSoloPedidos = QStringLiteral("N");
    // Manual acceptance without the question, the pending quantity proposed.
    barro({30});
    FRMFacturacion v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    elijo(v, "FA");
    control<QLineEdit>(v, "TXTRemitoS")->setText(QStringLiteral("0001"));
    control<QLineEdit>(v, "TXTRemito")->setText(QStringLiteral("00000012"));
    // Queued before the window is opened because abro enters the items tab, and that first entry
    // already opens the dialog for the note's line.
    lineas.push_back({"A1", 4, 10});
    abro(v);
    ASSERT_EQ(recibidos.size(), 1U) << "the tab's first entry hands the note's line over";
    const SesionFacturacion::RegistroItem &r = recibidos.front();
    EXPECT_EQ(r.Renglon, 0);
    EXPECT_EQ(r.Articulo, QStringLiteral("A1"));
    EXPECT_EQ(r.ItemPedido, QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(r.Cantidad, 4);
    // The size column CANTPEDT03 arrives at index 3 of the record, with the 4 units of the line,
    // none of which had been invoiced.
    EXPECT_FLOAT_EQ(r.CantidadTalle[3], 4);
    EXPECT_EQ(r.AceptarAutomatico, QStringLiteral("N"));
    EXPECT_EQ(celda(v, 0, SesionFacturacion::kItemArticulo), QStringLiteral("A1"));
    EXPECT_EQ(v.Comprobante().ultimoItem, 0);
    // State 2 records that the load was done, which is why going out of the tab and back leaves
    // the dialog count at 1.
    EXPECT_EQ(v.Comprobante().estadoCargaItems, 2);
    EXPECT_DOUBLE_EQ(caja(v, 0), 40.00);
    // Leaving the tab and entering it again loads nothing more.
    tabs(v)->setCurrentIndex(0);
    tabs(v)->setCurrentIndex(1);
    EXPECT_EQ(recibidos.size(), 1U);
    sinMensajes();
}

// Accept on an invoice typed from the customer to its line: numbered from the numbering row,
// posted, and the window ready for the next; a posting refused keeps the voucher, locked, and
// the next Accept posts it under the number it took.
TEST_P(ItemsFacturacion, AcceptNumbersPostsAndResetsTheWindowOrKeepsTheVoucherLocked)
{
    // Both rows are needed for the voucher to be printed without a printer: the letter gives the
    // code a format, and the format has one copy that goes by mail.
    conFormato("A");
    copiaPorMail("A");
    // Numbers taken before printing, the company's own way.
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("S");
    FRMFacturacion v;
    abro(v);
    v.ArtFacCarga = [juego = v.ArtFacCarga](SesionFacturacion::RegistroItem &r) {
        const bool aceptado = juego(r);
        // The played dialog leaves the deposit empty, and the line is posted with deposit 01 given
        // here.
        r.Deposito = QStringLiteral("01");
        return aceptado;
    };
    agrego(v, {{"A1", 2, 100.00}});
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    ASSERT_TRUE(aceptar->isEnabled());
    const auto numeros = [this] {
        return columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA ORDER BY NROCOMP"));
    };

    // The comment is asked once per voucher, before its number.
    int comentarios = 0;
    // Registered before the click, as the comment is asked while Accept is running. The counter
    // shows that the second Accept uses the comment already given.
    alMostrarse<FRMComentario>([&comentarios](FRMComentario *c) {
        ++comentarios;
        c->findChild<QLineEdit *>(QStringLiteral("TXTComentario0"))
            ->setText(QStringLiteral("Entregar por la tarde"));
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                          Qt::LeftButton);
    });
    // The article is gone when the voucher is posted: refused after its number was taken.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NUMERO = 'X1' WHERE NUMERO = 'A1'"));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(comentarios, 1);
    EXPECT_TRUE(numeros().isEmpty());
    // Held is the state between a number taken and a posting done. No header row exists yet, and
    // the row in FACPENDIENTES is what remembers the voucher. The header and the tabs are locked,
    // while Accept stays enabled as the way forward.
    EXPECT_TRUE(v.ComprobanteRetenido());
    EXPECT_FALSE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
    EXPECT_FALSE(tabs(v)->isEnabled()) << "nothing of a numbered voucher may change";
    EXPECT_TRUE(aceptar->isEnabled());
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().back().texto.contains(
        QStringLiteral("000100000001 quedó numerado e impreso pero no se registró")))
        << dialogos.mostrados().back().texto.toStdString();
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 1);
    // Held, the voucher keeps its window open, and another window's opening leaves it alone.
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(dialogos.mostrados().back().texto.contains(
        QStringLiteral("acéptelo o cancélelo antes de cerrar")));
    {
        // Built and destroyed at once. Opening a window looks at the pending vouchers, and one
        // held by a window still open must be neither posted nor removed by it.
        FRMFacturacion otra;
    }
    EXPECT_TRUE(numeros().isEmpty());
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 1);

    ejecuto(QStringLiteral("UPDATE ARTICULO SET NUMERO = 'A1' WHERE NUMERO = 'X1'"));
    dialogos.olvido();
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(comentarios, 1) << "not asked again for the voucher held";
    // The number is the one taken at the first Accept, 000100000001, so the numbering has no gap
    // and the printed copy agrees with what was posted.
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
    EXPECT_TRUE(ValorDe(*ConexionGestion, QStringLiteral("SELECT COMENTARIO FROM ITCABEZA"))
                    .toString()
                    .startsWith(QStringLiteral("Entregar por la tarde")));
    EXPECT_EQ(columna(QStringLiteral("SELECT CLIENTE || '/' || CODMOV FROM ITCABEZA")),
              QStringList{QStringLiteral("0000001/FA")});
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO FROM ITITEMS WHERE UNIDADES = 2")),
              QStringList{QStringLiteral("A1")});
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CTACLICOMP")), 1);
    // The pending row goes with the posting: the customer's account has its voucher and nothing is
    // left to recover.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_FALSE(v.ComprobanteRetenido());
    // Reset for the next voucher.
    EXPECT_TRUE(control<QLineEdit>(v, "TXTProveedor")->text().isEmpty());
    EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
    EXPECT_FALSE(aceptar->isEnabled());
    EXPECT_EQ(v.Items()->Lineas().UltimoItem, -1);
    sinMensajes();
}

// A code whose format has no copies would number and post the voucher with nothing printed:
// Accept refuses it before the number, saying what to set, and the window keeps the voucher;
// once the format has its copies the same voucher is accepted.
TEST_P(ItemsFacturacion, ACodeWhoseFormatHasNoCopiesIsRefusedBeforeItsNumberSayingWhatToSet)
{
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("S");
    const auto numeros = [this] {
        return columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA ORDER BY NROCOMP"));
    };
    // The code gets its letter but no copy is defined for it, which is the difference from the
    // test above.
    conFormato("A");
    FRMFacturacion v;
    abro(v);
    v.ArtFacCarga = [juego = v.ArtFacCarga](SesionFacturacion::RegistroItem &r) {
        const bool aceptado = juego(r);
        r.Deposito = QStringLiteral("01");
        return aceptado;
    };
    agrego(v, {{"A1", 2, 100.00}});
    alMostrarse<FRMComentario>([](FRMComentario *c) {
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                          Qt::LeftButton);
    });
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("El código FA se imprime con el formato A, que no tiene copias "
                             "definidas: el comprobante se numeraría y registraría sin "
                             "imprimirse.\n\nDefina sus copias en Opciones > Comprobantes, "
                             "pestaña Copias de Comprobantes, o deje el código sin formato de "
                             "impresión."));
    // No header row, no pending row and no voucher held: the refusal came before a number was
    // taken, so the user can mend the setting and accept again without a number lost.
    EXPECT_TRUE(numeros().isEmpty());
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_FALSE(v.ComprobanteRetenido());
    EXPECT_EQ(v.Items()->Lineas().UltimoItem, 0) << "the voucher stays as typed";
    dialogos.olvido();

    copiaPorMail("A");
    QTest::mouseClick(aceptar, Qt::LeftButton);
    // The number is still the first one, which confirms that the refused attempt used none.
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(v.Items()->Lineas().UltimoItem, -1);
    // The print run that has its copies asks after them, though none went to paper.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto, QStringLiteral("Impresión Correcta ?"));
}

// A cash sale asks its payment before it is posted: the dialog closed without accepting keeps
// the voucher, numbered, for the next Accept, which posts it with the payment taken.
TEST_P(ItemsFacturacion, ACashSalesPaymentIsTakenInItsDialogBeforeThePosting)
{
    conFormato("A");
    copiaPorMail("A");
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("S");
    // The sale condition is a cash sale whose payment is entered at invoicing.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = '%1SS     V' WHERE CLAVE = 'SI08101'")
                .arg(QStringLiteral("Contado"), -30));
    // The funds accounts of the codes: the customer at slots 1 and 2 (foreign), local cash at
    // 3, cheques at 5.
    for (const char *codigo : {"VFA", "VRC"}) {
        // Each account takes 12 characters, so slot n starts at (n - 1) x 12: slot 3 at 24 and
        // slot 5 at 48. The same accounts serve the voucher's code and the receipt's.
        QString cuentas(60, QLatin1Char(' '));
        cuentas.replace(0, 6, QStringLiteral("1.3.01"));
        cuentas.replace(12, 6, QStringLiteral("1.3.02"));
        cuentas.replace(24, 6, QStringLiteral("1.1.01"));
        cuentas.replace(48, 6, QStringLiteral("1.1.05"));
        filaTablas(QStringLiteral("SI581") + QLatin1String(codigo) + QStringLiteral("00"), cuentas);
    }
    // The receipt code the payment dialog offers.
    filaTablas(QStringLiteral("SI121RC"), QStringLiteral("Recibo         RC"));
    FRMFacturacion v;
    abro(v);
    v.ArtFacCarga = [juego = v.ArtFacCarga](SesionFacturacion::RegistroItem &r) {
        const bool aceptado = juego(r);
        r.Deposito = QStringLiteral("01");
        return aceptado;
    };
    agrego(v, {{"A1", 2, 100.00}});
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));

    // Leaving the comment does not stop the voucher. Leaving the payment does: by then the voucher
    // has its number, so it is held with its pending row and no header is posted.
    alMostrarse<FRMComentario>([](FRMComentario *c) { c->reject(); });
    alMostrarse<FRMCobranza>([](FRMCobranza *c) { c->reject(); });
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_TRUE(v.ComprobanteRetenido());
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("ITCABEZA")), 0);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 1);

    bool visto = false;
    alMostrarse<FRMCobranza>([&visto](FRMCobranza *c) {
        visto = true;
        c->COMCodigoRC()->setValor(QStringLiteral("RC"));
        // 2 x 100 plus 21 % is 242, the whole voucher in cash, so no balance is left and the
        // dialog can be accepted.
        c->TXTEfectivoML()->setValor(242);
        QTest::mouseClick(c->CMDAceptar(), Qt::LeftButton);
    });
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_TRUE(visto) << "the payment is asked again";
    EXPECT_FALSE(v.ComprobanteRetenido());
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000001")});
    // The same amount has to appear once as a debit and once as a credit for the payment to
    // balance.
    EXPECT_EQ(columna(QStringLiteral("SELECT DH FROM MOVFDOSI WHERE IMPLOCAL = 242 ORDER BY DH")),
              (QStringList{QStringLiteral("D"), QStringLiteral("H")}));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 0);
    // The voucher printed through its format once: the second Accept takes the payment and
    // posts without printing it again.
    int impresiones = 0;
    for (const auto &m : dialogos.mostrados()) {
        if (m.texto == QStringLiteral("Impresión Correcta ?"))
            ++impresiones;
        else
            ADD_FAILURE() << m.texto.toStdString();
    }
    EXPECT_EQ(impresiones, 1);
}

// A cash sale paid with local cash, bonds and a cheque typed in the line dialog posts each of
// them at its amount in both currencies, the cheque also into the portfolio, against a closing
// line of what was collected.
TEST_P(ItemsFacturacion, ACashSalePaidWithCashBondsAndAChequePostsEachInBothCurrencies)
{
    conFormato("A");
    copiaPorMail("A");
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("S");
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = '%1SS     V' WHERE CLAVE = 'SI08101'")
                .arg(QStringLiteral("Contado"), -30));
    // The customer at slots 1 and 2, local cash (and so the bonds) at 3, cheques at 5.
    for (const char *codigo : {"VFA", "VRC"}) {
        QString cuentas(60, QLatin1Char(' '));
        cuentas.replace(0, 6, QStringLiteral("1.3.01"));
        cuentas.replace(12, 6, QStringLiteral("1.3.02"));
        cuentas.replace(24, 6, QStringLiteral("1.1.01"));
        cuentas.replace(48, 6, QStringLiteral("1.1.05"));
        filaTablas(QStringLiteral("SI581") + QLatin1String(codigo) + QStringLiteral("00"), cuentas);
    }
    filaTablas(QStringLiteral("SI121RC"), QStringLiteral("Recibo         RC"));
    // A customer's cheque, a bank, and a bond currency at 5.
    filaTablas(QStringLiteral("SI341CH"),
               QString(QStringLiteral("Cheque").leftJustified(15) + QStringLiteral("C C"))
                       .leftJustified(45) +
                   QStringLiteral("CH 1"));
    filaTablas(QStringLiteral("SI351001"), QStringLiteral("Banco Uno"));
    filaTablas(QStringLiteral("SI771B"), QStringLiteral("Bonos"));
    filaTablas(QStringLiteral("SI841B20000101"), QStringLiteral("5.00"));
    FRMFacturacion v;
    abro(v);
    // At 2 every amount differs in the two currencies.
    control<EditNumero>(v, "TXTCotizacion")->setValor(2);
    v.ArtFacCarga = [juego = v.ArtFacCarga](SesionFacturacion::RegistroItem &r) {
        const bool aceptado = juego(r);
        r.Deposito = QStringLiteral("01");
        return aceptado;
    };
    // 10 x 100 is 1000, and 21 % brings the voucher to 1210, the sum that the three means of
    // payment have to reach.
    agrego(v, {{"A1", 10, 100.00}});

    alMostrarse<FRMComentario>([](FRMComentario *c) { c->reject(); });
    double cobrado = 0;
    bool linea = false;
    alMostrarse<FRMCobranza>([&](FRMCobranza *c) {
        c->COMCodigoRC()->setValor(QStringLiteral("RC"));
        c->TXTEfectivoML()->setValor(400);
        c->COMMoneda1()->setValor(QStringLiteral("B"));
        c->TXTBonoNac()->setValor(10); // 10 x 5 x 2 = 100
        // The line is proposed for the balance of 710 and accepted as shown.
        alMostrarse<FRMCobranzaMostrador>([&linea](FRMCobranzaMostrador *d) {
            linea = true;
            d->COMValor()->setValor(QStringLiteral("CH"));
            d->TXTNumero(0)->setText(QStringLiteral("123"));
            d->TXTTalon()->setText(QStringLiteral("77"));
            d->TXTClearing()->setText(QStringLiteral("2"));
            d->COMBanco(0)->setValor(QStringLiteral("001"));
            QTest::mouseClick(d->CMDAceptar(), Qt::LeftButton);
        });
        c->Nuevo();
        // Read before Accept, while the dialog still shows the amounts it is about to post.
        cobrado = RutinasGenerales::ConviertoNumero(c->TXTCobrado()->text());
        QTest::mouseClick(c->CMDAceptar(), Qt::LeftButton);
    });
    QTest::mouseClick(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar")), Qt::LeftButton);
    ASSERT_TRUE(linea);
    EXPECT_DOUBLE_EQ(cobrado, 1210);
    EXPECT_FALSE(v.ComprobanteRetenido());

    const auto importes = [this](const char *columnaImporte) {
        QList<double> l;
        for (const QString &t : columna(QStringLiteral("SELECT %1 FROM MOVFDOSI ORDER BY RNG")
                                            .arg(QLatin1String(columnaImporte))))
            l << t.toDouble();
        return l;
    };
    // Cash, bonds, the cheque, and the closing line of what was collected.
    EXPECT_EQ(columna(QStringLiteral("SELECT DH FROM MOVFDOSI ORDER BY RNG")),
              (QStringList{QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("D"),
                           QStringLiteral("H")}));
    // The three debits add up to the credit of 1210. At a rate of 2 each foreign amount is half
    // the local one: 200, 50, 355 and 605.
    EXPECT_EQ(importes("IMPLOCAL"), (QList<double>{400, 100, 710, cobrado}));
    EXPECT_EQ(importes("IMPEXTR"), (QList<double>{200, 50, 355, cobrado / 2}));
    EXPECT_EQ(columna(QStringLiteral("SELECT CUENTA FROM MOVFDOSI WHERE NROCOMP = '00000123'")),
              QStringList{QStringLiteral("1.1.05")});
    // What was typed short is stored at full width: clearing 2 as "02", the stub 77 as "00000077"
    // and the cheque 123 as "00000123".
    EXPECT_EQ(columna(QStringLiteral("SELECT CLEARING || '/' || BANCO || '/' || TALON FROM "
                                     "MOVFDOSI WHERE NROCOMP = '00000123'")),
              QStringList{QStringLiteral("02/001/00000077")});
    // The cheque in the portfolio, in local currency, with both amounts.
    const QString valor = QStringLiteral(" FROM VALOR WHERE CODVALOR = 'CH' AND SUCVALOR = '0001' "
                                         "AND NROVALOR = '00000123'");
    EXPECT_EQ(columna(QStringLiteral("SELECT MONEDA || '/' || CLEARING || '/' || BANCO") + valor),
              QStringList{QStringLiteral("L/02/001")});
    EXPECT_DOUBLE_EQ(
        ValorDe(*ConexionGestion, QStringLiteral("SELECT IMPLOCAL") + valor).toDouble(), 710);
    EXPECT_DOUBLE_EQ(ValorDe(*ConexionGestion, QStringLiteral("SELECT IMPEXTR") + valor).toDouble(),
                     355);
    // The question after printing is the one message expected; another would mean that a part of
    // the payment was refused or reported.
    for (const auto &m : dialogos.mostrados())
        if (m.texto != QStringLiteral("Impresión Correcta ?"))
            ADD_FAILURE() << m.texto.toStdString();
}

// Cancel of an entry with items: a user barred from cancelling is asked another user's
// password and a refusal keeps the entry; an entry that reached a total leaves the control row
// and the event mail, and the window is reset for the next voucher.
TEST_P(ItemsFacturacion, CancelAsksABarredUserAndLeavesTheTraceOfAnEntryWithATotal)
{
    AvisosDePrueba avisos(QStringLiteral("VENTAS"), {QStringLiteral("4010116")},
                          QStringLiteral("gerencia@firma.com.ar"),
                          [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    conFormato("A");
    const auto trazas = [this] {
        return columna(QStringLiteral("SELECT NUMERO FROM CONTROL WHERE OPCION = "
                                      "'Facturacion Mayorista Cancelar'"));
    };
    // The barred user goes first. That turn must leave no trace and no mail, so the single row and
    // the single mail found later belong to the second.
    for (const bool barrado : {true, false}) {
        SCOPED_TRACE(barrado ? "barred" : "allowed");
        barro(barrado ? std::initializer_list<int>{33} : std::initializer_list<int>{});
        FRMFacturacion v;
        abro(v);
        agrego(v, {{"A1", 2, 100.00}});
        ASSERT_EQ(v.Comprobante().estadoDatosCabeza, 2);
        auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
        QString modo;
        int pedidos = 0;
        // The entry goes only when the user says so: No keeps it, and asks no password.
        dialogos.respondo(Dialogos::Respuesta::No);
        QTest::mouseClick(cancelar, Qt::LeftButton);
        ASSERT_EQ(dialogos.textos(),
                  QStringList{
                      QStringLiteral("¿Descarta el comprobante en curso? Se perderán sus items.")});
        // The default answer is No, so pressing Enter without reading does not lose the items.
        EXPECT_EQ(dialogos.mostrados().first().porDefecto, Dialogos::Respuesta::No);
        EXPECT_TRUE(v.Items()->Lineas().EnUso(0));
        EXPECT_TRUE(trazas().isEmpty());
        dialogos.olvido();
        // Registered in both turns: for the allowed user the counter must stay at 0, which shows
        // that no password was asked.
        alMostrarse<FRMContrasenia>([&](FRMContrasenia *d) {
            ++pedidos;
            modo = d->Modo();
            d->reject();
        });
        dialogos.respondo(Dialogos::Respuesta::Si);
        QTest::mouseClick(cancelar, Qt::LeftButton);
        dialogos.olvido();
        if (barrado) {
            EXPECT_EQ(pedidos, 1);
            EXPECT_EQ(modo, QStringLiteral("C"));
            EXPECT_TRUE(RutinasGenerales::ParametrosTexto[0].isEmpty());
            EXPECT_TRUE(v.Items()->Lineas().EnUso(0)) << "the refusal keeps the entry";
            EXPECT_EQ(control<QLineEdit>(v, "TXTProveedor")->text(), QStringLiteral("0000001"));
            // The window's own focusWidget is asked, which is known even when the window is not
            // the active one.
            EXPECT_EQ(v.focusWidget(), cancelar);
            EXPECT_TRUE(trazas().isEmpty());
            // The refusal is the end of the barred turn; what follows describes an entry that was
            // dropped.
            continue;
        }
        EXPECT_EQ(pedidos, 0);
        EXPECT_EQ(trazas(), QStringList{QStringLiteral("0000001")});
        EXPECT_EQ(v.Items()->Lineas().UltimoItem, -1);
        EXPECT_TRUE(control<QLineEdit>(v, "TXTProveedor")->text().isEmpty());
        EXPECT_TRUE(v.findChild<QWidget *>(QStringLiteral("PNLCabeza"))->isEnabled());
        EXPECT_EQ(v.focusWidget(), control<QLineEdit>(v, "TXTProveedor"));
        EXPECT_EQ(v.Comprobante().estadoDatosCabeza, 0);
    }
    // The mail arrives through a real exchange with a server, so it is waited for up to 10
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return avisos.recibidos().size() == 1; }, 10000));
    const QString texto = avisos.recibidos().front().value(QLatin1String("texto")).toString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente: 0000001"))) << texto.toStdString();
    // The total is 2 x 100 plus 21 %, 242, formatted with the program's own routine so the
    // separators agree with the settings in use.
    EXPECT_TRUE(texto.contains(QStringLiteral("Importe Total: ") +
                               RutinasGenerales::FormateoNumero(242, 2).trimmed()))
        << texto.toStdString();
    sinMensajes();
}

// Cancel on a voucher held after its number was printed keeps it for Accept to post; the
// posting's own press of Cancel afterwards only resets the window: no trace, no mail.
TEST_P(ItemsFacturacion, CancelKeepsAPrintedVoucherHeldAndAfterAPostingOnlyResets)
{
    AvisosDePrueba avisos(QStringLiteral("VENTAS"), {QStringLiteral("4010116")},
                          QStringLiteral("gerencia@firma.com.ar"),
                          [this](const QString &s) { ejecuto(s); });
    ASSERT_TRUE(avisos.listo());
    conFormato("A");
    copiaPorMail("A");
    // The number is taken before printing, which makes the state under test possible: a voucher
    // printed with its number and not yet posted.
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("S");
    FRMFacturacion v;
    abro(v);
    v.ArtFacCarga = [juego = v.ArtFacCarga](SesionFacturacion::RegistroItem &r) {
        const bool aceptado = juego(r);
        r.Deposito = QStringLiteral("01");
        return aceptado;
    };
    agrego(v, {{"A1", 2, 100.00}});
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
    alMostrarse<FRMComentario>([](FRMComentario *c) { c->reject(); });
    // The article is gone when the voucher is posted: numbered and printed, then held.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NUMERO = 'X1' WHERE NUMERO = 'A1'"));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    ASSERT_TRUE(v.ComprobanteRetenido());
    dialogos.olvido();

    // Cancel is refused with a message that names the number. The pending row and the line must be
    // as before, since a copy with that number may already be in someone's hands.
    QTest::mouseClick(cancelar, Qt::LeftButton);
    EXPECT_TRUE(v.ComprobanteRetenido()) << "a printed number is never dropped";
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 1);
    EXPECT_TRUE(v.Items()->Lineas().EnUso(0));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(
        dialogos.mostrados().back().texto.contains(QStringLiteral("000100000001 ya fue emitido")))
        << dialogos.mostrados().back().texto.toStdString();
    dialogos.olvido();

    ejecuto(QStringLiteral("UPDATE ARTICULO SET NUMERO = 'A1' WHERE NUMERO = 'X1'"));
    // With the article back, Accept posts the held voucher under its number. It then empties the
    // window through the same steps as Cancel, so the checks below look for what a real
    // cancellation would have left.
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_FALSE(v.ComprobanteRetenido());
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(v.Items()->Lineas().UltimoItem, -1);
    EXPECT_TRUE(control<QLineEdit>(v, "TXTProveedor")->text().isEmpty());
    EXPECT_EQ(v.focusWidget(), control<QLineEdit>(v, "TXTProveedor"));
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), 0)
        << "neither the cancel's trace nor a print's control row is left";
    // The mail event of a cancellation is set up in this test, so an empty inbox shows that the
    // reset after posting was not taken for one.
    EXPECT_TRUE(avisos.recibidos().isEmpty());
    sinMensajes();
}

// The invoice's whole road through the window: the customer typed, two lines through the item
// dialog, the totals, Accept with its comment answered, the voucher printed through its format
// on the PDF printer and posted. With TMOX_CAPTURAS naming a folder, the window before Accept
// and the PDF are left there to be looked at (run under a display to see the real drawing).
TEST_P(ItemsFacturacion, AnInvoiceTypedInTheWindowPrintsToPdfAndPosts)
{
    const QString registro = m_dir.filePath(QStringLiteral("registro.ini"));
    qputenv("TMOX_REGISTRO", registro.toLocal8Bit());
    // The variable is removed by a guard, so that an ASSERT on the way does not leave the other
    // tests reading a settings file from a folder already deleted.
    const auto sinRegistro = qScopeGuard([] { qunsetenv("TMOX_REGISTRO"); });
    const QString carpeta = m_dir.filePath(QStringLiteral("pdf")) + QLatin1Char('/');
    // Defines a printer that writes its PDF into the folder without asking for a name, so that the
    // test can find the file afterwards.
    ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("PDF Ventas"), carpeta);
    conFormato("A");
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto = QStringLiteral("S");
    DatosGenerales.NombreEmpresa = QStringLiteral("Ferretería Sur");
    // The company keeps its audit.
    DatosGenerales.Audit = true;
    ControlDeClaves = true;
    const auto sinClaves = qScopeGuard([] { ControlDeClaves = false; });
    // One priced copy of format "1" on printer "02": company and number, customer and sheet;
    // code, description, units and net of each line; subtotal, VAT and total.
    const auto codificada = [](const QList<std::pair<int, QString>> &campos) {
        QString f(100, QLatin1Char(' '));
        for (const auto &[posicion, texto] : campos)
            f.replace(posicion - 1, texto.size(), texto);
        return f;
    };
    filaTablas(QStringLiteral("SI141FCA01"), codificada({{1, QStringLiteral("ORIGINAL")},
                                                         {16, QStringLiteral("S01000211")},
                                                         {25, QStringLiteral("0S")},
                                                         {72, QStringLiteral("2")}}));
    // Writes one printed field in its stored form: the line, the column in three digits, the
    // identifier in three characters, the length in two digits, the decimals mark, a blank and a
    // fixed text. campo('1', 30, "N10", 12, 'I') gives "1030N1012I ".
    const auto campo = [](char linea, int columna, const char *id, int largo, char decimales,
                          const char *texto = "") -> QString {
        return QString(QLatin1Char(linea)) + QString::number(columna).rightJustified(3, u'0') +
               QString::fromLatin1(id).leftJustified(3) +
               QString::number(largo).rightJustified(2, u'0') + QLatin1Char(decimales) +
               QLatin1Char(' ') + QString::fromLatin1(texto);
    };
    const std::pair<const char *, QStringList> secciones[] = {
        {"C",
         {campo('1', 1, "A00", 20, ' '), campo('1', 30, "A15", 13, ' '),
          campo('2', 1, "A02", 25, ' '), campo('2', 30, "A39", 13, ' ')}},
        {"I",
         {campo('1', 1, "A01", 4, ' '), campo('1', 6, "A02", 14, ' '),
          campo('1', 21, "N02", 6, '2'), campo('1', 30, "N10", 12, 'I')}},
        {"P",
         {campo('1', 18, "L", 9, ' ', "Subtotal:"), campo('1', 30, "N01", 12, 'I'),
          campo('2', 18, "L", 9, ' ', "IVA:"), campo('2', 30, "N06", 12, 'I'),
          campo('3', 18, "L", 9, ' ', "Total:"), campo('3', 30, "N10", 12, 'I')}},
    };
    // Each field is a row of its own, numbered from 001 within its section, so the keys end in
    // C001, C002 and so on.
    for (const auto &[seccion, entradas] : secciones)
        for (int i = 0; i < entradas.size(); ++i)
            filaTablas(QStringLiteral("SI6411") + QLatin1String(seccion) +
                           QString::number(i + 1).rightJustified(3, u'0'),
                       entradas.at(i));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT = 1 WHERE NUMERO = '0000001'"));
    for (const char *articulo : {"A1", "A2"}) {
        // The articles are put under stock control and given 10 units each, so that the units the
        // invoice takes out can be seen at the end.
        ejecuto(QStringLiteral("UPDATE ARTICULO SET INVENTARIO = 'S' WHERE NUMERO = '%1'")
                    .arg(QLatin1String(articulo)));
        ejecuto(QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,"
                               "BULTOS) VALUES ('%1','01','0','0',10,10)")
                    .arg(QLatin1String(articulo)));
    }

    // What the item dialog reads of each line: its deposit (the seller's), presentation, price
    // list and the article codes' structure.
    DatosGenerales.EstructuraArticulos = QStringLiteral("12");
    filaTablas(QStringLiteral("SI15101"), QStringLiteral("Central"));
    filaTablas(QStringLiteral("SI01101"),
               QStringLiteral("Unidad").leftJustified(20) + QStringLiteral("1"));
    QString lista(40, QLatin1Char(' '));
    lista.replace(0, 8, QStringLiteral("Lista 01"));
    lista[16] = QLatin1Char('L');
    lista[18] = QLatin1Char('N');
    filaTablas(QStringLiteral("SI20101"), lista);
    ejecuto(QStringLiteral("UPDATE VENDEDOR SET DEPOSITO = '01' WHERE NUMERO = '001'"));
    ejecuto(QStringLiteral("UPDATE CLIENTES SET LISTAPREC = '01' WHERE NUMERO = '0000001'"));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PRESVENTA = '01', FACTURABLE = 'S' WHERE NUMERO "
                           "IN ('A1','A2')"));

    FRMFacturacion v;
    const auto propio = v.ArtFacCarga;
    abro(v);
    v.ArtFacCarga = propio;
    // Both lines typed into the window's own item dialog.
    QStringList rechazos;
    for (const auto &[articulo, unidades, precio] :
         {std::tuple{"A1", 2.0, 100.00}, std::tuple{"A2", 1.0, 50.00}}) {
        // The loop's values are copied into the lambda by name. The dialog calls it later, and it
        // must not depend on variables that last one turn of the loop.
        alMostrarse<FRMArtFacCarga>(
            [&, articulo = articulo, unidades = unidades, precio = precio](FRMArtFacCarga *d) {
                const auto numero = [d](const char *nombre) {
                    return qobject_cast<EditNumero *>(d->Control(QString::fromLatin1(nombre)));
                };
                auto *codigo = qobject_cast<QLineEdit *>(d->Control(QStringLiteral("TXTArticulo")));
                codigo->setFocus(Qt::OtherFocusReason);
                codigo->setText(QString::fromLatin1(articulo));
                QTest::keyClick(codigo, Qt::Key_Return);
                numero("TXTCantidad")->setValor(unidades);
                numero("TXTBultos")->setValor(unidades);
                numero("TXTPrecio")->setValor(precio);
                d->Aceptar();
                if (d->isVisible()) {
                    for (const Dialogos::Mensaje &m : dialogos.mostrados())
                        rechazos << m.texto;
                    d->reject();
                }
            });
        // Insert blocks until the handler has closed the dialog, so the first line is in the grid
        // before the second handler is registered.
        tecla(v, Qt::Key_Insert);
    }
    ASSERT_TRUE(rechazos.isEmpty()) << rechazos.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(v.Comprobante().ultimoItem, 1);
    // 200 + 50 net, 21 % of it, 302.50 in all.
    EXPECT_DOUBLE_EQ(caja(v, 0), 250.00);
    EXPECT_DOUBLE_EQ(caja(v, 4), 52.50);
    EXPECT_DOUBLE_EQ(caja(v, 9), 302.50);
    // Empty unless the variable is set, and in a normal run no image is saved. The pages are
    // grabbed before Accept because the posting resets the window.
    const QString capturas = qEnvironmentVariable("TMOX_CAPTURAS");
    if (!capturas.isEmpty()) {
        v.show();
        for (const auto &[pestania, archivo] : {std::pair{1, "FRMFacturacionAntesDeAceptar.png"},
                                                std::pair{2, "FRMFacturacionTotales.png"}}) {
            tabs(v)->setCurrentIndex(pestania);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
            EXPECT_TRUE(v.grab().save(capturas + QLatin1Char('/') + QLatin1String(archivo)));
        }
    }

    int comentarios = 0;
    alMostrarse<FRMComentario>([&comentarios](FRMComentario *c) {
        ++comentarios;
        c->findChild<QLineEdit *>(QStringLiteral("TXTComentario0"))
            ->setText(QStringLiteral("Entregar por la tarde"));
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("CMDAceptar")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(v.findChild<QPushButton *>(QStringLiteral("CMDAceptar")), Qt::LeftButton);
    EXPECT_EQ(comentarios, 1);
    // One message and no more: the question that follows the printing. A refusal or a failed
    // posting would add another.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().front().texto, QStringLiteral("Impresión Correcta ?"));
    dialogos.olvido();

    // The document is named after the customer, the number and the code.
    const QString pdf = carpeta + QStringLiteral("CC0000001-000100000001-FA.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    if (!capturas.isEmpty())
        QFile::copy(pdf, capturas + QStringLiteral("/FRMFacturacion.pdf"));
    const QStringList texto = TextoDePdf(pdf).split(QLatin1Char('\n'));
    // True when some line of the PDF's text holds the parts given, from left to right. Each search
    // starts where the last match was found, so the same words in another order do not pass, while
    // the spacing between columns does not matter.
    const auto hay = [&texto](const QStringList &partes) {
        return std::any_of(texto.begin(), texto.end(), [&partes](const QString &l) {
            qsizetype desde = 0;
            for (const QString &p : partes)
                if ((desde = l.indexOf(p, desde)) < 0)
                    return false;
            return true;
        });
    };
    EXPECT_TRUE(hay({QStringLiteral("Ferretería Sur"), QStringLiteral("0001-00000001")}))
        << texto.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(hay({QStringLiteral("Ferretería del Puerto"), QStringLiteral("Hoja 1 de 1.")}));
    EXPECT_TRUE(hay({QStringLiteral("A1"), QStringLiteral("Artículo 1"), QStringLiteral("2,00"),
                     QStringLiteral("200,00")}));
    EXPECT_TRUE(hay({QStringLiteral("A2"), QStringLiteral("Artículo 2"), QStringLiteral("1,00"),
                     QStringLiteral("50,00")}));
    EXPECT_TRUE(hay({QStringLiteral("Subtotal:"), QStringLiteral("250,00")}));
    EXPECT_TRUE(hay({QStringLiteral("IVA:"), QStringLiteral("52,50")}));
    EXPECT_TRUE(hay({QStringLiteral("Total:"), QStringLiteral("302,50")}));

    // Posted as the posting leaves an invoice: its lines, stock out, the customer's voucher and
    // ledger head, the audit; neither the print's control row nor the pending row is left.
    EXPECT_EQ(columna(QStringLiteral("SELECT NROCOMP FROM ITCABEZA")),
              QStringList{QStringLiteral("000100000001")});
    EXPECT_EQ(columna(QStringLiteral("SELECT ARTICULO FROM ITITEMS ORDER BY ITEM")),
              (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    // The lines are posted with their tax: 200 x 1.21 = 242 and 50 x 1.21 = 60.5, which together
    // make the 302.5 of the customer's voucher.
    EXPECT_EQ(columna(QStringLiteral("SELECT TOTALML FROM ITITEMS ORDER BY ITEM")),
              (QStringList{QStringLiteral("242"), QStringLiteral("60.5")}));
    // From 10 units each, the 2 of A1 and the 1 of A2 have left the deposit.
    EXPECT_EQ(columna(QStringLiteral("SELECT UNIDADES FROM STOCK ORDER BY ARTICULO")),
              (QStringList{QStringLiteral("8"), QStringLiteral("9")}));
    EXPECT_EQ(columna(QStringLiteral("SELECT TOTALML FROM CTACLICOMP")),
              QStringList{QStringLiteral("302.5")});
    EXPECT_EQ(columna(QStringLiteral("SELECT CABEZA FROM CTACLI")).size(), 1);
    EXPECT_EQ(columna(QStringLiteral("SELECT MENU || '/' || OPERACION FROM AUDITA")),
              QStringList{QStringLiteral("FC/N")});
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), 0);
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES")), 0);
    EXPECT_FALSE(v.ComprobanteRetenido());
    EXPECT_EQ(v.Items()->Lineas().UltimoItem, -1) << "reset for the next voucher";
    sinMensajes();
}

// Runs the items' tests on the engines. The tests written for VentanaFacturacion are not repeated
// here, since they belong to the base's own suite.
TMOX_MOTORES_DE_PRUEBA(ItemsFacturacion);

} // namespace
