// The other company tables window offscreen: the super user's tabs, the barred tabs, the add-on
// menu rebuilt once, a new branch under per-user restrictions, the statistics list.

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "ComboMultiColumna.h"
#include "Complementos.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "DefinicionesOtros.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMContrasenia.h"
#include "FRMOtros.h"
#include "OtrasTablas.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "TablasFilas.h"
#include "VentanasDePrueba.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using Dialogos::Respuesta;

// Sets up what the window reads from globals: the company folder, the general data, the user
// profile and the password control. Each test sets PerfilUsuario before it builds the window.
class Otros : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone. Without
        // this check the code would go on to use a base that may not have been opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        DirectorioEmpresaActual = base->carpeta();
        DatosGenerales = {};
    }
    // These globals outlive the test, so a profile, the password control or a menu left set would
    // change the outcome of the next one. They are cleared before the base class takes down the
    // company.
    void TearDown() override
    {
        PerfilUsuario.clear();
        ControlDeClaves = false;
        DirectorioEmpresaActual.clear();
        ConstantesInicio::TablaComplementos.clear();
        EmpresaDePrueba::TearDown();
    }
    // Returns nothing because ASSERT_TRUE needs a void function. If the insert fails, this
    // function ends and the failure is recorded, but the calling test goes on.
    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}));
    }
    static EditTexto *campo(FRMOtros &v, const char *nombre)
    {
        return v.Control<EditTexto>(QString::fromLatin1(nombre));
    }
};

