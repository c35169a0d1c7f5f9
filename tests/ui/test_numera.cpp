// The suggested-numbering dialog and the number display, as the document windows use them.

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "FRMMuestraNumero.h"
#include "FRMNumera.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "TablasFilas.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using RutinasGenerales::ParametrosEntero;
using RutinasGenerales::ParametrosTexto;

// Drives the suggested-numbering dialog against counters kept in TABLAS, and the number display on
// its own. A request travels in the shared ParametrosTexto and ParametrosEntero arrays, which the
// dialog empties as it loads and fills again on acceptance with branch, number and range end. Each
// counter row is keyed by code and four-digit branch, in some cases followed by the letter, and
// holds the last number used, so the suggestion is that number plus one. DatosGenerales.VariosPre,
// the row and the request must all be set before the dialog is built.
class Numera : public EmpresaDePrueba
{
protected:
    // The parameter arrays and VariosPre outlive the fixture, so a request left over here would
    // reach the next test.
    void TearDown() override
    {
        DatosGenerales.VariosPre.clear();
        RutinasGenerales::LimpioParametros();
        EmpresaDePrueba::TearDown();
    }
    void fila(const QString &clave, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                ConexionGestion->Comillas(clave) + QLatin1Char(',') +
                ConexionGestion->Comillas(funcion) + QLatin1Char(')'));
    }
    // The column reads back padded with blanks to 100 characters, which is why callers compare
    // only left(8) with a number.
    QString funcion(const QString &clave) { return RutinasPemrin::LeoFuncionTablas(clave); }
    // The request of a document window.
    void pido(const char *codigo, const char *letra, const char *sucursal, int cantidad = 0,
              const char *bloqueo = "N")
    {
        // Clearing first keeps answers of an earlier dialog out of the slots that are not set
        // below.
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = QString::fromLatin1(codigo);
        ParametrosTexto[2] = QString::fromLatin1(letra);
        ParametrosTexto[3] = QString::fromLatin1(sucursal);
        // Slot 4 goes in as a flag and comes back as the chosen number, so an empty slot 4 after a
        // cancel also shows that the request was consumed.
        ParametrosTexto[4] = QStringLiteral("N");
        ParametrosTexto[5] = QString::fromLatin1(bloqueo);
        ParametrosEntero[0] = 1;
        // A quantity above zero asks for a range and counts its first number: 5 starting at 101
        // ends at 105. Zero asks for a single number and the range box stays hidden.
        ParametrosEntero[1] = cantidad;
    }
    static void muestro(FRMNumera &v)
    {
        v.show();
        QApplication::setActiveWindow(&v);
        // Focus checks need an active window, since QApplication::focusWidget() is null otherwise.
        // A failed ASSERT here returns only from this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    }
};

