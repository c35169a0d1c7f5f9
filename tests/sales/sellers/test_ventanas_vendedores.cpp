// The seller window and the credit-limit update window offscreen, on each engine: what the
// user types reaches the table through the work behind them, and a refused save keeps what was
// typed.

#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditNumero.h"
#include "EmpresaDePrueba.h"
#include "FRMActCredito.h"
#include "FRMVendedores.h"
#include "FilasDePrueba.h"
#include "FocoDePrueba.h"
#include "ListaOpciones.h"
#include "Recordset.h"
#include "RotulosDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Seeds two sellers, which become rows 0 and 1 of the window's grid, and one deposit. The tests
// then work through the controls and read the tables directly to see what was written.
class VentanasVendedores : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The 5 in COMISVTA is what the modification test expects to see in its field, and the
        // deposit's key ends in 01, the value later given to the combo. The accent in its name is
        // why the text is read as UTF-8.
        for (const char *s : {"INSERT INTO VENDEDOR (NUMERO,APEYNOM,COMISVTA) VALUES "
                              "('001','Uno',5)",
                              "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('002','Dos')",
                              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES "
                              "('SI15101','Depósito Central')"})
            ejecuto(QString::fromUtf8(s));
    }
    // Looks a control up by type and object name; findChild goes down through all levels, so
    // fields inside the tabs are found from the window. The check is an EXPECT because ASSERT
    // macros need a function that returns void, and this one returns the control.
    template <class T> static T *control(QWidget *ventana, const char *nombre)
    {
        auto *c = ventana->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
};

