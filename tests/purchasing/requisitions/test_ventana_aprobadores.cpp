// The approvers window offscreen, on each engine: a new approver proposed from the users file
// and stored as its approval types leave it, the superiors of each kind saved with the approver
// in one transaction or not at all, every stored superior shown and kept, and a deletion that
// keeps the rows naming the approver as another's superior.

#include "ArchivoUsuarios.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "ConexionQueFalla.h"
#include "EditNumero.h"
#include "EmpresaAuditada.h"
#include "FRMAprobadores.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "RotulosDePrueba.h"
#include "SentenciaQueFalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Works the approvers window through its own controls and checks what reaches the database, the
// audit table and the recorded dialogs. SetUp writes a users file with three users, from which the
// window proposes names and addresses. The tests that change or delete store the approver JEFE
// with aprobadorGuardado before they open the window, and modifico then opens it and enters change
// mode on the one row listed. Saving goes through a click on the accept button, and the outcome is
// read back with SQL. The profile is a global, set in SetUp and cleared in TearDown.
class VentanaAprobadores : public EmpresaAuditada
{
protected:
    VentanaAprobadores() : EmpresaAuditada(true) {}
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked for here before the company folder is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        PerfilUsuario = QStringLiteral("ADMIN");
        ArchivoUsuarios::Cabecera cabecera;
        QList<ArchivoUsuarios::Usuario> usuarios;
        for (const auto &[nombre, completo] :
             {std::pair{"JEFE", "Juana Jefa"}, std::pair{"GERENTE", "Gerardo Gerente"},
              std::pair{"DIRECTOR", "Dora Directora"}}) {
            ArchivoUsuarios::Usuario u;
            u.Nombre = QLatin1String(nombre);
            u.NombreCompleto = QLatin1String(completo);
            u.Email = QString::fromLatin1(nombre).toLower() + QStringLiteral("@firma.com.ar");
            usuarios << u;
        }
        // A fatal failure here keeps the test body from running, so no test opens the window
        // without its users file.
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, usuarios,
                                                  QStringLiteral("Usuarios")));
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        EmpresaAuditada::TearDown();
    }
    // A name or type that is not found is recorded as a failure and comes back as null; ASSERT
    // cannot be used in a function that returns a value.
    template <class T> static T *control(QWidget *ventana, const char *nombre)
    {
        auto *c = ventana->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    void abro(FRMAprobadores &v)
    {
        v.show();
        QApplication::setActiveWindow(&v);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    }
    // The superiors chosen on a list, one per row given.
    static void elijo(QTableWidget *lista, const QStringList &superiores)
    {
        // Rows after the last name given keep their choice. A text the combo does not hold gives
        // -1 from findText, which leaves that row with nothing chosen.
        for (int i = 0; i < superiores.size(); ++i) {
            auto *c = qobject_cast<QComboBox *>(lista->cellWidget(i, 0));
            ASSERT_NE(c, nullptr);
            c->setCurrentIndex(c->findText(superiores[i]));
        }
    }
    // Rows of the approver JEFE as type and superior joined, such as "RGERENTE". Without a type
    // both kinds come back, those of "P" before those of "R"; rows where JEFE is the superior of
    // another are left out.
    QStringList superiores(const char *tipo = nullptr)
    {
        return columna(
            QStringLiteral("SELECT TIPO||SUPERIOR FROM RASITEMS WHERE "
                           "APROBADOR='JEFE'") +
            (tipo ? QStringLiteral(" AND TIPO='") + QLatin1String(tipo) + QLatin1Char('\'')
                  : QString()) +
            QStringLiteral(" ORDER BY TIPO,SUPERIOR"));
    }
    // JEFE with notices ticked on both levels, two superiors of type R and one of type P. The
    // fourth row is the other way round: it belongs to GERENTE and names JEFE as superior, so a
    // save or deletion of JEFE must leave it alone.
    void aprobadorGuardado()
    {
        ejecuto(QStringLiteral("INSERT INTO APROBADORES (USUARIO,NOMBRE,MONTO,CONDICION,TIPOAPROB,"
                               "AVISOS,MONTOPAC,CONDICIONPAC,TIPOAPROBPAC,AVISOSPAC) VALUES "
                               "('JEFE','Juana Jefa',500,'S','1','S',800,'S','2','S')"));
        ejecuto(QStringLiteral("INSERT INTO RASITEMS (TIPO,APROBADOR,SUPERIOR) VALUES "
                               "('R','JEFE','GERENTE'),('R','JEFE','DIRECTOR'),"
                               "('P','JEFE','DIRECTOR'),('R','GERENTE','JEFE')"));
    }
    // Needs aprobadorGuardado first: the check for exactly one row makes sure that the change
    // opens on JEFE.
    void modifico(FRMAprobadores &v)
    {
        abro(v);
        ASSERT_EQ(v.Tabla()->CantidadFilas(), 1);
        v.ProcesoOpcion(QStringLiteral("M"));
        ASSERT_EQ(v.Modo(), QStringLiteral("M"));
    }
};

