// The funds-accounts window and its work on each engine: new, copied, changed, renumbered and
// deleted accounts, the field checks, the checks that saving repeats, the users' bars and the
// rows left behind (the audit trail, the renumbered lines).

#include "Auditoria.h"
#include "Bloqueador.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "CuentasFondos.h"
#include "FRMCtaFondos.h"
#include "FocoDePrueba.h"
#include "ListaOpciones.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "PruebaFondos.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <climits>

namespace {

// The tests drive the window through Procesar() with the letter of an operation and Aceptar() to
// save, or call CuentasFondos directly, then read the tables and the recorded messages. In the
// window, tab 0 is where the list stands and tab 1 is where an account is edited.
class CuentasDeFondos : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        // The base may have skipped or failed, which does not stop this function, so the rest is
        // not run without what the base prepares.
        if (IsSkipped() || HasFatalFailure())
            return;
        // These settings are shared by the whole process. Auditing is on so that the tests can
        // count rows in AUDITA.
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        // The user's name fills eight characters, the same width it has in the key of the barred
        // operations.
        PerfilUsuario = QStringLiteral("ANA     1");
        // BCO1 has an equivalence and, below, a line of 100, so it serves for duplicates, for
        // balances and for renumbering. CAJA starts without lines and can be deleted.
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"), QStringLiteral("Banco Uno"),
               QStringLiteral("EQ1"));
        cuenta(QStringLiteral("CAJA"), QStringLiteral("E"));
        cuenta(QStringLiteral("CONTRA"), QStringLiteral("Y"));
        renglon(QDate(2026, 2, 1), QStringLiteral("OP"), QStringLiteral("00000001"),
                QStringLiteral("0001"), QStringLiteral("BCO1"), 100);
    }
    void TearDown() override
    {
        // The settings go back before the base is torn down, otherwise they would carry over to
        // later tests in the same process. ImpProv is not among them: the tests that set it to
        // another mode put N back themselves.
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        PerfilUsuario.clear();
        PruebaFondos::TearDown();
    }
    // Selects the account's row, as Procesar() works on the current one. Numbers are compared
    // without their padding. A missing account is a non-fatal failure, so the test goes on with
    // the row that was current before.
    static void voyA(FRMCtaFondos &v, const QString &numero)
    {
        for (int f = 0; f < v.Cuentas()->CantidadFilas(); ++f)
            if (v.Cuentas()->Texto(f, 0).trimmed() == numero) {
                v.Cuentas()->setFilaActual(f);
                return;
            }
        ADD_FAILURE() << numero.toStdString() << " no está en la grilla";
    }
    // Gives an empty text when no message was shown, so a comparison fails cleanly instead of
    // reading the back of an empty list.
    QString ultimoMensaje() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().back().texto;
    }
};

TEST_P(CuentasDeFondos, UnaCuentaNuevaSeGrabaConSusMarcasYSuAuditoria)
{
    FRMCtaFondos v;
    v.Procesar(QStringLiteral("N"));
    EXPECT_EQ(v.SSTab1()->currentIndex(), 1);
    EXPECT_TRUE(v.CMDAceptar()->isEnabled());
    EXPECT_TRUE(v.CHKCtaImput()->isChecked());
    EXPECT_EQ(v.OPTTipo()->ListIndex(), 0) << "a new account is a bank account";
    // Without a number or a name nothing is saved and nothing is said.
    v.Aceptar();
    // The three are the accounts of SetUp.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS")), 3);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    v.TXTNumero()->setText(QStringLiteral("BCO2"));
    v.TXTNombre()->setText(QStringLiteral("Banco Dos"));
    v.TXTDataNet()->setText(QStringLiteral("12345"));
    v.CHKCtaEFE()->setChecked(true);
    v.OPTMoneda()->setListIndex(1);
    v.Aceptar();
    EXPECT_EQ(v.SSTab1()->currentIndex(), 0);
    // The expected text reads column by column: S imputable, S for CTAEFE, E from currency index
    // 1, B from the untouched type, then 12345.
    EXPECT_EQ(campo(QStringLiteral("SELECT IMPUTABLE || CTAEFE || CODMONEDA || TIPOCUENTA || "
                                   "DATANET FROM PLANCTAS WHERE NROCUENTA = 'BCO2'"))
                  .toString(),
              QStringLiteral("SSEB12345"));
    // Saving leaves exactly one audit row, under the number typed in the window.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='CF' AND "
                                   "OPERACION='N' AND CLAVE='BCO2' AND TABLA='PLANCTAS'")),
              1);
}

