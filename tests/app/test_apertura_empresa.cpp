// Opening a company, the session states and logging out, on SQLite and on PostgreSQL: the base
// ini drives the four connections, the users file decides password control, and every failing
// step gives its message.

#include "AperturaEmpresa.h"
#include "ArchivoUsuarios.h"
#include "AperturaDePrueba.h"
#include "Auditoria.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "Esquema.h"
#include "EstadosSesion.h"
#include "FRMLogin.h"
#include "LoginDePrueba.h"
#include "MDIMenuPrincipal.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablaEventos.h"
#include "TablasFilas.h"
#include "VentanasDePrueba.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

// Opens companies through the real main window, once for each engine the suite is instantiated
// with. The tests set up the files and the dialog answers first, because AbroEmpresa runs the
// login and the messages inside the call, and then read the shared session state it leaves behind.
class AperturaDeEmpresa : public AperturaDePrueba
{
protected:
    void PreparoVentana() override { ventana = std::make_unique<MDIMenuPrincipal>(); }
    void TearDown() override
    {
        // The connections close while the window still exists, and the base fixture is taken down
        // last.
        ConstantesInicio::CierroConexiones();
        ventana.reset();
        AperturaDePrueba::TearDown();
    }

    // The base ini of the test database, with extra lines of section DATABASE; with
    // `contabilidad` the accounting database is the same one.
    void escriboBaseIni(const QStringList &extra, const QString &motor = {},
                        bool contabilidad = false)
    {
        BaseIniDePrueba::Escribo(*base, extra, motor, contabilidad);
    }

    // A users file with ADMIN's password (none when empty) and one user, ANA, password 4321.
    void escriboUsuarios(const QString &claveAdmin)
    {
        BaseIniDePrueba::EscriboUsuarios(base->carpeta(), claveAdmin);
    }

    // Reads the audit through the management connection as it stands now, so it has to be open,
    // and after a change of company it shows the new company's rows.
    QStringList auditados() { return AperturaDePrueba::auditados(*ConexionGestion); }

    // Two top menus stand for the ones that depend on a logged-in user.
    bool menusDeOpcionesHabilitados() const
    {
        return ventana->MenuSuperior(QStringLiteral("MNUStock"))->menuAction()->isEnabled() &&
               ventana->MenuSuperior(QStringLiteral("MNUOpciones"))->menuAction()->isEnabled();
    }

    std::unique_ptr<MDIMenuPrincipal> ventana;
};

TEST_P(AperturaDeEmpresa, SinClaveDeAdministradorEntraSuperSinLogin)
{
    // An empty ADMIN password is what turns password control off: no login is answered here, and
    // the opening still succeeds.
    escriboUsuarios({});
    ConstantesInicio::AbroEmpresa();
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(PerfilUsuario, QString(ArchivoUsuarios::kPerfilSinControl));
    EXPECT_FALSE(ControlDeClaves);
    // `finales` gathers the requests to end the program; a successful opening makes none.
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_TRUE(ConexionGestion->State());
    EXPECT_TRUE(ConexionGestionData->State());
    // The company has no accounting database.
    EXPECT_FALSE(ConexionContabilidad->State());
    EXPECT_FALSE(ConexionContabilidadData->State());
    // The connection carries the user padded to eight characters, "SUPER" plus three blanks, while
    // the status bar shows the name without the padding.
    EXPECT_EQ(ConexionGestion->AppUserLoggin, QStringLiteral("SUPER   "));
    EXPECT_TRUE(menusDeOpcionesHabilitados());
    EXPECT_EQ(ventana->Panel(1)->text(), QStringLiteral("Prueba"));
    EXPECT_EQ(ventana->Panel(2)->text(), QStringLiteral("SUPER"));
    // Without password control nobody is audited.
    EXPECT_TRUE(auditados().isEmpty());
}