TEST_P(Numera, UnaFacturaPreimpresaConRangoElevaAlUltimoDelRango)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    fila(QStringLiteral("SI091FC0001A"), QStringLiteral("00000100"));
    pido("FC", "A", "1", 5);
    FRMNumera v;
    muestro(v);
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Numeración Preimpresa Factura 'A'"));
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(ParametrosTexto[i].isEmpty()) << "the request is consumed as it loads";
    EXPECT_FALSE(v.TXTSucursal()->isEnabled());
    EXPECT_EQ(v.TXTSucursal()->text(), QStringLiteral("0001"));
    EXPECT_EQ(v.TXTNumeracion()->text(), QStringLiteral("00000101"));
    ASSERT_TRUE(v.TXTHastaFac()->isEnabled());
    // 101 + 5 - 1 = 105, both ends included.
    EXPECT_EQ(v.TXTHastaFac()->text(), QStringLiteral("00000105"));
    // A letter typed in the number is refused as it is typed; leaving the box pads it and
    // moves the range with it.
    v.TXTNumeracion()->clear();
    v.TXTNumeracion()->setFocus();
    QTest::keyClicks(v.TXTNumeracion(), QStringLiteral("1a1x0"));
    EXPECT_EQ(v.TXTNumeracion()->text(), QStringLiteral("110"));
    // Return moves the focus on, and leaving the box triggers the padding and the new range end,
    // 110 + 5 - 1 = 114.
    QTest::keyClick(v.TXTNumeracion(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), v.TXTHastaFac());
    EXPECT_EQ(v.TXTNumeracion()->text(), QStringLiteral("00000110"));
    EXPECT_EQ(v.TXTHastaFac()->text(), QStringLiteral("00000114"));
    // A range end below the number is refused without a word, and nothing is written.
    v.TXTHastaFac()->setText(QStringLiteral("109"));
    v.CMDAceptar()->click();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), v.TXTHastaFac());
    EXPECT_EQ(funcion(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000100"));
    v.TXTHastaFac()->setText(QStringLiteral("114"));
    // Return in the last box accepts just as the button does.
    QTest::keyClick(v.TXTHastaFac(), Qt::Key_Return);
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(ParametrosTexto[3], QStringLiteral("0001"));
    EXPECT_EQ(ParametrosTexto[4], QStringLiteral("00000110"));
    EXPECT_EQ(ParametrosTexto[5], QStringLiteral("00000114"));
    // The counter goes to the end of the range, not to its first number; at 110 the next document
    // would be offered 111, already inside this range.
    EXPECT_EQ(funcion(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("00000114"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Numera, CeroOCancelarNoDanNumero)
{
    DatosGenerales.VariosPre = QStringLiteral("S");
    // With an empty letter the key ends at the branch, SI091ZZ0003.
    pido("ZZ", "", "3");
    {
        FRMNumera v;
        muestro(v);
        EXPECT_TRUE(v.TXTHastaFac()->isHidden());
        EXPECT_EQ(v.TXTNumeracion()->text(), QStringLiteral("00000001"));
        EXPECT_EQ(funcion(QStringLiteral("SI091ZZ0003")), QString(100, QLatin1Char(' ')))
            << "the missing row is created empty";
        // Zero is refused without closing the dialog, which must stay usable with the focus back
        // on the number.
        v.TXTNumeracion()->setText(QStringLiteral("0"));
        v.CMDAceptar()->click();
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(v.isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), v.TXTNumeracion());
        v.CMDCancelar()->click();
        EXPECT_EQ(v.result(), QDialog::Rejected);
    }
    EXPECT_TRUE(ParametrosTexto[4].isEmpty());
    // A new branch typed gives the new branch's row and suggestion.
    fila(QStringLiteral("SI091ZZ0007"), QStringLiteral("00000070"));
    pido("ZZ", "", "3");
    FRMNumera v;
    muestro(v);
    // The branch is read when its box loses the focus, so the test enters it, writes and moves on.
    // 7 becomes 0007, whose row holds 70, and 71 is offered.
    v.TXTSucursal()->setFocus();
    v.TXTSucursal()->setText(QStringLiteral("7"));
    v.TXTNumeracion()->setFocus();
    EXPECT_EQ(v.TXTSucursal()->text(), QStringLiteral("0007"));
    EXPECT_EQ(v.TXTNumeracion()->text(), QStringLiteral("00000071"));
    // A number below the counter is taken and leaves the row as it was.
    v.TXTNumeracion()->setText(QStringLiteral("00000030"));
    // 30 is under the counter of 70; lowering the row to it would offer again numbers from 31 to
    // 70.
    v.CMDAceptar()->click();
    EXPECT_EQ(ParametrosTexto[4], QStringLiteral("00000030"));
    EXPECT_TRUE(ParametrosTexto[5].isEmpty());
    EXPECT_EQ(funcion(QStringLiteral("SI091ZZ0007")).left(8), QStringLiteral("00000070"));
}

TEST_P(Numera, OtraTerminalTomoElNumeroDeUnaOrdenDePago)
{
    DatosGenerales.VariosPre = QStringLiteral("S");
    // The request below carries the letter A, yet the row of this code has no letter in its key.
    fila(QStringLiteral("SI091OP0002"), QStringLiteral("00000007"));
    pido("OP", "A", "2");
    FRMNumera v;
    muestro(v);
    EXPECT_EQ(v.TXTNumeracion()->text(), QStringLiteral("00000008"));
    // Stands for another terminal taking number 8 after the dialog read 7 and before it accepts.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000008' WHERE CLAVE='SI091OP0002'"));
    v.CMDAceptar()->click();
    // Told, not written, and offered the number after the other terminal's.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.TXTNumeracion()->text(), QStringLiteral("00000009"));
    EXPECT_EQ(funcion(QStringLiteral("SI091OP0002")).left(8), QStringLiteral("00000008"));
    // The refusal read the row again, so this second attempt compares against 8, finds it
    // unchanged and raises it to 9.
    v.CMDAceptar()->click();
    EXPECT_EQ(ParametrosTexto[4], QStringLiteral("00000009"));
    EXPECT_EQ(funcion(QStringLiteral("SI091OP0002")).left(8), QStringLiteral("00000009"));
}

// A window that writes what holds the number only chooses in the dialog: the counter is raised
// when the number is taken, and only while its row is still as the dialog read it.
TEST_P(Numera, SoloEligiendoElContadorSeElevaAlTomarElNumero)
{
    DatosGenerales.VariosPre = QStringLiteral("S");
    fila(QStringLiteral("SI091OP0002"), QStringLiteral("00000007"));
    pido("OP", "A", "2");
    FRMNumera v;
    // Must be called before accepting, because acceptance would otherwise raise the counter
    // itself.
    v.SoloEligo();
    muestro(v);
    v.CMDAceptar()->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(funcion(QStringLiteral("SI091OP0002")).left(8), QStringLiteral("00000007"));
    NumeracionSugerida::Eleccion e = v.Elegido();
    EXPECT_EQ(e.sucursal, QStringLiteral("0002"));
    EXPECT_EQ(e.numero, QStringLiteral("00000008"));
    // Keeps the choice as it was read with the counter at 7, to be presented again once the row
    // has moved on.
    NumeracionSugerida::Eleccion vieja = e;
    int escritos = 0;
    // Counts its calls and answers true each time, so escritos tells whether the document would
    // have been written.
    const auto escribo = [&escritos] { return ++escritos > 0; };
    EXPECT_EQ(NumeracionSugerida::TomoNumero(e, [] { return false; }, escribo),
              NumeracionSugerida::Toma::Tomado);
    EXPECT_EQ(funcion(QStringLiteral("SI091OP0002")).left(8), QStringLiteral("00000008"));
    // The same choice again finds the row changed: nothing written, told once.
    dialogos.olvido();
    // The choice expects 7 and the row now holds 8, so the writer is not reached and escritos
    // stays at 1.
    EXPECT_EQ(NumeracionSugerida::TomoNumero(vieja, [] { return false; }, escribo),
              NumeracionSugerida::Toma::Cambiado);
    EXPECT_EQ(escritos, 1);
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    // A duplicate rolls the raise back.
    vieja.sugerencia.funcion = QStringLiteral("00000008");
    vieja.sugerencia.contador = 8;
    vieja.valor = 9;
    EXPECT_EQ(NumeracionSugerida::TomoNumero(vieja, [] { return true; }, escribo),
              NumeracionSugerida::Toma::Duplicado);
    EXPECT_EQ(funcion(QStringLiteral("SI091OP0002")).left(8), QStringLiteral("00000008"));
    EXPECT_EQ(escritos, 1);
    // The choice is left as read, so that the used number can still be raised from it.
    EXPECT_EQ(vieja.sugerencia.funcion, QStringLiteral("00000008"));
    EXPECT_EQ(vieja.sugerencia.contador, 8);
    // Raises the counter without writing a document. It succeeds only because the choice still
    // matches the row, which the rollback left at 8.
    EXPECT_EQ(NumeracionSugerida::Elevo(vieja.sugerencia, vieja.casilla, vieja.valor, false),
              NumeracionSugerida::Elevacion::Elevado);
    EXPECT_EQ(funcion(QStringLiteral("SI091OP0002")).left(8), QStringLiteral("00000009"));
}

// 99999999 is the last number of eight digits. The next would need nine, so the box stays empty,
// one message is shown, and accepting the empty box leaves the row alone.
TEST_P(Numera, UnaNumeracionAgotadaNoOfreceNumero)
{
    DatosGenerales.VariosPre = QStringLiteral("S");
    fila(QStringLiteral("SI091FC0001A"), QStringLiteral("99999999"));
    pido("FC", "A", "1");
    FRMNumera v;
    muestro(v);
    EXPECT_TRUE(v.TXTNumeracion()->text().isEmpty());
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    v.CMDAceptar()->click();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(funcion(QStringLiteral("SI091FC0001A")).left(8), QStringLiteral("99999999"));
}

// googletest runs TEST_P bodies only for a suite that has been instantiated with parameters.
TMOX_MOTORES_DE_PRUEBA(Numera);

TEST(MuestraNumero, MuestraElNumeroYContestaElBoton)
{
    RutinasGenerales::LimpioParametros();
    ParametrosTexto[0] = QStringLiteral("NC");
    ParametrosTexto[1] = QStringLiteral("B");
    // Twelve digits in one piece: the first four are the branch, 0003, and the other eight the
    // number, 00000125.
    ParametrosTexto[2] = QStringLiteral("000300000125");
    ParametrosEntero[1] = 1;
    // Filled beforehand so that the constructor's clearing of it can be seen.
    CodigoConsulta = QStringLiteral("previo");
    FRMMuestraNumero v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Imprimiendo Nota de Crédito 'B'"));
    EXPECT_EQ(v.TXTSucursal()->text(), QStringLiteral("0003"));
    EXPECT_EQ(v.TXTNumeracion()->text(), QStringLiteral("00000125"));
    EXPECT_TRUE(ParametrosTexto[2].isEmpty());
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    EXPECT_EQ(ParametrosEntero[1], 0);
    // The electronic voucher's wait: no buttons, the notice instead.
    v.Muestro();
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(v.CMDAceptar()->isHidden());
    EXPECT_FALSE(v.Label2()->isHidden());

    ParametrosTexto[0] = QStringLiteral("TQ");
    ParametrosEntero[0] = 1;
    FRMMuestraNumero modal;
    EXPECT_EQ(modal.windowTitle(), QStringLiteral("Imprimiendo Ticket"));
    // Queued before Muestro because that call does not return until the window closes; the click
    // fires inside its event loop, and without it the test would hang.
    QTimer::singleShot(0, modal.CMDCancelar(), &QPushButton::click);
    modal.Muestro();
    EXPECT_EQ(CodigoConsulta, QStringLiteral("Cancelar"));
    EXPECT_FALSE(modal.isVisible());
}

} // namespace