TEST_P(VentanaAprobadores, ANewApproverOfBothLevelsKeepsNoAmountNoNoticesAndNoSuperiors)
{
    FRMAprobadores v;
    EXPECT_EQ(RotulosSinControl(v), QStringList{});
    abro(v);
    v.ProcesoOpcion(QStringLiteral("N"));
    auto *tabs = control<QTabWidget>(&v, "TabDatos");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(tabs->isTabEnabled(0));
    auto *usuario = control<ComboMultiColumna>(&v, "COMUsuario");
    ASSERT_TRUE(usuario->isEnabled());
    usuario->setCurrentIndex(usuario->findText(QStringLiteral("JEFE")));
    EXPECT_EQ(control<QLineEdit>(&v, "TXTApellido")->text(), QStringLiteral("Juana Jefa"));
    EXPECT_EQ(control<QLineEdit>(&v, "TXTEMail")->text(), QStringLiteral("jefe@firma.com.ar"));
    // The defaults: type "1" on both tabs, boxes ticked, superiors open.
    auto *avisos = control<QCheckBox>(&v, "CHKAvisos");
    EXPECT_TRUE(avisos->isChecked());
    auto *lista = control<QTableWidget>(&v, "Tabla2");
    EXPECT_TRUE(lista->isEnabled());
    EXPECT_EQ(lista->rowCount(), 9);
    control<EditNumero>(&v, "TXTMonto")->setValor(500);
    elijo(lista, {QStringLiteral("GERENTE")});
    // The gap in the second row and the repeated DIRECTOR are on purpose: the save has to go past
    // the empty row and store the name once.
    elijo(control<QTableWidget>(&v, "Tabla3"),
          {QStringLiteral("DIRECTOR"), QString(), QStringLiteral("DIRECTOR")});
    // Both levels: amount, condition and notices go, and so the requisition superiors.
    control<ListaOpciones>(&v, "OPTTipoAprob")->setListIndex(2);
    EXPECT_FALSE(avisos->isChecked());
    EXPECT_FALSE(lista->isEnabled());
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    // The 500 typed before the type was changed is stored as 0, with condition N, type A and
    // notices N. The other level keeps its defaults, read as S, 1 and S.
    EXPECT_EQ(columna(QStringLiteral(
                  "SELECT USUARIO||'|'||NOMBRE||'|'||EMAIL||'|'||"
                  "CAST(MONTO AS INTEGER)||'|'||CONDICION||TIPOAPROB||AVISOS||'|'||CONDICIONPAC||"
                  "TIPOAPROBPAC||AVISOSPAC FROM APROBADORES")),
              QStringList{QStringLiteral("JEFE|Juana Jefa|jefe@firma.com.ar|0|NAN|S1S")});
    EXPECT_EQ(superiores(), QStringList{QStringLiteral("PDIRECTOR")})
        << "a superior listed twice is kept once";
    EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION||CLAVE FROM AUDITA WHERE MENU='AP'")),
              QStringList{QStringLiteral("NJEFE")});
    // Ready for the next one; the same user again is refused.
    EXPECT_EQ(v.Modo(), QStringLiteral("N"));
    EXPECT_TRUE(control<QLineEdit>(&v, "TXTApellido")->text().isEmpty());
    usuario->setCurrentIndex(usuario->findText(QStringLiteral("JEFE")));
    // The dialogs recorded so far are dropped, so that the count of one below is the refusal
    // alone.
    dialogos.olvido();
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Aprobador JEFE Existente."));
}

