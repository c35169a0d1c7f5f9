// The login: the users offered, the password checks, the security rules of the header, the
// change of password and what is written back, and the window over it.

#include "Auditoria.h"
#include "ClaveSegura.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "FRMLogin.h"
#include "Login.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutasDePrueba.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using ArchivoUsuarios::Cabecera;
using ArchivoUsuarios::Usuario;
using Fin = Login::Fin;
using Foco = Login::Foco;

// The message is compared whole against what the dialogs recorded, so accent and full stop count.
const QString kIncorrecta = QStringLiteral("Contraseña incorrecta.");

// Serial date for today plus dias, negative for the past. The hour is fixed at nine so that two
// calls on the same day give the same double, which lets the tests compare stored dates with
// EXPECT_EQ.
double diasDesdeHoy(int dias)
{
    return Dialecto::NumeroSerial(QDateTime(QDate::currentDate().addDays(dias), QTime(9, 0)));
}

// Makes the stored form of a password. The tests check stored passwords through CoincideClave and
// never by comparing this text.
QString verificador(const char *clave)
{
    return ArchivoUsuarios::NuevaClave(QString::fromLatin1(clave), {});
}

// The password is dated yesterday, so it stays inside the expiry limits of 5 and 30 days used
// below unless a test moves FechaClave back. Level 3 is the default because it is below the 6 to 9
// range that utility programs list.
Usuario usuarioDeNivel(const char *nombre, const char *clave, const char *nivel = "3")
{
    Usuario u;
    u.Nombre = QString::fromLatin1(nombre);
    u.Nivel = QString::fromLatin1(nivel);
    u.Clave = verificador(clave);
    u.FechaClave = diasDesdeHoy(-1);
    u.Email = u.Nombre.toLower() + QStringLiteral("@ejemplo.ar");
    return u;
}

// A users file in a folder of its own: ADMIN's password 1111, ADMINP's 2222, users JUAN (77,
// level 3), SUPER (55, level 9) and ANA (4444, level 7) in records 2 to 4.
class ArchivoDePrueba
{
public:
    // Only fills memory. A test first adjusts cabecera and usuarios and then writes them with
    // grabo(), so nothing is on disk when the constructor ends.
    ArchivoDePrueba()
    {
        // The closing slash is needed because file names are appended to carpeta directly.
        carpeta = dir.path() + QLatin1Char('/');
        cabecera.ClaveAdmin = verificador("1111");
        cabecera.FechaClaveAdmin = diasDesdeHoy(-10);
        cabecera.ClaveAdminP = verificador("2222");
        // The position in this list fixes the record: index 0 is record 2, index 1 is record 3,
        // and so on. Inserting a user in the middle renumbers the ones after it.
        usuarios = {usuarioDeNivel("JUAN", "77"), usuarioDeNivel("SUPER", "55", "9"),
                    usuarioDeNivel("ANA", "4444", "7")};
    }
    // Writes the whole file from memory, so anything a login or an update stored there before is
    // replaced.
    bool grabo() const
    {
        return ArchivoUsuarios::GraboArchivo(carpeta, cabecera, usuarios, QStringLiteral("x"));
    }
    // Reads the user back from disk and not from usuarios, so it shows what the login really
    // wrote. A name that is not found gives a default Usuario.
    Usuario releo(const QString &nombre) const
    {
        Cabecera c;
        QList<Usuario> lista;
        ArchivoUsuarios::Leo(carpeta, c, lista, QStringLiteral("x"));
        for (const Usuario &u : lista)
            if (u.Nombre == nombre)
                return u;
        return {};
    }
    Cabecera releoCabecera() const
    {
        Cabecera c;
        QList<Usuario> lista;
        ArchivoUsuarios::Leo(carpeta, c, lista, QStringLiteral("x"));
        return c;
    }
    // The raw users file, used to prove which bytes a write leaves alone. The verifiers live in a
    // separate file, at RutaClaves, and are not part of it.
    QByteArray bytes() const
    {
        QFile f(ArchivoUsuarios::Ruta(carpeta));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Owns the folder on disk: it is deleted with this object, so a Login that still has to write
    // must not outlive it.
    QTemporaryDir dir;
    QString carpeta;
    // The state that the next grabo() will write; changing it does not touch a Login already
    // loaded.
    Cabecera cabecera;
    QList<Usuario> usuarios;
};

// Delivers press and release at once through sendEvent, so the widget needs neither the focus nor
// a running event loop.
void tecla(QWidget *w, Qt::Key k, const QString &texto = {})
{
    QKeyEvent pulsada(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, k, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &soltada);
}

void escribo(QWidget *w, const QString &texto)
{
    // Digits have the same code in Unicode and in Qt::Key ('4' is 0x34 in both), which makes the
    // cast valid for the numeric passwords typed here.
    for (const QChar c : texto)
        tecla(w, static_cast<Qt::Key>(c.unicode()), QString(c));
}

// Finds the position in the list, which is what Elijo takes, and not the record number after the
// semicolon. The item "ANA     ;4" gives "ANA" from its first eight characters. A missing name
// gives -1, which Elijo treats as no user chosen.
int itemDe(const Login &login, const QString &nombre)
{
    for (int i = 0; i < login.Items().size(); ++i)
        if (login.Items()[i].left(8).trimmed() == nombre)
            return i;
    return -1;
}

// Chooses and accepts in one step. Tests that count several failures on one user choose once and
// then repeat Acepto alone.
Login::Paso entro(Login &login, const QString &nombre, const QString &clave,
                  const QString &confirmacion = {}, const QString &anterior = {})
{
    login.Elijo(itemDe(login, nombre));
    return login.Acepto(clave, confirmacion, anterior);
}

class LoginDePrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a folder.
        ASSERT_TRUE(archivo.dir.isValid());
        // These are globals that a login writes or reads, so each test must start from known
        // values whatever ran before.
        PerfilUsuario.clear();
        Encontrado = false;
        ControlDeClaves = false;
    }
    void TearDown() override
    {
        PerfilUsuario.clear();
        Encontrado = false;
    }
    // Writes the file from memory before loading it, so a second call discards what an earlier
    // login stored. Tests that need the file as it stands on disk build their Login directly.
    Login cargo(int modo = Login::kModoApertura, const QString &ultimo = {},
                const QString &programa = QStringLiteral("Tmox7"))
    {
        EXPECT_TRUE(archivo.grabo());
        Login login(archivo.carpeta, modo, programa);
        login.CargaUsuarios(ultimo);
        return login;
    }
    // The texts in the order shown, since the last olvido(). Comparing the whole list also proves
    // that no extra message appeared.
    QStringList textos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    ArchivoDePrueba archivo;
    DialogosDePrueba dialogos;
};

// --- The users offered ------------------------------------------------------------------------