// The two barred tabs are tried with a save and a delete each, and then a third tab with the same
// user and window, to show that the bar belongs to the tab and not to the whole window.
TEST_P(Otros, CamposAuxiliaresYComplementosSoloDelSupervisor)
{
    // The profile holds the user name in eight positions followed by one more character, so the
    // blanks after ANA are part of the format.
    PerfilUsuario = QStringLiteral("ANA     1");
    FRMOtros v;
    for (int tab : {int(FRMOtros::Auxiliares), int(FRMOtros::Complementos)}) {
        v.SSIndexTab1()->setCurrentIndex(tab);
        if (tab == FRMOtros::Complementos)
            campo(v, "TXTSecuencia")->setText(QStringLiteral("1"));
        else
            v.Control<EditTexto>(QStringLiteral("TXTLeyenda"), 0)->setText(QStringLiteral("Rubro"));
        EXPECT_FALSE(v.Acepto());
        EXPECT_FALSE(v.Elimino());
    }
    // Two tabs with two refusals each give four messages in this order: save and delete on
    // Auxiliares, then save and delete on Complementos. The indexes below depend on it: 1 is the
    // first delete and 3 the last.
    ASSERT_EQ(dialogos.mostrados().size(), 4);
    EXPECT_EQ(
        dialogos.mostrados()[0].texto,
        QStringLiteral("Esta opción sólo está habilitada para el Supervisor (Usuario SUPER)."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Campos Auxiliares"));
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral("Opción no Habilitada para el usuario"));
    EXPECT_EQ(dialogos.mostrados()[3].titulo, QStringLiteral("Complementos"));
    // The messages alone would not prove the refusal, so the table is checked too: no add-on
    // command and no auxiliary field was written.
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI461")).isEmpty());
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI511")).isEmpty());
    // The same user keeps the other tabs.
    v.SSIndexTab1()->setCurrentIndex(FRMOtros::Estados);
    campo(v, "TXTCodPed")->setText(QStringLiteral("P"));
    campo(v, "TXTDescPed")->setText(QStringLiteral("Pendiente"));
    EXPECT_TRUE(v.Acepto());
    // A code of one letter is right-aligned in two positions, hence the blank before P in the key.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI041")), QStringList{QStringLiteral("SI041 P")});
}

// The restriction row of a user is a string with one position per tab, counted from 1, so tab 6
// looks at the seventh character. The S there bars the tab and the N of the others leaves them
// open.
TEST_P(Otros, PosicionDeLaPestaniaInhabilitada)
{
    PerfilUsuario = QStringLiteral("ANA     1");
    // Position 7 bars the branches (tab 6), and nothing else.
    fila(QStringLiteral("SI051ANA     TO"), QStringLiteral("NNNNNNS"));
    FRMOtros v;
    v.SSIndexTab1()->setCurrentIndex(FRMOtros::Sucursales);
    campo(v, "TXTSucursal")->setText(QStringLiteral("1"));
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Inhabilitación de la Operación"));
    EXPECT_TRUE(clavesTablas(QStringLiteral("SI261")).isEmpty());
    // The same window and user can still save an order state, whose position holds N; a bar read
    // one place off or applied to the whole window would show up here or in the refusal above.
    v.SSIndexTab1()->setCurrentIndex(FRMOtros::Estados);
    campo(v, "TXTCodPed")->setText(QStringLiteral("P"));
    EXPECT_TRUE(v.Acepto());
}

// Saving a command changes the table, while the menu kept in TablaComplementos is rebuilt when the
// window closes. Two saves are made so that a rebuild at each one would be noticed.
TEST_P(Otros, ElMenuDeComplementosSeRehaceUnaVezAlCerrar)
{
    PerfilUsuario = QStringLiteral("SUPER   9");
    FRMOtros v;
    v.SSIndexTab1()->setCurrentIndex(FRMOtros::Complementos);
    for (const char *s : {"1", "2"}) {
        campo(v, "TXTSecuencia")->setText(QString::fromLatin1(s));
        campo(v, "TXTComplemento")->setText(QStringLiteral("Planilla ") + QLatin1String(s));
        campo(v, "TXTPrograma")->setText(QStringLiteral("planilla %P%"));
        ASSERT_TRUE(v.Acepto());
    }
    EXPECT_TRUE(ConstantesInicio::TablaComplementos.isEmpty()) << "not rebuilt at each save";
    EXPECT_EQ(v.LSTDatos()->count(), 2);
    // A line of the list is the sequence in two positions, a blank and the description, padded to
    // 33 characters, and then the program.
    EXPECT_EQ(v.LSTDatos()->item(0)->text(),
              QStringLiteral(" 1 Planilla 1").leftJustified(33) + QStringLiteral("planilla %P%"));
    v.close();
    // The size is asserted before the second entry is read, since indexing a shorter list would
    // break the test run.
    ASSERT_EQ(ConstantesInicio::TablaComplementos.size(), 2);
    EXPECT_EQ(ConstantesInicio::TablaComplementos[1].caption, QStringLiteral("Planilla 2"));
    // Closing again with nothing changed rebuilds nothing.
    ConstantesInicio::TablaComplementos.clear();
    // The menu was emptied by hand just before, so any rebuild on this second close would fill it
    // again and be seen.
    v.show();
    v.close();
    EXPECT_TRUE(ConstantesInicio::TablaComplementos.isEmpty());
}

// Creates branches in three ways: without password control, with it answering No, and with it
// answering Yes plus the password. It ends by deleting the one that was restricted. A restriction
// is a row with key SI631, the user in eight positions, S and the branch, and its presence is what
// hides the branch.
TEST_P(Otros, SucursalNuevaConYSinControlDeClaves)
{
    PerfilUsuario = QStringLiteral("SUPER   9");
    // Without password control: no question, no restriction rows, the branch is "0001".
    {
        // This window lives in a block of its own, so it is gone before the password control is
        // turned on and another one is built.
        FRMOtros v;
        v.SSIndexTab1()->setCurrentIndex(FRMOtros::Sucursales);
        campo(v, "TXTSucursal")->setText(QStringLiteral("1"));
        campo(v, "TXTDescripcion")->setText(QStringLiteral("Central"));
        v.Control<QCheckBox>(QStringLiteral("CHKFEAyB"))->setChecked(true);
        v.Control<QCheckBox>(QStringLiteral("CHKFEEyZ"))->setChecked(true);
        EXPECT_FALSE(v.Acepto()) << "both classes";
        EXPECT_EQ(campo(v, "TXTDescripcion")->text(), QStringLiteral("Central")) << "kept";
        v.Control<QCheckBox>(QStringLiteral("CHKFEEyZ"))->setChecked(false);
        ASSERT_TRUE(v.Acepto());
        // The one message is the refusal of both classes. The save that followed asked nothing,
        // because without password control there are no users to restrict.
        EXPECT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(clavesTablas(QStringLiteral("SI261")), QStringList{QStringLiteral("SI2610001")});
        // After the save the window shows the branch as it was stored, 0001, and not the 1 that
        // was typed.
        EXPECT_EQ(campo(v, "TXTSucursal")->text(), QStringLiteral("0001"));
        EXPECT_TRUE(clavesTablas(QStringLiteral("SI631")).isEmpty());
    }
    // The question about all users needs a users file, which is written to the company folder with
    // an administrator password and three users. SUPER is among them to prove that the super user
    // gets no restriction row.
    ArchivoUsuarios::Cabecera cabecera;
    cabecera.ClaveAdmin = ArchivoUsuarios::NuevaClave(QStringLiteral("4321"), {});
    QList<ArchivoUsuarios::Usuario> usuarios(3);
    usuarios[0].Nombre = QStringLiteral("ANA");
    usuarios[1].Nombre = QStringLiteral("SUPER");
    usuarios[2].Nombre = QStringLiteral("BETO");
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(DirectorioEmpresaActual, cabecera, usuarios,
                                              QStringLiteral("Usuarios")));
    ControlDeClaves = true;
    // A restriction for another branch, 0009, already exists. It must survive both the new
    // branches and the delete at the end.
    fila(QStringLiteral("SI631ANA     S0009"), {});
    FRMOtros v;
    v.SSIndexTab1()->setCurrentIndex(FRMOtros::Sucursales);
    // On No the new branch stays hidden from every user but the super user.
    campo(v, "TXTSucursal")->setText(QStringLiteral("2"));
    // The answer has to be queued before Acepto, which asks the question while it runs.
    dialogos.respondo(Respuesta::No);
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Desea Habilitar esta Sucursal para TODOS los usuarios."));
    // ANA and BETO each get a row for 0002 and SUPER gets none; the row for 0009 is the one
    // inserted above.
    EXPECT_EQ(
        clavesTablas(QStringLiteral("SI631")),
        (QStringList{QStringLiteral("SI631ANA     S0002"), QStringLiteral("SI631ANA     S0009"),
                     QStringLiteral("SI631BETO    S0002")}));
    // On Yes with the administrator's password it is open to all.
    campo(v, "TXTSucursal")->setText(QStringLiteral("3"));
    dialogos.respondo(Respuesta::Si);
    // Registered before Acepto for the same reason: the password window appears during that call,
    // and this function types the password and presses the button when it does.
    alMostrarse<FRMContrasenia>([](FRMContrasenia *f) {
        f->TXTPassword()->setText(QStringLiteral("4321"));
        f->CMDAceptar()->click();
    });
    ASSERT_TRUE(v.Acepto());
    // Still the three rows from before: branch 0003 added none, so no user is kept from it.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")).size(), 3);
    // A deleted branch loses its restriction rows.
    v.LSTDatos()->setCurrentRow(1);
    // Makes sure that the second line of the list is branch 0002 before it is deleted, as the
    // checks that follow make sense for that branch alone.
    ASSERT_EQ(campo(v, "TXTSucursal")->text(), QStringLiteral("0002"));
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(v.Elimino());
    // The rows of ANA and BETO for 0002 go with the branch, while that of ANA for 0009 stays: the
    // delete goes by branch and not by user.
    EXPECT_EQ(clavesTablas(QStringLiteral("SI631")),
              QStringList{QStringLiteral("SI631ANA     S0009")});
}