TEST_P(VentanaAprobadores, ClearingANoticesBoxDropsThatKindsSuperiorsAndKeepsTheOthers)
{
    aprobadorGuardado();
    FRMAprobadores v;
    modifico(v);
    EXPECT_FALSE(control<ComboMultiColumna>(&v, "COMUsuario")->isEnabled());
    EXPECT_DOUBLE_EQ(control<EditNumero>(&v, "TXTMonto")->Valor(), 500);
    auto *avisos = control<QCheckBox>(&v, "CHKAvisos");
    ASSERT_TRUE(avisos->isChecked());
    avisos->setChecked(false);
    EXPECT_FALSE(control<QTableWidget>(&v, "Tabla2")->isEnabled());
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(superiores(), QStringList{QStringLiteral("PDIRECTOR")});
    // GERENTE's row names JEFE as superior. It survives only if the save deletes by approver and
    // not by superior.
    EXPECT_EQ(columna(QStringLiteral("SELECT SUPERIOR FROM RASITEMS WHERE APROBADOR='GERENTE'")),
              QStringList{QStringLiteral("JEFE")});
    EXPECT_EQ(columna(QStringLiteral("SELECT AVISOS FROM APROBADORES")),
              QStringList{QStringLiteral("N")});
    EXPECT_TRUE(control<QTabWidget>(&v, "TabDatos")->isTabEnabled(0)) << "back to the grid";
    // The audit row holds the changed field with its old and new value. The superiors dropped
    // along with the notices add no text to it.
    EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION||DETALLES FROM AUDITA WHERE MENU='AP'")),
              QStringList{QStringLiteral("MAVISOS = S - N")});
}

// The save is run twice with the same entry: first to learn at which statement the superiors are
// inserted, then with that statement made to fail. Name, superiors and audit must all stay as they
// were, and a third save without the failure must go through.
TEST_P(VentanaAprobadores, AFailingSuperiorWriteLeavesTheApproverAndItsSuperiorsAsTheyWere)
{
    aprobadorGuardado();
    FRMAprobadores v;
    modifico(v);
    control<QLineEdit>(&v, "TXTApellido")->setText(QStringLiteral("Juana Jefa Nueva"));
    elijo(control<QTableWidget>(&v, "Tabla2"),
          {QStringLiteral("GERENTE"), QStringLiteral("DIRECTOR"), QStringLiteral("JEFE")});
    const int lugar = LugarDeSentencia(
        *ConexionGestion,
        [&] { QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton); },
        QStringLiteral("INSERT INTO RASITEMS"), 1);
    // Zero or less would mean that no insert into RASITEMS was found, and the failure below would
    // then have no statement to hit.
    ASSERT_GT(lugar, 0);
    // The run that found the place was rolled back; the window is editing still.
    v.ProcesoOpcion(QStringLiteral("M"));
    // The same name and superiors are entered again so that the second save sends the same
    // statements and the place found still points at the insert.
    control<QLineEdit>(&v, "TXTApellido")->setText(QStringLiteral("Juana Jefa Nueva"));
    elijo(control<QTableWidget>(&v, "Tabla2"),
          {QStringLiteral("GERENTE"), QStringLiteral("DIRECTOR"), QStringLiteral("JEFE")});
    {
        // The failure lasts to the end of this block, so the queries that check the result run on
        // a connection that works.
        ConexionQueFalla falla(*ConexionGestion, lugar);
        QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
        // Without this check the test could pass on a save that had stopped for some other reason.
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(columna(QStringLiteral("SELECT NOMBRE FROM APROBADORES")),
              QStringList{QStringLiteral("Juana Jefa")});
    EXPECT_EQ(superiores(), (QStringList{QStringLiteral("PDIRECTOR"), QStringLiteral("RDIRECTOR"),
                                         QStringLiteral("RGERENTE")}));
    // The audit row belongs to the same transaction, so a save undone leaves no trace of a change
    // that did not happen.
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='AP'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(control<QLineEdit>(&v, "TXTApellido")->text(), QStringLiteral("Juana Jefa Nueva"))
        << "a refused save keeps what was typed";
    // Saved again, both go.
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(superiores("R"), (QStringList{QStringLiteral("RDIRECTOR"), QStringLiteral("RGERENTE"),
                                            QStringLiteral("RJEFE")}));
}