// A copy takes over the equivalence too, which must be unique, so it cannot be saved until that
// field is changed.
TEST_P(CuentasDeFondos, UnaCopiaConLaMismaEquivalenciaSeRechazaAlGrabar)
{
    FRMCtaFondos v;
    voyA(v, QStringLiteral("BCO1"));
    v.Procesar(QStringLiteral("C"));
    EXPECT_EQ(v.TXTNombre()->text(), QStringLiteral("Banco Uno")) << "a copy keeps the fields";
    EXPECT_EQ(v.TXTEquivalencia()->text(), QStringLiteral("EQ1"));
    v.TXTNumero()->setText(QStringLiteral("BCO9"));
    // The equivalence field was never left: saving checks it again.
    v.Aceptar();
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Equivalencia Ya Existe"));
    // The refusal leaves the user on the editing tab with the data still there. The mode is N,
    // since a copy is saved as a new account.
    EXPECT_EQ(v.SSTab1()->currentIndex(), 1);
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA='BCO9'")), 0);
    // With its own equivalence the same copy is saved, without starting over.
    v.TXTEquivalencia()->setText(QStringLiteral("EQ9"));
    v.Aceptar();
    EXPECT_EQ(
        campo(QStringLiteral("SELECT NOMCUENTA FROM PLANCTAS WHERE NROCUENTA='BCO9'")).toString(),
        QStringLiteral("Banco Uno"));
    // The account's own equivalence is no other's.
    EXPECT_FALSE(CuentasFondos::EquivalenciaTomada(QStringLiteral("EQ1"), QStringLiteral("BCO1")));
}

// Another workstation posts a line to the account while this one's deletion waits for its
// transaction: the deletion checks once it holds the lines, and refuses.
TEST_P(CuentasDeFondos, UnaCuentaQueOtroPuestoUsaEntretantoNoSeElimina)
{
    // The second connection inserts a line for CAJA and keeps its transaction open. CAJA had no
    // lines, so a check made before the wait would let the deletion through.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        return cn.Execute(QStringLiteral(
            "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA) VALUES "
            "('2026-02-09','OP','0001','00000009','X','0001','CAJA')"));
    });
    // Without the lock held there would be no race to test, so the test ends here if it fails.
    ASSERT_TRUE(otro.bloquea());
    // The answer is set in advance because the deletion asks its question within the call.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(CuentasFondos::Eliminar(QStringLiteral("CAJA")),
              CuentasFondos::Eliminacion::ConMovimientos);
    // The other workstation's insert must commit, and the account its line names must still be in
    // the chart.
    EXPECT_TRUE(otro.confirmo());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA='CAJA'")), 1);
    EXPECT_TRUE(ultimoMensaje().contains(QStringLiteral("No puede ser Eliminada")))
        << ultimoMensaje().toStdString();
}