TEST_P(AperturaDeEmpresa, ConBaseContableSeAbrenLasCuatroConexiones)
{
    escriboUsuarios({});
    // The third argument points the accounting connections at the same database, so no second one
    // has to be prepared.
    escriboBaseIni({}, {}, true);
    ConstantesInicio::AbroEmpresa();
    ASSERT_TRUE(Encontrado);
    for (const auto *cn : {ConexionGestion.get(), ConexionGestionData.get(),
                           ConexionContabilidad.get(), ConexionContabilidadData.get()}) {
        EXPECT_TRUE(cn->State()) << cn->Nombre.toStdString();
        EXPECT_EQ(cn->AppUserLoggin, QStringLiteral("SUPER   ")) << cn->Nombre.toStdString();
    }
    // The two accounting connections reach the same database and differ in their cursor type, so a
    // mix-up between them would show here.
    EXPECT_EQ(ConexionContabilidad->TipoDeCursor, 3);
    EXPECT_EQ(ConexionContabilidadData->TipoDeCursor, 1);
    ConstantesInicio::CierroConexiones();
    // The object can still be asked after CierroConexiones, which closes it without destroying it;
    // FinalizoPrograma, tested further down, leaves the pointers null.
    EXPECT_FALSE(ConexionContabilidadData->State());
}

TEST_P(AperturaDeEmpresa, ElLoginEntraAuditaYUnaNuevaAperturaRegistraElEgreso)
{
    escriboUsuarios(QStringLiteral("1111"));
    OperacionArchivo = 1;
    // Arranged before the opening, since AbroEmpresa shows the login itself and has finished with
    // it by the time it returns.
    entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
    ConstantesInicio::AbroEmpresa();
    ASSERT_TRUE(Encontrado);
    EXPECT_TRUE(ControlDeClaves);
    // The profile starts with the name padded to eight characters: "ANA" and five blanks.
    EXPECT_EQ(PerfilUsuario.left(8), QStringLiteral("ANA     "));
    EXPECT_EQ(ventana->Panel(2)->text(), QStringLiteral("ANA"));
    EXPECT_EQ(ventana->Item(1, 8)->text(), QStringLiteral("Ce&rrar Sesión de ANA"));
    EXPECT_TRUE(ventana->Item(1, 8)->isEnabled());
    EXPECT_EQ(auditados(), QStringList{QStringLiteral("I Ingreso al Sistema")});

    // Opening again logs ANA out of the company being left before its connections close.
    entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
    ConstantesInicio::AbroEmpresa();
    ASSERT_TRUE(Encontrado);
    // All three rows are found together because the same company is opened twice. Their order
    // shows that the exit was recorded before the new entry.
    EXPECT_EQ(auditados(), (QStringList{QStringLiteral("I Ingreso al Sistema"),
                                        QStringLiteral("O Egreso del Sistema"),
                                        QStringLiteral("I Ingreso al Sistema")}));
}