TEST_F(LoginDePrueba, LosUsuariosEnOrdenDeRegistroLuegoAdminYAdminP)
{
    Usuario vencido = usuarioDeNivel("VENCIDO", "12");
    vencido.VencimientoCuenta = diasDesdeHoy(-1);
    Usuario venceHoy = usuarioDeNivel("HOY", "13");
    venceHoy.VencimientoCuenta = diasDesdeHoy(0);
    // Taking index 1 gives the expired account record 3 and pushes SUPER to 4 and ANA to 5. The
    // list below then skips 3, which shows that the number after the semicolon is the record and
    // not the position.
    archivo.usuarios.insert(1, vencido);
    archivo.usuarios << venceHoy;
    const Login login = cargo(Login::kModoApertura, QStringLiteral("ANA"));
    EXPECT_EQ(login.Items(), QStringList({"JUAN    ;2", "SUPER   ;4", "ANA     ;5", "HOY     ;6",
                                          "ADMIN   ;1", "ADMINP  ;0"}))
        << "an account that expired yesterday is not listed; one that expires today is";
    // Elegido counts positions in the list: ANA is third, so 2, although her record is 5.
    EXPECT_EQ(login.Elegido(), 2);
    EXPECT_TRUE(login.ComboHabilitado());
    EXPECT_EQ(login.titulo(), QStringLiteral("Login"));
    // Entrada is looked up by entry number, here 0 for ADMINP. Its level 9 does not come from the
    // test data, which gives ADMINP only a password.
    ASSERT_TRUE(login.Entrada(Login::kEntradaAdminP));
    EXPECT_EQ(login.Entrada(Login::kEntradaAdminP)->Nivel, QStringLiteral("9"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(LoginDePrueba, ElUltimoUsuarioSePreseleccionaSiEstaYSinoElPrimero)
{
    // The list is JUAN, SUPER, ANA, ADMIN, ADMINP, so the positions run from 0 to 4. An unknown or
    // empty last user falls back to 0.
    const struct
    {
        const char *ultimo;
        int elegido;
    } casos[] = {{"SUPER", 1}, {"ADMINP", 4}, {"PEDRO", 0}, {"", 0}, {"ADMIN", 3}};
    for (const auto &c : casos)
        EXPECT_EQ(cargo(Login::kModoNuevoLogin, QString::fromLatin1(c.ultimo)).Elegido(), c.elegido)
            << c.ultimo;
}

TEST_F(LoginDePrueba, LosProgramasUtilitariosSoloListanNivelesSeisANueve)
{
    // These take records 5 and 6 and test the lower edge: level 6 is listed and level 5 is not.
    // JUAN, at level 3, drops out too.
    archivo.usuarios << usuarioDeNivel("SEIS", "6", "6") << usuarioDeNivel("CINCO", "5", "5");
    for (const char *programa : {"Tmo7Tmo7", "TMOX7UTIL"}) {
        const Login login =
            cargo(Login::kModoApertura, QStringLiteral("ADMIN"), QString::fromLatin1(programa));
        EXPECT_EQ(login.Items(), QStringList({"SUPER   ;3", "ANA     ;4", "SEIS    ;5"}))
            << programa;
        // ADMIN was asked for as the last user but is not offered, so the first of the list is
        // chosen.
        EXPECT_EQ(login.Elegido(), 0) << programa;
        // The entry itself is absent, not just hidden from the list.
        EXPECT_FALSE(login.Entrada(Login::kEntradaAdmin)) << programa;
    }
}

TEST_F(LoginDePrueba, UnArchivoIlegibleNoDejaEntrarANadie)
{
    ASSERT_TRUE(archivo.grabo());
    QFile f(ArchivoUsuarios::Ruta(archivo.carpeta));
    // The cut falls inside the header: its reserved area begins at byte 106, as the test of the
    // change mode shows, so not even the header is complete.
    ASSERT_TRUE(f.resize(100));
    // Built directly because cargo() would write a good file again.
    Login login(archivo.carpeta, Login::kModoApertura, QStringLiteral("Tmox7"));
    login.CargaUsuarios(QStringLiteral("ADMIN"));
    EXPECT_TRUE(login.Items().isEmpty());
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    // With an empty list there is no chosen entry, so Acepto sends the focus to the user and never
    // reaches a password check.
    const Login::Paso p = login.Acepto(QStringLiteral("0"), {}, {});
    EXPECT_EQ(p.foco, Foco::Usuario);
    EXPECT_FALSE(Encontrado);
}

// --- Passwords --------------------------------------------------------------------------------

TEST_F(LoginDePrueba, LaClaveDelUsuarioOLaMaestraParaAdminYSuper)
{
    // Passwords compare as numbers, so spaces and leading zeros do not matter: " 0077 " equals 77.
    // The master password opens ADMIN and SUPER, but neither JUAN nor ADMINP, and the passwords of
    // ADMIN and ADMINP do not serve for each other.
    const struct
    {
        const char *usuario;
        const char *clave;
        bool entra;
    } casos[] = {{"JUAN", "77", true},      {"JUAN", " 0077 ", true},    {"JUAN", "78", false},
                 {"JUAN", "283716", false}, {"ANA", "4444", true},       {"SUPER", "55", true},
                 {"SUPER", "283716", true}, {"ADMIN", "1111", true},     {"ADMIN", "283716", true},
                 {"ADMINP", "2222", true},  {"ADMINP", "283716", false}, {"ADMINP", "1111", false}};
    for (const auto &c : casos) {
        dialogos.olvido();
        // A marker, to see that a rejected password leaves the profile of the current session as
        // it was.
        PerfilUsuario = QStringLiteral("anterior");
        Encontrado = false;
        // A fresh login for each row, so failures of one row cannot affect the next.
        Login login = cargo();
        const Login::Paso p =
            entro(login, QString::fromLatin1(c.usuario), QString::fromLatin1(c.clave));
        EXPECT_EQ(p.fin == Fin::Ingreso, c.entra) << c.usuario << " " << c.clave;
        EXPECT_EQ(Encontrado, c.entra) << c.usuario << " " << c.clave;
        if (c.entra) {
            EXPECT_EQ(PerfilUsuario.left(8).trimmed(), QString::fromLatin1(c.usuario));
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << c.usuario << " " << c.clave;
        } else {
            EXPECT_EQ(PerfilUsuario, QStringLiteral("anterior"));
            EXPECT_EQ(textos(), QStringList{kIncorrecta}) << c.usuario << " " << c.clave;
            EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Login"));
            EXPECT_EQ(p.foco, Foco::Clave);
            // Tells the window to empty the password box, which the window test checks from the
            // other side.
            EXPECT_TRUE(p.vacioClave);
        }
    }
}

TEST_F(LoginDePrueba, ElPerfilSeArmaConLosDatosDelUsuario)
{
    Usuario &juan = archivo.usuarios[0];
    juan.Vendedor = QStringLiteral("V01");
    juan.Perfil = QStringLiteral("ANA");
    juan.ExportaGrillas = QStringLiteral("N");
    juan.ListadosImpresora = QStringLiteral("N");
    Login login = cargo();
    ASSERT_EQ(entro(login, QStringLiteral("JUAN"), QStringLiteral("77")).fin, Fin::Ingreso);
    // The profile has fixed widths: name 8, level and zeros 9, seller 3, profile 8, four flags,
    // e-mail 30. The fifteen spaces complete the fifteen characters of the address. The two flags
    // set to N land in the first and fourth places; those left unset read as S.
    EXPECT_EQ(PerfilUsuario, QStringLiteral("JUAN    300000000V01ANA     NSSNjuan@ejemplo.ar") +
                                 QString(15, QLatin1Char(' ')));
    Login admin = cargo();
    ASSERT_EQ(entro(admin, QStringLiteral("ADMIN"), QStringLiteral("1111")).fin, Fin::Ingreso);
    // Blank fields keep their width, so the eleven spaces are the empty seller and profile, and
    // the flags stay at the same offset.
    EXPECT_EQ(PerfilUsuario,
              QStringLiteral("ADMIN   900000000           SSSS") + QString(30, QLatin1Char(' ')));
}

TEST_F(LoginDePrueba, SinUsuarioOSinClaveNoSeSigue)
{
    Login login = cargo();
    // No user chosen: the focus goes to the combo and no message is shown, as the single text
    // checked below proves.
    login.Elijo(-1);
    EXPECT_EQ(login.Acepto(QStringLiteral("77"), {}, {}).foco, Foco::Usuario);
    // Spaces alone count as an empty password and get their own message instead of the one for a
    // wrong password.
    const Login::Paso p = entro(login, QStringLiteral("JUAN"), QStringLiteral("   "));
    EXPECT_EQ(p.foco, Foco::Clave);
    EXPECT_EQ(textos(), QStringList{"La Contraseña no puede estar en blanco."});
    EXPECT_FALSE(Encontrado);
}

TEST_F(LoginDePrueba, UnUsuarioInhabilitadoYAdminPInhabilitadoNoEntran)
{
    // A user is disabled in its own record, ADMINP in the header; both must stop the login even
    // with the right password, which is what the test gives.
    archivo.usuarios[0].Inhabilitado = true;
    archivo.cabecera.AdminPInhabilitado = true;
    Login login = cargo();
    EXPECT_EQ(entro(login, QStringLiteral("JUAN"), QStringLiteral("77")).foco, Foco::Usuario);
    EXPECT_EQ(entro(login, QStringLiteral("ADMINP"), QStringLiteral("2222")).foco, Foco::Usuario);
    const QString sufijo =
        QStringLiteral(" está Inhabilitado, consulte con el administrador de Usuarios y "
                       "Contraseñas.");
    EXPECT_EQ(textos(), QStringList({"El Usuario JUAN" + sufijo, "El Usuario ADMINP" + sufijo}));
    EXPECT_FALSE(Encontrado);
}

TEST_F(LoginDePrueba, ConElSistemaBloqueadoSoloEntraAdmin)
{
    archivo.cabecera.SistemaBloqueado = true;
    Login login = cargo();
    // The master password is wrong for JUAN and ADMINP but right for SUPER, yet the three get the
    // same message about the lock, so the lock is decided before the password is looked at.
    for (const char *nombre : {"JUAN", "SUPER", "ADMINP"}) {
        dialogos.olvido();
        const Login::Paso p = entro(login, QString::fromLatin1(nombre), QStringLiteral("283716"));
        EXPECT_EQ(p.fin, Fin::Sigue) << nombre;
        EXPECT_EQ(p.foco, Foco::Cancelar) << nombre;
        EXPECT_EQ(textos(), QStringList{"El ingreso al sistema está momentaneamente "
                                        "inhabilitado; consulte con el administrador de "
                                        "Usuarios y Contraseñas."})
            << nombre;
    }
    // The same Login still admits ADMIN, so the earlier refusals leave nothing behind that would
    // stop the entry.
    EXPECT_EQ(entro(login, QStringLiteral("ADMIN"), QStringLiteral("1111")).fin, Fin::Ingreso);
}

TEST_F(LoginDePrueba, UnaEntradaSinClaveSoloAbreConLaClaveMaestra)
{
    // ADMINP never given a password: every word reads as 0, so only the master password opens
    // the entry.
    archivo.cabecera.ClaveAdminP.clear();
    // The same case for an ordinary user, to whom the master password is otherwise closed.
    archivo.usuarios[0].Clave.clear();
    for (const char *nombre : {"ADMINP", "JUAN"}) {
        // "0" and "abc" would both equal a missing password read as zero, so they show that an
        // empty verifier matches nothing typed. "2222" was ADMINP's password before it was
        // cleared.
        for (const char *clave : {"0", "1", "abc", "2222"}) {
            dialogos.olvido();
            Encontrado = false;
            Login login = cargo();
            EXPECT_EQ(entro(login, QString::fromLatin1(nombre), QString::fromLatin1(clave)).fin,
                      Fin::Sigue)
                << nombre << " " << clave;
            EXPECT_EQ(textos(), QStringList{kIncorrecta}) << nombre << " " << clave;
        }
        Login login = cargo();
        // The leading zero shows that the master password is compared as a number too.
        EXPECT_EQ(entro(login, QString::fromLatin1(nombre), QStringLiteral("0283716")).fin,
                  Fin::Ingreso)
            << nombre;
        EXPECT_EQ(PerfilUsuario.left(8).trimmed(), QString::fromLatin1(nombre));
    }
}

TEST_F(LoginDePrueba, UnUsuarioSinSuVerificadorNoEntraYLosDemasSi)
{
    ASSERT_TRUE(archivo.grabo());
    QFile f(ArchivoUsuarios::RutaClaves(archivo.carpeta));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray claves = f.readAll();
    f.close();
    // Each search key ends in a tab, so the name is matched whole and not as the start of a longer
    // one.
    const qsizetype linea = claves.indexOf("JUAN\t0\t");
    ASSERT_GE(linea, 0);
    // The one added takes the line break as well; without it an empty line would stay in the file.
    claves.remove(linea, claves.indexOf('\n', linea) - linea + 1);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(claves);
    f.close();

    // cargo() would write the removed line back, so the login is loaded from the edited file.
    Login login(archivo.carpeta, Login::kModoApertura, QStringLiteral("Tmox7"));
    login.CargaUsuarios({});
    // A verifier that is missing from the file is not the same as an empty one: the user gets a
    // message of its own, and the focus goes to the user instead of the password.
    EXPECT_EQ(entro(login, QStringLiteral("JUAN"), QStringLiteral("77")).foco, Foco::Usuario);
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "La Contraseña del Usuario JUAN no está en el archivo de contraseñas; "
                            "consulte con el administrador de Usuarios y Contraseñas.")});
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(entro(login, QStringLiteral("ANA"), QStringLiteral("4444")).fin, Fin::Ingreso);
}