// Goes through the reasons that keep an account, first balance and then lines, and ends with one
// that has neither.
TEST_P(CuentasDeFondos, UnSaldoImpideEliminarYSinSaldoNiRenglonesSeElimina)
{
    FRMCtaFondos v;
    voyA(v, QStringLiteral("BCO1"));
    // This is the line of 100 from SetUp.
    EXPECT_EQ(v.TXTLocal()->text(), QStringLiteral("100,00"));
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Cuenta con Saldo. No puede ser eliminada."));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA='BCO1'")), 1);

    // A foreign-currency balance alone blocks it too.
    renglon(QDate(2026, 2, 2), QStringLiteral("OP"), QStringLiteral("00000002"),
            QStringLiteral("0001"), QStringLiteral("BCO1"), -100, 5);
    // The local balance is now 100 - 100 = 0 and the foreign one is 5, so looking at the local
    // amount alone would allow the deletion.
    EXPECT_EQ(CuentasFondos::Eliminar(QStringLiteral("BCO1")),
              CuentasFondos::Eliminacion::ConSaldo);

    // A contra account shows no balance and is kept while a line names it.
    renglon(QDate(2026, 2, 3), QStringLiteral("OP"), QStringLiteral("00000003"),
            QStringLiteral("0001"), QStringLiteral("CONTRA"), 40);
    voyA(v, QStringLiteral("CONTRA"));
    // The line of 40 does not show as a balance here, so it is the existence of the line that must
    // protect the account.
    EXPECT_EQ(v.TXTLocal()->text(), QStringLiteral("0,00"));
    // Earlier messages are dropped so that the one examined belongs to this deletion. The wording
    // differs as well: the refusal for lines says Eliminada with a capital, the one for a balance
    // does not, and contains() heeds case.
    dialogos.olvido();
    v.Procesar(QStringLiteral("E"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(ultimoMensaje().contains(QStringLiteral("No puede ser Eliminada")))
        << ultimoMensaje().toStdString();

    voyA(v, QStringLiteral("CAJA"));
    // Answering No keeps the account; the same request answered Yes, a few lines on, deletes it.
    dialogos.respondo(Dialogos::Respuesta::No);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Desea eliminar la cuenta\nCAJA?"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA='CAJA'")), 1);
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.Procesar(QStringLiteral("E"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA='CAJA'")), 0);
    // The attempt answered No must leave no trace, so there is one row and not two.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='CF' AND "
                                   "OPERACION='E' AND CLAVE='CAJA'")),
              1);
}

// One window goes through three attempts: the same number, a number in use and a free one. The
// first two must leave it on the editing tab, ready for the next.
TEST_P(CuentasDeFondos, RenumerarAlMismoNumeroNoHaceNadaYAUnoExistenteSeRechaza)
{
    FRMCtaFondos v;
    voyA(v, QStringLiteral("BCO1"));
    v.Procesar(QStringLiteral("I"));
    // Renumbering opens the number and locks the name, the reverse of modifying, where the number
    // is locked.
    EXPECT_TRUE(v.TXTNumero()->isEnabled());
    EXPECT_FALSE(v.TXTNombre()->isEnabled());
    v.Aceptar();
    EXPECT_EQ(v.SSTab1()->currentIndex(), 1);
    // An unchanged number is no operation, so it must not be audited either.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 0);
    v.TXTNumero()->setText(QStringLiteral("CAJA"));
    v.Aceptar();
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Cuenta CAJA Existente."));
    EXPECT_EQ(v.SSTab1()->currentIndex(), 1);
    v.TXTNumero()->setText(QStringLiteral("BCO7"));
    v.Aceptar();
    EXPECT_EQ(v.SSTab1()->currentIndex(), 0);
    // The line written in SetUp for BCO1 must follow the account; left behind, it would name an
    // account that no longer exists.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE CUENTA='BCO7'")), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA='BCO1'")), 0);
    // The audit key holds both numbers, the old one padded to 12 characters and then the new one.
    // The operation is recorded as U although the window calls it I.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='CF' AND "
                                   "OPERACION='U' AND CLAVE=?"),
                    {QStringLiteral("BCO1        BCO7")}),
              1);
}

