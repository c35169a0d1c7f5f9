// Opening the company the consolidator works on, on SQLite and on PostgreSQL: the base ini's
// database section opens the two company connections, the users file decides the login, and
// only a company with an administrator password may be updated.

#include "AperturaConsolidador.h"
#include "AperturaDePrueba.h"
#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "BaseIni.h"
#include "ConexionesConsolidador.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMLogin.h"
#include "LoginDePrueba.h"
#include "MenuConsolidador.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

namespace {

using Consolidador::MDIMenuPrincipal;

// The same words are expected twice: in the dialog shown on opening, and as the status tip of the
// menu left disabled.
const QString kSinClave = QStringLiteral(
    "La empresa no tiene clave de administrador; defínala en el sistema de gestión para "
    "actualizar.");

// Fixture that puts the real main window over a test company. The connections, Encontrado and
// DirectorioEmpresaActual are program-wide, so the tests read the outcome of an opening from them
// and from the window's menus and panels.
class AperturaDelConsolidador : public AperturaDePrueba
{
protected:
    void PreparoVentana() override
    {
        // The two connections of the consolidator itself are made anew and closed for each test,
        // before the window exists.
        Consolidador::ConexionTemporaria = std::make_unique<clsConexion>();
        Consolidador::ConexionModelo = std::make_unique<clsConexion>();
        // One step of each menu is part of the program here.
        for (const QString &f : formularios())
            Ventanas::Registro(f, [](QWidget *padre) -> QWidget * { return new QDialog(padre); });
        ventana = std::make_unique<MDIMenuPrincipal>();
    }
    void TearDown() override
    {
        // Undoes PreparoVentana before the base fixture cleans up. The registry of forms outlives
        // the fixture, so forms not withdrawn would still be registered for later tests of the
        // same program.
        Consolidador::CierroConexiones();
        ventana.reset();
        for (const QString &f : formularios())
            Ventanas::Retiro(f);
        AperturaDePrueba::TearDown();
    }

    // One list serves both the registering and the withdrawing, so the two cannot drift apart.
    static QStringList formularios()
    {
        return {MDIMenuPrincipal::FormularioPaso(MDIMenuPrincipal::Generar, 1),
                MDIMenuPrincipal::FormularioPaso(MDIMenuPrincipal::Actualizar, 1)};
    }
    // A step can be reached only if both its menu and the item itself are enabled. A false result
    // therefore means that at least one of them is off.
    bool habilitado(MDIMenuPrincipal::Arreglo arreglo) const
    {
        return ventana->Menu(arreglo)->menuAction()->isEnabled() &&
               ventana->Item(arreglo, 1)->isEnabled();
    }
    std::unique_ptr<MDIMenuPrincipal> ventana;
};

TEST_P(AperturaDelConsolidador, SinClaveDeAdministradorSeGeneraPeroNoSeActualiza)
{
    // The empty second argument writes a users file without an administrator password.
    BaseIniDePrueba::EscriboUsuarios(base->carpeta(), {});
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::AbroEmpresaElegida();
    // Encontrado is true although no login was shown: without that password the user is taken to
    // be SUPER.
    ASSERT_TRUE(Encontrado);
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_EQ(dialogos.textos(), QStringList{kSinClave});
    EXPECT_TRUE(habilitado(MDIMenuPrincipal::Generar));
    EXPECT_FALSE(habilitado(MDIMenuPrincipal::Actualizar));
    EXPECT_EQ(ventana->Menu(MDIMenuPrincipal::Actualizar)->menuAction()->statusTip(), kSinClave);
    EXPECT_EQ(ventana->Panel(1)->text(), QStringLiteral("Prueba"));
    EXPECT_EQ(ventana->Panel(2)->text(), QStringLiteral("SUPER"));
    // The user reaches all three connections, the intermediate one included even though it is not
    // open yet. The name is padded with blanks to eight characters: SUPER takes three, ANA five.
    for (const clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get(),
                                  Consolidador::ConexionTemporaria.get()}) {
        EXPECT_EQ(cn->AppUserLoggin, QStringLiteral("SUPER   ")) << cn->Nombre.toStdString();
        EXPECT_TRUE(cn->Talle) << cn->Nombre.toStdString();
    }
    EXPECT_TRUE(ConexionGestion->State());
    EXPECT_TRUE(ConexionGestionData->State());
    // The intermediate database waits for its folder.
    EXPECT_FALSE(Consolidador::ConexionTemporaria->State());
}