TEST_F(LoginDePrueba, UnVerificadorAnteriorSeRehaceAlEntrar)
{
    // The demonstration pair, its verifiers made at an earlier version's cost.
    for (const char *nombre : {"Tmo7Pas.dat", "Tmo7Pas.clv"}) {
        // QFile::copy refuses to overwrite, so any file with that name has to go first.
        QFile::remove(archivo.carpeta + QString::fromLatin1(nombre));
        ASSERT_TRUE(QFile::copy(RutasDePrueba::Fixture(QStringLiteral("empresa/")) +
                                    QString::fromLatin1(nombre),
                                archivo.carpeta + QString::fromLatin1(nombre)));
        // A copy keeps the permissions of its source, which may be read-only, and the login has to
        // rewrite the verifiers.
        QFile(archivo.carpeta + QString::fromLatin1(nombre))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QByteArray antes = archivo.bytes();
    for (const char *nombre : {"DEMO", "ADMIN"}) {
        // Each user gets a Login read from disk, so the second one works on the file that the
        // first has already updated.
        Login login(archivo.carpeta, Login::kModoApertura, QStringLiteral("Tmox7"));
        login.CargaUsuarios({});
        const QString clave = QString::fromLatin1(nombre) == QLatin1String("DEMO")
                                  ? QStringLiteral("1234")
                                  : QStringLiteral("1111");
        ASSERT_EQ(entro(login, QString::fromLatin1(nombre), clave).fin, Fin::Ingreso) << nombre;
    }
    // The remaking is silent: the user sees no message about it.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // Only the verifiers change: the records keep every byte.
    EXPECT_EQ(archivo.bytes(), antes);
    // Read back from disk: the verifiers must be of the current kind and still match the same
    // passwords, both for a user record and for the header.
    const Usuario demo = archivo.releo(QStringLiteral("DEMO"));
    const Cabecera c = archivo.releoCabecera();
    EXPECT_TRUE(ClaveSegura::EsActual(demo.Clave));
    EXPECT_TRUE(ClaveSegura::EsActual(c.ClaveAdmin));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("1234"), demo.Clave));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("1111"), c.ClaveAdmin));
}