// A branch another workstation changed while the window showed it is not overwritten: the
// save is refused with the message, keeping what was typed; read again, the window shows the
// other workstation's branch, and the next save keeps that with the window's change.
TEST_P(Otros, UnaSucursalQueOtroPuestoCambioMientrasSeEditabaNoSePisa)
{
    PerfilUsuario = QStringLiteral("SUPER   9");
    bool insertada = false;
    ASSERT_TRUE(OtrasTablas::GraboSucursal({QStringLiteral("1"), QStringLiteral("Central")},
                                           QStringLiteral("Sucursales"), insertada));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    FRMOtros v;
    v.SSIndexTab1()->setCurrentIndex(FRMOtros::Sucursales);
    // The list signals a change of row, not a repeated selection. Going through -1 makes sure that
    // row 0 is loaded now, even if it was already the current one.
    v.LSTDatos()->setCurrentRow(-1);
    v.LSTDatos()->setCurrentRow(0);
    ASSERT_EQ(campo(v, "TXTDescripcion")->text(), QStringLiteral("Central"));
    // The other workstation sets claseAyB and leaves the description alone, while the window still
    // holds the branch as first read. The two edits touch different fields, so a blind save from
    // the window would lose the flag.
    otro.actuo([] {
        bool nueva = false;
        ASSERT_TRUE(OtrasTablas::GraboSucursal(
            {QStringLiteral("1"), QStringLiteral("Central"), true, false},
            QStringLiteral("Sucursales"), nueva));
    });
    // Reads the stored branch again at each call, so the checks look at the table and not at what
    // the window shows.
    const auto guardada = [] {
        return OtrasTablas::LeoSucursal(
            QStringLiteral("0001"), RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI2610001")));
    };
    campo(v, "TXTDescripcion")->setText(QStringLiteral("Casa Central"));
    dialogos.olvido();
    // No means not to read the branch again: the typed description stays in the window, and the
    // table keeps the other workstation's version.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(v.Acepto());
    EXPECT_EQ(campo(v, "TXTDescripcion")->text(), QStringLiteral("Casa Central"));
    EXPECT_EQ(guardada().descripcion, QStringLiteral("Central"));
    EXPECT_TRUE(guardada().claseAyB);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Otro puesto modificó el código 0001 de Sucursales mientras lo editaba")))
        << dialogos.mostrados()[0].texto.toStdString();

    // Yes reads the branch again in place of saving, so Acepto still returns false. The typed
    // description is replaced by the stored one, which is why it is typed again before the next
    // save.
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_FALSE(v.Acepto());
    EXPECT_TRUE(v.Control<QCheckBox>(QStringLiteral("CHKFEAyB"))->isChecked());
    campo(v, "TXTDescripcion")->setText(QStringLiteral("Casa Central"));
    // This save starts from the row just read, so it no longer conflicts, and the result has the
    // flag of one workstation and the description of the other.
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(guardada().descripcion, QStringLiteral("Casa Central"));
    EXPECT_TRUE(guardada().claseAyB);
}

// A statistic whose title another workstation changed while it was shown: the save says so
// and keeps what was typed; asked to read it again, the window shows the other's title and the
// next save keeps it where it was left as shown.
TEST_P(Otros, UnaEstadisticaQueOtroPuestoCambioSeLeeDeNuevoSiSePide)
{
    // The letters that identify the statistic are left at their defaults, which give V, M and A:
    // the VMA in the message and in the read at the end.
    DefinicionesOtros::Estadistica e;
    e.titulo = QStringLiteral("Por cliente");
    ASSERT_TRUE(DefinicionesOtros::GraboEstadistica(e, QStringLiteral("Estadísticas")));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    FRMOtros v;
    v.LSTDatos()->setCurrentRow(-1);
    v.LSTDatos()->setCurrentRow(0);
    ASSERT_EQ(campo(v, "TXTTitulo")->text(), QStringLiteral("Por cliente"));
    // The lambda is mutable because it changes the title in its own copy of e; the one in the test
    // keeps the first title.
    otro.actuo([e]() mutable {
        e.titulo = QStringLiteral("Por zona");
        ASSERT_TRUE(DefinicionesOtros::GraboEstadistica(e, QStringLiteral("Estadísticas")));
    });
    campo(v, "TXTTitulo")->setText(QStringLiteral("Por vendedor"));
    dialogos.olvido();
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(v.Acepto());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Otro puesto modificó la estadística VMA de Estadísticas")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(campo(v, "TXTTitulo")->text(), QStringLiteral("Por zona")) << "read again";
    // Changes the title of the first field and not that of the statistic, so the save must combine
    // this edit with the title that was read again.
    v.Control<QLineEdit>(QStringLiteral("TXTTitCampo"), 0)->setText(QStringLiteral("Total"));
    dialogos.olvido();
    EXPECT_TRUE(v.Acepto());
    // No message means that the window now compares with the row it read again; with the first
    // reading it would have warned once more.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    DefinicionesOtros::Estadistica leida;
    ASSERT_TRUE(DefinicionesOtros::LeoEstadistica(QStringLiteral("V"), QStringLiteral("M"),
                                                  QStringLiteral("A"), leida));
    EXPECT_EQ(leida.titulo, QStringLiteral("Por zona"));
    EXPECT_EQ(leida.campos[0].titulo, QStringLiteral("Total"));
}

// One statistic is stored in four rows whose keys differ in the last digit: 0 holds the title and
// 1 to 3 the rest of the definition. The list shows a line for each, but all of them lead to the
// same statistic.
TEST_P(Otros, UnaEstadisticaSeListaCuatroVecesYSeCargaUnaVez)
{
    fila(QStringLiteral("SI301VMA0"), QStringLiteral("Por cliente"));
    fila(QStringLiteral("SI301VMA1"), QStringLiteral("DTotal"));
    fila(QStringLiteral("SI301VMA2"), QStringLiteral("02Zona"));
    fila(QStringLiteral("SI301VMA3"), QStringLiteral("31/2T"));
    FRMOtros v;
    ASSERT_EQ(v.LSTDatos()->count(), 4);
    EXPECT_EQ(campo(v, "TXTTitulo")->text(), QStringLiteral("Por cliente"));
    // The first character of row 1, D, is the code shown in the combo of the first field.
    EXPECT_EQ(v.Control<ComboMultiColumna>(QStringLiteral("COMCodCampo"), 0)->Valor(),
              QStringLiteral("D"));
    // Another line of the same statistic does not load it again over what was typed.
    campo(v, "TXTTitulo")->setText(QStringLiteral("Cambiado"));
    v.LSTDatos()->setCurrentRow(2);
    EXPECT_EQ(campo(v, "TXTTitulo")->text(), QStringLiteral("Cambiado"));
    ASSERT_TRUE(v.Acepto());
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI301VMA0")).trimmed(),
              QStringLiteral("Cambiado"));
    // Only the title was edited, but the save covers the whole statistic, so the last row must
    // come out with the text it had.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI301VMA3")).left(5),
              QStringLiteral("31/2T"));
}

TMOX_MOTORES_DE_PRUEBA(Otros);

} // namespace