TEST_P(AperturaDeEmpresa, UnLoginCanceladoCierraLasConexionesSinMensaje)
{
    escriboUsuarios(QStringLiteral("1111"));
    // The login is cancelled from inside, as soon as it is shown, because AbroEmpresa is waiting
    // on it.
    alMostrarse<FRMLogin>([](FRMLogin *login) { login->CMDCancelar2()->click(); });
    ConstantesInicio::AbroEmpresa();
    EXPECT_FALSE(Encontrado);
    EXPECT_TRUE(PerfilUsuario.isEmpty());
    // The management connection must be closed again after a cancelled login.
    EXPECT_FALSE(ConexionGestion->State());
    EXPECT_FALSE(menusDeOpcionesHabilitados());
    // Cancelling is the user's choice and not a failure, so unlike the steps in AperturaQueFalla
    // it raises no message.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(AperturaDeEmpresa, ConTrazasEncendidasAvisaElModoDeTesteo)
{
    escriboUsuarios({});
    escriboBaseIni({QStringLiteral("TRAZASELECT=S")});
    // The answer is queued first because the notice appears in the middle of the opening.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ConstantesInicio::AbroEmpresa();
    // The notice only warns: once accepted, the opening goes on to the end.
    ASSERT_TRUE(Encontrado);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    const Dialogos::Mensaje &aviso = dialogos.mostrados().constLast();
    EXPECT_EQ(aviso.titulo, QStringLiteral("Control Modo de Testeo"));
    EXPECT_EQ(aviso.texto, QStringLiteral("El Sistema está configurado en Modo de Testeo.\n\n"
                                          "Siga las instrucciones del personal técnico de "
                                          "Brenfold"));
}

TEST_P(AperturaDeEmpresa, NuevoLoginYCambioDeContraseniaDesdeElMenuArchivo)
{
    escriboUsuarios(QStringLiteral("1111"));
    OperacionArchivo = 1;
    entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
    ConstantesInicio::AbroEmpresa();
    ASSERT_TRUE(Encontrado);

    // A new login as ADMIN: the menus are those of an administrator, the status bar and the
    // connections name the new user.
    entroComo(QStringLiteral("ADMIN"), QStringLiteral("1111"));
    // Items 6, 7 and 8 of menu 1 are the new login, the change of password and the logout that
    // these tests trigger.
    ventana->Item(1, 6)->trigger();
    EXPECT_EQ(PerfilUsuario.left(8), QStringLiteral("ADMIN   "));
    EXPECT_EQ(ventana->Panel(2)->text(), QStringLiteral("ADMIN"));
    EXPECT_EQ(ConexionGestion->AppUserLoggin, QStringLiteral("ADMIN   "));
    EXPECT_TRUE(menusDeOpcionesHabilitados());
    // The new login brings the value back from the 1 set at the start of the test.
    EXPECT_EQ(OperacionArchivo, 0);

    // The change of password asks for the old one, then the new one twice.
    alMostrarse<FRMLogin>([](FRMLogin *login) {
        login->TXTPassword3()->setText(QStringLiteral("1111"));
        login->TXTPassword1()->setText(QStringLiteral("2222"));
        login->TXTPassword2()->setText(QStringLiteral("2222"));
        login->CMDAceptar2()->click();
    });
    ventana->Item(1, 7)->trigger();
    EXPECT_TRUE(Encontrado);
    // Checked against the users file in the company's folder, so the new password must have been
    // saved and not just accepted by the window.
    EXPECT_TRUE(ArchivoUsuarios::VerificoClave(base->carpeta(), QStringLiteral("ADMIN"),
                                               QStringLiteral("2222")));
    // Changing user inside the open company leaves an "N" row and no "O" row for ANA; the exit row
    // belongs to leaving a company.
    EXPECT_EQ(auditados(),
              (QStringList{QStringLiteral("I Ingreso al Sistema"), QStringLiteral("N Nuevo Login"),
                           QStringLiteral("P Cambio de Contraseña")}));
}

TEST_P(AperturaDeEmpresa, CerrarSesionDejaLaEmpresaAbiertaYSalirNoDejaNadaAbierto)
{
    escriboUsuarios(QStringLiteral("1111"));
    OperacionArchivo = 1;
    entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
    ConstantesInicio::AbroEmpresa();
    ASSERT_TRUE(Encontrado);

    // Answers the confirmation that the logout asks before doing anything.
    dialogos.respondo(Dialogos::Respuesta::Si);
    ventana->Item(1, 8)->trigger();
    EXPECT_EQ(dialogos.mostrados().constLast().texto,
              QStringLiteral("Está seguro que desea cerrar la sesión de ANA ?."));
    // The item turns from an offer into a notice that still names the user, although the profile
    // is already empty.
    EXPECT_EQ(ventana->Item(1, 8)->text(), QStringLiteral("Cerró Sesión ANA"));
    EXPECT_FALSE(menusDeOpcionesHabilitados());
    // A new login stays available, since it is the way back into a company that remains open with
    // nobody in it.
    EXPECT_TRUE(ventana->Item(1, 6)->isEnabled());
    EXPECT_FALSE(ventana->Item(1, 8)->isEnabled());
    EXPECT_TRUE(ConexionGestion->State());
    EXPECT_TRUE(PerfilUsuario.isEmpty());

    // Nobody is logged in any more: the exit writes no second row and closes everything.
    ConstantesInicio::FinalizoPrograma();
    EXPECT_EQ(ConexionGestion, nullptr);
    EXPECT_EQ(ConexionContabilidadData, nullptr);
    // FinalizoPrograma left the connections null, so they are created again and the management one
    // opened just to read the audit.
    ConstantesInicio::CreoConexiones();
    abro(*ConexionGestion);
    // The logout wrote "C", and the exit after it added no "O" because there was no user left to
    // log out.
    EXPECT_EQ(auditados(), (QStringList{QStringLiteral("I Ingreso al Sistema"),
                                        QStringLiteral("C Cerrar Sesión")}));
}

// A TEST_P suite runs nothing until it is instantiated, and a derived fixture counts as a suite of
// its own, so each of those below has its own instantiation.
TMOX_MOTORES_DE_PRUEBA(AperturaDeEmpresa);

// The steps that stop the opening, each with its message.
class AperturaQueFalla : public AperturaDeEmpresa
{
};

TEST_P(AperturaQueFalla, SinMotorTerminaAntesDeAbrirNada)
{
    escriboUsuarios({});
    escriboBaseIni({}, QString(""));
    // Whatever the fixture left open is closed first, so the false State below means that
    // AbroEmpresa opened nothing.
    ConstantesInicio::CierroConexiones();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ConstantesInicio::AbroEmpresa();
    EXPECT_FALSE(Encontrado);
    // A missing engine ends the program, once, besides giving its message.
    ASSERT_EQ(finales.size(), 1);
    EXPECT_FALSE(ConexionGestion->State());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("No se ha definido el Tipo de Base de Datos en el archivo Tmo7Base.ini.")));
}