TEST_F(LoginDePrueba, ElLoginGrabaSoloLoQueCambiaSobreElArchivoDeAhora)
{
    // Forces JUAN through the change of password, so that the login has something to write into
    // his record.
    archivo.usuarios[0].DebeCambiar = true;
    // One failure is allowed and the second disables, which the part about ANA relies on.
    archivo.cabecera.IntentosPermitidos = 1;
    Login login = cargo();
    // While the window is open, an administrator disables JUAN and changes ANA's e-mail.
    ASSERT_TRUE(ArchivoUsuarios::ActualizoUsuario(archivo.carpeta, 2, QStringLiteral("JUAN"),
                                                  [](Usuario &u) {
                                                      // The login loaded JUAN before this, so its own copy
                                                      // still shows him enabled. Writing that copy back
                                                      // whole would undo this change.
                                                      u.Inhabilitado = true;
                                                      u.Motivo = 1;
                                                  },
                                                  {}));
    ASSERT_TRUE(ArchivoUsuarios::ActualizoUsuario(
        archivo.carpeta, 4, QStringLiteral("ANA"),
        [](Usuario &u) { u.Email = QStringLiteral("ana@nuevo.ar"); }, {}));

    // The decision rests on the entry loaded at the start, so the change is accepted. The write
    // then touches only the password fields of the record as it is now on disk.
    EXPECT_EQ(entro(login, QStringLiteral("JUAN"), QStringLiteral("88"), QStringLiteral("88"),
                    QStringLiteral("77"))
                  .fin,
              Fin::Ingreso);
    const Usuario juan = archivo.releo(QStringLiteral("JUAN"));
    EXPECT_TRUE(juan.Inhabilitado) << "the administrator's disabling stays";
    EXPECT_EQ(juan.Motivo, 1);
    EXPECT_FALSE(juan.DebeCambiar);
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("88"), juan.Clave));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("77"), juan.Historial[0]));

    // Loaded from disk and not with cargo(), which would bring back ANA's first e-mail.
    Login otro(archivo.carpeta, Login::kModoApertura, QStringLiteral("Tmox7"));
    otro.CargaUsuarios({});
    EXPECT_EQ(entro(otro, QStringLiteral("ANA"), QStringLiteral("1")).fin, Fin::Sigue);
    EXPECT_EQ(otro.Acepto(QStringLiteral("2"), {}, {}).fin, Fin::Inhabilitado);
    const Usuario ana = archivo.releo(QStringLiteral("ANA"));
    EXPECT_TRUE(ana.Inhabilitado);
    // Reason 2 marks a disabling by failed attempts; the administrator's one above used 1.
    EXPECT_EQ(ana.Motivo, 2);
    EXPECT_EQ(ana.Email, QStringLiteral("ana@nuevo.ar")) << "the e-mail changed meanwhile stays";
}

// --- Failed attempts --------------------------------------------------------------------------

TEST_F(LoginDePrueba, TresIntentosPermitidosYElCuartoInhabilita)
{
    archivo.cabecera.IntentosPermitidos = 3;
    Login login = cargo();
    login.Elijo(itemDe(login, QStringLiteral("JUAN")));
    // From the first failure the combo is locked, so the count keeps to one user and cannot be
    // shared out by choosing another.
    for (int i = 1; i <= 3; ++i) {
        const Login::Paso p = login.Acepto(QStringLiteral("1"), {}, {});
        EXPECT_EQ(p.fin, Fin::Sigue) << i;
        EXPECT_FALSE(login.ComboHabilitado()) << i;
        EXPECT_EQ(login.Intentos(), i);
    }
    EXPECT_EQ(textos(), QStringList({kIncorrecta, kIncorrecta, kIncorrecta}));
    // Nothing is written while attempts remain; the record changes only with the fourth.
    EXPECT_FALSE(archivo.releo(QStringLiteral("JUAN")).Inhabilitado);
    PerfilUsuario = QStringLiteral("quien estaba");
    dialogos.olvido();
    // With a limit of 3, failures 1 to 3 go on and the fourth ends the login. Its message takes
    // the place of the one for a wrong password.
    EXPECT_EQ(login.Acepto(QStringLiteral("1"), {}, {}).fin, Fin::Inhabilitado);
    EXPECT_EQ(textos(), QStringList{"El Usuario JUAN ha superado la cantidad de intentos "
                                    "fallidos y será Inhabilitado; consulte con el "
                                    "administrador de Usuarios y Contraseñas."});
    const Usuario juan = archivo.releo(QStringLiteral("JUAN"));
    EXPECT_TRUE(juan.Inhabilitado);
    EXPECT_EQ(juan.Motivo, 2);
    // Disabling writes only the flag and its reason: the password stays and no change is demanded.
    EXPECT_FALSE(juan.DebeCambiar);
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("77"), juan.Clave));
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(PerfilUsuario, QStringLiteral("quien estaba"));
}