// The name and the audit row belong to one transaction: when the update fails, neither may remain.
TEST_P(CuentasDeFondos, UnaEscrituraFallidaVuelveAtrasSinAuditoria)
{
    FRMCtaFondos v;
    voyA(v, QStringLiteral("CAJA"));
    v.Procesar(QStringLiteral("M"));
    EXPECT_FALSE(v.TXTNumero()->isEnabled());
    v.TXTNombre()->setText(QStringLiteral("Caja Chica"));
    {
        // The update is the third statement: the checks read twice before it.
        ConexionQueFalla falla(*ConexionGestion, 2);
        v.Aceptar();
        // Confirms that the failure did take place. Otherwise an unchanged name could just mean
        // that nothing was tried.
        EXPECT_TRUE(falla.fallo());
    }
    // The name is read after the block has closed, when the failing connection object is gone.
    // Cuenta CAJA is the name the account had from SetUp.
    EXPECT_EQ(
        campo(QStringLiteral("SELECT NOMCUENTA FROM PLANCTAS WHERE NROCUENTA='CAJA'")).toString(),
        QStringLiteral("Cuenta CAJA"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 0);
    // After a failed write the window goes back to the list, unlike a refused check, which stays
    // on the editing tab.
    EXPECT_EQ(v.SSTab1()->currentIndex(), 0);
}

// Reads each column into its control and writes it back, so a pair of fields swapped on either
// side would show up.
TEST_P(CuentasDeFondos, UnaCuentaSeMuestraEnCadaCampoYSeGrabaDesdeEllos)
{
    DatosGenerales.ImpProv = QStringLiteral("N");
    // The models offered by the combo come from TABLAS, with keys made of SI741 and the three
    // digits of the model.
    filaTablas(QStringLiteral("SI741001"), QStringLiteral("Cheque Uno"));
    filaTablas(QStringLiteral("SI741002"), QStringLiteral("Cheque Dos"));
    // The row is inserted by SQL and not through the window, so an error shared by its reading and
    // its saving cannot hide itself. The values differ from one text column to the next for the
    // same reason.
    inserto(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CTCONTABLE,"
                           "CODMONEDA,GENCCOSTO,MODELOCHEQ,EQUIVALENC,IMPUTABLE,CHKCCOSTO,DATANET,"
                           "GENANEGOC,CHKANEGOC,CTAEFE) VALUES ('BCO7','B','Banco Siete','1110107',"
                           "'E','S','002','EQ7','N','CC7','00777','S','AN7','S')"),
            {});
    // All the columns are joined into one text with bars between them, so a single comparison
    // covers the whole row and shows which column moved.
    const QString columnas = QStringLiteral(
        "SELECT TIPOCUENTA||'|'||NOMCUENTA||'|'||CTCONTABLE||'|'||CODMONEDA||'|'||GENCCOSTO||'|'||"
        "MODELOCHEQ||'|'||EQUIVALENC||'|'||IMPUTABLE||'|'||CHKCCOSTO||'|'||DATANET||'|'||"
        "GENANEGOC||'|'||CHKANEGOC||'|'||CTAEFE FROM PLANCTAS WHERE NROCUENTA='BCO7'");
    // Taken before the window is opened, to compare with the row after a save without changes.
    const QString antes = campo(columnas).toString();
    FRMCtaFondos v;
    voyA(v, QStringLiteral("BCO7"));
    v.Procesar(QStringLiteral("M"));
    ASSERT_EQ(v.Modo(), QStringLiteral("M"));
    const std::pair<QLineEdit *, const char *> textos[] = {
        {v.TXTNumero(), "BCO7"},         {v.TXTNombre(), "Banco Siete"},
        {v.TXTCtaContable(), "1110107"}, {v.TXTEquivalencia(), "EQ7"},
        {v.TXTCHKCCosto(), "CC7"},       {v.TXTCHKANegoc(), "AN7"},
        {v.TXTDataNet(), "00777"}};
    // The name of the control goes into the message, since in a loop the failing line alone does
    // not say which field it was.
    for (const auto &[control, texto] : textos)
        EXPECT_EQ(control->text(), QString::fromLatin1(texto))
            << control->objectName().toStdString();
    EXPECT_EQ(v.OPTTipo()->ListIndex(), 0);
    // The stored E shows as index 1 and L as index 0, the same pairing that saving uses.
    EXPECT_EQ(v.OPTMoneda()->ListIndex(), 1);
    EXPECT_FALSE(v.CHKCtaImput()->isChecked());
    EXPECT_TRUE(v.CHKCCosto()->isChecked());
    EXPECT_TRUE(v.CHKANegoc()->isChecked());
    EXPECT_TRUE(v.CHKCtaEFE()->isChecked());
    EXPECT_EQ(v.COMModelo()->Valor(), QStringLiteral("002"));
    // Accepted as shown, nothing changes; each field changed reaches its own column.
    v.Aceptar();
    EXPECT_EQ(campo(columnas).toString(), antes);
    voyA(v, QStringLiteral("BCO7"));
    v.Procesar(QStringLiteral("M"));
    // The blanks around the name are there on purpose: the expected row has it trimmed.
    v.TXTNombre()->setText(QStringLiteral(" Banco Siete Bis "));
    v.TXTCtaContable()->setText(QStringLiteral("1110108"));
    v.TXTEquivalencia()->setText(QStringLiteral("EQ8"));
    v.TXTCHKCCosto()->setText(QStringLiteral("CC8"));
    v.TXTCHKANegoc()->setText(QStringLiteral("AN8"));
    v.TXTDataNet()->setText(QStringLiteral("00888"));
    // The currency and the checkboxes are turned to the opposite of what was stored, so a column
    // that is not written keeps its old value and fails the comparison.
    v.OPTMoneda()->setListIndex(0);
    v.CHKCtaImput()->setChecked(true);
    v.CHKCtaEFE()->setChecked(false);
    v.COMModelo()->setValor(QStringLiteral("001"));
    v.Aceptar();
    EXPECT_EQ(campo(columnas).toString(),
              QStringLiteral("B|Banco Siete Bis|1110108|L|S|001|EQ8|S|CC8|00888|S|AN8|N"));
    // A new account starts as a local, imputable bank account without a cheque model.
    v.Procesar(QStringLiteral("N"));
    EXPECT_TRUE(v.TXTNombre()->text().isEmpty());
    EXPECT_EQ(v.OPTMoneda()->ListIndex(), 0);
    EXPECT_TRUE(v.CHKCtaImput()->isChecked());
    EXPECT_FALSE(v.CHKCCosto()->isChecked());
    // No model is a value of two blanks, not an empty text.
    EXPECT_EQ(v.COMModelo()->Valor(), QStringLiteral("  "));
}