TEST_P(AperturaQueFalla, UnArchivoDeUsuariosSinUsuariosEsDaniado)
{
    // A file of the header alone, and a missing one (created empty), are both refused.
    for (const bool soloCabecera : {true, false}) {
        // Forgets the dialogs of the previous pass, so that the count of one below holds for each
        // pass.
        dialogos.olvido();
        // Both files go in each pass. The first pass then writes a file with a header and no
        // users; the second leaves nothing there.
        QFile::remove(ArchivoUsuarios::Ruta(base->carpeta()));
        QFile::remove(ArchivoUsuarios::RutaClaves(base->carpeta()));
        if (soloCabecera) {
            ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(base->carpeta(), {}, {}, {}));
        }
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        ConstantesInicio::AbroEmpresa();
        EXPECT_FALSE(Encontrado);
        EXPECT_FALSE(ConexionGestion->State());
        // The flag is printed on failure to tell which of the two passes it was.
        ASSERT_EQ(dialogos.mostrados().size(), 1) << soloCabecera;
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("!!! Archivo de CONTRASEÑAS Dañado !!!\n\n"
                                 "Consulte con el administrador"));
        EXPECT_EQ(dialogos.mostrados()[0].icono, Dialogos::Icono::Critico);
    }
    // A damaged users file refuses the company but does not end the program, unlike a missing
    // engine or database.
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(AperturaQueFalla);

// A database file that is not there: only an embedded engine has one.
class AperturaSinBase : public AperturaDeEmpresa
{
};

TEST_P(AperturaSinBase, UnaBaseQueNoExisteTerminaElPrograma)
{
    escriboUsuarios({});
    // Written by hand instead of through escriboBaseIni, so that ARCHIVO can name a database
    // nobody has created.
    QFile ini(base->carpeta() + QStringLiteral("Tmo7Base.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[DATABASE]\r\nBASE=SQLite\r\nARCHIVO=" +
              (base->carpeta() + QStringLiteral("no_existe.db")).toUtf8() + "\r\n");
    // Closed before the opening so that the buffered text is on disk when the ini is read.
    ini.close();
    // The error, and then the offer to mail it, which is declined.
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    // Answers are used in the order they were queued, so this one belongs to the second dialog.
    dialogos.respondo(Dialogos::Respuesta::No);
    ConstantesInicio::AbroEmpresa();
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(finales.size(), 1);
    EXPECT_FALSE(ConexionGestion->State());
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    // The message has to name the file, so the user can tell which database is missing.
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("no_existe.db")));
}

INSTANTIATE_TEST_SUITE_P(, AperturaSinBase, testing::Values(MotorDePrueba::Sqlite), NombreDeMotor);

// Catches the mails handed to the SMTP transport.
class TransporteDePrueba final : public Correo::TransporteSmtp
{
public:
    // Installed for as long as the object lives. The destructor puts null back so that Correo does
    // not keep a pointer to a destroyed transport, which makes a local variable enough to catch
    // one test's mails.
    TransporteDePrueba() { Correo::instalarTransporte(this); }
    ~TransporteDePrueba() override { Correo::instalarTransporte(nullptr); }
    std::optional<QString> enviar(const Correo::MensajeSmtp &mensaje) override
    {
        para << mensaje.para;
        return std::nullopt;
    }
    QStringList para;
};