TEST_F(LoginDePrueba, SinLimiteDeIntentosLosFallosNoTerminan)
{
    // IntentosPermitidos is left unset here, and that means no limit: failures do not add up to
    // anything and the combo stays free.
    Login login = cargo();
    login.Elijo(itemDe(login, QStringLiteral("JUAN")));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(login.Acepto(QStringLiteral("1"), {}, {}).fin, Fin::Sigue);
    EXPECT_TRUE(login.ComboHabilitado());
    EXPECT_EQ(textos().size(), 8);
    EXPECT_FALSE(archivo.releo(QStringLiteral("JUAN")).Inhabilitado);
    EXPECT_EQ(entro(login, QStringLiteral("JUAN"), QStringLiteral("77")).fin, Fin::Ingreso);
}

TEST_F(LoginDePrueba, AdminYAdminPNuncaSeInhabilitanPorIntentos)
{
    // A limit of 1 would disable a user on the second failure. Four failures on each of these
    // entries are not even counted, so Intentos stays at 0.
    archivo.cabecera.IntentosPermitidos = 1;
    for (const char *nombre : {"ADMIN", "ADMINP"}) {
        Login login = cargo();
        login.Elijo(itemDe(login, QString::fromLatin1(nombre)));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(login.Acepto(QStringLiteral("9"), {}, {}).fin, Fin::Sigue) << nombre;
        EXPECT_TRUE(login.ComboHabilitado()) << nombre;
        EXPECT_EQ(login.Intentos(), 0) << nombre;
    }
    EXPECT_FALSE(archivo.releoCabecera().AdminPInhabilitado);
}

// --- Expiry and the change of password --------------------------------------------------------

TEST_F(LoginDePrueba, UnaClaveVencidaAvisaAlSalirDelComboYObligaACambiarla)
{
    // With a term of 30 days a password 31 days old has expired. ANA's is as old as JUAN's, but
    // NuncaVence exempts her.
    archivo.cabecera.DiasVencimiento = 30;
    archivo.usuarios[0].FechaClave = diasDesdeHoy(-31);
    archivo.usuarios[2].FechaClave = diasDesdeHoy(-31);
    archivo.usuarios[2].NuncaVence = true;
    Login login = cargo();

    login.Elijo(itemDe(login, QStringLiteral("ANA")));
    EXPECT_FALSE(login.cajas().Confirmacion);
    EXPECT_EQ(login.cajas().EtiquetaClave, QStringLiteral("&Contraseña"));
    // False means that there was nothing to announce; for JUAN, below, it returns true.
    EXPECT_FALSE(login.SalgoDelCombo());

    login.Elijo(itemDe(login, QStringLiteral("JUAN")));
    // Elijo only switches the boxes to the change of password. The message waits for
    // SalgoDelCombo, so moving through the list does not show one for each expired user.
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "choosing the user shows nothing";
    EXPECT_TRUE(login.cajas().Confirmacion);
    EXPECT_TRUE(login.cajas().Anterior);
    EXPECT_EQ(login.cajas().EtiquetaClave, QStringLiteral("&Contraseña Nueva"));
    EXPECT_TRUE(login.SalgoDelCombo());
    EXPECT_EQ(textos(), QStringList{"La Contraseña expiró; debe ingresar una nueva Contraseña."});

    // The old password alone no longer logs in: it is taken as a new one without its old one.
    dialogos.olvido();
    // The confirmation is empty as well, but the message is about the old password, so that check
    // comes before the confirmation.
    EXPECT_EQ(login.Acepto(QStringLiteral("77"), {}, {}).foco, Foco::Anterior);
    EXPECT_EQ(textos(), QStringList{"Contraseña anterior incorrecta"});
    // The new password is dated with the present moment, which before nine in the morning is
    // earlier than diasDesdeHoy(0). Taking off a day keeps the comparison below valid at any hour.
    const double antes = diasDesdeHoy(0) - 1;
    EXPECT_EQ(login.Acepto(QStringLiteral("88"), QStringLiteral("88"), QStringLiteral("77")).fin,
              Fin::Ingreso);
    const Usuario juan = archivo.releo(QStringLiteral("JUAN"));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("88"), juan.Clave));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("77"), juan.Historial[0]));
    // The replaced password goes into the history with its own date, not with the date of the
    // change.
    EXPECT_EQ(juan.FechasHistorial[0], diasDesdeHoy(-31));
    EXPECT_GT(juan.FechaClave, antes);
}

TEST_F(LoginDePrueba, ElCambioControlaAnteriorLargoConfirmacionYValor)
{
    archivo.cabecera.LargoMinimo = 6;
    archivo.usuarios[0].DebeCambiar = true;
    archivo.usuarios[1].DebeCambiar = true;
    Login login = cargo();
    // Each row breaks a single rule, so the message names the check that failed. "12345x" and
    // "000000" have six characters to get past the length check. The master password is refused as
    // the old password of JUAN.
    const struct
    {
        const char *usuario;
        const char *nueva;
        const char *confirmacion;
        const char *anterior;
        Foco foco;
        const char *mensaje;
    } casos[] = {
        {"JUAN", "123456", "123456", "78", Foco::Anterior, "Contraseña anterior incorrecta"},
        {"JUAN", "123456", "123456", "283716", Foco::Anterior, "Contraseña anterior incorrecta"},
        {"JUAN", "12345", "12345", "77", Foco::Clave,
         "La Contraseña no puede tener menos de 6 Dígitos."},
        {"JUAN", "123456", "123457", "77", Foco::Confirmacion,
         "La Contraseña y su Confirmación no coinciden, por favor reingrese ambas."},
        {"JUAN", "12345x", "12345x", "77", Foco::Clave,
         "La contraseña debe estar formada solo por dígitos."},
        {"JUAN", "000000", "000000", "77", Foco::Clave, "La contraseña no puede ser cero."},
    };
    for (const auto &c : casos) {
        dialogos.olvido();
        const Login::Paso p =
            entro(login, QString::fromLatin1(c.usuario), QString::fromLatin1(c.nueva),
                  QString::fromLatin1(c.confirmacion), QString::fromLatin1(c.anterior));
        EXPECT_EQ(p.fin, Fin::Sigue) << c.mensaje;
        EXPECT_EQ(p.foco, c.foco) << c.mensaje;
        // The old password box is emptied only when that password was the wrong one.
        EXPECT_EQ(p.vacioAnterior, c.foco == Foco::Anterior) << c.mensaje;
        EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.mensaje)});
    }
    // The six refused attempts ran on one Login, and none of them reached the file.
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("77"),
                                               archivo.releo(QStringLiteral("JUAN")).Clave));
    EXPECT_FALSE(Encontrado);

    // Five digits after a zero make six characters; the master password serves SUPER as old.
    EXPECT_EQ(entro(login, QStringLiteral("JUAN"), QStringLiteral("012345"),
                    QStringLiteral("012345"), QStringLiteral("77"))
                  .fin,
              Fin::Ingreso);
    // The zero counted for the length but not for the value, so 12345 matches what was stored.
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("12345"),
                                               archivo.releo(QStringLiteral("JUAN")).Clave));
    EXPECT_EQ(entro(login, QStringLiteral("SUPER"), QStringLiteral("654321"),
                    QStringLiteral("654321"), QStringLiteral("283716"))
                  .fin,
              Fin::Ingreso);
    // Read from disk, to see that the demand for a change was cleared along with the new password.
    const Usuario super = archivo.releo(QStringLiteral("SUPER"));
    EXPECT_FALSE(super.DebeCambiar);
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("654321"), super.Clave));
}