// Data that no longer applies must be emptied as well as disabled, or saving would store values
// the user can no longer edit.
TEST_P(CuentasDeFondos, ElTipoYLasCasillasVacianLoQueYaNoCorresponde)
{
    FRMCtaFondos v;
    voyA(v, QStringLiteral("BCO1"));
    v.Procesar(QStringLiteral("M"));
    v.TXTDataNet()->setText(QStringLiteral("99"));
    EXPECT_TRUE(v.TXTDataNet()->isEnabled());
    v.OPTTipo()->setListIndex(1);
    // The signal is sent by hand after the index is set, so the window's reaction to a change of
    // type runs whether or not setListIndex() announces it.
    Q_EMIT v.OPTTipo()->Cambio(1);
    EXPECT_TRUE(v.TXTDataNet()->text().isEmpty());
    EXPECT_FALSE(v.TXTDataNet()->isEnabled());
    EXPECT_FALSE(v.COMModelo()->isEnabled());
    // click() acts as the user would, toggling the box and emitting its signals. The first click
    // opens the field and the second empties and closes it.
    v.CHKCCosto()->click();
    EXPECT_TRUE(v.TXTCHKCCosto()->isEnabled());
    v.TXTCHKCCosto()->setText(QStringLiteral("CC1"));
    v.CHKCCosto()->click();
    EXPECT_TRUE(v.TXTCHKCCosto()->text().isEmpty());
    EXPECT_FALSE(v.TXTCHKCCosto()->isEnabled());
}