// Moving from one company to another: a second SQLite company beside the test's own.
class DosEmpresas : public AperturaDeEmpresa
{
protected:
    void SetUp() override
    {
        AperturaDeEmpresa::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(otra.isValid());
        // Ends in a slash because file names are appended to it directly.
        carpetaOtra = otra.path() + QLatin1Char('/');
        const QString archivo = carpetaOtra + QStringLiteral("Otra.db");
        // Creates an empty file, which SQLite opens as an empty database. AperturaSinBase shows
        // that a company whose file is missing does not open.
        QFile(archivo).open(QIODevice::WriteOnly);
        clsConexion cn;
        ConfiguroConexionDePrueba(cn, MotorDePrueba::Sqlite, archivo);
        // Failures are to reach the assertions below instead of a dialog that nobody would answer.
        cn.MostrarErrores = false;
        ASSERT_TRUE(cn.OpenDB() && Esquema::CreoTablasFaltantes(cn));
        // A company with its general data, as every company the program opens has.
        ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES (?, ?)"),
                               {QStringLiteral("SI00101"), QStringLiteral("OTRA")}));
        // Closed so that the program later opens the company through its own connections.
        cn.CloseDB();
        QFile ini(carpetaOtra + QStringLiteral("Tmo7Base.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[DATABASE]\r\nBASE=SQLite\r\nARCHIVO=" + archivo.toUtf8() + "\r\n");
    }

    QTemporaryDir otra;
    QString carpetaOtra;
};

TEST_P(DosEmpresas, ElEgresoQuedaEnLaEmpresaQueSeDejaConSusReglasYSusUsuarios)
{
    ConstantesInicio::CargoEventos();
    // The first company mails every logout to its user BETO; the second has no BETO.
    ArchivoUsuarios::Cabecera cabecera;
    cabecera.ClaveAdmin = ArchivoUsuarios::NuevaClave(QStringLiteral("1111"), {});
    ArchivoUsuarios::Usuario ana;
    ana.Nombre = QStringLiteral("ANA");
    ana.Email = QStringLiteral("ana@primera.com.ar");
    ana.Clave = ArchivoUsuarios::NuevaClave(QStringLiteral("4321"), {});
    ana.NuncaVence = true;
    // BETO copies ANA's password and expiry setting; only the name and the address differ.
    ArchivoUsuarios::Usuario beto = ana;
    beto.Nombre = QStringLiteral("BETO");
    beto.Email = QStringLiteral("beto@primera.com.ar");
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(base->carpeta(), cabecera, {ana, beto}, {}));
    // Both companies share the header and ANA, so the same login works in each, and BETO alone
    // tells their users files apart.
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpetaOtra, cabecera, {ana}, {}));
    ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI1710000000"),
                                           QStringLiteral("smtp.primera.com.ar")));
    // The name is padded to 99 characters so that the '3' falls in position 100. This row and the
    // previous one are stored while the first company is the current one.
    ASSERT_TRUE(RutinasDorsel::GraboTablas(QStringLiteral("I"), QStringLiteral("SI1710010102"),
                                           QStringLiteral("BETO").leftJustified(99) + u'3'));
    TransporteDePrueba transporte;
    entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
    ConstantesInicio::AbroEmpresa();
    ASSERT_TRUE(Encontrado);

    // Changing these two values is the whole move: the next AbroEmpresa leaves the first company
    // and opens the one they name.
    EmpresaActual = QStringLiteral("Otra");
    DirectorioEmpresaActual = carpetaOtra;
    entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
    ConstantesInicio::AbroEmpresa();
    ASSERT_TRUE(Encontrado);
    // The current company already names the second one when the logout happens, yet the mail goes
    // to BETO, who exists only in the first. Rules or users taken from the new company would leave
    // this list empty.
    EXPECT_EQ(transporte.para, QStringList{QStringLiteral("beto@primera.com.ar")});
    // Read from the second company, which holds its own entry and no "O" row: ANA's exit was not
    // written there.
    EXPECT_EQ(auditados(), QStringList{QStringLiteral("I Ingreso al Sistema")});
}

TEST_P(DosEmpresas, UnArchivoDeUsuariosDaniadoApagaElControlDeClavesDeLaAnterior)
{
    // Writes the users file of the first company only; the second has none, which is refused as
    // damaged.
    escriboUsuarios(QStringLiteral("1111"));
    entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
    ConstantesInicio::AbroEmpresa();
    // Fatal on purpose: unless control was on in the first company, finding it off at the end
    // would prove nothing.
    ASSERT_TRUE(ControlDeClaves);

    EmpresaActual = QStringLiteral("Otra");
    DirectorioEmpresaActual = carpetaOtra;
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ConstantesInicio::AbroEmpresa();
    EXPECT_FALSE(Encontrado);
    // The setting of the first company must not survive into a failed opening of the second.
    EXPECT_FALSE(ControlDeClaves);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("Dañado")));
}

// SQLite alone, because SetUp builds the second company as a SQLite file.
INSTANTIATE_TEST_SUITE_P(, DosEmpresas, testing::Values(MotorDePrueba::Sqlite), NombreDeMotor);

} // namespace