TEST_F(LoginDePrueba, LaHistoriaRechazaSoloLasUltimasDelConteo)
{
    Usuario &juan = archivo.usuarios[0];
    juan.DebeCambiar = true;
    // Place i gets password 101 + i, dated 100 + i days ago. With ten places this gives 101, the
    // newest, to 110, the oldest.
    for (int i = 0; i < ArchivoUsuarios::kHistorial; ++i) {
        juan.Historial[i] = verificador(QByteArray::number(101 + i).constData());
        juan.FechasHistorial[i] = diasDesdeHoy(-100 - i);
    }
    // A count of 3 covers 101 to 103, so 104 passes; 0 turns the check off. A count of 12 is more
    // than the places kept and still reaches 110 in the last one. 77 passes because it is the
    // current password and not part of the history.
    const struct
    {
        qint16 conteo;
        const char *nueva;
        bool rechazada;
    } casos[] = {{3, "103", true}, {3, "104", false}, {0, "101", false},
                 {1, "101", true}, {12, "110", true}, {12, "77", false}};
    for (const auto &c : casos) {
        archivo.cabecera.ClavesNoRepetibles = c.conteo;
        dialogos.olvido();
        // cargo() writes the original history again, so an accepted change in one row does not
        // shift the places for the next.
        Login login = cargo();
        const QString nueva = QString::fromLatin1(c.nueva);
        const Login::Paso p =
            entro(login, QStringLiteral("JUAN"), nueva, nueva, QStringLiteral("77"));
        EXPECT_EQ(p.fin == Fin::Sigue, c.rechazada) << c.conteo << " " << c.nueva;
        const QStringList esperados =
            c.rechazada ? QStringList{QStringLiteral("La Contraseña coincide entre las últimas ") +
                                      QString::number(c.conteo) +
                                      QStringLiteral(" contraseñas ingresadas anteriormente. "
                                                     "Reingrese ambas.")}
                        : QStringList{};
        EXPECT_EQ(textos(), esperados) << c.conteo << " " << c.nueva;
    }
    // The last accepted change moved the history down one place; place 9 was lost.
    const Usuario despues = archivo.releo(QStringLiteral("JUAN"));
    // The last row changed 77 to 77, so the old one fills place 0, 101 moves to place 1 and 109 to
    // place 9.
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("77"), despues.Historial[0]));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("101"), despues.Historial[1]));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("109"), despues.Historial[9]));
    // 109 was in place 8, dated 100 + 8 days ago, and took its date along.
    EXPECT_EQ(despues.FechasHistorial[9], diasDesdeHoy(-108));
}

TEST_F(LoginDePrueba, UnCambioQueNoSePudoGrabarNoEntra)
{
    archivo.usuarios[0].DebeCambiar = true;
    Login login = cargo();
    // The companion of the verifiers can no longer be read.
    const QString claves = ArchivoUsuarios::RutaClaves(archivo.carpeta);
    ASSERT_TRUE(QFile::remove(claves));
    // A folder with the file's name can be neither read nor written as a file, whatever the
    // permissions of the account that runs the tests.
    ASSERT_TRUE(QDir().mkdir(claves));
    const Login::Paso p = entro(login, QStringLiteral("JUAN"), QStringLiteral("88"),
                                QStringLiteral("88"), QStringLiteral("77"));
    EXPECT_EQ(p.fin, Fin::Sigue);
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    // Entry 2 is JUAN. The copy in memory must also keep the old password, an empty history and
    // the pending change, so that a new attempt starts from what is really on disk.
    const Usuario &juan = *login.Entrada(2);
    EXPECT_TRUE(juan.DebeCambiar);
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("77"), juan.Clave));
    EXPECT_TRUE(juan.Historial[0].isEmpty());
}