TEST_P(VentanaAprobadores, EveryStoredSuperiorIsShownAndASaveKeepsThemAll)
{
    aprobadorGuardado();
    // The number is written with two digits, from OTRO01 to OTRO10. With the two superiors of
    // aprobadorGuardado that makes 12, more than the 9 rows a new approver is given.
    for (int n = 1; n <= 10; ++n)
        ejecuto(QStringLiteral("INSERT INTO RASITEMS (TIPO,APROBADOR,SUPERIOR) VALUES "
                               "('R','JEFE','OTRO%1')")
                    .arg(n, 2, 10, QLatin1Char('0')));
    FRMAprobadores v;
    modifico(v);
    auto *lista = control<QTableWidget>(&v, "Tabla2");
    EXPECT_EQ(lista->rowCount(), 12);
    // Only the amount is changed, so any superior lost afterwards was lost by the save itself and
    // not by an edit of the list.
    control<EditNumero>(&v, "TXTMonto")->setValor(600);
    QTest::mouseClick(control<QPushButton>(&v, "CMDAceptar"), Qt::LeftButton);
    EXPECT_EQ(superiores("R").size(), 12);
    EXPECT_EQ(columna(QStringLiteral("SELECT CAST(MONTO AS INTEGER) FROM APROBADORES")),
              QStringList{QStringLiteral("600")});
}

TEST_P(VentanaAprobadores, ADeletionKeepsTheRowsThatNameTheApproverAsSuperior)
{
    aprobadorGuardado();
    FRMAprobadores v;
    abro(v);
    // The answer has to be waiting before the option runs, because the question is asked inside
    // that call.
    dialogos.respondo(Dialogos::Respuesta::Si);
    v.ProcesoOpcion(QStringLiteral("E"));
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Está seguro que desea eliminar el Aprobador\nJEFE Juana Jefa"));
    EXPECT_EQ(columna(QStringLiteral("SELECT COUNT(*) FROM APROBADORES")),
              QStringList{QStringLiteral("0")});
    // JEFE's own three rows go and GERENTE's row stays: the query has no filter, so it also shows
    // that no other row is left.
    EXPECT_EQ(columna(QStringLiteral("SELECT APROBADOR||SUPERIOR FROM RASITEMS")),
              QStringList{QStringLiteral("GERENTEJEFE")});
    EXPECT_EQ(columna(QStringLiteral("SELECT OPERACION||CLAVE FROM AUDITA WHERE MENU='AP'")),
              QStringList{QStringLiteral("EJEFE")});
    EXPECT_EQ(v.Tabla()->CantidadFilas(), 0);
    // A user barred from new approvers gets the lock's message and no new one.
    dialogos.olvido();
    // The key carries the profile ADMIN set in SetUp and the code AP, the same one the audit rows
    // have in MENU. The row is written before the second window is built.
    filaTablas(QStringLiteral("SI051ADMIN   AP"), QStringLiteral("SNN"));
    FRMAprobadores barrada;
    abro(barrada);
    barrada.ProcesoOpcion(QStringLiteral("N"));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // An empty mode together with an enabled grid tab shows that the refusal came before the
    // window entered its editing state.
    EXPECT_TRUE(barrada.Modo().isEmpty());
    EXPECT_TRUE(control<QTabWidget>(&barrada, "TabDatos")->isTabEnabled(0));
}

// The TEST_P bodies above run only for the parameters given here, one run for each engine.
TMOX_MOTORES_DE_PRUEBA(VentanaAprobadores);

} // namespace