// ImpProv decides the rule. With N an empty account is accepted and the lookup is off; with T the
// account must be in the coded table and an empty one is refused.
TEST_P(CuentasDeFondos, LaCuentaContableSeValidaSegunElModoContable)
{
    DatosGenerales.ImpProv = QStringLiteral("N");
    EXPECT_TRUE(CuentasFondos::CuentaContableValida({}));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    {
        FRMCtaFondos v;
        EXPECT_FALSE(v.CMDLupaC()->isEnabled());
    }
    DatosGenerales.ImpProv = QStringLiteral("T");
    // The key is SI431 followed by the account, so this row makes 1101 exist.
    inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI4311101','Bancos')"), {});
    EXPECT_TRUE(CuentasFondos::CuentaContableValida(QStringLiteral("1101")));
    EXPECT_FALSE(CuentasFondos::CuentaContableValida({}));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("La Cuenta Contable no existe."));
    // The quotes are part of the number looked for. Taken as text it matches no key; joined into
    // the statement it would alter the condition and could be accepted.
    EXPECT_FALSE(CuentasFondos::CuentaContableValida(QStringLiteral("1101' OR '1'='1")));
    // Mode "C" without an accounting database reads the coded table, as mode "T".
    DatosGenerales.ImpProv = QStringLiteral("C");
    EXPECT_TRUE(CuentasFondos::CuentaContableValida(QStringLiteral("1101")));
    // Set back because this fixture's TearDown does not touch ImpProv and later tests would
    // inherit the mode.
    DatosGenerales.ImpProv = QStringLiteral("N");
}

TEST_P(CuentasDeFondos, CadaCampoSeControlaCadaVezQueSeLoDejaAunSinEscribir)
{
    // Mode T is needed for the last part, because with N an empty accounting account would be
    // valid.
    DatosGenerales.ImpProv = QStringLiteral("T");
    FRMCtaFondos v;
    ASSERT_TRUE(FocoDePrueba::Activa(v));
    v.Procesar(QStringLiteral("N"));
    // A number already in the chart, an equivalence another account has, an accounting account
    // that does not exist: left again without typing, each is refused again.
    const struct
    {
        // Each case pairs a field with a text it must refuse and the message due. The messages
        // hold non-ASCII-ready text and so are read as UTF-8.
        QLineEdit *campo;
        const char *texto, *mensaje;
    } casos[] = {{v.TXTNumero(), "BCO1", "Cuenta BCO1 Existente."},
                 {v.TXTEquivalencia(), "EQ1", "Equivalencia Ya Existe"},
                 {v.TXTCtaContable(), "9999", "La Cuenta Contable no existe."}};
    for (const auto &c : casos)
        FocoDePrueba::SeRechazaCadaVez(dialogos, *c.campo, QString::fromLatin1(c.texto),
                                       QString::fromUtf8(c.mensaje));
    // This mode wants an accounting account: the field passed over empty is refused too.
    dialogos.olvido();
    FocoDePrueba::PasoConTab(*v.TXTCtaContable());
    // A refused field keeps the focus, so the user cannot move on past it with Tab.
    EXPECT_TRUE(v.TXTCtaContable()->hasFocus());
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("La Cuenta Contable no existe."));
    DatosGenerales.ImpProv = QStringLiteral("N");
}

TEST_P(CuentasDeFondos, LasOperacionesBarradasNoResponden)
{
    // The key is made of SI051, the user's name in eight characters and CF, the menu code that the
    // audit rows carry too. With a different padding the row would not be found and nothing would
    // be barred.
    inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,'SSNN')"),
            {QStringLiteral("SI051ANA     CF")});
    FRMCtaFondos v;
    v.Procesar(QStringLiteral("N"));
    v.Procesar(QStringLiteral("C"));
    // New and copy are ignored without a word, while the barred deletion below explains itself
    // with a message.
    EXPECT_EQ(v.SSTab1()->currentIndex(), 0);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    voyA(v, QStringLiteral("CAJA"));
    v.Procesar(QStringLiteral("E"));
    EXPECT_TRUE(ultimoMensaje().startsWith(QStringLiteral("Ud. no está habilitado")))
        << ultimoMensaje().toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA='CAJA'")), 1);
    v.Procesar(QStringLiteral("M"));
    EXPECT_EQ(v.SSTab1()->currentIndex(), 1) << "modifying is not barred";
}