TEST_F(LoginDePrueba, EnCambioDeClaveElUsuarioEsElDeLaSesionYAdminGrabaLaCabecera)
{
    archivo.cabecera.LargoMinimo = 4;
    archivo.cabecera.IntentosPermitidos = 5;
    // In this mode the user comes from the name in the session's profile, so the JUAN passed as
    // last user is ignored.
    PerfilUsuario = QStringLiteral("ADMIN   900000000           SSSS");
    Login login = cargo(Login::kModoCambioClave, QStringLiteral("JUAN"));
    EXPECT_EQ(login.titulo(), QStringLiteral("Cambiar Contraseña"));
    ASSERT_EQ(login.Elegido(), itemDe(login, QStringLiteral("ADMIN")));
    EXPECT_FALSE(login.ComboHabilitado());
    EXPECT_EQ(login.cajas().EtiquetaClave, QStringLiteral("&Contraseña Nueva"));
    EXPECT_TRUE(login.cajas().Clave && login.cajas().Confirmacion && login.cajas().Anterior);
    // Changing the password is the purpose of this mode, so every user entry in memory is marked
    // for it. The file does not get the mark, as the comparison of bytes below proves.
    for (int k = 2; k <= 4; ++k)
        EXPECT_TRUE(login.Entrada(k)->DebeCambiar) << k;

    const QByteArray antes = archivo.bytes();
    const double hace = diasDesdeHoy(0) - 1;
    ASSERT_EQ(
        login.Acepto(QStringLiteral("5555"), QStringLiteral("5555"), QStringLiteral("1111")).fin,
        Fin::Ingreso);
    const QByteArray despues = archivo.bytes();
    // The sizes must be equal before slices taken at the same offset can be compared.
    ASSERT_EQ(despues.size(), antes.size());
    // The header fills the first record, so everything from kLargoRegistro on belongs to the
    // users.
    EXPECT_EQ(despues.mid(ArchivoUsuarios::kLargoRegistro),
              antes.mid(ArchivoUsuarios::kLargoRegistro))
        << "no user record is touched";
    // This wider slice starts inside the header: only its first 106 bytes may differ.
    EXPECT_EQ(despues.mid(106), antes.mid(106)) << "nor the header's reserved area";
    const Cabecera c = archivo.releoCabecera();
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("5555"), c.ClaveAdmin));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("2222"), c.ClaveAdminP));
    EXPECT_GT(c.FechaClaveAdmin, hace);
    // The security rules share the header with ADMIN's password date and must survive its
    // rewriting.
    EXPECT_EQ(c.LargoMinimo, 4);
    EXPECT_EQ(c.IntentosPermitidos, 5);
    EXPECT_TRUE(ArchivoUsuarios::VerificoClave(archivo.carpeta, QStringLiteral("JUAN"),
                                               QStringLiteral("77")));

    // A user's change is written into its own record.
    PerfilUsuario = QStringLiteral("ANA     7");
    // Loaded from the file as ADMIN's change left it. Its minimum length of 4 still applies, and
    // 9999 just meets it.
    Login ana(archivo.carpeta, Login::kModoCambioClave, QStringLiteral("Tmox7"));
    ana.CargaUsuarios({});
    ASSERT_EQ(ana.Elegido(), itemDe(ana, QStringLiteral("ANA")));
    ASSERT_EQ(
        ana.Acepto(QStringLiteral("9999"), QStringLiteral("9999"), QStringLiteral("4444")).fin,
        Fin::Ingreso);
    const Usuario leida = archivo.releo(QStringLiteral("ANA"));
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("9999"), leida.Clave));
    // The mark set in memory on loading must not end up in the record.
    EXPECT_FALSE(leida.DebeCambiar);
    EXPECT_EQ(leida.Email, QStringLiteral("ana@ejemplo.ar"));
}

// --- The audit row of a disabling, on SQLite and PostgreSQL ------------------------------------

class LoginAuditado : public EmpresaDePrueba
{
protected:
    // The base prepares the test company first and, in TearDown, leaves last, so the globals are
    // set and cleared while it is still in place.
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        DatosGenerales = {};
        // Auditing is switched on here, together with ControlDeClaves, because these tests look
        // for the row that a disabling leaves in AUDITA.
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        PerfilUsuario.clear();
    }
    void TearDown() override
    {
        DatosGenerales = {};
        ControlDeClaves = false;
        PerfilUsuario.clear();
        Encontrado = false;
        EmpresaDePrueba::TearDown();
    }
    ArchivoDePrueba archivo;
};

TEST_P(LoginAuditado, LaInhabilitacionGrabaLaFilaConElUsuarioInhabilitado)
{
    archivo.cabecera.IntentosPermitidos = 1;
    ASSERT_TRUE(archivo.grabo());
    Login login(archivo.carpeta, Login::kModoApertura, QStringLiteral("Tmox7"));
    login.CargaUsuarios({});
    EXPECT_EQ(entro(login, QStringLiteral("ANA"), QStringLiteral("1")).fin, Fin::Sigue);
    EXPECT_EQ(login.Acepto(QStringLiteral("2"), {}, {}).fin, Fin::Inhabilitado);
    // The row below carries ANA, yet the connection's own user reads SUPER afterwards: the name of
    // the disabled user does not stay on the connection.
    EXPECT_EQ(ConexionGestion->AppUserLoggin, QStringLiteral("SUPER"));
    Recordset r;
    ConexionGestion->OpenRecordset(QStringLiteral("SELECT * FROM AUDITA"), r, 3, 2);
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.Texto(QStringLiteral("USUARIO")), QStringLiteral("ANA"));
    EXPECT_EQ(r.Texto(QStringLiteral("MENU")), QStringLiteral("LG"));
    EXPECT_EQ(r.Texto(QStringLiteral("OPERACION")), QStringLiteral("H"));
    EXPECT_EQ(r.Texto(QStringLiteral("CLAVE")), QStringLiteral("Inhabilitación de Usuario"));
    // The disabling concerns no table, and the column holds null rather than an empty text.
    EXPECT_TRUE(r.Fields(QStringLiteral("TABLA")).isNull());
    // A second step must reach the end: there is one row, and the first failed attempt left none.
    r.MoveNext();
    EXPECT_TRUE(r.Eof());
}

TEST_P(LoginAuditado, UnaInhabilitacionQueNoSeGraboNoSeAudita)
{
    archivo.cabecera.IntentosPermitidos = 1;
    ASSERT_TRUE(archivo.grabo());
    Login login(archivo.carpeta, Login::kModoApertura, QStringLiteral("Tmox7"));
    login.CargaUsuarios({});
    // The companion of the verifiers can no longer be written.
    const QString claves = ArchivoUsuarios::RutaClaves(archivo.carpeta);
    ASSERT_TRUE(QFile::remove(claves));
    // The folder in place of the file makes the write fail, as in the test of the change of
    // password.
    ASSERT_TRUE(QDir().mkdir(claves));
    EXPECT_EQ(entro(login, QStringLiteral("ANA"), QStringLiteral("1")).fin, Fin::Sigue);
    // The login ends as disabled even though the record could not be written, so the user does not
    // get in.
    EXPECT_EQ(login.Acepto(QStringLiteral("2"), {}, {}).fin, Fin::Inhabilitado);
    EXPECT_FALSE(Encontrado);
    // The audit row depends on the write: without a stored disabling there is none.
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("AUDITA")), 0);
}

// Value-parameterized tests run only once their suite is instantiated, so without this line the
// two tests above would not run against any engine.
TMOX_MOTORES_DE_PRUEBA(LoginAuditado);

// --- The window -------------------------------------------------------------------------------

class VentanaLogin : public LoginDePrueba
{
protected:
    // The window takes its folder from DirectorioEmpresaActual, so the file must be written and
    // the global set before an FRMLogin is built.
    void SetUp() override
    {
        LoginDePrueba::SetUp();
        ASSERT_TRUE(archivo.grabo());
        DirectorioEmpresaActual = archivo.carpeta;
    }
    void TearDown() override
    {
        // Later tests must not find the deleted folder or the last mode in these globals.
        DirectorioEmpresaActual.clear();
        OperacionArchivo = 0;
        LoginDePrueba::TearDown();
    }
};