TEST_P(VentanasVendedores, ANewSellerTypedAsSevenIsSavedAsZeroZeroSeven)
{
    FRMVendedores ventana;
    EXPECT_EQ(RotulosSinControl(ventana), QStringList{});
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    // Qt sends focus events to the widgets of the active window, and this test depends on them:
    // the code is completed when its field loses the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    ASSERT_EQ(ventana.Tabla()->CantidadFilas(), 2);
    EXPECT_EQ(ventana.Tabla()->Texto(0, 1).trimmed(), QStringLiteral("Uno"));
    // Option N starts a new seller: it goes to the data tab and disables the grid tab, so the user
    // can't change rows halfway through.
    ventana.ProcesoOpcion(QStringLiteral("N"));
    auto *tabs = control<QTabWidget>(&ventana, "TabDatos");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(tabs->isTabEnabled(0));
    auto *numero = control<QLineEdit>(&ventana, "TXTNumero");
    numero->setFocus();
    QTest::keyClicks(numero, QStringLiteral("7"));
    // Leaving the code field is what completes it, so the "7" typed turns into "007" here and not
    // when the seller is saved.
    control<QLineEdit>(&ventana, "TXTApellido")->setFocus();
    EXPECT_EQ(numero->text(), QStringLiteral("007"));
    QTest::keyClicks(control<QLineEdit>(&ventana, "TXTApellido"), QStringLiteral("Siete"));

    // 100.0001 is refused and nothing is written; the fields stay as typed.
    auto *ventas = control<EditNumero>(&ventana, "TXTVentas");
    // The decimals are set before the value so the field can hold 100.0001. Rounded to two
    // decimals it would be 100, which is inside the range, and there would be no refusal to test.
    ventas->setFmtDecDigits(4);
    ventas->setValor(100.0001);
    QTest::mouseClick(control<QPushButton>(&ventana, "CMDAceptar"), Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1) << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Porcentaje fuera de rango"));
    EXPECT_TRUE(filas(QStringLiteral("SELECT NUMERO FROM VENDEDOR WHERE NUMERO='007'")).isEmpty());
    // The code and the name stay in place after the refusal, so the second save below needs just
    // the percentage corrected.
    EXPECT_EQ(numero->text(), QStringLiteral("007"));

    // 100 is the limit itself and is accepted.
    ventas->setValor(100);
    control<ComboMultiColumna>(&ventana, "COMDeposito")->setValor(QStringLiteral("01"));
    // With "No Calcula" the sales percentages are disabled but kept and saved.
    control<ListaOpciones>(&ventana, "OPTVentas")->setListIndex(2);
    // Index 2 of this list is stored as N in CALCVTAS. The field is disabled, yet the row read
    // below still has 100 in COMISVTA.
    EXPECT_FALSE(ventas->isEnabled());
    QTest::mouseClick(control<QPushButton>(&ventana, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO,APEYNOM,COMISVTA,CALCVTAS,DEPOSITO FROM VENDEDOR "
                                   "WHERE NUMERO='007'")),
              QStringList{QStringLiteral("007|Siete|100|N|01")});
    // Still in new mode, with the fields empty for the next seller.
    EXPECT_EQ(ventana.Modo(), QStringLiteral("N"));
    EXPECT_TRUE(numero->text().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

// The maximum discount is a percentage: one outside 0 to 100 is refused where it was typed,
// unless the user is leaving for "&Cancelar".
TEST_P(VentanasVendedores, AMaximumDiscountOutsideZeroToHundredIsRefusedWhereTyped)
{
    FRMVendedores ventana;
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    ventana.ProcesoOpcion(QStringLiteral("N"));
    auto *descuento = control<EditNumero>(&ventana, "TXTMaxDescuento");
    auto *apellido = control<QLineEdit>(&ventana, "TXTApellido");
    auto *cancelar = control<QPushButton>(&ventana, "CMDCancelar");
    // Each case gives a value, the control the user goes to and whether the value is refused. Both
    // 0 and 100 are allowed, and 150 appears twice to show that the destination alone changes the
    // outcome.
    const struct
    {
        double valor;
        QWidget *destino;
        bool rechazado;
    } casos[] = {{150, apellido, true},
                 {-1, apellido, true},
                 {100, apellido, false},
                 {0, apellido, false},
                 {150, cancelar, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        dialogos.olvido();
        // The field must have the focus first, because the check happens on leaving it; after an
        // accepted case the focus is still on the other control.
        descuento->setFocus();
        descuento->setValor(c.valor);
        c.destino->setFocus();
        // Lets pending events finish before the focus is examined, so the checks see where it
        // comes to rest and not a passing state.
        FocoDePrueba::CorroPendientes();
        if (c.rechazado) {
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Valor fuera de rango"));
            EXPECT_EQ(dialogos.mostrados()[0].titulo, ventana.windowTitle());
            // A refused 150 brings the focus back to the discount, while the same 150 on the way
            // to the cancel button leaves it on that button.
            EXPECT_EQ(QApplication::focusWidget(), descuento);
        } else {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), c.destino);
        }
    }
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanasVendedores, ModifyingShowsTheSellerAndCancelGoesBackToTheGrid)
{
    FRMVendedores ventana;
    ventana.show();
    // Option M works on the grid's current row, so the row is chosen first; row 0 is seller 001.
    ventana.Tabla()->setFilaActual(0);
    ventana.ProcesoOpcion(QStringLiteral("M"));
    auto *numero = control<QLineEdit>(&ventana, "TXTNumero");
    EXPECT_EQ(numero->text(), QStringLiteral("001"));
    // The code identifies the row being modified, so it is shown but can't be edited.
    EXPECT_FALSE(numero->isEnabled());
    EXPECT_DOUBLE_EQ(control<EditNumero>(&ventana, "TXTVentas")->Valor(), 5);
    control<QLineEdit>(&ventana, "TXTApellido")->setText(QStringLiteral("Uno Cambiado"));
    QTest::mouseClick(control<QPushButton>(&ventana, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(filas(QStringLiteral("SELECT APEYNOM FROM VENDEDOR WHERE NUMERO='001'")),
              QStringList{QStringLiteral("Uno Cambiado")});
    auto *tabs = control<QTabWidget>(&ventana, "TabDatos");
    // A saved modification returns to the grid and disables the accept button, unlike a new
    // seller, whose save stays in new mode with empty fields.
    EXPECT_TRUE(tabs->isTabEnabled(0));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(control<QPushButton>(&ventana, "CMDAceptar")->isEnabled());
    EXPECT_TRUE(finales.isEmpty());
}

// Every kind of field shows the seller's column and writes it back: options by their letters,
// the box as "S"/"N", the nine groups by their own columns.
TEST_P(VentanasVendedores, ASellerIsShownInEveryFieldAndWrittenBackFromThem)
{
    // The row goes in before the window exists, so the grid already has it as its third row, index
    // 2. The values differ from one another so that a field tied to the wrong column would show
    // up.
    ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM,MAXDESC,MODIFPREC,CALCVTAS,"
                           "CALCCOB,COMISCOB,GRUPO1,GRUPO9,DEPOSITO) VALUES ('003','Tres',12.5,"
                           "'S','S','F',2.25,1,4,'01')"));
    FRMVendedores ventana;
    ventana.show();
    ventana.Tabla()->setFilaActual(2);
    ventana.ProcesoOpcion(QStringLiteral("M"));
    EXPECT_EQ(control<QLineEdit>(&ventana, "TXTApellido")->text(), QStringLiteral("Tres"));
    EXPECT_DOUBLE_EQ(control<EditNumero>(&ventana, "TXTMaxDescuento")->Valor(), 12.5);
    EXPECT_TRUE(control<QCheckBox>(&ventana, "CHKModPrecios")->isChecked());
    EXPECT_EQ(control<ListaOpciones>(&ventana, "OPTVentas")->ListIndex(), 1);
    // Each list has its own order of letters: here index 2 is F and 3 is N, while in the sales
    // list 1 is S and 2 is N.
    EXPECT_EQ(control<ListaOpciones>(&ventana, "OPTCobranzas")->ListIndex(), 2);
    // "Según Factura" leaves no percentage to type, but the one kept is shown.
    EXPECT_FALSE(control<EditNumero>(&ventana, "TXTCobranzas")->isEnabled());
    EXPECT_DOUBLE_EQ(control<EditNumero>(&ventana, "TXTCobranzas")->Valor(), 2.25);
    // The controls count from 0 and the columns from 1: TXTGrupo_0 is GRUPO1, TXTGrupo_4 is GRUPO5
    // and TXTGrupo_8 is GRUPO9.
    EXPECT_DOUBLE_EQ(control<EditNumero>(&ventana, "TXTGrupo_0")->Valor(), 1);
    EXPECT_DOUBLE_EQ(control<EditNumero>(&ventana, "TXTGrupo_8")->Valor(), 4);
    EXPECT_EQ(control<ComboMultiColumna>(&ventana, "COMDeposito")->Valor(), QStringLiteral("01"));

    control<QCheckBox>(&ventana, "CHKModPrecios")->setChecked(false);
    control<ListaOpciones>(&ventana, "OPTCobranzas")->setListIndex(3);
    control<EditNumero>(&ventana, "TXTGrupo_0")->setValor(1.5);
    control<EditNumero>(&ventana, "TXTGrupo_4")->setValor(0.25);
    QTest::mouseClick(control<QPushButton>(&ventana, "CMDAceptar"), Qt::LeftButton);
    // CALCVTAS, GRUPO9 and MAXDESC were not touched and must come back as inserted, which shows
    // that saving the other fields doesn't disturb them.
    EXPECT_EQ(filas(QStringLiteral("SELECT MODIFPREC,CALCVTAS,CALCCOB,GRUPO1,GRUPO5,GRUPO9,"
                                   "MAXDESC FROM VENDEDOR WHERE NUMERO='003'")),
              QStringList{QStringLiteral("N|S|N|1.5|0.25|4|12.5")});
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanasVendedores, TheGridKeysModifyAddAndFindByLetter)
{
    FRMVendedores ventana;
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    // The keys are sent to the view inside the grid, the widget that receives them when a user
    // types there.
    QWidget *vista = ventana.Tabla()->Vista();
    // Starting on row 0, "Uno", means the D has to move the current row to reach "Dos".
    ventana.Tabla()->setFilaActual(0);
    ventana.Tabla()->setColumnaActual(1);
    // A letter moves to the next seller whose name, the current column, starts with it.
    QTest::keyClick(vista, Qt::Key_D);
    EXPECT_EQ(ventana.Tabla()->Texto(ventana.Tabla()->FilaActual(), 1).trimmed(),
              QStringLiteral("Dos"));
    QTest::keyClick(vista, Qt::Key_Return);
    EXPECT_EQ(ventana.Modo(), QStringLiteral("M"));
    EXPECT_EQ(control<QLineEdit>(&ventana, "TXTApellido")->text(), QStringLiteral("Dos"));
    // Cancelling leaves the modification, so that the Insert key sent to the grid next can start a
    // new seller.
    QTest::mouseClick(control<QPushButton>(&ventana, "CMDCancelar"), Qt::LeftButton);
    QTest::keyClick(vista, Qt::Key_Insert);
    EXPECT_EQ(ventana.Modo(), QStringLiteral("N"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(VentanasVendedores, TheCreditWindowRunsTheUpdateOverItsRanges)
{
    // DatosGenerales outlives the test, so the amount decimals set here are put back to 0 at the
    // end.
    DatosGenerales.DecimalImporte = 2;
    // Both customers start with the same limit of 1000, so a difference afterwards can come from
    // nothing but the range.
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,IMPCREDITO) VALUES ('0000001',1000)"));
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,IMPCREDITO) VALUES ('0000002',1000)"));
    FRMActCredito ventana;
    ventana.show();
    // This field is the upper end of the customer range: with 0000001 in it, customer 0000002 is
    // left out.
    control<QLineEdit>(&ventana, "TXTCampo_1")->setText(QStringLiteral("0000001"));
    control<ListaOpciones>(&ventana, "OPTTipo")->setListIndex(1);
    EXPECT_EQ(control<QWidget>(&ventana, "FRAValor")->property("title").toString(),
              QStringLiteral("&Importe"));
    // Option 1 makes the value an amount, so 1000 and -50 give 950; taken as a percentage, -50
    // would have given 500.
    control<EditNumero>(&ventana, "TXTValor")->setValor(-50);
    QTest::mouseClick(control<QPushButton>(&ventana, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO,IMPCREDITO FROM CLIENTES ORDER BY NUMERO")),
              (QStringList{QStringLiteral("0000001|950"), QStringLiteral("0000002|1000")}));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
    // The label is left showing the last customer processed, here the one customer in the range.
    EXPECT_EQ(control<QWidget>(&ventana, "LBLCliente")->property("text").toString(),
              QStringLiteral("0000001"));
    EXPECT_TRUE(control<QPushButton>(&ventana, "CMDAceptar")->isEnabled());
    DatosGenerales.DecimalImporte = 0;
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(VentanasVendedores);

} // namespace