TEST_P(CuentasDeFondos, ElRotuloNuevoEmpiezaUnaCuentaAlActivarse)
{
    FRMCtaFondos v;
    // The tag must be set before show(), because it is on being activated that the window looks at
    // it.
    v.setProperty("Tag", QStringLiteral("Nuevo"));
    v.show();
    EXPECT_EQ(v.SSTab1()->currentIndex(), 1);
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    // The tag is used up, so activating the window again finds no order to start another account.
    EXPECT_TRUE(v.property("Tag").toString().isEmpty());
    EXPECT_TRUE(v.TXTNumero()->text().isEmpty());
}

// Follows a chosen accounting account from the lookup into the fields: number, accounting account,
// name and cost centre box come from one row of the coded table.
TEST_P(CuentasDeFondos, LaCuentaContableCopiadaLlenaLaCuentaYSeControlaSuNumero)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    // The accounts of the coded tables: name, then whether they ask for a cost centre and a
    // business area.
    for (const auto &[cuenta, funcion] :
         {std::pair{"1110101", "Bancos                        SN"},
          std::pair{"CAJA", "Caja                          NN"}})
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI431%1','%2')")
                    .arg(QLatin1String(cuenta), QLatin1String(funcion)));
    // The accounting lookup answers the account chosen, padded as it does.
    static QString numeroElegido;
    // Both texts are static so that the factory below, which captures nothing, can reach them.
    static QString modoRecibido;
    Ventanas::Registro(QStringLiteral("FRMConsultaCtaCC"), [](QWidget *padre) -> QWidget * {
        // CodigoConsulta carries data both ways: the caller leaves the mode in it and the lookup
        // replaces that with its answer. The exchange keeps the first for checking and puts the
        // number, padded to 12, in its place.
        modoRecibido = std::exchange(CodigoConsulta, numeroElegido.leftJustified(12));
        auto *d = new QDialog(padre);
        // The delay of zero lets accept() run once events are being processed, after the dialog
        // has been handed back to its caller.
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    FRMCtaFondos v;
    v.show();
    v.Procesar(QStringLiteral("N"));
    ASSERT_TRUE(v.CMDLupaC()->isEnabled());
    numeroElegido = QStringLiteral("1110101");
    v.LupaCuentaContable();
    EXPECT_EQ(modoRecibido, QStringLiteral("CTA"));
    // The number arrives without the padding of the answer.
    EXPECT_EQ(v.TXTNumero()->text(), QStringLiteral("1110101"));
    EXPECT_EQ(v.TXTCtaContable()->text().trimmed(), QStringLiteral("1110101"));
    EXPECT_EQ(v.TXTNombre()->text().trimmed(), QStringLiteral("Bancos"));
    // The S after the name Bancos asks for a cost centre, which ticks the box and opens its field.
    EXPECT_TRUE(v.CHKCCosto()->isChecked());
    EXPECT_TRUE(v.TXTCHKCCosto()->isEnabled());
    // The answer must be cleared once taken, or the next user of this shared text would read it as
    // its own.
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    // With the number filled in and accepted, the name is the next field to look at.
    EXPECT_EQ(v.focusWidget(), v.TXTNombre());
    // An account taken that is already a funds account is said so, and the number keeps the
    // focus.
    v.Procesar(QStringLiteral("N"));
    // CAJA is in the coded table and also in the chart since SetUp, so it can be chosen but not
    // used as a new number.
    numeroElegido = QStringLiteral("CAJA");
    v.LupaCuentaContable();
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Cuenta CAJA Existente."));
    EXPECT_EQ(v.focusWidget(), v.TXTNumero());
    // Only for a new account with an empty number.
    modoRecibido.clear();
    // The number field now holds CAJA, so the lookup must not open. The factory did not run if
    // modoRecibido is still empty.
    v.LupaCuentaContable();
    EXPECT_TRUE(modoRecibido.isEmpty());
    Ventanas::Retiro(QStringLiteral("FRMConsultaCtaCC"));
    DatosGenerales.ImpProv = QStringLiteral("N");
}

// Runs the whole set above on the test engines, so SQL written in these tests has to be valid on
// all of them.
TMOX_MOTORES_DE_PRUEBA(CuentasDeFondos);

} // namespace