TEST_P(AperturaDelConsolidador, ElLoginHabilitaAmbosPasosAuditaLaEntradaYLaSalida)
{
    BaseIniDePrueba::EscriboUsuarios(base->carpeta(), QStringLiteral("1111"));
    // The login's answer is prepared beforehand, because the opening below does not return until
    // the login has closed.
    entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
    Consolidador::AbroEmpresaElegida();
    ASSERT_TRUE(Encontrado);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_TRUE(habilitado(MDIMenuPrincipal::Generar));
    EXPECT_TRUE(habilitado(MDIMenuPrincipal::Actualizar));
    EXPECT_EQ(ventana->Panel(2)->text(), QStringLiteral("ANA"));
    EXPECT_EQ(ConexionGestion->AppUserLoggin, QStringLiteral("ANA     "));
    EXPECT_EQ(auditados(*ConexionGestion), QStringList{QStringLiteral("I Ingreso al Sistema")});

    // The exit has to be recorded while the company is still open, so the record is written before
    // the connections close.
    Consolidador::LiberoConexionesSalida();
    EXPECT_FALSE(ConexionGestion->State());
    EXPECT_FALSE(ConexionGestionData->State());
    // The company's connections are closed by now, so the audit is read through one of its own.
    // The entry must come before the exit.
    clsConexion cn;
    abro(cn);
    EXPECT_EQ(auditados(cn), (QStringList{QStringLiteral("I Ingreso al Sistema"),
                                          QStringLiteral("O Egreso del Sistema")}));
}

TEST_P(AperturaDelConsolidador, ElLoginOcultaElLogoYPoneElColorDeFondoDelUsuario)
{
    const QWidget *fondo = ventana->centralWidget();
    ASSERT_NE(fondo, nullptr);
    // Read before any opening, while the background still has the system's colour; the second case
    // needs it for comparison.
    const QColor sistema = fondo->palette().color(QPalette::Window);
    // The base ini keeps red in the low byte: 0x336699 is red 0x99, green 0x66, blue 0x33.
    ASSERT_TRUE(BaseIni::GraboColorDeFondo(base->carpeta(), QStringLiteral("ANA"), 0x336699));
    struct Caso
    {
        const char *claveAdmin;
        QColor color;
    };
    // With no administrator password the user is SUPER, who has no colour of his own: the
    // system's comes back after ANA's.
    const Caso casos[] = {{"1111", QColor(0x99, 0x66, 0x33)}, {"", sistema}};
    for (const Caso &caso : casos) {
        const QString clave = QString::fromLatin1(caso.claveAdmin);
        BaseIniDePrueba::EscriboUsuarios(base->carpeta(), clave);
        // Each case meets a different dialog: without an administrator password the warning has to
        // be accepted, with one the login has to be filled in.
        if (clave.isEmpty())
            dialogos.respondo(Dialogos::Respuesta::Aceptar);
        else
            entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
        // The window is never shown in this test, so isVisible would be false throughout.
        // isVisibleTo tells whether the logo would appear if the window were.
        EXPECT_TRUE(ventana->Logo()->isVisibleTo(ventana.get()));
        Consolidador::AbroEmpresaElegida();
        ASSERT_TRUE(Encontrado) << caso.claveAdmin;
        EXPECT_FALSE(ventana->Logo()->isVisibleTo(ventana.get())) << caso.claveAdmin;
        EXPECT_EQ(fondo->palette().color(QPalette::Window), caso.color) << caso.claveAdmin;
        // Returns to the state without a company, so the next round starts with the logo back, as
        // the check at the top of the loop requires.
        Consolidador::LiberoConexionesSalida();
        ventana->SinEmpresa();
    }
}

TEST_P(AperturaDelConsolidador, UnLoginCanceladoDejaLaEmpresaAbiertaYLosPasosApagados)
{
    BaseIniDePrueba::EscriboUsuarios(base->carpeta(), QStringLiteral("1111"));
    // The action is set before the opening and runs when the login appears; clicking cancel there
    // is what lets the opening go on.
    alMostrarse<FRMLogin>([](FRMLogin *login) { login->CMDCancelar2()->click(); });
    Consolidador::AbroEmpresaElegida();
    // Cancelling counts as no user found, yet the company's connections stay open. The disabled
    // menus are what keep the steps out of reach.
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(ConexionGestion->State());
    EXPECT_TRUE(ConexionGestionData->State());
    EXPECT_FALSE(habilitado(MDIMenuPrincipal::Generar));
    EXPECT_FALSE(habilitado(MDIMenuPrincipal::Actualizar));
    EXPECT_TRUE(ventana->Panel(2)->text().isEmpty());
}

TEST_P(AperturaDelConsolidador, SinMotorOSinCarpetaNoSeAbreNada)
{
    // No company chosen: nothing happens at all.
    DirectorioEmpresaActual.clear();
    Consolidador::AbroEmpresaElegida();
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_TRUE(dialogos.textos().isEmpty());

    // The second half has a folder, but its ini names no engine. That ends in a message and one
    // request to end the program, where the first half stayed silent.
    DirectorioEmpresaActual = base->carpeta();
    BaseIniDePrueba::EscriboUsuarios(base->carpeta(), {});
    BaseIniDePrueba::Escribo(*base, {}, QString(""));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::AbroEmpresaElegida();
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(finales.size(), 1);
    EXPECT_FALSE(ConexionGestion->State());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    // Only the beginning of the message is compared; what follows it is left open.
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("No se ha definido el Tipo de Base de Datos en el archivo Tmo7Base.ini.")));
    EXPECT_FALSE(habilitado(MDIMenuPrincipal::Generar));
}

// Runs every case above once for each engine the macro supplies.
TMOX_MOTORES_DE_PRUEBA(AperturaDelConsolidador);

} // namespace