TEST_F(VentanaLogin, EnterEnLaClaveAceptaYLasCajasOcultanLoEscrito)
{
    // The mode is another global that the window reads when it is built, so it has to be set
    // before.
    OperacionArchivo = Login::kModoNuevoLogin;
    // Set on purpose, to see that building the window clears it.
    Encontrado = true;
    FRMLogin f(QStringLiteral("ANA"));
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nuevo Login"));
    // The three users plus ADMIN and ADMINP.
    EXPECT_EQ(f.COMUsuario()->count(), 5);
    // The value keeps its padding to eight characters.
    EXPECT_EQ(f.COMUsuario()->Valor(), QStringLiteral("ANA     "));
    // Only the user shows; the entry number stays behind it.
    EXPECT_EQ(f.COMUsuario()->currentText(), QStringLiteral("ANA     "));
    EXPECT_FALSE(f.COMUsuario()->Columna(f.COMUsuario()->currentIndex(), 1).isEmpty());
    for (QLineEdit *caja : {f.TXTPassword1(), f.TXTPassword2(), f.TXTPassword3()})
        EXPECT_EQ(caja->echoMode(), QLineEdit::Password);
    // ANA has no change pending, so only the password box is open and the label of a closed box is
    // dimmed with it.
    EXPECT_TRUE(f.TXTPassword1()->isEnabled());
    EXPECT_FALSE(f.TXTPassword2()->isEnabled());
    EXPECT_FALSE(f.Etiqueta(3)->isEnabled());

    // Typed as key events and not with setText, so that Enter goes through the same path as at the
    // keyboard.
    escribo(f.TXTPassword1(), QStringLiteral("4443"));
    tecla(f.TXTPassword1(), Qt::Key_Return);
    EXPECT_EQ(textos(), QStringList{kIncorrecta});
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Nuevo Login"));
    // The box is emptied after a failure; otherwise the next digits would be added to the wrong
    // ones.
    EXPECT_TRUE(f.TXTPassword1()->text().isEmpty());

    escribo(f.TXTPassword1(), QStringLiteral("4444"));
    tecla(f.TXTPassword1(), Qt::Key_Return);
    // The window was never shown with exec(), but its result is set all the same when it accepts.
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(PerfilUsuario.left(9), QStringLiteral("ANA     7"));
}

TEST_F(VentanaLogin, ElegirOtroUsuarioVaciaLasCajasYCancelarNoEntra)
{
    OperacionArchivo = Login::kModoApertura;
    FRMLogin f(QStringLiteral("ANA"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Login"));
    f.TXTPassword1()->setText(QStringLiteral("4444"));
    // Moves from ANA to JUAN. What was typed belonged to the former user and must not be tried on
    // the new one.
    f.COMUsuario()->setCurrentIndex(0);
    EXPECT_TRUE(f.TXTPassword1()->text().isEmpty());
    f.CMDCancelar2()->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(Encontrado);
    // Cancelling leaves the session without a profile.
    EXPECT_TRUE(PerfilUsuario.isEmpty());
}

TEST_F(VentanaLogin, SalirDelComboConLaClaveVencidaAvisaYHabilitaElCambio)
{
    archivo.cabecera.DiasVencimiento = 5;
    archivo.usuarios[0].FechaClave = diasDesdeHoy(-6);
    // SetUp already wrote the file with the first data, so the changed term and date have to be
    // written again before the window reads it.
    ASSERT_TRUE(archivo.grabo());
    OperacionArchivo = Login::kModoApertura;
    FRMLogin f(QStringLiteral("JUAN"));
    // The preselected user already has an expired password, so the label changes while the window
    // is being built, before any message.
    EXPECT_EQ(f.Etiqueta(0)->text(), QStringLiteral("&Contraseña Nueva"));
    // The event is sent straight to the combo, so the test does not depend on a desktop that
    // grants focus.
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f.COMUsuario(), &salida);
    EXPECT_EQ(textos(), QStringList{"La Contraseña expiró; debe ingresar una nueva Contraseña."});
    EXPECT_TRUE(f.TXTPassword2()->isEnabled());
    EXPECT_TRUE(f.TXTPassword3()->isEnabled());
    // With the confirmation box enabled, Enter in the password box does not accept.
    f.TXTPassword1()->setText(QStringLiteral("12"));
    tecla(f.TXTPassword1(), Qt::Key_Return);
    // Still only the notice of expiry: accepting now would have added a message about the empty
    // old password.
    EXPECT_EQ(textos().size(), 1);
    f.TXTPassword2()->setText(QStringLiteral("12"));
    f.TXTPassword3()->setText(QStringLiteral("77"));
    // With the three boxes filled the button carries out the change. No minimum length is set, so
    // two digits are enough.
    f.CMDAceptar2()->click();
    EXPECT_TRUE(Encontrado);
    EXPECT_TRUE(ArchivoUsuarios::CoincideClave(QStringLiteral("12"),
                                               archivo.releo(QStringLiteral("JUAN")).Clave));
}

TEST_F(VentanaLogin, EnCambioDeClaveElComboEstaFijoYTrasElIntentoFallidoTambien)
{
    PerfilUsuario = QStringLiteral("SUPER   9");
    OperacionArchivo = Login::kModoCambioClave;
    // JUAN is passed as last user, but the profile of the session decides, so SUPER appears and
    // cannot be changed.
    FRMLogin cambio(QStringLiteral("JUAN"));
    EXPECT_EQ(cambio.windowTitle(), QStringLiteral("Cambiar Contraseña"));
    EXPECT_FALSE(cambio.COMUsuario()->isEnabled());
    EXPECT_FALSE(cambio.Etiqueta(2)->isEnabled());
    EXPECT_EQ(cambio.COMUsuario()->Valor(), QStringLiteral("SUPER   "));
    EXPECT_TRUE(cambio.TXTPassword3()->isEnabled());

    PerfilUsuario.clear();
    // With a limit of 2 the first failure locks the combo, the second goes on and the third
    // disables and closes the window.
    archivo.cabecera.IntentosPermitidos = 2;
    ASSERT_TRUE(archivo.grabo());
    OperacionArchivo = Login::kModoApertura;
    FRMLogin f(QStringLiteral("JUAN"));
    EXPECT_TRUE(f.COMUsuario()->isEnabled());
    f.TXTPassword1()->setText(QStringLiteral("1"));
    f.CMDAceptar2()->click();
    EXPECT_FALSE(f.COMUsuario()->isEnabled());
    f.TXTPassword1()->setText(QStringLiteral("2"));
    f.CMDAceptar2()->click();
    f.TXTPassword1()->setText(QStringLiteral("3"));
    f.CMDAceptar2()->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    // Two messages for a wrong password and a third for the disabling.
    EXPECT_EQ(textos().size(), 3);
    EXPECT_TRUE(archivo.releo(QStringLiteral("JUAN")).Inhabilitado);
}

} // namespace
